#include "formats/swf/button.h"

#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// CXFORMWITHALPHA without terms, its (unused) field width 1.
void WriteEmptyColorTransform(SwfWriterBase& w) {
    w.FlushBits();
    w.WriteBits(0, 1);  // HasAddTerms
    w.WriteBits(0, 1);  // HasMultTerms
    w.WriteBits(1, 4);
}

}  // namespace

uint8_t ButtonUpFlags(bool hasOver, bool hasDown, bool hasHit) {
    uint8_t flags = kButtonStateUp;
    if (!hasOver) flags |= kButtonStateOver;
    if (!hasDown) flags |= kButtonStateDown;
    if (!hasHit) flags |= kButtonStateHit;
    return flags;
}

void WriteButtonRecord(SwfWriterBase& w, const ButtonRecord& record) {
    w.FlushBits();
    w.WriteU8(record.flags & 0x0F);
    w.WriteU16(record.id);
    w.WriteU16(record.depth);
    w.WriteMatrix(record.matrix);
    // A record whose add terms are all 0 carries the empty transform.
    const bool adds = record.add && *record.add != ColorTransform::Terms{};
    if (adds) {
        ColorTransform cx;
        cx.add = record.add;
        w.WriteColorTransform(cx);
    } else {
        WriteEmptyColorTransform(w);
    }
    w.FlushBits();
}

size_t BeginDefineButton2(SwfWriterBase& w, uint16_t buttonId) {
    w.BeginTag(TagCode::DefineButton2);
    w.WriteU16(buttonId);
    w.WriteU8(0);  // not a menu button
    const size_t actionOffset = w.Position();
    w.WriteU16(0);
    return actionOffset;
}

void EndButtonRecords(SwfWriterBase& w, size_t actionOffsetPos) {
    w.FlushBits();
    w.WriteU8(0);  // CharacterEndFlag
    // The offset counts from its own field to the first condition record.
    const size_t offset = w.Position() - actionOffsetPos;
    if (offset > 0xFFFF) {
        w.Fail("A button of the movie has too many state records for one SWF button.");
        return;
    }
    w.PatchU16(actionOffsetPos, static_cast<uint16_t>(offset));
}

void WriteDefineButton2(SwfWriterBase& w, const ButtonCharacters& b) {
    const size_t actionOffset = BeginDefineButton2(w, b.buttonId);
    ButtonRecord r;
    r.depth = b.depth;
    r.flags = ButtonUpFlags(b.over != 0, b.down != 0, b.hit != 0);
    r.id = b.up;
    WriteButtonRecord(w, r);
    if (b.over) WriteButtonRecord(w, ButtonRecord{kButtonStateOver, b.over, b.depth, b.overMatrix, std::nullopt});
    if (b.down) WriteButtonRecord(w, ButtonRecord{kButtonStateDown, b.down, b.depth, b.downMatrix, std::nullopt});
    if (b.hit)
        WriteButtonRecord(
            w, ButtonRecord{kButtonStateHit, b.hit, b.depth, Matrix::Translate(b.hitX, b.hitY), std::nullopt});
    EndButtonRecords(w, actionOffset);
}

void WriteEmptyButtonCondition(SwfWriterBase& w, uint16_t conditions) {
    w.WriteU16(0);  // the last record
    w.WriteU16(conditions);
    w.WriteU8(0);  // ActionEndFlag
}

void BeginDefineSprite(SwfWriterBase& w, uint16_t spriteId, uint16_t frameCount) {
    w.BeginSpriteTag();
    w.WriteU16(spriteId);
    w.WriteU16(frameCount);
}

void EndDefineSprite(SwfWriterBase& w) {
    w.WriteEnd();
    w.EndSpriteTag();
}

}  // namespace glim::swf
