#pragma once
// Float to Center: the first letter-by-letter effect of the frame-counting
// engines ("effect2.txt"). Its fields are the frame-based set the other
// frame-based text effects share: the pause before the effect, whether it
// plays out again, its speed in frames, the pause and order of the letters,
// the after image and the loop.

#include <memory>
#include <string>

#include "effects/letter/by_char.h"

namespace glim {

class CFloatToCenterAS : public CByCharAS {
public:
    static constexpr const char* kClassName = "CFloatToCenterAS";
    CFloatToCenterAS();

    bool IsStockEffect() const override { return true; }
    bool HasParameterList() const override { return true; }
    int WriteTokens(FunWriter& out, int version) override;
    // The field tokens after the class tag.
    int WriteFieldTokens(FunWriter& out, int version);
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;
    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;
    void WriteParameterScript(std::string& script, int padding) const override;

    int out_effect = 1;
    int lastsubframe = 12;  // frames a letter takes: 30 very slow .. 4 very fast
    int sub_delay = 5;      // frames between two letters' starts
    int sub_order = 0;      // one of the 15 flow directions
    int glow_delay = 2;     // frames of the after image
    float glow_factor = 0.5f;
    int loop_delay = -1;  // frames between loops; -1: no loop
};

}  // namespace glim
