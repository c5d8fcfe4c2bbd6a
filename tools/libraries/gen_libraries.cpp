// Writes the program's element libraries into the given data folder, each element a document of
// ours with its exported movie beside it ("<name>.fun" and "<name>.swf"):
//
//   "Buttons/<category>/"    buttons with their up, over and down looks, for the Button Gallery;
//   "Clip Art/<category>/"   still drawings, for the Clipart Gallery;
//   "Animated Clip Art/"     small drawings that move over tweened key frames;
//   "Insert Movie/"          short scenes for Insert Movie.
//
// Everything is drawn from filled outlines, centred on the stage, so that an element inserted
// into a movie of the usual size stands in its middle.
//
//   gen_libraries <data folder>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/clip/clip.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/vertex.h"

namespace {

namespace fs = std::filesystem;
using namespace glim;

constexpr double kPi = 3.14159265358979323846;

// Packs red into the low byte, green into the next and blue into the third: Rgb(30, 90, 220) gives
// 0xDC5A1E. The parts are not masked, so each has to lie in 0..255 or it spills into its
// neighbour.
constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr ColorRef kWhite = Rgb(255, 255, 255);
// Not full black but 20 in each part; Darker mixes towards this value, so it would raise a part
// that lies below 20.
constexpr ColorRef kBlack = Rgb(20, 20, 20);
constexpr ColorRef kBlue = Rgb(30, 90, 220);
constexpr ColorRef kSky = Rgb(120, 190, 250);
constexpr ColorRef kGreen = Rgb(40, 160, 60);
constexpr ColorRef kDarkGreen = Rgb(20, 110, 40);
constexpr ColorRef kRed = Rgb(210, 30, 40);
constexpr ColorRef kOrange = Rgb(245, 140, 20);
constexpr ColorRef kYellow = Rgb(250, 210, 30);
constexpr ColorRef kPurple = Rgb(120, 50, 170);
constexpr ColorRef kBrown = Rgb(120, 75, 40);
constexpr ColorRef kGrey = Rgb(110, 110, 120);
constexpr ColorRef kPink = Rgb(240, 110, 160);

// Interpolates each 8-bit part by itself, from c at t = 0 to `to` at t = 1, and rounds it before
// shifting it back. Lighter(kBlue) takes red from 30 to 30 + 225 * 0.35 = 108.75, so 109. Keep t
// within 0..1: beyond that a part can leave 0..255 and corrupt the other parts.
ColorRef Mix(ColorRef c, ColorRef to, double t) {
    auto part = [&](int shift) {
        const double a = static_cast<double>((c >> shift) & 0xFF), b = static_cast<double>((to >> shift) & 0xFF);
        return static_cast<ColorRef>(std::lround(a + (b - a) * t)) << shift;
    };
    return part(0) | part(8) | part(16);
}
ColorRef Lighter(ColorRef c) { return Mix(c, kWhite, 0.35); }
ColorRef Darker(ColorRef c) { return Mix(c, kBlack, 0.35); }

// ---- outlines, centred on (0, 0)

using Outline = std::vector<PointF>;

// y grows downwards in these outlines, so the -kPi / 2 puts the first corner at the top.
// Regular(3, 95) starts at (0, -95) and goes on to about (82, 48) and (-82, 48). `turn` is in
// radians and turns clockwise on the screen.
Outline Regular(int sides, float radius, double turn = 0) {
    Outline o;
    for (int i = 0; i < sides; ++i) {
        const double a = turn + 2 * kPi * i / sides - kPi / 2;
        o.push_back({static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return o;
}

// The points lie on the ellipse and are joined by straight lines, starting at (rx, 0). `segments`
// is also the number of points, so a piece that changes size between key frames has to keep the
// same value.
Outline Ellipse(float rx, float ry, int segments = 32) {
    Outline o;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * kPi * i / segments;
        o.push_back({static_cast<float>(rx * std::cos(a)), static_cast<float>(ry * std::sin(a))});
    }
    return o;
}

// Gives 2 * points corners, the even ones at `outer` and the odd ones at `inner`, starting with a
// tip at the top. Star(5, 90, 38) has 10 corners, 36 degrees apart.
Outline Star(int points, float outer, float inner, double turn = 0) {
    Outline o;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + kPi * i / points - kPi / 2;
        const double r = i % 2 ? inner : outer;
        o.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
    }
    return o;
}

Outline Box(float w, float h) { return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}; }

// Chains four quarter arcs of 7 points each, 28 in all, from the top right corner clockwise; the
// straight sides come from joining the end of one arc to the start of the next. r must not exceed
// half of the shorter side, or the arc centres change places.
Outline RoundBox(float w, float h, float r) {
    Outline o;
    const float cx[] = {w / 2 - r, w / 2 - r, -w / 2 + r, -w / 2 + r};
    const float cy[] = {-h / 2 + r, h / 2 - r, h / 2 - r, -h / 2 + r};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            // Arc c runs from -90 + 90c degrees to 90c degrees. For RoundBox(110, 44, 10) the
            // first arc has its centre at (45, -12) and goes from (45, -22) to (55, -12).
            const double a = -kPi / 2 + kPi / 2 * c + kPi / 2 * i / 6;
            o.push_back({cx[c] + static_cast<float>(r * std::cos(a)), cy[c] + static_cast<float>(r * std::sin(a))});
        }
    return o;
}

