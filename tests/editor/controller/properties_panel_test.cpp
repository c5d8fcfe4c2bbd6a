// The Object Properties panel: which panel a selection gets, the enabled rules of the panels'
// rows (the same when the rows are built and when they are refreshed), edits that post their
// command with the committed value, and the manager that opens, refreshes and replaces the
// panel from the main window's selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/insert_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/selected_square.h"
#include "editor/properties/model_gathering.h"
#include "editor/properties/properties_commands.h"
#include "editor/properties/properties_manager.h"
#include "editor/state/main_window_services.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/component/slide_show.h"
#include "kinds/embedded/embedded.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"
#include "model/tween/ease_curve.h"
#include "model/tween/tween_shape.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

// The window's side of the panel, as a test records it.
struct RecordedPanelWindow final : editor::props::PanelWindow {
    // Attaches itself on construction, so calls made before that are not recorded. The manager
    // keeps a plain pointer and does not own the recorder.
    explicit RecordedPanelWindow(editor::props::PropertiesManager& manager) : m_manager(manager) {
        manager.window = this;
    }
    // Detaches so that the manager is not left with a pointer to a destroyed recorder. The manager
    // must outlive this object, so declare the recorder after it.
    ~RecordedPanelWindow() override { m_manager.window = nullptr; }
    // A copy would not be the object the manager points to, yet its destructor would detach the
    // original. Deleting the copy operations rules that out.
    RecordedPanelWindow(const RecordedPanelWindow&) = delete;
    RecordedPanelWindow& operator=(const RecordedPanelWindow&) = delete;

    int refreshed = 0, closed = 0;
    std::vector<bool> collapsed;
    // Nothing is recorded here, since the tests read the number of builds from the manager's own
    // BuildCount.
    void PanelBuilt(editor::props::PropertiesPanel&) override {}
    void PanelRefreshed(editor::props::PropertiesPanel&) override { ++refreshed; }
    void PanelClosed() override { ++closed; }
    void PanelCollapsed(bool c) override { collapsed.push_back(c); }

private:
    editor::props::PropertiesManager& m_manager;
};

using namespace glim::editor;
using namespace glim::editor::props;

// A plain shape for which nothing is mixed: filled, closed, line width class 3, not a button,
// symbol or mask, without bones or morphing, and with masks and shadows allowed. Tests change one
// field at a time and watch which rows react.
PropertyState ShapeState() {
    PropertyState s;
    s.m_bShapePanel = 1;
    s.m_nIsFilled = 1;
    s.m_nIsClosed = 1;
    s.m_nLineWidth = 3;
    s.m_nIsButton = 0;
    s.m_nHasBones = 0;
    s.m_nIsSymbol = 0;
    s.m_nMorphing = 0;
    s.m_nIsMask = 0;
    s.m_nMaskingDepth = 8;
    s.m_bMaskAllowed = 1;
    s.m_bDropShadowAllowed = 1;
    s.m_strName = "";
    return s;
}

// Builds a panel without a manager or a document. Edits and clicks on it hand their commands back
// to the caller, and nothing carries them out.
PropertiesPanel MakePanel(PanelKind kind, const PropertyState& s, PanelContext c = {}) {
    return PropertiesPanel(PanelSpecOf(kind), s, c);
}

// A row that is not in the list counts as disabled. EXPECT_TRUE on this also proves that the row
// exists, but EXPECT_FALSE passes for a missing row too.
bool Enabled(const PropertiesPanel& p, ListId list, int id) {
    const PropRow* r = p.FindRow(list, id);
    return r && r->enabled;
}

// Turns a row id into its position in the list, which is what SelectRow expects. Positions count
// header rows as well and differ between lists and skill levels, so they are looked up instead of
// written down. Returns -1 when the row is absent.
int IndexOf(const PropertiesPanel& p, ListId list, int id) {
    const std::vector<PropRow>& rows = p.List(list);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id) return static_cast<int>(i);
    return -1;
}

