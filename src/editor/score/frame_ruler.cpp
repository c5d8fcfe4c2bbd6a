#include "editor/score/frame_ruler.h"

#include <algorithm>

namespace glim::editor::score {

namespace {
constexpr int kColumn = 8;
// The after-scene box ends here at the latest, however wide the ruler.
constexpr int kFarthestRight = 10000;
}  // namespace

FrameRulerPicture LayFrameRuler(const RectI& item, int firstVisible, int sceneFrameCount,
                                const std::vector<bool>& selected) {
    const int l = item.left, t = item.top, r = item.right, b = item.bottom;
    FrameRulerPicture pic;
    pic.face = {l + 2, t + 2, r - 2, b - 2};
    // Frame number n (from 1) has its tick at x0 + 8n and its column after it.
    const int f = firstVisible + 1;
    const int m = (t + b) / 2;
    const int x0 = l - kColumn * f;

    for (std::size_t k = 0; k < selected.size(); ++k) {
        if (!selected[k]) continue;
        const int left = x0 + kColumn * static_cast<int>(k) + 9;
        const int right = x0 + kColumn * static_cast<int>(k) + 16;
        if (left >= l && right < r) pic.selected.push_back({left, t + 2, right, b - 2});
    }

    RectI after{std::max(x0 + kColumn * sceneFrameCount + 7, l + 2), t + 2, std::min(kFarthestRight, r - 2), b - 2};
    if (!after.IsEmpty()) pic.afterScene = after;

    for (int n = f;; ++n) {
        const int x = x0 + kColumn * n;
        // Never the first two numbers shown: the first sits on the ruler's edge.
        if (n % 10 == 0 && n > f + 1 && x - 9 < r - 10) pic.labels.push_back({n, {x - 14, m - 8, x + 14, m}});
        if (n > f) pic.ticks.push_back({x, m + 1, m + (n % 5 == 0 ? 8 : 5)});
        if (x + kColumn > r - 3) break;
    }
    return pic;
}

}  // namespace glim::editor::score
