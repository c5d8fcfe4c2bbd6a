/*
 * Runs a modal dialog in which the user drags the points of a value curve and gets the curve back
 * as text. The text becomes points when the dialog is built and is formatted from them again on
 * OK; in between, the graph's model holds the edit. Mouse events are handed to that model, which
 * decides what a press or a drag does, and painting reads the lines, labels, handles and curve
 * back from it. Both depend on pixel geometry computed from the widget's size and font, so
 * UpdateLayout runs before a press is tested and before the graph is painted.
 */
#include "ui/dialogs/value_by_frame_dialog.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {
constexpr unsigned kValueByFrameTemplate = 4658;
// The graph keeps one size: its drag arithmetic needs steps of at least a pixel.
constexpr int kSpreadGraphWidth = 380;
constexpr int kSpreadGraphHeight = 280;

// UpdateLayout measures with this font and paintEvent draws with it, so the label width handed to
// the layout is the width the labels really take.
QFont SpreadScaleFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setPointSize(7);
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
}  // namespace

SpreadParmGraph::SpreadParmGraph(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("graph");
    setFixedSize(kSpreadGraphWidth, kSpreadGraphHeight);
    // Moves must arrive with no button held too, or the cursor could not change as it passes over
    // a handle.
    setMouseTracking(true);
    // Qt no longer erases the background, which works because paintEvent covers the whole widget
    // with the canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(CursorFor(kPointsCursorId));
}

void SpreadParmGraph::UpdateLayout() {
    const QFontMetrics metrics(SpreadScaleFont(*this));
    const QString widest = QString::fromLatin1(m_Graph.WidestLabel());
    m_Graph.SetLayout(editor::LayoutValueGraph(RectI{0, 0, width(), height()}, metrics.horizontalAdvance(widest),
                                               metrics.height(), m_Graph.IsSigned()));
}

void SpreadParmGraph::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    if (!m_Canvas.isNull()) m_Canvas = QImage(size(), QImage::Format_RGB32);
}

void SpreadParmGraph::paintEvent(QPaintEvent*) {
    if (m_Canvas.isNull() || m_Canvas.size() != size()) m_Canvas = QImage(size(), QImage::Format_RGB32);
    UpdateLayout();
    const editor::ValueGraphLayout& g = m_Graph.Layout();
    m_Canvas.fill(Qt::white);
    {
        // The inner block ends this painter before the canvas is copied to the screen.
        QPainter p(&m_Canvas);
        const QFont font = SpreadScaleFont(*this);
        const QFontMetrics metrics(font);
        p.setFont(font);
        const QColor grey(127, 127, 127);
        p.setPen(grey);
        for (int y : m_Graph.HorizontalLines()) p.drawLine(g.left, y, g.right, y);
        for (int i = 0; i <= 10; ++i) p.drawLine(g.left + i * g.stepX, g.top, g.left + i * g.stepX, g.bottom);
        p.setPen(QColor(0x3F, 0x3F, 0x3F));
        for (const editor::ValueGraphLabel& label : m_Graph.Labels()) {
            const QString text = QString::fromStdString(label.text);
            const int x = g.left - metrics.horizontalAdvance(text) - 4;
            const int top = label.y - static_cast<int>(metrics.height() * 0.5);
            // drawText wants the baseline, so the ascent is added to the top of a label centred on
            // its line: with a height of 12 and an ascent of 9, a label at y 100 has its top at 94
            // and its baseline at 103.
            p.drawText(x, top + metrics.ascent(), text);
        }
        const QString caption = QString::fromLatin1(editor::kValueByFrameAxisCaption);
        const int cx =
            static_cast<int>((g.left + g.right) * 0.5) - static_cast<int>(metrics.horizontalAdvance(caption) * 0.5);
        p.drawText(cx, g.bottom + 3 + metrics.ascent(), caption);
        const int count = static_cast<int>(m_Graph.Points().size());
        for (int i = 0; i < count; ++i) {
            const PointI c = m_Graph.HandleCentre(i);
            // The square reaches from 4 pixels before the centre to 3 after it: a centre at 50
            // fills pixels 46 to 53.
            p.fillRect(QRect(c.x - 4, c.y - 4, 8, 8), Qt::black);
        }
        p.setPen(QPen(QColor(255, 0, 0), 1));
        // Starts at 1 because a segment joins a vertex to the one before it; with fewer than two
        // points no curve is drawn.
        for (int i = 1; i < count; ++i) {
            const PointI a = m_Graph.CurveVertex(i - 1), b = m_Graph.CurveVertex(i);
            p.drawLine(a.x, a.y, b.x, b.y);
        }
    }
    QPainter screen(this);
    screen.drawImage(0, 0, m_Canvas);
}

void SpreadParmGraph::mousePressEvent(QMouseEvent* event) {
    UpdateLayout();
    const QPoint at = event->position().toPoint();
    // A press the model takes stops here, so the button base class does not enter its pressed
    // state during a drag.
    if (event->button() == Qt::LeftButton && m_Graph.ButtonDown({at.x(), at.y()})) return;
    QAbstractButton::mousePressEvent(event);
}

void SpreadParmGraph::mouseReleaseEvent(QMouseEvent* event) {
    // The release of whichever button ends the drag, not just that of the left one.
    m_Graph.ButtonUp();
    QAbstractButton::mouseReleaseEvent(event);
}

void SpreadParmGraph::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The held button is tested as well as the drag flag, so a drag whose release did not arrive
    // cannot follow a bare pointer.
    if (!m_Graph.IsDragging() || !(event->buttons() & Qt::LeftButton)) {
        setCursor(m_Graph.HandleAt({at.x(), at.y()}) >= 0 ? QCursor(Qt::ArrowCursor) : CursorFor(kPointsCursorId));
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    // A returned point is where the pointer is to be held, in widget coordinates; setPos takes
    // global ones, hence the mapping.
    if (const std::optional<PointI> held = m_Graph.DragTo({at.x(), at.y()}))
        QCursor::setPos(mapToGlobal(QPoint(held->x, held->y)));
    update();
}

ValueByFrameDialog::ValueByFrameDialog(int signedFlag, const std::string& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QString("Dialog%1").arg(kValueByFrameTemplate));
    setWindowTitle(editor::kValueByFrameCaption);
    graph = new SpreadParmGraph(this);
    graph->Graph().SetSigned(signedFlag != 0);
    graph->Graph().SetPoints(editor::ValueByFrameCourse(text, signedFlag != 0));
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(graph);
    auto* side = new QVBoxLayout;
    side->addWidget(help, 0, Qt::AlignRight);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);
    layout->addLayout(side);
    // The size hint is complete once the widgets are in the layout, so the size is fixed after
    // that.
    setFixedSize(sizeHint());
    connect(ok, &QPushButton::clicked, this, &ValueByFrameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // showHelp is looked up at the click, so it may be set after construction; while it is empty
    // the button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(editor::kValueByFrameHelpTopic);
    });
}

void ValueByFrameDialog::accept() {
    // Written before the base class ends exec, since the caller reads Text as soon as exec
    // returns.
    m_Text = editor::FormatValueByFrame(graph->Graph().Points());
    QDialog::accept();
}

std::optional<std::string> EditValueByFrameWithDialog(int signedFlag, const std::string& text, QWidget* parent,
                                                      std::function<void(const std::string&)> showHelp) {
    ValueByFrameDialog dialog(signedFlag, text, parent);
    dialog.showHelp = std::move(showHelp);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Text();
}

}  // namespace glim::ui
