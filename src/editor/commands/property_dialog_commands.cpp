/*
 * Runs three settings dialogs against the selection of the current key frame. Execute prepares the
 * frame, insists on a selected shape and looks the command up in kCommands; the handler then fills
 * its dialog from the topmost selected shape's parent and, once confirmed, writes the answer to
 * the selection and ends in Changed. The values live on the parent, which several shapes may refer
 * to, so it is the parents that are written.
 */
#include "editor/commands/property_dialog_commands.h"

#include <algorithm>
#include <vector>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

// Every selected shape of the key frame whose parent is a `Parent`, each parent once.
template <class Parent>
std::vector<Parent*> SelectedParentsOf(CKeyFrame& kf) {
    std::vector<Parent*> out;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        // The cast gives null for a parent of another kind, so a mixed selection yields just the
        // matching ones. Selected shapes with matching parents A, A, B give A, B, in shape order.
        auto* p = s && s->IsSelectedAndEditable() ? dynamic_cast<Parent*>(s->GetShapeParent()) : nullptr;
        if (p && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

}  // namespace

const CommandBinding<PropertyDialogCommands> PropertyDialogCommands::kCommands[] = {
    {cmd::ID_TEXT_LEADING, &PropertyDialogCommands::EditLeading},
    {cmd::ID_TEXT_HTML_SETTINGS, &PropertyDialogCommands::EditTextHtml},
    {cmd::ID_MORPHING_HINTS, &PropertyDialogCommands::EditMorphingHint},
};

std::vector<int> PropertyDialogCommands::Ids() const { return BoundIds(kCommands); }

bool PropertyDialogCommands::Execute(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    // The handlers dereference the current key frame and the topmost parent without testing them;
    // this check, made after the frame is prepared, is what allows that.
    if (!TopmostSelected()) return false;
    return RunBound(*this, kCommands, commandId);
}

CShapeParent* PropertyDialogCommands::TopmostSelected() const {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    const ShapeByFrame* top = kf ? kf->GetTopmostSelectedShape() : nullptr;
    return top ? top->GetShapeParent() : nullptr;
}

bool PropertyDialogCommands::EditLeading(int) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CShapeParent& first = *TopmostSelected();
    // The topmost shape alone decides whether the dialog opens: a text field selected beneath a
    // shape of another kind is not enough.
    const auto* field = dynamic_cast<const CTextField*>(&first);
    if (!field || !dialogs) return false;
    LeadingChoice choice = LeadingChoice::For(field->GetLeading());
    if (!dialogs->Leading(choice)) return false;
    const std::vector<CTextField*> fields = SelectedParentsOf<CTextField>(kf);
    for (CTextField* f : fields) f->SetLeading(choice.Value());
    Changed(!fields.empty());
    return true;
}

bool PropertyDialogCommands::EditTextHtml(int) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CShapeParent& first = *TopmostSelected();
    const auto* pane = dynamic_cast<const CShapeScrollPane*>(&first);
    if (!pane || !dialogs) return false;
    const std::optional<TextHtmlValues> chosen = dialogs->TextHtmlSettings(TextHtmlValuesOf(*pane));
    if (!chosen) return false;
    for (CShapeScrollPane* p : SelectedParentsOf<CShapeScrollPane>(kf)) SetTextHtmlValues(*p, *chosen);
    Changed(kf.GetShapeCount() > 0);
    return true;
}

bool PropertyDialogCommands::EditMorphingHint(int) {
    CKeyFrame& kf = *m_Frame.CurrentKeyFrame();
    CShapeParent& first = *TopmostSelected();
    if (!dialogs) return false;
    // Any nonzero flag is shown as true, while the answer is written back as exactly 1 or 0.
    const std::optional<bool> chosen = dialogs->MorphingHints(first.GetNuFlag() != 0);
    if (!chosen) return false;
    // Each shape kind that keeps the hint takes it when it is selected.
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) s->SetParentNuFlag(*chosen ? 1 : 0);
    Changed(kf.GetShapeCount() > 0);
    return true;
}

void PropertyDialogCommands::Changed(bool repaint) {
    m_Frame.Document()->SetModifiedFlag(true);
    if (repaint) m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
}

void PropertyDialogCommands::ListHooks(const HookList& list) const {
    // The same condition the handlers test: without dialogs they return false before changing
    // anything.
    list(cmd::ID_TEXT_LEADING, dialogs != nullptr);
    list(cmd::ID_TEXT_HTML_SETTINGS, dialogs != nullptr);
    list(cmd::ID_MORPHING_HINTS, dialogs != nullptr);
}

}  // namespace glim::editor
