#include "export/swf/movie_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"

namespace glim::swf {

namespace {

const OwnedList<CKeyFrame>& FramesOf(const CFunMovie& movie, bool altFrames) {
    return altFrames ? movie.m_AltFrames : movie.m_KeyFrames;
}

int TweensOf(const CFunMovie& movie, const CKeyFrame& kf) {
    if (const MovieContext* doc = movie.GetDocument()) return kf.GetTweenCountFor(*doc);
    return kf.m_nTweens < 0 ? 0 : kf.m_nTweens;
}

// The state of parent that a frame holds (a group answers for its members), or null.
ShapeByFrame* StateIn(const CKeyFrame& kf, const CShapeParent* parent) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i))
            if (ShapeByFrame* found = s->FindOfParent(parent)) return found;
    return nullptr;
}

// The frames that may hold a state of a parent, in order: those with a state of the parent's own,
// and every frame with a group state, which answers for its members' parents too. Walking these
// instead of asking every frame for every parent keeps a movie of many shapes, each in a few
// frames, from costing parents times frames.
class FramesHolding {
public:
    explicit FramesHolding(const OwnedList<CKeyFrame>& frames) {
        for (size_t j = 0; j < frames.size(); ++j) {
            const FrameState* state = frames[j] ? frames[j]->GetCurrentState() : nullptr;
            if (!state) continue;
            bool group = false;
            for (const auto& s : state->m_Shapes) {
                if (!s) continue;
                group = group || s->m_nTreeState != 0;
                m_Own.push_back({s->GetShapeParent(), j});
            }
            if (group) m_Groups.push_back(j);
        }
        const auto before = [](const Own& x, const Own& y) {
            return std::less<>{}(x.parent, y.parent) || (x.parent == y.parent && x.frame < y.frame);
        };
        // Shapes made in the order of the frames that show them are often listed in order already.
        if (!std::is_sorted(m_Own.begin(), m_Own.end(), before)) std::sort(m_Own.begin(), m_Own.end(), before);
        m_Own.erase(std::unique(m_Own.begin(), m_Own.end(),
                                [](const Own& x, const Own& y) { return x.parent == y.parent && x.frame == y.frame; }),
                    m_Own.end());
    }

    void Of(const CShapeParent* parent, std::vector<size_t>& out) const {
        out.clear();
        // Parents asked in the order they were made mostly come in the order of their addresses:
        // the entries after the last parent's are looked at first, and searched only when they are
        // not this parent's.
        auto first = m_Own.begin() + static_cast<std::ptrdiff_t>(m_next);
        const bool after = first == m_Own.begin() || std::less<>{}((first - 1)->parent, parent);
        if (!after || (first != m_Own.end() && std::less<>{}(first->parent, parent)))
            first = std::partition_point(m_Own.begin(), m_Own.end(),
                                         [&](const Own& o) { return std::less<>{}(o.parent, parent); });
        auto it = m_Groups.begin();
        for (; first != m_Own.end() && first->parent == parent; ++first) {
            for (; it != m_Groups.end() && *it < first->frame; ++it) out.push_back(*it);
            if (it != m_Groups.end() && *it == first->frame) ++it;
            out.push_back(first->frame);
        }
        m_next = static_cast<size_t>(first - m_Own.begin());
        out.insert(out.end(), it, m_Groups.end());
    }

private:
    struct Own {
        const CShapeParent* parent;
        size_t frame;
    };
    std::vector<Own> m_Own;
    std::vector<size_t> m_Groups;
    mutable size_t m_next = 0;  // past the last parent's entries
};

template <class Pred>
int AnyParent(const CFunMovie& movie, Pred pred) {
    for (const auto& p : movie.m_ShapeParents)
        if (p && pred(*p)) return 1;
    return 0;
}

}  // namespace

