#pragma once
// Ready-made animations from the libraries, adjusted in the movie's alternate
// frames before they are inserted: text effect templates (a short sample
// text whose letters or words move) are rewritten to play their motion on the
// user's own text, and both they and animated clip art share the colour,
// offset, stretch, frame-limit and speed adjustments.

#include <string>

namespace glim {

class CFunDoc;
class CFunMovie;
struct ColourTable;

// Speeds of the library dialogs' lists, slowest first.
inline constexpr int kTemplateSpeedMedium = 2;

// The adjustments the dialogs choose. A stretch above 1 spreads each span of
// key frames over that many key frames with the in-between states baked in;
// the frame limit then cuts the frames past it.
struct TemplateTiming {
    int stretch = 1;
    int offsetX = 0;
    int offsetY = 0;
    int speed = kTemplateSpeedMedium;
    int frameLimit = 0;
};

// The shared steps one by one, on the alternate frames.
void ApplyTemplateColours(const ColourTable& colours, CFunMovie& movie);
void StretchTemplateFrames(CFunDoc& doc, CFunMovie& movie, int stretch, int frameLimit);
void ApplyTemplateSpeed(CFunDoc& doc, CFunMovie& movie, int speed);

// Animated clip art: colours, offset, stretch and speed; the number of
// alternate frames afterwards.
int ApplyTemplateTiming(CFunDoc& doc, CFunMovie& movie, const ColourTable& colours, const TemplateTiming& timing);

// The user's choices for a text effect template.
struct RippleRequest {
    std::string text;  // trimmed by the dialog
    std::string face;
    int weight = 400;
    int italic = 0;
    unsigned char charSet = 0;
    int fontSize = 24;  // 6 or more
    TemplateTiming timing;
    std::string templatePath;
};

// The x the row of letters is centred on, whatever the movie's width.
inline constexpr int kTemplateRowCentre = 304;

// Reads the template at `path` into the movie's alternate frames (its shape
// parents are appended after the movie's own) and answers the index of its
// first shape parent, or -1 when it cannot be read.
int ReadTextTemplate(CFunDoc& doc, CFunMovie& movie, const std::string& path);

// Rewrites the alternate frames read from a template (whose shape parents
// start at `baseIndex`) to play the template's motion on the requested text:
// the template is read again until there is a text shape per letter or word,
// the text and font go into them, they are re-spaced for the new widths,
// the row is centred, and the timing is applied. The number of alternate
// frames afterwards; 0, with nothing changed, for an empty text.
int GenerateRipple(CFunDoc& doc, CFunMovie& movie, const ColourTable& colours, int baseIndex,
                   const RippleRequest& request);

}  // namespace glim
