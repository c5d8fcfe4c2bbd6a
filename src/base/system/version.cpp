/*
 * Supplies the version as a string literal, valid for the whole run.
 */
#include "base/system/version.h"

namespace glim::platform {

const char* ProgramVersion() { return "0.1.0"; }

}  // namespace glim::platform
