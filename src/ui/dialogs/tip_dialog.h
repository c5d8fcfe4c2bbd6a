#pragma once
// "Tip of the Day": a light bulb on a grey strip, the heading "Did you know..." and one tip, with
// "Next tip", the "Show tips on startup" box and OK, over editor::TipOfTheDay.

#include <QDialog>

#include <filesystem>

#include "editor/dialogs/tip_of_the_day.h"

namespace glim::app {
class CFunApp;
}

class QCheckBox;
class QLabel;
class QPushButton;

namespace glim::ui {

class TipDialog : public QDialog {
    Q_OBJECT
public:
    TipDialog(platform::AppProfile& profile, const std::filesystem::path& tipsFile, QWidget* parent = nullptr);

    editor::TipOfTheDay& Model() { return m_Model; }
    // Runs the dialog when the tips file could be opened.
    void Show();

    QLabel* tip = nullptr;
    QCheckBox* startUp = nullptr;
    QPushButton* next = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;

private:
    editor::TipOfTheDay m_Model;
};

// The tips of the program folder (the program's data folder while none is set) in the dialog,
// for Help > Tip of the Day and the tip at start-up.
void RunTipOfTheDay(const app::CFunApp& app, platform::AppProfile& profile, QWidget* owner);

}  // namespace glim::ui
