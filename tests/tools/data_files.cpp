/*
 * Runs the data tool and reads its output back for the tests. The star records and figure fields
 * go through the program's own codec and parsers, while the spare-byte check works on the raw
 * file. The two readers report a bad file as a test failure and still return what they have read,
 * so a caller can be handed a partial result.
 */
#include "tools/data_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "sky/figure_format.h"

namespace traseu::test {

RunResult RunDataTool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{TRASEU_DATA_TOOL};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, "");
}

std::string FixtureSource() { return std::string(TRASEU_SOURCE_DIR) + "/tests/tools/fixtures"; }

std::vector<StarRecord> ReadCatalogue(const std::string& path) {
  std::vector<StarRecord> records;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::uint8_t bytes[kStarRecordSize];
  while (in.read(reinterpret_cast<char*>(bytes), kStarRecordSize)) {
    StarRecord record;
    DecodeStarRecord(bytes, record);
    records.push_back(record);
  }
  // The read that ends the loop leaves its byte count here: 0 when the file stops on a record
  // boundary, otherwise the size of the cut-off tail.
  EXPECT_EQ(in.gcount(), 0) << path << " ends inside a record";
  return records;
}

long FirstRecordWithSpareBytes(const std::string& path) {
  const std::string bytes = ReadFile(path);
  struct Text {
    int offset, size;
  };
  // Offset of each text's length byte and the room after it: {32, 6} has its length at byte 32 and
  // its characters at 33 to 38.
  const Text texts[] = {{18, 1}, {32, 6}, {39, 6}, {46, 8}};
  for (std::size_t r = 0; r + kStarRecordSize <= bytes.size(); r += kStarRecordSize) {
    for (const auto& text : texts) {
      const auto length = static_cast<unsigned char>(bytes[r + text.offset]);
      // With length 3 in the text at 32, this checks bytes 36 to 38.
      for (int i = length; i < text.size; ++i) {
        if (bytes[r + text.offset + 1 + i] != 0) return static_cast<long>(r / kStarRecordSize);
      }
    }
  }
  return -1;
}

FigureFile ReadFigureFile(const std::string& path) {
  FigureFile file;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, 60));
  file.lines = static_cast<int>(lines.size());
  std::size_t k = 0;
  while (k < lines.size() && !file.closed) {
    const char* line = lines[k++].c_str();
    const double alpha = ParseFigureReal(line, kFigureAlphaFirst, kFigureAlphaLast);
    const double delta = ParseFigureReal(line, kFigureDeltaFirst, kFigureDeltaLast);
    // A header's coordinate columns read as zero. Point lines don't reach this test, since the
    // loop below consumes them by the header's count. k is already advanced, so the message
    // numbers lines from 1.
    if (alpha != 0 || delta != 0) {
      ADD_FAILURE() << path << ": line " << k << " is neither a header nor in a figure";
      continue;
    }
    ++file.headers;
    std::string name = std::string(line).size() >= kFigureNameFirst
                           ? std::string(line).substr(kFigureNameFirst - 1, kFigureNameLength)
                           : std::string();
    if (name == "gata!") {
      file.closed = true;
      break;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    FileFigure figure;
    figure.name = name;
    figure.count = ParseFigureCount(line, kFigureCountFirst, kFigureCountLast);
    for (int i = 0; i < figure.count; ++i) {
      if (k >= lines.size()) {
        // The unfinished figure is dropped and closed stays false.
        ADD_FAILURE() << path << ": figure " << name << " runs past the end";
        return file;
      }
      const char* point = lines[k++].c_str();
      figure.points.push_back({ParseFigureReal(point, kFigureAlphaFirst, kFigureAlphaLast),
                               ParseFigureReal(point, kFigureDeltaFirst, kFigureDeltaLast)});
    }
    file.figures.push_back(figure);
  }
  return file;
}

bool IsPenUp(const FilePoint& point) { return point.alpha == 99.0 && point.delta == 99.0; }

// The pointer goes into file.figures, so the file must outlive it; of figures sharing a name, the
// first is found.
const FileFigure* FindFigure(const FigureFile& file, const std::string& name) {
  for (const auto& figure : file.figures) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

}  // namespace traseu::test
