#include "render/text/font_library.h"

#include "base/system/shared_library.h"

#include <type_traits>

namespace glim {

namespace {

struct LoadedFonts {
    platform::SharedLibrary freetype{GLIM_FREETYPE_LIBRARY};
    platform::SharedLibrary fontconfig{GLIM_FONTCONFIG_LIBRARY};
    FontLibrary functions;
    bool complete = true;
};

}  // namespace

const FontLibrary* FontFunctions() {
    // Never unloaded (see the header), so never destroyed; the pointer held here keeps the
    // libraries reachable for the life of the process.
    static const LoadedFonts* const loaded = [] {
        auto* fonts = new LoadedFonts;
        const auto look = [fonts](auto& function, const char* name) {
            platform::SharedLibrary& from = name[0] == 'F' && name[1] == 'T' ? fonts->freetype : fonts->fontconfig;
            function = from.Function<std::remove_pointer_t<std::remove_reference_t<decltype(function)>>>(name);
            fonts->complete = fonts->complete && function;
        };
#define GLIM_FONT_LOOKUP(name) look(fonts->functions.name, #name);
        GLIM_FONT_FUNCTIONS(GLIM_FONT_LOOKUP)
#undef GLIM_FONT_LOOKUP
        return fonts;
    }();
    return loaded->complete ? &loaded->functions : nullptr;
}

}  // namespace glim
