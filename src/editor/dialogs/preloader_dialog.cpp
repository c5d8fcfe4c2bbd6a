/*
 * Converts preloader colours and gradients between their text and the form the value dialogs use,
 * and runs the preloader dialog on the document's own effect object. User actions reach Command as
 * ids, many of them queued with Post. A changed value goes from the row list through ReadBack into
 * the effect, and a posted preview then exports a test movie and navigates to its page. m_bBusy
 * keeps previews from nesting and holds off Ok and Cancel, while m_bEnded lets the dialog end only
 * once. Initialise has to come before any edit, because it takes the copy that Cancel gives back.
 */
#include "editor/dialogs/preloader_dialog.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "document/swf_preloader.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/table/control_ids.h"
#include "effects/preloader/preloaders.h"
#include "export/web/web_page.h"
#include "model/effect/parameter.h"
#include "model/movie/scene.h"

namespace glim::editor {

namespace fs = std::filesystem;

// ColorRef keeps red in its low byte, while the text has red above green and blue, so the channels
// are taken apart and joined in the other order. Pure red, 0x0000FF, becomes 0xFFFF0000 and is
// written as "#4294901760".
std::string PreloaderColourText(ColorRef colour) {
    const std::uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    return "#" + platform::FormatUInt(0xFF000000u + red * 65536u + green * 256u + blue);
}

// The first character is skipped without being checked, and the alpha byte is dropped.
// "#4294901760" reads as 0xFFFF0000 and gives red 255, green 0, blue 0.
ColorRef PreloaderColourOf(const std::string& text) {
    const auto argb = static_cast<std::uint32_t>(platform::LeadingInt(text.size() > 1 ? text.substr(1) : ""));
    return MakeRgb(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                   static_cast<std::uint8_t>(argb));
}

// Reads a run of "#colour|position" pieces, the position in ten-thousandths: "#4294901760|5000"
// gives one opaque red band at 0.5. Text without a "#" gives no bands, and a piece without its bar
// ends the reading with the bands found so far.
std::vector<PreloaderGradientBand> PreloaderGradientBands(const std::string& text) {
    std::vector<PreloaderGradientBand> bands;
    std::size_t pos = text.find('#');
    while (pos != std::string::npos) {
        const std::size_t bar = text.find('|', pos + 1);
        if (bar == std::string::npos) break;
        // The next "#" marks where this band's position text stops. For the last band it is npos,
        // which takes the rest of the text and also ends the loop.
        const std::size_t next = text.find('#', bar + 1);
        const auto argb = static_cast<std::uint32_t>(platform::LeadingInt(text.substr(pos + 1, bar - pos - 1)));
        const long long position =
            platform::LeadingInt(text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
        PreloaderGradientBand band;
        band.colour = MakeRgb(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                              static_cast<std::uint8_t>(argb));
        band.position = static_cast<double>(position) / 10000.0;
        // The fill dialog works in percent, the text in alpha: OK without a change must give the
        // text back, so the percent is the alpha's share rounded.
        band.transparencyPercent = static_cast<int>(std::lround((255 - static_cast<int>(argb >> 24)) * 100.0 / 255.0));
        bands.push_back(band);
        pos = next;
    }
    return bands;
}

std::string PreloaderGradientText(const std::vector<PreloaderGradientBand>& bands) {
    std::string text;
    for (const PreloaderGradientBand& b : bands) {
        // Transparency runs opposite to alpha, so the percent becomes a rounded share of 255 that
        // is then subtracted: 50 percent gives 127.5 + 0.5 = 128 and alpha 127. The clamp keeps a
        // percent outside 0 to 100 from wrapping the unsigned alpha.
        const int c = std::clamp(static_cast<int>(b.transparencyPercent * 255.0 / 100.0 + 0.5), 0, 255);
        const auto alpha = static_cast<std::uint32_t>(255 - c);
        const std::uint32_t red = b.colour & 0xFF, green = (b.colour >> 8) & 0xFF, blue = (b.colour >> 16) & 0xFF;
        text += "#" + platform::FormatUInt(alpha * 0x1000000u + red * 65536u + green * 256u + blue) + "|" +
                platform::FormatInt(static_cast<long long>(b.position * 10000.0));
    }
    return text;
}

namespace {

std::unique_ptr<CEffect> NewPreloaderOfLine(int id) {
    switch (id) {
        case ID_PRELOADER_BAR:
            return MakePreloader(PreloaderKind::GradientBar);
        case ID_PRELOADER_TEXT:
            return MakePreloader(PreloaderKind::Text);
        case ID_PRELOADER_MOVIE:
            return MakePreloader(PreloaderKind::FunFile);
        default:
            return nullptr;
    }
}

int LineOfPreloader(const CEffect* preloader) {
    if (!preloader) return 0;
    for (int i = 0; i < kPreloaderKindCount; ++i) {
        const int id = kPreloaderKindLines[i].id;
        if ((id == ID_PRELOADER_BAR && preloader->IsQuorbelPreloader()) ||
            (id == ID_PRELOADER_TEXT && preloader->IsTextPreloader()) ||
            (id == ID_PRELOADER_MOVIE && preloader->IsFunFilePreloader()))
            return i;
    }
    return 0;
}

}  // namespace

PreloaderDialogModel::PreloaderDialogModel(CFunDoc& doc, app::CFunApp* app, PreloaderDialogHost host)
    : m_Doc(doc), m_pApp(app), m_Host(std::move(host)) {}

// The resize timer's callback holds this object's pointer, so the timer must not outlive it.
PreloaderDialogModel::~PreloaderDialogModel() { StopTimers(); }

void PreloaderDialogModel::Initialise() {
    CEffect* current = m_Doc.GetPreloader();
    m_nKind = LineOfPreloader(current);
    // The copy is taken before any edit, since the rows are read back into the document's own
    // object. Without a copy m_pSaved stays null, and Cancel then leaves the document with no
    // preloader.
    if (current && m_nKind != 0) m_pSaved = current->Clone();
    FillParameterList();
    Post(ID_PRELOADER_PREVIEW);
}

// An id of 0 means that no timer runs, so repeated calls do nothing more.
void PreloaderDialogModel::StopTimers() {
    if (m_nResizeTimer != 0) platform::GetHost().StopTimer(m_nResizeTimer);
    m_nResizeTimer = 0;
}

// The index changes at once, but the preloader itself is replaced only when the posted kind
// command runs.
void PreloaderDialogModel::SelectKind(int index) {
    StopTimers();
    if (index < 0 || index >= kPreloaderKindCount) return;
    m_nKind = index;
    Post(kPreloaderKindLines[index].id);
}

void PreloaderDialogModel::FillParameterList() {
    // The rows are emptied ahead of the checks, so settings of an earlier preloader do not stay in
    // the list when there is none to show.
    m_Rows.Reset();
    m_Rows.rows.clear();
    auto* preloader = dynamic_cast<CPreloaderEffect*>(m_Doc.GetPreloader());
    if (m_nKind < 0 || m_nKind >= kPreloaderKindCount || !preloader) return;
    preloader->BuildParameterList();
    m_Rows.Fill(preloader->Parameters());
}

// More than a getter: the row values are first written into the effect. ValueChanged and
// SetCurrentValue call it for that alone and ignore the result, which is null when the document
// has no preloader.
CEffect* PreloaderDialogModel::CurrentPreloader() {
    if (m_nKind < 0 || m_nKind >= kPreloaderKindCount) return nullptr;
    ReadBack();
    return m_Doc.GetPreloader();
}

void PreloaderDialogModel::ReadBack() {
    auto* preloader = dynamic_cast<CPreloaderEffect*>(m_Doc.GetPreloader());
    // The effect reads its values the way it reads a dialog's list: by label id.
    if (preloader && !preloader->Parameters().empty())
        preloader->ReadValuesFromHolder(m_Rows.HolderOf(preloader->Parameters()));
}

void PreloaderDialogModel::Command(int id) {
    if (id == ID_PRELOADER_NONE) {
        m_Doc.SetPreloader(nullptr);
        m_Rows.Reset();
        m_Rows.rows.clear();
        if (m_Host.closeEditor) m_Host.closeEditor();
        Post(ID_PRELOADER_PREVIEW);
        return;
    }
    if (id == ID_PRELOADER_BAR || id == ID_PRELOADER_TEXT || id == ID_PRELOADER_MOVIE) {
        // A kind chosen again starts from its defaults: the settings of the old object go with it.
        m_Doc.SetPreloader(NewPreloaderOfLine(id));
        if (m_Host.closeEditor) m_Host.closeEditor();
        FillParameterList();
        Post(ID_PRELOADER_PREVIEW);
        return;
    }
    if (ctl::IsRowValueCommand(id)) {
        ValueChanged();
        return;
    }
    switch (id) {
        case ID_PRELOADER_CLOSE_EDITOR:
            if (m_Host.closeEditor) m_Host.closeEditor();
            Post(ID_PRELOADER_PREVIEW);
            return;
        case ID_PRELOADER_COLOUR:
            ChooseColour();
            return;
        case ID_PRELOADER_GRADIENT:
            ChooseGradient();
            return;
        case ID_PRELOADER_MOVIE_FILE:
            ChooseMovieFile();
            return;
        case ID_PRELOADER_PREVIEW:
            Preview();
            return;
        // Replay reloads the page already shown and exports nothing, so it does not pick up
        // changed values.
        case ID_PRELOADER_REPLAY:
            if (m_Host.refresh) m_Host.refresh();
            return;
        default:
            return;
    }
}

void PreloaderDialogModel::ValueChanged() {
    if (m_Rows.Current() < 0 || !m_Doc.GetPreloader()) return;
    CurrentPreloader();
    if (m_Host.closeEditor) m_Host.closeEditor();
    Post(ID_PRELOADER_PREVIEW);
}

// The row must hold the text before CurrentPreloader runs, because ReadBack takes its values from
// the rows.
void PreloaderDialogModel::SetCurrentValue(const std::string& text) {
    if (props::PropRow* row = m_Rows.CurrentRow()) row->value = text;
    CurrentPreloader();
    if (m_Host.closeEditor) m_Host.closeEditor();
    Post(ID_PRELOADER_PREVIEW);
}

void PreloaderDialogModel::ChooseColour() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row || !m_Host.chooseColour) return;
    const std::optional<ColorRef> chosen = m_Host.chooseColour(PreloaderColourOf(row->value));
    // An empty result from the colour dialog leaves the value alone and asks for no preview.
    if (chosen) SetCurrentValue(PreloaderColourText(*chosen));
}

