// Interface components: the shared settings, binding to the library clips,
// copies, and the size and bounds of a component state.

#include "kinds/component/component.h"

#include <cmath>
#include <cstdio>

#include "actions/action.h"
#include "base/text/string_helpers.h"
#include "formats/fun/fun_doc_context.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

// A ColorRef keeps red in its lowest byte, so the bytes come out in reverse: 0x6D879E becomes
// "0x9e876d".
std::string ScriptColour(ColorRef colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                  static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
    return text;
}

// ==== CShapeComponent ====

CShapeComponent::CShapeComponent() = default;
CShapeComponent::CShapeComponent(const std::string& name) : CShapeSprite(name) {}
CShapeComponent::~CShapeComponent() = default;

// The flag and the colours change before the clip is looked up, and a failed lookup does not undo
// them. A caller that needs the old values after a failure must save them first, as SetConverted
// does.
bool CShapeComponent::AttachMovieClip(FunDocContext& doc, bool flash8Colours) {
    m_bConverted = 1;
    if (flash8Colours) {
        // These are in ColorRef order, blue first: 0xB8D8E6 is red E6, green D8, blue B8.
        m_clrArrow = 0x6D879E;
        m_clrBackground = 0xA3B8C1;
        m_clrFace = 0xB8D8E6;
        m_clrScrollBar = 0xB8D8E6;
        m_clrScrollTrack = 0x6D879E;
    }
    // A kind without a linkage name skips the lookup and takes the same failure path as a name
    // that matches no clip.
    CFunMovie* movie = m_strComponentLinkage.empty() ? nullptr : doc.FindComponentMovie(m_strComponentLinkage);
    if (!movie) {
        doc.ShowMessage(kCantAttachComponent);
        return false;
    }
    AttachNestedMovie(&doc, movie);
    return true;
}

void CShapeComponent::SetConverted(FunDocContext& doc, bool flash8) {
    // The present version is judged by the nested movie, not by m_bConverted. A component that has
    // its flag set but no clip bound, as after SetConvertedFlag(1), therefore still goes on to the
    // binding.
    if (flash8 == HasNestedMovie()) return;
    if (flash8) {
        // A failed binding would leave a flag the reader cannot honour: the
        // component stays the Flash 6 version it was.
        ColorRef* const colours[] = {&m_clrArrow, &m_clrBackground, &m_clrFace, &m_clrScrollBar, &m_clrScrollTrack};
        // Exactly the five colours that AttachMovieClip overwrites are kept. A colour added to its
        // defaults must be added to this list as well, or a failed binding would leave it changed.
        ColorRef kept[5];
        for (int i = 0; i < 5; ++i) kept[i] = *colours[i];
        if (!AttachMovieClip(doc, true)) {
            for (int i = 0; i < 5; ++i) *colours[i] = kept[i];
            m_bConverted = 0;
            return;
        }
        // Runs only once the binding has succeeded, so a kind's override never sees a component
        // that fell back to Flash 6.
        OnConvert();
        return;
    }
    // The way back drops the flag and the nested movie only; the five colours keep the values they
    // have now.
    m_bConverted = 0;
    SetMovieHolder(nullptr);
}

