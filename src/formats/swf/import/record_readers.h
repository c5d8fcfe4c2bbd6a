#pragma once
// Readers of the SWF records the import handles. Each reads one tag body from
// an input that holds exactly that body (so a reader never passes its tag's
// end) and returns false when the body ends too early or holds a count or
// offset that does not fit (the input is then failed); what was read before
// stays in the record.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "formats/swf/import/swf_input.h"
#include "formats/swf/import/swf_records.h"

namespace glim::swf::import {

// A tag header at the input's position; false (and the input failed) when the
// header or the body it announces passes the end of the input.
bool ReadTagHeader(SwfInput& in, TagHeader& out);

// FILLSTYLEARRAY and LINESTYLEARRAY (colours with alpha when withAlpha),
// appended to out.
bool ReadShapeStyles(SwfInput& in, bool withAlpha, ShapeStyles& out);
// SHAPERECORDs up to the end record, the pen starting at (0, 0). New styles
// are read (with alpha when withAlpha) only when readNewStyles.
bool ReadOutline(SwfInput& in, int fillBits, int lineBits, bool withAlpha, bool readNewStyles, Outline& out);

// The tag records, each from exactly its tag's body; `code` tells the tags
// that share a record apart.
bool ReadRecord(SwfInput& in, uint16_t code, ShapeTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, MorphShapeTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineFontTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineFont2Tag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineTextTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineEditTextTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineButtonTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineButton2Tag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineButtonSoundTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineSoundTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, StartSoundTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, SoundStreamHeadTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineBitsJpegTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, DefineBitsLosslessTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, PlaceObjectTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, RemoveObjectTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, FrameLabelTag& out);
bool ReadRecord(SwfInput& in, uint16_t code, SpriteHeader& out);
// DefineFontInfo and DefineFontInfo2. glyphCount: the glyphs of the DefineFont
// of the same id, when one came before.
bool ReadDefineFontInfo(SwfInput& in, uint16_t code, std::optional<size_t> glyphCount, DefineFontInfoTag& out);

bool ReadSoundInfo(SwfInput& in, SoundInfo& out);

}  // namespace glim::swf::import
