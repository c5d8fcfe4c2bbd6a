// Document records of fonts, character glyphs and their parents.

#include "kinds/text/text_records.h"
#include "kinds/text/text_swf.h"

#include <cfloat>
#include <memory>
#include <string>

#include "base/text/string_helpers.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/vertex_records.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/symbol/symbol_copies.h"
#include "kinds/symbol/symbol_records.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_convert.h"
#include "kinds/text/text_draw.h"
#include "kinds/text/text_field.h"
#include "kinds/text/text_tween.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_records.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

// The glyph records follow their font directly, because ReadCharGlyphTag adds a glyph to the font
// read last. The allParents choice is passed on to the glyphs, which need it to number their
// parents. A failure partway leaves what was written so far in the output, so the caller has to
// heed the result.
bool WriteShapeFont(const CShapeFont& f, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!f.IsValid()) return out.BadPointer("CShapeFont");
    out.Tag("$f$");
    out.TagString("$n$", f.GetName());
    out.TagInt("$w$", f.GetWeight());
    out.TagUInt("$cs$", f.GetCharSet());
    out.TagInt("$sm$", f.IsSmallText());
    out.TagInt("$f2$", f.IsFont2());
    out.TagInt("$i$", f.GetItalic());
    out.TagInt("$lh$", f.GetLineHeight());
    out.TagInt("$u$", f.GetHeightMode());
    out.TagInt("$swi$", f.GetSwiFlag());
    for (int i = 0; i < f.GetGlyphCount(); ++i) {
        const CCharGlyph* g = CharGlyphAt(f, i);
        // A glyph of another class has no record: it cannot be read back.
        if (!g) return out.Fail("CShapeFont: a glyph without outline");
        if (!WriteCharGlyph(*g, out, doc, allParents)) return false;
    }
    return true;
}

// Values are read in the order WriteShapeFont writes them, and the file version decides which of
// them are present. A value that the version lacks keeps what the font was constructed with,
// except the height mode, which is set explicitly. A version 50 file, for instance, has $cs$,
// $lh$, $u$ and $swi$ but neither $sm$ nor $f2$.
bool ReadShapeFont(FunReader& in, CShapeFont& f) {
    static constexpr const char* kCls = "ShapeFont";
    const int version = in.FileVersion();
    std::string name;
    if (!in.TagString(FunTag("$n$", "$name$", "$name$"), kCls, name)) return false;
    f.SetName(name);
    int weight = 0;
    if (!in.TagInt(FunTag("$w$", "$weight$", "$weight$"), kCls, weight)) return false;
    f.SetWeight(weight);
    if (version > 26) {
        if (!in.Expect("$cs$", kCls)) return false;
        if (version == 27) {
            // Kept as a character then.
            const std::string line = in.ReadString();
            // The byte value of the first character is the character set, so a line starting with
            // A gives 65; an empty line gives 255.
            f.SetCharSet(line.empty() ? 255 : static_cast<std::uint8_t>(line[0]));
        } else {
            f.SetCharSet(static_cast<std::uint8_t>(in.ReadInt()));
        }
    }
    int v = 0;
    if (version > 57) {
        if (!in.TagInt("$sm$", kCls, v)) return false;
        f.SetSmallText(v != 0);
    }
    if (version > 60) {
        if (!in.TagInt("$f2$", kCls, v)) return false;
        f.SetFont2(v != 0);
    }
    if (!in.TagInt(FunTag("$i$", "$italic$", "$italic$"), kCls, v)) return false;
    f.SetItalic(v != 0);
    if (version > 14) {
        if (!in.TagInt("$lh$", kCls, v)) return false;
        f.SetLineHeight(v);
    }
    if (version >= 48) {
        if (!in.TagInt("$u$", "CShapeFont", v)) return false;
        f.SetHeightMode(v);
    } else {
        // Files below version 48 carry no height mode, and 0 is set instead of relying on the
        // constructor.
        f.SetHeightMode(0);
    }
    if (version > 43) {
        bool swi = false;
        if (!in.TagFlag("$swi$", "CShapeFont", swi)) return false;
        f.SetSwiFlag(swi ? 1 : 0);
    }
    return true;
}

