/*
 * Lists the link names of a document's movie clips, sounds and images, and renames, adds or
 * deletes them. A row carries the index of its entry in the document's own list, and the edits go
 * back through that index, not through the row's place in the sorted page. Both renames share one
 * clash check across the three asset kinds. Sounds and images run through the same templates,
 * picked by a kind switch in the public functions at the end.
 */
#include "editor/dialogs/movie_link_names.h"

#include <algorithm>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_sound.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

// The row keeps `i`, the index in the document, so skipped clips and the sort below do not disturb
// it: if clip 0 is a button, the first row made may hold entry 1.
std::vector<MovieClipLinkRow> MovieClipLinkRows(CFunDoc& doc) {
    std::vector<MovieClipLinkRow> rows;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* movie = doc.GetMovieClip(i).Movie();
        if (!movie || movie->m_bSymbolMovie || movie->m_bComponentMovie) continue;
        rows.push_back({movie->m_Description, movie->m_LinkageName, i});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const MovieClipLinkRow& a, const MovieClipLinkRow& b) {
        return a.description < b.description;
    });
    return rows;
}

// The product is formed before the division because 200 / 303 alone would be 0 in integers. A list
// 606 wide gives 400 and 200; one 100 wide gives 66 and 33, rounded down.
std::pair<int, int> MovieClipColumnWidths(int listWidth) { return {200 * listWidth / 303, 100 * listWidth / 303}; }

namespace {

// A link name names one exported asset in the movie's asset table, so it must not be held by any
// other movie clip, sound or image; an empty name exports nothing and clashes with nothing.
bool LinkNameTaken(CFunDoc& doc, const std::string& name, const void* self) {
    if (name.empty()) return false;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* other = doc.GetMovieClip(i).Movie();
        // `self` is the asset being renamed, so confirming its present name again is no clash.
        if (other && other != self && other->m_LinkageName == name) return true;
    }
    for (const auto& e : doc.m_ExportSounds)
        if (e.object && e.object != self && e.object->m_LinkName == name) return true;
    for (const auto& e : doc.m_ExportBitmaps)
        if (e.object && e.object != self && e.object->m_LinkName == name) return true;
    return false;
}

}  // namespace

bool RenameMovieClipLink(CFunDoc& doc, MovieClipLinkRow& row,
                         const std::function<std::optional<std::string>(const std::string& current)>& dialog) {
    // The index was taken when the rows were listed, so it is checked against the list as it is
    // now before anything is read through it.
    if (row.entry < 0 || row.entry >= doc.GetMovieClipCount() || !dialog) return false;
    CFunMovie* movie = doc.GetMovieClip(row.entry).Movie();
    if (!movie) return false;
    const std::optional<std::string> name = dialog(movie->m_LinkageName);
    if (!name) return false;
    if (LinkNameTaken(doc, *name, movie)) {
        platform::GetHost().Message(kLinkNameUsed);
        return false;
    }
    movie->m_LinkageName = *name;
    // The row is updated in place; it needs no new sort, because rows are ordered by description
    // and that has not changed.
    row.linkName = *name;
    doc.SetModifiedFlag(true);
    return true;
}

namespace {

// Declared without a body: just the two specialisations below exist, so using the templates with
// another asset type needs its own specialisation first.
template <class T>
std::vector<ExportMediaRef<T>>& MediaLinkList(CFunDoc& doc);
template <>
std::vector<ExportMediaRef<CSwfSound>>& MediaLinkList<CSwfSound>(CFunDoc& doc) {
    return doc.m_ExportSounds;
}
template <>
std::vector<ExportMediaRef<CShapeBitmap>>& MediaLinkList<CShapeBitmap>(CFunDoc& doc) {
    return doc.m_ExportBitmaps;
}

// Entries without an object give no row but still count in the index, so `entry` stays valid for
// the document's list.
template <class T>
std::vector<MovieClipLinkRow> MediaRowsOf(CFunDoc& doc) {
    std::vector<MovieClipLinkRow> rows;
    const auto& list = MediaLinkList<T>(doc);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].object)
            rows.push_back({list[i].object->GetFileName(), list[i].object->m_LinkName, static_cast<int>(i)});
    std::stable_sort(rows.begin(), rows.end(), [](const MovieClipLinkRow& a, const MovieClipLinkRow& b) {
        return a.description < b.description;
    });
    return rows;
}