// Dividing by 16, the curve's largest x, makes `size` half the width. y is negated because the
// formula has y growing upwards. Heart(85) has its notch at y = -5 * 85 / 16, about -27, and its
// tip at 17 * 85 / 16, about 90.
Outline Heart(float size) {
    Outline o;
    for (int i = 0; i < 40; ++i) {
        const double t = 2 * kPi * i / 40;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        o.push_back({static_cast<float>(x * size / 16), static_cast<float>(-y * size / 16)});
    }
    return o;
}

Outline Drop(float size) {
    Outline o;
    for (int i = 0; i < 32; ++i) {
        const double t = 2 * kPi * i / 32;
        o.push_back({static_cast<float>(size * 0.6 * std::sin(t) * std::sin(t / 2)),
                     static_cast<float>(-size * std::cos(t / 2) * 0.9)});
    }
    return o;
}

// An arrow pointing right, turned by `turn` radians.
Outline Arrow(float size, double turn = 0) {
    // The tip is at (size, 0), the head is 1.5 * size across and the shaft 0.6 * size thick.
    Outline o = {{-size, -size * 0.3f}, {0, -size * 0.3f}, {0, -size * 0.75f}, {size, 0},
                 {0, size * 0.75f},     {0, size * 0.3f},  {-size, size * 0.3f}};
    for (PointF& p : o) {
        // Both new coordinates are worked out before p is assigned, since each needs the old x and
        // the old y. A turn of kPi / 2 takes the tip from (size, 0) to (0, size), which points
        // down.
        const double x = p.x * std::cos(turn) - p.y * std::sin(turn), y = p.x * std::sin(turn) + p.y * std::cos(turn);
        p = {static_cast<float>(x), static_cast<float>(y)};
    }
    return o;
}

// Works on its own copy, so the caller's outline keeps its place.
Outline Moved(Outline o, float dx, float dy) {
    for (PointF& p : o) p = {p.x + dx, p.y + dy};
    return o;
}

// ---- drawings

struct Piece {
    // Corner points in order round the piece, relative to the centre of the drawing. Their number
    // has to stay the same in each key frame that shows the piece.
    Outline outline;
    ColorRef colour;
    // Zero defaults let a piece without a border be written as just {outline, colour}.
    ColorRef border = 0;
    std::uint32_t borderWidth = 0;
};
using Drawing = std::vector<Piece>;

// Lays a drawing into key frame `kf` of a movie around `centre`. The first drawing of a movie
// makes its shapes; later ones give those shapes their next states, piece by piece, so that the
// key frames tween into each other (each drawing of a movie has the same pieces, each piece the
// same number of points).
class Layer {
public:
    // Keeps references and plain pointers into the movie, so a Layer must not outlive the document
    // or the movie it draws into. Use one Layer for all key frames of a movie: its list of shapes
    // is what links one drawing to the next.
    Layer(CFunDoc& doc, CFunMovie& movie) : m_Doc(doc), m_Movie(movie) {}

