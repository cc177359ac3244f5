#include "driver/dialog.h"

#include <cstring>
#include <string>

#include "base/failure.h"
#include "base/float48.h"
#include "display/console.h"
#include "geometry/angles.h"

namespace traseu {

namespace {

// Writes the prompt of a question after its leading blanks, without a line end.
void Prompt(int blanks, const char* text) {
  for (int i = 0; i < blanks; ++i) Write(" ");
  Write(text);
}

std::int16_t AskInteger(const char* prompt) {
  Prompt(0, prompt);
  return ReadInteger(prompt);
}

double AskReal(const char* prompt) {
  Prompt(0, prompt);
  return ReadReal(prompt);
}

// A real whose prompt is indented under another; name tells the report which one it is.
double AskIndentedReal(int blanks, const char* prompt, const char* name) {
  Prompt(blanks, prompt);
  return ReadReal(name);
}

// A value worked out from answers, kept at the working precision like the answers themselves:
// a field centre of 0h 6m and a width of 0.2 hours then put its right edge at exactly 0h.
double Stored(double value, const char* what) {
  double stored = 0;
  if (!RoundToFloat48(value, stored)) {
    throw Failure(std::string(what) + " depaseste cel mai mare numar real al programului (1.7e38)");
  }
  return stored;
}

void AskText(const char* prompt, char* answer) {
  Prompt(0, prompt);
  ReadText(prompt, answer);
}

}  // namespace

void AskSettings(ChartSettings& settings) {
  ClearScreen();
  settings.year = AskInteger("ANUL = ");
  settings.planet = AskInteger("nr.planeta (1=Mercur,2=Venus,3=Marte,...) = ");
  const bool band = IsBandLayout(settings.planet);
  const bool field = IsFieldLayout(settings.planet);
  if (band) settings.margin = AskInteger("margine (de obicei 17) = ");
  if (field) settings.margin = AskInteger("margine (de obicei 23) = ");
  settings.planetColour = AskInteger("color planeta (1,2,..15) = ");
  settings.starColour = AskInteger("color stele (1,2,..15) = ");
  settings.marginColour = AskInteger("color margine si scriere (1,2,..15) = ");
  settings.constellationColour = AskInteger("color constelatii (1,2,..15) = ");
  settings.step = AskReal("pasul (1,0.5.0.25,0.125,..) = ");
  settings.limitingMagnitude = AskReal("magnit.limita cimp stele = ");
  AskText("constelatii ? ( <D>a / <N>u ) ", settings.figuresAnswer);
  AskText("nume constelatii ? ( <D>a / <N>u ) ", settings.namesAnswer);

  const char* file = band ? "constm.dat" : field ? "const.dat" : "";
  std::strncpy(settings.constellationFile, file, sizeof settings.constellationFile - 1);
  settings.constellationFile[sizeof settings.constellationFile - 1] = '\0';

  if (band) settings.deltamax = AskInteger("deltamax (de obicei 30) = ");
  if (field) {
    // The '=' of the three right ascension prompts stands in column 20, that of the four
    // declination prompts in column 22.
    Sexagesimal alpha;
    alpha.whole = AskReal("alfa centru :  ore = ");
    alpha.minutes = AskIndentedReal(12, "minute = ", "alfa centru :  minute = ");
    alpha.seconds = AskIndentedReal(11, "secunde = ", "alfa centru :  secunde = ");
    settings.centreAlpha = Stored(HmsToHours(alpha), "alfa centru");

    const char* signPrompt = "delta centru :  semn = ";
    Prompt(0, signPrompt);
    const char sign = ReadSign(signPrompt);
    Sexagesimal delta;
    delta.whole = AskIndentedReal(15, "grade = ", "delta centru :  grade = ");
    delta.minutes = AskIndentedReal(14, "minute = ", "delta centru :  minute = ");
    delta.seconds = AskIndentedReal(13, "secunde = ", "delta centru :  secunde = ");
    settings.centreDelta = Stored(SignedDmsToDegrees(sign, delta), "delta centru");

    settings.fieldAlpha = AskReal("cimp alfa (ore cu zecimale) = ");
    settings.fieldDelta = AskReal("cimp delta (grade cu zecimale) = ");
  }
}

}  // namespace traseu
