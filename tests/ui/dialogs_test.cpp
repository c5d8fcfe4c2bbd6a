// The folder picker, the resizable dialog base and the splash window, driven
// through their plain members under the offscreen platform.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

#include "base/app/fun_app.h"
#include "base/files/folder_check.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "document/swf_import/swf_import_report.h"
#include "document/web_publish.h"
#include "editor/dialogs/cannot_find_file.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/tools/add_clip_art.h"
#include "render/text/installed_fonts.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/add_clip_art_dialog.h"
#include "ui/dialogs/cannot_find_file_dialog.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/dependencies_dialog.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/dialogs/import_dialogs.h"
#include "ui/dialogs/library_dialogs.h"
#include "ui/dialogs/resizable_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/swf_import_report_dialog.h"
#include "ui/dialogs/text_effects_dialog.h"
#include "ui/preview/web_browser.h"
#include "ui/widgets/flat_progress.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using Dialogs = ShellTest;

// Walks the typed path through its outcomes in order: an existing folder, empty text, an invalid
// name, a missing folder refused and then the same folder accepted. One picker serves throughout,
// so each step starts from the state the previous one left.
TEST_F(Dialogs, FolderPickerOffersToCreateAMissingFolder) {
    // The scripted host takes the place of real message boxes: it records each message and hands
    // back queued answers. The guard is declared after it and so is destroyed first, while the
    // host still exists.
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ui::FolderPicker picker("Choose", QString::fromStdString(dir.string()));
    EXPECT_EQ(picker.TypedFolder().toStdString(), dir.string());
    EXPECT_TRUE(picker.IsOkEnabled());
    // Clearing the field is enough to turn OK off; the button follows the text at once, without a
    // confirm.
    picker.SetTypedFolder("");
    EXPECT_FALSE(picker.IsOkEnabled());
    picker.SelectFolder("");  // not a folder of the file system
    EXPECT_TRUE(picker.TypedFolder().isEmpty());

    // OK asks just for some text, so a name with a question mark still enables it. The name is
    // judged later, in ConfirmTyped, which refuses it with a message and leaves the picker
    // unconfirmed.
    picker.SetTypedFolder("/no/such/bad?name");
    EXPECT_TRUE(picker.IsOkEnabled());
    EXPECT_FALSE(picker.ConfirmTyped());
    EXPECT_FALSE(picker.IsConfirmed());
    EXPECT_EQ(host.Messages().back().text, platform::FolderInvalidMessage("/no/such/bad?name"));

    // Two levels are missing here, "New Folder" and "Sub" inside it, so accepting has to create
    // the parent as well as the folder typed.
    const std::string target = Path("New Folder/Sub");
    picker.SetTypedFolder(QString::fromStdString(target));
    // The answer must be queued before ConfirmTyped, because the question is asked inside that
    // call. After No nothing is confirmed and the picker can be tried again; the second call asks
    // once more and gets Yes.
    host.QueueAnswer(platform::IDNO);
    EXPECT_FALSE(picker.ConfirmTyped());
    host.QueueAnswer(platform::IDYES);
    EXPECT_TRUE(picker.ConfirmTyped());
    EXPECT_TRUE(picker.IsConfirmed());
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(picker.GetFolder().toStdString(), target);
}

// A dialog's "..." folder button asks the program's host, whose browser is the folder picker: the
// folder confirmed there fills the dialog's field; a cancelled picker leaves the field alone.
TEST_F(Dialogs, FolderButtonsBrowseWithTheFolderPicker) {
    // The program's own Qt host is used instead of the scripted one, because the test needs the
    // real picker to open when the button asks for a folder.
    ui::QtHost host;
    platform::HostGuard guard(host);
    // The folder is made beforehand so that confirming it in the picker raises no question about
    // creating it.
    const std::string chosen = Path("media");
    std::filesystem::create_directories(chosen);
    ui::ImportFolderDialog dialog(ui::ImportFolderDialog::Kind::MetafileImages, dir.string());
    struct Case {
        bool confirm;
        std::string field;
    };
    // Both passes use the same dialog, so their order matters. The first starts at the test folder
    // and changes the field to the chosen one; the second starts at the chosen folder, cancels,
    // and must still find it there. That is why both rows expect the same field.
    for (const Case& c : {Case{true, chosen}, Case{false, chosen}}) {
        int answered = 0;
        std::string title, start;
        // The handler has to be set up before the click: the picker is modal and the click does
        // not return until it closes. Title and start folder are copied out here because the
        // picker is gone by the time they are compared.
        AnswerNextModal<ui::FolderPicker>(
            [&](ui::FolderPicker& picker) {
                title = picker.windowTitle().toStdString();
                start = picker.TypedFolder().toStdString();
                if (!c.confirm) {
                    // A different path is typed before cancelling, so a picker that passed on its
                    // text regardless would be caught by the field check.
                    picker.SetTypedFolder(QString::fromStdString(Path("elsewhere")));
                    picker.reject();
                    return;
                }
                picker.SetTypedFolder(QString::fromStdString(chosen));
                EXPECT_TRUE(picker.ConfirmTyped());
            },
            answered);
        dialog.browse->click();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(title, "Select Directory");
        EXPECT_EQ(start, c.confirm ? dir.string() : chosen) << "the picker starts at the typed folder";
        EXPECT_EQ(dialog.Folder(), c.field);
    }
}

