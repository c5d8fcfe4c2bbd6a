// Planted for the include-direction self-test (never built): the score may use the dialogs'
// models below it, never the structure windows a floor above it.
#include "editor/dialogs/event_actions.h"
#include "editor/structure/movie_tree.h"
