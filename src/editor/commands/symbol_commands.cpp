/*
 * Creates movie clip and button symbols, places instances of them and files their movies in the
 * document's library. The add and insert paths build a symbol, give it a nested movie and pass it
 * to PlaceSymbolAlone, which hands the symbol to the movie and a selected instance to the key
 * frame. Convert leaves that work to ConvertSelectionToClip, and AddSymbol alone goes on to enter
 * the new symbol through SymbolEditing. OfferSymbolLibraryEntry is the common way into the library
 * for new, converted and already placed symbols.
 */
#include "editor/commands/symbol_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_services.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/panel_keeper.h"
#include "editor/state/symbol_dialogs.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "kinds/clip/clip_convert.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

inline constexpr const char* kToSprite = "Convert to Sprite";
inline constexpr const char* kToButton = "Convert to Button";
inline constexpr const char* kOnlyClipsAndButtons =
    "At this time, only movie clip and button symbols can be added to the Symbol Library.";
inline constexpr const char* kAlreadyInLibrary = "Symbol is already in the library.";
// Where a new symbol stands: the stage's centre in the main movie, the origin inside a symbol.
constexpr PointF kStageCentre{304.5f, 203.0f};

// Puts the symbol into the movie's shapes and an instance of it at `at` into the key frame,
// selected alone.
CSpriteByFrame* PlaceSymbolAlone(CFunDoc& doc, CFunMovie& movie, CKeyFrame& kf, std::unique_ptr<CShapeSprite> symbol,
                                 bool button, PointF at) {
    // The instance is built from the raw pointer while the symbol is still owned here; moving the
    // symbol into the movie afterwards does not change its address. Reversing the two steps would
    // build the instance on a null pointer.
    std::unique_ptr<CSpriteByFrame> state =
        button ? std::make_unique<CButtonByFrame>(symbol.get()) : std::make_unique<CSpriteByFrame>(symbol.get());
    state->SetPosition(at);
    movie.AddShapeParent(std::move(symbol));
    // The older shapes are deselected before the instance joins the frame, so the new one ends up
    // as the only selected shape.
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) s->Deselect();
    state->Select();
    // Taken before the move below, which leaves the first pointer empty. The second owner has the
    // base type because AddShapeNoUndo is given an owner of ShapeByFrame.
    CSpriteByFrame* placed = state.get();
    std::unique_ptr<ShapeByFrame> filed(std::move(state));
    kf.AddShapeNoUndo(filed, &doc);
    return placed;
}

}  // namespace

// Clip and button ids share a method, which compares the id it receives to tell them apart.
const CommandBinding<SymbolCommands> SymbolCommands::kCommands[] = {
    {cmd::ID_ADD_MOVIE_CLIP, &SymbolCommands::AddSymbol},
    {cmd::ID_ADD_BUTTON, &SymbolCommands::AddSymbol},
    {cmd::ID_CONVERT_TO_MOVIE_CLIP, &SymbolCommands::Convert},
    {cmd::ID_CONVERT_TO_BUTTON, &SymbolCommands::Convert},
    {cmd::ID_ADD_TO_SYMBOL_LIBRARY, &SymbolCommands::AddSelectedToLibrary},
};

std::vector<int> SymbolCommands::Ids() const { return BoundIds(kCommands); }

