// The small dialogs that editing commands open, from the main window's commands on a document of
// three stacked squares: Scale/Translate, Get and Set Point Position, Add Scene, the depth and
// group choosers, Select Which Shape, the empty button state and the copy question of a pasted
// movie clip. Each is opened by its command, refuses what it must while staying open, and OK
// applies.

#include "ui/dialogs/small_value_dialogs.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/scale_translate_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "support/fake_window_dialogs.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/dialogs/select_group_dialog.h"
#include "ui/dialogs/shape_chooser_dialogs.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace glim::test {
namespace {

using namespace glim::editor;

// Frame 0 holds "Low" (red), "Mid" (green) and "High" (blue), bottom to top, 60-pixel squares
// side by side.
bool WriteStackedSquares(const std::string& path) {
    CFunDoc doc;
    if (!doc.OnNewDocument()) return false;
    doc.SetUpDocument();
    const char* names[] = {"Low", "Mid", "High"};
    for (int k = 0; k < 3; ++k) {
        auto parent = std::make_unique<NSidedShape>(names[k], 1);
        NSidedShape* square = parent.get();
        parent->AssignNextLevel(*doc.GetMainMovie());
        doc.GetMainMovie()->AddShapeParent(std::move(parent));
        auto state = std::make_unique<NSidedByFrame>(square, kSquareColours[k], 0, MakeRgb(0, 0, 0), 1);
        const float x = kSquareX + 100.0f * static_cast<float>(k);
        state->AddLineVertexAt(x, kSquareY, 0);
        state->AddLineVertexAt(x + kSquareSize, kSquareY, 0);
        state->AddLineVertexAt(x + kSquareSize, kSquareY + kSquareSize, 0);
        state->AddLineVertexAt(x, kSquareY + kSquareSize, 0);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        if (doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc) != 1) return false;
    }
    return doc.OnSave(path);
}

class SmallValueDialogsTest : public EditorWindowTest {
protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        ASSERT_TRUE(WriteStackedSquares(Path("stack.fun")));
        StartEditor(Store(), {Path("stack.fun")}, 900, 700);
        answers.ClearRecords();
    }
    CKeyFrame& Frame() { return *Context().CurrentKeyFrame(); }
    ShapeByFrame& Shape(int i) { return *Frame().GetShape(i); }
    std::string Names() {
        std::string out;
        for (int i = 0; i < Frame().GetShapeCount(); ++i) out += (i ? " " : "") + Shape(i).GetShapeParent()->GetName();
        return out;
    }
    void SelectOnly(std::initializer_list<int> shapes) {
        for (int i = 0; i < Frame().GetShapeCount(); ++i) Shape(i).Deselect();
        for (int i : shapes) Shape(i).Select();
        Context().Selection().UpdateSelectionFlags();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : answers.Messages()) out.push_back(m.text);
        return out;
    }
    static void Type(QLineEdit* edit, const char* text) { edit->setText(text); }
    static void Ok(QDialogButtonBox* buttons) { buttons->button(QDialogButtonBox::Ok)->click(); }
};

// Scale/Translate Movie: the percentages offered; a Translate Y out of range keeps the dialog open
// with its message; OK scales the squares by the decimal percentage typed.
TEST_F(SmallValueDialogsTest, ScaleTranslateRefusesBadValuesAndOkScales) {
    const RectI before = Shape(0).Bounds();
    int answered = 0;
    AnswerNextModal<ui::ScaleTranslateDialog>(
        [&](ui::ScaleTranslateDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Scale/Translate Movie");
            EXPECT_EQ(d.percent->count(), 28);
            EXPECT_EQ(d.percent->itemText(0), "30");
            EXPECT_EQ(d.percent->itemText(27), "300");
            EXPECT_EQ(d.percent->currentText(), "100");
            d.percent->setEditText("250.5");
            Type(d.translateY, "401");
            Ok(d.buttons);
            EXPECT_TRUE(d.isVisible()) << "refused";
            EXPECT_EQ(Messages().size(), 1u);
            Type(d.translateY, "0");
            Ok(d.buttons);
            EXPECT_EQ(d.result(), QDialog::Accepted);
            if (d.isVisible()) d.reject();  // a refusal left it open: the test goes on without it
        },
        answered);
    frame->OnCommand(cmd::ID_SCALE_TRANSLATE_MOVIE);
    EXPECT_EQ(answered, 1);
    EXPECT_NEAR(Shape(0).Bounds().Width(), before.Width() * 2.505, 1) << "250.5 % as wide";
}

