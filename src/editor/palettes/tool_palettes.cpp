#include "editor/palettes/tool_palettes.h"

#include <algorithm>
#include <cmath>

#include "base/host/host.h"

namespace glim::editor::palettes {

namespace {

using T = ToolTest;

constexpr int kLitSelect[] = {32882, 32894, 32916, 32917};
constexpr int kLitPoint[] = {32881, 32895, 32915, 32914, 625, 626, 627, 628};
constexpr int kLitImport[] = {32979, 32978, 635};
constexpr int kLitClip[] = {33082, 33081};
constexpr int kLitButton[] = {33221, 33222};
constexpr int kLitLibrary[] = {33066, 32951, 33085};
constexpr int kLitShapes[] = {32779, 287};
constexpr int kLitComponent[] = {793, 792, 794, 795};
constexpr int kLitFreehand[] = {640, 641};
constexpr int kLitPointByPoint[] = {32781, 32783};
constexpr int kLitLine[] = {32784};
constexpr int kLitText[] = {136, 33063};
constexpr int kLitAddPoint[] = {32904};
constexpr int kLitDeletePoint[] = {32786};
constexpr int kLitCurve[] = {32788};
constexpr int kLitTransform[] = {146, 4147, 4148, 32811, 32812, 32840, 32878};
constexpr int kLitEffect[] = {731, 637, 730, 32981};
constexpr int kLitText136[] = {136};
constexpr int kLitImage[] = {32979};
constexpr int kLitEllipse[] = {32779};
constexpr int kLitRectangle[] = {32775};
constexpr int kLitScale[] = {4147};

constexpr PaletteButton kToolsButtons[] = {
    {1449, "selectshape", 0, 32882, kLitSelect, T::SelectShape, 0, "Select/move shapes", true},
    {1460, "point", 1, 32881, kLitPoint, T::Point, 672, "Select/move points", true},
    {1461, "imports", 3, 32979, kLitImport, T::Import, 649, "Import  image, vector graphic, SWF movie, or FLV video",
     false},
    {1487, "makesprite", 38, 33082, kLitClip, T::MovieClip, 706,
     "Create empty movie clip or convert selected shapes to a movie clip", false},
    {1912, "makebutton", 40, 33221, kLitButton, T::Button, 961,
     "Create empty button or convert selected shapes to a button", false},
    {1486, "libraries", 37, 33117, kLitLibrary, T::Library, 707, "Libraries: Text effects templates, Clip art, Buttons",
     false},
    {1462, "primitive", 11, 287, kLitShapes, T::StandardShape, 143, "Standard shapes -- click and drag mouse to size",
     false},
    {1531, "component", 61, 6084, kLitComponent, T::Component, 798,
     "Components: Media player, Slide show, etc. -- click and drag mouse", false},
    {1466, "freehand", 14, 640, kLitFreehand, T::Freehand, 642, "Draw like you would with a pencil", false},
    {1471, "nsided", 12, 32781, kLitPointByPoint, T::PointByPoint, 157,
     "Draw point by point -- double-click on last point", false},
    {1463, "linetool", 31, 32784, kLitLine, T::Line, 0, "Draw line point by point -- double-click on last point", true},
    {1465, "addtext", 18, 136, kLitText, T::Text, 661, "Add regular or dynamic  text", false},
    {1467, "addpoint", 20, 32904, kLitAddPoint, T::AddPoint, 0, "Add point to shape boundary", true},
    {1472, "delpoint", 21, 32786, kLitDeletePoint, T::DeletePoint, 0, "Delete point on a shape boundary", true},
    {1469, "paintbucket", 32, 32788, kLitCurve, T::Curve, 0, "Add curve to shape boundary", true},
    {1468, "transform", 24, 4147, kLitTransform, T::Transform, 138,
     "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective", false},
    {1936, "effect", 54, 731, kLitEffect, T::Effect, 987, "Effects: Motion script, Fade/size, Spin/rotate, Drop shadow",
     false},
    {1470, "paintbucket", -1, 113, {}, T::Fill, 0, "Fill with solid color, gradient, or image", false},
};

constexpr PaletteButton kWizardButtons[] = {
    {1506, "linetool", 0, 32882, kLitSelect, T::SelectShape, 0, "Select\\Move Shapes", true},
    {1520, "linetool", 7, 727, {}, T::Library, 0, "Libraries: Text effects templates, Clip art, Buttons", true},
    {1512, "linetool", 4, 136, kLitText136, T::Text, 0, "Add Text", true},
    {1508, "linetool", 1, 32979, kLitImage, T::Import, 0, "Add an Image", true},
    {1510, "linetool", 3, 32779, kLitEllipse, T::StandardShape, 0, "Draw an Ellipse", true},
    {1509, "linetool", 2, 32775, kLitRectangle, T::StandardShape, 0, "Draw a Rectangle", true},
    {1514, "linetool", 6, 728, {}, T::Always, 0, "Effects: Motion scripts, Spin/Rotate, Fade/Size, Drop shadow", true},
    {1513, "linetool", 5, 4147, kLitScale, T::Transform, 0, "Scale in Size", true},
    {1511, "linetool", 8, 113, {}, T::Fill, 0, "Fill with solid color, gradient, or image", false},
};

constexpr int kLitBonesPoint[] = {32881, 32895, 32914, 32915};
constexpr int kLitSkeleton[] = {634};
constexpr int kLitShareJoints[] = {553};
constexpr int kLitUnjoin[] = {629};

using P = PressRule;
constexpr PaletteButton kBonesPaletteButtons[] = {
    {1449, "CSelectShapesPaletteButton", 0, 32882, kLitSelect, T::SelectShape, 0, "Select/move bones", true,
     P::ShapesByScope},
    {1460, "CPaletteButton", 42, 32881, kLitBonesPoint, T::Point, 0, "Select/move joints", true},
    {1450, "CPaletteButton", 43, 634, kLitSkeleton, T::NotPlaying, 0,
     "Add a basic human skeleton (automatically scales and positions the skeleton)", true},
    {1463, "CPaletteButton", 31, 32784, kLitLine, T::Line, 0, "Draw bones joint by joint -- double-click on last joint",
     true},
    {1467, "CPaletteButton", 22, 32904, kLitAddPoint, T::AddPoint, 0, "Add joint", true},
    {1472, "CPaletteButton", 23, 32786, kLitDeletePoint, T::DeletePoint, 0, "Delete joint", true},
    {1451, "CPaletteButton", 44, 553, kLitShareJoints, T::ShareJoints, 0,
     "Share joints between bones by drawing a box around joints", true},
    {1452, "CPaletteButton", 45, 629, kLitUnjoin, T::UnjoinJoints, 0, "Unjoin joints shared by different bones", true},
    {1468, "CTransformPaletteButton", 24, 4147, kLitTransform, T::Transform, 0,
     "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective", false, P::HeldCommand},
};

constexpr int kFlyPoint[] = {677, 678};
constexpr int kFlyImport[] = {32979, 32978, 635, 33195};
constexpr int kFlyClip[] = {33082, 33081};
constexpr int kFlyButton[] = {33221, 33222};
constexpr int kFlyLibrary[] = {33117, 32951, 33066, 33110, 33085};
constexpr int kFlyShapes[] = {287, 32779, 32780, 32775, 32997, 945, 946};
constexpr int kFlyComponent[] = {6084, 33233, 795, 794, 33224, 792, 793, 33225};
constexpr int kFlyFreehand[] = {640, 641};
constexpr int kFlyTransform[] = {4147, 4148, 32811, 32812, 146, 32840, 32878};
constexpr int kFlyEffect[] = {731, 33223, 637, 730, 33227, 993, 32981};
constexpr int kFlyPointByPoint[] = {32781, 32783};
constexpr int kFlyText[] = {136, 33063};

using E = EmptyOptionsFirst;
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

constexpr PaneCompanion kCompanions[] = {
    {"List of Key Frames", 548}, {"List of Scenes", 928},    {"Symbol Library", 947}, {"List of Shapes", 601},
    {"Score/Timeline", 639},     {"Object Properties", 499}, {"Numeric", 667},        {"Colour", 497},
    {"Movie Overview", 750},
};

constexpr int kMouseTools[] = {4133,  32787, 32775, 32780, 945,   946,   32997, 33063, 32779, 32778,
                               287,   640,   641,   32788, 32785, 32904, 32883, 32786, 32882, 32894,
                               32916, 32917, 32881, 32895, 32915, 32914, 32949, 4149,  108,   32781,
                               32783, 32784, 136,   700,   701,   33078, 553,   625,   626,   627,
                               628,   792,   793,   33225, 794,   33224, 795,   33233, 6084,  6065};

}  // namespace

std::span<const int> MouseToolIds() { return kMouseTools; }

bool IsMouseToolCommand(int commandId) {
    return std::find(std::begin(kMouseTools), std::end(kMouseTools), commandId) != std::end(kMouseTools);
}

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

const FlyoutBar* FindFlyoutBar(int barId) {
    for (const FlyoutBar& f : kFlyouts)
        if (f.barId == barId) return &f;
    return nullptr;
}

PointI FlyoutPosition(RectI button) { return {button.right - 3, button.top + button.Height() / 2}; }

bool IsCornerPress(RectI button, PointI press) {
    return press.x >= button.right - 5 && press.x < button.right && press.y >= button.bottom - 5 &&
           press.y < button.bottom;
}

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
    state.enabled = button.test == ToolTest::Always || host.IsToolAvailable(button.test, button.command);
    const int tool = host.CurrentTool();
    state.lit = tool != 0 && std::find(button.litBy.begin(), button.litBy.end(), tool) != button.litBy.end();
    return state;
}

