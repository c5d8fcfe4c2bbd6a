#include "formats/fun/body_parser.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"

namespace glim {

int& BaseCountOf(BaseCounts& base, CountedList list) {
  switch (list) {
    case CountedList::ShapeParents: return base.m_nBaseShapeParents;
    case CountedList::BonesParents: return base.m_nBaseBonesParents;
    case CountedList::Fonts: return base.m_nBaseFonts;
    case CountedList::GlyphHolders: return base.m_nBaseGlyphHolders;
    case CountedList::CharGlyphParents: return base.m_nBaseCharGlyphParents;
    case CountedList::SymbolGlyphParents: return base.m_nBaseSymbolGlyphParents;
    case CountedList::Sounds: return base.m_nBaseSounds;
    case CountedList::Bitmaps: return base.m_nBaseBitmaps;
  }
  return base.m_nBaseShapeParents;
}

BodyParse::BodyParse(FunReader& in, CFunFile& reader) : m_in(in), m_reader(reader) {}

FunDocContext& BodyParse::Doc() { return m_reader.Doc(); }

bool BodyParse::ResolveIndex(int textIndex, CountedList list, int listSize, const FunTag& tag,
                             std::string_view className, int& entry) {
  if (textIndex == -1) {
    entry = -1;
    return true;
  }
  long long e = static_cast<long long>(BaseCountOf(Doc().m_Base, list)) + textIndex;
  if (textIndex < 0 || e >= listSize) return m_in.BadValue(tag.Shown(), className);
  entry = static_cast<int>(e);
  return true;
}

bool BodyParse::ReadListIndex(CountedList list, int listSize, const FunTag& tag,
                              std::string_view className, int& entry, bool allowNone) {
  int v = m_in.ReadInt();
  if (v == -1 && !allowNone) return m_in.BadValue(tag.Shown(), className);
  return ResolveIndex(v, list, listSize, tag, className, entry);
}

void BodyParse::PushNested(CFunMovieHolder* holder, CFunMovie* movie,
                           const BaseCounts& nestedBase) {
  FunDocContext& doc = Doc();
  m_enclosing.push_back({doc.PeekCurrentMovieHolder(), doc.GetCurrentMovie(), doc.m_Base});
  doc.SetCurrentMovie(holder, movie);
  doc.m_Base = nestedBase;
}

bool BodyParse::PopNested() {
  if (m_enclosing.empty()) return false;
  const Enclosing& e = m_enclosing.back();
  Doc().SetCurrentMovie(e.holder, e.movie);
  Doc().m_Base = e.base;
  m_enclosing.pop_back();
  return true;
}

std::vector<CFunMovie*> BodyParse::EnclosingMovies() const {
  std::vector<CFunMovie*> movies;
  for (const Enclosing& e : m_enclosing) movies.push_back(e.movie);
  return movies;
}

namespace {

// Looked up once for every record of a document (millions in a large one): hashed, and found
// by the line itself without making a string of it.
struct TagHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view tag) const noexcept { return std::hash<std::string_view>{}(tag); }
};
using TagRegistry = std::unordered_map<std::string, BodyTagHandler, TagHash, std::equal_to<>>;

TagRegistry& Registry() {
  static TagRegistry registry;
  return registry;
}

}  // namespace

bool RegisterBodyTag(std::string_view tag, BodyTagHandler handler) {
  auto [it, inserted] = Registry().emplace(std::string(tag), std::move(handler));
  if (!inserted) std::fprintf(stderr, "body tag %s registered twice\n", it->first.c_str());
  return inserted;
}

const BodyTagHandler* FindBodyTag(std::string_view tag) {
  auto& reg = Registry();
  auto it = reg.find(tag);
  return it == reg.end() ? nullptr : &it->second;
}

bool ParseBody(FunReader& in, CFunFile& reader) {
  BodyParse parse(in, reader);
  FunDocContext& doc = reader.Doc();
  doc.m_Settings.m_strRippleMode.clear();
  std::string_view line;
  while (in.NextLine(line)) {
    const BodyTagHandler* handler = FindBodyTag(line);
    if (!handler) return in.Fail("unknown tag " + std::string(line));
    if (!(*handler)(parse)) return false;
    if (parse.ended) return true;
  }
  return in.Fail("File is corrupted. End tag was not reached.");
}

// ---- tags of the body that make no model object ----

