#pragma once
// What the import dialogs hold and decide, without a window: the image preview's file test, the
// folder proposed for the pictures taken out of an imported file, the point reduction rows, the
// FLV object's size choice and the Background Image dialog with its command. The Qt dialogs show
// these and write back into them; tests drive them directly.

#include <array>
#include <functional>
#include <string>

namespace glim {

class CFunDoc;

// The file filter of "Import Image Graphic" (the import and the Background Image dialog's "...").
inline constexpr const char* kImportImageFilter =
    "All Formats|*.bmp;*.gif;*.jpg;*.pcx;*.png;*.tif|BMP (Windows Bitmap)|*.bmp|GIF (Graphics Interchange "
    "Format)|*.gif|JPG (JPEG)|*.jpg|PCX (PC Paintbrush)|*.pcx|PNG (Portable Network Graphics)|*.png|TIF (Tagged "
    "Image File)|*.tif||";

// True when the path ends in "." and exactly one of bmp, jpg, png, gif, tif or pcx (any case):
// the files the image file dialog previews. "x.jpeg" is not previewed.
bool IsPreviewImagePath(const std::string& path);

// The folder of an imported file (the path up to, not including, its last separator; empty when
// it has none): where its pictures and sounds are written unless the user picks another.
std::string ImportFolderOf(const std::string& path);

// "Reduction in Points": the rows (the reader's level is the row) and the hint under them.
inline constexpr int kDefaultPointReduction = 1;
const std::array<const char*, 4>& PointReductionRows();
const std::array<const char*, 6>& PointReductionHint();

// "Custom Size": each side is accepted from 2 to 5000 pixels.
inline constexpr int kCustomSizeMin = 2;
inline constexpr int kCustomSizeMax = 5000;

// The "Movie Size (Pixels)" group of "Import FLV as an Object": five fixed sizes and "Other...".
struct FlvSizeChoice {
    static constexpr int kOther = 5;
    struct Row {
        const char* label;
        int width;
        int height;
    };
    static const std::array<Row, 6>& Rows();

    int choice = 3;
    int width = 320;
    int height = 240;

    // A fixed row sets its size; "Other..." keeps the current one.
    void Choose(int row);
    // The "other" edit and its "..." button work only while "Other..." is chosen.
    bool OtherEnabled() const { return choice == kOther; }
    // What the "other" edit shows: width " x " height under "Other...", else nothing.
    std::string OtherText() const;
    // "Custom Size" confirmed: false (nothing changes) when a side is outside 2..5000.
    bool SetCustom(int w, int h);
};

// The FLV file chosen with the dialog's "...": its folder becomes the document's folder of video
// files; a file whose extension, lower-cased, is flv gives the name shown and imported (no
// folder). Another extension leaves `fileName` as it was.
struct FlvFileChoice {
    std::string fileName;
    std::string videoFolder;
    void TakeBrowsed(const std::string& path);
};

// "Background Image": the values the dialog shows. The position is shown in the main frame's
// workspace, shifted by (dx, dy + 1) from the stored one, where (dx, dy) is the view's stage
// origin less the top-left corner of its stage rectangle.
struct BackgroundImageChoice {
    // Each position is held to -1000..1000.
    static constexpr int kPositionLimit = 1000;

    std::string path;
    int left = 0;
    int top = 0;
    std::string quality;
    int dx = 0;
    int dy = 0;

    // The document's settings as the dialog opens on them; an unset image starts at 0, 0.
    static BackgroundImageChoice Of(const CFunDoc& doc, int dx, int dy);
    // The path a browsed file is kept under: relative to the document's folder when it can be.
    static std::string KeptPath(const CFunDoc& doc, const std::string& browsed);
    // A picture was loaded from the browsed file: it is centred in the default stage.
    void Centre(const std::string& kept, int imageWidth, int imageHeight);
    // The browsed file could not be loaded, or "Clear": no image, position 0, 0.
    void Clear();
    // The JPEG quality rows of the drop-down list, 20 to 95 by 5.
    static const std::array<const char*, 16>& QualityRows();
};

// "Movie/Background Image...": nothing while the preview plays; the dialog (`ask`, false on
// Cancel) then on OK the document stores the choice (modified, position back in stage pixels,
// quality at most 95; an empty path removes the image, a new one loads it). False when the
// document is unchanged.
bool BackgroundImageCommand(CFunDoc& doc, const std::function<bool(BackgroundImageChoice&)>& ask);

}  // namespace glim
