// Copies and names of the movie's sounds and bitmaps.

#include <memory>
#include <string>

#include "model/movie/movie_objects.h"

namespace glim {

std::string CSwfSound::GetShortFileName() const {
    const std::size_t slash = m_strFileName.find_last_of("\\/");
    return slash == std::string::npos ? m_strFileName : m_strFileName.substr(slash + 1);
}

std::unique_ptr<CSwfSound> CSwfSound::Clone() const {
    auto copy = std::make_unique<CSwfSound>(m_strFileName);
    CopyCloneFields(*copy);
    return copy;
}

void CSwfSound::CopyCloneFields(CSwfSound& copy) const {
    copy.m_Name = m_Name;
    copy.m_bMissing = m_bMissing;
    copy.m_bInUse = m_bInUse;
    copy.m_nCharacterId = m_nCharacterId;
    copy.m_nSampleRate = m_nSampleRate;
    copy.m_fDuration = m_fDuration;
}

std::unique_ptr<CShapeBitmap> CShapeBitmap::Clone() const {
    auto copy = std::make_unique<CShapeBitmap>(m_strFileName);
    copy->m_bMissing = m_bMissing;
    copy->m_bInUse = m_bInUse;
    copy->m_nCharacterId = m_nCharacterId;
    copy->m_nSetting = m_nSetting;
    return copy;
}

}  // namespace glim
