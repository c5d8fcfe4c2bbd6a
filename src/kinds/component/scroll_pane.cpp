// The scroll pane and its content pages: settings, pages and copies.

#include "kinds/component/scroll_pane.h"

#include <utility>

namespace glim {

// Describes a page's content kind, copies a pane with its pages, and turns a pane's single content
// file into a page. Cloning runs through CopyTo on a new pane, whose empty page list then receives
// clones in the same order. The pane and its copy share no page, so either can be edited or
// destroyed alone.
void CContentPage::GetDescription(std::string& text) const {
    // The order must follow ContentKind, whose value is the index: HtmlFile is 3 and gives "html
    // file".
    static constexpr const char* kDescriptions[] = {
        "text", "html", "text file", "html file", "graphic file", "symbol movie clip", "symbol image"};
    if (m_nKind >= 0 && m_nKind < 7) text = kDescriptions[m_nKind];
}

CShapeScrollPane::CShapeScrollPane() : CShapeScrollPane(std::string()) {}
CShapeScrollPane::CShapeScrollPane(const std::string& name) : CShapeComponent(name) {
    m_strComponentLinkage = kContentPaneLinkage;
    m_strFontName = m_strScriptFontName = "Arial";
}

CShapeScrollPane::~CShapeScrollPane() { m_Pages.Clear(); }

void CShapeScrollPane::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    auto* t = dynamic_cast<CShapeScrollPane*>(target);
    if (!t || t == this) return;
    t->m_strContentFile = m_strContentFile;
    t->m_bWordWrap = m_bWordWrap;
    t->m_bIgnoreCR = m_bIgnoreCR;
    t->SetItalic(m_bItalic);
    t->m_bMultipage = m_bMultipage;
    t->m_bOptionFlag = m_bOptionFlag;
    t->m_nAutoHide = m_nAutoHide;
    t->m_clrPageNumber = m_clrPageNumber;
    t->m_clrTextBackground = m_clrTextBackground;
    // This appends, so a target that already has pages keeps them in front of the clones.
    m_Pages.CloneInto(t->m_Pages);
}

std::unique_ptr<CShapeParent> CShapeScrollPane::Clone() const {
    auto copy = std::make_unique<CShapeScrollPane>();
    CopyTo(copy.get());
    return copy;
}

std::unique_ptr<CShapeParent> CShapeScrollPane::CloneWithName(const std::string& name) const {
    auto copy = std::make_unique<CShapeScrollPane>();
    CopyTo(copy.get());
    copy->SetName(name);
    return copy;
}

void CShapeScrollPane::OnConvert() {
    if (m_Pages.Count() > 0 || m_strContentFile.empty()) return;
    auto page = std::make_unique<CContentPage>();
    page->m_nKind = static_cast<int>(ContentKind::GraphicFile);
    // The exchange moves the name into the page and empties the field, so a pane holding "a.jpg"
    // ends with one GraphicFile page and no content file, and a second call returns early.
    page->m_strText = std::exchange(m_strContentFile, std::string());
    AddPage(std::move(page));
}

std::unique_ptr<ShapeByFrame> CScrollPaneByFrame::Clone() const {
    auto copy = std::make_unique<CScrollPaneByFrame>();
    CopyTo(copy.get());
    return copy;
}

}  // namespace glim