TEST(PropertyPanels, AnOpenPanelFitsOnlyItsOwnKind) {
    // The state called none has no panel flag set, which is what the default panel stands for.
    PropertyState shape, bones, button, none, slider;
    shape.m_bShapePanel = 1;
    bones.m_bBonesShapePanel = 1;
    button.m_bButtonPanel = 1;
    slider.m_bSliderPanel = 1;
    struct Case {
        PanelKind open;
        const PropertyState* state;
        bool anySelected;
        bool fits;
    };
    // Two conditions decide: the flag of the open kind must be set, and something must be
    // selected. With no selection the Shape panel does not fit even though its flag is 1. Default
    // fits when no kind's flag is set, so the slider state rules it out. Shape and BonesShape
    // exclude each other in both directions.
    const Case cases[] = {
        {PanelKind::Shape, &shape, true, true},      {PanelKind::Shape, &bones, true, false},
        {PanelKind::BonesShape, &bones, true, true}, {PanelKind::BonesShape, &shape, true, false},
        {PanelKind::Shape, &none, true, false},      {PanelKind::Shape, &shape, false, false},
        {PanelKind::Default, &none, true, true},     {PanelKind::Default, &shape, false, false},
        {PanelKind::Default, &slider, true, false},  {PanelKind::Slider, &slider, true, true},
        {PanelKind::Button, &button, true, true},    {PanelKind::MovieClip, &button, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelFits(c.open, *c.state, c.anySelected), c.fits)
            << static_cast<int>(c.open) << " " << c.anySelected;
}

TEST(PropertyPanels, ShapeRowsFollowOneRule) {
    PropertyState s = ShapeState();
    // Class 0 means no border, so the three rows that describe the border rest, both on All and on
    // Look.
    s.m_nLineWidth = 0;
    PropertiesPanel panel = MakePanel(PanelKind::Shape, s);
    for (ListId list : {ListId::All, ListId::Look})
        for (int id : {6, 71, 7}) EXPECT_FALSE(Enabled(panel, list, id)) << id;
    // Widths that disagree still have a border to colour, when built and when refreshed.
    s.m_nLineWidth = 11;
    // Unfilled and open at once: row 3 has to rest while the border rows stay enabled, because
    // they follow the line width alone.
    s.m_nIsFilled = 0;
    s.m_nIsClosed = 0;
    // The first pass builds the panel and the second refreshes that same panel. Both paths must
    // reach the same enabled rows, or a row would change its state merely because the selection
    // was refreshed.
    for (bool rebuilt : {true, false}) {
        if (rebuilt)
            panel = MakePanel(PanelKind::Shape, s);
        else
            panel.UpdateFromState(s, {});
        EXPECT_TRUE(Enabled(panel, ListId::All, 6));
        EXPECT_TRUE(Enabled(panel, ListId::All, 7));
        EXPECT_TRUE(Enabled(panel, ListId::All, 71));
        EXPECT_FALSE(Enabled(panel, ListId::All, 3));
        EXPECT_EQ(panel.FindRow(ListId::All, 5)->ValueText(), "");
    }
    // Masking depth only for masks where masking is allowed; a button is no symbol and no mask.
    s = ShapeState();
    // Row 26 needs two things, m_nIsMask at 1 and m_bMaskAllowed at 1. The refresh below takes the
    // second away and leaves the first.
    s.m_nIsMask = 1;
    panel = MakePanel(PanelKind::Shape, s);
    EXPECT_TRUE(Enabled(panel, ListId::Behavior, 26));
    s.m_bMaskAllowed = 0;
    panel.UpdateFromState(s, {});
    EXPECT_FALSE(Enabled(panel, ListId::Behavior, 26));
    s = ShapeState();
    s.m_nIsButton = 1;
    s.m_strName = "b1";
    panel.UpdateFromState(s, {});
    EXPECT_FALSE(Enabled(panel, ListId::All, 15));
    EXPECT_FALSE(Enabled(panel, ListId::All, 25));
    EXPECT_EQ(panel.Caption(), "Button b1");
    // With 2 the caption falls back from "Button" to the panel's own word, "Shape", and row 11
    // shows its empty entry instead of a yes or a no.
    s.m_nIsButton = 2;
    panel.UpdateFromState(s, {});
    EXPECT_EQ(panel.Caption(), "Shape b1");
    EXPECT_EQ(panel.FindRow(ListId::All, 11)->ValueText(), "");
    // The inside of a button: effects, easing and morphing rest, Is a button on Behavior too.
    PanelContext inButton;
    inButton.buttonMovie = true;
    panel = MakePanel(PanelKind::Shape, ShapeState(), inButton);
    for (int id : {39, 86, 27, 38, 20, 102, 113, 74, 24, 18}) EXPECT_FALSE(Enabled(panel, ListId::All, id)) << id;
    // Row 11 stands in two lists with an enabled flag in each. Inside a button movie it stays
    // enabled on All and rests on Behavior, so a change to its rule has to be checked per list.
    EXPECT_TRUE(Enabled(panel, ListId::All, 11));
    EXPECT_FALSE(Enabled(panel, ListId::Behavior, 11));
}

TEST(PropertyPanels, SkillLevelDecidesWhichRowsAreBuilt) {
    struct Case {
        int skill;
        ListId list;
        std::vector<int> ids;
    };
    // The skill numbers are not ordered by how much they show: 773, the smallest, has the most
    // rows, and 33095 the fewest. Look grows from five rows to six with row 7 at 33096, and to
    // seven with row 71 at 773, which is placed before row 7 and not at the end.
    const Case cases[] = {
        {33095, ListId::Behavior, {11}},
        {33095, ListId::Look, {103, 2, 3, 5, 6}},
        {33095, ListId::Effects, {39, 27, 38, 20}},
        {33096, ListId::Look, {103, 2, 3, 5, 6, 7}},
        {33096, ListId::Behavior, {11, 15, 25, 26, 102, 113, 74}},
        {773, ListId::Look, {103, 2, 3, 5, 6, 71, 7}},
        {773, ListId::Behavior, {11, 15, 25, 26, 102, 113, 74, 24, 18}},
    };
    for (const Case& c : cases) {
        PanelContext context;
        context.skillLevel = c.skill;
        const PropertiesPanel panel = MakePanel(PanelKind::Shape, ShapeState(), context);
        std::vector<int> ids;
        for (const PropRow& r : panel.List(c.list)) ids.push_back(r.id);
        // Comparing the whole vectors checks the order of the rows as well as which of them are
        // there.
        EXPECT_EQ(ids, c.ids) << c.skill << " " << static_cast<int>(c.list);
    }
    PanelContext basic;
    basic.skillLevel = 33095;
    const PropertiesPanel all = MakePanel(PanelKind::Shape, ShapeState(), basic);
    EXPECT_EQ(all.List(ListId::All).front().label, "Look");
    // Three headers, five Look rows, four Effects rows and one Behavior row make 13. The first row
    // of All is a header, which is why the line above finds the label "Look".
    EXPECT_EQ(all.List(ListId::All).size(), 3u + 5u + 4u + 1u);
}

TEST(PropertyPanels, MultiLineDecidesTheRowsOfTextFields) {
    PropertyState s;
    s.m_bDynamicTextPanel = 1;
    s.m_strName = "field";
    struct Case {
        int multiLine;
        bool multiRows;
        bool password;
    };
    // Multi-line text enables the four rows and single-line text enables the password row. When
    // the fields disagree, with 2, neither set applies, so both rest.
    const Case cases[] = {{1, true, false}, {0, false, true}, {2, false, false}};
    // Declared outside the loop because the refreshing pass needs the panel that the building pass
    // left.
    PropertiesPanel panel = MakePanel(PanelKind::DynamicText, s);
    EXPECT_EQ(panel.Caption(), "Dynamic Text field");
    for (const Case& c : cases) {
        s.m_nMultiLine = c.multiLine;
        // Without a scroll bar row 35 has nothing to describe, so it must rest even in the
        // multi-line case, where the other rows are enabled.
        s.m_nScrollBar = 0;
        for (bool rebuilt : {true, false}) {
            if (rebuilt)
                panel = MakePanel(PanelKind::DynamicText, s);
            else
                panel.UpdateFromState(s, {});
            for (int id : {76, 29, 34, 36}) EXPECT_EQ(Enabled(panel, ListId::Look, id), c.multiRows) << id;
            EXPECT_EQ(Enabled(panel, ListId::Look, 32), c.password);
            EXPECT_FALSE(Enabled(panel, ListId::Look, 35));
        }
    }
    // An alignment the row does not offer shows the empty entry, which posts nothing.
    s.m_nAlignment = 7;
    panel.UpdateFromState(s, {});
    const PropRow* alignment = panel.FindRow(ListId::All, 22);
    // Entries count from zero, so the empty one is the fourth. ApplyRow gives no command for it,
    // which keeps a selection from being changed by a value nobody picked.
    EXPECT_EQ(alignment->selection, 3);
    EXPECT_EQ(ApplyRow(*alignment), std::nullopt);
}

TEST(PropertyPanels, PanelButtonsPostTheirCommands) {
    PropertyState clip;
    clip.m_bMovieClipPanel = 1;
    PropertiesPanel panel = MakePanel(PanelKind::MovieClip, clip);
    // The first button starts out pressed for a movie clip.
    EXPECT_EQ(panel.PressedButton(), 1485);
    // A click does two things: it latches the button and returns the command to post. The control
    // id and the command id are different numbers, here 1490 and 704.
    EXPECT_EQ(panel.ClickPanelButton(1490), std::optional<PostedCommand>(PostedCommand{704, ""}));
    EXPECT_EQ(panel.PressedButton(), 1490);
    // The "Symbol" button has command 0 in the panel's spec, and a click on it yields no command
    // at all instead of a command with id 0.
    EXPECT_EQ(panel.ClickPanelButton(1485), std::nullopt);

    PropertyState bones = ShapeState();
    bones.m_bBonesShapePanel = 1;
    bones.m_strName = "arm";
    PanelContext editing;
    // State 5 is the one in which the bones are edited, so the "Bones" button comes up pressed
    // instead of the first button.
    editing.editState = 5;
    panel = MakePanel(PanelKind::BonesShape, bones, editing);
    EXPECT_EQ(panel.PressedButton(), 1321);
    EXPECT_EQ(panel.Caption(), "Bones Properties");
    // While the bones are edited, rows that change the shape itself rest. The state passed in is
    // otherwise that of ShapeState, for which a Shape panel has them enabled.
    for (int id : {27, 2, 5, 11}) EXPECT_FALSE(Enabled(panel, ListId::All, id)) << id;
    EXPECT_TRUE(Enabled(panel, ListId::All, 103));
    EXPECT_FALSE(Enabled(panel, ListId::Behavior, 15));
    EXPECT_EQ(panel.ClickPanelButton(1320), std::optional<PostedCommand>(PostedCommand{531, ""}));
    EXPECT_EQ(panel.ClickPanelButton(1321), std::optional<PostedCommand>(PostedCommand{6064, ""}));
    // Any other editing state shows the body, without the panel changing the state.
    for (int state : {0, 1, 2, 6}) {
        // A new panel is built for each state, since the pressed button is being checked as it
        // stands right after construction.
        editing.editState = state;
        EXPECT_EQ(MakePanel(PanelKind::BonesShape, bones, editing).PressedButton(), 1320) << state;
    }
}

// The buttons above the lists carry their tips; a click latches the button and posts its
// command through the manager, and a bones panel built under an editing state other than the
// body's or the bones' makes the main frame's state the body's.
TEST(PropertyPanels, TemplateButtonsCarryTipsAndTheBonesPanelsTakeTheBodyState) {
    struct Case {
        PanelKind kind;
        std::vector<PanelButton> buttons;
    };
    const Case cases[] = {
        {PanelKind::MovieClip,
         {{1485, "Symbol", 0, "Properties of movie clip symbol"},
          {1490, "Frames", 704, "Frames defining the movie clip"}}},
        {PanelKind::Button,
         {{1911, "Symbol", 0, "Properties of button symbol"}, {1910, "States", 960, "Up/over/down button states"}}},
        {PanelKind::BonesShape,
         {{1320, "Body", 531, "Shape points can be edited"}, {1321, "Bones", 6064, "Add, edit, and delete bones"}}},
        {PanelKind::BonesGroup,
         {{1320, "Body", 531, "Shape points can be edited"}, {1321, "Bones", 6064, "Add, edit, and delete bones"}}},
    };
    for (const Case& c : cases) {
        // Binding to a member also works if PanelSpecOf returns by value: the reference then keeps
        // the whole temporary alive until the end of the loop body.
        const std::vector<PanelButton>& got = PanelSpecOf(c.kind).buttons;
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(got.size(), c.buttons.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].controlId, c.buttons[i].controlId);
            EXPECT_EQ(got[i].label, c.buttons[i].label);
            EXPECT_EQ(got[i].command, c.buttons[i].command);
            EXPECT_EQ(got[i].tip, c.buttons[i].tip);
        }
    }

    PropertyState bones = ShapeState();
    // ShapeState sets the plain shape flag. It is cleared so that the bones flag alone decides the
    // kind, as in a gathered state.
    bones.m_bShapePanel = 0;
    bones.m_bBonesShapePanel = 1;
    // Each pair is an editing state and whether opening keeps it. States 4 and 5 are kept; the
    // other four are replaced with kBodyEditState.
    for (const auto& [state, kept] : {std::pair{1, false}, {2, false}, {6, false}, {0, false}, {4, true}, {5, true}}) {
        SCOPED_TRACE(state);
        int editState = state;
        std::vector<PostedCommand> posted;
        // The manager works through callbacks: one gathers the state, one says whether anything is
        // selected and one supplies the context. They capture by reference and build the context
        // afresh on each call, so a state written through setEditState is seen the next time the
        // manager asks.
        PropertiesManager manager({[&] { return bones; }, [] { return true; },
                                   [&] {
                                       PanelContext c;
                                       c.editState = editState;
                                       return c;
                                   },
                                   nullptr});
        // The manager does not store the editing state itself. This callback is how it writes to
        // the state that the context callback reads.
        manager.setEditState = [&](int s) { editState = s; };
        manager.post = [&](const PostedCommand& c) { posted.push_back(c); };
        RecordedPanelWindow window(manager);
        int& refreshed = window.refreshed;
        manager.Open();
        ASSERT_NE(manager.Panel(), nullptr);
        ASSERT_EQ(manager.Panel()->Kind(), PanelKind::BonesShape);
        EXPECT_EQ(editState, kept ? state : kBodyEditState);
        // After opening, the pressed button must agree with the state that is now in force: the
        // bones button for 5, the body button for the rest, including the states that were just
        // replaced.
        EXPECT_EQ(manager.Panel()->PressedButton(), state == 5 ? 1321 : 1320);
        manager.ClickButton(1321);
        EXPECT_EQ(manager.Panel()->PressedButton(), 1321);
        // Opening is not reported as a refresh, so the one refresh counted here is due to the
        // click.
        EXPECT_EQ(refreshed, 1);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, 6064);
    }
    // Other panels leave the state alone.
    int editState = 2;
    PropertiesManager shapes({[] { return ShapeState(); }, [] { return true; },
                              [&] {
                                  PanelContext c;
                                  c.editState = editState;
                                  return c;
                              },
                              nullptr});
    shapes.setEditState = [&](int s) { editState = s; };
    shapes.Open();
    EXPECT_EQ(editState, 2);
}

