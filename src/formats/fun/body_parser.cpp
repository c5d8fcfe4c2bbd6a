/*
 * Drives the reading of a document's body: each record line is matched to a handler, and that
 * handler takes whatever further lines its record has from the same reader. One BodyParse is
 * passed to every handler of a run, so the current objects, the end flag and the stack of
 * enclosing movies carry over from record to record. Indices in the text are relative to the base
 * counts of the current movie, which is why opening or closing a nested movie swaps the movie and
 * its base counts together.
 */
#include "formats/fun/body_parser.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"

namespace glim {

// Returns a reference, so a caller can change the count as well as read it. The line after the
// switch is reached only by a value that is none of the enumerators.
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
    // Handled before the base is added: with a base of 5, -1 would otherwise come out as entry 4,
    // an existing object.
    if (textIndex == -1) {
        entry = -1;
        return true;
    }
    // Summed as long long so that a huge index from the text cannot overflow int before the range
    // check. With a base of 5 and a list of 8, index 2 gives entry 7, while index 3 gives 8 and is
    // refused. On refusal entry is left as it was.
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
    // The enclosing state must be saved before the next two statements overwrite it in the
    // document.
    m_enclosing.push_back({doc.PeekCurrentMovieHolder(), doc.GetCurrentMovie(), doc.m_Base});
    doc.SetCurrentMovie(holder, movie);
    doc.m_Base = nestedBase;
}

bool BodyParse::PopNested() {
    if (m_enclosing.empty()) return false;
    // A reference into the stack, so the entry may be popped only after its three values are
    // restored.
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

// A document's records come in a few kinds over and over (a state, then its vertices one after
// another): the handlers of the short tags met are kept by the tags' bytes, so that most record
// lines are told by one comparison instead of a hash and a table's search.
class RecentTags {
public:
    // The registry is held by reference and the handlers found are kept as pointers into it, so it
    // must outlive this object and keep its handlers in place meanwhile.
    explicit RecentTags(const KindRegistry& tags) : m_tags(tags) {}

    const FunTagHandler* Find(std::string_view line) {
        if (line.size() > kLongest) return m_tags.FindFunTag(line);
        const std::uint64_t key = KeyOf(line);
        // The top 6 bits of the product choose one of 64 slots. Two tags that share a slot simply
        // replace each other, which costs a new search but never gives a wrong handler, as the
        // full key is compared.
        Entry& e = m_entries[(key * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits)];
        // An empty line has key 0, just like an unused slot; the handler test sends it on to the
        // registry.
        if (e.key == key && e.handler) return e.handler;
        const FunTagHandler* handler = m_tags.FindFunTag(line);
        if (handler) e = Entry{key, handler};
        return handler;
    }

private:
    // A tag of up to seven bytes and its length in one word: equal words, equal tags.
    static constexpr std::size_t kLongest = 7;
    // The length takes the lowest byte and the characters follow: "$c$" gives 0x24632403. Seven
    // characters fill the word exactly, hence kLongest.
    static std::uint64_t KeyOf(std::string_view line) {
        std::uint64_t key = line.size();
        for (std::size_t i = 0; i < line.size(); ++i)
            key |= std::uint64_t{static_cast<unsigned char>(line[i])} << (8 * (i + 1));
        return key;
    }
    struct Entry {
        std::uint64_t key = 0;
        const FunTagHandler* handler = nullptr;
    };
    static constexpr int kSlotBits = 6;
    const KindRegistry& m_tags;
    std::array<Entry, std::size_t{1} << kSlotBits> m_entries{};
};

}  // namespace

bool ParseBody(FunReader& in, CFunFile& reader) {
    BodyParse parse(in, reader);
    FunDocContext& doc = reader.Doc();
    RecentTags tags(doc.Kinds());
    // WriteDocHeader leaves "$rmode$" out when the mode is empty, so a mode from earlier must be
    // cleared here or it would outlast a text without the tag.
    doc.m_Settings.m_strRippleMode.clear();
    std::string_view line;
    while (in.NextLine(line)) {
        const FunTagHandler* handler = tags.Find(line);
        if (!handler) return in.Fail("unknown tag " + std::string(line));
        if (!(*handler)(parse)) return false;
        // Checked after each record, so lines behind the end tag stay unread.
        if (parse.ended) return true;
    }
    return in.Fail("File is corrupted. End tag was not reached.");
}

}  // namespace glim
