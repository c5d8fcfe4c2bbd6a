/*
 * Builds the floating tool palettes and their fly-out bars from the tables in editor::palettes and
 * turns mouse input into callbacks. A palette makes a button for each control it finds in its
 * table; a click asks PressCommand which command to send through onCommand, while a corner press
 * or a hold asks for a fly-out through onFlyout. UpdateButtons reads the enabled and lit states
 * from the host, which the palette keeps by reference and which must therefore outlive it.
 * Callbacks are looked up when they are needed, so they can be set after construction, and an
 * unset one drops the event.
 */
#include "ui/mainframe/tool_palette.h"

#include "editor/controls/owner_drawn.h"
#include "editor/table/command_table.h"
#include "ui/mainframe/status_prompts.h"
#include "ui/widgets/bitmap_background.h"
#include "ui/widgets/owner_drawn_buttons.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace glim::ui {

namespace {

using editor::palettes::PaletteButton;

// A command without a tip is labelled with its number, so the button still has a tip and an
// accessible name.
QString CommandLabel(int command) {
    const QString tip = ToolTipText(command);
    return tip.isEmpty() ? QString::number(command) : tip;
}

// The rows of the Tools palette, two buttons each; the Wizards palette is one column.
constexpr int kToolsRows[][2] = {{1449, 1460}, {1461, 1486}, {1531, 1465}, {1487, 1912}, {1463, 1462},
                                 {1471, 1466}, {1467, 1472}, {1469, 1470}, {1468, 1936}};

}  // namespace

CPaletteButton::CPaletteButton(const PaletteButton& button, QWidget* parent)
    : CHoverRepeatButton(parent), m_Button(button), m_nCommand(button.command) {
    // Holding a tool button does nothing until the palette gives it held actions.
    SetHoldRepeat(false);
    setObjectName(QString("PaletteButton%1").arg(button.control));
    setToolTip(QString::fromUtf8(button.tip));
    setStatusTip(StatusPromptText(button.command));
    // A click on a tool leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button when the pointer enters or leaves, which the pointer test in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
}

void CPaletteButton::SetCommand(int command, const QString& label, int image) {
    m_nCommand = command;
    setToolTip(label);
    setStatusTip(StatusPromptText(command));
    if (image >= 0 && m_Strip == PictureStrip::Tools) m_nPicture = image;
    update();
}

void CPaletteButton::SetPicture(PictureStrip strip, int index) {
    m_Strip = strip;
    m_nPicture = index;
    update();
}

void CPaletteButton::SetLit(bool lit) {
    // UpdateButtons sets every button on each pass, so an unchanged state must not cost a repaint.
    if (m_bLit == lit) return;
    m_bLit = lit;
    update();
}

void CPaletteButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An outline of one pixel is drawn one past the rectangle's width and height, so at 34 x 30
    // the rectangle is 33 x 29 and its right and bottom edges still fall inside the button.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QPalette& pal = palette();
    // Pointed at only while the pointer is really on it: a menu the button opens takes the
    // pointer's crossings while it is open, so the window may go on counting the button as under
    // the mouse after the pointer has left it.
    const bool pointed = underMouse() && rect().contains(mapFromGlobal(QCursor::pos()));
    // A disabled button is never hot, even while it is lit.
    const bool hot = isEnabled() && (m_bLit || isDown() || pointed);
    // Lit and hot buttons get the flat highlight tint, framed in the highlight colour.
    const QColor highlight = pal.color(QPalette::Highlight);
    if (hot) {
        p.fillRect(r, isDown() ? highlight.lighter(160) : QColor(0xC1, 0xD2, 0xEE));
        p.setPen(highlight);
    } else {
        p.fillRect(r, pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Mid));
    }
    p.drawRect(r);
    // The picture comes from the hot list while lit or under the mouse and from the disabled list
    // while disabled. A lit button with a lit picture shows it on white; a button at rest shows it
    // on the button face.
    const int list = !isEnabled() ? editor::bars::ToolBarImages::kDisabled
                     : hot        ? editor::bars::ToolBarImages::kHot
                                  : editor::bars::ToolBarImages::kNormal;
    QPixmap picture = Pictures(m_Strip).Picture(m_nPicture, list);
    // A lit button is recoloured only if its table entry has a hot image, and an unlit one only at
    // rest. An unlit button that is pressed or pointed at shows its hot picture as it is, and so
    // does a disabled button its disabled one.
    if (!picture.isNull() && isEnabled() && (m_bLit ? m_Button.hotImage : !hot)) {
        QImage recoloured = picture.toImage();
        if (m_bLit)
            SetBitmapBackgroundWhite(recoloured, 0);
        else
            SetBitmapBackgroundToFace(recoloured, 0, pal.color(QPalette::Button).rgb(),
                                      screen() ? screen()->depth() : 32);
        picture = QPixmap::fromImage(recoloured);
    }
    if (!picture.isNull()) {
        // Centred in whole pixels: a 16 x 16 picture on a 34 x 30 button lands at 9, 7, and at 10,
        // 8 while pressed.
        const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
        p.drawPixmap(at + (isDown() ? QPoint(1, 1) : QPoint()), picture);
    }
    p.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::ButtonText));
    // The hold marker takes the place of the fly-out corner, in step with mousePressEvent, which
    // ignores the corner on held buttons.
    if (IsHeld()) {
        // A held button announces its held action with the hold marker.
        if (isEnabled()) DrawHoldMarker(p, HoldMarker());
    } else if (m_Button.flyoutBar) {
        // The corner that opens the group's fly-out.
        const QPoint c = rect().bottomRight();
        // For a 34 x 30 button the corner is 33, 29 and the triangle runs through 29, 29 and 33,
        // 25.
        const QPoint tri[3] = {c + QPoint(-4, 0), c, c + QPoint(0, -4)};
        p.setBrush(p.pen().color());
        p.drawPolygon(tri, 3);
    }
}

