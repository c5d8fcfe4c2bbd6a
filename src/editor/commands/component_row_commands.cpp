#include "editor/commands/component_row_commands.h"

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/component/component.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

// Sets one row's value on a component; false when the kind has no such property.
using RowSetter = bool (*)(CShapeComponent&, CFunDoc&, int);

bool SetGradientLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bGradient = v, true; }
bool SetLiquidLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bLiquid = v, true; }
bool SetShadedLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bShaded = v, true; }
bool SetComponentBorderRow(CShapeComponent& c, CFunDoc&, int v) { return c.m_bBorder = v, true; }
bool SetBorderShadowRow(CShapeComponent& c, CFunDoc&, int v) { return c.m_nBorderShadow = v, true; }

bool SetVersionRow(CShapeComponent& c, CFunDoc& doc, int v) {
    // Flash 8 binds the library clip; a binding that fails leaves the Flash 6 version.
    c.SetConverted(doc, v != 0);
    return true;
}

bool SetMultipageRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* pane = dynamic_cast<CShapeScrollPane*>(&c);
    return pane && (pane->m_bMultipage = v, true);
}

bool SetHideScrollBarsRow(CShapeComponent& c, CFunDoc&, int v) {
    if (auto* pane = dynamic_cast<CShapeScrollPane*>(&c)) return pane->m_nAutoHide = v, true;
    auto* list = dynamic_cast<CShapeListBox*>(&c);  // combo boxes too
    return list && (list->SetAutoHide(v), true);
}

bool SetMultipleSelectionRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* list = dynamic_cast<CShapeListBox*>(&c);
    return list && (list->SetMultipleSelection(v), true);
}

bool SetOrientationRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* slider = dynamic_cast<CShapeSlider*>(&c);
    return slider && (slider->SetHorizontal(v), true);
}

bool SetNavigationRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* show = dynamic_cast<CShapeSlideShow*>(&c);
    return show && (show->m_bNavigation = v, true);
}

bool SetSlideLoopRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* show = dynamic_cast<CShapeSlideShow*>(&c);
    return show && (show->m_bLoop = v, true);
}

bool SetSoundTimingRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* show = dynamic_cast<CShapeSlideShow*>(&c);
    return show && (show->m_nSoundMode = v, true);
}

struct ComponentRow {
    int id;
    int value;
    RowSetter set;
    bool look;  // the looks redraw a key frame with shapes; of the choices only the orientation redraws
};

constexpr ComponentRow kComponentRows[] = {
    {cmd::ID_GRADIENT_STYLE_NO, 0, SetGradientLook, true},
    {cmd::ID_GRADIENT_STYLE_YES, 1, SetGradientLook, true},
    {cmd::ID_LIQUID_STYLE_NO, 0, SetLiquidLook, true},
    {cmd::ID_LIQUID_STYLE_YES, 1, SetLiquidLook, true},
    {cmd::ID_SHADED_STYLE_NO, 0, SetShadedLook, true},
    {cmd::ID_SHADED_STYLE_YES, 1, SetShadedLook, true},
    {cmd::ID_VERSION_FLASH8, 1, SetVersionRow, false},
    {cmd::ID_VERSION_FLASH6, 0, SetVersionRow, false},
    {cmd::ID_MULTIPAGE_NO, 0, SetMultipageRow, false},
    {cmd::ID_MULTIPAGE_YES, 1, SetMultipageRow, false},
    {cmd::ID_HIDE_SCROLL_BARS_0, 0, SetHideScrollBarsRow, false},
    {cmd::ID_HIDE_SCROLL_BARS_0 + 1, 1, SetHideScrollBarsRow, false},
    {cmd::ID_HIDE_SCROLL_BARS_0 + 2, 2, SetHideScrollBarsRow, false},
    {cmd::ID_HIDE_SCROLL_BARS_3, 3, SetHideScrollBarsRow, false},
    {cmd::ID_MULTIPLE_SELECTION_NO, 0, SetMultipleSelectionRow, false},
    {cmd::ID_MULTIPLE_SELECTION_YES, 1, SetMultipleSelectionRow, false},
    {cmd::ID_ORIENTATION_HORIZONTAL, 1, SetOrientationRow, false},
    {cmd::ID_ORIENTATION_VERTICAL, 0, SetOrientationRow, false},
    {cmd::ID_COMPONENT_BORDER_NO, 0, SetComponentBorderRow, false},
    {cmd::ID_COMPONENT_BORDER_YES, 1, SetComponentBorderRow, false},
    {cmd::ID_NAVIGATION_NO, 0, SetNavigationRow, false},
    {cmd::ID_NAVIGATION_YES, 1, SetNavigationRow, false},
    {cmd::ID_BORDER_SHADOW_0, 0, SetBorderShadowRow, false},
    {cmd::ID_BORDER_SHADOW_0 + 1, 10, SetBorderShadowRow, false},
    {cmd::ID_BORDER_SHADOW_0 + 2, 20, SetBorderShadowRow, false},
    {cmd::ID_BORDER_SHADOW_0 + 3, 30, SetBorderShadowRow, false},
    {cmd::ID_SLIDE_LOOP_NO, 0, SetSlideLoopRow, false},
    {cmd::ID_SLIDE_LOOP_YES, 1, SetSlideLoopRow, false},
    {cmd::ID_SOUND_TIMING_0, 0, SetSoundTimingRow, false},
    {cmd::ID_SOUND_TIMING_0 + 1, 1, SetSoundTimingRow, false},
    {cmd::ID_SOUND_TIMING_0 + 2, 2, SetSoundTimingRow, false},
};

