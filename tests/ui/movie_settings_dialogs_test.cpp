// "Movie Size", "Movie Speed" and "Select Directory for Playing the Animation": their starting
// values, what they answer, and OK refused on numbers out of range.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

TEST_F(ShellTest, MovieSizeDialogRangesAndAnswer) {
    MovieSizeDialog dialog({550, 400, false});
    EXPECT_EQ(dialog.windowTitle(), "Movie Size");
    EXPECT_EQ(dialog.width->text(), "550");
    EXPECT_EQ(dialog.height->text(), "400");
    EXPECT_FALSE(dialog.addToRightAndBottom->isChecked());
    dialog.show();
    // Enter does not close it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    const std::pair<const char*, const char*> bad[] = {{"0", "400"}, {"2881", "400"}, {"550", ""}, {"550", "3000"}};
    for (const auto& [w, h] : bad) {
        dialog.width->setText(w);
        dialog.height->setText(h);
        dialog.ok->click();
        EXPECT_TRUE(dialog.isVisible()) << w << " x " << h;
    }
    dialog.width->setText("2880");
    dialog.height->setText("1");
    dialog.addToRightAndBottom->click();
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const editor::MovieSizeChoice c = dialog.Choice();
    EXPECT_EQ(c.width, 2880);
    EXPECT_EQ(c.height, 1);
    EXPECT_TRUE(c.addToRightAndBottom);
}

TEST_F(ShellTest, MovieSpeedAndPlayDirectoryDialogs) {
    MovieSpeedDialog speed(12);
    EXPECT_EQ(speed.windowTitle(), "Movie Speed");
    EXPECT_EQ(speed.rate->text(), "12");
    speed.show();
    for (const char* bad : {"0", "61", ""}) {
        speed.rate->setText(bad);
        speed.ok->click();
        EXPECT_TRUE(speed.isVisible()) << bad;
    }
    speed.rate->setText("60");
    speed.ok->click();
    EXPECT_EQ(speed.result(), QDialog::Accepted);
    EXPECT_EQ(speed.Rate(), 60);

    PlayDirectoryDialog folder("/start/here");
    EXPECT_EQ(folder.windowTitle(), "Select Directory for Playing the Animation");
    EXPECT_EQ(folder.Folder(), "/start/here");
    EXPECT_TRUE(folder.folder->isReadOnly());
    std::string asked;
    std::optional<std::string> answer;
    folder.onChooseFolder = [&](const std::string& start) {
        asked = start;
        return answer;
    };
    folder.browse->click();  // cancelled: the edit keeps its folder
    EXPECT_EQ(asked, "/start/here");
    EXPECT_EQ(folder.Folder(), "/start/here");
    answer = "/chosen";
    folder.browse->click();
    EXPECT_EQ(folder.Folder(), "/chosen");
}

}  // namespace
}  // namespace glim::test
