#pragma once
// The letter-by-letter text effects: an engine script of the program's data
// folder ("effect.txt", or "effect2.txt" for the frame-based engines) drives
// one clip per letter; the effect gives it a set-up line and its parameter
// block.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "effects/motion_script.h"

namespace glim {

class KindRegistry;

using EffectMessageSink = std::function<void(const std::string&)>;

// The letters a text effect lays out, as the text shape gives them: the text,
// and the advance of each character's glyph (0 when the font lacks it).
struct LetterSource {
    bool isText = false;
    std::string text;
};

class CByCharAS : public CMotionScriptEffect {
public:
    static constexpr const char* kClassName = "CByCharAS";

    // Which engine the effect's folder holds under `programFolder`: 1 an
    // "effect.txt" engine (also when both are there), 2 an "effect2.txt"
    // engine, 0 none.
    int LocateEngineScript(const std::filesystem::path& programFolder) const;
    int GetMinPlayerVersion() const override;
    // 6 for a frame-based engine ("effect2.txt" alone in the folder), else 5.
    int GetEngineGeneration() const override;
    // The engine kind of the last generation.
    int EngineKind() const { return m_EngineKind; }
    void SetEngineKind(int kind) { m_EngineKind = kind; }

    // Appends the set-up line ("numChar = " and the letter count, or
    // "initial_wait = " and the wait), the parameter block and the engine
    // file's lines joined with CR LF. Without a readable engine file, one
    // message with the fallback path and false (what was appended stays).
    bool WriteLetterSetupScript(const std::filesystem::path& enginePath, const std::filesystem::path& fallbackPath,
                                const LetterSource& shape, std::string& script, int padding,
                                const EffectMessageSink& message);
    // The effect's parameter block: "\r\n", then one assignment a line.
    virtual void WriteParameterScript(std::string& script, int padding) const = 0;

    // Whether the effect's script places a clip of the movie's library, named by
    // GetLibraryLinkName (empty: none chosen); the export writes the clips so named.
    virtual bool UsesLibraryClip() const { return false; }
    virtual void GetLibraryLinkName(std::string& out) const { out.clear(); }

    void CopyParametersTo(CEffect* target) const override;
    void SetInitialWait(int frames) { m_InitialWait = frames; }
    int GetInitialWait() const { return m_InitialWait; }
    const std::string& EngineFolder() const { return m_EngineFolder; }

    std::string m_ClipName = "letter";
    std::string m_LineBreaks, m_VSpacing;

protected:
    // The folder is relative to the program's data folder, with "/" between names.
    explicit CByCharAS(std::string engineFolder) : m_EngineFolder(std::move(engineFolder)) {}

private:
    int m_EngineKind = 0;
    int m_InitialWait = 0;
    std::string m_EngineFolder;
};

// The number of letters a text gives its engine: characters less spaces
// (also the full-width space), line breaks and the control characters that
// make no letter (TAB, BEL, BS, VT, FF); 1 for a shape that is no text.
int LetterCount(const LetterSource& shape);

class CSpinAS : public CByCharAS {
public:
    static constexpr const char* kClassName = "CSpinAS";
    CSpinAS();

    bool IsStockEffect() const override { return true; }
    bool HasParameterList() const override { return true; }
    int WriteTokens(FunWriter& out, int) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;
    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;
    void WriteParameterScript(std::string& script, int padding) const override;

    float speed = -0.5f;
    int delay = 0;
    int numCir = 1;
    int random = 0;
    int reverse = 0;
    int waitCharEnd = 0;
    int loop = 1;
    int loopDelay = 0;
    std::string axis = "v";
};

// The letter-by-letter effects of the program.
bool RegisterLetterEffects(KindRegistry& registry);

}  // namespace glim
