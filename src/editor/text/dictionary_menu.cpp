/*
 * Turns the elements of an XML document into a tree of menu entries and a flat list of texts, one
 * for each command item. Both build methods reset the state, load the document and let BuildMenu
 * walk it recursively. TextForId later finds a text by its distance from the first id.
 */
#include "editor/text/dictionary_menu.h"

#include "base/files/folders.h"

namespace glim::editor {

void CDictionaryMenu::Reset(const std::string& labelAttribute, int firstId) {
    m_strLabelAttribute = labelAttribute;
    m_nFirstId = m_nNextId = firstId;
    m_Entries.clear();
    m_ItemTexts.clear();
}

bool CDictionaryMenu::Build(const std::string& labelAttribute, const std::string& path, int firstId) {
    Reset(labelAttribute, firstId);
    // The reset has already run, so a failed load leaves no entries from the previous menu.
    if (!m_Document.LoadFile(path)) return false;
    BuildMenu(m_Entries, m_Document.GetRoot());
    return true;
}

void CDictionaryMenu::BuildFromText(const std::string& labelAttribute, std::string_view text, int firstId) {
    Reset(labelAttribute, firstId);
    m_Document.ParseText(text);
    BuildMenu(m_Entries, m_Document.GetRoot());
}

void CDictionaryMenu::BuildMenu(std::vector<DictionaryMenuEntry>& menu, CXmlElement* element) {
    for (CXmlElement* child = m_Document.GetFirstChild(element); child; child = m_Document.GetNextChild(element)) {
        DictionaryMenuEntry entry;
        entry.label = CXmlDocument::GetAttribute(child, m_strLabelAttribute);
        if (entry.label.empty()) entry.label = child->m_strText;
        if (entry.label.empty()) entry.label = child->m_strName;
        if (child->HasChildren()) {
            // The recursion starts its own iteration over the child's children,
            // so this loop's position on `element` is kept.
            BuildMenu(entry.children, child);
        } else {
            // Id and text are added together: with a first id of 100, the third item in document
            // order gets 102 and index 2. Submenus take no id.
            entry.id = m_nNextId++;
            m_ItemTexts.push_back(entry.label);
        }
        menu.push_back(std::move(entry));
    }
}

std::string CDictionaryMenu::TextForId(int id) const {
    const long index = static_cast<long>(id) - m_nFirstId;
    if (index < 0 || index >= static_cast<long>(m_ItemTexts.size())) return {};
    return m_ItemTexts[static_cast<size_t>(index)];
}

std::string DictionaryFilePath() { return (platform::ProgramDataFolder() / "Bin" / "language.xml").string(); }

}  // namespace glim::editor