// Get Position shows the selected point; Set Position refuses a coordinate outside -500 .. 1200
// and ignores Enter, and OK moves the point.
TEST_F(SmallValueDialogsTest, PointPositionDialogsShowAndMoveThePoint) {
    SelectOnly({0});
    Context().Commands().tools.editTarget = 1;
    VertexOutline* outline = Shape(0).Outline();
    ASSERT_NE(outline, nullptr);
    outline->GetVertex(0)->Select();
    const PointF shown = Context().Commands().ScaleTranslate().ToDisplay({kSquareX, kSquareY});

    int answered = 0;
    AnswerNextModal<ui::GetPointDialog>(
        [&](ui::GetPointDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Get Point Position");
            EXPECT_EQ(d.x->text(), QString::fromStdString(FormatPointCoordinate(shown.x)));
            EXPECT_EQ(d.y->text(), QString::fromStdString(FormatPointCoordinate(shown.y)));
            EXPECT_TRUE(d.x->isReadOnly());
            d.close->click();
        },
        answered);
    frame->OnCommand(cmd::ID_GET_POSITION);
    ASSERT_EQ(answered, 1);

    AnswerNextModal<ui::SetPointPositionDialog>(
        [&](ui::SetPointPositionDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Set Point Position");
            EXPECT_EQ(d.currentX->text(), d.newX->text()) << "the remembered point is this one";
            EXPECT_TRUE(d.currentY->isReadOnly());
            Type(d.newX, "1200.1");
            QTest::keyClick(d.newX, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << "Enter does not close it";
            EXPECT_TRUE(Messages().empty());
            Ok(d.buttons);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter a number between -500 and 1200."});
            Type(d.newX, "-500");
            Type(d.newY, "40.5");
            Ok(d.buttons);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        },
        answered);
    frame->OnCommand(cmd::ID_SET_POSITION);
    ASSERT_EQ(answered, 2);
    const PointF model = Context().Commands().ScaleTranslate().ToModel({-500.0f, 40.5f});
    outline = Shape(0).Outline();
    EXPECT_FLOAT_EQ(outline->GetVertex(0)->m_x, model.x);
    EXPECT_FLOAT_EQ(outline->GetVertex(0)->m_y, model.y);
}

// Add Scene asks for the name under its caption; OK adds the scene, Cancel adds none.
TEST_F(SmallValueDialogsTest, AddSceneAsksForTheName) {
    ASSERT_NE(Context().Document()->GetScenes(), nullptr);
    const int scenes = Context().Document()->GetScenes()->GetSceneCount();
    int answered = 0;
    AnswerNextModal<ui::NameDialog>([](ui::NameDialog& d) { d.reject(); }, answered);
    frame->OnCommand(cmd::ID_ADD_SCENE);
    EXPECT_EQ(Context().Document()->GetScenes()->GetSceneCount(), scenes);
    AnswerNextModal<ui::NameDialog>(
        [](ui::NameDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Add Scene");
            EXPECT_TRUE(d.name->text().isEmpty());
            d.name->setText("Finale");
            d.accept();
        },
        answered);
    frame->OnCommand(cmd::ID_ADD_SCENE);
    EXPECT_EQ(answered, 2);
    ASSERT_EQ(Context().Document()->GetScenes()->GetSceneCount(), scenes + 1);
}

// Bring Forward Selection lists the shapes above the selection, the highest first, with a
// thumbnail of the chosen one; "Select" places the selection above it. Send Backward Selection
// lists those below.
TEST_F(SmallValueDialogsTest, DepthChoosersListTheShapesAndSelectMovesTheSelection) {
    SelectOnly({0});
    int answered = 0;
    AnswerNextModal<ui::ShapeChooserDialog>(
        [&](ui::ShapeChooserDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Bring Shapes Forward");
            if (d.List()->count() != 2) {
                ADD_FAILURE() << d.List()->count();
                d.reject();
                return;
            }
            EXPECT_EQ(d.List()->item(0)->text(), "High");
            EXPECT_EQ(d.List()->item(1)->text(), "Mid");
            EXPECT_EQ(d.Buttons()->button(QDialogButtonBox::Ok)->text(), "Select");
            // The thumbnail shows the chosen shape: blue, then green.
            const auto pixels = [&](ColorRef c) {
                const QImage image = d.Preview()->grab().toImage();
                const QRgb want = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
                int n = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
                return n;
            };
            EXPECT_GT(pixels(kSquareColours[2]), 0);
            d.List()->setCurrentRow(1);
            EXPECT_EQ(pixels(kSquareColours[2]), 0);
            EXPECT_GT(pixels(kSquareColours[1]), 0);
            Ok(d.Buttons());
        },
        answered);
    frame->OnCommand(cmd::ID_BRING_FORWARD_SELECTION);
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(Names(), "Mid Low High");

    AnswerNextModal<ui::ShapeChooserDialog>(
        [&](ui::ShapeChooserDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Send Shapes Backward");
            EXPECT_EQ(d.List()->count(), 1);
            if (d.List()->count() > 0) {
                EXPECT_EQ(d.List()->item(0)->text(), "Mid");
            }
            d.reject();
        },
        answered);
    frame->OnCommand(cmd::ID_SEND_BACKWARD_SELECTION);
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(Names(), "Mid Low High") << "Cancel changes nothing";
}

// With a group chosen, Select Which Shape shows it and its members; a click on a member selects
// that member instead and ends the dialog.
TEST_F(SmallValueDialogsTest, SelectWhichShapePicksAGroupMember) {
    SelectOnly({0, 1});
    frame->OnCommand(32816);  // Shapes/Group
    ASSERT_EQ(Frame().GetShapeCount(), 2);
    ShapeByFrame& group = Shape(0);
    ASSERT_NE(group.Members(), nullptr);
    SelectOnly({0});
    int answered = 0;
    AnswerNextModal<ui::SelectShapeDialog>(
        [&](ui::SelectShapeDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Select Which Shape ");
            QTreeWidgetItem* root = d.Tree()->topLevelItem(0);
            if (!root || root->childCount() != 2) {
                ADD_FAILURE() << "the group and its two members";
                d.reject();
                return;
            }
            EXPECT_EQ(root->text(0).toStdString(), group.GetShapeParent()->GetName());
            EXPECT_EQ(root->child(0)->text(0), "Mid");
            EXPECT_EQ(root->child(1)->text(0), "Low");
            d.Tree()->scrollToItem(root->child(1));
            const QRect rect = d.Tree()->visualItemRect(root->child(1));
            QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, rect.center());
        },
        answered);
    frame->OnCommand(cmd::ID_SELECT_WHICH_SHAPE);
    ASSERT_EQ(answered, 1);
    EXPECT_FALSE(group.IsSelected());
    EXPECT_TRUE(group.Members()->GetMember(0)->IsSelected()) << "Low, the lower member";
}