    // Piece i of each drawing goes to shape i, so the order of the pieces decides what tweens into
    // what. On failure the pieces already added stay in the key frame; the callers pass the false
    // on and WriteElement then drops the document unsaved.
    bool Draw(CKeyFrame& kf, const Drawing& drawing, PointF centre) {
        for (std::size_t i = 0; i < drawing.size(); ++i) {
            const Piece& piece = drawing[i];
            // True while this index has no shape yet. In the first drawing the list grows along
            // with i, so each piece makes a shape; a second drawing with as many pieces finds them
            // all and makes none.
            if (i == m_Shapes.size()) {
                // The count is read before the shape is added, so it gives each shape its own name
                // and a level that rises with piece order. Drawings therefore list what lies
                // behind first.
                auto owned = std::make_unique<NSidedShape>("p" + std::to_string(m_Movie.GetShapeParentCount()));
                owned->m_nLevel = m_Movie.GetShapeParentCount();
                // The pointer is noted before the movie takes ownership, because `owned` is empty
                // after the move.
                m_Shapes.push_back(owned.get());
                m_Movie.AddShapeParent(std::move(owned));
            }
            NSidedShape* parent = m_Shapes[i];
            auto state = std::make_unique<NSidedByFrame>(parent, piece.colour, piece.borderWidth, piece.border, 1);
            // The first state defines the shape's vertices. Later states attach their points to
            // those same vertices by index, which is what lets a corner move from one key frame to
            // the next.
            if (parent->GetVertexParentCount() == 0) {
                for (PointF p : piece.outline) state->AddLineVertexAt(p.x, p.y, 0);
            } else {
                // Checked before any vertex is looked up, so that the index below stays in range
                // and no vertex is left without a point.
                if (parent->GetVertexParentCount() != static_cast<int>(piece.outline.size())) return false;
                for (std::size_t v = 0; v < piece.outline.size(); ++v)
                    state->AddVertex(std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(static_cast<int>(v)),
                                                                          piece.outline[v].x, piece.outline[v].y));
            }
            // The outline keeps its own coordinates and only the position carries the centre, so a
            // drawing that merely travels has equal points in all its key frames.
            state->SetPosition(centre);
            state->SetBodyColor(piece.colour);
            state->SetBorderColor(piece.border);
            state->SetBorderWidth(piece.borderWidth);
            // The call takes the pointer by reference, and a pointer to the derived state can't
            // bind to a plain reference to the base pointer, hence this variable of the base type.
            std::unique_ptr<ShapeByFrame> placed = std::move(state);
            if (!kf.AddShapeNoUndo(placed, &m_Doc)) return false;
        }
        return true;
    }

private:
    CFunDoc& m_Doc;
    CFunMovie& m_Movie;
    // Not owned: the movie holds the shapes. Indexed by piece number.
    std::vector<NSidedShape*> m_Shapes;
};

// ---- clip art

