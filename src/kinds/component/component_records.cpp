// Document records of the interface components: each kind's tag and own
// tokens, then the shared part (the shape parent's record and the 24 component
// tokens), then the actions, motion path and parameters as records of their
// own. A state writes its kind's tag, the symbol state's record, "$wd$" and
// "$ht$".

#include "kinds/component/component_records.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "effects/parameter_records.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "kinds/component/component.h"
#include "kinds/component/component_draw.h"
#include "kinds/component/component_kind.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/symbol/component_tween.h"
#include "kinds/symbol/symbol_records.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

// These names go to the reader and writer calls as the class a token or a bad pointer belongs to;
// they are not written as tokens by the code here.
constexpr const char* kBase = "CShapeComponent";
constexpr const char* kStateBase = "CComponentByFrame";
// The length to which some strings are cut after reading: the script font name, the pane's content
// file, a slide's transition and the player's skin. A longer value is shortened and the load goes
// on.
constexpr std::size_t kLongValue = 255;

// Decides between the one-line and the block form of a text when writing. A lone carriage return
// counts as a line break just as a line feed does.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// The tokens have no index or length, so their order is the format: ReadComponentFields expects
// the same tags in the same sequence. A token added here needs its counterpart there, behind a
// test of the file version, or older files stop loading. Nothing is left out by version on this
// side; the full current set is written.
bool WriteComponentBase(const CShapeComponent& c, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!c.IsValid()) return out.BadPointer(kBase);
    if (!WriteParentBase(c, out, doc, allParents)) return false;
    out.TagString("$fn$", c.m_strFontName);
    out.TagString("$fan$", c.m_strScriptFontName);
    out.TagInt("$cs$", c.m_nCharSet);
    // Written as unsigned and read back through an unsigned local, then cast to the int member.
    out.TagUInt("$w$", static_cast<unsigned>(c.m_nWeight));
    out.TagInt("$z$", c.m_nSize);
    // A label with line breaks takes the block form, which reads back whole.
    if (HasLineBreak(c.m_strLabel))
        out.TextBlock("$txm$", c.m_strLabel, "$txe$");
    else
        out.TagString("$tx$", c.m_strLabel);
    out.TagInt("$grk$", c.m_bGradient);
    out.TagInt("$lik$", c.m_bLiquid);
    out.TagInt("$shk$", c.m_bShaded);
    out.TagColor("$ark$", c.m_clrArrow);
    out.TagColor("$bgk$", c.m_clrBackground);
    out.TagColor("$brk$", c.m_clrBorder);
    out.TagColor("$chk$", c.m_clrCheck);
    out.TagColor("$fak$", c.m_clrFace);
    out.TagColor("$sbk$", c.m_clrScrollBar);
    out.TagColor("$stk$", c.m_clrScrollTrack);
    out.TagColor("$sek$", c.m_clrSelection);
    out.TagColor("$tck$", c.m_clrText);
    out.TagColor("$tsk$", c.m_clrTextSelected);
    out.TagInt("$cv$", c.m_bConverted);
    out.TagInt("$bth$", c.m_nBevelThickness);
    out.TagInt("$ban$", c.m_nBevelAngle);
    out.TagInt("$bo$", c.m_bBorder);
    out.TagInt("$ds$", c.m_nBorderShadow);
    return true;
}

// Actions come first, then the motion path if there is one, then the parameters. A null action or
// parameter makes the whole write fail instead of being skipped, so a false result can leave a
// partly written record in the output.
bool WriteComponentAttachments(const CShapeComponent& c, FunWriter& out, FunDocContext& doc) {
    for (int i = 0; i < c.GetActionCount(); ++i)
        if (const CAction* a = c.GetActionAt(i); !a || !a->Write(out, doc)) return false;
    if (c.GetMotionPath() && !WriteMotionPath(out, *c.GetMotionPath())) return false;
    for (const auto& p : c.GetParameters().Parameters())
        if (!p || !WriteParameterTokens(*p, out)) return false;
    return true;
}

bool ReadComponentBase(FunReader& in, FunDocContext& doc, CShapeComponent& c) {
    // The shape parent's record must be consumed first, as WriteComponentBase writes it first; if
    // it fails, the component tokens are not tried.
    return ReadParentBase(in, doc, c) && ReadComponentFields(in, c);
}

