#pragma once
// Bitmap objects of a movie made from picture files: CDavBitmap decodes any
// picture (PNG, GIF, BMP, JPEG) with its transparency; CResBitmap names a
// picture among the program's own data. Both live in the movie's bitmap list;
// shapes point at them and drawing and export read the decoded picture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/image/bitmap32.h"
#include "model/movie/movie_objects.h"

namespace glim {

class FunDocContext;
class MovieContext;

// The messages of loading and finding pictures.
namespace bitmapmsg {
inline constexpr const char* kFourBit = "4 bit images are not supported. Make the image 8, 16, 24 or 32 bit.";
inline constexpr const char* kUndefined = "Undefined problem importing file.";
inline constexpr const char* kCannotFind = "Can't find image file  ";
}  // namespace bitmapmsg

// The message of a result code of the picture loader (0 and unknown codes: none).
std::string PictureResultMessage(int code, const std::string& path);

class CDavBitmap : public CShapeBitmap {
public:
    static constexpr const char* kClassName = "CDavBitmap";

    CDavBitmap() = default;
    explicit CDavBitmap(std::string fileName) : CShapeBitmap(std::move(fileName)) {}

    const char* ClassName() const override { return kClassName; }
    const char* SaveTag() const override { return "$dvb$"; }
    const char* ExportEntryTag() const override { return "$dlb$"; }
    const char* SaveCheckName() const override { return kClassName; }

    bool IsImagingBitmap() const override { return true; }
    bool IsLoaded() const override { return m_bLoaded; }
    bool HasAlphaPlane() const override { return m_bHasAlpha; }
    bool IsPaletteImage() const override { return m_bPaletteImage; }
    bool HasTransparency() const override { return m_bHasTransparency; }
    bool IsTransparencyUsed() const override { return m_bTransparencyUsed; }
    int GetPixelCount() const override { return m_nWidth * m_nHeight; }
    int GetPaletteCount() const override { return m_nPaletteCount; }
    int GetColorMappedSize() const override { return static_cast<int>(m_ColorMapped.size()); }
    std::uint32_t GetTransparentColor() const override { return m_TransparentColor; }
    const std::uint32_t* GetPixels() const override;
    const std::uint8_t* GetAlphaPlane() const override { return m_bHasAlpha ? m_Alpha.data() : nullptr; }
    const std::uint8_t* GetColorMappedData() const override {
        return m_ColorMapped.empty() ? nullptr : m_ColorMapped.data();
    }
    int GetAlpha(int x, int y) const override;
    // A CDavBitmap of the same file, loaded at once unless this one is missing.
    std::unique_ptr<CShapeBitmap> Clone() const override;
    std::unique_ptr<CDavBitmap> CloneFor(FunDocContext* doc) const;

    // The picture as drawing and export take it (colours 0x00RRGGBB).
    const Bitmap32& Picture() const { return m_Picture; }

    // Decodes the file (made full below the document's folder when makeFullPath);
    // fillPixels keeps the colours, keepPixels keeps the colours already held.
    // False after the message, with the bitmap marked missing.
    bool Load(MovieContext* doc, bool fillPixels, bool makeFullPath, bool keepPixels) override;
    // Whether the last Load failed for want of memory rather than for the file: a caller
    // without a document to tell passes the failure on instead of taking the picture as missing.
    bool LoadRanOutOfMemory() const { return m_bOutOfMemory; }
    // The location as stored: made full under the document's folder when makeFull.
    virtual void MakeLocation(std::string& path, bool makeFull, const FunDocContext* doc) const;
    // Writes the picture to a file of the kind its extension names; false when
    // the path is empty or the file cannot be written.
    bool SaveImageFile(const std::string& path) const;
    // Finds a file that is not where it was: true when it is there, was found
    // in the moved-files folder or was named again by the user; else marks the
    // bitmap missing.
    virtual bool LocateFile(FunDocContext& doc);
    // Whether the file changed after the document's image time and since it was last loaded; a
    // file that cannot be opened marks the bitmap missing.
    virtual bool IsChangedOnDisk(const FunDocContext& doc);

    bool m_bHasAlpha = false;
    bool m_bPaletteImage = false;
    bool m_bHasTransparency = false;
    bool m_bTransparencyUsed = false;
    std::uint32_t m_TransparentColor = 0;  // 0x00RRGGBB of the first transparent pixel
    int m_nPaletteCount = 256;

protected:
    void Release(bool keepPixels);
    std::string SourcePath(const MovieContext* doc, bool makeFullPath) const;

private:
    void BuildColorMapped(const struct PictureAlpha& detail, bool isGif);

    bool m_bLoaded = false;
    bool m_bOutOfMemory = false;
    // The file's write time when it was last decoded.
    std::optional<std::filesystem::file_time_type> m_LoadedWriteTime;
    Bitmap32 m_Picture;
    std::vector<std::uint8_t> m_Alpha;
    // The colour table (red, green, blue, and alpha with transparency) then
    // the index rows, each padded to a multiple of 4.
    std::vector<std::uint8_t> m_ColorMapped;
};

class CResBitmap : public CDavBitmap {
public:
    static constexpr const char* kClassName = "CResBitmap";

    CResBitmap() = default;

    const char* ClassName() const override { return kClassName; }
    const char* SaveTag() const override { return "$reb$"; }
    const char* SaveCheckName() const override { return CDavBitmap::kClassName; }
    // "res://glimmerstride.exe/" followed by the path, whatever makeFull.
    void MakeLocation(std::string& path, bool makeFull, const FunDocContext* doc) const override;
    bool LocateFile(FunDocContext&) override { return true; }
    bool IsChangedOnDisk(const FunDocContext&) override { return false; }
};

// A stored resource address ("res://<program>.exe/<name>") as a path below the
// program's data folder; other names unchanged.
std::string ResolveResourceAddress(const std::string& name);

}  // namespace glim
