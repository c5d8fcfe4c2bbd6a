/*
 * Lets an effect describe its settings as typed rows and read the edited values back into its own
 * fields. Data goes out through an override of BuildParameterList, which passes field values to
 * the Add declarations, and comes back through an override of ReadValuesFromHolder, which passes
 * field addresses to the static Get helpers. The two directions share no state: the declarations
 * append to the effect's own list, while the read-backs look only at the ParamHolder they are
 * given. What ties a row to its field is the numeric label id, so both sides have to use the same
 * one.
 */
#pragma once
// The base of every effect whose settings are a list of typed parameters
// (letter-by-letter text effects, 3D effects, filters, preloaders): it owns
// the parameter list the dialogs show, and carries the shared declarations
// that build it from the effect's fields and the read-backs that take the
// edited values back.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/effect/effect.h"
#include "model/effect/param_holder.h"
#include "model/effect/parameter.h"

namespace glim {

// An effect with settings has to override HasParameterList, BuildParameterList and
// ReadValuesFromHolder together. The defaults here describe an effect without any: no rows
// offered, nothing built, nothing read. Overriding only some of them gives rows that are never
// offered, or edits that never reach the fields.
class CMotionScriptEffect : public CEffect {
public:
    // A static member, not a virtual one: reached through a base pointer or reference it gives
    // this class's name, whatever the object's real type is.
    static constexpr const char* kClassName = "CMotionScriptEffect";

    // The default is true for every derived class, so an effect that does not work on text must
    // override it.
    bool IsTextEffect() const override { return true; }
    // Whether the effect offers parameter rows for its dialog to show.
    virtual bool HasParameterList() const { return false; }

    // ---- the parameter list ----
    int GetParameterCount() const override { return static_cast<int>(m_Parameters.size()); }
    // The method is const but hands out a non-const pointer, so a caller holding a const effect
    // can still change the parameter. The list keeps ownership; the pointer must not be deleted or
    // kept beyond the row's removal.
    CParameter* GetParameter(int index) const;
    // Takes ownership, so callers must move their unique_ptr in and use the returned raw pointer
    // from then on. That pointer is a borrowed one, handy for adjusting the row just added.
    CParameter* AddParameter(std::unique_ptr<CParameter> parameter);
    // 1 when the parameter was in the list (it is deleted), else 0.
    int RemoveParameter(const CParameter* parameter);
    // Removing a row moves the later ones down: with three rows, removing index 0 leaves the old
    // rows 1 and 2 at 0 and 1. A loop that removes several rows should therefore run from the last
    // index to the first.
    int RemoveParameterAt(int index);
    // Ends the life of the rows, so pointers obtained earlier from GetParameter or AddParameter
    // are dead afterwards. The declarations below only append, so a rebuild needs this first;
    // otherwise building a list of 4 rows twice would leave 8.
    void ClearParameters() { m_Parameters.clear(); }
    // A live view of the member, not a snapshot: later additions and removals show through it, and
    // it is valid only as long as the effect itself.
    const ParameterList& Parameters() const { return m_Parameters; }

    // Fills the parameter list from the fields; the effects with values override it.
    virtual void BuildParameterList() {}
    // Takes the edited values back; 0 when the holder has no rows.
    virtual int ReadValuesFromHolder(const ParamHolder&) { return 0; }

