/*
 * Keeps the document's movies, scenes and nested-movie list in step through creation, clearing and
 * destruction, and answers the rest of the program from them. The main movie is owned by a
 * reference-counted holder, while m_pMainMovie and the current movie are plain pointers that must
 * be set and cleared along with it. Nested movies sit in m_MovieClips, where an entry's handle is
 * paired with one counted use that has to be dropped before the entry goes. Frame, sound, font and
 * naming calls are passed to the current movie, so their answers change when a nested movie is
 * being edited or exported. Path helpers convert between stored names and host paths relative to
 * m_strDocFolder. Application settings and window state have fallbacks, so the document also works
 * without either.
 */
#include "document/fun_doc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/files/path_info.h"
#include "base/host/host.h"
#include "document/doc_frame.h"
#include "document/doc_walks.h"
#include "document/test_movies.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/swf/swf_writer.h"
#include "kinds/builtin.h"
#include "kinds/media/media_sound.h"
#include "kinds/text/name_label.h"
#include "model/movie/frame_order.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/ease_curve.h"

namespace glim {

namespace fs = std::filesystem;

// Takes ext without its dot. For "/a.b/movie" the last dot lies in the folder name, the tail is
// "b/movie", and its length of 7 gives false.
bool HasFileExtension(const std::string& path, const std::string& ext) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    std::string tail = path.substr(dot + 1);
    // This also bounds the loop below, which reads three characters of both strings.
    if (tail.size() != 3 || ext.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        // The casts matter because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII letters.
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(ext[i])))
            return false;
    }
    return true;
}

// Only the built-in kinds are set up here. The main movie and the SWF writers are still null after
// construction and are made by later steps.
CFunDoc::CFunDoc() { RegisterBuiltInKinds(Kinds()); }

bool CFunDoc::PreviewSound(const CSwfSound& sound) { return PlaySoundTestMovie(*this, sound); }

NameLabels& CFunDoc::GetNameLabels() {
    // In the application's message font and character set.
    if (!m_pNameLabels)
        m_pNameLabels = m_pApp ? std::make_unique<NameLabels>(m_pApp->m_strMessageFontName, m_pApp->m_nCharSet)
                               : std::make_unique<NameLabels>();
    return *m_pNameLabels;
}

CFunDoc::~CFunDoc() {
    // What ClearDocument releases, the framework's DeleteContents would have
    // released before the document went; do it here for a document that is
    // simply destroyed.
    ClearExportMedia();
    // Library entries go as well, since false keeps none of them.
    ReleaseMovieClips(false);
    m_Scenes.m_Scenes.clear();
    m_Scenes.m_Clipboard.clear();
    m_SpriteMovies.clear();
    // Comes last, so the scenes and nested-movie entries are gone before the main movie's holder
    // is released.
    ReleaseMainMovie();
}

// Never null: without a window the calls land on m_IdleFrame, which is mutable so that this const
// method can hand it out.
DocumentFrame& CFunDoc::Frame() const { return m_pFrame ? *m_pFrame : m_IdleFrame; }

// An application whose program folder is still empty counts like no application, and the
// platform's data folder is used.
std::string CFunDoc::ProgramFolder() const {
    app::CFunApp* app = GetApp();
    if (app && !app->m_strProgramFolder.empty()) return app->m_strProgramFolder;
    return platform::ProgramDataFolder().string();
}

std::string CFunDoc::AppWorkFolder() const {
    app::CFunApp* app = GetApp();
    return app ? app->m_strWorkingFolder : std::string();
}

std::string CFunDoc::ComponentsDocumentPath() const { return (fs::path(ProgramFolder()) / "Bin" / "vq8.fun").string(); }

