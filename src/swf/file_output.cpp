/*
 * Replaces a file's contents in one call and turns a failure into text for the user: the path
 * first, then a cause looked up from the system error number.
 */
#include "swf/file_output.h"

#include <cerrno>

#include "platform/folders.h"

namespace glim::swf {

std::string FileErrorText(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "All or part of the path is invalid.";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return "The file could not be accessed.";
    case EMFILE:
    case ENFILE:
        return "The permitted number of open files was exceeded.";
    case EBADF:
        return "There was an attempt to use an invalid file handle.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "The disk is full.";
    case EIO:
        return "There was a hardware error.";
    case 0:
        return "";
    default:
        return "An unspecified error occurred.";
    }
}

namespace {

std::string CreateError(const std::string& path, int e)
{
    std::string text = "Can't create " + path;
    std::string cause = FileErrorText(e);
    // FileErrorText gives an empty cause for 0, and the message then ends after the path, with no
    // blank line behind it.
    if (!cause.empty())
        text += "\n\n" + cause;
    return text;
}

} // namespace

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error)
{
    std::error_code ec;
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (platform::ReplaceFileAtomically(path, bytes, ec))
        return true;
    // error is written on failure only, so callers go by the return value and not by whether the
    // text is empty.
    error = CreateError(path, ec.value());
    return false;
}

} // namespace glim::swf
