#pragma once
// The small dialogs editing commands open for a few values: Scale/Translate, Get and Set Point
// Position, the share-or-copy question of a movie clip or button, the empty button state, and
// the depth and group choosers. The main window implements every function; a test gives a
// fake. Without a window each is cancelled and its command changes nothing.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/scale_translate_commands.h"
#include "geom/geom_types.h"

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class SmallValueDialogs {
public:
    virtual ~SmallValueDialogs() = default;

    // Scale/Translate under `title`: the values as typed; nothing on Cancel.
    virtual std::optional<ScaleTranslateInput> ScaleTranslate(const std::string& title) = 0;
    // Get Point Position: shows the point's position (display coordinates) until Close.
    virtual void ShowPointPosition(PointF shown) = 0;
    // Set Point Position: the current position and the proposed one to edit; the new one, or
    // nothing on Cancel.
    virtual std::optional<PointF> SetPointPosition(PointF current, PointF proposed) = 0;
    // "Copy Movie Clip"/"Copy Button", with the question's words when given: 0 share, 1 complete
    // copy; nothing on Cancel.
    virtual std::optional<int> AskCopyClip(bool button, const std::string& question) = 0;
    // An empty Over or Down state: 0 copy the Up state, 1 the user draws it, 2 copy the other
    // state (`otherHasShapes` says whether it has any); nothing on Cancel.
    virtual std::optional<int> FillState(int state, bool otherHasShapes) = 0;
    // "Bring Shapes Forward"/"Send Shapes Backward" over the shapes listed (highest first): the
    // chosen row; nothing on Cancel.
    virtual std::optional<int> ChooseDepthTarget(bool above, const std::vector<CShapeParent*>& rows) = 0;
    // "Select Group" of Add to Group over the key frame's groups (highest first): the chosen
    // group; null on Cancel.
    virtual CShapeParent* ChooseGroup(const std::vector<CShapeParent*>& groups) = 0;
};

}  // namespace glim::editor
