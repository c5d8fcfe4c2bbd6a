// Numbers beyond what the settings, a float or a SWF file can hold: a document
// holding them is held to the settings or refused with the reader's message,
// and an export of such a movie fails with a message instead of writing wrong
// numbers.

#include <algorithm>

#include "doc_fixture.h"
#include "swf_parse.h"

#include "document/swf_body.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/vertex.h"

namespace glim::test {
namespace {

using HugeValues = DocTest;

// A 40 x 40 square at (10, 10) in one key frame.
NSidedByFrame* AddHugeSquare(CFunDoc& doc) {
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* square = parent.get();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(200, 20, 20), 1, MakeRgb(0, 0, 0), 1);
    NSidedByFrame* s = state.get();
    state->AddLineVertexAt(10, 10, 0);
    state->AddLineVertexAt(50, 10, 0);
    state->AddLineVertexAt(50, 50, 0);
    state->AddLineVertexAt(10, 50, 0);
    std::unique_ptr<ShapeByFrame> owned = std::move(state);
    EXPECT_EQ(doc.GetKeyFrame(0)->AddShapeNoUndo(owned, &doc), 1);
    return s;
}

// The text with the value line after the n-th line `tag` (from 0) replaced.
std::string WithValue(std::string text, const std::string& tag, int n, const std::string& value) {
    size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = text.find("\r\n" + tag + "\r\n", at);
        if (at == std::string::npos) return {};
        at += tag.size() + 4;
    }
    text.replace(at, text.find("\r\n", at) - at, value);
    return text;
}

TEST_F(HugeValues, AStageBeyondTheSettingsOpensAtTheirLimits) {
    auto doc = NewDoc();
    doc->m_bSaveCompressed = false;
    AddHugeSquare(*doc);
    ASSERT_TRUE(doc->OnSave(Path("square.fun")));
    std::string text = ReadBytes(Path("square.fun"));
    text = WithValue(WithValue(text, "$mw$", 0, "99999999"), "$mh$", 0, "-7");
    WriteBytes(Path("stage.fun"), text);

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(Path("stage.fun")));
    EXPECT_EQ(read->m_Settings.m_nMovieWidth, 2880u);
    EXPECT_EQ(read->m_Settings.m_nMovieHeight, 1u);
    ASSERT_TRUE(read->ExportSwfMovie(Path("stage.swf"), true, true));
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;
    SwfFile f = ParseSwf(ReadBytes(Path("stage.swf")));
    EXPECT_EQ(f.frameWidthTwips, 2880 * 20);
    EXPECT_EQ(f.frameHeightTwips, 20);

    // Values beyond 32 bits saturate at the largest the setting allows; they do not wrap round.
    struct Case {
        const char* tag;
        const char* value;
        unsigned DocSettings::*field;
        unsigned expected;
    };
    const Case cases[] = {
        {"$mw$", "4294967296", &DocSettings::m_nMovieWidth, 2880},
        {"$mh$", "4294967297", &DocSettings::m_nMovieHeight, 2880},
        {"$fr$", "4294967296", &DocSettings::m_nFrameRate, 120},
        {"$dt$", "18446744073709551617", &DocSettings::m_nDefaultTweens, 10000},
        {"$mh$", "-4294967296", &DocSettings::m_nMovieHeight, 1},
    };
    const std::string saved = ReadBytes(Path("square.fun"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.value);
        WriteBytes(Path("wide.fun"), WithValue(saved, c.tag, 0, c.value));
        auto wide = NewDoc();
        ASSERT_TRUE(wide->OpenFunFile(Path("wide.fun")));
        EXPECT_EQ(wide->m_Settings.*c.field, c.expected);
    }
}

