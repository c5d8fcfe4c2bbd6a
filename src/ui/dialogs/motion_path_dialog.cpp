/*
 * Shows the motion path dialog over a model that holds the entries, the view and the drawn
 * preview. User input goes to the model through its select and size calls, and the model answers
 * through its `window` pointer, which asks for a repaint or moves the list's current row. The
 * constructor therefore creates the controls first, then sets that pointer, then initialises the
 * model and fills the lists from it. The model is held by reference and must outlive the dialog,
 * whose destructor clears the pointer again.
 */
#include "ui/dialogs/motion_path_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include <utility>

#include "editor/commands/motion_path_command.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

MotionPathPreviewArea::MotionPathPreviewArea(editor::CMotionPathDlg& model, QWidget* parent)
    : SpreadPreviewButton(parent), m_Model(model) {
    // Copies the model's finished canvas to the top left corner; the area does no path drawing of
    // its own.
    m_Owner = [this](RasterCanvas& canvas) { m_Model.Canvas().BlitTo(canvas, 0, 0); };
}

// The model's canvas has to follow the area, so each new size is passed on after the base class
// has handled it.
void MotionPathPreviewArea::resizeEvent(QResizeEvent* event) {
    SpreadPreviewButton::resizeEvent(event);
    m_Model.OnSize(event->size().width(), event->size().height());
}

MotionPathDialog::MotionPathDialog(editor::CMotionPathDlg& model, HelpTopic showHelp, platform::AppProfile* profile,
                                   QWidget* parent)
    : ResizableDialog(editor::kMotionPathTemplate, profile, parent), m_Model(model) {
    setWindowTitle(editor::kMotionPathCaption);
    resize(600, 465);
    kinds = new CBitmapListBox(this);
    kinds->setObjectName("kinds");
    kinds->setGeometry(10, 10, 130, 445);
    preview = new MotionPathPreviewArea(model, this);
    preview->setObjectName("preview");
    preview->setGeometry(150, 10, 340, 445);
    auto* viewLabel = new QLabel("View", this);
    viewLabel->setObjectName("viewLabel");
    viewLabel->setGeometry(500, 10, 90, 16);
    view = new QComboBox(this);
    view->setObjectName("view");
    view->setGeometry(500, 28, 90, 24);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setGeometry(500, 70, 90, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    cancel->setGeometry(500, 102, 90, 26);
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    help->setGeometry(500, 134, 90, 26);
    // Two buttons of the window that do nothing: "Preview" starts disabled, "Button1" hidden.
    auto* previewButton = new QPushButton("Preview", this);
    previewButton->setObjectName("previewButton");
    previewButton->setGeometry(500, 166, 90, 26);
    previewButton->setEnabled(false);
    auto* spare = new QPushButton("Button1", this);
    spare->setObjectName("button1");
    spare->setGeometry(500, 198, 90, 26);
    spare->hide();
    AddAnchor("kinds", kStretchDown);
    AddAnchor("preview", kStretchRight | kStretchDown);
    for (const char* name : {"viewLabel", "view", "ok", "cancel", "help", "previewButton", "button1"})
        AddAnchor(name, kMoveRight);

    connect(ok, &QPushButton::clicked, this, &MotionPathDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &MotionPathDialog::reject);
    connect(help, &QPushButton::clicked, this, [showHelp] {
        if (showHelp) showHelp(editor::kMotionPathHelpTopic);
    });

    // From here on the model may call back into the dialog, so `preview` and `kinds` have to exist
    // already.
    m_Model.window = this;
    // Qt holds back resize events for a widget not yet shown, so the size is given by hand: 340 by
    // 445, from the geometry set above, unless the layout has changed it.
    m_Model.OnSize(preview->width(), preview->height());
    m_bFilling = true;
    for (const char* name : editor::kMotionPathViewNames) view->addItem(name);
    view->setCurrentIndex(m_Model.View());
    m_Model.OnInitDialog();
    // Rows follow the order of the model's entries, since SelectEntry is later given the bare row
    // number. The command travels along as item data.
    for (const editor::MotionPathEntry& e : m_Model.Entries()) {
        auto* item = new QListWidgetItem(e.text, kinds);
        item->setData(Qt::UserRole, e.command);
    }
    m_bFilling = false;
    ShowChoice();
    // Connected after the filling, so only later changes arrive. The flag still matters, because
    // ShowChoice moves the row on the model's behalf and must not report it back as a pick.
    connect(kinds, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bFilling) m_Model.SelectEntry(row);
    });
    connect(view, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when it has no current item, which is no view to select.
        if (!m_bFilling && index >= 0) m_Model.SelectView(index);
    });
}

// The pointer is cleared only while it still names this dialog, so a later window bound to the
// same model keeps its place.
MotionPathDialog::~MotionPathDialog() {
    if (m_Model.window == this) m_Model.window = nullptr;
}

// Only schedules a repaint, so several calls in a row can end in a single one.
void MotionPathDialog::PreviewDrawn() { preview->update(); }

void MotionPathDialog::ShowChoice() {
    m_bFilling = true;
    kinds->setCurrentRow(m_Model.CurrentIndex());
    m_bFilling = false;
}

// The model finishes first, while the dialog is still open; the base call then ends exec with
// Accepted.
void MotionPathDialog::accept() {
    m_Model.OnOK();
    ResizableDialog::accept();
}

// Escape and the window's close button arrive here too, so the model hears of every such cancel.
void MotionPathDialog::reject() {
    m_Model.OnCancel();
    ResizableDialog::reject();
}

namespace {

// Lives as a child of the window it opens its dialog over; the command loses it with the window.
class MotionPathDialogWindow final : public BoundWindows<editor::MotionPathWindow> {
public:
    MotionPathDialogWindow(editor::MotionPathCommand& command, MotionPathDialog::HelpTopic help,
                           std::function<platform::AppProfile*()> profile, QWidget* parent)
        : BoundWindows(parent, {&command.dialog}),
          m_help(std::move(help)),
          m_profile(std::move(profile)),
          m_parent(parent) {}

    // The profile is fetched at each opening and is null without a getter. By the time this
    // returns, the dialog's destructor has detached it from the model, which the caller can go on
    // using.
    bool MotionPath(editor::CMotionPathDlg& model) override {
        MotionPathDialog dialog(model, m_help, m_profile ? m_profile() : nullptr, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    MotionPathDialog::HelpTopic m_help;
    std::function<platform::AppProfile*()> m_profile;
    QWidget* m_parent;
};

}  // namespace

void InstallMotionPathDialog(editor::MotionPathCommand& command, MotionPathDialog::HelpTopic help,
                             std::function<platform::AppProfile*()> profile, QWidget* parent) {
    // Owned by the parent widget, which is why the pointer is not kept.
    new MotionPathDialogWindow(command, std::move(help), std::move(profile), parent);
}

void UninstallMotionPathDialog(editor::MotionPathCommand& command) {
    UnbindWindows<editor::MotionPathWindow>({&command.dialog});
}

}  // namespace glim::ui
