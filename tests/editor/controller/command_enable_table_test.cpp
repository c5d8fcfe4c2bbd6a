// The enable answer of every command id, in the states the window's menus and bars are seen in,
// held against a table taken from the controller (command_enable_table.inc: per state, the
// commands enabled): a change to how commands are enabled that moves any answer shows here with the
// commands' names and the state. A change meant to move answers (a new command, a new rule) writes
// the tables anew from the controller's answers:
//   GLIM_WRITE_ENABLE_TABLES=1 test_editor_controller --gtest_filter='CommandEnableTables.*'
// then rebuild, and read the tables' diff before committing it.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/key_frame_services.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "effects/canned/canned_effects.h"
#include "formats/image/bitmap32.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/scene.h"

// The recorded tables name the commands by their ids' names, read where those names are declared.
namespace glim::editor::cmd {
namespace {

struct ExpectedState {
    const char* name;
    std::vector<int> enabled;
};

const std::vector<ExpectedState>& Expected() {
    static const std::vector<ExpectedState> table = {
#include "command_enable_table.inc"
    };
    return table;
}

const std::vector<ExpectedState>& ExpectedWindowStates() {
    static const std::vector<ExpectedState> table = {
#include "command_enable_window_states.inc"
    };
    return table;
}

}  // namespace
}  // namespace glim::editor::cmd

namespace glim::test {
namespace {

using namespace glim::editor;
using cmd::Expected;
using cmd::ExpectedState;
using cmd::ExpectedWindowStates;

// Every command id's name: the rows' names, and those command_ids.h gives the ids without a row.
const std::map<int, std::string>& CommandNames() {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> all;
        for (const cmd::CommandRow& row : cmd::CommandRows()) all.emplace(row.id, row.name);
        std::ifstream in(GLIM_SOURCE_DIR "/src/editor/table/command_ids.h");
        const std::regex named(R"(^\s+(ID_\w+) = (\d+),)");
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, named)) all.emplace(std::stoi(m[2]), m[1]);
        return all;
    }();
    return names;
}

// A command as the tables name it: its id's name, or a family member's: the family's first id's
// name (the nearest named id below it) and its place.
std::string NameOf(int id) {
    const auto& names = CommandNames();
    auto it = names.upper_bound(id);
    if (it == names.begin()) return std::to_string(id);
    --it;
    return it->first == id ? it->second : it->second + " + " + std::to_string(id - it->first);
}

std::string NamesOf(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ", ") + NameOf(id);
    return text;
}

// One state's row of a table: its name, then its commands' names, one a line four spaces in, so
// that a command whose answer moves is one line of the table's diff.
void WriteState(std::ostream& out, const std::string& state, const std::vector<int>& ids) {
    out << "{\"" << state << "\", {\n";
    for (int id : ids) out << "    " << NameOf(id) << ",\n";
    out << "}},\n";
}

// Two key frames, each with squares "a" and "b"; the states below start from it.
class CommandEnableTableTest : public ControllerDocTest {
protected:
    void Build() {
        AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
        CFunMovie& movie = *doc->GetCurrentMovie();
        std::vector<NSidedShape*> parents;
        for (const char* name : {"a", "b"}) {
            auto p = std::make_unique<NSidedShape>(name, 1);
            p->AssignNextLevel(movie);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        for (int k = 0; k < 2; ++k) {
            AddSelectedSquare(*doc, k, parents[0], 10, 10, 20);
            AddSelectedSquare(*doc, k, parents[1], 60, 40, 30);
        }
        controller.GoToKeyFrame(0);
    }
    void Deselect(int frame, int shape) { doc->GetKeyFrame(frame)->GetShape(shape)->Deselect(); }
    void DeselectAll() {
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 2; ++i) Deselect(k, i);
    }

    std::vector<int> EnabledIds() const {
        std::vector<int> ids;
        for (int id = 0; id < 65536; ++id)
            if (controller.IsCommandEnabled(id)) ids.push_back(id);
        return ids;
    }
    // The ids enabled now against the recorded row of the state, both ways.
    void ExpectAsRecorded(const ExpectedState& expected, const std::string& state) {
        const std::vector<int> ids = Record();
        ASSERT_EQ(expected.name, state);
        std::vector<int> gained, lost;
        for (int id : ids)
            if (!std::binary_search(expected.enabled.begin(), expected.enabled.end(), id)) gained.push_back(id);
        for (int id : expected.enabled)
            if (!std::binary_search(ids.begin(), ids.end(), id)) lost.push_back(id);
        EXPECT_TRUE(gained.empty()) << state << ": enabled now, disabled in the table: " << NamesOf(gained);
        EXPECT_TRUE(lost.empty()) << state << ": disabled now, enabled in the table: " << NamesOf(lost);
    }
    // The ids enabled in the state entered; the window's conditions are then put back.
    std::vector<int> Record() {
        std::vector<int> ids = EnabledIds();
        controller.Preview().m_bPlaying = 0;
        controller.Preview().m_bPlayOnce = 0;
        controller.m_bBusy = false;
        controller.Commands().Bones().buttonState = kButtonStateNormal;
        controller.Commands().Bones().bones.active = false;
        return ids;
    }
};

