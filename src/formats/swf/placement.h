#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// Display-list tags: PlaceObject2, PlaceObject3 and RemoveObject2.
namespace glim::swf {

// PlaceObject2 flag bits (the first flag byte of PlaceObject3 too).
inline constexpr uint8_t kPlaceMove = 0x01;
inline constexpr uint8_t kPlaceHasCharacter = 0x02;
inline constexpr uint8_t kPlaceHasMatrix = 0x04;
inline constexpr uint8_t kPlaceHasColorTransform = 0x08;
inline constexpr uint8_t kPlaceHasRatio = 0x10;
inline constexpr uint8_t kPlaceHasName = 0x20;
inline constexpr uint8_t kPlaceHasClipDepth = 0x40;
inline constexpr uint8_t kPlaceHasClipActions = 0x80;
// The second flag byte of PlaceObject3.
inline constexpr uint8_t kPlace3HasFilterList = 0x01;
inline constexpr uint8_t kPlace3HasBlendMode = 0x02;
inline constexpr uint8_t kPlace3HasCacheAsBitmap = 0x04;

// Writes the CLIPACTIONRECORDs of one placement (the end flag excluded). Each
// record writer adds its events to the writer's clip-event flags.
using ClipActionRecordsWriter = std::function<void(SwfWriterBase&)>;

// A FILTERLIST: the number of filters and the writer of their FILTER records.
struct FilterList {
    uint8_t count = 0;
    std::function<void(SwfWriterBase&)> writeRecords;
};

// One placement: every optional field is written exactly when it is set.
struct PlaceObject {
    uint16_t depth = 0;
    bool move = false;  // modifies the character already at depth
    std::optional<uint16_t> characterId;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::optional<std::string> name;
    std::optional<uint16_t> clipDepth;  // the object masks the depths up to this one
    ClipActionRecordsWriter clipActions;
    // PlaceObject3 only.
    std::optional<FilterList> filters;
    std::optional<uint8_t> blendMode;
    bool cacheAsBitmap = false;

    uint8_t Flags() const;
    uint8_t Flags3() const;
};

// PlaceObject2 (26). The PlaceObject3 fields of place are ignored.
void WritePlaceObject2(SwfWriterBase& w, const PlaceObject& place);
// PlaceObject3 (70): the two flag bytes are always written.
void WritePlaceObject3(SwfWriterBase& w, const PlaceObject& place);
// RemoveObject2 (28).
void WriteRemoveObject2(SwfWriterBase& w, uint16_t depth);

// CLIPACTIONS: reserved UI16, the union of the records' events, the records
// and the end flag (UI32 fields from SWF 6 on, UI16 before).
void WriteClipActions(SwfWriterBase& w, const ClipActionRecordsWriter& records);

// The fields of each placement case below, for its PlaceObject2 encoder and for a PlaceObject3 of
// the same case (which adds its extras). A clip offset above 0 makes the object a mask:
// ClipDepth = depth + clip.
PlaceObject CharacterPlacement(uint16_t id, uint16_t depth, int clip);
PlaceObject RatioPlacement(uint16_t id, uint16_t depth, uint16_t ratio, int clip);
PlaceObject MatrixColorPlacement(uint16_t id, uint16_t depth, const Matrix& m, const std::optional<ColorTransform>& cx,
                                 int clip);
PlaceObject MoveMatrixColorPlacement(uint16_t depth, const std::optional<Matrix>& m,
                                     const std::optional<ColorTransform>& cx);

// The placements of each case: the movie body's modes, and the fixed placements of the
// preloaders, scroll bars and sprites.
// Character: replaces the character at depth (Move and HasCharacter).
void WritePlaceObject2Character(SwfWriterBase& w, uint16_t id, uint16_t depth, int clip);
// id 0 moves the object at depth to the ratio, without a character or ClipDepth.
void WritePlaceObject2Ratio(SwfWriterBase& w, uint16_t id, uint16_t depth, uint16_t ratio, int clip);
void WritePlaceObject2Matrix(SwfWriterBase& w, uint16_t id, uint16_t depth, const Matrix& m, int clip);
void WritePlaceObject2MoveMatrix(SwfWriterBase& w, uint16_t depth, const Matrix& m);
void WritePlaceObject2MatrixColor(SwfWriterBase& w, uint16_t id, uint16_t depth, const Matrix& m,
                                  const std::optional<ColorTransform>& cx, int clip);
void WritePlaceObject2MoveMatrixColor(SwfWriterBase& w, uint16_t depth, const Matrix& m,
                                      const std::optional<ColorTransform>& cx);
void WritePlaceObject2MoveColor(SwfWriterBase& w, uint16_t depth, const ColorTransform& cx);

// A DefineSprite that shows the characters firstId .. firstId + count - 1, one
// per frame at depth frame + 1, each replacing the previous one; the last frame
// stops unless noStop. The sprite takes the next id of the writer's counter,
// which it returns.
// A DoAction that loads the movie `url` into the instance named `instance`: both pushed, then
// GetURL2 with the instance as its target. Nothing without a URL or an instance name (the
// target would be the movie itself, which the load would replace); a text with a zero byte or
// too long for one record fails the writer.
void WriteLoadIntoInstance(SwfWriterBase& w, const std::string& url, const std::string& instance);

uint16_t WriteFrameSequenceSprite(SwfWriterBase& w, uint16_t firstId, int count, bool noStop);

}  // namespace glim::swf
