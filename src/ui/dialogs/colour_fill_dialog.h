#pragma once
// The colour and fill dialog of every member of the family: the Solid Color, Gradient Color and
// Bitmap pages in one place, the fill swatch, the rotate, scale and translate buttons, Preview,
// OK and Cancel, and the "RGB and HSL Sliders" window of the Solid Color page. What each control
// does is the member's (editor/colour/colour_dialog); the controls are plain members for tests.

#include <QDialog>
#include <QSpinBox>

#include "formats/image/bitmap32.h"
#include "render/canvas/raster_canvas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/colour/bitmap_page_editing.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_samples_panel.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/dialog_base.h"
#include "ui/widgets/notify_slider.h"

class QAbstractButton;
class QButtonGroup;
class QCursor;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glim {
class FunDocContext;
}
namespace glim::app {
struct ProgramSettings;
}
namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class CColorDropButton;
class CHoverButton;
class ColourFillDialog;
class GradientSliderWidget;
class ColorOptionPreviewButton;
class PreviewButton;

// The colour wheel picture of the Solid Color page and the spectrum of the Gradient Color page
// (334 by 160, drawn by code): a click takes the colour of the picture's pixel under it.
class ColourPicture : public QWidget {
    Q_OBJECT
public:
    explicit ColourPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    ColorRef ColourAt(QPoint p) const { return m_Canvas.GetPixel(p.x(), p.y()); }
    std::function<void(ColorRef)> onPick;
    // Asked as the pointer moves over the picture: true shows the add cursor, else the
    // eyedropper.
    std::function<bool()> inAddMode;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    RasterCanvas m_Canvas;
};

// The arrows beside a number field: each click steps the field's own number (the arrows keep no
// value of their own that counts).
class StepArrows : public QSpinBox {
    Q_OBJECT
public:
    StepArrows(int maximum, QWidget* parent);
    std::function<void(int steps)> onStep;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

// Six sliders (red, green, blue; hue, saturation, lightness) and, in template 398, transparency;
// every move goes into the fields of the page that opened it: the Solid Color page's colour, or
// the Gradient Color page's current pointer.
class ColourSlidersDialog : public QDialog {
    Q_OBJECT
public:
    ColourSlidersDialog(ColourFillDialog& host, bool withTransparency, ColorRef colour, int percent,
                        std::function<void(ColorRef)> takeColour, std::function<void(int)> takeTransparency);

    CNotifySliderCtrl* red = nullptr;
    CNotifySliderCtrl* green = nullptr;
    CNotifySliderCtrl* blue = nullptr;
    CNotifySliderCtrl* hue = nullptr;
    CNotifySliderCtrl* saturation = nullptr;
    CNotifySliderCtrl* lightness = nullptr;
    CNotifySliderCtrl* transparency = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RgbMoved();
    void HsvMoved();
    void SetQuietly(CNotifySliderCtrl* slider, int value);

    ColourFillDialog& m_Host;
    std::function<void(ColorRef)> m_TakeColour;
    std::function<void(int)> m_TakeTransparency;
    bool m_bSetting = false;
};

// The three pages are the host's: the Solid Color (315), Bitmap (316) and Gradient Color (317)
// pages, one on view at the place of control 1079.
class ColourFillDialog : public PageHostDialog, private editor::colour::ColourDialogView {
    Q_OBJECT
public:
    // skillLevel decides the transform buttons; settings (may be null) keep the window's place.
    ColourFillDialog(std::unique_ptr<editor::colour::ColourDialog> model, int skillLevel,
                     app::ProgramSettings* settings, QWidget* parent = nullptr);
    ~ColourFillDialog() override;

    editor::colour::ColourDialog& Model() { return *m_pModel; }
    // Shows the model's fill again (after a grab, a transform or a kind change).
    void ShowFill();
    // The Solid Color page's fields as the user left them: into the model's colour.
    void TakeSolidFields();
    void SetSolidFields(ColorRef colour, int percent);
    ColourSlidersDialog* Sliders() const { return m_pSliders; }
    // The Solid Color page's sliders button: opens the sliders window on the page's colour, or
    // closes it when it is open.
    void ToggleSliders();
    // The same for the Gradient Color page's button, on the current colour pointer.
    void TogglePointerSliders();

    void accept() override;
    void reject() override;

    // The samples panel below the dialog (only the Shape Fill dialog has one), over the
    // document's samples; it opens collapsed.
    void ShowSamples(FunDocContext* doc);
    editor::colour::ColourSamplesPanel* SamplesPanel() const { return m_pSamples.get(); }
    QPushButton* samplesToggle = nullptr;             // 1688
    QWidget* samplesArea = nullptr;                   // below the divider
    ColorOptionPreviewButton* samplesPane = nullptr;  // 1666
    QPushButton* removeSample = nullptr;              // 1665
    QPushButton* addSample = nullptr;                 // 1769
    QPushButton* selectSample = nullptr;              // 1770

    // The Bitmap page's Edit button sends the image to the user's image editors.
    void EnableImageEditing(editor::EditorContext& frame);
    editor::colour::BitmapPageEditing* ImageEditing() const { return m_pEditing.get(); }
    // The Edit button's menu: the editors' names with their commands (empty when none).
    QPushButton* editImage = nullptr;  // 1402
    // A stored image path made a full one (relative paths lie in the document's folder).
    std::function<std::string(const std::string&)> fullPath;

