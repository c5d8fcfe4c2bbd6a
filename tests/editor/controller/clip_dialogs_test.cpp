// The movie clip dialogs without their windows: the clip's actions list, its parameters list with
// values edited in place and the lock, the commands that open them (one clip, Cancel putting the
// parameters back), the documentation text and the rename of a shape.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/clip_dialogs.h"
#include "editor/structure/tree_ctrl.h"
#include "editor/table/command_ids.h"
#include "editor/tools/shape_view_commands.h"
#include "export/swf/holder_text.h"
#include "kinds/clip/clip.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/parameter_edit.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/fake_action_windows.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Answers each parameter dialog with the texts it was shown, changed by `answer`; Cancel when
// `cancel` is set. Records the dialogs it was asked for.
struct ClipParameterAnswers : ParameterEditor {
    bool cancel = false;
    std::function<void(ParameterDialogValues&)> answer;
    std::vector<ParameterDialog> asked;
    std::optional<ParameterDialogValues> Run(ParameterDialog dialog, const ParameterDialogValues& values) override {
        asked.push_back(dialog);
        if (cancel) return std::nullopt;
        ParameterDialogValues v = values;
        if (answer) answer(v);
        return v;
    }
};

class ClipDialogsTest : public ControllerDocTest {
protected:
    CShapeSprite* AddClip(const std::string& name, bool selected = true) {
        auto owned = std::make_unique<CShapeSprite>(name);
        owned->CreateNestedMovie(doc.get());
        return Place(std::move(owned), selected);
    }
    template <class Shape>
    Shape* Place(std::unique_ptr<Shape> owned, bool selected) {
        Shape* raw = owned.get();
        Movie().AddShapeParent(std::move(owned));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(raw);
        if (selected) state->Select();
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
        return raw;
    }
    static std::vector<std::string> Names(const CShapeSprite& clip) {
        std::vector<std::string> out;
        for (int i = 0; i < clip.GetParameterCount(); ++i) out.push_back(clip.GetParameter(i)->m_Name);
        return out;
    }
    static void AddNamed(CShapeSprite& clip, ParamKind kind, const std::string& name) {
        auto p = MakeParameter(kind);
        p->m_Name = name;
        clip.GetParameters().AddParameter(std::move(p));
    }
    NSidedByFrame* AddSquare() {
        auto owned = std::make_unique<NSidedShape>("square", 1);
        CShapeParent* parent = owned.get();
        Movie().AddShapeParent(std::move(owned));
        return AddSelectedSquare(*doc, 0, parent, 0, 0, 10);
    }
};

// ---- actions

TEST_F(ClipDialogsTest, ActionsAddOnlyConfirmedScriptsAndKeepTheListInOrder) {
    CShapeSprite* clip = AddClip("mc");
    bool confirm = false;
    int edits = 0;
    ClipActionsModel model(*clip, doc.get(), [&](CAction& a, bool isNew) {
        ++edits;
        EXPECT_TRUE(isNew);
        EXPECT_EQ(AsAction(&a)->Class(), ActionClass::SpriteActionScripting);
        if (confirm) AsAction(&a)->SetText("stop();");
        return confirm;
    });
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.AddScript()) << "the editor cancelled";
    EXPECT_EQ(clip->GetActionCount(), 0);
    EXPECT_FALSE(doc->IsModified());

    confirm = true;
    ASSERT_TRUE(model.AddScript());
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(clip->GetActionCount(), 1);
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_TRUE(model.CanEdit());
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(model.Lines().size(), 1u);
    EXPECT_EQ(model.Lines()[0], AsAction(clip->GetActionAt(0))->Describe(&Movie(), doc.get()));
}

