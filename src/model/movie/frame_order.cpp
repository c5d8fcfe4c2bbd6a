/*
 * Reorders the key frames selected in the tree, renames the tree items and reloads changed
 * bitmaps. Both moves first give every frame a sort position and then let Reorder rebuild the list
 * from these, so the frames change place without being copied.
 */
#include "model/movie/frame_order.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim::movieops {

namespace {

bool IsSelected(const std::unique_ptr<CKeyFrame>& kf) { return kf && kf->IsTreeSelected(); }

// Rebuilds the key-frame list in the order of the positions given to each frame
// (one per frame, no two alike). The table grows with the movie.
void Reorder(CFunMovie& movie, const std::vector<long long>& position) {
    std::vector<std::size_t> order(position.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Only the order of the positions counts, so they may have gaps or be negative.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return position[a] < position[b]; });
    OwnedList<CKeyFrame> frames = std::move(movie.m_KeyFrames);
    movie.m_KeyFrames.clear();
    // Each frame is moved out exactly once; a position table shorter than the list would lose
    // frames.
    for (std::size_t i : order) movie.m_KeyFrames.push_back(std::move(frames[i]));
    movie.ForgetFreeSlots();
}

}  // namespace

bool MoveSelectedFramesRight(CFunMovie& movie, int sceneEnd) {
    const auto& frames = movie.m_KeyFrames;
    const long long n = static_cast<long long>(frames.size());
    // sceneEnd is exclusive, so the scene's last frame is the one before it; a value outside the
    // list skips this test.
    if (sceneEnd >= 1 && sceneEnd <= n && IsSelected(frames[static_cast<std::size_t>(sceneEnd - 1)])) return false;
    long long last = -1;
    long long selected = 0;
    for (long long i = 0; i < n; ++i) {
        if (!IsSelected(frames[static_cast<std::size_t>(i)])) continue;
        last = i;
        ++selected;
    }
    if (last < 0) return false;
    const long long after = last + 1;
    std::vector<long long> position(frames.size());
    long long k = 0;
    for (long long i = 0; i < n; ++i) {
        if (IsSelected(frames[static_cast<std::size_t>(i)])) {
            // With frames 0 to 4 and 1, 2 selected, after is 3: the selected ones get 4 and 5,
            // frame 3 keeps 3 and frame 4 gets 6, which gives the order 0, 3, 1, 2, 4.
            position[static_cast<std::size_t>(i)] = after + ++k;
        } else {
            position[static_cast<std::size_t>(i)] = i <= after ? i : i + selected;
        }
    }
    Reorder(movie, position);
    return true;
}

bool MoveSelectedFramesLeft(CFunMovie& movie, int sceneStart) {
    const auto& frames = movie.m_KeyFrames;
    const long long n = static_cast<long long>(frames.size());
    if (sceneStart >= 0 && sceneStart < n && IsSelected(frames[static_cast<std::size_t>(sceneStart)])) return false;
    long long first = -1;
    long long selected = 0;
    for (long long i = 0; i < n; ++i) {
        if (!IsSelected(frames[static_cast<std::size_t>(i)])) continue;
        if (first < 0) first = i;
        ++selected;
    }
    if (first < 0) return false;
    // Becomes -1 when frame 0 is selected and the scene test did not stop the move; the positions
    // are signed, so the sort still works.
    const long long before = first - 1;
    std::vector<long long> position(frames.size());
    long long k = 0;
    for (long long i = 0; i < n; ++i) {
        if (IsSelected(frames[static_cast<std::size_t>(i)])) {
            position[static_cast<std::size_t>(i)] = before + k++;
        } else {
            // Frames from before onwards make room for the selected ones. With 2 and 3 of frames 0
            // to 4 selected, these get 1 and 2, frame 1 gets 3 and frame 4 gets 6: the order is 0,
            // 2, 3, 1, 4.
            position[static_cast<std::size_t>(i)] = i < before ? i : i + selected;
        }
    }
    Reorder(movie, position);
    return true;
}

void RenameKeyFrames(CFunMovie& movie) {
    int groups = 0;
    int frames = 0;
    for (auto& kf : movie.m_KeyFrames) {
        if (!kf) continue;
        const bool group = kf->GetTreeStateWord() == 1;
        // Counted before the label is looked at, so a labelled frame still uses up its number: if
        // the second ordinary frame has a label, the next one is "3". Ordinary numbers run on
        // across groups.
        const int number = group ? ++groups : ++frames;
        if (!kf->m_strName.empty()) {
            kf->SetTreeName(kf->m_strName);
        } else if (group) {
            kf->SetTreeName("Scene " + std::to_string(number));
        } else {
            kf->SetTreeName(std::to_string(number));
        }
    }
}

int ReloadChangedBitmaps(CFunMovie& movie, MediaReloader& reloader) {
    int reloaded = 0;
    for (auto& bitmap : movie.m_ShapeBitmaps) {
        if (!bitmap || !reloader.BitmapChanged(*bitmap)) continue;
        reloader.ReloadBitmap(*bitmap);
        ++reloaded;
    }
    return reloaded;
}

}  // namespace glim::movieops
