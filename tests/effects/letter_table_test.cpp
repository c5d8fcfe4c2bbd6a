/*
 * Checks the letter effects from four sides: the token lines a document stores, the parameter
 * block written for the script, the rows an editor shows and the values read back from them. Two
 * constant tables drive the parameterized suites, so a new class or row case is mostly a new table
 * entry, while the single tests below cover rules that span classes or need several steps.
 * Document checks go through the helpers, which build an effect by tag, write it to text and read
 * lines back under a chosen file version. Row checks follow a strict order: set values, build the
 * parameter list, wrap it in rows, edit the rows, then read them back into the effect.
 */
#include "effects/letter/letter_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/letter/float_to_center.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/param_holder.h"
#include "support/test_doc.h"

using namespace glim;

namespace {

// One letter effect class: its tag, the class its messages name, its document
// lines after the tag and its parameter block (given the padding 4) at the
// defaults, and the oldest document form it reads.
struct LetterClassCase {
    const char* tag;
    // Different tags may name the same class: $dims$, $jsms$ and $jtms$ all report CDropInAS but
    // differ in their defaults, so the tag and not this name identifies a case.
    const char* className;
    // Tokens and values alternate, which lets the tests step by two to reach the tokens alone. A
    // value cannot contain a blank here, and an empty value is written as two blanks in a row, as
    // after $ln$ in the $par$ case.
    const char* tokens;               // lines separated by blanks
    // The order is that of the block and can differ from the tokens: $all$ stores $le$ before $st$
    // but writes stay before levels.
    const char* script;               // lines separated by "|", after the leading line end
    // Zero means that the class has one document form, and the test of older documents is skipped
    // for it. Otherwise this is the last version without the pair, so 55 means the pair is
    // expected from 56 on.
    int olderVersion = 0;             // a file version before a pair was added
    const char* olderDropped = "";    // the token that version lacks; "" when it reads the same lines
    // Null when the messages for all pairs name className.
    const char* tailClass = nullptr;  // the class the last pairs' messages name, when another
    // Counted from the end and used only together with tailClass. $mot$ has 14 pairs and a count
    // of 7, so the pairs from $oe$ to $ld$ are reported under CFloatToCenterAS.
    int tailPairs = 1;                // how many pairs name it
};

// Splits at a separator and keeps empty parts between two separators, but adds none after a final
// one. "a,,b," at ',' gives "a", "" and "b", and an empty text gives no parts. The kept empty part
// carries an empty value through the token table; the dropped last one lets text that ends in a
// line end split into just its lines.
std::vector<std::string> SplitOn(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            // The loop runs one step past the text to close the last part. At that step a part is
            // stored only when it has characters, while at a real separator it is stored even when
            // empty.
            if (i < text.size() || i > start) parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Ends every line, the last included, because the expected texts are compared whole and the writer
// ends its last line as well.
std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// Builds an effect for any tag in the case table. $spms$ and $ftc$ have classes of their own and
// are constructed directly; other tags go to the table factory, which returns null for an empty
// tag, so callers check the result before using it.
std::unique_ptr<CByCharAS> MakeLetterEffect(const std::string& tag) {
    if (tag == "$spms$") return std::make_unique<CSpinAS>();
    if (tag == "$ftc$") return std::make_unique<CFloatToCenterAS>();
    return MakeTableLetterEffect(tag);
}

// Returns exactly what the effect stores in a document of the default test version: the tag line
// first, then a token line and a value line for each pair. Comparing two such texts is how the
// tests compare the stored state of two effects.
std::string TokenText(CByCharAS& e) {
    test::TestDoc doc;
    FunWriter out(doc);
    e.WriteTokens(out, 0);
    return out.Text();
}

// Reads the lines into a new effect of the tag; the result and the last message.
struct ReadResult {
    // 1 when the lines were read, 0 when a token was wrong or missing.
    int result;
    // Stays empty when the document received no message.
    std::string message;
    // Kept after a failed read too, in whatever state the reading left it.
    std::unique_ptr<CByCharAS> effect;
};
// The lines must start after the tag, since the tag has already chosen the class and ReadTokens
// expects the first pair. The version decides which pairs are expected. The document is local and
// ends with this function, so its last message is copied into the result.
ReadResult ReadLines(const std::string& tag, const std::vector<std::string>& lines, int version) {
    test::TestDoc doc(version);
    ReadResult r{0, {}, MakeLetterEffect(tag)};
    {
        FunReader in(CrLfLines(lines), doc);
        r.result = r.effect->ReadTokens(in);
    }
    if (!doc.messages.empty()) r.message = doc.messages.back();
    return r;
}

// Holds no state; each test builds its own effect from the case's tag, so no test depends on what
// another one changed.
class LetterClasses : public testing::TestWithParam<LetterClassCase> {};

// Pins the defaults of a new effect in both output forms, with order and number format included. A
// changed default, a reordered pair or a different count of decimals fails here first, and the
// later tests rely on the tokens in the table being the defaults.
TEST_P(LetterClasses, DefaultsTokensAndBlock) {
    const LetterClassCase& c = GetParam();
    auto e = MakeLetterEffect(c.tag);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(TokenText(*e), std::string(c.tag) + "\r\n" + CrLfLines(SplitOn(c.tokens, ' ')));
    std::string block;
    // The padding is passed in by the caller and is no value of the effect. Classes such as $boms$
    // write no $padding line, so for them the 4 does not appear.
    e->WriteParameterScript(block, 4);
    // The block opens with a line end of its own, which the script column leaves out and which is
    // added here.
    EXPECT_EQ(block, "\r\n" + CrLfLines(SplitOn(c.script, '|')));
}

// Moves the values away from their defaults, writes them, reads them into a new effect and writes
// again. Equal texts show that nothing was dropped or swapped on the way; with defaults alone, a
// pair the reader ignored would go unnoticed.
TEST_P(LetterClasses, RoundTripKeepsEveryValue) {
    const LetterClassCase& c = GetParam();
    auto e = MakeLetterEffect(c.tag);
    auto* table = dynamic_cast<CTableLetterEffect*>(e.get());
    // Shifts the wait for all classes, including those that do not store it; the check further
    // down looks at it only where the tokens contain $pau$.
    e->SetInitialWait(e->GetInitialWait() + 7);
    // A text longer than a line buffer of old, with what a literal must not carry.
    const std::string longText = std::string(300, 'x') + "\"\\ end";
    // Effects that are not table effects offer no values by name, so for them only the changed
    // wait is tested.
    if (table) {
        // The counter gives each value its own offset. In $shms$ both $sx$ and $sy$ start at 10
        // and end up different, so exchanging the two on reading would show in the text.
        int n = 0;
        for (const LetterValueDesc& v : table->Desc().values) {
            ++n;
            if (v.kind == LetterValueKind::Text)
                table->SetText(v.name, longText);
            else
                table->Set(v.name, table->Number(v.name) + n + (v.kind == LetterValueKind::Float ? 0.25 : 0));
        }
    }
    const std::string written = TokenText(*e);
    // Splitting at blanks as for the table would cut the long text apart, so the text is split at
    // the line feed and the carriage return left at the end of each line is removed.
    std::vector<std::string> lines = SplitOn(written, '\n');
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    // The first line must be the tag and is taken off, since ReadLines wants only what follows it.
    ASSERT_EQ(lines.front(), c.tag);
    lines.erase(lines.begin());
    ReadResult back = ReadLines(c.tag, lines, test::TestDoc().m_nFileVersion);
    ASSERT_EQ(back.result, 1) << back.message;
    // The second text is compared with the first one and not with the values, so a number needs to
    // survive in its written form, not to the last bit.
    EXPECT_EQ(TokenText(*back.effect), written);
    if (written.find("$pau$") != std::string::npos) {
        EXPECT_EQ(back.effect->GetInitialWait(), e->GetInitialWait());
    }

    // A clone is the same class with the same values.
    auto clone = e->Clone();
    // Clone hands back a pointer to a more general type; the cast holds because a letter effect
    // was cloned.
    EXPECT_EQ(TokenText(*static_cast<CByCharAS*>(clone.get())), written);
    std::string a, b;
    // The block is written by another method than the tokens, so equal tokens alone would not
    // prove that the clone gives the script the same lines.
    e->WriteParameterScript(a, 4);
    static_cast<CByCharAS*>(clone.get())->WriteParameterScript(b, 4);
    EXPECT_EQ(a, b);
}

// Reads the lines as an older file version had them, then the same lines one version later. For
// $mat$ the lines without $cs$ must load at 45 and fail at 46, which pins the exact version where
// the pair starts.
TEST_P(LetterClasses, OlderDocumentsRead) {
    const LetterClassCase& c = GetParam();
    if (!c.olderVersion) GTEST_SKIP() << "one document form";
    std::vector<std::string> lines = SplitOn(c.tokens, ' ');
    const auto fresh = MakeLetterEffect(c.tag);
    if (*c.olderDropped) {
        // Only the token places are searched, so a value that looks like a token could not be
        // taken for one.
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            if (lines[i] == c.olderDropped) {
                // Token and value go together; leaving the value behind would shift each following
                // pair by one line.
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i),
                            lines.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                // The search ends here because the erase has moved the remaining lines.
                break;
            }
        }
    }
    ReadResult r = ReadLines(c.tag, lines, c.olderVersion);
    ASSERT_EQ(r.result, 1) << r.message;
    // What the older form lacks keeps the new effect's value.
    EXPECT_EQ(TokenText(*r.effect), TokenText(*fresh));
    // The pair is expected from the version that added it on.
    if (*c.olderDropped) {
        ReadResult now = ReadLines(c.tag, lines, c.olderVersion + 1);
        EXPECT_EQ(now.result, 0);
        // The message for $pau$ carries no class name, unlike those for the other pairs.
        const std::string expected = std::string(c.olderDropped) == "$pau$"
                                         ? "expected $pau$"
                                         : "expected " + std::string(c.olderDropped) + " in " + c.className;
        EXPECT_EQ(now.message, expected);
    }
}

