/*
 * Turns each choice in the dialog into a rewritten set of staged frames in the current movie and a
 * preview page exported from them. Choices go through RequestRefresh to RefreshPreview, which
 * restages the template, exports it and sends the browser there; typed values only mark the
 * staging as stale and wait for the timer. Window messages are handled during the export, so calls
 * can re-enter the model: m_bBusy holds them off and m_bPending remembers that another refresh is
 * due. An empty m_strTemplatePath means there is nothing to preview. Folder and preview settings
 * are written to the application at once, the frame range only by Add.
 */
#include "editor/dialogs/text_effects_templates.h"

#include <algorithm>
#include <filesystem>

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

namespace glim::editor {

namespace fs = std::filesystem;

// The run is kept by reference, so it must outlive the model. Start frame and start selection both
// begin at the current key frame.
TextTemplatesModel::TextTemplatesModel(TextTemplatesRun& run, const InstalledFontList& fonts, StyleFinder styles)
    : m_Run(run),
      m_strFolder(run.app.m_strTextEffectsPath),
      // The face of the "Your text" box, else the first.
      m_Lettering(fonts, std::move(styles), run.app.m_strScriptFontName, run.app.m_nCharSet),
      m_bPreviewAll(run.app.m_bPreviewEntireMovie != 0),
      m_nStartFrame(run.currentFrame),
      m_nStartSelection(run.currentFrame) {}

// ---- opening and the template list

bool TextTemplatesModel::Open() {
    // The colour table belongs to the document, so entries from earlier use have to go before a
    // template fills it.
    m_Run.doc.m_ColourTable.Clear();
    WriteBlankPage();
    m_Templates = MovieEntries(m_strFolder, true);
    // 13 templates answer true, 14 or more false.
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
    // The range lists are built from the current movie, so staged frames of the old folder's
    // template must not stay in it.
    if (CFunMovie* movie = m_Run.doc.GetCurrentMovie()) movie->DeleteAltFrames();
    m_nTemplateFrames = 0;
    m_Templates = MovieEntries(m_strFolder, true);
}

// An index off the list leaves the current choice alone, but missing text drops it, so no later
// timer refreshes the old template.
bool TextTemplatesModel::ChooseTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(m_Templates.size())) return false;
    if (!m_Lettering.HasText()) {
        WriteBlankPage();
        m_nTemplate = -1;
        m_strTemplatePath.clear();
        platform::GetHost().Message(kMissingYourText);
        return false;
    }
    m_nTemplate = index;
    m_strTemplatePath = (fs::path(m_strFolder) / (m_Templates[static_cast<std::size_t>(index)] + ".fun")).string();
    // Restage does not clear this table but passes it to GenerateRipple, so colours picked for one
    // template last until another template or folder is chosen.
    m_Run.doc.m_ColourTable.Clear();
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    // The running export is not interrupted; the refresh that follows it reads the new path.
    if (m_bBusy)
        m_bPending = true;
    else
        RequestRefresh();
    return true;
}

// ---- "Type"

bool TextTemplatesModel::StartTimer() {
    // Set even when no template is chosen; the result only says whether a timer has anything to
    // refresh.
    m_bStale = true;
    return !m_strTemplatePath.empty();
}

const std::string& TextTemplatesModel::EditFace() const { return m_Run.app.m_strScriptFontName; }

// Dropping the end selection makes the next Restage take the range from the new frame count.
// TypeSize leaves a chosen range as it is.
bool TextTemplatesModel::TypeText(const std::string& text) {
    m_Lettering.SetText(text);
    m_nFrameStep = 1;
    m_nEndSelection = -1;
    return StartTimer();
}

bool TextTemplatesModel::TypeSize(const std::string& size) {
    m_Lettering.SetSize(size);
    return StartTimer();
}

void TextTemplatesModel::SelectFont(int index) {
    if (m_Lettering.SelectFont(index, m_Run.app.m_nCharSet)) RequestRefresh();
}

void TextTemplatesModel::SelectStyle(int index) {
    if (m_Lettering.SelectStyle(index)) RequestRefresh();
}

