#include "formats/swf/file_output.h"

#include "base/files/folders.h"

namespace glim::swf {

namespace {

std::string CreateError(const std::string& path, const std::error_code& e) {
    std::string text = "Can't create " + path;
    std::string cause = platform::FileErrorText(e);
    if (!cause.empty()) text += "\n\n" + cause;
    return text;
}

}  // namespace

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error) {
    std::error_code ec;
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (platform::ReplaceFileAtomically(path, bytes, ec)) return true;
    error = CreateError(path, ec);
    return false;
}

}  // namespace glim::swf
