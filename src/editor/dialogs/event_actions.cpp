/*
 * Offers the "+ event" commands and turns a chosen one into an action. A caller passes the skill
 * level to EventMenu, shows the items and hands the chosen id to MakeEventAction, which gives back
 * a new action that the caller owns, or null. The command ids tie the two together, so an action
 * added to the menu needs a case in the switch as well, or choosing it gives null. Nothing is kept
 * between calls.
 */
#include "editor/dialogs/event_actions.h"

#include "actions/action.h"
#include "editor/table/command_ids.h"
#include "editor/table/control_ids.h"

namespace glim::editor::score {

bool IsAdvancedLevel(int level) { return level == cmd::ID_LEVEL_ADVANCED || level == cmd::ID_LEVEL_OTHER; }

// The shorter list leaves out the script, load and unload movie, dynamic text, FS command and
// Javascript items. A level that is not known gets it too, since only the two advanced ids are
// tested for.
std::vector<ScoreMenuItem> EventMenu(int skillLevel) {
    if (IsAdvancedLevel(skillLevel))
        return {{page_cmd::kStartSound, "Start Sound..."},
                {0, ""},
                {ctl::ID_ACTION_SCRIPT, "Action Script..."},
                {0, ""},
                {cmd::ID_GO_TO_URL_LINK, "Go To URL (URL Link)..."},
                {ctl::ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."},
                {0, ""},
                {ctl::ID_ACTION_LOAD_MOVIE, "Load Movie..."},
                {ctl::ID_ACTION_UNLOAD_MOVIE, "Unload Movie..."},
                {0, ""},
                {ctl::ID_ACTION_PLAY_MOVIE, "Play Movie"},
                {ctl::ID_ACTION_STOP_MOVIE, "Stop Movie"},
                {ctl::ID_ACTION_STOP_SOUNDS, "Stop Sounds"},
                {0, ""},
                {ctl::ID_ACTION_SET_DYNAMIC_TEXT, "Set Dynamic Text..."},
                {ctl::ID_ACTION_LOAD_DYNAMIC_TEXT, "Load Dynamic Text..."},
                {0, ""},
                {ctl::ID_ACTION_FS_COMMAND, "FS Command..."},
                {ctl::ID_ACTION_JAVASCRIPT, "Javascript..."}};
    return {{page_cmd::kStartSound, "Start Sound..."},
            {0, ""},
            {cmd::ID_GO_TO_URL_LINK, "Go To URL (URL Link)..."},
            {ctl::ID_ACTION_GO_TO_FRAME, "Go To Key Frame..."},
            {0, ""},
            {ctl::ID_ACTION_PLAY_MOVIE, "Play Movie"},
            {ctl::ID_ACTION_STOP_MOVIE, "Stop Movie"},
            {ctl::ID_ACTION_STOP_SOUNDS, "Stop Sounds"}};
}

// The skill level plays no part here: an id that only the advanced menu offers makes its action at
// any level. kStartSound has no case and gives null, so the caller has to handle that command
// itself.
std::unique_ptr<CAction> MakeEventAction(int command) {
    switch (command) {
        case ctl::ID_ACTION_SCRIPT:
            return MakeAction(ActionClass::ActionScripting);
        case cmd::ID_GO_TO_URL_LINK:
            return MakeAction(ActionClass::GetURL);
        case ctl::ID_ACTION_GO_TO_FRAME:
            return MakeAction(ActionClass::GoToFrame);
        case ctl::ID_ACTION_LOAD_MOVIE:
            return MakeAction(ActionClass::LoadMovie);
        case ctl::ID_ACTION_UNLOAD_MOVIE:
            return MakeAction(ActionClass::UnloadMovie);
        case ctl::ID_ACTION_PLAY_MOVIE:
            return MakeAction(ActionClass::PlayMovie);
        case ctl::ID_ACTION_STOP_MOVIE:
            return MakeAction(ActionClass::StopMovie);
        case ctl::ID_ACTION_STOP_SOUNDS:
            return MakeAction(ActionClass::StopSounds);
        case ctl::ID_ACTION_SET_DYNAMIC_TEXT:
            return MakeAction(ActionClass::SetDynamicText);
        case ctl::ID_ACTION_LOAD_DYNAMIC_TEXT:
            return MakeAction(ActionClass::LoadVariables);
        case ctl::ID_ACTION_FS_COMMAND:
            return MakeAction(ActionClass::FSCommand);
        case ctl::ID_ACTION_JAVASCRIPT:
            return MakeAction(ActionClass::Javascript);
        default:
            return nullptr;
    }
}

}  // namespace glim::editor::score
