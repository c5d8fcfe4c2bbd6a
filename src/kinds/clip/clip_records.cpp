// Document records of movie clips, buttons and sprite glyphs.

#include "kinds/clip/clip_records.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "effects/parameter_records.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "geom/geom_types.h"
#include "kinds/clip/clip.h"
#include "kinds/clip/clip_draw.h"
#include "kinds/clip/clip_kind.h"
#include "kinds/clip/clip_tween.h"
#include "kinds/symbol/symbol_copies.h"
#include "kinds/symbol/symbol_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

// The class names go into the error reports of the readers and writers; the tags, not these names,
// decide which record is read.
constexpr const char* kSpriteClass = "CShapeSprite";
constexpr const char* kButtonClass = "CShapeButton";
constexpr const char* kGlyphParentClass = "CSpriteGlyphParent";
constexpr const char* kGlyphClass = "CSpriteGlyph";
constexpr const char* kMovieNotFound = "Can't find previously defined movie.";

// Answers the number a button record keeps for a sound: its place in the movie's sound list when
// allParents is set, else its copy index. A missing movie or sound gives -1, which ReadSound takes
// as "no sound".
int SoundIndex(const CFunMovie* movie, const CSwfSound* s, bool allParents) {
    if (!movie || !s) return -1;
    return allParents ? movie->FindSoundIndex(s) : movie->GetCopySoundIndex(s);
}

// "$id$", the documentation, "$kp$" and "$bc$".
void WriteSpriteHead(const CShapeSprite& s, FunWriter& out) {
    // The order is fixed: ReadSpriteFields expects these tags one after another, so a field moved
    // here has to move there too.
    out.TagString("$id$", s.m_strLinkageId);
    out.TextBlock("$dcm$", s.m_strDocumentation, "$dce$");
    out.TagInt("$kp$", s.m_bParametersLocked);
    out.TagInt("$bc$", s.m_nCacheAsBitmap);
}

// The nested movie: in place the first time a save meets it, else its number.
bool WriteNestedMovie(const CShapeSprite& s, FunWriter& out, FunDocContext& doc) {
    CFunMovie* movie = s.GetMovie();
    // A movie with a save number of 1 or more already stands in the output, and the number written
    // after "$mci$" is enough to find it. A clip without a movie also succeeds and gets no "$mc$"
    // block.
    if (!movie || movie->m_SaveId >= 1) return true;
    out.Tag("$mc$");
    if (!SaveMovie(out, *movie, s.GetMovieHolder(), doc)) return false;
    out.Tag("$mce$");
    return true;
}

bool WriteParameters(const CShapeSprite& s, FunWriter& out) {
    // A null entry fails the whole save instead of being skipped.
    for (const auto& p : s.GetParameters().Parameters())
        if (!p || !WriteParameterTokens(*p, out)) return false;
    return true;
}

// "$mci$", then (withAttachments) the actions, the five effect lists and the
// motion path, then the parameters and the nested movie.
bool WriteSpriteTail(const CShapeSprite& s, FunWriter& out, FunDocContext& doc, bool withAttachments) {
    const CFunMovie* movie = s.GetMovie();
    // This number is written before WriteNestedMovie runs, so it tells whether the movie follows.
    // When two clips share a movie, the first writes 0 and then the "$mc$" block, while the second
    // writes the movie's number, say 3, and no block.
    out.TagInt("$mci$", movie ? movie->m_SaveId : 0);
    if (withAttachments) {
        // Actions keep their list order, and a null one fails the save.
        for (int i = 0; i < s.GetActionCount(); ++i)
            if (const CAction* a = s.GetActionAt(i); !a || !a->Write(out, doc)) return false;
        for (EffectList list : kEffectLists)
            if (!WriteShapeEffects(s, list, out, doc)) return false;
        // A clip without a motion path writes nothing here, not even a tag.
        if (s.GetMotionPath() && !WriteMotionPath(out, *s.GetMotionPath())) return false;
    }
    // The parameters come first, and if one of them fails the nested movie is not written at all.
    return WriteParameters(s, out) && WriteNestedMovie(s, out, doc);
}

