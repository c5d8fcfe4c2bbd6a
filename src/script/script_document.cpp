/*
 * Sends the default message boxes to the host and stores script variables by name. m_Values holds
 * names and floats in definition order, while m_Index maps each name to its position there. Reads
 * and writes both go through the index, so the two containers must grow together.
 */
#include "script/script_document.h"

#include "base/host/host.h"

namespace glim::script {

AsScriptDocument::~AsScriptDocument() = default;

void AsScriptDocument::ShowMessage(const std::string& text) {
    platform::GetHost().Message(text, platform::MB_OK | platform::MB_ICONWARNING);
}

void AsScriptDocument::ShowInformation(const std::string& text) {
    platform::GetHost().Message(text, platform::MB_OK | platform::MB_ICONINFORMATION);
}

AsEnvironment::~AsEnvironment() = default;

namespace {
// Folds A to Z only, so 'Q' (81) becomes 'q' (113); other bytes, accented letters included, must
// match exactly.
unsigned char LowerNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}
}  // namespace

// Must fold exactly as CaseBlindEqual does: names that compare equal have to hash equal, or
// lookups would miss them.
std::size_t AsNamedValues::CaseBlindHash::operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ LowerNameChar(c)) * 1099511628211ull;
    return h;
}

bool AsNamedValues::CaseBlindEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerNameChar(a[i]) != LowerNameChar(b[i])) return false;
    return true;
}

// An undefined name reads as 0, just like a stored 0; Has tells the two apart.
float AsNamedValues::GetNamedValue(const std::string& name) const {
    const auto it = m_Index.find(std::string_view(name));
    return it == m_Index.end() ? 0.0f : m_Values[it->second].second;
}

void AsNamedValues::SetNamedValue(const std::string& name, float value) {
    const auto it = m_Index.find(std::string_view(name));
    if (it != m_Index.end()) {
        m_Values[it->second].second = value;
        return;
    }
    // size() is taken before the append, so it is the new entry's position: the third name gets 2.
    m_Index.emplace(name, m_Values.size());
    m_Values.emplace_back(name, value);
}

bool AsNamedValues::Has(const std::string& name) const { return m_Index.find(std::string_view(name)) != m_Index.end(); }

}  // namespace glim::script
