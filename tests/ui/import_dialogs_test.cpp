// The import dialogs and the SVG export's scope under the offscreen platform: their first
// choices, the controls each choice enables, the browse buttons answered by the scripted host,
// and the values handed back.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/image/image_file.h"
#include "ui/dialogs/import_dialogs.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

// Builds each dialog directly and works it through its public widgets and browse methods, with no
// modal loop running. A browse takes its reply from the queue in the fixture's host, so every test
// queues an answer first and afterwards reads back the prompt the host recorded. Options and size
// windows that a dialog would open are replaced by callbacks set on the dialog. Results are read
// from the dialog's getters or from a variable it was given to write to, which separates what
// changes at once from what waits for OK.
class ImportDialogs : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        guard = std::make_unique<platform::HostGuard>(host);
    }
    void TearDown() override {
        // The guard goes before the base fixture is torn down, the reverse of SetUp.
        guard.reset();
        ShellTest::TearDown();
    }
    // A small picture file of the given size.
    std::string Picture(const std::string& name, int w, int h) {
        Bitmap32 picture;
        picture.Create(w, h);
        const std::string path = Path(name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void
        // and this one returns the path.
        EXPECT_TRUE(WritePng(picture, path));
        return path;
    }

    // Declared before the guard that refers to it: members are destroyed in reverse order, so the
    // host outlives the guard.
    platform::ScriptedHost host;
    std::unique_ptr<platform::HostGuard> guard;
};

TEST_F(ImportDialogs, ScopeReductionAndFolderStartWhereTheyShould) {
    ui::SvgExportDialog svg;
    EXPECT_EQ(svg.windowTitle(), "SVG Export");
    EXPECT_EQ(svg.Scope(), 0) << "selected shapes first";
    svg.all->click();
    EXPECT_EQ(svg.Scope(), 1);
    svg.selected->click();
    EXPECT_EQ(svg.Scope(), 0);

    ui::ReductionInPointsDialog reduction;
    // The value is the id of the checked row, not the ratio: row 1 reads "2 to 1".
    EXPECT_EQ(reduction.Reduction(), 1);
    EXPECT_EQ(reduction.rows->button(1)->text(), "2 to 1");
    reduction.rows->button(3)->click();
    EXPECT_EQ(reduction.Reduction(), 3);

    ui::ImportFolderDialog folder(ui::ImportFolderDialog::Kind::MetafileImages, "/art");
    EXPECT_EQ(folder.windowTitle(), "Folder for Images");
    EXPECT_EQ(folder.browse->toolTip(), "Select Path");
    // An empty optional plays Cancel in the folder browser.
    host.QueueFolderAnswer(std::nullopt);
    folder.Browse();
    EXPECT_EQ(folder.Folder(), "/art") << "Cancel in the browser keeps the text";
    // The typed text has to become the start folder of the next prompt, in place of the /art given
    // to the constructor.
    folder.folder->setText("/typed");
    host.QueueFolderAnswer("/picked");
    folder.Browse();
    EXPECT_EQ(folder.Folder(), "/picked");
    // The cancelled prompt is recorded too, so index 1 is the second browse.
    ASSERT_EQ(host.FolderPrompts().size(), 2u);
    EXPECT_EQ(host.FolderPrompts()[1].title, "Select Directory");
    EXPECT_EQ(host.FolderPrompts()[1].startFolder, "/typed");
}