// The main movie has depth 0, a movie placed in it 1, and one placed in that 2. A listed movie not
// reached from the main movie starts its own search at 0, and a movie found nowhere also gives 0.
int CFunDoc::DepthOfMovie(const CFunMovie& movie) const {
    // Breadth first from the main movie, then from the library's movies: the first way down found
    // is the shortest.
    std::vector<CFunMovie*> roots{GetMainMovie()};
    for (const auto& entry : m_MovieClips) roots.push_back(entry->Movie());
    // Shared by all the roots: a movie already reached from the main movie is not started again at
    // depth 0, and movies that contain each other cannot keep the search running.
    std::unordered_set<const CFunMovie*> seen;
    std::vector<CFunMovie*> scratch;
    for (CFunMovie* root : roots) {
        if (!root || !seen.insert(root).second) continue;
        std::vector<CFunMovie*> level{root};
        for (int depth = 0; !level.empty(); ++depth) {
            std::vector<CFunMovie*> next;
            for (CFunMovie* m : level) {
                if (m == &movie) return depth;
                for (CFunMovie* nested : NestedMoviesOf(*m, scratch))
                    if (nested && seen.insert(nested).second) next.push_back(nested);
            }
            level = std::move(next);
        }
    }
    return 0;
}

int CFunDoc::GetTweenUnitSetting() const {
    app::CFunApp* app = GetApp();
    return app ? app->m_nTweenUnit : 0;
}

int CFunDoc::GetCurrentFrameIndex() const { return Frame().GetCurrentFrameIndex(); }

int CFunDoc::GetSelectionScope() const { return Frame().GetSelectionScope(); }

void CFunDoc::OnKeyFramesTidied(CFunMovie& movie) { Frame().OnKeyFramesTidied(movie); }
void CFunDoc::OnMemberReplaced(const ShapeByFrame& old) { Frame().OnMemberReplaced(old); }

void CFunDoc::ShowMessage(const std::string& text) { platform::GetHost().Warning(text); }

// ---- main movie ----

void CFunDoc::InstallMainMovie(MovieHandle movie) {
    // The holder is made before the document names the movie: a holder there is no memory for
    // leaves the document as it was, not naming a movie that went with its handle.
    auto holder = std::make_unique<CFunMovieHolder>(std::move(movie));
    holder->m_bRoot = 1;
    // This reference is the one that ReleaseMainMovie gives back with Release.
    holder->AddRef();
    m_pMainMovieHolder = std::move(holder);
    // A borrowed pointer, valid only while the holder keeps the movie. Whoever resets the holder
    // must clear it too.
    m_pMainMovie = m_pMainMovieHolder->GetMovie();
    m_pMainMovie->SetDocument(this);
    m_pMainMovie->m_bMainMovie = 1;
    SetCurrentMovie(m_pMainMovieHolder.get(), m_pMainMovie);
}

void CFunDoc::CreateMainMovie() { InstallMainMovie(MakeMovie()); }

void CFunDoc::ReleaseMainMovie() {
    // Must happen while the movie still exists, or the current movie would point to a deleted one.
    // A nested movie that is current is left as it is.
    if (GetCurrentMovie() == m_pMainMovie) SetCurrentMovie(nullptr, nullptr);
    if (m_pMainMovieHolder) {
        // The movie goes with its last handle, here the holder's.
        m_pMainMovieHolder->Release();
        m_pMainMovieHolder.reset();
    }
    m_pMainMovie = nullptr;
}

