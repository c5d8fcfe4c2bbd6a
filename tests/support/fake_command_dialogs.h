/*
 * Stands in for the dialogs of several command groups through one template, BoundDialogs, which
 * puts the fake into the commands' pointer and takes it out again. When a command opens a dialog,
 * the override tests the matching function and returns its result, or a fixed answer when it is
 * unset. Unlike BoundFake, these fakes do not pass unset calls to the dialogs bound before. The
 * commands must outlive the fake, and nested fakes must go in reverse order of making.
 */
#pragma once
// Fakes of the dialog families of the import, component, media player, symbol and morph source
// commands: each binds itself to its commands for its own lifetime and hands every call to a
// function the test sets. Unset, a dialog answers Cancel, except the metafile options and the SVG
// scope, which give the defaults the commands take without a window.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/component_dialog_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/import_dialogs.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/media_player_dialogs.h"
#include "editor/commands/morph_source_command.h"
#include "editor/commands/symbol_commands.h"
#include "editor/state/component_detail_dialogs.h"
#include "editor/state/morph_source_dialogs.h"
#include "editor/state/symbol_dialogs.h"

namespace glim::test {

// Binds a fake to its commands' `dialogs` and gives back the one bound before when it goes.
template <typename Commands, typename Dialogs>
class BoundDialogs : public Dialogs {
public:
    // The earlier pointer is read in the initialiser list, before the body overwrites it; the
    // other way round the fake would record itself.
    explicit BoundDialogs(Commands& commands) : m_commands(commands), m_before(commands.dialogs) {
        commands.dialogs = this;
    }
    // If something else has been bound since, the pointer is left to it.
    ~BoundDialogs() override {
        if (m_commands.dialogs == this) m_commands.dialogs = m_before;
    }
    BoundDialogs(const BoundDialogs&) = delete;
    BoundDialogs& operator=(const BoundDialogs&) = delete;

private:
    // Held by reference because the destructor writes to the commands again.
    Commands& m_commands;
    // Used just for restoring, so a test that leaves a function unset never reaches the window's
    // own dialog.
    Dialogs* m_before;
};

// The inherited constructor takes the commands and binds at once; the functions start empty and
// are set afterwards.
struct FakeImportDialogs final : BoundDialogs<editor::ImportCommands, editor::ImportDialogs> {
    using BoundDialogs::BoundDialogs;

    std::function<std::optional<int>(bool symbolState)> chooseImport;
    // Receives the options the dialog would start from; returning them as they are amounts to
    // pressing OK without a change.
    std::function<std::optional<editor::SwfImportOptions>(const editor::SwfImportOptions&)> swfMode;
    std::function<std::optional<editor::FlvImportChoice>()> flvFile;
    std::function<std::optional<VectorImportOptions>(const std::string& path, bool askFolder)> vectorOptions;
    std::function<std::optional<int>()> svgScope;
    std::function<bool(BackgroundImageChoice&)> backgroundImage;

    // The function is tested before the call because calling an empty std::function throws
    // std::bad_function_call.
    std::optional<int> ChooseImport(bool symbolState) override {
        return chooseImport ? chooseImport(symbolState) : std::nullopt;
    }
    std::optional<editor::SwfImportOptions> SwfMode(const editor::SwfImportOptions& start) override {
        return swfMode ? swfMode(start) : std::nullopt;
    }
    std::optional<editor::FlvImportChoice> FlvFile() override { return flvFile ? flvFile() : std::nullopt; }
    std::optional<VectorImportOptions> VectorOptions(const std::string& path, bool askFolder) override {
        // A default-made set of options is an answer, not a Cancel, so the command goes on. A test
        // of Cancel must set a function that returns nullopt.
        return vectorOptions ? vectorOptions(path, askFolder)
                             : std::optional<VectorImportOptions>(VectorImportOptions{});
    }
    // The unset answer is an optional that holds 0, which differs from nullopt: the command
    // receives scope 0 rather than a cancelled dialog.
    std::optional<int> SvgScope() override { return svgScope ? svgScope() : std::optional<int>(0); }
    // The && stops at an unset function, giving false and leaving the choice untouched.
    bool BackgroundImage(BackgroundImageChoice& choice) override { return backgroundImage && backgroundImage(choice); }
};

// Two kinds of dialog meet here: those that return new values, cancelled by nullopt, and those
// that work on the shape or page they are given.
struct FakeComponentDialogs final : BoundDialogs<editor::ComponentDialogCommands, editor::ComponentDialogs> {
    using BoundDialogs::BoundDialogs;

