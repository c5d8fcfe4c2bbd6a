/*
 * Edits a list of gradient pointers in a modal dialog. The bar and the number boxes work on one
 * shared model: a press or drag on the bar changes the model and calls onChanged, which refills
 * the boxes, while a typed value goes through ApplyEdits into the model and repaints the bar.
 * accept() copies the model's pointers into the member, where the caller picks up the result.
 * m_bShowing tells values the dialog writes into its own boxes from values the user enters.
 */
#include "ui/dialogs/gradient_dialog.h"

#include <algorithm>
#include <cstdlib>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "ui/dialogs/colour_fill_dialog.h"

namespace glim::ui {

namespace {

constexpr int kStripTop = 2;
constexpr int kStripHeight = 18;
// The markers start at 2 + 18 + 2 = 22, and with their height of 16 and a margin of 2 the widget
// needs 40 pixels. Painting and hit testing share these constants, so they must change together.
constexpr int kMarkerTop = kStripTop + kStripHeight + 2;
constexpr int kMarkerHeight = 16;
constexpr int kMarkerHalf = 6;

// Qt wants opacity where the marker holds transparency, so the rounded share is taken from 255: 0
// % gives alpha 255, 50 % gives 255 - 128 = 127, and 100 % gives 0.
QColor GradientMarkerColour(const editor::GradientMarker& m) {
    return QColor(RedOf(m.colour), GreenOf(m.colour), BlueOf(m.colour),
                  255 - static_cast<int>(m.transparencyPercent * 255 / 100.0 + 0.5));
}

}  // namespace

GradientSliderWidget::GradientSliderWidget(editor::GradientPageModel& model, QWidget* parent)
    : QWidget(parent), m_Model(model) {
    setMinimumSize(200, kMarkerTop + kMarkerHeight + 2);
    // Without tracking, move events would come only while a button is held, and the cursor could
    // not follow the add mode.
    setMouseTracking(true);
}

QSize GradientSliderWidget::sizeHint() const { return {280, kMarkerTop + kMarkerHeight + 2}; }

// Maps 0..1 onto the track, dropping the fraction of a pixel: at a width of 280 the track runs
// from 8 to 272, so 0.5 lands on 8 + 132 = 140.
int GradientSliderWidget::XOf(double position) const {
    return TrackLeft() + static_cast<int>(position * (TrackRight() - TrackLeft()));
}

// The inverse of XOf, not clamped: at a width of 280, x = 0 gives -8 / 264, about -0.03. A widget
// too narrow to have a track gives -1 instead of dividing by zero. The mouse handlers pass these
// values on as they are, so the model has to cope with positions outside 0..1.
double GradientSliderWidget::FractionOf(int x) const {
    const int span = TrackRight() - TrackLeft();
    return span > 0 ? static_cast<double>(x - TrackLeft()) / span : -1.0;
}

void GradientSliderWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    QLinearGradient strip(TrackLeft(), 0, TrackRight(), 0);
    // QLinearGradient accepts stops only from 0 to 1, hence the clamp.
    for (const editor::GradientMarker& m : m_Model.Markers())
        strip.setColorAt(std::clamp(m.position, 0.0, 1.0), GradientMarkerColour(m));
    p.fillRect(QRect(TrackLeft(), kStripTop, TrackRight() - TrackLeft(), kStripHeight), strip);
    const auto& markers = m_Model.Markers();
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
        const int x = XOf(markers[static_cast<std::size_t>(i)].position);
        const QRect head(x - kMarkerHalf, kMarkerTop, 2 * kMarkerHalf, kMarkerHeight);
        p.setPen(i == m_Model.Current() ? palette().highlight().color() : palette().dark().color());
        const ColorRef swatch = editor::SwatchColour(markers[static_cast<std::size_t>(i)]);
        p.setBrush(QColor(RedOf(swatch), GreenOf(swatch), BlueOf(swatch)));
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size, so
        // the rectangle is shrunk to keep the marker within 12 by 16.
        p.drawRect(head.adjusted(0, 0, -1, -1));
    }
}

