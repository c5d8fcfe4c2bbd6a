/*
 * Runs the import commands from the menu pick to the change in the document. Execute finds the
 * handler in kCommands; image and vector imports go through Start, AskFile, Dispatch and End in
 * one call. SWF and FLV imports take two commands: the first runs Start and posts the second,
 * which gets the file, dispatches it and calls End. Start sets currentTool and End clears it, so
 * the two must stay paired across that gap. Dispatch checks the extension and calls one of the
 * operations the constructor filled in. SVG export and the background image skip this path.
 */
#include "editor/commands/import_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_objects.h"
#include "document/movie_insert.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/document_commands.h"
#include "editor/commands/import_dialogs.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

namespace {

// Label and pattern alternate, split by "|", and "||" ends the list. Dispatch tests the same five
// extensions, so one added here alone would be offered and then refused with kNotVector.
inline constexpr const char* kVectorFilter =
    "All Formats|*.eps;*.emf;*.dxf;*.svg;*.wmf|EPS (Encapsulated Postscript)|*.eps|EMF (Enhanced "
    "Metafile)|*.emf|DXF (AutoCAD)|*.dxf|SVG (Scalable Vector Graphics)|*.svg|WMF (Windows Metafile)|*.wmf||";
inline constexpr const char* kImportSwfFilter = "Flash Movie (*.swf)|*.swf||";

// Dispatch shows these on the strength of the file name's extension; the file has not been opened
// at that point.
inline constexpr const char* kNotImage = "Not a supported image format";
inline constexpr const char* kNotVector = "Not a supported vector format";
inline constexpr const char* kNotSwf = "Not a swf file.";
inline constexpr const char* kNotFlv = "Not a FLV file.";

// The default is the FLV import: Start is called with just the three ids above it and
// ID_IMPORT_FLV.
int PaletteImage(int id) {
    switch (id) {
        case cmd::ID_IMPORT_IMAGE:
            return 3;
        case cmd::ID_IMPORT_VECTOR:
            return 4;
        case cmd::ID_IMPORT_SWF:
            return 5;
        default:
            return 6;
    }
}

// Calling an empty std::function throws, so an unset operation counts as a failed import instead.
bool Run(const std::function<bool(const std::string&)>& op, const std::string& path) { return op && op(path); }

}  // namespace

// The lambdas keep a reference to the frame, and some also keep this, so the frame must outlive
// the group and a copied group would still read the first one's dialogs and swfOptions.
ImportCommands::ImportCommands(EditorContext& frame) : CommandGroup(frame) {
    operations.image = [&frame](const std::string& path) {
        // Fetched on each call, so the import goes to the document and movie that are current
        // then, not to those present at construction.
        CFunDoc* doc = frame.Document();
        return doc && doc->GetCurrentMovie() && ImportImage(*doc, *doc->GetCurrentMovie(), path);
    };
    operations.svg = [&frame](const std::string& path) {
        CFunDoc* doc = frame.Document();
        return doc && doc->GetCurrentMovie() && ImportSvg(*doc, *doc->GetCurrentMovie(), path);
    };
    const auto metafile = [this, &frame](const std::string& path, bool emf) {
        CFunDoc* doc = frame.Document();
        if (!doc || !doc->GetCurrentMovie()) return false;
        // An EPS or DXF drawing brings no picture along and is read whole: the folder for its
        // pictures and the reduction in points would be asked for nothing.
        const bool asks = !emf || !(HasFileExtension(path, "eps") || HasFileExtension(path, "dxf"));
        // With dialogs set, "a.emf" asks with the folder question, "a.wmf" asks without it, and
        // "a.dxf" takes the default options unasked. An empty result therefore means Cancel.
        const std::optional<VectorImportOptions> chosen =
            dialogs && asks ? dialogs->VectorOptions(path, emf)
                            : std::optional<VectorImportOptions>(VectorImportOptions{});
        if (!chosen) return false;
        return emf ? ImportEmf(*doc, *doc->GetCurrentMovie(), path, *chosen)
                   : ImportWmf(*doc, *doc->GetCurrentMovie(), path, *chosen);
    };
    // Both operations hold their own copy of the lambda, as the local one is gone once the
    // constructor returns.
    operations.metafile = [metafile](const std::string& path) { return metafile(path, true); };
    operations.wmf = [metafile](const std::string& path) { return metafile(path, false); };
    // The SWF options are those the "Import SWF Flash Movie" dialog left: option1 the editable
    // movie's "use SWF size", option2 and option3 the object's label switches, option5 its mapping.
    operations.swfObject = [this, &frame](const std::string& path) {
        CFunDoc* doc = frame.Document();
        if (!doc) return false;
        SwfObjectOptions o;
        o.keyFramePerLabel = swfOptions.option2;
        o.overrideLabels = swfOptions.option3;
        o.frameMapping = swfOptions.option5;
        return ImportSwfAsObject(*doc, path, o);
    };
    operations.swfShapes = [this, &frame](const std::string& path) {
        CFunDoc* doc = frame.Document();
        if (!doc) return false;
        PaneWindowsSeam panes;
        panes.hide = [&frame] { frame.Preview().HidePaneWindows(); };
        panes.reopen = [&frame] { frame.Preview().RestorePaneWindows(); };
        const bool imported = InsertFlashMovieAsShapes(*doc, path, swfOptions.option1, panes) != 0;
        // A cancelled import leaves the panes to us: they come back as they were, not emptied.
        if (!imported) frame.Preview().RestorePaneWindows();
        return imported;
    };
    operations.flv = [&frame](const std::string& path, int width, int height) {
        CFunDoc* doc = frame.Document();
        return doc && ImportFlvAsObject(*doc, path, width, height);
    };
}