TEST_F(ClipDialogsTest, ActionsDeleteMoveAndEditFollowTheCurrentLine) {
    CShapeSprite* clip = AddClip("mc");
    std::vector<CAction*> made;
    for (ActionClass c :
         {ActionClass::SpriteActionScripting, ActionClass::StopMovie, ActionClass::SpriteActionScripting}) {
        auto a = MakeAction(c);
        made.push_back(a.get());
        clip->AddAction(std::move(a));
    }
    CAction* edited = nullptr;
    ClipActionsModel model(*clip, doc.get(), [&](CAction& a, bool) {
        edited = &a;
        return true;
    });
    EXPECT_EQ(model.Selected(), 0) << "the first line is current at opening";

    // A stop has nothing to edit: its line cannot open an editor, even by a double click.
    EXPECT_FALSE(model.EditAt(1));
    EXPECT_EQ(edited, nullptr);
    EXPECT_FALSE(model.CanEdit());
    EXPECT_TRUE(model.MoveDown());
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_EQ(clip->GetActionAt(2), made[1]);
    EXPECT_FALSE(model.CanMoveDown());
    EXPECT_TRUE(model.MoveUp());
    EXPECT_TRUE(model.MoveUp());
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_EQ(clip->GetActionAt(0), made[1]);
    EXPECT_FALSE(model.MoveUp());

    // Deleting the first of three leaves no current line, and nothing to act on.
    EXPECT_TRUE(model.Delete());
    EXPECT_EQ(clip->GetActionCount(), 2);
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanEdit() || model.CanDelete() || model.CanMoveUp() || model.CanMoveDown());
    EXPECT_FALSE(model.Edit());
    EXPECT_TRUE(model.EditAt(1));
    EXPECT_EQ(edited, made[2]);
}

// ---- parameters

// A row picked in the parameter list: the list selects it and hands what it posted (the value
// being typed in the row left) to the model.
void PickRow(ClipParametersModel& model, int row) {
    for (const props::PostedCommand& c : model.Rows().SelectRow(row)) model.Run(c, nullptr);
}

TEST_F(ClipDialogsTest, EachParameterTypeStartsWithItsValueAndDialog) {
    struct Case {
        ParamKind kind;
        const char* command;
        std::string value;
        ParameterDialog dialog;
    };
    const Case cases[] = {
        {ParamKind::Array, "Array", "[ ]", ParameterDialog::Name},
        {ParamKind::Boolean, "Boolean", "false", ParameterDialog::Name},
        {ParamKind::Color, "Color", "#4294967295", ParameterDialog::Name},
        {ParamKind::Numeric, "Number", "0", ParameterDialog::Number},
        {ParamKind::Text, "String", "", ParameterDialog::Name},
    };
    CShapeSprite* clip = AddClip("mc");
    ClipParameterAnswers editor;
    int marks = 0;
    ClipParametersModel model(*clip, editor, [&] { ++marks; });
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bool offered = false;
        for (const ClipParameterType& t : kClipParameterTypes)
            offered = offered || (t.kind == c.kind && t.text == std::string(c.command));
        EXPECT_TRUE(offered);
        editor.cancel = true;
        EXPECT_FALSE(model.Add(c.kind));
        EXPECT_EQ(clip->GetParameterCount(), row);
        // Confirmed unchanged, a new parameter still counts as a change.
        editor.cancel = false;
        ASSERT_TRUE(model.Add(c.kind));
        EXPECT_EQ(editor.asked.back(), c.dialog);
        ASSERT_EQ(clip->GetParameterCount(), row + 1);
        EXPECT_EQ(model.Selected(), row);
        EXPECT_EQ(model.Rows().rows[static_cast<std::size_t>(row)].ValueText(), c.value);
        ++row;
    }
    EXPECT_EQ(marks, row);
}

