/*
 * Writes text fields as tagged records and reads them back, at the current version and at older
 * ones, then checks the strings, copies and boxes a field makes. A sample field goes through the
 * writer to text. The symbol block is cut off that text, and lines are dropped or altered in it
 * before the value reader gets it. The document's version decides which tags the reader expects,
 * while writing gives the current form whatever that version is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kinds/text/text_field.h"
#include "kinds/text/text_records.h"
#include "model/movie/fun_movie.h"
#include "support/temp_folder.h"
#include "support/test_doc.h"

using namespace glim;
using namespace glim::test;

namespace {

// A document whose current movie holds a single font. The movie owns the font and `font` only
// points to it. Being the only one, it is written as index 0, which the bad value cases below
// count on.
struct FieldDoc {
    TestDoc doc;
    CFunMovie movie;
    CShapeFont* font = nullptr;
    explicit FieldDoc(int version = kProgramVersion) : doc(version) {
        doc.SetCurrentMovie(nullptr, &movie);
        auto f = std::make_unique<CShapeFont>("Arial", 400, 0, 0, 1);
        font = f.get();
        movie.AddShapeFont(std::move(f));
    }
    std::string Write(const CTextField& t) {
        FunWriter out(doc);
        EXPECT_TRUE(fun::WriteTextField(t, out, doc, true)) << (doc.bugs.empty() ? "" : doc.bugs.back());
        return out.TakeText();
    }
};

// The text after the symbol block ("$f$" on).
std::string Values(const std::string& record) {
    // The tag and its line break are 6 characters, so the search for the next break starts at the
    // value of $nu$ and the result starts on the line after it. The record must have a $nu$ line.
    const std::size_t at = record.find("$nu$\r\n");
    return record.substr(record.find("\r\n", at + 6) + 2);
}

// Removes tag lines with their value lines.
std::string Without(std::string text, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) {
        const std::string line = std::string(tag) + "\r\n";
        // A tag counts only as a whole line, at the very start or right after a line break. In the
        // second case `at` is the break before the tag, hence the + 2 below.
        const std::size_t at = text.rfind(line, 0) == 0 ? 0 : text.find("\r\n" + line);
        if (at == std::string::npos) continue;
        const std::size_t start = at == 0 && text.rfind(line, 0) == 0 ? 0 : at + 2;
        // One value line goes with the tag: "$le$\r\n5\r\n" is removed whole, and so is a tag with
        // an empty value. A value of several lines would leave its rest behind.
        const std::size_t valueEnd = text.find("\r\n", start + line.size());
        text.erase(start, valueEnd + 2 - start);
    }
    return text;
}

// The values differ from what older versions fall back to, such as leading 5 against 2 and
// selectable 0 against 1, so a default cannot pass for a value that was read.
std::unique_ptr<CTextField> Sample(CShapeFont* font) {
    auto t = std::make_unique<CTextField>();
    t->SetName("txt1a");
    t->SetRawText("first\r\nsecond");
    t->SetFont(font);
    t->m_nFontSize = 14;
    t->m_nAlignment = 2;
    t->m_nEmbedFlags = kEmbedUpper | kEmbedDigits;
    t->m_strOtherChars = "@#";
    t->m_nLeading = 5;
    t->m_strVariableName = "score";
    t->m_strFontName = "Arial";
    t->m_strExportFontName = "ArialX";
    t->m_nCharSet = 128;
    t->m_nWeight = 700;
    t->m_nItalic = 1;
    t->m_bReadOnly = 1;
    t->m_bSelectable = 0;
    t->m_bHtml = 1;
    t->m_bScrollBar = 1;
    t->m_ScrollBar.trackWidth = 20;
    t->m_ScrollBar.sliderFillColour = MakeRgb(1, 2, 3);
    return t;
}

}  // namespace

TEST(TextFieldRecords, RoundTripsAtTheCurrentVersion) {
    FieldDoc d;
    auto t = Sample(d.font);
    const std::string text = d.Write(*t);
    EXPECT_NE(text.find("$tfp$\r\n"), std::string::npos);
    FunReader in(text, d.doc);
    std::string_view tag;
    // Takes the record's first line, so ReadTextField starts on the one after it.
    in.NextLine(tag);
    CTextField back;
    ASSERT_TRUE(fun::ReadTextField(in, d.doc, back)) << d.doc.LastMessage();
    // Comparing the two texts covers whatever the writer saves, without naming the members one by
    // one.
    EXPECT_EQ(d.Write(back), text);
    EXPECT_EQ(back.GetFont(), d.font);
    EXPECT_EQ(back.m_ScrollBar, t->m_ScrollBar);
    EXPECT_EQ(back.DescribeScrollBarSpecs(), "custom specs");
}

TEST(TextFieldRecords, OlderVersionsReadTheirDefaultsAndWriteTheCurrentForm) {
    FieldDoc current;
    auto t = Sample(current.font);
    const std::string values = Values(current.Write(*t));
    // The older the version, the more tags are missing. At 52 the $vn$ line is still there with
    // "score", yet the default name is expected.
    struct Case {
        int version;
        std::initializer_list<const char*> missing;
        void (*expect)(const CTextField&);
    } cases[] = {
        {85, {"$fan$"}, [](const CTextField& f) { EXPECT_EQ(f.m_strExportFontName, "Arial"); }},
        {61, {"$fan$", "$le$"}, [](const CTextField& f) { EXPECT_EQ(f.m_nLeading, 2); }},
        {59,
         {"$fan$", "$le$", "$f$", "$ef$", "$oc$"},
         [](const CTextField& f) {
             EXPECT_EQ(f.GetFont(), nullptr);
             EXPECT_EQ(f.m_nEmbedFlags, 0);
             EXPECT_EQ(f.m_strOtherChars, "");
         }},
        {52,
         {"$fan$", "$le$", "$f$", "$ef$", "$oc$"},
         [](const CTextField& f) { EXPECT_EQ(f.m_strVariableName, "txt1avar"); }},
        {36,
         {"$fan$", "$le$", "$f$", "$ef$", "$oc$", "$vn$", "$cs$"},
         [](const CTextField& f) {
             EXPECT_EQ(f.m_nCharSet, 0);
             EXPECT_EQ(f.m_strVariableName, "txt1avar");
         }},
        {22,
         {"$fan$", "$le$", "$f$", "$ef$", "$oc$", "$vn$", "$cs$", "$xs$", "$htm$"},
         [](const CTextField& f) {
             EXPECT_EQ(f.m_bSelectable, 1);
             EXPECT_EQ(f.m_bHtml, 0);
         }},
    };
    for (const Case& c : cases) {
        FieldDoc d(c.version);
        CTextField back;
        // The default variable name is built from the field's name, so that has to be set before
        // reading: "txt1a" gives "txt1avar".
        back.SetName("txt1a");
        FunReader in(Without(values, c.missing), d.doc);
        ASSERT_TRUE(fun::ReadTextFieldValues(in, d.doc, back)) << c.version << ": " << d.doc.LastMessage();
        // Tags left unread would show here, as when a version skips a line it should consume.
        EXPECT_TRUE(in.AtEnd()) << c.version;
        c.expect(back);
        EXPECT_EQ(back.m_nWeight, 700) << c.version;
        EXPECT_EQ(back.GetRawText(), "first\r\nsecond");
        // Written back in the current form, with every tag.
        const std::string again = Values(d.Write(back));
        for (const char* tag : {"$f$", "$ef$", "$oc$", "$le$", "$vn$", "$fan$", "$cs$", "$xs$", "$htm$"})
            EXPECT_NE(again.find(std::string(tag) + "\r\n"), std::string::npos) << c.version << " " << tag;
    }
}

TEST(TextFieldRecords, BadValuesAndMissingTags) {
    FieldDoc d;
    auto t = Sample(d.font);
    const std::string values = Values(d.Write(*t));
    // Changes the first match only. `from` must occur in the values, since replace throws on a
    // position of npos.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = values;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // In turn: a flag that is neither 0 nor 1, a font index past the movie's one font, and two
    // misspelt tags.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {replaced("$htm$\r\n1", "$htm$\r\n2"), "bad value for $htm$ in CTextField"},
        {replaced("$f$\r\n0", "$f$\r\n4"), "bad value for $f$ in CTextField"},
        {replaced("$swd$", "$sxd$"), "expected $swd$ in CTextField"},
        {replaced("$txm$", "$text$"), "expected $tx$ or $txm$ in ShapeText"},
    };
    for (const Case& c : cases) {
        d.doc.messages.clear();
        CTextField back;
        FunReader in(c.text, d.doc);
        EXPECT_FALSE(fun::ReadTextFieldValues(in, d.doc, back)) << c.message;
        EXPECT_EQ(d.doc.LastMessage(), c.message);
    }
    // A field without font is written with -1 and reads back without one.
    CTextField bare;
    const std::string text = Values(d.Write(bare));
    EXPECT_EQ(text.rfind("$f$\r\n-1\r\n", 0), 0u);
    CTextField back;
    FunReader in(text, d.doc);
    ASSERT_TRUE(fun::ReadTextFieldValues(in, d.doc, back));
    EXPECT_EQ(back.GetFont(), nullptr);
    // A variable name with line breaks is saved as one line.
    bare.m_strVariableName = "a\r\nb";
    // The break is dropped without a space, unlike in a field's name, where it becomes one.
    EXPECT_NE(d.Write(bare).find("$vn$\r\nab\r\n"), std::string::npos);
}

TEST(TextField, EmbeddedCharactersBoxAndCopies) {
    CTextField f;
    EXPECT_EQ(f.GetEmbeddedCharacters(), " ");
    f.m_nEmbedFlags = kEmbedUpper | kEmbedDigits;
    EXPECT_EQ(f.GetEmbeddedCharacters(), " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    f.m_nEmbedFlags = kEmbedAll;
    f.m_nCharSet = 128;
    TempFolder bin;
    WriteFile(bin / "jpncodepoints.txt", "1\n88\n");
    const std::string all = f.GetEmbeddedCharacters(bin.Path());
    EXPECT_EQ(all.back(), 'X');
    // 96 in all: the space, 94 from the flags, and the 'X' (code 88) from the file.
    EXPECT_EQ(all.size(), 1u + 26 + 26 + 10 + 12 + 20 + 1);

    f.SetName("txt1a");
    f.MakeDefaultVariableName();
    EXPECT_EQ(f.m_strVariableName, "txt1avar");
    // A plain clone drops the variable name, while a clone with a name makes a new one from the
    // cleaned name.
    auto plain = f.Clone();
    EXPECT_EQ(static_cast<CTextField*>(plain.get())->m_strVariableName, "");
    auto named = f.CloneWithName("tx\r\nb");
    EXPECT_EQ(named->GetName(), "tx b");
    EXPECT_EQ(static_cast<CTextField*>(named.get())->m_strVariableName, "tx bvar");

    CTextFieldByFrame s(&f, 0, 0, 1);
    s.m_Position = {10, 20};
    s.m_fBoxWidth = 100;
    s.m_fBoxHeight = 0;
    // Each edge is position times zoom plus origin: 10 * 2 + 1 = 21 on the left, 110 * 2 + 1 = 221
    // on the right. With no height the bottom would equal the top, 41, but the box stays one pixel
    // high.
    EXPECT_EQ(s.Bounds({.origin = {1, 1}, .zoom = 2}), (RectI{21, 41, 221, 42}));
    // A field's state takes no transform and stays at identity; its size changes through the box
    // instead.
    s.SetInstanceTransform({2, 0, 0, 2, 0, 0});
    EXPECT_TRUE(s.InstanceTransform().IsIdentity());
    s.m_fBoxHeight = 30;
    // The fixed point is the box's own position, so only the size doubles, from 100 × 30 to 200 ×
    // 60.
    s.ScaleBoxAbout(2, 10, 20);
    EXPECT_EQ(s.Position(), (PointF{10, 20}));
    EXPECT_EQ(s.m_fBoxWidth, 200);
    EXPECT_EQ(s.m_fBoxHeight, 60);
}
