#pragma once

#include "calculation/maximum/MaximaalInvoer.h"
#include "calculation/maximum/MaximaalResultaat.h"
#include "products/constants/BlackboxValidatie.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MaximaalProductDbT;
class RegelTabellenT;
class ToetsLeningdelenT;
struct GedragscodeVraagT;

// The lender's yearly administration cost a run took off each test income
// before the income test: its lines show the test income itself and what
// came off it.
struct AdminkostenInToetsT
{
    double client = 0;
    double partner = 0;
};

// The maximum-mortgage test of one lender at a time. One object carries the
// whole case (its input fields, MaximaalInvoerT, with plain copies of the
// dossier facts it reads: the current home, the registered credits and the
// calculation), the lender's rule tables while it runs, and the results of the
// last run (MaximaalResultaatVeldenT). It knows nothing of the dossier model.
// The dossier reader builds one per calculation and runs it for every lender;
// the quick calculators and the scenario engine fill their own by hand.
//
// Order of use:
//   1. create;
//   2. fill the input fields, the two income objects and the two income
//      courses; call setLeningdelen once with the new loan parts;
//   3. per lender: the run (BerekenMaximaal); a caller that wants fresh
//      results calls VergeetVorigeInvoer first;
//   4. read the result fields and lists.
//
// Results are kept per lender and arrangement in this object's own cache: an
// unchanged input (every input field equal) for a lender and arrangement
// computed before is answered from it. Two objects never share results.
// The object is used on one thread at a time.
class BlackboxMaximaalT : public MaximaalInvoerT, public MaximaalResultaatVeldenT
{
public:
    explicit BlackboxMaximaalT(MaximaalProductDbT *aProductDb = nullptr);
    ~BlackboxMaximaalT();
    BlackboxMaximaalT(const BlackboxMaximaalT &) = delete;
    BlackboxMaximaalT &operator=(const BlackboxMaximaalT &) = delete;

    MaximaalInvoerT &invoer() { return *this; }
    const MaximaalInvoerT &invoer() const { return *this; }
    MaximaalResultaatVeldenT &resultaat() { return *this; }
    const MaximaalResultaatVeldenT &resultaat() const { return *this; }
    MaximaalProductDbT &productDb() { return fProductDb; }

    // ---- The run's own state (no input) ------------------------------------------
    std::int32_t MaatschappijId = -1;   // the lender whose rule tables are loaded
    BlackboxMaatschappijP Maatschappij; // its lender record, when there is one
    QString RegelsFout;                 // the tables' error text of the last load or lookup
    std::unique_ptr<RegelTabellenT> MaatschappijRegels;
    std::unique_ptr<RegelTabellenT> AlgemeneRegels; // lender 0, the general rules
    bool AlgemeneRegelsGebruiken = false;           // getRegel reads the general rules
    QString ArrangementCode;                        // the arrangement of the run
    double Kapitaalrente = 0;                       // set on creation and by the start of every run
    std::int32_t LooptijdJarenToets = 0;
    bool ToetsActief = false;
    // Whether the lender's rate of this run came from its rate tool, whose
    // answer holds the surcharges the tool knows of (the day rate, no active
    // current account): the surcharge rules then leave them out. A tool that
    // is in use but did not answer gives the product database's rate, which
    // bears them all.
    bool RenteUitRentetool = false;
    double AftrekInkomenClient = 0;
    double EDRMaandlastGedragscode = 0;
    std::int32_t KenmerkInkomenVerloopClient = 0;
    std::int32_t KenmerkInkomenVerloopPartner = 0;
    // Outputs of the income-course test.
    double VerminderdInkomenClient = 0;
    double VerminderdInkomenPartner = 0;
    std::int32_t LeeftijdClientVerminderdInkomen = 0;
    std::int32_t LeeftijdPartnerVerminderdInkomen = 0;
    std::int32_t MaandenTotVerminderdInkomen = 0; // not kept in the result cache

