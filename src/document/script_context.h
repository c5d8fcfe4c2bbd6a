#pragma once

#include "script/script_document.h"

namespace glim {

class CFunDoc;

// What the ActionScript compiler asks of the document it compiles for: the version setting, the
// ActionScript marks the version rule reads, the current movie's key frames and labels, the
// scenes, and the document's folder for #include.
class DocumentScriptContext : public script::AsScriptDocument {
public:
    explicit DocumentScriptContext(CFunDoc& doc) : m_doc(doc) {}

    int GetSwfVersionSetting() const override;
    int GetWriterSwfVersion() const override;
    void SetUsesFlash6Script(bool on) override;
    void SetUsesFlash7Script(bool on) override;
    bool UsesFlash6Script() const override;
    bool UsesFlash7Script() const override;
    int GetKeyFrameCount() const override;
    int GetKeyFrameFrames(int i) const override;
    std::string GetKeyFrameLabel(int i) const override;
    int GetSceneCount() const override;
    std::string GetSceneName(int n) const override;
    int GetSceneStart(int n) const override;
    std::string GetFolder() const override;

private:
    CFunDoc& m_doc;
};

}  // namespace glim