// Writes the glyph's parent as an index, then its letter, metrics and outline. The parent must
// already stand in the list that allParents selects, otherwise the record fails instead of
// pointing nowhere.
bool WriteCharGlyph(const CCharGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!g.IsValid()) return out.BadPointer("CCharGlyph");
    out.Tag("$gs$");
    const CFunMovie* movie = doc.GetCurrentMovie();
    const CShapeParent* parent = g.GetShapeParent();
    // With allParents the index counts in the movie's list of glyph parents, without it in the
    // numbering of the parents being copied. A missing movie or parent gives -1 and ends in the
    // failure below.
    const int index = !movie || !parent ? -1
                      : allParents      ? movie->FindCharGlyphParentIndex(parent)
                                        : movie->GetCopyCharGlyphParentIndex(parent);
    if (index < 0)
        return out.Fail(allParents ? "CCharGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                   : "CCharGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
    out.TagInt("$p$", index);
    out.TagInt("$l$", g.GetLetter());
    out.TagInt("$cp$", g.GetCodePoint());
    out.TagReal("$w$", g.m_fWidth);
    out.TagReal("$y1$", g.m_fMinY);
    out.TagReal("$y2$", g.m_fMaxY);
    // The count precedes the vertices, and a missing vertex aborts the record, so a record that
    // succeeds holds exactly as many vertices as it announces.
    out.TagInt("$nv$", g.GetVertexCount());
    for (int i = 0; i < g.GetVertexCount(); ++i) {
        const CVertexByFrame* v = g.GetVertex(i);
        if (!v || !WriteVertex(out, *v, parent)) return false;
    }
    return true;
}

// Reads the glyph's own values and hands the announced number of vertices to the caller; the
// vertices themselves are not read here. The glyph's parent must already be filed in the movie,
// since the index is resolved at once.
bool ReadCharGlyph(FunReader& in, FunDocContext& doc, CCharGlyph& g, int& vertexCount) {
    static constexpr const char* kCls = "CCharGlyph";
    const int version = in.FileVersion();
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect(FunTag("$p$", "$parent$", "$parent$"), kCls)) return false;
    const int index = in.ReadInt();
    // File indices count from 0 within the file, and the base shifts them to where its entries
    // start in the movie. Index 2 with base 5 means entry 7, which needs at least 8 parents. The
    // sum is taken in long long so that a huge index cannot overflow int before the range check.
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseCharGlyphParents;
    if (index < 0 || !movie || entry >= movie->GetCharGlyphParentCount() ||
        !movie->GetCharGlyphParent(static_cast<int>(entry)))
        return in.BadValue("$parent$", kCls);
    g.SetShapeParent(movie->GetCharGlyphParent(static_cast<int>(entry)));
    int letter = 0;
    if (!in.TagInt(FunTag("$l$", "$letter$"), kCls, letter)) return false;
    g.SetLetter(letter);
    // Files up to version 88 have no $cp$, so their glyphs keep the code point they have after
    // SetLetter.
    if (version > 88) {
        int cp = -1;
        if (!in.TagInt("$cp$", kCls, cp)) return false;
        g.SetCodePointOnly(cp);
    }
    if (!in.TagFloat(FunTag("$w$", "$width$", "$width$"), kCls, g.m_fWidth)) return false;
    if (!in.TagFloat(FunTag("$y1$", "$miny$", "$miny$"), kCls, g.m_fMinY)) return false;
    if (!in.TagFloat(FunTag("$y2$", "$maxy$"), kCls, g.m_fMaxY)) return false;
    // Zeroed first, so that files up to version 34, which have no $nv$, report no vertices instead
    // of a stale number.
    vertexCount = 0;
    if (version > 34 && !in.TagCount("$nv$", kCls, vertexCount, -1, true)) return false;
    return true;
}

// The record is a plain vertex shape under a tag of its own; the tag is what leads the reader to
// file it among the character glyph parents instead of the movie's shapes.
bool WriteGlyphParent(const CGlyphParent& p, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!p.IsValid()) return out.BadPointer("CGlyphParent");
    out.Tag("$glp$");
    return WriteVertexShape(p, out, doc, allParents);
}

