// The panels of each selection kind as data: their rows with the record's value and one enabled
// rule each, their four lists and their buttons.
#include <utility>

#include "editor/properties/property_panels.h"

namespace glim::editor::props {

namespace {

using Enabled = std::function<bool(const PropertyState&, const PanelContext&, ListId)>;
using Lists = std::array<std::vector<std::pair<int, Skill>>, 4>;

std::function<void(PropRow&, const PropertyState&)> Text(std::string PropertyState::*field) {
    return [field](PropRow& r, const PropertyState& s) { r.value = s.*field; };
}

std::function<void(PropRow&, const PropertyState&)> Index(int PropertyState::*field) {
    return [field](PropRow& r, const PropertyState& s) { r.SetSelection(s.*field); };
}

RowBinding Bind(int id, std::function<void(PropRow&, const PropertyState&)> fill, Enabled enabled = {}) {
    return RowBinding{CatalogRow(id), std::move(fill), std::move(enabled)};
}

RowBinding Header(int id) { return RowBinding{CatalogRow(id), {}, {}}; }

// Rows that a panel of the inside of a button cannot edit.
Enabled NotButtonMovie() {
    return [](const PropertyState&, const PanelContext& c, ListId) { return !c.buttonMovie; };
}

Enabled IndexIs(int PropertyState::*field, int value) {
    return [field, value](const PropertyState& s, const PanelContext&, ListId) { return s.*field == value; };
}

std::vector<std::pair<int, Skill>> Ids(std::initializer_list<int> ids, Skill skill = Skill::Any) {
    std::vector<std::pair<int, Skill>> out;
    for (int id : ids) out.emplace_back(id, skill);
    return out;
}

std::vector<std::pair<int, Skill>> Join(std::initializer_list<std::vector<std::pair<int, Skill>>> parts) {
    std::vector<std::pair<int, Skill>> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::function<std::string(const PropertyState&, const PanelContext&)> NamedCaption(const char* word) {
    return [word](const PropertyState& s, const PanelContext&) {
        return s.m_strName.empty() ? std::string("Shape Properties") : word + (" " + s.m_strName);
    };
}

std::string ShapeCaption(const PropertyState& s) {
    if (s.m_strName.empty()) return "Shape Properties";
    return (s.m_nIsButton == 1 ? "Button " : "Shape ") + s.m_strName;
}

// ---- drawn shapes ----

// A border is drawn unless every shape has none; shapes that disagree have one to colour.
bool HasBorder(const PropertyState& s) { return s.m_nLineWidth > 0; }

PanelSpec ShapeSpec(bool bones) {
    PanelSpec p;
    p.kind = bones ? PanelKind::BonesShape : PanelKind::Shape;
    const Enabled notButtonMovie = NotButtonMovie();
    const auto border = [](const PropertyState& s, const PanelContext&, ListId) { return HasBorder(s); };
    p.rows = {
        Header(1),
        Header(19),
        Header(10),
        Bind(103, Text(&PropertyState::m_strPositionSize)),
        Bind(2, Index(&PropertyState::m_nIsFilled)),
        Bind(3, Text(&PropertyState::m_strFillColor), IndexIs(&PropertyState::m_nIsFilled, 1)),
        Bind(5, Index(&PropertyState::m_nLineWidth)),
        Bind(6, Text(&PropertyState::m_strLineColor), border),
        Bind(71, Text(&PropertyState::m_strLineStyle),
             [](const PropertyState& s, const PanelContext&, ListId) {
                 return HasBorder(s) && s.m_nIsFilled == 0 && s.m_nIsClosed == 0 && s.m_nIsSymbol == 0 &&
                        s.m_nMorphing == 0;
             }),
        Bind(7, Index(&PropertyState::m_nIsClosed), border),
        Bind(39, Text(&PropertyState::m_strMotionScript), notButtonMovie),
        Bind(86, Text(&PropertyState::m_str3dEffect), notButtonMovie),
        Bind(27, Text(&PropertyState::m_strFadeSize), notButtonMovie),
        Bind(38, Text(&PropertyState::m_strSpinRotate), notButtonMovie),
        Bind(20, Text(&PropertyState::m_strDropShadow),
             [](const PropertyState& s, const PanelContext& c, ListId) { return s.m_bDropShadowAllowed && !c.buttonMovie; }),
        Bind(11, Index(&PropertyState::m_nIsButton),
             [](const PropertyState& s, const PanelContext& c, ListId list) {
                 return s.m_nHasBones != 1 && !c.symbolState && (list != ListId::Behavior || !c.buttonMovie);
             }),
        Bind(15, Index(&PropertyState::m_nIsSymbol),
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nHasBones != 1 && s.m_nIsButton != 1; }),
        Bind(25, Index(&PropertyState::m_nIsMask),
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsButton != 1 && s.m_bMaskAllowed; }),
        Bind(26, Index(&PropertyState::m_nMaskingDepth),
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsMask == 1 && s.m_bMaskAllowed; }),
        Bind(102, Text(&PropertyState::m_strEase), notButtonMovie),
        Bind(113, Text(&PropertyState::m_strMotionPath), notButtonMovie),
        Bind(74, Text(&PropertyState::m_strMorphingHints), notButtonMovie),
        Bind(24, Index(&PropertyState::m_nMorphing),
             [](const PropertyState& s, const PanelContext& c, ListId) { return s.m_nIsSymbol != 1 && !c.buttonMovie; }),
        Bind(18, Index(&PropertyState::m_nHasBones),
             [](const PropertyState& s, const PanelContext& c, ListId) { return s.m_nIsSymbol != 1 && !c.buttonMovie; }),
    };
    const auto look = Join({Ids({103, 2, 3, 5, 6}), Ids({71}, Skill::Full), Ids({7}, Skill::Advanced)});
    const auto effects = Join({Ids({39}), Ids({86}, Skill::Advanced), Ids({27, 38, 20})});
    const auto behavior = Join({Ids({11}), Ids({15, 25, 26, 102, 113, 74}, Skill::Advanced), Ids({24, 18}, Skill::Full)});
    p.lists = Lists{Join({Ids({1}), look, Ids({19}), effects, Ids({10}), behavior}), look, effects, behavior};
    p.caption = [](const PropertyState& s, const PanelContext&) { return ShapeCaption(s); };
    if (!bones) return p;

