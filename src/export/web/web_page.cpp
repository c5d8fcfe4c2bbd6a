/*
 * Builds web pages and page fragments that show a SWF movie, as strings, and writes files beside
 * them. The page code, the movie block and the published page share one path: DerivePageNames
 * makes the names, ScriptLine opens a script element, AppendObjectAndParams closes it and starts
 * the object, AppendEmbed adds the embed tag, and the caller ends object and noscript. The test
 * and preview pages write these tags themselves. Values are escaped from the inside out, for a URL
 * first, then for the HTML or JavaScript around it, the reverse of the order in which a browser
 * undoes it.
 */
#include "export/web/web_page.h"

#include "base/text/string_helpers.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace glim::web {

namespace fs = std::filesystem;

namespace {

// A script element loading a file beside the page, made at its full length at once.
std::string ScriptTag(std::string_view file, std::string_view attributes) {
    constexpr std::string_view open = "<script src=\"", close = "></script>";
    std::string tag;
    tag.reserve(open.size() + file.size() + 1 + attributes.size() + close.size());
    tag.append(open).append(file).append("\"").append(attributes).append(close);
    return tag;
}

}  // namespace

std::string RuffleScriptTag() { return ScriptTag(kRuffleScript, ""); }

std::string ActiveContentScriptTag() { return ScriptTag(kActiveContentScript, " type=\"text/javascript\""); }

