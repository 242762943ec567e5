#pragma once

#include "standins/core/SiScenario.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// The demonstration Generali components, priced by the stand-in core's method
// (standins/core/SiKern.h).
//
// "Generali/GeneraliRis.dll", BrkGeneraliRis: the checks behind its error
// codes -10 to -27 (dates "dd-mm-yyyy" on the first of a month, sexes, cover
// type, decrease 0-50 %, ages 18-70 at the start and at most 80 at the end,
// 5 to 50 years, term and product letters); then the loaded risk premium of
// the amount (level; decreasing linearly to nothing with a decrease of 0,
// else annuity-shaped at the decrease as the loan's rate) for each insured
// person over the whole term, raised by 0.1 % per point of closing and 0.2 %
// per point of running commission, per term (12, 4, 2 or 1 a year); a
// premium below 10.00 gives -28. The premium-paying term is the whole term.
//
// "generali/APGEN01.DLL": the inputs by name. Termijnpremie is the monthly
// premium that builds "VerzekerdKapitaal" in "DuurVerzekering" years at the
// funds' example returns weighed by their shares ("FondsInleg.<code>",
// "FondsVoorbeeld.<code>"), plus the monthly risk premium of each insured
// person's risk capital ("GelijkRisKap1/2" level, "LinDalRisKap1/2" falling
// linearly, by "OverlijdensDekking1/2"). SthTermijnPremie is the monthly
// savings premium (no costs) that builds "STHEindkapitaal" at "SthHypRente".
// The label must be "Generali GTV".
//
// Scenarios: weigering refuses (the risk library with -99 and a text in its
// buffer; the savings calculator with a failure result); ontbrekend leaves
// "SthTermijnPremie" out.
namespace si::generali {

constexpr const char *kRisicoComponent = "GeneraliRis";
constexpr const char *kSpaarComponent = "APGEN01";
// E_FAIL and DISP_E_UNKNOWNNAME, as the COM component answers them.
constexpr int kFout = int(0x80004005u);
constexpr int kOnbekendeNaam = int(0x80020006u);

struct RisicoVraagT
{
    QString geboorte1, geboorte2, ingang, einde;
    int geslacht1 = 0, roker1 = 0;
    int geslacht2 = -1, roker2 = 0;
    char termijn = 'M';
    double bedrag = 0;
    int dekkingType = 0;
    double daling = 0;
    char product = 'S';
    double afsluitProvisie = 0, doorlopendeProvisie = 0;
};

struct RisicoAntwoordT
{
    int code = 0;
    double premie = 0;
    double premieMaanden = 0;
    QString melding;
};

RisicoAntwoordT risico(const RisicoVraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);
// The request as text, for the capture.
QString risicoVerzoek(const RisicoVraagT &aVraag);

// One calculator object of APGEN01.
class SpaarT
{
public:
    QString label;

    void zet(const QString &aNaam, const QVariant &aWaarde);
    // 0, or a failure result.
    int bereken(ScenarioT aScenario = ScenarioT::Normaal);
    int lees(const QString &aNaam, double &aWaarde) const;
    // The inputs in the order they were set, one "name=value" a line.
    QString verzoek() const;

private:
    QVariant invoer(const QString &aNaam) const;
    double getal(const QString &aNaam) const;

    std::vector<std::pair<QString, QVariant>> fInvoer;
    std::vector<std::pair<QString, double>> fUitvoer;
};

} // namespace si::generali
