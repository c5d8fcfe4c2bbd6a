// The effect windows under the offscreen platform, each opened by its command in the editor:
// the modeless "Add Drop Shadow" window applying its values on OK, "Tip of the Day" going on to
// the next tip and storing the start-up box, and the Wizards bar's text and image wizards adding
// their shape on OK and posting Undo on Cancel; File/Configure..., Add Flash Movie to Web Page
// (Wizard)... and Diagnose Server Problems... opening their wizards.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTest>

#include <filesystem>

#include "base/app/fun_app.h"
#include "base/settings/profile.h"
#include "document/fun_doc.h"
#include "editor/bars/top_bars.h"
#include "editor/colour/drop_shadow_window.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "editor/tools/play_page_commands.h"
#include "formats/image/image_file.h"
#include "kinds/text/static_text.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/dialogs/add_to_web_page_wizard.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/configure_wizard_dialogs.h"
#include "ui/dialogs/drop_shadow_dialog.h"
#include "ui/dialogs/effect_windows.h"
#include "ui/dialogs/effect_wizard_dialogs.h"
#include "ui/dialogs/tip_dialog.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui/mainframe/top_bars.h"
#include "ui/preview/preview_page_pane.h"
#include "ui/widgets/hyperlink_static.h"
#include "ui/widgets/menu_look_style.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using EffectWindowsTest = EditorWindowTest;

// Where the check box of a checkable group's title lies, in the group's own coordinates.
QRect TitleCheckBoxOf(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.state |= box.isChecked() ? QStyle::State_On : QStyle::State_Off;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box);
}

TEST_F(EffectWindowsTest, DropShadowWindowAppliesItsValuesOnOk) {
    StartEditor(Store(), {}, 900, 700);
    CFunDoc& doc = *Context().Document();
    auto owned = std::make_unique<NSidedShape>("square", 1);
    owned->AssignNextLevel(*doc.GetCurrentMovie());
    NSidedShape* square = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    auto state = std::make_unique<NSidedByFrame>(square, 0, 1, 0, 1);
    for (PointF q : {PointF{10, 10}, PointF{40, 10}, PointF{40, 40}, PointF{10, 40}})
        state->AddLineVertexAt(q.x, q.y, 0);
    state->Select();
    std::unique_ptr<ShapeByFrame> added = std::move(state);
    Context().CurrentKeyFrame()->AddShapeNoUndo(added, &doc);
    square->SetShadow(true);
    square->SetShadowOffset({-5, 5});

    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EFFECT_DROP_SHADOW));
    auto* window = frame->findChild<ui::DropShadowDialog*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Add Drop Shadow");
    EXPECT_TRUE(window->directions[1]->isChecked()) << "left and down";
    // Each direction shows its square with the shadow on its side: a point in the shadow's corner
    // is drawn, the point across from it on the other axis is not.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const QImage picture = window->directionPictures[d]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(34, 34));
        const bool right = d == 0 || d == 3;
        const bool down = d == 0 || d == 1;
        const int x = right ? 26 : 7;
        const int y = down ? 26 : 7;
        EXPECT_GT(qAlpha(picture.pixel(x, y)), 0);
        EXPECT_LT(qGray(picture.pixel(x, y)), 200);
        EXPECT_EQ(qAlpha(picture.pixel(x, down ? 7 : 26)), 0);
    }
    EXPECT_EQ(window->offsetX->text(), "5");
    // Typing past the maximum shows the maximum.
    window->offsetX->selectAll();
    QTest::keyClicks(window->offsetX, "75");
    EXPECT_EQ(window->offsetX->text(), "50");
    window->offsetX->selectAll();
    QTest::keyClicks(window->offsetX, "9");
    window->directions[3]->click();
    // The check box is the title of the group that holds the values: it sits on the group's top
    // edge, above every control of the group.
    QGroupBox& group = *window->onBox;
    EXPECT_TRUE(group.isCheckable());
    EXPECT_EQ(group.title(), "Drop Shadow ");
    EXPECT_TRUE(group.isChecked());
    const QRect box = TitleCheckBoxOf(group);
    ASSERT_FALSE(box.isEmpty());
    for (QWidget* control : std::initializer_list<QWidget*>{window->directions[0], window->offsetX, window->spinY,
                                                            window->slider, window->colour}) {
        EXPECT_EQ(control->parentWidget(), &group);
        EXPECT_LT(box.bottom(), control->geometry().top());
    }
    // Unticking it (a click on the title's box) disables the values but not the labels, arrows
    // and slider; ticking it again enables them.
    QTest::mouseClick(&group, Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(group.isChecked());
    EXPECT_FALSE(window->Model().on);
    for (QWidget* value : std::initializer_list<QWidget*>{window->directions[2], window->offsetX, window->offsetY,
                                                          window->percent, window->colour})
        EXPECT_FALSE(value->isEnabled());
    for (QWidget* kept : std::initializer_list<QWidget*>{window->slider, window->spinX, window->spinPercent,
                                                         window->directionPictures[0], window->preview})
        EXPECT_TRUE(kept->isEnabled());
    for (const QLabel* label : group.findChildren<QLabel*>())
        EXPECT_TRUE(label->isEnabled()) << label->text().toStdString();
    QTest::mouseClick(&group, Qt::LeftButton, {}, TitleCheckBoxOf(group).center());
    EXPECT_TRUE(group.isChecked());
    EXPECT_TRUE(window->Model().on);
    EXPECT_TRUE(window->offsetX->isEnabled());
    EXPECT_TRUE(window->directions[2]->isEnabled());
    window->slider->setValue(100);
    EXPECT_EQ(window->percent->text(), "100");
    // The colour swatch opens the drop shadow colour as the one modeless colour window; its OK
    // sets the window's colour and swatch.
    window->colour->click();
    auto* colours = frame->findChild<ui::ColourFillDialog*>("ColourDialog408");
    ASSERT_NE(colours, nullptr);
    EXPECT_FALSE(colours->isModal());
    EXPECT_TRUE(Context().m_bColorWndOpen);
    EXPECT_FALSE(colours->transparency->isVisible());
    colours->red->setText("255");
    colours->green->setText("0");
    colours->blue->setText("0");
    colours->ok->click();
    EXPECT_FALSE(Context().m_bColorWndOpen);
    EXPECT_EQ(window->colour->Value().colour, MakeRgb(255, 0, 0));
    window->ok->click();
    QApplication::processEvents();
    EXPECT_EQ(square->ShadowOffset(), (PointI{9, -5}));
    EXPECT_EQ(square->GetShadowTrans(), 255u);
    EXPECT_TRUE(square->HasShadow());
    EXPECT_EQ(square->GetShadowColor(), MakeRgb(255, 0, 0));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->findChild<ui::DropShadowDialog*>(), nullptr) << "the window is gone after OK";
}