// The base copy runs for a target of another kind too; the component settings follow only when the
// target is a component. The linkage name is not copied, because the constructor of the target's
// own kind sets it. A new setting must be added here, or clones lose it, since they are built
// through this method.
void CShapeComponent::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeSprite::CopyTo(target);
    auto* t = dynamic_cast<CShapeComponent*>(target);
    if (!t) return;
    t->SetCharSet(m_nCharSet);
    t->SetWeight(m_nWeight);
    t->SetSize(m_nSize);
    t->SetFontName(m_strFontName);
    t->SetScriptFontName(m_strScriptFontName);
    t->SetLabel(m_strLabel);
    t->m_bGradient = m_bGradient;
    t->m_bLiquid = m_bLiquid;
    t->m_bShaded = m_bShaded;
    t->m_clrArrow = m_clrArrow;
    t->m_clrBackground = m_clrBackground;
    t->m_clrBorder = m_clrBorder;
    t->m_clrCheck = m_clrCheck;
    t->m_clrFace = m_clrFace;
    t->m_clrScrollBar = m_clrScrollBar;
    t->m_clrScrollTrack = m_clrScrollTrack;
    t->m_clrSelection = m_clrSelection;
    t->m_clrText = m_clrText;
    t->m_clrTextSelected = m_clrTextSelected;
    t->m_bBorder = m_bBorder;
    t->m_nBorderShadow = m_nBorderShadow;
    // The flag is copied as plain data. Nothing is looked up in the components document here; a
    // nested movie can only come from the base copy above.
    t->m_bConverted = m_bConverted;
    t->m_nBevelThickness = m_nBevelThickness;
    t->m_nBevelAngle = m_nBevelAngle;
}

std::string CShapeComponent::GetEscapedLabel() const { return app::EscapeForScript(m_strLabel); }

// The lines set members of a script object named myStyle, which the calling script must have
// created beforehand. With the default face colour the line reads "myStyle.face = 0x808080;".
void CShapeComponent::WriteStyleScript(std::string& script) const {
    if (IsConverted()) return;
    auto flag = [&](const char* name, int value) {
        script += std::string("myStyle.") + name + " = " + (value ? "true" : "false") + ";\r\n";
    };
    auto colour = [&](const char* name, ColorRef value) {
        script += std::string("myStyle.") + name + " = " + ScriptColour(value) + ";\r\n";
    };
    flag("gradient", m_bGradient);
    flag("liquid", m_bLiquid);
    flag("shaded", m_bShaded);
    colour("arrow", m_clrArrow);
    colour("background", m_clrBackground);
    colour("border", m_clrBorder);
    colour("check", m_clrCheck);
    colour("face", m_clrFace);
    colour("scrollBar", m_clrScrollBar);
    colour("scrollTrack", m_clrScrollTrack);
    colour("selection", m_clrSelection);
    colour("textColor", m_clrText);
    colour("textSelected", m_clrTextSelected);
    // Size and font go together: without a script font name neither line is written, even when
    // m_nSize was changed.
    if (!m_strScriptFontName.empty()) {
        script += "myStyle.textFont = \"" + app::EscapeForScript(m_strScriptFontName) + "\";\r\n";
        script += "myStyle.textSize = " + std::to_string(m_nSize) + ";\r\n";
    }
}

// Clearing the string matters when a caller reuses it, since text of an earlier component would
// otherwise stay in it.
void CShapeComponent::WriteClipScript(std::string& script, int /*width*/, int /*height*/) const { script.clear(); }

// Only the action at index 0 counts; later ones are not looked at. When there is no such action or
// its script option is not 0, `text` stays untouched, but an empty script overwrites `text` with
// an empty string before the answer is false.
bool CShapeComponent::GetHandlerScript(std::string& text) const {
    const Action* first = AsAction(GetActionAt(0));
    if (!first || first->GetScriptOption() != 0) return false;
    text = first->GetText();
    return !text.empty();
}

// ==== the kinds ====

namespace {

// T must be the concrete kind: its default constructor sets the linkage name, and its CopyTo
// brings the settings. The new name is set last, so that it wins over whatever name the copy
// brought along.
template <class T>
std::unique_ptr<CShapeParent> CloneComponent(const T& source, const std::string* name) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    if (name) copy->SetName(*name);
    return copy;
}

}  // namespace

// Each kind needs its own pair. CShapeComboBox derives from CShapeListBox, so without one its
// clones would come out as list boxes.
#define GLIM_COMPONENT_CLONES(Class)                                                              \
    std::unique_ptr<CShapeParent> Class::Clone() const { return CloneComponent(*this, nullptr); } \
    std::unique_ptr<CShapeParent> Class::CloneWithName(const std::string& name) const {           \
        return CloneComponent(*this, &name);                                                      \
    }
