// The image buttons' and the event list's pictures: each is drawn and tells itself apart from the
// others, a disabled button shows a greyed form, and a picture button keeps its tool tip and is
// still found by its caption word.

#include "ui/widgets/strip_pictures.h"
#include "ui/dialogs/sound_controls.h"
#include "ui_fixture.h"

#include <QImage>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

using ui::StripPicture;

constexpr StripPicture kEveryStripPicture[] = {
    StripPicture::Edit,          StripPicture::Up,           StripPicture::Down,    StripPicture::Delete,
    StripPicture::MoveUp,        StripPicture::MoveDown,     StripPicture::Cut,     StripPicture::Copy,
    StripPicture::Paste,         StripPicture::DeleteShapes, StripPicture::Reverse, StripPicture::ToFile,
    StripPicture::Lock,          StripPicture::EditSound,    StripPicture::Play,    StripPicture::Browse,
    StripPicture::Help,          StripPicture::Add,          StripPicture::LockAll, StripPicture::ShowFrame,
    StripPicture::FrameDuration, StripPicture::Collapse,     StripPicture::Sliders, StripPicture::Eyedropper,
    StripPicture::GradientPick};

QImage StripImage(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(ui::kStripPictureSize, ui::kStripPictureSize), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

TEST(StripPicturesTest, EveryPictureIsDrawnAndDiffersFromTheOthers) {
    App();
    std::vector<std::pair<int, QImage>> drawn;
    for (StripPicture picture : kEveryStripPicture) {
        SCOPED_TRACE(static_cast<int>(picture));
        const QIcon icon = ui::StripIcon(picture);
        const QImage image = StripImage(icon);
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_GT(InkedPixels(image), 12) << "a visible picture";
        EXPECT_LT(InkedPixels(image), 16 * 16) << "drawn on a clear ground";
        for (const auto& [other, otherImage] : drawn) EXPECT_NE(image, otherImage) << "same as picture " << other;
        // The disabled form is greyed, so a disabled button looks it.
        EXPECT_NE(StripImage(icon, QIcon::Disabled), image);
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
    EXPECT_TRUE(ui::EventStripPicture(ui::kEventPictureCount).isNull());
}

TEST(StripPicturesTest, SoundButtonsShowPicturesAndKeepTheirTipsAndNames) {
    App();
    QWidget owner;
    auto* layout = new QVBoxLayout(&owner);
    const ui::SoundSlotControls c = ui::BuildSoundSlotControls(&owner, layout, true);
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
        EXPECT_EQ(StripImage(row.button->icon()), StripImage(ui::StripIcon(row.picture)));
        EXPECT_EQ(row.button->toolTip().toStdString(), row.tip);
        EXPECT_EQ(row.button->accessibleName().toStdString(), row.name);
    }

    // A tool button keeps its caption as its text and shows only the picture.
    QToolButton tool;
    tool.setText("add");
    ui::SetStripPicture(&tool, StripPicture::Add);
    EXPECT_EQ(tool.text(), "add");
    EXPECT_EQ(tool.accessibleName(), "add");
    EXPECT_EQ(tool.toolButtonStyle(), Qt::ToolButtonIconOnly);
}

}  // namespace
}  // namespace glim::test
