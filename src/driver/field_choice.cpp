#include "driver/field_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "base/failure.h"
#include "base/float48.h"
#include "classic/track.h"
#include "driver/settings_check.h"
#include "ephemeris/apparent_place.h"

namespace traseu {

namespace {

// The box of the track: right ascensions carried on from point to point, so a track across
// 0h runs from, say, 23.5 to 24.4 hours instead of jumping.
struct TrackBox {
  const ChartSettings* settings = nullptr;
  int points = 0;
  double previous = 0;  // hours, the last point's carried right ascension
  double low = 0;       // hours
  double high = 0;
  double south = 0;  // degrees
  double north = 0;
};

void AddTrackPoint(const TrackDate& date, void* context) {
  TrackBox& box = *static_cast<TrackBox*>(context);
  const ChartSettings& s = *box.settings;
  double alpha = 0;
  double delta = 0;
  ApparentPlace(date.day, s.planet, alpha, delta, s.ephemeris, s.equinox);
  if (box.points == 0) {
    box.low = box.high = alpha;
    box.south = box.north = delta;
  } else {
    // Within 12 hours of the previous point: a planet moves far less from one step to the next.
    alpha = box.previous + std::remainder(alpha - box.previous, 24.0);
  }
  box.previous = alpha;
  box.low = std::min(box.low, alpha);
  box.high = std::max(box.high, alpha);
  box.south = std::min(box.south, delta);
  box.north = std::max(box.north, delta);
  ++box.points;
}

// A number answer as ReadReal keeps it: the text's value at the working precision.
double AnswerValue(const char* text) {
  double value = 0;
  // The texts are small numbers; none comes near the overflow that RoundToFloat48 refuses.
  RoundToFloat48(std::strtod(text, nullptr), value);
  return value;
}

void PutWhole(char* text, long value) { std::snprintf(text, 24, "%ld", value); }

// The centre of the box to whole minutes: right ascension in 0h..23h 59m, declination with its
// sign; texts 0..6 of the choice and their answers.
void ChooseCentre(const TrackBox& box, FieldChoice& choice) {
  long minutes = std::lround((box.low + box.high) / 2 * 60) % (24 * 60);
  if (minutes < 0) minutes += 24 * 60;
  PutWhole(choice.text[0], minutes / 60);
  PutWhole(choice.text[1], minutes % 60);
  PutWhole(choice.text[2], 0);
  const long arcMinutes = std::lround((box.south + box.north) / 2 * 60);
  std::snprintf(choice.text[3], 24, "%s", arcMinutes < 0 ? "-" : "+");
  PutWhole(choice.text[4], std::labs(arcMinutes) / 60);
  PutWhole(choice.text[5], std::labs(arcMinutes) % 60);
  PutWhole(choice.text[6], 0);
  FieldAnswers& a = choice.answers;
  a.alpha = {AnswerValue(choice.text[0]), AnswerValue(choice.text[1]), AnswerValue(choice.text[2])};
  a.sign = choice.text[3][0];
  a.delta = {AnswerValue(choice.text[4]), AnswerValue(choice.text[5]), AnswerValue(choice.text[6])};
}

std::string CanvasText(int width, int height, int margin) {
  return std::to_string(width) + "x" + std::to_string(height) + " cu marginea " +
         std::to_string(margin);
}

}  // namespace

FieldChoice ChooseField(const ChartSettings& settings, int canvasWidth, int canvasHeight) {
  // The spans FieldToScreen maps the field's width and height onto.
  const double frameWidth = (canvasWidth - 1) - 2.0 * settings.margin;
  const double frameHeight = (canvasHeight - 1) - 2.0 * settings.margin - 40;
  if (!(frameWidth > 0) || !(frameHeight > 0)) {
    throw Failure("--auto-field: desenul de " +
                  CanvasText(canvasWidth, canvasHeight, settings.margin) +
                  " nu lasa loc pentru cadrul cimpului");
  }
  const double frameAspect = frameWidth / frameHeight;
  CheckStep(settings);
  TrackBox box;
  box.settings = &settings;
  WalkTrackDates(settings.year, settings.step, AddTrackPoint, &box);

  FieldChoice choice;
  ChooseCentre(box, choice);
  ChartSettings centre = settings;
  StoreFieldAnswers(choice.answers, centre);
  // The rounded centre among the carried right ascensions, and how far the field must reach
  // from it on each axis.
  const double middle = (box.low + box.high) / 2;
  const double alpha0 = centre.centreAlpha + 24 * std::round((middle - centre.centreAlpha) / 24);
  const double halfWidth =
      std::max(alpha0 - box.low, box.high - alpha0) + kAutoFieldMargin * (box.high - box.low);
  const double halfHeight =
      std::max(centre.centreDelta - box.south, box.north - centre.centreDelta) +
      kAutoFieldMargin * (box.north - box.south);
  // Degrees on the sky of one hour of the field's width at its centre.
  const double degreesPerHour = 15 * std::cos(centre.centreDelta * std::numbers::pi / 180);

  // The narrowest width on the grid of 10^-decimals from the one the track needs, with the
  // height that gives the frame's proportions (never below the track's), until they agree.
  for (int decimals = 2; decimals <= 4; ++decimals) {
    const double unit = std::pow(10.0, decimals);
    const long leastHeight = static_cast<long>(std::ceil(2 * halfHeight * unit));
    for (long n = static_cast<long>(std::ceil(2 * halfWidth * unit)); n <= 24 * unit; ++n) {
      const long m =
          std::max(std::lround(n / unit * degreesPerHour / frameAspect * unit), leastHeight);
      std::snprintf(choice.text[7], 24, "%.*f", decimals, n / unit);
      std::snprintf(choice.text[8], 24, "%.*f", decimals, m / unit);
      choice.answers.width = AnswerValue(choice.text[7]);
      choice.answers.height = AnswerValue(choice.text[8]);
      const double aspect = choice.answers.width * degreesPerHour / choice.answers.height;
      if (std::fabs(aspect / frameAspect - 1) <= kAutoFieldAspectTolerance) return choice;
    }
  }
  throw Failure(
      "--auto-field: niciun cimp de cel mult 24 de ore nu are proportiile cadrului "
      "desenului de " +
      CanvasText(canvasWidth, canvasHeight, settings.margin));
}

}  // namespace traseu
