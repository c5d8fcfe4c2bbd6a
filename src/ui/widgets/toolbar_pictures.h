#pragma once
// The pictures of the Tools palettes and the tool bars: one strip per palette or bar, drawn at
// build time into the data folder's "Pictures", read once and turned into the three image lists
// (normal, hot, disabled). A button shows its picture by its index in the strip; its words stay
// in its tool tip.

#include "editor/bars/toolbar_images.h"

#include <QIcon>
#include <QPixmap>

namespace glim::ui {

enum class PictureStrip {
    Tools,        // the Tools palettes' tool groups and tools, 18 x 17
    WizardTools,  // the palette of the Wizards and Basic levels, 20 x 19
    Fill,         // the Tools palette's fill button, 16 x 15
    NavButtons,   // the navigation bar's image buttons, 16 x 15
    StyleSwitch,  // the lists bars' level switch, a frame per level, 182 x 24
    WizardSteps,  // the Wizards level's step switch, a frame per step, 249 x 25
    ListsLarge,   // the lists bar, large and small sets, 24 x 24
    ListsSmall,
    MovieClipBar,
    SingleStepBar,
    ButtonSymbolBar,
    BonesBar,
    ClassicToolBar,  // the classic tool bar's buttons, 16 x 15
};

class CToolBarPictures {
public:
    explicit CToolBarPictures(PictureStrip strip);
    // The strip in file "<name>.png" of pictures of that size.
    CToolBarPictures(const char* name, int width, int height);
    // False when the strip's file is missing or unreadable: the lists are then empty.
    bool Loaded() const { return m_bLoaded; }
    int Count() const;
    QSize PictureSize() const;
    // Picture `index` of list `type` (kNormal, kHot, kDisabled); null when there is none.
    QPixmap Picture(int index, int type = editor::bars::ToolBarImages::kNormal) const;
    // The three pictures of `index` as one icon: Normal, Active (under the mouse) and Disabled.
    QIcon Icon(int index) const;
    const editor::bars::ToolBarImages& Images() const { return m_Images; }

private:
    editor::bars::ToolBarImages m_Images;
    bool m_bLoaded = false;
};

// The strip's pictures, read on first use and kept.
const CToolBarPictures& Pictures(PictureStrip strip);
// The pictures of a fly-out bar of the Tools palette, one per tool in the bar's order (16 x 16);
// an empty strip for a bar without pictures.
const CToolBarPictures& FlyoutPictures(int barId);

}  // namespace glim::ui