namespace {

// The symbol block and the text's own values, shared by texts and text glyphs.
bool WriteTextBody(const CShapeText& t, FunWriter& out, FunDocContext& doc, bool allParents, const char* cls) {
    if (!WriteSymbolShape(t, out, doc, allParents)) return false;
    const CFunMovie* movie = doc.GetCurrentMovie();
    // A static text cannot be written without a font: a missing movie, a missing font and a font
    // outside the chosen list all end in -1 and fail. WriteTextField differs here, as it accepts a
    // field without a font.
    const int font = !movie || !t.GetFont() ? -1
                     : allParents           ? movie->FindShapeFontIndex(t.GetFont())
                                            : movie->GetCopyShapeFontIndex(t.GetFont());
    if (font < 0)
        return out.Fail(std::string(cls) + (allParents ? ": bAllParent = TRUE" : ": bAllParent = FALSE") +
                        ", finding index for m_pFont, Index < 0");
    out.TagInt("$f$", font);
    out.TagInt("$z$", t.m_nFontSize);
    out.TagInt("$sp$", t.m_nSpacing);
    out.TagInt("$le$", t.m_nLeading);
    out.TagInt("$lp$", t.m_nLineSpacing);
    out.TagInt("$al$", t.m_nAlignment);
    // A tagged string takes up one line, so a text with line breaks goes out as a block closed by
    // $txe$. The opening tag tells the reader which of the two forms follows.
    if (t.HasLineBreaks())
        out.TextBlock("$txm$", t.m_strText, "$txe$");
    else
        out.TagString("$tx$", t.m_strText);
    return true;
}

}  // namespace

// Writes the shared text body and then what hangs on the shape: its actions, its effects list by
// list, and the motion path last. ReadShapeText stops after the body, so these attachments are not
// part of what it reads.
bool WriteShapeText(const CShapeText& t, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!t.IsValid()) return out.BadPointer("CShapeText");
    out.Tag("$tp$");
    if (!WriteTextBody(t, out, doc, allParents, "CShapeText")) return false;
    // What is attached to the shape follows as records of its own.
    for (int i = 0; i < t.GetActionCount(); ++i)
        if (const CAction* a = t.GetActionAt(i); !a || !a->Write(out, doc)) return false;
    for (EffectList list : kEffectLists)
        if (!WriteShapeEffects(t, list, out, doc)) return false;
    return !t.GetMotionPath() || WriteMotionPath(out, *t.GetMotionPath());
}

// Serves both CShapeText and CTextGlyphParent, whose bodies are written by the same WriteTextBody.
// The font index is resolved at once, so the font records have to come before the texts that use
// them.
bool ReadShapeText(FunReader& in, FunDocContext& doc, CShapeText& t) {
    if (!ReadSymbolShape(in, doc, t)) return false;
    const int version = in.FileVersion();
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect(FunTag("$f$", "$font$"), "CShapeText")) return false;
    const int index = in.ReadInt();
    // Shifted by the base like the parent index in ReadCharGlyph, here into the movie's fonts:
    // index 0 with base 3 is the fourth font.
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseFonts;
    if (index < 0 || !movie || entry >= movie->GetShapeFontCount() || !movie->GetShapeFont(static_cast<int>(entry)))
        return in.BadValue("$f$", "CShapeText");
    t.SetFont(movie->GetShapeFont(static_cast<int>(entry)));
    static constexpr const char* kCls = "ShapeText";
    if (!in.TagInt(FunTag("$z$", "$fontsize$", "$fontsize$"), kCls, t.m_nFontSize)) return false;
    if (!in.TagInt(FunTag("$sp$", "$spacing$", "$spacing$"), kCls, t.m_nSpacing)) return false;
    // Leading arrives with version 15, line spacing and alignment with version 18. A version 16
    // file therefore sets the leading and leaves the other two as the constructor made them.
    if (version >= 15 && !in.TagInt("$le$", kCls, t.m_nLeading)) return false;
    if (version >= 18) {
        if (!in.TagInt("$lp$", kCls, t.m_nLineSpacing)) return false;
        if (!in.TagInt("$al$", kCls, t.m_nAlignment)) return false;
    }
    std::string_view line;
    in.NextLine(line);
    // The tag line decides how the text is read: the rest of a single line, or a block up to
    // $txe$. A line with another tag is refused, since the reader could not tell where the text
    // ends.
    if (line == "$tx$" || line == "$text$") {
        t.m_strText = in.ReadString();
    } else if (line == "$txm$") {
        t.m_strText = in.ReadTextBlock("$txe$");
    } else {
        return in.Expected("$tx$ or $txm$", kCls);
    }
    return true;
}

// Shares its body with a static text but writes no action, effect or motion path records after it,
// unlike WriteShapeText.
bool WriteTextGlyphParent(const CTextGlyphParent& t, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!t.IsValid()) return out.BadPointer("CTextGlyphParent");
    out.Tag("$tgp$");
    return WriteTextBody(t, out, doc, allParents, "CTextGlyphParent");
}

