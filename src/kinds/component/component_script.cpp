// The ActionScript the components generate: the Flash 6 placement scripts of
// a component state and the Flash 8 clip scripts of the kinds. Every line ends
// in CR LF; every text placed inside a string literal is escaped.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/host/host.h"
#include "base/text/numbers.h"
#include "base/text/string_helpers.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "model/effect/parameter.h"

namespace glim {

namespace {

// Builds ActionScript as plain text by appending to a caller's string. Each Flash 8
// WriteClipScript clears that string, writes a construct block with size, bevel and similar
// settings, then a load block that fills the component through calls such as setLabel, setItems or
// setSlides. The Flash 6 writers first ask GetPlacement for name, size, label and handler, and
// leave the string untouched when it refuses. Statement order matters in both: arrays and text
// formats must be defined in the script before the call that takes them.
constexpr const char* kEol = "\r\n";

std::string Quoted(const std::string& text) { return "\"" + app::EscapeForScript(text) + "\""; }

// Drops the fraction toward zero, so 12.9 gives 12 and -3.7 gives -3. The truncated value must fit
// an int.
int TruncScript(float v) { return static_cast<int>(std::trunc(v)); }

// "onClipEvent(construct){", the kind's lines, "}".
void ConstructEvent(std::string& s, const std::string& lines) {
    // The closing brace is appended straight after `lines`, so the caller ends its last statement
    // with kEol.
    s += "onClipEvent(construct){";
    s += kEol;
    s += lines;
    s += "}";
    s += kEol;
}

// Returns a complete line including its break; thickness 2 and angle 45 give "s = [2,45];".
std::string Bevel(const CShapeComponent& c) {
    return "s = [" + std::to_string(c.m_nBevelThickness) + "," + std::to_string(c.m_nBevelAngle) + "];" + kEol;
}

// A text format of the component's script font, size, text colour, bold and italic.
std::string TextFormat(const CShapeComponent& c) {
    // Bold is 1 only for a weight of exactly 700; 600 or 800 is written as 0.
    return "new TextFormat(" + Quoted(c.m_strScriptFontName) + "," + std::to_string(c.m_nSize) + "," +
           ScriptColour(c.m_clrText) + "," + (c.m_nWeight == 700 ? "1" : "0") + "," + std::to_string(c.GetItalic()) +
           ")";
}

// The user's handler under `head`, when the component has one.
void Handler(std::string& s, const CShapeComponent& c, const char* head) {
    std::string text;
    // Without a handler nothing is written, not even the head. The head must open the function's
    // brace, since the "}" below closes it, and the handler text goes in as code, neither quoted
    // nor escaped.
    if (!c.GetHandlerScript(text)) return;
    s += head;
    s += kEol;
    s += text;
    s += "}";
    s += kEol;
}

}  // namespace

// ==== Flash 8 clip scripts ====

void CShapePushButton::WriteClipScript(std::string& s, int width, int height) const {
    s.clear();
    ConstructEvent(s, "width = " + std::to_string(width) + ";" + kEol + "height = " + std::to_string(height) + ";" +
                          kEol + "c = [" + ScriptColour(m_clrFace) + "];" + kEol + Bevel(*this));
    s += "onClipEvent(load){";
    s += kEol;
    // tf has to stand before setLabel, which receives it.
    s += "tf = " + TextFormat(*this) + ";" + kEol;
    s += std::string("tf.align = 'center';") + kEol;
    // The label is pasted between bare quotes because GetEscapedLabel supplies the escaping;
    // passing it through Quoted would escape it a second time.
    s += "setLabel(\"" + GetEscapedLabel() + "\",tf);" + kEol;
    Handler(s, *this, "onClick = function() {");
    s += "}";
    s += kEol;
}

void CShapeSlider::WriteClipScript(std::string& s, int width, int height) const {
    s.clear();
    // Only the dimension along the slider is written: a horizontal one of 200 by 20 gets "length =
    // 200;", a vertical one of 20 by 200 gets the same.
    ConstructEvent(s, "length = " + std::to_string(m_bHorizontal ? width : height) + ";" + kEol + "c = [" +
                          ScriptColour(m_clrScrollTrack) + "," + ScriptColour(m_clrScrollBar) + "," +
                          ScriptColour(m_clrFace) + "," + ScriptColour(m_clrArrow) + "];" + kEol + Bevel(*this) +
                          (m_bHorizontal ? "horizontal = 1;" : "horizontal = 0;") + kEol);
    s += "onClipEvent(load){";
    s += kEol;
    s += "setSlider(" + std::to_string(m_nMinimum) + "," + std::to_string(m_nMaximum) + "," + std::to_string(m_nStart) +
         ");" + kEol;
    Handler(s, *this, "onMove = function(v) {");
    s += "}";
    s += kEol;
}

void CShapeListBox::WriteClipScript(std::string& s, int width, int height) const {
    s.clear();
    // One writer serves two kinds of box; this test decides boxStyle and whether multiple
    // selection may be passed on.
    const bool listBox = IsListBox(*this);
    std::string colours;
    // The array in the script carries no names, so a colour is known only by its position;
    // reordering this list changes which part gets which colour. The comma is left out while
    // `colours` is still empty.
    for (ColorRef c : {m_clrScrollTrack, m_clrScrollBar, m_clrFace, m_clrArrow, m_clrBackground, m_clrTextBackground,
                       m_clrText, m_clrSelection, m_clrTextSelected})
        colours += (colours.empty() ? "" : ",") + ScriptColour(c);
    ConstructEvent(s, "width = " + std::to_string(width) + ";" + kEol + "height = " + std::to_string(height) + ";" +
                          kEol + "c = [" + colours + "];" + kEol + Bevel(*this) +
                          "boxStyle = " + (listBox ? "1" : "0") + ";" + kEol +
                          "autoHide = " + std::to_string(m_nAutoHide) + ";" + kEol);
    s += "onClipEvent(load){";
    s += kEol;
    s += std::string("items = new Array();") + kEol;
    for (const auto& p : GetParameters().Parameters()) {
        if (!p) continue;
        // An item whose parameter is not text still gets an entry, with an empty string as its
        // value, so its label is kept.
        s += "items.push({label:" + Quoted(p->m_Name) + ",value:" + Quoted(p->IsText() ? p->GetValue() : "") + "});" +
             kEol;
    }
    // "true" needs both a list box and the multiple selection setting at 1. The call stands after
    // the pushes because it takes the filled array; with no parameters it passes an empty one.
    s += std::string("setItems(items,") + (listBox && m_bMultipleSelection == 1 ? "true," : "false,") +
         TextFormat(*this) + ");" + kEol;
    Handler(s, *this, "onChange = function(v) {");
    s += "}";
    s += kEol;
}

namespace {

bool IsSwfFile(const std::string& name) {
    // Without this check size() - 4 would wrap around for a shorter name and substr would throw.
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // Lowers ASCII letters only, so "Intro.SWF" and "intro.swf" both match whatever the locale.
    for (char& ch : ext) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return ext == ".swf";
}

// The size matters only for a page with a transition, since PageEntry writes the stage rectangle
// in no other case. One zero dimension is enough to count as lacking.
bool LacksSwfSize(const CContentPage& p) {
    return p.m_bApplyTransition == 1 && p.m_nKind == static_cast<int>(ContentKind::GraphicFile) &&
           IsSwfFile(p.m_strText) && (p.m_nWidth == 0 || p.m_nHeight == 0);
}

// A page's entry of the clip script: kind, text, and with a transition its
// index and whole seconds (and a SWF file's stage).
std::string PageEntry(const CContentPage& p, bool ignoreCR) {
    std::string text = p.m_strText;
    // Carriage returns go before quoting, because escaping turns line breaks into sequences this
    // search would no longer find. Line feeds stay: "a\r\nb" becomes "a\nb".
    if (ignoreCR) text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::string e = std::to_string(p.m_nKind) + "," + Quoted(text);
    if (p.m_bApplyTransition != 1) return e;
    // The duration is cut, not rounded: 1.8 seconds is written as 1 and 0.5 as 0.
    e += "," + std::to_string(p.m_nTransition) + "," + std::to_string(TruncScript(p.m_fDuration));
    // A 550 by 400 file adds "new flash.geom.Rectangle(0,0,550,400)". A file without a size gets
    // no rectangle, so the entry ends at the duration.
    if (p.m_nKind == static_cast<int>(ContentKind::GraphicFile) && IsSwfFile(p.m_strText) && !LacksSwfSize(p))
        e += ",new flash.geom.Rectangle(0,0," + std::to_string(p.m_nWidth) + "," + std::to_string(p.m_nHeight) + ")";
    return e;
}

}  // namespace

// Applies the same test that makes WriteClipScript show its message, so the two agree on which
// pages count; it stops at the first hit.
bool CShapeScrollPane::HasSwfPageWithoutSize() const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (const CContentPage* p = GetPage(i); p && LacksSwfSize(*p)) return true;
    return false;
}