TEST_F(ImportDialogs, FlvSizeRowsEnableTheOtherSizeAndTheFileKeepsItsName) {
    ui::ImportFlvDialog dialog({});
    EXPECT_TRUE(dialog.sizes->button(3)->isChecked());
    EXPECT_FALSE(dialog.other->isEnabled());
    EXPECT_FALSE(dialog.browseSize->isEnabled());

    // Row 5 is the free size: it unlocks the text and its browse button and fills in 320 x 240.
    dialog.sizes->button(5)->click();
    EXPECT_TRUE(dialog.other->isEnabled());
    EXPECT_TRUE(dialog.browseSize->isEnabled());
    EXPECT_EQ(dialog.other->text(), "320 x 240");
    // Stands in for running the size window. The fields arrive filled from the text "320 x 240",
    // and returning true counts as OK, so the new values go back into the text as "400 x 300".
    dialog.runCustomSize = [](ui::CustomSizeDialog& size) {
        EXPECT_EQ(size.width->value(), 320);
        EXPECT_EQ(size.width->minimum(), 2);
        EXPECT_EQ(size.height->maximum(), 5000);
        size.width->setValue(400);
        size.height->setValue(300);
        return true;
    };
    dialog.BrowseSize();
    EXPECT_EQ(dialog.other->text(), "400 x 300");
    EXPECT_EQ(dialog.Choice().width, 400);

    // A fixed row empties and locks the free size, and the choice then comes from the row itself:
    // 128 by 96 for row 0.
    dialog.sizes->button(0)->click();
    EXPECT_EQ(dialog.other->text(), "");
    EXPECT_FALSE(dialog.browseSize->isEnabled());
    EXPECT_EQ(dialog.Choice().width, 128);
    EXPECT_EQ(dialog.Choice().height, 96);

    host.QueueFileAnswer("/video/intro.flv");
    dialog.BrowseFile();
    EXPECT_EQ(dialog.file->text(), "intro.flv");
    // The refused file leaves the name alone but still moves the folder: the choice ends with
    // intro.flv as its path and /music as its video folder.
    host.QueueFileAnswer("/music/song.mp3");
    dialog.BrowseFile();
    EXPECT_EQ(dialog.file->text(), "intro.flv") << "not an FLV file";
    ASSERT_EQ(host.FilePrompts().size(), 2u);
    EXPECT_EQ(host.FilePrompts()[0].prompt.filter, "*.flv|*.flv||");
    EXPECT_EQ(dialog.Choice().path, "intro.flv");
    EXPECT_EQ(dialog.Choice().videoFolder, "/music");
}

// The document keeps the folder of the last FLV file browsed to, even when the import is then
// cancelled, and the next browse starts there.
TEST_F(ImportDialogs, FlvBrowseKeepsTheDocumentsVideoFolder) {
    // Both dialogs write through a pointer to this string, so it has to outlive them.
    std::string folder;
    {
        ui::ImportFlvDialog dialog({});
        dialog.videoFolder = &folder;
        host.QueueFileAnswer("/video/intro.flv");
        dialog.BrowseFile();
        // The dialog is rejected after the browse, so the folder can only have been stored by the
        // browse itself.
        dialog.reject();
    }
    EXPECT_EQ(folder, "/video");
    ui::ImportFlvDialog again({});
    again.videoFolder = &folder;
    host.QueueFileAnswer(std::nullopt);
    again.BrowseFile();
    EXPECT_EQ(folder, "/video") << "a cancelled prompt keeps the folder";
    // One host serves both dialogs: prompt 0 is from the first, when the folder was still empty,
    // and prompt 1 from the second.
    ASSERT_EQ(host.FilePrompts().size(), 2u);
    EXPECT_EQ(host.FilePrompts()[0].prompt.defaultFolder, "");
    EXPECT_EQ(host.FilePrompts()[1].prompt.defaultFolder, "/video");
}

TEST_F(ImportDialogs, SwfModeEnablesItsOwnOptionsAndTakesThemOnOkOnly) {
    editor::SwfImportOptions start;
    start.mode = 0;
    start.option5 = 1;
    std::vector<std::string> topics;
    ui::ImportSwfDialog dialog(start, [&](const std::string& t) { topics.push_back(t); });
    EXPECT_TRUE(dialog.asObject->isChecked());
    EXPECT_TRUE(dialog.objectOptions->isEnabled());
    EXPECT_FALSE(dialog.shapesOptions->isEnabled());

    // Captured by reference, so the same callback answers Cancel on the first run and OK on the
    // later ones.
    bool ok = false;
    dialog.runOptions = [&](QDialog& options) {
        if (auto* object = dynamic_cast<ui::SwfObjectOptionsDialog*>(&options)) {
            // Checked on both runs: index 1 on the second one shows that the cancelled change to 0
            // was not kept.
            EXPECT_EQ(object->mapping->currentIndex(), 1);
            object->mapping->setCurrentIndex(0);
            object->keyFrames->setChecked(false);
        } else if (auto* shapes = dynamic_cast<ui::SwfShapesOptionsDialog*>(&options)) {
            shapes->useSize->setChecked(false);
        }
        return ok;
    };
    dialog.ObjectOptions();
    EXPECT_EQ(dialog.Options().option5, 1) << "Cancel";
    ok = true;
    dialog.ObjectOptions();
    EXPECT_EQ(dialog.Options().option5, 0);
    EXPECT_FALSE(dialog.Options().option2);

    // Switching the mode swaps which options button is enabled, and the shapes options then go to
    // a field of their own.
    dialog.asShapes->click();
    EXPECT_EQ(dialog.Options().mode, 1);
    EXPECT_FALSE(dialog.objectOptions->isEnabled());
    EXPECT_TRUE(dialog.shapesOptions->isEnabled());
    dialog.ShapesOptions();
    EXPECT_FALSE(dialog.Options().option1);

    dialog.help->click();
    EXPECT_EQ(topics, (std::vector<std::string>{"4496"}));
}

