// The web page code windows show their model: the chosen movie's code, the code form, the
// subdirectory taken after typing, Enter doing nothing, and the parameter string's check; the page
// rewriter's window, also as the wizard's page, which stays open after Save As.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "base/host/scripted_host.h"
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Each test drives the real dialog widgets over a CFunDoc, while a ScriptedHost installed through
// HostGuard supplies the answers to file prompts and records messages and clipboard text. The host
// is declared before its guard, so the guard is destroyed first and never outlives the host it
// refers to.
class WebCodeDialogTest : public ShellTest {
protected:
    // A new document whose movie is exported as `swf`.
    static void NewMovie(CFunDoc& doc, const std::string& swf) {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void;
        // the caller picks the export path and keeps it for its own checks.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        ASSERT_TRUE(doc.ExportSwfMovie(swf, false, true));
    }
};

TEST_F(WebCodeDialogTest, WizardPageShowsTheCodeOfTheChosenMovie) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    const std::string swf = Path("movie.swf");
    NewMovie(doc, swf);

    WebCodeDialog page(doc, true);
    EXPECT_TRUE(page.sameFolder->isChecked());
    EXPECT_FALSE(page.subdirectory->isEnabled());
    // Neither code form is chosen while there is no movie; choosing one checks the fragment form.
    EXPECT_FALSE(page.fragment->isChecked());
    EXPECT_FALSE(page.wholePage->isChecked());
    // The hook answers in place of a file prompt. It captures swf by reference, so the string has
    // to outlive the clicks on the page.
    page.onBrowseSwf = [&] { return std::optional<std::string>(swf); };
    page.browse->click();
    EXPECT_EQ(page.swfPath->text().toStdString(), swf);
    EXPECT_TRUE(page.fragment->isChecked());
    EXPECT_EQ(page.ShownCode(), page.Model().Code());
    // Rules out that the comparison above passed on two empty strings.
    EXPECT_NE(page.Model().Code(), "");

    page.wholePage->click();
    EXPECT_TRUE(page.wholePage->isChecked());
    EXPECT_FALSE(page.fragment->isChecked());
    EXPECT_TRUE(page.sameFolder->isChecked()) << "the code form is a group of its own";
    EXPECT_NE(page.code->toPlainText().indexOf("<HTML>", 0, Qt::CaseInsensitive), -1);

    // Typing a subdirectory arms the refresh; when it fires the code and the document follow.
    page.subfolder->click();
    EXPECT_TRUE(page.subdirectory->isEnabled());
    QTest::keyClicks(page.subdirectory, "graphics");
    // Typing only starts the timer, so the document still has the empty subfolder. The handler is
    // then called directly, which spares the test a real wait.
    EXPECT_TRUE(page.refresh->isActive());
    EXPECT_EQ(doc.m_Settings.m_strSwfSubfolder, "");
    page.RefreshAfterTyping();
    EXPECT_EQ(doc.m_Settings.m_strSwfSubfolder, "graphics");
    // The subfolder and the movie's file name are joined by a slash: "graphics" and "movie.swf"
    // give graphics/movie.swf.
    EXPECT_NE(page.code->toPlainText().indexOf("graphics/movie.swf"), -1);

    // Enter in the window neither copies nor closes it.
    page.show();
    // The count is taken before the key press, so the check is that Enter adds no message,
    // whatever was recorded earlier.
    const size_t messages = host.Messages().size();
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(host.Messages().size(), messages);
    page.copy->click();
    // The clipboard is compared with the model and not with the text box, because QPlainTextEdit
    // hands its text back with bare LF line breaks.
    EXPECT_EQ(host.GetClipboardText(), page.Model().Code()) << "CR LF line breaks and all";

    // "Create Flash movie" takes the code box first: more than it holds brings the box's message
    // and no export. Then it exports and unchecks itself.
    const std::string made = Path("made.swf");
    int exports = 0;
    // Counting the calls shows whether the export was asked for at all, which the path box alone
    // could not tell. The path is returned only when the export succeeded, otherwise nullopt.
    page.onExportMovie = [&] {
        ++exports;
        return doc.ExportSwfMovie(made, false, true) ? std::optional<std::string>(made) : std::nullopt;
    };
    // The valid code is kept so that it can be put back below; with the oversized text still in
    // the box the second click would be refused like the first.
    const QString shown = page.code->toPlainText();
    page.code->setPlainText(QString(editor::kWebCodeMaxLength + 1, 'x'));
    page.createMovie->click();
    EXPECT_EQ(exports, 0);
    EXPECT_EQ(host.Messages().back().text, editor::kWebCodeTooLong);
    EXPECT_EQ(page.swfPath->text().toStdString(), swf);
    page.code->setPlainText(shown);
    page.createMovie->click();
    EXPECT_EQ(exports, 1);
    EXPECT_FALSE(page.createMovie->isChecked());
    EXPECT_EQ(page.swfPath->text().toStdString(), made);
    EXPECT_TRUE(page.fragment->isChecked());
}