// A dialog with a list that stretches and a button that keeps to the bottom-right corner.
struct TestDialog : ui::ResizableDialog {
    // The template id names the profile section in hexadecimal: 4454 is 0x1166, hence the section
    // "1166" in the test below.
    explicit TestDialog(platform::AppProfile* profile) : ResizableDialog(4454, profile) {
        list = new QListWidget(this);
        // The anchors are given object names rather than pointers, so each control needs the name
        // its AddAnchor call uses.
        list->setObjectName("list");
        list->setGeometry(10, 10, 180, 130);
        ok = new QPushButton("OK", this);
        ok->setObjectName("ok");
        ok->setGeometry(200, 150, 80, 25);
        AddAnchor("list", kStretchRight | kStretchDown);
        AddAnchor("ok", kMoveRight | kMoveDown);
        // No control has this name. The call must do no harm, so a template can lack a control
        // that its anchors mention.
        AddAnchor("missing", kMoveRight);
        AddAnchor("ok", 0);  // ignored
        // This is the size the control positions above are written for. The test expects it as the
        // minimum size too, and the anchors move and stretch by the difference from it.
        resize(300, 200);
    }
    QListWidget* list;
    QPushButton* ok;
};

TEST_F(Dialogs, ResizableDialogAnchorsAndRemembersItsSize) {
    // One profile object serves the first two blocks. Each block destroys its dialog before the
    // next one opens, so the second can learn the size from the profile alone.
    platform::AppProfile profile("Orvenhall", "Glimmerstride", Store());
    {
        TestDialog d(&profile);
        EXPECT_EQ(d.ProfileSection(), "1166");
        d.show();
        // Showing and resizing lead to events that Qt may deliver later; running them here settles
        // the layout before any geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(d.minimumSize(), QSize(300, 200));
        // The window grows by 40 across and 30 down. The button moves by that much, from 200,150
        // to 240,180, and keeps its 80 by 25. The list stays at 10,10 and stretches from 180 by
        // 130 to 220 by 160.
        d.resize(340, 230);
        QApplication::processEvents();
        EXPECT_EQ(d.ok->geometry(), QRect(240, 180, 80, 25));
        EXPECT_EQ(d.list->geometry(), QRect(10, 10, 220, 160));
        d.hide();
    }
    // Read after the block has ended, when the dialog has been hidden and destroyed. The default
    // of 0 would show that no width had been stored.
    EXPECT_EQ(profile.GetProfileInt("1166", "CX", 0), 340);
    EXPECT_EQ(profile.GetProfileInt("1166", "CY", 0), 230);
    {
        // The same template opens at the remembered size, its controls laid out for it.
        TestDialog d(&profile);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.size(), QSize(340, 230));
        EXPECT_EQ(d.ok->geometry(), QRect(240, 180, 80, 25));
        d.hide();
    }
    {
        // Opened and closed without a change of size: nothing is written.
        platform::AppProfile fresh("Orvenhall", "Other", Store());
        // The profile has another application name, so the 340 by 230 stored above does not count
        // as its own. A width of 0 afterwards is the default coming back, which shows that the
        // entry is absent.
        TestDialog d(&fresh);
        d.show();
        QApplication::processEvents();
        d.hide();
        EXPECT_EQ(fresh.GetProfileInt("1166", "CX", 0), 0);
    }
}

// The window's life belongs to the factory: Create makes it, Window lends it out and Close ends
// it. The failing calls come first, while there is no window to disturb the result.
TEST_F(Dialogs, SplashShowsItsPictureAndClosesOnlyThroughTheFactory) {
    // An uneven size, 40 by 30, so that swapped width and height would show when the splash takes
    // its size from the picture.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    const QString file = QString::fromStdString(Path("splash.png"));
    ASSERT_TRUE(image.save(file));

    ui::SplashFactory factory;
    // A picture that cannot be read gives false and no window, which the failing Close on the next
    // line confirms.
    EXPECT_FALSE(factory.Create(QString::fromStdString(Path("missing.png"))));
    EXPECT_FALSE(factory.Close(nullptr));
    ASSERT_TRUE(factory.Create(file));
    ui::SplashWindow* splash = factory.Window();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(40, 30));
    // The colour does not occur in the all-blue picture; setting it must succeed all the same.
    EXPECT_TRUE(splash->SetTransparentColor(QColor(255, 0, 255)));
    // The user cannot close it.
    splash->close();
    EXPECT_TRUE(splash->isVisible());
    // Close is handed the main window, already shown, as the one that takes over. Afterwards the
    // factory holds no window, so the pointer taken above must not be used again.
    QWidget main;
    main.show();
    EXPECT_TRUE(factory.Close(&main));
    EXPECT_EQ(factory.Window(), nullptr);
}