    // While bones or joints are edited the shape's own rows rest.
    auto restsInBones = [](ListId list, int id) {
        switch (list) {
            case ListId::All:
                return id != 103 && id != 71 && id != 86 && id != 102 && id != 113;
            case ListId::Look:
                return id == 2 || id == 3 || id == 5 || id == 6 || id == 7;
            case ListId::Effects:
                return id == 27 || id == 38 || id == 39 || id == 20;
            case ListId::Behavior:
                return id == 25 || id == 26 || id == 15 || id == 74 || id == 24 || id == 18;
        }
        return false;
    };
    for (RowBinding& b : p.rows) {
        if (b.row.kind == RowKind::Category) continue;
        const int id = b.row.id;
        Enabled own = b.enabled;
        b.enabled = [own, id, restsInBones](const PropertyState& s, const PanelContext& c, ListId list) {
            if (c.editState != 0 && c.editState != 4 && restsInBones(list, id)) return false;
            return !own || own(s, c, list);
        };
    }
    p.buttons = {{1320, "Body", 531}, {1321, "Bones", 6064}};
    p.caption = [](const PropertyState& s, const PanelContext& c) {
        return c.editState == 5 ? std::string("Bones Properties") : ShapeCaption(s);
    };
    return p;
}

// ---- dynamic text ----

PanelSpec DynamicTextSpec() {
    PanelSpec p;
    p.kind = PanelKind::DynamicText;
    const auto multiLine = IndexIs(&PropertyState::m_nMultiLine, 1);
    PropRow colour = CatalogRow(3);
    colour.label = "  Color";
    colour.help = "Color of the text.";
    PropRow alignment = CatalogRow(22);
    alignment.choices.erase(alignment.choices.begin() + 3);  // no "full" for text fields
    p.rows = {
        Header(8),
        Header(19),
        Header(10),
        Bind(103, Text(&PropertyState::m_strPositionSize)),
        Bind(33, Text(&PropertyState::m_strTextType)),
        Bind(75, Text(&PropertyState::m_strEmbedCharacters)),
        RowBinding{colour, Text(&PropertyState::m_strFillColor), {}},
        Bind(31, Index(&PropertyState::m_nBorder)),
        Bind(28, Index(&PropertyState::m_nReadOnly)),
        Bind(40, Index(&PropertyState::m_nSelectable)),
        RowBinding{alignment, Index(&PropertyState::m_nAlignment), {}},
        Bind(30, Index(&PropertyState::m_nMultiLine)),
        Bind(76, Text(&PropertyState::m_strLeading), multiLine),
        Bind(29, Index(&PropertyState::m_nWordWrap), multiLine),
        Bind(34, Index(&PropertyState::m_nScrollBar), multiLine),
        Bind(35, Text(&PropertyState::m_strScrollBarDetails), IndexIs(&PropertyState::m_nScrollBar, 1)),
        Bind(36, Index(&PropertyState::m_nHtml), multiLine),
        Bind(32, Index(&PropertyState::m_nPassword), IndexIs(&PropertyState::m_nMultiLine, 0)),
        Bind(87, Text(&PropertyState::m_strFilters), NotButtonMovie()),
        Bind(73, Text(&PropertyState::m_strVariableName)),
        Bind(102, Text(&PropertyState::m_strEase), NotButtonMovie()),
        Bind(113, Text(&PropertyState::m_strMotionPath), NotButtonMovie()),
    };
    const auto look = Ids({103, 33, 75, 3, 31, 28, 40, 22, 30, 76, 29, 34, 35, 36, 32});
    const auto behavior = Join({Ids({73}), Ids({102, 113}, Skill::Advanced)});
    p.lists = Lists{Join({Ids({8}), look, Ids({19, 87}, Skill::Advanced), Ids({10}), behavior}), look,
                    Ids({87}, Skill::Advanced), behavior};
    p.caption = NamedCaption("Dynamic Text");
    return p;
}

