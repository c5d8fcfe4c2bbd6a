#include "editor/bars/top_bars.h"

#include "editor/commands/tween_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace glim::editor::bars {

namespace {

constexpr int kNavButtons[] = {4136, 4150, 283,  4136, 154,  4137, 155,  4136, 4174,
                               4136, 182,  4175, 4136, 4176, 670,  4136, 676,  921};
constexpr int kNavXButtons[] = {4136, 4150};
constexpr int kListsWButtons[] = {4150, 4174, 154, 4175, 670, 671};
constexpr int kListsALarge[] = {57600, 57601, 57603, 632, 0,    32952, 638,  33150, 0,     32907, 4144, 4145,
                                0,     57643, 57644, 0,   4133, 132,   4174, 0,     57670, 670,   671};
constexpr int kListsASmall[] = {57600, 57601, 57603, 632, 0,    32952, 638,   33150, 0,  57643,
                                57644, 0,     4133,  132, 4174, 0,     57670, 670,   671};
constexpr int kSpriteButtons[] = {4136,  4150, 0,    154, 0,    32952, 638,   0, 57643,
                                  57644, 0,    4133, 132, 4174, 0,     33084, 0, 57670};
constexpr int kSingleStepButtons[] = {4136, 182, 283, 4150, 4137, 173, 229, 32874, 32873, 116, 32872};
constexpr int kSymbolButtons[] = {4136, 4150,  0,     154, 0,    182, 4175, 4176, 0,    32952,
                                  0,    57643, 57644, 0,   4133, 132, 4174, 0,    57670};
constexpr int kBonesButtons[] = {4136, 4150, 0, 154, 0, 182, 4175, 0, 57643, 57644, 0, 4133, 132, 4174, 0, 57670};

constexpr int kClassicButtons[] = {
    338,   32881, 32979, 32978, 635,   33195, 32775, 32780, 32997, 32779, 287,   32781, 32783, 640,   945,
    946,   641,   136,   33063, 32904, 32786, 4147,  4148,  32811, 32812, 146,   32840, 32878, 32784, 32951,
    33066, 33110, 33085, 33117, 33082, 33081, 33221, 33222, 792,   793,   794,   33224, 795,   33225, 32874,
    32873, 229,   116,   32872, 33084, 57600, 57601, 57603, 632,   32952, 638,   33150, 32907, 33067, 4144,
    4145,  57643, 57644, 4133,  132,   57670, 731,   637,   730,   32981, 33227, 993,   33233, 6084,  33223};

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::span<const int> ClassicToolBarButtons() { return kClassicButtons; }

std::span<const int> BarButtons(int barId, bool large) {
    switch (barId) {
        case kNavBar:
            return kNavButtons;
        case kNavBarX:
            return kNavXButtons;
        case kListsBarW:
            return kListsWButtons;
        case kListsBarA:
            return large ? std::span<const int>(kListsALarge) : std::span<const int>(kListsASmall);
        case kSpriteBar:
            return kSpriteButtons;
        case kSingleStepBar:
            return kSingleStepButtons;
        case kSymbolBar:
            return kSymbolButtons;
        case kBonesBar:
            return kBonesButtons;
        default:
            return {};
    }
}

int FindButtonIndex(std::span<const int> buttons, int id) {
    const auto it = std::find(buttons.begin(), buttons.end(), id);
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

int ImageIndex(std::span<const int> buttons, int id) {
    const int at = FindButtonIndex(buttons, id);
    if (at < 0 || id == 0) return -1;
    return static_cast<int>(std::count_if(buttons.begin(), buttons.begin() + at, [](int b) { return b != 0; }));
}

int ImageCount(int bitmapWidth, int imageWidth) { return imageWidth > 0 ? bitmapWidth / imageWidth : 0; }

CentreStrip LayOutCentreStrip(RectI r, bool comboBox) {
    const int d = (r.Width() - 6) / 2;
    CentreStrip s;
    s.upper = {r.left + d, r.top, r.right - d, r.top + 3};
    s.lower = {r.left + d, r.bottom - 3, r.right - d, r.bottom};
    s.control = {r.left, r.top + 3, r.right, comboBox ? r.top + 3 + 153 : r.bottom - 3};
    return s;
}

int FindZoomIndex(float zoom) {
    for (int i = 0; i < 11; ++i)
        if (kZoomFactors[i] == zoom) return i;
    return -1;
}

float GetZoomFactor(int index) { return index >= 0 && index < 11 ? kZoomFactors[index] : 0.0f; }

std::vector<std::string> ZoomListTexts() {
    std::vector<std::string> texts{".5x"};
    for (int i = 1; i < 11; ++i) texts.push_back(std::to_string(static_cast<int>(kZoomFactors[i])) + "x");
    return texts;
}

int ZoneSwitch::ClickAt(int x) const {
    const int at = x - m_nOrigin;
    for (const Zone& z : m_Zones)
        if (z.command != 0 && at >= z.left && at <= z.right) return z.command;
    return 0;
}

ZoneSwitch StyleSwitch() { return ZoneSwitch({{779, 9, 67}, {33095, 84, 161}}); }

ZoneSwitch WizardStepSwitch() { return ZoneSwitch({{785, 2, 80}, {786, 90, 164}, {787, 174, 245}}); }

int StyleSwitchFrame(int skillLevel) {
    switch (skillLevel) {
        case 33096:
            return 2;
        case 773:
            return 3;
        default:
            return 1;
    }
}

bool ListsBarUsesLargeSet(int fullScreenWidth, int largeIconToolbar) {
    return fullScreenWidth > 900 && largeIconToolbar == 0;
}

int NavSliderWidth(int fullScreenWidth, int newWidth) {
    const int w = newWidth > 0 ? newWidth : fullScreenWidth;
    const int width = fullScreenWidth > 650 ? w - 580 : 125;
    return std::max(width, 100);
}

std::string IntervalText(int value, bool seconds, double framesPerSecond) {
    // A movie without a rate has no time to show.
    if (seconds && !(framesPerSecond > 0)) return {};
    const int unit = seconds ? kTweenUnitSeconds : kTweenUnitTweens;
    return " " + FormatTweenValue(value, unit, framesPerSecond) + " " + kTweenUnitNames[unit];
}

std::string KeyFrameTimeText(std::span<const int> tweenCounts, int currentIndex, double framesPerSecond) {
    if (!(framesPerSecond > 0)) return {};
    long long frames = 0;
    for (int i = 0; i < static_cast<int>(tweenCounts.size()) && i != currentIndex; ++i) frames += tweenCounts[i] + 1;
    std::string text = Format("%#5.1f", static_cast<double>(frames) / framesPerSecond);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text + " sec";
}

std::optional<int> NavScrollTarget(ScrollCode code, int position, int rangeMax, int sceneFirst, int thumb,
                                   bool playing) {
    if (playing) return std::nullopt;
    switch (code) {
        case ScrollCode::LineLeft:
        case ScrollCode::PageLeft:
            if (position > 1) return position + sceneFirst - 2;
            return std::nullopt;
        case ScrollCode::LineRight:
        case ScrollCode::PageRight:
            if (position < rangeMax) return position + sceneFirst;
            return std::nullopt;
        case ScrollCode::ThumbTrack:
            return thumb + sceneFirst - 1;
        default:
            return std::nullopt;
    }
}

int NavLimitState(int position, int rangeMax) {
    int state = 0;
    if (position == rangeMax) state = 2;
    if (position == 1) state = 1;
    return state;
}

std::string SpriteBarName(const std::string& name) { return " Movie Clip " + name; }
std::string SymbolBarName(const std::string& name) { return " Button " + name; }
std::string BonesBarName(const std::string& name) { return " Shape " + name; }
std::string GoToText(const std::string& text) { return " " + text; }
std::string BonesBodyText() { return " Shape body"; }
std::string TweenText(const std::string& text) { return " Tween  " + text; }

std::vector<std::string> WizardListTexts() {
    return {"Select a wizard...", "Banner", "New text effect", "New image effect", "New slide show"};
}

}  // namespace glim::editor::bars
