/*
 * Decodes picture files into the pixels, transparency and palette data that drawing and export
 * read. Load drives the work: it drops the old data, resolves the stored name to a path, decodes,
 * and then fills either an alpha plane or a colour table with index rows. Failures turn into a
 * result code, a message and the missing mark. The file's write time is kept from each decode, and
 * the later check for changes on disk compares against it.
 */
#include "kinds/media/media_bitmap.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>

#include "base/files/folders.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/image/image_decode.h"
#include "formats/image/image_file.h"
#include "kinds/media/media_files.h"

namespace glim {

namespace {

// Six characters long; ResolveResourceAddress skips exactly that many when no program name
// follows.
constexpr const char* kResourcePrefix = "res://";
// The address of the program's own pictures: the prefix, the program's file and a slash.
constexpr std::string_view kProgramResources = "res://glimmerstride.exe/";

// A three-letter extension after the last dot, compared without regard to case.
bool HasExtension(const std::string& path, const char* ext) {
    // Exactly three characters must follow the dot, so "a.PNG" matches "png" but "a.jpeg" matches
    // nothing. The extension asked for must be in lower case, as only the path's letters are
    // lowered.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.size() - dot - 1 != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const char c = path[dot + 1 + static_cast<std::size_t>(i)];
        if (std::tolower(static_cast<unsigned char>(c)) != ext[i]) return false;
    }
    return true;
}

// The loader's result code for a picture that could not be decoded: 5 when
// the file cannot be opened, 2 when it is no picture kind we read, 3 when
// its data do not match its header.
int FailureCode(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 5;
    std::uint8_t head[128] = {};  // a PCX is known by its whole header
    file.read(reinterpret_cast<char*>(head), sizeof head);
    // A file shorter than the buffer is no error here: only the bytes really read are passed on.
    const auto got = static_cast<std::size_t>(file.gcount());
    return SniffImageKind(head, got) == ImageKind::Unknown ? 2 : 3;
}

}  // namespace

std::string PictureResultMessage(int code, const std::string& path) {
    static const char* const kTexts[] = {
        "Operation aborted by user.",
        "Unexpected file format encountered; the header does not correspond to the expected file type.",
        "File is damaged. An identifiable header was encountered but the actual data does not match the expected "
        "file structure for the format associated with that header.",
        "Error encountered when closing the file.",
        "Error opening the file; could be a file-not-found error.  This error could occur on occasion when illegal "
        "or unrecognized file formats are encountered.",
        "Error writing to the file.",
        "Unexpected EOF or read error.",
        "There was not enough memory to complete the operation.",
        "Function or format not supported.",
        "GIF file contains more than 256 colors.",
        "GIF decompression could not be completed.",
        "Invalid parameter combination.",
        "Error message from FLT import filter.",
        "The FLT file is not a valid FLT import filter.",
        "Was the specified filter actually a text filter?.",
    };
    // Codes count from 1 and the table from 0, so code 8 takes entry 7, the memory message. Code 5
    // alone is preceded by the path.
    if (code < 1 || code > 15) return {};
    std::string text = kTexts[code - 1];
    return code == 5 ? path + "  " + text : text;
}

std::string ResolveResourceAddress(const std::string& name) {
    if (name.rfind(kResourcePrefix, 0) != 0) return name;
    const std::size_t exe = name.find(".exe/");
    const std::string rest = exe == std::string::npos ? name.substr(6) : name.substr(exe + 5);
    return (platform::ProgramDataFolder() / rest).string();
}

const std::uint32_t* CDavBitmap::GetPixels() const {
    return m_Picture.pixels.empty() ? nullptr : m_Picture.pixels.data();
}

// Outside the picture, or without alpha data, a pixel counts as opaque. In a picture 10 wide, (3,
// 2) reads entry 23.
int CDavBitmap::GetAlpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 255;
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x);
    return i < m_Alpha.size() ? m_Alpha[i] : 255;
}

std::unique_ptr<CShapeBitmap> CDavBitmap::Clone() const { return CloneFor(nullptr); }

// The copy decodes the file again instead of taking over the pixels, so it shows the file as it is
// now. With a null document, as from Clone, the path is not made full and no failure message
// appears.
std::unique_ptr<CDavBitmap> CDavBitmap::CloneFor(FunDocContext* doc) const {
    auto copy = std::make_unique<CDavBitmap>(GetFileName());
    copy->m_bMissing = m_bMissing;
    copy->m_bInUse = m_bInUse;
    copy->m_nCharacterId = m_nCharacterId;
    copy->m_nSetting = m_nSetting;
    if (!m_bMissing) copy->Load(doc, true, true, false);
    return copy;
}

