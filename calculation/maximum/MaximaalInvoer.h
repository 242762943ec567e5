#pragma once

#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/InkomenVerloop.h"
#include "calculation/maximum/Leningdelen.h"
#include "core/base/Types.h"
#include "products/records/BlackboxRecords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The input of the maximum-mortgage test (BlackboxMaximaalT), in the groups
// of its fields. Every field of these groups is an input: the result cache
// treats the input as unchanged only when every field is equal, and the copy
// kept for that comparison holds them all. A new input field therefore goes
// into one of these groups; a field the run sets itself does not.
//
// Amounts are euros, lump sums unless the name or comment says per year or
// per month; percentages are numbers in percent; dates are day counts.

// ---- Plain copies of dossier facts --------------------------------------------------

// One existing loan part of the current owner-occupied home. Part n of the
// dossier's "Koop" fields (DeelnBedragBox1, DeelnRente, ...) is Delen[n - 1]
// with the same field names.
struct BestaandLeningdeelT
{
    double BedragBox1 = 0;
    double BedragBox3 = 0;
    double Rente = 0;
    TDateTime IngangsDatum = 0;
    std::int32_t RVP = 0;            // fixed-rate period, whole months
    std::int32_t Looptijd = 0;       // term, whole months
    bool Meeverhuizen = false;       // the part moves along to the new home
    double ToekomstRente = 0;        // the rate after moving
    bool Omzetten = false;           // the part is converted
    std::uint8_t SoortHypotheek = 0; // repayment form (dossier list)

    bool operator==(const BestaandLeningdeelT &) const = default;
};

// The current owner-occupied home as far as the test reads it.
struct HuidigeWoonsituatieT
{
    std::array<BestaandLeningdeelT, 4> Delen{};

    bool operator==(const HuidigeWoonsituatieT &) const = default;
};

// One credit of the credit registry.
struct VerplichtingBKRT
{
    std::int32_t Soort = 0;    // kind of obligation; 7 is a student loan
    double Limiet = 0;         // amount or limit
    double Maandtermijn = 0;   // monthly instalment
    std::int32_t Box1Box3 = 0; // 2 for the kind the ING test counts
    std::int32_t Aflossen = 0; // 0 not paid off, 1 before passing, 2 moved into the mortgage

    bool operator==(const VerplichtingBKRT &) const = default;
};

// What the run reads of the calculation the test is for.
struct MaximaalBerekeningT
{
    // 0 new build, 1 existing home, 2 second mortgage, 3 increase, 4
    // refinancing, ... (the dossier's scenario kinds).
    std::int32_t SoortScenario = 0;
    bool NHG = false;
    bool HeeftRestschuld = false;       // a residual debt of the previous home is financed
    bool HypotheekMeeverhuizen = false; // of the follow-up object
    bool Starterslening = false;        // of the follow-up object
    double StartersleningBedrag = 0;    // of the follow-up object
    bool ExtraSelectieCriteriaToepassen = false;
    // The user's wish per soft criterion, indexed by ArrangementCriteriumT.
    std::array<std::uint8_t, std::size_t(ArrangementCriteriumT::Aantal)> ZachteCriteria{};

    bool operator==(const MaximaalBerekeningT &) const = default;
};

// ---- Input groups -----------------------------------------------------------------------

// The two dates compared as whole days: a change of the time alone is no
// change of the input.
struct MaximaalDatumsT
{
    TDateTime Ingangsdatum = 0; // start (passing) date of the mortgage
    TDateTime Peildatum = 0;    // reference date of ages and the AOW check; 0: Ingangsdatum

    bool operator==(const MaximaalDatumsT &anAnder) const;
};

struct MaximaalAanvragersT
{
    bool MetPartner = false;
    // The household has no partner: the single consumer's amount of the
    // norm applies (a client of a couple tested alone is not single).
    bool Alleenstaand = false;
    TDateTime GeboortedatumClient = 0;
    TDateTime GeboortedatumPartner = 0;
    bool ClientIsMan = false;
    bool PartnerIsMan = false;
    double AlimentatieKinderenClient = 0;
    double AlimentatieKinderenPartner = 0;
    std::int32_t AantalKinderenAlimentatiePartner = 0;
    std::int32_t AantalKinderenAlimentatieClient = 0;
    double AlimentatieClient = 0;  // paid to an ex-partner, per year
    double AlimentatiePartner = 0; // per year
    bool ScenarioToets = false;    // one year of a scenario calculation
    InkomenVerloopLijstT InkomenVerloopClient;
    InkomenVerloopLijstT InkomenVerloopPartner;
    std::uint8_t NationaliteitClient = 0;
    std::uint8_t NationaliteitPartner = 0;
    std::uint8_t VerblijfsvergunningClient = 0;
    std::uint8_t VerblijfsvergunningPartner = 0;
    // Years missing for the full state pension.
    std::int32_t KortingsjarenAOWClient = 0;
    std::int32_t KortingsjarenAOWPartner = 0;
    bool ClientEigenaar = false; // owns a share of the home
    bool PartnerEigenaar = false;

