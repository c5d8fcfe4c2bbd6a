// Documents of movie clips nested deep: a document as deep as the reader takes opens, and every
// walk over its movies (the set-up after the open, the save, the export, the drawing, the places a
// symbol is used) goes all the way down; a deeper one is refused with a message and the open
// document stays.

#include "doc_fixture.h"

#include <algorithm>
#include <vector>

#include "document/movie_insert.h"
#include "document/swf_import/swf_file_import.h"
#include "document/symbol_uses.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/swf/button.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "kinds/clip/clip.h"
#include "render/frame/frame_draw.h"
#include "support/clip_shapes.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

const char* kHeader =
    "$v$\n94\n$mw$\n550\n$mh$\n300\n$fr$\n16\n$bgc$\n16777215\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n85\n$sq$\n85\n"
    "$sb$\n4\n$dt$\n6\n$loop$\n1\n$wm$\n0\n$j32$\n1\n$sjq$\n95\n$fva$\n\n$mdt$\n\n$mdd$\n\n$fol$\n\n$ldf$\n1\n"
    "$lcp$\n0\n$lcp8$\n0\n$ltg$\n0\n$zc$\n1\n$fv$\n-2\n$vo$\n0\n$sam$\n$nss$\n0\n$ngs$\n0\n$esa$\n"
    "$sce$\n$n$\nScene 1\n$s$\n1\n";

// A movie of one key frame and `parents` shape parents.
std::string MovieHead(int number, int parents) {
    return "$fnm$\n$si$\n" + std::to_string(number) + "\n$nr$\n1\n$des$\n\n$lnk$\n\n" +
           "$nso$\n0\n$nbi$\n0\n$ncp$\n0\n$nfo$\n0\n$ngp$\n0\n$nho$\n0\n$nbp$\n0\n$nsp$\n" + std::to_string(parents) +
           "\n$nfr$\n1\n";
}

// Clip "mc<n>" up to its nested movie.
std::string ClipHead(int n) {
    return "$spp$\n$n$\nmc" + std::to_string(n) +
           "\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n-1\n$sw$\n0\n$wx$\n5\n$wy$\n5\n$wc$\n0\n$wt$\n192\n$bm$\n1\n"
           "$rx$\n-1\n$ry$\n-1\n$id$\n\n$dcm$\n$dce$\n$kp$\n0\n$bc$\n0\n$mci$\n0\n$mc$\n";
}

// A key frame, with the movie's one clip placed at (0, 0) or empty.
std::string KeyFrame(bool placesClip) {
    const std::string frame = "$kf$\n$n$\n\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n";
    if (!placesClip) return frame + "0\n";
    return frame +
           "1\n$sps$\n$p$\n0\n$gp$\n-1\n$x$\n0\n$y$\n0\n$bc$\n0\n$fc$\n1\n$ot$\n0\n$oc$\n0\n$ba$\n0\n$oa$\n0\n"
           "$rx$\n-1\n$ry$\n-1\n$ea$\n0\n$sx$\n1\n$sy$\n1\n$cos$\n0\n$sin$\n0\n";
}

// The main movie shows clip mc0, whose movie shows mc1, and so on: `depth` movies below the main
// movie, the deepest empty.
std::string NestedClipsDocument(int depth) {
    std::string text = kHeader;
    for (int i = 0; i < depth; ++i) text += MovieHead(i + 1, 1) + ClipHead(i);
    text += MovieHead(depth + 1, 0) + KeyFrame(false);
    for (int i = 0; i < depth; ++i) text += "$mce$\n" + KeyFrame(true);
    return text + "$end$\n";
}

// The deepest movie down the first shape parents, and how many movies lie above it.
CFunMovie* Deepest(CFunMovie& main, int& depth) {
    CFunMovie* movie = &main;
    depth = 0;
    while (movie->GetShapeParentCount() > 0 && movie->GetShapeParent(0)->GetNestedMovie()) {
        movie = movie->GetShapeParent(0)->GetNestedMovie();
        ++depth;
    }
    return movie;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// A SWF whose sprite k places sprite k - 1 and whose main timeline places the last of `count`.
std::string NestedSpritesSwf(int count) {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    auto place = [&w](int id) {
        swf::PlaceObject p;
        p.depth = 1;
        p.characterId = static_cast<uint16_t>(id);
        p.matrix = swf::Matrix::Translate(swf::Twips(0), swf::Twips(0));
        swf::WritePlaceObject2(w, p);
        w.WriteShowFrame();
    };
    swf::BeginDefineSprite(w, 1, 1);
    w.WriteShowFrame();
    swf::EndDefineSprite(w);
    for (int k = 2; k <= count; ++k) {
        swf::BeginDefineSprite(w, static_cast<uint16_t>(k), 1);
        place(k - 1);
        swf::EndDefineSprite(w);
    }
    place(count);
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

using DeepNesting = DocTest;

TEST_F(DeepNesting, ADocumentAsDeepAsTheReaderTakesOpensSavesExportsAndDraws) {
    WriteBytes(Path("deep.fun"), NestedClipsDocument(kMaxMovieNesting));
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(Path("deep.fun"))) << MessageTexts().front();
    EXPECT_TRUE(MessageTexts().empty());
    int depth = 0;
    CFunMovie* deepest = Deepest(*doc->GetMainMovie(), depth);
    ASSERT_EQ(depth, kMaxMovieNesting);
    const ColorRef blue = MakeRgb(0, 0, 255);
    AddSquareTo(*doc, *deepest, 0, 0, 0, 40, blue);

    // The square at the bottom is drawn through every clip above it.
    RasterCanvas canvas;
    ASSERT_TRUE(canvas.Create(600, 400));
    canvas.Fill(0xFFFFFF);
    draw::KeyFrameDrawArgs args;
    args.kinds = &doc->Kinds();
    args.canvas = &canvas;
    args.drawMarks = false;
    draw::DrawKeyFrame(*doc->GetMainMovie()->GetKeyFrame(0), args);
    const std::uint32_t* pixels = canvas.Pixels();
    EXPECT_GT(std::count(pixels, pixels + 600 * 400, 0x0000FFu), 100);

    // The innermost clip is used once, at the end of the path through all the others.
    EXPECT_EQ(CountAllSymbolUses(*doc->GetMainMovie())[deepest], 1);
    const std::vector<std::string> paths = CollectSymbolUsePaths(*doc->GetMainMovie(), *deepest);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].starts_with("Main Movie/mc0/mc1/"));
    EXPECT_TRUE(paths[0].ends_with("/mc1998/mc1999"));

    ASSERT_TRUE(doc->OnSave(Path("saved.fun")));
    ASSERT_TRUE(doc->ExportSwfMovie(Path("deep.swf"), true, true)) << MessageTexts().front();
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(FileBytes(Path("deep.swf")), swf, error)) << error;
    EXPECT_EQ(std::count_if(swf.tags.begin(), swf.tags.end(),
                            [](const swf::test::ReadTag& t) { return t.code == swf::TagCode::DefineSprite; }),
              kMaxMovieNesting);

    // What was saved opens again, the square at the bottom.
    auto again = NewDoc();
    ASSERT_TRUE(again->OpenFunFile(Path("saved.fun"))) << MessageTexts().front();
    CFunMovie* read = Deepest(*again->GetMainMovie(), depth);
    EXPECT_EQ(depth, kMaxMovieNesting);
    EXPECT_EQ(read->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_TRUE(MessageTexts().empty());
}