// Without a hook of its caller's the page's "Create Flash movie" asks where to export the movie,
// and Cancel leaves the page as it was.
TEST_F(WebCodeDialogTest, CreateFlashMovieExportsWhereTheUserSays) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    WebCodeDialog page(doc, true);
    // The answer has to be queued before the click, because click() runs the handler, and with it
    // the prompt, before it returns. nullopt plays the part of Cancel.
    host.QueueFileAnswer(std::nullopt);
    page.createMovie->click();
    EXPECT_FALSE(page.createMovie->isChecked());
    EXPECT_TRUE(page.swfPath->text().isEmpty());

    const std::string made = Path("made.swf");
    host.QueueFileAnswer(made);
    page.createMovie->click();
    EXPECT_FALSE(page.createMovie->isChecked());
    EXPECT_EQ(page.swfPath->text().toStdString(), made);
    // The host only supplies a path, so the file on disk proves that the export itself ran.
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_TRUE(page.fragment->isChecked());
}

TEST_F(WebCodeDialogTest, MethodChoiceAndParameters) {
    AddToPageMethodDialog method;
    // Rewriting the page is the choice in force before anything is clicked.
    EXPECT_EQ(method.ChosenCommand(), editor::cmd::ID_ADD_TO_PAGE_REWRITE);
    method.copyPaste->click();
    EXPECT_EQ(method.ChosenCommand(), editor::cmd::ID_ADD_TO_PAGE_COPY_PASTE);

    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    SwfParametersDialog parameters("?conf=conf.xml");
    EXPECT_EQ(parameters.Parameters(), "?conf=conf.xml");
    // The dialog has to be on screen first: isVisible() is false for a window never shown, so the
    // check after the refused accept() would fail.
    parameters.show();
    parameters.edit->setText("a=1");
    parameters.accept();
    EXPECT_TRUE(parameters.isVisible()) << "a string without ? keeps the dialog open";
    // Fatal on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().front().text, editor::kParametersStartWithQuestion);
    parameters.edit->setText("?a=1&b=2");
    parameters.accept();
    EXPECT_FALSE(parameters.isVisible());
    EXPECT_EQ(parameters.result(), QDialog::Accepted);
}

