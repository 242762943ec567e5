#pragma once

#include "core/base/Types.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class RegelTabellenT;
class TInkomenMaandData;

// The income input of one applicant of the maximum-mortgage test and its test
// income (toetsinkomen) per lender. Amounts are per year for the entered
// income and per month after VulUitMaandData. Filled by the dossier reader,
// by the quick calculators or by hand; plain values, freely copied.

// One employment (or benefit) of the applicant, amounts per year. The letter
// after a field is its income kind (InkomenT::BerekenInkomenSoort).
class InkomenPartT
{
public:
    double InkomenBoven40Uur = 0;        // G; written by BerekenToetsinkomen
    double VakantiegeldPercentage = 0;   // A, percent of the salary
    bool DertiendeMaand = true;          // B
    double Salaris = 0;                  // "Vaste inkomen"
    double Provisie = 0;                 // J
    double Pensioen = 0;                 // F, including the state pension
    double PensioenVoorAOW = 0;          // F, counts while the age is at most 64
    double WAONa1993 = 0;                // K
    double WAOVoor1993 = 0;              // Q
    double Onregelmatigheidstoeslag = 0; // E
    double VeertiendeMaand = 0;          // C
    double Overwerk = 0;                 // D
    double VariabelInkomen = 0;          // N
    double VEBToeslag = 0;               // O
    double Freelance = 0;                // L
    double WWUitkering = 0;              // U
    double Nabestaandenpensioen = 0;     // V
    double WGAUitkering = 0;             // W
    double IVAUitkering = 0;             // X
    double Prepensioen = 0;              // counted in full ("Prepensioen/VUT")
    double Bonus = 0;                    // H
    TDateTime InDienstSinds = 0;         // 0 when unknown
    std::int32_t UrenPerWeek = 0;
    double Lijfrente = 0;   // counted in full ("Lijfrente uitkering")
    bool Meetellen = false; // the kinds of rule 83 count as fixed income
    // Kind of employment (dossier list): 1 and 3 the kinds the duration rules
    // name, 12 a director-major-shareholder income, 13 and 14 employments
    // without a statement of intent.
    std::uint8_t SoortDienstverband = 0;

    // Every amount 0, DertiendeMaand true, hours, Meetellen and kind 0.
    void Leegmaken() { *this = InkomenPartT{}; }
    void KopieerNaar(InkomenPartT &anAnder) const { anAnder = *this; }
    // Every input compared; the computed InkomenBoven40Uur is not an input.
    bool Verschilt(const InkomenPartT &anAnder) const;
    bool operator==(const InkomenPartT &anAnder) const { return !Verschilt(anAnder); }

    // The whole income of the employment: the salary with holiday pay and
    // thirteenth month plus every other amount.
    double getTotaalInkomen() const;

    // Names the quick calculators use.
    double &VastInkomen() { return Salaris; }
    bool &Maand13() { return DertiendeMaand; }
};

// The income of a self-employed business: figure 0 is the current year,
// 1 the last full year, 2 and 3 the years before.
class OndernemerInkomenT
{
public:
    TDateTime StartdatumOnderneming = 0;
    std::array<double, 4> Jaarcijfers{};

    // Index 0 to 3; another index raises EListError.
    double getJaarcijfers(int anIndex) const;
    void setJaarcijfers(int anIndex, double aWaarde);
    double getHuidigJaarcijfer() const { return Jaarcijfers[0]; }
    // The lower of year 1 and the average of years 1 and 2.
    double getTweeJaarcijfer() const;
    // The lower of year 1 and the average of years 1, 2 and 3.
    double getDrieJaarcijfer() const;
    double getGemiddeldTweeJaar() const { return getTweeJaarcijfer(); }
    double getGemiddeldDrieJaar() const { return getDrieJaarcijfer(); }

    void Leegmaken() { *this = OndernemerInkomenT{}; }
    void KopieerNaar(OndernemerInkomenT &anAnder) const { anAnder = *this; }
    bool Verschilt(const OndernemerInkomenT &anAnder) const { return !(*this == anAnder); }
    bool operator==(const OndernemerInkomenT &) const = default;
};

// One other income of a non-conforming client, per year.
class NonConformingOverigInkomenT
{
public:
    double Bedrag = 0;
    TDateTime Einddatum = 0; // 0: no end

