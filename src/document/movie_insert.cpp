/*
 * Brings outside content into a movie: whole documents, folders of library documents and single
 * pictures. A document is read into the movie's list of alternate frames, which serves as a
 * staging area where the frames can be upgraded, inverted or recoloured before they reach the key
 * frames. They then either move to the end of the movie as they are, or are copied into a range of
 * key frames under one undo value; both ways empty the staging list. Pictures bypass that list and
 * become a new shape on the current key frame.
 */
#include "document/movie_insert.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/files/path_info.h"
#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/movie/reader_kinds.h"
#include "kinds/clip/clip_convert.h"
#include "kinds/clip/legacy_buttons.h"
#include "kinds/group/library_insert.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/movie/shape_upgrade.h"
#include "model/shape/paint_ops.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

// Sums the three low bytes and ignores the top one, so the range is 0 (black) to 765 (white).
int Brightness(std::uint32_t colorRef) {
    return static_cast<int>((colorRef & 0xFF) + ((colorRef >> 8) & 0xFF) + ((colorRef >> 16) & 0xFF));
}

// A stored media name of an inserted document names a file relative to that
// document's folder; it becomes a name of the same file for this document.
template <class T>
void RebaseNames(CFunDoc& doc, std::vector<std::unique_ptr<T>>& list, size_t from, const fs::path& folder) {
    // Starts at `from`, the list's length before the load, so the names the movie already had are
    // not touched.
    for (size_t i = from; i < list.size(); ++i) {
        T* object = list[i].get();
        if (!object) continue;
        const std::string& name = object->GetFileName();
        // A name with a colon or a leading slash is already a full path and stays as it is.
        if (name.empty() || name.find(':') != std::string::npos || name[0] == '/') continue;
        // Normalising is purely textual: folder "/a/b" with a host path "../s/x.wav" gives
        // "/a/s/x.wav", whether or not the file exists.
        const std::string full = (folder / app::StoredToHostPath(name)).lexically_normal().string();
        object->SetFileName(doc.MakeRelativePath(full));
    }
}

// Keeps the last scene's frame count in step when key frames are added or removed at the movie's
// end. Callers pass -1 or 1 per key frame.
void AdjustLastScene(CFunDoc& doc, int by) {
    if (!doc.ScenesActive() || doc.GetSceneCount() == 0) return;
    CScene* last = doc.GetScene(doc.GetSceneCount() - 1);
    if (last) last->SetFrameCount(last->GetFrameCount() + by);
}

}  // namespace

