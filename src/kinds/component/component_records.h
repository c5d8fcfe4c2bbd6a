#pragma once
// Document records of the interface components. Each kind writes its tag and
// its own tokens, then the shared part below; a state writes its kind's tag,
// then the shared state part.

namespace glim {

class CComponentByFrame;
class CShapeComponent;
class CShapeListBox;
class CShapePushButton;
class CShapeSlider;
class CShapeScrollPane;
class CContentPage;
class CShapeSlideShow;
class CSlidePage;
class CTextOverlayItem;
class CShapeMediaPlayer;
class CPlayerItem;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

// The shape parent's record and the 24 component tokens ("$fn$" ... "$ds$").
bool WriteComponentBase(const CShapeComponent& c, FunWriter& out, FunDocContext& doc, bool allParents);
// What follows the record (and a kind's own tokens) as records of their own:
// the actions, the motion path and the parameters.
bool WriteComponentAttachments(const CShapeComponent& c, FunWriter& out, FunDocContext& doc);
// Reads what WriteComponentBase wrote before the attachments, by the version
// of the file; fields a version lacks keep their defaults ("$fan$" before 86
// is the font name, before 64 the component is the Flash 6 version).
bool ReadComponentBase(FunReader& in, FunDocContext& doc, CShapeComponent& c);
// The part after the shape parent's record.
bool ReadComponentFields(FunReader& in, CShapeComponent& c);
// A kind's own tokens, read before the shared part by the version of the
// file; settings a version lacks keep their defaults, except the list box's
// auto-hide, which is 0 before version 73. The combo box reads as a list box.
bool ReadPushButtonFields(FunReader& in, CShapePushButton& b);
bool ReadSliderFields(FunReader& in, CShapeSlider& s);
bool ReadListBoxFields(FunReader& in, CShapeListBox& l);
bool ReadScrollPaneFields(FunReader& in, CShapeScrollPane& p);
// A scroll pane's page: "$cp$" and its tokens, the text in the block form.
bool WriteContentPage(const CContentPage& page, FunWriter& out);
// The page after its tag; the size of a SWF file's stage from version 68.
bool ReadContentPage(FunReader& in, CContentPage& page);
// The slide show's settings, after the shared part: before version 81 the
// captions are Arial and the sound mode 0.
bool ReadSlideShowFields(FunReader& in, CShapeSlideShow& show);
// A slide ("$shp$", its tokens, then its captions) and a caption ("$toi$").
bool WriteSlide(const CSlidePage& slide, FunWriter& out);
bool ReadSlide(FunReader& in, CSlidePage& slide);
bool WriteOverlay(const CTextOverlayItem& o, FunWriter& out);
bool ReadOverlay(FunReader& in, CTextOverlayItem& o);
// The media player's settings, after the shared part: before version 91 only
// the skin and the repeat setting. A play-list entry: "$pli$" and its tokens.
bool ReadMediaPlayerFields(FunReader& in, CShapeMediaPlayer& m);
bool WritePlayerItem(const CPlayerItem& item, FunWriter& out);
bool ReadPlayerItem(FunReader& in, CPlayerItem& item);
// The symbol state's record, "$wd$" and "$ht$".
bool WriteComponentState(const CComponentByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadComponentState(FunReader& in, FunDocContext& doc, CComponentByFrame& s);

}  // namespace fun

}  // namespace glim
