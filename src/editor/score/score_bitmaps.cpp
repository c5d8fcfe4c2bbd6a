#include "editor/score/score_bitmaps.h"

#include <algorithm>

namespace glim::editor::score {
namespace {

// The colour each effect family is drawn in, so that a mixture shows its parts side by side.
constexpr ColorRef kFadeColour = render::Rgb(90, 90, 90);
constexpr ColorRef kSizeColour = render::Rgb(0, 120, 0);
constexpr ColorRef kZoomColour = render::Rgb(0, 0, 170);
constexpr ColorRef kRotateColour = render::Rgb(170, 80, 0);
constexpr ColorRef kScriptColour = render::Rgb(140, 0, 140);

// One 12 x 11 effect icon made of vertical bands, one per family, each showing a rising (start)
// or falling (end) wedge so that the icon reads in the direction of the effect.
void DrawEffectIcon(RasterCanvas& c, int x0, std::initializer_list<ColorRef> bands, bool rising) {
    const int n = static_cast<int>(bands.size());
    int b = 0;
    for (ColorRef colour : bands) {
        const int from = x0 + 12 * b / n, to = x0 + 12 * (b + 1) / n;
        for (int x = from; x < to; ++x) {
            const int step = rising ? x - x0 : x0 + 11 - x;
            const int h = 2 + step * 8 / 11;
            for (int y = 10 - h; y <= 10; ++y) c.SetPixel(x, y, colour);
        }
        ++b;
    }
}

}  // namespace

ScoreBitmaps::ScoreBitmaps() {
    kindIcons.Create(230, kKindIconHeight);
    kindIcons.Fill(0xFFFFFF);
    // Each kind icon is a framed square in a colour of its own, with a notch telling mask (70)
    // from masked (60).
    for (int x0 = 0; x0 < 230; x0 += kKindIconWidth) {
        const ColorRef colour = render::Rgb((x0 * 37) % 200, (x0 * 73) % 200, (x0 * 11) % 200 + 40);
        kindIcons.FillRect({x0 + 1, 1, x0 + 9, 10}, colour);
        kindIcons.FillRect({x0 + 3, 3, x0 + 7, 8}, 0xFFFFFF);
    }
    kindIcons.FillRect({61, 3, 69, 8}, render::Rgb(120, 120, 120));
    kindIcons.FillRect({71, 1, 79, 10}, render::Rgb(0, 0, 0));

    effectIcons.Create(288, kEffectIconHeight);
    effectIcons.Fill(0xFFFFFF);
    struct Icon {
        int x;
        std::initializer_list<ColorRef> bands;
        bool rising;
    };
    const Icon icons[] = {
        {0, {kFadeColour}, true},
        {12, {kFadeColour}, false},
        {24, {kSizeColour}, true},
        {36, {kSizeColour}, false},
        {48, {kZoomColour}, true},
        {60, {kZoomColour}, false},
        {72, {kRotateColour, kRotateColour}, true},  // spin
        {96, {kRotateColour}, true},
        {108, {kFadeColour, kSizeColour}, true},
        {120, {kFadeColour, kZoomColour}, true},
        {132, {kFadeColour, kSizeColour}, false},
        {144, {kFadeColour, kZoomColour}, false},
        {156, {kFadeColour, kRotateColour}, true},
        {168, {kFadeColour, kRotateColour}, false},
        {180, {kSizeColour, kRotateColour}, true},
        {192, {kSizeColour, kRotateColour}, false},
        {204, {kZoomColour, kRotateColour}, true},
        {216, {kZoomColour, kRotateColour}, false},
        {228, {kFadeColour, kSizeColour, kRotateColour}, true},
        {240, {kFadeColour, kZoomColour, kRotateColour}, true},
        {252, {kFadeColour, kSizeColour, kRotateColour}, false},
        {264, {kFadeColour, kZoomColour, kRotateColour}, false},
        {276, {kScriptColour}, true},
    };
    for (const Icon& icon : icons) DrawEffectIcon(effectIcons, icon.x, icon.bands, icon.rising);

    markIcons.Create(15, kMarkIconHeight);
    markIcons.Fill(0xFFFFFF);
    // The action: a filled diamond; the sound's start: a speaker; its continuation: a thin bar.
    for (int y = 0; y < 9; ++y) {
        const int half = std::min(y, 8 - y) / 2;
        for (int x = 2 - half; x <= 2 + half; ++x) markIcons.SetPixel(kActionIconX + x, y, render::Rgb(0, 0, 160));
    }
    markIcons.FillRect({kSoundStartIconX, 3, kSoundStartIconX + 2, 6}, render::Rgb(0, 110, 0));
    for (int x = 2; x < 5; ++x)
        for (int y = 4 - x; y <= 4 + x; ++y) markIcons.SetPixel(kSoundStartIconX + x, y, render::Rgb(0, 110, 0));
    markIcons.FillRect({kSoundContinuesIconX, 4, kSoundContinuesIconX + 5, 5}, render::Rgb(0, 110, 0));
}

}  // namespace glim::editor::score
