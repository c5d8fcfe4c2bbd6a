/*
 * Edits the scene list and the movie's key frames in step, since a scene stores only a count and
 * its range follows from the counts before it. Moves and pastes go through TakeScenes, which
 * empties both lists into bundles of a scene with its frames, and PutScenesBack, which refills the
 * lists and recounts; deletion removes key frames by index instead. The scenes to act on are those
 * whose tree flag is set. Clipboard scenes carry their own key-frame clones, and a paste clones
 * them again for the document.
 */
#include "model/movie/scene_ops.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "model/movie/frame_order.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"

namespace glim::sceneops {

namespace {

bool Selected(const CScene& s) { return s.GetStateWord() != 0; }

int SelectedCount(const SceneList& scenes) {
    int n = 0;
    for (const auto& s : scenes.m_Scenes) n += (s && Selected(*s)) ? 1 : 0;
    return n;
}

// A scene with the key frames it covers, while the scenes are rearranged.
struct SceneWithFrames {
    std::unique_ptr<CScene> scene;
    OwnedList<CKeyFrame> frames;
};

// Takes every scene with its key frames out of the list and the movie. Frames
// past the last scene's end (stale counts) stay with the last scene.
std::vector<SceneWithFrames> TakeScenes(SceneList& scenes, CFunMovie& movie) {
    OwnedList<CKeyFrame> frames = std::move(movie.m_KeyFrames);
    // The list must be empty whatever the move left in it, because PutScenesBack appends to it.
    movie.m_KeyFrames.clear();
    std::vector<SceneWithFrames> out;
    std::size_t next = 0;
    for (auto& scene : scenes.m_Scenes) {
        SceneWithFrames entry{std::move(scene), {}};
        // A negative count is taken as 0, so the conversion to an unsigned type cannot turn it
        // into a huge number.
        const std::size_t count = static_cast<std::size_t>(std::max(0, entry.scene->GetFrameCount()));
        // Counts that add up to more than the frames leave the later scenes short: counts 2 and 3
        // over 4 frames give 2 and 2. Over 7 frames they give 2 and 3 here, and the 2 left over
        // then join the second scene.
        for (std::size_t k = 0; k < count && next < frames.size(); ++k)
            entry.frames.push_back(std::move(frames[next++]));
        out.push_back(std::move(entry));
    }
    // The moves left null pointers behind; they go now, before PutScenesBack appends the scenes
    // again.
    scenes.m_Scenes.clear();
    // With no scenes at all the frames still need an owner, and out.back() below needs an element.
    if (out.empty()) out.push_back({std::make_unique<CScene>("Scene 1"), {}});
    while (next < frames.size()) out.back().frames.push_back(std::move(frames[next++]));
    return out;
}

// Puts the scenes back in the given order with their frames; each scene's
// count becomes the number of frames it carries.
void PutScenesBack(SceneList& scenes, CFunMovie& movie, std::vector<SceneWithFrames>& order) {
    // Both lists must be empty at this point, as TakeScenes leaves them. Taking the count from the
    // frames carried also corrects counts that were stale before.
    for (auto& entry : order) {
        entry.scene->SetFrameCount(static_cast<int>(entry.frames.size()));
        for (auto& kf : entry.frames) movie.m_KeyFrames.push_back(std::move(kf));
        scenes.m_Scenes.push_back(std::move(entry.scene));
    }
    // The key frames were written straight into m_KeyFrames rather than through InsertKeyFrame, so
    // the movie is told of the change here.
    movie.ForgetFreeSlots();
    movie.SetFramesChanged(1);
    movie.SetTreeChanged(1);
}

// Reorders the scenes: `order` lists the old indices in their new order.
void Rearrange(SceneList& scenes, CFunMovie& movie, const std::vector<std::size_t>& order) {
    // The current scene is remembered by address, because its index is about to change. Moving a
    // unique_ptr leaves the scene itself where it is, so the comparison below still finds it.
    const CScene* current = scenes.GetScene(scenes.GetCurrentScene());
    std::vector<SceneWithFrames> taken = TakeScenes(scenes, movie);
    std::vector<SceneWithFrames> placed;
    // Needs each old index exactly once: one listed twice would place an empty bundle whose null
    // scene PutScenesBack dereferences, and one left out would be destroyed with its frames when
    // `taken` goes.
    for (std::size_t i : order) placed.push_back(std::move(taken[i]));
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i].scene.get() == current) scenes.SetCurrentScene(static_cast<int>(i));
    PutScenesBack(scenes, movie, placed);
}

