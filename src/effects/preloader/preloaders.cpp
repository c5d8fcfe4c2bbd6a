/*
 * Keeps the settings of three kinds of preloader in one class and moves them between document
 * tokens, parameter rows and script text. The kind, fixed at construction, selects the tags,
 * fields and rows in use. One field table serves writing, reading and copying, while gradient
 * bands travel beside it in their own lists. BuildParameterList and ReadValuesFromHolder form a
 * pair bound by row label numbers. The registered callbacks read a preloader in full before the
 * document takes ownership of it.
 */
#include "effects/preloader/preloaders.h"

#include <filesystem>

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/host/host.h"
#include "base/text/numbers.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"
#include "model/registry/kind_registry.h"
#include "render/text/installed_fonts.h"

namespace glim {

namespace {

// What tells one kind from another: the class name used in read messages, the document tag, and
// the text id from which both display names are made.
struct PreloaderNames {
    const char* className;
    const char* tag;
    int nameId;
};

// A value outside the three kinds falls through to the last return, which gives an empty tag and
// id 0.
PreloaderNames PreloaderNamesOf(PreloaderKind kind) {
    switch (kind) {
        case PreloaderKind::Text:
            return {"CTextPreloader", "$tpr$", 1004};
        case PreloaderKind::FunFile:
            return {"CFunFilePreloader", "$fup$", 1005};
        case PreloaderKind::GradientBar:
            return {"CQuorbelPreloader", "$qpr$", 1006};
    }
    return {"CPreloaderEffect", "", 0};
}

// Writes three parallel script arrays in which the same index means the same band. Transparency is
// turned into opacity, so 0 becomes 255. With the prefix "is_", the default top bands 0x353535 and
// 0xFFFFFF give is_fill_colors = [3487029,16777215], is_fill_alphas = [255,255] and is_fill_ratios
// = [0,255]. An empty band list gives empty brackets.
void BandLists(std::string& script, const char* prefix, const std::vector<FilterBand>& bands) {
    std::string colours, alphas, ratios;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const char* sep = i ? "," : "";
        colours += sep + platform::FormatUInt(SwapRedBlue(bands[i].color));
        alphas += sep + platform::FormatInt(255 - bands[i].transparency);
        // The cast cuts the fraction off: position 0.5 gives 127.5 and is written as 127.
        ratios += sep + platform::FormatInt(static_cast<int>(bands[i].position * 255.0f));
    }
    script += std::string(prefix) + "fill_colors = [" + colours + "];\r\n";
    script += std::string(prefix) + "fill_alphas = [" + alphas + "];\r\n";
    script += std::string(prefix) + "fill_ratios = [" + ratios + "];\r\n";
}

}  // namespace

// The member initialisers in the class supply the common defaults; only the values that depend on
// the kind are set here.
CPreloaderEffect::CPreloaderEffect(PreloaderKind kind) : m_Kind(kind) {
    if (kind == PreloaderKind::Text) m_Message = EffectString(2255);
    if (kind == PreloaderKind::GradientBar) m_TextColor = 0x555555;
}

const char* CPreloaderEffect::ClassName() const { return PreloaderNamesOf(m_Kind).className; }
const char* CPreloaderEffect::Tag() const { return PreloaderNamesOf(m_Kind).tag; }