    // ---- shared declarations (each appends its parameter(s)) ----
    void AddSpinSpeedParameter(float v);
    void AddSpeed30To4Parameter(float v);
    void AddSpeed5To50Parameter(float v);
    void AddSpeed10To70Parameter(float v);
    void AddSpeed100To1000Parameter(float v);
    void AddSpinAxisParameter(const std::string& axis);
    void AddSpinsPerCharacterParameter(int v);
    // One declaration carries two values, reverse and random, and its read-back likewise fills two
    // ints, so both fields have to be passed each way.
    void AddEffectDirectionParameter(int reverse, int random);
    void AddCharacterSequencingParameter(int flag);
    void AddCharacterPauseParameter(int v);
    void AddLoopParameter(int v);
    void AddLoopPauseParameter(int v);
    void AddGravityParameter(float v);
    void AddDragCoefficientParameter(float v);
    void AddBounceCoefficientParameter(float v);
    void AddMaxBounceHeightParameter(int v);
    void AddEffectHeightParameter(int v);
    void AddHorizontalScaleAmplitudeParameter(int v);
    void AddVerticalScaleAmplitudeParameter(int v);
    void AddHorizontalPositionAmplitudeParameter(int v);
    void AddVerticalPositionAmplitudeParameter(int v);
    void AddDecodesPerCharacterParameter(int v);
    // Virtual, unlike most of its neighbours, so a derived effect can declare this row differently
    // while shared building code keeps calling it by the same name. An override that changes the
    // label id needs a read-back that looks for the new id.
    virtual void AddInitialScaleParameter(int v);
    void AddFinalScaleParameter(int v);
    void AddInitialTransparencyParameter(int v);
    void AddInitialAngleParameter(int v);
    void AddInitialVerticalOffsetParameter(int v);
    void AddInitialHorizontalOffsetParameter(int v);
    void AddInitialOffsetParameter(int v);
    virtual void AddInitialVerticalScaleParameter(int v);
    virtual void AddInitialHorizontalScaleParameter(int v);
    void AddEllipseSemimajorAxisParameter(int v);
    void AddEllipseSemiminorAxisParameter(int v);
    void AddInitialPolarAngleParameter(int v);
    void AddFinalPolarAngleParameter(int v);
    void AddInitialTiltParameter(int v);
    void AddMaxVerticalOffsetParameter(int v);
    void AddMaxVerticalScaleParameter(int v);
    void AddMaxHorizontalScaleParameter(int v);
    void AddZoomOutPauseParameter(int v);
    void AddReverseEffectParameter(int v);
    virtual void AddFrameSpeedParameter(int v);
    void AddCharacterPauseFramesParameter(int v);
    virtual void AddFlowDirectionParameter(int v);
    void AddAfterImageDelayParameter(int v);
    // Takes a float where the other transparency declarations take an int; its read-back
    // accordingly goes through the number helper rather than the transparency helper.
    void AddAfterImageTransparencyParameter(float v);
    void AddLoopWithPauseParameters(int v);
    void AddShadowOffsetParameter(int v);
    void AddShadowDirectionParameter(int v);
    void AddShadowTransparencyParameter(int v);
    void AddLinearSpeedParameter(int v);
    void AddBlindsSizeParameter(int v);
    void AddMaximumAmplitudeParameter(int v);
    void AddColorParameter(std::uint32_t colour);
    void AddColor1Parameter(std::uint32_t colour);
    void AddColor2Parameter(std::uint32_t colour);
    void AddTransparency1Parameter(int v);
    void AddTransparency2Parameter(int v);
    void AddSpectrumSizeParameter(int v);
    void AddSpectrumStartParameter(int v);
    void AddRainbowSpectrumParameter(int v);
    void AddVerticalEffectParameter(int v);
    virtual void AddCycleSpeedParameter(int v);
    void AddColorDueToEffectParameter(int v);
    void AddVisibleCharactersParameter(int v);
    void AddStartBlankParameter(int v);
    void AddOriginalTextVisibleParameter(int v);
    void AddAlphaDecreaseSpeedParameter(int v);
    void AddPixelSpeedParameter(int v);
    void AddAxisDirectionParameter(int v);
    void AddColumnSpacingParameter(int v);
    void AddFadeInParameter(int v);
    void AddRotationMotionParameter(int v);
    void AddOriginateFromCenterParameter(int v);
    void AddMinimumOffsetParameter(int v);
    void AddMaximumOffsetParameter(int v);
    void AddRightToLeftParameter(int v);
    void AddAngleParameter(int v);
    void AddWidthParameter(int v);
    void AddCyclesParameter(int v);
    void AddZoomInParameter(int v);
    void AddRotationCountParameter(float v);
    void AddReverseRotationParameter(int v);
    void AddEntryAngleParameter(int v);
    void AddMarginParameter(int v);
    void AddBackgroundColorParameter(std::uint32_t colour);
    void AddBackgroundTransparencyParameter(int v);
    void AddDoubleFlamesParameter(int v);
    void AddCalmFlamesParameter(int v);
    void AddTransparencyParameterById(int v, int labelId);
    void AddTransparencyPercentParameter(int v);
    void AddYXRatioParameter(float v);
    void AddQuickReturnParameter(int v);
    void AddDistanceParameter(int v);
    void AddEffectAngleParameter(int v);
    void AddRotateParameter(int v);
    void AddHorizontalOffsetParameter(int v);
    void AddVerticalOffsetParameter(int v);
    void AddEffectIntensityParameter(int v);
    void AddEffectScaleParameter(int v);
    void AddFourPartEffectParameter(int v);
    void AddZoomMaskParameter(int v);
    void AddRotateDegreesParameter(int v);
    void AddRowsParameter(int v);
    void AddColumnsParameter(int v);
    void AddShapeParameter(int v);
    void AddShapeOrFigureParameter(int v);
    void AddVariableBlockSizeParameter(int v);
    void AddSnakeDirectionParameter(int v);
    void AddMouseSensitiveParameter(int v);
    void AddEffectStrengthParameter(int v);
    void AddMotionPathParameter(int v);
    void AddMaximumRadiusParameter(int v);
    void AddUseCenterParameter(int v);
    void AddMotionPathFlipParameter(int v);
    void AddScalingParameter(int v);
    void AddFadeFramesParameter(int v);
    void AddMaxAlphaFramesParameter(int v);
    void AddWipeInDirectionParameter(int v);
    void AddWipeOutDirectionParameter(int v);
    void AddWipeFramesParameter(int v);
    void AddBarTransparencyParameter(int v);
    void AddEqualMaskSizeParameter(int v);
    void AddRotateMaskParameters(int v);
    void AddRadiusParameter(int v);
    void AddStartingAngleParameter(int v);
    void AddFinalAngleParameter(int v);
    void AddTrailMotionParameter(int v);
    void AddRotationSpeedParameter(int v);
    // The link names are those of the document's nested movies that have one
    // and are no interface component, after "default_particle".
    virtual void AddSymbolLinkNameParameter(const std::string& name, const std::vector<std::string>& linkNames);
    void AddFirstEmissionTimeParameter(float v);
    void AddMinEmissionIntervalParameter(float v);
    void AddLastEmissionTimeParameter(float v);
    void AddEmissionIntervalChangeParameter(float v);
    void AddMinXVelocityParameter(float v);
    void AddMaxXVelocityParameter(float v);
    void AddMinYVelocityParameter(float v);
    void AddMaxYVelocityParameter(float v);
    void AddMinLifetimeParameter(float v);
    void AddMaxLifetimeParameter(float v);
    void AddCursorBlinkParameters(int v);
    void AddCursorVisibilityParameter(int v);
    // Adds nothing at this level: the body is empty and the arguments are ignored. An effect that
    // calls it gets a row only if it, or a class between, overrides it.
    virtual void AddSpreadIntegerParameterById(int, const std::string&, int, int, int) {}
    // The caller supplies both the label id and the limits, for rows that have no named
    // declaration. The same id must be given to GetIntegerParameterById when reading back.
    void AddIntegerParameterById(int v, int labelId, int minimum, int maximum);
    void AddUnboundedIntegerParameterById(int v, int labelId);
    void AddYesNoParameterById(int v, int labelId);
    void AddColorParameterById(std::uint32_t colour, int labelId);
    void AddNumberParameterById(float v, int labelId, float minimum, float maximum, const char* format);

