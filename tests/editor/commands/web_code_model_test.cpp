// The web page code windows: choosing the movie, the code form, the subdirectory shared with the
// document, the one-shot movie export, the clipboard, and the parameter string.

#include "editor/dialogs/web_code_model.h"

#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "document/web_publish.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class WebCodeWindows : public DocTest {
protected:
    std::string Code(const std::string& swf, const std::string& subdirectory, bool page) const {
        web::WebPageOptions o = DocumentPageOptions(*m_doc);
        o.subdirectory = subdirectory;
        return web::BuildWebPageCode(swf, GetSwfInfo(swf), o, page);
    }
    void SetUp() override {
        DocTest::SetUp();
        m_doc = NewDoc();
        ASSERT_TRUE(m_doc->ExportSwfMovie(Path("movie.SWF"), false, true));
        m_nSetUpMessages = m_host.Messages().size();
    }
    // The messages the windows showed (not those of making the document).
    std::vector<std::string> Shown() const {
        const std::vector<std::string> all = MessageTexts();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(m_nSetUpMessages), all.end());
    }
    size_t m_nSetUpMessages = 0;
    std::unique_ptr<CFunDoc> m_doc;
};

TEST_F(WebCodeWindows, WizardPageFollowsFileFormAndFolder) {
    WebCodeModel page(*m_doc, true);
    EXPECT_EQ(page.CodeForm(), -1);
    EXPECT_FALSE(page.InSubdirectory());

    // Only a ".swf" in any letter case; a refusal empties the path and keeps the code.
    EXPECT_FALSE(page.ChooseSwf(Path("movie.swf.txt")));
    EXPECT_EQ(Shown(), (std::vector<std::string>{kNotSwfFile}));
    EXPECT_EQ(page.Code(), "");
    const std::string swf = Path("movie.SWF");
    ASSERT_TRUE(page.ChooseSwf(swf));
    EXPECT_EQ(page.CodeForm(), 0) << "the first file picks the fragment";
    EXPECT_EQ(page.Code(), Code(swf, "", false));
    EXPECT_FALSE(page.ChooseSwf(Path("other.fun")));
    EXPECT_EQ(page.SwfPath(), "");
    EXPECT_EQ(page.Code(), Code(swf, "", false));
    ASSERT_TRUE(page.ChooseSwf(swf));

    page.SetCodeForm(1);
    EXPECT_EQ(page.Code(), Code(swf, "", true));
    EXPECT_NE(page.Code(), Code(swf, "", false));

    // The subdirectory is typed, then taken a second later, and shared with the document.
    page.ChooseSubdirectory();
    page.TypeSubdirectory("graphics");
    EXPECT_EQ(m_doc->m_Settings.m_strSwfSubfolder, "") << "nothing before the refresh";
    ASSERT_TRUE(page.RefreshAfterTyping(page.Code()));
    EXPECT_EQ(m_doc->m_Settings.m_strSwfSubfolder, "graphics");
    EXPECT_EQ(page.Code(), Code(swf, "graphics", true));
    EXPECT_NE(page.Code().find("graphics/movie.SWF"), std::string::npos);
    // Code longer than the box takes: the box's message, and nothing is refreshed.
    page.TypeSubdirectory("media");
    EXPECT_FALSE(page.RefreshAfterTyping(std::string(kWebCodeMaxLength + 1, 'x')));
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), kWebCodeTooLong);
    EXPECT_EQ(m_doc->m_Settings.m_strSwfSubfolder, "graphics");
    // The next window starts from the document's subfolder.
    const WebCodeModel next(*m_doc, false);
    EXPECT_TRUE(next.InSubdirectory());
    EXPECT_EQ(next.Subdirectory(), "graphics");

    page.ChooseSameDirectory();
    EXPECT_EQ(m_doc->m_Settings.m_strSwfSubfolder, "");
    EXPECT_EQ(page.Subdirectory(), "");
    EXPECT_EQ(page.Code(), Code(swf, "", true));
    EXPECT_EQ(page.Code().find("graphics"), std::string::npos);
}

TEST_F(WebCodeWindows, CreateMovieCopyAndCopyPasteWindow) {
    WebCodeModel page(*m_doc, true);
    page.SetCodeForm(1);
    // Cancelled or failed export: nothing changes.
    EXPECT_FALSE(page.CreateMovie("", [] { return std::optional<std::string>(); }));
    EXPECT_EQ(page.Code(), "");
    const std::string exported = Path("made.swf");
    int exports = 0;
    const auto exportMovie = [&] {
        ++exports;
        return m_doc->ExportSwfMovie(exported, false, true) ? std::optional<std::string>(exported) : std::nullopt;
    };
    // Code longer than the box takes: the box's message, and no export.
    EXPECT_FALSE(page.CreateMovie(std::string(kWebCodeMaxLength + 1, 'x'), exportMovie));
    EXPECT_EQ(exports, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{kWebCodeTooLong}));
    EXPECT_EQ(page.CodeForm(), 1);
    ASSERT_TRUE(page.CreateMovie(std::string(kWebCodeMaxLength, 'x'), exportMovie));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(page.SwfPath(), exported);
    EXPECT_EQ(page.CodeForm(), 0);
    EXPECT_EQ(page.Code(), Code(exported, "", false));

    // The clipboard gets exactly the text shown, CR LF and the user's own edits included.
    const std::string edited = page.Code() + "<!-- mine -->\r\n";
    page.CopyToClipboard(edited);
    EXPECT_EQ(m_host.GetClipboardText(), edited);
    EXPECT_EQ(Shown().back(), kClipboardCopied);
    page.CopyToClipboard("");
    EXPECT_EQ(m_host.GetClipboardText(), edited);
    EXPECT_EQ(Shown().size(), 2u);
    // A clipboard that does not take the text: the failure is told, not a success.
    {
        struct RefusingClipboard : platform::ScriptedHost {
            void SetClipboardText(const std::string&) override {}
        } refusing;
        platform::HostGuard guard(refusing);
        page.CopyToClipboard(edited + "again");
        ASSERT_EQ(refusing.Messages().size(), 1u);
        EXPECT_EQ(refusing.Messages()[0].text, kClipboardUnavailable);
    }

    // The copy-and-paste window always shows the fragment and has no movie export.
    WebCodeModel copy(*m_doc, false);
    ASSERT_TRUE(copy.ChooseSwf(exported));
    copy.SetCodeForm(1);
    EXPECT_EQ(copy.Code(), Code(exported, "", false));
    EXPECT_FALSE(copy.CreateMovie("", [&] { return std::optional<std::string>(exported); }));
}

TEST_F(WebCodeWindows, ParameterStrings) {
    const std::pair<const char*, bool> cases[] = {
        {"?a=1&b=2", true}, {"", true}, {"?", true}, {"a=1", false}, {" ?a=1", false}};
    for (auto [text, ok] : cases) {
        SCOPED_TRACE(text);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        EXPECT_EQ(AcceptSwfParameters(text), ok);
        ASSERT_EQ(host.Messages().size(), ok ? 0u : 1u);
        if (!ok) {
            EXPECT_EQ(host.Messages().front().text, kParametersStartWithQuestion);
        }
    }
}

}  // namespace
}  // namespace glim::test