bool ReadComponentFields(FunReader& in, CShapeComponent& c) {
    // The version decides which tokens the file holds. Asking for a token that an older file lacks
    // would meet the next tag instead and fail, so the tests below must keep the version at which
    // each token came in.
    const int version = in.FileVersion();
    if (!in.TagString("$fn$", kBase, c.m_strFontName)) return false;
    if (version >= 86) {
        if (!in.TagString("$fan$", kBase, c.m_strScriptFontName)) return false;
        if (c.m_strScriptFontName.size() > kLongValue) c.m_strScriptFontName.resize(kLongValue);
    } else {
        // Files before 86 have no script font of their own, so it takes the name just read from
        // "$fn$".
        c.m_strScriptFontName = c.m_strFontName;
    }
    int charSet = 0;
    unsigned weight = 0;
    if (!in.TagInt("$cs$", kBase, charSet) || !in.TagUInt("$w$", kBase, weight) || !in.TagInt("$z$", kBase, c.m_nSize))
        return false;
    // Just the low byte of the character set is kept: 238 stays 238, while 300 becomes 44.
    c.m_nCharSet = static_cast<std::uint8_t>(charSet & 0xFF);
    c.m_nWeight = static_cast<int>(weight);
    // Expect accepts either tag, and Line() then tells which of the two was met. The text must be
    // read in the matching form, since a block runs on to "$txe$" and the other form does not.
    if (!in.Expect(FunTag("$tx$", "$txm$", "$tx$ or $txm$"), kBase)) return false;
    if (in.Line() == "$tx$") {
        c.m_strLabel = in.ReadString();
    } else {
        c.m_strLabel = in.ReadTextBlock("$txe$");
    }
    if (!in.TagIntIn("$grk$", kBase, 0, 1, c.m_bGradient) || !in.TagIntIn("$lik$", kBase, 0, 1, c.m_bLiquid) ||
        !in.TagIntIn("$shk$", kBase, 0, 1, c.m_bShaded))
        return false;
    // This array and the tags below it are paired by index: entry 3 is m_clrCheck and "$chk$". The
    // order is also that of WriteComponentBase, so a new colour has to go into both arrays at the
    // same place, with the loop's count of 10 raised.
    std::uint32_t* colours[] = {&c.m_clrArrow, &c.m_clrBackground,  &c.m_clrBorder,      &c.m_clrCheck,
                                &c.m_clrFace,  &c.m_clrScrollBar,   &c.m_clrScrollTrack, &c.m_clrSelection,
                                &c.m_clrText,  &c.m_clrTextSelected};
    const char* colourTags[] = {"$ark$", "$bgk$", "$brk$", "$chk$", "$fak$",
                                "$sbk$", "$stk$", "$sek$", "$tck$", "$tsk$"};
    for (int i = 0; i < 10; ++i)
        if (!in.TagColor(colourTags[i], kBase, *colours[i])) return false;
    // A file before 64 has none of these three tokens. The converted flag is then set to 0
    // explicitly, while bevel thickness and angle keep the values the object came with.
    if (version >= 64) {
        if (!in.TagInt("$cv$", kBase, c.m_bConverted) || !in.TagInt("$bth$", kBase, c.m_nBevelThickness) ||
            !in.TagInt("$ban$", kBase, c.m_nBevelAngle))
            return false;
    } else {
        c.m_bConverted = 0;
    }
    // For a version 70 file this block is skipped: m_bBorder and m_nBorderShadow stay as they were
    // and the read still succeeds.
    if (version >= 76) {
        if (!in.TagIntIn("$bo$", kBase, 0, 1, c.m_bBorder) || !in.TagInt("$ds$", kBase, c.m_nBorderShadow))
            return false;
    }
    return true;
}

bool ReadPushButtonFields(FunReader& in, CShapePushButton& b) {
    // Before version 67 the test on the left is true and nothing is read. That matters because the
    // next token in such a file already belongs to the shared part.
    return in.FileVersion() < 67 || in.TagIntIn("$it$", CShapePushButton::kClassName, 0, 1, b.m_bItalic);
}

bool ReadSliderFields(FunReader& in, CShapeSlider& s) {
    constexpr const char* cls = CShapeSlider::kClassName;
    if (!in.TagIntIn("$hz$", cls, 0, 1, s.m_bHorizontal)) return false;
    // The limits and the start value exist from version 69 on; before that the slider keeps the
    // values it was constructed with. The maximum comes before the minimum in the file.
    return in.FileVersion() < 69 || (in.TagInt("$ma$", cls, s.m_nMaximum) && in.TagInt("$mi$", cls, s.m_nMinimum) &&
                                     in.TagInt("$st$", cls, s.m_nStart));
}

// Serves the combo box as well, whose traits name the same read function, so a change here alters
// both records. A version 66 file gives the text background, italic and multiple selection, and
// gets auto-hide 0.
bool ReadListBoxFields(FunReader& in, CShapeListBox& l) {
    constexpr const char* cls = CShapeListBox::kClassName;
    const int version = in.FileVersion();
    if (version >= 65 &&
        (!in.TagColor("$tbg$", cls, l.m_clrTextBackground) || !in.TagIntIn("$it$", cls, 0, 1, l.m_bItalic)))
        return false;
    if (version >= 66 && !in.TagIntIn("$ms$", cls, 0, 1, l.m_bMultipleSelection)) return false;
    if (version >= 73) return in.TagInt("$ah$", cls, l.m_nAutoHide);
    // Set explicitly, so that a list from a file before 73 does not depend on the constructor's
    // value.
    l.m_nAutoHide = 0;
    return true;
}

