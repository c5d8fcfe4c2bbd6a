#pragma once
// CFunMovie: one movie (the document's main movie or the inner movie of a
// movie clip, button, FLV sprite or component): its key-frame sequence and the
// objects that live across frames. Movies are shared through MovieHandles:
// holders and the document's movie entries each keep one, and the movie goes
// with the last of them. CFunMovieHolder: one place a shared movie is shown.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_handle.h"
#include "model/movie/movie_lists.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim {

class CKeyFrame;
class FrameState;
class CShapeParent;
class ShapeByFrame;
class CShapeFont;
class CGlyphHolder;
class CShapeBitmap;
class CSwfSound;
class CTweenShape;

// One row of the undo- or redo-history window.
struct HistoryRow {
    FrameState* state = nullptr;  // the state the row stands for, or null
    int frameEditMarker = 0;      // not 0: the row is a frame-list edit of the main frame
};

// How an export shows the movie's alternate frames (the staged frames of a library or effect
// preview): not at all, the default; alone; or laid over the key frames from `offset` on. Set for
// one preview export and reset after it.
struct AltFrameShow {
    bool alone = false;
    bool merged = false;
    int offset = 0;

    void Reset() { *this = {}; }
};

// The sprite an export makes of a nested movie: its character id (0 when it has none) and
// whether this export has written it yet.
struct SpriteExport {
    int id = 0;
    bool exported = false;
};

// Where the search for a list's first empty slot may start: no entry below
// `from` is empty while the list keeps the storage and size it had then.
struct FreeSlotHint {
    const void* data = nullptr;
    std::size_t size = 0;
    std::size_t from = 0;
};

class CFunMovie : public std::enable_shared_from_this<CFunMovie> {
public:
    static constexpr const char* kClassName = "CFunMovie";

    CFunMovie();
    ~CFunMovie();
    CFunMovie(const CFunMovie&) = delete;
    CFunMovie& operator=(const CFunMovie&) = delete;

    void SetDocument(MovieContext* doc) { m_pDocument = doc; }
    MovieContext* GetDocument() const { return m_pDocument; }

    // ---- use count ----
    // How many holders, movie entries and instances use the movie. Documents
    // store it and the SWF version rule reads it; the movie's lifetime follows
    // its handles, not this count.
    void AddUse() { ++m_nUses; }
    void DropUse() { --m_nUses; }
    int GetUseCount() const { return m_nUses; }

    // Deletes the movie's objects and empties every list.
    void DeleteContents();
    void DeleteParsedObjects();
    void DeleteParsedKeyFrames();

    // ---- key frames ----
    // The key frame at `index`; an index past the end gives the last one, a
    // negative index the first; null only when the sequence is empty.
    CKeyFrame* GetKeyFrame(int index) const;
    int GetKeyFrameCount() const { return static_cast<int>(m_KeyFrames.size()); }
    CKeyFrame* GetCurrentKeyFrame() const;
    int FindKeyFrameIndex(const CKeyFrame* kf) const;
    int GetKeyFrameIndex(const CKeyFrame* kf) const { return FindKeyFrameIndex(kf); }
    int FindNthKeyFrameIndex(int n) const;
    int GetKeyFrameOrdinal(int index) const;
    // GetKeyFrameOrdinal of every entry of the list, counted in one pass: for a walk over all
    // the frames.
    std::vector<int> KeyFrameOrdinals() const;
    // A new key frame (a bones frame) with its initial state, stored with AddKeyFrame (appended);
    // then every key frame is named by its position (movieops::RenameKeyFrames).
    CKeyFrame* AppendNewKeyFrame();
    CKeyFrame* AppendNewBonesFrame();
    // AppendNewKeyFrame without the naming, for a reader that makes a frame at a time and names
    // them all once it is done.
    CKeyFrame* AddNewKeyFrame();
    // Fills the first empty entry, else appends; returns the index used.
    int AddKeyFrame(std::unique_ptr<CKeyFrame> kf);
    // Index -1 appends; any other index inserts there (clamped to the list).
    void InsertKeyFrame(std::unique_ptr<CKeyFrame> kf, int index);
    void InsertKeyFrameAt(int index, std::unique_ptr<CKeyFrame> kf) {
        InsertKeyFrame(std::move(kf), index < 0 ? 0 : index);
    }
    // Replaces entry `index`; returns what stood there.
    std::unique_ptr<CKeyFrame> SetKeyFrameAt(std::unique_ptr<CKeyFrame> kf, int index);
    // Takes the key frame out of the sequence and hands it back; null when absent.
    std::unique_ptr<CKeyFrame> RemoveKeyFrame(CKeyFrame* kf);
    // Sizes the sequence; new entries are empty, dropped key frames are returned.
    OwnedList<CKeyFrame> SetKeyFrameCount(int n);
    void DeselectAllKeyFrames();
    int AddCopyOfFrame(int index, int bToEnd);
    int InsertKeyFrameAfter(int index, int bToEnd);
    // Copies the current frame's selection into the next key frame (a new one
    // at the end); returns the current frame index plus 1.
    int CopySelectionToNextFrame();
    void NotifyFramesInserted(int index);
    // Tells every action that the key frame at `index` was deleted.
    void NotifyFramesDeleted(int index);

