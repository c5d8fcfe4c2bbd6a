#include "effects/letter/effect_clip.h"

#include "base/text/numbers.h"
#include "effects/letter/engine_scripts.h"

namespace glim {

namespace {

// A clip of `frames` frames without scripts or labels.
std::unique_ptr<EffectClipNode> NewClip(std::string name, int frames) {
    auto clip = std::make_unique<EffectClipNode>();
    clip->name = std::move(name);
    clip->scripts.assign(static_cast<size_t>(frames), std::string());
    clip->labels.assign(static_cast<size_t>(frames), std::string());
    return clip;
}

// A coordinate made whole as the glyph centres are: half a pixel added, then truncated.
float Whole(float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); }

// The clip that holds one letter's drawing: its content moved so that the
// drawing's centre (a symbol instance: its registration point) is the origin.
struct Held {
    const ShapeByFrame* state = nullptr;
    float centreX = 0, centreY = 0;
};

void Hold(EffectClipNode& clip, const Held& held) {
    clip.content = held.state;
    clip.contentX = -held.centreX;
    clip.contentY = -held.centreY;
}

// effect.txt engines: an outer clip of seven frames ("end" the last), and a
// clip of six frames per letter that holds the drawing in an inner clip "letter".
std::unique_ptr<EffectClipNode> OuterClipOfKind1(const std::string& setup) {
    auto outer = NewClip({}, 7);
    outer->scripts[0] = setup;
    for (int f : {2, 3, 5, 7}) outer->scripts[static_cast<size_t>(f - 1)] = OuterFrameScript(f);
    outer->labels[6] = "end";
    return outer;
}

std::unique_ptr<EffectClipNode> LetterClipOfKind1(const std::string& name, const Held& held, float x, float y) {
    auto letter = NewClip(name, 6);
    for (int f = 1; f <= 6; ++f) letter->scripts[static_cast<size_t>(f - 1)] = LetterFrameScript(f);
    letter->labels[5] = "end";
    letter->x = x;
    letter->y = y;
    auto inner = NewClip("letter", 1);
    Hold(*inner, held);
    letter->children.push_back(std::move(inner));
    return letter;
}

// effect2.txt engines: an outer clip of one frame holding the clip "main",
// which holds a clip "sub" + number per letter.
std::unique_ptr<EffectClipNode> OuterClipOfKind2(std::string setup) {
    WriteEngineLibrary(setup);
    auto outer = NewClip({}, 1);
    outer->scripts[0] = std::move(setup);
    outer->children.push_back(NewClip("main", 1));
    return outer;
}

std::unique_ptr<EffectClipNode> SubClip(int number, const Held& held, float x, float y) {
    auto sub = NewClip("sub" + platform::FormatInt(number), 1);
    sub->x = x;
    sub->y = y;
    Hold(*sub, held);
    return sub;
}

}  // namespace

std::optional<EffectClip> GenerateEffectClip(CByCharAS& effect, const EffectClipSource& source,
                                             const EngineFolders& folders, const EffectMessageSink& message) {
    const int kind = effect.LocateEngineScript(folders.program);
    effect.SetEngineKind(kind);
    if (kind != 1 && kind != 2) {
        if (message) message(kUndefinedEngineMessage);
        return std::nullopt;
    }
    const char* file = kind == 1 ? "effect.txt" : "effect2.txt";
    const std::filesystem::path engine = folders.program / effect.EngineFolder() / file;
    const std::filesystem::path fallback = folders.startup / effect.EngineFolder() / file;

    EffectClip clip;
    LetterLayout layout;
    if (source.isText) {
        effect.m_LineBreaks.clear();
        effect.m_VSpacing.clear();
        layout = LayOutLetters(source.text, kind);
        if (kind == 2) {
            effect.m_LineBreaks = layout.lineBreaks;
            effect.m_VSpacing = layout.vSpacing;
        }
    }
    const int padding = !source.isText ? 0 : source.lineBreaks ? 8 : 4;
    std::string setup;
    if (!effect.WriteLetterSetupScript(engine, fallback, LetterSource{source.isText, source.text.text}, setup, padding,
                                       message))
        return std::nullopt;
    clip.outer = kind == 1 ? OuterClipOfKind1(setup) : OuterClipOfKind2(std::move(setup));
    // The clips of the letters go into the outer clip (kind 1) or into "main" (kind 2).
    EffectClipNode& holder = kind == 1 ? *clip.outer : *clip.outer->children.front();

    if (!source.isText) {
        Held held{source.shape};
        if (source.symbolInstance) {
            held.centreX = source.shapePosition.x;
            held.centreY = source.shapePosition.y;
        } else {
            held.centreX = Whole((source.shapeBox.left + source.shapeBox.right) * 0.5f);
            held.centreY = Whole((source.shapeBox.top + source.shapeBox.bottom) * 0.5f);
        }
        holder.children.push_back(kind == 1 ? LetterClipOfKind1(effect.m_ClipName + "0", held, 0, 0)
                                            : SubClip(1, held, 0, 0));
        return clip;
    }

    const LetterText& t = source.text;
    const float halfWidth = (t.right - t.left) * 0.5f;
    const float halfHeight = kind == 1 ? (t.bottom - t.top) * 0.5f : (t.bottom + t.top) * 0.5f;
    clip.offsetX = layout.offsetX;
    clip.offsetY = layout.offsetY;
    int k = 0;
    for (const PlacedLetter& letter : layout.letters) {
        if (!source.makeGlyph) break;
        // A letter keeps its clip even when it draws nothing, so that the engine finds every letter it counts.
        EffectGlyph glyph = source.makeGlyph(letter);
        Held held{glyph.state.get(), Whole((glyph.box.left + glyph.box.right) * 0.5f),
                  Whole((glyph.box.top + glyph.box.bottom) * 0.5f)};
        const float x = letter.x + held.centreX - halfWidth;
        const float y = static_cast<float>(letter.lineY) + held.centreY - halfHeight;
        if (kind == 1)
            holder.children.push_back(LetterClipOfKind1(effect.m_ClipName + platform::FormatInt(k++), held, x, y));
        else
            holder.children.push_back(SubClip(letter.number, held, x, y));
        clip.glyphs.push_back(std::move(glyph));
    }
    return clip;
}

}  // namespace glim
