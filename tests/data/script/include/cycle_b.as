#include "cycle_a.as"
