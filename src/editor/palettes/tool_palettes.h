#pragma once
// The Tools palettes without drawing: their buttons (image, command, the tools that light a
// button, the test that enables it, the fly-out bar of its corner), the fly-out bars, the four
// palette slots of the window with the Views/Tools toggle, the palette's remembered place and
// the page host of its options area.

#include "editor/tools/palette_ids.h"
#include "geom/rect.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glim::editor::palettes {

enum PaletteTemplate : int {
    kToolsPalette = 4319,   // the column of tool groups with the options area
    kWizardPalette = 4360,  // the short column of the Wizards and Basic levels
    kBonesPalette = 4320,
};

// What enables a button: the tool-availability test of the window that answers for it.
enum class ToolTest {
    SelectShape,
    Point,
    Import,
    MovieClip,
    Button,
    Library,
    StandardShape,
    Component,
    Freehand,
    PointByPoint,
    Line,
    Text,
    AddPoint,
    DeletePoint,
    Curve,
    Transform,
    Effect,
    Fill,
    Always,
    NotPlaying,    // the skeleton button: only while nothing plays
    ShareJoints,   // more than one shape in the current key frame
    UnjoinJoints,  // a skeleton in the current key frame
};

// What pressing a button sends. Plain: its command at the press. The by-scope buttons send the
// select tool of the window's frame scope. Held buttons (hover-repeat, auto-repeat kept) send
// on release before their repeat timer fires; once it fires their held action runs instead.
enum class PressRule {
    Plain,
    ShapesByScope,       // 32882, 32894, 32916, 32917 for scopes 0..3
    PointsByScope,       // 32881, 32895, 32915, 32914 for scopes 0..3
    HeldPointsOrJoints,  // the point tools by scope for a point command, else the joint tools
    HeldCommand,         // its command (the transform button: the transform tools pop-up held)
};

struct PaletteButton {
    int control;
    const char* group;           // the group class's name
    int image;                   // index in the palette's strip; -1: the fill button's own bitmap
    int command;                 // the command a click sends
    std::span<const int> litBy;  // lit while the current tool is one of these; empty: never
    ToolTest test;
    int flyoutBar;  // the bar the corner opens; 0: no corner action
    const char* tip;
    bool hotImage;  // has a lit image in the white strip
    PressRule press = PressRule::Plain;
};

std::span<const PaletteButton> PaletteButtons(int paletteTemplate);
const PaletteButton* FindPaletteButton(int paletteTemplate, int control);

// A fly-out bar of tool variants, opened from a palette button's corner.
enum class EmptyOptionsFirst { No, Yes, WhenNotBusy };
struct FlyoutBar {
    int barId;
    int bitmap;
    int paletteButton;
    std::span<const int> buttons;
    int maskFlag;
    bool endEditFirst;  // EndEditsDiscardingFrameUndo (true, true) rather than (false, false)
    EmptyOptionsFirst emptyOptions;
};
std::span<const FlyoutBar> FlyoutBars();
const FlyoutBar* FindFlyoutBar(int barId);
// Where a fly-out floats beside its palette button (screen coordinates): 3 pixels inside the
// button's right edge, at half its height.
PointI FlyoutPosition(RectI button);
// The corner square that opens the fly-out: 5 x 5 pixels in the button's top-right corner.
bool IsCornerPress(RectI button, PointI press);

// The window's answers for the buttons.
class PaletteHost {
public:
    virtual ~PaletteHost() = default;
    virtual bool IsToolAvailable(ToolTest test, int command) const = 0;
    virtual int CurrentTool() const = 0;
    // The frame scope the select buttons post their tool for (0 this frame .. 3 to the last).
    virtual int FrameScope() const { return 0; }
};

// A palette button's own enable test, which need not be its command's: every tool asks for a
// still movie, and those that add to the movie (import, symbols, libraries, shapes, components,
// freehand, point by point, text) also for the busy flag clear. Empty for the tests the window
// answers from the key frame (the joint buttons) and for Always.
std::optional<bool> ToolTestHolds(ToolTest test, bool playing, bool busy);

struct ButtonState {
    bool enabled = false;
    bool lit = false;
};
ButtonState UpdateButton(const PaletteButton& button, const PaletteHost& host);

// The command a press of the button sends, for the command its face shows and the window's
// frame scope; 0 sends nothing (a by-scope button with a scope outside 0..3).
int PressCommand(const PaletteButton& button, int shownCommand, int scope);
inline bool IsHeldButton(const PaletteButton& button) {
    return button.press == PressRule::HeldPointsOrJoints || button.press == PressRule::HeldCommand;
}

