#pragma once
// The slide show: a component that shows a list of slides (an image, a
// transition, durations, an optional sound and caption boxes) through the
// library clip of the components document.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/swf/assets.h"
#include "kinds/component/component.h"
#include "kinds/component/owned_items.h"

namespace glim {

class CShapeBitmap;
namespace swf {
class SwfWriterBase;
}

inline constexpr const char* kSlideImagePrefix = "VQ8_SLIDEIMAGE_";
inline constexpr const char* kSlideSoundPrefix = "VQ8_SLIDESOUND_";
inline constexpr const char* kNoSlideImage = "Can't find slide image ";
inline constexpr const char* kNoSlideSound = "Can't find slide sound ";

// What the export of slide images and sounds takes from the document.
struct SlideMediaExport {
    // The picture of the file, loaded; null when it cannot be read.
    std::function<std::unique_ptr<CShapeBitmap>(const std::string& path)> loadPicture;
    // A stored path resolved against the document's folder.
    std::function<std::string(const std::string&)> fullPath;
    // Tells the user of a slide file that is not there; the export goes on.
    std::function<void(const std::string&)> report;
    int jpegQuality = 85;
    bool jpegForAlpha = true;  // pictures with alpha as JPEG with alpha rather than lossless
    int adpcmBits = 4;
};

// One caption box of a slide.
class CTextOverlayItem {
public:
    static constexpr const char* kClassName = "TextOverlayItem";

    std::unique_ptr<CTextOverlayItem> Clone() const { return std::make_unique<CTextOverlayItem>(*this); }
    bool IsValid() const { return m_nValid == 1; }
    // The first 100 characters of the text without line breaks, for lists.
    std::string GetLabel() const;

    int m_nValid = 1;
    int m_nX = 20;                    // "$l$"
    int m_nY = 10;                    // "$t$"
    int m_nRadius = 4;                // "$r$"
    int m_nHeight = 30;               // "$h$"
    int m_bFromBottom = 0;            // "$ra$"
    std::string m_strText;            // "$tx$" / "$txm$"
    std::string m_strLink;            // "$ur$"
    ColorRef m_clrFill = 0xFFFFFF;    // "$bg$"
    ColorRef m_clrBorder = 0x000000;  // "$bo$"
};

inline constexpr const char* kDefaultTransitionCode = "0x4013ff40";

// One slide.
class CSlidePage {
public:
    static constexpr const char* kClassName = "CSlidePage";

    CSlidePage() = default;
    CSlidePage(const CSlidePage& other);
    CSlidePage& operator=(const CSlidePage&) = delete;
    // Every stored value and clones of the overlays; not what an export set.
    std::unique_ptr<CSlidePage> Clone() const { return std::make_unique<CSlidePage>(*this); }
    bool IsValid() const { return m_nValid == 1; }

    int GetOverlayCount() const { return m_Overlays.Count(); }
    CTextOverlayItem* GetOverlay(int i) const { return m_Overlays.At(i); }
    void AddOverlay(std::unique_ptr<CTextOverlayItem> item) { m_Overlays.Add(std::move(item)); }
    bool RemoveOverlay(const CTextOverlayItem* item) { return m_Overlays.Remove(item); }
    bool RemoveOverlayAt(int i) { return m_Overlays.RemoveAt(i); }
    void RemoveAllOverlays() { m_Overlays.Clear(); }

    // Whether the transition code is "0x" (or nothing) followed by one to
    // eight hex digits: only such a code is pasted into the clip script.
    bool HasValidTransitionCode() const;
    // The code's value; 0 for a code that is not hex.
    std::uint32_t TransitionBits() const;

    bool EmbedsImage() const { return m_nImageLoaded != 1; }
    bool EmbedsSound() const { return m_nSoundLoaded != 1 && !m_strSoundFile.empty(); }
    // The image (sound) as the next character of the writer, its id kept in the slide. A file
    // that is not there is reported and left out, as is an image that cannot be read or a sound
    // that is neither WAV nor MP3. False only when the writer failed.
    bool ExportImage(swf::SwfWriterBase& w, const SlideMediaExport& ex);
    bool ExportSound(swf::SwfWriterBase& w, const SlideMediaExport& ex);

