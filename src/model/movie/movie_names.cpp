// Default instance names of addressable shapes, default labels, and the
// instance-name checks of the export.

#include <string>
#include <string_view>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_strings.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {
// Class names of the component kinds, which all carry KindTrait::Component.
constexpr std::string_view kScrollBarClass = "ShapeScrollBar";
// These names must match the parentClass of the registered kinds letter for letter. One that
// matched nothing would make CountUsedOfKind answer 0, and numbering would begin at 1 every time.
constexpr std::string_view kPushButtonClass = "ShapePushButton";
constexpr std::string_view kCheckBoxClass = "ShapeCheckBox";
constexpr std::string_view kSliderClass = "ShapeSlider";
constexpr std::string_view kListBoxClass = "ShapeListBox";
constexpr std::string_view kComboBoxClass = "ShapeComboBox";
constexpr std::string_view kScrollPaneClass = "ShapeScrollPane";
constexpr std::string_view kSlideShowClass = "ShapeSlideShow";
constexpr std::string_view kMediaPlayerClass = "ShapeMediaPlayer";
}  // namespace

// Searches the key frames in turn and stops at the first that has a shape of this parent. Callers
// that loop over parents test the cheaper conditions first, since this can walk the whole movie.
int CFunMovie::AnyKeyFrameUses(const CShapeParent* p) const {
    for (auto& kf : m_KeyFrames) {
        if (kf && kf->FindShapeOfParent(const_cast<CShapeParent*>(p))) return 1;
    }
    return 0;
}

int CFunMovie::CountUsedOfKind(KindTrait trait, std::string_view parentClass, bool usedOnly) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        if (!p || !p->Is(trait)) continue;
        // An empty class accepts every kind with the trait. Components need the class as well,
        // because the trait alone would count scroll bars and sliders together.
        if (!parentClass.empty() && p->Kind()->parentClass != parentClass) continue;
        if (usedOnly && !AnyKeyFrameUses(p.get())) continue;
        ++n;
    }
    return n;
}

// Looks at parents of every kind, not just the one being numbered, so a button cannot get a name a
// text field holds. With usedOnly, an unused holder does not end the search, as a later parent of
// the same name may be in use.
bool CFunMovie::IsNameTaken(const std::string& name, bool usedOnly) const {
    for (auto& p : m_ShapeParents) {
        if (!p || p->GetName() != name) continue;
        if (usedOnly && !AnyKeyFrameUses(p.get())) continue;
        return true;
    }
    return false;
}

void CFunMovie::MakeUniqueName(std::string& out, KindTrait trait, std::string_view parentClass, bool usedOnly,
                               const std::string& prefix) const {
    // The count is only the starting point and gaps are not filled: with txt1 and txt3 in use the
    // count is 2, txt3 is tried and found taken, and txt4 is the answer. The last number tried is
    // 999; if none is free, or the count is already 999 or more, the result is the prefix with
    // "1a".
    const int n = CountUsedOfKind(trait, parentClass, usedOnly);
    for (int i = n + 1; i < 1000; ++i) {
        std::string candidate = prefix + std::to_string(i);
        if (!IsNameTaken(candidate, usedOnly)) {
            out = candidate;
            return;
        }
    }
    out = prefix + "1a";
}

void CFunMovie::MakeUniqueSwfName(std::string& out) const {
    MakeUniqueName(out, KindTrait::EmbeddedSwf, {}, true, "swf");
}
void CFunMovie::MakeUniqueFlvName(std::string& out) const { MakeUniqueName(out, KindTrait::Flv, {}, true, "flv"); }
// A nonzero bCountAll also considers parents that no key frame uses, hence the negation into
// usedOnly. If the one text field is named txt1 and is unused, 0 gives txt1 again and 1 gives
// txt2.
void CFunMovie::MakeUniqueTextFieldName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, KindTrait::TextField, {}, !bCountAll, "txt");
}
void CFunMovie::MakeUniqueMovieClipName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, KindTrait::SpriteLike, {}, !bCountAll, "mc");
}
void CFunMovie::MakeUniqueButtonName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, KindTrait::Button, {}, !bCountAll, "btn");
}
void CFunMovie::MakeUniqueScrollBarName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kScrollBarClass, true, kScrollBarWord);
}
void CFunMovie::MakeUniquePushButtonName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kPushButtonClass, true, kPushButtonWord);
}
void CFunMovie::MakeUniqueCheckBoxName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kCheckBoxClass, true, kCheckBoxWord);
}
void CFunMovie::MakeUniqueSliderName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kSliderClass, true, kSliderWord);
}
void CFunMovie::MakeUniqueListBoxName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kListBoxClass, true, kListBoxWord);
}
void CFunMovie::MakeUniqueComboBoxName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kComboBoxClass, true, kComboBoxWord);
}
// The words differ here: the name is built from the content pane word, but the class counted is
// that of the scroll pane.
void CFunMovie::MakeUniqueContentPaneName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kScrollPaneClass, true, kContentPaneWord);
}
void CFunMovie::MakeUniqueSlideShowName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kSlideShowClass, true, kSlideShowWord);
}
void CFunMovie::MakeUniqueMediaPlayerName(std::string& out) const {
    MakeUniqueName(out, KindTrait::Component, kMediaPlayerClass, true, kMediaPlayerWord);
}

