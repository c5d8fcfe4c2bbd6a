/*
 * Holds the button and flyout tables of the tool palettes and the rules that act on them. A host
 * asks UpdateButton how a button looks, PressCommand turns a press into a command for the current
 * scope, and HoverRepeatPress separates a click from a hold with a timer. Lookups return pointers
 * or spans into the constant tables, so callers own nothing and get null or an empty span for
 * unknown ids. The remaining parts place palettes on the screen, track which of them exist and are
 * visible, and pair panes with their close commands.
 */
#include "editor/palettes/tool_palettes.h"

#include <algorithm>
#include <cmath>

#include "base/host/host.h"
#include "editor/table/command_ids.h"

namespace glim::editor::palettes {

namespace {

using T = ToolTest;

// The arrays from here on name the tools that light a button. UpdateButton searches the whole
// array for the current tool, so the order inside one is free.
constexpr int kLitSelect[] = {cmd::ID_SELECT_SHAPES, cmd::ID_SELECT_SHAPES_ALL, cmd::ID_SELECT_SHAPES_TO_FIRST,
                              cmd::ID_SELECT_SHAPES_TO_LAST};
// Joint tools light this button as well as point tools, since both are reached through the same
// button of the Tools palette.
constexpr int kLitPoint[] = {
    cmd::ID_SELECT_POINTS, cmd::ID_SELECT_POINTS_ALL, cmd::ID_SELECT_POINTS_TO_FIRST, cmd::ID_SELECT_POINTS_TO_LAST,
    cmd::ID_SELECT_JOINTS, cmd::ID_SELECT_JOINTS_ALL, cmd::ID_SELECT_JOINTS_TO_FIRST, cmd::ID_SELECT_JOINTS_TO_LAST};
constexpr int kLitImport[] = {cmd::ID_IMPORT_IMAGE, cmd::ID_IMPORT_VECTOR, cmd::ID_IMPORT_SWF};
constexpr int kLitClip[] = {cmd::ID_ADD_MOVIE_CLIP, cmd::ID_CONVERT_TO_MOVIE_CLIP};
constexpr int kLitButton[] = {cmd::ID_ADD_BUTTON, cmd::ID_CONVERT_TO_BUTTON};
constexpr int kLitLibrary[] = {cmd::ID_INSERT_CLIP_ART, cmd::ID_INSERT_TEXT_TEMPLATE, cmd::ID_INSERT_BUTTON};
constexpr int kLitShapes[] = {cmd::ID_DRAW_ELLIPSE, cmd::ID_DRAW_CIRCLE};
constexpr int kLitComponent[] = {cmd::ID_ADD_CHECK_BOX, cmd::ID_ADD_PUSH_BUTTON, cmd::ID_ADD_LIST_BOX,
                                 cmd::ID_ADD_CONTENT_PANE};
constexpr int kLitFreehand[] = {cmd::ID_FREEHAND_SHAPE, cmd::ID_FREEHAND_LINE};
constexpr int kLitPointByPoint[] = {cmd::ID_DRAW_POINT_BY_POINT, cmd::ID_DRAW_POINT_BY_POINT_OPEN};
constexpr int kLitLine[] = {cmd::ID_DRAW_LINE};
constexpr int kLitText[] = {cmd::ID_ADD_TEXT, cmd::ID_ADD_DYNAMIC_TEXT};
constexpr int kLitAddPoint[] = {cmd::ID_ADD_POINT};
constexpr int kLitDeletePoint[] = {cmd::ID_DELETE_POINT};
constexpr int kLitCurve[] = {cmd::ID_ADD_CURVE};
constexpr int kLitTransform[] = {
    cmd::ID_SLANT,           cmd::ID_RESIZE_SCALE, cmd::ID_ROTATE,     cmd::ID_FLIP_HORIZONTALLY,
    cmd::ID_FLIP_VERTICALLY, cmd::ID_SQUISH,       cmd::ID_PERSPECTIVE};
constexpr int kLitEffect[] = {cmd::ID_EFFECT_MOTION_SCRIPT, cmd::ID_EFFECT_FADE_SIZE, cmd::ID_EFFECT_SPIN_ROTATE,
                              cmd::ID_EFFECT_DROP_SHADOW};
constexpr int kLitText136[] = {cmd::ID_ADD_TEXT};
constexpr int kLitImage[] = {cmd::ID_IMPORT_IMAGE};
constexpr int kLitEllipse[] = {cmd::ID_DRAW_ELLIPSE};
constexpr int kLitRectangle[] = {cmd::ID_DRAW_RECTANGLE};
constexpr int kLitScale[] = {cmd::ID_RESIZE_SCALE};

// Where the number after the test is not 0, it repeats the first number of a row in kFlyouts, and
// that row's third number repeats this button's control: 672 and 1460 for the point button. Change
// the two tables together.
constexpr PaletteButton kToolsButtons[] = {
    {1449, "selectshape", 0, cmd::ID_SELECT_SHAPES, kLitSelect, T::SelectShape, 0, "Select/move shapes", true},
    {1460, "point", 1, cmd::ID_SELECT_POINTS, kLitPoint, T::Point, 672, "Select/move points", true},
    {1461, "imports", 3, cmd::ID_IMPORT_IMAGE, kLitImport, T::Import, 649,
     "Import  image, vector graphic, SWF movie, or FLV video", false},
    {1487, "makesprite", 38, cmd::ID_ADD_MOVIE_CLIP, kLitClip, T::MovieClip, 706,
     "Create empty movie clip or convert selected shapes to a movie clip", false},
    {1912, "makebutton", 40, cmd::ID_ADD_BUTTON, kLitButton, T::Button, 961,
     "Create empty button or convert selected shapes to a button", false},
    {1486, "libraries", 37, cmd::ID_INSERT_WEB_INTERFACE, kLitLibrary, T::Library, 707,
     "Libraries: Text effects templates, Clip art, Buttons", false},
    {1462, "primitive", 11, cmd::ID_DRAW_CIRCLE, kLitShapes, T::StandardShape, 143,
     "Standard shapes -- click and drag mouse to size", false},
    {1531, "component", 61, cmd::ID_ADD_MEDIA_PLAYER, kLitComponent, T::Component, 798,
     "Components: Media player, Slide show, etc. -- click and drag mouse", false},
    {1466, "freehand", 14, cmd::ID_FREEHAND_SHAPE, kLitFreehand, T::Freehand, 642, "Draw like you would with a pencil",
     false},
    {1471, "nsided", 12, cmd::ID_DRAW_POINT_BY_POINT, kLitPointByPoint, T::PointByPoint, 157,
     "Draw point by point -- double-click on last point", false},
    {1463, "linetool", 31, cmd::ID_DRAW_LINE, kLitLine, T::Line, 0,
     "Draw line point by point -- double-click on last point", true},
    {1465, "addtext", 18, cmd::ID_ADD_TEXT, kLitText, T::Text, 661, "Add regular or dynamic  text", false},
    {1467, "addpoint", 20, cmd::ID_ADD_POINT, kLitAddPoint, T::AddPoint, 0, "Add point to shape boundary", true},
    {1472, "delpoint", 21, cmd::ID_DELETE_POINT, kLitDeletePoint, T::DeletePoint, 0, "Delete point on a shape boundary",
     true},
    {1469, "paintbucket", 32, cmd::ID_ADD_CURVE, kLitCurve, T::Curve, 0, "Add curve to shape boundary", true},
    {1468, "transform", 24, cmd::ID_RESIZE_SCALE, kLitTransform, T::Transform, 138,
     "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective", false},
    {1936, "effect", 54, cmd::ID_EFFECT_MOTION_SCRIPT, kLitEffect, T::Effect, 987,
     "Effects: Motion script, Fade/size, Spin/rotate, Drop shadow", false},
    {1470,
     "paintbucket",
     -1,
     cmd::ID_FILL_SELECTED_SHAPES,
     {},
     T::Fill,
     0,
     "Fill with solid color, gradient, or image",
     false},
};

// Rows with an empty tool list never light up. The ellipse and rectangle buttons share one
// availability test but have separate lists, so just the one whose tool is current is lit.
constexpr PaletteButton kWizardButtons[] = {
    {1506, "linetool", 0, cmd::ID_SELECT_SHAPES, kLitSelect, T::SelectShape, 0, "Select\\Move Shapes", true},
    {1520, "linetool", 7, 727, {}, T::Library, 0, "Libraries: Text effects templates, Clip art, Buttons", true},
    {1512, "linetool", 4, cmd::ID_ADD_TEXT, kLitText136, T::Text, 0, "Add Text", true},
    {1508, "linetool", 1, cmd::ID_IMPORT_IMAGE, kLitImage, T::Import, 0, "Add an Image", true},
    {1510, "linetool", 3, cmd::ID_DRAW_ELLIPSE, kLitEllipse, T::StandardShape, 0, "Draw an Ellipse", true},
    {1509, "linetool", 2, cmd::ID_DRAW_RECTANGLE, kLitRectangle, T::StandardShape, 0, "Draw a Rectangle", true},
    {1514, "linetool", 6, 728, {}, T::Always, 0, "Effects: Motion scripts, Spin/Rotate, Fade/Size, Drop shadow", true},
    {1513, "linetool", 5, cmd::ID_RESIZE_SCALE, kLitScale, T::Transform, 0, "Scale in Size", true},
    {1511,
     "linetool",
     8,
     cmd::ID_FILL_SELECTED_SHAPES,
     {},
     T::Fill,
     0,
     "Fill with solid color, gradient, or image",
     false},
};

// The bones palette's joint button goes by the point tools alone, so it needs its own list instead
// of kLitPoint.
constexpr int kLitBonesPoint[] = {cmd::ID_SELECT_POINTS, cmd::ID_SELECT_POINTS_ALL, cmd::ID_SELECT_POINTS_TO_LAST,
                                  cmd::ID_SELECT_POINTS_TO_FIRST};
constexpr int kLitSkeleton[] = {cmd::ID_HUMAN_SKELETON};
constexpr int kLitShareJoints[] = {cmd::ID_SHARE_JOINTS};
constexpr int kLitUnjoin[] = {cmd::ID_UNJOIN_JOINTS};

using P = PressRule;
// Several control numbers here also occur in kToolsButtons, for example 1449 and 1468, with other
// pictures, tips or press rules. A control number therefore identifies a button only together with
// its palette.
constexpr PaletteButton kBonesPaletteButtons[] = {
    {1449, "CSelectShapesPaletteButton", 0, cmd::ID_SELECT_SHAPES, kLitSelect, T::SelectShape, 0, "Select/move bones",
     true, P::ShapesByScope},
    {1460, "CPaletteButton", 42, cmd::ID_SELECT_POINTS, kLitBonesPoint, T::Point, 0, "Select/move joints", true},
    {1450, "CPaletteButton", 43, cmd::ID_HUMAN_SKELETON, kLitSkeleton, T::NotPlaying, 0,
     "Add a basic human skeleton (automatically scales and positions the skeleton)", true},
    {1463, "CPaletteButton", 31, cmd::ID_DRAW_LINE, kLitLine, T::Line, 0,
     "Draw bones joint by joint -- double-click on last joint", true},
    {1467, "CPaletteButton", 22, cmd::ID_ADD_POINT, kLitAddPoint, T::AddPoint, 0, "Add joint", true},
    {1472, "CPaletteButton", 23, cmd::ID_DELETE_POINT, kLitDeletePoint, T::DeletePoint, 0, "Delete joint", true},
    {1451, "CPaletteButton", 44, cmd::ID_SHARE_JOINTS, kLitShareJoints, T::ShareJoints, 0,
     "Share joints between bones by drawing a box around joints", true},
    {1452, "CPaletteButton", 45, cmd::ID_UNJOIN_JOINTS, kLitUnjoin, T::UnjoinJoints, 0,
     "Unjoin joints shared by different bones", true},
    {1468, "CTransformPaletteButton", 24, cmd::ID_RESIZE_SCALE, kLitTransform, T::Transform, 0,
     "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective", false, P::HeldCommand},
};

// The arrays from here on are the commands offered by the flyouts. They are kept apart from the
// lists that light a button: the point flyout, for instance, offers two general tool commands,
// while its button lights for eight scoped ones.
constexpr int kFlyPoint[] = {cmd::ID_SELECT_POINT_TOOL, cmd::ID_SELECT_JOINT_TOOL};
constexpr int kFlyImport[] = {cmd::ID_IMPORT_IMAGE, cmd::ID_IMPORT_VECTOR, cmd::ID_IMPORT_SWF, cmd::ID_IMPORT_FLV};
constexpr int kFlyClip[] = {cmd::ID_ADD_MOVIE_CLIP, cmd::ID_CONVERT_TO_MOVIE_CLIP};
constexpr int kFlyButton[] = {cmd::ID_ADD_BUTTON, cmd::ID_CONVERT_TO_BUTTON};
constexpr int kFlyLibrary[] = {cmd::ID_INSERT_WEB_INTERFACE, cmd::ID_INSERT_TEXT_TEMPLATE, cmd::ID_INSERT_CLIP_ART,
                               cmd::ID_INSERT_ANIMATED_CLIP_ART, cmd::ID_INSERT_BUTTON};
constexpr int kFlyShapes[] = {cmd::ID_DRAW_CIRCLE,    cmd::ID_DRAW_ELLIPSE,      cmd::ID_DRAW_SQUARE,
                              cmd::ID_DRAW_RECTANGLE, cmd::ID_DRAW_ROUNDED_RECT, cmd::ID_DRAW_STAR,
                              cmd::ID_DRAW_POLYGON};
constexpr int kFlyComponent[] = {cmd::ID_ADD_MEDIA_PLAYER, cmd::ID_ADD_SLIDE_SHOW, cmd::ID_ADD_CONTENT_PANE,
                                 cmd::ID_ADD_LIST_BOX,     cmd::ID_ADD_COMBO_BOX,  cmd::ID_ADD_PUSH_BUTTON,
                                 cmd::ID_ADD_CHECK_BOX,    cmd::ID_ADD_SLIDER};
constexpr int kFlyFreehand[] = {cmd::ID_FREEHAND_SHAPE, cmd::ID_FREEHAND_LINE};
constexpr int kFlyTransform[] = {cmd::ID_RESIZE_SCALE,    cmd::ID_ROTATE, cmd::ID_FLIP_HORIZONTALLY,
                                 cmd::ID_FLIP_VERTICALLY, cmd::ID_SLANT,  cmd::ID_SQUISH,
                                 cmd::ID_PERSPECTIVE};
constexpr int kFlyEffect[] = {cmd::ID_EFFECT_MOTION_SCRIPT, cmd::ID_EFFECT_3D,      cmd::ID_EFFECT_FADE_SIZE,
                              cmd::ID_EFFECT_SPIN_ROTATE,   cmd::ID_EFFECT_FILTERS, cmd::ID_EFFECT_BLEND_MODE,
                              cmd::ID_EFFECT_DROP_SHADOW};
constexpr int kFlyPointByPoint[] = {cmd::ID_DRAW_POINT_BY_POINT, cmd::ID_DRAW_POINT_BY_POINT_OPEN};
constexpr int kFlyText[] = {cmd::ID_ADD_TEXT, cmd::ID_ADD_DYNAMIC_TEXT};

using E = EmptyOptionsFirst;
// The third number is the control of the Tools palette button that the flyout belongs to, and the
// array after it holds the flyout's commands.
constexpr FlyoutBar kFlyouts[] = {
    {672, 4313, 1460, kFlyPoint, 0, false, E::No},
    {649, 487, 1461, kFlyImport, 1, false, E::Yes},
    {706, 4345, 1487, kFlyClip, 0, false, E::Yes},
    {961, 4639, 1912, kFlyButton, 0, false, E::Yes},
    {707, 4342, 1486, kFlyLibrary, 0, false, E::Yes},
    {143, 119, 1462, kFlyShapes, 0, true, E::No},
    {798, 4533, 1531, kFlyComponent, 1, true, E::No},
    {642, 477, 1466, kFlyFreehand, 0, true, E::No},
    {138, 165, 1468, kFlyTransform, 0, true, E::WhenNotBusy},
    {987, 4648, 1936, kFlyEffect, 0, true, E::WhenNotBusy},
    {157, 183, 1471, kFlyPointByPoint, 0, true, E::No},
    {661, 4291, 1465, kFlyText, 0, true, E::Yes},
};

// Pane names are matched letter for letter by PaneCloseCommand, so a renamed pane needs the same
// new text here.
constexpr PaneCompanion kCompanions[] = {
    {"List of Key Frames", 548}, {"List of Scenes", 928},    {"Symbol Library", 947}, {"List of Shapes", 601},
    {"Score/Timeline", 639},     {"Object Properties", 499}, {"Numeric", 667},        {"Colour", 497},
    {"Movie Overview", 750},
};

}  // namespace

// An unknown template gives an empty span, which makes FindPaletteButton end in null without a
// check of its own.
std::span<const PaletteButton> PaletteButtons(int paletteTemplate) {
    if (paletteTemplate == kToolsPalette) return kToolsButtons;
    if (paletteTemplate == kWizardPalette) return kWizardButtons;
    if (paletteTemplate == kBonesPalette) return kBonesPaletteButtons;
    return {};
}

const PaletteButton* FindPaletteButton(int paletteTemplate, int control) {
    for (const PaletteButton& b : PaletteButtons(paletteTemplate))
        if (b.control == control) return &b;
    return nullptr;
}

std::span<const FlyoutBar> FlyoutBars() { return kFlyouts; }

// A button without a flyout carries 0, which matches no row and gives null.
const FlyoutBar* FindFlyoutBar(int barId) {
    for (const FlyoutBar& f : kFlyouts)
        if (f.barId == barId) return &f;
    return nullptr;
}

// Overlaps the button's right edge by three pixels and starts halfway down: a button from (10, 20)
// to (34, 44) puts the flyout at (31, 32).
PointI FlyoutPosition(RectI button) { return {button.right - 3, button.top + button.Height() / 2}; }

// The corner is the bottom right square of five by five pixels. Right and bottom are exclusive:
// with right at 34, x from 29 to 33 counts and 34 does not.
bool IsCornerPress(RectI button, PointI press) {
    return press.x >= button.right - 5 && press.x < button.right && press.y >= button.bottom - 5 &&
           press.y < button.bottom;
}

// Answers the tests that depend on nothing but the two flags. The first group fails while playing
// or busy, the second only while playing. No value means that the flags cannot decide, as for
// ShareJoints, and the caller needs another source.
std::optional<bool> ToolTestHolds(ToolTest test, bool playing, bool busy) {
    switch (test) {
        case ToolTest::Import:
        case ToolTest::MovieClip:
        case ToolTest::Button:
        case ToolTest::Library:
        case ToolTest::StandardShape:
        case ToolTest::Component:
        case ToolTest::Freehand:
        case ToolTest::PointByPoint:
        case ToolTest::Text:
            return !playing && !busy;
        case ToolTest::SelectShape:
        case ToolTest::Point:
        case ToolTest::Line:
        case ToolTest::AddPoint:
        case ToolTest::DeletePoint:
        case ToolTest::Curve:
        case ToolTest::Transform:
        case ToolTest::Effect:
        case ToolTest::Fill:
        case ToolTest::NotPlaying:
            return !playing;
        default:
            return std::nullopt;
    }
}

ButtonState UpdateButton(const PaletteButton& button, const PaletteHost& host) {
    ButtonState state;
    // Always is settled here without asking the host.
    state.enabled = button.test == ToolTest::Always || host.IsToolAvailable(button.test, button.command);
    const int tool = host.CurrentTool();
    // Tool 0 means that none is current and lights nothing. Being lit does not depend on being
    // enabled.
    state.lit = tool != 0 && std::find(button.litBy.begin(), button.litBy.end(), tool) != button.litBy.end();
    return state;
}

// The three tables are indexed by scope: this frame, all frames, to the first, to the last.
// ShapesByScope with scope 2 gives ID_SELECT_SHAPES_TO_FIRST whatever command the button shows.
// For the rules that use the scope, a value outside 0..3 gives 0 instead of reading past a table.
int PressCommand(const PaletteButton& button, int shownCommand, int scope) {
    static constexpr int kShapeTools[] = {cmd::ID_SELECT_SHAPES, cmd::ID_SELECT_SHAPES_ALL,
                                          cmd::ID_SELECT_SHAPES_TO_FIRST, cmd::ID_SELECT_SHAPES_TO_LAST};
    static constexpr int kPointTools[] = {cmd::ID_SELECT_POINTS, cmd::ID_SELECT_POINTS_ALL,
                                          cmd::ID_SELECT_POINTS_TO_FIRST, cmd::ID_SELECT_POINTS_TO_LAST};
    static constexpr int kJointTools[] = {cmd::ID_SELECT_JOINTS, cmd::ID_SELECT_JOINTS_ALL,
                                          cmd::ID_SELECT_JOINTS_TO_FIRST, cmd::ID_SELECT_JOINTS_TO_LAST};
    const bool known = scope >= 0 && scope <= 3;
    switch (button.press) {
        case PressRule::ShapesByScope:
            return known ? kShapeTools[scope] : 0;
        case PressRule::PointsByScope:
            return known ? kPointTools[scope] : 0;
        // The shown command only tells points from joints; its own scope is replaced.
        // ID_SELECT_POINTS_ALL with scope 3 gives ID_SELECT_POINTS_TO_LAST, and a command that is
        // not in the point table counts as joints.
        case PressRule::HeldPointsOrJoints: {
            const bool point =
                std::find(std::begin(kPointTools), std::end(kPointTools), shownCommand) != std::end(kPointTools);
            if (!known) return 0;
            return point ? kPointTools[scope] : kJointTools[scope];
        }
        case PressRule::Plain:
        case PressRule::HeldCommand:
            break;
    }
    return shownCommand;
}

void HoverRepeatPress::Press(bool inCorner) {
    // Ends the timer of an earlier press, which could otherwise fire its hold during this one.
    StopTimer();
    m_bPressed = true;
    m_bHeld = false;
    if (inCorner) {
        // A corner press holds at once without a timer, so its release is not taken for a click.
        Hold();
        return;
    }
    // The callback keeps a bare pointer to this object, which must therefore stay alive and in
    // place while the timer runs.
    m_nTimer = platform::GetHost().StartTimer(m_nDelayMs, [this] { Hold(); });
    // Without its timer the press can neither hold nor tell a click from a hold: it does nothing.
    if (m_nTimer == 0) platform::GetHost().MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK);
}