namespace {

// Shows kOpenedFromFileNotice at the top of the page when the page was opened from a file.
std::string OpenedFromFileScript() {
    return std::string(
               "<script type=\"text/javascript\">if (location.protocol == 'file:') "
               "document.addEventListener('DOMContentLoaded', function () { var p = document.createElement('p'); "
               "p.style.cssText = 'font: 16px sans-serif; background: #ffffe0; color: #000; padding: 8px; "
               "border: 1px solid #999'; p.textContent = '") +
           kOpenedFromFileNotice + "'; document.body.insertBefore(p, document.body.firstChild); });</script>";
}

constexpr const char* kClassId = "clsid:D27CDB6E-AE6D-11cf-96B8-444553540000";
constexpr const char* kPageDocType = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">";

// A version the page texts know: below 5 counts as 4, above 8 as 8 (a newer
// movie still needs the newest player the page can name).
int KnownPageVersion(int version) {
    if (version < 5) return 4;
    return version > 8 ? 8 : version;
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += kLineEnd;
}

// The values every form derives from the SWF path and the options, escaped
// for where they go.
struct PageNames {
    std::string moviePathUrl;   // subdirectory prefix + file name, as a URL
    std::string sourceNameUrl;  // the movie path less its extension
    std::string baseUrl;        // the subdirectory prefix; empty without a subdirectory
    std::string fileName;
    std::string flashVars;  // escaped by UrlEscapeQuotes; empty when there are none
    bool hasBase = false;
};

// Of swfPath only the file name is used, so the page refers to the movie relative to itself:
// C:\out\movie.swf gives movie.swf, with the subdirectory before it when one is set.
PageNames DerivePageNames(const std::string& swfPath, const WebPageOptions& o) {
    PageNames n;
    n.fileName = FileNameOfPath(swfPath);
    std::string prefix = o.subdirectory;
    app::EnsureTrailingSlash(prefix);
    const std::string moviePath = o.subdirectory.empty() ? n.fileName : prefix + n.fileName;
    n.moviePathUrl = EscapeUrlPath(moviePath);
    // The extension is cut before escaping, so that the four characters dropped are those of the
    // file name and not part of an escape.
    n.sourceNameUrl = EscapeUrlPath(DropLastFour(moviePath));
    n.hasBase = !o.subdirectory.empty();
    n.baseUrl = EscapeUrlPath(prefix);
    if (!o.flashVars.empty()) n.flashVars = app::UrlEscapeQuotes(o.flashVars);
    return n;
}

// The object id of a page: the file name without its extension and blanks.
std::string ObjectId(const std::string& fileName) {
    std::string id = DropLastFour(fileName);
    app::RemoveSpaces(id);
    return id;
}

// The AC_FL_RunContent call (one line, without its line break).
std::string ScriptLine(const PageNames& n, const SwfFacts& f, const WebPageOptions& o, const PlayerAddresses& a) {
    const std::string color = ColorText(f.color);
    // The codebase string opened here is closed by the apostrophe at the end of
    // ScriptVersionText's result.
    std::string s = "<script type=\"text/javascript\">AC_FL_RunContent('codebase','" + EscapeJs(a.cabinetC) +
                    "#version=" + ScriptVersionText(f.version);
    s += o.loop ? ",'loop','true'" : ",'loop','false'";
    if (o.transparent) s += ",'wmode','transparent'";
    if (!n.flashVars.empty()) s += ",'FlashVars','" + EscapeJs(n.flashVars) + "'";
    s += ",'bgcolor','#" + color + "'";
    // src and movie get the name without its extension because AC_FL_RunContent adds .swf itself.
    s += ",'width','" + std::to_string(f.width) + "','height','" + std::to_string(f.height) + "','src','" +
         EscapeJs(n.sourceNameUrl) + "','quality','high','pluginspage','" + EscapeJs(a.pluginsPage2) + "'";
    // The closing apostrophe of the movie value is left to what comes next. Both the base pair and
    // the end of the call begin with one, so the string is closed with or without a base.
    s += ",'movie','" + EscapeJs(n.sourceNameUrl);
    if (n.hasBase) s += "','base','" + EscapeJs(n.baseUrl);
    s += "');";
    return s;
}

// The object start tag and its parameters, each parameter a line.
void AppendObjectAndParams(std::string& out, const PageNames& n, const std::string& id, const SwfFacts& f,
                           const WebPageOptions& o, const PlayerAddresses& a) {
    const std::string color = ColorText(f.color);
    // Closes the script element that ScriptLine left open, so that line has to come directly
    // before this one. The noscript and object elements stay open until the caller ends them after
    // the embed tag. The id stands without quotes and therefore goes through
    // SafeUnquotedAttribute.
    AppendLine(out, std::string("</script><noscript><object classid=\"") + kClassId +
                        "\" id=" + SafeUnquotedAttribute(id) + SizeAttributes(f.width, f.height) + " codebase=\"" +
                        EscapeHtml(ObjectCodebase(f.version, a)) + "\">");
    AppendLine(out, " <param name=\"movie\" value=\"" + EscapeHtml(n.moviePathUrl) + "\" />");
    AppendLine(out, " <param name=\"quality\" value=\"high\" />");
    AppendLine(out, " <param name=\"play\" value=\"true\" />");
    AppendLine(out, std::string(" <param name=\"loop\" value=\"") + (o.loop ? "true" : "false") + "\" />");
    if (!n.flashVars.empty())
        AppendLine(out, " <param name =\"FlashVars\" value=\"" + EscapeHtml(n.flashVars) + "\" />");
    if (n.hasBase) AppendLine(out, " <param name =\"base\" value=\"" + EscapeHtml(n.baseUrl) + "\" />");
    if (o.transparent) AppendLine(out, " <param name=\"wmode\" value=\"transparent\" />");
    AppendLine(out, " <param name=\"bgcolor\" value=\"#" + color + "\" />");
}

// The three orders of the embed tag's attributes.
enum class EmbedOrder { PageCode, Block, Published };

void AppendEmbed(std::string& out, EmbedOrder order, const PageNames& n, const SwfFacts& f, const WebPageOptions& o,
                 const PlayerAddresses& a) {
    const std::string head = " <embed src=\"" + EscapeHtml(n.moviePathUrl) + "\"" +
                             (order == EmbedOrder::PageCode ? " " : "") + SizeAttributes(f.width, f.height) +
                             " bgcolor=\"#" + ColorText(f.color) + "\"";
    const std::string qualityLoop = std::string(" quality=\"high\" loop=\"") + (o.loop ? "true" : "false") + "\"";
    const std::string flashVars = n.flashVars.empty() ? "" : " FlashVars=\"" + EscapeHtml(n.flashVars) + "\"";
    const std::string base = n.hasBase ? " base=\"" + EscapeHtml(n.baseUrl) + "\"" : "";
    const std::string wmode = o.transparent ? " wmode=\"transparent\"" : "";
    std::string s = head;
    // The orders differ in their line breaks too. With FlashVars and no base, Block ends the first
    // line after FlashVars and puts wmode and quality on the next, while Published writes wmode
    // before FlashVars. With neither FlashVars nor base, these attributes stay on one line in all
    // three orders.
    switch (order) {
        case EmbedOrder::PageCode:
            s += qualityLoop + flashVars + base + wmode + kLineEnd;
            break;
        case EmbedOrder::Block:
            if (!flashVars.empty()) s += flashVars + kLineEnd;
            if (!base.empty()) s += base + kLineEnd;
            s += wmode + qualityLoop + kLineEnd;
            break;
        case EmbedOrder::Published:
            s += wmode;
            if (!flashVars.empty()) s += flashVars + kLineEnd;
            if (!base.empty()) s += base + kLineEnd;
            s += qualityLoop + kLineEnd;
            break;
    }
    out += s;
    out += "  type=\"application/x-shockwave-flash\" pluginspage=\"" + EscapeHtml(a.pluginsPage2) + "\" />";
    out += kLineEnd;
}

// The head and body start of the complete and the published page.
void AppendCompletePageStart(std::string& out, const SwfFacts& f, const WebPageOptions& o) {
    AppendLine(out, kPageDocType);
    AppendLine(out, "<HTML>");
    AppendLine(out, "<HEAD>");
    AppendLine(out, "<TITLE></TITLE>");
    if (o.markOfTheWeb) AppendLine(out, kMarkOfTheWeb);
    AppendLine(out, "<meta name=\"GENERATOR\" content=\"Brantelle\">");
    // Loaded in the head, so that AC_FL_RunContent is defined before the script line in the body
    // calls it.
    AppendLine(out, ActiveContentScriptTag());
    if (o.withRuffle) AppendLine(out, RuffleScriptTag());
    AppendLine(out, "</HEAD>");
    AppendLine(out, "<BODY BGCOLOR=\"#" + ColorText(f.color) + "\">");
    // BODY and CENTER stay open; the caller ends them after the movie.
    AppendLine(out, "<CENTER>");
}

}  // namespace

