// "Rotate Fill", "Scale Fill" and "Translate Fill" without their windows: the angle list's
// selection, the checks of the two edit fields, and the three transforms on a gradient's and a
// bitmap's matrix.

#include <gtest/gtest.h>

#include "editor/dialogs/fill_transform_dialogs.h"

namespace glim::test {
namespace {

using editor::FillFieldCheck;

// The list index is found from the text, not from the number's size: "1" is entry 0, "45" entry 2
// and "-45" entry 14. A text that is not in the list, such as "5", gives -1 even though it is a
// valid angle.
TEST(FillTransformDialogs, AngleListAndUnits) {
    const struct {
        const char* text;
        int index;
    } cases[] = {{"90", 5}, {"45", 2}, {"-45", 14}, {"1", 0}, {"-180", 23}, {"5", -1}, {"200", -1}};
    for (const auto& c : cases) EXPECT_EQ(editor::RotateFillIndex(c.text), c.index) << c.text;
    EXPECT_STREQ(editor::TranslateFillUnit(editor::kGradientFill), "-.5 to .5 typical range");
    EXPECT_STREQ(editor::TranslateFillUnit(editor::kBitmapFill), "pixels");
}

// In a FillFieldCheck, field 0 is the horizontal edit, 1 the vertical, and a negative field means
// both were accepted. Text that is not a number of the wanted kind gets a different message from a
// number out of range; both ends of a range are accepted.
TEST(FillTransformDialogs, ChecksTheFields) {
    const std::string scaleRange = "Please enter an integer between 1 and 5000.";
    const struct {
        const char* h;
        const char* v;
        FillFieldCheck check;
        editor::ScaleFillValues read;
    } scales[] = {
        {"100", "100", {}, {100, 100}},
        {"1", "5000", {}, {1, 5000}},
        {"0", "100", {0, scaleRange}, {}},
        {"100", "5001", {1, scaleRange}, {}},
        {"abc", "1", {0, "Please enter an integer."}, {}},
        {"50", "2.5", {1, "Please enter an integer."}, {}},
    };
    for (const auto& c : scales) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v);
        // 7 occurs in no row, so a value that was written can be told from one left alone. In the
        // row "100", "5001" the first field is good, yet it must not be stored once the second is
        // refused.
        editor::ScaleFillValues out{7, 7};
        const FillFieldCheck check = editor::ReadScaleFill(c.h, c.v, out);
        EXPECT_EQ(check.field, c.check.field);
        EXPECT_EQ(check.message, c.check.message);
        // A refused OK leaves the values as they were.
        const editor::ScaleFillValues expected = c.check.field < 0 ? c.read : editor::ScaleFillValues{7, 7};
        EXPECT_EQ(out.horizontal, expected.horizontal);
        EXPECT_EQ(out.vertical, expected.vertical);
    }

    const std::string numberRange = "Please enter a number between -2000 and 2000.";
    const struct {
        const char* h;
        const char* v;
        FillFieldCheck check;
        editor::TranslateFillValues read;
    } offsets[] = {
        {"-0.25", "0", {}, {-0.25f, 0.0f}},
        {"-2000", "2000", {}, {-2000.0f, 2000.0f}},
        {"2500", "0", {0, numberRange}, {}},
        {"0", "-2000.5", {1, numberRange}, {}},
        {"x", "0", {0, "Please enter a number."}, {}},
        {"0", "", {1, "Please enter a number."}, {}},
    };
    for (const auto& c : offsets) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v);
        editor::TranslateFillValues out{9, 9};
        const FillFieldCheck check = editor::ReadTranslateFill(c.h, c.v, out);
        EXPECT_EQ(check.field, c.check.field);
        EXPECT_EQ(check.message, c.check.message);
        if (c.check.field < 0) {
            EXPECT_FLOAT_EQ(out.horizontal, c.read.horizontal);
            EXPECT_FLOAT_EQ(out.vertical, c.read.vertical);
        } else {
            // In the rows where the second field is refused the first is a valid 0, so a 9 here
            // shows that it was not stored early.
            EXPECT_FLOAT_EQ(out.horizontal, 9.0f);
        }
    }
    // 1234.5678 is rounded to 1234.57, while -0.25 gets no padding zeros.
    EXPECT_EQ(editor::FillOffsetText(-0.25f), "-0.25");
    EXPECT_EQ(editor::FillOffsetText(1234.5678f), "1234.57");
}

// Only the mode is set. The tests count on the default transform: scales 1 in [0] and [1], skews 0
// in [2] and [3], centre 0.5 in [4] and [5].
paint::FillDialogValues GradientFill() {
    paint::FillDialogValues fill;
    fill.mode = editor::kGradientFill;
    return fill;
}

paint::FillDialogValues BitmapFill(PointF offset) {
    paint::FillDialogValues fill;
    fill.mode = editor::kBitmapFill;
    fill.bitmapOffset = offset;
    return fill;
}