bool SymbolCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Needs an open document with a current movie and key frame. The symbol is complete, with its
// name, level and nested frames, before it is placed, and it is in the movie before the editor
// enters it.
bool SymbolCommands::AddSymbol(int commandId) {
    const bool button = commandId == cmd::ID_ADD_BUTTON;
    m_Frame.PrepareForCommand(1, 1);
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowPaletteImage(button ? PaletteButton::Button : PaletteButton::MovieClip,
                                 button ? cmd::ID_ADD_BUTTON : cmd::ID_ADD_MOVIE_CLIP, button ? 40 : 38);
    const CommandContext c(m_Frame);
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *c.Movie();
    CKeyFrame& kf = *c.KeyFrame();
    std::string name;
    if (button)
        movie.MakeUniqueButtonName(name);
    else
        movie.MakeUniqueMovieClipName(name);
    std::unique_ptr<CShapeSprite> symbol =
        button ? std::make_unique<CShapeButton>(name) : std::make_unique<CShapeSprite>(name);
    symbol->AssignNextLevel(movie);
    // Must run before GetMovie is dereferenced on the next line, since it creates the movie the
    // state frames are appended to.
    symbol->CreateNestedMovie(&doc);
    CFunMovie& nested = *symbol->GetMovie();
    // A button's movie has its Up, Over and Down states, none of them tweened.
    for (int k = 0; k < (button ? 3 : 1); ++k)
        if (CKeyFrame* state = nested.AppendNewKeyFrame(); state && button) state->m_nTweens = 0;
    const bool main = c.MainMovie();
    doc.RecordUserAction(button ? (main ? "Adding new button inside main movie" : "Adding new button inside sprite")
                                : (c.SymbolState() ? "Adding new sprite inside button state"
                                   : main          ? "Adding new sprite inside main movie"
                                                   : "Adding new sprite inside sprite"));
    // The move on the next line empties the owner, so the address needed for entering the symbol
    // is saved first.
    CShapeSprite* added = symbol.get();
    PlaceSymbolAlone(doc, movie, kf, std::move(symbol), button, main ? kStageCentre : PointF{0.0f, 0.0f});
    doc.SetModifiedFlag(true);
    // The answer is ignored: a cancelled prompt keeps the symbol out of the library, but it stays
    // on the stage and is still entered.
    if (m_Frame.App().m_bAddToSymbolLibrary && dialogs) OfferSymbolLibraryEntry(nested);
    SymbolEditing& levels = m_Frame.Commands().Levels();
    // Frame 0 is a button's Up state or a clip's first key frame. If entering is refused, for
    // instance because a preview plays, the symbol stays placed and the command returns false.
    const bool entered = button ? levels.EditButtonStates(*added, 0) : levels.EnterMovieClipFrames(*added, 0);
    if (entered) {
        const int suggestions = button ? cmd::ID_BUTTON_SUGGESTIONS : cmd::ID_CLIP_SUGGESTIONS;
        if (!m_Frame.App().m_bDontAskSuggestions) platform::GetHost().PostCommand(suggestions);
        doc.RecordUserAction(button ? "New Button" : "New Sprite");
    }
    return entered;
}

// Works like AddSymbol, but attaches the library's movie instead of creating one and does not
// enter the symbol. All pointers are checked before the first change, so a null result leaves the
// document as it was.
CSpriteByFrame* SymbolCommands::InsertLibrarySymbol(CFunMovie& symbolMovie) {
    const CommandContext c(m_Frame);
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = c.Movie();
    const bool states = c.SymbolState();
    // While states are edited the instance goes into key frame 0, the Up state, whichever state is
    // on show.
    CKeyFrame* kf = states && movie ? movie->GetKeyFrame(0) : c.KeyFrame();
    if (!doc || !movie || !kf) return nullptr;
    // This flag marks a button's movie and decides the class of both the symbol and its instance.
    const bool button = symbolMovie.m_bSymbolMovie != 0;
    std::string name;
    if (button)
        doc->MakeUniqueButtonName(name);
    else
        doc->MakeUniqueMovieClipName(name);
    std::unique_ptr<CShapeSprite> symbol =
        button ? std::make_unique<CShapeButton>(name) : std::make_unique<CShapeSprite>(name);
    symbol->AssignNextLevel(*movie);
    symbol->AttachNestedMovie(doc, &symbolMovie);
    const bool main = c.MainMovie();
    doc->RecordUserAction(states ? "Adding sprite from library inside button state"
                          : main ? "Adding sprite from library inside main movie"
                                 : "Adding sprite from library inside sprite");
    // Inside a button state the symbol stands at the button's origin, as inside a movie clip.
    CSpriteByFrame* placed =
        PlaceSymbolAlone(*doc, *movie, *kf, std::move(symbol), button, main ? kStageCentre : PointF{0.0f, 0.0f});
    doc->SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    return placed;
}

