// "Movie Size", "Movie Speed", "Select Directory for Playing the Animation" and the tween settings:
// their starting values, what they answer, and OK refused on numbers out of range.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <fstream>

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "formats/image/image_file.h"
#include "kinds/component/slide_show.h"
#include "model/movie/key_frame.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/slide_show_wizard.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Out-of-range numbers are tried first, since each refusal leaves the same window open for the
// next; the accepted pair comes last because it closes the dialog.
TEST_F(ShellTest, MovieSizeDialogRangesAndAnswer) {
    MovieSizeDialog dialog({550, 400, false});
    EXPECT_EQ(dialog.windowTitle(), "Movie Size");
    EXPECT_EQ(dialog.width->text(), "550");
    EXPECT_EQ(dialog.height->text(), "400");
    EXPECT_FALSE(dialog.addToRightAndBottom->isChecked());
    dialog.show();
    // Enter does not close it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the visibility check that follows already
    // sees its effect.
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    // Each pair has one bad field beside a good one, so a refusal can be put down to that field:
    // width below 1, width above 2880, an empty height, and a height too large.
    const std::pair<const char*, const char*> bad[] = {{"0", "400"}, {"2881", "400"}, {"550", ""}, {"550", "3000"}};
    for (const auto& [w, h] : bad) {
        dialog.width->setText(w);
        dialog.height->setText(h);
        dialog.ok->click();
        EXPECT_TRUE(dialog.isVisible()) << w << " x " << h;
    }
    // Both are ends of a range and are taken: 2880 passes where 2881 was refused, and 1 is the
    // smallest height tried.
    dialog.width->setText("2880");
    dialog.height->setText("1");
    // The box started unchecked, so one click turns it on, and the answer must carry the change.
    dialog.addToRightAndBottom->click();
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const editor::MovieSizeChoice c = dialog.Choice();
    EXPECT_EQ(c.width, 2880);
    EXPECT_EQ(c.height, 1);
    EXPECT_TRUE(c.addToRightAndBottom);
}

TEST_F(ShellTest, MovieSpeedAndPlayDirectoryDialogs) {
    MovieSpeedDialog speed(12);
    EXPECT_EQ(speed.windowTitle(), "Movie Speed");
    EXPECT_EQ(speed.rate->text(), "12");
    speed.show();
    // 0 and 61 lie just outside the range and the empty text is no number; 60, tried afterwards,
    // is the highest rate taken.
    for (const char* bad : {"0", "61", ""}) {
        speed.rate->setText(bad);
        speed.ok->click();
        EXPECT_TRUE(speed.isVisible()) << bad;
    }
    speed.rate->setText("60");
    speed.ok->click();
    EXPECT_EQ(speed.result(), QDialog::Accepted);
    EXPECT_EQ(speed.Rate(), 60);

    PlayDirectoryDialog folder("/start/here");
    EXPECT_EQ(folder.windowTitle(), "Select Directory for Playing the Animation");
    EXPECT_EQ(folder.Folder(), "/start/here");
    EXPECT_TRUE(folder.folder->isReadOnly());
    std::string asked;
    // An empty optional stands for a cancelled folder choice. The chooser captures it by
    // reference, so assigning it later changes what the next click on the browse button gets.
    std::optional<std::string> answer;
    folder.onChooseFolder = [&](const std::string& start) {
        asked = start;
        return answer;
    };
    folder.browse->click();  // cancelled: the edit keeps its folder
    EXPECT_EQ(asked, "/start/here");
    EXPECT_EQ(folder.Folder(), "/start/here");
    answer = "/chosen";
    folder.browse->click();
    EXPECT_EQ(folder.Folder(), "/chosen");
}

