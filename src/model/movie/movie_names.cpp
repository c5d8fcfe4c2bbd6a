// Default instance names of addressable shapes, default labels, and the
// instance-name checks of the export.

#include <string>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_strings.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {
using KindTest = int (CShapeParent::*)() const;
}

int CFunMovie::AnyKeyFrameUses(const CShapeParent* p) const {
    for (auto& kf : m_KeyFrames) {
        if (kf && kf->FindShapeOfParent(const_cast<CShapeParent*>(p))) return 1;
    }
    return 0;
}

int CFunMovie::CountUsedOfKind(KindTest kindTest, bool usedOnly) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        if (!p || !(p.get()->*kindTest)()) continue;
        if (usedOnly && !AnyKeyFrameUses(p.get())) continue;
        ++n;
    }
    return n;
}

bool CFunMovie::IsNameTaken(const std::string& name, bool usedOnly) const {
    for (auto& p : m_ShapeParents) {
        if (!p || p->GetName() != name) continue;
        if (usedOnly && !AnyKeyFrameUses(p.get())) continue;
        return true;
    }
    return false;
}

void CFunMovie::MakeUniqueName(std::string& out, KindTest kindTest, bool usedOnly, const std::string& prefix) const {
    const int n = CountUsedOfKind(kindTest, usedOnly);
    for (int i = n + 1; i < 1000; ++i) {
        std::string candidate = prefix + std::to_string(i);
        if (!IsNameTaken(candidate, usedOnly)) {
            out = candidate;
            return;
        }
    }
    out = prefix + "1a";
}

void CFunMovie::MakeUniqueSwfName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsEmbeddedSwf, true, "swf"); }
void CFunMovie::MakeUniqueFlvName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsFlv, true, "flv"); }
void CFunMovie::MakeUniqueTextFieldName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, &CShapeParent::IsTextField, !bCountAll, "txt");
}
void CFunMovie::MakeUniqueMovieClipName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, &CShapeParent::IsSprite, !bCountAll, "mc");
}
void CFunMovie::MakeUniqueButtonName(std::string& out, int bCountAll) const {
    MakeUniqueName(out, &CShapeParent::IsButton, !bCountAll, "btn");
}
void CFunMovie::MakeUniqueScrollBarName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsScrollBar, true, kScrollBarWord); }
void CFunMovie::MakeUniquePushButtonName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsPushButton, true, kPushButtonWord); }
void CFunMovie::MakeUniqueCheckBoxName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsCheckBox, true, kCheckBoxWord); }
void CFunMovie::MakeUniqueSliderName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsSlider, true, kSliderWord); }
void CFunMovie::MakeUniqueListBoxName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsListBox, true, kListBoxWord); }
void CFunMovie::MakeUniqueComboBoxName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsComboBox, true, kComboBoxWord); }
void CFunMovie::MakeUniqueContentPaneName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsScrollPane, true, kContentPaneWord); }
void CFunMovie::MakeUniqueSlideShowName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsSlideShow, true, kSlideShowWord); }
void CFunMovie::MakeUniqueMediaPlayerName(std::string& out) const { MakeUniqueName(out, &CShapeParent::IsMediaPlayer, true, kMediaPlayerWord); }

void CFunMovie::MakeShapeLabel(std::string& out) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        if (!p || p->GetUseCount() == 0) continue;
        if (p->IsComponentShape() || p->IsFlv() || p->IsText() || p->IsSprite() || p->IsTextField()) continue;
        ++n;
    }
    out = "S" + std::to_string(n + 1);
}

void CFunMovie::MakeBonesLabel(std::string& out) const { out = "B" + std::to_string(GetBonesParentCount() + 1); }

void CFunMovie::MakeSymbolLabel(std::string& out) const { out = "S" + std::to_string(GetSymbolGlyphParentCount() + 1); }

void CFunMovie::MakeGroupLabel(std::string& out) const {
    int n = 0;
    for (auto& p : m_ShapeParents) {
        if (p && p->GetUseCount() != 0 && p->IsGroup()) ++n;
    }
    out = "G" + std::to_string(n + 1);
}

namespace {
bool CarriesName(const CShapeParent& p) { return p.HasInstanceName() || p.HasMotionScript() || p.Has3dEffect(); }
}  // namespace

int CFunMovie::IsInstanceNameUsed(const std::string& name) const {
    for (auto& p : m_ShapeParents) {
        if (!p || !CarriesName(*p) || p->GetName() != name) continue;
        return AnyKeyFrameUses(p.get());
    }
    return 0;
}

int CFunMovie::HasDuplicateInstanceName(const CShapeParent* parent) const {
    if (!parent || !AnyKeyFrameUses(parent)) return 0;
    for (auto& p : m_ShapeParents) {
        if (!p || p.get() == parent || !CarriesName(*p)) continue;
        if (p->GetName() == parent->GetName()) return 1;
    }
    return 0;
}

int CFunMovie::AnyDuplicateInstanceNames() const {
    for (std::size_t i = 0; i < m_ShapeParents.size(); ++i) {
        const CShapeParent* a = m_ShapeParents[i].get();
        if (!a || !a->HasInstanceName()) continue;
        for (std::size_t j = i + 1; j < m_ShapeParents.size(); ++j) {
            const CShapeParent* b = m_ShapeParents[j].get();
            if (b && b->HasInstanceName() && a->GetName() == b->GetName()) return 1;
        }
    }
    return 0;
}

}  // namespace glim
