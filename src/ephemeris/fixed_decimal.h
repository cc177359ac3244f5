#pragma once
#include <string>

namespace traseu {

// A real written with a fixed number of decimals ("%.*f" in the C locale, whatever the
// program's locale), rounded from the exact binary value as printf rounds it; a result that
// shows only zeros keeps no minus sign (-0.00004 to 4 decimals gives "0.0000").
std::string FixedDecimal(double value, int decimals);

}  // namespace traseu
