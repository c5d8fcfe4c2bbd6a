#pragma once
// Editing an action: which dialog it opens, the values the dialog starts
// with, and what OK does with the values the user leaves in it. The dialogs
// themselves are the user interface's (ActionEditor); everything they decide
// is here, so that the editing works, and is tested, without a window.
//
//   QtActionEditor editor(parent);
//   bool changed = EditAction(action, /*alreadyChanged=*/isNew, editor);

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actions/action.h"

namespace glim {
namespace script {
class AsScriptDocument;
struct AsTreeItem;
}  // namespace script

// The dialog of an action class.
enum class ActionDialog {
    None,             // nothing to edit (play, stop, stop sounds, click tag)
    Events,           // the seven mouse events
    EventsAndTarget,  // the events and the target clip
    LoadMovie,        // URL, level
    UnloadMovie,      // level
    DynamicText,      // text, text object
    SendVariables,    // URL, method, window
    LoadVariables,    // text file
    GetUrl,           // URL, window
    FSCommand,        // command, arguments
    Javascript,       // code
    DefineMovie,      // URL, layer
    Script,           // the script editor
    GoTo,             // the go-to values
};

// The dialog templates the window tells apart: the Go To dialogs of a button, with and without
// scenes, and of a frame with scenes.
inline constexpr int kGoToButtonTemplate = 372;
inline constexpr int kGoToSceneFrameTemplate = 4607;
inline constexpr int kGoToSceneButtonTemplate = 4612;

struct ActionDialogInfo {
    ActionDialog kind = ActionDialog::None;
    int templateId = 0;
    std::string caption;
    bool events = false;  // the dialog shows the seven event check boxes too
};

// The dialog an action opens; `scenes` when the document has more than one
// scene (the go-to dialogs then offer the scene too).
ActionDialogInfo DialogOf(const Action& action, bool scenes = false);

// A dynamic text object the set-dynamic-text dialog offers, with its variable.
struct TextObjectChoice {
    std::string objectName;
    std::string variableName;
};

// Every value an edit dialog may show; each dialog uses its own.
struct ActionEditValues {
    Action::Events events{};
    std::string target;
    std::string url;
    std::string window;
    int level = 1;
    // The Level field as typed (Load Movie, Unload Movie); OK checks it when it is given.
    std::optional<std::string> levelText;
    std::string text;  // dynamic text or script
    std::string objectName;
    std::string variableName;  // of the chosen object; taken over without counting as a change
    int sendMethod = 0;        // 0 POST, 1 GET
    int layer = 1;             // 0 top, 1 bottom
    int badScript = 0;         // the script editor closed with errors left
    int stop = 1, toKeyFrame = 1, previous = 0, next = 0, keyFrame = 0;
    std::vector<TextObjectChoice> textObjects;  // what the object choice offers
};

// The values a dialog starts with: the action's, with an empty FS command or
// JavaScript code preset to "FScommand:" or "Javascript:".
ActionEditValues EditValuesOf(const Action& action);

// The text object the Set Dynamic Text dialog starts on: without an object name, the first one
// offered (when any is); the variable name is that of the offered object of that name, empty when
// none bears it.
void ChooseStartingTextObject(ActionEditValues& values);

// What OK does: copies the dialog's values into the action (with the clean-up
// of its dialog: every line break out of the cleaned fields, the layer 0 or 1) and answers
// whether a value changed or alreadyChanged was given.
bool ApplyEdit(Action& action, const ActionEditValues& values, bool alreadyChanged);

// The help page of a dialog; null for dialogs without a help button here.
const char* HelpTopicOf(const ActionDialogInfo& dialog);

// The longest URL the Get URL dialogs' edit keeps, and the longest target their OK accepts.
inline constexpr std::size_t kMaxGetUrlLength = 511;
inline constexpr std::size_t kMaxGetUrlTargetLength = 500;
// The Define Movie dialog keeps at most this much of its URL.
inline constexpr std::size_t kMaxDefineMovieUrlLength = 512;
// A movie's level lies in 0 .. kMaxMovieLevel; a Level field that is no number refuses OK with
// kNotAnInteger, one out of that range with the range message.
inline constexpr int kMaxMovieLevel = 100;
inline constexpr const char* kNotAnInteger = "Please enter an integer.";
// What OK refuses before the values are taken (the dialog then stays open with the message
// shown); empty when the values may be taken.
std::string RefusalOf(const ActionDialogInfo& dialog, const ActionEditValues& values);

// The longest JavaScript code the dialog takes.
inline constexpr std::size_t kMaxJavascriptLength = 10000;
// The longest FS command, and the longest arguments, the dialog takes.
inline constexpr std::size_t kMaxFsCommandLength = 1023;

// What OK of the script editor does with the text: the script is parsed by
// the front end of where it runs (frame, button or clip), and an error (its
// message shown by the compiler) leads to the question whether to keep
// editing (kScriptErrorsQuestion): Yes keeps the editor open, No closes it
// with the script marked as bad.
enum class ScriptEditEnd { Close, CloseWithErrors, StayOpen };
inline constexpr const char* kScriptErrorsQuestion =
    "Errors were found. Do you wish to keep the script editor open and fix the errors?";
ScriptEditEnd ConfirmEditedScript(const Action& action, const std::string& text,
                                  script::AsScriptDocument* document = nullptr);

// The script editor's Check Syntax: the script parsed by the front end of where it runs; the
// compiler shows the first error ("Line N: ...") or "No errors.". True when it found none.
bool CheckScriptSyntax(const Action& action, const std::string& text, script::AsScriptDocument* document = nullptr);

// The script editor's "tree" button: the script parsed by the front end of where it runs; a
// parse error is shown by the compiler and gives nothing, a clean parse its "Global Statements"
// and "Functions" trees.
std::optional<std::array<script::AsTreeItem, 2>> ScriptDebugTrees(const Action& action, const std::string& text,
                                                                  script::AsScriptDocument* document = nullptr);
inline constexpr const char* kScriptDebugCaption = "Action Script Debug";

// Runs an action's dialog modally.
class ActionEditor {
public:
    virtual ~ActionEditor() = default;
    // The values the user left on OK; nothing on Cancel.
    virtual std::optional<ActionEditValues> Run(const Action& action, const ActionDialogInfo& dialog,
                                                const ActionEditValues& values) = 0;
};

// Edit: an action with nothing to edit answers true at once; otherwise its
// dialog runs, and OK applies the values (ApplyEdit), Cancel changes nothing
// and answers false. Callers pass alreadyChanged for a new action.
bool EditAction(Action& action, bool alreadyChanged, ActionEditor& editor, bool scenes = false,
                std::vector<TextObjectChoice> textObjects = {});

}  // namespace glim
