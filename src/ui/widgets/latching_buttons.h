#pragma once
// The push buttons that keep a pushed look: the image button (a strip picture on a push-button
// face, pushed while pressed or checked), the auto-repeat button (an image button that latches
// and holds), the zone image button (a strip frame with click zones), and the text and
// image-and-text toggles that stay pushed once pressed until their owner releases them.

#include "editor/bars/top_bars.h"
#include "editor/palettes/latching_buttons.h"
#include "editor/palettes/tool_palettes.h"

#include <QAbstractButton>
#include <QPixmap>

#include <memory>

namespace glim::ui {

class CToolBarPictures;

// Draws a push-button face over `r`: pushed (sunken) or raised.
void DrawPushFace(QPainter& p, const QWidget& button, const QRect& r, bool pushed);

class CImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CImageButton(QWidget* parent = nullptr);
    // The picture: place `index` of the strip (its disabled picture while disabled); the
    // command the button stands for.
    void SetBitmap(const CToolBarPictures& strip, int index, int commandId);
    // Pushed while the owner keeps it checked.
    void SetChecked(bool latched);
    bool Latched() const { return m_bLatched; }
    int CommandId() const { return m_nCommand; }
    int PictureIndex() const { return m_nIndex; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The look of this draw, from the pressed state.
    virtual editor::palettes::FaceLook Look();
    void DrawImage(QPainter& p, editor::palettes::FaceLook look);

    const CToolBarPictures* m_pStrip = nullptr;
    int m_nIndex = -1;
    int m_nCommand = 0;
    bool m_bLatched = false;
    editor::palettes::FaceLook m_LastLook = editor::palettes::FaceLook::Raised;
};

// An image button that latches on its first press and holds: a press in its hold square holds
// at once, a press held for 200 ms holds, a quicker click emits commandPosted.
class CAutoRepeatButton : public CImageButton {
    Q_OBJECT
public:
    explicit CAutoRepeatButton(QWidget* parent = nullptr);
    ~CAutoRepeatButton() override;
    void SetChecked(bool latched);
    void SetHoldSpot(QPoint spot) { m_HoldSpot = spot; }
    bool Pressed() const { return m_bPressed; }

signals:
    void held();
    void commandPosted(int commandId);

protected:
    editor::palettes::FaceLook Look() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    editor::palettes::LatchingFace m_Face;
    std::unique_ptr<editor::palettes::HoverRepeatPress> m_pHold;
    QPoint m_HoldSpot;
    bool m_bPressed = false;
};

// A frame of a strip (a picture of its lists; -1 all of them side by side) with up to four
// click zones; no face, no frame.
class CZoneImageButton : public QAbstractButton {
    Q_OBJECT
public:
    CZoneImageButton(const CToolBarPictures& strip, editor::bars::ZoneSwitch zones, QWidget* parent = nullptr);
    void SetFrame(int frameIndex);
    int Frame() const { return m_Zones.Frame(); }
    const editor::bars::ZoneSwitch& Zones() const { return m_Zones; }
    // The command of the zone at x (button coordinates), 0 outside every zone.
    int HitZone(int x) const { return m_Zones.ClickAt(x); }
    QSize sizeHint() const override;

signals:
    void zoneClicked(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const CToolBarPictures& m_Strip;
    editor::bars::ZoneSwitch m_Zones;
};

// A text button that stays pushed once pressed; its text does not move.
class CTextToggleButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CTextToggleButton(const QString& text, QWidget* parent = nullptr);
    void SetChecked(bool latched);
    bool Latched() const { return m_Face.Latched(); }
    // Hidden: the button is an empty face.
    void SetShown(bool shown);
    // How many times the face was drawn (a press on a latched button draws nothing new).
    int Draws() const { return m_nDraws; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    virtual void DrawContent(QPainter& p, bool latched);

    editor::palettes::LatchingFace m_Face;
    bool m_bSkip = false;
    bool m_bShown = true;
    int m_nDraws = 0;
    QPixmap m_Cache;
};

// A text toggle with a picture at (3, 4) and its text after it; latched, the picture sits on a
// white checkerboard.
class CImageTextToggleButton : public CTextToggleButton {
    Q_OBJECT
public:
    CImageTextToggleButton(const QString& text, QWidget* parent = nullptr);
    // The picture on a see-through ground; the face colour fills behind it.
    void LoadBitmaps(const QPixmap& picture);
    const QPixmap& NormalPicture() const { return m_Normal; }
    const QPixmap& LatchedPicture() const { return m_Latched; }
    QSize sizeHint() const override;

protected:
    void DrawContent(QPainter& p, bool latched) override;

private:
    QPixmap m_Normal;
    QPixmap m_Latched;
};

}  // namespace glim::ui