// Lists the stored fields of this kind in document order, so moving an entry changes the format.
// The entries point into this very object and are good only while it lives. A tag has meaning only
// within its kind: "$pf$" is the font name of a text message but the file name of a movie file.
std::vector<EffectField> CPreloaderEffect::Fields() {
    auto I = [](const char* tag, int& v) { return EffectField{tag, &v}; };
    auto S = [](const char* tag, std::string& v) { return EffectField{tag, nullptr, &v}; };
    switch (m_Kind) {
        case PreloaderKind::Text:
            return {S("$pm$", m_Message),  S("$pf$", m_FontName),        I("$pc$", m_TextColor),
                    I("$ps$", m_FontSize), I("$pw$", m_FontWeight),      I("$pi$", m_Italic),
                    I("$ph$", m_Charset),  I("$pb$", m_HasProgressBar),  I("$pp$", m_PreloadPercent),
                    I("$bw$", m_BarWidth), I("$bh$", m_BarHeight),       I("$bx$", m_OffsetX),
                    I("$by$", m_OffsetY),  I("$bt$", m_BarTransparency), I("$bc$", m_BarColor)};
        case PreloaderKind::FunFile:
            return {I("$pb$", m_HasProgressBar),  I("$pp$", m_PreloadPercent), I("$bw$", m_BarWidth),
                    I("$bh$", m_BarHeight),       I("$bx$", m_OffsetX),        I("$by$", m_OffsetY),
                    I("$bt$", m_BarTransparency), I("$bc$", m_BarColor),       S("$pf$", m_FileName)};
        case PreloaderKind::GradientBar:
            return {I("$dx$", m_OffsetX),         I("$dy$", m_OffsetY),          I("$pt$", m_ProgressType),
                    I("$lt$", m_LineThickness),   I("$ts$", m_TextSize),         I("$tc$", m_TextColor),
                    I("$tb$", m_BoldText),        I("$ta$", m_TextAlign),        I("$di$", m_Display),
                    I("$ip$", m_Padding),         I("$ilc$", m_TopLineColor),    I("$ila$", m_TopLineOpacity),
                    I("$ift$", m_TopFillType),    I("$ir$", m_TopRoundness),     I("$ow$", m_BottomWidth),
                    I("$oh$", m_BottomHeight),    I("$olc$", m_BottomLineColor), I("$ola$", m_BottomLineOpacity),
                    I("$oft$", m_BottomFillType), I("$or$", m_BottomRoundness),  I("$ds$", m_DelayMs)};
    }
    return {};
}

// The bands follow the fields as records of their own. ReadTokens stops after the fields, and
// bands enter the lists through AddBand instead.
int CPreloaderEffect::WriteTokens(FunWriter& out, int) {
    out.Tag(Tag());
    WriteEffectFields(out, Fields());
    for (const FilterBand& b : m_TopBands) WriteBand(out, "$fbi$", b);
    for (const FilterBand& b : m_BottomBands) WriteBand(out, "$fbo$", b);
    return 1;
}

int CPreloaderEffect::ReadTokens(FunReader& in) {
    // The entry for the delay is recognised by the address of its member. It is the last in its
    // table, so leaving it out for an older document does not shift the tokens before it.
    for (const EffectField& f : Fields()) {
        // The delay came with version 74 of the format.
        if (f.i == &m_DelayMs && in.FileVersion() < 74) {
            m_DelayMs = 0;
            continue;
        }
        if (!ReadEffectField(in, ClassName(), f)) return 0;
    }
    return 1;
}

// MakePreloader gives the copy the same concrete class, and CopyParametersTo fills it.
// m_FontStyles is not carried over, because AvailableStyles rebuilds it from the font name.
std::unique_ptr<CEffect> CPreloaderEffect::Clone() const {
    std::unique_ptr<CPreloaderEffect> copy = MakePreloader(m_Kind);
    CopyParametersTo(copy.get());
    return copy;
}

// A target of another class or another kind is left untouched. Equal kinds produce field lists of
// the same length and order, so the entries of the two lists correspond by position.
void CPreloaderEffect::CopyParametersTo(CEffect* target) const {
    auto* t = dynamic_cast<CPreloaderEffect*>(target);
    if (!t || t->m_Kind != m_Kind) return;
    // Fields() is not const because it hands out writable pointers to the members, so a const
    // source needs the cast to list its own.
    CopyEffectFields(const_cast<CPreloaderEffect*>(this)->Fields(), t->Fields());
    t->m_TopBands = m_TopBands;
    t->m_BottomBands = m_BottomBands;
}

void CPreloaderEffect::GetDisplayName(std::string& out) const { out = EffectString(PreloaderNamesOf(m_Kind).nameId); }

void CPreloaderEffect::GetShortName(std::string& out) const {
    out = LowerCase(EffectString(PreloaderNamesOf(m_Kind).nameId));
}

