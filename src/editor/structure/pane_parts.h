#pragma once
// The parts of the structure panes, one a pane: the List of Key Frames, the List of Shapes and the
// Scenes panel each hold their tree and synchroniser while open and run their buttons through
// the main window's commands; the Symbol Library part holds the library while it is open. The
// structure panes hold one of each; the Qt windows reach them through it.

#include <memory>
#include <string>
#include <vector>

#include "editor/structure/pane_sync.h"
#include "editor/structure/symbol_library.h"
#include "editor/structure/tree_ctrl.h"

namespace glim::editor::structure {

class StructurePanes;

// The List of Key Frames: the current scene's key frames, the current one marked.
class KeyFrameListPane {
public:
    explicit KeyFrameListPane(StructurePanes& panes);

    bool CanOpen() const;
    bool IsOpen() const { return m_pTree != nullptr; }
    void Open();
    void Close();
    // The window going away is not the user closing the list: its setting stays.
    void Drop();
    FrameTreeCtrl* Tree() const { return m_pTree.get(); }
    KeyFramesTreeSync& Sync() { return m_Sync; }
    // The list was opened with a scenes box (scenes on, two or more of them).
    bool ShowsScenes() const { return m_bScenes; }
    // The variant no longer fits the document: the list must be closed and opened again.
    bool NeedsRebuild() const;
    bool IsButtonEnabled(int id) const;
    void RunButton(int id);
    // The scenes box: the names and the current scene.
    std::vector<std::string> SceneNames() const;
    int CurrentScene() const;

private:
    int CurrentIndexInScene() const;

    StructurePanes& m_Panes;
    KeyFramesTreeSync m_Sync;
    std::unique_ptr<FrameTreeCtrl> m_pTree;
    bool m_bScenes = false;
};

// The List of Shapes: the current key frame's shapes, the topmost first.
class ShapeListPane {
public:
    explicit ShapeListPane(StructurePanes& panes);

    bool CanOpen() const;
    bool IsOpen() const { return m_pTree != nullptr; }
    void Open();
    void Close();
    // The window going away is not the user closing the list: its setting stays.
    void Drop();
    CTreeCtrlEx* Tree() const { return m_pTree.get(); }
    ShapeListTreeSync& Sync() { return m_Sync; }
    // A button is enabled as the window's command is; "lock all" always.
    bool IsButtonEnabled(int id) const;
    void RunButton(int id);
    // A double click on a row (after the click itself was handled): the shape's properties.
    void OnDoubleClick();

private:
    StructurePanes& m_Panes;
    ShapeListTreeSync m_Sync;
    std::unique_ptr<CTreeCtrlEx> m_pTree;
};

// The Scenes panel: the scenes of the main movie, the current one marked.
class ScenesPane {
public:
    explicit ScenesPane(StructurePanes& panes);

    bool CanOpen() const;
    bool IsOpen() const { return m_pTree != nullptr; }
    void Open();
    void Close();
    FrameTreeCtrl* Tree() const { return m_pTree.get(); }
    ScenesTreeSync& Sync() { return m_Sync; }
    bool IsButtonEnabled(int id) const;
    // Runs a button of the panel; true when it changed the document.
    bool RunButton(int id);

private:
    StructurePanes& m_Panes;
    ScenesTreeSync m_Sync;
    std::unique_ptr<FrameTreeCtrl> m_pTree;
};

// The Symbol Library: opened by its Views command, not while playing or busy, and not while a
// button's states are edited (nor closed then).
class SymbolLibraryPane {
public:
    explicit SymbolLibraryPane(StructurePanes& panes) : m_Panes(panes) {}

    bool CanToggle() const;
    bool IsOpen() const { return m_pLibrary != nullptr; }
    void Open();
    void Close() { m_pLibrary.reset(); }
    SymbolLibrary* Library() const { return m_pLibrary.get(); }

private:
    StructurePanes& m_Panes;
    std::unique_ptr<SymbolLibrary> m_pLibrary;
};

}  // namespace glim::editor::structure
