#pragma once

namespace traseu::almanac {

// The family of every text of the page, as fontconfig finds it (fonts-dejavu-core): the module
// measures and paints in it, the SVG names it.
inline constexpr char kTextFamily[] = "DejaVu Sans";

}  // namespace traseu::almanac
