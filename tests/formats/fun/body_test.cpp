/*
 * Reads small hand-written document bodies and compares the answer, the messages and the state of
 * the document afterwards. The body tests put a written header in front of the text, read it
 * through a PlainReader into a recording document and look at what that document holds; the index,
 * nesting and key frame tests call BodyParse or the reader directly on a FunReader's text. A
 * reader built with true opens the document and takes over its settings and sample counts, one
 * built with false pastes and leaves them as they are, the ripple mode excepted. The test's own
 * tags share one handler and two globals, so a test that looks at the record count has to set it
 * to 0 first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/fun/body_parser.h"
#include "formats/fun/doc_header.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "test_support.h"

namespace glim {
namespace {

// A minimal v94 header in front of a body.
std::string WithHeader(const std::string& body) {
    // The header comes from the writer itself with a fresh document, so a change of the header's
    // form that the reader does not follow shows in these tests too.
    test::RecordingDoc doc;
    FunWriter out(doc);
    WriteDocHeader(out, doc, HeaderForm::Buffer);
    return out.Text() + body;
}

// A tag of this test: reads one value and counts the records.
int g_records = 0;
int g_lastValue = 0;
bool ReadTestRecord(BodyParse& p) {
    // The count goes up before the value is read, so a record with a bad value is counted as well.
    ++g_records;
    // With 101, as in the badrecord case, this answers false, which ends the whole read; the
    // message names the tag and the class name given here.
    return p.In().TagIntIn("$tv$", "CTestRecord", 0, 100, g_lastValue);
}

// A document that also reads the test's own records.
class TestRecordDoc : public test::RecordingDoc {
public:
    TestRecordDoc() {
        // The first two names are alike up to the closing dollar sign, so only a comparison of the
        // whole tag tells them apart.
        Kinds().AddFunTag("$testrec$", ReadTestRecord);
        Kinds().AddFunTag("$testrecord$", ReadTestRecord);
        // Short tags, as most of a document's records have (the longest of seven bytes).
        Kinds().AddFunTag("$tr$", ReadTestRecord);
        Kinds().AddFunTag("$seven$", ReadTestRecord);
    }
};

// One body and how its read must end. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores only.
struct BodyCase {
    const char* name;
    const char* body;
    bool ok;
    const char* message;  // empty: none
};

class BodyCases : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyCases, EndsAsTheTextSays) {
    const BodyCase& c = GetParam();
    TestRecordDoc doc;
    test::PlainReader reader(doc, "mem");
    EXPECT_EQ(reader.ReadText(WithHeader(c.body)), c.ok);
    // Exactly one message is expected: a caller that reported the same failure a second time would
    // fail the case.
    if (*c.message) {
        ASSERT_EQ(doc.messages.size(), 1u);
        EXPECT_EQ(doc.messages[0], c.message);
    } else {
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(doc.messages.empty()) << doc.messages.front();
    }
}

// Tags are matched byte for byte: other capitals, a blank behind the tag or an empty line make an
// unknown tag, quoted as it was read. Text after the end tag is not looked at. A negative $nsp$ is
// taken while a negative $zc$ is refused. The $nfr$ of 99999999999 is more than a 32-bit int holds
// and must be refused, not wrapped. In the samples section $nss$ has to come before $ngs$, and
// once each.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyCases,
    ::testing::Values(
        BodyCase{"end", "$end$\r\n", true, ""}, BodyCase{"endmovie", "$endmovie$\n", true, ""},
        BodyCase{"trailing", "$end$\ngarbage after the end\n", true, ""},
        BodyCase{"records", "$testrec$\n$tv$\n5\n$testrecord$\n$tv$\n6\n$end$\n", true, ""},
        BodyCase{"noend", "$testrec$\n$tv$\n5\n", false, "File is corrupted. End tag was not reached."},
        BodyCase{"empty", "", false, "File is corrupted. End tag was not reached."},
        BodyCase{"unknown", "$nosuchtag$\n$end$\n", false, "unknown tag $nosuchtag$"},
        BodyCase{"capitals", "$END$\n", false, "unknown tag $END$"},
        BodyCase{"blank", "$end$ \n", false, "unknown tag $end$ "},
        BodyCase{"emptyline", "\n$end$\n", false, "unknown tag "},
        // Tags met just before are known again, and only they.
        BodyCase{"again", "$tr$\n$tv$\n5\n$seven$\n$tv$\n6\n$tr$\n$tv$\n7\n$seven$\n$tv$\n8\n$end$\n", true, ""},
        BodyCase{"againshorter", "$tr$\n$tv$\n5\n$tr\n$end$\n", false, "unknown tag $tr"},
        BodyCase{"againlonger", "$tr$\n$tv$\n5\n$tr$$\n$end$\n", false, "unknown tag $tr$$"},
        BodyCase{"againcapitals", "$seven$\n$tv$\n5\n$Seven$\n$end$\n", false, "unknown tag $Seven$"},
        BodyCase{"badrecord", "$testrec$\n$tv$\n101\n$end$\n", false, "bad value for $tv$ in CTestRecord"},
        BodyCase{"loop2", "$loop$\n2\n$end$\n", false, "bad value for $loop$"},
        BodyCase{"zcneg", "$zc$\n-1\n$end$\n", false, "bad value for $zc$"},
        BodyCase{"countneg", "$nsp$\n-5\n$nso$\n0\n$end$\n", true, ""},
        BodyCase{"counthuge", "$nsp$\n2000000000\n$end$\n", false, "bad value for $nsp$ in CFunMovie"},
        BodyCase{"frameshuge", "$nfr$\n99999999999\n$end$\n", false, "bad value for $nfr$ in CFunMovie"},
        BodyCase{"samplesnss", "$sam$\n$ngs$\n0\n$end$\n", false, "expected $nss$ in CFunDoc"},
        BodyCase{"samplesngs", "$sam$\n$nss$\n0\n$nss$\n0\n$end$\n", false, "expected $ngs$ in CFunDoc"},
        BodyCase{"sampleshuge", "$sam$\n$nss$\n1000000\n$ngs$\n0\n$esa$\n$end$\n", false,
                 "bad value for $nss$ in CFunDoc"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// The same body goes through both kinds of reader, so that the difference between the two
// documents comes from the reader alone.
TEST(Body, SettingsAreCheckedByEveryReaderAndKeptByTheOpenReader) {
    const std::string body =
        "$rmode$\nrippleF\n$loop$\n0\n$wm$\n1\n$sjq$\n80\n$fva$\nx=1\n$fol$\nsub\n$fv$\n7\n$end$\n";
    test::RecordingDoc opened;
    test::PlainReader open(opened, "mem", true);
    ASSERT_TRUE(open.ReadText(WithHeader(body)));
    EXPECT_EQ(opened.m_Settings.m_strRippleMode, "rippleF");
    EXPECT_FALSE(opened.m_Settings.m_bLoop);
    EXPECT_TRUE(opened.m_Settings.m_bTransparent);
    EXPECT_EQ(opened.m_Settings.m_nSkinJpegQuality, 80);
    EXPECT_EQ(opened.m_Settings.m_strFlashVars, "x=1");
    EXPECT_EQ(opened.m_Settings.m_strSwfSubfolder, "sub");
    EXPECT_EQ(opened.m_Settings.m_nFlashVersion, 7);

    test::RecordingDoc pasted;
    // A value other than the body's, so that the read has to replace it; a ripple mode left alone
    // would show as "2layers".
    pasted.m_Settings.m_strRippleMode = "2layers";
    test::PlainReader paste(pasted, "mem", false);
    ASSERT_TRUE(paste.ReadText(WithHeader(body)));
    DocSettings expected;
    expected.m_strRippleMode = "rippleF";  // every reader keeps this one
    // The settings are compared as a whole: a pasting reader that let through the loop, the
    // quality or another value of the body would differ from the defaults here.
    EXPECT_EQ(pasted.m_Settings, expected);

    // Every body read starts by emptying the ripple mode.
    ASSERT_TRUE(paste.ReadText(WithHeader("$end$\n")));
    EXPECT_EQ(pasted.m_Settings.m_strRippleMode, "");
}

class SampleDoc : public test::RecordingDoc {
public:
    // -1 stands for "not called", because 0 is a count the reader may really pass on, as it does
    // for the gradients below.
    int solid = -1, gradient = -1;
    void ReserveSamples(int s, int g) override {
        solid = s;
        gradient = g;
    }
};

// The section has counts but no sample records, so the call of ReserveSamples is what tells the
// two readers apart.
TEST(Body, SampleCountsReachOnlyTheOpenReadersDocument) {
    const std::string body = "$sam$\n$nss$\n2\n$ngs$\n0\n$esa$\n$end$\n";
    SampleDoc opened;
    test::PlainReader open(opened, "mem", true);
    ASSERT_TRUE(open.ReadText(WithHeader(body)));
    EXPECT_EQ(opened.solid, 2);
    EXPECT_EQ(opened.gradient, 0);
    SampleDoc pasted;
    test::PlainReader paste(pasted, "mem", false);
    ASSERT_TRUE(paste.ReadText(WithHeader(body)));
    EXPECT_EQ(pasted.solid, -1);
}

// Solid samples in the header: "$c$" colour, "$t$" transparency.
std::string SolidSampleRecords(int count, int firstColour) {
    // Record i has the colour firstColour + i and the transparency i: (2, 100) gives 100 with 0
    // and 101 with 1. Each record differs, so a swapped or lost one can be seen.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "$ssam$\n$c$\n" + std::to_string(firstColour + i) + "\n$t$\n" + std::to_string(i) + "\n";
    return text;
}

// Three entries are reserved and two records follow, so the opening reader ends with two filled
// entries and an empty third.
TEST(Body, SamplesFillTheReservedEntriesOrAreAdded) {
    const std::string body = "$sam$\n$nss$\n3\n$ngs$\n0\n" + SolidSampleRecords(2, 100) + "$esa$\n$end$\n";
    test::RecordingDoc opened;
    test::PlainReader open(opened, "mem", true);
    ASSERT_TRUE(open.ReadText(WithHeader(body)));
    // The entry no record filled stays, empty: the next sample added goes there.
    ASSERT_EQ(opened.m_SolidSamples.Count(), 3);
    EXPECT_EQ(opened.m_SolidSamples.Get(0)->m_Color, 100u);
    EXPECT_EQ(opened.m_SolidSamples.Get(1)->m_Color, 101u);
    EXPECT_EQ(opened.m_SolidSamples.Get(1)->m_nTransparency, 1);
    EXPECT_EQ(opened.m_SolidSamples.Get(2), nullptr);

    // A reader that does not open the document adds to the list as it is.
    test::RecordingDoc pasted;
    // The list holds one sample before the paste. The body's count of 3 reserves nothing here, so
    // its two records make the list 1 + 2 = 3 long and the colour 101 lands at index 2.
    pasted.m_SolidSamples.Add(std::make_unique<CSolidSample>(), -1);
    test::PlainReader paste(pasted, "mem", false);
    ASSERT_TRUE(paste.ReadText(WithHeader(body)));
    ASSERT_EQ(pasted.m_SolidSamples.Count(), 3);
    EXPECT_EQ(pasted.m_SolidSamples.Get(2)->m_Color, 101u);
}

// The header's counts hold the lists to 0..36 entries; an entry no record filled stays empty and a
// gradient sample whose gradient record is missing holds no gradient. The header written again
// counts only real records.
TEST(Body, SampleCountsAreHeldAndUnfilledEntriesKept) {
    // The gradient's own record, put behind a $gsam$ tag. A $gsam$ without it is how the cases
    // below make a sample that holds no gradient.
    const std::string gradient =
        "$gsa$\n$lin$\n1\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n1.0\n$gsy$\n1.0\n$grb$\n0\n$grc$\n0\n";
    // solid and gradients are the lengths of the lists after the read, solidFilled is how many
    // entries from the front hold a record, and lastSolid is the colour of the last of those. In
    // the first case 40 records with the colours 0 to 39 meet a list held to 36, so the last one
    // kept has the colour 35. In the second the count of -3 reserves nothing and the one record is
    // added, which gives a length of 1.
    const struct {
        const char* name;
        std::string counts;
        std::string records;
        int solid, solidFilled;
        int gradients;
        std::vector<bool> withGradient;  // entry by entry; false for an empty one too
        ColorRef lastSolid;
    } cases[] = {
        {"more than 36 reserved", "$nss$\n40\n$ngs$\n0\n", SolidSampleRecords(40, 0), 36, 36, 0, {}, 35},
        {"a negative count", "$nss$\n-3\n$ngs$\n-1\n", SolidSampleRecords(1, 7), 1, 1, 0, {}, 7},
        {"fewer records than reserved",
         "$nss$\n3\n$ngs$\n2\n",
         SolidSampleRecords(2, 5) + "$gsam$\n" + gradient,
         3,
         2,
         2,
         {true, false},
         6},
        {"a gradient sample without its gradient",
         "$nss$\n0\n$ngs$\n2\n",
         "$gsam$\n$gsam$\n" + gradient,
         0,
         0,
         2,
         {false, true},
         0},
        {"only a gradientless sample", "$nss$\n0\n$ngs$\n1\n", "$gsam$\n", 0, 0, 1, {false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingDoc doc;
        test::PlainReader reader(doc, "mem", true);
        ASSERT_TRUE(reader.ReadText(WithHeader("$sam$\n" + c.counts + c.records + "$esa$\n$end$\n")));
        ASSERT_EQ(doc.m_SolidSamples.Count(), c.solid);
        ASSERT_EQ(doc.m_GradientSamples.Count(), c.gradients);
        // Records fill the reserved entries from the front, so the empty ones are those from
        // solidFilled on.
        for (int i = 0; i < c.solid; ++i) EXPECT_EQ(doc.m_SolidSamples.Get(i) != nullptr, i < c.solidFilled) << i;
        for (int i = 0; i < c.gradients; ++i) {
            const CGradientSample* g = doc.m_GradientSamples.Get(i);
            // An empty entry and a sample without a gradient both give false here; the length
            // checked above already shows that the entry itself is there.
            EXPECT_EQ(g && g->m_pGradient, c.withGradient[static_cast<std::size_t>(i)]) << i;
        }
        // With no filled entry the index would be -1, so lastSolid has no meaning in those cases.
        if (c.solidFilled > 0) {
            EXPECT_EQ(doc.m_SolidSamples.Get(c.solidFilled - 1)->m_Color, c.lastSolid);
        }
    }

    // Lists that still hold an empty entry or a gradientless sample write the counts of their records.
    test::RecordingDoc doc;
    // Two empty entries come first, then one real sample. A header that counted the length of the
    // list would promise more records than it writes.
    doc.m_SolidSamples.SetCount(2);
    doc.m_SolidSamples.Add(std::make_unique<CSolidSample>(), -1);
    doc.m_GradientSamples.Add(std::make_unique<CGradientSample>(), -1);
    FunWriter out(doc);
    WriteDocHeader(out, doc, HeaderForm::Document);
    // One real solid sample gives $nss$ 1, and the sample without a gradient gives $ngs$ 0. The
    // $ssam$ directly behind the counts shows that nothing was written for the empty entries.
    EXPECT_NE(out.Text().find("$nss$\r\n1\r\n$ngs$\r\n0\r\n$ssam$"), std::string::npos) << out.Text();
    EXPECT_EQ(out.Text().find("$gsam$"), std::string::npos);
}

// Both counts are 0, so nothing is reserved and each record is added to the list; the limit has to
// hold for added samples as well as for reserved ones.
TEST(Body, SampleListsKeepThirtySixAndAFullListDropsTheGradientRead) {
    // Thirty-seven solid samples: the last one read is the one cut.
    std::string body = "$sam$\n$nss$\n0\n$ngs$\n0\n" + SolidSampleRecords(37, 0);
    // A thirty-seventh gradient sample with its gradient: read and dropped, nothing dangles.
    for (int i = 0; i < 37; ++i)
        body += "$gsam$\n$gsa$\n$lin$\n0\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n2.0\n$gsy$\n1.0\n$grb$\n0\n$grc$\n0\n";
    body += "$esa$\n$end$\n";
    test::RecordingDoc doc;
    test::PlainReader reader(doc, "mem", true);
    // The list of messages may be empty when the read fails, so it is asked before front() is
    // called.
    ASSERT_TRUE(reader.ReadText(WithHeader(body))) << (doc.messages.empty() ? "" : doc.messages.front());
    ASSERT_EQ(doc.m_SolidSamples.Count(), 36);
    // The colours start at 0, so a list that kept the first 36 records ends with 35; the record
    // with the colour 36 is gone.
    EXPECT_EQ(doc.m_SolidSamples.Get(35)->m_Color, 35u);
    ASSERT_EQ(doc.m_GradientSamples.Count(), 36);
    ASSERT_NE(doc.m_GradientSamples.Get(35)->m_pGradient, nullptr);
    // The last gradient kept must carry the values of the text, $lin$ 0 and $gsx$ 2.0, so dropping
    // the next one has not harmed it.
    EXPECT_FALSE(doc.m_GradientSamples.Get(35)->m_pGradient->IsLinear());
    EXPECT_FLOAT_EQ(doc.m_GradientSamples.Get(35)->m_pGradient->m_fScaleX, 2.0f);
}

// Each record has $x$ in the place of one tag it needs. The tags of a sample are expected in a
// fixed order, so the read stops at the first that is missing.
TEST(Body, SampleRecordWithoutItsTagsStopsTheRead) {
    const struct {
        const char* record;
        const char* message;
    } cases[] = {
        {"$ssam$\n$x$\n1\n$t$\n0\n", "expected $c$ in CSolidSample"},
        {"$ssam$\n$c$\n1\n$x$\n0\n", "expected $t$ in CSolidSample"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        test::RecordingDoc doc;
        test::PlainReader reader(doc, "mem", true);
        EXPECT_FALSE(
            reader.ReadText(WithHeader(std::string("$sam$\n$nss$\n1\n$ngs$\n0\n") + c.record + "$esa$\n$end$\n")));
        // Only the first message is held to the text; how many there are is left open here.
        ASSERT_FALSE(doc.messages.empty());
        EXPECT_EQ(doc.messages.front(), c.message);
    }
}

TEST(Body, SamplesWrittenInTheHeaderReadBackTheSame) {
    test::RecordingDoc doc;
    auto solid = std::make_unique<CSolidSample>();
    solid->m_Color = MakeRgb(10, 20, 30);
    solid->m_nTransparency = 128;
    doc.m_SolidSamples.Add(std::move(solid), 0);
    // Both samples go in at index 0, so this plain one pushes the coloured one to index 1. That is
    // the order expected after the read.
    doc.m_SolidSamples.Add(std::make_unique<CSolidSample>(), 0);
    auto gradient = std::make_unique<CGradientSample>();
    gradient->m_pGradient = std::make_unique<CGradient>();
    gradient->m_pGradient->m_bLinear = 0;
    gradient->m_pGradient->m_fCentreX = 0.25f;
    doc.m_GradientSamples.Add(std::move(gradient), 0);
    FunWriter out(doc);
    WriteDocHeader(out, doc, HeaderForm::Document);
    // The header alone does not end a body: without the end tag the read would fail with "End tag
    // was not reached".
    const std::string text = out.Text() + "$end$\n";

    test::RecordingDoc again;
    test::PlainReader reader(again, "mem", true);
    ASSERT_TRUE(reader.ReadText(text));
    ASSERT_EQ(again.m_SolidSamples.Count(), 2);
    EXPECT_EQ(again.m_SolidSamples.Get(0)->m_Color, 0u);
    EXPECT_EQ(again.m_SolidSamples.Get(1)->m_Color, MakeRgb(10, 20, 30));
    EXPECT_EQ(again.m_SolidSamples.Get(1)->m_nTransparency, 128);
    ASSERT_EQ(again.m_GradientSamples.Count(), 1);
    ASSERT_NE(again.m_GradientSamples.Get(0)->m_pGradient, nullptr);
    EXPECT_FALSE(again.m_GradientSamples.Get(0)->m_pGradient->IsLinear());
    EXPECT_FLOAT_EQ(again.m_GradientSamples.Get(0)->m_pGradient->m_fCentreX, 0.25f);
}

TEST(Body, IndicesResolveAgainstTheBaseCountAndAreChecked) {
    test::RecordingDoc doc;
    // Three shape parents were there before the read, so an index in the text counts from entry 3
    // of the list.
    doc.m_Base.m_nBaseShapeParents = 3;
    test::PlainReader reader(doc, "mem");
    // Bare values without tags: ReadListIndex takes the next value, and the tag and class name
    // passed to it serve only the message.
    FunReader in("0\n-1\n2\n3\n-2\n", doc);
    BodyParse p(in, reader);
    int entry = 0;
    const int size = 6;  // 3 before the read, 3 read
    // The five values in turn: 0 gives 0 + 3 = 3; -1 means no entry and comes through without the
    // base added; 2 gives 5, the last of the 6 entries; 3 would give 6, past the end, and is
    // refused; -2 is refused too, as only -1 may be negative.
    ASSERT_TRUE(p.ReadListIndex(CountedList::ShapeParents, size, "$p$", "ShapeByFrame", entry));
    EXPECT_EQ(entry, 3);
    ASSERT_TRUE(p.ReadListIndex(CountedList::ShapeParents, size, "$p$", "ShapeByFrame", entry));
    EXPECT_EQ(entry, -1);
    ASSERT_TRUE(p.ReadListIndex(CountedList::ShapeParents, size, "$p$", "ShapeByFrame", entry));
    EXPECT_EQ(entry, 5);
    EXPECT_FALSE(p.ReadListIndex(CountedList::ShapeParents, size, "$p$", "ShapeByFrame", entry));
    EXPECT_FALSE(p.ReadListIndex(CountedList::ShapeParents, size, "$p$", "ShapeByFrame", entry));
    ASSERT_EQ(doc.messages.size(), 2u);
    EXPECT_EQ(doc.messages[1], "bad value for $p$ in ShapeByFrame");
    // Other lists have their own base.
    EXPECT_TRUE(p.ResolveIndex(0, CountedList::Sounds, 1, "$fs$", "CKeyFrame", entry));
    EXPECT_EQ(entry, 0);
}

TEST(Body, NestedMoviesKeepTheEnclosingBaseCounts) {
    test::RecordingDoc doc;
    doc.m_Base.m_nBaseFonts = 4;
    test::PlainReader reader(doc, "mem");
    FunReader in("", doc);
    BodyParse p(in, reader);
    BaseCounts nested;
    nested.m_nBaseFonts = 1;
    // The nested movie's counts take the place of the document's until PopNested puts back the 4
    // saved here. Indices read after the nested movie would otherwise be resolved against the
    // wrong base.
    p.PushNested(nullptr, nullptr, nested);
    EXPECT_EQ(doc.m_Base.m_nBaseFonts, 1);
    EXPECT_EQ(p.NestingDepth(), 1);
    EXPECT_TRUE(p.PopNested());
    EXPECT_EQ(doc.m_Base.m_nBaseFonts, 4);
    // With nothing left to pop the answer is false and the caller can tell that an end had no
    // beginning.
    EXPECT_FALSE(p.PopNested());
}

TEST(Body, ATagRegisteredTwiceKeepsItsFirstHandler) {
    TestRecordDoc doc;
    // The second handler would answer false and stop the read, so the successful read below proves
    // that the first is still in use.
    EXPECT_FALSE(doc.Kinds().AddFunTag("$testrec$", [](BodyParse&) { return false; }));
    // Other tests of the same process count in this variable too.
    g_records = 0;
    test::PlainReader reader(doc, "mem");
    ASSERT_TRUE(reader.ReadText(WithHeader("$testrec$\n$tv$\n42\n$end$\n")));
    EXPECT_EQ(g_records, 1);
    EXPECT_EQ(g_lastValue, 42);
}

// Version 12 has the long tag names and version 38 the short ones; the text of version 94 also has
// $tu$ and $ss$. The last case is of version 94 without $tu$ and must be refused.
TEST(Body, KeyFrameDetailsAreSkippedByVersion) {
    struct Case {
        int version;
        const char* text;
        bool ok;
    } cases[] = {
        {12, "$name$\nA\n$group$\n-1\n$ntweens$\n3\n$end$\n", true},
        {38, "$n$\nA\n$g$\n-1\n$t$\n3\n$sl$\n0\n$nsh$\n0\n$end$\n", true},
        {94, "$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n1\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n$end$\n", true},
        {94, "$n$\nA\n$g$\n-1\n$t$\n3\n$sl$\n0\n$end$\n", false},
    };
    for (const Case& c : cases) {
        test::RecordingDoc doc;
        // No header is read here, so the version that chooses the tags is set by hand.
        doc.m_nFileVersion = c.version;
        test::PlainReader reader(doc, "mem");
        FunReader in(c.text, doc);
        EXPECT_EQ(reader.ParseKeyFrameDetails(in), c.ok) << c.version;
        if (c.ok) {
            // The next thing in the text must be the end tag: skipping has to take all the details
            // and nothing behind them.
            EXPECT_TRUE(in.Expect("$end$", "T"));
        } else {
            EXPECT_EQ(doc.messages.front(), "expected $tu$ in ParseKeyFrameDetails");
            // A missing early tag ends the text.
            EXPECT_TRUE(in.AtEnd());
        }
    }
}

}  // namespace
}  // namespace glim
