/*
 * Keeps an edited list of filter copies beside the shape and hands the shape fresh clones whenever
 * it must show or keep them. User actions arrive through Command or the list methods, change the
 * working filter or the order, and post a preview command that runs later from the queue. The
 * parameter rows hold the newest values of the current filter, so methods that leave or reorder it
 * first call GetSelectedFilter, which copies the rows into it. After a list change the rows are
 * rebuilt for the new current filter. Initialise must run first, and Ok or Cancel ends the session
 * once.
 */
#include "editor/dialogs/filter_effects_dialog.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "editor/table/control_ids.h"
#include "model/effect/param_holder.h"
#include "model/effect/parameter.h"
#include "model/movie/scene.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

// The pane is built from m_Host.pane, not from the parameter, because host has already been moved
// from by then; this relies on m_Host being declared before m_Pane. The callback posts the pane's
// command and drains the queue at once, so the pane's commands take the same path as the dialog's
// own.
FilterEffectsModel::FilterEffectsModel(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape, FilterEffectsHost host)
    : EffectDialogModel(true),
      m_Doc(doc),
      m_Shape(shape),
      m_Host(std::move(host)),
      m_App(app),
      m_Pane(doc, app, m_Host.pane, [this](int command) {
          Post(command);
          RunPosted();
      }) {}

FilterEffectsModel::~FilterEffectsModel() = default;

void FilterEffectsModel::Initialise() {
    const int count = m_Shape.EffectCount(EffectList::Filters);
    if (count > 0) m_nCurrent = 0;
    for (int i = 0; i < count; ++i) {
        const CEffect* filter = m_Shape.EffectAt(EffectList::Filters, i);
        if (!filter) continue;
        // Two separate clones: one stays untouched for Cancel, the other takes the edits.
        m_Saved.push_back(filter->Clone());
        m_Working.push_back(filter->Clone());
    }
    // A missing table is reported once; the convolution filter then offers no kernels.
    m_App.LoadConvolutionMatrices([](const std::string& text) { platform::GetHost().Message(text); });
    m_nPrevious = m_nCurrent;
    RefreshParameterList();
    Post(ID_FILTER_PREVIEW);
}

std::vector<std::string> FilterEffectsModel::FilterNames() const {
    std::vector<std::string> names;
    for (const auto& f : m_Working) {
        // A null entry still yields an empty name, so row numbers keep matching the indexes of
        // m_Working.
        std::string name;
        if (f) f->GetDisplayName(name);
        names.push_back(name);
    }
    return names;
}

const CFilterEffect* FilterEffectsModel::FilterAt(int i) const {
    if (i < 0 || i >= FilterCount()) return nullptr;
    // Null also for an effect in the list that is not a CFilterEffect, so callers must test the
    // result even for a valid index.
    return dynamic_cast<const CFilterEffect*>(m_Working[static_cast<std::size_t>(i)].get());
}

// More than a getter: it writes the row values into the current filter before returning it, and
// several callers use it only for that and ignore the result. It must therefore run while
// m_nCurrent still names the filter the rows were built for.
CFilterEffect* FilterEffectsModel::GetSelectedFilter() {
    if (m_nCurrent < 0 || m_nCurrent >= FilterCount()) return nullptr;
    auto* filter = dynamic_cast<CFilterEffect*>(m_Working[static_cast<std::size_t>(m_nCurrent)].get());
    // Empty rows mean that nothing has been shown for this filter yet, so its own values stand.
    if (filter && !m_Rows.rows.empty() && !filter->Parameters().empty())
        filter->ReadValuesFromHolder(m_Rows.HolderOf(filter->Parameters()));
    return filter;
}

void FilterEffectsModel::RefreshParameterList() {
    // The rows are emptied before GetSelectedFilter is called; otherwise it would write the
    // previous filter's values into the newly selected one.
    m_Rows.Reset();
    m_Rows.rows.clear();
    CFilterEffect* filter = GetSelectedFilter();
    if (!filter) return;
    // The kernels are handed over before the parameter list is built, so that they are there when
    // the filter sets up its parameters.
    filter->SetKernels(&m_App.Tables().ConvolutionMatrices());
    filter->ClearParameters();
    filter->BuildParameterList();
    m_Rows.Fill(filter->Parameters());
}

// Common end of add, delete, move and select, called once m_nCurrent has its new value. The
// in-place editor closes first, since the row it sits on is about to be replaced.
void FilterEffectsModel::AfterListChange() {
    if (m_Host.closeEditor) m_Host.closeEditor();
    RefreshParameterList();
    Post(ID_FILTER_PREVIEW);
}

