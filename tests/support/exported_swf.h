#pragma once
// A document's movie as File > Export Movie > As SWF writes it: the document's own export into a
// file of the document's folder, read back whole.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/live_doc.h"

namespace glim::test {

inline std::optional<std::vector<uint8_t>> ExportedSwf(LiveDoc& doc, const std::string& name = "exported.swf") {
    const std::string path = doc.FilePath(name);
    if (!doc.ExportSwfMovie(path, true, true)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The messages of a failed export, for the test's report.
inline std::string ExportMessages(const LiveDoc& doc) {
    std::string out;
    for (const std::string& m : doc.Messages()) out += m + "\n";
    return out;
}

}  // namespace glim::test
