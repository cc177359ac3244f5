#include "display/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/failure.h"
#include "base/float48.h"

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

namespace {

constexpr int kTokenLength = 255;  // characters of a number answer kept for parsing

// How long the rest of an arrow or function key may lag behind its Esc byte, milliseconds.
constexpr int kKeySequenceWait = 30;

// The next byte of the answer; what was written so far is shown first, so the prompt stands
// on the screen before the program waits.
int NextByte() {
  std::fflush(console.out);
  return std::getc(console.in);
}

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "the question" as the reports quote it.
std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

// The answer as a report shows it: control characters become '?', a cut answer ends in "...".
std::string Shown(const char* token, int length, bool cut) {
  std::string shown = "\"";
  for (int i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(token[i]);
    shown += (c < 32 || c == 127) ? '?' : static_cast<char>(c);
  }
  if (cut) shown += "...";
  return shown + "\"";
}

[[noreturn]] void EndOfInput(const std::string& where) {
  if (std::ferror(console.in)) throw Failure("citirea intrarii a esuat la " + where);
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
  } while (c != EOF && c != '\n');
}

// The answer to a number question: skips blanks and line ends, takes the run up to the next
// blank or line end, drops the rest of that line. token holds kTokenLength + 1 chars; cut tells
// that the run was longer than that (its start is kept).
int ReadToken(const char* question, char* token, bool& cut) {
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
  if (c != EOF && c != '\n') DropRest();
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
  // Unbuffered on any descriptor: the wait after a chart polls the descriptor together with
  // the window, and a line typed ahead must not sit unseen in the stream's buffer.
  if (inFd >= 0) std::setvbuf(in, nullptr, _IONBF, 0);
}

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
  int c = NextByte();
  if (c == EOF) EndOfInput(Quoted(question));
  int length = 0;
  int count = 0;  // characters of the line, also those beyond the kept ones
  int last = 0;
  while (c != EOF && c != '\n') {
    if (length < kTextAnswerLength) answer[length++] = static_cast<char>(c);
    ++count;
    last = c;
    c = NextByte();
  }
  // A line typed with CR LF ends before its CR.
  if (last == '\r' && count == length) --length;
  answer[length] = '\0';
}

char ReadSign(const char* question) {
  const int c = NextByte();
  if (c == EOF) EndOfInput(Quoted(question));
  if (c == '\n') return kEmptyLineSign;
  DropRest();
  return static_cast<char>(c);  // '\r' of an empty CR LF line is kEmptyLineSign already
}

int ReadKey(const char* where) {
  std::fflush(console.out);
  if (console.inTerminal && terminalGuard.valid) return TerminalKey(where);
  const int c = NextByte();
  if (c == EOF) EndOfInput(where);
  return c;
}

void DropLine(const char* where) {
  const int c = NextByte();
  if (c == EOF) EndOfInput(where);
  if (c != '\n') DropRest();
}

}  // namespace traseu
