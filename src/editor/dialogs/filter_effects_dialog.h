#pragma once
// The "Filter Effects" dialog without its window: the ordered list of one shape's bitmap filters,
// which the user adds from a menu, deletes and moves up and down, the selected filter's values in
// a parameter row list with a spread column, and the preview of the whole movie after every
// change. The dialog edits private copies: each preview and OK give the shape clones of them,
// Cancel (or the close box) clones of the filters it had at opening.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/effect_dialog_model.h"
#include "editor/dialogs/preloader_dialog.h"
#include "editor/dialogs/preview_pane.h"
#include "effects/filter/filters.h"

namespace glim {
class CFunDoc;
class CShapeParent;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

// The add button's menu, in its order: each item makes one filter.
struct FilterMenuItem {
    int command;
    const char* text;
    FilterKind kind;
};
inline constexpr FilterMenuItem kFilterMenu[] = {
    {33231, "Adjust Color", FilterKind::AdjustColor},
    {33228, "Bevel", FilterKind::Bevel},
    {33230, "Blur", FilterKind::Blur},
    {6110, "Convolution", FilterKind::Convolution},
    {992, "Drop Shadow", FilterKind::DropShadow},
    {33229, "Glow", FilterKind::Glow},
    {996, "Gradient Bevel", FilterKind::GradientBevel},
    {994, "Gradient Glow", FilterKind::GradientGlow},
};

inline constexpr int ID_FILTER_PREVIEW = 837;
inline constexpr int ID_FILTER_COLOUR = 758;
inline constexpr int ID_FILTER_FONT = 759;
inline constexpr int ID_FILTER_GRADIENT = 997;
inline constexpr int ID_FILTER_VALUE_BY_FRAME = 999;

inline constexpr const char* kFilterEffectsCaption = "Filter Effects";
inline constexpr const char* kFilterEffectsHelpTopic = "Context Help\\filtereffects.htm";
inline constexpr const char* kFilterMotionScriptClash =
    "Motion scripts cannot be used with regular fade, size, rotate, or spin effects.";
// The tool tips of the list's buttons.
inline constexpr const char* kFilterAddTip = "Add Action";
inline constexpr const char* kFilterDeleteTip = "Delete Action";
inline constexpr const char* kFilterUpTip = "Move Action Up";
inline constexpr const char* kFilterDownTip = "Move Action Down";

// What the dialog asks of its window: the value dialogs, the preview pane and the list's editor.
struct FilterEffectsHost {
    std::function<std::optional<ColorRef>(ColorRef current)> chooseColour;
    // The bands of a gradient row; `lock` names the pointer the edited filter keeps in place.
    std::function<std::optional<std::vector<PreloaderGradientBand>>(const std::vector<PreloaderGradientBand>&,
                                                                    GradientPointerLock lock)>
        chooseGradient;
    // The value-by-frame text of a spread row (with the row's spread flag): the edited text.
    std::function<std::optional<std::string>(int spreadFlag, const std::string& text)> editValueByFrame;
    PreviewPaneHost pane;
    // The in-place editor of the parameter list is closed (the list shows the rows again).
    std::function<void()> closeEditor;
    std::function<void(const std::string& topic)> showHelp;
};

class FilterEffectsModel : public EffectDialogModel {
public:
    FilterEffectsModel(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape, FilterEffectsHost host);
    ~FilterEffectsModel() override;

    // Copies the shape's filters (kept for Cancel, and to work on), selects the first, fills the
    // parameter list and posts the first preview.
    void Initialise();

    // The filter list's rows: the working filters' display names, in order.
    std::vector<std::string> FilterNames() const;
    int FilterCount() const { return static_cast<int>(m_Working.size()); }
    // -1 when no row is selected.
    int Current() const { return m_nCurrent; }
    // The working filter at i, as last read from the rows.
    const CFilterEffect* FilterAt(int i) const;

    // The menu's commands add a filter; the list's buttons delete and move the current one.
    void AddFilter(FilterKind kind);
    void DeleteFilter();
    void MoveUp();
    void MoveDown();
    bool CanDelete() const { return m_nCurrent != -1; }
    bool CanMoveUp() const { return m_nCurrent > 0; }
    bool CanMoveDown() const { return m_nCurrent != -1 && m_nCurrent < FilterCount() - 1; }
    // A row picked in the filter list.
    void SelectFilter(int index);

    // Runs one command of the dialog (a menu item, a value change, the value dialogs, preview).
    void Command(int id) override;

    const std::string& PreviewPage() const { return m_strPreviewPage; }
    void SizeEvent() { m_Pane.SizeEvent(); }
    PreviewPane& Pane() { return m_Pane; }
    void Help();

    // False while a preview runs. OK gives the shape clones of the working filters and marks the
    // document modified; Cancel gives it back clones of the filters it had at opening.
    bool Ok() override;
    bool Cancel() override;

private:
    // The working filter of the current row after it has read the rows; null without one.
    CFilterEffect* GetSelectedFilter();
    void RefreshParameterList();
    void ParameterChanged();
    void ChooseColour();
    void ChooseGradient();
    void EditValueByFrame();
    // The current row and its parameter take the text; the filter reads the rows.
    void SetCurrentValue(const std::string& text, bool spread);
    void AfterListChange();
    void GiveShape(const std::vector<std::unique_ptr<CEffect>>& filters);
    void Preview();

    CFunDoc& m_Doc;
    CShapeParent& m_Shape;
    FilterEffectsHost m_Host;
    // The run's tables, whose kernels the convolution filter offers.
    app::CFunApp& m_App;
    std::vector<std::unique_ptr<CEffect>> m_Working;
    std::vector<std::unique_ptr<CEffect>> m_Saved;
    int m_nCurrent = -1;
    int m_nPrevious = -1;
    std::string m_strPreviewPage;
    PreviewPane m_Pane;
};

}  // namespace glim::editor
