// The 3D effect classes: each class's document lines, older documents, messages,
// parameter rows, script variables and copies, from one table of every canned
// class; then the base's shared settings and the classes that depart from the rest.

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "effects/text3d/effect3d.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/param_holder.h"
#include "support/test_doc.h"

using namespace glim;

namespace {

// Splits at any run of white space. An empty string gives an empty list, which the table entry
// without own tokens or script variables depends on.
std::vector<std::string> Words3d(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Splits at line feeds and drops one carriage return from the end of a line. Blank lines inside
// the text stay as empty strings, but a final line end adds no extra entry: "a\r\n\r\nb" gives
// "a", "" and "b".
std::vector<std::string> Lines3d(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed ends at the text's end. The start then moves to size +
        // 1, which stops the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

// The counterpart of Lines3d: the last line gets its line end too, so the reader sees complete
// lines.
std::string Joined3d(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// Uses a fresh document for every call, so two results can be compared as the state of the effects
// alone. Index 0 of the result is the tag, which shifts everything after it by one against the
// lines given to ReadInto.
std::vector<std::string> Written3d(CEffect& e) {
    test::TestDoc doc;
    FunWriter out(doc);
    e.WriteTokens(out, 0);
    return Lines3d(out.Text());
}

// What one read left behind. An empty message means the document received none, and an empty
// nextLine means that nothing, or a blank line, followed.
struct Read3d {
    int result = 0;
    std::string message;
    std::string nextLine;  // the first line the read left
};
// Reads the lines into an existing effect. The lines must start after the tag, because the tag has
// already been used to pick the class. The version is given to the document and decides which
// older layout and conversions the effect applies.
Read3d ReadInto(CEffect& e, const std::vector<std::string>& lines, int version = kProgramVersion) {
    test::TestDoc doc(version);
    Read3d r;
    FunReader in(Joined3d(lines), doc);
    r.result = e.ReadTokens(in);
    // Asked for after ReadTokens, this shows exactly where the effect stopped. The view is copied
    // into a string because the reader it came from ends with this function.
    std::string_view next;
    if (in.NextLine(next)) r.nextLine = std::string(next);
    // Keeps the last message if there are several.
    if (!doc.messages.empty()) r.message = doc.messages.back();
    return r;
}

// Keeps the order of the parameter list, so comparing the result checks the sequence of rows as
// well as their presence.
std::vector<int> RowLabels(const C3dEffect& e) {
    std::vector<int> out;
    for (const auto& p : e.Parameters()) out.push_back(p->m_LabelId);
    return out;
}

// One canned class: its tag and class name; the shared settings it writes
// (frames, loop, focal length, thickness, line, ambient, light x/y/z, points,
// hue); its own token lines; its script variables in order; the labels of its
// rows after "Number of frames *" up to the shading rows, and the shading row
// it leaves out.
struct Class3dCase {
    const char* tag;
    // Serves twice: as the class name expected in mismatch messages and as the name of the
    // generated test, so it has to be unique and made of letters, digits or underscores.
    const char* className;
    // Eleven numbers in the order of kSharedTokens. SharedLines pairs them by position.
    const char* shared;
    // Tokens and values in turn, separated by blanks. Several tests step through this list by
    // twos, so a token without its value would shift every pair after it.
    const char* own;
    // The order here need not follow the tokens. COrbital3d stores $so$ before $rs$ but hands over
    // reverse_sub_effect before sub_order, and CBoomerang3d stores $so$ without handing over a
    // sub_order at all.
    const char* script;
    std::vector<int> head;  // the rows between "Loop" and "Number of frames *"
    // Rows follow the order on screen, not that of the tokens: COrbital3d stores $tw$ before $ls$
    // but shows row 3721 ahead of kTw.
    std::vector<int> rows;
    // Zero leaves nothing out, as no shading row has that label.
    int omit = 0;
};

// Label ids of rows that several classes share. A token is not tied to one label: $xr$ appears
// under kXr in CTossing3d, kYr in CTornado3d and kRot in CSwarm3d, so the label has to be chosen
// per class.
constexpr int kRev = 2990, kDir = 2993, kXr = 3584, kYr = 3596, kZr = 3585, kMy = 3586, kMz = 3597, kUs = 3598,
              kUa = 3230, kRot = 3044, kMd = 3623, kTw = 3736;
// Must stay above kClasses. Both are built at run time in the order they stand here, and the table
// copies this vector while it is being built.
const std::vector<int> kRevDir{kRev, kDir};

// The expectations are spelled out here instead of being taken from Effect3dDescs, so a changed
// default in the program shows up as a failure. For CTossing3d the document holds the tag, then
// $nf$ 40, $lo$ 0 and so on through $hf$ 0, then $so$ 0 up to $my$ 50. Its rows are Loop, the two
// of kRevDir, the number of frames, kXr, kZr, kMy and the nine shading rows. A new canned class
// needs an entry here and a new total in the count test.
const Class3dCase kClasses[] = {
    {"$ts3d$",
     "CTossing3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $zr$ 1 $my$ 50",
     "sub_order reverse_sub_effect x_rotations z_rotations max_delta_y",
     kRevDir,
     {kXr, kZr, kMy}},
    {"$tu3d$",
     "CTumblingIn3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 2 $rs$ 0 $yr$ 1 $zr$ 1 $ua$ 1",
     "sub_order reverse_sub_effect y_rotations z_rotations use_alpha",
     kRevDir,
     {kYr, kZr, kUa}},
    {"$tr3d$",
     "CTurning3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $mz$ 400 $us$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling",
     kRevDir,
     {kXr, kMz, kUs}},
    {"$jol3d$",
     "CJumpOutLeft3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $zr$ 1 $my$ 50",
     "sub_order reverse_sub_effect x_rotations z_rotations max_delta",
     kRevDir,
     {kXr, kZr, kMd}},
    {"$pl3d$",
     "CPunchLeft3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $zr$ 1 $my$ 50",
     "sub_order reverse_sub_effect x_rotations z_rotations max_delta",
     kRevDir,
     {kXr, kZr, kMd}},
    {"$pw3d$",
     "CPunchWave3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $zr$ 1 $my$ 100",
     "sub_order reverse_sub_effect x_rotations z_rotations max_delta_z",
     kRevDir,
     {kXr, kZr, kMz}},
    {"$ne3d$",
     "CNewton3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 1 $xr$ 0 $mz$ 400 $us$ 1",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling",
     kRevDir,
     {kXr, kMz, kUs}},
    {"$sh3d$",
     "CShuffle3d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $mz$ 0 $us$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling",
     kRevDir,
     {kXr, kMz, kUs}},
    {"$st3d$",
     "CSticks3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 2 $rs$ 0 $xr$ 8 $mz$ 400 $us$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_centering",
     kRevDir,
     {kXr, kMz, 3626}},
    {"$sw3d$",
     "CSwarm3d",
     "75 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 4 $mz$ 50 $us$ 1",
     "sub_order reverse_sub_effect rotations max_delta use_alpha",
     kRevDir,
     {kRot, kMd, kUa}},
    {"$bf3d$",
     "CBackFlip3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $yr$ 1 $zr$ 1 $ua$ 0",
     "sub_order reverse_sub_effect y_rotations z_rotations use_alpha",
     kRevDir,
     {kYr, kZr, kUa}},
    {"$ac3d$",
     "CAscension3d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 2 $de$ 0 $mz$ 200 $ua$ 1 $us$ 0",
     "sub_order decend max_delta_y use_alpha use_scaling",
     {3718, kDir},
     {kMy, kUa, kUs}},
    {"$kr3d$",
     "CKrazy3d",
     "40 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 1 $xr$ 6 $us$ 1",
     "sub_order end_seated rotations use_scaling",
     {3624, kDir},
     {kRot, kUs}},
    {"$to3d$",
     "CTornado3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 2 $rs$ 0 $xr$ 1 $us$ 1",
     "sub_order reverse_sub_effect y_rotations use_scaling",
     kRevDir,
     {kYr, kUs}},
    {"$as3d$",
     "CAstroids3d",
     "75 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $us$ 0",
     "sub_order reverse_sub_effect x_rotations use_alpha",
     kRevDir,
     {kXr, kUa}},
    {"$bo3d$",
     "CBoomerang3d",
     "50 1 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 0 $us$ 0",
     "reverse_sub_effect x_rotations use_scaling",
     {kRev},
     {kXr, kUs}},
    {"$el3d$",
     "CElastic3d",
     "75 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $us$ 0",
     "sub_order reverse_sub_effect rotations use_alpha",
     kRevDir,
     {kRot, kUa}},
    {"$zr3d$",
     "CZedRotor3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $us$ 1",
     "sub_order reverse_sub_effect x_rotations use_scaling",
     kRevDir,
     {kXr, kUs}},
    {"$cl3d$",
     "CClockwise3d",
     "30 0 300 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 1 $xr$ 1 $us$ 1 $pw$ 100 $sp$ 30 $ls$ 100 $ep$ 200",
     "sub_order reverse_sub_effect x_rotations use_scaling phrase_width spacing letter_scale end_pos",
     kRevDir,
     {kYr, kUs, 3719, 3720, 3721, 3722}},
    {"$di3d$",
     "CDisco3d",
     "30 0 300 20 0 37 0 276 155 1 0.3",
     "$so$ 0 $rs$ 0 $bs$ 4 $bh$ 100 $us$ 1 $al$ 1",
     "sub_order reverse_sub_effect beam_spread beam_height alternate use_scaling",
     kRevDir,
     {3723, 3724, 3725, kUs},
     3588},
    {"$dr3d$",
     "CDragon3d",
     "60 1 300 10 0 37 0 276 155 1 0",
     "$rs$ 0 $iw$ 0 $di$ 10 $sp$ 10 $ep$ 200 $wh$ 30",
     "reverse_sub_effect invert_wave dia spacing end_pos wave_height",
     {kRev},
     {3726, 3720, 3722, 3727, 3735}},
    {"$in3d$",
     "CInterface3d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $us$ 0 $eh$ 50 $rp$ 1",
     "sub_order reverse_sub_effect x_rotations use_scaling effect_height rotate_phrase",
     kRevDir,
     {kXr, 3728, 3729, kUs},
     3587},
    {"$t3d$", "CTest3d", "50 1 200 20 0 37 0 276 155 1 0", "", "", {}, {}},
    {"$lb3d$",
     "CLightBeam3d",
     "30 0 200 10 0 37 20 0 0 1 0",
     "$so$ 0 $rs$ 0 $ls$ 100 $in$ 50",
     "sub_order reverse_sub_effect letter_scale intensity",
     kRevDir,
     {3721, 3730},
     3588},
    {"$or3d$",
     "COrbital3d",
     "60 1 300 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $di$ 10 $sp$ 10 $ep$ 200 $tw$ 0 $ls$ 100",
     "reverse_sub_effect sub_order dia spacing end_pos twist letter_scale",
     kRevDir,
     {3726, 3720, 3722, 3721, kTw}},
    {"$ro3d$",
     "CRotate1803d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xs$ 0 $zs$ 0 $us$ 0",
     "sub_order reverse_sub_effect x_spin z_spin use_alpha",
     kRevDir,
     {3731, 3732, kUa}},
    {"$tb3d$",
     "CTrailBlazer3d",
     "30 1 300 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $us$ 1 $wd$ 30 $ju$ 0",
     "sub_order reverse_sub_effect use_scaling wave_depth jumble",
     kRevDir,
     {3733, 3734, kUs}},
    {"$tw3d$",
     "CTwister3d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $us$ 1 $ro$ 1",
     "sub_order reverse_sub_effect use_scaling rota",
     kRevDir,
     {kUs, 3737}},
    {"$zm3d$",
     "CZoom1803d",
     "30 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $us$ 0 $rp$ 1",
     "sub_order reverse_sub_effect use_alpha rot_phrase",
     kRevDir,
     {3729, kUa}},
    {"$ar3d$",
     "CArch3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 2 $mz$ 1000 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling use_alpha",
     kRevDir,
     {kXr, kMz, kUs, kUa}},
    {"$ba3d$",
     "CBadge3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $mz$ 400 $us$ 1 $ua$ 0 $st$ 8",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling use_alpha strength",
     kRevDir,
     {kXr, kMz, 3758, kUs, kUa}},
    {"$rt3d$",
     "CRetroScope3d",
     "50 0 200 10 0 30 150 180 180 1 0",
     "$so$ 4 $rs$ 0 $xr$ 1 $mz$ 400 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling use_alpha",
     kRevDir,
     {kXr, kMz, kUs, kUa}},
    {"$rl3d$",
     "CRollin3d",
     "50 0 200 16 0 30 150 180 180 1 0",
     "$so$ 4 $rs$ 0 $xr$ 4 $mz$ 1000 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling use_alpha",
     kRevDir,
     {kXr, kMz, kUs, kUa},
     3587},
    {"$zy3d$",
     "CZoomY3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 4 $mz$ 1000 $us$ 1 $ua$ 1",
     "sub_order reverse_sub_effect x_rotations max_delta_z use_scaling use_alpha",
     kRevDir,
     {kYr, kMz, kUs, kUa}},
    {"$ta3d$",
     "CTarzan3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $xr$ 2 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect x_rotations use_scaling use_alpha",
     kRevDir,
     {kYr, kUs, kUa}},
    {"$bi3d$",
     "CTBirds3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $xr$ 1 $ua$ 1",
     "sub_order reverse_sub_effect x_rotations use_alpha",
     kRevDir,
     {kXr, kUa}},
    {"$bu3d$",
     "CBullet3d",
     "40 0 200 20 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $mz$ 400 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect max_delta_x use_scaling use_alpha",
     kRevDir,
     {3625, kUs, kUa}},
    {"$he3d$",
     "CHelicopter3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $mz$ 100 $us$ 1 $ua$ 0",
     "sub_order reverse_sub_effect max_delta_z use_scaling use_alpha",
     kRevDir,
     {kMy, kUs, kUa}},
    {"$hi3d$",
     "CHighway3d",
     "50 0 200 10 0 37 150 180 180 1 0",
     "$so$ 0 $rs$ 0 $mz$ 400 $us$ 1 $ua$ 1",
     "sub_order reverse_sub_effect max_delta_z use_scaling use_alpha",
     kRevDir,
     {kMz, kUs, kUa},
     3588},
    {"$re3d$",
     "CRecoiler3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $mz$ 100 $us$ 0 $ua$ 0",
     "sub_order reverse_sub_effect max_delta_y use_scaling use_alpha",
     kRevDir,
     {kMy, kUs, kUa}},
    {"$sp3d$",
     "CSpiral3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 2 $rs$ 0 $mz$ 400 $us$ 1 $ua$ 1",
     "sub_order reverse_sub_effect max_delta_z use_scaling use_alpha",
     kRevDir,
     {kMz, kUs, kUa}},
    {"$pu3d$",
     "CPulse3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 4 $rs$ 0 $tw$ 0 $ua$ 1",
     "sub_order reverse_sub_effect twist use_alpha",
     kRevDir,
     {kTw, kUa}},
    {"$rd3d$",
     "CRods3d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $tw$ 0 $ua$ 1",
     "sub_order reverse_sub_effect twist use_alpha",
     kRevDir,
     {kTw, kUa}},
    {"$r23d$",
     "CRods23d",
     "50 0 200 10 0 37 0 276 155 1 0",
     "$so$ 0 $rs$ 0 $tw$ 1 $ua$ 1",
     "sub_order reverse_sub_effect twist use_alpha",
     kRevDir,
     {kTw, kUa}},
};

const char* const kSharedTokens[] = {"$nf$", "$lo$", "$fl$", "$t$",  "$lt$", "$pa$",
                                     "$lx$", "$ly$", "$lz$", "$ms$", "$hf$"};

// Puts each value on its own line after its token, so "40 0" becomes $nf$, 40, $lo$, 0. The string
// may hold at most as many values as there are tokens, because the index is not checked.
std::vector<std::string> SharedLines(const std::string& values) {
    const std::vector<std::string> v = Words3d(values);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < v.size(); ++i) {
        lines.push_back(kSharedTokens[i]);
        lines.push_back(v[i]);
    }
    return lines;
}

// Carries no state of its own: every test makes its effects anew from the table entry.
class Classes3d : public ::testing::TestWithParam<Class3dCase> {};

// Compares totals, so a canned class added to the program without an entry in the table fails
// here. The fixed 44 also catches a class dropped from both sides.
TEST(Classes3dTable, HoldsEveryCannedClassOnce) {
    std::size_t canned = 0;
    // The comparison counts as 1 for a canned class and 0 for a user one.
    for (const Effect3dDesc& d : Effect3dDescs()) canned += d.kind != Class3dKind::User;
    EXPECT_EQ(canned, std::size(kClasses));
    EXPECT_EQ(canned, 44u);
}

TEST_P(Classes3d, WritesItsTagSharedSettingsAndOwnTokens) {
    const Class3dCase& c = GetParam();
    auto e = MakeTable3dEffect(c.tag);
    ASSERT_TRUE(e);
    // The whole document is compared line by line. For CTossing3d that is 1 tag, 22 shared lines
    // and 10 own ones, 33 in all, so an extra, missing or reordered line fails.
    std::vector<std::string> expected{c.tag};
    for (const std::string& l : SharedLines(c.shared)) expected.push_back(l);
    for (const std::string& w : Words3d(c.own)) expected.push_back(w);
    EXPECT_EQ(Written3d(*e), expected);
    EXPECT_TRUE(e->Is3dEffect());
    EXPECT_FALSE(e->IsTextEffect());
    EXPECT_EQ(e->GetEngineGeneration(), 6);
}

// Takes one changed effect through three ways of copying, namely writing and reading, Clone and
// CopyParametersTo, and compares the written documents, which covers all stored settings at once.
TEST_P(Classes3d, ReadsBackWhatItWroteAndWhatItsClonesWrite) {
    const Class3dCase& c = GetParam();
    auto source = MakeTable3dEffect(c.tag);
    // Values away from the defaults, each its own, so a value read into another field shows.
    int n = 7;
    for (const Field3dDesc& f : source->Desc().fields) source->SetValue(f.name, n++);
    source->SetNumberOfFrames(77);
    // A negative fraction checks the sign and the decimals of the one shared setting that is not a
    // whole number. The value -1.5 has an exact binary form, so the text brings it back unchanged.
    source->SetHueCycles(-1.5f);
    // Read at the current version, the angle must come back as 12, without the turn that older
    // documents get.
    source->SetLightAngleY(12);
    std::vector<std::string> lines = Written3d(*source);
    lines.erase(lines.begin());  // the reader takes the tag
    auto target = MakeTable3dEffect(c.tag);
    const Read3d r = ReadInto(*target, lines);
    EXPECT_EQ(r.result, 1) << r.message;
    EXPECT_EQ(Written3d(*target), Written3d(*source));
    EXPECT_EQ(Written3d(*source->Clone()), Written3d(*source));
    auto copy = MakeTable3dEffect(c.tag);
    // Copies into an effect that already exists and was made from the same tag, whereas Clone
    // makes the new object itself.
    source->CopyParametersTo(copy.get());
    EXPECT_EQ(Written3d(*copy), Written3d(*source));
}

// Reads the same settings as two older versions would have stored them. The line "next" at the end
// proves that the effect took exactly the lines its version has, neither leaving a pair behind nor
// running into the following object.
TEST_P(Classes3d, UpgradesOlderDocuments) {
    const Class3dCase& c = GetParam();
    std::vector<std::string> shared = SharedLines(c.shared);
    // Set to one value for all classes, since their defaults differ (155 is the z angle, while y
    // is 276, 180 or 0). The expected result can then be the same number everywhere.
    shared[15] = "90";  // $ly$
    const std::vector<std::string> own = Words3d(c.own);
    // Version 81: the light about x becomes 0, the light about y turns by 270 (90 to 360).
    std::vector<std::string> lines = shared;
    // Any value other than 0 will do; it shows that the stored angle is dropped and not just
    // absent.
    lines[13] = "45";  // $lx$
    lines.insert(lines.end(), own.begin(), own.end());
    lines.push_back("next");
    auto e = MakeTable3dEffect(c.tag);
    Read3d r = ReadInto(*e, lines, 81);
    ASSERT_EQ(r.result, 1) << r.message;
    EXPECT_EQ(e->Shared().lightX, 0);
    EXPECT_EQ(e->Shared().lightY, 360);
    EXPECT_EQ(r.nextLine, "next");
    // Version 77: no point removal and no hue pairs; they keep 1 and 0.
    lines = std::vector<std::string>(shared.begin(), shared.begin() + 18);
    // The copy above ends after 18 lines, which is nine pairs up to $lz$, so the own tokens follow
    // at once where a current document has $ms$ and $hf$.
    lines.insert(lines.end(), own.begin(), own.end());
    lines.push_back("next");
    e = MakeTable3dEffect(c.tag);
    // Moved away from the default before the read: the 4 that remains shows that the reader leaves
    // the setting alone and does not reset it to 1.
    e->SetPointRemovalDistance(4);
    r = ReadInto(*e, lines, 77);
    ASSERT_EQ(r.result, 1) << r.message;
    EXPECT_EQ(e->Shared().pointRemoval, 4);
    EXPECT_EQ(r.nextLine, "next");
}

// Swaps in a token nobody knows and checks the message, the result 0 and what was read up to that
// point. A failed read is not rolled back, so the effect keeps a mixture of new and old values.
TEST_P(Classes3d, NamesTheTokenAndClassOfAMismatch) {
    const Class3dCase& c = GetParam();
    const std::vector<std::string> own = Words3d(c.own);
    std::vector<std::string> lines = SharedLines(c.shared);
    lines.insert(lines.end(), own.begin(), own.end());
    // The index of the first own token, which is 22 for every entry, since the shared part is
    // eleven pairs.
    const std::size_t shared = lines.size() - own.size();
    // The first and the last own token in turn; the values read before the mismatch stay.
    for (std::size_t at : {shared, lines.size() - 2}) {
        // Without own tokens both indexes would miss the own part, so the class with none goes
        // straight to the shared check.
        if (own.empty()) break;
        std::vector<std::string> bad = lines;
        bad[at] = "$zz$";
        bad[at - 1] = "-3";
        auto e = MakeTable3dEffect(c.tag);
        const Read3d r = ReadInto(*e, bad);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.message, "expected " + lines[at] + " in " + c.className);
        // The written document starts with the tag, so line at - 1 of the input is line at of the
        // output.
        EXPECT_EQ(Written3d(*e)[at], "-3") << "the value before the mismatch is kept";
    }
    // A shared token names the base class.
    std::vector<std::string> bad = lines;
    // The first line belongs to the part read for all classes alike, hence the base's name in the
    // message whatever the class.
    bad[0] = "$xx$";
    auto e = MakeTable3dEffect(c.tag);
    EXPECT_EQ(ReadInto(*e, bad).message, "expected $nf$ in C3dEffect");
}

TEST_P(Classes3d, HandsItsValuesToTheEngineInOrder) {
    const Class3dCase& c = GetParam();
    auto e = MakeTable3dEffect(c.tag);
    // Stands in for a variable set before the effect adds its own. It keeps index 0 when
    // SetEngineVariables appends the rest, and so the loop below starts at 1.
    e->SetScriptVariable("frame", 3.0f);
    e->SetEngineVariables();
    std::vector<std::string> names;
    for (std::size_t i = 1; i < e->Variables().Count(); ++i) names.push_back(e->Variables().At(i).first);
    EXPECT_EQ(names, Words3d(c.script));
    // Each variable holds its field's value.
    const std::vector<std::string> own = Words3d(c.own);
    // Writing the bound as i + 1 < size keeps it right for an empty list, where size - 1 would
    // wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < own.size(); i += 2) {
        for (const Field3dDesc& f : e->Desc().fields) {
            // Fields without a script part are passed over, such as the $so$ of CBoomerang3d,
            // which is stored but missing from its variable list.
            if (f.token == own[i] && f.script) {
                EXPECT_EQ(e->GetScriptVariable(f.name), std::stof(own[i + 1])) << f.name;
            }
        }
    }
}

// Checks the rows in both directions: first their labels and order, then that an edit in every row
// ends up in the field it belongs to.
TEST_P(Classes3d, OffersItsRowsAndReadsThemBack) {
    const Class3dCase& c = GetParam();
    auto e = MakeTable3dEffect(c.tag);
    e->BuildParameterList();
    std::vector<int> expected;
    // The test class offers no rows at all, not even the shared ones.
    if (std::string_view(c.tag) != "$t3d$") {
        expected.push_back(2903);
        expected.insert(expected.end(), c.head.begin(), c.head.end());
        expected.push_back(3583);
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        // The shading rows come last and in the same order for every class, less the omitted one.
        // CDisco3d therefore shows 2903, 2990, 2993, 3583, its four own rows, 3587 and then 3589
        // onwards.
        for (int label : {3587, 3588, 3589, 3604, 3590, 3591, 3592, 3593, 3605})
            if (label != c.omit) expected.push_back(label);
    }
    EXPECT_EQ(RowLabels(*e), expected);
    EXPECT_EQ(e->HasParameterList(), !expected.empty());
    if (expected.empty()) return;

    // Every row edited: the values come back into their own fields.
    ParameterRows rows(e->Parameters());
    for (const auto& row : rows.Rows()) {
        // The hue row comes first because it takes a fraction. Choice rows are set by index: 1
        // stands for yes, and the direction gets 3 so that it differs from the yes/no rows. Other
        // rows get the text 9, except for the number of frames, which is set on its own below to
        // tell it apart.
        if (row.labelId == 3605)
            rows.SetText(row.labelId, "2.5");
        else if (row.kind == ParamKind::Choice)
            rows.SetIndex(row.labelId, row.labelId == kDir ? 3 : 1);
        else if (row.labelId != 3583)
            rows.SetText(row.labelId, "9");
    }
    rows.SetText(3583, "12");
    e->ReadValuesFromHolder(rows);
    EXPECT_EQ(e->GetFrameCount(), 12);
    EXPECT_EQ(e->Shared().hueCycles, 2.5f);
    EXPECT_EQ(e->Shared().loop, 1);
    // A row that the class leaves out cannot be edited, so its setting has to keep the class's
    // default instead of becoming 9.
    EXPECT_EQ(e->Shared().focalLength, c.omit == 3587 ? e->Desc().shared.focalLength : 9);
    EXPECT_EQ(e->Shared().thickness, c.omit == 3588 ? e->Desc().shared.thickness : 9);
    for (const Field3dDesc& f : e->Desc().fields) {
        // The cases are tested from the most special to the plainest: a field without a row keeps
        // its default, the direction has 3, a yes/no field has 1 and a number has 9. The $so$ of
        // CBoomerang3d has no direction row and so stays at 4.
        const int want = f.where == Field3dRow::None ? f.value : f.label == kDir ? 3 : f.yesNo ? 1 : 9;
        EXPECT_EQ(e->Value(f.name), want) << f.name;
    }
    // A holder without rows changes nothing.
    const std::vector<std::string> before = Written3d(*e);
    // A row that the holder lacks means "leave as it is", not zero or empty.
    e->ReadValuesFromHolder(ParameterRows{});
    EXPECT_EQ(Written3d(*e), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCannedClass, Classes3d, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<Class3dCase>& info) {
                             // Names the tests after the class, so a failure reads as a class name
                             // and not as an index into the table.
                             return std::string(info.param.className);
                         });

// ---- the base ----

TEST(Base3d, ScriptVariablesAreCaseBlindAndKeepTheirFirstSpelling) {
    // The test class has no variables of its own, which leaves the list to what the test sets.
    auto e = MakeTable3dEffect("$t3d$");
    e->SetScriptVariable("lightAng_x", 2.0f);
    EXPECT_EQ(e->GetScriptVariable("lightang_x"), 2.0f);
    e->SetScriptVariable("LIGHTANG_X", 3.0f);
    // Still one entry after the second set: the other spelling found the first entry and changed
    // its value, without adding a new one or renaming it.
    ASSERT_EQ(e->Variables().Count(), 1u);
    EXPECT_EQ(e->Variables().At(0).first, "lightAng_x");
    EXPECT_EQ(e->GetScriptVariable("lightAng_x"), 3.0f);
    // An unknown name reads as 0, the same as a variable that holds 0; Count tells the two apart.
    EXPECT_EQ(e->GetScriptVariable("never"), 0.0f);
    e->ClearScriptVariables();
    EXPECT_EQ(e->GetScriptVariable("lightAng_x"), 0.0f);
    EXPECT_EQ(e->Variables().Count(), 0u);
}

TEST(Base3d, LightAboutYOfOlderDocumentsTurnsBy270) {
    // 270 is added, and 360 is taken off only when the sum exceeds 360. So 276 gives 546 - 360 =
    // 186 and 91 gives 361 - 360 = 1, while 90 gives exactly 360 and stays there instead of
    // turning into 0.
    const struct { int stored, read; } cases[] = {{276, 186}, {90, 360}, {91, 1}, {0, 270}};
    for (const auto& c : cases) {
        // The x angle is 5 here, so the 0 expected below comes from the conversion and not from
        // the document.
        std::vector<std::string> lines = SharedLines("50 1 200 20 0 37 5 0 155 1 0");
        lines[15] = std::to_string(c.stored);
        auto e = MakeTable3dEffect("$t3d$");
        ASSERT_EQ(ReadInto(*e, lines, 81).result, 1);
        EXPECT_EQ(e->Shared().lightY, c.read) << c.stored;
        EXPECT_EQ(e->Shared().lightX, 0);
    }
}

TEST(Base3d, ValueLinesReadTheirLeadingNumber) {
    // Digits are taken from the front after any blanks, and the rest of the line is ignored. A
    // line without a leading number counts as 0 and does not make the read fail.
    const struct {
        const char* line;
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"-3", -3}, {"  7", 7}};
    for (const auto& c : cases) {
        std::vector<std::string> lines = SharedLines(kClasses[0].shared);
        for (const std::string& w : Words3d(kClasses[0].own)) lines.push_back(w);
        // The last line is the value of $my$, the field max_delta_y.
        lines.back() = c.line;
        auto e = MakeTable3dEffect("$ts3d$");
        ASSERT_EQ(ReadInto(*e, lines).result, 1);
        EXPECT_EQ(e->Value("max_delta_y"), c.value) << c.line;
    }
}