// ---- media player ----

PanelSpec MediaPlayerSpec() {
    PanelSpec p;
    p.kind = PanelKind::MediaPlayer;
    p.rows = {
        Header(1),
        Header(10),
        Bind(103, Text(&PropertyState::m_strPositionSize)),
        Bind(105, Text(&PropertyState::m_strBackgroundColor)),
        Bind(104, Text(&PropertyState::m_strContent)),
        Bind(106, Index(&PropertyState::m_nLoop)),
        Bind(111, Index(&PropertyState::m_nScaleCrop)),
        Bind(112, Index(&PropertyState::m_nStartPaused)),
        Bind(107, Text(&PropertyState::m_strStills)),
        Bind(108, Text(&PropertyState::m_strFlvBuffer)),
        Bind(109, Text(&PropertyState::m_strVolume)),
        Bind(110, Text(&PropertyState::m_strColorOptions)),
        Bind(96, Index(&PropertyState::m_nShadow)),
        Bind(80, Text(&PropertyState::m_strBevelSettings)),
        Bind(102, Text(&PropertyState::m_strEase), NotButtonMovie()),
        Bind(113, Text(&PropertyState::m_strMotionPath), NotButtonMovie()),
    };
    const auto look = Ids({103, 105, 104, 106, 111, 112, 107, 108, 109, 110, 96, 80});
    const auto behavior = Ids({102, 113}, Skill::Advanced);
    p.lists = Lists{Join({Ids({1}), look, Ids({10}, Skill::Advanced), behavior}), look, {}, behavior};
    p.caption = NamedCaption("Media Player");
    return p;
}

// ---- movie clips ----

PanelSpec MovieClipSpec() {
    PanelSpec p;
    p.kind = PanelKind::MovieClip;
    const Enabled notButtonMovie = NotButtonMovie();
    p.rows = {
        Header(1),
        Header(19),
        Header(10),
        Bind(103, Text(&PropertyState::m_strPositionSize)),
        Bind(39, Text(&PropertyState::m_strMotionScript), notButtonMovie),
        Bind(27, Text(&PropertyState::m_strFadeSize), notButtonMovie),
        Bind(38, Text(&PropertyState::m_strSpinRotate), notButtonMovie),
        Bind(87, Text(&PropertyState::m_strFilters), notButtonMovie),
        Bind(88, Text(&PropertyState::m_strBlendMode), notButtonMovie),
        Bind(72, Text(&PropertyState::m_strLibrarySymbol)),
        Bind(37, Text(&PropertyState::m_strActions)),
        Bind(43, Text(&PropertyState::m_strParameters)),
        Bind(42, Text(&PropertyState::m_strDocumentation)),
        Bind(25, Index(&PropertyState::m_nIsMask),
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_bMaskAllowed != 0; }),
        Bind(26, Index(&PropertyState::m_nMaskingDepth),
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsMask == 1 && s.m_bMaskAllowed; }),
        Bind(102, Text(&PropertyState::m_strEase), notButtonMovie),
        Bind(113, Text(&PropertyState::m_strMotionPath), notButtonMovie),
        Bind(74, Text(&PropertyState::m_strMorphingHints), notButtonMovie),
        Bind(91, Index(&PropertyState::m_nBitmapCaching), notButtonMovie),
    };
    const auto effects = Ids({39, 27, 38, 87, 88});
    const auto behavior = Join({Ids({72, 37, 43, 42}), Ids({25, 26, 102, 113, 74, 91}, Skill::Advanced)});
    p.lists = Lists{Join({Ids({1, 103, 19}), effects, Ids({10}), behavior}), Ids({103}), effects, behavior};
    p.buttons = {{1485, "Symbol", 0}, {1490, "Frames", 704}};
    p.caption = NamedCaption("Movie Clip");
    return p;
}

PanelSpec DefaultSpec() {
    PanelSpec p;
    p.kind = PanelKind::Default;
    p.caption = [](const PropertyState&, const PanelContext&) { return std::string("Shape Properties"); };
    return p;
}

}  // namespace

std::optional<PanelSpec> PanelSpecOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Default:
            return DefaultSpec();
        case PanelKind::Shape:
            return ShapeSpec(false);
        case PanelKind::BonesShape:
            return ShapeSpec(true);
        case PanelKind::DynamicText:
            return DynamicTextSpec();
        case PanelKind::MediaPlayer:
            return MediaPlayerSpec();
        case PanelKind::MovieClip:
            return MovieClipSpec();
        default:
            return std::nullopt;
    }
}

}  // namespace glim::editor::props
