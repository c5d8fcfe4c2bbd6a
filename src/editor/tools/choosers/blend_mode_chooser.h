#pragma once
// "Blend Mode" without a window: the fourteen blend modes of one shape. Choosing a mode sets it
// on the shape at once and previews the whole movie (whatever "Preview all" says); OK keeps it,
// Cancel and the close box put back the mode the shape had when the chooser opened.

#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/effect_dialog_model.h"
#include "editor/dialogs/preview_pane.h"

namespace glim {
class CFunDoc;
class CShapeParent;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr int kBlendModeCount = 14;
// Mode m is set by command 50000 + m.
inline constexpr int kBlendModeCommandBase = 50000;
inline constexpr const char* kBlendModeCaption = "Blend Mode";
inline constexpr const char* kBlendModeHelpTopic = "Context Help\\blendmode.htm";

struct BlendModeRow {
    int command;
    std::string text;
};
// Row i shows mode i + 1, named by `names`.
std::vector<BlendModeRow> BlendModeRows(const CShapeParent& names);

class BlendModeChooser : public EffectDialogModel {
public:
    // `host` is the window's pane; "Preview all" starts from the application's setting.
    BlendModeChooser(CFunDoc& doc, app::CFunApp& app, CShapeParent& target, PreviewPaneHost host);

    // Keeps the shape's mode, selects its row (none for a mode outside 1-14) and posts the first
    // preview.
    void Open();
    const std::vector<BlendModeRow>& Modes() const { return m_Modes; }
    // -1 when none.
    int CurrentRow() const { return m_nCurrent; }
    int EntryMode() const { return m_nEntryMode; }
    bool PreviewAll() const { return m_bPreviewAll; }
    int PreviewCount() const { return m_nPreviews; }

    // The user picks row i: its command is posted.
    void SelectRow(int row);
    void Command(int id) override;
    void SizeEvent() { m_Pane.SizeEvent(); }
    PreviewPane& Pane() { return m_Pane; }

    std::function<void(const std::string& topic)> showHelp;

    // False while a preview runs. OK marks the document modified (the mode is already set);
    // Cancel and the close box put the entry mode back.
    bool Ok() override;
    bool Cancel() override;

private:
    void Preview();

    CFunDoc& m_Doc;
    app::CFunApp& m_App;
    CShapeParent& m_Target;
    PreviewPaneHost m_Host;
    std::vector<BlendModeRow> m_Modes;
    int m_nEntryMode = 0;
    int m_nCurrent = -1;
    int m_nPrevious = -1;
    bool m_bPreviewAll = false;
    int m_nPreviews = 0;
    PreviewPane m_Pane;
};

}  // namespace glim::editor
