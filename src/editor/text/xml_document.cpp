/*
 * Builds a tree of elements from tag text in one pass over the characters, and writes such a tree
 * back as text. ParseText collects each tag, has ClassifyTag sort it, and keeps the open element
 * in m_pCurrent: a start tag descends, an end tag climbs to the parent. Iteration keeps its
 * position in the element itself, so GetFirstChild or FindFirstChild has to come before the
 * matching next call, and a second loop over the same element restarts the first.
 */
#include "editor/text/xml_document.h"

#include "base/files/folders.h"
#include "base/host/host.h"
#include "base/text/ascii.h"
#include "base/text/string_helpers.h"

#include <algorithm>
#include <fstream>

namespace glim::editor {

namespace {

std::string TrimmedCopy(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The kind of a tag with its brackets: -1 skipped (empty, declaration,
// comment), 0 start tag, 1 end tag, 2 empty-element tag; `content` gets the
// tag without brackets, the end tag's "/" and the empty tag's closing "/".
int ClassifyTag(std::string_view tag, std::string& content) {
    content.clear();
    if (tag.empty()) return -1;
    int kind = 0;
    char prev = '\0';
    for (const char c : tag) {
        if (prev == '<' && (c == '!' || c == '?')) return -1;
        if (prev == '<' && c == '/') {
            kind = 1;
        } else if (c == '>' && prev == '/') {
            // The slash was stored as content one step earlier, so it is taken back: "a/" becomes
            // "a". Content is empty when that slash directly followed the opening bracket and was
            // never stored.
            if (!content.empty() && content.back() == '/') content.pop_back();
            kind = 2;
        } else if (c != '<' && c != '>') {
            content += c;
        }
        prev = c;
    }
    return kind;
}

void WriteElement(const CXmlElement& e, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth), ' ');
    out += indent + "<" + e.m_strName;
    if (!e.m_strAttributes.empty()) out += " " + e.m_strAttributes;
    out += ">";
    // Text is written inline and as stored, so it must already be escaped, as AddChild does;
    // without text the end tag goes on its own line.
    if (e.m_strText.empty())
        out += "\r\n";
    else
        out += e.m_strText;
    for (const auto& child : e.m_Children) WriteElement(*child, depth + 1, out);
    if (e.m_strText.empty()) out += indent;
    out += "</" + e.m_strName + ">\r\n";
}

}  // namespace

bool CXmlDocument::LoadFile(const std::string& path) {
    std::string text;
    std::error_code ec;
    bool read = false;
    {
        const platform::HostWaitCursor wait;
        read = platform::ReadWholeFile(path, text, ec);
    }
    if (!read) {
        platform::GetHost().Message(kCantFindLanguageXml);
        return false;
    }
    std::erase_if(text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; });
    return ParseText(text);
}

void CXmlDocument::Clear() {
    // Deletes every element below the root, so pointers to them obtained earlier end here;
    // m_pCurrent has to return to the root, which is a member and lives on.
    m_Root.m_Children.clear();
    m_Root.m_strName.clear();
    m_Root.m_strAttributes.clear();
    m_Root.m_strText.clear();
    m_Root.m_strFindName.clear();
    m_Root.m_bIterating = false;
    m_Root.m_nIterPos = 0;
    m_pCurrent = &m_Root;
}

bool CXmlDocument::ParseText(std::string_view text) {
    Clear();
    m_strSource = std::string(text);
    std::string tag, body, content;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            tag += c;
            // Each opening bracket overwrites the text, so an element with children ends up with
            // the text that directly precedes its own end tag.
            m_pCurrent->m_strText = TrimmedCopy(body);
            body.clear();
            inTag = true;
        } else if (c == '>') {
            tag += c;
            const int kind = ClassifyTag(tag, content);
            tag.clear();
            inTag = false;
            if (kind == 0 || kind == 2) {
                const size_t space = content.find(' ');
                std::string name = content.substr(0, space);
                std::string attributes =
                    space == std::string::npos ? std::string() : TrimmedCopy(content.substr(space + 1));
                // The first start tag fills the root in place; an empty root name marks it as not
                // yet seen, which is why Clear empties it.
                if (m_Root.m_strName.empty()) {
                    m_Root.m_strName = std::move(name);
                    m_Root.m_strAttributes = std::move(attributes);
                } else {
                    auto element = std::make_unique<CXmlElement>();
                    element->m_strName = std::move(name);
                    element->m_strAttributes = std::move(attributes);
                    element->m_pParent = m_pCurrent;
                    m_pCurrent->m_Children.push_back(std::move(element));
                    // Children are held by unique_ptr, so this address stays valid when the vector
                    // grows.
                    m_pCurrent = m_pCurrent->m_Children.back().get();
                }
            }
            // An end tag closes the open element whatever its name. The root has no parent, so
            // surplus end tags leave it current.
            if ((kind == 1 || kind == 2) && m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
        } else if (inTag) {
            tag += c;
        } else {
            body += c;
        }
    }
    return true;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* e) {
    e->m_bIterating = true;
    e->m_nIterPos = 0;
    return GetNextChild(e);
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* e) {
    if (!e->m_bIterating || e->m_nIterPos >= e->m_Children.size()) {
        e->m_bIterating = false;
        return nullptr;
    }
    return e->m_Children[e->m_nIterPos++].get();
}

CXmlElement* CXmlDocument::FindFirstChild(CXmlElement* e, const std::string& name) {
    e->m_strFindName = name;
    e->m_bIterating = true;
    e->m_nIterPos = 0;
    return FindNextChild(e);
}

CXmlElement* CXmlDocument::FindNextChild(CXmlElement* e) {
    for (CXmlElement* child = GetNextChild(e); child; child = GetNextChild(e))
        if (platform::EqualNoCaseAscii(child->m_strName, e->m_strFindName)) return child;
    return nullptr;
}

std::string CXmlDocument::GetAttribute(const CXmlElement* e, std::string_view name) {
    const std::string key = std::string(name) + "=";
    const size_t at = e->m_strAttributes.find(key);
    if (at == std::string::npos) return {};
    // Skips the name, the equals sign and the opening quote. In id="7" x="12" the key x= is found
    // at 7, so the value runs from 10 to the quote at 12; without a closing quote it runs to the
    // end.
    const size_t from = std::min(at + name.size() + 2, e->m_strAttributes.size());
    const size_t end = e->m_strAttributes.find('"', from);
    return e->m_strAttributes.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

CXmlElement* CXmlDocument::AddChild(CXmlElement* parent, std::string_view name, std::string_view text,
                                    std::string_view attributes) {
    auto element = std::make_unique<CXmlElement>();
    element->m_strName = TrimmedCopy(name);
    element->m_strText = app::EscapeMarkup(text, app::MarkupQuotes::None);
    element->m_strAttributes = std::string(attributes);
    parent->m_Children.push_back(std::move(element));
    return parent->m_Children.back().get();
}

std::string CXmlDocument::BuildText() const {
    std::string out = "<?xml version=\"1.0\"?>\r\n";
    WriteElement(m_Root, 0, out);
    return out;
}

bool CXmlDocument::SaveFile(const std::string& path) const {
    // Binary mode keeps the CR LF pairs of BuildText as they are.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string text = BuildText();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing first makes a failed write of buffered data show in the result.
    return static_cast<bool>(file.flush());
}

}  // namespace glim::editor