// Resolves a stored sound index to a sound of the current movie. The answer tells whether the
// field was readable, so a true answer with a null sound is the normal result for -1.
bool ReadSound(FunReader& in, FunDocContext& doc, const char* tag, CSwfSound*& sound) {
    sound = nullptr;
    if (!in.Expect(tag, kButtonClass)) return false;
    const int i = in.ReadInt();
    if (i == -1) return true;
    CFunMovie* movie = doc.GetCurrentMovie();
    // Stored indices count from m_nBaseSounds: with a base of 4, a stored 2 means entry 6. The sum
    // is made in long long so that a huge index from the file cannot overflow before the range
    // check.
    const long long entry = static_cast<long long>(i) + doc.m_Base.m_nBaseSounds;
    // Negative numbers other than -1, entries past the end of the list and empty slots all end the
    // read as a bad value.
    if (i < 0 || !movie || entry >= movie->GetSoundCount() || !movie->GetSound(static_cast<int>(entry)))
        return in.BadValue(tag, kButtonClass);
    sound = movie->GetSound(static_cast<int>(entry));
    return true;
}

// Reads the five fields in the order WriteButton puts them. The two sounds wait in locals until
// the last field has been read, so a failure on the way leaves the button's sounds as they were,
// though the loop counts may already have changed.
bool ReadButtonSounds(FunReader& in, FunDocContext& doc, CShapeButton& b) {
    CSwfSound* over = nullptr;
    CSwfSound* down = nullptr;
    if (!ReadSound(in, doc, "$os$", over) || !in.TagInt("$ol$", kButtonClass, b.m_nOverLoops) ||
        !ReadSound(in, doc, "$ds$", down) || !in.TagInt("$dl$", kButtonClass, b.m_nDownLoops) ||
        !in.TagInt("$ha$", kButtonClass, b.m_nHitAreaPercent))
        return false;
    b.SetOverSound(over);
    b.SetDownSound(down);
    return true;
}

}  // namespace

bool WriteSprite(const CShapeSprite& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    return WriteSpriteAs(s, out, doc, allParents, "$spp$", kSpriteClass);
}

// Lets a record with the same layout as a clip's be written under another tag and class name;
// WriteSprite is the plain case.
bool WriteSpriteAs(const CShapeSprite& s, FunWriter& out, FunDocContext& doc, bool allParents, const char* tag,
                   const char* className) {
    // Validity is checked before the tag goes out, so a bad clip leaves no half-begun record of
    // its own.
    if (!s.IsValid()) return out.BadPointer(className);
    out.Tag(tag);
    if (!WriteParentBase(s, out, doc, allParents)) return false;
    WriteSpriteHead(s, out);
    return WriteSpriteTail(s, out, doc, true);
}

// Has the layout of WriteSpriteAs with the five sound and hit-area fields set between head and
// tail, which is where ReadSpriteFields looks for them.
bool WriteButton(const CShapeButton& b, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!b.IsValid()) return out.BadPointer(kButtonClass);
    out.Tag("$sbu$");
    if (!WriteParentBase(b, out, doc, allParents)) return false;
    WriteSpriteHead(b, out);
    // The up sound is not a button's: its states play the over and down ones.
    const CFunMovie* movie = doc.GetCurrentMovie();
    // The sound indices refer to the document's current movie, the same one ReadSound looks in,
    // and not to the button's nested movie.
    out.TagInt("$os$", SoundIndex(movie, b.GetOverSound(), allParents));
    out.TagInt("$ol$", b.m_nOverLoops);
    out.TagInt("$ds$", SoundIndex(movie, b.GetDownSound(), allParents));
    out.TagInt("$dl$", b.m_nDownLoops);
    out.TagInt("$ha$", b.m_nHitAreaPercent);
    return WriteSpriteTail(b, out, doc, true);
}

bool WriteSpriteGlyphParent(const CSpriteGlyphParent& g, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!g.IsValid()) return out.BadPointer(kGlyphParentClass);
    out.Tag("$mgp$");
    // This flag stands ahead of the shared parent fields, unlike the other clip fields, so
    // ReadSpriteGlyphParentRecord must read it before it calls ReadSpriteRecord.
    out.TagInt("$sf$", g.m_bActsAsButton);
    if (!WriteParentBase(g, out, doc, allParents)) return false;
    WriteSpriteHead(g, out);
    // A glyph's actions, effects and motion path are not kept.
    return WriteSpriteTail(g, out, doc, false);
}

