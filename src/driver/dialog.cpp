#include "driver/dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "base/float48.h"
#include "display/console.h"
#include "driver/field_choice.h"
#include "driver/limit_choice.h"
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

constexpr const char* kLimitPrompt = "magnit.limita cimp stele = ";

// The field questions 14..22 in their order. The '=' of the three right ascension prompts
// stands in column 20, that of the four declination prompts in column 22; name is the whole
// question for the report, also of an indented prompt.
struct FieldPrompt {
  int blanks;
  const char* prompt;
  const char* name;
};
constexpr int kFieldQuestions = 9;
constexpr FieldPrompt kFieldPrompts[kFieldQuestions] = {
    {0, "alfa centru :  ore = ", "alfa centru :  ore = "},
    {12, "minute = ", "alfa centru :  minute = "},
    {11, "secunde = ", "alfa centru :  secunde = "},
    {0, "delta centru :  semn = ", "delta centru :  semn = "},
    {15, "grade = ", "delta centru :  grade = "},
    {14, "minute = ", "delta centru :  minute = "},
    {13, "secunde = ", "delta centru :  secunde = "},
    {0, "cimp alfa (ore cu zecimale) = ", "cimp alfa (ore cu zecimale) = "},
    {0, "cimp delta (grade cu zecimale) = ", "cimp delta (grade cu zecimale) = "},
};

// Field question i (0 for question 14), a real.
double AskField(int i) {
  Prompt(kFieldPrompts[i].blanks, kFieldPrompts[i].prompt);
  return ReadReal(kFieldPrompts[i].name);
}

// --auto-field for a chart without a field: refused before the next question.
[[noreturn]] void RefuseAutoField(int planet) {
  throw Failure("--auto-field alege cimpul numai pentru planetele 4 (Jupiter) la 7 (Neptun), " +
                std::string((LayoutOfPlanet(planet) == Layout::Band)
                                ? "nu pentru harta in benzi a planetei "
                                : "nu pentru planeta ") +
                std::to_string(planet));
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

// The centre of the answers, as the dialog stores it after the last answer of each.
double CentreAlpha(const FieldAnswers& answers) {
  return Stored(HmsToHours(answers.alpha), "alfa centru");
}
double CentreDelta(const FieldAnswers& answers) {
  return Stored(SignedDmsToDegrees(answers.sign, answers.delta), "delta centru");
}

void AskText(const char* prompt, char* answer) {
  Prompt(0, prompt);
  ReadText(prompt, answer);
}

}  // namespace

void StoreFieldAnswers(const FieldAnswers& answers, ChartSettings& settings) {
  settings.centreAlpha = CentreAlpha(answers);
  settings.centreDelta = CentreDelta(answers);
  settings.fieldAlpha = answers.width;
  settings.fieldDelta = answers.height;
}

void AskSettings(ChartSettings& settings, const AutoField& autoField, const AutoLimit& autoLimit,
                 bool overview) {
  ClearScreen();
  settings.year = AskInteger("ANUL = ");
  SetPlanet(settings, AskInteger("nr.planeta (1=Mercur,2=Venus,3=Marte,...) = "));
  // The overview draws every planet on the band, whichever was answered.
  if (overview) settings.layout = Layout::Band;
  const bool band = (settings.layout == Layout::Band);
  const bool field = (settings.layout == Layout::Field);
  if (autoField.wanted && !field) RefuseAutoField(settings.planet);
  if (band) settings.margin = AskInteger("margine (de obicei 17) = ");
  if (field) settings.margin = AskInteger("margine (de obicei 23) = ");
  settings.planetColour = AskInteger("color planeta (1,2,..15) = ");
  settings.starColour = AskInteger("color stele (1,2,..15) = ");
  settings.marginColour = AskInteger("color margine si scriere (1,2,..15) = ");
  settings.constellationColour = AskInteger("color constelatii (1,2,..15) = ");
  settings.step = AskReal("pasul (1,0.5.0.25,0.125,..) = ");
  if (!autoLimit.wanted) settings.limitingMagnitude = AskReal(kLimitPrompt);
  AskText("constelatii ? ( <D>a / <N>u ) ", settings.figuresAnswer);
  AskText("nume constelatii ? ( <D>a / <N>u ) ", settings.namesAnswer);

  const char* file = band ? "constm.dat" : field ? "const.dat" : "";
  std::strncpy(settings.constellationFile, file, sizeof settings.constellationFile - 1);
  settings.constellationFile[sizeof settings.constellationFile - 1] = '\0';

  if (band) settings.deltamax = AskInteger("deltamax (de obicei 30) = ");
  if (field && autoField.wanted) {
    const FieldChoice choice = ChooseField(settings, autoField.canvasWidth, autoField.canvasHeight);
    for (int i = 0; i < kFieldQuestions; ++i) {
      Prompt(kFieldPrompts[i].blanks, kFieldPrompts[i].prompt);
      std::fputs(choice.text[i], autoField.answers);
      std::fputc('\n', autoField.answers);
    }
    if (std::fflush(autoField.answers) != 0 || std::ferror(autoField.answers)) {
      throw Failure("raspunsurile alese de --auto-field nu se pot scrie pe iesirea standard");
    }
    StoreFieldAnswers(choice.answers, settings);
  } else if (field) {
    FieldAnswers answers;
    answers.alpha.whole = AskField(0);
    answers.alpha.minutes = AskField(1);
    answers.alpha.seconds = AskField(2);
    settings.centreAlpha = CentreAlpha(answers);
    Prompt(kFieldPrompts[3].blanks, kFieldPrompts[3].prompt);
    answers.sign = ReadSign(kFieldPrompts[3].name);
    answers.delta.whole = AskField(4);
    answers.delta.minutes = AskField(5);
    answers.delta.seconds = AskField(6);
    settings.centreDelta = CentreDelta(answers);
    settings.fieldAlpha = AskField(7);
    settings.fieldDelta = AskField(8);
  }
  if (autoLimit.wanted) {
    settings.limitingMagnitude =
        ChooseLimit(settings, autoLimit.paperWidth, autoLimit.paperHeight, autoLimit.canvasWidth,
                    autoLimit.canvasHeight, autoLimit.catalogue)
            .limit;
    Prompt(0, kLimitPrompt);
    std::fprintf(autoLimit.answers, "%g\n", settings.limitingMagnitude);
    if (std::fflush(autoLimit.answers) != 0 || std::ferror(autoLimit.answers)) {
      throw Failure("magnitudinea aleasa de --auto-limit nu se poate scrie pe iesirea standard");
    }
  }
}

}  // namespace traseu
