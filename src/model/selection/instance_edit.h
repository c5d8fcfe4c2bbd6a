#pragma once
// Edits of a shape shown as a symbol instance change the symbol's own shape,
// and so every instance of it. The command or tool that starts an operation
// begins it here; the first such edit of the operation asks the user (when the
// preference says so), and a No stops the edits of every instance until the
// next operation.

namespace glim {

struct EditSettings;

inline constexpr const char* kChangeAllInstancesQuestion =
    "This will change all instances of this symbol.\nMake the change?\n\n"
    "This message can be turned off in Preferences. Also, you may want to uncheck \"Draw shapes as symbols\" in "
    "Preferences.";

// A new operation: edits of instances go on, and nothing has been asked yet.
void BeginInstanceEditOperation(EditSettings& ed);

// Whether an edit of an instance goes on to the symbol's shape. Asks once per
// operation through the host's Yes/No question, while `askFirst` (the
// preference) is set and the editor is not editing a symbol's own content.
bool ConfirmInstanceEdit(EditSettings& ed, bool askFirst, bool editingSymbolContent);

}  // namespace glim
