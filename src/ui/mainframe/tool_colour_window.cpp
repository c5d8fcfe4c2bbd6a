/*
 * Puts a swatch-and-thickness panel or the selection-scope list under the buttons of the Tools
 * palettes, and opens the floating colour window for a clicked swatch. SelectPage gives each open
 * Tools palette its own page widget, or refreshes the one on view; the values come from models
 * built over the shared editor context, so separate widgets agree once RefreshPanels has run.
 * Lists are set from the model under a guard flag, so that such a change is not taken for the
 * user's choice. A swatch click runs through OpenChooser to ShowColourDialog, and
 * CloseColourWindow ends that window again.
 */
#include "ui/mainframe/tool_colour_window.h"
#include "ui/widgets/bitmap_background.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/palettes/tool_palettes.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/structure/structure_windows.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

using editor::palettes::ToolSwatch;

// The options page a palette shows: a colour panel's, the scope bar's, the empty page when it shows
// none, -1 for another widget.
int ToolPageShown(QWidget* page) {
    if (auto* panel = qobject_cast<ToolColourPanelWidget*>(page)) return panel->Panel();
    if (qobject_cast<SelectionScopeBarWidget*>(page)) return editor::palettes::kScopePage;
    return page ? -1 : editor::palettes::kEmptyPage;
}

// At most one of the casts succeeds, and both give null for a null page, so callers can pass a
// palette's options panel unchecked.
void RefreshToolPage(QWidget* page) {
    if (auto* panel = qobject_cast<ToolColourPanelWidget*>(page)) panel->Refresh();
    if (auto* bar = qobject_cast<SelectionScopeBarWidget*>(page)) bar->Follow();
}

QColor ToolSwatchColour(const editor::palettes::SwatchValue& v) {
    // Red sits in the low byte, then green, then blue: 0xFF8040 gives red 64, green 128 and blue
    // 255. Transparency runs against Qt's alpha, so 0 becomes 255, fully opaque.
    return QColor(static_cast<int>(v.colour & 0xFF), static_cast<int>((v.colour >> 8) & 0xFF),
                  static_cast<int>((v.colour >> 16) & 0xFF), 255 - static_cast<int>(v.transparency));
}

void PaintToolSwatch(QPushButton* button, const editor::palettes::SwatchValue& v) {
    const QColor c = ToolSwatchColour(v);
    button->setStyleSheet(QString("background-color: rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
}

}  // namespace

ToolColourPanelWidget::ToolColourPanelWidget(int panel, editor::EditorContext& frame, SwatchHandler onSwatch,
                                             QWidget* parent)
    : QFrame(parent), m_Model(panel, frame) {
    setObjectName(QString("ToolPanel%1").arg(panel));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (ToolSwatch swatch : m_Model.Swatches()) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("swatch%1").arg(editor::palettes::SwatchControl(swatch)));
        button->setToolTip(editor::palettes::SwatchTip(swatch));
        button->setFixedHeight(18);
        connect(button, &QPushButton::clicked, this, [onSwatch, panel, swatch] {
            if (onSwatch) onSwatch(panel, swatch);
        });
        layout->addWidget(button);
        m_Swatches[swatch] = button;
    }
    thickness = new QComboBox(this);
    thickness->setObjectName(QString("list%1").arg(editor::palettes::kThicknessListControl));
    thickness->setToolTip(editor::palettes::ThicknessTip(panel));
    for (const editor::palettes::ThicknessEntry& e : editor::palettes::ThicknessEntries(panel))
        thickness->addItem(e.text);
    // Connected after the entries are added, because the first item put into an empty combo box
    // becomes current and signals it, which would reach the model as a choice.
    connect(thickness, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bFilling) m_Model.ChooseThickness(index);
    });
    layout->addWidget(thickness);
    Refresh();
}