// Follows the same steps as the movie clip rename: index check, dialog, clash check, then the
// asset and its row take the name together. A cancelled or refused name leaves both as they were.
template <class T>
bool RenameMediaOf(CFunDoc& doc, MovieClipLinkRow& row,
                   const std::function<std::optional<std::string>(const std::string& current)>& dialog) {
    auto& list = MediaLinkList<T>(doc);
    if (row.entry < 0 || row.entry >= static_cast<int>(list.size()) || !dialog) return false;
    T* asset = list[static_cast<std::size_t>(row.entry)].object;
    if (!asset) return false;
    const std::optional<std::string> name = dialog(asset->m_LinkName);
    if (!name) return false;
    if (LinkNameTaken(doc, *name, asset)) {
        platform::GetHost().Message(kLinkNameUsed);
        return false;
    }
    asset->m_LinkName = *name;
    row.linkName = *name;
    doc.SetModifiedFlag(true);
    return true;
}

template <class T>
bool DeleteMediaOf(CFunDoc& doc, int entry) {
    auto& list = MediaLinkList<T>(doc);
    if (entry < 0 || entry >= static_cast<int>(list.size())) return false;
    auto& e = list[static_cast<std::size_t>(entry)];
    // An entry that does not own its object held one use of it.
    if (!e.owned && e.object) e.object->Release();
    // Comes after the release because `e` refers into the list. Later entries move down by one, so
    // rows listed earlier must be listed again: once entry 1 is gone, the former entry 2 is entry
    // 1.
    list.erase(list.begin() + entry);
    doc.SetModifiedFlag(true);
    return true;
}

// Compares the path text exactly and gives the first match, so the caller must pass the path in
// the form in which assets store it.
template <class T>
int FindMediaOf(CFunDoc& doc, const std::string& path) {
    const auto& list = MediaLinkList<T>(doc);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].object && list[i].object->GetFileName() == path) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<MovieClipLinkRow> MediaLinkRows(CFunDoc& doc, MediaLinkKind kind) {
    return kind == MediaLinkKind::Sounds ? MediaRowsOf<CSwfSound>(doc) : MediaRowsOf<CShapeBitmap>(doc);
}

bool RenameMediaLink(CFunDoc& doc, MediaLinkKind kind, MovieClipLinkRow& row,
                     const std::function<std::optional<std::string>(const std::string& current)>& dialog) {
    return kind == MediaLinkKind::Sounds ? RenameMediaOf<CSwfSound>(doc, row, dialog)
                                         : RenameMediaOf<CShapeBitmap>(doc, row, dialog);
}

bool DeleteMediaLink(CFunDoc& doc, MediaLinkKind kind, int entry) {
    return kind == MediaLinkKind::Sounds ? DeleteMediaOf<CSwfSound>(doc, entry)
                                         : DeleteMediaOf<CShapeBitmap>(doc, entry);
}

int AddMediaLink(CFunDoc& doc, MediaLinkKind kind, const std::string& chosenPath) {
    std::string path = doc.MakeRelativePath(chosenPath);
    // An empty result means there is no relative form, and the full path is kept. The search and
    // the new asset both use this same string, which is how a second Add of one file finds the
    // first.
    if (path.empty()) path = chosenPath;
    const bool sounds = kind == MediaLinkKind::Sounds;
    const int found = sounds ? FindMediaOf<CSwfSound>(doc, path) : FindMediaOf<CShapeBitmap>(doc, path);
    if (found >= 0) {
        doc.SetModifiedFlag(true);
        return found;
    }
    if (sounds) {
        if (!HasFileExtension(path, "mp3")) return -1;
        auto sound = std::make_unique<CMP3Sound>(path);
        // Measuring reads the file; one that cannot be read says so and is not added.
        if (!sound->Play(doc, true)) return -1;
        doc.AddExportSound(std::move(sound));
    } else {
        const bool image =
            HasFileExtension(path, "jpg") || HasFileExtension(path, "png") || HasFileExtension(path, "gif");
        if (!image) {
            platform::GetHost().Message(kNotSupportedImage);
            return -1;
        }
        doc.AddExportBitmap(std::make_unique<CDavBitmap>(path));
    }
    doc.SetModifiedFlag(true);
    // Takes the last index as that of the new asset, which relies on both add calls appending:
    // with three sounds before, the result is 3.
    return static_cast<int>((sounds ? doc.m_ExportSounds.size() : doc.m_ExportBitmaps.size()) - 1);
}

}  // namespace glim::editor