// The tokens came in two steps. A version 50 file holds the content file and none of the rest, a
// version 64 file holds them all, and a version 40 file has no own tokens, so its next token is
// already part of the shared record.
bool ReadScrollPaneFields(FunReader& in, CShapeScrollPane& p) {
    constexpr const char* cls = CShapeScrollPane::kClassName;
    const int version = in.FileVersion();
    if (version >= 42) {
        if (!in.TagString("$ip$", cls, p.m_strContentFile)) return false;
        if (p.m_strContentFile.size() > kLongValue) p.m_strContentFile.resize(kLongValue);
    }
    if (version < 64) return true;
    // && evaluates from left to right and stops at the first failure, so this chain is the token
    // order of the file. Sorting its terms differently would break reading.
    return in.TagColor("$tbg$", cls, p.m_clrTextBackground) && in.TagIntIn("$ww$", cls, 0, 1, p.m_bWordWrap) &&
           in.TagIntIn("$cr$", cls, 0, 1, p.m_bIgnoreCR) && in.TagIntIn("$it$", cls, 0, 1, p.m_bItalic) &&
           in.TagIntIn("$mp$", cls, 0, 1, p.m_bMultipage) && in.TagIntIn("$bt$", cls, 0, 1, p.m_bOptionFlag) &&
           in.TagInt("$ah$", cls, p.m_nAutoHide) && in.TagColor("$pc$", cls, p.m_clrPageNumber);
}

bool WriteContentPage(const CContentPage& page, FunWriter& out) {
    if (!page.IsValid()) return out.BadPointer(CContentPage::kClassName);
    // The page writes its own tag here, but ReadContentPage starts behind it, because
    // ReadContentPageTag runs once "$cp$" has been met.
    out.Tag("$cp$");
    out.TagInt("$bt$", page.m_bApplyTransition);
    out.TagInt("$nt$", page.m_nTransition);
    out.TagReal("$du$", page.m_fDuration);
    out.TagInt("$ct$", page.m_nKind);
    out.TagInt("$wd$", page.m_nWidth);
    out.TagInt("$ht$", page.m_nHeight);
    // Any length; a text line equal to the end tag is escaped.
    out.TextBlock("$txm$", page.m_strText, "$txe$");
    return true;
}

// The text is expected in block form with no choice of tag, since WriteContentPage uses the block
// form even for a single line.
bool ReadContentPage(FunReader& in, CContentPage& page) {
    constexpr const char* cls = CContentPage::kClassName;
    if (!in.TagIntIn("$bt$", cls, 0, 1, page.m_bApplyTransition) || !in.TagInt("$nt$", cls, page.m_nTransition) ||
        !in.TagFloat("$du$", cls, page.m_fDuration) || !in.TagInt("$ct$", cls, page.m_nKind))
        return false;
    // Width and height exist from version 68; an older page keeps the size it was constructed
    // with, and the text follows directly after the kind.
    if (in.FileVersion() >= 68 && (!in.TagInt("$wd$", cls, page.m_nWidth) || !in.TagInt("$ht$", cls, page.m_nHeight)))
        return false;
    if (!in.Expect("$txm$", cls)) return false;
    // Leading blank lines stay: they are part of the text.
    page.m_strText = in.ReadTextBlock("$txe$");
    return true;
}

bool WriteOverlay(const CTextOverlayItem& o, FunWriter& out) {
    if (!o.IsValid()) return out.BadPointer("CTextOverlayItem");
    out.Tag("$toi$");
    out.TagInt("$l$", o.m_nX);
    out.TagInt("$t$", o.m_nY);
    // "$r$" is the corner radius and "$ra$", two lines on, the from-bottom flag. The tags differ
    // by one letter, so keep them in step with ReadOverlay.
    out.TagInt("$r$", o.m_nRadius);
    out.TagInt("$h$", o.m_nHeight);
    out.TagInt("$ra$", o.m_bFromBottom);
    // A caption without line breaks stays on one line as "$tx$"; ReadOverlay tells the forms apart
    // by the tag.
    if (HasLineBreak(o.m_strText))
        out.TextBlock("$txm$", o.m_strText, "$txe$");
    else
        out.TagString("$tx$", o.m_strText);
    out.TagString("$ur$", o.m_strLink);
    out.TagColor("$bg$", o.m_clrFill);
    out.TagColor("$bo$", o.m_clrBorder);
    return true;
}

bool ReadOverlay(FunReader& in, CTextOverlayItem& o) {
    constexpr const char* cls = CTextOverlayItem::kClassName;
    if (!in.TagInt("$l$", cls, o.m_nX) || !in.TagInt("$t$", cls, o.m_nY) || !in.TagInt("$r$", cls, o.m_nRadius) ||
        !in.TagInt("$h$", cls, o.m_nHeight) || !in.TagInt("$ra$", cls, o.m_bFromBottom))
        return false;
    // As with a component's label, the tag met here decides how the text is read; the link and the
    // two colours follow in either case.
    if (!in.Expect(FunTag("$tx$", "$txm$", "$tx$ or $txm$"), cls)) return false;
    o.m_strText = in.Line() == "$tx$" ? in.ReadString() : in.ReadTextBlock("$txe$");
    return in.TagString("$ur$", cls, o.m_strLink) && in.TagColor("$bg$", cls, o.m_clrFill) &&
           in.TagColor("$bo$", cls, o.m_clrBorder);
}