    int m_nValid = 1;
    int m_bEm = 1;                                         // "$em$"
    int m_nCropScale = 2;                                  // "$sm$": scale to fit, scale and crop, crop
    int m_nTransitionDuration = 1;                         // first "$tt$": seconds - 1
    int m_nSlideDuration = 4;                              // "$it$", seconds
    int m_nTone = 0;                                       // "$to$": normal, sepia, B/W, colour channels
    int m_nImageLoaded = 0;                                // "$ei$": 0 embedded, 1 loaded from beside the movie
    int m_nSoundLoaded = 1;                                // "$es$"
    int m_nOverlayTransition = 1;                          // second "$tt$"
    std::string m_strTransition = kDefaultTransitionCode;  // "$tr$"
    std::string m_strImageFile;                            // "$im$"
    std::string m_strImageLinkage;                         // set by the export
    std::string m_strSoundFile;                            // "$au$"
    std::string m_strSoundLinkage;                         // set by the export
    ColorRef m_clrBackground = 0xFFFFFF;                   // "$bg$"
    std::uint16_t m_nImageId = 0;                          // set by the export
    std::uint16_t m_nSoundId = 0;

private:
    OwnedItems<CTextOverlayItem> m_Overlays;
};

class CShapeSlideShow : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeSlideShow";

    CShapeSlideShow();
    explicit CShapeSlideShow(const std::string& name);
    ~CShapeSlideShow() override;

    KindId Kind() const override { return &kSlideShowKind; }
    // The base, the five settings, then clones of the slides appended.
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    int GetItalic() const override { return m_bItalic; }
    void SetItalic(int italic) override { m_bItalic = italic; }
    void WriteClipScript(std::string& script, int width, int height) const override;

    int GetSlideCount() const { return m_Slides.Count(); }
    CSlidePage* GetSlide(int i) const { return m_Slides.At(i); }
    void AddSlide(std::unique_ptr<CSlidePage> slide) { m_Slides.Add(std::move(slide)); }
    bool RemoveSlide(const CSlidePage* slide) { return m_Slides.Remove(slide); }
    bool RemoveSlideAt(int i) { return m_Slides.RemoveAt(i); }
    void SwapSlides(int i, int j) { m_Slides.Swap(i, j); }
    void RemoveAllSlides() { m_Slides.Clear(); }

    // Whether a slide's transition needs the shared transitions bitmap;
    // `flag` stays set once set.
    void NeedsTransitionBitmap(int& flag) const;

    // ---- export of the slides' images and sounds ----
    // A slide's image is exported once for all slides of equal path, by the last of them.
    int CountEmbeddedImages() const;
    int CountEmbeddedSounds() const;
    // Every slide loses the names and ids of an earlier export; each selected slide is named
    // with the prefix and `nameCounter` (which then grows) and its file written as the writer's
    // next character. False when the writer failed.
    bool ExportSlideImages(swf::SwfWriterBase& w, const SlideMediaExport& ex, int& nameCounter);
    bool ExportSlideSounds(swf::SwfWriterBase& w, const SlideMediaExport& ex, int& nameCounter);
    // The asset entries of the images, then the sounds, that this export defined.
    void WriteAssetEntries(std::vector<swf::ExportedAsset>& entries) const;

    int m_bNavigation = 1;  // "$na$"
    int m_bLoop = 0;        // "$l$"
    int m_bItalic = 0;      // "$it$"
    int m_nAlignment = 1;   // "$ta$": left, center, right
    int m_nSoundMode = 1;   // "$ss$"

private:
    OwnedItems<CSlidePage> m_Slides;
};

class CSlideShowByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CSlideShowByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kSlideShowKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
};

}  // namespace glim