TEST_F(ClipDialogsTest, DeletingAndMovingParametersSelectTheRowsInTurn) {
    CShapeSprite* clip = AddClip("mc");
    for (const char* n : {"a", "b", "c"}) AddNamed(*clip, ParamKind::Text, n);
    clip->GetParameter(1)->m_Help = "second";
    ClipParameterAnswers editor;
    ClipParametersModel model(*clip, editor, nullptr);
    EXPECT_EQ(model.Selected(), 0);
    PickRow(model, 1);
    EXPECT_EQ(model.Description(), "second");

    EXPECT_TRUE(model.MoveDown());
    EXPECT_EQ(Names(*clip), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_FALSE(model.MoveDown());
    EXPECT_TRUE(model.MoveUp());
    EXPECT_EQ(model.Selected(), 1);

    editor.answer = [](ParameterDialogValues& v) { v.name = "renamed"; };
    EXPECT_TRUE(model.Edit());
    EXPECT_EQ(Names(*clip), (std::vector<std::string>{"a", "renamed", "c"}));
    EXPECT_EQ(model.Selected(), 1);

    // Row 0 deleted: the new row 0 is selected; the last row gone: none is.
    PickRow(model, 0);
    EXPECT_TRUE(model.Delete());
    EXPECT_EQ(model.Selected(), 0);
    PickRow(model, 1);
    EXPECT_TRUE(model.Delete());
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_TRUE(model.Delete());
    EXPECT_EQ(clip->GetParameterCount(), 0);
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.Delete() || model.Edit() || model.MoveUp() || model.MoveDown());
}

TEST_F(ClipDialogsTest, ValuesEditedInPlaceReachTheirParametersWhateverTheLock) {
    CShapeSprite* clip = AddClip("mc");
    AddNamed(*clip, ParamKind::Numeric, "speed");
    AddNamed(*clip, ParamKind::Boolean, "loop");
    AddNamed(*clip, ParamKind::Color, "tint");
    AddNamed(*clip, ParamKind::Text, "title");
    ClipParameterAnswers editor;
    ClipParametersModel model(*clip, editor, nullptr);
    model.ToggleLock();
    EXPECT_FALSE(model.CanAdd() || model.CanEdit() || model.CanDelete() || model.CanMoveUp() || model.CanMoveDown());
    EXPECT_FALSE(model.Add(ParamKind::Text));
    EXPECT_TRUE(editor.asked.empty());

    // A number typed into row 0 is committed by the move to row 1, to row 0's parameter.
    props::ParameterRowList& rows = model.Rows();
    rows.TypeText("12.5");
    PickRow(model, 1);
    EXPECT_EQ(clip->GetParameter(0)->GetValue(), "12.5");
    EXPECT_EQ(model.Selected(), 1);
    // The yes/no row shows its value and sets it either way.
    EXPECT_EQ(rows.rows[1].ValueText(), "false");
    for (int choice : {0, 1, 0}) {
        for (const props::PostedCommand& c : rows.PickChoice(choice)) model.Run(c, nullptr);
        EXPECT_EQ(clip->GetParameter(1)->GetIntValue(), choice == 0 ? 1 : 0);
    }
    // A colour comes from the colour dialog: pure red is stored opaque; Cancel keeps the value.
    PickRow(model, 2);
    std::optional<ColorRef> chosen;
    ColorRef shown = 0;
    const auto choose = [&](ColorRef current) {
        shown = current;
        return chosen;
    };
    for (const props::PostedCommand& c : rows.ClickButton()) EXPECT_FALSE(model.Run(c, choose));
    EXPECT_EQ(shown, MakeRgb(255, 255, 255));
    EXPECT_EQ(clip->GetParameter(2)->GetValue(), "#4294967295");
    chosen = MakeRgb(255, 0, 0);
    for (const props::PostedCommand& c : rows.ClickButton()) EXPECT_TRUE(model.Run(c, choose));
    EXPECT_EQ(clip->GetParameter(2)->GetValue(), "#4294901760");
    EXPECT_EQ(rows.rows[2].value, "#4294901760");
    // ... and reaches the clip's exported script as red.
    EXPECT_NE(swf::HolderText(*clip).find("tint = 16711680;\r\n"), std::string::npos) << swf::HolderText(*clip);
    // OK commits the text still being typed and stores the lock.
    PickRow(model, 3);
    rows.TypeText("Hello");
    model.Accept();
    EXPECT_EQ(clip->GetParameter(3)->GetValue(), "Hello");
    EXPECT_EQ(clip->GetParametersLocked(), 1);
}

