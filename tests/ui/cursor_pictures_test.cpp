// The program's pointers: every cursor id the tools, trackers and windows ask for is one of our
// pictures, read from the data folder with its hot spot; the system ids stay the system's shapes;
// the placement cross turns white over a dark picture.

#include "ui/widgets/cursor_pictures.h"
#include "ui_fixture.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace glim::test {
namespace {

// What each id stands for: the point tools (on and off their targets), the pens, the picks, the
// trackers' corner and turn, pan, zoom, the placement cross and its dark form, the gradient bar's
// add pointer, the lists' and links' hands and the text editor's margin.
const std::map<int, std::string> kOurCursors = {
    {163, "pen"},          {170, "on an outline"},    {171, "over a point to delete"},
    {172, "over a point"}, {174, "eyedropper"},       {192, "diagonal"},
    {193, "add point"},    {194, "delete point"},     {195, "move point"},
    {201, "pan"},          {210, "rotate"},           {324, "add pointer"},
    {377, "placement"},    {1031, "placement, dark"}, {4162, "zoom"},
    {4341, "points"},      {4366, "mark hand"},       {4618, "bend"},
    {4630, "link hand"},   {4690, "over a joint"},    {4691, "joint"},
    {22900, "margin"},
};

QImage PictureOf(const QCursor& cursor) { return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

// Pixels drawn dark and light: a pointer ringed in white shows on either ground.
void CountInk(const QImage& image, int& dark, int& light) {
    dark = light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 200) continue;
            const int sum = qRed(p) + qGreen(p) + qBlue(p);
            if (sum < 150) ++dark;
            if (sum > 600) ++light;
        }
}

TEST(CursorPicturesTest, EveryProgramCursorIsOurPictureWithItsHotSpot) {
    App();
    // The table of the code and the ids the editor sets agree, one entry each.
    std::map<int, int> entries;
    for (const ui::ProgramCursor& c : ui::ProgramCursors()) ++entries[c.id];
    for (const auto& [id, what] : kOurCursors) EXPECT_EQ(entries[id], 1) << id << " " << what;
    EXPECT_EQ(entries.size(), kOurCursors.size());

    std::map<int, QImage> drawn;
    for (const auto& [id, what] : kOurCursors) {
        SCOPED_TRACE(::testing::Message() << id << " " << what);
        const QCursor cursor = ui::CursorFor(id);
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << "our picture, not a system shape";
        const QImage image = PictureOf(cursor);
        ASSERT_EQ(image.size(), QSize(ui::kCursorPictureSize, ui::kCursorPictureSize));
        EXPECT_TRUE(QRect(QPoint(0, 0), image.size()).contains(cursor.hotSpot()));
        // The hot spot is on the drawing or right beside it, never out on the clear ground.
        bool inkNearHotSpot = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = cursor.hotSpot() + QPoint(dx, dy);
                if (image.rect().contains(p) && qAlpha(image.pixel(p)) > 128) inkNearHotSpot = true;
            }
        EXPECT_TRUE(inkNearHotSpot);
        int dark = 0, light = 0;
        CountInk(image, dark, light);
        EXPECT_GT(dark, 8);
        EXPECT_GT(light, 8);
        // Kept: the same cursor comes back, not a new one.
        EXPECT_EQ(ui::CursorFor(id), cursor);
        drawn[id] = image;
    }
    // Each tells itself apart from the others; the two hands are one picture.
    for (auto a = drawn.begin(); a != drawn.end(); ++a)
        for (auto b = std::next(a); b != drawn.end(); ++b) {
            if (a->first == 4366 && b->first == 4630) {
                EXPECT_EQ(a->second, b->second);
                continue;
            }
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
        }
    // The cross's arms are black, and white in its form for dark pictures.
    const QRgb arm = drawn[377].pixel(15, 6), darkArm = drawn[1031].pixel(15, 6);
    EXPECT_LT(qRed(arm) + qGreen(arm) + qBlue(arm), 150);
    EXPECT_GT(qRed(darkArm) + qGreen(darkArm) + qBlue(darkArm), 600);
}

TEST(CursorPicturesTest, SystemIdsKeepTheSystemShapesAndUnknownIdsShowTheCross) {
    App();
    const struct {
        int id;
        Qt::CursorShape shape;
    } cases[] = {
        {0, Qt::ArrowCursor},   {32644, Qt::SizeHorCursor}, {32645, Qt::SizeVerCursor}, {32646, Qt::SizeAllCursor},
        {325, Qt::CrossCursor}, {99999, Qt::CrossCursor},   {-1, Qt::CrossCursor},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::CursorFor(c.id).shape(), c.shape) << c.id;
}

TEST(CursorPicturesTest, ThePlacementCrossTurnsWhiteOverANearlyBlackPixel) {
    const struct {
        int id, red, green, blue, shown;
    } cases[] = {
        {377, 0, 0, 0, 1031},   {377, 17, 17, 17, 1031},   {377, 51, 0, 0, 1031}, {377, 52, 0, 0, 377},
        {377, 20, 20, 12, 377}, {377, 255, 255, 255, 377}, {195, 0, 0, 0, 195},   {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::CursorOverPixel(c.id, c.red, c.green, c.blue), c.shown)
            << c.id << " over " << c.red << "," << c.green << "," << c.blue;
}

}  // namespace
}  // namespace glim::test
