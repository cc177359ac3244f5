#include "driver/program_settings.h"

namespace traseu {

ChartSettings chartSettings;

}  // namespace traseu
