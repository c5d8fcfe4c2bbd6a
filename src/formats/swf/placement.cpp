/*
 * Turns display-list changes into SWF tag bytes. The builders fill a PlaceObject for one case
 * each, and WritePlaceObject2 first tries to lay such a record out whole in a local buffer,
 * falling back to writing it field by field between BeginTag and EndTag. The frequent ratio and
 * matrix cases skip the record and go to the buffer or a packed integer directly. Each route must
 * keep the same field order, because the flag bits alone tell a player which fields follow. State
 * shared between calls (output position, character ids, clip-event flags) lives in the writer
 * passed in.
 */
#include "formats/swf/placement.h"

#include "formats/swf/tag_codes.h"
namespace glim::swf {

namespace {

// Depth 5 with clip 3 gives 8, so the object masks depths 6 to 8; a clip of 0 or less gives no
// clip depth. The sum is cut to 16 bits, so depth + clip has to stay within 65535.
std::optional<uint16_t> ClipDepthFor(uint16_t depth, int clip) {
    if (clip <= 0) return std::nullopt;
    return static_cast<uint16_t>(depth + clip);
}

// Fields carry no tag or length of their own, so this order is fixed by the format and each test
// here must match the one in Flags(). A field written without its bit, or the reverse, shifts
// everything after it.
void WritePlaceFields(SwfWriterBase& w, const PlaceObject& p) {
    if (p.characterId) w.WriteU16(*p.characterId);
    if (p.matrix) w.WriteMatrix(*p.matrix);
    if (p.colorTransform) w.WriteColorTransform(*p.colorTransform);
    if (p.ratio) w.WriteU16(*p.ratio);
    if (p.name) w.WriteString(*p.name, true);
    if (p.clipDepth) w.WriteU16(*p.clipDepth);
}

}  // namespace

uint8_t PlaceObject::Flags() const {
    uint8_t f = 0;
    if (move) f |= kPlaceMove;
    if (characterId) f |= kPlaceHasCharacter;
    if (matrix) f |= kPlaceHasMatrix;
    if (colorTransform) f |= kPlaceHasColorTransform;
    if (ratio) f |= kPlaceHasRatio;
    if (name) f |= kPlaceHasName;
    if (clipDepth) f |= kPlaceHasClipDepth;
    if (clipActions) f |= kPlaceHasClipActions;
    return f;
}

// These bits announce fields that WritePlaceObject3 writes itself, after the ones shared with
// PlaceObject2.
uint8_t PlaceObject::Flags3() const {
    uint8_t f = 0;
    if (filters) f |= kPlace3HasFilterList;
    if (blendMode) f |= kPlace3HasBlendMode;
    if (cacheAsBitmap) f |= kPlace3HasCacheAsBitmap;
    return f;
}

namespace {

// A placement of fixed fields alone (no colour transform, name or clip actions) is under 63 bytes
// whatever its matrix: its body is laid out here and goes in one short tag (a movie places an
// object at every change of what a depth shows). False, with nothing written, for a matrix too
// wide for its record, which fails the export the long way.
[[gnu::always_inline]] inline bool WriteFixedPlacement(SwfWriterBase& w, bool move, uint16_t depth, const uint16_t* id,
                                                       const Matrix* m, const uint16_t* ratio,
                                                       const uint16_t* clipDepth) {
    // Room for every field at once: flags, depth, character, matrix, ratio and clip depth. A new
    // field needs its bytes added here.
    uint8_t body[1 + 2 + 2 + kMaxMatrixBytes + 2 + 2];
    size_t n = 0;
    // Low byte first, as SWF stores integers: 0x1234 becomes 34 12.
    auto u16 = [&](uint16_t v) {
        body[n++] = static_cast<uint8_t>(v & 0xFF);
        body[n++] = static_cast<uint8_t>(v >> 8);
    };
    body[n++] =
        static_cast<uint8_t>((move ? kPlaceMove : 0) | (id ? kPlaceHasCharacter : 0) | (m ? kPlaceHasMatrix : 0) |
                             (ratio ? kPlaceHasRatio : 0) | (clipDepth ? kPlaceHasClipDepth : 0));
    u16(depth);
    if (id) u16(*id);
    if (m) {
        // The result is a length in bits, rounded up to whole bytes because the next field starts
        // on a byte: 26 bits take 4 bytes. Zero means the matrix does not fit, and returning here
        // is still clean for the caller since only the local buffer was touched.
        const int bits = EncodeMatrix(*m, body + n);
        if (bits == 0) return false;
        n += static_cast<size_t>(bits + 7) / 8;
    }
    if (ratio) u16(*ratio);
    if (clipDepth) u16(*clipDepth);
    w.WriteShortTag(TagCode::PlaceObject2, std::span<const uint8_t>(body, n));
    return true;
}

// The pointer refers into the optional itself, so it must not outlive it.
template <class T>
const T* Given(const std::optional<T>& v) {
    return v ? &*v : nullptr;
}

}  // namespace

void WritePlaceObject2(SwfWriterBase& w, const PlaceObject& p) {
    // The three fields tested here have no place in the fixed layout. When the matrix is refused,
    // control falls through and the tag is written below from its start.
    if (!p.colorTransform && !p.name && !p.clipActions &&
        WriteFixedPlacement(w, p.move, p.depth, Given(p.characterId), Given(p.matrix), Given(p.ratio),
                            Given(p.clipDepth)))
        return;
    w.BeginTag(TagCode::PlaceObject2);
    w.WriteU8(p.Flags());
    w.WriteU16(p.depth);
    WritePlaceFields(w, p);
    if (p.clipActions) WriteClipActions(w, p.clipActions);
    w.EndTag();
}

void WritePlaceObject3(SwfWriterBase& w, const PlaceObject& p) {
    w.BeginTag(TagCode::PlaceObject3);
    // Stored low byte first, so Flags() comes out as the first byte and Flags3() as the second: a
    // matrix (0x04) with a filter list (0x01) gives 0x0104, written 04 01.
    w.WriteU16(static_cast<uint32_t>(p.Flags()) | (static_cast<uint32_t>(p.Flags3()) << 8));
    w.WriteU16(p.depth);
    WritePlaceFields(w, p);
    // Filters, blend mode and the cache byte stand between the clip depth and the clip actions, in
    // this order. The count is written as given, so writeRecords has to produce exactly that many
    // filters.
    if (p.filters) {
        w.WriteU8(p.filters->count);
        if (p.filters->writeRecords) p.filters->writeRecords(w);
    }
    if (p.blendMode) w.WriteU8(*p.blendMode);
    if (p.cacheAsBitmap) w.WriteU8(1);
    if (p.clipActions) WriteClipActions(w, p.clipActions);
    w.EndTag();
}

void WriteRemoveObject2(SwfWriterBase& w, uint16_t depth) {
    // Written whole: a movie removes an object at every change of what a depth shows.
    w.WriteTinyTag(TagCode::RemoveObject2, depth, 2);
}

void WriteClipActions(SwfWriterBase& w, const ClipActionRecordsWriter& records) {
    bool wide = w.Version() >= 6;
    w.WriteU16(0);
    // The union of events precedes the records but is known only after they have run, so a zero
    // placeholder is written and its position kept for the patch below.
    size_t flagsPos = w.Position();
    // The union covers this placement's records only.
    w.ClearClipEventFlags();
    if (wide)
        w.WriteU32(0);
    else
        w.WriteU16(0);
    if (records) records(w);
    // The patch and the end flag must use the same width as the placeholder; the narrow form keeps
    // only the low 16 event bits.
    if (wide) {
        w.PatchU32(flagsPos, w.ClipEventFlags());
        w.WriteU32(0);
    } else {
        w.PatchU16(flagsPos, static_cast<uint16_t>(w.ClipEventFlags()));
        w.WriteU16(0);
    }
}

PlaceObject CharacterPlacement(uint16_t id, uint16_t depth, int clip) {
    // Move with a character: replaces whatever is at the depth.
    PlaceObject p;
    p.depth = depth;
    p.move = true;
    p.characterId = id;
    p.clipDepth = ClipDepthFor(depth, clip);
    return p;
}

// With an id the move also swaps in that character, and only then is a clip depth set.
PlaceObject RatioPlacement(uint16_t id, uint16_t depth, uint16_t ratio, int clip) {
    PlaceObject p;
    p.depth = depth;
    p.move = true;
    p.ratio = ratio;
    // A move by ratio alone leaves the object's clip depth as it was placed.
    if (id != 0) {
        p.characterId = id;
        p.clipDepth = ClipDepthFor(depth, clip);
    }
    return p;
}

// Move stays unset, so this enters a new object and expects the depth to be empty.
PlaceObject MatrixColorPlacement(uint16_t id, uint16_t depth, const Matrix& m, const std::optional<ColorTransform>& cx,
                                 int clip) {
    PlaceObject p;
    p.depth = depth;
    p.characterId = id;
    p.matrix = m;
    p.colorTransform = cx;
    p.clipDepth = ClipDepthFor(depth, clip);
    return p;
}

// No character is named, so the object at the depth stays, and whichever of matrix and colour is
// not set keeps its current value.
PlaceObject MoveMatrixColorPlacement(uint16_t depth, const std::optional<Matrix>& m,
                                     const std::optional<ColorTransform>& cx) {
    PlaceObject p;
    p.depth = depth;
    p.move = true;
    p.matrix = m;
    p.colorTransform = cx;
    return p;
}

void WritePlaceObject2Character(SwfWriterBase& w, uint16_t id, uint16_t depth, int clip) {
    WritePlaceObject2(w, CharacterPlacement(id, depth, clip));
}

void WritePlaceObject2Ratio(SwfWriterBase& w, uint16_t id, uint16_t depth, uint16_t ratio, int clip) {
    // A morph moves on by ratio in every in-between frame: its five bytes composed at once.
    if (id == 0) {
        // The body is packed into one integer, lowest byte first: flags in bits 0-7, depth in
        // 8-23, ratio in 24-39. Depth 3 and ratio 0x8000 give 11 03 00 00 80. The casts to 64 bits
        // keep the shifted ratio from overflowing.
        w.WriteTinyTag(
            TagCode::PlaceObject2,
            (kPlaceMove | kPlaceHasRatio) | static_cast<uint64_t>(depth) << 8 | static_cast<uint64_t>(ratio) << 24, 5);
        return;
    }
    // Placed with its character: laid out without a placement record too.
    const std::optional<uint16_t> clipDepth = ClipDepthFor(depth, clip);
    // The result can be ignored: only a matrix can be refused, and none is passed.
    WriteFixedPlacement(w, true, depth, &id, nullptr, &ratio, Given(clipDepth));
}

void WritePlaceObject2Matrix(SwfWriterBase& w, uint16_t id, uint16_t depth, const Matrix& m, int clip) {
    // Most shapes and texts enter so: laid out without a placement record.
    const std::optional<uint16_t> clipDepth = ClipDepthFor(depth, clip);
    // A refused matrix takes the record route, where WriteMatrix meets it again and the export
    // fails there.
    if (!WriteFixedPlacement(w, false, depth, &id, &m, nullptr, Given(clipDepth)))
        WritePlaceObject2(w, MatrixColorPlacement(id, depth, m, std::nullopt, clip));
}

void WritePlaceObject2MoveMatrix(SwfWriterBase& w, uint16_t depth, const Matrix& m) {
    WritePlaceObject2(w, MoveMatrixColorPlacement(depth, m, std::nullopt));
}

void WritePlaceObject2MatrixColor(SwfWriterBase& w, uint16_t id, uint16_t depth, const Matrix& m,
                                  const std::optional<ColorTransform>& cx, int clip) {
    WritePlaceObject2(w, MatrixColorPlacement(id, depth, m, cx, clip));
}

void WritePlaceObject2MoveMatrixColor(SwfWriterBase& w, uint16_t depth, const Matrix& m,
                                      const std::optional<ColorTransform>& cx) {
    WritePlaceObject2(w, MoveMatrixColorPlacement(depth, m, cx));
}

void WritePlaceObject2MoveColor(SwfWriterBase& w, uint16_t depth, const ColorTransform& cx) {
    WritePlaceObject2(w, MoveMatrixColorPlacement(depth, std::nullopt, cx));
}

void WriteLoadIntoInstance(SwfWriterBase& w, const std::string& url, const std::string& instance) {
    if (url.empty() || instance.empty()) return;
    // For "a.swf" and "m" this is 5 + 1 + 4 = 10.
    const std::size_t pushed = url.size() + instance.size() + 4;  // two type bytes, two ends
    // Checked before the tag is opened, so a failure leaves no half-written action. A zero byte
    // would end the pushed string early, and the push length has only 16 bits.
    if (url.find('\0') != std::string::npos || instance.find('\0') != std::string::npos || pushed > 0xFFFF) {
        w.Fail("The name of an embedded movie cannot be written.");
        return;
    }
    w.BeginTag(TagCode::DoAction);
    w.WriteU8(0x96);  // ActionPush
    w.WriteU16(static_cast<uint32_t>(pushed));
    // The order matters: GetURL2 takes the target from the top of the stack and the URL from
    // beneath it.
    for (const std::string* text : {&url, &instance}) {
        w.WriteU8(0x00);  // a string
        w.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
        w.WriteU8(0x00);
    }
    w.WriteU8(0x9A);  // ActionGetURL2 into the target clip
    // Action codes from 0x80 up carry a 16-bit data length; here one byte of data follows.
    w.WriteU16(1);
    w.WriteU8(0x40);
    w.WriteU8(0x00);  // ActionEndFlag
    w.EndTag();
}

// With firstId 10 and count 3, the frames show 10 at depth 1, 11 at depth 2 and 12 at depth 3. A
// count of 0 gives a sprite without frames.
uint16_t WriteFrameSequenceSprite(SwfWriterBase& w, uint16_t firstId, int count, bool noStop) {
    uint16_t spriteId = w.NextCharacterId();
    w.BeginSpriteTag();
    w.WriteU16(spriteId);
    w.WriteU16(static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // The previous frame placed its character at depth (i - 1) + 1 = i, so that is the depth
        // to clear.
        if (i > 0) WriteRemoveObject2(w, static_cast<uint16_t>(i));
        // The stop has to precede this frame's ShowFrame to belong to it; without it the sprite
        // loops.
        if (i == count - 1 && !noStop) {
            w.BeginTag(TagCode::DoAction);
            w.WriteU8(0x07);  // stop
            w.WriteU8(0x00);  // end of actions
            w.EndTag();
        }
        WritePlaceObject2Matrix(w, static_cast<uint16_t>(firstId + i), static_cast<uint16_t>(i + 1), Matrix{}, 0);
        w.WriteShowFrame();
    }
    w.WriteEnd();
    w.EndSpriteTag();
    return spriteId;
}

}  // namespace glim::swf
