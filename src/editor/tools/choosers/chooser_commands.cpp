/*
 * Runs two commands of the property rows on the same plan: prepare the frame, take one selected
 * shape as the starting value, let the user choose through drawingChoosers, and change the model
 * only when the choice is accepted. The easing is applied by a shared shape command, while the
 * embedding is written field by field here. Without drawingChoosers or a suitable shape both
 * return false.
 */
#include "editor/tools/choosers/chooser_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/shape_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/drawing_choosers.h"
#include "editor/table/command_ids.h"
#include "editor/tools/choosers/ease_chooser.h"
#include "editor/tools/text/embed_font_choice.h"
#include "editor/tools/text/text_jobs.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

// Null for a missing shape, one that is not selected and editable, or one whose parent is not a
// text field, so callers need a single test.
CTextField* SelectedFieldOf(ShapeByFrame* s) {
    if (!s || !s->IsSelectedAndEditable()) return nullptr;
    return dynamic_cast<CTextField*>(s->GetShapeParent());
}

}  // namespace

// Posted by the property rows, which are shown only when they apply.
const CommandBinding<ChooserCommands> ChooserCommands::kCommands[] = {
    {cmd::ID_EASE_IN_OUT, &ChooserCommands::EaseInOut},
    {cmd::ID_EMBED_CHARACTERS, &ChooserCommands::EmbedCharacters},
};

std::vector<int> ChooserCommands::Ids() const { return BoundIds(kCommands); }

bool ChooserCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool ChooserCommands::EaseInOut(int) {
    m_Frame.PrepareForCommand(1, 1);
    const CommandContext c(m_Frame);
    CKeyFrame* kf = c.KeyFrame();
    // The chooser needs a state whose tween it shows: without a selected shape it does not open.
    ShapeByFrame* target = kf ? kf->GetTopmostSelectedShape() : nullptr;
    bool done = false;
    if (target && c.Movie() && m_Frame.drawingChoosers) {
        CFunDoc& doc = *m_Frame.Document();
        EaseChooser chooser(*target, doc, m_Frame.App(), m_Frame.GetCurrentFrameIndex());
        chooser.Open();
        if (m_Frame.drawingChoosers->Ease(chooser)) {
            doc.SetModifiedFlag(true);
            FrameRangeState range = TrackerRangeState(m_Frame);
            ShapeCommandContext context{*c.Movie(), doc, range, {}};
            // The chooser only tried the easing out, so the chosen kind is applied here, through a
            // command that works on the scope held in range.
            done = ExecuteEasingValueCommand(chooser.ChosenKind(), context);
            // range is a local state, so its askOtherFrames has to be copied back or the frame
            // would lose what the command left there.
            m_Frame.m_bAskOtherFrames = range.askOtherFrames;
            platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
        }
    }
    m_Frame.InvalidateView();
    return done;
}

bool ChooserCommands::EmbedCharacters(int) {
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || !m_Frame.drawingChoosers) return false;
    CTextField* first = nullptr;
    // Stops at the lowest-indexed selected field. Its settings alone fill the dialog, and on OK
    // they replace those of the other selected fields, even where these differed.
    for (int i = 0; i < kf->GetShapeCount() && !first; ++i) first = SelectedFieldOf(kf->GetShape(i));
    if (!first) return false;
    // The cast keeps the low eight bits of the flags: 0x103 would reach the dialog as 0x03.
    EmbedFontChoice choice =
        EmbedFontChoice::From(static_cast<std::uint8_t>(first->m_nEmbedFlags), first->m_strOtherChars);
    if (!m_Frame.drawingChoosers->EmbedFont(choice)) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    // Every field changed gets the glyphs of what it now embeds (or loses its font).
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        CTextField* field = SelectedFieldOf(kf->GetShape(i));
        if (!field) continue;
        field->m_nEmbedFlags = choice.Flags();
        field->m_strOtherChars = choice.otherText;
        // The job comes after both members are written, since it embeds according to the field's
        // new flags and extra characters.
        CTextFieldFontJob job(*field, m_Frame);
        job.EmbedCharacters();
    }
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
