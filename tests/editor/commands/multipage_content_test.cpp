// "Multipage Content" without its window: pages added, edited, deleted and moved in place, the
// selection that follows them, the buttons' enabling, and the page-number colour.

#include "editor/dialogs/multipage_content.h"

#include <gtest/gtest.h>

#include "kinds/component/scroll_pane.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Answers the "Content" dialog with the texts queued, in order; nothing (Cancel) when none is left.
struct QueuedContentEditor : ComponentEditor {
    // An empty optional in the queue stands for Cancel, just like an exhausted queue, so a cancel
    // can be placed between two accepted texts.
    std::vector<std::optional<std::string>> answers;
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues& values,
                                                   const ContentLinkNames&) override {
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> text = answers.front();
        answers.erase(answers.begin());
        if (!text) return std::nullopt;
        // Starts from the values the model passed in, so only the source and the text differ from
        // what the page held.
        ContentDialogValues v = values;
        v.source = kSourceText;
        v.content = *text;
        return v;
    }
    // The other dialogs answer Cancel, so a page can only be filled through EditContent.
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues&) override { return std::nullopt; }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues&) override { return std::nullopt; }
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override { return std::nullopt; }
};

TEST(MultipageContent, PagesAreEditedInPlaceAndTheSelectionFollows) {
    CShapeScrollPane pane("pane");
    QueuedContentEditor editor;
    int modified = 0;
    MultipageContentModel model(pane, editor, {}, [&] { ++modified; });
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanEdit());
    EXPECT_FALSE(model.Delete());

    // Four answers for four calls: the empty one cancels the Add below, the other three feed the
    // loop. The cancelled Add must leave neither a page nor a count in modified.
    editor.answers = {std::nullopt, "one", "two\r\nlines", "three"};
    EXPECT_FALSE(model.Add()) << "a cancelled page is dropped";
    EXPECT_EQ(pane.GetPageCount(), 0);
    EXPECT_EQ(modified, 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(model.Add());
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_EQ(modified, 3);
    // A page's "\r\n" is shown as one space, which keeps each page on a single line of the list.
    EXPECT_EQ(model.Lines(), (std::vector<std::string>{"text: one", "text: two lines", "text: three"}));

    // The buttons: up not on the first, down not on the last.
    struct Case {
        int row;
        bool up, down;
    };
    // Row -1 means no selection, and all the buttons must be off for it.
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.row);
        model.Select(c.row);
        EXPECT_EQ(model.CanMoveUp(), c.up);
        EXPECT_EQ(model.CanMoveDown(), c.down);
        EXPECT_EQ(model.CanEdit(), c.row >= 0);
    }

    // The moved page stays selected: "one" goes from row 0 to row 1 and back, and the selection
    // goes with it.
    model.Select(0);
    ASSERT_TRUE(model.MoveDown());
    EXPECT_EQ(model.Selected(), 1);
    EXPECT_EQ(pane.GetPage(1)->m_strText, "one");
    ASSERT_TRUE(model.MoveUp());
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_EQ(pane.GetPage(0)->m_strText, "one");

    editor.answers = {"first"};
    ASSERT_TRUE(model.EditAt(0));
    EXPECT_EQ(pane.GetPage(0)->m_strText, "first");
    editor.answers = {std::nullopt};
    EXPECT_FALSE(model.Edit());
    EXPECT_EQ(pane.GetPage(0)->m_strText, "first");

    // Deleting moves the selection up; deleting the first leaves none.
    model.Select(2);
    // Three pages with row 2 selected: the delete leaves row 1 selected. Deleting row 0 gives -1
    // although a page remains, so row 0 has to be selected again before the last delete.
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(model.Selected(), 1);
    model.Select(0);
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_EQ(pane.GetPageCount(), 1);
    model.Select(0);
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(pane.GetPageCount(), 0);
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanMoveUp());
    EXPECT_FALSE(model.CanMoveDown());

    // Options: the colour is taken on OK without marking the document.
    const int before = modified;
    EXPECT_FALSE(model.Options([](ColorRef) { return std::optional<ColorRef>(); }));
    EXPECT_EQ(pane.m_clrPageNumber, 0x002060u);
    ASSERT_TRUE(model.Options([](ColorRef current) {
        EXPECT_EQ(current, 0x002060u);
        return std::optional<ColorRef>(0x0000FF);
    }));
    EXPECT_EQ(pane.m_clrPageNumber, 0x0000FFu);
    EXPECT_EQ(modified, before);
}

TEST(MultipageContent, OpensOnTheFirstPage) {
    CShapeScrollPane pane("pane");
    // The page has to be in the pane before the model is built, since the model picks its
    // selection then: 0 with a page present, -1 for an empty pane.
    pane.AddPage(std::make_unique<CContentPage>());
    QueuedContentEditor editor;
    MultipageContentModel model(pane, editor, {}, nullptr);
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_TRUE(model.CanEdit());
}

}  // namespace
}  // namespace glim::test
