#pragma once
// The plain records the SWF import reads, one type per tag it handles. They
// hold the values as the file gives them, in the file's units (twips, 16.16
// and 8.8 fixed point, colours as RGBA bytes); the records of the writer
// (formats/swf/types.h, formats/swf/shape.h, formats/swf/morph.h) are used where the two agree, so a
// record read back compares equal to the one written. Spans point into the
// loaded file (SwfFile::data) and are valid while it lives.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "formats/swf/morph.h"
#include "formats/swf/shape.h"
#include "formats/swf/tag_codes.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

namespace glim::swf::import {

struct TagHeader {
    TagCode code = TagCode::End;
    uint32_t length = 0;
    bool longForm = false;  // the 32-bit length form
    size_t start = 0;       // offset of the header
    size_t bodyStart = 0;   // offset of the body
    size_t End() const { return bodyStart + length; }
};

// ---- Shapes -------------------------------------------------------------------

struct ShapeStyles {
    std::vector<FillStyle> fills;  // FillStyle::kind holds the type byte as read
    std::vector<LineStyle> lines;
    friend bool operator==(const ShapeStyles&, const ShapeStyles&) = default;
};

// A style-change record. Style indexes are 1-based into the shape's styles,
// new styles counting on from the earlier ones; 0 is none.
struct StyleChangeRecord {
    std::optional<TwipsPoint> moveTo;  // absolute
    std::optional<uint32_t> fillStyle0;
    std::optional<uint32_t> fillStyle1;
    std::optional<uint32_t> lineStyle;
    std::optional<ShapeStyles> newStyles;
    friend bool operator==(const StyleChangeRecord&, const StyleChangeRecord&) = default;
};

// The records of an outline; edges end at absolute points (the pen starts at
// 0, 0), as the writer takes them.
using OutlineRecord = std::variant<StyleChangeRecord, StraightEdge, CurvedEdge>;
using Outline = std::vector<OutlineRecord>;

// DefineShape (2), DefineShape2 (22), DefineShape3 (32, colours with alpha).
struct ShapeTag {
    TagCode code = TagCode::DefineShape;
    uint16_t id = 0;
    Rect bounds;
    ShapeStyles styles;
    Outline records;
};

// DefineMorphShape (46). A fill's type decides which fields it has: bit 0x10
// a gradient, else bit 0x40 a bitmap, else a solid colour.
struct MorphFill {
    uint8_t type = 0;
    Rgba startColor, endColor;
    Matrix startMatrix, endMatrix;
    std::vector<MorphGradientRecord> gradient;
    uint16_t bitmapId = 0;
};

struct MorphShapeTag {
    uint16_t id = 0;
    Rect startBounds, endBounds;
    uint32_t endEdgesOffset = 0;
    std::vector<MorphFill> fills;
    std::vector<MorphLineStyle> lines;
    Outline startEdges;
    // The end edges are read only when the start edges end exactly where the
    // offset says they begin.
    bool hasEndEdges = false;
    Outline endEdges;
};

// ---- Fonts and texts --------------------------------------------------------

// DefineFont (10): glyph outlines only.
struct DefineFontTag {
    uint16_t id = 0;
    std::vector<Outline> glyphs;
};

// DefineFontInfo (13) and DefineFontInfo2 (62).
struct DefineFontInfoTag {
    TagCode code = TagCode::DefineFontInfo;
    uint16_t fontId = 0;
    std::string name;  // up to the first 0 byte
    bool italic = false, bold = false, wideCodes = false;
    uint8_t languageCode = 0;  // DefineFontInfo2 only
    // One code per glyph of the DefineFont of fontId (none when no DefineFont
    // of that id came before).
    std::vector<uint16_t> codes;
};

struct KerningRecord {
    uint16_t left = 0, right = 0;
    int16_t adjustment = 0;
};

struct FontLayout {
    uint16_t ascent = 0, descent = 0;
    int16_t leading = 0;
    std::vector<int16_t> advances;
    std::vector<Rect> bounds;
    std::vector<KerningRecord> kerning;
};

// DefineFont2 (48) and DefineFont3 (75: coordinates in 1/20 of the units).
struct DefineFont2Tag {
    TagCode code = TagCode::DefineFont2;
    uint16_t id = 0;
    bool hasLayout = false, wideOffsets = false, wideCodes = false, italic = false, bold = false;
    uint8_t languageCode = 0;
    std::string name;
    std::vector<Outline> glyphs;
    // The code table and the layout are read only when the code table starts
    // where the last glyph ends.
    bool codesRead = false;
    std::vector<uint16_t> codes;
    std::optional<FontLayout> layout;
};

// The Windows character set of a font's language code (1 Latin, 2 Japanese,
// 3 Korean, 4 Simplified and 5 Traditional Chinese; others 0).
int CharSetOfLanguage(uint8_t languageCode);

struct GlyphEntry {
    uint32_t index = 0;
    Twips advance;
};

// One TEXTRECORD: the style fields it sets, then its glyphs.
struct TextRecord {
    std::optional<uint16_t> fontId;
    std::optional<Rgba> color;
    std::optional<Twips> xOffset, yOffset;
    std::optional<Twips> height;  // set with the font
    std::vector<GlyphEntry> glyphs;
};

// DefineText (11) and DefineText2 (33, colours with alpha).
struct DefineTextTag {
    TagCode code = TagCode::DefineText;
    uint16_t id = 0;
    Rect bounds;
    Matrix matrix;
    uint8_t glyphBits = 0, advanceBits = 0;
    std::vector<TextRecord> records;
};

// DefineEditText (37).
struct DefineEditTextTag {
    uint16_t id = 0;
    Rect bounds;
    bool wordWrap = false, multiline = false, password = false, readOnly = false, autoSize = false, noSelect = false,
         border = false, wasStatic = false, html = false, useOutlines = false;
    std::optional<uint16_t> fontId;
    std::optional<std::string> fontClass;
    std::optional<Twips> fontHeight;
    std::optional<Rgba> color;
    std::optional<uint16_t> maxLength;
    struct Layout {
        uint8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify
        Twips leftMargin, rightMargin, indent, leading;
    };
    std::optional<Layout> layout;
    std::string variableName;
    std::optional<std::string> initialText;
};

// ---- Buttons ------------------------------------------------------------------

struct ButtonRecord {
    uint8_t flags = 0;  // 0x01 up, 0x02 over, 0x04 down, 0x08 hit test
    uint16_t characterId = 0;
    uint16_t depth = 0;
    Matrix matrix;
    std::optional<ColorTransform> colorTransform;  // DefineButton2
    bool Up() const { return flags & 0x01; }
    bool Over() const { return flags & 0x02; }
    bool Down() const { return flags & 0x04; }
};

// DefineButton (7).
struct DefineButtonTag {
    uint16_t id = 0;
    std::vector<ButtonRecord> records;
    std::span<const uint8_t> actions;  // to the end of the tag
};

struct ButtonCondition {
    uint16_t flags = 0;  // state transitions in the low 9 bits, the key code above
    std::span<const uint8_t> actions;
};

// DefineButton2 (34).
struct DefineButton2Tag {
    uint16_t id = 0;
    uint8_t trackAsMenu = 0;
    uint16_t actionOffset = 0;
    std::vector<ButtonRecord> records;
    std::vector<ButtonCondition> conditions;
};

// ---- Sounds -------------------------------------------------------------------

enum SoundCompression : uint8_t {
    kSoundUncompressed = 0,
    kSoundAdpcm = 1,
    kSoundMp3 = 2,
};

struct SoundFormat {
    uint8_t compression = 0;  // UB[4]
    uint8_t rate = 0;         // UB[2]: 5.5, 11, 22, 44 kHz
    bool sixteenBit = false;
    bool stereo = false;
};

struct SoundEnvelopePoint {
    uint32_t pos44 = 0;
    uint16_t left = 0, right = 0;
};

struct SoundInfo {
    bool syncStop = false, syncNoMultiple = false;
    std::optional<uint32_t> inPoint, outPoint;
    std::optional<uint16_t> loopCount;
    std::vector<SoundEnvelopePoint> envelope;
};

// DefineSound (14). For MP3, data begins with SeekSamples (SI16).
struct DefineSoundTag {
    uint16_t id = 0;
    SoundFormat format;
    uint32_t sampleCount = 0;
    std::span<const uint8_t> data;
};

// StartSound (15).
struct StartSoundTag {
    uint16_t soundId = 0;
    SoundInfo info;
};

// DefineButtonSound (17): the sounds of the four state transitions (0 none).
struct DefineButtonSoundTag {
    uint16_t buttonId = 0;
    // over-up to idle, idle to over-up, over-up to over-down, over-down to over-up
    std::array<uint16_t, 4> soundIds{};
    std::array<SoundInfo, 4> infos;
};

// SoundStreamHead (18) and SoundStreamHead2 (45).
struct SoundStreamHeadTag {
    TagCode code = TagCode::SoundStreamHead;
    SoundFormat playback;
    SoundFormat stream;
    uint16_t sampleCount = 0;
    std::optional<int16_t> latencySeek;  // MP3 streams
};

// SoundStreamBlock (19): the data as stored (for MP3: SampleCount, SeekSamples, frames).
struct SoundStreamBlockTag {
    std::span<const uint8_t> data;
};

// ---- Bitmaps ------------------------------------------------------------------

// JPEGTables (8).
struct JpegTablesTag {
    std::span<const uint8_t> data;
};

// DefineBits (6, JPEG data that needs the tables), DefineBitsJPEG2 (21) and
// DefineBitsJPEG3 (35, with zlib-compressed alpha after the JPEG data).
struct DefineBitsJpegTag {
    TagCode code = TagCode::DefineBitsJpeg2;
    uint16_t id = 0;
    std::span<const uint8_t> jpeg;
    std::span<const uint8_t> alpha;
};

enum LosslessFormat : uint8_t {
    kLosslessColorMapped = 3,
    kLossless15Bit = 4,
    kLossless32Bit = 5,
};

// DefineBitsLossless (20) and DefineBitsLossless2 (36, with alpha).
struct DefineBitsLosslessTag {
    TagCode code = TagCode::DefineBitsLossless;
    uint16_t id = 0;
    uint8_t format = 0;
    uint16_t width = 0, height = 0;
    uint8_t colorTableSize = 0;     // entries less 1 (colour-mapped only)
    std::span<const uint8_t> data;  // zlib: colour table and pixels
    bool HasAlpha() const { return code == TagCode::DefineBitsLossless2; }
};

// ---- Display list, frames, actions -------------------------------------------

struct ClipActionRecord {
    uint32_t events = 0;
    uint8_t keyCode = 0;  // with the key-press event
    std::span<const uint8_t> actions;
};

struct ClipActions {
    uint32_t allEvents = 0;
    std::vector<ClipActionRecord> records;
};

// PlaceObject (4) and PlaceObject2 (26). PlaceObject has a character, a
// matrix and maybe a colour transform (without alpha).
struct PlaceObjectTag {
    TagCode code = TagCode::PlaceObject2;
    uint8_t flags = 0;  // PlaceObject2's flag byte as stored
    uint16_t depth = 0;
    bool move = false;
    std::optional<uint16_t> characterId;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::optional<std::string> name;
    std::optional<uint16_t> clipDepth;
    std::optional<ClipActions> clipActions;
};

// RemoveObject (5: character and depth) and RemoveObject2 (28: depth).
struct RemoveObjectTag {
    TagCode code = TagCode::RemoveObject2;
    std::optional<uint16_t> characterId;
    uint16_t depth = 0;
};

// FrameLabel (43).
struct FrameLabelTag {
    std::string name;
    bool namedAnchor = false;
};

// DoAction (12).
struct DoActionTag {
    std::span<const uint8_t> actions;
};

// DefineSprite (39): its id and frame count; its tags follow as their own walk.
struct SpriteHeader {
    uint16_t id = 0;
    uint16_t frameCount = 0;
};

}  // namespace glim::swf::import
