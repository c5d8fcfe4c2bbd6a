#include "editor/score/score_window.h"

#include <algorithm>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/system/trace_log.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/score_state.h"
#include "editor/table/command_ids.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_length.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"

namespace glim::editor::score {
namespace {

// The effects a shape shows on its effects row, each kind with its length in frames (-1 absent).
struct ShapeEffectKinds {
    int fadeIn = -1, expand = -1, zoomIn = -1, fadeOut = -1, shrink = -1, zoomOut = -1;
    int rotateIn = -1, rotateOut = -1;
    bool spin = false, rotate = false, motionScript = false, threeD = false;
};

ShapeEffectKinds CollectEffectKinds(const CShapeParent& shape) {
    ShapeEffectKinds k;
    // When several effects give one kind, the last in its list wins.
    for (const auto& e : shape.Effects(EffectList::Transitions)) {
        const int n = e->GetTransitionFrameCount();
        if (e->IsFadeIn()) k.fadeIn = n;
        if (e->IsExpand()) k.expand = n;
        if (e->IsZoomIn()) k.zoomIn = n;
        if (e->IsFadeOut()) k.fadeOut = n;
        if (e->IsShrink()) k.shrink = n;
        if (e->IsZoomOut()) k.zoomOut = n;
    }
    for (const auto& e : shape.Effects(EffectList::SpinRotate)) {
        if (e->IsSpin()) k.spin = true;
        if (e->IsRotate() && !e->RotatesInFirstFrames() && !e->RotatesInFinalFrames()) k.rotate = true;
        if (e->RotatesInFirstFrames()) k.rotateIn = e->GetRotateFirstFrames();
        if (e->RotatesInFinalFrames()) k.rotateOut = e->GetRotateFinalFrames();
    }
    k.motionScript = shape.EffectCount(EffectList::MotionScripts) > 0;
    k.threeD = shape.EffectCount(EffectList::ThreeD) > 0;
    return k;
}

void FillEffectRow(ScoreItem& row, const ShapeEffectKinds& k, int firstColumn, int lastColumn) {
    if (k.fadeIn >= 0) row.SetFadeIn(firstColumn, k.fadeIn);
    if (k.expand >= 0) row.SetExpand(firstColumn, k.expand);
    if (k.zoomIn >= 0) row.SetZoomIn(firstColumn, k.zoomIn);
    if (k.rotateIn >= 0) row.SetRotateIn(firstColumn, k.rotateIn);
    if (k.spin) row.SetSpinFirst(firstColumn);
    if (k.motionScript) row.SetMotionScriptFrame(firstColumn);
    if (k.threeD) row.Set3dFrame(firstColumn);
    if (k.rotate) row.SetRotateFirst(firstColumn);
    // End spans end at the shape's last frame.
    if (k.fadeOut >= 0) row.SetFadeOut(lastColumn - k.fadeOut, k.fadeOut);
    if (k.shrink >= 0) row.SetShrink(lastColumn - k.shrink, k.shrink);
    if (k.zoomOut >= 0) row.SetZoomOut(lastColumn - k.zoomOut, k.zoomOut);
    if (k.rotateOut >= 0) row.SetRotateOut(lastColumn - k.rotateOut, k.rotateOut);
    if (k.spin) row.SetSpinLast(lastColumn);
    if (k.rotate) row.SetRotateLast(lastColumn);
}

bool HoldsStoppingAction(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetActionCount(); ++i)
        if (const CAction* a = kf.GetAction(i); a && (a->GetKindCode() == 6 || a->GetKindCode() == 7)) return true;
    return false;
}

// Whether the key frame holds a state of the parent among its own shapes (not inside a group).
bool HoldsOwnState(const CKeyFrame& kf, const CShapeParent* parent) {
    const FrameState* state = kf.GetCurrentState();
    return state && state->m_Shapes.HoldsParent(parent);
}

// Sets the masked flag of the shapes each mask covers: the levels from the mask down to the
// lowest level it covers in any key frame holding it, for shapes some key frame holds as its own.
// The cache's marks spare the walk: a key frame of the scene the cache shows without a state of a
// shape is not walked for it; key frames outside the scene are walked.
void MarkMaskedShapesFromCache(CFunMovie& movie, const ScoreMarkCache& cache, int start, int end) {
    const int frames = movie.GetKeyFrameCount();
    // False only when the cache knows the key frame holds no state of the parent, nested or not.
    auto mayHold = [&](int f, const CShapeParent* p) {
        if (f < start || f >= end) return true;
        const ScoreMarkCache::ShapeMarks* m = cache.Find(p);
        return m && m->Marks()[static_cast<std::size_t>(f - start)] != 0;
    };
    for (int p = 0; p < movie.GetShapeParentCount(); ++p) {
        CShapeParent* mask = movie.GetShapeParent(p);
        if (!mask || !mask->IsMask()) continue;
        const int maskLevel = mask->GetLevel();
        const int top = MaskedTopLevel(movie, *mask, [&](int f) { return mayHold(f, mask); });
        if (top == -1) continue;
        // The shapes of the covered levels that some key frame holds as its own.
        for (int q = 0; q < movie.GetShapeParentCount(); ++q) {
            CShapeParent* sp = movie.GetShapeParent(q);
            if (!sp || sp->GetLevel() >= maskLevel || sp->GetLevel() < top || sp->m_bMasked) continue;
            for (int f = 0; f < frames; ++f) {
                const CKeyFrame* kf = movie.GetKeyFrame(f);
                if (kf && mayHold(f, sp) && HoldsOwnState(*kf, sp)) {
                    sp->m_bMasked = 1;
                    break;
                }
            }
        }
    }
}

}  // namespace