// Transparency and the colour table are dropped in either case; keepPixels spares only the colours
// and the loaded mark.
void CDavBitmap::Release(bool keepPixels) {
    if (!keepPixels) {
        m_Picture = Bitmap32{};
        m_bLoaded = false;
    }
    m_Alpha.clear();
    m_ColorMapped.clear();
}

std::string CDavBitmap::SourcePath(const MovieContext* doc, bool makeFullPath) const {
    // Resource addresses are resolved first, so that MakeFullPath gets a file path and not an
    // address.
    std::string path = ResolveResourceAddress(GetFileName());
    if (makeFullPath && doc) path = doc->MakeFullPath(path);
    return path;
}

void CDavBitmap::MakeLocation(std::string& path, bool makeFull, const FunDocContext* doc) const {
    if (makeFull && doc) path = doc->MakeFullPath(path);
}

// The reverse of ResolveResourceAddress: the prefix added here is what that function strips again
// when the file is read.
void CResBitmap::MakeLocation(std::string& path, bool, const FunDocContext*) const {
    path.insert(0, kProgramResources);
}

bool CDavBitmap::Load(MovieContext* doc, bool fillPixels, bool makeFullPath, bool keepPixels) {
    // Old data goes before decoding, so a failed load does not leave the previous picture behind
    // unless keepPixels asked for it.
    Release(keepPixels);
    m_bOutOfMemory = false;
    const std::string path = SourcePath(doc, makeFullPath);
    auto fail = [&](const std::string& message) {
        m_bMissing = true;
        if (!message.empty() && doc) doc->ShowMessage(message);
        return false;
    };
    Bitmap32 picture;
    PictureAlpha detail;
    std::string error;
    if (path.empty() || !DecodePictureFile(path, picture, detail, &error)) {
        // A picture that did not fit in memory is not called damaged.
        m_bOutOfMemory = !path.empty() && error == kImageOutOfMemory;
        // An empty path counts as a file that cannot be opened. Running out of memory is settled
        // before FailureCode, which would look at the header and report damage.
        const int code = path.empty() ? 5 : m_bOutOfMemory ? 8 : FailureCode(path);
        return fail(PictureResultMessage(code, path));
    }
    if (picture.pixels.empty()) return fail(bitmapmsg::kUndefined);
    m_LoadedWriteTime = MediaWriteTime(path);

    // Reset on each load, since the branches below only ever set these and the object may have
    // held another picture before.
    m_bHasAlpha = false;
    m_bPaletteImage = false;
    m_bHasTransparency = false;
    m_bTransparencyUsed = false;
    m_TransparentColor = 0;
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    m_nPixelCount = m_nWidth * m_nHeight;
    // Transparency is examined only on a full load and only for these three extensions; other
    // pictures keep the cleared flags and count as opaque.
    const bool examine = fillPixels && !keepPixels &&
                         (HasExtension(path, "png") || HasExtension(path, "gif") || HasExtension(path, "bmp"));
    if (examine) {
        if (detail.bitCount > 0 && detail.bitCount <= 4) return fail(bitmapmsg::kFourBit);
        if (detail.HasAlphaChannel()) {
            // The transparency lies in the alpha plane: no colour is transparent.
            m_bHasAlpha = true;
            m_bHasTransparency = true;
            m_Alpha = std::move(detail.alpha);
        } else if (detail.IsPalette()) {
            BuildColorMapped(detail, HasExtension(path, "gif"));
        }
    }
    // Leaves before the colours and the loaded mark are touched; the caller gets the new size and
    // write time only.
    if (keepPixels) return true;
    if (fillPixels) m_Picture = std::move(picture);
    // Set even without fillPixels, so the mark says that the file was decoded, not that colours
    // are held: GetPixels can still be null.
    m_bLoaded = true;
    return true;
}

