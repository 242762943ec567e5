#pragma once

// The income periods of a scenario: up to three consecutive spans of
// calendar years, each with a description and a desired minimum and
// maximum net disposable income per month (NBI). periodeHandlerT manages
// one period on a page: it refers to the adapters of the period's controls
// (the page's view owns them), fills the year lists, moves the values to
// and from the period's model object and computes, for its span, the
// income shortfall, what can be saved above the maximum, the capital drawn
// from the sources, the capital still to build and the monthly deposit
// that builds it. AllePeriodenHandlerT holds what the periods share: the
// run's results, the sources, and the per-year tables of extra tax and of
// mortgage interest on drawn-down home equity.
//
// Two forms exist: the short form (check box, description, start and end
// year, minimum NBI) only fills year lists and moves values; the full form
// (every adapter set) also computes. Year index i counts calendar years from
// the current year (index 0 = this year, read from the clock at every use).

#include "calculation/engine/CalculationEvent.h"
#include "core/base/Types.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class AllePeriodenHandlerT;
class BooleanControlAdapterT;
class CalculationResultsT;
class CalculationYearResultsT;
class CaptionControlAdapterT;
class ControlAdapterT;
class EnumerationControlAdapterT;
class FloatControlAdapterT;
class HuidigeSituatieDataT;
class ScenarioInkomensVormingPeriodeDataT;
class SparenOntsparenArrayFieldT;
class SparenOntsparenItemDataT;
class StringControlAdapterT;

// The adapters of one period's controls; the full-form ones may be none.
struct PeriodeAdaptersT
{
    BooleanControlAdapterT *aan = nullptr;
    StringControlAdapterT *omschrijving = nullptr;
    StringControlAdapterT *beginJaar = nullptr;
    StringControlAdapterT *eindJaar = nullptr;
    FloatControlAdapterT *gewenstOnder = nullptr;
    // Full form only.
    FloatControlAdapterT *gewenstBoven = nullptr;
    CaptionControlAdapterT *inkomensVerschilTekst = nullptr;
    CaptionControlAdapterT *beschikbaarVermogenTekst = nullptr;
    CaptionControlAdapterT *sparenBovenMaxTekst = nullptr;
    CaptionControlAdapterT *spaarVermogenTekst = nullptr;
    EnumerationControlAdapterT *spaarBron = nullptr;
    CaptionControlAdapterT *overschotTekst = nullptr;
    FloatControlAdapterT *rendement = nullptr;
    CaptionControlAdapterT *inlegTekst = nullptr;
    CaptionControlAdapterT *tekortOverschotTekst = nullptr;

    bool volledig() const { return gewenstBoven != nullptr; }
};

class periodeHandlerT
{
public:
    // Registers itself with the owner under its number (1..3).
    periodeHandlerT(int anIndex, AllePeriodenHandlerT &anEigenaar, PeriodeAdaptersT anAdapters);

    int Index() const { return fIndex; }
    const PeriodeAdaptersT &Adapters() const { return fA; }

    bool IsActief() const;
    // Enables the period's controls by its check box (Rendement only in
    // period 1).
    void ZetActiefStatus();
    // Rebuilds both year lists: period 1 offers the years after this year,
    // periods 2 and 3 those after aGrens (the previous period's end year);
    // a later period without a free year is cleared and switched off.
    void VulJaarLijsten(const QString &aGrens, bool aStil);
    // A maximum below the minimum becomes the minimum; an end year before
    // the start year becomes the start year.
    void CorrigeerInvoer();
    // 0: controls to model (the full form also writes the results), 1:
    // model to controls (the year lists refilled first).
    void TransferPeriode(ScenarioInkomensVormingPeriodeDataT &aData, int aRichting);
    void SchrijfOntspaarResultaat(ScenarioInkomensVormingPeriodeDataT &aData) const;
    // The period's computation; gives the surplus for the next period.
    double BerekenPeriode(const QString &aGrens, bool aMetVermogen, double aLatereInleg, double anOverschot);
    // The income shortfall of the span in present value; also fills the
    // owner's available amount per month of every result year.
    double BerekenInkomensVerschil(double aLatereInleg);
    double SparenBovenMaximum() const;

    double getInlegPerMaand() const { return IsActief() ? fInlegPerMaand : 0.0; }
    void setInlegPerMaand(double aWaarde)
    {
        if (IsActief())
            fInlegPerMaand = aWaarde;
    }
    double OntspaarBedrag() const { return fOntspaarBedrag; }
    double OverschotVorigePeriode() const { return fOverschotVorigePeriode; }

