/*
 * Connects the body tags of bitmaps and sounds to the code that reads them, and loads the media
 * files once a movie has been read. Each tag's reader builds one object, lets the fun record
 * functions fill it, and gives it to the current movie or to the document's exports.
 * LoadMovieMedia then works through the movie's lists, bitmaps before sounds, and takes references
 * to whatever failed out of the shapes and key frames.
 */
#include "kinds/media/media_kind.h"

#include <memory>
#include <vector>

#include "formats/fun/body_parser.h"
#include "formats/fun/records/media_records.h"
#include "formats/image/dib_file.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_sound.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

bool NoMovie(BodyParse& p, const char* tag) { return p.In().Fail("unknown tag " + std::string(tag)); }

template <class T>
bool MovieBitmap(BodyParse& p, const char* tag) {
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    // A movie tag needs a current movie to receive the object, so the read fails here before any
    // of the record is consumed.
    if (!movie) return NoMovie(p, tag);
    auto bitmap = std::make_unique<T>();
    // The movie takes the bitmap only after a complete read; on failure the unique_ptr destroys
    // the half-read object and the movie stays as it was.
    if (!fun::ReadBitmap(p.In(), *bitmap)) return false;
    movie->AddShapeBitmap(std::move(bitmap));
    return true;
}

template <class T>
bool ExportBitmap(BodyParse& p) {
    auto bitmap = std::make_unique<T>();
    if (!fun::ReadBitmap(p.In(), *bitmap)) return false;
    p.Doc().AddExportBitmap(std::unique_ptr<CShapeBitmap>(std::move(bitmap)));
    return true;
}

template <class T>
bool MovieSound(BodyParse& p, const char* tag) {
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return NoMovie(p, tag);
    auto sound = std::make_unique<T>();
    if (!fun::ReadSound(p.In(), *sound)) return false;
    movie->AddSound(std::move(sound));
    return true;
}

template <class T>
bool ExportSound(BodyParse& p) {
    auto sound = std::make_unique<T>();
    if (!fun::ReadSound(p.In(), *sound)) return false;
    p.Doc().AddExportSound(std::unique_ptr<CSwfSound>(std::move(sound)));
    return true;
}

// Plain bitmap objects read Windows bitmap files, refusing 16-colour ones.
bool ReadPlainBitmapFile(const std::string& path, BitmapFileImage& out) {
    Bitmap32 bitmap;
    std::vector<std::uint32_t> palette;
    if (!LoadDibFromFile(path, bitmap, &palette, true)) return false;
    out.width = bitmap.width;
    out.height = bitmap.height;
    // The palette serves only to tell whether the file had one; its colours are not handed on.
    out.paletted = !palette.empty();
    out.pixels = std::move(bitmap.pixels);
    return true;
}

}  // namespace

bool RegisterMedia(KindRegistry& registry) {
    registry.SetBitmapFileReader(ReadPlainBitmapFile);
    struct Tag {
        const char* tag;
        bool (*read)(BodyParse&);
    };
    // Two tags can lead to one class: "$s$" and "$sound$" both build a CWavSound. The movie
    // readers are wrapped in lambdas to pass their tag on for the error text, while the export
    // readers need no movie and stand in the table directly.
    static constexpr Tag kTags[] = {
        {"$b$", [](BodyParse& p) { return MovieBitmap<CDavBitmap>(p, "$b$"); }},
        {"$dvb$", [](BodyParse& p) { return MovieBitmap<CDavBitmap>(p, "$dvb$"); }},
        {"$reb$", [](BodyParse& p) { return MovieBitmap<CResBitmap>(p, "$reb$"); }},
        {"$blb$", ExportBitmap<CShapeBitmap>},
        {"$dlb$", ExportBitmap<CDavBitmap>},
        {"$s$", [](BodyParse& p) { return MovieSound<CWavSound>(p, "$s$"); }},
        {"$sound$", [](BodyParse& p) { return MovieSound<CWavSound>(p, "$sound$"); }},
        {"$mp3$", [](BodyParse& p) { return MovieSound<CMP3Sound>(p, "$mp3$"); }},
        {"$slb$", ExportSound<CWavSound>},
        {"$mp3l$", ExportSound<CMP3Sound>},
    };
    bool ok = true;
    // AddFunTag stands before `&& ok`, so the remaining tags are still registered after one fails;
    // the other way round, the first failure would skip them.
    for (const Tag& t : kTags) ok = registry.AddFunTag(t.tag, t.read) && ok;
    return ok;
}

void LoadMovieMedia(CFunMovie& movie, FunDocContext& doc, bool bitmapsOnly) {
    for (const auto& b : movie.m_ShapeBitmaps) {
        if (!b || b->IsLoaded() || b->m_bMissing) continue;
        // Pictures are looked for when moved; a plain bitmap's file is read where it stands.
        auto* picture = dynamic_cast<CDavBitmap*>(b.get());
        // The short circuit keeps Load away from a picture whose file was not found; a bitmap that
        // is no CDavBitmap goes straight to Load.
        if (!picture || picture->LocateFile(doc)) b->Load(&doc, true, true, false);
    }
    // A shape does not keep filling with a picture that could not be had: the movie would name a
    // character that is never defined.
    for (const OwnedList<CShapeParent>* parents : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
        for (const auto& p : *parents)
            if (p && p->GetBitmap() && p->GetBitmap()->m_bMissing) p->SetBitmap(nullptr);
    if (bitmapsOnly) return;
    // Failed sounds are gathered first and detached later, because detaching can delete a sound
    // and so change m_Sounds while it is being walked.
    std::vector<CSwfSound*> missing;
    for (const auto& s : movie.m_Sounds) {
        auto* sound = dynamic_cast<CMediaSound*>(s.get());
        if (!sound) continue;
        // Play is called with measureOnly, so loading a movie reads rate and duration without
        // playing anything. A sound already marked missing is not looked for again, but its
        // references are still removed below.
        if (!sound->m_bMissing && (!sound->LocateFile(doc) || !sound->Play(doc, true))) sound->m_bMissing = true;
        if (sound->m_bMissing) missing.push_back(sound);
    }
    for (CSwfSound* sound : missing) {
        for (const auto& p : movie.m_ShapeParents) {
            if (!p) continue;
            if (p->GetSound1() == sound) p->SetSound1(nullptr);
            if (p->GetSound2() == sound) p->SetSound2(nullptr);
            if (p->GetSound3() == sound) p->SetSound3(nullptr);
        }
        // The last key frame to let it go deletes the sound.
        for (const auto& kf : movie.m_KeyFrames) {
            // A key frame may hold the sound more than once, hence the loop. FindSoundIndex is
            // asked before each removal, since the previous one may have deleted the sound and
            // left the pointer dangling.
            while (kf && movie.FindSoundIndex(sound) >= 0 && kf->RemoveSound(sound, movie)) {
            }
        }
    }
}

}  // namespace glim
