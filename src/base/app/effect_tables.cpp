/*
 * Reads two text tables from a folder into lists, each at most once per EffectTables object. Both
 * loaders go through OpenOnce, which reports failures to the message sink, and then take lines
 * from ReadTableLine and hand them to the matching parser. The transition table is limited by a
 * fixed count, the kernel table by the number on its own first line.
 */
#include "base/app/effect_tables.h"

#include <fstream>
#include <sstream>

#include "base/text/numbers.h"

namespace glim {

namespace {

constexpr std::size_t kMaxTransitions = 160;
constexpr std::size_t kMaxLine = 511;

bool OpenTable(const std::filesystem::path& path, std::ifstream& in, const TableMessageSink& message) {
    // With an error code, exists does not throw; a path that cannot be examined is reported as not
    // found.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (message) message("can't find " + path.filename().string() + "in Bin folder");
        return false;
    }
    in.open(path);
    if (!in) {
        if (message) message("Could not open the file " + path.string());
        return false;
    }
    return true;
}

// Opens a table the first time it is asked for: never again in the run, even when it failed.
bool OpenOnce(bool& loaded, const std::filesystem::path& path, std::ifstream& in, const TableMessageSink& message) {
    if (loaded) return false;
    // Set before the attempt, so a failure counts as well and its message is given once.
    loaded = true;
    return OpenTable(path, in, message);
}

bool ReadTableLine(std::ifstream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // The carriage return goes before the length is tested, so a line of exactly 511 characters is
    // kept whole. What is cut from a longer line is dropped, not read as the next line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    return true;
}

}  // namespace

TransitionEntry EffectTables::ParseTransitionLine(const std::string& line) {
    TransitionEntry e;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
        // No blank: no id, and the name is the line after its first character.
        e.name = line.size() > 1 ? line.substr(1) : std::string();
        return e;
    }
    e.id = line.substr(0, blank);
    // The blank and the one character after it are skipped: "7 xFade" gives id "7" and name
    // "Fade". The test keeps substr within the line, so "7 " gives an empty name.
    e.name = blank + 2 <= line.size() ? line.substr(blank + 2) : std::string();
    return e;
}

ConvolutionMatrix EffectTables::ParseConvolutionLine(const std::string& line) {
    ConvolutionMatrix m;
    std::istringstream words(line);
    std::string word;
    // Words 4 to 12 fill kernel[0] to kernel[8] and word 13 is the name, which therefore cannot
    // contain blanks. Word 3 is read and ignored. A short line leaves the remaining fields at
    // their defaults.
    for (int field = 1; field <= 13 && words >> word; ++field) {
        if (field == 1)
            m.id = static_cast<int>(platform::LeadingInt(word));
        else if (field == 2)
            m.param = static_cast<int>(platform::LeadingInt(word));
        else if (field >= 4 && field <= 12)
            m.kernel[field - 4] = static_cast<float>(platform::LeadingDouble(word));
        else if (field == 13)
            m.name = word;
    }
    return m;
}

void EffectTables::LoadTransitionTable(const std::filesystem::path& binFolder, const TableMessageSink& message) {
    std::ifstream in;
    if (!OpenOnce(m_bTransitionsLoaded, binFolder / "transition_id_table.txt", in, message)) return;
    std::string line;
    // Empty lines are stored too, as empty entries, so an entry's index is its line's position in
    // the file.
    while (m_Transitions.size() < kMaxTransitions && ReadTableLine(in, line))
        m_Transitions.push_back(ParseTransitionLine(line));
}

void EffectTables::LoadConvolutionMatrices(const std::filesystem::path& binFolder, const TableMessageSink& message) {
    std::ifstream in;
    if (!OpenOnce(m_bConvolutionsLoaded, binFolder / "convolution_matrices.txt", in, message)) return;
    std::string line;
    if (!ReadTableLine(in, line)) return;
    const long long declared = platform::LeadingInt(line);
    // The list holds the lines actually read, never more than the first line
    // announces, and no empty entries.
    while (declared > 0 && static_cast<long long>(m_Matrices.size()) < declared && ReadTableLine(in, line)) {
        // A skipped line does not count towards the declared number: with 3 declared, a blank line
        // among three kernels still leaves all three loaded.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        m_Matrices.push_back(ParseConvolutionLine(line));
    }
}

// Null for an index out of range, which before loading means every index.
const TransitionEntry* EffectTables::GetTransition(int index) const {
    return index >= 0 && index < GetTransitionCount() ? &m_Transitions[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace glim
