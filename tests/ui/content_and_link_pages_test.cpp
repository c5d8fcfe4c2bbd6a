// "Multipage Content" and the "Movie Clips" page under the offscreen platform: the lists show the
// pages and movie clips, the buttons follow the selection, and each change is made at once.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/host/scripted_host.h"
#include "kinds/component/scroll_pane.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/link_names_dialog.h"
#include "ui/dialogs/movie_clips_page.h"
#include "ui/dialogs/multipage_content_dialog.h"
#include "ui/script/action_script_editor_dialog.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Every "Content" dialog answers with the same text.
struct FixedContentEditor : ComponentEditor {
    // Returns a copy of the incoming values with only the source and the text replaced. The number
    // in the text goes up with each call, so the first page added reads "page 1" and the second
    // "page 2", which lets a test tell the pages apart after they move.
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues& values,
                                                   const ContentLinkNames&) override {
        ContentDialogValues v = values;
        v.source = kSourceText;
        v.content = "page " + std::to_string(++made);
        return v;
    }
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues&) override { return std::nullopt; }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues&) override { return std::nullopt; }
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override { return std::nullopt; }
    // Incremented before use and not reset, so it also equals the number of content edits so far.
    int made = 0;
};

TEST_F(ShellTest, MultipageContentDialogButtonsFollowTheSelection) {
    CShapeScrollPane pane("pane");
    FixedContentEditor editor;
    int modified = 0;
    // The callback counts the changes the model reports; the total is checked after the page edits
    // and again after the colour change.
    editor::MultipageContentModel model(pane, editor, {}, [&] { ++modified; });
    MultipageContentDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), "Multipage Content");
    EXPECT_EQ(dialog.add->toolTip(), "Add Page");
    EXPECT_FALSE(dialog.edit->isEnabled());
    dialog.add->click();
    dialog.add->click();
    ASSERT_EQ(dialog.pages->count(), 2);
    // The "text: " prefix belongs to the list row; the page itself stores just "page 2", as the
    // check on m_strText below shows.
    EXPECT_EQ(dialog.pages->item(1)->text(), "text: page 2");
    EXPECT_EQ(dialog.pages->currentRow(), 1);
    // The newly added page is selected and is the last of two, so it can move up but not down.
    EXPECT_FALSE(dialog.down->isEnabled());
    EXPECT_TRUE(dialog.up->isEnabled());
    // Moving up puts "page 2" at index 0 and the selection travels with it, which is why the up
    // button is then disabled.
    dialog.up->click();
    EXPECT_EQ(pane.GetPage(0)->m_strText, "page 2");
    EXPECT_EQ(dialog.pages->currentRow(), 0);
    EXPECT_FALSE(dialog.up->isEnabled());
    // Row 1 now holds "page 1". Removing it leaves one page, and the selection falls back to row
    // 0.
    dialog.pages->setCurrentRow(1);
    dialog.remove->click();
    EXPECT_EQ(pane.GetPageCount(), 1);
    EXPECT_EQ(dialog.pages->currentRow(), 0);
    // Two adds, one move and one removal make 4; selecting a row does not count.
    EXPECT_EQ(modified, 4);
    // Stands in for the colour chooser, so it has to be set before the options button is clicked.
    dialog.onChooseColour = [](ColorRef) { return std::optional<ColorRef>(0x00FF00); };
    dialog.options->click();
    EXPECT_EQ(pane.m_clrPageNumber, 0x00FF00u);
    // The new colour reaches the pane without going through the callback, so the count stays at 4.
    EXPECT_EQ(modified, 4);
}

