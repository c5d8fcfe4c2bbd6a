#pragma once
// The registry of what a document can hold: for each shape kind its factories,
// record tags and writers, tween builder, drawing and SWF export; for each
// effect family its tags, writer and canned-effect seam; the actions and the
// skeleton support; and the record tags of the file format's own records.
//
// The document owns one and fills it once (RegisterBuiltInKinds); below the
// document every layer reads it through the const reference it is given.
// Types of the layers above the model appear only as forward-declared
// parameters of the functions those layers register.
//
// A null function means what the base classes do: nothing drawn, no tween
// built (one tween slot counted), the base record written, not exported.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "geom/geom_types.h"
#include "model/effect/effect.h"
#include "model/shape/kind.h"

namespace glim {

class BodyParse;
class CFunDoc;
class FunWriter;
class FunDocContext;
class MovieContext;
class CFunMovie;
class CShapeParent;
class ShapeByFrame;
class CTweenShape;
class CEffect;
class CAction;
class CKeyFrame;
class CSkeleton;
class CShapeFont;
class CGlyphHolder;
class KindRegistry;
class SvgWriter;
struct TweenBuildArgs;
struct BitmapFileImage;
struct CannedEffectValues;
enum class CannedEffectKind;
namespace app {
class ByteGrid;
}
namespace draw {
struct StateDrawArgs;
struct StepDrawArgs;
struct MarkArgs;
}  // namespace draw
namespace swf {
struct ShapeStateExport;
struct ShapeDefinition;
struct MorphShapeDefinition;
struct EffectExport;
struct OwnCharacter;
struct SymbolInstance;
class SwfWriterBase;
}  // namespace swf

// Reads the record after its tag line; false after its message ends the parse.
using FunTagHandler = std::function<bool(BodyParse&)>;

struct KindEntry {
    KindId kind = nullptr;
    // Factories (import, paste and tests make objects by class name).
    std::unique_ptr<CShapeParent> (*makeParent)() = nullptr;
    std::unique_ptr<ShapeByFrame> (*makeState)() = nullptr;
    // Tweens of a key frame's state towards its neighbours.
    void (*countTweens)(const ShapeByFrame&, int& count) = nullptr;
    int (*buildTweens)(ShapeByFrame&, const TweenBuildArgs&, CFunMovie&, MovieContext&) = nullptr;
    // The mask tween of a state of this kind used as a mask (the moving mask that clips the shapes
    // it masks), built by the tweens of a masked shape; null: the kind's masks have none made so.
    std::unique_ptr<CTweenShape> (*makeMaskTween)(CFunDoc*, int outline, ShapeByFrame* start, int steps,
                                                  ShapeByFrame* end, int kept) = nullptr;
    // Record tags (the first is written, all are read) and writers.
    std::vector<std::string_view> parentTags, stateTags;
    FunTagHandler readParent, readState;
    bool (*writeParent)(const CShapeParent&, FunWriter&, FunDocContext&, bool allParents) = nullptr;
    bool (*writeState)(const ShapeByFrame&, FunWriter&, FunDocContext&, bool allParents) = nullptr;
    // Drawing of a state, of its point marks and of one step of its tweens.
    void (*draw)(ShapeByFrame&, const draw::StateDrawArgs&) = nullptr;
    void (*drawMarks)(const ShapeByFrame&, const draw::MarkArgs&) = nullptr;
    void (*drawTweenStep)(const CTweenShape&, int step, const draw::StepDrawArgs&) = nullptr;
    // The state's cells in the view's line-clearance grid, from the view origin.
    void (*paintGrid)(const ShapeByFrame&, app::ByteGrid&, PointI origin) = nullptr;
    // SWF export: the state's shape definition and a tween's morph; a kind
    // without defineSwf is not exported.
    bool (*defineSwf)(const ShapeByFrame&, std::uint16_t id, const swf::ShapeStateExport&,
                      swf::ShapeDefinition& out) = nullptr;
    bool (*morphSwf)(const CTweenShape&, int frames, const swf::ShapeStateExport&,
                     swf::MorphShapeDefinition& out) = nullptr;
    // One in-between frame of a tween by the tween's own rules; false (or none): the body
    // defines the frame's step state with defineSwf.
    bool (*defineSwfStep)(const CTweenShape&, int step, const swf::ShapeStateExport&,
                          swf::ShapeDefinition& out) = nullptr;
    // SWF export of a kind that writes its own character tags instead of a
    // shape (texts): draws its ids from the writer, writes the definitions
    // when asked and tells what to place; false when the writer failed.
    bool (*writeSwfCharacter)(swf::SwfWriterBase&, const ShapeByFrame&, const swf::ShapeStateExport&,
                              bool writeDefinitions, swf::OwnCharacter& out) = nullptr;
    // SWF export of a symbol instance that shows a drawing every instance shares (non-text
    // symbols): which drawing, where and in which colour the instance shows it (false: it shows
    // nothing), and the drawing's definition in its own coordinates, written once per export.
    // The body uses them before defineSwf.
    bool (*placeSwfSymbol)(const ShapeByFrame&, swf::SymbolInstance& out) = nullptr;
    bool (*defineSwfSymbol)(const ShapeByFrame&, const swf::ShapeStateExport&, swf::ShapeDefinition& out) = nullptr;
    // The state as SVG; a kind without it writes nothing.
    bool (*writeSvg)(const ShapeByFrame&, SvgWriter&) = nullptr;
    // Conversions; a kind without them is left as it is. A shape's symbol
    // version (`ask` and `answer` are the settings carried from shape to
    // shape) and a symbol instance's plain version are new states (null:
    // none); a text adds its characters (or its outlines as point shapes)
    // to the key frame, the new shapes to the document's current movie, and
    // answers true when it was replaced.
    // The symbol conversions file what they make in `movie`; the symbol version
    // replaces the shape's states in the movie's other key frames than `current` too.
    std::unique_ptr<ShapeByFrame> (*convertToSymbol)(ShapeByFrame&, CFunMovie& movie, CKeyFrame& current, int& ask,
                                                     int& answer) = nullptr;
    std::unique_ptr<ShapeByFrame> (*convertToShape)(ShapeByFrame&, CFunMovie& movie) = nullptr;
    bool (*breakIntoCharacters)(ShapeByFrame&, CKeyFrame&, MovieContext&) = nullptr;
    bool (*convertToPointShapes)(ShapeByFrame&, CKeyFrame&, MovieContext&) = nullptr;
    // A copy of a state as a new shape of the movie (its parent copied under the
    // movie's next label for the kind, on the next free level, in the movie's
    // lists); a container copies its members by their own kinds. Null: the kind
    // is not copied so.
    std::unique_ptr<ShapeByFrame> (*duplicateAsNewShape)(const ShapeByFrame&, CFunMovie&,
                                                         const KindRegistry&) = nullptr;
};

struct EffectFamilyInfo {
    std::string_view name;
    EffectList list;  // which of the shape's effect lists holds the family's effects
};
using EffectFamilyId = const EffectFamilyInfo*;

struct EffectFamilyEntry {
    EffectFamilyId family = nullptr;
    std::vector<std::string_view> tags;
    FunTagHandler read;
    bool (*write)(const CEffect&, FunWriter&, FunDocContext&) = nullptr;
    // The canned effects the user adds from the effect commands.
    std::unique_ptr<CEffect> (*makeCanned)(CannedEffectKind, const CannedEffectValues&) = nullptr;
    void (*modifyCanned)(CEffect&, CannedEffectKind, const CannedEffectValues&) = nullptr;
    bool (*exportSwf)(const CEffect&, const ShapeByFrame&, swf::EffectExport&) = nullptr;
};

struct ActionEntry {
    std::vector<std::string_view> tags;
    FunTagHandler read;
    bool (*write)(const CAction&, FunWriter&, FunDocContext&) = nullptr;
};

// Bones: how skeletons are made and written (after their owner's record, with
// the owner's all-parents flag); without them no skeleton is made or written.
struct SkeletonSupport {
    std::unique_ptr<CSkeleton> (*make)() = nullptr;
    bool (*write)(const CSkeleton&, FunWriter&, FunDocContext&, bool allParents) = nullptr;
    // The points of the skeleton's bones and their joint marks, drawn with the
    // marks of the state that owns the skeleton.
    void (*drawMarks)(CSkeleton&, const draw::MarkArgs&) = nullptr;
};

class KindRegistry {
public:
    KindRegistry();
    ~KindRegistry();
    KindRegistry(const KindRegistry&) = delete;
    KindRegistry& operator=(const KindRegistry&) = delete;

