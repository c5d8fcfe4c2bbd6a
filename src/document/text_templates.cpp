#include "document/text_templates.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/text/string_helpers.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "kinds/text/letter_splitter.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"

namespace glim {

namespace {

// How the template's text shapes divide the text.
enum class RippleTextMode { WholeText = 0, Words = 1, Letters = 2 };

// The width a template shape had as it was read, kept in the state's work field so that copies
// of the state carry it.
int& TemplateWidth(ShapeByFrame& s) { return s.m_nWorkingI; }

void StoreTemplateWidths(const OwnedList<CKeyFrame>& frames) {
    for (const auto& kf : frames)
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i)) TemplateWidth(*s) = static_cast<int>(s->GetWidth());
}

bool IsTextParent(const CShapeParent* p) { return p && p->Is(KindTrait::Text); }

std::string TextOf(const CShapeParent& p) {
    std::string text;
    p.GetText(text);
    return text;
}

void MoveFrameShapes(CKeyFrame& kf, float dx, float dy) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) s->MoveBy(dx, dy);
}

// The shape with the largest x (its template width too) and the smallest x of a frame.
struct FrameSpan {
    float largestX = 0;
    float smallestX = 0;
    int largestWidth = 0;
    bool any = false;
};

FrameSpan SpanOf(const CKeyFrame& kf) {
    FrameSpan span;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s) continue;
        const float x = s->Position().x;
        if (!span.any || x > span.largestX) {
            span.largestX = x;
            span.largestWidth = TemplateWidth(*s);
        }
        if (!span.any || x < span.smallestX) span.smallestX = x;
        span.any = true;
    }
    return span;
}

// What each extension pass needs to know.
struct ExtendArgs {
    std::string text;
    std::string path;
    RippleTextMode mode = RippleTextMode::Letters;
    int wordGap = 20;
    int base = 0;
    int templateFrames = 0;
    // Rows of the same letters, one over the other: each row needs a shape for every letter.
    int layers = 1;
};

int NeededParents(const ExtendArgs& a) {
    if (a.layers > 1) return a.layers * app::MbcsLength(a.text);
    return a.mode == RippleTextMode::Words ? app::MbcsCountSpaces(a.text) + 1 : app::MbcsLength(a.text);
}

// Mirrors the y positions of the frame's shapes [from, to): the first takes the last one's, and
// so on to the middle.
void MirrorRun(CKeyFrame& kf, int from, int to) {
    for (int i = from, j = to - 1; i < j; ++i, --j) {
        ShapeByFrame* top = kf.GetShape(i);
        ShapeByFrame* bottom = kf.GetShape(j);
        if (!top || !bottom) continue;
        const float y = top->Position().y;
        top->MoveBy(0, bottom->Position().y - y);
        bottom->MoveBy(0, y - bottom->Position().y);
    }
}

// Reads the template again while the movie's own alternate frames wait aside; the new frames
// end in `copy`, the waiting ones back in place. False when the read failed or brought no new
// shape parent (a pass that adds none would never end).
bool ReadTemplateCopy(CFunDoc& doc, CFunMovie& movie, const ExtendArgs& a, OwnedList<CKeyFrame>& copy) {
    const int parentsBefore = movie.GetShapeParentCount();
    OwnedList<CKeyFrame> waiting = std::move(movie.m_AltFrames);
    movie.m_AltFrames.clear();
    const bool read = LoadMovieFile(doc, movie, a.path, false, true);
    StoreTemplateWidths(movie.m_AltFrames);
    copy = std::move(movie.m_AltFrames);
    movie.m_AltFrames = std::move(waiting);
    if (!read || movie.GetShapeParentCount() <= parentsBefore) {
        copy.clear();
        return false;
    }
    return true;
}

std::unique_ptr<ShapeByFrame> TakeShape(CKeyFrame& kf, int i) {
    ShapeByFrame* s = kf.GetShape(i);
    return s ? kf.RemoveShape(s) : nullptr;
}

// How far right a further copy of the template goes: past the row of alternate frame `frame`,
// then the word gap, or a share of the last letter's width.
float CopyShift(const CFunMovie& movie, int frame, const ExtendArgs& a, float letterShare) {
    const FrameSpan span = SpanOf(*movie.m_AltFrames[static_cast<std::size_t>(frame)]);
    const float width = static_cast<float>(span.largestWidth);
    return span.largestX - span.smallestX + width +
           (a.mode == RippleTextMode::Words ? static_cast<float>(a.wordGap) : std::trunc(letterShare * width));
}

