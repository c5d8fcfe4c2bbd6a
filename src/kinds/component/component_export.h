#pragma once
// What the SWF export writes for the Flash 6 components of a key frame: one
// frame script that makes the shared style object and then sets up every
// Flash 6 component the frame shows for the first time (or again after an
// absence).

#include <string>

#include "geom/geom_types.h"

namespace glim {

class CFunMovie;
class CShapeParent;
struct ActionEmitContext;
namespace swf {
class SwfWriterBase;
}

// Whether a shape of the movie is a component in its Flash 6 version (which
// needs player 6 and the Flash 6 control library).
bool HasFlash6Component(const CFunMovie& movie);
// Whether the shape is one.
bool IsFlash6Component(const CShapeParent& shape);

// The frame script of key frame k: "myStyle = new VStyleFormat();" and the
// placement script of each Flash 6 component state that key frame `k - 1`
// (none before `firstFrame`) does not hold too. False, with the script left
// empty, when the frame places no Flash 6 component; a frame whose only such
// component writes no placement (a slider) still gets the style line.
bool BuildComponentFrameScript(const CFunMovie& movie, int k, int firstFrame, std::string& script);

// Compiles that script as a script action and writes it as a DoAction; nothing
// when the frame has no Flash 6 component. False when the writer failed.
bool WriteComponentFrameScript(swf::SwfWriterBase& w, const CFunMovie& movie, int k, int firstFrame,
                               ActionEmitContext& ctx);

// The control library of Flash 6 components for the writer's version, copied from its file in
// `binFolder` into a DoAction of its own. A library that cannot be read leaves that DoAction
// empty, with the reason in `message`, and the export goes on. False when the writer failed.
bool WriteComponentLibrary(swf::SwfWriterBase& w, const std::string& binFolder, std::string& message);

}  // namespace glim
