// The mask links of the frame shown follow every edit made with the editor's commands: each
// command that makes, unmakes or deepens a mask, moves a shape under it, deletes it or is undone
// leaves every state of the current state linked to the current state's mask exactly where the
// mask reaches, and to nothing elsewhere (no link kept from a state the frame has left).

#include <map>
#include <memory>
#include <string>

#include "controller_doc.h"
#include "editor/table/command_ids.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;

// From the bottom: Low, Square, Mask, Above; none of them a mask yet.
class MaskRelink : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        for (const char* name : {"Low", "Square", "Mask", "Above"}) Add(name);
        Movie().RebuildShapeLevels();
        controller.SetDocument(doc.get());
    }

    void Add(const std::string& name) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        CShapeParent* parent = p.get();
        Movie().AddShapeParent(std::move(p));
        auto s = std::make_unique<NSidedByFrame>(parent, MakeRgb(200, 0, 0), 1, 0, 1);
        for (PointF q : {PointF{10, 10}, PointF{60, 10}, PointF{60, 60}, PointF{10, 60}})
            s->AddLineVertexAt(q.x, q.y, 0);
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        Frame().AddShapeNoUndo(state, doc.get());
    }
    CKeyFrame& Frame() { return *doc->GetKeyFrame(0); }
    ShapeByFrame* State(const std::string& name) {
        for (int i = 0; i < Frame().GetShapeCount(); ++i)
            if (ShapeByFrame* s = Frame().GetShape(i); s && s->GetShapeParent()->GetName() == name) return s;
        return nullptr;
    }
    // Each state of the current state by name, with the name of its mask ("" for none).
    std::map<std::string, std::string> Links() {
        std::map<std::string, std::string> links;
        for (int i = 0; i < Frame().GetShapeCount(); ++i) {
            const ShapeByFrame* s = Frame().GetShape(i);
            const ShapeByFrame* mask = s->MaskPartner();
            // A link into a state the frame has left is a fault, whatever its name.
            links[s->GetShapeParent()->GetName()] =
                !mask ? ""
                      : (mask == State(mask->GetShapeParent()->GetName()) ? mask->GetShapeParent()->GetName() : "?");
        }
        return links;
    }
    void SelectOnly(const char* name) {
        Frame().DeselectShapesDeep();
        State(name)->Select();
        controller.Selection().UpdateSelectionFlags();
    }
};

TEST_F(MaskRelink, EveryEditLeavesTheCurrentStatesLinkedWhereTheMaskReaches) {
    using LinkMap = std::map<std::string, std::string>;
    const LinkMap none{{"Low", ""}, {"Square", ""}, {"Mask", ""}, {"Above", ""}};
    const LinkMap depth1{{"Low", ""}, {"Square", "Mask"}, {"Mask", ""}, {"Above", ""}};
    const LinkMap depth2{{"Low", "Mask"}, {"Square", "Mask"}, {"Mask", ""}, {"Above", ""}};
    const struct {
        const char* what;
        const char* select;  // the shape selected first, or none
        int command;
        LinkMap links;
    } edits[] = {
        {"Make Mask", "Mask", cmd::ID_MAKE_MASK, depth1},
        {"masking depth 2", "Mask", cmd::ID_MASK_DEPTH_1 + 1, depth2},
        // A nudge makes a new state of copies, which come unlinked.
        {"nudge the square", "Square", cmd::ID_NUDGE_RIGHT, depth2},
        {"Undo (the nudge)", nullptr, cmd::ID_EDIT_UNDO, depth2},
        {"Redo", nullptr, cmd::ID_EDIT_REDO, depth2},
        {"Remove Mask", "Mask", cmd::ID_REMOVE_MASK, none},
        // The state before the nudge comes back with the links it had: no mask is left to keep them.
        {"Undo (the nudge again)", nullptr, cmd::ID_EDIT_UNDO, none},
        {"Make Mask again", "Mask", cmd::ID_MAKE_MASK, depth1},
        // The shape above goes just under the mask: the one shape its depth reaches.
        {"Send Backward (above)",
         "Above",
         cmd::ID_SEND_BACKWARD,
         {{"Low", ""}, {"Square", ""}, {"Mask", ""}, {"Above", "Mask"}}},
        {"Delete Shapes (the mask)", "Mask", cmd::ID_DELETE_SHAPES, {{"Low", ""}, {"Square", ""}, {"Above", ""}}},
        {"Undo (the delete)",
         nullptr,
         cmd::ID_EDIT_UNDO,
         {{"Low", ""}, {"Square", ""}, {"Mask", ""}, {"Above", "Mask"}}},
    };
    ASSERT_EQ(Links(), none);
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        if (e.select) SelectOnly(e.select);
        ASSERT_TRUE(controller.ExecuteCommand(e.command));
        EXPECT_EQ(Links(), e.links);
    }
}

}  // namespace
}  // namespace glim::test