// ---- escaping

std::string EscapeJs(std::string_view s) {
    // Both kinds of quote are escaped, so the result may stand in either kind of string: it's
    // becomes it\'s.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\'':
                out += "\\'";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            // A closing script tag inside a string would end the script element, as the HTML
            // parser looks for it without regard to JavaScript quotes. The \x3C and \x3E forms
            // give the same characters once the string is read.
            case '<':
                out += "\\x3C";
                break;
            case '>':
                out += "\\x3E";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Slashes, blanks and bytes from 0x80 on pass unchanged, so the folders of a path survive. The
// percent sign is escaped too, which means that a name may go through only once: a#1.swf becomes
// a%231.swf, and a second pass would make it a%25231.swf.
std::string EscapeUrlPath(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == '#' || c == '?' || u < 0x20 || u == 0x7F) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Without quotes a value ends at the first blank or '>', so characters outside a short list become
// underscores. This goes byte by byte: "a b.1" gives a_b.1, and a letter of two bytes gives two
// underscores.
std::string SafeUnquotedAttribute(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == ':';
        if (!keep) c = '_';
    }
    return out;
}

// ---- derived values

std::string ColorText(uint32_t colorRef) {
    // Red is in the lowest byte and is written first, as HTML wants it: 0x00FF8040 gives 4080ff.
    // Eight chars are enough for the six digits and the null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", colorRef & 0xFFu, (colorRef >> 8) & 0xFFu, (colorRef >> 16) & 0xFFu);
    return buf;
}

// The leading blank lets the result follow another attribute directly.
std::string SizeAttributes(int width, int height) {
    return " width=" + std::to_string(width) + " height=" + std::to_string(height);
}

std::string FileNameOfPath(std::string_view path) {
    // A colon counts only where there is no slash, for paths such as C:movie.swf. A path that ends
    // in a slash gives an empty name.
    size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos) cut = path.rfind(':');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// Takes off a dot and a three-letter extension without looking at them: movie.swf gives movie.
// Names of four characters or fewer give an empty string.
std::string DropLastFour(std::string_view s) { return std::string(s.size() < 4 ? "" : s.substr(0, s.size() - 4)); }

