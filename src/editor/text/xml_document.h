#pragma once
// The small XML reader of the script editor's dictionary file: tags, attribute
// text kept whole, trimmed text; no entity decoding and no validation, so a
// malformed file still gives a tree.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glim::editor {

class CXmlElement {
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    std::string m_strName;
    std::string m_strAttributes;                           // everything after the first space of the start tag, trimmed
    std::string m_strText;                                 // trimmed
    std::vector<std::unique_ptr<CXmlElement>> m_Children;  // in document order
    CXmlElement* m_pParent = nullptr;                      // null for the root and for elements made by AddChild
    size_t m_nIterPos = 0;                                 // the next child of the running iteration
    bool m_bIterating = false;
    std::string m_strFindName;  // the name FindFirstChild/FindNextChild look for

    bool HasChildren() const { return !m_Children.empty(); }
};

// The message of a dictionary file that cannot be read, whatever its path.
inline constexpr const char* kCantFindLanguageXml = "can't find language.xml";

class CXmlDocument {
public:
    CXmlDocument() = default;
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Reads the whole file, drops every tab, CR and LF and parses it. When it
    // cannot be read: the message "can't find language.xml" and false.
    bool LoadFile(const std::string& path);
    // Clears the document and builds the tree; always true.
    bool ParseText(std::string_view text);

    CXmlElement* GetRoot() { return &m_Root; }
    CXmlElement* GetFirstChild(CXmlElement* e);
    CXmlElement* GetNextChild(CXmlElement* e);
    // The children named `name` (without regard to case), one after another.
    CXmlElement* FindFirstChild(CXmlElement* e, const std::string& name);
    CXmlElement* FindNextChild(CXmlElement* e);
    // The value after `name="` in the attribute text (first occurrence, anywhere), up to the next quote.
    static std::string GetAttribute(const CXmlElement* e, std::string_view name);

    // Appends an element without a parent link; the text is stored with &, < and > escaped.
    CXmlElement* AddChild(CXmlElement* parent, std::string_view name, std::string_view text,
                          std::string_view attributes);
    // The document as text, one element a line, indented one space per depth.
    std::string BuildText() const;
    // Writes BuildText to a new file; false when it cannot be written.
    bool SaveFile(const std::string& path) const;

    const std::string& SourceText() const { return m_strSource; }

private:
    void Clear();

    std::string m_strSource;
    CXmlElement m_Root;
    CXmlElement* m_pCurrent = &m_Root;
};

}  // namespace glim::editor