    // ---- alternate and other frame lists ----
    CKeyFrame* GetAltFrame(int i) const;
    int GetAltFrameCount() const { return static_cast<int>(m_AltFrames.size()); }
    int AddAltFrame(std::unique_ptr<CKeyFrame> kf);
    std::unique_ptr<CKeyFrame> RemoveAltFrame(CKeyFrame* kf);
    int FindAltFrameIndex(const CKeyFrame* kf) const;
    void DeleteAltFrames();

    // ---- parsed objects of the last paste-buffer parse ----
    ParsedObjects& Parsed() { return m_Parsed; }
    const ParsedObjects& Parsed() const { return m_Parsed; }
    ShapeByFrame* GetParsedShape(int i) const { return m_Parsed.GetShape(i); }
    CKeyFrame* GetParsedKeyFrame(int i) const { return m_Parsed.GetKeyFrame(i); }
    int GetParsedShapeCount() const { return m_Parsed.GetShapeCount(); }
    int GetParsedKeyFrameCount() const { return m_Parsed.GetKeyFrameCount(); }
    void AddParsedShape(std::unique_ptr<ShapeByFrame> shape) { m_Parsed.AddShape(std::move(shape)); }
    void AddParsedKeyFrame(std::unique_ptr<CKeyFrame> kf) { m_Parsed.AddKeyFrame(std::move(kf)); }
    OwnedList<ShapeByFrame> TakeParsedShapes() { return m_Parsed.TakeShapes(); }
    OwnedList<CKeyFrame> TakeParsedKeyFrames() { return m_Parsed.TakeKeyFrames(); }

    // ---- key frames put aside while bones are edited ----
    FrameStash& BonesStash() { return m_BonesStash; }
    const FrameStash& BonesStash() const { return m_BonesStash; }

    // ---- shape parents ----
    CShapeParent* GetShapeParent(int i) const;
    int GetShapeParentCount() const { return static_cast<int>(m_ShapeParents.size()); }
    int AddShapeParent(std::unique_ptr<CShapeParent> p);
    // Adds the parents in order as AddShapeParent would one by one, in one pass over the list. The
    // list's room is made first: when memory runs out, `parents` still holds every one of them.
    void AddShapeParents(std::vector<std::unique_ptr<CShapeParent>>&& parents);
    int FindShapeParentIndex(const CShapeParent* p) const;
    // Clears the mark every shape parent carries for the editing walks.
    void ClearShapeParentMarks();
    std::unique_ptr<CShapeParent> RemoveShapeParent(CShapeParent* p);
    void MoveShapeToDepth(CShapeParent* a, CShapeParent* b);

    CShapeParent* GetBonesParent(int i) const;
    int GetBonesParentCount() const { return static_cast<int>(m_BonesParents.size()); }
    int AddBonesParent(std::unique_ptr<CShapeParent> p);
    int FindBonesParentIndex(const CShapeParent* p) const;
    CShapeParent* FindBonesParentById(int key) const;

    CShapeParent* GetCharGlyphParent(int i) const;
    int GetCharGlyphParentCount() const { return static_cast<int>(m_CharGlyphParents.size()); }
    int AddCharGlyphParent(std::unique_ptr<CShapeParent> p);
    std::unique_ptr<CShapeParent> RemoveCharGlyphParent(CShapeParent* p);
    int FindCharGlyphParentIndex(const CShapeParent* p) const;

    CShapeParent* GetSymbolGlyphParent(int i) const;
    int GetSymbolGlyphParentCount() const { return static_cast<int>(m_SymbolGlyphParents.size()); }
    int AddSymbolGlyphParent(std::unique_ptr<CShapeParent> p);
    int FindSymbolGlyphParentIndex(const CShapeParent* p) const;