void CPaletteButton::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A corner press ends here and never reaches the base class, so the button does not go down
    // and no click follows. The light goes out until UpdateButtons next sets it.
    if (!IsHeld() && event->button() == Qt::LeftButton && m_Button.flyoutBar && isEnabled() &&
        editor::palettes::IsCornerPress({0, 0, width(), height()}, {at.x(), at.y()})) {
        SetLit(false);
        emit cornerPressed();
        event->accept();
        return;
    }
    CHoverRepeatButton::mousePressEvent(event);
}

QPoint CPaletteButton::HoldMarker() const {
    const PointI at = editor::controls::HoldMarkerAt({0, 0, width(), height()});
    return {at.x, at.y};
}

void CPaletteButton::SetHoldActions(std::function<void()> click, std::function<void()> held) {
    m_Click = std::move(click);
    m_Held = std::move(held);
    // IsHeld reads this same switch, so from here on the button counts as held in painting and in
    // mouse handling.
    SetHoldRepeat(true);
}

// A held tool button's click and hold are the palette's, not its command posted.
void CPaletteButton::OnClick() {
    if (m_Click) m_Click();
}

void CPaletteButton::OnHold() {
    if (m_Held) m_Held();
}

CFlyoutBar::CFlyoutBar(const editor::palettes::FlyoutBar& bar, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_nBarId(bar.barId) {
    setObjectName(QString("FlyoutBar%1").arg(bar.barId));
    // Closing the bar destroys it, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    const CToolBarPictures& pictures = FlyoutPictures(bar.barId);
    int index = 0;
    for (int command : bar.buttons) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("FlyoutButton%1").arg(command));
        // The tool's picture; its words are the tip and the accessible name.
        b->setIcon(pictures.Icon(index++));
        b->setIconSize(pictures.PictureSize());
        b->setAccessibleName(CommandLabel(command));
        b->setToolTip(CommandLabel(command));
        b->setStatusTip(StatusPromptText(command));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, command] {
            if (onChosen) onChosen(command);
        });
        row->addWidget(b);
    }
}

