#include "editor/dialogs/text_effects_templates.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/text_templates.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "export/web/web_page.h"
#include "model/movie/fun_movie.h"
#include "render/text/installed_fonts.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

constexpr int kWesternCodePage = 1252;
constexpr std::uint8_t kOemCharSet = 255;
constexpr std::uint8_t kDefaultCharSet = 1;

std::string TrimTemplateText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

const char* TemplateStyleName(int weight, int italic) {
    if (weight < 600) return italic ? "Italic" : "Regular";
    return italic ? "Bold Italic" : "Bold";
}

std::pair<int, int> TemplateStyleOf(const std::string& name) {
    if (name == "Regular") return {400, 0};
    if (name == "Italic") return {400, 1};
    if (name == "Bold") return {700, 0};
    return {700, 1};
}

TextTemplatesModel::TextTemplatesModel(TextTemplatesRun& run, const InstalledFontList& fonts, StyleFinder styles)
    : m_Run(run),
      m_FontList(fonts),
      m_FindStyles(std::move(styles)),
      m_strFolder(run.app.m_strTextEffectsPath),
      m_nCharSet(run.app.m_nCharSet),
      m_bPreviewAll(run.app.m_bPreviewEntireMovie != 0),
      m_nStartFrame(run.currentFrame),
      m_nStartSelection(run.currentFrame) {
    for (const CFontListEntry& entry : fonts.Sorted()) m_Fonts.push_back(&entry);
    // The face of the "Your text" box, else the first.
    const std::string& initial = run.app.m_strScriptFontName;
    m_nFont = m_Fonts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Fonts.size(); ++i)
        if (!initial.empty() && m_Fonts[i]->GetName().rfind(initial, 0) == 0) {
            m_nFont = static_cast<int>(i);
            break;
        }
    if (m_nFont >= 0) m_strFace = m_Fonts[static_cast<std::size_t>(m_nFont)]->GetName();
    FillStyles();
    FillScripts();
    // Opening keeps the application's set only when the face names it for the Western code page.
    const std::string name = m_FontList.GetFontNameForCodePage(m_strFace, kWesternCodePage);
    m_nScript = m_Scripts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Scripts.size(); ++i)
        if (m_Scripts[i].first == name) m_nScript = static_cast<int>(i);
    if (m_nScript >= 0) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
}

// ---- opening and the template list

bool TextTemplatesModel::Open() {
    m_Run.doc.m_ColourTable.Clear();
    WriteBlankPage();
    m_Templates = MovieEntries(m_strFolder, true);
    return static_cast<int>(m_Templates.size()) < kTextEffectsLibrarySize;
}

void TextTemplatesModel::SetFolder(const std::string& folder) {
    m_strFolder = folder;
    m_Run.app.m_strTextEffectsPath = folder;
    WriteBlankPage();
    m_Run.doc.m_ColourTable.Clear();
    m_strTemplatePath.clear();
    m_nTemplate = -1;
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    if (CFunMovie* movie = m_Run.doc.GetCurrentMovie()) movie->DeleteAltFrames();
    m_nTemplateFrames = 0;
    m_Templates = MovieEntries(m_strFolder, true);
}

bool TextTemplatesModel::ChooseTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(m_Templates.size())) return false;
    if (!HasText()) {
        WriteBlankPage();
        m_nTemplate = -1;
        m_strTemplatePath.clear();
        platform::GetHost().Message(kMissingYourText);
        return false;
    }
    m_nTemplate = index;
    m_strTemplatePath = (fs::path(m_strFolder) / (m_Templates[static_cast<std::size_t>(index)] + ".fun")).string();
    m_Run.doc.m_ColourTable.Clear();
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    if (m_bBusy)
        m_bPending = true;
    else
        RequestRefresh();
    return true;
}

// ---- "Type"

bool TextTemplatesModel::HasText() const {
    // Blanks alone give the template no letters: its own sample text would go in.
    return !TrimTemplateText(m_strText).empty();
}

bool TextTemplatesModel::StartTimer() {
    m_bStale = true;
    return !m_strTemplatePath.empty();
}

const std::string& TextTemplatesModel::EditFace() const { return m_Run.app.m_strScriptFontName; }

bool TextTemplatesModel::TypeText(const std::string& text) {
    m_strText = text.substr(0, kTextTemplateMaxText);
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    return StartTimer();
}

bool TextTemplatesModel::TypeSize(const std::string& size) {
    std::string digits;
    for (char c : size)
        if (c >= '0' && c <= '9' && digits.size() < 3) digits += c;
    m_strSize = digits;
    return StartTimer();
}

int TextTemplatesModel::FontSize() const { return std::max(std::atoi(m_strSize.c_str()), kTextTemplateSmallestSize); }

