#pragma once

// What the household already has (advice report): its existing insurance,
// savings, investment and annuity products with their premiums, its
// declared assets, and its children.

#include "reports/tables/TabelBouwers.h"

// Running premium sums by payment term. A four-weekly amount counts as
// 13/12 of a monthly one; premium-free and unknown terms add nothing.
struct PremieSommenT
{
    double Maand = 0;
    double Kwartaal = 0;
    double Halfjaar = 0;
    double Jaar = 0;
    double Eenmalig = 0;

    // By a payment term (Termijn: 0 one-off, 1 month, 2 four weeks,
    // 3 quarter, 4 half year, 5 year, 6 premium-free).
    void telTermijn(double anAmount, int aTermijn);
    // By an annuity's build-up term (4 month, 3 quarter, 2 half year,
    // 1 year, 0 none).
    void telOpbouwTermijn(double anAmount, int anOpbouwTermijn);
    // Month + quarter / 3 + half year / 6 + year / 12.
    double gemiddeldPerMaand() const;
};

// Header, one line per listed product (annuities in three passes: bank
// annuities, annuity insurances, deferred payouts), an empty row, then
// "Gemiddeld" per month and "Totaal" one-off when above 0. The table grows
// with the lines it writes. Without any counted product: an empty 8 × 8.
ReportT::TablePtr CreateTabelSamenvattingBestaandeVoorzieningen(const HuidigeSituatieFieldT &aSituatie);

// Savings balances, share holdings and real estate; with periodic deposits
// an empty row and their average a month ("Gemiddeld"). None declared: no
// table.
ReportT::TablePtr CreateTabelSamenvattingOpgegevenVermogen(const HuidigeSituatieFieldT &aSituatie);

// The children two by two: per block the rows "Naam", "Geslacht" and
// "Geboortedatum", an empty row between blocks; an odd last child leaves
// "   " in column 2. No children: a table of no rows.
ReportT::TablePtr CreateTabelKinderen(const HuidigeSituatieFieldT &aSituatie);
