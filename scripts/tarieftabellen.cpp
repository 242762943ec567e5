// Rebuilds the built-in tariff tables of the term-life and savings modules,
// the funeral premium modules and the housing income-protection handlers that price in the program's own
// code: resources/tarieven/*.tarief.
//
// Only a few values of each published tariff are known ("telling values");
// every file made here is a placeholder, marked so in its header. A table
// with known values follows a smooth law solved exactly through them (see
// doorPunten), so the known values come out unchanged (they are written as
// given). A table without known values is its nearest sibling times a factor
// stated in its section. The mortality tables (one column, by age) are
// log-linear between the known ages. The disability table is known in full.
//
// Format (read by the program, TariefTabelT): sections [name] with
// leeftijden=<first>-<last>, optionally looptijden=<first>-<last>, then one
// line per age: <age>=<value> <value> ... (one value per duration). Lines
// starting with ';' are comments. A real table in the same form replaces a
// file without a change of the program.
//
// Build and run from the top of the tree (no Qt, no build system needed):
//     g++ -std=c++20 -O2 -o /tmp/tarieftabellen scripts/tarieftabellen.cpp
//     /tmp/tarieftabellen resources/tarieven
// With --controleer in front of the folder it writes nothing and exits with
// 1 when a file there differs from what it would write (the test suite runs
// it so).

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Punt
{
    int leeftijd;
    int duur;
    double waarde;
};

struct Tabel
{
    std::string naam;
    int eersteLeeftijd, laatsteLeeftijd;
    int eersteDuur, laatsteDuur; // both 0: one column
    int decimalen;
    std::string herkomst;        // one comment line on how it was made
    std::vector<double> waarden; // row-major
    double &at(int l, int d)
    {
        const int kolommen = eersteDuur == 0 && laatsteDuur == 0 ? 1 : laatsteDuur - eersteDuur + 1;
        return waarden[std::size_t((l - eersteLeeftijd) * kolommen + (kolommen == 1 ? 0 : d - eersteDuur))];
    }
};

// Solves A x = b (n at most 4) by elimination with pivoting.
std::vector<double> los(std::vector<std::vector<double>> A, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k]))
                p = i;
        std::swap(A[k], A[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            s -= A[k][j] * x[j];
        x[k] = s / A[k][k];
    }
    return x;
}

double afgerond(double v, int decimalen)
{
    const double f = std::pow(10.0, decimalen);
    return std::round(v * f) / f;
}

// The duration slope of the three-value law (ln per year of duration).
constexpr double kDuurHelling = 0.02;

// A table through its known values; cells for which nul(age, duration) holds
// are 0 (beyond the tariff). Four known (non-zero) values: the log-bilinear
// law ln v = a + b*age + c*duration + d*age*duration. Three: ln v = a +
// b*age + c*age^2 + 0.02*duration (a Gompertz-like rise with age; three
// values alone leave the duration slope open, so it is fixed).
Tabel doorPunten(const std::string &naam, std::array<int, 4> bereik, const std::vector<Punt> &punten,
                 const std::function<bool(int, int)> &nul = {})
{
    Tabel t{naam, bereik[0], bereik[1], bereik[2], bereik[3], 2, {}, {}};
    std::vector<Punt> bekend;
    for (const Punt &p : punten)
        if (p.waarde > 0)
            bekend.push_back(p);
    const bool vierTermen = bekend.size() == 4;
    const auto termen = [vierTermen](int l, int d) -> std::vector<double> {
        if (vierTermen)
            return {1.0, double(l), double(d), double(l) * d};
        return {1.0, double(l), double(l) * l};
    };
    const auto vast = [vierTermen](int d) { return vierTermen ? 0.0 : kDuurHelling * d; };
    std::vector<std::vector<double>> A;
    std::vector<double> b;
    for (const Punt &p : bekend) {
        A.push_back(termen(p.leeftijd, p.duur));
        b.push_back(std::log(p.waarde) - vast(p.duur));
    }
    const std::vector<double> x = los(A, b);
    t.waarden.assign(std::size_t((t.laatsteLeeftijd - t.eersteLeeftijd + 1) * (t.laatsteDuur - t.eersteDuur + 1)), 0);
    for (int l = t.eersteLeeftijd; l <= t.laatsteLeeftijd; ++l)
        for (int d = t.eersteDuur; d <= t.laatsteDuur; ++d) {
            const std::vector<double> r = termen(l, d);
            double e = vast(d);
            for (std::size_t k = 0; k < r.size(); ++k)
                e += x[k] * r[k];
            t.at(l, d) = nul && nul(l, d) ? 0.0 : afgerond(std::exp(e), 2);
        }
    for (const Punt &p : punten)
        t.at(p.leeftijd, p.duur) = p.waarde;
    std::ostringstream h;
    h << (vierTermen ? "; ln v = a + b*leeftijd + c*looptijd + d*leeftijd*looptijd"
                     : "; ln v = a + b*leeftijd + c*leeftijd^2 + 0,02*looptijd")
      << ", exact door de bekende waarden:";
    for (const Punt &p : punten)
        h << " (" << p.leeftijd << ", " << p.duur << ") = " << p.waarde;
    t.herkomst = h.str();
    return t;
}

// A sibling's values times a factor.
Tabel afgeleid(const std::string &naam, const Tabel &bron, double factor, const std::string &factorTekst)
{
    Tabel t = bron;
    t.naam = naam;
    for (double &v : t.waarden)
        v = afgerond(v * factor, t.decimalen);
    t.herkomst = "; afgeleid: [" + bron.naam + "] x " + factorTekst;
    return t;
}

// A one-column table by age, log-linear between the known ages; from
// eenVanaf on every value is 1.
Tabel sterfte(const std::string &naam, const std::vector<std::pair<int, double>> &bekend, int eenVanaf,
              int eerste = 16, int laatste = 119)
{
    Tabel t{naam, eerste, laatste, 0, 0, 10, {}, std::vector<double>(std::size_t(laatste - eerste + 1), 0)};
    for (int x = eerste; x <= laatste; ++x) {
        double v = 1.0;
        if (x < eenVanaf) {
            std::size_t i = 0;
            while (i + 1 < bekend.size() && bekend[i + 1].first <= x)
                ++i;
            if (bekend[i].first == x || i + 1 >= bekend.size()) {
                v = bekend[i].second;
            } else {
                const auto [x0, v0] = bekend[i];
                const auto [x1, v1] = bekend[i + 1];
                const double w = double(x - x0) / double(x1 - x0);
                v = afgerond(std::exp(std::log(v0) + w * (std::log(v1) - std::log(v0))), 10);
            }
        }
        t.at(x, 0) = v;
    }
    std::ostringstream h;
    h << "; log-lineair tussen de bekende leeftijden:";
    for (const auto &[x, q] : bekend)
        h << ' ' << x;
    h << "; 1 vanaf " << eenVanaf;
    t.herkomst = h.str();
    return t;
}

std::string getal(double v, int decimalen)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

struct Bestand
{
    std::string naam;
    std::string kop; // what the tables are
    bool plaatshouder;
    std::vector<Tabel> tabellen;
    // How a placeholder was made, when not by the standard law (comment
    // lines, each starting with "; ").
    std::string uitleg = {};
};

std::string tekst(const Bestand &b)
{
    std::ostringstream s;
    s << "; " << b.kop << "\n;\n";
    if (b.plaatshouder && !b.uitleg.empty()) {
        s << b.uitleg;
    } else if (b.plaatshouder) {
        s << "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Van elke tabel zijn alleen\n"
          << "; enkele waarden bekend; die staan er ongewijzigd in. De andere waarden volgen\n"
          << "; een gladde wet exact door die waarden (de wet staat in de sectie), afgerond op\n"
          << "; 2 decimalen. Een tabel zonder bekende waarden is een verwante tabel maal de\n"
          << "; factor die in haar sectie staat.\n";
    } else {
        s << "; Deze tabellen zijn volledig bekend, op de sterftetafels na: die zijn een\n"
          << "; PLAATSHOUDER, log-lineair tussen de bekende leeftijden (zie hun secties).\n";
    }
    s << ";\n"
      << "; Gemaakt door scripts/tarieftabellen.cpp, dat deze bestanden opnieuw maakt.\n"
      << "; Een echt tarief in dezelfde vorm (sectie per tabel, leeftijden= en looptijden=,\n"
      << "; een regel per leeftijd met een waarde per looptijd) vervangt dit bestand zonder\n"
      << "; wijziging van het programma.\n";
    for (const Tabel &t : b.tabellen) {
        s << "\n[" << t.naam << "]\n" << t.herkomst << "\n";
        s << "leeftijden=" << t.eersteLeeftijd << '-' << t.laatsteLeeftijd << "\n";
        const bool kolommen = !(t.eersteDuur == 0 && t.laatsteDuur == 0);
        if (kolommen)
            s << "looptijden=" << t.eersteDuur << '-' << t.laatsteDuur << "\n";
        const int breedte = kolommen ? t.laatsteDuur - t.eersteDuur + 1 : 1;
        for (int l = t.eersteLeeftijd; l <= t.laatsteLeeftijd; ++l) {
            s << l << '=';
            for (int k = 0; k < breedte; ++k)
                s << (k ? " " : "") << getal(t.waarden[std::size_t((l - t.eersteLeeftijd) * breedte + k)], t.decimalen);
            s << "\n";
        }
    }
    return s.str();
}

