// The panels of each selection kind as data: their rows with the record's value and one enabled
// rule each, their four lists and their buttons.
#include <utility>

#include "editor/properties/property_panels.h"
#include "editor/table/command_ids.h"

namespace glim::editor::props {

namespace {

using Enabled = std::function<bool(const PropertyState&, const PanelContext&, ListId)>;
using Lists = std::array<std::vector<std::pair<int, Skill>>, 4>;

// Where each row finds its value in the record: a text or a choice index.
struct RowField {
    // The lookup key, compared with a row's id in FillOf. Different ids may share a record field:
    // 12, 37 and 66 all show m_strActions, so a change to what that field holds shows in several
    // panels.
    int id;
    // Each table entry sets either text or index and leaves the other null. FillOf tests text
    // first and otherwise takes index without a test, so an entry with both null would give a
    // filler that reads through a null member pointer.
    std::string PropertyState::*text;
    int PropertyState::*index;
};

using S = PropertyState;
// A row bound by id gets its value through this table, so a new value row needs an entry here as
// well as a place in its panel. The same entry serves every panel that binds the id, whatever
// label or help text the panel puts on it.
const RowField kRowFields[] = {
    {103, &S::m_strPositionSize, nullptr},
    {102, &S::m_strEase, nullptr},
    {113, &S::m_strMotionPath, nullptr},
    {27, &S::m_strFadeSize, nullptr},
    {38, &S::m_strSpinRotate, nullptr},
    {39, &S::m_strMotionScript, nullptr},
    {86, &S::m_str3dEffect, nullptr},
    {87, &S::m_strFilters, nullptr},
    {88, &S::m_strBlendMode, nullptr},
    {20, &S::m_strDropShadow, nullptr},
    {74, &S::m_strMorphingHints, nullptr},
    {2, nullptr, &S::m_nIsFilled},
    {3, &S::m_strFillColor, nullptr},
    {5, nullptr, &S::m_nLineWidth},
    {6, &S::m_strLineColor, nullptr},
    {7, nullptr, &S::m_nIsClosed},
    {71, &S::m_strLineStyle, nullptr},
    {15, nullptr, &S::m_nIsSymbol},
    {11, nullptr, &S::m_nIsButton},
    {18, nullptr, &S::m_nHasBones},
    {24, nullptr, &S::m_nMorphing},
    {25, nullptr, &S::m_nIsMask},
    {26, nullptr, &S::m_nMaskingDepth},
    {17, nullptr, &S::m_nHitArea},
    {91, nullptr, &S::m_nBitmapCaching},
    {12, &S::m_strActions, nullptr},
    {16, &S::m_strSound, nullptr},
    {37, &S::m_strActions, nullptr},
    {42, &S::m_strDocumentation, nullptr},
    {43, &S::m_strParameters, nullptr},
    {72, &S::m_strLibrarySymbol, nullptr},
    {9, &S::m_strTextType, nullptr},
    {22, nullptr, &S::m_nAlignment},
    {23, nullptr, &S::m_nLineSpacing},
    {33, &S::m_strTextType, nullptr},
    {28, nullptr, &S::m_nReadOnly},
    {40, nullptr, &S::m_nSelectable},
    {29, nullptr, &S::m_nWordWrap},
    {36, nullptr, &S::m_nHtml},
    {30, nullptr, &S::m_nMultiLine},
    {31, nullptr, &S::m_nBorder},
    {32, nullptr, &S::m_nPassword},
    {34, nullptr, &S::m_nScrollBar},
    {35, &S::m_strScrollBarDetails, nullptr},
    {73, &S::m_strVariableName, nullptr},
    {75, &S::m_strEmbedCharacters, nullptr},
    {76, &S::m_strLeading, nullptr},
    {101, &S::m_strContent, nullptr},
    {100, &S::m_strParameters, nullptr},
    {50, nullptr, &S::m_nGradientStyle},
    {51, nullptr, &S::m_nLiquidStyle},
    {52, nullptr, &S::m_nShadedStyle},
    {77, nullptr, &S::m_nVersion},
    {78, nullptr, &S::m_nMultipage},
    {81, nullptr, &S::m_nHideScrollbars},
    {83, nullptr, &S::m_nMultipleSelection},
    {84, nullptr, &S::m_nOrientation},
    {92, nullptr, &S::m_nHasBorder},
    {93, nullptr, &S::m_nNavigation},
    {97, nullptr, &S::m_nLoop},
    {99, nullptr, &S::m_nTiming},
    {96, nullptr, &S::m_nShadow},
    {53, &S::m_strArrowColor, nullptr},
    {54, &S::m_strBackgroundColor, nullptr},
    {55, &S::m_strBorderColor, nullptr},
    {56, &S::m_strCheckColor, nullptr},
    {57, &S::m_strButtonColor, nullptr},
    {59, &S::m_strScrollBarColor, nullptr},
    {60, &S::m_strScrollTrackColor, nullptr},
    {61, &S::m_strSelectionBarColor, nullptr},
    {62, &S::m_strTextColor, nullptr},
    {63, &S::m_strSelectedTextColor, nullptr},
    {82, &S::m_strTextBackgroundColor, nullptr},
    {64, &S::m_strFont, nullptr},
    {65, &S::m_strFont, nullptr},
    {98, &S::m_strFont, nullptr},
    {66, &S::m_strActions, nullptr},
    {68, &S::m_strParameters, nullptr},
    {67, &S::m_strContent, nullptr},
    {95, &S::m_strContent, nullptr},
    {85, &S::m_strSliderSettings, nullptr},
    {79, &S::m_strTextHtmlSettings, nullptr},
    {80, &S::m_strBevelSettings, nullptr},
    {105, &S::m_strBackgroundColor, nullptr},  // the skin's name
    {104, &S::m_strContent, nullptr},
    {106, nullptr, &S::m_nLoop},
    {111, nullptr, &S::m_nScaleCrop},
    {112, nullptr, &S::m_nStartPaused},
    {107, &S::m_strStills, nullptr},
    {108, &S::m_strFlvBuffer, nullptr},
    {109, &S::m_strVolume, nullptr},
    {110, &S::m_strColorOptions, nullptr},
};

// Turns a table entry into a function that copies the record's value into a row. Text fields go to
// the row's value, index fields go through SetSelection as the position of a choice.
std::function<void(PropRow&, const PropertyState&)> FillOf(int id) {
    for (const RowField& f : kRowFields) {
        if (f.id != id) continue;
        // The member pointer is captured by value, so the filler does not refer back to the loop
        // variable.
        if (f.text) return [field = f.text](PropRow& r, const PropertyState& s) { r.value = s.*field; };
        return [field = f.index](PropRow& r, const PropertyState& s) { r.SetSelection(s.*field); };
    }
    // An id without an entry gives an empty function, so whoever calls a binding's filler must
    // test it first. Category headers have none either.
    return {};
}

// A row with the panel's label or help text in place of the catalog's, filled from the record.
RowBinding BindRow(PropRow row, Enabled enabled = {}) {
    // The id is read before the row is moved into the binding, so the filler lookup does not
    // depend on a moved-from row.
    const int id = row.id;
    return RowBinding{std::move(row), FillOf(id), std::move(enabled), {}};
}

// The usual way to make a value row: the catalog's row unchanged, its filler found by id. Without
// a rule the binding's enabled function stays empty, which the wrappers in this file take to mean
// that the row can be edited.
RowBinding Bind(int id, Enabled enabled = {}) { return BindRow(CatalogRow(id), std::move(enabled)); }

// Headers have neither filler nor rule. The headers used below are 1 or 8 above the look rows, 19
// above the effects and 10 above the behavior rows.
RowBinding Header(int id) { return RowBinding{CatalogRow(id), {}, {}, {}}; }

// Rows that a panel of the inside of a button cannot edit.
Enabled NotButtonMovie() {
    return [](const PropertyState&, const PanelContext& c, ListId) { return !c.buttonMovie; };
}

// Makes a rule that holds for exactly one index value. An index with any other value, such as that
// of a mixed selection, fails it, so two rules for 0 and 1 on the same field can both be false at
// once.
Enabled IndexIs(int PropertyState::*field, int value) {
    return [field, value](const PropertyState& s, const PanelContext&, ListId) { return s.*field == value; };
}

// Gives every listed id the same skill, so a list with several levels is put together from several
// calls through Join.
std::vector<std::pair<int, Skill>> Ids(std::initializer_list<int> ids, Skill skill = Skill::Any) {
    std::vector<std::pair<int, Skill>> out;
    for (int id : ids) out.emplace_back(id, skill);
    return out;
}

// Concatenates the parts in the order given and keeps duplicates, so the order of the arguments is
// the order of the ids in the finished list.
std::vector<std::pair<int, Skill>> Join(std::initializer_list<std::vector<std::pair<int, Skill>>> parts) {
    std::vector<std::pair<int, Skill>> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The returned function keeps the pointer, not a copy of the word, so the word must live as long
// as the panel's caption. The callers pass string literals, which last for the whole program.
std::function<std::string(const PropertyState&, const PanelContext&)> NamedCaption(const char* word) {
    return [word](const PropertyState& s, const PanelContext&) {
        // The inner parentheses make a std::string first; two plain character pointers could not
        // be added. With the word "Group" and the name "Leaf" the caption is "Group Leaf"; without
        // a name it is the general caption.
        return s.m_strName.empty() ? std::string("Shape Properties") : word + (" " + s.m_strName);
    };
}

// Only index 1 counts as a button. A selection whose shapes disagree gets the "Shape " prefix.
std::string ShapeCaption(const PropertyState& s) {
    if (s.m_strName.empty()) return "Shape Properties";
    return (s.m_nIsButton == 1 ? "Button " : "Shape ") + s.m_strName;
}

// While a button's states, bones or joints are edited, rows of the body rest.
bool EditingOther(const PanelContext& c) { return c.editState != 0 && c.editState != 4; }

// ---- drawn shapes ----

// A border is drawn unless every shape has none; shapes that disagree have one to colour.
bool HasBorder(const PropertyState& s) { return s.m_nLineWidth > 0; }

// Body (back to the shape's points, 531) and Bones (Create bones, 6064) of both bones panels.
std::vector<PanelButton> BonesButtons() {
    return {{1320, "Body", cmd::ID_BACK_TO_BODY, "Shape points can be edited"},
            {1321, "Bones", cmd::ID_CREATE_BONES, "Add, edit, and delete bones"}};
}

// Builds the panel of drawn shapes, with or without bones. Both variants share rows and lists; the
// bones variant then wraps the rules of its rows, adds the Body and Bones buttons and replaces the
// caption.
PanelSpec ShapeSpec(bool bones) {
    PanelSpec p;
    p.kind = bones ? PanelKind::BonesShape : PanelKind::Shape;
    const Enabled notButtonMovie = NotButtonMovie();
    const auto border = [](const PropertyState& s, const PanelContext&, ListId) { return HasBorder(s); };
    // Rows 2 and 5 carry no rule because other rows depend on them: 3 needs the fill that 2 shows,
    // and 6, 7 and 71 need a border width above 0 from 5. If they rested too, a shape without fill
    // or border could not be given one here.
    p.rows = {
        Header(1),
        Header(19),
        Header(10),
        Bind(103),
        Bind(2),
        Bind(3, IndexIs(&PropertyState::m_nIsFilled, 1)),
        Bind(5),
        Bind(6, border),
        Bind(71,
             [](const PropertyState& s, const PanelContext&, ListId) {
                 // Needs a border on an open, unfilled shape that is neither symbol nor morphing.
                 // Width 2 with the four indexes at 0 enables the row; a single index at 1, or at
                 // a mixed value, turns it off.
                 return HasBorder(s) && s.m_nIsFilled == 0 && s.m_nIsClosed == 0 && s.m_nIsSymbol == 0 &&
                        s.m_nMorphing == 0;
             }),
        Bind(7, border),
        Bind(39, notButtonMovie),
        Bind(86, notButtonMovie),
        Bind(27, notButtonMovie),
        Bind(38, notButtonMovie),
        Bind(20, [](const PropertyState& s, const PanelContext& c,
                    ListId) { return s.m_bDropShadowAllowed && !c.buttonMovie; }),
        Bind(11,
             [](const PropertyState& s, const PanelContext& c, ListId list) {
                 // The answer depends on the list: inside a button movie the row rests in the
                 // Behavior list, while in the other lists the button movie does not matter. The
                 // test against 1 lets a selection with mixed bones through, as do the similar
                 // tests in the rows below.
                 return s.m_nHasBones != 1 && !c.symbolState && (list != ListId::Behavior || !c.buttonMovie);
             }),
        Bind(15, [](const PropertyState& s, const PanelContext&,
                    ListId) { return s.m_nHasBones != 1 && s.m_nIsButton != 1; }),
        Bind(25, [](const PropertyState& s, const PanelContext&,
                    ListId) { return s.m_nIsButton != 1 && s.m_bMaskAllowed; }),
        Bind(26,
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsMask == 1 && s.m_bMaskAllowed; }),
        Bind(102, notButtonMovie),
        Bind(113, notButtonMovie),
        Bind(74, notButtonMovie),
        Bind(24, [](const PropertyState& s, const PanelContext& c,
                    ListId) { return s.m_nIsSymbol != 1 && !c.buttonMovie; }),
        Bind(18, [](const PropertyState& s, const PanelContext& c,
                    ListId) { return s.m_nIsSymbol != 1 && !c.buttonMovie; }),
    };
    // Each list entry has its own skill; ids given without one get Skill::Any. Here 71 is for the
    // full level and 7 for the advanced levels, so a simple panel starts with position, fill and
    // border.
    const auto look = Join({Ids({103, 2, 3, 5, 6}), Ids({71}, Skill::Full), Ids({7}, Skill::Advanced)});
    const auto effects = Join({Ids({39}), Ids({86}, Skill::Advanced), Ids({27, 38, 20})});
    const auto behavior =
        Join({Ids({11}), Ids({15, 25, 26, 102, 113, 74}, Skill::Advanced), Ids({24, 18}, Skill::Full)});
    // The four lists stand in the order All, Look, Effects, Behavior. All repeats the other three
    // with a header before each, built from the same vectors, so a row added to look, effects or
    // behavior appears in All as well.
    p.lists = Lists{Join({Ids({1}), look, Ids({19}), effects, Ids({10}), behavior}), look, effects, behavior};
    p.caption = [](const PropertyState& s, const PanelContext&) { return ShapeCaption(s); };
    // The plain shape panel ends here, with the rules and caption as set above and no buttons.
    if (!bones) return p;

    // While bones or joints are edited the shape's own rows rest.
    auto restsInBones = [](ListId list, int id) {
        // The set of resting rows differs by list. All names the exceptions, so a new row rests
        // there by default, while the other lists name the rows that rest, so a new row stays
        // active until it is added. Row 11 rests in All, but in Behavior its own rule still
        // decides.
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
    // Runs after the rows are complete, because it wraps the rules already present; a row added
    // later would miss the bones test. Headers are skipped and keep no rule.
    for (RowBinding& b : p.rows) {
        if (b.row.kind == RowKind::Category) continue;
        const int id = b.row.id;
        // The old rule is copied out before the member is overwritten, so the new function can
        // call it.
        Enabled own = b.enabled;
        b.enabled = [own, id, restsInBones](const PropertyState& s, const PanelContext& c, ListId list) {
            // The bones test comes first and can only switch a row off. With editState 5, row 2 is
            // off in the Look list; with editState 0 or 4 the row's own rule decides, and a row
            // without a rule is enabled.
            if (EditingOther(c) && restsInBones(list, id)) return false;
            return !own || own(s, c, list);
        };
    }
    p.buttons = BonesButtons();
    // State 5 takes precedence over the name, so a named shape also shows "Bones Properties"
    // there. In the other states the caption is that of the plain shape panel.
    p.caption = [](const PropertyState& s, const PanelContext& c) {
        return c.editState == 5 ? std::string("Bones Properties") : ShapeCaption(s);
    };
    return p;
}

// ---- dynamic text ----

PanelSpec DynamicTextSpec() {
    PanelSpec p;
    p.kind = PanelKind::DynamicText;
    // Rows 76, 29, 34 and 36 need index 1 and row 32 needs index 0. When the selected fields
    // disagree, neither side holds and all five rest.
    const auto multiLine = IndexIs(&PropertyState::m_nMultiLine, 1);
    // A local copy of the catalog row gets the text wording. Its id stays 3, so BindRow still
    // fills it from m_strFillColor.
    PropRow colour = CatalogRow(3);
    colour.label = "  Color";
    colour.help = "Color of the text.";
    PropRow alignment = CatalogRow(22);
    // Needs at least four choices in the catalog row, since erasing at the end is undefined.
    // Choices after the removed one move down a place, which matters because the record selects by
    // position.
    alignment.choices.erase(alignment.choices.begin() + 3);  // no "full" for text fields
    p.rows = {
        Header(8),
        Header(19),
        Header(10),
        Bind(103),
        Bind(33),
        Bind(75),
        BindRow(colour),
        Bind(31),
        Bind(28),
        Bind(40),
        BindRow(alignment),
        Bind(30),
        Bind(76, multiLine),
        Bind(29, multiLine),
        Bind(34, multiLine),
        Bind(35, IndexIs(&PropertyState::m_nScrollBar, 1)),
        Bind(36, multiLine),
        Bind(32, IndexIs(&PropertyState::m_nMultiLine, 0)),
        Bind(87, NotButtonMovie()),
        Bind(73),
        Bind(102, NotButtonMovie()),
        Bind(113, NotButtonMovie()),
    };
    const auto look = Ids({103, 33, 75, 3, 31, 28, 40, 22, 30, 76, 29, 34, 35, 36, 32});
    const auto behavior = Join({Ids({73}), Ids({102, 113}, Skill::Advanced)});
    // The effects header has the same skill as 87, the one effect of this panel. With Skill::Any
    // the header would stand over an empty section at the lower level.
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
        Bind(103),
        Bind(105),
        Bind(104),
        Bind(106),
        Bind(111),
        Bind(112),
        Bind(107),
        Bind(108),
        Bind(109),
        Bind(110),
        Bind(96),
        Bind(80),
        Bind(102, NotButtonMovie()),
        Bind(113, NotButtonMovie()),
    };
    const auto look = Ids({103, 105, 104, 106, 111, 112, 107, 108, 109, 110, 96, 80});
    const auto behavior = Ids({102, 113}, Skill::Advanced);
    // There are no effects, so that list is empty and All has no header 19. The header 10 is
    // marked advanced because both behavior rows are.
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
        Bind(103),
        Bind(39, notButtonMovie),
        Bind(27, notButtonMovie),
        Bind(38, notButtonMovie),
        Bind(87, notButtonMovie),
        Bind(88, notButtonMovie),
        Bind(72),
        Bind(37),
        Bind(43),
        Bind(42),
        Bind(25, [](const PropertyState& s, const PanelContext&, ListId) { return s.m_bMaskAllowed != 0; }),
        Bind(26,
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsMask == 1 && s.m_bMaskAllowed; }),
        Bind(102, notButtonMovie),
        Bind(113, notButtonMovie),
        Bind(74, notButtonMovie),
        Bind(91, notButtonMovie),
    };
    // Effects have no skill limit here, and 87 and 88 take the place of the 86 and 20 found in the
    // shape and text panels.
    const auto effects = Ids({39, 27, 38, 87, 88});
    const auto behavior = Join({Ids({72, 37, 43, 42}), Ids({25, 26, 102, 113, 74, 91}, Skill::Advanced)});
    // The Look part is row 103 alone, so its header, the row and the effects header are written as
    // one run at the start of All.
    p.lists = Lists{Join({Ids({1, 103, 19}), effects, Ids({10}), behavior}), Ids({103}), effects, behavior};
    p.buttons = {{1485, "Symbol", 0, "Properties of movie clip symbol"},
                 {1490, "Frames", cmd::ID_EDIT_CLIP, "Frames defining the movie clip"}};
    p.caption = NamedCaption("Movie Clip");
    return p;
}

