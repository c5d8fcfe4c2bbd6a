/*
 * Turns a box dragged on the stage into one interface component. The mouse handlers share the
 * gesture's origin and last point and the owner's button flag; the release converts the box to
 * stage units, asks the virtual CreateShape for a state, hands it to PlaceNewShape and selects it.
 * Each concrete tool's CreateShape only forwards its classes, its name maker and a ComponentRule
 * to the template MakeComponent, which puts the parent in the movie before the state is made.
 * AddComponentTools registers the tools that MakeComponentTool builds.
 */
#include "editor/tools/components/component_tools.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_services.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/tool_set.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

constexpr const char* kNewComponentLabel = "Label";
// The smallest side of a new content pane or slide show.
constexpr float kPaneMinimumSide = 75.0f;

// How the dragged box becomes the component's size. Only Box and Slider keep the box as it is; the
// others replace or bound its sides in SizeComponent.
enum class ComponentSize { Box, CheckBox, Slider, Pane, Player };

struct ComponentRule {
    bool attach;  // bound to the components document's clip of its linkage name
    bool font;    // takes the program's default face and character set
    bool label;
    ComponentSize size;
};

using NameMaker = void (CFunMovie::*)(std::string&) const;

// Brings one side into the skin's range: with limits 100 and 400, 60 gives 100, 250 stays and 900
// gives 400.
float SizeOfPlayerSide(float side, int minimum, int maximum) {
    if (side < static_cast<float>(minimum)) return static_cast<float>(minimum);
    if (side > static_cast<float>(maximum)) return static_cast<float>(maximum);
    return side;
}

// The state must already have its parent, because the slider and player rules look at the
// component behind it. Width and height are written once at the end, whichever rule ran.
void SizeComponent(CFunDoc& doc, CComponentByFrame& state, const RectI& box, ComponentSize rule) {
    float width = static_cast<float>(box.right - box.left);
    float height = static_cast<float>(box.bottom - box.top);
    switch (rule) {
        case ComponentSize::Box:
            break;
        case ComponentSize::CheckBox:
            width = height = 12.0f;
            break;
        case ComponentSize::Slider:
            // The longer side gives the direction: 120 by 20 is horizontal, 20 by 120 is not, and
            // neither is a square such as 80 by 80.
            if (auto* slider = dynamic_cast<CShapeSlider*>(state.GetComponent()))
                slider->SetHorizontal(width > height ? 1 : 0);
            break;
        case ComponentSize::Pane:
            // Each side is raised on its own, so the proportions of the drag can change: 40 by 200
            // becomes 75 by 200.
            width = std::max(width, kPaneMinimumSide);
            height = std::max(height, kPaneMinimumSide);
            break;
        case ComponentSize::Player: {
            const auto* player = dynamic_cast<CShapeMediaPlayer*>(state.GetComponent());
            const CMediaPlayerStyle* skin =
                player ? FindMediaPlayerStyle(doc.m_MediaPlayerStyles, player->m_strSkin) : nullptr;
            if (skin && skin->hasLimits) {
                width = SizeOfPlayerSide(width, skin->minWidth, skin->maxWidth);
                height = SizeOfPlayerSide(height, skin->minHeight, skin->maxHeight);
            }
            break;
        }
    }
    state.SetWidth(width);
    state.SetHeight(height);
}

// The movie takes the parent and the caller gets the state, which is built on a raw pointer to
// that parent. Nothing is made when there is no document or current movie.
template <class Parent, class State>
std::unique_ptr<ShapeByFrame> MakeComponent(EditorContext& owner, const RectI& box, NameMaker makeName,
                                            const ComponentRule& rule) {
    CFunDoc* doc = owner.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return nullptr;
    std::string name;
    (movie->*makeName)(name);
    auto parent = std::make_unique<Parent>();
    parent->AssignNextLevel(*movie);
    if (rule.font) {
        parent->SetFontName(owner.App().m_strMessageFontName);
        parent->SetCharSet(owner.App().m_nCharSet);
    }
    // Without its clip the component stays the version that needs none (the user has been
    // told), so that the document it is saved in reads back.
    if (rule.attach && !parent->AttachMovieClip(*doc, true)) parent->SetConvertedFlag(0);
    // Taken before the move, which leaves `parent` empty; the lines below reach the component
    // through this pointer.
    Parent* p = parent.get();
    movie->AddShapeParent(std::move(parent));
    p->SetName(name);
    auto state = std::make_unique<State>(p);
    state->SetPosition(PointF{static_cast<float>(box.left), static_cast<float>(box.top)});
    SizeComponent(*doc, *state, box, rule.size);
    if (rule.label) p->SetLabel(kNewComponentLabel);
    return state;
}

}  // namespace

