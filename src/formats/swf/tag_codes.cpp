/*
 * Turns a tag code into a readable name by a binary search over a constant table. The table is
 * checked at compile time, so a misplaced entry stops the build instead of making a look-up miss.
 * A code without an entry still gets a text, built from its number. A tag added to the enum but
 * not to the table therefore compiles and shows up as a number in messages.
 */
#include "formats/swf/tag_codes.h"

#include <algorithm>
#include <iterator>

namespace glim::swf {

namespace {

struct NamedTag {
    TagCode code;
    // Points at a string literal, so it needs no owner.
    const char* name;
};

// In code order, so that a look-up can halve the list.
constexpr NamedTag kTagNames[] = {
    {TagCode::End, "End"},
    {TagCode::ShowFrame, "ShowFrame"},
    {TagCode::DefineShape, "DefineShape"},
    {TagCode::FreeCharacter, "FreeCharacter"},
    {TagCode::PlaceObject, "PlaceObject"},
    {TagCode::RemoveObject, "RemoveObject"},
    {TagCode::DefineBits, "DefineBits"},
    {TagCode::DefineButton, "DefineButton"},
    {TagCode::JpegTables, "JPEGTables"},
    {TagCode::SetBackgroundColor, "SetBackgroundColor"},
    {TagCode::DefineFont, "DefineFont"},
    {TagCode::DefineText, "DefineText"},
    {TagCode::DoAction, "DoAction"},
    {TagCode::DefineFontInfo, "DefineFontInfo"},
    {TagCode::DefineSound, "DefineSound"},
    {TagCode::StartSound, "StartSound"},
    {TagCode::DefineButtonSound, "DefineButtonSound"},
    {TagCode::SoundStreamHead, "SoundStreamHead"},
    {TagCode::SoundStreamBlock, "SoundStreamBlock"},
    {TagCode::DefineBitsLossless, "DefineBitsLossless"},
    {TagCode::DefineBitsJpeg2, "DefineBitsJPEG2"},
    {TagCode::DefineShape2, "DefineShape2"},
    {TagCode::DefineButtonCxform, "DefineButtonCxform"},
    {TagCode::Protect, "Protect"},
    {TagCode::PlaceObject2, "PlaceObject2"},
    {TagCode::RemoveObject2, "RemoveObject2"},
    {TagCode::DefineShape3, "DefineShape3"},
    {TagCode::DefineText2, "DefineText2"},
    {TagCode::DefineButton2, "DefineButton2"},
    {TagCode::DefineBitsJpeg3, "DefineBitsJPEG3"},
    {TagCode::DefineBitsLossless2, "DefineBitsLossless2"},
    {TagCode::DefineEditText, "DefineEditText"},
    {TagCode::DefineSprite, "DefineSprite"},
    {TagCode::NameCharacter, "NameCharacter"},
    {TagCode::DefineTextFormat, "DefineTextFormat"},
    {TagCode::FrameLabel, "FrameLabel"},
    {TagCode::SoundStreamHead2, "SoundStreamHead2"},
    {TagCode::DefineMorphShape, "DefineMorphShape"},
    {TagCode::DefineFont2, "DefineFont2"},
    {TagCode::TemplateMarker, "TemplateMarker"},
    {TagCode::ExportAssets, "ExportAssets"},
    {TagCode::DoInitAction, "DoInitAction"},
    {TagCode::DefineVideoStream, "DefineVideoStream"},
    {TagCode::DefineFontInfo2, "DefineFontInfo2"},
    {TagCode::FileAttributes, "FileAttributes"},
    {TagCode::PlaceObject3, "PlaceObject3"},
    {TagCode::DefineFont3, "DefineFont3"},
    {TagCode::Metadata, "Metadata"},
};

// The order has to be strict: an equal neighbour fails as well, so a code cannot be listed twice.
constexpr bool InCodeOrder() {
    for (size_t i = 1; i < std::size(kTagNames); ++i)
        if (kTagNames[i - 1].code >= kTagNames[i].code) return false;
    return true;
}
static_assert(InCodeOrder(), "the tag names must stay in code order");

}  // namespace

// The search stops at the first entry whose code is not below the one asked for, which need not be
// a match: 16 stops at DefineButtonSound (17) and gives "tag 16", while 90 runs past Metadata (77)
// to the end.
std::string TagName(TagCode code) {
    const auto it = std::lower_bound(std::begin(kTagNames), std::end(kTagNames), code,
                                     [](const NamedTag& t, TagCode c) { return t.code < c; });
    // The end test must come first, as the end iterator may not be dereferenced.
    if (it != std::end(kTagNames) && it->code == code) return it->name;
    return "tag " + std::to_string(static_cast<unsigned>(code));
}

}  // namespace glim::swf
