/*
 * Reads the selected objects of a key frame into plain GatherObject records and lets a
 * PropertyGatherer merge them into one PropertyState. GatherKeyFrame walks the shapes, ForSelected
 * picks the selected ones, also inside groups, and GatherObjectOf turns each into a record. Kind
 * traits answer the yes or no questions, while dynamic casts reach the values that only certain
 * classes hold; interface components go on to ReadComponent. The model is only read, and the
 * document may be null, in which case library and skin names stay empty.
 */
#include "editor/properties/model_gathering.h"

#include "actions/action.h"
#include "document/fun_doc.h"
#include "kinds/bones/bones.h"
#include "kinds/clip/clip.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/embedded/embedded.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_shape.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"
#include "model/shape/vertex_outline.h"
#include "model/tween/ease_curve.h"
#include "model/tween/motion_path.h"
#include "model/tween/tween_shape.h"

#include <algorithm>
#include <iterator>

namespace glim::editor::props {

namespace {

// Kinds are told apart by the address of their descriptor. A component whose kind is not in the
// table gives None, so a new component kind needs a row here.
ComponentKind ComponentKindOf(KindId kind) {
    const std::pair<KindId, ComponentKind> kinds[] = {
        {&kScrollBarKind, ComponentKind::ScrollBar},     {&kPushButtonKind, ComponentKind::PushButton},
        {&kCheckBoxKind, ComponentKind::CheckBox},       {&kListBoxKind, ComponentKind::ListBox},
        {&kComboBoxKind, ComponentKind::ComboBox},       {&kSliderKind, ComponentKind::Slider},
        {&kScrollPaneKind, ComponentKind::ScrollPane},   {&kSlideShowKind, ComponentKind::SlideShow},
        {&kMediaPlayerKind, ComponentKind::MediaPlayer},
    };
    for (const auto& [k, c] : kinds)
        if (k == kind) return c;
    return ComponentKind::None;
}

// Calls `take` with each selected object of the shape: the shape itself, or the selected members
// of a group that is not selected itself.
template <class Take>
void ForSelected(const ShapeByFrame& s, const Take& take) {
    // A selected group is taken as one object and its members are not visited, so they are not
    // counted twice. Otherwise the search goes down through any depth: in an unselected group
    // holding a selected A and an unselected group with a selected C, take gets A and then C.
    if (s.IsSelected() && s.IsSelectable()) {
        take(s);
        return;
    }
    if (const ShapeMembers* members = s.Members())
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (const ShapeByFrame* m = members->GetMember(i)) ForSelected(*m, take);
}

// The name of the clip's symbol when the document's library holds it.
std::optional<std::string> LibrarySymbolOf(const CShapeParent& p, const CFunDoc* doc) {
    // No value means there is no document, no nested movie, or a movie outside the library. A
    // library symbol with an empty description still gives a value, so callers can tell the two
    // apart.
    const CFunMovie* movie = p.GetNestedMovie();
    if (!doc || !movie || !doc->IsInMovieClipList(movie)) return std::nullopt;
    return movie->m_Description;
}

// The name the document's skins give a media player's skin; empty when none is that skin.
std::string SkinNameOf(const CShapeMediaPlayer& player, const CFunDoc* doc) {
    if (!doc) return {};
    // The player stores the style's internal name; the display name of the first style that
    // matches is returned.
    for (const CMediaPlayerStyle& style : doc->m_MediaPlayerStyles)
        if (style.name == player.m_strSkin) return style.displayName;
    return {};
}

// What every interface component answers, and what its own kind adds.
void ReadComponent(const CShapeComponent& c, const CFunDoc* doc, ComponentFacts& f) {
    // f.kind must be set by the caller beforehand, since it decides below whether the font row
    // shows a label.
    f.flash8 = c.IsConverted();
    f.gradientStyle = c.m_bGradient != 0;
    f.liquidStyle = c.m_bLiquid != 0;
    f.shadedStyle = c.m_bShaded != 0;
    f.border = c.m_bBorder != 0;
    f.shadowSize = c.m_nBorderShadow;
    f.bevelAngle = c.m_nBevelAngle;
    f.bevelDepth = c.m_nBevelThickness;
    f.fontFace = c.GetFontName();
    f.fontSize = c.GetSize();
    // Push buttons and check boxes show their label; the others their font.
    const bool labelled = f.kind == ComponentKind::PushButton || f.kind == ComponentKind::CheckBox;
    // A list box with the face Sans at size 12 gives "Sans 12", while a push button gives its
    // label text.
    f.font = labelled ? c.GetLabel() : c.GetFontName() + " " + std::to_string(c.GetSize());
    // The order is fixed, as readers find a colour by its position. The eleventh entry, index 10,
    // is the text background; it stays 0 unless a list box or scroll pane fills it below.
    f.colours = {c.m_clrArrow,
                 c.m_clrBackground,
                 c.m_clrBorder,
                 c.m_clrCheck,
                 c.m_clrFace,
                 c.m_clrScrollBar,
                 c.m_clrScrollTrack,
                 c.m_clrSelection,
                 c.m_clrText,
                 c.m_clrTextSelected,
                 0};
    if (const auto* slider = dynamic_cast<const CShapeSlider*>(&c)) {
        f.sliderSettings = {slider->GetMinimum(), slider->GetMaximum(), slider->GetStartValue()};
        f.vertical = slider->IsHorizontal() == 0;
    }
    if (const auto* list = dynamic_cast<const CShapeListBox*>(&c)) {
        f.multipleSelection = list->GetMultipleSelection() != 0;
        f.hiddenScrollBars = list->GetAutoHide() != 0;
        f.colours[10] = list->GetTextBackground();
    }
    if (const auto* pane = dynamic_cast<const CShapeScrollPane*>(&c)) {
        f.multipage = pane->m_bMultipage != 0;
        f.scrollBarPolicy = pane->m_nAutoHide;
        f.contentPath = pane->m_strContentFile;
        f.colours[10] = pane->m_clrTextBackground;
        // Null pages are skipped, so contentKinds can be shorter than the page count and its
        // positions need not match page numbers.
        for (int i = 0; i < pane->GetPageCount(); ++i)
            if (const CContentPage* page = pane->GetPage(i)) f.contentKinds.push_back(page->m_nKind);
    }
    if (const auto* show = dynamic_cast<const CShapeSlideShow*>(&c)) {
        f.slideCount = show->GetSlideCount();
        f.navigation = show->m_bNavigation != 0;
        f.loop = show->m_bLoop != 0;
        f.alignment = show->m_nAlignment;
        f.timing = show->m_nSoundMode;
    }
    if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(&c)) {
        f.mediaItemCount = player->GetItemCount();
        f.repeatMode = player->m_nRepeat;
        f.startPaused = player->m_bStartPaused != 0;
        f.scaleCrop = player->m_nScaleMode;
        f.stills = player->m_nStillsDuration;
        f.buffer = player->m_nBufferTime;
        f.volume = player->m_nVolume;
        // The six player colours as a new player has them.
        const ColorRef colours[] = {player->m_clrDisplay,  player->m_clrComponent, player->m_clrControlBase,
                                    player->m_clrControl1, player->m_clrControl2,  player->m_clrControl3};
        const ColorRef defaults[] = {0xF1E7DF, 0xE9DFD7, 0xFCFCFC, 0xBB9983, 0xBB9983, 0xE9DFD7};
        // True only when all six match in this order. Both arrays must keep the same length and
        // order, because the comparison takes its length from the first one alone.
        f.defaultPlayerColours = std::equal(std::begin(colours), std::end(colours), std::begin(defaults));
        f.skinName = SkinNameOf(*player, doc);
    }
    f.librarySymbol = LibrarySymbolOf(c, doc);
}

}  // namespace