// The glyph refers to its parent by index and then gives its position, body colour and
// transparency, followed by the symbol terms. ReadTextGlyph takes them in the same order, so a
// value added here has to be added there at the same place.
bool WriteTextGlyph(const CTextGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!g.IsValid()) return out.BadPointer("CTextGlyph");
    out.Tag("$tg$");
    if (!WriteGlyphParentIndex(g, out, doc, allParents, "CTextGlyph")) return false;
    out.TagReal("$x$", g.m_Position.x);
    out.TagReal("$y$", g.m_Position.y);
    out.TagColor("$bc$", g.GetBodyColor());
    out.TagUInt("$ba$", g.GetBodyTrans());
    WriteSymbolTerms(g, out);
    return true;
}

// The parent is looked up among the movie's symbol glyph parents, which ReadTextGlyphParentTag
// fills, so the parent's record has to precede its glyphs.
bool ReadTextGlyph(FunReader& in, FunDocContext& doc, CTextGlyph& g) {
    static constexpr const char* kCls = "ShapeByFrame";
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect(FunTag("$p$", {}, "$parent$"), kCls)) return false;
    const int index = in.ReadInt();
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseSymbolGlyphParents;
    if (index < 0 || !movie || entry >= movie->GetSymbolGlyphParentCount() ||
        !movie->GetSymbolGlyphParent(static_cast<int>(entry)))
        return in.BadValue("$parent$", kCls);
    g.SetShapeParent(movie->GetSymbolGlyphParent(static_cast<int>(entry)));
    // The position is read with kMaxCoordinate as its limit, as are the box sizes in
    // ReadTextFieldState.
    if (!in.TagFloat(FunTag("$x$", "$xtranslate$", "$xtranslate$"), kCls, g.m_Position.x, kMaxCoordinate) ||
        !in.TagFloat(FunTag("$y$", "$ytranslate$", "$ytranslate$"), kCls, g.m_Position.y, kMaxCoordinate))
        return false;
    // Both values are read into locals first and set together, so a failure at the transparency
    // leaves the glyph's colour untouched.
    std::uint32_t colour = 0;
    unsigned trans = 0;
    if (!in.TagColor(FunTag("$bc$", "$bodycolor$", "$bodycolor$"), kCls, colour)) return false;
    if (!in.TagUInt(FunTag("$ba$", "$bodytrans$", "$bodytrans$"), kCls, trans)) return false;
    g.SetBodyColor(colour);
    g.SetBodyTrans(trans);
    return ReadSymbolTerms(in, g);
}

// Writes the field's record in the fixed order that ReadTextFieldValues expects: font and
// embedding, names, font description, switches, scroll bar, colours, text. Filters and a motion
// path follow as records of their own.
bool WriteTextField(const CTextField& t, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!t.IsValid()) return out.BadPointer("CTextField");
    out.Tag("$tfp$");
    if (!WriteSymbolShape(t, out, doc, allParents)) return false;
    // Here -1 is a valid value and means a field without a font. A field that has a font missing
    // from the chosen list fails instead, so that it is not read back as one without.
    int font = -1;
    if (t.GetFont()) {
        const CFunMovie* movie = doc.GetCurrentMovie();
        font = !movie       ? -1
               : allParents ? movie->FindShapeFontIndex(t.GetFont())
                            : movie->GetCopyShapeFontIndex(t.GetFont());
        if (font < 0)
            return out.Fail(allParents ? "CTextField: bAllParent = TRUE, finding index for m_pFont, Index < 0"
                                       : "CTextField: bAllParent = FALSE, finding index for m_pFont, Index < 0");
    }
    out.TagInt("$f$", font);
    out.TagInt("$ef$", t.m_nEmbedFlags);
    out.TagString("$oc$", t.m_strOtherChars);
    out.TagInt("$le$", t.m_nLeading);
    // Line breaks are taken out of a copy, as the field is const and its name stays as it is. A
    // break left in would split the tagged string over two lines and put the reader out of step
    // with the tags that follow.
    std::string variable = t.m_strVariableName;
    app::StripLineBreaks(variable);
    out.TagString("$vn$", variable);
    out.TagString("$fn$", t.m_strFontName);
    out.TagString("$fan$", t.m_strExportFontName);
    out.TagInt("$cs$", t.m_nCharSet);
    out.TagInt("$w$", t.m_nWeight);
    out.TagInt("$i$", t.m_nItalic);
    out.TagInt("$z$", t.m_nFontSize);
    out.TagInt("$al$", t.m_nAlignment);
    const ScrollBarSpecs& sb = t.m_ScrollBar;
    // The order of the rows is the order in the file. The reader walks the same tags in the same
    // sequence, with $xs$ and $htm$ bound to a version, so a row moved here alone would make
    // reading fail at that tag.
    const struct {
        const char* tag;
        long long value;
    } values[] = {{"$ro$", t.m_bReadOnly},
                  {"$xs$", t.m_bSelectable},
                  {"$br$", t.m_bBorder},
                  {"$ww$", t.m_bWordWrap},
                  {"$ml$", t.m_bMultiline},
                  {"$pw$", t.m_bPassword},
                  {"$htm$", t.m_bHtml},
                  {"$scb$", t.m_bScrollBar},
                  {"$bsf$", sb.sliderFilled},
                  {"$btf$", sb.trackFilled},
                  {"$sbt$", sb.sliderBorderTrans},
                  {"$sft$", sb.sliderFillTrans},
                  {"$tbt$", sb.trackBorderTrans},
                  {"$tft$", sb.trackFillTrans},
                  {"$swd$", sb.sliderWidth},
                  {"$sb$", sb.sliderBorderThickness},
                  {"$twd$", sb.trackWidth},
                  {"$tb$", sb.trackBorderThickness}};
    for (const auto& v : values) out.TagInt(v.tag, v.value);
    out.TagColor("$sbc$", sb.sliderBorderColour);
    out.TagColor("$sfc$", sb.sliderFillColour);
    out.TagColor("$tbc$", sb.trackBorderColour);
    out.TagColor("$tfc$", sb.trackFillColour);
    if (t.HasLineBreaks())
        out.TextBlock("$txm$", t.m_strText, "$txe$");
    else
        out.TagString("$tx$", t.m_strText);
    // Of the effects a field writes its filters alone.
    if (!WriteShapeEffects(t, EffectList::Filters, out, doc)) return false;
    return !t.GetMotionPath() || WriteMotionPath(out, *t.GetMotionPath());
}

