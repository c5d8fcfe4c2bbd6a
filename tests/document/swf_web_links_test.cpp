#include "doc_fixture.h"

#include "actions/action.h"
#include "base/app/fun_app.h"

namespace glim::test {
namespace {

class SwfWebLinks : public DocTest {};

// A published player-8 movie that may play local files only warns when a frame gets a web page,
// once the user asks no more; the check box's answer is kept in the program settings.
TEST_F(SwfWebLinks, APublishWarnsOfWebPagesUnderLocalSecurity) {
    struct Case {
        const char* name;
        int version;
        int security;
        const char* url;
        bool toTargetFile;
        bool warned;
    } cases[] = {
        {"upper-case scheme", 8, 0, "HTTP://example.com/page", true, true},
        {"secure page", 8, 0, "https://example.com", true, false},
        {"relative page", 8, 0, "page.html", true, false},
        {"player 7", 7, 0, "http://example.com", true, false},
        {"network security", 8, 1, "http://example.com", true, false},
        {"scratch movie", 8, 0, "http://example.com", false, false},
    };
    app::CFunApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->SetApp(&app);
        doc->m_Settings.m_nFlashVersion = c.version;
        doc->m_nLocalPlaybackSecurity = c.security;
        auto link = MakeAction(ActionClass::GetURL);
        link->SetText(c.url);
        doc->GetKeyFrame(0)->AddAction(std::move(link));
        m_host.ClearRecords();
        ASSERT_TRUE(doc->ExportSwfMovie(Path("links.swf"), true, c.toTargetFile));
        ASSERT_EQ(m_host.Messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            const auto& shown = m_host.Messages()[0];
            EXPECT_EQ(shown.caption, "Http Urls with Local File Security");
            EXPECT_EQ(shown.text.rfind("Your animation has one or more references to web pages", 0), 0u);
            EXPECT_EQ(shown.checkBoxText, "Don't display again");
            EXPECT_FALSE(shown.checked);
        }
        doc->SetApp(nullptr);
    }

    // Ticking the box ends the warnings; the next publish says nothing.
    auto doc = NewDoc();
    doc->SetApp(&app);
    doc->m_Settings.m_nFlashVersion = 8;
    auto link = MakeAction(ActionClass::GetURL);
    link->SetText("http://example.com");
    doc->GetKeyFrame(0)->AddAction(std::move(link));
    m_host.ClearRecords();
    m_host.QueueCheckBoxAnswer(true);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("links.swf"), true, true));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(app.m_bDontAskLocalHttp, 1);
    m_host.ClearRecords();
    ASSERT_TRUE(doc->ExportSwfMovie(Path("links.swf"), true, true));
    EXPECT_TRUE(m_host.Messages().empty());
    doc->SetApp(nullptr);
}

}  // namespace
}  // namespace glim::test
