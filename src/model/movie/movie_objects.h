#pragma once
// Base classes of the shared objects a movie keeps in its lists and its key
// frames refer to: sounds, bitmaps, fonts, glyph holders, frame actions and
// shared joints (the tweens are the tween code's). They carry what the movie itself reads (use
// counts, file names, font identity, glyph marks); the media, text, action and
// bones code derives its concrete classes from them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/tween/tween_shape.h"

namespace glim {

class ShapeByFrame;
class CVertexByFrame;
class CFunMovie;
class FunWriter;
class FunDocContext;
class MovieContext;

// The messages of loading a bitmap file.
namespace bitmapmsg {
inline constexpr const char* kLowColour = "16 or 256 color bitmaps not currently supported";
inline constexpr const char* kBmpProblem = "Problem loading bitmap file - ";
}  // namespace bitmapmsg

// A bitmap file as the plain bitmap object takes it from the reader the registry holds.
struct BitmapFileImage {
    int width = 0;
    int height = 0;
    bool paletted = false;              // at most 256 colours, through a colour table
    std::vector<std::uint32_t> pixels;  // width x height colours 0x00RRGGBB, top row first
};

// A counted object: users add and drop one use; 0 = unused, below 0 = broken.
class CountedObject {
public:
    virtual ~CountedObject() = default;
    void AddRef() { ++m_nUseCount; }
    void Release() { --m_nUseCount; }
    int GetUseCount() const { return m_nUseCount; }
    void SetUseCount(int n) { m_nUseCount = n; }

protected:
    int m_nUseCount = 0;
};

class CSwfSound : public CountedObject {
public:
    static constexpr const char* kClassName = "CSwfSound";

    CSwfSound() = default;
    explicit CSwfSound(std::string fileName) : m_strFileName(std::move(fileName)) {}
    const std::string& GetFileName() const { return m_strFileName; }
    void SetFileName(const std::string& name) { m_strFileName = name; }
    // The part of the path after its last "\" (or "/"): the whole path when it has none.
    std::string GetShortFileName() const;
    // A copy of the same class from the file name, keeping the name, the
    // marks, the export id and the measures; the link name stays empty and the
    // copy starts with no use.
    virtual std::unique_ptr<CSwfSound> Clone() const;

    // The class name kind tests and messages use, and the tags of the record
    // in a movie's list and in the document's export list (empty: the plain
    // base writes nothing).
    virtual const char* ClassName() const { return kClassName; }
    virtual const char* SaveTag() const { return ""; }
    virtual const char* ExportEntryTag() const { return ""; }
    virtual bool IsMp3() const { return false; }

    // Flag word read by the body reader: a set word keeps the sound off key frames.
    int m_nFlags = 0;
    int m_nCharacterId = -1;  // SWF character id of the export under way
    int m_nUsedMark = 0;

    std::string m_Name;
    std::string m_LinkName;
    int m_nValid = 1;         // 1 while the object lives; a save refuses another value
    bool m_bMissing = false;  // the file cannot be found or located
    bool m_bInUse = true;     // set by the movie's usage scan
    int m_nSampleRate = 0;    // set by measuring
    float m_fDuration = 0;    // seconds, set by measuring
    int m_nExtra = 0;

protected:
    void CopyCloneFields(CSwfSound& copy) const;

private:
    std::string m_strFileName;
};

class CShapeBitmap : public CountedObject {
public:
    static constexpr const char* kClassName = "CShapeBitmap";

    CShapeBitmap() = default;
    explicit CShapeBitmap(std::string fileName) : m_strFileName(std::move(fileName)) {}
    const std::string& GetFileName() const { return m_strFileName; }
    void SetFileName(const std::string& name) { m_strFileName = name; }

    virtual const char* ClassName() const { return kClassName; }
    virtual const char* SaveTag() const { return "$b$"; }
    virtual const char* ExportEntryTag() const { return "$blb$"; }
    // The class named in the bug-report line of a refused save.
    virtual const char* SaveCheckName() const { return kClassName; }

