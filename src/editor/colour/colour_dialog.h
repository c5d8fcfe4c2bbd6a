#pragma once
// The colour and fill dialog family without its windows: one base that holds the fill being
// chosen (a solid colour with its transparency, a gradient's colour pointers and matrix, or an
// image file with its matrix), switches between the Solid Color, Bitmap and Gradient Color pages,
// turns, scales and moves a gradient or image fill, and runs the closing steps that every member
// shares; the members preset its flags and decide where the result goes. The modeless members of
// the main window (Shape Fill, Line Color, Background Color) apply their result themselves; the
// window holds at most one open colour dialog, which the close command (497) destroys.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/frame_range_command.h"
#include "editor/dialogs/gradient_page.h"
#include "editor/table/command_ids.h"
#include "geom/color.h"
#include "geom/rect.h"
#include "model/shape/paint_ops.h"

namespace glim {
class CGradient;
class ShapeByFrame;
}  // namespace glim
namespace glim::app {
struct ProgramSettings;
}

namespace glim::editor {
class EditorContext;
struct PickResult;
}  // namespace glim::editor

namespace glim::editor::colour {

// Dialog templates of the family.
inline constexpr int kShapeFillTemplate = 314, kLineColourTemplate = 275, kBackgroundTemplate = 276;
inline constexpr int kColourOptionTemplate = 470, kPaletteTemplate = 327, kDropShadowTemplate = 408;
// The pages in the placeholder.
inline constexpr int kSolidPage = 315, kBitmapPage = 316, kGradientPage = 317;
// The two templates of the "RGB and HSL Sliders" window: with and without its transparency slider.
inline constexpr int kSlidersWithTransparency = 398, kSlidersWithoutTransparency = 469;
inline constexpr int kEyedropperCursor = 174;

inline constexpr const char* kShapeFillCaption = "Shape Fill";
inline constexpr const char* kLineColourCaption = "Line Color";
inline constexpr const char* kBackgroundCaption = "Background Color";
inline constexpr const char* kFillColourCaption = "Fill Color";
inline constexpr const char* kBorderColourCaption = "Border Color";
inline constexpr const char* kSlidersCaption = "RGB and HSL Sliders";
inline constexpr const char* kSamplesMore = "Samples >>";
inline constexpr const char* kSamplesLess = "Samples <<";
inline constexpr const char* kColourFillUndo = "Color fill";
inline constexpr const char* kGradientFillUndo = "Gradient fill";
inline constexpr const char* kBitmapFillUndo = "Bitmap fill";
inline constexpr const char* kLineColourUndo = "Color";
inline constexpr const char* kTextPreviewRefused =
    "Unfortunately, text cannot be filled with gradient color or a bitmap. Convert text to a shape with points "
    "using Transforms > Break Apart Text > Convert Text to a Shape with Points.";
inline constexpr const char* kTextApplyRefused =
    "Unfortunately, text cannot be filled with gradient color or an image. Make the text a mask over the desired "
    "fill.";
inline constexpr const char* kStartWithHash = "Start with #";
inline constexpr const char* kInvalidHexCharacter = "The hex color contains an invalid character.";

// The fill kinds.
inline constexpr int kSolidKind = 0, kGradientKind = 1, kBitmapKind = 2;

// One change of the selected shapes over the frames of the window's selection scope, undone as
// one; false when no frame changed.
bool RunOverColourScope(EditorContext& frame, const char* undoName, const FrameRangeCommand::Apply& apply);

// Transparency 0..255 to the dialogs' percent and back, rounded half up.
int PercentOf(int transparency);
int TransparencyOf(int percent);

// ---- the Solid Color page's fields
// A number field's text held to 0..maximum: the text that replaces it, nothing when it is in range.
std::optional<std::string> ClampedFieldText(const std::string& text, int maximum);
// "#" and the red, green and blue bytes in upper-case hexadecimal.
std::string HexColourText(ColorRef colour);
// A typed hex colour: only a 7-character text counts; one not starting with "#" or holding a
// character that is no hexadecimal digit gives its message and no colour.
struct HexColour {
    std::optional<ColorRef> colour;
    const char* message = nullptr;
};
HexColour ReadHexColour(const std::string& text);

// ---- the "RGB and HSL Sliders" window: hue 0..359, saturation and lightness (the largest of
// red, green and blue) 0..255.
struct Hsv {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};
Hsv RgbToHsv(int red, int green, int blue);
ColorRef HsvToRgb(int hue, int saturation, int lightness);

class ColourSamplesPanel;

// The dialog's own window, over the dialog, its samples panel and its image editing (the
// colour commands open it through ColourDialogWindow).
class ColourDialogView {
public:
    virtual ~ColourDialogView() = default;
    // A grab, a pick or a chosen sample changed the fill: the window shows it again.
    virtual void FillChanged() = 0;
    // The "RGB and HSL Sliders" window closes.
    virtual void CloseSlidersWindow() = 0;
    // The samples pane must paint again.
    virtual void RepaintSamples() = 0;
    // An image editor ended: the Bitmap page shows the image as it now is.
    virtual void ImageChanged() = 0;
};

class ColourDialog {
public:
    // transparency 0..255; a bitmap path makes the dialog start on an image fill, else a
    // gradient on a gradient fill, else on the solid colour. frame: the main window (null for a
    // dialog that is not the main window's own).
    ColourDialog(int templateId, ColorRef colour, int transparency, const std::string* bitmapPath,
                 const paint::GradientValues* gradient, const AffineF& bitmapMatrix, PointF bitmapOffset,
                 EditorContext* frame);
    virtual ~ColourDialog();
    ColourDialog(const ColourDialog&) = delete;
    ColourDialog& operator=(const ColourDialog&) = delete;

