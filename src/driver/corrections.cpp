#include "driver/corrections.h"

#include <cstdio>

#include "display/console.h"

namespace traseu {

namespace {

void WriteIndented(int blanks, const char* text) {
  for (int i = 0; i < blanks; ++i) Write(" ");
  WriteLine(text);
}

void WritePrompt() {
  WriteIndented(5, "Daca se suprapun anumite cifre,apasind tasta \"c\" se introduc niste");
  WriteIndented(5, "corectii x[1..13],y[1..13] care modifica locul de scriere la cele ");
  WriteIndented(8, "13 pozitii ale lunii.Unit.de masura pt. x si y sint pixeli.");
  WriteIndented(17, "<c> pentru continuare , <Esc> pentru iesire");
}

// Writes " x[k] = " (or y) and reads the offset; the report names it "x[k] = ".
std::int16_t AskOffset(char axis, int k) {
  char prompt[16];
  std::snprintf(prompt, sizeof prompt, " %c[%d] = ", axis, k);
  Write(prompt);
  return ReadInteger(prompt + 1);
}

}  // namespace

CorrectionChoice AskCorrections(LabelCorrections& corrections) {
  for (;;) {
    WritePrompt();
    const int key = ReadKey("intrebarea despre corectii");
    if (key == kEscKey) return CorrectionChoice::Leave;
    if (key == 'c' || key == 'C') break;
  }
  // All 26 are read before any is kept, so a failed entry leaves the old ones; it ends the
  // program anyway.
  LabelCorrections typed;
  for (int k = 1; k <= 13; ++k) {
    typed.x[k] = AskOffset('x', k);
    typed.y[k] = AskOffset('y', k);
  }
  corrections = typed;
  return CorrectionChoice::Redraw;
}

}  // namespace traseu
