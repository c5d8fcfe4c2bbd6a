#include "script/script_document.h"

#include "base/host/host.h"

#include <strings.h>

namespace glim::script {

AsScriptDocument::~AsScriptDocument() = default;

void AsScriptDocument::ShowMessage(const std::string& text) {
    platform::GetHost().Message(text, platform::MB_OK | platform::MB_ICONWARNING);
}

AsEnvironment::~AsEnvironment() = default;

namespace {
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}
}  // namespace

float AsNamedValues::GetNamedValue(const std::string& name) const {
    for (const auto& [n, v] : m_Values)
        if (SameName(n, name)) return v;
    return 0.0f;
}

void AsNamedValues::SetNamedValue(const std::string& name, float value) {
    for (auto& [n, v] : m_Values)
        if (SameName(n, name)) {
            v = value;
            return;
        }
    m_Values.emplace_back(name, value);
}

bool AsNamedValues::Has(const std::string& name) const {
    for (const auto& entry : m_Values)
        if (SameName(entry.first, name)) return true;
    return false;
}

}  // namespace glim::script