bool LoadMovieFile(CFunDoc& doc, CFunMovie& movie, const std::string& path, const MovieLoadSwitches& switches) {
    if (switches.deleteFirst) movie.DeleteAltFrames();
    movie.CleanUpObjects();
    doc.m_strMovedFilesFolder.clear();
    // Kept for the failure path, because the folder may be switched before the read has succeeded.
    const std::string mediaFolder = doc.m_strDocFolder;
    if (switches.setFolder) {
        const size_t slash = path.find_last_of('/');
        // The trailing slash stays part of the folder: "/a/b.fun" gives "/a/". A path without a
        // slash gives an empty folder.
        doc.m_strDocFolder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    if (switches.prepareClips) PrepareMovieClipsForExport(doc, true);
    // These lengths mark where the loaded entries begin. They are taken after the clean-up and
    // clip preparation and right before the read, so that the later steps can tell new entries
    // from old ones.
    const size_t sounds = movie.m_Sounds.size();
    const size_t bitmaps = movie.m_ShapeBitmaps.size();
    const size_t altFrames = movie.m_AltFrames.size();
    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    // The target movie is made the document's current one for the duration of the read. The inner
    // block ends the reader's life before the previous movie is put back.
    doc.SetCurrentMovie(holder, &movie);
    bool ok;
    {
        CFunFileInsert reader(doc, path);
        ok = reader.ReadDocument();
    }
    // Done before the result is looked at, so a failed read also leaves the previous movie
    // current.
    doc.SetCurrentMovie(holder, current);
    if (!ok) {
        // The document's own media names stay relative to its own folder.
        doc.m_strDocFolder = mediaFolder;
        return false;
    }

    const fs::path folder = fs::path(path).parent_path();
    // Names are rebased before the media of the movie tree are loaded, so that loading works with
    // names that fit this document's folder.
    RebaseNames(doc, movie.m_Sounds, sounds, folder);
    RebaseNames(doc, movie.m_ShapeBitmaps, bitmaps, folder);
    WalkMovieTree(&movie, [&doc](CFunMovie& m) { LoadMovieMedia(m, doc, true); });
    if (switches.walkNested) ConvertButtonShapesInMovieTree(doc, holder, movie);
    movie.CleanUpObjects();
    UpgradeShapeStates(movie.m_AltFrames, doc.m_nFileVersion, altFrames);
    // Inverts body colours only when the two backgrounds are nearly opposite. White on black
    // differs by 765 and qualifies; white on 0x808080 differs by 765 - 384 = 381 and does not.
    // Alternate frames from before this load keep their colours.
    if (switches.adaptColours &&
        std::abs(Brightness(doc.m_clrReadBackground) - Brightness(doc.m_Settings.m_clrBackground)) > 600) {
        for (size_t i = altFrames; i < movie.m_AltFrames.size(); ++i) {
            CKeyFrame* kf = movie.m_AltFrames[i].get();
            for (int s = 0; kf && s < kf->GetShapeCount(); ++s)
                if (ShapeByFrame* state = kf->GetShape(s)) paint::InvertBodyColor(*state);
        }
    }
    return true;
}

bool LoadMovieFile(CFunDoc& doc, CFunMovie& movie, const std::string& path, bool deleteFirst, bool adaptColours,
                   bool setFolder) {
    // The last two switches are on for callers of this short form.
    return LoadMovieFile(doc, movie, path, MovieLoadSwitches{deleteFirst, adaptColours, setFolder, true, true});
}

bool LoadLibraryFolder(CFunDoc& doc, CFunMovie& movie, const std::string& folder, bool convertButtons,
                       std::vector<std::string>* sources) {
    // The staging list starts empty, because the frames of all files gather in it and `sources` is
    // matched to it by index.
    movie.DeleteAltFrames();
    movie.CleanUpObjects();
    if (sources) sources->clear();
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && HasFileExtension(it->path().string(), "fun")) files.push_back(it->path());
    // Sorted, so that a gallery lists a folder the same way every time.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The first switch, delete first, is off so that each file adds to the frames of the files
        // before it. A failure ends the whole load and leaves the frames read so far in the list.
        if (!LoadMovieFile(doc, movie, file.string(), MovieLoadSwitches{false, false, false, true, convertButtons}))
            return false;
        // Also guards the back() call below, which needs at least one frame.
        if (movie.m_AltFrames.empty()) return false;
        std::string label = file.filename().string();
        // Cuts the four characters of ".fun", which the extension filter above has ensured.
        label.resize(label.size() - 4);
        // Only the slots new since the last file get this label, so the list runs parallel to the
        // alternate frames. Two frames from "A.fun" and one from "B.fun" give A, A, B.
        if (sources) sources->resize(movie.m_AltFrames.size(), label);
        // Spaces go only after `sources` has its copy: "Arrow Left.fun" is listed as "Arrow Left",
        // while its last frame is labelled "ArrowLeft".
        std::erase(label, ' ');
        if (CKeyFrame* last = movie.m_AltFrames.back().get()) last->SetText(label);
    }
    movie.CleanUpObjects();
    return true;
}

