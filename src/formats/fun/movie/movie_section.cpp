/*
 * Saves a movie as its "$fnm$" section and supplies the functions that read the section's records
 * back. SaveMovie writes the header, the nine counts and then the nine lists, with the movie made
 * the document's current one meanwhile. On reading, the registered tag functions work on that
 * current movie and on the cursor in BodyParse, which carries the last key frame and shape parent
 * from one record to the next. "$mc$" and "$mce$" switch the current movie for a nested one and
 * back. Save numbers tie the two sides together: they are handed out from the document's counter,
 * read with each header and looked up by FindSavedMovie.
 */
#include "formats/fun/movie/movie_section.h"

#include <algorithm>
#include <memory>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/key_frame_records.h"
#include "formats/fun/records/media_records.h"
#include "formats/fun/records/scene_records.h"
#include "formats/fun/records/shape_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// Puts the document's current movie and holder back on every path.
class CurrentHolderScope {
public:
    // The old holder and movie are fetched in the initializers, before the body replaces them; the
    // destructor could not restore them otherwise.
    CurrentHolderScope(FunDocContext& doc, CFunMovieHolder* holder, CFunMovie* movie)
        : m_doc(doc), m_holder(doc.PeekCurrentMovieHolder()), m_movie(doc.GetCurrentMovie()) {
        doc.SetCurrentMovie(holder, movie);
    }
    ~CurrentHolderScope() { m_doc.SetCurrentMovie(m_holder, m_movie); }
    CurrentHolderScope(const CurrentHolderScope&) = delete;
    CurrentHolderScope& operator=(const CurrentHolderScope&) = delete;

private:
    FunDocContext& m_doc;
    CFunMovieHolder* m_holder;
    CFunMovie* m_movie;
};

// Stops at the first entry that is null or fails to write, and reports the list's own message.
template <class T, class WriteOne>
bool WriteList(FunWriter& out, const std::vector<std::unique_ptr<T>>& list, const char* failure, WriteOne write) {
    for (const auto& object : list) {
        // The writer expects no empty entry; one would shift every later index.
        if (!object || !write(*object)) return out.Fail(failure);
    }
    return true;
}

// Objects whose classes do not write a record yet cannot be saved.
template <class T>
bool WriteUnsupported(FunWriter& out, const std::vector<std::unique_ptr<T>>& list, const char* failure) {
    return list.empty() || out.Fail(failure);
}

// Objects written by the writer their kinds register: without one, as above.
template <class T, class Write>
bool WriteRegistered(FunWriter& out, const std::vector<std::unique_ptr<T>>& list, const char* failure, Write write,
                     FunDocContext& doc) {
    if (!write) return WriteUnsupported(out, list, failure);
    return WriteList(out, list, failure, [&](const T& object) { return write(object, out, doc, true); });
}

}  // namespace

// Key frames are not among these sizes. With 3 sounds already in the movie the sound base is 3, so
// sound 0 of a text read into it means entry 3.
BaseCounts ListSizesOf(const CFunMovie& movie) {
    BaseCounts b;
    b.m_nBaseShapeParents = movie.GetShapeParentCount();
    b.m_nBaseBonesParents = movie.GetBonesParentCount();
    b.m_nBaseFonts = movie.GetShapeFontCount();
    b.m_nBaseGlyphHolders = movie.GetGlyphHolderCount();
    b.m_nBaseCharGlyphParents = movie.GetCharGlyphParentCount();
    b.m_nBaseSymbolGlyphParents = movie.GetSymbolGlyphParentCount();
    b.m_nBaseSounds = movie.GetSoundCount();
    b.m_nBaseBitmaps = movie.GetShapeBitmapCount();
    return b;
}