// Only a gradient bar keeps bands. Inner goes to the top bar, and the remaining list value goes to
// the bottom one; a refused band returns false and changes nothing.
bool CPreloaderEffect::AddBand(BandList list, const FilterBand& band) {
    if (m_Kind != PreloaderKind::GradientBar || list == BandList::Filter) return false;
    (list == BandList::Inner ? m_TopBands : m_BottomBands).push_back(band);
    return true;
}

void CPreloaderEffect::AddTopGradientParameter(int labelId) {
    // The defaults are stored in the member and not just shown, so building the rows for an empty
    // list also changes what WriteTokens and WriteParameterScript put out afterwards.
    if (m_TopBands.size() < 2) {
        m_TopBands.push_back({0x353535, 0.0f, 0});
        m_TopBands.push_back({0xFFFFFF, 1.0f, 0});
    }
    AddParameter(std::make_unique<CGradientParm>(labelId))->SetValue(GradientText(m_TopBands));
}

void CPreloaderEffect::AddBottomGradientParameter(int labelId) {
    if (m_BottomBands.size() < 2) {
        // Both default stops have the same colour, which makes the bottom bar start out as a flat
        // fill.
        m_BottomBands.push_back({0xE0D0D0, 0.0f, 0});
        m_BottomBands.push_back({0xE0D0D0, 1.0f, 0});
    }
    AddParameter(std::make_unique<CGradientParm>(labelId))->SetValue(GradientText(m_BottomBands));
}

namespace {

// The rows are built and read back in different methods, and these labels are what connects the
// two.
constexpr int kFontRow = 3479, kStyleRow = 3484, kCharsetRow = 3483;

// The character sets a font's row lists: its own, in its order, without "OEM/DOS" and "Other"
// when it has two or more.
std::vector<std::pair<std::uint8_t, std::string>> ListedCharsets(const CFontListEntry& font) {
    // The character-set row holds a position in this list, so the code that fills the row and the
    // code that reads it must both use this function. With the codes 0, 255 and 238 the list holds
    // 0 and 238, and position 1 means 238. A font with a single set keeps it whatever its code.
    std::vector<std::pair<std::uint8_t, std::string>> out;
    const int count = font.GetCharsetCount();
    std::string name;
    std::uint8_t code = 0;
    for (int i = 0; font.GetCharset(i, &code, name); ++i)
        if (count < 2 || (code != 255 && code != 1)) out.emplace_back(code, name);
    return out;
}

}  // namespace

std::string DefaultPreloaderFont() {
    const InstalledFontList& fonts = InstalledFonts();
    // The test for an empty list also protects front() below: with no fonts at all, the fixed name
    // is returned although it was not found.
    if (fonts.Find("DejaVu Sans") || fonts.Fonts().empty()) return "DejaVu Sans";
    return fonts.Fonts().front().GetName();
}

// Reloads m_FontStyles for the current font as a side effect, and SelectedStyle relies on that.
// The names come out in the fixed order of the loop, each at most once, however the font orders
// its styles.
std::vector<std::string> CPreloaderEffect::AvailableStyles() {
    m_FontStyles = FontStylesOf(m_FontName);
    std::vector<std::string> out;
    for (const char* name : {"Regular", "Italic", "Bold", "Bold Italic"})
        if (std::any_of(m_FontStyles.begin(), m_FontStyles.end(),
                        [name](std::uint32_t v) { return std::string(FontStyleName(v)) == name; }))
            out.emplace_back(name);
    return out;
}

// Gives the position of the current style in the list that AvailableStyles returns, so that method
// has to run first for the same font. For a font with only Regular and Bold, and Bold chosen,
// Regular counts one, Italic adds nothing and the result is 1.
int CPreloaderEffect::SelectedStyle() const {
    const std::uint32_t value = static_cast<std::uint32_t>(m_FontWeight) | (m_Italic ? kItalicStyle : 0u);
    // The combined value must occur exactly among the font's styles; a weight the font does not
    // offer selects the first row.
    if (std::find(m_FontStyles.begin(), m_FontStyles.end(), value) == m_FontStyles.end()) return 0;
    // The place of the value's style among the available ones.
    int index = 0;
    for (const char* name : {"Regular", "Italic", "Bold", "Bold Italic"}) {
        if (std::string(FontStyleName(value)) == name) return index;
        if (std::any_of(m_FontStyles.begin(), m_FontStyles.end(),
                        [name](std::uint32_t v) { return std::string(FontStyleName(v)) == name; }))
            ++index;
    }
    // Reached only when the name of the style is none of the four above.
    return 0;
}

