// The drawing view's pop-up menu: which of its menus a right click opens.

#include "base/app/fun_app.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/command_table.h"
#include "editor/controller/main_window_controller.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

bool IsPointEditingTool(int tool) {
    switch (tool) {
        case cmd::ID_SELECT_POINTS:
        case cmd::ID_SELECT_POINTS_ALL:
        case cmd::ID_SELECT_POINTS_TO_FIRST:
        case cmd::ID_SELECT_POINTS_TO_LAST:
        case cmd::ID_MOVE_POINT:
        case cmd::ID_ADD_POINT:
        case cmd::ID_ADD_CURVE:
        case cmd::ID_DELETE_POINT:
            return true;
        default:
            return false;
    }
}

namespace {

// The kinds the menus tell apart; a selection of one kind only gets that kind's menu.
struct SelectedKinds {
    // Each kind starts out true and is struck out by the first shape that isn't of it, so with
    // nothing added all of them are still true; any must be tested before them.
    bool buttons = true, clips = true, groups = true, texts = true, shapes = true, any = false;

    // A text followed by a group leaves nothing true but any: the text strikes out groups, then
    // the group strikes out texts.
    void Add(const CShapeParent& p) {
        any = true;
        buttons = buttons && p.Is(KindTrait::Button);
        // A button may be SpriteLike as well; leaving it out here keeps a mix of clips and buttons
        // from counting as clips only.
        clips = clips && p.Is(KindTrait::SpriteLike) && !p.Is(KindTrait::Button);
        groups = groups && p.Is(KindTrait::Group);
        texts = texts && p.Is(KindTrait::Text);
        // Groups and texts are shut out even when they also carry a shape trait, so that their own
        // menus get them.
        shapes = shapes && (p.Is(KindTrait::VertexShape) || p.Is(KindTrait::NSided)) && !p.Is(KindTrait::Group) &&
                 !p.Is(KindTrait::Text);
    }
};

}  // namespace

int MainWindowController::ViewPopupMenu() {
    PrepareForCommand(0, 0);
    // No menu, given as 0, while a drag, a shape being built or an active stepper is under way.
    if (m_bMouseDrag || m_Gesture.buildState || Preview().ActiveStepper()) return 0;
    const bool basic = m_App.m_nSkillLevel == cmd::ID_LEVEL_BASIC || m_App.m_nSkillLevel == cmd::ID_LEVEL_WIZARDS;
    // Comes before the look at selected shapes, so point editing gets the points menu whatever
    // else is selected.
    if (IsPointEditingTool(m_Tools.currentTool) || m_bPointsSelected) return cmd::kViewPointsMenu;
    SelectedKinds kinds;
    if (const CKeyFrame* kf = CurrentKeyFrame())
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent())
                kinds.Add(*s->GetShapeParent());
    if (kinds.any) {
        if (kinds.buttons) return basic ? cmd::kViewBasicButtonsMenu : cmd::kViewButtonsMenu;
        if (kinds.texts) return cmd::kViewTextsMenu;
        if (kinds.shapes) return cmd::kViewShapesMenu;
        if (kinds.clips) return cmd::kViewClipsMenu;
        if (kinds.groups) return cmd::kViewGroupsMenu;
    }
    // Reached with nothing selected and also with a mixed selection, where no single kind is left
    // true.
    return basic ? cmd::kViewBasicMenu : cmd::kViewMenu;
}

}  // namespace glim::editor