    // Partial-write lists (refer only).
    MovieCopyLists& CopyLists() { return m_CopyLists; }
    const MovieCopyLists& CopyLists() const { return m_CopyLists; }
    int GetCopyCharGlyphParentIndex(const CShapeParent* p) const;
    int GetCopyParentIndex(const CShapeParent* p) const;
    int GetCopyShapeFontIndex(const CShapeFont* f) const;
    int GetCopyGlyphHolderIndex(const CGlyphHolder* h) const;
    int GetCopyShapeBitmapIndex(const CShapeBitmap* b) const;
    int GetCopySoundIndex(const CSwfSound* s) const;

    // How many parents the level rebuild has put in order (m_RelinkParents); 0 outside it.
    int GetRelinkParentCount() const { return static_cast<int>(m_RelinkParents.size()); }

    // ---- fonts, glyph holders, bitmaps, sounds, tweens ----
    CShapeFont* GetShapeFont(int i) const;
    int GetShapeFontCount() const { return static_cast<int>(m_ShapeFonts.size()); }
    int AddShapeFont(std::unique_ptr<CShapeFont> f);
    std::unique_ptr<CShapeFont> RemoveShapeFont(CShapeFont* f);
    int FindShapeFontIndex(const CShapeFont* f) const;
    CShapeFont* FindShapeFont(const std::string& name, int weight, int italic, unsigned char charSet, int heightMode,
                              int smallText, int styleFlag) const;
    bool HasShapeFont(const CShapeFont* f) const { return FindShapeFontIndex(f) >= 0; }

    CGlyphHolder* GetGlyphHolder(int i) const;
    int GetGlyphHolderCount() const { return static_cast<int>(m_GlyphHolders.size()); }
    int AddGlyphHolder(std::unique_ptr<CGlyphHolder> h);
    int FindGlyphHolderIndex(const CGlyphHolder* h) const;
    std::unique_ptr<CGlyphHolder> RemoveGlyphHolder(CGlyphHolder* h);

    CShapeBitmap* GetShapeBitmap(int i) const;
    int GetShapeBitmapCount() const { return static_cast<int>(m_ShapeBitmaps.size()); }
    int AddShapeBitmap(std::unique_ptr<CShapeBitmap> b);
    std::unique_ptr<CShapeBitmap> RemoveShapeBitmap(CShapeBitmap* b);
    int FindShapeBitmapIndex(const CShapeBitmap* b) const;
    CShapeBitmap* FindShapeBitmapByFileName(const std::string& path) const;

    CSwfSound* GetSound(int i) const;
    int GetSoundCount() const { return static_cast<int>(m_Sounds.size()); }
    int AddSound(std::unique_ptr<CSwfSound> s);
    int FindSoundIndex(const CSwfSound* s) const;
    CSwfSound* FindSoundByName(const std::string& path) const;
    // Takes the last occurrence out of the list and hands it back.
    std::unique_ptr<CSwfSound> RemoveSound(CSwfSound* s);

    CTweenShape* GetTween(int i) const;
    int GetTweenCount() const { return static_cast<int>(m_Tweens.size()); }
    void AddTween(std::unique_ptr<CTweenShape> t);
    void ResetTweens(int n);
    // How many tweens the current frame's build has made (the list may be longer).
    int GetBuiltTweenCount() const { return m_nTweens; }
    // Of those, how many belong to the key frame when an alternate frame is laid over it (they
    // come first).
    int GetKeyFrameTweenCount() const { return m_nKeyFrameTweens; }
    void SetKeyFrameTweenCount(int n) { m_nKeyFrameTweens = n; }

    // ---- modification states of all key frames ----
    void ClearAllStateKinds();
    void TrimAllStates(int keep);

    // ---- undo and redo ----
    void Undo(int k);
    void Redo(int k);
    void UndoFromHistory(const std::vector<HistoryRow>& rows, int selected,
                         const std::function<void()>& undoFrameEdit = {});
    void RedoFromHistory(const std::vector<HistoryRow>& rows, int selected);
    bool CanUndoFrame(int index) const;
    bool CanRedoFrame(int index) const;

    // Every state of the parent in every key frame (group members too) brings its fill up to
    // date after the parent was given a picture: the picture starts unturned at the state's corner.
    // A parent without a picture leaves its states as they are.
    void UpdateShapeInAllFrames(CShapeParent* parent);

