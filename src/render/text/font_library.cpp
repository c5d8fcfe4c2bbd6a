#include "render/text/font_library.h"

#include "base/system/shared_library.h"

#include <type_traits>

namespace glim {

const FontLibrary* FontFunctions() {
    static const FontLibrary* const library = []() -> const FontLibrary* {
        // Never unloaded (see the header), so never destroyed.
        auto* freetype = new platform::SharedLibrary(GLIM_FREETYPE_LIBRARY);
        auto* fontconfig = new platform::SharedLibrary(GLIM_FONTCONFIG_LIBRARY);
        auto* found = new FontLibrary;
        bool complete = true;
        const auto look = [&](auto& function, const char* name) {
            platform::SharedLibrary& from = name[0] == 'F' && name[1] == 'T' ? *freetype : *fontconfig;
            function = from.Function<std::remove_pointer_t<std::remove_reference_t<decltype(function)>>>(name);
            complete = complete && function;
        };
#define GLIM_FONT_LOOKUP(name) look(found->name, #name);
        GLIM_FONT_FUNCTIONS(GLIM_FONT_LOOKUP)
#undef GLIM_FONT_LOOKUP
        return complete ? found : nullptr;
    }();
    return library;
}

}  // namespace glim
