// The Sound dialog's model: the one sound a key frame starts, chosen, replaced and removed, its
// loop count and stream flag, the editors menu, and what it tells its opener afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/host/host.h"
#include "editor/commands/command_groups.h"
#include "editor/controller/score_fixture.h"
#include "editor/dialogs/sound_dialog.h"
#include "editor/tools/play_page_commands.h"
#include "formats/sound/sound_files.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using editor::score::SoundDialogModel;

class SoundDialogTest : public ScoreDocTest {
protected:
    void SetUp() override {
        ScoreDocTest::SetUp();
        m_host.ClearRecords();  // what the new document said
    }
    // An MPEG-1 Layer III file of ten 128 kbit/s frames at 44.1 kHz.
    std::string Mp3(const std::string& name) {
        sound::test::Bytes bytes;
        for (int i = 0; i < 10; ++i) {
            const sound::test::Bytes frame =
                sound::test::MakeMp3Frame(sound::test::Mp3HeaderBytes(0, 9, 0, false, false), 417);
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    CKeyFrame& Frame0() { return *doc->GetKeyFrame(0); }
    std::vector<std::string> FrameSounds() {
        std::vector<std::string> out;
        for (int i = 0; i < Frame0().GetSoundCount(); ++i) out.push_back(Frame0().GetSound(i)->GetFileName());
        return out;
    }
};

TEST_F(SoundDialogTest, AChosenSoundIsTheFramesOnlySoundAndShowsItsFields) {
    const std::string wav = Wav("a.wav"), mp3 = Mp3("b.mp3");
    {
        SoundDialogModel model(controller);
        EXPECT_FALSE(model.Fields().hasSound);
        EXPECT_EQ(model.Fields().loops, "0");
        EXPECT_FALSE(model.Fields().streamEnabled);

        m_host.QueueFileAnswer(wav);
        model.SelectSound();
        EXPECT_EQ(FrameSounds(), std::vector<std::string>{wav});
        EXPECT_TRUE(model.Fields().hasSound);
        EXPECT_EQ(model.Fields().fileName, wav);
        EXPECT_EQ(model.Fields().info, "  0.0 s, 11.0 kHz");  // 200 samples at 11,025 Hz
        EXPECT_FALSE(model.Fields().streamEnabled);           // a WAV sound does not stream
        EXPECT_TRUE(model.Changed());
        EXPECT_TRUE(doc->IsModified());

        // A second file replaces the first, which no other key frame uses: it leaves the movie.
        model.ChooseFile(mp3);
        EXPECT_EQ(FrameSounds(), std::vector<std::string>{mp3});
        EXPECT_TRUE(model.Fields().streamEnabled);
        EXPECT_FALSE(model.Fields().streamChecked);
        EXPECT_EQ(doc->GetCurrentMovie()->FindSoundByName(wav), nullptr);
    }
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"the same sound again", mp3, {mp3}},
        {"the prompt cancelled", std::nullopt, {mp3}},
        {"another extension", Path("c.txt"), {mp3}},
        {"a file that is not a sound", Path("d.wav"), {mp3}},
    };
    std::ofstream(Path("c.txt")) << "text";
    std::ofstream(Path("d.wav")) << "not a wave";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundDialogModel model(controller);
        doc->SetModifiedFlag(false);
        m_host.QueueFileAnswer(c.answer);
        model.SelectSound();
        EXPECT_EQ(FrameSounds(), c.sounds);
        EXPECT_FALSE(model.Changed());
        EXPECT_EQ(doc->GetCurrentMovie()->FindSoundByName(Path("d.wav")), nullptr);
    }
    // The unreadable file said why.
    ASSERT_FALSE(MessageTexts().empty());

    // Streaming marks the document but is no change for the opener.
    SoundDialogModel model(controller);
    doc->SetModifiedFlag(false);
    model.SetStream(true);
    EXPECT_EQ(Frame0().m_bStreamSound, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(model.Changed());
}

// Play hands a WAV file to the window, and plays an MP3 through its own small movie, shown in the
// Play window as the published movie would play it.
TEST_F(SoundDialogTest, PlayShowsAnMp3ThroughItsTestMovie) {
    doc->m_strWorkFolder = m_dir.string();
    std::vector<std::string> pages, files;
    FakePlayPageDialogs playPages(controller.Commands().PlayPages());
    playPages.playWindow = [&](const std::string& page, int width, int height, const std::string&) {
        pages.push_back(page + " " + std::to_string(width) + "x" + std::to_string(height));
    };
    SoundDialogModel model(controller);
    model.playSound = [&](CSwfSound&, const std::string& path) { files.push_back(path); };
    model.ChooseFile(Wav("a.wav"));
    model.Play();
    EXPECT_EQ(files, std::vector<std::string>{Path("a.wav")});
    EXPECT_TRUE(pages.empty());
    model.ChooseFile(Mp3("b.mp3"));
    model.Play();
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(pages, std::vector<std::string>{(m_dir / "~test.html").string() + " 200x100"});
}

TEST_F(SoundDialogTest, LoopsAreStoredAsTypedAndRemovingAsksFirst) {
    {
        // Without a sound the loops box stores nothing.
        SoundDialogModel model(controller);
        model.SetLoopsText("7");
        EXPECT_EQ(Frame0().m_nSlide, 0);
        EXPECT_FALSE(model.Changed());
        model.RemoveSound();  // nothing to remove: no question
        EXPECT_TRUE(m_host.Messages().empty());
    }
    SoundDialogModel model(controller);
    model.ChooseFile(Wav("a.wav"));
    struct Step {
        const char* text;
        int stored;
    };
    for (const Step& s : {Step{"1", 1}, Step{"10", 10}, Step{"", 0}, Step{"3x", 3}}) {
        doc->SetModifiedFlag(false);
        model.SetLoopsText(s.text);
        EXPECT_EQ(Frame0().m_nSlide, s.stored) << s.text;
        EXPECT_TRUE(doc->IsModified()) << s.text;
    }
    EXPECT_TRUE(model.Changed());

    m_host.QueueAnswer(platform::IDNO);
    model.RemoveSound();
    EXPECT_EQ(Frame0().GetSoundCount(), 1);
    m_host.QueueAnswer(platform::IDYES);
    model.RemoveSound();
    EXPECT_EQ(Frame0().GetSoundCount(), 0);
    EXPECT_FALSE(model.Fields().hasSound);
    EXPECT_EQ(model.Fields().loops, "0");
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{editor::score::kRemoveSoundAsk, editor::score::kRemoveSoundAsk}));
}

TEST_F(SoundDialogTest, TheEditorsMenuListsTheConfiguredEditorsOrSaysToAssignSome) {
    SoundDialogModel model(controller);
    app.m_AudioEditors.clear();
    EXPECT_TRUE(model.EditorMenu().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{editor::score::kNoAudioEditors});
    app.m_AudioEditors = {{"Wave", "/usr/bin/wave"}, {"Other", "/usr/bin/other"}};
    EXPECT_EQ(model.EditorMenu(), (std::vector<std::string>{"Wave", "Other"}));
    EXPECT_FALSE(model.RunEditorCommand(editor::cmd::ID_FIRST_SOUND_EDITOR + 6));
}

TEST(SoundInfoText, SecondsAndKilohertzArePadded) {
    EXPECT_EQ(editor::score::SoundInfoText(3.5f, 44100), "  3.5 s, 44.1 kHz");
    EXPECT_EQ(editor::score::SoundInfoText(12.5f, 8000), " 12.5 s,  8.0 kHz");
}

}  // namespace
}  // namespace glim::test