// ---- text and groups ----

const char* const kTextButtonHelp =
    "Indicates if the text is a button. A button can have actions like an URL Link, Stop Movie, etc. and sounds and "
    "can change appearance (button states) in reaction to mouse events like rollover, press and release.";

// Is a button of text and groups: a mixed selection shows the empty entry.
RowBinding IsButtonOfTextOrGroup() {
    // This rule ignores which list asks, the button movie and the bones index, unlike the rule for
    // the same row in ShapeSpec. It rests in a symbol state and whenever an edit state other than
    // 0 or 4 is active.
    RowBinding b = Bind(
        11, [](const PropertyState&, const PanelContext& c, ListId) { return !c.symbolState && !EditingOther(c); });
    b.helpInAll = kTextButtonHelp;
    return b;
}

// Rows that rest while something other than the body is edited, in the All and Behavior lists.
Enabled RestingWhileEditing(Enabled own) {
    // Wraps a rule so that the row rests in two of the four lists during other edits; in Look and
    // Effects only the wrapped rule counts. An empty rule is accepted and means enabled, so with
    // editState 4 such a row can be edited everywhere.
    return [own](const PropertyState& s, const PanelContext& c, ListId list) {
        if (EditingOther(c) && (list == ListId::All || list == ListId::Behavior)) return false;
        return !own || own(s, c, list);
    };
}

