/*
 * Lists the easing kinds, plots their curves and tries a kind out on the live states of a shape.
 * Open records the easing of each state and End writes them back, so Open must come first.
 * SelectRow changes the target alone; Preview copies the target's kind to the shape's selected
 * states and exports either the whole movie or a two-frame movie built for the call. The pane runs
 * the export and tells whether one is under way, which decides whether End may finish.
 */
#include "editor/tools/choosers/ease_chooser.h"

#include <memory>

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/tween/ease_curve.h"
#include "render/canvas/device_context.h"

namespace glim::editor {

// The command id is 3658 plus the kind, but the row index equals the kind only for rows 0 to 21
// and 28 to 30. Row 22 holds kind 25 and row 25 holds kind 22, so go through EaseRowOfKind or the
// row's kind field instead of using one number for the other.
const std::array<EaseRow, 31>& EaseRows() {
    static const std::array<EaseRow, 31> rows{{
        {3658, 0, "Linear tweening"},
        {3659, 1, "Quadratic ease in"},
        {3660, 2, "Quadratic ease out"},
        {3661, 3, "Quadratic ease in/out"},
        {3662, 4, "Cubic ease in"},
        {3663, 5, "Cubic ease out"},
        {3664, 6, "Cubic ease in/out"},
        {3665, 7, "Quartic ease in"},
        {3666, 8, "Quartic ease out"},
        {3667, 9, "Quartic ease in/out"},
        {3668, 10, "Quintic ease in"},
        {3669, 11, "Quintic ease out"},
        {3670, 12, "Quintic ease in/out"},
        {3671, 13, "Sinusoidal ease in"},
        {3672, 14, "Sinusoidal ease out"},
        {3673, 15, "Sinusoidal ease in/out"},
        {3674, 16, "Exponential ease in"},
        {3675, 17, "Exponential ease out"},
        {3676, 18, "Exponential ease in/out"},
        {3677, 19, "Circular ease in"},
        {3678, 20, "Circular ease out"},
        {3679, 21, "Circular ease in/out"},
        {3683, 25, "Overshooting cubic ease in"},
        {3684, 26, "Overshooting cubic ease out"},
        {3685, 27, "Overshooting cubic ease in/out"},
        {3680, 22, "Elastic ease in*"},
        {3681, 23, "Elastic ease out*"},
        {3682, 24, "Elastic ease in/out*"},
        {3686, 28, "Bounce ease in*"},
        {3687, 29, "Bounce ease out*"},
        {3688, 30, "Bounce ease in/out*"},
    }};
    return rows;
}

int EaseRowOfKind(int kind) {
    const auto& rows = EaseRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind) return static_cast<int>(i);
    return -1;
}

// Cells are whole pixels, so the plot can end short of the space reserved for it. With a client of
// 300 by 200 at the origin and labels 30 wide, x0 is 37 and x1 is 282; dx is 24 (24.5 cut), so the
// plot is 240 wide and ends at 277. The margin is 40, which gives y0 = 40, dy = 12 and a height of
// 120.
EaseCurvePlot LayOutEaseCurve(const EaseCurve& curve, const RectI& client, int labelWidth) {
    EaseCurvePlot plot;
    const int margin = static_cast<int>((client.bottom - client.top) * 0.2);
    plot.x0 = client.left + labelWidth + 7;
    const int x1 = client.right - static_cast<int>(labelWidth * 0.5 + 3);
    plot.y0 = client.top + margin;
    const int y1 = client.bottom - margin;
    plot.dx = static_cast<int>((x1 - plot.x0) * 0.1);
    plot.dy = static_cast<int>((y1 - plot.y0) * 0.1);
    const int n = curve.GetSampleCount();
    // One sample would make the step below divide by zero; the plot then has its grid but no
    // samples.
    if (n < 2) return plot;
    const float k = 1.0f / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        const auto t = static_cast<float>(i) * k;
        const double x = t * plot.Width() + plot.x0;
        // Canvas y grows downwards, hence 1 - Ease. With y0 = 40 and a height of 120, a value of 0
        // lands at 160 and 1 at 40; an overshoot to 1.1 lands at 28, in the margin above the plot.
        const double y = (1.0 - curve.Ease(t)) * plot.Height() + plot.y0;
        plot.samples.push_back(PointI{static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)});
    }
    return plot;
}