// The model gets the first say: if it takes the press as a new pointer, the markers are not
// searched. Otherwise the first marker in list order under the mouse is pressed, which makes it
// ready to drag. Presses elsewhere change no selection.
void GradientSliderWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // A press ends the add mode, whether or not it added a pointer.
    const bool added = m_Model.ClickTrack(FractionOf(at.x()));
    setCursor(Qt::ArrowCursor);
    if (added) {
        update();
        if (onChanged) onChanged();
        return;
    }
    const auto& markers = m_Model.Markers();
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
        const int x = XOf(markers[static_cast<std::size_t>(i)].position);
        // The reach is 6 pixels to either side of the pointer's position, and only the marker row
        // counts (y from 22 to 37), not the strip above it.
        if (std::abs(at.x() - x) <= kMarkerHalf && at.y() >= kMarkerTop && at.y() < kMarkerTop + kMarkerHeight) {
            m_Model.PressPointer(i);
            update();
            if (onChanged) onChanged();
            return;
        }
    }
}

void GradientSliderWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_Model.addMode) {
        setCursor(AddPointerCursor());
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // The button state is tested as well as the model's drag, so a move without the left button
    // held never shifts a pointer.
    if (!m_Model.Dragging() || !(event->buttons() & Qt::LeftButton)) return;
    const auto say = [](const char* text) { platform::GetHost().Message(text); };
    if (m_Model.DragTo(FractionOf(event->position().toPoint().x()), say)) {
        update();
        if (onChanged) onChanged();
    }
}

void GradientSliderWidget::mouseReleaseEvent(QMouseEvent*) { m_Model.Release(); }

// The model is built from the member's pointers, so m_pMember must stay declared before m_pModel
// in the class: members are initialised in declaration order, not in the order written here.
GradientDialog::GradientDialog(const std::vector<editor::GradientMarker>& markers, QWidget* parent, Lock lock)
    : QDialog(parent),
      m_pMember(std::make_unique<editor::colour::FillOptionDialog>(markers, lock)),
      m_pModel(std::make_unique<editor::GradientPageModel>(m_pMember->Bands())) {
    m_pModel->lockMiddle = lock == Lock::Middle;
    m_pModel->lockFirst = lock == Lock::First;
    m_pModel->kind = m_pMember->radial ? 1 : 0;
    setObjectName(QString("ColourDialog%1").arg(m_pMember->TemplateId()));
    setWindowTitle(editor::kColorOptionCaption);
    auto* layout = new QVBoxLayout(this);
    slider = new GradientSliderWidget(*m_pModel, this);
    slider->setObjectName("slider");
    slider->onChanged = [this] {
        ShowMarker();
        remove->setEnabled(m_pModel->CanDelete());
    };
    layout->addWidget(slider);

    auto* values = new QHBoxLayout;
    // All four boxes report to ApplyEdits, which reads every one of them. No box may therefore
    // change its value unguarded until the last has been created.
    const auto spin = [&](const char* name, const char* tip, int top) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setToolTip(tip);
        box->setRange(0, top);
        values->addWidget(box);
        connect(box, &QSpinBox::valueChanged, this, [this] { ApplyEdits(); });
        return box;
    };
    red = spin("red", "Red (0 - 255)", 255);
    green = spin("green", "Green (0 - 255)", 255);
    blue = spin("blue", "Blue (0 - 255)", 255);
    transparency = spin("transparency", "Transparency (0 - 100 %)", 100);
    transparency->setSuffix("%");
    position = new QLineEdit(this);
    position->setObjectName("position");
    position->setReadOnly(true);
    position->setToolTip("Gradient Pointer Position");
    position->setMaximumWidth(60);
    values->addWidget(position);
    layout->addLayout(values);

    auto* row = new QHBoxLayout;
    linear = new QRadioButton("Linear", this);
    radial = new QRadioButton("Radial", this);
    (m_pModel->kind == 0 ? linear : radial)->setChecked(true);
    // One connection serves both buttons: they exclude each other as siblings, so choosing Radial
    // unticks Linear and arrives here as false, giving kind 1.
    connect(linear, &QRadioButton::toggled, this, [this](bool on) { m_pModel->kind = on ? 0 : 1; });
    // A gradient alone keeps the kind its caller gave.
    for (QRadioButton* b : {linear, radial}) {
        b->setVisible(!m_pMember->gradientOnly);
        b->setEnabled(!m_pMember->gradientOnly);
    }
    add = new QPushButton("Add", this);
    add->setObjectName("add");
    add->setToolTip("Add New Color Pointer");
    remove = new QPushButton("Delete", this);
    remove->setObjectName("delete");
    remove->setToolTip("Delete Selected Color Pointer");
    // Add creates nothing yet. It arms the add mode, and the next left press on the bar places the
    // pointer.
    connect(add, &QPushButton::clicked, this, [this] {
        m_pModel->addMode = true;
        slider->setCursor(AddPointerCursor());
    });
    // The model asks the question through confirm, and a false result leaves the bar and the boxes
    // as they are.
    connect(remove, &QPushButton::clicked, this, [this] {
        const auto confirm = [](const char* question) { return platform::GetHost().AskYesNo(question); };
        if (m_pModel->DeleteCurrent(confirm)) {
            slider->update();
            ShowMarker();
        }
        remove->setEnabled(m_pModel->CanDelete());
    });
    for (QWidget* w : std::initializer_list<QWidget*>{linear, radial, add, remove}) row->addWidget(w);
    row->addStretch();
    ok = new QPushButton("OK", this);
    cancel = new QPushButton("Cancel", this);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    remove->setEnabled(m_pModel->CanDelete());
    ShowMarker();
}

