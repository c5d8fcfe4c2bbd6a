#pragma once
// Scenes divide the main movie's key-frame sequence into consecutive named
// runs; the document keeps them in a SceneList. CurrentSceneGuard switches the
// document's current movie for a while and puts it back when it goes.

#include <memory>
#include <string>
#include <vector>

#include "model/movie/key_frame.h"

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class MovieContext;

class CScene {
public:
    CScene() = default;
    explicit CScene(std::string name) : m_strName(std::move(name)) {}
    virtual ~CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    void SetFrameCount(int n) { m_nFrameCount = n; }
    int GetFrameCount() const { return m_nFrameCount; }
    virtual void SetText(const std::string& name) { m_strName = name; }
    virtual void GetText(std::string& out) const { out = m_strName; }
    const std::string& GetName() const { return m_strName; }
    int GetStateWord() const { return m_bTreeSelected; }
    virtual void SelectInTree() { m_bTreeSelected = 1; }
    virtual void DeselectInTree() { m_bTreeSelected = 0; }

    // Same name and count; the clipboard key frames are cloned with their actions.
    std::unique_ptr<CScene> Clone() const;

    int m_bTreeSelected = 0;
    int m_nFrameCount = 1;
    int m_nValid = 1;
    std::string m_strName;
    // Key frames carried while the scene lies in the scene clipboard.
    std::vector<std::unique_ptr<CKeyFrame>> m_ClipKeyFrames;
};

// The document's ordered scenes: scene i covers the key frames from the sum of
// the counts of the scenes before it.
class SceneList {
public:
    SceneList();
    ~SceneList();

    // Scene mode applies while the document keeps scenes.
    bool ScenesActive() const { return !m_Scenes.empty(); }
    int GetSceneCount() const { return static_cast<int>(m_Scenes.size()); }
    CScene* GetScene(int i) const;
    void AddScene(std::unique_ptr<CScene> scene) { m_Scenes.push_back(std::move(scene)); }
    // First key-frame index of scene i, and the index just past its end.
    int GetSceneStart(int i) const;
    int GetSceneEnd(int i) const;
    // Index of the scene holding key frame `frame`; 0 when no scene holds it.
    int FindSceneOfFrame(int frame) const;
    int GetCurrentScene() const { return m_nCurrentScene; }
    void SetCurrentScene(int i) { m_nCurrentScene = i; }
    int GetCurrentSceneStart() const { return GetSceneStart(m_nCurrentScene); }
    int GetCurrentSceneEnd() const { return GetSceneEnd(m_nCurrentScene); }
    int TotalFrameCount() const;

    std::vector<std::unique_ptr<CScene>> m_Scenes;
    int m_nCurrentScene = 0;
    std::vector<std::unique_ptr<CScene>> m_Clipboard;
    // 0 after a Cut, 1 after a Copy, one more after each Paste: names the pasted scenes.
    int m_nCopiedSceneCount = 0;
};

// Switches the document's current movie and holder; the ones it found are put
// back when the guard goes out of scope (or earlier through Restore).
class CurrentSceneGuard {
public:
    explicit CurrentSceneGuard(MovieContext& doc);
    ~CurrentSceneGuard();
    CurrentSceneGuard(const CurrentSceneGuard&) = delete;
    CurrentSceneGuard& operator=(const CurrentSceneGuard&) = delete;

    CFunMovieHolder* SelectScene(CFunMovieHolder* holder);
    CFunMovieHolder* Restore();

private:
    MovieContext& m_Doc;
    CFunMovie* m_pMovie;
    CFunMovieHolder* m_pHolder;
};

// One entry of the document's frame labels.
struct FrameLabelEntry {
    FrameLabelEntry(std::string label, int frame) : m_nFrame(frame), m_strLabel(std::move(label)) {}
    int m_nFlag = 1;
    int m_nFrame;
    std::string m_strLabel;
};

}  // namespace glim
