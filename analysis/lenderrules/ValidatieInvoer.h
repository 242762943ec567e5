#pragma once

#include "calculation/maximum/Inkomen.h"
#include "core/base/Types.h"

#include <QString>

// The input of a lender validation: one mortgage with its property, its
// transaction and its applicants. Amounts are euros, percentages are
// percents (5.3 means 5.3 %), ages whole years, terms months.
//
// A number that the checks test for "not given" starts at kNietOpgegeven,
// stored as that number also in double fields: amounts, values, ages, terms,
// dates and counts. Kinds of an enumeration start at 0 (0 is "not given" for
// SoortTransactie), flags at false, texts empty. Aftrekbedrag starts at 0 and
// the test rate and period of the maximum test at their defaults.
struct ValidatieInvoerT
{
    static constexpr int kNietOpgegeven = -1000000001;
    static bool isOpgegeven(double aWaarde) { return aWaarde != kNietOpgegeven; }

    // ---- Property and transaction -------------------------------------------------------
    // 1 purchase of a new build, 2 purchase of an existing home, 3 refinancing,
    // 4 increase, 5 second mortgage, 7 conversion of existing loan parts.
    int SoortTransactie = 0;
    double Executiewaarde = kNietOpgegeven;       // after renovation, or of the new build
    double ExecutiewaardeHuidig = kNietOpgegeven; // before renovation
    double Marktwaarde = kNietOpgegeven;          // after renovation; new build: contract price
    double MarktwaardeHuidig = kNietOpgegeven;    // before renovation
    double Koopsom = kNietOpgegeven;              // set by berekenKosten
    double KoopsomRoerend = kNietOpgegeven;
    double WOZwaarde = kNietOpgegeven;
    double Meerwerk = kNietOpgegeven;
    double Renteverlies = kNietOpgegeven;
    double Verbouwing = kNietOpgegeven;
    double HypothecaireInschrijving = kNietOpgegeven;
    double NettoAankoop = kNietOpgegeven;
    double Aankoopkosten = kNietOpgegeven;
    double Financieringskosten = kNietOpgegeven;
    double ExtraBedragen = kNietOpgegeven;
    double AOVKoopsom = kNietOpgegeven;
    bool AOVKoopsomMeegefinancierd = false;
    double AfkoopErfpacht = kNietOpgegeven;
    int ErfpachtResterendeMaanden = kNietOpgegeven;
    double AfkoopExPartner = kNietOpgegeven;
    double Overdrachtsbelasting = kNietOpgegeven;
    double Restschuld = kNietOpgegeven;
    int Provincie = 0;
    int SoortWoning = 0;
    bool TaxatieAanwezig = false;
    TDateTime Taxatiedatum = kNietOpgegeven;
    TDateTime Ingangsdatum = kNietOpgegeven;
    double HuidigeHypotheek = kNietOpgegeven;
    double BestaandeVoorzieningen = kNietOpgegeven;
    bool HuidigeNHG = false;
    bool Oversluiten = false;
    double Boeterente = kNietOpgegeven;
    bool HuidigeWoningEigenaar = false;
    bool HuidigeWoningVerkocht = false;
    double MeeverhuisdBedrag = kNietOpgegeven;
    double Starterslening = kNietOpgegeven;
    double Verwervingskosten = kNietOpgegeven; // set by berekenKosten
    double NHGKostengrens = kNietOpgegeven;    // set by berekenKosten
    double BorgtochtprovisieNHG = kNietOpgegeven;
    double NHGStortingMeeFin = kNietOpgegeven;
    double NHGStortingEigenGeld = kNietOpgegeven;
    double Inleg = kNietOpgegeven;
    bool Koopsubsidie = false;
    bool Overbrugging = false;
    double OverbruggingBedrag = kNietOpgegeven;
    int OverbruggingDuur = kNietOpgegeven;
    double OverbruggingRente = kNietOpgegeven;

    // ---- Mortgage -------------------------------------------------------------------------
    double Hypotheekbedrag = kNietOpgegeven;
    double BedragBox1 = kNietOpgegeven;
    double BedragBox3 = kNietOpgegeven;
    // Not repaid by annuity or linear repayment nor covered by linked capital.
    double Aflossingsvrij = kNietOpgegeven;
    double AflossingsvrijeDelen = kNietOpgegeven; // loan parts of form 0 or 5
    int LooptijdMaanden = kNietOpgegeven;         // the longest loan part
    int AantalLeningdelen = kNietOpgegeven;       // at most 5
    bool EenLeningdeel = false;
    QString Arrangement;
    int ArrangementGroep = 0;
    bool BijzonderArrangement = false;
    int SoortBijzonderArrangement = 0;
    bool NHG = false;
    bool NHGRegels = false; // with NHG: the general rules apply
    double Jaarlasten = kNietOpgegeven;
    double KapitaalVerzekeringen = kNietOpgegeven;
    double KapitaalEigenVerzekering = kNietOpgegeven;
    double KapitaalFOSH = kNietOpgegeven;
    double KapitaalMWH = kNietOpgegeven;
    double EinddoelBeleggingen = kNietOpgegeven;
    double EinddoelBeleggingenFM = kNietOpgegeven;
    double Rendement = kNietOpgegeven;
    double PrognoseRendement = kNietOpgegeven;
    double ExtraLenenBeleggersHypotheek = kNietOpgegeven;
    double ExtraLenenFondsenMix = kNietOpgegeven;
    double Aftrekbedrag = 0;
    double MaximaleHypotheek = kNietOpgegeven;
    double MaximaleJaarlasten = kNietOpgegeven;
    bool TweedeMaximumtoetsVoldoet = false;
    // Kept by resetInvoer: the maximum test sets them.
    int ToetsRentevastperiode = 60;
    double Toetsrente = 6.0;
    bool Zeventigvijfprocentcontrole = false;

    // ---- Applicants ------------------------------------------------------------------------
    int AantalAanvragers = kNietOpgegeven;
    int LeeftijdClient = kNietOpgegeven;
    int LeeftijdPartner = kNietOpgegeven;
    bool GescheidenClient = false;
    bool GescheidenPartner = false;
    int NationaliteitClient = 0;
    int NationaliteitPartner = 0;
    int VerblijfsvergunningClient = 0;
    int VerblijfsvergunningPartner = 0;
    int OpleidingClient = 0;
    int OpleidingPartner = 0;
    int DienstverbandClient = 0;
    int DienstverbandPartner = 0;
    bool Zelfstandige = false;
    // How the calculation counts a business income (its special settings):
    // 2 is the calculation method some lenders ask of the self-employed.
    int InkomenZelfstandigRekenwijze = 0;
    bool AfwijkendInkomensbewijs = false;
    bool LoonbeslagClient = false;
    bool LoonbeslagPartner = false;
    double BKRVerplichtingen = kNietOpgegeven;
    bool BKRCodering = false;
    bool BKRAanvaardbaar = false;
    int BKRProduct = 0;
    double OudRegimeSaldo = kNietOpgegeven;
    InkomenT InkomenClient;
    InkomenT InkomenPartner;
    double DekkingOverlijdenClient = kNietOpgegeven;
    double DekkingOverlijdenPartner = kNietOpgegeven;
    int AantalVerzekerden = kNietOpgegeven;
    bool SNSPersoneel = false;
    int ProductKenmerk42 = 0;
    int ProductKenmerk46 = 0;
};
