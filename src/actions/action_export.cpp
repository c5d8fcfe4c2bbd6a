#include "actions/action_export.h"

#include "actions/action.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/key_frame.h"

namespace glim {

bool WriteFrameActions(swf::SwfWriterBase& w, const CKeyFrame& kf, ActionEmitContext& ctx) {
    if (kf.GetActionCount() == 0) return true;
    swf::ActionBuilder out(w.Version());
    out.SetDirectActions(w.DirectActions());
    const std::size_t scriptBytes = ctx.scriptBytes;
    for (int i = 0; i < kf.GetActionCount(); ++i)
        if (const Action* a = AsAction(kf.GetAction(i))) EmitSwf(*a, out, ctx);
    if (out.Failed()) {
        w.Fail(out.ErrorText());
        return false;
    }
    w.Statistics().actionBytes += ctx.scriptBytes - scriptBytes;
    if (out.Position() == 0) return true;
    w.BeginTag(swf::TagCode::DoAction);
    w.WriteBytes(out.Bytes());
    w.WriteU8(0);  // ActionEndFlag
    w.EndTag();
    return !w.Failed();
}

void EmitButtonActions(const std::vector<const CAction*>& actions, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    std::size_t last = kNoConditionRecord;
    for (const CAction* action : actions) {
        const Action* a = AsAction(action);
        if (!a) continue;
        const std::size_t start = out.Position();
        const std::size_t field = EmitSwf(*a, out, ctx);
        if (field == kNoConditionRecord) continue;
        // The record before this action's first reaches up to it.
        if (last != kNoConditionRecord) out.PatchU16(last, static_cast<std::int64_t>(start - last));
        last = field;
    }
    if (last != kNoConditionRecord) out.PatchU16(last, 0);
}

void EmitClipActions(const std::vector<const CAction*>& actions, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    for (const CAction* action : actions)
        if (const Action* a = AsAction(action); a && a->IsScripting()) EmitSwf(*a, out, ctx);
}

}  // namespace glim
