/*
 * Turns a command id into a number with three pure decoders and writes that number into the
 * selected shapes of the current key frame. Every id in the table runs the same handler, which
 * tries all three decoders on it; the one that does not answer -1 tells which property is meant.
 * The value lands on the shape's parent object. The document counts as modified only when some
 * shape took the value, while the properties pane is refreshed either way.
 */
#include "editor/commands/property_value_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_shape.h"
#include "kinds/text/static_text.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

// Both the decoder and the table's id run use this count, so the 11 ids must stay consecutive:
// they cover 60 to 160 percent in steps of 10.
constexpr int kLineSpacingCount = 11;
constexpr int kAlignmentCount = 4;

}  // namespace

int HitAreaOfCommand(int commandId) {
    switch (commandId) {
        case cmd::ID_HIT_AREA_100:
            return 100;
        case cmd::ID_HIT_AREA_125:
            return 125;
        case cmd::ID_HIT_AREA_150:
            return 150;
        case cmd::ID_HIT_AREA_175:
            return 175;
        case cmd::ID_HIT_AREA_200:
            return 200;
        default:
            return -1;
    }
}

int LineSpacingOfCommand(int commandId) {
    // The fifth id of the run gives i = 4 and so 60 + 40 = 100 percent; an id before or past the
    // run gives -1.
    const int i = commandId - cmd::ID_LINE_SPACING_60;
    return i >= 0 && i < kLineSpacingCount ? 60 + 10 * i : -1;
}

int AlignmentOfCommand(int commandId) {
    // The offset itself is the stored value, so the order of the ids must match the order of the
    // alignments.
    const int i = commandId - cmd::ID_ALIGN_TEXT_LEFT;
    return i >= 0 && i < kAlignmentCount ? i : -1;
}

const CommandBinding<PropertyValueCommands> PropertyValueCommands::kCommands[] = {
    {cmd::ID_HIT_AREA_100, &PropertyValueCommands::SetValue},
    {cmd::ID_HIT_AREA_125, &PropertyValueCommands::SetValue},
    {cmd::ID_HIT_AREA_150, &PropertyValueCommands::SetValue},
    {cmd::ID_HIT_AREA_175, &PropertyValueCommands::SetValue},
    {cmd::ID_HIT_AREA_200, &PropertyValueCommands::SetValue},
    BindRun(cmd::ID_LINE_SPACING_60, cmd::ID_LINE_SPACING_60 + kLineSpacingCount - 1, &PropertyValueCommands::SetValue),
    BindRun(cmd::ID_ALIGN_TEXT_LEFT, cmd::ID_ALIGN_TEXT_LEFT + kAlignmentCount - 1, &PropertyValueCommands::SetValue),
};

std::vector<int> PropertyValueCommands::Ids() const { return BoundIds(kCommands); }

bool PropertyValueCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool PropertyValueCommands::SetValue(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    const int hitArea = HitAreaOfCommand(commandId);
    const int spacing = LineSpacingOfCommand(commandId);
    const int alignment = AlignmentOfCommand(commandId);
    int changed = 0;
    // Every selected, visible shape takes the value when its kind has the property.
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable() || !s->GetShapeParent()) continue;
        CShapeParent* p = s->GetShapeParent();
        // A hit area command stays in this branch and never touches a text, even a selected one;
        // of the symbols, only those with button states take it.
        if (hitArea >= 0) {
            if (auto* group = dynamic_cast<CShapeGroupParent*>(p)) {
                group->SetHitArea(hitArea);
                ++changed;
            } else if (auto* symbol = dynamic_cast<CShapeSymbol*>(p); symbol && symbol->HasButtonStates()) {
                symbol->SetHitAreaPercent(hitArea);
                ++changed;
            }
        } else if (auto* text = dynamic_cast<CShapeText*>(p)) {
            // The table binds just three families of ids, so an id that is neither a hit area nor
            // a spacing is an alignment here.
            if (spacing >= 0)
                text->SetLineSpacing(spacing);
            else
                text->SetAlignment(alignment);
            ++changed;
        }
    }
    if (changed) m_Frame.Document()->SetModifiedFlag(true);
    // A new hit area does not redraw the view; spacing and alignment do.
    if (hitArea < 0) m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return changed > 0;
}

}  // namespace glim::editor
