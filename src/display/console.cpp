#include "display/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/float48.h"
#include "base/report_text.h"

namespace traseu {

Console console;

// The terminal mode of the console's input as it was at start-up, put back after every key and
// by the signal handlers. Written once by GuardTerminal, before the handlers can run.
struct TerminalGuard {
  termios saved{};
  termios raw{};  // the mode of a key read, while rawActive
  volatile sig_atomic_t valid = 0;
  volatile sig_atomic_t rawActive = 0;  // a key read is waiting in raw mode
  int fd = -1;
};

TerminalGuard terminalGuard;

// The console's input as read so far, in blocks: the bytes not yet used are bytes[start..end).
struct ConsoleInput {
  unsigned char bytes[64 * 1024];
  std::size_t start = 0;
  std::size_t end = 0;
  bool ended = false;        // the end of the input was met (or a read failed): no more reads
  bool failed = false;       // a read failed
  bool begun = false;        // the first byte was looked at for a byte-order mark
  bool lineFeedDue = false;  // a line ended at a CR not yet followed: a LF next belongs to it
  long long taken = 0;       // bytes taken by the read under way
  std::string where;         // the question or place of that read, as reports quote it
};

ConsoleInput consoleInput;

namespace {

constexpr int kTokenLength = 255;  // characters of a number answer kept for parsing

// How long the rest of an arrow or function key may lag behind its Esc byte, milliseconds.
constexpr int kKeySequenceWait = 30;

// Taking the next block of input: what was written so far is shown first, so the prompt stands
// on the screen before the program waits. Adds what one read gives behind the bytes kept; false
// at the end of the input or on a read error (both stay: the input has ended).
bool ReadMore() {
  ConsoleInput& in = consoleInput;
  if (in.ended) return false;
  std::fflush(console.out);
  if (in.start > 0) {
    std::memmove(in.bytes, in.bytes + in.start, in.end - in.start);
    in.end -= in.start;
    in.start = 0;
  }
  const std::size_t room = sizeof in.bytes - in.end;
  if (room == 0) return true;
  const int fd = fileno(console.in);
  std::size_t got = 0;
  if (fd >= 0) {
    ssize_t n;
    do {
      n = read(fd, in.bytes + in.end, room);
    } while (n < 0 && errno == EINTR);
    if (n < 0) in.failed = true;
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
  } else {
    got = std::fread(in.bytes + in.end, 1, room, console.in);
    if (got == 0 && std::ferror(console.in)) in.failed = true;
  }
  if (got == 0) {
    in.ended = true;
    return false;
  }
  in.end += got;
  return true;
}

// The next byte as it comes, EOF at the end of the input.
int NextRaw() {
  ConsoleInput& in = consoleInput;
  if (in.start == in.end && !ReadMore()) return EOF;
  return in.bytes[in.start++];
}

// The UTF-8 byte-order mark that some editors put at the start of a file is no answer.
void SkipByteOrderMark() {
  ConsoleInput& in = consoleInput;
  if (in.start == in.end && !ReadMore()) return;
  if (in.bytes[in.start] != 0xEF) return;
  while (in.end - in.start < 3 && ReadMore()) {
  }
  if (in.end - in.start >= 3 && in.bytes[in.start + 1] == 0xBB && in.bytes[in.start + 2] == 0xBF) {
    in.start += 3;
  }
}

// Starts an answer (or the wait, or a key): where names it in the reports.
void BeginRead(const std::string& where) {
  consoleInput.taken = 0;
  consoleInput.where = where;
}

// The next byte of the answer: past a byte-order mark at the very start and past the LF of a
// CR LF line end; an answer that goes on past kMaxAnswerBytes is refused.
int NextByte() {
  ConsoleInput& in = consoleInput;
  if (!in.begun) {
    in.begun = true;
    SkipByteOrderMark();
  }
  int c = NextRaw();
  if (in.lineFeedDue) {
    in.lineFeedDue = false;
    if (c == '\n') c = NextRaw();
  }
  if (c != EOF && ++in.taken > kMaxAnswerBytes) {
    throw Failure("intrarea trece de " + std::to_string(kMaxAnswerBytes / (1024 * 1024)) +
                  " MB la " + in.where +
                  " fara sa se incheie raspunsul (cu spatiile si liniile goale dinainte)");
  }
  return c;
}

// After a CR that ended a line: a LF right after it belongs to the same line end. Taken now
// when it is already read, else by the next read, so that nothing waits for it.
void AfterCarriageReturn() {
  ConsoleInput& in = consoleInput;
  if (in.start < in.end) {
    if (in.bytes[in.start] == '\n') ++in.start;
  } else {
    in.lineFeedDue = true;
  }
}

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The answer as a report shows it: escaped, a cut answer ending in "...".
std::string Shown(const char* token, int length, bool cut) {
  std::string shown(1, '"');
  shown += Escaped(std::string_view(token, static_cast<std::size_t>(length)));
  if (cut) shown += "...";
  shown += '"';
  return shown;
}

[[noreturn]] void EndOfInput(const std::string& where) {
  if (consoleInput.failed) throw Failure("citirea intrarii a esuat la " + where);
  throw Failure("intrarea s-a terminat la " + where);
}

[[noreturn]] void WrongAnswer(const char* question, const std::string& what) {
  throw Failure("raspuns gresit la " + Quoted(question) + ": " + what);
}

// Drops the rest of the line up to and including its line end (or the end of input).
void DropRest() {
  int c;
  do {
    c = NextByte();
  } while (c != EOF && !IsLineEnd(c));
  if (c == '\r') AfterCarriageReturn();
}

// Whatever follows the last byte read: c itself ended the line, or the rest of the line goes.
void EndLineAfter(int c) {
  if (c == '\r') {
    AfterCarriageReturn();
  } else if (c != EOF && c != '\n') {
    DropRest();
  }
}

// The answer to a number question: skips blanks and line ends, takes the run up to the next
// blank or line end, drops the rest of that line. token holds kTokenLength + 1 chars; cut tells
// that the run was longer than that (its start is kept).
int ReadToken(const char* question, char* token, bool& cut) {
  BeginRead(Quoted(question));
  int c;
  do {
    c = NextByte();
  } while (IsBlank(c) || IsLineEnd(c));
  if (c == EOF) EndOfInput(Quoted(question));
  int length = 0;
  cut = false;
  while (c != EOF && !IsBlank(c) && !IsLineEnd(c)) {
    if (length < kTokenLength) {
      token[length++] = static_cast<char>(c);
    } else {
      cut = true;
    }
    c = NextByte();
  }
  token[length] = '\0';
  EndLineAfter(c);
  return length;
}

// Digits from token[at] on; returns how many.
int Digits(const char* token, int length, int at) {
  int n = 0;
  while (at + n < length && IsDigit(token[at + n])) ++n;
  return n;
}

// Optional sign, digits with an optional point and at least one digit, optional exponent with
// at least one digit, and nothing else.
bool IsRealText(const char* token, int length) {
  int at = 0;
  if (at < length && (token[at] == '+' || token[at] == '-')) ++at;
  int mantissa = Digits(token, length, at);
  at += mantissa;
  if (at < length && token[at] == '.') {
    ++at;
    const int fraction = Digits(token, length, at);
    at += fraction;
    mantissa += fraction;
  }
  if (mantissa == 0) return false;
  if (at < length && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < length && (token[at] == '+' || token[at] == '-')) ++at;
    const int exponent = Digits(token, length, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == length;
}

// The next byte of the terminal when it comes within the wait, else -1.
int ByteWithin(int fd, int milliseconds) {
  pollfd ready{fd, POLLIN, 0};
  int n;
  do {
    n = poll(&ready, 1, milliseconds);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return -1;
  unsigned char byte = 0;
  ssize_t got;
  do {
    got = read(fd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  return got == 1 ? byte : -1;
}

// One key from the terminal in raw mode (no line mode, no echo; Ctrl-C still signals).
int TerminalKey(const char* where) {
  if (consoleInput.start < consoleInput.end) {
    // Typed ahead and read already with a line: the first byte is the key.
    BeginRead(where);
    return NextByte();
  }
  const int fd = fileno(console.in);
  termios raw = terminalGuard.saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  terminalGuard.raw = raw;
  terminalGuard.rawActive = 1;
  tcsetattr(fd, TCSANOW, &raw);
  unsigned char byte = 0;
  ssize_t got;
  do {
    got = read(fd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  int key = got == 1 ? byte : EOF;
  if (key == kEscKey) {
    // Arrow and function keys arrive as Esc '[' ... or Esc 'O' x, all at once.
    const int next = ByteWithin(fd, kKeySequenceWait);
    if (next == '[') {
      int c;
      do {
        c = ByteWithin(fd, kKeySequenceWait);
      } while (c >= 0 && !(c >= 0x40 && c <= 0x7e));
      key = kOtherKey;
    } else if (next == 'O') {
      ByteWithin(fd, kKeySequenceWait);
      key = kOtherKey;
    }
  }
  terminalGuard.rawActive = 0;
  RestoreTerminal();
  if (key == EOF) throw Failure("intrarea s-a terminat la " + std::string(where));
  return key;
}

}  // namespace

void ConsoleUse(FILE* in, FILE* out) {
  console.in = in;
  console.out = out;
  const int inFd = fileno(in);
  const int outFd = fileno(out);
  console.inTerminal = inFd >= 0 && isatty(inFd);
  console.outTerminal = outFd >= 0 && isatty(outFd);
  // The console reads the descriptor itself, in blocks, into consoleInput; the stream's own
  // buffer stays unused, so no byte typed ahead hides where the wait after a chart cannot see it.
  if (inFd >= 0) std::setvbuf(in, nullptr, _IONBF, 0);
  consoleInput.start = consoleInput.end = 0;
  consoleInput.ended = consoleInput.failed = consoleInput.begun = consoleInput.lineFeedDue = false;
  consoleInput.taken = 0;
}

void GiveBackUnreadInput() {
  ConsoleInput& in = consoleInput;
  if (console.in == nullptr || in.end <= in.start) return;
  const int fd = fileno(console.in);
  if (fd < 0) return;
  // The LF of a CR LF whose CR ended the last line belongs to that line.
  if (in.lineFeedDue && in.bytes[in.start] == '\n') ++in.start;
  const auto unread = static_cast<off_t>(in.end - in.start);
  if (unread > 0 && lseek(fd, -unread, SEEK_CUR) >= 0) in.end = in.start;
}

bool ConsoleInputBuffered() { return consoleInput.start < consoleInput.end; }

void GuardTerminal() {
  if (!console.inTerminal) return;
  const int fd = fileno(console.in);
  if (tcgetattr(fd, &terminalGuard.saved) != 0) return;
  terminalGuard.fd = fd;
  terminalGuard.valid = 1;
}

void RestoreTerminal() {
  if (terminalGuard.valid) tcsetattr(terminalGuard.fd, TCSANOW, &terminalGuard.saved);
}

void TerminalStop() {
  if (terminalGuard.rawActive) RestoreTerminal();
}

void TerminalContinue() {
  if (terminalGuard.valid && terminalGuard.rawActive) {
    tcsetattr(terminalGuard.fd, TCSANOW, &terminalGuard.raw);
  }
}

void ClearScreen() {
  if (!console.outTerminal) return;
  std::fputs("\x1b[2J\x1b[H", console.out);
  std::fflush(console.out);
}

void Write(const char* text) { std::fputs(text, console.out); }

void WriteLine(const char* text) {
  std::fputs(text, console.out);
  std::fputc('\n', console.out);
}

std::int16_t ReadInteger(const char* question) {
  char token[kTokenLength + 1];
  bool cut = false;
  const int length = ReadToken(question, token, cut);
  int at = 0;
  const bool negative = token[0] == '-';
  if (token[0] == '+' || token[0] == '-') ++at;
  const int digits = Digits(token, length, at);
  if (digits == 0 || at + digits != length || cut) {
    WrongAnswer(question, Shown(token, length, cut) + " nu este un numar intreg");
  }
  long value = 0;
  for (int i = at; i < length && value <= 32768; ++i) value = value * 10 + (token[i] - '0');
  if (negative) value = -value;
  if (value < -32768 || value > 32767) {
    WrongAnswer(question, Shown(token, length, cut) + " nu este intre -32768 si 32767");
  }
  return static_cast<std::int16_t>(value);
}

double ReadReal(const char* question) {
  char token[kTokenLength + 1];
  bool cut = false;
  const int length = ReadToken(question, token, cut);
  if (cut || !IsRealText(token, length)) {
    WrongAnswer(question, Shown(token, length, cut) + " nu este un numar");
  }
  // The program never changes the C locale, so the point is the decimal separator.
  const double value = std::strtod(token, nullptr);
  double stored = 0;
  if (!RoundToFloat48(value, stored)) {
    WrongAnswer(question, Shown(token, length, cut) +
                              " depaseste cel mai mare numar real al programului (1.7e38)");
  }
  return stored;
}

void ReadText(const char* question, char* answer) {
  BeginRead(Quoted(question));
  int c = NextByte();
  if (c == EOF) EndOfInput(Quoted(question));
  int length = 0;
  while (c != EOF && !IsLineEnd(c)) {
    if (length < kTextAnswerLength) answer[length++] = static_cast<char>(c);
    c = NextByte();
  }
  if (c == '\r') AfterCarriageReturn();
  answer[length] = '\0';
}

char ReadSign(const char* question) {
  BeginRead(Quoted(question));
  const int c = NextByte();
  if (c == EOF) EndOfInput(Quoted(question));
  if (IsLineEnd(c)) {
    EndLineAfter(c);
    return kEmptyLineSign;
  }
  DropRest();
  return static_cast<char>(c);
}

int ReadKey(const char* where) {
  std::fflush(console.out);
  if (console.inTerminal && terminalGuard.valid) return TerminalKey(where);
  BeginRead(where);
  const int c = NextByte();
  if (c == EOF) EndOfInput(where);
  return c;
}

void DropLine(const char* where) {
  BeginRead(where);
  const int c = NextByte();
  if (c == EOF) EndOfInput(where);
  EndLineAfter(c);
}

}  // namespace traseu