// Deletes scene i and its key frames, last first, each announced to the actions.
void DeleteSceneAt(SceneList& scenes, CFunMovie& movie, int i) {
    const int start = scenes.GetSceneStart(i);
    // The range is fixed before anything is removed and cut off at the real number of frames. With
    // counts 2, 3 and 4 but only 7 key frames, scene 2 runs from 5 to min(9, 7) = 7, so frames 6
    // and 5 go.
    const int end = std::min(scenes.GetSceneEnd(i), movie.GetKeyFrameCount());
    for (int j = end - 1; j >= start; --j) {
        // Announced while the frame is still in the movie, so that index j still refers to it.
        movie.NotifyFramesDeleted(j);
        // The removed frame is owned by `gone` and destroyed at the end of each pass.
        std::unique_ptr<CKeyFrame> gone = movie.RemoveKeyFrame(movie.GetKeyFrame(j));
    }
    scenes.m_Scenes.erase(scenes.m_Scenes.begin() + i);
    // Relies on the callers having made scene i the current one: after scene 3 goes, scene 2 is
    // current; after scene 0 goes, index 0 stands for the scene that followed it.
    scenes.SetCurrentScene(std::max(0, scenes.GetCurrentScene() - 1));
}

void DeleteSelected(SceneList& scenes, CFunMovie& movie) {
    // Runs from the last scene to the first, so that an erase shifts only scenes already visited,
    // and the starts of those still to come stay right.
    for (int i = scenes.GetSceneCount() - 1; i >= 0; --i) {
        if (!Selected(*scenes.GetScene(i))) continue;
        scenes.SetCurrentScene(i);
        DeleteSceneAt(scenes, movie, i);
    }
}

// Copies of the selected scenes, each with copies of its key frames, onto the clipboard.
void CopySelectedToClipboard(SceneList& scenes, CFunMovie& movie) {
    for (int i = 0; i < scenes.GetSceneCount(); ++i) {
        const CScene& scene = *scenes.GetScene(i);
        if (!Selected(scene)) continue;
        // A scene of the document carries no clipboard frames: its clone starts with none.
        std::unique_ptr<CScene> copy = scene.Clone();
        // A stale count may reach past the last key frame; the copy stops at the real end.
        const int end = std::min(scenes.GetSceneEnd(i), movie.GetKeyFrameCount());
        for (int j = scenes.GetSceneStart(i); j < end; ++j)
            if (CKeyFrame* kf = movie.GetKeyFrame(j)) copy->m_ClipKeyFrames.push_back(kf->Clone(1));
        scenes.m_Clipboard.push_back(std::move(copy));
    }
}

}  // namespace

int CurrentSceneEnd(SceneList& scenes, int keyFrameCount) {
    // Without scenes the whole movie counts as one range.
    if (!scenes.ScenesActive()) return keyFrameCount;
    const int end = scenes.GetCurrentSceneEnd();
    // A single scene must cover the whole movie, so a stored 5 against 8 key frames becomes 8.
    // With several scenes a mismatch cannot be pinned on one of them, and the stored end is
    // returned as it is.
    if (scenes.GetSceneCount() == 1 && end != keyFrameCount) {
        scenes.GetScene(0)->SetFrameCount(keyFrameCount);
        return keyFrameCount;
    }
    return end;
}

void SetCurrentSceneFrameCount(SceneList& scenes, int count) {
    if (CScene* scene = scenes.GetScene(scenes.GetCurrentScene())) scene->SetFrameCount(count);
}

void ResizeCurrentScene(SceneList& scenes, int by) {
    // The count does not drop below one: 3 frames changed by -5 give 1. Without a current scene
    // nothing happens.
    if (const CScene* scene = scenes.GetScene(scenes.GetCurrentScene()))
        SetCurrentSceneFrameCount(scenes, std::max(1, scene->GetFrameCount() + by));
}