// The wizard bar's slide show (785 with the slide-show choice): the folder's images listed and
// reordered, Step 3's examples, Step 4's size, and Step 5 building the show half a second after
// it shows (the scripted host's timer fires); Finish gives the size to the document.
TEST_F(ShellTest, TweenSettingsDialogTakesTypedAndPickedCounts) {
    // 6 tweens at 12 frames per second.
    editor::TweenSettingsModel model(editor::kTweenSettingsTemplate, 6, editor::kTweenUnitTweens, 12);
    // Records what the dialog's two extra buttons ask for, so the test can check the calls without
    // opening a help window or a second dialog.
    struct Buttons final : editor::TweenSettingsButtons {
        void ShowTweenHelp(const std::string& topic) override { topics.push_back(topic); }
        void EditTweenDefaults() override { ++defaults; }
        std::vector<std::string> topics;
        int defaults = 0;
    } buttons;
    model.buttons = &buttons;
    // These are references into the recorder, not copies, so the checks after the clicks see the
    // current values.
    const int& defaults = buttons.defaults;
    const std::vector<std::string>& topics = buttons.topics;
    TweenSettingsDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), "Between This Key Frame and Next");
    ASSERT_EQ(dialog.value->count(), 30);
    EXPECT_EQ(dialog.value->currentText(), "6");
    EXPECT_EQ(dialog.units->currentText(), "tweens");
    dialog.show();

    // Typed a character at a time, the point is undone at once.
    QLineEdit* edit = dialog.value->lineEdit();
    // Selecting the old text first makes the typed keys replace the "6" instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5");
    EXPECT_EQ(edit->text(), "25");
    EXPECT_EQ(model.Count(), 25);

    // In seconds the text is the duration, and a typed one is reformatted.
    dialog.units->setCurrentIndex(editor::kTweenUnitSeconds);
    // Qt sends activated only when the user picks an entry, not when the index is set from code,
    // so the test has to send it itself.
    emit dialog.units->activated(editor::kTweenUnitSeconds);
    // The duration counts one frame more than the tweens: 25 tweens at 12 frames per second give
    // 26 / 12 = 2.167. The list's first entry, 0.083, is 1 / 12 and so stands for no tweens.
    EXPECT_EQ(edit->text(), "2.167");
    EXPECT_EQ(dialog.value->itemText(0), "0.083");
    edit->selectAll();
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(edit->text(), "1.000");
    // Going back, one second is 12 frames, and taking one off leaves 11 tweens.
    EXPECT_EQ(model.Count(), 11);
    // A duration picked from the list.
    dialog.value->setCurrentIndex(29);
    emit dialog.value->activated(29);
    EXPECT_EQ(edit->text(), "13.417");
    // 13.417 seconds are 161 frames at 12 per second, so 160 tweens.
    EXPECT_EQ(model.Count(), 160);

    ASSERT_NE(dialog.help, nullptr);
    dialog.help->click();
    EXPECT_EQ(topics, std::vector<std::string>{editor::kTweenSettingsHelpTopic});
    ASSERT_NE(dialog.defaults, nullptr);
    dialog.defaults->click();
    EXPECT_EQ(defaults, 1);
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The unit chosen in the dialog stays in the model after OK, next to the count.
    EXPECT_EQ(model.Unit(), editor::kTweenUnitSeconds);

    // The defaults' twin has neither help nor "Default Settings...".
    editor::TweenSettingsModel twin(editor::kTweenDefaultsTemplate, 6, editor::kTweenUnitSeconds, 12);
    TweenSettingsDialog second(twin);
    EXPECT_EQ(second.windowTitle(), "Default Settings");
    EXPECT_EQ(second.help, nullptr);
    EXPECT_EQ(second.defaults, nullptr);
    EXPECT_EQ(second.units->currentText(), "sec");
    // The same rule holds for the starting value: 6 tweens are 7 frames, and 7 / 12 = 0.583.
    EXPECT_EQ(second.value->currentText(), "0.583");
}

// Adds nothing to EditorWindowTest; it gives the wizard's tests a suite name of their own.
class SlideShowWizardWindow : public EditorWindowTest {};

