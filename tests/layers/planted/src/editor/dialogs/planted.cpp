// Planted for the include-direction self-test (never built): a dialog's model may use the
// window's state below it, never the command groups that open it a floor above.
#include "editor/commands/insert_commands.h"
#include "editor/state/effect_dialogs.h"