TEST(ClipColourTextTest, ColoursReadAndWriteAsOpaqueArgb) {
    struct Case {
        ColorRef colour;
        std::string text;
    };
    for (const Case& c : {Case{MakeRgb(255, 0, 0), "#4294901760"}, Case{MakeRgb(255, 255, 255), "#4294967295"},
                          Case{MakeRgb(0, 0, 255), "#4278190335"}, Case{MakeRgb(1, 2, 3), "#4278256131"}}) {
        EXPECT_EQ(ClipColourText(c.colour), c.text);
        EXPECT_EQ(ClipColourOf(c.text), c.colour);
    }
    // Numbers past 32 bits keep their low 32; the alpha never counts; nothing is black.
    EXPECT_EQ(ClipColourOf("#8589869056"), MakeRgb(255, 0, 0));
    EXPECT_EQ(ClipColourOf("#16711680"), MakeRgb(255, 0, 0));
    EXPECT_EQ(ClipColourOf(""), MakeRgb(0, 0, 0));
}

// ---- the commands

TEST_F(ClipDialogsTest, ParametersCommandKeepsOkAndPutsBackCancelledChanges) {
    CShapeSprite* clip = AddClip("mc");
    for (const char* n : {"a", "b", "c"}) AddNamed(*clip, ParamKind::Text, n);
    const CParameter* first = clip->GetParameter(0);
    ClipParameterAnswers editor;
    bool ok = false;
    int runs = 0;
    FakeClipWindows windows(controller);
    windows.clipParameters = [&](CShapeParent& shape) {
        ++runs;
        EXPECT_EQ(&shape, clip);
        ClipParametersModel model(*clip, editor, [&] { doc->SetModifiedFlag(true); });
        EXPECT_TRUE(model.Add(ParamKind::Numeric));
        PickRow(model, 0);
        EXPECT_TRUE(model.Delete());
        EXPECT_TRUE(model.MoveDown());
        model.ToggleLock();
        model.Rows().TypeText("typed");
        if (ok) model.Accept();
        return ok;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLIP_PARAMETERS));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Names(*clip), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(clip->GetParameter(0), first) << "copies of the parameters come back";
    EXPECT_EQ(clip->GetParametersLocked(), 0) << "Cancel does not store the lock";
    EXPECT_TRUE(doc->IsModified()) << "the changes made meanwhile leave the mark";

    ok = true;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_PARAMETERS));
    EXPECT_EQ(Names(*clip), (std::vector<std::string>{"c", "b", ""}));
    EXPECT_EQ(clip->GetParameter(1)->GetValue(), "typed");
    EXPECT_EQ(clip->GetParameter(2)->GetValue(), "0");
    EXPECT_EQ(clip->GetParametersLocked(), 1);
}

TEST_F(ClipDialogsTest, ClipCommandsOpenForOneSelectedClipOnly) {
    CShapeSprite* clip = AddClip("mc");
    auto button = std::make_unique<CShapeButton>("btn");
    button->CreateNestedMovie(doc.get());
    CShapeButton* other = Place(std::move(button), false);
    CShapeParent* opened = nullptr;
    FakeClipWindows windows(controller);
    windows.documentation = [&](CShapeParent& shape) {
        opened = &shape;
        DocumentedClip(shape)->SetDocumentation("About the clip");
        return true;
    };
    windows.clipParameters = [&](CShapeParent& shape) {
        opened = &shape;
        return true;
    };
    // A plain movie clip is what the rows belong to.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_DOCUMENTATION));
    EXPECT_EQ(opened, clip);
    EXPECT_EQ(clip->GetDocumentation(), "About the clip");
    EXPECT_TRUE(doc->IsModified());

    // A second selected clip (a button here) refuses both with the one message.
    doc->GetKeyFrame(0)->GetShape(1)->Select();
    for (int id : {cmd::ID_BUTTON_DOCUMENTATION, cmd::ID_CLIP_PARAMETERS}) {
        SCOPED_TRACE(id);
        opened = nullptr;
        m_host.ClearRecords();
        EXPECT_FALSE(controller.ExecuteCommand(id));
        EXPECT_EQ(opened, nullptr);
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text, kOneButtonActions);
    }
    // The button alone is edited as a clip too; with no clip selected nothing opens.
    doc->GetKeyFrame(0)->GetShape(0)->Deselect();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_PARAMETERS));
    EXPECT_EQ(opened, other);
    AddSquare();
    doc->GetKeyFrame(0)->GetShape(1)->Deselect();
    opened = nullptr;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_DOCUMENTATION));
    EXPECT_EQ(opened, nullptr);
}

