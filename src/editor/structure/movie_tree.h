#pragma once
// The Movie Overview without any toolkit: its tree (which owns the row objects and keeps the open
// branches of each key frame across rebuilds), the building of each movie's branch, the holder
// chain that leads to the movie being edited, the window's commands and view switches, and the
// overview's synchroniser.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/structure/movie_items.h"
#include "editor/structure/pane_sync.h"
#include "editor/table/command_ids.h"

namespace glim::app {
struct ProgramSettings;
}

namespace glim::editor::structure {

inline constexpr const char* kMainMovie = "Main movie";                                   // 2557
inline constexpr const char* kOnClipEvents = "on clip events";                            // 2714
inline constexpr const char* kActionsLabel = "Actions";                                   // 2715
inline constexpr const char* kSoundsLabel = "Sounds";                                     // 2716
inline constexpr const char* kPasteClipboard = "Paste clipboard";                         // 2717
inline constexpr const char* kButtonsLabel = "Buttons";                                   // 2718
inline constexpr const char* kStateLabels[3] = {"Up State", "Over State", "Down State"};  // 3347-3349
inline constexpr const char* kSoundSuffixes[3] = {" (up)", " (over)", " (down)"};         // 2719-2721
inline constexpr const char* kDeletedRowObject =
    " has CMovieItem pointer which was previously deleted. Report this to ";
inline constexpr const char* kSupportAddress = "support@glimmerstride.org";
inline constexpr const char* kHolderChainBroken =
    "The movie being edited cannot be traced back to the main movie; the overview shows it alone.";
inline constexpr int kMaxHolderChain = 200;

// The button-state commands of the window's rows.
inline constexpr int kCmdButtonStates[3] = {cmd::ID_BUTTON_STATE_UP, cmd::ID_BUTTON_STATE_OVER,
                                            cmd::ID_BUTTON_STATE_DOWN};

// An item of a row's context menu: the command it runs (0: none in this window, shown disabled).
struct OverviewMenuItem {
    int id;
    const char* text;
};
// The items of context menu `menuId`, in order. The document row's menu carries the Movie menu's
// settings, of which only the three the window handles can be enabled.
std::vector<OverviewMenuItem> OverviewMenuItems(int menuId);

// What the overview asks of the main window beyond the synchronisers' needs.
class OverviewShell : public StructureShell {
public:
    virtual std::string DocumentTitle() const { return {}; }
    virtual CFunMovieHolder* MainHolder() const = 0;
    virtual bool IsKeyFrameListOpen() const { return false; }
    virtual void OpenKeyFrameListPane() {}
    virtual bool IsShapeListOpen() const { return false; }
    virtual void OpenShapeListPane() {}
    virtual bool IsPropertiesOpen() const { return false; }
    virtual void OpenPropertiesPanel() {}
    // The rename dialogs: the new name, or nothing when cancelled.
    virtual std::optional<std::string> PromptRename(const std::string& title, const std::string& current) {
        (void)title, (void)current;
        return std::nullopt;
    }
    virtual void SetNavBarFrameText(const std::string& text) { (void)text; }
    // A renamed instance: the scripts and actions that named it by its old name name it anew.
    virtual void ReplaceNameEverywhere(const std::string& from, const std::string& to) { (void)from, (void)to; }
    virtual void RebuildOverview() {}
    virtual void RefreshShapeList() {}
    virtual void RefreshProperties() {}
    virtual void RedrawCurrentFrame() {}
    // Runs the action's editor; true when it changed the action.
    virtual bool EditAction(CAction& action) {
        (void)action;
        return false;
    }
    virtual void ShowDocumentMenu() {}
    virtual bool IsPlaying() const { return false; }
    virtual bool IsBusy() const { return false; }
    virtual void OpenHelp(int topic) { (void)topic; }
};

class MovieTreeCtrl : public CTreeCtrlEx {
public:
    explicit MovieTreeCtrl(OverviewShell& shell) : m_Shell(shell) { SetOwnerCommand(cmd::ID_VIEW_MOVIE_OVERVIEW); }
    ~MovieTreeCtrl() override;