    // Reads the bitmap file (its name made full below the document's folder when makeFullPath)
    // through the reader of the document's registry; fillPixels keeps its colours. A picture of
    // 256 colours or fewer is refused. False, with the bitmap missing, after the message.
    // keepPixels serves the subclasses that decode other pictures.
    virtual bool Load(MovieContext* doc, bool fillPixels, bool makeFullPath, bool keepPixels);

    // What drawing and export read of a loaded image: the plain class holds colours alone.
    virtual bool IsImagingBitmap() const { return false; }
    virtual bool IsLoaded() const { return m_bFileLoaded; }
    virtual bool HasAlphaPlane() const { return false; }
    virtual bool IsPaletteImage() const { return false; }
    virtual bool HasTransparency() const { return false; }
    virtual bool IsTransparencyUsed() const { return false; }
    virtual int GetPixelCount() const { return static_cast<int>(m_FilePixels.size()); }
    virtual int GetPaletteCount() const { return 0; }
    virtual int GetColorMappedSize() const { return 0; }
    virtual std::uint32_t GetTransparentColor() const { return 0; }
    // Width x height colours 0x00RRGGBB, top row first; null when not loaded.
    virtual const std::uint32_t* GetPixels() const { return m_FilePixels.empty() ? nullptr : m_FilePixels.data(); }
    // Width x height opacities, top row first; null without an alpha plane.
    virtual const std::uint8_t* GetAlphaPlane() const { return nullptr; }
    virtual const std::uint8_t* GetColorMappedData() const { return nullptr; }
    // The opacity at (x, y): 255 without an alpha plane.
    virtual int GetAlpha(int x, int y) const {
        (void)x;
        (void)y;
        return 255;
    }
    virtual std::unique_ptr<CShapeBitmap> Clone() const;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    int m_nCharacterId = -1;  // SWF character id of the export under way
    int m_nUsedMark = 0;

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPixelCount = 1;
    int m_nTransparentEntry = -1;
    int m_nValid = 1;         // 1 while the object lives; a save refuses another value
    bool m_bMissing = false;  // the file cannot be found, opened or decoded
    bool m_bInUse = true;     // set by the movie's usage scan
    int m_nSetting = 50;
    std::string m_Name;
    std::string m_LinkName;

private:
    std::string m_strFileName;
    bool m_bFileLoaded = false;
    std::vector<std::uint32_t> m_FilePixels;
};

// One glyph of a font: its character code and the in-use mark of the font merge.
class CFontGlyph {
public:
    explicit CFontGlyph(std::uint16_t code) : m_nCode(code) {}
    virtual ~CFontGlyph() = default;
    virtual std::unique_ptr<CFontGlyph> CloneGlyph() const { return std::make_unique<CFontGlyph>(*this); }
    // The character in the program's code page (lead byte × 256 + trail byte
    // for a double-byte character): what the font looks glyphs up by.
    std::uint16_t GetCode() const { return m_nCode; }
    void SetCode(std::uint16_t code) { m_nCode = code; }

    int m_nInUse = 0;

private:
    std::uint16_t m_nCode;
};

class CShapeFont : public CountedObject {
public:
    CShapeFont() = default;
    CShapeFont(std::string name, int weight, int italic, std::uint8_t charSet, int heightMode = 0, int smallText = 0,
               int styleFlag = 0)
        : m_strName(std::move(name)),
          m_nWeight(weight),
          m_nItalic(italic),
          m_nCharSet(charSet),
          m_nHeightMode(heightMode),
          m_nSmallText(smallText),
          m_nStyleFlag(styleFlag) {}

    const std::string& GetName() const { return m_strName; }
    int GetWeight() const { return m_nWeight; }
    int GetItalic() const { return m_nItalic; }
    std::uint8_t GetCharSet() const { return m_nCharSet; }
    int GetHeightMode() const { return m_nHeightMode; }
    int IsSmallText() const { return m_nSmallText; }
    int GetStyleFlag() const { return m_nStyleFlag; }
    // "$swi$": a font with this set is never merged away as a duplicate.
    int GetSwiFlag() const { return m_nSwi; }
    void SetSwiFlag(int v) { m_nSwi = v; }