void ToolColourPanelWidget::Refresh() {
    // setCurrentIndex signals before it returns, so the flag only has to cover this one call;
    // without it, showing the thickness would also choose it again.
    m_bFilling = true;
    thickness->setCurrentIndex(m_Model.ThicknessIndex());
    m_bFilling = false;
    for (const auto& [swatch, button] : m_Swatches) {
        // Refreshed after every change of the window: only a new colour restyles the swatch.
        const editor::palettes::SwatchValue v = m_Model.SwatchOf(swatch);
        const QVariant shown = button->property("shownColour");
        // Colour and transparency are packed into one number, for example colour 0x0000FF with
        // transparency 0x80 gives 0xFF80. Widening before the shift keeps the colour's high bits.
        const qulonglong key = (qulonglong{v.colour} << 8) | v.transparency;
        // A new button has no such property and the variant is invalid, so the first pass paints
        // it even when its key is 0.
        if (shown.isValid() && shown.toULongLong() == key) continue;
        button->setProperty("shownColour", key);
        PaintToolSwatch(button, v);
    }
}

QPushButton* ToolColourPanelWidget::Swatch(ToolSwatch swatch) const {
    const auto it = m_Swatches.find(swatch);
    return it == m_Swatches.end() ? nullptr : it->second;
}

SelectionScopeBarWidget::SelectionScopeBarWidget(editor::EditorContext& frame, QWidget* parent)
    : QFrame(parent), m_Model(frame) {
    setObjectName(QString("ScopeBar%1").arg(editor::palettes::kScopePage));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    list = new CBitmapComboBox(this);
    list->setObjectName(QString("list%1").arg(editor::palettes::kScopeListControl));
    list->setToolTip(editor::palettes::kScopeBarTip);
    const auto entries = editor::palettes::ScopeEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // The entry's name stays for screen readers; the picture is what shows.
        // Each picture's background turns white, taken from its top right corner for the scope that
        // runs back to the first frame and from its top left one for the others.
        QImage picture = ScopePicture(i).toImage();
        SetBitmapBackgroundWhite(picture, i == 2 ? 1 : 0);
        const int item = list->AddBitmap(QPixmap::fromImage(picture));
        list->setItemData(item, QString(entries[i].text), Qt::AccessibleTextRole);
    }
    // The row number goes to the model as it is, so the rows have to stay in the order of
    // ScopeEntries. Connected after filling, so that no change of the current row during it is
    // reported.
    connect(list, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_bGuard) m_Model.Choose(index);
    });
    layout->addWidget(list);
    ShowEntry();
}

void SelectionScopeBarWidget::SetScope(int scopeCommand) {
    if (m_Model.SetScope(scopeCommand)) ShowEntry();
}

void SelectionScopeBarWidget::Follow() {
    if (m_Model.Follow()) ShowEntry();
}

void SelectionScopeBarWidget::ShowEntry() {
    m_bGuard = true;
    list->setCurrentIndex(m_Model.Entry());
    m_bGuard = false;
}

ToolColourWindows::ToolColourWindows(editor::EditorContext& frame, QWidget* owner,
                                     std::function<std::vector<CToolPalette*>()> palettes)
    : m_Frame(frame), m_pOwner(owner), m_Palettes(std::move(palettes)) {
    // Commands reach this object through the context's slot, and the destructor goes back to it,
    // so the context must outlive this object.
    m_Frame.Commands().ColourWindows().window = this;
}

ToolColourWindows::~ToolColourWindows() {
    // The slot is cleared only while it still holds this object; a successor that has registered
    // itself meanwhile stays in place.
    if (m_Frame.Commands().ColourWindows().window == this) m_Frame.Commands().ColourWindows().window = nullptr;
    // The guarded pointer turns null if the window was already destroyed with its parent, and
    // deleting null does nothing.
    delete m_pWindow.data();
}

