#pragma once
// The members of the colour dialog family that other dialogs open for one colour of theirs: each
// presets the base, and on OK hands its result to its opener (a target) or leaves it for the
// caller to read. Modal members end with the window; the modeless ones (Palette Color, the drop
// shadow colour) are the main window's one colour window, closed by the close command (497).

#include <functional>
#include <memory>
#include <vector>

#include "editor/colour/colour_dialog.h"
#include "editor/colour/palette_target.h"

namespace glim::editor::colour {

inline constexpr const char* kPaletteColourCaption = "Palette Color";
// The drop shadow colour is made from template 408 but created from 276.
inline constexpr int kDropShadowCreatedAs = kBackgroundTemplate;

// A modal "Color Option" (470) that hands the colour to its opener's colour setter on OK, before
// the window ends; Cancel hands nothing.
class TargetColourDialog : public ColourDialog {
public:
    using Target = std::function<void(ColorRef colour)>;
    TargetColourDialog(ColorRef colour, Target target, EditorContext* frame = nullptr);
    bool IsModal() const override { return true; }
    void Ok() override;

private:
    Target m_Target;
};

// The bones colour of the bones options page.
class BonesColourDialog : public TargetColourDialog {
public:
    using TargetColourDialog::TargetColourDialog;
};

// The canvas colour of the view options page.
class CanvasColourDialog : public TargetColourDialog {
public:
    using TargetColourDialog::TargetColourDialog;
};

// Points/Color Unselected Points/Custom...: modal "Color Option" on the current custom colour;
// OK makes it the colour of unselected points and repaints the view.
class PointsColourDialog : public ColourDialog {
public:
    explicit PointsColourDialog(EditorContext& frame);
    bool IsModal() const override { return true; }
    void Ok() override;
};

// The gradient of a parameter row alone (470): no kind buttons, no Linear or Radial, no pick; the
// caller reads Bands() after OK. A gradient bevel keeps its middle pointer, a gradient glow its
// first one (neither moves nor loses its transparency).
class FillOptionDialog : public ColourDialog {
public:
    using Lock = GradientPointerLock;
    explicit FillOptionDialog(const std::vector<GradientMarker>& bands, Lock lock = Lock::None,
                              EditorContext* frame = nullptr);
    bool IsModal() const override { return true; }
    Lock Locked() const { return m_Lock; }

private:
    FillOptionDialog(const paint::GradientValues& gradient, Lock lock, EditorContext* frame);
    Lock m_Lock;
};

// A colour with transparency of a dialog's colour button (275), modal, that itself gives the
// colour, the transparency (0..255) and the opener's swatch the result on OK: the colour buttons
// of the dialogs, the progress bar options and the scroll bar details colours.
class SwatchColourDialog : public ColourDialog {
public:
    using Target = std::function<void(ColorRef colour, int transparency)>;
    SwatchColourDialog(ColorRef colour, int transparency, Target target, EditorContext* frame = nullptr);
    bool IsModal() const override { return true; }
    void Ok() override;

private:
    Target m_Target;
};

class ProgressColourDialog : public SwatchColourDialog {
public:
    using SwatchColourDialog::SwatchColourDialog;
};

// "Palette Color" (327), modeless, a child of its opener: one entry of the opener's palette. OK
// and Cancel leave the opener's tool alone; each closes the window (497) before telling the
// opener, so nothing of the dialog is used once the opener has the call.
class PaletteColourDialog : public ColourDialog {
public:
    PaletteColourDialog(PaletteTarget& target, int index, ColorRef colour, int transparency,
                        EditorContext* frame = nullptr);
    int Index() const { return m_nIndex; }
    void Ok() override;
    void Cancel() override;

private:
    PaletteTarget& m_Target;
    int m_nIndex;
};

// The shadow colour of the Add Drop Shadow window (408 created as 276), modeless: OK gives the
// window its shadow colour and swatch. The transparency is the window's own, so the Solid Color
// page hides it, though the sliders keep their transparency slider.
class DropShadowColourDialog : public ColourDialog {
public:
    using Target = std::function<void(ColorRef colour)>;
    DropShadowColourDialog(ColorRef colour, Target target, EditorContext* frame);

protected:
    void Apply() override;

private:
    Target m_Target;
};

// Opens a modeless member as the main window's one colour window: an open one is closed first.
// False (and the dialog dropped) when the window shows none.
bool OpenColourWindow(EditorContext& frame, std::unique_ptr<ColourDialog> dialog);
// The Palette Color window of one entry of a target's palette, opened that way.
bool OpenPaletteColour(EditorContext& frame, PaletteTarget& target, int index, ColorRef colour, int transparency);

}  // namespace glim::editor::colour
