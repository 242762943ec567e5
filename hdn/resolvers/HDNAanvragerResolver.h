#pragma once

// The resolver of an applicant occurrence ("Aanvrager" up to HDN version 46,
// "Hypotheekgever" after) and of its sub-entities by path: the dates (each
// "Dag", "Maand", "Jaar"), the work situations with their start dates, the
// other incomes of lender AA and the bankruptcy. It sets the walk values of
// the person being filled (person, income at the income index, additions and
// deductions, income specification, self-employed data) before the field.
//
// The rules per field are rows of tables; the code lists are data.

#include "hdn/definitions/HDNWandeling.h"

#include <functional>

class ZelfstandigInkomenGegevensFieldT;

// The applicant walker's working values, handed to every field it resolves:
// the position (0 to 2) of the employment entry the occurrence stands for,
// whether it stands for the applicant's business income, and the 1-based
// ordinal of an other income (0 when none). The applicant index (0 client,
// any other the partner) and the path travel in the walk inputs.
struct HDNAanvragerInvoerT
{
    int inkomenIndex = 0;
    bool zelfstandig = false;
    int overigInkomenNr = 0;
};

inline const QString kHDNAanvragerResolver = QStringLiteral("Aanvrager");

void ResolveHypotheekgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNAanvragerInvoerT &anAanvrager);
// The resolver table's form: the walker's starting values.
void ResolveHypotheekgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

// The age from which a Stater lender counts a reduced income as pension
// income: the lender's own figure where its validation data give one. The
// program's default gives none, so 56 holds.
struct HDNStaterRegelsT
{
    std::function<int(const BlackboxMaatschappijT &aMij)> pensioenInkomenLeeftijd;
    static constexpr int kStandaardPensioenInkomenLeeftijd = 56;
    int PensioenInkomenLeeftijd(const BlackboxMaatschappijT &aMij) const;
    static HDNStaterRegelsT &programma();
};

// The "RechtsVorm" code of a legal form (1 "01 Eenmanszaak" to 12 "12
// Onderlinge waarborgmaatschappij", the business's numbering); empty for 0
// (no choice) and beyond.
QString HDNRechtsVormCode(int aRechtsVorm);

// The self-employed income a lender counts: the lower of the last year's
// profit ("Bedrag3") and the mean of the three years.
double HDNZelfstandigInkomen(const ZelfstandigInkomenGegevensFieldT &aZelfstandig);

// The "DienstVerband" code of an employment kind ("01 loondienst fulltime
// vast" ...); empty for a kind without code.
QString HDNDienstVerbandCode(int aSoortDienstverband);