TEST_F(HugeValues, PointsBeyondWhatAFloatOrASwfHoldsAreRefused) {
    auto doc = NewDoc();
    doc->m_bSaveCompressed = false;
    AddHugeSquare(*doc);
    ASSERT_TRUE(doc->OnSave(Path("square.fun")));
    const std::string text = ReadBytes(Path("square.fun"));
    struct Case {
        const char* tag;
        int n;
        const char* value;
        const char* message;  // none: the file opens
    };
    // "$x$" 0 is the shape's position, "$x$" 1 its first point.
    const Case cases[] = {
        {"$x$", 1, "1e308", "bad value for $xpoint$ in CVertexByFrame"},
        {"$x$", 1, "2e8", "bad value for $xpoint$ in CVertexByFrame"},
        {"$y$", 2, "-3.5e38", "bad value for $ypoint$ in CVertexByFrame"},
        {"$x$", 1, "16777216", nullptr},
        {"$y$", 0, "-1e10", "bad value for $ytranslate$ in ShapeByFrame"},
        {"$su$", 0, "1e39", "bad value for $su$ in ShapeWVByFrame"},
        {"$su$", 0, "3e38", nullptr},
        // Text that is no finite number is no place either.
        {"$x$", 1, "nan", "bad value for $xpoint$ in CVertexByFrame"},
        {"$y$", 2, "-inf", "bad value for $ypoint$ in CVertexByFrame"},
        {"$x$", 0, "inf", "bad value for $xtranslate$ in ShapeByFrame"},
        {"$su$", 0, "-nan", "bad value for $su$ in ShapeWVByFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.value);
        const std::string damaged = WithValue(text, c.tag, c.n, c.value);
        ASSERT_FALSE(damaged.empty());
        WriteBytes(Path("damaged.fun"), damaged);
        m_host.ClearRecords();
        auto read = NewDoc();
        EXPECT_EQ(read->OpenFunFile(Path("damaged.fun")), c.message == nullptr);
        if (c.message) {
            ASSERT_FALSE(m_host.Messages().empty());
            EXPECT_EQ(m_host.Messages().back().text, c.message);
        }
    }
}

// A movie that no SWF can hold (the model got there by editing, not from a
// file) makes the export fail with a message and no file.
TEST_F(HugeValues, AnExportBeyondWhatASwfHoldsFailsWithAMessage) {
    struct Case {
        const char* name;
        float x;
        unsigned width;
    };
    const Case cases[] = {
        {"point", 2e8f, 550},
        {"far point", 1e30f, 550},
        {"stage", 10.0f, 200000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        NSidedByFrame* square = AddHugeSquare(*doc);
        square->GetVertex(1)->m_x = c.x;
        doc->m_Settings.m_nMovieWidth = c.width;
        m_host.ClearRecords();
        const std::string path = Path(std::string(c.name) + ".swf");
        EXPECT_FALSE(doc->ExportSwfMovie(path, true, true));
        EXPECT_FALSE(fs::exists(path));
        ASSERT_FALSE(m_host.Messages().empty());
        EXPECT_NE(m_host.Messages().front().text.find("outside the range a SWF file can hold"), std::string::npos)
            << m_host.Messages().front().text;
    }
}

// The movie passes what the writer's output buffer may hold (its limit lowered from the largest
// file a SWF header can count): whichever write meets the limit, a plain field or a record filled
// straight into the buffer, the export fails with the overflow message once and leaves no file;
// with room enough the same movie comes out whole.
TEST_F(HugeValues, AMovieItsOutputBufferCannotHoldFailsWithTheOverflowMessage) {
    auto doc = NewDoc();
    AddHugeSquare(*doc);
    doc->m_Settings.m_bCompress = false;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("whole.swf"), true, true));
    const std::string whole = ReadBytes(Path("whole.swf"));
    ASSERT_GT(whole.size(), 40u);
    swf::SwfWriter& writer = *doc->GetSwfWriter();
    auto expectOverflow = [&] {
        m_host.ClearRecords();
        EXPECT_FALSE(doc->ExportSwfMovie(Path("limited.swf"), true, true));
        EXPECT_FALSE(fs::exists(Path("limited.swf")));
        EXPECT_FALSE(writer.IsOpen());
        const std::vector<std::string> texts = MessageTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), swf::kOutputBufferOverflowMessage), 1);
    };
    // In the header, the background, the square's definition and its placement.
    for (const size_t limit : {size_t{8}, size_t{20}, whole.size() / 2, whole.size() - 10, whole.size() - 1}) {
        SCOPED_TRACE(limit);
        writer.SetBufferLimit(limit);
        expectOverflow();
    }
    // A record writer that fills the buffer in place, past the limit.
    writer.SetBufferLimit(whole.size());
    doc->SetSwfBodyExporter([](swf::SwfWriterBase& w, CFunDoc&, CFunMovie&, const SwfBodyOptions&) {
        if (swf::BitWriter* out = w.DirectBits()) out->WriteBytes(std::vector<uint8_t>(4096, 0));
        return true;
    });
    expectOverflow();
    doc->SetSwfBodyExporter(nullptr);
    // Records filled in place ask for room a little ahead of what they write.
    writer.SetBufferLimit(whole.size() + 256);
    m_host.ClearRecords();
    ASSERT_TRUE(doc->ExportSwfMovie(Path("limited.swf"), true, true));
    EXPECT_EQ(ReadBytes(Path("limited.swf")), whole);
    EXPECT_TRUE(m_host.Messages().empty());
}

}  // namespace
}  // namespace glim::test
