#pragma once

// The overview of a solar-panel calculation as text: the break-even rows,
// the yearly table and the input rows of the page the results window shows,
// and the yearly chart values. Everything is a function of the calculator's
// values and the four saving series of TZonnePaneel.

#include "calculation/engine/ZonnePaneel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Panels on and near a home carry 0 % VAT since 1 January 2023 (still so in
// 2026): a home owner pays no VAT, so there is none to claim back. The
// calculator therefore adds no refund in month 13 and says why where the
// refund used to stand.
inline constexpr bool kBTWTeruggaveZonnepanelenWoning = false;
inline constexpr const char *kGeenBTWTeruggave = "geen: 0 % btw op zonnepanelen bij woningen sinds 1 januari 2023";

// What the calculator window read for one calculation.
struct ZonnecellenInvoerT
{
    int aantalPanelen = 0;
    double extraKosten = 0;
    int liggingDak = 0;
    QString liggingNaam;          // the roof's display name
    double aanschafprijs = 0;
    double prijsElectriciteit = 0; // euro per kWh
    double stijging = 0;          // fraction per year
    double spaarrente = 0;        // fraction per year
    double belasting = 0;         // fraction
    ZonneFinancieringT duurzaam;
    ZonneFinancieringT hypotheek;
    ZonneFinancieringT krediet;

    TZonnePaneelInvoerT voorBerekening() const;
};

// The break-even row of one series: "geen terugverdienpunt" below 0 (also
// for a series left unfilled), the panels' guaranteed life from month 300,
// the immediate advantage in month 1 (a loan whose first net payment the
// yield already covers), else the years and months.
QString breakEvenRegel(const QString &aLabel, int aMaand);
// The break-even month of a series; -1 for a series left unfilled (a loan
// term of 0), which never paid anything back.
int breakEvenMaand(const BesparingReeksT &aReeks);

// The five chart lines, year 1 first: the yield (own-money series, always
// filled), the costs of the sustainability loan, own money, credit and
// mortgage loan.
struct ZonnecellenGrafiekReeksT
{
    QString titel;
    QString kleur; // named colour
    std::vector<double> waarden; // 30 yearly values
};
std::vector<ZonnecellenGrafiekReeksT> GrafiekReeksen(const ZonnePaneelReeksenT &aReeksen);

// The overview page, line by line.
QStringList SchrijfZonnecellenOverzicht(const ZonnecellenInvoerT &anInvoer, const ZonnePaneelReeksenT &aReeksen);
