#pragma once
// What the ActionScript compiler needs of the document it compiles for, and
// the variable store of the script interpreter.
//
// CFunDoc implements AsScriptDocument; a compile unit made without a document
// uses the defaults below (automatic version, no frames, no folder).

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glim::script {

class AsScriptDocument {
public:
    virtual ~AsScriptDocument();

    // The export setting: 5..8, zero or less for automatic (-2: automatic, at least 6).
    virtual int GetSwfVersionSetting() const { return -2; }
    // SWF version of the movie being written; -1 when none is.
    virtual int GetWriterSwfVersion() const { return -1; }
    // Marks that a script needs Flash Player 6 / 7.
    virtual void SetUsesFlash6Script(bool on) { m_bFlash6 = on; }
    virtual void SetUsesFlash7Script(bool on) { m_bFlash7 = on; }
    virtual bool UsesFlash6Script() const { return m_bFlash6; }
    virtual bool UsesFlash7Script() const { return m_bFlash7; }

    // Frames of the current movie, for frame labels and scene names.
    virtual int GetKeyFrameCount() const { return 0; }
    // Frames key frame i covers (its tween length plus one).
    virtual int GetKeyFrameFrames(int) const { return 1; }
    virtual std::string GetKeyFrameLabel(int) const { return {}; }
    virtual int GetSceneCount() const { return 0; }
    virtual std::string GetSceneName(int) const { return {}; }
    // Index of the first key frame of scene n.
    virtual int GetSceneStart(int) const { return 0; }

    // Folder of the document file: #include resolves inside it. Empty when the
    // document has not been saved (then #include is refused).
    virtual std::string GetFolder() const { return {}; }

    // Shows a message box with an OK button (default: the host seam).
    virtual void ShowMessage(const std::string& text);
    // The same for news that is no warning ("No errors."): the information icon.
    virtual void ShowInformation(const std::string& text);

private:
    bool m_bFlash6 = false;
    bool m_bFlash7 = false;
};

// Variables of the script interpreter: single-precision values under names
// compared without regard to case.
class AsEnvironment {
public:
    virtual ~AsEnvironment();
    virtual float GetNamedValue(const std::string& name) const = 0;
    virtual void SetNamedValue(const std::string& name, float value) = 0;
};

// Named values in the order of their first definition, each name kept in the
// letter case it was first given (the 3D effects keep one such list). Names are
// found through a case-blind hash, so a script's many reads stay cheap.
class AsNamedValues : public AsEnvironment {
public:
    float GetNamedValue(const std::string& name) const override;
    void SetNamedValue(const std::string& name, float value) override;
    bool Has(const std::string& name) const;
    void Clear() {
        m_Values.clear();
        m_Index.clear();
    }
    std::size_t Count() const { return m_Values.size(); }
    const std::pair<std::string, float>& At(std::size_t i) const { return m_Values[i]; }

private:
    struct CaseBlindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct CaseBlindEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<std::pair<std::string, float>> m_Values;
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> m_Index;
};

}  // namespace glim::script