int AddScene(SceneList& scenes, CFunMovie& movie, const std::string& name, int fromFrame) {
    if (name.empty()) return -1;
    // Read before the insertion, when the old count equals the index the appended frame will get.
    const int index = movie.GetKeyFrameCount();
    CKeyFrame* from = movie.GetKeyFrame(fromFrame);
    std::unique_ptr<CKeyFrame> fresh =
        from && movie.GetDocument() ? from->CreateEmptyKeyFrame(*movie.GetDocument()) : nullptr;
    // The last check that can fail comes before the first change, so a refusal leaves both the
    // movie and the scene list as they were.
    if (!fresh) return -1;
    movie.InsertKeyFrame(std::move(fresh), -1);
    auto scene = std::make_unique<CScene>(name);
    scene->SetFrameCount(1);
    scenes.AddScene(std::move(scene));
    scenes.SetCurrentScene(scenes.GetSceneCount() - 1);
    movie.SetFramesChanged(1);
    movie.SetTreeChanged(1);
    return index;
}

bool DeleteCurrentScene(SceneList& scenes, CFunMovie& movie, MovieContext& doc) {
    // Also true of an empty list. The test comes first, so a refusal leaves the clipboard and the
    // parsed objects alone.
    if (scenes.GetSceneCount() <= 1) {
        doc.ShowMessage(kCannotDeleteAllScenesMessage);
        return false;
    }
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    const int current = scenes.GetCurrentScene();
    if (current < 0 || current >= scenes.GetSceneCount()) return false;
    DeleteSceneAt(scenes, movie, current);
    return true;
}

bool DeleteSelectedScenes(SceneList& scenes, CFunMovie& movie, MovieContext& doc) {
    // An empty list is refused too, as 0 equals 0. With scenes present but none selected the
    // function goes on, deletes no scene and still returns true.
    if (SelectedCount(scenes) == scenes.GetSceneCount()) {
        doc.ShowMessage(kCannotDeleteAllScenesMessage);
        return false;
    }
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    DeleteSelected(scenes, movie);
    return true;
}

bool MoveSelectedScenesDown(SceneList& scenes, CFunMovie& movie) {
    const int n = scenes.GetSceneCount();
    // The last scene must be unselected, which guarantees that the scene at `after` below exists.
    if (n == 0 || Selected(*scenes.GetScene(n - 1)) || SelectedCount(scenes) == 0) return false;
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    int last = 0;
    for (int i = 0; i < n; ++i)
        if (Selected(*scenes.GetScene(i))) last = i;
    // The block lands just behind the first scene after the last selected one. With B and C
    // selected among A B C D E, `last` is 2 and `after` is 3: the loops list A D, then B C, then
    // E, giving 0 3 1 2 4.
    const int after = last + 1;
    std::vector<std::size_t> order;
    for (int i = 0; i <= after; ++i)
        if (!Selected(*scenes.GetScene(i))) order.push_back(static_cast<std::size_t>(i));
    for (int i = 0; i < n; ++i)
        if (Selected(*scenes.GetScene(i))) order.push_back(static_cast<std::size_t>(i));
    for (int i = after + 1; i < n; ++i) order.push_back(static_cast<std::size_t>(i));
    Rearrange(scenes, movie, order);
    return true;
}

bool MoveSelectedScenesUp(SceneList& scenes, CFunMovie& movie) {
    const int n = scenes.GetSceneCount();
    if (n == 0 || Selected(*scenes.GetScene(0)) || SelectedCount(scenes) == 0) return false;
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    int first = 0;
    while (!Selected(*scenes.GetScene(first))) ++first;
    // The mirror of moving down: the block lands in front of the scene just before the first
    // selected one. With C and D selected among A B C D E, `first` is 2 and `before` is 1: A, then
    // C D, then B E, giving 0 2 3 1 4. `before` cannot be negative, since scene 0 is unselected.
    const int before = first - 1;
    std::vector<std::size_t> order;
    for (int i = 0; i < before; ++i) order.push_back(static_cast<std::size_t>(i));
    for (int i = 0; i < n; ++i)
        if (Selected(*scenes.GetScene(i))) order.push_back(static_cast<std::size_t>(i));
    for (int i = before; i < n; ++i)
        if (!Selected(*scenes.GetScene(i))) order.push_back(static_cast<std::size_t>(i));
    Rearrange(scenes, movie, order);
    return true;
}