const ComponentRow* FindComponentRow(int id) {
    for (const ComponentRow& r : kComponentRows)
        if (r.id == id) return &r;
    return nullptr;
}

bool IsColourRow(int id) {
    return (id >= cmd::ID_ARROW_COLOUR && id <= cmd::ID_SELECTED_TEXT_COLOUR) || id == cmd::ID_TEXT_BACKGROUND_COLOUR;
}

// The selected, visible components of the key frame, in shape order.
template <class Visit>
void ForEachSelectedComponent(CKeyFrame& kf, Visit visit) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        if (auto* c = dynamic_cast<CShapeComponent*>(s->GetShapeParent())) visit(*c);
    }
}

}  // namespace

ColorRef* ComponentColourOf(CShapeComponent& c, int commandId) {
    switch (commandId) {
        case cmd::ID_ARROW_COLOUR:
            return &c.m_clrArrow;
        case cmd::ID_BACKGROUND_COLOUR:
            return &c.m_clrBackground;
        case cmd::ID_BORDER_COLOUR:
            return &c.m_clrBorder;
        case cmd::ID_CHECK_COLOUR:
            return &c.m_clrCheck;
        case cmd::ID_BUTTON_COLOUR:
            return &c.m_clrFace;
        case cmd::ID_SCROLL_BAR_COLOUR:
            return &c.m_clrScrollBar;
        case cmd::ID_SCROLL_TRACK_COLOUR:
            return &c.m_clrScrollTrack;
        case cmd::ID_SELECTION_BAR_COLOUR:
            return &c.m_clrSelection;
        case cmd::ID_TEXT_COLOUR:
            return &c.m_clrText;
        case cmd::ID_SELECTED_TEXT_COLOUR:
            return &c.m_clrTextSelected;
        case cmd::ID_TEXT_BACKGROUND_COLOUR:
            // Only the list and combo boxes and the scroll pane have a text background.
            if (auto* pane = dynamic_cast<CShapeScrollPane*>(&c)) return &pane->m_clrTextBackground;
            if (auto* list = dynamic_cast<CShapeListBox*>(&c)) return &list->m_clrTextBackground;
            return nullptr;
        default:
            return nullptr;
    }
}

std::vector<int> ComponentRowCommands::Ids() const {
    std::vector<int> ids{cmd::ID_COMPONENT_SCRIPT, cmd::ID_TEXT_BACKGROUND_COLOUR};
    for (const ComponentRow& r : kComponentRows) ids.push_back(r.id);
    for (int id = cmd::ID_ARROW_COLOUR; id <= cmd::ID_SELECTED_TEXT_COLOUR; ++id) ids.push_back(id);
    return ids;
}

bool ComponentRowCommands::Execute(int commandId) {
    if (commandId == cmd::ID_UNUSED_COLOUR) return false;
    if (IsColourRow(commandId)) return ExecuteColour(commandId);
    if (commandId == cmd::ID_COMPONENT_SCRIPT) return EditScript();
    m_Frame.PrepareForCommand(1, 1);
    const ComponentRow& row = *FindComponentRow(commandId);
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CFunDoc& doc = *m_Frame.Document();
    int changed = 0;
    ForEachSelectedComponent(kf, [&](CShapeComponent& c) { changed += row.set(c, doc, row.value) ? 1 : 0; });
    if (changed) doc.SetModifiedFlag(true);
    const bool redraw = row.look
                            ? kf.GetShapeCount() > 0
                            : commandId == cmd::ID_ORIENTATION_HORIZONTAL || commandId == cmd::ID_ORIENTATION_VERTICAL;
    if (redraw) m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

bool ComponentRowCommands::ExecuteColour(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    ShapeByFrame* first = kf.GetTopmostSelectedShape();
    if (!first) return false;
    // The dialog opens on the topmost selected shape's colour; a shape without it starts from black.
    auto* firstComponent = dynamic_cast<CShapeComponent*>(first->GetShapeParent());
    const ColorRef* current = firstComponent ? ComponentColourOf(*firstComponent, commandId) : nullptr;
    const std::optional<ColorRef> chosen = editors ? editors->ChooseColour(current ? *current : 0) : std::nullopt;
    if (!chosen) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    int changed = 0;
    ForEachSelectedComponent(kf, [&](CShapeComponent& c) {
        if (ColorRef* colour = ComponentColourOf(c, commandId)) {
            *colour = *chosen;
            ++changed;
        }
    });
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

bool ComponentRowCommands::EditScript() {
    ShapeByFrame* top = m_Frame.CurrentKeyFrame()->GetTopmostSelectedShape();
    auto* component = top ? dynamic_cast<CShapeComponent*>(top->GetShapeParent()) : nullptr;
    return component && EditScriptOf(*component);
}

bool ComponentRowCommands::EditScriptOf(CShapeComponent& component) {
    if (!editors) return false;
    // The component's script is its first action.
    if (auto* script = dynamic_cast<Action*>(component.GetAction(0))) {
        if (!editors->EditAction(*script, false)) return false;
        // A script emptied in the editor goes.
        if (script->GetText().empty()) component.RemoveAction(script);
    } else {
        std::unique_ptr<Action> added = MakeAction(ActionClass::ComponentActionScripting);
        // A new script that is cancelled or left empty leaves nothing behind.
        if (!editors->EditAction(*added, true) || added->GetText().empty()) return false;
        component.AddAction(std::move(added));
    }
    m_Frame.Document()->SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW | platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