// Entering the empty Over state of a new button asks how to fill it: "Copy over state" is never
// offered there, "Copy down state" only while Down has shapes; OK copies the chosen state.
TEST_F(SmallValueDialogsTest, EmptyOverStateAsksAndOkCopiesTheChosenState) {
    SelectOnly({0});
    frame->OnCommand(cmd::ID_CONVERT_TO_BUTTON);
    frame->OnCommand(cmd::ID_EDIT_BUTTON_STATES);
    CFunMovie* states = Context().Document()->GetCurrentMovie();
    ASSERT_NE(states, Context().Document()->GetMainMovie());
    CKeyFrame& over = *states->GetKeyFrame(1);
    while (over.GetShapeCount() > 0) over.RemoveShape(over.GetShape(0));
    int answered = 0;
    AnswerNextModal<ui::EmptyButtonStateDialog>(
        [&](ui::EmptyButtonStateDialog& d) {
            EXPECT_EQ(d.windowTitle(), "No Over Button State");
            EXPECT_TRUE(d.Choice(FillStateChoice::CopyUp)->isChecked());
            EXPECT_FALSE(d.Choice(FillStateChoice::CopyOver)->isEnabled());
            EXPECT_TRUE(d.Choice(FillStateChoice::CopyDown)->isEnabled());
            d.help->click();
            d.Choice(FillStateChoice::CopyDown)->click();
            EXPECT_FALSE(d.Choice(FillStateChoice::CopyUp)->isChecked());
            Ok(d.buttons);
        },
        answered);
    std::vector<std::string> topics;
    FakeHelpWindows help(Context());
    help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
    frame->OnCommand(cmd::ID_BUTTON_STATE_OVER);
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(topics, std::vector<std::string>{"Context Help\\nooverdown.htm"});
    EXPECT_EQ(over.GetShapeCount(), states->GetKeyFrame(2)->GetShapeCount());
    EXPECT_GT(over.GetShapeCount(), 0);
}

// A clip copied into an empty button state asks the same question in the window; the complete
// copy gets frames of its own.
TEST_F(SmallValueDialogsTest, AClipCopiedIntoAnEmptyButtonStateAsksShareOrCompleteCopy) {
    SelectOnly({1});
    frame->OnCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP);
    frame->OnCommand(cmd::ID_CONVERT_TO_BUTTON);
    frame->OnCommand(cmd::ID_EDIT_BUTTON_STATES);
    CFunMovie* states = Context().Document()->GetCurrentMovie();
    ASSERT_NE(states, Context().Document()->GetMainMovie());
    CKeyFrame& up = *states->GetKeyFrame(0);
    CKeyFrame& over = *states->GetKeyFrame(1);
    while (over.GetShapeCount() > 0) over.RemoveShape(over.GetShape(0));
    ASSERT_EQ(up.GetShapeCount(), 1);
    const CShapeParent* clip = up.GetShape(0)->GetShapeParent();
    ASSERT_NE(clip->GetNestedMovie(), nullptr);
    int answered = 0;
    AnswerNextModal<ui::EmptyButtonStateDialog>([&](ui::EmptyButtonStateDialog& d) { Ok(d.buttons); }, answered);
    AnswerNextModal<ui::CopySymbolDialog>(
        [](ui::CopySymbolDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Copy Movie Clip");
            d.complete->click();
            Ok(d.buttons);
        },
        answered);
    frame->OnCommand(cmd::ID_BUTTON_STATE_OVER);
    ASSERT_EQ(answered, 2);
    ASSERT_EQ(over.GetShapeCount(), 1);
    const CShapeParent* copy = over.GetShape(0)->GetShapeParent();
    EXPECT_NE(copy, clip);
    ASSERT_NE(copy->GetNestedMovie(), nullptr);
    EXPECT_NE(copy->GetNestedMovie(), clip->GetNestedMovie());
}