TEST(Base3d, DirectionRowShowsTheFirstChoiceForAValueOutOfRange) {
    for (const auto& [value, shown] : {std::pair{7, 0}, {-1, 0}, {3, 3}}) {
        auto e = MakeTable3dEffect("$ts3d$");
        // Has to come before BuildParameterList, which takes the values for the rows from the
        // fields.
        e->SetValue("sub_order", value);
        e->BuildParameterList();
        // Index 2 is the direction, after Loop and the reverse row.
        const CParameter* row = e->Parameters()[2].get();
        EXPECT_EQ(row->m_LabelId, 2993);
        // Stops the test here if the choices are missing, since the third one is used below.
        ASSERT_EQ(row->GetChoiceCount(), 5);
        EXPECT_EQ(row->GetIntValue(), shown) << value;
        EXPECT_EQ(row->GetChoice(2)->text, "first/last to middle");
        // The engine still gets the stored value.
        e->SetEngineVariables();
        // Falling back to the first choice is a matter of display: 7 shows as choice 0 in the row,
        // but the variable still receives 7.
        EXPECT_EQ(e->GetScriptVariable("sub_order"), static_cast<float>(value));
    }
}

// CopyParametersTo moves settings, not the state of a running script. The target keeps "theirs",
// and "mine" reads as 0 because it never arrives.
TEST(Base3d, CopiesLeaveTheTargetsVariablesAndFolderAlone) {
    auto from = MakeTable3dEffect("$ts3d$");
    auto to = MakeTable3dEffect("$ts3d$");
    from->SetFocalLength(555);
    from->SetScriptVariable("mine", 1.0f);
    to->SetScriptVariable("theirs", 2.0f);
    from->CopyParametersTo(to.get());
    EXPECT_EQ(to->Shared().focalLength, 555);
    EXPECT_EQ(to->GetScriptVariable("theirs"), 2.0f);
    EXPECT_EQ(to->GetScriptVariable("mine"), 0.0f);
    EXPECT_EQ(to->EngineFolder(), "3D Scripts/Tossing");
}

