/*
 * Swaps a fake's address into the pointers through which commands reach their windows, and
 * restores the earlier pointers when the fake goes. In between, a command's virtual call lands in
 * an override, which hands the test's function and the family's own method to Answer or Call.
 * These choose at the time of the call, so a test may set or replace a function after binding. The
 * commands must outlive the fake, and fakes on one place must go in reverse order of making, since
 * a later one keeps a pointer to the earlier.
 */
#pragma once
// Fakes of the action, shape, export and property-row dialog families: each binds itself to the
// commands that open its family for its own lifetime and hands every call to a function the test
// sets. An unset function goes to the family bound before (the window's, in a window test), else
// answers Cancel and opens nothing.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/dependencies_command.h"
#include "editor/commands/export_dialog_commands.h"
#include "editor/commands/motion_path_command.h"
#include "editor/commands/property_dialog_commands.h"
#include "editor/commands/property_row_windows.h"
#include "editor/context/editor_context.h"
#include "editor/state/action_editors.h"
#include "editor/state/button_windows.h"
#include "editor/state/clip_windows.h"
#include "editor/state/export_windows.h"
#include "editor/tools/shape_view_commands.h"

namespace glim::test {

// Binds the fake into each place for its lifetime, then gives each place back what it held.
template <class Family>
class BoundFake : public Family {
public:
    // The places hold this object's address; a copy would carry the list of places without being
    // bound in them.
    BoundFake(const BoundFake&) = delete;
    BoundFake& operator=(const BoundFake&) = delete;

protected:
    // Records what a place held and binds the fake in one step. With places a (holding W) and b
    // (null), m_places becomes (a, W), (b, null) and both now point here. An empty list leaves the
    // fake unbound.
    explicit BoundFake(std::vector<Family**> places) {
        for (Family** place : places) m_places.emplace_back(place, std::exchange(*place, this));
    }
    // Restores a place only while it still points here, so a family bound over this one since then
    // is not displaced.
    ~BoundFake() override {
        for (auto [place, before] : m_places)
            if (*place == this) *place = before;
    }
    // The family bound before this fake in the first place; null when there was none.
    Family* Before() const { return m_places.empty() ? nullptr : m_places.front().second; }

    // The test's function, else the family bound before, else `none`.
    template <class Result, class... Args>
    Result Answer(const std::function<Result(Args...)>& hook, Result (Family::*before)(Args...), Result none,
                  Args... args) {
        // The callers name Args explicitly, such as CAction&. The parameter is then a reference
        // and the forward keeps it one, so what a function changes is changed in the caller's
        // object.
        if (hook) return hook(std::forward<Args>(args)...);
        // The call through the member pointer is still virtual, so fakes chain: with B bound over
        // A and B's function unset, A's override runs and tries A's function, then what A
        // displaced. What was bound before must therefore live as long as calls can come in.
        if (Family* b = Before()) return (b->*before)(std::forward<Args>(args)...);
        // Reached when the function is unset and the first place held null, or when there are no
        // places.
        return none;
    }
    // The same choice for methods without a result; with neither a function nor an earlier family
    // the call does nothing.
    template <class... Args>
    void Call(const std::function<void(Args...)>& hook, void (Family::*before)(Args...), Args... args) {
        if (hook)
            hook(std::forward<Args>(args)...);
        else if (Family* b = Before())
            (b->*before)(std::forward<Args>(args)...);
    }

private:
    // The order counts: unset functions go on to what the first place held, even when the call
    // came in through another place.
    std::vector<std::pair<Family**, Family*>> m_places;
};

// One fake serves two command groups, so a test sets its function once whether the action commands
// or the component rows open the editor.
struct FakeActionEditors final : BoundFake<editor::ActionEditors> {
    // The action commands' pointer stands first, so its earlier family is the one that gets the
    // unset calls of both groups.
    explicit FakeActionEditors(editor::EditorContext& controller)
        : BoundFake({&controller.Commands().Actions().editors, &controller.Commands().ComponentRows().editors}) {}

    // The bool is EditAction's isNew; the function's result is returned to the command unchanged.
    std::function<bool(CAction&, bool)> editAction;
    std::function<std::optional<ColorRef>(ColorRef)> chooseColour;
    // The bool is FrameActions' script argument.
    std::function<bool(CKeyFrame&, bool)> frameActions;
    std::function<void(editor::ActionsSoundsOverview&)> actionsSoundsOverview;
    std::function<void()> navigationOverview;
    std::function<std::optional<int>()> chooseTask;
    std::function<void(CShapeParent&)> chooseGroupMember;

