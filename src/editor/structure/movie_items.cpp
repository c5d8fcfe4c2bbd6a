/*
 * Carries out the properties and rename commands of the overview's rows and chooses their context
 * menus. Handlers reach the windows through the OverviewShell they are given: they open a pane,
 * post a command, or prompt for a name, change the model object and refresh the views. The value
 * OnProperties returns tells MovieOverview::OnCommand whether to rebuild the overview, while
 * renames ask for the rebuild themselves. A rebuild deletes the rows, so a rename changes the
 * model first and uses only the shell afterwards.
 */
#include "editor/structure/movie_items.h"

#include "editor/structure/movie_tree.h"
#include "editor/table/control_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::structure {

// The result is the key that OverviewMenuItems turns into entries, so a menu added here needs a
// case there or it comes out empty. Button and component rows fall to the default menu; a sound
// name or a button state gets 0.
int CMovieItem::ContextMenu() const {
    switch (m_Row) {
        case OverviewRow::DocumentItem:
            return ctl::ID_OVERVIEW_MENU_DOCUMENT;
        case OverviewRow::ActionText:
            return ctl::ID_OVERVIEW_MENU_ACTION_TEXT;
        case OverviewRow::SceneBlock:
            return ctl::ID_OVERVIEW_MENU_SCENE;
        case OverviewRow::FrameBlock:
            return ctl::ID_OVERVIEW_MENU_FRAME;
        case OverviewRow::FrameActionBlock:
        case OverviewRow::FrameSoundBlock:
            return ctl::ID_OVERVIEW_MENU_FRAME_EVENTS;
        case OverviewRow::MovieItem:
            return ctl::ID_OVERVIEW_MENU_MOVIE;
        case OverviewRow::ShapeBlock:
            return ctl::ID_OVERVIEW_MENU_SHAPES;
        case OverviewRow::Shape:
            return ctl::ID_OVERVIEW_MENU_SHAPE;
        case OverviewRow::SoundText:
        case OverviewRow::ButtonStateBlock:
            return 0;
        default:
            return ctl::ID_OVERVIEW_MENU_OTHER;
    }
}

int OverviewRootItem::OnProperties(OverviewShell& shell) {
    shell.ShowDocumentMenu();
    return 0;
}

// Returns 1 even when the list is already open, so OnCommand rebuilds the overview in both cases.
int FunFileItem::OnProperties(OverviewShell& shell) {
    if (!shell.IsKeyFrameListOpen()) shell.OpenKeyFrameListPane();
    return 1;
}

void MovieSceneBlock::OnRename(OverviewShell& shell) {
    if (!m_pScene) return;
    const std::string old = m_pScene->GetName();
    const std::optional<std::string> name = shell.PromptRename("Rename Scene", old);
    if (!name || name->empty() || *name == old) return;
    m_pScene->SetText(*name);
    shell.RefreshKeyFrameList(true);
    // The rebuild deletes this row object through ClearItems, so what follows touches only the
    // shell and none of the row's members.
    shell.RebuildOverview();
    shell.Doc().SetModifiedFlag(true);
}

void MovieSceneBlock::SetLabel(const std::string& label) {
    if (m_pScene) m_pScene->SetText(label);
}

void MovieSceneBlock::GetLabel(std::string& out) const {
    if (m_pScene) m_pScene->GetText(out);
}

void MovieFrameBlock::SetLabel(const std::string& label) {
    if (CKeyFrame* frame = GetKeyFrame()) frame->SetText(label);
}

void MovieFrameBlock::GetLabel(std::string& out) const {
    if (CKeyFrame* frame = GetKeyFrame()) frame->GetText(out);
}

int MovieFrameBlock::OnProperties(OverviewShell& shell) {
    shell.PostCommand(cmd::ID_FRAME_ACTIONS);
    return 0;
}

// Unlike a scene, a frame may be given an empty name, which goes to SetText like any other.
void MovieFrameBlock::OnRename(OverviewShell& shell) {
    CKeyFrame* frame = GetKeyFrame();
    if (!frame) return;
    std::string old;
    frame->GetText(old);
    const std::optional<std::string> name = shell.PromptRename("Rename", old);
    // The same text changes nothing and leaves the document unmodified.
    if (!name || *name == old) return;
    frame->SetText(*name);
    std::string shown;
    // The index counts from 0 and the displayed number from 1: with current index 4 the text is
    // built for number 5.
    frame->GetDisplayName(shown, shell.CurrentFrameIndex() + 1, 1);
    shell.SetNavBarFrameText(shown);
    shell.RefreshKeyFrameList(true);
    shell.RebuildOverview();
    shell.Doc().SetModifiedFlag(true);
}

