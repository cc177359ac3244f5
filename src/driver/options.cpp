#include "driver/options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/report_text.h"
#include "ephemeris/precession.h"

namespace traseu {

namespace {

// What an option takes after it.
enum class OptionValue {
  None,      // a flag
  Text,      // a word of its own (a size, a method, a paper)
  FileName,  // a file or directory name: given at most once, and never one of the options
};

struct OptionEntry {
  const char* name;
  OptionValue value;
};

// Every option of the program and what it takes.
constexpr OptionEntry kOptionTable[] = {
    {"--data", OptionValue::FileName},
    {"--size", OptionValue::Text},
    {"--png", OptionValue::FileName},
    {"--png-scale", OptionValue::Text},
    {"--svg", OptionValue::FileName},
    {"--pdf", OptionValue::FileName},
    {"--paper", OptionValue::Text},
    {"--print", OptionValue::None},
    {"--style", OptionValue::Text},
    {"--dpi", OptionValue::Text},
    {"--track-dots", OptionValue::None},
    {"--equinox", OptionValue::Text},
    {"--ephemeris", OptionValue::Text},
    {"--no-window", OptionValue::None},
    {"--batch", OptionValue::None},
    {"--labels", OptionValue::FileName},
    {"--save-labels", OptionValue::FileName},
    {"--auto-labels", OptionValue::None},
    {"--auto-field", OptionValue::None},
    {"--help", OptionValue::None},
    {"-h", OptionValue::None},
    {"--version", OptionValue::None},
};

// The table entry of an option name ("--png", without "=value"); nullptr for an unknown name.
const OptionEntry* FindOption(const std::string& name) {
  for (const OptionEntry& entry : kOptionTable) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// True when text is one of the options, "--png" or "--png=x": a slip where a file name was due.
bool IsOptionText(const std::string& text) {
  if (text.rfind("--", 0) != 0) return false;
  return FindOption(text.substr(0, text.find('='))) != nullptr;
}

// A whole number of 1..limit written as digits only; false otherwise.
bool ParseSide(const char* text, const char* end, int limit, int& value) {
  if (text == end) return false;
  long n = 0;
  for (const char* p = text; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    n = n * 10 + (*p - '0');
    if (n > limit) return false;
  }
  if (n < 1) return false;
  value = static_cast<int>(n);
  return true;
}

// "WxH" with both sides in 1..kMaxCanvasSide.
bool ParseSize(const char* text, int& width, int& height) {
  const char* cross = std::strchr(text, 'x');
  if (cross == nullptr) return false;
  return ParseSide(text, cross, kMaxCanvasSide, width) &&
         ParseSide(cross + 1, cross + std::strlen(cross), kMaxCanvasSide, height);
}

// A year of 1000..3000 written as a decimal number, a fraction allowed ("2027", "2027.5"),
// nothing before or after it.
bool ParseEquinox(const std::string& text, double& year) {
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
  if (value < kEarliestEquinox || value > kLatestEquinox) return false;
  year = value;
  return true;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  // The file-name options met so far and their names, to refuse a second one.
  bool seen[std::size(kOptionTable)] = {};
  std::string namesGiven[std::size(kOptionTable)];
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool hasValue = false;
    const std::size_t equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasValue = true;
    }
    const OptionEntry* entry = FindOption(name);
    const bool takesValue = entry != nullptr && entry->value != OptionValue::None;
    if (takesValue && !hasValue) {
      if (i + 1 >= argc) {
        error = "optiunea " + name + " cere o valoare";
        return false;
      }
      value = argv[++i];
      hasValue = true;
    }
    if (!takesValue && hasValue) {
      error = "optiunea " + Escaped(name) + " nu primeste o valoare";
      return false;
    }
    if (entry != nullptr && entry->value == OptionValue::FileName) {
      if (IsOptionText(value)) {
        error = "optiunea " + name + " cere un nume de fisier, nu optiunea " + Quoted(value) +
                " (un fisier cu un asemenea nume se scrie ./" + Escaped(value) + ")";
        return false;
      }
      const auto at = static_cast<std::size_t>(entry - kOptionTable);
      if (seen[at]) {
        error = "optiunea " + name + " este data de doua ori: " + Quoted(namesGiven[at]) + " si " +
                Quoted(value);
        return false;
      }
      seen[at] = true;
      namesGiven[at] = value;
    }
    if (name == "--data") {
      options.dataDir = value;
    } else if (name == "--size") {
      if (!ParseSize(value.c_str(), options.width, options.height)) {
        error = "marime gresita " + Quoted(value) + ": se asteapta LATIMExINALTIME, de exemplu " +
                "640x480, fiecare intre 1 si " + std::to_string(kMaxCanvasSide);
        return false;
      }
    } else if (name == "--png") {
      if (value.empty()) {
        error = "optiunea --png cere un nume de fisier";
        return false;
      }
      options.pngPath = value;
    } else if (name == "--png-scale") {
      if (!ParseSide(value.c_str(), value.c_str() + value.size(), kMaxPngScale, options.pngScale)) {
        error = "scara gresita " + Quoted(value) + " la --png-scale: se asteapta un numar intreg " +
                "de la 1 la " + std::to_string(kMaxPngScale);
        return false;
      }
    } else if (name == "--svg" || name == "--pdf") {
      if (value.empty()) {
        error = "optiunea " + name + " cere un nume de fisier";
        return false;
      }
      (name == "--svg" ? options.svgPath : options.pdfPath) = value;
    } else if (name == "--paper") {
      if (!PaperByName(value.c_str(), options.paper)) {
        error = "hirtie necunoscuta " + Quoted(value) +
                ": se asteapta a4, a3 sau letter, in picioare cu -portrait (a4-portrait), " +
                "cu litere mici sau mari";
        return false;
      }
    } else if (name == "--style") {
      if (value == "classic" || value == "almanac") {
        options.style = value == "classic" ? ChartStyle::Classic : ChartStyle::Almanac;
      } else {
        error = "stil necunoscut " + Quoted(value) + ": se asteapta classic sau almanac";
        return false;
      }
    } else if (name == "--dpi") {
      if (!ParseSide(value.c_str(), value.c_str() + value.size(), kMaxDpi, options.dpi)) {
        error = "rezolutie gresita " + Quoted(value) + " la --dpi: se asteapta un numar intreg " +
                "de la 1 la " + std::to_string(kMaxDpi);
        return false;
      }
    } else if (name == "--track-dots") {
      options.trackDots = true;
    } else if (name == "--print") {
      options.printColours = true;
    } else if (name == "--ephemeris") {
      if (value == "mean") {
        options.ephemeris = EphemerisMethod::Mean;
      } else if (value == "precise") {
        options.ephemeris = EphemerisMethod::Precise;
      } else {
        error = "metoda gresita " + Quoted(value) + ": se asteapta mean sau precise";
        return false;
      }
    } else if (name == "--equinox") {
      if (!ParseEquinox(value, options.equinox)) {
        error = "echinoctiu gresit " + Quoted(value) +
                " la --equinox: se asteapta un an de la 1000 la 3000, de exemplu 2027 sau 2027.5";
        return false;
      }
    } else if (name == "--no-window") {
      options.noWindow = true;
    } else if (name == "--batch") {
      options.batch = true;
    } else if (name == "--auto-labels") {
      options.autoLabels = true;
    } else if (name == "--auto-field") {
      options.autoField = true;
    } else if (name == "--labels" || name == "--save-labels") {
      if (value.empty()) {
        error = "optiunea " + name + " cere un nume de fisier";
        return false;
      }
      (name == "--labels" ? options.labelsPath : options.saveLabelsPath) = value;
    } else if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name.rfind("-", 0) == 0) {
      error = "optiune necunoscuta " + Escaped(name);
      return false;
    } else {
      error = "argument neasteptat " + Quoted(name);
      return false;
    }
  }
  if (options.batch && options.pngPath.empty() && options.svgPath.empty() &&
      options.pdfPath.empty()) {
    error = "optiunea --batch cere un fisier de scris: --png, --svg sau --pdf";
    return false;
  }
  if (!options.labelsPath.empty() && options.autoLabels) {
    error = "optiunile --labels si --auto-labels nu se pot folosi impreuna";
    return false;
  }
  return true;
}

