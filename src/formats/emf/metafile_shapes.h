#pragma once
// What the EMF and WMF playbacks share: the object table of pens and brushes, the point-reduction
// levels, and polygons smoothed into curve vertices.

#include "formats/vector/vector_items.h"
#include "geom/point.h"

#include <array>
#include <vector>

namespace glim::formats::emf {

enum ObjectKind : int {
    kObjectFree = 0,
    kObjectPen = 1,
    kObjectBrush = 2,
    kObjectPalette = 5,
    kObjectFont = 6,
    kObjectRegion = 8,
};

struct GdiObjectEntry {
    int red = 255;
    int green = 255;
    int blue = 255;
    int width = 0;
    int filled = 1;
    int kind = kObjectFree;

    ColorRef Color() const { return MakeRgb(red, green, blue); }
    void SetColor(ColorRef c) {
        red = RedOf(c);
        green = GreenOf(c);
        blue = BlueOf(c);
    }
};

class GdiObjectTable {
public:
    static constexpr int kSize = 2048;

    // The entry at an index, or null for an index outside the table.
    GdiObjectEntry* At(long long index) {
        return index >= 0 && index < kSize ? &m_entries[static_cast<size_t>(index)] : nullptr;
    }
    // The lowest free index, or -1.
    int FindFree() const;

private:
    std::array<GdiObjectEntry, kSize> m_entries{};
};

// The point-reduction level chosen in the "Reduction in Points" dialog: 0 "None", 1 "2 to 1",
// 2 "4 to 1", 3 "9 to 1".
struct ReductionLevel {
    int level = 0;
    int stride = 1;            // points per group
    int fitCount = 1;          // points of a group handed to the curve fitter
    std::vector<int> offsets;  // which points of a group, counted from its start

    static ReductionLevel Of(int level);
};

// A new shape of a metafile with its paint.
VectorShape MetafileShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled);

using ::glim::PointD;

// Adds the vertices of a polygon. With a level above 0, a polygon of more than four groups whose
// points lie smoothly (mean squared distance of each point from the midpoint of its neighbours at
// most 6) becomes one fitted curve vertex per group; the points after the last whole group are
// kept (all of them, or with `keepAllRemaining` false only the middle one) when there are more
// than four, else dropped. Otherwise every point becomes a straight vertex.
void AddSmoothedPolygon(VectorShape& shape, const std::vector<PointD>& points, const ReductionLevel& level,
                        bool keepAllRemaining);

}  // namespace glim::formats::emf
