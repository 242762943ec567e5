#pragma once

#include "calculation/objects/PeriodiekBedragCalculationObject.h"

#include <memory>
#include <vector>

// The incomes and outgoings of the household that are a yearly amount paid
// by the month: one employment, the pensions of a pension statement, other
// incomes and alimony, obligations, the living expenses and the rent.

// One employment.
struct LoonInkomenT
{
    QString naam;
    int persoon = 0; // 0 client, 1 partner
    // The gross yearly income as the model derives it: salary with holiday
    // pay, 13th and 14th month, fixed year-end pay, overtime, allowances,
    // commission, bonus.
    double brutoJaarinkomen = 0.0;
    TDateTime inDienst = 0.0;
    TDateTime eindDatum = kGeenDatum;
    // The person's AOW date: the employment ends there at the latest.
    TDateTime aowDatum = kGeenDatum;
    // The person's disability cover kind (1..6; 0 none), for the
    // disability benefits.
    int aoDekking = 0;
};

// The labour income of one employment: category 6 (and 2, 78), a personal
// income (tax kind 0) marked as labour income, indexed as income. It ends at
// its end date or the AOW date, and reacts to the person's events: a salary
// change adds its amount to the yearly income from that day; stopping with
// work lowers it by the reduction percentage (100 stops it); death,
// disability and unemployment end it (the benefits that follow are the
// scenario objects').
class LoonInkomenCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    explicit LoonInkomenCalculationObjectT(const LoonInkomenT &anInkomen);

    int getPersoon() const { return fPersoon; }
    int getAODekking() const { return fAODekking; }
    void setAODekking(int aDekking) { fAODekking = aDekking; }
    // The gross yearly wage as it stood when disability or unemployment
    // ended the income (else the current one): what benefits start from.
    double getLaatsteJaarloon() const;
    bool isArbeidsongeschikt() const { return fAOPercentage > 0.0; }
    double getAOPercentage() const { return fAOPercentage; }
    bool isWerkloos() const { return fWerkloos; }

    void onEvent(const CalcEvent &anEvent) override;

private:
    int fPersoon;
    int fAODekking;
    double fAOPercentage = 0.0;
    bool fWerkloos = false;
    double fLaatsteJaarloon = -1.0;
};

// The profit of an enterprise: labour income of its person as a yearly
// amount (see PeriodiekBedragCalculationObjectT). Besides the death that
// ends every amount of its person, the person's events end or lower it: a
// disability lowers it by its degree from that day (100 % ends it), losing
// work ends it. What the enterprise's income-protection cover pays instead
// is the cover's own object.
class WinstUitOndernemingCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    using PeriodiekBedragCalculationObjectT::PeriodiekBedragCalculationObjectT;
    void onEvent(const CalcEvent &anEvent) override;
};

// A pension statement of one person, in plain values.
struct PensioenOpgaveT
{
    QString naam;
    int persoon = 0;
    TDateTime geboorteDatum = 0.0;
    // Old-age pension (yearly) from its age in months, for life.
    double ouderdomspensioen = 0.0;
    int pensioenLeeftijdMaanden = 0;
    // Early pension (yearly) between its two ages in months.
    double vroegPensioen = 0.0;
    int vroegPensioenVanafMaanden = 0;
    int vroegPensioenTotMaanden = 0;
    // Partner's pension (yearly) for the survivor from the person's death:
    // the amount before the pension date, and the one after it.
    double nabestaandenVoorPensioendatum = 0.0;
    double nabestaandenNaPensioendatum = 0.0;
    // Disability pension (yearly, at full disability) from a disability.
    double arbeidsongeschiktheidspensioen = 0.0;
};

// The partner's pension of a statement: paid to the survivor from the
// insured person's death, the amount before or after the pension date as
// the death falls.
class NabestaandenpensioenCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    NabestaandenpensioenCalculationObjectT(const PensioenOpgaveT &anOpgave);
    void onEvent(const CalcEvent &anEvent) override;

private:
    TDateTime fPensioendatum;
    double fVoor;
    double fNa;
};

// The objects of a statement: old-age pension in 7 from its age and early
// pension in 7 between its ages (both the person's income, ending at death),
// the partner's pension in 71 for the survivor from a death, the disability
// pension in 82 from a disability; all taxed personal income (kind 0),
// indexed as pension. An amount of 0 makes no object.
std::vector<std::unique_ptr<CalculationObjectT>>
maakPensioenObjecten(const PensioenOpgaveT &anOpgave);

// Rows of the other yearly amounts, each a PeriodiekBedragT ready to run:
// the caller fills the amount, dates, person and share.
namespace PeriodiekeBedragen {
// Another income (taxed in box 1 unless said otherwise) under 2.
PeriodiekBedragT overigInkomen(const QString &aNaam, bool aBelast = true);
// Alimony received: a taxed personal income under 2, indexed as alimony.
PeriodiekBedragT alimentatieOntvangen(const QString &aNaam);
// A pension already typed as an income (kind "Pensioen"): an old-age
// pension (7), a taxed personal income indexed as pensions, paid for life
// whatever the state-pension date, untouched by unemployment or disability.
PeriodiekBedragT pensioenUitkering(const QString &aNaam);
// Alimony paid: 76 and 3, a personal deduction (tax kind 1).
PeriodiekBedragT alimentatieBetaald(const QString &aNaam);
// Payments on a credit or loan: 75 and 3.
PeriodiekBedragT kredietlast(const QString &aNaam);
// A yearly obligation as the maximum-mortgage test counts it: 77 only.
PeriodiekBedragT toetsverplichting(const QString &aNaam);
// The rent of the home: 72 and 3, indexed as rent.
PeriodiekBedragT huur(const QString &aNaam);
// The household's living expenses at a percentage of the expenditure
// table's yearly amount: 85 and 3, indexed as expenses.
PeriodiekBedragT kostenLevensonderhoud(const QString &aNaam, double aTabelJaarbedrag,
                                       double aTabelPercentage);
} // namespace PeriodiekeBedragen
