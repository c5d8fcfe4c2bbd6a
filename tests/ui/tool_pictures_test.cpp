// The Tools palettes, the fly-out bars and the tool bars show pictures, not words: every button
// draws its picture (the disabled one greyed, the one under the mouse from the hot list), keeps
// its words as its tip, and the latching buttons keep their pushed look.

#include "base/host/scripted_host.h"
#include "editor/bars/top_bars.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/widgets/latching_buttons.h"
#include "ui/widgets/toolbar_pictures.h"
#include "ui_fixture.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace glim::test {
namespace {

using editor::bars::ToolBarImages;

// Pixels of the centre area (the button less `margin` on each side) that differ from the colour
// found most there: what is drawn over the face.
int Ink(const QImage& grab, int margin = 3) {
    std::map<QRgb, int> counts;
    for (int y = margin; y < grab.height() - margin; ++y)
        for (int x = margin; x < grab.width() - margin; ++x) ++counts[grab.pixel(x, y)];
    int most = 0, total = 0;
    for (const auto& [colour, n] : counts) {
        most = std::max(most, n);
        total += n;
    }
    return total - most;
}

QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int Opaque(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

class Host : public editor::palettes::PaletteHost {
public:
    bool IsToolAvailable(editor::palettes::ToolTest, int) const override { return available; }
    int CurrentTool() const override { return 0; }
    bool available = true;
};

class ToolPicturesTest : public ShellTest {
protected:
    // The window's actions, one per command, enabled.
    QAction* ActionOf(int id) {
        auto& a = actions[id];
        if (!a) {
            a = std::make_unique<QAction>(QString::fromStdString(std::string(editor::cmd::ToolTipOf(id))));
            a->setIconText(QString::number(id));
        }
        return a.get();
    }
    std::function<QAction*(int)> actionOf = [this](int id) { return ActionOf(id); };
    std::map<int, std::unique_ptr<QAction>> actions;
};

TEST_F(ToolPicturesTest, EveryStripIsReadIntoThreeListsInStep) {
    using ui::PictureStrip;
    const struct {
        PictureStrip strip;
        int count;
        QSize size;
    } strips[] = {
        {PictureStrip::Tools, 63, {18, 17}},
        {PictureStrip::WizardTools, 9, {20, 19}},
        {PictureStrip::Fill, 1, {16, 15}},
        {PictureStrip::NavButtons, 5, {16, 15}},
        {PictureStrip::StyleSwitch, 4, {182, 24}},
        {PictureStrip::WizardSteps, 4, {249, 25}},
        {PictureStrip::ListsLarge, 18, {24, 24}},
        {PictureStrip::ListsSmall, 15, {24, 24}},
        {PictureStrip::MovieClipBar, 12, {24, 24}},
        {PictureStrip::SingleStepBar, 11, {24, 24}},
        {PictureStrip::ButtonSymbolBar, 13, {24, 24}},
        {PictureStrip::BonesBar, 11, {24, 24}},
    };
    for (const auto& s : strips) {
        SCOPED_TRACE(static_cast<int>(s.strip));
        const ui::CToolBarPictures& pictures = ui::Pictures(s.strip);
        ASSERT_TRUE(pictures.Loaded()) << "the build draws every strip into the data folder";
        EXPECT_EQ(pictures.PictureSize(), s.size);
        for (int type : {ToolBarImages::kNormal, ToolBarImages::kHot, ToolBarImages::kDisabled})
            EXPECT_EQ(pictures.Images().GetImageList(type)->Count(), s.count);
    }
    for (int bar : {672, 649, 706, 961, 707, 143, 798, 642, 138, 987, 157, 661}) {
        const editor::palettes::FlyoutBar* flyout = editor::palettes::FindFlyoutBar(bar);
        ASSERT_NE(flyout, nullptr);
        EXPECT_EQ(ui::FlyoutPictures(bar).Count(), static_cast<int>(flyout->buttons.size())) << bar;
    }
    EXPECT_FALSE(ui::FlyoutPictures(1).Loaded());
}

TEST_F(ToolPicturesTest, PaletteButtonsDrawTheirPicturesNotWords) {
    for (int paletteTemplate :
         {editor::palettes::kToolsPalette, editor::palettes::kWizardPalette, editor::palettes::kBonesPalette}) {
        SCOPED_TRACE(paletteTemplate);
        Host host;
        ui::CToolPalette palette(paletteTemplate, host, nullptr);
        palette.show();
        ASSERT_FALSE(palette.Buttons().empty());
        std::vector<QImage> seen;
        for (ui::CPaletteButton* button : palette.Buttons()) {
            SCOPED_TRACE(button->Button().control);
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_FALSE(button->toolTip().isEmpty()) << "the words stay as the tip";
            const QImage normal = Grab(*button);
            EXPECT_GT(Ink(normal), 20) << "a picture is drawn";
            for (const QImage& other : seen) EXPECT_NE(normal, other) << "each tool its own picture";
            seen.push_back(normal);
            // Drawn from the disabled list when disabled.
            button->setEnabled(false);
            EXPECT_NE(Grab(*button), normal);
            button->setEnabled(true);
            // At a blank place of the strip only the face (and the fly-out corner) is left: the
            // button draws its picture and nothing else over it.
            const ui::PictureStrip strip = button->Strip();
            const int picture = button->Picture();
            button->SetPicture(ui::PictureStrip::Tools, 2);
            EXPECT_EQ(Ink(Grab(*button), 8), 0);
            button->SetPicture(strip, picture);
            EXPECT_EQ(Grab(*button), normal);
        }
    }
}

TEST_F(ToolPicturesTest, AGroupButtonShowsThePictureOfTheToolLastChosen) {
    Host host;
    ui::CToolPalette palette(editor::palettes::kToolsPalette, host, nullptr);
    palette.show();
    ui::CPaletteButton* shapes = palette.ButtonOf(1462);
    ASSERT_NE(shapes, nullptr);
    const QImage circle = Grab(*shapes);
    shapes->SetCommand(945, "Draw Star", 15);
    EXPECT_EQ(shapes->Picture(), 15);
    EXPECT_NE(Grab(*shapes), circle);
    // The Wizards palette numbers its own strip: a Tools place leaves its picture alone.
    ui::CToolPalette wizards(editor::palettes::kWizardPalette, host, nullptr);
    ui::CPaletteButton* import = wizards.ButtonOf(1508);
    ASSERT_NE(import, nullptr);
    import->SetCommand(32978, "Import Vector Graphic", 4);
    EXPECT_EQ(import->Picture(), 1);
}

TEST_F(ToolPicturesTest, FlyoutBarsShowAPicturePerTool) {
    for (const editor::palettes::FlyoutBar& bar : editor::palettes::FlyoutBars()) {
        SCOPED_TRACE(bar.barId);
        ui::CFlyoutBar flyout(bar, nullptr);
        std::vector<QImage> seen;
        for (int command : bar.buttons) {
            auto* button = flyout.findChild<QToolButton*>(QString("FlyoutButton%1").arg(command));
            ASSERT_NE(button, nullptr) << command;
            EXPECT_TRUE(button->text().isEmpty()) << command;
            const QImage picture = button->icon().pixmap(16, 16).toImage();
            EXPECT_GT(Opaque(button->icon().pixmap(16, 16)), 20) << command;
            for (const QImage& other : seen) EXPECT_NE(picture, other) << command;
            seen.push_back(picture);
        }
    }
}

// Each strip button of a bar shows its own picture, the disabled and hot ones made from it; the
// bar draws them (no words).
void ExpectPictureButtons(QToolBar& bar, const std::vector<QToolButton*>& buttons) {
    bar.show();
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->toolTip().toStdString());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QIcon icon = button->icon();
        const QSize size = button->iconSize();
        const QPixmap normal = icon.pixmap(size, QIcon::Normal);
        EXPECT_GT(Opaque(normal), 20);
        EXPECT_NE(icon.pixmap(size, QIcon::Disabled).toImage(), normal.toImage());
        EXPECT_NE(icon.pixmap(size, QIcon::Active).toImage(), normal.toImage());
        EXPECT_GT(Ink(Grab(*button)), 20);
    }
}

