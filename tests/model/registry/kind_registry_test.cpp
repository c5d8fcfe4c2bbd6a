/*
 * Exercises a registry that files shape kinds, text tags, effect families and actions beside the
 * functions that build and read them. Kinds are constant records compared by address, so the two
 * stub classes need only return a pointer to the right record. The tests fill fresh registries,
 * mostly from one box entry, and check what was filed as well as what a refused entry left behind.
 * Two readers that differ only in identity show which registration a tag leads to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {
namespace {

// The address of this record is the kind's identity: Kind() returns it and the registry is
// searched by it, so it needs static storage.
constexpr KindInfo kBoxKind{"BoxShape", "BoxByFrame", KindTrait::VertexShape | KindTrait::OutlineBody};
constexpr KindInfo kLabelKind{"LabelShape", "LabelByFrame", KindTrait::Text};
constexpr EffectFamilyInfo kGlowFamily{"glow", EffectList::Filters};
constexpr EffectFamilyInfo kFadeFamily{"fade", EffectList::Transitions};

class BoxState : public ShapeByFrame {
public:
    KindId Kind() const override { return &kBoxKind; }
};

class BoxParent : public CShapeParent {
public:
    KindId Kind() const override { return &kBoxKind; }
};

// Both readers return true, so tests tell them apart by address through TargetOf, not by result.
bool CountRead(BodyParse&) { return true; }
bool OtherRead(BodyParse&) { return true; }

// The plain function a handler holds; null for any other.
bool (*TargetOf(const FunTagHandler* h))(BodyParse&) {
    if (!h) return nullptr;
    // target() points at the stored function pointer, or is null when the handler holds a lambda
    // or another callable type; hence the second null test.
    auto* f = h->target<bool (*)(BodyParse&)>();
    return f ? *f : nullptr;
}

KindEntry BoxEntry() {
    KindEntry e;
    e.kind = &kBoxKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<BoxParent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<BoxState>()); };
    // Two tags read the parent and one reads the state, so a single entry must file three names.
    e.parentTags = {"$bx$", "$boxshape$"};
    e.stateTags = {"$bxf$"};
    e.readParent = CountRead;
    e.readState = CountRead;
    return e;
}

TEST(KindTest, TraitsAnswerPerKindAndTheBaseIsUnknown) {
    const BoxState box;
    EXPECT_EQ(box.Kind(), &kBoxKind);
    EXPECT_TRUE(box.Is(KindTrait::VertexShape));
    EXPECT_TRUE(box.Is(KindTrait::OutlineBody));
    EXPECT_FALSE(box.Is(KindTrait::Text));
    EXPECT_TRUE(BoxParent{}.Is(KindTrait::VertexShape));

    const ShapeByFrame base;
    EXPECT_EQ(base.Kind(), &kUnknownKind);
    EXPECT_EQ(CShapeParent{}.Kind()->parentClass, "unknown");
    // The bit doubles from 1 until it passes OutlineBody, so a trait declared above that value
    // would go unchecked here.
    for (std::uint32_t bit = 1; bit <= static_cast<std::uint32_t>(KindTrait::OutlineBody); bit <<= 1)
        EXPECT_FALSE(base.Is(static_cast<KindTrait>(bit))) << bit;
}

TEST(KindRegistryTest, KindsAreFoundByIdentityStateAndClassName) {
    KindRegistry r;
    EXPECT_EQ(r.Find(&kBoxKind), nullptr);
    ASSERT_TRUE(r.AddKind(BoxEntry()));
    const KindEntry* e = r.Find(&kBoxKind);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(r.Find(BoxState{}), e);
    EXPECT_EQ(r.Find(ShapeByFrame{}), nullptr);
    EXPECT_EQ(r.FindByClassName("BoxShape"), e);
    // The first name in the record is a lookup key; the second is not.
    EXPECT_EQ(r.FindByClassName("BoxByFrame"), nullptr);
    EXPECT_EQ(r.Find(&kLabelKind), nullptr);
    EXPECT_EQ(e->makeState()->Kind(), &kBoxKind);
    EXPECT_EQ(e->makeParent()->Kind(), &kBoxKind);
    EXPECT_EQ(r.KindCount(), 1u);
}

TEST(KindRegistryTest, EveryTagOfAKindReadsThroughItsHandler) {
    KindRegistry r;
    ASSERT_TRUE(r.AddKind(BoxEntry()));
    ASSERT_TRUE(r.AddFunTag("$end$", CountRead));
    KindEntry label;
    label.kind = &kLabelKind;
    label.stateTags = {"$lbf$"};
    label.readState = OtherRead;
    ASSERT_TRUE(r.AddKind(label));
    for (const char* tag : {"$bx$", "$boxshape$", "$bxf$", "$end$"})
        EXPECT_EQ(TargetOf(r.FindFunTag(tag)), &CountRead) << tag;
    EXPECT_EQ(TargetOf(r.FindFunTag("$lbf$")), &OtherRead);
    // A tag has to match whole: without its closing dollar sign it finds nothing.
    EXPECT_EQ(r.FindFunTag("$bx"), nullptr);
    // The list is sorted by character, not by order of filing: the 'o' in $boxshape$ comes before
    // the 'x' in $bx$.
    EXPECT_EQ(r.FunTags(), (std::vector<std::string>{"$boxshape$", "$bx$", "$bxf$", "$end$", "$lbf$"}));
}

TEST(KindRegistryTest, ARepeatedKindOrTagIsRefusedAndTheFirstStays) {
    KindRegistry r;
    ASSERT_TRUE(r.AddFunTag("$x$", CountRead));
    EXPECT_FALSE(r.AddFunTag("$x$", OtherRead));
    ASSERT_TRUE(r.AddKind(BoxEntry()));
    EXPECT_FALSE(r.AddKind(BoxEntry()));  // same kind

    KindEntry label;
    label.kind = &kLabelKind;
    label.parentTags = {"$lb$"};
    label.stateTags = {"$bxf$"};  // taken by the box
    EXPECT_FALSE(r.AddKind(label));
    EXPECT_EQ(r.Find(&kLabelKind), nullptr);
    EXPECT_EQ(r.FindFunTag("$lb$"), nullptr);  // nothing of a refused kind is filed

    label.stateTags = {"$lb$"};  // named twice in one entry
    EXPECT_FALSE(r.AddKind(label));
    // The same entry passes once its tags are free and distinct, so the two refusals left nothing
    // that blocks it.
    label.stateTags = {"$lbf$"};
    EXPECT_TRUE(r.AddKind(label));
    EXPECT_FALSE(r.AddKind(KindEntry{}));  // no kind
    EXPECT_EQ(r.KindCount(), 2u);
    EXPECT_EQ(TargetOf(r.FindFunTag("$x$")), &CountRead);
}

TEST(KindRegistryTest, EffectFamiliesActionsAndSkeletons) {
    KindRegistry r;
    EXPECT_EQ(r.CannedFamily(), nullptr);
    EXPECT_EQ(r.Skeletons().write, nullptr);

    EffectFamilyEntry glow;
    glow.family = &kGlowFamily;
    glow.tags = {"$glo$"};
    glow.read = CountRead;
    ASSERT_TRUE(r.AddEffectFamily(glow));
    EXPECT_FALSE(r.AddEffectFamily(glow));
    EXPECT_EQ(r.CannedFamily(), nullptr);

    EffectFamilyEntry fade;
    fade.family = &kFadeFamily;
    // Having this factory is what makes a family the canned one; glow has none, so CannedFamily()
    // stays null until fade is added.
    fade.makeCanned = [](CannedEffectKind, const CannedEffectValues&) { return std::unique_ptr<CEffect>(); };
    ASSERT_TRUE(r.AddEffectFamily(fade));
    EXPECT_EQ(r.CannedFamily(), r.FindEffectFamily(&kFadeFamily));
    EXPECT_EQ(r.FindEffectFamily(&kGlowFamily)->family->list, EffectList::Filters);

    ActionEntry act;
    act.tags = {"$glo$"};  // the family has it
    EXPECT_FALSE(r.AddAction(act));
    act.tags = {"$act$"};
    EXPECT_TRUE(r.AddAction(act));
    EXPECT_EQ(r.FunTags(), (std::vector<std::string>{"$act$", "$glo$"}));

    SkeletonSupport bones;
    // A lambda without captures converts to a plain function pointer, which makes the equality
    // check below possible.
    bones.write = [](const CSkeleton&, FunWriter&, FunDocContext&, bool) { return true; };
    r.SetSkeletonSupport(bones);
    EXPECT_EQ(r.Skeletons().write, bones.write);
}

}  // namespace
}  // namespace glim
