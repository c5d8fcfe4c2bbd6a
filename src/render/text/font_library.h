#pragma once
// FreeType and fontconfig, loaded when the first font is needed rather than at every start of the
// program: a run that draws and measures no text (opening a document of shapes, a conversion)
// never maps them and the libraries they bring. The font code calls them through the pointers
// here, after FontLock::Face or ProgramFontConfig has answered a face or a configuration (which
// they answer only once both libraries are loaded).

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace glim {

// The functions the font code calls, by their libraries' names (FreeType's begin with "FT_").
// clang-format off
#define GLIM_FONT_FUNCTIONS(F) \
    F(FT_Init_FreeType) \
    F(FT_Done_FreeType) \
    F(FT_New_Face) \
    F(FT_Done_Face) \
    F(FT_Set_Pixel_Sizes) \
    F(FT_Request_Size) \
    F(FT_Load_Glyph) \
    F(FT_Load_Char) \
    F(FT_Get_Char_Index) \
    F(FcInitLoadConfigAndFonts) \
    F(FcConfigDestroy) \
    F(FcConfigSubstitute) \
    F(FcDefaultSubstitute) \
    F(FcFontMatch) \
    F(FcFontList) \
    F(FcFontSetDestroy) \
    F(FcObjectSetBuild) \
    F(FcObjectSetDestroy) \
    F(FcPatternCreate) \
    F(FcPatternDestroy) \
    F(FcPatternAddString) \
    F(FcPatternAddInteger) \
    F(FcPatternAddBool) \
    F(FcPatternGetString) \
    F(FcPatternGetInteger) \
    F(FcPatternGetBool) \
    F(FcPatternGetLangSet) \
    F(FcLangSetCopy) \
    F(FcLangSetHasLang) \
    F(FcLangSetDestroy) \
    F(FcWeightToOpenType)
// clang-format on

struct FontLibrary {
#define GLIM_FONT_POINTER(name) decltype(&::name) name = nullptr;
    GLIM_FONT_FUNCTIONS(GLIM_FONT_POINTER)
#undef GLIM_FONT_POINTER
};

// The functions, both libraries loaded on the first call; null when either cannot be loaded or
// lacks one of them, as when no font can be read. The libraries stay for the life of the process:
// the faces and the configuration are let go at its exit.
const FontLibrary* FontFunctions();

}  // namespace glim