    // ---- Rule tables ------------------------------------------------------------------
    // Loads the tables of MaatschappijId into MaatschappijRegels and those of
    // lender 0 into AlgemeneRegels, through the installed factory; fetches the
    // lender record. An error leaves its text in RegelsFout and the tables
    // empty; an exception while loading leaves that reader null and passes on.
    void LaadRegels();
    // The tables getRegel reads: the general ones with AlgemeneRegelsGebruiken.
    RegelTabellenT *getRegelTabellen() const;
    // A copy of the rule record of that number, none when the tables lack it;
    // RegelsFout takes the tables' error text. Rule 63 reads as 0 unless the
    // product database's value 389 switches it on.
    std::optional<BlackboxValidatieT> getRegel(int aValID);
    // The same read as 0, false or an empty text when absent.
    int getRegelInteger(int aValID);
    double getRegelBedrag(int aValID);
    bool getRegelJa(int aValID);
    QString getRegelTekst(int aValID);

    // ---- Loan parts ---------------------------------------------------------------------
    // Rebuilds Leningdelen from the new loan parts (none: empty).
    void setLeningdelen(const std::vector<TInputLeningDeel> *aDelen);
    void setLeningdelen(const std::vector<TInputLeningDeel> &aDelen) { setLeningdelen(&aDelen); }

    // ---- Result cache ---------------------------------------------------------------------
    // True when the input differs from the input of the last run that
    // computed, or when there was none.
    bool isInvoerGewijzigd() const;
    // A new object holding a copy of every input field.
    std::unique_ptr<BlackboxMaximaalT> KopieerInvoer() const;
    // True when any input field differs. Ingangsdatum and Peildatum count as
    // whole days; everything else exactly.
    bool InvoerVerschilt(const BlackboxMaximaalT &anAnder) const;
    // The next run computes, whatever the cache holds.
    void VergeetVorigeInvoer();

    bool heeftResultaat(int aMaatschappijId, const QString &anArrangementCode) const;
    // Copies the kept result of the lender and arrangement into the result
    // fields; false (nothing changed) when none is kept.
    bool HerstelResultaat(int aMaatschappijId, const QString &anArrangementCode);
    // Keeps the result fields for the lender and arrangement and answers the
    // kept record.
    TMaximaalResultaat &BewaarResultaat(int aMaatschappijId, const QString &anArrangementCode);

    // The start of a run. Answers the kept status, with the result fields
    // restored, when the input is unchanged and a result of the lender and
    // arrangement is kept. Otherwise none: when the input changed the cache is
    // emptied first.
    std::optional<std::uint8_t> ResultaatUitCache(int aMaatschappijId,
                                                  const QString &anArrangementCode);
    // The run is about to compute: clears the result fields and remembers the
    // input the result belongs to.
    void StartBerekening();
    // Every result field back to its start value; Status 7 (does not apply).
    void WisResultaat();

    // ---- Small helpers ----------------------------------------------------------------------
    double getHuidigeHypotheek() const { return HuidigeHypotheek; }
    static QString Vet(const QString &aTekst)
    {
        return QStringLiteral("<b>") + aTekst + QStringLiteral("</b>");
    }
    static QString LijstBegin() { return QStringLiteral("<ul>"); }
    static QString LijstEinde() { return QStringLiteral("</ul>"); }
    static QString LijstItem(const QString &aTekst)
    {
        return QStringLiteral("<li>") + aTekst + QStringLiteral("</li>");
    }

