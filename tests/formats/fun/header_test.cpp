#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "base/host/scripted_host.h"
#include "formats/fun/doc_header.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "test_support.h"

namespace glim {
namespace {

DocSettings Unusual() {
    DocSettings s;
    s.m_nMovieWidth = 640;
    s.m_nMovieHeight = 480;
    s.m_nFrameRate = 24;
    s.m_clrBackground = 0x00ABCDEF;
    s.m_strBackgroundImage = "images\\back.jpg";
    s.m_nBackgroundImageX = -3;
    s.m_nBackgroundImageY = 7;
    s.m_nBackgroundJpegQuality = 90;
    s.m_nJpegQuality = 40;
    s.m_nSoundBits = 2;
    s.m_nDefaultTweens = 9;
    s.m_bLoop = false;
    s.m_bTransparent = true;
    s.m_bJpegForAlphaImages = false;
    s.m_nSkinJpegQuality = 80;
    s.m_strFlashVars = "a=1&b=2";
    s.m_strMetaTitle = "Title \xC3\xA9";
    s.m_strMetaDescription = std::string(20000, 'd');
    s.m_strSwfSubfolder = "swf";
    s.m_bLoadFirst = false;
    s.m_bFlash6Components = true;
    s.m_bFlash8Components = true;
    s.m_bExportTransitionsGif = true;
    s.m_bCompress = false;
    s.m_nFlashVersion = 8;
    s.m_bVarIsObjectName = 1;
    return s;
}

TEST(DocHeader, DocumentHeaderRoundTripsEverySetting) {
    test::RecordingDoc source;
    source.m_Settings = Unusual();
    source.m_Settings.m_strRippleMode = "rippleL";
    FunWriter out(source);
    ASSERT_TRUE(WriteDocHeader(out, source, HeaderForm::Document));
    out.Tag("$end$");

    test::RecordingDoc target;
    test::PlainReader reader(target, "mem", /*open=*/true);
    ASSERT_TRUE(reader.ReadText(out.Text())) << testing::PrintToString(target.messages);
    EXPECT_EQ(target.m_Settings, source.m_Settings);
    EXPECT_EQ(target.m_nFileVersion, 94);
    EXPECT_EQ(target.m_nReadWidth, 640u);
    EXPECT_EQ(target.m_nReadHeight, 480u);
    EXPECT_EQ(target.m_clrReadBackground, 0x00ABCDEFu);

    // Writing what was read gives the same text.
    FunWriter again(target);
    ASSERT_TRUE(WriteDocHeader(again, target, HeaderForm::Document));
    again.Tag("$end$");
    EXPECT_EQ(again.Text(), out.Text());
}

TEST(DocHeader, BufferFormHasNoImageNoRippleModeAndNoSamples) {
    test::RecordingDoc doc;
    doc.m_Settings.m_strBackgroundImage = "back.jpg";
    doc.m_Settings.m_strRippleMode = "ripple";
    FunWriter out(doc);
    ASSERT_TRUE(WriteDocHeader(out, doc, HeaderForm::Buffer));
    const std::string& t = out.Text();
    EXPECT_NE(t.find("$jpeg$\r\n\r\n$xi$"), std::string::npos);
    EXPECT_EQ(t.find("$rmode$"), std::string::npos);
    EXPECT_NE(t.find("$sam$\r\n$nss$\r\n0\r\n$ngs$\r\n0\r\n$esa$\r\n"), std::string::npos);
    EXPECT_EQ(t.rfind("$v$\r\n94\r\n$mw$\r\n550\r\n$mh$\r\n300\r\n$fr$\r\n16\r\n$bgc$\r\n16777215\r\n", 0), 0u);
}

TEST(DocHeader, OnlyTheOpenReaderKeepsSettings) {
    test::RecordingDoc source;
    source.m_Settings = Unusual();
    FunWriter out(source);
    ASSERT_TRUE(WriteDocHeader(out, source, HeaderForm::Document));
    out.Tag("$end$");
    test::RecordingDoc target;
    test::PlainReader paste(target, "mem", /*open=*/false);
    ASSERT_TRUE(paste.ReadText(out.Text()));
    EXPECT_EQ(target.m_Settings, DocSettings());
    EXPECT_EQ(target.m_nReadWidth, 640u);
    EXPECT_EQ(target.m_clrReadBackground, 0x00ABCDEFu);
}

// Values no setting accepts (a damaged or hand-made file) are held to the
// settings' limits, for every reader.
TEST(DocHeader, ValuesBeyondTheSettingsAreHeldToThem) {
    struct Case {
        const char* name;
        const char* values;  // $mw$ $mh$ $fr$ $xi$ $yi$ $q$ $sq$ $sb$ $dt$
        DocSettings expected;
    };
    auto settings = [](unsigned w, unsigned h, unsigned fr, int xi, int yi, int q, int sq, int sb, unsigned dt) {
        DocSettings s;
        s.m_nMovieWidth = w;
        s.m_nMovieHeight = h;
        s.m_nFrameRate = fr;
        s.m_nBackgroundImageX = xi;
        s.m_nBackgroundImageY = yi;
        s.m_nBackgroundJpegQuality = q;
        s.m_nJpegQuality = sq;
        s.m_nSoundBits = sb;
        s.m_nDefaultTweens = dt;
        return s;
    };
    const Case cases[] = {
        {"huge", "99999999 -7 100000 2147483647 -2147483648 1000 200 99 50000",
         settings(2880, 1, 120, 2880, -2880, 100, 100, 5, 10000)},
        // Numbers past the int range are larger still: they take the largest value.
        {"unsigned", "4294967289 2147483648 4294967295 0 0 85 85 4 4294967295",
         settings(2880, 2880, 120, 0, 0, 85, 85, 4, 10000)},
        {"negative", "-1 0 -5 -3000 3000 -1 -1 -9 -1", settings(1, 1, 1, -2880, 2880, 0, 0, 2, 0)},
        {"limits", "2880 1 120 -2880 2880 0 100 2 10000", settings(2880, 1, 120, -2880, 2880, 0, 100, 2, 10000)},
        // Beyond 32 bits or the double's range a number takes the nearest limit; it does not wrap
        // round to a small one.
        {"beyond 32 bits", "4294967296 -4294967296 1e400 -1e400 1e-400 -0 +12 4 18446744073709551617",
         settings(2880, 1, 120, -2880, 0, 0, 12, 4, 10000)},
        {"fractions", "640.9 0.5 24.99 -0.5 7.5 99.9 50 4.2 12.7", settings(640, 1, 24, 0, 7, 99, 50, 4, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string v[9];
        std::istringstream in(c.values);
        for (std::string& x : v) in >> x;
        const std::string text = "$v$\n94\n$mw$\n" + v[0] + "\n$mh$\n" + v[1] + "\n$fr$\n" + v[2] +
                                 "\n$bgc$\n16777215\n$jpeg$\n\n$xi$\n" + v[3] + "\n$yi$\n" + v[4] + "\n$q$\n" + v[5] +
                                 "\n$sq$\n" + v[6] + "\n$sb$\n" + v[7] + "\n$dt$\n" + v[8] + "\n$end$\n";
        for (bool open : {true, false}) {
            test::RecordingDoc doc;
            test::PlainReader reader(doc, "mem", open);
            ASSERT_TRUE(reader.ReadText(text)) << testing::PrintToString(doc.messages);
            EXPECT_EQ(doc.m_nReadWidth, c.expected.m_nMovieWidth);
            EXPECT_EQ(doc.m_nReadHeight, c.expected.m_nMovieHeight);
            EXPECT_EQ(doc.m_Settings, open ? c.expected : DocSettings());
        }
    }
}

// A header value that is no number is refused with its field's tag, in every field; a larger
// number never reads as a smaller one.
TEST(DocHeader, ValuesThatAreNoNumberAreRefusedWithTheirField) {
    const char* const tags[] = {"$mw$", "$mh$", "$fr$", "$xi$", "$yi$", "$q$", "$sq$", "$sb$", "$dt$"};
    const char* const good[] = {"640", "480", "12", "0", "0", "85", "85", "4", "8"};
    // The messages name the fields by their long tags.
    const char* const shown[] = {"$mw$",      "$mh$",      "$framerate$", "$ximage$",       "$yimage$",
                                 "$quality$", "$quality$", "$sb$",        "$defaulttweens$"};
    for (const char* bad : {"nan", "inf", "-inf", "-nan", "12abc", "", "abc", "0x10", "1e", "- 5", "++1"}) {
        for (int field = 0; field < 9; ++field) {
            SCOPED_TRACE(std::string(tags[field]) + " = '" + bad + "'");
            std::string text = "$v$\n94\n";
            for (int i = 0; i < 9; ++i) {
                text += std::string(tags[i]) + "\n" + (i == field ? bad : good[i]) + "\n";
                if (i == 2) text += "$bgc$\n16777215\n$jpeg$\n\n";
            }
            text += "$end$\n";
            test::RecordingDoc doc;
            test::PlainReader reader(doc, "mem");
            EXPECT_FALSE(reader.ReadText(text));
            ASSERT_EQ(doc.messages.size(), 1u);
            EXPECT_EQ(doc.messages[0], std::string("bad value for ") + shown[field] + " in CFunDoc");
            EXPECT_EQ(doc.m_Settings, DocSettings());
        }
    }
    // Growing widths read as widths that never shrink.
    unsigned last = 0;
    for (const char* width : {"-1e400", "-4294967296", "-1", "-0", "0", "1", "2", "2879.5", "2880", "2147483647",
                              "2147483648", "4294967295", "4294967296", "1e400"}) {
        SCOPED_TRACE(width);
        test::RecordingDoc doc;
        test::PlainReader reader(doc, "mem");
        ASSERT_TRUE(reader.ReadText(std::string("$v$\n94\n$mw$\n") + width +
                                    "\n$mh$\n480\n$fr$\n12\n$bgc$\n0\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n85\n$sq$\n85\n"
                                    "$sb$\n4\n$dt$\n8\n$end$\n"));
        EXPECT_GE(doc.m_Settings.m_nMovieWidth, last);
        last = doc.m_Settings.m_nMovieWidth;
    }
    EXPECT_EQ(last, 2880u);
}

struct VersionCase {
    const char* name;
    const char* text;
    bool ok;
    const char* message;
};

class HeaderVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(HeaderVersions, ReadsWhatEachVersionWrote) {
    const VersionCase& c = GetParam();
    test::RecordingDoc doc;
    test::PlainReader reader(doc, "mem");
    EXPECT_EQ(reader.ReadText(c.text), c.ok);
    if (c.ok) {
        EXPECT_TRUE(doc.messages.empty()) << doc.messages.front();
    } else {
        ASSERT_EQ(doc.messages.size(), 1u);
        EXPECT_EQ(doc.messages[0], c.message);
        // A refused header changes no setting.
        EXPECT_EQ(doc.m_Settings, DocSettings());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderVersions,
    ::testing::Values(
        VersionCase{"v2", "$v$\n2\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$defaulttweens$\n5\n$end$\n", true, ""},
        VersionCase{"v7",
                    "$v$\n7\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n"
                    "$q$\n85\n$dt$\n6\n$end$\n",
                    true, ""},
        VersionCase{"v15",
                    "$v$\n15\n$moviewidth$\n1\n$movieheight$\n2\n$framerate$\n3\n$bgcolor$\n4\n"
                    "$jpeg$\n\n$ximage$\n0\n$yimage$\n0\n$quality$\n85\n$sq$\n85\n$dt$\n6\n"
                    "$ldp$\n0\n$lds$\nLoading\n$ldc$\n0\n$ldz$\n10\n$end$\n",
                    true, ""},
        VersionCase{"lang", "$version$\n2\n$lang$\nen\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$dt$\n5\n$end$\n", true,
                    ""},
        VersionCase{"v95", "$v$\n95\n$mw$\n1\n", false,
                    "WARNING: File you are loading was created by a version of Glimmerstride later "
                    "than the current one"},
        VersionCase{"notours", "$x$\n94\n", false, "This file was not created by Glimmerstride."},
        VersionCase{"nosq",
                    "$v$\n8\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n"
                    "$q$\n85\n$dt$\n6\n",
                    false, "expected $quality$ in CFunDoc"},
        VersionCase{"v3nojpeg", "$v$\n3\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$dt$\n5\n", false,
                    "expected $jpeg$ in CFunDoc"},
        VersionCase{"nofr", "$v$\n2\n$mw$\n1\n$mh$\n2\n$bgc$\n4\n", false, "expected $framerate$ in CFunDoc"},
        VersionCase{"nomw", "$v$\n2\n$lang$\nen\n$mh$\n2\n", false, "expected $mw$ in CFunDoc"},
        VersionCase{"truncated", "$v$\n94\n$mw$\n550\n", false, "expected $mh$ in CFunDoc"},
        VersionCase{"legacyfont",
                    "$v$\n34\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n"
                    "$yi$\n0\n$q$\n85\n$sq$\n85\n$sb$\n4\n$dt$\n6\n$ldp$\n50\n$sty$\n0\n"
                    "$pf$\n\n$lds$\nWait\n$ldc$\n255\n$ldz$\n12\n$lcs$\n$ltf$\nArial\n"
                    "$ltw$\n700\n$lti$\n1\n$pb$\n0\n$end$\n",
                    true, ""},
        VersionCase{"legacybar",
                    "$v$\n30\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n"
                    "$yi$\n0\n$q$\n85\n$sq$\n85\n$sb$\n4\n$dt$\n6\n$ldp$\n50\n$sty$\n0\n"
                    "$pf$\n\n$lds$\nWait\n$ldc$\n255\n$ldz$\n12\n$pb$\n1\n$pbc$\n1\n"
                    "$pbt$\n2\n$pbw$\n3\n$pbx$\n4\n",
                    false, "expected $pbh$ in CFunDoc"},
        VersionCase{"legacyltf",
                    "$v$\n40\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n"
                    "$yi$\n0\n$q$\n85\n$sq$\n85\n$sb$\n4\n$dt$\n6\n$ldp$\n50\n$sty$\n0\n"
                    "$pf$\n\n$lds$\nWait\n$ldc$\n255\n$ldz$\n12\n$lcs$\n1\nArial\n",
                    false, "expected $ltf$ in CFunFile"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

class LegacyDoc : public test::RecordingDoc {
public:
    int applied = 0;
    LegacyPreloader last;
    void ApplyLegacyPreloader(const LegacyPreloader& values) override {
        ++applied;
        last = values;
    }
};

TEST(DocHeader, LegacyPreloaderValuesReachTheOpenReadersDocument) {
    const char* base =
        "$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n85\n$sq$\n85\n"
        "$sb$\n4\n$dt$\n6\n$ldp$\n50\n$sty$\n1\n$pf$\nintro.fun\n$lds$\nWait\n$ldc$\n255\n$ldz$\n12\n"
        "$lcs$\n300\n$ltf$\nArial\n$ltw$\n700\n$lti$\n1\n$pb$\n1\n$pbc$\n9\n$pbt$\n2\n$pbw$\n100\n"
        "$pbh$\n8\n$pbx$\n5\n$pby$\n6\n$end$\n";
    {
        LegacyDoc doc;
        test::PlainReader reader(doc, "mem");
        ASSERT_TRUE(reader.ReadText(std::string("$v$\n40\n") + base));
        ASSERT_EQ(doc.applied, 1);
        EXPECT_TRUE(doc.last.on);
        EXPECT_EQ(doc.last.percent, 50);
        EXPECT_EQ(doc.last.style, 1);
        EXPECT_EQ(doc.last.movieFile, "intro.fun");
        EXPECT_EQ(doc.last.loadingText, "Wait");
        EXPECT_EQ(doc.last.charSet, 300 & 0xFF);
        EXPECT_EQ(doc.last.fontName, "Arial");
        EXPECT_EQ(doc.last.fontWeight, 700);
        EXPECT_TRUE(doc.last.progressBar);
        EXPECT_EQ(doc.last.barWidth, 100);
        EXPECT_EQ(doc.last.barY, 6);
    }
    {
        // Before version 12 a "$ldp$" value leaves the preloader off.
        LegacyDoc doc;
        test::PlainReader reader(doc, "mem");
        const char* v11 =
            "$v$\n11\n$mw$\n1\n$mh$\n2\n$fr$\n3\n$bgc$\n4\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n85\n"
            "$sq$\n85\n$dt$\n6\n$ldp$\n50\n$lds$\nWait\n$ldc$\n0\n$ldz$\n10\n$end$\n";
        ASSERT_TRUE(reader.ReadText(v11));
        EXPECT_FALSE(doc.last.on);
    }
    {
        // Version 72 and later have no legacy block; other readers never apply one.
        LegacyDoc doc;
        test::PlainReader reader(doc, "mem", /*open=*/false);
        ASSERT_TRUE(reader.ReadText(std::string("$v$\n40\n") + base));
        EXPECT_EQ(doc.applied, 0);
    }
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

TEST(DocHeader, AMissingLegacyPreloaderMovieIsAskedFor) {
    struct Case {
        std::optional<std::string> answer;
        bool found;
        const char* file;
        const char* message;
    } cases[] = {
        {std::nullopt, true, "intro.fun", nullptr},
        {std::string("/docs/movies/Other.FUN"), false, "movies/Other.FUN", nullptr},
        {std::string("/docs/picture.png"), false, "", "Preloader file is not a .fun file."},
        {std::nullopt, false, "", nullptr},
    };
    for (const Case& c : cases) {
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        host.QueueFileAnswer(c.answer);
        LegacyPreloader p;
        p.on = true;
        p.style = 1;
        p.movieFile = "intro.fun";
        LocateLegacyPreloaderFile(
            p, [&](const std::string&) { return c.found; },
            [](const std::string& path) { return path.substr(std::string("/docs/").size()); });
        EXPECT_EQ(p.movieFile, c.file);
        EXPECT_EQ(host.FilePrompts().size(), c.found ? 0u : 1u);
        if (!c.found) {
            EXPECT_EQ(host.FilePrompts()[0].prompt.filter, "*.fun|*.fun||");
        }
        ASSERT_EQ(host.Messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(host.Messages()[0].text, c.message);
        }
    }
}

}  // namespace
}  // namespace glim