TEST_F(ClipDialogsTest, ClipActionsTakeOneSelectedClipOrButton) {
    CShapeSprite* clip = AddClip("mc", false);
    auto owned = std::make_unique<CShapeButton>("btn");
    owned->CreateNestedMovie(doc.get());
    CShapeButton* button = Place(std::move(owned), true);
    CShapeParent* opened = nullptr;
    FakeClipWindows windows(controller);
    windows.clipActions = [&](CShapeParent& shape) { opened = &shape; };

    // A button is a clip with states: alone it opens on its own action list.
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_CLIP_ACTIONS));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_ACTIONS));
    EXPECT_EQ(opened, button);
    EXPECT_TRUE(m_host.Messages().empty());

    // With the clip selected too, neither opens and the one message says why.
    doc->GetKeyFrame(0)->GetShape(0)->Select();
    opened = nullptr;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLIP_ACTIONS));
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, kOneButtonActions);

    // The clip alone opens; a selected square beside it turns the command off.
    doc->GetKeyFrame(0)->GetShape(1)->Deselect();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_ACTIONS));
    EXPECT_EQ(opened, clip);
    AddSquare();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_CLIP_ACTIONS));
}

// ---- rename

TEST_F(ClipDialogsTest, InstanceNamesMustSuitScriptsAndReplaceTheOldNameEverywhere) {
    CShapeSprite* clip = AddClip("ball");
    AddClip("taken", false);
    // A frame script's text object named after the clip follows its renames.
    auto setText = MakeAction(ActionClass::SetDynamicText);
    setText->SetDynamicTextObject("label", "ball");
    Action* reference = setText.get();
    doc->GetKeyFrame(0)->AddAction(std::move(setText));

    struct Case {
        const char* entered;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"two words", structure::kNameMalformed},
        {"9lives", structure::kNameMalformed},
        {"", structure::kNameMalformed},
        {"taken", structure::kNameInUse},
        {"ball", nullptr},
        {"ball2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        m_host.ClearRecords();
        const std::string before = clip->GetName();
        const bool changed = ApplyShapeName(*clip, c.entered, *doc);
        EXPECT_EQ(changed, c.message == nullptr && before != c.entered);
        EXPECT_EQ(clip->GetName(), c.message ? before : std::string(c.entered));
        ASSERT_EQ(m_host.Messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(m_host.Messages()[0].text, c.message);
        }
    }
    EXPECT_EQ(reference->GetVariableName(), "ball2");
}

TEST_F(ClipDialogsTest, OtherShapesTakeAnyNameWithoutLineBreaks) {
    NSidedByFrame* square = AddSquare();
    CShapeParent& shape = *square->GetShapeParent();
    EXPECT_TRUE(ApplyShapeName(shape, "my square\r\nshape\n", *doc));
    EXPECT_EQ(shape.GetName(), "my squareshape");
    EXPECT_TRUE(m_host.Messages().empty());
    EXPECT_FALSE(ApplyShapeName(shape, "my squareshape", *doc));

    // The command renames the top selected shape and marks the document when the name changed.
    FakeClipWindows windows(controller);
    windows.renameShape = [&](CShapeParent& s) { return ApplyShapeName(s, "renamed", *doc); };
    doc->SetModifiedFlag(false);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_RENAME_SHAPE));
    EXPECT_EQ(shape.GetName(), "renamed");
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_RENAME_SHAPE));
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
}  // namespace glim::test