Drawing StarArt() { return {{Star(5, 90, 38), kYellow, kOrange, 3}}; }
Drawing HeartArt() { return {{Heart(85), kRed, Darker(kRed), 3}}; }
Drawing DiamondArt() { return {{{{0, -95}, {65, 0}, {0, 95}, {-65, 0}}, kSky, kBlue, 3}}; }
Drawing TriangleArt() { return {{Regular(3, 95), kGreen, kDarkGreen, 3}}; }
// The rays come first and the disc covers their middle. With an inner radius of 70 against the
// disc's 62, an orange ring about 8 wide stays visible between the tips.
Drawing SunArt() { return {{Star(12, 100, 70), kOrange}, {Ellipse(62, 62), kYellow}}; }
Drawing CloudArt() {
    return {{Ellipse(55, 40), Rgb(225, 230, 240), kGrey, 2},
            {Moved(Ellipse(45, 35), -55, 15), Rgb(225, 230, 240)},
            {Moved(Ellipse(45, 35), 55, 15), Rgb(225, 230, 240)},
            {Moved(Box(110, 40), 0, 30), Rgb(225, 230, 240)}};
}
Drawing RaindropArt() { return {{Drop(90), kSky, kBlue, 3}}; }
Drawing LightningArt() {
    return {{{{10, -100}, {-50, 10}, {-5, 10}, {-20, 100}, {50, -20}, {5, -20}, {30, -100}}, kYellow, kOrange, 3}};
}
Drawing CheckArt() { return {{{{-70, 0}, {-45, -25}, {-20, 5}, {50, -70}, {75, -45}, {-20, 50}}, kGreen, kDarkGreen, 2}}; }
Drawing CrossArt() {
    return {{{{-60, -80}, {0, -20}, {60, -80}, {80, -60}, {20, 0}, {80, 60}, {60, 80}, {0, 20}, {-60, 80},
              {-80, 60}, {-20, 0}, {-80, -60}},
             kRed, Darker(kRed), 2}};
}
Drawing StopSignArt() {
    // An eighth of kPi is half a side's angle, which turns the octagon from a corner at the top to
    // a flat top edge.
    return {{Regular(8, 95, kPi / 8), kRed, kWhite, 4}, {Box(110, 24), kWhite}};
}
Drawing ArrowArt() { return {{Arrow(90), kBlue, Darker(kBlue), 3}}; }
Drawing TreeArt() {
    return {{Moved(Box(26, 60), 0, 70), kBrown},
            {Moved(Regular(3, 70), 0, 10), kGreen},
            {Moved(Regular(3, 55), 0, -40), kDarkGreen}};
}
// `open` scales the petals and their distance from the middle, but not the number of pieces or
// points: one stem, six petals of 20 points and the centre. That lets a nearly closed flower tween
// into an open one. At 0.2 the petals have radius 7.2 at distance 7.6, so they reach 14.8 and hide
// behind the centre of radius 22; at 1.0 they reach 38 + 28 = 66.
Drawing FlowerArt(double open = 1.0) {
    Drawing d = {{Moved(Box(8, 90), 0, 60), kDarkGreen}};
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6;
        const float r = static_cast<float>(38 * open);
        d.push_back({Moved(Ellipse(static_cast<float>(26 * open) + 2, static_cast<float>(26 * open) + 2, 20),
                           static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)) - 20),
                     kPink});
    }
    // Added last so that it covers the inner ends of the petals; the -20 matches the point they
    // are set around.
    d.push_back({Moved(Ellipse(22, 22, 20), 0, -20), kYellow});
    return d;
}
Drawing LeafArt() {
    Outline leaf;
    for (int i = 0; i < 32; ++i) {
        const double t = 2 * kPi * i / 32;
        // The factor |sin(t / 2)| is 0 at t = 0 and 1 at t = kPi, so the leaf runs to a point at
        // the right end (95, 0) and is blunt at the left end (-95, 0). It is the same above and
        // below the axis.
        leaf.push_back({static_cast<float>(95 * std::cos(t)), static_cast<float>(45 * std::sin(t) * std::abs(std::sin(t / 2)) * 1.4)});
    }
    return {{leaf, kGreen, kDarkGreen, 3}, {Box(170, 4), kDarkGreen}};
}
// `tail` moves the two rear corners of the tail fin up or down while its root stays put, so 12
// puts them at y = -28 and 52. The body comes after the fin and covers the root.
Drawing FishArt(float tail = 0) {
    return {{Moved(Outline{{0, 0}, {-45, -40 + tail}, {-45, 40 + tail}}, -55, 0), kOrange},
            {Ellipse(75, 45), kOrange, Darker(kOrange), 2},
            {Moved(Ellipse(9, 9, 12), 40, -10), kBlack}};
}
Drawing HouseArt() {
    return {{Moved(Box(150, 110), 0, 35), Rgb(240, 220, 180), kBrown, 2},
            {Outline{{-95, -20}, {0, -100}, {95, -20}}, kRed},
            {Moved(Box(34, 60), 0, 60), kBrown},
            {Moved(Box(30, 30), 45, 20), kSky}};
}
Drawing GiftArt() {
    return {{Moved(Box(150, 120), 0, 20), kPurple, Darker(kPurple), 2},
            {Moved(Box(26, 120), 0, 20), kYellow},
            {Moved(Box(150, 22), 0, 0), kYellow},
            {Moved(Ellipse(30, 18, 16), -25, -55), kYellow},
            {Moved(Ellipse(30, 18, 16), 25, -55), kYellow}};
}
// dy is added to each piece alike, so the balloon moves as a whole. The knot is a triangle turned
// by kPi to point down; its flat side at y = 48 lies just inside the balloon's lower end at y =
// 50.
Drawing BalloonArt(float dy = 0) {
    return {{Moved(Box(3, 90), 0, 80 + dy), kGrey},
            {Moved(Ellipse(55, 70), 0, -20 + dy), kRed, Darker(kRed), 2},
            {Moved(Regular(3, 12, kPi), 0, 54 + dy), Darker(kRed)}};
}
Drawing CarArt() {
    return {{Moved(Box(200, 50), 0, 10), kBlue, Darker(kBlue), 2},
            {Moved(Outline{{-55, 0}, {-35, -45}, {45, -45}, {65, 0}}, 0, -15), kBlue},
            {Moved(Box(40, 30), -10, -35), kSky},
            {Moved(Ellipse(25, 25, 20), -60, 40), kBlack},
            {Moved(Ellipse(25, 25, 20), 60, 40), kBlack}};
}

