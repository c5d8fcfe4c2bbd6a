/*
 * Carries out the reload requests of the movie code by casting to the media classes that have
 * files.
 */
#include "kinds/media/media_reload.h"

#include "formats/fun/fun_doc_context.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_sound.h"

namespace glim {

void MediaFileReloader::ReloadBitmap(CShapeBitmap& bitmap) {
    // Cleared before loading, so that a picture marked missing earlier can count as present again.
    bitmap.m_bMissing = false;
    bitmap.Load(&m_Doc, true, true, false);
}

void MediaFileReloader::ReloadSound(CSwfSound& sound) {
    if (auto* media = dynamic_cast<CMediaSound*>(&sound)) media->Play(m_Doc, true);
}

bool MediaFileReloader::BitmapChanged(CShapeBitmap& bitmap) {
    auto* picture = dynamic_cast<CDavBitmap*>(&bitmap);
    return picture && picture->IsLoaded() && picture->IsChangedOnDisk(m_Doc);
}

}  // namespace glim