void DrawEaseCurvePreview(DeviceContext& dc, const EaseCurve& curve, const RectI& client,
                          const FontRequest& labelFont) {
    constexpr ColorRef kGrid = MakeRgb(127, 127, 127), kText = MakeRgb(63, 63, 63), kCurve = MakeRgb(255, 0, 0);
    dc.FillSolidRect(client.left, client.top, client.Width(), client.Height(), 0xFFFFFF);
    // The font is selected before anything is measured, because the width of the widest label
    // decides where the plot starts.
    const FontRequest oldFont = dc.SelectFont(labelFont);
    const ColorRef oldText = dc.SetTextColor(kText);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    const EaseCurvePlot plot = LayOutEaseCurve(curve, client, dc.GetTextExtent(kEaseWidestLabel).width);
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, 1, kGrid});
    for (int i = 0; i <= 10; ++i) {
        const int y = plot.y0 + i * plot.dy;
        dc.MoveTo(plot.x0, y);
        dc.LineTo(plot.x0 + plot.Width(), y);
        // Every line is drawn but only the even ones are labelled: i = 0 gives 100%, i = 2 gives
        // 80%, and i = 10 gives 0%.
        if (i % 2 != 0) continue;
        const std::string label = std::to_string(100 - i * 10) + "%";
        const TextExtent size = dc.GetTextExtent(label);
        dc.TextOut(plot.x0 - size.width - 4, y - size.height / 2, label);
    }
    const TextExtent caption = dc.GetTextExtent(kEaseCaption);
    dc.TextOut((plot.x0 + plot.x0 + plot.Width()) / 2 - caption.width / 2, plot.y0 + plot.Height() + 3, kEaseCaption);
    for (int i = 0; i <= 10; ++i) {
        const int x = plot.x0 + i * plot.dx;
        dc.MoveTo(x, plot.y0);
        dc.LineTo(x, plot.y0 + plot.Height());
    }
    // The pen returned here is the grid pen and is dropped; oldPen still holds the caller's pen,
    // which is restored below.
    dc.SelectPen({PenStyle::Solid, 1, kCurve});
    if (plot.samples.size() > 1) dc.Polyline(plot.samples.data(), static_cast<int>(plot.samples.size()));
    dc.SelectPen(oldPen);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    dc.SelectFont(oldFont);
}

// The pane receives m_PaneHost while it is still empty, and the window fills it through
// PaneHost(). The callback tests post at each call, so post may also be set after construction.
EaseChooser::EaseChooser(ShapeByFrame& target, CFunDoc& doc, app::CFunApp& app, int currentFrame)
    : m_Target(target),
      m_Doc(doc),
      m_App(app),
      m_nCurrentFrame(currentFrame),
      m_bPreviewAll(app.m_bPreviewEntireMovie != 0),
      m_Pane(doc, app, m_PaneHost, [this](int command) {
          if (post)
              post(command);
          else
              Command(command);
      }) {}

EaseChooser::~EaseChooser() = default;

// Gathers at most one state per key frame of the current movie, matched by the target's shape
// parent. The list is empty without a movie or a parent, and is built anew at each call.
std::vector<ShapeByFrame*> EaseChooser::StatesOfShape() const {
    std::vector<ShapeByFrame*> states;
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    CShapeParent* parent = m_Target.GetShapeParent();
    for (int k = 0; movie && parent && k < movie->GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie->GetKeyFrame(k))
            if (ShapeByFrame* s = kf->FindShapeOfParent(parent)) states.push_back(s);
    return states;
}

void EaseChooser::Open() {
    m_Saved.clear();
    // Saves the states in all key frames, not just the target's, because Preview may change any of
    // them that is selected.
    for (ShapeByFrame* s : StatesOfShape()) m_Saved.emplace_back(s, s->GetEasing());
    m_nChosenKind = static_cast<int>(m_Target.GetEasing());
    m_nCurrent = EaseRowOfKind(m_nChosenKind);
    m_nPrevious = m_nCurrent;
}

bool EaseChooser::SelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(EaseRows().size())) return false;
    m_nPrevious = m_nCurrent;
    m_nCurrent = row;
    SetEaseKind(EaseRows()[static_cast<std::size_t>(row)].kind);
    return true;
}

void EaseChooser::SetEaseKind(int kind) {
    m_Target.SetEasing(static_cast<std::uint32_t>(kind));
    m_nChosenKind = kind;
}

// Reads the kind from the target, so an easing set there by other means becomes the chosen one.
// With no row selected it returns 0 and leaves m_nChosenKind alone.
int EaseChooser::GetSelectedKind() {
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(EaseRows().size())) return 0;
    m_nChosenKind = static_cast<int>(m_Target.GetEasing());
    return m_nChosenKind;
}

