/*
 * Keeps the Symbol Library's rows and selections and carries out its buttons on the open document.
 * The document's clip entries become sorted rows page by page, and a command other than New, Close
 * and Help acts on the selected row of the page in front. Run asks IsButtonEnabled first, and the
 * private handlers rely on that check: they dereference the document without testing it again.
 * Rows borrow pointers to entries and movies, so a page has to be read again when the document's
 * entries change. Changed then tells the window to show the rows anew.
 */
#include "editor/structure/symbol_library.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "base/host/host.h"
#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "document/symbol_uses.h"
#include "document/test_movies.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/movie_link_names.h"
#include "editor/state/help_windows.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/play_page_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::structure {

namespace {

// The default case is the Movie Clips page: a movie with neither flag set. The flags are tested
// separately, so a movie that carried both would be listed under Buttons and under Components.
bool OnLibraryPage(const CFunMovie& m, LibraryPage page) {
    switch (page) {
        case LibraryPage::Buttons:
            return m.m_bSymbolMovie != 0;
        case LibraryPage::Components:
            return m.m_bComponentMovie != 0;
        default:
            return !m.m_bSymbolMovie && !m.m_bComponentMovie;
    }
}

// ContainsMovie answers through its second argument, so found has to start at 0; the opposite
// direction is asked only when the first one finds nothing.
bool EitherContains(const CFunMovie& a, const CFunMovie& b) {
    int found = 0;
    a.ContainsMovie(&b, found);
    if (!found) b.ContainsMovie(&a, found);
    return found != 0;
}

// Compares addresses, not contents: entry must be the document's own element, and a copy of it
// gives -1.
int EntryIndexOf(CFunDoc& doc, const MovieEntry* entry) {
    for (int i = 0; i < doc.GetMovieClipCount(); ++i)
        if (&doc.GetMovieClip(i) == entry) return i;
    return -1;
}

}  // namespace

std::vector<LibraryRow> LibraryRows(CFunDoc& doc, LibraryPage page) {
    std::vector<LibraryRow> rows;
    CFunMovie* main = doc.GetMainMovie();
    // One walk of the instance tree counts every row's uses; a page without rows walks nothing.
    std::optional<std::unordered_map<const CFunMovie*, int>> uses;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const MovieEntry& entry = doc.GetMovieClip(i);
        CFunMovie* movie = entry.Movie();
        // Entries without a movie are left out, so the movie pointer of a row made here is not
        // null.
        if (!movie || !OnLibraryPage(*movie, page)) continue;
        LibraryRow row;
        row.description = movie->m_Description;
        // Without a main movie there is nothing to walk and the rows keep their count of 0, as
        // does a symbol that the walk did not meet.
        if (main && !uses) uses = CountAllSymbolUses(*main);
        if (uses)
            if (const auto found = uses->find(movie); found != uses->end()) row.used = found->second;
        if (page != LibraryPage::Buttons) row.linkName = movie->m_LinkageName;
        // The row borrows the document's entry. Delete and LinkName identify the entry by this
        // address later.
        row.entry = &entry;
        row.movie = movie;
        rows.push_back(std::move(row));
    }
    // std::string compares by character code, so "Zebra" comes before "apple".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LibraryRow& a, const LibraryRow& b) { return a.description < b.description; });
    return rows;
}

std::vector<int> LibraryColumnWidths(int listWidth) {
    // The widths are shares of a list 363 wide: 363 gives 180, 60 and 120, and 726 gives 360, 120
    // and 240. Fractions are cut off, so the columns never add up to more than the list.
    const float s = static_cast<float>(listWidth) / 363.0f;
    return {static_cast<int>(180 * s), static_cast<int>(60 * s), static_cast<int>(120 * s)};
}