// The new copy's frames give their shapes, moved by the shift, to the alternate frames from
// `first` on (with onlyRight, shapes left of 0 stay where they are); the copy's frames go.
void MoveCopyIn(CFunDoc& doc, CFunMovie& movie, OwnedList<CKeyFrame>& copy, std::size_t first, float shift,
                bool onlyRight) {
    for (std::size_t k = 0; k < copy.size(); ++k) {
        if (first + k >= movie.m_AltFrames.size()) break;
        CKeyFrame& from = *copy[k];
        CKeyFrame& to = *movie.m_AltFrames[first + k];
        while (from.GetShapeCount() > 0) {
            std::unique_ptr<ShapeByFrame> s = TakeShape(from, 0);
            if (!s) break;
            if (!onlyRight || s->Position().x > 0) s->MoveBy(shift, 0);
            to.AddShapeNoUndo(s, &doc);
        }
    }
    copy.clear();
}

// The letters of each further copy animate after the letters before them ("rippleL" continues
// from the last frame, "rippleF" from the first).
int ExtendTemplateInSequence(CFunDoc& doc, CFunMovie& movie, const ExtendArgs& a, bool fromFirst) {
    for (;;) {
        if (movie.GetShapeParentCount() - a.base >= NeededParents(a)) break;
        const int w = movie.GetAltFrameCount();
        if (w == 0) break;
        const CKeyFrame* source = fromFirst ? movie.m_AltFrames.front().get() : movie.m_AltFrames.back().get();
        for (int k = 0; k < a.templateFrames; ++k) movie.AddAltFrame(source->CreateCopyWithCurrentState(doc));
        OwnedList<CKeyFrame> copyFrames;
        if (!ReadTemplateCopy(doc, movie, a, copyFrames)) break;

        MoveCopyIn(doc, movie, copyFrames, static_cast<std::size_t>(w), CopyShift(movie, w - 1, a, 0.3f), false);

        // The new letters stand in their first state in every earlier frame.
        const CKeyFrame& first = *movie.m_AltFrames[static_cast<std::size_t>(w)];
        for (int i = 0; i < w; ++i) {
            CKeyFrame& kf = *movie.m_AltFrames[static_cast<std::size_t>(i)];
            for (int j = kf.GetShapeCount(); j < first.GetShapeCount(); ++j) {
                const ShapeByFrame* s = first.GetShape(j);
                std::unique_ptr<ShapeByFrame> copy = s ? s->Clone() : nullptr;
                if (copy) kf.AddShapeNoUndo(copy, &doc);
            }
        }
    }
    return movie.GetShapeParentCount();
}

// Each copy starts two frames before the previous one ends ("ripple").
int ExtendTemplateOverlapped(CFunDoc& doc, CFunMovie& movie, const ExtendArgs& a) {
    for (;;) {
        if (movie.GetShapeParentCount() - a.base >= NeededParents(a)) break;
        const int w = movie.GetAltFrameCount();
        if (w < 2) break;
        const CKeyFrame* last = movie.m_AltFrames.back().get();
        for (int k = 0; k < a.templateFrames - 2; ++k) movie.AddAltFrame(last->CreateCopyWithCurrentState(doc));
        OwnedList<CKeyFrame> copyFrames;
        if (!ReadTemplateCopy(doc, movie, a, copyFrames)) break;

        MoveCopyIn(doc, movie, copyFrames, static_cast<std::size_t>(w - 2), CopyShift(movie, w - 1, a, 0.6f), true);
    }
    return movie.GetShapeParentCount();
}

