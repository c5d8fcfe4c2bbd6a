#pragma once
// The tag driver of SWF import: walks a movie's tags, reads every tag the
// import handles into its plain record and hands it to a consumer, which
// builds the document's content from them. The driver knows no model.
//
// The walk follows the import's tag table: tags it does not handle (Protect,
// FileAttributes, Metadata, every code from 76 on, ...) are passed over;
// FreeCharacter, DefineButtonCxform and NameCharacter reach the consumer as
// tags to report. A DefineSprite opens a walk of its own tags (BeginSprite,
// its tags, End, EndSprite); a DefineSprite inside a sprite is not allowed
// there and is passed over. Each tag is read from exactly its body, so a
// record never reads into the next tag, and the walk goes on at the tag's end
// whatever the record used. A record that needs more than its body holds is
// left out and reported, and the walk goes on at the tag's end; a tag inside
// a sprite whose body passes the sprite's end ends that sprite's tags. A tag
// whose body passes the end of the file ends the walk with a message; so does
// a file that ends without its End tag.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/swf_input.h"
#include "formats/swf/import/swf_records.h"

namespace glim::swf::import {

class SwfTagConsumer {
public:
    virtual ~SwfTagConsumer() = default;

    // The walk goes on while this is true (checked after every tag).
    virtual bool KeepGoing() const { return true; }
    // After every tag: the offset in the file's uncompressed data where the next one starts.
    virtual void OnTagEnd(size_t /*fileOffset*/) {}

    // Frames and tag lists. End closes the top-level list and every sprite's
    // list (a sprite whose tags end without an End tag gets one too).
    virtual void OnShowFrame() {}
    virtual void OnEnd() {}
    virtual void OnBeginSprite(const SpriteHeader&) {}
    virtual void OnEndSprite(const SpriteHeader&) {}

    // Display list and frame contents.
    virtual void OnPlaceObject(const PlaceObjectTag&) {}
    virtual void OnRemoveObject(const RemoveObjectTag&) {}
    virtual void OnSetBackgroundColor(const Rgba&) {}
    virtual void OnFrameLabel(const FrameLabelTag&) {}
    virtual void OnDoAction(const DoActionTag&) {}

    // Characters.
    virtual void OnDefineShape(const ShapeTag&) {}
    virtual void OnDefineMorphShape(const MorphShapeTag&) {}
    virtual void OnDefineFont(const DefineFontTag&) {}
    virtual void OnDefineFontInfo(const DefineFontInfoTag&) {}
    virtual void OnDefineFont2(const DefineFont2Tag&) {}
    virtual void OnDefineText(const DefineTextTag&) {}
    virtual void OnDefineEditText(const DefineEditTextTag&) {}
    virtual void OnDefineButton(const DefineButtonTag&) {}
    virtual void OnDefineButton2(const DefineButton2Tag&) {}
    virtual void OnDefineButtonSound(const DefineButtonSoundTag&) {}

    // Media.
    virtual void OnJpegTables(const JpegTablesTag&) {}
    virtual void OnDefineBitsJpeg(const DefineBitsJpegTag&) {}
    virtual void OnDefineBitsLossless(const DefineBitsLosslessTag&) {}
    virtual void OnDefineSound(const DefineSoundTag&) {}
    virtual void OnStartSound(const StartSoundTag&) {}
    virtual void OnSoundStreamHead(const SoundStreamHeadTag&) {}
    virtual void OnSoundStreamBlock(const SoundStreamBlockTag&) {}

    // A tag whose feature the import does not carry over (FreeCharacter,
    // DefineButtonCxform, NameCharacter): the consumer reports it.
    virtual void OnUnsupportedTag(TagCode /*code*/) {}
    // A damaged tag the walk left out, as a report line (DamagedTagReport).
    virtual void OnDamagedTag(const std::string& /*report*/) {}
};

// The report line of a tag the import does not carry over ("" for others).
const char* UnsupportedTagReport(TagCode code);

class SwfTagDriver {
public:
    // The file must outlive the walk (records point into its data).
    SwfTagDriver(const SwfFile& file, const MovieHeader& header) : m_File(file), m_Header(header) {}

    // Walks the top-level tags from the header's tag start. True when the walk
    // reached the End tag or the consumer stopped it; false with Error() when
    // the file is damaged.
    bool Walk(SwfTagConsumer& consumer);
    const std::string& Error() const { return m_strError; }

    // Glyph counts of the DefineFont tags read so far, by font id (the
    // DefineFontInfo tags that follow need them).
    const std::map<uint16_t, size_t>& GlyphCounts() const { return m_GlyphCounts; }

private:
    // One tag list: the file's or a sprite's. False when the walk must end.
    bool WalkList(SwfInput& in, int level, SwfTagConsumer& consumer);
    // Reads one tag's record and hands it on; false when the record is damaged (and nothing was
    // handed on).
    bool Dispatch(const TagHeader& tag, SwfInput& body, SwfTagConsumer& consumer);
    bool Damaged(const std::string& what, size_t offset);

    const SwfFile& m_File;
    MovieHeader m_Header;
    std::map<uint16_t, size_t> m_GlyphCounts;
    std::string m_strError;
};

}  // namespace glim::swf::import
