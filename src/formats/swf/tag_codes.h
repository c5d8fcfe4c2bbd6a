#pragma once

#include <cstdint>
#include <string>

// The SWF tag codes the program writes or reads, one list for the writer and
// the import. A code read from a file may be any 16-bit value, named or not.
namespace glim::swf {

enum class TagCode : uint16_t {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    FreeCharacter = 3,
    PlaceObject = 4,
    RemoveObject = 5,
    DefineBits = 6,
    DefineButton = 7,
    JpegTables = 8,
    SetBackgroundColor = 9,
    DefineFont = 10,
    DefineText = 11,
    DoAction = 12,
    DefineFontInfo = 13,
    DefineSound = 14,
    StartSound = 15,
    DefineButtonSound = 17,
    SoundStreamHead = 18,
    SoundStreamBlock = 19,
    DefineBitsLossless = 20,
    DefineBitsJpeg2 = 21,
    DefineShape2 = 22,
    DefineButtonCxform = 23,
    Protect = 24,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineText2 = 33,
    DefineButton2 = 34,
    DefineBitsJpeg3 = 35,
    DefineBitsLossless2 = 36,
    DefineEditText = 37,
    DefineSprite = 39,
    NameCharacter = 40,
    DefineTextFormat = 42,  // a template's text format, after each text
    FrameLabel = 43,
    SoundStreamHead2 = 45,
    DefineMorphShape = 46,
    DefineFont2 = 48,
    TemplateMarker = 51,
    ExportAssets = 56,
    DoInitAction = 59,
    DefineVideoStream = 60,
    DefineFontInfo2 = 62,
    FileAttributes = 69,
    PlaceObject3 = 70,
    DefineFont3 = 75,
    Metadata = 77,
};

// The tag's name for messages ("DefineShape3"; "tag 90" for a code not listed).
std::string TagName(TagCode code);

}  // namespace glim::swf