std::vector<std::pair<std::string, CFunMovie*>> ReplacementChoices(CFunDoc& doc, const CFunMovie& movie) {
    std::vector<std::pair<std::string, CFunMovie*>> out;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        CFunMovie* m = doc.GetMovieClip(i).Movie();
        // Replace exchanges instances nested in other symbols too, so a replacement that holds the
        // movie could end up inside itself.
        if (!m || m == &movie || EitherContains(*m, movie)) continue;
        // Both flags have to agree: a button is offered for a button, a plain clip for a plain
        // clip.
        if (m->m_bSymbolMovie != movie.m_bSymbolMovie || m->m_bComponentMovie != movie.m_bComponentMovie) continue;
        out.emplace_back(m->m_Description, m);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

std::pair<int, int> SymbolPreviewExtent(const CKeyFrame* first) {
    if (!first || first->GetShapeCount() == 0) return {100, 100};
    // The start values lie beyond ordinary bounds, so the first shape replaces all four. 64 bits
    // leave room to double an int below without overflow.
    long long left = INT_MAX, top = INT_MAX, right = -INT_MAX, bottom = -INT_MAX;
    for (int i = 0; i < first->GetShapeCount(); ++i) {
        const ShapeByFrame* s = first->GetShape(i);
        if (!s) continue;
        const RectI b = s->Bounds();
        left = std::min<long long>(left, b.left);
        top = std::min<long long>(top, b.top);
        right = std::max<long long>(right, b.right);
        bottom = std::max<long long>(bottom, b.bottom);
    }
    // Bounds from -30 to 50 across and -10 to 5 down give max(100, 60) = 100 by max(10, 20) = 20.
    // A shape wholly left of the origin, from -40 to -10, still gets max(-20, 80) = 80.
    const long long w = std::max(2 * right, 2 * std::llabs(left));
    const long long h = std::max(2 * bottom, 2 * std::llabs(top));
    // A shape without extent at the origin would give 0, so 1 is the least; the doubled distance
    // may exceed an int, so INT_MAX is the most.
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, 1, INT_MAX)); };
    return {clamp(w), clamp(h)};
}

// ---- the window's model

SymbolLibrary::SymbolLibrary(EditorContext& frame) : m_Frame(frame) { RefreshPages(); }

// Drops the page's old selection and every pointer into its rows. It does not call the rowsChanged
// hook, so the caller has to follow with Changed.
void SymbolLibrary::RefillPage(LibraryPage p) {
    Page& page = m_Pages[Index(p)];
    page.rows = m_Frame.Document() ? LibraryRows(*m_Frame.Document(), p) : std::vector<LibraryRow>{};
    page.selected = page.rows.empty() ? -1 : 0;
}

void SymbolLibrary::RefreshPages() {
    for (LibraryPage p : {LibraryPage::MovieClips, LibraryPage::Buttons, LibraryPage::Components}) RefillPage(p);
    Changed();
}

void SymbolLibrary::Update() {
    for (LibraryPage p : {LibraryPage::MovieClips, LibraryPage::Buttons, LibraryPage::Components}) {
        Page& page = m_Pages[Index(p)];
        // The selected symbol is remembered by its movie, since its index may shift when the rows
        // are sorted again: with "Car" in row 0, a new "Ant" moves it to row 1. The pointer is
        // compared but never followed, so the movie may be gone by now.
        const CFunMovie* kept = page.selected >= 0 && page.selected < static_cast<int>(page.rows.size())
                                    ? page.rows[page.selected].movie
                                    : nullptr;
        page.rows = m_Frame.Document() ? LibraryRows(*m_Frame.Document(), p) : std::vector<LibraryRow>{};
        const auto at = std::find_if(page.rows.begin(), page.rows.end(),
                                     [kept](const LibraryRow& r) { return kept && r.movie == kept; });
        // A symbol that has left the page hands its selection to the first row, or to -1 on an
        // empty page.
        page.selected = at != page.rows.end() ? static_cast<int>(at - page.rows.begin()) : page.rows.empty() ? -1 : 0;
    }
    Changed();
}

void SymbolLibrary::ClickRow(int row) {
    Page& page = m_Pages[Index(m_Front)];
    if (row >= 0 && row < static_cast<int>(page.rows.size())) page.selected = row;
}

// The pointer leads into the page's vector and holds until that page is filled again.
const LibraryRow* SymbolLibrary::SelectedRow() const {
    const Page& page = m_Pages[Index(m_Front)];
    if (page.selected < 0 || page.selected >= static_cast<int>(page.rows.size())) return nullptr;
    return &page.rows[static_cast<std::size_t>(page.selected)];
}

CFunMovie* SymbolLibrary::SelectedMovie() const {
    const LibraryRow* row = SelectedRow();
    return row ? row->movie : nullptr;
}

CFunMovie* SymbolLibrary::PreviewMovie() const {
    return m_Front == LibraryPage::Components ? nullptr : SelectedMovie();
}

// The document shows something other than its main movie. Without a document the answer is false,
// so callers test for one themselves.
bool SymbolLibrary::EditingSymbol() const {
    const CFunDoc* doc = m_Frame.Document();
    return doc && doc->GetCurrentMovie() != doc->GetMainMovie();
}