TEST(PropertyPanels, EveryListedRowIsBuilt) {
    // Walks the kinds by number, which relies on the values running without gaps from 0 and on
    // Default being the last. A kind added after Default would not be visited.
    for (int k = 0; k <= static_cast<int>(PanelKind::Default); ++k) {
        const PanelKind kind = static_cast<PanelKind>(k);
        const PanelSpec layout = PanelSpecOf(kind);
        // Catches a spec returned for the wrong kind, for example when a kind is inserted in one
        // place and not in the other.
        EXPECT_EQ(layout.kind, kind);
        // An initial state and a default context are enough to build every kind, and at the
        // default skill level no listed row is left out; otherwise the sizes below would differ.
        const PropertiesPanel panel(layout, PropertyState{}, {});
        for (int list = 0; list < 4; ++list) {
            // Index 0 is All, followed by the three lists that hold no headers. Each entry is a
            // pair whose first part is the row id.
            const auto& ids = layout.lists[static_cast<std::size_t>(list)];
            const std::vector<PropRow>& rows = panel.List(static_cast<ListId>(list));
            ASSERT_EQ(rows.size(), ids.size()) << k << " " << list;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                EXPECT_EQ(rows[i].id, ids[i].first) << k << " " << list;
                // An empty label would point to an id that is listed in a spec but has no text of
                // its own.
                EXPECT_FALSE(rows[i].label.empty()) << k << " row " << rows[i].id;
                // The Look, Effects and Behavior lists hold no headers.
                if (list != 0) {
                    EXPECT_NE(rows[i].kind, RowKind::Category) << k << " row " << rows[i].id;
                }
            }
        }
    }
}