void CShapeScrollPane::WriteClipScript(std::string& s, int width, int height) const {
    s.clear();
    std::string colours;
    for (ColorRef c : {m_clrScrollTrack, m_clrScrollBar, m_clrFace, m_clrArrow, m_clrBackground, m_clrTextBackground,
                       m_clrPageNumber})
        colours += (colours.empty() ? "" : ",") + ScriptColour(c);
    ConstructEvent(s, "width = " + std::to_string(width) + ";" + kEol + "height = " + std::to_string(height) + ";" +
                          kEol + "c = [" + colours + "];" + kEol + Bevel(*this) +
                          "autoHide = " + std::to_string(m_nAutoHide) + ";" + kEol + "barTrans = true;" + kEol);
    s += "onClipEvent(load){";
    s += kEol;
    s += "setNewTextFormat(" + TextFormat(*this) + ");" + kEol;
    s += "ignoreCR = " + std::to_string(m_bIgnoreCR) + ";" + kEol;
    s += "wordWrap = " + std::to_string(m_bWordWrap) + ";" + kEol;
    // The count decides the form of the script: one page goes directly into setContent, several
    // are collected in an array first, and with none no setContent is written. Null entries are
    // counted too, so two entries with one null still use the array.
    const int count = GetPageCount();
    if (count > 1) s += std::string("pages = new Array();") + kEol;
    for (int i = 0; i < count; ++i) {
        const CContentPage* p = GetPage(i);
        if (!p) continue;
        // The message appears once for each such page, on every run of this writer, and does not
        // stop the script from being written.
        if (LacksSwfSize(*p)) platform::GetHost().Message(kSwfPageWithoutSize);
        if (count == 1)
            s += "setContent(" + PageEntry(*p, m_bIgnoreCR == 1) + ");" + kEol;
        else
            s += "pages.push([" + PageEntry(*p, m_bIgnoreCR == 1) + "]);" + kEol;
    }
    // Must follow the loop, as it hands over the array the pushes have filled.
    if (count > 1) s += std::string("setContent(pages,1);") + kEol;
    s += "}";
    s += kEol;
}