std::vector<QToolButton*> StripButtons(QToolBar& bar, std::span<const int> ids,
                                       const std::function<QAction*(int)>& actionOf) {
    std::vector<QToolButton*> out;
    for (int id : ids)
        if (QAction* a = actionOf(id); a && bar.actions().contains(a))
            if (auto* b = qobject_cast<QToolButton*>(bar.widgetForAction(a))) out.push_back(b);
    return out;
}

TEST_F(ToolPicturesTest, ToolBarsShowPicturesNotWords) {
    for (bool large : {true, false}) {
        ui::CListsBar lists(editor::bars::kListsBarA, large, actionOf, nullptr);
        const auto buttons = StripButtons(lists, editor::bars::BarButtons(editor::bars::kListsBarA, large), actionOf);
        EXPECT_EQ(buttons.size(), large ? 15u : 12u);
        ExpectPictureButtons(lists, buttons);
    }
    ui::CSpriteBar sprite(actionOf, nullptr);
    ui::CSymbolBar symbol(actionOf, nullptr);
    ui::CBonesBar bones(actionOf, nullptr);
    ui::CSingleStepBar step(actionOf, nullptr);
    for (ui::CModeBar* bar : std::initializer_list<ui::CModeBar*>{&sprite, &symbol, &bones, &step}) {
        SCOPED_TRACE(bar->BarId());
        std::vector<QToolButton*> buttons;
        for (int id : editor::bars::BarButtons(bar->BarId()))
            if (auto* b = qobject_cast<QToolButton*>(bar->Button(id)); b && b->text().isEmpty()) buttons.push_back(b);
        EXPECT_FALSE(buttons.empty());
        ExpectPictureButtons(*bar, buttons);
    }
    // The navigation bar: its ends as pictures, its image buttons drawn from their strip.
    ui::CNavBar nav(actionOf, nullptr);
    ExpectPictureButtons(nav, StripButtons(nav, std::vector<int>{111, 112}, actionOf));
    for (int id : {496, 860, 4143, 826, 922}) {
        SCOPED_TRACE(id);
        auto* button = nav.findChild<ui::CImageButton*>(QString("ImageButton%1").arg(id));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_FALSE(button->toolTip().isEmpty());
        const QImage normal = Grab(*button);
        EXPECT_GT(Ink(normal), 20);
        ActionOf(id)->setEnabled(false);
        EXPECT_NE(Grab(*button), normal) << "greyed with its command";
        ActionOf(id)->setEnabled(true);
    }
}