    // Adds the (indexed) minimum and maximum NBI to every result year the
    // active period covers.
    template <std::size_t N> void TelGewenstInkomenOp(std::array<double, N> &anOnder, std::array<double, N> &aBoven) const
    {
        telOp(anOnder.data(), aBoven.data(), static_cast<int>(N));
    }
    bool IsPeriodeAdapter(const ControlAdapterT *anAdapter) const;
    bool IsBegonnenIn(int aJaar) const;
    bool IsGeeindigdVoor(int aJaar) const;
    double GewenstOnderInJaar(int anIndex) const;
    double GewenstBovenInJaar(int anIndex) const;

    // 1: the desired NBI is indexed per year.
    void setIndexatie(int aKeuze) { fIndexatie = aKeuze; }
    int Indexatie() const { return fIndexatie; }

    // The chosen years; 0 when none is chosen.
    int BeginJaar() const;
    int EindJaar() const;
    double Rendement() const;
    // The monthly deposit that builds aKapitaal by the start year.
    double InlegVoorKapitaal(double aKapitaal) const;

private:
    void telOp(double *anOnder, double *aBoven, int aLengte) const;
    double indexFactor(int anIndex) const;
    void toon(CaptionControlAdapterT *aTekst, double aBedrag) const;
    void toonStreep(CaptionControlAdapterT *aTekst) const;

    int fIndex;
    AllePeriodenHandlerT &fEigenaar;
    PeriodeAdaptersT fA;
    double fOverschotVorigePeriode = 0.0;
    double fLatereInleg = 0.0;
    double fInlegPerMaand = 0.0;
    double fOntspaarBedrag = 0.0;
    int fIndexatie = 0;
};

class AllePeriodenHandlerT
{
public:
    static constexpr int kJaren = 100;
    using JaarTabelT = std::array<double, kJaren>;
    // The indexation percentages for a date; none: no indexation then.
    using IndexatieBronT = std::function<std::optional<IndexatiePercentagesT>(TDateTime)>;
    // The household's income tax (client + partner) of a year's results for
    // a calendar year; the program's default runs the income-tax calculator.
    using BelastingBronT = std::function<double(const AllePeriodenHandlerT &, const CalculationYearResultsT &, int)>;

    AllePeriodenHandlerT();

    periodeHandlerT *Periode(int aNummer) const;
    void zetPeriode(int aNummer, periodeHandlerT *aPeriode);

    // The number of years the lists offer: the result years − 1, or
    // AantalJarenZonderResultaten without results.
    int AantalJaren() const;
    // Interest per year on the active equity sources of the current
    // situation, each from its activation year on, added up.
    void BerekenRenteEffect();
    // The extra income tax per year of holding the savings pot; cleared,
    // and left so, without aBox3. The pot is added to a year's results for
    // its tax calculation and taken out again on every way out: a tax
    // calculation that raises reaches the caller with the results as they
    // were.
    void BerekenBelastingEffect(bool aBox3);
    double BelastingInJaar(const CalculationYearResultsT &aJaar, int aKalenderjaar) const;
    // The value of a source (or, without one, of a plain deposit) aJaren
    // years after the year aJaar0.
    double WaardeOpJaar(int aJaar0, int aJaren, const SparenOntsparenItemDataT *aBron, double anInleg,
                        int aTermijn, double aRendement, double aBedrag) const;
    // The indexation percentage of expenses for a date; none when the
    // period has none.
    std::optional<double> IndexatiePercentage(TDateTime aDatum) const;

    HuidigeSituatieDataT *HuidigeSituatie = nullptr;
    CalculationResultsT *Resultaten = nullptr;
    SparenOntsparenArrayFieldT *Bronnen = nullptr;
    int StartMaand = 1;
    int ScenarioSoort = 0;
    bool Box3Huishouden = false;
    bool Box3ZonderPartner = false;
    int AantalJarenZonderResultaten = 0;
    JaarTabelT BelastingEffect{};
    JaarTabelT RenteEffect{};
    JaarTabelT BeschikbaarPerMaand{};

    void setIndexatieBron(IndexatieBronT aBron) { fIndexatieBron = std::move(aBron); }
    void setBelastingBron(BelastingBronT aBron) { fBelastingBron = std::move(aBron); }

private:
    std::array<periodeHandlerT *, 3> fPerioden{};
    IndexatieBronT fIndexatieBron;
    BelastingBronT fBelastingBron;
};
