/*
 * Builds the editor's navigation bars, the lists bars and the mode bars for movie clips, buttons,
 * bones and single stepping. Most buttons are tied to the window's actions found through actionOf:
 * the enabled state flows from action to button and a click from button to action, while zoom
 * choices and key frame moves leave through callbacks. The navigation slider does not keep a
 * user's move; it reports a target key frame and waits for Show to bring the new position. A mode
 * bar's constructor calls Build, which walks the bar's button table and asks the derived bar for
 * the widget at each placeholder, so setters that touch those widgets must run after Build.
 */
#include "ui/mainframe/top_bars.h"

#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/table/control_ids.h"
#include "ui/mainframe/status_prompts.h"
#include "ui/widgets/flat_progress.h"
#include "ui/widgets/latching_buttons.h"
#include "ui/widgets/step_button.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QAbstractItemView>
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
    // Only the minimum is set, so a longer text can still widen the field.
    label->setMinimumWidth(width);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// The window's command on the bar, showing its picture; its words are the tool tip. The picture
// stays off the menus, which show the command's words.
void AddCommand(QToolBar* bar, const std::function<QAction*(int)>& actionOf, int id, const QIcon& picture) {
    // An id for which the window has no action adds nothing to the bar.
    if (QAction* a = actionOf(id)) {
        a->setIcon(picture);
        a->setIconVisibleInMenu(false);
        // An empty tip is not set, so the action keeps the tip it has.
        if (const QString tip = ToolTipText(id); !tip.isEmpty()) a->setToolTip(tip);
        bar->addAction(a);
    }
}

// An image button of the navigation bar: picture `index` of the bar's strip; it runs the
// window's command and follows its enabled state.
CImageButton* AddImageButton(QToolBar* bar, const std::function<QAction*(int)>& actionOf, int id, int index) {
    auto* button = new CImageButton(bar);
    // CNavBar::ImageButton finds the button again by this name, so both must build it the same
    // way.
    button->setObjectName(QString("ImageButton%1").arg(id));
    button->SetBitmap(Pictures(PictureStrip::NavButtons), index, id);
    button->setToolTip(ToolTipText(id));
    button->setStatusTip(StatusPromptText(id));
    button->setAccessibleName(ToolTipText(id));
    button->setFixedSize(35, 23);
    if (QAction* action = actionOf(id)) {
        button->setEnabled(action->isEnabled());
        // The button is enabled only while its action is enabled and it counts as shown. Without
        // the second test, a change of the action would enable a button that ShowSceneControls has
        // switched off. The connection ends with the button, which is its context object.
        QObject::connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled() && button->property("shown").toBool());
        });
        QObject::connect(button, &QAbstractButton::clicked, action, [action] {
            if (action->isEnabled()) action->trigger();
        });
    } else {
        // Without an action there is nothing to run or follow, so the button stays grey.
        button->setEnabled(false);
    }
    // An unset property reads as false, and the next change of the action would then disable the
    // button for good.
    button->setProperty("shown", true);
    bar->addWidget(button);
    return button;
}

// First and Last Key Frame show the step glyphs; the button runs the command's action.
void AddStepCommand(QToolBar* bar, const std::function<QAction*(int)>& actionOf, int id, StepGlyph glyph,
                    StepButton*& button) {
    QAction* a = actionOf(id);
    // Without an action the caller's pointer is left as it was.
    if (!a) return;
    if (const QString tip = ToolTipText(id); !tip.isEmpty()) a->setToolTip(tip);
    button = new StepButton(glyph, bar);
    button->setObjectName(glyph == StepGlyph::Back ? "StepBack" : "StepForward");
    // The default action brings its tip, its enabled state and its triggering with it, so the
    // connections made in AddImageButton are not needed here.
    button->setDefaultAction(a);
    bar->addWidget(button);
}

}  // namespace

