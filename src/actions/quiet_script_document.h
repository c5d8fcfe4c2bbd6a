#pragma once
// A document for the compiler that answers as another one does but shows no
// message: the probes of the version rule and the init-clip order compile or
// parse scripts without telling the user of their errors.

#include <string>

#include "script/script_document.h"

namespace glim {

class QuietScriptDocument : public script::AsScriptDocument {
public:
    // `doc` may be null: the compiler's defaults.
    explicit QuietScriptDocument(script::AsScriptDocument* doc) : m_pDoc(doc) {}

    int GetSwfVersionSetting() const override { return m_pDoc ? m_pDoc->GetSwfVersionSetting() : -2; }
    int GetWriterSwfVersion() const override { return m_pDoc ? m_pDoc->GetWriterSwfVersion() : -1; }
    void SetUsesFlash6Script(bool on) override {
        m_pDoc ? m_pDoc->SetUsesFlash6Script(on) : Base::SetUsesFlash6Script(on);
    }
    void SetUsesFlash7Script(bool on) override {
        m_pDoc ? m_pDoc->SetUsesFlash7Script(on) : Base::SetUsesFlash7Script(on);
    }
    bool UsesFlash6Script() const override { return m_pDoc ? m_pDoc->UsesFlash6Script() : Base::UsesFlash6Script(); }
    bool UsesFlash7Script() const override { return m_pDoc ? m_pDoc->UsesFlash7Script() : Base::UsesFlash7Script(); }
    int GetKeyFrameCount() const override { return m_pDoc ? m_pDoc->GetKeyFrameCount() : 0; }
    int GetKeyFrameFrames(int i) const override { return m_pDoc ? m_pDoc->GetKeyFrameFrames(i) : 1; }
    std::string GetKeyFrameLabel(int i) const override { return m_pDoc ? m_pDoc->GetKeyFrameLabel(i) : std::string(); }
    int GetSceneCount() const override { return m_pDoc ? m_pDoc->GetSceneCount() : 0; }
    std::string GetSceneName(int n) const override { return m_pDoc ? m_pDoc->GetSceneName(n) : std::string(); }
    int GetSceneStart(int n) const override { return m_pDoc ? m_pDoc->GetSceneStart(n) : 0; }
    std::string GetFolder() const override { return m_pDoc ? m_pDoc->GetFolder() : std::string(); }
    void ShowMessage(const std::string&) override {}

private:
    using Base = script::AsScriptDocument;
    script::AsScriptDocument* m_pDoc;
};

}  // namespace glim
