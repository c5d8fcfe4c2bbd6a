#pragma once
// Small shape kinds and helpers for the movie model's tests.

#include <memory>
#include <string>

#include "formats/fun/fun_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::test {

// The kind of the test's plain shape state.
inline constexpr KindInfo kTestShapeKind{"TestShapeParent", "TestShape", {}};

// Kinds a test parent can pretend to be.
inline constexpr KindInfo kTestSpriteKind{"TestSprite", "TestSpriteByFrame",
                                          KindTrait::SpriteLike | KindTrait::HasInstanceName};
inline constexpr KindInfo kTestTextKind{"TestText", "TestTextByFrame", KindTrait::Text};
inline constexpr KindInfo kTestComboBoxKind{"ShapeComboBox", "ComboBoxByFrame", KindTrait::Component};

// A shape parent whose kind and links a test chooses.
class TestParent : public CShapeParent {
public:
    explicit TestParent(const std::string& name = "", int level = -1) : CShapeParent(name) { SetLevel(level); }

    KindId Kind() const override { return kind; }
    CFunMovie* GetNestedMovie() const override { return nested; }
    CFunMovieHolder* GetHolder() const override { return holder; }
    CShapeFont* GetFont() const override { return font; }
    void ReplaceFont(CShapeFont* oldFont, CShapeFont* newFont) override {
        if (font != oldFont) return;
        if (oldFont) oldFont->Release();
        if (newFont) newFont->AddRef();
        font = newFont;
    }
    CShapeBitmap* GetShapeBitmap() const override { return bitmap; }
    void ReplaceBitmap(CShapeBitmap* oldBitmap, CShapeBitmap* newBitmap) override {
        if (bitmap != oldBitmap) return;
        if (oldBitmap) oldBitmap->Release();
        if (newBitmap) newBitmap->AddRef();
        bitmap = newBitmap;
    }
    void GetAltText(std::string& out) const override { out = altText; }

    KindId kind = &kUnknownKind;
    CFunMovie* nested = nullptr;
    CFunMovieHolder* holder = nullptr;
    CShapeFont* font = nullptr;
    CShapeBitmap* bitmap = nullptr;
    std::string altText;
};

// A per-frame state that can be copied and written.
class TestShape : public ShapeByFrame {
public:
    explicit TestShape(CShapeParent* parent) { SetShapeParent(parent); }
    std::unique_ptr<ShapeByFrame> Clone() const override {
        auto copy = std::make_unique<TestShape>(GetShapeParent());
        CopyTo(copy.get());
        return copy;
    }
    KindId Kind() const override { return &kTestShapeKind; }
    void UpgradeOldState() override { ++upgrades; }
    bool failWrite = false;
    int upgrades = 0;
};

// The test shape's kind entry: its record is "$tsh$" and its place, or a
// failure when the test asks for one.
inline KindEntry TestShapeKindEntry() {
    KindEntry entry;
    entry.kind = &kTestShapeKind;
    entry.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext&, bool) {
        const auto* shape = dynamic_cast<const TestShape*>(&s);
        if (!shape || shape->failWrite) return false;
        out.Tag("$tsh$");
        out.TagReal("$x$", shape->Position().x);
        return true;
    };
    return entry;
}

inline std::unique_ptr<ShapeByFrame> MakeShape(CShapeParent* parent, float x = 0.0f) {
    auto s = std::make_unique<TestShape>(parent);
    s->SetPosition({x, 0.0f});
    return s;
}

// A frame action that records what it hears.
class TestAction : public CAction {
public:
    std::unique_ptr<CAction> Clone() const override { return std::make_unique<TestAction>(*this); }
    bool Write(FunWriter& out, FunDocContext&) const override {
        out.Tag("$tac$");
        return true;
    }
    void OnFramesInserted(int index, int last) override {
        lastInsert = index;
        lastIndex = last;
    }
    int lastInsert = -99;
    int lastIndex = -99;
};

// A movie with its document and `frames` empty key frames.
template <class Doc>
struct MovieFixtureOf {
    explicit MovieFixtureOf(int frames = 0) {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        for (int i = 0; i < frames; ++i) movie.AppendNewKeyFrame();
    }
    ~MovieFixtureOf() { movie.DeleteContents(); }

    // Adds a parent to the movie's shape list and returns it.
    TestParent* AddParent(const std::string& name = "", int level = -1) {
        auto p = std::make_unique<TestParent>(name, level);
        TestParent* raw = p.get();
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    // Puts a state of the parent into key frame k without an undo state.
    ShapeByFrame* Place(int k, CShapeParent* parent, float x = 0.0f) {
        auto s = MakeShape(parent, x);
        ShapeByFrame* raw = s.get();
        return movie.GetKeyFrame(k)->AddShapeNoUndo(s, &doc) ? raw : nullptr;
    }
    CKeyFrame* Frame(int k) { return movie.m_KeyFrames[static_cast<std::size_t>(k)].get(); }

    Doc doc;
    CFunMovie movie;
};
using MovieFixture = MovieFixtureOf<BasicMovieContext>;

}  // namespace glim::test
