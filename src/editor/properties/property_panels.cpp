/*
 * Maps the gathered selection record to a panel kind and runs one generic panel for whichever kind
 * was chosen. ChoosePanelKind picks the kind for a new panel, while PanelFits tells whether an
 * open one can be refreshed in place. The panel's constructor copies rows from its spec into four
 * lists, and Fill then writes values and enabled flags into those copies, both at construction and
 * on each UpdateFromState. Edits go to the row list concerned, and the commands they produce are
 * returned to the caller, not sent from here.
 */
#include "editor/properties/property_panels.h"

#include <algorithm>

#include "editor/table/command_ids.h"

namespace glim::editor::props {

namespace {

// ---- kinds ----

struct KindFlag {
    PanelKind kind;
    // A pointer to member, so one loop can read the matching flag out of whichever record it is
    // handed.
    int PropertyState::*flag;
};

// Order matters: ChoosePanelKind takes the first set flag, so an earlier entry wins if two are
// set. Default has no entry, which is why PanelFlag gives 0 for it.
constexpr KindFlag kKindFlags[] = {
    {PanelKind::DynamicText, &PropertyState::m_bDynamicTextPanel},
    {PanelKind::Swf, &PropertyState::m_bSwfPanel},
    {PanelKind::Flv, &PropertyState::m_bFlvPanel},
    {PanelKind::ScrollBar, &PropertyState::m_bScrollBarPanel},
    {PanelKind::PushButton, &PropertyState::m_bPushButtonPanel},
    {PanelKind::CheckBox, &PropertyState::m_bCheckBoxPanel},
    {PanelKind::Slider, &PropertyState::m_bSliderPanel},
    {PanelKind::ListBox, &PropertyState::m_bListBoxPanel},
    {PanelKind::ComboBox, &PropertyState::m_bComboBoxPanel},
    {PanelKind::ScrollPane, &PropertyState::m_bScrollPanePanel},
    {PanelKind::SlideShow, &PropertyState::m_bSlideShowPanel},
    {PanelKind::MediaPlayer, &PropertyState::m_bMediaPlayerPanel},
    {PanelKind::MovieClip, &PropertyState::m_bMovieClipPanel},
    {PanelKind::Shape, &PropertyState::m_bShapePanel},
    {PanelKind::BonesShape, &PropertyState::m_bBonesShapePanel},
    {PanelKind::Text, &PropertyState::m_bTextPanel},
    {PanelKind::Button, &PropertyState::m_bButtonPanel},
    {PanelKind::Group, &PropertyState::m_bGroupPanel},
    {PanelKind::BonesGroup, &PropertyState::m_bBonesGroupPanel},
};

// Whether a panel of kind `open` accepts the flag of kind `flag`: every kind test the panel
// answers must accept it (the shape test takes both shape flags, the group test both group
// flags, the bones test both bones flags; every other test its own flag).
bool Accepts(PanelKind open, PanelKind flag) {
    switch (open) {
        case PanelKind::Default:
            // The default panel accepts no flag, so it stops fitting as soon as one is set.
            return false;
        case PanelKind::Shape:
            return flag == PanelKind::Shape || flag == PanelKind::BonesShape;
        case PanelKind::Group:
            return flag == PanelKind::Group || flag == PanelKind::BonesGroup;
        default:
            return flag == open;
    }
}

}  // namespace

int PanelFlag(const PropertyState& state, PanelKind kind) {
    for (const KindFlag& k : kKindFlags)
        if (k.kind == kind) return state.*(k.flag);
    return 0;
}

PanelKind ChoosePanelKind(const PropertyState& state, bool anySelected) {
    if (!anySelected) return PanelKind::Default;
    for (const KindFlag& k : kKindFlags)
        if (state.*(k.flag)) return k.kind;
    return PanelKind::Default;
}

bool PanelFits(PanelKind open, const PropertyState& state, bool anySelected) {
    bool anyFlag = false;
    for (const KindFlag& k : kKindFlags) anyFlag = anyFlag || state.*(k.flag);
    // With no flag set the loop below would reject nothing, and an open Slider panel, say, would
    // seem to fit an empty selection.
    if (open != PanelKind::Default && (!anySelected || !anyFlag)) return false;
    for (const KindFlag& k : kKindFlags)
        if (state.*(k.flag) && !Accepts(open, k.kind)) return false;
    if (state.m_bButtonPanel && open != PanelKind::Button) return false;
    // Narrows what Accepts let through: an open Shape panel accepts the BonesShape flag there, but
    // is turned down here because it is not a bones panel.
    if ((state.m_bBonesShapePanel || state.m_bBonesGroupPanel) && !IsBonesPanel(open)) return false;
    return true;
}

// Levels are command ids, not ranks: full is 773, below the 779 of wizards, so they are compared
// for equality and never by size.
bool SkillAllows(Skill skill, int skillLevel) {
    switch (skill) {
        case Skill::Any:
            return true;
        case Skill::Advanced:
            return skillLevel == cmd::ID_LEVEL_ADVANCED || skillLevel == cmd::ID_LEVEL_OTHER;
        case Skill::Full:
            return skillLevel == cmd::ID_LEVEL_OTHER;
    }
    return false;
}

// ---- the panel ----

PropertiesPanel::PropertiesPanel(PanelSpec layout, const PropertyState& state, const PanelContext& context)
    : m_Spec(std::move(layout)), m_Context(context) {
    // Rows are chosen here once. A later refresh with another skill level changes values and
    // enabled flags but adds or removes no row. An id listed twice gets a separate copy in each
    // list, with its own value and edit.
    for (int list = 0; list < 4; ++list)
        for (const auto& [id, skill] : m_Spec.lists[static_cast<std::size_t>(list)]) {
            // Searches m_Spec, since layout has already been moved from.
            const RowBinding* b = Binding(id);
            if (!b || !SkillAllows(skill, context.skillLevel)) continue;
            m_Lists[static_cast<std::size_t>(list)].rows.push_back(b->row);
            if (list == static_cast<int>(ListId::All) && !b->helpInAll.empty())
                m_Lists[static_cast<std::size_t>(list)].rows.back().help = b->helpInAll;
        }
    Fill(state, context);
}

// The first row with the id wins. The pointer leads into m_Spec.rows, so that vector must not be
// resized while it is in use.
const RowBinding* PropertiesPanel::Binding(int id) const {
    for (const RowBinding& b : m_Spec.rows)
        if (b.row.id == id) return &b;
    return nullptr;
}

bool IsBonesPanel(PanelKind kind) { return kind == PanelKind::BonesShape || kind == PanelKind::BonesGroup; }

// Only a test; the caller makes the change. BonesShape under state 0 gives true, under 4 or 5
// false.
bool TakesBodyEditState(PanelKind kind, int editState) {
    return IsBonesPanel(kind) && editState != kBodyEditState && editState != kBonesEditState;
}

int PropertiesPanel::PressedButton() const { return m_nPressed; }

const PropRow* PropertiesPanel::FindRow(ListId list, int id) const {
    for (const PropRow& r : List(list))
        if (r.id == id) return &r;
    return nullptr;
}

void PropertiesPanel::Fill(const PropertyState& state, const PanelContext& context) {
    // The first button is latched, the Bones button while bones are edited; the panel shows the
    // main frame's editing state and never changes it.
    m_nPressed = m_Spec.buttons.empty() ? 0 : m_Spec.buttons.front().controlId;
    // Recomputed at every fill, so a button latched by a click lasts only until the next refresh,
    // when the editing state decides again.
    for (const PanelButton& b : m_Spec.buttons)
        if (b.command == cmd::ID_CREATE_BONES && context.editState == kBonesEditState) m_nPressed = b.controlId;
    m_Caption = m_Spec.caption ? m_Spec.caption(state, context) : "Shape Properties";
    for (int list = 0; list < 4; ++list)
        for (PropRow& row : m_Lists[static_cast<std::size_t>(list)].rows) {
            const RowBinding* b = Binding(row.id);
            // Category rows are headings without a value, so they keep what the spec gave them.
            if (!b || row.kind == RowKind::Category) continue;
            if (b->fill) b->fill(row, state);
            // The rule is asked per list, so the same row may be editable in one list and disabled
            // in another.
            row.enabled = !b->enabled || b->enabled(state, context, static_cast<ListId>(list));
        }
}

void PropertiesPanel::UpdateFromState(const PropertyState& state, const PanelContext& context) {
    // Must come before Fill, so that text typed for the old selection is gone before the new
    // values arrive.
    for (RowList& l : m_Lists) l.Reset();
    // The button-movie flag is the panel's own, fixed when it was built.
    PanelContext now = context;
    now.buttonMovie = m_Context.buttonMovie;
    m_Context = now;
    Fill(state, now);
}

std::vector<PostedCommand> PropertiesPanel::SelectRow(ListId list, int index) { return Rows(list).SelectRow(index); }

void PropertiesPanel::TypeText(ListId list, const std::string& text) { Rows(list).TypeText(text); }

std::vector<PostedCommand> PropertiesPanel::CommitEdit(ListId list) { return Rows(list).CommitEdit(); }

std::vector<PostedCommand> PropertiesPanel::PickChoice(ListId list, int choice) {
    return Rows(list).PickChoice(choice);
}

std::vector<PostedCommand> PropertiesPanel::ClickButton(ListId list) { return Rows(list).ClickButton(); }

// Commands come back in list order, All first and Behavior last, and the caller has to post them.
std::vector<PostedCommand> PropertiesPanel::CommitAll() {
    std::vector<PostedCommand> posted;
    for (int list = 0; list < 4; ++list) {
        std::vector<PostedCommand> one = CommitEdit(static_cast<ListId>(list));
        posted.insert(posted.end(), one.begin(), one.end());
    }
    return posted;
}

// Just records the page and commits nothing, so pending edits need CommitAll before the switch.
void PropertiesPanel::SetActivePage(ListId page) { m_Active = page; }

std::optional<PostedCommand> PropertiesPanel::ClickPanelButton(int controlId) {
    for (const PanelButton& b : m_Spec.buttons)
        if (b.controlId == controlId) {
            m_nPressed = controlId;
            // The button stays latched although there is no command to post. An unknown id also
            // returns nullopt, but leaves the latch as it was.
            if (b.command == 0) return std::nullopt;
            return PostedCommand{b.command, ""};
        }
    return std::nullopt;
}

}  // namespace glim::editor::props
