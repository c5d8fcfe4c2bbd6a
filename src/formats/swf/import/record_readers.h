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
bool ReadRecord(SwfInput& in, TagCode code, ShapeTag& out);
bool ReadRecord(SwfInput& in, TagCode code, MorphShapeTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineFontTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineFont2Tag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineTextTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineEditTextTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineButtonTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineButton2Tag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineButtonSoundTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineSoundTag& out);
bool ReadRecord(SwfInput& in, TagCode code, StartSoundTag& out);
bool ReadRecord(SwfInput& in, TagCode code, SoundStreamHeadTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineBitsJpegTag& out);
bool ReadRecord(SwfInput& in, TagCode code, DefineBitsLosslessTag& out);
bool ReadRecord(SwfInput& in, TagCode code, PlaceObjectTag& out);
bool ReadRecord(SwfInput& in, TagCode code, RemoveObjectTag& out);
bool ReadRecord(SwfInput& in, TagCode code, FrameLabelTag& out);
bool ReadRecord(SwfInput& in, TagCode code, SpriteHeader& out);
// DefineFontInfo and DefineFontInfo2. glyphCount: the glyphs of the DefineFont
// of the same id, when one came before.
bool ReadDefineFontInfo(SwfInput& in, TagCode code, std::optional<size_t> glyphCount, DefineFontInfoTag& out);

bool ReadSoundInfo(SwfInput& in, SoundInfo& out);

}  // namespace glim::swf::import
