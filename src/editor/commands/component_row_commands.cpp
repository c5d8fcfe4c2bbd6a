/*
 * Applies the component rows of the properties panel to the selection, driven by one table. A row
 * ties a command id to a handler and, for looks and choices, to a value and a setter function, so
 * that one handler serves all of those rows. Setters and the colour lookup report when a component
 * lacks the property, and the handlers use that to skip it and to count what was reached. The
 * script row works differently: it takes only the topmost selected component and adds, edits or
 * removes its first action.
 */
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

// The comma operator stores the value and then yields true. The setters of this group write
// members of the common component class, so they need no cast and accept every kind of component.
bool SetGradientLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bGradient = v, true; }
bool SetLiquidLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bLiquid = v, true; }
bool SetShadedLook(CShapeComponent& c, CFunDoc&, int v) { return c.m_bShaded = v, true; }
bool SetComponentBorderRow(CShapeComponent& c, CFunDoc&, int v) { return c.m_bBorder = v, true; }
// Stores the number from the table rather than a yes or no: the four rows pass 0, 10, 20 and 30.
bool SetBorderShadowRow(CShapeComponent& c, CFunDoc&, int v) { return c.m_nBorderShadow = v, true; }

// The one setter here that uses the document, which SetConverted takes along with the flag: the
// Flash 8 row passes 1 and so true, the Flash 6 row 0 and so false.
bool SetVersionRow(CShapeComponent& c, CFunDoc& doc, int v) {
    // Flash 8 binds the library clip; a binding that fails leaves the Flash 6 version.
    c.SetConverted(doc, v != 0);
    return true;
}

// If the cast fails, && stops before the assignment, so a component of another kind is left
// untouched and false is returned. The setters below follow the same pattern.
bool SetMultipageRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* pane = dynamic_cast<CShapeScrollPane*>(&c);
    return pane && (pane->m_bMultipage = v, true);
}

// Two unrelated casts are tried because both kinds have the setting: the scroll pane holds it in a
// member, the list goes through SetAutoHide. The rows pass 0 to 3.
bool SetHideScrollBarsRow(CShapeComponent& c, CFunDoc&, int v) {
    if (auto* pane = dynamic_cast<CShapeScrollPane*>(&c)) return pane->m_nAutoHide = v, true;
    auto* list = dynamic_cast<CShapeListBox*>(&c);  // combo boxes too
    return list && (list->SetAutoHide(v), true);
}

bool SetMultipleSelectionRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* list = dynamic_cast<CShapeListBox*>(&c);
    return list && (list->SetMultipleSelection(v), true);
}

// The value answers "is it horizontal", so the horizontal row passes 1 and the vertical row 0.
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

// Unlike the yes or no rows around it, this one stores a mode from 0 to 2.
bool SetSoundTimingRow(CShapeComponent& c, CFunDoc&, int v) {
    auto* show = dynamic_cast<CShapeSlideShow*>(&c);
    return show && (show->m_nSoundMode = v, true);
}

// The selected, visible components of the key frame, in shape order.
template <class Visit>
void ForEachSelectedComponent(CKeyFrame& kf, Visit visit) {
    // Null entries, shapes that are not both selected and editable, and parents that are not
    // components are passed over in silence, so a mixed selection is fine. The visitor gets the
    // parent component, not the state in the frame.
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        if (auto* c = dynamic_cast<CShapeComponent*>(s->GetShapeParent())) visit(*c);
    }
}

}  // namespace

// Returns a pointer into the component, so the same lookup serves to read the dialog's starting
// colour and to write the chosen one. The pointer must not outlive the component. A new colour id
// needs a case here as well as a place in the table, or SetColour will find nothing to change.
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

// The defaults let script and colour rows give only their binding. A row bound to SetValue must
// name a setter, because SetValue calls it without a null test.
struct ComponentRowCommands::Row : CommandBinding<ComponentRowCommands, Row> {
    // When the view is drawn anew after a value: the looks redraw a key frame with shapes; of
    // the choices only the orientation redraws.
    enum class Redraw { Never, WithShapes, Always };
    int value = 0;
    RowSetter set = nullptr;
    Redraw redraw = Redraw::Never;
};

