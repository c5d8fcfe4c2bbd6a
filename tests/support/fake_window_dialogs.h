/*
 * Replaces the editor's dialog and window interfaces with objects whose answers a test scripts.
 * Constructing a fake puts its address where the editor looks up that interface; a later call
 * through it lands in an override, which forwards the arguments to a std::function member and
 * passes back any answer. Bound does the hooking and unhooking for all of them but FakePaneSeam,
 * which registers with Panes() for one pane. The functions are looked up at each call, so a test
 * may set or swap them at any time after construction. The controller must outlive every fake,
 * because the destructors still reach into it.
 */
#pragma once
// Fakes of the main window's own dialog families (choosers, small values, help windows, wizards,
// history lists, the colour window, Button Sound): each binds itself to the controller or its
// command group for its own lifetime and hands every call to a function the test sets (unset:
// Cancel, nothing opened).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_dialog_window.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/preferences_model.h"
#include "editor/state/button_sound_dialogs.h"
#include "editor/state/choice_dialogs.h"
#include "editor/state/configure_wizards.h"
#include "editor/state/help_windows.h"
#include "editor/state/history_list_windows.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"

namespace glim::test {

// Binds `self` to the holder's pointer until destroyed, giving back whatever was there before.
template <class Family>
class Bound {
public:
    // m_before takes the old pointer in the initialiser list, before the body overwrites the slot.
    // Only the address of `self` is stored here, which matters because the fake is still under
    // construction.
    Bound(Family*& slot, Family* self) : m_slot(slot), m_self(self), m_before(slot) { slot = self; }
    ~Bound() {
        // Restores only while the slot still holds this object, so a pointer that someone else put
        // there since is left alone. Fakes of one family may nest but must end in reverse order:
        // with A, then B, the slot goes null, A, B, and back through A to null.
        if (m_slot == m_self) m_slot = m_before;
    }
    // Holding a Bound makes a fake neither copyable nor movable as well, so the address in the
    // slot stays that of the one live object.
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

private:
    // A reference to the holder's own pointer, not a copy of it: the destructor reads and writes
    // through it, so the holder has to live longer.
    Family*& m_slot;
    Family* m_self;
    Family* m_before;
};

struct FakeChoiceDialogs final : editor::ChoiceDialogs {
    explicit FakeChoiceDialogs(editor::EditorContext& controller) : m_bound(controller.choiceDialogs, this) {}

    std::function<std::optional<std::string>(const std::string& caption, const std::string& initial)> askText;
    std::function<std::optional<int>(const std::vector<std::string>& names, int current)> chooseScene;
    std::function<bool(editor::PreferencesDraft&)> preferences;

    // An empty string is still an answer and reaches the caller as one; only nullopt means Cancel.
    std::optional<std::string> AskText(const std::string& caption, const std::string& initial) override {
        return askText ? askText(caption, initial) : std::nullopt;
    }
    std::optional<int> ChooseScene(const std::vector<std::string>& names, int current) override {
        return chooseScene ? chooseScene(names, current) : std::nullopt;
    }
    // The draft goes on by reference, so the test's function can edit it in place before returning
    // true. Unset, the draft stays untouched and the result is false.
    bool Preferences(editor::PreferencesDraft& draft) override { return preferences && preferences(draft); }

private:
    // Declared last so that it is initialised last and destroyed first: the slot points here only
    // while the functions above exist. The other fakes that use Bound keep the same order.
    Bound<editor::ChoiceDialogs> m_bound;
};

struct FakeSmallValueDialogs final : editor::SmallValueDialogs {
    explicit FakeSmallValueDialogs(editor::EditorContext& controller) : m_bound(controller.valueDialogs, this) {}

    std::function<std::optional<editor::ScaleTranslateInput>(const std::string& title)> scaleTranslate;
    std::function<void(PointF shown)> showPointPosition;
    std::function<std::optional<PointF>(PointF current, PointF proposed)> setPointPosition;
    // For the optional answers, 0 is a value like any other: a function returning 0 gives a set
    // optional, which differs from the nullopt of an unset one.
    std::function<std::optional<int>(bool button, const std::string& question)> askCopyClip;
    std::function<std::optional<int>(int state, bool otherHasShapes)> fillState;
    std::function<std::optional<int>(bool above, const std::vector<CShapeParent*>& rows)> chooseDepthTarget;
    std::function<CShapeParent*(const std::vector<CShapeParent*>& groups)> chooseGroup;

