/*
 * Carries out property rows that act at once on the selected text fields, plus one that passes on
 * to another command. The table kRows drives it: Ids lists its commands, and Execute finds the row
 * and hands it to its handler, so that one SetFieldFlag serves sixteen rows differing only in
 * command, flag and value. When either field handler reaches its end it repaints the view and
 * refreshes the properties panel, and it marks the document modified if a field was written.
 */
#include "editor/commands/property_row_commands.h"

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

// Sets one flag, keeping the field consistent: a multi-line field is no password field, and a
// single-line field has no scroll bar, word wrap or html.
void SetFlag(CTextField& field, int CTextField::*flag, int value) {
    field.*flag = value;
    // Only the multi-line flag goes on to touch others. A field with word wrap and html at 1 that
    // gets m_bMultiline = 0 ends with both at 0; setting it to 1 clears m_bPassword instead.
    if (flag != &CTextField::m_bMultiline) return;
    if (value) {
        field.m_bPassword = 0;
    } else {
        field.m_bScrollBar = 0;
        field.m_bWordWrap = 0;
        field.m_bHtml = 0;
    }
}

}  // namespace

struct PropertyRowCommands::Row : CommandBinding<PropertyRowCommands, Row> {
    // The member to write; null in rows whose handler ignores it. A row bound to SetFieldFlag must
    // fill it, because writing through a null member pointer is undefined.
    int CTextField::*flag = nullptr;
    int value = 0;
};

const PropertyRowCommands::Row PropertyRowCommands::kRows[] = {
    {{cmd::ID_POSITION_SIZE, &PropertyRowCommands::OpenPositionAndSize}},
    {{cmd::ID_TEXT_VARIABLE_NAME, &PropertyRowCommands::SetVariableName}},
    {{cmd::ID_TEXT_READ_ONLY_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bReadOnly, 0},
    {{cmd::ID_TEXT_READ_ONLY_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bReadOnly, 1},
    {{cmd::ID_TEXT_SELECTABLE_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bSelectable, 0},
    {{cmd::ID_TEXT_SELECTABLE_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bSelectable, 1},
    {{cmd::ID_TEXT_WORD_WRAP_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bWordWrap, 0},
    {{cmd::ID_TEXT_WORD_WRAP_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bWordWrap, 1},
    {{cmd::ID_TEXT_HTML_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bHtml, 0},
    {{cmd::ID_TEXT_HTML_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bHtml, 1},
    {{cmd::ID_TEXT_MULTILINE_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bMultiline, 0},
    {{cmd::ID_TEXT_MULTILINE_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bMultiline, 1},
    {{cmd::ID_TEXT_BORDER_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bBorder, 0},
    {{cmd::ID_TEXT_BORDER_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bBorder, 1},
    {{cmd::ID_TEXT_PASSWORD_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bPassword, 0},
    {{cmd::ID_TEXT_PASSWORD_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bPassword, 1},
    {{cmd::ID_TEXT_SCROLL_BAR_NO, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bScrollBar, 0},
    {{cmd::ID_TEXT_SCROLL_BAR_YES, &PropertyRowCommands::SetFieldFlag}, &CTextField::m_bScrollBar, 1},
};

std::vector<int> PropertyRowCommands::Ids() const { return BoundIds(kRows); }

bool PropertyRowCommands::Execute(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    return RunBound(*this, kRows, commandId);
}

bool PropertyRowCommands::OpenPositionAndSize(const Row& /*row*/, int /*commandId*/) {
    // Hands over to the numeric command through the host instead of opening a window from here.
    platform::GetHost().PostCommand(cmd::ID_NUMERIC);
    return true;
}

bool PropertyRowCommands::SetFieldFlag(const Row& row, int /*commandId*/) {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    int changed = 0;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        auto* field = s && s->IsSelectedAndEditable() ? dynamic_cast<CTextField*>(s->GetShapeParent()) : nullptr;
        // Other kinds are passed over, so with two text fields and a rectangle selected both
        // fields take the flag and the command succeeds. SetVariableName is stricter.
        if (!field) continue;
        SetFlag(*field, row.flag, row.value);
        ++changed;
    }
    if (changed) m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

bool PropertyRowCommands::SetVariableName(const Row& /*row*/, int /*commandId*/) {
    // The name typed in the row comes with the command; without it there is nothing to set.
    const std::optional<std::string>& name = m_Frame.CommandValue();
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    if (!name) return false;
    // Fields are gathered first and named afterwards, so a refusal renames none: with a text
    // field, a rectangle and another text field, the loop returns at the rectangle before any name
    // is written.
    std::vector<CTextField*> fields;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        auto* field = dynamic_cast<CTextField*>(s->GetShapeParent());
        if (!field) return false;  // a selection that is not all dynamic text takes no name
        fields.push_back(field);
    }
    // Every gathered field takes the same name, and an empty string is stored too; only an absent
    // value was refused above.
    for (CTextField* f : fields) f->m_strVariableName = *name;
    if (!fields.empty()) m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return !fields.empty();
}

}  // namespace glim::editor