int MovieFrameActionBlock::OnProperties(OverviewShell& shell) {
    shell.PostCommand(cmd::ID_FRAME_ACTIONS);
    return 0;
}

int MovieFrameSoundBlock::OnProperties(OverviewShell& shell) {
    shell.PostCommand(cmd::ID_FRAME_ACTIONS);
    return 0;
}

int MovieShapeBlock::OnProperties(OverviewShell& shell) {
    if (!IsInClipboard() && !shell.IsShapeListOpen()) shell.OpenShapeListPane();
    return 0;
}

// A component's own row and its actions row post the same command; rows of buttons and of clip
// events post the other one.
int ParentRowItem::OnProperties(OverviewShell& shell) {
    const bool component = Row() == OverviewRow::ComponentBlock || Row() == OverviewRow::ComponentActionBlock;
    shell.PostCommand(component ? cmd::ID_COMPONENT_ACTIONS : cmd::ID_OVERVIEW_ACTIONS_SOUNDS);
    return 0;
}

// Returning 1 makes the caller rebuild, since the labels were built from the action's old content.
// When EditAction returns false, the document stays unmodified and the tree is kept.
int MovieActionText::OnProperties(OverviewShell& shell) {
    if (!m_pAction || !shell.EditAction(*m_pAction)) return 0;
    shell.Doc().SetModifiedFlag(true);
    return 1;
}

bool MovieShape::IsShapeSelected() const { return m_pState && m_pState->IsSelected(); }

bool MovieShape::HasInstanceName() const { return m_pState && m_pState->Is(KindTrait::HasInstanceName); }

void MovieShape::SetLabel(const std::string& label) {
    if (CShapeParent* p = m_pState ? m_pState->GetShapeParent() : nullptr) p->SetName(label);
}

void MovieShape::GetLabel(std::string& out) const {
    if (const CShapeParent* p = m_pState ? m_pState->GetShapeParent() : nullptr) out = p->GetName();
}

int MovieShape::OnProperties(OverviewShell& shell) {
    if (!IsInClipboard() && !shell.IsPropertiesOpen()) shell.OpenPropertiesPanel();
    return 0;
}

void MovieShape::OnRename(OverviewShell& shell) {
    CShapeParent* parent = m_pState ? m_pState->GetShapeParent() : nullptr;
    if (!parent || IsInClipboard()) return;
    const std::string old = parent->GetName();
    std::optional<std::string> name = shell.PromptRename("Rename", old);
    if (!name || name->empty() || *name == old) return;
    if (parent->Is(KindTrait::HasInstanceName)) {
        // Use is tested in the current movie before the form of the name, so a name that fails
        // both tests reports kNameInUse. Either message leaves the old name in place.
        const CFunMovie* movie = shell.Doc().GetCurrentMovie();
        if (movie && movie->IsInstanceNameUsed(*name)) {
            shell.ShowMessage(kNameInUse);
            return;
        }
        if (!IsWellFormedInstanceName(*name)) {
            shell.ShowMessage(kNameMalformed);
            return;
        }
        parent->SetName(*name);
        shell.ReplaceNameEverywhere(old, *name);
    } else {
        // A plain shape's name is one line: a pasted line break is dropped.
        std::erase_if(*name, [](char c) { return c == '\r' || c == '\n'; });
        // Tested again because dropping line breaks can change the outcome: "Star" renamed to
        // "Star" plus a line break passes the first test, becomes "Star" here and counts as no
        // change.
        if (name->empty() || *name == old) return;
        parent->SetName(*name);
    }
    shell.RefreshShapeList();
    shell.RebuildOverview();
    shell.RefreshProperties();
    shell.RedrawCurrentFrame();
    shell.Doc().SetModifiedFlag(true);
}

MovieShapeGroup::MovieShapeGroup(ShapeByFrame* state, CKeyFrame* frame, CFunMovieHolder* owner)
    : MovieShape(state, frame, owner, 23) {
    // MovieTreeCtrl::OnItemSelected asks rows for IsGroup to keep a group and its members selected
    // together.
    SetGroupFlag(1);
}

}  // namespace glim::editor::structure