void ClearSceneClipboard(SceneList& scenes) {
    while (!scenes.m_Clipboard.empty()) scenes.m_Clipboard.pop_back();
    scenes.m_nCopiedSceneCount = 0;
}

bool CopySelectedScenes(SceneList& scenes, CFunMovie& movie) {
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    CopySelectedToClipboard(scenes, movie);
    // From 1 on, pasted names carry the "Copy" prefix, which tells them from the originals still
    // in the document.
    scenes.m_nCopiedSceneCount = 1;
    return !scenes.m_Clipboard.empty();
}

bool CutSelectedScenes(SceneList& scenes, CFunMovie& movie, MovieContext& doc) {
    movie.DeleteParsedObjects();
    ClearSceneClipboard(scenes);
    if (SelectedCount(scenes) == scenes.GetSceneCount()) {
        doc.ShowMessage(kCannotDeleteAllScenesMessage);
        return false;
    }
    // The clones must be made before the deletion destroys the scenes and key frames they are
    // taken from.
    CopySelectedToClipboard(scenes, movie);
    DeleteSelected(scenes, movie);
    // At 0 the first paste keeps the old names, as the scenes that bore them have been deleted.
    scenes.m_nCopiedSceneCount = 0;
    return true;
}

std::string PastedSceneName(const std::string& name, int counter) {
    // For "Intro", counter 0 gives "Intro", 1 gives "Copy of Intro" and 2 gives "Copy (2) of
    // Intro".
    if (counter <= 0) return name;
    if (counter == 1) return "Copy of " + name;
    return "Copy (" + std::to_string(counter) + ") of " + name;
}

bool PasteScenes(SceneList& scenes, CFunMovie& movie) {
    if (scenes.m_Clipboard.empty()) return false;
    int at = -1;
    for (int i = 0; i < scenes.GetSceneCount(); ++i)
        if (Selected(*scenes.GetScene(i))) at = i;
    const int current = scenes.GetCurrentScene();
    std::vector<SceneWithFrames> taken = TakeScenes(scenes, movie);
    std::size_t point = at < 0 ? taken.size() : static_cast<std::size_t>(at);
    for (const auto& clip : scenes.m_Clipboard) {
        // A clone of the clipboard scene is used up here, so the clipboard stays whole for further
        // pastes.
        SceneWithFrames pasted{clip->Clone(), {}};
        pasted.scene->SetText(PastedSceneName(clip->GetName(), scenes.m_nCopiedSceneCount));
        for (auto& kf : pasted.scene->m_ClipKeyFrames) pasted.frames.push_back(std::move(kf));
        // Drops the null pointers left by the moves. A scene in the document carries no clipboard
        // frames, and CopySelectedToClipboard counts on that when it clones one.
        pasted.scene->m_ClipKeyFrames.clear();
        // Advancing `point` keeps the clipboard's order: X and Y pasted into A B with B selected
        // give A X Y B.
        taken.insert(taken.begin() + static_cast<std::ptrdiff_t>(point++), std::move(pasted));
    }
    ++scenes.m_nCopiedSceneCount;
    PutScenesBack(scenes, movie, taken);
    scenes.SetCurrentScene(current);
    return true;
}

void MarkSelectedScenesForPlay(SceneList& scenes, CFunMovie& movie) {
    // Every frame is first left out, then those of the selected scenes are let back in, so marks
    // from an earlier call do not linger. With nothing selected, all frames stay left out.
    for (auto& kf : movie.m_KeyFrames)
        if (kf) kf->m_bSkipInExport = 1;
    for (int i = 0; i < scenes.GetSceneCount(); ++i) {
        if (!Selected(*scenes.GetScene(i))) continue;
        const int end = std::min(scenes.GetSceneEnd(i), movie.GetKeyFrameCount());
        for (int j = scenes.GetSceneStart(i); j < end; ++j)
            if (CKeyFrame* kf = movie.GetKeyFrame(j)) kf->m_bSkipInExport = 0;
    }
}

}  // namespace glim::sceneops
