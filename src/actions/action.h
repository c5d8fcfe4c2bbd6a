#pragma once
// Actions: what frames, buttons, placed clips and components carry, stored in
// the document as records and written into movies as action bytecode.
//
// The 39 action classes differ in their record, their bytecode and their
// texts, not in what they hold, so one class carries them all: each action
// points at the row of its class in a constant table (ActionClassInfo), which
// gives the class name, the record tag, the kind code, the family that
// decides the record and the bytecode, and whether it is a button form (one
// that saves the seven mouse-event flags and writes a button condition
// record).
//
//   auto a = MakeAction(ActionClass::BtnGetURL);
//   a->SetText("page.html");
//   a->SetText2("_blank");

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/movie/movie_objects.h"

namespace glim {

class FunReader;

enum class ActionClass : std::uint8_t {
    BtnMouseEvent,
    PlayMovie,
    BtnPlayMovie,
    BtnPlayMovieTellTarget,
    StopMovie,
    BtnStopMovie,
    BtnStopMovieTellTarget,
    LoadMovie,
    BtnLoadMovie,
    UnloadMovie,
    BtnUnloadMovie,
    StopSounds,
    BtnStopSounds,
    BtnStopSoundsTellTarget,
    SetDynamicText,
    BtnSetDynamicText,
    SendVariables,
    BtnSendVariables,
    LoadVariables,
    BtnLoadVariables,
    GetURL,
    BtnGetURL,
    FSCommand,
    BtnFSCommand,
    Javascript,
    BtnJavascript,
    DefineMovie,
    BtnPrint,
    BtnPrintAsBmp,
    ActionScripting,
    ComponentActionScripting,
    BtnActionScripting,
    ClickTagAction,
    SpriteActionScripting,
    GoToFrame,
    BtnGoToFrame,
};
inline constexpr int kActionClassCount = static_cast<int>(ActionClass::BtnGoToFrame) + 1;

// What decides an action's record, bytecode and texts.
enum class ActionFamily : std::uint8_t {
    Simple,         // play, stop, stop sounds, mouse event only: no values
    TellTarget,     // play, stop or stop sounds in a target clip
    LoadMovie,      // URL, level
    UnloadMovie,    // level
    DynamicText,    // text, object name, variable name
    SendVariables,  // URL, window, send method
    LoadVariables,  // URL
    GetUrl,         // URL, window (FS command, JavaScript and print too)
    DefineMovie,    // URL, layer
    Script,         // script text, bad-script flag
    GoTo,           // go-to flags and target key frame
};

// Where a script action runs, which decides how it is compiled.
enum class ScriptPlace : std::uint8_t { None, Frame, Component, Button, ClickTag, Clip };

struct ActionClassInfo {
    ActionClass id;
    std::string_view className;  // "CBtnGetURL"
    std::string_view tag;        // the record tag written (and read)
    int kindCode;
    std::string_view description;
    ActionFamily family;
    bool button;          // saves the event flags, writes a condition record
    std::uint8_t opcode;  // Simple and TellTarget: ActionPlay, ActionStop or ActionStopSounds (0: none)
    ScriptPlace script;
    std::string_view readerName;  // the class its reader's messages name
};

// The row of a class.
const ActionClassInfo& InfoOf(ActionClass id);

// The seven mouse events of a button form, in their fixed order.
enum ActionEvent : int { kPress, kRelease, kReleaseOutside, kRollOver, kRollOut, kDragOver, kDragOut, kEventCount };

// Line breaks of a text kept in the document and in scripts.
inline constexpr std::string_view kCrLf = "\r\n";

class Action : public CAction {
public:
    explicit Action(ActionClass id);

    const ActionClassInfo& Info() const { return *m_pInfo; }
    ActionClass Class() const { return m_pInfo->id; }
    ActionFamily Family() const { return m_pInfo->family; }
    std::string_view GetClassName() const { return m_pInfo->className; }
    int GetKindCode() const override { return m_pInfo->kindCode; }
    const std::string& GetDescription() const { return m_strDescription; }
    bool IsButtonForm() const { return m_pInfo->button; }

    // ---- queries of other subsystems
    bool IsEditable() const;
    bool IsPreviousFrame() const { return IsGoTo() && m_bPrevious; }
    bool IsNextFrame() const { return IsGoTo() && m_bNext; }
    bool IsDefineMovie() const { return Family() == ActionFamily::DefineMovie; }
    int GetLayer() const { return IsDefineMovie() ? m_nLayer : 0; }
    bool HasTextParameter() const;
    bool IsSetDynamicText() const { return Family() == ActionFamily::DynamicText; }
    bool IsLoadVariables() const { return Family() == ActionFamily::LoadVariables; }
    bool IsLoadMovie() const { return Family() == ActionFamily::LoadMovie; }
    bool IsScripting() const { return Family() == ActionFamily::Script; }
    bool IsGoTo() const { return Family() == ActionFamily::GoTo; }
    bool IsStopMovie() const;
    bool IsButtonGoTo() const { return Class() == ActionClass::BtnGoToFrame; }
    bool IsButtonGetURL() const { return m_pInfo->button && Family() == ActionFamily::GetUrl; }
    int GetScriptOption() const { return IsScripting() ? m_bBadScript : 0; }
    int GetLevel() const;
    void SetLevel(int level);
    int GetKeyFrameIndex() const { return IsGoTo() ? m_nKeyFrame : 0; }
    int GetSendMethod() const { return Family() == ActionFamily::SendVariables ? m_nSendMethod : 0; }
    // True when a lower-cased copy of the script holds "#initclip".
    bool HasInitClip() const;