TEST(Base3d, NamesComeFromTheEffectId) {
    const struct {
        // The shown name need not resemble the class name: $ne3d$ belongs to CNewton3d but is
        // shown as "Roll Over".
        const char* tag;
        const char* name;
    } cases[] = {{"$ts3d$", "Tossing"}, {"$ne3d$", "Roll Over"}, {"$t3d$", "Test 3D"}, {"$3d4$", "My 3D Effect 4"}};
    for (const auto& c : cases) {
        auto e = MakeTable3dEffect(c.tag);
        std::string name, shortName;
        e->GetDisplayName(name);
        e->GetShortName(shortName);
        EXPECT_EQ(name, c.name);
        std::string lower = c.name;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(shortName, lower);
    }
}

// Classes whose setters and fields stand in different orders copy each value into its own field.
TEST(Base3d, SettersWriteTheFieldTheyNameWhateverTheFieldOrder) {
    // A setter letter has no fixed meaning across classes: 'E' is use_scaling in CDisco3d and
    // twist in CRods23d. It need not follow the other orders either, as CDisco3d hands alternate
    // to the script ahead of use_scaling but has them under 'F' and 'E'.
    const struct {
        const char* tag;
        char setter;
        const char* field;
    } cases[] = {{"$di3d$", 'E', "use_scaling"},
                 {"$di3d$", 'F', "alternate"},
                 {"$r23d$", 'E', "twist"},
                 {"$r23d$", 'F', "use_alpha"},
                 {"$dr3d$", 'B', "reverse_sub_effect"},
                 {"$ac3d$", 'D', "max_delta_y"},
                 {"$kr3d$", 'E', "use_scaling"},
                 {"$cl3d$", 'H', "end_pos"},
                 {"$or3d$", 'H', "letter_scale"}};
    for (const auto& c : cases) {
        auto e = MakeTable3dEffect(c.tag);
        // 42 is none of the defaults, so finding it in the field proves that this call wrote it.
        EXPECT_TRUE(e->SetOption(c.setter, 42)) << c.tag << c.setter;
        EXPECT_EQ(e->Value(c.field), 42) << c.tag << c.setter;
    }
    auto dragon = MakeTable3dEffect("$dr3d$");
    EXPECT_FALSE(dragon->SetOption('A', 1)) << "Dragon has no direction";
    auto krazy = MakeTable3dEffect("$kr3d$");
    // The letters may have gaps: this class answers to 'E' but not to 'D', and a letter it lacks
    // returns false.
    EXPECT_FALSE(krazy->SetOption('D', 1));

    for (const char* tag : {"$di3d$", "$r23d$"}) {
        auto from = MakeTable3dEffect(tag);
        // These fields start at 1 in both classes, so after setting 0 a field that was not copied
        // stands out as 1 in the target.
        from->SetValue(std::string_view(tag) == "$di3d$" ? "alternate" : "twist", 0);
        // The same calls serve both classes, although CDisco3d has no use_alpha and CRods23d no
        // use_scaling. The test relies on SetValue putting up with a name that the class does not
        // have.
        from->SetValue("use_alpha", 0);
        from->SetValue("use_scaling", 0);
        auto to = MakeTable3dEffect(tag);
        from->CopyParametersTo(to.get());
        // Goes through all fields, so a value that landed in a neighbour's place is found as well.
        for (const Field3dDesc& f : to->Desc().fields)
            EXPECT_EQ(to->Value(f.name), from->Value(f.name)) << tag << f.name;
    }
}