// Breaks one token at a time and checks that reading stops there with a message naming the token
// it wanted. The reader therefore has to keep the pairs in their fixed order and must not skip
// what it does not know.
TEST_P(LetterClasses, WrongTokenAtEachPlaceNamesIt) {
    const LetterClassCase& c = GetParam();
    const std::vector<std::string> lines = SplitOn(c.tokens, ' ');
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::vector<std::string> broken = lines;
        // No class in the table uses this token, so it cannot pass for another pair.
        broken[i] = "$zz$";
        ReadResult r = ReadLines(c.tag, broken, test::TestDoc().m_nFileVersion);
        EXPECT_EQ(r.result, 0) << lines[i];
        // True for the last tailPairs pairs. $zoms$ has 10 pairs, thus 20 lines, and a count of 1,
        // so only index 18, its $sd$, is reported under CZoomOutAS.
        const bool tail = c.tailClass && i + 2 * static_cast<std::size_t>(c.tailPairs) >= lines.size();
        const char* named = tail ? c.tailClass : c.className;
        // $grm$ has $ro$ twice and gives the same message for both, so there the text tells which
        // token was wanted but not which of the two places failed.
        EXPECT_EQ(r.message,
                  lines[i] == "$pau$" ? std::string("expected $pau$") : "expected " + lines[i] + " in " + named);
    }
    // A document that ends early fails too.
    std::vector<std::string> shortened(lines.begin(), lines.end() - 2);
    EXPECT_EQ(ReadLines(c.tag, shortened, test::TestDoc().m_nFileVersion).result, 0);
}