    // ---- the values (each meaningful in the families that hold it)
    // URL (load movie, load variables, get URL, send variables) or script text.
    std::string GetText() const;
    void SetText(const std::string& text);
    // Window (get URL and send variables).
    std::string GetText2() const;
    void SetText2(const std::string& text);
    const std::string& GetTarget() const { return m_strTarget; }
    void SetTarget(const std::string& target) { m_strTarget = target; }
    const std::string& GetDynamicText() const { return m_strText; }
    void SetDynamicText(const std::string& text) { m_strText = text; }
    const std::string& GetObjectName() const { return m_strObjectName; }
    // Stores the object name; the user then learns (through the host) which
    // variable the text object uses.
    void SetObjectName(const std::string& name);
    const std::string& GetVariableName() const { return m_strVariableName; }
    void SetVariableName(const std::string& name) { m_strVariableName = name; }
    // The text object chosen in the edit dialog, with its variable (no notice).
    void SetDynamicTextObject(const std::string& objectName, const std::string& variableName) {
        m_strObjectName = objectName;
        m_strVariableName = variableName;
    }
    void SetSendMethod(int method) { m_nSendMethod = method; }
    void SetLayer(int layer) { m_nLayer = layer; }
    void SetBadScript(int bad) { m_bBadScript = bad; }

    // The event flags, as one block.
    using Events = std::array<int, kEventCount>;
    const Events& GetEvents() const { return m_Events; }
    void SetEvents(const Events& events) { m_Events = events; }
    int GetEvent(ActionEvent e) const { return m_Events[e]; }
    void SetEvent(ActionEvent e, int on) { m_Events[e] = on ? 1 : 0; }
    // The SWF button conditions of the set events; 0 when none is set.
    std::uint16_t GetButtonConditionFlags() const;

    // Go-to values: stop, go to key frame, previous frame, next frame, target.
    void SetGoTo(int stop, int toKeyFrame, int previous, int next, int keyFrame);
    int GetStopFlag() const { return m_bStop; }
    int GetGoToKeyFrameFlag() const { return m_bToKeyFrame; }

    // ---- copying
    std::unique_ptr<CAction> Clone() const override;
    // Every value the same (a copy compares equal until one of them changes).
    bool operator==(const Action&) const = default;
    std::unique_ptr<Action> CloneAction() const;
    // The event flags; the tell-target classes also give their target.
    void CopyValues(Action& destination) const;

    // ---- key-frame list changes (go-to actions follow their key frame)
    void OnFramesInserted(int position, int limit) override;
    void OnFramesDeleted(int position) override;

    // ---- document record (action_records.cpp)
    bool Write(FunWriter& out, FunDocContext& doc) const override;
    // Reads what follows the tag; false after its message.
    bool Read(FunReader& in);
    bool WriteEventFlags(FunWriter& out) const;
    bool ReadEventFlags(FunReader& in);

    // ---- texts (action_texts.cpp)
    // The one-line description of the action lists; the go-to actions read
    // the key frames of `movie` (null: they describe their mode alone).
    // (`doc` gives the scenes: with more than one, the label names the scene).
    std::string Describe(const CFunMovie* movie = nullptr, MovieContext* doc = nullptr) const;
    // The short type name of a button action ("" for frame forms).
    std::string GetTypeName() const;
    // Appends the names of the set events, comma-separated.
    void DescribeEvents(std::string& out) const;
    // The labels of the action's items in the movie overview: its
    // description, or for a script one label per line of the script (an
    // empty script, and a script ending in a line break, end in an empty one).
    std::vector<std::string> OverviewLabels(const CFunMovie* movie, MovieContext* doc) const;

private:
    std::string EventSuffix() const;
    // The family keeps a URL (GetText is the URL, not a script).
    bool HoldsUrl() const;

    const ActionClassInfo* m_pInfo;
    std::string m_strDescription;
    Events m_Events{0, 1, 0, 0, 0, 0, 0};
    std::string m_strTarget;
    // Own values of the families.
    std::string m_strUrl;
    std::string m_strWindow;
    int m_nLevel = 1;
    std::string m_strText;  // dynamic text or script text
    std::string m_strObjectName;
    std::string m_strVariableName;
    int m_nSendMethod = 0;
    int m_nLayer = 1;
    int m_bBadScript = 0;
    int m_bStop = 1;
    int m_bToKeyFrame = 1;
    int m_bPrevious = 0;
    int m_bNext = 0;
    int m_nKeyFrame = 0;
};

std::unique_ptr<Action> MakeAction(ActionClass id);

// The action behind a model action pointer, or null when it is none of ours.
Action* AsAction(CAction* action);
const Action* AsAction(const CAction* action);

// The text of the click-tag handler that CClickTagAction compiles.
extern const char* const kClickTagScript;

}  // namespace glim
