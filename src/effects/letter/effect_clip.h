#pragma once
// The clip a letter-by-letter effect stands in for its shape with in an
// exported movie: an outer clip whose first frame runs the engine, holding a
// clip per letter (or one for a shape that is not text), each holding the
// letter's glyph. The clip lives only while the export writes it; it owns the
// glyph shapes it makes and borrows a non-text shape's state.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/letter/by_char.h"
#include "effects/letter/letter_layout.h"
#include "geom/geom_types.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

// One clip of the tree: its frames (script and label of each) and what it
// holds from its first frame on, bottom first.
struct EffectClipNode {
    std::string name;  // its instance name in the clip that holds it ("" for the outer clip)
    float x = 0, y = 0;
    std::vector<std::string> scripts;  // one per frame, "" for none
    std::vector<std::string> labels;   // one per frame, "" for none
    std::vector<std::unique_ptr<EffectClipNode>> children;
    // The shape the clip draws at its origin, moved by (contentX, contentY); null for none.
    const ShapeByFrame* content = nullptr;
    float contentX = 0, contentY = 0;

    int FrameCount() const { return static_cast<int>(scripts.size()); }
};

// The glyph shape of one letter, made by the text's kind: the shape, its
// state at the identity transform and that state's box.
struct EffectGlyph {
    std::unique_ptr<CShapeParent> parent;
    std::unique_ptr<ShapeByFrame> state;
    RectF box;
};

// What the clip is built from: a text to cut into letters, or one shape.
struct EffectClipSource {
    bool isText = false;
    // Text: its layout values (bounds are relative to the text's origin) and
    // whether it holds line breaks.
    LetterText text;
    bool lineBreaks = false;
    std::function<EffectGlyph(const PlacedLetter&)> makeGlyph;
    // Any other shape: its state (borrowed) and its box at the identity
    // transform; a symbol instance is held by its registration point (its position).
    const ShapeByFrame* shape = nullptr;
    RectF shapeBox;
    bool symbolInstance = false;
    PointF shapePosition;
};

struct EffectClip {
    std::unique_ptr<EffectClipNode> outer;
    std::vector<EffectGlyph> glyphs;
    // Where the clip's origin lies from the centre of the shape's box.
    float offsetX = 0, offsetY = 0;
};

// Where the engine files are looked for: the program's data folder, then the
// folder current when the program started.
struct EngineFolders {
    std::filesystem::path program;
    std::filesystem::path startup;
};

inline constexpr const char* kUndefinedEngineMessage = "Effect uses undefined motion script engine";

// Builds the effect's clip: finds its engine (one message and nothing when
// there is none, or when its file cannot be read), lays out the letters and
// writes the frame scripts. Sets the effect's engine kind, line breaks and
// line advance.
std::optional<EffectClip> GenerateEffectClip(CByCharAS& effect, const EffectClipSource& source,
                                             const EngineFolders& folders, const EffectMessageSink& message);

}  // namespace glim
