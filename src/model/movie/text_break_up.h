#pragma once
// The two commands that break the selected texts of a key frame apart: into
// one text per character, or into one shape with points of their outlines.
// Each pushes its own modification state and asks every shape's kind (last
// shape first) for the break-up; a replaced shape leaves the key frame.

namespace glim {

class CKeyFrame;
class MovieContext;

namespace frameops {

// "Break into characters".
void BreakTextIntoCharacters(CKeyFrame& kf, MovieContext& doc);
// "convert text to shapes".
void ConvertTextToShapes(CKeyFrame& kf, MovieContext& doc);

}  // namespace frameops
}  // namespace glim
