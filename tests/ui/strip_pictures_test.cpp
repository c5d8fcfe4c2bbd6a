// The image buttons' and the event list's pictures: each is drawn and tells itself apart from the
// others, a disabled button shows a greyed form, and a picture button keeps its tool tip and is
// still found by its caption word.

#include "ui/widgets/strip_pictures.h"
#include "ui/dialogs/sound_controls.h"
#include "ui/widgets/bitmap_background.h"
#include "ui_fixture.h"

#include <QImage>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

using ui::StripPicture;

// The list is kept by hand. The first test draws only what stands here, so a new enumerator has to
// be added for its picture to be checked.
constexpr StripPicture kEveryStripPicture[] = {
    StripPicture::Edit,          StripPicture::Up,           StripPicture::Down,    StripPicture::Delete,
    StripPicture::MoveUp,        StripPicture::MoveDown,     StripPicture::Cut,     StripPicture::Copy,
    StripPicture::Paste,         StripPicture::DeleteShapes, StripPicture::Reverse, StripPicture::ToFile,
    StripPicture::Lock,          StripPicture::EditSound,    StripPicture::Play,    StripPicture::Browse,
    StripPicture::Help,          StripPicture::Add,          StripPicture::LockAll, StripPicture::ShowFrame,
    StripPicture::FrameDuration, StripPicture::Collapse,     StripPicture::Sliders, StripPicture::Eyedropper,
    StripPicture::GradientPick};

// Asking for a device pixel ratio of 1.0 keeps the image at kStripPictureSize pixels whatever the
// screen's scaling. The fixed ARGB32 format matters because QImage's comparison also looks at the
// format, and InkedPixels needs the alpha channel.
QImage StripImage(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(ui::kStripPictureSize, ui::kStripPictureSize), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// A pixel counts once its alpha is above zero, so a faint, half-covered edge pixel weighs as much
// as a solid one.
int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

TEST(StripPicturesTest, EveryPictureIsDrawnAndDiffersFromTheOthers) {
    App();
    // The enumerator's number is stored beside its image so that a failure can name the earlier
    // picture that looks the same.
    std::vector<std::pair<int, QImage>> drawn;
    for (StripPicture picture : kEveryStripPicture) {
        SCOPED_TRACE(static_cast<int>(picture));
        const QIcon icon = ui::StripIcon(picture);
        const QImage image = StripImage(icon);
        ASSERT_EQ(image.size(), QSize(16, 16));
        // Together with the next check this accepts 13 to 255 inked pixels out of 256: neither an
        // almost empty picture nor a completely filled square passes.
        EXPECT_GT(InkedPixels(image), 12) << "a visible picture";
        EXPECT_LT(InkedPixels(image), 16 * 16) << "drawn on a clear ground";
        // Comparing only with the pictures drawn so far still covers all pairs once. The
        // comparison is exact, so a single differing pixel is enough to pass.
        for (const auto& [other, otherImage] : drawn) EXPECT_NE(image, otherImage) << "same as picture " << other;
        // The disabled form is greyed, so a disabled button looks it.
        EXPECT_NE(StripImage(icon, QIcon::Disabled), image);
        // The image is added after the comparison loop; added earlier, it would be compared with
        // itself and fail.
        drawn.emplace_back(static_cast<int>(picture), image);
    }

    // The overview's event pictures likewise, among themselves.
    std::vector<QImage> events;
    for (int icon = 0; icon < ui::kEventPictureCount; ++icon) {
        SCOPED_TRACE(icon);
        const QImage image = ui::EventStripPicture(icon).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_GT(InkedPixels(image), 12);
        for (const QImage& other : events) EXPECT_NE(image, other);
        events.push_back(image);
    }
    // Valid indexes run from 0 to kEventPictureCount - 1. The first index past them must give a
    // null pixmap, not a repeated or blank picture.
    EXPECT_TRUE(ui::EventStripPicture(ui::kEventPictureCount).isNull());
}

TEST(StripPicturesTest, SoundButtonsShowPicturesAndKeepTheirTipsAndNames) {
    App();
    QWidget owner;
    auto* layout = new QVBoxLayout(&owner);
    const ui::SoundSlotControls c = ui::BuildSoundSlotControls(&owner, layout, true);
    // The names are matched exactly, including case: the help button is named "help" while its tip
    // reads "Help".
    const struct {
        QPushButton* button;
        const char* name;
        const char* tip;
        StripPicture picture;
    } rows[] = {{c.select, "...", "Select Sound", StripPicture::Browse},
                {c.remove, "Remove", "Delete Sound", StripPicture::Delete},
                {c.play, "Play", "Play Sound", StripPicture::Play},
                {c.edit, "Edit", "Edit Sound with Sound Editor", StripPicture::EditSound},
                {c.help, "help", "Help", StripPicture::Help}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.button, nullptr);
        EXPECT_TRUE(row.button->text().isEmpty()) << "the picture alone shows";
        // QIcon has no equality operator, so both icons are rendered the same way and their pixels
        // compared.
        EXPECT_EQ(StripImage(row.button->icon()), StripImage(ui::StripIcon(row.picture)));
        EXPECT_EQ(row.button->toolTip().toStdString(), row.tip);
        EXPECT_EQ(row.button->accessibleName().toStdString(), row.name);
    }

    // A tool button keeps its caption as its text and shows only the picture.
    QToolButton tool;
    // The caption is set before the picture, since the accessible name is expected to equal it
    // afterwards.
    tool.setText("add");
    ui::SetStripPicture(&tool, StripPicture::Add);
    EXPECT_EQ(tool.text(), "add");
    EXPECT_EQ(tool.accessibleName(), "add");
    EXPECT_EQ(tool.toolButtonStyle(), Qt::ToolButtonIconOnly);
}

