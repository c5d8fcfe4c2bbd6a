#pragma once
// What a parameter list shows and the user edits, row by row: the effects
// read their edited values back from it by label id. The dialogs' list box
// answers it; ParameterRows is the same model without a window.

#include <string>
#include <vector>

#include "model/effect/parameter.h"

namespace glim {

class ParamHolder {
public:
    virtual ~ParamHolder() = default;
    virtual int GetItemCount() const = 0;
    // For each row with the label id: the selected index of a choice or yes/no
    // row, the text read as a decimal integer for an integer row, -1 for any
    // other row. Nothing is stored when no row has the id.
    virtual void GetParamInt(int labelId, int* out) const = 0;
    // The selected choice's text for a choice row, the edited text otherwise.
    virtual void GetParamText(int labelId, std::string* out) const = 0;
    // The value curve of a curve-carrying row.
    virtual void GetParamCurve(int labelId, std::string* out) const = 0;
    // The value of the selected choice.
    virtual void GetParamChoiceData(int labelId, int* out) const = 0;
};

class ParameterRows : public ParamHolder {
public:
    struct Row {
        int labelId = 0;
        ParamKind kind = ParamKind::Text;
        std::string text;  // what the row shows (choices: unused)
        int index = 0;     // selected choice
        std::string curve;
        std::vector<CboChoice> choices;
    };

    ParameterRows() = default;
    // One row per parameter, as the list box makes them (numbers held to their range).
    explicit ParameterRows(const ParameterList& parameters);

    int GetItemCount() const override { return static_cast<int>(m_Rows.size()); }
    void GetParamInt(int labelId, int* out) const override;
    void GetParamText(int labelId, std::string* out) const override;
    void GetParamCurve(int labelId, std::string* out) const override;
    void GetParamChoiceData(int labelId, int* out) const override;

    // The first row with the label id; null when none.
    Row* Find(int labelId);
    const std::vector<Row>& Rows() const { return m_Rows; }
    // Edits as the user makes them; false when no row has the id.
    bool SetText(int labelId, const std::string& text);
    bool SetIndex(int labelId, int index);
    bool SetCurve(int labelId, const std::string& curve);

private:
    std::vector<Row> m_Rows;
};

}  // namespace glim