std::unique_ptr<ShapeByFrame> CComponentTool::CreateShape(const RectI& /*box*/) { return nullptr; }

void CComponentTool::OnButtonDown(unsigned, int x, int y) {
    PointI p{x, y};
    SnapToGrid(p);
    GestureState& g = Owner().Input().Gesture();
    g.origin = p;
    g.last = p;
    Owner().m_bMouseButtonDown = true;
}

void CComponentTool::OnMouseMove(unsigned, int x, int y) {
    EditorContext& o = Owner();
    if (!o.m_bMouseButtonDown) return;
    o.Input().Gesture().last = PointI{x, y};
    o.Input().Overlays().Set(CommandId(), {OverlayList::Band(o.Input().Gesture().origin, o.Input().Gesture().last)});
}

void CComponentTool::OnButtonUp(unsigned, int x, int y) {
    EditorContext& o = Owner();
    if (DoubleClickSwallowed() || !o.m_bMouseButtonDown) return;
    // Cleared before the early returns below, so that a drag too small to use leaves neither a
    // held button nor a band.
    o.m_bMouseButtonDown = false;
    o.Input().Overlays().Clear(CommandId());
    PointI end{x, y};
    SnapToGrid(end);
    const PointI start = o.Input().Gesture().origin;
    // Both distances must be small to give up: 1 by 1 makes nothing, 1 by 30 goes on.
    if (std::abs(end.x - start.x) < 2 && std::abs(end.y - start.y) < 2) return;
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf) return;
    // The box in stage units, each side truncated.
    const PointF a = ToModel(PointI{std::min(start.x, end.x), std::min(start.y, end.y)});
    const float z = o.Stage().Zoom();
    const float w = static_cast<float>(std::abs(end.x - start.x)) / z;
    const float h = static_cast<float>(std::abs(end.y - start.y)) / z;
    // The far side is truncated after the addition, not the width by itself: a.x 10.5 and w 15.5
    // give left 10 and right 26, so the box is 16 wide.
    const RectI box{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.x + w), static_cast<int>(a.y + h)};
    std::unique_ptr<ShapeByFrame> state = CreateShape(box);
    // Kept because the unique_ptr is moved away in the next line; it is used only when
    // PlaceNewShape reports success.
    ShapeByFrame* placed = state.get();
    if (!state || !PlaceNewShape(*kf, std::move(state))) return;
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    // Deselecting comes first; the other way round it would clear the new component's selection as
    // well.
    kf->DeselectShapes(0);
    placed->Select();
    o.Selection().UpdateSelectionFlags();
    if (o.App().m_bDrawModeAfter == 0) platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    o.Commands().Timers().SchedulePanelRebuild();
}

// Defines the constructor and CreateShape of a class the header declares. A further kind needs a
// row here, its declaration, a case in MakeComponentTool and its id in AddComponentTools.
#define GLIM_COMPONENT_TOOL_BODY(Tool, Command, Parent, State, NameFn, Attach, Font, Label, Size)     \
    Tool::Tool(EditorContext& owner) : CComponentTool(Command, owner) {}                              \
    std::unique_ptr<ShapeByFrame> Tool::CreateShape(const RectI& box) {                               \
        return MakeComponent<Parent, State>(Owner(), box, &CFunMovie::NameFn,                         \
                                            ComponentRule{Attach, Font, Label, ComponentSize::Size}); \
    }