TEST_F(ShellTest, MovieClipsPageRenamesTheSelectedClip) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    // The link names come out as "SecondLink" and "FirstLink"; the first of these is the name the
    // rename below collides with.
    for (const char* name : {"Second", "First"}) {
        auto movie = std::make_shared<CFunMovie>();
        movie->m_Description = name;
        movie->m_LinkageName = std::string(name) + "Link";
        doc.AddMovieClip(std::move(movie));
    }
    MovieClipsPage page(doc);
    page.onLinkNameDialog = [](const std::string&) { return std::optional<std::string>("SecondLink"); };
    QTreeWidgetItem* first = nullptr;
    // Looks the row up by its text, so the test does not depend on the order in which the page
    // lists the clips.
    for (int i = 0; i < page.list->topLevelItemCount(); ++i)
        if (page.list->topLevelItem(i)->text(0) == "First") first = page.list->topLevelItem(i);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(1), "FirstLink");
    // Nothing selected: nothing happens.
    page.linkName->click();
    // The hook already offers a taken name, so a click that got as far as renaming would have left
    // a message here.
    EXPECT_TRUE(scripted.Messages().empty());
    page.list->setCurrentItem(first);
    page.linkName->click();
    // Must be an ASSERT, because the next line indexes the first message.
    ASSERT_EQ(scripted.Messages().size(), 1u);
    EXPECT_EQ(scripted.Messages()[0].text, "Link name is already being used.");
    page.onLinkNameDialog = [](const std::string&) { return std::optional<std::string>("Intro"); };
    page.linkName->click();
    // Read through the pointer found earlier, so this relies on the rename updating the existing
    // row rather than rebuilding the list.
    EXPECT_EQ(first->text(1), "Intro");
    EXPECT_TRUE(doc.IsModified());
}

// The script editor's "links" button opens "Link Names" on the document: its three pages, and an image
// renamed on the Images page.
TEST_F(ShellTest, ScriptLinksButtonOpensTheLinkNamesSheet) {
    platform::ScriptedHost scripted;
    platform::HostGuard guard(scripted);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.AddExportBitmap(std::make_unique<CShapeBitmap>("logo.png"));
    doc.AddExportSound(std::make_unique<CSwfSound>("tune.mp3"));
    // Adding the exports may mark the document as modified; clearing the flag here ties the final
    // IsModified check to what happens in the dialogs.
    doc.SetModifiedFlag(false);
    auto script = MakeAction(ActionClass::ActionScripting);
    ui::QtActionEditor editor(nullptr, &doc);
    int answered = 0;
    std::vector<QString> tabs;
    // Handlers are registered before the call that opens their dialog, because a modal dialog
    // holds up the caller until it closes. The outer one is set before Run, the inner one before
    // the links button is clicked.
    AnswerNextModal<ui::ActionScriptEditorDialog>(
        [&](ui::ActionScriptEditorDialog& d) {
            QAbstractButton* links = d.Button("links");
            EXPECT_EQ(links->toolTip(), "Link Names for attachMovie and attachSound");
            AnswerNextModal<LinkNamesDialog>(
                [&](LinkNamesDialog& names) {
                    EXPECT_EQ(names.windowTitle(), "Link Names");
                    for (int i = 0; i < names.sheet->count(); ++i) tabs.push_back(names.sheet->tabText(i));
                    EXPECT_EQ(names.sounds->list->topLevelItemCount(), 1);
                    // An ASSERT would return from the lambda with the dialog still open, so the
                    // failure is recorded by hand and the dialog rejected first.
                    if (names.images->list->topLevelItemCount() != 1) {
                        ADD_FAILURE() << "the image is not listed";
                        names.reject();
                        return;
                    }
                    EXPECT_EQ(names.images->list->topLevelItem(0)->text(0), "logo.png");
                    names.images->onLinkNameDialog = [](const std::string&) {
                        return std::optional<std::string>("Logo");
                    };
                    names.images->list->setCurrentItem(names.images->list->topLevelItem(0));
                    names.images->linkName->click();
                    EXPECT_EQ(names.images->list->topLevelItem(0)->text(1), "Logo");
                    // Rejecting the sheet does not undo the rename, as the document checks at the
                    // end show.
                    names.reject();
                },
                answered);
            links->click();
            d.reject();
        },
        answered);
    EXPECT_FALSE(editor.Run(*script, DialogOf(*script), EditValuesOf(*script)));
    // One count for each dialog. Without this check, a dialog that never opened would silently
    // skip the expectations inside its handler.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(tabs, (std::vector<QString>{"Movie Clips", "Sounds", "Images"}));
    EXPECT_EQ(doc.m_ExportBitmaps[0].object->m_LinkName, "Logo");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace glim::test