// The SWF import ends at as many characters as a document may nest clips: the deepest movie it
// makes is saved and opens again.
TEST_F(DeepNesting, TheDeepestSpritesTheSwfImportTakesOpenAgainOnceSaved) {
    WriteBytes(Path("nested.swf"), NestedSpritesSwf(static_cast<int>(kSwfMaxListSlots)));
    auto doc = NewDoc();
    m_host.QueueFolderAnswer(m_dir.string());
    SwfMovieImportResult result;
    ASSERT_EQ(ImportSwfFileIntoMovie(*doc, Path("nested.swf"), {}, &result), 1);
    EXPECT_TRUE(result.ok) << result.error;
    int depth = 0;
    Deepest(*doc->GetMainMovie(), depth);
    EXPECT_EQ(depth, kMaxMovieNesting);
    ASSERT_TRUE(doc->OnSave(Path("imported.fun")));

    auto again = NewDoc();
    EXPECT_TRUE(again->OpenFunFile(Path("imported.fun"))) << MessageTexts().back();
    Deepest(*again->GetMainMovie(), depth);
    EXPECT_EQ(depth, kMaxMovieNesting);
}

TEST_F(DeepNesting, ADeeperDocumentIsRefusedAndTheOpenDocumentStays) {
    WriteBytes(Path("shallow.fun"), NestedClipsDocument(2));
    WriteBytes(Path("deeper.fun"), NestedClipsDocument(kMaxMovieNesting + 1));
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(Path("shallow.fun")));
    CFunMovie* main = doc->GetMainMovie();

    EXPECT_FALSE(doc->OpenFunFile(Path("deeper.fun")));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The file " + Path("deeper.fun") +
                                                       " is not opened: it holds movie clips nested more than "
                                                       "2,000 deep."});
    EXPECT_EQ(doc->GetPathName(), Path("shallow.fun"));
    EXPECT_EQ(doc->GetMainMovie(), main);
    EXPECT_EQ(doc->GetCurrentMovie(), main);
    int depth = 0;
    Deepest(*main, depth);
    EXPECT_EQ(depth, 2);
    EXPECT_TRUE(doc->OnSave(Path("shallow.fun")));
}

// A document inserted into a movie deep in the tree nests its clips below that movie: it is taken
// only while the whole tree stays within the depth an open takes, and refused past it with the
// movie left as it was.
TEST_F(DeepNesting, AnInsertIntoADeepMovieStaysWithinTheDepthAnOpenTakes) {
    WriteBytes(Path("deep.fun"), NestedClipsDocument(1500));
    WriteBytes(Path("fits.fun"), NestedClipsDocument(kMaxMovieNesting - 1500));
    WriteBytes(Path("deeper.fun"), NestedClipsDocument(kMaxMovieNesting - 1500 + 1));
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(Path("deep.fun")));
    int depth = 0;
    CFunMovie* deepest = Deepest(*doc->GetMainMovie(), depth);
    ASSERT_EQ(depth, 1500);
    m_host.ClearRecords();

    EXPECT_FALSE(LoadMovieFile(*doc, *deepest, Path("deeper.fun"), false, false));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The file " + Path("deeper.fun") +
                                                       " is not opened: it holds movie clips nested more than "
                                                       "2,000 deep."});
    EXPECT_EQ(deepest->GetAltFrameCount(), 0);
    EXPECT_EQ(deepest->GetShapeParentCount(), 0);

    m_host.ClearRecords();
    EXPECT_TRUE(LoadMovieFile(*doc, *deepest, Path("fits.fun"), false, false)) << MessageTexts().front();
    Deepest(*doc->GetMainMovie(), depth);
    EXPECT_EQ(depth, kMaxMovieNesting);
}

}  // namespace
}  // namespace glim::test
