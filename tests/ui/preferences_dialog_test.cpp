// "Preferences" under the offscreen platform: the nine pages in their order, each control showing
// its working value and storing a change at once, the hidden controls, and the editor pages'
// entry dialog; "Default Tweens" and "Movie Settings" with their ranges; "Play Portion of Movie"
// by scene.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "base/host/scripted_host.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/preview_commands.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "model/movie/scene.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/play_portion_dialog.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/dialogs/preview_button.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Drives the preferences dialogs through their own widgets and checks the values each change
// leaves behind. Most tests build a dialog straight on a draft, a document or plain numbers, while
// a scripted host answers folder and file prompts and records messages, so no real prompt waits
// for a user. An answer has to be queued before the click that asks for it. The last test instead
// runs a menu command in an editor window and answers the two nested modal windows from handlers
// registered beforehand.
class PreferencesDialogTest : public ShellTest {
protected:
    platform::ScriptedHost scripted;
    // Declared after the host, so it is destroyed first and never refers to a host that is already
    // gone.
    platform::HostGuard guard{scripted};
};

TEST_F(PreferencesDialogTest, PagesShowAndStoreTheWorkingValues) {
    // The draft is declared before the dialog and so outlives it. The test reads it after single
    // clicks without pressing OK, so each control has to write to it directly.
    editor::PreferencesDraft draft;
    draft.program.m_nBrowser = 1;
    draft.program.m_nGridTrans = 30;
    draft.program.m_bLargeIconToolbar = 0;
    draft.program.m_bDontAskSuggestions = 0;
    draft.program.m_bDrawSymbolsPref = 0;
    draft.program.m_nFontSize = 9;
    draft.localUndos = 2;
    draft.navBarTop = true;
    draft.skillChoice = 1;
    draft.playFolder = "/play";
    draft.program.m_strButtonPath = "/buttons";
    PreferencesDialog dialog(draft);
    // Every tab shows whole at the window's size: the bar needs no scroll arrows.
    dialog.show();
    // Lets the pending show and layout events run, so that the tab bar has its real width before
    // it is measured.
    QApplication::processEvents();
    EXPECT_GE(dialog.tabs->tabBar()->width(), dialog.tabs->tabBar()->sizeHint().width());
    dialog.show();
    ASSERT_EQ(dialog.tabs->count(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(dialog.tabs->tabText(i).toStdString(), editor::kPreferencesPages[i]);

    // View: three levels offered, "Basic" shown as "Standard"; the fourth stays hidden.
    EXPECT_EQ(dialog.skill[1]->text(), "Standard");
    EXPECT_TRUE(dialog.skill[1]->isChecked());
    EXPECT_FALSE(dialog.skill[2]->isHidden());
    EXPECT_TRUE(dialog.skill[2]->isEnabled());
    EXPECT_TRUE(dialog.skill[3]->isHidden());
    // A button's index is also the value stored: skill[2] writes 2 and skill[0] writes 0.
    dialog.skill[2]->click();
    EXPECT_EQ(draft.skillChoice, 2);
    dialog.skill[0]->click();
    EXPECT_EQ(draft.skillChoice, 0);
    EXPECT_EQ(dialog.fontSize->currentText(), "9");
    struct Typed {
        const char* text;
        const char* shown;
        int stored;
    };
    // Out-of-range numbers are clamped to 0..100 and the field is rewritten: 150 becomes 100, -5
    // becomes 0, and 42 passes unchanged.
    for (const Typed& t : {Typed{"150", "100", 100}, Typed{"-5", "0", 0}, Typed{"42", "42", 42}}) {
        SCOPED_TRACE(t.text);
        dialog.gridTransparency->setText(t.text);
        // setText alone does not send textEdited, which only user typing does, so the signal is
        // sent by hand.
        emit dialog.gridTransparency->textEdited(t.text);
        EXPECT_EQ(dialog.gridTransparency->text(), t.shown);
        EXPECT_EQ(draft.program.m_nGridTrans, t.stored);
    }
    // Typing leaves the slider; the slider moves the edit.
    EXPECT_EQ(dialog.gridSlider->value(), 30);
    // The slider still stands at 30 although 42 was typed last, so moving it to 75 is a real
    // change that reaches both the field and the draft.
    dialog.gridSlider->setValue(75);
    EXPECT_EQ(dialog.gridTransparency->text(), "75");
    EXPECT_EQ(draft.program.m_nGridTrans, 75);

    // Drawing/Selection: depth = index + 1; the hidden switches travel unchanged.
    EXPECT_EQ(dialog.localUndos->count(), 8);
    EXPECT_EQ(dialog.globalUndos->count(), 4);
    EXPECT_EQ(dialog.localUndos->currentIndex(), 2);
    // Index 7 is the last of the eight entries.
    dialog.localUndos->setCurrentIndex(7);
    EXPECT_EQ(draft.localUndos, 7);
    EXPECT_TRUE(dialog.drawSymbols->isHidden());
    EXPECT_FALSE(dialog.drawSymbols->isEnabled());
    // Two clicks must restore the starting value, so the check works whether the switch begins on
    // or off.
    const int openGL = draft.program.m_bEnableOpenGL;
    dialog.openGL->click();
    dialog.openGL->click();
    EXPECT_EQ(draft.program.m_bEnableOpenGL, openGL);

    // Toolbars: the extra icons are the inverse of the large-icon setting.
    EXPECT_TRUE(dialog.extraIcons->isChecked());
    // The stored 0 shows as checked, so unchecking the box has to store 1.
    dialog.extraIcons->click();
    EXPECT_EQ(draft.program.m_bLargeIconToolbar, 1);
    // The list index stands for a bool here: navBarTop true shows as entry 1, and choosing entry 0
    // stores false.
    EXPECT_EQ(dialog.navBar->currentIndex(), 1);
    dialog.navBar->setCurrentIndex(0);
    EXPECT_FALSE(draft.navBarTop);
    EXPECT_TRUE(dialog.statusBar->isHidden());

    // Play.
    EXPECT_TRUE(dialog.defaultBrowser->isChecked());
    dialog.nativeBrowser->click();
    EXPECT_EQ(draft.program.m_nBrowser, 0);
    EXPECT_TRUE(dialog.playFolder->isReadOnly());
    EXPECT_EQ(dialog.playFolder->text(), "/play");
    // An empty answer is a cancelled prompt, which must leave the stored folder as it was.
    scripted.QueueFolderAnswer(std::nullopt);
    dialog.playBrowse->click();
    EXPECT_EQ(draft.playFolder, "/play");
    scripted.QueueFolderAnswer("/elsewhere");
    dialog.playBrowse->click();
    EXPECT_EQ(draft.playFolder, "/elsewhere");
    EXPECT_EQ(dialog.playFolder->text(), "/elsewhere");
    EXPECT_EQ(scripted.FolderPrompts().back().title, "Select Directory");

    // Libraries: the web interfaces row is hidden.
    EXPECT_EQ(dialog.libraryFolders[1]->text(), "/buttons");
    EXPECT_TRUE(dialog.libraryFolders[4]->isHidden());
    scripted.QueueFolderAnswer("/more buttons");
    // The same index picks the button, its field and the stored path, so entry 1 has to change
    // m_strButtonPath and its own field.
    dialog.libraryBrowse[1]->click();
    EXPECT_EQ(draft.program.m_strButtonPath, "/more buttons");
    EXPECT_EQ(dialog.libraryFolders[1]->text(), "/more buttons");

    // Messages/Warnings: "Task specific hints" is the inverse of not asking.
    EXPECT_TRUE(dialog.taskHints->isChecked());
    dialog.taskHints->click();
    EXPECT_EQ(draft.program.m_bDontAskSuggestions, 1);
    EXPECT_TRUE(dialog.animationMissing->isHidden());
}

TEST_F(PreferencesDialogTest, EditorPagesWorkOnTheWorkingLists) {
    editor::PreferencesDraft draft;
    draft.program.m_AudioEditors = {{"One", "/1"}, {"Two", "/2"}};
    PreferencesDialog dialog(draft);
    std::vector<std::string> captions;
    // Takes the place of the modal entry dialog: returning an entry acts as OK, and the recorded
    // captions count how often it was asked for.
    dialog.onEditorEntry = [&](const std::string& caption, const app::EditorEntry&) -> std::optional<app::EditorEntry> {
        captions.push_back(caption);
        return app::EditorEntry{"New", "/new"};
    };
    ASSERT_EQ(dialog.audio.list->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.audio.list->topLevelItem(1)->text(1), "/2");
    EXPECT_TRUE(dialog.audio.edit->isEnabled());
    // The image list starts empty, so there is no row to edit.
    EXPECT_FALSE(dialog.image.edit->isEnabled());
    // Two entries are there already, so four clicks fill the list to 6. The fifth is refused
    // before an entry is asked for, hence only 4 captions but a message.
    for (int i = 0; i < 5; ++i) dialog.audio.add->click();
    EXPECT_EQ(draft.program.m_AudioEditors.size(), 6u);
    EXPECT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[0], "Add Audio Editor");
    ASSERT_FALSE(scripted.Messages().empty());
    EXPECT_EQ(scripted.Messages().back().text, "A maximum of 6 audio editors can be listed.");
    EXPECT_EQ(dialog.audio.list->topLevelItemCount(), 6);
    dialog.image.add->click();
    EXPECT_EQ(captions.back(), "Add Image Editor");
    ASSERT_EQ(draft.program.m_ImageEditors.size(), 1u);
    dialog.image.remove->click();
    EXPECT_TRUE(draft.program.m_ImageEditors.empty());
    EXPECT_FALSE(dialog.image.remove->isEnabled());

    ui::EditorEntryDialog entry("Edit Audio Editor", {"Name", "/usr/bin/name"});
    EXPECT_EQ(entry.windowTitle(), "Edit Audio Editor");
    EXPECT_TRUE(entry.location->isReadOnly());
    EXPECT_EQ(entry.name->maxLength(), 100);
    // The location field is read-only, so Browse is what changes it here, and its click uses this
    // queued answer.
    scripted.QueueFileAnswer("/usr/bin/other");
    entry.browse->click();
    EXPECT_EQ(entry.Entry().location, "/usr/bin/other");
}

// The row "Edit..." and "Delete" act on is the one shown selected: the last at the start, the
// nearest after a deletion, the clicked one after a click; with none selected neither acts.
TEST_F(PreferencesDialogTest, EditorPagesActOnlyOnTheRowShownSelected) {
    editor::PreferencesDraft draft;
    draft.program.m_ImageEditors = {{"A", "/a"}, {"B", "/b"}, {"C", "/c"}};
    PreferencesDialog dialog(draft);
    // Joins the names of all selected rows, so a single letter also proves that exactly one row is
    // selected.
    const auto shown = [&] {
        std::string names;
        for (const QTreeWidgetItem* item : dialog.image.list->selectedItems()) names += item->text(0).toStdString();
        return names;
    };
    // Reads the draft rather than the widget, to show which entry was really deleted.
    const auto kept = [&] {
        std::string names;
        for (const app::EditorEntry& e : draft.program.m_ImageEditors) names += e.name;
        return names;
    };
    EXPECT_EQ(shown(), "C");
    dialog.image.remove->click();
    EXPECT_EQ(kept(), "AB");
    EXPECT_EQ(shown(), "B") << "the new last row is the one acted on";

    dialog.image.list->setCurrentItem(dialog.image.list->topLevelItem(0));  // as a click on it
    EXPECT_EQ(shown(), "A");
    // With A at the top deleted, the selection moves to B, which is now the only row.
    dialog.image.remove->click();
    EXPECT_EQ(kept(), "B");
    EXPECT_EQ(shown(), "B");

    // Clearing the selection is not the same as having no current item, so the buttons have to
    // follow the selection.
    dialog.image.list->clearSelection();
    EXPECT_FALSE(dialog.image.remove->isEnabled());
    EXPECT_FALSE(dialog.image.edit->isEnabled());
    // A disabled button ignores click(), so B stays in the draft.
    dialog.image.remove->click();
    EXPECT_EQ(kept(), "B") << "nothing shown chosen, nothing deleted";
}

TEST_F(PreferencesDialogTest, DefaultTweensAndMovieSettingsDialogs) {
    DefaultTweensDialog tweens(6);
    EXPECT_EQ(tweens.windowTitle(), "Default Tweens");
    // The dialog has to be shown first, because a refused OK is recognised by the window still
    // being visible.
    tweens.show();
    // One value just above the limit and one that is no number at all; 10000 itself is accepted
    // below.
    for (const char* bad : {"10001", ""}) {
        tweens.tweens->setText(bad);
        tweens.ok->click();
        EXPECT_TRUE(tweens.isVisible()) << bad;
    }
    tweens.tweens->setText("10000");
    tweens.ok->click();
    EXPECT_EQ(tweens.result(), QDialog::Accepted);
    EXPECT_EQ(tweens.Tweens(), 10000);

    // 468 x 60 is one of the listed sizes, so the dialog opens on the standard choice with the
    // width field locked.
    MovieSettingsDialog banner(468, 60, 0xFFFFFF);
    EXPECT_TRUE(banner.standard->isChecked());
    EXPECT_EQ(banner.banner->currentText(), "468 x 60");
    EXPECT_FALSE(banner.width->isEnabled());
    // 500 x 400 opens as user defined, with the list disabled until the standard choice is
    // clicked.
    MovieSettingsDialog own(500, 400, 0xFFFFFF);
    EXPECT_TRUE(own.userDefined->isChecked());
    EXPECT_EQ(own.banner->currentText(), "88 x 31");
    EXPECT_FALSE(own.banner->isEnabled());
    EXPECT_TRUE(own.width->isEnabled());
    own.standard->click();
    EXPECT_TRUE(own.banner->isEnabled());
    // Setting the index from code would not send activated, so the user's choice is imitated.
    // Entry 2 fills in 120 x 600.
    emit own.banner->activated(2);
    EXPECT_EQ(own.width->text(), "120");
    EXPECT_EQ(own.height->text(), "600");
    own.show();
    // Switching back keeps the filled-in size, which is why the final height is 600 and not the
    // original 400.
    own.userDefined->click();
    // 2001 is one above the largest width, so OK leaves the dialog open; 2000 is accepted.
    own.width->setText("2001");
    own.ok->click();
    EXPECT_TRUE(own.isVisible());
    own.width->setText("2000");
    own.ok->click();
    EXPECT_EQ(own.result(), QDialog::Accepted);
    EXPECT_EQ(own.Values().width, 2000);
    EXPECT_EQ(own.Values().height, 600);
}

TEST_F(PreferencesDialogTest, PlayPortionByScene) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    while (doc.GetKeyFrameCount() < 5) doc.AppendNewKeyFrame();
    // Drops the scenes the new document came with, so that the two added below account for the key
    // frames alone.
    doc.GetScenes()->m_Scenes.clear();
    // The scenes take 2 and 3 key frames: the first holds 0 and 1, the second 2 to 4.
    for (int count : {2, 3}) {
        auto scene = std::make_unique<CScene>("Part " + std::to_string(count));
        scene->SetFrameCount(count);
        doc.AddScene(std::move(scene));
    }
    editor::PlayPortionModel model(doc);
    PlayPortionDialog dialog(model);
    ASSERT_TRUE(dialog.startScene);
    EXPECT_EQ(dialog.start->count(), 2);
    // The end starts on the last frame of the first scene, index 1.
    EXPECT_EQ(dialog.end->currentIndex(), 1);
    EXPECT_EQ(dialog.viewStart->toolTip(), "View Starting Frame in Underlying Movie");
    std::vector<int> shown;
    // Records the key frame number instead of opening the popup.
    dialog.onShowKeyFrame = [&](int kf, const QString&, QWidget*) { shown.push_back(kf); };
    dialog.show();
    // Start in the second scene, end in the first: refused.
    emit dialog.startScene->activated(1);
    EXPECT_EQ(dialog.start->count(), 3);
    dialog.viewStart->click();
    // The list index counts within the scene but the number passed on counts through the movie: 2
    // frames before the scene plus index 0 gives 2.
    EXPECT_EQ(shown, std::vector<int>{2});
    // The start is key frame 2 and the end is still 1, so OK is refused.
    dialog.ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(scripted.Messages().back().text, "Start frame is after end frame.");
    // Choosing a scene for the end selects its last frame, index 2, which is key frame 2 + 2 = 4.
    emit dialog.endScene->activated(1);
    EXPECT_EQ(dialog.end->currentIndex(), 2);
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (std::pair<int, int>{2, 4}));
}

