/*
 * Turns embedded SWF objects and FLV videos into SWF characters and builds the names and scripts
 * that load their files. The two Add functions hook the character writers into a kind's registry
 * entry. A writer receives a state and an OwnCharacter record, and fills the record with an id, a
 * name and a matrix; definition tags go out only when asked for. For an embedded SWF the record
 * also carries over from one call to the next: if it still describes the same instance, only its
 * matrix changes. A state without its parent gives an empty record, which counts as success.
 */
#include "kinds/embedded/embedded_swf.h"

#include <algorithm>
#include <optional>

#include "export/swf/own_character.h"
#include "export/swf/shape_export.h"
#include "formats/swf/assets.h"
#include "formats/swf/swf_writer.h"
#include "kinds/embedded/embedded.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// The instance's place and 2×2 transform, less the stage offset.
swf::Matrix EmbeddedMatrix(const CSymbolByFrame& s, const swf::ShapeStateExport& how) {
    swf::Matrix m;
    m.a = swf::Fixed16::FromDouble(s.GetScaleX());
    m.b = swf::Fixed16::FromDouble(s.GetCosTerm());
    m.c = swf::Fixed16::FromDouble(s.GetSinTerm());
    m.d = swf::Fixed16::FromDouble(s.GetScaleY());
    // Positions are in pixels and offsets in twips, 20 to the pixel: x = 10 with an originX of 40
    // gives 200 - 40 = 160 twips.
    m.tx = swf::Twips::FromPixels(swf::Pixels(s.Position().x)) - how.originX;
    m.ty = swf::Twips::FromPixels(swf::Pixels(s.Position().y)) - how.originY;
    return m;
}

bool WriteEmbeddedSwfCharacter(swf::SwfWriterBase& w, const ShapeByFrame& s, const swf::ShapeStateExport& how,
                               bool writeDefinitions, swf::OwnCharacter& out) {
    const auto* state = dynamic_cast<const CSwfByFrame*>(&s);
    const CShapeSwf* swf = state ? state->GetSwf() : nullptr;
    if (!swf) {
        out = swf::OwnCharacter{};
        return true;
    }
    // The instance shown at its depth (the next key frame's, or a tween's step) is moved: the
    // movie loaded into it plays on rather than being loaded again.
    const std::string loadName = EmbeddedSwfLoadName(swf->GetVideoPath(), swf->GetSwfParameters());
    // Id 0 means that nothing is shown yet. Name and load name must both match, so changed
    // parameters alone are enough to make a new character.
    if (out.id != 0 && out.name == swf->GetName() && out.loadName == loadName) {
        out.kept = true;
        out.matrix = EmbeddedMatrix(*state, how);
        return true;
    }
    // The old record is wiped so that neither `kept` nor the old id survives into the new
    // character.
    out = swf::OwnCharacter{};
    // The id is taken even when no definitions are written, so the numbering does not depend on
    // `writeDefinitions`.
    out.id = w.NextCharacterId();
    out.name = swf->GetName();
    out.matrix = EmbeddedMatrix(*state, how);
    out.loadName = loadName;
    if (!writeDefinitions) return true;
    // The sprite's body: its id, a frame count of 1, that one empty frame and the end tag.
    w.BeginSpriteTag();
    w.WriteU16(out.id);
    w.WriteU16(1);
    w.WriteShowFrame();
    w.WriteEnd();
    w.EndSpriteTag();
    return !w.Failed();
}

// Starts from an empty record on each call, so a video never counts as kept and takes a new id
// each time.
bool WriteFlvVideoCharacter(swf::SwfWriterBase& w, const ShapeByFrame& s, const swf::ShapeStateExport& how,
                            bool writeDefinitions, swf::OwnCharacter& out) {
    out = swf::OwnCharacter{};
    const auto* state = dynamic_cast<const CFlvByFrame*>(&s);
    const CShapeFlv* flv = state ? state->GetFlv() : nullptr;
    if (!flv) return true;
    out.id = w.NextCharacterId();
    out.name = flv->GetName();
    out.matrix = EmbeddedMatrix(*state, how);
    // The tag stores 16-bit sizes: a width of 70000 becomes 65535 and -5 becomes 0.
    if (writeDefinitions)
        swf::WriteDefineVideoStream(w, out.id, std::clamp(flv->GetVideoWidth(), 0, 0xFFFF),
                                    std::clamp(flv->GetVideoHeight(), 0, 0xFFFF));
    return !w.Failed();
}

}  // namespace

// "films/a.swf" with the parameters "?x=1" gives "a.swf?x=1". Both kinds of slash end a folder,
// and a name without one is used whole.
std::string EmbeddedSwfLoadName(const std::string& file, const std::string& parameters) {
    if (file.empty()) return {};
    const std::size_t slash = file.find_last_of("/\\");
    return (slash == std::string::npos ? file : file.substr(slash + 1)) + parameters;
}

// A null holder, another kind of shape and a clip without a video all end in the same empty
// script.
std::string FlvClipScript(const CShapeParent* holder) {
    const auto* clip = dynamic_cast<const CShapeFlvSprite*>(holder);
    const CShapeFlv* video = clip ? clip->GetVideo() : nullptr;
    if (!video) return {};
    return swf::VideoHolderScript(video->GetName(), video->GetVideoPath()).value_or(std::string());
}

void AddEmbeddedSwfExport(KindEntry& entry) { entry.writeSwfCharacter = WriteEmbeddedSwfCharacter; }
void AddFlvVideoExport(KindEntry& entry) { entry.writeSwfCharacter = WriteFlvVideoCharacter; }

}  // namespace glim