    std::optional<editor::ScaleTranslateInput> ScaleTranslate(const std::string& title) override {
        return scaleTranslate ? scaleTranslate(title) : std::nullopt;
    }
    void ShowPointPosition(PointF shown) override {
        if (showPointPosition) showPointPosition(shown);
    }
    std::optional<PointF> SetPointPosition(PointF current, PointF proposed) override {
        return setPointPosition ? setPointPosition(current, proposed) : std::nullopt;
    }
    std::optional<int> AskCopyClip(bool button, const std::string& question) override {
        return askCopyClip ? askCopyClip(button, question) : std::nullopt;
    }
    std::optional<int> FillState(int state, bool otherHasShapes) override {
        return fillState ? fillState(state, otherHasShapes) : std::nullopt;
    }
    std::optional<int> ChooseDepthTarget(bool above, const std::vector<CShapeParent*>& rows) override {
        return chooseDepthTarget ? chooseDepthTarget(above, rows) : std::nullopt;
    }
    // The result is a plain pointer, so nullptr takes the place that nullopt has in the other
    // choices.
    CShapeParent* ChooseGroup(const std::vector<CShapeParent*>& groups) override {
        return chooseGroup ? chooseGroup(groups) : nullptr;
    }

private:
    Bound<editor::SmallValueDialogs> m_bound;
};

struct FakeHelpWindows final : editor::HelpWindows {
    explicit FakeHelpWindows(editor::EditorContext& controller)
        : m_controller(controller), m_bound(controller.helpWindows, this) {}

    std::function<void()> about;
    std::function<void()> tipOfTheDay;
    std::function<void(int topic, const std::string& topicText)> showHint;
    std::function<void()> closeHint;
    std::function<void(editor::GuideWizard&)> showTutorialSheet;
    std::function<void()> destroyTutorialSheet;
    std::function<void(const std::string& topic)> helpTopic;
    // Unset, the sheet's commands go to the controller's queue, as a window's would run them.
    std::function<void(int commandId)> postTutorialCommand;
    std::function<void()> focusView;

    void About() override { Run(about); }
    void TipOfTheDay() override { Run(tipOfTheDay); }
    void ShowHint(int topic, const std::string& topicText) override {
        if (showHint) showHint(topic, topicText);
    }
    void CloseHint() override { Run(closeHint); }
    void ShowTutorialSheet(editor::GuideWizard& wizard) override {
        if (showTutorialSheet) showTutorialSheet(wizard);
    }
    void DestroyTutorialSheet() override { Run(destroyTutorialSheet); }
    void ShowHelpTopic(const std::string& topic) override {
        if (helpTopic) helpTopic(topic);
    }
    // The one call here that still does something when its function is unset. Setting the function
    // replaces the queueing entirely: the controller gets the command only if that function posts
    // it.
    void PostTutorialCommand(int commandId) override {
        if (postTutorialCommand)
            postTutorialCommand(commandId);
        else
            m_controller.PostCommand(commandId);
    }
    void FocusViewFromSheet() override { Run(focusView); }

private:
    // Calling an empty std::function throws std::bad_function_call, hence the test first. This
    // serves the functions without arguments; the others make the same check themselves.
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
    // Kept beside the binding because PostTutorialCommand needs the controller after construction.
    editor::EditorContext& m_controller;
    Bound<editor::HelpWindows> m_bound;
};

// Each wizard reports the menu command that opens it.
struct FakeConfigureWizards final : editor::ConfigureWizards {
    explicit FakeConfigureWizards(editor::EditorContext& controller) : m_bound(controller.configureWizards, this) {}

    // One function serves all three wizards, and the id tells them apart: Configure() arrives as
    // ID_FILE_CONFIGURE.
    std::function<void(int commandId)> opened;

