#pragma once

namespace glim {

class KindRegistry;

// The bones kind ("$bop$" shapes, "$bs$" bones) and the skeleton support:
// skeletons made for the shapes that can hold bones, their records ("$sk$",
// "$sj$", "$sbp$") written after their owner's and read back.
bool RegisterBones(KindRegistry& registry);

}  // namespace glim