    // Each Add answers false, and adds nothing, when the kind or family is
    // already registered or any of its tags is; the first registration stays.
    bool AddKind(KindEntry entry);
    bool AddFunTag(std::string_view tag, FunTagHandler handler);
    bool AddEffectFamily(EffectFamilyEntry entry);
    bool AddAction(ActionEntry entry);
    void SetSkeletonSupport(SkeletonSupport support) { m_Skeletons = support; }
    // Writers of a movie's fonts (with their glyphs) and glyph holders; while
    // none is set, a movie that holds any cannot be saved.
    using FontWriter = bool (*)(const CShapeFont&, FunWriter&, FunDocContext&, bool allParents);
    using GlyphHolderWriter = bool (*)(const CGlyphHolder&, FunWriter&, FunDocContext&, bool allParents);
    void SetFontWriter(FontWriter write) { m_FontWriter = write; }
    void SetGlyphHolderWriter(GlyphHolderWriter write) { m_GlyphHolderWriter = write; }
    FontWriter GetFontWriter() const { return m_FontWriter; }
    GlyphHolderWriter GetGlyphHolderWriter() const { return m_GlyphHolderWriter; }
    // The reader of the bitmap files that plain bitmap objects load; false after its own message
    // (if any). While none is set, such a bitmap cannot be loaded.
    using BitmapFileReader = bool (*)(const std::string& path, BitmapFileImage& out);
    void SetBitmapFileReader(BitmapFileReader read) { m_BitmapFileReader = read; }
    BitmapFileReader GetBitmapFileReader() const { return m_BitmapFileReader; }

