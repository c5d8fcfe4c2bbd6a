#pragma once
// The per-letter frame generator of the 3D effects: the engine script decides
// each letter's pose per frame, the face builder writes the letters, and every
// frame becomes a DefineShape3 of a movie clip that shows them in turn.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "geom/rect.h"
#include "model/shape/vertex.h"

namespace glim {

class C3dEffect;
namespace swf {
class SwfWriterBase;
}

// A glyph of the text's font as the generator builds it.
struct Glyph3d {
    std::vector<OutlineVertex> outline;  // glyph units (51 to a font size), curves fitted
    float advance = 0;                   // glyph units
    float cx = 0, cy = 0;                // centre offsets: half the width, half of top minus bottom
};

// What the export tells the generator of the shape that carries the effect.
struct Shape3dSource {
    enum class Kind { Text, Symbol, Plain } kind = Kind::Plain;
    // A text: its characters (UTF-8), font and layout.
    std::string text;
    float fontSize = 12;
    int letterSpacing = 0;    // glyph units
    int lineSpacing = 100;    // percent
    int fontLineHeight = 51;  // glyph units
    enum class Align { Left, Centre, Right, Justified } align = Align::Left;
    float boxWidth = 0, boxHeight = 0;  // pixels
    // The glyph of a character; null when the font has none.
    std::function<const Glyph3d*(char32_t)> glyph;
    // The width of a line of the text, pixels.
    std::function<float(const std::string&)> lineWidth;
    // Any other shape: its outline (pixels, curves fitted).
    std::vector<OutlineVertex> outline;
    float x = 0, y = 0;        // the shape's position, pixels
    RectI bounds;              // the shape's bounds, pixels
    std::uint32_t colour = 0;  // body colour, 0x00BBGGRR
    int movieWidth = 550, movieHeight = 400;
    // Added to the bounds' edges before the script sees them (then truncated): how far a
    // nested movie edited in place lies from stage coordinates, pixels.
    PointF edgeShift;
};

using Effect3dMessage = std::function<void(const std::string&)>;

// The engine script of the effect: "effect.txt" in its folder below `dataFolder`, lines
// joined with CR LF. False, after the message, when it cannot be read.
bool ReadEngineScript(const C3dEffect& effect, const std::filesystem::path& dataFolder, std::string& script,
                      const Effect3dMessage& message);

// Writes one DefineShape3 per frame (ids counter .. counter + frames - 1) and the clip
// (counter + frames), leaving `counter` and the writer's id counter at the clip's id, and
// sets the effect's placement
// point and generation origin. False, after the message and with nothing written and the
// counter unchanged, when the engine cannot be read or the ids would pass 65535. A script
// with a syntax error is reported once and the letters keep the standard values.
bool Generate3dFrames(C3dEffect& effect, swf::SwfWriterBase& w, const Shape3dSource& shape,
                      const std::filesystem::path& dataFolder, int& counter, const Effect3dMessage& message);
// The same with the engine script's text at hand.
bool Generate3dFramesFromScript(C3dEffect& effect, swf::SwfWriterBase& w, const Shape3dSource& shape,
                                const std::string& script, int& counter, const Effect3dMessage& message);

// The pose the engine script gives each drawn letter in a frame, in text order (one pose for
// a shape that is no text).
struct Letter3dPose;
std::vector<Letter3dPose> EvaluateLetterPoses(C3dEffect& effect, const Shape3dSource& shape, const std::string& script,
                                              int frame, const Effect3dMessage& message);

// Where the drawn letters of a text stand: pen x and line offset in glyph units, in text
// order. Characters without a glyph take no room; glyphs without points (spaces) move the pen.
struct Letter3dSpot {
    const Glyph3d* glyph = nullptr;
    float x = 0;
    int line = 0;
};
std::vector<Letter3dSpot> LayOut3dLetters(const Shape3dSource& text);
// The letters from the farthest to the nearest; letters at one depth keep their order.
std::vector<int> DrawingOrder(const std::vector<float>& depths);
// The hue of a frame when the hue turns `cycles` times over the clip, 0-359.
int CycledHue(int baseHue, float cycles, int frame, int frames);

// Colour conversions of the hue cycles (hue 0-359, saturation and value 0-255).
void RgbToHsv(int r, int g, int b, int& h, int& s, int& v);
void HsvToRgb(int h, int s, int v, int& r, int& g, int& b);
// Pulls very dark and very light colours towards grey, so the shading shows.
void SoftenExtremeColour(int& r, int& g, int& b);

}  // namespace glim
