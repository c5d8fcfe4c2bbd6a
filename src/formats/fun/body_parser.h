#pragma once
// The body parser: reads the records after the header up to "$end$". Each
// record starts with a tag line; the handler registered for the tag makes the
// object, lets it read its own tokens and files it with its owner, which is
// the most recent object of the owning kind (BodyParse::cur).
//
// A folder adds the tags of its classes without touching this folder:
//
//   static bool ReadNSidedByFrame(glim::BodyParse& p) { ... }
//   REGISTER_BODY_TAG("$ns$", ReadNSidedByFrame);
//   REGISTER_BODY_TAG("$nsidedbyframe$", ReadNSidedByFrame);
//
// or, from a function of its own, glim::RegisterBodyTag("$ns$", handler).
//
// Note: the registrar must sit in a source file that the program links in
// (a file whose other functions are used, such as the class's own .cpp).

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
  ShapeByFrame* state = nullptr;        // per-frame or glyph state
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
  bool ResolveIndex(int textIndex, CountedList list, int listSize, const FunTag& tag,
                    std::string_view className, int& entry);
  // Reads a value line as an index into a counted list and resolves it.
  bool ReadListIndex(CountedList list, int listSize, const FunTag& tag,
                     std::string_view className, int& entry, bool allowNone = true);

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

// A handler reads the record after its tag line; false after its message
// ends the parse.
using BodyTagHandler = std::function<bool(BodyParse&)>;

// Registers a tag; a tag registered twice keeps its first handler (and the
// second registration returns false).
bool RegisterBodyTag(std::string_view tag, BodyTagHandler handler);
const BodyTagHandler* FindBodyTag(std::string_view tag);

struct BodyTagRegistrar {
  BodyTagRegistrar(std::string_view tag, BodyTagHandler handler) {
    RegisterBodyTag(tag, std::move(handler));
  }
};

#define GLIM_BODY_CAT2(a, b) a##b
#define GLIM_BODY_CAT(a, b) GLIM_BODY_CAT2(a, b)
#define REGISTER_BODY_TAG(tag, handler) \
  static const ::glim::BodyTagRegistrar GLIM_BODY_CAT(glimBodyTag_, __COUNTER__) { tag, handler }

// Reads the body: 1 when it ended with an end tag, 0 after a message.
bool ParseBody(FunReader& in, CFunFile& reader);

}  // namespace glim