GLIM_COMPONENT_CLONES(CShapeScrollBar)
GLIM_COMPONENT_CLONES(CShapePushButton)
GLIM_COMPONENT_CLONES(CShapeCheckBox)
GLIM_COMPONENT_CLONES(CShapeSlider)
GLIM_COMPONENT_CLONES(CShapeListBox)
GLIM_COMPONENT_CLONES(CShapeComboBox)
#undef GLIM_COMPONENT_CLONES

CShapePushButton::CShapePushButton() : CShapePushButton(std::string()) {}
// Without the linkage name AttachMovieClip would always fail for this kind. As the script font
// name starts out filled, a new push button writes the font and size lines in WriteStyleScript.
CShapePushButton::CShapePushButton(const std::string& name) : CShapeComponent(name) {
    m_strComponentLinkage = kButtonLinkage;
    m_strFontName = m_strScriptFontName = "Arial";
}

void CShapePushButton::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    if (auto* t = dynamic_cast<CShapePushButton*>(target); t && t != this) t->SetItalic(m_bItalic);
}

CShapeSlider::CShapeSlider() : CShapeSlider(std::string()) {}
// No font is set here, so a new slider writes no font or size line in its style script.
CShapeSlider::CShapeSlider(const std::string& name) : CShapeComponent(name) { m_strComponentLinkage = kSliderLinkage; }

void CShapeSlider::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    auto* t = dynamic_cast<CShapeSlider*>(target);
    if (!t || t == this) return;
    t->SetHorizontal(m_bHorizontal);
    t->SetMinimum(m_nMinimum);
    t->SetMaximum(m_nMaximum);
    t->SetStartValue(m_nStart);
}

CShapeListBox::CShapeListBox() : CShapeListBox(std::string()) {}
// The combo box inherits this constructor, so both kinds bind to the same library clip and start
// with the same font.
CShapeListBox::CShapeListBox(const std::string& name) : CShapeComponent(name) {
    m_strComponentLinkage = kComboBoxLinkage;
    m_strFontName = m_strScriptFontName = "Arial";
}

// Serves the combo box too. A combo box passes the cast to CShapeListBox, so these settings also
// cross between the two kinds.
void CShapeListBox::CopyTo(CShapeParent* target) const {
    CShapeComponent::CopyTo(target);
    auto* t = dynamic_cast<CShapeListBox*>(target);
    if (!t || t == this) return;
    t->SetItalic(m_bItalic);
    t->SetMultipleSelection(m_bMultipleSelection);
    t->SetTextBackground(m_clrTextBackground);
    t->SetAutoHide(m_nAutoHide);
}

// ==== CComponentByFrame ====

namespace {

template <class T>
std::unique_ptr<ShapeByFrame> CloneComponentState(const T& source) {
    auto copy = std::make_unique<T>();
    source.CopyTo(copy.get());
    return copy;
}

// Each state of the component in the movie's key frames.
template <class F>
void ForEachStateOf(CFunMovie& movie, CShapeParent* parent, F f) {
    // At most one state for each key frame is visited. Key frames that are null or do not show the
    // component are passed over, and the state that started the call is visited like the others
    // when it stands in `movie`.
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (auto* s = kf ? dynamic_cast<CComponentByFrame*>(kf->FindShapeOfParent(parent)) : nullptr) f(*s);
    }
}

}  // namespace

std::unique_ptr<ShapeByFrame> CScrollBarByFrame::Clone() const { return CloneComponentState(*this); }
std::unique_ptr<ShapeByFrame> CPushButtonByFrame::Clone() const { return CloneComponentState(*this); }
std::unique_ptr<ShapeByFrame> CCheckBoxByFrame::Clone() const { return CloneComponentState(*this); }
std::unique_ptr<ShapeByFrame> CSliderByFrame::Clone() const { return CloneComponentState(*this); }
std::unique_ptr<ShapeByFrame> CListBoxByFrame::Clone() const { return CloneComponentState(*this); }
std::unique_ptr<ShapeByFrame> CComboBoxByFrame::Clone() const { return CloneComponentState(*this); }

