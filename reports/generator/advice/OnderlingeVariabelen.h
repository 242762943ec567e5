#pragma once

// The offer letter and application form of the Onderlinge 's Gravenhage
// mixed policies ("Zeker+" with product numbers "30", "31", "2-30", "2-31";
// "Woon+" with "76"): the set "OL" and three value tables at bookmarks.
//
// The routine reads the capital policy's module that the mixed-policy set
// left in the output cache and calculates nothing itself. What it reads is
// gathered first (OnderlingeBronT), so that the rules are free functions
// over plain values and can be checked on their own.

#include "core/base/Dates.h"

#include <QString>

#include <array>
#include <vector>

class GemengdeVerzekeringDataT;
class OnderlingeVariabelenT;
class OnderlingeBaseBBT;
class ReportGeneratorT;

// One year row of the module's results.
struct OnderlingeJaarT
{
    double somPremies = 0;
    int datumAfkoop = 0;     // yyyymmdd
    int datumPremievrij = 0; // yyyymmdd
    std::array<double, 3> afkoop{};     // guaranteed, at 60 % and at the average historic profit
    std::array<double, 3> premievrij{}; // on survival: plain, at 60 % and at 100 %
};

// Everything the set is written from.
struct OnderlingeBronT
{
    // The policy.
    int looptijd = 0, looptijdInMnd = 0;
    double doelKapitaal = 0, aanvangsstorting = 0;
    bool beiden = false;
    QString termijnWoord; // the display name of the premium term, lower case
    // Dates: the calculation's start, the document's start date, today.
    TDateTime start = 0, ingangsDatum = 0, vandaag = 0;
    bool heeftAanvangsstorting = false;
    // The dossier: marital status, partner's gender (0 man), has a partner.
    int burgerlijkeStaat = 2, partnerGeslacht = 0;
    bool heeftPartner = false;
    bool kantoorEmail = false, kantoorFax = false, kantoorTel = false;

    // The module.
    QString productNummer;
    double gegarandeerd = 0;
    std::array<double, 2> overlijdensKapitaal{};
    std::array<double, 2> vrijstellingPremie{};
    std::array<TDateTime, 2> vrijstellingEinde{};
    std::array<double, 2> ongevallenPremie{};
    double kinderdekking = 0;
    std::array<bool, 6> gezondheid{};
    double voorbeeldHistorisch = 0, voorbeeld60 = 0, voorbeeldWinst = 0, voorbeeldNHG = 0;
    double rekenRente = 0;
    double winstPerc = 0, nettoWinstPerc = 0, percVoorbeeldWinst = 0, percVoorbeeldHistorisch = 0,
           percVoorbeeld60 = 0;
    QString risicoIndicatie;
    bool bedrijfsSparen = false;
    double voorbeeldWinstKapHistorisch = 0, voorbeeldWinstKap60 = 0, voorbeeldWinstKapPerc = 0;
    double gemHistWinstPerc60 = 0, productRendement60 = 0, gemHistWinstPerc = 0;
    bool netpricing = false, inbouwprovisie = false;
    double inbouwPerc = 0;
    QString ketenCode;
    int premieTermijn = 0;
    int looptijdMaandenModule = 0;
    bool clientVerzekerd = false, partnerVerzekerd = false, vrijstellingClient = false, vrijstellingPartner = false;
    double premie = 0, aanvangsStortingModule = 0;
    double rendementGemiddeld = 0, rendementStandaard = 0, rendementKeuze = 0, rendementPessimistisch = 0;
    double totaleInleg = 0, totaleKosten = 0, eersteKostenAanbieder = 0, eersteKostenBemiddelaar = 0,
           doorlopendeKostenAanbieder = 0, doorlopendeKostenBemiddelaar = 0, nettoZonderKosten = 0,
           kostenPercentage = 0;
    // Clause flags: complex product, no built-in commission in full, built-in
    // in full, low term premium, profit sharing, the two cover flags.
    bool complex = false, ninb = false, inb = false, lageTermijnPremie = false, winst = false, wibl = false,
         wibol = false;
    double afsluitProvisieTP = 0, doorlopendeProvisieTP = 0, aantalKerenTP = 0;
    TDateTime eindeProvisieTP = 0;
    double afsluitProvisieKeten = 0, doorlopendeProvisieKeten = 0, aantalKerenKeten = 0;
    TDateTime eindeProvisieKeten = 0;
    std::array<double, 4> brutoRendement{}; // historic, 60 %, profit percentage, guaranteed
    double kostenVerzekering = 0;
    double tabel3Kolom3 = 0; // never filled by the module: prints 0,00
    std::vector<OnderlingeJaarT> jaren;
};

// The clause switches over the named flags, one row each.
struct OnderlingeSchakelaarT
{
    bool cx = false, nk = false, n = false, b = false, ninb = false, inb = false;
    double d = 0;
};
bool OnderlingeSchakelaar(const QString &aNaam, const OnderlingeSchakelaarT &aVlaggen);

// Writes the set from the gathered values (all but the value tables).
void VulOnderlingeSet(OnderlingeVariabelenT &aSet, const OnderlingeBronT &aBron);

// The offer and figures texts of a supplementary cover; both empty when the
// cover is not insured.
struct OnderlingeDekkingTekstT
{
    QString offerte;
    QString cijfer;
};
// The accident insurance, running from the start to the given end date.
OnderlingeDekkingTekstT OnderlingeOngevallenTekst(const OnderlingeBronT &aBron, TDateTime anEinde);
// The premium waiver on disability.
OnderlingeDekkingTekstT OnderlingeVrijstellingTekst(const OnderlingeBronT &aBron);

// The fifteen bookmark texts of the value tables: [table 0..2][column 0..4].
using OnderlingeTabellenT = std::array<std::array<QString, 5>, 3>;
OnderlingeTabellenT OnderlingeWaardeTabellen(const OnderlingeBronT &aBron);
// One amount cell: "€" and the amount right-aligned behind the given
// number of blanks; a wider amount widens the cell, it is never cut.
QString OnderlingeBedragCel(double aBedrag, int aBlanks, int aBreedte, bool aCenten);

// The module's outputs the rules read, each from the output that holds it
// (the policy's and the dossier's values are the caller's).
void LeesOnderlingeModule(OnderlingeBronT &aBron, const OnderlingeBaseBBT &aModule);

// The pass's step for the capital policy: nothing unless the module in the
// output cache is an Onderlinge mixed policy ("OLGEM", "OL76").
void FillOnderlingeVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);