ScoreWindow::ScoreWindow(EditorContext& frame) : m_Frame(frame) {
    // Every row is stale until the first build.
    m_Frame.Score().stale = {true, true, true};
}

ScoreWindow::~ScoreWindow() = default;

CFunDoc* ScoreWindow::Document() const { return m_Frame.Document(); }

void ScoreWindow::SelectTab(int tab) {
    if (tab < 0 || tab > 3) return;
    m_nCurrentPage = kPageOrder[tab];
    // The storyboard lays its thumbnails out for the size it is shown at.
    if (m_nCurrentPage == kStoryboardPage) RefreshStoryboard();
}

int ScoreWindow::CurrentTab() const {
    for (int i = 0; i < 4; ++i)
        if (kPageOrder[i] == m_nCurrentPage) return i;
    return 0;
}

const char* ScoreWindow::Title() const { return kPageTitles[CurrentTab()]; }

void ScoreWindow::Close() {
    if (m_bClosing) return;
    m_bClosing = true;
    if (hooks.postCommand)
        hooks.postCommand(cmd::ID_CLOSE_SCORE);
    else
        m_Frame.PostCommand(cmd::ID_CLOSE_SCORE);
}

void ScoreWindow::OnMoved(int x, int y) {
    if (!m_bTrackMove) return;
    m_Frame.App().m_nXScoreDlg = x;
    m_Frame.App().m_nYScoreDlg = y - 24;
}

void ScoreWindow::TraceResize(const std::filesystem::path& file) const {
    app::TraceLog trace(m_Frame.App().m_bTraceTimelineResize != 0, file);
    for (const char* step : kResizeTraceSteps) trace.Write(step);
}

void ScoreWindow::InvalidatePages() const {
    if (hooks.invalidatePages) hooks.invalidatePages();
}

int ScoreWindow::CurrentSceneFrame() const {
    const CFunDoc* doc = Document();
    return m_Frame.GetCurrentFrameIndex() - (doc ? doc->GetCurrentSceneStart() : 0);
}

const ScoreMarkCache& ScoreWindow::MarkCache() const { return m_Frame.Score().Marks(); }

void ScoreWindow::SetExpanded(const CShapeParent* group, bool open) {
    if (open)
        m_Expanded.insert(group);
    else
        m_Expanded.erase(group);
}

// ---- refresh ----

void ScoreWindow::RefreshAll() {
    if (m_Frame.m_bMouseDrag) return;
    BuildShapeRows();
    BuildActionSoundRows();
    m_SelectionList.RestoreTopIndex();
    m_EffectList.RestoreTopIndex();
    m_ActionList.RestoreTopIndex();
    InvalidatePages();
    RefreshStoryboard();
}

void ScoreWindow::RefreshStoryboard() {
    if (m_Frame.m_bMouseDrag) return;
    InvalidatePages();
}

