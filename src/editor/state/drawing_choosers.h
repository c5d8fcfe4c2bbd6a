#pragma once
// The choosers the drawing tools and shape commands open: Add Clip Art's placement, the shape
// count and line thickness, the line style, Ease In/Out and the embedded font characters. The
// main window implements every function; a test gives a fake. Without one bound, each command
// does what its comment on MainWindowController::drawingChoosers says.

namespace glim::editor {

class AddClipArtModel;
class EaseChooser;
struct EmbedFontChoice;
struct LineStyleChoice;
struct ShapeCountChoice;

class DrawingChoosers {
public:
    virtual ~DrawingChoosers() = default;

    // Each is true for OK ("Continue" for Add Clip Art), the model then holding the choice.
    virtual bool AddClipArt(AddClipArtModel& model) = 0;
    // "Star Shape", "Polygon Shape" and "Line Thickness".
    virtual bool ShapeCount(ShapeCountChoice& choice) = 0;
    virtual bool LineStyle(LineStyleChoice& choice) = 0;
    // "Ease In/Out" on the opened chooser.
    virtual bool Ease(EaseChooser& chooser) = 0;
    // "Embed Font Characters in SWF".
    virtual bool EmbedFont(EmbedFontChoice& choice) = 0;
};

}  // namespace glim::editor
