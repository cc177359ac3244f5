#pragma once

namespace traseu::almanac {

// What the placement of the names and the date labels found; index k = 1..13 as in
// LabelCorrections.
struct PlacementReport {
  int names = 0;             // names drawn
  int namesDropped = 0;      // names with no clear place inside the frame near their figure
  int starTexts = 0;         // stars' letters, numbers and names drawn
  int starTextsDropped = 0;  // those with no clear place beside their star
  bool present[14] = {};     // mark k is on the chart
  bool free[14] = {};        // its label is clear of everything it must avoid
  int eventDays = 0;         // days of the year's events written beside their symbols
  int eventDaysDropped = 0;  // events on the chart whose day found no clear place
};

}  // namespace traseu::almanac