// ---- Florius term life: rate (per 10,000 a year) and add-on (a year) ------------------------

std::vector<Tabel> floriusRisico()
{
    constexpr std::array<int, 4> bereik{18, 80, 10, 30};
    struct Bekend
    {
        const char *naam;
        double tarief[4];
        double opslag[4];
    };
    const Bekend bekend[] = {
        {"bruto-gelijkblijvend-man-nietroker", {4.22, 16.11, 200.30, 1013.56}, {68.18, 63.15, 62.81, 69.05}},
        {"bruto-gelijkblijvend-man-roker", {6.33, 34.17, 304.94, 1344.22}, {63.42, 63.23, 63.54, 71.58}},
        {"bruto-annuitair-man-nietroker", {5.74, 11.09, 136.54, 904.37}, {140.70, 75.02, 65.08, 69.10}},
        {"netto-gelijkblijvend-nietroker-laag", {2.08, 9.26, 166.32, 792.96}, {49.50, 39.05, 53.98, 53.98}},
        {"netto-gelijkblijvend-roker-laag", {3.54, 20.55, 274.08, 1080.98}, {53.35, 41.25, 57.51, 57.51}},
        {"netto2l-gelijkblijvend-nietroker-laag", {1.71, 7.94, 144.80, 751.35}, {44.00, 34.10, 51.14, 51.14}},
    };
    const int leeftijden[4] = {18, 40, 60, 80};
    const int duren[4] = {10, 20, 30, 30};
    std::map<std::string, Tabel> t;
    std::vector<std::string> volgorde;
    auto zet = [&](Tabel aTabel) {
        volgorde.push_back(aTabel.naam);
        t[aTabel.naam] = std::move(aTabel);
    };
    for (const Bekend &b : bekend)
        for (int soort = 0; soort < 2; ++soort) {
            std::vector<Punt> p;
            for (int i = 0; i < 4; ++i)
                p.push_back({leeftijden[i], duren[i], soort == 0 ? b.tarief[i] : b.opslag[i]});
            zet(doorPunten(std::string(b.naam) + (soort == 0 ? "-tarief" : "-opslag"), bereik, p));
        }
    // A pair from a sibling pair: the rate times a factor, the add-on times
    // another.
    auto paar = [&](const std::string &naam, const std::string &bron, double tarief, const char *tariefTekst,
                    double opslag, const char *opslagTekst) {
        zet(afgeleid(naam + "-tarief", t.at(bron + "-tarief"), tarief, tariefTekst));
        zet(afgeleid(naam + "-opslag", t.at(bron + "-opslag"), opslag, opslagTekst));
    };
    // Gross: women at 80 % of the men's rate; the annuity smokers at 1.6 times
    // the non-smokers' rate.
    paar("bruto-annuitair-man-roker", "bruto-annuitair-man-nietroker", 1.6, "1,6 (roker)", 1.0, "1");
    for (const char *rook : {"nietroker", "roker"})
        for (const char *dekking : {"gelijkblijvend", "annuitair"})
            paar(std::string("bruto-") + dekking + "-vrouw-" + rook, std::string("bruto-") + dekking + "-man-" + rook,
                 0.8, "0,8 (vrouw)", 1.0, "1");
    // Net, one and two lives: the two-lives smokers at 1.6 times the
    // non-smokers; annuity-decreasing cover at 70 % of level cover; the amount
    // bands 100,000 to 150,000 and above at 95 % and 90 % of the rate below.
    paar("netto2l-gelijkblijvend-roker-laag", "netto2l-gelijkblijvend-nietroker-laag", 1.6, "1,6 (roker)", 1.0, "1");
    for (const char *soort : {"netto", "netto2l"})
        for (const char *rook : {"nietroker", "roker"}) {
            const std::string gel = std::string(soort) + "-gelijkblijvend-" + rook;
            const std::string ann = std::string(soort) + "-annuitair-" + rook;
            paar(ann + "-laag", gel + "-laag", 0.7, "0,7 (annuitair dalend)", 1.0, "1");
            for (const std::string &basis : {gel, ann}) {
                paar(basis + "-midden", basis + "-laag", 0.95, "0,95 (100.000 tot en met 150.000)", 1.0, "1");
                paar(basis + "-hoog", basis + "-laag", 0.9, "0,9 (boven 150.000)", 1.0, "1");
            }
        }
    std::vector<Tabel> uit;
    for (const std::string &n : volgorde)
        uit.push_back(t.at(n));
    return uit;
}

// ---- Florius savings: risk per 10,000 --------------------------------------------------------

std::vector<Tabel> floriusSpaar()
{
    struct Bekend
    {
        const char *naam;
        double waarde[3];
    };
    const Bekend bekend[] = {
        {"man-nietroker", {0.75, 1.57, 22.77}},          {"man-roker", {0.88, 2.90, 32.77}},
        {"vrouw-nietroker", {0.60, 1.29, 13.82}},        {"vrouw-roker", {0.65, 2.30, 22.12}},
        {"tweelevens-nietroker", {0.86, 2.52, 30.97}},   {"tweelevens-roker", {1.03, 4.67, 45.96}},
    };
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend)
        uit.push_back(doorPunten(b.naam, {18, 60, 5, 30},
                                 {{18, 5, b.waarde[0]}, {40, 20, b.waarde[1]}, {60, 30, b.waarde[2]}}));
    return uit;
}

// ---- BLG: risk per 10,000 a year; 0 beyond the tariff ------------------------------------------

