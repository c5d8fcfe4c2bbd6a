#pragma once
// Vector clip art into the current key frame, and the key frame out as an SVG file.
//
// Each import records one undo state in the current key frame (so one Undo takes the whole
// import back), deselects the frame's shapes, reads the file into the plain item list of
// formats/vector and builds one shape per item: an n-sided vertex shape with its fill, outline,
// transparencies and contours, or a static text in a font of the movie. The new shapes are
// selected; their parents carry the import mark. Shapes made before a reader stopped stay.
// Messages go to the host's message box, bare, in the order the reader gave them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/vector/vector_items.h"

namespace glim {

class CFunDoc;
class CFunMovie;

inline constexpr const char* kImportSvgAction = "Import SVG";
inline constexpr const char* kImportEmfAction = "Import EMF";
inline constexpr const char* kImportWmfAction = "Import WMF";
inline constexpr const char* kCouldNotCreateMessage = "Could not create the file";
// An SVG drawing read without an error that gave no shape: none of its shapes has a fill or an
// outline (the program keeps no shape it could not show), and it holds no text.
inline constexpr const char* kNothingToImportMessage =
    "Nothing was imported: the drawing holds no shape with a fill or an outline, and no text.";

// What the "Folder for Images" and "Reduction in Points" dialogs choose.
struct VectorImportOptions {
    int reduction = 1;        // 0 "None", 1 "2 to 1", 2 "4 to 1", 3 "9 to 1"
    std::string imageFolder;  // where pictures inside an EMF are written; empty: beside the metafile
};

// SVG: user units are stage pixels, so (0, 0) lands on the stage's top-left corner, where the
// SVG export writes it. False when the file could not be read or an element failed, and when it
// gave no shape: that import leaves the key frame and the document as they were (no undo state,
// not marked changed) and, read without an error, says kNothingToImportMessage.
bool ImportSvg(CFunDoc& doc, CFunMovie& movie, const std::string& path);
// EMF (and the eps and dxf names the command hands it, read by ImportDrawing): pictures inside are written as
// "<folder>/<name>_Img<n>.bmp" and become bitmap fills. False when nothing was drawn.
bool ImportEmf(CFunDoc& doc, CFunMovie& movie, const std::string& path, const VectorImportOptions& options = {});
bool ImportWmf(CFunDoc& doc, CFunMovie& movie, const std::string& path, const VectorImportOptions& options = {});
// The drawings the metafile import takes besides EMF (EPS and DXF), placed as it places a metafile picture:
// fitted into the stage box. Nothing changes when the file cannot be read (its message is shown);
// false when it gave no shapes.
bool ImportDrawing(CFunDoc& doc, CFunMovie& movie, const std::string& path);

// Adds the items to the movie's current key frame as new selected shapes, each (dx, dy) further
// on; no undo state is recorded. Answers the number of shapes made.
int AddVectorItems(CFunDoc& doc, CFunMovie& movie, const std::vector<formats::VectorItem>& items, float dx = 0,
                   float dy = 0);

// The shapes of the top-level movie's current key frame as an SVG 1.1 file: every shape
// (allShapes) or the selected ones; coordinates relative to the stage's top-left corner. The
// file is written beside its final name and renamed over it only when complete, so a failed
// export leaves an existing file as it was. False, with "Could not create the file" shown, when
// the file could not be written.
bool ExportSvg(CFunDoc& doc, const std::string& path, bool allShapes);

// File/Export Movie/As SVG: the "SVG Export" scope dialog (`chooseScope`: 0 the selected shapes,
// 1 all; nothing on Cancel; unset, its default, the selected shapes), then the save prompt named
// after the document (its file name without folder and extension; empty for a document without
// a folder), then the export. Nothing while a preview plays. False when nothing was written.
std::string SvgExportDefaultName(const std::string& documentPath);
bool ExportSvgCommand(CFunDoc& doc, const std::function<std::optional<int>()>& chooseScope = {});

}  // namespace glim
