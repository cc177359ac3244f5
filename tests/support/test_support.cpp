/*
 * Helpers shared by the tests: they run programs over pipes, build catalogue, figure and data
 * files, decode PNG pictures and compute precession from rotation angles. RunTraseu and
 * InstallBuild both go through RunCommand. CatalogueBytes and the two figure line helpers use the
 * program's own encoders, and their results can be handed to WriteDataDir. SettingsFromAnswers
 * borrows the console, which is shared state, and sets it back to stdin and stdout.
 */
#include "support/test_support.h"

#include <erfa.h>
#include <erfam.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "classic/stars.h"
#include "display/console.h"
#include "driver/dialog.h"
#include "driver/label_window.h"
#include "sky/figure_format.h"
#include "sky/star_record.h"

namespace traseu::test {

// Feeds the input and collects both outputs in one poll loop, so that parent and child cannot
// block each other on full pipes. The status is the exit code, or 128 plus the signal that ended
// the program: 137 for SIGKILL, which is 9.
RunResult RunCommand(const std::vector<std::string>& argv, const std::string& input,
                     const std::string& workDir) {
  RunResult result;
  if (!workDir.empty()) std::filesystem::create_directories(workDir);
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;
  // A program that ends before reading all its input must not take the test down with SIGPIPE:
  // the write below then fails with EPIPE instead. The child gets the default back.
  std::signal(SIGPIPE, SIG_IGN);
  pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // The originals must go once they are duplicated: a copy of inPipe[1] left open in the child
    // would keep its own stdin from ever reaching end of file.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    // _exit skips the exit handlers and stdio buffers inherited from the test process, which would
    // otherwise run or be written twice. 126 tells a folder that cannot be entered from 127, a
    // program that cannot be started.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  // While the parent holds a write end of outPipe or errPipe, reading the other end never reports
  // end of file and the loop below would not finish.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  // A program that ends before it has read all its input (a wrong option) makes the next write
  // fail: with EPIPE here, not with a signal that ends the tests. The child keeps its own mask.
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  size_t written = 0;
  bool inOpen = true;
  // With no input the pipe closes at once, so a program that reads stdin meets end of file instead
  // of waiting.
  if (input.empty()) {
    close(inPipe[1]);
    inOpen = false;
  } else {
    // Poll promises room for some bytes, not for the whole input. A blocking write could hang here
    // while the child is stuck writing output that is not being read.
    fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
  }
  bool outOpen = true, errOpen = true;
  char buffer[65536];
  // Runs until both outputs reach end of file, whether or not the input was used up. A descendant
  // of the program that keeps an output open keeps the loop going too.
  while (outOpen || errOpen) {
    pollfd fds[3];
    int n = 0;
    // Closed streams are left out of fds, so the slot of a stream changes between rounds; -1 marks
    // one that is not polled.
    int outIndex = -1, errIndex = -1, inIndex = -1;
    if (outOpen) {
      fds[n] = {outPipe[0], POLLIN, 0};
      outIndex = n++;
    }
    if (errOpen) {
      fds[n] = {errPipe[0], POLLIN, 0};
      errIndex = n++;
    }
    if (inOpen) {
      fds[n] = {inPipe[1], POLLOUT, 0};
      inIndex = n++;
    }
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // An error or hangup leads to the write as well, because the failing write is what ends the
    // feeding when the child has closed its stdin.
    if (inIndex >= 0 && (fds[inIndex].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = write(inPipe[1], input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
      // A full pipe (EAGAIN) is tried again in the next round. Another error counts the input as
      // written, which closes the pipe just below.
      if (w < 0 && errno != EAGAIN) written = input.size();
      if (written >= input.size()) {
        close(inPipe[1]);
        inOpen = false;
      }
    }
    // A hangup may come without POLLIN once the child has closed its end. It still needs the read,
    // whose result of 0 marks the stream as ended; ignoring it would make poll return at once
    // again and again.
    if (outIndex >= 0 && (fds[outIndex].revents & (POLLIN | POLLHUP | POLLERR))) {
      ssize_t r = read(outPipe[0], buffer, sizeof buffer);
      if (r > 0)
        result.out.append(buffer, static_cast<size_t>(r));
      else {
        outOpen = false;
      }
    }
    if (errIndex >= 0 && (fds[errIndex].revents & (POLLIN | POLLHUP | POLLERR))) {
      ssize_t r = read(errPipe[0], buffer, sizeof buffer);
      if (r > 0)
        result.err.append(buffer, static_cast<size_t>(r));
      else {
        errOpen = false;
      }
    }
  }
  if (inOpen) close(inPipe[1]);
  close(outPipe[0]);
  close(errPipe[0]);
  // Take the SIGPIPE a failed write left pending before the mask comes back.
  const timespec now{0, 0};
  // The zero timeout makes this a check without waiting: it returns -1 when no SIGPIPE is pending,
  // and the loop ends.
  while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  int status = 0;
  // Comes after the pipes are drained, since a child blocked on a full pipe would never end.
  waitpid(pid, &status, 0);
  if (WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.status = 128 + WTERMSIG(status);
  return result;
}

RunResult RunTraseu(const std::vector<std::string>& args, const std::string& input,
                    const std::string& workDir, bool withWindow) {
  std::vector<std::string> argv{TRASEU_BINARY};
  if (!withWindow) argv.push_back("--no-window");
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, input, workDir);
}

// Installing writes install_manifest.txt into the build folder, so the earlier manifest is put
// back afterwards, or the new one removed if there was none. The lock has to span saving,
// installing and restoring: otherwise a second install could save the first one's manifest as the
// original.
RunResult InstallBuild(const std::string& prefix, const std::string& cmake) {
  // The turns: an exclusive lock on the build folder, let go when the descriptor closes.
  const int lock = open(TRASEU_BUILD_DIR, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (lock >= 0 && flock(lock, LOCK_EX) != 0 && errno == EINTR) {
  }
  const std::string manifest = std::string(TRASEU_BUILD_DIR) + "/install_manifest.txt";
  const bool had = std::filesystem::exists(manifest);
  const std::string before = had ? ReadFile(manifest) : std::string();
  RunResult result = RunCommand({cmake, "--install", TRASEU_BUILD_DIR, "--prefix", prefix}, "");
  std::error_code ignored;
  if (had) {
    WriteFile(manifest, before);
  } else {
    std::filesystem::remove(manifest, ignored);
  }
  if (lock >= 0) close(lock);
  return result;
}

std::string WithoutWaitHints(const std::string& err, int* hints) {
  std::string rest = err;
  int n = 0;
  for (const std::string hint : {kWindowWaitHint, kWaitHint}) {
    // After an erase the search resumes at the same position, because the text behind the hint has
    // moved up to it and may begin with another hint.
    for (std::size_t at = rest.find(hint); at != std::string::npos; at = rest.find(hint, at)) {
      rest.erase(at, hint.size());
      ++n;
    }
  }
  if (hints != nullptr) *hints = n;
  return rest;
}

// mkdtemp replaces the six X in place, so it gets a writable copy that ends in a null byte. The
// result is empty when no folder could be made.
std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "traseu-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = mkdtemp(buffer.data());
  return made ? std::string(made) : std::string();
}

std::string DataDir() { return std::string(TRASEU_SOURCE_DIR) + "/data"; }

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary);
  out << contents;
}

// Sends the bytes in pieces, 10 bytes with a piece of 4 as 4, 4 and 2. Opening a named pipe for
// writing waits for a reader, so the call belongs on a thread of its own; the signal mask set here
// stays with that thread.
void FeedPipe(const std::string& path, const std::string& bytes, std::size_t piece) {
  // A reader that leaves early gives this thread EPIPE, not a signal that ends the tests.
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
  const int fd = ::open(path.c_str(), O_WRONLY);
  if (fd < 0) return;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    const ssize_t written = ::write(fd, bytes.data() + at, n);
    // A short write is no error: the next piece starts after the bytes that were taken.
    if (written <= 0) break;
    at += static_cast<std::size_t>(written);
  }
  ::close(fd);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records are joined without separators, so star n, counted from 0, starts at n * kStarRecordSize.
// The equinox travels in real2.
std::string CatalogueBytes(const std::vector<TestStar>& stars) {
  std::string bytes;
  for (const TestStar& s : stars) {
    StarRecord record;
    record.alpha = s.alpha;
    record.delta = s.delta;
    record.magnitude = s.magnitude;
    record.real2 = s.equinox;
    // Cuts a designation that is too long for text4 and still terminates it.
    std::snprintf(record.text4, sizeof record.text4, "%s", s.designation);
    std::uint8_t encoded[kStarRecordSize];
    EXPECT_TRUE(EncodeStarRecord(record, encoded));
    bytes.append(reinterpret_cast<const char*>(encoded), kStarRecordSize);
  }
  return bytes;
}

// Turns a J2000 place into the mean place of the given year, in place, by the three IAU 2006
// precession angles. alpha is in hours and delta in degrees on both sides, with 15 degrees to the
// hour.
void PrecessByEulerAngles(double year, double& alpha, double& delta) {
  double jd1 = 0, jd2 = 0;
  eraEpj2jd(year, &jd1, &jd2);
  double zeta = 0, z = 0, theta = 0;
  eraPb06(jd1, jd2, &zeta, &z, &theta);
  const double a = alpha * 15 * ERFA_DD2R;
  const double d = delta * ERFA_DD2R;
  // A, B and C are the components of the rotated unit vector: A and B give the angle around the
  // pole, C is the sine of the new declination.
  const double A = std::cos(d) * std::sin(a + zeta);
  const double B =
      std::cos(theta) * std::cos(d) * std::cos(a + zeta) - std::sin(theta) * std::sin(d);
  const double C =
      std::sin(theta) * std::cos(d) * std::cos(a + zeta) + std::cos(theta) * std::sin(d);
  // atan2 finds the quadrant from the signs of A and B but may give a negative angle; eraAnp
  // brings the sum into one turn from 0, so alpha stays within 0 to 24 hours.
  alpha = eraAnp(std::atan2(A, B) + z) * ERFA_DR2D / 15;
  delta = std::asin(C) * ERFA_DR2D;
}

std::string FigureHeaderLine(const char* name, int count) {
  char line[kFigureLineBuffer];
  EXPECT_TRUE(FormatFigureHeader(name, count, line)) << name;
  // The formatter leaves out the line end, so it is added here and lines can simply be joined into
  // a file.
  return std::string(line) + "\n";
}

std::string FigurePointLine(double alpha, double delta) {
  char line[kFigureLineBuffer];
  EXPECT_TRUE(FormatFigurePoint(alpha, delta, line)) << alpha << ' ' << delta;
  return std::string(line) + "\n";
}

// Both figure files get the same text, so a test sees the same figures whichever of the two is
// read.
void WriteDataDir(const std::string& dataDir, const std::string& catalogue,
                  const std::string& figures) {
  std::filesystem::create_directories(dataDir);
  WriteFile(dataDir + "/saostele.dat", catalogue);
  WriteFile(dataDir + "/constm.dat", figures);
  WriteFile(dataDir + "/const.dat", figures);
  // The almanac chart's files, holding nothing: no names, no boundaries, no Milky Way.
  WriteFile(dataDir + "/starnames.txt", "names\nend\n");
  // The header and the end line are needed even with nothing between them, because the readers
  // refuse a file cut before its end.
  WriteFile(dataDir + "/boundaries.txt", "boundaries 2000\nend\n");
  WriteFile(dataDir + "/milkyway.txt", "milkyway 2000\nend\n");
}

// Gives each pixel as 0xRRGGBB, row by row from the top. A palette picture also gets its colour
// indices; for other pictures index stays empty. On failure the current test fails and an empty
// Image comes back.
Image ReadPng(const std::string& path) {
  Image image;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ADD_FAILURE() << "no PNG at " << path;
    return image;
  }
  // Indices first, from the raw rows, when the file is palette-based.
  png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(read);
  // No error function was passed, so libpng jumps back here when a later call fails. The branch
  // returns a new Image instead of the half-filled one.
  if (setjmp(png_jmpbuf(read))) {
    png_destroy_read_struct(&read, &info, nullptr);
    std::fclose(f);
    ADD_FAILURE() << "unreadable PNG " << path;
    return Image{};
  }
  png_init_io(read, f);
  png_read_info(read, info);
  int width = static_cast<int>(png_get_image_width(read, info));
  int height = static_cast<int>(png_get_image_height(read, info));
  int colourType = png_get_color_type(read, info);
  int depth = png_get_bit_depth(read, info);
  image.bitDepth = depth;
  image.palette = colourType == PNG_COLOR_TYPE_PALETTE;
  png_uint_32 perMetreX = 0;
  png_uint_32 perMetreY = 0;
  int unit = 0;
  // Without the metre as unit the two numbers give only the shape of a pixel, so the resolution
  // fields keep their defaults.
  if (png_get_pHYs(read, info, &perMetreX, &perMetreY, &unit) != 0 &&
      unit == PNG_RESOLUTION_METER) {
    image.pixelsPerMetreX = perMetreX;
    image.pixelsPerMetreY = perMetreY;
  }
  png_colorp palette = nullptr;
  int paletteSize = 0;
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    png_get_PLTE(read, info, &palette, &paletteSize);
    // Shallow palettes hold several pixels in a byte; unpacking gives each its own, as row[x]
    // below needs.
    if (depth < 8) png_set_packing(read);
  } else {
    // Brings the other colour types to three 8-bit channels without alpha, so that pixel x starts
    // at byte 3 * x.
    png_set_expand(read);
    png_set_strip_16(read);
    png_set_strip_alpha(read);
    png_set_gray_to_rgb(read);
  }
  // Has to follow the choice of conversions and precede png_get_rowbytes, which then reports the
  // length of the converted rows.
  png_read_update_info(read, info);
  size_t rowBytes = png_get_rowbytes(read, info);
  std::vector<unsigned char> rows(rowBytes * static_cast<size_t>(height));
  std::vector<png_bytep> pointers(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    pointers[static_cast<size_t>(y)] = rows.data() + rowBytes * static_cast<size_t>(y);
  png_read_image(read, pointers.data());
  image.width = width;
  image.height = height;
  image.rgbPixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (colourType == PNG_COLOR_TYPE_PALETTE) image.index.resize(image.rgbPixels.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const unsigned char* row = pointers[static_cast<size_t>(y)];
      if (colourType == PNG_COLOR_TYPE_PALETTE) {
        int i = row[x];
        image.index[at] = i;
        // An index past the end of the palette becomes black instead of reading beyond the array.
        png_color c = i < paletteSize ? palette[i] : png_color{0, 0, 0};
        image.rgbPixels[at] = (unsigned(c.red) << 16) | (unsigned(c.green) << 8) | c.blue;
      } else {
        const unsigned char* p = row + 3 * x;
        image.rgbPixels[at] = (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
      }
    }
  }
  // The palette pointer refers to memory owned by info, so this waits until the pixels are
  // coloured.
  png_destroy_read_struct(&read, &info, nullptr);
  std::fclose(f);
  return image;
}

// Plays the answers to the settings dialog as if typed and returns the settings it made; what the
// dialog prints goes to /dev/null.
ChartSettings SettingsFromAnswers(const std::string& answers) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::fopen("/dev/null", "w");
  EXPECT_NE(in, nullptr);
  EXPECT_NE(out, nullptr);
  ChartSettings settings;
  if (in == nullptr || out == nullptr) return settings;
  std::fwrite(answers.data(), 1, answers.size(), in);
  // Returns to the start of the answers; a stream also needs this step between writing and
  // reading.
  std::rewind(in);
  ConsoleUse(in, out);
  AskSettings(settings);
  // The console must let go of both files before they are closed.
  ConsoleUse(stdin, stdout);
  std::fclose(in);
  std::fclose(out);
  return settings;
}

}  // namespace traseu::test