int PressCommand(const PaletteButton& button, int shownCommand, int scope) {
    static constexpr int kShapeTools[] = {32882, 32894, 32916, 32917};
    static constexpr int kPointTools[] = {32881, 32895, 32915, 32914};
    static constexpr int kJointTools[] = {625, 626, 627, 628};
    const bool known = scope >= 0 && scope <= 3;
    switch (button.press) {
        case PressRule::ShapesByScope:
            return known ? kShapeTools[scope] : 0;
        case PressRule::PointsByScope:
            return known ? kPointTools[scope] : 0;
        case PressRule::HeldPointsOrJoints: {
            const bool point = std::find(std::begin(kPointTools), std::end(kPointTools), shownCommand) !=
                               std::end(kPointTools);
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
    StopTimer();
    m_bPressed = true;
    m_bHeld = false;
    if (inCorner) {
        Hold();
        return;
    }
    m_nTimer = platform::GetHost().StartTimer(kHoverRepeatDelayMs, [this] { Hold(); });
    // Without its timer the press can neither hold nor tell a click from a hold: it does nothing.
    if (m_nTimer == 0) platform::GetHost().MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK);
}

void HoverRepeatPress::Release() {
    // Only a press whose timer has not fired yet is a click.
    const bool click = m_bPressed && !m_bHeld && m_nTimer != 0;
    StopTimer();
    m_bPressed = false;
    if (click && m_Click) m_Click();
}

void HoverRepeatPress::StopTimer() {
    if (m_nTimer != 0) platform::GetHost().StopTimer(m_nTimer);
    m_nTimer = 0;
}

void HoverRepeatPress::Hold() {
    // The timer is one-shot here: the held action runs once per press.
    StopTimer();
    m_bHeld = true;
    if (m_Held) m_Held();
}

int BorderWidthIndex(float thickness, float scaleY) {
    const float b = thickness * scaleY;
    if (b > 0.99f) return static_cast<int>(std::floor(b + 0.1f)) + 2;
    if (b > 0.48f) return 2;
    if (b > 0.2f) return 1;
    return 0;
}

void PalettePlacement::OnMove(int x, int y) {
    if (!m_bPlaced) return;
    m_X = x;
    m_Y = y;
}

PointI PalettePlace(PointI stored, int width, int height, RectI workArea, int barsBottom) {
    const int top = std::max(workArea.top, barsBottom);
    const int x = std::max(workArea.left, std::min(stored.x, workArea.right - width));
    const int y = std::max(top, std::min(stored.y, workArea.bottom - height));
    return {x, y};
}

void PaletteSlots::Create(Slot s) {
    m_Slots[Index(s)] = {true, true};
    Changed(s);
}

void PaletteSlots::Show(Slot s) {
    if (!Exists(s)) {
        Create(s);
        return;
    }
    m_Slots[Index(s)].visible = true;
    Changed(s);
}

void PaletteSlots::Hide(Slot s) {
    if (!Exists(s)) return;
    m_Slots[Index(s)].visible = false;
    Changed(s);
}

void PaletteSlots::Close(Slot s) {
    if (!Exists(s)) return;
    m_Slots[Index(s)] = {};
    Changed(s);
}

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

bool PaletteSlots::ToolsChecked() const {
    return std::any_of(std::begin(m_Slots), std::end(m_Slots), [](const State& st) { return st.exists && st.visible; });
}

Slot PaletteSlots::ForSkillLevel(int skillLevel) {
    switch (skillLevel) {
        case 779:
        case 33095:
            return Slot::Wizard;
        case 773:
            return Slot::Basic;
        default:
            return Slot::Advanced;
    }
}

std::span<const PaneCompanion> PaneCompanions() { return kCompanions; }

int PaneCloseCommand(std::string_view pane) {
    for (const PaneCompanion& c : kCompanions)
        if (pane == c.pane) return c.closeCommand;
    return 0;
}

RectI ExpandedPaneRect(RectI companion, RectI pane) {
    const int left = companion.left + companion.Width() - pane.Width();
    return {left, companion.top, left + pane.Width(), companion.top + pane.Height()};
}

}  // namespace glim::editor::palettes
