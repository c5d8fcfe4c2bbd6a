// The parameter dialogs' starting values and what OK keeps.

#include "model/effect/parameter_edit.h"

#include "base/text/string_helpers.h"
#include "model/effect/effect_strings.h"
#include "model/effect/parameter.h"

namespace glim {

// IsNumeric covers all three number kinds. Every kind besides those and TextNoHelp, colours and
// choices included, gets the Name dialog.
ParameterDialog ParameterDialogOf(const CParameter& parameter) {
    if (parameter.IsNumeric()) return ParameterDialog::Number;
    if (parameter.Kind() == ParamKind::TextNoHelp) return ParameterDialog::ListItem;
    return ParameterDialog::Name;
}

bool EditParameterDialog(CParameter& parameter, bool forceChanged, ParameterEditor& editor) {
    const ParameterDialog dialog = ParameterDialogOf(parameter);
    ParameterDialogValues before;
    before.title = parameter.GetTypeTitle();
    before.name = parameter.m_Name;
    // For a list item the description field carries the value itself; for the others it carries
    // the help text. The write-back below must make the same choice.
    if (dialog == ParameterDialog::ListItem) {
        before.description = parameter.GetValue();
    } else {
        before.description = parameter.m_Help;
    }
    if (dialog == ParameterDialog::Number) {
        before.minimum = parameter.GetMinimum();
        before.maximum = parameter.GetMaximum();
    }
    std::optional<ParameterDialogValues> after = editor.Run(dialog, before);
    // Without a result the parameter stays untouched and the answer is false, even when
    // forceChanged is set.
    if (!after) return false;
    // Outside the Number dialog the bounds in before are empty, so an editor that returns bounds
    // there makes this count as a change.
    const bool changed = after->name != before.name || after->description != before.description ||
                         after->minimum != before.minimum || after->maximum != before.maximum;
    parameter.m_Name = after->name;
    if (dialog == ParameterDialog::ListItem)
        parameter.SetValue(after->description);
    else
        parameter.m_Help = after->description;
    if (dialog == ParameterDialog::Number) parameter.SetBounds(after->minimum, after->maximum);
    return changed || forceChanged;
}

// An empty answer means the text is accepted; otherwise it is the message for the bound in
// question.
std::string CheckParameterLimit(const std::string& text, bool maximum) {
    if (app::IsLocaleNumber(text)) return {};
    return EffectString(maximum ? 2765 : 2769);
}

}  // namespace glim