bool WriteSpriteGlyph(const CSpriteGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!g.IsValid()) return out.BadPointer(kGlyphClass);
    out.Tag("$mg$");
    // The parent's index has to come first, since ReadSpriteGlyph finds the parent before it reads
    // the rest.
    if (!WriteGlyphParentIndex(g, out, doc, allParents, kGlyphClass)) return false;
    out.TagReal("$x$", g.m_Position.x);
    out.TagReal("$y$", g.m_Position.y);
    // The unsigned transparency is stored as an int, and ReadSpriteGlyph casts it back.
    out.TagInt("$ba$", static_cast<int>(g.GetBodyTrans()));
    WriteSymbolTerms(g, out);
    return true;
}

bool ReadSpriteRecord(FunReader& in, FunDocContext& doc, CShapeSprite& s, int& saveNumber) {
    // Cleared before the base is read, so the caller gets 0 even when ReadParentBase fails.
    saveNumber = 0;
    return ReadParentBase(in, doc, s) && ReadSpriteFields(in, doc, s, saveNumber);
}

// Reads the fields that follow the parent base, each group only from the file version that
// introduced it. A version 40 record has "$id$", "$dcm$" and "$kp$" but no cache flag, sounds or
// "$mci$", so saveNumber stays 0; version 60 adds "$mci$". Fields a version lacks keep the values
// the object came with. Reading stops at the movie number: the attachments, parameters and movie
// that WriteSpriteTail adds after it are not read here.
bool ReadSpriteFields(FunReader& in, FunDocContext& doc, CShapeSprite& s, int& saveNumber) {
    saveNumber = 0;
    const int version = in.FileVersion();
    // Glyph parents come through here too; they are no buttons, so they are read and reported as
    // plain clips.
    auto* button = dynamic_cast<CShapeButton*>(&s);
    const char* cls = button ? kButtonClass : kSpriteClass;
    if (version >= 36) {
        if (!in.Expect("$id$", kSpriteClass)) return false;
        std::string id = in.ReadString();
        // An overlong id is cut rather than refused: 300 characters become the first 255.
        if (id.size() > 255) id.resize(255);
        s.m_strLinkageId = std::move(id);
    }
    if (version >= 38) {
        if (!in.Expect("$dcm$", "CSpriteShape")) return false;
        s.m_strDocumentation = in.ReadTextBlock("$dce$");
        if (!in.Expect("$kp$", kSpriteClass) || !in.ReadIntIn("$kp$", kSpriteClass, 0, 1, s.m_bParametersLocked))
            return false;
    }
    // Set when the "$mci$" tag was consumed while looking for "$bc$". Without it the tag would be
    // expected a second time below and a valid record would fail.
    bool numberLineRead = false;
    if (version >= 75) {
        std::string_view line;
        in.NextLine(line);
        if (line == "$bc$") {
            if (!in.ReadIntIn("$bc$", cls, 0, 1, s.m_nCacheAsBitmap)) return false;
        } else if (line == "$mci$" && !button) {
            // Clips of some versions went straight on to their movie.
            numberLineRead = true;
        } else {
            // A button ends here when "$bc$" is missing, even if the line was "$mci$", because its
            // sound fields must still come before the movie number.
            return in.Expected("$bc$", cls);
        }
    }
    // The sounds lie between "$bc$" and "$mci$", so this step cannot move past the number.
    if (button && version >= 70 && !ReadButtonSounds(in, doc, *button)) return false;
    if (version >= 52) {
        if (!numberLineRead && !in.Expect("$mci$", cls)) return false;
        // The number is not range-checked here; GiveNestedMovie treats zero and below as no
        // earlier movie.
        saveNumber = in.ReadInt();
    }
    return true;
}

bool ReadSpriteGlyphParentRecord(FunReader& in, FunDocContext& doc, CSpriteGlyphParent& g, int& saveNumber) {
    // Older records leave the flag at its default of 0. It is read before the movie is made
    // because ActsAsButton has a say in the flags a new nested movie gets.
    if (in.FileVersion() >= 50 &&
        (!in.Expect("$sf$", kGlyphParentClass) || !in.ReadIntIn("$sf$", kGlyphParentClass, 0, 1, g.m_bActsAsButton)))
        return false;
    return ReadSpriteRecord(in, doc, g, saveNumber);
}

