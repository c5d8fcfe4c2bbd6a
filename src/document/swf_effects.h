#pragma once
// The effect side of the SWF export: before the body, every shape of the
// main movie with a letter-by-letter effect or a 3D effect has its effect's
// clip written as a sprite; the body then places that sprite in the shape's stead.

#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>

#include "export/swf/effect_stand_in.h"
#include "export/swf/text_font_layouts.h"
#include "geom/point.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class DocumentScriptContext;
class CShapeParent;
class ShapeByFrame;
struct EngineFolders;
struct EffectClipWriting;
namespace swf {
class SwfWriterBase;
}

class EffectClipExport {
public:
    // Random numbers the generation draws come from one generator, seeded once when the export
    // starts: the same seed gives the same movie.
    explicit EffectClipExport(std::uint32_t seed = kSeed) : m_Random(seed) {}
    static constexpr std::uint32_t kSeed = 20061;

    // Writes the clips of the shapes of the movie and of every clip's movie inside it. False
    // when the export must stop: a missing engine has been reported (one message from the
    // effect, then the motion-script message), or the writer failed.
    bool WriteClips(swf::SwfWriterBase& w, CFunDoc& doc, CFunMovie& movie);

    // The 3D effect's clip of one shape, from its state, for a preview of the shape alone; false
    // when the export must stop.
    bool Write3dClipOfShape(swf::SwfWriterBase& w, CFunDoc& doc, CShapeParent& P, const ShapeByFrame& state);
    // The motion-script clips of one shape, from its state, for a preview of the shape alone;
    // false when the export must stop.
    bool WriteMotionScriptClipsOfShape(swf::SwfWriterBase& w, CFunDoc& doc, CShapeParent& P, const ShapeByFrame& state);

    // The clip that stands in for the state's shape, at the state's place; nothing for a
    // shape without one.
    std::optional<swf::EffectStandIn> StandInFor(const ShapeByFrame& state) const;
    bool Empty() const { return m_Clips.empty(); }
    std::mt19937& Random() { return m_Random; }

private:
    // The movie size and, while a nested movie is edited in place, the shift of its stage.
    void TakeMovieSettings(CFunDoc& doc);
    // Takes the movie settings and tells the generation how to write: the writer's version, the
    // kinds, the scripts' compiler and the export's random numbers.
    EffectClipWriting WritingFor(swf::SwfWriterBase& w, CFunDoc& doc, DocumentScriptContext& scripts);
    bool WriteClipsOf(swf::SwfWriterBase& w, CFunMovie& movie, const EngineFolders& folders,
                      const EffectClipWriting& writing);
    // The clips of the shape's motion-script effects, named by the caller; false when the export must stop.
    bool WriteMotionScriptClipsOf(swf::SwfWriterBase& w, CShapeParent& P, const ShapeByFrame& state,
                                  const EngineFolders& folders, const EffectClipWriting& writing);
    // The 3D effect's shapes and clip for the shape (swf_effects3d.cpp), named by the caller; false
    // when the export must stop.
    bool Write3dClipOf(swf::SwfWriterBase& w, CShapeParent& P, const ShapeByFrame& state, const EngineFolders& folders);

    struct Written {
        std::uint16_t spriteId = 0;
        std::string name;
        // From the state's position (a text, a symbol instance) or its box's centre (other
        // shapes) to the clip's origin.
        bool byPosition = false;
        PointF delta;
    };
    std::unordered_map<const CShapeParent*, Written> m_Clips;
    std::mt19937 m_Random;
    swf::TextFontLayouts m_TextFonts;  // of the call writing clips now (WritingFor)
    int m_MovieWidth = 550, m_MovieHeight = 400;
    // Moves a 3D effect's bounds into stage coordinates while a nested movie is edited in place.
    PointF m_EdgeShift;
};

}  // namespace glim