// Each text carries the apostrophe that closes the codebase string begun in ScriptLine, so it fits
// only there.
std::string ScriptVersionText(int version) {
    switch (KnownPageVersion(version)) {
        case 5:
            return "5,0,0,0'";
        case 6:
            return "6,0,65,0'";
        case 7:
            return "7,0,0,0'";
        case 8:
            return "8,0,0,0'";
        default:
            return "4,0,0,0'";
    }
}

// Versions 4 and 5 use one cabinet address, 6 to 8 the other. Unlike ScriptVersionText, the result
// has no closing quote, and the caller still has to escape it for HTML.
std::string ObjectCodebase(int version, const PlayerAddresses& a) {
    switch (KnownPageVersion(version)) {
        case 5:
            return a.cabinetA + "#version=5,0,0,0";
        case 6:
            return a.cabinetB + "#version=6,0,65,0";
        case 7:
            return a.cabinetB + "#version=7,0,0,0";
        case 8:
            return a.cabinetB + "#version=8,0,0,0";
        default:
            return a.cabinetA + "#version=4,0,0,0";
    }
}

// ---- the page code and the movie block

std::string BuildWebPageCode(const std::string& swfPath, const SwfFacts& facts, const WebPageOptions& options,
                             bool completePage, const PlayerAddresses& addresses) {
    if (swfPath.empty()) return {};
    const PageNames n = DerivePageNames(swfPath, options);
    std::string out;
    if (completePage) {
        AppendCompletePageStart(out, facts, options);
    } else {
        // The fragment has two parts because the script tags belong in the head and the movie in
        // the body; the notes tell the user where each goes.
        AppendLine(out, "<!-- NOTE: paste following code between <head> and </head> tags -->");
        AppendLine(out, ActiveContentScriptTag());
        if (options.withRuffle) AppendLine(out, RuffleScriptTag());
        AppendLine(out, "");
        AppendLine(out, "<!-- NOTE: paste following code where you want the swf to display on the page -->");
    }
    AppendLine(out, ScriptLine(n, facts, options, addresses));
    AppendObjectAndParams(out, n, ObjectId(n.fileName), facts, options, addresses);
    AppendEmbed(out, EmbedOrder::PageCode, n, facts, options, addresses);
    out += "</object></noscript>";
    if (completePage) out += std::string(kLineEnd) + "</CENTER>" + kLineEnd + "</BODY>" + kLineEnd + "</HTML>";
    return out;
}

// Adds no script tags: the page around the block has to load them, which WithHeadScripts sees to
// when a page is rewritten. Only a centred block ends with a line break; the other lets the text
// after a replaced image follow directly.
std::string MovieBlock(const std::string& swfPath, const SwfFacts& facts, const WebPageOptions& options, bool centred,
                       const PlayerAddresses& addresses) {
    const PageNames n = DerivePageNames(swfPath, options);
    std::string out;
    if (centred) AppendLine(out, "<CENTER>");
    AppendLine(out, ScriptLine(n, facts, options, addresses));
    AppendObjectAndParams(out, n, "animation", facts, options, addresses);
    AppendEmbed(out, EmbedOrder::Block, n, facts, options, addresses);
    out += "</object></noscript>";
    if (centred) out += std::string(kLineEnd) + "</CENTER>" + kLineEnd;
    return out;
}

// ---- test and published pages