// The rows of each list in the order the panel shows them, at the full skill level.
TEST(PropertyPanels, ListsShowTheirRowsInOrder) {
    struct Case {
        PanelKind kind;
        ListId list;
        std::vector<int> ids;
    };
    // The lists are laid out one by one, so a tab need not follow the order of All. For the push
    // button, All ends with 102, 113, 66 while Behavior shows 66, 102, 113; the slide show places
    // 22 and 80 after 98 and 62 on All but before them on Look. Ids 1 and 10 of the push button
    // stand on All and not on its Look or Behavior. A change to one list therefore has to be made
    // in the others by hand.
    const Case cases[] = {
        {PanelKind::Default, ListId::All, {}},
        {PanelKind::Swf, ListId::All, {1, 103, 19, 39, 27, 38, 10, 101, 102, 113, 100}},
        {PanelKind::Swf, ListId::Effects, {39, 27, 38}},
        {PanelKind::Swf, ListId::Behavior, {101, 102, 113, 100}},
        {PanelKind::Flv, ListId::All, {1, 103, 19, 39, 27, 38, 87, 88, 10, 101, 102, 113}},
        {PanelKind::Flv, ListId::Effects, {39, 27, 38, 87, 88}},
        {PanelKind::ScrollBar, ListId::All, {1, 103, 50, 51, 52, 53, 55, 57, 59, 60, 10, 102, 113}},
        {PanelKind::ScrollBar, ListId::Effects, {}},
        {PanelKind::PushButton, ListId::All, {1, 103, 77, 80, 64, 57, 62, 50, 51, 52, 55, 10, 102, 113, 66}},
        {PanelKind::PushButton, ListId::Look, {103, 77, 80, 64, 57, 62, 50, 51, 52, 55}},
        {PanelKind::PushButton, ListId::Behavior, {66, 102, 113}},
        {PanelKind::ListBox, ListId::All, {1,  103, 68, 77, 80, 81, 83, 65, 53, 54, 57,  59, 60,
                                           61, 62,  63, 82, 50, 51, 52, 55, 10, 66, 102, 113}},
        {PanelKind::ComboBox,
         ListId::All,
         {1, 103, 68, 80, 81, 65, 53, 54, 57, 59, 60, 61, 62, 63, 82, 10, 66, 102, 113}},
        {PanelKind::ComboBox, ListId::Effects, {}},
        {PanelKind::ComboBox, ListId::Behavior, {66, 102, 113}},
        {PanelKind::Slider, ListId::All, {1, 103, 84, 80, 85, 53, 57, 59, 60, 10, 66, 102, 113}},
        {PanelKind::CheckBox, ListId::All, {1, 103, 64, 50, 52, 54, 55, 56, 62, 10, 66, 102, 113}},
        {PanelKind::CheckBox, ListId::Look, {103, 64, 50, 52, 54, 55, 56, 62}},
        {PanelKind::ScrollPane, ListId::All, {1,  103, 78, 67, 77, 80, 79, 81, 53,  54,
                                              57, 59,  60, 55, 50, 51, 52, 10, 102, 113}},
        {PanelKind::ScrollPane, ListId::Behavior, {102, 113}},
        {PanelKind::SlideShow, ListId::All, {1,  103, 95, 93, 97, 99, 92, 96, 98,  62,
                                             22, 80,  53, 54, 57, 59, 60, 10, 102, 113}},
        {PanelKind::SlideShow, ListId::Look, {103, 95, 93, 97, 99, 92, 96, 22, 80, 98, 62, 53, 54, 57, 59, 60}},
        {PanelKind::MediaPlayer,
         ListId::All,
         {1, 103, 105, 104, 106, 111, 112, 107, 108, 109, 110, 96, 80, 10, 102, 113}},
        {PanelKind::MediaPlayer, ListId::Look, {103, 105, 104, 106, 111, 112, 107, 108, 109, 110, 96, 80}},
        {PanelKind::MediaPlayer, ListId::Effects, {}},
    };
    for (const Case& c : cases) {
        // The initial state suffices because the rows that are built depend on the kind and the
        // skill level; the state decides their values and whether they are enabled.
        const PropertiesPanel panel = MakePanel(c.kind, PropertyState{});
        std::vector<int> ids;
        for (const PropRow& r : panel.List(c.list)) ids.push_back(r.id);
        EXPECT_EQ(ids, c.ids) << static_cast<int>(c.kind) << " list " << static_cast<int>(c.list);
    }
}

TEST(PropertyPanels, VersionAndNavigationDecideComponentRows) {
    struct Case {
        PanelKind kind;
        int version;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // Versions 0 and 1 enable opposite sets of rows. With 2, when the versions disagree, the push
    // button enables neither set but keeps row 64, which does not depend on the version. The combo
    // box has no version rule for 80, 81 and 82, so they stay enabled at version 1.
    const Case cases[] = {
        {PanelKind::PushButton, 0, {80, 64}, {50, 51, 52, 55}},
        {PanelKind::PushButton, 1, {50, 51, 52, 55}, {80}},
        {PanelKind::PushButton, 2, {64}, {80, 50, 51, 52, 55}},
        {PanelKind::ListBox, 0, {80, 81, 83, 82}, {50, 51, 52, 55}},
        {PanelKind::ListBox, 1, {50, 51, 52, 55}, {80, 81, 83, 82}},
        {PanelKind::ComboBox, 1, {80, 81, 82}, {}},
        {PanelKind::ScrollPane, 0, {78, 80, 79, 81}, {55, 50, 51, 52}},
        {PanelKind::ScrollPane, 1, {55, 50, 51, 52}, {78, 80, 79, 81}},
    };
    for (const Case& c : cases) {
        PropertyState s;
        s.m_nVersion = c.version;
        // Built from an initial state and refreshed with the real one, so it is the refresh that
        // has to apply the version rule.
        PropertiesPanel panel = MakePanel(c.kind, PropertyState{});
        panel.UpdateFromState(s, {});
        for (int id : c.enabled) EXPECT_TRUE(Enabled(panel, ListId::Look, id)) << static_cast<int>(c.kind) << " " << id;
        for (int id : c.disabled)
            EXPECT_FALSE(Enabled(panel, ListId::Look, id)) << static_cast<int>(c.kind) << " " << id;
    }
    PropertyState show;
    // Without navigation the six rows that describe it rest. This case goes through building, and
    // the switch to 1 further down goes through refreshing.
    show.m_nNavigation = 0;
    show.m_strName = "tour";
    PropertiesPanel slides = MakePanel(PanelKind::SlideShow, show);
    EXPECT_EQ(slides.Caption(), "Slide Show tour");
    for (int id : {80, 53, 54, 57, 59, 60}) EXPECT_FALSE(Enabled(slides, ListId::All, id)) << id;
    show.m_nNavigation = 1;
    slides.UpdateFromState(show, {});
    for (int id : {80, 53, 54, 57, 59, 60}) EXPECT_TRUE(Enabled(slides, ListId::All, id)) << id;
}

TEST(PropertyPanels, TextAndGroupButtonsShowWhatTheSelectionHas) {
    PropertyState s;
    s.m_strName = "t";
    // 2 stands for a selection in which some objects are buttons and others are not.
    s.m_nIsButton = 2;
    for (PanelKind kind : {PanelKind::Text, PanelKind::Group}) {
        PropertiesPanel panel = MakePanel(kind, s);
        // A mixed selection shows the empty entry, not "yes".
        EXPECT_EQ(panel.FindRow(ListId::All, 11)->ValueText(), "") << static_cast<int>(kind);
        EXPECT_TRUE(Enabled(panel, ListId::All, 11));
        PanelContext states;
        // Editing state 2 rests row 11 for both kinds. It is checked after a refresh and after a
        // build, since each path has to apply the rule.
        states.editState = 2;
        panel.UpdateFromState(s, states);
        EXPECT_FALSE(Enabled(panel, ListId::All, 11));
        EXPECT_FALSE(Enabled(MakePanel(kind, s, states), ListId::All, 11)) << "built the same way";
        PanelContext symbol;
        // symbolState is a second, separate reason for the row to rest, tested with an editing
        // state left at its default.
        symbol.symbolState = true;
        EXPECT_FALSE(Enabled(MakePanel(kind, s, symbol), ListId::Behavior, 11));
    }
    EXPECT_EQ(MakePanel(PanelKind::Text, s).Caption(), "Text t");
    s.m_nIsButton = 1;
    // For text the word "Button" is added to the caption when the selection is a button; a group
    // keeps "Group" with the same state.
    EXPECT_EQ(MakePanel(PanelKind::Text, s).Caption(), "Text Button t");
    EXPECT_EQ(MakePanel(PanelKind::Group, s).Caption(), "Group t");
    s.m_strName = "";
    // Without a name the caption becomes the panel's word followed by "Properties". A Swf panel
    // uses "Shape" for that word.
    EXPECT_EQ(MakePanel(PanelKind::Button, s).Caption(), "Button Properties");
    EXPECT_EQ(MakePanel(PanelKind::Swf, s).Caption(), "Shape Properties");
    // The text panel's All list words Is a button for text; the Behavior list for shapes.
    const PropertiesPanel text = MakePanel(PanelKind::Text, s);
    EXPECT_NE(text.FindRow(ListId::All, 11)->help, text.FindRow(ListId::Behavior, 11)->help);
}

// A new document with two selected n-sided shapes, "a" and "b", in key frame 0, and a real
// controller on top of it. Tests change the selection through Frame() and look at the panel
// through Manager(). The two squares are shapes 0 and 1, so anything a test adds first becomes
// shape 2.
class PropertiesPanelTest : public DocTest {
protected:
    // The order matters: the controller gets the document before shapes are added, and the host's
    // records are cleared last, so that commands and timers caused by the setup are not counted in
    // a test.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        controller.SetDocument(doc.get());
        CFunMovie& movie = *doc->GetCurrentMovie();
        for (const char* name : {"a", "b"}) {
            auto p = std::make_unique<NSidedShape>(name, 1);
            p->AssignNextLevel(movie);
            // The plain pointer has to be taken before the move below, after which the movie owns
            // the shape and p is empty.
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        AddSelectedSquare(*doc, 0, parents[0], 10, 10, 20);
        AddSelectedSquare(*doc, 0, parents[1], 60, 40, 30);
        controller.GoToKeyFrame(0);
        m_host.ClearRecords();
    }
    // The controller lets go of the document before the base class tears down. The members are
    // destroyed after this returns, in reverse order of declaration, so the document goes last.
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    CKeyFrame& Frame() { return *doc->GetKeyFrame(0); }
    void SelectNone() {
        for (int i = 0; i < Frame().GetShapeCount(); ++i) Frame().GetShape(i)->Deselect();
    }
    // Adds a movie clip the way the squares were added: the movie owns the parent, and the key
    // frame gets a selected state that refers to it. The plain pointer is saved before the parent
    // is moved, because the state still needs it.
    void AddSelectedClip() {
        auto clip = std::make_unique<CShapeSprite>("mc");
        clip->CreateNestedMovie(doc.get());
        CShapeSprite* raw = clip.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(clip));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(raw);
        state->Select();
        Frame().AddShapeNoUndo(state, doc.get());
    }
    // Runs what the scripted host was asked to post, as the window's loop would.
    void RunPosted() {
        // The list is copied and the records cleared before anything runs. A command that posts
        // another one while running then leaves it for the next call, instead of having it erased
        // or run in the same round.
        const std::vector<int> posted = m_host.PostedCommands();
        m_host.ClearRecords();
        for (int id : posted) controller.ExecuteCommand(id);
    }
    // The manager belongs to the controller's commands, so a test sees the same panel that
    // ID_VIEW_PROPERTIES opens and closes.
    PropertiesManager& Manager() { return controller.Commands().Properties().Manager(); }

    std::unique_ptr<CFunDoc> doc;
    // Not owning: the movie holds the shapes, and these pointers are valid as long as the document
    // keeps them.
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    // Declared after app, which it is constructed with, and so destroyed before it.
    MainWindowController controller{app};
};

