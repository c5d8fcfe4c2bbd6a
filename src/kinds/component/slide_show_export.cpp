// The slide show's images and sounds in the SWF movie: each file defined once
// under a linkage name that the clip script and the ExportAssets tag use.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "export/swf/media_export.h"
#include "formats/swf/sound.h"
#include "formats/swf/swf_writer.h"
#include "kinds/component/slide_show.h"
#include "model/movie/movie_objects.h"

namespace glim {

namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool EndsWithNoCase(const std::string& text, const char* end) {
    const std::string_view e(end);
    if (text.size() < e.size()) return false;
    return std::equal(e.begin(), e.end(), text.end() - static_cast<std::ptrdiff_t>(e.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string FullPath(const SlideMediaExport& ex, const std::string& file) {
    return ex.fullPath ? ex.fullPath(file) : file;
}

// Whether slide i exports its image (sound): it embeds it and no later slide
// embeds the same file.
bool Selected(const CShapeSlideShow& show, int i, bool sound) {
    const CSlidePage& slide = *show.GetSlide(i);
    if (!(sound ? slide.EmbedsSound() : slide.EmbedsImage())) return false;
    const std::string& file = sound ? slide.m_strSoundFile : slide.m_strImageFile;
    for (int j = i + 1; j < show.GetSlideCount(); ++j) {
        const CSlidePage& later = *show.GetSlide(j);
        if ((sound ? later.EmbedsSound() : later.EmbedsImage()) &&
            (sound ? later.m_strSoundFile : later.m_strImageFile) == file)
            return false;
    }
    return true;
}

int CountSelected(const CShapeSlideShow& show, bool sound) {
    int n = 0;
    for (int i = 0; i < show.GetSlideCount(); ++i) n += Selected(show, i, sound) ? 1 : 0;
    return n;
}

}  // namespace

bool CSlidePage::ExportImage(swf::SwfWriterBase& w, const SlideMediaExport& ex) {
    const std::string path = FullPath(ex, m_strImageFile);
    if (!FileExists(path)) {
        if (ex.report) ex.report(kNoSlideImage + path);
        return !w.Failed();
    }
    const std::unique_ptr<CShapeBitmap> picture = ex.loadPicture ? ex.loadPicture(path) : nullptr;
    if (!picture) return !w.Failed();
    m_nImageId = w.NextCharacterId();
    swf::WriteBitmapCharacter(w, *picture, m_nImageId, path, ex.jpegQuality, ex.jpegForAlpha);
    return !w.Failed();
}

bool CSlidePage::ExportSound(swf::SwfWriterBase& w, const SlideMediaExport& ex) {
    const std::string path = FullPath(ex, m_strSoundFile);
    if (!FileExists(path)) {
        if (ex.report) ex.report(kNoSlideSound + path);
        return !w.Failed();
    }
    const bool wav = EndsWithNoCase(m_strSoundFile, ".wav");
    if (!wav && !EndsWithNoCase(m_strSoundFile, ".mp3")) return !w.Failed();
    m_nSoundId = w.NextCharacterId();
    if (wav) {
        swf::SoundCoding coding;
        coding.adpcmBits = ex.adpcmBits;
        swf::WriteDefineSoundFromWav(w, path, m_nSoundId, coding);
    } else {
        swf::WriteDefineSoundMp3File(w, path, m_nSoundId);
    }
    return !w.Failed();
}

int CShapeSlideShow::CountEmbeddedImages() const { return CountSelected(*this, false); }
int CShapeSlideShow::CountEmbeddedSounds() const { return CountSelected(*this, true); }

namespace {

// The images (sounds) of the show: every slide loses the name and id of an earlier export, so
// that none reaches this one's script or assets; then each selected slide is named and written.
bool ExportSlideFiles(CShapeSlideShow& show, swf::SwfWriterBase& w, const SlideMediaExport& ex, int& nameCounter,
                      bool sound) {
    for (int i = 0; i < show.GetSlideCount(); ++i) {
        CSlidePage& slide = *show.GetSlide(i);
        (sound ? slide.m_strSoundLinkage : slide.m_strImageLinkage).clear();
        (sound ? slide.m_nSoundId : slide.m_nImageId) = 0;
    }
    for (int i = 0; i < show.GetSlideCount(); ++i) {
        if (!Selected(show, i, sound)) continue;
        CSlidePage& slide = *show.GetSlide(i);
        (sound ? slide.m_strSoundLinkage : slide.m_strImageLinkage) =
            (sound ? kSlideSoundPrefix : kSlideImagePrefix) + std::to_string(nameCounter++);
        if (!(sound ? slide.ExportSound(w, ex) : slide.ExportImage(w, ex))) return false;
    }
    return !w.Failed();
}

}  // namespace

bool CShapeSlideShow::ExportSlideImages(swf::SwfWriterBase& w, const SlideMediaExport& ex, int& nameCounter) {
    return ExportSlideFiles(*this, w, ex, nameCounter, false);
}

bool CShapeSlideShow::ExportSlideSounds(swf::SwfWriterBase& w, const SlideMediaExport& ex, int& nameCounter) {
    return ExportSlideFiles(*this, w, ex, nameCounter, true);
}

void CShapeSlideShow::WriteAssetEntries(std::vector<swf::ExportedAsset>& entries) const {
    // Only what this export defined: a file that was missing or unreadable has no character.
    for (int i = 0; i < GetSlideCount(); ++i)
        if (const CSlidePage& s = *GetSlide(i); Selected(*this, i, false) && s.m_nImageId != 0)
            entries.push_back({s.m_nImageId, s.m_strImageLinkage});
    for (int i = 0; i < GetSlideCount(); ++i)
        if (const CSlidePage& s = *GetSlide(i); Selected(*this, i, true) && s.m_nSoundId != 0)
            entries.push_back({s.m_nSoundId, s.m_strSoundLinkage});
}

}  // namespace glim
