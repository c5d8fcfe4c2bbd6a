/*
 * Builds action records in memory and hands them to the SWF writer, as whole tags or as bytes for
 * a tag the caller has open. Each path makes its own ActionBuilder, fills it through EmitSwf
 * inside Build, and lets bytes reach the writer only when Build reports success. The
 * ActionEmitContext is shared by the calls: it carries the script prefix and document in, and
 * script byte counts and clip event flags out. Button records are also linked to each other here,
 * because EmitSwf leaves their size fields open.
 */
#include "actions/action_export.h"

#include <algorithm>
#include <memory>

#include "actions/action.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/tag_codes.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

// What `emit` puts into `out` (made for the writer's version), checked: false
// when the records cannot be written (the writer then fails with the
// builder's message). The scripts' bytes go to the writer's statistics.
template <class Emit>
bool Build(swf::SwfWriterBase& w, ActionEmitContext& ctx, swf::ActionBuilder& out, Emit emit) {
    // The mode has to be set before emit() runs, since emit() is what fills the builder.
    out.SetDirectActions(w.DirectActions());
    // ctx.scriptBytes runs on across calls, so only its growth is added below: 100 before and 140
    // after adds 40. A failed build returns before the statistics are touched.
    const std::size_t scriptBytes = ctx.scriptBytes;
    emit();
    if (out.Failed()) {
        w.Fail(out.ErrorText());
        return false;
    }
    w.Statistics().actionBytes += ctx.scriptBytes - scriptBytes;
    return true;
}

}  // namespace

namespace {

// The built records as one DoAction; none when nothing was built.
bool WriteDoAction(swf::SwfWriterBase& w, const swf::ActionBuilder& out) {
    // An empty builder counts as success, so callers need not tell "nothing to write" from
    // "written".
    if (out.Position() == 0) return true;
    w.BeginTag(swf::TagCode::DoAction);
    w.WriteBytes(out.Bytes());
    w.WriteU8(0);  // ActionEndFlag
    w.EndTag();
    return !w.Failed();
}

}  // namespace

bool WriteFrameActions(swf::SwfWriterBase& w, const CKeyFrame& kf, ActionEmitContext& ctx) {
    if (kf.GetActionCount() == 0) return true;
    swf::ActionBuilder out(w.Version());
    const bool built = Build(w, ctx, out, [&] {
        for (int i = 0; i < kf.GetActionCount(); ++i)
            if (const Action* a = AsAction(kf.GetAction(i))) EmitSwf(*a, out, ctx);
    });
    // The && keeps a failed build from opening a tag.
    return built && WriteDoAction(w, out);
}

bool WriteScriptPrefixCarrier(swf::SwfWriterBase& w, const CKeyFrame& kf, ActionEmitContext& ctx) {
    if (ctx.scriptPrefix.empty()) return true;
    for (int i = 0; i < kf.GetActionCount(); ++i)
        if (const Action* a = AsAction(kf.GetAction(i)); a && a->IsScripting()) return true;
    // An empty script brings the prefix with it.
    const std::unique_ptr<Action> carrier = MakeAction(ActionClass::ActionScripting);
    swf::ActionBuilder out(w.Version());
    return Build(w, ctx, out, [&] { EmitSwf(*carrier, out, ctx); }) && WriteDoAction(w, out);
}

bool WriteGeneratedFrameScript(swf::SwfWriterBase& w, const std::string& script, ActionEmitContext& ctx) {
    const std::unique_ptr<Action> action = MakeAction(ActionClass::ActionScripting);
    action->SetText(script);
    swf::ActionBuilder out(w.Version());
    // The script takes the same route as a key frame's own, so a non-empty ctx.scriptPrefix is
    // compiled ahead of a frame script here too.
    return Build(w, ctx, out, [&] { EmitSwf(*action, out, ctx); }) && WriteDoAction(w, out);
}

