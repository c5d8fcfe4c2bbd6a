// Which way each 3D engine we ship moves the letters: the generator's per-letter poses at the two
// frames of the engine's row, against the motion its name gives it (turns, moves, scaling, the
// light, and which way each goes).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "effects/text3d/effect3d.h"
#include "effects/text3d/face_builder.h"
#include "effects/text3d/generator.h"
#include "text3d_motion_rows.h"

using namespace glim;

namespace {

// Compares two poses of each letter of "3D" with the signs written in an engine's row. For each
// row the engine is made by its tag, given ten frames and its script, and evaluated at the early
// and the late frame. The row's motion is split into words with one sign a letter, and the
// differences between the poses are judged against them. Plain pose values without a word must
// hold still, while reach, sweep, light and wave get checks of their own. A separate test keeps
// the rows and the shipped engines in step.
const std::filesystem::path kMotionData3d = std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data";

// "3D" at 40 pixels, each letter a small triangle.
struct TwoLetters3d {
    // The numbers agree with each other: two advances of 25 give the box width of 50, the bounds
    // span 50 by 45, and (10, -15) is the middle of the triangle's extent.
    TwoLetters3d() {
        glyph.outline = {{0, 0, 0, 0, false, false},
                         {20, 0, 0, 0, false, false},
                         {20, -30, 0, 0, false, false},
                         {0, 0, 0, 0, false, false}};
        glyph.advance = 25;
        glyph.cx = 10;
        glyph.cy = -15;
        text.kind = Shape3dSource::Kind::Text;
        text.text = "3D";
        text.fontSize = 40;
        text.boxWidth = 50;
        text.boxHeight = 45;
        text.bounds = {60, 120, 110, 165};
        // The lambda holds this object's address, so a copy of the fixture would still hand out
        // the glyph of the original, which must outlive it.
        text.glyph = [this](char32_t) { return &glyph; };
    }
    Glyph3d glyph;
    Shape3dSource text;
};

// A pose value by its word in the motion rows.
double PoseValue(const Letter3dPose& p, const std::string& name) {
    if (name == "xrot") return p.xrotate;
    if (name == "yrot") return p.yrotate;
    if (name == "zrot") return p.zrotate;
    if (name == "tx") return p.tx;
    if (name == "ty") return p.ty;
    if (name == "tz") return p.tz;
    if (name == "xscale") return p.xscale;
    if (name == "yscale") return p.yscale;
    if (name == "zscale") return p.zscale;
    if (name == "alpha") return p.alpha;
    // Depth is left out: offsets of 3 and 4 give a reach of 5 whatever tz is.
    if (name == "reach") return std::hypot(p.tx, p.ty);
    ADD_FAILURE() << "no pose value " << name;
    return 0;
}
// These are the values that must hold still when a row doesn't name them. Reach isn't among them
// because it follows from tx and ty, so a plain move would change it too.
const char* const kPlainValues3d[] = {"xrot", "yrot", "zrot", "tx", "ty", "tz", "xscale", "yscale", "zscale", "alpha"};
// One tolerance serves degrees, pixels and factors alike; a change of exactly this size still
// counts as holding still.
constexpr double kStill3d = 1e-3;

bool LightDiffers(const Letter3dPose& a, const Letter3dPose& b) {
    return std::abs(a.lightX - b.lightX) > kStill3d || std::abs(a.lightY - b.lightY) > kStill3d ||
           std::abs(a.lightZ - b.lightZ) > kStill3d || std::abs(a.ambient - b.ambient) > kStill3d;
}

// The words of a motion: each value's signs, one a letter.
std::map<std::string, std::string> MotionWords(const char* motion, std::size_t letters) {
    std::map<std::string, std::string> words;
    std::istringstream in(motion);
    std::string word;
    while (in >> word) {
        if (word == "wave") {
            words[word] = "";
            continue;
        }
        const std::size_t at = word.find_first_of("+-~");
        EXPECT_NE(at, std::string::npos) << word;
        // The expectation above doesn't stop the function, and substr with npos would throw.
        if (at == std::string::npos) continue;
        std::string signs = word.substr(at);
        EXPECT_TRUE(signs.size() == 1 || signs.size() == letters) << word;
        // With two letters "xrot-" becomes "--", while "tx-+" keeps "-+": the "3" goes left and
        // the "D" right.
        if (signs.size() == 1) signs.assign(letters, signs[0]);
        words[word.substr(0, at)] = signs;
    }
    return words;
}

// Whether the change of one value over the letters goes the way of its signs, and a letter moves.
std::string JudgeChange(const std::vector<double>& change, const std::string& signs) {
    // A letter that holds still breaks no sign, but one letter at least has to move. For "-+",
    // changes of -12 and 0 pass, -12 and -5 report that letter 1 shrinks, and 0 and 0 report that
    // no letter moves.
    bool moved = false;
    for (std::size_t k = 0; k < change.size(); ++k) {
        const double d = change[k];
        if (signs[k] == '+' && d < -kStill3d)
            return "letter " + std::to_string(k) + " shrinks by " + std::to_string(-d);
        if (signs[k] == '-' && d > kStill3d) return "letter " + std::to_string(k) + " grows by " + std::to_string(d);
        // A "~" can't fail by direction; it only asks that some letter changes by more than the
        // tolerance.
        moved = moved || (signs[k] == '+' && d > kStill3d) || (signs[k] == '-' && d < -kStill3d) ||
                (signs[k] == '~' && std::abs(d) > kStill3d);
    }
    return moved ? "" : "no letter moves so";
}

// The pose values of every letter, for a failure's message.
std::string DescribePoses(const std::vector<Letter3dPose>& a, const std::vector<Letter3dPose>& b) {
    std::ostringstream out;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        out << "letter " << k << ":";
        for (const char* name : kPlainValues3d)
            out << ' ' << name << ' ' << PoseValue(a[k], name) << "->" << PoseValue(b[k], name);
        out << '\n';
    }
    return out.str();
}

