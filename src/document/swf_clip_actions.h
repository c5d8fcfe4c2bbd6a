#pragma once
// The actions of an SWF export's movie clips and buttons: each nested movie's frame actions (the
// holder's parameter lines run before its first scripts), the condition records of buttons and
// the clip actions of placed clips.

namespace glim {

class CFunDoc;
class DocumentScriptContext;
class EffectClipExport;
namespace script {
class AsScriptDocument;
}
namespace swf {
struct BodyExportOptions;
class MediaExport;
class NestedMovieExport;
}  // namespace swf

struct ClipActionSettings {
    // Compiles the scripts; must outlive the export.
    script::AsScriptDocument* scripts = nullptr;
    // The document's option to push a dynamic text's object name for its variable name.
    bool variableIsObjectName = false;
    // The document of the Flash 8 components' clip scripts (its skins and folder); none: those
    // components are placed without their scripts.
    const CFunDoc* doc = nullptr;
};

// Gives `body` (and every body the nested export makes from it) the button and clip actions (a
// Flash 8 component's being the clip script its kind writes for the placement), and `nested` the
// frame actions of nested movies.
void AttachClipActions(swf::BodyExportOptions& body, swf::NestedMovieExport& nested,
                       const ClipActionSettings& settings);

// Gives the main movie's `body` the init clips: the "#initclip" scripts of every movie of the
// document written as a sprite, as DoInitAction tags in their order.
void AttachInitClips(swf::BodyExportOptions& body, CFunDoc& doc, const ClipActionSettings& settings);

// The options of the clips written before a body (and of a clip's test movie): the export's media
// and nested movies, the clip and button actions compiled in `scripts`, the effects' clips.
swf::BodyExportOptions ClipsFirstBody(CFunDoc& doc, DocumentScriptContext& scripts, swf::MediaExport& media,
                                      swf::NestedMovieExport& nested, const EffectClipExport& effectClips);

}  // namespace glim
