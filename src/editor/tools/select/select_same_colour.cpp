// Shapes/Select Same Color, and the colours the key frame marks points with.

#include "editor/state/selection_state.h"
#include "editor/tools/select/select_tools.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

#include <algorithm>
#include <vector>

namespace glim::editor {

// Extends the selection to the editable shapes whose body colour matches one already selected, and
// chooses the colours for selected and unselected point marks. The first pass gathers distinct
// colours from the selected shapes; the second selects the matches through SelectShapeInScope, so
// the selection scope applies to them too. The result counts only newly selected shapes.
int SelectSameColour(EditorContext& o) {
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf || o.KeyFrameCount() == 0) return 0;
    std::vector<ColorRef> colours;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelected() || !s->IsEditable()) continue;
        const ColorRef c = s->GetBodyColor();
        // Once the list holds kSameColourLimit colours, further ones are ignored and their shapes
        // find no match.
        if (colours.size() < kSameColourLimit && std::find(colours.begin(), colours.end(), c) == colours.end())
            colours.push_back(c);
    }
    int selected = 0;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || s->IsSelected() || !s->IsEditable()) continue;
        if (std::find(colours.begin(), colours.end(), s->GetBodyColor()) == colours.end()) continue;
        SelectShapeInScope(o, *s);
        ++selected;
    }
    if (selected > 0) o.Selection().m_bShapesSelected = true;
    o.InvalidateView();
    return selected;
}

ColorRef SelectedPointColour(int scope, int currentTool, int colourCommand) {
    struct Shades {
        ColorRef normal, light, dark;
    };
    static constexpr Shades kThisFrame{0xCC33CC, 0xFF66FF, 0x663366};
    static constexpr Shades kJoints{0x647800, 0x788C00, 0x506400};
    static constexpr Shades kOtherScopes{0x3333FF, 0x6666FF, 0x000066};
    // The scope is tested before the tool, so the joints' shades appear only in scope 0: scope 2
    // with the joints tool and the dark command gives 0x000066.
    const Shades& s = scope != 0 ? kOtherScopes : currentTool == cmd::ID_SELECT_JOINTS ? kJoints : kThisFrame;
    return colourCommand == cmd::ID_SEL_POINTS_LIGHT  ? s.light
           : colourCommand == cmd::ID_SEL_POINTS_DARK ? s.dark
                                                      : s.normal;
}

// The custom colour counts only under its own command.
ColorRef UnselectedPointColour(int colourCommand, ColorRef custom) {
    return colourCommand == cmd::ID_UNSEL_POINTS_CUSTOM ? custom : 0x333333;
}

}  // namespace glim::editor