bool SymbolLibrary::IsButtonEnabled(int id) const {
    // Without a document, or while the preview plays, everything but Close and Help is off,
    // Collapse included. The handlers count on this when they dereference the document.
    if (!m_Frame.Document() || m_Frame.Preview().IsPlaying()) return id == symlib::kClose || id == symlib::kHelp;
    const bool row = SelectedRow() != nullptr;
    const bool components = m_Front == LibraryPage::Components;
    switch (id) {
        case symlib::kAddToMovie:
        case symlib::kUsage:
            return row;
        case symlib::kEdit:
        case symlib::kDelete:
            // Edit, Delete and New wait until the editor is back in the main movie, while the
            // buttons below stay usable inside a symbol.
            return !components && row && !EditingSymbol();
        case symlib::kNew:
            return !components && !EditingSymbol();
        case symlib::kDescribe:
        case symlib::kPlay:
        case symlib::kReplace:
            return !components && row;
        case symlib::kLinkName:
            return m_Front == LibraryPage::MovieClips && row;
        case symlib::kClose:
        case symlib::kHelp:
        case symlib::kCollapse:
            return true;
        default:
            return false;
    }
}

bool SymbolLibrary::Run(int id) {
    if (!IsButtonEnabled(id)) return false;
    // New comes before the row check because it has to work on an empty page, where there is no
    // selected row.
    if (id == symlib::kNew) return New();
    if (id == symlib::kClose) {
        // The command is posted, not run here, so the window is not closed in the middle of its
        // own click. Closing changes nothing in the document, hence false.
        platform::GetHost().PostCommand(cmd::ID_CLOSE_SYMBOL_LIBRARY);
        return false;
    }
    if (id == symlib::kHelp) {
        ShowHelpTopic(m_Frame.helpWindows, kSymbolLibraryHelpTopic);
        return false;
    }
    // The cast is sound because m_Pages is not const and neither is this method; Describe and
    // LinkName write their new texts into the row through it.
    LibraryRow* row = const_cast<LibraryRow*>(SelectedRow());
    if (!row || !row->movie) return false;
    CFunMovie& movie = *row->movie;
    switch (id) {
        case symlib::kAddToMovie:
            return AddToMovie(movie);
        case symlib::kEdit:
            return Edit(movie);
        case symlib::kDelete:
            return Delete(*row);
        case symlib::kDescribe:
            return Describe(*row);
        case symlib::kLinkName:
            return LinkName(*row);
        case symlib::kUsage:
            Usage(movie);
            return false;
        case symlib::kPlay:
            Play(movie);
            return false;
        case symlib::kReplace:
            return Replace(movie);
        default:
            return false;
    }
}

bool SymbolLibrary::New() {
    CFunDoc& doc = *m_Frame.Document();
    const bool button = m_Front == LibraryPage::Buttons;
    const std::string offered = OfferedSymbolName(doc);
    const std::optional<std::string> name = hooks.askDescription ? hooks.askDescription(offered) : std::nullopt;
    // A cancelled dialog and an empty name both end here, before anything has been created.
    if (!name || name->empty()) return false;
    MovieHandle movie = MakeMovie();
    movie->m_bMainMovie = 0;
    movie->m_bSymbolMovie = button ? 1 : 0;
    movie->SetDocument(&doc);
    // A button's movie has its Up, Over and Down states, none of them tweened.
    for (int k = 0; k < (button ? 3 : 1); ++k)
        if (CKeyFrame* state = movie->AppendNewKeyFrame(); state && button) state->m_nTweens = 0;
    movie->m_Description = *name;
    // The handle is moved into the document on the next line, so the movie needs a reference of
    // its own for Edit.
    CFunMovie& created = *movie;
    doc.AddMovieClip(std::move(movie));
    // This selects the first row of every page, which need not be the new symbol; Edit is
    // therefore given the movie directly.
    RefreshPages();
    doc.SetModifiedFlag(true);
    Edit(created);
    // The clip has been added by now, so the result is true even if the editor did not open it.
    return true;
}

bool SymbolLibrary::Edit(CFunMovie& movie) {
    // When the editor cannot enter the symbol, the library stays open.
    if (!m_Frame.Commands().Levels().EditLibrarySymbol(movie)) return false;
    // The editor now shows the symbol's own frames; the library closes once this click is over.
    platform::GetHost().PostCommand(cmd::ID_CLOSE_SYMBOL_LIBRARY);
    return true;
}

bool SymbolLibrary::AddToMovie(CFunMovie& movie) {
    CFunDoc& doc = *m_Frame.Document();
    int found = 0;
    // The question is whether the library movie holds the movie being edited: placing it there
    // would then nest it in itself.
    movie.ContainsMovie(doc.GetCurrentMovie(), found);
    if (found) {
        platform::GetHost().Message(kRecursiveLibraryMovie);
        return false;
    }
    if (!m_Frame.Commands().Symbols().InsertLibrarySymbol(movie)) return false;
    // Update and not RefreshPages: the use counts are read again while the selections stay.
    Update();
    return true;
}

