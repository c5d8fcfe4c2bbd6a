// Writes the text effects library into the given folder (the program's "Text Effects" folder):
// one small document per template, whose sample letters (or words, or whole text) move in the
// template's way over a few tweened key frames. The Text Effects Templates dialog replays that
// motion on the user's text: it copies the template until there is a shape for every letter or
// word, in the order the template's "$rmode$" names ("rippleL" one copy after another from its
// last frame, "rippleF" the same from its first, "ripple" overlapping, "2layers" two rows of the
// same letters, anything else all at once).
//
//   gen_texteffects <folder>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace glim;

// Where a template shape stands in a key frame, relative to its resting place.
struct LetterState {
    float dx = 0, dy = 0;
    ColorRef colour = 0;
    std::uint32_t trans = 0;  // 0 opaque .. 255 invisible
};

struct TextTemplate {
    const char* name;
    const char* mode;
    std::vector<std::string> pieces;
    int frames;
    int tweens;  // tween frames after each key frame
    // The state of piece i in key frame k.
    std::function<LetterState(int i, int k)> state;
    // The pieces make this many rows of the same letters, one over the other ("2layers").
    int layers = 1;
};

constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr ColorRef kNavy = Rgb(20, 40, 140);
constexpr ColorRef kCrimson = Rgb(190, 20, 40);
constexpr ColorRef kForest = Rgb(20, 120, 50);
constexpr ColorRef kOrange = Rgb(240, 130, 0);
constexpr ColorRef kPurple = Rgb(110, 30, 150);
constexpr ColorRef kGold = Rgb(220, 170, 0);
const std::vector<std::string> kLetters = {"A", "B", "C"};

// The letters arrive one after another: piece i comes in between key frames i and i + 1.
LetterState Staggered(int i, int k, LetterState away, ColorRef colour) {
    if (k <= i) {
        away.colour = colour;
        return away;
    }
    return LetterState{0, 0, colour, 0};
}

// The letters A, B, C, ... of a row of `n`, twice.
std::vector<std::string> TwoRows(int n) {
    std::vector<std::string> pieces;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < n; ++i) pieces.emplace_back(1, static_cast<char>('A' + i));
    return pieces;
}

std::vector<TextTemplate> Library() {
    return {
        {"Drop In", "rippleL", kLetters, 4, 5,
         [](int i, int k) { return Staggered(i, k, {0, -120, 0, 255}, kNavy); }},
        {"Rise Up", "rippleL", kLetters, 4, 5,
         [](int i, int k) { return Staggered(i, k, {0, 120, 0, 255}, kForest); }},
        {"Slide In", "rippleL", kLetters, 4, 4,
         [](int i, int k) { return Staggered(i, k, {-320, 0, 0, 255}, kCrimson); }},
        {"Typewriter", "rippleL", kLetters, 4, 1,
         [](int i, int k) { return Staggered(i, k, {0, 0, 0, 255}, Rgb(30, 30, 30)); }},
        {"Fade In", "", kLetters, 2, 12,
         [](int, int k) { return LetterState{0, 0, kPurple, k == 0 ? 255u : 0u}; }},
        {"Wave", "ripple", kLetters, 3, 4,
         [](int, int k) { return LetterState{0, k == 1 ? -30.0f : 0.0f, kNavy, 0}; }},
        {"Bounce", "rippleL", kLetters, 4, 4,
         [](int, int k) {
             const float heights[] = {-150, 0, -40, 0};
             return LetterState{0, heights[k], kOrange, k == 0 ? 255u : 0u};
         }},
        {"Colour Cycle", "", kLetters, 4, 8,
         [](int, int k) {
             const ColorRef colours[] = {kCrimson, kOrange, kForest, kNavy};
             return LetterState{0, 0, colours[k], 0};
         }},
        {"Zig Zag", "", kLetters, 2, 10,
         [](int i, int k) { return LetterState{0, k == 0 ? (i % 2 ? 60.0f : -60.0f) : 0.0f, kForest, k == 0 ? 200u : 0u}; }},
        {"Spread Out", "", kLetters, 2, 10,
         [](int i, int k) { return LetterState{k == 0 ? -30.0f * static_cast<float>(i) : 0.0f, 0, kGold, k == 0 ? 180u : 0u}; }},
        {"Word by Word", "rippleL", {"One", "Two"}, 3, 6,
         [](int i, int k) { return Staggered(i, k, {0, -60, 0, 255}, kCrimson); }},
        {"Pop Up", "rippleF", kLetters, 4, 4,
         [](int i, int k) { return Staggered(i, k, {0, 40, 0, 255}, kPurple); }},
        // Two rows take the same letters, each from the start; a longer text copies both rows.
        {"Shadow Drop", "2layers", TwoRows(3), 2, 10,
         [](int i, int k) {
             // The first row is the shadow, behind and below the letters of the second.
             if (i < 3) return LetterState{k == 0 ? 20.0f : 5.0f, k == 0 ? 20.0f : 5.0f, Rgb(120, 120, 120), k == 0 ? 255u : 100u};
             return LetterState{0, k == 0 ? -40.0f : 0.0f, kCrimson, k == 0 ? 255u : 0u};
         },
         2},
        {"Headline", "", {"Text"}, 3, 8,
         [](int, int k) {
             const float x[] = {360, -10, 0};
             return LetterState{x[k], 0, kNavy, k == 0 ? 255u : 0u};
         }},
    };
}