    // ---- Test rate and lender rates (Toetsrente.cpp) ---------------------------------------
    // The test rate in percent of the lender-specific tests, from the loan
    // parts when there are any, else from the lender's rate for ToetsRVPMaanden;
    // -1 when the lender does not offer that period. aRente receives the
    // lender's rate (with loan parts: the result). Under the code of conduct
    // (aGedragscode) periods under ten years test at the capital rate. Sets
    // the loan parts' Toetsrente, RenteMaatschappij(2) and RenteIngangsdatum(2).
    double BepaalToetsrente(BlackboxMaatschappijT &aMaatschappij, bool aGedragscode, double &aRente,
                            double anOpslag, double aPercentageEW, double aPercentageMW);
    // The lender's rate for a fixed-rate period of aMaanden months (rate kind
    // 0), or the rate entered with ToetsrenteVast; ING's rate service when it
    // is available. Negative when the lender has none (-1 no such period, -2
    // no rate for the loan-to-value). Sets RenteIngangsdatum.
    double getRenteVoorPeriode(BlackboxMaatschappijT &aMaatschappij, int aMaanden, double aPercentageEW,
                               double aPercentageMW);
    // The same for ToetsRVPMaanden and the second rate kind; ING's rate
    // service is asked first. Sets RenteIngangsdatum2.
    double getRente(BlackboxMaatschappijT &aMaatschappij, double aPercentageEW, double aPercentageMW);
    // The lender's own rate of rate kind aSoort for a fixed-rate period of
    // aMaanden months in the band given: ING's rate service's when it is
    // available and answers, else the product database's. The one source of
    // the rate a new loan part of the lender gets, whether it is tested,
    // shown beside the maximum or priced on the construction pages.
    // aUitRentetool, when given, says whether the tool's answer was taken.
    double LenerRente(BlackboxMaatschappijT &aMaatschappij, int aMaanden, int aSoort, double aPercentageEW,
                      double aPercentageMW, bool *aUitRentetool = nullptr);
    // The loan-to-value every rate of the test is asked with: the whole loan
    // against the home's value the lender counts (RateLookup::bandLtv), or
    // the band of a loan above the value when no value is known. Without
    // loan parts the test answers what the household can borrow, and no
    // maximum passes MaximumOpMarktwaarde: a wanted loan above it is asked
    // in the band of that limit, never in a band above the value that the
    // lender's sheet has no rate for (its income maximum would fall back to
    // the capital rate). With loan parts it is the construction's own loan.
    double RenteLtv() const;
    // The most any maximum of the test lends against a home's value: the
    // value with the norm's margin (the energy-saving margin under NHG with
    // measures) and the financed share of the transfer tax.
    double MaximumOpMarktwaarde(double aWoningwaarde) const;
    // The pair the rate lookups take (forced-sale, market value): the
    // adviser's own band with WerkelijkeRente, else RenteLtv twice, so that
    // no lender's reading puts the loan in another band than the one the
    // construction shows.
    std::pair<double, double> RenteBand() const;

    // ---- Small helpers of the test (BlackboxMaximaalHulp.cpp) -------------------------------------
    // Whole years of age at Peildatum, else Ingangsdatum, else the first day
    // of the month of tomorrow.
    int getLeeftijdClient() const;
    int getLeeftijdPartner() const;
    // The HDN number of an HDN company code; 0 when there is none or the
    // database cannot be read. The code is bound, never pasted into the SQL.
    int getHDNnummer(const QString &aHDNCode);
    // A fingerprint of an income course: the number of entries plus, per
    // entry, its month and its amounts in whole euros (truncated).
    static std::int32_t getInkomenVerloopKenmerk(const InkomenVerloopLijstT &aVerloop);
    // The housing-cost ratio of the general tables (BepaalWoonquote).
    static double getWoonquote(bool aNaAOW, bool aMetVerhoging, bool anEenInkomenUitgesloten,
                               bool aMaatschappij900, bool aBox3, double aHoofdinkomen, double aToetsrente,
                               double aToetsinkomen);

    // ---- Norm tests (NHGNorm.cpp, Executiewaarde.cpp, WoonquoteMaatschappij.cpp,
    //      OfferteGeldigheid.cpp, ToetsLeningdelen.cpp, Maximaaltoets2015.cpp,
    //      Inkomensverloop.cpp) ---------------------------------------------------------
    // The NHG cost limit of the transaction kind. aMarktwaardeGrens receives
    // the market-value limit (untouched for an existing home whose price and
    // value add up to 0). Kinds 1 and 2 take the residual debt, kinds 3 to 7
    // the costs, current mortgage, ex-partner buy-out and transfer tax.
    double BerekenNHGKostengrens(std::uint8_t aSoort, bool aKostenKoper, double &aMarktwaardeGrens,
                                 double aKoopsom, double aWoningwaarde, double aVerbouwing,
                                 double anAfkoopErfpacht, double aKosten, double aHuidigeHypotheek,
                                 double aRestschuld, double anAfkoopExPartner, double anOverdrachtsbelasting,
                                 double anEnergiebesparend, double aMarktwaarde);
    // Writes why the NHG norm is exceeded into Uitleg; 17 when it wrote, else 0.
    std::uint8_t ToetsNHGNorm(double aMaxNHG, double aMarktwaardeGrens, double aRestschuld);

