#pragma once
// The code-point lists a text field embeds from ("ansicodepoints.txt",
// "jpncodepoints.txt", "jpnpunccodes.txt" in the program's "Bin" folder; the
// build generates them from the code pages).

#include <filesystem>
#include <string>

namespace glim {

// The folder holding the lists: "Bin" below the program's data folder.
std::filesystem::path CodePointFolder();

// Appends the characters of a list to `out` in the program's code page: the
// first line is the number N of code points, each further line one UTF-16
// unit in decimal; the first N are taken, at most 25,000. Units that are not
// numbers, lines longer than 20 characters, surrogates and characters the
// code page lacks are skipped. False when the file cannot be opened.
bool ReadCodePointFile(const std::filesystem::path& path, std::string& out);

}  // namespace glim