    bool EditAction(CAction& action, bool isNew) override {
        return Answer<bool, CAction&, bool>(editAction, &ActionEditors::EditAction, false, action, isNew);
    }
    // The cancel value is nullopt, so a chosen colour whose value is 0 stays distinct from no
    // choice.
    std::optional<ColorRef> ChooseColour(ColorRef current) override {
        return Answer<std::optional<ColorRef>, ColorRef>(chooseColour, &ActionEditors::ChooseColour, std::nullopt,
                                                         current);
    }
    bool FrameActions(CKeyFrame& frame, bool script) override {
        return Answer<bool, CKeyFrame&, bool>(frameActions, &ActionEditors::FrameActions, false, frame, script);
    }
    void ActionsSoundsOverview(editor::ActionsSoundsOverview& overview) override {
        Call<editor::ActionsSoundsOverview&>(actionsSoundsOverview, &ActionEditors::ActionsSoundsOverview, overview);
    }
    // Without arguments the hook and the member pointer both give an empty pack, so no types need
    // naming as they do for the reference arguments above.
    void NavigationOverview() override { Call(navigationOverview, &ActionEditors::NavigationOverview); }
    std::optional<int> ChooseTask() override {
        return Answer<std::optional<int>>(chooseTask, &ActionEditors::ChooseTask, std::nullopt);
    }
    void ChooseGroupMember(CShapeParent& group) override {
        Call<CShapeParent&>(chooseGroupMember, &ActionEditors::ChooseGroupMember, group);
    }
};

// Bound in the shape view and the action commands together; the shape view's earlier windows take
// the unset calls.
struct FakeButtonWindows final : BoundFake<editor::ButtonWindows> {
    explicit FakeButtonWindows(editor::EditorContext& controller)
        : BoundFake(
              {&controller.Commands().ShapeView().buttonWindows, &controller.Commands().Actions().buttonWindows}) {}

    std::function<void(CShapeParent&)> buttonActions;
    // The result goes back to the command; with nothing set and nothing bound before it is false.
    std::function<bool(CShapeParent&)> buttonActionsSounds;

    void ButtonActions(CShapeParent& button) override {
        Call<CShapeParent&>(buttonActions, &ButtonWindows::ButtonActions, button);
    }
    bool ButtonActionsSounds(CShapeParent& button) override {
        return Answer<bool, CShapeParent&>(buttonActionsSounds, &ButtonWindows::ButtonActionsSounds, false, button);
    }
};

// As with the button windows, the shape view's pointer comes first and decides where unset calls
// go.
struct FakeClipWindows final : BoundFake<editor::ClipWindows> {
    explicit FakeClipWindows(editor::EditorContext& controller)
        : BoundFake({&controller.Commands().ShapeView().clipWindows, &controller.Commands().Actions().clipWindows}) {}

    std::function<void(CShapeParent&)> clipActions;
    std::function<bool(CShapeParent&)> clipParameters;
    std::function<bool(CShapeParent&)> documentation;
    std::function<bool(CShapeParent&)> renameShape;

    // Passes the clip by reference, so the function sees the very shape the command was working
    // on.
    void ClipActions(CShapeParent& clip) override { Call<CShapeParent&>(clipActions, &ClipWindows::ClipActions, clip); }
    bool ClipParameters(CShapeParent& clip) override {
        return Answer<bool, CShapeParent&>(clipParameters, &ClipWindows::ClipParameters, false, clip);
    }
    bool Documentation(CShapeParent& clip) override {
        return Answer<bool, CShapeParent&>(documentation, &ClipWindows::Documentation, false, clip);
    }
    bool RenameShape(CShapeParent& shape) override {
        return Answer<bool, CShapeParent&>(renameShape, &ClipWindows::RenameShape, false, shape);
    }
};

// Bound to the commands, to a statistics model alone (as its Change... button sees it) or to
// nothing (handed to what takes the windows as an argument).
struct FakeExportWindows final : BoundFake<editor::ExportWindows> {
    // Binds nowhere: Before() gives null, an unset function yields its cancel value at once, and
    // the destructor has nothing to restore.
    FakeExportWindows() : BoundFake({}) {}
    explicit FakeExportWindows(editor::ExportDialogCommands& commands) : BoundFake({&commands.dialogs}) {}
    // Binds in the model's own pointer and leaves the commands' alone; the model must outlive the
    // fake, which writes to it when it goes.
    explicit FakeExportWindows(editor::SwfStatisticsModel& model) : BoundFake({&model.dialogs}) {}