TEST(FillTransformDialogs, RotatesAGradientByMinusTheAngle) {
    // RotateFill changes the fill in place, so each angle needs a fresh one; otherwise the second
    // turn would undo the first.
    paint::FillDialogValues plus = GradientFill(), minus = GradientFill();
    editor::RotateFill(plus, "45", {});
    editor::RotateFill(minus, "-45", {});
    const float h = 0.70710677f;
    EXPECT_NEAR(plus.gradient.transform[0], h, 1e-6);
    EXPECT_NEAR(plus.gradient.transform[1], h, 1e-6);
    EXPECT_NEAR(plus.gradient.transform[2], h, 1e-6);
    EXPECT_NEAR(plus.gradient.transform[3], -h, 1e-6);
    // The other way round: the skews change sign, the scales do not.
    EXPECT_NEAR(minus.gradient.transform[0], h, 1e-6);
    EXPECT_NEAR(minus.gradient.transform[2], -h, 1e-6);
    EXPECT_NEAR(minus.gradient.transform[3], h, 1e-6);
    // A gradient's centre stays where it is.
    EXPECT_FLOAT_EQ(plus.gradient.transform[4], 0.5f);
    EXPECT_FLOAT_EQ(plus.gradient.transform[5], 0.5f);
}

// The middle of the 100 by 50 shape is (50, 25), so the offset (60, 25) lies 10 to its right. A
// quarter turn puts it 10 below, at (50, 35), and the matrix turns the same way: b is 1 and c is
// -1.
TEST(FillTransformDialogs, TurnsABitmapAboutTheShapesMiddle) {
    paint::FillDialogValues fill = BitmapFill({60.0f, 25.0f});
    editor::RotateFill(fill, "90", RectF{0, 0, 100, 50});
    EXPECT_NEAR(fill.bitmapMatrix.a, 0.0f, 1e-6);
    EXPECT_NEAR(fill.bitmapMatrix.d, 0.0f, 1e-6);
    EXPECT_NEAR(fill.bitmapMatrix.b, 1.0f, 1e-6);
    EXPECT_NEAR(fill.bitmapMatrix.c, -1.0f, 1e-6);
    EXPECT_NEAR(fill.bitmapOffset.x, 50.0f, 1e-4);
    EXPECT_NEAR(fill.bitmapOffset.y, 35.0f, 1e-4);
}

TEST(FillTransformDialogs, ScalesAndTranslatesTheFillsMatrix) {
    paint::FillDialogValues gradient = GradientFill();
    // Unequal skews and unequal factors show which factor goes where: [2] takes the vertical one,
    // 0.5 * 0.5 = 0.25, and [3] the horizontal one, 0.25 * 2 = 0.5. Swapped, they would be 1 and
    // 0.125.
    gradient.gradient.transform[2] = 0.5f;
    gradient.gradient.transform[3] = 0.25f;
    editor::ScaleFill(gradient, {200, 50});
    EXPECT_FLOAT_EQ(gradient.gradient.transform[0], 2.0f);
    EXPECT_FLOAT_EQ(gradient.gradient.transform[1], 0.5f);
    EXPECT_FLOAT_EQ(gradient.gradient.transform[2], 0.25f);
    EXPECT_FLOAT_EQ(gradient.gradient.transform[3], 0.5f);
    // The offsets are added to the centre, which scaling left at 0.5: 0.5 - 0.25 = 0.25 and 0.5 +
    // 0.1 = 0.6.
    editor::TranslateFill(gradient, {-0.25f, 0.1f});
    EXPECT_FLOAT_EQ(gradient.gradient.transform[4], 0.25f);
    EXPECT_FLOAT_EQ(gradient.gradient.transform[5], 0.6f);

    paint::FillDialogValues bitmap = BitmapFill({5.0f, 5.0f});
    // Scaling must leave the bitmap's offset alone: x ends at 5 + 10 = 15, where a scaled offset
    // would give 5 * 3 + 10 = 25.
    editor::ScaleFill(bitmap, {300, 100});
    editor::TranslateFill(bitmap, {10.0f, -5.0f});
    EXPECT_FLOAT_EQ(bitmap.bitmapMatrix.a, 3.0f);
    EXPECT_FLOAT_EQ(bitmap.bitmapMatrix.d, 1.0f);
    EXPECT_FLOAT_EQ(bitmap.bitmapOffset.x, 15.0f);
    EXPECT_FLOAT_EQ(bitmap.bitmapOffset.y, 0.0f);

    // A solid fill has no matrix: nothing changes.
    paint::FillDialogValues solid;
    const paint::FillDialogValues before = solid;
    // The arguments would each change a gradient or a bitmap, so an unchanged result comes from
    // the fill's mode and not from neutral input.
    editor::RotateFill(solid, "45", {0, 0, 10, 10});
    editor::ScaleFill(solid, {200, 200});
    editor::TranslateFill(solid, {3, 3});
    for (int i = 0; i < 6; ++i) EXPECT_EQ(solid.gradient.transform[i], before.gradient.transform[i]);
    EXPECT_EQ(solid.bitmapMatrix.a, before.bitmapMatrix.a);
    EXPECT_EQ(solid.bitmapOffset.x, before.bitmapOffset.x);
}

}  // namespace
}  // namespace glim::test
