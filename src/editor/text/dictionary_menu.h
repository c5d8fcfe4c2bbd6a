#pragma once
// The ActionScript dictionary menu without a toolkit: the entries of the
// dictionary file as a tree of submenus and command items, each command with
// its id and the text choosing it inserts. The window shows the tree as a
// pop-up menu and asks for the text of the chosen id.

#include "editor/text/xml_document.h"

#include <string>
#include <vector>

namespace glim::editor {

// One entry of the menu: a submenu (children) or a command item (id).
struct DictionaryMenuEntry {
    std::string label;  // shown as given: an "&" marks the next character as the mnemonic
    int id = 0;         // command items only
    std::vector<DictionaryMenuEntry> children;
    bool IsSubmenu() const { return !children.empty(); }
};

class CDictionaryMenu {
public:
    // Reads the file at `path` (on every call) and builds the entries; labels
    // come from `labelAttribute`, else the element's text, else its tag name;
    // command ids count up from firstId. False (after the message "can't find
    // language.xml") when the file cannot be read.
    bool Build(const std::string& labelAttribute, const std::string& path, int firstId);
    // The same from text already read.
    void BuildFromText(const std::string& labelAttribute, std::string_view text, int firstId);

    const std::vector<DictionaryMenuEntry>& Entries() const { return m_Entries; }
    const std::vector<std::string>& ItemTexts() const { return m_ItemTexts; }
    // The text of the command item `id`, or empty for any other id (a dismissed menu).
    std::string TextForId(int id) const;

private:
    void BuildMenu(std::vector<DictionaryMenuEntry>& menu, CXmlElement* element);
    void Reset(const std::string& labelAttribute, int firstId);

    CXmlDocument m_Document;
    std::vector<DictionaryMenuEntry> m_Entries;
    std::vector<std::string> m_ItemTexts;
    std::string m_strLabelAttribute;
    int m_nFirstId = 0;
    int m_nNextId = 0;
};

// The dictionary file, "language.xml" in the program's "Bin" folder.
std::string DictionaryFilePath();

}  // namespace glim::editor
