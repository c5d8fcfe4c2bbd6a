/*
 * Reads a web page, finds its body tag and image references, and builds a copy with the movie
 * block put in. Read hands the file's bytes to ReadText, which keeps the page with its CR LF
 * turned to line feeds, and a lower-case twin of equal length, so that a position found in one
 * holds in the other. Rewrite cuts the text at those positions and turns the pieces back to CR LF;
 * Save writes the result. m_bLoaded is set as the last step of a successful read, and Rewrite and
 * Save refuse to work without it.
 */
#include "export/web/page_insert.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace glim::web {

namespace fs = std::filesystem;

namespace {

constexpr const char* kImageExtensions[] = {".gif", ".jpg", ".png"};

// Finds image references in order. Each extension's next place is remembered,
// so that a scan of the whole page reads it once whatever the number of images.
class ImageScanner {
public:
    explicit ImageScanner(const std::string& lower) : m_Lower(lower) {}

    bool Next(long position, ImageRef& out) {
        const size_t from = static_cast<size_t>(std::max(position, 0L));
        size_t best = std::string::npos;
        int which = -1;
        for (int i = 0; i < 3; ++i) {
            // A remembered place is good while it lies at or after from. A remembered miss holds
            // too, as nothing found from an earlier start means nothing from a later one; a search
            // from before that start has to be made again.
            if (m_Next[i] == kUnknown || (m_Next[i] != std::string::npos && m_Next[i] < from) ||
                (m_Next[i] == std::string::npos && m_From[i] > from))
                Refresh(i, from);
            if (m_Next[i] != std::string::npos && (best == std::string::npos || m_Next[i] < best)) {
                best = m_Next[i];
                which = i;
            }
        }
        if (which < 0) return false;
        const size_t dot = best;
        // The tag opens at the last '<' up to the dot and ends at the first '>' after it.
        const size_t open = m_Lower.rfind('<', dot);
        out.tagStart = open == std::string::npos ? -1 : static_cast<long>(open);
        const size_t close = m_Lower.find('>', dot + 1);
        out.tagEnd = close == std::string::npos ? -1 : static_cast<long>(close);
        // The name follows the last '=' up to the dot.
        const size_t eq = m_Lower.rfind('=', dot);
        const size_t nameStart = eq == std::string::npos ? 0 : eq + 1;
        std::string name;
        for (size_t i = nameStart; i <= dot; ++i) {
            const char c = m_Lower[i];
            if (c != '\r' && c != '\n' && c != '"') name += c;
        }
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
        name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
        // The loop above has copied the dot, so the extension is added without its own: a source
        // of "Pics/A.gif" gives pics/a. first and then gif.
        out.name = name + (kImageExtensions[which] + 1);
        return true;
    }

private:
    // npos already means searched and not found, so not yet searched needs a value of its own.
    static constexpr size_t kUnknown = std::string::npos - 1;

    void Refresh(int i, size_t from) {
        m_Next[i] = m_Lower.find(kImageExtensions[i], from);
        m_From[i] = from;
    }