TEST_F(Dialogs, AboutBoxShowsTheVersionAndCredits) {
    ui::AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About Glimmerstride");
    // The trailing space is part of the check: the product's name has to stand as a word of its
    // own before whatever follows it.
    EXPECT_TRUE(about.VersionLine().startsWith("Glimmerstride "));
    EXPECT_FALSE(about.Credits().isEmpty());
}

// The radios write to the model and the dialog's result tells how it ended, so both are checked.
// One model is built from the template without scenes and the other from the one with them.
TEST_F(Dialogs, AddClipArtContinuesWithTheCheckedDestinationAndEscCancels) {
    // Untouched, "Continue" gives "Current frame to last".
    editor::AddClipArtModel plain(editor::kAddClipArtTemplate);
    // The help callback stores topics here by reference, so the list is declared before the dialog
    // and outlives it.
    std::vector<std::string> topics;
    ui::AddClipArtDialog dialog(plain, [&](const std::string& topic) { topics.push_back(topic); });
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Add to Movie");
    EXPECT_TRUE(dialog.Radio(editor::AddClipArtModel::CurrentToLast)->isChecked());
    EXPECT_FALSE(dialog.Radio(editor::AddClipArtModel::ToSceneEnd)->isEnabled()) << "not offered without scenes";
    // No radio has been touched, so the choice read from the model afterwards is the default one.
    dialog.ContinueButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(plain.Choice(), editor::AddClipArtModel::CurrentToLast);
    dialog.HelpButton()->click();
    EXPECT_EQ(topics, (std::vector<std::string>{"Context Help\\addtocanvas.htm"}));

    editor::AddClipArtModel scenes(editor::kAddClipArtScenesTemplate);
    // This dialog gets no help callback, so its Help button is left alone in this half.
    ui::AddClipArtDialog second(scenes, nullptr);
    EXPECT_EQ(second.windowTitle().toStdString(), "Add to Movie");
    // The model is read straight after the click with no Continue in between: picking a radio
    // updates the choice immediately.
    second.Radio(editor::AddClipArtModel::ToSceneEnd)->click();
    EXPECT_EQ(scenes.Choice(), editor::AddClipArtModel::ToSceneEnd);
    second.show();
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_EQ(second.result(), QDialog::Rejected);
}

TEST_F(Dialogs, DependenciesListsItsRowsInTheOrderGiven) {
    // The rows are awkward on purpose: angle brackets that could be taken for markup, an
    // apostrophe, and empty cells in different columns. The text must arrive unchanged and each
    // empty cell must stay in its place.
    const std::vector<DependencyRow> rows = {{"image", "a <b>.png", "pic", ""},
                                             {"load swf", "next.swf", "", "Key frame 1"},
                                             {"sound", "it's.wav", "btn over", "clip/"}};
    ui::DependenciesDialog dialog(rows);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Dependencies");
    // Fatal if it fails, since the header texts and column widths below are read by index.
    ASSERT_EQ(dialog.list->columnCount(), 4);
    const char* titles[] = {"Type", "Location", "Object", "Movie/Frame"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(dialog.list->headerItem()->text(c).toStdString(), titles[c]);
    // The location column is the widest, as its share of the width says.
    EXPECT_GT(dialog.list->columnWidth(1), 3 * dialog.list->columnWidth(0));
    // Checked before the loop because topLevelItem gives null for a row that does not exist, and
    // the loop uses the item without testing it.
    ASSERT_EQ(dialog.list->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const QTreeWidgetItem* item = dialog.list->topLevelItem(r);
        const DependencyRow& row = rows[static_cast<size_t>(r)];
        EXPECT_EQ(item->text(0).toStdString(), row.type);
        EXPECT_EQ(item->text(1).toStdString(), row.location);
        EXPECT_EQ(item->text(2).toStdString(), row.object);
        EXPECT_EQ(item->text(3).toStdString(), row.where);
    }
}

// A moved image asked for through the window: "..." shows the file relative to the document,
// the box follows the document at once, and OK names the file and remembers its folder.
TEST_F(Dialogs, CannotFindFileLocatesTheFileAndKeepsItsFolder) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    QWidget window;
    CFunDoc doc;
    // The relative name shown later is measured from this folder. With the folder taken off, the
    // picked file's path leaves moved/a.png, which the dialog shows with a backslash.
    doc.m_strDocFolder = dir.string() + "/";
    // Connects the dialog to the document, so that AskForMissingFile further down opens it over
    // this window. Without this step the handler below would have no dialog to answer.
    ui::InstallCannotFindFileDialog(doc, &window);
    const std::string moved = (dir / "moved" / "a.png").string();
    // The "..." button asks the host for a file and takes this answer from the queue. It is queued
    // now because the click happens inside the modal dialog.
    host.QueueFileAnswer(moved);
    int answered = 0;
    AnswerNextModal<ui::CannotFindFileDialog>(
        [&](ui::CannotFindFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Cannot Find File");
            EXPECT_EQ(dialog.message->toPlainText().toStdString(), "Can't find image file  /old/a.png");
            EXPECT_TRUE(dialog.newPath->text().isEmpty());
            EXPECT_TRUE(dialog.newPath->isReadOnly());
            EXPECT_TRUE(dialog.lookFirst->isChecked());
            // Clicked twice: the first click shows that the document follows the box without
            // waiting for OK, the second puts the setting back.
            dialog.lookFirst->click();
            EXPECT_FALSE(doc.m_bLookInMovedFolderFirst);
            dialog.lookFirst->click();
            EXPECT_TRUE(doc.m_bLookInMovedFolderFirst);
            dialog.browse->click();
            EXPECT_EQ(dialog.newPath->text().toStdString(), "moved\\a.png");
            dialog.ok->click();
        },
        answered);
    std::string chosen;
    // Runs the dialog to its end, handler included, before returning. True means a file was named,
    // and its name comes back in the last argument.
    EXPECT_TRUE(doc.AskForMissingFile("/old/a.png", true, "Can't find image file  /old/a.png", chosen));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(chosen, "moved\\a.png");
    // The two results differ in form: the file is relative to the document, while the remembered
    // folder is a full path without a closing slash.
    EXPECT_EQ(doc.m_strMovedFilesFolder, (dir / "moved").string());
    ASSERT_EQ(host.FilePrompts().size(), 1u);
    EXPECT_EQ(host.FilePrompts()[0].prompt.title, "Locate File /old/a.png");

    // Skip: the file stays missing, whatever was picked.
    doc.m_strMovedFilesFolder.clear();
    // The first answer has been used up, so the second browse needs one of its own.
    host.QueueFileAnswer(moved);
    AnswerNextModal<ui::CannotFindFileDialog>(
        [](ui::CannotFindFileDialog& dialog) {
            // A file is picked before skipping so that there is something to discard; the checks
            // below then show that neither the name nor its folder was kept.
            dialog.browse->click();
            dialog.skip->click();
        },
        answered);
    // Still holds the name from the first half; emptied so that the check after the call speaks
    // for this call alone.
    chosen.clear();
    EXPECT_FALSE(doc.AskForMissingFile("/old/b.wav", false, "Can't find sound file  /old/b.wav", chosen));
    // The counter runs on across both dialogs, so 2 means that this one was answered once.
    EXPECT_EQ(answered, 2);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(doc.m_strMovedFilesFolder.empty());
}