// Every copy animates at the same time, side by side; every other copy is mirrored top to bottom,
// each of its rows on its own so that the rows keep their heights.
int ExtendTemplateInParallel(CFunDoc& doc, CFunMovie& movie, const ExtendArgs& a) {
    bool mirror = true;
    for (;;) {
        if (movie.GetShapeParentCount() - a.base >= NeededParents(a)) break;
        OwnedList<CKeyFrame> copyFrames;
        if (!ReadTemplateCopy(doc, movie, a, copyFrames)) break;
        if (mirror) {
            for (const auto& kf : copyFrames) {
                const int run = kf->GetShapeCount() / a.layers;
                for (int layer = 0; layer < a.layers; ++layer) MirrorRun(*kf, layer * run, (layer + 1) * run);
            }
        }
        const std::size_t frames = std::min(copyFrames.size(), movie.m_AltFrames.size());
        for (std::size_t i = 0; i < frames; ++i) {
            CKeyFrame& to = *movie.m_AltFrames[i];
            const FrameSpan span = SpanOf(to);
            const float shift = span.largestX - span.smallestX + static_cast<float>(span.largestWidth) +
                                (a.mode == RippleTextMode::Words ? static_cast<float>(a.wordGap) : 0.0f);
            const CKeyFrame& from = *copyFrames[i];
            for (int j = 0; j < from.GetShapeCount(); ++j) {
                const ShapeByFrame* s = from.GetShape(j);
                std::unique_ptr<ShapeByFrame> copy = s ? s->Clone() : nullptr;
                if (!copy) continue;
                ShapeByFrame* added = copy.get();
                if (to.AddShape(copy, doc)) added->MoveBy(shift, 0);
            }
        }
        copyFrames.clear();
        mirror = !mirror;
    }
    return movie.GetShapeParentCount();
}

ShapeByFrame* ShapeOfParentIn(const CKeyFrame& kf, const CShapeParent* parent, int from, int to) {
    for (int i = from; i < to; ++i)
        if (ShapeByFrame* s = kf.GetShape(i); s && s->GetShapeParent() == parent) return s;
    return nullptr;
}

// Two frames match when no shape of the first has a partner of the same parent in the second
// that differs from it in colour, transparency, transform or position.
bool FramesMatch(const CKeyFrame& x, const CKeyFrame& y) {
    for (int i = 0; i < x.GetShapeCount(); ++i) {
        const ShapeByFrame* a = x.GetShape(i);
        if (!a) continue;
        const ShapeByFrame* b = ShapeOfParentIn(y, a->GetShapeParent(), 0, y.GetShapeCount());
        if (!b) continue;
        const AffineF ta = a->InstanceTransform(), tb = b->InstanceTransform();
        if (a->GetBodyColor() != b->GetBodyColor() || a->GetBodyTrans() != b->GetBodyTrans() || ta.a != tb.a ||
            ta.b != tb.b || ta.c != tb.c || ta.d != tb.d || a->Position().x != b->Position().x ||
            a->Position().y != b->Position().y)
            return false;
    }
    return true;
}

void DropRepeatedFrames(CFunMovie& movie) {
    for (int i = movie.GetAltFrameCount() - 1; i >= 2; --i) {
        const CKeyFrame& a = *movie.m_AltFrames[static_cast<std::size_t>(i)];
        const CKeyFrame& b = *movie.m_AltFrames[static_cast<std::size_t>(i - 1)];
        const CKeyFrame& c = *movie.m_AltFrames[static_cast<std::size_t>(i - 2)];
        if (a.GetShapeCount() == b.GetShapeCount() && b.GetShapeCount() == c.GetShapeCount() && FramesMatch(a, b) &&
            FramesMatch(b, c))
            movie.m_AltFrames.erase(movie.m_AltFrames.begin() + i);
    }
}

// Re-spaces the text shapes of one row, whose parents are `row` from left to right, for the widths
// their new text gave them: each grown shape pushes the row's later shapes right.
void RespaceRow(CKeyFrame& kf, const std::vector<CShapeParent*>& row, int fontSize, int templateSize) {
    std::unordered_map<const CShapeParent*, std::size_t> place;
    for (std::size_t j = 0; j < row.size(); ++j) place.emplace(row[j], j);
    const int shapes = kf.GetShapeCount();
    for (std::size_t j = 0; j < row.size(); ++j) {
        CShapeParent* pj = row[j];
        if (!IsTextParent(pj)) continue;
        CShapeParent* pk = j + 1 < row.size() ? row[j + 1] : pj;
        ShapeByFrame* sj = ShapeOfParentIn(kf, pj, 0, shapes);
        ShapeByFrame* sk = ShapeOfParentIn(kf, pk, 0, shapes);
        if (!sj || !sk) continue;  // a frame without one of the pair leaves it as it is
        int growth = static_cast<int>(sj->GetWidth()) - TemplateWidth(*sj);
        const int gap = static_cast<int>(std::trunc(sk->Position().x)) -
                        static_cast<int>(std::trunc(sj->Position().x)) - TemplateWidth(*sj);
        const double ratio =
            templateSize > 0 ? static_cast<double>(fontSize - templateSize) / static_cast<double>(templateSize) : 0.0;
        const int scaled = ratio > 0 ? static_cast<int>(std::trunc(ratio * gap)) : 0;
        if (scaled < 3 || gap < 3) growth += 3;
        for (int i = 0; i < shapes; ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            const auto later = s ? place.find(s->GetShapeParent()) : place.end();
            if (later != place.end() && later->second > j) s->MoveBy(static_cast<float>(growth), 0);
        }
    }
}

