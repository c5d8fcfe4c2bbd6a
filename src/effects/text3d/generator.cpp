/*
 * Turns an effect's settings, its script and one shape into a run of frame shapes plus the clip
 * that plays them. The script is parsed once; after that the effect's variable table is the shared
 * channel: inputs are set there, the script runs on it, and the pose is read back before the next
 * letter overwrites it. A text is laid out once in glyph units, then in each frame its letters are
 * measured for depth in a first pass and written far to near in a second. The character ids and
 * the effect's placement are settled around that frame loop.
 */
#include "effects/text3d/generator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "effects/text3d/effect3d.h"
#include "effects/text3d/face_builder.h"
#include "formats/swf/incremental_shape.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "model/effect/effect_strings.h"
#include "script/compile_unit.h"

namespace glim {

namespace {

// Character ids are written as 16-bit numbers, so the clip's id, the highest one used, must not
// pass this.
constexpr int kLastCharacterId = 65535;
constexpr int kCouldNotOpen = 2038;
// Half the 609 x 406 pixel workspace.
constexpr int kWorkspaceHalfX = 304, kWorkspaceHalfY = 203;

// The bounds' edges moved by the shift, each truncated toward zero; unchanged without a shift.
RectI ShiftedEdges(const RectI& b, PointF shift) {
    if (shift.x == 0.0f && shift.y == 0.0f) return b;
    // Truncation pulls toward zero, not down: -10 moved by 0.5 gives -9, while 10 moved by -0.5
    // gives 9.
    const auto edge = [](int e, float d) { return static_cast<int>(std::trunc(static_cast<double>(e) + d)); };
    return {edge(b.left, shift.x), edge(b.top, shift.y), edge(b.right, shift.x), edge(b.bottom, shift.y)};
}

// The settings as the generator uses them: a document may hold values outside the rows' limits.
Shared3dSettings Limited(const Shared3dSettings& s) {
    // Starts from a copy, so settings without a limit here pass through as they are.
    Shared3dSettings l = s;
    l.frames = std::clamp(s.frames, kMin3dFrames, kMax3dFrames);
    l.focalLength = std::clamp(s.focalLength, 100, 1000);
    l.thickness = std::clamp(s.thickness, 1, 100);
    l.lineThickness = std::clamp(s.lineThickness, 0, 10);
    l.ambient = std::clamp(s.ambient, 0, 100);
    l.lightX = std::clamp(s.lightX, 0, 360);
    l.lightY = std::clamp(s.lightY, 0, 360);
    l.lightZ = std::clamp(s.lightZ, 0, 360);
    l.pointRemoval = std::clamp(s.pointRemoval, 0, 10);
    // The finite test has to come first: std::clamp hands NaN back unchanged, and CycledHue would
    // then convert it to an int, which is undefined.
    l.hueCycles = std::isfinite(s.hueCycles) ? std::clamp(s.hueCycles, -5.0f, 5.0f) : 0.0f;
    return l;
}

// Messages of the script go to the generator's sink.
class EngineScriptDocument : public script::AsScriptDocument {
public:
    // Keeps a reference to the caller's function, which must outlive this object. The function
    // itself may be empty, and messages are then dropped.
    explicit EngineScriptDocument(const Effect3dMessage& message) : m_Message(message) {}
    void ShowMessage(const std::string& text) override {
        if (m_Message) m_Message(text);
    }

private:
    const Effect3dMessage& m_Message;
};

// One UTF-8 character from i: its code and its length.
std::size_t NextCode3d(const std::string& s, std::size_t i, char32_t& code) {
    // Needs i < s.size(). The lead byte gives the length; a stray continuation byte, or a sequence
    // cut off by the end of the string, counts as one character with the byte's own value. The
    // result is at least 1, so loops that step by it come to an end.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + len > s.size()) len = 1;
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three
    // or four bytes. E3 80 80 starts with 3, and two rounds of six bits make it 0x3000.
    code = len == 1 ? c : static_cast<char32_t>(c & (0x7F >> len));
    for (std::size_t k = 1; k < len; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return len;
}

// These characters take no room and draw nothing. Carriage return is among them, so a CR LF pair
// breaks the line once, at the LF.
bool IsSkipped3d(char32_t c) { return c == U'\r' || c == 7 || c == 8 || c == 12 || c == U'\t' || c == 11; }
bool IsSpace3d(char32_t c) { return c == U' ' || c == U'\u3000'; }

// A script can divide by zero; replacing NaN and infinity here keeps them out of the int
// conversions and the geometry that follow.
float Clean(float v) { return std::isfinite(v) ? v : 0.0f; }

// The values the script leaves for a letter.
Letter3dPose ReadPose(const C3dEffect& e) {
    auto get = [&e](const char* name) { return Clean(e.GetScriptVariable(name)); };
    // Clamped before the conversion, because turning a float outside the range of int into an int
    // is undefined.
    auto whole = [&e](const char* name) {
        const float v = Clean(e.GetScriptVariable(name));
        return static_cast<int>(std::clamp(std::trunc(v), -1.0e6f, 1.0e6f));
    };
    Letter3dPose p;
    p.xscale = get("xscale");
    p.yscale = get("yscale");
    p.zscale = get("zscale");
    p.xrotate = get("xrotate");
    p.yrotate = get("yrotate");
    p.zrotate = get("zrotate");
    p.tx = get("tx");
    p.ty = get("ty");
    p.tz = get("tz");
    p.focalLength = get("focallength");
    p.thickness = whole("thickness");
    // The script may go beyond the 0 to 10 allowed for the setting, but not below zero or above
    // 100.
    p.lineThickness = std::clamp(whole("linethickness"), 0, 100);
    p.alpha = get("alpha");
    p.ambient = get("perAmbient");
    p.lightX = get("lightAng_x");
    p.lightY = get("lightAng_y");
    p.lightZ = get("lightAng_z");
    return p;
}

// One drawn letter of a text and its depth in the frame.
struct Letter3d : Letter3dSpot {
    // Filled by the first pass of BuildFrame and stale until then; it belongs to the frame being
    // built.
    float depth = 0;
};

// Builds the frames of one shape. It holds references to the effect, the shape and the parsed
// script, so all three must outlive it, and it overwrites the effect's script variables whenever
// it evaluates a pose.
class FrameGenerator {
public:
    FrameGenerator(C3dEffect& effect, const Shape3dSource& shape, script::AsCompileUnit& unit)
        : m_Effect(effect), m_Shape(shape), m_Unit(unit), m_Settings(Limited(effect.Shared())) {
        // Integer halves truncate toward zero: edges 10 and 25 give 17. The bounds are used
        // without the edge shift, which only the script's variables receive.
        m_Centre = {(shape.bounds.left + shape.bounds.right) / 2, (shape.bounds.top + shape.bounds.bottom) / 2};
        // Red is the low byte of the colour. The conversion is done once, since a hue cycle
        // changes the hue alone and reuses this saturation and value.
        RgbToHsv(static_cast<int>(shape.colour & 0xFF), static_cast<int>((shape.colour >> 8) & 0xFF),
                 static_cast<int>((shape.colour >> 16) & 0xFF), m_Hue, m_Saturation, m_Value);
        // Pen positions do not depend on the script, so one layout serves all frames.
        if (shape.kind == Shape3dSource::Kind::Text)
            for (const Letter3dSpot& spot : LayOut3dLetters(shape)) m_Letters.push_back(Letter3d{spot});
    }

    PointI Centre() const { return m_Centre; }
    int Frames() const { return m_Settings.frames; }

    void BuildFrame(swf::IncrementalShape& out, int frame) {
        FaceBuilder faces(out, m_Centre);
        // Must come before SetEngineVariables, because it clears the whole table and would wipe
        // the effect's own values. The table is reset once per frame, not between letters.
        StandardVariables();
        m_Effect.SetEngineVariables();
        const std::uint32_t colour = LetterColour(frame);
        if (m_Shape.kind != Shape3dSource::Kind::Text) {
            // A shape that is no text is one body of its own outline.
            Evaluate(0, 1, frame, 0, 0);
            Letter3dPose pose = ReadPose(m_Effect);
            const Outline3d outline{&m_Shape.outline, m_Shape.x, m_Shape.y};
            // Scale 1 without centring, because this outline is already in pixels.
            faces.Build3DFaces(outline, LetterPlace{false, 0, 0, 1.0f, 0, 0}, colour, pose);
            return;
        }
        const int n = static_cast<int>(m_Letters.size());
        // Glyph units count 51 to the font size, so size 102 makes one unit 2 pixels.
        const float scale = m_Shape.fontSize / 51.0f;
        for (int k = 0; k < n; ++k) {
            Letter3d& l = m_Letters[static_cast<std::size_t>(k)];
            EvaluateLetter(k, frame, l, scale);
            const Letter3dPose pose = ReadPose(m_Effect);
            // Read after the evaluation, since the script can switch centring for a single letter.
            const bool centred = Centred();
            const Outline3d outline{&l.glyph->outline, m_Shape.x, m_Shape.y};
            l.depth = faces.LetterDepth(
                outline, LetterPlace{centred, l.glyph->cx, l.glyph->cy, scale, l.x, static_cast<float>(l.line)}, pose);
        }
        std::vector<float> depths;
        for (const Letter3d& l : m_Letters) depths.push_back(l.depth);
        // Sorting needs the depth of all letters, so nothing can be written until the first pass
        // is over.
        for (int t : DrawingOrder(depths)) {
            const Letter3d& l = m_Letters[static_cast<std::size_t>(t)];
            // The table still holds the values of whichever letter was evaluated last, so the
            // script runs again for this one before its pose and centring are read.
            EvaluateLetter(t, frame, l, scale);
            const Letter3dPose pose = ReadPose(m_Effect);
            const Outline3d outline{&l.glyph->outline, m_Shape.x, m_Shape.y};
            // A letter that is not centred is built at one vertical offset on every line.
            const LetterPlace at =
                Centred() ? LetterPlace{true, l.glyph->cx, l.glyph->cy, scale, l.x, static_cast<float>(l.line)}
                          : LetterPlace{false, 0, 0, scale, l.x, 19.0f};
            faces.Build3DFaces(outline, at, colour, pose);
        }
    }

    // The pose the script gives each letter (text order; one for a shape that is no text).
    std::vector<Letter3dPose> Poses(int frame) {
        // The same preparation as in BuildFrame, but with one evaluation per letter, no sorting
        // and nothing written.
        StandardVariables();
        m_Effect.SetEngineVariables();
        std::vector<Letter3dPose> poses;
        if (m_Shape.kind != Shape3dSource::Kind::Text) {
            Evaluate(0, 1, frame, 0, 0);
            poses.push_back(ReadPose(m_Effect));
            return poses;
        }
        const float scale = m_Shape.fontSize / 51.0f;
        for (std::size_t k = 0; k < m_Letters.size(); ++k) {
            EvaluateLetter(static_cast<int>(k), frame, m_Letters[k], scale);
            poses.push_back(ReadPose(m_Effect));
        }
        return poses;
    }

private:
    // The value is truncated, so 0.5 counts as not centred, and so does a value that is not
    // finite.
    bool Centred() const { return static_cast<int>(Clean(m_Effect.GetScriptVariable("bGlyphCentered"))) != 0; }

    void StandardVariables() {
        C3dEffect& e = m_Effect;
        const Shared3dSettings& s = m_Settings;
        e.ClearScriptVariables();
        const RectI b = ShiftedEdges(m_Shape.bounds, m_Shape.edgeShift);
        // With lastsubframe one less than the frame count, frame / lastsubframe runs from 0 to 1
        // over the clip. Width and height are taken from the truncated edges, so they agree with
        // left, top, right and bottom.
        const std::pair<const char*, float> values[] = {
            {"xscale", 1.0f},
            {"yscale", 1.0f},
            {"zscale", 1.0f},
            {"xrotate", 0.0f},
            {"yrotate", 0.0f},
            {"zrotate", 0.0f},
            {"tx", 0.0f},
            {"ty", 0.0f},
            {"tz", 0.0f},
            {"focallength", static_cast<float>(s.focalLength)},
            {"thickness", static_cast<float>(s.thickness)},
            {"bGlyphCentered", 1.0f},
            {"linethickness", static_cast<float>(s.lineThickness)},
            {"deg90", 1.5707964f},
            {"moviewidth", static_cast<float>(m_Shape.movieWidth)},
            {"movieheight", static_cast<float>(m_Shape.movieHeight)},
            {"lastsubframe", static_cast<float>(s.frames - 1)},
            {"left", static_cast<float>(b.left)},
            {"top", static_cast<float>(b.top)},
            {"right", static_cast<float>(b.right)},
            {"bottom", static_cast<float>(b.bottom)},
            {"width", static_cast<float>(b.right - b.left)},
            {"height", static_cast<float>(b.bottom - b.top)},
            {"__x", 0.0f},
            {"__y", 0.0f},
            {"alpha", 100.0f},
            {"perAmbient", static_cast<float>(s.ambient)},
            {"lightAng_x", static_cast<float>(s.lightX)},
            {"lightAng_y", static_cast<float>(s.lightY)},
            {"lightAng_z", static_cast<float>(s.lightZ)},
        };
        for (const auto& [name, value] : values) e.SetScriptVariable(name, value);
    }

    // Sets the inputs that change per call, then runs the script on the effect's table; the
    // results stay there for ReadPose and Centred. For a shape that is no text, __x and __y are
    // left as the frame's preparation set them.
    void Evaluate(int letter, int count, int frame, float x, float y) {
        m_Effect.SetScriptVariable("letter", static_cast<float>(letter));
        m_Effect.SetScriptVariable("numletters", static_cast<float>(count));
        m_Effect.SetScriptVariable("frame", static_cast<float>(frame));
        if (m_Shape.kind == Shape3dSource::Kind::Text) {
            m_Effect.SetScriptVariable("__x", x);
            m_Effect.SetScriptVariable("__y", y);
        }
        m_Unit.Evaluate(m_Effect.Variables());
    }

    void EvaluateLetter(int k, int frame, const Letter3d& l, float scale) {
        // The letter's centre in pixels, measured from the middle of the text box. At scale 2, pen
        // 10 and cx 15 in a box 200 wide give 25 * 2 - 100 = -50.
        const float x = (l.x + l.glyph->cx) * scale - m_Shape.boxWidth * 0.5f;
        const float y = (static_cast<float>(l.line) - l.glyph->cy) * scale - m_Shape.boxHeight * 0.5f;
        Evaluate(k, static_cast<int>(m_Letters.size()), frame, x, y);
    }

    std::uint32_t LetterColour(int frame) const {
        int r = static_cast<int>(m_Shape.colour & 0xFF), g = static_cast<int>((m_Shape.colour >> 8) & 0xFF),
            b = static_cast<int>((m_Shape.colour >> 16) & 0xFF);
        // Without cycles the colour skips the trip through hue and back, whose truncations could
        // shift a channel slightly.
        if (m_Settings.hueCycles != 0.0f)
            HsvToRgb(CycledHue(m_Hue, m_Settings.hueCycles, frame, m_Settings.frames), m_Saturation, m_Value, r, g, b);
        // Also clamps the channels to 0-255, which the packing below relies on: a larger value
        // would spill into the next byte.
        SoftenExtremeColour(r, g, b);
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    }

    C3dEffect& m_Effect;
    const Shape3dSource& m_Shape;
    script::AsCompileUnit& m_Unit;
    Shared3dSettings m_Settings;
    PointI m_Centre;
    int m_Hue = 0, m_Saturation = 0, m_Value = 0;
    // In text order, which the indices from DrawingOrder refer to, so it must not be sorted
    // itself. The glyph pointers come from the shape's callback and must stay valid as long as the
    // generator is used.
    std::vector<Letter3d> m_Letters;
};

}  // namespace

std::vector<Letter3dSpot> LayOut3dLetters(const Shape3dSource& text) {
    std::vector<Letter3dSpot> letters;
    const float scale = text.fontSize / 51.0f;
    // The float nearest to 0.7 lies just below it, so in double the product with 10 is 6.9999999
    // and truncates to 6; a float product would round up to 7.
    const float r = static_cast<float>(text.lineSpacing) / 100.0f;
    // The product in double precision from the float ratio: 70 percent of 10 gives 6.
    const int lineAdvance =
        static_cast<int>(std::trunc(static_cast<double>(text.fontLineHeight) * static_cast<double>(r)));
    const std::string& chars = text.text;
    // Sets the pen start and the extra width per space for the line beginning at `from`. Widths
    // are in pixels, so they are divided by the scale: a 120 pixel line centred in a 200 pixel box
    // at scale 2 starts at 80 / 2 / 2 = 20 units.
    auto lineStart = [&](std::size_t from, bool first, float& x, int& extra) {
        const std::size_t end = chars.find('\n', from);
        const std::string line = chars.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const bool last = end == std::string::npos;
        const float w = text.lineWidth ? text.lineWidth(line) : 0.0f;
        x = 0;
        extra = 0;
        // A first line without a measured width starts at 0 whatever the alignment; later lines
        // are aligned even when their width is 0.
        if (first && !(w > 0)) return;
        switch (text.align) {
            case Shape3dSource::Align::Right:
                x = (text.boxWidth - w) / scale;
                break;
            case Shape3dSource::Align::Centre:
                x = (text.boxWidth - w) / 2 / scale;
                break;
            case Shape3dSource::Align::Justified: {
                int spaces = 0;
                char32_t c = 0;
                // The decoding happens in the loop's step, so the line's last character is not
                // counted: "a b " has one space here.
                for (std::size_t i = 0; i < line.size(); i += NextCode3d(line, i, c))
                    if (IsSpace3d(c)) ++spaces;
                // The last line stays unstretched, and a line without spaces would divide by zero.
                // 50 spare pixels over 3 spaces give 16 whole pixels each, which at scale 2 is 8
                // units.
                if (!last && spaces > 0)
                    extra = static_cast<int>(
                        std::trunc(static_cast<float>(static_cast<int>(text.boxWidth - w) / spaces) / scale));
                break;
            }
            case Shape3dSource::Align::Left:
                break;
        }
    };
    float x = 0;
    int line = 0, extra = 0;
    lineStart(0, true, x, extra);
    char32_t code = 0;
    for (std::size_t i = 0; i < chars.size();) {
        i += NextCode3d(chars, i, code);
        if (IsSkipped3d(code)) continue;
        if (code == U'\n') {
            // A line break that ends the text opens no new line.
            if (i >= chars.size()) break;
            line += lineAdvance;
            lineStart(i, false, x, extra);
            continue;
        }
        const Glyph3d* g = text.glyph ? text.glyph(code) : nullptr;
        if (!g) continue;
        // A glyph without points is a space: it is not stored as a letter, but it takes the
        // justification's extra width on top of its advance.
        if (g->outline.empty())
            x += static_cast<float>(extra);
        else
            letters.push_back(Letter3dSpot{g, x, line});
        x += static_cast<float>(text.letterSpacing) + g->advance;
    }
    return letters;
}

std::vector<int> DrawingOrder(const std::vector<float>& depths) {
    // Every letter takes part, however long the text.
    std::vector<int> order(depths.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    // NaN counts as infinitely far, so such a letter is written first. Comparing NaN directly
    // would break the strict ordering that the sort requires.
    auto depth = [&depths](int i) {
        const float d = depths[static_cast<std::size_t>(i)];
        return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
    };
    // Depths 4, 9, 9, 1 give the order 1, 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [&depth](int a, int b) { return depth(a) > depth(b); });
    return order;
}

int CycledHue(int baseHue, float cycles, int frame, int frames) {
    // Hue 30 with one cycle over 12 frames is 120 at frame 3. The last frame stops one step short
    // of the full turn, so a looping clip does not show the same hue twice in a row.
    const double turned = std::trunc(baseHue + static_cast<double>(cycles) * 360.0 * frame / std::max(1, frames));
    int hue = static_cast<int>(std::fmod(turned, 360.0));
    // fmod keeps the sign, so backward cycles need this: 30 - 90 = -60 becomes 300.
    if (hue < 0) hue += 360;
    return hue;
}

bool ReadEngineScript(const C3dEffect& effect, const std::filesystem::path& dataFolder, std::string& script,
                      const Effect3dMessage& message) {
    const std::filesystem::path path = dataFolder / effect.EngineFolder() / "effect.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (message) message(std::string(EffectString(kCouldNotOpen)) + " " + path.string());
        return false;
    }
    // Cleared only once the file is open; after a failure the caller's string is untouched.
    script.clear();
    std::string line;
    while (std::getline(in, line)) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        // The separator goes before a line, so the text does not end in a break. While the script
        // is still empty none is added, so blank lines at the top disappear.
        if (!script.empty()) script += "\r\n";
        script += line;
    }
    return true;
}

bool Generate3dFrames(C3dEffect& effect, swf::SwfWriterBase& w, const Shape3dSource& shape,
                      const std::filesystem::path& dataFolder, int& counter, const Effect3dMessage& message) {
    std::string script;
    if (!ReadEngineScript(effect, dataFolder, script, message)) return false;
    return Generate3dFramesFromScript(effect, w, shape, script, counter, message);
}

bool Generate3dFramesFromScript(C3dEffect& effect, swf::SwfWriterBase& w, const Shape3dSource& shape,
                                const std::string& script, int& counter, const Effect3dMessage& message) {
    const int frames = Limited(effect.Shared()).frames;
    // The clip's id is counter + frames, so that sum itself must fit: from 65500 there is room for
    // 35 frames and a clip at 65535. Checked before anything is written or the effect is changed.
    if (counter < 1 || counter + frames > kLastCharacterId) {
        if (message) message("The 3D effect needs more characters than a movie can hold.");
        return false;
    }
    // Declared before the compiler, which is given its address, so that it is destroyed after it.
    EngineScriptDocument document(message);
    script::AsScriptCompiler unit(&document);
    // The seed depends on the counter alone, so the same starting id repeats the same random
    // sequence.
    unit.SeedRandom(static_cast<std::uint32_t>(counter));
    unit.ParseSilently(script);
    FrameGenerator generator(effect, shape, unit);
    const PointI centre = generator.Centre();
    // This stays the placement point if the last frame turns out empty.
    effect.SetPlacementPoint(centre);
    const int version = w.Version();
    for (int f = 0; f < frames; ++f) {
        swf::IncrementalShape out(version, swf::Twips(0), swf::Twips(0));
        generator.BuildFrame(out, f);
        if (f == frames - 1 && !out.Empty()) {
            // The last frame's picture is centred on the shape.
            const swf::Rect b = out.Bounds();
            // The middle of the picture in whole pixels, at 20 twips each; the two 50s cancel out.
            // Edges at 1000 and 3000 twips give 4000 * 0.5 * 0.05 = 100.
            const int cx = static_cast<int>(std::trunc((b.xMin.value + 50 + b.xMax.value - 50) * 0.5 * 0.05));
            const int cy = static_cast<int>(std::trunc((b.yMin.value + 50 + b.yMax.value - 50) * 0.5 * 0.05));
            effect.SetGenerationOrigin({centre.x - kWorkspaceHalfX, centre.y - kWorkspaceHalfY});
            effect.SetPlacementPoint({centre.x - cx, centre.y - cy});
        } else if (f == frames - 1) {
            effect.SetGenerationOrigin({centre.x - kWorkspaceHalfX, centre.y - kWorkspaceHalfY});
        }
        out.Write(w, static_cast<std::uint16_t>(counter + f));
    }
    // The clip takes the id after the shapes'; the last frame stops unless the clip loops.
    w.SetCharacterIdCounter(counter + frames - 1);
    swf::WriteFrameSequenceSprite(w, static_cast<std::uint16_t>(counter), frames, effect.Shared().loop == 1);
    // Leaves the counter at the clip's id, as the writer's own counter is. A write error is
    // reported just below, when the counter and the effect's points have already changed.
    counter += frames;
    return !w.Failed();
}

std::vector<Letter3dPose> EvaluateLetterPoses(C3dEffect& effect, const Shape3dSource& shape, const std::string& script,
                                              int frame, const Effect3dMessage& message) {
    // Writes no characters, but does replace the effect's script variables. The frame number goes
    // to the script unchecked.
    EngineScriptDocument document(message);
    script::AsScriptCompiler unit(&document);
    unit.ParseSilently(script);
    FrameGenerator generator(effect, shape, unit);
    return generator.Poses(frame);
}

// ---- colours ----

void RgbToHsv(int r, int g, int b, int& h, int& s, int& v) {
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const int delta = hi - lo;
    v = hi;
    // Grey has no hue, and both divisions below would be by zero; black is covered here too.
    if (delta == 0) {
        s = 0;
        h = 0;
        return;
    }
    s = static_cast<int>(static_cast<double>(delta) / hi * 255);
    double hue;
    if (r == hi)
        hue = static_cast<double>(g - b) / delta;
    else if (g == hi)
        hue = static_cast<double>(b - r) / delta + 2;
    else
        hue = static_cast<double>(r - g) / delta + 4;
    hue *= 60;
    // Reds that lean to blue come out negative: 200, 50, 125 gives -75 / 150 * 60 = -30, so hue
    // 330, with saturation 150 / 200 * 255 = 191.
    if (hue < 0) hue += 360;
    if (hue == 360.0) hue = 0;
    h = static_cast<int>(hue);
}

void HsvToRgb(int h, int s, int v, int& r, int& g, int& b) {
    // The spread between the strongest and weakest channel; m is the weakest. In each sector one
    // channel is v, one is m, and the third slides between them with the hue.
    const double c = static_cast<double>(s) * v / 255.0;
    const double m = v - c;
    const auto t = [](double x) { return static_cast<int>(x); };
    // The red sector straddles 0, so it takes both ends of the circle. Hue 30 at full saturation
    // and value 200 gives 200, 100, 0; hue 330 gives 200, 0, 100.
    if (h > 300 || h <= 60) {
        r = v;
        if (h <= 60) {
            g = t(m + h / 60.0 * c);
            b = t(m);
        } else {
            b = t(m - (h - 360) / 60.0 * c);
            g = t(m);
        }
    } else if (h < 180) {
        g = v;
        if (h < 120) {
            r = t(m - (h / 60.0 - 2) * c);
            b = t(m);
        } else {
            b = t(m + (h / 60.0 - 2) * c);
            r = t(m);
        }
    } else {
        b = v;
        if (h < 240) {
            g = t(m - (h / 60.0 - 4) * c);
            r = t(m);
        } else {
            r = t(m + (h / 60.0 - 4) * c);
            g = t(m);
        }
    }
}

void SoftenExtremeColour(int& r, int& g, int& b) {
    // Taken before any channel changes, so all three move toward 128 by the same share. A sum of
    // exactly 382 leaves the colour alone.
    const int sum = r + g + b;
    double k = 0;
    if (sum < 382)
        k = 0.6 * std::exp(static_cast<double>(-sum / 100));
    else if (sum > 382)
        k = 0.1 * std::exp(static_cast<double>(-(765 - sum) / 100));
    // Black has k = 0.6, so each channel moves by 76 to 76; white has k = 0.1 and drops by 12 to
    // 243. The sum is divided by 100 as an integer, so k changes in steps, not smoothly.
    for (int* c : {&r, &g, &b}) *c = std::clamp(*c - static_cast<int>(std::trunc((*c - 128) * k)), 0, 255);
}

}  // namespace glim
