// The media player: its play list in documents and in the clip script, the
// frequency-data files, older versions and copies.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "component_fixture.h"
#include "formats/fun/fun_reader.h"
#include "kinds/component/component_records.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::ComponentDoc;

// Builds one play list entry, without frequency data unless asked. It is returned as a unique_ptr
// because AddItem takes ownership.
std::unique_ptr<CPlayerItem> Entry(const std::string& label, const std::string& file, int fd = 0) {
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = label;
    item->m_strFile = file;
    item->m_bFrequencyData = fd;
    return item;
}

// With an empty play list the load event holds just the colours and the skin's load script; none
// of the setting calls of the next test are written.
TEST(MediaPlayer, NewPlayerWritesItsSkinAndColoursOnly) {
    CShapeMediaPlayer player("mp1");
    // The context receives the address of this string, so the string has to outlive the call.
    const std::string load = "loadSkin(prefix);";
    std::string script;
    player.WriteClipScript(script, 320, 240, MediaPlayerScriptContext{&load});
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "width = 320;\r\n"
              "height = 240;\r\n"
              "s = [2,45, 0.20];\r\n"
              "prefix = 'zArezaz_';\r\n"
              "}\r\n"
              "onClipEvent(load){\r\n"
              "c = [0xfcfcfc,0x8399bb,0x8399bb,0xd7dfe9,0xd7dfe9,0xdfe7f1];\r\n"
              "loadSkin(prefix);\r\n"
              "}\r\n");
    player.m_strSkin = "Dark Steel";
    player.WriteClipScript(script, 320, 240);
    // The space in the skin name is dropped for the prefix, so Dark Steel becomes DarkSteel_.
    EXPECT_NE(script.find("prefix = 'DarkSteel_';\r\n"), std::string::npos);
    // The same string still held loadSkin from the first call. Its absence also shows that
    // WriteClipScript replaces the text and does not append to it.
    EXPECT_EQ(script.find("loadSkin"), std::string::npos) << "no style of that name: no load script";
}

TEST(MediaPlayer, PlayListAndSettingsReachThePlayer) {
    CShapeMediaPlayer player("mp1");
    player.AddItem(Entry("It's \"mine\"", "song.mp3", 1));
    player.AddItem(Entry("Other", "other.mp3", 1));
    // The set of present files compares letters by case and holds no upper-case name, so this
    // entry keeps its own file name in the script.
    player.AddItem(Entry("Loud", "SONG.MP3", 1));
    player.AddItem(Entry("Film", "film.flv"));
    player.m_bStartPaused = 1;
    player.m_nScaleMode = 1;
    // Only song.fd lies beside the document.
    const std::set<std::string> present{"song.fd"};
    // The callback captures nothing and receives the set through the context pointer, so the cast
    // must name exactly the type of present.
    auto exists = [](const std::string& name, const void* context) {
        return static_cast<const std::set<std::string>*>(context)->count(name) > 0;
    };
    std::string script;
    player.WriteClipScript(script, 320, 240, MediaPlayerScriptContext{nullptr, exists, &present});
    // If the marker is missing, find gives npos and substr throws, so the test fails here before
    // any comparison.
    const std::string load = script.substr(script.find("items = new Array();"));
    // The flagged song.mp3 becomes song.fd because that file exists, while other.mp3 stays. Both
    // kinds of quote are escaped in labels. The stills duration is stored as 7 and written times
    // 1000, and the final true of setPlaylist comes from m_bStartPaused; without it the argument
    // is left out.
    EXPECT_EQ(load,
              "items = new Array();\r\n"
              "items.push({label: 'It\\'s \\\"mine\\\"', value:'song.fd'});\r\n"
              "items.push({label: 'Other', value:'other.mp3'});\r\n"
              "items.push({label: 'Loud', value:'SONG.MP3'});\r\n"
              "items.push({label: 'Film', value:'film.flv'});\r\n"
              "setScaleMode(1,true);\r\n"
              "setBufferTime(3);\r\n"
              "setStillsDuration(7000);\r\n"
              "setVolume(70);\r\n"
              "setRepeat(2);\r\n"
              "setPlaylist(items,0,true);\r\n"
              "}\r\n");
    // The skin's own scale mode writes no call; an unsaved document takes the .fd name untested.
    player.m_nScaleMode = 3;
    player.m_bStartPaused = 0;
    player.WriteClipScript(script, 320, 240);
    EXPECT_EQ(script.find("setScaleMode"), std::string::npos);
    EXPECT_NE(script.find("value:'other.fd'"), std::string::npos);
    EXPECT_NE(script.find("setPlaylist(items,0);\r\n"), std::string::npos);
    // GetLabel adds the suffix for display, while m_strLabel and the script keep the plain label.
    EXPECT_EQ(player.GetItem(0)->GetLabel(), "It's \"mine\" with frequency data");
}