    void Leegmaken() { *this = NonConformingOverigInkomenT{}; }
    void KopieerNaar(NonConformingOverigInkomenT &anAnder) const { anAnder = *this; }
    bool Verschilt(const NonConformingOverigInkomenT &anAnder) const { return !(*this == anAnder); }
    bool operator==(const NonConformingOverigInkomenT &) const = default;
};

// How one income kind counts at one lender.
struct InkomenSoortUitkomstT
{
    QString naam;          // display name of the kind
    double percentage = 0; // the lender's percentage (100 for the kinds that count in full)
    double bedrag = 0;     // the amount before the percentage
    double geteld = 0;     // the amount that counts
    // The kind is shown in the income table although it counts nothing at
    // this lender (overtime at lenders 91, 132 and 136).
    bool getoondOp0 = false;
};

// The income of one applicant: up to three employments, a business, ten other
// incomes of a non-conforming client and the amounts outside employment.
class InkomenT
{
public:
    static constexpr int kDienstverbanden = 3;
    static constexpr int kNonConformingOverig = 10;

    std::array<InkomenPartT, kDienstverbanden> Dienstverbanden{};
    double Huurinkomsten = 0;        // P
    double InkomenUitVermogen = 0;   // I
    double AlimentatieOntvangen = 0; // M
    double InkomenAftrek = 0;        // taken off the test income after the employments
    OndernemerInkomenT Ondernemer;   // R
    double BuitenlandsInkomen = 0;   // S
    std::int32_t Leeftijd = 0;       // age in whole years at the start date
    // Remaining months of the alimony received; 480 when above 120 months.
    std::int32_t AlimentatieDuurMaanden = 0;
    // The business counts with its three-year figure at lender 170.
    bool DrieJaarcijfers = false;
    std::int32_t AantalDienstverbanden = 0; // employments in use, 0 to 3
    // The income kinds of the employments are evaluated; without it only the
    // salary lines and the state pension count.
    bool InLoondienst = false;
    bool BrutoToetsen = false; // test the gross income without percentages
    std::array<NonConformingOverigInkomenT, kNonConformingOverig> NonConformingOverig{};
    bool HeeftNonConformingOverig = false;
    // The pension of the employments already holds the state pension: past
    // the state-pension age no state pension is computed on top of it.
    bool PensioenIsInclAOW = false;

    // ---- Contents -----------------------------------------------------------
    // Every amount, count and flag 0 or false; employments, business and other
    // incomes emptied.
    void Leegmaken() { *this = InkomenT{}; }
    void Leeg() { Leegmaken(); }
    // Index 0 to 2; another index raises EListError.
    InkomenPartT &GetInkomenUitVerband(int anIndex);
    const InkomenPartT &GetInkomenUitVerband(int anIndex) const;
    // Number 1 to 10; null for any other number.
    NonConformingOverigInkomenT *GetNonConformingOverigInkomen(int aNummer);
    // The non-conforming other incomes under the name the quick calculators use.
    bool &HeeftAfwijkendOverigInkomen() { return HeeftNonConformingOverig; }

    // Fills the income from one month record of the income course: the first
    // employment only, amounts monthly; the caller multiplies the test income
    // by 12.
    void VulUitMaandData(const TInkomenMaandData &aMaand);

    void KopieerNaar(InkomenT &anAnder) const { anAnder = *this; }
    // Every input compared: the amounts, counts and flags, the business, the
    // employments in use and, when either side has them, the other incomes.
    bool Verschilt(const InkomenT &anAnder) const;
    bool operator==(const InkomenT &anAnder) const { return !Verschilt(anAnder); }