void HoverRepeatPress::Release() {
    // Only a press whose timer has not fired yet is a click.
    const bool click = m_bPressed && !m_bHeld && m_nTimer != 0;
    StopTimer();
    m_bPressed = false;
    // Called last, when the press is already over, so the action may start another press without
    // having its state overwritten.
    if (click && m_Click) m_Click();
}

// Clearing the id makes a second call do nothing, which lets Press, Release and Hold call this
// freely.
void HoverRepeatPress::StopTimer() {
    if (m_nTimer != 0) platform::GetHost().StopTimer(m_nTimer);
    m_nTimer = 0;
}

void HoverRepeatPress::Hold() {
    // The timer is one-shot here: the held action runs once per press.
    StopTimer();
    // Set before the action runs, so a release that arrives during it is not counted as a click.
    m_bHeld = true;
    if (m_Held) m_Held();
}

// The result is a row of the fill and border thickness list: 1 at scale .5 gives 2, the entry
// ".5", and 3 at scale 1 gives floor(3.1) + 2 = 5, the entry "3". The added 0.1 lets a product
// just under a whole number, such as .995, count as that number. There is no upper limit here;
// ThicknessIndexOf checks the result against its list.
int BorderWidthIndex(float thickness, float scaleY) {
    const float b = thickness * scaleY;
    if (b > 0.99f) return static_cast<int>(std::floor(b + 0.1f)) + 2;
    if (b > 0.48f) return 2;
    if (b > 0.2f) return 1;
    return 0;
}

