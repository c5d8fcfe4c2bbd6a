#pragma once
// What the window's dockable bars hold and compute, without any drawing: the button strips of
// each bar, the placement of a control over its separator, the zoom lists, the switches with
// zones, the navigation bar's numbers and the texts the bars show. The Qt bars draw from these.

#include "geom/rect.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glim::editor::bars {

// Bar ids; also the ids by which the window asks for a bar.
enum BarId : int {
    kNavBar = 4249,
    kNavBarX = 828,
    kListsBarW = 781,
    kListsBarA = 631,
    kSpriteBar = 702,
    kSingleStepBar = 281,
    kSymbolBar = 511,
    kBonesBar = 533,
};

// The classic tool bar: made with the window and kept hidden; its buttons run the window's
// commands and show their tips and prompts.
inline constexpr int kClassicToolBar = 796;
std::span<const int> ClassicToolBarButtons();

// The button strip of a bar: command buttons, placeholders (turned into controls) and 0 for
// separators. The lists bar has a large and a small set.
std::span<const int> BarButtons(int barId, bool large = true);
// The index of the first button carrying id, or -1.
int FindButtonIndex(std::span<const int> buttons, int id);
// The place in the bar's picture strip of the button carrying id: every button but a separator
// takes the next picture. -1 when the bar has no such button.
int ImageIndex(std::span<const int> buttons, int id);
// Images in a strip: the spare columns of a width that is not a multiple are ignored.
int ImageCount(int bitmapWidth, int imageWidth);

// A control laid over a separator that is taller than it: two fillers cover the etched line
// above and below, the control gets the rest; a combo box keeps its top and drops 153 pixels.
struct CentreStrip {
    RectI upper;
    RectI lower;
    RectI control;
};
CentreStrip LayOutCentreStrip(RectI separator, bool comboBox);

// The zoom list of the lists, movie-clip, button-symbol and bones bars.
inline constexpr float kZoomFactors[11] = {0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The first index whose factor equals zoom exactly, or -1.
int FindZoomIndex(float zoom);
// The factor at index; 0 for an index outside the list (-1: nothing selected).
float GetZoomFactor(int index);
// ".5x", "1x" ... "10x".
std::vector<std::string> ZoomListTexts();

// An owner-drawn strip with up to four click zones; the origin is its x in the bar.
struct Zone {
    int command;
    int left;
    int right;  // inclusive
};
class ZoneSwitch {
public:
    ZoneSwitch() = default;
    explicit ZoneSwitch(std::vector<Zone> zones) : m_Zones(std::move(zones)) {}
    void SetOrigin(int x) { m_nOrigin = x; }
    int Origin() const { return m_nOrigin; }
    void SetFrame(int frame) { m_nFrame = frame; }
    int Frame() const { return m_nFrame; }
    // The command of the first zone holding a click at bar position x (ends included), or 0. A
    // zone whose command is 0 is switched off.
    int ClickAt(int x) const;
    const std::vector<Zone>& Zones() const { return m_Zones; }

private:
    std::vector<Zone> m_Zones;
    int m_nOrigin = 0;
    int m_nFrame = 0;
};
// The style switch of both lists bars (779 Wizards, 33095 Basic) and the wizard-step switch.
ZoneSwitch StyleSwitch();
ZoneSwitch WizardStepSwitch();
// The style switch's frame for a skill level: Basic 1, Advanced 2, 773 3, any other 1.
int StyleSwitchFrame(int skillLevel);
// The lists bar uses its large set on screens wider than 900 unless large icons are refused.
bool ListsBarUsesLargeSet(int fullScreenWidth, int largeIconToolbar);
// A placeholder's width: the wide value on screens wider than 650.
inline int PlaceholderWidth(int narrow, int wide, int fullScreenWidth) { return fullScreenWidth > 650 ? wide : narrow; }

// ---- the navigation bar ----

// The slider's width: the full screen's width, or the window's new width while it is rebuilt
// after a resize; W - 580 on wide screens, 125 otherwise, at least 100.
int NavSliderWidth(int fullScreenWidth, int newWidth);
// The interval read-out: " <n> tweens", or the interval in seconds at the movie's rate,
// " 1.000 sec" for 11 tweens at 12 frames a second. A rate of 0 shows no seconds (empty).
std::string IntervalText(int value, bool seconds, double framesPerSecond);
// The key frame's time: the tweens and key frames before it at the movie's rate, "2.5 sec";
// empty when the rate is not above 0.
std::string KeyFrameTimeText(std::span<const int> tweenCounts, int currentIndex, double framesPerSecond);
// What the slider's scroll codes do: the key frame to go to, or nothing. Positions are 1-based
// within the scene whose first key frame is sceneFirst.
enum class ScrollCode { LineLeft, PageLeft, LineRight, PageRight, ThumbTrack, Other };
std::optional<int> NavScrollTarget(ScrollCode code, int position, int rangeMax, int sceneFirst, int thumb,
                                   bool playing);
// The arrows' limit state after a refresh: 0, 2 at the range's end, 1 at its start (so a
// one-frame movie ends with 1).
int NavLimitState(int position, int rangeMax);

// ---- texts the bars show ----
std::string SpriteBarName(const std::string& name);  // " Movie Clip <name>"
std::string SymbolBarName(const std::string& name);  // " Button <name>"
std::string BonesBarName(const std::string& name);   // " Shape <name>"
std::string GoToText(const std::string& text);       // " <text>"
std::string BonesBodyText();                         // " Shape body"
std::string TweenText(const std::string& text);      // " Tween  <text>"
std::vector<std::string> WizardListTexts();

}  // namespace glim::editor::bars