// Static text has the drawn shape's effects and button row but no border or symbol rows. Row 22
// keeps the catalog's full set of choices here, where dynamic text drops one.
PanelSpec TextSpec() {
    PanelSpec p;
    p.kind = PanelKind::Text;
    const Enabled notButtonMovie = NotButtonMovie();
    const auto layout = [](const PropertyState& s, const PanelContext&, ListId) { return s.m_bTextLayoutAllowed != 0; };
    PropRow colour = CatalogRow(3);
    colour.label = "  Color";
    colour.help = "Color of the text.";
    p.rows = {
        Header(8),
        Header(19),
        Header(10),
        Bind(103),
        Bind(9),
        BindRow(colour),
        Bind(22, layout),
        Bind(23, layout),
        Bind(39, notButtonMovie),
        Bind(86, notButtonMovie),
        Bind(27, notButtonMovie),
        Bind(38, notButtonMovie),
        Bind(20, [](const PropertyState& s, const PanelContext& c,
                    ListId) { return s.m_bDropShadowAllowed && !c.buttonMovie; }),
        IsButtonOfTextOrGroup(),
        Bind(25, RestingWhileEditing([](const PropertyState& s, const PanelContext&, ListId) {
                 return s.m_nIsButton != 1 && s.m_bMaskAllowed;
             })),
        Bind(26, RestingWhileEditing([](const PropertyState& s, const PanelContext&, ListId) {
                 return s.m_nIsMask == 1 && s.m_bMaskAllowed;
             })),
        Bind(102, notButtonMovie),
        Bind(113, notButtonMovie),
        Bind(74, RestingWhileEditing(notButtonMovie)),
    };
    const auto look = Ids({103, 9, 3, 22, 23});
    const auto effects = Join({Ids({39}), Ids({86}, Skill::Advanced), Ids({27, 38, 20})});
    const auto behavior = Join({Ids({11}), Ids({25, 26, 102, 113, 74}, Skill::Advanced)});
    p.lists = Lists{Join({Ids({8}), look, Ids({19}), effects, Ids({10}), behavior}), look, effects, behavior};
    p.caption = [](const PropertyState& s, const PanelContext&) {
        if (s.m_strName.empty()) return std::string("Shape Properties");
        // The parentheses choose the prefix before the name is appended, giving "Text Button Go"
        // for a button named "Go" and "Text Go" otherwise.
        return (s.m_nIsButton == 1 ? "Text Button " : "Text ") + s.m_strName;
    };
    return p;
}

