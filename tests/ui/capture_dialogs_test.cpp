// "Screen Capture Methods" and "Capture Options": what each answers, the proposed number of
// captures following the interval, and OK kept back on a number out of range.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/dialogs/capture_dialogs.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using namespace glim::ui;

// Exercises the capture dialogs without a modal loop: controls are set directly and the answer is
// read back through Method() or Choice(), which follow the current state of the controls. The
// radio buttons exclude one another, so checking one is enough to change the answer. Only the
// range check needs a shown dialog, because there staying open is the result.
TEST_F(ShellTest, CaptureMethodDialogChoices) {
    CaptureMethodDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Screen Capture Methods");
    EXPECT_TRUE(dialog.browser->isChecked());
    EXPECT_EQ(dialog.Method(), editor::CaptureMethod::Browser);
    dialog.internalPlayer->setChecked(true);
    EXPECT_EQ(dialog.Method(), editor::CaptureMethod::InternalPlayer);

    ScreenCaptureOptionsDialog options;
    EXPECT_EQ(options.windowTitle(), "Screen Capture Options");
    EXPECT_EQ(options.Choice().format, 0) << "BMP at first";
    EXPECT_EQ(options.Choice().scope, 0) << "the current frame at first";
    options.formats[2]->setChecked(true);
    options.scopes[2]->setChecked(true);
    EXPECT_EQ(options.Choice().format, 2);
    EXPECT_EQ(options.Choice().scope, 2);
}

TEST_F(ShellTest, CaptureOptionsProposeAndCheck) {
    // A length of 2.5 with the interval .1 proposes 26, which fits captures at 0, .1 and so on up
    // to 2.5, both ends counted.
    CaptureOptionsDialog dialog(2.5f);
    EXPECT_EQ(dialog.windowTitle(), "Capture Options");
    ASSERT_EQ(dialog.interval->count(), 10);
    EXPECT_EQ(dialog.interval->itemText(0), ".1");
    EXPECT_EQ(dialog.interval->itemText(9), "1.0");
    EXPECT_TRUE(dialog.duration->isReadOnly());
    EXPECT_TRUE(dialog.formats[2]->isChecked()) << "PNG at first";
    EXPECT_EQ(dialog.count->text(), "26");
    // At 1.0 the captures at 0, 1 and 2 fit into 2.5, so the proposal drops to 3.
    dialog.interval->setCurrentIndex(9);
    EXPECT_EQ(dialog.count->text(), "3");
    dialog.formats[1]->setChecked(true);
    editor::BrowserCaptureChoice choice = dialog.Choice();
    EXPECT_EQ(choice.intervalChoice, 9);
    EXPECT_EQ(choice.format, 1);
    EXPECT_EQ(choice.count, 3);

    std::string topic;
    dialog.onHelp = [&](const std::string& t) { topic = t; };
    dialog.help->click();
    EXPECT_EQ(topic, "Context Help\\swfcaptureoptions.htm");

    // A number out of range keeps the dialog open; a good one closes it.
    dialog.show();
    // 0 and 10001 lie just outside the accepted 1 to 10000, and the empty text is no number at
    // all.
    for (const char* bad : {"0", "10001", ""}) {
        dialog.count->setText(bad);
        dialog.ok->click();
        EXPECT_TRUE(dialog.isVisible()) << bad;
        // 0 is also what Rejected gives, so the visibility check is what tells a refused OK from a
        // closed dialog.
        EXPECT_EQ(dialog.result(), 0) << bad;
    }
    dialog.count->setText("10000");
    dialog.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Choice().count, 10000);
}

}  // namespace
}  // namespace glim::test
