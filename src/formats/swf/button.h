#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// DefineButton2 (its character part: header, state records, action offset)
// and DefineSprite framing. The caller of a DefineButton2 writer appends the
// button's condition actions and closes the tag with EndTag.
namespace glim::swf {

inline constexpr uint8_t kButtonStateUp = 0x01;
inline constexpr uint8_t kButtonStateOver = 0x02;
inline constexpr uint8_t kButtonStateDown = 0x04;
inline constexpr uint8_t kButtonStateHit = 0x08;

// The flags of the up record: the up character also shows every state that
// has no character of its own.
uint8_t ButtonUpFlags(bool hasOver, bool hasDown, bool hasHit);

// One BUTTONRECORD: flags, character, depth, matrix and a colour transform
// with alpha (add terms only; none written as an empty transform).
struct ButtonRecord {
    uint8_t flags = kButtonStateUp;
    uint16_t id = 0;
    uint16_t depth = 1;
    Matrix matrix;
    std::optional<ColorTransform::Terms> add;
};
void WriteButtonRecord(SwfWriterBase& w, const ButtonRecord& record);

// Opens DefineButton2 (not a menu button) and returns where its action
// offset lies; the state records follow.
size_t BeginDefineButton2(SwfWriterBase& w, uint16_t buttonId);
// Ends the state records and points the action offset at the condition
// actions that come next.
void EndButtonRecords(SwfWriterBase& w, size_t actionOffsetPos);

// A button of up to four given characters sharing one depth (0 = absent; the
// up character is always written).
struct ButtonCharacters {
    uint16_t buttonId = 0;
    uint16_t up = 0, over = 0, down = 0, hit = 0;
    uint16_t depth = 1;
    Matrix overMatrix, downMatrix;
    Twips hitX, hitY;
};
// Opens DefineButton2 and writes its records; the tag stays open for the
// condition actions.
void WriteDefineButton2(SwfWriterBase& w, const ButtonCharacters& button);

// One condition record without actions (the last record: size 0), for a
// button that has none of its own.
void WriteEmptyButtonCondition(SwfWriterBase& w, uint16_t conditions);
// The condition of a release over the button (OverDownToOverUp).
inline constexpr uint16_t kButtonReleaseCondition = 0x0008;

// Opens DefineSprite with its id and frame count; the sprite's control tags
// follow. EndDefineSprite writes the sprite's End and closes it.
void BeginDefineSprite(SwfWriterBase& w, uint16_t spriteId, uint16_t frameCount);
void EndDefineSprite(SwfWriterBase& w);

}  // namespace glim::swf