std::string TestPage(const TestPageValues& v, const PlayerAddresses& a) {
    const std::string color = ColorText(v.color);
    const std::string size = SizeAttributes(v.width, v.height);
    // The HTML escape goes round the URL escape because the browser reads the attribute as HTML
    // before it takes the value for an address. Where the script below writes the same value,
    // EscapeJs is added as the outermost layer.
    const std::string movie = EscapeHtml(EscapeUrlPath(v.movieName));
    const std::string flashVars = v.flashVars.empty() ? "" : EscapeHtml(app::UrlEscapeQuotes(v.flashVars));
    const std::string loop = v.loop ? "true" : "false";
    const std::string home = EscapeHtml(a.vendorHome);
    const std::string noPlayer = "<P>" + EscapeHtml(v.noPlayerText) + " <A HREF=\"" + home + "\">" + home + "</A></P>";
    const std::string margins = "LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\"";
    std::string out;
    AppendLine(out, kPageDocType);
    AppendLine(out, "<HTML>");
    AppendLine(out, "<HEAD>");
    AppendLine(out, "<TITLE></TITLE>");
    if (v.markOfTheWeb) AppendLine(out, kMarkOfTheWeb);
    AppendLine(out, RuffleScriptTag());
    AppendLine(out, "</HEAD>");
    switch (v.body) {
        case TestPageBody::Scroll: {
            std::string scroll;
            // Negative offsets count as 0, and the onload attribute is left out when both are 0.
            // An x of -5 with a y of 40 gives scrollTop=40 and scrollLeft=0.
            const int x = v.x < 0 ? 0 : v.x, y = v.y < 0 ? 0 : v.y;
            if (x > 0 || y > 0)
                scroll = "onload=\"document.documentElement.scrollTop=" + std::to_string(y) +
                         ";document.documentElement.scrollLeft=" + std::to_string(x) + "\" ";
            AppendLine(out, "<BODY " + scroll + "BGCOLOR=\"#" + color + "\">");
            break;
        }
        case TestPageBody::Plain:
            AppendLine(out, "<BODY BGCOLOR=\"#" + color + "\">");
            break;
        case TestPageBody::Play:
            AppendLine(out, "<BODY BGCOLOR=\"#" + color + "\" " + margins + ">");
            break;
        case TestPageBody::Capture:
            AppendLine(out, "<BODY " + margins + " BGCOLOR=\"#" + color + "\">");
            break;
    }
    // The capture body has no margins and no centring, so that the movie starts in the top left
    // corner of the page.
    const bool centred = v.body != TestPageBody::Capture;
    if (centred) AppendLine(out, "<CENTER>");
    AppendLine(out,
               std::string(centred ? " \t    " : "") + "<object classid=\"" + kClassId + "\" id=test" + size +
                   " codebase=\"" + EscapeHtml(a.cabinetA) + "#version=" + std::to_string(KnownPageVersion(v.version)) +
                   ",0,0,0\"> <param name=\"movie\" value=\"" + movie + "\"> <param name=\"quality\" value=\"high\">");
    AppendLine(out, " <param name=\"play\" value=\"true\">");
    AppendLine(out, " <param name=\"loop\" value=\"" + loop + "\">");
    if (!flashVars.empty()) AppendLine(out, " <param name =\"FlashVars\" value=\"" + flashVars + "\">");
    AppendLine(out, " <param name=\"bgcolor\" value=\"#" + color + "\">");
    AppendLine(out, " <SCRIPT LANGUAGE=JavaScript>");
    // Browsers that do not know SCRIPT would show its text, so it stands in an HTML comment. The
    // slashes before the end mark further down keep JavaScript from reading that mark as code.
    AppendLine(out, " <!--");
    AppendLine(out, " var ShockMode = 0;");
    // The script is one text spread over several calls, and a brace opened in one is closed in a
    // later one. ShockMode becomes 1 only where both the MIME type and the plug-in are found, and
    // only then is the embed tag written.
    AppendLine(out,
               " if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
               "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {");
    AppendLine(out, " \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])");
    AppendLine(out, " \t   ShockMode = 1;");
    AppendLine(out, " } if (ShockMode ) {");
    AppendLine(out, "   document.write('<embed src=\"" + EscapeJs(movie) + "\"');");
    // The size, colour and loop texts hold no quotes or backslashes, so they can stand in the
    // JavaScript string unescaped. The tag is not ended until the next call writes its '>'.
    AppendLine(out, "   document.write('" + size + " bgcolor=\"#" + color + "\"" +
                        (flashVars.empty() ? "" : " FlashVars=\"" + EscapeJs(flashVars) + "\"") +
                        " quality=\"high\" loop=\"" + loop + "\"');");
    AppendLine(out, "   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"" +
                        EscapeJs(EscapeHtml(a.pluginsPage1)) + "\">');");
    AppendLine(out, " document.write('</EMBED>');");
    // The fallback text is put together again from its parts, because noPlayer is escaped for HTML
    // only and not for a JavaScript string.
    AppendLine(out,
               " } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
               "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
                   EscapeJs(EscapeHtml(v.noPlayerText)) + " <A HREF=\"" + EscapeJs(home) + "\">" + EscapeJs(home) +
                   "</A></P>');");
    AppendLine(out, "}");
    AppendLine(out, " //-->");
    AppendLine(out, " </SCRIPT><NOEMBED>" + noPlayer + "</NOEMBED>");
    AppendLine(out, "<NOSCRIPT>" + noPlayer + "</NOSCRIPT>");
    AppendLine(out, "</OBJECT>");
    if (centred) AppendLine(out, "</CENTER>");
    AppendLine(out, "</BODY>");
    AppendLine(out, "</HTML>");
    return out;
}