TEST(EngineMotion3d, EveryShippedEngineHasOneRow) {
    // Multisets keep duplicates, so a second row for the same tag makes the comparison fail
    // instead of merging with the first.
    std::multiset<std::string> rows, shipped;
    for (const test::Engine3dMotion& row : test::kEngineMotions3d) rows.insert(row.tag);
    for (const Effect3dDesc& d : Effect3dDescs())
        if (d.kind != Class3dKind::User) shipped.insert(d.tag);
    EXPECT_EQ(rows, shipped);
}

TEST(EngineMotion3d, TheLettersMoveTheWayEachEnginesNameSays) {
    const TwoLetters3d three;
    for (const test::Engine3dMotion& row : test::kEngineMotions3d) {
        SCOPED_TRACE(std::string(row.tag) + " \"" + row.motion + "\"");
        auto effect = MakeTable3dEffect(row.tag);
        // A failed ASSERT leaves the whole test, so the rows after this one go unjudged; the
        // EXPECT checks below let the loop carry on.
        ASSERT_TRUE(effect);
        effect->SetNumberOfFrames(test::kMotionFrames3d);
        std::string script;
        ASSERT_TRUE(ReadEngineScript(*effect, kMotionData3d, script, nullptr));
        std::vector<std::string> messages;
        auto sink = [&messages](const std::string& m) { messages.push_back(m); };
        // Rows count frames from 1 and the evaluation from 0, so frames 3 and 10 are asked for as
        // 2 and 9, the last of the ten.
        const auto a = EvaluateLetterPoses(*effect, three.text, script, row.early - 1, sink);
        const auto b = EvaluateLetterPoses(*effect, three.text, script, row.late - 1, sink);
        EXPECT_TRUE(messages.empty()) << messages.front();
        // Later steps index both letters in both poses, so the counts have to be settled first.
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(b.size(), 2u);
        const auto words = MotionWords(row.motion, a.size());
        const std::string poses = DescribePoses(a, b);

        for (const char* name : kPlainValues3d) {
            std::vector<double> change;
            for (std::size_t k = 0; k < a.size(); ++k) change.push_back(PoseValue(b[k], name) - PoseValue(a[k], name));
            const auto word = words.find(name);
            if (word == words.end()) {
                for (std::size_t k = 0; k < change.size(); ++k)
                    EXPECT_LE(std::abs(change[k]), kStill3d) << name << " of letter " << k << " should hold still\n"
                                                             << poses;
                continue;
            }
            EXPECT_EQ(JudgeChange(change, word->second), "") << name << "\n" << poses;
        }
        if (const auto reach = words.find("reach"); reach != words.end()) {
            std::vector<double> change;
            for (std::size_t k = 0; k < a.size(); ++k)
                change.push_back(PoseValue(b[k], "reach") - PoseValue(a[k], "reach"));
            EXPECT_EQ(JudgeChange(change, reach->second), "") << "reach\n" << poses;
        }
        if (const auto sweep = words.find("sweep"); sweep != words.end()) {
            // The turn from the early offset to the late one; on the stage (y downwards) a positive
            // cross product turns clockwise.
            std::vector<double> turn;
            // From (10, 0) to (0, 10), right of the place to below it, this gives 10 * 10 - 0 * 0
            // = 100, which is clockwise. Only the sign matters; an offset of zero or an exact half
            // turn gives 0 and counts as no sweep.
            for (std::size_t k = 0; k < a.size(); ++k) turn.push_back(a[k].tx * b[k].ty - a[k].ty * b[k].tx);
            EXPECT_EQ(JudgeChange(turn, sweep->second), "") << "sweep\n" << poses;
        }
        bool lit = false;
        for (std::size_t k = 0; k < a.size(); ++k) lit = lit || LightDiffers(a[k], b[k]);
        // This holds both ways: a row with the word needs a change of light, and a row without it
        // must show none. The direction isn't judged.
        EXPECT_EQ(lit, words.count("light") == 1) << "the light";
        if (words.count("wave")) {
            // The two letters must differ in height at both frames; a shared rise or fall between
            // the frames wouldn't be enough.
            for (const auto* frame : {&a, &b})
                EXPECT_GT(std::abs((*frame)[0].ty - (*frame)[1].ty), kStill3d) << "the letters rise and fall together\n"
                                                                               << poses;
        }
    }
}

}  // namespace
