#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The results of one run of the maximum-mortgage test for one lender: the
// figures, the status and the explanation lines (HTML fragments, shown in
// order). The result cache keeps exactly these fields per lender and
// arrangement.
struct MaximaalResultaatVeldenT
{
    double WoonquoteGebruikt = 0; // housing-cost percentage applied
    double MaxHypotheekInkomen = 0;
    double MaxHypotheekInkomenNorm = 0; // by the lender's norm route
    double MaxHypotheekOnderpand = 0;
    double VerminderdInkomenMaximum = 0;
    double OverschrijdingVerplichtingen = 0; // yearly obligations above the allowance
    double Toetsrente = 0;
    double Toetsrente2 = 0;              // of the code-of-conduct check
    double ResterendeWoonlast = 0;       // per year
    double MaximaleWoonlast = 0;         // per year
    double MaximaleWoonlastNaAftrek = 0; // per year
    double ToetsinkomenTotaal = 0;       // per year
    double MaxHypotheek = 0;             // the maximum mortgage of the lender
    double MaxHypotheekScenario = 0;     // under the code of conduct
    double BenodigdeInkomensstijging = 0;
    QString StatusTekst;
    double ExecutiewaardeGebruikt = 0;
    QStringList Uitleg;
    QStringList GedragscodeUitleg;
    QStringList Selectiecriteria;
    QStringList InkomenUitleg; // the income table per income kind
    QStringList StatusUitleg;
    QStringList RenteAlert;
    double RenteMaatschappij = 0;
    double RenteMaatschappij2 = 0;
    // The rate the run gives the lender's new part for the tested period
    // where RenteMaatschappij leaves the run's surcharges out (a run without
    // a requested amount or value shows the sheet's rate): the sheet's rate
    // with RenteOpslag, as the test's stand-in part has it and as the
    // construction gives the part once the surcharge is chosen. 0 where
    // RenteMaatschappij is that rate itself (a route with a rate of its own
    // sets it so).
    double RenteNieuwLeningdeel = 0;
    TDateTime RenteIngangsdatum2 = 0;
    TDateTime RenteIngangsdatum = 0;
    double RenteOpslag = 0;
    // The lines of the rate discounts and surcharges; none until a run's
    // lender route (or a restore of such a run) makes them.
    std::optional<QStringList> RenteOpslagTeksten;
    bool RenteOpslagBerekend = false;
    bool VerminderdInkomen = false;
    std::int32_t LooptijdVerminderdInkomen = 0;
    std::int32_t HorizonVerminderdInkomen = 0;
    double LaagsteInkomen = 0;
    bool VerminderdInkomenGeenBezwaar = false;
    double VerplichteRisicodekking = 0;
    std::uint8_t ToetsUitkomst = 0; // the status the run returned
    std::uint8_t Status = 0;        // the status kept for display
    double MaxAflossingsvrij = 0;
    double AflossingsvrijAandeel = 0;
    std::int32_t AantalCriteriaOvereen = 0;
    std::int32_t AantalCriteria = 0;
    double MaxHypotheekMarktwaarde = 0;
    double MaxHypotheekMarktwaardeInclRestschuld = 0;
    double WoningwaardeGebruikt = 0;
    std::int32_t JarenTotVerminderdInkomen = 0;
    double MaxHypotheekVerminderdInkomen = 0;
    double VerminderdInkomenTotaal = 0;
    bool GeenInkomensdaling = false;
};

// The stored result of one lender, and the result record of the 2015 income
// test.
class TMaximaalResultaat : public MaximaalResultaatVeldenT
{
public:
    std::int32_t MaatschappijId = 0;
    double InkomenWoonquote = 0; // the income the 2015 test used for the housing-cost ratio
    double MaxHypotheekNHG = 0;  // the NHG maximum on costs the run puts in the 2015 result
    double EnergieBuitenToets = 0; // the part of the loan the 2015 test left outside (energy label)
    // The present value of a euro a month at the 2015 test's rate and term:
    // a loan kept outside the test gives back its cost at this value.
    double ContanteWaardeToets = 0;
};