void ToolColourWindows::SelectPage(int page) {
    m_nPage = page;
    for (CToolPalette* palette : m_Palettes()) {
        if (!palette || palette->Template() != editor::palettes::kToolsPalette) continue;
        // What the palette really shows is compared, not the last page asked for: with the scope
        // bar on view, a request for 4333 only makes it follow the frame.
        if (ToolPageShown(palette->OptionsPanel()) == page) {
            // The page on view stays; it shows the values again.
            RefreshToolPage(palette->OptionsPanel());
            continue;
        }
        // Stays null for a page without a widget, which makes ShowOptionsPanel empty the area.
        QWidget* panel = nullptr;
        if (page == editor::palettes::kFillBorderPage || page == editor::palettes::kBorderPage)
            panel = new ToolColourPanelWidget(
                page, m_Frame, [this](int p, ToolSwatch s) { OpenChooser(p, s); }, palette);
        else if (page == editor::palettes::kScopePage)
            panel = new SelectionScopeBarWidget(m_Frame, palette);
        palette->ShowOptionsPanel(panel);
    }
}

// The click is handled by a temporary model built from the same panel number and frame as the
// widget's own, so the widget itself is not needed here.
void ToolColourWindows::OpenChooser(int panel, ToolSwatch swatch) {
    // The open colour window goes first; the bar's dialog is then the one open.
    editor::palettes::ToolColourPanel(panel, m_Frame).ClickSwatch(swatch);
    using Target = editor::colour::BarColourDialog::Target;
    // Any swatch other than the fill and the border sets the line colour.
    const Target target = swatch == ToolSwatch::Fill     ? Target::Fill
                          : swatch == ToolSwatch::Border ? Target::Border
                                                         : Target::Line;
    ShowColourDialog(std::make_unique<editor::colour::BarColourDialog>(target, m_Frame));
}

void ToolColourWindows::ShowColourDialog(std::unique_ptr<editor::colour::ColourDialog> dialog) {
    // Opened from a modal dialog (the palette of a library browser), it is that dialog's child,
    // which is the only way it takes input while the dialog runs.
    QWidget* modal = QApplication::activeModalWidget();
    auto* window =
        new ColourFillDialog(std::move(dialog), m_Frame.App().m_nSkillLevel, &m_Frame.App(), modal ? modal : m_pOwner);
    // Set before the window is shown, because changing window flags hides a visible widget.
    window->setWindowFlag(Qt::Window);
    // Without a document the path functions stay unset and no samples are shown.
    if (CFunDoc* doc = m_Frame.Document()) {
        window->relativePath = [doc](const std::string& path) { return doc->MakeRelativePath(path); };
        window->fullPath = [doc](const std::string& path) { return doc->MakeFullPath(path); };
        window->ShowSamples(doc);
    }
    window->EnableImageEditing(m_Frame);
    AttachCompanion(*window, "Colour", m_pOwner);
    // The pointer is simply replaced, so an earlier window has to be closed before this call.
    m_pWindow = window;
    window->show();
}

void ToolColourWindows::CloseColourWindow() {
    ColourFillDialog* window = m_pWindow.data();
    // Cleared before the work starts, so a call that comes back here during Dismiss finds no
    // window and returns.
    m_pWindow = nullptr;
    if (!window) return;
    // Closed by another command: a preview still showing goes back.
    window->Model().Dismiss();
    window->hide();
    // The object lives on until the event loop runs again, so a close started from one of the
    // window's own handlers can still return through it.
    window->deleteLater();
}

void ToolColourWindows::RefreshPanels() {
    for (CToolPalette* palette : m_Palettes())
        if (palette) RefreshToolPage(palette->OptionsPanel());
}

void ToolColourWindows::ShowScope(int scopeCommand) {
    // Only scope bars already on view are told; the page a palette shows does not change.
    for (CToolPalette* palette : m_Palettes())
        if (auto* bar = palette ? qobject_cast<SelectionScopeBarWidget*>(palette->OptionsPanel()) : nullptr)
            bar->SetScope(scopeCommand);
}

}  // namespace glim::ui