    // ---- default instance names and labels ----
    int AnyKeyFrameUses(const CShapeParent* p) const;
    void MakeUniqueSwfName(std::string& out) const;
    void MakeUniqueFlvName(std::string& out) const;
    void MakeUniqueTextFieldName(std::string& out, int bCountAll = 0) const;
    void MakeUniqueMovieClipName(std::string& out, int bCountAll = 0) const;
    void MakeUniqueButtonName(std::string& out, int bCountAll = 0) const;
    void MakeUniqueScrollBarName(std::string& out) const;
    void MakeUniquePushButtonName(std::string& out) const;
    void MakeUniqueCheckBoxName(std::string& out) const;
    void MakeUniqueSliderName(std::string& out) const;
    void MakeUniqueListBoxName(std::string& out) const;
    void MakeUniqueComboBoxName(std::string& out) const;
    void MakeUniqueContentPaneName(std::string& out) const;
    void MakeUniqueSlideShowName(std::string& out) const;
    void MakeUniqueMediaPlayerName(std::string& out) const;
    void MakeShapeLabel(std::string& out) const;
    void MakeBonesLabel(std::string& out) const;
    void MakeSymbolLabel(std::string& out) const;
    void MakeGroupLabel(std::string& out) const;
    bool IsInstanceNameUsed(const std::string& name) const;
    bool HasDuplicateInstanceName(const CShapeParent* p) const;
    // Whether another shape of the movie that is placed as a clip (a sprite, or a shape with a
    // motion-script or 3D effect) carries the name.
    bool IsClipNameShared(const CShapeParent& p, const std::string& name) const;
    int AnyDuplicateInstanceNames() const;

    // ---- clean-up, merging and levels ----
    void PurgeUnusedVertexParents();
    int PurgeUnreferencedObjects();
    void MergeDuplicateSounds();
    void MergeDuplicateFonts();
    // The letters' shape parents that no font glyph holds any more (their glyphs went with a
    // font clean-up) are deleted; the number deleted.
    int PurgeUnusedCharGlyphParents();
    void MergeDuplicateBitmaps();
    int SortShapeParentsByLevel();
    int CheckShapeLevelsUnique() const;
    void RebuildShapeLevels();
    int CheckLevelsAgainstFrames() const;
    void CompactGlyphHolders();
    void CleanUpObjects();

    // ---- utilities and accessors ----
    int NextObjectId() { return ++m_NextObjectId; }
    void SetTreeChanged(int v) { m_bTreeChanged = v; }
    int GetTreeChanged() const { return m_bTreeChanged; }
    void SetFramesChanged(int v) { m_bFramesChanged = v; }
    int GetFramesChanged() const { return m_bFramesChanged; }
    int GetModeWord() const { return m_ModeWord; }
    void SetModeWord(int v) { m_ModeWord = v; }
    int GetImportWord() const { return m_ImportWord; }
    void SetImportWord(int v) { m_ImportWord = v; }
    // Undoing a global action that marks the key frames it appends removes exactly those.
    void AddMarkingAction(int value) { m_MarkingActions.push_back(value); }
    void SetSaveId(int n) {
        if (!m_bComponentMovie) m_SaveId = n;
    }
    void SetComponentSaveId(int n) {
        if (m_bComponentMovie) m_SaveId = n;
    }
    void RescaleTweenCounts(int oldRate, int newRate);
    // Code that changes the lists below in place (moves entries out, reorders
    // or refills them) calls this so the next add looks for a hole from the start.
    void ForgetFreeSlots();
    // Sets `found` when this movie is `movie` or holds it at any depth; a
    // nesting that loops back is followed once.
    void ContainsMovie(const CFunMovie* movie, int& found) const;
    bool IsReferencedByParsedObjects(const CFunMovie* movie) const;
    // Offset of shapes taken into this movie from a library or an inserted file: none for the
    // main movie; a nested movie's origin is the centre of the stage, so they move by
    // (-304.5, -203.0).
    void GetLibraryOffset(float& dx, float& dy) const;
    // Moves the alternate frames (staged library or file frames) by that offset.
    void ShiftAltFramesForNestedMovie();
    // Stored rotation points from view to stage coordinates.
    void ConvertRotationPointsToStage(PointI viewOrigin, float zoom);
    void NotifyCurrentFrameShapes();
    // The movies held by this movie's shape and symbol-glyph parents.
    std::vector<CFunMovie*> GetNestedMovies() const;

    // ---- lists ----
    OwnedList<CKeyFrame> m_KeyFrames;
    OwnedList<CKeyFrame> m_AltFrames;
    OwnedList<CShapeParent> m_ShapeParents;
    OwnedList<CShapeParent> m_BonesParents;
    OwnedList<CShapeParent> m_CharGlyphParents;
    OwnedList<CShapeParent> m_SymbolGlyphParents;
    OwnedList<CShapeFont> m_ShapeFonts;
    OwnedList<CGlyphHolder> m_GlyphHolders;
    OwnedList<CShapeBitmap> m_ShapeBitmaps;
    OwnedList<CSwfSound> m_Sounds;
    OwnedList<CTweenShape> m_Tweens;

