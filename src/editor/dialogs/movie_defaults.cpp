/*
 * Works out the values two small dialogs open with and applies what the user confirmed; the
 * dialogs themselves stay outside, reached through callbacks or a plain value struct.
 */
#include "editor/dialogs/movie_defaults.h"

#include <string>

#include "base/app/fun_app.h"
#include "document/fun_doc.h"

namespace glim::editor {

void ApplyDefaultTweens(CFunDoc& doc, app::CFunApp& app, int tweens) {
    // The comparison has to come before the assignment below: afterwards both values would be
    // equal and a changed count would never mark the document modified.
    if (static_cast<unsigned>(tweens) != doc.m_Settings.m_nDefaultTweens) doc.SetModifiedFlag(true);
    doc.m_Settings.m_nDefaultTweens = static_cast<unsigned>(tweens);
    app.m_nDefaultTweens = tweens;
}

bool DefaultTweensCommand(CFunDoc& doc, app::CFunApp& app, const std::function<std::optional<int>(int)>& dialog,
                          const std::function<void()>& showKeyFrame) {
    if (!dialog) return false;
    const std::optional<int> tweens = dialog(static_cast<int>(doc.m_Settings.m_nDefaultTweens));
    if (!tweens || !DefaultTweensAcceptable(*tweens)) return false;
    ApplyDefaultTweens(doc, app, *tweens);
    if (showKeyFrame) showKeyFrame();
    return true;
}

MovieSettingsValues OpenMovieSettings(int width, int height, ColorRef background) {
    MovieSettingsValues v;
    v.width = width;
    v.height = height;
    v.background = background;
    const std::string formed = std::to_string(width) + " x " + std::to_string(height);
    v.sizeMode = 1;
    v.banner = 0;
    for (int i = 0; i < kBannerSizeCount; ++i)
        if (formed == kBannerSizes[i].text) {
            v.banner = i;
            v.sizeMode = 0;
        }
    return v;
}

void SelectBanner(MovieSettingsValues& values, int line) {
    if (line < 0 || line >= kBannerSizeCount) return;
    values.banner = line;
    values.width = kBannerSizes[line].width;
    values.height = kBannerSizes[line].height;
}

}  // namespace glim::editor
