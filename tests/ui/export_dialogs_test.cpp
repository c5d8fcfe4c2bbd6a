// The export dialogs offscreen: the Export Settings pages following the version and the skill
// level, SWF File Statistics and its Change buttons, Onion Skinning and Number of Frames; and the
// statistics command opening its dialog from the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "base/settings/program_settings.h"
#include "editor/commands/scene_commands.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "support/fake_action_windows.h"
#include "ui/dialogs/export_dialogs.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Drives the export dialogs through their widgets and checks both what they display and what their
// models end up holding. The first three tests build each dialog directly, on a model or on plain
// values, so no window command is involved; the last starts the editor and goes through its
// commands. Questions a dialog would pass on to another window are answered by callbacks, which
// must be in place before the click or command that triggers them. The settings built here are
// shared by the advanced and the basic dialog of the first test.
ExportSettingsValues Flash5Settings() {
    ExportSettingsValues v;
    v.jpegQualityText = "85";
    v.minimumVersionText = "5";
    v.versionIndex = 0;
    v.compress = true;
    v.swfFolder = "graphics";
    return v;
}

TEST_F(ShellTest, ExportSettingsPagesFollowTheVersionAndTheLevel) {
    editor::ExportSettingsModel model(Flash5Settings(), app::kSkillAdvanced, "");
    ExportSettingsDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Export Settings");
    EXPECT_EQ(dialog.tabs->tabText(0), "Flash Movie (SWF File)");
    EXPECT_EQ(dialog.tabs->tabText(1), "HTML File");
    EXPECT_EQ(dialog.minimumVersion->text(), "5");
    EXPECT_FALSE(dialog.flash6Group->isEnabled());
    // The settings ask for compression, but entry 0 of the version list takes the minimum version,
    // here 5, and SWF compression starts with version 6, so the box shows unchecked.
    EXPECT_FALSE(dialog.compress->isChecked());

    // Version "7": the options come back, cleared; the Flash 8 components box then picks "8".
    dialog.version->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the test
    // emits it by hand.
    emit dialog.version->activated(3);
    EXPECT_TRUE(dialog.flash6Group->isEnabled());
    dialog.flash8Components->click();
    EXPECT_EQ(dialog.version->currentIndex(), 4);
    EXPECT_EQ(model.Values().versionIndex, 4);

    // The box keeps a typed 120; 95 is stored.
    dialog.jpegQuality->setEditText("120");
    EXPECT_EQ(dialog.jpegQuality->currentText(), "120");
    EXPECT_EQ(model.JpegQualityText(), "95");

    // A small dialog's answer shows at once.
    model.dialogs.metaData = [](editor::MetaDataValues& v) {
        v.title = "Intro";
        return true;
    };
    QTest::mouseClick(dialog.editMetaData, Qt::LeftButton);
    EXPECT_EQ(dialog.metaData->text(), "Intro");

    // Widgets on a page that is not current report isVisible() as false, so the HTML page must be
    // in front before the FlashVars check below.
    dialog.tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog.subfolder->isChecked());
    EXPECT_EQ(dialog.subfolderText->text(), "graphics");
    dialog.sameFolder->click();  // a click on its text
    EXPECT_TRUE(dialog.subfolderText->text().isEmpty());
    EXPECT_FALSE(dialog.subfolderText->isEnabled());
    EXPECT_EQ(model.Values().swfFolder, "");
    EXPECT_TRUE(dialog.flashVarsGroup->isVisible());

    // Basic: no advanced boxes, no FlashVars; Compress may be checked again.
    editor::ExportSettingsModel basic(Flash5Settings(), app::kSkillBasic, "");
    ExportSettingsDialog simple(basic);
    simple.show();
    EXPECT_FALSE(simple.textVariable->isVisible());
    EXPECT_FALSE(simple.moreOptions->isVisible());
    EXPECT_FALSE(simple.imageCompression->isVisible());
    EXPECT_TRUE(simple.compress->isEnabled());
    // With this page in front, a hidden FlashVars group can only come from the skill level, not
    // from the tab.
    simple.tabs->setCurrentIndex(1);
    EXPECT_FALSE(simple.flashVarsGroup->isVisible());
}