// Pasting a movie clip or a button where it is shown asks whether to share its frames or button
// states (chosen at the start) or copy them: Cancel leaves it out of the paste, OK as offered
// pastes one sharing the symbol's frames, OK with the second choice one with frames of its own.
TEST_F(SmallValueDialogsTest, PastingAShownSymbolAsksShareOrCompleteCopy) {
    struct Row {
        const char* shape;
        int convert;
        const char* title;
        const char* complete;
        const char* topic;
    };
    const Row rows[] = {
        {"Mid", cmd::ID_CONVERT_TO_MOVIE_CLIP, "Copy Movie Clip", "Make a complete copy of movie clip frames",
         "Context Help\\completecopy.htm"},
        {"High", cmd::ID_CONVERT_TO_BUTTON, "Copy Button", "Make a complete copy of button states",
         "Context Help\\completebtncopy.htm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        for (int i = 0; i < Frame().GetShapeCount(); ++i) Shape(i).Deselect();
        for (int i = 0; i < Frame().GetShapeCount(); ++i)
            if (Shape(i).GetShapeParent()->GetName() == row.shape) Shape(i).Select();
        Context().Selection().UpdateSelectionFlags();
        frame->OnCommand(row.convert);
        CShapeParent* symbol = nullptr;
        for (int i = 0; i < Frame().GetShapeCount(); ++i)
            if (Shape(i).IsSelected()) symbol = Shape(i).GetShapeParent();
        ASSERT_NE(symbol, nullptr);
        ASSERT_NE(symbol->GetNestedMovie(), nullptr) << "the selection is the new symbol";
        frame->OnCommand(cmd::ID_COPY_SHAPES);
        int before = Frame().GetShapeCount();
        int answered = 0;
        AnswerNextModal<ui::CopySymbolDialog>([](ui::CopySymbolDialog& d) { d.reject(); }, answered);
        frame->OnCommand(cmd::ID_PASTE_SHAPES);
        ASSERT_EQ(answered, 1);
        EXPECT_EQ(Frame().GetShapeCount(), before) << "Cancel pastes nothing";

        AnswerNextModal<ui::CopySymbolDialog>(
            [&](ui::CopySymbolDialog& d) {
                EXPECT_EQ(d.windowTitle(), row.title);
                EXPECT_TRUE(d.share->isChecked());
                EXPECT_EQ(d.Choice(), 0);
                Ok(d.buttons);
            },
            answered);
        frame->OnCommand(cmd::ID_PASTE_SHAPES);
        ASSERT_EQ(answered, 2);
        ASSERT_EQ(Frame().GetShapeCount(), before + 1);
        EXPECT_NE(Shape(before).GetShapeParent(), symbol);
        EXPECT_EQ(Shape(before).GetShapeParent()->GetNestedMovie(), symbol->GetNestedMovie()) << "frames shared";

        before = Frame().GetShapeCount();
        AnswerNextModal<ui::CopySymbolDialog>(
            [&](ui::CopySymbolDialog& d) {
                EXPECT_EQ(d.complete->text(), row.complete);
                d.help->click();
                d.complete->click();
                EXPECT_EQ(d.Choice(), 1);
                Ok(d.buttons);
            },
            answered);
        std::vector<std::string> topics;
        FakeHelpWindows help(Context());
        help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
        frame->OnCommand(cmd::ID_PASTE_SHAPES);
        ASSERT_EQ(answered, 3);
        EXPECT_EQ(topics, std::vector<std::string>{row.topic});
        ASSERT_EQ(Frame().GetShapeCount(), before + 1);
        EXPECT_NE(Shape(before).GetShapeParent(), symbol);
        EXPECT_NE(Shape(before).GetShapeParent()->GetNestedMovie(), symbol->GetNestedMovie()) << "frames of its own";
    }
}

}  // namespace
}  // namespace glim::test