std::string PublishedPage(const PublishedPageValues& v, const PlayerAddresses& a) {
    const PageNames n = DerivePageNames(v.swfPath, v.options);
    std::string out;
    AppendCompletePageStart(out, v.facts, v.options);
    // The notice goes with Ruffle alone, and it is written into the body rather than the head.
    if (v.options.withRuffle) AppendLine(out, OpenedFromFileScript());
    AppendLine(out, ScriptLine(n, v.facts, v.options, a));
    AppendObjectAndParams(out, n, ObjectId(n.fileName), v.facts, v.options, a);
    AppendEmbed(out, EmbedOrder::Published, n, v.facts, v.options, a);
    AppendLine(out, "</object></noscript>");
    AppendLine(out, "</CENTER>");
    AppendLine(out, "</BODY>");
    AppendLine(out, "</HTML>");
    return out;
}

// ---- files beside a page

// ---- library previews

namespace {

// Loads no active-content script, unlike AppendCompletePageStart, since the preview pages do not
// call AC_FL_RunContent. HTML stays open; the caller writes the body and the end.
void AppendPreviewHead(std::string& out, bool markOfTheWeb, bool withRuffle) {
    AppendLine(out, kPageDocType);
    AppendLine(out, "<HTML>");
    AppendLine(out, "<HEAD>");
    AppendLine(out, "<TITLE></TITLE>");
    if (markOfTheWeb) AppendLine(out, kMarkOfTheWeb);
    if (withRuffle) AppendLine(out, RuffleScriptTag());
    AppendLine(out, "</HEAD>");
}

}  // namespace

std::string BlankPreviewPage(bool markOfTheWeb) {
    std::string out;
    AppendPreviewHead(out, markOfTheWeb, false);
    AppendLine(out, "<BODY BGCOLOR=\"#ffffff\">");
    AppendLine(out, "</BODY>");
    AppendLine(out, "</HTML>");
    return out;
}

// Builds the same object and script as TestPage, with looping always off. The size comes from
// v.width and v.height and not from the facts, which give only the movie's colour and version, so
// the movie can be shown larger or smaller than it is. The page has a background colour of its
// own.
std::string WebInterfacePage(const WebInterfacePageValues& v, const PlayerAddresses& a) {
    const std::string movie = EscapeHtml(EscapeUrlPath(v.movieName));
    // The embed tag is written by the page's script: HTML inside a JavaScript string.
    const std::string movieJs = EscapeJs(movie);
    const std::string movieColor = ColorText(v.facts.color);
    const std::string size = SizeAttributes(v.width, v.height);
    const std::string home = EscapeHtml(a.vendorHome);
    // Our own text, free of apostrophes, so it also stands in the script's string as it is.
    const std::string noPlayer = EscapeHtml(v.noPlayerText) + " <A HREF=\"" + home + "\">" + home + "</A>";
    std::string out;
    AppendPreviewHead(out, v.markOfTheWeb, true);
    AppendLine(out, "<BODY BGCOLOR=\"#" + ColorText(v.pageColor) +
                        "\" LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>");
    // Only version 5 is named as such; every other, 8 as well as 4, asks for 4,0,0,0.
    AppendLine(out, std::string(" \t    <object classid=\"") + kClassId + "\" id=webinterface" + size + " codebase=\"" +
                        EscapeHtml(a.cabinetA) + (v.facts.version == 5 ? "#version=5,0,0,0" : "#version=4,0,0,0") +
                        "\"> <param name=\"movie\" value=\"" + movie + "\"> <param name=\"quality\" value=\"high\">");
    AppendLine(out, " <param name=\"play\" value=\"true\">");
    AppendLine(out, " <param name=\"loop\" value=\"false\">");
    AppendLine(out, " <param name=\"bgcolor\" value=\"#" + movieColor + "\">");
    AppendLine(out, " <SCRIPT LANGUAGE=JavaScript>");
    AppendLine(out, " <!--");
    AppendLine(out, " var ShockMode = 0;");
    AppendLine(out,
               " if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
               "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {");
    AppendLine(out, " \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])");
    AppendLine(out, " \t   ShockMode = 1;");
    AppendLine(out, " } if (ShockMode ) {");
    AppendLine(out, "   document.write('<embed src=\"" + movieJs + "\"');");
    AppendLine(out,
               "   document.write('" + size + " bgcolor=\"#" + movieColor + "\" quality=\"high\" loop=\"false\"');");
    AppendLine(out, "   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"" +
                        EscapeJs(EscapeHtml(a.pluginsPage1)) + "\">');");
    AppendLine(out, " document.write('</EMBED>');");
    AppendLine(out,
               " } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
               "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
                   noPlayer + "</P>');");
    AppendLine(out, "}");
    AppendLine(out, " //-->");
    AppendLine(out, " </SCRIPT><NOEMBED><P>" + noPlayer + "</P></NOEMBED>");
    AppendLine(out, "<NOSCRIPT><P>" + noPlayer + "</P></NOSCRIPT>");
    AppendLine(out, "</OBJECT>");
    AppendLine(out, "</BODY>");
    AppendLine(out, "</HTML>");
    return out;
}