// Lays out the colour table and the index rows in one block. For 4 colours with transparency and a
// picture of 5 by 3 that is 4 * 4 bytes of table and 3 rows of 8, 40 bytes in all. Without
// transparency the entries take 3 bytes each.
void CDavBitmap::BuildColorMapped(const PictureAlpha& detail, bool isGif) {
    (void)isGif;
    m_bPaletteImage = true;
    const int count = static_cast<int>(std::min<std::size_t>(detail.palette.size(), 256));
    m_nPaletteCount = count;
    int transparent = detail.transparentIndex;
    m_bHasTransparency = transparent >= 0;
    const int width = m_nWidth > 0 ? m_nWidth : 0;
    // Without indices the width becomes 0, which also keeps the next line from dividing by zero.
    // Only whole rows are counted.
    const std::size_t w = static_cast<std::size_t>(detail.indices.empty() ? 0 : width);
    const std::size_t h = w ? detail.indices.size() / w : 0;
    auto firstPixelOf = [&](int index) -> long long {
        for (std::size_t i = 0; i < detail.indices.size(); ++i) {
            if (detail.indices[i] == index) return static_cast<long long>(i);
        }
        return -1;
    };
    long long firstTransparent = -1;
    if (transparent >= 0) {
        firstTransparent = firstPixelOf(transparent);
        // If entry 7 is declared but the pixels use only 0 to 3, entry 3 becomes the transparent
        // one, and its pixels turn clear.
        if (firstTransparent < 0 && !detail.indices.empty()) {
            // No pixel carries the declared index: the largest index met is
            // made transparent instead, so the table keeps one clear entry.
            transparent = *std::max_element(detail.indices.begin(), detail.indices.end());
            firstTransparent = firstPixelOf(transparent);
        }
    }
    m_bTransparencyUsed = firstTransparent >= 0;
    m_nTransparentEntry = transparent;
    const int entryBytes = m_bHasTransparency ? 4 : 3;
    m_ColorMapped.clear();
    m_ColorMapped.reserve(static_cast<std::size_t>(count) * entryBytes + ((w + 3) & ~std::size_t{3}) * h);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t c = detail.palette[static_cast<std::size_t>(i)];
        // The clear entry loses its colour as well as its alpha: all four bytes are 0.
        const bool clear = m_bHasTransparency && i == transparent;
        m_ColorMapped.push_back(clear ? 0 : static_cast<std::uint8_t>(c >> 16));
        m_ColorMapped.push_back(clear ? 0 : static_cast<std::uint8_t>(c >> 8));
        m_ColorMapped.push_back(clear ? 0 : static_cast<std::uint8_t>(c));
        if (m_bHasTransparency) m_ColorMapped.push_back(clear ? 0 : 255);
    }
    // Rounds up to a multiple of 4: a width of 5 gives 8, with three zero bytes closing each row,
    // and a width of 8 stays 8.
    const std::size_t stride = (w + 3) & ~std::size_t{3};
    for (std::size_t y = 0; y < h; ++y) {
        m_ColorMapped.insert(m_ColorMapped.end(), detail.indices.begin() + static_cast<std::ptrdiff_t>(y * w),
                             detail.indices.begin() + static_cast<std::ptrdiff_t>((y + 1) * w));
        m_ColorMapped.insert(m_ColorMapped.end(), stride - w, 0);
    }
    if (m_bTransparencyUsed) {
        const std::uint8_t index = detail.indices[static_cast<std::size_t>(firstTransparent)];
        // Taken from the decoded palette, because the table built above already holds zeros for
        // this entry. The index may exceed the palette, hence the test.
        m_TransparentColor = index < detail.palette.size() ? detail.palette[index] & 0xFFFFFF : 0;
        // Drawing shows the transparent entry clear.
        m_Alpha.assign(detail.indices.size(), 255);
        for (std::size_t i = 0; i < detail.indices.size(); ++i) {
            if (detail.indices[i] == transparent) m_Alpha[i] = 0;
        }
    }
}

bool CDavBitmap::SaveImageFile(const std::string& path) const {
    if (path.empty() || m_Picture.pixels.empty()) return false;
    const std::size_t dot = path.rfind('.');
    // A path without a dot is written as a BMP.
    const std::string ext = dot == std::string::npos ? std::string("bmp") : path.substr(dot + 1);
    return WriteImage(m_Picture, path, ext);
}

bool CDavBitmap::LocateFile(FunDocContext& doc) {
    std::string renamed;
    if (!LocateMediaFile(doc, GetFileName(), SourcePath(&doc, true), true, bitmapmsg::kCannotFind, renamed)) {
        m_bMissing = true;
        return false;
    }
    // The stored name changes only when the search produced a new one.
    if (!renamed.empty()) SetFileName(renamed);
    return true;
}

bool CDavBitmap::IsChangedOnDisk(const FunDocContext& doc) {
    if (GetFileName().empty()) return false;
    const FileChange change = MediaFileChange(SourcePath(&doc, true), doc.m_ImageTime, m_LoadedWriteTime);
    // A file that cannot be opened is marked missing but not reported as changed, so the result
    // stays false.
    if (change == FileChange::CannotOpen) m_bMissing = true;
    return change == FileChange::Changed;
}

}  // namespace glim
