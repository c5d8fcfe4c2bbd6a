// Effects/3D... opens the 3D chooser on the one selected shape when it is a text or has points and
// carries no gradient or image fill; otherwise it says why and opens nothing.

#include <memory>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/table/command_ids.h"
#include "effects/text3d/effect3d.h"
#include "kinds/component/media_player.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/gradient.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class Effect3dOpenerTest : public ControllerDocTest {
protected:
    // The shape the case selects, alone in the first key frame.
    enum class Target { Square, GradientSquare, MediaPlayer };
    CShapeParent* Add(Target target) {
        if (target == Target::MediaPlayer) {
            auto player = std::make_unique<CShapeMediaPlayer>("player");
            CShapeMediaPlayer* p = player.get();
            Movie().AddShapeParent(std::move(player));
            std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(p);
            state->Select();
            doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
            return p;
        }
        auto square = std::make_unique<NSidedShape>("square", 1);
        square->AssignNextLevel(Movie());
        CShapeParent* p = square.get();
        Movie().AddShapeParent(std::move(square));
        NSidedByFrame* s = AddSelectedSquare(*doc, 0, p, 10, 10, 20);
        if (target == Target::GradientSquare) s->SetGradient(std::make_unique<CGradient>());
        return p;
    }
};

TEST_F(Effect3dOpenerTest, OpensOnlyForATextOrPointsWithoutAGradientOrImageFill) {
    struct Case {
        Target target;
        const char* refusal;  // null: the chooser opens on the shape
    };
    const Case cases[] = {
        {Target::Square, nullptr},
        {Target::MediaPlayer, "At this time, 3D effects can only be applied to text and shapes with points."},
        {Target::GradientSquare, "A 3D effect cannot be applied to a shape with an image or gradient fill."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : "opens");
        CKeyFrame* kf = doc->GetKeyFrame(0);
        while (kf->GetShapeCount() > 0) kf->RemoveShape(kf->GetShape(0));
        CShapeParent* shape = Add(c.target);
        controller.GoToKeyFrame(0);
        std::vector<std::pair<int, CShapeParent*>> opened;
        FakeEffectDialogs effects(controller.Commands().Effects());
        effects.opened = [&opened](int command, CShapeParent& p) { opened.push_back({command, &p}); };
        m_host.ClearRecords();
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_EFFECT_3D), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.refusal});
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].first, cmd::ID_EFFECT_3D);
            EXPECT_EQ(opened[0].second, shape);
            EXPECT_TRUE(MessageTexts().empty());
            EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
        }
    }
    // The menu item is checked once the selected shape carries a 3D effect.
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_EFFECT_3D));
    doc->GetKeyFrame(0)->GetShape(0)->GetShapeParent()->AddEffect(EffectList::ThreeD, MakeTable3dEffect("$ts3d$"));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_EFFECT_3D));
}

}  // namespace
}  // namespace glim::test