TEST_F(EffectWindowsTest, TipOfTheDayShowsTheNextTipAndOkStoresTheStartUpBox) {
    StartEditor(Store(), {}, 900, 700);
    platform::AppProfile(app::kProfileKey, app::kAppTitle, Store()).WriteProfileInt("Tip", "StartUp", 0);
    int answered = 0;
    QString first, second;
    AnswerNextModal<ui::TipDialog>(
        [&](ui::TipDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Tip of the Day");
            first = dialog.tip->text();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            second = dialog.tip->text();
            EXPECT_TRUE(dialog.startUp->isChecked());
            dialog.startUp->setChecked(false);
            QTest::mouseClick(dialog.ok, Qt::LeftButton);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_HELP_TIP_OF_THE_DAY));
    ASSERT_EQ(answered, 1);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    platform::AppProfile profile(app::kProfileKey, app::kAppTitle, Store());
    EXPECT_EQ(profile.GetProfileInt("Tip", "StartUp", 0), 1);
    EXPECT_GT(profile.GetProfileInt("Tip", "FilePos", 0), 0);
}

TEST_F(EffectWindowsTest, ConfigureWizardRecommendsFromTheAnswersAndFinishApplies) {
    StartEditor(Store(), {}, 900, 700);
    app::CFunApp& app = Context().App();
    app.m_bDrawModeAfter = 1;
    app.m_nTweenUnit = 0;
    int answered = 0;
    AnswerNextModal<ui::ConfigureWizardDialog>(
        [&](ui::ConfigureWizardDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Task/Skill Assessment to Configure User Interface");
            // The whole caption fits in the title bar beside its buttons.
            EXPECT_GE(dialog.width(), TitleShownWidth(dialog.windowTitle()));
            EXPECT_EQ(dialog.task->checkedId(), -1) << "nothing answered at first";
            dialog.task->button(1)->click();
            dialog.skill->button(2)->click();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.windowTitle(), "Recommendations");
            EXPECT_EQ(dialog.interfaceLevel->currentText(), "Wizard user interface");
            EXPECT_EQ(dialog.durationUnit->currentText(), "Seconds");
            // An edit is dropped when the first page is answered again.
            dialog.defaultTweens->setText("40");
            QTest::mouseClick(dialog.back, Qt::LeftButton);
            dialog.task->button(0)->click();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.defaultTweens->text(), "6");
            EXPECT_EQ(dialog.interfaceLevel->currentText(), "Standard");
            // A count out of range, or none, keeps the page open with the range message.
            const unsigned before = Context().Document()->m_Settings.m_nDefaultTweens;
            for (const auto& [typed, message] : {std::pair{"10001", "Please enter an integer between 0 and 10000."},
                                                 {"99999999999", "Please enter an integer between 0 and 10000."},
                                                 {"", "Please enter an integer."}}) {
                dialog.defaultTweens->setText(typed);
                QTest::mouseClick(dialog.finish, Qt::LeftButton);
                EXPECT_EQ(dialog.windowTitle(), "Recommendations") << typed;
                EXPECT_EQ(dialog.result(), QDialog::Rejected) << typed << " is not applied";
                ASSERT_FALSE(answers.Messages().empty());
                EXPECT_EQ(answers.Messages().back().text, message) << typed;
            }
            EXPECT_EQ(Context().Document()->m_Settings.m_nDefaultTweens, before);
            QTest::keyClicks(dialog.defaultTweens, "9x-");
            EXPECT_EQ(dialog.defaultTweens->text(), "9") << "digits only";
            QTest::mouseClick(dialog.finish, Qt::LeftButton);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_FILE_CONFIGURE));
    ASSERT_EQ(answered, 1);
    QApplication::processEvents();
    EXPECT_EQ(app.m_bDrawModeAfter, 0);
    EXPECT_EQ(app.m_nTweenUnit, 0) << "an advanced banner counts in tweens";
    EXPECT_EQ(Context().Document()->m_Settings.m_nDefaultTweens, 9u);

    // Cancel changes nothing.
    AnswerNextModal<ui::ConfigureWizardDialog>(
        [&](ui::ConfigureWizardDialog& dialog) {
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            dialog.defaultTweens->setText("20");
            QTest::mouseClick(dialog.cancel, Qt::LeftButton);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_FILE_CONFIGURE));
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(Context().Document()->m_Settings.m_nDefaultTweens, 9u);
}

