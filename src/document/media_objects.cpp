/*
 * Adds SWF and FLV files to the current movie and surveys a movie for linked media. For a SWF
 * object, the size and labels are read first, a parent shape goes to the movie, key frames are
 * optionally reshaped to fit the labels, and a per-frame state pointing at the parent is selected
 * and placed. An FLV follows the same path with a clip and no label mapping. A SWF can also be
 * imported into the movie itself, with the document folder's name kept aside meanwhile. Both
 * object imports return false when there is no key frame at the current index.
 */
#include "document/media_objects.h"

#include <algorithm>
#include <memory>
#include <new>

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/swf_import/swf_file_import.h"
#include "formats/swf/import/swf_readers.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/embedded/embedded.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

// The centre of the reference stage new objects are placed around.
constexpr float kObjectCentreX = 319.0f;
constexpr float kObjectCentreY = 203.0f;

// A missing key frame counts as zero tweens, so FramesBeforeLast still gives it one frame.
int TweenCountOf(const CFunMovie& movie, const MovieContext& doc, int index) {
    const CKeyFrame* kf = movie.GetKeyFrame(index);
    return kf ? kf->GetTweenCountFor(doc) : 0;
}

// The movie frames from key frame `from` up to the last key frame.
int FramesBeforeLast(const CFunMovie& movie, const MovieContext& doc, int from) {
    int e = 0;
    // A key frame takes up its tweens plus itself. With tweens 9, 4 and 0 the sum is 10 + 5 = 15,
    // the offset of the last key frame from the first; it is 0 when `from` is the last one.
    for (int k = from; k <= movie.GetKeyFrameCount() - 2; ++k) e += TweenCountOf(movie, doc, k) + 1;
    return e;
}

// Chooses how many of the m frames left before the next label become tweens. Mode 1 gives the
// whole gap to one key frame, mode 2 cuts it into steps of at most the default tween count, and
// any other mode gives no tweens, so the mapping advances one frame at a time.
int MappedTweens(const SwfObjectOptions& options, int m, const MovieContext& doc) {
    switch (options.frameMapping) {
        case 1:
            return m;
        case 2:
            return std::min(m, doc.GetDefaultTweenCount());
        default:
            return 0;
    }
}

std::string LinkedFileFolder(const std::string& path) {
    // Either slash ends the folder part: "a/b.swf" gives "a", and a bare file name gives an empty
    // string.
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

// A single scene whose frame count has drifted from the main movie's key frames is set to them,
// so that frames appended "at the end" go after the last key frame.
void SyncSingleScene(MovieContext& doc, const CFunMovie& movie) {
    SceneList* scenes = doc.GetScenes();
    if (!movie.m_bMainMovie || !scenes || !scenes->ScenesActive() || scenes->GetSceneCount() != 1) return;
    CScene* only = scenes->GetScene(0);
    if (only && only->GetFrameCount() != movie.GetKeyFrameCount()) only->SetFrameCount(movie.GetKeyFrameCount());
}

// Puts the new state into the current key frame (and those `choice` picks),
// the only selected shape there.
bool PlaceSelected(CFunDoc& doc, CFunMovie& movie, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state,
                   PlaceChoice choice, bool following) {
    frame.DeselectShapes(0);
    // Selecting has to follow the deselection above and precede the move of `state` below, after
    // which the pointer is empty.
    state->Select();
    const int placed = following
                           ? PlaceNewObjectInFollowingFrames(movie, doc, frame, std::move(state))
                           : PlaceNewObject(movie, doc, frame, std::move(state), choice, doc.GetCurrentSceneEnd());
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    return placed > 0;
}

// Falls back to the path as given when no relative form comes back.
std::string StoredName(const CFunDoc& doc, const std::string& path) {
    std::string name = doc.MakeRelativePath(path);
    return name.empty() ? path : name;
}

}  // namespace