TEST_F(ShellTest, StatisticsDialogShowsSharesAndChangesTheVersion) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    editor::SwfStatisticsModel model(doc, SwfFileStats{10000, 5000, 2500, 50000, 20000, false});
    FakeExportWindows windows(model);
    // Answers the version question in place of a modal window: entry 0 picks the minimum version,
    // and true accepts it.
    windows.flashVersion = [](editor::FlashVersionModel& v) {
        v.SelectEntry(0);
        return true;
    };
    SwfStatisticsDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "SWF File Statistics");
    // Each part is its fraction of the 50000 bytes, applied to the total of 20: 10000 is a fifth,
    // giving 4; 5000 gives 2; 2500 gives 1. Vectors take the rest, 20 - 4 - 2 - 1 = 13.
    EXPECT_EQ(dialog.sound->text(), "4");
    EXPECT_EQ(dialog.jpeg->text(), "2");
    EXPECT_EQ(dialog.scripts->text(), "1");
    EXPECT_EQ(dialog.vectors->text(), "13");
    EXPECT_EQ(dialog.total->text(), "20");
    EXPECT_EQ(dialog.preloader->text(), "No");
    EXPECT_EQ(dialog.version->text(), "6");
    // Enter presses nothing: the dialog has no OK and the Change buttons are no defaults.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.version->text(), "6");
    QTest::mouseClick(dialog.changeVersion, Qt::LeftButton);
    EXPECT_EQ(dialog.version->text(), "5") << "the minimum for \"Use above minimum version\"";

    editor::FlashVersionModel version(7, -2);
    FlashVersionDialog picker(version);
    EXPECT_EQ(picker.recommended->text(), "7");
    EXPECT_EQ(picker.version->currentText(), "7");
    picker.version->setCurrentIndex(4);
    emit picker.version->activated(4);
    EXPECT_EQ(version.Entry(), 4);
}

TEST_F(ShellTest, OnionSkinningAndNumberOfFramesDialogs) {
    OnionSkinningDialog onion({false, 4, 6});
    EXPECT_EQ(onion.windowTitle(), "Onion Skinning Properties");
    EXPECT_FALSE(onion.before->isEnabled());
    onion.onionSkin->setChecked(true);
    EXPECT_TRUE(onion.before->isEnabled() && onion.after->isEnabled());
    // QSpinBox clamps to its range, so -3 becomes 0, while 300 is within range and stays.
    onion.before->setValue(-3);
    onion.after->setValue(300);
    const editor::OnionSkinValues v = onion.Values();
    EXPECT_TRUE(v.on);
    EXPECT_EQ(v.before, 0);
    EXPECT_EQ(v.after, 300);

    NumberOfFramesDialog frames;
    EXPECT_EQ(frames.windowTitle(), "Number of Frames");
    EXPECT_EQ(frames.frames->value(), 1);
    // The upper limit is 999, so 5000 is cut down to it.
    frames.frames->setValue(5000);
    EXPECT_EQ(frames.frames->value(), 999);
}

TEST_F(EditorWindowTest, StatisticsCommandOpensItsDialog) {
    StartEditor(Store(), {}, 800, 600);
    ASSERT_TRUE(Context().IsCommandEnabled(editor::cmd::ID_SWF_FILE_STATISTICS));
    int answered = 0;
    std::string total;
    // Registered before the command runs, because a modal dialog blocks ExecuteCommand until it
    // closes. The total is copied out inside the callback, while the dialog still exists.
    AnswerNextModal<SwfStatisticsDialog>(
        [&](SwfStatisticsDialog& d) {
            total = d.total->text().toStdString();
            d.close();
        },
        answered);
    EXPECT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SWF_FILE_STATISTICS));
    // Proves the dialog really opened; without it, a command that did nothing would show up only
    // as an empty total.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(total, "0");

    // The navigation bar's scene button drops the scene commands.
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_SELECT_SCENE));
    // The scene menu does not block the command, so it is still there to be found by its object
    // name afterwards.
    auto* popup = frame->findChild<QMenu*>("SelectScenePopup");
    ASSERT_NE(popup, nullptr);
    QStringList lines;
    for (QAction* a : popup->actions()) lines << a->text();
    EXPECT_EQ(lines, (QStringList{"Change Scene...", "Add Scene...", "Rename Scene...", "Scenes..."}));
    // Closed by hand so that no open popup is left when the fixture is torn down.
    popup->close();
}

}  // namespace
}  // namespace glim::test