// A user effect keeps its settings in memory but not in the document. The 99 frames set here
// survive Clone, yet are gone after writing and reading, where the default of 50 returns.
TEST(User3d, StoreTheirTagAloneAndComeBackWithTheDefaults) {
    for (int n = 1; n <= 5; ++n) {
        const std::string tag = "$3d" + std::to_string(n) + "$";
        auto e = MakeTable3dEffect(tag);
        ASSERT_TRUE(e) << tag;
        e->SetNumberOfFrames(99);
        EXPECT_EQ(Written3d(*e), std::vector<std::string>{tag});
        auto back = MakeTable3dEffect(tag);
        // The line given here belongs to whatever follows the effect. Reading must succeed without
        // touching it, or the rest of the document would be read out of step.
        const Read3d r = ReadInto(*back, {"$kf$"});
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.nextLine, "$kf$") << "the effect takes no line after its tag";
        EXPECT_EQ(back->GetFrameCount(), 50);
        EXPECT_FALSE(back->HasParameterList());
        // Building the list is allowed for an effect without rows and leaves it empty.
        back->BuildParameterList();
        EXPECT_EQ(back->GetParameterCount(), 0);
        EXPECT_EQ(back->EngineFolder(), "3D Scripts/My Scripts/3D Script " + std::to_string(n));
        auto clone = e->Clone();
        // Clone returns the general effect type, so the cast both checks the class of the copy and
        // gives access to its engine folder.
        auto* copy = dynamic_cast<CTable3dEffect*>(clone.get());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->EngineFolder(), e->EngineFolder());
        EXPECT_EQ(copy->GetFrameCount(), 99);
    }
}

}  // namespace