// Groups have no look rows, so the Look list is empty and All begins with the effects header. Both
// variants share rows, rules and lists; the bones variant adds the buttons and the caption for
// state 5.
PanelSpec GroupSpec(bool bones) {
    PanelSpec p;
    p.kind = bones ? PanelKind::BonesGroup : PanelKind::Group;
    const Enabled notButtonMovie = NotButtonMovie();
    p.rows = {
        Header(19),
        Header(10),
        Bind(39, notButtonMovie),
        Bind(27, notButtonMovie),
        Bind(38, notButtonMovie),
        IsButtonOfTextOrGroup(),
        Bind(102, notButtonMovie),
        Bind(113, notButtonMovie),
        Bind(18, RestingWhileEditing([](const PropertyState& s, const PanelContext& c, ListId) {
                 return s.m_nIsButton != 1 && !c.buttonMovie;
             })),
    };
    const auto effects = Ids({39, 27, 38});
    const auto behavior = Join({Ids({11}), Ids({102, 113}, Skill::Advanced), Ids({18}, Skill::Full)});
    p.lists = Lists{Join({Ids({19}), effects, Ids({10}), behavior}), {}, effects, behavior};
    p.caption = NamedCaption("Group");
    if (!bones) return p;
    p.buttons = BonesButtons();
    p.caption = [](const PropertyState& s, const PanelContext& c) {
        // Tested before the name, so bones editing is shown for unnamed groups too. The remaining
        // cases give the same texts as NamedCaption("Group").
        if (c.editState == 5) return std::string("Bones Properties");
        return s.m_strName.empty() ? std::string("Shape Properties") : "Group " + s.m_strName;
    };
    return p;
}