bool SymbolLibrary::Delete(const LibraryRow& row) {
    CFunDoc& doc = *m_Frame.Document();
    // Instances already placed hold the movie themselves and stay.
    if (!doc.RemoveMovieClipEntry(row.entry)) return false;
    // row is an element of the page that is refilled here, so it must not be touched after this
    // call.
    RefillPage(m_Front);
    doc.SetModifiedFlag(true);
    Changed();
    return true;
}

bool SymbolLibrary::Describe(LibraryRow& row) {
    const std::optional<std::string> text =
        hooks.askDescription ? hooks.askDescription(row.movie->m_Description) : std::nullopt;
    // Only a cancelled dialog stops here. Unlike in New, an empty text is accepted and clears the
    // description.
    if (!text) return false;
    row.movie->m_Description = *text;
    // The row keeps its place until the next refill.
    row.description = *text;
    m_Frame.Document()->SetModifiedFlag(true);
    Changed();
    return true;
}

bool SymbolLibrary::LinkName(LibraryRow& row) {
    CFunDoc& doc = *m_Frame.Document();
    // link is a working copy. RenameMovieClipLink gets the entry by its index, and the row takes
    // over the link name only after it succeeds.
    MovieClipLinkRow link{row.description, row.movie->m_LinkageName, EntryIndexOf(doc, row.entry)};
    if (!RenameMovieClipLink(doc, link, hooks.askLinkName)) return false;
    row.linkName = link.linkName;
    Changed();
    return true;
}

void SymbolLibrary::Usage(CFunMovie& movie) {
    CFunMovie* main = m_Frame.Document()->GetMainMovie();
    // The paths are collected from the main movie downwards, and not at all when no hook would
    // show them.
    if (main && hooks.showUsage) hooks.showUsage(CollectSymbolUsePaths(*main, movie));
}

void SymbolLibrary::Play(CFunMovie& movie) {
    CFunDoc& doc = *m_Frame.Document();
    // Without a test page nothing is shown. The page opens at the document's movie size, not at
    // the symbol's own.
    const std::optional<std::string> page = MakeClipTestMovie(doc, movie);
    if (page)
        m_Frame.Commands().PlayPages().ShowPage(doc, *page, static_cast<int>(doc.m_Settings.m_nMovieWidth),
                                                static_cast<int>(doc.m_Settings.m_nMovieHeight));
}

bool SymbolLibrary::Replace(CFunMovie& movie) {
    CFunMovie* with = hooks.askReplacement ? hooks.askReplacement(movie) : nullptr;
    // The hook returns a bare pointer, while the instances need a shared handle that keeps the
    // movie alive. Cancelling, or a movie that no handle owns, gives null and ends the command
    // before anything changes.
    MovieHandle handle = with ? with->weak_from_this().lock() : nullptr;
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie* main = doc.GetMainMovie();
    CFunMovieHolder* mainHolder = doc.GetMainMovieHolder();
    if (!handle || !main || !mainHolder) return false;
    // The editor goes to the first key frame of the main movie before any instance changes,
    // leaving a symbol that is being edited. This happens even if no instance is replaced
    // afterwards.
    if (doc.GetCurrentMovie() != main)
        m_Frame.Commands().Levels().EditSymbol(*mainHolder, main->GetKeyFrame(0));
    else
        m_Frame.GoToKeyFrame(0);
    // The uses are gathered in full first, so the walk does not run over a tree that the loop is
    // changing.
    const std::vector<SymbolUse> uses = CollectSymbolUses(*main, movie);
    // The pane windows stay hidden until RestorePaneWindows below; an early return between the two
    // calls would leave them hidden.
    m_Frame.Preview().HidePaneWindows();
    int replaced = 0;
    for (const SymbolUse& use : uses) {
        const int at = use.parent->FindShapeParentIndex(use.shape);
        // Each use is checked again at its turn: the shape must still lie in its parent, still
        // show the old movie and have a holder. One that an earlier step has already altered is
        // passed over and not counted.
        if (at < 0 || use.shape->GetNestedMovie() != &movie || !use.shape->GetHolder()) continue;
        use.shape->GetHolder()->SetMovie(handle);
        ++replaced;
    }
    m_Frame.Preview().RestorePaneWindows();
    // The instances show another movie now: a change the document has to be saved with.
    if (replaced) doc.SetModifiedFlag(true);
    RefillPage(m_Front);
    Changed();
    m_Frame.InvalidateView();
    return replaced > 0;
}

void SymbolLibrary::Changed() {
    // Every hook may be unset; without this one the rows change silently.
    if (hooks.rowsChanged) hooks.rowsChanged();
}

}  // namespace glim::editor::structure