namespace {

// A text between apostrophes: backslashes, quotes, apostrophes and line breaks escaped.
std::string InApostrophes(const std::string& text) {
    std::string out = "'";
    for (char c : app::EscapeForScript(text)) {
        // The apostrophe is escaped after EscapeForScript has run; done earlier, the added
        // backslash would itself be doubled. The text it's becomes 'it\'s'.
        if (c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

// How the clip script names a slide's image or sound: by the linkage name its
// export gave it (or that of an earlier slide with the same file), or, loaded
// from beside the movie, by its file name.
std::string MediaReference(const CShapeSlideShow& show, const CSlidePage& slide, bool sound) {
    const std::string& file = sound ? slide.m_strSoundFile : slide.m_strImageFile;
    if ((sound ? slide.m_nSoundLoaded : slide.m_nImageLoaded) == 1) {
        // Only a backslash separates folders here: "C:\pics\a.jpg" gives "a.jpg", while a path
        // with forward slashes is returned whole.
        const std::size_t at = file.find_last_of('\\');
        return at == std::string::npos ? file : file.substr(at + 1);
    }
    const std::string& own = sound ? slide.m_strSoundLinkage : slide.m_strImageLinkage;
    if (!own.empty()) return own;
    // Looks through the whole list in order, skipping this slide, and takes the first one with the
    // same path and a linkage name. Paths are compared exactly, including case. The linkage names
    // must be set before the script is written; if no slide has one, the result is empty.
    for (int i = 0; i < show.GetSlideCount(); ++i) {
        const CSlidePage* other = show.GetSlide(i);
        if (!other || other == &slide) continue;
        const std::string& name = sound ? other->m_strSoundLinkage : other->m_strImageLinkage;
        if ((sound ? other->m_strSoundFile : other->m_strImageFile) == file && !name.empty()) return name;
    }
    return own;
}

}  // namespace

void CShapeSlideShow::WriteClipScript(std::string& s, int width, int height) const {
    s.clear();
    std::string colours;
    for (ColorRef c : {m_clrScrollTrack, m_clrScrollBar, m_clrFace, m_clrArrow, m_clrBackground})
        colours += (colours.empty() ? "" : ",") + ScriptColour(c);
    // Turns a percentage into a fraction with two decimals, padded to five characters: 50 becomes
    // " 0.50". The leading space is harmless inside the script's array.
    const std::string shadow = platform::FormatPrintf("%#5.2f", m_nBorderShadow * 0.01);
    ConstructEvent(s, "width = " + std::to_string(width) + ";" + kEol + "height = " + std::to_string(height) + ";" +
                          kEol + "c = [" + colours + "];" + kEol + "s = [" + std::to_string(m_nBevelThickness) + "," +
                          std::to_string(m_nBevelAngle) + "," + shadow + "];" + kEol + "navigation = " +
                          std::to_string(m_bNavigation) + ";" + kEol + "border = " + std::to_string(m_bBorder) + ";" +
                          kEol + "soundmode = " + std::to_string(m_nSoundMode) + ";" + kEol);
    // Without slides the script is the construct block alone.
    if (GetSlideCount() == 0) return;
    s += "onClipEvent(load){";
    s += kEol;
    s += std::string("slides = new Array();") + kEol + "cc = new Array();" + kEol;
    // Numbers the captions across all slides, because they share the single array cc. If the first
    // slide has two captions and the second one, their lists are [0,1] and [2]. The counter must
    // therefore advance exactly once for each cc.push.
    int overlays = 0;
    // With navigation on, 19 units at the bottom are kept out of the caption area, so a height of
    // 300 leaves 281.
    const int usable = height - (m_bNavigation ? 19 : 0);
    for (int i = 0; i < GetSlideCount(); ++i) {
        const CSlidePage& slide = *GetSlide(i);
        // The code stands in the script as it is: only a hex number is pasted.
        s += "slides.push([" + (slide.HasValidTransitionCode() ? slide.m_strTransition : kDefaultTransitionCode) + "," +
             std::to_string(slide.m_nTransitionDuration + 1) + "," +
             InApostrophes(MediaReference(*this, slide, false)) + "," + std::to_string(slide.m_nSlideDuration) + "," +
             std::to_string(slide.m_nCropScale) + "," + ScriptColour(slide.m_clrBackground) + ",";
        // Tones 1, 2 and 3 are written as 2, 4 and 8, one bit each; anything below 1 is 0.
        if (slide.m_nTone < 1)
            s += "0";
        else if (slide.m_nTone <= 3)
            s += std::to_string(1 << slide.m_nTone);
        // A slide without sound writes null rather than nothing, so the caption list after it
        // keeps its position.
        s += slide.m_strSoundFile.empty() ? ",null" : "," + InApostrophes(MediaReference(*this, slide, true));
        if (slide.GetOverlayCount() == 0) {
            s += std::string("]);") + kEol;
            continue;
        }
        std::string numbers, calls;
        for (int k = 0; k < slide.GetOverlayCount(); ++k) {
            const CTextOverlayItem& o = *slide.GetOverlay(k);
            numbers += (k ? "," : "") + std::to_string(overlays++);
            // Captions measured from the bottom are converted to a top coordinate: with 281
            // usable, an offset of 10 and a height of 40, y is 281 - 10 - 40 = 231.
            const int y = o.m_bFromBottom ? usable - o.m_nY - o.m_nHeight : o.m_nY;
            // The caption's width is derived, not stored: the x offset is taken off both sides
            // plus 4 more, so a width of 400 with x at 10 gives 376.
            calls += "cc.push({x:" + std::to_string(o.m_nX) + ", y:" + std::to_string(y) +
                     ", w:" + std::to_string(width - 4 - 2 * o.m_nX) + ", h:" + std::to_string(o.m_nHeight);
            if (!o.m_strText.empty()) calls += ", text:" + InApostrophes(o.m_strText);
            calls += ", cradius:" + std::to_string(o.m_nRadius) + ", line:" + ScriptColour(o.m_clrBorder) +
                     ", fill:" + ScriptColour(o.m_clrFill);
            if (!o.m_strLink.empty()) calls += ", link:" + InApostrophes(o.m_strLink);
            calls += "});";
        }
        // `calls` was gathered separately because its statements cannot stand inside the
        // slides.push still being written; they follow once that call is closed.
        s += ",[" + numbers + "]," + std::to_string(slide.m_nOverlayTransition - 1) + "]);" + kEol + calls + kEol;
    }
    // tf and cc are passed only when some slide has a caption. The -1 in the long form without
    // looping holds the second position so that cc stays third; the short form can just leave it
    // out.
    if (overlays > 0) {
        s += "tf = " + TextFormat(*this) + ";" + kEol;
        // Any alignment other than 0 and 2 is centred.
        s += m_nAlignment == 0   ? "tf.align = 'left';"
             : m_nAlignment == 2 ? "tf.align = 'right';"
                                 : "tf.align = 'center';";
        s += kEol;
        s += std::string(m_bLoop ? "setSlides(slides, 0, cc, tf);" : "setSlides(slides, -1, cc, tf);") + kEol;
    } else {
        s += std::string(m_bLoop ? "setSlides(slides, 0);" : "setSlides(slides);") + kEol;
    }
    s += "}";
    s += kEol;
}

void CShapeMediaPlayer::WriteClipScript(std::string& s, int width, int height) const {
    WriteClipScript(s, width, height, MediaPlayerScriptContext{});
}

void CShapeMediaPlayer::WriteClipScript(std::string& s, int width, int height,
                                        const MediaPlayerScriptContext& doc) const {
    s.clear();
    // Spaces are dropped from the skin's name and an underscore is added: "Dark Blue" gives the
    // prefix 'DarkBlue_'.
    std::string prefix;
    for (char c : m_strSkin)
        if (c != ' ') prefix += c;
    const std::string shadow = platform::FormatPrintf("%#5.2f", m_nBorderShadow * 0.01);
    ConstructEvent(s, "width = " + std::to_string(width) + ";" + kEol + "height = " + std::to_string(height) + ";" +
                          kEol + "s = [" + std::to_string(m_nBevelThickness) + "," + std::to_string(m_nBevelAngle) +
                          "," + shadow + "];" + kEol + "prefix = " + InApostrophes(prefix + "_") + ";" + kEol);
    s += "onClipEvent(load){";
    s += kEol;
    std::string colours;
    for (ColorRef c : {m_clrControlBase, m_clrControl1, m_clrControl2, m_clrControl3, m_clrComponent, m_clrDisplay})
        colours += (colours.empty() ? "" : ",") + ScriptColour(c);
    s += "c = [" + colours + "];" + kEol;
    // The document's extra script, if there is one, runs after the colours are set and before the
    // playlist is built.
    if (doc.loadScript) s += *doc.loadScript + kEol;
    // With an empty playlist none of the settings below are written either, including volume and
    // repeat.
    if (GetItemCount() > 0) {
        s += std::string("items = new Array();") + kEol;
        for (int i = 0; i < GetItemCount(); ++i) {
            const CPlayerItem& item = *GetItem(i);
            s += "items.push({label: " + InApostrophes(item.m_strLabel) +
                 ", value:" + InApostrophes(item.GetValue(doc.fdExists, doc.context)) + "});" + kEol;
        }
        // A mode above 2 writes no call, which leaves the player's own scale mode in place.
        if (m_nScaleMode <= 2) s += "setScaleMode(" + std::to_string(m_nScaleMode) + ",true);" + kEol;
        s += "setBufferTime(" + std::to_string(m_nBufferTime) + ");" + kEol;
        // The setting is multiplied by 1000 for the script: 5 becomes 5000.
        s += "setStillsDuration(" + std::to_string(m_nStillsDuration * 1000) + ");" + kEol;
        s += "setVolume(" + std::to_string(m_nVolume) + ");" + kEol;
        s += "setRepeat(" + std::to_string(m_nRepeat) + ");" + kEol;
        s += std::string(m_bStartPaused ? "setPlaylist(items,0,true);" : "setPlaylist(items,0);") + kEol;
    }
    s += "}";
    s += kEol;
}

// ==== Flash 6 placement scripts ====

bool CComponentByFrame::GetPlacement(Placement& p) const {
    const CShapeComponent* c = GetComponent();
    // A state without a component, or with a converted one, has no placement script. `p` is then
    // left unfilled, so callers must return without reading it.
    if (!c || c->IsConverted()) return false;
    p.name = c->GetName();
    p.width = TruncScript(m_fWidth);
    p.height = TruncScript(m_fHeight);
    p.label = c->GetEscapedLabel();
    p.hasHandler = c->GetHandlerScript(p.handler);
    return true;
}

// The default writes nothing and leaves the string as it was; the kinds with a Flash 6 script
// override it.
void CComponentByFrame::WritePlacementScript(std::string& /*script*/) const {}

namespace {

// The lines the push button and the check box share. The clip already stands at the component's
// place (its placement's matrix puts it there, as any clip's): a place the script gave it would
// hold it there, and the movie's later moves of the component would not reach it.
void ButtonPlacement(std::string& s, const CShapeComponent& c, const CComponentByFrame::Placement& p,
                     const char* className, bool sized, const char* handlerHead) {
    const std::string& n = p.name;
    // Assigns rather than appends, so earlier content of the string is dropped here; the lines
    // after it append.
    s = n + ".vConvertMC(\"" + className + "\");" + kEol;
    if (sized) s += n + ".setSize(" + std::to_string(p.width) + "," + std::to_string(p.height) + ");" + kEol;
    s += n + ".setLabel(\"" + p.label + "\");" + kEol;
    // Must come before setStyle, which refers to myStyle, a name these lines do not define
    // themselves.
    c.WriteStyleScript(s);
    s += n + ".setStyle(myStyle);";
    // `handlerHead` starts with the dot after the clip's name and ends with the opening brace that
    // the "}" here closes.
    if (p.hasHandler) s += n + handlerHead + kEol + p.handler + "}" + kEol;
}

}  // namespace

void CPushButtonByFrame::WritePlacementScript(std::string& s) const {
    Placement p;
    if (!GetPlacement(p)) return;
    ButtonPlacement(s, *GetComponent(), p, "VPushButton", true, ".onClick = function() {");
}

void CCheckBoxByFrame::WritePlacementScript(std::string& s) const {
    Placement p;
    if (!GetPlacement(p)) return;
    ButtonPlacement(s, *GetComponent(), p, "VCheckBox", false, ".onChange = function() {");
}

void CListBoxByFrame::WritePlacementScript(std::string& s) const {
    Placement p;
    if (!GetPlacement(p)) return;
    const CShapeComponent& c = *GetComponent();
    const std::string& n = p.name;
    // The height becomes whole rows of 18: 100 gives 5 rows, and anything under 18 gives 0.
    s = n + ".vConvertMC(\"VListBox\",{'width':" + std::to_string(p.width) +
        ",'rowcount':" + std::to_string(p.height / 18) + "});" + kEol;
    c.WriteStyleScript(s);
    s += n + ".setStyle(myStyle);";
    if (p.hasHandler) s += n + ".onChange = function() {" + kEol + p.handler + "}" + kEol;
    for (const auto& item : c.GetParameters().Parameters()) {
        if (!item) continue;
        s +=
            n + ".addItem(" + Quoted(item->m_Name) + "," + Quoted(item->IsText() ? item->GetValue() : "") + ");" + kEol;
    }
}

void CScrollPaneByFrame::WritePlacementScript(std::string& s) const {
    // The cast gives null both when there is no component and when it is another kind, so the one
    // test below covers both.
    const auto* pane = dynamic_cast<const CShapeScrollPane*>(GetComponent());
    Placement p;
    if (!pane || !GetPlacement(p)) return;
    const std::string& n = p.name;
    s = n + ".vConvertMC(\"VScrollPane\",{'width':" + std::to_string(p.width) +
        ",'height':" + std::to_string(p.height) + ",allowDragging:true});" + kEol;
    pane->WriteStyleScript(s);
    s += n + ".setStyle(myStyle);";
    // An empty file name leaves out loadContent, so the pane is created and styled but given no
    // content.
    if (!pane->m_strContentFile.empty()) s += n + ".loadContent(" + Quoted(pane->m_strContentFile) + ");" + kEol;
}

}  // namespace glim
