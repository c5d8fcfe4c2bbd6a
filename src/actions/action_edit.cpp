/*
 * Links an action to the dialog that edits it: picks the dialog from the action's class, copies
 * the action's values out for it and writes the accepted values back. EditAction runs that path,
 * from DialogOf and EditValuesOf through ActionEditor::Run to ApplyEdit, and the action stays
 * untouched until the last step. RefusalOf, ChooseStartingTextObject, HelpTopicOf and the script
 * functions are not on that path; they answer questions that come up while a dialog is open.
 * Nothing is kept between calls, so ApplyEdit works out the dialog again from the action itself.
 */
#include "actions/action_edit.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/host/host.h"
#include "script/compile_unit.h"
#include "script/syntax_display.h"

namespace glim {

namespace {

using C = ActionClass;
using D = ActionDialog;

// The cleaned fields of the dialogs keep no line break: every CR and LF goes without a trace.
std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Takes a value over and notes whether it changed.
template <class T>
void Take(T& field, const T& value, bool& changed) {
    // The flag is raised here but never lowered, so several fields can share one flag.
    if (field != value) changed = true;
    field = value;
}

}  // namespace

// The scenes flag affects the template and caption of the Go To dialogs alone, not kind or events.
// That is why EditValuesOf and ApplyEdit can leave it out and still agree with the dialog that was
// shown.
ActionDialogInfo DialogOf(const Action& action, bool scenes) {
    const bool button = action.IsButtonForm();
    // One dialog kind serves both forms of an action. The button form gets its own template and
    // sets events, which later makes ApplyEdit take the seven flags over: GetURL gives template
    // 359 without events, BtnGetURL 361 with them.
    auto pick = [&](D kind, int frameTemplate, int buttonTemplate, const char* caption) {
        return ActionDialogInfo{kind, button ? buttonTemplate : frameTemplate, caption, button};
    };
    switch (action.Class()) {
        case C::PlayMovie:
        case C::StopMovie:
        case C::StopSounds:
        case C::ClickTagAction:
            return {};
        case C::BtnMouseEvent:
        case C::BtnPlayMovie:
        case C::BtnStopMovie:
        case C::BtnStopSounds:
        // The print classes belong to the GetUrl family, yet they open the events dialog, so their
        // URL and window cannot be changed through it.
        case C::BtnPrint:
        case C::BtnPrintAsBmp:
            return {D::Events, 356, action.GetDescription(), true};
        case C::BtnPlayMovieTellTarget:
        case C::BtnStopMovieTellTarget:
        case C::BtnStopSoundsTellTarget:
            return {D::EventsAndTarget, 482, action.GetDescription(), true};
        case C::LoadMovie:
        case C::BtnLoadMovie:
            return pick(D::LoadMovie, 348, 358, "Load Movie");
        case C::UnloadMovie:
        case C::BtnUnloadMovie:
            return pick(D::UnloadMovie, 349, 357, "Unload Movie");
        case C::SetDynamicText:
        case C::BtnSetDynamicText:
            return pick(D::DynamicText, 4295, 4294, "Set Dynamic Text");
        case C::SendVariables:
        case C::BtnSendVariables:
            return pick(D::SendVariables, 4297, 4299, "Send Variables");
        case C::LoadVariables:
        case C::BtnLoadVariables:
            return pick(D::LoadVariables, 4304, 4303, "Load Dynamic Text");
        case C::GetURL:
        case C::BtnGetURL:
            return pick(D::GetUrl, 359, 361, "Get URL");
        case C::FSCommand:
        case C::BtnFSCommand:
            return pick(D::FSCommand, 404, 406, "FS Command");
        case C::Javascript:
        case C::BtnJavascript:
            return pick(D::Javascript, 436, 437, "Javascript");
        case C::DefineMovie:
            return {D::DefineMovie, 453, "", false};
        // The events member is false for BtnActionScripting too, so editing a script leaves the
        // action's mouse events as they were.
        case C::ActionScripting:
        case C::ComponentActionScripting:
        case C::BtnActionScripting:
        case C::SpriteActionScripting:
            return {D::Script, 445, "Action Script Editor", false};
        case C::GoToFrame:
        case C::BtnGoToFrame:
            if (scenes)
                return pick(D::GoTo, kGoToSceneFrameTemplate, kGoToSceneButtonTemplate,
                            button ? "Go To Frame" : "Go to Frame");
            return pick(D::GoTo, 370, kGoToButtonTemplate, "Go To Frame");
    }
    return {};
}

// For a script action both url and text receive the script; ApplyEdit reads it back from text. The
// levelText member stays unset and textObjects empty, and EditAction fills in the latter.
ActionEditValues EditValuesOf(const Action& action) {
    ActionEditValues v;
    v.events = action.GetEvents();
    v.target = action.GetTarget();
    v.url = action.GetText();
    v.window = action.GetText2();
    v.level = action.GetLevel();
    v.text = action.IsScripting() ? action.GetText() : action.GetDynamicText();
    v.objectName = action.GetObjectName();
    v.variableName = action.GetVariableName();
    v.sendMethod = action.GetSendMethod();
    // GetLayer answers 0 for an action that is no Define Movie, so the 1 keeps the default of
    // ActionEditValues for the others.
    v.layer = action.IsDefineMovie() ? action.GetLayer() : 1;
    v.badScript = action.GetScriptOption();
    v.stop = action.GetStopFlag();
    v.toKeyFrame = action.GetGoToKeyFrameFlag();
    v.previous = action.IsPreviousFrame();
    v.next = action.IsNextFrame();
    v.keyFrame = action.GetKeyFrameIndex();
    const D kind = DialogOf(action).kind;
    // The preset goes into the values, not the action, so Cancel leaves the stored text empty. OK
    // on the untouched preset counts as a change, because "FScommand:" differs from the stored
    // empty text.
    if (v.url.empty() && kind == D::FSCommand) v.url = "FScommand:";
    if (v.url.empty() && kind == D::Javascript) v.url = "Javascript:";
    return v;
}

void ChooseStartingTextObject(ActionEditValues& values) {
    if (values.objectName.empty() && !values.textObjects.empty()) values.objectName = values.textObjects[0].objectName;
    // Cleared before the search, so an object name that is not among the choices does not keep the
    // variable of an earlier one.
    values.variableName.clear();
    // The loop runs to the end, so if two choices bear the same name, the variable of the last one
    // is taken.
    for (const TextObjectChoice& c : values.textObjects)
        if (c.objectName == values.objectName) values.variableName = c.variableName;
}

bool ApplyEdit(Action& action, const ActionEditValues& values, bool alreadyChanged) {
    bool changed = false;
    const ActionDialogInfo dialog = DialogOf(action);
    // The comparison sees the text after its clean-up. A stored "a\nb" in a cleaned field
    // therefore counts as changed on OK even if the user typed nothing, since "ab" is what gets
    // stored.
    auto takeText = [&](const std::string& url) {
        std::string old = action.GetText();
        if (old != url) changed = true;
        action.SetText(url);
    };
    auto takeWindow = [&](const std::string& window) {
        if (action.GetText2() != window) changed = true;
        action.SetText2(window);
    };
    switch (dialog.kind) {
        case D::None:
            return true;
        case D::Events:
            break;
        case D::EventsAndTarget:
            if (action.GetTarget() != values.target) changed = true;
            action.SetTarget(values.target);
            break;
        case D::LoadMovie:
            takeText(values.url);
            [[fallthrough]];
        case D::UnloadMovie:
            // The number in level is taken as it is; levelText is not looked at here. The range 0
            // to kMaxMovieLevel is checked by RefusalOf, which has to run before OK is accepted.
            if (action.GetLevel() != values.level) changed = true;
            action.SetLevel(values.level);
            break;
        case D::DynamicText: {
            std::string text = action.GetDynamicText();
            Take(text, values.text, changed);
            action.SetDynamicText(text);
            // The object name is stored without the notice that SetObjectName gives the user.
            if (action.GetObjectName() != values.objectName) changed = true;
            action.SetDynamicTextObject(values.objectName, values.variableName);
            break;
        }
        case D::SendVariables: {
            takeText(WithoutLineBreaks(values.url));
            takeWindow(values.window);
            if (action.GetSendMethod() != values.sendMethod) changed = true;
            action.SetSendMethod(values.sendMethod);
            break;
        }
        case D::LoadVariables:
            takeText(WithoutLineBreaks(values.url));
            break;
        case D::GetUrl:
            // The URL edit holds at most kMaxGetUrlLength characters; its line breaks stay.
            takeText(values.url.substr(0, kMaxGetUrlLength));
            // The window is stored at full length; its limit is enforced by refusal in RefusalOf,
            // not by cutting.
            takeWindow(values.window);
            break;
        case D::FSCommand:
            // The dialog takes at most the first kMaxFsCommandLength characters of each edit.
            takeText(WithoutLineBreaks(values.url.substr(0, kMaxFsCommandLength)));
            // The cut comes before the clean-up, so line breaks use up part of the limit: 1030
            // characters with 10 breaks among the first 1023 leave 1013.
            takeWindow(WithoutLineBreaks(values.window.substr(0, kMaxFsCommandLength)));
            break;
        case D::Javascript:
            // The edit holds at most kMaxJavascriptLength characters.
            takeText(WithoutLineBreaks(values.url.substr(0, kMaxJavascriptLength)));
            break;
        case D::DefineMovie: {
            takeText(values.url.substr(0, kMaxDefineMovieUrlLength));
            // Any layer other than 0 or 1 becomes 0, so a 5 is stored as 0.
            const int layer = values.layer == 0 || values.layer == 1 ? values.layer : 0;
            if (action.GetLayer() != layer) changed = true;
            action.SetLayer(layer);
            break;
        }
        case D::Script:
            takeText(values.text);
            action.SetBadScript(values.badScript);
            break;
        case D::GoTo: {
            // The previous and next values are compared as truth values, since their getters
            // return bool; stop, toKeyFrame and keyFrame are compared as plain numbers.
            const bool differs =
                action.GetStopFlag() != values.stop || action.GetGoToKeyFrameFlag() != values.toKeyFrame ||
                action.IsPreviousFrame() != (values.previous != 0) || action.IsNextFrame() != (values.next != 0) ||
                action.GetKeyFrameIndex() != values.keyFrame;
            if (differs) changed = true;
            action.SetGoTo(values.stop, values.toKeyFrame, values.previous, values.next, values.keyFrame);
            break;
        }
    }
    // Runs after the switch because events go along with many kinds of dialog. Where the dialog
    // shows no event boxes, values.events is ignored.
    if (dialog.events) {
        Action::Events events = action.GetEvents();
        Take(events, values.events, changed);
        action.SetEvents(events);
    }
    return changed || alreadyChanged;
}

namespace {

// The front end of where the action's script runs.
std::unique_ptr<script::AsCompileUnit> ScriptCompilerOf(const Action& action, script::AsScriptDocument* document) {
    // Click-tag scripts share the button front end. Frame and component scripts, and an action
    // with no script place, get the general one.
    switch (action.Info().script) {
        case ScriptPlace::Button:
        case ScriptPlace::ClickTag:
            return std::make_unique<script::AsButtonScriptCompiler>(document);
        case ScriptPlace::Clip:
            return std::make_unique<script::AsClipScriptCompiler>(document);
        default:
            return std::make_unique<script::AsScriptCompiler>(document);
    }
}

}  // namespace

// The action is not modified here. CloseWithErrors reaches it only if the caller sets badScript in
// the values that ApplyEdit then stores.
ScriptEditEnd ConfirmEditedScript(const Action& action, const std::string& text, script::AsScriptDocument* document) {
    std::unique_ptr<script::AsCompileUnit> unit = ScriptCompilerOf(action, document);
    unit->Parse(text, false);
    if (!unit->HasError()) return ScriptEditEnd::Close;
    return platform::GetHost().AskYesNo(kScriptErrorsQuestion) ? ScriptEditEnd::StayOpen
                                                               : ScriptEditEnd::CloseWithErrors;
}

bool CheckScriptSyntax(const Action& action, const std::string& text, script::AsScriptDocument* document) {
    std::unique_ptr<script::AsCompileUnit> unit = ScriptCompilerOf(action, document);
    // This parse differs from the other two in its second argument alone, and an error leads to no
    // question, just to the answer false.
    unit->Parse(text, true);
    return !unit->HasError();
}

std::optional<std::array<script::AsTreeItem, 2>> ScriptDebugTrees(const Action& action, const std::string& text,
                                                                  script::AsScriptDocument* document) {
    std::unique_ptr<script::AsCompileUnit> unit = ScriptCompilerOf(action, document);
    unit->Parse(text, false);
    if (unit->HasError()) return std::nullopt;
    // The order is fixed: statements first, functions second.
    return std::array<script::AsTreeItem, 2>{script::DumpStatements(*unit), script::DumpFunctions(*unit)};
}

// Keyed by template, not by kind, so the numbers must stay in step with DialogOf and the kGoTo
// constants. The two forms of a dialog can differ: 4303 has a page, while 4304 gives null.
const char* HelpTopicOf(const ActionDialogInfo& dialog) {
    switch (dialog.templateId) {
        case 348:
        case 358:
            return "Context Help/loadmovie.htm";
        case 359:
        case 361:
            return "Context Help/geturl.htm";
        case 370:
        case 372:
        case 4607:
        case 4612:
            return "Context Help/gotoframe.htm";
        case 4303:
            return "Context Help/loaddynamictext.htm";
        default:
            return nullptr;
    }
}

std::string RefusalOf(const ActionDialogInfo& dialog, const ActionEditValues& values) {
    if ((dialog.kind == ActionDialog::GetUrl || dialog.kind == ActionDialog::SendVariables) &&
        values.window.size() > kMaxGetUrlTargetLength)
        return "Please enter no more than " + std::to_string(kMaxGetUrlTargetLength) + " characters.";
    if ((dialog.kind == ActionDialog::LoadMovie || dialog.kind == ActionDialog::UnloadMovie) && values.levelText) {
        const std::string& text = *values.levelText;
        long long level = 0;
        // The parser takes a minus sign but no leading space or plus sign, and stops at the first
        // character that does not fit. So " 5", "+5" and "12a" are no integers, while "-1" and
        // "101" are integers out of range.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size())
            return kNotAnInteger;
        // A number too large for long long leaves level at 0, which would pass the range test, so
        // the error code must be tested as well.
        if (error == std::errc::result_out_of_range || level < 0 || level > kMaxMovieLevel)
            return "Please enter an integer between 0 and " + std::to_string(kMaxMovieLevel) + ".";
    }
    return {};
}

bool EditAction(Action& action, bool alreadyChanged, ActionEditor& editor, bool scenes,
                std::vector<TextObjectChoice> textObjects) {
    const ActionDialogInfo dialog = DialogOf(action, scenes);
    if (dialog.kind == ActionDialog::None) return true;
    ActionEditValues values = EditValuesOf(action);
    values.textObjects = std::move(textObjects);
    const std::optional<ActionEditValues> result = editor.Run(action, dialog, values);
    // Cancel answers false even when alreadyChanged is true, so the caller of a new action can
    // tell that it was given up.
    if (!result) return false;
    return ApplyEdit(action, *result, alreadyChanged);
}

}  // namespace glim