    // The image chooser of the Bitmap page (a test answers it): a path, nothing on Cancel.
    std::function<std::optional<std::string>()> onBrowseImage;
    // The document's form of a chosen path (relative to its folder where it can be).
    std::function<std::string(const std::string&)> relativePath;

    QRadioButton* solidKind = nullptr;     // 403
    QRadioButton* gradientKind = nullptr;  // 1153
    QRadioButton* bitmapKind = nullptr;    // 1152
    QWidget* pagePlace = nullptr;          // 1079
    PreviewButton* swatch = nullptr;       // 1090
    QPushButton* rotate = nullptr;         // 1723
    QPushButton* scale = nullptr;          // 1724
    QPushButton* translate = nullptr;      // 1725
    QPushButton* preview = nullptr;        // 94
    QPushButton* ok = nullptr;             // 1
    QPushButton* cancel = nullptr;         // 1156
    // Solid Color page.
    QLineEdit* red = nullptr;
    QLineEdit* green = nullptr;
    QLineEdit* blue = nullptr;
    QLineEdit* transparency = nullptr;
    QLineEdit* hex = nullptr;
    CHoverButton* slidersButton = nullptr;  // 97
    CHoverButton* grab = nullptr;           // 700
    ColourPicture* wheel = nullptr;         // 1181
    // Gradient Color page.
    GradientSliderWidget* gradient = nullptr;
    QRadioButton* linear = nullptr;
    QRadioButton* radial = nullptr;
    QPushButton* addPointer = nullptr;     // 1201
    QPushButton* deletePointer = nullptr;  // 1195
    QPushButton* pickGradient = nullptr;   // 701
    ColourPicture* spectrum = nullptr;     // 1198
    // The current pointer's colour, lightened by its transparency.
    CColorDropButton* pointerSwatch = nullptr;  // 1192
    // The current pointer's red, green and blue (0..255), transparency (0..100 %), each with its
    // arrows, and its place on the bar (read only).
    QLineEdit* pointerRed = nullptr;                  // 1080
    QLineEdit* pointerGreen = nullptr;                // 1081
    QLineEdit* pointerBlue = nullptr;                 // 1082
    QLineEdit* pointerTransparency = nullptr;         // 400
    StepArrows* pointerRedArrows = nullptr;           // 1083
    StepArrows* pointerGreenArrows = nullptr;         // 1084
    StepArrows* pointerBlueArrows = nullptr;          // 1085
    StepArrows* pointerTransparencyArrows = nullptr;  // 399
    QLineEdit* pointerPosition = nullptr;             // 1701
    QPushButton* pointerSliders = nullptr;            // 97
    // Bitmap page.
    QLineEdit* imageFile = nullptr;
    QLineEdit* imageWidth = nullptr;
    QLineEdit* imageHeight = nullptr;
    QLineEdit* imageTransparency = nullptr;
    CHoverButton* browse = nullptr;  // 1155

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    DialogBase* CreatePage(int pageId) override;
    void OnPageChanged(int pageId, bool shown) override;
    // The pages lie at the placeholder's top-left.
    QWidget* HostWidget() override { return pagePlace; }

private:
    // ColourDialogView
    void FillChanged() override { ShowFill(); }
    void CloseSlidersWindow() override;
    void RepaintSamples() override;
    void ImageChanged() override;

    DialogBase* MakeSolidPage();
    DialogBase* MakeGradientPage();
    DialogBase* MakeBitmapPage();
    void ChooseKind(int kind);
    void NumberEdited(QLineEdit* field, int maximum);
    void HexEdited();
    void BrowseImage();
    void ShowImage();
    void GradientChanged();
    // The current pointer in the Gradient Color page's fields and its swatch.
    void ShowPointer();
    void ShowPointerSwatch();
    void PointerFieldEdited(QLineEdit* field, int maximum);
    void StepPointerField(QLineEdit* field, int steps);
    // The four fields into the current pointer.
    void ApplyPointerEdits();
    StepArrows* ArrowsOf(const QLineEdit* field) const;
    void OpenSliders(QAbstractButton* at, ColorRef colour, int percent, std::function<void(ColorRef)> takeColour,
                     std::function<void(int)> takeTransparency);
    void PaintSwatch();
    void UpdateButtons();

    std::unique_ptr<editor::colour::ColourDialog> m_pModel;
    void LayoutSamples(bool expanded);
    std::unique_ptr<editor::GradientPageModel> m_pGradient;
    std::unique_ptr<editor::colour::ColourSamplesPanel> m_pSamples;
    std::unique_ptr<editor::colour::BitmapPageEditing> m_pEditing;
    void ShowEditorsMenu();
    QSize m_FullSize;
    ColourSlidersDialog* m_pSliders = nullptr;
    app::ProgramSettings* m_pSettings;
    int m_nSkill;
    // Set while the dialog writes its own fields, so their change handlers leave them alone.
    bool m_bWriting = false;
    bool m_bClosing = false;
    // The Bitmap page's picture as the swatch shows it, and the file it came from.
    Bitmap32 m_Image;
    std::string m_ImageFile;
};

// The modal "Color Option" dialog: the colour on OK, nothing on Cancel.
std::optional<ColorRef> ChooseColourWithOptionDialog(ColorRef current, QWidget* parent);
// Runs a modal member that hands its result to its opener itself: true on OK.
bool RunModalColourMember(std::unique_ptr<editor::colour::ColourDialog> member, QWidget* parent);

}  // namespace glim::ui
