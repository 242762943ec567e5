// Rebuilds the mortality tables the life-annuity factors compute with:
// resources/etc/ini/Sterftetafel.ini (both sexes, ages 0..107),
// SterftetafelMan.ini and SterftetafelVrouw.ini (ages 0..120).
//
// No published table is shipped. Each table follows the Gompertz-Makeham law
//     l(x) = 10,000,000 * exp(-A*x - B/ln(c) * (c^x - 1)),
// rounded to whole survivors. A (the age-independent hazard) is fixed at
// 0.0005. For the table of both sexes c and B are fitted so that l(107) = 48
// and the life expectancy at birth is 81.7 years; the tables of men and women
// keep that A and c and fit B alone, to 80.2 and 83.2 years. The life
// expectancy at age x is taken as (l(x+1) + ... + l(last age)) / l(x) + 0.5.
//
// Build and run from the top of the tree (no Qt, no build system needed):
//     g++ -std=c++20 -O2 -o /tmp/sterftetafels scripts/sterftetafels.cpp
//     /tmp/sterftetafels resources/etc/ini
// writes the three files into the folder. With --controleer in front of the
// folder it writes nothing and exits with 1 when a file there differs from
// what it would write (the test suite runs it so).

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kWortel = 10'000'000.0; // l(0)
constexpr double kA = 0.0005;

struct Wet
{
    double A, B, c;
    double levenden(int x) const { return kWortel * std::exp(-A * x - B / std::log(c) * (std::pow(c, x) - 1.0)); }
};

std::vector<double> tafel(const Wet &w, int laatste)
{
    std::vector<double> l;
    for (int x = 0; x <= laatste; ++x)
        l.push_back(std::round(w.levenden(x)));
    return l;
}

double levensverwachting(const Wet &w, int laatste)
{
    double som = 0.0;
    for (int x = 1; x <= laatste; ++x)
        som += w.levenden(x);
    return som / kWortel + 0.5;
}

// The root of an increasing or decreasing function between lo and hi.
double bisectie(const std::function<double(double)> &f, double lo, double hi)
{
    const bool stijgend = f(hi) > f(lo);
    for (int ronde = 0; ronde < 200; ++ronde) {
        const double m = (lo + hi) / 2.0;
        if ((f(m) < 0.0) == stijgend)
            lo = m;
        else
            hi = m;
    }
    return (lo + hi) / 2.0;
}

// B for which l(107) = 48 at a given c.
double bVoorAnker(double c)
{
    return bisectie([c](double B) { return Wet{kA, B, c}.levenden(107) - 48.0; }, 1e-12, 1e-1);
}

struct Bestand
{
    std::string naam;
    std::string omschrijving;
    std::string anker;
    Wet wet;
    int laatste;
};

std::string getal(double x, int cijfers)
{
    std::ostringstream s;
    s.precision(cijfers);
    s << x;
    std::string t = s.str();
    for (char &ch : t)
        if (ch == '.')
            ch = ',';
    return t;
}

std::string tekst(const Bestand &b)
{
    std::ostringstream s;
    s << "; Sterftetafel " << b.omschrijving << ": het aantal levenden l(x) op leeftijd x, van\n"
      << "; 0 tot en met " << b.laatste << " jaar, uit 10.000.000 levendgeborenen.\n"
      << ";\n"
      << "; SCHATTING: dit is geen gepubliceerde sterftetafel. De waarden volgen de wet\n"
      << "; van Gompertz-Makeham, afgerond op hele aantallen:\n"
      << ";     l(x) = 10.000.000 * exp(-A*x - B/ln(c) * (c^x - 1))\n"
      << ";     A = " << getal(b.wet.A, 10) << "   B = " << getal(b.wet.B, 10) << "   c = " << getal(b.wet.c, 10)
      << "\n"
      << "; " << b.anker << "\n"
      << "; Levensverwachting op leeftijd x: (l(x+1) + ... + l(" << b.laatste << ")) / l(x) + 0,5.\n"
      << ";\n"
      << "; Gemaakt door scripts/sterftetafels.cpp, dat deze bestanden opnieuw maakt.\n"
      << "; Een echte tafel in dezelfde vorm (sectie [Sterftetafel], leeftijd=aantal,\n"
      << "; aaneengesloten vanaf 0, niet stijgend) met dezelfde bestandsnaam in de\n"
      << "; ini-map vervangt deze zonder wijziging van het programma.\n"
      << "\n[Sterftetafel]\n";
    const std::vector<double> l = tafel(b.wet, b.laatste);
    for (std::size_t x = 0; x < l.size(); ++x)
        s << x << '=' << static_cast<long long>(l[x]) << "\n";
    return s.str();
}

std::vector<Bestand> bestanden()
{
    // Both sexes: c such that, with B fitted to the anchor, the expectancy is 81.7.
    const double c = bisectie(
        [](double c) { return levensverwachting(Wet{kA, bVoorAnker(c), c}, 107) - 81.7; }, 1.10, 1.20);
    const Wet uniseks{kA, bVoorAnker(c), c};
    auto perGeslacht = [c](double verwachting) {
        const double B = bisectie(
            [c, verwachting](double B) { return levensverwachting(Wet{kA, B, c}, 120) - verwachting; }, 1e-12,
            1e-1);
        return Wet{kA, B, c};
    };
    return {
        {"Sterftetafel.ini", "mannen en vrouwen samen",
         "B en c zo dat l(107) = 48 en de levensverwachting bij geboorte 81,7 jaar is.", uniseks, 107},
        {"SterftetafelMan.ini", "mannen",
         "A en c als de tafel voor mannen en vrouwen samen; B zo dat de levensverwachting\n"
         "; bij geboorte 80,2 jaar is.",
         perGeslacht(80.2), 120},
        {"SterftetafelVrouw.ini", "vrouwen",
         "A en c als de tafel voor mannen en vrouwen samen; B zo dat de levensverwachting\n"
         "; bij geboorte 83,2 jaar is.",
         perGeslacht(83.2), 120},
    };
}

std::string lees(const std::string &pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return in ? s.str() : std::string();
}

} // namespace

int main(int argc, char **argv)
{
    const bool controleer = argc == 3 && std::string(argv[1]) == "--controleer";
    if (argc != 2 && !controleer) {
        std::cerr << "Gebruik: sterftetafels [--controleer] <map>\n";
        return 2;
    }
    const std::string map = argv[argc - 1];
    int uitkomst = 0;
    for (const Bestand &b : bestanden()) {
        const std::string pad = map + "/" + b.naam;
        const std::string inhoud = tekst(b);
        if (controleer) {
            if (lees(pad) != inhoud) {
                std::cerr << pad << " wijkt af van wat de generator maakt\n";
                uitkomst = 1;
            }
            continue;
        }
        std::ofstream uit(pad, std::ios::binary);
        uit << inhoud;
        if (!uit) {
            std::cerr << "Kan " << pad << " niet schrijven\n";
            return 1;
        }
        std::cout << pad << ": levensverwachting " << levensverwachting(b.wet, b.laatste) << "\n";
    }
    return uitkomst;
}
