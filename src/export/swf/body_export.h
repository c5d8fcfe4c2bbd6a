#pragma once

#include <functional>
#include <optional>

#include "export/swf/effect_stand_in.h"
#include "export/swf/shape_export.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/units.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeParent;
class KindRegistry;
class ShapeByFrame;
}  // namespace glim

namespace glim::swf {
class MediaExport;
class NestedMovieExport;
}  // namespace glim::swf

// The body of a movie: its frames, with the definitions and placements of the
// vertex shapes of each key frame.
namespace glim::swf {

struct BodyExportOptions {
    // A nested movie is written in two passes with the same ids: definitions
    // only (definePass), then control tags only (controlPass).
    bool nested = false;
    bool definePass = false;
    bool controlPass = false;
    // The stage's top-left corner in the workspace, subtracted from every
    // coordinate of the main movie (0 for nested movies).
    Twips stageOffsetX, stageOffsetY;
    BitmapFillContext bitmapContext = BitmapFillContext::MainMovie;
    // The shape a preview marks in the whole movie: it never leaves the display list between
    // frames, a new drawing taking its old one's place.
    const CShapeParent* previewed = nullptr;
    // Writes the frame actions of a key frame or alternate frame (shown at
    // frame index `index`) into its first frame, before that frame's
    // ShowFrame; false stops the export. None: the movie is written without
    // actions.
    std::function<bool(SwfWriterBase&, const CKeyFrame&, int index)> frameActions;
    // The document has a preloader: a main movie of one frame gets two more,
    // the first stopping the movie, so that the preloader's loop ends there.
    bool preloaderStop = false;
    // The movie is another document's, played as the preloader in front of the main movie: its
    // end gets neither the stop frames nor the frames of motion scripts.
    bool preloaderBody = false;
    // The sounds and bitmaps of the export (defined once, started, streamed); none: the movie is
    // written without them.
    MediaExport* media = nullptr;
    // Writes the document's background image as bitmap `bitmapId` and the rectangle `shapeId` that
    // shows it; false stops the export. The body places the rectangle at depth 1 in the first
    // frame and every object one depth higher. None: no background image.
    std::function<bool(SwfWriterBase&, uint16_t bitmapId, uint16_t shapeId)> background;
    // A template movie (".swt"): texts carry their text-format records.
    bool templateFile = false;
    // The movie clips and buttons of the export, each written once and placed by its instances;
    // none: they are left out.
    NestedMovieExport* nestedMovies = nullptr;
    // The shape that holds this nested movie (null for the main movie and library clips).
    CShapeParent* holder = nullptr;
    // The clip actions of a clip placed anew (its script's handlers) through the state it is
    // placed with; none, or an empty writer: the clip is placed without.
    std::function<ClipActionRecordsWriter(const CShapeParent&, const ShapeByFrame&)> clipActions;
    // Writes the condition records of the actions of a button that `placing` holds into its open
    // DefineButton2; false stops the export. None: every button answers a release with no actions.
    std::function<bool(SwfWriterBase&, const CFunMovie& placing, const CShapeParent&)> buttonActions;
    // Writes the DoInitAction tags of the nested movies into the main movie's first frame, before
    // its frame actions; false stops the export. None: no init clips.
    std::function<bool(SwfWriterBase&)> initClipActions;
    // The clip that stands in for a state of a shape with a letter-by-letter effect (its sprite
    // already defined); nothing: the state is exported as it is. None: no shape has one.
    std::function<std::optional<EffectStandIn>(const ShapeByFrame&)> effectStandIn;
};

// Writes the frames of the movie: per key frame (skipping marked ones) its
// label, its shapes defined and placed in the first of its frames, one
// ShowFrame per frame (the last key frame has one frame), and the removal of
// shapes that the next key frame no longer holds. A shape that the next key
// frame holds unchanged stays on the display list; a changed one is defined
// again and put in place of the old one. A tween that moves along a curved
// easing or a motion path may be written as one morph moved by ratio instead,
// when that is smaller; a morph is removed before anything but another morph
// takes its depth. Shape parents are sorted by level
// and get their export depth (a drop shadow takes the depth below its shape;
// a parent that no key frame holds gives up its depth). Shapes are defined
// and morphed by their kinds in `kinds`; a shape whose kind defines no SWF
// shape is not exported.
// Returns false when the writer failed.
bool ExportSwfBody(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& options, const KindRegistry& kinds);

}  // namespace glim::swf
