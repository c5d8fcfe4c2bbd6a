#pragma once
// Editing a parameter's name, description and limits in its dialog ("Name of
// Parameter", "Number Parameter", or the list-item dialog of a list entry).
// The dialogs are the user interface's (ParameterEditor); what they start
// with and what OK keeps is decided here.

#include <optional>
#include <string>

namespace glim {

class CParameter;

// The texts a parameter dialog shows and gives back.
struct ParameterDialogValues {
    std::string title;        // the caption: the parameter's type title
    std::string name;         // the list item's label for a list entry
    std::string description;  // the list item's value for a list entry
    std::string minimum;      // numbers only
    std::string maximum;
};

enum class ParameterDialog { Name, Number, ListItem };

class ParameterEditor {
public:
    virtual ~ParameterEditor() = default;
    // The texts the user left on OK; nothing on Cancel.
    virtual std::optional<ParameterDialogValues> Run(ParameterDialog dialog, const ParameterDialogValues& values) = 0;
};

ParameterDialog ParameterDialogOf(const CParameter& parameter);

// Runs the parameter's dialog; OK stores the texts and answers true when one
// of them changed or `forceChanged` is set; Cancel changes nothing and answers false.
bool EditParameterDialog(CParameter& parameter, bool forceChanged, ParameterEditor& editor);

// The check of a limit as the "Number Parameter" dialog makes it when the
// field loses the focus: empty for a number (an empty text counts as one),
// otherwise the message to show, after which the limit is emptied.
std::string CheckParameterLimit(const std::string& text, bool maximum);

}  // namespace glim