    // Held by reference, so the text has to outlive the scanner.
    const std::string& m_Lower;
    size_t m_Next[3] = {kUnknown, kUnknown, kUnknown};
    size_t m_From[3] = {0, 0, 0};
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Replaces every `closing` in text by the tag, a line feed and `closing`.
bool InsertBefore(std::string& text, const std::string& closing, const std::string& tag) {
    bool any = false;
    std::string out;
    size_t from = 0;
    // The search runs over text while out grows, so an inserted tag is never searched itself.
    for (size_t at; (at = text.find(closing, from)) != std::string::npos; from = at + closing.size()) {
        out.append(text, from, at - from);
        out += tag + "\n" + closing;
        any = true;
    }
    if (!any) return false;
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return true;
}

void PutScriptTag(std::string& before, const std::string& name, const std::string& tag) {
    // A page that names the script already keeps its own tag, so a page saved over itself gets no
    // second one.
    if (before.find(name) != std::string::npos) return;
    if (!InsertBefore(before, "</head>", tag)) InsertBefore(before, "</HEAD>", tag);
}

}  // namespace

std::string WithHeadScripts(std::string before, bool withRuffle) {
    // Each tag lands directly before the closing head tag, so Ruffle's, put in second, follows
    // this one.
    PutScriptTag(before, kActiveContentScript, ActiveContentScriptTag());
    if (withRuffle) PutScriptTag(before, kRuffleScript, RuffleScriptTag());
    return before;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        // A line feed that has its CR is left alone, so text already in CR LF form comes out
        // unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

fs::path TestPagePathOf(const fs::path& page) { return page.parent_path() / kTestPageOfPage; }

void PageInsertion::Clear() {
    m_strText.clear();
    m_strLower.clear();
    m_nBodyEnd = 0;
    m_bLoaded = false;
    m_Images.clear();
}

bool PageInsertion::Read(const fs::path& path, std::string& message) {
    m_PagePath = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Clear();
        message = std::string(kCouldNotOpenFile) + " " + path.string();
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadText(std::move(text), message);
}

bool PageInsertion::ReadText(std::string text, std::string& message) {
    Clear();
    // As a text file reads: CR LF become line feeds; empty lines at the start
    // and the line break after the last line are not part of the page.
    std::string page;
    page.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) page += text[i];
    const size_t first = page.find_first_not_of('\n');
    page.erase(0, first == std::string::npos ? page.size() : first);
    // Only one line feed goes, so a page ending in two keeps one. Rewrite puts a line end back.
    if (!page.empty() && page.back() == '\n') page.pop_back();
    m_strText = std::move(page);
    m_strLower = Lower(m_strText);

    size_t body = m_strLower.find("<body");
    if (body == std::string::npos) body = m_strLower.find("< body");
    if (body == std::string::npos) {
        message = kCantFindBody;
        return false;
    }
    const size_t end = m_strLower.find('>', body);
    if (end == std::string::npos) return false;
    m_nBodyEnd = static_cast<long>(end);
    ImageScanner scanner(m_strLower);
    ImageRef ref;
    // The scan starts at the '>' of the body tag, which leaves out images named in the head or in
    // the body tag itself. Going on from each tagEnd records one reference for a tag, even when
    // the tag names two files. Without a '>' there is no place to go on from, and the scan stops.
    for (long from = m_nBodyEnd; scanner.Next(from, ref);) {
        m_Images.push_back(ref);
        if (ref.tagEnd < 0) break;
        from = ref.tagEnd;
    }
    m_bLoaded = true;
    return true;
}

bool PageInsertion::FindNextImage(long position, ImageRef& out) const {
    ImageScanner scanner(m_strLower);
    return scanner.Next(position, out);
}

std::string PageInsertion::Rewrite(PageLayout layout, int imageIndex, const std::string& swfPath, const SwfFacts& facts,
                                   const WebPageOptions& options, const PlayerAddresses& addresses) const {
    if (!m_bLoaded) return {};
    if (layout == PageLayout::InsertAtTop) {
        // m_nBodyEnd is the place of the '>', so the cut falls just after it: with the '>' at 120
        // the first piece has 121 characters.
        const size_t cut = static_cast<size_t>(m_nBodyEnd) + 1;
        std::string out = WithCrLf(WithHeadScripts(m_strText.substr(0, cut), options.withRuffle));
        out += kLineEnd;
        out += MovieBlock(swfPath, facts, options, true, addresses);
        out += WithCrLf(std::string_view(m_strText).substr(cut));
        // Stands for the last line break, which ReadText took off.
        out += kLineEnd;
        return out;
    }
    if (imageIndex < 0 || imageIndex >= static_cast<int>(m_Images.size())) return {};
    const ImageRef& image = m_Images[static_cast<size_t>(imageIndex)];
    // Without a '<' there is no tag whose place the movie could take.
    if (image.tagStart < 0) return {};
    std::string out =
        WithCrLf(WithHeadScripts(m_strText.substr(0, static_cast<size_t>(image.tagStart)), options.withRuffle));
    out += MovieBlock(swfPath, facts, options, false, addresses);
    // The rest of the page starts after the tag's '>'. With none, the tag is taken to run to the
    // end.
    if (image.tagEnd >= 0) out += WithCrLf(std::string_view(m_strText).substr(static_cast<size_t>(image.tagEnd) + 1));
    out += kLineEnd;
    return out;
}

bool PageInsertion::Save(const fs::path& out, PageLayout layout, int imageIndex, const std::string& swfPath,
                         const SwfFacts& facts, const WebPageOptions& options, std::string& message) const {
    if (!m_bLoaded) {
        // A page without a body tag gets nothing, never positions of a page read before it.
        message = kCantFindBody;
        return false;
    }
    const std::string page = Rewrite(layout, imageIndex, swfPath, facts, options);
    if (page.empty()) return false;
    // The backup has to be made before WriteTextFile empties the page. If it fails, the page stays
    // as it was. An earlier backup of the same name is replaced.
    if (out == m_PagePath) {
        std::error_code ec;
        fs::path backup = m_PagePath;
        backup += ".bak";
        fs::copy_file(m_PagePath, backup, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            message = std::string(kCouldNotCreatePage) + " " + backup.string();
            return false;
        }
    }
    if (!WriteTextFile(out, page)) {
        message = kCouldNotCreatePage;
        return false;
    }
    return true;
}

}  // namespace glim::web