// The import report follows its import: progress and lines as they come, "Done" and "Close" at
// the end; it closes by itself when nothing was missing, and Stop ends the import and the window.
TEST_F(Dialogs, SwfImportReportFollowsTheImportAndStopsIt) {
    // Each case states what the import reports, whether Stop is pressed, and whether the window
    // should still be open once the import has ended.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool stop;
        bool openAfter;
    };
    const Case cases[] = {
        {"a missing element keeps it open", {"Missing shape/text"}, false, true},
        {"nothing missing closes it", {}, false, false},
        {"Stop ends the import", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shared ownership lets the report and its window end in either order; the last part of
        // this test depends on it.
        auto report = std::make_shared<SwfImportReport>(1000);
        ui::SwfImportReportDialog dialog(report);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), "SWF Import Report");
        EXPECT_EQ(dialog.status->text().toStdString(), "Importing...");
        EXPECT_EQ(dialog.stop->text().toStdString(), "Stop");
        // The progress bar takes the report's own units: 400 out of 1000 is shown as position 400,
        // not as 40 percent.
        report->SetProgress(400);
        EXPECT_EQ(dialog.progress->Pos(), 400);
        // The list is counted right after the lines are added, with no event loop in between, so
        // the report has to reach the window directly.
        for (const std::string& line : c.lines) report->AddLine(line);
        ASSERT_EQ(dialog.missing->count(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < dialog.missing->count(); ++i)
            EXPECT_EQ(dialog.missing->item(i)->text().toStdString(), c.lines[static_cast<size_t>(i)]);
        // Stop speaks to the import through Continue, which turns false. The end is still
        // announced by ImportEnded below, in a stopped run as in the others.
        if (c.stop) {
            dialog.stop->click();
            EXPECT_FALSE(report->Continue());
        }
        report->ImportEnded();
        EXPECT_EQ(dialog.isVisible(), c.openAfter);
        // The texts are checked even when the window has just closed itself: the end is written to
        // the controls in every case.
        EXPECT_EQ(dialog.status->text().toStdString(), "Done");
        EXPECT_EQ(dialog.stop->text().toStdString(), "Close");
        if (c.openAfter) {
            // Close after the import only closes.
            dialog.stop->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(report->Continue());
        }
    }

    // The report outlives a window the user closed: what the import does afterwards reaches nobody.
    auto report = std::make_shared<SwfImportReport>(1000);
    { const ui::SwfImportReportDialog dialog(report); }
    // The window is already destroyed here. It must have let go of the report, or this line would
    // be delivered to a dead object. The report goes on working by itself and still records its
    // end.
    report->AddLine("Missing shape/text");
    report->ImportEnded();
    EXPECT_TRUE(report->Finished());
}

