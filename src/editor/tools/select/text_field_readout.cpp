/*
 * Counts the selected, editable text fields of a key frame and publishes the scale and rotation
 * terms of a lone one to the status readouts. The values are rewritten on each call, so nothing
 * stale stays behind.
 */
#include "editor/tools/select/text_field_readout.h"

#include "editor/context/editor_context.h"
#include "editor/state/status_readouts.h"
#include "kinds/text/text_field.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

void UpdateTextFieldReadout(const CKeyFrame& kf, EditorContext& frame) {
    const CTextFieldByFrame* field = nullptr;
    int fields = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        if (const auto* f = dynamic_cast<const CTextFieldByFrame*>(s); f && f->GetField()) {
            field = f;
            ++fields;
        }
    }
    // Other selected shapes don't count: one field plus two rectangles still gives 1. This flag
    // also guards the reads below, since `field` is null when none was found.
    const bool one = fields == 1;
    frame.Readouts().m_bShowScaleReadout = one;
    frame.Readouts().m_fReadoutScaleX = one ? field->GetScaleX() : 0.0f;
    frame.Readouts().m_fReadoutScaleY = one ? field->GetScaleY() : 0.0f;
    frame.Readouts().m_fReadoutRotB = one ? field->GetCosTerm() : 0.0f;
    frame.Readouts().m_fReadoutRotC = one ? field->GetSinTerm() : 0.0f;
}

}  // namespace glim::editor