// A shape without a parent object gives a record with its default values. Several answers build on
// earlier ones, so the order of the assignments matters.
GatherObject GatherObjectOf(const ShapeByFrame& s, const CFunDoc* doc) {
    GatherObject o;
    const CShapeParent* p = s.GetShapeParent();
    if (!p) return o;
    const bool component = p->Is(KindTrait::Component);
    o.isButton = p->Is(KindTrait::Button);
    o.isLetter = p->Is(KindTrait::Glyph);
    o.isBonesShape = p->Kind() == &kBonesKind;
    // Buttons and components count as sprites too, which also makes them look up a library symbol
    // below. isButton must already be set here.
    o.isSprite = p->Is(KindTrait::SpriteLike) || o.isButton || component;
    // An FLV clip is shown as the video it plays.
    o.isFlv = p->Is(KindTrait::Flv) || p->Is(KindTrait::FlvSprite);
    o.isTextField = p->Is(KindTrait::TextField);
    // A text field is left out even if it carries the Text trait, so an object is never both;
    // isTextField has to be known first.
    o.isText = p->Is(KindTrait::Text) && !o.isTextField;
    o.isSwf = p->Is(KindTrait::EmbeddedSwf);
    // The structure tree marks group states.
    o.isGroup = p->Is(KindTrait::Group) || s.m_nTreeState != 0;
    o.isMask = p->IsMask();
    // A shape masked by another can be neither a mask nor take a drop shadow.
    o.isMaskExcluded = s.IsMasked();
    p->GetPropertyText(o.morphingHints);
    if (o.isSprite) o.spriteSymbol = LibrarySymbolOf(*p, doc);
    o.isSymbolInstance = p->Is(KindTrait::NonTextSymbol);
    o.name = p->GetName();
    if (const CMotionPath* path = p->GetMotionPath()) o.motionPath = path->GetName();
    for (int i = 0; i < p->GetActionCount(); ++i) {
        // An action that is null or of another class gets a placeholder, which keeps one entry for
        // each action of the object.
        const auto* action = dynamic_cast<const Action*>(p->GetAction(i));
        o.actions.push_back(action ? action->GetDescription() : std::string("action"));
    }
    // The position in this array is the index into o.effects, so its order is part of the record's
    // meaning, and the loop bound of 5 must follow its length.
    const EffectList lists[] = {EffectList::Transitions, EffectList::SpinRotate, EffectList::MotionScripts,
                                EffectList::ThreeD, EffectList::Filters};
    for (std::size_t l = 0; l < 5; ++l)
        for (int i = 0; i < p->EffectCount(lists[l]); ++i) {
            std::string name;
            if (const CEffect* e = p->EffectAt(lists[l], i)) e->GetDisplayName(name);
            // Pushed even when the effect is null, as an empty name, so the list length equals
            // EffectCount.
            o.effects[l].push_back(name);
        }
    p->GetBlendModeName(o.blendMode);
    o.dropShadow = p->HasShadow();
    o.sound = p->GetSound1() || p->GetSound2() || p->GetSound3();
    // A bones object alone is not enough; it must hold a skeleton.
    o.hasBones = s.Bones() && s.Bones()->HasSkeleton();
    o.nonlinearMorphing = p->GetSmoothMotion() != 0;
    o.bitmapCaching = p->Holders() && p->Holders()->IsCachedAsBitmap();
    o.maskingDepth = p->GetMdValue();
    // Easing 0 is the linear curve, which the Ease In/Out chooser names too; only a kind no
    // curve has leaves the row to the other objects.
    if (const EaseCurve* curve = FindStandardEaseCurve(static_cast<int>(s.GetEasing()))) o.easeName = curve->GetName();
    if (const auto* symbol = dynamic_cast<const CShapeSymbol*>(p)) o.hitAreaPercent = symbol->GetHitAreaPercent();
    if (const auto* group = dynamic_cast<const CShapeGroupParent*>(p)) o.hitAreaPercent = group->GetHitArea();
    if (const auto* sprite = dynamic_cast<const CShapeSprite*>(p)) {
        o.hasDocumentation = !sprite->GetDocumentation().empty();
        o.hasParameters = sprite->GetParameterCount() > 0;
    }

    if (component) {
        // Set before ReadComponent, which reads the kind to choose between label and font.
        o.component.kind = ComponentKindOf(p->Kind());
        if (const auto* c = dynamic_cast<const CShapeComponent*>(p)) ReadComponent(*c, doc, o.component);
        if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(p)) {
            o.component.repeatMode = player->m_nRepeat;
            o.component.scaleCrop = player->m_nScaleMode;
            o.component.startPaused = player->m_bStartPaused != 0;
            o.component.stills = player->m_nStillsDuration;
            o.component.buffer = player->m_nBufferTime;
            o.component.volume = player->m_nVolume;
        }
    }
    if (const auto* text = dynamic_cast<const CShapeText*>(p)) {
        o.lineSpacing = text->GetLineSpacing();
        o.alignment = text->GetAlignment();
        text->GetText(o.characters);
        // Either character alone counts, so text with any of the usual line endings is recognised.
        o.hasLineBreak = o.characters.find_first_of("\r\n") != std::string::npos;
        o.leading = text->GetLeading();
        o.bodyColour = s.GetBodyColor();
        o.bodyTransparency = s.GetBodyTrans();
    }
    if (const auto* field = dynamic_cast<const CTextField*>(p)) {
        o.variableName = field->m_strVariableName;
        o.embeddedCount = field->m_nEmbedFlags;
        o.readOnly = field->m_bReadOnly != 0;
        o.selectable = field->m_bSelectable != 0;
        o.border = field->m_bBorder != 0;
        o.wordWrap = field->m_bWordWrap != 0;
        o.multiLine = field->m_bMultiline != 0;
        o.password = field->m_bPassword != 0;
        o.scrollBar = field->m_bScrollBar != 0;
        o.html = field->m_bHtml != 0;
        o.scrollBarDetails = field->DescribeScrollBarSpecs();
    }
    // The embedded movie and the clip sprite know their own path. Any other object marked as FLV
    // falls back to the file name its parent object reports, and the rest leave filePath at its
    // default.
    if (const auto* swf = dynamic_cast<const CShapeSwf*>(p)) {
        o.filePath = swf->GetVideoPath();
        o.swfParameters = swf->GetSwfParameters();
    } else if (const auto* clip = dynamic_cast<const CShapeFlvSprite*>(p)) {
        clip->GetVideoPath(o.filePath);
    } else if (o.isFlv) {
        p->GetFileName(o.filePath);
    }

    // Drawn shapes.
    o.filled = s.IsFilled();
    o.closed = p->IsClosed();
    const VertexOutline* outline = s.Outline();
    // Without an outline there is no scale to apply, so the width is taken as it is.
    const float scale = outline ? outline->GetBorderWidthScaleValue() : 1.0f;
    // An outlined shape answers for its border itself: a drawing kept as a symbol holds it in its glyph.
    const std::uint32_t width = outline ? s.GetBorderThickness() : s.GetBorderWidth();
    // A scale of zero or less counts as 1 so that the width does not vanish or turn negative:
    // width 20 gives 10 at scale 0.5 and 20 at scale 0.
    o.lineWidth = static_cast<float>(width) * (scale > 0.0f ? scale : 1.0f);
    o.hasLineStyle = outline && outline->GetLineStyleValue() != 0;
    o.lineColour = s.GetBorderColor();
    o.lineTransparency = s.GetBorderTrans();
    // A gradient wins over a bitmap, and plain colour is the answer when there is neither, even
    // for a shape that is not filled; o.filled tells that apart.
    o.fill = s.GetGradient() ? FillKind::Gradient : p->GetBitmap() ? FillKind::Bitmap : FillKind::Colour;
    // Text has its body colour read in the text branch above, so this covers the remaining
    // objects.
    if (!o.isText && !o.isTextField) {
        o.bodyColour = s.GetBodyColor();
        o.bodyTransparency = s.GetBodyTrans();
    }
    return o;
}

// The result describes the whole selection of one key frame. A null or empty key frame is
// accepted: no object is added, and the gatherer still finishes with a state built from the
// context alone.
PropertyState GatherKeyFrame(const CKeyFrame* keyFrame, const GatherContext& context, const CFunDoc* doc) {
    GatherContext c = context;
    // Tells whether the key frame holds shapes at all, selected or not. It also guards the loop
    // below, which would otherwise read through a null key frame. The context is copied first, so
    // the caller's own stays unchanged.
    c.keyFrameHasShapes = keyFrame && keyFrame->GetShapeCount() > 0;
    PropertyGatherer gatherer(c);
    // One object's answers at a time: a large selection is never copied whole.
    for (int i = 0; c.keyFrameHasShapes && i < keyFrame->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = keyFrame->GetShape(i))
            ForSelected(*s, [&](const ShapeByFrame& one) { gatherer.Add(GatherObjectOf(one, doc)); });
    return gatherer.Finish();
}

}  // namespace glim::editor::props