void FilterEffectsModel::AddFilter(FilterKind kind) {
    // A shape that has motion scripts gets no new filter; the user sees the message and the
    // working list stays as it was.
    if (m_Shape.EffectCount(EffectList::MotionScripts) > 0) {
        platform::GetHost().Message(kFilterMotionScriptClash);
        m_nCurrent = m_nPrevious;
        return;
    }
    // The filter being left keeps what its rows hold.
    GetSelectedFilter();
    m_Working.push_back(MakeFilter(kind));
    m_nPrevious = m_nCurrent;
    m_nCurrent = FilterCount() - 1;
    AfterListChange();
}

void FilterEffectsModel::DeleteFilter() {
    const int i = m_nCurrent;
    if (i == -1 || m_Working.empty()) return;
    // A value still being typed is committed, and its commands run, while m_nCurrent still names
    // the filter it belongs to; after the erase they would reach a neighbour.
    if (m_Rows.HasPendingEdit()) {
        Post(m_Rows.CommitEdit());
        RunPosted();
    }
    m_Working.erase(m_Working.begin() + i);
    // The filter above becomes current. Deleting index 2 of three selects 1; deleting index 0 of
    // three keeps 0, now the former second filter; deleting the last one left gives -1.
    m_nCurrent = i - 1;
    if (i == 0 && !m_Working.empty()) m_nCurrent = 0;
    AfterListChange();
}

void FilterEffectsModel::MoveUp() {
    const int i = m_nCurrent;
    if (i <= 0 || m_Working.empty()) return;
    // The rows are read before the swap, while the index still points at their filter. The
    // selection then follows the moved filter: from 2 it goes to 1.
    GetSelectedFilter();
    std::swap(m_Working[static_cast<std::size_t>(i)], m_Working[static_cast<std::size_t>(i - 1)]);
    m_nCurrent = i - 1;
    AfterListChange();
}

void FilterEffectsModel::MoveDown() {
    const int i = m_nCurrent;
    if (i == -1 || m_Working.empty() || i >= FilterCount() - 1) return;
    GetSelectedFilter();
    std::swap(m_Working[static_cast<std::size_t>(i)], m_Working[static_cast<std::size_t>(i + 1)]);
    m_nCurrent = i + 1;
    AfterListChange();
}

void FilterEffectsModel::SelectFilter(int index) {
    // Comes before the checks, so a pending replay is stopped even when the click picks the
    // current row or no row.
    m_Pane.KillReplayTimer();
    if (index < 0 || index >= FilterCount() || index == m_nCurrent) return;
    // The filter being left keeps what its rows hold.
    GetSelectedFilter();
    m_nPrevious = m_nCurrent;
    m_nCurrent = index;
    AfterListChange();
}

void FilterEffectsModel::Command(int id) {
    // Menu commands come first: 33230, for instance, matches the Blur item and adds that filter.
    // Ids that match nothing here or below are ignored.
    for (const FilterMenuItem& item : kFilterMenu)
        if (item.command == id) {
            AddFilter(item.kind);
            return;
        }
    if (ctl::IsRowValueCommand(id)) {
        ParameterChanged();
        return;
    }
    switch (id) {
        case ID_FILTER_COLOUR:
            ChooseColour();
            return;
        case ID_FILTER_FONT:
            if (m_Host.closeEditor) m_Host.closeEditor();
            Post(ID_FILTER_PREVIEW);
            return;
        case ID_FILTER_GRADIENT:
            ChooseGradient();
            return;
        case ID_FILTER_VALUE_BY_FRAME:
            EditValueByFrame();
            return;
        case ID_FILTER_PREVIEW:
            Preview();
            return;
        case ID_EFFECT_REPLAY:
            m_Pane.Replay();
            return;
        default:
            return;
    }
}

void FilterEffectsModel::ParameterChanged() {
    // The call to GetSelectedFilter is what carries the changed row into the filter; the test only
    // covers having no filter.
    if (m_Rows.Current() < 0 || !GetSelectedFilter()) return;
    if (m_Host.closeEditor) m_Host.closeEditor();
    Post(ID_FILTER_PREVIEW);
}

void FilterEffectsModel::SetCurrentValue(const std::string& text, bool spread) {
    CFilterEffect* filter = GetSelectedFilter();
    props::PropRow* row = m_Rows.CurrentRow();
    if (!filter || !row) return;
    if (CParameter* p = filter->GetParameter(m_Rows.Current())) spread ? p->SetSpreadText(text) : p->SetValue(text);
    (spread ? row->spread : row->value) = text;
    GetSelectedFilter();
    if (m_Host.closeEditor) m_Host.closeEditor();
    Post(ID_FILTER_PREVIEW);
}

