#include "lib.as"
z = y + 1;