TEST_F(PropertiesPanelTest, TheSelectionsKindChoosesThePanel) {
    SelectNone();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    // Stops here if no panel came up, since the lines below dereference Panel().
    ASSERT_TRUE(Manager().IsShown());
    EXPECT_EQ(Manager().Panel()->Kind(), PanelKind::Default);
    EXPECT_EQ(Manager().Panel()->Caption(), "Shape Properties");
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_VIEW_PROPERTIES));

    // Attached after the first panel opened, so what it counts are the replacements that follow.
    RecordedPanelWindow window(Manager());
    int& closed = window.closed;
    for (int i = 0; i < Frame().GetShapeCount(); ++i) Frame().GetShape(i)->Select();
    Manager().Refresh();
    EXPECT_EQ(Manager().Panel()->Kind(), PanelKind::Shape);
    // Taken after the switch to the Shape panel. The refresh below must leave this number as it
    // is, while the caption still changes to the one shape left.
    const int builds = Manager().BuildCount();
    // The same kind is refreshed in place.
    Frame().GetShape(1)->Deselect();
    Manager().Refresh();
    EXPECT_EQ(Manager().BuildCount(), builds);
    EXPECT_EQ(Manager().Panel()->Caption(), "Shape a");
    // A movie clip joins: nothing in common, so the default panel replaces it.
    Frame().GetShape(1)->Select();
    AddSelectedClip();
    Manager().Refresh();
    EXPECT_EQ(Manager().Panel()->Kind(), PanelKind::Default);
    // Two panels were closed on the way: Default gave way to Shape, and Shape to Default. The
    // refresh in place closed nothing.
    EXPECT_EQ(closed, 2);

    // The same command closes an open panel, and the menu's check mark follows.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_VIEW_PROPERTIES));
}

TEST_F(PropertiesPanelTest, TheKeyFrameAnswersForItsShapes) {
    PropertiesCommands& props = controller.Commands().Properties();
    PropertyState s = props.GatherState();
    EXPECT_EQ(s.m_bShapePanel, 1);
    // Again a class and not a width: 3 is the class of a border of width 1.
    EXPECT_EQ(s.m_nLineWidth, 3);
    EXPECT_EQ(s.m_strName, "") << "two shapes";
    EXPECT_EQ(s.m_nHasBones, 0);
    EXPECT_EQ(s.m_nIsButton, 0);
    Frame().GetShape(0)->SetBodyColor(MakeRgb(255, 0, 0));
    Frame().GetShape(1)->SetBodyColor(MakeRgb(0, 0, 255));
    EXPECT_EQ(props.GatherState().m_strFillColor, "mixed colors");
    // With "b" deselected the answers come from "a" alone, so its name appears and the fill is
    // opaque red instead of "mixed colors".
    Frame().GetShape(1)->Deselect();
    s = props.GatherState();
    EXPECT_EQ(s.m_strName, "a");
    EXPECT_EQ(s.m_strFillColor, "#4294901760");
}

TEST_F(PropertiesPanelTest, RefreshesAndRebuildsWaitForTheLoop) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    // Opening has already gathered, so later counts are compared with this number and not with
    // zero.
    const int gathers = Manager().GatherCount();
    // A drag asks after every move: one refresh serves them all.
    for (int i = 0; i < 200; ++i) Manager().RequestRefresh();
    EXPECT_EQ(Manager().GatherCount(), gathers);
    // One timer fires although 200 refreshes were asked for: a request made while another is
    // pending adds nothing.
    EXPECT_EQ(m_host.FireAllTimers(), 1);
    EXPECT_EQ(Manager().GatherCount(), gathers + 1);
    EXPECT_FALSE(Manager().RefreshPending());

    // Shapes drawn one after another within the delay lead to one rebuild.
    const int builds = Manager().BuildCount();
    FrameTimers& timers = controller.Commands().Timers();
    for (int i = 0; i < 3; ++i) timers.SchedulePanelRebuild();
    // Scheduling again does not add a second timer, so three shapes in a row still lead to one
    // rebuild.
    EXPECT_EQ(m_host.RunningTimerCount(), 1u);
    m_host.FireAllTimers();
    // The rebuild has two steps. The timer closes the panel and posts a command; the panel comes
    // back when the loop runs that command, which RunPosted imitates.
    EXPECT_FALSE(Manager().IsShown());
    RunPosted();
    EXPECT_TRUE(Manager().IsShown());
    EXPECT_EQ(Manager().BuildCount(), builds + 1);
}

TEST_F(PropertiesPanelTest, APickedLineWidthReachesBothShapes) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    PropertiesPanel* panel = Manager().Panel();
    ASSERT_EQ(panel->Kind(), PanelKind::Shape);
    // SelectRow wants a position, so row id 5 is looked up first. Headers in the All list make the
    // two numbers differ.
    const int row = IndexOf(*panel, ListId::All, 5);
    ASSERT_GE(row, 0);
    // Selecting a row can commit the one that was current before, so what it returns is sent on
    // like any other edit.
    Manager().Send(panel->SelectRow(ListId::All, row));
    // The choices follow the width classes: index 3 is width 1, index 4 is width 2 and index 5 is
    // width 3.
    Manager().Send(panel->PickChoice(ListId::All, 5));  // "3"
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Frame().GetShape(i)->GetBorderWidth(), 3u) << i;
    Manager().Refresh();
    EXPECT_EQ(Manager().Panel()->FindRow(ListId::All, 5)->ValueText(), "3");
}