void TextTemplatesModel::SelectScript(int index) {
    if (m_Lettering.SelectScript(index)) RequestRefresh();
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

// The refresh reads the template file again, so the new colour has to be in the table as well as
// in the staged frames.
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

// Choosing the same entry again costs no export. A cleared selection (-1) is remembered but leaves
// m_nStartFrame and the preview as they were.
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
    // Nothing else in this model sets m_nSpan, so the span that Restage puts into the timing comes
    // from this call.
    SetStagedEnd(selection, m_nStartSelection, m_nTemplateFrames, m_nEndFrame, m_nSpan, m_nFrameStep);
    RequestRefresh();
}

// ---- the preview

void TextTemplatesModel::SetBrowserSize(int width, int height) {
    m_nBrowserWidth = width;
    m_nBrowserHeight = height;
}

// With postRefresh the caller returns before the preview is made; without it the whole export runs
// inside this call.
void TextTemplatesModel::RequestRefresh() {
    if (host.postRefresh)
        host.postRefresh();
    else
        RefreshPreview();
}

void TextTemplatesModel::TimerFired() {
    // The path may have been emptied since the timer was started, for instance by SetFolder.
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
    // A negative base means the template could not be read; range, palette and the stale mark then
    // stay as they were.
    const int base = ReadTextTemplate(m_Run.doc, *movie, m_strTemplatePath);
    if (base < 0) return false;
    RippleRequest request;
    request.text = m_Lettering.TrimmedText();
    request.face = m_Lettering.Face();
    request.weight = m_Lettering.Weight();
    request.italic = m_Lettering.Italic();
    request.charSet = m_Lettering.CharSet();
    request.fontSize = m_Lettering.FontSize();
    request.timing = TemplateTiming{m_nFrameStep, m_nOffsetX, m_nOffsetY, m_nSpeed, m_nSpan};
    request.templatePath = m_strTemplatePath;
    const int count = GenerateRipple(m_Run.doc, *movie, m_Run.doc.m_ColourTable, base, request);
    // Without a chosen end, or at step 1, the range follows the generated count: start 3 and 20
    // frames give end selection 18 and end frame 22. Otherwise the user's range is kept.
    if (m_nEndSelection == -1 || m_nFrameStep == 1) {
        m_nTemplateFrames = count;
        m_nStartFrame = m_nStartSelection;
        m_nEndSelection = std::max(count - 2, -1);
        m_nEndFrame = m_nStartFrame + count - 1;
    }
    // Collected after GenerateRipple, so the swatches show the colours of the rewritten frames.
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
    // Emptying the path keeps further typing from repeating the message; the user has to choose a
    // template again.
    if (!m_Lettering.HasText()) {
        platform::GetHost().Message(kMissingYourText);
        m_strTemplatePath.clear();
        return;
    }
    if (!Restage()) return;

    // Must be set before the first Pump, since a click handled there could otherwise start a
    // second export inside this one.
    m_bBusy = true;
    if (host.waitCursor) host.waitCursor(true);
    Pump();
    WriteBlankPage();
    Pump();
    const std::optional<std::string> page =
        ExportStagedPreview(m_Run.doc, m_bPreviewAll, m_nStartFrame, m_nBrowserWidth, m_nBrowserHeight);
    Pump();
    // If the export gives no page, the browser stays on the blank one.
    if (page && host.navigate) host.navigate(*page);
    Pump();
    if (host.waitCursor) host.waitCursor(false);
    m_bBusy = false;
    // Runs after m_bBusy is cleared, or the refresh would only mark itself pending again. However
    // many requests came in during the export, one refresh answers them.
    if (m_bPending) RequestRefresh();
}

// ---- closing

bool TextTemplatesModel::Add() {
    if (m_bBusy) return false;
    // What was typed within the last second is what the user sees in the boxes: it goes in, not
    // the preview's older text.
    if (m_bStale && !m_strTemplatePath.empty() && m_Lettering.HasText()) Restage();
    // Read after the restaging above, which may have moved m_nEndFrame to fit the new frame count.
    m_Run.start = m_nStartSelection;
    m_Run.end = m_nEndFrame;
    return true;
}

}  // namespace glim::editor
