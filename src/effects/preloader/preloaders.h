#pragma once
// The document's preloader: a text message, another movie of the program or
// a gradient bar, shown in the first frames while the rest of the movie loads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/effect_fields.h"
#include "effects/motion_script.h"

namespace glim {

class KindRegistry;

enum class PreloaderKind { Text, FunFile, GradientBar };

class CPreloaderEffect : public CMotionScriptEffect {
public:
    static constexpr const char* kClassName = "CPreloaderEffect";

    PreloaderKind Which() const { return m_Kind; }
    const char* ClassName() const;
    const char* Tag() const;

    bool IsTextEffect() const override { return false; }
    bool IsPreloader() const override { return true; }
    bool IsTextPreloader() const override { return m_Kind == PreloaderKind::Text; }
    bool IsFunFilePreloader() const override { return m_Kind == PreloaderKind::FunFile; }
    bool IsQuorbelPreloader() const override { return m_Kind == PreloaderKind::GradientBar; }
    int GetMinPlayerVersion() const override { return 6; }
    int GetEngineGeneration() const override { return 6; }
    int GetFirstPreloaderValue() const { return m_Kind == PreloaderKind::FunFile ? m_HasProgressBar : 0; }

    int WriteTokens(FunWriter& out, int) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;
    // Gradient bars: "$fbi$" bands fill the top bar, "$fbo$" the bottom one.
    bool AddBand(BandList list, const FilterBand& band) override;

    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;

    // A movie-file preloader's movie, at its full path: true when the file is there; otherwise
    // one message with the path, and the file name is emptied (the export then leaves the
    // preloader out).
    bool ValidateFiles(const std::string& fullPath, const std::function<void(const std::string&)>& message);

    // The gradient bar's assignments for its script, one a line.
    void WriteParameterScript(std::string& script) const;
    // The bands of the bars, given their default two when they hold fewer.
    void AddTopGradientParameter(int labelId);
    void AddBottomGradientParameter(int labelId);

    // Text message and movie file.
    int m_Italic = 0, m_HasProgressBar = 0, m_PreloadPercent = 100, m_FontSize = 10, m_BarWidth = 80, m_BarHeight = 6;
    int m_Charset = 0, m_FontWeight = 500, m_BarTransparency = 0, m_BarColor = 0;
    std::string m_FontName, m_Message, m_FileName;
    // Shared by all three kinds.
    int m_OffsetX = 0, m_OffsetY = 0;
    int m_TextColor = 0;
    // Gradient bar.
    int m_ProgressType = 0, m_LineThickness = 2, m_TextSize = 11, m_BoldText = 1, m_TextAlign = 2, m_Display = 2;
    int m_BottomWidth = 100, m_BottomHeight = 10, m_BottomLineColor = 0x999999, m_BottomLineOpacity = 30;
    int m_BottomFillType = 1, m_BottomRoundness = 100, m_Padding = 0, m_TopLineColor = 0x999999;
    int m_TopLineOpacity = 30, m_TopFillType = 1, m_TopRoundness = 100, m_DelayMs = 0;
    std::vector<FilterBand> m_TopBands, m_BottomBands;
    // Text message: the styles the chosen font offers (weight, 0x10000000 for italic), rebuilt
    // whenever the style row is made or read.
    std::vector<std::uint32_t> m_FontStyles;

protected:
    explicit CPreloaderEffect(PreloaderKind kind);

private:
    std::vector<EffectField> Fields();
    // The text message's font, style and character-set rows, and their read-back.
    void AddFontRow();
    void AddStyleAndCharsetRows();
    void FillStyleRow(CParameter& row);
    void ReadFontRows(const ParamHolder& h);
    std::vector<std::string> AvailableStyles();
    int SelectedStyle() const;
    PreloaderKind m_Kind;
};

class CTextPreloader : public CPreloaderEffect {
public:
    static constexpr const char* kClassName = "CTextPreloader";
    CTextPreloader() : CPreloaderEffect(PreloaderKind::Text) {}
};
class CFunFilePreloader : public CPreloaderEffect {
public:
    static constexpr const char* kClassName = "CFunFilePreloader";
    CFunFilePreloader() : CPreloaderEffect(PreloaderKind::FunFile) {}
};
class CQuorbelPreloader : public CPreloaderEffect {
public:
    static constexpr const char* kClassName = "CQuorbelPreloader";
    CQuorbelPreloader() : CPreloaderEffect(PreloaderKind::GradientBar) {}
};

std::unique_ptr<CPreloaderEffect> MakePreloader(PreloaderKind kind);

// The font a text message takes when none is chosen: the program's own text face when it is
// installed, else the first installed font.
std::string DefaultPreloaderFont();

// The preloader tags: the reader that opens a document gives the preloader to
// it; the other readers read it and drop it.
bool RegisterPreloaders(KindRegistry& registry);

}  // namespace glim
