#pragma once
// A link drawn as text: the parent's font underlined, in blue, on no background. Over the text the
// cursor becomes a hand; a press on the text opens the link's address, or its help topic in help
// mode. A press beside the text, inside the control, does nothing.

#include <QFont>
#include <QWidget>

#include <functional>
#include <string>

namespace glim::ui {

class HyperlinkStatic : public QWidget {
    Q_OBJECT
public:
    explicit HyperlinkStatic(const QString& text = QString(), QWidget* parent = nullptr);

    void SetUrl(const std::string& url) { m_Url = url; }
    // The link opens this help topic instead of an address.
    void SetHelpTopic(const std::string& topic);
    void SetText(const QString& text);
    const std::string& Url() const { return m_Url; }
    const std::string& HelpTopic() const { return m_Topic; }
    bool HelpMode() const { return m_bHelpMode; }
    const QString& Text() const { return m_Text; }
    // The text's extent in the link font, from the control's top left corner.
    QSize TextSize() const;

    // What a press on the text does; unset, an address goes to the system's opener and a topic
    // nowhere.
    std::function<void(const std::string& url)> onOpenUrl;
    std::function<void(const std::string& topic)> onShowHelp;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont LinkFont() const;
    bool OnText(const QPoint& p) const;

    bool m_bHelpMode = false;
    std::string m_Topic;
    QString m_Text;
    std::string m_Url;
};

}  // namespace glim::ui
