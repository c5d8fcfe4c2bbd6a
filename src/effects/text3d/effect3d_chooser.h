#pragma once
// The "3D Effects" chooser without a window: the list of effects, the shape's
// effect swapped at once on every choice, the parameter rows of the chosen
// effect, the previews and the OK/Cancel ends. The Qt dialog drives it; the
// export of a preview is the host's.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/effect/effect.h"
#include "model/effect/param_holder.h"

namespace glim {

class CShapeParent;

inline constexpr int kNo3dEffectCommand = 791;
inline constexpr const char* kEffect3dHelpTopic = "Context Help\\3deffects.htm";

struct Effect3dChoiceRow {
    int command = 0;  // the kind number of the effect the row makes; 791 makes none
    std::string text;
};

// Whether "My 3D Effect n" (1-5) is offered: its folder below the program folder
// holds "effect.txt" (a folder of that name counts too).
bool IsUser3dScriptInstalled(const std::filesystem::path& programFolder, int n);
// "No effect", the canned effects in their fixed order, then the installed user effects.
std::vector<Effect3dChoiceRow> Effect3dChoiceRows(const std::filesystem::path& programFolder);
// A new effect of the kind number; null for 791 and unknown numbers.
std::unique_ptr<CEffect> Make3dEffectForCommand(int command);

// A colour row's text ("#" and the decimal of alpha, red, green, blue) to 0xRRGGBB;
// the alpha byte is ignored.
std::uint32_t ColourOfParameterText(const std::string& text);
// 0xRRGGBB to a colour row's text, opaque.
std::string ParameterTextOfColour(std::uint32_t rgb);

class Effect3dChooserHost {
public:
    virtual ~Effect3dChooserHost() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // Exports a preview while the shape's own effect of `list` is replaced by the one
    // to preview: the shape alone, or with `entireMovie` the whole movie; its page scrolled by
    // (dx, dy). The page written; none when the export failed.
    virtual std::optional<std::string> ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie, int dx,
                                                     int dy) = 0;
    virtual void SetModified() = 0;
    // The placeholder letter effect ("No effect") that previews a text without a 3D effect;
    // null when the host has none, and the preview is skipped.
    virtual std::unique_ptr<CEffect> MakeNoEffect() { return nullptr; }
};

class Effect3dChooser {
public:
    Effect3dChooser(CShapeParent& shape, std::filesystem::path programFolder, Effect3dChooserHost& host,
                    bool previewAll = false);
    ~Effect3dChooser();
    Effect3dChooser(const Effect3dChooser&) = delete;
    Effect3dChooser& operator=(const Effect3dChooser&) = delete;

    // Takes copies of the shape's 3D effects, lists the rows with the shape's
    // effect selected and lists its parameters. The caller previews next.
    void Open();

    const std::vector<Effect3dChoiceRow>& Rows() const { return m_Rows; }
    // -1 when no row is selected.
    int CurrentRow() const { return m_nCurrent; }
    // The chosen effect's rows as the user edits them.
    ParameterRows& Parameters() { return m_Parameters; }

    // The user picks row i: "No effect" removes the shape's effects, any other
    // row gives the shape a new effect of its kind. A refused choice shows the
    // message and selects the previous row again. False when nothing changed.
    bool Select(int row);
    // The shape's 3D effect with the rows' values read into it; null without a
    // selected row or without an effect.
    CEffect* GetSelectedEffect();
    // A row's value changed: the effect reads the rows (true: preview next).
    bool ParameterChanged();
    // Row i (a colour row) gets the colour; the parameter of the same index too.
    bool SetColourParameter(int row, std::uint32_t rgb);

    // Exports the chosen effect through the host, the shape's own effect put back
    // afterwards, its page scrolled by (dx, dy): the page written. Nothing happens while a
    // preview is running or after OK or Cancel.
    std::optional<std::string> Preview(int dx = 0, int dy = 0);
    bool IsBusy() const { return m_bBusy; }
    bool PreviewAll() const { return m_bPreviewAll; }
    void SetPreviewAll(bool on) { m_bPreviewAll = on; }

    // The shape keeps the chosen effect; false while a preview runs.
    bool Ok();
    // The shape gets back the effects it had at Open, once; false while a preview runs.
    bool Cancel();

private:
    bool AttachEffect(std::unique_ptr<CEffect> effect);
    void RemoveEffects();
    void RefreshParameterList();

    CShapeParent& m_Shape;
    std::filesystem::path m_ProgramFolder;
    Effect3dChooserHost& m_Host;
    bool m_bPreviewAll;
    bool m_bBusy = false;
    bool m_bEnded = false;  // OK or Cancel ran: the dialog is closing
    std::vector<Effect3dChoiceRow> m_Rows;
    int m_nCurrent = -1;
    int m_nPrevious = -1;
    ParameterRows m_Parameters;
    std::vector<std::unique_ptr<CEffect>> m_Saved;
    std::vector<std::unique_ptr<CEffect>> m_SavedScripts;  // the shape's own letter effects
};

}  // namespace glim
