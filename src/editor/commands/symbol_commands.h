#pragma once
// Creating symbols: Add Movie Clip and Add Button put an empty symbol at the
// current level and enter it; Convert to Movie Clip and Convert to Button turn
// the selected shapes of the current key frame into one symbol whose own movie
// holds copies of them, and an instance of it takes their place (the editor
// stays at its level).

#include <optional>
#include <string>

#include "editor/commands/command_group.h"

namespace glim {
class CFunDoc;
class CFunMovie;
class CSpriteByFrame;
}  // namespace glim

namespace glim::editor {

class SymbolDialogs;

inline constexpr const char* kNewSymbolName = "Symbol";
// The name a new library entry is offered: "Symbol n", n one past every entry of the library, the
// components' movies among them.
std::string OfferedSymbolName(const CFunDoc& doc);

class SymbolCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's "Description of Symbol" prompt; without it no symbol enters the library (a new
    // symbol is offered to it while "bAddToSymbolLibrary" is on).
    SymbolDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

    // Places a new instance of a library symbol (a button for a button's movie) in the current
    // key frame, or in the Up state while a button's states are edited, selected alone; the
    // editor stays at its level. Null when there is no key frame to hold it.
    CSpriteByFrame* InsertLibrarySymbol(CFunMovie& symbolMovie);
    // Enters a symbol's movie in the document's symbol library under the name the user gives
    // (offered: "Symbol" and the library's next number); refused when it is there already.
    // True when it was entered.
    bool OfferSymbolLibraryEntry(CFunMovie& symbolMovie);

private:
    bool AddSymbol(int commandId);
    bool Convert(int commandId);
    bool AddSelectedToLibrary(int commandId);
    static const CommandBinding<SymbolCommands> kCommands[];
};

}  // namespace glim::editor