void WriteUsage(FILE* out) {
  std::fputs(
      "folosire: traseu [--data DIR] [--size LxI] [--png FISIER] [--png-scale N] "
      "[--svg FISIER] [--pdf FISIER] [--paper HIRTIE] [--print] [--style classic|almanac] "
      "[--dpi N] [--track-dots] [--ephemeris mean|precise] [--equinox AN] "
      "[--no-window] [--batch] [--labels FISIER | --auto-labels] [--save-labels FISIER] "
      "[--auto-field] "
      "[--help] [--version]\n",
      out);
}

void WriteHelp(FILE* out) {
  WriteUsage(out);
  std::fputs(
      "\n"
      "Deseneaza drumul aparent al unei planete pe cer intr-un an, pe o harta de stele.\n"
      "Datele hartii se cer pe ecran, dupa ecranul de titlu.\n"
      "\n"
      "  --data DIR         citeste saostele.dat, constm.dat si const.dat din DIR\n"
      "                     (altfel din directorul curent; cel instalat in PREFIX/bin,\n"
      "                     cind aici nu e saostele.dat, din PREFIX/share/traseu)\n"
      "  --size LxI         marimea desenului in pixeli (implicit 640x480)\n"
      "  --png FISIER       scrie desenul in FISIER (PNG) dupa fiecare desenare\n"
      "  --png-scale N      in PNG fiecare pixel devine un patrat de N pe N (1 la 32)\n"
      "  --svg FISIER       scrie desenul in FISIER (SVG, vectorial) dupa fiecare desenare\n"
      "  --pdf FISIER       scrie desenul in FISIER (PDF, o pagina de tipar) dupa fiecare\n"
      "                     desenare: centrat, cit incape cu 1 cm margine\n"
      "  --paper HIRTIE     pagina PDF (in stilul almanac, a fiecarui fisier): a4 (implicit),\n"
      "                     a3 sau letter, culcata; in picioare cu -portrait (a4-portrait);\n"
      "                     literele mici sau mari (A4, Letter, A3-Portrait)\n"
      "  --print            culori de tipar in fisiere: fond alb, culoarea 15 neagra,\n"
      "                     celelalte mai inchise; fereastra pastreaza culorile ecranului\n"
      "  --style classic    fisierele arata harta ecranului, pixel cu pixel (implicit)\n"
      "  --style almanac    fisierele (PNG, SVG, PDF) desenate pentru tipar: discuri de stele\n"
      "                     dupa stralucire, linii subtiri, litere adevarate, grila si cheie\n"
      "  --dpi N            rezolutia PNG-ului in stilul almanac, 1 la 2400 (implicit 300)\n"
      "  --track-dots       in stilul almanac, un punct pe drum la fiecare pas\n"
      "  --ephemeris mean   pozitia planetei din elementele medii (implicit)\n"
      "  --ephemeris precise  pozitia astrometrica a planetei din teoria VSOP87, in sistemul\n"
      "                     stelelor: echinoctiul scris in catalog (J2000 pentru datele livrate)\n"
      "  --equinox AN       echinoctiul mediu al drumului planetei, un an de la 1000 la 3000\n"
      "                     (2027 sau 2027.5), in locul celui din catalog\n"
      "  --no-window        fara fereastra: desenul ramine in memorie, pentru fisiere\n"
      "  --batch            raspunsurile din intrare, fara intrebari scrise, un singur desen\n"
      "                     scris in fisier (cere --png, --svg sau --pdf), apoi iesire\n"
      "  --labels FISIER    cele 26 de corectii ale etichetelor (x[1] y[1] ... x[13] y[13])\n"
      "                     din FISIER, de la primul desen\n"
      "  --save-labels FISIER  scrie corectiile in FISIER dupa fiecare introducere, dupa\n"
      "                     alegerea automata si dupa etichetele mutate in fereastra\n"
      "  --auto-labels      alege corectiile automat inainte de primul desen\n"
      "  --auto-field       planetele 4 la 7: cimpul (centru, latime, inaltime) ales de\n"
      "                     program in jurul drumului anului, cu proportiile cadrului; cele\n"
      "                     noua raspunsuri se scriu pe iesire (cu --batch numai ele, de\n"
      "                     adaugat la fisierul de raspunsuri) si nu se mai citesc\n"
      "  --help             acest text\n"
      "  --version          versiunea programului\n"
      "\n"
      "Iesire: 0 la sfirsit normal, 1 la o eroare de date sau de raspuns, 2 la o optiune "
      "gresita.\n",
      out);
}

}  // namespace traseu