    // ---- shared read-backs (fields left unchanged where the row is missing) ----
    static void GetIntegerParameterById(const ParamHolder& h, int* out, int labelId);
    // Kept apart from the plain integer read-back: a row declared as a transparency should be read
    // through here, as the wrappers further down do.
    static void GetTransparencyParameterById(const ParamHolder& h, int* out, int labelId);
    static void GetNumberParameterById(const ParamHolder& h, float* out, int labelId);
    static void GetColorParameterById(const ParamHolder& h, std::uint32_t* out, int labelId);
    static void GetSpinSpeedParameter(const ParamHolder& h, float* out);
    static void GetSpeed30To4Parameter(const ParamHolder& h, float* out);
    static void GetSpeed5To50Parameter(const ParamHolder& h, float* out);
    static void GetSpeed10To70Parameter(const ParamHolder& h, float* out);
    static void GetSpeed100To1000Parameter(const ParamHolder& h, float* out);
    static void GetSpinAxisParameter(const ParamHolder& h, std::string* out);
    static void GetEffectDirectionParameter(const ParamHolder& h, int* reverse, int* random);
    static void GetCharacterSequencingParameter(const ParamHolder& h, int* out);
    static void GetLoopParameter(const ParamHolder& h, int* out);
    static void GetGravityParameter(const ParamHolder& h, float* out);
    static void GetDragCoefficientParameter(const ParamHolder& h, float* out);
    static void GetBounceCoefficientParameter(const ParamHolder& h, float* out);
    static void GetFrameSpeedParameter(const ParamHolder& h, int* out);
    static void GetRotationCountParameter(const ParamHolder& h, float* out);
    static void GetRotationSpeedParameter(const ParamHolder& h, int* out);
    static void GetLoopWithPauseParameters(const ParamHolder& h, int* out);
    static void GetRotateMaskParameters(const ParamHolder& h, int* out);
    static void GetCursorBlinkParameters(const ParamHolder& h, int* out);
    static void GetSymbolLinkNameParameter(const ParamHolder& h, std::string* out,
                                           const std::vector<std::string>& linkNames);
    static void GetAfterImageTransparencyParameter(const ParamHolder& h, float* out) {
        GetNumberParameterById(h, out, 2995);
    }
    // The wrappers from here on only fix the label id, so the id written in each must equal the
    // one its declaration uses. A mismatch would not show as an error: the row would count as
    // missing and the edit would be lost.
    static void GetYXRatioParameter(const ParamHolder& h, float* out) { GetNumberParameterById(h, out, 3060); }
    static void GetColorParameter(const ParamHolder& h, std::uint32_t* out) { GetColorParameterById(h, out, 3023); }
    // The two numbered colours differ only by id, 3004 here and 3005 for the second, so swapping
    // them would exchange the user's colours.
    static void GetColor1Parameter(const ParamHolder& h, std::uint32_t* out) { GetColorParameterById(h, out, 3004); }
    static void GetColor2Parameter(const ParamHolder& h, std::uint32_t* out) { GetColorParameterById(h, out, 3005); }
    static void GetBackgroundColorParameter(const ParamHolder& h, std::uint32_t* out) {
        GetColorParameterById(h, out, 3052);
    }
    static void GetInitialTransparencyParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 2911);
    }
    static void GetShadowTransparencyParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3000);
    }
    static void GetTransparency1Parameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3006);
    }
    static void GetTransparency2Parameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3007);
    }
    // Despite its name this value is read as a transparency, not as a colour: the target is an int
    // and the transparency helper does the work.
    static void GetColorDueToEffectParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3012);
    }
    static void GetBackgroundTransparencyParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3053);
    }
    static void GetTransparencyPercentParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3061);
    }
    static void GetBarTransparencyParameter(const ParamHolder& h, int* out) {
        GetTransparencyParameterById(h, out, 3133);
    }