// Widgets appear from left to right in the order they are added, so the order of the calls below
// is the layout of the bar.
CNavBar::CNavBar(const std::function<QAction*(int)>& actionOf, QWidget* parent) : QToolBar(tr("Navigation"), parent) {
    setObjectName("NavBar");
    m_pFrame = ReadOut("KeyFrameField", 100, this);
    m_pFrame->setToolTip("Key Frame");
    m_pTime = ReadOut("ElapsedSecondsField", 50, this);
    m_pTime->setToolTip("Elapsed Seconds");
    addWidget(m_pFrame);
    addWidget(m_pTime);
    AddStepCommand(this, actionOf, editor::cmd::ID_FIRST_KEY_FRAME, StepGlyph::Back, m_pSteps[0]);
    m_pSlider = new QScrollBar(Qt::Horizontal, this);
    m_pSlider->setObjectName("KeyFrameSlider");
    m_pSlider->setToolTip("Scroll Key Frames");
    m_pSlider->setPageStep(1);
    // Key frames count from 1; until the first Show the slider has a single position and cannot
    // move.
    m_pSlider->setRange(1, 1);
    // This signal comes after the slider position has moved but before the value follows, which
    // lets OnSliderAction take the move back.
    connect(m_pSlider, &QAbstractSlider::actionTriggered, this, &CNavBar::OnSliderAction);
    addWidget(m_pSlider);
    AddStepCommand(this, actionOf, editor::cmd::ID_LAST_KEY_FRAME, StepGlyph::Forward, m_pSteps[1]);
    AddImageButton(this, actionOf, editor::cmd::ID_PLAY_MOVIE, 0);
    AddImageButton(this, actionOf, editor::cmd::ID_ADD_FRAME, 1);
    AddImageButton(this, actionOf, editor::cmd::ID_DELETE_FRAME, 2);
    m_pInterval = ReadOut("IntervalField", 70, this);
    m_pInterval->setToolTip("Interval between this Frame and Next");
    addWidget(m_pInterval);
    AddImageButton(this, actionOf, editor::cmd::ID_FRAME_DURATION, 3);
    // Blank button-face fillers keep the places of the scene controls while those are hidden.
    const auto filler = [this](const char* name, int width) {
        auto* blank = new QWidget(this);
        blank->setObjectName(name);
        blank->setFixedWidth(width);
        blank->setAutoFillBackground(true);
        blank->setBackgroundRole(QPalette::Button);
        return blank;
    };
    m_pSceneFillers[0] = filler("SceneFiller1", 80);
    // A widget on a tool bar is shown and hidden through the action that addWidget returns, so the
    // actions are kept as well as the widgets.
    m_pFillerActions[0] = addWidget(m_pSceneFillers[0]);
    m_pScene = ReadOut("SceneNameField", 80, this);
    m_pSceneAction = addWidget(m_pScene);
    m_pSceneFillers[1] = filler("SceneFiller2", 23);
    m_pFillerActions[1] = addWidget(m_pSceneFillers[1]);
    m_pSelectSceneButton = AddImageButton(this, actionOf, editor::cmd::ID_SELECT_SCENE, 4);
    // AddImageButton returns the button and not its bar action, which is the last one on the bar
    // only until something else is added.
    m_pSelectScene = actions().back();
    m_pSelectSceneCommand = actionOf(editor::cmd::ID_SELECT_SCENE);
    for (QAction* a : m_pFillerActions) a->setVisible(false);
}

QWidget* CNavBar::SelectSceneButton() const { return m_pSelectSceneButton; }

QWidget* CNavBar::ImageButton(int commandId) const {
    // The result is null for a command that has no image button on this bar.
    return findChild<CImageButton*>(QString("ImageButton%1").arg(commandId), Qt::FindDirectChildrenOnly);
}

void CNavBar::SetSliderWidth(int fullScreenWidth, int newWidth) {
    m_pSlider->setFixedWidth(editor::bars::NavSliderWidth(fullScreenWidth, newWidth));
}

void CNavBar::ShowSceneControls(bool show) {
    // Fillers and scene controls are shown in turn, never together, so the bar keeps its layout.
    for (QAction* a : m_pFillerActions) a->setVisible(!show);
    m_pSceneAction->setVisible(show);
    m_pSelectScene->setVisible(show);
    // Shown, the button follows its command's state; hidden, it takes no clicks.
    m_pSelectSceneButton->setProperty("shown", show);
    // A missing command leaves the button disabled even while it is shown.
    m_pSelectSceneButton->setEnabled(show && m_pSelectSceneCommand && m_pSelectSceneCommand->isEnabled());
}