TEST_F(ToolPicturesTest, ZoneSwitchesShowTheirFrameAndSendTheZoneClicked) {
    ui::CListsBar wizards(editor::bars::kListsBarW, true, actionOf, nullptr);
    wizards.show();
    std::vector<int> sent;
    wizards.onCommand = [&](int command) { sent.push_back(command); };
    ui::CZoneImageButton* steps = wizards.StepSwitch();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->size(), QSize(249, 25));
    std::vector<QImage> frames;
    for (int step = 0; step <= 3; ++step) {
        wizards.ShowWizardStep(step);
        EXPECT_EQ(steps->Frame(), step);
        frames.push_back(Grab(*steps));
        for (int i = 0; i < step; ++i) EXPECT_NE(frames.back(), frames[static_cast<std::size_t>(i)]) << step;
    }
    // Zone ends are inclusive; between the zones nothing is sent.
    for (int x : {2, 80, 85, 90, 245}) QTest::mouseClick(steps, Qt::LeftButton, {}, QPoint(x, 12));
    EXPECT_EQ(sent, (std::vector<int>{785, 785, 786, 787}));
    sent.clear();
    ui::CZoneImageButton* level = wizards.LevelSwitch();
    ASSERT_NE(level, nullptr);
    const QImage wizardsLit = Grab(*level);
    wizards.SetStyleFrame(1);
    EXPECT_NE(Grab(*level), wizardsLit);
    for (int x : {9, 70, 161}) QTest::mouseClick(level, Qt::LeftButton, {}, QPoint(x, 12));
    EXPECT_EQ(sent, (std::vector<int>{779, 33095}));
}

