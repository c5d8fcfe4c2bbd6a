#pragma once
// The Object Properties panels as data: which panel kind fits a selection, and for each kind
// its rows (value from the gathered record, one enabled rule used both when the rows are built
// and at every refresh), its four lists (All, Look, Effects, Behavior) and its buttons. One
// generic panel, PropertiesPanel, builds and refreshes any of them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/property_rows.h"
#include "editor/properties/property_state.h"
#include "editor/table/command_ids.h"

namespace glim::editor::props {

// The panel kinds in the order the manager tests their flags.
enum class PanelKind {
    DynamicText,
    Swf,
    Flv,
    ScrollBar,
    PushButton,
    CheckBox,
    Slider,
    ListBox,
    ComboBox,
    ScrollPane,
    SlideShow,
    MediaPlayer,
    MovieClip,
    Shape,
    BonesShape,
    Text,
    Button,
    Group,
    BonesGroup,
    Default,
};

// The flag of the record that stands for a panel kind (0 for the default panel).
int PanelFlag(const PropertyState& state, PanelKind kind);
// The panel a fresh panel is built of: the first kind whose flag is set, else the default one.
PanelKind ChoosePanelKind(const PropertyState& state, bool anySelected);
// Whether an open panel of the kind still fits the gathered record.
bool PanelFits(PanelKind open, const PropertyState& state, bool anySelected);

// What the rules read besides the record.
struct PanelContext {
    bool buttonMovie = false;              // fixed when the panel is built
    bool symbolState = false;              // read afresh at every build and refresh
    int skillLevel = cmd::ID_LEVEL_OTHER;  // 779 wizards, 33095 basic, 33096 advanced, 773 full
    int editState = 0;                     // the main frame's editing state (4 body, 5 bones)
};

enum class ListId { All = 0, Look = 1, Effects = 2, Behavior = 3 };
enum class Skill { Any, Advanced, Full };
bool SkillAllows(Skill skill, int skillLevel);

struct RowBinding {
    PropRow row;  // label, help, kind, choices and command
    // Gives the row the record's value: a text or a choice index.
    std::function<void(PropRow&, const PropertyState&)> fill;
    // Whether the row can be edited in a list; nothing means always.
    std::function<bool(const PropertyState&, const PanelContext&, ListId)> enabled;
    // The help text of the row's All-list copy when it differs from the other lists'.
    std::string helpInAll;
};

struct PanelButton {
    int controlId = 0;
    std::string label;
    int command = 0;
    std::string tip;
};

// The main frame's editing states the bones panels show: the body's points, the bones.
inline constexpr int kBodyEditState = 4;
inline constexpr int kBonesEditState = 5;
// A bones panel shows the body or the bones; under any other editing state it is built with the
// body shown, and the main frame's state becomes the body's.
bool IsBonesPanel(PanelKind kind);
bool TakesBodyEditState(PanelKind kind, int editState);

struct PanelSpec {
    PanelKind kind = PanelKind::Default;
    std::vector<RowBinding> rows;
    // Per list: the row ids in order, each with the skill test it is built under.
    std::array<std::vector<std::pair<int, Skill>>, 4> lists;
    std::vector<PanelButton> buttons;
    std::function<std::string(const PropertyState&, const PanelContext&)> caption;
};

// The rows, lists, buttons and caption of a kind's panel.
PanelSpec PanelSpecOf(PanelKind kind);

// The help page of a kind's panel.
const char* PanelHelpTopic(PanelKind kind);

// A row of the catalog with its standard label, help, choices and commands.
PropRow CatalogRow(int id);

// An open panel: four lists of rows built once from a record, refreshed in place after.
class PropertiesPanel {
public:
    PropertiesPanel(PanelSpec layout, const PropertyState& state, const PanelContext& context);

    PanelKind Kind() const { return m_Spec.kind; }
    const std::string& Caption() const { return m_Caption; }
    const std::vector<PanelButton>& Buttons() const { return m_Spec.buttons; }
    // The latched button: the Body or Bones button of a bones panel; 0 for none.
    int PressedButton() const;

    const std::vector<PropRow>& List(ListId list) const { return m_Lists[static_cast<int>(list)].rows; }
    RowList& Rows(ListId list) { return m_Lists[static_cast<int>(list)]; }
    // The row of that id in a list; null when the list does not hold it.
    const PropRow* FindRow(ListId list, int id) const;

    // A refresh: every row the list holds gets the record's value and its enabled flag; a
    // pending edit is dropped and no row stays current, so nothing typed for the previous
    // selection can reach the new one.
    void UpdateFromState(const PropertyState& state, const PanelContext& context);

    // ---- editing, as the list box drives it ----
    // Makes a row current (an index into the list); a pending edit of the list is committed first.
    std::vector<PostedCommand> SelectRow(ListId list, int index);
    int CurrentRow(ListId list) const { return m_Lists[static_cast<int>(list)].Current(); }
    // Text typed into the current row's edit field, not yet committed.
    void TypeText(ListId list, const std::string& text);
    bool HasPendingEdit(ListId list) const { return m_Lists[static_cast<int>(list)].HasPendingEdit(); }
    // Commits the list's pending edit: the row takes the text, checks it (a refused value is
    // corrected and the user told), and posts its command with the committed value.
    std::vector<PostedCommand> CommitEdit(ListId list);
    // Picks a choice of the current row and applies it.
    std::vector<PostedCommand> PickChoice(ListId list, int choice);
    // The "..." button of the current row.
    std::vector<PostedCommand> ClickButton(ListId list);
    // A tab switch, a move or a close: every pending edit is committed to its own row first.
    std::vector<PostedCommand> CommitAll();
    void SetActivePage(ListId page);
    ListId ActivePage() const { return m_Active; }
    // A panel button's click: latches it, releases the other and gives its command.
    std::optional<PostedCommand> ClickPanelButton(int controlId);

private:
    const RowBinding* Binding(int id) const;
    void Fill(const PropertyState& state, const PanelContext& context);

    PanelSpec m_Spec;
    PanelContext m_Context;
    std::array<RowList, 4> m_Lists;
    ListId m_Active = ListId::All;
    std::string m_Caption;
    int m_nPressed = 0;
};

}  // namespace glim::editor::props