// The template's shape parents from `base` row by row, each row from left to right. A template of
// `layers` rows holds its rows one after another, and every further copy read for a long text
// does the same, so row r takes the r-th share of each copy.
std::vector<std::vector<CShapeParent*>> RowsOf(const CFunMovie& movie, int base, int copySize, int layers) {
    std::vector<std::vector<CShapeParent*>> rows(static_cast<std::size_t>(layers));
    const int count = movie.GetShapeParentCount();
    const int share = std::max(1, copySize / layers);
    for (int i = base; i < count; ++i) {
        const int inCopy = copySize > 0 ? (i - base) % copySize : 0;
        const int row = std::min(inCopy / share, layers - 1);
        rows[static_cast<std::size_t>(row)].push_back(movie.GetShapeParent(i));
    }
    return rows;
}

void DeleteShapesOfParent(CFunMovie& movie, const CShapeParent* parent) {
    for (const auto& kf : movie.m_AltFrames)
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i)
            if (ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent() == parent) kf->RemoveShape(s);
}

// The next piece of the text for a text shape, or false when the text has run out.
struct TextCursor {
    const std::string& text;
    RippleTextMode mode;
    int p = 0;
    bool more = true;

    bool Next(std::string& piece) {
        if (!more) return false;
        const int length = app::MbcsLength(text);
        if (mode == RippleTextMode::WholeText) {
            piece = text;
            return true;
        }
        if (mode == RippleTextMode::Letters) {
            piece = app::MbcsMid(text, p, 1);
            if (++p >= length) more = false;
            return true;
        }
        const int space = app::MbcsFindSpace(text, p);
        if (space < 0) {
            piece = p < length ? app::MbcsMid(text, p, length - p) : std::string();
            more = false;
        } else {
            piece = space > p ? app::MbcsMid(text, p, space - p) : std::string();
            p = space + 1;
        }
        return true;
    }
};

void GiveText(CShapeParent& parent, const std::string& piece, CShapeFont* font, int fontSize) {
    parent.SetText(app::MbcsMid(piece, 0, 12), piece, font, fontSize, 0, 0);
}

void CentreRow(CFunMovie& movie, int offsetX, int offsetY) {
    if (movie.m_AltFrames.empty()) return;
    const CKeyFrame& last = *movie.m_AltFrames.back();
    bool any = false;
    int left = 0, right = 0;
    for (int i = 0; i < last.GetShapeCount(); ++i) {
        const ShapeByFrame* s = last.GetShape(i);
        if (!s) continue;
        const RectI box = s->Bounds();
        left = any ? std::min(left, box.left) : box.left;
        right = any ? std::max(right, box.right) : box.right;
        any = true;
    }
    const int mid = (left + right) / 2;
    for (const auto& kf : movie.m_AltFrames)
        MoveFrameShapes(*kf, static_cast<float>(kTemplateRowCentre - mid + offsetX), static_cast<float>(offsetY));
}

}  // namespace

void ApplyTemplateColours(const ColourTable& colours, CFunMovie& movie) {
    for (int i = 0; i < ColourTable::kEntries && colours.entries[i].inUse; ++i) ApplyColourEntry(colours, movie, i);
}

