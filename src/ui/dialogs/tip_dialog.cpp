/*
 * Lays out the tip window and runs it modally over a tip model that the dialog holds by value.
 * RunTipOfTheDay finds the tips file and builds the dialog, and Show runs it if the model could
 * open that file. "Next tip" advances the model and redraws the label, while the start-up box goes
 * back to the model in accept alone.
 */
#include "ui/dialogs/tip_dialog.h"

#include "base/app/fun_app.h"
#include "base/files/folders.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace glim::ui {

namespace {

// A small light bulb drawn on the strip's grey.
QPixmap TipBulbPicture(const QColor& background) {
    QPixmap picture(26, 32);
    // A new QPixmap has undefined contents, so it is filled before anything is drawn on it.
    picture.fill(background);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QRectF(3, 1, 20, 20));
    p.setBrush(QColor(170, 170, 170));
    // The base starts at 20.5, just above the bulb's lower edge at 21, so it has to be drawn after
    // the bulb to cover the join. The half-pixel coordinates keep its one-pixel lines sharp under
    // antialiasing.
    p.drawRect(QRectF(8.5, 20.5, 9, 8));
    p.drawLine(QPointF(8.5, 23.5), QPointF(17.5, 23.5));
    p.drawLine(QPointF(8.5, 26.5), QPointF(17.5, 26.5));
    return picture;
}

QString TipText(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

TipDialog::TipDialog(platform::AppProfile& profile, const std::filesystem::path& tipsFile, QWidget* parent)
    : QDialog(parent), m_Model(profile, tipsFile) {
    setObjectName("Tip107");
    setWindowTitle(editor::kTipCaption);
    auto* layout = new QVBoxLayout(this);
    auto* pane = new QFrame(this);
    pane->setObjectName("tipPane");
    pane->setFrameShape(QFrame::Box);
    pane->setAutoFillBackground(true);
    QPalette white = pane->palette();
    // The pane takes the colour of text fields from the palette instead of a fixed white, so it
    // follows the user's theme.
    white.setColor(QPalette::Window, palette().color(QPalette::Base));
    pane->setPalette(white);
    auto* paneLayout = new QHBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 8, 8);
    const QColor shadow = palette().color(QPalette::Dark);
    auto* strip = new QLabel(pane);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, shadow);
    strip->setPalette(grey);
    // Drawn on the strip's own colour, so the edges of the picture do not show.
    strip->setPixmap(TipBulbPicture(shadow));
    strip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    strip->setContentsMargins(6, 8, 6, 0);
    paneLayout->addWidget(strip);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(editor::kTipHeading, pane);
    QFont bold = heading->font();
    bold.setBold(true);
    // Scaled from the label's own font: 10 points become 14.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    heading->setFont(bold);
    texts->addWidget(heading);
    auto* line = new QFrame(pane);
    line->setFrameShape(QFrame::HLine);
    texts->addWidget(line);
    tip = new QLabel(TipText(m_Model.Tip()), pane);
    tip->setObjectName("tip");
    tip->setWordWrap(true);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip->setMinimumSize(320, 90);
    texts->addWidget(tip, 1);
    paneLayout->addLayout(texts, 1);
    layout->addWidget(pane, 1);

    auto* buttons = new QHBoxLayout;
    startUp = new QCheckBox("&Show tips on startup", this);
    startUp->setChecked(m_Model.showAtStartUp);
    next = new QPushButton("Next tip", this);
    // An auto-default button takes over Enter when it has the focus. With this off, Enter still
    // means OK after "Next tip" has been clicked.
    next->setAutoDefault(false);
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    buttons->addWidget(startUp);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    connect(next, &QPushButton::clicked, this, [this] {
        m_Model.NextTip();
        tip->setText(TipText(m_Model.Tip()));
        // The box is read back only on OK: it shows the state the dialog opened with again.
        startUp->setChecked(m_Model.showAtStartUp);
    });
    connect(ok, &QPushButton::clicked, this, &TipDialog::accept);
}

void RunTipOfTheDay(const app::CFunApp& app, platform::AppProfile& profile, QWidget* owner) {
    const std::string& set = app.m_strProgramFolder;
    const std::filesystem::path folder = !set.empty() ? std::filesystem::path(set) : platform::ProgramDataFolder();
    // The dialog is built even when the file is missing; Show then returns without putting up a
    // window.
    TipDialog dialog(profile, editor::TipsFilePath(folder), owner);
    dialog.Show();
}

void TipDialog::Show() {
    if (m_Model.IsOpen()) exec();
}

void TipDialog::accept() {
    // Stored before Ok, which takes no arguments and so can see the box's state only through the
    // model. Closing the window by Escape or its close button goes through reject and leaves the
    // setting as it was.
    m_Model.showAtStartUp = startUp->isChecked();
    m_Model.Ok();
    QDialog::accept();
}

}  // namespace glim::ui
