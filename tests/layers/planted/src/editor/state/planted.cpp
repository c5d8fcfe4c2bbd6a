// Planted for the include-direction self-test (never built): the window's state may use the
// window's context below it, never the command groups above it.
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
