/*
 * Shows a line of text as a link and sends a press on it to a callback or to the default opener.
 * Painting, size hint and hit test share one font and one measured size, so the clickable area
 * matches the drawn text. The help mode flag decides which target a press uses.
 */
#include "ui/widgets/hyperlink_static.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "editor/commands/help_commands.h"
#include "ui/widgets/cursor_pictures.h"

namespace glim::ui {

HyperlinkStatic::HyperlinkStatic(const QString& text, QWidget* parent) : QWidget(parent), m_Text(text) {
    setMouseTracking(true);
    setAccessibleName(text);
}

void HyperlinkStatic::SetHelpTopic(const std::string& topic) {
    // Nothing here turns help mode off again; a later SetUrl stores the address, but presses still
    // go to the topic.
    m_Topic = topic;
    m_bHelpMode = true;
}

void HyperlinkStatic::SetText(const QString& text) {
    m_Text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QFont HyperlinkStatic::LinkFont() const {
    // Takes the parent's font at each call, so nothing has to be cached or refreshed.
    QFont f = parentWidget() ? parentWidget()->font() : font();
    f.setUnderline(true);
    return f;
}

QSize HyperlinkStatic::TextSize() const {
    const QFontMetrics metrics(LinkFont());
    return {metrics.horizontalAdvance(m_Text), metrics.height()};
}

QSize HyperlinkStatic::sizeHint() const { return TextSize(); }

bool HyperlinkStatic::OnText(const QPoint& p) const {
    const QSize size = TextSize();
    return p.x() >= 0 && p.x() < size.width() && p.y() >= 0 && p.y() < size.height();
}

void HyperlinkStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont f = LinkFont();
    painter.setFont(f);
    painter.setPen(QColor(0, 0, 255));
    // drawText takes the baseline, so the ascent puts the top of the text at y = 0, where OnText
    // expects it.
    painter.drawText(0, QFontMetrics(f).ascent(), m_Text);
}

void HyperlinkStatic::mouseMoveEvent(QMouseEvent* event) {
    setCursor(OnText(event->position().toPoint()) ? CursorFor(kLinkCursorId) : QCursor(Qt::ArrowCursor));
    QWidget::mouseMoveEvent(event);
}

void HyperlinkStatic::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void HyperlinkStatic::changeEvent(QEvent* event) {
    // The link follows its parent's font.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void HyperlinkStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnText(event->position().toPoint())) {
        if (m_bHelpMode) {
            // Without a handler the press does nothing; it does not fall back to the address.
            if (onShowHelp) onShowHelp(m_Topic);
        } else if (onOpenUrl) {
            onOpenUrl(m_Url);
        } else {
            editor::OpenUrlQuietly(m_Url);
        }
    }
    QWidget::mousePressEvent(event);
}

}  // namespace glim::ui
