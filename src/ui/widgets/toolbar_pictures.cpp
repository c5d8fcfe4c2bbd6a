/*
 * Loads strips of equally sized pictures from PNG files and hands them out as Qt pixmaps and
 * icons. A strip's file name and picture size come from a table keyed by enum value, or by bar id
 * for the fly-outs; the constructor reads the file into a 32-bit bitmap and fills the image lists
 * from it. Picture copies one entry of a list back into a pixmap, and Icon joins three of those.
 * Pictures and FlyoutPictures keep the strips they build in static maps, so a strip is read at its
 * first use and then shared.
 */
#include "ui/widgets/toolbar_pictures.h"

#include "base/files/folders.h"

#include <QImage>

#include <cstring>
#include <map>

namespace glim::ui {

namespace {

using editor::bars::DibBitmap;
using editor::bars::ToolBarImages;

struct StripFile {
    const char* name;
    int width;
    int height;
};

// The size is that of one picture, not of the whole file: the constructor divides the file's width
// by it to learn how many pictures there are.
StripFile FileOf(PictureStrip strip) {
    switch (strip) {
        case PictureStrip::Tools:
            return {"tools", 18, 17};
        case PictureStrip::WizardTools:
            return {"wizard_tools", 20, 19};
        case PictureStrip::Fill:
            return {"fill", 16, 15};
        case PictureStrip::NavButtons:
            return {"nav_buttons", 16, 15};
        case PictureStrip::StyleSwitch:
            return {"style_switch", 182, 24};
        case PictureStrip::WizardSteps:
            return {"wizard_steps", 249, 25};
        case PictureStrip::ListsLarge:
            return {"lists_large", 24, 24};
        case PictureStrip::ListsSmall:
            return {"lists_small", 24, 24};
        case PictureStrip::MovieClipBar:
            return {"movie_clip_bar", 24, 24};
        case PictureStrip::SingleStepBar:
            return {"single_step_bar", 24, 24};
        case PictureStrip::ButtonSymbolBar:
            return {"button_symbol_bar", 24, 24};
        case PictureStrip::BonesBar:
            return {"bones_bar", 24, 24};
        case PictureStrip::ClassicToolBar:
            return {"classic_toolbar", 16, 15};
    }
    // Reached only by a value outside the enum; a width of 1 keeps the constructor's division
    // defined.
    return {"", 1, 1};
}

// The strip's file as 32-bit rows, blue, green, red, alpha; an empty bitmap when unreadable.
DibBitmap ReadStrip(const char* name) {
    const std::filesystem::path path = platform::ProgramDataFolder() / "Pictures" / (std::string(name) + ".png");
    // Converting a null image gives a null image again, so the one check below covers a failed
    // read as well as a failed conversion.
    const QImage image = QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32);
    DibBitmap strip;
    if (image.isNull()) return strip;
    strip.width = image.width();
    strip.height = image.height();
    strip.bitsPerPixel = 32;
    const int stride = strip.Stride();
    strip.bits.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(strip.height));
    // ARGB32 words are stored blue, green, red, alpha on the little-endian machines we build for.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    // Row y of the image goes to byte y * stride, so the rows keep their top-down order.
    for (int y = 0; y < strip.height; ++y)
        std::memcpy(&strip.bits[static_cast<std::size_t>(y) * stride], image.constScanLine(y),
                    static_cast<std::size_t>(stride));
    return strip;
}

}  // namespace

CToolBarPictures::CToolBarPictures(PictureStrip strip)
    : CToolBarPictures(FileOf(strip).name, FileOf(strip).width, FileOf(strip).height) {}

CToolBarPictures::CToolBarPictures(const char* name, int width, int height) {
    const DibBitmap bits = ReadStrip(name);
    // The division drops a remainder: a file 180 pixels wide with pictures of 18 holds 10, and so
    // does one of 185. The bitmap is added only when the lists could be created, and both steps
    // must succeed for the strip to count as loaded.
    m_bLoaded = m_Images.Create(width, height, 0, bits.width / width) &&
                m_Images.AddBitmap(bits, editor::bars::FirstPixelMask(bits));
}

int CToolBarPictures::Count() const { return m_Images.GetImageList(ToolBarImages::kNormal)->Count(); }

QSize CToolBarPictures::PictureSize() const { return {m_Images.ImageWidth(), m_Images.ImageHeight()}; }

QPixmap CToolBarPictures::Picture(int index, int type) const {
    const editor::bars::ImageList* list = m_Images.GetImageList(type);
    if (!list) return {};
    const std::vector<std::uint32_t> pixels = list->Argb(index);
    if (pixels.empty()) return {};
    QImage image(list->width, list->height, QImage::Format_ARGB32);
    // The pixels lie row after row without gaps: in a list 18 wide, row 2 starts at pixel 36 and
    // takes 72 bytes.
    for (int y = 0; y < list->height; ++y)
        std::memcpy(image.scanLine(y), &pixels[static_cast<std::size_t>(y) * list->width],
                    static_cast<std::size_t>(list->width) * 4);
    return QPixmap::fromImage(image);
}

QIcon CToolBarPictures::Icon(int index) const {
    QIcon icon;
    const QPixmap normal = Picture(index, ToolBarImages::kNormal);
    // Without a normal picture the icon stays null, so a caller can test it with isNull.
    if (normal.isNull()) return icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(Picture(index, ToolBarImages::kHot), QIcon::Active);
    icon.addPixmap(Picture(index, ToolBarImages::kDisabled), QIcon::Disabled);
    return icon;
}

const CToolBarPictures& Pictures(PictureStrip strip) {
    static std::map<PictureStrip, CToolBarPictures> strips;
    auto it = strips.find(strip);
    // A strip that failed to load is kept too, so its file is not tried again. Map entries do not
    // move when others are added, which keeps earlier returned references valid.
    if (it == strips.end()) it = strips.try_emplace(strip, strip).first;
    return it->second;
}

const CToolBarPictures& FlyoutPictures(int barId) {
    static const struct {
        int barId;
        const char* name;
    } kFlyouts[] = {{672, "flyout_points"},     {649, "flyout_import"},         {706, "flyout_movie_clip"},
                    {961, "flyout_button"},     {707, "flyout_libraries"},      {143, "flyout_shapes"},
                    {798, "flyout_components"}, {642, "flyout_freehand"},       {138, "flyout_transforms"},
                    {987, "flyout_effects"},    {157, "flyout_point_by_point"}, {661, "flyout_text"}};
    static std::map<int, CToolBarPictures> strips;
    auto it = strips.find(barId);
    if (it != strips.end()) return it->second;
    // An id outside the table keeps this initial name, and its strip is stored under the id like
    // the others.
    const char* name = "";
    for (const auto& f : kFlyouts)
        if (f.barId == barId) name = f.name;
    return strips.try_emplace(barId, name, 16, 16).first->second;
}

}  // namespace glim::ui
