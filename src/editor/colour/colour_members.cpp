/*
 * Each constructor here presets the base colour dialog through its template number and flags, and
 * the overrides of Ok, Cancel and Apply decide how the result leaves it. The modal dialogs with a
 * target or a frame run the base Ok first and then pass the colour on; the gradient one only holds
 * its bands for the caller. The palette dialog replaces the base Ok and Cancel, because it posts
 * its own close before it calls its opener. Modeless dialogs go through OpenColourWindow, which
 * gives them to the window held by the frame's colour commands.
 */
#include "editor/colour/colour_members.h"

#include <utility>

#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog_window.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/tools/shape_view_commands.h"

namespace glim::editor::colour {

namespace {

// The presets of the colours without transparency ("Color Option", 470).
void PresetOpaqueMember(ColourDialog& d) {
    d.noTransparency = true;
    d.noPreview = true;
    d.slidersTemplate = kSlidersWithoutTransparency;
}

// Converts each marker's transparency from percent with TransparencyOf; an empty list gives a
// gradient without bands.
paint::GradientValues MemberGradientOf(const std::vector<GradientMarker>& bands) {
    paint::GradientValues g;
    for (const GradientMarker& m : bands)
        g.bands.push_back({m.colour, static_cast<float>(m.position), TransparencyOf(m.transparencyPercent)});
    return g;
}

}  // namespace

TargetColourDialog::TargetColourDialog(ColorRef colour, Target target, EditorContext* frame)
    : ColourDialog(kColourOptionTemplate, colour, 0, nullptr, nullptr, AffineF{}, PointF{}, frame),
      m_Target(std::move(target)) {
    PresetOpaqueMember(*this);
}

void TargetColourDialog::Ok() {
    ColourDialog::Ok();
    // The colour is read after the base Ok has run. An empty target is allowed and skipped, since
    // calling an empty std::function throws.
    if (m_Target) m_Target(GetColor());
}

// The frame is a reference because the starting colour is read from it before the base exists, and
// Ok uses it again without a null test.
PointsColourDialog::PointsColourDialog(EditorContext& frame)
    : ColourDialog(kColourOptionTemplate, frame.Commands().ShapeView().UnselectedPointCustom(), 0, nullptr, nullptr,
                   AffineF{}, PointF{}, &frame) {
    PresetOpaqueMember(*this);
}

void PointsColourDialog::Ok() {
    ColourDialog::Ok();
    // The setter repaints the view.
    m_pFrame->Commands().ShapeView().SetUnselectedPointColour(GetColor());
}

// The converted gradient is a temporary that lives until the delegated constructor, body included,
// has finished, so its address stays valid through Initialise.
FillOptionDialog::FillOptionDialog(const std::vector<GradientMarker>& bands, Lock lock, EditorContext* frame)
    : FillOptionDialog(MemberGradientOf(bands), lock, frame) {}

FillOptionDialog::FillOptionDialog(const paint::GradientValues& gradient, Lock lock, EditorContext* frame)
    : ColourDialog(kColourOptionTemplate, 0, 0, nullptr, &gradient, AffineF{}, PointF{}, frame), m_Lock(lock) {
    PresetOpaqueMember(*this);
    gradientOnly = true;
    // Runs last, once the opaque presets and gradientOnly are set.
    Initialise();
}

SwatchColourDialog::SwatchColourDialog(ColorRef colour, int transparency, Target target, EditorContext* frame)
    : ColourDialog(kLineColourTemplate, colour, transparency, nullptr, nullptr, AffineF{}, PointF{}, frame),
      m_Target(std::move(target)) {
    noPreview = true;
}

void SwatchColourDialog::Ok() {
    ColourDialog::Ok();
    // Hands over the 0..255 transparency, not the percent.
    if (m_Target) m_Target(GetColor(), GetTransparency255());
}

PaletteColourDialog::PaletteColourDialog(PaletteTarget& target, int index, ColorRef colour, int transparency,
                                         EditorContext* frame)
    : ColourDialog(kPaletteTemplate, colour, transparency, nullptr, nullptr, AffineF{}, PointF{}, frame),
      m_Target(target),
      m_nIndex(index) {
    noPreview = true;
    caption = kPaletteColourCaption;
}

void PaletteColourDialog::Ok() {
    CloseSliders();
    // The close command may destroy this dialog: the call takes copies.
    PaletteTarget& target = m_Target;
    const int index = m_nIndex;
    const ColorRef colour = GetColor();
    const int transparency = GetTransparency255();
    PostClose();
    // Only locals are used after PostClose. The local reference names the opener's object itself,
    // so it stays valid without the dialog as long as the opener lives.
    target.SetPaletteEntry(index, colour, transparency);
}

void PaletteColourDialog::Cancel() {
    CloseSliders();
    PaletteTarget& target = m_Target;
    PostClose();
    target.OnPaletteClosed();
}

DropShadowColourDialog::DropShadowColourDialog(ColorRef colour, Target target, EditorContext* frame)
    : ColourDialog(kDropShadowTemplate, colour, 0, nullptr, nullptr, AffineF{}, PointF{}, frame),
      m_Target(std::move(target)) {
    noTransparency = true;
    noPreview = true;
}

// Overriding Apply instead of Ok leaves the closing to the base.
void DropShadowColourDialog::Apply() {
    if (m_Target) m_Target(GetColor());
}

bool OpenColourWindow(EditorContext& frame, std::unique_ptr<ColourDialog> dialog) {
    ColourWindowCommands& windows = frame.Commands().ColourWindows();
    // Refuses before anything changes: edit mode and the open flag stay as they were, and the
    // dialog is destroyed with the parameter.
    if (!windows.window || !dialog) return false;
    frame.EndPendingEditMode();
    frame.m_bColorWndOpen = true;
    windows.window->ShowColourDialog(std::move(dialog));
    return true;
}

bool OpenPaletteColour(EditorContext& frame, PaletteTarget& target, int index, ColorRef colour, int transparency) {
    // The dialog keeps a reference to the target, so the target must outlive it.
    return OpenColourWindow(frame, std::make_unique<PaletteColourDialog>(target, index, colour, transparency, &frame));
}

}  // namespace glim::editor::colour