// The symbol block comes first in the record, and a failure there skips the field's values. The
// order also matters for files below version 53, whose variable name is derived from the shape's
// name.
bool ReadTextField(FunReader& in, FunDocContext& doc, CTextField& t) {
    return ReadSymbolShape(in, doc, t) && ReadTextFieldValues(in, doc, t);
}

// Reads what follows the symbol block. Values that a file's version lacks keep the field's presets
// unless a branch below derives them: a new field from a version 30 file stays selectable, with
// m_bSelectable at 1, and keeps character set 0.
bool ReadTextFieldValues(FunReader& in, FunDocContext& doc, CTextField& t) {
    static constexpr const char* kCls = "CTextField";
    const int version = in.FileVersion();
    if (version >= 60) {
        if (!in.Expect("$f$", kCls)) return false;
        const int index = in.ReadInt();
        // Tested before the base is added, because -1 with base 5 would otherwise land on entry 4,
        // a font from before this file. Other negative indices are refused.
        if (index != -1) {
            CFunMovie* movie = doc.GetCurrentMovie();
            const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseFonts;
            if (index < 0 || !movie || entry >= movie->GetShapeFontCount() ||
                !movie->GetShapeFont(static_cast<int>(entry)))
                return in.BadValue("$f$", kCls);
            t.SetFont(movie->GetShapeFont(static_cast<int>(entry)));
        }
        if (!in.TagInt("$ef$", kCls, t.m_nEmbedFlags)) return false;
        if (!in.TagString("$oc$", kCls, t.m_strOtherChars)) return false;
    }
    if (version >= 62 && !in.TagInt("$le$", kCls, t.m_nLeading)) return false;
    // Version 52 files hold a variable name that is read past but not used; such fields get the
    // default name, as do those from files without the tag. From version 53 on the stored name
    // counts, cut to 255 bytes, and an empty one stays empty.
    if (version >= 52) {
        std::string variable;
        if (!in.TagString("$vn$", kCls, variable)) return false;
        if (variable.size() > 255) variable.resize(255);
        if (version >= 53) t.m_strVariableName = variable;
    }
    if (version < 53) t.MakeDefaultVariableName();
    if (!in.TagString("$fn$", kCls, t.m_strFontName)) return false;
    if (version >= 86) {
        if (!in.TagString("$fan$", kCls, t.m_strExportFontName)) return false;
    } else {
        // Below version 86 there is one font name, which then serves for the export as well.
        t.m_strExportFontName = t.m_strFontName;
    }
    int v = 0;
    if (version >= 37) {
        if (!in.TagInt("$cs$", kCls, v)) return false;
        t.m_nCharSet = static_cast<std::uint8_t>(v);
    }
    if (!in.TagInt("$w$", kCls, t.m_nWeight) || !in.TagInt("$i$", kCls, t.m_nItalic) ||
        !in.TagInt("$z$", kCls, t.m_nFontSize) || !in.TagInt("$al$", kCls, t.m_nAlignment) ||
        !in.TagInt("$ro$", kCls, t.m_bReadOnly))
        return false;
    if (version >= 33 && !in.TagInt("$xs$", kCls, t.m_bSelectable)) return false;
    // Each pair ties a tag to the member it fills, in file order. Reading stops at the first tag
    // that does not match, leaving the members after it unchanged.
    for (auto [tag, field] : {std::pair{"$br$", &t.m_bBorder}, std::pair{"$ww$", &t.m_bWordWrap},
                              std::pair{"$ml$", &t.m_bMultiline}, std::pair{"$pw$", &t.m_bPassword}})
        if (!in.TagInt(tag, kCls, *field)) return false;
    if (version >= 23 && !in.TagFlag("$htm$", kCls, t.m_bHtml)) return false;
    ScrollBarSpecs& sb = t.m_ScrollBar;
    for (auto [tag, field] : {std::pair{"$scb$", &t.m_bScrollBar}, std::pair{"$bsf$", &sb.sliderFilled},
                              std::pair{"$btf$", &sb.trackFilled}, std::pair{"$sbt$", &sb.sliderBorderTrans},
                              std::pair{"$sft$", &sb.sliderFillTrans}, std::pair{"$tbt$", &sb.trackBorderTrans},
                              std::pair{"$tft$", &sb.trackFillTrans}, std::pair{"$swd$", &sb.sliderWidth},
                              std::pair{"$sb$", &sb.sliderBorderThickness}, std::pair{"$twd$", &sb.trackWidth},
                              std::pair{"$tb$", &sb.trackBorderThickness}})
        if (!in.TagInt(tag, kCls, *field)) return false;
    for (auto [tag, field] : {std::pair{"$sbc$", &sb.sliderBorderColour}, std::pair{"$sfc$", &sb.sliderFillColour},
                              std::pair{"$tbc$", &sb.trackBorderColour}, std::pair{"$tfc$", &sb.trackFillColour}})
        if (!in.TagColor(tag, kCls, *field)) return false;
    std::string_view line;
    in.NextLine(line);
    // The two text forms are those of a static text, but $text$ is not accepted here.
    if (line == "$tx$") {
        t.m_strText = in.ReadString();
    } else if (line == "$txm$") {
        t.m_strText = in.ReadTextBlock("$txe$");
    } else {
        return in.Expected("$tx$ or $txm$", "ShapeText");
    }
    return true;
}