// ---- buttons: three looks of one drawing, the over look lighter, the down look darker and
// pressed in a little

using ButtonFace = std::function<Drawing(ColorRef face)>;

// The icon is captured by value because the returned function outlives the argument, which is
// often a temporary. Only the colours depend on `face`, so the looks of a button share the same
// pieces and point counts, as Layer requires.
ButtonFace RoundFace(const Outline& icon) {
    return [icon](ColorRef face) {
        return Drawing{{Ellipse(40, 40), face, Darker(face), 3}, {icon, kWhite}};
    };
}
ButtonFace SquareFace(const Outline& icon) {
    return [icon](ColorRef face) {
        return Drawing{{RoundBox(110, 44, 10), face, Darker(face), 3}, {icon, kWhite}};
    };
}

// Reaches from -10 to 18 in x, which puts the triangle's centre of area at about -0.7, close to
// the middle of the round face.
Outline PlayIcon() { return {{-10, -16}, {18, 0}, {-10, 16}}; }
Outline Bar(float dx) { return Moved(Box(9, 30), dx, 0); }
// A strip from y = -17 to -7, in the upper half of the 44 high square face.
Outline Gleam() { return Moved(RoundBox(80, 10, 4), 0, -12); }

// ---- documents

struct Element {
    std::string folder;  // relative to the data folder
    // Serves as the file name, so it must be unique within its folder: "Blue Button" occurs under
    // both Round and Square. For a button it also gives the instance name.
    std::string name;
    // Runs on a document that is already set up, and returns false when the drawing could not be
    // placed.
    std::function<bool(CFunDoc&)> build;
};

// Halves the size as floats, so an odd width keeps its half: 551 gives 275.5.
PointF StageCentre(const CFunDoc& doc) {
    const PointI o = doc.GetStageOffset();
    return {static_cast<float>(o.x) + static_cast<float>(doc.m_Settings.m_nMovieWidth) / 2,
            static_cast<float>(o.y) + static_cast<float>(doc.m_Settings.m_nMovieHeight) / 2};
}

// Needs the document's key frame 0 to exist, which WriteElement sees to before it calls a build
// function.
bool Still(CFunDoc& doc, const Drawing& drawing) {
    Layer layer(doc, *doc.GetMainMovie());
    return layer.Draw(*doc.GetKeyFrame(0), drawing, StageCentre(doc));
}

// Key frames of one drawing changing: frame k shows drawing(k) at centre + shift(k).
bool Animated(CFunDoc& doc, int frames, int tweens, const std::function<Drawing(int)>& drawing,
              const std::function<PointF(int)>& shift = {}) {
    // One layer for the whole loop. A new one for each key frame would make separate shapes each
    // time, with nothing to tween between.
    Layer layer(doc, *doc.GetMainMovie());
    const PointF centre = StageCentre(doc);
    for (int k = 0; k < frames; ++k) {
        // A new document already has its first key frame, so only the later ones are appended.
        CKeyFrame* kf = k == 0 ? doc.GetKeyFrame(0) : doc.AppendNewKeyFrame();
        if (!kf) return false;
        kf->m_nTweens = tweens;
        // Calling an empty std::function throws, so a missing shift is replaced by no movement.
        const PointF d = shift ? shift(k) : PointF{0, 0};
        if (!layer.Draw(*kf, drawing(k), {centre.x + d.x, centre.y + d.y})) return false;
    }
    return true;
}

