#include "kinds/media/media_reload.h"

#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_sound.h"

namespace glim {

void MediaFileReloader::ReloadBitmap(CShapeBitmap& bitmap) {
    // Plain bitmap objects hold no picture of their own to load.
    if (auto* picture = dynamic_cast<CDavBitmap*>(&bitmap)) {
        picture->m_bMissing = false;
        picture->Load(&m_Doc, true, true, false);
    }
}

void MediaFileReloader::ReloadSound(CSwfSound& sound) {
    if (auto* media = dynamic_cast<CMediaSound*>(&sound)) media->Play(m_Doc, true);
}

void MediaFileReloader::MarkBitmapMissing(CShapeBitmap& bitmap) { bitmap.m_bMissing = true; }

}  // namespace glim
