#include "formats/svg/svg_reader.h"

#include "formats/item_text.h"

#include <gtest/gtest.h>

#include <string>

namespace glim::formats::svg {
namespace {

using test::Num;
using test::ShapesOf;
using test::TextsOf;

// Ten pixels a byte.
class FixedMeasure : public TextMeasure {
public:
    int RunWidth(const VectorText& run) const override { return 10 * static_cast<int>(run.text.size()); }
};

// Each run as "text@x,y", with its colour and font when they are not the defaults.
std::vector<std::string> Runs(const std::string& svg, SvgReadResult* out = nullptr) {
    FixedMeasure measure;
    SvgReadOptions options;
    options.measure = &measure;
    const SvgReadResult r = ReadSvgText(svg, options);
    std::vector<std::string> runs;
    for (const VectorText& t : TextsOf(r.items)) {
        std::string s = t.text + "@" + Num(t.x) + "," + Num(t.y);
        if (t.color != 0) s += " color" + std::to_string(t.color);
        if (t.fontSize != 16 || t.fontWeight != 400 || t.italic || t.fontFamily != "arial")
            s += " " + std::to_string(t.fontSize) + "/" + std::to_string(t.fontWeight) + (t.italic ? "/i/" : "/") +
                 t.fontFamily;
        runs.push_back(s);
    }
    if (out) *out = r;
    return runs;
}

TEST(SvgText, RunsFollowOneAnotherAlongTheBaseline) {
    const ColorRef red = MakeRgb(255, 0, 0);
    const std::string r = " color" + std::to_string(red);
    struct Case {
        const char* svg;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"<text x='10' y='20'>Hello <tspan fill='red'>big</tspan> world</text>",
         {"Hello @10,20", "big@70,20" + r, "world@100,20"}},
        // The attributes come from the start tag alone.
        {"<text>Hello world</text>", {"Hello world@0,0"}},
        {"<text\nx='5'>a  b</text>", {"a  b@5,0"}},
        {"<text>Hello\n     world</text>", {"Helloworld@0,0"}},
        {"<text>&#065;&#65;&#x42; &amp;lt; &quot;q&quot; &apos;&#150;</text>", {"AAB &lt; \"q\" '\xE2\x80\x93@0,0"}},
        {"<text>It's 'tis, \"so\"</text>", {"It's 'tis, \"so\"@0,0"}},
        // A tspan cut off by the end of its element makes nothing.
        {"<text>a<tspan>b</text>", {"a@0,0"}},
        {"<text>a<tref xlink:href='#t'/>b</text>", {"a@0,0", "b@10,0"}},
        // Other tags inside the text are passed over, with their attributes.
        {"<text>a<a href='x'>b</a>c</text>", {"abc@0,0"}},
        {"<text>a <tspan font-weight='bold'>b <tspan fill='red'>c</tspan> d</tspan> e</text>",
         {"a @0,0", "b @20,0 16/700/arial", "c@40,0" + r + " 16/700/arial", "d@50,0 16/700/arial", "e@60,0"}},
        // Fonts come from the groups, the element and its style; fill="none" keeps the colour.
        {"<g font-size='20' font-family='Verdana'><text font-weight='bold' font-style='italic' "
         "style='font-size:12.6;fill:blue'>x</text></g>",
         {"x@0,0 color" + std::to_string(MakeRgb(0, 0, 255)) + " 13/700/i/Verdana"}},
        {"<text fill='red'><tspan fill='none' x='50'>x</tspan></text>", {"x@0,0" + r}},
        {"<g fill='red' font-size='30'><text>x</text></g><text>y</text>", {"x@0,0" + r + " 30/400/arial", "y@0,0"}},
        // The element's transform and its groups' place the runs.
        {"<g transform='translate(5,6)'><text x='1' y='2' transform='scale(2)'>ab</text></g>", {"ab@7,10"}},
        {"<text/><text></text><text>\n</text>", {}},
        {"<text x='1'/><rect/><text>b</text>", {"b@0,0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(c.svg), c.runs) << c.svg;
}

TEST(SvgText, TextIsReadAsUtf8OrWindows1252) {
    EXPECT_EQ(Runs("<text>caf\xC3\xA9</text>"), std::vector<std::string>{"caf\xC3\xA9@0,0"});
    EXPECT_EQ(Runs("<text>caf\xE9</text>"), std::vector<std::string>{"caf\xC3\xA9@0,0"});
}

// White space written as references is the text's white space: by default line breaks go and
// blanks and tabs join their neighbours into one blank (never at a run's start); xml:space="preserve"
// on the text, a tspan or a group keeps each as a blank. Other references are characters.
TEST(SvgText, WhiteSpaceWrittenAsReferences) {
    struct Case {
        const char* svg;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"<text x='10' y='20'>&#x9;&#xA;&#xD;&#x20;Text</text>", {"Text@10,20"}},
        {"<text>a&#x20;&#x20;b &#x9; c&#xA;d&#10;&#13;&#32;e&#160;f</text>",
         {"a b cd e\xC2\xA0"
          "f@0,0"}},
        {"<text>&#xA;&#x20;</text><text>&#xD;&#xA;</text>", {}},
        {"<text xml:space='preserve' x='5'>&#x9;&#xA;&#xD;&#x20;Text</text>", {"    Text@5,0"}},
        {"<g xml:space='preserve'><text>a&#x20;&#x20;b<tspan xml:space='default'>&#x20;&#x20;c</tspan></text></g>"
         "<text>d&#x20;&#x20;e</text>",
         {"a  b@0,0", "c@40,0", "d e@0,0"}},
        {"<text xml:space='preserve'><tspan xml:lang='en'>&#x20;f</tspan></text>", {" f@0,0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(c.svg), c.runs) << c.svg;
}

TEST(SvgText, AttributeErrorsEndTheReading) {
    SvgReadResult r;
    EXPECT_TRUE(Runs("<text>a</text><text x=>b</text><rect/>", &r) == std::vector<std::string>{"a@0,0"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, Messages{"expecting value"});
    EXPECT_TRUE(ShapesOf(r.items).empty());
    // Text shapes and vertex shapes keep the order they were made in.
    Runs("<rect/><text>a</text><rect/>", &r);
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<VectorText>(r.items[1]));
}

}  // namespace
}  // namespace glim::formats::svg