// ---- buttons, Swf and FLV objects ----

PanelSpec ButtonSpec() {
    // Most rows have no rule here, so they stay editable inside a button movie; 113 is the one row
    // that rests there. Rows 25 and 26 depend on the mask fields of the record.
    PanelSpec p;
    p.kind = PanelKind::Button;
    p.rows = {
        Header(1),
        Header(19),
        Header(10),
        Bind(103),
        Bind(27),
        Bind(38),
        Bind(87),
        Bind(88),
        Bind(72),
        Bind(12),
        Bind(16),
        Bind(17),
        Bind(25, [](const PropertyState& s, const PanelContext&, ListId) { return s.m_bMaskAllowed != 0; }),
        Bind(26,
             [](const PropertyState& s, const PanelContext&, ListId) { return s.m_nIsMask == 1 && s.m_bMaskAllowed; }),
        Bind(102),
        Bind(113, NotButtonMovie()),
        Bind(91),
    };
    const auto effects = Join({Ids({27, 38}), Ids({87, 88}, Skill::Advanced)});
    const auto behavior =
        Join({Ids({72}, Skill::Advanced), Ids({12, 16}), Ids({17, 25, 26, 102, 113, 91}, Skill::Advanced)});
    p.lists = Lists{Join({Ids({1, 103, 19}), effects, Ids({10}), behavior}), Ids({103}), effects, behavior};
    p.buttons = {{1911, "Symbol", 0, "Properties of button symbol"},
                 {1910, "States", cmd::ID_EDIT_BUTTON_STATES, "Up/over/down button states"}};
    p.caption = [](const PropertyState& s, const PanelContext&) {
        // An unnamed button gets "Button Properties", which is why NamedCaption with its "Shape
        // Properties" is not used here.
        return s.m_strName.empty() ? std::string("Button Properties") : "Button " + s.m_strName;
    };
    return p;
}