TEST_F(ToolPicturesTest, LatchingButtonsKeepTheirPushedLook) {
    // A text toggle latches on its press; a press on it latched draws nothing new.
    ui::CTextToggleButton toggle("Up");
    toggle.resize(60, 23);
    toggle.show();
    const QImage raised = Grab(toggle);
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle.Latched());
    const QImage latched = Grab(toggle);
    EXPECT_NE(latched, raised);
    const int draws = toggle.Draws();
    QTest::mousePress(&toggle, Qt::LeftButton);
    EXPECT_EQ(Grab(toggle), latched);
    EXPECT_EQ(toggle.Draws(), draws) << "the press on a latched button draws nothing new";
    QTest::mouseRelease(&toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle.Latched());
    EXPECT_EQ(Grab(toggle), latched);
    toggle.SetChecked(false);
    EXPECT_EQ(Grab(toggle), raised);
    // Hidden, it is an empty face.
    toggle.SetShown(false);
    EXPECT_EQ(Ink(Grab(toggle), 0), 0);

    // An image button moves its picture by (1, 1) while pushed and does not latch.
    ui::CImageButton image;
    image.SetBitmap(ui::Pictures(ui::PictureStrip::NavButtons), 0, 496);
    image.resize(35, 23);
    image.show();
    const QImage up = Grab(image);
    image.SetChecked(true);
    const QImage pushed = Grab(image);
    EXPECT_NE(pushed, up);
    image.SetChecked(false);
    QTest::mouseClick(&image, Qt::LeftButton);
    EXPECT_EQ(Grab(image), up) << "not latched by a click";

    // The image-and-text toggle's latched picture puts white on its background.
    ui::CImageTextToggleButton both("Draw");
    both.LoadBitmaps(ui::Pictures(ui::PictureStrip::NavButtons).Picture(0));
    const QImage normalPicture = both.NormalPicture().toImage();
    const QImage latchedPicture = both.LatchedPicture().toImage();
    EXPECT_EQ(latchedPicture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(latchedPicture.pixel(1, 0), normalPicture.pixel(1, 0));
}

// The bones bar's Draw and Orient and the button symbol bar's Up, Over and Down show a picture
// each before their words, the buttons wide enough for both; the go-to buttons show their
// picture beside the text the bar sets.
TEST_F(ToolPicturesTest, TheModeBarsTextButtonsShowTheirPictures) {
    ui::CBonesBar bones(actionOf, nullptr);
    ui::CSymbolBar symbol(actionOf, nullptr);
    ui::CSpriteBar sprite(actionOf, nullptr);
    bones.show();
    symbol.show();
    const struct {
        ui::CModeBar* bar;
        int id;
        const char* words;
    } buttons[] = {{&bones, editor::cmd::ID_CREATE_BONES, "  Draw"},
                   {&bones, editor::cmd::ID_ORIENT_BONES, "  Orient"},
                   {&symbol, editor::cmd::ID_BUTTON_STATE_UP, "  Up"},
                   {&symbol, editor::cmd::ID_BUTTON_STATE_OVER, "  Over"},
                   {&symbol, editor::cmd::ID_BUTTON_STATE_DOWN, "  Down"}};
    std::vector<QImage> pictures;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.words);
        auto* button = qobject_cast<ui::CImageTextToggleButton*>(b.bar->Button(b.id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), b.words);
        EXPECT_FALSE(button->toolTip().isEmpty());
        const QPixmap picture = button->NormalPicture();
        ASSERT_EQ(picture.size(), QSize(16, 16));
        for (const QImage& other : pictures) EXPECT_NE(picture.toImage(), other);
        pictures.push_back(picture.toImage());
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(b.words) + 16 + picture.width())
            << "the words are not cut";
        // The picture is drawn at (3, 4).
        EXPECT_GT(Ink(Grab(*button).copy(3, 4, 16, 16), 0), 20);
    }
    for (ui::CModeBar* bar : std::initializer_list<ui::CModeBar*>{&bones, &symbol, &sprite}) {
        SCOPED_TRACE(bar->BarId());
        QToolButton* goTo = bar->GoToButton();
        ASSERT_NE(goTo, nullptr);
        EXPECT_EQ(goTo->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        EXPECT_GT(Opaque(goTo->icon().pixmap(16, 16)), 20);
    }
    EXPECT_EQ(bones.GoToButton()->text(), " Shape body") << "the words stay beside the picture";
}