// The text background colour has a row of its own, while the other colours are bound as runs of
// consecutive ids split around the unused one. The runs depend on the numbering of the ids: one
// inserted between the arrow and selected text colours would be sent to SetColour too.
const ComponentRowCommands::Row ComponentRowCommands::kRows[] = {
    {{cmd::ID_COMPONENT_SCRIPT, &ComponentRowCommands::EditScript}},
    {{cmd::ID_TEXT_BACKGROUND_COLOUR, &ComponentRowCommands::SetColour}},
    {{cmd::ID_GRADIENT_STYLE_NO, &ComponentRowCommands::SetValue}, 0, SetGradientLook, Row::Redraw::WithShapes},
    {{cmd::ID_GRADIENT_STYLE_YES, &ComponentRowCommands::SetValue}, 1, SetGradientLook, Row::Redraw::WithShapes},
    {{cmd::ID_LIQUID_STYLE_NO, &ComponentRowCommands::SetValue}, 0, SetLiquidLook, Row::Redraw::WithShapes},
    {{cmd::ID_LIQUID_STYLE_YES, &ComponentRowCommands::SetValue}, 1, SetLiquidLook, Row::Redraw::WithShapes},
    {{cmd::ID_SHADED_STYLE_NO, &ComponentRowCommands::SetValue}, 0, SetShadedLook, Row::Redraw::WithShapes},
    {{cmd::ID_SHADED_STYLE_YES, &ComponentRowCommands::SetValue}, 1, SetShadedLook, Row::Redraw::WithShapes},
    {{cmd::ID_VERSION_FLASH8, &ComponentRowCommands::SetValue}, 1, SetVersionRow},
    {{cmd::ID_VERSION_FLASH6, &ComponentRowCommands::SetValue}, 0, SetVersionRow},
    {{cmd::ID_MULTIPAGE_NO, &ComponentRowCommands::SetValue}, 0, SetMultipageRow},
    {{cmd::ID_MULTIPAGE_YES, &ComponentRowCommands::SetValue}, 1, SetMultipageRow},
    {{cmd::ID_HIDE_SCROLL_BARS_0, &ComponentRowCommands::SetValue}, 0, SetHideScrollBarsRow},
    {{cmd::ID_HIDE_SCROLL_BARS_1, &ComponentRowCommands::SetValue}, 1, SetHideScrollBarsRow},
    {{cmd::ID_HIDE_SCROLL_BARS_2, &ComponentRowCommands::SetValue}, 2, SetHideScrollBarsRow},
    {{cmd::ID_HIDE_SCROLL_BARS_3, &ComponentRowCommands::SetValue}, 3, SetHideScrollBarsRow},
    {{cmd::ID_MULTIPLE_SELECTION_NO, &ComponentRowCommands::SetValue}, 0, SetMultipleSelectionRow},
    {{cmd::ID_MULTIPLE_SELECTION_YES, &ComponentRowCommands::SetValue}, 1, SetMultipleSelectionRow},
    {{cmd::ID_ORIENTATION_HORIZONTAL, &ComponentRowCommands::SetValue}, 1, SetOrientationRow, Row::Redraw::Always},
    {{cmd::ID_ORIENTATION_VERTICAL, &ComponentRowCommands::SetValue}, 0, SetOrientationRow, Row::Redraw::Always},
    {{cmd::ID_COMPONENT_BORDER_NO, &ComponentRowCommands::SetValue}, 0, SetComponentBorderRow},
    {{cmd::ID_COMPONENT_BORDER_YES, &ComponentRowCommands::SetValue}, 1, SetComponentBorderRow},
    {{cmd::ID_NAVIGATION_NO, &ComponentRowCommands::SetValue}, 0, SetNavigationRow},
    {{cmd::ID_NAVIGATION_YES, &ComponentRowCommands::SetValue}, 1, SetNavigationRow},
    {{cmd::ID_BORDER_SHADOW_0, &ComponentRowCommands::SetValue}, 0, SetBorderShadowRow},
    {{cmd::ID_BORDER_SHADOW_0 + 1, &ComponentRowCommands::SetValue}, 10, SetBorderShadowRow},
    {{cmd::ID_BORDER_SHADOW_0 + 2, &ComponentRowCommands::SetValue}, 20, SetBorderShadowRow},
    {{cmd::ID_BORDER_SHADOW_0 + 3, &ComponentRowCommands::SetValue}, 30, SetBorderShadowRow},
    {{cmd::ID_SLIDE_LOOP_NO, &ComponentRowCommands::SetValue}, 0, SetSlideLoopRow},
    {{cmd::ID_SLIDE_LOOP_YES, &ComponentRowCommands::SetValue}, 1, SetSlideLoopRow},
    {{cmd::ID_SOUND_TIMING_0, &ComponentRowCommands::SetValue}, 0, SetSoundTimingRow},
    {{cmd::ID_SOUND_TIMING_0 + 1, &ComponentRowCommands::SetValue}, 1, SetSoundTimingRow},
    {{cmd::ID_SOUND_TIMING_0 + 2, &ComponentRowCommands::SetValue}, 2, SetSoundTimingRow},
    // The colour run holds one id that no row sends.
    {BindRun(cmd::ID_ARROW_COLOUR, cmd::ID_UNUSED_COLOUR - 1, &ComponentRowCommands::SetColour)},
    {{cmd::ID_UNUSED_COLOUR, &ComponentRowCommands::Refuse}},
    {BindRun(cmd::ID_UNUSED_COLOUR + 1, cmd::ID_SELECTED_TEXT_COLOUR, &ComponentRowCommands::SetColour)},
};