bool ReadSpriteGlyph(FunReader& in, FunDocContext& doc, CSpriteGlyph& g) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect("$p$", kGlyphClass)) return false;
    const int index = in.ReadInt();
    // The index counts from the base, as sounds do, and is widened for the same reason.
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseSymbolGlyphParents;
    CShapeParent* parent = index < 0 || !movie || entry >= movie->GetSymbolGlyphParentCount()
                               ? nullptr
                               : movie->GetSymbolGlyphParent(static_cast<int>(entry));
    // One test covers a bad index, an empty slot and a parent of another glyph kind, since
    // dynamic_cast gives null for each. The glyph gets its parent only after passing it.
    if (!dynamic_cast<CSpriteGlyphParent*>(parent)) return in.BadValue("$p$", kGlyphClass);
    g.SetShapeParent(parent);
    int trans = 0;
    if (!in.TagFloat("$x$", kGlyphClass, g.m_Position.x, kMaxCoordinate) ||
        !in.TagFloat("$y$", kGlyphClass, g.m_Position.y, kMaxCoordinate) || !in.TagInt("$ba$", kGlyphClass, trans))
        return false;
    g.SetBodyTrans(static_cast<std::uint32_t>(trans));
    return in.TagFloat("$sx$", kGlyphClass, g.m_fScaleX) && in.TagFloat("$sy$", kGlyphClass, g.m_fScaleY) &&
           in.TagFloat("$cos$", kGlyphClass, g.m_fCosTerm) && in.TagFloat("$sin$", kGlyphClass, g.m_fSinTerm);
}

// Leaves the clip with a movie in every case: a new empty one for a number of zero or less, the
// earlier movie when the number is found, and an empty one after a message when it is not. An
// unknown number therefore does not stop the load.
void GiveNestedMovie(BodyParse& parse, CShapeSprite& s, int saveNumber) {
    FunDocContext& doc = parse.Doc();
    if (saveNumber <= 0) {
        s.CreateNestedMovie(&doc);
        return;
    }
    if (CFunMovie* found = FindSavedMovie(parse, saveNumber)) {
        // The clip shares the movie found but gets a holder of its own on it.
        s.AttachNestedMovie(&doc, found);
        return;
    }
    doc.ShowMessage(kMovieNotFound);
    s.CreateNestedMovie(&doc);
}

}  // namespace fun

namespace {

// Reads the record of a clip kind, gives it its movie and files it: in the
// shape list, or (glyphs) in the movie's symbol-glyph parents.
template <class T, bool (*Read)(FunReader&, FunDocContext&, T&, int&)>
bool ReadSpriteTag(BodyParse& p) {
    auto shape = std::make_unique<T>();
    // Cleared first, so that a failed read does not leave the previous record's shape as the
    // current one.
    p.cur.shapeParent = nullptr;
    int saveNumber = 0;
    if (!Read(p.In(), p.Doc(), *shape, saveNumber)) return false;
    fun::GiveNestedMovie(p, *shape, saveNumber);
    if (p.Reader().IsPasteBuffer()) shape->m_nPasteMark = 1;
    // Taken before the move below, which leaves `shape` null; the list owns the object from then
    // on.
    CShapeParent* filed = shape.get();
    if constexpr (std::is_same_v<T, CSpriteGlyphParent>) {
        CFunMovie* movie = p.Doc().GetCurrentMovie();
        // On this failure, as on the others here, the unique_ptr still owns the shape and deletes
        // it together with its movie use.
        if (!movie) return p.In().Fail("CSpriteGlyphParent: the document keeps no movie");
        movie->AddSymbolGlyphParent(std::move(shape));
    } else {
        ShapeDocLists* lists = p.Doc().Lists();
        if (!lists) return p.In().Fail(std::string(T::kClassName) + ": the document keeps no shape list");
        lists->AddShapeParent(std::move(shape));
    }
    p.cur.shapeParent = filed;
    return true;
}

bool ReadSprite(FunReader& in, FunDocContext& doc, CShapeSprite& s, int& n) {
    return fun::ReadSpriteRecord(in, doc, s, n);
}
// ReadSpriteTag needs a function whose parameter is exactly CShapeButton&, which ReadSpriteRecord
// does not have. ReadSpriteFields finds the button again by its dynamic_cast.
bool ReadButton(FunReader& in, FunDocContext& doc, CShapeButton& s, int& n) {
    return fun::ReadSpriteRecord(in, doc, s, n);
}

template <class State>
bool ReadSymbolStateOf(FunReader& in, FunDocContext& doc, State& s) {
    return fun::ReadSymbolState(in, doc, s);
}

// Writes a placed instance under the tag its registry entry passes in. The cast accepts derived
// classes, so a CButtonByFrame would also pass as a CSpriteByFrame: the tag follows from the entry
// used, not from the object.
template <class State>
bool WriteStateRecord(const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all, const char* tag) {
    const auto* state = dynamic_cast<const State*>(&s);
    if (!state) return out.Fail(std::string(State::kClassName) + ": bad kind");
    if (!state->IsValid()) return out.BadPointer(State::kClassName);
    out.Tag(tag);
    return fun::WriteSymbolState(*state, out, doc, all);
}

// Glyph states have their own field list, so they do not go through ReadSymbolStateOf.
bool ReadSpriteGlyphTag(BodyParse& p) { return fun::ReadGlyphStateTag<CSpriteGlyph>(p, fun::ReadSpriteGlyph); }

}  // namespace

