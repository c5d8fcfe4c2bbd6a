/*
 * Writes chosen states or key frames of a movie, with the shared objects they use, as document
 * text, and reads such text back into the movie's parsed lists. The writers here first turn their
 * choice into FrameOut records; WriteBuffer then collects the parents, sounds, bitmaps, fonts and
 * glyph holders those records need, writes their counts, the objects and last the records. On
 * success the caller moves the text into the document's m_strTempBuffer, which MergeFromTempBuffer
 * reads. DuplicateThroughBuffer runs both halves in turn to copy one state. Save numbers and copy
 * lists are shared state of document and movie, so one write must end before another begins.
 */
#include "formats/fun/movie/buffer_doc.h"

#include <algorithm>
#include <vector>

#include "formats/fun/doc_header.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/movie/reader_kinds.h"
#include "formats/fun/records/key_frame_records.h"
#include "formats/fun/records/media_records.h"
#include "formats/fun/records/shape_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"
#include "model/shape/state_walk.h"

namespace glim {

namespace {

constexpr const char* kSaveProblem = "Problem encountered. Movie cannot be saved.";

// One key frame of a buffer: its own record, or a short record made here.
struct FrameOut {
    // Not owned, like the pointers in states: the movie's lists keep the objects, which must
    // outlive the write.
    CKeyFrame* frame = nullptr;  // own record when ownRecord
    bool ownRecord = false;
    std::string name;
    int tweens = 0;
    int tweenUnit = 0;
    int shapeCount = 0;  // the "$nsh$" value of a short record
    std::vector<ShapeByFrame*> states;
};

// Keeps the order of first sight and ignores null. The search is linear, so a list grown this way
// costs more with each entry.
template <class T>
void AddOnce(std::vector<T*>& list, T* object) {
    if (object && std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// The copy lists hold what one buffer write uses and are empty otherwise.
class CopyLists {
public:
    explicit CopyLists(CFunMovie& movie) : m(movie) { Clear(); }
    // Clearing here covers each return of WriteBuffer, the failed ones too, so no pointer to a
    // parent stays behind in the movie. A copy of this object would clear the lists while they are
    // still in use, hence the deleted copy operations.
    ~CopyLists() { Clear(); }
    CopyLists(const CopyLists&) = delete;
    CopyLists& operator=(const CopyLists&) = delete;

    void Clear() { m.CopyLists().Clear(); }

    // The parents a state refers to, in the list of their kind; a group's
    // members come first, then the group's own.
    void CollectState(ShapeByFrame& state, int nesting = 0) {
        // Depth first: for a group G of A and B the parents of A are listed, then those of B, then
        // G's. The nesting limit ends the descent for groups nested too deeply.
        if (const ShapeMembers* members = state.Members(); members && nesting < kMaxStateNesting)
            for (int i = 0; i < members->GetMemberCount(); ++i)
                if (ShapeByFrame* m = members->GetMember(i)) CollectState(*m, nesting + 1);
        for (CShapeParent* p : {state.GetGroupParent(), state.GetShapeParent()}) m.CopyLists().AddParentOnce(p);
        // The bones of its skeleton name their bones shapes too.
        const ShapeBones* bones = state.Bones();
        if (const CSkeleton* k = bones ? bones->GetSkeleton() : nullptr) {
            for (int i = 0; i < k->GetBoneStateCount(); ++i)
                if (ShapeByFrame* bone = k->GetBoneState(i)) CollectState(*bone);
        }
    }

private:
    CFunMovie& m;
};

bool WriteParents(FunWriter& out, FunDocContext& doc, const std::vector<CShapeParent*>& list) {
    for (CShapeParent* p : list) {
        if (!fun::WriteParent(out, doc, *p, false)) return false;
    }
    return true;
}

// `inFull`, when given, is written in full even when it is a library movie (a complete copy's
// own movie), while the other library movies are still named by their numbers.
bool WriteBuffer(FunDocContext& doc, CFunMovie& movie, std::vector<FrameOut>& frames, bool mergeDuplicates,
                 bool singleShape, bool numberLibraries, std::string& text, CFunMovie* inFull = nullptr) {
    // Leaves before any counter, save number or copy list is touched, and without a message.
    if (movie.GetShapeParentCount() == 0) return false;
    // The buffer numbers the movies it holds from 1, whatever an earlier save
    // numbered: a movie a clip shares is written in full once, then named.
    doc.m_nSaveCounter = 0;
    // Both the record of saved movies and the numbers inside the movie must go: a number left from
    // an earlier save would make this text refer to something it does not hold.
    doc.m_SavedMovies.clear();
    ClearSaveIndices(movie);
    // Library movies carry their numbers, so the buffer refers to them without
    // holding them; the export form leaves them at 0 to be written in full.
    doc.PrepareMovieNumbers(!numberLibraries);
    // Must follow PrepareMovieNumbers, which may just have given this movie a number; with the
    // number still set, the text would only name the movie and the copy would share it.
    if (inFull) inFull->SetSaveId(0);
    CopyLists copies(movie);
    // The same lists that `copies` fills and clears: what CollectState adds shows up here at once.
    MovieCopyLists& copy = movie.CopyLists();
    for (FrameOut& f : frames) {
        if (f.ownRecord) {
            for (int i = 0; i < f.frame->GetShapeCount(); ++i) {
                if (ShapeByFrame* s = f.frame->GetShape(i)) copies.CollectState(*s);
            }
        }
        for (ShapeByFrame* s : f.states) copies.CollectState(*s);
    }
    // Merging changes the movie's own lists, not just the buffer. It has to precede the listing of
    // used objects below, whose pointers are later looked up in those lists.
    if (mergeDuplicates) {
        movie.MergeDuplicateSounds();
        movie.MergeDuplicateBitmaps();
        movie.MergeDuplicateFonts();
    }
    // Sounds, bitmaps, fonts and glyph holders that the written states or key
    // frames use, in the movie's order.
    std::vector<CShapeBitmap*> usedBitmaps;
    // Repeats and nulls do no harm in the sound, bitmap and font lists, as they only answer
    // whether an object is used. The holder list is also walked, so it goes through AddOnce.
    std::vector<CSwfSound*> usedSounds;
    std::vector<CShapeFont*> usedFonts;
    std::vector<CGlyphHolder*> usedHolders;
    {
        // Takes the holders of one state at a time and is emptied after each, so that usedHolders
        // receives every holder once.
        std::vector<CGlyphHolder*> listed;
        auto listState = [&](ShapeByFrame* s) {
            if (!s) return;
            s->ListUsedObjects(usedBitmaps, usedSounds, usedFonts, listed);
            for (CGlyphHolder* h : listed) AddOnce(usedHolders, h);
            listed.clear();
        };
        for (const FrameOut& f : frames) {
            if (f.ownRecord) {
                for (int i = 0; i < f.frame->GetShapeCount(); ++i) listState(f.frame->GetShape(i));
                for (int i = 0; i < f.frame->GetSoundCount(); ++i) usedSounds.push_back(f.frame->GetSound(i));
            }
            for (ShapeByFrame* s : f.states) listState(s);
        }
        // A holder's drawings have parents of their own and may use fonts and further holders.
        for (std::size_t i = 0; i < usedHolders.size(); ++i) {
            // listState may append to usedHolders during this walk, so size and element are read
            // afresh by index; an iterator could be left dangling. If holder A's drawing uses
            // holder B, B lands behind A and gets its turn. As no holder is added twice, the walk
            // ends even when two holders use each other.
            for (int m = 0; m < usedHolders[i]->GetModCount(); ++m) {
                const GlyphMod* mod = usedHolders[i]->GetMod(m);
                if (ShapeByFrame* glyph = mod ? mod->GetGlyph() : nullptr) {
                    copies.CollectState(*glyph);
                    listState(glyph);
                }
            }
        }
    }
    auto uses = [](const auto& used, const auto* object) {
        return std::find(used.begin(), used.end(), object) != used.end();
    };
    // Walking the movie's list instead of the used one gives a stable order without repeats: with
    // used {B, A, B} and the movie holding {A, B, C}, the buffer gets A, B. An object that is not
    // in the movie's list is left out.
    for (const auto& sound : movie.m_Sounds) {
        if (sound && uses(usedSounds, sound.get())) copy.sounds.push_back(sound.get());
    }
    for (const auto& bitmap : movie.m_ShapeBitmaps) {
        if (bitmap && uses(usedBitmaps, bitmap.get())) copy.shapeBitmaps.push_back(bitmap.get());
    }
    for (const auto& font : movie.m_ShapeFonts) {
        if (!font || !uses(usedFonts, font.get())) continue;
        copy.shapeFonts.push_back(font.get());
        // The font's glyphs are states of the movie's character glyph parents.
        for (int i = 0; i < font->GetGlyphCount(); ++i) {
            // The fonts are known only now, the holders' drawings having added theirs, so the
            // glyph parents join the copy lists here. Glyphs of another type have no parent to
            // collect and are passed over.
            if (auto* glyph = dynamic_cast<ShapeByFrame*>(font->GlyphAt(i))) copies.CollectState(*glyph);
        }
    }
    for (const auto& holder : movie.m_GlyphHolders) {
        if (holder && uses(usedHolders, holder.get())) copy.glyphHolders.push_back(holder.get());
    }

    // All collecting must be finished at this point: the counts come ahead of the objects, and a
    // parent added later would make its count too small.
    FunWriter out(doc);
    bool ok = WriteDocHeader(out, doc, HeaderForm::Buffer);
    out.TagInt("$nso$", static_cast<long long>(copy.sounds.size()));
    out.TagInt("$nbi$", static_cast<long long>(copy.shapeBitmaps.size()));
    out.TagInt("$ncp$", static_cast<long long>(copy.charGlyphParents.size()));
    out.TagInt("$nfo$", static_cast<long long>(copy.shapeFonts.size()));
    out.TagInt("$ngp$", static_cast<long long>(copy.symbolGlyphParents.size()));
    out.TagInt("$nho$", static_cast<long long>(copy.glyphHolders.size()));
    out.TagInt("$nbp$", static_cast<long long>(copy.bonesParents.size()));
    out.TagInt("$nsp$", static_cast<long long>(copy.shapeParents.size()));
    out.TagInt("$nfr$", 0);
    // The objects follow in the order of the counts above; glyph parents precede the fonts and
    // holders whose glyphs refer to them. After a first failure `ok` keeps the remaining calls
    // from running.
    for (CSwfSound* sound : copy.sounds) ok = ok && fun::WriteSound(out, doc, *sound, false);
    for (CShapeBitmap* bitmap : copy.shapeBitmaps) ok = ok && fun::WriteBitmap(out, doc, *bitmap, false);
    // Fonts and glyph holders are written by the kinds that keep them; without
    // their writer a buffer that needs them cannot be written.
    const KindRegistry::FontWriter writeFont = doc.Kinds().GetFontWriter();
    const KindRegistry::GlyphHolderWriter writeHolder = doc.Kinds().GetGlyphHolderWriter();
    ok = ok && WriteParents(out, doc, copy.charGlyphParents);
    for (CShapeFont* font : copy.shapeFonts) ok = ok && writeFont && writeFont(*font, out, doc, false);
    ok = ok && WriteParents(out, doc, copy.symbolGlyphParents);
    for (CGlyphHolder* holder : copy.glyphHolders) ok = ok && writeHolder && writeHolder(*holder, out, doc, false);
    ok = ok && WriteParents(out, doc, copy.bonesParents) && WriteParents(out, doc, copy.shapeParents);
    for (FrameOut& f : frames) {
        if (!ok) break;
        if (f.ownRecord) {
            // A failure here is caught by the test at the top of the next round, or after the loop
            // for the last record.
            ok = fun::WriteKeyFrame(out, doc, *f.frame, false);
            continue;
        }
        out.Tag("$kf$");
        out.TagString("$n$", f.name);
        out.TagInt("$g$", -1);
        out.TagInt("$t$", f.tweens);
        out.TagInt("$tu$", f.tweenUnit);
        out.TagInt("$sl$", 0);
        out.TagInt("$ss$", 0);
        out.TagInt("$nsh$", f.shapeCount);
        for (ShapeByFrame* s : f.states) {
            if (singleShape) doc.m_bWritingSingleShape = true;
            ok = fun::WriteState(out, doc, *s, false);
            // Lowered before the result is tested, so a failed state does not leave the flag
            // raised for later writes.
            doc.m_bWritingSingleShape = false;
            if (!ok) break;
        }
    }
    if (!ok) {
        doc.ShowMessage(kSaveProblem);
        return false;
    }
    out.Tag("$end$");
    text = out.TakeText();
    return true;
}

// A short record for a key frame with the states chosen from it.
FrameOut ShortRecord(CKeyFrame& kf, FunDocContext& doc, bool selectedOnly) {
    // frame stays null, ownRecord false and shapeCount 0. Of three shapes with only the second
    // selected, selectedOnly takes that one and otherwise all three go in, in the key frame's
    // order.
    FrameOut f;
    kf.GetText(f.name);
    f.tweens = kf.GetTweenCount(doc);
    f.tweenUnit = kf.GetTweenUnit();
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (s && (!selectedOnly || s->IsSelected())) f.states.push_back(s);
    }
    return f;
}

bool WriteFrames(FunDocContext& doc, CFunMovie& movie, const std::vector<CKeyFrame*>& source, bool selectedOnly,
                 bool mergeDuplicates) {
    std::vector<FrameOut> frames;
    for (CKeyFrame* kf : source) {
        if (!kf) continue;
        FrameOut f = ShortRecord(*kf, doc, selectedOnly);
        // With selectedOnly a key frame without a selected state vanishes from the buffer, so a
        // record's position there need not match the key frame's index in the movie.
        if (!selectedOnly || !f.states.empty()) frames.push_back(std::move(f));
    }
    std::string text;
    if (!WriteBuffer(doc, movie, frames, mergeDuplicates, false, true, text)) return false;
    // Replaced only after a complete write, which is how a failure keeps the previous buffer.
    doc.m_strTempBuffer = std::move(text);
    return true;
}

std::vector<CKeyFrame*> Frames(const OwnedList<CKeyFrame>& list) {
    std::vector<CKeyFrame*> frames;
    // Null entries are passed on as they are; WriteFrames skips them.
    for (const auto& kf : list) frames.push_back(kf.get());
    return frames;
}

}  // namespace

bool WriteTempBuffer(FunDocContext& doc, CFunMovie& movie, bool selectedOnly, bool mergeDuplicates) {
    return WriteFrames(doc, movie, Frames(movie.m_KeyFrames), selectedOnly, mergeDuplicates);
}

bool WriteKeyFrameTempBuffer(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool selectedOnly,
                             bool mergeDuplicates) {
    return WriteFrames(doc, movie, {&keyFrame}, selectedOnly, mergeDuplicates);
}

bool WriteFrameList3TempBuffer(FunDocContext& doc, CFunMovie& movie, bool selectedOnly, bool mergeDuplicates) {
    return WriteFrames(doc, movie, Frames(movie.BonesStash().Frames()), selectedOnly, mergeDuplicates);
}

bool WriteShapeTempBuffer(FunDocContext& doc, CFunMovie& movie, ShapeByFrame& state) {
    // One default record, with an empty name and no tweens, serves as the carrier of the state.
    std::vector<FrameOut> frames(1);
    frames[0].states.push_back(&state);
    std::string text;
    if (!WriteBuffer(doc, movie, frames, false, true, true, text)) return false;
    doc.m_strTempBuffer = std::move(text);
    return true;
}

int WriteClipboardBuffer(FunDocContext& doc, CFunMovie& movie, const std::string& fileName, bool numberLibraries) {
    std::vector<FrameOut> frames;
    int mode = 0;
    // Parsed shapes win: when the movie holds parsed shapes and parsed key frames, only the shapes
    // are written. With neither, the result is 0 and no message appears.
    if (movie.GetParsedShapeCount() > 0) {
        mode = 1;
        FrameOut f;
        f.shapeCount = movie.GetParsedShapeCount();
        for (const auto& s : movie.Parsed().Shapes()) {
            if (s) f.states.push_back(s.get());
        }
        frames.push_back(std::move(f));
    } else if (movie.GetParsedKeyFrameCount() > 0) {
        mode = 2;
        for (const auto& kf : movie.Parsed().KeyFrames()) {
            if (!kf) continue;
            FrameOut f;
            f.frame = kf.get();
            // Makes WriteBuffer write the whole key frame through WriteKeyFrame, its sounds
            // included, where a short record holds just the name, the tween values and the states.
            f.ownRecord = true;
            frames.push_back(std::move(f));
        }
    } else {
        return 0;
    }
    std::string text;
    if (!WriteBuffer(doc, movie, frames, true, false, numberLibraries, text)) return 0;
    std::error_code ec;
    // The file comes before the document's buffer, so when it cannot be written the earlier buffer
    // survives.
    if (!fileName.empty() && !SaveDocumentText(fileName, text, false, ec)) {
        doc.ShowMessage(CouldNotCreateMessage(fileName, ec));
        return 0;
    }
    doc.m_strTempBuffer = std::move(text);
    return mode;
}

std::unique_ptr<ShapeByFrame> DuplicateThroughBuffer(FunDocContext& doc, CFunMovie& movie, ShapeByFrame& state) {
    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    // The movie becomes the current one under the unchanged holder for the write, and the earlier
    // one is put back before the result is looked at.
    doc.SetCurrentMovie(holder, &movie);
    std::vector<FrameOut> frames(1);
    frames[0].states.push_back(&state);
    std::string text;
    CShapeParent* source = state.GetShapeParent();
    // The state's nested movie, if it has one, goes in as inFull, so the text holds its content
    // and reading it back builds a separate movie.
    const bool written =
        WriteBuffer(doc, movie, frames, false, true, true, text, source ? source->GetNestedMovie() : nullptr);
    doc.SetCurrentMovie(holder, current);
    if (!written) return nullptr;
    // Whatever the buffer held before is gone after this, even if the read below fails.
    doc.m_strTempBuffer = std::move(text);
    // The clipboard stands aside while the copy is read, so that what the read adds is all the
    // parsed list holds; then it comes back as it was.
    OwnedList<ShapeByFrame> clipboard = movie.TakeParsedShapes();
    const bool read = MergeFromTempBuffer(doc, movie, 1, 0, 0);
    OwnedList<ShapeByFrame> readBack = movie.TakeParsedShapes();
    // Done before the result is tested, so a failed read returns the clipboard too. The second
    // take has emptied the parsed list, so the shapes go back into an empty list in their old
    // order.
    for (auto& s : clipboard) movie.AddParsedShape(std::move(s));
    if (!read || readBack.empty() || !readBack.front()) return nullptr;
    // One state was written, so the first shape is the copy; anything else in readBack is
    // destroyed on return.
    std::unique_ptr<ShapeByFrame> copy = std::move(readBack.front());
    if (CShapeParent* parent = copy->GetShapeParent()) parent->m_nPasteMark = 0;
    return copy;
}

bool MergeFromTempBuffer(FunDocContext& doc, CFunMovie& movie, int mode, int dx, int dy) {
    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    // The counts mark where the new entries start. With 3 parsed shapes before and 2 read, only
    // indexes 3 and 4 are moved and the older ones keep their place.
    const int shapesBefore = movie.GetParsedShapeCount();
    const int framesBefore = movie.GetParsedKeyFrameCount();
    bool read;
    if (mode == 1) {
        CFunFilePasteShapes reader(doc, "");
        read = reader.ReadDocumentText(doc.m_strTempBuffer);
    } else {
        CFunFilePasteFrames reader(doc, "");
        read = reader.ReadDocumentText(doc.m_strTempBuffer);
    }
    // Restored ahead of the failure return, so both outcomes leave the caller's current movie in
    // place.
    doc.SetCurrentMovie(holder, current);
    // A failed read has shown its message and taken out what it added.
    if (!read) return false;
    if (dx != 0 || dy != 0) {
        const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
        if (mode == 1) {
            for (int i = shapesBefore; i < movie.GetParsedShapeCount(); ++i) {
                if (ShapeByFrame* s = movie.GetParsedShape(i)) s->MoveBy(fx, fy);
            }
        } else {
            for (int i = framesBefore; i < movie.GetParsedKeyFrameCount(); ++i) {
                CKeyFrame* kf = movie.GetParsedKeyFrame(i);
                for (int k = 0; kf && k < kf->GetShapeCount(); ++k) {
                    if (ShapeByFrame* s = kf->GetShape(k)) s->MoveBy(fx, fy);
                }
            }
        }
    }
    // The text brings its own sounds, fonts and bitmaps, which the movie may already hold when the
    // buffer was written from it.
    movie.MergeDuplicateSounds();
    movie.MergeDuplicateFonts();
    movie.MergeDuplicateBitmaps();
    // When the sort fails, the levels are rebuilt from scratch and the sort runs once more. The
    // returned true speaks for the read, not for this step.
    if (!movie.SortShapeParentsByLevel()) {
        movie.RebuildShapeLevels();
        movie.SortShapeParentsByLevel();
    }
    return true;
}

}  // namespace glim
