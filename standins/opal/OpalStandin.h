#pragma once

// The demonstration Opal ("opal.exe", version "Demonstratie Opal 2.2"), the
// outside portfolio-planning program the investment account of the
// Vierlander product runs. It takes Opal's command line
//
//   opal.exe -m=ie -r=nsec -i=<import or project file> -o=rpcdq -e=<folder>
//
// reads the file it is given (a fresh "OpalImport.xml" or an earlier
// "projectdata.xml"), and writes into the folder "projectdata.xml" (the
// project with its start capital, cash flows and switches),
// "portfolioresults.xml" (the portfolio and the expected capital per year)
// and three small PDFs: "AdviserReport.pdf", "ClientReport.pdf",
// "QuestionnaireReport.pdf". Both XML files carry Version "2.2".
//
// The method: the start capital S (CapitalStartValue) grows at 4 % a year;
// each cash flow adds its Value at the start of every year from StartPeriod
// to EndPeriod, growing with it. The expected capital of year k (k = 0 the
// start year, up to 30) is the capital at the end of year k:
//   C(0) = S + flows(0),  C(k) = C(k − 1) × 1.04 + flows(k)
// rounded to cents. A project without cash flows gets one demonstration
// deposit, "Demonstratie jaarlijkse storting", of 1200 a year in the ten
// years after the start year. The expected end capital is C at the target
// year (TargetYear less the start year, at most 30). The start year is the
// year of the machine's date, or SI_OPAL_STARTJAAR.
//
// Exit codes: 0 done; 2 a command line other than Opal's (a switch missing,
// changed or added) or an input file it cannot read; 3 a folder it cannot
// write. The scenario (SI_OPAL_SCENARIO, or a sixth argument "-s=<name>"
// when run by hand): "200" and "201" end with that code without writing
// (the adviser closed Opal), "fout" ends with 7, "belasting", "index" and
// "inflatie" write a project with that switch on. The command line it got
// is captured (SI_CAPTURE_DIR) as "opal-argumenten-n.txt", one per line.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace si::opal {

inline constexpr const char *kVersie = "Demonstratie Opal 2.2";
inline constexpr double kRendement = 0.04;
inline constexpr int kJaren = 30;

struct KasstroomT
{
    QString omschrijving;
    double waarde = 0.0;
    int van = 0;
    int tot = 0;
};

// The expected capital per year 0..30 by the method above.
std::vector<double> verwachtKapitaal(double aStart, const std::vector<KasstroomT> &aKasstromen, int aStartjaar);

// Runs the program on its arguments (without the program name); answers
// the exit code.
int voerUit(const QStringList &anArgumenten);

} // namespace si::opal