// The symbol state comes first and the box size after it, because the box is the one thing a
// field's state adds to a symbol's.
bool WriteTextFieldState(const CTextFieldByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer("CTextFieldByFrame");
    out.Tag("$tfs$");
    if (!WriteSymbolState(s, out, doc, allParents)) return false;
    out.TagReal("$wd$", s.m_fBoxWidth);
    out.TagReal("$ht$", s.m_fBoxHeight);
    return true;
}

// The three reads are chained, so the height is not tried once the width has failed. Width and
// height may not exceed kMaxCoordinate.
bool ReadTextFieldState(FunReader& in, FunDocContext& doc, CTextFieldByFrame& s) {
    return ReadSymbolState(in, doc, s) && in.TagFloat("$wd$", "CTextFieldByFrame", s.m_fBoxWidth, kMaxCoordinate) &&
           in.TagFloat("$ht$", "CTextFieldByFrame", s.m_fBoxHeight, kMaxCoordinate);
}

// A text's state has no values beyond the symbol state; the tag alone sets the record apart.
bool WriteTextState(const CTextByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer("CTextByFrame");
    out.Tag("$ts$");
    return WriteSymbolState(s, out, doc, allParents);
}

}  // namespace fun

namespace {

bool ReadShapeTextTag(BodyParse& p) { return ReadAndFileParent<CShapeText>(p, fun::ReadShapeText, "CShapeText"); }

// Since the record body is a bare symbol state, the lambda passes the CTextByFrame to
// ReadSymbolState; there is no text-specific reader to name here.
bool ReadTextStateTag(BodyParse& p) {
    return ReadAndFileState<CTextByFrame>(
        p, [](FunReader& in, FunDocContext& doc, CTextByFrame& s) { return fun::ReadSymbolState(in, doc, s); });
}

// Reads a font and makes it the current one for the glyph records that follow.
bool ReadFontTag(BodyParse& p) {
    auto font = std::make_unique<CShapeFont>();
    // Cleared before reading, so that after a failed font no glyph can be added to the font before
    // it.
    p.cur.font = nullptr;
    if (!fun::ReadShapeFont(p.In(), *font)) return false;
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return p.In().Fail("CShapeFont: the document keeps no movie");
    // The pointer is taken before the move, which leaves font empty. From then on the movie owns
    // the font and the cursor merely refers to it.
    p.cur.font = font.get();
    movie->AddShapeFont(std::move(font));
    return true;
}

// Reads one glyph and hands it to the current font. The cursor's state is cleared first and set
// again once the glyph has found an owner, so it does not point at a glyph that was dropped.
bool ReadCharGlyphTag(BodyParse& p) {
    auto glyph = std::make_unique<CCharGlyph>();
    int vertices = 0;
    p.cur.state = nullptr;
    if (!fun::ReadCharGlyph(p.In(), p.Doc(), *glyph, vertices)) return false;
    // A glyph belongs to the font read last; without one it is read and dropped.
    if (!p.cur.font) return true;
    // Set while glyph still holds the object; after the move the font is the owner and the
    // cursor's pointer is a borrowed one.
    p.cur.state = glyph.get();
    p.cur.font->AddGlyph(std::move(glyph));
    return true;
}

// Files the parent in the list that ReadCharGlyph indexes. The order of these records in the file
// thus gives the numbers that the glyphs use, and skipping one would shift the parents of later
// glyphs.
bool ReadCharGlyphParentTag(BodyParse& p) {
    auto parent = std::make_unique<CGlyphParent>();
    p.cur.shapeParent = nullptr;
    if (!fun::ReadVertexShape(p.In(), p.Doc(), *parent)) return false;
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return p.In().Fail("CGlyphParent: the document keeps no movie");
    p.cur.shapeParent = parent.get();
    movie->AddCharGlyphParent(std::move(parent));
    return true;
}

}  // namespace