// The states, in the table's order.
const char* const kStates[] = {
    "no document",
    "no selection",
    "two selected",
    "one selected",
    "one selected, second key frame",
    "playing",
    "busy",
    "button states",
    "movie clip",
    "bones mode",
    "points selected",
    "shapes copied",
    "frames marked and copied",
    "after a flip",
    "flipped and undone",
    "one key frame",
    "a locked shape selected",
    "a text selected",
    "a movie clip selected",
    "a group selected",
    "a grow added",
    "a grid",
    "bones being drawn",
    "playing once",
    "a trace image",
    "a human skeleton",
};

class CommandEnableStateTest : public CommandEnableTableTest, public ::testing::WithParamInterface<int> {
protected:
    void Enter(const std::string& state) {
        if (state == "no document") {
            controller.SetDocument(nullptr);
        } else if (state == "no selection") {
            DeselectAll();
        } else if (state == "one selected") {
            Deselect(0, 1);
        } else if (state == "one selected, second key frame") {
            Deselect(1, 1);
            controller.GoToKeyFrame(1);
        } else if (state == "playing") {
            controller.Preview().m_bPlaying = 1;
        } else if (state == "busy") {
            controller.m_bBusy = true;
        } else if (state == "button states") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_BUTTON_STATES));
        } else if (state == "movie clip") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CLIP));
        } else if (state == "bones mode") {
            controller.Commands().Bones().bones.active = true;
        } else if (state == "points selected") {
            DeselectAll();
            controller.Commands().tools.editTarget = 1;
            doc->GetKeyFrame(0)->GetShape(0)->Outline()->GetVertex(0)->Select();
        } else if (state == "shapes copied") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
            DeselectAll();
        } else if (state == "frames marked and copied") {
            for (int k = 0; k < 2; ++k) doc->GetKeyFrame(k)->SelectInTree();
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_FRAMES));
        } else if (state == "after a flip") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
        } else if (state == "flipped and undone") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
        } else if (state == "one key frame") {
            Movie().RemoveKeyFrame(Movie().GetKeyFrame(1));
            if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0))
                scenes->GetScene(0)->SetFrameCount(1);
            controller.GoToKeyFrame(0);
        } else if (state == "a locked shape selected") {
            doc->GetKeyFrame(0)->GetShape(1)->SetLock(1);
        } else if (state == "a text selected") {
            DeselectAll();
            AddTextField(*doc, 0, true);
        } else if (state == "a movie clip selected") {
            Deselect(0, 1);
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
        } else if (state == "a group selected") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GROUP));
        } else if (state == "a grow added") {
            Deselect(0, 1);
            ShapeByFrame& shape = *doc->GetKeyFrame(0)->GetShape(0);
            const auto room = [&](int length, int used, bool addFrames) {
                editor::MakeEffectRoom(Movie(), *doc, doc->GetKeyFrame(0), *shape.GetShapeParent(), length, used,
                                       addFrames);
            };
            ASSERT_EQ(
                AddCannedEffect(shape, CannedEffectKind::Grow, DefaultEffectValues(CannedEffectKind::Grow), room, *doc),
                1);
        } else if (state == "a grid") {
            app.m_FrameSettings.m_nGridSize = 10;
        } else if (state == "bones being drawn") {
            controller.Commands().Bones().buttonState = kBonesDrawStep;
        } else if (state == "playing once") {
            controller.Preview().m_bPlaying = 1;
            controller.Preview().m_bPlayOnce = 1;
        } else if (state == "a trace image") {
            doc->m_pTraceBitmap = std::make_unique<Bitmap32>();
        } else if (state == "a human skeleton") {
            Deselect(0, 1);
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HUMAN_SKELETON));
        }
    }
};

TEST_P(CommandEnableStateTest, EveryCommandIsEnabledAsTheTableSays) {
    const int index = GetParam();
    const std::string state = kStates[index];
    Build();
    Enter(state);
    ASSERT_EQ(Expected().size(), std::size(kStates));
    ExpectAsRecorded(Expected()[index], state);
}

INSTANTIATE_TEST_SUITE_P(States, CommandEnableStateTest, ::testing::Range(0, static_cast<int>(std::size(kStates))));