// The auto-repeat button's hold runs on the host's timers: a press in the 5 x 5 square at its hold
// spot holds at once, a press held until the 200 ms timer fires holds, a quicker click posts the
// command, and a press that gets no timer posts nothing.
TEST_F(ToolPicturesTest, AutoRepeatButtonHoldsInItsSquareAndPostsAQuickClick) {
    // A host whose timers can be refused, and that tells the delay asked for.
    struct TimerHost : platform::ScriptedHost {
        int StartTimer(unsigned intervalMs, TimerCallback callback) override {
            lastInterval = intervalMs;
            return refuse ? 0 : ScriptedHost::StartTimer(intervalMs, std::move(callback));
        }
        bool refuse = false;
        unsigned lastInterval = 0;
    } host;
    platform::HostGuard guard(host);
    struct Case {
        QPoint holdSpot, at;
        bool fireTimer, refuseTimer;
        int held, posted;
    };
    const Case cases[] = {
        {{0, 0}, {20, 12}, false, false, 0, 1},  // a quick click
        {{0, 0}, {0, 4}, false, false, 1, 0},    // the square's left edge
        {{0, 0}, {4, 0}, false, false, 1, 0},    // its top edge
        {{0, 0}, {4, 4}, false, false, 1, 0},    // its far corner
        {{0, 0}, {5, 0}, false, false, 0, 1},    // just beside it
        {{0, 0}, {0, 5}, false, false, 0, 1},    // just below it
        {{0, 0}, {20, 12}, true, false, 1, 0},   // held until the timer fires
        {{20, 0}, {22, 3}, false, false, 1, 0},  // a hold spot moved by the owner
        {{20, 0}, {2, 2}, false, false, 0, 1},  {{0, 0}, {20, 12}, false, true, 0, 0},  // no timer: nothing posted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y());
        ui::CAutoRepeatButton button;
        button.SetBitmap(ui::Pictures(ui::PictureStrip::NavButtons), 1, 860);
        button.SetHoldSpot(c.holdSpot);
        button.resize(35, 23);
        button.show();
        QSignalSpy held(&button, &ui::CAutoRepeatButton::held);
        QSignalSpy posted(&button, &ui::CAutoRepeatButton::commandPosted);
        host.refuse = c.refuseTimer;
        host.lastInterval = 0;
        const size_t messages = host.Messages().size();
        QTest::mousePress(&button, Qt::LeftButton, {}, c.at);
        EXPECT_TRUE(button.Pressed());
        if (held.count() == 0) {
            EXPECT_EQ(host.lastInterval, 200u);
            EXPECT_EQ(host.RunningTimerCount(), c.refuseTimer ? 0u : 1u);
        }
        if (c.refuseTimer) {
            ASSERT_EQ(host.Messages().size(), messages + 1);
            EXPECT_EQ(host.Messages().back().text, "Unable to obtain timer");
        }
        if (c.fireTimer) {
            EXPECT_EQ(host.FireAllTimers(), 1);
        }
        QTest::mouseRelease(&button, Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(button.Pressed());
        EXPECT_EQ(host.RunningTimerCount(), 0u);
        EXPECT_EQ(held.count(), c.held);
        ASSERT_EQ(posted.count(), c.posted);
        if (c.posted) {
            EXPECT_EQ(posted.at(0).at(0).toInt(), 860);
        }
    }
}

}  // namespace
}  // namespace glim::test