TEST_F(PropertiesPanelTest, TypedValuesStayWithTheirRowAndSelection) {
    PropertyState player;
    player.m_bMediaPlayerPanel = 1;
    player.m_strVolume = "70";
    PropertiesPanel panel = MakePanel(PanelKind::MediaPlayer, player);
    // This position stays valid across the refresh below, because refreshing does not rebuild the
    // list.
    const int volume = IndexOf(panel, ListId::Look, 109);
    panel.SelectRow(ListId::Look, volume);
    panel.TypeText(ListId::Look, "150");
    // A tab switch commits the typed value to its own row, corrected to the maximum.
    std::vector<PostedCommand> posted = panel.CommitAll();
    // One row was edited, so there is one command, and it carries the corrected value: 150 is
    // above the maximum of 100.
    EXPECT_EQ(posted, (std::vector<PostedCommand>{{6096, "100"}}));
    EXPECT_EQ(panel.FindRow(ListId::Look, 109)->value, "100");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Value cannot be greater than 100"}));

    // A refresh drops a value typed for the previous selection and leaves no row current.
    panel.SelectRow(ListId::Look, volume);
    panel.TypeText(ListId::Look, "30");
    panel.UpdateFromState(player, {});
    EXPECT_FALSE(panel.HasPendingEdit(ListId::Look));
    EXPECT_EQ(panel.CurrentRow(ListId::Look), -1);
    EXPECT_TRUE(panel.CommitAll().empty());
    // The state still says "70", so the refresh replaces the 100 committed earlier along with the
    // 30 that was only typed. Row values come from the gathered state, not from what the row held
    // before.
    EXPECT_EQ(panel.FindRow(ListId::Look, 109)->value, "70");
}

TEST_F(PropertiesPanelTest, RowCommandsUseTheValueThatCameWithThem) {
    // Two fields, one selected: the typed name reaches the selected one only.
    CTextField* fields[2] = {AddTextField(*doc, 0, true), AddTextField(*doc, 0, false)};
    // Both fields start with the same name, so a change to the one that is not selected would
    // show.
    for (CTextField* f : fields) f->m_strVariableName = "old";
    // With the squares still selected the selection is not all text fields: nothing changes.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_VARIABLE_NAME, "score"));
    Frame().GetShape(0)->Deselect();
    Frame().GetShape(1)->Deselect();
    // The row's command needs the value that comes with it. Without one it must refuse, not blank
    // the name.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_VARIABLE_NAME)) << "no typed name";
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_VARIABLE_NAME, "score"));
    EXPECT_EQ(fields[0]->m_strVariableName, "score");
    EXPECT_EQ(fields[1]->m_strVariableName, "old");

    // "Is closed" sets the value chosen, whatever the outline was.
    Frame().GetShape(0)->Select();
    Frame().GetShape(1)->Select();
    // The second "0" is the telling one: a command that toggled would close the outlines again at
    // that point.
    for (const char* value : {"0", "0", "1"}) {
        controller.ExecuteCommand(cmd::ID_SET_CLOSED, value);
        EXPECT_EQ(parents[0]->IsClosed(), value[0] == '1') << value;
        EXPECT_EQ(parents[1]->IsClosed(), value[0] == '1') << value;
    }
    // "Is a button" "no" on shapes that are no buttons does nothing; "yes" converts them.
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_TOGGLE, "0"));
    EXPECT_TRUE(m_host.PostedCommands().empty());
    // The conversion does not happen inside this command. It posts ID_CONVERT_TO_BUTTON, and the
    // shapes stay as they are until the loop runs that.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_TOGGLE, "1"));
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_CONVERT_TO_BUTTON});
}

TEST_F(PropertiesPanelTest, PutAwayPanelsDropWhatWasTypedAndComeBackOnlyAfterAPreview) {
    CTextField* field = AddTextField(*doc, 0, true);
    field->m_strVariableName = "old";
    SelectNone();
    // Shape 2 is the text field, added after the two squares of the fixture.
    Frame().GetShape(2)->Select();
    // Opens the text field's panel with a name typed but not committed.
    auto typeName = [&] {
        // The view command toggles, so running it with a panel already open would close the panel.
        if (!Manager().IsShown()) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
        }
        PropertiesPanel* panel = Manager().Panel();
        ASSERT_EQ(panel->Kind(), PanelKind::DynamicText);
        Manager().Send(panel->SelectRow(ListId::All, IndexOf(*panel, ListId::All, 73)));
        // The text stays in the row's editor. Nothing here commits it, so each way of closing that
        // follows has a pending edit to drop.
        panel->TypeText(ListId::All, "typed");
    };

    // A preview puts the panel away and brings it back when it ends.
    typeName();
    controller.Preview().CloseAllPaneWindows();
    EXPECT_FALSE(Manager().IsShown());
    // The preview remembers that it put a panel away and reopens it when playback ends. No posted
    // command is needed, unlike the rebuild after drawing.
    controller.Preview().EndPlayback(0);
    EXPECT_TRUE(Manager().IsShown());

    // The rebuild after drawing is for a new selection.
    typeName();
    controller.Commands().Timers().SchedulePanelRebuild();
    m_host.FireAllTimers();
    EXPECT_FALSE(Manager().IsShown());
    RunPosted();
    EXPECT_TRUE(Manager().IsShown());

    // An insert closes the panel for good.
    typeName();
    FakeLibraryDialogs libraries(controller);
    // Answers in place of the gallery window, so the insert command can run without a dialog. The
    // panel has to be gone whatever becomes of the insert.
    libraries.gallery = [](GalleryModel&) { return 2; };
    controller.ExecuteCommand(cmd::ID_INSERT_CLIP_ART);
    EXPECT_FALSE(Manager().IsShown());

    // A new document closes it too.
    typeName();
    doc->SetUpDocument();
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_EQ(field->m_strVariableName, "old") << "nothing typed reached the document";
    // RunPosted has used up the rebuild's command, so an empty list shows that neither the insert
    // nor the new document asked for the panel to be opened again.
    EXPECT_TRUE(m_host.PostedCommands().empty());
}

TEST_F(PropertiesPanelTest, CollapsingCommitsAndKeepsThePanelOpen) {
    CTextField* field = AddTextField(*doc, 0, true);
    SelectNone();
    Frame().GetShape(2)->Select();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    // Attached once the panel is open, so the list holds just the collapse and the expand that
    // follow.
    RecordedPanelWindow window(Manager());
    std::vector<bool>& seen = window.collapsed;
    PropertiesPanel* panel = Manager().Panel();
    Manager().Send(panel->SelectRow(ListId::All, IndexOf(*panel, ListId::All, 73)));
    panel->TypeText(ListId::All, "score");
    // Unlike the ways of closing in the test above, collapsing sends the pending edit first, so
    // the typed name reaches the field without a separate commit.
    Manager().Collapse();
    EXPECT_EQ(field->m_strVariableName, "score") << "collapsing commits the typed name";
    EXPECT_TRUE(Manager().IsCollapsed());
    // Collapsed is a state of a shown panel, not a hidden one, so the menu's check mark stays.
    EXPECT_TRUE(Manager().IsShown());
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_VIEW_PROPERTIES));
    Manager().Expand();
    EXPECT_FALSE(Manager().IsCollapsed());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // A collapsed panel whose kind no longer fits is replaced by an expanded one.
    Manager().Collapse();
    // From the text field to a square: the kind changes while the panel is collapsed, and the
    // replacement does not take over the collapsed state.
    Frame().GetShape(2)->Deselect();
    Frame().GetShape(0)->Select();
    Manager().Refresh();
    EXPECT_EQ(Manager().Panel()->Kind(), PanelKind::Shape);
    EXPECT_FALSE(Manager().IsCollapsed());

    // The restore tab's right edge meets the panel's at its top, and back.
    const PanelRect tab = RestoreTabPlace({500, 70, 280, 420}, 90, 24);
    EXPECT_EQ(tab, (PanelRect{690, 70, 90, 24}));
    // The way back from a tab that was moved: its right edge is 600 + 90 = 690, so a panel 280
    // wide starts at 410, at the tab's new top of 90.
    EXPECT_EQ(PanelPlaceFromTab({600, 90, 90, 24}, 280, 420), (PanelRect{410, 90, 280, 420}));
}