// Ids and Execute both read this table. The ids that ImportSwf and ImportFlv post need their rows
// here, or the second half of those imports would not run and the tool would stay armed.
const CommandBinding<ImportCommands> ImportCommands::kCommands[] = {
    {cmd::ID_IMPORT_IMAGE, &ImportCommands::ImportFile},
    {cmd::ID_IMPORT_CHOOSER, &ImportCommands::ChooseImport},
    {cmd::ID_IMPORT_VECTOR, &ImportCommands::ImportFile},
    {cmd::ID_IMPORT_SWF, &ImportCommands::ImportSwf},
    {cmd::ID_IMPORT_FLV, &ImportCommands::ImportFlv},
    {cmd::ID_IMPORT_SWF_OBJECT, &ImportCommands::ImportSwfFile},
    {cmd::ID_IMPORT_SWF_SHAPES, &ImportCommands::ImportSwfFile},
    {cmd::ID_IMPORT_FLV_FILE, &ImportCommands::ImportFlvFile},
    {cmd::ID_EXPORT_AS_SVG, &ImportCommands::ExportSvg},
    {cmd::ID_BACKGROUND_IMAGE, &ImportCommands::BackgroundImage},
};

std::vector<int> ImportCommands::Ids() const { return BoundIds(kCommands); }

// On false nothing has been changed and the caller returns without End. After true, each way out
// must reach End, in this command or in the one it posts.
bool ImportCommands::Start(int commandId) {
    const CommandContext c(m_Frame);
    if (c.Playing() || c.Busy()) return false;
    m_Frame.PrepareForCommand(0, 0);
    MainWindowShell* window = m_Frame.windowShell;
    // The palette's import button shows the command.
    if (window) window->ShowPaletteImage(PaletteButton::Import, commandId, PaletteImage(commandId));
    m_Frame.Commands().tools.currentTool = commandId;
    // An import leaves the Wizards level for the basic one.
    if (commandId != cmd::ID_IMPORT_FLV && m_Frame.App().m_nSkillLevel == app::kSkillWizards && window)
        window->ApplySkillLevel(cmd::ID_LEVEL_BASIC);
    return true;
}

// Needed after a cancelled or failed import as well, since it is what disarms the tool set by
// Start.
void ImportCommands::End() {
    m_Frame.Commands().tools.currentTool = 0;
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
}

// An empty result means there is no file to import. The default case serves ID_IMPORT_SWF_SHAPES;
// FLV files do not come through here, as their dialog returns the path together with the size.
std::optional<std::string> ImportCommands::AskFile(int commandId) const {
    platform::FilePrompt prompt;
    switch (commandId) {
        case cmd::ID_IMPORT_IMAGE:
            prompt.title = "Import Image Graphic";
            prompt.filter = kImportImageFilter;
            prompt.imagePreview = true;
            break;
        case cmd::ID_IMPORT_VECTOR:
            prompt.title = "Import Vector Graphic (Clip Art)";
            prompt.filter = kVectorFilter;
            break;
        case cmd::ID_IMPORT_SWF_OBJECT:
            prompt.title = "Import SWF as an Object";
            prompt.filter = kImportSwfFilter;
            break;
        default:
            prompt.title = "Import SWF as an Editable Movie";
            prompt.filter = kImportSwfFilter;
            break;
    }
    return platform::GetHost().PromptOpenFile(prompt);
}

