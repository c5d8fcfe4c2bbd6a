// The descriptions of the letter-by-letter text effects that the table class
// runs: one constant row per effect, values in document order, read into
// descriptions by one small loop.

#include <initializer_list>

#include "effects/letter/letter_table.h"

namespace glim {

namespace {

using K = LetterValueKind;
using R = LetterRowKind;
using E = CMotionScriptEffect;

// ---- values ----

constexpr LetterValueDesc I(const char* name, double def, const char* token, const char* setter = nullptr) {
    // The base of the other value builders. Only the name goes through the braces; everything not
    // assigned below keeps the descriptor type's own default, including the kind and the script
    // form, which the float and text builders then replace.
    LetterValueDesc v{name};
    // One double serves whole numbers, floats and colours alike. A colour such as 16777152, which
    // is 0xFFFFC0, fits without loss, because a double holds every 24-bit whole number exactly.
    v.number = def;
    // The tag of the value's pair in the document. It need not be unique within an effect: in
    // Growing Mask both rows and rotate use $ro$, so the tag alone does not tell which value a
    // pair belongs to, and the place in the list matters.
    v.token = token;
    // A second name, given where the setter side calls the value something else: height in Snake
    // goes by top, and increments in the flow-on effects goes by speed. Null means that no
    // separate name was given.
    v.setter = setter;
    return v;
}
// A float the script gets cut to a whole number.
constexpr LetterValueDesc Cut(const char* name, double def, const char* token, const char* setter = nullptr) {
    // Starts from the whole-number builder and changes just the kind and the form, so default, tag
    // and setter name work the same way in both.
    LetterValueDesc v = I(name, def, token, setter);
    // The value stays a float on the effect; only the script form drops the fraction, so a speed
    // of 30.7 reaches the script as 30. The rows that edit such a value therefore have to use
    // float declarations.
    v.kind = K::Float;
    v.form = ScriptForm::Truncated;
    return v;
}
// A float the script gets with `width` and `decimals`, within low .. high when they differ.
constexpr LetterValueDesc Fx(const char* name, double def, const char* token, int width, int decimals, double low = 0,
                             double high = 0) {
    // No setter name is passed on, so a fixed-form float cannot be given a second name through
    // this builder.
    LetterValueDesc v = I(name, def, token);
    v.kind = K::Float;
    v.form = ScriptForm::Fixed;
    // The decimals decide what survives into the script. Two are enough for a glow_factor of 0.5,
    // but between_change starts at -0.0025 and needs its four, since two would turn it into zero.
    v.width = width;
    v.decimals = decimals;
    // Equal bounds mean no range, which is what the two defaults of 0 give. A range may still
    // begin at 0, as min_speed does with 0 to 10, because the bounds then differ.
    v.low = low;
    v.high = high;
    return v;
}
constexpr LetterValueDesc Text(const char* name, const char* def, const char* token, ScriptForm form) {
    // The number is a mere filler here; the default of a text value is kept in its own member, set
    // below.
    LetterValueDesc v = I(name, 0, token);
    v.kind = K::Text;
    // Just the pointer is stored, so the default has to be a string literal or something else that
    // lasts as long as the table.
    v.text = def;
    // The caller has to choose the form, since texts do not share one: the shape of Shapes and the
    // link name of Particles each use their own.
    v.form = form;
    return v;
}
constexpr LetterValueDesc As(LetterValueDesc v, ScriptForm form) {
    // Takes a copy and returns it changed, so it can wrap any value builder inside the constant
    // table. The last form set wins, so this has to be the outer call when it is combined with a
    // builder that sets a form itself.
    v.form = form;
    return v;
}
constexpr LetterValueDesc Named(LetterValueDesc v, const char* messageClass) {
    // For values whose messages must name a class other than the effect's own. The last seven
    // values of Motion Path 1 use it with the float-to-center class, the same name
    // CFloatToCenterAS::ReadTokens passes on for its fields.
    v.messageClass = messageClass;
    return v;
}
constexpr LetterValueDesc Since(LetterValueDesc v, int version) {
    // Marks a value that joined an effect's document form at a later file version, such as
    // colspace at 46 and char_rotation at 57. Older documents hold no such pair, so a value added
    // to an existing effect needs this mark. It may stand in the middle of the list, as
    // char_rotation does.
    v.sinceVersion = version;
    return v;
}

// ---- rows ----

constexpr LetterRowDesc RInt(const char* name, int label, double low, double high) {
    // The members are filled by position, so this relies on the order kind, name, label, low, high
    // in the row type. The name has to be that of a value in the same effect, because it is what
    // ties the row to it.
    return {R::Integer, name, label, low, high};
}
// The range is fixed at 0 to 100 because the stored number is a percentage and the row deals with
// its complement: a water_alpha1 of 90 stands for a transparency of 10.
constexpr LetterRowDesc RInv(const char* name, int label) { return {R::Inverse, name, label, 0, 100}; }
// Needs no range; the value behind it is a whole number that the scripts take as a flag, 0 or 1.
constexpr LetterRowDesc RYes(const char* name, int label) { return {R::YesNo, name, label}; }
// Rows a shared declaration builds; the label is the one it gives, for the read-back.
constexpr LetterRowDesc Declared(LetterRowDesc r, void (E::*add)(int)) {
    // The pointer is to a member of CMotionScriptEffect. A function that exists only in a class
    // derived from it does not convert to this type, so a declaration has to be reachable from
    // that class before a row can use it.
    r.declaration.addInt = add;
    return r;
}
// Chosen over the ranged overload by its third argument. There is no range to give here, as low
// and high keep their defaults and the shared declaration builds the row. The label has to match
// the one that declaration uses, or the read-back would look for the wrong row.
constexpr LetterRowDesc RInt(const char* name, int label, void (E::*add)(int)) {
    return Declared({R::Integer, name, label}, add);
}
// Takes a reader as well as a declaration, because the number in the row is a transparency while
// the effect stores an alpha. The two functions have to be a matching pair, so that what one turns
// round the other turns back.
constexpr LetterRowDesc RInv(const char* name, int label, void (E::*add)(int), void (*get)(const ParamHolder&, int*)) {
    LetterRowDesc r = Declared({R::Inverse, name, label}, add);
    r.declaration.getInt = get;
    return r;
}
// Has no reader of its own, unlike the inverse rows: a flag is stored the way it is shown, so the
// label is enough to fetch it.
constexpr LetterRowDesc RYes(const char* name, int label, void (E::*add)(int)) {
    return Declared({R::YesNo, name, label}, add);
}
// The label is taken from the steps, so the row and its steps cannot disagree about it.
constexpr LetterRowDesc RSteps(const char* name, const LetterSteps& steps) {
    LetterRowDesc r{R::Steps, name, steps.label};
    // Keeps the address and no copy. The steps must therefore be constants at namespace level,
    // like those defined further down; a temporary would leave the row pointing at nothing.
    r.steps = &steps;
    return r;
}
// The name is fixed, so an effect that uses this row has to call its value reverse. Those effects
// also hold a value named random, which has no row under its own name.
constexpr LetterRowDesc RDir() { return {R::Direction, "reverse", 2900}; }
// Ties to the script of outer frame 5: with waitCharEnd at 1 the next letter also waits until the
// previous one stands on its last frame, otherwise only the delay counts.
constexpr LetterRowDesc RSeq() { return {R::Sequencing, "waitCharEnd", 2902}; }
// Has no value name because the pause is not in the effect's value list; the head says whether its
// document pair exists. In the table this row appears exactly with the heads whose pause is not
// None, and a new effect should keep the two together. The label is the one CFloatToCenterAS uses
// for its pause.
constexpr LetterRowDesc RPause() { return {R::Pause, nullptr, 3282}; }
// One number carries both the switch and the length: the engine library stops when loop_delay is
// below 0 and otherwise waits that many frames before it starts over. This is why the
// frame-counting effects default to -1.
constexpr LetterRowDesc RLoop() { return {R::LoopPause, "loop_delay", 2903}; }
// The number goes to $ord in the engine library. There 0 is the letters' own order, 1 the same
// reversed, and 14 random, which is the default of From a Distance and Explosion.
constexpr LetterRowDesc RFlow(const char* name = "sub_order") { return {R::Flow, name, 2993}; }
// The form with a range and a text format of its own. The editable row below is built from it, so
// a change here reaches those rows too.
constexpr LetterRowDesc RNum(const char* name, int label, double low, double high, int width, int decimals) {
    LetterRowDesc r{R::Number, name, label, low, high};
    // Width and decimals belong to the row's text alone and are separate from the pair in the
    // value descriptor, which shapes the script text.
    r.width = width;
    r.decimals = decimals;
    return r;
}
// The reader may be left out, as the Particles rows do. The after image factor and the ratio of
// Ripples pass one, because their shared declarations come with a read-back of their own.
constexpr LetterRowDesc RNum(const char* name, int label, void (E::*add)(float),
                             void (*get)(const ParamHolder&, float*) = nullptr) {
    LetterRowDesc r{R::Number, name, label};
    // The float slot of the declaration is filled and the whole-number one stays unset, so the
    // value behind the row has to be a float too.
    r.declaration.addFloat = add;
    r.declaration.getFloat = get;
    return r;
}
// A float row that shows its text without trailing zeros and leading blanks.
constexpr LetterRowDesc REdit(const char* name, int label, double low, double high, int width, int decimals) {
    // Reuses the ranged number row, so label, range and format mean the same in both and only the
    // way the text is shown differs.
    LetterRowDesc r = RNum(name, label, low, high, width, decimals);
    // Must follow the call above, which sets the plain number kind. With width 6 and 3 decimals a
    // fill speed of 0.15 would read 0.150 and is shown as 0.15. The row's format need not equal
    // the script's: min_speed shows one decimal here and is written with two.
    r.kind = R::Editable;
    return r;
}
// For colours without a shared declaration, where the label alone describes the row. The value
// behind it is an ordinary whole number holding red, green and blue in its low 24 bits.
constexpr LetterRowDesc RColor(const char* name, int label) { return {R::Color, name, label}; }
// Both functions are required, since colours pass through them as unsigned 32-bit numbers and not
// as the int the plain rows use. The overload is picked by the number of arguments.
constexpr LetterRowDesc RColor(const char* name, int label, void (E::*add)(std::uint32_t),
                               void (*get)(const ParamHolder&, std::uint32_t*)) {
    LetterRowDesc r{R::Color, name, label};
    r.declaration.addColor = add;
    r.declaration.getColor = get;
    return r;
}
// A single value that is edited under two labels, one for the scale and one for the flip. In the
// table only the two start scales of Twirl 2 One by One use it, and there the horizontal one
// starts at -400.
constexpr LetterRowDesc RFlip(const char* name, int label, int flipLabel) {
    LetterRowDesc r{R::Flip, name, label};
    // The other row builders leave the second label unset, so it carries meaning for this kind
    // alone.
    r.label2 = flipLabel;
    return r;
}
// The numbers are labels of texts in the string table, one for each choice. The span does not own
// them, so the array has to be a constant that outlasts the table, as kFadeSpeeds is.
constexpr LetterRowDesc RChoice(const char* name, int label, std::span<const int> choices) {
    LetterRowDesc r{R::Choice, name, label};
    r.choices = choices;
    return r;
}
// A choice row over texts the string table lacks.
constexpr LetterRowDesc RTexts(const char* name, int label, std::span<const char* const> texts) {
    // The same kind as the row over labels, but with the texts themselves. A choice row built here
    // fills exactly one of three sources: label numbers, texts or a shared declaration, and code
    // that handles the kind has to tell them apart by which one is set.
    LetterRowDesc r{R::Choice, name, label};
    r.choiceTexts = texts;
    return r;
}
// A choice row a shared declaration builds; its index reads back as the value.
constexpr LetterRowDesc RChoice(const char* name, int label, void (E::*add)(int)) {
    // The declaration supplies the texts of the choices, so neither list is filled. The overload
    // is told from the one over labels by its last argument, a member function instead of a span.
    return Declared({R::Choice, name, label}, add);
}

// The place in this list is what the choice stands for, so an entry put in the middle would change
// the meaning of fade speeds already saved. Shapes starts with 2.
constexpr int kFadeSpeeds[] = {2501, 2502, 2503, 2504, 2505};
// The order is that of the player's numbered blend modes, 1 for normal up to 14 for hardlight. The
// position counts from 0, which is why the blend value of Alpha Bars is given the form that adds
// one: normal at position 0 goes out as 1. Reordering the names would break that match.
constexpr const char* kBlendModes[] = {"normal", "layer",    "multiply", "screen", "lighten", "darken",  "difference",
                                       "add",    "subtract", "invert",   "alpha",  "erase",   "overlay", "hardlight"};

// ---- shared declarations ----

// A float row of the shared declarations: label for the read-back, the declaration and its read-back.
constexpr LetterRowDesc RDecl(const char* name, int label, void (E::*add)(float),
                              void (*get)(const ParamHolder&, float*)) {
    // Unlike the number rows, this kind leaves both building and reading to the given pair, so
    // neither function has a default. It suits parameters that are not shown as the plain number,
    // such as speeds. The value behind it has to be a float, as the cut speeds and the fixed-form
    // gravity are.
    LetterRowDesc r{R::Declared, name, label};
    r.declaration.addFloat = add;
    r.declaration.getFloat = get;
    return r;
}
// The same for whole numbers. Which of the two overloads applies follows from the types of the
// functions, so passing a float declaration with a whole-number reader does not compile.
constexpr LetterRowDesc RDecl(const char* name, int label, void (E::*add)(int), void (*get)(const ParamHolder&, int*)) {
    LetterRowDesc r{R::Declared, name, label};
    r.declaration.addInt = add;
    // CFloatToCenterAS calls the same kind of reader by hand for its lastsubframe; the table
    // reaches it through this pointer.
    r.declaration.getInt = get;
    return r;
}
// For effects whose value is named speed and starts at 300, such as Spiral in, Drop in and Zoom
// In. Bounce and Snake also have a value called speed, but their scales differ and they spell out
// their own declarations.
constexpr LetterRowDesc RDropInSpeed() {
    return RDecl("speed", 2898, &E::AddSpeed100To1000Parameter, &E::GetSpeed100To1000Parameter);
}
// The counterpart for effects that keep a value named increments, with 12 as the default and speed
// as its setter name. It carries the same label as the row above, so an effect can hold only one
// of the two if the read-back is to stay clear.
constexpr LetterRowDesc RStepSpeed() {
    return RDecl("increments", 2898, &E::AddSpeed30To4Parameter, &E::GetSpeed30To4Parameter);
}

// ---- steps of the effects' own ----

constexpr LetterSteps kCycleSpeed{3003, false, {2, 4, 6, 12}, {4, 3, 2, 1}, 0, {20, 12, 6, 4, 2}};
// Reads as label, flag, four limits, the choice for each limit, the choice for everything else,
// and the value each choice stands for. The two directions have to agree: 4 is the second limit
// and gives choice 3, and entry 3 of the last list, counted from 0, is 4 again. A value beyond the
// limits, such as 20, gives choice 0, which stands for 20.
constexpr LetterSteps kLightSpeed{2898, false, {2, 4, 6, 12}, {4, 3, 2, 1}, 0, {20, 12, 6, 4, 2}};
// Runs the other way round, with choices that rise with the value: 4 is the third limit and gives
// choice 2, whose value is 4. Whatever fits no limit becomes choice 4, which stands for 8, so here
// the remainder is the last choice and not the first.
constexpr LetterSteps kTickerSpeed{2898, false, {1, 2, 4, 6}, {0, 1, 2, 3}, 4, {1, 2, 4, 6, 8}};
// The default of 20 in Flames and Ripples is the third limit and gives choice 2, which stands for
// 20 again. Changing a limit without the matching entry in the last list would make a value shift
// whenever the parameters are read back.
constexpr LetterSteps kSlowFrames{2991, false, {6, 10, 20, 40}, {4, 3, 2, 1}, 0, {60, 40, 20, 10, 6}};

// ---- shared rows ----

constexpr LetterRowDesc RDelay() { return RInt("delay", 2905, &E::AddCharacterPauseParameter); }
// For the effects that run on the outer clip's frame scripts, where frame 7 tests loop for 1. It
// has the label of the combined loop row, so an effect uses either this row and the next or the
// combined one, never both.
constexpr LetterRowDesc RLoopFlag() { return RYes("loop", 2903, &E::AddLoopParameter); }
// Counted in milliseconds, since frame 7 compares it with getTimer. It must not be mixed up with
// loop_delay, which the engine library counts in frames and which also switches the loop off.
constexpr LetterRowDesc RLoopDelay() { return RInt("loopDelay", 2904, &E::AddLoopPauseParameter); }
// Works only for a value named out_effect. Elastic calls its value opposite and so uses the same
// declaration in a row of its own.
constexpr LetterRowDesc ROut() { return RYes("out_effect", 2990, &E::AddReverseEffectParameter); }
// A letter's length in frames, so a larger number is a slower effect. It goes through the shared
// pair because the row offers named speeds. Sweeping Arc calls its value lastframe and repeats the
// pair under that name.
constexpr LetterRowDesc RFrames() {
    return RDecl("lastsubframe", 2991, &E::AddFrameSpeedParameter, &E::GetFrameSpeedParameter);
}
// The library starts letter i once frame - i * sub_delay is above 0: with 5, the letter at place 3
// starts in frame 16. Effects that need another range, such as Explosion with 1 to 1000, give the
// same label in a ranged row.
constexpr LetterRowDesc RSubDelay() { return RInt("sub_delay", 2992, &E::AddCharacterPauseFramesParameter); }
// The number of frames the after image trails behind its letter, and also the number of rows in
// the library's buffer. At 0 the library draws no after image at all.
constexpr LetterRowDesc RGlowDelay() { return RInt("glow_delay", 2994, &E::AddAfterImageDelayParameter); }
// Needs the special reader because the row speaks of transparency while the value is the factor
// itself. The library multiplies a letter's alpha by it, so 0.5 gives a half-visible image, and it
// falls back to .5 outside .1 to .9.
constexpr LetterRowDesc RGlowFactor() {
    return RNum("glow_factor", 2995, &E::AddAfterImageTransparencyParameter, &E::GetAfterImageTransparencyParameter);
}
// The first of three rows for the shadow. In the table they are used together, in effects that
// hold shade_offset, shade_direction and shade_alpha as values.
constexpr LetterRowDesc RShadeOffset() { return RInt("shade_offset", 2998, &E::AddShadowOffsetParameter); }
// An angle in degrees; the effects that have it start at 315.
constexpr LetterRowDesc RShadeDirection() { return RInt("shade_direction", 2999, &E::AddShadowDirectionParameter); }
// Stores an alpha and shows a transparency, so it takes the inverse form with its own reader: the
// usual default of 35 stands for a transparency of 65.
constexpr LetterRowDesc RShadeAlpha() {
    return RInv("shade_alpha", 3000, &E::AddShadowTransparencyParameter, &E::GetShadowTransparencyParameter);
}

// The class the messages of the motion path's float-to-center pairs name.
constexpr const char* kFloatBase = "CFloatToCenterAS";

// ---- heads ----

constexpr LetterEffectHead Desc(const char* className, const char* tag, const char* display, const char* shortName,
                                const char* effectName, int id, const char* folder) {
    // Filled by position, so the order has to follow the head type; five of the seven are strings,
    // and a swap among them would compile unnoticed. The class name is no key: Drop in, Jigsaw and
    // Jigsaw tumble share one. What tells the effects apart is the tag, which no two rows have in
    // common.
    return {className, tag, display, shortName, effectName, id, folder};
}
// A frame-counting effect: the padding line, and its own name as its effect name.
constexpr LetterEffectHead Frames(const char* className, const char* tag, const char* display, int id,
                                  const char* folder, PausePair pause) {
    // The display name is passed twice, the second time as the effect name, and the short name
    // stays null. Whoever reads a head has to cope with a null short name here, and with a null
    // effect name in several of the millisecond effects.
    LetterEffectHead h = Desc(className, tag, display, nullptr, display, id, folder);
    // Asks for the line that sets $padding ahead of the other values, as
    // CFloatToCenterAS::WriteParameterScript writes it for its own effect.
    h.padding = true;
    // Says whether the document has a pause pair. Since56 matches the version check in
    // CFloatToCenterAS::ReadTokens, None means there is no pair, and Always is used by
    // Displacement and Line Dissolve.
    h.pause = pause;
    return h;
}
constexpr LetterEffectHead Rule(LetterEffectHead h, LetterRule rule) {
    // For the few effects that need treatment their values and rows cannot express: Rainbow, Alpha
    // Bars and the placeholder. A head holds one rule, so a second call would replace the first.
    h.rule = rule;
    return h;
}
// Frames the engine waits before the first letter moves.
constexpr LetterEffectHead Waits(LetterEffectHead h, int frames) {
    // The default of the pause, in frames. The library takes one off initial_wait per frame and
    // swaps in the real loop when it reaches 0: with 10 that happens in the tenth frame, and the
    // effect's first step runs in the eleventh.
    h.initialWait = frames;
    return h;
}
constexpr LetterEffectHead ForPlayer8(LetterEffectHead h) {
    // Marks effects that belong to player version 8: Displacement, Line Dissolve and Shapes. Alpha
    // Bars is not marked, since there the matter hangs on the chosen blend and is left to its
    // rule.
    h.generation = 8;
    return h;
}
constexpr LetterEffectHead WithBands(LetterEffectHead h) {
    // Used by Shapes alone. Its glow_colors value is in the list so that the script line has a
    // name and a place, while the colours themselves come from the bands.
    h.bands = true;
    return h;
}
// The block ends with the vertical spacing line; Broken: the line breaks line before it.
constexpr LetterEffectHead Spaced(LetterEffectHead h) {
    // Cursor Write On uses this directly and so gets the spacing line without the line breaks.
    h.vSpacing = true;
    return h;
}
constexpr LetterEffectHead Broken(LetterEffectHead h) {
    // Line breaks never come without the spacing line, since this goes on through the builder
    // above.
    h.lineBreaks = true;
    return Spaced(h);
}
// The user's own engines: the padding line and every closing line.
constexpr LetterEffectHead Own(LetterEffectHead h) {
    // Has to be set here because these heads start from the plain builder, which leaves padding
    // off, and not from the one for frame-counting effects.
    h.padding = true;
    // Brings in the line breaks and the vertical spacing together. The rows that use this head
    // have no values and no parameters, so these lines are all the table asks to be written for
    // them.
    return Broken(h);
}
constexpr LetterEffectHead PauseAfter(LetterEffectHead h, std::size_t values) {
    // Counts the values whose pairs stand before the pause pair. Motion Path 1 gives 6 for motion,
    // max_radius, use_center, flip_motion, scaling and fade; the pause follows, then out_effect. A
    // value added in front of out_effect has to raise this number, or the document would be read
    // out of step.
    h.pauseAfter = values;
    return h;
}

// One effect as a table row: its head, its values in document order, its parameter rows in
// parameter order, and the value names in script order (empty: document order).
struct LetterEffectRow {
    // Holds what concerns the effect as a whole: names, tag, id, engine folder and the switches
    // for the extra script lines.
    LetterEffectHead head;
    // The order is the file format: moving an entry changes where its pair is written and
    // expected, so existing documents would no longer match. The list does not own its entries;
    // they last because the table is a constant initialised directly from the braces, and a row
    // put together inside a function would lose them on return.
    std::initializer_list<LetterValueDesc> values;
    // Independent of the value order, since rows find their values by name. In Bounce, top is the
    // seventh of eight values but the last row. A value may have no row, such as showoriginal in
    // Sweeping Highlight.
    std::initializer_list<LetterRowDesc> rows;
    // Needed only where the script wants another order than the document, as in Line Dissolve,
    // where block_height goes before block_angle. The lists given in the table each name every
    // value of their effect once, so a new value has to be added there as well.
    std::initializer_list<const char*> script = {};
};

// Every effect, in chooser order.
constexpr LetterEffectRow kEffects[] = {
    // ---- a few values, millisecond engines ----
    {Desc("CBounceAS", "$boms$", "Bounce", "bounce", "Bounce", 33122, "Motion Scripts/Bounce"),
     {Cut("speed", 30, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), Fx("gravity", 2.0, "$gr$", 4, 1),
      Fx("drag", 0.98, "$dr$", 4, 2), Fx("bounce", 0.9, "$bo$", 4, 2), I("top", 200, "$to$"), I("delay", 0, "$de$")},
     {RDecl("speed", 2898, &E::AddSpeed10To70Parameter, &E::GetSpeed10To70Parameter),
      RDecl("gravity", 2906, &E::AddGravityParameter, &E::GetGravityParameter),
      RDecl("drag", 2907, &E::AddDragCoefficientParameter, &E::GetDragCoefficientParameter),
      RDecl("bounce", 2908, &E::AddBounceCoefficientParameter, &E::GetBounceCoefficientParameter), RDir(), RDelay(),
      RInt("top", 2909, &E::AddMaxBounceHeightParameter)}},
    {Desc("CSnakeAS", "$snms$", "Snake", "snake", "Snake", 33125, "Motion Scripts/Snake"),
     {Cut("speed", 30, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("height", 20, "$to$", "top"),
      I("delay", 0, "$de$")},
     {RDecl("speed", 2898, &E::AddSpeed5To50Parameter, &E::GetSpeed5To50Parameter), RDir(), RDelay(),
      RInt("height", 2933, &E::AddEffectHeightParameter)}},
    {Desc("CShakeAS", "$shms$", "Shake", "shake", "Shake", 33129, "Motion Scripts/Shake"),
     {I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("delay", 0, "$de$"), I("scaleX", 10, "$sx$"),
      I("scaleY", 10, "$sy$"), I("posX", 2, "$px$", "xDis"), I("posY", 2, "$py$", "yDis")},
     {RInt("scaleX", 2914, &E::AddHorizontalScaleAmplitudeParameter),
      RInt("scaleY", 2916, &E::AddVerticalScaleAmplitudeParameter),
      RInt("posX", 2913, &E::AddHorizontalPositionAmplitudeParameter),
      RInt("posY", 2915, &E::AddVerticalPositionAmplitudeParameter), RDelay(), RDir()}},
    {Desc("CDecodeAS", "$dems$", "Decode", "decode", "Decode", 33130, "Motion Scripts/Decode"),
     {I("numCirc", 1, "$nc$", "numCir"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("delay", 0, "$de$")},
     {RInt("numCirc", 2917, &E::AddDecodesPerCharacterParameter), RDir(), RDelay()}},
    // The loop has no row: only documents, copies and setters change it.
    {Desc("CSimpleWriteOnAS", "$swms$", "Simple write on", "simple write on", nullptr, 33144,
          "Motion Scripts/Simple Write On"),
     {I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("delay", 300, "$de$"), I("loop", 0, "$lo$"),
      I("loopDelay", 0, "$ld$")},
     {RDelay(), RDir()}},
    // ---- drop-in ----
    {Desc("CSpiralInAS", "$sims$", "Spiral in", "spiral in", nullptr, 33137, "Motion Scripts/Spiral In"),
     {Cut("speed", 300, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("angle", -360, "$an$"),
      I("alpha", 0, "$al$"), I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"),
      I("waitCharEnd", 0, "$wc$"), I("scale", 3000, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("angle", 2918, &E::AddInitialAngleParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CDropInAS", "$dims$", "Drop in", "drop in", nullptr, 33142, "Motion Scripts/Drop In"),
     {Cut("speed", 300, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("top", 200, "$to$"),
      I("alpha", 0, "$al$"), I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"),
      I("waitCharEnd", 0, "$wc$"), I("scale", 3000, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("top", 2934, &E::AddInitialVerticalOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CDropInAS", "$jsms$", "Jigsaw", "jigsaw", "Jigsaw Motion Script", 33151, "Motion Scripts/Jigsaw"),
     {Cut("speed", 300, "$sp$"), I("random", 1, "$ra$"), I("reverse", 0, "$re$"), I("top", 200, "$to$"),
      I("alpha", 100, "$al$"), I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"),
      I("waitCharEnd", 0, "$wc$"), I("scale", 100, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("top", 2931, &E::AddInitialOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CDropInAS", "$jtms$", "Jigsaw tumble", "jigsaw tumble", "Jigsaw Tumble Motion Script", 33153,
          "Motion Scripts/Jigsaw Tumble"),
     {Cut("speed", 300, "$sp$"), I("random", 1, "$ra$"), I("reverse", 0, "$re$"), I("top", 200, "$to$"),
      I("alpha", 100, "$al$"), I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"),
      I("waitCharEnd", 0, "$wc$"), I("scale", 100, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("top", 2931, &E::AddInitialOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CWriteOn1AS", "$w1ms$", "Flow on Stretched", "flow on stretched", nullptr, 33139,
          "Motion Scripts/Write On 1"),
     {Cut("speed", 300, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("top", 400, "$to$"),
      I("alpha", 0, "$al$"), I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"),
      I("waitCharEnd", 0, "$wc$"), I("scale", 3000, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("top", 2935, &E::AddInitialHorizontalOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    // ---- flow-on, ripple, falling leaves ----
    {Desc("CWriteOn2AS", "$w2ms$", "Flow on Straight", "Flow on straight", nullptr, 33140, "Motion Scripts/Write On 2"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("xscale", 0, "$sx$", "initialXScale"), I("yscale", 0, "$sy$", "initialYScale"), I("xDis", -80, "$xd$"),
      I("yDis", -30, "$yd$")},
     {RStepSpeed(), RInt("xscale", 2924, &E::AddInitialHorizontalScaleParameter),
      RInt("yscale", 2921, &E::AddInitialVerticalScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("xDis", 2935, &E::AddInitialHorizontalOffsetParameter),
      RInt("yDis", 2934, &E::AddInitialVerticalOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CWriteOn3AS", "$w3ms$", "Flow on Curved", "flow on curved", nullptr, 33141, "Motion Scripts/Write On 3"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("xscale", 0, "$sx$", "initialXScale"), I("yscale", 0, "$sy$", "initialYScale"), I("a", 150, "$a$"),
      I("b", 20, "$b$"), I("startAngle", 45, "$sa$"), I("finalAngle", -45, "$fa$"), I("tilt", -45, "$an$", "angle")},
     {RStepSpeed(), RInt("xscale", 2924, &E::AddInitialHorizontalScaleParameter),
      RInt("yscale", 2921, &E::AddInitialVerticalScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("a", 2922, &E::AddEllipseSemimajorAxisParameter), RInt("b", 2923, &E::AddEllipseSemiminorAxisParameter),
      RInt("startAngle", 2925, &E::AddInitialPolarAngleParameter),
      RInt("finalAngle", 2926, &E::AddFinalPolarAngleParameter), RInt("tilt", 2927, &E::AddInitialTiltParameter),
      RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CRippleAS", "$rims$", "Ripple", "ripple", nullptr, 33143, "Motion Scripts/Ripple"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 100, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("xscale", 200, "$sx$", "initialXScale"), I("yscale", 200, "$sy$", "initialYScale"), I("yDis", 0, "$yd$")},
     {RStepSpeed(), RInt("xscale", 2930, &E::AddMaxHorizontalScaleParameter),
      RInt("yscale", 2929, &E::AddMaxVerticalScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("yDis", 2928, &E::AddMaxVerticalOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CFallingLeavesAS", "$flms$", "Falling leaves", "falling leaves", nullptr, 33145,
          "Motion Scripts/Falling Leaves"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 1, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("yDis", -80, "$yd$")},
     {RStepSpeed(), RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter),
      RInt("yDis", 2934, &E::AddInitialVerticalOffsetParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    // ---- zoom; the start delay's messages name the part it comes from ----
    {Desc("CZoomAS", "$zims$", "Zoom In", "zoom in", "Zoom In Motion Script", 33123, "Motion Scripts/Zoom In"),
     {Cut("speed", 300, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("scale", 3000, "$sc$")},
     {RDropInSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter), RDir(), RSeq(),
      RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CZoomAS", "$tims$", "Tumble In", "tumble in", "Tumble In Motion Script", 33146, "Motion Scripts/Tumble In"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("scale", 3000, "$sc$")},
     {RStepSpeed(), RInt("scale", 2910, &E::AddInitialScaleParameter),
      RInv("alpha", 2911, &E::AddInitialTransparencyParameter, &E::GetInitialTransparencyParameter), RDir(), RSeq(),
      RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CZoomAS", "$zoms$", "Zoom Out", "zoom out", "Zoom Out Motion Script", 33124, "Motion Scripts/Zoom Out"),
     {Cut("speed", 300, "$sp$"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("scale", 5000, "$sc$"), Named(I("startDelay", 1000, "$sd$"), "CZoomOutAS")},
     {RInt("startDelay", 2932, &E::AddZoomOutPauseParameter), RDropInSpeed(),
      RInt("scale", 2912, &E::AddFinalScaleParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    {Desc("CZoomAS", "$exms$", "Explode", "explode", "Explode Motion Script", 33147, "Motion Scripts/Explode"),
     {Cut("increments", 12, "$sp$", "speed"), I("random", 0, "$ra$"), I("reverse", 0, "$re$"), I("alpha", 0, "$al$"),
      I("delay", 400, "$de$"), I("loop", 0, "$lo$"), I("loopDelay", 0, "$ld$"), I("waitCharEnd", 0, "$wc$"),
      I("scale", 5000, "$sc$"), Named(I("startDelay", 1000, "$sd$"), "CExplodeAS")},
     {RInt("startDelay", 2932, &E::AddZoomOutPauseParameter), RStepSpeed(),
      RInt("scale", 2912, &E::AddFinalScaleParameter), RDir(), RSeq(), RDelay(), RLoopFlag(), RLoopDelay()}},
    // ---- float to center's variants, opposing motion ----
    {Frames("CFloatToCenterAS", "$tw1$", "Twirl One by One", 843, "Motion Scripts/Twirl One by One",
            PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 0, "$so$"),
      I("glow_delay", 2, "$gd$"), Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RSubDelay(), RFlow(), RGlowDelay(), RGlowFactor(), RLoop()}},
    {Frames("CFloatToCenterAS", "$fdi$", "From a Distance", 849, "Motion Scripts/From a Distance", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 14, "$so$"),
      I("glow_delay", 2, "$gd$"), Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RSubDelay(), RFlow(), RGlowDelay(), RGlowFactor(), RLoop()}},
    {Frames("CFloatToCenterAS", "$cwh$", "Cartwheel", 850, "Motion Scripts/Cartwheel", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 3, "$so$"),
      I("glow_delay", 2, "$gd$"), Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RSubDelay(), RFlow(), RGlowDelay(), RGlowFactor(), RLoop()}},
    {Frames("COpposingMotionAS", "$opm$", "Opposing Motion", 844, "Motion Scripts/Opposing Motion", PausePair::Since56),
     {I("out_effect", 1, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 0, "$so$"),
      I("shade_offset", 4, "$sho$"), I("shade_direction", 315, "$sdi$"), I("shade_alpha", 35, "$sal$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RSubDelay(), RFlow(), RShadeOffset(), RShadeDirection(), RShadeAlpha(), RLoop()}},
    {Frames("COpposingMotionAS", "$faf$", "Fall Forward", 846, "Motion Scripts/Fall Forward", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 0, "$so$"),
      I("shade_offset", 4, "$sho$"), I("shade_direction", 315, "$sdi$"), I("shade_alpha", 35, "$sal$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RSubDelay(), RFlow(), RShadeOffset(), RShadeDirection(), RShadeAlpha(), RLoop()}},
    // ---- blinds, punch wave, starburst, vanish, twirl 2, random ----
    {Frames("CBlindsAS", "$bli$", "Blinds", 845, "Motion Scripts/Blinds", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("linear_speed", 0, "$lsp$"),
      I("vertical_blinds", 0, "$vb$"), I("blind_size", 2, "$bs$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("linear_speed", 3001, &E::AddLinearSpeedParameter),
      RYes("vertical_blinds", 3011, &E::AddVerticalEffectParameter),
      RInt("blind_size", 3002, &E::AddBlindsSizeParameter), RLoop()}},
    {Frames("CPunchWaveAS", "$pwa$", "Punch Wave", 847, "Motion Scripts/Punch Wave", PausePair::None),
     {I("max_scale", 150, "$ms$"), I("lastsubframe", 12, "$lsf$"), I("sub_delay", 5, "$sd$"), I("sub_order", 0, "$so$"),
      I("glow_delay", 2, "$gd$"), Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RInt("max_scale", 2997, &E::AddMaximumAmplitudeParameter), RFrames(), RSubDelay(), RFlow(), RGlowDelay(),
      RGlowFactor(), RLoop()}},
    {Frames("CStarburstAS", "$sta$", "Starburst", 848, "Motion Scripts/Starburst", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("sub_order", 0, "$so$"), I("sunspeed", 15, "$ss$"),
      I("suncolin", 16777152, "$ci$", "color1"), I("suncolout", 16744448, "$co$", "color2"),
      I("sunalphain", 50, "$ai$"), I("sunalphaout", 50, "$ao$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RFlow(), RInt("sunspeed", 3003, &E::AddCycleSpeedParameter),
      RColor("suncolin", 3004, &E::AddColor1Parameter, &E::GetColor1Parameter),
      RColor("suncolout", 3005, &E::AddColor2Parameter, &E::GetColor2Parameter),
      RInv("sunalphain", 3006, &E::AddTransparency1Parameter, &E::GetTransparency1Parameter),
      RInv("sunalphaout", 3007, &E::AddTransparency2Parameter, &E::GetTransparency2Parameter), RLoop()}},
    {Frames("CVanishAS", "$van$", "Vanish", 861, "Motion Scripts/Vanish", PausePair::Since56),
     {I("switch_xy_order", 0, "$xy$"), I("out_effect", 1, "$oe$"), I("lastsubframe", 12, "$lsf$"),
      I("sub_delay", 0, "$sd$"), I("sub_order", 0, "$so$"), I("glow_delay", 0, "$gd$"),
      Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RChoice("switch_xy_order", 3017, &E::AddAxisDirectionParameter), RFrames(), RSubDelay(),
      RFlow(), RGlowDelay(), RGlowFactor(), RLoop()}},
    {Frames("CWriteOn4AS", "$wo4$", "Twirl 2 One by One", 863, "Motion Scripts/Write On 4", PausePair::Since56),
     {I("fade", 1, "$fa$"), I("initial_xscale", -400, "$xs$", "initialXScale"),
      I("initial_yscale", 100, "$ys$", "initialYScale"), I("out_effect", 0, "$oe$"), I("lastsubframe", 6, "$lsf$"),
      I("sub_order", 0, "$so$"), I("glow_delay", 2, "$gd$"), Fx("glow_factor", 0.5, "$gf$", 5, 2),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFlip("initial_yscale", 2921, 3030), RFlip("initial_xscale", 2924, 3029),
      RYes("fade", 3031, &E::AddFadeInParameter), RFrames(), RFlow(), RGlowDelay(), RGlowFactor(), RLoop()}},
    {Frames("CRandomAS", "$ran$", "Random", 864, "Motion Scripts/Random", PausePair::None),
     {I("sloppy", 1, "$sl$"), I("center_cloud", 0, "$cc$"), I("min_distance", 5, "$mi$"), I("max_distance", 50, "$ma$"),
      I("lastsubframe", 12, "$lsf$"), I("sub_delay", 1, "$sd$"), I("sub_order", 0, "$so$"), I("glow_delay", 0, "$gd$"),
      Fx("glow_factor", 0.5, "$gf$", 5, 2), I("loop_delay", -1, "$ld$")},
     {RYes("sloppy", 3032, &E::AddRotationMotionParameter),
      RYes("center_cloud", 3033, &E::AddOriginateFromCenterParameter),
      RInt("min_distance", 3034, &E::AddMinimumOffsetParameter),
      RInt("max_distance", 3035, &E::AddMaximumOffsetParameter), RFrames(), RSubDelay(), RFlow(), RGlowDelay(),
      RGlowFactor(), RLoop()}},
    // ---- rainbow, matrix ----
    {Rule(Frames("CRainbowAS", "$rai$", "Rainbow", 851, "Motion Scripts/Rainbow", PausePair::None),
          LetterRule::SpectrumBelowSize),
     {I("spectrum_size", 400, "$sz$"), I("spectrum_start", 0, "$ss$"), I("rainbow_spectrum", 1, "$rs$"),
      I("spectrum_color1", 16711680, "$c1$", "color1"), I("spectrum_color2", 14737408, "$c2$", "color2"),
      I("cycle_vertical", 0, "$ve$"), I("cycle_speed", 6, "$cs$"), I("orig_text_alpha", 0, "$ta$"),
      I("shade_offset", 4, "$sho$"), I("shade_direction", 315, "$sdi$"), I("shade_alpha", 35, "$sal$")},
     {RInt("spectrum_size", 3008, &E::AddSpectrumSizeParameter),
      RInt("spectrum_start", 3009, &E::AddSpectrumStartParameter),
      RYes("rainbow_spectrum", 3010, &E::AddRainbowSpectrumParameter),
      RColor("spectrum_color1", 3004, &E::AddColor1Parameter, &E::GetColor1Parameter),
      RColor("spectrum_color2", 3005, &E::AddColor2Parameter, &E::GetColor2Parameter),
      RYes("cycle_vertical", 3011, &E::AddVerticalEffectParameter),
      RInt("cycle_speed", 3003, &E::AddCycleSpeedParameter),
      RInv("orig_text_alpha", 3012, &E::AddColorDueToEffectParameter, &E::GetColorDueToEffectParameter), RShadeOffset(),
      RShadeDirection(), RShadeAlpha()}},
    {Frames("CMatrixAS", "$mat$", "Matrix", 862, "Motion Scripts/Matrix", PausePair::None),
     {I("letters", 40, "$le$"), I("start_blank", 1, "$sb$"), I("text_visible", 0, "$tv$"),
      I("letter_color", 49152, "$lc$"), I("alpha_decrease_speed", 2, "$ad$"), I("fall_speed", 6, "$fs$"),
      Since(I("colspace", 30, "$cs$"), 46)},
     {RInt("letters", 3018, &E::AddVisibleCharactersParameter), RYes("start_blank", 3019, &E::AddStartBlankParameter),
      RYes("text_visible", 3020, &E::AddOriginalTextVisibleParameter),
      RColor("letter_color", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RInt("alpha_decrease_speed", 3021, &E::AddAlphaDecreaseSpeedParameter),
      RInt("fall_speed", 3022, &E::AddPixelSpeedParameter), RInt("colspace", 3024, &E::AddColumnSpacingParameter)}},
    // ---- highlight, elastic, ticker tape, light projection, bar write-on, ripples ----
    // showoriginal has no row: only documents and copies change it.
    {Frames("CHighlightAS", "$hil$", "Sweeping Highlight", 865, "Motion Scripts/Sweeping Highlight",
            PausePair::Since56),
     {I("glowbarcolor", 16752543, "$co$", "letterColor"), I("showoriginal", 1, "$so$"),
      I("righttoleft", 0, "$rl$", "rightToLeft"), I("barrotation", 30, "$br$", "angle"),
      I("barwidth", 150, "$bw$", "width"), I("cycles", 1, "$cy$"), I("cyclespeed", 10, "$cs$", "cycleSpeed"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), RColor("glowbarcolor", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RYes("righttoleft", 2960, &E::AddRightToLeftParameter), RInt("barrotation", 3040, &E::AddAngleParameter),
      RInt("barwidth", 3039, &E::AddWidthParameter), RInt("cycles", 3038, &E::AddCyclesParameter),
      RInt("cyclespeed", 3003, &E::AddCycleSpeedParameter), RLoop()}},
    {Frames("CElasticAS", "$ela$", "Elastic", 867, "Motion Scripts/Elastic", PausePair::Since56),
     {I("effectspeed", 6, "$es$", "cycleSpeed"), I("opposite", 0, "$di$", "out_effect"),
      I("maxscale", 1000, "$ms$", "scaleY"), I("quick_return", 1, "$qr$"), I("cycles", 1, "$cy$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), RYes("opposite", 2990, &E::AddReverseEffectParameter), RSteps("effectspeed", kCycleSpeed),
      RInt("maxscale", 2930, &E::AddMaxHorizontalScaleParameter),
      RYes("quick_return", 3062, &E::AddQuickReturnParameter), RInt("cycles", 3038, &E::AddCyclesParameter), RLoop()}},
    {Frames("CTickerTapeAS", "$tic$", "Ticker Tape", 868, "Motion Scripts/Ticker Tape", PausePair::None),
     {I("tickerbox_width", 200, "$wi$", "width"), I("tickerbox_color", 15786208, "$co$", "letterColor"),
      I("tickerbox_alpha", 0, "$al$", "alpha"), I("tickerbox_padding", 5, "$pa$", "margin"),
      I("ltorlang", 1, "$oe$", "out_effect"), I("cycle_speed", 4, "$cs$", "cycleSpeed"), I("loop_delay", -1, "$ld$")},
     {RSteps("cycle_speed", kTickerSpeed),
      {R::NotYesNo, "ltorlang", 2990},
      RInt("tickerbox_width", 3039, &E::AddWidthParameter),
      RInt("tickerbox_padding", 3051, &E::AddMarginParameter),
      RColor("tickerbox_color", 3052, &E::AddBackgroundColorParameter, &E::GetBackgroundColorParameter),
      RInv("tickerbox_alpha", 3053, &E::AddBackgroundTransparencyParameter, &E::GetBackgroundTransparencyParameter),
      RLoop()}},
    {Frames("CLightProjectionAS", "$lig$", "Light Projection", 875, "Motion Scripts/Light Projection", PausePair::None),
     {I("max_scale", 200, "$ms$"), I("lastsubframe", 4, "$lsf$"), I("sub_order", 0, "$so$"), I("light_x", 0, "$lx$"),
      I("light_y", 0, "$ly$"), I("light_color", 16777170, "$co$", "letterColor"), I("light_force", 2, "$fo$"),
      I("loop_delay", -1, "$ld$")},
     {RInt("max_scale", 3074, &E::AddEffectScaleParameter), RSteps("lastsubframe", kLightSpeed), RFlow(),
      RInt("light_x", 3071, &E::AddHorizontalOffsetParameter), RInt("light_y", 3072, &E::AddVerticalOffsetParameter),
      RColor("light_color", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RInt("light_force", 3073, &E::AddEffectIntensityParameter), RLoop()}},
    {Frames("CBarWriteOnAS", "$baw$", "Write On with Bar", 876, "Motion Scripts/Bar Write On", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("rtol", 0, "$rl$", "rightToLeft"), I("sw_color", 16711680, "$co$", "letterColor"),
      I("sw_speed", 4, "$sp$", "cycleSpeed"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RYes("rtol", 2960, &E::AddRightToLeftParameter),
      RColor("sw_color", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RInt("sw_speed", 3022, &E::AddPixelSpeedParameter), RLoop()}},
    {Frames("CRipplesAS", "$rip$", "Ripples", 870, "Motion Scripts/Ripples", PausePair::None),
     {I("color", 3170559, "$co$", "letterColor"), I("alpha", 50, "$al$"), Fx("yxfactor", 0.4, "$yx$", 5, 2),
      I("initial_char_scale", 200, "$sc$", "scale"), I("lastsubframe", 20, "$lsf$"), I("sub_delay", 5, "$sd$"),
      I("sub_order", 14, "$so$"), I("loop_delay", -1, "$ld$")},
     {RColor("color", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RInv("alpha", 3061, &E::AddTransparencyPercentParameter, &E::GetTransparencyPercentParameter),
      RNum("yxfactor", 3060, &E::AddYXRatioParameter, &E::GetYXRatioParameter),
      RInt("initial_char_scale", 2910, 0, 20000), RSteps("lastsubframe", kSlowFrames), RSubDelay(), RFlow(), RLoop()}},
    // ---- slide in, flames, reveal, merging parts, moving mask ----
    {Frames("CSlideInAS", "$sli$", "Slide In/Out", 866, "Motion Scripts/Slide In", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("linear_speed", 0, "$lsp$"), I("fade", 0, "$fa$"),
      I("scale", 0, "$sc$"), Fx("rotations", 0, "$ro$", 5, 2), I("reverse_rotation", 0, "$rr$", "rotation"),
      I("direction", 180, "$di$", "angle"), I("loop_delay", -1, "$ld$")},
     {RPause(),
      ROut(),
      RFrames(),
      RYes("linear_speed", 3001, &E::AddLinearSpeedParameter),
      RYes("fade", 3031, &E::AddFadeInParameter),
      RYes("scale", 3043, &E::AddZoomInParameter),
      {R::HalfTurns, "rotations", 3044},
      RYes("reverse_rotation", 3045, &E::AddReverseRotationParameter),
      RInt("direction", 3046, &E::AddEntryAngleParameter),
      RLoop()}},
    {Frames("CFlamesAS", "$fla$", "Flames", 869, "Motion Scripts/Flames", PausePair::Since56),
     {I("high_flames", 0, "$hf$"), I("calm_fire", 0, "$cf$"), I("out_effect", 0, "$oe$"),
      I("lastsubframe", 20, "$lsf$"), I("sub_delay", 4, "$sd$"), I("sub_order", 2, "$so$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RYes("high_flames", 3056, &E::AddDoubleFlamesParameter),
      RYes("calm_fire", 3057, &E::AddCalmFlamesParameter), RSteps("lastsubframe", kSlowFrames), RSubDelay(), RFlow(),
      RLoop()}},
    {Frames("CReveal1by1AS", "$rev$", "Reveal One by One", 873, "Motion Scripts/Reveal One by One", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("linear_speed", 0, "$lsp$"),
      I("direction", 180, "$di$", "angle"), I("sub_delay", 2, "$sd$"), I("sub_order", 1, "$so$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("linear_speed", 3001, &E::AddLinearSpeedParameter),
      RInt("direction", 3046, &E::AddEntryAngleParameter), RSubDelay(), RFlow(), RLoop()}},
    {Frames("CMergingPartsAS", "$mer$", "Merging Parts", 874, "Motion Scripts/Merging Parts", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("distance", 30, "$di$"),
      I("effect_angle", 270, "$ea$", "angle"), I("rotation", 0, "$ro$"), I("fade", 1, "$fa$"),
      I("sub_delay", 2, "$sd$"), I("sub_order", 8, "$so$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("distance", 3068, &E::AddDistanceParameter),
      RInt("effect_angle", 3067, &E::AddEffectAngleParameter), RYes("rotation", 2225, &E::AddRotateParameter),
      RYes("fade", 3031, &E::AddFadeInParameter), RSubDelay(), RFlow(), RLoop()}},
    {Frames("CMovingMask1AS", "$mov$", "Moving Mask", 877, "Motion Scripts/Moving Mask", PausePair::Since56),
     {I("out_effect", 0, "$oe$"), I("lastsubframe", 12, "$lsf$"), I("part4", 1, "$pa$"), I("zoom", 0, "$zo$", "scale"),
      I("effect_angle", 45, "$ea$", "angle"), I("effect_rotation", 90, "$ro$", "rotation"), I("sub_delay", 2, "$sd$"),
      I("sub_order", 0, "$so$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("part4", 3079, &E::AddFourPartEffectParameter),
      RYes("zoom", 3080, &E::AddZoomMaskParameter), RInt("effect_angle", 3067, &E::AddEffectAngleParameter),
      RInt("effect_rotation", 3081, &E::AddRotateDegreesParameter), RSubDelay(), RFlow(), RLoop()}},
    // ---- block mask, growing mask, blur ----
    {Frames("CBlockAS", "$blo$", "Block Mask", 905, "Motion Scripts/Block", PausePair::Since56),
     {I("lastsubframe", 20, "$lsf$"), I("out_effect", 0, "$oe$"), I("rows", 10, "$ro$"), I("cols", 10, "$co$"),
      I("shape", 1, "$sh$"), I("var_size", 1, "$vs$"), I("block_order", 6, "$bo$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("rows", 3097, &E::AddRowsParameter),
      RInt("cols", 3098, &E::AddColumnsParameter), RChoice("shape", 3099, &E::AddShapeParameter),
      RYes("var_size", 3103, &E::AddVariableBlockSizeParameter),
      RChoice("block_order", 3104, &E::AddSnakeDirectionParameter), RLoop()}},
    // The block mask's size and order ride along for copies only.
    {Frames("CGrowingMaskAS", "$grm$", "Growing Mask", 906, "Motion Scripts/Growing Mask", PausePair::Since56),
     {I("lastsubframe", 20, "$lsf$"), I("out_effect", 0, "$oe$"), I("rows", 1, "$ro$"), I("cols", 1, "$co$"),
      I("shape", 2, "$sh$"), I("rotate", 0, "$ro$", "angle"), I("equal_wh", 0, "$ew$"), I("loop_delay", -1, "$ld$"),
      I("var_size", 1, ""), I("block_order", 6, "")},
     {RPause(),
      ROut(),
      RFrames(),
      RInt("rows", 3097, &E::AddRowsParameter),
      RInt("cols", 3098, &E::AddColumnsParameter),
      RChoice("shape", 3099, &E::AddShapeOrFigureParameter),
      RYes("equal_wh", 3152, &E::AddEqualMaskSizeParameter),
      {R::RotateMask, "rotate", 3134},
      RLoop()}},
    {Frames("CBlurAS", "$blu$", "Blur", 907, "Motion Scripts/Blur", PausePair::Since56),
     {I("lastsubframe", 12, "$lsf$"), I("sub_delay", 2, "$sd$"), I("sub_order", 0, "$so$"), I("df", 5, "$df$"),
      I("mouse", 0, "$mo$"), I("loop_delay", -1, "$ld$")},
     {RPause(), RFrames(), RSubDelay(), RFlow(), RInt("df", 3106, &E::AddEffectStrengthParameter),
      RYes("mouse", 3105, &E::AddMouseSensitiveParameter), RLoop()}},
    // ---- moving bars, bar slide in, rising water, alpha letters, clockwise sweep ----
    {Waits(Frames("CMovingBarsAS", "$mvb$", "Moving Bars", 950, "Motion Scripts/Moving Bars", PausePair::Since56), 10),
     {I("lastsubframe", 30, "$lsf$"), I("linear_speed", 0, "$ls$"), I("distance", 200, "$di$"),
      I("bar_size", 4, "$bs$"), I("bar_angle", 75, "$ba$"), I("fade", 0, "$fa$"), I("scale", 1, "$sc$"),
      I("angle", 75, "$an$"), I("angle_rotation", 0, "$ar$"), I("bar_angle_rotation", 0, "$br$"),
      I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("linear_speed", 3001, &E::AddLinearSpeedParameter),
      RInt("distance", 3068, &E::AddDistanceParameter), RInt("bar_size", 3321, 4, 500), RInt("bar_angle", 3322, 0, 360),
      RYes("fade", 3288), RYes("scale", 2239), RInt("angle", 3040, 0, 360), RInt("angle_rotation", 3271, -720, 720),
      RInt("bar_angle_rotation", 3323, -720, 720), RLoop()}},
    {Waits(Frames("CBarSlideInAS", "$bsl$", "Bar Slide In **", 951, "Motion Scripts/Bar Slide In", PausePair::Since56),
           10),
     {I("lastsubframe", 24, "$lsf$"), I("linear_speed", 0, "$ls$"), I("distance", 100, "$di$"),
      I("bar_size", 12, "$bs$"), I("fade", 1, "$fa$"), I("angle", 75, "$an$"), I("bar_angle", 75, "$ba$"),
      I("sub_delay", 5, "$sd$"), I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("linear_speed", 3001, &E::AddLinearSpeedParameter),
      RInt("distance", 3068, 0, 100), RInt("bar_size", 3321, 10, 500), RInt("bar_angle", 3322, 30, 150),
      RYes("fade", 3288), RInt("angle", 3271, -180, 180), RInt("sub_delay", 2992, 1, 1000), RLoop()}},
    {Waits(Frames("CRisingWaterAS", "$riw$", "Rising Water", 954, "Motion Scripts/Rising Water", PausePair::Since56),
           5),
     {I("original_alpha", 50, "$oa$"), I("solid_color_end", 1, "$sc$"),
      Fx("water_fill_speed", 0.15, "$fs$", 6, 3, 0.01, 2.0), I("water_wave_length", 10, "$wl$"),
      I("water_motion_speed", 2, "$ms$"), I("water_levels", 3, "$lv$"), I("water_line_color", 0xFFFFFF, "$lc$"),
      I("water_line_alpha", 30, "$la$"), I("water_color1", 0x2060FF, "$c1$"), I("water_alpha1", 90, "$a1$"),
      I("water_color2", 0x2060A0, "$c2$"), I("water_alpha2", 80, "$a2$"), I("loop_delay", -1, "$ld$")},
     {RPause(), RInv("original_alpha", 3327), RYes("solid_color_end", 3328),
      REdit("water_fill_speed", 3329, 0.01, 2.0, 6, 3), RInt("water_wave_length", 3330, 5, 40),
      RInt("water_motion_speed", 3331, 1, 10), RInt("water_levels", 3332, 1, 5), RColor("water_line_color", 3333),
      RInv("water_line_alpha", 3334), RColor("water_color1", 3335), RInv("water_alpha1", 3337),
      RColor("water_color2", 3336), RInv("water_alpha2", 3338), RLoop()}},
    {Waits(
         Frames("CAlphaLettersAS", "$all$", "Alpha Letters", 1012, "Motion Scripts/Alpha Letters", PausePair::Since56),
         12),
     {I("lastsubframe", 4, "$lsf$"), I("levels", 6, "$le$"), I("stay", 0, "$st$"), I("sub_order", 14, "$so$"),
      I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("levels", 3510, 4, 16), RYes("stay", 3511), RFlow(), RLoop()},
     {"lastsubframe", "stay", "levels", "sub_order", "out_effect", "loop_delay"}},
    {Waits(Frames("CClockwiseAS", "$clo$", "Clockwise Sweep", 1014, "Motion Scripts/Clockwise", PausePair::Since56),
           12),
     {I("lastsubframe", 30, "$lsf$"), I("counter_clock", 0, "$cc$"), I("out_effect", 0, "$oe$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("counter_clock", 3523), RLoop()}},
    // ---- displacement, line dissolve, alpha bars: player 8 ----
    {ForPlayer8(Waits(
         Frames("CDisplacementAS", "$dis$", "Displacement *", 984, "Motion Scripts/Displacement", PausePair::Always),
         5)),
     {I("lastsubframe", 30, "$lsf$"), I("disp_x", 20, "$dx$"), I("disp_y", 20, "$dy$"), I("scaling", 0, "$sc$"),
      I("perlin", 1, "$pe$"), I("base_x", 10, "$bx$"), I("base_y", 10, "$by$"), I("octaves", 5, "$oc$"),
      I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("disp_x", 3391, 2, 200), RInt("disp_y", 3392, 2, 200), RYes("scaling", 2239),
      RYes("perlin", 3393), RInt("base_x", 3394, 0, 500), RInt("base_y", 3395, 0, 500), RInt("octaves", 3396, 1, 5),
      RLoop()}},
    {ForPlayer8(Waits(
         Frames("CLineDissolveAS", "$ldi$", "Line Dissolve *", 982, "Motion Scripts/Line Dissolve", PausePair::Always),
         5)),
     {I("lastsubframe", 30, "$lsf$"), I("block_width", 20, "$bw$"), I("block_angle", 45, "$ba$"),
      Fx("block_height", 1.5, "$bh$", 8, 2, 0.2, 5.0), I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("block_width", 3388, 5, 100), REdit("block_height", 3389, 0.2, 5.0, 6, 3),
      RInt("block_angle", 3390, 0, 180), RLoop()},
     {"lastsubframe", "block_width", "block_height", "block_angle", "out_effect", "loop_delay"}},
    {Rule(Frames("CAlphaBarsAS", "$alb$", "Alpha Bars", 1013, "Motion Scripts/Alpha Bars", PausePair::None),
          LetterRule::BlendNeedsEight),
     {I("bars", 3, "$ba$"), I("vertical", 1, "$ve$"), I("color", 0xFFFFFF, "$co$"), I("thin_width", 4, "$w1$"),
      I("thick_width", 80, "$w2$"), I("thin_alpha", 70, "$a1$"), I("thick_alpha", 30, "$a2$"),
      As(I("blend", 0, "$bl$"), ScriptForm::PlusOne), Fx("min_speed", 0.5, "$s1$", 8, 2, 0, 10),
      Fx("max_speed", 2.0, "$s2$", 8, 2, 0, 10)},
     {RInt("bars", 3512, 2, 9), RYes("vertical", 3513), RColor("color", 2231), RInv("thin_alpha", 3514),
      RInt("thin_width", 3516, 0, 1000), RInv("thick_alpha", 3515), RInt("thick_width", 3517, 0, 1000),
      REdit("min_speed", 3518, 0, 10, 5, 1), REdit("max_speed", 3519, 0, 10, 5, 1), RTexts("blend", 3520, kBlendModes)},
     {"bars", "vertical", "color", "thin_width", "thin_alpha", "thick_width", "thick_alpha", "blend", "min_speed",
      "max_speed"}},
    // ---- motion path, multi-fade, multi-wipe, sweeping arc, cursor write-on ----
    // Its own pairs come first; the pause and the float-to-center pairs follow, read as that
    // effect reads them.
    {PauseAfter(Frames("CMotionsAS", "$mot$", "Motion Path 1", 908, "Motion Scripts/Motions", PausePair::Since56), 6),
     {As(I("motion", 4, "$mo$"), ScriptForm::MotionPath), I("max_radius", 80, "$mr$"), I("use_center", 0, "$uc$"),
      I("flip_motion", 0, "$fm$"), I("scaling", 1, "$sc$"), I("fade", 0, "$fa$"),
      Named(I("out_effect", 0, "$oe$"), kFloatBase), Named(I("lastsubframe", 20, "$lsf$"), kFloatBase),
      Named(I("sub_delay", 3, "$sd$"), kFloatBase), Named(I("sub_order", 0, "$so$"), kFloatBase),
      Named(I("glow_delay", 1, "$gd$"), kFloatBase), Named(Fx("glow_factor", 0.5, "$gf$", 5, 2), kFloatBase),
      Named(I("loop_delay", -1, "$ld$"), kFloatBase)},
     {RPause(), ROut(), RFrames(), RChoice("motion", 3107, &E::AddMotionPathParameter),
      RInt("max_radius", 3113, &E::AddMaximumRadiusParameter), RYes("use_center", 3114, &E::AddUseCenterParameter),
      RChoice("flip_motion", 3115, &E::AddMotionPathFlipParameter), RChoice("scaling", 3120, &E::AddScalingParameter),
      RYes("fade", 3031, &E::AddFadeInParameter), RSubDelay(), RFlow(), RGlowDelay(), RGlowFactor(), RLoop()},
     {"out_effect", "lastsubframe", "motion", "max_radius", "use_center", "flip_motion", "scaling", "fade", "sub_delay",
      "sub_order", "glow_delay", "glow_factor", "loop_delay"}},
    {Broken(Frames("CMultiFadeAS", "$mfa$", "Muli-fade", 909, "Motion Scripts/Multi Fade", PausePair::None)),
     {I("fade_frames", 8, "$ff$"), I("max_alpha_frames", 30, "$ma$"), I("loop_delay", -1, "$ld$")},
     {RInt("fade_frames", 3125, &E::AddFadeFramesParameter),
      RInt("max_alpha_frames", 3126, &E::AddMaxAlphaFramesParameter), RLoop()}},
    {Broken(Frames("CMultiWipeAS", "$mwi$", "Multi-wipe", 910, "Motion Scripts/Multi Wipe", PausePair::None)),
     {I("wipe_in", 0, "$wi$"), I("wipe_out", 2, "$wo$"), I("wipe_frames", 20, "$wf$"),
      I("max_wide_frames", 30, "$mf$", "max_alpha_frames"), I("line_color", 0xC00000, "$lc$", "letterColor"),
      I("line_alpha", 100, "$la$"), I("loop_delay", -1, "$ld$")},
     {RChoice("wipe_in", 3127, &E::AddWipeInDirectionParameter),
      RChoice("wipe_out", 3131, &E::AddWipeOutDirectionParameter),
      RInt("wipe_frames", 3132, &E::AddWipeFramesParameter),
      RInt("max_wide_frames", 3126, &E::AddMaxAlphaFramesParameter),
      RColor("line_color", 3023, &E::AddColorParameter, &E::GetColorParameter),
      RInv("line_alpha", 3133, &E::AddBarTransparencyParameter, &E::GetBarTransparencyParameter), RLoop()}},
    {Frames("CSweepingArcAS", "$swa$", "Sweeping Arc", 911, "Motion Scripts/Sweeping Arc", PausePair::None),
     {I("lastframe", 12, "$lsf$", "lastsubframe"), I("_radius", 100, "$ra$", "radius"), I("_fadein", 1, "$fa$", "fade"),
      I("_begin_degree", 180, "$bd$", "startAngle"), I("_end_degree", 90, "$ed$", "finalAngle"),
      I("loop_delay", -1, "$ld$")},
     {RDecl("lastframe", 2991, &E::AddFrameSpeedParameter, &E::GetFrameSpeedParameter),
      RYes("_fadein", 3031, &E::AddFadeInParameter), RInt("_radius", 3135, &E::AddRadiusParameter),
      RInt("_begin_degree", 3136, &E::AddStartingAngleParameter), RInt("_end_degree", 3137, &E::AddFinalAngleParameter),
      RLoop()}},
    {Spaced(Frames("CCursorWriteOnAS", "$cwo$", "Cursor Write On", 944, "Motion Scripts/Cursor Write On",
                   PausePair::None)),
     {I("min_char_delay", 5, "$id$"), I("max_char_delay", 10, "$ad$"), I("cursor_width", 10, "$cw$"),
      I("cursor_height", 2, "$ch$"), I("cursor_color", 0x00FF00, "$co$"), I("cursor_blink_speed", 10, "$bs$"),
      I("cursor_visibility", 2, "$cv$"), I("loop_delay", -1, "$ld$")},
     {RInt("min_char_delay", 3295, 1, 1000),
      RInt("max_char_delay", 3296, 1, 1000),
      RInt("cursor_width", 3297, 1, 50),
      RInt("cursor_height", 3298, 1, 50),
      RColor("cursor_color", 3305),
      {R::CursorBlink, "cursor_blink_speed", 3300},
      RChoice("cursor_visibility", 3301, &E::AddCursorVisibilityParameter),
      RLoop()}},
    // ---- blur and fade, blur 2, explosion, cross ----
    {Frames("CBlurAndFadeAS", "$blf$", "Blur and Fade", 940, "Motion Scripts/Blur and Fade", PausePair::Since56),
     {I("lastsubframe", 12, "$lsf$"), I("max_xscale", 200, "$mx$"), I("blur", 20, "$bl$"), I("out_effect", 1, "$oe$"),
      I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("max_xscale", 2997, 100, 500), RInt("blur", 3227, 0, 30), RLoop()}},
    {Frames("CBlur2AS", "$bl2$", "Blur 2", 932, "Motion Scripts/Blur 2", PausePair::Since56),
     {I("lastsubframe", 12, "$lsf$"), I("thickness", 2, "$th$"), I("special", 1, "$sp$"),
      I("special_initial_distance", 5, "$id$"), I("special_rotation", 1, "$ro$"), I("loop_delay", -1, "$ld$")},
     {RPause(), RFrames(), RInt("thickness", 3262, 1, 4), RYes("special", 3274),
      RInt("special_initial_distance", 3275, 1, 20), RYes("special_rotation", 3276), RLoop()}},
    {Frames("CExplosionAS", "$exl$", "Explosion", 934, "Motion Scripts/Explosion", PausePair::Since56),
     {I("lastsubframe", 24, "$lsf$"), I("parts", 9, "$pa$"), I("distance", 70, "$di$"), I("rotation_angle", 45, "$ro$"),
      Since(I("char_rotation", 1, "$cr$"), 57), I("outer_scale", 100, "$os$"), I("sub_order", 14, "$so$"),
      I("sub_delay", 3, "$sd$"), I("out_effect", 1, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RInt("parts", 3270, 2, 24), RInt("distance", 3068, 2, 300),
      RInt("rotation_angle", 3271, -180, 180), RYes("char_rotation", 3272), RInt("outer_scale", 3273, 0, 1000), RFlow(),
      RInt("sub_delay", 2992, 1, 1000), RLoop()}},
    {Frames("CCrossAS", "$cro$", "Cross", 941, "Motion Scripts/Cross", PausePair::Since56),
     {I("lastsubframe", 24, "$lsf$"), I("non_linear", 1, "$nl$"), I("min_scale", 0, "$is$"),
      I("max_scale", 1800, "$as$"), I("fade", 1, "$fa$"), I("rotation_angle", 0, "$ro$"), I("sub_order", 2, "$so$"),
      I("sub_delay", 1, "$sd$"), I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(), ROut(), RFrames(), RYes("non_linear", 3286), RInt("min_scale", 3283, 0, 100),
      RInt("max_scale", 3284, 100, 2000), RYes("fade", 3288), RInt("rotation_angle", 3271, -180, 180), RFlow(),
      RInt("sub_delay", 2992, 1, 1000), RLoop()}},
    // ---- mouse trail, mouse sensitivity, frame, sparkles, scratchy video ----
    {Frames("CMouseTrailAS", "$mtr$", "Mouse Trail", 937, "Motion Scripts/Mouse Trail", PausePair::None),
     {I("motion", 2, "$mo$"), I("radius", 15, "$ra$"), I("speed", 2, "$sp$"), I("trail_length", 12, "$tl$"),
      I("shape_rotation", -2, "$sr$"), I("hide_mouse", 1, "$hm$")},
     {RChoice("motion", 3249, &E::AddTrailMotionParameter),
      RInt("radius", 3135, 1, 100),
      RInt("speed", 2898, -4, 4),
      RInt("trail_length", 3252, 1, 12),
      {R::TurnSpeed, "shape_rotation", 3258},
      RYes("hide_mouse", 3259)}},
    {Frames("CMouseSensitivityAS", "$mse$", "Mouse Sensitivity", 936, "Motion Scripts/Mouse Sensitivity",
            PausePair::None),
     {I("min_scale", 10, "$mi$"), I("max_scale", 100, "$ma$"), I("use_alpha", 1, "$ua$"),
      I("sensitivity_area", 1, "$sa$")},
     {RInt("min_scale", 3231, 0, 100), RInt("max_scale", 2997, 100, 200), RYes("use_alpha", 3230),
      RInt("sensitivity_area", 3229, 1, 4)}},
    {Frames("CFrameAS", "$fra$", "Frame", 935, "Motion Scripts/Frame", PausePair::None),
     {I("padding", 10, "$pa$"), I("thickness", 5, "$th$"), I("initial_angle", 180, "$in$", "startAngle"),
      I("rotation_speed", 5, "$rs$"), I("color1", 0xFF8000, "$c1$"), I("alpha1", 100, "$a1$"),
      I("color2", 0xFFFF00, "$c2$"), I("alpha2", 0, "$a2$"), I("color3", 0xFFFF00, "$c3$"), I("alpha3", 25, "$a3$")},
     {RInt("padding", 3261, 0, 500), RInt("thickness", 3262, 3, 25), RInt("initial_angle", 3267, 0, 360),
      RInt("rotation_speed", 3258, -50, 50), RColor("color1", 3004, &E::AddColor1Parameter, &E::GetColor1Parameter),
      RInv("alpha1", 3263), RColor("color2", 2368), RInv("alpha2", 3264), RColor("color3", 3266),
      RInv("alpha3", 3265)}},
    {Frames("CSparklesAS", "$spa$", "Sparkles", 939, "Motion Scripts/Sparkles", PausePair::None),
     {I("intensity", 300, "$in$"), I("color1", 0xFFFF00, "$c1$"), I("alpha1", 50, "$a1$"),
      I("color2", 0x00FFFF, "$c2$"), I("alpha2", 50, "$a2$"), I("effect_speed", 4, "$es$"),
      I("hide_original", 0, "$ho$")},
     {RInt("intensity", 3287, 1, 300), RColor("color1", 3004, &E::AddColor1Parameter, &E::GetColor1Parameter),
      RInv("alpha1", 3263), RColor("color2", 2368), RInv("alpha2", 3264), RInt("effect_speed", 3228, 0, 4),
      RYes("hide_original", 3246)}},
    {Frames("CFlickerAS", "$fli$", "Scratchy Video", 933, "Motion Scripts/Flicker", PausePair::None),
     {I("effect_strongness", 20, "$st$"), I("effect_slowdown", 2, "$es$"), I("all_at_once", 1, "$al$"),
      I("flicker_shapes_only", 1, "$fs$"), I("shake", 1, "$sh$"), I("random_error", 1, "$ra$")},
     {RInt("effect_strongness", 3287, 5, 45), RInt("effect_slowdown", 3277, 1, 4), RYes("all_at_once", 3278),
      RYes("flicker_shapes_only", 3279), RYes("shake", 3280), RYes("random_error", 3281)}},
    // ---- the user's own engines, and the placeholder ----
    {Own(Desc("CMyMotionScriptAS", "$ms1$", "My motion script 1", "my motion script 1", nullptr, 33132,
              "Motion Scripts/My Scripts/Motion Script 1")),
     {},
     {}},
    {Own(Desc("CMyMotionScriptAS", "$ms2$", "My motion script 2", "my motion script 2", nullptr, 33133,
              "Motion Scripts/My Scripts/Motion Script 2")),
     {},
     {}},
    {Own(Desc("CMyMotionScriptAS", "$ms3$", "My motion script 3", "my motion script 3", nullptr, 33134,
              "Motion Scripts/My Scripts/Motion Script 3")),
     {},
     {}},
    {Own(Desc("CMyMotionScriptAS", "$ms4$", "My motion script 4", "my motion script 4", nullptr, 33135,
              "Motion Scripts/My Scripts/Motion Script 4")),
     {},
     {}},
    {Own(Desc("CMyMotionScriptAS", "$ms5$", "My motion script 5", "my motion script 5", nullptr, 33136,
              "Motion Scripts/My Scripts/Motion Script 5")),
     {},
     {}},
    {Rule(Desc("CNoEffectAS", "", "", "", "No effect", 791, "Motion Scripts/No Effect"), LetterRule::Placeholder),
     {},
     {}},
    // ---- shapes ----
    // The band colours reach the script from the bands; the document keeps the bands themselves.
    {WithBands(ForPlayer8(
         Waits(Frames("CShapesAS", "$shs$", "Shapes *", 983, "Motion Scripts/Shapes", PausePair::Since56), 10))),
     {Text("shape_id", "star", "$si$", ScriptForm::ShapeId), I("shapes_per_char", 7, "$sp$"),
      I("shape_scale_min", 70, "$sn$"), I("shape_scale_max", 100, "$sx$"), I("shape_blur", 2, "$sb$"),
      I("vary_angle", 1, "$va$"), I("base_color", 0xFFFF9F, "$bc$"),
      As(I("glow_colors", 0, ""), ScriptForm::GlowColors), I("glow_alpha", 100, "$ga$"), I("glow_only", 0, "$go$"),
      I("max_dist", 10, "$md$"), I("fade_speed", 2, "$fs$"), I("sub_order", 2, "$so$"), I("sub_delay", 3, "$sd$"),
      I("lastsubframe", 30, "$lsf$"), I("out_effect", 0, "$oe$"), I("loop_delay", -1, "$ld$")},
     {RPause(),
      ROut(),
      RFrames(),
      {R::ShapeChoice, "shape_id", 3232},
      RInt("shapes_per_char", 3525, 1, 50),
      RInt("shape_scale_min", 3231, 0, 200),
      RInt("shape_scale_max", 2997, 0, 200),
      RInt("shape_blur", 3526, 0, 2),
      RYes("vary_angle", 3527),
      RColor("base_color", 3528),
      {R::Bands, "glow_colors", 3536},
      RInv("glow_alpha", 3529),
      RYes("glow_only", 3530),
      RInt("max_dist", 3531, 0, 200),
      RChoice("fade_speed", 3535, kFadeSpeeds),
      RSubDelay(),
      RFlow(),
      RLoop()},
     {"shape_id", "shapes_per_char", "shape_scale_min", "shape_scale_max", "shape_blur", "vary_angle", "base_color",
      "glow_colors", "glow_alpha", "glow_only", "max_dist", "fade_speed", "sub_order", "sub_delay", "lastsubframe",
      "out_effect", "loop_delay"}},
    // ---- particles ----
    {Frames("CParticlesAS", "$par$", "Particles **", 938, "Motion Scripts/Particles", PausePair::None),
     {Text("link_name", "", "$ln$", ScriptForm::LinkName),
      I("emission_order", 0, "$eo$"),
      I("max_particles", 100, "$mp$"),
      Fx("first_emission", 0, "$fe$", 8, 2),
      Fx("min_between", 0.15, "$mb$", 8, 2),
      Fx("stop_emission", 0, "$se$", 8, 2),
      Fx("between_change", -0.0025, "$bc$", 8, 4),
      Fx("min_xvel", -2.5, "$ix$", 8, 3),
      Fx("max_xvel", 2.5, "$ax$", 8, 3),
      Fx("min_yvel", -6.25, "$iy$", 8, 3),
      Fx("max_yvel", 0, "$ay$", 8, 3),
      I("zero_gravity", 0, "$zg$"),
      I("nlf", 1, "$nl$"),
      I("min_scale", 10, "$is$"),
      I("max_scale", 90, "$as$"),
      Fx("min_lifetime", 0.25, "$il$", 8, 3),
      Fx("max_lifetime", 1.25, "$al$", 8, 3),
      I("one_origin", 1, "$oo$"),
      I("particle_rotation", 1, "$pr$"),
      I("hide_original", 1, "$ho$"),
      I("mp_scale", 64, "$ps$")},
     {{R::LinkName, "link_name", 3232},
      {R::Unbounded, "emission_order", 3268},
      RInt("max_particles", 3269, 1, 250),
      RNum("first_emission", 3233, &E::AddFirstEmissionTimeParameter),
      RNum("min_between", 3234, &E::AddMinEmissionIntervalParameter),
      RNum("stop_emission", 3235, &E::AddLastEmissionTimeParameter),
      RNum("between_change", 3236, &E::AddEmissionIntervalChangeParameter),
      RNum("min_xvel", 3237, &E::AddMinXVelocityParameter),
      RNum("max_xvel", 3238, &E::AddMaxXVelocityParameter),
      RNum("min_yvel", 3239, &E::AddMinYVelocityParameter),
      RNum("max_yvel", 3240, &E::AddMaxYVelocityParameter),
      RYes("zero_gravity", 3241),
      RYes("nlf", 3242),
      {R::Unbounded, "min_scale", 3283},
      {R::Unbounded, "max_scale", 3284},
      RNum("min_lifetime", 3243, &E::AddMinLifetimeParameter),
      RNum("max_lifetime", 3244, &E::AddMaxLifetimeParameter),
      RYes("one_origin", 3245),
      RYes("particle_rotation", 3247),
      RYes("hide_original", 3246),
      {R::Unbounded, "mp_scale", 3248}}},
};

}  // namespace

// Counts every row, the user's own engines and the placeholder included, and gives the upper bound
// for the index of the function below.
std::size_t LetterEffectCount() { return std::size(kEffects); }

// The index is not checked, so it has to be below the count above. It reads the constant table
// directly, which means a tag can be looked up without building the descriptions first. The
// pointer stays valid for the whole run.
const char* LetterEffectTag(std::size_t n) { return kEffects[n].head.tag; }

// Entry n describes the same effect as tag n, since both follow the order of the table. Callers
// may therefore find an effect by its tag and use the index here.
std::span<const LetterEffectDesc> LetterEffectDescs() {
    // Filled on the first call and kept from then on; the language makes sure that this happens
    // once even if several threads arrive together. The table is a compile-time constant, so the
    // function also works when it is called while other globals are still being set up.
    static const std::vector<LetterEffectDesc> descs = [] {
        std::vector<LetterEffectDesc> all;
        // The script names come before the rows here, the other way round than in the table's row
        // type, because the description's members are in that order. The lists are handed over
        // member by member, so a new member in the row type reaches nobody until it is added to
        // this line.
        for (const LetterEffectRow& row : kEffects) all.push_back({row.head, row.values, row.script, row.rows});
        return all;
    }();
    // The span looks into the static vector, which is not changed after it is built, so callers
    // may keep the span and pointers to its entries.
    return descs;
}

}  // namespace glim