    std::function<void(editor::SwfStatisticsModel&)> swfStatistics;
    std::function<bool(editor::FlashVersionModel&)> flashVersion;
    std::function<bool(editor::ExportSettingsModel&)> exportSettings;
    // The values are both input and output: the function changes them in place and its bool says
    // whether they were accepted.
    std::function<bool(editor::OnionSkinValues&)> onionSkinning;
    std::function<std::optional<int>()> numberOfFrames;

    void SwfStatistics(editor::SwfStatisticsModel& model) override {
        Call<editor::SwfStatisticsModel&>(swfStatistics, &ExportWindows::SwfStatistics, model);
    }
    bool FlashVersion(editor::FlashVersionModel& model) override {
        return Answer<bool, editor::FlashVersionModel&>(flashVersion, &ExportWindows::FlashVersion, false, model);
    }
    bool ExportSettings(editor::ExportSettingsModel& model) override {
        return Answer<bool, editor::ExportSettingsModel&>(exportSettings, &ExportWindows::ExportSettings, false, model);
    }
    bool OnionSkinning(editor::OnionSkinValues& values) override {
        return Answer<bool, editor::OnionSkinValues&>(onionSkinning, &ExportWindows::OnionSkinning, false, values);
    }
    // The function may return nullopt itself, which reaches the command just as the unset answer
    // does.
    std::optional<int> NumberOfFrames() override {
        return Answer<std::optional<int>>(numberOfFrames, &ExportWindows::NumberOfFrames, std::nullopt);
    }
};

struct FakePropertyRowWindows final : BoundFake<editor::PropertyRowWindows> {
    explicit FakePropertyRowWindows(editor::PropertyDialogCommands& commands) : BoundFake({&commands.dialogs}) {}

    std::function<bool(editor::LeadingChoice&)> leading;
    // Takes the starting values read-only and returns a whole new set, so a function copies them,
    // changes the copy and returns it.
    std::function<std::optional<editor::TextHtmlValues>(const editor::TextHtmlValues&)> textHtmlSettings;
    std::function<std::optional<bool>(bool)> morphingHints;

    bool Leading(editor::LeadingChoice& choice) override {
        return Answer<bool, editor::LeadingChoice&>(leading, &PropertyRowWindows::Leading, false, choice);
    }
    std::optional<editor::TextHtmlValues> TextHtmlSettings(const editor::TextHtmlValues& start) override {
        return Answer<std::optional<editor::TextHtmlValues>, const editor::TextHtmlValues&>(
            textHtmlSettings, &PropertyRowWindows::TextHtmlSettings, std::nullopt, start);
    }
    // Three answers are possible: nullopt for Cancel, or a chosen true or false. An optional
    // holding false still tests as true, so the choice must be read from its value.
    std::optional<bool> MorphingHints(bool notPureRotation) override {
        return Answer<std::optional<bool>, bool>(morphingHints, &PropertyRowWindows::MorphingHints, std::nullopt,
                                                 notPureRotation);
    }
};

// The rows arrive as a finished list and nothing is returned, so a test looks at them inside its
// function or copies them.
struct FakeDependenciesWindow final : BoundFake<editor::DependenciesWindow> {
    explicit FakeDependenciesWindow(editor::DependenciesCommand& command) : BoundFake({&command.dialog}) {}

    std::function<void(const std::vector<DependencyRow>&)> dependencies;

    void Dependencies(const std::vector<DependencyRow>& rows) override {
        Call<const std::vector<DependencyRow>&>(dependencies, &DependenciesWindow::Dependencies, rows);
    }
};

struct FakeMotionPathWindow final : BoundFake<editor::MotionPathWindow> {
    explicit FakeMotionPathWindow(editor::MotionPathCommand& command) : BoundFake({&command.dialog}) {}

    std::function<bool(editor::CMotionPathDlg&)> motionPath;

    // Hands over the dialog object itself, so the function can work it as a user would before
    // returning true for OK.
    bool MotionPath(editor::CMotionPathDlg& dialog) override {
        return Answer<bool, editor::CMotionPathDlg&>(motionPath, &MotionPathWindow::MotionPath, false, dialog);
    }
};

}  // namespace glim::test