TEST(MediaPlayer, PlayListRoundTripsAndCopiesKeepEverySetting) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* player = doc.AddComponent<CShapeMediaPlayer>("mp1");
    player->m_strSkin = "Dark Steel";
    player->m_nVolume = 40;
    player->m_clrControl2 = 0x123456;
    player->AddItem(Entry("One", "one.mp3", 1));
    player->AddItem(Entry("Two", "two.jpg"));
    ASSERT_TRUE(player->AttachMovieClip(doc, false));
    doc.Place<CMediaPlayerByFrame>(0, player, 0, 0, 320, 240);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    auto* p = dynamic_cast<CShapeMediaPlayer*>(read.M().GetShapeParent(0));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetItemCount(), 2);
    EXPECT_EQ(p->GetItem(0)->m_bFrequencyData, 1);
    EXPECT_EQ(p->GetItem(1)->m_strFile, "two.jpg");
    EXPECT_EQ(p->m_strSkin, "Dark Steel");
    EXPECT_EQ(p->m_nVolume, 40);
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    // Writing what was read must give the same text again, which also catches fields that have no
    // check of their own above.
    EXPECT_EQ(again, text);

    CShapeMediaPlayer target("mp2");
    player->CopyTo(&target);
    EXPECT_EQ(target.m_strSkin, "Dark Steel");
    EXPECT_EQ(target.m_nVolume, 40);
    EXPECT_EQ(target.m_clrControl2, 0x123456u);
    ASSERT_EQ(target.GetItemCount(), 2);
    // The entries are copied as new objects, so each player owns and frees its own.
    EXPECT_NE(target.GetItem(0), player->GetItem(0));
    // An index past the end gives null and removing at a negative one gives false, so callers may
    // pass unchecked indexes but must test the result.
    EXPECT_EQ(target.GetItem(5), nullptr);
    EXPECT_FALSE(target.RemoveItemAt(-1));
}

TEST(MediaPlayer, OlderVersionsKeepTheDefaults) {
    test::TestDoc doc(90);
    // Version 90 has just these two fields. The repeat value 1 differs from the default 2, so it
    // proves the line was read; the settings checked after it keep their constructor values.
    FunReader in("$st$\nBlue\n$r$\n1\n", doc);
    CShapeMediaPlayer player;
    ASSERT_TRUE(fun::ReadMediaPlayerFields(in, player)) << doc.LastMessage();
    EXPECT_EQ(player.m_strSkin, "Blue");
    EXPECT_EQ(player.m_nRepeat, 1);
    EXPECT_EQ(player.m_bStartPaused, 0);
    EXPECT_EQ(player.m_nStillsDuration, 7);
    EXPECT_EQ(player.m_nBufferTime, 3);
    EXPECT_EQ(player.m_nVolume, 70);
    EXPECT_EQ(player.m_nScaleMode, 3);
    EXPECT_EQ(player.m_clrDisplay, 0xF1E7DFu);

    // The tags come in a fixed order, so a wrong tag is reported by the name of the one expected,
    // and a bad value by the tag it follows. The player flag picks which of the two readers gets
    // the lines.
    const struct {
        const char* lines;
        bool player;
        const char* message;
    } errors[] = {
        {"$st$\nx\n$r$\n0\n$sb$\n2\n", true, "bad value for $sb$ in CShapeMediaPlayer"},
        {"$sx$\n", true, "expected $st$ in CShapeMediaPlayer"},
        {"$la$\nx\n$fi$\ny\n$fd$\n5\n", false, "bad value for $fd$ in CPlayerItem"},
        {"$lx$\n", false, "expected $la$ in CPlayerItem"},
    };
    for (const auto& e : errors) {
        // A new document per case, so that LastMessage cannot come from an earlier one.
        test::TestDoc d(94);
        FunReader r(e.lines, d);
        CShapeMediaPlayer m;
        CPlayerItem item;
        EXPECT_FALSE(e.player ? fun::ReadMediaPlayerFields(r, m) : fun::ReadPlayerItem(r, item)) << e.message;
        EXPECT_EQ(d.LastMessage(), e.message);
    }
}

}  // namespace
}  // namespace glim