bool SaveMovie(FunWriter& out, CFunMovie& movie, CFunMovieHolder* holder, FunDocContext& doc) {
    // Success without output: the counter is not raised and the movie keeps its fixed number.
    if (movie.m_bComponentMovie) return true;
    // Raised before use, so after a reset to 0 the first movie written gets 1. FindSavedMovie
    // takes 0 and below for no movie.
    ++doc.m_nSaveCounter;
    movie.SetSaveId(doc.m_nSaveCounter);
    CurrentHolderScope scope(doc, holder, &movie);
    // Runs before any count is taken, so that the counts describe the lists as the purge leaves
    // them.
    movie.PurgeUnusedVertexParents();

    out.Tag("$fnm$");
    out.TagInt("$si$", movie.m_SaveId);
    // ReadMovieHeader requires this token but drops its value.
    out.TagInt("$nr$", movie.GetUseCount());
    out.TagString("$des$", movie.m_Description);
    out.TagString("$lnk$", movie.m_LinkageName);
    out.TagInt("$nso$", movie.GetSoundCount());
    out.TagInt("$nbi$", movie.GetShapeBitmapCount());
    out.TagInt("$ncp$", movie.GetCharGlyphParentCount());
    out.TagInt("$nfo$", movie.GetShapeFontCount());
    out.TagInt("$ngp$", movie.GetSymbolGlyphParentCount());
    out.TagInt("$nho$", movie.GetGlyphHolderCount());
    out.TagInt("$nbp$", movie.GetBonesParentCount());
    out.TagInt("$nsp$", movie.GetShapeParentCount());
    out.TagInt("$nfr$", movie.GetKeyFrameCount());

    auto parent = [&](CShapeParent& p) { return fun::WriteParent(out, doc, p, true); };
    // The lists follow in the order of their counts, and the first failure skips the rest. Used
    // objects come before their users: glyph parents before the fonts and holders that draw with
    // them, and key frames last because their states refer to the parents.
    return WriteList(out, movie.m_Sounds, "saving m_Sounds -- pSound->Save(out)",
                     [&](CSwfSound& s) { return fun::WriteSound(out, doc, s, false); }) &&
           WriteList(out, movie.m_ShapeBitmaps, "saving m_ShapeBitmaps -- pBitmap->Save(out)",
                     [&](CShapeBitmap& b) { return fun::WriteBitmap(out, doc, b, false); }) &&
           WriteList(out, movie.m_CharGlyphParents, "saving m_CharGlyphParents -- pShape->Save(out)", parent) &&
           WriteRegistered(out, movie.m_ShapeFonts, "saving m_ShapeFonts -- pShapeFont->Save(out)",
                           doc.Kinds().GetFontWriter(), doc) &&
           WriteList(out, movie.m_SymbolGlyphParents, "saving m_SymbolGlyphParents -- pShape->Save(out)", parent) &&
           WriteRegistered(out, movie.m_GlyphHolders, "saving m_GlyphHolders -- pHolder->Save(out)",
                           doc.Kinds().GetGlyphHolderWriter(), doc) &&
           WriteList(out, movie.m_BonesParents, "saving m_BonesParents -- pShape->Save(out)", parent) &&
           WriteList(out, movie.m_ShapeParents, "saving m_ShapeParents -- pShape->Save(out)", parent) &&
           WriteList(out, movie.m_KeyFrames, "saving m_KeyFrames -- pFrame->Save(out)",
                     [&](CKeyFrame& k) { return fun::WriteKeyFrame(out, doc, k, true); });
}

bool WriteMovieLibrary(FunWriter& out, FunDocContext& doc) {
    for (CFunMovie* movie : doc.GetLibraryMovies()) {
        if (!movie || movie->m_bComponentMovie) continue;
        // The temporary holder needs a share in the movie's ownership. A movie that no shared
        // owner holds gives an empty handle and is passed over.
        MovieHandle handle = movie->weak_from_this().lock();
        if (!handle) continue;
        // The movie writes itself through a holder of its own, as a clip's would.
        CFunMovieHolder holder(std::move(handle));
        holder.m_bSymbol = movie->m_bSymbolMovie;
        // Taken before SaveMovie makes this holder the current one, so the parent is the holder
        // that was current around the library.
        holder.SetParent(doc.PeekCurrentMovieHolder());
        out.Tag(movie->m_bSymbolMovie ? "$btl$" : "$mcl$");
        // A failure leaves the section without its closing "$mcel$", so the caller must give up
        // the whole text.
        if (!SaveMovie(out, *movie, &holder, doc)) return false;
        out.Tag("$mcel$");
    }
    return true;
}

namespace {

void ClearSaveIndicesOnce(CFunMovie& movie, std::vector<const CFunMovie*>& seen) {
    if (std::find(seen.begin(), seen.end(), &movie) != seen.end()) return;
    // Noted before the descent, so a nesting that loops back ends here. It also means a movie
    // shown by two clips is walked once.
    seen.push_back(&movie);
    movie.SetSaveId(0);  // refused for component movies, which keep their number
    for (CFunMovie* nested : movie.GetNestedMovies()) {
        if (nested) ClearSaveIndicesOnce(*nested, seen);
    }
}

}  // namespace

void ClearSaveIndices(CFunMovie& movie) {
    std::vector<const CFunMovie*> seen;
    ClearSaveIndicesOnce(movie, seen);
}