// The choices stand in the order of the installed font list, because ReadFontRows uses the chosen
// position as an index into that list. Sorting or filtering here alone would select the wrong
// font. A name that is not installed selects the first choice.
void CPreloaderEffect::AddFontRow() {
    const InstalledFontList& fonts = InstalledFonts();
    CParameter* font = AddParameter(std::make_unique<CCboParm>(kFontRow));
    int selected = 0;  // the last font of that name
    for (size_t i = 0; i < fonts.Fonts().size(); ++i) {
        font->AddChoiceText(fonts.Fonts()[i].GetName());
        if (fonts.Fonts()[i].GetName() == m_FontName) selected = static_cast<int>(i);
    }
    font->SetIntValue(selected);
}

// AvailableStyles has to come before SelectedStyle, since it loads the styles the latter searches.
// Clearing first lets the same row be filled again after a change of font.
void CPreloaderEffect::FillStyleRow(CParameter& row) {
    row.ClearChoices();
    for (const std::string& name : AvailableStyles()) row.AddChoiceText(name);
    row.SetIntValue(SelectedStyle());
}

void CPreloaderEffect::AddStyleAndCharsetRows() {
    FillStyleRow(*AddParameter(std::make_unique<CCboParm>(kStyleRow)));
    CParameter* charsets = AddParameter(std::make_unique<CCboParm>(kCharsetRow));
    const CFontListEntry* font = InstalledFonts().Find(m_FontName);
    // A font that is not installed has no sets to list, so the row gets a single stand-alone
    // choice. ReadFontRows does not look at the position in this case and stores 0.
    if (!font) {
        charsets->AddChoiceText("Western");
        charsets->SetIntValue(0);
        return;
    }
    int selected = 0;
    const auto listed = ListedCharsets(*font);
    for (size_t i = 0; i < listed.size(); ++i) {
        charsets->AddChoiceText(listed[i].second);
        if (listed[i].first == m_Charset) selected = static_cast<int>(i);
    }
    charsets->SetIntValue(selected);
}

// The font is settled first because the styles and character sets that follow are looked up by its
// name.
void CPreloaderEffect::ReadFontRows(const ParamHolder& h) {
    const InstalledFontList& fonts = InstalledFonts();
    int index = -1;
    h.GetParamInt(kFontRow, &index);
    // A position outside the list empties the font name, and BuildParameterList replaces an empty
    // name with the default font the next time it runs.
    m_FontName = index >= 0 && index < static_cast<int>(fonts.Fonts().size())
                     ? fonts.Fonts()[static_cast<size_t>(index)].GetName()
                     : std::string();
    std::string style;
    h.GetParamText(kStyleRow, &style);
    // A text other than these four leaves weight and italic as they were. "Bold Italic" gives 700
    // and 1, "Regular" gives 400 and 0.
    if (style == "Regular" || style == "Italic" || style == "Bold" || style == "Bold Italic") {
        m_FontWeight = style == "Bold" || style == "Bold Italic" ? 700 : 400;
        m_Italic = style == "Italic" || style == "Bold Italic" ? 1 : 0;
    }
    // The style row follows a change of font.
    for (int i = 0; i < GetParameterCount(); ++i)
        if (CParameter* row = GetParameter(i); row && row->m_LabelId == kStyleRow) FillStyleRow(*row);
    int charset = 0;
    h.GetParamInt(kCharsetRow, &charset);
    const CFontListEntry* font = fonts.Find(m_FontName);
    if (!font) {
        m_Charset = 0;
        return;
    }
    // The position counts in the filtered list and not in the font's own one. A position beyond
    // its end keeps the previous character set.
    const auto listed = ListedCharsets(*font);
    if (charset >= 0 && charset < static_cast<int>(listed.size()))
        m_Charset = listed[static_cast<size_t>(charset)].first;
}

