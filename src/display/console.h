#pragma once
#include <cstdint>
#include <cstdio>

namespace traseu {

// The text console of the dialogs: where it reads and writes, and the terminal mode it must
// give back. The input is read in blocks (a terminal gives one line a read) into the console's
// own buffer, which the key read and the wait after a chart look at before the descriptor, so
// that what was typed ahead is seen there as it was typed.
struct Console {
  FILE* in = stdin;
  FILE* out = stdout;
  bool inTerminal = false;   // in is a terminal: keys are read in raw mode
  bool outTerminal = false;  // out is a terminal: clearing writes the ANSI sequence
};

// The one program-wide console.
extern Console console;

constexpr int kEscKey = 27;
constexpr int kOtherKey = 0;            // an arrow or function key: some key, but never Esc
constexpr int kTextAnswerLength = 255;  // characters kept of a text answer
constexpr char kEmptyLineSign = 13;     // the sign character of an empty line

// The most input one read may take, bytes: an answer with the blanks and line ends before it and
// the rest of its line, a text line, the line of the wait. Past it the input is refused as no
// answer (a device that never ends); a 10 MB line of blanks is still an answer.
constexpr long long kMaxAnswerBytes = 64LL * 1024 * 1024;

// Reads from in and writes to out from now on (stdin and stdout at start). Tests hand in
// fmemopen streams; only streams on a terminal get the raw key mode and the clear sequence.
void ConsoleUse(FILE* in, FILE* out);

// Saves the terminal mode of the console's input, when it is a terminal, for RestoreTerminal.
// Call once at start-up, before the signal handlers are installed.
void GuardTerminal();

// Puts back the terminal mode saved by GuardTerminal (echo and line mode); harmless when
// nothing was changed. Safe from a signal handler.
void RestoreTerminal();

// For a stop (SIGTSTP): gives the shell its terminal back in the saved mode when a key read has
// it in raw mode. Safe from a signal handler.
void TerminalStop();

// For the continue after a stop (SIGCONT): puts the raw mode back when a key read is still
// waiting, so that it takes one key as before. Safe from a signal handler.
void TerminalContinue();

// Clears the text screen: "\x1b[2J\x1b[H" when out is a terminal, nothing otherwise.
void ClearScreen();

// Writes text as it is, without or with a line end after it.
void Write(const char* text);
void WriteLine(const char* text);

// At the end of a run: when the input is a file that can seek (answers given as `< file`), puts
// its offset back before the bytes read ahead in blocks but not used, so that a next program
// reading the same descriptor (a script running several charts from one file) starts where this
// run's answers ended. Nothing for a pipe or a terminal; errors are ignored.
void GiveBackUnreadInput();

// True when bytes already read from the input wait in the console's buffer (for the wait after
// a chart, which polls the descriptor only when none do).
bool ConsoleInputBuffered();

// The reading rules of the dialogs. question names the question in the error report, e.g.
// "ANUL = ". Every read throws Failure at the end of input, for a malformed answer and for a read
// that goes on past kMaxAnswerBytes. A line ends at LF, at CR LF or at a CR alone. A UTF-8
// byte-order mark at the very start of the input is skipped. Reports escape the answer's bytes
// outside printable ASCII (Escaped).
//
// A whole number: blanks and line ends before it are skipped (an empty line only waits for the
// next); the answer is the run up to the next blank or line end, and the rest of that line is
// dropped. An optional sign and digits only, within -32768..32767.
std::int16_t ReadInteger(const char* question);

// A real, read like a whole number: optional sign, digits with an optional point ("5." and ".5"
// too), an optional exponent; nothing else ("inf", "nan", hexadecimal forms are malformed).
// The value comes back rounded to the catalogue's 6-byte real, as the program keeps its reals;
// beyond its range (about 1.7e38) the answer is the overflow error.
double ReadReal(const char* question);

// A text: the line up to its line end (its CR not included), at most kTextAnswerLength
// characters kept into answer (kTextAnswerLength + 1 chars with the NUL); the rest of the line is
// dropped. An empty line gives an empty text.
void ReadText(const char* question, char* answer);

// The first character of the line as typed, a blank too; the rest of the line is dropped. An
// empty line gives kEmptyLineSign (13, the Enter key).
char ReadSign(const char* question);

// One key without echo: the key's byte (kEscKey for Esc, letters as typed), or kOtherKey for an
// arrow or function key on a terminal. Not a terminal: the next byte. where names the place in
// the error report, e.g. "ecranul de titlu".
int ReadKey(const char* where);

// Reads one line and drops it (the wait for Enter); a last line without a line end counts.
void DropLine(const char* where);

}  // namespace traseu
