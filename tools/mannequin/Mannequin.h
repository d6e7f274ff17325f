#pragma once
// The whole asset: skeleton, body and poses, as the bytes of a binary glTF file.
#include <vector>

namespace fig::mannequin {

std::vector<unsigned char> BuildMannequinGlb();

} // namespace fig::mannequin