int CFlyoutBar::AddDropDownButton(std::function<void(int command)> owner, int buttonId, int menuId) {
    m_bDropDownStyle = true;
    auto* menu = new QMenu(this);
    ClearPromptOnHide(*menu, *this);
    m_DropDownButtons.push_back({buttonId, menuId, std::move(owner), menu});
    // The menu is read when it drops, under the button's left edge.
    connect(menu, &QMenu::aboutToShow, this, [this, buttonId] {
        for (const DropDownButton& r : m_DropDownButtons)
            if (r.nButtonId == buttonId) {
                FillDropDown(r);
                return;
            }
    });
    // If the bar has no such button, the record and its menu still exist, but nothing on the bar
    // opens the menu.
    if (auto* button = findChild<QToolButton*>(QString("FlyoutButton%1").arg(buttonId))) {
        button->setMenu(menu);
        // Only the arrow opens the menu; a click on the rest of the button still chooses its own
        // command.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return static_cast<int>(m_DropDownButtons.size()) - 1;
}

QMenu* CFlyoutBar::DropDownMenu(int buttonId) const {
    for (const DropDownButton& r : m_DropDownButtons)
        if (r.nButtonId == buttonId) return r.menu;
    return nullptr;
}

void CFlyoutBar::FillDropDown(const DropDownButton& record) {
    // The menu is rebuilt at each opening, so the old entries have to go first or they would pile
    // up.
    record.menu->clear();
    const std::vector<editor::cmd::MenuNode> menu = editor::cmd::BuildMenu(record.nMenuId);
    const auto first = std::find_if(menu.begin(), menu.end(), [](const auto& node) { return node.IsPopup(); });
    // Without a pop-up in the menu the drop-down stays empty.
    if (first == menu.end()) return;
    for (const editor::cmd::MenuNode& node : first->items) {
        if (node.IsSeparator()) {
            record.menu->addSeparator();
        } else if (!node.IsPopup()) {
            const int command = node.id;
            // The action keeps its own copy of the function and so does not depend on where the
            // record lies in the vector.
            auto owner = record.pOwner;
            QAction* item = record.menu->addAction(QString::fromStdString(node.text), this, [owner, command] {
                if (owner) owner(command);
            });
            ShowPromptOnHover(*item, command, *this);
        }
    }
}

CToolPalette::CToolPalette(int paletteTemplate, const editor::palettes::PaletteHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_nTemplate(paletteTemplate), m_Host(host) {
    setObjectName(QString("ToolPalette%1").arg(paletteTemplate));
    setWindowTitle(paletteTemplate == editor::palettes::kToolsPalette ||
                           paletteTemplate == editor::palettes::kBonesPalette
                       ? "Tools"
                       : QString());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    auto add = [&](int control, int row, int column) {
        const PaletteButton* b = editor::palettes::FindPaletteButton(paletteTemplate, control);
        // A control that the template's table lacks leaves its cell empty.
        if (!b) return;
        auto* button = new CPaletteButton(*b, this);
        if (b->image < 0)
            button->SetPicture(PictureStrip::Fill, 0);
        else
            button->SetPicture(
                paletteTemplate == editor::palettes::kWizardPalette ? PictureStrip::WizardTools : PictureStrip::Tools,
                b->image);
        // The command is read at the time of the click, so a tool put on the button later by
        // SetCommand is the one sent. A result of 0 from PressCommand sends nothing.
        const auto send = [this, button] {
            const int command =
                editor::palettes::PressCommand(button->Button(), button->Command(), m_Host.FrameScope());
            if (command != 0 && onCommand) onCommand(command);
        };
        if (editor::palettes::IsHeldButton(*b)) {
            button->SetHoldActions(send, [this, button] {
                // The bar is looked up in the Tools table by control number, even when this
                // palette uses another template.
                const PaletteButton* tools =
                    editor::palettes::FindPaletteButton(editor::palettes::kToolsPalette, button->Button().control);
                if (tools && tools->flyoutBar && onFlyout) onFlyout(*button, tools->flyoutBar);
            });
        } else {
            connect(button, &QAbstractButton::clicked, this, send);
        }
        connect(button, &CPaletteButton::cornerPressed, this, [this, button] {
            if (onFlyout) onFlyout(*button, button->Button().flyoutBar);
        });
        grid->addWidget(button, row, column);
        m_Buttons.push_back(button);
    };
    if (paletteTemplate == editor::palettes::kToolsPalette) {
        int row = 0;
        for (const auto& pair : kToolsRows) {
            add(pair[0], row, 0);
            add(pair[1], row, 1);
            ++row;
        }
    } else {
        int row = 0;
        // The other palettes follow the order of their own table, one button a row.
        for (const PaletteButton& b : editor::palettes::PaletteButtons(paletteTemplate)) add(b.control, row++, 0);
    }
    UpdateButtons();
}

CPaletteButton* CToolPalette::ButtonOf(int control) const {
    for (CPaletteButton* b : m_Buttons)
        if (b->Button().control == control) return b;
    return nullptr;
}

void CToolPalette::ShowOptionsPanel(QWidget* panel) {
    // The old panel is hidden at once but deleted later, since the change may come from one of its
    // own handlers. Passing the panel already on view would delete it, which is why SelectPage
    // refreshes that one instead.
    if (m_pOptionsPanel) {
        m_pOptionsPanel->hide();
        m_pOptionsPanel->deleteLater();
    }
    m_pOptionsPanel = panel;
    if (!panel) return;
    // The cast holds because the constructor installs a grid layout.
    auto* grid = static_cast<QGridLayout*>(layout());
    // The row count is the first free row, row 9 under nine rows of buttons. It does not shrink
    // when a panel goes, so the next panel takes row 10; the panel spans both columns.
    grid->addWidget(panel, grid->rowCount(), 0, 1, 2);
    panel->show();
}

void CToolPalette::UpdateButtons() {
    for (CPaletteButton* b : m_Buttons) {
        const editor::palettes::ButtonState state = editor::palettes::UpdateButton(b->Button(), m_Host);
        b->setEnabled(state.enabled);
        b->SetLit(state.lit);
    }
}

void CToolPalette::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The outer corner: the point move() takes when the palette opens again.
    if (onMoved) onMoved(pos().x(), pos().y());
}

// Once the status tip has been passed on, the base class does not see the event.
bool CFlyoutBar::event(QEvent* event) { return PassStatusTipToParent(*this, event) || QWidget::event(event); }

bool CToolPalette::event(QEvent* event) { return PassStatusTipToParent(*this, event) || QWidget::event(event); }

void CToolPalette::closeEvent(QCloseEvent* event) {
    // The palette closes through the window's Views/Tools only.
    event->ignore();
}

}  // namespace glim::ui