// A picture's background takes a new colour from one corner: every pixel of exactly the corner's
// colour, and nothing else; a corner out of range stands for black; a see-through corner lays the
// picture over the colour.
TEST(BitmapBackground, TheCornersColourIsReplacedExactly) {
    // The corner numbers run clockwise from the top left: 0 is (0, 0), 1 is (3, 0), 2 is (3, 2)
    // and 3 is (0, 2).
    const QRgb corners[4] = {qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(30, 0, 0), qRgb(40, 0, 0)};
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(corners[0]);
    picture.setPixel(3, 0, corners[1]);
    picture.setPixel(3, 2, corners[2]);
    picture.setPixel(0, 2, corners[3]);
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    picture.setPixel(2, 1, qRgb(11, 0, 0));  // near the first corner's colour, not it
    const QRgb paint = qRgb(1, 2, 3);
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        // The copy detaches when it is written to, so picture stays unchanged as the reference for
        // all four rounds. Corner 0 repaints seven of the twelve pixels, the other corners one
        // each.
        QImage p = picture;
        ui::ReplaceBitmapBackground(p, paint, corner);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(p.pixel(x, y), picture.pixel(x, y) == corners[corner] ? paint : picture.pixel(x, y))
                    << x << "," << y;
    }
    QImage black = picture;
    // Corner 5 lies outside 0 to 3, so the black pixel at (1, 1) is repainted and the top left
    // corner keeps its colour.
    ui::ReplaceBitmapBackground(black, paint, 5);
    EXPECT_EQ(black.pixel(1, 1), paint);
    EXPECT_EQ(black.pixel(0, 0), corners[0]);

    // A see-through background: the picture on white, its half-covered pixel blended.
    QImage clear(3, 1, QImage::Format_ARGB32);
    // Pixel (0, 0) stays fully transparent, which makes corner 0 the see-through case.
    clear.fill(Qt::transparent);
    clear.setPixel(1, 0, qRgba(0, 0, 255, 255));
    clear.setPixel(2, 0, qRgba(0, 0, 0, 128));
    ui::SetBitmapBackgroundWhite(clear, 0);
    EXPECT_EQ(clear.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(clear.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(clear.pixel(2, 0)), 255);
    // Black at alpha 128 over white leaves 255 * (255 - 128) / 255 = 127; the tolerance of 2
    // allows for rounding in the blend.
    EXPECT_NEAR(qRed(clear.pixel(2, 0)), 127, 2);
}

TEST(BitmapBackground, TheFaceFollowsTheScreensDepth) {
    struct Row {
        QRgb face;
        int depth;
        // Empty when the depth has no face colour; the picture must then stay as it was.
        std::optional<QRgb> shown;
    };
    // At depth 16 each channel comes out one lower and wraps at zero: 0xC0 gives 0xBF, and 0x00
    // gives 0xFF. Depths 8, 24 and 32 return the face unchanged, while 15 and 4 return none.
    const Row rows[] = {
        {qRgb(0xC0, 0xC0, 0xC0), 16, qRgb(0xBF, 0xBF, 0xBF)},
        {qRgb(0xD0, 0xCC, 0xD0), 16, qRgb(0xCF, 0xCB, 0xCF)},
        {qRgb(0x10, 0x20, 0x30), 16, qRgb(0x0F, 0x1F, 0x2F)},
        {qRgb(0x00, 0x80, 0xFF), 16, qRgb(0xFF, 0x7F, 0xFE)},
        {qRgb(0xC0, 0xC0, 0xC0), 24, qRgb(0xC0, 0xC0, 0xC0)},
        {qRgb(0xC0, 0xC0, 0xC0), 32, qRgb(0xC0, 0xC0, 0xC0)},
        {qRgb(0xC0, 0xC0, 0xC0), 8, qRgb(0xC0, 0xC0, 0xC0)},
        {qRgb(0xC0, 0xC0, 0xC0), 15, std::nullopt},
        {qRgb(0xC0, 0xC0, 0xC0), 4, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.face << " at " << std::dec << r.depth);
        EXPECT_EQ(ui::FaceForDepth(r.face, r.depth), r.shown);
        QImage p(2, 2, QImage::Format_ARGB32);
        // One colour fills the whole picture, so all pixels match corner 0 and reading (1, 1)
        // shows that the change reaches beyond the corner itself.
        p.fill(qRgb(255, 0, 255));
        ui::SetBitmapBackgroundToFace(p, 0, r.face, r.depth);
        EXPECT_EQ(p.pixel(1, 1), r.shown ? *r.shown : qRgb(255, 0, 255)) << "a depth without a face keeps it";
    }
}

}  // namespace
}  // namespace glim::test