    int TemplateId() const { return m_nTemplate; }
    // The modal members end with OK or Cancel and their caller reads the result.
    virtual bool IsModal() const { return false; }

    // Presets of the members.
    bool noTransparency = false;
    bool noPreview = false;
    bool gradientOnly = false;
    int slidersTemplate = kSlidersWithTransparency;
    std::string caption;

    // The window is set up: the gradient's pointers (white at 0 and black at 1 when there are
    // none) and the page of the fill kind.
    void Initialise();
    bool Initialised() const { return m_bInitialised; }

    // ---- the fill
    int Kind() const { return m_Fill.mode; }
    // The radio buttons: the kind and its page (closing the sliders window first).
    void ChooseKind(int kind);
    int Page() const { return m_nPage; }
    ColorRef GetColor() const { return m_Fill.colour; }
    void SetColor(ColorRef colour) { m_Fill.colour = colour; }
    int TransparencyPercent() const { return m_Fill.percent; }
    void SetTransparencyPercent(int percent) { m_Fill.percent = percent; }
    void SetTransparency255(int transparency) { m_Fill.percent = PercentOf(transparency); }
    int GetTransparency255() const { return TransparencyOf(m_Fill.percent); }
    std::vector<GradientMarker>& Bands() { return m_Bands; }
    const std::vector<GradientMarker>& Bands() const { return m_Bands; }
    bool radial = false;
    const std::string& BitmapPath() const { return m_Fill.imagePath; }
    // A chosen image: its path and a fresh matrix when it loaded, else no image.
    void SetBitmap(const std::string& path, bool loaded);
    // The fill as the shapes take it (the pointers' transparency 0..255).
    paint::FillDialogValues Fill() const;
    paint::GradientValues Gradient() const;
    const float* GradientMatrix() const { return m_Fill.gradient.transform; }
    const AffineF& BitmapMatrix() const { return m_Fill.bitmapMatrix; }
    PointF BitmapOffset() const { return m_Fill.bitmapOffset; }

    // ---- what the window shows
    bool KindButtonsShown() const { return m_nTemplate == kShapeFillTemplate; }
    bool PreviewShown() const;
    bool TransparencyShown() const { return !noTransparency; }
    bool GrabShown() const { return !noPreview; }
    // The rotate, scale and translate buttons: on the gradient and image pages at the advanced
    // skill levels.
    bool TransformButtonsShown(int skillLevel) const;
    bool SamplesShown() const { return m_nTemplate == kShapeFillTemplate; }
    bool expanded = false;

    // ---- rotate, scale, translate (nothing for a solid colour)
    void RotateFill(const std::string& angle);
    void ScaleFill(int horizontalPercent, int verticalPercent);
    void TranslateFill(float horizontal, float vertical);
    const char* TranslateUnit() const;
    // The centre an image turns about: the topmost selected shape's bounds.
    virtual RectF RotationBounds() const;

    // ---- the sliders window and the grab tool
    bool SlidersOpen() const { return m_bSlidersOpen; }
    void OpenSliders() { m_bSlidersOpen = true; }
    void CloseSliders();
    // The grab button: the next click on a shape gives this dialog its colour and transparency.
    void StartGrab();
    // The Gradient Color page's pick button: the next click on a shape with a gradient makes that
    // gradient the one being edited.
    void StartGradientPick();
    // A gradient becomes the one being edited: its bands, linear or radial, and matrix.
    void TakeGradient(const paint::GradientValues& gradient);

