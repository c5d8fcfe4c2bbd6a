#pragma once
// Inside the SVG reader: the element walk (svg_reader.cpp) and the text elements (svg_text.cpp).

#include "formats/svg/svg_reader.h"
#include "formats/svg/svg_values.h"

#include <string>
#include <string_view>

namespace glim::formats::svg {

// The presentation values an element inherits from its enclosing groups.
struct InheritedState {
    int fillOn = 1;
    ColorRef fillColor = 0;
    ColorRef strokeColor = 0;
    int strokeWidth = 0;
    // stroke="none" or stroke:none: no outline, whatever the stroke width says or the fill asks.
    bool strokeNone = false;
    float fillOpacity = 1.0f;
    float strokeOpacity = 1.0f;
    int fontSize = 16;
    int fontWeight = 400;
    bool italic = false;
    std::string fontFamily = "arial";
    TransformMatrix transform;
    bool preserveSpace = false;  // xml:space="preserve"
};

// Character references and the predefined entities of text (&amp;, &lt;, &gt;, &quot;, &apos;,
// &#65; and &#x41;) as UTF-8; anything else stays as written.
std::string DecodeTextReferences(std::string_view text);
// The same for the character data of a text run. White space written as a reference is white
// space of the text: by default a line break is dropped and a tab or blank joins the blanks around
// it into one, none at the start of the run; with xml:space="preserve" each such character is one
// blank of the text.
std::string DecodeTextContent(std::string_view run, bool preserveSpace);

enum class ElementKind {
    None,
    Comment,
    GroupStart,
    GroupEnd,
    Text,
    Rect,
    Circle,
    Ellipse,
    Line,
    Polyline,
    Polygon,
    Path,
};

// What an element's own reader made of an attribute the shared ones do not take.
enum class AttributeOutcome {
    Read,
    NotTaken,  // passed over: only its name is consumed
    Failed,
    Stop,  // the element ends here without an error
};

class SvgReader {
public:
    SvgReader(const SvgReadOptions& options, SvgReadResult& result) : m_options(options), m_result(result) {}

    void Read(std::string_view text);
    // Hands an item to the taker of the options, else keeps it in the result.
    void Emit(VectorItem&& item);

    // A stroke width attribute: the length plus 0.9, truncated.
    static int StrokeWidthOf(std::string_view value);
    // The text of an element after its tag name.
    static std::string_view AttributeList(std::string_view element);

private:
    bool ReadGroup(std::string_view element, InheritedState& state);
    bool ReadShape(ElementKind kind, std::string_view element, InheritedState state);
    bool ParsePoints(std::string_view value, VectorShape& shape, bool& tooMany);
    bool CheckVertexLimit(const VectorShape& shape, bool& tooMany);
    bool ReadAttributeValue(SvgLexer& lexer, std::string& value);
    bool ReadFontValue(SvgLexer& lexer, int code, InheritedState& state);
    // An xml:space attribute whose "xml" was just read: sets the state's white-space mode. Any
    // other name after "xml" is passed over.
    void ReadXmlSpace(SvgLexer& lexer, InheritedState& state);
    // Reads the presentation attribute that `code` names (fill, stroke, stroke-width, the
    // opacities, class, transform, style) as the element kind takes it; `handled` tells whether
    // the code named one. False after an error.
    bool ReadPresentation(SvgLexer& lexer, int code, ElementKind kind, InheritedState& state, bool& handled);
    // The attribute loop of groups and shapes: the shared attributes, then `own` (a callable
    // taking the token code and giving an AttributeOutcome) for the rest. False after an error;
    // `stopped` tells an element that ended early.
    template <class Own>
    bool ReadAttributes(SvgLexer& lexer, ElementKind kind, InheritedState& state, Own own, bool& stopped) {
        TokenValue token;
        stopped = false;
        for (;;) {
            const int code = lexer.PeekToken();
            if (IsEndToken(code)) return true;
            bool handled = false;
            if (!ReadPresentation(lexer, code, kind, state, handled)) return false;
            if (handled) continue;
            switch (own(code)) {
                case AttributeOutcome::Read:
                    break;
                case AttributeOutcome::NotTaken:
                    lexer.NextToken(token);
                    break;
                case AttributeOutcome::Failed:
                    return false;
                case AttributeOutcome::Stop:
                    stopped = true;
                    return true;
            }
        }
    }

    // Text elements (svg_text.cpp).
    struct TextLayout;
    bool ReadText(std::string_view element, InheritedState state);
    bool ReadTextAttributes(SvgLexer& lexer, InheritedState& state, TextLayout* layout, bool& contentFollows);
    bool ReadTextContent(SvgLexer& lexer, TextLayout& layout, const InheritedState& state, int depth);
    void EndRun(std::string& run, TextLayout& layout, const InheritedState& state);

    const SvgReadOptions& m_options;
    SvgReadResult& m_result;
};

}  // namespace glim::formats::svg