bool WriteSlide(const CSlidePage& slide, FunWriter& out) {
    if (!slide.IsValid()) return out.BadPointer(CSlidePage::kClassName);
    out.Tag("$shp$");
    out.TagInt("$em$", slide.m_bEm);
    out.TagString("$tr$", slide.m_strTransition);
    out.TagInt("$sm$", slide.m_nCropScale);
    // "$tt$" occurs twice in a slide: here it is the duration of the slide's transition, further
    // down the transition of its captions. Just the position tells them apart, so neither may be
    // moved on its own.
    out.TagInt("$tt$", slide.m_nTransitionDuration);
    out.TagInt("$it$", slide.m_nSlideDuration);
    out.TagInt("$to$", slide.m_nTone);
    out.TagInt("$tt$", slide.m_nOverlayTransition);
    out.TagInt("$ei$", slide.m_nImageLoaded);
    out.TagInt("$es$", slide.m_nSoundLoaded);
    out.TagString("$im$", slide.m_strImageFile);
    out.TagString("$au$", slide.m_strSoundFile);
    out.TagColor("$bg$", slide.m_clrBackground);
    // The captions follow their slide directly as "$toi$" records. ReadOverlayTag gives a caption
    // to the last slide read, so writing all the slides first and the captions afterwards would
    // put them all on the last slide.
    for (int i = 0; i < slide.GetOverlayCount(); ++i)
        if (const CTextOverlayItem* o = slide.GetOverlay(i); !o || !WriteOverlay(*o, out)) return false;
    return true;
}

bool ReadSlide(FunReader& in, CSlidePage& slide) {
    constexpr const char* cls = CSlidePage::kClassName;
    if (!in.TagIntIn("$em$", cls, 0, 1, slide.m_bEm) || !in.TagString("$tr$", cls, slide.m_strTransition) ||
        !in.TagInt("$sm$", cls, slide.m_nCropScale) || !in.TagInt("$tt$", cls, slide.m_nTransitionDuration) ||
        !in.TagInt("$it$", cls, slide.m_nSlideDuration) || !in.TagInt("$to$", cls, slide.m_nTone))
        return false;
    if (slide.m_strTransition.size() > kLongValue) slide.m_strTransition.resize(kLongValue);
    // The second "$tt$" and the two loaded flags exist from version 81. For older files both flags
    // are set to 0, and the caption transition keeps its constructed value.
    if (in.FileVersion() >= 81) {
        if (!in.TagInt("$tt$", cls, slide.m_nOverlayTransition) || !in.TagInt("$ei$", cls, slide.m_nImageLoaded) ||
            !in.TagInt("$es$", cls, slide.m_nSoundLoaded))
            return false;
    } else {
        slide.m_nImageLoaded = 0;
        slide.m_nSoundLoaded = 0;
    }
    // These three stand after the versioned tokens and are read for every version, so the block
    // above must not return early on success.
    return in.TagString("$im$", cls, slide.m_strImageFile) && in.TagString("$au$", cls, slide.m_strSoundFile) &&
           in.TagColor("$bg$", cls, slide.m_clrBackground);
}

bool ReadSlideShowFields(FunReader& in, CShapeSlideShow& show) {
    constexpr const char* cls = CShapeSlideShow::kClassName;
    const int version = in.FileVersion();
    if (!in.TagIntIn("$na$", cls, 0, 1, show.m_bNavigation)) return false;
    if (version >= 77 && !in.TagIntIn("$l$", cls, 0, 1, show.m_bLoop)) return false;
    if (version >= 81)
        return in.TagIntIn("$it$", cls, 0, 1, show.m_bItalic) && in.TagInt("$ta$", cls, show.m_nAlignment) &&
               in.TagInt("$ss$", cls, show.m_nSoundMode);
    // A show from a file before 81 gets Arial whatever its "$fn$" said. This works because the
    // slide show's own tokens are read after the shared part; read before it, the font token would
    // overwrite the name again.
    show.m_strFontName = show.m_strScriptFontName = "Arial";
    show.m_nSoundMode = 0;
    return true;
}

bool WritePlayerItem(const CPlayerItem& item, FunWriter& out) {
    if (!item.IsValid()) return out.BadPointer(CPlayerItem::kClassName);
    out.Tag("$pli$");
    out.TagString("$la$", item.m_strLabel);
    out.TagString("$fi$", item.m_strFile);
    out.TagInt("$fd$", item.m_bFrequencyData);
    return true;
}

// The "$pli$" tag has been consumed by the time this runs. The frequency flag must be 0 or 1, or
// the entry is refused.
bool ReadPlayerItem(FunReader& in, CPlayerItem& item) {
    constexpr const char* cls = CPlayerItem::kClassName;
    return in.TagString("$la$", cls, item.m_strLabel) && in.TagString("$fi$", cls, item.m_strFile) &&
           in.TagIntIn("$fd$", cls, 0, 1, item.m_bFrequencyData);
}

