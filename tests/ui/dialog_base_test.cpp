// Page hosts: pages made at the placeholder, one on view, the notices each page and the host get,
// Enter and Escape passed from a page to its host, and the pages closed with their host.

#include "ui/widgets/dialog_base.h"
#include "ui_fixture.h"

#include <QTest>

#include <string>
#include <vector>

namespace glim::test {
namespace {

using Log = std::vector<std::string>;

class LoggingPage : public ui::DialogBase {
public:
    LoggingPage(int id, Log& log) : m_nId(id), m_Log(log) {}
    void OnPageShown() override { Note("shown"); }
    void OnPageHidden() override { Note("hidden"); }
    void OnPageCreated() override { Note("created"); }
    void OnPageClosing() override { Note("closing"); }

private:
    void Note(const char* what) { m_Log.push_back(std::string(what) + " " + std::to_string(m_nId)); }
    int m_nId;
    Log& m_Log;
};

class LoggingHost : public ui::PageHostDialog {
public:
    explicit LoggingHost(Log& log) : m_Log(log) {
        resize(300, 200);
        m_pPlaceholder = new QWidget(this);
        m_pPlaceholder->setGeometry(15, 25, 100, 80);
    }

protected:
    ui::DialogBase* CreatePage(int pageId) override { return new LoggingPage(pageId, m_Log); }
    void OnPageChanged(int pageId, bool shown) override {
        m_Log.push_back(std::string(shown ? "host shown " : "host hidden ") + std::to_string(pageId));
    }

private:
    Log& m_Log;
};

TEST(PageHostTest, OnePageOnViewWithItsNoticesAndTheHostsInOrder) {
    App();
    Log log;
    auto host = std::make_unique<LoggingHost>(log);
    for (int id : {10, 20, 30}) {
        ui::HostedPage* record = host->AddPage(id);
        ASSERT_TRUE(record->created);
        ASSERT_NE(record->page, nullptr);
        EXPECT_EQ(record->page->pos(), QPoint(15, 25));
        EXPECT_FALSE(record->page->isVisibleTo(host.get())) << "only a selection shows a page";
    }
    host->show();
    EXPECT_EQ(log, (Log{"created 10", "created 20", "created 30"}));
    EXPECT_EQ(host->GetNextPage(), nullptr) << "no page on view";

    log.clear();
    host->SelectPage(30);
    EXPECT_TRUE(host->FindPage(30)->page->isVisible());
    EXPECT_EQ(host->GetNextPage(), host->FindPage(10)) << "after the last, the first";
    // The page on view selected again is hidden and shown again.
    host->SelectPage(30);
    EXPECT_EQ(log, (Log{"shown 30", "host shown 30", "hidden 30", "host hidden 30", "shown 30", "host shown 30"}));

    // Enter and Escape inside the page leave it open; they reach the host, which Escape cancels.
    QWidget* page = host->FindPage(30)->page;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        host->setResult(-1);
        QTest::keyClick(page, key);
        EXPECT_FALSE(page->isHidden()) << key;
        EXPECT_NE(host->FindPage(30)->page, nullptr) << key;
        if (key == Qt::Key_Escape) {
            EXPECT_EQ(host->result(), QDialog::Rejected);
        }
        host->show();
    }
    EXPECT_TRUE(page->isVisible());

    host->ShowNextPage();
    EXPECT_EQ(host->GetCurrentPage(), host->FindPage(10));
    // An id no page has leaves none on view.
    host->SelectPage(99);
    EXPECT_EQ(host->GetCurrentPage(), nullptr);

    // A removed page is closed and its record is the caller's; the others close with the host.
    host->SelectPage(20);
    log.clear();
    std::unique_ptr<ui::HostedPage> removed = host->RemovePage(host->FindPage(20));
    ASSERT_NE(removed, nullptr);
    EXPECT_FALSE(removed->created);
    EXPECT_EQ(removed->page, nullptr);
    EXPECT_TRUE(removed->shown) << "closing leaves the shown flag";
    EXPECT_EQ(host->FindPage(20), nullptr);
    host.reset();
    EXPECT_EQ(log, (Log{"hidden 20", "closing 20", "hidden 10", "closing 10", "hidden 30", "closing 30"}));
}

class LoggingResizableHost : public ui::ResizablePageDialog {
public:
    explicit LoggingResizableHost(Log& log) : ResizablePageDialog(474, nullptr), m_Log(log) {}

protected:
    ui::DialogBase* CreatePage(int pageId) override { return new LoggingPage(pageId, m_Log); }
    void OnPageChanged(int pageId, bool shown) override {
        m_Log.push_back(std::string(shown ? "host shown " : "host hidden ") + std::to_string(pageId));
    }

private:
    Log& m_Log;
};

TEST(PageHostTest, AResizableHostSelectsThroughItsRecords) {
    App();
    Log log;
    auto host = std::make_unique<LoggingResizableHost>(log);
    EXPECT_EQ(host->ProfileSection(), "1da");
    ui::HostedPage* first = host->AddPage(1, 7, 8, 9);
    ui::HostedPage* second = host->AddPage(2);
    EXPECT_EQ(first->value1 + first->value2 + first->value3, 24) << "the values are kept as given";
    EXPECT_EQ(first->page->pos(), QPoint(0, 0)) << "no placeholder: the corner";
    host->show();
    second->Select();
    EXPECT_EQ(host->GetCurrentPage(), second);
    second->Deselect();
    EXPECT_EQ(host->GetCurrentPage(), nullptr);
    host->ShowFirstPage();
    EXPECT_EQ(host->GetCurrentPage(), first);
    host.reset();
    EXPECT_EQ(log.back(), "closing 2");
}

}  // namespace
}  // namespace glim::test