// The wizard is modal, so all its steps are driven from a handler that runs while the command is
// still executing. The handler stores most of what it sees in locals, which are checked once the
// command has returned.
TEST_F(SlideShowWizardWindow, StepsListTheFolderAndFinishBuildingTheShow) {
    StartEditor(Store(), {}, 900, 700);
    const std::filesystem::path images = dir / "images";
    std::filesystem::create_directories(images);
    Bitmap32 picture;
    picture.Create(8, 6);
    for (const char* name : {"a.png", "b.png"}) ASSERT_TRUE(WritePng(picture, (images / name).string()));
    // These two hold a single letter and are no pictures: c.jpg gets into the wizard's list and is
    // skipped when the show is built, while d.bmp is not listed at all.
    for (const char* name : {"c.jpg", "d.bmp"}) std::ofstream(images / name) << "x";
    editor::WizardLauncher& launcher = Context().Commands().Wizard();
    launcher.wizardsBar = true;
    launcher.choice = editor::kSlideShowWizard;
    int answered = 0, examples = 0;
    QStringList listed, reordered;
    bool optionsShown = false, examplesShown = false, finishOnly = false;
    QString before, after;
    // The handler must be in place before the command runs, because the command does not return
    // until the wizard is closed.
    AnswerNextModal<SlideShowWizard>(
        [&](SlideShowWizard& w) {
            EXPECT_EQ(w.windowTitle(), "Create Slide Show Wizard");
            w.onChooseFolder = [&](const std::string&) { return std::optional<std::string>(images.string()); };
            w.browse->click();
            EXPECT_EQ(w.folder->text().toStdString(), images.string());
            w.next();
            for (int i = 0; i < w.images->count(); ++i) listed << w.images->item(i)->text();
            // The guard keeps item(2) from being null if the list is shorter than expected; the
            // order check after the run then fails instead of the test crashing here.
            if (w.images->count() == 3) {
                // The last entry, b.png, is selected and moved up by one, which puts it before
                // a.png.
                w.images->item(2)->setSelected(true);
                w.up->click();
                for (int i = 0; i < w.images->count(); ++i) reordered << w.images->item(i)->text();
            }
            w.next();
            // This is the index in the list, not the duration itself: the settings keep 4, and the
            // finished slide has a duration of 5.
            w.duration->setCurrentIndex(4);
            examplesShown = w.examples->isVisibleTo(&w);
            w.onExamples = [&] { ++examples; };
            w.examples->click();
            w.next();
            optionsShown = w.loadingOptions->isVisibleTo(&w);
            w.userDefined->setChecked(true);
            w.width->setText("640");
            w.height->setText("2001");
            w.next();
            EXPECT_TRUE(w.loadingOptions->isVisibleTo(&w)) << "a height above 2000 keeps Step 4";
            w.height->setText("480");
            w.next();
            finishOnly =
                w.button(QWizard::FinishButton)->isVisibleTo(&w) && !w.button(QWizard::BackButton)->isVisibleTo(&w);
            // The status is read on both sides of the timer: it is still empty when the step
            // appears, and the text comes only with the build.
            before = w.status->text();
            answers.FireAllTimers();
            after = w.status->text();
            // The progress runs over all three listed files, the unreadable one included, although
            // only two slides come out.
            EXPECT_EQ(w.progress->maximum(), 3);
            EXPECT_TRUE(w.Built());
            w.button(QWizard::FinishButton)->click();
            // If Finish did not close the window, this does; otherwise the modal command would
            // never return and the test would hang.
            if (w.isVisible()) w.reject();
            EXPECT_EQ(w.Settings().duration, 4);
            EXPECT_EQ(w.Settings().userSize, 1);
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_WIZARD_STEP_RUN));
    // The handler ran exactly once, so the locals checked below were filled by it and are not just
    // their starting values.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(listed, (QStringList{"c.jpg", "a.png", "b.png"}));
    EXPECT_EQ(reordered, (QStringList{"c.jpg", "b.png", "a.png"}));
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(examplesShown);
    EXPECT_EQ(examples, 1);
    EXPECT_TRUE(finishOnly);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "2 slides created; skipped: c.jpg") << "the slides built, and the file that could not be read";
    EXPECT_EQ(Context().Document()->m_Settings.m_nMovieWidth, 640u);
    EXPECT_EQ(Context().Document()->m_Settings.m_nMovieHeight, 480u);
    // One show of the two pictures that load, as large as the movie.
    const CKeyFrame* kf = Context().Document()->GetKeyFrame(0);
    ASSERT_NE(kf, nullptr);
    ASSERT_EQ(kf->GetShapeCount(), 1);
    auto* show = dynamic_cast<CShapeSlideShow*>(kf->GetShape(0)->GetShapeParent());
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->GetSlideCount(), 2);
    EXPECT_EQ(show->GetSlide(0)->m_nSlideDuration, 5);
    EXPECT_EQ(dynamic_cast<CSlideShowByFrame*>(kf->GetShape(0))->GetWidth(), 640.0f);
    // The refused height of 2001 must have brought up this message once, and the accepted 640 and
    // 480 must not have added another.
    const auto& said = answers.Messages();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const auto& m) { return m.text == "Please enter an integer between 2 and 2000."; }),
              1);
}