// The scaling and stretching methods below size the component through this virtual method and its
// height twin, which is how a check box or slider gets its own rule applied.
void CComponentByFrame::SetWidthInAllFrames(CFunMovie& movie, float w) {
    ForEachStateOf(movie, m_pShapeParent, [w](CComponentByFrame& s) { s.SetWidth(w); });
}

void CComponentByFrame::SetHeightInAllFrames(CFunMovie& movie, float h) {
    ForEachStateOf(movie, m_pShapeParent, [h](CComponentByFrame& s) { s.SetHeight(h); });
}

// The direction belongs to the component, so it is the same in all key frames. A vertical slider
// ignores the call, as does a state whose parent is not a slider.
void CSliderByFrame::SetWidthInAllFrames(CFunMovie& movie, float w) {
    const auto* slider = dynamic_cast<const CShapeSlider*>(m_pShapeParent);
    if (slider && slider->IsHorizontal()) CComponentByFrame::SetWidthInAllFrames(movie, w);
}

void CSliderByFrame::SetHeightInAllFrames(CFunMovie& movie, float h) {
    const auto* slider = dynamic_cast<const CShapeSlider*>(m_pShapeParent);
    if (slider && !slider->IsHorizontal()) CComponentByFrame::SetHeightInAllFrames(movie, h);
}

// A point keeps its relative distance from the fixed point: with px = 100, x = 40 and c = 2 the
// new x is 100 - 60 * 2 = -20. A width of 50 becomes 100, so the right edge goes from 90 to 80,
// also twice as far from 100. The place comes from this state and replaces that of every other key
// frame.
void CComponentByFrame::ScaleComponentAbout(CFunMovie& movie, float c, int px, int py) {
    const float x = static_cast<float>(px) - (static_cast<float>(px) - m_Position.x) * c;
    const float y = static_cast<float>(py) - (static_cast<float>(py) - m_Position.y) * c;
    // Worked out before the loops, which may write to this very state; computed later, the results
    // could start from values already scaled.
    const float w = m_fWidth * c, h = m_fHeight * c;
    ForEachStateOf(movie, m_pShapeParent, [x, y](CComponentByFrame& s) { s.SetPosition({x, y}); });
    SetWidthInAllFrames(movie, w);
    SetHeightInAllFrames(movie, h);
}

// Only y and the height change, and each key frame keeps its own x. With py = 200, y = 150 and c =
// 0.5 the new y is 200 - 50 * 0.5 = 175.
void CComponentByFrame::ScaleComponentVertically(CFunMovie& movie, float c, int py) {
    const float y = static_cast<float>(py) - (static_cast<float>(py) - m_Position.y) * c;
    const float h = m_fHeight * c;
    ForEachStateOf(movie, m_pShapeParent, [y](CComponentByFrame& s) { s.SetPosition({s.Position().x, y}); });
    SetHeightInAllFrames(movie, h);
}