    bool operator==(const MaximaalAanvragersT &) const = default;
};

struct MaximaalLeningT
{
    // The requested mortgage; for a refinancing, increase or second mortgage
    // including the amounts of the current mortgage that move along.
    double Hypotheekbedrag = 0;
    double HypothecaireInschrijving = 0;
    InkomenT InkomenClient;
    InkomenT InkomenPartner;
    double ToetsrenteOpgegeven = 0; // test rate entered by the user
    std::int32_t LooptijdJaren = 0;
    std::int32_t ToetsRVPMaanden = 0; // fixed-rate period the test uses
    double PremieVerzekeringenPerJaar = 0;
    double MaandlastOverigClient = 0;
    double MaandlastOverigPartner = 0;
    double DoorlopendKredietClient = 0;
    double DoorlopendKredietPartner = 0;
    double AflopendKredietClient = 0;
    double AflopendKredietPartner = 0;
    double LastenKredietenClient = 0; // per month
    double LastenKredietenPartner = 0;
    double Executiewaarde = 0;
    bool ExecutiewaardeBekend = false;   // given rather than derived
    bool ExecutiewaardeIngevuld = false; // an execution value above 0 was entered
    bool TaxatieRapportAanwezig = false;
    bool WerkelijkeRente = false; // the lender's rate for the loan-to-value class
    double PercentageExecutiewaarde = 0;
    double PercentageMarktwaarde = 0;
    bool AOVKoopsomMeegefinancierd = false;
    double Marktwaarde = 0;               // after renovation where there is one
    double MarktwaardeVoorVerbouwing = 0; // for a new build the contract sum
    bool NHG = false;
    bool NHGNormToets = false; // a run without a lender tests the NHG norm tables
    bool KoopsomKostenKoper = false;
    // 1 new build, 2 existing home, 3 refinancing, 4 increase, 5 second
    // mortgage, 6 second mortgage on a second home, 7 conversion; 0 none.
    std::uint8_t SoortTransactie = 0;
    bool AfkoopExPartner = false;
    double BedragAfkoopExPartner = 0;
    double BedragAfkoopErfpacht = 0;
    double OverdrachtsbelastingAanvullend = 0;
    double Meerwerk = 0;
    double Renteverlies = 0;
    double Verbouwingskosten = 0;
    double ExtraLenenVoorBeleggen = 0;
    double ExtraLenenBeleggersHypotheek = 0;
    double ExtraLenenFondsenMix = 0;
    // The current owner-occupied home; none when the dossier has none.
    std::optional<HuidigeWoonsituatieT> HuidigeWoonsituatie;
    std::vector<VerplichtingBKRT> VerplichtingenBKR;
    double Starterslening = 0;
    double StudieschuldClient = 0; // the original debt of the student loan
    double StudieschuldPartner = 0;
    // The monthly instalment of the student loan as registered; 0 when none
    // is recorded (the debt then counts instead).
    double StudieschuldMaandlastClient = 0;
    double StudieschuldMaandlastPartner = 0;
    bool Koopsubsidie = false;
    double Erfpachtcanon = 0; // per year
    // The value of the ground lease as the quick NHG test states it with a
    // canon. The income test does not read it: the financing cost of the
    // 2026 norm holds the yearly canon (Erfpachtcanon), not the value of
    // the ground; the run reads the canon and its buy-outs.
    double ErfpachtWaarde = 0;
    double AfkoopErfpachtcanon = 0;
    TDateTime ErfpachtAfgekochtTot = 0;
    TDateTime Erfpachteinddatum = 0;
    double Koopsom = 0;
    double Kosten = 0;
    double Afsluitprovisie = 0; // percent
    bool ToetsrenteVast = false;
    bool GeenEigenBewoning = false;
    double HuidigeHypotheek = 0;
    double HuidigeHypotheekBox3 = 0;
    double Boeterente = 0;
    bool OversluitenBijzonder = false;
    double AOVKoopsom = 0;
    double HypotheekBox1 = 0;
    double HypotheekBox3 = 0;
    double MaximaalExtraStorting = 0;
    std::uint8_t Energielabel = 0;
    std::uint8_t SoortWoning = 0;
    std::uint8_t ProductKlasse = 0;      // 2 to 17; 0 none
    std::int32_t HDNMaatschappijId = -1; // lender of the current mortgage; -1 unknown
    QString HDNMaatschappijCode;         // upper case
    double ExtraLeenbedragBox3 = 0;
    double Servicekosten = 0;
    double PremieGemengdeVerzekeringen = 0;
    double Vermogen = 0;
    bool ZonderLaatsteLeningdeel = false;
    bool HypotheekMeeverhuizen = false;
    double BestaandeVoorzieningen = 0;
    double EnergieBesparendeVoorzieningen = 0;
    double VolumeMeerwerk = 0;
    double NHGStortingMeeFin = 0;
    double NHGStortingEigenGeld = 0;
    // The new loan parts, one item per box-1 and per box-3 amount
    // (setLeningdelen); the test rate the run gives an item is no input.
    bool HeeftLeningdelen = false;
    std::vector<TLeningDeel> Leningdelen;

