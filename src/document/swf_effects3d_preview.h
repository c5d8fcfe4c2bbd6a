#pragma once
// What the 3D Effects chooser asks of the document: its previews exported as test pages, its
// messages, the modified mark and the "No effect" placeholder. The dialog shows each page.

#include <functional>
#include <memory>
#include <string>

#include "effects/text3d/effect3d_chooser.h"

namespace glim {

class CFunDoc;

class Effect3dPreviewHost : public Effect3dChooserHost {
public:
    explicit Effect3dPreviewHost(CFunDoc& doc) : m_Doc(doc) {}

    // The size of the browser that shows the pages (pixels): a movie larger than it is scrolled
    // to its middle.
    void SetBrowserSize(int width, int height);
    // Each page written, to be shown.
    std::function<void(const std::string& page)> onPage;

    void ShowMessage(const std::string& text) override;
    // The shape alone (Export3dEffectTest, or for "No effect" the letter effects' test movie) or
    // the whole movie without its preloader, with the shape's list as the chooser has set it.
    void ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie) override;
    void SetModified() override;
    std::unique_ptr<CEffect> MakeNoEffect() override;

private:
    CFunDoc& m_Doc;
    int m_nBrowserWidth = 0, m_nBrowserHeight = 0;
};

}  // namespace glim