bool AddLibraryButtonFromFrame(CFunDoc& doc, CFunMovie& movie, int range, int index, int sceneEnd) {
    // The callback turns the frame's button shapes into their converted form first and then merges
    // the frame into one button.
    return AddLibraryButton(movie, doc, range, index, sceneEnd, [&](CKeyFrame& frame) {
        ConvertButtonShapesInFrame(doc, movie, frame);
        MergeFrameIntoButton(doc, movie, frame);
    });
}

void AppendAltFrames(CFunDoc& doc, CFunMovie& movie, bool offset) {
    if (movie.m_AltFrames.empty()) return;
    // A movie whose single key frame has no shapes counts as blank, and that frame gives way to
    // the inserted ones. The scene loses one frame here and gains one per appended frame, so three
    // alternates change its count by 2.
    if (movie.GetKeyFrameCount() == 1 && movie.GetKeyFrame(0)->GetShapeCount() == 0) {
        movie.SetKeyFrameCount(0);
        AdjustLastScene(doc, -1);
    }
    float dx = 0, dy = 0;
    movie.GetLibraryOffset(dx, dy);
    // The library offset applies only to movies other than the main one, and only on request.
    const bool move = offset && !movie.m_bMainMovie;
    // The list is taken over and the member cleared explicitly, since a moved-from container has
    // no guaranteed content. The frames themselves change owner without being copied.
    OwnedList<CKeyFrame> frames = std::move(movie.m_AltFrames);
    movie.m_AltFrames.clear();
    for (auto& kf : frames) {
        if (!kf) continue;
        if (move) {
            for (int s = 0; s < kf->GetShapeCount(); ++s) {
                if (ShapeByFrame* state = kf->GetShape(s)) {
                    state->MoveBy(dx, dy);
                }
            }
        }
        movie.AddKeyFrame(std::move(kf));
        AdjustLastScene(doc, 1);
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
}

CShapeBitmap* ImportImageFile(CFunDoc& doc, CFunMovie& movie, const std::string& path) {
    // A picture the movie already holds under this name is shared, so neither the extension test
    // nor a second load happens.
    if (CShapeBitmap* known = movie.FindShapeBitmapByFileName(path)) return known;
    bool picture = false;
    for (const char* ext : {"bmp", "jpg", "png", "gif", "tif", "pcx"}) picture = picture || HasFileExtension(path, ext);
    if (!picture) {
        doc.ShowMessage(insertmsg::kExtensionNotSupported);
        return nullptr;
    }
    auto bitmap = std::make_unique<CDavBitmap>(path);
    if (!bitmap->Load(&doc, true, true, false)) return nullptr;
    // The plain pointer is taken before ownership passes to the movie, and stays usable while the
    // movie keeps the picture.
    CShapeBitmap* raw = bitmap.get();
    movie.AddShapeBitmap(std::move(bitmap));
    return raw;
}

std::array<PointF, 4> PictureCorners(int w, int h) {
    // Odd sizes put the extra pixel on the right and bottom, so corners stay on whole numbers. A 5
    // by 4 picture spans x 317 to 322 and y 201 to 205. The order is top left, top right, bottom
    // right, bottom left.
    const float hw = static_cast<float>(w / 2), rw = static_cast<float>(w - w / 2);
    const float hh = static_cast<float>(h / 2), rh = static_cast<float>(h - h / 2);
    return {{{319 - hw, 203 - hh}, {319 + rw, 203 - hh}, {319 + rw, 203 + rh}, {319 - hw, 203 + rh}}};
}

bool ImportImage(CFunDoc& doc, CFunMovie& movie, const std::string& path) {
    CKeyFrame* kf = movie.GetCurrentKeyFrame();
    // This state, the modified flag and the pointers below are noted outside the try block so that
    // the out-of-memory handler can tell what the import has changed.
    const FrameState* before = kf ? kf->GetCurrentState() : nullptr;
    const bool wasModified = doc.IsModified();
    CShapeBitmap* known = nullptr;
    CShapeBitmap* bitmap = nullptr;
    NSidedShape* p = nullptr;
    try {
        std::string name = doc.MakeRelativePath(path);
        // Falls back to the path as given when no relative form results.
        if (name.empty()) name = path;
        // Looked up before the import, so that the rollback can tell a shared picture from one
        // added here and removes only the latter.
        known = movie.FindShapeBitmapByFileName(name);
        bitmap = ImportImageFile(doc, movie, name);
        if (!bitmap || !kf) return false;
        const int w = bitmap->GetWidth(), h = bitmap->GetHeight();

        std::string label;
        movie.MakeShapeLabel(label);
        auto parent = std::make_unique<NSidedShape>(label, 1);
        parent->AssignNextLevelInDocument(doc);
        // Listed before its state is made: the state never outlives it.
        p = parent.get();
        movie.AddShapeParent(std::move(parent));
        p->SetShapeBitmap(bitmap);
        auto state = std::make_unique<NSidedByFrame>(p, 0xFFFFFF, 0, 0, 1);
        // Around the centre of the reference stage, whatever the movie's size.
        for (const PointF& corner : PictureCorners(w, h)) state->AddPoint(corner.x, corner.y, 0);
        // Clears the selection first, so that the new shape ends up as the only selected one.
        kf->DeselectShapes(0);
        state->Select();
        // AddShape takes a reference to a base-class pointer, so ownership is moved into one of
        // that type.
        std::unique_ptr<ShapeByFrame> added(state.release());
        if (!kf->AddShape(added, doc)) return false;
        // The picture's own pixel (0, 0) lies at the shape's top-left corner.
        movie.UpdateShapeInAllFrames(p);
    } catch (const std::bad_alloc&) {
        // The key frame, the shapes and the pictures go back to what they were before the import.
        if (kf && kf->GetCurrentState() != before) kf->Undo(1, doc);
        // Dropping the states after the current one comes before the parent is removed, because
        // such a state may still hold a shape that refers to it.
        if (kf) kf->DiscardStatesAfterCurrent();
        if (p) movie.RemoveShapeParent(p);
        if (bitmap && bitmap != known) movie.RemoveShapeBitmap(bitmap);
        doc.SetModifiedFlag(wasModified);
        platform::GetHost().Error(docmsg::kNotEnoughMemory);
        return false;
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    return true;
}

}  // namespace glim

namespace glim {

namespace {

// Copies alternate frame `from` into key frame `to`.
void CopyAltFrame(const CKeyFrame& from, CKeyFrame& to, CFunDoc& doc, bool move, float dx, float dy) {
    // Works on clones, so the alternate frame stays intact. The shapes go in without an undo step
    // of their own, since the caller has already pushed a state for the key frame.
    for (int s = 0; s < from.GetShapeCount(); ++s) {
        const ShapeByFrame* state = from.GetShape(s);
        std::unique_ptr<ShapeByFrame> copy = state ? state->Clone() : nullptr;
        if (!copy) continue;
        if (move) copy->MoveBy(dx, dy);
        to.AddShapeNoUndo(copy, &doc);
    }
    // The tween count is overwritten, actions are added to those already present, and the label is
    // replaced only when the source has one.
    to.m_nTweens = from.m_nTweens;
    for (int a = 0; a < from.GetActionCount(); ++a)
        if (const CAction* action = from.GetAction(a)) to.AddAction(action->Clone());
    std::string label;
    from.GetText(label);
    if (!label.empty()) to.SetText(label);
}

template <class Visit>
void ForAltFrameShapes(const CFunMovie& movie, Visit visit) {
    // Calls `visit` on each non-null shape of the non-null alternate frames. The movie is const,
    // but the shapes it points to are not, so a visitor may change them.
    for (const auto& kf : movie.m_AltFrames)
        for (int s = 0; kf && s < kf->GetShapeCount(); ++s)
            if (ShapeByFrame* state = kf->GetShape(s)) visit(*state);
}

// Range check for indexes into the colour table's entries; the recolouring functions do nothing
// when it fails.
bool Valid(int i) { return i >= 0 && i < ColourTable::kEntries; }

}  // namespace

void InsertParsedFrames(CFunDoc& doc, CFunMovie& movie, const InsertRange& range) {
    if (movie.m_AltFrames.empty()) return;
    if (movie.GetKeyFrameCount() == 1 && movie.GetKeyFrame(0)->GetShapeCount() == 0) {
        movie.SetKeyFrameCount(0);
        AdjustLastScene(doc, -1);
    }
    // Counted after a blank placeholder frame may have gone, so in that case the count is 0 and
    // the whole range is built from new key frames.
    const int count = movie.GetKeyFrameCount();
    const int used = range.end - range.start + 1;
    const int alternates = static_cast<int>(movie.m_AltFrames.size());
    const int value = doc.NextObjectId();
    // Undo must tell the frames this insert appends from the user's own empty frames, even when
    // it appends none.
    movie.AddMarkingAction(value);
    float dx = 0, dy = 0;
    movie.GetLibraryOffset(dx, dy);
    const bool move = range.offset && !movie.m_bMainMovie;

    // Every existing key frame gets a state with the same value, also those outside the range, so
    // that the insert can be undone as one step across the movie.
    for (int k = 0; k < count; ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) kf->PushState(1, range.actionName, value, doc);
    int i = 0;
    // Pairs alternates with key frames in order. The counter advances even when nothing is copied,
    // so a null alternate leaves its key frame without new content and does not shift the rest.
    // The `used` limit stops copying past the range's end.
    auto copyNext = [&](CKeyFrame& kf) {
        if (i < used && i < alternates && movie.m_AltFrames[static_cast<size_t>(i)])
            CopyAltFrame(*movie.m_AltFrames[static_cast<size_t>(i)], kf, doc, move, dx, dy);
        ++i;
    };
    // With four key frames, range 2 to 5 and three alternates, frames 2 and 3 take alternates 0
    // and 1 here. The loop below appends frames 4 and 5; frame 4 takes alternate 2 and frame 5
    // stays empty.
    for (int k = std::max(range.start, 0); k < count; ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) copyNext(*kf);
    for (int k = count; k <= range.end; ++k) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        // Marked, so that Undo removes this key frame and not an empty one of the user's.
        kf->m_nAppendedByValue = value;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        AdjustLastScene(doc, 1);
        // The state is pushed before copying, so the copied shapes belong to the undoable state
        // and not to the initial one.
        raw->PushState(1, range.actionName, value, doc);
        copyNext(*raw);
    }
    // The key frames hold clones, so the staging list can go. Alternates that did not fit the
    // range are dropped with it.
    movie.DeleteAltFrames();
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
}

void CollectAltFrameColours(ColourTable& table, const CFunMovie& movie) {
    ForAltFrameShapes(movie, [&table](ShapeByFrame& s) { paint::RegisterBodyColor(s, table); });
}

void RecolourAltFrames(ColourTable& table, CFunMovie& movie, int i, std::uint32_t colour, std::uint32_t trans) {
    if (!Valid(i)) return;
    // The shapes are walked before the entry is updated, so all of them are handled against the
    // same table content.
    ForAltFrameShapes(movie, [&](ShapeByFrame& s) { paint::ReplaceColorFromOld(s, table, i, colour, trans); });
    ColourTableEntry& e = table.entries[i];
    e.currentColour = colour;
    e.currentTrans = trans;
}

// Puts an entry's current colour and transparency onto the alternate frames and leaves the table
// as it is, unlike the recolouring above, which also stores new values.
void ApplyColourEntry(const ColourTable& table, CFunMovie& movie, int i) {
    if (!Valid(i)) return;
    const ColourTableEntry& e = table.entries[i];
    ForAltFrameShapes(
        movie, [&](ShapeByFrame& s) { paint::ReplaceColorFromNew(s, table, i, e.currentColour, e.currentTrans); });
}

}  // namespace glim
