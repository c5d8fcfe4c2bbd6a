#pragma once
// The document as the file format sees it: beyond what movies ask of their
// document (MovieContext: settings, kinds, current movie, base counts,
// messages), the version of the text being read, the numbering of a save, the
// reader under way and the hooks for parts of the document that other folders
// own (preloader, colour and gradient samples, library movie numbers).
//
// The document class derives from FunDocContext; tests use it directly.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/effect/effect.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_handle.h"
#include "model/movie/movie_objects.h"
#include "model/shape/colour_samples.h"

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class CFunFile;
class FunWriter;
class FunReader;
class ShapeDocLists;
class CSwfSound;

// An entry of the document's export list of link-named bitmaps or sounds:
// one use of an object of a movie's list, or an object read as an export
// entry, which the entry alone holds.
template <class T>
struct ExportMediaRef {
    int m_nFlag = 1;
    T* object = nullptr;
    std::unique_ptr<T> owned;
};

// The format version this program writes.
inline constexpr int kProgramVersion = 94;

// The values of the preloader block of documents older than version 72, as
// read; the document turns them into a preloader effect.
struct LegacyPreloader {
    bool on = false;
    int percent = 100;
    int style = 0;
    std::string movieFile;
    std::string loadingText = "Loading";
    std::uint32_t textColor = 0;
    int textSize = 10;
    int charSet = 0;
    std::string fontName;
    int fontWeight = 500;
    int italic = 0;
    bool progressBar = false;
    int barWidth = 80;
    int barHeight = 6;
    std::uint32_t barColor = 0;
    int barThickness = 0;
    int barX = 0;
    int barY = 0;
};

class FunDocContext : public MovieContext {
public:
    FunDocContext() = default;
    ~FunDocContext() override;

    int m_nProgramVersion = kProgramVersion;
    int m_nFileVersion = 0;  // version of the text being (last) read
    // Size and background of the text last read, set by every reader kind.
    unsigned m_nReadWidth = 0;
    unsigned m_nReadHeight = 0;
    std::uint32_t m_clrReadBackground = 0;

    // Movie numbering of the save under way.
    int m_nSaveCounter = 0;
    std::vector<CFunMovie*> m_SavedMovies;  // not owned; every movie read, in order

    CFunFile* m_pActiveReader = nullptr;  // the reader while a read runs
    // Diagnostics ("MakeAsciiFun"): a read of a compressed document leaves a
    // copy of its text in the process's private temp folder, named here.
    bool m_bMakeAsciiFun = false;
    std::string m_strAsciiCopyPath;
    // The buffer document of copy, paste and symbol editing, kept in memory.
    std::string m_strTempBuffer;
    bool m_bWritingSingleShape = false;  // a shape state omits its group link

    // The lists that shape records refer to by index; null: the document
    // keeps none, and records name no parent or bitmap.
    virtual ShapeDocLists* Lists() { return nullptr; }
    // A skeleton of the older bones format was read (the document that opens
    // it tells the user once that bones behave differently now).
    virtual void NoteOlderBonesFormat() {}
    // How many movies lie above `movie` in the document's tree of movies (0 for its main movie,
    // and for a context that keeps no tree): a read into it may nest only as far as the tree holds.
    virtual int DepthOfMovie(const CFunMovie& movie) const {
        (void)movie;
        return 0;
    }
    // A sound played for the user is heard here (the editor's document: a movie of the sound and
    // its page, shown by the window); false when nothing plays it.
    virtual bool PreviewSound(const CSwfSound& sound) {
        (void)sound;
        return false;
    }

    // The preloader effect of the header (row 13); written only when present.
    virtual bool HasPreloader() const { return false; }
    virtual bool WritePreloader(FunWriter& out);
    // The legacy preloader block of an old document, for the open reader only.
    virtual void ApplyLegacyPreloader(const LegacyPreloader& values);
    // Keeps the preloader a document names, replacing the one it had; a
    // context without a document drops it.
    virtual void SetPreloader(std::unique_ptr<CEffect> preloader) { preloader.reset(); }
    virtual CEffect* GetPreloader() const { return nullptr; }