    // Same face, weight, style and character set (the merge's identity).
    bool SameFontAs(const CShapeFont& other) const;

    int GetGlyphCount() const { return static_cast<int>(m_Glyphs.size()); }
    CFontGlyph* GlyphAt(int i) const { return m_Glyphs[static_cast<std::size_t>(i)].get(); }
    bool HasGlyph(std::uint16_t code) const;
    void AddGlyph(std::unique_ptr<CFontGlyph> glyph) { m_Glyphs.push_back(std::move(glyph)); }
    void ClearGlyphMarks();
    void DeleteUnmarkedGlyphs();
    // The first glyph of the code; null when there is none.
    CFontGlyph* FindGlyph(std::uint16_t code) const;
    // Hands the glyphs over and empties the list.
    std::vector<std::unique_ptr<CFontGlyph>> TakeAllGlyphs() { return std::move(m_Glyphs); }

    // "$lh$": the distance between two lines at the reference height; 0 until computed.
    int GetLineHeight() const { return m_nLineHeight; }
    void SetLineHeight(int h) { m_nLineHeight = h; }
    void SetName(const std::string& name) { m_strName = name; }
    void SetWeight(int w) { m_nWeight = w; }
    void SetItalic(int i) { m_nItalic = i ? 1 : 0; }
    void SetCharSet(std::uint8_t c) { m_nCharSet = c; }
    void SetHeightMode(int m) { m_nHeightMode = m; }
    void SetSmallText(int f) { m_nSmallText = f ? 1 : 0; }
    // "$f2$": the SWF export defines the font in the second form.
    int IsFont2() const { return m_nStyleFlag; }
    void SetFont2(int f) { m_nStyleFlag = f ? 1 : 0; }
    // The SWF character id of the current export (-1: not yet defined).
    int m_nSwfId = -1;
    // During a published export: the merged copy defined in place of this font and of the equal
    // fonts of other movies (null: the font is defined from itself).
    CShapeFont* m_pMerged = nullptr;
    CShapeFont& Defined() { return m_pMerged ? *m_pMerged : *this; }
    const CShapeFont& Defined() const { return m_pMerged ? *m_pMerged : *this; }
    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

private:
    std::string m_strName;
    int m_nWeight = 400;
    int m_nItalic = 0;
    std::uint8_t m_nCharSet = 0;
    int m_nHeightMode = 0;
    int m_nSmallText = 0;
    int m_nStyleFlag = 0;
    int m_nSwi = 0;
    int m_nLineHeight = 0;
    int m_nValid = 1;
    std::vector<std::unique_ptr<CFontGlyph>> m_Glyphs;
};

// One modification state of a glyph holder: its own copy of the symbol's drawing.
class GlyphMod {
public:
    explicit GlyphMod(std::string name);
    ~GlyphMod();
    GlyphMod(const GlyphMod&) = delete;
    GlyphMod& operator=(const GlyphMod&) = delete;

    ShapeByFrame* GetGlyph() const { return m_pGlyph.get(); }
    void SetGlyph(std::unique_ptr<ShapeByFrame> glyph);
    // Gives `target` a clone of this state's glyph, or none when this state has none.
    void CopyGlyphTo(GlyphMod& target) const;
    const std::string& GetName() const { return m_strName; }
    // Names the state among its holder's states, for the key-frame undo
    // steps that return to it; never reused within one holder.
    int GetSerial() const { return m_nSerial; }

private:
    friend class CGlyphHolder;
    std::unique_ptr<ShapeByFrame> m_pGlyph;
    std::string m_strName;
    int m_nSerial = 0;
};

// The drawing of a symbol (the glyph state every instance draws) with a short
// history of it for undo. Shared by the symbols that use it through the movie's
// holder list; each user holds one counted use.
class CGlyphHolder : public CountedObject {
public:
    static constexpr const char* kClassName = "CGlyphHolder";
    CGlyphHolder();
    ~CGlyphHolder() override;
    CGlyphHolder(const CGlyphHolder&) = delete;
    CGlyphHolder& operator=(const CGlyphHolder&) = delete;