// One press of a press-and-hold button (a hover-repeat button, 250 ms; an auto-repeat button,
// 200 ms): its hold timer (window timer 1224, run through the host's timers) starts at the press.
// A release before it fires clicks; once it fires the held action runs and the release does
// nothing more. A press in the button's hold square runs the held action at once. When no timer
// can be had the user is told and the press does nothing.
inline constexpr int kHoverRepeatTimer = 1224;
inline constexpr unsigned kHoverRepeatDelayMs = 250;
inline constexpr unsigned kAutoRepeatDelayMs = 200;
class HoverRepeatPress {
public:
    HoverRepeatPress(std::function<void()> click, std::function<void()> held, unsigned delayMs = kHoverRepeatDelayMs)
        : m_Click(std::move(click)), m_Held(std::move(held)), m_nDelayMs(delayMs) {}
    ~HoverRepeatPress() { StopTimer(); }
    HoverRepeatPress(const HoverRepeatPress&) = delete;
    HoverRepeatPress& operator=(const HoverRepeatPress&) = delete;

    void Press(bool inCorner);
    void Release();
    bool Pending() const { return m_nTimer != 0; }

private:
    void StopTimer();
    void Hold();
    std::function<void()> m_Click;
    std::function<void()> m_Held;
    unsigned m_nDelayMs;
    int m_nTimer = 0;
    bool m_bPressed = false;
    bool m_bHeld = false;
};

// The border-width list's entry for a border of thickness x scale.
int BorderWidthIndex(float thickness, float scaleY);

// The palette's remembered place: moves are recorded once the palette has placed itself.
class PalettePlacement {
public:
    PalettePlacement(int& x, int& y) : m_X(x), m_Y(y) {}
    void MarkPlaced() { m_bPlaced = true; }
    bool Placed() const { return m_bPlaced; }
    // The palette's window moved: (x, y) is its outer top-left corner, the place it opens at.
    void OnMove(int x, int y);

private:
    int& m_X;
    int& m_Y;
    bool m_bPlaced = false;
};

// Where a palette of the given outer size opens: its stored place, moved as little as needed to
// lie on the work area and below the main window's bars (`barsBottom`, a screen y). A palette
// taller than the room below the bars keeps its top below them.
PointI PalettePlace(PointI stored, int width, int height, RectI workArea, int barsBottom);

// The window's four palette slots.
enum class Slot { Advanced, Wizard, Basic, Bones };

// The window that makes and shows the palettes' widgets.
class PaletteWindow {
public:
    virtual ~PaletteWindow() = default;
    // A palette of the slot was made, shown, hidden or closed.
    virtual void PaletteChanged(Slot slot) = 0;
};

class PaletteSlots {
public:
    bool Exists(Slot s) const { return m_Slots[Index(s)].exists; }
    bool Visible(Slot s) const { return Exists(s) && m_Slots[Index(s)].visible; }
    // Create replaces a palette of the slot; Show creates one when the slot is empty.
    void Create(Slot s);
    void Show(Slot s);
    void Hide(Slot s);
    void Close(Slot s);
    // Views/Tools: the bones palette while bones are made, else the advanced or level-773
    // palette; the wizard palette is left alone.
    void ToggleTools(bool busy);
    // Its check mark: some slot holds a visible palette.
    bool ToolsChecked() const;
    // The palette slot of a skill level.
    static Slot ForSkillLevel(int skillLevel);
    static int TemplateOf(Slot s) {
        return s == Slot::Wizard ? kWizardPalette : s == Slot::Bones ? kBonesPalette : kToolsPalette;
    }
    // The window told after a palette of a slot was made, shown, hidden or closed; none without a
    // window.
    PaletteWindow* window = nullptr;

private:
    struct State {
        bool exists = false;
        bool visible = false;
    };
    static int Index(Slot s) { return static_cast<int>(s); }
    void Changed(Slot s) {
        if (window) window->PaletteChanged(s);
    }
    State m_Slots[4];
};

// ---- pane companions ----
struct PaneCompanion {
    const char* pane;
    int closeCommand;
};
std::span<const PaneCompanion> PaneCompanions();
// The command the close box of a pane's companion posts; 0 for a pane not in the table.
int PaneCloseCommand(std::string_view pane);
// Where Expand puts the pane: its size kept, its right edge at the companion's right edge and
// its top at the companion's top (a pane wider than the space to the left goes off screen).
RectI ExpandedPaneRect(RectI companion, RectI pane);

}  // namespace glim::editor::palettes
