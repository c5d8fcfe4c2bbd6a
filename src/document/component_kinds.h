#pragma once
// The interface components of the components document, named by linkage.

#include <string>

namespace glim {

// The component kind code of a linkage name ("VQ8_Button" 16001 ... "VQ8_MediaPlayer"
// 16009), compared with letter case; 0 for any other name.
int ComponentKindForLinkage(const std::string& linkageName);

}  // namespace glim