// Insert Movie opens collapsed to the movies, the preview and the position; "Advanced >>" shows the
// Timing group and gives the window its full height back, and "Advanced <<" takes both away again.
TEST_F(Dialogs, InsertMovieShowsItsTimingOnlyWhenExpanded) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    doc.OnNewDocument();
    app::CFunApp app;
    app.m_strInsertMoviePath = dir.string();
    editor::InsertMovieModel model(app, doc, 0);
    ui::InsertMovieDialog dialog(model, doc);
    dialog.show();
    // Measured after show, when the layout has settled; both passes compare against this height.
    const int collapsed = dialog.height();
    // Each pass starts collapsed and ends by collapsing again. The second therefore checks that
    // closing the group brings back the exact height, the button text and the disabled state.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_FALSE(dialog.timing->isVisible());
        EXPECT_FALSE(dialog.timing->isEnabled());
        EXPECT_EQ(dialog.advanced->text().toStdString(), "Advanced >>");
        EXPECT_EQ(dialog.height(), collapsed);
        dialog.advanced->click();
        EXPECT_TRUE(dialog.timing->isVisible());
        EXPECT_TRUE(dialog.timing->isEnabled());
        EXPECT_EQ(dialog.advanced->text().toStdString(), "Advanced <<");
        // A lower bound, since the window may gain spacing around the group as well as the group
        // itself.
        EXPECT_GE(dialog.height(), collapsed + dialog.timing->height());
        dialog.advanced->click();
    }
}

// The two forms of the movie browser: the clip art has an empty read-only line at the top, no
// folder choice and, below the divider so that only expanding shows it, its terms of use with the
// product's name; each form's help button opens its own page, and the button beside "Start at"
// shows the start frame of the movie.
TEST_F(Dialogs, InsertMovieFormsDifferInFolderLicenceAndHelp) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ASSERT_TRUE(WriteSquaresDocument(Path("doc.fun")));
    CFunDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("doc.fun")));
    app::CFunApp app;
    app.m_strInsertMoviePath = dir.string();
    app.m_strAnimatedArtPath = dir.string();
    struct Row {
        bool clipArt;
        const char* caption;
        const char* help;
    } rows[] = {
        {false, "Insert Movie", "Context Help\\insertmovie.htm"},
        {true, "Animated Clip Art", "Context Help\\animatedart.htm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        // The 1 is the document frame the movie starts at; the preview caption at the end of the
        // loop is compared with entry 1 of the start list for that reason.
        editor::InsertMovieModel model(app, doc, 1, row.clipArt);
        std::vector<std::string> topics;
        ui::InsertMovieDialog dialog(model, doc, [&](const std::string& topic) { topics.push_back(topic); });
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), row.caption);
        EXPECT_EQ(dialog.folder->isVisible(), !row.clipArt);
        EXPECT_EQ(dialog.browse->isEnabled(), !row.clipArt);
        // These two controls exist in the clip art form and are null in the other, so their
        // pointers are checked before the block below uses them.
        ASSERT_EQ(dialog.topLine != nullptr, row.clipArt);
        ASSERT_EQ(dialog.licence != nullptr, row.clipArt);
        if (row.clipArt) {
            EXPECT_TRUE(dialog.topLine->isVisible());
            EXPECT_TRUE(dialog.topLine->isReadOnly());
            EXPECT_TRUE(dialog.topLine->text().isEmpty());
            EXPECT_TRUE(dialog.licence->isReadOnly());
            // The whole note is searched twice: one name must occur in it and the other must not.
            // On failure the text itself is printed.
            const std::string note = dialog.licence->toPlainText().toStdString();
            EXPECT_NE(note.find("Glimmerstride"), std::string::npos) << note;
            EXPECT_EQ(note.find("Brantelle"), std::string::npos) << note;
            EXPECT_FALSE(dialog.licence->isVisible());
        }

        dialog.help->click();
        EXPECT_EQ(topics, std::vector<std::string>{row.help});

        // The dialog stays expanded from here on, as the start list and its view button belong to
        // the timing part.
        dialog.advanced->click();
        if (row.clipArt) {
            EXPECT_TRUE(dialog.licence->isVisible());
        }
        // Takes the first combo box found under the group as the start list, so a combo box placed
        // before it would change what this test compares.
        auto* start = dialog.timing->findChild<QComboBox*>();
        ASSERT_NE(start, nullptr);
        int answered = 0;
        QString caption;
        // Set up before the view button is clicked, because the popup is modal. The handler must
        // close the popup, or that click would not return.
        AnswerNextModal<ui::FramePreviewPopup>(
            [&](ui::FramePreviewPopup& popup) {
                caption = popup.windowTitle();
                // Held as a plain widget so that the cast on the next line tests what the object
                // really is at run time.
                QWidget* thumbnail = popup.thumbnail;
                EXPECT_NE(dynamic_cast<ui::PromptButton*>(thumbnail), nullptr);
                popup.reject();
            },
            answered);
        dialog.viewStart->click();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(caption, start->itemText(1));
    }
}