TEST_F(PropertiesPanelTest, HelpOpensThePanelsPageAndTheEditingStateIsTheWindows) {
    std::vector<std::string> topics;
    FakeHelpWindows help(controller);
    // Records the topic instead of opening a help window.
    help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    Manager().ShowHelp();
    EXPECT_EQ(topics, std::vector<std::string>{"Context Help\\shapepro.htm"});
    // Several kinds share a page: both components use the component page, and Default uses the one
    // that the Shape panel opened above.
    const std::pair<PanelKind, const char*> pages[] = {
        {PanelKind::Default, "Context Help\\shapepro.htm"},
        {PanelKind::Slider, "Context Help\\componentprop.htm"},
        {PanelKind::MediaPlayer, "Context Help\\componentprop.htm"},
        {PanelKind::MovieClip, "Context Help\\spritepr.htm"},
        {PanelKind::Button, "Context Help\\buttonpr.htm"},
        {PanelKind::DynamicText, "Context Help\\dynamictextprop.htm"},
        {PanelKind::BonesGroup, "Context Help\\bonespro.htm"},
    };
    // The pages are C strings, so their contents have to be compared; EXPECT_EQ would compare the
    // pointers.
    for (const auto& [kind, page] : pages) EXPECT_STREQ(PanelHelpTopic(kind), page);

    // The bones panels read the window's editing state and leave it as it is.
    PropertiesCommands& props = controller.Commands().Properties();
    // 2 is a state that a bones panel replaces when it opens. Here the squares' panel is merely
    // refreshed, so it has to survive, as 4 and 5 do.
    for (int state : {4, 5, 2}) {
        controller.Commands().Bones().buttonState = state;
        EXPECT_EQ(props.Context().editState, state);
        Manager().Refresh();
        EXPECT_EQ(controller.Commands().Bones().buttonState, state);
    }
}

TEST_F(PropertiesPanelTest, TheReaderAnswersForEasingClipsAndComponents) {
    // Easing: the curve's name, the linear one's for a shape that was never eased; a kind that
    // no curve has gives none.
    EXPECT_EQ(GatherObjectOf(*Frame().GetShape(0)).easeName, FindStandardEaseCurve(0)->GetName());
    Frame().GetShape(0)->SetEasing(3);
    EXPECT_EQ(GatherObjectOf(*Frame().GetShape(0)).easeName, FindStandardEaseCurve(3)->GetName());
    Frame().GetShape(0)->SetEasing(999);
    // No curve has kind 999, so the name is left unset, which a caller can tell apart from the
    // linear curve's name.
    EXPECT_FALSE(GatherObjectOf(*Frame().GetShape(0)).easeName.has_value());
    Frame().GetShape(0)->SetEasing(0);
    // The Ease in/out row of shapes never eased names the linear curve, not the unset marker.
    app.m_nSkillLevel = 773;
    // The skill level has to be set before the panel opens, because the rows are chosen when it is
    // built. Row 102 is not among the Behavior rows at the lowest level.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    const PropRow* ease = Manager().Panel()->FindRow(ListId::All, 102);
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->value, FindStandardEaseCurve(0)->GetName());
    Frame().GetShape(1)->SetEasing(3);
    Manager().Refresh();
    // The shapes now have easings 0 and 3. The row is looked up again after the refresh instead of
    // going through the earlier pointer.
    EXPECT_EQ(Manager().Panel()->FindRow(ListId::All, 102)->value, "mixed");

    // A clip: its hit area, documentation and parameters.
    CShapeSprite clip("mc");
    clip.SetHitAreaPercent(150);
    clip.SetDocumentation("How to use it");
    // The clip is read through a temporary state and without a document, which is enough for
    // answers that the clip itself holds.
    const GatherObject clipAnswers = GatherObjectOf(CSpriteByFrame(&clip));
    // The percentage is passed on as it is, even above 100.
    EXPECT_EQ(clipAnswers.hitAreaPercent, 150);
    EXPECT_TRUE(clipAnswers.hasDocumentation);
    EXPECT_FALSE(clipAnswers.hasParameters);

    // Components: version, styles, settings and colours of their own.
    CShapeSlider slider("s");
    slider.SetMinimum(5);
    // The component stores whether it is horizontal and the answer says whether it is vertical, so
    // 0 here becomes true below.
    slider.SetHorizontal(0);
    slider.m_bGradient = 1;
    slider.m_clrArrow = MakeRgb(1, 2, 3);
    const ComponentFacts sliderFacts = GatherObjectOf(CComponentByFrame(&slider)).component;
    EXPECT_EQ(sliderFacts.kind, ComponentKind::Slider);
    EXPECT_EQ(sliderFacts.flash8, slider.IsConverted());
    // The minimum of 5 was set here; 100 and 0 are what a slider gives when its other two settings
    // are left alone.
    EXPECT_EQ(sliderFacts.sliderSettings, (std::array<int, 3>{5, 100, 0}));
    EXPECT_TRUE(sliderFacts.vertical);
    EXPECT_TRUE(sliderFacts.gradientStyle);
    EXPECT_EQ(sliderFacts.colours[0], MakeRgb(1, 2, 3));
    CShapePushButton push("p");
    push.SetLabel("Go");
    // A push button's label is answered through the font field, so that field does not always hold
    // a font.
    EXPECT_EQ(GatherObjectOf(CComponentByFrame(&push)).component.font, "Go");

    // A slide show's navigation, loop, alignment and timing; a media player's playing settings
    // and whether its colours are the default ones.
    CShapeSlideShow show("show");
    show.m_bNavigation = 0;
    show.m_bLoop = 1;
    show.m_nAlignment = 2;
    show.m_nSoundMode = 2;
    const ComponentFacts showFacts = GatherObjectOf(CComponentByFrame(&show)).component;
    EXPECT_EQ(showFacts.kind, ComponentKind::SlideShow);
    EXPECT_FALSE(showFacts.navigation);
    EXPECT_TRUE(showFacts.loop);
    EXPECT_EQ(showFacts.alignment, 2);
    EXPECT_EQ(showFacts.timing, 2);
    CShapeMediaPlayer player("player");
    // Read before any colour is changed. One changed colour, m_clrControl3 below, is enough to
    // turn the gathered text into "custom specs".
    EXPECT_TRUE(GatherObjectOf(CComponentByFrame(&player)).component.defaultPlayerColours);
    player.m_nRepeat = 1;
    player.m_bStartPaused = 1;
    player.m_nScaleMode = 0;
    player.m_nStillsDuration = 9;
    player.m_nBufferTime = 5;
    player.m_nVolume = 40;
    player.m_clrControl3 = MakeRgb(1, 2, 3);
    // The gathering in its separate steps: Add takes one object at a time and Finish returns the
    // state.
    PropertyGatherer players({});
    players.Add(GatherObjectOf(CComponentByFrame(&player)));
    const PropertyState playerState = players.Finish();
    EXPECT_EQ(playerState.m_nLoop, 1);
    EXPECT_EQ(playerState.m_nStartPaused, 1);
    EXPECT_EQ(playerState.m_nScaleCrop, 0);
    // Numbers that the panel shows in text rows arrive as strings, while the choices above stay
    // ints.
    EXPECT_EQ(playerState.m_strStills, "9");
    EXPECT_EQ(playerState.m_strFlvBuffer, "5");
    EXPECT_EQ(playerState.m_strVolume, "40");
    EXPECT_EQ(playerState.m_strColorOptions, "custom specs");

    // Gathered, a slider with other settings reads "custom specs".
    PropertyGatherer gatherer({});
    gatherer.Add(GatherObjectOf(CComponentByFrame(&slider)));
    // The slider still has the minimum of 5 set further up, which is what sets it apart from the
    // default settings.
    EXPECT_EQ(gatherer.Finish().m_strSliderSettings, "custom specs");
}

