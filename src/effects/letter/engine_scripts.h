#pragma once
// The scripts the effect clips carry besides their engine file: the frame
// scripts of the outer and letter clips of an "effect.txt" engine, and the
// library an "effect2.txt" engine runs on.

#include <string>

namespace glim {

// Frames 2, 3, 5 and 7 ("end") of the outer clip of an "effect.txt" engine.
std::string OuterFrameScript(int frame);
// Frames 2 to 5 of a letter clip of an "effect.txt" engine ("" for the others).
std::string LetterFrameScript(int frame);
// Appends the engine library after an "effect2.txt" engine's text.
void WriteEngineLibrary(std::string& script);

}  // namespace glim