// The action is recorded before the conversion is tried, so it is logged even when nothing could
// be converted. The modified flag, the library offer and the pane refresh follow only when an
// instance was placed.
bool SymbolCommands::Convert(int commandId) {
    const bool button = commandId == cmd::ID_CONVERT_TO_BUTTON;
    m_Frame.PrepareForCommand(0, 0);
    if (MainWindowShell* window = m_Frame.windowShell)
        window->ShowPaletteImage(button ? PaletteButton::Button : PaletteButton::MovieClip, commandId,
                                 button ? 41 : 39);
    CFunDoc& doc = *m_Frame.Document();
    doc.RecordUserAction(button ? kToButton : kToSprite);
    const CommandContext c(m_Frame);
    // The originals leave the key frame only once their copies are in the symbol's movie.
    // While points are edited the instances stand selected through their shape, as the shapes
    // chosen for point editing do.
    const InstanceSelection selection =
        m_Frame.Commands().tools.editTarget == 1 ? InstanceSelection::Parent : InstanceSelection::Instance;
    CSpriteByFrame* placed = ConvertSelectionToClip(doc, *c.Movie(), *c.KeyFrame(), button, selection);
    if (!placed) return false;
    doc.SetModifiedFlag(true);
    CShapeSprite* clip = placed->GetSprite();
    // The nested movie is checked first because OfferSymbolLibraryEntry takes a reference. A
    // refused offer does not undo the conversion.
    if (m_Frame.App().m_bAddToSymbolLibrary && dialogs && clip && clip->GetMovie())
        OfferSymbolLibraryEntry(*clip->GetMovie());
    // The new button is the selection: an open panel is built again for it, none is opened.
    FrameTimers& timers = m_Frame.Commands().Timers();
    if (button && timers.propertiesPanel && timers.propertiesPanel->IsShown()) timers.SchedulePanelRebuild();
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_PROPERTIES |
                                     platform::REFRESH_OVERVIEW);
    m_Frame.InvalidateView();
    return true;
}

// Looks at one shape only: with several selected, the topmost decides. A shape of another kind and
// a clip or button without a nested movie both end in the same message.
bool SymbolCommands::AddSelectedToLibrary(int) {
    const CommandContext c(m_Frame);
    if (!c.ShapesSelected()) {
        ShowCommandMessage(kFirstSelect);
        return false;
    }
    const ShapeByFrame* s = c.KeyFrame() ? c.KeyFrame()->GetTopmostSelectedShape() : nullptr;
    if (!s) return false;
    const CShapeParent* p = s->GetShapeParent();
    // Components and the other special symbols keep their own movies out of the library.
    const bool clipOrButton = p && (p->Is(KindTrait::SpriteLike) || p->Is(KindTrait::Button)) &&
                              !p->Is(KindTrait::Component) && !p->Is(KindTrait::FlvSprite);
    CFunMovie* movie = clipOrButton ? p->GetNestedMovie() : nullptr;
    if (!movie) {
        ShowCommandMessage(kOnlyClipsAndButtons);
        return false;
    }
    return OfferSymbolLibraryEntry(*movie);
}

std::string OfferedSymbolName(const CFunDoc& doc) {
    // A library of 4 entries offers "Symbol 5". The number comes from the count, not from the
    // names already in use.
    return std::string(kNewSymbolName) + " " + platform::FormatInt(doc.GetMovieClipCount() + 1);
}

bool SymbolCommands::OfferSymbolLibraryEntry(CFunMovie& symbolMovie) {
    CFunDoc& doc = *m_Frame.Document();
    // Checked before the prompt, so the user is not asked to name a movie that will be refused.
    if (doc.IsInMovieClipList(&symbolMovie)) {
        ShowCommandMessage(kAlreadyInLibrary);
        return false;
    }
    const std::string offered = OfferedSymbolName(doc);
    // A missing dialog object counts as Cancel, and so does an empty name; both return false
    // without a message and leave the movie's description unchanged.
    const std::optional<std::string> name = dialogs ? dialogs->AskSymbolDescription(offered) : std::nullopt;
    if (!name || name->empty()) return false;
    symbolMovie.m_Description = *name;
    // shared_from_this requires that a shared_ptr already owns the movie; for one that is owned
    // otherwise it throws.
    doc.AddMovieClip(symbolMovie.shared_from_this());
    doc.SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_LIBRARY | platform::REFRESH_PROPERTIES);
    return true;
}

}  // namespace glim::editor