namespace {

// The stretched place and size from reference state r; false when nothing changes.
bool Stretched(const CComponentByFrame& r, float a, float b, float c, float d, float e, float f, float g, float h,
               PointF& pos, float& w, float& hgt) {
    const float W = r.m_fWidth, H = r.m_fHeight;
    // Width and height are divisors below, so a state without either is refused and the callers
    // leave everything as it was.
    if (W == 0.0f || H == 0.0f) return false;
    const PointF p0 = r.Position();
    // Each side moves by a share of the size. For a box from a = 10 to b = 110 that the state
    // fills, e = -0.2 and f = 0 give x = 10 + 100 * -0.2 = -10 and dW = 20. The width becomes 120
    // and the right edge stays at 110.
    pos = {p0.x + (p0.x - a) * f + (b - p0.x) * e, p0.y + (p0.y - c) * h + (d - p0.y) * g};
    const float dW = W * f - W * e, dH = H * h - H * g;
    float fw = 1.0f, fh = 1.0f;
    // A width change counts only above one pixel. When it does, the height must pass the same
    // limit to change with it: dW = 20 with dH = 0.5 alters the width alone. Otherwise the height
    // change is applied whatever its amount.
    if (std::fabs(dW) > 1.0f && std::fabs(dH) > 1.0f) {
        fw = dW / W + 1.0f;
        fh = dH / H + 1.0f;
    } else if (std::fabs(dW) > 1.0f) {
        fw = dW / W + 1.0f;
    } else {
        fh = dH / H + 1.0f;
    }
    w = W * fw;
    hgt = H * fh;
    return true;
}

}  // namespace

// The result is always computed from `r`, not from the present state, so repeated calls during one
// drag do not add up as long as the caller passes the same unchanged reference. The new place goes
// to every key frame, also for a check box, whose size stays.
void CComponentByFrame::StretchComponent(CFunMovie& movie, const CComponentByFrame& r, bool pointEditing, float a,
                                         float b, float c, float d, float e, float f, float g, float h) {
    if (pointEditing || !IsSelectedAndEditable()) return;
    PointF pos;
    float w = 0, hgt = 0;
    if (!Stretched(r, a, b, c, d, e, f, g, h, pos, w, hgt)) return;
    ForEachStateOf(movie, m_pShapeParent, [pos](CComponentByFrame& s) { s.SetPosition(pos); });
    SetWidthInAllFrames(movie, w);
    SetHeightInAllFrames(movie, hgt);
}

// Without a movie at hand this changes a single state and leaves the other key frames alone. A
// `prev` that is null or not a component state is ignored.
void CComponentByFrame::ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f,
                                  float g, float h) {
    const auto* r = dynamic_cast<const CComponentByFrame*>(prev);
    if (!r || !IsSelectedAndEditable()) return;
    PointF pos;
    float w = 0, hgt = 0;
    if (!Stretched(*r, a, b, c, d, e, f, g, h, pos, w, hgt)) return;
    SetPosition(pos);
    // The kinds' size rules, for this state alone.
    const bool checkBox = Kind() == &kCheckBoxKind;
    const auto* slider = dynamic_cast<const CShapeSlider*>(m_pShapeParent);
    // These conditions repeat what the SetWidthInAllFrames and SetHeightInAllFrames overrides do:
    // a check box takes neither value, a horizontal slider the width, a vertical one the height. A
    // kind with a new size rule needs it in both places.
    if (!checkBox && (!slider || slider->IsHorizontal())) m_fWidth = w;
    if (!checkBox && (!slider || !slider->IsHorizontal())) m_fHeight = hgt;
}

// Fractions are cut off, not rounded, and the stored size is not touched: a horizontal slider of
// 120.7 by 40 is drawn 120 by 19.
void CComponentByFrame::DrawnSize(int& w, int& h) const {
    w = static_cast<int>(m_fWidth);
    h = static_cast<int>(m_fHeight);
    if (const auto* slider = dynamic_cast<const CShapeSlider*>(m_pShapeParent); slider && IsSliderState()) {
        // A slider's thickness across is fixed.
        if (slider->IsHorizontal())
            h = 19;
        else
            w = 19;
    }
}

