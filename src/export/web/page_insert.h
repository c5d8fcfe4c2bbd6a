#pragma once
// Adding a movie to an existing web page: the page is read whole, its body
// tag and image references are found, and a rewritten copy gets the movie
// block at the top of the body or in place of one image, with the
// active-content script tag (and Ruffle's) in its head.

#include <filesystem>
#include <string>
#include <vector>

#include "export/web/web_page.h"

namespace glim::web {

inline constexpr const char* kCouldNotOpenFile = "Could not open the file";
inline constexpr const char* kCantFindBody = "Can't find BODY tag.";
inline constexpr const char* kCouldNotCreatePage = "Could not create the file";
inline constexpr const char* kWebPageMissing = "Web page file is missing.";
inline constexpr const char* kSwfMissing = "Swf file is missing.";
inline constexpr const char* kTestPageOfPage = "~test.html";

// One image reference of the page's body.
struct ImageRef {
    std::string name;  // lower case, as the image list shows it
    long tagStart = 0;
    long tagEnd = -1;  // the '>' after the reference; -1 when there is none
};

enum class PageLayout { InsertAtTop = 0, ReplaceImage = 1 };

class PageInsertion {
public:
    // Reads the page whole. False with the message to show when the file
    // cannot be opened or has no body tag; the page is then not loaded and
    // nothing of an earlier page is kept.
    bool Read(const std::filesystem::path& path, std::string& message);
    // Reads page text already in memory (line ends as in a file).
    bool ReadText(std::string text, std::string& message);

    bool Loaded() const { return m_bLoaded; }
    const std::string& Text() const { return m_strText; }
    long BodyEnd() const { return m_nBodyEnd; }
    const std::vector<ImageRef>& Images() const { return m_Images; }

    // The first image reference at or after position: false when there is none.
    bool FindNextImage(long position, ImageRef& out) const;

    // The rewritten page: the movie block (built from swfPath, facts and
    // options) at the top of the body, or in place of the image at
    // imageIndex. Empty when nothing may be written (no page loaded, or no
    // such image).
    std::string Rewrite(PageLayout layout, int imageIndex, const std::string& swfPath, const SwfFacts& facts,
                        const WebPageOptions& options, const PlayerAddresses& addresses = {}) const;

    // Writes Rewrite's page to out; when out is the page read, the page is
    // first kept as the same name with ".bak" added. False with the message
    // to show.
    bool Save(const std::filesystem::path& out, PageLayout layout, int imageIndex, const std::string& swfPath,
              const SwfFacts& facts, const WebPageOptions& options, std::string& message) const;

    const std::filesystem::path& PagePath() const { return m_PagePath; }

private:
    void Clear();

    std::filesystem::path m_PagePath;
    std::string m_strText;
    std::string m_strLower;
    long m_nBodyEnd = 0;
    bool m_bLoaded = false;
    std::vector<ImageRef> m_Images;
};

// Puts the script tags into the head of the text before the insertion point:
// before every "</head>" (else every "</HEAD>") unless the text already names
// the script.
std::string WithHeadScripts(std::string before, bool withRuffle);
// Line feeds made CR LF, as a text file is written.
std::string WithCrLf(std::string_view text);
// The test page of a page: "~test.html" in the page's folder.
std::filesystem::path TestPagePathOf(const std::filesystem::path& page);

}  // namespace glim::web