// Swf and FLV objects bind the same rows and differ in their lists: Swf lists 100 at the end of
// behavior, while FLV lists 87 and 88 among the effects. A row that should appear for one of them
// must be added to that one's lists, not just to the rows.
PanelSpec EmbeddedSpec(bool swf) {
    PanelSpec p;
    p.kind = swf ? PanelKind::Swf : PanelKind::Flv;
    const Enabled notButtonMovie = NotButtonMovie();
    p.rows = {
        Header(1),
        Header(19),
        Header(10),
        Bind(103),
        Bind(39, notButtonMovie),
        Bind(27, notButtonMovie),
        Bind(38, notButtonMovie),
        Bind(87, notButtonMovie),
        Bind(88, notButtonMovie),
        Bind(101),
        Bind(102, notButtonMovie),
        Bind(113, notButtonMovie),
        Bind(100),
    };
    const auto effects = swf ? Ids({39, 27, 38}) : Ids({39, 27, 38, 87, 88});
    const auto behavior = Join({Ids({101}), Ids({102, 113}, Skill::Advanced), swf ? Ids({100}) : Ids({})});
    p.lists = Lists{Join({Ids({1, 103, 19}), effects, Ids({10}), behavior}), Ids({103}), effects, behavior};
    p.caption = NamedCaption(swf ? "Swf Object" : "FLV Object");
    return p;
}

// ---- interface components ----

// A catalog row with the label and help text a panel gives it.
PropRow Labelled(int id, const char* label, const char* help) {
    // Works on a copy, and a null label or help keeps the catalog's text, so a panel can replace
    // just one of the two. The id is unchanged and BindRow finds the same record field.
    PropRow r = CatalogRow(id);
    if (label) r.label = label;
    if (help) r.help = help;
    return r;
}

// Index 0 or 1 of the version row selects which style rows can be edited. When the selected
// components have different versions, rows for either version rest.
Enabled VersionIs(int version) { return IndexIs(&PropertyState::m_nVersion, version); }

// Every component panel: a Look list, no Effects, a Behavior list of its event row (if any) and,
// at the advanced levels, Ease in/out and Motion path.
PanelSpec ComponentSpec(PanelKind kind, const char* word, std::vector<RowBinding> rows, std::vector<int> look,
                        std::vector<int> behaviorFirst, bool behaviorHeaderAlways) {
    // The caller gives its own rows and the ids for Look and Behavior; the position row, tween
    // rows and headers are added here. Ids in look must have a matching row in rows, and 103 must
    // not be repeated because it is put in front.
    PanelSpec p;
    p.kind = kind;
    p.rows = {Header(1), Header(10), Bind(103), Bind(102, NotButtonMovie()), Bind(113, NotButtonMovie())};
    for (RowBinding& b : rows) p.rows.push_back(std::move(b));
    std::vector<std::pair<int, Skill>> lookIds = Ids({103});
    for (int id : look) lookIds.emplace_back(id, Skill::Any);
    std::vector<std::pair<int, Skill>> behavior;
    // The event ids come before the tween ids. For the slider, with 66 passed in, the Behavior
    // list becomes 66, 102, 113.
    for (int id : behaviorFirst) behavior.emplace_back(id, Skill::Any);
    const auto tween = Ids({102, 113}, Skill::Advanced);
    behavior.insert(behavior.end(), tween.begin(), tween.end());
    // The behavior header may carry Skill::Any when a row below it does, such as 66. Panels with
    // tween rows alone pass false, so the header is not left standing without rows at the lower
    // level.
    p.lists = Lists{Join({Ids({1}), lookIds, Ids({10}, behaviorHeaderAlways ? Skill::Any : Skill::Advanced), behavior}),
                    lookIds,
                    {},
                    behavior};
    p.caption = NamedCaption(word);
    return p;
}