// Chains the records by patching each action's last size field once the next record's start is
// known. Say the first action writes one record at 0 and the second a script with records at 12
// and 40: field 0 gets 12 and `last` becomes 40. A third action starting at 60 puts 20 into field
// 40, and its own field ends as 0.
void EmitButtonActions(const std::vector<const CAction*>& actions, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    std::size_t last = kNoConditionRecord;
    for (const CAction* action : actions) {
        const Action* a = AsAction(action);
        if (!a) continue;
        const std::size_t start = out.Position();
        const std::size_t field = EmitSwf(*a, out, ctx);
        // An action that wrote no record leaves `last` alone, so the chain passes over it.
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

void WriteButtonActions(swf::SwfWriterBase& w, const std::vector<const CAction*>& actions, ActionEmitContext& ctx) {
    swf::ActionBuilder out(w.Version());
    if (Build(w, ctx, out, [&] { EmitButtonActions(actions, out, ctx); })) w.WriteBytes(out.Bytes());
}

swf::ClipActionRecordsWriter ClipActionsWriter(const std::vector<const CAction*>& actions, ActionEmitContext& ctx) {
    // The lambda holds references and compiles only when the writer calls it.
    return [&actions, &ctx](swf::SwfWriterBase& w) {
        swf::ActionBuilder out(w.Version());
        // ctx may have served other clips before; without the reset their events would be added
        // for this one.
        ctx.clipEventFlags = 0;
        if (!Build(w, ctx, out, [&] { EmitClipActions(actions, out, ctx); })) return;
        w.WriteBytes(out.Bytes());
        w.AddClipEventFlags(ctx.clipEventFlags);
    };
}

bool WriteInitClipActions(swf::SwfWriterBase& w, const std::vector<InitClipMovie>& movies, ActionEmitContext& ctx) {
    struct Listed {
        const InitClipMovie* movie;
        int order;
    };
    std::vector<Listed> listed;
    for (const InitClipMovie& m : movies) {
        // A null movie or one without key frames gives null here and is passed over.
        const CKeyFrame* first = m.movie && m.movie->GetKeyFrameCount() > 0 ? m.movie->GetKeyFrame(0) : nullptr;
        if (!first) continue;
        for (int i = 0; i < first->GetActionCount(); ++i) {
            const Action* a = AsAction(first->GetAction(i));
            if (!a || !a->IsScripting()) continue;
            // The first script decides whether and where the movie is listed.
            const int order = InitClipOrderOf(*a, ctx.scriptDocument);
            if (order > -2) listed.push_back({&m, order});
            // Later scripts of the key frame are not asked, even when the first has no usable
            // block.
            break;
        }
    }
    // Orders run from -1 up to ten per listed movie; a movie ordered beyond that is not written.
    const int lastOrder = 10 * static_cast<int>(listed.size()) - 1;
    // With three listed movies the last order is 29: 29 stays and 30 is dropped. The limit is
    // taken before the erase, so dropped movies still count towards it.
    std::erase_if(listed, [lastOrder](const Listed& l) { return l.order > lastOrder; });
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.order < b.order; });
    for (const Listed& l : listed) {
        const CKeyFrame& first = *l.movie->movie->GetKeyFrame(0);
        swf::ActionBuilder out(w.Version());
        out.SetInitClipMode(true);
        const bool built = Build(w, ctx, out, [&] {
            for (int i = 0; i < first.GetActionCount(); ++i) {
                const Action* a = AsAction(first.GetAction(i));
                if (a && a->IsScripting() && a->HasInitClip()) EmitSwf(*a, out, ctx);
            }
        });
        // One failed movie ends the pass; tags of the movies before it are already in the writer.
        if (!built) return false;
        if (out.Position() == 0) continue;
        w.BeginTag(swf::TagCode::DoInitAction);
        // DoInitAction starts with the sprite's id, ahead of the action records.
        w.WriteU16(l.movie->spriteId);
        w.WriteBytes(out.Bytes());
        w.WriteU8(0);  // ActionEndFlag
        w.EndTag();
    }
    return !w.Failed();
}

}  // namespace glim
