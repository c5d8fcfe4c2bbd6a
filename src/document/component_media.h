#pragma once
// What the SWF export adds for the slide show and media player components: the slides' images and
// sounds with their asset names, the media player styles the movie uses, and the clip script of
// a Flash 8 component's placement, which for a media player takes its skin's load script and the
// frequency-data files beside the document.

#include <string>
#include <vector>

#include "formats/swf/assets.h"

namespace glim {

class CFunDoc;
class CShapeComponent;
class CComponentByFrame;
namespace swf {
class SwfWriterBase;
}

// Marks each media player style of the document used when a media player of the movie tree names
// it as its skin, and unused otherwise. Without `components` (the tree is known to hold no
// component) the tree is not walked.
void MarkUsedMediaPlayerStyles(CFunDoc& doc, bool components = true);

// Whether the movie tree holds a slide show bound to the slide-show clip of the components
// document (its images and sounds are then exported); false without `components`, as above.
bool UsesSlideShowComponent(CFunDoc& doc, bool components = true);

// Whether a slide show of the movie tree has a transition that needs the transitions bitmap.
bool SlideShowsUseTransitions(CFunDoc& doc);

// The images of every slide show of the movie tree, then their sounds, each numbered by its own
// counter from 0 in tree order; their asset entries (only what was defined) go to `assets`. A
// file that is not there is reported and left out. False when the writer failed.
bool WriteSlideShowMedia(CFunDoc& doc, swf::SwfWriterBase& w, std::vector<swf::ExportedAsset>& assets);

// The clip script of a Flash 8 component placed by the state, for its size in whole pixels.
std::string ComponentClipScript(const CFunDoc& doc, const CShapeComponent& component, const CComponentByFrame& state);

}  // namespace glim