// Rebuilds all rows from the members. Each label here has to appear with the same member in
// ReadValuesFromHolder, or in ReadFontRows for the font rows; otherwise an edit is lost or lands
// in another setting.
void CPreloaderEffect::BuildParameterList() {
    ClearParameters();
    // The rows that the text message and the movie file have in common. The gradient bar uses the
    // two offset labels as well, but places them itself.
    auto bar = [&] {
        AddIntegerParameterById(m_PreloadPercent, 3486, 0, 100);
        AddYesNoParameterById(m_HasProgressBar, 3487);
        AddIntegerParameterById(m_BarWidth, 3488, 10, 1000);
        AddIntegerParameterById(m_BarHeight, 3489, 5, 50);
        AddUnboundedIntegerParameterById(m_OffsetX, 3456);
        AddUnboundedIntegerParameterById(m_OffsetY, 3457);
        AddColorParameterById(static_cast<std::uint32_t>(m_BarColor), 3490);
        AddIntegerParameterById(m_BarTransparency, 3491, 0, 100);
    };
    switch (m_Kind) {
        case PreloaderKind::Text:
            // This must happen before the font, style and character-set rows are added, as all
            // three are looked up by m_FontName. The old character set belonged to no chosen font,
            // so it is reset too.
            if (m_FontName.empty()) {
                m_FontName = DefaultPreloaderFont();
                m_Charset = 0;
            }
            AddParameter(std::make_unique<CTextParm>(3478))->SetValue(m_Message);
            AddFontRow();
            AddColorParameterById(static_cast<std::uint32_t>(m_TextColor), 3480);
            AddIntegerParameterById(m_FontSize, 3481, 6, 50);
            AddStyleAndCharsetRows();
            bar();
            break;
        case PreloaderKind::FunFile:
            AddParameter(std::make_unique<CFunFileParm>(3485))->SetValue(m_FileName);
            bar();
            break;
        case PreloaderKind::GradientBar:
            AddUnboundedIntegerParameterById(m_OffsetX, 3456);
            AddUnboundedIntegerParameterById(m_OffsetY, 3457);
            AddIntegerParameterById(m_DelayMs, 3506, 0, 100000);
            AddChoices(3458, {2588, 2587, 2967}, m_ProgressType);
            AddIntegerParameterById(m_LineThickness, 3459, 1, 10);
            AddIntegerParameterById(m_TextSize, 3460, 4, 50);
            AddColorParameterById(static_cast<std::uint32_t>(m_TextColor), 3461);
            AddYesNoParameterById(m_BoldText, 3462);
            AddChoices(3463, {2665, 3495, 2666}, m_TextAlign);
            AddChoices(3464, {3492, 3493, 3494}, m_Display);
            AddIntegerParameterById(m_BottomWidth, 3465, 3, 500);
            AddIntegerParameterById(m_BottomHeight, 3466, 3, 500);
            AddIntegerParameterById(m_Padding, 3467, 0, 60);
            AddColorParameterById(static_cast<std::uint32_t>(m_TopLineColor), 3469);
            AddTransparencyParameterById(m_TopLineOpacity, 3471);
            AddChoices(3473, {2588, 2587, 3496}, m_TopFillType);
            AddIntegerParameterById(m_TopRoundness, 3475, 0, 100);
            AddTopGradientParameter(3477);
            AddColorParameterById(static_cast<std::uint32_t>(m_BottomLineColor), 3468);
            AddTransparencyParameterById(m_BottomLineOpacity, 3470);
            AddChoices(3472, {2588, 2587, 3496}, m_BottomFillType);
            AddIntegerParameterById(m_BottomRoundness, 3474, 0, 100);
            AddBottomGradientParameter(3476);
            break;
    }
}

