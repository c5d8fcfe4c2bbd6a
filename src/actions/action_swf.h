#pragma once
// The SWF output of actions: each action writes its records into an action
// builder (the body of a DoAction tag, of a button's condition records or of
// a placement's clip actions); the export wraps them in their tags.
//
//   ActionEmitContext ctx;
//   ctx.movie = &movie;
//   swf::ActionBuilder out(6);
//   EmitSwf(action, out, ctx);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "script/avm1/action_builder.h"

namespace glim {

class Action;
class CFunMovie;
class MovieContext;
namespace script {
class AsScriptDocument;
}

struct ActionEmitContext {
    // The document scripts compile for (its version setting, frame labels,
    // folder); null compiles with the compiler's defaults.
    script::AsScriptDocument* scriptDocument = nullptr;
    // The movie whose key frames the go-to actions count.
    const CFunMovie* movie = nullptr;
    // Frames the export puts before the movie's own (a preloader's), counted
    // by the go-to actions of the top-level movie only.
    int preloaderFrames = 0;
    // The document's option to push a dynamic text's object name for its
    // variable name.
    bool variableIsObjectName = false;
    // Lines the first frame of a nested movie runs before its own script.
    std::string scriptPrefix;
    // Grows by the bytes of compiled scripts (the statistics' "Scripts").
    std::size_t scriptBytes = 0;
    // The event flags of every clip handler compiled, OR-ed.
    std::uint32_t clipEventFlags = 0;
};

// Position in `out` of no condition record.
inline constexpr std::size_t kNoConditionRecord = static_cast<std::size_t>(-1);

// Writes the action's records. A button form writes whole condition records
// whose size fields are left for the caller: the answer is the position of
// the size field of the last record it wrote (kNoConditionRecord when none).
std::size_t EmitSwf(const Action& action, swf::ActionBuilder& out, ActionEmitContext& ctx);

// The 0-based frame a go-to action's key frame starts at in the exported movie.
std::uint16_t GoToFrameNumber(const Action& action, const CFunMovie& movie, int preloaderFrames);

// The order of a script's "#initclip N" block among the movie's init clips:
// N, -1 for a block without an order, -2 when there is no usable block (none,
// a script that does not parse, or one last edited with errors).
int InitClipOrderOf(const Action& action, script::AsScriptDocument* document);

// The actions ProbeMovieActions compiles, in its order.
void ForEachProbedAction(const CFunMovie& movie, const std::function<void(const Action&)>& visit);

// Compiles every frame action of the movie's key frames (those inside a frame
// group excepted) and every action of its shapes into a scratch builder, for
// what the compiler tells `document` (the scripts that need player 6 or 7).
// Nothing is shown; false when the scratch output failed. `visited`, when given, is handed each
// action after it is compiled.
bool ProbeMovieActions(const CFunMovie& movie, script::AsScriptDocument* document,
                       const std::function<void(const Action&)>& visited = {});

}  // namespace glim