    // ---- Sums over the employments in use -------------------------------------
    double getTotaalSalaris() const { return som(&InkomenPartT::Salaris); }
    double getTotaalProvisie() const { return som(&InkomenPartT::Provisie); }
    double getTotaalPensioen() const { return som(&InkomenPartT::Pensioen); }
    double getTotaalWAONa1993() const { return som(&InkomenPartT::WAONa1993); }
    double getTotaalWAOVoor1993() const { return som(&InkomenPartT::WAOVoor1993); }
    double getTotaalOnregelmatigheidstoeslag() const
    {
        return som(&InkomenPartT::Onregelmatigheidstoeslag);
    }
    double getTotaalVeertiendeMaand() const { return som(&InkomenPartT::VeertiendeMaand); }
    double getTotaalOverwerk() const { return som(&InkomenPartT::Overwerk); }
    double getTotaalVariabelInkomen() const { return som(&InkomenPartT::VariabelInkomen); }
    double getTotaalVEBToeslag() const { return som(&InkomenPartT::VEBToeslag); }
    double getTotaalFreelance() const { return som(&InkomenPartT::Freelance); }
    double getTotaalWWUitkering() const { return som(&InkomenPartT::WWUitkering); }
    double getTotaalNabestaandenpensioen() const
    {
        return som(&InkomenPartT::Nabestaandenpensioen);
    }
    double getTotaalWGAUitkering() const { return som(&InkomenPartT::WGAUitkering); }
    double getTotaalIVAUitkering() const { return som(&InkomenPartT::IVAUitkering); }
    double getTotaalBonus() const { return som(&InkomenPartT::Bonus); }
    int getTotaalUren() const;
    // The salaries, with holiday pay and thirteenth month when InLoondienst.
    double getTotaalVast() const;
    // The gross income without lender percentages, before or after the
    // state-pension age (the purchase-subsidy calculator reads it).
    double getBrutoInkomen(bool aNaAOW) const;

    // ---- Income kinds at a lender -----------------------------------------------
    // Display name of an income kind (A to X, lower case read as upper case);
    // empty for T and any other letter.
    static QString InkomenSoortNaam(QChar aCode);
    // Whether the kind is an amount of an employment (A to H, J to O, Q and U
    // to X) rather than of the applicant (I, M, P, R, S).
    static bool isSoortVanDienstverband(QChar aCode);

    // How one income kind of employment anIndex counts at the lender of the
    // rule tables (null: no tables, every percentage 0). aLeeftijd decides
    // whether PensioenVoorAOW counts with the pension (F).
    InkomenSoortUitkomstT BerekenInkomenSoortUitkomst(QChar aCode, RegelTabellenT *aRegels,
                                                      int aLeeftijd, int anIndex,
                                                      bool aNaAOW) const;
    // The counted amount, with the name, the percentage and the amount the
    // income table shows as outputs (what counts, or the amount itself for a
    // kind the lender shows at 0 %).
    double BerekenInkomenSoort(QChar aCode, RegelTabellenT *aRegels, int aLeeftijd, QString &aNaam,
                               double &aPercentage, double &aBedrag, int anIndex,
                               bool aNaAOW) const;
    // The counted amount alone; the applicant's own Leeftijd decides F.
    double BerekenInkomenSoortBedrag(QChar aCode, RegelTabellenT *aRegels, int anIndex,
                                     bool aNaAOW) const;

    // The fixed income a lender's income cap is taken of: without rule tables
    // the salaries; otherwise per employment in use the salary (at the rule-130
    // share for kinds 13 and 14) plus, when it counts them, the kinds named in
    // the text of rule 83.
    double getVastInkomen(RegelTabellenT *aRegels, bool aNaAOW) const;

    // The test income at the lender of the rule tables, in the unit of the
    // amounts; 0 without rule tables. aMaatschappijId is the lender of the
    // run (the tables may be the general ones), aLeeftijd the age that decides
    // F (the maximum test passes the other applicant's), aTabel receives the
    // HTML rows of the income table (may be null), aPeildatum is the date the
    // employments' start dates are measured from. The state pension past its
    // age follows aSamenwonend and aKortingsjarenAOW. With aAlleenZelfstandig
    // at lender 170 the business's two-year figure alone counts.
    // Only InkomenBoven40Uur of the employments changes.
    double BerekenToetsinkomen(RegelTabellenT *aRegels, int aMaatschappijId, int aLeeftijd,
                               QStringList *aTabel, TDateTime aPeildatum, bool aSamenwonend,
                               int aKortingsjarenAOW, bool aAlleenZelfstandig, bool aNaAOW);

    // The test income for the lender validation: BerekenToetsinkomen without a
    // table, without missing state-pension years and not self-employed only.
    double getToetsinkomen(RegelTabellenT *aRegels, int aMaatschappijId, int aLeeftijd,
                           TDateTime aPeildatum, bool aNaAOW, bool aSamenwonend);

private:
    int aantalInGebruik() const;
    double som(double InkomenPartT::*aVeld) const;
};
