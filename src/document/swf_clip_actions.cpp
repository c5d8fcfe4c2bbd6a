#include "document/swf_clip_actions.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "actions/action.h"
#include "actions/action_export.h"
#include "document/component_media.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "document/swf_effects.h"
#include "export/swf/body_export.h"
#include "export/swf/holder_text.h"
#include "export/swf/nested_movies.h"
#include "formats/swf/button.h"
#include "kinds/component/component.h"
#include "kinds/component/component_export.h"
#include "kinds/embedded/embedded_swf.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

std::vector<const CAction*> ActionsOf(const CShapeParent& p) {
    std::vector<const CAction*> out;
    for (int i = 0; i < p.GetActionCount(); ++i)
        if (const CAction* a = p.GetAction(i)) out.push_back(a);
    return out;
}

// The holder's parameters set by the clip's first scripts; a component bound to its library clip
// gets none (its clip script sets it up).
std::string HolderTextFor(CShapeParent* holder) {
    if (!holder) return {};
    const auto* component = dynamic_cast<const CShapeComponent*>(holder);
    if (component && component->IsConverted() && component->HasNestedMovie()) return {};
    // An FLV clip's movie starts streaming its file into its video.
    return swf::HolderText(*holder) + FlvClipScript(holder);
}

ActionEmitContext ContextFor(const ClipActionSettings& settings, const CFunMovie& movie) {
    ActionEmitContext ctx;
    ctx.scriptDocument = settings.scripts;
    ctx.movie = &movie;
    ctx.variableIsObjectName = settings.variableIsObjectName;
    return ctx;
}

}  // namespace

swf::BodyExportOptions ClipsFirstBody(CFunDoc& doc, DocumentScriptContext& scripts, swf::MediaExport& media,
                                      swf::NestedMovieExport& nested, const EffectClipExport& effectClips) {
    swf::BodyExportOptions body;
    body.media = &media;
    body.nestedMovies = &nested;
    AttachClipActions(body, nested, {&scripts, doc.m_Settings.m_bVarIsObjectName != 0, &doc});
    if (!effectClips.Empty())
        body.effectStandIn = [&effectClips](const ShapeByFrame& s) { return effectClips.StandInFor(s); };
    return body;
}

void AttachClipActions(swf::BodyExportOptions& body, swf::NestedMovieExport& nested,
                       const ClipActionSettings& settings) {
    nested.frameActionsFor = [settings](const CFunMovie& movie, CShapeParent* holder) -> swf::FrameActionWriter {
        auto ctx = std::make_shared<ActionEmitContext>(ContextFor(settings, movie));
        std::string prefix = HolderTextFor(holder);
        return [ctx, prefix, &movie](swf::SwfWriterBase& w, const CKeyFrame& kf, int index) {
            // The holder's parameters are set by the first scripts of the first frame.
            ctx->scriptPrefix = index == 0 ? prefix : std::string();
            bool ok = WriteScriptPrefixCarrier(w, kf, *ctx);
            // The Flash 6 components the key frame shows first are set up before its actions; the
            // clip's own coordinates have no stage offset. The holder's parameters stay with the
            // frame's own scripts.
            if (ok && &kf == movie.GetKeyFrame(index)) {
                std::string kept = std::move(ctx->scriptPrefix);
                ctx->scriptPrefix.clear();
                ok = WriteComponentFrameScript(w, movie, index, 0, *ctx);
                ctx->scriptPrefix = std::move(kept);
            }
            ok = ok && WriteFrameActions(w, kf, *ctx);
            ctx->scriptPrefix.clear();
            return ok;
        };
    };
    body.buttonActions = [settings](swf::SwfWriterBase& w, const CFunMovie& placing, const CShapeParent& button) {
        const size_t start = w.Position();
        ActionEmitContext ctx = ContextFor(settings, placing);
        WriteButtonActions(w, ActionsOf(button), ctx);
        // A button without actions of its own still answers a release, as players expect a
        // condition record.
        if (!w.Failed() && w.Position() == start) swf::WriteEmptyButtonCondition(w, swf::kButtonReleaseCondition);
        return !w.Failed();
    };
    body.clipActions = [settings](const CShapeParent& clip, const ShapeByFrame& state) -> swf::ClipActionRecordsWriter {
        struct Scripts {
            std::vector<const CAction*> actions;
            std::unique_ptr<Action> generated;
            ActionEmitContext ctx;
        };
        auto scripts = std::make_shared<Scripts>();
        if (const auto* component = dynamic_cast<const CShapeComponent*>(&clip)) {
            // A component's own actions are the bodies of its handlers, which its clip script
            // holds; a Flash 6 component has none, its frame's set-up script gives them.
            const auto* placed = dynamic_cast<const CComponentByFrame*>(&state);
            if (!component->IsConverted() || !placed) return {};
            std::string text;
            if (settings.doc)
                text = ComponentClipScript(*settings.doc, *component, *placed);
            else
                component->WriteClipScript(text, static_cast<int>(placed->GetWidth()),
                                           static_cast<int>(placed->GetHeight()));
            if (text.empty()) return {};
            scripts->generated = MakeAction(ActionClass::SpriteActionScripting);
            scripts->generated->SetText(text);
            scripts->actions.push_back(scripts->generated.get());
        } else {
            for (const CAction* a : ActionsOf(clip))
                if (const Action* action = AsAction(a); action && action->IsScripting()) scripts->actions.push_back(a);
        }
        if (scripts->actions.empty()) return {};
        scripts->ctx.scriptDocument = settings.scripts;
        scripts->ctx.variableIsObjectName = settings.variableIsObjectName;
        return [scripts](swf::SwfWriterBase& w) { ClipActionsWriter(scripts->actions, scripts->ctx)(w); };
    };
}

void AttachInitClips(swf::BodyExportOptions& body, CFunDoc& doc, const ClipActionSettings& settings) {
    body.initClipActions = [settings, &doc](swf::SwfWriterBase& w) {
        CFunMovie* main = doc.GetMainMovie();
        std::vector<InitClipMovie> movies;
        std::unordered_set<const CFunMovie*> seen{main};
        auto add = [&](CFunMovie& m) {
            if (m.m_Sprite.exported && m.m_Sprite.id > 0 && m.m_Sprite.id <= 0xFFFF && seen.insert(&m).second)
                movies.push_back({&m, static_cast<uint16_t>(m.m_Sprite.id)});
        };
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) WalkMovieTree(doc.GetMovieClip(i).Movie(), add);
        WalkMovieTree(main, add);
        ActionEmitContext ctx = ContextFor(settings, *main);
        return WriteInitClipActions(w, movies, ctx);
    };
}

}  // namespace glim
