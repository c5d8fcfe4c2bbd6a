#include "cycle_b.as"
