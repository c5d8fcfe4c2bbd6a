#pragma once

namespace glim::platform {

const char* ProgramVersion();

}  // namespace glim::platform
