#pragma once
// Forward declarations of the classes the shape model refers to but does not
// define.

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

}  // namespace glim
