// The navigation bar's step buttons against golden pictures, pixel for pixel: back and forward,
// up and pressed (or disabled), painted into the raster canvas and through the button itself.

#include <QAction>
#include <QImage>
#include <QPalette>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/table/command_ids.h"
#include "ui/mainframe/top_bars.h"
#include "ui/widgets/step_button.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using ui::StepGlyph;
using StepButtonTest = ShellTest;

constexpr ColorRef kFace = MakeRgb(192, 192, 192);

// 13 x 18: '.' the face, 'K' black, 'g' the grey pen, 'l' the light pen, 'I' the glyph's ink
// (black when up, grey when pressed or disabled).
const std::vector<std::string> kBack = {
    "............K", ".llllllllllgK", ".l.........gK", ".l.........gK", ".l.........gK", ".l.........gK",
    ".l.........gK", ".l.........gK", ".l..I...I..gK", ".l..Il.II..gK", ".l..IlIII..gK", ".l..Il..I..gK",
    ".l...l.....gK", ".l..l...l..gK", ".l.........gK", ".l.........gK", ".gggggggggggK", "KKKKKKKKKKKKK",
};
const std::vector<std::string> kForward = {
    "............K", ".llllllllllgK", ".l.........gK", ".l.........gK", ".l.........gK", ".l.........gK",
    ".l.........gK", ".l.........gK", ".l..I...I..gK", ".l..II..I..gK", ".l..III.I..gK", ".l..I.llI..gK",
    ".l...ll....gK", ".l...l..l..gK", ".l.........gK", ".l.........gK", ".gggggggggggK", "KKKKKKKKKKKKK",
};

ColorRef GoldenColour(char c, bool greyInk) {
    static const std::map<char, ColorRef> colours = {
        {'.', kFace}, {'K', 0}, {'g', ui::kStepGreyPen}, {'l', ui::kStepLightPen}};
    if (c == 'I') return greyInk ? ui::kStepGreyPen : 0;
    return colours.at(c);
}

// The first pixel that differs from the golden picture, or "" when every one matches.
template <typename PixelAt>
std::string FirstDifference(const std::vector<std::string>& golden, bool greyInk, int width, int height,
                            PixelAt pixelAt) {
    if (width != static_cast<int>(golden[0].size()) || height != static_cast<int>(golden.size()))
        return "size " + std::to_string(width) + " x " + std::to_string(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(x, y) !=
                GoldenColour(golden[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], greyInk))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

struct Case {
    StepGlyph glyph;
    const std::vector<std::string>* golden;
    const char* name;
};
const Case kCases[] = {{StepGlyph::Back, &kBack, "back"}, {StepGlyph::Forward, &kForward, "forward"}};

TEST_F(StepButtonTest, PaintedGlyphsMatchTheGoldenPictures) {
    for (const Case& c : kCases) {
        for (const bool grey : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (grey ? " pressed" : " up"));
            RasterCanvas canvas;
            // A larger canvas, the button placed away from its corner: nothing is drawn outside it.
            ASSERT_NE(canvas.Create(13 + 6, 18 + 4), 0);
            canvas.Fill(MakeRgb(1, 2, 3));
            ui::DrawStepButton(canvas, {3, 2, 3 + 13, 2 + 18}, c.glyph, grey, kFace);
            EXPECT_EQ(
                FirstDifference(*c.golden, grey, 13, 18, [&](int x, int y) { return canvas.GetPixel(x + 3, y + 2); }),
                "");
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x)
                    if (x < 3 || x >= 16 || y < 2 || y >= 20) {
                        ASSERT_EQ(canvas.GetPixel(x, y), MakeRgb(1, 2, 3)) << x << "," << y;
                    }
        }
    }
}

// The button itself: up, held down and disabled, on its palette's button face.
TEST_F(StepButtonTest, ButtonsShowTheirStateByTheGlyphsInk) {
    for (const Case& c : kCases) {
        ui::StepButton button(c.glyph);
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, QColor(RedOf(kFace), GreenOf(kFace), BlueOf(kFace)));
        button.setPalette(palette);
        button.resize(13, 18);
        const auto compare = [&](bool grey, const char* state) {
            const QImage image = button.grab().toImage();
            EXPECT_EQ(FirstDifference(*c.golden, grey, image.width(), image.height(),
                                      [&](int x, int y) {
                                          const QRgb p = image.pixel(x, y);
                                          return MakeRgb(qRed(p), qGreen(p), qBlue(p));
                                      }),
                      "")
                << c.name << " " << state;
        };
        compare(false, "up");
        button.setDown(true);
        compare(true, "pressed");
        button.setDown(false);
        button.setEnabled(false);
        compare(true, "disabled");
    }
}

// The navigation bar's First and Last Key Frame are the back and forward step buttons and run
// their commands.
TEST_F(StepButtonTest, NavigationBarStepsRunFirstAndLastKeyFrame) {
    std::map<int, std::unique_ptr<QAction>> actions;
    std::vector<int> ran;
    ui::CNavBar bar(
        [&](int id) {
            auto& a = actions[id];
            if (!a) {
                a = std::make_unique<QAction>();
                QObject::connect(a.get(), &QAction::triggered, [&ran, id] { ran.push_back(id); });
            }
            return a.get();
        },
        nullptr);
    ASSERT_NE(bar.StepButtonOf(0), nullptr);
    ASSERT_NE(bar.StepButtonOf(1), nullptr);
    EXPECT_EQ(bar.StepButtonOf(0)->Glyph(), StepGlyph::Back);
    EXPECT_EQ(bar.StepButtonOf(1)->Glyph(), StepGlyph::Forward);
    EXPECT_EQ(bar.StepButtonOf(0)->defaultAction(), actions[editor::cmd::ID_FIRST_KEY_FRAME].get());
    bar.StepButtonOf(1)->click();
    bar.StepButtonOf(0)->click();
    EXPECT_EQ(ran, (std::vector<int>{editor::cmd::ID_LAST_KEY_FRAME, editor::cmd::ID_FIRST_KEY_FRAME}));
}

}  // namespace
}  // namespace glim::test
