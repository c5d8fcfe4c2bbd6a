// Planted for the include-direction self-test (never built): a command group may use the
// window's state below it, never a tool a floor above it.
#include "editor/state/selection_state.h"
#include "editor/tools/mouse_tool.h"
