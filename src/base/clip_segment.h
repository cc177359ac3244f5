#pragma once

namespace traseu {

// Cuts the segment (x1, y1)-(x2, y2) to the box left <= x <= right, top <= y <= bottom, in any
// unit (Liang-Barsky): the ends move along the segment onto the box's edges. False, the ends
// untouched, when no part of the segment lies in the box.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                 double right, double bottom);

}  // namespace traseu