void CFunDoc::ReleaseMovieClips(bool keepLibrary) {
    // Runs from the end so that an erase shifts only entries already visited. With entries
    // library, plain, plain and keepLibrary set, indexes 2 and 1 are erased and 0 stays.
    for (size_t i = m_MovieClips.size(); i-- > 0;) {
        MovieEntry& e = *m_MovieClips[i];
        if (keepLibrary && e.m_bLibrary) continue;
        // The entry's handle goes with it: the movie too when that was the last.
        if (e.m_Movie) e.m_Movie->DropUse();
        m_MovieClips.erase(m_MovieClips.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Undoes additions back to an earlier GetLibraryMovieCount: with five entries and a count of 3,
// indexes 4 and 3 go. The m_bLibrary flag plays no part, and a count at or above the size changes
// nothing.
void CFunDoc::DropLibraryMoviesFrom(std::size_t count) {
    while (m_MovieClips.size() > count) {
        // The entry's handle goes with it: the movie too when that was the last.
        if (MovieEntry* e = m_MovieClips.back().get(); e && e->m_Movie) e->m_Movie->DropUse();
        m_MovieClips.pop_back();
    }
}

// For a movie already listed the existing entry comes back, with its m_bLibrary unchanged whatever
// `library` says. A null movie is never matched, so it gets a new empty entry on each call. The
// returned reference survives growth of the list, because the vector holds pointers to the
// entries.
MovieEntry& CFunDoc::AddMovieClip(MovieHandle movie, bool library) {
    // A movie is listed once, with one use of it.
    for (auto& listed : m_MovieClips)
        if (movie && listed->m_Movie == movie) return *listed;
    auto entry = std::make_unique<MovieEntry>();
    // The use is taken before the move below, which leaves `movie` empty.
    if (movie) movie->AddUse();
    entry->m_Movie = std::move(movie);
    entry->m_bLibrary = library;
    m_MovieClips.push_back(std::move(entry));
    return *m_MovieClips.back();
}

// Returns the movies of all entries, whether or not m_bLibrary is set. Empty entries are skipped,
// so a position here can differ from the GetMovieClip index. The pointers are not owned.
std::vector<CFunMovie*> CFunDoc::GetLibraryMovies() const {
    std::vector<CFunMovie*> movies;
    for (const auto& entry : m_MovieClips)
        if (entry && entry->Movie()) movies.push_back(entry->Movie());
    return movies;
}

void CFunDoc::PrepareMovieNumbers(bool forExport) {
    if (m_pMainMovie) PrepareSaveIndices(*this, *m_pMainMovie, GetLibraryMovies(), forExport);
}

void CFunDoc::DeleteContents() {
    if (m_bFirstDocument) return;
    ClearDocument();
}

void CFunDoc::ClearDocument() {
    DropContents();
    ReleaseBackgroundImage();
    // The trace image was loaded to draw this document over.
    m_pTraceBitmap.reset();
    m_TracePalette.clear();
    m_bTraceImageShown = 0;
}

void CFunDoc::DropContents() {
    // The preloader is the document's, as its frames are: a new or opened document has its own.
    m_pPreloader.reset();
    m_bHasPreloader = 0;
    ClearExportMedia();
    m_Scenes.m_Clipboard.clear();
    m_Scenes.m_Scenes.clear();
    // The scene list is now empty, so an index kept from the old document would refer to a scene
    // that is gone.
    m_Scenes.SetCurrentScene(0);
    // The main movie is emptied but not released: its holder and the pointers to it stay valid for
    // the next content.
    if (m_pMainMovie) m_pMainMovie->DeleteContents();
    m_SpriteMovies.clear();
    ReleaseMovieClips(false);
    // The entries of the components document were dropped just above, so the flag must no longer
    // say they are loaded.
    m_bComponentsLoaded = false;
    m_bFirstDrawDone = false;
}

const EaseCurve* CFunDoc::GetEaseCurve(int i) const {
    if (i < 0 || i >= GetEaseCurveCount()) return nullptr;
    return m_EaseCurves[static_cast<size_t>(i)].get();
}

// Compares one string after another and gives the first match: in a pool of "a", "b", "a", the
// string "a" gives 0.
int CFunDoc::FindConstantPoolString(const std::string& s) const {
    auto it = std::find(m_ConstantPool.begin(), m_ConstantPool.end(), s);
    return it == m_ConstantPool.end() ? -1 : static_cast<int>(it - m_ConstantPool.begin());
}

// ---- bug report ----

namespace docmsg {
namespace {
std::string SendBugReport() {
    return "Please send the file " + app::BugReportPath().string() +
           " to support@glimmerstride.org so that the problem can be fixed.";
}
}  // namespace

std::string ChangesNotSavedMessage() { return "Changes cannot be saved.\n\n" + SendBugReport(); }

std::string SaveTextFailedMessage() {
    return "Changes cannot be saved. The file on disk was left as it was before this save.\n\n" + SendBugReport();
}
}  // namespace docmsg

// m_bNewBugReport is cleared only after a successful append, so after a failed first attempt the
// next call still passes it as true.
void CFunDoc::TraceToBugReport(const std::string& message) {
    // A report that cannot be written is skipped silently; the caller's own
    // handling goes on.
    if (app::AppendToBugReport(app::BugReportPath(), message, m_Actions, m_bNewBugReport)) m_bNewBugReport = false;
}

// ---- paths ----

std::string CFunDoc::MakeRelativePath(const std::string& name) const {
    if (m_strDocFolder.empty()) return name;
    // m_strDocFolder ends in a slash, so the program folder needs one too for this text comparison
    // to match. Names in a document kept there stay full.
    if (app::PathInfo::AddTrailingSlash(ProgramFolder(), true) == m_strDocFolder) return name;
    // Names without a leading slash or backslash, such as "img/a.png" or "C:/a.png", are returned
    // unchanged.
    if (name.empty() || (name[0] != '/' && name[0] != '\\')) return name;
    // Normalising works on the text alone, without looking at the disk: "/home/u/doc/../pic/a.png"
    // becomes "/home/u/pic/a.png". The folder is normalised in the same way below, so both sides
    // compare in one form.
    const app::PathInfo path(fs::path(name).lexically_normal().string());
    const std::string text =
        path.MakeRelative(fs::path(app::PathInfo::RemoveTrailingSlash(m_strDocFolder)).lexically_normal().string());
    if (text.empty() || text == ".") return name;
    return app::HostToStoredPath(text);
}

std::string CFunDoc::MakeFullPath(const std::string& name) const {
    // A colon anywhere ends the work here, which covers drive paths such as "C:\a.png" and
    // addresses with a scheme such as "http:".
    if (name.find(':') != std::string::npos) return name;
    if (!name.empty() && name[0] == '/') return name;
    std::string host = app::StoredToHostPath(name);
    if (m_strDocFolder.empty()) return host;
    // A bare file name has no folder of its own to resolve: it lies in the document folder.
    const app::PathInfo path(host);
    const std::string full = path.IsRelative() ? path.MakeAbsolute(m_strDocFolder) : std::string();
    // Reached when the path does not count as relative or could not be made absolute. In the
    // folder "/home/u/doc/", the name "a.png" becomes "/home/u/doc/a.png".
    if (full.empty()) return app::PathInfo::AddTrailingSlash(m_strDocFolder, true) + host;
    return full;
}

// ---- scenes ----

int CFunDoc::GetCurrentSceneStart() const { return ScenesActive() ? m_Scenes.GetCurrentSceneStart() : 0; }

// Without active scenes the end is the key frame count of the current movie, one past its last
// index, to go with a start of 0.
int CFunDoc::GetCurrentSceneEnd() const { return ScenesActive() ? m_Scenes.GetCurrentSceneEnd() : GetKeyFrameCount(); }

void CFunDoc::AddFirstScene(int frameCount) {
    auto scene = std::make_unique<CScene>(std::string(docmsg::kSceneWord) + " 1");
    // A count of 0 or less still gives a scene of one frame.
    scene->SetFrameCount(std::max(1, frameCount));
    AddScene(std::move(scene));
}

// ---- forwarders: every one reaches the current movie ----

int CFunDoc::GetKeyFrameCount() const { return GetCurrentMovie()->GetKeyFrameCount(); }
// Like its neighbours, this needs a current movie to be set, as the pointer is used without a
// test. IsMovieFlagSet is the exception.
CKeyFrame* CFunDoc::GetKeyFrame(int index) const { return GetCurrentMovie()->GetKeyFrame(index); }
// The index comes from the window's frame and the key frame from the current movie, so the two
// have to be switched together.
CKeyFrame* CFunDoc::GetCurrentKeyFrame() const { return GetCurrentMovie()->GetKeyFrame(GetCurrentFrameIndex()); }
int CFunDoc::FindKeyFrameIndex(const CKeyFrame* frame) const { return GetCurrentMovie()->FindKeyFrameIndex(frame); }
int CFunDoc::FindNthKeyFrameIndex(int n) const { return GetCurrentMovie()->FindNthKeyFrameIndex(n); }
int CFunDoc::GetKeyFrameOrdinal(int index) const { return GetCurrentMovie()->GetKeyFrameOrdinal(index); }
CKeyFrame* CFunDoc::AppendNewKeyFrame() { return GetCurrentMovie()->AppendNewKeyFrame(); }
CKeyFrame* CFunDoc::AppendNewBonesFrame() { return GetCurrentMovie()->AppendNewBonesFrame(); }
int CFunDoc::AddKeyFrame(std::unique_ptr<CKeyFrame> frame) { return GetCurrentMovie()->AddKeyFrame(std::move(frame)); }
void CFunDoc::InsertKeyFrame(std::unique_ptr<CKeyFrame> frame, int index) {
    GetCurrentMovie()->InsertKeyFrame(std::move(frame), index);
}
std::unique_ptr<CKeyFrame> CFunDoc::RemoveKeyFrame(CKeyFrame* frame) {
    return GetCurrentMovie()->RemoveKeyFrame(frame);
}
int CFunDoc::InsertKeyFrameAfter(int index, int toEnd) { return GetCurrentMovie()->InsertKeyFrameAfter(index, toEnd); }
int CFunDoc::AddCopyOfFrame(int index, int toEnd) { return GetCurrentMovie()->AddCopyOfFrame(index, toEnd); }
int CFunDoc::GetAltFrameCount() const { return GetCurrentMovie()->GetAltFrameCount(); }
CKeyFrame* CFunDoc::GetAltFrame(int index) const { return GetCurrentMovie()->GetAltFrame(index); }
void CFunDoc::DeleteParsedObjects() { GetCurrentMovie()->DeleteParsedObjects(); }
int CFunDoc::GetParsedShapeCount() const { return GetCurrentMovie()->GetParsedShapeCount(); }
int CFunDoc::GetParsedKeyFrameCount() const { return GetCurrentMovie()->GetParsedKeyFrameCount(); }
int CFunDoc::GetShapeFontCount() const { return GetCurrentMovie()->GetShapeFontCount(); }
CShapeFont* CFunDoc::GetShapeFont(int index) const { return GetCurrentMovie()->GetShapeFont(index); }
int CFunDoc::GetSoundCount() const { return GetCurrentMovie()->GetSoundCount(); }
CSwfSound* CFunDoc::GetSound(int index) const { return GetCurrentMovie()->GetSound(index); }
int CFunDoc::FindSoundIndex(const CSwfSound* sound) const { return GetCurrentMovie()->FindSoundIndex(sound); }
int CFunDoc::GetCopySoundIndex(const CSwfSound* sound) const { return GetCurrentMovie()->GetCopySoundIndex(sound); }
int CFunDoc::GetShapeBitmapCount() const { return GetCurrentMovie()->GetShapeBitmapCount(); }
CShapeBitmap* CFunDoc::GetShapeBitmap(int index) const { return GetCurrentMovie()->GetShapeBitmap(index); }
void CFunDoc::MoveShapeToDepth(CShapeParent* a, CShapeParent* b) { GetCurrentMovie()->MoveShapeToDepth(a, b); }
void CFunDoc::MakeShapeLabel(std::string& out) const { GetCurrentMovie()->MakeShapeLabel(out); }
void CFunDoc::MakeGroupLabel(std::string& out) const { GetCurrentMovie()->MakeGroupLabel(out); }
void CFunDoc::MakeUniqueMovieClipName(std::string& out) const { GetCurrentMovie()->MakeUniqueMovieClipName(out); }
void CFunDoc::MakeUniqueButtonName(std::string& out) const { GetCurrentMovie()->MakeUniqueButtonName(out); }
void CFunDoc::MakeUniqueTextFieldName(std::string& out) const { GetCurrentMovie()->MakeUniqueTextFieldName(out); }
bool CFunDoc::IsInstanceNameUsed(const std::string& name) const { return GetCurrentMovie()->IsInstanceNameUsed(name); }
void CFunDoc::MergeDuplicateFonts() { GetCurrentMovie()->MergeDuplicateFonts(); }
void CFunDoc::MergeDuplicateSounds() { GetCurrentMovie()->MergeDuplicateSounds(); }
void CFunDoc::MergeDuplicateBitmaps() { GetCurrentMovie()->MergeDuplicateBitmaps(); }
void CFunDoc::PurgeUnusedVertexParents() { GetCurrentMovie()->PurgeUnusedVertexParents(); }
void CFunDoc::CompactGlyphHolders() { GetCurrentMovie()->CompactGlyphHolders(); }
// Without a current movie the answer is false.
bool CFunDoc::IsMovieFlagSet() const { return GetCurrentMovie() && GetCurrentMovie()->m_bSymbolMovie != 0; }

}  // namespace glim