namespace {

bool EndTag(BodyParse& p) {
  p.ended = true;
  return true;
}

// Settings: the value is checked whatever the reader, kept only by the
// reader that opens the document.
template <auto Member>
bool FlagSetting(BodyParse& p, std::string_view tag) {
  bool value = false;
  // The message of these settings names no class.
  int v = p.In().ReadInt();
  if (v != 0 && v != 1) return p.In().Fail("bad value for " + std::string(tag));
  value = v == 1;
  if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = value;
  return true;
}

template <auto Member>
bool IntSetting(BodyParse& p) {
  int v = p.In().ReadInt();
  if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = v;
  return true;
}

template <auto Member>
bool TextSetting(BodyParse& p) {
  std::string v = p.In().ReadString();
  if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = std::move(v);
  return true;
}

bool RippleMode(BodyParse& p) {
  p.Doc().m_Settings.m_strRippleMode = p.In().ReadString();
  return true;
}

#define GLIM_FLAG_SETTING(tag, member)                                           \
  REGISTER_BODY_TAG(tag, [](BodyParse& p) {                                      \
    return FlagSetting<&DocSettings::member>(p, tag);                            \
  })

REGISTER_BODY_TAG("$end$", EndTag);
REGISTER_BODY_TAG("$endmovie$", EndTag);
REGISTER_BODY_TAG("$rmode$", RippleMode);
GLIM_FLAG_SETTING("$loop$", m_bLoop);
GLIM_FLAG_SETTING("$wm$", m_bTransparent);
GLIM_FLAG_SETTING("$j32$", m_bJpegForAlphaImages);
REGISTER_BODY_TAG("$sjq$", IntSetting<&DocSettings::m_nSkinJpegQuality>);
REGISTER_BODY_TAG("$fva$", TextSetting<&DocSettings::m_strFlashVars>);
REGISTER_BODY_TAG("$mdt$", TextSetting<&DocSettings::m_strMetaTitle>);
REGISTER_BODY_TAG("$mdd$", TextSetting<&DocSettings::m_strMetaDescription>);
REGISTER_BODY_TAG("$fol$", TextSetting<&DocSettings::m_strSwfSubfolder>);
GLIM_FLAG_SETTING("$ldf$", m_bLoadFirst);
GLIM_FLAG_SETTING("$lcp$", m_bFlash6Components);
GLIM_FLAG_SETTING("$lcp8$", m_bFlash8Components);
GLIM_FLAG_SETTING("$ltg$", m_bExportTransitionsGif);
GLIM_FLAG_SETTING("$zc$", m_bCompress);
REGISTER_BODY_TAG("$fv$", IntSetting<&DocSettings::m_nFlashVersion>);
REGISTER_BODY_TAG("$vo$", IntSetting<&DocSettings::m_bVarIsObjectName>);

// List sizes. The objects of a list are appended in the order they come, so
// the i-th object of the text lands at base + i without reserving entries;
// the count is only checked against what the text can still hold.
bool ListCount(BodyParse& p, const char* tag) {
  int n = 0;
  return p.In().ReadCount(tag, "CFunMovie", n, -1, /*allowNegative=*/true);
}

#define GLIM_COUNT_TAG(tag) \
  REGISTER_BODY_TAG(tag, [](BodyParse& p) { return ListCount(p, tag); })

GLIM_COUNT_TAG("$nso$");
GLIM_COUNT_TAG("$nbi$");
GLIM_COUNT_TAG("$ncp$");
GLIM_COUNT_TAG("$nfo$");
GLIM_COUNT_TAG("$ngp$");
GLIM_COUNT_TAG("$nho$");
GLIM_COUNT_TAG("$nbp$");
GLIM_COUNT_TAG("$nsp$");

bool FrameCount(BodyParse& p) {
  int n = 0;
  if (!p.In().ReadCount("$nfr$", "CFunMovie", n, -1, /*allowNegative=*/true)) return false;
  if (n > 0) p.Reader().SetKeyFrameCount(n);
  return true;
}
REGISTER_BODY_TAG("$nfr$", FrameCount);

bool Samples(BodyParse& p) {
  FunReader& in = p.In();
  int solid = 0, gradient = 0;
  bool ok = in.Expect("$nss$", "CFunDoc") &&
            in.ReadCount("$nss$", "CFunDoc", solid, -1, /*allowNegative=*/true) &&
            in.Expect("$ngs$", "CFunDoc") &&
            in.ReadCount("$ngs$", "CFunDoc", gradient, -1, /*allowNegative=*/true);
  if (!ok) {
    p.Reader().RestoreCurrentMovie();
    in.Close();
    return false;
  }
  if (p.Reader().IsDocumentOpen()) p.Doc().ReserveSamples(solid, gradient);
  return true;
}
REGISTER_BODY_TAG("$sam$", Samples);
REGISTER_BODY_TAG("$esa$", [](BodyParse&) { return true; });

}  // namespace

}  // namespace glim