    // Null when the kind is not registered.
    const KindEntry* Find(KindId kind) const;
    const KindEntry* Find(const ShapeByFrame& state) const;
    const KindEntry* FindByClassName(std::string_view parentClass) const;
    // The state copied as a new shape of the movie by its kind's entry; null when
    // the kind has none or the copy could not be made.
    std::unique_ptr<ShapeByFrame> DuplicateAsNewShape(const ShapeByFrame& state, CFunMovie& movie) const;
    // The handler of a record tag of any kind, effect, action or the format's own records.
    const FunTagHandler* FindFunTag(std::string_view tag) const {
        auto it = m_Tags.find(tag);
        return it == m_Tags.end() ? nullptr : &it->second;
    }
    const EffectFamilyEntry* FindEffectFamily(EffectFamilyId family) const;
    // The family that makes the canned effects; null when none does.
    const EffectFamilyEntry* CannedFamily() const;
    const SkeletonSupport& Skeletons() const { return m_Skeletons; }
    std::size_t KindCount() const { return m_Entries.size(); }
    // Every record tag, sorted.
    std::vector<std::string> FunTags() const;

private:
    bool TagsFree(const std::vector<std::string_view>& tags) const;
    void AddTags(const std::vector<std::string_view>& tags, const FunTagHandler& handler);

    // Looked up once for every record of a document (millions in a large
    // one): hashed, and found by the line itself without making a string of it.
    // Tags are a few bytes: FNV-1a over them, inline, costs less than the
    // library's hash made for long keys.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const noexcept {
            std::uint64_t h = 0xcbf29ce484222325ULL;
            for (const char c : tag) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
            return static_cast<std::size_t>(h);
        }
    };
    std::unordered_map<std::string, FunTagHandler, TagHash, std::equal_to<>> m_Tags;
    std::vector<KindEntry> m_Entries;
    std::vector<EffectFamilyEntry> m_Families;
    std::vector<ActionEntry> m_Actions;
    SkeletonSupport m_Skeletons;
    FontWriter m_FontWriter = nullptr;
    GlyphHolderWriter m_GlyphHolderWriter = nullptr;
    BitmapFileReader m_BitmapFileReader = nullptr;
};

}  // namespace glim
