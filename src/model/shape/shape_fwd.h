#pragma once
// Forward declarations of the classes the shape model refers to but does not
// define, and the owning pointer used for objects of other subsystems.

#include <memory>

namespace glim {

class CFunDoc;
class FunDocContext;
class MovieContext;
class FunWriter;
class FunReader;
class CFunMovie;
class CFunMovieHolder;
class CKeyFrame;
class CEffect;
class CMotionPath;
class CShapeBitmap;
class CShapeFont;
class CSwfSound;
class CAction;
class CGlyphHolder;
class CSkeleton;
class CTweenShape;
class CSpriteGlyph;
class RasterCanvas;
namespace app {
class ByteGrid;  // base/memory/byte_buffer.h
}
struct DrawExtent;
class CSlideItem;
class CMediaItem;
class CContentItem;

class CShapeParent;
class ShapeByFrame;
class CVertexParent;
class CVertexByFrame;
class CGradient;

// Owning pointer for an object whose class lives in another subsystem: that
// subsystem installs the destroy function when it is linked in. Without it no
// such object can exist, so there is nothing to free.
template <class T>
struct ForeignDeleter {
    static inline void (*destroy)(T*) = nullptr;
    void operator()(T* p) const noexcept {
        if (p && destroy) destroy(p);
    }
};
template <class T>
using ForeignPtr = std::unique_ptr<T, ForeignDeleter<T>>;

}  // namespace glim