// A button's name is its instance name, which scripts use: the element's name without its spaces
// ("Right Arrow" gives "RightArrow"), so that a button laid into a movie passes the naming rule.
std::string InstanceName(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

// Builds a button shape whose nested movie holds the looks, then places it on the stage through a
// state in the main movie's first key frame. The nested movie has to be created before GetMovie is
// used here.
bool Button(CFunDoc& doc, const std::string& name, ColorRef face, const ButtonFace& look) {
    CFunMovie& main = *doc.GetMainMovie();
    auto owned = std::make_unique<CShapeButton>(InstanceName(name));
    CShapeButton* button = owned.get();
    button->m_nLevel = main.GetShapeParentCount();
    button->CreateNestedMovie(&doc);
    main.AddShapeParent(std::move(owned));
    CFunMovie& inner = *button->GetMovie();
    Layer layer(doc, inner);
    // The order is that of the key frames: up, over, down.
    const ColorRef faces[] = {face, Lighter(face), Darker(face)};
    for (int k = 0; k < 3; ++k) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        kf->m_nTweens = 0;
        // Ownership passes to the nested movie on the next line; this pointer is kept for drawing
        // into the key frame afterwards.
        CKeyFrame* raw = kf.get();
        inner.AddKeyFrame(std::move(kf));
        // The down look is shifted by 2 to the right and down. The looks are centred on (0, 0),
        // not on the stage, since the button's own state adds the stage centre.
        const float pressed = k == 2 ? 2.0f : 0.0f;
        if (!layer.Draw(*raw, look(faces[k]), {pressed, pressed})) return false;
    }
    auto state = std::make_unique<CButtonByFrame>(button);
    state->SetPosition(StageCentre(doc));
    std::unique_ptr<ShapeByFrame> placed = std::move(state);
    return doc.GetKeyFrame(0)->AddShapeNoUndo(placed, &doc);
}

