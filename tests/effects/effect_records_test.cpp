// Every effect, band, preloader and parameter record through a document body:
// written, read back and written again the same, and each damaged token
// refused with the reader's message.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/builtin.h"
#include "effects/filter/filters.h"
#include "effects/letter/by_char.h"
#include "effects/letter/float_to_center.h"
#include "effects/preloader/preloaders.h"
#include "effects/transition/transitions.h"
#include "formats/fun/movie/reader_kinds.h"
#include "support/shape_fixture.h"

using namespace glim;
using namespace glim::test;

namespace {

class EffectDoc : public TestDoc {
public:
    explicit EffectDoc(int version = kProgramVersion) : TestDoc(version) { RegisterBuiltInEffects(Kinds()); }
    void SetPreloader(std::unique_ptr<CEffect> p) override { preloader = std::move(p); }
    CEffect* GetPreloader() const override { return preloader.get(); }
    std::unique_ptr<CEffect> preloader;
};

// A reader that applies what a document names, as opening a document does.
class OpeningReader : public FrameCollector {
public:
    using FrameCollector::FrameCollector;
    bool IsDocumentOpen() const override { return true; }
};

struct EffectCase {
    const char* name;
    EffectList list;
    std::function<std::unique_ptr<CEffect>()> make;
    // The class its messages name for a value tag.
    std::function<std::string(const std::string& tag)> owner;
    // A value tag whose value must be 0 or 1, or none.
    const char* flagTag;
};

std::function<std::string(const std::string&)> Always(const char* name) {
    return [name](const std::string&) { return std::string(name); };
}

template <class T>
std::unique_ptr<CEffect> Changed(std::function<void(T&)> change) {
    auto e = std::make_unique<T>();
    change(*e);
    return e;
}

std::vector<EffectCase> Cases() {
    auto transition = [](const std::string& tag) { return tag == "$zf$" ? "CZoom" : "CSimpleTransition"; };
    auto tr = [](int frames, int add) {
        return [frames, add](CSimpleTransition& e) {
            e.m_KeyFrames = frames;
            e.m_AddFrames = add;
            e.m_ZoomPercent = 250;
        };
    };
    return {
        {"fade in", EffectList::Transitions, [&] { return Changed<CFadeIn>(tr(7, 0)); }, transition, "$af$"},
        {"fade out", EffectList::Transitions, [&] { return Changed<CFadeOut>(tr(3, 1)); }, transition, "$af$"},
        {"expand", EffectList::Transitions, [&] { return Changed<CExpand>(tr(4, 0)); }, transition, "$af$"},
        {"shrink", EffectList::Transitions, [&] { return Changed<CShrink>(tr(5, 1)); }, transition, "$af$"},
        {"zoom in", EffectList::Transitions, [&] { return Changed<CZoomIn>(tr(6, 0)); }, transition, "$af$"},
        {"zoom out", EffectList::Transitions, [&] { return Changed<CZoomOut>(tr(2, 1)); }, transition, "$af$"},
        {"spin", EffectList::SpinRotate,
         [] { return Changed<CSpinEffect>([](CSpinRotateEffect& e) { e.m_Degrees = 45, e.m_Direction = 1; }); },
         Always("CSpinRotateEffect"), nullptr},
        {"rotate", EffectList::SpinRotate,
         [] {
             return Changed<CRotateEffect>([](CSpinRotateEffect& e) {
                 e.m_RotateFinal = 1;
                 e.m_FinalFrames = 6;
                 e.m_Degrees = 30;
             });
         },
         Always("CRotateEffect"), "$bff$"},
        {"letter spin", EffectList::MotionScripts,
         [] {
             return Changed<CSpinAS>([](CSpinAS& e) {
                 e.speed = -0.7f;
                 e.axis = "h";
                 e.delay = 120;
             });
         },
         Always("CSpinAS"), nullptr},
        {"float to center", EffectList::MotionScripts,
         [] {
             return Changed<CFloatToCenterAS>([](CFloatToCenterAS& e) {
                 e.SetInitialWait(3);
                 e.glow_factor = 0.25f;
                 e.loop_delay = 18;
             });
         },
         // The pause before the effect names no class.
         [](const std::string& tag) { return std::string(tag == "$pau$" ? "" : "CFloatToCenterAS"); }, nullptr},
        {"drop shadow", EffectList::Filters,
         [] {
             return Changed<CDropShadowFilter>([](CFilterEffect& f) {
                 f.m_Color = 0x102030;
                 f.m_AlphaCurve = "#50|0#100|100";
             });
         },
         Always("CDropShadowFilter"), nullptr},
        {"blur", EffectList::Filters, [] { return Changed<CBlurFilter>([](CFilterEffect& f) { f.m_Quality = 2; }); },
         Always("CBlurFilter"), nullptr},
        {"glow", EffectList::Filters, [] { return Changed<CGlowFilter>([](CFilterEffect& f) { f.m_Knockout = 1; }); },
         Always("CGlowFilter"), nullptr},
        {"bevel", EffectList::Filters,
         [] { return Changed<CBevelFilter>([](CFilterEffect& f) { f.m_ShadowAlpha = 9; }); }, Always("CBevelFilter"),
         nullptr},
        {"gradient glow", EffectList::Filters,
         [] {
             return Changed<CGradientGlowFilter>([](CFilterEffect& f) {
                 f.AddToFirstList({0x0000FF, 0.25f, 10});
                 f.AddToFirstList({0x00FF00, 0.75f, 0});
             });
         },
         Always("CGradientGlowFilter"), nullptr},
        {"adjust colour", EffectList::Filters,
         [] { return Changed<CAdjustColorFilter>([](CFilterEffect& f) { f.m_Contrast = -40; }); },
         Always("CAdjustColorFilter"), nullptr},
        {"gradient bevel", EffectList::Filters,
         [] { return Changed<CGradientBevelFilter>([](CFilterEffect& f) {
                  f.AddToFirstList({0x123456, 0.5f, 3});
              }); },
         Always("CGradientBevelFilter"), nullptr},
        {"convolution", EffectList::Filters,
         [] {
             return Changed<CConvolutionFilter>([](CFilterEffect& f) {
                 f.m_Kernel[4] = -2.5f;
                 f.m_Bias = 12;
             });
         },
         Always("CConvolutionFilter"), nullptr},
    };
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

bool IsTag(const std::string& line) { return line.size() >= 3 && line.front() == '$' && line.back() == '$'; }

// A shape with the effect, written as a body.
std::string BodyWith(std::unique_ptr<CEffect> effect, EffectList list) {
    EffectDoc doc;
    NSidedShape* p = AddShape(doc, "fx", 1);
    p->AddEffect(list, std::move(effect));
    return WriteBody(doc, {});
}

TEST(EffectRecords, EveryEffectRoundTripsAndEachDamagedTokenIsRefused) {
    for (const EffectCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string text = BodyWith(c.make(), c.list);
        EffectDoc read;
        FrameCollector reader(read);
        ASSERT_TRUE(ReadBody(text, read, reader)) << read.LastMessage();
        ASSERT_EQ(read.parents.size(), 1u);
        ASSERT_EQ(read.parents[0]->EffectCount(c.list), 1);
        EXPECT_EQ(WriteBody(read, {}), text);

        // The effect's record: from its class tag to the next record ("$end$").
        const std::vector<std::string> lines = Lines(text);
        std::size_t start = 0;
        std::unique_ptr<CEffect> probe = c.make();
        FunWriter tagOut(read);
        probe->WriteTokens(tagOut, 0);
        const std::string classTag = Lines(tagOut.Text()).front();
        while (start < lines.size() && lines[start] != classTag) ++start;
        ASSERT_LT(start, lines.size());
        for (std::size_t i = start + 1; i < lines.size() && lines[i] != "$end$" && lines[i] != "$fbd$"; ++i) {
            if (!IsTag(lines[i])) continue;
            std::vector<std::string> damaged = lines;
            damaged[i] = "$zz$";
            EffectDoc bad;
            FrameCollector badReader(bad);
            EXPECT_FALSE(ReadBody(Join(damaged), bad, badReader)) << lines[i];
            const std::string owner = c.owner(lines[i]);
            EXPECT_EQ(bad.LastMessage(), "expected " + lines[i] + (owner.empty() ? "" : " in " + owner));
            if (c.flagTag && lines[i] == c.flagTag) {
                damaged = lines;
                damaged[i + 1] = "2";
                EffectDoc flag;
                FrameCollector flagReader(flag);
                EXPECT_FALSE(ReadBody(Join(damaged), flag, flagReader));
                EXPECT_EQ(flag.LastMessage(), "bad value for " + lines[i] + " in " + c.owner(lines[i]));
            }
        }
    }
}

TEST(EffectRecords, BandsGoToTheEffectThatKeepsThem) {
    auto glow = std::make_unique<CGradientGlowFilter>();
    glow->AddToFirstList({0x0000FF, 0.5f, 7});
    const std::string text = BodyWith(std::move(glow), EffectList::Filters);
    EffectDoc read;
    FrameCollector reader(read);
    ASSERT_TRUE(ReadBody(text, read, reader));
    const auto* f = static_cast<const CFilterEffect*>(read.parents[0]->EffectAt(EffectList::Filters, 0));
    ASSERT_EQ(f->Bands().size(), 1u);
    EXPECT_EQ(f->Bands()[0].color, 0x0000FFu);
    EXPECT_FLOAT_EQ(f->Bands()[0].position, 0.5f);
    EXPECT_EQ(f->Bands()[0].transparency, 7);

    // A band after a filter without bands is read and kept nowhere; a damaged one stops the read.
    std::string blur = BodyWith(std::make_unique<CBlurFilter>(), EffectList::Filters);
    const std::string band = "$fbd$\r\n$col$\r\n255\r\n$pos$\r\n0.5\r\n$tra$\r\n0\r\n";
    std::string withBand = blur;
    withBand.insert(withBand.find("$end$"), band);
    EffectDoc kept;
    FrameCollector keptReader(kept);
    ASSERT_TRUE(ReadBody(withBand, kept, keptReader));
    EXPECT_EQ(kept.parents[0]->EffectAt(EffectList::Filters, 0)->GetListItemCount(), 0);
    std::string damaged = blur;
    damaged.insert(damaged.find("$end$"), "$fbd$\r\n$pos$\r\n");
    EffectDoc bad;
    FrameCollector badReader(bad);
    EXPECT_FALSE(ReadBody(damaged, bad, badReader));
    EXPECT_EQ(bad.LastMessage(), "expected $col$ in CGradientBand");
}

TEST(EffectRecords, PreloadersReachTheDocumentThatOpensThem) {
    EffectDoc doc;
    auto bar = std::make_unique<CQuorbelPreloader>();
    bar->m_DelayMs = 250;
    bar->AddTopGradientParameter(3477);
    bar->AddBottomGradientParameter(3476);
    bar->m_BottomBands.push_back({0x112233, 0.5f, 9});
    FunWriter out(doc);
    bar->WriteTokens(out, 0);
    // The top bar's bands are written as "$fbi$" records, the bottom bar's as "$fbo$".
    const std::vector<std::string> written = Lines(out.Text());
    ASSERT_NE(bar->m_TopBands.size(), bar->m_BottomBands.size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), "$fbi$")), bar->m_TopBands.size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), "$fbo$")), bar->m_BottomBands.size());
    auto text = std::make_unique<CTextPreloader>();
    text->m_TextColor = static_cast<int>(0xFF0000FFu);
    FunWriter textOut(doc);
    text->WriteTokens(textOut, 0);
    for (const std::string& record : {out.Text(), textOut.Text()}) {
        const std::string body = record + "$end$\r\n";
        EffectDoc opened;
        OpeningReader opener(opened);
        ASSERT_TRUE(ReadBody(body, opened, opener)) << opened.LastMessage();
        ASSERT_TRUE(opened.GetPreloader());
        FunWriter again(opened);
        opened.GetPreloader()->WriteTokens(again, 0);
        EXPECT_EQ(again.Text(), record);
        // Other readers read it and keep nothing.
        EffectDoc pasted;
        FrameCollector paster(pasted);
        ASSERT_TRUE(ReadBody(body, pasted, paster));
        EXPECT_FALSE(pasted.GetPreloader());
    }
    // Before version 74 the gradient bar has no delay.
    std::vector<std::string> lines = Lines(out.Text());
    std::vector<std::string> old;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "$ds$") {
            ++i;
            continue;
        }
        old.push_back(lines[i]);
    }
    EffectDoc v73(73);
    OpeningReader r73(v73);
    ASSERT_TRUE(ReadBody(Join(old) + "$end$\r\n", v73, r73)) << v73.LastMessage();
    const auto* p = static_cast<const CPreloaderEffect*>(v73.GetPreloader());
    EXPECT_EQ(p->m_DelayMs, 0);
    EXPECT_EQ(p->m_BottomBands.size(), 3u);
    EffectDoc v74(74);
    OpeningReader r74(v74);
    EXPECT_FALSE(ReadBody(Join(old) + "$end$\r\n", v74, r74));
    EXPECT_EQ(v74.LastMessage(), "expected $ds$ in CQuorbelPreloader");
    // Each damaged tag of a text preloader names its class.
    lines = Lines(textOut.Text());
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        std::vector<std::string> damaged = lines;
        damaged[i] = "$zz$";
        EffectDoc bad;
        OpeningReader badReader(bad);
        EXPECT_FALSE(ReadBody(Join(damaged) + "$end$\r\n", bad, badReader));
        EXPECT_EQ(bad.LastMessage(), "expected " + lines[i] + " in CTextPreloader");
    }
}

}  // namespace