const EaseCurve* EaseChooser::CurveToDraw() {
    if (m_nCurrent < 0) return nullptr;
    const int kind = GetSelectedKind();
    for (int i = 0; i < m_Doc.GetEaseCurveCount(); ++i)
        if (const EaseCurve* c = m_Doc.GetEaseCurve(i); c && c->GetKind() == kind) return c;
    return nullptr;
}

void EaseChooser::SetPreviewAll(bool on) {
    m_bPreviewAll = on;
    m_App.m_bPreviewEntireMovie = on ? 1 : 0;
}

void EaseChooser::Command(int id) {
    switch (id) {
        case ID_EFFECT_PREVIEW:
            Preview();
            return;
        case ID_EFFECT_REPLAY:
            m_Pane.Replay();
            return;
        case ID_EFFECT_PREVIEW_ALL:
            SetPreviewAll(!m_bPreviewAll);
            Preview();
            return;
        default:
            return;
    }
}

void EaseChooser::Preview() {
    m_Pane.Preview(
        [this] {
            const auto kind = static_cast<std::uint32_t>(GetSelectedKind());
            // Unselected states keep their own kind. The changes last beyond the export and are
            // undone in End.
            for (ShapeByFrame* s : StatesOfShape()) s->SetEasingIfSelected(kind);
            return true;
        },
        [this](int dx, int dy) { return Export(dx, dy); });
}

std::optional<std::string> EaseChooser::Export(int dx, int dy) {
    CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!m_pHost || !movie) return std::nullopt;
    if (!m_bPreviewAll) return PreviewAltFrames(*movie, dx, dy);
    CKeyFrame* kf = movie->GetKeyFrame(m_nCurrentFrame);
    ShapeByFrame* first = nullptr;
    for (int i = 0; kf && i < kf->GetShapeCount() && !first; ++i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) first = s;
    // The whole-movie export is given the parent of the first selected editable shape in the
    // current key frame, which is looked up afresh and not taken from m_Target.
    if (!first || !first->GetShapeParent()) return std::nullopt;
    return m_pHost->ExportMovieTest(*first->GetShapeParent(), dx, dy);
}

std::optional<std::string> EaseChooser::PreviewAltFrames(CFunMovie& movie, int dx, int dy) {
    const CKeyFrame* current = movie.GetKeyFrame(m_nCurrentFrame);
    if (!current) return std::nullopt;
    movie.m_AltShow = {true, false, 0};
    // The tween from the target's state to the shape's state in the next key frame; the last
    // key frame (or a next one without the shape) tweens to a copy of the same state.
    auto first = std::make_unique<CKeyFrame>();
    first->CreateInitialState();
    first->SetTweenCount(current->GetTweenCount(m_Doc), m_Doc);
    // Both staged frames get clones, so the real key frames keep their own states. The start clone
    // carries the easing being tried, since SelectRow has already set it on the target.
    std::unique_ptr<ShapeByFrame> start = m_Target.Clone();
    if (start) first->AddShapeNoUndo(start, &m_Doc);
    auto second = std::make_unique<CKeyFrame>();
    second->CreateInitialState();
    const CKeyFrame* next =
        m_nCurrentFrame + 1 < movie.GetKeyFrameCount() ? movie.GetKeyFrame(m_nCurrentFrame + 1) : current;
    const ShapeByFrame* endState = next ? next->FindShapeOfParent(m_Target.GetShapeParent()) : nullptr;
    std::unique_ptr<ShapeByFrame> end = (endState ? *endState : m_Target).Clone();
    if (end) second->AddShapeNoUndo(end, &m_Doc);
    movie.AddAltFrame(std::move(first));
    movie.AddAltFrame(std::move(second));
    std::optional<std::string> page = m_pHost->ExportAltFramesTest(movie, dx, dy);
    // The page is held in a local so that the alternative frames are taken down whether or not the
    // export succeeded; left in place, they would still stand in for the movie.
    movie.m_AltShow.Reset();
    movie.DeleteAltFrames();
    return page;
}

void EaseChooser::RestoreEasings() {
    for (ShapeByFrame* s : StatesOfShape())
        for (const auto& [state, kind] : m_Saved)
            if (state == s) s->SetEasing(kind);
}

bool EaseChooser::End() {
    // The timers stop even when End then refuses because a preview is running; in that case no
    // easing is restored and the caller has to call again.
    m_Pane.StopTimers();
    if (m_Pane.IsBusy()) return false;
    RestoreEasings();
    return true;
}

}  // namespace glim::editor
