#include "base/files/path_info.h"

#include <algorithm>
#include <cctype>

namespace glim::app {

namespace {

bool IsSep(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

std::string_view TrimPathBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool PathEqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A path as root ("C:\", "\\server\share\", "/" or "") and its components.
struct SplitPath {
    std::string root;
    std::vector<std::string> parts;
};

SplitPath SplitComponents(std::string_view path, PathStyle style) {
    SplitPath out;
    std::size_t pos = 0;
    if (style == PathStyle::Windows && path.size() >= 2 && path[1] == ':') {
        out.root = std::string(path.substr(0, 2));
        pos = 2;
    }
    std::size_t seps = 0;
    while (pos < path.size() && IsSep(path[pos], style)) {
        ++pos;
        ++seps;
    }
    if (seps > 0) out.root += style == PathStyle::Windows ? '\\' : '/';
    const bool unc =
        style == PathStyle::Windows && out.root.empty() == false && seps >= 2 && !(path.size() >= 2 && path[1] == ':');
    if (unc) out.root = "\\\\";
    std::string part;
    for (; pos <= path.size(); ++pos) {
        if (pos == path.size() || IsSep(path[pos], style)) {
            if (!part.empty()) out.parts.push_back(std::move(part));
            part.clear();
        } else {
            part += path[pos];
        }
    }
    if (unc) {
        // Server and share belong to the root.
        for (int i = 0; i < 2 && !out.parts.empty(); ++i) {
            out.root += out.parts.front() + '\\';
            out.parts.erase(out.parts.begin());
        }
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b, PathStyle style) {
    return style == PathStyle::Windows ? PathEqualNoCase(a, b) : a == b;
}

}  // namespace

std::string StoredToHostPath(std::string_view stored) {
    std::string host(stored);
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

std::string HostToStoredPath(std::string_view host) {
    std::string stored(host);
    std::replace(stored.begin(), stored.end(), '/', '\\');
    return stored;
}

void PathSwitch::SetName(std::string_view text) {
    name.clear();
    bool slash = false, minus = false;
    for (char c : text) {
        if (c == '/')
            slash = true;
        else if (c == '-')
            minus = true;
        else if (c != ' ')
            name += c;
    }
    if (slash) prefix = '/';
    if (minus) prefix = '-';
}

std::string PathSwitch::GetText() const {
    std::string text = " ";
    text += prefix;
    text += name;
    if (!value.empty()) {
        if (value.find(' ') != std::string::npos)
            text += " \"" + value + "\"";
        else
            text += " " + value;
    }
    return text;
}

PathInfo::PathInfo(std::string_view text, bool folderMode, bool withArguments, PathStyle style) {
    Parse(text, folderMode, withArguments, style);
}

void PathInfo::Parse(std::string_view text, bool folderMode, bool withArguments, PathStyle style) {
    *this = PathInfo();
    m_style = style;
    m_strGiven = std::string(text);
    std::string buffer(text);

    if (withArguments) {
        // The arguments start after the first blank outside double quotes.
        bool quoted = false;
        std::size_t blank = std::string::npos;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            if (buffer[i] == '"')
                quoted = !quoted;
            else if (buffer[i] == ' ' && !quoted) {
                blank = i;
                break;
            }
        }
        if (blank != std::string::npos) {
            m_strArguments = std::string(TrimPathBlanks(std::string_view(buffer).substr(blank + 1)));
            buffer.erase(blank);
        }
    }
    if (buffer.size() >= 2 && buffer.front() == '"' && buffer.back() == '"')
        buffer = buffer.substr(1, buffer.size() - 2);
    if (buffer.empty()) return;

    std::size_t pos = 0;
    if (style == PathStyle::Windows && buffer.size() >= 2 && buffer[1] == ':') {
        m_strDrive = buffer.substr(0, 2);
        pos = 2;
    }
    std::size_t lastSep = std::string::npos;
    for (std::size_t i = pos; i < buffer.size(); ++i)
        if (IsSep(buffer[i], style)) lastSep = i;
    std::string file;
    if (lastSep != std::string::npos) {
        m_strFolder = buffer.substr(pos, lastSep + 1 - pos);
        file = buffer.substr(lastSep + 1);
    } else {
        file = buffer.substr(pos);
    }
    if (style == PathStyle::Windows) std::replace(m_strFolder.begin(), m_strFolder.end(), '/', '\\');

    if (folderMode) {
        if (!file.empty()) m_strFolder += file + Separator();
    } else {
        const std::size_t dot = file.rfind('.');
        m_strName = file.substr(0, dot);
        if (!m_strName.empty() && dot != std::string::npos) m_strExtension = file.substr(dot + 1);
    }
    m_bRelative = !m_strFolder.empty() && m_strFolder.front() != Separator();
}

std::string PathInfo::GetFolderPath() const { return m_strDrive + m_strFolder; }

std::string PathInfo::GetFullPath() const { return RemoveTrailingSlash(GetFolderPath()); }

std::string PathInfo::GetDotExtension() const { return m_strExtension.empty() ? std::string() : "." + m_strExtension; }

std::string PathInfo::GetFileName() const { return m_strName + GetDotExtension(); }

std::string PathInfo::GetPath(bool givenText, bool withArguments) const {
    std::string path = givenText ? m_strGiven : GetFolderPath() + GetFileName();
    if (withArguments) {
        const std::string args = GetArguments(-1);
        if (!args.empty()) path += " " + args;
    }
    return path;
}

std::string PathInfo::MakeAbsolute(std::string_view baseFolder) const {
    if (!m_bRelative || baseFolder.empty()) return {};
    std::string joined(baseFolder);
    if (joined.back() != Separator() && !IsSep(joined.back(), m_style)) joined += Separator();
    joined += GetPath();
    const SplitPath split = SplitComponents(joined, m_style);
    std::vector<std::string> parts;
    for (const std::string& part : split.parts) {
        if (part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return {};  // climbs above the root
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string result = split.root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += Separator();
        result += parts[i];
    }
    if (!HasName() && !parts.empty()) result += Separator();
    return result;
}

std::string PathInfo::MakeRelative(std::string_view fromFolder) const {
    if (m_bRelative) return {};
    const SplitPath from = SplitComponents(fromFolder, m_style);
    const SplitPath to = SplitComponents(GetPath(), m_style);
    if (from.root.empty() || !SameName(from.root, to.root, m_style)) return {};
    std::size_t common = 0;
    while (common < from.parts.size() && common < to.parts.size() &&
           SameName(from.parts[common], to.parts[common], m_style))
        ++common;
    std::string result;
    for (std::size_t i = common; i < from.parts.size(); ++i) result += std::string("..") + Separator();
    for (std::size_t i = common; i < to.parts.size(); ++i) {
        result += to.parts[i];
        if (i + 1 < to.parts.size() || !HasName()) result += Separator();
    }
    if (result.empty()) result = ".";
    return result;
}

void PathInfo::BuildComponents() const {
    if (m_strFolder.empty() || !m_Components.empty()) return;
    const SplitPath split = SplitComponents(m_strFolder, m_style);
    if (split.root.size() > 1 && m_style == PathStyle::Windows && split.root[0] == '\\' && split.root[1] == '\\') {
        // A UNC folder: server and share are its first two components.
        std::string_view rest = std::string_view(split.root).substr(2);
        while (!rest.empty()) {
            const std::size_t sep = rest.find('\\');
            m_Components.emplace_back(rest.substr(0, sep));
            rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
        }
    }
    m_Components.insert(m_Components.end(), split.parts.begin(), split.parts.end());
}

int PathInfo::GetComponentCount() const {
    BuildComponents();
    return static_cast<int>(m_Components.size());
}

std::string PathInfo::GetComponent(int index) const {
    if (index < 0) return m_strFolder;
    BuildComponents();
    return index < static_cast<int>(m_Components.size()) ? m_Components[index] : std::string();
}

void PathInfo::BuildSwitches() const {
    if (!m_Switches.empty() || m_strArguments.empty()) return;
    std::string text = std::string(TrimPathBlanks(m_strArguments)) + " ";
    std::string_view rest = text;
    PathSwitch pending;
    bool hasPending = false;
    while (!rest.empty()) {
        const std::size_t stop = rest.find_first_of(" \"");
        if (stop == std::string_view::npos) break;
        std::string value;
        std::size_t next;
        if (rest[stop] == '"' && stop == 0) {
            const std::size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) break;
            value = std::string(rest.substr(1, close - 1));
            next = close + 1;
        } else {
            const std::string_view token = rest.substr(0, stop);
            next = rest[stop] == '"' ? stop : stop + 1;
            if (!token.empty() && (token.front() == '/' || token.front() == '-')) {
                if (hasPending && !pending.name.empty()) m_Switches.push_back(pending);
                pending = PathSwitch();
                pending.SetName(token);
                hasPending = true;
            } else {
                value = std::string(token);
            }
        }
        if (!value.empty()) {
            pending.value = value;
            m_Switches.push_back(pending);
            pending = PathSwitch();
            hasPending = false;
        }
        rest = rest.substr(next);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    if (hasPending && !pending.name.empty()) m_Switches.push_back(pending);
}

int PathInfo::GetSwitchCount() const {
    BuildSwitches();
    return static_cast<int>(m_Switches.size());
}

std::string PathInfo::GetArguments(int index, bool wantName) const {
    BuildSwitches();
    if (index >= 0) {
        if (index >= static_cast<int>(m_Switches.size())) return {};
        return wantName ? m_Switches[index].name : m_Switches[index].value;
    }
    if (m_strArguments.empty()) {
        std::string text;
        for (const PathSwitch& s : m_Switches) text += s.GetText();
        m_strArguments = std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    }
    return m_strArguments;
}

void PathInfo::SetArguments(std::string_view text) {
    m_Switches.clear();
    m_strArguments = std::string(text);
}

void PathInfo::SetSwitch(std::string_view name, std::string_view value) {
    BuildSwitches();
    const int index = FindSwitch(name);
    if (index >= 0) {
        m_Switches[index].value = std::string(value);
    } else {
        PathSwitch s;
        s.SetName(name);
        s.value = std::string(value);
        m_Switches.push_back(std::move(s));
    }
    m_strArguments.clear();
}

void PathInfo::RemoveSwitch(int index) {
    BuildSwitches();
    if (index >= 0 && index < static_cast<int>(m_Switches.size())) {
        m_Switches.erase(m_Switches.begin() + index);
        m_strArguments.clear();
    }
}

int PathInfo::FindSwitch(std::string_view name) const {
    BuildSwitches();
    PathSwitch probe;
    probe.SetName(name);
    if (probe.name.empty()) return -1;
    for (std::size_t i = 0; i < m_Switches.size(); ++i)
        if (PathEqualNoCase(m_Switches[i].name, probe.name)) return static_cast<int>(i);
    return -1;
}

std::string PathInfo::AddTrailingSlash(std::string_view text, bool forward) {
    std::string out(text);
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += forward ? '/' : '\\';
    return out;
}

std::string PathInfo::RemoveTrailingSlash(std::string_view text) {
    std::string out(text);
    if (!out.empty() && (out.back() == '\\' || out.back() == '/')) out.pop_back();
    return out;
}

}  // namespace glim::app
