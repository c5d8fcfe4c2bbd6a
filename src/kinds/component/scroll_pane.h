#pragma once
// The scroll pane: a component that shows content in a scrollable box. The
// Flash 6 version loads one content file; the Flash 8 version shows one or
// more content pages (text, HTML, a file, or a clip or image of the document
// by its linkage name), each with an optional transition.

#include <memory>
#include <string>
#include <vector>

#include "kinds/component/component.h"
#include "kinds/component/owned_items.h"

namespace glim {

// Shown at export for each page of a SWF file whose stage size is unknown; the export goes on
// without the page's rectangle.
inline constexpr const char* kSwfPageWithoutSize =
    "Re-select the swf file and then export/play again. The Flash 8 component is missing some information.";

// What a page's text holds.
enum class ContentKind : int {
    Text = 0,
    Html = 1,
    TextFile = 2,
    HtmlFile = 3,
    GraphicFile = 4,
    SymbolMovieClip = 5,
    SymbolImage = 6,
};

class CContentPage {
public:
    static constexpr const char* kClassName = "CContentPage";

    std::unique_ptr<CContentPage> Clone() const { return std::make_unique<CContentPage>(*this); }
    bool IsValid() const { return m_nValid == 1; }
    // The description of the content kind ("text", "html file", ...); the
    // text stays as it was for a kind outside the table.
    void GetDescription(std::string& text) const;

    int m_nValid = 1;
    int m_bApplyTransition = 1;  // "$bt$"
    int m_nTransition = 0;       // "$nt$": cross fade, dissolve, left to right, top to bottom
    int m_nKind = 0;             // "$ct$", a ContentKind
    int m_nWidth = 0;            // "$wd$", a SWF file's stage
    int m_nHeight = 0;           // "$ht$"
    float m_fDuration = 3.0f;    // "$du$", seconds
    std::string m_strText;       // "$txm$" … "$txe$"
};

class CShapeScrollPane : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeScrollPane";

    CShapeScrollPane();
    explicit CShapeScrollPane(const std::string& name);
    ~CShapeScrollPane() override;

    KindId Kind() const override { return &kScrollPaneKind; }
    // Every setting, then clones of the pages appended after the target's own.
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    int GetItalic() const override { return m_bItalic; }
    void SetItalic(int italic) override { m_bItalic = italic; }
    void WriteClipScript(std::string& script, int width, int height) const override;
    // On the way to the Flash 8 version a pane without pages takes its
    // content file as its first page.
    void OnConvert() override;
    // Removes the pages (the way back to the Flash 6 version).
    void OnUnconvert() { RemoveAllPages(); }

    // ---- pages (owned, in display order) ----
    int GetPageCount() const { return m_Pages.Count(); }
    CContentPage* GetPage(int i) const { return m_Pages.At(i); }
    void AddPage(std::unique_ptr<CContentPage> page) { m_Pages.Add(std::move(page)); }
    bool RemovePage(const CContentPage* page) { return m_Pages.Remove(page); }
    bool RemovePageAt(int i) { return m_Pages.RemoveAt(i); }
    void SwapPages(int i, int j) { m_Pages.Swap(i, j); }
    void RemoveAllPages() { m_Pages.Clear(); }
    // True when a page of a SWF file lacks its stage size: its clip script
    // entry then goes without the rectangle, and WriteClipScript asks the
    // user to choose the file again (kSwfPageWithoutSize).
    bool HasSwfPageWithoutSize() const;

    int m_bWordWrap = 1;                      // "$ww$"
    int m_bIgnoreCR = 1;                      // "$cr$"
    int m_bItalic = 0;                        // "$it$"
    int m_bMultipage = 0;                     // "$mp$"
    int m_bOptionFlag = 1;                    // "$bt$"
    int m_nAutoHide = 1;                      // "$ah$"
    ColorRef m_clrPageNumber = 0x002060;      // "$pc$"
    ColorRef m_clrTextBackground = 0xF0FCFF;  // "$tbg$"
    std::string m_strContentFile;             // "$ip$", the Flash 6 version's file

private:
    OwnedItems<CContentPage> m_Pages;
};

class CScrollPaneByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CScrollPaneByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kScrollPaneKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    void WritePlacementScript(std::string& script) const override;
};

}  // namespace glim
