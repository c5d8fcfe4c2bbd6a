#include "editor/dialogs/slide_show_wizard.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/app/effect_tables.h"
#include "base/host/host.h"

namespace glim::editor {

namespace fs = std::filesystem;

SlideShowSettings NewSlideShowSettings(int width, int height, ColorRef background, const std::string& folder) {
    SlideShowSettings s;
    s.movieWidth = width;
    s.movieHeight = height;
    s.background = background;
    s.imageFolder = folder;
    return s;
}

void MoveSelectedSlidesUp(std::vector<SlideImageItem>& images) {
    const auto first = std::find_if(images.begin(), images.end(), [](const SlideImageItem& i) { return i.selected; });
    if (first == images.end() || first == images.begin()) return;
    const std::size_t g = static_cast<std::size_t>(first - images.begin()) - 1;
    std::vector<SlideImageItem> order(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(g));
    for (const SlideImageItem& i : images)
        if (i.selected) order.push_back(i);
    for (std::size_t k = g; k < images.size(); ++k)
        if (!images[k].selected) order.push_back(images[k]);
    images = std::move(order);
}

void MoveSelectedSlidesDown(std::vector<SlideImageItem>& images) {
    const auto last = std::find_if(images.rbegin(), images.rend(), [](const SlideImageItem& i) { return i.selected; });
    if (last == images.rend() || last == images.rbegin()) return;
    const std::size_t h = static_cast<std::size_t>(images.rend() - last);  // the image after the last flagged
    std::vector<SlideImageItem> order;
    for (std::size_t k = 0; k <= h; ++k)
        if (!images[k].selected) order.push_back(images[k]);
    for (const SlideImageItem& i : images)
        if (i.selected) order.push_back(i);
    for (std::size_t k = h + 1; k < images.size(); ++k)
        if (!images[k].selected) order.push_back(images[k]);
    images = std::move(order);
}

std::vector<SlideImageItem> ScanSlideImages(const std::string& folder, int construction) {
    std::error_code ec;
    const fs::path where = folder;
    if (folder.empty() || !fs::is_directory(where, ec)) {
        platform::GetHost().Message(kSlideFolderMissing);
        return {};
    }
    std::vector<std::string> kinds = {"gif", "jpg", "png"};
    if (construction == kSlidesByKeyFrames) {
        kinds.insert(kinds.begin(), "bmp");
        kinds.push_back("tif");
    }
    std::vector<std::vector<std::string>> found(kinds.size());
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        if (ext.size() < 2) continue;
        ext.erase(0, 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto kind = std::find(kinds.begin(), kinds.end(), ext);
        if (kind != kinds.end())
            found[static_cast<std::size_t>(kind - kinds.begin())].push_back(it->path().filename().string());
    }
    std::vector<SlideImageItem> images;
    for (std::vector<std::string>& names : found) {
        std::sort(names.begin(), names.end());
        for (std::string& name : names) images.push_back({0, std::move(name)});
    }
    return images;
}

std::vector<std::string> SlideTransitionLines(int construction, const EffectTables* table) {
    if (construction == kSlidesByKeyFrames) return {kSlideKeyFrameTransitions[0], kSlideKeyFrameTransitions[1]};
    std::vector<std::string> lines;
    for (int i = 0; table && i < table->GetTransitionCount(); ++i) lines.push_back(table->GetTransition(i)->name);
    return lines;
}

int SlideTransitionLine(const SlideShowSettings& s, const EffectTables* table) {
    if (s.construction == kSlidesByKeyFrames) return s.keyFrameTransition;
    for (int i = 0; table && i < table->GetTransitionCount(); ++i)
        if (table->GetTransition(i)->id == s.transitionId) return i;
    return -1;
}

void ChooseSlideTransition(SlideShowSettings& s, int line, const EffectTables* table) {
    if (s.construction == kSlidesByKeyFrames) {
        s.keyFrameTransition = line;
        return;
    }
    if (table && line >= 0 && line < table->GetTransitionCount()) s.transitionId = table->GetTransition(line)->id;
}

SlideMovieSettingsPage SlideMovieSettingsPage::Of(const SlideShowSettings& s) {
    SlideMovieSettingsPage page;
    page.background = s.background;
    page.width = s.movieWidth;
    page.height = s.movieHeight;
    return page;
}

bool SlideMovieSettingsPage::Leave(SlideShowSettings& s) const {
    const auto inRange = [](int v) { return v >= kSlideMovieMinSize && v <= kSlideMovieMaxSize; };
    if (!inRange(width) || !inRange(height)) return false;
    s.background = background;
    s.movieHeight = height;
    s.movieWidth = width;
    s.userSize = sizeMode;
    s.embedLoad = embedLoad;
    s.cropScale = cropScale;
    return true;
}

}  // namespace glim::editor