// Twelve elements fill a page, so fourteen give a first page with indices 0 to 11 and a second
// with 12 and 13. Fourteen is enough to exercise both page buttons at both ends.
TEST_F(Dialogs, GalleryPagesACategoryOfMoreThanTwelveElements) {
    namespace fs = std::filesystem;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ASSERT_TRUE(WriteSquaresDocument(Path("doc.fun")));
    CFunDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("doc.fun")));
    // One category, with a dot in its name, of fourteen stars.
    const fs::path category = dir / "clipart" / "Stars 1.5";
    fs::create_directories(category);
    // Numbers below ten get a leading zero, so sorting by name gives the same order as counting:
    // "Star 02" comes before "Star 10", and index 13 is "Star 13".
    for (int i = 0; i < 14; ++i)
        fs::copy_file(platform::ProgramDataFolder() / "Clip Art" / "Shapes" / "Star.fun",
                      category / ("Star " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".fun"));
    app::CFunApp app;
    app.m_strClipArtPath = (dir / "clipart").string();
    editor::GalleryModel model(editor::GalleryKind::ClipArt, app, doc);
    ui::GalleryDialog dialog(model, doc.Kinds());
    dialog.show();
    EXPECT_EQ(host.Messages().size(), 1u) << "one category is fewer than the library we ship";
    ASSERT_EQ(dialog.categories->count(), 1);
    // The dot must not be taken for the start of a file extension, which would cut the name to
    // "Stars 1".
    EXPECT_EQ(dialog.categories->item(0)->text().toStdString(), "Stars 1.5");
    EXPECT_FALSE(dialog.nextPage->isEnabled()) << "nothing loaded yet";
    // Selecting the category is what loads its elements; until then there is nothing to page
    // through.
    dialog.categories->setCurrentRow(0);
    ASSERT_EQ(model.ElementCount(), 14);
    EXPECT_FALSE(dialog.previousPage->isEnabled());
    ASSERT_TRUE(dialog.nextPage->isEnabled());

    // The second page: its second cell holds the fourteenth star, drawn and picked by a click.
    dialog.nextPage->click();
    EXPECT_FALSE(dialog.nextPage->isEnabled());
    EXPECT_TRUE(dialog.previousPage->isEnabled());
    // Cells are treated as square, so the width of one column serves as the row height too.
    const int cell = dialog.grid->width() / editor::GalleryModel::kColumns;
    // The point is the middle of the second column in the top row. The second page starts at index
    // 12, so that cell is 12 + 1 = 13.
    QTest::mouseClick(dialog.grid, Qt::LeftButton, {}, QPoint(cell + cell / 2, cell / 2));
    EXPECT_EQ(model.SelectedIndex(), 13);
    // The grid is drawn into an image, and pixels that are not white are counted within the
    // clicked cell alone. More than one cell width of them is asked for, so a few stray pixels do
    // not pass as a star.
    const QImage shown = dialog.grid->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < cell; ++y)
        for (int x = cell; x < 2 * cell; ++x) coloured += shown.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(coloured, cell) << "the star is drawn in its cell";
    dialog.previousPage->click();
    EXPECT_EQ(model.FirstShown(), 0);
}

// Whether a list shows its longest name whole.
bool ShowsWholeNames(QListWidget* list) { return list->viewport()->width() >= list->sizeHintForColumn(0); }