protected:
    CParameter* AddInteger(int labelId, int value, int minimum, int maximum);
    // The ids arrive in an initializer_list, whose backing array normally ends with the calling
    // expression, so they must be copied if they are to outlive the call.
    CParameter* AddChoices(int labelId, std::initializer_list<int> choiceIds, int index);
    CParameter* AddYesNo(int labelId, int value);
    CParameter* AddNumber(int labelId, float value, int width, int decimals, float minimum, float maximum);
    CParameter* AddColor(int labelId, std::uint32_t colour);

private:
    // Private, so derived effects change the list only through the methods above, even while
    // building it.
    ParameterList m_Parameters;
};

// The label ids of the plain integer and choice declarations, for their
// read-backs through GetIntegerParameterById.
namespace effect_label {
// These ids must stay equal to those in the declarations. Spin axis and effect direction also have
// read-backs of their own, because their fields are a string and a pair of ints rather than a
// single int.
inline constexpr int kSpeed = 2898, kSpinAxis = 2899, kEffectDirection = 2900, kSpinsPerCharacter = 2901;
inline constexpr int kCharacterSequencing = 2902, kLoop = 2903, kLoopPause = 2904, kCharacterPause = 2905;
// The loop pause in frames has its own id, 2996, apart from kLoopPause at 2904; asking for one
// does not find a row declared with the other.
inline constexpr int kFrameSpeed = 2991, kFlowDirection = 2993, kLoopPauseFrames = 2996;
}  // namespace effect_label

}  // namespace glim
