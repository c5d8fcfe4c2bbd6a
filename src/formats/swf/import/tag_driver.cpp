/*
 * Walks the tags of a loaded movie in file order and hands each one, as a parsed record, to a
 * consumer. Walk resets the state and starts WalkList on the main timeline; WalkList calls itself
 * for the tags of a sprite and Dispatch for the other tags. Damage inside one tag is reported to
 * the consumer and the walk goes on, while damage to the main tag list ends it with an error.
 * Glyph counts of fonts are kept during the walk because later font info tags depend on them.
 */
#include "formats/swf/import/tag_driver.h"

#include "formats/swf/import/record_readers.h"

namespace glim::swf::import {

// Gives an empty string, not null, for a code without a report. The texts are literals, so the
// caller does not free them.
const char* UnsupportedTagReport(TagCode code) {
    switch (code) {
        case TagCode::FreeCharacter:
            return "Missing free character";
        case TagCode::DefineButtonSound:
            return "Missing button sound";
        case TagCode::DefineButtonCxform:
            return "Missing button color transform";
        case TagCode::NameCharacter:
            return "Missing character name";
        default:
            return "";
    }
}

// Keeps the first message when called again. The result is always false so that a caller can
// return it directly.
bool SwfTagDriver::Damaged(const std::string& what, size_t offset) {
    if (m_strError.empty()) m_strError = DamagedFileMessage(what, offset);
    return false;
}

bool SwfTagDriver::Walk(SwfTagConsumer& consumer) {
    m_strError.clear();
    // A count left from an earlier walk would give a font info tag the wrong number of codes.
    m_GlyphCounts.clear();
    SwfInput in(m_File.data, m_File.version);
    if (!in.Seek(m_Header.tagStart)) return Damaged("movie header", 8);
    WalkList(in, 0, consumer);
    // The answer comes from the error text and not from WalkList, which also returns false when
    // the consumer asks to stop. A walk stopped that way is a success.
    return m_strError.empty();
}

// False means that the whole walk must stop, true that this list has ended. Level 0 is the main
// timeline and level 1 a sprite.
bool SwfTagDriver::WalkList(SwfInput& in, int level, SwfTagConsumer& consumer) {
    for (;;) {
        if (in.AtEnd()) {
            if (level == 0) {
                m_strError = kNoEndTagMessage;
                return false;
            }
            // A sprite whose bytes run out without an End tag is taken as ended, and the consumer
            // gets the same call as for a real End.
            consumer.OnEnd();
            return true;
        }
        const size_t at = in.FilePosition();
        TagHeader tag;
        if (!ReadTagHeader(in, tag)) {
            if (level == 0) return Damaged(TagName(tag.code) + " tag", at);
            // Where the sprite's next tag starts is not known: its tags end here, the walk goes on
            // after the sprite.
            consumer.OnDamagedTag(DamagedTagReport(TagName(tag.code) + " tag", at));
            consumer.OnEnd();
            return true;
        }
        // From here on the input stands at the next tag, whatever is read from the body. This is
        // what lets the walk go on after a damaged tag or an early End in a sprite.
        SwfInput body = in.Sub(tag.length);
        if (tag.code == TagCode::End) {
            consumer.OnEnd();
            return true;
        }
        if (tag.code == TagCode::DefineSprite) {
            // Sprites hold control tags only: a sprite inside a sprite is passed over.
            if (level == 0) {
                SpriteHeader sprite;
                if (!ReadRecord(body, tag.code, sprite)) {
                    consumer.OnDamagedTag(DamagedTagReport("DefineSprite tag", at));
                } else {
                    consumer.OnBeginSprite(sprite);
                    // ReadRecord has taken the sprite's header from the body, so the nested walk
                    // starts at the sprite's first tag.
                    const bool goOn = WalkList(body, level + 1, consumer);
                    // Called before goOn is tested, so each OnBeginSprite has its OnEndSprite even
                    // when the consumer stops inside the sprite.
                    consumer.OnEndSprite(sprite);
                    if (!goOn) return false;
                }
            }
        } else if (!Dispatch(tag, body, consumer)) {
            // The damage is the tag's: it is left out, and the next tag starts where its header said.
            consumer.OnDamagedTag(DamagedTagReport(TagName(tag.code) + " tag", at));
        }
        // Reached also after tags that were damaged or passed over, but not after End. The offset
        // is that of the next tag in the file, inside sprites too.
        consumer.OnTagEnd(in.FilePosition());
        if (!consumer.KeepGoing()) return false;
    }
}

namespace {

// Reads the record of the tag and hands it to the consumer's handler.
template <typename Record>
bool Hand(SwfInput& body, TagCode code, SwfTagConsumer& consumer, void (SwfTagConsumer::*handler)(const Record&)) {
    // The record lives only for this call, so a handler must copy what it wants to keep. Its type
    // is deduced from the handler's parameter, and the handler runs only when the whole record was
    // read.
    Record record;
    if (!ReadRecord(body, code, record)) return false;
    (consumer.*handler)(record);
    return true;
}

}  // namespace

// False means only that the tag's body is damaged. A tag the import does not handle gives true, or
// it would be reported as damage.
bool SwfTagDriver::Dispatch(const TagHeader& tag, SwfInput& body, SwfTagConsumer& consumer) {
    using C = SwfTagConsumer;
    const TagCode code = tag.code;
    switch (code) {
        case TagCode::ShowFrame:
            consumer.OnShowFrame();
            return true;
        case TagCode::SetBackgroundColor: {
            const Rgba color = body.ReadRgb();
            // A short body reads as zeros, so without this test it would pass for black or a
            // partly right colour.
            if (body.Failed()) return false;
            consumer.OnSetBackgroundColor(color);
            return true;
        }
        case TagCode::DoAction:
            // The bytes are handed on unparsed, as a view into the loaded file.
            consumer.OnDoAction(DoActionTag{body.ReadRest()});
            return true;
        case TagCode::JpegTables:
            consumer.OnJpegTables(JpegTablesTag{body.ReadRest()});
            return true;
        case TagCode::SoundStreamBlock:
            consumer.OnSoundStreamBlock(SoundStreamBlockTag{body.ReadRest()});
            return true;
        case TagCode::DefineFont: {
            DefineFontTag font;
            if (!ReadRecord(body, code, font)) return false;
            // Noted only after the font was read in full. A later font with the same id replaces
            // the count.
            m_GlyphCounts[font.id] = font.glyphs.size();
            consumer.OnDefineFont(font);
            return true;
        }
        case TagCode::DefineFontInfo:
        case TagCode::DefineFontInfo2: {
            // The codes count the glyphs of the DefineFont of the same id.
            std::optional<size_t> glyphs;
            // A copy has its own position, so the font id can be looked at while body still stands
            // at its start for ReadDefineFontInfo. If DefineFont 3 had 40 glyphs, a font info tag
            // for id 3 gets 40; an id not met before leaves glyphs empty.
            SwfInput peek = body;
            if (const auto it = m_GlyphCounts.find(peek.ReadU16()); it != m_GlyphCounts.end()) glyphs = it->second;
            DefineFontInfoTag info;
            if (!ReadDefineFontInfo(body, code, glyphs, info)) return false;
            consumer.OnDefineFontInfo(info);
            return true;
        }
        case TagCode::DefineShape:
        case TagCode::DefineShape2:
        case TagCode::DefineShape3:
            // The related codes share one record type and handler; the code passed along tells
            // ReadRecord which form it has to read.
            return Hand(body, code, consumer, &C::OnDefineShape);
        case TagCode::PlaceObject:
        case TagCode::PlaceObject2:
            return Hand(body, code, consumer, &C::OnPlaceObject);
        case TagCode::RemoveObject:
        case TagCode::RemoveObject2:
            return Hand(body, code, consumer, &C::OnRemoveObject);
        case TagCode::FrameLabel:
            return Hand(body, code, consumer, &C::OnFrameLabel);
        case TagCode::DefineMorphShape:
            return Hand(body, code, consumer, &C::OnDefineMorphShape);
        case TagCode::DefineFont2:
        case TagCode::DefineFont3:
            return Hand(body, code, consumer, &C::OnDefineFont2);
        case TagCode::DefineText:
        case TagCode::DefineText2:
            return Hand(body, code, consumer, &C::OnDefineText);
        case TagCode::DefineEditText:
            return Hand(body, code, consumer, &C::OnDefineEditText);
        case TagCode::DefineButton:
            return Hand(body, code, consumer, &C::OnDefineButton);
        case TagCode::DefineButton2:
            return Hand(body, code, consumer, &C::OnDefineButton2);
        case TagCode::DefineButtonSound:
            return Hand(body, code, consumer, &C::OnDefineButtonSound);
        case TagCode::DefineBits:
        case TagCode::DefineBitsJpeg2:
        case TagCode::DefineBitsJpeg3:
            return Hand(body, code, consumer, &C::OnDefineBitsJpeg);
        case TagCode::DefineBitsLossless:
        case TagCode::DefineBitsLossless2:
            return Hand(body, code, consumer, &C::OnDefineBitsLossless);
        case TagCode::DefineSound:
            return Hand(body, code, consumer, &C::OnDefineSound);
        case TagCode::StartSound:
            return Hand(body, code, consumer, &C::OnStartSound);
        case TagCode::SoundStreamHead:
        case TagCode::SoundStreamHead2:
            return Hand(body, code, consumer, &C::OnSoundStreamHead);
        case TagCode::FreeCharacter:
        case TagCode::DefineButtonCxform:
        case TagCode::NameCharacter:
            consumer.OnUnsupportedTag(code);
            return true;
        default:
            return true;  // not handled by the import
    }
}

}  // namespace glim::swf::import
