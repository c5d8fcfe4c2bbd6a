// The Object Properties tool window offscreen: a pick in a row's drop list reaches the selected
// shapes and comes back as the row's value; a value typed on one tab is committed to its own
// row when the user switches tabs.

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/selected_square.h"
#include "editor/properties/properties_commands.h"
#include "ui/properties/properties_window.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace glim::test {
namespace {

class PropertiesWindowTest : public DocTest {
protected:
    void SetUp() override {
        App();
        DocTest::SetUp();
        doc = NewDoc();
        controller.SetDocument(doc.get());
    }
    void TearDown() override {
        window.reset();
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void Open() {
        controller.GoToKeyFrame(0);
        window = std::make_unique<ui::PropertiesWindow>(Manager(), app, nullptr);
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
        ASSERT_TRUE(window->isVisible());
    }
    editor::props::PropertiesManager& Manager() { return controller.Commands().Properties().Manager(); }
    // The row of a page whose label is `label`.
    QTreeWidgetItem* Row(int page, const QString& label) const {
        QTreeWidget* list = window->List(page);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == label) return list->topLevelItem(i);
        return nullptr;
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    editor::FrameController controller{app};
    std::unique_ptr<ui::PropertiesWindow> window;
};

TEST_F(PropertiesWindowTest, APickedLineWidthReachesTheShapesAndComesBack) {
    std::vector<NSidedShape*> parents;
    for (const char* name : {"a", "b"}) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        parents.push_back(p.get());
        doc->GetCurrentMovie()->AddShapeParent(std::move(p));
    }
    AddSelectedSquare(*doc, 0, parents[0], 10, 10, 20);
    AddSelectedSquare(*doc, 0, parents[1], 60, 40, 30);
    Open();
    EXPECT_EQ(window->windowTitle(), "Shape Properties");

    QTreeWidgetItem* width = Row(0, "  Line width");
    ASSERT_NE(width, nullptr);
    window->List(0)->setCurrentItem(width);
    auto* box = qobject_cast<QComboBox*>(window->Editor(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 12);
    box->setCurrentIndex(5);
    emit box->activated(5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(doc->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 3u) << i;

    // The commands asked for a refresh; the loop's next turn gives the row its new value.
    Manager().RequestRefresh();
    m_host.FireAllTimers();
    EXPECT_EQ(Row(0, "  Line width")->text(1), "3");
    EXPECT_EQ(window->Editor(0), nullptr) << "a refresh leaves no row current";
}

TEST_F(PropertiesWindowTest, ATabSwitchCommitsTheTypedValueToItsOwnRow) {
    CTextField* field = AddTextField(*doc, 0, true);
    Open();

    QTreeWidgetItem* name = Row(0, "  Variable name");
    ASSERT_NE(name, nullptr);
    window->List(0)->setCurrentItem(name);
    auto* edit = qobject_cast<QLineEdit*>(window->Editor(0));
    ASSERT_NE(edit, nullptr);
    edit->setText("score");
    emit edit->textEdited("score");
    EXPECT_EQ(field->m_strVariableName, "") << "nothing before the commit";
    window->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(field->m_strVariableName, "score");
}

}  // namespace
}  // namespace glim::test