    // The forced-sale value of a new build by the lender's rules (the entered
    // Executiewaarde with aGegeven); loads the lender's tables when another
    // lender's are loaded. Also stored in ExecutiewaardeGebruikt.
    double BerekenExecutiewaardeMaatschappij(std::int32_t aMaatschappijId, bool aGegeven);
    // The same for the construction-value window: Marktwaarde (the purchase
    // price), Meerwerk, VolumeMeerwerk, Renteverlies and Kosten (the cost
    // base) are set first; in whole euros.
    double getExecutiewaarde(bool aGegeven, std::int32_t aMaatschappijId, bool aTaxatieRapport);

    // The housing-cost percentage of the lender's own tables (rules 255, 257,
    // 259), progressive with rule 56, capped by rule 59.
    double getWoonquoteMaatschappij(bool aTabel257, double anInkomen, double aToetsrente, double aNietGelezen1,
                                    double aNietGelezen2, double anExtraInkomen);
    // The yearly charges of the credits and student loans of client and
    // partner. A student loan costs 12 × its monthly instalment
    // (StudieschuldMaandlast*) × the gross-up factor of the mortgage's debit
    // rate (aDebetrente; below 0: getDebetrenteHypotheek()); without the
    // factor table the instalment counts as it is. Sets the Studieschuld*
    // figures of the explanation.
    void getLastenVerplichtingen(double &aClient, double &aPartner, double aDebetrente = -1);
    // The monthly charge getLastenVerplichtingen weighs for credits of a
    // monthly charge and a limit (an instalment loan's original sum): under
    // NHG the charge, else a share of the limit. The documents list what
    // the maximum weighed through this, never a copy of the rule.
    double gewogenKredietMaandlast(double aMaandlast, double aLimiet) const;
    // The student loans' yearly charges and factor at a debit rate (the
    // Studieschuld* figures), without the other credits.
    void zetStudieschuldLasten(double aDebetrente);
    // The lines of what is left after every charge and the verdict of the
    // income test ("Hypotheek niet mogelijk" in red below 0). Appended the
    // first time; a later call (an amount kept outside the financing cost,
    // added back after the test) replaces them, with aBij as the line of
    // that amount in front.
    static void ZetWoonlastOordeel(QStringList &aUitleg, double aResterendeWoonlast, const QString &aBij = QString());
    // The debit rate of the mortgage: the new loan parts' rates weighted by
    // amount; without them Toetsrente when set, else Kapitaalrente.
    double getDebetrenteHypotheek() const;
    // What the last getLastenVerplichtingen weighed for the student loans:
    // the factor and the yearly charges.
    double StudieschuldFactorGebruikt = 1;
    double StudieschuldLastClient = 0;
    double StudieschuldLastPartner = 0;

    // Whether the passing date lies within the validity of the lender's
    // offer; 19 when the offer will not do. aStatusTekst receives the status.
    std::uint8_t ToetsOfferteGeldigheid(QString &aStatusTekst, BlackboxMaatschappijT &aMaatschappij);

    // Adds the box-1 and box-3 items of one existing loan part to aLijst;
    // answers the last item added, none when none was.
    TLeningDeel *VoegBestaandLeningdeelToe(ToetsLeningdelenT &aLijst, std::int32_t aResterendeMaanden,
                                           std::int32_t aRVPMaanden, bool aMeeverhuizen, double aBedragBox1,
                                           double aBedragBox3, double aRente, double aToekomstRente,
                                           bool aSelectie7, bool aSelectie45, std::uint8_t aSoortHypotheek,
                                           const QString &aNaam);
    // Fills aLijst with the loan parts of the income test, each with its
    // Toetsrente: the existing parts that stay, the new parts (or stand-ins
    // for them) and the residual debt.
    void getToetsLeningdelen(bool aVlag, BlackboxMaatschappijT &aMaatschappij, ToetsLeningdelenT &aLijst,
                             double aRenteOpslag);