PanelSpec ScrollBarSpec() {
    return ComponentSpec(PanelKind::ScrollBar, "Scroll Bar",
                         {Bind(50), Bind(51), Bind(52), Bind(53), Bind(55), Bind(57), Bind(59), Bind(60)},
                         {50, 51, 52, 53, 55, 57, 59, 60}, {}, false);
}

PanelSpec PushButtonSpec() {
    PropRow click =
        Labelled(66, "  On click", "Action script code which defines actions to take when the push button is pressed");
    // No event id is passed in, because ComponentSpec would put 66 before the tween rows in All as
    // well. The two lists are extended afterwards instead, and the header flag is true because 66
    // has no skill limit.
    PanelSpec p =
        ComponentSpec(PanelKind::PushButton, "Push Button",
                      {Bind(77), Bind(80, VersionIs(0)), Bind(64), Bind(57), Bind(62), Bind(50, VersionIs(1)),
                       Bind(51, VersionIs(1)), Bind(52, VersionIs(1)), Bind(55, VersionIs(1)), BindRow(click)},
                      {77, 80, 64, 57, 62, 50, 51, 52, 55}, {}, true);
    // On click ends the All list, after the tween rows, and leads the Behavior list.
    p.lists[0].emplace_back(66, Skill::Any);
    p.lists[3].insert(p.lists[3].begin(), {66, Skill::Any});
    return p;
}

PanelSpec ListOrComboSpec(bool combo) {
    // For a combo box both rules are empty, so 80, 81 and 82 do not depend on a version; its Look
    // list also leaves out the version row 77 and the rows 50, 51, 52 and 55. A list box enables
    // one group or the other by the version index.
    const Enabled flash8 = combo ? Enabled{} : VersionIs(0);
    const Enabled flash6 = combo ? Enabled{} : VersionIs(1);
    std::vector<RowBinding> rows = {
        Bind(68),         Bind(77),         Bind(80, flash8), Bind(81, flash8), Bind(83, flash8), Bind(65), Bind(53),
        Bind(54),         Bind(57),         Bind(59),         Bind(60),         Bind(61),         Bind(62), Bind(63),
        Bind(82, flash8), Bind(50, flash6), Bind(51, flash6), Bind(52, flash6), Bind(55, flash6), Bind(66),
    };
    // The order of these ids is the order in the lists. A row bound above appears in a panel's
    // Look list only if its id is also here.
    const std::vector<int> look =
        combo ? std::vector<int>{68, 80, 81, 65, 53, 54, 57, 59, 60, 61, 62, 63, 82}
              : std::vector<int>{68, 77, 80, 81, 83, 65, 53, 54, 57, 59, 60, 61, 62, 63, 82, 50, 51, 52, 55};
    return ComponentSpec(combo ? PanelKind::ComboBox : PanelKind::ListBox, combo ? "Combo Box" : "List Box",
                         std::move(rows), look, {66}, true);
}

PanelSpec SliderSpec() {
    PropRow move =
        Labelled(66, "  On move", "Action script code which defines actions to take when the slider bar moves");
    return ComponentSpec(PanelKind::Slider, "Slider",
                         {Bind(84), Bind(80), Bind(85), Bind(53), Bind(57), Bind(59), Bind(60), BindRow(move)},
                         {84, 80, 85, 53, 57, 59, 60}, {66}, true);
}

PanelSpec CheckBoxSpec() {
    PropRow change =
        Labelled(66, nullptr, "Action script code which defines actions to take when the check box is clicked");
    return ComponentSpec(PanelKind::CheckBox, "Check Box",
                         {Bind(64), Bind(50), Bind(52), Bind(54), Bind(55), Bind(56), Bind(62), BindRow(change)},
                         {64, 50, 52, 54, 55, 56, 62}, {66}, true);
}