void ScoreWindow::RefreshActionSoundRows() {
    if (m_Frame.m_bMouseDrag) return;
    BuildActionSoundRows();
    InvalidatePages();
}

void ScoreWindow::RefreshShapeRows() {
    if (m_Frame.m_bMouseDrag) return;
    BuildShapeRows();
    InvalidatePages();
}

void ScoreWindow::ClearRows() {
    for (SelectionScoreList* list :
         {static_cast<SelectionScoreList*>(&m_SelectionList), static_cast<SelectionScoreList*>(&m_EffectList),
          static_cast<SelectionScoreList*>(&m_ActionList)})
        list->ResetContent();
}

void ScoreWindow::RefreshFrameMarks() {
    m_SelectionList.DeleteHitAreas();
    m_EffectList.DeleteHitAreas();
    CFunDoc* doc = Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (movie) {
        const int start = doc->GetCurrentSceneStart(),
                  end = std::min(doc->GetCurrentSceneEnd(), movie->GetKeyFrameCount());
        for (int i = 0; i < m_SelectionList.GetRowCount(); ++i) {
            ScoreItem* row = m_SelectionList.GetRow(i);
            if (!row || !row->GetShape()) continue;
            for (int f = std::max(start, 0); f < end; ++f)
                if (ShapeByFrame* s = FindShapeState(*movie->GetKeyFrame(f), row->GetShape()))
                    row->SetFrameMark(f - start, s->IsSelected());
        }
    }
    m_SelectionList.RefreshScoreMarks();
    m_EffectList.RefreshScoreMarks();
    InvalidatePages();
}

void ScoreWindow::RefreshCurrentFrameMarks() {
    CFunDoc* doc = Document();
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    const int column = CurrentSceneFrame();
    for (int i = 0; kf && doc && i < m_SelectionList.GetRowCount(); ++i) {
        ScoreItem* row = m_SelectionList.GetRow(i);
        if (!row || !row->GetShape()) continue;
        if (ShapeByFrame* s = FindShapeState(*kf, row->GetShape())) row->SetFrameMark(column, s->IsSelected());
    }
    m_SelectionList.RefreshScoreMarks();
    m_EffectList.RefreshScoreMarks();
    InvalidatePages();
}

void ScoreWindow::BuildShapeRows() {
    m_Frame.Score().stale.shapeRows = false;
    m_Frame.Score().stale.effectRows = false;
    CFunDoc* doc = Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    m_SelectionList.ResetContent();
    m_EffectList.ResetContent();
    if (!movie || movie->GetShapeParentCount() == 0) return;
    const int parents = movie->GetShapeParentCount();
    m_SelectionList.ReserveRows(parents);

    // Groups that are gone are forgotten, so that a new shape at a freed address starts closed.
    if (!m_Expanded.empty()) {
        std::vector<const CShapeParent*> live;
        live.reserve(static_cast<std::size_t>(parents));
        for (int i = 0; i < parents; ++i) live.push_back(movie->GetShapeParent(i));
        std::sort(live.begin(), live.end());
        std::erase_if(m_Expanded,
                      [&](const CShapeParent* p) { return !std::binary_search(live.begin(), live.end(), p); });
    }

    // The listed shapes: top level, or in a group open in the score; highest level first. A stable
    // sort, so that any level (-1, or however high) gets its row and equal levels keep theirs.
    std::vector<CShapeParent*> listed;
    for (int i = 0; i < parents; ++i) {
        CShapeParent* p = movie->GetShapeParent(i);
        if (!p) continue;
        p->m_bMasked = 0;
        if (!p->m_pEnclosingGroup || IsExpanded(p->m_pEnclosingGroup)) listed.push_back(p);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const CShapeParent* a, const CShapeParent* b) { return a->GetLevel() > b->GetLevel(); });

    // The marks come from the cache, which walks only the key frames that changed since it last
    // read them (by this window, an earlier one, or the document's opening).
    const int sceneStart = doc->GetCurrentSceneStart(), sceneEnd = doc->GetCurrentSceneEnd();
    const int frameCount = std::max(sceneEnd - sceneStart, 0);
    ScoreMarkCache& cache = m_Frame.Score().Marks();
    cache.Update(*movie, sceneStart, sceneEnd);
    MarkMaskedShapesFromCache(*movie, cache, sceneStart, sceneEnd);
    std::vector<const ScoreMarkCache::ShapeMarks*> present;
    present.reserve(listed.size());
    for (CShapeParent* p : listed) {
        const ScoreMarkCache::ShapeMarks* marks = cache.Find(p);
        present.push_back(marks);
        if (!marks) continue;
        std::unique_ptr<SelectionScoreItem> row;
        if (p->Is(KindTrait::Group))
            row = std::make_unique<GroupSelectionScoreItem>(p, p->GetName(), frameCount);
        else
            row = std::make_unique<SelectionScoreItem>(p, p->GetName(), frameCount);
        row->SetFrameMarks(marks->shared, p->m_bSelectedAll != 0);
        m_SelectionList.AddRow(std::move(row));
    }
    m_SelectionList.CompactRows();
    m_SelectionList.RefreshScoreMarks();

    // The effects rows of the same shapes; a shape without effects still gets one.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!present[i]) continue;
        CShapeParent* p = listed[i];
        std::unique_ptr<ScoreItem> row;
        if (p->Is(KindTrait::Group))
            row = std::make_unique<GroupEffectScoreItem>(p, p->GetName(), frameCount);
        else
            row = std::make_unique<EffectScoreItem>(p, p->GetName(), frameCount);
        FillEffectRow(*row, CollectEffectKinds(*p), present[i]->first, present[i]->last);
        m_EffectList.AddRow(std::move(row));
    }
    m_EffectList.RefreshScoreMarks();
}

