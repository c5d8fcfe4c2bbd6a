#pragma once
// The "Preloader" dialog without its window: the kind of the document's preloader, its settings in
// a parameter row list, and the preview that exports the movie with it after every change. The
// dialog edits the document's preloader in place; Cancel (or the close box) puts back the one the
// document had when it opened, OK keeps the edited one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/parameter_rows.h"
#include "editor/dialogs/effect_dialog_model.h"
#include "editor/dialogs/gradient_page.h"
#include "editor/table/command_ids.h"
#include "geom/color.h"

namespace glim {
class CFunDoc;
class CEffect;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

// The kind list's lines: each line's id is its text's string id and the command it posts.
inline constexpr int ID_PRELOADER_NONE = 1003;
inline constexpr int ID_PRELOADER_TEXT = 1004;
inline constexpr int ID_PRELOADER_MOVIE = 1005;
inline constexpr int ID_PRELOADER_BAR = 1006;
struct PreloaderKindLine {
    int id;
    const char* text;
};
inline constexpr PreloaderKindLine kPreloaderKindLines[] = {
    {ID_PRELOADER_NONE, "No Preloader"},
    {ID_PRELOADER_BAR, "Gradient Bar"},
    {ID_PRELOADER_TEXT, "Text Message"},
    {ID_PRELOADER_MOVIE, "Glimmerstride Movie (.fun)"},
};
inline constexpr int kPreloaderKindCount = 4;

// The commands of the dialog.
inline constexpr int ID_PRELOADER_PREVIEW = 837;
inline constexpr int ID_PRELOADER_REPLAY = 1596;
inline constexpr int ID_PRELOADER_COLOUR = 758;
inline constexpr int ID_PRELOADER_GRADIENT = 997;
inline constexpr int ID_PRELOADER_MOVIE_FILE = 1007;
inline constexpr int ID_PRELOADER_CLOSE_EDITOR = 759;
inline constexpr int kPreloaderResizeTimerMs = 500;

inline constexpr const char* kPreloaderCaption = "Preloader";
inline constexpr const char* kDownloadSpeeds[] = {"Dial-up", "Cable"};
inline constexpr const char* kDownloadSpeedTip = "Simulated download speed";
inline constexpr const char* kPreloaderNotFunFile = "Preloader file is not a .fun file.";
inline constexpr const char* kPreloaderFileFilter = "*.fun|*.fun||";
inline constexpr const char* kPreloaderHelpTopic = "Context Help\\preload.htm";
inline constexpr const char* kNoTimerText = "Unable to obtain timer";
inline constexpr const char* kNoTimerCaption = "IDT_TIMER_0";

// A band of a gradient value as the fill dialog edits it: the transparency in percent.
using PreloaderGradientBand = GradientMarker;

// The colour text of a parameter: "#" and the decimal of 0xAARRGGBB, written opaque; and back to
// a colour (the text after its first character read as a number).
std::string PreloaderColourText(ColorRef colour);
ColorRef PreloaderColourOf(const std::string& text);
// A gradient text's bands for the fill dialog, and the text of the bands it gives back.
std::vector<PreloaderGradientBand> PreloaderGradientBands(const std::string& text);
std::string PreloaderGradientText(const std::vector<PreloaderGradientBand>& bands);

// What the dialog asks of its window: the dialogs its values open and the browser control.
struct PreloaderDialogHost {
    std::function<std::optional<ColorRef>(ColorRef current)> chooseColour;
    std::function<std::optional<std::vector<PreloaderGradientBand>>(const std::vector<PreloaderGradientBand>&)>
        chooseGradient;
    std::function<void(const std::string& page)> navigate;
    std::function<void()> refresh;
    // The in-place editor of the parameter list is closed (the list shows the rows again).
    std::function<void()> closeEditor;
    // The help page of a topic.
    std::function<void(const std::string& topic)> showHelp;
};

class PreloaderDialogModel : public EffectDialogModel {
public:
    PreloaderDialogModel(CFunDoc& doc, app::CFunApp* app, PreloaderDialogHost host);
    ~PreloaderDialogModel() override;

    // Selects the line of the document's preloader, keeps a copy of it for Cancel, fills the
    // parameter list and posts the preview.
    void Initialise();

    // The kind list: -1 until initialised.
    int KindIndex() const { return m_nKind; }
    // A line picked in the kind list: posts its kind command.
    void SelectKind(int index);
    // The download-speed drop-down: 0 "Dial-up", 1 "Cable".
    int downloadSpeed = 0;

    // Runs one command of the dialog (a kind, a value change, the value dialogs, preview, replay).
    void Command(int id) override;

    // The document's preview page of the last preview (empty when only the blank page shows).
    const std::string& PreviewPage() const { return m_strPreviewPage; }

    // A size event of the window: from the third on, restarts the replay timer.
    void SizeEvent();
    int ResizeTimer() const { return m_nResizeTimer; }
    void Help();

    // False while a preview runs (nothing happens then). OK keeps the edited preloader, sets the
    // document's preloader-enabled flag and marks it modified; Cancel (and the close box) puts the
    // saved one back.
    bool Ok() override;
    bool Cancel() override;

private:
    void StopTimers();
    void FillParameterList();
    // Reads the list's values back into the document's preloader.
    CEffect* CurrentPreloader();
    void ReadBack();
    void ValueChanged();
    void ChooseColour();
    void ChooseGradient();
    void ChooseMovieFile();
    void Preview();
    // Stores a text in the current row and lets the preloader take it.
    void SetCurrentValue(const std::string& text);

    CFunDoc& m_Doc;
    app::CFunApp* m_pApp;
    PreloaderDialogHost m_Host;
    int m_nResizeTimer = 0;
    int m_nSizeEvents = 0;
    std::unique_ptr<CEffect> m_pSaved;
    int m_nKind = -1;
    std::string m_strPreviewPage;
};

// Movie/Preloader...: runs the dialog (the window's part) unless the window is in a modal state.
bool PreloaderCommand(CFunDoc& doc, bool modal, const std::function<void()>& prepareForCommand,
                      const std::function<void(CFunDoc&)>& runDialog);

}  // namespace glim::editor
