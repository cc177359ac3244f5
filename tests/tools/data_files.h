#pragma once
#include <string>
#include <vector>

#include "classic/stars.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu::test {

// Runs the data tool with args; its output directory must exist.
RunResult RunDataTool(const std::vector<std::string>& args);

// The fixture source of tests/tools/fixtures.
std::string FixtureSource();

// Every record of a star catalogue, decoded by the program's codec. Fails the test when the
// file is missing or its size is not a whole number of records.
std::vector<StarRecord> ReadCatalogue(const std::string& path);

// The index of the first record whose short texts have a byte other than 0 past their length,
// or -1: the tool writes zeros there, so that a rebuild gives the same file byte for byte.
long FirstRecordWithSpareBytes(const std::string& path);

// One figure of a figure file as the program's field parsers read it, in sky coordinates.
struct FilePoint {
  double alpha = 0;  // hours
  double delta = 0;  // degrees
};
struct FileFigure {
  std::string name;  // columns 31..45, trailing blanks removed
  int count = 0;
  std::vector<FilePoint> points;  // the count lines after the header, pen lifts included
};
struct FigureFile {
  std::vector<FileFigure> figures;  // up to the "gata!" header, which is not included
  int lines = 0;
  int headers = 0;      // "gata!" included
  bool closed = false;  // a "gata!" header was found
};

// Reads a figure file line by line with ParseFigureReal and ParseFigureCount (first 60
// characters of each line). Fails the test when a figure's count runs past the file's end.
FigureFile ReadFigureFile(const std::string& path);

// True for the far point where a walk lifts the pen (99h, +99).
bool IsPenUp(const FilePoint& point);

// The figure with this name, or nullptr.
const FileFigure* FindFigure(const FigureFile& file, const std::string& name);

}  // namespace traseu::test
