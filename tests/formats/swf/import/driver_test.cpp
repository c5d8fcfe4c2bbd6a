// The tag driver: the order in which records reach the consumer, sprites,
// tags the import passes over, damage, and stopping.

#include <gtest/gtest.h>

#include "base/text/numbers.h"
#include "formats/swf/import/tag_driver.h"
#include "formats/swf/placement.h"

#include "import_support.h"

namespace glim::swf::import::test {
namespace {

using W = SwfWriter;

// Writes down what reaches it, one word per call.
class Recorder : public SwfTagConsumer {
public:
    // The tests compare this list as a whole, so a missing, extra or misplaced callback fails
    // them. KeepGoing also reads its length.
    std::vector<std::string> events;
    // A limit on the number of events, not of tags. SIZE_MAX is never reached, so by default the
    // walk runs to its end.
    size_t stopAfter = SIZE_MAX;
    // Copies of the tags, kept because the event word holds only the font id while one test needs
    // the codes.
    std::vector<DefineFontInfoTag> fontInfos;

    // The count includes the event just pushed: with stopAfter 7 the answer turns false as soon as
    // the seventh word is in the list.
    bool KeepGoing() const override { return events.size() < stopAfter; }
    void OnShowFrame() override { events.push_back("frame"); }
    void OnEnd() override { events.push_back("end"); }
    void OnBeginSprite(const SpriteHeader& s) override {
        events.push_back("sprite " + platform::FormatInt(s.id) + "/" + platform::FormatInt(s.frameCount));
    }
    void OnEndSprite(const SpriteHeader& s) override { events.push_back("sprite end " + platform::FormatInt(s.id)); }
    void OnPlaceObject(const PlaceObjectTag& p) override { events.push_back("place " + platform::FormatInt(p.depth)); }
    void OnRemoveObject(const RemoveObjectTag& r) override {
        events.push_back("remove " + platform::FormatInt(r.depth));
    }
    // Only the blue part is written down, so test colours have to differ in b to be told apart.
    void OnSetBackgroundColor(const Rgba& c) override { events.push_back("background " + platform::FormatInt(c.b)); }
    void OnFrameLabel(const FrameLabelTag& l) override { events.push_back("label " + l.name); }
    // The size is in bytes, not in actions: a body of 0x07 0x00 gives "actions 2".
    void OnDoAction(const DoActionTag& a) override {
        events.push_back("actions " + platform::FormatUInt(a.actions.size()));
    }
    void OnDefineShape(const ShapeTag& s) override { events.push_back("shape " + platform::FormatInt(s.id)); }
    void OnDefineFont(const DefineFontTag& f) override { events.push_back("font " + platform::FormatInt(f.id)); }
    void OnDefineFontInfo(const DefineFontInfoTag& f) override {
        events.push_back("font info " + platform::FormatInt(f.fontId));
        fontInfos.push_back(f);
    }
    void OnDefineFont2(const DefineFont2Tag& f) override { events.push_back("font2 " + platform::FormatInt(f.id)); }
    void OnDefineSound(const DefineSoundTag& s) override { events.push_back("sound " + platform::FormatInt(s.id)); }
    void OnDefineButton(const DefineButtonTag& b) override {
        events.push_back("button " + platform::FormatInt(b.id) + "/" + platform::FormatUInt(b.records.size()));
    }
    // The "report " prefix keeps these lines apart from those of OnDamagedTag, which go into the
    // list unchanged.
    void OnUnsupportedTag(TagCode code) override {
        events.push_back(std::string("report ") + UnsupportedTagReport(code));
    }
    void OnDamagedTag(const std::string& report) override { events.push_back(report); }
};

// Loads the movie, reads its header and drives r over the tags. Loading and header must succeed
// even for the damage tests, so a false result comes from the walk itself. The file lives only as
// long as this call: whatever r keeps must not point into its bytes. When error is given it is
// overwritten on success too, which lets a test compare it with "".
bool Walk(const Bytes& movie, Recorder& r, std::string* error = nullptr) {
    SwfFile file;
    std::string e;
    EXPECT_TRUE(LoadSwfBytes(movie, file, e)) << e;
    MovieHeader header;
    EXPECT_TRUE(ReadMovieHeader(file, header, e)) << e;
    SwfTagDriver driver(file, header);
    const bool ok = driver.Walk(r);
    if (error) *error = driver.Error();
    return ok;
}

// The tests place character 1 without defining it: the driver hands the record on and leaves the
// lookup of the character to others. The depth is what identifies the call in the events.
void Place(W& w, uint16_t depth) {
    PlaceObject p;
    p.depth = depth;
    p.characterId = 1;
    WritePlaceObject2(w, p);
}

// A sprite (id, frame count) whose tags write writes, closed with End unless noEnd.
void Sprite(W& w, uint16_t id, uint16_t frames, const std::function<void(W&)>& tags, bool noEnd = false) {
    w.BeginSpriteTag();
    w.WriteU16(id);
    w.WriteU16(frames);
    tags(w);
    // Without End the sprite's data stops right after its last tag, and the length of the
    // DefineSprite tag alone marks where it ends.
    if (!noEnd) w.WriteEnd();
    w.EndSpriteTag();
}

TEST(TagDriver, RecordsReachTheConsumerInFileOrder) {
    // The two spare bytes of the colour tag, 0x40 0x00, would read as a tag header of code 1 and
    // length 0, which is ShowFrame. A driver that went on where the record stops, not where the
    // tag's length says, would add a "frame" after "background 7".
    const Bytes movie = MakeMovie(6, true, [](W& w) {
        // A tag longer than its record: the next tag starts where its length says.
        WriteTag(w, TagCode::SetBackgroundColor, [](W& t) { WriteBytes(t, {0, 0, 7, 0x40, 0x00}); });
        // Protect, DefineVideoStream and tag 90 leave no event at all, while FreeCharacter and
        // NameCharacter each leave a report line. Both kinds of tag have to be stepped over by
        // their length.
        w.WriteProtect();
        WriteTag(w, TagCode::DefineVideoStream, [](W& t) { t.WriteU8(1); });  // not handled: passed over
        WriteTag(w, static_cast<TagCode>(90), [](W& t) { t.WriteU8(1); });
        WriteTag(w, TagCode::FreeCharacter, [](W& t) { t.WriteU16(1); });
        Place(w, 1);
        w.WriteFrameLabel("one");
        w.WriteShowFrame();
        Sprite(w, 5, 2, [](W& s) {
            Place(s, 2);
            s.WriteShowFrame();
            // A sprite inside the sprite is passed over with all it holds.
            Sprite(s, 6, 1, [](W& inner) {
                // Depth 9 is used nowhere else, so a "place 9" in the list would show that the
                // inner sprite was walked.
                Place(inner, 9);
                inner.WriteShowFrame();
            });
            // This has to arrive as "remove 2" straight after the outer sprite's first frame,
            // which shows that the walk resumed at the inner sprite's end.
            WriteRemoveObject2(s, 2);
            s.WriteShowFrame();
        });
        WriteTag(
            w, TagCode::DoAction,
            [](W& t) {
                WriteBytes(t, {0x07, 0x00});
            },
            true);  // long form
        WriteTag(w, TagCode::NameCharacter, [](W& t) { t.WriteU16(1); });
        WriteRemoveObject2(w, 1);
        w.WriteShowFrame();
    });
    Recorder r;
    std::string error;
    EXPECT_TRUE(Walk(movie, r, &error)) << error;
    // The sprite's own End gives "end" before "sprite end 5", and the last "end" is the movie's.
    // Calls from inside the sprite come between its begin and end, using the same callbacks as the
    // main timeline.
    const std::vector<std::string> expected = {"background 7", "report Missing free character",
                                               "place 1",      "label one",
                                               "frame",        "sprite 5/2",
                                               "place 2",      "frame",
                                               "remove 2",     "frame",
                                               "end",          "sprite end 5",
                                               "actions 2",    "report Missing character name",
                                               "remove 1",     "frame",
                                               "end"};
    EXPECT_EQ(r.events, expected);
}

// DefineFontInfo does not say how many codes it holds, so the driver must remember the glyph count
// of an earlier DefineFont with the same id.
TEST(TagDriver, GlyphCountsAreKeptPerFontIdOfAnyValue) {
    // DefineFont 300 of two empty glyphs, its DefineFontInfo with two codes;
    // a DefineFontInfo for a DefineFont2 font gets no codes.
    const Bytes movie = MakeMovie(6, false, [](W& w) {
        WriteTag(w, TagCode::DefineFont, [](W& t) {
            // An id above 255 would be lost or cut in a table indexed by one byte.
            t.WriteU16(300);
            // The first offset, 4, is also the size of the offset table in bytes; at two bytes an
            // entry that makes two glyphs. The second offset, 6, lies two bytes on, the size of
            // one empty glyph.
            WriteBytes(t, {4, 0, 6, 0, 0x10, 0x00, 0x10, 0x00});
        });
        WriteTag(w, TagCode::DefineFont2, [](W& t) {
            t.WriteU16(44);
            WriteBytes(t, {0, 1, 0, 0, 0});
        });
        // The same body goes out for a DefineFont font, a DefineFont2 font and id 301, which no
        // tag defines. Only the remembered count can make the results differ.
        for (uint16_t id : {300, 44, 301})
            WriteTag(w, TagCode::DefineFontInfo, [id](W& t) {
                t.WriteU16(id);
                // A name of length 1, "F", then a flags byte of 0, which means codes of one byte
                // each, then the two codes.
                WriteBytes(t, {1, 'F', 0, 'x', 'y'});
            });
    });
    Recorder r;
    std::string error;
    ASSERT_TRUE(Walk(movie, r, &error)) << error;
    // Fatal on a mismatch, because the lines below index the list.
    ASSERT_EQ(r.fontInfos.size(), 3u);
    // The one-byte codes come out widened to 16 bits.
    EXPECT_EQ(r.fontInfos[0].codes, (std::vector<uint16_t>{'x', 'y'}));
    // With no count known, the bytes of 'x' and 'y' stay unread, yet the tag still reaches the
    // consumer.
    EXPECT_TRUE(r.fontInfos[1].codes.empty());
    EXPECT_TRUE(r.fontInfos[2].codes.empty());
}

struct DamageCase {
    const char* name;
    Bytes movie;
    std::string message;
};

// The 9 in kFirstTag is the size of the RECT: 550 pixels are 11000 twips, which take 15 bits with
// the sign, and 5 + 4 * 15 = 65 bits round up to 9 bytes. Another movie size can move the first
// tag and the byte 21 in the messages.
TEST(TagDriver, DamageEndsTheWalkWithAMessage) {
    // The offset of the tag after the header of a 550 x 400 movie.
    constexpr size_t kFirstTag = 8 + 9 + 4;
    Bytes lengthPastEnd = MakeMovie(6, false, [](W& w) { w.WriteSetBackgroundColor(Rgba{}); });
    // The low six bits of a tag header are the length and the rest is the code. SetBackgroundColor
    // is 9, so the header becomes 0x024F and the second byte, 0x02, can stay. The 5 bytes left are
    // the colour's 3 and the End tag's 2.
    lengthPastEnd[kFirstTag] = 0x4F;  // SetBackgroundColor of 15 bytes, 5 left in the file
    // The same header with another code: one the walk passes over, and one no table names.
    const auto headerOf = [&](uint16_t code) {
        Bytes movie = lengthPastEnd;
        // Code 60 gives 0x0F0F and code 90 gives 0x168F. A length of 15 stays below 63, the value
        // that would announce a long header.
        const uint16_t head = static_cast<uint16_t>(code << 6 | 15);
        movie[kFirstTag] = static_cast<uint8_t>(head & 0xFF);
        movie[kFirstTag + 1] = static_cast<uint8_t>(head >> 8);
        return movie;
    };
    const DamageCase cases[] = {
        {"tag body past the end", lengthPastEnd,
         "The SWF file is damaged: the SetBackgroundColor tag at byte 21 runs past the end of its data."},
        {"skipped tag past the end", headerOf(60),
         "The SWF file is damaged: the DefineVideoStream tag at byte 21 runs past the end of its data."},
        {"unknown tag past the end", headerOf(90),
         "The SWF file is damaged: the tag 90 tag at byte 21 runs past the end of its data."},
        {"no End", MakeMovie(6, false, [](W& w) { w.WriteShowFrame(); }), kNoEndTagMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes movie = c.movie;
        // MakeMovie closes each movie with End, so its two bytes are cut off here. The length
        // field is then set to the 23 bytes left; writing its low byte is enough only while the
        // movie is shorter than 256 bytes.
        if (std::string(c.name) == "no End") {
            movie.resize(movie.size() - 2);
            movie[4] = static_cast<uint8_t>(movie.size());
        }
        Recorder r;
        std::string error;
        EXPECT_FALSE(Walk(movie, r, &error));
        EXPECT_EQ(error, c.message);
    }
}

// A tag whose record needs more than its body holds is left out with a report line; the walk
// goes on at its end. Inside a sprite, a tag whose body passes the sprite's end ends the sprite.
TEST(TagDriver, DamagedTagsAreLeftOutAndTheWalkGoesOn) {
    // Unlike a tag that passes the end of the file, none of these cases fails the walk. The
    // "place" that follows the damage proves that the driver found the next tag.
    const struct {
        const char* name;
        Bytes movie;
        std::vector<std::string> events;
    } cases[] = {
        {"record past its body",
         MakeMovie(6, false,
                   [](W& w) {
                       // Flag 0x20 announces a name, and the 'a' after the depth has no closing
                       // zero inside the body.
                       WriteTag(w, TagCode::PlaceObject2, [](W& t) { WriteBytes(t, {0x20, 1, 0, 'a'}); });
                       Place(w, 2);
                   }),
         {"Missing PlaceObject2 tag at byte 21, which runs past the end of its data", "place 2", "end"}},
        {"record in a sprite",
         MakeMovie(6, false,
                   [](W& w) {
                       w.WriteShowFrame();
                       Sprite(w, 1, 1, [](W& s) {
                           // The depth takes two bytes and the body has one. Offsets count from
                           // the start of the movie even inside a sprite: 21, plus 2 for
                           // ShowFrame, 2 for the sprite's header and 4 for its id and frame
                           // count, is 29.
                           WriteTag(s, TagCode::RemoveObject2, [](W& t) { t.WriteU8(1); });
                           Place(s, 3);
                       });
                       Place(w, 4);
                   }),
         {"frame", "sprite 1/1", "Missing RemoveObject2 tag at byte 29, which runs past the end of its data", "place 3",
          "end", "sprite end 1", "place 4", "end"}},
        {"sprite header past its body",
         MakeMovie(6, false,
                   [](W& w) {
                       // Id and frame count need four bytes. As the sprite never begins, neither
                       // "sprite" nor "sprite end" is expected.
                       WriteTag(w, TagCode::DefineSprite, [](W& t) { WriteBytes(t, {7, 0, 1}); });
                       Place(w, 1);
                   }),
         {"Missing DefineSprite tag at byte 21, which runs past the end of its data", "place 1", "end"}},
        {"tag past its sprite's end",
         MakeMovie(6, false,
                   [](W& w) {
                       Sprite(
                           w, 2, 1,
                           [](W& s) {
                               // The header 0x0686 is code 26 with length 6, but the sprite holds
                               // one byte more. Following that length would swallow five bytes of
                               // the main timeline, so the sprite is closed and the walk goes on
                               // at the end of the DefineSprite tag.
                               WriteBytes(s, {0x86, 0x06, 1});
                           },
                           true);  // PlaceObject2 of 6 bytes
                       Place(w, 5);
                   }),
         {"sprite 2/1", "Missing PlaceObject2 tag at byte 27, which runs past the end of its data", "end",
          "sprite end 2", "place 5", "end"}},
        // A button without records is whole: a flags byte of 0 ends the list at once.
        {"button without records",
         MakeMovie(6, false,
                   [](W& w) {
                       WriteTag(w, TagCode::DefineButton, [](W& t) { WriteBytes(t, {9, 0, 0}); });
                       Place(w, 1);
                   }),
         {"button 9/0", "place 1", "end"}},
        {"button record past its body",
         MakeMovie(6, false,
                   [](W& w) {
                       // The state byte 0x01 opens a record whose character id needs two bytes,
                       // and one is left.
                       WriteTag(w, TagCode::DefineButton, [](W& t) { WriteBytes(t, {9, 0, 0x01, 1}); });
                       Place(w, 1);
                   }),
         {"Missing DefineButton tag at byte 21, which runs past the end of its data", "place 1", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        std::string error;
        EXPECT_TRUE(Walk(c.movie, r, &error));
        // The damage is told only through OnDamagedTag; the driver's own error stays empty.
        EXPECT_EQ(error, "");
        EXPECT_EQ(r.events, c.events);
    }
}

TEST(TagDriver, SpritesWithoutEndAndConsumersThatStop) {
    const Bytes movie = MakeMovie(6, false, [](W& w) {
        // This sprite has neither End nor a true frame count: its header says 0 and it shows one
        // frame. The header's number is passed on as it stands, and "end" is sent all the same.
        Sprite(
            w, 3, 0, [](W& s) { s.WriteShowFrame(); }, true);
        Place(w, 1);
        Sprite(w, 4, 1, [](W& s) {
            Place(s, 2);
            Place(s, 3);
        });
        Place(w, 4);
    });
    Recorder all;
    std::string error;
    ASSERT_TRUE(Walk(movie, all, &error)) << error;
    EXPECT_EQ(all.events,
              (std::vector<std::string>{"sprite 3/0", "frame", "end", "sprite end 3", "place 1", "sprite 4/1",
                                        "place 2", "place 3", "end", "sprite end 4", "place 4", "end"}));
    // Stopping inside a sprite still closes the sprite.
    Recorder stop;
    // The seventh event is "place 2", inside sprite 4. After it come neither "place 3" nor any
    // "end", only "sprite end 4", so a consumer can rely on begin and end being paired. Stopping
    // counts as success: Walk returns true.
    stop.stopAfter = 7;
    EXPECT_TRUE(Walk(movie, stop, &error)) << error;
    EXPECT_EQ(stop.events, (std::vector<std::string>{"sprite 3/0", "frame", "end", "sprite end 3", "place 1",
                                                     "sprite 4/1", "place 2", "sprite end 4"}));
}

}  // namespace
}  // namespace glim::swf::import::test