    // The part of the loan the year's rules keep outside the income test for
    // the energy label and energy-saving measures, given the income the
    // housing-cost ratio is set on; 0 or less: none.
    using EnergieBuitenToetsT = std::function<double(double anInkomenWoonquote)>;
    // The income test of 2015; its lines go to aUitleg. The part aBuitenToets
    // gives carries no housing cost: what is left (ResterendeWoonlast), the
    // verdict and the maximum all count it.
    std::unique_ptr<TMaximaalResultaat> Maximaaltoets2015(BlackboxMaatschappijT &aMaatschappij, bool aAOWClient,
                                                          double aRenteOpslag, double anInkomenClient,
                                                          double anInkomenPartner, double anAlimentatieClient,
                                                          double anAlimentatiePartner, bool aAOWPartner,
                                                          double anErfpachtcanon, double aLastenClient,
                                                          double aLastenPartner, double aBox1Verplichtingen,
                                                          QStringList &aUitleg,
                                                          const EnergieBuitenToetsT &aBuitenToets = {},
                                                          const AdminkostenInToetsT &anAdminkosten = {});
    // Looks for the lowest joint income within ten years in the income
    // courses; the incomes there go to the out arguments.
    void ToetsInkomensverloop(std::int32_t aMaatschappijId, double &anInkomenClient, double &anInkomenPartner);
    // Whether the mortgage can still be borne after a drop of income; the
    // lines go to aUitleg (emptied first). Always 0.
    std::uint8_t ToetsVerminderdInkomen(BlackboxMaatschappijT &aMaatschappij, QStringList &aUitleg,
                                        double aResterendeWoonlast);

    // ---- Selection criteria and the code of conduct (Selectiecriteria.cpp, Gedragscode.cpp) ---
    // The summary of the arrangement's selection criteria against the wishes
    // of the calculation. Empties Selectiecriteria and the two counters first;
    // without a calculation, or when it does not apply the extra criteria,
    // that is all. AantalCriteria counts the criteria the arrangement states,
    // AantalCriteriaOvereen those that meet the wish (green). Selectiecriteria
    // gets one line when a criterion is stated. With NHG the last two
    // criteria are left out.
    void getSelectiecriteriaHTML(const QString &anArrangementCode, const MaximaalBerekeningT *aBerekening);
    // The same for the calculation of this test (Berekening).
    void getSelectiecriteriaHTML(const QString &anArrangementCode);

    // The check of the requested loan against the code of conduct for
    // mortgage financing: its lines go to GedragscodeUitleg, the maximum to
    // MaxHypotheekScenario. Answers 0 (within the norms), 1 (above the
    // maximum on income), 24 (above the maximum on the collateral), 8 (the
    // lender lacks the fixed-rate period) or 9 (no rate for the
    // loan-to-value). Reads the general rules throughout and leaves
    // AlgemeneRegelsGebruiken false on every way out.
    std::uint8_t getGedragscodeUitleg(BlackboxMaatschappijT &aMaatschappij, const GedragscodeVraagT &aVraag);

    // ---- Rate discounts and surcharges (RenteKortingen.cpp) ----------------------------------
    // The total in percentage points that the lender adds to (or takes off)
    // its table rate for the options, the property, the passing date, the
    // loan size and its actions of the moment; one line per rule that
    // applies goes to RenteOpslagTeksten (created when absent).
    double BepaalRenteKortingen(BlackboxMaatschappijT &aMaatschappij, double anInkomenPartner,
                                double anInkomenClient, double anExecutiewaarde);
    // The ELQ surcharges by ProductKlasse, the share of self-employed or
    // self-declared income and the loan against the forced-sale value; 0 and
    // no lines for a forced-sale value not above 0.
    double getRenteOpslagELQ(double anExecutiewaarde);