bool ReadMediaPlayerFields(FunReader& in, CShapeMediaPlayer& m) {
    constexpr const char* cls = CShapeMediaPlayer::kClassName;
    if (!in.TagString("$st$", cls, m.m_strSkin) || !in.TagInt("$r$", cls, m.m_nRepeat)) return false;
    if (m.m_strSkin.size() > kLongValue) m.m_strSkin.resize(kLongValue);
    // A file before 91 holds the skin and the repeat value alone; the other settings then keep
    // what the constructor gave them. The chain below must follow the order of WriteMediaPlayer.
    if (in.FileVersion() < 91) return true;
    return in.TagIntIn("$sb$", cls, 0, 1, m.m_bStartPaused) && in.TagInt("$sd$", cls, m.m_nStillsDuration) &&
           in.TagInt("$ft$", cls, m.m_nBufferTime) && in.TagInt("$av$", cls, m.m_nVolume) &&
           in.TagInt("$sm$", cls, m.m_nScaleMode) && in.TagColor("$dc$", cls, m.m_clrDisplay) &&
           in.TagColor("$cb$", cls, m.m_clrComponent) && in.TagColor("$bc$", cls, m.m_clrControlBase) &&
           in.TagColor("$c1$", cls, m.m_clrControl1) && in.TagColor("$c2$", cls, m.m_clrControl2) &&
           in.TagColor("$c3$", cls, m.m_clrControl3);
}

// The kind's state tag is written by WriteComponentStateRecord before this call, so this part is
// the same for all component kinds: the symbol state's record, then width and height.
bool WriteComponentState(const CComponentByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer(kStateBase);
    if (!WriteSymbolState(s, out, doc, allParents)) return false;
    out.TagReal("$wd$", s.m_fWidth);
    out.TagReal("$ht$", s.m_fHeight);
    return true;
}

bool ReadComponentState(FunReader& in, FunDocContext& doc, CComponentByFrame& s) {
    // Reads in the order of WriteComponentState and stops at the first failure, which can leave
    // `s` partly filled; the false result tells the caller not to use it.
    return ReadSymbolState(in, doc, s) && in.TagFloat("$wd$", kStateBase, s.m_fWidth) &&
           in.TagFloat("$ht$", kStateBase, s.m_fHeight);
}

}  // namespace fun