TEST_F(ImportDialogs, BackgroundImageBrowseCentresAPictureAndClearsOnAFailure) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    // Saved first so that the document has a folder the picked path can be made relative to.
    ASSERT_TRUE(doc.OnSave(Path("doc.fun")));
    const std::string picture = Picture("back.png", 40, 20);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // dialog reads it.
    std::ofstream(Path("broken.png")) << "not a picture";

    BackgroundImageChoice choice;
    choice.quality = "80";
    choice.dx = 3;
    choice.dy = 4;
    ui::BackgroundImageDialog dialog(choice, doc);
    EXPECT_FALSE(dialog.HasPreview());
    EXPECT_TRUE(dialog.path->isReadOnly());
    EXPECT_EQ(dialog.quality->currentText(), "80");
    EXPECT_EQ(dialog.quality->count(), 16);

    host.QueueFileAnswer(picture);
    dialog.Browse();
    EXPECT_TRUE(host.FilePrompts().back().prompt.imagePreview);
    EXPECT_EQ(host.FilePrompts().back().prompt.title, "Import Image Graphic");
    EXPECT_TRUE(dialog.HasPreview());
    EXPECT_EQ(dialog.path->text(), "back.png") << "relative to the document";
    // With the 40 x 20 picture and dx 3 this is 299 - 15 + 3 = 287.
    EXPECT_EQ(dialog.left->value(), (638 - 40) / 2 - 15 + 3);
    // With dy 4 this is 193 + 4 + 1 = 198.
    EXPECT_EQ(dialog.top->value(), (406 - 20) / 2 + 4 + 1);

    // A file that can't be read as a picture drops the earlier one as well: preview, path and
    // position are all reset.
    host.QueueFileAnswer(Path("broken.png"));
    dialog.Browse();
    EXPECT_FALSE(dialog.HasPreview());
    EXPECT_EQ(dialog.path->text(), "");
    EXPECT_EQ(dialog.left->value(), 0);

    host.QueueFileAnswer(picture);
    dialog.Browse();
    dialog.Clear();
    EXPECT_FALSE(dialog.HasPreview());
    EXPECT_EQ(dialog.path->text(), "");
    EXPECT_EQ(choice.path, "") << "nothing is written back before OK";

    host.QueueFileAnswer(picture);
    dialog.Browse();
    dialog.left->setValue(2000);
    EXPECT_EQ(dialog.left->value(), 1000) << "held to -1000..1000";
    dialog.quality->setEditText("65");
    // OK copies the fields into the caller's choice, with the held position 1000 and the quality
    // as typed.
    dialog.accept();
    EXPECT_EQ(choice.path, "back.png");
    EXPECT_EQ(choice.left, 1000);
    EXPECT_EQ(choice.quality, "65");
}

TEST_F(ImportDialogs, TheImageFileDialogPreviewsOnlyPictureFiles) {
    const std::string picture = Picture("shot.png", 30, 30);
    const std::string jpeg = Path("shot.jpeg");
    // The same bytes under another name, so the two previews differ by extension and not by
    // content.
    std::filesystem::copy_file(picture, jpeg);
    ui::ImagePreviewFileDialog dialog("Import Image Graphic", "All Formats (*.png *.jpeg)");
    EXPECT_EQ(dialog.windowTitle(), "Import Image Graphic");
    dialog.ShowPreviewOf(QString::fromStdString(picture));
    EXPECT_TRUE(dialog.HasPreview());
    dialog.ShowPreviewOf(QString::fromStdString(jpeg));
    EXPECT_FALSE(dialog.HasPreview()) << "a four-letter extension is not previewed";
    // Puts a preview back, so that the folder change below has something to clear.
    dialog.ShowPreviewOf(QString::fromStdString(picture));
    dialog.setDirectory(QString::fromStdString(dir.string()));
    // Qt sends this signal when a user enters a folder, so the test emits it after setting the
    // directory from code.
    emit dialog.directoryEntered(QString::fromStdString(dir.string()));
    EXPECT_FALSE(dialog.HasPreview()) << "another folder clears the preview";
}

}  // namespace
}  // namespace glim::test
