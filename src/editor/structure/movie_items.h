/*
 * Gives the lines of the overview a common face: the tree code asks a CMovieItem for its shape,
 * key frame, scene, action or parent and gets null where the row has none, so it needs no casts.
 * Intermediate classes add a key frame or a shape parent, and many leaf classes only fix the row
 * test, kind number and picture in their constructors. OverviewTreeSync chooses what a selection
 * does by the kind number, while menus, markers and the saving of open blocks go by the
 * OverviewRow value. Model objects are held as plain pointers and are not freed here.
 */
#pragma once
// The row objects of the Movie Overview: each row has its own CMovieItem that knows its kind, its
// image, the document object it stands for, the movie it belongs to, and what "Properties..." and
// "Rename..." do for it. The overview's tree owns them and deletes them all before each rebuild.

#include <string>

#include "editor/structure/tree_item.h"

namespace glim {
class CAction;
class CFunMovieHolder;
class CKeyFrame;
class CScene;
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::structure {

class OverviewShell;

// Which of the kind tests a row answers.
enum class OverviewRow {
    Shape,
    FrameBlock,
    ButtonStateBlock,
    SceneBlock,
    ActionText,
    SoundText,
    ShapeBlock,
    FrameActionBlock,
    FrameSoundBlock,
    ButtonActionBlock,
    ButtonSoundBlock,
    ButtonBlock,
    ComponentBlock,
    ComponentActionBlock,
    MovieItem,
    DocumentItem,
};

// The overview's image strip.
inline constexpr int kImageButton = 0;
// Further strip positions are passed as plain numbers: 12 by MovieShapeBlock, 14 to 21 by the
// component rows and 23 by MovieShapeGroup, so a new constant must not take them for another
// picture.
inline constexpr int kImageClip = 2;
inline constexpr int kImageSwf = 3;
inline constexpr int kImageFrame = 9;
inline constexpr int kImageSounds = 10;
inline constexpr int kImageActions = 11;
inline constexpr int kImageText = 13;
inline constexpr int kImageMainMovie = 24;
inline constexpr int kImageClipboard = 25;
inline constexpr int kImageDocument = 26;
inline constexpr int kImageScene = 29;

// m_Row and m_nKind overlap but do not match one to one: kind 5 covers frames and button states,
// and kind 8 covers button actions and component actions. Code that must tell those apart has to
// use the row tests.
class CMovieItem : public CTreeItem {
public:
    CMovieItem(OverviewRow row, int kind, int image, CFunMovieHolder* owner)
        : m_Row(row), m_nKind(kind), m_nImage(image), m_pOwner(owner) {}
    // The marker goes with the object, so a row read after its object went is recognised.
    ~CMovieItem() override { m_nValid = 0; }

    OverviewRow Row() const { return m_Row; }
    // Groups, embedded movies and component rows are built through MovieShape, so they answer this
    // test too.
    bool IsShape() const { return m_Row == OverviewRow::Shape; }
    bool IsFrameBlock() const { return m_Row == OverviewRow::FrameBlock; }
    bool IsButtonStateBlock() const { return m_Row == OverviewRow::ButtonStateBlock; }
    bool IsSceneBlock() const { return m_Row == OverviewRow::SceneBlock; }
    bool IsActionText() const { return m_Row == OverviewRow::ActionText; }
    bool IsSoundText() const { return m_Row == OverviewRow::SoundText; }
    bool IsShapeBlock() const { return m_Row == OverviewRow::ShapeBlock; }
    bool IsFrameActionBlock() const { return m_Row == OverviewRow::FrameActionBlock; }
    bool IsFrameSoundBlock() const { return m_Row == OverviewRow::FrameSoundBlock; }
    bool IsButtonActionBlock() const { return m_Row == OverviewRow::ButtonActionBlock; }
    bool IsButtonSoundBlock() const { return m_Row == OverviewRow::ButtonSoundBlock; }
    bool IsButtonBlock() const { return m_Row == OverviewRow::ButtonBlock; }
    bool IsComponentBlock() const { return m_Row == OverviewRow::ComponentBlock; }
    bool IsComponentActionBlock() const { return m_Row == OverviewRow::ComponentActionBlock; }
    bool IsMovieItem() const { return m_Row == OverviewRow::MovieItem; }
    bool IsDocumentItem() const { return m_Row == OverviewRow::DocumentItem; }

    // MovieShape overrides this to report the model's selection, which can differ from the
    // selected bit of the row in the tree.
    virtual bool IsShapeSelected() const { return false; }
    // Non-zero: the overview rebuilds itself.
    virtual int OnProperties(OverviewShell& shell) {
        (void)shell;
        return 0;
    }
    virtual void OnRename(OverviewShell& shell) { (void)shell; }
    // These accessors return null by default, and an override can return null too, for example the
    // key frame of a loose shape in the paste clipboard. Callers have to test the result.
    virtual ShapeByFrame* GetShape() const { return nullptr; }
    virtual CShapeParent* GetShapeParent() const { return nullptr; }
    virtual CKeyFrame* GetKeyFrame() const { return nullptr; }
    virtual CScene* GetScene() const { return nullptr; }
    virtual CAction* GetAction() const { return nullptr; }
    // The holder of the movie the row belongs to. OnSelChanged compares its movie with the one
    // being edited to decide whether a selected row opens another movie.
    CFunMovieHolder* GetOwner() const { return m_pOwner; }

    int GetImage() const { return m_nImage; }
    int GetKind() const { return m_nKind; }
    bool IsValid() const { return m_nValid == 1; }
    // The state is 1 from construction until InsertItemRow has put the row in the tree, then 0.
    void ClearState() { m_nState = 0; }
    int GetState() const { return m_nState; }
    bool IsInClipboard() const { return m_bInClipboard; }
    // Set after construction by the code that builds clipboard rows; it blocks renaming, the
    // context menu and the properties commands for the row.
    void SetInClipboard(bool on) { m_bInClipboard = on; }
    // The context menu of the row (0: none).
    int ContextMenu() const;
    // Only rows that stand for a named object take a label edit.
    bool IsRenamable() const override { return false; }

private:
    OverviewRow m_Row;
    int m_nValid = 1;
    int m_nState = 1;
    bool m_bInClipboard = false;
    // OnSelChanged reads these numbers as literals: 1 is a shape, 4 to 7 and 14 lead to a key
    // frame, and 11 and 12 do nothing within the movie being edited. Changing one in a constructor
    // means changing it there as well.
    int m_nKind;
    int m_nImage;
    CFunMovieHolder* m_pOwner;
};

class OverviewRootItem : public CMovieItem {
public:
    explicit OverviewRootItem(CFunMovieHolder* owner)
        : CMovieItem(OverviewRow::DocumentItem, 12, kImageDocument, owner) {}
    int OnProperties(OverviewShell& shell) override;
};

class FunFileItem : public CMovieItem {
public:
    // mainMovie picks only the picture; kind and row test are the same for the main movie and for
    // clips.
    FunFileItem(CFunMovieHolder* owner, bool mainMovie)
        : CMovieItem(OverviewRow::MovieItem, 11, mainMovie ? kImageMainMovie : kImageClip, owner) {}
    int OnProperties(OverviewShell& shell) override;
};

// Rows that lead to a key frame.
class FrameRowItem : public CMovieItem {
public:
    FrameRowItem(OverviewRow row, int kind, int image, CKeyFrame* frame, CFunMovieHolder* owner)
        : CMovieItem(row, kind, image, owner), m_pFrame(frame) {}
    CKeyFrame* GetKeyFrame() const override { return m_pFrame; }

private:
    // Null for the block of loose shapes in the paste clipboard and for a button state whose key
    // frame does not exist.
    CKeyFrame* m_pFrame;
};

class MovieSceneBlock : public FrameRowItem {
public:
    // first is the key frame the scene starts at, so selecting a scene row goes to that frame just
    // as selecting the frame's own row does.
    MovieSceneBlock(CScene* scene, CKeyFrame* first, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::SceneBlock, 14, kImageScene, first, owner), m_pScene(scene) {}
    CScene* GetScene() const override { return m_pScene; }
    bool IsRenamable() const override { return m_pScene && !IsInClipboard(); }
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    void OnRename(OverviewShell& shell) override;

private:
    CScene* m_pScene;
};

class MovieFrameBlock : public FrameRowItem {
public:
    MovieFrameBlock(CKeyFrame* frame, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::FrameBlock, 5, kImageFrame, frame, owner) {}
    bool IsRenamable() const override { return GetKeyFrame() && !IsInClipboard(); }
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    int OnProperties(OverviewShell& shell) override;
    void OnRename(OverviewShell& shell) override;
};

// Shares kind 5 with MovieFrameBlock, so a selection reaches the state's key frame by the same
// path. It keeps the default OnProperties and has no context menu.
class MovieButtonStateBlock : public FrameRowItem {
public:
    MovieButtonStateBlock(CKeyFrame* frame, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::ButtonStateBlock, 5, kImageButton, frame, owner) {}
};

class MovieFrameActionBlock : public FrameRowItem {
public:
    MovieFrameActionBlock(CKeyFrame* frame, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::FrameActionBlock, 6, kImageActions, frame, owner) {}
    int OnProperties(OverviewShell& shell) override;
};

class MovieFrameSoundBlock : public FrameRowItem {
public:
    MovieFrameSoundBlock(CKeyFrame* frame, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::FrameSoundBlock, 7, kImageSounds, frame, owner) {}
    int OnProperties(OverviewShell& shell) override;
};

class MovieShapeBlock : public FrameRowItem {
public:
    MovieShapeBlock(CKeyFrame* frame, CFunMovieHolder* owner)
        : FrameRowItem(OverviewRow::ShapeBlock, 4, 12, frame, owner) {}
    int OnProperties(OverviewShell& shell) override;
};

// Rows of a button or a clip's shape parent.
class ParentRowItem : public CMovieItem {
public:
    ParentRowItem(OverviewRow row, int kind, int image, CShapeParent* parent, CFunMovieHolder* owner)
        : CMovieItem(row, kind, image, owner), m_pParent(parent) {}
    CShapeParent* GetShapeParent() const override { return m_pParent; }
    int OnProperties(OverviewShell& shell) override;

private:
    CShapeParent* m_pParent;
};

// BuildOverviewTree also uses this row for a clip's own events, with the clip's shape as the
// parent.
class MovieButtonActionBlock : public ParentRowItem {
public:
    MovieButtonActionBlock(CShapeParent* parent, CFunMovieHolder* owner)
        : ParentRowItem(OverviewRow::ButtonActionBlock, 8, kImageActions, parent, owner) {}
};

class MovieButtonSoundBlock : public ParentRowItem {
public:
    MovieButtonSoundBlock(CShapeParent* parent, CFunMovieHolder* owner)
        : ParentRowItem(OverviewRow::ButtonSoundBlock, 9, kImageSounds, parent, owner) {}
};

class MovieButtonBlock : public ParentRowItem {
public:
    MovieButtonBlock(CShapeParent* parent, CFunMovieHolder* owner)
        : ParentRowItem(OverviewRow::ButtonBlock, 10, kImageButton, parent, owner) {}
};

// A component of the movie, and the block of its script below it: both open the component's script.
class MovieComponentBlock : public ParentRowItem {
public:
    MovieComponentBlock(CShapeParent* component, CFunMovieHolder* owner)
        : ParentRowItem(OverviewRow::ComponentBlock, 13, kImageText, component, owner) {}
};

class MovieComponentActionBlock : public ParentRowItem {
public:
    MovieComponentActionBlock(CShapeParent* component, CFunMovieHolder* owner)
        : ParentRowItem(OverviewRow::ComponentActionBlock, 8, kImageActions, component, owner) {}
};

class MovieActionText : public CMovieItem {
public:
    // One action can have several of these rows, one for each label it gives, and all of them edit
    // the same action.
    MovieActionText(CAction* action, CFunMovieHolder* owner)
        : CMovieItem(OverviewRow::ActionText, 2, kImageText, owner), m_pAction(action) {}
    CAction* GetAction() const override { return m_pAction; }
    int OnProperties(OverviewShell& shell) override;

private:
    CAction* m_pAction;
};

// Carries the text alone: no sound is stored, so the row cannot lead back to one, and it keeps the
// default OnProperties.
class MovieSoundText : public CMovieItem {
public:
    explicit MovieSoundText(CFunMovieHolder* owner) : CMovieItem(OverviewRow::SoundText, 3, kImageText, owner) {}
};

// A shape state of a key frame (or of the paste clipboard); groups show their members below.
class MovieShape : public CMovieItem {
public:
    // frame is null for loose shapes in the paste clipboard; members of a group get the same frame
    // as the group.
    MovieShape(ShapeByFrame* state, CKeyFrame* frame, CFunMovieHolder* owner, int image = kImageText)
        : CMovieItem(OverviewRow::Shape, 1, image, owner), m_pState(state), m_pFrame(frame) {}
    ShapeByFrame* GetShape() const override { return m_pState; }
    CKeyFrame* GetKeyFrame() const override { return m_pFrame; }
    bool IsShapeSelected() const override;
    bool IsRenamable() const override { return m_pState && !IsInClipboard(); }
    bool HasInstanceName() const override;
    void SetLabel(const std::string& label) override;
    void GetLabel(std::string& out) const override;
    int OnProperties(OverviewShell& shell) override;
    void OnRename(OverviewShell& shell) override;

private:
    ShapeByFrame* m_pState;
    CKeyFrame* m_pFrame;
};

class MovieShapeGroup : public MovieShape {
public:
    MovieShapeGroup(ShapeByFrame* state, CKeyFrame* frame, CFunMovieHolder* owner);
};

// A state of an interface component: a row class per kind, each with the kind's picture (the
// slide show and the media player share one).
template <int Image>
class MovieComponentRow : public MovieShape {
public:
    // The picture number makes the type: two aliases with the same number name one class, so
    // MovieSlideShow and MovieMediaPlayer cannot be told apart by type, only by the kind of their
    // state.
    static constexpr int kImage = Image;
    MovieComponentRow(ShapeByFrame* state, CKeyFrame* frame, CFunMovieHolder* owner)
        : MovieShape(state, frame, owner, Image) {}
};
using MovieScrollBar = MovieComponentRow<14>;
using MoviePushButton = MovieComponentRow<15>;
using MovieCheckBox = MovieComponentRow<16>;
using MovieListBox = MovieComponentRow<17>;
using MovieComboBox = MovieComponentRow<18>;
using MovieScrollPane = MovieComponentRow<19>;
using MovieSlider = MovieComponentRow<20>;
using MovieSlideShow = MovieComponentRow<21>;
using MovieMediaPlayer = MovieComponentRow<21>;

}  // namespace glim::editor::structure