void StretchTemplateFrames(CFunDoc& doc, CFunMovie& movie, int stretch, int frameLimit) {
    if (stretch <= 1) return;
    for (int n = movie.GetAltFrameCount() - 1; n >= 1; --n) {
        CKeyFrame* g = movie.m_AltFrames[static_cast<std::size_t>(n - 1)].get();
        CKeyFrame* next = movie.m_AltFrames[static_cast<std::size_t>(n)].get();
        DeleteFrameTweens(movie);
        const int t = std::max(1, (g->GetTweenCountFor(doc) + 1) / stretch);
        const int span = stretch * t - 1;
        g->SetTweenCount(span, doc);
        g->RelinkShapes(doc, 0, 0);
        int needed = 0;
        for (int i = 0; i < g->GetShapeCount(); ++i)
            if (const ShapeByFrame* s = g->GetShape(i)) s->CountNeededTweens(&needed, 0);
        movie.ResetTweens(needed);
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie.GetShapeParent(i)) p->m_nTweenCounter = 0;
        // The tweens of this span alone: towards the next frame, no neighbours further off.
        TweenBuildArgs args;
        args.doc = &doc;
        args.movie = &movie;
        args.context = &doc;
        args.tweenCount = span;
        args.next[0] = next;
        args.nextCount[0] = next->GetTweenCountFor(doc);
        args.groupStart = args.groupEnd = RectI{0, 1, 0, 1};
        for (int i = 0; i < g->GetShapeCount(); ++i)
            if (ShapeByFrame* s = g->GetShape(i)) BuildStateTweens(doc.Kinds(), *s, args, movie, doc);
        g->SetTweenCount(t, doc);

        for (int k = 1; k < stretch; ++k) {
            std::unique_ptr<CKeyFrame> copy = g->CreateCopyWithCurrentState(doc);
            if (!copy) continue;
            copy->SetTweenCount(t, doc);
            for (int i = 0; i < movie.GetTweenCount(); ++i) {
                const CTweenShape* tween = movie.GetTween(i);
                if (!tween || tween->IsMaskTween()) continue;
                std::unique_ptr<ShapeByFrame> state = tween->MakeStateAt(k * t);
                if (!state) continue;
                CShapeParent* parent = state->GetShapeParent();
                copy->ReplaceShapeOfParent(parent, std::move(state), &doc);
            }
            movie.m_AltFrames.insert(movie.m_AltFrames.begin() + (n + k - 1), std::move(copy));
        }
    }
    DeleteFrameTweens(movie);
    if (frameLimit > 0 && movie.GetAltFrameCount() > frameLimit)
        movie.m_AltFrames.resize(static_cast<std::size_t>(frameLimit));
}

void ApplyTemplateSpeed(CFunDoc& doc, CFunMovie& movie, int speed) {
    if (speed == kTemplateSpeedMedium) return;
    for (int i = movie.GetAltFrameCount() - 2; i >= 0; --i) {
        CKeyFrame& kf = *movie.m_AltFrames[static_cast<std::size_t>(i)];
        const int n = kf.GetTweenCountFor(doc);
        int count;
        switch (speed) {
            case 0:
                count = 3 * n;
                break;
            case 1:
                count = 2 * n;
                break;
            case 3:
                count = std::max(1, n / 2);
                break;
            default:
                count = std::max(1, n / 3);
                break;
        }
        kf.SetTweenCount(count, doc);
    }
}

int ApplyTemplateTiming(CFunDoc& doc, CFunMovie& movie, const ColourTable& colours, const TemplateTiming& timing) {
    ApplyTemplateColours(colours, movie);
    for (const auto& kf : movie.m_AltFrames)
        MoveFrameShapes(*kf, static_cast<float>(timing.offsetX), static_cast<float>(timing.offsetY));
    StretchTemplateFrames(doc, movie, timing.stretch, timing.frameLimit);
    ApplyTemplateSpeed(doc, movie, timing.speed);
    return movie.GetAltFrameCount();
}

int ReadTextTemplate(CFunDoc& doc, CFunMovie& movie, const std::string& path) {
    // The read first drops the earlier staged frames and the objects only they used: counted
    // before that, the template's first object would lie past where it lands, and a template read
    // again would keep its sample text.
    movie.DeleteAltFrames();
    movie.CleanUpObjects();
    const int base = movie.GetShapeParentCount();
    return LoadMovieFile(doc, movie, path, true, true) ? base : -1;
}