int GetExportFrameCount(const CFunMovie& movie) {
    const int A = static_cast<int>(movie.m_KeyFrames.size());
    const int B = static_cast<int>(movie.m_AltFrames.size());
    const int o = movie.m_AltShow.offset;
    const bool altOnly = movie.m_AltShow.alone;
    const bool merged = movie.m_AltShow.merged;
    int n = altOnly ? B : A;
    if (!altOnly && merged && B + o > n) n = B + o;
    int sum = 0;
    for (int i = 0; i <= n - 2; ++i) {
        int c = 0;
        if (!altOnly && i < A && movie.m_KeyFrames[static_cast<size_t>(i)])
            c = TweensOf(movie, *movie.m_KeyFrames[static_cast<size_t>(i)]);
        int j = i - o;
        if ((altOnly || merged) && j >= 0 && j < B && movie.m_AltFrames[static_cast<size_t>(j)])
            c = TweensOf(movie, *movie.m_AltFrames[static_cast<size_t>(j)]);
        sum += c + 1;
    }
    return sum + 1;
}

void ComputeFilterFrameSpans(CFunMovie& movie) {
    const auto& frames = movie.m_KeyFrames;
    const auto filtered = [](const auto& p) { return p && p->HasFilter() && p->GetUseCount() > 0; };
    if (std::none_of(movie.m_ShapeParents.begin(), movie.m_ShapeParents.end(), filtered)) return;
    // The parents of each key frame's own states: a shape found there needs no walk through the
    // frame's states (and group members); one that is not is looked for the long way.
    std::vector<std::unordered_set<const CShapeParent*>> own(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i])
            for (int k = 0; k < frames[i]->GetShapeCount(); ++k)
                if (const ShapeByFrame* s = frames[i]->GetShape(k)) own[i].insert(s->GetShapeParent());
    for (const auto& p : movie.m_ShapeParents) {
        if (!filtered(p)) continue;
        p->m_nFilterPlacements = 0;
        int count = 0, first = -1, last = -1;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!frames[i] || (!own[i].contains(p.get()) && !StateIn(*frames[i], p.get()))) continue;
            ++count;
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
        }
        if (count == 0) continue;
        int span = 0;
        for (int i = first; i <= last; ++i)
            span += (frames[static_cast<size_t>(i)] ? TweensOf(movie, *frames[static_cast<size_t>(i)]) : 0) + 1;
        if (last == static_cast<int>(frames.size()) - 1 && frames[static_cast<size_t>(last)])
            span -= TweensOf(movie, *frames[static_cast<size_t>(last)]);
        p->m_nFilterFrameSpan = span == 0 ? 1 : span;
    }
}

