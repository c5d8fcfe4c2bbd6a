#pragma once
// "Default Tweens" (Frames/Default Tweens...) and "Movie Settings" (the banner wizard's first
// step): what the dialogs show, their ranges, and what a confirmed dialog changes.

#include <functional>
#include <optional>

#include "editor/table/command_ids.h"
#include "geom/color.h"

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr int kMaxDefaultTweenCount = 10000;
inline constexpr const char* kDefaultTweensCaption = "Default Tweens";
inline constexpr const char* kDefaultTweensLabel = "Default tweens per key frame";

inline bool DefaultTweensAcceptable(int tweens) { return tweens >= 0 && tweens <= kMaxDefaultTweenCount; }

// The confirmed dialog: a changed count marks the document modified; the document and the
// application's default take it.
void ApplyDefaultTweens(CFunDoc& doc, app::CFunApp& app, int tweens);
// The command: the dialog's answer (nothing on Cancel), then the navigation bar shows the key
// frame again. False when cancelled or out of range.
bool DefaultTweensCommand(CFunDoc& doc, app::CFunApp& app, const std::function<std::optional<int>(int)>& dialog,
                          const std::function<void()>& showKeyFrame);

// ---- "Movie Settings"
inline constexpr const char* kMovieSettingsCaption = "Movie Settings";
inline constexpr int kMinBannerSide = 2;
inline constexpr int kMaxBannerSide = 2000;
struct BannerSize {
    const char* text;
    int width;
    int height;
};
inline constexpr BannerSize kBannerSizes[] = {{"88 x 31", 88, 31},    {"120 x 30", 120, 30}, {"120 x 600", 120, 600},
                                              {"230 x 33", 230, 33},  {"234 x 60", 234, 60}, {"468 x 60", 468, 60},
                                              {"600 x 400", 600, 400}};
inline constexpr int kBannerSizeCount = 7;

struct MovieSettingsValues {
    int width = 550;
    int height = 400;
    ColorRef background = 0xFFFFFF;
    int sizeMode = 0;  // 0 "Standard" (a banner size), 1 "User defined"
    int banner = 0;    // the drop-down's line
};

// The dialog as it opens: "Standard" on the line of a banner of that size, else "User defined"
// with the first line shown.
MovieSettingsValues OpenMovieSettings(int width, int height, ColorRef background);
// A banner line chosen: the size follows; a line outside the list changes nothing.
void SelectBanner(MovieSettingsValues& values, int line);
inline bool MovieSettingsSizeAcceptable(int width, int height) {
    return width >= kMinBannerSide && width <= kMaxBannerSide && height >= kMinBannerSide && height <= kMaxBannerSide;
}

}  // namespace glim::editor