// A first start whose user wants the program configured shows the configure wizard alone: the
// getting-started question comes only once the wizard has closed.
TEST_F(EffectWindowsTest, FirstStartAsksAboutGettingStartedOnlyAfterTheConfigureWizard) {
    answers.QueueAnswer(platform::IDYES);  // configure the program now
    StartEditor(Store(), {}, 900, 700);
    ASSERT_EQ(answers.Messages().size(), 1u) << "a second question opened before the wizard";
    EXPECT_EQ(answers.PostedCommands(), (std::vector<int>{editor::cmd::ID_FILE_CONFIGURE}));
    int answered = 0;
    AnswerNextModal<ui::ConfigureWizardDialog>(
        [&](ui::ConfigureWizardDialog& dialog) {
            EXPECT_EQ(answers.Messages().size(), 1u) << "the question is open behind the wizard";
            QTest::mouseClick(dialog.cancel, Qt::LeftButton);
        },
        answered);
    answers.QueueAnswer(platform::IDYES);  // help in getting started
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_FILE_CONFIGURE));
    ASSERT_EQ(answered, 1);
    ASSERT_EQ(answers.Messages().size(), 2u);
    EXPECT_EQ(answers.Messages()[1].text, app::kGuideQuestion);
    EXPECT_EQ(answers.PostedCommands().back(), app::ID_HELP_INTERACTIVE_TUTORIAL);
    // Asked once: File/Configure... later asks nothing more.
    AnswerNextModal<ui::ConfigureWizardDialog>(
        [&](ui::ConfigureWizardDialog& dialog) { QTest::mouseClick(dialog.cancel, Qt::LeftButton); }, answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_FILE_CONFIGURE));
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(answers.Messages().size(), 2u);
}