std::vector<int> ComponentRowCommands::Ids() const { return BoundIds(kRows); }

bool ComponentRowCommands::Execute(int commandId) { return RunBound(*this, kRows, commandId); }

// Returns before touching the frame, the document or the panes, so the unused id never opens the
// colour dialog.
bool ComponentRowCommands::Refuse(const Row& /*row*/, int /*commandId*/) { return false; }

// Calls the row's setter on each selected component. For example, the row ID_BORDER_SHADOW_0 + 2
// with two components and a plain shape selected calls SetBorderShadowRow twice with 20; changed
// becomes 2, the document is marked modified and the result is true.
bool ComponentRowCommands::SetValue(const Row& row, int /*commandId*/) {
    m_Frame.PrepareForCommand(1, 1);
    // Dereferenced without a test; the group's DefaultRule asks for a key frame before these
    // commands are enabled.
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CFunDoc& doc = *m_Frame.Document();
    int changed = 0;
    // A setter returns true when the component has the property, even if the value was already the
    // same, so the count is of components reached and not of values that differ.
    ForEachSelectedComponent(kf, [&](CShapeComponent& c) { changed += row.set(c, doc, row.value) ? 1 : 0; });
    if (changed) doc.SetModifiedFlag(true);
    // Redrawing depends on the row and the frame, not on the count. Choices such as border or
    // navigation keep the default Never and refresh only the properties pane.
    if (row.redraw == Row::Redraw::Always || (row.redraw == Row::Redraw::WithShapes && kf.GetShapeCount() > 0))
        m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

// Asks for the colour once and gives the same answer to every selected component that has it.
bool ComponentRowCommands::SetColour(const Row& /*row*/, int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    ShapeByFrame* first = kf.GetTopmostSelectedShape();
    if (!first) return false;
    // The dialog opens on the topmost selected shape's colour; a shape without it starts from black.
    auto* firstComponent = dynamic_cast<CShapeComponent*>(first->GetShapeParent());
    // Null when the topmost shape is not a component or its kind lacks this colour. The dialog
    // still opens then, since other selected components may have it.
    const ColorRef* current = firstComponent ? ComponentColourOf(*firstComponent, commandId) : nullptr;
    // Without the editors object the result is nullopt, the same as a cancelled dialog, and the
    // command returns false before the document is marked.
    const std::optional<ColorRef> chosen = editors ? editors->ChooseColour(current ? *current : 0) : std::nullopt;
    if (!chosen) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    int changed = 0;
    ForEachSelectedComponent(kf, [&](CShapeComponent& c) {
        // Looked up again for each component, since kinds differ. With the text background id, a
        // list box and a check box selected, only the list box yields a pointer and changed ends
        // at 1.
        if (ColorRef* colour = ComponentColourOf(c, commandId)) {
            *colour = *chosen;
            ++changed;
        }
    });
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

// Only the topmost selected shape counts: if it is not a component the command returns false,
// whatever else is selected.
bool ComponentRowCommands::EditScript(const Row& /*row*/, int /*commandId*/) {
    ShapeByFrame* top = m_Frame.CurrentKeyFrame()->GetTopmostSelectedShape();
    auto* component = top ? dynamic_cast<CShapeComponent*>(top->GetShapeParent()) : nullptr;
    return component && EditScriptOf(*component);
}

// Takes the component as an argument and does not look at the selection, so it can serve a caller
// that has its own component. True means that a script was added, edited or removed; a cancelled
// edit returns false and leaves the document unmarked.
bool ComponentRowCommands::EditScriptOf(CShapeComponent& component) {
    if (!editors) return false;
    // The component's script is its first action.
    if (auto* script = dynamic_cast<Action*>(component.GetAction(0))) {
        // The second argument is false for a script the component already has and true for one
        // just made.
        if (!editors->EditAction(*script, false)) return false;
        // A script emptied in the editor goes.
        if (script->GetText().empty()) component.RemoveAction(script);
    } else {
        // The new action belongs to this unique_ptr while it is edited, so the early return
        // destroys it and the component never sees it.
        std::unique_ptr<Action> added = MakeAction(ActionClass::ComponentActionScripting);
        // A new script that is cancelled or left empty leaves nothing behind.
        if (!editors->EditAction(*added, true) || added->GetText().empty()) return false;
        // Ownership passes to the component here; added is empty afterwards and must not be used.
        component.AddAction(std::move(added));
    }
    m_Frame.Document()->SetModifiedFlag(true);
    // The overview is refreshed along with the properties because a script may have appeared or
    // gone.
    platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW | platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
