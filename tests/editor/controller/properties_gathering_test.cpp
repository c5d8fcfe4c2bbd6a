// The gathering of what the selected objects have in common: the merge of each kind of value,
// the rules that blank what does not apply, and the panel flag they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/properties/property_gathering.h"
#include "editor/properties/property_panels.h"

namespace glim::test {
namespace {

using namespace glim::editor::props;

// The baseline drawn object: filled, closed, with a solid colour and a border. What is not set
// here keeps GatherObject's default, so a test changes one field of a copy and knows that field
// caused the difference. A width of 0 makes the object borderless.
GatherObject DrawnShape(ColorRef fill = MakeRgb(255, 0, 0), float width = 1.0f) {
    GatherObject o;
    o.name = "shape";
    o.filled = true;
    o.closed = true;
    o.bodyColour = fill;
    o.lineWidth = width;
    return o;
}

// Runs the whole gathering, merge and rules together. Of the context just buttonMovie is set;
// keyFrameHasShapes keeps its default, so an empty list passed here still goes through the rules.
PropertyState Gather(const std::vector<GatherObject>& objects, bool buttonMovie = false) {
    GatherContext c;
    c.buttonMovie = buttonMovie;
    return GatherPropertyState(objects, c);
}

TEST(PropertyGathering, FillsAndLinesOfDrawnShapes) {
    GatherObject red = DrawnShape();
    GatherObject clear = red;
    // Differs from red in transparency alone, which is enough to make the pair read "mixed colors"
    // below.
    clear.bodyTransparency = 255;
    GatherObject blue = DrawnShape(MakeRgb(0, 0, 255));
    GatherObject gradient = DrawnShape();
    gradient.fill = FillKind::Gradient;
    GatherObject bitmap = DrawnShape();
    bitmap.fill = FillKind::Bitmap;
    GatherObject unfilled = DrawnShape();
    unfilled.filled = false;
    struct Case {
        std::vector<GatherObject> objects;
        std::string fill;
    };
    // A solid fill is written as "#" and the decimal value of a word with alpha in the top byte
    // and red in the third. Opaque red is 0xFFFF0000, so 4294901760; transparency 255 means alpha
    // 0, which leaves 0x00FF0000, so 16711680. A disagreement in fill kind outranks one in colour:
    // red and blue read "mixed colors" until a gradient joins them, then "mixed type".
    const Case cases[] = {
        {{red}, "#4294901760"},
        {{clear}, "#16711680"},
        {{red, red}, "#4294901760"},
        {{red, clear}, "mixed colors"},
        {{red, blue}, "mixed colors"},
        {{red, blue, gradient}, "mixed type"},
        {{red, gradient}, "mixed type"},
        {{gradient, red}, "mixed type"},
        {{gradient, bitmap}, "mixed type"},
        {{gradient, gradient}, "gradient"},
        {{bitmap}, "bitmap"},
        // Filled and unfilled disagree: the fill text stays as merged.
        {{red, unfilled}, "#4294901760"},
        {{unfilled}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Gather(c.objects).m_strFillColor, c.fill) << c.fill;
    // The int properties of the state have three values: 0 for no, 1 for yes and 2 when the
    // objects disagree or the property does not apply.
    EXPECT_EQ(Gather({red, unfilled}).m_nIsFilled, 2);
}

TEST(PropertyGathering, LineWidthClasses) {
    // The property holds a class, not the width itself: 1.0 gives class 3 and 2.0 gives class 4. A
    // width need not match exactly, as 7.95 falls into the class of 8.0, while 9.0 has no class of
    // its own and gives 11.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.2f, 0},   {0.3f, 1},  {0.5f, 2}, {1.0f, 3},
                                           {2.0f, 4}, {7.95f, 10}, {8.0f, 10}, {9.0f, 11}};
    for (const auto& [width, cls] : cases) EXPECT_EQ(Gather({DrawnShape(0, width)}).m_nLineWidth, cls) << width;
    // Classes 3 and 4 disagree and merge to 11, the value that 9.0 gives by itself, so 11 cannot
    // tell an unlisted width from a mixed selection.
    EXPECT_EQ(Gather({DrawnShape(0, 1.0f), DrawnShape(0, 2.0f)}).m_nLineWidth, 11);
    // Without a border the line colour is blank and the outline counts as neither open nor closed.
    const PropertyState none = Gather({DrawnShape(0, 0.0f)});
    EXPECT_EQ(none.m_strLineColor, "");
    // DrawnShape sets closed to true and there is one object, so this 2 comes from the rule for
    // missing borders and not from a merge.
    EXPECT_EQ(none.m_nIsClosed, 2);
}

TEST(PropertyGathering, ListsSoundsNamesAndOrder) {
    GatherObject one = DrawnShape();
    // Each slot of effects holds a list of names, and slot 0 is the one that feeds m_strFadeSize.
    // Several names inside one object read "multiple"; names that differ between objects read
    // "mixed".
    one.effects[0] = {"Fade In"};
    GatherObject two = DrawnShape();
    two.effects[0] = {"Zoom"};
    GatherObject many = DrawnShape();
    many.effects[0] = {"Fade In", "Zoom"};
    GatherObject bare = DrawnShape();
    EXPECT_EQ(Gather({one}).m_strFadeSize, "Fade In");
    EXPECT_EQ(Gather({many}).m_strFadeSize, "multiple");
    EXPECT_EQ(Gather({one, two}).m_strFadeSize, "mixed");
    EXPECT_EQ(Gather({bare}).m_strFadeSize, "none");
    // The first object leaves "none", which the second one's name differs from.
    EXPECT_EQ(Gather({one, bare}).m_strFadeSize, "Fade In");
    // The same two objects in the other order give another answer: an object without names leaves
    // an earlier name standing, but a name that follows "none" counts as a difference. The order
    // of the selection is therefore part of the input.
    EXPECT_EQ(Gather({bare, one}).m_strFadeSize, "mixed");

    GatherObject button;
    button.isButton = true;
    // A button carries the sprite flag as well, and the button panel flag must still be the one
    // that is set.
    button.isSprite = true;
    GatherObject loud = button;
    loud.sound = true;
    // The object that differs comes last here, after two that agree, so the merge has to look at
    // the whole list and not stop at the first pair.
    EXPECT_EQ(Gather({loud, loud, button}).m_strSound, "mixed");
    EXPECT_EQ(Gather({button, button, button}).m_strSound, "none");
    EXPECT_EQ(Gather({loud, loud, loud}).m_strSound, "yes");
    EXPECT_EQ(Gather({loud, loud}).m_bButtonPanel, 1);

    GatherObject other = DrawnShape();
    other.name = "other";
    EXPECT_EQ(Gather({DrawnShape()}).m_strName, "shape");
    // Names that differ leave a blank name, not the word "mixed" that the other texts use.
    EXPECT_EQ(Gather({DrawnShape(), other}).m_strName, "");
}

TEST(PropertyGathering, PanelFlagsOfKinds) {
    GatherObject clip;
    clip.isSprite = true;
    GatherObject slider;
    slider.isSprite = true;
    slider.component.kind = ComponentKind::Slider;
    // A copy of the slider with another component kind: two components share a panel when their
    // kinds agree, not merely because both are components.
    GatherObject scrollBar = slider;
    scrollBar.component.kind = ComponentKind::ScrollBar;
    GatherObject field;
    field.isTextField = true;
    field.isText = false;
    GatherObject flv;
    flv.isFlv = true;
    // A video also answers as a sprite. The case below expects the Flv panel, so the video flag
    // has to win over the movie clip's.
    flv.isSprite = true;
    GatherObject bones = DrawnShape();
    bones.hasBones = true;
    GatherObject group;
    group.isGroup = true;
    GatherObject bonesGroup = group;
    bonesGroup.hasBones = true;
    GatherObject letter = DrawnShape();
    // Being a letter is enough to take the Shape panel away from an otherwise ordinary drawn
    // shape.
    letter.isLetter = true;

    struct Case {
        const char* what;
        std::vector<GatherObject> objects;
        PanelKind kind;
    };
    // A panel needs something all the objects share. Groups with and without bones still share
    // being groups and fall back to Group, whereas a shape beside a clip shares nothing and gets
    // Default.
    const Case cases[] = {
        {"two shapes", {DrawnShape(), DrawnShape()}, PanelKind::Shape},
        {"shape and clip", {DrawnShape(), clip}, PanelKind::Default},
        {"two clips", {clip, clip}, PanelKind::MovieClip},
        {"two sliders", {slider, slider}, PanelKind::Slider},
        {"slider and scroll bar", {slider, scrollBar}, PanelKind::Default},
        {"clip and slider", {clip, slider}, PanelKind::Default},
        {"fields", {field}, PanelKind::DynamicText},
        {"video", {flv}, PanelKind::Flv},
        {"shapes with bones", {bones, bones}, PanelKind::BonesShape},
        {"group with and without bones", {bonesGroup, group}, PanelKind::Group},
        {"groups with bones", {bonesGroup}, PanelKind::BonesGroup},
        {"letters", {letter}, PanelKind::Default},
        // Shapes in the key frame, none selected: the rules run on the initial values.
        {"nothing selected", {}, PanelKind::Shape},
    };
    // The second argument stays true even for the empty list, so the differences between the cases
    // come from the gathered flags alone.
    for (const Case& c : cases) EXPECT_EQ(ChoosePanelKind(Gather(c.objects), true), c.kind) << c.what;
    // Both objects are the same, so they cannot disagree: the 2 is a rule blanking the button
    // answer for shapes with bones. On the next line the 2 does come from a disagreement.
    EXPECT_EQ(Gather({bones, bones}).m_nIsButton, 2);
    EXPECT_EQ(Gather({bonesGroup, group}).m_nHasBones, 2);

    // A key frame without shapes keeps the initial values: every "all" flag, no panel flag.
    GatherContext empty;
    // The same empty list led to the Shape panel above. This flag is what makes the gathering
    // return before the rules turn the initial "all" flags into a panel flag.
    empty.keyFrameHasShapes = false;
    const PropertyState s = GatherPropertyState({}, empty);
    EXPECT_EQ(s.m_bAllDrawnShapes, 1);
    EXPECT_EQ(s.m_bShapePanel, 0);
    // "-1" is the initial text of a property that nothing has answered, distinct from the blank
    // text that a rule leaves.
    EXPECT_EQ(s.m_strFillColor, "-1");
}

TEST(PropertyGathering, TextFieldsAndButtonMovies) {
    GatherObject field;
    field.isTextField = true;
    // Single-line text is what triggers the blanking below. The scroll bar and its details are set
    // on purpose, so that there is something for the rule to remove.
    field.multiLine = false;
    field.scrollBar = true;
    field.scrollBarDetails = "details";
    GatherObject embedded = field;
    embedded.embeddedCount = 3;
    const PropertyState single = Gather({field, embedded});
    EXPECT_EQ(single.m_strEmbedCharacters, "mixed specs");
    // Single-line text has no scroll bar, wrapping or html to speak of.
    EXPECT_EQ(single.m_nScrollBar, 2);
    // Both fields carry the same details, so the merge alone would have kept "details"; the rule
    // has to run after the merge.
    EXPECT_EQ(single.m_strScrollBarDetails, "");
    EXPECT_EQ(single.m_strLeading, "");

    GatherObject shape = DrawnShape();
    shape.effects[0] = {"Fade In"};
    shape.easeName = "ease";
    // With buttonMovie set, one object that has both an effect and an ease still reads blank for
    // them. Outside a button movie the same effect reads "Fade In", as an earlier test shows.
    const PropertyState inButton = Gather({shape}, true);
    EXPECT_EQ(inButton.m_strEase, "");
    EXPECT_EQ(inButton.m_strFadeSize, "");
    EXPECT_EQ(inButton.m_nIsButton, 2);

    GatherObject player;
    player.isSprite = true;
    player.component.kind = ComponentKind::MediaPlayer;
    player.component.volume = 150;
    // The volume never leaves 0 .. 100.
    EXPECT_EQ(Gather({player}).m_strVolume, "100");
    EXPECT_EQ(Gather({player}).m_bMediaPlayerPanel, 1);

    GatherObject blue;
    blue.isSprite = true;
    blue.component.kind = ComponentKind::PushButton;
    blue.component.colours[0] = MakeRgb(0, 0, 255);
    // The expected text is taken from a drawn shape of the same colour, which ties component
    // colours and fills to one text format without spelling out the number.
    EXPECT_EQ(Gather({blue}).m_strArrowColor, Gather({DrawnShape(MakeRgb(0, 0, 255))}).m_strFillColor);
}

TEST(PropertyGathering, ContentSoundsAndSymbols) {
    GatherObject swf;
    swf.isSwf = true;
    swf.isSprite = true;
    // For a movie just the file name is shown, so this path must read "intro.swf".
    swf.filePath = "C:\\movies\\intro.swf";
    GatherObject pane;
    pane.isSprite = true;
    pane.component.kind = ComponentKind::ScrollPane;
    // The kinds count from zero, so 6 is the seventh. One entry is named by its kind; two entries,
    // as in twoPages, read "multiple" whatever their kinds are.
    pane.component.contentKinds = {6};
    GatherObject twoPages = pane;
    twoPages.component.contentKinds = {0, 1};
    GatherObject oldPane = pane;
    // Without flash8 the pane answers with contentPath instead of its content kinds, and the path
    // is shown whole, unlike the movie's.
    oldPane.component.flash8 = false;
    oldPane.component.contentPath = "C:\\pages\\a.txt";
    GatherObject push;
    push.isSprite = true;
    push.component.kind = ComponentKind::PushButton;
    GatherObject show;
    show.isSprite = true;
    show.component.kind = ComponentKind::SlideShow;
    show.component.slideCount = 2;
    struct Case {
        const char* what;
        std::vector<GatherObject> objects;
        std::string content;
    };
    // Contents are not compared: a second movie or pane makes the row "mixed" even when it equals
    // the first. A push button has no content to give, so the initial "-1" stays.
    const Case cases[] = {
        {"one movie", {swf}, "intro.swf"},
        {"the same movie twice", {swf, swf}, "mixed"},
        {"the seventh content kind", {pane}, "symbol image"},
        {"two pages", {twoPages}, "multiple"},
        {"two Flash 8 panes", {pane, pane}, "mixed"},
        {"a Flash 6 pane", {oldPane}, "C:\\pages\\a.txt"},
        {"a Flash 8 push button", {push}, "-1"},
        {"slides", {show}, "multiple slides"},
    };
    for (const Case& c : cases) EXPECT_EQ(Gather(c.objects).m_strContent, c.content) << c.what;

    GatherObject silent;
    silent.isButton = silent.isSprite = true;
    GatherObject loud = silent;
    loud.sound = true;
    // The silent button stands in the middle here. Once the text is "mixed", a third object that
    // agrees with the first must not bring "yes" back.
    EXPECT_EQ(Gather({loud, silent, loud}).m_strSound, "mixed");
    EXPECT_EQ(Gather({silent, silent, silent}).m_strSound, "none");
    EXPECT_EQ(Gather({loud, loud, loud}).m_strSound, "yes");
    EXPECT_EQ(Gather({loud}).m_bButtonPanel, 1);

    // The library symbol is the first clip's; a drawn shape beside it mixes the row.
    GatherObject clip;
    clip.isSprite = true;
    clip.spriteSymbol = "Spinner";
    // The symbol stays unset, which reads "no" when this clip comes first and is not consulted
    // when it comes second.
    GatherObject unlisted;
    unlisted.isSprite = true;
    EXPECT_EQ(Gather({clip, unlisted}).m_strLibrarySymbol, "Spinner");
    EXPECT_EQ(Gather({unlisted, clip}).m_strLibrarySymbol, "no");
    EXPECT_EQ(Gather({clip, DrawnShape()}).m_strLibrarySymbol, "mixed");
}

TEST(PropertyGathering, PositionText) {
    // The origin is subtracted first and the result divided by the scale: (110 - 10) / 2 is 50.0
    // and (60 - 10) / 2 is 25.0, with one decimal shown. The second case shows that positions left
    // of or above the origin stay negative.
    EXPECT_EQ(PositionSizeText(110.0f, 60.0f, 10.0f, 10.0f, 2.0f), "(50.0, 25.0)");
    EXPECT_EQ(PositionSizeText(0.0f, 0.0f, 10.0f, 10.0f, 1.0f), "(-10.0, -10.0)");
}

}  // namespace
}  // namespace glim::test