// The size the library preview page gives its movie ("width=W height=H" of the object).
QSize PreviewPageMovieSize(const CFunDoc& doc) {
    // A page that was not written reads as empty text. The pattern then finds nothing and the
    // function returns a default QSize, which is invalid; callers must test for that.
    std::ifstream in(LibraryPreviewFolder(doc) / "~test.html", std::ios::binary);
    const QString page = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    const QRegularExpressionMatch m = QRegularExpression("id=test width=(\\d+) height=(\\d+)").match(page);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The browser pane shows the whole stage scaled to fit it, keeping its proportions.
void ExpectFitsThePane(const CFunDoc& doc, const QWidget* browser) {
    const QSize movie = PreviewPageMovieSize(doc);
    // A fatal check inside a helper leaves just the helper: the calling test carries on with its
    // next step.
    ASSERT_TRUE(movie.isValid());
    // The page keeps 20 pixels free in each direction. The last check wants at least one side
    // within a pixel of that limit, so a movie that is merely small enough does not pass.
    EXPECT_LE(movie.width(), browser->width() - 20);
    EXPECT_LE(movie.height(), browser->height() - 20);
    const double stage = static_cast<double>(doc.m_Settings.m_nMovieWidth) / doc.m_Settings.m_nMovieHeight;
    // The tolerance covers rounding to whole pixels. A 550 by 400 stage has the ratio 1.375; at
    // 200 wide it is 145 high, which gives about 1.379.
    EXPECT_NEAR(movie.width() / static_cast<double>(movie.height()), stage, 0.02);
    EXPECT_TRUE(movie.width() >= browser->width() - 21 || movie.height() >= browser->height() - 21)
        << "as large as the pane allows";
}

// The shipped libraries' dialogs show each name whole, and their previews show the whole movie:
// the thumbnail draws the element inside its pane, the browser's page scales the stage to it.
TEST_F(Dialogs, LibraryListsShowWholeNamesAndPreviewsFitTheirPanes) {
    // The libraries we ship.
    const std::filesystem::path data = platform::ProgramDataFolder();
    app::CFunApp app;
    app.m_strAnimatedArtPath = (data / "Animated Clip Art").string();
    app.m_strInsertMoviePath = (data / "Insert Movie").string();
    app.m_strButtonPath = (data / "Buttons").string();
    app.m_strClipArtPath = (data / "Clip Art").string();
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ASSERT_TRUE(WriteSquaresDocument(Path("doc.fun")));
    CFunDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("doc.fun")));
    for (bool clipArt : {true, false}) {
        SCOPED_TRACE(clipArt ? "Animated Clip Art" : "Insert Movie");
        editor::InsertMovieModel model(app, doc, 0, clipArt);
        ui::InsertMovieDialog dialog(model, doc);
        dialog.show();
        // Found by object name, as is the thumbnail below; renaming either in the dialog breaks
        // this test.
        auto* movies = dialog.findChild<QListWidget*>("Movies");
        ASSERT_NE(movies, nullptr);
        // Guards the loop below, which would pass without checking anything if the library were
        // empty.
        ASSERT_GT(movies->count(), 2);
        EXPECT_TRUE(ShowsWholeNames(movies)) << movies->viewport()->width() << " < " << movies->sizeHintForColumn(0);
        for (int row = 0; row < movies->count(); ++row) {
            SCOPED_TRACE(movies->item(row)->text().toStdString());
            movies->setCurrentRow(row);
            // Lets the preview work queued by the new selection run, so that the thumbnail and the
            // page read below belong to this movie and not to the one before it.
            QCoreApplication::processEvents();
            const QImage thumbnail = dialog.findChild<QWidget*>("Thumbnail")->grab().toImage();
            // Anything not white counts as drawn. A border three pixels wide is counted apart: in
            // a pane 100 wide it covers columns 0 to 2 and 97 to 99. A drawing that reaches it may
            // have been cut off.
            int ink = 0, onEdge = 0;
            for (int y = 0; y < thumbnail.height(); ++y)
                for (int x = 0; x < thumbnail.width(); ++x) {
                    if (thumbnail.pixelColor(x, y) == QColor(Qt::white)) continue;
                    const bool edge = x < 3 || y < 3 || x >= thumbnail.width() - 3 || y >= thumbnail.height() - 3;
                    (edge ? onEdge : ink) += 1;
                }
            EXPECT_GT(ink, 100) << "the element is drawn";
            EXPECT_EQ(onEdge, 0) << "and not cut by the pane's edge";
            ExpectFitsThePane(doc, dialog.findChild<ui::WebBrowserCtrl*>());
        }
    }
    // The galleries are checked for their category names alone.
    for (editor::GalleryKind kind : {editor::GalleryKind::Buttons, editor::GalleryKind::ClipArt}) {
        editor::GalleryModel model(kind, app, doc);
        ui::GalleryDialog dialog(model, doc.Kinds());
        dialog.show();
        ASSERT_GT(dialog.categories->count(), 2);
        EXPECT_TRUE(ShowsWholeNames(dialog.categories));
    }
}

