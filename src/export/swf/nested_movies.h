#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "formats/swf/body_placement.h"
#include "formats/swf/swf_writer.h"
#include "model/shape/kind.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeParent;
class KindRegistry;
class ShapeByFrame;
}  // namespace glim

// The nested movies of an export (movie clips, buttons, library clips) as SWF characters: each
// written once, before the frames that place it, and placed by its instances.
namespace glim::swf {

struct BodyExportOptions;
struct ShapeStateExport;

// The frame-action writer a body takes (BodyExportOptions::frameActions).
using FrameActionWriter = std::function<bool(SwfWriterBase&, const CKeyFrame&, int index)>;

// What one state of a button's state frames shows: a character and where.
struct StateCharacter {
    uint16_t id = 0;  // 0: the state shows nothing
    Matrix matrix;
    uint16_t shadowId = 0;  // its drop shadow, one depth below (0: none)
    Matrix shadowMatrix;
};

class NestedMovieExport;

// The SWF character of a kind whose shape makes one of its nested movie itself (a button): written
// once per export, before the frames of `placing` that place it; its id. False when the export
// must stop.
using NestedCharacterWriter = bool (*)(SwfWriterBase& w, const CFunMovie& placing, CShapeParent& shape,
                                       NestedMovieExport& nested, const BodyExportOptions& outer, uint16_t& id);

class NestedMovieExport {
public:
    explicit NestedMovieExport(const KindRegistry& kinds) : m_Kinds(kinds) {}
    NestedMovieExport(const NestedMovieExport&) = delete;
    NestedMovieExport& operator=(const NestedMovieExport&) = delete;

    // The frame actions of a nested movie held by `holder` (null for a library clip); none:
    // nested movies are written without frame actions.
    std::function<FrameActionWriter(const CFunMovie& movie, CShapeParent* holder)> frameActionsFor;

    // The kinds that write their own character (AddBuiltInNestedWriters in kinds/builtin
    // gives them); a shape of any other kind with a nested movie is written as a sprite.
    void SetCharacterWriter(KindId kind, NestedCharacterWriter write) { m_Writers[kind] = write; }

    // Set while the sprites wait for the first frame of the main movie that places one; the
    // main body writes them there (and clears it). Cleared when they are written before the body.
    bool deferred = true;

    // Every nested movie of the movie's shape parents, then of its symbol glyph parents, in
    // list order, depth first (a clip's inner clips come before it), that has not been written
    // in this export: a button by its kind, any other as a DefineSprite whose frames the body
    // writes in two passes with the same ids (definitions outside, control tags inside). The
    // movie's exported mark is set; the sprite id is kept in the movie, so every clip sharing
    // the movie places one sprite. False when the export must stop.
    bool ExportNestedSprites(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& outer);
    // A library clip exported for its linkage name: its inner clips, then the movie as one
    // sprite (whatever kind of movie it is), its id kept in the movie.
    bool ExportLibraryClip(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& outer);

    // The character an instance of the shape places: its button's definition or its movie's
    // sprite; 0 when none was written.
    uint16_t CharacterOf(const CShapeParent& parent) const;

    // A state of a button's state frames defined as a character of its own, its drop shadow
    // with it (plain shapes, texts, and clips already written). `how` is the export of the
    // button's movie. False when the writer failed.
    bool DefineState(SwfWriterBase& w, const ShapeByFrame& state, const ShapeStateExport& how, StateCharacter& out);

    const KindRegistry& Kinds() const { return m_Kinds; }

private:
    bool ExportSprite(SwfWriterBase& w, CFunMovie& movie, CShapeParent* holder, const BodyExportOptions& outer);

    const KindRegistry& m_Kinds;
    // Buttons carry their own actions, and placeholder clips are set up one by one, so each such
    // shape defines its own.
    std::unordered_map<const CShapeParent*, uint16_t> m_Buttons;
    std::unordered_map<KindId, NestedCharacterWriter> m_Writers;
};

// A component without its library clip (its Flash 6 version): exported as an empty clip of its
// own, placed under its name.
bool IsPlaceholderClip(const CShapeParent& p);

// How an instance of a clip or button is placed: its character at its depth under the shape's
// name, through its instance transform at its position (less the stage offset of `how`), its
// transparency taken off its alpha.
PlacementValues ClipPlacement(const ShapeByFrame& state, const CShapeParent& parent, uint16_t id, ObjectDepth depth,
                              const ShapeStateExport& how);

// The placement tag of a clip instance: new (with its name and clip actions) when nothing was
// shown, else a move of what changed since `before` (nothing when nothing did, unless
// `filtersMoveOn`: then a move of its filters alone). A clip is never replaced, so that it keeps
// playing.
void WriteClipPlacement(SwfWriterBase& w, PlacementValues now, const std::optional<PlacementValues>& before,
                        const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions,
                        bool filtersMoveOn = false);

}  // namespace glim::swf