// Only lists the elements; nothing is drawn until main has a document ready and calls `build`. The
// stored functions therefore capture by value, as the locals here are gone by then. The three
// helpers may hold `e` by reference because they are used only inside this function.
std::vector<Element> Library() {
    std::vector<Element> e;
    auto still = [&e](const std::string& folder, const std::string& name, Drawing (*draw)()) {
        e.push_back({folder, name, [draw](CFunDoc& doc) { return Still(doc, draw()); }});
    };
    auto button = [&e](const std::string& folder, const std::string& name, ColorRef face, ButtonFace look) {
        e.push_back({folder, name, [name, face, look](CFunDoc& doc) { return Button(doc, name, face, look); }});
    };
    auto moving = [&e](const std::string& folder, const std::string& name, std::function<bool(CFunDoc&)> build) {
        e.push_back({folder, name, std::move(build)});
    };

    // Clip art.
    const std::string art = "Clip Art/";
    still(art + "Shapes", "Star", StarArt);
    still(art + "Shapes", "Heart", HeartArt);
    still(art + "Shapes", "Diamond", DiamondArt);
    still(art + "Shapes", "Triangle", TriangleArt);
    still(art + "Weather", "Sun", SunArt);
    still(art + "Weather", "Cloud", CloudArt);
    still(art + "Weather", "Raindrop", RaindropArt);
    still(art + "Weather", "Lightning", LightningArt);
    still(art + "Signs", "Check Mark", CheckArt);
    still(art + "Signs", "Cross", CrossArt);
    still(art + "Signs", "Stop Sign", StopSignArt);
    still(art + "Signs", "Arrow", ArrowArt);
    still(art + "Nature", "Tree", TreeArt);
    // FlowerArt has a parameter, and a default argument does not change a function's type, so it
    // needs a wrapper to fit the parameterless pointer that `still` takes. FishArt and BalloonArt
    // are wrapped for the same reason.
    still(art + "Nature", "Flower", [] { return FlowerArt(); });
    still(art + "Nature", "Leaf", LeafArt);
    still(art + "Nature", "Fish", [] { return FishArt(); });
    still(art + "Things", "House", HouseArt);
    still(art + "Things", "Gift", GiftArt);
    still(art + "Things", "Balloon", [] { return BalloonArt(); });
    still(art + "Things", "Car", CarArt);

    // Buttons.
    const std::string buttons = "Buttons/";
    // The first pair spells out its type, from which the bare braces after it take theirs.
    for (auto [name, colour] : {std::pair{"Blue Button", kBlue}, {"Green Button", kGreen}, {"Red Button", kRed}})
        button(buttons + "Round", name, colour, RoundFace(Moved(Ellipse(22, 9, 16), 0, -20)));
    for (auto [name, colour] : {std::pair{"Blue Button", kBlue}, {"Orange Button", kOrange}, {"Purple Button", kPurple}})
        button(buttons + "Square", name, colour, SquareFace(Gleam()));
    const std::pair<const char*, double> arrows[] = {
        {"Right Arrow", 0}, {"Down Arrow", kPi / 2}, {"Left Arrow", kPi}, {"Up Arrow", -kPi / 2}};
    for (auto [name, turn] : arrows) button(buttons + "Arrows", name, kBlue, RoundFace(Arrow(22, turn)));
    button(buttons + "Media", "Play", kGreen, RoundFace(PlayIcon()));
    // Written out because RoundFace takes a single icon and this one has two bars. The name stands
    // twice, once for the files and once for the instance name, so change both together.
    e.push_back({buttons + "Media", "Pause", [](CFunDoc& doc) {
                     return Button(doc, "Pause", kOrange, [](ColorRef face) {
                         return Drawing{{Ellipse(40, 40), face, Darker(face), 3}, {Bar(-9), kWhite}, {Bar(9), kWhite}};
                     });
                 }});
    button(buttons + "Media", "Stop", kRed, RoundFace(Box(26, 26)));

    // Animated clip art.
    const std::string animated = "Animated Clip Art";
    // Each key frame turns the star by 24 degrees: 0, 24, 48 and 72. The last is one fifth of a
    // full turn, where a five-pointed star looks as it did at the start, so the movie repeats
    // without a jump.
    moving(animated, "Spinning Star", [](CFunDoc& doc) {
        return Animated(doc, 4, 4, [](int k) {
            return Drawing{{Star(5, 90, 38, k * 2 * kPi / 15), kYellow, kOrange, 3}};
        });
    });
    moving(animated, "Bouncing Ball", [](CFunDoc& doc) {
        // y grows downwards, so the ball starts high at -110, falls to 100 and returns. It is
        // widest and flattest, 48 by 32, at the bottom, and the equal first and last key frames
        // close the loop.
        const float heights[] = {-110, 100, -110};
        return Animated(
            doc, 3, 6, [](int k) { return Drawing{{Ellipse(k == 1 ? 48.0f : 40.0f, k == 1 ? 32.0f : 40.0f), kRed, Darker(kRed), 2}}; },
            [heights](int k) { return PointF{0, heights[k]}; });
    });
    moving(animated, "Beating Heart", [](CFunDoc& doc) {
        return Animated(doc, 3, 4, [](int k) { return Drawing{{Heart(k == 1 ? 95.0f : 70.0f), kRed, Darker(kRed), 3}}; });
    });
    moving(animated, "Blinking Light", [](CFunDoc& doc) {
        return Animated(doc, 3, 3, [](int k) {
            const ColorRef lamp = k == 1 ? kYellow : Rgb(90, 80, 40);
            return Drawing{{Moved(Box(30, 60), 0, 70), kGrey}, {Ellipse(50, 50), lamp, kGrey, 3}};
        });
    });
    moving(animated, "Rising Balloon", [](CFunDoc& doc) {
        return Animated(doc, 2, 20, [](int k) { return BalloonArt(k == 0 ? 60.0f : -60.0f); });
    });
    // The four-pointed star looks the same after each quarter turn, so the three key frames show
    // the same wheel in different places. The turning comes from the corners being matched by
    // index: each corner has moved on by 90 degrees.
    moving(animated, "Rolling Wheel", [](CFunDoc& doc) {
        return Animated(
            doc, 3, 8,
            [](int k) {
                return Drawing{{Ellipse(60, 60), kBlack}, {Ellipse(48, 48), kGrey},
                               {Star(4, 46, 8, k * kPi / 2), Rgb(200, 200, 210)}};
            },
            [](int k) { return PointF{-150.0f + 150.0f * static_cast<float>(k), 0}; });
    });
    moving(animated, "Swimming Fish", [](CFunDoc& doc) {
        return Animated(
            doc, 3, 8, [](int k) { return FishArt(k == 1 ? 12.0f : -12.0f); },
            [](int k) { return PointF{-120.0f + 120.0f * static_cast<float>(k), k == 1 ? -20.0f : 0.0f}; });
    });
    moving(animated, "Growing Flower", [](CFunDoc& doc) {
        return Animated(doc, 2, 16, [](int k) { return FlowerArt(k == 0 ? 0.2 : 1.0); });
    });

    // Movies to insert.
    const std::string movies = "Insert Movie";
    // The sun's centre goes from y = 90 to 10 to -70. The ground is the last piece and covers y =
    // 60 to 150, so at first only the top 10 of the sun, from y = 50, shows above it.
    moving(movies, "Sunrise", [](CFunDoc& doc) {
        return Animated(doc, 3, 12, [](int k) {
            const ColorRef skies[] = {Rgb(40, 40, 100), Rgb(250, 160, 100), kSky};
            const float sun = 90.0f - 80.0f * static_cast<float>(k);
            return Drawing{{Box(550, 300), skies[k]},
                           {Moved(Ellipse(40, 40), 0, sun), k == 0 ? kOrange : kYellow},
                           {Moved(Box(550, 90), 0, 105), kGreen}};
        });
    });
    moving(movies, "Traffic Light", [](CFunDoc& doc) {
        return Animated(doc, 4, 6, [](int k) {
            const ColorRef off = Rgb(60, 60, 60);
            // Gives 0, 1, 2, 0 for the four key frames: red, yellow, green and red again, so the
            // end meets the start. Each lamp stays the same piece throughout and changes colour
            // alone.
            const int lit = k % 3;
            return Drawing{{RoundBox(90, 230, 14), Rgb(40, 40, 40)},
                           {Moved(Ellipse(30, 30), 0, -70), lit == 0 ? kRed : off},
                           {Ellipse(30, 30), lit == 1 ? kYellow : off},
                           {Moved(Ellipse(30, 30), 0, 70), lit == 2 ? kGreen : off}};
        });
    });
    moving(movies, "Car Drive", [](CFunDoc& doc) {
        return Animated(doc, 2, 24, [](int) { return CarArt(); },
                        [](int k) { return PointF{k == 0 ? -180.0f : 180.0f, 60}; });
    });
    return e;
}