// Walks the key frames from `current` and the labels side by side, in frames counted from
// `current`. A label that meets a key frame is written there, one that falls before it gets an
// inserted copy, and one past the last key frame gets an appended copy. `labels` must be in
// ascending frame order and is extended in place; an empty list leaves the movie as it is.
void MapSwfLabelsToKeyFrames(CFunMovie& movie, MovieContext& doc, int current, std::vector<FrameLabelEntry>& labels,
                             int frameCount, const SwfObjectOptions& options) {
    // The two added entries make the labels span the whole clip: a single label at 5 in a 20-frame
    // clip becomes 0, 5 and 19.
    if (!labels.empty() && labels.front().m_nFrame > 0)
        labels.insert(labels.begin(), FrameLabelEntry("beginslides", 0));
    if (!labels.empty() && labels.back().m_nFrame < frameCount - 1) labels.emplace_back("endslides", frameCount - 1);
    const int L = static_cast<int>(labels.size());

    int B = movie.GetKeyFrameCount();
    // E is the offset of the last key frame and G that of key frame f. J0 is the first label not
    // yet dealt with.
    int E = FramesBeforeLast(movie, doc, current);
    int G = 0;
    int J0 = 0;
    bool first = true;
    for (int f = current; f < B; ++f) {
        CKeyFrame* K = movie.GetKeyFrame(f);
        if (!K) break;
        // Read before the tweens can be changed below, because G advances by the old spacing.
        const int T = K->GetTweenCountFor(doc);
        bool leave = false;
        for (int j = J0; j < L && !leave; ++j) {
            int Q = labels[static_cast<std::size_t>(j)].m_nFrame;
            int N = 0, M = 0;
            if (j + 1 < L) {
                N = labels[static_cast<std::size_t>(j + 1)].m_nFrame;
                M = N - Q - 1;
            }
            const std::string& name = labels[static_cast<std::size_t>(j)].m_strLabel;
            bool firstPass = true;
            // Each pass handles one key frame position Q, and passes repeat until the next label
            // N. In mode 2 with a default of 4 and labels at 0 and 10, the positions are 0 and 5,
            // the second without a label. The last label has N = 0 and so gets one pass.
            do {
                // M is -1 when two labels share a frame, hence the floor at zero.
                const int P = std::max(0, MappedTweens(options, M, doc));
                const std::string text = firstPass ? name : std::string();
                firstPass = false;
                const auto labelAndTweens = [&] {
                    if (options.overrideLabels && !text.empty()) K->SetText(text);
                    // An existing key frame is shortened but not lengthened, unless it is the last
                    // and has nothing after it to push back. E depends on the tweens, so it is
                    // worked out again.
                    if (P < T || f == B - 1) {
                        K->m_nTweens = P;
                        E = FramesBeforeLast(movie, doc, current);
                    }
                };
                if (first) {
                    labelAndTweens();
                    first = false;
                } else if (Q < G) {
                    const int at = movie.AddCopyOfFrame(f, 0);
                    if (CKeyFrame* copy = at >= 0 ? movie.GetKeyFrame(at) : nullptr) {
                        --M;
                        copy->m_nTweens = P;
                        // A copy never repeats the label of the frame it copies.
                        copy->SetText(text);
                        ++B;
                        ++f;
                    }
                } else if (Q == G) {
                    labelAndTweens();
                } else if (f != B - 1) {
                    // Resumed at the next key frame.
                    J0 = j;
                    // The label lies beyond this key frame but others follow, so it is kept in J0
                    // and compared with the next one's offset.
                    leave = true;
                    break;
                } else if (Q > E) {
                    CKeyFrame* last = movie.GetKeyFrame(B - 1);
                    SyncSingleScene(doc, movie);
                    const int at = movie.AddCopyOfFrame(B - 1, 1);
                    if (CKeyFrame* copy = at >= 0 ? movie.GetKeyFrame(at) : nullptr) {
                        --M;
                        // Stretches the old last key frame up to the label: with E = 4 and Q = 10
                        // it gets 5 tweens, filling 5 to 9, and the copy stands at 10.
                        if (last) last->m_nTweens = Q - E - 1;
                        copy->m_nTweens = P;
                        // A copy never repeats the label of the frame it copies.
                        copy->SetText(text);
                        ++B;
                        // Raised together with B, so f still equals B - 1 and further labels can
                        // be appended.
                        ++f;
                        E = Q;
                    }
                }
                M -= P;
                Q += P + 1;
            } while (Q < N);
            if (!leave) J0 = j + 1;
        }
        // Suppose key frames at 0 and 10 and labels at 0, 4 and 10 in mode 1. The first key frame
        // drops from 9 tweens to 3, yet G still becomes 10, so label 4 is seen to fall before the
        // second key frame and gets a copy with 5 tweens.
        G += T + 1;
    }
}

bool ImportSwfAsObject(CFunDoc& doc, const std::string& path, const SwfObjectOptions& options) {
    CFunMovie* movie = doc.GetCurrentMovie();
    const int current = doc.GetCurrentFrameIndex();
    CKeyFrame* K = movie ? movie->GetKeyFrame(current) : nullptr;
    if (!K) return false;

    swf::import::SwfLabelReader reader;
    // Reading comes before any change to the movie, so a file that fails to import leaves no shape
    // behind.
    if (!reader.Import(path)) return false;
    const int w = reader.Info().width, h = reader.Info().height, frames = reader.Info().frameCount;
    std::vector<FrameLabelEntry> labels;
    for (const swf::import::SwfFrameLabel& l : reader.Labels()) labels.emplace_back(l.label, l.frame);

    std::string name;
    movie->MakeUniqueSwfName(name);
    auto swf = std::make_unique<CShapeSwf>(name, StoredName(doc, path), RectI{0, 0, w, h});
    swf->AssignNextLevelInDocument(doc);
    // Taken before ownership passes to the movie, since the state needs to refer to the shape
    // afterwards.
    CShapeSwf* raw = swf.get();
    movie->AddShapeParent(std::move(swf));
    auto state = std::make_unique<CSwfByFrame>(raw);
    // The position is the top left corner, with halves truncated: a width of 551 gives 319 - 275 =
    // 44.
    state->SetPosition({kObjectCentreX - static_cast<float>(static_cast<int>(w * 0.5)),
                        kObjectCentreY - static_cast<float>(static_cast<int>(h * 0.5))});

    if (!options.keyFramePerLabel) return PlaceSelected(doc, *movie, *K, std::move(state), options.placeChoice, false);

    MapSwfLabelsToKeyFrames(*movie, doc, current, labels, frames, options);
    SyncSingleScene(doc, *movie);
    // Fetched again by index because the mapping may have added key frames.
    K = movie->GetKeyFrame(current);
    return K && PlaceSelected(doc, *movie, *K, std::move(state), options.placeChoice, true);
}