void ScoreWindow::BuildActionSoundRows() {
    m_Frame.Score().stale.actionRows = false;
    m_ActionList.ResetContent();
    CFunDoc* doc = Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return;
    const unsigned rate = doc->m_Settings.m_nFrameRate;
    const int start = doc->GetCurrentSceneStart(), end = doc->GetCurrentSceneEnd();
    const int frameCount = std::max(end - start, 0);
    const int count = movie->GetKeyFrameCount();
    auto inScene = [&](int f) { return f >= start && f < end; };
    auto soundRow = [&](const std::string& name) -> SoundScoreItem* {
        for (int r = 0; r < m_ActionList.GetRowCount(); ++r)
            if (ScoreItem* row = m_ActionList.GetRow(r); row && row->IsSound() && row->GetName() == name)
                return static_cast<SoundScoreItem*>(row);
        return nullptr;
    };
    auto addRow = [&]<class Row>(std::unique_ptr<Row> row) {
        Row* raw = row.get();
        m_ActionList.AddRow(std::move(row));
        return raw;
    };
    // Per key frame: -1 where a sound stops (it stops sounds, or is missing), else the frames it lasts.
    std::vector<int> spans;
    for (int f = 0; f < count; ++f) {
        CKeyFrame* kf = movie->GetKeyFrame(f);
        if (!kf) continue;
        // Only the key frame's first sound is shown.
        if (kf->GetSoundCount() > 0) {
            if (const CSwfSound* sound = kf->GetSound(0)) {
                const std::string& name = sound->GetFileName();
                SoundScoreItem* row = soundRow(name);
                if (inScene(f)) {
                    if (!row) row = addRow(std::make_unique<SoundScoreItem>(name, frameCount));
                    row->SetSoundMark(f - start, true);
                }
                const double length = static_cast<double>(sound->m_fDuration) * (kf->m_nSlide == 0 ? 1 : kf->m_nSlide);
                // Every sound's run reads the same key frames: they are asked once per build.
                if (spans.empty()) {
                    spans.resize(static_cast<std::size_t>(count));
                    for (int g = 0; g < count; ++g) {
                        const CKeyFrame* k = movie->GetKeyFrame(g);
                        spans[static_cast<std::size_t>(g)] =
                            !k || HoldsStoppingAction(*k) ? -1 : k->GetTweenCount(*doc) + 1;
                    }
                }
                int elapsedFrames = 0;
                double elapsed = 0.0;
                for (int g = f; g < count; ++g) {
                    const int span = spans[static_cast<std::size_t>(g)];
                    if (span < 0 || elapsed > length) break;
                    if (g > f && inScene(g)) {
                        if (!row) row = addRow(std::make_unique<SoundScoreItem>(name, frameCount));
                        row->SetSoundMark(g - start, false);
                    }
                    elapsedFrames += span;
                    if (rate > 0) elapsed = static_cast<double>(elapsedFrames) / rate;
                }
            }
        }
        if (!inScene(f)) continue;
        const int column = f - start;
        for (int i = 0; i < kf->GetActionCount(); ++i) {
            const CAction* action = kf->GetAction(i);
            if (!action) continue;
            const int kind = action->GetKindCode();
            ScoreItem* row = nullptr;
            for (int r = 0; r < m_ActionList.GetRowCount() && !row; ++r) {
                ScoreItem* candidate = m_ActionList.GetRow(r);
                if (candidate && candidate->IsAction() && candidate->GetActionKind() == kind &&
                    static_cast<ActionScoreItem*>(candidate)->ActionEntry(column) == -1)
                    row = candidate;
            }
            if (!row) {
                const auto* described = dynamic_cast<const Action*>(action);
                row = addRow(std::make_unique<ActionScoreItem>(kind, described ? described->Describe(movie, doc) : "",
                                                               frameCount));
            }
            row->SetActionIndex(column, i);
        }
    }
}

