#pragma once

#include "analysis/lenderrules/ValidatieInvoer.h"
#include "products/records/BlackboxRecords.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <map>
#include <memory>
#include <optional>

class BlackboxValidatieT;
class ProductDb;
class RegelTabellenT;
class TBlackboxHypotheekValidatieDB;
struct VerplichteDekkingInvoerT;

// The validation engine of one lender: checks one mortgage (its input,
// ValidatieInvoerT) against the lender's rules and collects coded messages.
// Every lender record of the product layer owns one (the product layer's
// MaatschappijRegelsT; start-up installs the factory), so the construction
// validation, the maximum-mortgage test, the scenario engine and the reports
// reach a lender's engine through its record (getValidatieVan).
//
// Rules come from the lender's own reader, or, for a mortgage with NHG under
// the general rules (NHG and NHGRegels), from the general reader (lender 0)
// that all engines share. Rules are handed out adjusted where the numbered
// values or the lender ask it, always as this engine's own copy: an
// adjustment never reaches another lender.
//
// Order of use: create, setMaatschappij, fill the input (resetInvoer first),
// run a check, read Meldingen, AantalFouten and the worst message.
// GUI thread only.
class BlackboxHypotheekValidatieT : public MaatschappijRegelsT, public ValidatieInvoerT
{
public:
    static constexpr int kAantalLeningdelen = 5;
    // Messages of level 1 warn; a higher level blocks.
    static constexpr int kNivoBlokkerend = 2;

    // Repayment forms of a loan part (SoortHypotheekT).
    enum SoortHypotheekT : int {
        VormAflossingsvrij = 0,
        VormAnnuiteit = 1,
        VormLineair = 2,
        VormKrediethypotheek = 5,
        VormOngedefinieerd = 11,
    };

    // One loan part of the input.
    struct LeningdeelInvoerT
    {
        QString Arrangement;
        double Bedrag = kNietOpgegeven;
        int LooptijdMaanden = kNietOpgegeven;
        double Rente = kNietOpgegeven;
        int RentevastPeriode = kNietOpgegeven; // months
        std::optional<BlackboxRVPT> RentevastPeriodeSoort; // the period with its kind and length
        int Vorm = VormOngedefinieerd;
    };

    // On the process-wide product database, or on aDb. Takes the shared
    // general reader, which the first engine makes and loads.
    BlackboxHypotheekValidatieT();
    explicit BlackboxHypotheekValidatieT(ProductDb &aDb);
    ~BlackboxHypotheekValidatieT() override;
    BlackboxHypotheekValidatieT(const BlackboxHypotheekValidatieT &) = delete;
    BlackboxHypotheekValidatieT &operator=(const BlackboxHypotheekValidatieT &) = delete;

    // The engine of a lender record; null when it has none.
    static BlackboxHypotheekValidatieT *getValidatieVan(const BlackboxMaatschappijT &aMaatschappij);

    // ---- Lender and rules ------------------------------------------------------------------
    // Makes a new reader for the lender and resets the input; a connection
    // failure ends in Foutmelding instead of the reset.
    void setMaatschappij(int aMaatschappijID) override;
    int getMaatschappijID() const { return fMaatschappijID; }
    // The product database the engine reads (loan products and their
    // fixed-rate periods for the input filler).
    ProductDb &getProductDb() const { return fDb; }
    void setValidatieAanwezig(bool aAanwezig) override;
    // Whether the chosen reader has rules and read them without a fault; its
    // error text goes to Foutmelding.
    bool isValidatieAanwezig();

    // The reader the rules come from: the general one with NHG and NHGRegels,
    // else the lender's own.
    TBlackboxHypotheekValidatieDB *getValidatieDB();
    TBlackboxHypotheekValidatieDB *getMaatschappijValidatieDB() { return fValidatieDB.get(); }
    TBlackboxHypotheekValidatieDB *getNHGValidatieDB() { return fNHGValidatieDB.get(); }
    void setNHGRegels(bool anAan) { NHGRegels = anAan; }

    // The rule of that number from getValidatieDB (null when the lender's list
    // lacks it), copying the reader's error text to Foutmelding. Rule 63 reads
    // as the whole number 0 while numbered value 389 is 0; at lender 311 rules
    // 106, 107 and 150 read as true. Adjusted rules are this engine's copies,
    // valid until the next request for the same number.
    const BlackboxValidatieT *getValidatie(int aValID);
    // Reads of getValidatie; a missing rule is empty and reads as 0 or false.
    bool isRegelLeeg(int aValID);
    double getRegelFloat(int aValID);
    int getRegelInteger(int aValID);
    bool getRegelBoolean(int aValID);
    // Rule 134 of getValidatieDB.
    bool isRegel134();