// The window's own conditions that the states above leave alone: the zoom, a remembered
// selection, a second scene, a key frame inside a frame group, single-step playback on a tween,
// the top shape alone selected, three selected, and two selected in a button's states
// (command_enable_window_states.inc, taken the same way).
const char* const kWindowStates[] = {
    "zoomed out",
    "last selection remembered",
    "the second of two scenes",
    "the second key frame in a group",
    "single step on a tween",
    "the top shape selected",
    "three selected",
    "two selected in a button's states",
};

class CommandEnableWindowStateTest : public CommandEnableTableTest, public ::testing::WithParamInterface<int> {
protected:
    void Enter(const std::string& state) {
        if (state == "zoomed out") {
            controller.Stage().SetZoom(0.5f);
        } else if (state == "last selection remembered") {
            controller.Input().Gesture().lastSelectionSaved = true;
        } else if (state == "the second of two scenes") {
            SceneList& scenes = *doc->GetScenes();
            scenes.GetScene(0)->SetFrameCount(1);
            auto second = std::make_unique<CScene>("second");
            second->SetFrameCount(1);
            scenes.AddScene(std::move(second));
            scenes.SetCurrentScene(1);
            controller.GoToKeyFrame(1);
        } else if (state == "the second key frame in a group") {
            doc->GetKeyFrame(1)->SetGroup(doc->GetKeyFrame(0));
        } else if (state == "single step on a tween") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SINGLE_STEP));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_STEP_FORWARD));
        } else if (state == "the top shape selected") {
            Deselect(0, 0);
        } else if (state == "three selected") {
            auto c = std::make_unique<NSidedShape>("c", 1);
            c->AssignNextLevel(Movie());
            AddSelectedSquare(*doc, 0, c.get(), 100, 10, 20);
            Movie().AddShapeParent(std::move(c));
        } else if (state == "two selected in a button's states") {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_BUTTON_STATES));
            CKeyFrame* kf = controller.CurrentKeyFrame();
            ASSERT_TRUE(kf && kf->GetShapeCount() == 2);
            for (int i = 0; i < 2; ++i) kf->GetShape(i)->Select();
        }
    }
};

TEST_P(CommandEnableWindowStateTest, EveryCommandIsEnabledAsTheTableSays) {
    const int index = GetParam();
    const std::string state = kWindowStates[index];
    Build();
    Enter(state);
    ASSERT_EQ(ExpectedWindowStates().size(), std::size(kWindowStates));
    ExpectAsRecorded(ExpectedWindowStates()[index], state);
    doc->GetKeyFrame(1)->SetGroup(nullptr);
}

INSTANTIATE_TEST_SUITE_P(States, CommandEnableWindowStateTest,
                         ::testing::Range(0, static_cast<int>(std::size(kWindowStates))));

// The tables written anew from the controller's answers, each state entered afresh as its test
// enters it, when GLIM_WRITE_ENABLE_TABLES is set.
template <class StateTest>
class Recorder : public StateTest {
public:
    void TestBody() override {}
    std::vector<int> EnabledIn(const std::string& state) {
        this->SetUp();
        this->Build();
        this->Enter(state);
        std::vector<int> ids = this->Record();
        if constexpr (std::is_same_v<StateTest, CommandEnableWindowStateTest>)
            this->doc->GetKeyFrame(1)->SetGroup(nullptr);
        this->TearDown();
        return ids;
    }
};

template <class StateTest, std::size_t N>
void WriteTable(const char* file, const char* heading, const char* const (&states)[N]) {
    std::ostringstream text;
    text << heading;
    for (const char* state : states) WriteState(text, state, Recorder<StateTest>().EnabledIn(state));
    const std::string path = std::string(GLIM_SOURCE_DIR "/tests/editor/controller/") + file;
    std::ofstream(path, std::ios::binary) << text.str();
}

TEST(CommandEnableTables, WrittenAnewOnRequest) {
    if (!std::getenv("GLIM_WRITE_ENABLE_TABLES")) GTEST_SKIP() << "GLIM_WRITE_ENABLE_TABLES=1 writes the tables anew";
    WriteTable<CommandEnableStateTest>(
        "command_enable_table.inc",
        "// Per state, the commands enabled of all ids 0..65535, in the order of their ids (a family's\n"
        "// member is named by the family's first id and its place), as the controller answered.\n",
        kStates);
    WriteTable<CommandEnableWindowStateTest>(
        "command_enable_window_states.inc",
        "// Per window state, the commands enabled of all ids 0..65535, in the order of their ids (a\n"
        "// family's member is named by the family's first id and its place), as the controller answered.\n",
        kWindowStates);
}

// The forum's address is the one the window may lack: the other web pages stay offered without it.
TEST_F(CommandEnableTableTest, TheSupportForumIsOfferedOnlyWithItsAddress) {
    Build();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_SUPPORT_FORUM));
    controller.m_Web.forum.clear();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_HELP_SUPPORT_FORUM));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_WEBSITE));
}

}  // namespace
}  // namespace glim::test
