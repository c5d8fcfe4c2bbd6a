// Compiles the control library of Flash 6 components ("vcomponents.as" in the given folder) into
// "vcomponents6.swf" (player 6) and "vcomponents7.swf" (players 7 and 8) there. Each is a
// one-frame movie whose DoAction holds the library; its action records start at byte 32 and end
// 5 bytes before the end of the file, where the export takes them from.
//
//   gen_complib <folder>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"

namespace {

namespace fs = std::filesystem;

// Reports the compiler's message on the standard error instead of a message box.
class ConsoleScriptDocument : public glim::script::AsScriptDocument {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "vcomponents.as: %s\n", text.c_str()); }
};

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

std::vector<uint8_t> LibraryMovie(int version, const std::vector<uint8_t>& actions) {
    std::vector<uint8_t> out{'F', 'W', 'S', static_cast<uint8_t>(version), 0, 0, 0, 0};
    // Stage 0..11000 by 0..8000 twips in 15-bit fields: 65 bits, 9 bytes.
    const uint32_t nbits = 15;
    const uint32_t values[4] = {0, 11000, 0, 8000};
    std::vector<bool> bits;
    for (int i = 4; i >= 0; --i) bits.push_back((nbits >> i) & 1);
    for (uint32_t v : values)
        for (int i = static_cast<int>(nbits) - 1; i >= 0; --i) bits.push_back((v >> i) & 1);
    for (size_t i = 0; i < bits.size(); i += 8) {
        uint8_t b = 0;
        for (size_t j = 0; j < 8; ++j) b = static_cast<uint8_t>(b << 1 | (i + j < bits.size() && bits[i + j]));
        out.push_back(b);
    }
    PutU16(out, 12 << 8);  // frame rate 12
    PutU16(out, 1);        // one frame
    // SetBackgroundColor, white.
    PutU16(out, 9 << 6 | 3);
    out.insert(out.end(), {0xFF, 0xFF, 0xFF});
    // DoAction in the long form, so that its records start at byte 32.
    PutU16(out, 12 << 6 | 0x3F);
    PutU32(out, static_cast<uint32_t>(actions.size() + 1));
    if (out.size() != 32) return {};
    out.insert(out.end(), actions.begin(), actions.end());
    out.push_back(0x00);   // ActionEnd
    PutU16(out, 1 << 6);   // ShowFrame
    PutU16(out, 0);        // End
    const auto total = static_cast<uint32_t>(out.size());
    for (int i = 0; i < 4; ++i) out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(total >> (8 * i));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_complib <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::ifstream in(folder / "vcomponents.as", std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "gen_complib: can't read %s\n", (folder / "vcomponents.as").c_str());
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int version : {6, 7}) {
        ConsoleScriptDocument document;
        glim::script::AsScriptCompiler unit(&document);
        glim::swf::ActionBuilder out(version);
        if (!unit.Compile(source, out) || out.Failed()) {
            std::fprintf(stderr, "gen_complib: vcomponents.as does not compile for player %d\n", version);
            return 1;
        }
        const std::vector<uint8_t> movie = LibraryMovie(version, out.Bytes());
        const fs::path target = folder / ("vcomponents" + std::to_string(version) + ".swf");
        std::ofstream o(target, std::ios::binary);
        o.write(reinterpret_cast<const char*>(movie.data()), static_cast<std::streamsize>(movie.size()));
        if (movie.empty() || !o) {
            std::fprintf(stderr, "gen_complib: can't write %s\n", target.c_str());
            return 1;
        }
    }
    return 0;
}
