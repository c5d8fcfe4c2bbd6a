/*
 * Turns single actions into AVM1 records in an ActionBuilder. EmitSwf is the entry point: it sends
 * scripts to the script compilers and other actions to EmitRecords, wrapping button forms in a
 * condition record whose size field the caller fills in. Compiled code is counted in
 * ctx.scriptBytes, and clip events gather in ctx.clipEventFlags. The remaining functions number
 * go-to frames, ask a script for its init-clip order, and run a movie's actions through the same
 * emitter into a throwaway builder.
 */
#include "actions/action_swf.h"
#include "base/text/string_helpers.h"

#include <algorithm>

#include "actions/action.h"
#include "actions/quiet_script_document.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_parent.h"
#include "script/avm1/action_codes.h"
#include "script/compile_unit.h"

namespace glim {

namespace {

using F = ActionFamily;

// The SWF condition bit for a release over the button, used when an action has no event set.
constexpr std::uint16_t kReleaseCondition = 0x0008;
// The method values of GetURL2: variables sent with GET or with POST.
constexpr std::uint8_t kSendGet = 1, kSendPost = 2;

// The bytes that `write` adds to `out` count as script bytes.
template <class Write>
bool CountScriptBytes(swf::ActionBuilder& out, ActionEmitContext& ctx, Write write) {
    const std::size_t before = out.Position();
    const bool ok = write();
    // Bytes count even when write() fails. The comparison keeps the unsigned subtraction from
    // wrapping should the position not have grown.
    if (out.Position() > before) ctx.scriptBytes += out.Position() - before;
    return ok;
}

// The action's own records (a button form writes them inside its condition record).
void EmitRecords(const Action& a, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    switch (a.Family()) {
        case F::Simple:
            // An action class with opcode 0 writes nothing.
            if (a.Info().opcode) out.Action(a.Info().opcode);
            break;
        case F::TellTarget:
            // The target stays set after the action, as it always was.
            out.SetTarget(a.GetTarget());
            out.Action(a.Info().opcode);
            break;
        case F::LoadMovie:
            // The level becomes a target name: level 2 loads into "_level2".
            out.GetUrl(a.GetText(), "_level" + std::to_string(a.GetLevel()));
            break;
        case F::UnloadMovie:
            // An empty URL for a level is how SWF unloads it.
            out.GetUrl("", "_level" + std::to_string(a.GetLevel()));
            break;
        case F::GetUrl:
            out.GetUrl(a.GetText(), a.GetText2());
            break;
        case F::DynamicText: {
            // Up to version 5, or with the document's option set, the object name is used as the
            // variable's name.
            const bool useVariable = out.SwfVersion() > 5 && !ctx.variableIsObjectName;
            out.PushLiteral(useVariable ? a.GetVariableName() : a.GetObjectName());
            std::string text = a.GetDynamicText();
            // Dropping the carriage returns leaves one break per line: "a\r\nb" becomes "a\nb".
            text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
            out.PushLiteral(text);
            // SetVariable pops the value first and then the name, so the name has to be pushed
            // before the text.
            out.Action(swf::kActionSetVariable);
            break;
        }
        case F::SendVariables:
            out.PushLiteral(a.GetText());
            out.PushLiteral(a.GetText2());
            // Method 1 means GET; any other value is sent as POST.
            out.GetUrl2(a.GetSendMethod() == 1 ? kSendGet : kSendPost);
            break;
        case F::LoadVariables: {
            // The URL ends up inside a quoted literal, so it is escaped first; a quote in it would
            // otherwise end the string early.
            const std::string script = "this.loadVariables(\"" + app::EscapeForScript(a.GetText()) + "\");";
            script::AsScriptCompiler unit(ctx.scriptDocument);
            unit.Compile(script, out);
            break;
        }
        case F::DefineMovie:
            break;
        case F::Script:
            break;  // EmitScript
        case F::GoTo:
            if (a.GetGoToKeyFrameFlag()) {
                out.GotoFrame(ctx.movie ? GoToFrameNumber(a, *ctx.movie, ctx.preloaderFrames) : 0);
                // Go-and-play is the jump followed by Play; the stop flag leaves the Play out.
                if (!a.GetStopFlag()) out.Action(swf::kActionPlay);
            } else if (a.IsPreviousFrame()) {
                out.Action(swf::kActionPrevFrame);
            } else if (a.IsNextFrame()) {
                out.Action(swf::kActionNextFrame);
            }
            break;
    }
}

std::size_t EmitScript(const Action& a, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    if (a.GetScriptOption()) return kNoConditionRecord;  // last edited with errors: skipped
    std::size_t lastField = kNoConditionRecord;
    switch (a.Info().script) {
        case ScriptPlace::Frame:
        case ScriptPlace::Component: {
            std::string text = ctx.scriptPrefix;
            // The prefix gets a line of its own, so the script's first line still starts a line.
            if (!text.empty()) text += kCrLf;
            text += a.GetText();
            CountScriptBytes(out, ctx, [&] { return script::AsScriptCompiler(ctx.scriptDocument).Compile(text, out); });
            break;
        }
        case ScriptPlace::Button:
        case ScriptPlace::ClickTag: {
            // The click-tag handler compiles a fixed text; the action's own text is not used.
            const std::string text = a.Info().script == ScriptPlace::ClickTag ? kClickTagScript : a.GetText();
            std::size_t field = kNoConditionRecord;
            const bool ok = CountScriptBytes(out, ctx, [&] {
                return script::AsButtonScriptCompiler(ctx.scriptDocument).CompileButtonActions(text, out, &field);
            });
            // The button compiler writes whole condition records itself and reports the last size
            // field. After a failed compile the position is not passed on, so the caller will not
            // patch it.
            if (ok) lastField = field;
            break;
        }
        case ScriptPlace::Clip: {
            std::uint32_t flags = 0;
            CountScriptBytes(out, ctx, [&] {
                return script::AsClipScriptCompiler(ctx.scriptDocument).CompileClipActions(a.GetText(), out, &flags);
            });
            // OR-ed in, since a clip can have several scripts and each call reports only its own
            // events.
            ctx.clipEventFlags |= flags;
            break;
        }
        case ScriptPlace::None:
            break;
    }
    return lastField;
}

}  // namespace

int InitClipOrderOf(const Action& action, script::AsScriptDocument* document) {
    // Stays -2 unless the compiler finds an order to store.
    int order = -2;
    if (!action.IsScripting() || action.GetScriptOption()) return order;
    // Parsed for the document's version, without showing an error.
    QuietScriptDocument quiet(document);
    script::AsScriptCompiler(&quiet).GetInitClipOrder(action.GetText(), &order);
    return order;
}

// Adds up the frames of the key frames before the target, each taking one frame plus its tweens.
// With tweens 0, 4 and 2 and target 2 the sum is 1 + 5 = 6; in the main movie behind a 3-frame
// preloader it is 9.
std::uint16_t GoToFrameNumber(const Action& action, const CFunMovie& movie, int preloaderFrames) {
    const int target = action.GetKeyFrameIndex();
    const MovieContext* doc = movie.GetDocument();
    int n = 0;
    for (int i = 0; i < movie.GetKeyFrameCount() && i != target; ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        // Key frames inside a frame group take no frames of their own.
        if (!kf || kf->GetGroup()) continue;
        // Without a document the key frame's own tween count serves, with negative values taken as
        // 0.
        const int tweens = doc ? kf->GetTweenCountFor(*doc) : std::max(kf->m_nTweens, 0);
        n += tweens + 1;
    }
    if (movie.m_bMainMovie) n += preloaderFrames;
    return static_cast<std::uint16_t>(n);
}

std::size_t EmitSwf(const Action& action, swf::ActionBuilder& out, ActionEmitContext& ctx) {
    // Scripts go first, ahead of the button-form test: their compiler writes its own condition
    // records, and a second wrapper must not be put around them.
    if (action.IsScripting()) return EmitScript(action, out, ctx);
    if (action.IsDefineMovie()) return kNoConditionRecord;
    if (!action.IsButtonForm()) {
        if (action.IsLoadVariables()) {
            CountScriptBytes(out, ctx, [&] {
                EmitRecords(action, out, ctx);
                return true;
            });
        } else {
            EmitRecords(action, out, ctx);
        }
        return kNoConditionRecord;
    }
    // One button condition record: size (the caller's), conditions, records, end.
    const std::size_t field = out.Position();
    auto record = [&] {
        // Holds the place of the size until EmitButtonActions knows where the next record starts.
        out.WriteU16(0);
        const std::uint16_t flags = action.GetButtonConditionFlags();
        out.WriteU16(flags ? flags : kReleaseCondition);
        EmitRecords(action, out, ctx);
        // The zero byte ends the record's action list.
        out.WriteU8(0);
        return true;
    };
    if (action.IsLoadVariables()) {
        CountScriptBytes(out, ctx, record);
    } else {
        record();
    }
    return field;
}

void ForEachProbedAction(const CFunMovie& movie, const std::function<void(const Action&)>& visit) {
    auto each = [&](const CAction* action) {
        if (const Action* a = AsAction(action)) visit(*a);
    };
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf->GetGroup()) continue;
        for (int k = 0; k < kf->GetActionCount(); ++k) each(kf->GetAction(k));
    }
    for (const auto& p : movie.m_ShapeParents)
        if (p)
            for (int k = 0; k < p->GetActionCount(); ++k) each(p->GetAction(k));
}

bool ProbeMovieActions(const CFunMovie& movie, script::AsScriptDocument* document,
                       const std::function<void(const Action&)>& visited) {
    // The compiler is given this wrapper in place of the document, which keeps errors from being
    // shown.
    QuietScriptDocument quiet(document);
    ActionEmitContext ctx;
    ctx.scriptDocument = &quiet;
    ctx.movie = &movie;
    // All actions go into one builder, so a single check at the end covers them. Being version 5,
    // it makes dynamic texts push their object names.
    swf::ActionBuilder out(5);
    ForEachProbedAction(movie, [&](const Action& a) {
        EmitSwf(a, out, ctx);
        if (visited) visited(a);
    });
    return !out.Failed();
}

}  // namespace glim