int GenerateRipple(CFunDoc& doc, CFunMovie& movie, const ColourTable& colours, int baseIndex,
                   const RippleRequest& request) {
    const std::string& text = request.text;
    if (text.empty()) return 0;
    const int base = std::clamp(baseIndex, 0, movie.GetShapeParentCount());
    StoreTemplateWidths(movie.m_AltFrames);

    bool letters = true, allSame = true;
    std::string previous = "-1";
    int templateSize = 0;
    bool sizeTaken = false;
    for (int i = base; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* p = movie.GetShapeParent(i);
        if (!IsTextParent(p)) continue;
        const std::string t = TextOf(*p);
        if (app::MbcsLength(t) > 1) letters = false;
        if (previous != "-1" && previous != t) allSame = false;
        previous = t;
        if (!sizeTaken) {
            templateSize = p->GetFontSize();
            sizeTaken = true;
        }
    }
    const RippleTextMode mode = letters   ? RippleTextMode::Letters
                                : allSame ? RippleTextMode::WholeText
                                          : RippleTextMode::Words;

    int wordGap = 20;
    if (mode == RippleTextMode::Words && !movie.m_AltFrames.empty()) {
        const CKeyFrame& last = *movie.m_AltFrames.back();
        ShapeByFrame* s0 = last.GetShapeCount() >= 2 ? last.GetShape(0) : nullptr;
        ShapeByFrame* s1 = s0 ? last.GetShape(1) : nullptr;
        if (s0 && s1)
            wordGap = static_cast<int>(
                std::trunc(s1->Position().x - s0->Position().x - static_cast<float>(TemplateWidth(*s0)) + 0.9f));
    }

    const std::string kind = doc.m_Settings.m_strRippleMode;
    // "2layers": two rows of the same letters, one over the other, each taking the whole text.
    const int layers = kind == "2layers" ? 2 : 1;
    const int copySize = movie.GetShapeParentCount() - base;
    if (mode != RippleTextMode::WholeText) {
        ExtendArgs a{text, request.templatePath, mode, wordGap, base, movie.GetAltFrameCount(), layers};
        if (kind == "rippleL" || kind == "rippleF")
            ExtendTemplateInSequence(doc, movie, a, kind == "rippleF");
        else if (kind == "ripple")
            ExtendTemplateOverlapped(doc, movie, a);
        else
            ExtendTemplateInParallel(doc, movie, a);
    }

    ApplyTemplateColours(colours, movie);

    CShapeFont* font = movie.FindShapeFont(request.face, request.weight, request.italic, request.charSet, 0, 0, 0);
    if (!font) {
        auto made = std::make_unique<CShapeFont>(request.face, request.weight, request.italic, request.charSet);
        font = made.get();
        movie.AddShapeFont(std::move(made));
    }
    SplitTextIntoLetters(movie, *font, text);

    // The text over the template's text shapes, each row from its start (a row of two layers
    // takes single letters); those left without text leave every frame.
    const std::vector<std::vector<CShapeParent*>> rows = RowsOf(movie, base, copySize, layers);
    for (const auto& row : rows) {
        TextCursor cursor{text, layers > 1 ? RippleTextMode::Letters : mode};
        for (CShapeParent* p : row) {
            if (!IsTextParent(p)) continue;
            std::string piece;
            if (cursor.Next(piece))
                GiveText(*p, piece, font, request.fontSize);
            else
                DeleteShapesOfParent(movie, p);
        }
    }

    for (int i = movie.GetAltFrameCount() - 1; i >= 0; --i)
        if (movie.m_AltFrames[static_cast<std::size_t>(i)]->GetShapeCount() == 0)
            movie.m_AltFrames.erase(movie.m_AltFrames.begin() + i);
    DropRepeatedFrames(movie);

    if (layers > 1 || mode != RippleTextMode::WholeText)
        for (const auto& kf : movie.m_AltFrames)
            for (const auto& row : rows) RespaceRow(*kf, row, request.fontSize, templateSize);

    CentreRow(movie, request.timing.offsetX, request.timing.offsetY);
    StretchTemplateFrames(doc, movie, request.timing.stretch, request.timing.frameLimit);
    ApplyTemplateSpeed(doc, movie, request.timing.speed);
    return movie.GetAltFrameCount();
}

}  // namespace glim