    // The window told of changes; none without one.
    ColourDialogView* window = nullptr;
    // The samples panel, told after the page in the placeholder changed; none without one.
    ColourSamplesPanel* samples = nullptr;

    // ---- buttons
    // Preview: the sliders window closes, the member previews, the view repaints.
    void PreviewCommand();
    // OK: modeless members restore the tool, close the sliders, apply, repaint and post the
    // close command; modal ones restore the tool and close the sliders (the caller reads).
    virtual void Ok();
    // Cancel and the window's close box.
    virtual void Cancel();
    bool Previewed() const { return m_bPreviewed; }
    // The window is destroyed without OK or Cancel (another command closed it): a preview still
    // showing is taken back and the tool restored; nothing is posted.
    void Dismiss();

    // The window moved to (x, y) on the screen: remembered once the dialog is set up.
    void Moved(int x, int y, app::ProgramSettings& settings) const;

protected:
    virtual void Apply() {}
    virtual void Preview() {}
    virtual void UndoPreview() {}
    // Step 1 of closing: a grab or pick tool gives way to the tool saved at opening.
    void RestoreTool();
    void Repaint();
    void PostClose();

    EditorContext* m_pFrame;
    paint::FillDialogValues m_Fill;
    bool m_bPreviewed = false;

private:
    void ShowPage(int page);
    void ArmPick(int tool, std::function<void(const PickResult&)> take);

    int m_nTemplate;
    int m_nPage = 0;
    bool m_bInitialised = false;
    bool m_bSlidersOpen = false;
    bool m_bEnded = false;
    bool m_bHadGradient = false;
    int m_nSavedTool = 0;
    int m_nSavedCursor = 0;
    std::vector<GradientMarker> m_Bands;
};

// ---- members

// "Color Option" (470), modal: a colour without transparency; the caller reads GetColor.
class ColourOptionDialog : public ColourDialog {
public:
    explicit ColourOptionDialog(ColorRef colour, EditorContext* frame = nullptr);
    bool IsModal() const override { return true; }
};

// The members that preview on the selected shapes of the current key frame; Cancel gives each
// previewed shape its values back.
class SelectedShapesDialog : public ColourDialog {
public:
    using ColourDialog::ColourDialog;

protected:
    void PreviewEach(const std::function<void(ShapeByFrame&, paint::PaintContext&)>& preview);
    void UndoEach(const std::function<void(ShapeByFrame&)>& restore);
    paint::PaintPreview m_Preview;

private:
    std::vector<ShapeByFrame*> m_Previewed;
};

// "Shape Fill" (314): the fill of the selected shapes.
class ShapeFillDialog : public SelectedShapesDialog {
public:
    using SelectedShapesDialog::SelectedShapesDialog;
    // The first selected shape's fill, or the window's fill colour without one.
    static std::unique_ptr<ShapeFillDialog> Open(EditorContext& frame);
    void Cancel() override;
    // Remove, Add Sample and Select: not on the image page.
    bool SampleButtonsShown() const { return Page() != kBitmapPage; }

protected:
    void Apply() override;
    void Preview() override;
    void UndoPreview() override;
};

// "Line Color" (275): the line colour of the selected shapes.
class LineColourDialog : public SelectedShapesDialog {
public:
    using SelectedShapesDialog::SelectedShapesDialog;
    static std::unique_ptr<LineColourDialog> Open(EditorContext& frame);

protected:
    void Apply() override;
    void Preview() override;
    void UndoPreview() override;
};

// "Background Color" (276): the document's background colour.
class BackgroundColourDialog : public ColourDialog {
public:
    using ColourDialog::ColourDialog;
    static std::unique_ptr<BackgroundColourDialog> Open(EditorContext& frame);
    void Cancel() override;

protected:
    void Apply() override;
    void Preview() override;
    void UndoPreview() override;

private:
    ColorRef m_SavedBackground = 0;
};

// The fill or border colour of the Tools palette's colour bar (275, "Fill Color", "Line Color"
// or "Border Color"): the drawing values new shapes take.
class BarColourDialog : public ColourDialog {
public:
    enum class Target { Fill, Border, Line };
    BarColourDialog(Target target, EditorContext& frame);
    Target Which() const { return m_Target; }

protected:
    void Apply() override;

private:
    Target m_Target;
};

}  // namespace glim::editor::colour