void CNavBar::Show(const editor::bars::NavReadouts& r) {
    // Setting the range and value must not come back as a move.
    m_bShowing = true;
    // The range goes first because the slider cuts a value to its current range: going from 10
    // frames to position 25 of 30, the value would otherwise stop at 10.
    m_pSlider->setRange(1, r.rangeMax);
    m_pSlider->setValue(r.position);
    m_bShowing = false;
    // Kept for OnSliderAction, which hands it to NavScrollTarget with the next scroll.
    m_nSceneFirst = r.sceneFirst;
    m_pFrame->setText(QString::fromStdString(r.frameText));
    m_pTime->setText(QString::fromStdString(r.timeText));
    m_pInterval->setText(QString::fromStdString(r.intervalText));
    m_pScene->setText(QString::fromStdString(r.sceneName));
    ShowSceneControls(r.showSceneControls);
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
        // Jumps to either end of the slider arrive here and are passed on as Other.
        default:
            break;
    }
    // The bar does not move its own thumb: the window shows the key frame it went to.
    const int position = m_pSlider->value();
    // The value still holds the old frame and the slider position the new one: a drag from 5 to 9
    // gives position 5 and thumb 9.
    const int thumb = m_pSlider->sliderPosition();
    // This has to come before the callback. Qt copies the slider position into the value after
    // this slot, so a Show run inside onGoToKeyFrame keeps its new frame, while a reset after the
    // callback would undo it.
    m_pSlider->setSliderPosition(position);
    // Without an isPlaying function the movie counts as stopped.
    const bool playing = isPlaying && isPlaying();
    // When the scroll leads to no frame there is no target, and the callback is not run.
    if (auto target =
            editor::bars::NavScrollTarget(code, position, m_pSlider->maximum(), m_nSceneFirst, thumb, playing))
        if (onGoToKeyFrame) onGoToKeyFrame(*target);
}

CNavBarX::CNavBarX(QWidget* parent) : QToolBar(tr("Navigation"), parent) {
    setObjectName("NavBarX");
    m_pFrame = ReadOut("KeyFrameField", 100, this);
    m_pFrame->setToolTip("Key Frame");
    addWidget(m_pFrame);
}

// The leading space keeps the text off the sunken frame.
void CNavBarX::SetFrameText(const QString& text) { m_pFrame->setText(" " + text); }

CListsBar::CListsBar(int barId, bool large, const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : QToolBar(tr("Lists"), parent), m_nBarId(barId) {
    setObjectName(QString("ListsBar%1").arg(barId));
    if (barId == editor::bars::kListsBarA) {
        for (int id : editor::bars::BarButtons(barId, large)) {
            // An id of 0 in the table stands for a separator.
            if (id == 0) {
                addSeparator();
            } else if (id == editor::ctl::ID_BAR_ZOOM_LIST) {
                m_pZoom = new QComboBox(this);
                m_pZoom->setObjectName("ZoomList");
                for (const std::string& text : editor::bars::ZoomListTexts())
                    m_pZoom->addItem(QString::fromStdString(text));
                m_pZoom->setCurrentIndex(1);
                // The activated signal comes only from a choice by the user, so the preset above
                // and SelectZoom do not call onZoom and no guard is needed.
                connect(m_pZoom, &QComboBox::activated, this, [this](int index) {
                    if (onZoom) onZoom(editor::bars::GetZoomFactor(index));
                });
                addWidget(m_pZoom);
            } else if (id != editor::ctl::ID_BAR_LISTS_FILLER && id != editor::ctl::ID_BAR_STYLE_SWITCH) {
                // The strip and the button table must both follow the same size flag, because the
                // picture's index is worked out from that table.
                const CToolBarPictures& strip = Pictures(large ? PictureStrip::ListsLarge : PictureStrip::ListsSmall);
                AddCommand(this, actionOf, id,
                           strip.Icon(editor::bars::ImageIndex(editor::bars::BarButtons(barId, large), id)));
            }
        }
    } else {
        auto* wizards = new QComboBox(this);
        wizards->setObjectName("WizardList");
        for (const std::string& text : editor::bars::WizardListTexts()) wizards->addItem(QString::fromStdString(text));
        // Every wizard's name shows whole, whatever room the bar has.
        wizards->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The size hint is taken after all names are in, so the longest one sets the width.
        wizards->setMinimumWidth(wizards->sizeHint().width());
        // The drop-down draws each name after a column for the check mark, so it needs more room
        // than the closed list, whose width it would otherwise take and cut the names to.
        QAbstractItemView* rows = wizards->view();
        // The width of the rows plus the frame on both sides: a hint of 120 with a frame of 1
        // gives 122.
        rows->setMinimumWidth(rows->sizeHintForColumn(0) + 2 * rows->frameWidth());
        addWidget(wizards);
        m_pWizards = wizards;
        // Every row sends the same command and the row number is not passed along.
        connect(wizards, &QComboBox::activated, this, [this] {
            if (onCommand) onCommand(editor::cmd::ID_WIZARD_CHOICE);
        });
        // The step switch: run the wizard, edit the result, publish it; the lit step is its frame.
        m_pSteps = new CZoneImageButton(Pictures(PictureStrip::WizardSteps), editor::bars::WizardStepSwitch(), this);
        m_pSteps->setObjectName("WizardSteps");
        m_pSteps->setToolTip("Select Setup, Create, or Export");
        connect(m_pSteps, &CZoneImageButton::zoneClicked, this, [this](int command) {
            if (onCommand) onCommand(command);
        });
        addWidget(m_pSteps);
    }
    // The level switch: Wizards and Basic.
    addSeparator();
    // Made for both kinds of bar, so SetStyleFrame needs no null check, unlike ShowWizardStep and
    // SelectZoom, whose controls exist on one kind only.
    m_pStyle = new CZoneImageButton(Pictures(PictureStrip::StyleSwitch), editor::bars::StyleSwitch(), this);
    m_pStyle->setObjectName("LevelSwitch");
    m_pStyle->setToolTip("Wizards or Basic Skill Level");
    connect(m_pStyle, &CZoneImageButton::zoneClicked, this, [this](int command) {
        if (onCommand) onCommand(command);
    });
    addWidget(m_pStyle);
}

void CListsBar::SetStyleFrame(int frame) { m_pStyle->SetFrame(frame); }

void CListsBar::ShowWizardStep(int step) {
    // Steps 1 to 3 select the frame of the same number and anything else selects frame 0, so step
    // 2 shows frame 2 and step 5 shows frame 0.
    if (m_pSteps) m_pSteps->SetFrame(step >= 1 && step <= 3 ? step : 0);
}

void CListsBar::SelectZoom(float zoom) {
    if (m_pZoom) m_pZoom->setCurrentIndex(editor::bars::FindZoomIndex(zoom));
}

}  // namespace glim::ui

