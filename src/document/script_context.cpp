/*
 * Answers the script compiler's questions about one document by reading that document afresh on
 * each call, so nothing here goes stale when the current movie or the scenes change. The key-frame
 * queries look at the current movie, which need not be the main one, while the scene queries go to
 * the document's own scene list. Absent objects and out-of-range indexes get neutral answers
 * instead of errors. The two script marks are the only state written, and they live in the
 * document, so they outlast this object.
 */
#include "document/script_context.h"

#include "document/fun_doc.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim {

int DocumentScriptContext::GetSwfVersionSetting() const { return m_doc.m_Settings.m_nFlashVersion; }

// Gives -1 both when no writer is open and when the writer's version is not positive, so a caller
// can test for one value.
int DocumentScriptContext::GetWriterSwfVersion() const {
    const swf::SwfWriter* w = m_doc.GetSwfWriter();
    return w && w->Version() > 0 ? w->Version() : -1;
}

void DocumentScriptContext::SetUsesFlash6Script(bool on) { m_doc.m_bFlash6ActionScript = on; }
void DocumentScriptContext::SetUsesFlash7Script(bool on) { m_doc.m_bFlash7ActionScript = on; }
bool DocumentScriptContext::UsesFlash6Script() const { return m_doc.m_bFlash6ActionScript; }
bool DocumentScriptContext::UsesFlash7Script() const { return m_doc.m_bFlash7ActionScript; }

int DocumentScriptContext::GetKeyFrameCount() const {
    const CFunMovie* movie = m_doc.GetCurrentMovie();
    return movie ? movie->GetKeyFrameCount() : 0;
}

int DocumentScriptContext::GetKeyFrameFrames(int i) const {
    const CFunMovie* movie = m_doc.GetCurrentMovie();
    const CKeyFrame* kf = movie && i >= 0 && i < movie->GetKeyFrameCount() ? movie->GetKeyFrame(i) : nullptr;
    // The key frame itself counts as one frame on top of its tweens: 4 tweens give 5 frames. A bad
    // index also gives 1, never 0.
    return kf ? kf->GetTweenCountFor(m_doc) + 1 : 1;
}

std::string DocumentScriptContext::GetKeyFrameLabel(int i) const {
    const CFunMovie* movie = m_doc.GetCurrentMovie();
    const CKeyFrame* kf = movie && i >= 0 && i < movie->GetKeyFrameCount() ? movie->GetKeyFrame(i) : nullptr;
    std::string label;
    if (kf) kf->GetText(label);
    return label;
}

int DocumentScriptContext::GetSceneCount() const {
    const SceneList* scenes = m_doc.GetScenes();
    return scenes ? scenes->GetSceneCount() : 0;
}

std::string DocumentScriptContext::GetSceneName(int n) const {
    const SceneList* scenes = m_doc.GetScenes();
    const CScene* scene = scenes && n >= 0 && n < scenes->GetSceneCount() ? scenes->GetScene(n) : nullptr;
    return scene ? scene->GetName() : std::string();
}

int DocumentScriptContext::GetSceneStart(int n) const {
    const SceneList* scenes = m_doc.GetScenes();
    return scenes && n >= 0 && n < scenes->GetSceneCount() ? scenes->GetSceneStart(n) : 0;
}

std::string DocumentScriptContext::GetFolder() const {
    // An unsaved document has no folder, and #include is refused then.
    if (m_doc.GetPathName().empty()) return {};
    // Trailing slashes go, but a lone "/" stays: "/a/b//" becomes "/a/b".
    std::string folder = m_doc.m_strDocFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace glim
