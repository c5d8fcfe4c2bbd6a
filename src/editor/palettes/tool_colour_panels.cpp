/*
 * Links the two tool panels to the drawing values of the current gesture state. The panels hold no
 * colour or thickness of their own: reads and writes go through Drawing(), so both panels see the
 * same line values. Thickness travels as a list index, turned into a width and scale by the tables
 * and back into an index by ThicknessIndexOf, which depends on the order of the rows.
 */
#include "editor/palettes/tool_colour_panels.h"

#include <cmath>

#include "editor/context/editor_context.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/state/gesture_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"

namespace glim::editor::palettes {

namespace {

// Widths below 1 are kept as thickness 1 with a smaller scale. The row order must match the
// indexes BorderWidthIndex returns: 0, .25, .5, then whole widths from index 3.
constexpr ThicknessEntry kFillBorderThickness[] = {
    {"0", 0, 1.0f}, {".25", 1, 0.25f}, {".5", 1, 0.5f}, {"1", 1, 1.0f}, {"2", 2, 1.0f}, {"3", 3, 1.0f},
    {"4", 4, 1.0f}, {"5", 5, 1.0f},    {"6", 6, 1.0f},  {"7", 7, 1.0f}, {"8", 8, 1.0f},
};
constexpr ThicknessEntry kLineThickness[] = {
    {".25", 1, 0.25f}, {".5", 1, 0.5f}, {"1", 1, 1.0f}, {"2", 2, 1.0f}, {"3", 3, 1.0f},
    {"4", 4, 1.0f},    {"5", 5, 1.0f},  {"6", 6, 1.0f}, {"7", 7, 1.0f}, {"8", 8, 1.0f},
};
constexpr ToolSwatch kFillBorderSwatches[] = {ToolSwatch::Fill, ToolSwatch::Border};
constexpr ToolSwatch kLineSwatches[] = {ToolSwatch::Line};

}  // namespace

std::span<const ThicknessEntry> ThicknessEntries(int panel) {
    if (panel == kFillBorderPage) return kFillBorderThickness;
    return kLineThickness;
}

int ThicknessIndexOf(int panel, int thickness, float scale) {
    int index = 0;
    if (panel == kFillBorderPage) {
        index = BorderWidthIndex(static_cast<float>(thickness), scale);
    } else {
        // The line panel has no "0": a border too thin to show reads as "1".
        const float p = static_cast<float>(thickness) * scale;
        // The rows sit one place lower than in the fill and border list: 2 at scale 1 gives
        // floor(2.1) + 1 = 3, the entry "2", and 1 at .5 gives 1, the entry ".5".
        index = p > 0.99f ? static_cast<int>(std::floor(p + 0.1f)) + 1 : p > 0.48f ? 1 : p > 0.2f ? 0 : 2;
    }
    // The list ends at 8, so a width of 9 gives index 10 of ten line entries, or 11 of eleven
    // border entries, and becomes -1.
    return index < static_cast<int>(ThicknessEntries(panel).size()) ? index : -1;
}

// Border and Line share one control number, so the control alone does not tell which of them is
// meant.
int SwatchControl(ToolSwatch swatch) { return swatch == ToolSwatch::Fill ? kFillSwatchControl : kBorderSwatchControl; }

const char* ColourChooserTitle(ToolSwatch swatch) {
    switch (swatch) {
        case ToolSwatch::Fill:
            return "Fill Color";
        case ToolSwatch::Border:
            return "Border Color";
        default:
            return "Line Color";
    }
}

const char* SwatchTip(ToolSwatch swatch) {
    switch (swatch) {
        case ToolSwatch::Fill:
            return "Draw tool fill color";
        case ToolSwatch::Border:
            return "Draw tool border color";
        default:
            return "draw tool line color";
    }
}

const char* ThicknessTip(int panel) {
    return panel == kFillBorderPage ? "Draw tool border thickness" : "Draw tool line thickness";
}

ToolColourPanel::ToolColourPanel(int panel, EditorContext& frame) : m_nPanel(panel), m_Frame(frame) {}

std::span<const ToolSwatch> ToolColourPanel::Swatches() const {
    if (m_nPanel == kFillBorderPage) return kFillBorderSwatches;
    return kLineSwatches;
}

DrawingState& ToolColourPanel::Drawing() const { return m_Frame.Input().Gesture().drawing; }

int ToolColourPanel::ThicknessIndex() const {
    return ThicknessIndexOf(m_nPanel, Drawing().lineWidth, Drawing().lineWidthFactor);
}

// Border and Line both read the line values; a change made through one panel therefore shows in
// the other.
SwatchValue ToolColourPanel::SwatchOf(ToolSwatch swatch) const {
    const DrawingState& d = Drawing();
    if (swatch == ToolSwatch::Fill) return {d.fillColour, d.fillTransparency};
    return {d.lineColour, d.lineTransparency};
}

void ToolColourPanel::ChooseThickness(int index) {
    const std::span<const ThicknessEntry> entries = ThicknessEntries(m_nPanel);
    DrawingState& d = Drawing();
    // The index is checked before the table is read, so one past the end gets the same fallback as
    // -1.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        d.lineWidth = 1;
        d.lineWidthFactor = 1.0f;
    } else {
        d.lineWidth = entries[static_cast<std::size_t>(index)].thickness;
        d.lineWidthFactor = entries[static_cast<std::size_t>(index)].scale;
    }
    // The default takes the thickness without its scale: choosing ".25" leaves it at 1.
    d.defaultLineWidth = d.lineWidth;
}

ToolColourPanel::ChooserRequest ToolColourPanel::ClickSwatch(ToolSwatch swatch) {
    // One colour window at a time: the open one goes first.
    m_Frame.EndPendingEditMode();
    // Set after the earlier window has been ended, so the flag stands for the new window whatever
    // that call did to it.
    m_Frame.m_bColorWndOpen = true;
    return {swatch, ColourChooserTitle(swatch), SwatchOf(swatch)};
}

}  // namespace glim::editor::palettes