TEST_F(EffectWindowsTest, ServerWizardShowsTheAdviceForTheSymptom) {
    StartEditor(Store(), {}, 900, 700);
    int answered = 0;
    AnswerNextModal<ui::ServerSymptomsWizardDialog>(
        [&](ui::ServerSymptomsWizardDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Symptoms of Problem");
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.CurrentPage(), editor::kServerFtpCheckListPage) << "no choice";
            EXPECT_EQ(dialog.windowTitle(), "FTP Check-List");
            QTest::mouseClick(dialog.back, Qt::LeftButton);
            dialog.symptom->button(1)->click();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.CurrentPage(), editor::kDownloadSlowPage);
            EXPECT_EQ(dialog.windowTitle(), "Animation Download is Slow");
            QTest::mouseClick(dialog.finish, Qt::LeftButton);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_DIAGNOSE_SERVER_WIZARD));
    EXPECT_EQ(answered, 1);
}

TEST_F(EffectWindowsTest, AddToWebPageWizardWalksItsPagesAndKeepsTheAnswers) {
    StartEditor(Store(), {}, 900, 700);
    app::CFunApp& app = Context().App();
    int answered = 0;
    std::vector<std::string> opened;
    AnswerNextModal<ui::AddToWebPageWizardDialog>(
        [&](ui::AddToWebPageWizardDialog& dialog) {
            dialog.onOpenAddress = [&](const std::string& address) { opened.push_back(address); };
            EXPECT_EQ(dialog.windowTitle(), "Assess Web Skills and Tools");
            EXPECT_EQ(dialog.htmlEditor->checkedId(), -1) << "nothing answered in this run";
            EXPECT_FALSE(dialog.back->isEnabled());
            dialog.htmlSkill->button(0)->click();
            dialog.htmlEditor->button(1)->click();
            dialog.ftpSkill->button(0)->click();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.windowTitle(), "Add to Web Page Tutorial");
            EXPECT_NE(dialog.tutorialLink->Text().indexOf("Dreamweaver Tutorial"), -1);
            EXPECT_TRUE(dialog.tutorialLink->HelpMode());
            QTest::mouseClick(dialog.tutorialLink, Qt::LeftButton, {}, QPoint(1, 1));
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.CurrentPage(), editor::kWebCodePage);
            EXPECT_EQ(dialog.windowTitle(), "Display Web Page Code");
            EXPECT_TRUE(dialog.codePage->isVisible()) << "the code window is the page";
            // Enter in the code page turns no page, nor does Next while the code is too long.
            QTest::keyClick(dialog.codePage->subdirectory, Qt::Key_Return);
            EXPECT_EQ(dialog.CurrentPage(), editor::kWebCodePage);
            dialog.codePage->code->setPlainText(QString(editor::kWebCodeMaxLength + 1, 'x'));
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.CurrentPage(), editor::kWebCodePage);
            ASSERT_FALSE(answers.Messages().empty());
            EXPECT_EQ(answers.Messages().back().text, editor::kWebCodeTooLong);
            dialog.codePage->code->clear();
            const int walk[] = {editor::kFtpBasicsPage, editor::kFtpProgramsPage, editor::kFtpProceduresPage};
            for (int page : walk) {
                QTest::mouseClick(dialog.next, Qt::LeftButton);
                EXPECT_EQ(dialog.CurrentPage(), page);
            }
            EXPECT_EQ(dialog.windowTitle(), "FTP Check-List");
            EXPECT_TRUE(dialog.finish->isVisible());
            EXPECT_FALSE(dialog.next->isVisible());
            QTest::mouseClick(dialog.back, Qt::LeftButton);
            EXPECT_EQ(dialog.windowTitle(), "FTP Programs");
            QTest::mouseClick(dialog.programLinks[0], Qt::LeftButton, {}, QPoint(1, 1));
            // Back through the code page to the first page, then the generic way.
            for (int i = 0; i < 3; ++i) QTest::mouseClick(dialog.back, Qt::LeftButton);
            EXPECT_EQ(dialog.CurrentPage(), editor::kAssessWebSkillsPage);
            EXPECT_EQ(dialog.htmlEditor->checkedId(), 1);
            dialog.htmlEditor->button(6)->click();
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.windowTitle(), "Add Flash Movie to Web Page - Generic Approach");
            EXPECT_TRUE(dialog.genericPage->isVisible());
            EXPECT_FALSE(dialog.genericPage->cancel->isVisible()) << "the wizard's Cancel ends it";
            EXPECT_FALSE(dialog.genericPage->saveAs->isEnabled()) << "no page and no movie yet";
            QTest::mouseClick(dialog.next, Qt::LeftButton);
            EXPECT_EQ(dialog.windowTitle(), "FTP Basics");
            QTest::mouseClick(dialog.cancel, Qt::LeftButton);
        },
        answered);
    ASSERT_TRUE(Context().IsCommandEnabled(editor::cmd::ID_ADD_TO_WEB_PAGE_WIZARD));
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_ADD_TO_WEB_PAGE_WIZARD));
    ASSERT_EQ(answered, 1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].ends_with("Context Help/webtutorial_dreamweaver.htm")) << opened[0];
    EXPECT_TRUE(std::filesystem::is_regular_file(opened[0])) << "the tutorial ships with the program";
    EXPECT_EQ(opened[1], "https://filezilla-project.org/download.php?type=client");
    EXPECT_EQ(app.m_nWebEditor, 6);

    // Opened again, the wizard offers the answers of this run.
    AnswerNextModal<ui::AddToWebPageWizardDialog>(
        [&](ui::AddToWebPageWizardDialog& dialog) {
            EXPECT_EQ(dialog.htmlSkill->checkedId(), 0);
            EXPECT_EQ(dialog.htmlEditor->checkedId(), 6);
            EXPECT_EQ(dialog.ftpSkill->checkedId(), 0);
            QTest::mouseClick(dialog.cancel, Qt::LeftButton);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_ADD_TO_WEB_PAGE_WIZARD));
    EXPECT_EQ(answered, 2);
}