GradientDialog::~GradientDialog() = default;

// Each setValue that changes a box fires valueChanged at once, so the flag must cover them all.
// Without it, going from a red pointer (255, 0, 0) to a blue one (0, 0, 255) would store (0, 0, 0)
// as soon as the red box changed.
void GradientDialog::ShowMarker() {
    m_bShowing = true;
    const editor::GradientMarker& m = m_pModel->CurrentMarker();
    red->setValue(RedOf(m.colour));
    green->setValue(GreenOf(m.colour));
    blue->setValue(BlueOf(m.colour));
    transparency->setValue(m.transparencyPercent);
    position->setText(QString::fromStdString(m_pModel->PositionText()));
    m_bShowing = false;
}

void GradientDialog::ApplyEdits() {
    if (m_bShowing) return;
    m_pModel->SetRgb(red->value(), green->value(), blue->value());
    const auto say = [](const char* text) { platform::GetHost().Message(text); };
    // The model may settle on another value than the one asked for. The box then shows what was
    // taken, under the flag so that the correction does not start a second round.
    const int taken = m_pModel->SetTransparency(transparency->value(), say);
    if (taken != transparency->value()) {
        m_bShowing = true;
        transparency->setValue(taken);
        m_bShowing = false;
    }
    slider->update();
}

// The pointers must be in the member before the dialog ends, because ChooseGradientWithDialog
// reads them from there after exec().
void GradientDialog::accept() {
    m_pMember->Bands() = m_pModel->Markers();
    m_pMember->Ok();
    QDialog::accept();
}

// Escape and the close box also end here, since QDialog routes both to reject().
void GradientDialog::reject() {
    m_pMember->Cancel();
    QDialog::reject();
}

std::optional<std::vector<editor::GradientMarker>> ChooseGradientWithDialog(
    const std::vector<editor::GradientMarker>& markers, QWidget* parent, GradientDialog::Lock lock) {
    GradientDialog dialog(markers, parent, lock);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The result is copied out before the local dialog and its member are destroyed.
    return dialog.Member().Bands();
}

}  // namespace glim::ui
