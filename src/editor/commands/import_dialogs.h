#pragma once
// The dialogs of the import commands, of File/Import...'s kind, "As SVG" and "Background Image...".
// The main window implements every function; a test gives a fake.

#include <optional>
#include <string>

#include "document/vector_import.h"
#include "document/vector_import_choices.h"
#include "editor/commands/import_commands.h"

namespace glim::editor {

class ImportDialogs {
public:
    virtual ~ImportDialogs() = default;

    // File/Import...: the kind (0 SWF, 1 FLV, 2 image, 3 vector), offered for the level being
    // edited (`symbolState` while a button's states are); nothing on Cancel.
    virtual std::optional<int> ChooseImport(bool symbolState) = 0;
    // "Import SWF Flash Movie": the mode and options, starting from the last ones; nothing on Cancel.
    virtual std::optional<SwfImportOptions> SwfMode(const SwfImportOptions& start) = 0;
    // "Import FLV as an Object": the file and the size; nothing on Cancel.
    virtual std::optional<FlvImportChoice> FlvFile() = 0;
    // The "Folder for Images" (EMF only, askFolder) and "Reduction in Points" dialogs of a
    // metafile import; nothing on Cancel, which ends the import.
    virtual std::optional<VectorImportOptions> VectorOptions(const std::string& path, bool askFolder) = 0;
    // "SVG Export": the scope (0 the selected shapes, 1 all); nothing on Cancel.
    virtual std::optional<int> SvgScope() = 0;
    // "Background Image": edits the choice; false on Cancel.
    virtual bool BackgroundImage(BackgroundImageChoice& choice) = 0;
};

}  // namespace glim::editor
