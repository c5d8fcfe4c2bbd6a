// A bitmap edited in an external editor (a small script stands in for it) is
// loaded again when the editor ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/host/scripted_host.h"
#include "editor/commands/media_edit.h"
#include "document/fun_doc.h"
#include "formats/image/image_file.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_reload.h"
#include "model/movie/frame_order.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;

struct Reloader : movieops::MediaReloader {
    void ReloadBitmap(CShapeBitmap& b) override { bitmaps.push_back(&b); }
    void ReloadSound(CSwfSound& s) override { sounds.push_back(&s); }
    std::vector<CShapeBitmap*> bitmaps;
    std::vector<CSwfSound*> sounds;
};

TEST(MediaEdit, AnEditedBitmapIsLoadedAgainWhenTheEditorEnds) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    TempFolder dir;
    const fs::path script = dir / "editor.sh";
    std::ofstream(script) << "#!/bin/sh\nprintf changed > \"$1\"\n";
    fs::permissions(script, fs::perms::owner_all);
    std::ofstream(dir / "logo.png") << "old";

    std::vector<app::EditorEntry> audio{{"Sound editor", script.string()}}, image{{"Image editor", script.string()}};
    int running = 0;
    std::atomic<int> notify{1};
    app::ExternalEditors editors(audio, image, running, notify);

    BasicMovieContext doc;
    CFunMovie movie;
    movie.SetDocument(&doc);
    auto owned = std::make_unique<CShapeBitmap>("logo.png");
    CShapeBitmap* bitmap = owned.get();
    movie.m_ShapeBitmaps.push_back(std::move(owned));
    Reloader reloader;
    {
        editor::MediaEditSession session(editors, movie, reloader);
        ASSERT_TRUE(session.EditBitmap(0, *bitmap, dir.Path().string()));
        editors.WaitForEnd();
        host.FireAllTimers();
        EXPECT_EQ(reloader.bitmaps, std::vector<CShapeBitmap*>{bitmap});
        EXPECT_EQ(ReadFile(dir / "logo.png"), "changed");
        EXPECT_FALSE(editors.IsRunning());

        // A sound: the changed sounds of the movie are loaded again.
        std::ofstream(dir / "beep.wav") << "old";
        movie.m_Sounds.push_back(std::make_unique<CSwfSound>((dir / "beep.wav").string()));
        ASSERT_TRUE(session.EditSound(0, *movie.m_Sounds[0], dir.Path().string()));
        editors.WaitForEnd();
        host.FireAllTimers();
        EXPECT_EQ(reloader.sounds.size(), 1u);

        // A bitmap that left the movie meanwhile is not touched.
        ASSERT_TRUE(session.EditBitmap(0, *bitmap, dir.Path().string()));
        owned = std::move(movie.m_ShapeBitmaps[0]);
        movie.m_ShapeBitmaps.clear();
        editors.WaitForEnd();
        host.FireAllTimers();
        EXPECT_EQ(reloader.bitmaps.size(), 1u);

        // A session that goes while its editor runs hears nothing more.
        movie.m_ShapeBitmaps.push_back(std::move(owned));
        ASSERT_TRUE(session.EditBitmap(0, *bitmap, dir.Path().string()));
    }
    editors.WaitForEnd();
    host.FireAllTimers();
    EXPECT_EQ(reloader.bitmaps.size(), 1u);
    EXPECT_FALSE(editors.IsRunning());
    movie.DeleteContents();
}

Bitmap32 PlainBitmap(int w, int h, std::uint32_t colour) {
    Bitmap32 b;
    b.Create(w, h);
    std::fill(b.pixels.begin(), b.pixels.end(), colour);
    return b;
}

TEST(MediaEdit, TheEditedPictureIsDecodedAgainAndAVanishedOneIsMarkedMissing) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    TempFolder dir;
    const fs::path picture = dir / "pic.png", edited = dir / "edited.png";
    ASSERT_TRUE(WritePng(PlainBitmap(2, 1, 0xFF0000), picture.string()));
    ASSERT_TRUE(WritePng(PlainBitmap(3, 2, 0x0000FF), edited.string()));
    // The editor stands in for a painter who saves the picture bigger and blue.
    const fs::path script = dir / "painter.sh";
    std::ofstream(script) << "#!/bin/sh\ncp \"" << edited.string() << "\" \"$1\"\n";
    fs::permissions(script, fs::perms::owner_all);
    std::vector<app::EditorEntry> audio, image{{"Painter", script.string()}};
    int running = 0;
    std::atomic<int> notify{1};
    app::ExternalEditors editors(audio, image, running, notify);

    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    CFunMovie& movie = *doc.GetMainMovie();
    auto owned = std::make_unique<CDavBitmap>(picture.string());
    CDavBitmap* bitmap = owned.get();
    movie.m_ShapeBitmaps.push_back(std::move(owned));
    ASSERT_TRUE(bitmap->Load(&doc, true, true, false));
    ASSERT_EQ(bitmap->Picture().width, 2);

    MediaFileReloader reloader(doc);
    editor::MediaEditSession session(editors, movie, reloader);
    ASSERT_TRUE(session.EditBitmap(0, *bitmap, dir.Path().string()));
    editors.WaitForEnd();
    host.FireAllTimers();
    EXPECT_EQ(bitmap->Picture().width, 3);
    EXPECT_EQ(bitmap->Picture().height, 2);
    EXPECT_EQ(bitmap->Picture().pixels[0] & 0xFFFFFF, 0x0000FFu);
    EXPECT_FALSE(bitmap->m_bMissing);

    // The movie's pass over changed files: a file that went is marked missing, not reloaded.
    fs::remove(picture);
    EXPECT_EQ(movieops::ReloadChangedBitmaps(movie, 0, reloader), 0);
    EXPECT_TRUE(bitmap->m_bMissing);
}

}  // namespace
}  // namespace glim::test
