#include "ui/mainframe/top_bars.h"

#include "editor/commands/command_table.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace glim::ui {

namespace {

QLabel* ReadOut(const char* name, int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(width);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void AddCommand(QToolBar* bar, const std::function<QAction*(int)>& actionOf, int id, const char* iconText) {
    if (QAction* a = actionOf(id)) {
        if (iconText) a->setIconText(iconText);
        const std::string_view tip = editor::cmd::ToolTipOf(id);
        if (!tip.empty()) a->setToolTip(QString::fromUtf8(tip.data(), static_cast<int>(tip.size())));
        bar->addAction(a);
    }
}

}  // namespace

CNavBar::CNavBar(const std::function<QAction*(int)>& actionOf, QWidget* parent) : QToolBar(tr("Navigation"), parent) {
    setObjectName("NavBar");
    m_pFrame = ReadOut("KeyFrameField", 100, this);
    m_pTime = ReadOut("ElapsedSecondsField", 50, this);
    addWidget(m_pFrame);
    addWidget(m_pTime);
    AddCommand(this, actionOf, 111, "|<");
    m_pSlider = new QScrollBar(Qt::Horizontal, this);
    m_pSlider->setObjectName("KeyFrameSlider");
    m_pSlider->setToolTip("Scroll Key Frames");
    m_pSlider->setPageStep(1);
    m_pSlider->setRange(1, 1);
    m_pSlider->setMinimumWidth(125);
    connect(m_pSlider, &QAbstractSlider::actionTriggered, this, &CNavBar::OnSliderAction);
    addWidget(m_pSlider);
    AddCommand(this, actionOf, 112, ">|");
    AddCommand(this, actionOf, 496, "Play");
    AddCommand(this, actionOf, 860, "Add");
    AddCommand(this, actionOf, 4143, "Del");
    m_pInterval = ReadOut("IntervalField", 70, this);
    addWidget(m_pInterval);
    AddCommand(this, actionOf, 826, "Dur");
    m_pScene = ReadOut("SceneNameField", 80, this);
    m_pSceneAction = addWidget(m_pScene);
    m_pSelectScene = actionOf(922);
    AddCommand(this, actionOf, 922, "Scene");
}

void CNavBar::Show(const editor::bars::NavReadouts& r) {
    // Setting the range and value must not come back as a move.
    m_bShowing = true;
    m_pSlider->setRange(1, r.rangeMax);
    m_pSlider->setValue(r.position);
    m_bShowing = false;
    m_nSceneFirst = r.sceneFirst;
    m_pFrame->setText(QString::fromStdString(r.frameText));
    m_pTime->setText(QString::fromStdString(r.timeText));
    m_pInterval->setText(QString::fromStdString(r.intervalText));
    m_pScene->setText(QString::fromStdString(r.sceneName));
    m_pSceneAction->setVisible(r.showSceneControls);
    if (m_pSelectScene) m_pSelectScene->setVisible(r.showSceneControls);
}

void CNavBar::OnSliderAction(int action) {
    if (m_bShowing) return;
    using editor::bars::ScrollCode;
    ScrollCode code = ScrollCode::Other;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = ScrollCode::LineLeft;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = ScrollCode::PageLeft;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = ScrollCode::LineRight;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = ScrollCode::PageRight;
            break;
        case QAbstractSlider::SliderMove:
            code = ScrollCode::ThumbTrack;
            break;
        default:
            break;
    }
    // The bar does not move its own thumb: the window shows the key frame it went to.
    const int position = m_pSlider->value();
    const int thumb = m_pSlider->sliderPosition();
    m_pSlider->setSliderPosition(position);
    const bool playing = isPlaying && isPlaying();
    if (auto target =
            editor::bars::NavScrollTarget(code, position, m_pSlider->maximum(), m_nSceneFirst, thumb, playing))
        if (onGoToKeyFrame) onGoToKeyFrame(*target);
}

CNavBarX::CNavBarX(QWidget* parent) : QToolBar(tr("Navigation"), parent) {
    setObjectName("NavBarX");
    m_pFrame = ReadOut("KeyFrameField", 100, this);
    addWidget(m_pFrame);
}

void CNavBarX::SetFrameText(const QString& text) { m_pFrame->setText(" " + text); }

CListsBar::CListsBar(int barId, bool large, const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : QToolBar(tr("Lists"), parent), m_nBarId(barId) {
    setObjectName(QString("ListsBar%1").arg(barId));
    if (barId == editor::bars::kListsBarA) {
        for (int id : editor::bars::BarButtons(barId, large)) {
            if (id == 0) {
                addSeparator();
            } else if (id == 4174) {
                m_pZoom = new QComboBox(this);
                m_pZoom->setObjectName("ZoomList");
                for (const std::string& text : editor::bars::ZoomListTexts())
                    m_pZoom->addItem(QString::fromStdString(text));
                m_pZoom->setCurrentIndex(1);
                connect(m_pZoom, &QComboBox::activated, this, [this](int index) {
                    if (onZoom) onZoom(editor::bars::GetZoomFactor(index));
                });
                addWidget(m_pZoom);
            } else if (id != 670 && id != 671) {
                AddCommand(this, actionOf, id, nullptr);
            }
        }
    } else {
        auto* wizards = new QComboBox(this);
        wizards->setObjectName("WizardList");
        for (const std::string& text : editor::bars::WizardListTexts()) wizards->addItem(QString::fromStdString(text));
        addWidget(wizards);
    }
    // The level switch: Wizards and Basic.
    addSeparator();
    const editor::bars::ZoneSwitch style = editor::bars::StyleSwitch();
    for (const editor::bars::Zone& zone : style.Zones()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("LevelSwitch%1").arg(zone.command));
        b->setText(zone.command == 779 ? "Wizards" : "Basic");
        b->setToolTip(zone.command == 779 ? "Wizards" : "Basic Skill Level");
        const int command = zone.command;
        connect(b, &QToolButton::clicked, this, [this, command] {
            if (onCommand) onCommand(command);
        });
        addWidget(b);
    }
}

void CListsBar::SelectZoom(float zoom) {
    if (m_pZoom) m_pZoom->setCurrentIndex(editor::bars::FindZoomIndex(zoom));
}

}  // namespace glim::ui