    // The save-index preparation of the document's movies: clears the numbers
    // of its movies and, unless forExport, numbers its library movies so that a
    // buffer document refers to them by number (see PrepareSaveIndices in
    // formats/fun/movie/movie_section.h). The default document keeps no library.
    virtual void PrepareMovieNumbers(bool forExport) { (void)forExport; }

    // ---- the movie library: movie clips and buttons the document keeps
    //      beside its main movie, written before it ("$mcl$"/"$btl$") ----
    // Takes a library movie the reader made. The default context keeps it
    // for its own lifetime (the movies read refer to it).
    virtual void AddLibraryMovie(MovieHandle movie) { m_LibraryMovies.push_back(std::move(movie)); }
    // How many movies the library lists, and the library cut back to the first `count` of them
    // (the last first), as a read that failed takes out the movies it added.
    virtual std::size_t GetLibraryMovieCount() const { return m_LibraryMovies.size(); }
    virtual void DropLibraryMoviesFrom(std::size_t count) {
        while (m_LibraryMovies.size() > count) m_LibraryMovies.pop_back();
    }
    // The library's movies in order, component movies included.
    virtual std::vector<CFunMovie*> GetLibraryMovies() const;
    // The library movie of the components document whose linkage name is
    // `linkageName` (compared with letter case), which interface components
    // bind to; null when the document keeps none.
    virtual CFunMovie* FindComponentMovie(const std::string& linkageName) {
        (void)linkageName;
        return nullptr;
    }

    // ---- media files (bitmaps and sounds) ----
    // A media file that is not where the document says, looked for in the
    // folder the user named for moved files; the name found goes to found.
    virtual bool FindMovedFile(const std::string& stored, std::string& found) const {
        (void)stored;
        (void)found;
        return false;
    }
    // The "Cannot Find File" question: the user may name the file again
    // (chosen) or skip it (false). Without a window every missing file is skipped.
    virtual bool AskForMissingFile(const std::string& fullPath, bool image, const std::string& message,
                                   std::string& chosen) {
        (void)fullPath;
        (void)image;
        (void)message;
        (void)chosen;
        return false;
    }
    // Media files changed after these times are loaded again after an outside
    // editor ran; both start when the document object is made.
    std::filesystem::file_time_type m_ImageTime = std::filesystem::file_time_type::clock::now();
    std::filesystem::file_time_type m_SoundTime = std::filesystem::file_time_type::clock::now();

    // The export lists: Add takes one use of the object, unless an entry for
    // it is there already; the owning form files an object read as an entry.
    std::vector<ExportMediaRef<CShapeBitmap>> m_ExportBitmaps;
    std::vector<ExportMediaRef<CSwfSound>> m_ExportSounds;
    void AddExportBitmap(CShapeBitmap* bitmap);
    void AddExportBitmap(std::unique_ptr<CShapeBitmap> bitmap);
    void AddExportSound(CSwfSound* sound);
    void AddExportSound(std::unique_ptr<CSwfSound> sound);
    // Drops every entry (and the uses they held); the document calls it before
    // its movies go.
    void ClearExportMedia();
    // The entries' records, bitmaps then sounds; false after the bug-report line.
    bool WriteExportMedia(FunWriter& out);

    // The colour and gradient samples the user keeps with the document; written in the header.
    ColourSampleList<CSolidSample> m_SolidSamples;
    ColourSampleList<CGradientSample> m_GradientSamples;
    int GetSolidSampleCount() const { return m_SolidSamples.Count(); }
    int GetGradientSampleCount() const { return m_GradientSamples.Count(); }
    // Every listed sample's record: solid samples, then gradient samples.
    bool WriteSamples(FunWriter& out);
    // The opening reader's header: that many empty entries of each list (none for 0 or less).
    virtual void ReserveSamples(int solid, int gradient);
    // The samples that have a record in the file (the header's counts).
    int SolidSampleRecordCount() const;
    int GradientSampleRecordCount() const;
    // Deletes every sample (the main movie's contents go).
    void DeleteColorSamples() override {
        m_SolidSamples.Clear();
        m_GradientSamples.Clear();
    }

private:
    std::vector<MovieHandle> m_LibraryMovies;
};

}  // namespace glim
