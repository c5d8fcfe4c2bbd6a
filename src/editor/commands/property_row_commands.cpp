#include "editor/commands/property_row_commands.h"

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

struct FieldRow {
    int no;
    int yes;
    int CTextField::*flag;
};

constexpr FieldRow kFieldRows[] = {
    {cmd::ID_TEXT_READ_ONLY_NO, cmd::ID_TEXT_READ_ONLY_YES, &CTextField::m_bReadOnly},
    {cmd::ID_TEXT_SELECTABLE_NO, cmd::ID_TEXT_SELECTABLE_YES, &CTextField::m_bSelectable},
    {cmd::ID_TEXT_WORD_WRAP_NO, cmd::ID_TEXT_WORD_WRAP_YES, &CTextField::m_bWordWrap},
    {cmd::ID_TEXT_HTML_NO, cmd::ID_TEXT_HTML_YES, &CTextField::m_bHtml},
    {cmd::ID_TEXT_MULTILINE_NO, cmd::ID_TEXT_MULTILINE_YES, &CTextField::m_bMultiline},
    {cmd::ID_TEXT_BORDER_NO, cmd::ID_TEXT_BORDER_YES, &CTextField::m_bBorder},
    {cmd::ID_TEXT_PASSWORD_NO, cmd::ID_TEXT_PASSWORD_YES, &CTextField::m_bPassword},
    {cmd::ID_TEXT_SCROLL_BAR_NO, cmd::ID_TEXT_SCROLL_BAR_YES, &CTextField::m_bScrollBar},
};

const FieldRow* FindRow(int id) {
    for (const FieldRow& r : kFieldRows)
        if (r.no == id || r.yes == id) return &r;
    return nullptr;
}

// Sets one flag, keeping the field consistent: a multi-line field is no password field, and a
// single-line field has no scroll bar, word wrap or html.
void SetFlag(CTextField& field, int CTextField::*flag, int value) {
    field.*flag = value;
    if (flag != &CTextField::m_bMultiline) return;
    if (value) {
        field.m_bPassword = 0;
    } else {
        field.m_bScrollBar = 0;
        field.m_bWordWrap = 0;
        field.m_bHtml = 0;
    }
}

int RenameIn(CAction* base, const std::string& from, const std::string& to) {
    auto* action = dynamic_cast<Action*>(base);
    if (!action || !action->IsSetDynamicText() || action->GetVariableName() != from) return 0;
    action->SetVariableName(to);
    return 1;
}

}  // namespace

std::vector<int> PropertyRowCommands::Ids() const {
    std::vector<int> ids{cmd::ID_POSITION_SIZE, cmd::ID_TEXT_VARIABLE_NAME};
    for (const FieldRow& r : kFieldRows) {
        ids.push_back(r.no);
        ids.push_back(r.yes);
    }
    return ids;
}

bool PropertyRowCommands::Execute(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    if (commandId == cmd::ID_POSITION_SIZE) {
        platform::GetHost().PostCommand(cmd::ID_NUMERIC);
        return true;
    }
    if (commandId == cmd::ID_TEXT_VARIABLE_NAME) return SetVariableName();
    const FieldRow& row = *FindRow(commandId);
    const int value = commandId == row.yes ? 1 : 0;
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    int changed = 0;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        auto* field = s && s->IsSelectedAndEditable() ? dynamic_cast<CTextField*>(s->GetShapeParent()) : nullptr;
        if (!field) continue;
        SetFlag(*field, row.flag, value);
        ++changed;
    }
    if (changed) m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

bool PropertyRowCommands::SetVariableName() {
    // The name typed in the row comes with the command; without it there is nothing to set.
    const std::optional<std::string>& name = m_Frame.CommandValue();
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    if (!name) return false;
    std::vector<CTextField*> fields;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        auto* field = dynamic_cast<CTextField*>(s->GetShapeParent());
        if (!field) return false;  // a selection that is not all dynamic text takes no name
        fields.push_back(field);
    }
    for (CTextField* f : fields) f->m_strVariableName = *name;
    if (!fields.empty()) m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return !fields.empty();
}

int ReplaceNameEverywhere(CFunMovie& movie, const std::string& from, const std::string& to) {
    if (from == to) return 0;
    int renamed = 0;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i))
            for (int a = 0; a < p->GetActionCount(); ++a) renamed += RenameIn(p->GetAction(a), from, to);
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CKeyFrame* kf = movie.GetKeyFrame(k))
            for (int a = 0; a < kf->GetActionCount(); ++a) renamed += RenameIn(kf->GetAction(a), from, to);
    return renamed;
}

}  // namespace glim::editor
