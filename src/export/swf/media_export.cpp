/*
 * Turns the sounds and bitmaps of movies into SWF tags and keeps track of which already have an
 * id. The shared state is m_nCharacterId on each object, negative until an id is assigned,
 * together with maps from stored file names to ids, so objects with the same file share one
 * definition. DefineUpFront, FrameSound and ShapeResources draw ids from the writer and pass them
 * to the define methods. FrameSound also opens a timeline's stream, which AdvanceStream then feeds
 * frame by frame.
 */
#include "export/swf/media_export.h"

#include <utility>

#include "formats/swf/bitmap.h"
#include "formats/swf/sound.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

namespace {

// Compares the three sound slots by object address, so another sound object with the same file
// name does not count.
bool PlaysInButton(const CSwfSound& sound, const CFunMovie& movie) {
    for (const auto& p : movie.m_ShapeParents)
        if (p && (p->GetSound1() == &sound || p->GetSound2() == &sound || p->GetSound3() == &sound)) return true;
    return false;
}

// The bitmap as its name reads in messages: the file name after its folder.
std::string BitmapName(const CShapeBitmap& bitmap) {
    const std::string& path = bitmap.GetFileName();
    // Both kinds of slash are accepted: "art/cat.png" gives "cat.png", and a name without a slash
    // is returned whole.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Key frames that play the sound as an event do not change the answer: FrameSound defines it when
// it reaches such a frame.
bool IsStreamOnly(const CSwfSound& sound, const CFunMovie& movie) {
    if (!sound.IsMp3()) return false;
    bool streamed = false;
    for (const auto& kf : movie.m_KeyFrames)
        if (kf && kf->IsStreamSound() && kf->GetSoundCount() > 0 && kf->GetSound(0) == &sound) streamed = true;
    return streamed && !PlaysInButton(sound, movie);
}

void WriteBitmapCharacter(SwfWriterBase& w, const CShapeBitmap& bitmap, uint16_t id, const std::string& name,
                          int quality, bool jpegForAlpha) {
    const int width = bitmap.GetWidth(), height = bitmap.GetHeight();
    // Palette pictures are handled before the pixel check below, so they need colour-mapped data
    // but no pixel array.
    if (bitmap.IsPaletteImage() && bitmap.GetColorMappedData()) {
        ColorMappedBitmap mapped;
        mapped.width = width;
        mapped.height = height;
        mapped.colorCount = bitmap.GetPaletteCount();
        mapped.transparent = bitmap.HasTransparency();
        const uint8_t* data = bitmap.GetColorMappedData();
        mapped.data.assign(data, data + bitmap.GetColorMappedSize());
        WriteBitsLosslessIndexed(w, id, mapped);
        return;
    }
    const uint32_t* pixels = bitmap.GetPixels();
    if (!pixels || width <= 0 || height <= 0) {
        w.Fail("Can't open bmp file -- " + name);
        return;
    }
    // Widened before multiplying, so the product is not computed in int. The spans made from it
    // only view the bitmap's memory, which must stay in place until the tag is written.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    PictureView picture{width, height, std::span(pixels, count), {}};
    if (const uint8_t* alpha = bitmap.HasAlphaPlane() ? bitmap.GetAlphaPlane() : nullptr)
        picture.alpha = std::span(alpha, count);
    // Without an alpha plane the picture becomes a plain JPEG whatever jpegForAlpha says.
    if (picture.alpha.empty())
        WriteJpegBits(w, id, picture, name, quality);
    else if (jpegForAlpha)
        WriteDefineBitsJpeg3(w, id, picture, name, quality);
    else
        WriteBitsLossless(w, id, picture);
}

MediaExport::MediaExport(MediaExportSettings settings, MediaExportHost host)
    : m_Settings(settings), m_Host(std::move(host)) {}

MediaExport::~MediaExport() = default;

std::string MediaExport::PathOf(const std::string& name) const {
    return m_Host.fullPath ? m_Host.fullPath(name) : name;
}

bool MediaExport::DefineSoundOnce(SwfWriterBase& w, CSwfSound& sound, uint16_t id) {
    if (sound.m_nCharacterId >= 0) return true;
    // If a file was defined with id 7 and a second object with that file name is offered 8, it
    // takes 7 and 8 stays unused.
    if (auto same = m_SoundIdsByFile.find(sound.GetFileName()); same != m_SoundIdsByFile.end()) {
        sound.m_nCharacterId = same->second;
        return !w.Failed();
    }
    // Set before the missing check, so a missing sound is not tried again. It never enters
    // m_EventSoundIds here, which keeps FrameSound from starting a sound that has no definition.
    sound.m_nCharacterId = id;
    if (sound.m_bMissing) return !w.Failed();
    const std::string path = PathOf(sound.GetFileName());
    if (sound.IsMp3()) {
        WriteDefineSoundMp3File(w, path, id);
    } else {
        SoundCoding coding;
        coding.adpcmBits = m_Settings.adpcmBits;
        WriteDefineSoundFromWav(w, path, id, coding);
    }
    if (w.Failed()) return false;
    m_EventSoundIds.insert(id);
    // Sounds without a file name are not recorded, otherwise unrelated ones would share the first
    // one's id.
    if (!sound.GetFileName().empty()) m_SoundIdsByFile.emplace(sound.GetFileName(), id);
    return true;
}

bool MediaExport::DefineBitmapOnce(SwfWriterBase& w, CShapeBitmap& bitmap, uint16_t id) {
    if (bitmap.m_nCharacterId >= 0) return true;
    if (auto same = m_BitmapIdsByFile.find(bitmap.GetFileName()); same != m_BitmapIdsByFile.end()) {
        bitmap.m_nCharacterId = same->second;
        return !w.Failed();
    }
    bitmap.m_nCharacterId = id;
    if (bitmap.m_bMissing) return !w.Failed();
    // A failed load does not by itself stop the export: the bitmap keeps its id without a tag.
    // With no loader set, an unloaded bitmap goes on to WriteBitmapCharacter, which fails the
    // writer if there are no pixels.
    if (!bitmap.IsLoaded() && m_Host.loadBitmap && !m_Host.loadBitmap(bitmap))
        return !w.Failed();  // the loader has said why; the bitmap is now missing
    WriteBitmapCharacter(w, bitmap, id, BitmapName(bitmap), m_Settings.jpegQuality, m_Settings.jpegForAlpha);
    return Defined(w, bitmap, id);
}

bool MediaExport::Defined(SwfWriterBase& w, const CShapeBitmap& bitmap, uint16_t id) {
    if (w.Failed()) return false;
    if (!bitmap.GetFileName().empty()) m_BitmapIdsByFile.emplace(bitmap.GetFileName(), id);
    return true;
}

bool MediaExport::DefineUpFront(SwfWriterBase& w, CFunMovie& movie, bool nested, bool writeDefinitions) {
    if (!DefineAll(nested)) return true;
    for (const auto& s : movie.m_Sounds) {
        if (!s || IsStreamOnly(*s, movie)) continue;
        // Drawn before writeDefinitions is looked at, and also for a sound that has an id already,
        // so the numbers used here do not depend on that flag.
        const uint16_t id = w.NextCharacterId();
        if (writeDefinitions && !DefineSoundOnce(w, *s, id)) return false;
    }
    for (const auto& b : movie.m_ShapeBitmaps) {
        if (!b) continue;
        const uint16_t id = w.NextCharacterId();
        if (writeDefinitions && !DefineBitmapOnce(w, *b, id)) return false;
    }
    return !w.Failed();
}

bool MediaExport::OpenStream(SwfWriterBase& w, const CFunMovie& movie, CSwfSound& sound, uint16_t id) {
    // The id marks the sound as taken but is not added to m_EventSoundIds, since no DefineSound is
    // written for it.
    sound.m_nCharacterId = id;
    if (sound.m_bMissing) return !w.Failed();
    // Creates an empty slot on the timeline's first use, filled just below. The key is the movie's
    // address, so each nested movie has a stream of its own.
    auto& stream = m_Streams[&movie];
    if (!stream) stream = std::make_unique<Mp3SoundStream>();
    // One stream a timeline: a second one while the first still plays is not opened.
    if (stream->Active()) return true;
    return stream->OpenFile(w, PathOf(sound.GetFileName()));
}

bool MediaExport::FrameSound(SwfWriterBase& w, const CFunMovie& movie, const CKeyFrame& kf, bool writeDefinitions,
                             bool writeControl) {
    CSwfSound* s = kf.GetSoundCount() > 0 ? kf.GetSound(0) : nullptr;
    if (!s) return true;
    // Only an MP3 can be streamed; a WAV on a streaming key frame plays as an event sound.
    if (kf.IsStreamSound() && s->IsMp3()) {
        const uint16_t id = w.NextCharacterId();
        // A sound that has an id already is not streamed again.
        if (writeControl && s->m_nCharacterId < 0 && !OpenStream(w, movie, *s, id)) return false;
        return !w.Failed();
    }
    const uint16_t id = w.NextCharacterId();
    // A sound not defined before the first frame (on first use, or a stream-only sound that this
    // key frame plays as an event) is defined here.
    if (s->m_nCharacterId < 0 && writeDefinitions && !DefineSoundOnce(w, *s, id)) return false;
    // A sound may hold an id without a definition, when it is missing or was streamed; no
    // StartSound is written then. The cast is lossless because the set holds only ids that came in
    // as uint16_t.
    if (writeControl && IsDefinedEvent(s->m_nCharacterId))
        WriteStartSound(w, static_cast<uint16_t>(s->m_nCharacterId), kf.m_nSlide);
    return !w.Failed();
}

bool MediaExport::ShapeResources(SwfWriterBase& w, const CShapeParent& parent, bool nested, bool writeDefinitions) {
    if (CShapeBitmap* bitmap = parent.GetShapeBitmap()) {
        // Under define-all the movie's list held it already; a bitmap from elsewhere still gets
        // its definition before the shape that shows it.
        if (!DefineAll(nested) || bitmap->m_nCharacterId < 0) {
            const uint16_t id = w.NextCharacterId();
            if (writeDefinitions && !DefineBitmapOnce(w, *bitmap, id)) return false;
        }
    }
    CSwfSound* const sounds[] = {parent.GetSound1(), parent.GetSound2(), parent.GetSound3()};
    for (CSwfSound* s : sounds) {
        // Without define-all, a sound used in two slots draws two ids, but the second
        // DefineSoundOnce returns early and the first id stays.
        if (!s || (DefineAll(nested) && s->m_nCharacterId >= 0)) continue;
        const uint16_t id = w.NextCharacterId();
        if (writeDefinitions && !DefineSoundOnce(w, *s, id)) return false;
    }
    return !w.Failed();
}

void MediaExport::AdvanceStream(SwfWriterBase& w, const CFunMovie& movie) {
    // Uses find rather than the index operator, so a timeline that never opened a stream gets no
    // entry and nothing is written.
    auto found = m_Streams.find(&movie);
    if (found == m_Streams.end() || !found->second) return;
    found->second->AdvanceFrame(w, m_Settings.frameRate);
}

bool MediaExport::StreamActive(const CFunMovie& movie) const {
    auto found = m_Streams.find(&movie);
    return found != m_Streams.end() && found->second && found->second->Active();
}

}  // namespace glim::swf