    // ---- Lender-specific tests (MaatschappijSpecifiek.cpp, FictieveMaatschappij.cpp,
    //      SNSMaatwerk.cpp, INGNietAnnuitair.cpp, WestlandUtrecht.cpp,
    //      NationaleNederlanden.cpp) ------------------------------------------------------------
    // Each route answers 7 when the lender is not its own. Results are codes
    // with texts, never exceptions of their own.
    //
    // The routes that replace the norm for the lender of the record, tried in
    // order (Westland Utrecht, SNS maatwerk, ING, Nationale-Nederlanden, the
    // closing step) while the previous one answered 7; 7 when none applies,
    // in a scenario test or without a money calculation box. Status 0 runs
    // the offer-validity check; 8 and 19 clear the maxima. An exception of a
    // route gets the same handling with the status reached and passes on.
    std::uint8_t ToetsMaatschappijSpecifiek(BlackboxMaatschappijT &aMaatschappij);
    // The fictive lenders of the product database (135 without validation,
    // 158, 159 and 160 of the intermediary's service): true when handled, the
    // code in aCode (0 for 135, 16 or 19 for the others).
    bool BerekenFictieveMaatschappij(std::int32_t aMaatschappijId, std::uint8_t &aCode);
    // SNS Bank's made-to-measure test (lender 174): 0, 1, 3, 8, 11, 12 or 15.
    std::uint8_t BerekenSNSMaatwerk(BlackboxMaatschappijT &aMaatschappij);
    // ING's non-annuity test (43, 197 and the ING lenders, without NHG): 0, 8,
    // 11, 12, 15 or 21.
    std::uint8_t BerekenINGNietAnnuitair(BlackboxMaatschappijT &aMaatschappij);
    // The maxima of Westland Utrecht's and Nationale-Nederlanden's own
    // components: 0, 8, 11, 12 or 19 (then the offer-validity code).
    std::uint8_t BerekenWestlandUtrecht(BlackboxMaatschappijT &aMaatschappij);
    std::uint8_t BerekenNationaleNederlanden(BlackboxMaatschappijT &aMaatschappij);
    // The closing step: always 7.
    std::uint8_t BerekenOverigeMaatschappij();
    // The condition and income-kind texts of SNS maatwerk, added to Uitleg;
    // the condition on own assets shows for a loan-to-value above 75 %.
    void VoegSNSMaatwerkVoorwaardenToe(double aPercentageEW);
    void VoegSNSMaatwerkInkomenToe();
    // 0.12 × the limits of the registered credits of kind 2 that stay.
    double getBKRSoort2Totaal() const;

    // The test income of an applicant at the lender of the record, per year:
    // the other applicant's age, the state-pension age at Peildatum (else
    // Ingangsdatum). With aAlleenGeaccepteerd the employments of a kind the
    // SNS and ING tests do not accept are taken off.
    double InkomenVoorMaatschappij(BlackboxMaatschappijT &aMaatschappij, bool aPartner,
                                   bool aAlleenGeaccepteerd = false);
    // The yearly income of the employments of kinds the SNS and ING tests do
    // not accept (all but 0, 2, 4, 7, 12 and 20): salary, holiday pay and a
    // thirteenth month.
    static double NietGeaccepteerdInkomen(const InkomenT &anInkomen);
    // The Westland Utrecht size surcharge: for a fixed-rate period under ten
    // years 0.2 above 200,000 and below 300,000, 0.3 from 300,000.
    static double WUHGrootteOpslag(double aHypotheekbedrag, std::int32_t aRVPMaanden);

    // ---- The run of one lender (BerekenMaximaal.cpp, AcceptatieControles.cpp,
    //      MaximaalUitleg.cpp) ---------------------------------------------------------------
    // The maximum-mortgage test of one lender (or one arrangement of it): the
    // acceptance checks, the maxima on income, forced-sale value, market value
    // and (with NHG) the NHG norms, the lowest that applies as MaxHypotheek,
    // and the texts StatusTekst, StatusUitleg, Uitleg and InkomenUitleg.
    // Lender 0 switches NHG on and tests the general rules (the NHG norm tables
    // of pseudo-lender 900 with NHGNormToets). aBerekening is the calculation
    // the test is for, none for the quick tools; the old-regime balance goes
    // to the interest-only maximum when a calculation is given. With
    // aGeenBestaandeKlantEis the existing-customer requirement is skipped.
    // Answers the status, also in Status and ToetsUitkomst: 0 passes, 1
    // income too low, 3 stop on an amount, 7 does not apply, 8 no such
    // fixed-rate period, 9 no rate or no forced-sale value, 11 housing cost
    // too high, 12/14 values too low, 13 loan above the forced-sale share, 15
    // refused, 16 above the lender's NHG limit, 17 NHG norm, 19 partly outside
    // NHG or offer validity, 21 income drops, 22 outdated product, 24 above
    // the market-value maximum; a lender route may answer its own. A run that
    // passes its end keeps its result for an unchanged input.
    std::uint8_t BerekenMaximaal(std::int32_t aMaatschappijId, const QString &anArrangementCode = QString(),
                                 const MaximaalBerekeningT *aBerekening = nullptr, std::int32_t anOptie1 = 0,
                                 double anOudRegimeSaldo = 0, bool aGeenBestaandeKlantEis = false);