void TextTemplatesModel::FillStyles() {
    // The first style the face offers decides the list; a face that offers none keeps the last
    // face's.
    const std::vector<std::uint32_t> styles =
        m_FindStyles && !m_strFace.empty() ? m_FindStyles(m_strFace) : std::vector<std::uint32_t>{};
    if (!styles.empty()) {
        m_nFirstWeight = static_cast<int>(styles.front() & ~kItalicStyle);
        m_nFirstItalic = (styles.front() & kItalicStyle) ? 1 : 0;
    }
    if (m_nFirstItalic)
        m_Styles = {"Italic", "Bold Italic"};
    else if (m_nFirstWeight < 600)
        m_Styles = {"Regular", "Italic", "Bold", "Bold Italic"};
    else
        m_Styles = {"Bold", "Bold Italic"};
    const auto found = std::find(m_Styles.begin(), m_Styles.end(), TemplateStyleName(m_nWeight, m_nItalic));
    if (found != m_Styles.end()) {
        m_nStyle = static_cast<int>(found - m_Styles.begin());
        return;
    }
    m_nStyle = 0;
    std::tie(m_nWeight, m_nItalic) = TemplateStyleOf(m_Styles.front());
}

std::vector<std::pair<std::string, std::uint8_t>> FontScriptEntries(const CFontListEntry* entry) {
    std::vector<std::pair<std::string, std::uint8_t>> scripts;
    if (!entry) return scripts;
    const int count = entry->GetCharsetCount();
    for (int i = 0; i < count; ++i) {
        std::uint8_t code = 0;
        std::string name;
        if (!entry->GetCharset(i, &code, name)) continue;
        // A face of several sets leaves out the DOS and the catch-all sets.
        if (count >= 2 && (code == kOemCharSet || code == kDefaultCharSet)) continue;
        scripts.emplace_back(name, code);
    }
    return scripts;
}

void TextTemplatesModel::FillScripts() {
    m_Scripts = FontScriptEntries(m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)] : nullptr);
}

void TextTemplatesModel::PickScript() {
    const CFontListEntry* entry = m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)] : nullptr;
    const std::uint8_t appSet = m_Run.app.m_nCharSet;
    std::string name;
    if (entry && entry->GetCharsetIndex(appSet) != -1) name = m_FontList.GetFontNameForCharSet(m_strFace, appSet);
    if (name.empty()) name = m_FontList.GetFontNameForCodePage(m_strFace, kWesternCodePage);
    m_nScript = m_Scripts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Scripts.size(); ++i)
        if (m_Scripts[i].first == name) {
            m_nScript = static_cast<int>(i);
            break;
        }
    if (m_nScript >= 0) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
}

void TextTemplatesModel::SelectFont(int index) {
    if (index < 0 || index >= static_cast<int>(m_Fonts.size())) return;
    m_nFont = index;
    m_strFace = m_Fonts[static_cast<std::size_t>(index)]->GetName();
    FillStyles();
    FillScripts();
    PickScript();
    RequestRefresh();
}

void TextTemplatesModel::SelectStyle(int index) {
    if (index < 0 || index >= static_cast<int>(m_Styles.size())) return;
    m_nStyle = index;
    std::tie(m_nWeight, m_nItalic) = TemplateStyleOf(m_Styles[static_cast<std::size_t>(index)]);
    RequestRefresh();
}

void TextTemplatesModel::SelectScript(int index) {
    if (index < 0 || index >= static_cast<int>(m_Scripts.size())) return;
    m_nScript = index;
    m_nCharSet = m_Scripts[static_cast<std::size_t>(index)].second;
    RequestRefresh();
}

// ---- position, palette and timing

bool TextTemplatesModel::SetOffsets(int x, int y) {
    m_nOffsetX = std::clamp(x, -1000, 1000);
    m_nOffsetY = std::clamp(y, -1000, 1000);
    return StartTimer();
}

void TextTemplatesModel::SetSpeed(int speed) {
    m_nSpeed = std::clamp(speed, 0, 4);
    RequestRefresh();
}

void TextTemplatesModel::SetPreviewAll(bool on) {
    m_bPreviewAll = on;
    m_Run.app.m_bPreviewEntireMovie = on ? 1 : 0;
    RequestRefresh();
}

const ColourTable& TextTemplatesModel::Palette() const { return m_Run.doc.m_ColourTable; }

bool TextTemplatesModel::CanChooseColour(int slot) const {
    return !m_bBusy && slot >= 0 && slot < ColourTable::kEntries && m_Run.doc.m_ColourTable.entries[slot].inUse;
}

bool TextTemplatesModel::SetPaletteColour(int slot, std::uint32_t colour, std::uint32_t trans) {
    if (!CanChooseColour(slot)) return false;
    if (CFunMovie* movie = m_Run.doc.GetCurrentMovie())
        RecolourAltFrames(m_Run.doc.m_ColourTable, *movie, slot, colour, trans);
    RequestRefresh();
    return true;
}

