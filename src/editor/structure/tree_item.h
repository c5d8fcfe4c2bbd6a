#pragma once
// What every row of the structure trees stands for. The document's objects do not know the trees,
// so each row gets a small item object that wraps its key frame, scene or shape state and answers
// the questions the trees ask (label, selection, drawing state) for it. The item and its row point
// at each other: the row by its item data, the item by the row's handle.

#include <string>

namespace glim {
class CKeyFrame;
class CScene;
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::structure {

// A row of a tree control; 0 is no row.
using TreeHandle = int;

class CTreeItem {
public:
    static constexpr const char* kClassName = "CTreeItem";

    CTreeItem() = default;
    virtual ~CTreeItem() = default;
    CTreeItem(const CTreeItem&) = delete;
    CTreeItem& operator=(const CTreeItem&) = delete;

    virtual bool IsEditable() const { return true; }
    virtual bool IsLocked() const { return false; }
    virtual bool IsMasked() const { return false; }
    virtual bool IsMask() const { return false; }
    virtual bool IsShown() const { return true; }
    virtual bool IsMaskShown() const { return false; }
    // The object itself is selected (a shape of the stage), whatever its row shows.
    virtual bool IsSelected() const { return false; }
    virtual bool HasInstanceName() const { return false; }
    // A label edit renames the object (rows that only group others keep their text).
    virtual bool IsRenamable() const { return true; }
    virtual int GetGroupDepth() const { return 0; }
    virtual void SetLabel(const std::string& /*label*/) {}
    // Leaves `out` as it is unless the object has a label.
    virtual void GetLabel(std::string& /*out*/) const {}
    virtual void Select() {}
    virtual void Deselect() {}
    // The document object the item stands for (null for rows of their own).
    virtual const void* Wrapped() const { return nullptr; }

    void SetTreeItem(TreeHandle h) { m_hItem = h; }
    TreeHandle GetHItem() const { return m_hItem; }
    void SetTreeNode(CTreeItem* node) { m_pNode = node; }
    CTreeItem* GetTreeNode() const { return m_pNode; }
    void SetName(const std::string& name) { m_strName = name; }
    void GetName(std::string& out) const { out = m_strName; }
    const std::string& GetName() const { return m_strName; }
    bool IsGroup() const { return m_bGroup != 0; }

protected:
    void SetGroupFlag(int flag) { m_bGroup = flag ? 1 : 0; }

private:
    TreeHandle m_hItem = 0;
    CTreeItem* m_pNode = nullptr;
    int m_bGroup = 0;
    std::string m_strName;
};

// A key frame (frame groups are groups); its label is the frame's text.
class KeyFrameTreeItem : public CTreeItem {
public:
    explicit KeyFrameTreeItem(CKeyFrame& frame);
    CKeyFrame& Frame() const { return m_Frame; }
    const void* Wrapped() const override { return &m_Frame; }
    int GetGroupDepth() const override;
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    void Select() override;
    void Deselect() override;

private:
    CKeyFrame& m_Frame;
};

class SceneTreeItem : public CTreeItem {
public:
    explicit SceneTreeItem(CScene& scene) : m_Scene(scene) {}
    CScene& Scene() const { return m_Scene; }
    const void* Wrapped() const override { return &m_Scene; }
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    void Select() override;
    void Deselect() override;

private:
    CScene& m_Scene;
};

// A shape state of a key frame; groups select and deselect their members first.
class ShapeTreeItem : public CTreeItem {
public:
    explicit ShapeTreeItem(ShapeByFrame& state);
    ShapeByFrame& State() const { return m_State; }
    // The state's shape when the item was made. A state's shape decides its kind, so a state
    // found at the same place with the same shape is of the kind the item was made for.
    const CShapeParent* MadeForShape() const { return m_pMadeFor; }
    const void* Wrapped() const override { return &m_State; }
    bool IsEditable() const override;
    bool IsLocked() const override;
    bool IsMasked() const override;
    bool IsMask() const override;
    bool IsShown() const override;
    bool IsMaskShown() const override;
    bool IsSelected() const override;
    bool HasInstanceName() const override;
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    void Select() override;
    void Deselect() override;

private:
    ShapeByFrame& m_State;
    const CShapeParent* m_pMadeFor;
};

// Selects or deselects a state, a group's members first.
void SelectStateDeep(ShapeByFrame& state, bool on);

// A frame group's key frame.
bool IsFrameGroup(const CKeyFrame& frame);

// An instance name: an ASCII letter first, then letters, digits, "_" or "$".
bool IsWellFormedInstanceName(const std::string& name);

}  // namespace glim::editor::structure
