#pragma once
// The Text Effects Templates dialog without its window: the templates of the
// text-effects library folder, the user's text in a chosen font, style, size
// and script, the template's palette, its shift and its timing. Each choice
// reads the chosen template into the current movie's staged frames again and
// rewrites it there (GenerateRipple), then exports a preview page the window
// shows. "Add" hands the key frames the effect goes over to the command, which
// lays the staged frames onto the movie.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/movie_insert.h"
#include "editor/dialogs/insert_shell.h"
#include "editor/dialogs/template_lettering.h"

namespace glim {
class CFunMovie;
class InstalledFontList;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kTextEffectsCaption = "Text Effects Templates";
inline constexpr const char* kMissingYourText = "Missing 'Your Text'.";
inline constexpr const char* kTextEffectsHelpTopic = "Context Help\\texteffectstemplate.htm";
// The templates this build's library holds; a folder with fewer lacks some of them.
inline constexpr int kTextEffectsLibrarySize = 14;

// What the dialog asks of its window while it previews.
struct TextTemplatesHost {
    // Lets the window handle its messages during the export (clicks then meet the busy state).
    std::function<void()> pumpMessages;
    std::function<void(const std::string& page)> navigate;
    std::function<void(bool on)> waitCursor;
    // Queues a preview refresh; without it the refresh runs at once.
    std::function<void()> postRefresh;
    // The staged frames were rewritten: the swatches and the range lists follow.
    std::function<void()> restaged;
};

class TextTemplatesModel {
public:
    using StyleFinder = TemplateLettering::StyleFinder;

    // Opened by the command's run; `fonts` is the installed list, `styles` finds a face's styles.
    TextTemplatesModel(TextTemplatesRun& run, const InstalledFontList& fonts, StyleFinder styles);

    TextTemplatesHost host;

    // ---- opening and the template list
    // Shows the blank page and lists the templates; true when the library looks incomplete.
    bool Open();
    const std::string& Folder() const { return m_strFolder; }
    // "...": another folder ("Text Effects Path"); the choice starts over.
    void SetFolder(const std::string& folder);
    // The templates' names (file titles), sorted.
    const std::vector<std::string>& Templates() const { return m_Templates; }
    int TemplateSelection() const { return m_nTemplate; }
    const std::string& TemplatePath() const { return m_strTemplatePath; }
    // A template chosen in the list; false, with "Missing 'Your Text'.", when there is no text.
    bool ChooseTemplate(int index);

    // ---- "Type": the letters the template is rewritten with; typing answers whether the
    // one-second refresh timer is to be (re)started, a choice refreshes the preview
    const TemplateLettering& Lettering() const { return m_Lettering; }
    // The face the "Your text" box shows its text in (the setting "ScriptFontName").
    const std::string& EditFace() const;
    bool TypeText(const std::string& text);
    bool TypeSize(const std::string& size);
    void SelectFont(int index);
    void SelectStyle(int index);
    void SelectScript(int index);

    // ---- position, palette and timing
    bool SetOffsets(int x, int y);
    int OffsetX() const { return m_nOffsetX; }
    int OffsetY() const { return m_nOffsetY; }
    void SetSpeed(int speed);
    int Speed() const { return m_nSpeed; }
    bool PreviewAll() const { return m_bPreviewAll; }
    void SetPreviewAll(bool on);
    // The document's colour table, as the staged frames fill it.
    const ColourTable& Palette() const;
    // A swatch may open its colour dialog (not while a preview is exported).
    bool CanChooseColour(int slot) const;
    // The colour dialog confirmed slot's new colour; false while busy.
    bool SetPaletteColour(int slot, std::uint32_t colour, std::uint32_t trans);

    std::vector<std::string> StartEntries() const;
    std::vector<std::string> EndEntries() const;
    int StartSelection() const { return m_nStartSelection; }
    int StartFrame() const { return m_nStartFrame; }
    int EndSelection() const { return m_nEndSelection; }
    int EndFrame() const { return m_nEndFrame; }
    int FrameStep() const { return m_nFrameStep; }
    int Span() const { return m_nSpan; }
    int TemplateFrameCount() const { return m_nTemplateFrames; }
    void ChooseStart(int selection);
    void ChooseEnd(int selection);

    // ---- the preview
    void SetBrowserSize(int width, int height);
    void RequestRefresh();
    // Reads, rewrites and exports the template; while busy it only marks a refresh as pending,
    // which runs once more when the export ends.
    void RefreshPreview();
    // The refresh timer ran out.
    void TimerFired();
    bool Busy() const { return m_bBusy; }
    bool PendingRefresh() const { return m_bPending; }

    // ---- closing: both refuse while a preview is exported. Add hands the range to the run.
    bool Add();
    bool Cancel() const { return !m_bBusy; }

private:
    bool WriteBlankPage();
    void Pump();
    // Reads the template into the staged frames and rewrites it; false when it cannot be read.
    bool Restage();
    // Something typed changed: true when the refresh timer is to run.
    bool StartTimer();

    TextTemplatesRun& m_Run;

    std::string m_strFolder;
    std::vector<std::string> m_Templates;
    int m_nTemplate = -1;
    std::string m_strTemplatePath;

    TemplateLettering m_Lettering;

    int m_nOffsetX = 0, m_nOffsetY = 0;
    int m_nSpeed = 2;
    bool m_bPreviewAll = false;

    int m_nStartFrame = 0;
    int m_nStartSelection = -1;
    int m_nEndSelection = -1;
    int m_nEndFrame = -1;
    int m_nFrameStep = 1;
    int m_nSpan = 0;
    int m_nTemplateFrames = 0;

    int m_nBrowserWidth = 0, m_nBrowserHeight = 0;
    bool m_bBusy = false;
    bool m_bPending = false;
    // Typing waits for the timer: what was typed since the last rewrite is not staged yet.
    bool m_bStale = false;
};

}  // namespace glim::editor
