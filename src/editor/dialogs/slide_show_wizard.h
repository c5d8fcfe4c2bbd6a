#pragma once
// The slide-show wizard without its window: the settings its pages share, the ordered list of
// the folder's images with the moves of Step 2, the transition list of Step 3 and the movie
// settings of Step 4, which writes its values back whenever the user leaves it.

#include <string>
#include <vector>

#include "geom/color.h"

namespace glim {
class EffectTables;
}

namespace glim::editor {

inline constexpr const char* kSlideShowWizardCaption = "Create Slide Show Wizard";
inline constexpr const char* kSlideStepCaptions[] = {"Step 1: Select Folder with Slide Images",
                                                     "Step 2: Arrange Slide Images", "Step 3: Timing",
                                                     "Step 4: Movie Settings", "Step 5: Finish"};
inline constexpr const char* kSlideDefaultTransition = "0x4013ff40";
inline constexpr const char* kSlideModeScript = "Action script based (recommended)";
inline constexpr const char* kSlideModeKeyFrames = "Key frame based *";
inline constexpr const char* kSlideKeyFrameTransitions[] = {"None", "Fade in/fade out"};
inline constexpr const char* kFitToLargestSlide = "Fit to largest slide";
inline constexpr const char* kSlideCropScaleLines[] = {"scale to fit", "scale and crop", "crop"};
inline constexpr const char* kSlideFolderMissing = "The image folder does not exist.";
inline constexpr const char* kSlideEmbedLoadLines[] = {"embed in swf file", "load externally from same folder as swf"};

struct SlideImageItem {
    int selected = 0;
    std::string name;  // the file name without its folder
    bool operator==(const SlideImageItem&) const = default;
};

enum SlideConstruction { kSlidesByScript = 0, kSlidesByKeyFrames = 1 };

struct SlideShowSettings {
    std::string imageFolder;
    std::string transitionId = kSlideDefaultTransition;
    std::vector<SlideImageItem> images;
    int movieHeight = 300;
    int movieWidth = 550;
    int duration = 2;  // index of "1" … "10" seconds
    int userSize = 0;  // 0 the largest image's size, 1 the typed one
    int keyFrameTransition = 1;
    int construction = kSlidesByScript;
    int cropScale = 2;
    int embedLoad = 0;
    ColorRef background = 0xFFFFFF;
};

// A fresh wizard over the document's size and background, its images taken from the folder.
SlideShowSettings NewSlideShowSettings(int width, int height, ColorRef background, const std::string& folder);

// Step 2's moves of the flagged images: gathered into one block just above the image that
// preceded the first of them (down: just below the one that followed the last). Nothing when the
// first (last) image is flagged.
void MoveSelectedSlidesUp(std::vector<SlideImageItem>& images);
void MoveSelectedSlidesDown(std::vector<SlideImageItem>& images);

// Step 2's scan of the image folder itself: GIF, JPG and PNG files, and for key frames BMP files
// first and TIFF files last; by name within a kind. A folder that is not there (or no folder at
// all) lists nothing and says so with kSlideFolderMissing; the program's own current folder is
// never listed in its place.
std::vector<SlideImageItem> ScanSlideImages(const std::string& folder, int construction);

// Step 3's transition list: the two key-frame choices, or the transition table's names.
std::vector<std::string> SlideTransitionLines(int construction, const EffectTables* table);
// The line that shows the settings' transition; -1 when the table has no entry of its id.
int SlideTransitionLine(const SlideShowSettings& s, const EffectTables* table);
// A transition line chosen: the key-frame transition, or the table entry's id.
void ChooseSlideTransition(SlideShowSettings& s, int line, const EffectTables* table);

// Step 4, "Step 4: Movie Settings": the values it shows and writes back when left.
struct SlideMovieSettingsPage {
    ColorRef background = 0xFFFFFF;
    int width = 550;
    int height = 300;
    int sizeMode = 0;  // 0 "Fit to largest slide", 1 "User defined"
    int cropScale = 2;
    int embedLoad = 0;

    // The page a fresh wizard gives Step 4.
    static SlideMovieSettingsPage Of(const SlideShowSettings& s);
    // The loading and scaling options are shown only for a show built with ActionScript, the one
    // that gives them to every slide.
    static bool ShowsLoadingOptions(const SlideShowSettings& s) { return s.construction == kSlidesByScript; }
    // The width and height edits are enabled only for a user-defined size.
    bool SizeEditable() const { return sizeMode == 1; }
    // Next or Back: false (the page stays) when the width or height is outside 2..2000; else the
    // settings take the page's values.
    bool Leave(SlideShowSettings& s) const;
};

inline constexpr int kSlideMovieMinSize = 2;
inline constexpr int kSlideMovieMaxSize = 2000;

}  // namespace glim::editor