PanelSpec ScrollPaneSpec() {
    PropRow hide = CatalogRow(81);
    hide.label = "  Hide scrollbars";
    hide.help = "Don't display any, one, or both of the scroll bars if possible";
    // The order is fixed by the record, whose index selects by position: 0 is none, 1 horizontal,
    // 2 vertical, 3 both and 4 the empty entry without a command. Moving an entry would show the
    // wrong setting and send the wrong command.
    hide.choices = {{"none", {cmd::ID_HIDE_SCROLL_BARS_0, ""}},
                    {"horizontal", {cmd::ID_HIDE_SCROLL_BARS_1, ""}},
                    {"vertical", {cmd::ID_HIDE_SCROLL_BARS_2, ""}},
                    {"both", {cmd::ID_HIDE_SCROLL_BARS_3, ""}},
                    {"", {}}};
    const Enabled flash8 = VersionIs(0), flash6 = VersionIs(1);
    return ComponentSpec(PanelKind::ScrollPane, "Content Pane",
                         {Bind(78, flash8), Bind(67), Bind(77), Bind(80, flash8), Bind(79, flash8),
                          BindRow(hide, flash8), Bind(53), Bind(54), Bind(57), Bind(59), Bind(60), Bind(55, flash6),
                          Bind(50, flash6), Bind(51, flash6), Bind(52, flash6)},
                         {78, 67, 77, 80, 79, 81, 53, 54, 57, 59, 60, 55, 50, 51, 52}, {}, false);
}

PanelSpec SlideShowSpec() {
    // The bevel and the component colours need index 1 of the navigation row. Caption font, colour
    // and alignment have no such rule and stay editable without navigation.
    const Enabled navigation = IndexIs(&PropertyState::m_nNavigation, 1);
    PropRow alignment = CatalogRow(22);
    alignment.choices.erase(alignment.choices.begin() + 3);  // no "full" for captions
    // The ids passed as look go into the All list in this order and into a first Look list, which
    // is replaced just below. A new look row must therefore be added in both places.
    PanelSpec p = ComponentSpec(
        PanelKind::SlideShow, "Slide Show",
        {Bind(95), Bind(93), Bind(97), Bind(99), Bind(92), Bind(96), Bind(98),
         BindRow(Labelled(62, nullptr, "Color of slide show captions")), BindRow(alignment), Bind(80, navigation),
         Bind(53, navigation), Bind(54, navigation), Bind(57, navigation), Bind(59, navigation), Bind(60, navigation)},
        {95, 93, 97, 99, 92, 96, 98, 62, 22, 80, 53, 54, 57, 59, 60}, {}, false);
    // The Look list takes Alignment and Bevel settings before the caption's Font and Text color.
    p.lists[1] = Ids({103, 95, 93, 97, 99, 92, 96, 22, 80, 98, 62, 53, 54, 57, 59, 60});
    return p;
}

// No rows, lists or buttons, just a fixed caption that ignores the record, so it also works for a
// selection without any values.
PanelSpec DefaultSpec() {
    PanelSpec p;
    p.kind = PanelKind::Default;
    p.caption = [](const PropertyState&, const PanelContext&) { return std::string("Shape Properties"); };
    return p;
}

}  // namespace

// Returns string literals, so the caller must not free them. Shape, Text, Group, Swf, Flv and
// Default share the topic of the default branch, and a new kind gets it too until it has a case of
// its own.
const char* PanelHelpTopic(PanelKind kind) {
    switch (kind) {
        case PanelKind::ScrollBar:
        case PanelKind::PushButton:
        case PanelKind::CheckBox:
        case PanelKind::Slider:
        case PanelKind::ListBox:
        case PanelKind::ComboBox:
        case PanelKind::ScrollPane:
        case PanelKind::SlideShow:
        case PanelKind::MediaPlayer:
            return "Context Help\\componentprop.htm";
        case PanelKind::MovieClip:
            return "Context Help\\spritepr.htm";
        case PanelKind::Button:
            return "Context Help\\buttonpr.htm";
        case PanelKind::DynamicText:
            return "Context Help\\dynamictextprop.htm";
        case PanelKind::BonesShape:
        case PanelKind::BonesGroup:
            return "Context Help\\bonespro.htm";
        default:
            return "Context Help\\shapepro.htm";
    }
}

// Builds a fresh specification on every call, so a caller may change its copy without affecting
// later panels. The rules and captions hold their data by value or point to string literals, so
// the result does not depend on locals of the builders.
PanelSpec PanelSpecOf(PanelKind kind) {
    switch (kind) {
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
        case PanelKind::Text:
            return TextSpec();
        case PanelKind::Group:
            return GroupSpec(false);
        case PanelKind::BonesGroup:
            return GroupSpec(true);
        case PanelKind::Button:
            return ButtonSpec();
        case PanelKind::Swf:
            return EmbeddedSpec(true);
        case PanelKind::Flv:
            return EmbeddedSpec(false);
        case PanelKind::ScrollBar:
            return ScrollBarSpec();
        case PanelKind::PushButton:
            return PushButtonSpec();
        case PanelKind::ListBox:
            return ListOrComboSpec(false);
        case PanelKind::ComboBox:
            return ListOrComboSpec(true);
        case PanelKind::Slider:
            return SliderSpec();
        case PanelKind::CheckBox:
            return CheckBoxSpec();
        case PanelKind::ScrollPane:
            return ScrollPaneSpec();
        case PanelKind::SlideShow:
            return SlideShowSpec();
        case PanelKind::Default:
            break;
    }
    // Reached for Default and for a value outside the enumeration. The switch has no default
    // label, which lets a compiler warn when a new kind is not handled.
    return DefaultSpec();
}

}  // namespace glim::editor::props