void ComputeRotationCentres(CFunMovie& movie, bool altFrames) {
    const auto& frames = FramesOf(movie, altFrames);
    // Only symbols ask which frames hold them: a movie without any never lists its frames' shapes.
    std::optional<FramesHolding> held;
    std::vector<size_t> candidates;
    for (const auto& pp : movie.m_ShapeParents) {
        if (!pp) continue;
        CShapeParent& P = *pp;
        const KindId kind = P.Kind();
        if (!kind->Has(KindTrait::Symbol) || kind->Has(KindTrait::Button) || P.GetNuFlag()) {
            P.m_bRotCentreSet = 0;
            continue;
        }
        // The scale is asked for once a pair of frames turns the shape (most shapes have none).
        double s = 0;
        bool failed = false, found = false, havePrevious = false;
        double pv = 0, py = 0, pz = 0, pw = 0;
        // Only frames next to each other that both hold the parent make a pair.
        if (!held) held.emplace(frames);
        held->Of(&P, candidates);
        ShapeByFrame* later = nullptr;
        size_t laterFrame = SIZE_MAX;
        for (size_t c = 0; c + 1 < candidates.size() && !failed; ++c) {
            const size_t j = candidates[c];
            if (candidates[c + 1] != j + 1) continue;
            ShapeByFrame* E = laterFrame == j ? later : frames[j]->FindLastShapeOfParent(&P);
            later = frames[j + 1]->FindLastShapeOfParent(&P);
            laterFrame = j + 1;
            if (!E || !later) continue;
            const ShapeByFrame& L = *later;
            const AffineF t1 = E->InstanceTransform(), t2 = L.InstanceTransform();
            double a1 = t1.a, d1 = t1.d, b1 = t1.b, c1 = t1.c;
            double a2 = t2.a, d2 = t2.d, b2 = t2.b, c2 = t2.c;
            double det1 = a1 * d1 - b1 * c1, det2 = a2 * d2 - b2 * c2;
            // Only pure rotations (no skew, no scaling) qualify.
            if (!(std::fabs(b1 + c1) < 0.05 && std::fabs(b2 + c2) < 0.05 && std::fabs(b1) <= 1.05 &&
                  std::fabs(b2) <= 1.05 && std::fabs(det1 - det2) < 0.05 * std::fabs(det1))) {
                failed = true;
                break;
            }
            if (std::fabs(b1 - b2) < 0.05 || std::fabs(c1 - c2) < 0.05 || std::fabs(a1 - a2) < 0.05 ||
                std::fabs(d1 - d2) < 0.05)
                continue;  // this pair does not rotate
            if (s == 0) s = kind->Has(KindTrait::Text) ? P.GetFontSize() / 51.0 : 1.0;
            double A1 = a1 * s, A2 = a2 * s, D1 = d1 * s, D2 = d2 * s, B1 = b1 * s, B2 = b2 * s, C1 = c1 * s,
                   C2 = c2 * s;
            double dx = E->Position().x - L.Position().x, dy = E->Position().y - L.Position().y;
            double dA = A1 - A2, dD = D1 - D2, dB = B1 - B2, dC = C1 - C2;
            double rA = 1 / dA, rB = 1 / dB, rC = 1 / dC, rD = 1 / dD;
            double V = -(dx * rC - dy * rD) / (dA * rC - dB * rD);
            double Y = -(dx * rA - dy * rB) / (dC * rA - dD * rB);
            double Z = A1 * V + C1 * Y + E->Position().x;
            double W = D1 * Y + B1 * V + E->Position().y;
            V = static_cast<float>(V), Y = static_cast<float>(Y), Z = static_cast<float>(Z), W = static_cast<float>(W);
            if (!std::isfinite(V) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W)) {
                failed = true;
                break;
            }
            if (havePrevious) {
                if (std::fabs(V - pv) > 5.0 || std::fabs(Y - py) > 5.0 || std::fabs(Z - pz) > 5.0 ||
                    std::fabs(W - pw) > 5.0) {
                    failed = true;
                    break;
                }
                found = true;
            }
            havePrevious = true;
            pv = V, py = Y, pz = Z, pw = W;
        }
        if (!failed && found) {
            P.m_bRotCentreSet = 1;
            P.m_RotCentreOwn = PointF{static_cast<float>(pv), static_cast<float>(py)};
            P.m_RotCentreStage = PointF{static_cast<float>(pz), static_cast<float>(pw)};
        } else {
            P.m_bRotCentreSet = 0;
            P.m_RotCentreOwn = P.m_RotCentreStage = PointF{};
        }
    }
}

void ForgetRotationCentres(CFunMovie& movie) {
    for (const auto& p : movie.m_ShapeParents)
        if (p) p->m_bRotCentreSet = 0;
}

void SetSoundExportId(CFunMovie& movie, const std::string& fileName, int id) {
    for (const auto& s : movie.m_Sounds)
        if (s && s->m_nCharacterId < 0 && s->GetFileName() == fileName) s->m_nCharacterId = id;
}

void SetBitmapExportId(CFunMovie& movie, const std::string& fileName, int id) {
    for (const auto& b : movie.m_ShapeBitmaps)
        if (b && b->m_nCharacterId < 0 && b->GetFileName() == fileName) b->m_nCharacterId = id;
}

bool HasMotionScript(const CFunMovie& movie) {
    return AnyParent(movie, [](const CShapeParent& p) { return p.HasMotionScript() != 0; });
}

bool HasMotionScriptOfKind(const CFunMovie& movie, int kind) {
    return AnyParent(movie, [kind](const CShapeParent& p) {
        return kind == -1 ? p.HasMotionScript() != 0 : p.HasMotionScriptOfKind(kind) != 0;
    });
}

bool Has3dEffect(const CFunMovie& movie) {
    return AnyParent(movie, [](const CShapeParent& p) { return p.Has3dEffect() != 0; });
}

bool NeedsPlayer8(const CShapeParent& p) {
    // Most shapes have no filter list: it is looked at before the filters are asked.
    return p.GetBlendMode() > 1 || (!p.Effects(EffectList::Filters).empty() && p.HasFilter()) ||
           (p.Holders() && p.Holders()->IsCachedAsBitmap());
}

bool HasFlash8Feature(const CFunMovie& movie) { return AnyParent(movie, NeedsPlayer8); }

}  // namespace glim::swf