    bool operator==(const MaximaalLeningT &) const = default;
};

// Product options of the calculation: rate adjustments in percentage points
// (0 unless their condition holds) and product features.
struct MaximaalProductOptiesT
{
    double OpslagABNAMROTypeOnderpand = 0;
    double OpslagABNAMROBetaalrekening = 0;
    double OpslagKenmerk78 = 0;
    double OpslagSNSSpaarrekening = 0;
    double OpslagPostbankOfferteRente = 0;
    double OpslagINGBoeteVrij = 0;
    double OpslagINGOfferteRente = 0;
    double OpslagINGActieRente = 0;
    double OpslagUCBZonderCardif = 0;
    double OpslagTransparantOfferteLengte = 0;
    double OpslagWoonFlexxOfferteLengte = 0;
    double OpslagWoonMatchOfferteLengte = 0;
    bool InkomenNietGespecificeerdClient = false;
    bool InkomenNietGespecificeerdPartner = false;
    std::int32_t ProductKenmerk36 = 0;
    double OpslagSNSRegioPriverekening = 0;
    double OpslagKenmerk77 = 0;
    bool ProductKenmerk30 = false;
    bool ProductKenmerk31 = false;
    bool ProductKenmerk32 = false;
    bool ProductKenmerk33 = false;
    bool ProductKenmerk34 = false;
    double OpslagNNDalrente = 0;
    double OpslagFortisBoetevrij = 0;
    double OpslagFortisDalrente = 0;
    bool ProductKenmerk69 = false;
    double OpslagWUOffertekorting = 0;
    double OpslagWULoyaliteitskorting = 0;
    double OpslagWUDepotkorting = 0;
    double OpslagKenmerk66 = 0;
    double WUHExternVermogen = 0;
    double WUHBestaandePolis = 0;
    bool ProductKenmerk38 = false;
    bool ProductKenmerk75 = false;
    bool ProductKenmerk40 = false;
    bool ProductKenmerk41 = false;
    bool ProductKenmerk46 = false;
    bool ProductKenmerk47 = false;
    bool ProductKenmerk48 = false;
    bool ProductKenmerk49 = false;
    bool ProductKenmerk51 = false;
    bool ProductKenmerk72 = false;
    std::int32_t ProductKenmerk61 = 0;
    std::int32_t ProductKenmerk59 = 0;
    std::int32_t ProductKenmerk60 = 0;
    bool ProductKenmerk67 = false;
    bool ProductKenmerk68 = false;
    bool ProductKenmerk73 = false;

    bool operator==(const MaximaalProductOptiesT &) const = default;
};

struct MaximaalOverigeInvoerT
{
    bool HuidigeKoopwoning = false; // orientation: the current home is owned
    double EDRGefinancierd = 0;     // registered credits paid off with the mortgage
    double EDRFactor = 1.0;         // 10.0 when registered credits are paid off
    double EDRMaandlast = 0;        // their monthly charge
    double Overdrachtsbelasting = 0;
    double BespreekHypotheekRente = 0; // rate agreed for a discussion case
    double Restschuld = 0;             // residual debt of the previous home financed
    // The calculation the test is for, filled by the dossier reader; none for
    // the quick calculators and the scenario engine.
    std::optional<MaximaalBerekeningT> Berekening;

    bool operator==(const MaximaalOverigeInvoerT &) const = default;
};

// Every input of the test.
struct MaximaalInvoerT : MaximaalDatumsT,
                         MaximaalAanvragersT,
                         MaximaalLeningT,
                         MaximaalProductOptiesT,
                         MaximaalOverigeInvoerT
{
    bool operator==(const MaximaalInvoerT &) const = default;
};