    // ---- The scenario engine's maximum of a year row (MaximaalScenario.cpp) -----------------
    // From the first employment of both income objects (the pension from the
    // state-pension age at Peildatum, else the salary) less the alimony each
    // pays (AlimentatieClient, AlimentatiePartner), the general ratio at the
    // higher income plus the share of value 411 of the lower one, the
    // monthly charge MaandlastOverigClient, the registered credits and
    // student loans as getLastenVerplichtingen weighs them at aRente, and
    // the box-3 part HypotheekBox3 over LooptijdJaren, plus the amounts the
    // income test keeps outside the financing cost: the part aBuitenToets
    // gives for the home's energy label (asked with the ratio's income) and,
    // for one person (no aMetPartner) who is Alleenstaand, the single's
    // amount on that person's income after alimony, as
    // AlleenstaandenBedragInToets grants it. Fills Toetsrente2
    // (aRente, the capital rate below 1), MaxHypotheekScenario and
    // ToetsinkomenTotaal (after the alimony). Answers 0; 1 when no
    // maximum can be computed (no ratio for the income, a box-3 charge
    // without a denominator), with MaxHypotheekScenario 0 and the reason in
    // ScenarioNietBerekenbaar.
    std::int32_t BerekenMaximaalScenario(bool aMetPartner, double aRente,
                                         const EnergieBuitenToetsT &aBuitenToets = {});
    // The same under the scenario engine's name.
    std::int32_t Bereken(bool aMetPartner, double aRente, const EnergieBuitenToetsT &aBuitenToets = {})
    {
        return BerekenMaximaalScenario(aMetPartner, aRente, aBuitenToets);
    }
    QString ScenarioNietBerekenbaar;

    // ---- Capital rate -----------------------------------------------------------------------
    // The capital rate in percent, with the user's own rate when asked and
    // switched on. The rate helpers install their source at start-up; without
    // one, and whenever the source fails, the rate is 5.3.
    using KapitaalrenteBronT = std::function<double(bool aMetEigenWaarde)>;
    static constexpr double kKapitaalrenteTerugval = 5.3;
    static KapitaalrenteBronT setKapitaalrenteBron(KapitaalrenteBronT aBron);
    static double getKapitaalrente(bool aMetEigenWaarde = true);

private:
    friend class MaximaalRunT;
    using SleutelT = std::pair<std::int32_t, QString>;

    // The rule tables of a lender record: the loaded ones for MaatschappijId,
    // else a reader of the record's own id, kept for the next question.
    RegelTabellenT *regelsVan(const BlackboxMaatschappijT &aMaatschappij);
    double studieschuldFactor(double aDebetrente);
    double toetsrenteMetLeningdelen(BlackboxMaatschappijT &aMaatschappij, bool aGedragscode, double anOpslag);
    double toetsrenteZonderLeningdelen(BlackboxMaatschappijT &aMaatschappij, bool aGedragscode, double &aRente,
                                       double anOpslag, double aPercentageEW, double aPercentageMW);
    bool lenerOpslag167(const BlackboxMaatschappijT &aMaatschappij);
    // The step after a lender route: status 0 runs the offer-validity check,
    // 8 and 19 clear the maxima.
    std::uint8_t naMaatschappijRoute(BlackboxMaatschappijT &aMaatschappij, std::uint8_t aStatus);
    // The code-of-conduct check as the lender routes ask it.
    std::uint8_t gedragscodeVoorRoute(BlackboxMaatschappijT &aMaatschappij, double aRenteOpslag,
                                      double anInkomenClient, double anInkomenPartner);
    // The lender's execution value and the loan against it (125 without one),
    // as SNS and ING take them.
    std::pair<double, double> executiewaardeEnPercentage(BlackboxMaatschappijT &aMaatschappij);
    // The component test rate of Westland Utrecht and NN: the rate or a code
    // (8, 12) with its lines. aHoger: WU takes the higher of the lender and
    // capital rate for short periods, NN the lower.
    std::optional<std::uint8_t> componentRente(BlackboxMaatschappijT &aMaatschappij, double anOpslag, bool aHoger,
                                               const QString &aComponentNaam, double &aRente);

    MaximaalProductDbT &fProductDb;
    std::unique_ptr<RegelTabellenT> fRecordRegels;
    std::unique_ptr<MaximaalInvoerT> fVorigeInvoer;
    std::map<SleutelT, TMaximaalResultaat> fResultaten;
};