// One entry for each tag under test. In $dems$ the tokens split into 8 lines, four pairs, and the
// script into four lines. The two columns need not show the same number: $alb$ stores $bl$ as 0
// and writes blend = 1, and $mot$ stores $mo$ as 4 and writes a list of four numbers.
const LetterClassCase kLetterClasses[] = {
    {"$spms$", "CSpinAS", "$sp$ -0.5 $nc$ 1 $ra$ 0 $re$ 0 $lo$ 1 $ld$ 0 $ax$ v $wc$ 0 $de$ 0",
     "speed = -0.5;|numCir = 1;|axis = \"v\";|random = 0;|reverse = 0;|loop = 1;|loopDelay = 0;|waitCharEnd = 0;|delay "
     "= 0;"},
    {"$ftc$", "CFloatToCenterAS", "$pau$ 0 $oe$ 1 $lsf$ 12 $sd$ 5 $so$ 0 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|out_effect = 1;|lastsubframe = 12;|sub_delay = 5;|sub_order = 0;|glow_delay = 2;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$boms$", "CBounceAS", "$sp$ 30 $ra$ 0 $re$ 0 $gr$ 2 $dr$ 0.98 $bo$ 0.9 $to$ 200 $de$ 0",
     "speed = 30;|random = 0;|reverse = 0;|gravity =  2.0;|drag = 0.98;|bounce = 0.90;|top = 200;|delay = 0;"},
    {"$snms$", "CSnakeAS", "$sp$ 30 $ra$ 0 $re$ 0 $to$ 20 $de$ 0",
     "speed = 30;|random = 0;|reverse = 0;|height = 20;|delay = 0;"},
    {"$shms$", "CShakeAS", "$ra$ 0 $re$ 0 $de$ 0 $sx$ 10 $sy$ 10 $px$ 2 $py$ 2",
     "random = 0;|reverse = 0;|delay = 0;|scaleX = 10;|scaleY = 10;|posX = 2;|posY = 2;"},
    {"$dems$", "CDecodeAS", "$nc$ 1 $ra$ 0 $re$ 0 $de$ 0", "numCirc = 1;|random = 0;|reverse = 0;|delay = 0;"},
    {"$swms$", "CSimpleWriteOnAS", "$ra$ 0 $re$ 0 $de$ 300 $lo$ 0 $ld$ 0",
     "random = 0;|reverse = 0;|delay = 300;|loop = 0;|loopDelay = 0;"},
    {"$sims$", "CSpiralInAS", "$sp$ 300 $ra$ 0 $re$ 0 $an$ -360 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 3000",
     "speed = 300;|random = 0;|reverse = 0;|angle = -360;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd "
     "= 0;|scale = 3000;"},
    {"$dims$", "CDropInAS", "$sp$ 300 $ra$ 0 $re$ 0 $to$ 200 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 3000",
     "speed = 300;|random = 0;|reverse = 0;|top = 200;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|scale = 3000;"},
    {"$jsms$", "CDropInAS", "$sp$ 300 $ra$ 1 $re$ 0 $to$ 200 $al$ 100 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 100",
     "speed = 300;|random = 1;|reverse = 0;|top = 200;|alpha = 100;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd "
     "= 0;|scale = 100;"},
    {"$jtms$", "CDropInAS", "$sp$ 300 $ra$ 1 $re$ 0 $to$ 200 $al$ 100 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 100",
     "speed = 300;|random = 1;|reverse = 0;|top = 200;|alpha = 100;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd "
     "= 0;|scale = 100;"},
    {"$w1ms$", "CWriteOn1AS", "$sp$ 300 $ra$ 0 $re$ 0 $to$ 400 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 3000",
     "speed = 300;|random = 0;|reverse = 0;|top = 400;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|scale = 3000;"},
    {"$w2ms$", "CWriteOn2AS",
     "$sp$ 12 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sx$ 0 $sy$ 0 $xd$ -80 $yd$ -30",
     "increments = 12;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|xscale = 0;|yscale = 0;|xDis = -80;|yDis = -30;"},
    {"$w3ms$", "CWriteOn3AS",
     "$sp$ 12 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sx$ 0 $sy$ 0 $a$ 150 $b$ 20 $sa$ 45 $fa$ -45 $an$ "
     "-45",
     "increments = 12;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|xscale = 0;|yscale = 0;|a = 150;|b = 20;|startAngle = 45;|finalAngle = -45;|tilt = -45;"},
    {"$rims$", "CRippleAS", "$sp$ 12 $ra$ 0 $re$ 0 $al$ 0 $de$ 100 $lo$ 0 $ld$ 0 $wc$ 0 $sx$ 200 $sy$ 200 $yd$ 0",
     "increments = 12;|random = 0;|reverse = 0;|alpha = 0;|delay = 100;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|xscale = 200;|yscale = 200;|yDis = 0;"},
    {"$flms$", "CFallingLeavesAS", "$sp$ 12 $ra$ 1 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $yd$ -80",
     "increments = 12;|random = 1;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = 0;|yDis "
     "= -80;"},
    {"$zims$", "CZoomAS", "$sp$ 300 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 3000",
     "speed = 300;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = 0;|scale = "
     "3000;"},
    {"$tims$", "CZoomAS", "$sp$ 12 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 3000",
     "increments = 12;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|scale = 3000;"},
    {"$zoms$", "CZoomAS", "$sp$ 300 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 5000 $sd$ 1000",
     "speed = 300;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = 0;|scale = "
     "5000;|startDelay = 1000;",
     0, "", "CZoomOutAS"},
    {"$exms$", "CZoomAS", "$sp$ 12 $ra$ 0 $re$ 0 $al$ 0 $de$ 400 $lo$ 0 $ld$ 0 $wc$ 0 $sc$ 5000 $sd$ 1000",
     "increments = 12;|random = 0;|reverse = 0;|alpha = 0;|delay = 400;|loop = 0;|loopDelay = 0;|waitCharEnd = "
     "0;|scale = 5000;|startDelay = 1000;",
     0, "", "CExplodeAS"},
    {"$tw1$", "CFloatToCenterAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $sd$ 5 $so$ 0 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|sub_delay = 5;|sub_order = 0;|glow_delay = 2;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$fdi$", "CFloatToCenterAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $sd$ 5 $so$ 14 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|sub_delay = 5;|sub_order = 14;|glow_delay = 2;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$cwh$", "CFloatToCenterAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $sd$ 5 $so$ 3 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|sub_delay = 5;|sub_order = 3;|glow_delay = 2;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$opm$", "COpposingMotionAS", "$pau$ 0 $oe$ 1 $lsf$ 12 $sd$ 5 $so$ 0 $sho$ 4 $sdi$ 315 $sal$ 35 $ld$ -1",
     "$padding = 4;|out_effect = 1;|lastsubframe = 12;|sub_delay = 5;|sub_order = 0;|shade_offset = 4;|shade_direction "
     "= 315;|shade_alpha = 35;|loop_delay = -1;",
     55, "$pau$"},
    {"$faf$", "COpposingMotionAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $sd$ 5 $so$ 0 $sho$ 4 $sdi$ 315 $sal$ 35 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|sub_delay = 5;|sub_order = 0;|shade_offset = 4;|shade_direction "
     "= 315;|shade_alpha = 35;|loop_delay = -1;",
     55, "$pau$"},
    {"$bli$", "CBlindsAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $lsp$ 0 $vb$ 0 $bs$ 2 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|linear_speed = 0;|vertical_blinds = 0;|blind_size = "
     "2;|loop_delay = -1;",
     55, "$pau$"},
    {"$pwa$", "CPunchWaveAS", "$ms$ 150 $lsf$ 12 $sd$ 5 $so$ 0 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|max_scale = 150;|lastsubframe = 12;|sub_delay = 5;|sub_order = 0;|glow_delay = 2;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, ""},
    {"$sta$", "CStarburstAS",
     "$pau$ 0 $oe$ 0 $lsf$ 12 $so$ 0 $ss$ 15 $ci$ 16777152 $co$ 16744448 $ai$ 50 $ao$ 50 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|sub_order = 0;|sunspeed = 15;|suncolin = 16777152;|suncolout = "
     "16744448;|sunalphain = 50;|sunalphaout = 50;|loop_delay = -1;",
     55, "$pau$"},
    {"$van$", "CVanishAS", "$pau$ 0 $xy$ 0 $oe$ 1 $lsf$ 12 $sd$ 0 $so$ 0 $gd$ 0 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|switch_xy_order = 0;|out_effect = 1;|lastsubframe = 12;|sub_delay = 0;|sub_order = 0;|glow_delay = "
     "0;|glow_factor =  0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$wo4$", "CWriteOn4AS", "$pau$ 0 $fa$ 1 $xs$ -400 $ys$ 100 $oe$ 0 $lsf$ 6 $so$ 0 $gd$ 2 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|fade = 1;|initial_xscale = -400;|initial_yscale = 100;|out_effect = 0;|lastsubframe = 6;|sub_order "
     "= 0;|glow_delay = 2;|glow_factor =  0.50;|loop_delay = -1;",
     55, "$pau$"},
    {"$ran$", "CRandomAS", "$sl$ 1 $cc$ 0 $mi$ 5 $ma$ 50 $lsf$ 12 $sd$ 1 $so$ 0 $gd$ 0 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|sloppy = 1;|center_cloud = 0;|min_distance = 5;|max_distance = 50;|lastsubframe = 12;|sub_delay = "
     "1;|sub_order = 0;|glow_delay = 0;|glow_factor =  0.50;|loop_delay = -1;",
     55, ""},
    {"$rai$", "CRainbowAS",
     "$sz$ 400 $ss$ 0 $rs$ 1 $c1$ 16711680 $c2$ 14737408 $ve$ 0 $cs$ 6 $ta$ 0 $sho$ 4 $sdi$ 315 $sal$ 35",
     "$padding = 4;|spectrum_size = 400;|spectrum_start = 0;|rainbow_spectrum = 1;|spectrum_color1 = "
     "16711680;|spectrum_color2 = 14737408;|cycle_vertical = 0;|cycle_speed = 6;|orig_text_alpha = 0;|shade_offset = "
     "4;|shade_direction = 315;|shade_alpha = 35;"},
    {"$mat$", "CMatrixAS", "$le$ 40 $sb$ 1 $tv$ 0 $lc$ 49152 $ad$ 2 $fs$ 6 $cs$ 30",
     "$padding = 4;|letters = 40;|start_blank = 1;|text_visible = 0;|letter_color = 49152;|alpha_decrease_speed = "
     "2;|fall_speed = 6;|colspace = 30;",
     45, "$cs$"},
    {"$hil$", "CHighlightAS", "$pau$ 0 $co$ 16752543 $so$ 1 $rl$ 0 $br$ 30 $bw$ 150 $cy$ 1 $cs$ 10 $ld$ -1",
     "$padding = 4;|glowbarcolor = 16752543;|showoriginal = 1;|righttoleft = 0;|barrotation = 30;|barwidth = "
     "150;|cycles = 1;|cyclespeed = 10;|loop_delay = -1;",
     55, "$pau$"},
    {"$ela$", "CElasticAS", "$pau$ 0 $es$ 6 $di$ 0 $ms$ 1000 $qr$ 1 $cy$ 1 $ld$ -1",
     "$padding = 4;|effectspeed = 6;|opposite = 0;|maxscale = 1000;|quick_return = 1;|cycles = 1;|loop_delay = -1;", 55,
     "$pau$"},
    {"$tic$", "CTickerTapeAS", "$wi$ 200 $co$ 15786208 $al$ 0 $pa$ 5 $oe$ 1 $cs$ 4 $ld$ -1",
     "$padding = 4;|tickerbox_width = 200;|tickerbox_color = 15786208;|tickerbox_alpha = 0;|tickerbox_padding = "
     "5;|ltorlang = 1;|cycle_speed = 4;|loop_delay = -1;",
     55, ""},
    {"$lig$", "CLightProjectionAS", "$ms$ 200 $lsf$ 4 $so$ 0 $lx$ 0 $ly$ 0 $co$ 16777170 $fo$ 2 $ld$ -1",
     "$padding = 4;|max_scale = 200;|lastsubframe = 4;|sub_order = 0;|light_x = 0;|light_y = 0;|light_color = "
     "16777170;|light_force = 2;|loop_delay = -1;"},
    {"$baw$", "CBarWriteOnAS", "$pau$ 0 $oe$ 0 $rl$ 0 $co$ 16711680 $sp$ 4 $ld$ -1",
     "$padding = 4;|out_effect = 0;|rtol = 0;|sw_color = 16711680;|sw_speed = 4;|loop_delay = -1;", 55, "$pau$"},
    {"$rip$", "CRipplesAS", "$co$ 3170559 $al$ 50 $yx$ 0.4 $sc$ 200 $lsf$ 20 $sd$ 5 $so$ 14 $ld$ -1",
     "$padding = 4;|color = 3170559;|alpha = 50;|yxfactor =  0.40;|initial_char_scale = 200;|lastsubframe = "
     "20;|sub_delay = 5;|sub_order = 14;|loop_delay = -1;"},
    {"$sli$", "CSlideInAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $lsp$ 0 $fa$ 0 $sc$ 0 $ro$ 0 $rr$ 0 $di$ 180 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|linear_speed = 0;|fade = 0;|scale = 0;|rotations =  "
     "0.00;|reverse_rotation = 0;|direction = 180;|loop_delay = -1;",
     55, "$pau$"},
    {"$fla$", "CFlamesAS", "$pau$ 0 $hf$ 0 $cf$ 0 $oe$ 0 $lsf$ 20 $sd$ 4 $so$ 2 $ld$ -1",
     "$padding = 4;|high_flames = 0;|calm_fire = 0;|out_effect = 0;|lastsubframe = 20;|sub_delay = 4;|sub_order = "
     "2;|loop_delay = -1;",
     55, "$pau$"},
    {"$rev$", "CReveal1by1AS", "$pau$ 0 $oe$ 0 $lsf$ 12 $lsp$ 0 $di$ 180 $sd$ 2 $so$ 1 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|linear_speed = 0;|direction = 180;|sub_delay = 2;|sub_order = "
     "1;|loop_delay = -1;",
     55, "$pau$"},
    {"$mer$", "CMergingPartsAS", "$pau$ 0 $oe$ 0 $lsf$ 12 $di$ 30 $ea$ 270 $ro$ 0 $fa$ 1 $sd$ 2 $so$ 8 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|distance = 30;|effect_angle = 270;|rotation = 0;|fade = "
     "1;|sub_delay = 2;|sub_order = 8;|loop_delay = -1;",
     55, "$pau$"},
    {"$mov$", "CMovingMask1AS", "$pau$ 0 $oe$ 0 $lsf$ 12 $pa$ 1 $zo$ 0 $ea$ 45 $ro$ 90 $sd$ 2 $so$ 0 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 12;|part4 = 1;|zoom = 0;|effect_angle = 45;|effect_rotation = "
     "90;|sub_delay = 2;|sub_order = 0;|loop_delay = -1;",
     55, "$pau$"},
    {"$blo$", "CBlockAS", "$pau$ 0 $lsf$ 20 $oe$ 0 $ro$ 10 $co$ 10 $sh$ 1 $vs$ 1 $bo$ 6 $ld$ -1",
     "$padding = 4;|lastsubframe = 20;|out_effect = 0;|rows = 10;|cols = 10;|shape = 1;|var_size = 1;|block_order = "
     "6;|loop_delay = -1;",
     55, "$pau$"},
    {"$grm$", "CGrowingMaskAS", "$pau$ 0 $lsf$ 20 $oe$ 0 $ro$ 1 $co$ 1 $sh$ 2 $ro$ 0 $ew$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 20;|out_effect = 0;|rows = 1;|cols = 1;|shape = 2;|rotate = 0;|equal_wh = "
     "0;|loop_delay = -1;",
     55, "$pau$"},
    {"$blu$", "CBlurAS", "$pau$ 0 $lsf$ 12 $sd$ 2 $so$ 0 $df$ 5 $mo$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 12;|sub_delay = 2;|sub_order = 0;|df = 5;|mouse = 0;|loop_delay = -1;", 55, "$pau$"},
    {"$mvb$", "CMovingBarsAS",
     "$pau$ 10 $lsf$ 30 $ls$ 0 $di$ 200 $bs$ 4 $ba$ 75 $fa$ 0 $sc$ 1 $an$ 75 $ar$ 0 $br$ 0 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 30;|linear_speed = 0;|distance = 200;|bar_size = 4;|bar_angle = 75;|fade = 0;|scale "
     "= 1;|angle = 75;|angle_rotation = 0;|bar_angle_rotation = 0;|out_effect = 0;|loop_delay = -1;",
     55, "$pau$"},
    {"$bsl$", "CBarSlideInAS", "$pau$ 10 $lsf$ 24 $ls$ 0 $di$ 100 $bs$ 12 $fa$ 1 $an$ 75 $ba$ 75 $sd$ 5 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 24;|linear_speed = 0;|distance = 100;|bar_size = 12;|fade = 1;|angle = "
     "75;|bar_angle = 75;|sub_delay = 5;|out_effect = 0;|loop_delay = -1;",
     55, "$pau$"},
    {"$riw$", "CRisingWaterAS",
     "$pau$ 5 $oa$ 50 $sc$ 1 $fs$ 0.15 $wl$ 10 $ms$ 2 $lv$ 3 $lc$ 16777215 $la$ 30 $c1$ 2121983 $a1$ 90 $c2$ 2121888 "
     "$a2$ 80 $ld$ -1",
     "$padding = 4;|original_alpha = 50;|solid_color_end = 1;|water_fill_speed =  0.150;|water_wave_length = "
     "10;|water_motion_speed = 2;|water_levels = 3;|water_line_color = 16777215;|water_line_alpha = 30;|water_color1 = "
     "2121983;|water_alpha1 = 90;|water_color2 = 2121888;|water_alpha2 = 80;|loop_delay = -1;",
     55, "$pau$"},
    {"$all$", "CAlphaLettersAS", "$pau$ 12 $lsf$ 4 $le$ 6 $st$ 0 $so$ 14 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 4;|stay = 0;|levels = 6;|sub_order = 14;|out_effect = 0;|loop_delay = -1;", 55,
     "$pau$"},
    {"$clo$", "CClockwiseAS", "$pau$ 12 $lsf$ 30 $cc$ 0 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 30;|counter_clock = 0;|out_effect = 0;|loop_delay = -1;", 55, "$pau$"},
    {"$dis$", "CDisplacementAS", "$pau$ 5 $lsf$ 30 $dx$ 20 $dy$ 20 $sc$ 0 $pe$ 1 $bx$ 10 $by$ 10 $oc$ 5 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 30;|disp_x = 20;|disp_y = 20;|scaling = 0;|perlin = 1;|base_x = 10;|base_y = "
     "10;|octaves = 5;|out_effect = 0;|loop_delay = -1;",
     55, ""},
    {"$ldi$", "CLineDissolveAS", "$pau$ 5 $lsf$ 30 $bw$ 20 $ba$ 45 $bh$ 1.5 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 30;|block_width = 20;|block_height =     1.50;|block_angle = 45;|out_effect = "
     "0;|loop_delay = -1;",
     55, ""},
    {"$mot$", "CMotionsAS",
     "$mo$ 4 $mr$ 80 $uc$ 0 $fm$ 0 $sc$ 1 $fa$ 0 $pau$ 0 $oe$ 0 $lsf$ 20 $sd$ 3 $so$ 0 $gd$ 1 $gf$ 0.5 $ld$ -1",
     "$padding = 4;|out_effect = 0;|lastsubframe = 20;|motion = [180,0,180,0];|max_radius = 80;|use_center = "
     "0;|flip_motion = 0;|scaling = 1;|fade = 0;|sub_delay = 3;|sub_order = 0;|glow_delay = 1;|glow_factor =  "
     "0.50;|loop_delay = -1;",
     55, "$pau$", "CFloatToCenterAS", 7},
    {"$mfa$", "CMultiFadeAS", "$ff$ 8 $ma$ 30 $ld$ -1",
     "$padding = 4;|fade_frames = 8;|max_alpha_frames = 30;|loop_delay = -1;"},
    {"$mwi$", "CMultiWipeAS", "$wi$ 0 $wo$ 2 $wf$ 20 $mf$ 30 $lc$ 12582912 $la$ 100 $ld$ -1",
     "$padding = 4;|wipe_in = 0;|wipe_out = 2;|wipe_frames = 20;|max_wide_frames = 30;|line_color = "
     "12582912;|line_alpha = 100;|loop_delay = -1;"},
    {"$swa$", "CSweepingArcAS", "$lsf$ 12 $ra$ 100 $fa$ 1 $bd$ 180 $ed$ 90 $ld$ -1",
     "$padding = 4;|lastframe = 12;|_radius = 100;|_fadein = 1;|_begin_degree = 180;|_end_degree = 90;|loop_delay = "
     "-1;"},
    {"$cwo$", "CCursorWriteOnAS", "$id$ 5 $ad$ 10 $cw$ 10 $ch$ 2 $co$ 65280 $bs$ 10 $cv$ 2 $ld$ -1",
     "$padding = 4;|min_char_delay = 5;|max_char_delay = 10;|cursor_width = 10;|cursor_height = 2;|cursor_color = "
     "65280;|cursor_blink_speed = 10;|cursor_visibility = 2;|loop_delay = -1;"},
    {"$blf$", "CBlurAndFadeAS", "$pau$ 0 $lsf$ 12 $mx$ 200 $bl$ 20 $oe$ 1 $ld$ -1",
     "$padding = 4;|lastsubframe = 12;|max_xscale = 200;|blur = 20;|out_effect = 1;|loop_delay = -1;", 55, "$pau$"},
    {"$bl2$", "CBlur2AS", "$pau$ 0 $lsf$ 12 $th$ 2 $sp$ 1 $id$ 5 $ro$ 1 $ld$ -1",
     "$padding = 4;|lastsubframe = 12;|thickness = 2;|special = 1;|special_initial_distance = 5;|special_rotation = "
     "1;|loop_delay = -1;",
     55, "$pau$"},
    {"$exl$", "CExplosionAS", "$pau$ 0 $lsf$ 24 $pa$ 9 $di$ 70 $ro$ 45 $cr$ 1 $os$ 100 $so$ 14 $sd$ 3 $oe$ 1 $ld$ -1",
     "$padding = 4;|lastsubframe = 24;|parts = 9;|distance = 70;|rotation_angle = 45;|char_rotation = 1;|outer_scale = "
     "100;|sub_order = 14;|sub_delay = 3;|out_effect = 1;|loop_delay = -1;",
     56, "$cr$"},
    {"$cro$", "CCrossAS", "$pau$ 0 $lsf$ 24 $nl$ 1 $is$ 0 $as$ 1800 $fa$ 1 $ro$ 0 $so$ 2 $sd$ 1 $oe$ 0 $ld$ -1",
     "$padding = 4;|lastsubframe = 24;|non_linear = 1;|min_scale = 0;|max_scale = 1800;|fade = 1;|rotation_angle = "
     "0;|sub_order = 2;|sub_delay = 1;|out_effect = 0;|loop_delay = -1;",
     55, "$pau$"},
    {"$mtr$", "CMouseTrailAS", "$mo$ 2 $ra$ 15 $sp$ 2 $tl$ 12 $sr$ -2 $hm$ 1",
     "$padding = 4;|motion = 2;|radius = 15;|speed = 2;|trail_length = 12;|shape_rotation = -2;|hide_mouse = 1;"},
    {"$mse$", "CMouseSensitivityAS", "$mi$ 10 $ma$ 100 $ua$ 1 $sa$ 1",
     "$padding = 4;|min_scale = 10;|max_scale = 100;|use_alpha = 1;|sensitivity_area = 1;"},
    {"$fra$", "CFrameAS",
     "$pa$ 10 $th$ 5 $in$ 180 $rs$ 5 $c1$ 16744448 $a1$ 100 $c2$ 16776960 $a2$ 0 $c3$ 16776960 $a3$ 25",
     "$padding = 4;|padding = 10;|thickness = 5;|initial_angle = 180;|rotation_speed = 5;|color1 = 16744448;|alpha1 = "
     "100;|color2 = 16776960;|alpha2 = 0;|color3 = 16776960;|alpha3 = 25;"},
    {"$spa$", "CSparklesAS", "$in$ 300 $c1$ 16776960 $a1$ 50 $c2$ 65535 $a2$ 50 $es$ 4 $ho$ 0",
     "$padding = 4;|intensity = 300;|color1 = 16776960;|alpha1 = 50;|color2 = 65535;|alpha2 = 50;|effect_speed = "
     "4;|hide_original = 0;"},
    {"$fli$", "CFlickerAS", "$st$ 20 $es$ 2 $al$ 1 $fs$ 1 $sh$ 1 $ra$ 1",
     "$padding = 4;|effect_strongness = 20;|effect_slowdown = 2;|all_at_once = 1;|flicker_shapes_only = 1;|shake = "
     "1;|random_error = 1;"},
    {"$shs$", "CShapesAS",
     "$pau$ 10 $si$ star $sp$ 7 $sn$ 70 $sx$ 100 $sb$ 2 $va$ 1 $bc$ 16777119 $ga$ 100 $go$ 0 $md$ 10 $fs$ 2 $so$ 2 "
     "$sd$ 3 $lsf$ 30 $oe$ 0 $ld$ -1",
     "$padding = 4;|shape_id = 0;|shapes_per_char = 7;|shape_scale_min = 70;|shape_scale_max = 100;|shape_blur = "
     "2;|vary_angle = 1;|base_color = 16777119;|glow_colors = [];|glow_alpha = 100;|glow_only = 0;|max_dist = "
     "10;|fade_speed = 2;|sub_order = 2;|sub_delay = 3;|lastsubframe = 30;|out_effect = 0;|loop_delay = -1;",
     55, "$pau$"},
    {"$par$", "CParticlesAS",
     "$ln$  $eo$ 0 $mp$ 100 $fe$ 0 $mb$ 0.15 $se$ 0 $bc$ -0.0025 $ix$ -2.5 $ax$ 2.5 $iy$ -6.25 $ay$ 0 $zg$ 0 $nl$ 1 "
     "$is$ 10 $as$ 90 $il$ 0.25 $al$ 1.25 $oo$ 1 $pr$ 1 $ho$ 1 $ps$ 64",
     "$padding = 4;|link_name = \"\";|emission_order = 0;|max_particles = 100;|first_emission =     0.00;|min_between "
     "=     0.15;|stop_emission =     0.00;|between_change =  -0.0025;|min_xvel =   -2.500;|max_xvel =    "
     "2.500;|min_yvel =   -6.250;|max_yvel =    0.000;|zero_gravity = 0;|nlf = 1;|min_scale = 10;|max_scale = "
     "90;|min_lifetime =    0.250;|max_lifetime =    1.250;|one_origin = 1;|particle_rotation = 1;|hide_original = "
     "1;|mp_scale = 64;",
     55, ""},
    {"$alb$", "CAlphaBarsAS", "$ba$ 3 $ve$ 1 $co$ 16777215 $w1$ 4 $w2$ 80 $a1$ 70 $a2$ 30 $bl$ 0 $s1$ 0.5 $s2$ 2",
     "$padding = 4;|bars = 3;|vertical = 1;|color = 16777215;|thin_width = 4;|thin_alpha = 70;|thick_width = "
     "80;|thick_alpha = 30;|blend = 1;|min_speed =     0.50;|max_speed =     2.00;",
     55, ""},
};

// Names each run after its tag, so a failure shows the class instead of an index.
INSTANTIATE_TEST_SUITE_P(Every, LetterClasses, testing::ValuesIn(kLetterClasses),
                         [](const testing::TestParamInfo<LetterClassCase>& info) {
                             std::string name;
                             // GoogleTest allows no dollar sign in a test name, so $w1ms$ becomes
                             // w1ms. The names must also be unique, which means a tag may appear
                             // only once in the table.
                             for (char ch : std::string(info.param.tag))
                                 if (ch != '$') name += ch;
                             return name;
                         });

// Ties three lists together: the descriptions, the classes registered from them and the cases of
// this file. A new description without a registration or without a table entry fails here.
TEST(LetterTable, EveryDescriptionIsRegisteredAndTested) {
    std::set<std::string> tested;
    for (const LetterClassCase& c : kLetterClasses) tested.insert(c.tag);
    std::set<std::string> registered;
    // The tag is turned into a string of its own so that it can be looked up in the set.
    for (const EffectClass& c : TableLetterEffectClasses()) registered.insert(std::string(c.tag));
    for (const LetterEffectDesc& s : LetterEffectDescs()) {
        if (!*s.tag) continue;
        EXPECT_TRUE(registered.count(s.tag)) << s.tag;
        // Tags that begin with $ms are let through without a case, which covers the engines of the
        // user; those have no pairs to list and are tested on their own further down.
        EXPECT_TRUE(tested.count(s.tag) || std::string(s.tag).starts_with("$ms")) << s.tag;
        // Every row names a value the class has.
        for (const LetterRowDesc& r : s.rows) {
            // A row may have no value behind it, and then there is no name to look for.
            if (!r.value) continue;
            bool found = false;
            for (const LetterValueDesc& v : s.values) found = found || std::string(v.name) == r.value;
            EXPECT_TRUE(found) << s.tag << " " << r.value;
        }
    }
    // Every description but the placeholder has a tag the documents name it by.
    EXPECT_EQ(registered.size() + 1, LetterEffectDescs().size());
}

// The rows the shared declarations build are read back by the labels the descriptions give them:
// the declaration of each such row makes a parameter of that label.
TEST(LetterTable, DeclaredRowsCarryTheLabelTheyAreReadBackBy) {
    // Counts the rows really checked. Without the lower bound at the end, the test would pass just
    // as well if no description had a declaration and the inner check were skipped throughout.
    int declared = 0;
    for (const LetterEffectDesc& s : LetterEffectDescs()) {
        if (!*s.tag) continue;
        auto e = MakeTableLetterEffect(s.tag);
        ASSERT_NE(e, nullptr) << s.tag;
        // The parameters exist only after this call, so the labels have to be collected behind it.
        e->BuildParameterList();
        std::multiset<int> labels;
        for (int i = 0; i < e->GetParameterCount(); ++i) labels.insert(e->GetParameter(i)->m_LabelId);
        for (const LetterRowDesc& r : s.rows) {
            // Rows with none of the three functions are not built by a shared declaration and are
            // left out.
            if (!r.declaration.addInt && !r.declaration.addFloat && !r.declaration.addColor) continue;
            ++declared;
            EXPECT_TRUE(labels.count(r.label)) << s.tag << " " << r.value << " " << r.label;
        }
    }
    EXPECT_GT(declared, 100);
}

// An edit of a choice, transparency, colour or number row that a shared declaration built comes
// back into the row's value through the read-back that undoes that declaration.
TEST(LetterTable, DeclaredRowsTakeTheirEditsBack) {
    int edited = 0;
    for (const LetterEffectDesc& s : LetterEffectDescs()) {
        if (!*s.tag) continue;
        for (const LetterRowDesc& r : s.rows) {
            const LetterDeclaration& d = r.declaration;
            if (!d.addInt && !d.addFloat && !d.addColor) continue;
            // A new effect for each row keeps an earlier edit from influencing the value under
            // test.
            auto e = MakeTableLetterEffect(s.tag);
            e->BuildParameterList();
            ParameterRows rows(e->Parameters());
            double expected = 0;
            switch (r.kind) {
                // For these rows the chosen index is itself the value, so the second choice stores
                // 1.
                case LetterRowKind::Choice:
                    ASSERT_TRUE(rows.SetIndex(r.label, 1)) << s.tag << " " << r.value;
                    expected = 1;
                    break;
                // Shown as a transparency and stored as an opacity: 30 typed gives 100 - 30 = 70.
                case LetterRowKind::Inverse:
                    ASSERT_TRUE(rows.SetText(r.label, "30")) << s.tag << " " << r.value;
                    expected = 70;
                    break;
                // The row's text is a # and the decimal form of the colour with its alpha byte on
                // top. 0xFF123456 is typed as #4279383126, and reading back drops the alpha byte
                // and stores 0x123456.
                case LetterRowKind::Color:
                    ASSERT_TRUE(rows.SetText(r.label, "#" + std::to_string(0xFF000000u | 0x123456u)))
                        << s.tag << " " << r.value;
                    expected = 0x123456;
                    break;
                // Typed with a decimal comma, so a parser that stops at the comma would store 0
                // and fail.
                case LetterRowKind::Number:
                    ASSERT_TRUE(rows.SetText(r.label, "0,25")) << s.tag << " " << r.value;
                    expected = 0.25;
                    break;
                // Continues the loop over the rows, not just the switch, so other kinds are
                // neither read back nor counted.
                default:
                    continue;
            }
            ++edited;
            // A return of 1 says that the holder had rows to read; an empty holder gives 0.
            ASSERT_EQ(e->ReadValuesFromHolder(rows), 1);
            // Compared as floats, because a fraction that went through a float differs from the
            // double in its last digits.
            EXPECT_FLOAT_EQ(static_cast<float>(e->Number(r.value)), static_cast<float>(expected))
                << s.tag << " " << r.value << " " << r.label;
        }
    }
    // Keeps the test from passing with nearly all rows skipped by the default branch.
    EXPECT_GT(edited, 40);
}

// ---- rows: what a value shows, and what an edit stores ----

struct LetterRowCase {
    const char* tag;
    const char* value;
    // Need not be a value the row can show; several cases pick one between two steps or out of
    // range to see where it lands.
    double set;      // the value before the list is built
    int label;       // the row looked at
    // From 0 on it is compared with the row's selected choice, and shownText is then ignored.
    int shownIndex;  // the choice it shows; -1: look at the text
    const char* shownText;
    int editIndex;  // an edit made before reading back; -1: none
    // Null for no edit of the text. Index and text edits are independent, and a case with neither
    // tests what reading back alone does to the value.
    const char* editText;
    // Differs from set even without an edit where the row can hold only certain values: in $boms$
    // a speed of 25.5 shows the third choice and comes back as 30.
    double stored;  // the value after reading the list back
};

// Covers the conversions between a value and its row. Besides the opacities there is a reversed
// speed in $cwo$, where 10 shows as 11 and 20 typed stores 1, so the two add up to 21. In $sli$ a
// choice counts half turns, so 1.7 shows index 3 and reads back as 1.5. A value may also be split
// over two rows, as rotate in $grm$, and then each row gets a case.
const LetterRowCase kLetterRows[] = {
    // Steps: a value between two steps shows the nearer one and reads back as it.
    {"$boms$", "speed", 25.5, 2898, 2, "", -1, nullptr, 30},
    {"$boms$", "drag", 0.98, 2907, 1, "", -1, nullptr, 0.98f},
    {"$boms$", "drag", 0.98, 2907, 1, "", 0, nullptr, 0.99f},
    {"$boms$", "drag", 0.98, 2907, 1, "", 4, nullptr, 0.85f},
    {"$boms$", "gravity", 6, 2906, 4, "", -1, nullptr, 6},
    {"$boms$", "bounce", 0.9f, 2908, 2, "", 4, nullptr, 0.98f},
    {"$tims$", "increments", 4, 2898, 4, "", -1, nullptr, 4},
    {"$tims$", "increments", 12, 2898, 2, "", -1, nullptr, 12},
    {"$tims$", "increments", 10, 2898, 2, "", -1, nullptr, 12},
    {"$tims$", "increments", 20, 2898, 1, "", -1, nullptr, 20},
    {"$tims$", "increments", 30, 2898, 0, "", -1, nullptr, 30},
    {"$dims$", "speed", 100, 2898, 0, "", -1, nullptr, 100},
    {"$dims$", "speed", 1000, 2898, 4, "", -1, nullptr, 1000},
    {"$snms$", "speed", 45, 2898, 4, "", -1, nullptr, 50},
    {"$dims$", "speed", 250, 2898, 2, "", -1, nullptr, 300},
    {"$tims$", "increments", 4.5, 2898, 3, "", -1, nullptr, 6},
    {"$w2ms$", "increments", 25, 2898, 0, "", -1, nullptr, 30},
    {"$ela$", "effectspeed", 8, 3003, 1, "", -1, nullptr, 12},
    {"$tic$", "cycle_speed", 3, 2898, 2, "", -1, nullptr, 4},
    {"$rip$", "lastsubframe", 25, 2991, 1, "", -1, nullptr, 40},
    {"$fla$", "lastsubframe", 30, 2991, 1, "", -1, nullptr, 40},
    {"$bsl$", "lastsubframe", 24, 2991, 0, "", -1, nullptr, 30},
    // Opacities show as transparencies.
    {"$dims$", "alpha", 0, 2911, -1, "100", -1, "25", 75},
    {"$sta$", "sunalphain", 50, 3006, -1, "50", -1, "20", 80},
    {"$riw$", "original_alpha", 50, 3327, -1, "50", -1, "20", 80},
    {"$alb$", "thin_alpha", 70, 3514, -1, "30", -1, nullptr, 70},
    // A flag shown the other way round.
    {"$tic$", "ltorlang", 1, 2990, 0, "", 1, nullptr, 0},
    // Directions out of range show and store the first.
    {"$blo$", "block_order", 15, 3104, 0, "", -1, nullptr, 0},
    {"$tw1$", "sub_order", -2, 2993, 0, "", -1, nullptr, 0},
    // A scale shown as its size and a flip.
    {"$wo4$", "initial_xscale", -400, 2924, -1, "400", -1, nullptr, -400},
    {"$wo4$", "initial_xscale", -400, 3029, 1, "", 0, nullptr, 400},
    // One value over two rows.
    {"$grm$", "rotate", -90, 3134, 1, "", 0, nullptr, 0},
    {"$grm$", "rotate", -90, 3081, -1, "-90", -1, "45", 45},
    {"$fdi$", "loop_delay", -1, 2996, -1, "18", -1, nullptr, -1},
    {"$fdi$", "loop_delay", -1, 2903, 0, "", 1, nullptr, 18},
    // Half turns, numbers with a decimal comma, colours.
    {"$sli$", "rotations", 1.7, 3044, 3, "", -1, nullptr, 1.5},
    {"$sli$", "rotations", 3.5, 3044, 0, "", -1, nullptr, 0},
    {"$rip$", "yxfactor", 0.4f, 3060, -1, " 0.40", -1, "0,25", 0.25},
    {"$hil$", "glowbarcolor", 16752543, 3023, -1, "#4294942623", -1, "#255", 255},
    {"$sta$", "suncolin", 0, 3004, -1, "#4278190080", -1, nullptr, 0},
    // Plain numbers within their limits.
    {"$opm$", "shade_offset", 4, 2998, -1, "4", -1, "12", 12},
    // Choices whose value is their index.
    {"$van$", "switch_xy_order", 1, 3017, 1, "", -1, nullptr, 1},
    {"$alb$", "blend", 2, 3520, 2, "", 13, nullptr, 13},
    {"$cwo$", "cursor_blink_speed", 10, 3299, -1, "11", -1, "20", 1},
    {"$cwo$", "cursor_blink_speed", 10, 3300, 1, "", 0, nullptr, 0},
    {"$swa$", "lastframe", 5, 2991, 3, "", -1, nullptr, 6},
    {"$mwi$", "line_alpha", 100, 3133, -1, "0", -1, "25", 75},
    {"$mtr$", "shape_rotation", -2, 3258, 0, "", 2, nullptr, 0},
    {"$fra$", "alpha3", 25, 3265, -1, "75", -1, "40", 60},
    {"$exl$", "lastsubframe", 24, 2991, 0, "", -1, nullptr, 30},
    // Editable numbers drop trailing zeros, leading blanks and a bare point.
    {"$riw$", "water_fill_speed", 0.15f, 3329, -1, "0.15", -1, "0,5", 0.5},
    {"$ldi$", "block_height", 1.5, 3389, -1, "1.5", -1, nullptr, 1.5},
    {"$alb$", "max_speed", 2.0, 3519, -1, "2", -1, nullptr, 2.0},
    {"$alb$", "min_speed", 0.5, 3518, -1, "0.5", -1, "1.25", 1.25},
};

// Carries only the case, as the fixture for the classes does.
class LetterRows : public testing::TestWithParam<LetterRowCase> {};

// Follows one value through the editor: set it, build the list, look at the row, edit it if the
// case says so and read everything back.
TEST_P(LetterRows, ShowAndStore) {
    const LetterRowCase& c = GetParam();
    auto e = MakeTableLetterEffect(c.tag);
    ASSERT_NE(e, nullptr);
    // Has to come before the list is built, because the rows take what they show from the values
    // at that moment.
    ASSERT_TRUE(e->Set(c.value, c.set));
    e->BuildParameterList();
    ParameterRows rows(e->Parameters());
    ParameterRows::Row* row = rows.Find(c.label);
    // Find gives null for a label that the list does not contain, and the lines below use the row
    // directly.
    ASSERT_NE(row, nullptr);
    if (c.shownIndex >= 0)
        EXPECT_EQ(row->index, c.shownIndex);
    else
        EXPECT_EQ(row->text, c.shownText);
    // The edit changes the rows only; the effect takes it over in ReadValuesFromHolder.
    if (c.editIndex >= 0) {
        ASSERT_TRUE(rows.SetIndex(c.label, c.editIndex));
    }
    if (c.editText) {
        ASSERT_TRUE(rows.SetText(c.label, c.editText));
    }
    // Reads the whole list, so rows that were not edited are converted back as well. That is how a
    // case without an edit can still change its value.
    EXPECT_EQ(e->ReadValuesFromHolder(rows), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(e->Number(c.value)), static_cast<float>(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Edge, LetterRows, testing::ValuesIn(kLetterRows));

// Reading back may touch only values whose row is in the holder. Three situations are tried: a
// value with no row at all, a list without the expected row, and an empty holder.
TEST(LetterTable, ValuesWithoutRowsSurviveAnEdit) {
    for (const auto& [tag, name] : {std::pair{"$swms$", "loop"}, std::pair{"$hil$", "showoriginal"}}) {
        auto e = MakeTableLetterEffect(tag);
        // Each flag is set to the opposite of its default, $swms$ loop to 1 and $hil$ showoriginal
        // to 0, so a read-back that reset it would be seen.
        e->Set(name, tag == std::string("$swms$") ? 1 : 0);
        const int before = e->Int(name);
        e->BuildParameterList();
        ParameterRows rows(e->Parameters());
        e->ReadValuesFromHolder(rows);
        EXPECT_EQ(e->Int(name), before) << tag;
    }
    // A direction from a document outside the list stays when the holder lacks its row.
    auto twirl = MakeTableLetterEffect("$tw1$");
    twirl->Set("sub_order", 15);
    ParameterList other;
    // The label belongs to no row of this effect. The holder is not empty, so the call returns 1,
    // yet 15 stays; with its row present, an out-of-range direction is stored as the first one, as
    // the -2 case of $tw1$ shows.
    other.push_back(std::make_unique<CIntegerParm>(4242));
    EXPECT_EQ(twirl->ReadValuesFromHolder(ParameterRows(other)), 1);
    EXPECT_EQ(twirl->Int("sub_order"), 15);
    // An empty holder changes nothing.
    auto e = MakeTableLetterEffect("$dims$");
    e->Set("top", 33);
    // Returns 0 here, which lets a caller tell an empty holder from one that was read.
    EXPECT_EQ(e->ReadValuesFromHolder(ParameterRows()), 0);
    EXPECT_EQ(e->Int("top"), 33);
}

// The limit depends on another value of the same effect and is applied when the list is built and
// when it is read back, not when the block is written.
TEST(LetterTable, SpectrumStartAndCycleSpeedStayBelowTheSize) {
    auto e = MakeTableLetterEffect("$rai$");
    e->Set("spectrum_size", 10);
    e->Set("spectrum_start", 25);
    e->Set("cycle_speed", 12);
    std::string block;
    e->WriteParameterScript(block, 0);
    // Written before any list was built, the start of 25 still goes out unchanged although the
    // size is 10.
    EXPECT_NE(block.find("spectrum_start = 25;"), std::string::npos);
    e->BuildParameterList();
    // Building the list changes the effect itself: 25 and 12 both come down to 10 - 1 = 9.
    EXPECT_EQ(e->Int("spectrum_start"), 9);
    EXPECT_EQ(e->Int("cycle_speed"), 9);
    ParameterRows rows(e->Parameters());
    // Size and start are edited together. The start has to be limited by the new size: 8 typed
    // against a size of 6 gives 5, while the old size of 10 would have let the 8 through.
    ASSERT_TRUE(rows.SetText(3008, "6"));
    ASSERT_TRUE(rows.SetText(3009, "8"));
    e->ReadValuesFromHolder(rows);
    EXPECT_EQ(e->Int("spectrum_start"), 5);
}

// Copying goes by what two effects have in common. Within one class all values are taken over,
// even those that the source writes in none of its own lines; between different classes only
// matching ones are, possibly under other names.
TEST(LetterTable, CopiesBetweenClassesCarrySharedValues) {
    // The same class copies everything, hidden values included.
    auto growing = MakeTableLetterEffect("$grm$");
    // $grm$ stores no var_size in its tokens or its block, yet it passes the value on to $blo$,
    // which does show it.
    growing->Set("var_size", 0);
    growing->Set("shape", 4);
    auto block = MakeTableLetterEffect("$blo$");
    growing->CopyParametersTo(block.get());
    EXPECT_EQ(block->Int("var_size"), 0);
    EXPECT_EQ(block->Int("shape"), 4);
    EXPECT_EQ(block->Int("block_order"), 6);
    // A highlight gives a bar write-on its direction, colour and speed.
    auto highlight = MakeTableLetterEffect("$hil$");
    highlight->Set("righttoleft", 1);
    highlight->Set("cyclespeed", 7);
    auto bar = MakeTableLetterEffect("$baw$");
    // The names differ on both sides: righttoleft goes to rtol, glowbarcolor to sw_color and
    // cyclespeed to sw_speed. The colour was left at the highlight's default, which is not the
    // bar's own 16711680, so the check proves that it was copied.
    highlight->CopyParametersTo(bar.get());
    EXPECT_EQ(bar->Int("rtol"), 1);
    EXPECT_EQ(bar->Int("sw_color"), 16752543);
    EXPECT_EQ(bar->Int("sw_speed"), 7);
}

// A link name is chosen from a list but can also come from a document, so it is tested in both
// ways. The document text must keep the name as it is, while the block accepts identifiers only.
TEST(LetterTable, LinkNamesGoToTheEngineOnlyAsNames) {
    auto particles = MakeTableLetterEffect("$par$");
    // The names must be known before the list is built, since the choices are made from them.
    particles->SetLinkNames({"star", "dot"});
    particles->SetText("link_name", "dot");
    particles->BuildParameterList();
    ParameterRows rows(particles->Parameters());
    // The default entry takes index 0 and pushes the names up by one: star is 1 and dot is 2,
    // which makes three choices.
    EXPECT_EQ(rows.Find(3232)->index, 2);
    ASSERT_EQ(rows.Find(3232)->choices.size(), 3u);
    EXPECT_EQ(rows.Find(3232)->choices[0].text, "default_particle");
    std::string block;
    particles->WriteParameterScript(block, 4);
    EXPECT_NE(block.find("link_name = \"dot\";"), std::string::npos);
    ASSERT_TRUE(rows.SetIndex(3232, 0));
    particles->ReadValuesFromHolder(rows);
    EXPECT_EQ(particles->Text("link_name"), "");

    // A name from a document that is no identifier cannot reach the script; the document keeps it.
    for (const char* bad : {"a\"); stop(); //", "two words", "9lives", "x\\y"}) {
        particles->SetText("link_name", bad);
        // Emptied first so that the search below looks only at what this call wrote.
        block.clear();
        particles->WriteParameterScript(block, 4);
        EXPECT_NE(block.find("link_name = \"\";"), std::string::npos) << bad;
        // Looks for the token line followed directly by the unchanged name, so storing the effect
        // does not lose what the block left out.
        EXPECT_NE(TokenText(*particles).find(std::string("$ln$\r\n") + bad + "\r\n"), std::string::npos) << bad;
    }
    // A dollar sign, an underscore and a digit after the first place are all allowed.
    EXPECT_TRUE(IsLinkIdentifier("$star_2"));
}

// The line breaks and the line advance are plain members set from outside and not values of the
// description, so they get their own check of place and content.
TEST(LetterTable, LayoutLinesFollowTheBlock) {
    auto fade = MakeTableLetterEffect("$mfa$");
    // Comes after the last value line. No $linebreak line appears, because that member was not
    // set.
    fade->m_VSpacing = "12";
    std::string block;
    fade->WriteParameterScript(block, 4);
    EXPECT_TRUE(block.ends_with("loop_delay = -1;\r\n$vspacing = 12;\r\n")) << block;
    fade->m_LineBreaks = "|\"";
    // Not a plain number, so its line is left out altogether, while the quote in the line breaks
    // is escaped and the line is kept. The expected end shows both: $linebreak follows loop_delay
    // directly and nothing comes after it.
    fade->m_VSpacing = "1; stop()";
    block.clear();
    fade->WriteParameterScript(block, 4);
    EXPECT_TRUE(block.ends_with("loop_delay = -1;\r\n$linebreak = \"|\\\"\";\r\n")) << block;
    // Neither is written where the engine reads none.
    auto arc = MakeTableLetterEffect("$swa$");
    arc->m_LineBreaks = "|";
    arc->m_VSpacing = "12";
    block.clear();
    arc->WriteParameterScript(block, 4);
    EXPECT_EQ(block.find("$linebreak"), std::string::npos);
    EXPECT_EQ(block.find("$vspacing"), std::string::npos);
}

// Two extremes of the table: an engine of the user, which has a tag but no values, and the
// placeholder, which has neither.
TEST(LetterTable, UserEnginesAndThePlaceholder) {
    // A user's engine is its tag alone; its block is the layout's lines.
    auto mine = MakeTableLetterEffect("$ms3$");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(TokenText(*mine), "$ms3$\r\n");
    // The digit in the tag selects the folder.
    EXPECT_EQ(mine->EngineFolder(), "Motion Scripts/My Scripts/Motion Script 3");
    std::string block;
    mine->WriteParameterScript(block, 8);
    EXPECT_EQ(block, "\r\n$padding = 8;\r\n");
    mine->m_LineBreaks = "3,7";
    mine->m_VSpacing = "48";
    block.clear();
    mine->WriteParameterScript(block, 8);
    // With both set, the line breaks come before the advance, and both follow the padding.
    EXPECT_EQ(block, "\r\n$padding = 8;\r\n$linebreak = \"3,7\";\r\n$vspacing = 48;\r\n");
    test::TestDoc doc;
    FunReader in("", doc);
    // There are no pairs to expect, so reading from an empty text succeeds.
    EXPECT_EQ(mine->ReadTokens(in), 1);

    // The placeholder leaves nothing anywhere.
    auto none = MakeNoTextEffect();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsNoEffect());
    EXPECT_FALSE(mine->IsNoEffect());
    EXPECT_EQ(TokenText(*none), "");
    block.clear();
    none->WriteParameterScript(block, 4);
    EXPECT_EQ(block, "");
    none->BuildParameterList();
    EXPECT_EQ(none->GetParameterCount(), 0);
    std::string shown;
    // The display name is empty although m_Name holds a text, so a caller that needs wording for
    // the placeholder must use the member.
    none->GetDisplayName(shown);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(none->m_Name, "No effect");
    EXPECT_EQ(MakeTableLetterEffect(""), nullptr);
}

// Walks through all descriptions, placeholder included, and compares HasParameterList with a fixed
// set of tags. A further engine of the user has to be added to that set.
TEST(LetterTable, OnlyTheBuiltInEffectsOfferAParameterList) {
    for (const LetterEffectDesc& s : LetterEffectDescs()) {
        const auto e = *s.tag ? MakeTableLetterEffect(s.tag) : MakeNoTextEffect();
        ASSERT_NE(e, nullptr) << s.tag;
        const std::set<std::string> userOrNoneTags{"$ms1$", "$ms2$", "$ms3$", "$ms4$", "$ms5$", ""};
        const bool userOrNone = userOrNoneTags.count(s.tag) > 0;
        EXPECT_EQ(e->HasParameterList(), !userOrNone) << s.tag;
    }
    // These two are built by their own classes and not by the table factory, so they are asked
    // separately.
    EXPECT_TRUE(MakeLetterEffect("$spms$")->HasParameterList());
    EXPECT_TRUE(MakeLetterEffect("$ftc$")->HasParameterList());
}

// Shapes carry a list of colour bands beside their named values. The steps build on each other:
// the bands appear when the list is built, are written to both outputs, edited through their row
// and finally copied to a second effect.
TEST(LetterTable, ShapesKeepTheirBandsAndNameTheirShape) {
    auto shapes = MakeTableLetterEffect("$shs$");
    // Before the list is built there are no bands, which is why the default block in the case
    // table shows glow_colors as an empty list.
    EXPECT_TRUE(shapes->Bands().empty());
    shapes->SetLinkNames({"star", "dot"});
    shapes->BuildParameterList();
    ASSERT_EQ(shapes->Bands().size(), 4u);
    ParameterRows rows(shapes->Parameters());
    // Each band is a # with the decimal colour, a bar and its position. 4294901760 is 0xFFFF0000,
    // opaque red at 0, and the last band stands at 10000.
    EXPECT_EQ(rows.Find(3536)->text, "#4294901760|0#4278255360|3000#4278190335|6000#4294902015|10000");
    // A link name equal to a predefined shape is listed again; the later one is selected.
    EXPECT_EQ(rows.Find(3232)->index, 3);
    std::string block;
    shapes->WriteParameterScript(block, 4);
    // The selected star goes to the script as the number of the predefined shape, although the
    // link list holds the same name.
    EXPECT_NE(block.find("shape_id = 0;\r\n"), std::string::npos);
    // Here the colours are written without the alpha byte and without their positions.
    EXPECT_NE(block.find("glow_colors = [16711680,65280,255,16711935];\r\n"), std::string::npos);
    const std::string tokens = TokenText(*shapes);
    // The bands follow the last pair under a token of their own. An effect that has none does not
    // write it, so the default tokens end with $ld$.
    EXPECT_NE(tokens.find("$ld$\r\n-1\r\n$fbd$\r\n"), std::string::npos);

    // The rows' edits come back: a library clip and two bands.
    ASSERT_TRUE(rows.SetIndex(3232, 4));
    ASSERT_TRUE(rows.SetText(3536, "#4278190335|0#2147483648|10000"));
    shapes->ReadValuesFromHolder(rows);
    EXPECT_EQ(shapes->Text("shape_id"), "dot");
    ASSERT_EQ(shapes->Bands().size(), 2u);
    // The row's 4278190335 is 0xFF0000FF with blue in the lowest byte, while the band holds blue
    // in the highest of its three bytes; red and blue change places on the way in.
    EXPECT_EQ(shapes->Bands()[0].color, 0xFF0000u);
    // 2147483648 is 0x80000000, an alpha of 128, and the band keeps the transparency 255 - 128 =
    // 127.
    EXPECT_EQ(shapes->Bands()[1].transparency, 127);
    block.clear();
    shapes->WriteParameterScript(block, 4);
    EXPECT_NE(block.find("shape_id = \"dot\";"), std::string::npos);

    // A copy takes the bands in place of its own; a name from a document stays a literal.
    auto other = MakeTableLetterEffect("$shs$");
    // Gives the target four bands first. After the copy it has two and not six, so the copy
    // replaces and does not append.
    other->BuildParameterList();
    shapes->CopyParametersTo(other.get());
    EXPECT_EQ(other->Bands().size(), 2u);
    // Unlike link_name, this text is not dropped when it is no identifier: its quotes are escaped,
    // so it stays one literal in the block.
    other->SetText("shape_id", "a\";stop();\"");
    block.clear();
    other->WriteParameterScript(block, 4);
    EXPECT_NE(block.find("shape_id = \"a\\\";stop();\\\"\";"), std::string::npos) << block;
    EXPECT_EQ(other->GetEngineGeneration(), 8);
}

// The generation may depend on a value, on the class or on its engine file, and a shape answers
// from the effects added to it. The last part covers numbers far beyond their range.
TEST(LetterTable, PlayerVersionsAndScriptNumbers) {
    auto bars = MakeTableLetterEffect("$alb$");
    bars->Set("blend", 1);
    EXPECT_EQ(bars->GetEngineGeneration(), 6);
    // One step in blend raises the answer from 6 to 8, so it has to be asked again after an edit,
    // and the minimum player version follows it.
    bars->Set("blend", 2);
    EXPECT_EQ(bars->GetEngineGeneration(), 8);
    EXPECT_EQ(bars->GetMinPlayerVersion(), 8);
    EXPECT_EQ(MakeTableLetterEffect("$dis$")->GetEngineGeneration(), 8);
    // The others by their engine file: a frame-based engine needs player 6.
    EXPECT_EQ(MakeTableLetterEffect("$bli$")->GetEngineGeneration(), 6);
    EXPECT_EQ(MakeTableLetterEffect("$boms$")->GetEngineGeneration(), 5);
    EXPECT_EQ(MakeLetterEffect("$ftc$")->GetEngineGeneration(), 6);
    EXPECT_EQ(MakeLetterEffect("$spms$")->GetEngineGeneration(), 5);
    // A shape asked for its motion scripts of a player generation answers by them.
    NSidedShape square("square");
    // The shape takes over the effect. It then answers for generation 6, the one $bli$ reports,
    // and not for 5.
    square.AddEffect(EffectList::MotionScripts, MakeTableLetterEffect("$bli$"));
    EXPECT_TRUE(square.HasMotionScriptOfKind(6));
    EXPECT_FALSE(square.HasMotionScriptOfKind(5));

    // A float far beyond its row goes to the script at the row's limit, whole.
    auto water = MakeTableLetterEffect("$riw$");
    // The upper limit of the row is applied on writing, so 1e30 goes out as 2.000 in the usual
    // number format instead of a long string of digits that could be cut off.
    water->Set("water_fill_speed", 1e30);
    std::string block;
    water->WriteParameterScript(block, 0);
    EXPECT_NE(block.find("water_fill_speed =  2.000;"), std::string::npos);
    auto dissolve = MakeTableLetterEffect("$ldi$");
    // The same at the lower end: -1e12 becomes 0.20, the smallest height the row allows.
    dissolve->Set("block_height", -1e12);
    block.clear();
    dissolve->WriteParameterScript(block, 0);
    EXPECT_NE(block.find("block_height =     0.20;"), std::string::npos);
}

}  // namespace
