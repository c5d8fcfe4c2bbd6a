#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glim::swf {

// Writes data to a new file beside path, flushes it and renames it over path,
// so that an existing file is replaced whole or not at all. On failure no new
// file remains and error holds "Can't create <path>" and the cause.
bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error);

}  // namespace glim::swf