// A message appears here just for a wrong extension; when an operation fails, its false is passed
// on silently. Width and height matter to the FLV case alone and stay 0 for the others.
bool ImportCommands::Dispatch(int commandId, const std::string& path, int width, int height) {
    const auto refuse = [](const char* text) {
        ShowCommandMessage(text);
        return false;
    };
    switch (commandId) {
        case cmd::ID_IMPORT_IMAGE:
            // "logo.png" fails on bmp and jpg, matches on png and goes to operations.image; a name
            // that matches none of the six falls through to the refusal.
            for (const char* ext : {"bmp", "jpg", "png", "gif", "tif", "pcx"})
                if (HasFileExtension(path, ext)) return Run(operations.image, path);
            return refuse(kNotImage);
        case cmd::ID_IMPORT_VECTOR:
            // WMF has an importer of its own, while the three extensions in the loop below share
            // one.
            if (HasFileExtension(path, "wmf")) return Run(operations.wmf, path);
            for (const char* ext : {"eps", "emf", "dxf"})
                if (HasFileExtension(path, ext)) return Run(operations.metafile, path);
            if (HasFileExtension(path, "svg")) return Run(operations.svg, path);
            return refuse(kNotVector);
        case cmd::ID_IMPORT_SWF_OBJECT:
            return HasFileExtension(path, "swf") ? Run(operations.swfObject, path) : refuse(kNotSwf);
        case cmd::ID_IMPORT_SWF_SHAPES:
            return HasFileExtension(path, "swf") ? Run(operations.swfShapes, path) : refuse(kNotSwf);
        default:
            if (!HasFileExtension(path, "flv")) return refuse(kNotFlv);
            return operations.flv && operations.flv(path, width, height);
    }
}

bool ImportCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Without a path Dispatch is skipped and done is false, but End still runs.
bool ImportCommands::ImportFile(int commandId) {
    if (!Start(commandId)) return false;
    const std::optional<std::string> path = AskFile(commandId);
    const bool done = path && Dispatch(commandId, *path);
    End();
    return done;
}

// True means that the second command was posted, not that a movie was imported. On Cancel, or
// without dialogs, no second command follows, so End is called here.
bool ImportCommands::ImportSwf(int commandId) {
    if (!Start(commandId)) return false;
    const std::optional<SwfImportOptions> chosen = dialogs ? dialogs->SwfMode(swfOptions) : std::nullopt;
    if (!chosen) {
        End();
        return false;
    }
    // Stored before the post because the SWF operations read swfOptions when the file is imported;
    // the next dialog starts from these values too.
    swfOptions = *chosen;
    // The posted command asks for the file; the tool stays armed until it ends.
    platform::GetHost().PostCommand(swfOptions.mode == 0 ? cmd::ID_IMPORT_SWF_OBJECT : cmd::ID_IMPORT_SWF_SHAPES);
    return true;
}

// Does not call Start: ImportSwf has already done so before posting this command, and the End
// below closes that import.
bool ImportCommands::ImportSwfFile(int commandId) {
    const std::optional<std::string> path = AskFile(commandId);
    bool done = false;
    if (path) {
        // The imports leave no objects in the document to empty before or after.
        importAsShapes = commandId == cmd::ID_IMPORT_SWF_SHAPES;
        done = Dispatch(commandId, *path);
        importAsShapes = false;
    }
    End();
    return done;
}

// There is nothing to ask beforehand, so the post follows Start at once; ImportFlvFile shows the
// dialog and calls End.
bool ImportCommands::ImportFlv(int commandId) {
    if (!Start(commandId)) return false;
    platform::GetHost().PostCommand(cmd::ID_IMPORT_FLV_FILE);
    return true;
}

bool ImportCommands::ImportFlvFile(int commandId) {
    // The path goes on as chosen: on this system "/" is the folder separator.
    const std::optional<FlvImportChoice> choice = dialogs ? dialogs->FlvFile() : std::nullopt;
    bool done = false;
    if (choice) done = Dispatch(commandId, choice->path, choice->width, choice->height);
    End();
    return done;
}

bool ImportCommands::ExportSvg(int) {
    // Left empty without dialogs, which lets ExportSvgCommand tell a missing dialog from a
    // cancelled one, where the function exists but returns no scope.
    std::function<std::optional<int>()> scope;
    if (dialogs) scope = [this] { return dialogs->SvgScope(); };
    return ExportSvgCommand(*m_Frame.Document(), scope);
}

bool ImportCommands::BackgroundImage(int) {
    // Empty without dialogs, as in ExportSvg; otherwise the dialog edits the choice in place and
    // returns false on Cancel.
    std::function<bool(BackgroundImageChoice&)> ask;
    if (dialogs) ask = [this](BackgroundImageChoice& choice) { return dialogs->BackgroundImage(choice); };
    return BackgroundImageCommand(*m_Frame.Document(), ask);
}

// Start is not called here, because the posted import calls it itself.
bool ImportCommands::ChooseImport(int) {
    const std::optional<int> choice = dialogs ? dialogs->ChooseImport(m_Frame.IsSymbolState()) : std::nullopt;
    // The order follows the dialog's numbering: a choice of 2 posts ID_IMPORT_IMAGE.
    constexpr int kPosted[] = {cmd::ID_IMPORT_SWF, cmd::ID_IMPORT_FLV, cmd::ID_IMPORT_IMAGE, cmd::ID_IMPORT_VECTOR};
    // Keeps the index inside the four entries of kPosted; a fifth kind would need the limit raised
    // as well.
    if (!choice || *choice < 0 || *choice > 3) return false;
    platform::GetHost().PostCommand(kPosted[*choice]);
    return true;
}

}  // namespace glim::editor
