#include "../lib.as"