std::vector<Tabel> blgRisico()
{
    struct Bekend
    {
        const char *naam;
        double waarde[3];
    };
    const Bekend bekend[] = {
        {"eenleven-nietroker", {18.24, 33.24, 249.96}},
        {"eenleven-roker", {18.84, 39.96, 232.68}},
        {"tweelevens-nietrokers", {21.96, 48.96, 411.60}},
        {"tweelevens-rokers", {24.00, 66.12, 428.52}},
    };
    // The tariff ends at an end age of 85 (age plus duration): the known
    // values price 60 with 25 years and mark 70 with 30 years beyond it.
    const auto voorbij = [](int l, int d) { return l + d > 85; };
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        Tabel t = doorPunten(b.naam, {13, 80, 5, 30},
                             {{18, 10, b.waarde[0]}, {40, 20, b.waarde[1]}, {60, 25, b.waarde[2]}, {70, 30, 0.0}},
                             voorbij);
        t.herkomst += "\n; 0 (buiten het tarief) waar leeftijd + looptijd boven 85 ligt";
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- Bouwfonds: rate (per 10,000 a year) and add-on (a year) ----------------------------------

std::vector<Tabel> bouwfondsRisico()
{
    struct Bekend
    {
        const char *naam;
        double tarief[4];
        double opslag[4];
    };
    const Bekend bekend[] = {
        {"gelijkblijvend-man-nietroker", {2.97, 10.12, 38.15, 129.56}, {49.47, 101.12, 151.32, 178.92}},
        {"gelijkblijvend-man-roker", {5.53, 14.14, 62.61, 164.70}, {92.06, 108.59, 117.98, 117.76}},
        {"gelijkblijvend-vrouw-nietroker", {1.56, 7.38, 27.12, 79.10}, {56.47, 99.69, 140.55, 166.50}},
        {"annuitair-man-nietroker", {4.17, 7.67, 24.83, 83.80}, {112.77, 113.06, 139.59, 173.22}},
    };
    const int leeftijden[4] = {20, 30, 40, 50};
    const int duren[4] = {10, 20, 30, 30};
    std::map<std::string, Tabel> t;
    std::vector<std::string> volgorde;
    auto zet = [&](Tabel aTabel) {
        volgorde.push_back(aTabel.naam);
        t[aTabel.naam] = std::move(aTabel);
    };
    for (const Bekend &b : bekend)
        for (int soort = 0; soort < 2; ++soort) {
            std::vector<Punt> p;
            for (int i = 0; i < 4; ++i)
                p.push_back({leeftijden[i], duren[i], soort == 0 ? b.tarief[i] : b.opslag[i]});
            zet(doorPunten(std::string(b.naam) + (soort == 0 ? "-tarief" : "-opslag"), {20, 50, 10, 30}, p));
        }
    auto paar = [&](const std::string &naam, const std::string &bron, double tarief, const char *tekst) {
        zet(afgeleid(naam + "-tarief", t.at(bron + "-tarief"), tarief, tekst));
        zet(afgeleid(naam + "-opslag", t.at(bron + "-opslag"), 1.0, "1"));
    };
    // Women smokers at 1.4 times the women non-smokers' rate (about the men's
    // ratio); annuity-decreasing smokers at 1.4 times, women at 70 % of men.
    paar("gelijkblijvend-vrouw-roker", "gelijkblijvend-vrouw-nietroker", 1.4, "1,4 (roker)");
    paar("annuitair-man-roker", "annuitair-man-nietroker", 1.4, "1,4 (roker)");
    paar("annuitair-vrouw-nietroker", "annuitair-man-nietroker", 0.7, "0,7 (vrouw)");
    paar("annuitair-vrouw-roker", "annuitair-man-roker", 0.7, "0,7 (vrouw)");
    std::vector<Tabel> uit;
    for (const std::string &n : volgorde)
        uit.push_back(t.at(n));
    return uit;
}

// ---- Cordares: monthly mortality and the disability rate --------------------------------------

std::vector<Tabel> cordares()
{
    const int leeftijden[] = {16, 30, 40, 50, 60, 70, 80, 85, 90, 100};
    const double q[4][10] = {
        {0.00005655, 0.00006002, 0.00009211, 0.00020496, 0.00051734, 0.00154201, 0.0048061, 0.00840038, 1, 1},
        {0.00003401, 0.00004094, 0.00007563, 0.00015286, 0.00030056, 0.00076259, 0.00256234, 0.00529448, 1, 1},
        {0.00006786, 0.00007202, 0.00012008, 0.00035235, 0.00104515, 0.00328539, 0.00880221, 0.01294175, 0.0248656,
         0.14475465},
        {0.00004081, 0.00004913, 0.00009076, 0.00027207, 0.00068508, 0.00188866, 0.00551597, 0.00914544, 0.01721696,
         0.07564774},
    };
    const char *namen[4] = {"sterfte-man-nietroker", "sterfte-vrouw-nietroker", "sterfte-man-roker",
                            "sterfte-vrouw-roker"};
    std::vector<Tabel> uit;
    for (int t = 0; t < 4; ++t) {
        const bool roker = t >= 2;
        std::vector<std::pair<int, double>> bekend;
        for (int i = 0; i < 10; ++i)
            if (q[t][i] < 1)
                bekend.push_back({leeftijden[i], q[t][i]});
        uit.push_back(sterfte(namen[t], bekend, roker ? 101 : 86));
    }
    Tabel ao{"arbeidsongeschiktheid", 30, 75, 0, 0, 4, "; volledig bekend", std::vector<double>(46, 0.0425)};
    const double vanaf56[] = {0.0442, 0.0459, 0.0477, 0.0495, 0.0514, 0.0534, 0.0555, 0.0577, 0.0601, 0.0628,
                              0.0656, 0.0686, 0.0718, 0.0753, 0.079,  0.0829, 0.0871, 0.0916, 0.0963, 0.1012};
    for (int x = 56; x <= 75; ++x)
        ao.at(x, 0) = vanaf56[x - 56];
    uit.push_back(ao);
    return uit;
}

// ---- Shared: log-linear between known points --------------------------------------------------

// ln v linear between the known (x, v) points, sorted by x; flat outside.
double logLineair(const std::vector<std::pair<int, double>> &bekend, double x)
{
    if (x <= bekend.front().first)
        return std::log(bekend.front().second);
    if (x >= bekend.back().first)
        return std::log(bekend.back().second);
    std::size_t i = 0;
    while (i + 1 < bekend.size() && bekend[i + 1].first <= x)
        ++i;
    const auto [x0, v0] = bekend[i];
    const auto [x1, v1] = bekend[i + 1];
    const double w = (x - x0) / double(x1 - x0);
    return std::log(v0) + w * (std::log(v1) - std::log(v0));
}

// ---- Direktbank: monthly risk per 10,000 by age 15..60 and term 15..30 -------------------------

std::vector<Tabel> direktbank()
{
    struct Bekend
    {
        const char *naam;
        double bij15;
        double bij45[4];
        double bij60[4];
    };
    const Bekend bekend[] = {
        {"eenleven", 1.77, {4.20, 4.80, 6.14, 7.44}, {15.72, 19.71, 25.43, 29.36}},
        {"eenleven-roker", 1.78, {4.96, 5.62, 6.93, 8.10}, {15.79, 19.71, 25.43, 29.36}},
        {"tweelevens", 2.09, {6.24, 7.53, 9.96, 12.09}, {26.89, 33.51, 41.44, 45.82}},
        {"tweelevens-roker", 2.19, {8.27, 9.83, 11.98, 14.57}, {29.90, 35.89, 41.86, 46.87}},
    };
    const int duren[4] = {15, 20, 25, 30};
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        Tabel t{b.naam, 15, 60, 15, 30, 2, {}, std::vector<double>(46 * 16, 0.0)};
        // Per known term log-linear in age through 15, 45 and 60; the terms
        // between log-linear between their known neighbours.
        double lnKolom[4][46];
        for (int k = 0; k < 4; ++k)
            for (int l = 15; l <= 60; ++l)
                lnKolom[k][l - 15] = logLineair({{15, b.bij15}, {45, b.bij45[k]}, {60, b.bij60[k]}}, l);
        for (int l = 15; l <= 60; ++l)
            for (int d = 15; d <= 30; ++d) {
                const int k = std::min(2, (d - 15) / 5);
                const double w = (d - duren[k]) / 5.0;
                t.at(l, d) = afgerond(std::exp(lnKolom[k][l - 15] + w * (lnKolom[k + 1][l - 15] - lnKolom[k][l - 15])), 2);
            }
        for (int k = 0; k < 4; ++k) {
            t.at(45, duren[k]) = b.bij45[k];
            t.at(60, duren[k]) = b.bij60[k];
        }
        std::ostringstream h;
        h << "; log-lineair in leeftijd door 15, 45 en 60 per bekende looptijd (15, 20, 25, 30),"
          << " log-lineair in looptijd daartussen; bekend: 15 = " << b.bij15 << " bij elke looptijd";
        t.herkomst = h.str();
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- SNS: yearly risk per 10,000 by age 12..65 and term 10..50, age + term at most 75 ----------

std::vector<Tabel> sns()
{
    struct Bekend
    {
        const char *naam;
        double waarde[6]; // ages 18, 30, 40, 50 at 20 years; 60 and 65 at 10 years
    };
    const Bekend bekend[] = {
        {"eenleven-nietroker", {13.41, 17.27, 33.07, 79.66, 130.57, 210.68}},
        {"eenleven-roker", {13.86, 17.84, 34.09, 82.16, 134.66, 217.16}},
        {"tweelevens-nietroker", {12.05, 15.57, 29.66, 71.48, 117.16, 188.98}},
        {"tweelevens-roker", {13.41, 17.27, 33.07, 79.66, 130.57, 210.68}},
    };
    const int leeftijden[6] = {18, 30, 40, 50, 60, 65};
    const int duren[6] = {20, 20, 20, 20, 10, 10};
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        // The age law at a term of 20 years; each year of term more adds 2 %
        // (ln 0,02), so the values known at 10 years count 0,2 higher.
        std::vector<std::pair<int, double>> bij20;
        for (int i = 0; i < 6; ++i)
            bij20.push_back({leeftijden[i], b.waarde[i] * std::exp(kDuurHelling * (20 - duren[i]))});
        Tabel t{b.naam, 12, 65, 10, 50, 2, {}, std::vector<double>(54 * 41, 0.0)};
        for (int l = 12; l <= 65; ++l)
            for (int d = 10; d <= 50; ++d)
                t.at(l, d) = l + d > 75 ? 0.0 : afgerond(std::exp(logLineair(bij20, l) + kDuurHelling * (d - 20)), 2);
        for (int i = 0; i < 6; ++i)
            t.at(leeftijden[i], duren[i]) = b.waarde[i];
        t.herkomst = "; ln v = log-lineair in leeftijd door de bekende waarden (18, 30, 40, 50 bij 20 jaar;"
                     " 60, 65 bij 10 jaar) + 0,02*(looptijd - 20); onder 18 als 18\n"
                     "; 0: geen record (leeftijd + looptijd boven 75)";
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- Woonfonds: monthly risk (hundredths of a euro per 1,000,000) by age in months -------------

std::vector<Tabel> woonfonds()
{
    const int nietRoker[61] = {892,    1070,   1273,   1489,   1683,   1835,   1948,   2015,   2018,   2020,   2042,
                               2062,   2080,   2138,   2242,   2351,   2465,   2584,   2708,   2838,   3002,   3204,
                               3451,   3717,   4052,   4416,   4814,   5247,   5719,   6291,   6983,   7751,   8682,
                               9723,   10890,  12050,  13331,  14747,  16104,  17574,  19164,  20884,  22740,  24742,
                               26895,  29210,  32423,  35990,  39949,  44343,  49221,  54635,  61592,  68368,  76472,
                               85532,  95659,  106980, 120520, 135745, 152861};
    const int roker[61] = {1237,   1484,   1781,   2119,   2437,   2705,   2900,   3059,   3126,   3193,   3260,
                           3293,   3354,   3481,   3684,   3899,   4165,   4448,   4750,   5072,   5465,   5887,
                           6341,   6830,   7445,   8115,   8845,   9641,   10605,  11772,  13184,  14898,  16835,
                           19023,  21496,  23998,  26550,  29369,  32071,  34686,  37488,  40487,  43693,  46689,
                           49394,  52208,  56907,  62028,  68231,  75054,  82560,  90816,  101458, 110589, 121469,
                           133412, 146521, 160909, 179642, 204157, 231970};
    std::vector<Tabel> uit;
    for (const auto &[naam, jaren] : {std::pair{"nietroker", nietRoker}, std::pair{"roker", roker}}) {
        Tabel t{naam, 180, 900, 0, 0, 0, {}, std::vector<double>(721, 0.0)};
        for (int m = 180; m <= 900; ++m) {
            const int j = (m - 180) / 12;
            const int rest = (m - 180) % 12;
            t.at(m, 0) = rest == 0 ? jaren[j] : std::round(jaren[j] + (jaren[j + 1] - jaren[j]) * rest / 12.0);
        }
        t.herkomst = "; index: leeftijd in maanden (180 = 15 jaar); de jaarwaarden zijn het tarief, de maanden\n"
                     "; ertussen liggen op de rechte lijn, afgerond op hele getallen";
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- Argenta: survivors by age 0..115 ------------------------------------------------------------

std::vector<Tabel> argenta()
{
    const int leeftijden[13] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 115};
    const double a[13] = {10000000, 9926350, 9898961, 9843467, 9760072, 9550611, 9021279,
                          7648634,  4763485, 1223272, 37990,   66,      1};
    const double b[13] = {10000000, 9929102, 9903910, 9854225, 9775559, 9575196, 9080209,
                          7818368,  5091615, 1425172, 48900,   86,      2};
    std::vector<Tabel> uit;
    for (const auto &[naam, waarden] : {std::pair{"a", a}, std::pair{"b", b}}) {
        std::vector<std::pair<int, double>> bekend;
        for (int i = 0; i < 13; ++i)
            bekend.push_back({leeftijden[i], waarden[i]});
        Tabel t{naam, 0, 115, 0, 0, 0, {}, std::vector<double>(116, 0.0)};
        for (int x = 0; x <= 115; ++x)
            t.at(x, 0) = std::round(std::exp(logLineair(bekend, x)));
        for (int i = 0; i < 13; ++i)
            t.at(leeftijden[i], 0) = waarden[i];
        t.herkomst = "; log-lineair tussen de bekende leeftijden 0, 10, ..., 110 en 115, afgerond op hele getallen";
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- Zwitserleven savings: monthly risk per 10,000 by rating age and term 15..30 ---------------

std::vector<Tabel> zwitserleven()
{
    struct Bekend
    {
        const char *naam;
        int eersteLeeftijd;
        double waarden[3][4]; // ages 30, 45, 60 by terms 15, 20, 25, 30
    };
    const Bekend bekend[] = {
        {"eenleven", 12, {{1.41, 1.32, 1.41, 1.50}, {2.38, 2.73, 3.26, 3.78}, {7.04, 9.24, 12.14, 14.34}}},
        {"eenleven-roker", 12, {{1.50, 1.50, 1.67, 1.76}, {2.99, 3.61, 4.49, 5.28}, {10.30, 13.64, 17.95, 20.77}}},
        {"tweelevens", 16, {{1.76, 1.76, 2.02, 2.20}, {3.70, 4.49, 5.63, 6.69}, {13.02, 17.34, 22.70, 25.96}}},
        {"tweelevens-roker", 16, {{1.94, 2.02, 2.46, 2.82}, {4.93, 6.25, 8.01, 9.50}, {19.45, 26.05, 33.35, 37.05}}},
    };
    const int leeftijden[3] = {30, 45, 60};
    const int duren[4] = {15, 20, 25, 30};
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        const int rijen = 75 - b.eersteLeeftijd + 1;
        Tabel t{b.naam, b.eersteLeeftijd, 75, 15, 30, 2, {}, std::vector<double>(std::size_t(rijen * 16), 0.0)};
        // Per known term: ln v linear in age through 30, 45 and 60, and on
        // the nearest segment's line below 30 and above 60; the terms between
        // log-linear between their known neighbours.
        const auto lnKolom = [&](int k, int l) {
            const int s = l < 45 ? 0 : 1;
            const double l0 = leeftijden[s], l1 = leeftijden[s + 1];
            const double v0 = std::log(b.waarden[s][k]), v1 = std::log(b.waarden[s + 1][k]);
            return v0 + (l - l0) / (l1 - l0) * (v1 - v0);
        };
        for (int l = b.eersteLeeftijd; l <= 75; ++l)
            for (int d = 15; d <= 30; ++d) {
                const int k = std::min(2, (d - 15) / 5);
                const double w = (d - duren[k]) / 5.0;
                t.at(l, d) = afgerond(std::exp(lnKolom(k, l) + w * (lnKolom(k + 1, l) - lnKolom(k, l))), 2);
            }
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < 4; ++k)
                t.at(leeftijden[a], duren[k]) = b.waarden[a][k];
        t.herkomst = "; log-lineair in leeftijd door 30, 45 en 60 per bekende looptijd (15, 20, 25, 30) en op de"
                     " lijn van het naaste stuk daarbuiten, log-lineair in looptijd daartussen";
        uit.push_back(std::move(t));
    }
    return uit;
}

// ---- Shared: a grid of known values ---------------------------------------------------------------

// A table over a grid of known values (waarden[age][term]; the grid's first
// and last age and term are the table's bounds): ln v linear in age between
// the known ages per known term, then linear in term between the known
// terms; the known values stand as given.
Tabel rooster(const std::string &naam, const std::vector<int> &leeftijden, const std::vector<int> &duren,
              const std::vector<std::vector<double>> &waarden)
{
    const int l0 = leeftijden.front(), l1 = leeftijden.back(), d0 = duren.front(), d1 = duren.back();
    Tabel t{naam, l0, l1, d0, d1, 2, {}, std::vector<double>(std::size_t((l1 - l0 + 1) * (d1 - d0 + 1)), 0.0)};
    for (int l = l0; l <= l1; ++l) {
        std::vector<std::pair<int, double>> perDuur;
        for (std::size_t k = 0; k < duren.size(); ++k) {
            std::vector<std::pair<int, double>> kolom;
            for (std::size_t a = 0; a < leeftijden.size(); ++a)
                kolom.push_back({leeftijden[a], waarden[a][k]});
            perDuur.push_back({duren[k], std::exp(logLineair(kolom, l))});
        }
        for (int d = d0; d <= d1; ++d)
            t.at(l, d) = afgerond(std::exp(logLineair(perDuur, d)), 2);
    }
    for (std::size_t a = 0; a < leeftijden.size(); ++a)
        for (std::size_t k = 0; k < duren.size(); ++k)
            t.at(leeftijden[a], duren[k]) = waarden[a][k];
    std::ostringstream h;
    h << "; log-lineair in leeftijd door";
    for (int l : leeftijden)
        h << ' ' << l;
    h << " per bekende looptijd, log-lineair in looptijd tussen";
    for (int d : duren)
        h << ' ' << d;
    t.herkomst = h.str();
    return t;
}

// ---- MoneYou term life: rate (per 10,000 a year) and amount (a year) by age 20..60, term 10..30 ----

std::vector<Tabel> moneyouRisico()
{
    struct Bekend
    {
        const char *naam;
        double tarief[3][3]; // ages 20, 40, 60 by terms 10, 20, 30
        double bedrag[3][3];
    };
    const Bekend bekend[] = {
        {"annuitair-man-roker",
         {{11.39, 6.63, 7.42}, {33.16, 24.13, 34.72}, {279.57, 216.44, 289.67}},
         {{173.72, 80.90, 69.17}, {183.86, 85.47, 72.85}, {215.19, 98.93, 84.30}}},
        {"annuitair-man-nietroker",
         {{6.83, 3.98, 4.45}, {23.47, 17.07, 24.56}, {266.25, 206.13, 275.88}},
         {{138.98, 64.72, 55.34}, {173.45, 80.63, 68.73}, {273.25, 125.62, 107.05}}},
        {"annuitair-vrouw-roker",
         {{5.60, 3.57, 4.50}, {25.41, 18.33, 25.22}, {184.90, 135.83, 193.32}},
         {{173.80, 80.92, 69.18}, {183.96, 85.56, 73.03}, {216.57, 100.15, 84.61}}},
        {"annuitair-vrouw-nietroker",
         {{3.57, 2.27, 2.87}, {17.98, 12.97, 17.85}, {176.09, 129.36, 184.11}},
         {{147.73, 68.78, 58.81}, {173.54, 80.72, 68.89}, {275.01, 127.18, 107.45}}},
        {"gelijkblijvend-man-roker",
         {{7.52, 8.05, 10.23}, {23.00, 33.92, 56.17}, {202.13, 306.84, 413.07}},
         {{68.59, 62.40, 60.67}, {72.77, 66.25, 64.50}, {87.27, 79.99, 78.59}}},
        {"gelijkblijvend-man-nietroker",
         {{4.51, 4.83, 6.14}, {16.27, 24.00, 39.74}, {192.50, 292.22, 393.40}},
         {{54.87, 49.92, 48.54}, {68.65, 62.50, 60.85}, {110.82, 101.58, 99.80}}},
        {"gelijkblijvend-vrouw-roker",
         {{3.70, 4.66, 6.70}, {17.69, 25.41, 39.35}, {130.41, 191.76, 298.67}},
         {{68.57, 62.38, 60.65}, {72.74, 66.21, 64.43}, {86.96, 79.44, 77.81}}},
        {"gelijkblijvend-vrouw-nietroker",
         {{2.36, 2.97, 4.27}, {12.51, 17.98, 27.84}, {124.20, 182.63, 284.44}},
         {{58.28, 53.02, 51.55}, {68.62, 62.46, 60.79}, {110.43, 100.88, 98.80}}},
    };
    const auto alsRooster = [](const double (&w)[3][3]) {
        std::vector<std::vector<double>> r;
        for (const auto &rij : w)
            r.push_back({rij[0], rij[1], rij[2]});
        return r;
    };
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        uit.push_back(rooster(std::string(b.naam) + "-tarief", {20, 40, 60}, {10, 20, 30}, alsRooster(b.tarief)));
        uit.push_back(rooster(std::string(b.naam) + "-bedrag", {20, 40, 60}, {10, 20, 30}, alsRooster(b.bedrag)));
    }
    return uit;
}

// ---- MoneYou savings, risk part: per 10,000 by age 10..55 and term 15..30 ------------------------

std::vector<Tabel> moneyouSpaar()
{
    const char *namen[4] = {"een-nietroker", "een-roker", "twee-nietrokers", "twee-rokers"};
    const std::vector<std::vector<double>> waarden[4] = {
        {{1.77, 1.77, 1.77, 1.77}, {2.02, 2.02, 2.07, 2.29}, {3.05, 3.27, 3.83, 4.72}, {6.19, 7.44, 9.36, 11.91},
         {9.66, 12.00, 15.20, 18.90}},
        {{1.78, 1.78, 1.78, 1.78}, {2.35, 2.35, 2.47, 2.76}, {3.62, 3.93, 4.54, 5.44}, {7.08, 8.29, 10.01, 12.13},
         {10.45, 12.49, 15.20, 18.90}},
        {{2.09, 2.09, 2.09, 2.09}, {2.54, 2.56, 2.79, 3.26}, {4.18, 4.81, 5.90, 7.49}, {11.17, 13.67, 16.94, 20.64},
         {17.66, 21.78, 26.59, 31.29}},
        {{2.19, 2.19, 2.19, 2.19}, {3.23, 3.35, 3.75, 4.41}, {5.59, 6.48, 7.83, 9.58}, {9.83, 12.23, 15.51, 19.36},
         {16.07, 20.23, 25.25, 30.21}},
    };
    std::vector<Tabel> uit;
    for (int i = 0; i < 4; ++i)
        uit.push_back(rooster(namen[i], {10, 30, 40, 50, 55}, {15, 20, 25, 30}, waarden[i]));
    return uit;
}

// ---- Universal Leven term life: yearly death probability by age 0..120 --------------------------

std::vector<Tabel> universalLevenRisico()
{
    const int leeftijden[13] = {0, 1, 18, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    const char *namen[4] = {"man-nietroker", "vrouw-nietroker", "man-roker", "vrouw-roker"};
    const double q[4][13] = {
        {0.0054354, 0.0004303, 0.0004402, 0.0004704, 0.000522, 0.0009669, 0.0027067, 0.0080166, 0.0265643,
         0.0795164, 0.2083352, 0.4091154, 0.6176471},
        {0.0043441, 0.0003953, 0.0002149, 0.0002501, 0.0003186, 0.0007968, 0.0022168, 0.005046, 0.0141006, 0.04661,
         0.1607532, 0.3700794, 0.5966387},
        {0.0062012, 0.0004962, 0.0006473, 0.0007725, 0.0009183, 0.0018627, 0.00526, 0.0144413, 0.0416563,
         0.1062368, 0.2428859, 0.4369919, 0.6666667},
        {0.0048461, 0.0004447, 0.0002935, 0.0003767, 0.0005135, 0.0014356, 0.0042365, 0.0095785, 0.0249296,
         0.0731538, 0.2196277, 0.4456932, 0.6},
    };
    constexpr int kEenVanaf = 114;
    std::vector<Tabel> uit;
    for (int t = 0; t < 4; ++t) {
        std::vector<std::pair<int, double>> bekend;
        for (int i = 0; i < 13; ++i)
            bekend.push_back({leeftijden[i], q[t][i]});
        // From the last known age on the line towards the 1 of the last ages.
        bekend.push_back({kEenVanaf, 1.0});
        uit.push_back(sterfte(namen[t], bekend, kEenVanaf, 0, 120));
    }
    return uit;
}

// ---- TAF and DLH housing income protection: single-premium factors ---------------------------
//
// Per option combination a disability factor (ao-) and a combined factor for
// disability and unemployment (totaal-); rows in the place of ages: 0 a
// waiting period of 12 months, 1 any other; columns the contract years
// 5..30. Known are the values at 5, 10 and 30 years of the rows below; the
// rest is a placeholder:
//   a row with known values: linear between them;
//   the other row of an option combination: its row 0 times the ratio of
//     the two rows without options at the same contract;
//   the combined factor of an option combination: its disability factor
//     plus the unemployment part (combined less disability) without options,
//     same row and contract: the options concern the disability cover.

std::vector<Tabel> tafAOV()
{
    constexpr int kEerste = 5, kLaatste = 30;
    constexpr int kBekendeJaren[3] = {5, 10, 30};
    const auto leeg = [](const std::string &naam) {
        return Tabel{naam, 0, 1, kEerste, kLaatste, 2, {}, std::vector<double>(2 * (kLaatste - kEerste + 1), 0)};
    };
    // A row through its three known values, linear between them.
    const auto lineair = [&](Tabel &t, int rij, const std::array<double, 3> &v) {
        for (int j = kEerste; j <= kLaatste; ++j) {
            const int k = j <= 10 ? 0 : 1;
            const double w = double(j - kBekendeJaren[k]) / double(kBekendeJaren[k + 1] - kBekendeJaren[k]);
            t.at(rij, j) = afgerond(v[k] + w * (v[k + 1] - v[k]), 2);
        }
        for (int k = 0; k < 3; ++k)
            t.at(rij, kBekendeJaren[k]) = v[k];
    };
    const auto bekendTekst = [](const std::string &rijen) {
        return "; bekend (exact): " + rijen + " bij 5, 10 en 30 jaar; de andere cellen zijn PLAATSHOUDER:\n; ";
    };

    Tabel aoZonder = leeg("ao-zonder");
    lineair(aoZonder, 0, {2.27, 4.38, 11.52});
    lineair(aoZonder, 1, {3.1, 6.11, 16.74});
    aoZonder.herkomst = bekendTekst("rij 0 en rij 1") + "lineair tussen de bekende looptijden";
    Tabel totaalZonder = leeg("totaal-zonder");
    lineair(totaalZonder, 0, {4.14, 8, 20.88});
    lineair(totaalZonder, 1, {4.84, 9.54, 25.92});
    totaalZonder.herkomst = aoZonder.herkomst;

    struct Optie
    {
        const char *naam;
        std::array<double, 3> rij0;
    };
    const Optie opties[] = {
        {"verlengd", {2.27, 8.29, 28.22}},
        {"passend", {3.03, 5.86, 15.37}},
        {"beide", {3.03, 11.06, 37.69}},
    };
    std::vector<Tabel> uit;
    uit.push_back(aoZonder);
    uit.push_back(totaalZonder);
    for (const Optie &o : opties) {
        Tabel ao = leeg(std::string("ao-") + o.naam);
        lineair(ao, 0, o.rij0);
        for (int j = kEerste; j <= kLaatste; ++j)
            ao.at(1, j) = afgerond(ao.at(0, j) * aoZonder.at(1, j) / aoZonder.at(0, j), 2);
        ao.herkomst = bekendTekst("rij 0") + "rij 0 lineair tussen de bekende looptijden; rij 1 = rij 0 x " +
                      "[ao-zonder] rij 1 / rij 0 bij dezelfde looptijd";
        Tabel totaal = leeg(std::string("totaal-") + o.naam);
        for (int r = 0; r <= 1; ++r)
            for (int j = kEerste; j <= kLaatste; ++j)
                totaal.at(r, j) = afgerond(ao.at(r, j) + totaalZonder.at(r, j) - aoZonder.at(r, j), 2);
        totaal.herkomst = std::string("; niets bekend; PLAATSHOUDER: [ao-") + o.naam +
                          "] + [totaal-zonder] - [ao-zonder], zelfde rij en looptijd";
        uit.push_back(ao);
        uit.push_back(totaal);
    }
    return uit;
}

// ---- Florius Eerste Hulp Bij Tegenslagen: serious illness -----------------------------------
//
// Monthly rate per 1,000 of insured capital by age 18..61 at the start and
// contract years 5..30, per sex and smoking; 0 where age + term exceeds 66.
// Six values of each table are known. The log-bilinear law runs exactly
// through four of them (18/5, 18/30, 40/20, 61/5); the other two (30/10,
// 50/10) are written as known over it; all other cells are placeholders.

std::vector<Tabel> floriusEHBT()
{
    struct Bekend
    {
        const char *naam;
        double waarde[6]; // 18/5, 18/30, 30/10, 40/20, 50/10, 61/5
    };
    const Bekend bekend[] = {
        {"man-roker", {0.09, 0.23, 0.26, 1.21, 2.09, 5.19}},
        {"man-nietroker", {0.09, 0.15, 0.17, 0.52, 0.86, 2.22}},
        {"vrouw-roker", {0.06, 0.25, 0.33, 1.16, 1.76, 2.80}},
        {"vrouw-nietroker", {0.04, 0.15, 0.21, 0.64, 0.92, 1.43}},
    };
    const auto buiten = [](int l, int d) { return l + d > 66; };
    std::vector<Tabel> uit;
    for (const Bekend &b : bekend) {
        const double *w = b.waarde;
        Tabel t = doorPunten(b.naam, {18, 61, 5, 30}, {{18, 5, w[0]}, {18, 30, w[1]}, {40, 20, w[3]}, {61, 5, w[5]}},
                             buiten);
        t.at(30, 10) = w[2];
        t.at(50, 10) = w[4];
        t.herkomst += "; bekend ook (30, 10) = " + getal(w[2], 2) + " en (50, 10) = " + getal(w[4], 2) +
                      "; 0 waar leeftijd + looptijd boven 66";
        uit.push_back(t);
    }
    return uit;
}

// ---- Goudse housing income protection: tariff, survival table, occupations -------------------
//
// The tariff: the yearly premium per 1,000 of yearly insured amount by entry
// age 20..63 (rows) and end age (columns 0..6 for 40, 45, 50, 55, 60, 62 and
// 65); 0 where the combination is not sold (fewer than 2 years to the end
// age, as in the known rows). Known are the rows 20, 30, 38, 39, 49 and 63.
// The rest is a placeholder: per column linear between the known rows where
// both sell; after the last known row that sells, the line of the two known
// rows before it, continued.

constexpr std::array<int, 7> kGoudseEindLeeftijden{40, 45, 50, 55, 60, 62, 65};

std::vector<Tabel> goudseAOV()
{
    struct Rij
    {
        int leeftijd;
        std::array<double, 7> waarden;
    };
    const std::vector<Rij> bekend = {
        {20, {36.1219, 49.1744, 63.3243, 78.6005, 95.0414, 101.9220, 112.4917}},
        {30, {30.6690, 48.1859, 67.1396, 87.8079, 110.4127, 119.9974, 134.8695}},
        {38, {5.9276, 27.9261, 51.4663, 77.3536, 106.2140, 118.6356, 138.1268}},
        {39, {0, 24.1878, 48.4492, 75.0769, 104.8359, 117.6709, 137.8426}},
        {49, {0, 0, 0, 36.3853, 77.1296, 95.0488, 123.7190}},
        {63, {0, 0, 0, 0, 0, 0, 18.0543}},
    };
    Tabel tarief{"tarief", 20, 63, 0, 6, 4,
                 "; kolommen 0..6: eindleeftijd 40, 45, 50, 55, 60, 62, 65; 0: niet verkocht\n"
                 "; bekend (exact): leeftijd 20, 30, 38, 39, 49 en 63; de andere rijen zijn PLAATSHOUDER:\n"
                 "; per kolom lineair tussen bekende rijen die verkopen, na de laatste bekende rij die\n"
                 "; verkoopt de lijn van de twee bekende rijen ervoor",
                 std::vector<double>(44 * 7, 0)};
    for (int k = 0; k < 7; ++k) {
        const auto verkocht = [&](int leeftijd) { return kGoudseEindLeeftijden[std::size_t(k)] - leeftijd >= 2; };
        std::vector<Rij> verkopend;
        for (const Rij &r : bekend)
            if (r.waarden[std::size_t(k)] > 0)
                verkopend.push_back(r);
        for (int l = 20; l <= 63; ++l) {
            if (!verkocht(l))
                continue;
            std::size_t i = 1;
            while (i + 1 < verkopend.size() && verkopend[i].leeftijd < l)
                ++i;
            const Rij &a = verkopend[i - 1];
            const Rij &b = verkopend[i];
            const double va = a.waarden[std::size_t(k)], vb = b.waarden[std::size_t(k)];
            tarief.at(l, k) = afgerond(va + (vb - va) * double(l - a.leeftijd) / double(b.leeftijd - a.leeftijd), 4);
        }
        for (const Rij &r : bekend)
            tarief.at(r.leeftijd, k) = r.waarden[std::size_t(k)];
    }

    // l(x): known at 0 and 20, 30, ..., 70; log-linear in between, after 70
    // the line of 65..70 continued, to 100.
    const std::vector<std::pair<int, double>> levend = {
        {0, 10000000}, {20, 9946704}, {30, 9874907}, {40, 9762527}, {45, 9664531}, {50, 9510446},
        {55, 9260791}, {60, 8852127}, {65, 8190015}, {70, 7154807}};
    Tabel l{"levenden", 0, 100, 0, 0, 0,
            "; aantal levenden l(x) naar leeftijd; bekend (exact): 0, 20, 30, 40, 45, 50, 55, 60, 65 en 70;\n"
            "; de andere leeftijden zijn PLAATSHOUDER: log-lineair ertussen, na 70 de lijn van 65..70",
            std::vector<double>(101, 0)};
    for (int x = 0; x <= 100; ++x) {
        std::size_t i = 1;
        while (i + 1 < levend.size() && levend[i].first < x)
            ++i;
        const auto &a = levend[i - 1];
        const auto &b = levend[i];
        const double w = double(x - a.first) / double(b.first - a.first);
        l.at(x, 0) = afgerond(std::exp(std::log(a.second) + w * (std::log(b.second) - std::log(a.second))), 0);
    }
    for (const auto &[x, waarde] : levend)
        l.at(x, 0) = waarde;
    return {tarief, l};
}

// The occupation table: 891 rows "name|end-age group|class" in alphabetical
// order. Known are the counts per class and per group and the rows named
// below; the other rows are placeholders ("Plaatshouder beroep nnn") whose
// groups and classes make the counts come out.
std::string goudseBeroepen()
{
    struct Beroep
    {
        std::string naam, groep, klasse;
    };
    std::vector<Beroep> rijen = {
        {"Aannemer commercieel", "0", "2"}, {"Aannemer grondwerken", "3", "5"},
        {"Aannemer meewerkend", "3", "4"}, {"Accountant", "0", "1"},
        {"Bloembollen kwekersknecht2", "0", ""}, {"Classificeerder", "0", "0"},
        {"Duiker", "8", "0"}, {"Edelsmid", "2", "2"}, {"Geen beroep", "0", "0"},
        {"Handelaar auto&apos;s", "0", ""}, {"Helikoptervlieger", "2", "5"},
        {"Huisvrouw huisman", "0", "0"}, {"Radio tv antenneplaatser", "1", "5"},
        {"Schoonmaker schepen wagons auto&apos;s", "0", ""}, {"Zinkwerker", "3", "4"},
        {"Zwemleraar", "0", "4"},
    };
    // What the placeholders must add to the named rows.
    std::vector<std::pair<std::string, int>> klassen = {{"1", 173}, {"2", 173}, {"3", 146}, {"4", 283}, {"5", 100}};
    std::vector<std::pair<std::string, int>> groepen = {{"0", 627}, {"3", 205}, {"7", 23}, {"2", 10},
                                                        {"6", 8},   {"1", 1},   {"8", 1}};
    const auto volgende = [](std::vector<std::pair<std::string, int>> &lijst, std::size_t &i) {
        while (lijst[i].second == 0)
            ++i;
        --lijst[i].second;
        return lijst[i].first;
    };
    std::size_t k = 0, g = 0;
    std::vector<Beroep> plaatshouders;
    for (int n = 1; n <= 875; ++n) {
        char naam[40];
        std::snprintf(naam, sizeof naam, "Plaatshouder beroep %03d", n);
        const std::string klasse = volgende(klassen, k);
        const std::string groep = volgende(groepen, g);
        plaatshouders.push_back({naam, groep, klasse});
    }
    // The named rows around the placeholders, in alphabetical order.
    std::vector<Beroep> alle;
    for (const Beroep &b : rijen)
        if (b.naam < "Plaatshouder")
            alle.push_back(b);
    alle.insert(alle.end(), plaatshouders.begin(), plaatshouders.end());
    for (const Beroep &b : rijen)
        if (b.naam > "Plaatshouder")
            alle.push_back(b);

    std::ostringstream s;
    s << "; Goudse Hypotheek AOV: beroepen met eindleeftijdgroep (0..9) en beroepsklasse (0..5;\n"
      << "; leeg: onbekend), in alfabetische volgorde; velden gescheiden door '|'.\n;\n"
      << "; PLAATSHOUDER: dit is niet de beroepenlijst van de verzekeraar. Bekend zijn het aantal\n"
      << "; rijen (891), de aantallen per klasse en per groep en de rijen met een echte naam; die\n"
      << "; staan er ongewijzigd in. De rijen \"Plaatshouder beroep nnn\" vullen de aantallen aan.\n;\n"
      << "; Gemaakt door scripts/tarieftabellen.cpp. De lijst van de verzekeraar in dezelfde vorm\n"
      << "; vervangt dit bestand zonder wijziging van het programma.\n";
    for (const Beroep &b : alle)
        s << b.naam << '|' << b.groep << '|' << b.klasse << "\n";
    return s.str();
}

// ---- Aegon housing-cost insurance: the rate files beside the program -------------------------
//
// Demonstration files in the insurer's format (";"-separated, no comments):
// the rates of the worked example (waiting period 12 months employed,
// benefit 5 years, contract 10 years, below 45: 10.0 single, 1.0 periodic;
// unemployment at 10 years: 5.0 single, 0.5 periodic) and, for the other
// keys, those rates scaled by benefit, contract, age band and waiting
// period. The first line's key "DEMONSTRATIE" marks the files.

std::string aegonAO()
{
    struct Wacht
    {
        const char *voorvoegsel;
        int maanden;
        double factor;
    };
    const Wacht wachten[] = {{"L365", 12, 1.0}, {"L730", 24, 0.85}, {"Z30", 1, 1.6},
                             {"Z90", 3, 1.3},   {"Z180", 6, 1.1},   {"Z365", 12, 0.95}};
    std::ostringstream s;
    s << "DEMONSTRATIE;D;0;D;0;0;0;0;0;0\n";
    for (const Wacht &w : wachten)
        for (const int band : {40, 45})
            for (int n = 3; n <= 30; ++n)
                for (int u = 1; u <= std::min(n, 10); ++u) {
                    const double f = w.factor * (band == 45 ? 1.4 : 1.0) * double(u) / 5.0 * std::sqrt(double(n) / 10.0);
                    for (const bool koopsom : {true, false})
                        s << w.voorvoegsel << (koopsom ? "K" : "1") << u << n << band << ";A;" << u << ";B;" << n
                          << ';' << band << ';' << w.maanden << ';' << getal(afgerond(1.0 * f, 2), 2) << ';'
                          << getal(afgerond(10.0 * f, 2), 2) << ";0\n";
                }
    return s.str();
}

std::string aegonWW()
{
    std::ostringstream s;
    s << "DEMONSTRATIE;D;D;0;0;0\n";
    for (int n = 3; n <= 30; ++n)
        for (const bool koopsom : {true, false})
            s << (koopsom ? "LK" : "L1") << n << ";W;L;" << n << ';' << getal(afgerond(0.5 * n / 10.0, 2), 2)
              << ';' << getal(afgerond(5.0 * n / 10.0, 2), 2) << "\n";
    return s.str();
}

// ---- Funeral insurance: Yarden and NorthWest, premium per 1000 euros of capital -------------

// A known row: values at some columns (the first and last always among them).
using BekendeRij = std::vector<std::pair<int, double>>;

// A table whose known rows are kept exactly: within a known row the columns
// between two known ones lie on the straight line between them; between two
// known rows every column is log-linear in the age. All known rows rise (or
// all fall) over the columns in the same way, so each row and each column
// stays monotone; the first and last age are known rows.
Tabel doorRijen(const std::string &naam, int eersteLeeftijd, int laatsteLeeftijd, int kolommen, int decimalen,
                const std::map<int, BekendeRij> &bekend)
{
    const bool eenKolom = kolommen == 1;
    Tabel t{naam, eersteLeeftijd, laatsteLeeftijd, 0, eenKolom ? 0 : kolommen - 1, decimalen, {}, {}};
    t.waarden.assign(std::size_t((laatsteLeeftijd - eersteLeeftijd + 1) * kolommen), 0);
    std::map<int, std::vector<double>> rijen; // exact, unrounded where filled
    for (const auto &[leeftijd, punten] : bekend) {
        std::vector<double> rij(std::size_t(kolommen), 0);
        for (std::size_t i = 0; i + 1 < punten.size() || i == 0; ++i) {
            const auto [k0, v0] = punten[i];
            rij[std::size_t(k0)] = v0;
            if (i + 1 >= punten.size())
                break;
            const auto [k1, v1] = punten[i + 1];
            for (int k = k0 + 1; k < k1; ++k)
                rij[std::size_t(k)] = afgerond(v0 + (v1 - v0) * double(k - k0) / double(k1 - k0), decimalen);
            rij[std::size_t(k1)] = v1;
        }
        rijen[leeftijd] = rij;
    }
    for (int l = eersteLeeftijd; l <= laatsteLeeftijd; ++l) {
        auto hoger = rijen.lower_bound(l);
        for (int k = 0; k < kolommen; ++k) {
            double v;
            if (hoger->first == l) {
                v = hoger->second[std::size_t(k)];
            } else {
                const auto lager = std::prev(hoger);
                const double w = double(l - lager->first) / double(hoger->first - lager->first);
                const double a = lager->second[std::size_t(k)], b = hoger->second[std::size_t(k)];
                v = afgerond(std::exp(std::log(a) + w * (std::log(b) - std::log(a))), decimalen);
            }
            t.at(l, eenKolom ? 0 : k) = v;
        }
    }
    std::ostringstream h;
    h << "; bekend (exact): leeftijd";
    for (const auto &[leeftijd, punten] : bekend)
        h << ' ' << leeftijd;
    h << "; daartussen log-lineair per kolom";
    if (!eenKolom)
        h << ", binnen een bekende rij lineair tussen de bekende kolommen";
    t.herkomst = h.str();
    return t;
}

// A row of equal steps from the first value to the last.
BekendeRij stappen(double eerste, double stap, int kolommen)
{
    BekendeRij rij;
    for (int k = 0; k < kolommen; ++k)
        rij.emplace_back(k, eerste + stap * k);
    return rij;
}

BekendeRij uiteinden(double eerste, double laatste, int kolommen)
{
    return {{0, eerste}, {kolommen - 1, laatste}};
}

std::vector<Tabel> yardenUitvaart()
{
    const BekendeRij maand65Bij0 = {{0, 0.947}, {1, 0.947}, {2, 0.948}, {3, 0.948},  {4, 0.948},  {5, 0.949},
                                    {6, 0.949}, {7, 0.949}, {8, 0.95},  {9, 0.95},   {10, 0.95},  {11, 0.951}};
    const BekendeRij maand65Bij64 = {{0, 66.394},   {1, 72.296},   {2, 79.378},   {3, 88.035},
                                     {4, 98.856},   {5, 112.769},  {6, 131.32},   {7, 157.291},
                                     {8, 196.249},  {9, 261.179},  {10, 391.04},  {11, 780.626}};
    const BekendeRij maand85Bij0 = {{0, 0.901}, {3, 0.901}, {4, 0.902}, {11, 0.902}};
    return {
        doorRijen("maand-tot-65", 0, 64, 12, 3,
                  {{0, maand65Bij0}, {30, uiteinden(1.8, 1.824, 12)}, {64, maand65Bij64}}),
        doorRijen("maand-tot-85", 0, 84, 12, 3,
                  {{0, maand85Bij0}, {64, uiteinden(5.381, 5.468, 12)}, {84, uiteinden(87.849, 990.123, 12)}}),
        doorRijen("jaar-tot-65", 0, 64, 1, 3, {{0, {{0, 11.204}}}, {30, {{0, 21.275}}}, {64, {{0, 780.626}}}}),
        doorRijen("jaar-tot-85", 0, 84, 1, 3, {{0, {{0, 10.656}}}, {30, {{0, 18.195}}}, {84, {{0, 990.123}}}}),
        doorRijen("koopsom", 0, 100, 1, 3,
                  {{0, {{0, 261.337}}},
                   {30, {{0, 385.964}}},
                   {64, {{0, 684.726}}},
                   {85, {{0, 886.377}}},
                   {100, {{0, 963.432}}}}),
    };
}

std::vector<Tabel> northWestUitvaart()
{
    // Age 0 of the to-65 table: known at both ends in steps of 0.01.
    const BekendeRij maand65Bij0 = {{0, 0.89}, {1, 0.88}, {2, 0.87}, {23, 0.69}, {24, 0.68}};
    const BekendeRij maand65Bij55 = {{0, 6.93}, {1, 6.86}, {23, 5.34}, {24, 5.27}};
    const BekendeRij maand85Bij75 = {{0, 11.82}, {1, 11.7}, {23, 9.1}, {24, 8.98}};
    return {
        doorRijen("maand-tot-65", 0, 55, 25, 2,
                  {{0, maand65Bij0}, {30, uiteinden(1.76, 1.34, 25)}, {55, maand65Bij55}}),
        doorRijen("maand-tot-85", 0, 75, 25, 2,
                  {{0, uiteinden(0.85, 0.65, 25)}, {55, uiteinden(3.56, 2.71, 25)}, {75, maand85Bij75}}),
        doorRijen("koopsom", 0, 105, 6, 2,
                  {{0, stappen(109, 10, 6)},
                   {1, stappen(110, 10, 6)},
                   {30, stappen(206, 10, 6)},
                   {55, stappen(460, 10, 6)},
                   {105, stappen(926, 10, 6)}}),
    };
}

// Files that are not tariff tables: name and content.
std::vector<std::pair<std::string, std::string>> tekstBestanden()
{
    return {{"goudse-beroepen.tabel", goudseBeroepen()}, {"Aegonaov.csv", aegonAO()}, {"AegonaovWW.csv", aegonWW()}};
}

std::vector<Bestand> bestanden()
{
    return {
        {"florius-risico.tarief",
         "Florius overlijdensrisico: tarief (euro per jaar per 10.000 verzekerd bedrag) en\n"
         "; opslag (euro per jaar) naar leeftijd 18..80 en looptijd 10..30 jaar; bruto per\n"
         "; geslacht en rookgedrag, netto en netto twee levens per rookgedrag en bedragklasse\n"
         "; (laag: onder 100.000, midden: 100.000 tot en met 150.000, hoog: daarboven).",
         true, floriusRisico()},
        {"florius-spaar.tarief",
         "Florius spaarhypotheek, risicodeel: euro per 10.000 verzekerd bedrag naar\n"
         "; instapleeftijd 18..60 en looptijd 5..30 jaar.",
         true, floriusSpaar()},
        {"blg-risico.tarief",
         "BLG overlijdensrisico: euro per jaar per 10.000 risicobedrag naar leeftijd 13..80\n"
         "; en looptijd 5..30 jaar; 0 buiten het tarief.",
         true, blgRisico()},
        {"bouwfonds-risico.tarief",
         "Bouwfonds overlijdensrisico: tarief (euro per jaar per 10.000 verzekerd bedrag) en\n"
         "; opslag (euro per jaar) naar leeftijd 20..50 en looptijd 10..30 jaar.",
         true, bouwfondsRisico()},
        {"cordares.tarief",
         "Cordares Hypotheek Risico Plan: sterftekans binnen een maand naar leeftijd 16..119\n"
         "; per geslacht en rookgedrag, en de arbeidsongeschiktheidskans naar leeftijd 30..75.",
         false, cordares()},
        {"direktbank.tarief",
         "Direktbank spaarhypotheek, risicodeel (DIBA): euro per maand per 10.000 verzekerd\n"
         "; bedrag naar leeftijd 15..60 en looptijd 15..30 jaar; een leven en twee levens, elk\n"
         "; zonder en met roker.",
         true, direktbank(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel de waarde\n"
         "; bij leeftijd 15 (elke looptijd) en de waarden bij 45 en 60 voor looptijden 15, 20,\n"
         "; 25 en 30; die staan er ongewijzigd in. De andere waarden liggen log-lineair daartussen\n"
         "; (zie de secties), afgerond op 2 decimalen.\n"},
        {"sns.tarief",
         "SNS spaarhypotheek, risicodeel: euro per jaar per 10.000 verzekerd bedrag naar\n"
         "; leeftijd 12..65 en looptijd 10..50 jaar, leeftijd + looptijd hoogstens 75 (1.394\n"
         "; records per tabel); een leven en twee levens, niet-roker en roker.",
         true, sns(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel zes waarden;\n"
         "; die staan er ongewijzigd in. De andere volgen de wet in de sectie, afgerond op 2\n"
         "; decimalen.\n"},
        {"woonfonds.tarief",
         "Woonfonds overlijdensrisico: risicopremie per maand in honderdsten van een euro per\n"
         "; 1.000.000 verzekerd bedrag naar leeftijd in maanden 180..900 (15..75 jaar),\n"
         "; niet-roker en roker.",
         true, woonfonds(),
         "; De waarden bij hele jaren zijn het tarief. De elf maanden ertussen zijn een\n"
         "; PLAATSHOUDER: op de rechte lijn tussen de jaarwaarden, afgerond op hele getallen.\n"},
        {"argenta.tarief",
         "Argenta spaarverzekering: aantallen levenden naar leeftijd 0..115 (10.000.000 bij\n"
         "; leeftijd 0); tabel a zonder en tabel b met verzekerde partner.",
         true, argenta(),
         "; PLAATSHOUDER: dit is niet de gepubliceerde tafel. Bekend zijn de waarden bij 0, 10,\n"
         "; ..., 110 en 115; die staan er ongewijzigd in. De andere liggen log-lineair ertussen,\n"
         "; afgerond op hele getallen.\n"},
        {"zwitserleven-spaar.tarief",
         "Zwitserleven spaarverzekering, risicodeel: euro per maand per 10.000 verzekerd\n"
         "; bedrag naar rekenleeftijd (een leven 12..75, twee levens 16..75) en looptijd 15..30\n"
         "; jaar; een leven en twee levens, niet-roker en roker.",
         true, zwitserleven(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel de waarden\n"
         "; bij leeftijd 30, 45 en 60 voor looptijden 15, 20, 25 en 30; die staan er ongewijzigd\n"
         "; in. De andere waarden liggen log-lineair daartussen en daarbuiten (zie de secties),\n"
         "; afgerond op 2 decimalen.\n"},
        {"moneyou-risico.tarief",
         "MoneYou overlijdensrisico: tarief (euro per jaar per 10.000 verzekerd bedrag) en\n"
         "; bedrag (euro per jaar) naar aanvangsleeftijd 20..60 en looptijd 10..30 jaar, voor de\n"
         "; dekking 7% annuitair dalend en gelijkblijvend, per geslacht en rookgedrag.",
         true, moneyouRisico(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel de waarden\n"
         "; bij leeftijd 20, 40 en 60 voor looptijden 10, 20 en 30; die staan er ongewijzigd in.\n"
         "; De andere waarden liggen log-lineair daartussen (zie de secties), afgerond op 2\n"
         "; decimalen.\n"},
        {"moneyou-spaar.tarief",
         "MoneYou spaarverzekering, risicodeel: euro per 10.000 verzekerd bedrag naar\n"
         "; leeftijd 10..55 en looptijd 15..30 jaar; een verzekerde en twee verzekerden, niet-roker\n"
         "; en roker.",
         true, moneyouSpaar(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel de waarden\n"
         "; bij leeftijd 10, 30, 40, 50 en 55 voor looptijden 15, 20, 25 en 30; die staan er\n"
         "; ongewijzigd in. De andere waarden liggen log-lineair daartussen (zie de secties),\n"
         "; afgerond op 2 decimalen.\n"},
        {"universalleven-risico.tarief",
         "Universal Leven (Allianz) overlijdensrisicoverzekering: sterftekans per jaar naar\n"
         "; leeftijd 0..120, man en vrouw, niet-roker en roker.",
         true, universalLevenRisico(),
         "; PLAATSHOUDER: dit is niet de tafel van het product. Bekend zijn per tabel de kansen\n"
         "; bij 0, 1, 18, 25, 30, 40, 50, ..., 110; die staan er ongewijzigd in. De andere liggen\n"
         "; log-lineair ertussen; van 110 loopt de lijn naar 1 bij 114 (ook een plaatshouder: de\n"
         "; tafels bereiken 1 tussen 112 en 115) en blijft 1 tot en met 120.\n"},
        {"taf-aov.tarief",
         "TAF en De Limburg hypotheekbescherming (woonlastenverzekering): koopsomfactoren per\n"
         "; euro verzekerd maandbedrag naar contractduur 5..30 jaar. ao-: arbeidsongeschiktheid;\n"
         "; totaal-: arbeidsongeschiktheid en werkloosheid samen (werkloosheid = totaal - ao).\n"
         "; Per optie: zonder, verlengd (verlengde uitkeringsduur), passend (extra passende\n"
         "; arbeid), beide. Op de plaats van de leeftijd staat de rij: 0 bij een eigen risico van\n"
         "; 12 maanden, 1 bij een ander eigen risico. Enkele precisie, zoals de verzekeraar.",
         true, tafAOV(),
         "; PLAATSHOUDER: dit is niet het tarief van de verzekeraar (jaar onbekend: SCHATTING).\n"
         "; Bekend zijn de waarden die een sectie als bekend noemt; die staan er ongewijzigd in.\n"
         "; De andere cellen zijn plaatshouders, gemaakt zoals de sectie zegt, afgerond op 2\n"
         "; decimalen.\n"},
        {"florius-ehbt.tarief",
         "Florius Eerste Hulp Bij Tegenslagen: premie per maand per 1.000 euro verzekerd bedrag\n"
         "; bij ernstige aandoeningen (EA) naar leeftijd 18..61 op de ingangsdatum en\n"
         "; contractduur 5..30 jaar, per geslacht en rookgedrag; 0 waar leeftijd + contractduur\n"
         "; boven 66 ligt.",
         true, floriusEHBT(),
         "; PLAATSHOUDER: dit is niet het tarief van de verzekeraar (jaar onbekend: SCHATTING).\n"
         "; Bekend zijn de waarden die een sectie als bekend noemt; die staan er ongewijzigd in.\n"
         "; De andere cellen zijn plaatshouders, gemaakt zoals de sectie zegt, afgerond op 2\n"
         "; decimalen.\n"},
        {"goudse-aov.tarief",
         "Goudse Hypotheek AOV: jaarpremie per 1.000 verzekerd jaarbedrag naar instapleeftijd\n"
         "; 20..63 en eindleeftijd (tarief), en het aantal levenden naar leeftijd (levenden).",
         true, goudseAOV(),
         "; PLAATSHOUDER: dit is niet het tarief van de verzekeraar (jaar onbekend: SCHATTING).\n"
         "; Bekend zijn de waarden die een sectie als bekend noemt; die staan er ongewijzigd in.\n"
         "; De andere zijn plaatshouders, gemaakt zoals de sectie zegt.\n"},
        {"yarden-uitvaart.tarief",
         "Yarden uitvaartverzekering: premie per 1000 euro kapitaal naar leeftijd; per maand\n"
         "; tot 65 en tot 85 met een kolom per maand sinds de verjaardag (0..11), per jaar tot\n"
         "; 65 en tot 85, en de koopsom.",
         true, yardenUitvaart(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel enkele\n"
         "; rijen (zie de secties); die staan er ongewijzigd in. Daartussen loopt elke kolom\n"
         "; log-lineair met de leeftijd, afgerond op 3 decimalen; binnen een bekende rij met\n"
         "; alleen de eerste en laatste waarde liggen de kolommen op de rechte lijn ertussen.\n"},
        {"northwest-uitvaart.tarief",
         "NorthWest uitvaartverzekering (Uitvaart Compleet en Caelesta): premie per 1000 euro\n"
         "; kapitaal naar leeftijd; per maand tot 65 en tot 85 met een kolom per\n"
         "; provisiepercentage (0..24, een hogere kolom geeft een lagere premie), de koopsom\n"
         "; met een kolom per provisiekolom (0..5: kolom 0 is 5% provisie, kolom 5 is 0%).",
         true, northWestUitvaart(),
         "; PLAATSHOUDER: dit is niet het gepubliceerde tarief. Bekend zijn per tabel enkele\n"
         "; rijen (zie de secties); die staan er ongewijzigd in. Daartussen loopt elke kolom\n"
         "; log-lineair met de leeftijd, afgerond op 2 decimalen; binnen een bekende rij met\n"
         "; alleen enkele waarden liggen de kolommen op de rechte lijn ertussen.\n"},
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
        std::cerr << "Gebruik: tarieftabellen [--controleer] <map>\n";
        return 2;
    }
    const std::string map = argv[argc - 1];
    int uitkomst = 0;
    std::vector<std::pair<std::string, std::string>> alle;
    for (const Bestand &b : bestanden())
        alle.emplace_back(b.naam, tekst(b));
    for (const auto &t : tekstBestanden())
        alle.push_back(t);
    for (const auto &[naam, inhoud] : alle) {
        const std::string pad = map + "/" + naam;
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
        std::cout << pad << "\n";
    }
    return uitkomst;
}