// Play/Play Portion of Movie...: the button beside "End at" shows the chosen key frame in a
// popup captioned with the line, its corner at the button's top right, its client area 5 pixels
// above the button.
class PlayPortionWindow : public EditorWindowTest {};

TEST_F(PlayPortionWindow, ThumbnailButtonShowsTheKeyFrameAboveIt) {
    ASSERT_TRUE(WriteSquaresDocument(Path("squares.fun")));
    StartEditor(Store(), {Path("squares.fun")}, 900, 700);
    int answered = 0;
    QString caption, line;
    QPoint corner, expected;
    QColor middle;
    // Registered before the command runs, because the command does not return until the modal
    // dialog is closed.
    AnswerNextModal<PlayPortionDialog>(
        [&](PlayPortionDialog& d) {
            d.end->setCurrentIndex(1);
            line = d.end->currentText();
            // Taken in screen coordinates, since the popup is a window of its own and its position
            // is compared on the screen.
            const QPoint topRight = d.viewEnd->mapToGlobal(QPoint(d.viewEnd->width(), 0));
            // The inner handler likewise has to be in place before the click on the button opens
            // the popup.
            AnswerNextModal<FramePreviewPopup>(
                [&](FramePreviewPopup& popup) {
                    caption = popup.windowTitle();
                    corner = popup.pos();
                    expected = {topRight.x(), topRight.y() - popup.height() - 5};
                    // The second square (green), placed 150 workspace pixels right of the first.
                    const QImage shown = popup.thumbnail->grab().toImage();
                    // The 638 x 406 picture is scaled by the smaller ratio so that it fits whole,
                    // then centred. A 319 x 300 thumbnail would give a scale of 0.5, ox 0 and oy
                    // 48.
                    const double s = std::min(popup.thumbnail->width() / 638.0, popup.thumbnail->height() / 406.0);
                    const int ox = static_cast<int>((popup.thumbnail->width() - 638.0 * s) / 2);
                    const int oy = static_cast<int>((popup.thumbnail->height() - 406.0 * s) / 2);
                    // The centre of the second square, in unscaled picture coordinates, stays well
                    // away from blended edges.
                    const double cx = kSquareX + kSquareStep + kSquareSize / 2, cy = kSquareY + kSquareSize / 2;
                    middle = shown.pixelColor(ox + static_cast<int>(cx * s), oy + static_cast<int>(cy * s));
                    // Closes the popup so that the click on the button can return and the outer
                    // dialog can be closed too.
                    popup.reject();
                },
                answered);
            d.viewEnd->click();
            d.reject();
        },
        answered);
    Context().ExecuteCommand(editor::cmd::ID_PLAY_PORTION);
    // Both handlers must have run; otherwise caption and line, and both points, would still hold
    // equal default values and the comparisons below would prove nothing.
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(line.isEmpty());
    EXPECT_EQ(caption, line);
    EXPECT_EQ(corner, expected);
    EXPECT_EQ(middle.rgb(), qRgb(0, 200, 0));
}

}  // namespace
}  // namespace glim::test
