#pragma once
// The DXF reader: a drawing of a CAD program, read through dxflib, to the plain item form, as the
// metafile import places its pictures. Lines, arcs, circles, ellipses, polylines (their bulges as
// arcs), splines, solid hatches and solid areas become shapes in the colours of their entities or
// layers; texts become static texts. Blocks are drawn where they are inserted. Drawing units
// become stage pixels one to one, y turned to grow downward, the drawing's top-left corner on the
// stage's; a drawing larger than the stage box is fitted into it.
//
// What the reader cannot turn into shapes (dimensions, pattern hatches, pictures, 3D faces and the
// like) is counted and reported once, as the metafile import reports the records it does not
// convert. A file that is no DXF, or one that ends before its end mark, gives nothing but its
// message. A drawing beyond the reader's bounds (counts larger than the data it holds, more points
// than kMaxDrawingPoints, inserts walked too many times over) gives nothing but its refusal, which
// names the file.

#include "formats/vector/vector_items.h"

#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::dxf {

struct DxfReadResult {
    bool ok = false;  // the file was read whole as DXF
    std::vector<VectorItem> items;
    std::vector<std::string> messages;  // each shown in a plain message box, in order
    int drawn = 0;                      // entities that became items
    int uncoded = 0;                    // entities that did not
    std::string refusal;                // why the drawing was refused ("it holds ..."); empty when it was not
};

// Larger files are not read.
inline constexpr long long kMaxDxfBytes = 256ll * 1024 * 1024;

DxfReadResult ReadDxf(std::string_view bytes);
DxfReadResult ReadDxfFile(const std::string& path);

}  // namespace glim::formats::dxf
