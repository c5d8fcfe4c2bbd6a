#pragma once
// The small settings dialogs of the Object Properties rows: the leading of dynamic text fields,
// the text/html settings of content panes and the morphing hint of shapes. The main window
// implements every function; a test gives a fake.

#include <optional>

#include "editor/dialogs/text_settings_dialogs.h"

namespace glim::editor {

class PropertyRowWindows {
public:
    virtual ~PropertyRowWindows() = default;

    // "Dynamic Text Leading": true on OK, the choice then holding the chosen row.
    virtual bool Leading(LeadingChoice& choice) = 0;
    // "Text/Html Settings": the values chosen, nothing on Cancel.
    virtual std::optional<TextHtmlValues> TextHtmlSettings(const TextHtmlValues& start) = 0;
    // "Morphing Hints" on the not-pure-rotation flag: the flag chosen, nothing on Cancel.
    virtual std::optional<bool> MorphingHints(bool notPureRotation) = 0;
};

}  // namespace glim::editor
