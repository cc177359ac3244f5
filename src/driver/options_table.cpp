/*
 * Keeps the command line's options as one constant array, where a row joins an option's spelling
 * to the kind of value it takes, the place in Options that value goes to, its range, its error
 * wording and its help lines. The place is a pointer to a member or a small setter function, so
 * the table itself holds no parsed state and is never changed. Listing and lookup both work on
 * this same array: WriteUsage and WriteHelp walk it in order through OptionTable, and
 * FindOptionRow searches it by spelling or alias. A row that names no kind is a Flag by the
 * default in OptionRow.
 */
#include "driver/options_table.h"

#include "ephemeris/precession.h"

namespace traseu {

namespace {

// The setters capture nothing, which is what lets them convert to the plain function pointer in
// OptionChoice. The row keeps only a span over this array, so the array has to have static storage
// and stand before kOptionTable. The word marked "(implicit)" is fixed text and must agree with
// the initial value of Options::style. Help lines carry no indent of their own, since
// AppendHelpEntry adds it: "--style almanac" is 15 characters, 17 with the indent, so 4 spaces
// bring the help to column 21.
constexpr OptionChoice kStyles[] = {
    {"classic", [](Options& options) { options.style = ChartStyle::Classic; },
     "fisierele arata harta ecranului, pixel cu pixel (implicit)"},
    {"almanac", [](Options& options) { options.style = ChartStyle::Almanac; },
     "fisierele (PNG, SVG, PDF) desenate pentru tipar: discuri de stele\n"
     "dupa stralucire, linii subtiri, litere adevarate, grila si cheie"},
};

// Each setter changes the method alone and leaves Options::equinox as it is, so --ephemeris and
// --equinox may come in either order. "--ephemeris precise" takes 21 columns with its indent,
// which leaves no gap before column 21, so its first help line starts two spaces later, at 23, and
// the next line at 21.
constexpr OptionChoice kEphemerides[] = {
    {"mean", [](Options& options) { options.ephemeris = EphemerisMethod::Mean; },
     "pozitia planetei din elementele medii (implicit)"},
    {"precise", [](Options& options) { options.ephemeris = EphemerisMethod::Precise; },
     "pozitia astrometrica a planetei din teoria VSOP87, in sistemul\n"
     "stelelor: echinoctiul scris in catalog (J2000 pentru datele livrate)"},
};

// The reports of a wrong value name the range given by least and most (the table test checks).
constexpr OptionRow kOptionTable[] = {
    {.name = "--data",
     .placeholder = "DIR",
     .kind = OptionKind::Directory,
     .text = &Options::dataDir,
     .help = "citeste saostele.dat, constm.dat si const.dat din DIR\n"
             "(altfel din directorul curent; cel instalat in PREFIX/bin,\n"
             "cind aici nu e saostele.dat, din PREFIX/share/traseu)"},
    {.name = "--size",
     .placeholder = "LxI",
     .kind = OptionKind::CountPair,
     .whole = &Options::width,
     .secondWhole = &Options::height,
     .least = 1,
     .most = kMaxCanvasSide,
     .wrong = "marime gresita",
     .expected = "LATIMExINALTIME, de exemplu 640x480, fiecare intre 1 si 16384",
     .help = "marimea desenului in pixeli (implicit 640x480)"},
    {.name = "--png",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::pngPath,
     .help = "scrie desenul in FISIER (PNG) dupa fiecare desenare"},
    {.name = "--png-scale",
     .placeholder = "N",
     .kind = OptionKind::Count,
     .whole = &Options::pngScale,
     .least = 1,
     .most = kMaxPngScale,
     .wrong = "scara gresita",
     .reportNamesOption = true,
     .expected = "un numar intreg de la 1 la 32",
     .help = "in PNG fiecare pixel devine un patrat de N pe N (1 la 32)"},
    {.name = "--svg",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::svgPath,
     .help = "scrie desenul in FISIER (SVG, vectorial) dupa fiecare desenare"},
    {.name = "--pdf",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::pdfPath,
     .help = "scrie desenul in FISIER (PDF, o pagina de tipar) dupa fiecare\n"
             "desenare: centrat, cit incape cu 1 cm margine"},
    {.name = "--events",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::eventsPath,
     .help = "scrie in FISIER (CSV; - pentru iesirea standard) fenomenele anului:\n"
             "conjunctii, opozitii, elongatii, stationari, apropieri de stele\n"
             "si de planete, intrarea in razele Soarelui, magnitudinea lunara"},
    {.name = "--paper",
     .placeholder = "HIRTIE",
     .kind = OptionKind::Named,
     .parse = [](const char* value, Options& options) { return PaperByName(value, options.paper); },
     .least = kLeastPaperSide,
     .most = kMostPaperSide,
     .wrong = "hirtie necunoscuta",
     .expected = "a4, a3, a5, b5 sau letter, in picioare cu -portrait (a4-portrait), "
                 "cu litere mici sau mari, ori LATIMExINALTIME in milimetri, fiecare "
                 "intre 148 si 1000, cea mai lunga de cel putin 210 (165x235)",
     .help = "pagina PDF (in stilul almanac, a fiecarui fisier): a4 (implicit),\n"
             "a3, a5, b5 sau letter, culcata; in picioare cu -portrait\n"
             "(a4-portrait); literele mici sau mari (A4, Letter, A3-Portrait);\n"
             "ori LATIMExINALTIME in milimetri, 148 la 1000, cea mai lunga\n"
             "de cel putin 210 (165x235, in picioare cind latimea e mai mica)"},
    {.name = "--print",
     .flag = &Options::printColours,
     .help = "culori de tipar in fisiere: fond alb, culoarea 15 neagra,\n"
             "celelalte mai inchise; fereastra pastreaza culorile ecranului"},
    {.name = "--style", .kind = OptionKind::Choice, .choices = kStyles, .wrong = "stil necunoscut"},
    {.name = "--dpi",
     .placeholder = "N",
     .kind = OptionKind::Count,
     .whole = &Options::dpi,
     .least = 1,
     .most = kMaxDpi,
     .wrong = "rezolutie gresita",
     .reportNamesOption = true,
     .expected = "un numar intreg de la 1 la 2400",
     .help = "rezolutia PNG-ului in stilul almanac, 1 la 2400 (implicit 300),\n"
             "cel mult 100 de milioane de pixeli pe --paper: a4 1017, a3 719,\n"
             "a5 1440, b5 1210, letter 1034 (in picioare la fel)"},
    {.name = "--track-dots",
     .flag = &Options::trackDots,
     .help = "in stilul almanac, un punct pe drum la fiecare pas"},
    {.name = "--overview",
     .flag = &Options::overview,
     .help = "cu --style almanac: cele sapte planete pe o singura harta in benzi,\n"
             "anul lor dintr-o privire; din raspunsurile unei harti in benzi\n"
             "(anul, pasul, stelele, constelatiile, deltamax), planeta aleasa\n"
             "nu conteaza"},
    {.name = "--ephemeris",
     .kind = OptionKind::Choice,
     .choices = kEphemerides,
     .wrong = "metoda gresita"},
    {.name = "--equinox",
     .placeholder = "AN",
     .kind = OptionKind::Real,
     .real = &Options::equinox,
     .least = kEarliestEquinox,
     .most = kLatestEquinox,
     .wrong = "echinoctiu gresit",
     .reportNamesOption = true,
     .expected = "un an de la 1000 la 3000, de exemplu 2027 sau 2027.5",
     .help = "echinoctiul mediu al drumului planetei, un an de la 1000 la 3000\n"
             "(2027 sau 2027.5), in locul celui din catalog"},
    {.name = "--no-window",
     .flag = &Options::noWindow,
     .help = "fara fereastra: desenul ramine in memorie, pentru fisiere"},
    {.name = "--batch",
     .flag = &Options::batch,
     .help = "raspunsurile din intrare, fara intrebari scrise, un singur desen\n"
             "scris in fisier (cere --png, --svg sau --pdf), apoi iesire"},
    {.name = "--labels",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::labelsPath,
     .excludes = "--auto-labels",
     .help = "cele 26 de corectii ale etichetelor (x[1] y[1] ... x[13] y[13])\n"
             "din FISIER, de la primul desen"},
    {.name = "--save-labels",
     .placeholder = "FISIER",
     .kind = OptionKind::FileName,
     .text = &Options::saveLabelsPath,
     .help = "scrie corectiile in FISIER dupa fiecare introducere, dupa\n"
             "alegerea automata si dupa etichetele mutate in fereastra"},
    {.name = "--auto-labels",
     .flag = &Options::autoLabels,
     .help = "alege corectiile automat inainte de primul desen"},
    {.name = "--auto-field",
     .flag = &Options::autoField,
     .help = "planetele 4 la 7: cimpul (centru, latime, inaltime) ales de\n"
             "program in jurul drumului anului, cu proportiile cadrului; cele\n"
             "noua raspunsuri se scriu pe iesire (cu --batch numai ele, de\n"
             "adaugat la fisierul de raspunsuri) si nu se mai citesc"},
    {.name = "--auto-limit",
     .flag = &Options::autoLimit,
     .help = "magnitudinea limita aleasa de program pentru pagina almanahului\n"
             "pe --paper: 6 pe banda; la un cimp cea mai slaba dintre 9, 8,5 si 8\n"
             "la care stelele din cadru sint cel mult 12 pe cm patrat, dar nu mai\n"
             "stralucitoare decit planeta cea mai slaba din an plus 1,5; se scrie\n"
             "pe iesire dupa celelalte raspunsuri (cu --batch numai ea, de pus in\n"
             "raspunsuri la locul ei) si nu se mai citeste"},
    {.name = "--help", .alias = "-h", .flag = &Options::help, .help = "acest text"},
    {.name = "--version", .flag = &Options::version, .help = "versiunea programului"},
};

}  // namespace

// The span views the static array without copying, so it and the addresses of its rows stay valid
// for the whole run. Its length comes from the array, and a new row needs no count changed.
std::span<const OptionRow> OptionTable() { return kOptionTable; }

// Compares whole spellings, case included, so "--png" does not match "--png-scale". The result
// points into the table and is not the caller's to free. WriteUsage dereferences the result for a
// row's excludes unchecked, so that text must stay the exact name of a row, as "--auto-labels" is
// for --labels.
const OptionRow* FindOptionRow(std::string_view name) {
  // Taken by reference because the address is returned: that of a copy would dangle. The first
  // match wins, so a repeated spelling would hide the later row.
  for (const OptionRow& row : kOptionTable) {
    // Having a string_view on the left makes these comparisons of text, not of pointers. The null
    // test must come first, as a string_view cannot be built from a null pointer and most rows
    // have no alias. "-h" fails against "--help", then matches that row's alias and gives the same
    // row.
    if (name == row.name || (row.alias != nullptr && name == row.alias)) return &row;
  }
  // Reached for an empty name, for "--PNG", and for "--png=a.png" when the value was not cut off
  // first.
  return nullptr;
}

}  // namespace traseu
