// The help topics, the page each opens in the program folder, and the pages that ship: every
// page the program's code opens is there, and the links between pages lead somewhere.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "editor/bars/top_bars.h"
#include "editor/commands/help_commands.h"
#include "editor/dialogs/help_pages.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

TEST(HelpPages, TopicNumbersNameTheirPages) {
    struct Row {
        int topic;
        const char* text;
    } rows[] = {
        {871, "Context Help\\loadmovie.htm"},
        {914, "Flash Help\\windowssecurity.htm"},
        {kTopicFaq, "Context Help\\faq.htm"},
        {kTopicPositionAfterWizard, "Context Help\\positionafterwizard.htm"},
        {kTopicWizardViewHint, "Context Help\\wizardviewhint.htm"},
        {kTopicButtonHint, "Context Help\\buttonhint.htm"},
        {kTopicMovieClipHint, "Context Help\\moviecliphint.htm"},
        {819, "Context Help\\componentprop.htm"},
        {6146, "Context Help\\exportswfhtml.htm"},
        {0, ""},
        {930, ""},
        {-871, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(HelpTopicText(row.topic), row.text) << row.topic;

    // Ascending without repeats (the look-up relies on it); one page only outside "Context Help".
    int previous = 0, outside = 0;
    for (const HelpTopicEntry& e : HelpTopics()) {
        EXPECT_GT(e.topic, previous);
        previous = e.topic;
        const std::string text = e.text;
        if (text.rfind("Context Help\\", 0) != 0) {
            ++outside;
            EXPECT_EQ(e.topic, 914);
        }
    }
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(std::string(kFaqTopic), HelpTopicText(kTopicFaq));
}

TEST(HelpPages, ThePagePathLiesInTheProgramFolder) {
    struct Row {
        const char* text;
        const char* path;
    } rows[] = {
        {"Context Help\\loadmovie.htm", "/opt/glim/Context Help/loadmovie.htm"},
        // Some dialogs name their page with a slash already.
        {"Context Help/explorer.htm", "/opt/glim/Context Help/explorer.htm"},
        {"Flash Help\\windowssecurity.htm", "/opt/glim/Flash Help/windowssecurity.htm"},
        // No text: the program folder itself, with its slash.
        {"", "/opt/glim/"},
    };
    for (const Row& row : rows) EXPECT_EQ(HelpPagePath("/opt/glim", row.text), row.path) << row.text;
    EXPECT_EQ(HelpPagePath("/opt/glim", 914), "/opt/glim/Flash Help/windowssecurity.htm");
    EXPECT_EQ(HelpPagePath("/opt/glim", 12345), "/opt/glim/");
}

std::string ReadHelpSourceText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(fs::file_size(file)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Every page the program opens ships in data/: the topic texts written in the code, the hints,
// the FAQ and the contents page.
TEST(HelpPages, EveryPageTheCodeOpensShips) {
    const fs::path source = GLIM_SOURCE_DIR;
    const fs::path data = source / "data";
    std::set<std::string> opened = {kFaqTopic, kHelpContentsTopic};
    for (int topic : {kTopicPositionAfterWizard, kTopicWizardViewHint, kTopicButtonHint, kTopicMovieClipHint})
        opened.insert(HelpTopicText(topic));
    // A topic text in a C++ string literal: "Context Help\\name.htm" or "Context Help/name.htm".
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / "src")) {
        const std::string ext = entry.path().extension().string();
        // The topic table lists pages of dialogs that may not be built; the code opens its hints.
        if ((ext != ".cpp" && ext != ".h") || entry.path().stem() == "help_pages") continue;
        const std::string code = ReadHelpSourceText(entry.path());
        for (const std::string_view folder : {std::string_view("\"Context Help"), std::string_view("\"Flash Help")}) {
            // memmem: this reads the whole source tree, and a plain find is slow in a sanitized build.
            const char* at = code.data();
            const char* const end = code.data() + code.size();
            while (const void* hit = ::memmem(at, static_cast<size_t>(end - at), folder.data(), folder.size())) {
                const char* text = static_cast<const char*>(hit) + 1;
                const char* close = static_cast<const char*>(std::memchr(text, '"', static_cast<size_t>(end - text)));
                if (!close) break;
                std::string topic(text, close);
                if (const size_t doubled = topic.find("\\\\"); doubled != std::string::npos) topic.erase(doubled, 1);
                if (topic.size() > 4 && topic.ends_with(".htm")) opened.insert(topic);
                at = close;
            }
        }
    }
    EXPECT_GT(opened.size(), 30u);
    for (const std::string& text : opened) {
        const fs::path page = HelpPagePath(data.string(), text);
        EXPECT_TRUE(fs::is_regular_file(page)) << text;
    }
}

// Every help topic of the table opens a page that ships, each under its own folder.
TEST(HelpPages, EveryTopicHasItsPage) {
    const fs::path data = fs::path(GLIM_SOURCE_DIR) / "data";
    int topics = 0;
    for (const HelpTopicEntry& e : HelpTopics()) {
        ++topics;
        EXPECT_TRUE(fs::is_regular_file(HelpPagePath(data.string(), e.text))) << e.topic << " " << e.text;
    }
    EXPECT_GE(topics, 70);
}

// The hint of the Wizards view tells of the bar the view shows: its list of wizards by their
// names there, and its steps.
TEST(HelpPages, TheWizardsViewHintNamesTheWizardsOfItsList) {
    const fs::path data = fs::path(GLIM_SOURCE_DIR) / "data";
    std::string html = ReadHelpSourceText(HelpPagePath(data.string(), HelpTopicText(kTopicWizardViewHint)));
    for (size_t at; (at = html.find("&quot;")) != std::string::npos;) html.replace(at, 6, "\"");
    for (const std::string& wizard : bars::WizardListTexts())
        EXPECT_NE(html.find(wizard == "Select a wizard..." ? "\"" + wizard + "\"" : wizard), std::string::npos)
            << wizard;
    for (const char* step : {"1 Create", "2 Edit", "3 Publish"}) EXPECT_NE(html.find(step), std::string::npos) << step;
    EXPECT_EQ(html.find("wizards palette"), std::string::npos) << "the view shows no such palette";
}

// A page's links to other pages of the help lead to pages that are there.
TEST(HelpPages, LinksBetweenPagesLeadToPages) {
    const fs::path data = fs::path(GLIM_SOURCE_DIR) / "data";
    const std::regex href(R"re(href="([^"#:]+)")re");
    int pages = 0;
    for (const char* folder : {kContextHelpFolder, kFlashHelpFolder}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(data / folder)) {
            ++pages;
            const std::string html = ReadHelpSourceText(entry.path());
            EXPECT_NE(html.find("<title>"), std::string::npos) << entry.path();
            for (std::sregex_iterator m(html.begin(), html.end(), href), end; m != end; ++m)
                EXPECT_TRUE(fs::is_regular_file(entry.path().parent_path() / (*m)[1].str()))
                    << entry.path().filename() << " links to " << (*m)[1].str();
        }
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace glim::test