    int GetRefCount() const { return m_nUseCount; }
    int GetModCount() const { return static_cast<int>(m_Mods.size()); }
    // Null when i is out of range.
    GlyphMod* GetMod(int i) const;
    GlyphMod* GetCurrentMod() const { return m_pCurrentMod; }
    int GetCurrentModIndex() const;
    // The glyph of the current state (null while the holder has none).
    ShapeByFrame* GetCurrentGlyph() const { return m_pCurrentMod ? m_pCurrentMod->GetGlyph() : nullptr; }
    // Whether the current state holds a drawing; a holder without one is
    // written as no holder.
    bool HoldsShape() const { return GetCurrentGlyph() != nullptr; }

    // Gives the holder a new drawing: into the first, empty state, or else
    // the history is dropped and a "New state" holds it.
    CGlyphHolder* PushState(std::unique_ptr<ShapeByFrame> glyph);
    // The step of an undoable edit: a state named `name` after the current
    // one, holding a copy of the current glyph, becomes current.
    GlyphMod* NewStateAfterCurrent(const std::string& name);
    // The state before the current one; null when the current one is first.
    GlyphMod* GetPreviousMod() const;
    // Makes the state with that serial current; false (nothing changes) when
    // the holder no longer has it.
    bool MakeModCurrent(int serial);
    // Drops every state but the current one.
    void CompactMods();
    void DiscardOtherStates() { CompactMods(); }
    // A holder of its own for a copied symbol: the current glyph's parent is
    // copied under the movie's next symbol label, filed with the movie's
    // symbol glyph parents, and a clone of the glyph bound to the copy is the
    // new holder's drawing. The caller files the holder. Null when the holder
    // has no glyph or its parent cannot be copied.
    std::unique_ptr<CGlyphHolder> Duplicate(CFunMovie& movie) const;

    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    int m_nEditedMark = 0;
    // Set by a transform step that has already changed this holder's glyph.
    int m_bTransformed = 0;

private:
    void ClearMods();
    GlyphMod* AppendMod(const std::string& name);

    std::vector<std::unique_ptr<GlyphMod>> m_Mods;
    GlyphMod* m_pCurrentMod = nullptr;
    int m_nNextSerial = 1;
    int m_nValid = 1;
};

// A frame action; the action code derives the concrete kinds.
class CAction {
public:
    virtual ~CAction() = default;
    virtual std::unique_ptr<CAction> Clone() const = 0;
    // Writes the action's record; false when it cannot be written.
    virtual bool Write(FunWriter& out, FunDocContext& doc) const = 0;
    // A frame was inserted at `index`; `lastIndex` is the new last key-frame index.
    virtual void OnFramesInserted(int index, int lastIndex) {
        (void)index;
        (void)lastIndex;
    }
    // The key frame at `index` is being deleted.
    virtual void OnFramesDeleted(int index) { (void)index; }
    // The action's kind code (6 unload movie, 7 stop sounds, 8 get URL, 10 go to frame, ...).
    virtual int GetKindCode() const { return 0; }
    // No values of its own: the comparison of a derived class's values starts here.
    bool operator==(const CAction&) const = default;
};

// Joins points of several bones shapes of one key frame so that they stay at one place.
class CSharedJoint {
public:
    struct Point {
        ShapeByFrame* shape = nullptr;
        CVertexByFrame* vertex = nullptr;
    };
    virtual ~CSharedJoint() = default;
    virtual std::unique_ptr<CSharedJoint> Clone() const { return std::make_unique<CSharedJoint>(*this); }
    int GetPointCount() const { return static_cast<int>(m_Points.size()); }
    Point& GetPoint(int i) { return m_Points[static_cast<std::size_t>(i)]; }
    void AddPoint(ShapeByFrame* shape, CVertexByFrame* vertex) { m_Points.push_back({shape, vertex}); }
    void RemovePointAt(int i) { m_Points.erase(m_Points.begin() + i); }

private:
    std::vector<Point> m_Points;
};

}  // namespace glim