class EffectWizardWindowTest : public EditorWindowTest {
protected:
    // The Wizards level's bar, with the wizard `choice` picked in its list.
    void ChooseWizard(int choice) {
        frame->OnCommand(779);
        QApplication::processEvents();
        ui::CListsBar* bar = frame->ListsBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->WizardList(), nullptr);
        ASSERT_TRUE(Context().Commands().Wizard().wizardsBar);
        // Every wizard's name shows whole in the list: the field its text is drawn in holds it.
        QComboBox& list = *bar->WizardList();
        for (int i = 0; i < list.count(); ++i) {
            QStyleOptionComboBox option;
            option.initFrom(&list);
            option.currentText = list.itemText(i);
            const QRect field =
                list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
            EXPECT_GE(field.width() - 2, list.fontMetrics().horizontalAdvance(list.itemText(i)))
                << list.itemText(i).toStdString();
        }

        bar->WizardList()->setCurrentIndex(choice);
        answers.ClearRecords();
        emit bar->WizardList()->activated(choice);
    }
    // Waits until the dialog's posted commands and preview are done.
    static bool Idle(ui::EffectPreviewDialog& dialog) {
        return dialog.Model().Posted().empty() && !dialog.Model().IsBusy();
    }
    bool Posted(int command) const {
        const std::vector<int>& posted = answers.PostedCommands();
        return std::find(posted.begin(), posted.end(), command) != posted.end();
    }
};

// The open wizard list under the program's own style, the menu look, whose rows keep a column
// for the check mark before the name: each row is as wide as its name needs, not cut to the width
// of the closed list.
TEST(WizardList, TheOpenListShowsEveryNameWhole) {
    App();
    const QString platformStyle = QApplication::style()->name();
    QApplication::setStyle(new ui::CMenuLookStyle);
    {
        ui::CListsBar bar(
            editor::bars::kListsBarW, false, [](int) { return nullptr; }, nullptr);
        bar.show();
        QComboBox& list = *bar.WizardList();
        list.showPopup();
        QApplication::processEvents();
        QAbstractItemView& rows = *list.view();
        for (int i = 0; i < list.count(); ++i) {
            const QModelIndex index = rows.model()->index(i, 0);
            QStyleOptionViewItem option;
            option.initFrom(&rows);
            EXPECT_GE(rows.viewport()->width(), rows.itemDelegate()->sizeHint(option, index).width())
                << list.itemText(i).toStdString();
        }
        list.hidePopup();
    }
    QApplication::setStyle(platformStyle);
}