bool WriteTemplate(const TextTemplate& t, const fs::path& file) {
    CFunDoc doc;
    if (!doc.OnNewDocument()) return false;
    doc.SetUpDocument();
    CFunMovie& movie = *doc.GetMainMovie();
    auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 700, 0, 0);
    CShapeFont* font = owned.get();
    movie.AddShapeFont(std::move(owned));
    std::vector<CShapeText*> texts;
    for (const std::string& piece : t.pieces) {
        SplitTextIntoLetters(movie, *font, piece);
        auto text = std::make_unique<CShapeText>(piece, piece, font, 36, 0);
        text->m_nLevel = movie.GetShapeParentCount();
        texts.push_back(text.get());
        movie.AddShapeParent(std::move(text));
    }
    // The resting row: left to right across the workspace's middle (the dialog centres it).
    const float gap = t.pieces.front().size() > 1 ? 90.0f : 34.0f;
    for (int k = 0; k < t.frames; ++k) {
        CKeyFrame* kf = k == 0 ? doc.GetKeyFrame(0) : doc.AppendNewKeyFrame();
        if (!kf) return false;
        kf->m_nTweens = t.tweens;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const LetterState s = t.state(static_cast<int>(i), k);
            auto state = std::make_unique<CTextByFrame>(texts[i], s.colour, s.colour, 1);
            const std::size_t column = i % (texts.size() / static_cast<std::size_t>(t.layers));
            state->SetPosition({250.0f + gap * static_cast<float>(column) + s.dx, 190.0f + s.dy});
            state->SetBodyTrans(s.trans);
            std::unique_ptr<ShapeByFrame> placed = std::move(state);
            if (!kf->AddShapeNoUndo(placed, &doc)) return false;
        }
    }
    doc.m_Settings.m_strRippleMode = t.mode;
    return doc.OnSave(file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_texteffects <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    for (const TextTemplate& t : Library()) {
        // Written afresh: a save over an older file would leave its backup in the library.
        const fs::path file = folder / (std::string(t.name) + ".fun");
        fs::remove(file, ec);
        if (!WriteTemplate(t, file)) {
            std::fprintf(stderr, "gen_texteffects: %s was not written\n", t.name);
            for (const auto& m : host.Messages()) std::fprintf(stderr, "  %s\n", m.text.c_str());
            return 1;
        }
    }
    return 0;
}
