#include "formats/swf/import/tag_driver.h"

#include "formats/swf/import/record_readers.h"

namespace glim::swf::import {

const char* UnsupportedTagReport(uint16_t code) {
    switch (code) {
        case kTagFreeCharacter:
            return "Missing free character";
        case kTagDefineButtonSound:
            return "Missing button sound";
        case kTagDefineButtonCxform:
            return "Missing button color transform";
        case kTagNameCharacter:
            return "Missing character name";
        default:
            return "";
    }
}

bool SwfTagDriver::Damaged(const std::string& what, size_t offset) {
    if (m_strError.empty()) m_strError = DamagedFileMessage(what, offset);
    return false;
}

bool SwfTagDriver::Walk(SwfTagConsumer& consumer) {
    m_strError.clear();
    m_GlyphCounts.clear();
    SwfInput in(m_File.data, m_File.version);
    if (!in.Seek(m_Header.tagStart)) return Damaged("movie header", 8);
    WalkList(in, 0, consumer);
    return m_strError.empty();
}

bool SwfTagDriver::WalkList(SwfInput& in, int level, SwfTagConsumer& consumer) {
    for (;;) {
        if (in.AtEnd()) {
            if (level == 0) {
                m_strError = kNoEndTagMessage;
                return false;
            }
            consumer.OnEnd();
            return true;
        }
        const size_t at = in.FilePosition();
        TagHeader tag;
        if (!ReadTagHeader(in, tag)) return Damaged(TagName(tag.code) + " tag", at);
        SwfInput body = in.Sub(tag.length);
        if (tag.code == kTagEnd) {
            consumer.OnEnd();
            return true;
        }
        if (tag.code == kTagDefineSprite) {
            // Sprites hold control tags only: a sprite inside a sprite is passed over.
            if (level == 0) {
                SpriteHeader sprite;
                if (!ReadRecord(body, tag.code, sprite)) return Damaged("DefineSprite tag", at);
                consumer.OnBeginSprite(sprite);
                const bool goOn = WalkList(body, level + 1, consumer);
                consumer.OnEndSprite(sprite);
                if (!goOn) return false;
            }
        } else if (!Dispatch(tag, body, consumer)) {
            return Damaged(TagName(tag.code) + " tag", at);
        }
        consumer.OnTagEnd(in.FilePosition());
        if (!consumer.KeepGoing()) return false;
    }
}

namespace {

// Reads the record of the tag and hands it to the consumer's handler.
template <typename Record>
bool Hand(SwfInput& body, uint16_t code, SwfTagConsumer& consumer, void (SwfTagConsumer::*handler)(const Record&)) {
    Record record;
    if (!ReadRecord(body, code, record)) return false;
    (consumer.*handler)(record);
    return true;
}

}  // namespace

bool SwfTagDriver::Dispatch(const TagHeader& tag, SwfInput& body, SwfTagConsumer& consumer) {
    using C = SwfTagConsumer;
    const uint16_t code = tag.code;
    switch (code) {
        case kTagShowFrame:
            consumer.OnShowFrame();
            return true;
        case kTagSetBackgroundColor: {
            const Rgba color = body.ReadRgb();
            if (body.Failed()) return false;
            consumer.OnSetBackgroundColor(color);
            return true;
        }
        case kTagDoAction:
            consumer.OnDoAction(DoActionTag{body.ReadRest()});
            return true;
        case kTagJpegTables:
            consumer.OnJpegTables(JpegTablesTag{body.ReadRest()});
            return true;
        case kTagSoundStreamBlock:
            consumer.OnSoundStreamBlock(SoundStreamBlockTag{body.ReadRest()});
            return true;
        case kTagDefineFont: {
            DefineFontTag font;
            if (!ReadRecord(body, code, font)) return false;
            m_GlyphCounts[font.id] = font.glyphs.size();
            consumer.OnDefineFont(font);
            return true;
        }
        case kTagDefineFontInfo:
        case kTagDefineFontInfo2: {
            // The codes count the glyphs of the DefineFont of the same id.
            std::optional<size_t> glyphs;
            SwfInput peek = body;
            if (const auto it = m_GlyphCounts.find(peek.ReadU16()); it != m_GlyphCounts.end()) glyphs = it->second;
            DefineFontInfoTag info;
            if (!ReadDefineFontInfo(body, code, glyphs, info)) return false;
            consumer.OnDefineFontInfo(info);
            return true;
        }
        case kTagDefineShape:
        case kTagDefineShape2:
        case kTagDefineShape3:
            return Hand(body, code, consumer, &C::OnDefineShape);
        case kTagPlaceObject:
        case kTagPlaceObject2:
            return Hand(body, code, consumer, &C::OnPlaceObject);
        case kTagRemoveObject:
        case kTagRemoveObject2:
            return Hand(body, code, consumer, &C::OnRemoveObject);
        case kTagFrameLabel:
            return Hand(body, code, consumer, &C::OnFrameLabel);
        case kTagDefineMorphShape:
            return Hand(body, code, consumer, &C::OnDefineMorphShape);
        case kTagDefineFont2:
        case kTagDefineFont3:
            return Hand(body, code, consumer, &C::OnDefineFont2);
        case kTagDefineText:
        case kTagDefineText2:
            return Hand(body, code, consumer, &C::OnDefineText);
        case kTagDefineEditText:
            return Hand(body, code, consumer, &C::OnDefineEditText);
        case kTagDefineButton:
            return Hand(body, code, consumer, &C::OnDefineButton);
        case kTagDefineButton2:
            return Hand(body, code, consumer, &C::OnDefineButton2);
        case kTagDefineButtonSound:
            return Hand(body, code, consumer, &C::OnDefineButtonSound);
        case kTagDefineBits:
        case kTagDefineBitsJpeg2:
        case kTagDefineBitsJpeg3:
            return Hand(body, code, consumer, &C::OnDefineBitsJpeg);
        case kTagDefineBitsLossless:
        case kTagDefineBitsLossless2:
            return Hand(body, code, consumer, &C::OnDefineBitsLossless);
        case kTagDefineSound:
            return Hand(body, code, consumer, &C::OnDefineSound);
        case kTagStartSound:
            return Hand(body, code, consumer, &C::OnStartSound);
        case kTagSoundStreamHead:
        case kTagSoundStreamHead2:
            return Hand(body, code, consumer, &C::OnSoundStreamHead);
        case kTagFreeCharacter:
        case kTagDefineButtonCxform:
        case kTagNameCharacter:
            consumer.OnUnsupportedTag(code);
            return true;
        default:
            return true;  // not handled by the import
    }
}

}  // namespace glim::swf::import
