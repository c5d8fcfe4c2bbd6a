#pragma once
// The body parser: reads the records after the header up to "$end$". Each
// record starts with a tag line; the handler the document's registry holds
// for the tag makes the object, lets it read its own tokens and files it with
// its owner, which is the most recent object of the owning kind
// (BodyParse::cur).
//
// A kind adds the tags of its classes from its registration, without touching
// this folder:
//
//   entry.stateTags = {"$ns$", "$nsidedbyframe$"};
//   entry.readState = ReadNSidedByFrame;     // bool ReadNSidedByFrame(glim::BodyParse&)
//
// or registry.AddFunTag("$gra$", ReadGradientFill) for a record of no kind.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"

namespace glim {

class CFunFile;
class FunReader;
class CShapeParent;
class ShapeByFrame;
class CKeyFrame;
class CEffect;
class CShapeFont;
class CGlyphHolder;
class CGradientSample;
class CGradient;
class CSkeleton;
class CSharedJoint;
class CSlidePage;

// The eight counted lists of a movie (base counts apply to them).
enum class CountedList {
    ShapeParents,
    BonesParents,
    Fonts,
    GlyphHolders,
    CharGlyphParents,
    SymbolGlyphParents,
    Sounds,
    Bitmaps,
};
int& BaseCountOf(BaseCounts& base, CountedList list);

// An object the parser keeps alive between two records (the nested-movie
// owner of "$mcl$"/"$btl$" until "$mcel$"), whatever its type.
using ParserOwned = std::unique_ptr<void, void (*)(void*)>;
template <class T>
ParserOwned MakeParserOwned(std::unique_ptr<T> object) {
    return ParserOwned(object.release(), [](void* p) { delete static_cast<T*>(p); });
}

// Current objects of a parse. None is owned (but the nested-movie owner).
struct BodyCurrent {
    CShapeParent* shapeParent = nullptr;
    ShapeByFrame* state = nullptr;  // per-frame or glyph state
    CKeyFrame* keyFrame = nullptr;
    CEffect* effect = nullptr;
    CShapeFont* font = nullptr;
    CGlyphHolder* glyphHolder = nullptr;
    CGradientSample* gradientSample = nullptr;
    CGradient* gradient = nullptr;
    CSkeleton* skeleton = nullptr;
    CSharedJoint* joint = nullptr;
    CSlidePage* slidePage = nullptr;
    ParserOwned nestedOwner{nullptr, [](void*) {}};
};

class BodyParse {
public:
    BodyParse(FunReader& in, CFunFile& reader);

    FunReader& In() { return m_in; }
    CFunFile& Reader() { return m_reader; }
    FunDocContext& Doc();

    BodyCurrent cur;

    // The list entry that index i of the text names: base + i, checked against
    // the list's present size. -1 gives -1 (none). Else "bad value for <tag>
    // in <className>" and false.
    bool ResolveIndex(int textIndex, CountedList list, int listSize, const FunTag& tag, std::string_view className,
                      int& entry);
    // Reads a value line as an index into a counted list and resolves it.
    bool ReadListIndex(CountedList list, int listSize, const FunTag& tag, std::string_view className, int& entry,
                       bool allowNone = true);

    // Nested movies: the enclosing movie, its holder and its base counts are
    // kept while the nested one is read, and made current again when it ends.
    void PushNested(CFunMovieHolder* holder, CFunMovie* movie, const BaseCounts& nestedBase);
    bool PopNested();  // false when no nested movie is open
    int NestingDepth() const { return static_cast<int>(m_enclosing.size()); }
    // The movies enclosing the current one, outermost first.
    std::vector<CFunMovie*> EnclosingMovies() const;

    // Set by the end tags.
    bool ended = false;

private:
    FunReader& m_in;
    CFunFile& m_reader;
    struct Enclosing {
        CFunMovieHolder* holder;
        CFunMovie* movie;
        BaseCounts base;
    };
    std::vector<Enclosing> m_enclosing;
};

// Reads the body: 1 when it ended with an end tag, 0 after a message (an
// unknown tag gives "unknown tag <line>").
bool ParseBody(FunReader& in, CFunFile& reader);

}  // namespace glim
