#pragma once
// Plays the records of an EMF file into the plain item form, keeping a small device context of
// its own: the selected pen and brush, the object table, the current position, the mapping mode
// and the shapes of the current path. Logical units become stage pixels one to one; at the end
// shapes nobody sees are removed, a picture larger than the stage box is fitted into it, and the
// metric, English and twips mapping modes are turned upright.
//
// The importer builds one vertex shape per item; a shape with a picture gets the picture, written
// as "<prefix>_Img<number>.bmp" and loaded as the document's picture, as its bitmap fill (a
// picture that cannot be loaded leaves its shape out). Records are played until the key frame
// would hold too many shapes, counting the shapes it held before.

#include "formats/emf/emf_records.h"
#include "formats/vector/vector_items.h"

#include <string>
#include <vector>

namespace glim::formats::emf {

inline constexpr const char* kUncodedMessage = "uncoded functions were encountered.";
inline constexpr const char* kTooManyShapesMessage = "Too many shapes so some not imported.";
// Records met while the key frame holds more shapes than this are skipped.
inline constexpr int kMaxKeyFrameShapes = 4096;

struct EmfPlayOptions {
    int level = 1;           // point reduction, 0 "None" to 3 "9 to 1"
    int existingShapes = 0;  // shapes the key frame held before the import
};

// A picture of a raster record, to be written as "<prefix>_Img<number>.bmp" and to fill the item
// that shows it (a rectangle of the picture's size at the origin).
struct EmfPlacedPicture {
    int number = 0;  // counts the pictures of one import from 0
    int width = 0;
    int height = 0;
    const EmfPicture* picture = nullptr;  // within the played file
};

struct EmfPlayResult {
    int result = 0;  // 1 when drawing records were converted, else 0 (and no items)
    std::vector<VectorItem> items;
    // Parallel to the items: whether the shape's parent keeps its import mark, which the path
    // records steer (a path begun clears it on every shape of the key frame).
    std::vector<bool> marks;
    bool pathBegun = false;                  // the shapes that were there before lose their marks too
    std::vector<EmfPlacedPicture> pictures;  // VectorShape::picture indexes these
    std::vector<std::string> messages;
    int mappingMode = 1;
    int drawingRecords = 0;
    int rasterRecords = 0;
    int uncodedRecords = 0;
};

EmfPlayResult PlayEmf(const EmfFile& file, const EmfPlayOptions& options = {});

// The file name of a picture: the image folder, then the metafile's name without its extension
// (its last four characters), "_Img", the number and ".bmp".
std::string PictureFileName(const std::string& imageFolder, const std::string& metafilePath, int number);

}  // namespace glim::formats::emf