    // Compares aWaarde with the float value of a rule, both rounded half to
    // even to aDecimalen decimals: operator 0 equal, 1 not equal, 2 aWaarde
    // greater, 3 smaller, 4 greater or equal, 5 smaller or equal, 6 greater
    // than the unrounded rule, 7 smaller than the unrounded rule. False for
    // another operator, without rules, or for an empty rule.
    bool vergelijkValidatieFloat(int anOperator, int aValID, int aDecimalen, double aWaarde);
    // The same for whole numbers with operators 0 to 5.
    bool vergelijkValidatieInteger(int aWaarde, int anOperator, int aValID);

    // ---- Input ---------------------------------------------------------------------------------
    // Every number to "not given", kinds to 0, flags off, texts and both
    // incomes emptied, the loan parts cleared; the maximum test's rate and
    // period are kept.
    void resetInvoer();
    void setAantalLeningdelen(int anAantal);
    void setBedragBox1(double aBedrag) { BedragBox1 = aBedrag; }
    void setBedragBox3(double aBedrag) { BedragBox3 = aBedrag; }

    // The loan parts 0 to 4. Another index raises ELeningDeelIndexException
    // "Foutieve waarde voor LeningDeelIndex (<index>) in
    // BlackboxHypotheekValidatieT.<accessor>".
    QString GetInvoerLeningdeelArrangement(int anIndex) const;
    void SetInvoerLeningdeelArrangement(int anIndex, const QString &aWaarde);
    double GetInvoerLeningdeelBedrag(int anIndex) const;
    void SetInvoerLeningdeelBedrag(int anIndex, double aWaarde);
    int GetInvoerLeningdeelLooptijdmaanden(int anIndex) const;
    void SetInvoerLeningdeelLooptijdmaanden(int anIndex, int aWaarde);
    double GetInvoerLeningdeelRente(int anIndex) const;
    void SetInvoerLeningdeelRente(int anIndex, double aWaarde);
    int GetInvoerLeningdeelRentevastPeriode(int anIndex) const;
    void SetInvoerLeningdeelRentevastPeriode(int anIndex, int aWaarde);
    // Null when the loan part has no fixed-rate period.
    const BlackboxRVPT *GetInvoerLeningdeelRentevastPeriodeSoort(int anIndex) const;
    void SetInvoerLeningdeelRentevastPeriodeSoort(int anIndex, const BlackboxRVPT *aWaarde);
    int GetInvoerLeningdeelVorm(int anIndex) const;
    void SetInvoerLeningdeelVorm(int anIndex, int aWaarde);

    // The smallest amount among the first AantalLeningdelen loan parts; loan
    // part 0 always counts.
    double getKleinsteLeningdeelBedrag() const;

    // ---- Messages and result ----------------------------------------------------------------
    // Raises message aCode of the lender catalogue with aWaarde filled in:
    // level 1 adds its text, a higher level adds it and counts a blocking
    // message, level 0 adds nothing; the worst level so far gives ErgsteNivo,
    // ErgsteCode and ErgsteTekst. A code the catalogue lacks adds "Onbekende
    // fout <code> gevonden." as blocking. Nothing without a catalogue.
    void voegMeldingToe(int aCode, const QVariant &aWaarde);
    // Clears the messages and the counters (the start of every run).
    void wisResultaat();

    QString Foutmelding;       // error text of the reader of the last rule access
    QStringList Meldingen;     // message texts in the order raised
    QList<int> MeldingCodes;   // their catalogue codes, in the same order
    // The figures a message is about, in Dutch ("De hypotheek (€ 392.568) …"),
    // in the same order; empty where the catalogue's text says enough. The
    // catalogue's texts name only the rule's limit, the adviser needs the
    // amounts to see by how much the construction misses it.
    QStringList MeldingCijfers;
    int AantalFouten = 0;      // blocking messages raised
    int ErgsteNivo = 0;
    int ErgsteCode = 0;
    QString ErgsteTekst;
    bool KapitaalEisVoldaan = false;
    bool Verbouwing125 = false;
    // The term-life cover the lender asks for this mortgage, as the death-
    // cover check of the last ValideerHypotheek worked it out, whether or
    // not the cover given meets it: the advice documents state the very
    // figure the construction's message names. 0 when the lender asks none.
    double NodigeOverlijdensdekking = 0.0;
    bool NodigeOverlijdensdekkingBeideLevens = false;