// Place, origin and size are each cut to whole pixels on their own, so the box keeps its size
// while it moves by fractions. With zoom 1.5, x = 10.5, origin 3.9, no offset and width 33, left
// is 15 + 3 = 18 and right is 18 + 49 = 67.
RectI CComponentByFrame::DrawnBox(const BoundsMapping& how) const {
    int w = 0, h = 0;
    DrawnSize(w, h);
    const float x = m_Position.x + how.offset.x, y = m_Position.y + how.offset.y;
    const int left = static_cast<int>(std::trunc(how.zoom * x)) + static_cast<int>(how.origin.x);
    const int top = static_cast<int>(std::trunc(how.zoom * y)) + static_cast<int>(how.origin.y);
    return RectI{left, top, left + static_cast<int>(std::trunc(static_cast<float>(w) * how.zoom)),
                 top + static_cast<int>(std::trunc(static_cast<float>(h) * how.zoom))};
}

// Only an empty extent is widened: a width of 1 at zoom 0.5 is cut to 0 and then becomes 1.
RectI CComponentByFrame::Bounds(const BoundsMapping& how) const {
    RectI r = DrawnBox(how);
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
    return r;
}

RectF CComponentByFrame::BoundsF(const BoundsMapping& how) const {
    // The box where the component stands, not rounded to the pixels it is drawn on: a move by a
    // fraction of a pixel shows in it.
    int w = 0, h = 0;
    // The size still starts from the whole-pixel drawn size; only the place and the zoomed result
    // keep their fractions. With the values zoom 1.5, x = 10.5, origin 3.9 and width 33, left is
    // 19.65 and right is 69.15.
    DrawnSize(w, h);
    const float left = how.zoom * (m_Position.x + how.offset.x) + how.origin.x;
    const float top = how.zoom * (m_Position.y + how.offset.y) + how.origin.y;
    return RectF{left, top, left + std::max(1.0f, static_cast<float>(w) * how.zoom),
                 top + std::max(1.0f, static_cast<float>(h) * how.zoom)};
}

// `set` runs at most once and before the method returns, so it may capture the caller's locals by
// reference. A change made through it shows in every key frame, because the component is shared by
// its states.
bool CComponentByFrame::ForwardToComponent(const std::function<void(CShapeComponent&)>& set) {
    CShapeComponent* component = GetComponent();
    if (!component || !IsSelectedAndEditable()) return false;
    set(*component);
    return true;
}

// The setters store the size directly, without the rules of the kinds, so a check box or slider
// state passes on both its width and its height.
void CComponentByFrame::CopyTo(ShapeByFrame* target) const {
    CSpriteByFrame::CopyTo(target);
    if (auto* t = dynamic_cast<CComponentByFrame*>(target); t && t != this) {
        t->SetWidth(m_fWidth);
        t->SetHeight(m_fHeight);
    }
}

// Clone is virtual, so the copy has the same kind as this state. The caller must pass a component
// of the matching kind, since nothing here compares the two.
std::unique_ptr<ShapeByFrame> CComponentByFrame::DuplicateFor(CShapeComponent* component) const {
    std::unique_ptr<ShapeByFrame> copy = Clone();
    auto* state = dynamic_cast<CComponentByFrame*>(copy.get());
    if (!state) return nullptr;
    state->RebindParent(state->GetShapeParent(), component);
    // Set again after the rebinding, so that the copy ends with this state's size whatever the new
    // parent brings.
    state->SetWidth(m_fWidth);
    state->SetHeight(m_fHeight);
    return copy;
}

// Kinds are compared by address, which works because each KindInfo is an inline constant with one
// address in the whole program. A new kind needs its own line here, or it falls through to 0 like
// a state that is no component.
int ComponentTreeImage(const ShapeByFrame& state) {
    const KindId k = state.Kind();
    if (k == &kScrollBarKind) return 14;
    if (k == &kPushButtonKind) return 15;
    if (k == &kCheckBoxKind) return 16;
    if (k == &kListBoxKind) return 17;
    if (k == &kComboBoxKind) return 18;
    if (k == &kScrollPaneKind) return 19;
    if (k == &kSliderKind) return 20;
    if (k == &kSlideShowKind || k == &kMediaPlayerKind) return 21;
    return 0;
}

}  // namespace glim
