#pragma once
// The rows of an effect's parameters in an effect dialog's list: each parameter makes its own
// row, which posts its command to the dialog hosting the list (the dialog then reads the values
// back by parameter id).

#include "editor/properties/property_rows.h"

namespace glim {
class CParameter;
}

namespace glim::editor::props {

// The command a choice parameter's row posts for a choice index: 0 .. 6 give 829 .. 835, 7 .. 14
// give 852 .. 859, 15 .. 35 give 6111 .. 6131, any other index 6013.
int ChoiceParameterCommand(int index);

// The row of a parameter: its name, help, value and editor, enabled. The row id stands for the
// parameter's kind (44 array, 45 yes/no, 46 colour, 47 font, 48 numbers, 49 text, 69 choice,
// 89 gradient, 90 file); `parameterId` is the parameter's label id.
PropRow ParameterRow(const CParameter& parameter);

}  // namespace glim::editor::props
