/*
 * Checks a typed path component by component and creates missing folders once the user agrees.
 * CheckAndCreateFolder runs ValidateFolderPath first as a pure check and again with creation on
 * after a yes, so a malformed path leaves no folders behind.
 */
#include "base/files/folder_check.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/host/host.h"

namespace glim::platform {

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    // An error, such as an unreadable parent, counts as no folder.
    return std::filesystem::is_directory(path, ec);
}

std::string AboutFolder(const std::string& path, const char* tail) { return "The folder:\n\n" + path + "\n\n" + tail; }

}  // namespace

std::string FolderCreateQuestion(const std::string& path) {
    return AboutFolder(path, "does not exist. Do you want the folder to be created?");
}
std::string FolderInvalidMessage(const std::string& path) { return AboutFolder(path, "is invalid. Please reenter."); }
std::string FolderNotCreatedMessage(const std::string& path) {
    return AboutFolder(path, "can not be created. Please double check.");
}

bool IsValidFolderName(const std::string& name) {
    if (name.empty()) return false;
    // The point rule also refuses "..", "." and hidden names such as ".config".
    auto edge = [](char c) { return c == '\t' || c == ' ' || c == '.'; };
    if (edge(name.front()) || edge(name.back())) return false;
    return name.find_first_of("\"*/:<>?\\|") == std::string::npos;
}

FolderCheck ValidateFolderPath(const std::string& path, bool create) {
    if (path.empty() || path.front() != '/') return kFolderInvalid;
    if (path == "/") return (!create || IsFolder(path)) ? kFolderValid : kFolderNotCreated;
    std::size_t start = 1;
    // The <= lets a trailing slash show up as an empty last component: for "/a/" start reaches 3,
    // the size, and the empty name is invalid.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!IsValidFolderName(path.substr(start, end - start))) return kFolderInvalid;
        if (create) {
            const std::string level = path.substr(0, end);
            ::mkdir(level.c_str(), 0777);
            // The result of mkdir is not used, since an existing level fails there too; what
            // counts is that a folder is there now. Levels already made stay when a deeper one
            // fails.
            if (!IsFolder(level)) return kFolderNotCreated;
        }
        start = end + 1;
    }
    return kFolderValid;
}

FolderCheck CheckAndCreateFolder(const std::string& path) {
    FolderCheck result = ValidateFolderPath(path, false);
    if (result == kFolderValid) {
        if (IsFolder(path)) return kFolderValid;
        if (GetHost().Question(FolderCreateQuestion(path)) != IDYES) return kFolderDeclined;
        result = ValidateFolderPath(path, true);
        if (result == kFolderValid) return kFolderValid;
    }
    GetHost().Warning(result == kFolderInvalid ? FolderInvalidMessage(path) : FolderNotCreatedMessage(path));
    return result;
}

}  // namespace glim::platform
