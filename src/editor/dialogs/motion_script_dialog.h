#pragma once
// The "Motion Script Effects" dialog without its window: the list of motion scripts, the chosen
// script attached to the shape at once, its settings in a parameter row list, and the preview
// pane that shows the shape (or the whole movie) playing it. OK keeps the chosen script, Cancel
// and the close box put back the scripts the shape had.
//
// The preview pane is the one every previewing dialog shares (PreviewPane).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/parameter_rows.h"
#include "editor/dialogs/preloader_dialog.h"
#include "editor/dialogs/preview_pane.h"

namespace glim {
class CEffect;
class CFunDoc;
class CShapeParent;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr int ID_EFFECT_CLOSE_EDITOR = 759;
inline constexpr int ID_EFFECT_COLOUR = 758;
inline constexpr int ID_EFFECT_GRADIENT = 997;

inline constexpr int ID_NO_MOTION_SCRIPT = 791;
inline constexpr const char* kMotionScriptCaption = "Motion Script Effects";
inline constexpr const char* kMotionScriptHelpTopic = "Context Help\\motionscripts.htm";
inline constexpr const char* kMotionScriptNote = "* Requires Flash 8 browser plugin   ** May be cpu intensive";
inline constexpr const char* kMotionScriptWithCanned =
    "Motion scripts cannot be used with regular fade, size, rotate, or spin effects.";

// One line of the choice list: its text and the command that makes its script.
struct MotionScriptChoice {
    int command;
    const char* text;
};
// Whether the user's own script n (1-5) is installed below the program folder: its folder holds
// "effect.txt", or failing that "effect2.txt" (anything of that name counts).
bool IsUserMotionScriptInstalled(const std::filesystem::path& programFolder, int n);
// "No effect", the program's scripts in their fixed order, then the installed user scripts.
std::vector<MotionScriptChoice> MotionScriptChoices(const std::filesystem::path& programFolder);
// The link names a script's clip row offers: those of the document's movie clips that have one
// and are no interface component, in list order.
std::vector<std::string> EffectLinkNames(CFunDoc& doc);
// A new script of a choice's command (791 gives the "No effect" placeholder); null for others.
std::unique_ptr<CEffect> MakeMotionScriptForCommand(int command);

// What the dialog asks of its window: the pane's needs, the list's editor and the value dialogs.
struct EffectPreviewHost : PreviewPaneHost {
    // The parameter list's in-place editor is closed (the list shows the rows again).
    std::function<void()> closeEditor;
    std::function<void(const std::string& topic)> showHelp;
    std::function<std::optional<ColorRef>(ColorRef current)> chooseColour;
    std::function<std::optional<std::vector<PreloaderGradientBand>>(const std::vector<PreloaderGradientBand>&)>
        chooseGradient;
};

class EffectPreviewDialogModel : public EffectDialogModel {
public:
    // `target` is the shape whose motion script is chosen (not owned); `programFolder` holds the
    // user scripts. "Preview all" starts from the application's setting.
    EffectPreviewDialogModel(CFunDoc& doc, app::CFunApp& app, CShapeParent* target, std::filesystem::path programFolder,
                             EffectPreviewHost host);
    ~EffectPreviewDialogModel() override;

    // Keeps copies of the target's scripts for Cancel, lists the choices with the target's
    // script selected, lists its parameters and posts the first preview.
    void Initialise();

    const std::vector<MotionScriptChoice>& Choices() const { return m_Choices; }
    // -1 when none.
    int CurrentSelection() const { return m_nCurrent; }
    // The user picks line `index` of the list: its command is posted.
    void SelectChoice(int index);

    // The target's script with the list's values read into it; null without a selected line, a
    // target or a script.
    CEffect* GetSelectedEffect();

    // Runs one command of the dialog (a choice's command, a row's command, the pane's commands).
    void Command(int id) override;

    bool PreviewAll() const { return m_bPreviewAll; }
    // How many previews were exported, and the page the last one showed.
    int PreviewCount() const { return m_nPreviews; }
    const std::string& LastPage() const { return m_Pane.LastPage(); }

    // A size event of the window: from the third on, the replay follows 500 ms after the last.
    void SizeEvent() { m_Pane.SizeEvent(); }
    // The delayed preview (the dialogs that build their shape start it after edits).
    void StartPreviewTimer(unsigned ms) { m_Pane.StartPreviewTimer(ms); }
    int PreviewTimer() const { return m_Pane.PreviewTimer(); }
    PreviewPane& Pane() { return m_Pane; }

    // False while a preview runs (nothing happens then). OK keeps the chosen script ("No effect"
    // leaves the shape without one) and marks the document modified; Cancel and the close box
    // put back the scripts the shape had.
    bool Ok() override;
    bool Cancel() override;

protected:
    // Hooks of the dialogs built on this one: a blocked preview stops after the blank page;
    // the target is prepared just before the export.
    virtual bool IsPreviewBlocked() { return false; }
    virtual void PrepareTarget() {}
    // The dialog's own opening steps, after the list and the first preview are set up.
    virtual void OnInitialised() {}
    virtual const char* HelpTopic() const { return kMotionScriptHelpTopic; }
    // The dialogs that make their shape set it once made.
    CShapeParent* Target() const { return m_pTarget; }
    void SetTarget(CShapeParent* target) { m_pTarget = target; }
    CFunDoc& Doc() { return m_Doc; }
    app::CFunApp& App() { return m_App; }

private:
    void SelectEffect(std::unique_ptr<CEffect> effect);
    void RebuildParameterList();
    void OfferLinkNames(CEffect& effect);
    void ReadBack(CEffect& effect);
    void RowValueChanged();
    void SetCurrentValue(const std::string& text);
    void ChooseColour();
    void ChooseGradient();
    void Preview();
    std::optional<std::string> ExportPreview(int dx, int dy);
    void CloseEditor();

    CFunDoc& m_Doc;
    app::CFunApp& m_App;
    CShapeParent* m_pTarget;
    std::filesystem::path m_ProgramFolder;
    EffectPreviewHost m_Host;
    std::vector<MotionScriptChoice> m_Choices;
    int m_nCurrent = -1;
    int m_nPrevious = 0;
    bool m_bPreviewAll = false;
    int m_nPreviews = 0;
    PreviewPane m_Pane;
    std::vector<std::unique_ptr<CEffect>> m_Saved;
};

}  // namespace glim::editor
