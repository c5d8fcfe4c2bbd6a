#pragma once
// What the 3D Effects chooser asks of the document: its previews exported as test pages, its
// messages, the modified mark and the "No effect" placeholder. The dialog's pane shows each page.

#include <memory>
#include <string>

#include "effects/text3d/effect3d_chooser.h"

namespace glim {

class CFunDoc;

class Effect3dPreviewHost : public Effect3dChooserHost {
public:
    explicit Effect3dPreviewHost(CFunDoc& doc) : m_Doc(doc) {}

    void ShowMessage(const std::string& text) override;
    // The shape alone (Export3dEffectTest, or for "No effect" the letter effects' test movie) or
    // the whole movie without its preloader, with the shape's list as the chooser has set it.
    std::optional<std::string> ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie, int dx,
                                             int dy) override;
    void SetModified() override;
    std::unique_ptr<CEffect> MakeNoEffect() override;

private:
    CFunDoc& m_Doc;
};

}  // namespace glim