// The transitions are the run's: a missing table is told once, however often the wizard opens.
TEST_F(SlideShowWizardWindow, AMissingTransitionTableIsToldOncePerRun) {
    StartEditor(Store(), {}, 900, 700);
    const std::filesystem::path program = dir / "program";
    // The Bin folder is made but left empty, so the transition table cannot be found there. The
    // program folder has to be set before the wizard first opens.
    std::filesystem::create_directories(program / "Bin");
    Context().App().m_strProgramFolder = program.string();
    editor::WizardLauncher& launcher = Context().Commands().Wizard();
    launcher.wizardsBar = true;
    launcher.choice = editor::kSlideShowWizard;
    int answered = 0;
    for (int run = 0; run < 2; ++run) {
        // Each handler answers one wizard only, so it is set again for every run; the count of 2
        // below proves that the wizard opened both times.
        AnswerNextModal<SlideShowWizard>([](SlideShowWizard& w) { w.reject(); }, answered);
        EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_WIZARD_STEP_RUN));
    }
    EXPECT_EQ(answered, 2);
    const auto& said = answers.Messages();
    // The messages of both runs are counted together, so a second notice from the second run would
    // make this 2.
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const auto& m) { return m.text == "can't find transition_id_table.txtin Bin folder"; }),
              1);
}

// Key frames hide the examples; Cancel on any step still gives the wizard's size to the document.
TEST_F(SlideShowWizardWindow, KeyFramesHideTheExamplesAndCancelKeepsTheSize) {
    StartEditor(Store(), {}, 900, 700);
    editor::WizardLauncher& launcher = Context().Commands().Wizard();
    launcher.wizardsBar = true;
    launcher.choice = editor::kSlideShowWizard;
    int answered = 0;
    // Starts as true, so the check for hidden examples cannot pass unless the handler really ran
    // and overwrote it.
    bool examplesShown = true;
    AnswerNextModal<SlideShowWizard>(
        [&](SlideShowWizard& w) {
            w.byKeyFrames->click();
            w.next();
            w.next();
            examplesShown = w.examples->isVisibleTo(&w);
            w.next();
            w.userDefined->setChecked(true);
            w.width->setText("320");
            w.height->setText("240");
            // The size was typed in Step 4, but the wizard is cancelled from the step before it;
            // the numbers must survive the step back as well as the Cancel.
            w.back();
            w.reject();
        },
        answered);
    // Cleared just before the command, so the modified flag found at the end can only come from
    // the wizard's run.
    Context().Document()->SetModifiedFlag(false);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_WIZARD_STEP_RUN));
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(examplesShown);
    EXPECT_EQ(Context().Document()->m_Settings.m_nMovieWidth, 320u);
    EXPECT_EQ(Context().Document()->m_Settings.m_nMovieHeight, 240u);
    EXPECT_TRUE(Context().Document()->IsModified());
}

}  // namespace
}  // namespace glim::test
