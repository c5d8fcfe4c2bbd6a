#pragma once
// Instance names, which scripts find shapes by: the messages a rename that breaks their rules
// gives, and a new name carried through the whole document.

#include <string>

namespace glim {
class CFunMovie;
}

namespace glim::editor {

// Renames the variable `from` (exact match) to `to` in every dynamic-text action of the movie's
// shapes and key frames; the number of actions renamed.
int ReplaceNameEverywhere(CFunMovie& movie, const std::string& from, const std::string& to);

}  // namespace glim::editor

namespace glim::editor::structure {

inline constexpr const char* kNameInUse = "Name is already in use.";  // 2167
inline constexpr const char* kNameMalformed =
    "Name must contain no spaces and begin with a character (a-z or A-Z).";  // 2168

// Replaces an instance name by another in every named object of the document: the main movie,
// every movie its clips, buttons and components hold, and the movie being edited. The number of
// objects renamed.
int ReplaceNameInDocument(CFunMovie* mainMovie, CFunMovie* currentMovie, const std::string& from,
                          const std::string& to);

}  // namespace glim::editor::structure
