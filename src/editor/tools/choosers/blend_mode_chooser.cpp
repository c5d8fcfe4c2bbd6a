/*
 * Applies blend modes straight to the live shape and exports a test page for each choice. Row
 * picks, the preview box and the pane's timers become command ids that are posted and come back
 * through Command, which changes the shape or starts a preview. Open has to run first, because
 * Cancel writes back the mode saved there.
 */
#include "editor/tools/choosers/blend_mode_chooser.h"

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "document/web_publish.h"
#include "editor/table/command_ids.h"
#include "model/movie/scene.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

std::vector<BlendModeRow> BlendModeRows(const CShapeParent& names) {
    std::vector<BlendModeRow> rows;
    for (int mode = 1; mode <= kBlendModeCount; ++mode) {
        BlendModeRow row{cmd::ID_BLEND_MODE_BASE + mode, {}};
        names.GetBlendModeName(row.text, mode);
        rows.push_back(std::move(row));
    }
    return rows;
}

// m_Pane is given m_Host, not host, which has been moved from by then; this relies on m_Host being
// declared before m_Pane in the class.
BlendModeChooser::BlendModeChooser(CFunDoc& doc, app::CFunApp& app, CShapeParent& target, PreviewPaneHost host)
    : m_Doc(doc),
      m_App(app),
      m_Target(target),
      m_Host(std::move(host)),
      m_Modes(BlendModeRows(target)),
      m_bPreviewAll(app.m_bPreviewEntireMovie != 0),
      m_Pane(doc, app, m_Host, [this](int command) {
          Post(command);
          RunPosted();
      }) {}

void BlendModeChooser::Open() {
    m_nEntryMode = m_Target.GetBlendMode();
    // Rows count from 0 and modes from 1: mode 5 selects row 4, while 0 or 15 gives -1.
    // m_nEntryMode keeps even such a mode as it was.
    m_nCurrent = (m_nEntryMode >= 1 && m_nEntryMode <= kBlendModeCount) ? m_nEntryMode - 1 : -1;
    m_nPrevious = m_nCurrent;
    Post(ID_EFFECT_PREVIEW);
}

void BlendModeChooser::SelectRow(int row) {
    m_Pane.KillReplayTimer();
    if (row < 0 || row >= static_cast<int>(m_Modes.size())) return;
    m_nPrevious = m_nCurrent;
    m_nCurrent = row;
    Post(m_Modes[static_cast<std::size_t>(row)].command);
}

void BlendModeChooser::Command(int id) {
    // The base id itself is no mode: base + 1 sets mode 1, base + 14 sets mode 14, and base + 15
    // falls through to the switch.
    if (id > cmd::ID_BLEND_MODE_BASE && id <= cmd::ID_BLEND_MODE_BASE + kBlendModeCount) {
        m_Target.SetBlendMode(id - cmd::ID_BLEND_MODE_BASE);
        Post(ID_EFFECT_PREVIEW);
        return;
    }
    switch (id) {
        case ID_EFFECT_PREVIEW:
            Preview();
            return;
        case ID_EFFECT_REPLAY:
            m_Pane.Replay();
            return;
        case ID_EFFECT_PREVIEW_ALL:
            // Only the setting follows the box: the preview is the whole movie either way.
            m_bPreviewAll = !m_bPreviewAll;
            m_App.m_bPreviewEntireMovie = m_bPreviewAll ? 1 : 0;
            Post(ID_EFFECT_PREVIEW);
            return;
        case ID_EFFECT_HELP:
            if (showHelp) showHelp(kBlendModeHelpTopic);
            return;
        default:
            return;
    }
}

void BlendModeChooser::Preview() {
    m_Pane.Preview(
        [this] {
            m_bBusy = true;
            return true;
        },
        [this](int dx, int dy) -> std::optional<std::string> {
            ++m_nPreviews;
            CurrentSceneGuard guard(m_Doc);
            guard.SelectScene(m_Doc.GetMainMovieHolder());
            const auto page = MakeShapeTestMovie(m_Doc, m_Target, dx, dy);
            return page ? std::optional(page->string()) : std::nullopt;
        });
    // The flag was raised before the export started, so it is set again here from the pane's own
    // state; while it stays true, Ok and Cancel refuse.
    m_bBusy = m_Pane.IsBusy();
}

bool BlendModeChooser::Ok() {
    m_Pane.KillReplayTimer();
    if (m_bBusy || m_bEnded) return false;
    ClearPosted();
    m_Doc.SetModifiedFlag(true);
    m_bEnded = true;
    return true;
}

bool BlendModeChooser::Cancel() {
    m_Pane.KillReplayTimer();
    if (m_bBusy || m_bEnded) return false;
    // Drops waiting commands before the mode is put back, so that a queued row command cannot set
    // its mode again afterwards.
    ClearPosted();
    m_Target.SetBlendMode(m_nEntryMode);
    m_bEnded = true;
    return true;
}

}  // namespace glim::editor