    std::function<std::optional<ScrollBarSpecs>(const ScrollBarSpecs&)> scrollBarDetails;
    std::function<std::optional<std::string>(const std::string&)> contentFile;
    // The page may be changed in place while the link names are read-only; the bool reports
    // whether the page was accepted.
    std::function<bool(CContentPage&, const ContentLinkNames&)> contentPage;
    std::function<void(CShapeScrollPane&)> multipageContent;
    std::function<void(CShapeSlideShow&)> slideShowContent;
    std::function<void(CShapeComponent&)> listBoxItems;
    std::function<std::optional<editor::SliderValues>(const editor::SliderValues&)> sliderSettings;
    std::function<std::optional<editor::BevelValues>(const editor::BevelValues&)> bevelSettings;
    std::function<std::optional<std::string>(const std::string&)> swfParameters;

    std::optional<ScrollBarSpecs> ScrollBarDetails(const ScrollBarSpecs& start) override {
        return scrollBarDetails ? scrollBarDetails(start) : std::nullopt;
    }
    std::optional<std::string> ContentFile(const std::string& file) override {
        return contentFile ? contentFile(file) : std::nullopt;
    }
    bool ContentPage(CContentPage& page, const ContentLinkNames& names) override {
        return contentPage && contentPage(page, names);
    }
    // With no result to return, an unset function simply leaves the pane as it was.
    void MultipageContent(CShapeScrollPane& pane) override {
        if (multipageContent) multipageContent(pane);
    }
    void SlideShowContent(CShapeSlideShow& show) override {
        if (slideShowContent) slideShowContent(show);
    }
    void ListBoxItems(CShapeComponent& listBox) override {
        if (listBoxItems) listBoxItems(listBox);
    }
    // The start values are const, so changed settings reach the command only through the returned
    // optional.
    std::optional<editor::SliderValues> SliderSettings(const editor::SliderValues& start) override {
        return sliderSettings ? sliderSettings(start) : std::nullopt;
    }
    std::optional<editor::BevelValues> BevelSettings(const editor::BevelValues& start) override {
        return bevelSettings ? bevelSettings(start) : std::nullopt;
    }
    std::optional<std::string> SwfParameters(const std::string& start) override {
        return swfParameters ? swfParameters(start) : std::nullopt;
    }
};

// The colours come and go as values, while the play list and the skin functions get the player
// itself.
struct FakeMediaPlayerDialogs final : BoundDialogs<editor::MediaPlayerCommands, editor::MediaPlayerDialogs> {
    using BoundDialogs::BoundDialogs;

    std::function<std::optional<editor::PlayerColourSet>(const editor::PlayerColourSet&)> chooseColours;
    std::function<void(CShapeMediaPlayer&)> playList;
    std::function<std::optional<std::string>(CShapeMediaPlayer&)> chooseSkin;

    std::optional<editor::PlayerColourSet> ChooseColours(const editor::PlayerColourSet& start) override {
        return chooseColours ? chooseColours(start) : std::nullopt;
    }
    void PlayList(CShapeMediaPlayer& player) override {
        if (playList) playList(player);
    }
    // The player is passed for reference or change; the skin chosen is what the function returns.
    std::optional<std::string> ChooseSkin(CShapeMediaPlayer& player) override {
        return chooseSkin ? chooseSkin(player) : std::nullopt;
    }
};

struct FakeSymbolDialogs final : BoundDialogs<editor::SymbolCommands, editor::SymbolDialogs> {
    using BoundDialogs::BoundDialogs;

    // Returning the offered text accepts it as it stands; returning nullopt cancels.
    std::function<std::optional<std::string>(const std::string& offered)> askSymbolDescription;

    std::optional<std::string> AskSymbolDescription(const std::string& offered) override {
        return askSymbolDescription ? askSymbolDescription(offered) : std::nullopt;
    }
};

struct FakeMorphSourceDialogs final : BoundDialogs<editor::MorphSourceCommand, editor::MorphSourceDialogs> {
    using BoundDialogs::BoundDialogs;

    // The result is an optional because 0 may be a choice; returning preselected is the same as
    // accepting the line offered.
    std::function<std::optional<int>(const std::vector<std::string>& lines, int preselected)> chooseSource;

    std::optional<int> ChooseSource(const std::vector<std::string>& lines, int preselected) override {
        return chooseSource ? chooseSource(lines, preselected) : std::nullopt;
    }
};

}  // namespace glim::test
