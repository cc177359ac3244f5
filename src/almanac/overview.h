#pragma once
#include "almanac/almanac.h"
#include "almanac/overview_labels.h"
#include "almanac/page.h"
#include "almanac/page_layout.h"
#include "almanac/placement_report.h"
#include "sky/chart_settings.h"

namespace traseu::almanac {

// The overview of the year: the seven planets' tracks on one band chart (both strips), with the
// stars, figures, names and everything else a band chart of the almanac draws under its track,
// each planet in a line of its own with its month ticks, numbers and name, and a key of the
// seven lines under the title.

// The title's words before the year.
constexpr const char* kOverviewHeading = "PLANETELE";

// The overview's page on paper of width by height mm: the band's layout (LayOutPage, whatever
// the planet of settings), its title room grown by kOverviewKeyRow for the key, the strips
// shortened by half that each.
void LayOutOverview(const ChartSettings& settings, double width, double height, int canvasWidth,
                    int canvasHeight, PageLayout& layout);

// Reads the data of request and builds the overview page of settings (its year, step, limit,
// figures, names, deltamax, ephemeris and frame; its planet and label corrections are not
// looked at). report tells of the tracks' texts, names of the constellation names. Throws
// Failure for a bad data file.
void BuildOverviewPage(const ChartSettings& settings, const Request& request, Page& page,
                       OverviewReport& report, PlacementReport& names);

// Writes the PDF, SVG and PNG the request names, each whole or not at all. Throws Failure
// naming a file that cannot be written.
void WriteOverviewFiles(const ChartSettings& settings, const Request& request);

}  // namespace traseu::almanac
