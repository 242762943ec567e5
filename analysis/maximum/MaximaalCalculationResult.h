#pragma once

#include "calculation/maximum/ToetsinkomenTekort.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The maximum-mortgage result of one arrangement, as the pass over the
// lenders (MaximaleHypotheekCalculationT) hands it to the maximum page, the
// documents, the construction validation, the credit check, the construction
// generators and the loan-part page.
//
// The test writes its figures under its own names (the fields below); the
// result pages and documents read some of them under names of their own.
// Those are accessors on the same record, so there is one record and one
// value per figure:
//
//   reader's name             field it reads
//   ------------------------  -----------------------------------------------
//   ProductNaam               ArrangementNaam
//   MaxLening                 MaxHypotheek
//   MaxLeningInkomen          MaxHypotheekInkomen
//   MaxLeningGHF              MaxHypotheekScenario (the maximum under the code
//                             of conduct, "GHF")
//   GHFNormOnderpand          MaxHypotheekMarktwaarde (its maximum on the
//                             collateral's market value)
//   ToetsRente                Toetsrente
//   ToetsRenteGHF             Toetsrente2 (of the code-of-conduct check)
//   AnnuiteitenRente          Rente (the lender's rate)
//   NieuweRente               Rente2
//   BeschikbareWoonlast       ResterendeWoonlast (per year)
//   ToetsInkomen              ToetsinkomenTotaal (per year)
//   MarktwaardeOnderpand      WoningwaardeGebruikt
//   SelectieCriteriaVoldaan   AantalCriteriaOvereen
//   SelectieCriteriaAantal    AantalCriteria
//   InkomenStijgingNodig      BenodigdeInkomensstijging
//   MaxStatus                 Status
//   GHFStatus                 ToetsStatus
//   NormRegels                Uitleg (the validation text replaces it)
//   ChfRegels                 GedragscodeUitleg
//   SelRegels                 Selectiecriteria
//   ToetsRegels               InkomenUitleg
//   ValRegels                 StatusUitleg
//   NrRegels                  RenteAlert
//   HeeftExtraInfo            HeeftRenteOpslagTeksten
//   ExtraInfoRegels           RenteOpslagTeksten (empty list when none)
//   RenteEffectTekst          RenteOpslagTekst
//   GewensteHypotheek         Hypotheekbedrag of the collection
//
// Statuses: 7 (the lender does not apply) is never stored, 15 is a
// validation stop and 16 a validation warning. Which statuses count as a
// possible arrangement differs per reader: the maximum page shows 0, 20 and
// 23 as calculated (IsBerekend); the overview table of the documents counts
// 0, 16, 19 and 20 as accepted (IsGeaccepteerdInOverzicht).
class MaximaalCalculationResultT
{
public:
    std::int32_t MaatschappijId = 0;
    QString ArrangementCode;
    QString ArrangementNaam;
    QString LogoBestand; // the lender's logo file name, also when the file is missing
    QImage Logo;         // 16 x 16; null when there is none
    std::uint8_t Status = 0;
    std::uint8_t ToetsStatus = 0;
    QString StatusTekst;

    double WoonquoteGebruikt = 0; // percent
    double MaxHypotheekInkomen = 0;
    double MaxHypotheekInkomenNorm = 0;
    double MaxHypotheekOnderpand = 0;
    double MaxHypotheek = 0;
    double LaagsteMaxHypotheekInkomen = 0;
    double MaxHypotheekScenario = 0;
    double MaxHypotheekMarktwaarde = 0;
    double MaxHypotheekMarktwaardeInclRestschuld = 0;
    double OverschrijdingVerplichtingen = 0;
    double Toetsrente = 0;
    double Toetsrente2 = 0;
    double ResterendeWoonlast = 0;       // per year
    double MaximaleWoonlast = 0;         // per year
    double MaximaleWoonlastNaAftrek = 0; // per year
    double ToetsinkomenTotaal = 0;       // per year
    double ExecutiewaardeGebruikt = 0;
    double PercentageVanExecutiewaarde = 0;
    double Rente = 0; // with the construction's parts: their rates weighted by amount
    double Rente2 = 0;
    // The rates the construction's parts were tested at, in the parts'
    // order; empty when the test used the lender's rate sheet.
    std::vector<double> LeningdeelRentes;
    double RenteEffect = 0;
    double VerplichteRisicodekking = 0;
    double MaxAflossingsvrij = 0;
    double AflossingsvrijAandeel = 0;
    double WoningwaardeGebruikt = 0;
    double BedragVerminderdInkomen = 0;
    double BenodigdeInkomensstijging = 0;
    std::int32_t LooptijdVerminderdInkomen = 0;
    std::int32_t AantalCriteriaOvereen = 0;
    std::int32_t AantalCriteria = 0;

    bool HeeftRenteOpslagTeksten = false;
    QStringList Uitleg;
    QStringList GedragscodeUitleg;
    QStringList Selectiecriteria;
    QStringList InkomenUitleg;
    QStringList StatusUitleg;
    QStringList RenteAlert;
    // Present only with HeeftRenteOpslagTeksten.
    std::optional<QStringList> RenteOpslagTeksten;
    QString RenteOpslagTekst; // every line followed by a carriage return

