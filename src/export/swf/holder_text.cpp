/*
 * Builds the script text by joining the parameters' own assignments; the result is empty when the
 * holder has no parameter list or no parameter yields one.
 */
#include "export/swf/holder_text.h"

#include "model/effect/parameter.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

std::string HolderText(CShapeParent& holder) {
    std::string text;
    const ShapeParameters* parameters = holder.Parameters();
    if (!parameters) return text;
    for (const auto& p : parameters->Parameters()) {
        std::string line, error;
        if (!p || !p->WriteScriptAssignment(line, error)) continue;
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace glim::swf