// Each element gets a document of its own. The order matters: the build functions need the main
// movie and first key frame of a set-up document, and a failed build or save stops before the
// export.
bool WriteElement(const Element& element, const fs::path& folder) {
    CFunDoc doc;
    if (!doc.OnNewDocument()) return false;
    doc.SetUpDocument();
    if (!element.build(doc)) return false;
    const fs::path fun = folder / (element.name + ".fun");
    const fs::path swf = folder / (element.name + ".swf");
    return doc.OnSave(fun.string()) && doc.ExportSwfMovie(swf.string(), true, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_libraries <data folder>\n");
        return 2;
    }
    const fs::path data = argv[1];
    // The host is declared before the guard, so it is destroyed after it. Both live for the whole
    // run and are in place before the first document is made; the messages the host gathers are
    // printed if an element fails.
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // Passing an error code selects the overloads that report a failure here instead of throwing.
    std::error_code ec;
    // Written afresh: an element renamed or dropped leaves nothing behind, nor does a save over
    // an older file its backup.
    for (const char* library : {"Buttons", "Clip Art", "Animated Clip Art", "Insert Movie"})
        fs::remove_all(data / library, ec);
    // Stops at the first element that fails, with exit code 1; the elements written before it stay
    // in the folder.
    for (const Element& element : Library()) {
        const fs::path folder = data / element.folder;
        fs::create_directories(folder, ec);
        if (!WriteElement(element, folder)) {
            std::fprintf(stderr, "gen_libraries: %s/%s was not written\n", element.folder.c_str(),
                         element.name.c_str());
            for (const auto& m : host.Messages()) std::fprintf(stderr, "  %s\n", m.text.c_str());
            return 1;
        }
    }
    return 0;
}