TEST_F(WebCodeDialogTest, AddMovieToPageShowsThePageItRead) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    const std::string page = Path("site.html");
    {
        // The inner scope closes the stream, so the page is fully on disk before the dialog reads
        // it.
        std::ofstream out(page);
        // One image tag is in lower case and one in upper case; both have to turn up in the list,
        // in page order.
        out << "<html><body bgcolor=white>\n<img src=\"logo.gif\">\n<IMG SRC=\"photo.jpg\">\n</body></html>\n";
    }
    editor::AddMovieToPage model(doc);
    editor::PlayShell shell;
    AddMovieToPageDialog dialog(model, shell);
    EXPECT_EQ(dialog.windowTitle(), "Add Flash Movie to Existing Web Page");
    EXPECT_TRUE(dialog.atTop->isChecked());
    EXPECT_TRUE(dialog.loop->isChecked());
    EXPECT_TRUE(dialog.sameDirectory->isChecked());
    EXPECT_FALSE(dialog.subdirectory->isEnabled());
    EXPECT_EQ(dialog.images->count(), 0);

    host.QueueFileAnswer(page);
    dialog.choosePage->click();
    EXPECT_EQ(dialog.pagePath->text().toStdString(), page);
    ASSERT_EQ(dialog.images->count(), 2);
    EXPECT_EQ(dialog.images->itemText(0), "logo.gif");
    EXPECT_EQ(dialog.images->itemText(1), "photo.jpg");
    EXPECT_EQ(dialog.images->currentIndex(), 0);
    // The image to replace is chosen only with the layout that replaces one.
    EXPECT_FALSE(dialog.images->isEnabled());
    dialog.replaceImage->click();
    EXPECT_EQ(model.Layout(), web::PageLayout::ReplaceImage);
    EXPECT_TRUE(dialog.images->isEnabled());
    // Index 1 is photo.jpg, and the model takes the new index straight from the combo box.
    dialog.images->setCurrentIndex(1);
    EXPECT_EQ(model.ImageIndex(), 1);
    dialog.atTop->click();
    EXPECT_FALSE(dialog.images->isEnabled());
    dialog.replaceImage->click();
    dialog.inSubdirectory->click();
    EXPECT_TRUE(dialog.subdirectory->isEnabled());
    QTest::keyClicks(dialog.subdirectory, "graphics");
    // The model has the text right after the last key, with no refresh step in between as in the
    // web code window.
    EXPECT_EQ(model.Subdirectory(), "graphics");

    // Enter neither saves nor closes.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WebCodeDialogTest, AddMovieToPageAsAWizardPageStaysOpenAfterSaveAs) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    const std::string swf = Path("movie.swf");
    NewMovie(doc, swf);
    const std::string page = Path("site.html");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file.
    std::ofstream(page) << "<html><body>\n<p>hello</p>\n</body></html>\n";
    editor::PlayShell shell;
    struct Form {
        bool wizardPage;
        bool openAfterSave;
    };
    for (const Form form : {Form{false, false}, Form{true, true}}) {
        SCOPED_TRACE(form.wizardPage ? "wizard page" : "dialog");
        // A new model for each pass, so the movie chosen in the first pass cannot enable Save As
        // early in the second.
        editor::AddMovieToPage model(doc);
        AddMovieToPageDialog dialog(model, shell, nullptr, form.wizardPage);
        dialog.show();
        // Checked after show(), because a child widget counts as visible only while its window is.
        EXPECT_EQ(dialog.cancel->isVisible(), !form.wizardPage);
        host.QueueFileAnswer(page);
        dialog.choosePage->click();
        EXPECT_FALSE(dialog.saveAs->isEnabled()) << "no movie chosen yet";
        host.QueueFileAnswer(swf);
        dialog.chooseSwf->click();
        // Fatal, because click() on a disabled button does nothing: the answer queued next would
        // stay unused and the failure would show up further down.
        ASSERT_TRUE(dialog.saveAs->isEnabled());
        // Each form saves under its own name, so the checks at the end can tell that both wrote a
        // file.
        host.QueueFileAnswer(Path(form.wizardPage ? "wizard.html" : "dialog.html"));
        dialog.saveAs->click();
        EXPECT_EQ(dialog.isVisible(), form.openAfterSave);
    }
    {
        // The window closes after the file prompt even when it was cancelled; the page stays.
        for (const bool wizardPage : {false, true}) {
            SCOPED_TRACE(wizardPage ? "wizard page, prompt cancelled" : "dialog, prompt cancelled");
            editor::AddMovieToPage model(doc);
            AddMovieToPageDialog dialog(model, shell, nullptr, wizardPage);
            dialog.show();
            host.QueueFileAnswer(page);
            dialog.choosePage->click();
            host.QueueFileAnswer(swf);
            dialog.chooseSwf->click();
            host.QueueFileAnswer(std::nullopt);
            dialog.saveAs->click();
            // The outcome matches that of a completed save: the plain dialog is gone and the
            // wizard page remains.
            EXPECT_EQ(dialog.isVisible(), wizardPage);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(Path("wizard.html")));
    EXPECT_TRUE(std::filesystem::exists(Path("dialog.html")));
}

}  // namespace
}  // namespace glim::test
