#pragma once
// Values a caller leaves for the receiver to work out (drawing and tween arguments).

namespace glim {

inline constexpr float kUnsetFloat = -2147483648.0f;
inline constexpr int kUnsetInt = -2147483647;  // 0x80000001

}  // namespace glim