// All numbers are cleared before any is given, with one shared list of visited movies, so the walk
// cannot wipe a number just assigned. For a library of A, a component and B, a save gives A 1 and
// B 2 and lists all three; an export lists the component alone and leaves the counter at 0.
void PrepareSaveIndices(FunDocContext& doc, CFunMovie& mainMovie, const std::vector<CFunMovie*>& library,
                        bool forExport) {
    std::vector<const CFunMovie*> seen;
    ClearSaveIndicesOnce(mainMovie, seen);
    for (CFunMovie* m : library) {
        if (m) ClearSaveIndicesOnce(*m, seen);
    }
    doc.m_nSaveCounter = 0;
    doc.m_SavedMovies.clear();
    for (CFunMovie* m : library) {
        if (!m) continue;
        if (m->m_bComponentMovie) {
            doc.m_SavedMovies.push_back(m);
        } else if (!forExport) {
            m->SetSaveId(++doc.m_nSaveCounter);
            doc.m_SavedMovies.push_back(m);
        }
    }
}

bool ReadMovieHeader(FunReader& in, CFunMovie& movie, FunDocContext& doc, bool apply) {
    static constexpr const char* kClass = "CFunMovie";
    int saveIndex = 0;
    if (!in.TagInt("$si$", kClass, saveIndex)) return false;
    // The reference count is built again by the holders that take the movie.
    if (!in.Expect("$nr$", kClass)) return false;
    in.ReadString();
    std::string description, linkage;
    if (!in.TagString("$des$", kClass, description)) return false;
    if (!in.TagString("$lnk$", kClass, linkage)) return false;
    // Values are stored only after every token was read, so a broken header leaves the movie's own
    // values as they were.
    if (apply) {
        movie.m_SaveId = saveIndex;
        movie.m_Description = std::move(description);
        movie.m_LinkageName = std::move(linkage);
    }
    // Listed even when apply is false; the movie then stands in the list under the number it
    // already had.
    doc.m_SavedMovies.push_back(&movie);
    return true;
}

bool IsMovieOpenForReading(BodyParse& parse, const CFunMovie* movie) {
    if (!movie) return false;
    if (parse.Doc().GetCurrentMovie() == movie) return true;
    std::vector<CFunMovie*> enclosing = parse.EnclosingMovies();
    return std::find(enclosing.begin(), enclosing.end(), movie) != enclosing.end();
}

// A missing holder or movie gets the same "bad value" answer as a movie nested in itself. The
// depth limit adds both depths: for a read into a movie 1500 deep, a nesting depth of 499 may
// still go one further, while 500 makes 2000 and is refused.
bool EnterNestedMovie(BodyParse& parse, CFunMovieHolder* holder, const char* tag, const char* className) {
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie || IsMovieOpenForReading(parse, movie)) {
        return parse.In().BadValue(tag, className);
    }
    // Counted from the main movie: a read into a movie deep in the tree may nest only the rest.
    if (parse.NestingDepth() + parse.Reader().RecordedMovieDepth() >= kMaxMovieNesting)
        return parse.In().Refuse(kNestingRefused);
    // The nested text counts its objects from 0, so the bases are the sizes of the nested movie's
    // lists, not of the enclosing one's.
    parse.PushNested(holder, movie, ListSizesOf(*movie));
    return true;
}

bool LeaveNestedMovie(BodyParse& parse) { return parse.PopNested(); }

CFunMovie* FindSavedMovie(BodyParse& parse, int saveNumber) {
    if (saveNumber <= 0) return nullptr;
    FunDocContext& doc = parse.Doc();
    const auto& saved = doc.m_SavedMovies;
    // Leaves out movies being read, even when their number matches, since a symbol inside one of
    // them would close a cycle.
    auto usable = [&](const CFunMovie* m) {
        return m && m->m_SaveId == saveNumber && !IsMovieOpenForReading(parse, m);
    };
    if (saveNumber >= kFirstComponentMovieNumber && saveNumber <= kLastComponentMovieNumber) {
        // Component movies keep their fixed number wherever they are listed.
        for (CFunMovie* m : saved)
            if (m && m->m_bComponentMovie && usable(m)) return m;
        // A number in the component range does not fall through to the ordinary movies.
        return nullptr;
    }
    // The movies this read listed, by the number each was read with: the list may hold movies of
    // other reads before them (the components document's among them), so a position says nothing.
    const std::size_t first = static_cast<std::size_t>(std::max(parse.Reader().SavedMovieBase(), 0));
    // Runs from the newest entry back, with i one above the index so that the unsigned count
    // cannot pass below zero. With 5 entries and a base of 2 it tries 4, 3 and 2.
    for (std::size_t i = saved.size(); i > first; --i)
        if (usable(saved[i - 1])) return saved[i - 1];
    // A buffer names the document's library movies by the numbers its writer gave them.
    if (parse.Reader().IsPasteBuffer())
        for (CFunMovie* m : doc.GetLibraryMovies())
            if (usable(m) && !m->m_bComponentMovie) return m;
    return nullptr;
}

// ---- body tags of the movie and its key frames ----