// ---- scrolling ----

void ScoreWindow::SetFirstFrame(int frame) {
    m_nFirstFrame = frame;
    for (int& pos : m_ScrollPos) pos = frame;
    m_SelectionList.DeleteHitAreas();
    m_EffectList.DeleteHitAreas();
    m_ActionList.DeleteHitAreas();
    InvalidatePages();
}

void ScoreWindow::HScroll(ScrollCode code, int thumb) {
    const int pos = m_nFirstFrame;
    switch (code) {
        case ScrollCode::LineLeft:
        case ScrollCode::PageLeft:
            if (pos > 0) SetFirstFrame(pos - 1);
            break;
        case ScrollCode::LineRight:
        case ScrollCode::PageRight:
            if (pos < kScrollMax) SetFirstFrame(pos + 1);
            break;
        case ScrollCode::ThumbTrack:
            if (thumb < kScrollMax) SetFirstFrame(std::max(thumb, 0));
            break;
        case ScrollCode::Other:
            break;
    }
}

void ScoreWindow::SetScrollFrame(int frame) {
    if (m_nCurrentPage != kStoryboardPage) return;
    const CFunDoc* doc = Document();
    if (!doc) return;
    // The ruler gives a document frame; the storyboard counts from the scene's start.
    const int sceneFrames = doc->GetCurrentSceneEnd() - doc->GetCurrentSceneStart();
    int first = frame - doc->GetCurrentSceneStart() - m_Storyboard.columns / 2;
    first = std::max(std::min(first, sceneFrames - m_Storyboard.columns), 0);
    if (first != m_nFirstFrame) SetFirstFrame(first);
}

// ---- the frame ruler ----

int ScoreWindow::RulerFrameAt(int x) const {
    const CFunDoc* doc = Document();
    // Left of the margin is the first visible column (the division rounds toward zero).
    return (doc ? doc->GetCurrentSceneStart() : 0) + (x - 2) / kColumnWidth + m_nFirstFrame;
}

void ScoreWindow::OnRulerLeftDown(int x, bool shift) {
    CFunDoc* doc = Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return;
    const int frame = RulerFrameAt(x);
    // With Shift the selected key frames are remembered and selected again after the move.
    std::vector<CKeyFrame*> kept;
    if (shift)
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
            if (CKeyFrame* kf = movie->GetKeyFrame(i); kf && kf->IsTreeSelected()) kept.push_back(kf);
    SetScrollFrame(frame);
    if (frame >= 0 && frame < movie->GetKeyFrameCount()) {
        movie->DeselectAllKeyFrames();
        m_Frame.GoToKeyFrame(frame, true);
        if (CKeyFrame* kf = movie->GetKeyFrame(frame)) kf->SelectInTree();
    }
    for (CKeyFrame* kf : kept) kf->SelectInTree();
    if (hooks.refreshStructure) hooks.refreshStructure();
    // Going to a key frame may carry the shape selection along: the marks are read again.
    RefreshFrameMarks();
}

bool ScoreWindow::OnRulerRightDown(int x) const {
    return Document() && RulerFrameAt(x) == m_Frame.GetCurrentFrameIndex();
}

}  // namespace glim::editor::score