bool RegisterMovieClips(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kSpriteKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeSprite>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CSpriteByFrame>()); };
    e.parentTags = {"$spp$"};
    e.stateTags = {"$sps$"};
    e.readParent = ReadSpriteTag<CShapeSprite, ReadSprite>;
    e.readState = [](BodyParse& p) { return ReadAndFileState<CSpriteByFrame>(p, ReadSymbolStateOf<CSpriteByFrame>); };
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        // Buttons and glyph parents derive from CShapeSprite and would pass this cast as well;
        // their own entries are what give them their own records.
        const auto* s = dynamic_cast<const CShapeSprite*>(&p);
        return s ? fun::WriteSprite(*s, out, doc, all) : out.Fail("CShapeSprite: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        return WriteStateRecord<CSpriteByFrame>(s, out, doc, all, "$sps$");
    };
    // The helpers fill in further members of the entry, so they have to run before it is moved
    // into the registry.
    AddClipDrawing(e);
    AddClipTweens(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

bool RegisterButtons(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kButtonKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeButton>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CButtonByFrame>()); };
    e.parentTags = {"$sbu$"};
    e.stateTags = {"$buf$"};
    e.readParent = ReadSpriteTag<CShapeButton, ReadButton>;
    e.readState = [](BodyParse& p) { return ReadAndFileState<CButtonByFrame>(p, ReadSymbolStateOf<CButtonByFrame>); };
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* b = dynamic_cast<const CShapeButton*>(&p);
        return b ? fun::WriteButton(*b, out, doc, all) : out.Fail("CShapeButton: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        return WriteStateRecord<CButtonByFrame>(s, out, doc, all, "$buf$");
    };
    AddClipDrawing(e);
    // Buttons take their own tween set here, while their drawing is the same as a clip's.
    AddButtonTweens(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

bool RegisterSpriteGlyphs(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kSpriteGlyphKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CSpriteGlyphParent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CSpriteGlyph>()); };
    e.parentTags = {"$mgp$"};
    e.stateTags = {"$mg$"};
    // The record reader already has the exact signature the template asks for, so no wrapper is
    // needed.
    e.readParent = ReadSpriteTag<CSpriteGlyphParent, fun::ReadSpriteGlyphParentRecord>;
    e.readState = ReadSpriteGlyphTag;
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CSpriteGlyphParent*>(&p);
        return g ? fun::WriteSpriteGlyphParent(*g, out, doc, all) : out.Fail("CSpriteGlyphParent: bad kind");
    };
    // Unlike the other two kinds, this goes to WriteSpriteGlyph, which does its own validity check
    // and writes its own tag.
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CSpriteGlyph*>(&s);
        return g ? fun::WriteSpriteGlyph(*g, out, doc, all) : out.Fail("CSpriteGlyph: bad kind");
    };
    AddClipDrawing(e);
    AddClipTweens(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

}  // namespace glim
