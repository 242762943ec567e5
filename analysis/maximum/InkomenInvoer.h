#pragma once

#include "core/base/Types.h"

class AnalyseInkomenFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class InkomenT;

// The dossier's incomes as the maximum-mortgage test counts them: one income
// object (InkomenT) per applicant with the incomes at the calculation's
// start, split by kind.

// A person's yearly income in the year after the first of the couple reaches
// the state-pension age; -1 while not worked out. Kept by the dossier reader
// of the maximum mortgage (one per calculation object) and reset when it
// starts and when a pass over the lenders starts and ends.
struct PensioenVoorAOWT
{
    double client = -1;
    double partner = -1;
    void reset() { client = partner = -1; }
};

// How the calculation counts the business, rental, foreign and asset
// incomes (its special settings); 0 counts them here.
struct InkomenRekenwijzenT
{
    int zelfstandig = 0;
    int huur = 0;
    int buitenland = 0;
    int vermogen = 0;
};
// The methods of a calculation; all 0 without one.
InkomenRekenwijzenT RekenwijzenVan(const HypotheekBerekeningItemDataT *aBerekening);

// What the reader is given.
struct InkomenInvoerVraagT
{
    bool metPartner = false;
    int leeftijdClient = 0; // whole years
    int leeftijdPartner = 0;
    bool nhg = false;
    bool nonConforming = false;
    InkomenRekenwijzenT rekenwijzen;
    // The current situation (state pension, AOW ages); none for the
    // purchase-subsidy calculator.
    const HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    // The persons' birth dates: the AOW ages of the short reading come from
    // them when there is no current situation.
    TDateTime geboortedatumClient = 0;
    TDateTime geboortedatumPartner = 0;
};

// Fills both income objects from the dossier's income data: in detail when
// the income specification marks a salaried, self-employed or other income,
// else in short (the unspecified income as salary, or as pension from the
// AOW age). Without metPartner the partner's object holds only its age and
// flags. aPensioen is read and filled (the state pension in the AOW year).
void VulInkomen(const AnalyseInkomenFieldT &anInkomen, const InkomenInvoerVraagT &aVraag, InkomenT &aClient,
                InkomenT &aPartner, PensioenVoorAOWT &aPensioen);
// The same under the name the lender validation knows.
inline void VulInkomenInvoer(const AnalyseInkomenFieldT &anInkomen, const InkomenInvoerVraagT &aVraag,
                             InkomenT &aClient, InkomenT &aPartner, PensioenVoorAOWT &aPensioen)
{
    VulInkomen(anInkomen, aVraag, aClient, aPartner, aPensioen);
}
