#include "driver/settings_check.h"

#include <cstdio>
#include <string>

#include "base/failure.h"
#include "ephemeris/julian_day.h"

namespace traseu {

namespace {

std::string RealText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

void CheckStep(const ChartSettings& settings) {
  // The track adds the step to the Julian day from 1 January until the year is over; the sum
  // must grow at both ends of that run (the days of negative years lie below zero).
  const double first = JulianDay(1, 1, settings.year);
  const double last = first + 366;
  if (!(settings.step > 0)) {
    throw Failure("pasul " + RealText(settings.step) + " nu este mai mare decit 0");
  }
  if (!(first + settings.step > first) || !(last + settings.step > last)) {
    throw Failure("pasul " + RealText(settings.step) +
                  " este prea mic: data nu ar mai inainta si desenul nu s-ar termina");
  }
  // Every point is computed and its dot kept for the exports, in every pass: a step of a
  // millionth of a day would take an hour and gigabytes, so the year gets at most so many.
  if (366 / settings.step > kMaxTrackPoints) {
    throw Failure("pasul " + RealText(settings.step) + " este prea mic: drumul ar avea peste " +
                  std::to_string(kMaxTrackPoints) + " de puncte");
  }
}

void CheckSettings(const ChartSettings& settings) {
  if (!(settings.layout == Layout::Band) && !(settings.layout == Layout::Field)) {
    throw Failure("planeta " + std::to_string(settings.planet) +
                  " nu exista: numarul planetei este de la 1 (Mercur) la 7 (Neptun)");
  }
  CheckStep(settings);
  if ((settings.layout == Layout::Band) && settings.deltamax == 0) {
    throw Failure("deltamax 0 nu se poate folosi: benzile nu ar avea inaltime");
  }
  if ((settings.layout == Layout::Field)) {
    if (settings.fieldAlpha == 0) {
      throw Failure("cimp alfa 0 nu se poate folosi: cimpul nu ar avea latime");
    }
    if (settings.fieldDelta == 0) {
      throw Failure("cimp delta 0 nu se poate folosi: cimpul nu ar avea inaltime");
    }
  }
}

void CheckAlmanacSettings(const ChartSettings& settings) {
  if (!(settings.layout == Layout::Field)) return;
  // The page lays the field out at its proportions and grows it up to the whole sky: a field
  // turned inside out or larger than the sky has no page to stand on.
  const std::string almanac = " nu se poate folosi in stilul almanac: ";
  if (!(settings.fieldAlpha > 0)) {
    throw Failure("cimp alfa " + RealText(settings.fieldAlpha) + almanac +
                  "latimea cimpului trebuie sa fie pozitiva");
  }
  if (!(settings.fieldAlpha <= 24)) {
    throw Failure("cimp alfa " + RealText(settings.fieldAlpha) + almanac +
                  "cerul are numai 24 de ore");
  }
  if (!(settings.fieldDelta > 0)) {
    throw Failure("cimp delta " + RealText(settings.fieldDelta) + almanac +
                  "inaltimea cimpului trebuie sa fie pozitiva");
  }
  if (!(settings.fieldDelta <= 180)) {
    throw Failure("cimp delta " + RealText(settings.fieldDelta) + almanac +
                  "de la un pol la celalalt sint 180 de grade");
  }
}

}  // namespace traseu