    void Configure() override { Open(editor::cmd::ID_FILE_CONFIGURE); }
    void DiagnoseServer() override { Open(editor::cmd::ID_DIAGNOSE_SERVER_WIZARD); }
    void AddToWebPage() override { Open(editor::cmd::ID_ADD_TO_WEB_PAGE_WIZARD); }

private:
    void Open(int commandId) {
        if (opened) opened(commandId);
    }
    Bound<editor::ConfigureWizards> m_bound;
};

struct FakeHistoryListWindows final : editor::HistoryListWindows {
    // The slot belongs to the object that FrameEdits() returns, not to the controller directly, so
    // that object too must outlive the fake.
    explicit FakeHistoryListWindows(editor::EditorContext& controller)
        : m_bound(controller.FrameEdits().historyLists, this) {}

    std::function<void(editor::HistoryList&)> show;
    std::function<void(editor::HistoryList&)> close;

    void ShowHistoryList(editor::HistoryList& list) override {
        if (show) show(list);
    }
    void CloseHistoryList(editor::HistoryList& list) override {
        if (close) close(list);
    }

private:
    Bound<editor::HistoryListWindows> m_bound;
};

struct FakeColourDialogWindow final : editor::colour::ColourDialogWindow {
    explicit FakeColourDialogWindow(editor::EditorContext& controller)
        : m_bound(controller.Commands().ColourWindows().window, this) {}

    std::function<void(std::unique_ptr<editor::colour::ColourDialog>)> show;
    std::function<void()> close;

    // Ownership comes in with the call and moves on to the test's function, which must store the
    // dialog to go on using it. Unset, the dialog is destroyed as the call ends.
    void ShowColourDialog(std::unique_ptr<editor::colour::ColourDialog> dialog) override {
        if (show) show(std::move(dialog));
    }
    // The fake holds no dialog, so nothing is destroyed here; a test that stored one in `show`
    // drops it in its own `close`.
    void CloseColourWindow() override {
        if (close) close();
    }

private:
    Bound<editor::colour::ColourDialogWindow> m_bound;
};

struct FakeButtonSoundDialogs final : editor::ButtonSoundDialogs {
    explicit FakeButtonSoundDialogs(editor::EditorContext& controller)
        : m_bound(controller.Commands().Bones().soundDialog, this) {}

    std::function<void(CShapeParent& button)> buttonSound;

    void ButtonSound(CShapeParent& button) override {
        if (buttonSound) buttonSound(button);
    }

private:
    Bound<editor::ButtonSoundDialogs> m_bound;
};

// A pane the test keeps as the window keeps its own (the Symbol Library), the pane's seam for its
// own lifetime: it opens by `command`, and asks the test's functions whether it is open and to
// close or open it.
struct FakePaneSeam final : editor::PaneSeam {
    // Registers in the body, once the members are set, so OpenCommand() can answer at once; until
    // the test sets `isOpen`, the pane reads as closed.
    FakePaneSeam(editor::EditorContext& controller, editor::PaneWindow pane, int command)
        : m_controller(controller), m_pane(pane), m_command(command) {
        controller.Panes().SetPaneSeam(pane, this);
    }
    // Unlike Bound, this clears the pane's seam without restoring an earlier one or checking whose
    // it is, so keep one fake per pane at a time.
    ~FakePaneSeam() override { m_controller.Panes().SetPaneSeam(m_pane, nullptr); }
    // A copy's destructor would clear the seam while the first object is still in use.
    FakePaneSeam(const FakePaneSeam&) = delete;
    FakePaneSeam& operator=(const FakePaneSeam&) = delete;

    std::function<bool()> isOpen;
    std::function<void()> close;
    std::function<void()> open;

    // The answer comes from the test alone: ClosePane() and OpenPane() record nothing, so `open`
    // and `close` have to change whatever state `isOpen` reads.
    bool IsPaneOpen() const override { return isOpen && isOpen(); }
    void ClosePane() override {
        if (close) close();
    }
    int OpenCommand() const override { return m_command; }
    void OpenPane() override {
        if (open) open();
    }

private:
    editor::EditorContext& m_controller;
    editor::PaneWindow m_pane;
    int m_command;
};

}  // namespace glim::test