void PalettePlacement::OnMove(int x, int y) {
    // Moves reported before the palette has been placed are dropped, so they cannot overwrite the
    // stored position.
    if (!m_bPlaced) return;
    m_X = x;
    m_Y = y;
}

// Brings a stored position back into the work area and below the bars: with the right edge at 1024
// and a width of 100, a stored x of 1000 becomes 924. The outer max is applied last, so a palette
// larger than the area keeps its top left corner in view and runs over at the right or bottom.
PointI PalettePlace(PointI stored, int width, int height, RectI workArea, int barsBottom) {
    const int top = std::max(workArea.top, barsBottom);
    const int x = std::max(workArea.left, std::min(stored.x, workArea.right - width));
    const int y = std::max(top, std::min(stored.y, workArea.bottom - height));
    return {x, y};
}

// Marks the slot as existing and visible. Changed comes after the write here and in the methods
// below, so that code reacting to it reads the new state.
void PaletteSlots::Create(Slot s) {
    m_Slots[Index(s)] = {true, true};
    Changed(s);
}

void PaletteSlots::Show(Slot s) {
    if (!Exists(s)) {
        Create(s);
        // Create has already called Changed, and going on would report the same change twice.
        return;
    }
    m_Slots[Index(s)].visible = true;
    Changed(s);
}