    // ---- The readers' names (see the table above) ------------------------------
    const QString &ProductNaam() const { return ArrangementNaam; }
    double MaxLening() const { return MaxHypotheek; }
    double MaxLeningInkomen() const { return MaxHypotheekInkomen; }
    // The maximum that binds, as a refusal names it: the lower of the
    // test's maximum and the maximum on income (when the income gave one),
    // so that a collateral maximum never hides a lower one on income.
    double BindendMaximum() const
    {
        return MaxHypotheekInkomen > 0 && MaxHypotheekInkomen < MaxHypotheek ? MaxHypotheekInkomen : MaxHypotheek;
    }
    double MaxLeningGHF() const { return MaxHypotheekScenario; }
    double GHFNormOnderpand() const { return MaxHypotheekMarktwaarde; }
    double ToetsRente() const { return Toetsrente; }
    double ToetsRenteGHF() const { return Toetsrente2; }
    double AnnuiteitenRente() const { return Rente; }
    double NieuweRente() const { return Rente2; }
    double BeschikbareWoonlast() const { return ResterendeWoonlast; }
    double ToetsInkomen() const { return ToetsinkomenTotaal; }
    double MarktwaardeOnderpand() const { return WoningwaardeGebruikt; }
    std::int32_t SelectieCriteriaVoldaan() const { return AantalCriteriaOvereen; }
    std::int32_t SelectieCriteriaAantal() const { return AantalCriteria; }
    double InkomenStijgingNodig() const { return BenodigdeInkomensstijging; }
    // The test income's shortfall on this run's remaining housing cost: the
    // figure the norm-test page and both documents print.
    ToetsinkomenTekortT TekortToetsinkomen() const { return ToetsinkomenTekort(ResterendeWoonlast, WoonquoteGebruikt); }
    std::uint8_t MaxStatus() const { return Status; }
    // Statuses 8, 9 and 15 give no amounts or rates; every other status
    // gives them, also when the amount asked is above the maximum. M.1 and
    // the documents show the same figures by this rule.
    static bool StatusHeeftBedragen(int aStatus) { return aStatus != 8 && aStatus != 9 && aStatus != 15; }
    bool HeeftBedragen() const { return StatusHeeftBedragen(Status); }
    std::uint8_t GHFStatus() const { return ToetsStatus; }
    const QStringList &NormRegels() const { return Uitleg; }
    const QStringList &ChfRegels() const { return GedragscodeUitleg; }
    const QStringList &SelRegels() const { return Selectiecriteria; }
    const QStringList &ToetsRegels() const { return InkomenUitleg; }
    const QStringList &ValRegels() const { return StatusUitleg; }
    const QStringList &NrRegels() const { return RenteAlert; }
    bool HeeftExtraInfo() const { return HeeftRenteOpslagTeksten; }
    QStringList ExtraInfoRegels() const { return RenteOpslagTeksten.value_or(QStringList()); }
    const QString &RenteEffectTekst() const { return RenteOpslagTekst; }

    // Shown as calculated on the maximum page: status 0, 20 or 23.
    bool IsBerekend() const { return Status == 0 || Status == 20 || Status == 23; }
    // Counted as accepted in the documents' overview table: 0, 16, 19 or 20.
    bool IsGeaccepteerdInOverzicht() const { return Status == 0 || Status == 16 || Status == 19 || Status == 20; }
};

// The results of one pass over the arrangements, in calculation order, with
// the input figures the pages show beside them. Owns its results.
class MaximaalCalculationResultInfoT
{
public:
    MaximaalCalculationResultInfoT(const QString &aTekst, std::int32_t aToetsRVPMaanden,
                                   double aPremieVerzekeringenPerJaar, bool aMetArrangementen, double aHypotheekbedrag)
        : Tekst(aTekst), ToetsRVPMaanden(aToetsRVPMaanden), PremieVerzekeringenPerJaar(aPremieVerzekeringenPerJaar),
          MetArrangementen(aMetArrangementen), Hypotheekbedrag(aHypotheekbedrag)
    {
    }

    // Appends a result, which the collection then owns; none is ignored.
    void Add(std::unique_ptr<MaximaalCalculationResultT> aResultaat)
    {
        if (aResultaat)
            fResultaten.push_back(std::move(aResultaat));
    }
    // The result at the index; none outside 0 to Count() - 1.
    MaximaalCalculationResultT *GetResult(int anIndex) const
    {
        return anIndex >= 0 && anIndex < Count() ? fResultaten[std::size_t(anIndex)].get() : nullptr;
    }
    int Count() const { return int(fResultaten.size()); }

    // The requested mortgage under the name the maximum page reads.
    double GewensteHypotheek() const { return Hypotheekbedrag; }

    QString Tekst;
    std::int32_t ToetsRVPMaanden = 0;
    double PremieVerzekeringenPerJaar = 0;
    bool MetArrangementen = false;
    double Hypotheekbedrag = 0;

private:
    std::vector<std::unique_ptr<MaximaalCalculationResultT>> fResultaten;
};
