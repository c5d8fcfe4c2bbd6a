#pragma once
// Loading a movie's pictures and sounds again after an outside editor changed
// their files: the document's side of the movie's reload passes.

#include "model/movie/frame_order.h"

namespace glim {

class FunDocContext;

class MediaFileReloader : public movieops::MediaReloader {
public:
    explicit MediaFileReloader(FunDocContext& doc) : m_Doc(doc) {}

    // A loaded picture whose file was written since the document was made and since the
    // picture was last decoded.
    bool BitmapChanged(CShapeBitmap& bitmap) override;
    // Decodes the picture again; a picture that no longer decodes is marked
    // missing, with the loader's message.
    void ReloadBitmap(CShapeBitmap& bitmap) override;
    // Measures the sound's rate and length again.
    void ReloadSound(CSwfSound& sound) override;

private:
    FunDocContext& m_Doc;
};

}  // namespace glim