namespace {

bool NoMovie(BodyParse& p, const char* tag) { return p.In().Fail("unknown tag " + std::string(tag)); }

// Fills whichever movie is current: the one the read began with, or the one EnterNestedMovie has
// just pushed.
bool MovieStart(BodyParse& p) {
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return NoMovie(p, "$fnm$");
    // Only a new document takes the top-level movie's own values; a read into
    // an existing movie keeps them.
    const bool apply = p.Reader().IsDocumentOpen() || !p.Reader().AtTopLevel();
    return ReadMovieHeader(p.In(), *movie, p.Doc(), apply);
}

bool KeyFrameRecord(BodyParse& p) {
    // Without a shape parent a "$mc$" finds no holder and is refused, so a nested movie cannot
    // attach to a shape from before this key frame.
    p.cur.shapeParent = nullptr;
    bool isError = true;
    // Key frames mostly hold as many shapes as the one before: room for that many is made at
    // once rather than by growing the list a step at a time.
    const int expected = p.cur.keyFrame ? p.cur.keyFrame->GetShapeCount() : 0;
    CKeyFrame* frame = p.Reader().CreateKeyFrame(p.In(), isError);
    if (frame) frame->ReserveShapes(expected);
    p.cur.keyFrame = frame;
    p.cur.state = nullptr;
    // A null frame is no failure when the reader cleared isError, as pasting shapes does at top
    // level: it takes the shapes and makes no key frame.
    return frame != nullptr || !isError;
}

bool FrameGroupRecord(BodyParse& p) {
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return NoMovie(p, "$gf$");
    if (!p.Reader().RoomForKeyFrame(p.In(), movie->GetKeyFrameCount())) return false;
    auto group = std::make_unique<CFrameGroup>();
    CFrameGroup* raw = group.get();
    // The movie owns the group before its record is read, hence the raw pointer. If the read
    // fails, the group stays in the list until the guarded read cuts the list back.
    movie->AddKeyFrame(std::move(group));
    p.cur.state = nullptr;
    // A frame sound that follows a group therefore has no key frame and is dropped.
    p.cur.keyFrame = nullptr;
    return fun::ReadFrameGroup(p.In(), p.Doc(), *raw);
}

bool FrameSound(BodyParse& p) {
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    int entry = -1;
    if (!movie) return NoMovie(p, "$fs$");
    // The index is checked before the key frame is, so a bad one fails the read even where the
    // sound would be dropped.
    if (!p.ReadListIndex(CountedList::Sounds, movie->GetSoundCount(), "$fs$", "CKeyFrame", entry,
                         /*allowNone=*/false)) {
        return false;
    }
    // Writers never put a frame sound outside a key frame; such a record is dropped.
    if (!p.cur.keyFrame) return true;
    CSwfSound* sound = movie->GetSound(entry);
    // A sound with flags set is skipped without failing the read.
    if (sound && sound->m_nFlags == 0) p.cur.keyFrame->AddSound(sound);
    return true;
}

bool SceneRecord(BodyParse& p) {
    auto scene = std::make_unique<CScene>();
    // Parsed in every kind of read, to get past the record; the scene is kept only when a whole
    // document is opened and has a scene list.
    if (!fun::ReadScene(p.In(), *scene)) return false;
    SceneList* scenes = p.Doc().GetScenes();
    if (p.Reader().IsDocumentOpen() && scenes) scenes->AddScene(std::move(scene));
    return true;
}

bool NestedMovieStart(BodyParse& p) {
    CFunMovieHolder* holder = p.cur.shapeParent ? p.cur.shapeParent->GetHolder() : nullptr;
    return EnterNestedMovie(p, holder, "$mc$", "CFunMovie");
}

bool NestedMovieEnd(BodyParse& p) {
    // With no nested movie open, a stray end tag is reported like an unknown one.
    if (!LeaveNestedMovie(p)) return p.In().Fail("unknown tag $mce$");
    return true;
}

}  // namespace

bool AddMovieSectionTags(KindRegistry& registry) {
    struct Tag {
        const char* tag;
        bool (*read)(BodyParse&);
    };
    // The long and short spellings of a tag share one function, so older or wordier texts read
    // alike.
    static constexpr Tag kTags[] = {
        {"$fnm$", MovieStart},
        {"$kf$", KeyFrameRecord},
        {"$keyframe$", KeyFrameRecord},
        {"$gf$", FrameGroupRecord},
        {"$groupframe$", FrameGroupRecord},
        {"$fs$", FrameSound},
        {"$framesound$", FrameSound},
        {"$sce$", SceneRecord},
        {"$mc$", NestedMovieStart},
        {"$mce$", NestedMovieEnd},
    };
    bool ok = true;
    // AddFunTag stands before "&& ok" so that the remaining tags are still added after one was
    // refused.
    for (const Tag& t : kTags) ok = registry.AddFunTag(t.tag, t.read) && ok;
    return ok;
}

}  // namespace glim
