#include "editor/controls/menu_look.h"

#include "editor/controls/flat_toolkit.h"

#include <algorithm>
#include <cctype>

namespace glim::editor::controls {

MenuPalette MakeMenuPalette(ColorRef face, ColorRef darkShadow, ColorRef text, ColorRef shadow) {
    constexpr ColorRef kDarkBlue = 0x800000;
    MenuPalette p{};
    p.highlightFrame = kDarkBlue;
    p.highlightFill = HlsTransform(kDarkBlue, 70, -57);
    p.disabledHighlight = HlsTransform(face, 73, 0);
    p.background = HlsTransform(face, 75, 0);
    p.iconColumn = HlsTransform(face, 20, 0);
    p.separator = HlsTransform(face, -18, 0);
    p.disabledIcon = HlsTransform(face, -27, 0);
    p.face = face;
    p.darkShadow = darkShadow;
    p.text = text;
    p.inactiveText = shadow;
    p.checkFrame = 0;
    return p;
}

std::string MenuCaption(std::string_view text) { return std::string(text.substr(0, text.find('\t'))); }

std::string MeasuredCaption(std::string_view caption) {
    std::string measured(caption);
    const size_t amp = measured.find('&');
    if (amp != std::string::npos) measured.erase(amp, 1);
    return measured;
}

std::string MenuShortcut(std::string_view text) {
    const size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string() : std::string(text.substr(tab + 1));
}

int FindMenuMnemonic(const std::vector<std::string>& captions, char ch) {
    const int want = std::toupper(static_cast<unsigned char>(ch));
    for (size_t n = 0; n < captions.size(); ++n) {
        const std::string& c = captions[n];
        // From the second-last character down: "&" before the letter, itself not doubled.
        for (int i = static_cast<int>(c.size()) - 2; i >= 0; --i) {
            if (c[static_cast<size_t>(i)] != '&') continue;
            if (std::toupper(static_cast<unsigned char>(c[static_cast<size_t>(i) + 1])) != want) continue;
            if (i > 0 && c[static_cast<size_t>(i) - 1] == '&') continue;
            return static_cast<int>(n);
        }
    }
    return -1;
}

namespace {

// How much darker a shadow pixel gets, by its column i (0 at the outer edge's inside) and row j
// from the rounded end.
int ShadowStep(int i, int j) {
    if (j == 0) return 0;
    if (j == 1) return i >= 2 ? 1 : 0;
    if (j == 2) return std::min(i, 2);
    return i;
}

}  // namespace

std::vector<ShadowPixel> BarItemShadow(int height) {
    std::vector<ShadowPixel> pixels;
    for (int i = 0; i < 4; ++i) {
        const int end = height - i - 1 - (i == 0 ? 1 : 0);
        for (int j = i < 2 ? 2 - i : 0; j < end; ++j) pixels.push_back({-i, 4 + j, 93 - 5 * ShadowStep(i, j)});
    }
    return pixels;
}

std::vector<ShadowPixel> PullDownShadow(int width, int height) {
    std::vector<ShadowPixel> pixels;
    const int w = width, h = height;
    // The bottom band, from its rounded left end to its right end under the right band.
    for (int i = 0; i <= w - 2; ++i) {
        const int end = i > w - 8 ? w - 4 - i : 4;
        const int start = i < 2 ? 2 - i : i > w - 7 ? i - w + 7 : 0;
        for (int j = start; j < end; ++j) {
            // Here the column's own place rounds the end and the row's depth darkens it.
            const int a = i == 0 ? 0 : i == 1 ? (j >= 2 ? 1 : 0) : i == 2 ? std::min(j, 2) : j;
            pixels.push_back({i + 4, h - 1 - j, 93 - 5 * a});
        }
    }
    // The right band, from its rounded top down to the bottom band.
    for (int i = 0; i < 4; ++i) {
        const int end = h - 5 - i - (i == 0 ? 1 : 0);
        for (int j = i < 2 ? 2 - i : 0; j < end; ++j) pixels.push_back({w - 1 - i, j + 4, 93 - 5 * ShadowStep(i, j)});
    }
    return pixels;
}

ColorRef Darken(ColorRef colour, int percent) {
    return MakeRgb(RedOf(colour) * percent / 100, GreenOf(colour) * percent / 100, BlueOf(colour) * percent / 100);
}

bool LendsMenuIcons(std::string_view barClass) {
    static constexpr std::string_view kProgramBars[] = {"CListsBarW",     "CListsBarA", "CListsBar", "CSpriteBar",
                                                        "CSingleStepBar", "CSymbolBar", "CBonesBar"};
    return std::find(std::begin(kProgramBars), std::end(kProgramBars), barClass) == std::end(kProgramBars);
}

}  // namespace glim::editor::controls