namespace {

// ---- the kinds' own tokens, before the shared part ----

bool WriteNothing(const CShapeComponent&, FunWriter&) { return true; }
// The do-nothing functions stand in for kinds without own tokens, so the entries of
// ComponentRecord can be called without a null test.
bool ReadNothing(CShapeComponent&, FunReader&) { return true; }

// The cast is unchecked here. It holds because WriteComponentRecord has already checked the shape
// with dynamic_cast and the traits pair this function with CShapePushButton.
bool WritePushButton(const CShapeComponent& c, FunWriter& out) {
    out.TagInt("$it$", static_cast<const CShapePushButton&>(c).m_bItalic);
    return true;
}

// The read functions of this group give each kind's reader one common signature, so that it can be
// held in ComponentRecord::readOwn.
bool ReadPushButton(CShapeComponent& c, FunReader& in) {
    return fun::ReadPushButtonFields(in, static_cast<CShapePushButton&>(c));
}

// All four values are written whatever the file version was on loading; the version tests are on
// the reading side.
bool WriteSlider(const CShapeComponent& c, FunWriter& out) {
    const auto& s = static_cast<const CShapeSlider&>(c);
    out.TagInt("$hz$", s.m_bHorizontal);
    out.TagInt("$ma$", s.m_nMaximum);
    out.TagInt("$mi$", s.m_nMinimum);
    out.TagInt("$st$", s.m_nStart);
    return true;
}

bool ReadSlider(CShapeComponent& c, FunReader& in) { return fun::ReadSliderFields(in, static_cast<CShapeSlider&>(c)); }

// Also used for CShapeComboBox, so that class must remain convertible to CShapeListBox; the order
// is that of ReadListBoxFields.
bool WriteListBox(const CShapeComponent& c, FunWriter& out) {
    const auto& l = static_cast<const CShapeListBox&>(c);
    out.TagColor("$tbg$", l.m_clrTextBackground);
    out.TagInt("$it$", l.m_bItalic);
    out.TagInt("$ms$", l.m_bMultipleSelection);
    out.TagInt("$ah$", l.m_nAutoHide);
    return true;
}

bool ReadListBox(CShapeComponent& c, FunReader& in) {
    return fun::ReadListBoxFields(in, static_cast<CShapeListBox&>(c));
}

bool WriteScrollPane(const CShapeComponent& c, FunWriter& out) {
    const auto& p = static_cast<const CShapeScrollPane&>(c);
    // The order must stay that of ReadScrollPaneFields. "$bt$" is the pane's option flag here,
    // while the same tag in a "$cp$" record says whether the page applies its transition.
    out.TagString("$ip$", p.m_strContentFile);
    out.TagColor("$tbg$", p.m_clrTextBackground);
    out.TagInt("$ww$", p.m_bWordWrap);
    out.TagInt("$cr$", p.m_bIgnoreCR);
    out.TagInt("$it$", p.m_bItalic);
    out.TagInt("$mp$", p.m_bMultipage);
    out.TagInt("$bt$", p.m_bOptionFlag);
    out.TagInt("$ah$", p.m_nAutoHide);
    out.TagColor("$pc$", p.m_clrPageNumber);
    return true;
}

bool ReadScrollPane(CShapeComponent& c, FunReader& in) {
    return fun::ReadScrollPaneFields(in, static_cast<CShapeScrollPane&>(c));
}

// What follows the shared part as records of their own (the pane's pages).
bool WriteNoItems(const CShapeComponent&, FunWriter&) { return true; }
bool WritePages(const CShapeComponent& c, FunWriter& out) {
    const auto& p = static_cast<const CShapeScrollPane&>(c);
    // The pages go out in list order and are appended in file order on loading, which keeps their
    // sequence. A null page ends the write with false.
    for (int i = 0; i < p.GetPageCount(); ++i)
        if (const CContentPage* page = p.GetPage(i); !page || !fun::WriteContentPage(*page, out)) return false;
    return true;
}

// "$cp$": a page for the scroll pane read last; after any other shape it is
// read and dropped.
bool ReadContentPageTag(BodyParse& p) {
    // The page is read even when no scroll pane is current: its tokens have to be consumed so that
    // parsing can go on at the next tag. Without an owner the unique_ptr destroys it at the end.
    auto page = std::make_unique<CContentPage>();
    const bool ok = fun::ReadContentPage(p.In(), *page);
    if (ok) {
        if (auto* pane = dynamic_cast<CShapeScrollPane*>(p.cur.shapeParent)) pane->AddPage(std::move(page));
    }
    // The current state and key frame are cleared, but the current shape stays, so the next "$cp$"
    // joins the same pane. The same holds for the slide, caption and play-list tags below.
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return ok;
}

bool WriteSlideShow(const CShapeComponent& c, FunWriter& out) {
    const auto& show = static_cast<const CShapeSlideShow&>(c);
    out.TagInt("$na$", show.m_bNavigation);
    out.TagInt("$l$", show.m_bLoop);
    out.TagInt("$it$", show.m_bItalic);
    out.TagInt("$ta$", show.m_nAlignment);
    out.TagInt("$ss$", show.m_nSoundMode);
    return true;
}

// Each slide is written together with its captions, so a show of two slides with captions gives
// "$shp$", "$toi$", "$shp$", "$toi$".
bool WriteSlides(const CShapeComponent& c, FunWriter& out) {
    const auto& show = static_cast<const CShapeSlideShow&>(c);
    for (int i = 0; i < show.GetSlideCount(); ++i)
        if (const CSlidePage* slide = show.GetSlide(i); !slide || !fun::WriteSlide(*slide, out)) return false;
    return true;
}

bool ReadSlideShow(CShapeComponent& c, FunReader& in) {
    return fun::ReadSlideShowFields(in, static_cast<CShapeSlideShow&>(c));
}

// "$shp$": a slide for the slide show read last; "$toi$": a caption for its
// last slide. Without an owner they are read and dropped.
bool ReadSlideTag(BodyParse& p) {
    auto slide = std::make_unique<CSlidePage>();
    const bool ok = fun::ReadSlide(p.In(), *slide);
    // The slide is added after it has been read in full and just when a slide show is current; its
    // captions have not been read yet and join it through ReadOverlayTag.
    if (auto* show = dynamic_cast<CShapeSlideShow*>(p.cur.shapeParent); ok && show) show->AddSlide(std::move(slide));
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return ok;
}

bool ReadOverlayTag(BodyParse& p) {
    auto item = std::make_unique<CTextOverlayItem>();
    const bool ok = fun::ReadOverlay(p.In(), *item);
    auto* show = dynamic_cast<CShapeSlideShow*>(p.cur.shapeParent);
    // The caption belongs to the slide added last: with three slides that is index 2. If another
    // shape has become current since, there is no show and the caption is dropped.
    CSlidePage* slide = show ? show->GetSlide(show->GetSlideCount() - 1) : nullptr;
    if (ok && slide) slide->AddOverlay(std::move(item));
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return ok;
}

bool WriteMediaPlayer(const CShapeComponent& c, FunWriter& out) {
    const auto& m = static_cast<const CShapeMediaPlayer&>(c);
    // "$st$" is the skin here and the start value in a slider's record. Tags have a meaning within
    // their own record, so a tag may recur among kinds as long as writer and reader agree on its
    // place.
    out.TagString("$st$", m.m_strSkin);
    out.TagInt("$r$", m.m_nRepeat);
    out.TagInt("$sb$", m.m_bStartPaused);
    out.TagInt("$sd$", m.m_nStillsDuration);
    out.TagInt("$ft$", m.m_nBufferTime);
    out.TagInt("$av$", m.m_nVolume);
    out.TagInt("$sm$", m.m_nScaleMode);
    out.TagColor("$dc$", m.m_clrDisplay);
    out.TagColor("$cb$", m.m_clrComponent);
    out.TagColor("$bc$", m.m_clrControlBase);
    out.TagColor("$c1$", m.m_clrControl1);
    out.TagColor("$c2$", m.m_clrControl2);
    out.TagColor("$c3$", m.m_clrControl3);
    return true;
}

bool ReadMediaPlayer(CShapeComponent& c, FunReader& in) {
    return fun::ReadMediaPlayerFields(in, static_cast<CShapeMediaPlayer&>(c));
}

bool WritePlayList(const CShapeComponent& c, FunWriter& out) {
    const auto& m = static_cast<const CShapeMediaPlayer&>(c);
    // The entries follow as "$pli$" records after the attachments, in play-list order.
    for (int i = 0; i < m.GetItemCount(); ++i)
        if (const CPlayerItem* item = m.GetItem(i); !item || !fun::WritePlayerItem(*item, out)) return false;
    return true;
}

// "$pli$": an entry for the media player read last.
bool ReadPlayerItemTag(BodyParse& p) {
    auto item = std::make_unique<CPlayerItem>();
    const bool ok = fun::ReadPlayerItem(p.In(), *item);
    // An entry that failed to read is not added, and the false result is passed on to the parser.
    if (auto* player = dynamic_cast<CShapeMediaPlayer*>(p.cur.shapeParent); ok && player)
        player->AddItem(std::move(item));
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return ok;
}

// How one kind's record differs from the others. WriteComponentRecord and ReadComponentRecord are
// written once and call through this table; both look at ownAfterShared, so a kind's tokens are
// written and read on the same side of the shared part. Items have no read entry because they come
// back through tags of their own.
struct ComponentRecord {
    bool (*writeOwn)(const CShapeComponent&, FunWriter&);
    bool (*readOwn)(CShapeComponent&, FunReader&);
    bool (*writeItems)(const CShapeComponent&, FunWriter&) = WriteNoItems;
    // The slide show writes its own tokens after the shared part.
    bool ownAfterShared = false;
};

// Each kind's state class, record tags and own tokens.
template <class Parent>
struct ComponentTraits;

// One row ties a shape class to its state class, its two record tags and its functions. Write and
// Read of a row must handle the same tokens in the same order. The macro is undefined after the
// table, so it cannot be used further down.
#define GLIM_COMPONENT_TRAITS(Parent, StateClass, ParentTag, StateTag, Write, Read, Items, After) \
    template <>                                                                                   \
    struct ComponentTraits<Parent> {                                                              \
        using State = StateClass;                                                                 \
        static constexpr std::string_view parentTag = ParentTag;                                  \
        static constexpr std::string_view stateTag = StateTag;                                    \
        static constexpr ComponentRecord record{Write, Read, Items, After};                       \
    };
// The scroll bar and the check box have no own tokens, and the combo box shares the list box's
// functions. The slide show and the media player pass true as the last value, which puts their own
// tokens behind the shared part.
GLIM_COMPONENT_TRAITS(CShapeScrollBar, CScrollBarByFrame, "$sbr$", "$sbs$", WriteNothing, ReadNothing, WriteNoItems,
                      false)
GLIM_COMPONENT_TRAITS(CShapePushButton, CPushButtonByFrame, "$pbn$", "$pbs$", WritePushButton, ReadPushButton,
                      WriteNoItems, false)
GLIM_COMPONENT_TRAITS(CShapeCheckBox, CCheckBoxByFrame, "$cbx$", "$cbs$", WriteNothing, ReadNothing, WriteNoItems,
                      false)
GLIM_COMPONENT_TRAITS(CShapeSlider, CSliderByFrame, "$sdr$", "$sls$", WriteSlider, ReadSlider, WriteNoItems, false)
GLIM_COMPONENT_TRAITS(CShapeListBox, CListBoxByFrame, "$lbx$", "$lbs$", WriteListBox, ReadListBox, WriteNoItems, false)
GLIM_COMPONENT_TRAITS(CShapeComboBox, CComboBoxByFrame, "$obx$", "$obs$", WriteListBox, ReadListBox, WriteNoItems,
                      false)
GLIM_COMPONENT_TRAITS(CShapeScrollPane, CScrollPaneByFrame, "$spn$", "$scs$", WriteScrollPane, ReadScrollPane,
                      WritePages, false)
GLIM_COMPONENT_TRAITS(CShapeSlideShow, CSlideShowByFrame, "$ssh$", "$sss$", WriteSlideShow, ReadSlideShow, WriteSlides,
                      true)
GLIM_COMPONENT_TRAITS(CShapeMediaPlayer, CMediaPlayerByFrame, "$smp$", "$mps$", WriteMediaPlayer, ReadMediaPlayer,
                      WritePlayList, true)
#undef GLIM_COMPONENT_TRAITS

template <class Parent>
bool WriteComponentRecord(const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
    using T = ComponentTraits<Parent>;
    // This check makes the static_casts in the kinds' write functions valid. A shape of another
    // class fails with the class name in the message instead of being written under the wrong tag.
    const auto* c = dynamic_cast<const Parent*>(&p);
    if (!c) return out.Fail(std::string(Parent::kClassName) + ": bad kind");
    if (!c->IsValid()) return out.BadPointer(Parent::kClassName);
    out.Tag(T::parentTag);
    const ComponentRecord& r = T::record;
    // A slider gives "$sdr$", its own tokens, then the shared part; a media player gives "$smp$",
    // the shared part, then its own tokens. Just one of the two writeOwn calls runs for a kind.
    // Attachments and items come last in both cases.
    if (!r.ownAfterShared && !r.writeOwn(*c, out)) return false;
    if (!fun::WriteComponentBase(*c, out, doc, all)) return false;
    if (r.ownAfterShared && !r.writeOwn(*c, out)) return false;
    return fun::WriteComponentAttachments(*c, out, doc) && r.writeItems(*c, out);
}

// Reads the record after its tag, binds a converted component to its library
// clip (a failure ends the load) and files it in the shape list.
template <class Parent>
bool ReadComponentRecord(BodyParse& p) {
    auto shape = std::make_unique<Parent>();
    // Cleared before reading, so that after a failure the shape read earlier is not still current
    // and cannot receive items meant for this one.
    p.cur.shapeParent = nullptr;
    const ComponentRecord& r = ComponentTraits<Parent>::record;
    // The mirror of the two orders in WriteComponentRecord. Attachments and items are not read
    // here, since they are records with tags of their own.
    const bool read = r.ownAfterShared ? fun::ReadComponentBase(p.In(), p.Doc(), *shape) && r.readOwn(*shape, p.In())
                                       : r.readOwn(*shape, p.In()) && fun::ReadComponentBase(p.In(), p.Doc(), *shape);
    if (!read) return false;
    // The clip is bound before the shape is filed: on failure the unique_ptr still owns the shape
    // and destroys it, and the document's list does not get a component without its clip.
    if (shape->IsConverted() && !shape->AttachMovieClip(p.Doc(), false)) return false;
    if (p.Reader().IsPasteBuffer()) shape->m_nPasteMark = 1;
    ShapeDocLists* lists = p.Doc().Lists();
    if (!lists) return p.In().Fail(std::string(Parent::kClassName) + ": the document keeps no shape list");
    // The plain pointer is taken before the move, because `shape` is null afterwards. The list
    // owns the object from then on; making it current lets the pages, slides or entries that
    // follow find their owner.
    CShapeParent* filed = shape.get();
    lists->AddShapeParent(std::move(shape));
    p.cur.shapeParent = filed;
    return true;
}

// Gives ReadAndFileState a function for the exact state class, while the reading goes through
// CComponentByFrame, as the kinds' states have no tokens of their own.
template <class State>
bool ReadState(FunReader& in, FunDocContext& doc, State& s) {
    return fun::ReadComponentState(in, doc, s);
}

template <class Parent>
bool WriteComponentStateRecord(const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
    using State = typename ComponentTraits<Parent>::State;
    // As for the shape, the class is checked before the tag is written, so a state of another kind
    // leaves no half record behind.
    const auto* state = dynamic_cast<const State*>(&s);
    if (!state) return out.Fail(std::string(State::kClassName) + ": bad kind");
    if (!state->IsValid()) return out.BadPointer(State::kClassName);
    out.Tag(ComponentTraits<Parent>::stateTag);
    return fun::WriteComponentState(*state, out, doc, all);
}

// Fills one registry entry from the traits, so a new component kind needs a traits row and a call
// in RegisterComponents. The tween class is a separate parameter because the traits do not name
// it.
template <class Parent, class Tween>
bool RegisterComponentKind(KindRegistry& registry) {
    using T = ComponentTraits<Parent>;
    using State = typename T::State;
    KindEntry e;
    // A temporary shape is made just to ask for its kind number, which keeps that number in the
    // class alone.
    e.kind = Parent().Kind();
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<Parent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<State>()); };
    e.parentTags = {T::parentTag};
    e.stateTags = {T::stateTag};
    e.readParent = ReadComponentRecord<Parent>;
    // The lambda joins the filing helper to this kind's read function and captures nothing, so it
    // can be stored as a plain function.
    e.readState = [](BodyParse& p) { return ReadAndFileState<State>(p, ReadState<State>); };
    e.writeParent = WriteComponentRecord<Parent>;
    e.writeState = WriteComponentStateRecord<Parent>;
    // Drawing is shared by all the component kinds; the tweens share their step drawing and differ
    // in the class that BuildComponentTweens creates.
    AddComponentDrawing(e);
    AddComponentTweens(e, BuildComponentTweens<Tween>);
    return registry.AddKind(std::move(e));
}

}  // namespace