// Follows one dialog from opening to Add. The steps build on each other: choosing a template fills
// the end list, exports the preview and lets later typing start the refresh timer.
TEST_F(Dialogs, TextEffectsTemplatesPreviewsTheChosenTemplateAndAddsItsRange) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ASSERT_TRUE(WriteSquaresDocument(Path("doc.fun")));
    CFunDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("doc.fun")));
    app::CFunApp app;
    app.m_strTextEffectsPath = (platform::ProgramDataFolder() / "Text Effects").string();
    app.m_strWorkingFolder = dir.string();
    // A fixed list of one font keeps the test independent of the fonts on the machine.
    InstalledFontList fonts;
    fonts.Build({{"DejaVu Sans", 0}});
    fonts.BuildSorted();
    // The run carries the document, the program and the start frame in, and the range that was
    // added out. The model works on it, so it has to outlive the model and the dialog.
    editor::TextTemplatesRun run{doc, app, 1};
    // The last argument answers every font name with the same single value, so no real font is
    // looked up.
    editor::TextTemplatesModel model(run, fonts, [](const std::string&) { return std::vector<std::uint32_t>{400}; });
    std::vector<std::string> topics;
    ui::TextEffectsTemplatesDialog dialog(model, doc, [&](const std::string& topic) { topics.push_back(topic); });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Text Effects Templates");
    ASSERT_EQ(dialog.templates->count(), editor::kTextEffectsLibrarySize);
    EXPECT_TRUE(ShowsWholeNames(dialog.templates));
    EXPECT_TRUE(host.Messages().empty()) << "the whole library is there";
    EXPECT_EQ(dialog.text->text().toStdString(), "Enter Text Here");
    EXPECT_EQ(dialog.text->font().family().toStdString(), app.m_strScriptFontName);
    EXPECT_EQ(dialog.style->count(), 4);
    EXPECT_EQ(dialog.size->text().toStdString(), "40");

    // The timing group shows only when expanded.
    EXPECT_FALSE(dialog.timing->isVisible());
    EXPECT_EQ(dialog.advanced->text().toStdString(), "Advanced >>");
    dialog.advanced->click();
    EXPECT_TRUE(dialog.timing->isVisible());
    EXPECT_TRUE(dialog.timing->isEnabled());
    EXPECT_EQ(dialog.advanced->text().toStdString(), "Advanced <<");
    // Matches the start frame 1 given in the run above.
    EXPECT_EQ(dialog.start->currentIndex(), 1);

    // Typing before a template is chosen starts no timer; choosing one queues its preview.
    QTest::keyClicks(dialog.text, "!");
    EXPECT_FALSE(dialog.refreshTimer.isActive());
    dialog.templates->setCurrentRow(0);
    // The preview is queued rather than made during the selection; this runs it. The frames,
    // swatches, end list and exported files checked below depend on it.
    QCoreApplication::processEvents();
    EXPECT_GT(doc.GetMainMovie()->GetAltFrameCount(), 0);
    // The template decides which swatches can be used: the first is on, the one at index 11 stays
    // off.
    EXPECT_TRUE(dialog.swatches[0]->isEnabled());
    EXPECT_FALSE(dialog.swatches[11]->isEnabled());
    {
        // The palette swatches lighten toward the document's canvas colour, read at every draw.
        const ui::ChosenColour kept = dialog.swatches[0]->Value();
        // The low byte is red, so this value draws as red at about half strength. Over black it
        // leaves 127,0,0; over white, red stays at 255 while green and blue rise to 127.
        dialog.swatches[0]->SetValue({0x0000FF, 128});
        const std::uint32_t canvas = doc.m_nCanvasColor;
        doc.m_nCanvasColor = 0x000000;
        // Grabbing draws the swatch afresh, so the changed canvas colour shows without an update
        // call. The mask drops the alpha byte from the comparison.
        EXPECT_EQ(dialog.swatches[0]->grab().toImage().pixel(10, 10) & 0xFFFFFFu, qRgb(127, 0, 0) & 0xFFFFFFu);
        doc.m_nCanvasColor = 0xFFFFFF;
        EXPECT_EQ(dialog.swatches[0]->grab().toImage().pixel(10, 10) & 0xFFFFFFu, qRgb(255, 127, 127) & 0xFFFFFFu);
        // Both the canvas and the swatch are put back, so the steps that follow see the document
        // and template as they were.
        doc.m_nCanvasColor = canvas;
        dialog.swatches[0]->SetValue(kept);
    }
    EXPECT_GT(dialog.end->count(), 0);
    // The list's selection and the model's must agree, since Add takes the end frame from the
    // model.
    EXPECT_EQ(dialog.end->currentIndex(), model.EndSelection());
    EXPECT_TRUE(std::filesystem::exists(LibraryPreviewFolder(doc) / "~player.swf")) << "the preview was exported";
    ExpectFitsThePane(doc, dialog.browser);
    EXPECT_FALSE(std::filesystem::exists(TestFolder(doc) / "~player.swf")) << "nothing beside the document";
    // Now typing waits a second for the next refresh.
    QTest::keyClicks(dialog.size, "x2");
    // The field held 40. The letter is refused and the digit is appended, so the result is 402 and
    // not "40x2".
    EXPECT_EQ(dialog.size->text().toStdString(), "402");
    EXPECT_TRUE(dialog.refreshTimer.isActive());
    EXPECT_EQ(dialog.refreshTimer.interval(), 1000);

    dialog.help->click();
    EXPECT_EQ(topics, (std::vector<std::string>{"Context Help\\texteffectstemplate.htm"}));

    // Pressed while the refresh is still waiting. Add has to stop the timer, or a refresh could
    // come after the dialog has finished. The result is a code of its own rather than the usual
    // Accepted.
    dialog.add->click();
    EXPECT_EQ(dialog.result(), editor::kInsertMovieAdd);
    EXPECT_FALSE(dialog.refreshTimer.isActive());
    // The start is unchanged, and the end that was written back is the model's, later than the
    // start, so the range spans more than one frame.
    EXPECT_EQ(run.start, 1);
    EXPECT_EQ(run.end, model.EndFrame());
    EXPECT_GT(run.end, 1);
}

}  // namespace
}  // namespace glim::test