    // Keeps the row object; every row object goes through here before its row is inserted.
    template <class Item, class... Args>
    Item& AddItem(Args&&... args) {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Item& ref = *item;
        m_Items.push_back(std::move(item));
        return ref;
    }
    // Inserts the row of `item` under a branch: image, row handle, state word cleared.
    TreeHandle InsertItemRow(CMovieItem& item, const std::string& label, TreeHandle parent);
    // Stores the open branches into the key frames the document still holds, then deletes every
    // row and every row object. False (nothing deleted) when a row's object is not valid.
    bool ClearItems();
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    CMovieItem* GetFirstSelectedItem() const;
    void ClearSelectionMarks();
    void OnItemSelected(TreeHandle item, bool selected) override;
    CMovieItem* GetMovieItem(TreeHandle h) const { return static_cast<CMovieItem*>(GetItemObject(h)); }
    // The markers beside a row: the current key frame's row, a selected shape's row.
    bool HasFrameMarker(TreeHandle h) const;
    bool HasShapeMarker(TreeHandle h) const;
    // Reads a row's object, reporting one whose object has gone; null then.
    CMovieItem* CheckedItem(TreeHandle h) const;

private:
    OverviewShell& m_Shell;
    std::vector<std::unique_ptr<CMovieItem>> m_Items;
};

inline constexpr const char* kMalformedInstanceNames =
    "Instance names must contain no spaces and begin with a character (a-z or A-Z). Rename these before "
    "scripts use them: ";
// The instance names of `holder`'s movie and the movies inside it that break the naming rule, each once.
std::vector<std::string> MalformedInstanceNames(const CFunMovieHolder* holder);
// Shows kMalformedInstanceNames with the names when a document read from a file has any.
void CheckInstanceNamesRead(MovieContext& doc, const CFunMovieHolder* mainHolder);

// True when a movie reachable from the document's main movie (or the current movie) holds `frame`.
bool DocumentHoldsKeyFrame(const MovieContext& doc, const CFunMovieHolder* mainHolder, const CKeyFrame* frame);

class MovieOverview {
public:
    MovieOverview(OverviewShell& shell, app::ProgramSettings& settings);
    ~MovieOverview();

    MovieTreeCtrl& Tree() { return m_Tree; }
    // The branch of one movie under `parent`; `context` goes in as the containing movies' names
    // and comes out as what the movies below this one show.
    void BuildOverviewTree(CFunMovieHolder* holder, CShapeParent* symbol, std::string& context, TreeHandle parent);
    // The movies a holder shows: its own (and, with Display All Movie Clips, those of the clips it
    // uses), or the chain of movies from the main movie down to the one being edited.
    void FillOverviewTree(CFunMovieHolder* holder, CShapeParent* symbol, std::string& name, TreeHandle parent);

    bool ViewAllActions() const;
    bool ViewAllSounds() const;
    bool DisplayAllClips() const;
    // Runs a command of the window or of its context menu; false when it is not one of them.
    bool OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    // The context menu for a right click on row `h` (0 when none); sets the context item.
    int OpenContextMenu(TreeHandle h);
    CMovieItem* ContextItem() const { return m_pContext; }
    // The window moved: the position is stored (y less the caption).
    void OnMoved(int x, int y);

private:
    void FrameBranch(CFunMovieHolder* holder, int index, int number, TreeHandle parent);
    void ButtonBranch(CFunMovieHolder* holder, CShapeParent& button, TreeHandle parent);
    void ComponentBranch(CFunMovieHolder* holder, CShapeParent& component, TreeHandle parent);
    void StateBranch(CFunMovieHolder* buttonHolder, int type, TreeHandle parent);
    void ShapesBlock(FrameRowItem& block, CKeyFrame* frame, CFunMovieHolder* owner, TreeHandle parent, bool clipboard);
    void AddShapeRows(ShapeByFrame& state, CKeyFrame* frame, CFunMovieHolder* owner, TreeHandle parent, bool clipboard);
    // The row object of a shape state: its kind's class (a group, a component of each kind, an
    // embedded movie), else a plain shape row.
    MovieShape& AddShapeItem(ShapeByFrame& state, CKeyFrame* frame, CFunMovieHolder* owner);
    void ActionRows(CAction& action, CFunMovieHolder* owner, TreeHandle parent);
    void Toggle(int& flag);

    OverviewShell& m_Shell;
    app::ProgramSettings& m_Settings;
    MovieTreeCtrl m_Tree;
    CMovieItem* m_pContext = nullptr;
    int m_nFillDepth = 0;
};

class OverviewTreeSync : public PaneTreeSync {
public:
    explicit OverviewTreeSync(OverviewShell& shell)
        : PaneTreeSync(cmd::ID_VIEW_MOVIE_OVERVIEW, shell), m_OvShell(shell) {}
    // The window while it is open.
    void SetOverview(MovieOverview* overview);
    int RebuildCount() const { return m_nRebuilds; }
    void Rebuild(bool relabel) override;
    void Refresh() override;
    void OnSelChanged(TreeHandle item) override;
    void Empty() override;

private:
    OverviewShell& m_OvShell;
    MovieOverview* m_pOverview = nullptr;
    int m_nRebuilds = 0;
};

}  // namespace glim::editor::structure