bool ImportFlvAsObject(CFunDoc& doc, const std::string& path, int width, int height, PlaceChoice placeChoice) {
    CFunMovie* movie = doc.GetCurrentMovie();
    CKeyFrame* K = movie ? movie->GetKeyFrame(doc.GetCurrentFrameIndex()) : nullptr;
    if (!K) return false;
    std::string name;
    movie->MakeUniqueFlvName(name);
    // Centred on the clip's origin, the halves truncated.
    const PointF videoAt{static_cast<float>(-(width / 2)), static_cast<float>(-(height / 2))};
    CShapeFlvSprite* clip = AddFlvClip(doc, *movie, name, StoredName(doc, path), width, height, videoAt);
    auto state = std::make_unique<CFlvSpriteByFrame>(clip);
    // No half size is subtracted here, as the video is already offset inside its clip.
    state->SetPosition({kObjectCentreX, kObjectCentreY});
    return PlaceSelected(doc, *movie, *K, std::move(state), placeChoice, false);
}

int InsertFlashMovieAsShapes(CFunDoc& doc, const std::string& path, bool useSwfSize, const PaneWindowsSeam& panes) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return 0;
    if (panes.hide) panes.hide();
    SwfFileImportOptions options;
    options.useSwfSize = useSwfSize;
    options.deleteFirst = true;
    int imported = 0;
    std::string folder;
    bool folderKept = false;
    try {
        folder = doc.m_strDocFolder;
        folderKept = true;
        SwfMovieImportResult result;
        imported = ImportSwfFileIntoMovie(doc, path, options, &result);
        if (imported && result.outOfMemory) {
            // The import put the movie back as it was and said why; the panes are the caller's,
            // as after a cancelled prompt.
            doc.m_strDocFolder.swap(folder);
            return 0;
        }
        if (!imported) {
            // Cancelled: the panes stay as the caller leaves them.
            movie->DeleteAltFrames();
            movie->PurgeUnreferencedObjects();
            return 0;
        }
        doc.m_strDocFolder = folder;
        movie->PurgeUnreferencedObjects();
    } catch (const std::bad_alloc&) {
        // Only the clean-up after a whole import, or the copy of the folder's name before it, can
        // run out here: what the import made stays.
        doc.ShowMessage(docmsg::kNotEnoughMemory);
        // Without a completed copy, `folder` does not hold the document's folder, and swapping it
        // in would lose the real one.
        if (!folderKept) return 0;
        doc.m_strDocFolder.swap(folder);
        // Reported as a success, so the panes are reopened below.
        imported = 1;
    }
    if (panes.reopen) panes.reopen();
    return imported;
}

namespace {
// The action test the survey asks of frame and shape actions.
bool StopsTheMovie(const CAction* action) {
    // The cast gives null both for a null action and for one of another class, and either counts
    // as not stopping.
    const auto* a = dynamic_cast<const Action*>(action);
    return a && a->IsStopMovie();
}
}  // namespace

// Returns whether the movie has linked media or a stop-movie action. `folder` is read as well as
// written: an empty one takes the first SWF or FLV folder found, and a differing one turns it into
// "mixed", so a value passed in takes part in the comparison. Scroll panes and actions affect only
// the result.
bool SurveyLinkedMedia(const CFunDoc& doc, const CFunMovie& movie, std::string& folder) {
    bool linked = false;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        if (p->Is(KindTrait::EmbeddedSwf) || p->Is(KindTrait::Flv)) {
            std::string file;
            p->GetFileName(file);
            const std::string where = LinkedFileFolder(doc.MakeFullPath(file));
            if (folder.empty())
                folder = where;
            else if (folder != where)
                folder = "mixed";
            linked = true;
        } else if (const auto* pane = dynamic_cast<const CShapeScrollPane*>(p.get())) {
            if (!pane->m_strContentFile.empty()) linked = true;
            for (int i = 0; i < pane->GetPageCount(); ++i)
                if (const CContentPage* page = pane->GetPage(i); page && page->m_nKind >= 2 && page->m_nKind <= 4)
                    linked = true;
        }
        for (int i = 0; i < p->GetActionCount(); ++i)
            if (StopsTheMovie(p->GetAction(i))) linked = true;
    }
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CKeyFrame* kf = movie.GetKeyFrame(k);
        // Testing kf in the loop condition skips a missing key frame.
        for (int i = 0; kf && i < kf->GetActionCount(); ++i)
            if (StopsTheMovie(kf->GetAction(i))) linked = true;
    }
    return linked;
}

}  // namespace glim
