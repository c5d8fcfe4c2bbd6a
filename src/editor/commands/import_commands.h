#pragma once
// The import commands: the frame shows the chosen import on the Tools palette,
// asks for the file, checks its extension and hands the path to the document's
// import; every import ends by going back to the Select/Move Shapes tool.

#include <functional>
#include <optional>
#include <string>

#include "document/vector_import.h"
#include "document/vector_import_choices.h"
#include "editor/commands/command_group.h"

namespace glim::editor {

class ImportDialogs;

// The "Import SWF Flash Movie" dialog's values, kept between imports.
struct SwfImportOptions {
    int mode = 0;  // 0 as an object, 1 as editable shapes
    // The editable movie's option: "Use height and width of SWF".
    bool option1 = true;
    // The object's options: a key frame for each labelled frame, the SWF's labels override the
    // frame labels, and the frame mapping (0 one key frame per frame, 1 per labelled frame,
    // 2 several per labelled frame).
    bool option2 = true;
    bool option3 = true;
    int option5 = 2;
};

// The "Import FLV as an Object" dialog's values.
struct FlvImportChoice {
    std::string path;
    int width = 320;
    int height = 240;
    // The folder the file was browsed in: the document's folder of video files.
    std::string videoFolder;
};

// The document's import operations, each taking the chosen path; false when it failed (the
// operation reports why). An unset operation imports nothing.
struct ImportOperations {
    std::function<bool(const std::string& path)> image;
    std::function<bool(const std::string& path)> wmf;
    std::function<bool(const std::string& path)> metafile;  // eps, emf, dxf
    std::function<bool(const std::string& path)> svg;
    std::function<bool(const std::string& path)> swfObject;
    std::function<bool(const std::string& path)> swfShapes;
    std::function<bool(const std::string& path, int width, int height)> flv;
};

class ImportCommands : public CommandGroup {
public:
    explicit ImportCommands(EditorContext& frame);

    ImportOperations operations;
    SwfImportOptions swfOptions;
    // Set while a SWF movie is taken apart into shapes (Undo and Redo wait meanwhile).
    bool importAsShapes = false;

    // The window's import dialogs. Without them File/Import... and the SWF and FLV imports ask
    // nothing and import nothing, a metafile is read with the default options, "As SVG" writes the
    // selected shapes and "Background Image..." does nothing.
    ImportDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool Start(int commandId);
    void End();
    std::optional<std::string> AskFile(int commandId) const;
    bool Dispatch(int commandId, const std::string& path, int width = 0, int height = 0);
    bool ImportFile(int commandId);
    bool ImportSwf(int commandId);
    bool ImportSwfFile(int commandId);
    bool ImportFlv(int commandId);
    bool ImportFlvFile(int commandId);
    bool ExportSvg(int commandId);
    bool BackgroundImage(int commandId);
    bool ChooseImport(int commandId);
    static const CommandBinding<ImportCommands> kCommands[];
};

}  // namespace glim::editor
