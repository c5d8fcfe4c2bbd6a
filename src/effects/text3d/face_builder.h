#pragma once
// Turns the flat outline of one letter (or one whole shape) into the lit faces
// of a 3D extrusion and writes them into the frame's shape: the side faces
// that turn towards the eye from the farthest to the nearest, then the front
// or the back face on top. The order of writing is the whole visibility scheme.

#include <cstdint>
#include <vector>

#include "formats/swf/incremental_shape.h"
#include "geom/point.h"
#include "model/shape/vertex.h"

namespace glim {

// What the engine script decided for one letter in one frame.
struct Letter3dPose {
    float xscale = 1, yscale = 1, zscale = 1;
    float xrotate = 0, yrotate = 0, zrotate = 0;  // degrees
    float tx = 0, ty = 0, tz = 0;                 // pixels
    float focalLength = 200;
    int thickness = 20;
    int lineThickness = 0;
    float alpha = 100;                             // percent
    float ambient = 37;                            // percent
    float lightX = 0, lightY = 276, lightZ = 155;  // degrees
};

// An outline: its fitted vertices (glyph units for a letter) and its own position (pixels).
struct Outline3d {
    const std::vector<OutlineVertex>* vertices = nullptr;
    float x = 0, y = 0;
};

// Where a letter stands: its centre offsets and pen position in glyph units, and
// the glyph-to-pixel scale.
struct LetterPlace {
    bool centred = true;
    float cx = 0, cy = 0;
    float scale = 1;
    float x = 0, y = 0;
};

// Letters nearer to the eye than this (pixels) are left out of the frame.
inline constexpr double kNearLimit = 20.0;

class FaceBuilder {
public:
    // `centre` is the centre of the shape's bounds (pixels).
    FaceBuilder(swf::IncrementalShape& shape, PointI centre) : m_Shape(shape), m_Centre(centre) {}

    // The squared distance from the eye to the letter's reference point.
    float LetterDepth(const Outline3d& outline, const LetterPlace& at, const Letter3dPose& pose) const;
    // Writes the letter's faces; nothing when it comes nearer than the near limit.
    // `colour` is 0x00BBGGRR.
    void Build3DFaces(const Outline3d& outline, const LetterPlace& at, std::uint32_t colour, const Letter3dPose& pose);

    // Whether any face has been begun.
    bool AnyFace() const { return !m_FirstFace; }

private:
    void BeginFaceContour(double x, double y, bool newFace);

    swf::IncrementalShape& m_Shape;
    PointI m_Centre;
    bool m_FirstFace = true;
    swf::FaceStyle m_Style;
};

// The 0-255 brightness-scaled channel of a face: truncated, 255 at most.
int ShadeChannel(int channel, double brightness);

}  // namespace glim
