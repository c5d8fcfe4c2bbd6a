#pragma once
// The 3D text effects: letters extruded into lit 3D bodies that an engine
// script moves frame by frame. `C3dEffect` holds what every 3D effect shares
// (the 3D settings, the engine folder, the script's variables and the points
// the generator leaves for the export); every class is one description run by
// `CTable3dEffect`.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "effects/effect_records.h"
#include "effects/motion_script.h"
#include "geom/point.h"
#include "script/script_document.h"

namespace glim {

class KindRegistry;

// The settings every 3D effect shares, with the defaults of the base.
struct Shared3dSettings {
    int frames = 50;
    int loop = 1;
    int focalLength = 200;
    int thickness = 20;
    int lineThickness = 0;
    int ambient = 37;
    int lightX = 0, lightY = 276, lightZ = 155;
    int pointRemoval = 1;
    float hueCycles = 0.0f;
};

// The limits of the shared rows; documents may hold values outside them.
inline constexpr int kMin3dFrames = 5, kMax3dFrames = 200;

class C3dEffect : public CMotionScriptEffect {
public:
    static constexpr const char* kClassName = "C3dEffect";

    bool IsTextEffect() const override { return false; }
    bool Is3dEffect() const override { return true; }
    int GetEngineGeneration() const override { return 6; }
    int GetMinPlayerVersion() const override { return 6; }

    // The shared settings as token pairs, without a class tag.
    int WriteTokens(FunWriter& out, int) override;
    // Reads the shared pairs, upgrading older documents; 0 after the message.
    int ReadTokens(FunReader& in) override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;

    int GetFrameCount() const { return m_Shared.frames; }
    const Shared3dSettings& Shared() const { return m_Shared; }
    void SetLoop(int v) { m_Shared.loop = v; }
    void SetNumberOfFrames(int v) { m_Shared.frames = v; }
    void SetFocalLength(int v) { m_Shared.focalLength = v; }
    void SetThickness(int v) { m_Shared.thickness = v; }
    void SetLineThickness(int v) { m_Shared.lineThickness = v; }
    void SetPercentAmbient(int v) { m_Shared.ambient = v; }
    void SetLightAngleX(int v) { m_Shared.lightX = v; }
    void SetLightAngleY(int v) { m_Shared.lightY = v; }
    void SetLightAngleZ(int v) { m_Shared.lightZ = v; }
    void SetPointRemovalDistance(int v) { m_Shared.pointRemoval = v; }
    void SetHueCycles(float v) { m_Shared.hueCycles = v; }

    // ---- the engine script's variables (case-blind names, 0 when never set) ----
    float GetScriptVariable(const std::string& name) const { return m_Variables.GetNamedValue(name); }
    void SetScriptVariable(const std::string& name, float value) { m_Variables.SetNamedValue(name, value); }
    void ClearScriptVariables() { m_Variables.Clear(); }
    script::AsNamedValues& Variables() { return m_Variables; }
    const script::AsNamedValues& Variables() const { return m_Variables; }
    // Defines the class's own values as script variables; none in the base.
    virtual void SetEngineVariables() {}

    // Below the data folder, "/" between names.
    const std::string& EngineFolder() const { return m_EngineFolder; }
    int EffectId() const { return m_EffectId; }

    // Set by the generator for the export.
    PointI GetPlacementPoint() const { return m_Placement; }
    PointI GetGenerationOrigin() const { return m_Origin; }
    void SetPlacementPoint(PointI p) { m_Placement = p; }
    void SetGenerationOrigin(PointI p) { m_Origin = p; }

    // The five-choice "Direction of effect" row; a value outside 0-4 shows the first.
    void AddAlphaLettersDirectionOfEffectParameter(int value);
    // The shading rows from "Focal length, pixels" to "Number of cycles in hue", less
    // the row of `omitLabel` (0: none).
    void AddShadingParameters(int omitLabel);
    void ReadShadingParameters(const ParamHolder& h, int omitLabel);

protected:
    C3dEffect() = default;

    Shared3dSettings m_Shared;
    std::string m_EngineFolder;
    int m_EffectId = 0;
    const char* m_FallbackName = "";

private:
    script::AsNamedValues m_Variables;
    PointI m_Placement, m_Origin;
};

// ---- the classes as descriptions ----

enum class Field3dRow : unsigned char {
    Head,  // the lead row or the direction row
    Own,   // among the own rows, at `row`
    None,  // kept, written and copied but shown nowhere
};

struct Field3dDesc {
    const char* name;  // the script variable
    int value;         // default
    const char* token;
    int label = 0;
    bool yesNo = false;
    int low = 0, high = 0;
    int row = 0;  // position among the own rows, from 1
    Field3dRow where = Field3dRow::Own;
    bool script = true;  // handed to the engine script
};

enum class Class3dKind : unsigned char {
    Canned,  // a built-in effect with parameter rows
    Test,    // no rows, no own values
    User,    // a script the user writes: only its tag is stored
};

struct Effect3dDesc {
    const char* className;
    const char* tag;
    const char* displayName;
    int effectId;
    const char* folder;  // below the data folder, "/" between names
    Shared3dSettings shared;
    std::vector<Field3dDesc> fields = {};  // declared order
    std::vector<int> tokenOrder = {};      // field indexes; empty: declared order
    std::vector<int> scriptOrder = {};     // field indexes; empty: declared order
    // The class's setters A..H by declared field ("ABCDE"); '-' for a field without one.
    const char* setters = "";
    int omitShading = 0;  // the label of a shading row the list leaves out
    Class3dKind kind = Class3dKind::Canned;
};

// Every class: the canned ones first, then the test and user classes. Only the tag finds one;
// the chooser keeps its own order.
std::span<const Effect3dDesc> Effect3dDescs();
const Effect3dDesc* FindEffect3dDesc(std::string_view tag);

class CTable3dEffect : public C3dEffect {
public:
    static constexpr const char* kClassName = "CTable3dEffect";
    explicit CTable3dEffect(const Effect3dDesc& desc);

    const Effect3dDesc& Desc() const { return *m_Desc; }
    bool IsStockEffect() const override { return true; }
    bool HasParameterList() const override { return m_Desc->kind == Class3dKind::Canned; }
    int WriteTokens(FunWriter& out, int version) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;
    void SetEngineVariables() override;

    // The own values by name; a name the class lacks reads 0 and sets nothing.
    int Value(std::string_view name) const;
    bool SetValue(std::string_view name, int value);
    // The class setters 'A' .. 'H'; a setter the class lacks does nothing (false).
    bool SetOption(char letter, int value);

private:
    int IndexOf(std::string_view name) const;
    std::vector<int> Order(const std::vector<int>& order) const;

    const Effect3dDesc* m_Desc;
    std::vector<int> m_Values;
};

std::unique_ptr<CTable3dEffect> MakeTable3dEffect(std::string_view tag);
std::vector<EffectClass> Table3dEffectClasses();

// The 3D effect family: its classes by tag, in the shape's 3D list.
bool RegisterText3dEffects(KindRegistry& registry);

}  // namespace glim