// The three flags follow the order of ComponentRule: attach, font, label. So the check box row,
// false, true, true, needs no clip but gets the program's font and a label.
GLIM_COMPONENT_TOOL_BODY(CPushButtonTool, cmd::ID_ADD_PUSH_BUTTON, CShapePushButton, CPushButtonByFrame,
                         MakeUniquePushButtonName, true, true, true, Box)
GLIM_COMPONENT_TOOL_BODY(CCheckBoxTool, cmd::ID_ADD_CHECK_BOX, CShapeCheckBox, CCheckBoxByFrame, MakeUniqueCheckBoxName,
                         false, true, true, CheckBox)
GLIM_COMPONENT_TOOL_BODY(CSliderTool, cmd::ID_ADD_SLIDER, CShapeSlider, CSliderByFrame, MakeUniqueSliderName, true,
                         true, false, Slider)
GLIM_COMPONENT_TOOL_BODY(CListBoxTool, cmd::ID_ADD_LIST_BOX, CShapeListBox, CListBoxByFrame, MakeUniqueListBoxName,
                         true, true, false, Box)
GLIM_COMPONENT_TOOL_BODY(CComboBoxTool, cmd::ID_ADD_COMBO_BOX, CShapeComboBox, CComboBoxByFrame, MakeUniqueComboBoxName,
                         true, true, false, Box)
GLIM_COMPONENT_TOOL_BODY(CContentPaneTool, cmd::ID_ADD_CONTENT_PANE, CShapeScrollPane, CScrollPaneByFrame,
                         MakeUniqueContentPaneName, true, true, false, Pane)
GLIM_COMPONENT_TOOL_BODY(CSlideShowTool, cmd::ID_ADD_SLIDE_SHOW, CShapeSlideShow, CSlideShowByFrame,
                         MakeUniqueSlideShowName, true, true, false, Pane)
GLIM_COMPONENT_TOOL_BODY(CMediaPlayerTool, cmd::ID_ADD_MEDIA_PLAYER, CShapeMediaPlayer, CMediaPlayerByFrame,
                         MakeUniqueMediaPlayerName, true, false, false, Player)
#undef GLIM_COMPONENT_TOOL_BODY

std::unique_ptr<CComponentTool> MakeComponentTool(int commandId, EditorContext& owner) {
    switch (commandId) {
        case cmd::ID_ADD_PUSH_BUTTON:
            return std::make_unique<CPushButtonTool>(owner);
        case cmd::ID_ADD_CHECK_BOX:
            return std::make_unique<CCheckBoxTool>(owner);
        case cmd::ID_ADD_SLIDER:
            return std::make_unique<CSliderTool>(owner);
        case cmd::ID_ADD_LIST_BOX:
            return std::make_unique<CListBoxTool>(owner);
        case cmd::ID_ADD_COMBO_BOX:
            return std::make_unique<CComboBoxTool>(owner);
        case cmd::ID_ADD_CONTENT_PANE:
            return std::make_unique<CContentPaneTool>(owner);
        case cmd::ID_ADD_SLIDE_SHOW:
            return std::make_unique<CSlideShowTool>(owner);
        case cmd::ID_ADD_MEDIA_PLAYER:
            return std::make_unique<CMediaPlayerTool>(owner);
        default:
            return nullptr;
    }
}

void AddComponentTools(ToolSet& tools, EditorContext& owner) {
    // Every id here needs a case in MakeComponentTool; one without it would hand a null tool to
    // Add.
    for (int id : {cmd::ID_ADD_PUSH_BUTTON, cmd::ID_ADD_CHECK_BOX, cmd::ID_ADD_SLIDER, cmd::ID_ADD_LIST_BOX,
                   cmd::ID_ADD_COMBO_BOX, cmd::ID_ADD_CONTENT_PANE, cmd::ID_ADD_SLIDE_SHOW, cmd::ID_ADD_MEDIA_PLAYER})
        tools.Add(MakeComponentTool(id, owner));
}

}  // namespace glim::editor
