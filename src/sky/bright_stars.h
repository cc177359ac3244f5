#pragma once

namespace traseu {

// Stars brighter than this magnitude (m < 3, strictly) are the bright ones, for either style:
// date labels and constellation names keep off their symbols or discs.
constexpr double kBrightMagnitude = 3;

}  // namespace traseu
