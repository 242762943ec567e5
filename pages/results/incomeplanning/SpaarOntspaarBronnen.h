#pragma once

// The sources of the saving and withdrawal page: built anew from the dossier
// on every entry (insurance payouts of the scenario's run, existing savings
// and shares, existing investment accounts, and the home equity or the
// calculation's extra loan amount), merged with the settings the dossier
// keeps per source (matched by the source's origin, its "Bron"), and stored
// back. Stored settings whose origin is no longer listed stay in the dossier
// and return when the origin is listed again.

#include <QString>

class CalculationResultsT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class SparenOntsparenArrayFieldT;
class SparenOntsparenItemDataT;

// The kind texts of the synthetic sources.
namespace SpaarOntspaarTeksten {
inline const QString kUitkering = QStringLiteral("Uitkering");
inline const QString kUitkeringOmschrijving = QStringLiteral("Uitkering verz. (risico/leven)");
inline const QString kOverwaardeOpname = QStringLiteral("Overwaarde, opname in ");
inline const QString kOverwaardeOmschrijving = QStringLiteral("Overwaarde van woning");
inline const QString kExtraLeenbedrag = QStringLiteral("Extra leenbedrag");
inline const QString kExtraLeenbedragOmschrijving = QStringLiteral("Extra bedrag via hypotheek");
} // namespace SpaarOntspaarTeksten

// What the building found beside the list: the equity or extra-loan source
// (none when the amount is 0) and its amount.
struct SpaarOntspaarWerkBronT
{
    SparenOntsparenItemDataT *bron = nullptr;
    double bedrag = 0.0;
    // Home equity (the situation is the present one), else an extra loan.
    bool isOverwaarde = false;
};

// The home equity of client (0) or partner (1): market value less selling
// costs and the box-1 and box-3 parts of the current mortgage, when the
// person lives in an owned home; 0 otherwise.
double SpaarOntspaarHomeEquity(const HuidigeSituatieDataT &aSituatie, int aPersoon);

// Empties aWerk and lists the dossier's sources in it (payouts, savings,
// shares, accounts, equity or extra loan, in that order, priorities 1, 2,
// ...). aBerekening and aResultaten may be none.
SpaarOntspaarWerkBronT BouwSpaarOntspaarBronnen(SparenOntsparenArrayFieldT &aWerk, HuidigeSituatieDataT &aSituatie,
                                                const HypotheekBerekeningItemDataT *aBerekening,
                                                const CalculationResultsT *aResultaten);

// Copies the stored settings onto the working sources with the same origin,
// then places the equity or extra-loan amount in the yearly table and names
// the equity source after its activation year.
void VoegBewaardeInstellingenSamen(SparenOntsparenArrayFieldT &aWerk, const SparenOntsparenArrayFieldT &aBewaard,
                                   const SpaarOntspaarWerkBronT &aWerkBron);

// The yearly table of the equity or extra-loan source: the amount less the
// floor in the year before the activation year (nothing without one).
void ZetOverwaardeInleg(const SpaarOntspaarWerkBronT &aWerkBron, bool aVolledigBedrag);

// Writes the working sources' settings into the stored list, appending a
// stored source for an origin that has none.
void BewaarSpaarOntspaarBronnen(const SparenOntsparenArrayFieldT &aWerk, SparenOntsparenArrayFieldT &aBewaard);