// Unlike the instance names, the label is a count plus one with no test for a free name. In use
// here means a nonzero use count, not a search of the key frames. With four used parents of which
// one is a text, three are counted and the label is S4.
void CFunMovie::MakeShapeLabel(std::string& out) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        if (!p || p->GetUseCount() == 0) continue;
        const KindInfo& k = *p->Kind();
        if (k.Has(KindTrait::Component) || k.Has(KindTrait::Flv) || k.Has(KindTrait::Text) ||
            k.Has(KindTrait::SpriteLike) || k.Has(KindTrait::TextField))
            continue;
        ++n;
    }
    out = "S" + std::to_string(n + 1);
}

void CFunMovie::MakeBonesLabel(std::string& out) const { out = "B" + std::to_string(GetBonesParentCount() + 1); }

// Has the same letter as MakeShapeLabel but numbers from the symbol glyph parents, so the two
// sequences run independently.
void CFunMovie::MakeSymbolLabel(std::string& out) const { out = "S" + std::to_string(GetSymbolGlyphParentCount() + 1); }

void CFunMovie::MakeGroupLabel(std::string& out) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        // Groups with a use count of zero are passed over, so the number follows the groups in use
        // and can go down again.
        if (p && p->GetUseCount() != 0 && p->Is(KindTrait::Group)) ++n;
    }
    out = "G" + std::to_string(n + 1);
}

namespace {
// Decides whose name matters to the checks below: a motion script or a 3D effect makes the name
// count even for a kind without the instance-name trait.
bool CarriesName(const CShapeParent& p) {
    return p.Is(KindTrait::HasInstanceName) || p.HasMotionScript() || p.Has3dEffect();
}
}  // namespace

bool CFunMovie::IsInstanceNameUsed(const std::string& name) const {
    for (auto& p : m_ShapeParents) {
        if (!p || !CarriesName(*p) || p->GetName() != name) continue;
        return AnyKeyFrameUses(p.get());
    }
    return 0;
}

// The given parent must appear in some key frame, otherwise the answer is false, as it is for
// null. The other holder of the name needs only to pass CarriesName; its use is not looked up.
bool CFunMovie::HasDuplicateInstanceName(const CShapeParent* parent) const {
    if (!parent || !AnyKeyFrameUses(parent)) return 0;
    for (auto& p : m_ShapeParents) {
        if (!p || p.get() == parent || !CarriesName(*p)) continue;
        if (p->GetName() == parent->GetName()) return 1;
    }
    return 0;
}

// The name is passed separately, so it may be one that `parent` does not hold yet; `parent` itself
// is excluded by address. A match counts only for a sprite-like kind or a parent with a motion
// script or 3D effect, whether or not a key frame uses it.
bool CFunMovie::IsClipNameShared(const CShapeParent& parent, const std::string& name) const {
    for (auto& p : m_ShapeParents) {
        if (!p || p.get() == &parent || p->GetName() != name) continue;
        if (p->Is(KindTrait::SpriteLike) || p->HasMotionScript() || p->Has3dEffect()) return true;
    }
    return false;
}

int CFunMovie::AnyDuplicateInstanceNames() const {
    for (std::size_t i = 0; i < m_ShapeParents.size(); ++i) {
        const CShapeParent* a = m_ShapeParents[i].get();
        if (!a || !a->Is(KindTrait::HasInstanceName)) continue;
        // Starting at i + 1 compares each pair once and never a parent with itself. For btn1,
        // txt1, btn1 the first and third match and the search stops. Only the instance-name trait
        // qualifies here, which is narrower than CarriesName.
        for (std::size_t j = i + 1; j < m_ShapeParents.size(); ++j) {
            const CShapeParent* b = m_ShapeParents[j].get();
            if (b && b->Is(KindTrait::HasInstanceName) && a->GetName() == b->GetName()) return 1;
        }
    }
    return 0;
}

}  // namespace glim