bool RegisterComponents(KindRegistry& registry) {
    bool ok = RegisterComponentKind<CShapeScrollBar, CTweenScrollBar>(registry);
    // The call stands to the left of `&& ok` on purpose: after an earlier failure the right-hand
    // order would skip it, and the remaining kinds would not be registered. The result is false if
    // any one of the calls failed.
    ok = RegisterComponentKind<CShapePushButton, CTweenPushButton>(registry) && ok;
    ok = RegisterComponentKind<CShapeCheckBox, CTweenCheckBox>(registry) && ok;
    ok = RegisterComponentKind<CShapeSlider, CTweenSlider>(registry) && ok;
    ok = RegisterComponentKind<CShapeListBox, CTweenListBox>(registry) && ok;
    ok = RegisterComponentKind<CShapeComboBox, CTweenComboBox>(registry) && ok;
    ok = RegisterComponentKind<CShapeScrollPane, CTweenScrollPane>(registry) && ok;
    ok = RegisterComponentKind<CShapeSlideShow, CTweenSlideShow>(registry) && ok;
    ok = RegisterComponentKind<CShapeMediaPlayer, CTweenMediaPlayer>(registry) && ok;
    // The items are registered as tags and not as kinds, because they are parts of the shape read
    // before them and have no state or drawing of their own.
    ok = registry.AddFunTag("$cp$", ReadContentPageTag) && ok;
    ok = registry.AddFunTag("$pli$", ReadPlayerItemTag) && ok;
    ok = registry.AddFunTag("$shp$", ReadSlideTag) && ok;
    ok = registry.AddFunTag("$toi$", ReadOverlayTag) && ok;
    return ok;
}

}  // namespace glim
