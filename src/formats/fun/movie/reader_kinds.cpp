#include "formats/fun/movie/reader_kinds.h"

#include <functional>
#include <new>
#include <utility>

#include "formats/fun/fun_reader.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/records/key_frame_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

template <class T>
void RemoveEmpty(std::vector<std::unique_ptr<T>>& list) {
    std::erase(list, nullptr);
}

// Takes the entries from `size` on out of the list, the last first.
template <class T>
void TruncateList(std::vector<std::unique_ptr<T>>& list, size_t size) {
    while (list.size() > size) list.pop_back();
}

}  // namespace

// What a failed read must put back.
struct CFunFileModel::Snapshot {
    CFunMovie* movie = nullptr;
    size_t keyFrames = 0, altFrames = 0;
    ParsedObjects::Mark parsed;
    BaseCounts sizes;
    size_t savedMovies = 0;
    size_t libraryMovies = 0;
    size_t scenes = 0;
    size_t exportBitmaps = 0, exportSounds = 0;
    DocSettings settings;
    int fileVersion = 0;
    BaseCounts base;

    void Take(FunDocContext& doc, CFunMovie* m) {
        movie = m;
        if (movie) {
            keyFrames = movie->m_KeyFrames.size();
            altFrames = movie->m_AltFrames.size();
            parsed = movie->Parsed().GetMark();
            sizes = ListSizesOf(*movie);
        }
        savedMovies = doc.m_SavedMovies.size();
        libraryMovies = doc.GetLibraryMovieCount();
        exportBitmaps = doc.m_ExportBitmaps.size();
        exportSounds = doc.m_ExportSounds.size();
        if (doc.GetScenes()) scenes = doc.GetScenes()->m_Scenes.size();
        settings = doc.m_Settings;
        fileVersion = doc.m_nFileVersion;
        base = doc.m_Base;
    }

    void Restore(FunDocContext& doc) {
        doc.m_SavedMovies.resize(std::min(savedMovies, doc.m_SavedMovies.size()));
        // A read files export entries as objects of their own.
        if (doc.m_ExportBitmaps.size() > exportBitmaps) {
            doc.m_ExportBitmaps.erase(doc.m_ExportBitmaps.begin() + static_cast<std::ptrdiff_t>(exportBitmaps),
                                      doc.m_ExportBitmaps.end());
        }
        if (doc.m_ExportSounds.size() > exportSounds) {
            doc.m_ExportSounds.erase(doc.m_ExportSounds.begin() + static_cast<std::ptrdiff_t>(exportSounds),
                                     doc.m_ExportSounds.end());
        }
        if (doc.GetScenes()) TruncateList(doc.GetScenes()->m_Scenes, scenes);
        if (movie) {
            // Frames and states first: they hold uses of the parents.
            TruncateList(movie->m_KeyFrames, keyFrames);
            TruncateList(movie->m_AltFrames, altFrames);
            movie->Parsed().TruncateTo(parsed);
            // Then users before what they use, as the movie itself goes: holders
            // before the glyph parents their drawings use, fonts before theirs.
            TruncateList(movie->m_ShapeParents, static_cast<size_t>(sizes.m_nBaseShapeParents));
            TruncateList(movie->m_BonesParents, static_cast<size_t>(sizes.m_nBaseBonesParents));
            TruncateList(movie->m_GlyphHolders, static_cast<size_t>(sizes.m_nBaseGlyphHolders));
            TruncateList(movie->m_SymbolGlyphParents, static_cast<size_t>(sizes.m_nBaseSymbolGlyphParents));
            TruncateList(movie->m_ShapeFonts, static_cast<size_t>(sizes.m_nBaseFonts));
            TruncateList(movie->m_CharGlyphParents, static_cast<size_t>(sizes.m_nBaseCharGlyphParents));
            TruncateList(movie->m_ShapeBitmaps, static_cast<size_t>(sizes.m_nBaseBitmaps));
            TruncateList(movie->m_Sounds, static_cast<size_t>(sizes.m_nBaseSounds));
        }
        // The library movies the read listed go once nothing of the movie shows them any more.
        doc.DropLibraryMoviesFrom(libraryMovies);
        doc.m_Settings = settings;
        doc.m_nFileVersion = fileVersion;
        doc.m_Base = base;
    }
};

CFunFileModel::CFunFileModel(FunDocContext& doc, std::string fileName) : CFunFile(doc, std::move(fileName)) {}

CFunFileModel::~CFunFileModel() = default;

bool CFunFileModel::Guarded(const std::function<bool()>& read) {
    CFunMovie* movie = RecordedMovie();
    if (movie) {
        // Index i of the text names entry base + i, so the lists must hold no
        // empty entry that a new object would fill first.
        RemoveEmpty(movie->m_ShapeParents);
        RemoveEmpty(movie->m_BonesParents);
        RemoveEmpty(movie->m_ShapeFonts);
        RemoveEmpty(movie->m_GlyphHolders);
        RemoveEmpty(movie->m_CharGlyphParents);
        RemoveEmpty(movie->m_SymbolGlyphParents);
        RemoveEmpty(movie->m_Sounds);
        RemoveEmpty(movie->m_ShapeBitmaps);
    }
    Snapshot snapshot;
    snapshot.Take(Doc(), movie);
    Doc().m_Base = (AddsToMovie() && movie) ? ListSizesOf(*movie) : BaseCounts{};
    std::vector<CFunMovie*> savedBefore;
    if (ListsMoviesAfresh()) savedBefore = std::exchange(Doc().m_SavedMovies, {});
    SetSavedMovieBase(static_cast<int>(Doc().m_SavedMovies.size()));
    const auto undo = [&] {
        if (ListsMoviesAfresh()) {
            Doc().m_SavedMovies = std::move(savedBefore);
            snapshot.savedMovies = Doc().m_SavedMovies.size();
        }
        snapshot.Restore(Doc());
        RestoreCurrentMovie();
    };
    try {
        if (read()) return true;
    } catch (const std::bad_alloc&) {
        // Memory that ran out ends the read as a failure does, and the caller hears of it.
        undo();
        throw;
    }
    undo();
    return false;
}