// Fills one registry entry with what the program needs to make, draw, tween, convert, read and
// write static texts. The callbacks take base class references and cast them to the text classes;
// the writers report a wrong class as a failure and the converters answer false.
bool RegisterStaticText(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kTextKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeText>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CTextByFrame>()); };
    // Both spellings of a tag lead to the same reader. Writing uses the short one.
    e.parentTags = {"$tp$", "$shapetext$"};
    e.stateTags = {"$ts$", "$textbyframe$"};
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    AddTextDrawing(e);
    AddTextTweens(e);
    // Answers true when BreakTextIntoLetters returns something other than 0; the outline
    // conversion below follows the same rule.
    e.breakIntoCharacters = [](ShapeByFrame& s, CKeyFrame& kf, MovieContext& doc) {
        auto* t = dynamic_cast<CTextByFrame*>(&s);
        return t && BreakTextIntoLetters(*t, kf, doc) != 0;
    };
    e.convertToPointShapes = [](ShapeByFrame& s, CKeyFrame& kf, MovieContext& doc) {
        auto* t = dynamic_cast<CTextByFrame*>(&s);
        return t && ConvertTextToOutline(*t, kf, doc) != 0;
    };
    e.readParent = ReadShapeTextTag;
    e.readState = ReadTextStateTag;
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* t = dynamic_cast<const CShapeText*>(&p);
        return t ? fun::WriteShapeText(*t, out, doc, all) : out.Fail("CShapeText: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* t = dynamic_cast<const CTextByFrame*>(&s);
        return t ? fun::WriteTextState(*t, out, doc, all) : out.Fail("CTextByFrame: bad kind");
    };
    AddTextSwf(e);
    return registry.AddKind(std::move(e));
}

namespace {

// A text glyph's parent is read like a static text but filed among the symbol glyph parents, not
// the movie's shapes. ReadTextGlyph looks it up there by its position in the list.
bool ReadTextGlyphParentTag(BodyParse& p) {
    auto text = std::make_unique<CTextGlyphParent>();
    p.cur.shapeParent = nullptr;
    if (!fun::ReadShapeText(p.In(), p.Doc(), *text)) return false;
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return p.In().Fail("CTextGlyphParent: the document keeps no movie");
    p.cur.shapeParent = text.get();
    movie->AddSymbolGlyphParent(std::move(text));
    return true;
}

bool ReadTextGlyphTag(BodyParse& p) { return fun::ReadGlyphStateTag<CTextGlyph>(p, fun::ReadTextGlyph); }

// A text glyph's stand-alone copy is a plain static text of its own (in the movie's shapes, on
// level 1) showing what the glyph shows, where it shows it.
std::unique_ptr<ShapeByFrame> DuplicateTextGlyphAsText(const ShapeByFrame& glyph, CFunMovie& movie,
                                                       const KindRegistry& /*kinds*/) {
    // Answers null when the state is no text glyph or its parent is no text; nothing has been
    // added to the movie by then.
    const auto* g = dynamic_cast<const CTextGlyph*>(&glyph);
    const auto* source = g ? dynamic_cast<const CShapeText*>(g->GetShapeParent()) : nullptr;
    if (!source) return nullptr;
    auto parent = std::make_unique<CShapeText>();
    // The qualified call bypasses virtual dispatch, so the CShapeText version of the copy runs
    // even if the source's class overrides it. The new parent is a plain CShapeText.
    source->CShapeText::CopyTo(parent.get());
    parent->SetLevel(1);
    auto state = std::make_unique<CTextByFrame>();
    g->CopyTo(state.get());
    // Set after the state's copy, so that the new state refers to the new text whatever the copy
    // put there, and before the parent is moved into the movie, while the local pointer is still
    // valid. The movie owns the parent; the caller gets the state.
    state->SetShapeParent(parent.get());
    movie.AddShapeParent(std::move(parent));
    return state;
}

}  // namespace

