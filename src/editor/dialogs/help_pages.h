#pragma once
// The help is a folder of HTML pages in the program folder. A help topic is a
// number whose text is the page's path relative to the program folder, with a
// backslash between folder and file name ("Context Help\loadmovie.htm"); the
// dialogs mostly pass that text itself. This side turns either into the page's
// file path; the windows that show it are the shell's.

#include <span>
#include <string>
#include <string_view>

namespace glim::editor {

// The folders of the pages (all but one page lie in the first).
inline constexpr const char* kContextHelpFolder = "Context Help";
inline constexpr const char* kFlashHelpFolder = "Flash Help";

// The topics the main window's hint commands show.
inline constexpr int kTopicPositionAfterWizard = 1017;
inline constexpr int kTopicWizardViewHint = 1021;
inline constexpr int kTopicMovieClipHint = 6136;
inline constexpr int kTopicButtonHint = 6137;
inline constexpr int kTopicFaq = 929;

// The text of a topic number ("Context Help\faq.htm" for 929); empty for a
// number that is not a help topic.
std::string HelpTopicText(int topic);

// A help topic and its text.
struct HelpTopicEntry {
    int topic;
    const char* text;
};
// Every help topic, ascending by number.
std::span<const HelpTopicEntry> HelpTopics();

// The file path of a topic text inside the program folder: the folder, a
// slash, then the text with its backslashes made slashes. An empty text gives
// the program folder itself (with its slash), as a topic without a text does;
// nothing checks that the page exists.
std::string HelpPagePath(std::string_view programFolder, std::string_view topicText);

// The same for a topic number.
inline std::string HelpPagePath(std::string_view programFolder, int topic) {
    return HelpPagePath(programFolder, HelpTopicText(topic));
}

}  // namespace glim::editor