void FilterEffectsModel::ChooseColour() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row || !m_Host.chooseColour) return;
    const std::optional<ColorRef> chosen = m_Host.chooseColour(PreloaderColourOf(row->value));
    // An empty result means the chooser was cancelled, and the row keeps its value.
    if (chosen) SetCurrentValue(PreloaderColourText(*chosen), false);
}

void FilterEffectsModel::ChooseGradient() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row || !m_Host.chooseGradient) return;
    const CFilterEffect* filter = FilterAt(m_nCurrent);
    // A gradient bevel keeps its middle pointer in place and a gradient glow its first; other
    // filters, or none, leave the pointers free.
    const GradientPointerLock lock = !filter                           ? GradientPointerLock::None
                                     : filter->IsGradientBevelFilter() ? GradientPointerLock::Middle
                                     : filter->IsGradientGlowFilter()  ? GradientPointerLock::First
                                                                       : GradientPointerLock::None;
    const auto chosen = m_Host.chooseGradient(PreloaderGradientBands(row->value), lock);
    if (chosen) SetCurrentValue(PreloaderGradientText(*chosen), false);
}

void FilterEffectsModel::EditValueByFrame() {
    const props::PropRow* row = m_Rows.CurrentRow();
    // Only rows with a spread column have a value by frame. The edited text goes to the spread,
    // not to the row's main value.
    if (!row || !row->hasSpread || !m_Host.editValueByFrame) return;
    const CFilterEffect* filter = FilterAt(m_nCurrent);
    const CParameter* p = filter ? filter->GetParameter(m_Rows.Current()) : nullptr;
    const std::optional<std::string> edited = m_Host.editValueByFrame(p ? p->GetSpread() : 0, row->spread);
    if (edited) SetCurrentValue(*edited, true);
}

// Replaces the shape's whole filter list with clones, so the given list stays with the dialog and
// can be handed over again by the next preview, OK or Cancel.
void FilterEffectsModel::GiveShape(const std::vector<std::unique_ptr<CEffect>>& filters) {
    m_Shape.ClearEffects(EffectList::Filters);
    for (const auto& f : filters)
        if (f) m_Shape.AddEffect(EffectList::Filters, f->Clone());
}

void FilterEffectsModel::Preview() {
    m_Pane.Preview(
        [this] {
            m_bBusy = true;
            // A value still being typed belongs to the preview: its commands run now, and the
            // preview they ask for again is this one (the busy flag turns it away).
            Post(m_Rows.CommitEdit());
            RunPosted();
            GetSelectedFilter();
            // The whole movie shows, with the shape's filters as edited.
            GiveShape(m_Working);
            // Cleared before the new page is made, so a failed attempt leaves no path of an
            // earlier preview behind.
            m_strPreviewPage.clear();
            return true;
        },
        [this](int dx, int dy) -> std::optional<std::string> {
            CurrentSceneGuard guard(m_Doc);
            // The main movie is made current before the page is built, so the preview does not
            // depend on which scene is being edited.
            guard.SelectScene(m_Doc.GetMainMovieHolder());
            const std::optional<std::filesystem::path> page = MakeMovieTestPage(m_Doc, dx, dy);
            if (!page) return std::nullopt;
            m_strPreviewPage = page->string();
            return m_strPreviewPage;
        });
    // The pane decides whether the preview is still running; until the flag drops, Ok and Cancel
    // refuse to close.
    m_bBusy = m_Pane.IsBusy();
}

void FilterEffectsModel::Help() {
    CommitPendingEdit();
    if (m_Host.showHelp) m_Host.showHelp(kFilterEffectsHelpTopic);
}

bool FilterEffectsModel::Ok() {
    m_Pane.StopTimers();
    if (m_bBusy || m_bEnded) return false;
    // A value still being typed is taken in before the shape gets its final filters. The order
    // matters: commit, run the commands, read the rows, then clone.
    Post(m_Rows.CommitEdit());
    RunPosted();
    GetSelectedFilter();
    GiveShape(m_Working);
    m_Doc.SetModifiedFlag(true);
    // Commands still queued, such as a preview, are dropped because the dialog has ended.
    ClearPosted();
    m_bEnded = true;
    return true;
}

bool FilterEffectsModel::Cancel() {
    m_Pane.StopTimers();
    if (m_bBusy || m_bEnded) return false;
    // Previews have already put edited filters on the shape, so leaving needs the saved ones put
    // back. The document's modified flag is not touched here.
    GiveShape(m_Saved);
    ClearPosted();
    m_bEnded = true;
    return true;
}

}  // namespace glim::editor