std::vector<std::string> TextTemplatesModel::StartEntries() const {
    return StagedStartEntries(m_Run.doc.GetCurrentMovie());
}

std::vector<std::string> TextTemplatesModel::EndEntries() const {
    return StagedEndEntries(m_Run.doc.GetCurrentMovie(), m_nStartFrame);
}

void TextTemplatesModel::ChooseStart(int selection) {
    if (selection == m_nStartSelection) return;
    m_nStartSelection = selection;
    if (selection < 0) return;
    m_nFrameStep = 1;
    m_nStartFrame = selection;
    m_nEndSelection = -1;
    RequestRefresh();
}

void TextTemplatesModel::ChooseEnd(int selection) {
    if (selection == m_nEndSelection) return;
    m_nEndSelection = selection;
    SetStagedEnd(selection, m_nStartSelection, m_nTemplateFrames, m_nEndFrame, m_nSpan, m_nFrameStep);
    RequestRefresh();
}

// ---- the preview

void TextTemplatesModel::SetBrowserSize(int width, int height) {
    m_nBrowserWidth = width;
    m_nBrowserHeight = height;
}

void TextTemplatesModel::RequestRefresh() {
    if (host.postRefresh)
        host.postRefresh();
    else
        RefreshPreview();
}

void TextTemplatesModel::TimerFired() {
    if (!m_strTemplatePath.empty()) RequestRefresh();
}

void TextTemplatesModel::Pump() {
    if (host.pumpMessages) host.pumpMessages();
}

bool TextTemplatesModel::WriteBlankPage() {
    // The page goes to the preview folder, never the program's, a library's or the user's own
    // (the previews themselves go to a folder inside it).
    const fs::path preview = platform::PreviewFolder();
    const fs::path blank = (preview.empty() ? TestFolder(m_Run.doc) : preview) / web::kTestPageName;
    if (!web::WriteTextFile(blank, web::BlankPreviewPage(m_Run.app.m_bMarkOfWeb != 0))) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    if (host.navigate) host.navigate(blank.string());
    return true;
}

bool TextTemplatesModel::Restage() {
    CFunMovie* movie = m_Run.doc.GetCurrentMovie();
    if (!movie) return false;
    const int base = ReadTextTemplate(m_Run.doc, *movie, m_strTemplatePath);
    if (base < 0) return false;
    RippleRequest request;
    request.text = TrimTemplateText(m_strText);
    request.face = m_strFace;
    request.weight = m_nWeight;
    request.italic = m_nItalic;
    request.charSet = m_nCharSet;
    request.fontSize = FontSize();
    request.timing = TemplateTiming{m_nFrameStep, m_nOffsetX, m_nOffsetY, m_nSpeed, m_nSpan};
    request.templatePath = m_strTemplatePath;
    const int count = GenerateRipple(m_Run.doc, *movie, m_Run.doc.m_ColourTable, base, request);
    if (m_nEndSelection == -1 || m_nFrameStep == 1) {
        m_nTemplateFrames = count;
        m_nStartFrame = m_nStartSelection;
        m_nEndSelection = std::max(count - 2, -1);
        m_nEndFrame = m_nStartFrame + count - 1;
    }
    CollectAltFrameColours(m_Run.doc.m_ColourTable, *movie);
    movie->ShiftAltFramesForNestedMovie();
    m_bStale = false;
    if (host.restaged) host.restaged();
    return true;
}

void TextTemplatesModel::RefreshPreview() {
    if (m_bBusy) {
        m_bPending = true;
        return;
    }
    m_bPending = false;
    if (m_strTemplatePath.empty()) return;
    if (!HasFileExtension(m_strTemplatePath, "fun")) {
        m_strTemplatePath.clear();
        return;
    }
    if (!HasText()) {
        platform::GetHost().Message(kMissingYourText);
        m_strTemplatePath.clear();
        return;
    }
    if (!Restage()) return;

    m_bBusy = true;
    if (host.waitCursor) host.waitCursor(true);
    Pump();
    WriteBlankPage();
    Pump();
    const std::optional<std::string> page =
        ExportStagedPreview(m_Run.doc, m_bPreviewAll, m_nStartFrame, m_nBrowserWidth, m_nBrowserHeight);
    Pump();
    if (page && host.navigate) host.navigate(*page);
    Pump();
    if (host.waitCursor) host.waitCursor(false);
    m_bBusy = false;
    if (m_bPending) RequestRefresh();
}

// ---- closing

bool TextTemplatesModel::Add() {
    if (m_bBusy) return false;
    // What was typed within the last second is what the user sees in the boxes: it goes in, not
    // the preview's older text.
    if (m_bStale && !m_strTemplatePath.empty() && HasText()) Restage();
    m_Run.start = m_nStartSelection;
    m_Run.end = m_nEndFrame;
    return true;
}

}  // namespace glim::editor