TEST_F(PropertiesPanelTest, TheReaderAnswersForLibraryHintsMasksScrollBarsSwfsAndSkins) {
    // A clip whose symbol the document's library holds answers the symbol's name; a clip whose
    // symbol it does not, and any clip read without the document, answer none.
    CShapeSprite listed("listed"), loose("loose");
    // Both clips get a nested movie, so the library is what separates them and not a missing
    // movie.
    listed.CreateNestedMovie(doc.get());
    loose.CreateNestedMovie(doc.get());
    // The symbol's name is the description of the nested movie, not the name "listed" that the
    // clip was made with.
    listed.GetNestedMovie()->m_Description = "Spinner";
    // AddMovieClip is handed a shared pointer to the clip's own movie, not a copy. The lock gives
    // a pointer just because the movie is already held by a shared pointer.
    doc->AddMovieClip(listed.GetNestedMovie()->weak_from_this().lock());
    // Morphing hints, a state masked by another, a text field's scroll bar, a Swf object's
    // parameters and a media player's skin.
    NSidedShape hinted("hinted", 1);
    hinted.SetMorphHintPu(1);
    CTextField field, customField;
    // One changed measure is enough for "custom specs"; the other field keeps its scroll bar as
    // constructed and answers "default specs".
    customField.m_ScrollBar.sliderWidth = 20;
    CShapeSwf swf("movie", "/tmp/movie.swf", {0, 0, 10, 10});
    swf.SetSwfParameters("speed=2");
    CShapeMediaPlayer player("player"), otherPlayer("other");
    // A skin that no style in the document carries, so its display name has to come out blank.
    otherPlayer.m_strSkin = "none of them";
    doc->m_MediaPlayerStyles.push_back({});
    // The style is matched by name against the player's skin, and the answer is its displayName,
    // "Arezzo".
    doc->m_MediaPlayerStyles.back().name = player.m_strSkin;
    doc->m_MediaPlayerStyles.back().displayName = "Arezzo";

    // The states hold plain pointers to the objects above, which therefore have to stay in place
    // while the table below is filled.
    const CSpriteByFrame listedState(&listed), looseState(&loose);
    const CTextFieldByFrame fieldState(&field, 0, 0, 1), customFieldState(&customField, 0, 0, 1);
    const CSwfByFrame swfState(&swf);
    const CComponentByFrame playerState(&player), otherPlayerState(&otherPlayer);
    ShapeByFrame& square = *Frame().GetShape(0);
    ShapeByFrame& masked = *Frame().GetShape(1);
    // The relation has a direction: the state that is given a partner is excluded from being a
    // mask, while its partner is not. This has to be set before the table is built, since the
    // answers are read there.
    masked.SetMaskPartner(&square);
    const std::optional<std::string> none;
    struct Case {
        const char* name;
        GatherObject answers;
        std::optional<std::string> symbol, componentSymbol;
        std::string hints, scrollBar, swfParameters, skin;
        bool maskExcluded;
    };
    // Each case expects its own answer and the neutral one for the rest, so an answer leaking into
    // another kind of object would show. The listed clip is read with and without the document,
    // and its symbol is found just with it.
    const Case cases[] = {
        {"listed clip", GatherObjectOf(listedState, doc.get()), "Spinner", none, "none", "", "", "", false},
        {"listed clip, no document", GatherObjectOf(listedState), none, none, "none", "", "", "", false},
        {"clip outside the library", GatherObjectOf(looseState, doc.get()), none, none, "none", "", "", "", false},
        {"square", GatherObjectOf(square, doc.get()), none, none, "none", "", "", "", false},
        {"masked square", GatherObjectOf(masked, doc.get()), none, none, "none", "", "", "", true},
        {"text field", GatherObjectOf(fieldState, doc.get()), none, none, "none", "default specs", "", "", false},
        {"own scroll bar", GatherObjectOf(customFieldState, doc.get()), none, none, "none", "custom specs", "", "",
         false},
        {"swf", GatherObjectOf(swfState, doc.get()), none, none, "none", "", "speed=2", "", false},
        {"player", GatherObjectOf(playerState, doc.get()), none, none, "none", "", "", "Arezzo", false},
        {"player of no listed skin", GatherObjectOf(otherPlayerState, doc.get()), none, none, "none", "", "", "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answers.spriteSymbol, c.symbol);
        EXPECT_EQ(c.answers.component.librarySymbol, c.componentSymbol);
        EXPECT_EQ(c.answers.morphingHints, c.hints);
        EXPECT_EQ(c.answers.scrollBarDetails, c.scrollBar);
        EXPECT_EQ(c.answers.swfParameters, c.swfParameters);
        EXPECT_EQ(c.answers.component.skinName, c.skin);
        EXPECT_EQ(c.answers.isMaskExcluded, c.maskExcluded);
    }
    EXPECT_EQ(GatherObjectOf(NSidedByFrame(&hinted, MakeRgb(255, 255, 0), 1, 0, 1)).morphingHints, "yes");
    // A state the structure tree marks as a group counts as one.
    ShapeByFrame& marked = *Frame().GetShape(0);
    marked.m_nTreeState = 1;
    EXPECT_TRUE(GatherObjectOf(marked).isGroup);
    // Put back because the same key frame is gathered again below, where a square that counts as a
    // group would change the answers.
    marked.m_nTreeState = 0;

    // Through the window's gathering: the masked square alone may neither be a mask nor take a
    // drop shadow, and a clip's symbol is looked up in the window's document.
    PropertiesCommands& props = controller.Commands().Properties();
    SelectNone();
    // Selected alone, so that the two answers below are its own and not the result of merging with
    // the other square.
    masked.Select();
    const PropertyState maskedState = props.GatherState();
    EXPECT_EQ(maskedState.m_bMaskAllowed, 0);
    EXPECT_EQ(maskedState.m_bDropShadowAllowed, 0);
    // Ends the masking, so that the clip which follows is gathered from a frame without mask
    // relations.
    masked.SetMaskPartner(nullptr);
    SelectNone();
    auto clip = std::make_unique<CShapeSprite>("mc");
    clip->CreateNestedMovie(doc.get());
    clip->GetNestedMovie()->m_Description = "Wheel";
    // The movie gets its description and enters the library before the clip is moved into the
    // document, while the clip can still be reached through its unique pointer.
    doc->AddMovieClip(clip->GetNestedMovie()->weak_from_this().lock());
    CShapeSprite* raw = clip.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(clip));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(raw);
    state->Select();
    Frame().AddShapeNoUndo(state, doc.get());
    // No document is passed here, unlike in the table above: the window's gathering has to supply
    // its own for the lookup to find "Wheel".
    EXPECT_EQ(props.GatherState().m_strLibrarySymbol, "Wheel");
}

}  // namespace
}  // namespace glim::test