namespace glim::ui {

namespace {

// Strip entries that are turned into the bars' own fields rather than command buttons.
bool IsModeBarPlaceholder(int id) {
    // Build makes a command button for any id not listed here, so a new kind of field has to be
    // added to this list as well as to the bar that supplies it.
    switch (id) {
        case editor::ctl::ID_BAR_SPACER:
        case editor::ctl::ID_BAR_NAME_FIELD:
        case editor::ctl::ID_BAR_GO_TO:
        case editor::ctl::ID_BAR_MODE_1:
        case editor::ctl::ID_BAR_SECOND_FIELD:
        case editor::ctl::ID_BAR_SLIDER:
        case editor::ctl::ID_BAR_FILLER:
        case editor::ctl::ID_BAR_ZOOM_LIST:
        case editor::ctl::ID_BAR_MODE_2:
        case editor::ctl::ID_BAR_MODE_3:
            return true;
        default:
            return false;
    }
}

QWidget* ModeBarSpacer(int width, QWidget* parent) {
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(width);
    return spacer;
}

QString ModeBarText(const std::string& text) { return QString::fromStdString(text); }

// The bones bar's Draw (0) and Orient (1) pictures.
QPixmap BonesModePicture(int index) {
    // Built at the first call and then kept; a namespace-level object would be built before the
    // application exists, too early for pixmaps.
    static const CToolBarPictures kBonesModes("bones_modes", 16, 16);
    return kBonesModes.Picture(index);
}

// The go-to button's picture (0) and the button states' (1 Up, 2 Over, 3 Down).
QPixmap ModeBarIcon(int index) {
    static const CToolBarPictures kIcons("mode_bar_icons", 16, 16);
    return kIcons.Picture(index);
}

PictureStrip BarStrip(int barId) {
    switch (barId) {
        case editor::bars::kSpriteBar:
            return PictureStrip::MovieClipBar;
        case editor::bars::kSingleStepBar:
            return PictureStrip::SingleStepBar;
        case editor::bars::kSymbolBar:
            return PictureStrip::ButtonSymbolBar;
        // The bones bar has no case of its own, so any other bar id also gets its strip.
        default:
            return PictureStrip::BonesBar;
    }
}

}  // namespace

CModeBar::CModeBar(int barId, const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : QToolBar(parent), m_nBarId(barId), m_ActionOf(actionOf) {
    setObjectName(QString("ModeBar%1").arg(barId));
}

// Must be called from the derived constructor, not from this class's own, because makeField fills
// members of the derived bar. The function is used only during the call and is not stored.
void CModeBar::Build(const std::function<QWidget*(int placeholder)>& makeField) {
    for (int id : editor::bars::BarButtons(m_nBarId)) {
        if (id == 0) {
            addSeparator();
        } else if (IsModeBarPlaceholder(id)) {
            QWidget* field = makeField(id);
            // A placeholder the bar does not handle becomes a gap of 6 pixels.
            QAction* placed = addWidget(field ? field : ModeBarSpacer(6, this));
            // A button made by makeField has just been entered in m_Buttons by RunsCommand, so its
            // command is found by comparing pointers; ButtonShown can then answer for it.
            // Read-outs, lists and gaps match nothing here.
            for (const auto& [command, button] : m_Buttons)
                if (button == field) m_Placed[command] = placed;
        } else {
            m_Placed[id] = addWidget(MakeCommandButton(id, {}));
        }
    }
}

QToolButton* CModeBar::MakeCommandButton(int commandId, const QString& text) {
    auto* button = new QToolButton(this);
    if (!text.isEmpty()) {
        button->setText(text);
    } else {
        // A strip button shows its picture; its words are the tool tip and its accessible name.
        button->setIcon(
            Pictures(BarStrip(m_nBarId)).Icon(editor::bars::ImageIndex(editor::bars::BarButtons(m_nBarId), commandId)));
        button->setIconSize(Pictures(BarStrip(m_nBarId)).PictureSize());
        button->setAccessibleName(ToolTipText(commandId));
    }
    RunsCommand(button, commandId);
    return button;
}

QToolButton* CModeBar::MakeGoToButton(int commandId) {
    // The single space selects the text branch, so no strip picture is looked up for a
    // placeholder's command; SetGoToText puts in the real words later.
    QToolButton* button = MakeCommandButton(commandId, " ");
    button->setIcon(ModeBarIcon(0));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

CTextToggleButton* CModeBar::MakeModeButton(int commandId, const QString& text, const QPixmap& picture) {
    CTextToggleButton* button = nullptr;
    // Without a picture the button carries its text alone.
    if (picture.isNull()) {
        button = new CTextToggleButton(text, this);
    } else {
        auto* pictured = new CImageTextToggleButton(text, this);
        pictured->LoadBitmaps(picture);
        button = pictured;
    }
    // The press latches the button; the editor's state then decides which stays pushed.
    m_Pressable.push_back(commandId);
    RunsCommand(button, commandId);
    return button;
}

void CModeBar::RunsCommand(QAbstractButton* button, int commandId) {
    button->setObjectName(QString("Button%1").arg(commandId));
    if (const QString tip = ToolTipText(commandId); !tip.isEmpty()) button->setToolTip(tip);
    button->setStatusTip(StatusPromptText(commandId));
    // The button runs the window's command and follows its enabled state; its text and pressed
    // state are the bar's own.
    if (QAction* action = m_ActionOf ? m_ActionOf(commandId) : nullptr) {
        button->setEnabled(action->isEnabled());
        // The button is the context object, so the connection ends with it and a later change of
        // the action does not touch a deleted button.
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        connect(button, &QAbstractButton::clicked, action, [action] {
            if (action->isEnabled()) action->trigger();
        });
    } else {
        button->setEnabled(false);
    }
    // Entered even without an action, so Button and SetPressed still find it.
    m_Buttons[commandId] = button;
}

QComboBox* CModeBar::MakeZoomList(bool selectOneX) {
    m_pZoom = new QComboBox(this);
    m_pZoom->setObjectName("ZoomList");
    for (const std::string& text : editor::bars::ZoomListTexts()) m_pZoom->addItem(ModeBarText(text));
    // Entry 1 is preset on request; otherwise -1 leaves the list blank until SelectZoom is called.
    m_pZoom->setCurrentIndex(selectOneX ? 1 : -1);
    // Signalled only for a choice by the user, so SelectZoom can set the list without calling
    // onZoom.
    connect(m_pZoom, &QComboBox::activated, this, [this](int index) {
        if (onZoom) onZoom(editor::bars::GetZoomFactor(index));
    });
    return m_pZoom;
}

QAbstractButton* CModeBar::Button(int commandId) const {
    auto it = m_Buttons.find(commandId);
    return it == m_Buttons.end() ? nullptr : it->second;
}

bool CModeBar::ButtonShown(int commandId) const {
    // The bar action's visibility is read, not the widget's, so the answer stays the same while
    // the whole bar is hidden. A command without a place counts as not shown.
    auto it = m_Placed.find(commandId);
    return it != m_Placed.end() && it->second->isVisible();
}

void CModeBar::SelectZoom(float zoom) {
    // A bar without a zoom list ignores the call.
    if (m_pZoom) m_pZoom->setCurrentIndex(editor::bars::FindZoomIndex(zoom));
}

void CModeBar::SetGoToText(const std::string& text) {
    if (m_pGoTo) m_pGoTo->setText(ModeBarText(editor::bars::GoToText(text)));
}

void CModeBar::SetPressed(int commandId) {
    // The mode buttons exclude one another: for the Over command, Over is latched while Up and
    // Down are released. A command that is not one of them releases them all.
    for (int id : m_Pressable)
        if (auto* b = qobject_cast<CTextToggleButton*>(Button(id))) b->SetChecked(id == commandId);
}

bool CModeBar::Pressed(int commandId) const {
    // The cast gives null for a plain tool button and for a command not on the bar, and both count
    // as not pressed.
    auto* b = qobject_cast<CTextToggleButton*>(Button(commandId));
    return b && b->Latched();
}

CSpriteBar::CSpriteBar(const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : CModeBar(editor::bars::kSpriteBar, actionOf, parent) {
    setWindowTitle(tr("Movie Clip"));
    // The fields are stored while the function runs, so they are ready for the setters as soon as
    // Build returns.
    Build([this](int placeholder) -> QWidget* {
        switch (placeholder) {
            case editor::ctl::ID_BAR_NAME_FIELD:
                m_pName = ReadOut("SymbolNameField", 120, this);
                m_pName->setToolTip("Symbol Being Edited");
                return m_pName;
            case editor::ctl::ID_BAR_GO_TO:
                return m_pGoTo = MakeGoToButton(editor::cmd::ID_EXIT_CLIP);
            case editor::ctl::ID_BAR_ZOOM_LIST:
                return MakeZoomList(true);
            default:
                return nullptr;
        }
    });
}

void CSpriteBar::SetEditedName(const std::string& name) {
    // Used without a null check, so this bar's button table must keep its name field entry.
    m_pName->setText(ModeBarText(editor::bars::SpriteBarName(name)));
}

CSymbolBar::CSymbolBar(const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : CModeBar(editor::bars::kSymbolBar, actionOf, parent) {
    setWindowTitle(tr("Button"));
    Build([this](int placeholder) -> QWidget* {
        switch (placeholder) {
            case editor::ctl::ID_BAR_NAME_FIELD:
                m_pName = ReadOut("SymbolNameField", 100, this);
                m_pName->setToolTip("Symbol Being Edited");
                return m_pName;
            case editor::ctl::ID_BAR_GO_TO:
                return m_pGoTo = MakeGoToButton(editor::cmd::ID_EXIT_BUTTON_STATES);
            case editor::ctl::ID_BAR_MODE_1:
                return MakeModeButton(editor::cmd::ID_BUTTON_STATE_UP, "  Up", ModeBarIcon(1));
            case editor::ctl::ID_BAR_MODE_2:
                return MakeModeButton(editor::cmd::ID_BUTTON_STATE_OVER, "  Over", ModeBarIcon(2));
            case editor::ctl::ID_BAR_MODE_3:
                return MakeModeButton(editor::cmd::ID_BUTTON_STATE_DOWN, "  Down", ModeBarIcon(3));
            case editor::ctl::ID_BAR_ZOOM_LIST:
                return MakeZoomList(false);
            default:
                return nullptr;
        }
    });
    // Up is latched as the starting state, without running its command; SetPressed changes it
    // later.
    SetPressed(editor::cmd::ID_BUTTON_STATE_UP);
}

void CSymbolBar::SetEditedName(const std::string& name) {
    m_pName->setText(ModeBarText(editor::bars::SymbolBarName(name)));
}

CBonesBar::CBonesBar(const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : CModeBar(editor::bars::kBonesBar, actionOf, parent) {
    setWindowTitle(tr("Bones"));
    Build([this](int placeholder) -> QWidget* {
        switch (placeholder) {
            case editor::ctl::ID_BAR_NAME_FIELD:
                m_pName = ReadOut("SymbolNameField", 100, this);
                return m_pName;
            case editor::ctl::ID_BAR_GO_TO:
                return m_pGoTo = MakeGoToButton(editor::cmd::ID_BACK_TO_BODY);
            // Only two of the mode places are used on this bar; a third in its table would become
            // a gap.
            case editor::ctl::ID_BAR_MODE_1:
                return MakeModeButton(editor::cmd::ID_CREATE_BONES, "  Draw", BonesModePicture(0));
            case editor::ctl::ID_BAR_MODE_2:
                return MakeModeButton(editor::cmd::ID_ORIENT_BONES, "  Orient", BonesModePicture(1));
            case editor::ctl::ID_BAR_ZOOM_LIST:
                return MakeZoomList(false);
            default:
                return nullptr;
        }
    });
    SetPressed(editor::cmd::ID_CREATE_BONES);
    // The words on this button are fixed, so they are set once here, after Build has made it.
    // Inside the constructor this class's own SetGoToText runs.
    SetGoToText({});
}

void CBonesBar::SetShapeName(const std::string& name) {
    m_pName->setText(ModeBarText(editor::bars::BonesBarName(name)));
}

// The argument is ignored: whatever name is passed, the button shows the text for going back to
// the body.
void CBonesBar::SetGoToText(const std::string&) { m_pGoTo->setText(ModeBarText(editor::bars::BonesBodyText())); }

CSingleStepBar::CSingleStepBar(const std::function<QAction*(int)>& actionOf, QWidget* parent)
    : CModeBar(editor::bars::kSingleStepBar, actionOf, parent) {
    setWindowTitle(tr("Single Step"));
    Build([this](int placeholder) -> QWidget* {
        switch (placeholder) {
            // This bar puts a read-out where the others have their first mode button, so what a
            // placeholder means depends on the bar.
            case editor::ctl::ID_BAR_MODE_1:
                m_pFrame = ReadOut("FrameNameField", 100, this);
                m_pFrame->setToolTip("Frame name");
                return m_pFrame;
            case editor::ctl::ID_BAR_SECOND_FIELD:
                m_pTween = ReadOut("TweenNameField", 100, this);
                m_pTween->setToolTip("Tween name");
                return m_pTween;
            case editor::ctl::ID_BAR_SLIDER:
                m_pProgress = new CFlatProgressCtrl(this);
                m_pProgress->setObjectName("TweenProgress");
                m_pProgress->setToolTip("Scroll Frames");
                m_pProgress->setFixedSize(109, 16);
                return m_pProgress;
            default:
                return nullptr;
        }
    });
    // The progress control exists only after Build, so its starting state of 0 in a range up to 16
    // is set here.
    SetProgressRange(0, 16);
    SetProgressPos(0);
}

void CSingleStepBar::SetFrameText(const std::string& text) { m_pFrame->setText(ModeBarText(" " + text)); }

void CSingleStepBar::SetTweenText(const std::string& text) {
    m_pTween->setText(ModeBarText(editor::bars::TweenText(text)));
}

void CSingleStepBar::SetProgressPos(int pos) { m_pProgress->SetPos(pos); }

void CSingleStepBar::SetProgressRange(int lower, int upper) { m_pProgress->SetRange(lower, upper); }

void CSingleStepBar::SetStepButtonsVisible(bool visible) {
    const int stepButtons[] = {editor::cmd::ID_STEP_BACKWARD, editor::cmd::ID_STEP_FORWARD,
                               editor::cmd::ID_CONVERT_TO_KEY_FRAME, editor::cmd::ID_EXPORT_FRAME_CAPTURES};
    // All four are switched through their bar actions, which hides a widget on a tool bar
    // properly; a command the table does not place is skipped.
    for (int id : stepButtons) {
        auto it = m_Placed.find(id);
        if (it != m_Placed.end()) it->second->setVisible(visible);
    }
}

void CSingleStepBar::HideStepButtons() { SetStepButtonsVisible(false); }

void CSingleStepBar::ShowStepButtons() { SetStepButtonsVisible(true); }

// The four buttons are switched together, so the forward one answers for all of them.
bool CSingleStepBar::StepButtonsShown() const { return ButtonShown(editor::cmd::ID_STEP_FORWARD); }

}  // namespace glim::ui
