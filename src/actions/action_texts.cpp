// The texts actions show: descriptions in the action lists, the score and the
// movie overview, and the short type names of button actions.

#include <string>

#include "actions/action.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"

namespace glim {

namespace {

using C = ActionClass;

// Indexed like m_Events, so the order must stay in step with the event tags of the document
// records.
constexpr const char* kEventNames[kEventCount] = {"press",    "release",   "release outside", "roll over",
                                                  "roll out", "drag over", "drag out"};

// "Go to <key frame> and stop|play": the key frame's name, or "Key frame N"
// counted within its scene when the document has several scenes.
std::string DescribeGoToKeyFrame(int index, int stop, const CFunMovie* movie, MovieContext* doc) {
    std::string text = "Go to ";
    const int count = movie ? movie->GetKeyFrameCount() : 0;
    // An index past the end means the last key frame: 9 in a movie of five becomes 4. Without a
    // movie or key frames it is left as given.
    if (count > 0 && index >= count) index = count - 1;
    // `n` is only the number shown; the key frame is still looked up by `index`.
    int n = index;
    std::string sceneName;
    SceneList* scenes = doc ? doc->GetScenes() : nullptr;
    if (scenes && scenes->GetSceneCount() > 1) {
        const int scene = scenes->FindSceneOfFrame(index);
        if (CScene* s = scene >= 0 ? scenes->GetScene(scene) : nullptr) {
            // Counts from the scene's start: index 7 in a scene starting at 5 gives 2, shown as
            // "Key frame 3" followed by the scene's name in brackets.
            n = index - scenes->GetSceneStart(scene);
            sceneName = s->GetName();
        }
    }
    std::string label;
    // The whole && chain is the condition of the ?:, so a missing movie or an index out of range
    // gives null. The label then stays empty and the numbered form is used.
    if (const CKeyFrame* kf = movie && index >= 0 && index < count ? movie->GetKeyFrame(index) : nullptr)
        kf->GetText(label);
    text += label.empty() ? "Key frame " + std::to_string(n + 1) : label;
    if (scenes && scenes->GetSceneCount() > 1) text += " [" + sceneName + "]";
    text += stop ? " and stop" : " and play";
    return text;
}

}  // namespace

// Appends to `out` and puts a comma before a name whenever `out` already has text, so callers
// start with an empty string. Press and roll over give "press, roll over".
void Action::DescribeEvents(std::string& out) const {
    for (int e = 0; e < kEventCount; ++e) {
        if (!m_Events[static_cast<std::size_t>(e)]) continue;
        if (!out.empty()) out += ", ";
        out += kEventNames[e];
    }
}

// Brings its own leading blank, as in " on press, release", and is empty without events, so it can
// be appended to a description as it is.
std::string Action::EventSuffix() const {
    std::string events;
    DescribeEvents(events);
    return events.empty() ? std::string() : " on " + events;
}

// Most cases set `text` and break, so that button forms get their events appended after the
// switch. Cases that return directly skip that step: the mouse event, whose text is the events
// themselves, and the scripts.
std::string Action::Describe(const CFunMovie* movie, MovieContext* doc) const {
    std::string text;
    switch (Class()) {
        case C::BtnMouseEvent: {
            std::string events;
            DescribeEvents(events);
            return events.empty() ? std::string() : "On " + events;
        }
        case C::PlayMovie:
        case C::BtnPlayMovie:
            text = "Play movie";
            break;
        case C::BtnPlayMovieTellTarget:
            text = "Play movie in " + m_strTarget;
            break;
        case C::StopMovie:
        case C::BtnStopMovie:
            text = "Stop movie";
            break;
        case C::BtnStopMovieTellTarget:
            text = "Stop movie in " + m_strTarget;
            break;
        case C::LoadMovie:
        case C::BtnLoadMovie:
            text = "Load " + m_strUrl + " at level " + std::to_string(m_nLevel);
            break;
        case C::UnloadMovie:
        case C::BtnUnloadMovie:
            text = "Unload movie at level " + std::to_string(m_nLevel);
            break;
        case C::StopSounds:
        case C::BtnStopSounds:
            text = "Stop sounds";
            break;
        case C::BtnStopSoundsTellTarget:
            text = "Stop sounds in " + m_strTarget;
            break;
        case C::SetDynamicText:
        case C::BtnSetDynamicText:
            text = "Set " + m_strObjectName + " [" + m_strVariableName + "]";
            break;
        case C::SendVariables:
        case C::BtnSendVariables:
            text = "Send form data";
            break;
        case C::LoadVariables:
        case C::BtnLoadVariables:
            text = "Load text";
            break;
        case C::GetURL:
        case C::BtnGetURL:
            text = "Get " + m_strUrl;
            // The window is shown only when one is set.
            if (!m_strWindow.empty()) text += " (" + m_strWindow + ")";
            break;
        case C::FSCommand:
        case C::BtnFSCommand:
            text = "FS Command";
            break;
        case C::Javascript:
        case C::BtnJavascript:
            text = "Javascript Command";
            break;
        case C::DefineMovie:
            text = "QuickTime movie";
            break;
        case C::BtnPrint:
            text = "Print ";
            break;
        case C::BtnPrintAsBmp:
            text = "Print as bitmap";
            break;
        case C::ClickTagAction:
            return "getURL(clickTAG)";
        case C::ActionScripting:
        case C::ComponentActionScripting:
        case C::BtnActionScripting:
        case C::SpriteActionScripting:
            return "Action Script";
        case C::GoToFrame:
        case C::BtnGoToFrame:
            // The flags are tested in the order EmitRecords uses, so the text names the move that
            // is exported. With none of them set the text stays empty.
            if (m_bToKeyFrame) {
                text = DescribeGoToKeyFrame(m_nKeyFrame, m_bStop, movie, doc);
            } else if (m_bPrevious) {
                text = "Go to previous frame";
            } else if (m_bNext) {
                text = "Go to next frame";
            }
            break;
    }
    if (!IsButtonForm()) return text;
    const std::string events = EventSuffix();
    // These put a blank of their own before the events (Print's text ends in one).
    const bool blank = Class() == C::BtnFSCommand || Class() == C::BtnJavascript || Class() == C::BtnGoToFrame;
    // EventSuffix starts with a blank too, so these texts show two: "FS Command" with press
    // becomes "FS Command  on press". Without events no blank is left at the end.
    if (blank && !events.empty()) text += " ";
    text += events;
    return text;
}

// Gives one label for an ordinary action and one per source line for a script, so a script can
// take several rows.
std::vector<std::string> Action::OverviewLabels(const CFunMovie* movie, MovieContext* doc) const {
    if (!IsScripting()) return {Describe(movie, doc)};
    std::vector<std::string> labels;
    std::size_t start = 0;
    // Splits at CR LF pairs only; a lone line feed stays inside its label. Blank lines are kept:
    // "a\r\n\r\nb" gives "a", "" and "b".
    for (std::size_t brk; (brk = m_strText.find(kCrLf, start)) != std::string::npos; start = brk + kCrLf.size())
        labels.push_back(m_strText.substr(start, brk - start));
    // The rest after the last break is added even when empty, so a script always has at least one
    // label, and a text ending in a break gets an empty last one.
    labels.push_back(m_strText.substr(start));
    return labels;
}

// Names the kind of action without its parameters or events. Tell-target variants share the name
// of their plain button form, and classes not listed get an empty string.
std::string Action::GetTypeName() const {
    switch (Class()) {
        case C::BtnMouseEvent:
            return "mouse event";
        case C::BtnPlayMovie:
        case C::BtnPlayMovieTellTarget:
            return "play";
        case C::BtnStopMovie:
        case C::BtnStopMovieTellTarget:
            return "stop";
        case C::BtnLoadMovie:
            return "load";
        case C::BtnUnloadMovie:
            return "unload";
        case C::BtnStopSounds:
        case C::BtnStopSoundsTellTarget:
            return "stop sounds";
        case C::BtnSetDynamicText:
            return "set text";
        case C::BtnSendVariables:
            return "send form data";
        case C::BtnLoadVariables:
            return "load text";
        case C::BtnGetURL:
            return "get url";
        case C::BtnFSCommand:
            return "FS Command";
        case C::BtnJavascript:
            return "javascript";
        case C::BtnPrint:
            return "print";
        case C::BtnPrintAsBmp:
            return "print as bitmap";
        // The plain frame script class is not among these, so it falls to the default and has no
        // type name.
        case C::ComponentActionScripting:
        case C::BtnActionScripting:
        case C::SpriteActionScripting:
            return "action script";
        case C::ClickTagAction:
            return "getURL(clickTAG)";
        case C::BtnGoToFrame:
            // Same order of tests as in Describe, so both name the same move when several flags
            // are set.
            if (m_bToKeyFrame) return "go to frame";
            if (m_bPrevious) return "previous frame";
            if (m_bNext) return "next frame";
            return {};
        default:
            return {};
    }
}

}  // namespace glim