    // ---- Applicant, income and property checks (Klantgegevens.cpp) ----------------------------
    // Checks the applicants, their incomes and the property of the input
    // against the lender: required input, ages, education, nationality and
    // residence permit, refused income kinds, loan-to-value tables by
    // arrangement, the NHG loan limit (written into rule 14 of the general
    // set), valuation age, allowed house types and, last, the regional
    // minimum values. With aWisResultaat the messages and counters are
    // cleared first. Returns 2 when a blocking message was raised (whatever
    // its level), else 1 when the worst level is 1, else 0. The clock (ages
    // are input; the valuation age is measured from Today()) is the
    // system's injectable one.
    int ValideerKlantgegevens(bool aWisResultaat);
    // The lender's regional minimum values of the property (by Provincie);
    // nothing with NHG or without a province. Adds its messages only.
    void ValideerMinimaleWaarde();

    // ---- Whole-mortgage validation (HypotheekControle.cpp) --------------------------------------
    static inline const QString kGeenValidatiegegevens = QStringLiteral("Deze maatschappij heeft geen validatiegegevens.");
    static inline const QString kValidatieSuccesvol = QStringLiteral("Validatie succesvol !");
    // Runs every check of the lender on the input: the applicant checks, the
    // terms, loan-to-value, the interest-only and variable-rate shares, the
    // lender specials, death cover, the NHG fee and the bridging loan. With
    // NHG the general rules apply (NHGRegels is set). Returns 0 without a
    // message of level 1 or higher, 1 with warnings only or for a lender
    // without rules (ErgsteTekst says so), 2 with a blocking message or when
    // a check failed unexpectedly (ErgsteTekst "Vreemde foutmelding: " and
    // the failure; the messages raised before stay). ErgsteTekst is
    // "Validatie succesvol !" when nothing was raised; with more than one
    // blocking message ErgsteNivo is raised by 4. A few checks write their
    // figures to the blackbox log.
    int ValideerHypotheek();

    // ---- Derived amounts (AfgeleideBedragen.cpp) -----------------------------------------------
    // Writes Verwervingskosten, Koopsom and NHGKostengrens for the kind of
    // transaction: aKosten the financing and purchase costs, aKoopsom the
    // purchase or contract price (0 without a purchase). The NHG cost limit
    // is capped at numbered value 287 (default 290000), or 285 (default
    // 265000) for refinancing, increases and second mortgages without lease
    // or partner buy-out or transfer tax. Kinds 1 to 5 and 7 only.
    void berekenKosten(double aKosten, double anAfkoopErfpacht, double aKoopsom);
    // The part of the mortgage that needs term-life cover, from the rules of
    // aValidatieDB (BerekenVerplichteRisicodekking).
    static double berekenVerplichteDekking(RegelTabellenT &aValidatieDB, const VerplichteDekkingInvoerT &anInvoer);
    // The most this lender bridges on the current home, from its own rules
    // (90 and 92 for a sold home, 91 and 93 otherwise, fractions), with the
    // two percentages used; may be negative. aBedrag and aDatum are the
    // caller's (the bridging page passes the home's forced-sale value and the
    // calculation's date).
    double getMaximaleOverbrugging(bool aVerkocht, double &aPercentage1, double &aPercentage2, double aBedrag,
                                   TDateTime aDatum, double aHuidigeHypotheek, double aMarktwaarde);
    // aC + aB, plus aA when aMetA.
    static double somKosten(bool aMetA, double aA, double aB, double aC);

private:
    friend class ValidatieControleT;
    friend class KlantgegevensControleT;
    friend class HypotheekControleT;

    LeningdeelInvoerT &deel(int anIndex, const char *anAccessor);
    const LeningdeelInvoerT &deel(int anIndex, const char *anAccessor) const;
    double waarde(int anId, double aDefault) const;
    int waardeInt(int anId, int aDefault) const;

    ProductDb &fDb;
    int fMaatschappijID = 0;
    std::unique_ptr<TBlackboxHypotheekValidatieDB> fValidatieDB;
    std::shared_ptr<TBlackboxHypotheekValidatieDB> fNHGValidatieDB;
    std::array<LeningdeelInvoerT, kAantalLeningdelen> fLeningdelen{};
    // The adjusted copies handed out, per rule number.
    std::map<int, std::unique_ptr<BlackboxValidatieT>> fAangepast;
};