TEST_F(EffectWizardWindowTest, NewTextEffectAddsTheTextOnOkAndCancelTakesItBack) {
    StartEditor(Store(), {}, 900, 700);
    ASSERT_FALSE(Context().Document()->IsModified());
    // Cancel first, on the new document: it leaves nothing to save, so Exit asks nothing.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Compared by address only: after Cancel the shape no longer exists.
        const CShapeParent* made = nullptr;
        int answered = 0;
        AnswerNextModal<ui::TextEffectsWizardDialog>(
            [&](ui::TextEffectsWizardDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Text Effects Wizard");
                made = dialog.Wizard().TextShape();
                EXPECT_EQ(dialog.textField->toPlainText(), "Enter Text Here");
                EXPECT_GT(dialog.fontList->count(), 0);
                dialog.textField->setPlainText("Wizard text");
                // The delayed preview rewrites the text.
                answers.FireTimer(dialog.Model().PreviewTimer());
                QApplication::processEvents();
                EXPECT_EQ(dialog.Wizard().TextShape()->GetRawText(), "Wizard text");
                QTest::mouseClick(ok ? dialog.ok : dialog.cancel, Qt::LeftButton);
            },
            answered);
        ChooseWizard(editor::kTextEffectWizard);
        ASSERT_EQ(answered, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Posted(editor::cmd::ID_WIZARD_STEP_EDIT), ok);
        // Cancel has taken the text back itself: no Undo follows that could reach an earlier edit.
        EXPECT_FALSE(Posted(editor::cmd::ID_EDIT_UNDO));
        EXPECT_EQ(Context().CurrentKeyFrame()->FindShapeOfParent(const_cast<CShapeParent*>(made)) != nullptr, ok);
        EXPECT_EQ(Context().Document()->GetCurrentMovie()->FindShapeParentIndex(made) >= 0, ok);
        EXPECT_EQ(Context().Commands().Wizard().step, 1);
        EXPECT_EQ(Context().Document()->IsModified(), ok);
    }
}

TEST_F(EffectWizardWindowTest, NewImageEffectFillsItsShapeWithTheChosenPicture) {
    StartEditor(Store(), {}, 900, 700);
    Bitmap32 picture;
    picture.Create(30, 20);
    ASSERT_TRUE(WritePng(picture, Path("picture.png")));
    NSidedShape* made = nullptr;
    int answered = 0;
    AnswerNextModal<ui::ImageEffectsDialog>(
        [&](ui::ImageEffectsDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Image Effects");
            EXPECT_EQ(dialog.imageBox->text(), "Select image file");
            made = dialog.Images().Shape();
            dialog.chooseFile = [this] { return std::optional<std::string>(Path("picture.png")); };
            QTest::mouseClick(dialog.browse, Qt::LeftButton);
            EXPECT_TRUE(dialog.imageBox->text().endsWith("picture.png"));
            answers.FireTimer(dialog.Model().PreviewTimer());
            QApplication::processEvents();
            QTest::mouseClick(dialog.ok, Qt::LeftButton);
        },
        answered);
    ChooseWizard(editor::kImageEffectWizard);
    ASSERT_EQ(answered, 1);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GetShapeBitmap(), nullptr);
    EXPECT_EQ(made->GetShapeBitmap()->GetWidth(), 30);
    EXPECT_TRUE(Posted(editor::cmd::ID_WIZARD_STEP_EDIT));
}

// The wizard's preview pane playing its movie: the web engine draws only on a display, so this
// runs under Xvfb (elsewhere, on the offscreen platform, it is skipped).
class EffectWizardPreviewTest : public EffectWizardWindowTest {
protected:
    void SetUp() override {
        EffectWizardWindowTest::SetUp();
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "the web engine needs a display; run under Xvfb with QT_QPA_PLATFORM=xcb";
    }
    // Pixels of the pane darker than mid grey: the black text the movie shows.
    static int DarkPixels(QWidget& pane) {
        const QImage grab = pane.grab().toImage();
        int dark = 0;
        for (int y = 0; y < grab.height(); y += 2)
            for (int x = 0; x < grab.width(); x += 2)
                if (qGray(grab.pixel(x, y)) < 100) ++dark;
        return dark;
    }
};

TEST_F(EffectWizardPreviewTest, TheTextWizardsPaneShowsItsTextPlaying) {
    StartEditor(Store(), {}, 1000, 760);
    editor::EditorContext& controller = Context();
    // The window the wizard command opens, shown here without its modal loop.
    ui::TextEffectsWizardDialog dialog(controller, editor::TextWizardStartOf(controller),
                                       ui::MotionScriptPreviewHost(controller, frame),
                                       &controller.Commands().PlayPages().pageServer, nullptr, frame);
    dialog.resize(900, 640);
    dialog.show();
    dialog.textField->setPlainText("WWW");
    answers.FireTimer(dialog.Model().PreviewTimer());
    EXPECT_GE(dialog.Model().PreviewCount(), 1);
    EXPECT_FALSE(dialog.Model().LastPage().empty());
    const bool shown = QTest::qWaitFor([&] { return DarkPixels(*dialog.pane) > 40; }, 120000);
    EXPECT_TRUE(shown) << "the preview pane never showed the text";
    dialog.ok->click();
}

}  // namespace
}  // namespace glim::test
