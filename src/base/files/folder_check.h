#pragma once
// Checking a folder path the user typed and creating it with its missing
// parents once the user agrees: the checks of the folder picker.

#include <string>

namespace glim::platform {

enum FolderCheck : int {
    kFolderValid = 0,
    kFolderInvalid = 1,
    kFolderNotCreated = 2,
    kFolderDeclined = -1,
};

// A folder name the program accepts: not empty, no blank, tab or point at
// either end, none of " * / : < > ? \ |.
bool IsValidFolderName(const std::string& name);
// An absolute path whose every component is a valid name (no trailing
// separator after a component). With `create`, each missing level is made and
// kFolderNotCreated answers when one is still missing afterwards.
FolderCheck ValidateFolderPath(const std::string& path, bool create);
// The OK of the folder picker: an existing folder is accepted; a missing one
// is offered for creation (through the host) and created with its parents.
// Invalid and uncreatable paths are reported; a No answers kFolderDeclined.
FolderCheck CheckAndCreateFolder(const std::string& path);

std::string FolderCreateQuestion(const std::string& path);
std::string FolderInvalidMessage(const std::string& path);
std::string FolderNotCreatedMessage(const std::string& path);

}  // namespace glim::platform
