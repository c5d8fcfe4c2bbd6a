/*
 * Implements movie and button actions as one class, Action, whose behaviour follows from a row in
 * a constant table instead of from subclasses. The ActionClass given at construction picks the
 * row, and the accessors then branch on its family or class. The same GetText or SetText call
 * therefore reaches a URL in one action and script source in another, while a family without such
 * a value reads as empty and ignores the write. Clones keep the row of their original, and go-to
 * actions have their key frame renumbered in place as frames come and go.
 */
#include "actions/action.h"

#include <algorithm>
#include <cctype>

#include "base/host/host.h"

namespace glim {

namespace {

using F = ActionFamily;
using S = ScriptPlace;
// Codes for the table's numeric column after the button flag. Each is shared by three rows: the
// frame action, its button form and its tell-target form. Every other row has 0 there,
// BtnMouseEvent included.
constexpr std::uint8_t kPlay = 0x06, kStop = 0x07, kStopSounds = 0x09;

// In ActionClass order.
constexpr ActionClassInfo kClasses[] = {
    {ActionClass::BtnMouseEvent, "CBtnMouseEvent", "$me$", 9, "Mouse Effect Only", F::Simple, true, 0, S::None,
     "CBtnMouseEvent"},
    {ActionClass::PlayMovie, "CPlayMovie", "$plm$", 3, "Play Movie", F::Simple, false, kPlay, S::None, "CPlayMovie"},
    {ActionClass::BtnPlayMovie, "CBtnPlayMovie", "$bplm$", 3, "Play Movie", F::Simple, true, kPlay, S::None,
     "CBtnPlayMovie"},
    {ActionClass::BtnPlayMovieTellTarget, "CBtnPlayMovieTellTarget", "$bplmtt$", 3, "Play Movie with Tell Target",
     F::TellTarget, true, kPlay, S::None, "CBtnPlayMovieTellTarget"},
    {ActionClass::StopMovie, "CStopMovie", "$stm$", 4, "Stop Movie", F::Simple, false, kStop, S::None, "CStopMovie"},
    {ActionClass::BtnStopMovie, "CBtnStopMovie", "$bstm$", 4, "Stop Movie", F::Simple, true, kStop, S::None,
     "CBtnStopMovie"},
    {ActionClass::BtnStopMovieTellTarget, "CBtnStopMovieTellTarget", "$bstmtt$", 4, "Stop Movie with Tell Target",
     F::TellTarget, true, kStop, S::None, "CBtnStopMovieTellTarget"},
    {ActionClass::LoadMovie, "CLoadMovie", "$lom$", 5, "Load Movie", F::LoadMovie, false, 0, S::None, "CLoadMovie"},
    {ActionClass::BtnLoadMovie, "CBtnLoadMovie", "$blom$", 5, "Load Movie", F::LoadMovie, true, 0, S::None,
     "CLoadMovie"},
    {ActionClass::UnloadMovie, "CUnloadMovie", "$ulm$", 6, "Unload Movie", F::UnloadMovie, false, 0, S::None,
     "CUnloadMovie"},
    {ActionClass::BtnUnloadMovie, "CBtnUnloadMovie", "$bulm$", 6, "Unload Movie", F::UnloadMovie, true, 0, S::None,
     "CUnloadMovie"},
    {ActionClass::StopSounds, "CStopSounds", "$sts$", 7, "Stop Sounds", F::Simple, false, kStopSounds, S::None,
     "CStopSounds"},
    {ActionClass::BtnStopSounds, "CBtnStopSounds", "$bsts$", 7, "Stop Sounds", F::Simple, true, kStopSounds, S::None,
     "CBtnStopSounds"},
    {ActionClass::BtnStopSoundsTellTarget, "CBtnStopSoundsTellTarget", "$bststt$", 7, "Stop Sounds", F::TellTarget,
     true, kStopSounds, S::None, "CBtnStopSoundsTellTarget"},
    {ActionClass::SetDynamicText, "CSetDynamicText", "$dyt$", 18, "Set Dynamic Text", F::DynamicText, false, 0, S::None,
     "CSetDynamicText"},
    {ActionClass::BtnSetDynamicText, "CBtnSetDynamicText", "$bdyt$", 18, "Set Dynamic Text", F::DynamicText, true, 0,
     S::None, "CBtnSetDynamicText"},
    {ActionClass::SendVariables, "CSendVariables", "$svr$", 19, "Send Variables", F::SendVariables, false, 0, S::None,
     "CSendVariables"},
    {ActionClass::BtnSendVariables, "CBtnSendVariables", "$bsvr$", 19, "Send Variables", F::SendVariables, true, 0,
     S::None, "CSendVariables"},
    {ActionClass::LoadVariables, "CLoadVariables", "$lvr$", 20, "Load Dynamic Text", F::LoadVariables, false, 0,
     S::None, "CLoadVariables"},
    {ActionClass::BtnLoadVariables, "CBtnLoadVariables", "$blvr$", 20, "Load Dynamic Text", F::LoadVariables, true, 0,
     S::None, "CLoadVariables"},
    {ActionClass::GetURL, "CGetURL", "$gur$", 8, "Get URL", F::GetUrl, false, 0, S::None, "CGetURL"},
    {ActionClass::BtnGetURL, "CBtnGetURL", "$bgur$", 8, "Get URL", F::GetUrl, true, 0, S::None, "CBtnGetURL"},
    {ActionClass::FSCommand, "CFSCommand", "$fsc$", 13, "FS Command", F::GetUrl, false, 0, S::None, "CGetURL"},
    {ActionClass::BtnFSCommand, "CBtnFSCommand", "$bfsc$", 8, "Get URL", F::GetUrl, true, 0, S::None, "CBtnGetURL"},
    {ActionClass::Javascript, "CJavascript", "$js$", 14, "Javascript Command", F::GetUrl, false, 0, S::None, "CGetURL"},
    {ActionClass::BtnJavascript, "CBtnJavascript", "$bjs$", 8, "Get URL", F::GetUrl, true, 0, S::None, "CBtnGetURL"},
    {ActionClass::DefineMovie, "CDefineMovie", "$dm$", 17, "Get URL", F::DefineMovie, false, 0, S::None,
     "CDefineMovie"},
    {ActionClass::BtnPrint, "CBtnPrint", "$bpr$", 16, "Print Command", F::GetUrl, true, 0, S::None, "CBtnGetURL"},
    {ActionClass::BtnPrintAsBmp, "CBtnPrintAsBmp", "$bpb$", 16, "Print As Bitmap Command", F::GetUrl, true, 0, S::None,
     "CBtnGetURL"},
    {ActionClass::ActionScripting, "CActionScripting", "$as$", 15, "Action Script", F::Script, false, 0, S::Frame,
     "CActionScripting"},
    {ActionClass::ComponentActionScripting, "CComponentActionScripting", "$cas$", 15, "Action Script", F::Script, false,
     0, S::Component, "CActionScripting"},
    {ActionClass::BtnActionScripting, "CBtnActionScripting", "$bas$", 15, "Action Script", F::Script, false, 0,
     S::Button, "CActionScripting"},
    {ActionClass::ClickTagAction, "CClickTagAction", "$ctg$", 15, "Action Script", F::Script, false, 0, S::ClickTag,
     "CClickTagAction"},
    {ActionClass::SpriteActionScripting, "CSpriteActionScripting", "$sas$", 15, "Action Script", F::Script, false, 0,
     S::Clip, "CActionScripting"},
    {ActionClass::GoToFrame, "CGoToFrame", "$go$", 10, "Go To Frame", F::GoTo, false, 0, S::None, "CGoToFrame"},
    {ActionClass::BtnGoToFrame, "CBtnGoToFrame", "$bgo$", 10, "Go To Frame", F::GoTo, true, 0, S::None, "CGoToFrame"},
};
// The array takes its size from its rows, so a class added to the enum without a row stops the
// build here instead of letting InfoOf read past the end.
static_assert(std::size(kClasses) == kActionClassCount);

// The count alone would not notice two swapped rows, which would give both classes each other's
// family and description; comparing each id with its index does.
constexpr bool TableInOrder() {
    for (int i = 0; i < kActionClassCount; ++i)
        if (static_cast<int>(kClasses[i].id) != i) return false;
    return true;
}
static_assert(TableInOrder());

// Text of the message that follows a set object name.
constexpr const char* kVariableNameNotice =
    "is the variable name for this dynamic text. You can change it in its Properties window.";

}  // namespace

// ActionScript source with CR LF line ends. A release opens the address in clickTAG in a blank
// window; a value that does not start with "http:" opens nothing.
const char* const kClickTagScript =
    "on (release)\r\n"
    "{\r\n"
    "  if (clickTAG.substr(0,5) == \"http:\")\r\n"
    "  {\r\n"
    "   getURL(clickTAG, \"_blank\");\r\n"
    "  }\r\n"
    "}\r\n";

// Indexes the table without a range check, so id must be a real class and not the count. The row
// is static, which lets an Action keep a pointer to it for its whole life.
const ActionClassInfo& InfoOf(ActionClass id) { return kClasses[static_cast<int>(id)]; }

// Members are initialised in the order of their declaration, so m_pInfo must stay declared before
// m_strDescription, which reads through it.
Action::Action(ActionClass id) : m_pInfo(&InfoOf(id)), m_strDescription(m_pInfo->description) {
    switch (id) {
        case ActionClass::SendVariables:
        case ActionClass::BtnSendVariables:
            m_strWindow = "_self";
            break;
        case ActionClass::BtnPrint:
            // The print classes belong to the GetUrl family, so this prefix is what GetText
            // returns at first, and SetText replaces it whole.
            m_strUrl = "Print:/";
            break;
        case ActionClass::BtnPrintAsBmp:
            m_strUrl = "PrintAsBitmap:/";
            break;
        default:
            break;
    }
}

std::unique_ptr<Action> MakeAction(ActionClass id) { return std::make_unique<Action>(id); }

// Gives null for a null pointer and for a CAction of another type, so the result needs a check
// before use.
Action* AsAction(CAction* action) { return dynamic_cast<Action*>(action); }
const Action* AsAction(const CAction* action) { return dynamic_cast<const Action*>(action); }

// Lists the frame forms only: BtnPlayMovie, BtnStopMovie and BtnStopSounds stay editable.
bool Action::IsEditable() const {
    switch (Class()) {
        case ActionClass::PlayMovie:
        case ActionClass::StopMovie:
        case ActionClass::StopSounds:
        case ActionClass::ClickTagAction:
            return false;
        default:
            return true;
    }
}

// Not the same set as HoldsUrl. TellTarget counts here although GetText is empty for it, its value
// being m_strTarget; SendVariables holds a URL but answers false.
bool Action::HasTextParameter() const {
    switch (Family()) {
        case F::TellTarget:
        case F::LoadMovie:
        case F::LoadVariables:
        case F::GetUrl:
        case F::DefineMovie:
            return true;
        default:
            return false;
    }
}

bool Action::IsStopMovie() const {
    return Class() == ActionClass::StopMovie || Class() == ActionClass::BtnStopMovie ||
           Class() == ActionClass::BtnStopMovieTellTarget;
}

int Action::GetLevel() const { return Family() == F::LoadMovie || Family() == F::UnloadMovie ? m_nLevel : 0; }

// Ignored without notice for other families, whose GetLevel stays 0.
void Action::SetLevel(int level) {
    if (Family() == F::LoadMovie || Family() == F::UnloadMovie) m_nLevel = level;
}

// Searches a lower-case copy, so "#InitClip" matches and the script itself is unchanged. It is a
// plain text search: the word inside a script comment counts too.
bool Action::HasInitClip() const {
    if (!IsScripting()) return false;
    std::string lower = m_strText;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("#initclip") != std::string::npos;
}

// Decides for both GetText and SetText which field they use, so the two cannot drift apart when a
// family is added.
bool Action::HoldsUrl() const {
    switch (Family()) {
        case F::LoadMovie:
        case F::LoadVariables:
        case F::GetUrl:
        case F::DefineMovie:
        case F::SendVariables:
            return true;
        default:
            return false;
    }
}

std::string Action::GetText() const {
    if (HoldsUrl()) return m_strUrl;
    return IsScripting() ? m_strText : std::string();
}

void Action::SetText(const std::string& text) {
    if (HoldsUrl()) {
        m_strUrl = text;
    } else if (IsScripting()) {
        m_strText = text;
    }
}

// The window goes with three of the URL families; LoadMovie and LoadVariables have a URL but no
// window and give an empty string.
std::string Action::GetText2() const {
    return Family() == F::GetUrl || Family() == F::SendVariables || Family() == F::DefineMovie ? m_strWindow
                                                                                               : std::string();
}

void Action::SetText2(const std::string& text) {
    if (Family() == F::GetUrl || Family() == F::SendVariables || Family() == F::DefineMovie) m_strWindow = text;
}

// Raises a host message on each call for a dynamic text action, even if the name is unchanged. The
// message quotes m_strVariableName, not the new name, so the variable name has to be set first.
void Action::SetObjectName(const std::string& name) {
    if (!IsSetDynamicText()) return;
    m_strObjectName = name;
    platform::GetHost().Message(m_strVariableName + " " + kVariableNameNotice);
}

std::uint16_t Action::GetButtonConditionFlags() const {
    // Indexed by event number, so the order must match m_Events. Two events set two bits each, and
    // no bit is shared: events 0 and 5 together give 0x0004 | 0x00A0 = 0x00A4, and no event gives
    // 0.
    static constexpr std::uint16_t kBits[kEventCount] = {0x0004, 0x0008, 0x0040, 0x0001, 0x0002, 0x00A0, 0x0110};
    std::uint16_t flags = 0;
    for (int e = 0; e < kEventCount; ++e)
        if (m_Events[static_cast<std::size_t>(e)]) flags |= kBits[e];
    return flags;
}

// Stores the values as given, with no check of family, range or of previous and next both being
// set.
void Action::SetGoTo(int stop, int toKeyFrame, int previous, int next, int keyFrame) {
    m_bStop = stop;
    m_bToKeyFrame = toKeyFrame;
    m_bPrevious = previous;
    m_bNext = next;
    m_nKeyFrame = keyFrame;
}

// A unique_ptr return type cannot be covariant in an override, so CloneAction supplies the typed
// copy and this one converts it to the base.
std::unique_ptr<CAction> Action::Clone() const { return CloneAction(); }

std::unique_ptr<Action> Action::CloneAction() const {
    // A copy holds every value; the description and kind come from the class.
    auto copy = std::make_unique<Action>(*this);
    copy->m_strDescription = m_pInfo->description;
    return copy;
}

// Carries over the events and, from a tell-target action, the target. URL, script, window, level
// and go-to values stay as they are in the destination, so this does not replace CloneAction.
void Action::CopyValues(Action& destination) const {
    destination.m_Events = m_Events;
    if (Family() == F::TellTarget) destination.SetTarget(m_strTarget);
}

// Shifts by one frame per call, and only go-tos that name a key frame. With position 3 and limit
// 9, target 2 stays, 3 becomes 4, and 9 stays 9 because limit is the highest value allowed.
void Action::OnFramesInserted(int position, int limit) {
    if (!IsGoTo() || !m_bToKeyFrame) return;
    if (m_nKeyFrame >= position) m_nKeyFrame = std::min(m_nKeyFrame + 1, limit);
}

// With position 3, target 5 becomes 4, and 3, the deleted frame itself, becomes 2, the one before
// it. The floor of 0 keeps a go-to on frame 0 valid when that frame is deleted.
void Action::OnFramesDeleted(int position) {
    if (!IsGoTo() || !m_bToKeyFrame) return;
    if (m_nKeyFrame >= position) m_nKeyFrame = std::max(m_nKeyFrame - 1, 0);
}

}  // namespace glim