bool CFunFileModel::ReadDocument() {
    bool restart = false;
    if (Guarded([this, &restart] { return ReadFileText(false, restart); })) return true;
    // A text that turned out not to be UTF-8 is read again from its start, the first read undone.
    return restart && Guarded([this, &restart] { return ReadFileText(true, restart); });
}

bool CFunFileModel::ReadDocumentText(std::string text) {
    return Guarded([this, &text] { return ReadText(std::move(text)); });
}

bool CFunFileModel::ReadLentDocumentText(std::string& text) {
    return Guarded([this, &text] { return ReadLentText(text); });
}

bool CFunFileModel::PlaceInGroup(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) {
    CShapeParent* group = state ? state->GetGroupParent() : nullptr;
    if (!group) return false;
    // The group state of that parent, at top level or nested, takes the state as a member.
    auto offer = [&](ShapeByFrame* s) {
        ShapeMembers* members = s ? s->Members() : nullptr;
        return members && members->TakeGroupMember(group, state);
    };
    if (StatesToParsedList()) {
        CFunMovie* movie = Doc().GetCurrentMovie();
        for (int i = 0; movie && i < movie->GetParsedShapeCount(); ++i)
            if (offer(movie->GetParsedShape(i))) return true;
        return false;
    }
    for (int i = 0; keyFrame && i < keyFrame->GetShapeCount(); ++i)
        if (offer(keyFrame->GetShape(i))) return true;
    return false;
}

void CFunFileModel::AddToKeyFrame(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) {
    if (StatesToParsedList()) {
        if (CFunMovie* movie = Doc().GetCurrentMovie()) movie->AddParsedShape(std::move(state));
        return;
    }
    if (!keyFrame) return;
    // A second state of a parent is refused with a message (the key frame's look-up is no walk).
    keyFrame->AddShapeNoUndo(state, &Doc());
}

void CFunFileModel::AddBone(std::unique_ptr<CBonesByFrame>& bone, CSkeleton* skeleton) {
    // The bone's own record files it with its skeleton.
    (void)bone;
    (void)skeleton;
}

CKeyFrame* CFunFileModel::MakeAndReadKeyFrame(FunReader& in, bool intoAltFrames) {
    CFunMovie* movie = Doc().GetCurrentMovie();
    if (!movie) {
        in.Fail("unknown tag $kf$");
        return nullptr;
    }
    if (!RoomForKeyFrame(in, intoAltFrames ? movie->GetAltFrameCount() : movie->GetKeyFrameCount())) return nullptr;
    auto frame = std::make_unique<CKeyFrame>(Doc().GetTweenUnitSetting());
    frame->CreateInitialState();
    CKeyFrame* raw = frame.get();
    if (intoAltFrames) {
        movie->AddAltFrame(std::move(frame));
    } else {
        movie->AddKeyFrame(std::move(frame));
    }
    if (!fun::ReadKeyFrame(in, Doc(), *raw)) {
        RestoreCurrentMovie();
        in.Close();
        return nullptr;
    }
    return raw;
}

CKeyFrame* CFunFileModel::CreateKeyFrame(FunReader& in, bool& isError) {
    isError = true;
    return MakeAndReadKeyFrame(in, false);
}

CKeyFrame* CFunFileInsert::CreateKeyFrame(FunReader& in, bool& isError) {
    isError = true;
    return MakeAndReadKeyFrame(in, AtTopLevel());
}

CKeyFrame* CFunFilePasteShapes::CreateKeyFrame(FunReader& in, bool& isError) {
    isError = true;
    if (!AtTopLevel()) return MakeAndReadKeyFrame(in, false);
    // The key frame itself is not pasted; its shapes go to the parsed list.
    ParseKeyFrameDetails(in);
    isError = false;
    return nullptr;
}

CKeyFrame* CFunFilePasteFrames::CreateKeyFrame(FunReader& in, bool& isError) {
    isError = true;
    if (!AtTopLevel()) return MakeAndReadKeyFrame(in, false);
    CFunMovie* movie = Doc().GetCurrentMovie();
    if (!movie) {
        in.Fail("unknown tag $kf$");
        return nullptr;
    }
    if (!RoomForKeyFrame(in, movie->GetParsedKeyFrameCount())) return nullptr;
    // A pasted key frame keeps the values of a new one.
    auto frame = std::make_unique<CKeyFrame>(Doc().GetTweenUnitSetting());
    frame->CreateInitialState();
    CKeyFrame* raw = frame.get();
    movie->AddParsedKeyFrame(std::move(frame));
    ParseKeyFrameDetails(in);
    return raw;
}

}  // namespace glim