// Copies the edited rows back into the members and returns 1. A holder without items returns 0
// before anything is touched.
int CPreloaderEffect::ReadValuesFromHolder(const ParamHolder& h) {
    if (h.GetItemCount() == 0) return 0;
    // The colour helper works on an unsigned value while the members are int. The local starts
    // with the member's current value, so a row that supplies nothing leaves the colour unchanged.
    auto colour = [&](int labelId, int& field) {
        auto v = static_cast<std::uint32_t>(field);
        GetColorParameterById(h, &v, labelId);
        field = static_cast<int>(v);
    };
    auto integer = [&](int labelId, int& field) { GetIntegerParameterById(h, &field, labelId); };
    if (m_Kind == PreloaderKind::GradientBar) {
        integer(3456, m_OffsetX);
        integer(3457, m_OffsetY);
        integer(3506, m_DelayMs);
        integer(3458, m_ProgressType);
        integer(3459, m_LineThickness);
        integer(3460, m_TextSize);
        colour(3461, m_TextColor);
        integer(3462, m_BoldText);
        integer(3463, m_TextAlign);
        integer(3464, m_Display);
        integer(3465, m_BottomWidth);
        integer(3466, m_BottomHeight);
        integer(3467, m_Padding);
        colour(3468, m_BottomLineColor);
        colour(3469, m_TopLineColor);
        GetTransparencyParameterById(h, &m_BottomLineOpacity, 3470);
        GetTransparencyParameterById(h, &m_TopLineOpacity, 3471);
        integer(3472, m_BottomFillType);
        integer(3473, m_TopFillType);
        integer(3474, m_BottomRoundness);
        integer(3475, m_TopRoundness);
        // Both gradients are parsed from text, and the result replaces the whole band list.
        // Clearing the text between them keeps the bottom bar's gradient from being taken for the
        // top one when the second row supplies nothing.
        std::string text;
        h.GetParamText(3476, &text);
        m_BottomBands = ParseGradientText(text);
        text.clear();
        h.GetParamText(3477, &text);
        m_TopBands = ParseGradientText(text);
        return 1;
    }
    if (m_Kind == PreloaderKind::Text) {
        h.GetParamText(3478, &m_Message);
        colour(3480, m_TextColor);
        integer(3481, m_FontSize);
        ReadFontRows(h);
    } else {
        h.GetParamText(3485, &m_FileName);
    }
    // Matches the rows added by the bar lambda in BuildParameterList. The gradient bar has
    // returned by now, so this part serves the other two kinds.
    integer(3486, m_PreloadPercent);
    integer(3487, m_HasProgressBar);
    integer(3488, m_BarWidth);
    integer(3489, m_BarHeight);
    integer(3456, m_OffsetX);
    integer(3457, m_OffsetY);
    colour(3490, m_BarColor);
    integer(3491, m_BarTransparency);
    return 1;
}

// Appends to the script without clearing it, one assignment to a line ending in CR LF. Names with
// "os_" carry the bottom bar's settings and names with "is_" the top bar's. The kind is not
// tested, so the caller has to pick a gradient bar for the values to mean something.
void CPreloaderEffect::WriteParameterScript(std::string& script) const {
    auto line = [&](const char* name, long long v) { script += std::string(name) + platform::FormatInt(v) + ";\r\n"; };
    line("dx = ", m_OffsetX);
    line("dy = ", m_OffsetY);
    line("progress_type = ", m_ProgressType);
    line("line_thickness = ", m_LineThickness);
    script += "text_format = new TextFormat('Verdana'," + platform::FormatInt(m_TextSize) + "," +
              platform::FormatInt(m_TextColor) + "," + platform::FormatInt(m_BoldText) + ");\r\n";
    line("text_align = ", m_TextAlign);
    line("display = ", m_Display);
    line("os_width = ", m_BottomWidth);
    line("os_height = ", m_BottomHeight);
    line("os_line_color = ", m_BottomLineColor);
    line("os_line_alpha = ", m_BottomLineOpacity);
    line("os_fill_type = ", m_BottomFillType);
    BandLists(script, "os_", m_BottomBands);
    line("os_roundness = ", m_BottomRoundness);
    line("is_padding = ", m_Padding);
    line("is_line_color = ", m_TopLineColor);
    line("is_line_alpha = ", m_TopLineOpacity);
    line("is_fill_type = ", m_TopFillType);
    BandLists(script, "is_", m_TopBands);
    line("is_roundness = ", m_TopRoundness);
    line("delay_showing = ", m_DelayMs);
}