void PaletteSlots::Hide(Slot s) {
    if (!Exists(s)) return;
    // The slot still exists after this, so a later Show makes it visible again without creating
    // it. Hiding a slot that is already hidden still calls Changed.
    m_Slots[Index(s)].visible = false;
    Changed(s);
}

// Resets the whole entry, where Hide clears just the visible flag; a second Close finds nothing
// and reports nothing.
void PaletteSlots::Close(Slot s) {
    if (!Exists(s)) return;
    m_Slots[Index(s)] = {};
    Changed(s);
}

// While busy just the bones palette is switched, and Show creates it if needed. Otherwise the
// first existing one of Advanced and Basic is switched and the search stops, so Basic is reached
// only when Advanced does not exist. With neither, nothing happens and nothing is created.
void PaletteSlots::ToggleTools(bool busy) {
    if (busy) {
        Visible(Slot::Bones) ? Hide(Slot::Bones) : Show(Slot::Bones);
        return;
    }
    for (Slot s : {Slot::Advanced, Slot::Basic}) {
        if (!Exists(s)) continue;
        Visible(s) ? Hide(s) : Show(s);
        return;
    }
}

// Looks at the whole slot array, so a visible wizard or bones palette also sets the check, not
// just the two that ToggleTools switches outside busy mode.
bool PaletteSlots::ToolsChecked() const {
    return std::any_of(std::begin(m_Slots), std::end(m_Slots), [](const State& st) { return st.exists && st.visible; });
}

Slot PaletteSlots::ForSkillLevel(int skillLevel) {
    switch (skillLevel) {
        case cmd::ID_LEVEL_WIZARDS:
        case cmd::ID_LEVEL_BASIC:
            return Slot::Wizard;
        case cmd::ID_LEVEL_OTHER:
            return Slot::Basic;
        // A level without a case of its own gets the advanced palette.
        default:
            return Slot::Advanced;
    }
}

std::span<const PaneCompanion> PaneCompanions() { return kCompanions; }

// Gives 0 for a pane that is not in the table, so a caller must test for it before sending the
// command.
int PaneCloseCommand(std::string_view pane) {
    for (const PaneCompanion& c : kCompanions)
        if (pane == c.pane) return c.closeCommand;
    return 0;
}

// Takes the pane's own size but keeps the companion's top and right edge, so a wider pane grows to
// the left: a companion from x 100 to 300 and a pane 250 wide give 50 to 300.
RectI ExpandedPaneRect(RectI companion, RectI pane) {
    const int left = companion.left + companion.Width() - pane.Width();
    return {left, companion.top, left + pane.Width(), companion.top + pane.Height()};
}

}  // namespace glim::editor::palettes
