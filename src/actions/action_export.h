#pragma once
// The actions of a movie as the SWF export writes them: a key frame's frame
// actions as one DoAction tag, a button's actions as its condition records,
// a placed clip's scripts as its clip actions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/action_swf.h"
#include "formats/swf/placement.h"

namespace glim {

class CKeyFrame;
class CFunMovie;
class CAction;
namespace swf {
class SwfWriterBase;
}

// Writes the frame actions of the key frame as one DoAction tag (none when
// they write no record). The compiled scripts' bytes go to the writer's
// statistics. False when the actions cannot be written (the writer failed
// with the builder's message).
bool WriteFrameActions(swf::SwfWriterBase& w, const CKeyFrame& kf, ActionEmitContext& ctx);

// The first frame of a nested movie whose holder sets the movie's parameters (ctx.scriptPrefix)
// but whose key frame has no script to carry them: a DoAction of the prefix alone. Nothing when
// the prefix is empty or a script of the key frame carries it. False when the writer failed.
bool WriteScriptPrefixCarrier(swf::SwfWriterBase& w, const CKeyFrame& kf, ActionEmitContext& ctx);

// A script the export generates (the set-up of a frame's components) compiled
// as a frame script and written as one DoAction. False when the writer failed.
bool WriteGeneratedFrameScript(swf::SwfWriterBase& w, const std::string& script, ActionEmitContext& ctx);

// The condition records of a button's actions, one after the other in `out`,
// each record's size the distance to the next, the last one's 0.
void EmitButtonActions(const std::vector<const CAction*>& actions, swf::ActionBuilder& out, ActionEmitContext& ctx);

// The clip action records of a placed clip's scripts; ctx.clipEventFlags
// receives the events of all their handlers.
void EmitClipActions(const std::vector<const CAction*>& actions, swf::ActionBuilder& out, ActionEmitContext& ctx);

// The DefineButton2 actions of a button: its condition records written into
// the open tag, the scripts' bytes counted in the writer's statistics.
void WriteButtonActions(swf::SwfWriterBase& w, const std::vector<const CAction*>& actions, ActionEmitContext& ctx);

// The clip actions of a placement (PlaceObject::clipActions): the records of
// the clip's scripts, their events added to the writer's clip-event flags.
// The actions and ctx must outlive the placement's writing.
swf::ClipActionRecordsWriter ClipActionsWriter(const std::vector<const CAction*>& actions, ActionEmitContext& ctx);

// A nested movie exported as a sprite, with the id it was given.
struct InitClipMovie {
    const CFunMovie* movie = nullptr;
    std::uint16_t spriteId = 0;
};

// The init-clip pass: each movie whose first key frame holds a script action
// whose first script declares "#initclip" writes the #initclip parts of that
// key frame's scripts as one DoInitAction for its sprite. Movies go in the
// order their directives give (a directive without an order first, then
// ascending; equal orders as listed). Orders run from -1 up to 10 n - 1 for n listed movies; a
// movie ordered beyond that is left out. False when the writer failed.
bool WriteInitClipActions(swf::SwfWriterBase& w, const std::vector<InitClipMovie>& movies, ActionEmitContext& ctx);

}  // namespace glim