void PreloaderDialogModel::ChooseGradient() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row || !m_Host.chooseGradient) return;
    const auto chosen = m_Host.chooseGradient(PreloaderGradientBands(row->value));
    if (chosen) SetCurrentValue(PreloaderGradientText(*chosen));
}

void PreloaderDialogModel::ChooseMovieFile() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row) return;
    platform::FilePrompt prompt;
    prompt.filter = kPreloaderFileFilter;
    prompt.defaultName = row->value;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return;
    std::string value = *path;
    // Cancelling the prompt keeps the old value, but a file of another type is reported and then
    // stored as an empty value, which also starts a preview.
    if (!IsFunDocumentName(value)) {
        platform::GetHost().Message(kPreloaderNotFunFile);
        value.clear();
    }
    SetCurrentValue(value);
}

void PreloaderDialogModel::Preview() {
    StopTimers();
    if (m_bBusy) return;
    m_bBusy = true;
    // Whatever is typed but not committed belongs to the preview: its commands run now, and the
    // preview they ask for again is the one running (the busy flag turns it away).
    Post(m_Rows.CommitEdit());
    RunPosted();
    platform::Host& host = platform::GetHost();
    const fs::path blank = TestFolder(m_Doc) / web::kTestPageName;
    const bool markOfWeb = m_pApp ? m_pApp->m_bMarkOfWeb != 0 : true;
    if (!web::WriteTextFile(blank, web::BlankPreviewPage(markOfWeb))) host.Message(kCouldNotCreateFile);
    if (m_Host.navigate) m_Host.navigate(blank.string());
    // Emptied before the export, so that PreviewPage names a page only if this run made one.
    m_strPreviewPage.clear();
    // Each way out from here has to clear m_bBusy, or later previews, Ok and Cancel would all be
    // turned away.
    if (!m_Doc.GetPreloader()) {
        m_bBusy = false;
        return;
    }
    std::optional<fs::path> page;
    {
        // The export runs with the main movie selected. The guard puts the user's scene back
        // before the browser is sent to the new page.
        CurrentSceneGuard guard(m_Doc);
        guard.SelectScene(m_Doc.GetMainMovieHolder());
        // Set ahead of the export call that follows: download speed 0, "Dial-up", gives 1, and
        // "Cable" gives 0.
        m_Doc.m_bSimulateDialUp = downloadSpeed == 0 ? 1 : 0;
        page = MakePreloaderTestMovie(m_Doc, 0, 0);
        guard.Restore();
    }
    if (page) {
        m_strPreviewPage = page->string();
        if (m_Host.navigate) m_Host.navigate(m_strPreviewPage);
    }
    m_bBusy = false;
}

