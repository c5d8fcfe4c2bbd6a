#pragma once
// The question the symbol commands ask: the description a symbol enters the library under.
// The main window implements every function; a test gives a fake.

#include <optional>
#include <string>

namespace glim::editor {

class SymbolDialogs {
public:
    virtual ~SymbolDialogs() = default;

    // "Description of Symbol": the name entered, starting from the one offered; nothing on Cancel.
    virtual std::optional<std::string> AskSymbolDescription(const std::string& offered) = 0;
};

}  // namespace glim::editor