// Keeps 20 pixels free in each direction and takes the smaller of the two scales, so that both
// sides fit and the proportions stay. A 200 by 100 movie in a 420 by 320 area has 400 by 300 to
// use; the scales are 2 and 3, and it comes out at 400 by 200. Small movies are thus enlarged.
std::pair<int, int> FitMovieToArea(int movieWidth, int movieHeight, int areaWidth, int areaHeight) {
    const int availableWidth = areaWidth - 20, availableHeight = areaHeight - 20;
    // A movie without a size would make the divisions below divide by zero; it gets all the room
    // there is.
    if (movieWidth <= 0 || movieHeight <= 0) return {std::max(availableWidth, 0), std::max(availableHeight, 0)};
    const float scaleX = static_cast<float>(availableWidth) / static_cast<float>(movieWidth);
    const float scaleY = static_cast<float>(availableHeight) / static_cast<float>(movieHeight);
    const float scale = scaleY < scaleX ? scaleY : scaleX;
    // The cast drops the fraction. An area under 20 pixels makes the scale negative, and max turns
    // the result into 0.
    return {std::max(static_cast<int>(static_cast<float>(movieWidth) * scale), 0),
            std::max(static_cast<int>(static_cast<float>(movieHeight) * scale), 0)};
}

bool WriteTextFile(const fs::path& path, std::string_view text) {
    // Binary mode keeps line ends as they are in text; on Windows a text stream would put another
    // CR before each line feed. An existing file is emptied on opening.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing before the test brings out errors that show only when the buffer is flushed, such as
    // a full disk.
    out.close();
    return static_cast<bool>(out);
}

bool CopyRuffle(const fs::path& playerFolder, const fs::path& folder) {
    std::error_code ec;
    // Without ruffle.js the folder is not taken for a player, and nothing is created or copied.
    if (!fs::is_regular_file(playerFolder / "ruffle.js", ec)) return false;
    const fs::path target = folder / kRuffleFolder;
    fs::create_directories(target, ec);
    for (const auto& entry : fs::directory_iterator(playerFolder, ec)) {
        const fs::path& from = entry.path();
        const std::string ext = from.extension().string();
        // The player is its scripts and WebAssembly modules; maps and notes stay behind.
        if (!entry.is_regular_file(ec) || (ext != ".js" && ext != ".wasm")) continue;
        const fs::path to = target / from.filename();
        // Errors about the target go into a code of their own, so that they do not reach ec, which
        // decides the result at the end.
        std::error_code sizeError;
        // A target file of the same size is taken for the same file and left alone, so a repeated
        // call has little to copy. With a different size, copy_file replaces it.
        if (fs::exists(to, sizeError) && fs::file_size(to, sizeError) == entry.file_size(ec)) continue;
        if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return false;
    }
    return !ec;
}

}  // namespace glim::web