void PreloaderDialogModel::SizeEvent() {
    // The first two come while the window is made and laid out.
    if (++m_nSizeEvents < 3) return;
    StopTimers();
    platform::Host& host = platform::GetHost();
    // Each counted size event starts the wait again: events at 0, 200 and 400 ms lead to one
    // replay at about 900 ms. The callback stops its timer first so that it fires once, then runs
    // the posted replay itself.
    m_nResizeTimer = host.StartTimer(kPreloaderResizeTimerMs, [this] {
        StopTimers();
        Post(ID_PRELOADER_REPLAY);
        RunPosted();
    });
    if (m_nResizeTimer == 0) host.MessageBox(kNoTimerText, kNoTimerCaption, platform::MB_OK | platform::MB_ICONSTOP);
}

void PreloaderDialogModel::Help() {
    CommitPendingEdit();
    if (m_Host.showHelp) m_Host.showHelp(kPreloaderHelpTopic);
}

bool PreloaderDialogModel::Ok() {
    StopTimers();
    if (m_bBusy || m_bEnded) return false;
    // No RunPosted follows here: CurrentPreloader reads the rows directly, and ClearPosted below
    // drops what is still queued, including a preview.
    Post(m_Rows.CommitEdit());
    // The values must be read back before ClearParameters, because ReadBack does nothing once the
    // parameter list is empty.
    if (auto* preloader = dynamic_cast<CPreloaderEffect*>(CurrentPreloader())) preloader->ClearParameters();
    m_pSaved.reset();
    m_Doc.m_bHasPreloader = m_Doc.GetPreloader() ? 1 : 0;
    m_Doc.SetModifiedFlag(true);
    ClearPosted();
    m_bEnded = true;
    return true;
}

bool PreloaderDialogModel::Cancel() {
    StopTimers();
    // Ending only once matters here: after an earlier Ok or Cancel m_pSaved is null, and a second
    // pass would take the preloader out of the document.
    if (m_bBusy || m_bEnded) return false;
    m_Doc.SetPreloader(std::move(m_pSaved));
    ClearPosted();
    m_bEnded = true;
    return true;
}

// True means that the dialog was run, not that the user accepted it. When it is refused,
// prepareForCommand is not called either.
bool PreloaderCommand(CFunDoc& doc, bool modal, const std::function<void()>& prepareForCommand,
                      const std::function<void(CFunDoc&)>& runDialog) {
    if (modal || !runDialog) return false;
    if (prepareForCommand) prepareForCommand();
    runDialog(doc);
    return true;
}

}  // namespace glim::editor