    // ---- scalar fields ----
    int m_SaveId = 0;
    SpriteExport m_Sprite;
    AltFrameShow m_AltShow;
    int m_bInitClipTaken = 0;
    int m_bMainMovie = 1;
    int m_bSymbolMovie = 0;
    int m_bFlvMovie = 0;
    int m_bComponentMovie = 0;
    int m_InitClipOrder = -1;
    std::string m_Description;
    std::string m_LinkageName;

private:
    int m_bTreeChanged = 1;
    int m_bFramesChanged = 1;
    int m_nKeyFrameTweens = 0;
    int m_nTweens = 0;
    int m_ModeWord = 0;
    int m_NextObjectId = 0;
    // Global actions that mark every key frame they append (m_nAppendedByValue): undoing one
    // removes exactly those, none when it appended none.
    std::vector<int> m_MarkingActions;
    int m_ImportWord = 0;
    MovieContext* m_pDocument = nullptr;
    int m_nUses = 0;

    MovieCopyLists m_CopyLists;
    ParsedObjects m_Parsed;
    FrameStash m_BonesStash;
    RefList<CShapeParent> m_RelinkParents;

    FreeSlotHint m_KeyFrameSlots, m_AltFrameSlots, m_ShapeParentSlots, m_BonesParentSlots, m_CharGlyphParentSlots,
        m_SymbolGlyphParentSlots, m_ShapeFontSlots, m_GlyphHolderSlots, m_ShapeBitmapSlots, m_SoundSlots;

    void MarkFramesChanged();
    void DeselectForFrameCommand(CKeyFrame& kf);
    int InsertNewFrame(std::unique_ptr<CKeyFrame> kf, int index, int bToEnd);
    void TidyAfterGlobalUndo(int value);
    // Counts the parents with the trait (and, when parentClass is given, of
    // that class: the component kinds share one trait).
    void MakeUniqueName(std::string& out, KindTrait trait, std::string_view parentClass, bool usedOnly,
                        const std::string& prefix) const;
    int CountUsedOfKind(KindTrait trait, std::string_view parentClass, bool usedOnly) const;
    bool IsNameTaken(const std::string& name, bool usedOnly) const;
    void ContainsMovieImpl(const CFunMovie* movie, int& found, std::vector<const CFunMovie*>& seen) const;
    void InsertRelinkParent(int i, CShapeParent* p);
    // Keeps `p` after `previous` in the level-ordering list (at the front when
    // there is no previous parent).
    void PlaceParentAfter(CShapeParent* p, CShapeParent* previous);
};

// A new movie, or `movie` taken over, under a handle.
MovieHandle MakeMovie(std::unique_ptr<CFunMovie> movie = nullptr);

class CFunMovieHolder {
public:
    static constexpr const char* kClassName = "CFunMovieHolder";

    explicit CFunMovieHolder(MovieHandle movie) : m_Movie(std::move(movie)) {}
    ~CFunMovieHolder();
    CFunMovieHolder(const CFunMovieHolder&) = delete;
    CFunMovieHolder& operator=(const CFunMovieHolder&) = delete;

    // One more (one less) use of the holder and of its movie.
    void AddRef();
    void Release();
    // Shows `movie` instead of the held one, moving this holder's use over.
    // Giving the held movie again keeps it.
    void SetMovie(MovieHandle movie);
    // Hands the held movie back; the holder is left empty and its child
    // holders stay linked.
    MovieHandle TakeMovie() { return std::move(m_Movie); }
    CFunMovie* GetMovie() const { return m_Movie.get(); }
    void SetParent(CFunMovieHolder* parent) { m_pParent = parent; }
    CFunMovieHolder* GetParent() const { return m_pParent; }
    void LinkChildHolders();
    void UnlinkChildHolders();
    // `inSymbolEditing` and `recordedHolder`: the main frame's symbol-editing
    // mode and the holder it recorded when it entered it.
    void GetDisplayName(std::string& out, bool inSymbolEditing = false,
                        const CFunMovieHolder* recordedHolder = nullptr) const;
    int GetUseCount() const { return m_nUseCount; }

    CFunMovieHolder* m_pParent = nullptr;
    int m_nFlag = 1;
    int m_bRoot = 0;
    int m_bSymbol = 0;
    int m_bFlv = 0;
    int m_bComponent = 0;
    int m_nUseCount = 0;
    std::string m_strA;
    std::string m_strB;

private:
    void LinkChildHoldersImpl(std::vector<const CFunMovieHolder*>& path);

    MovieHandle m_Movie;
};

}  // namespace glim