// Text glyphs share the drawing and tweens of static texts, but have their own records and their
// own way of being duplicated. The callbacks for breaking into characters and converting to point
// shapes are not set, nor is AddTextSwf called for them.
bool RegisterTextGlyphs(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kTextGlyphKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CTextGlyphParent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CTextGlyph>()); };
    e.parentTags = {"$tgp$"};
    e.stateTags = {"$tg$"};
    e.duplicateAsNewShape = DuplicateTextGlyphAsText;
    AddTextDrawing(e);
    AddTextTweens(e);
    e.readParent = ReadTextGlyphParentTag;
    e.readState = ReadTextGlyphTag;
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* t = dynamic_cast<const CTextGlyphParent*>(&p);
        return t ? fun::WriteTextGlyphParent(*t, out, doc, all) : out.Fail("CTextGlyphParent: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CTextGlyph*>(&s);
        return g ? fun::WriteTextGlyph(*g, out, doc, all) : out.Fail("CTextGlyph: bad kind");
    };
    return registry.AddKind(std::move(e));
}

namespace {

bool ReadTextFieldTag(BodyParse& p) { return ReadAndFileParent<CTextField>(p, fun::ReadTextField, "CTextField"); }

bool ReadTextFieldStateTag(BodyParse& p) { return ReadAndFileState<CTextFieldByFrame>(p, fun::ReadTextFieldState); }

}  // namespace

// Follows the pattern of RegisterStaticText with the field's own drawing, tweens, SWF output and
// records. It sets neither of the two conversions, so a field's entry offers no breaking into
// letters and no outline.
bool RegisterTextFields(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kTextFieldKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CTextField>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CTextFieldByFrame>()); };
    e.parentTags = {"$tfp$"};
    e.stateTags = {"$tfs$"};
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    AddTextFieldDrawing(e);
    AddTextFieldTweens(e);
    e.readParent = ReadTextFieldTag;
    e.readState = ReadTextFieldStateTag;
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* t = dynamic_cast<const CTextField*>(&p);
        return t ? fun::WriteTextField(*t, out, doc, all) : out.Fail("CTextField: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* t = dynamic_cast<const CTextFieldByFrame*>(&s);
        return t ? fun::WriteTextFieldState(*t, out, doc, all) : out.Fail("CTextFieldByFrame: bad kind");
    };
    AddTextFieldSwf(e);
    return registry.AddKind(std::move(e));
}

// Registers the character glyph kind together with the font tags. The entry gets reading and
// writing for the glyph parents alone; glyphs themselves are written by WriteShapeFont inside
// their font, and their tags are added directly below.
bool RegisterFontRecords(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kCharGlyphKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CGlyphParent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CCharGlyph>()); };
    AddVertexDrawing(e);
    e.parentTags = {"$glp$", "$glyphparent$"};
    e.readParent = ReadCharGlyphParentTag;
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CGlyphParent*>(&p);
        return g ? fun::WriteGlyphParent(*g, out, doc, all) : out.Fail("CGlyphParent: bad kind");
    };
    bool ok = registry.AddKind(std::move(e));
    // The call stands before && ok, so the remaining tags are still registered after a refusal,
    // while the result stays false.
    for (const char* tag : {"$f$", "$shapefont$"}) ok = registry.AddFunTag(tag, ReadFontTag) && ok;
    for (const char* tag : {"$gs$", "$charglyph$"}) ok = registry.AddFunTag(tag, ReadCharGlyphTag) && ok;
    return ok;
}

}  // namespace glim
