// Copies and names of the movie's sounds and bitmaps.

#include <memory>
#include <string>

#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {

// Either separator counts, whichever comes last: "a\b/c.wav" gives "c.wav", a name without one
// comes back whole, and a name ending in one gives an empty string.
std::string CSwfSound::GetShortFileName() const {
    const std::size_t slash = m_strFileName.find_last_of("\\/");
    return slash == std::string::npos ? m_strFileName : m_strFileName.substr(slash + 1);
}

std::unique_ptr<CSwfSound> CSwfSound::Clone() const {
    auto copy = std::make_unique<CSwfSound>(m_strFileName);
    CopyCloneFields(*copy);
    return copy;
}

// The file name is not set here: Clone has already passed it to the constructor.
void CSwfSound::CopyCloneFields(CSwfSound& copy) const {
    copy.m_Name = m_Name;
    copy.m_bMissing = m_bMissing;
    copy.m_bInUse = m_bInUse;
    copy.m_nCharacterId = m_nCharacterId;
    copy.m_nSampleRate = m_nSampleRate;
    copy.m_fDuration = m_fDuration;
}

bool CShapeBitmap::Load(MovieContext* doc, bool fillPixels, bool makeFullPath, bool keepPixels) {
    (void)keepPixels;
    // What an earlier load left goes first, so a failed load ends with no pixels and the loaded
    // flag off; width, height and pixel count keep their former values.
    m_bFileLoaded = false;
    m_FilePixels = {};
    std::string path = m_strFileName;
    if (makeFullPath && doc) path = doc->MakeFullPath(path);
    auto fail = [&](const std::string& message) {
        m_bMissing = true;
        if (doc) doc->ShowMessage(message);
        return false;
    };
    // The reader comes from the document, so without one the load fails, and no message is shown.
    const KindRegistry::BitmapFileReader read = doc ? doc->Kinds().GetBitmapFileReader() : nullptr;
    BitmapFileImage image;
    if (!read || !read(path, image)) return fail(bitmapmsg::kBmpProblem + path);
    if (image.paletted) return fail(bitmapmsg::kLowColour);
    m_nWidth = image.width;
    m_nHeight = image.height;
    // The count stays 1 unless pixels are kept: a 20 by 10 image gives 200 with fillPixels.
    m_nPixelCount = 1;
    if (fillPixels) {
        m_nPixelCount = m_nWidth * m_nHeight;
        m_FilePixels = std::move(image.pixels);
    }
    m_bFileLoaded = true;
    return true;
}

// Size and pixels are not carried over; the copy gets them from its own Load.
std::unique_ptr<CShapeBitmap> CShapeBitmap::Clone() const {
    auto copy = std::make_unique<CShapeBitmap>(m_strFileName);
    copy->m_bMissing = m_bMissing;
    copy->m_bInUse = m_bInUse;
    copy->m_nCharacterId = m_nCharacterId;
    copy->m_nSetting = m_nSetting;
    return copy;
}

}  // namespace glim
