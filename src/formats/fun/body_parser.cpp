#include "formats/fun/body_parser.h"

#include <cstdio>
#include <string>

#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"

namespace glim {

int& BaseCountOf(BaseCounts& base, CountedList list) {
    switch (list) {
        case CountedList::ShapeParents:
            return base.m_nBaseShapeParents;
        case CountedList::BonesParents:
            return base.m_nBaseBonesParents;
        case CountedList::Fonts:
            return base.m_nBaseFonts;
        case CountedList::GlyphHolders:
            return base.m_nBaseGlyphHolders;
        case CountedList::CharGlyphParents:
            return base.m_nBaseCharGlyphParents;
        case CountedList::SymbolGlyphParents:
            return base.m_nBaseSymbolGlyphParents;
        case CountedList::Sounds:
            return base.m_nBaseSounds;
        case CountedList::Bitmaps:
            return base.m_nBaseBitmaps;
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

bool BodyParse::ReadListIndex(CountedList list, int listSize, const FunTag& tag, std::string_view className, int& entry,
                              bool allowNone) {
    int v = m_in.ReadInt();
    if (v == -1 && !allowNone) return m_in.BadValue(tag.Shown(), className);
    return ResolveIndex(v, list, listSize, tag, className, entry);
}

void BodyParse::PushNested(CFunMovieHolder* holder, CFunMovie* movie, const BaseCounts& nestedBase) {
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

bool ParseBody(FunReader& in, CFunFile& reader) {
    BodyParse parse(in, reader);
    FunDocContext& doc = reader.Doc();
    const KindRegistry& tags = doc.Kinds();
    doc.m_Settings.m_strRippleMode.clear();
    std::string_view line;
    while (in.NextLine(line)) {
        const FunTagHandler* handler = tags.FindFunTag(line);
        if (!handler) return in.Fail("unknown tag " + std::string(line));
        if (!(*handler)(parse)) return false;
        if (parse.ended) return true;
    }
    return in.Fail("File is corrupted. End tag was not reached.");
}

}  // namespace glim