// The base constructor is protected, so a preloader is made through the class of its kind. Null
// comes back only for a value outside the enumeration; Clone and the registered callbacks use the
// result without a test.
std::unique_ptr<CPreloaderEffect> MakePreloader(PreloaderKind kind) {
    switch (kind) {
        case PreloaderKind::Text:
            return std::make_unique<CTextPreloader>();
        case PreloaderKind::FunFile:
            return std::make_unique<CFunFilePreloader>();
        case PreloaderKind::GradientBar:
            return std::make_unique<CQuorbelPreloader>();
    }
    return nullptr;
}

namespace {

// A movie-file preloader read with a document whose movie is not there: reported, and the user
// may choose another document, which is kept relative to the document's folder when it lies
// below it.
void AskForPreloaderMovie(CPreloaderEffect& preloader, const FunDocContext& doc) {
    if (preloader.m_FileName.empty()) return;
    platform::Host& host = platform::GetHost();
    if (preloader.ValidateFiles(doc.MakeFullPath(preloader.m_FileName),
                                [&host](const std::string& m) { host.Error(m); }))
        return;
    // ValidateFiles has just emptied m_FileName. Cancelling the prompt or choosing a file with
    // another extension therefore leaves the preloader without a movie.
    platform::FilePrompt prompt;
    prompt.filter = EffectString(2724);
    prompt.defaultExt = "fun";
    const std::optional<std::string> chosen = host.PromptOpenFile(prompt);
    if (!chosen) return;
    std::string extension = std::filesystem::path(*chosen).extension().string();
    // Lower case lets "INTRO.FUN" pass the test below. The inner cast is needed because tolower is
    // undefined for negative char values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".fun") {
        host.Error(EffectString(2024));
        return;
    }
    namespace fs = std::filesystem;
    // Any file name expanded by the document gives its folder once the last part is removed; "x"
    // is only a placeholder and need not exist.
    const fs::path folder = fs::path(doc.MakeFullPath("x")).parent_path().lexically_normal();
    // The comparison works on the path text alone. For the folder /docs, /docs/art/a.fun becomes
    // art/a.fun and is stored that way, while /other/a.fun becomes ../other/a.fun, begins with
    // ".." and is stored in full. Paths with different roots give an empty result and are also
    // stored in full.
    const fs::path relative = fs::path(*chosen).lexically_normal().lexically_relative(folder);
    const bool below = !relative.empty() && fs::path(*chosen).is_absolute() && *relative.begin() != "..";
    preloader.m_FileName = below ? relative.generic_string() : *chosen;
}

}  // namespace

bool RegisterPreloaders(KindRegistry& registry) {
    bool ok = true;
    for (PreloaderKind kind : {PreloaderKind::Text, PreloaderKind::FunFile, PreloaderKind::GradientBar}) {
        ok = registry.AddFunTag(PreloaderNamesOf(kind).tag, [kind](BodyParse& p) {
            std::unique_ptr<CPreloaderEffect> preloader = MakePreloader(kind);
            // Cleared before reading, so that a failed or dropped preloader does not leave an
            // earlier effect as the current one.
            p.cur.effect = nullptr;
            // It reaches the document only when whole.
            if (!preloader->ReadTokens(p.In())) return false;
            if (p.Reader().IsDocumentOpen()) {
                if (kind == PreloaderKind::FunFile) AskForPreloaderMovie(*preloader, p.Doc());
                // The pointer has to be taken before the move on the next line, after which the
                // document owns the preloader.
                p.cur.effect = preloader.get();
                p.Doc().SetPreloader(std::move(preloader));
            }
            return true;
        }) && ok;
    }
    return ok;
}

// Tests the full path, but on failure empties the stored name, which may be a relative one. An
// empty path and a folder both count as missing. The error code overload keeps file system errors
// from being thrown, and an empty message function is simply not called.
bool CPreloaderEffect::ValidateFiles(const std::string& fullPath,
                                     const std::function<void(const std::string&)>& message) {
    std::error_code ec;
    if (!fullPath.empty() && std::filesystem::is_regular_file(fullPath, ec)) return true;
    if (message) message(EffectString(2256) + fullPath);
    m_FileName.clear();
    return false;
}

}  // namespace glim
