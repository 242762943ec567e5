#include "reports/charts/NBIvsGewenstNBITabel.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"

#include <QStringList>

#include <cmath>
#include <optional>

int nbiFilledInReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    if (aColumn >= fPeriodeKolommen)
        return 0;
    switch (aColumn) {
    case 0:
        return 35;
    case 1:
        return 8;
    case 2:
    case 4:
    case 6:
        return 18;
    default:
        return 0;
    }
}

CellAlignmentT nbiFilledInReportTableT::getCellAlignments(int aColumn, int) const
{
    return aColumn == 3 || aColumn == 5 || aColumn == 7 || aColumn >= fPeriodeKolommen ? catRightJustify
                                                                                         : catLeftJustify;
}

namespace {

// Period n (1-based) when it is on. The periods are the wish the adviser
// types on the tab "Gewenst N.B.I." of the scenario page, whether or not
// saving and dissaving are to meet it (the box "Sparen/Ontsparen", the
// income formation's switch): the runs read them as the wish either way.
const ScenarioInkomensVormingPeriodeDataT *nbiActievePeriode(const ScenarioInstellingenFieldT &aScenario, int aPeriode)
{
    const ScenarioInstellingenDataT *s = aScenario.getScenarioInstellingen();
    if (!s)
        return nullptr;
    const ScenarioInkomensVormingPeriodesFieldT &periodes = s->Inkomensvorming.Periodes;
    if (aPeriode < 1 || aPeriode > periodes.getCount())
        return nullptr;
    const ScenarioInkomensVormingPeriodeDataT &p = periodes.getPeriodes(aPeriode - 1);
    return p.Aan.getValue() && p.BeginJaar.getValue() > 0 && p.EindJaar.getValue() >= p.BeginJaar.getValue() ? &p
                                                                                                              : nullptr;
}

} // namespace

QString GetPeriodeTekst(const ScenarioInstellingenFieldT &aScenario, int aPeriode)
{
    const ScenarioInkomensVormingPeriodeDataT *p = nbiActievePeriode(aScenario, aPeriode);
    return p ? QString::number(p->BeginJaar.getValue()) + QStringLiteral(" t/m ") + QString::number(p->EindJaar.getValue())
             : QString();
}

QString GetPeriodeGewenstNBI(const ScenarioInstellingenFieldT &aScenario, int aPeriode)
{
    const ScenarioInkomensVormingPeriodeDataT *p = nbiActievePeriode(aScenario, aPeriode);
    return p ? FormatBedragKaal(true, true, p->GewenstOnderInkomen.getValue()) : QString();
}

namespace {

// The wish of the period that holds the year; none without one.
std::optional<double> nbiPeriodeWens(const ScenarioInstellingenFieldT &aScenario, int aJaar)
{
    for (int periode = 1; periode <= 3; ++periode)
        if (const ScenarioInkomensVormingPeriodeDataT *p = nbiActievePeriode(aScenario, periode);
            p && p->BeginJaar.getValue() <= aJaar && aJaar <= p->EindJaar.getValue())
            return p->GewenstOnderInkomen.getValue();
    return std::nullopt;
}

// The desired income throughout a scenario of a person; 0 when none.
double gewenstNBI(const ScenarioInstellingenDataT *aData, bool aPartner)
{
    const ScenarioInstellingenPersoonDataT *persoon =
        aData ? (aPartner ? aData->partner : aData->client).getScenarioInstellingenPersoon() : nullptr;
    return persoon ? persoon->GewenstNettoinkomen.getValue() : 0.0;
}

bool nbiHeeftPeriode(const ScenarioInstellingenFieldT &aScenario)
{
    for (int periode = 1; periode <= 3; ++periode)
        if (nbiActievePeriode(aScenario, periode))
            return true;
    return false;
}

} // namespace

bool HeeftGewenstNBI(const RisicoEnLifeCycleScenarioDataT &someInstellingen, bool aHeeftPartner)
{
    for (const ScenarioInstellingenFieldT *s :
         {&someInstellingen.InstScenarioOverlijden, &someInstellingen.InstScenarioWerkloosheid,
          &someInstellingen.InstScenarioArbeidsongeschiktheid, &someInstellingen.InstScenarioEerderStoppen,
          &someInstellingen.InstScenarioLangLeven})
        for (bool partner : {false, true})
            if ((!partner || aHeeftPartner) && gewenstNBI(s->getScenarioInstellingen(), partner) > 0)
                return true;
    for (int periode = 1; periode <= 3; ++periode)
        if (HeeftPeriode(someInstellingen, periode))
            return true;
    return false;
}

bool HeeftPeriode(const RisicoEnLifeCycleScenarioDataT &someInstellingen, int aPeriode)
{
    return nbiActievePeriode(someInstellingen.InstScenarioEerderStoppen, aPeriode) ||
           nbiActievePeriode(someInstellingen.InstScenarioLangLeven, aPeriode);
}

std::unique_ptr<nbiFilledInReportTableT> CreateNBIvsGewenstNBITabel(const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                     const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                     const HypotheekBerekeningItemDataT *,
                                                                     bool aHeeftPartner, const CalamiteitBronT &aBron)
{
    if (!HeeftGewenstNBI(someInstellingen, aHeeftPartner))
        return nullptr;
    const int kolommen = !HeeftPeriode(someInstellingen, 2) ? 4 : HeeftPeriode(someInstellingen, 3) ? 8 : 6;
    const int personen = aHeeftPartner ? 2 : 1;
    const bool metNBI = bool(aBron);
    auto tabel = std::make_unique<nbiFilledInReportTableT>(5 * personen + 1, kolommen + (metNBI ? 2 : 0), kolommen);
    const QStringList kop{QStringLiteral("Scenario"),  QStringLiteral("Jaar"),        QStringLiteral("Periode 1"),
                          QStringLiteral("Gewenst NBI"), QStringLiteral("Periode 2"), QStringLiteral("Gewenst NBI"),
                          QStringLiteral("Periode 3"), QStringLiteral("Gewenst NBI")};
    for (int k = 0; k < kolommen; ++k)
        tabel->setCellTexts(k, 0, kop[k]);
    if (metNBI) {
        tabel->setCellTexts(kolommen, 0, QStringLiteral("NBI na advies"));
        tabel->setCellTexts(kolommen + 1, 0, QStringLiteral("Tekort"));
    }

    // The five scenarios in row order; the last two take their periods from
    // the income formation, the others their desired income throughout.
    struct NbiScenarioT
    {
        const char *naam;
        const ScenarioInstellingenFieldT *instellingen;
        bool perioden;
        bool pensioen;
        int soort; // the run of its NBI (disability: the person's own figures)
    };
    const std::array<NbiScenarioT, 5> scenarios{{
        {"Overlijden", &someInstellingen.InstScenarioOverlijden, false, false, ScenarioSoort::Overlijden},
        {"Werkloosheid", &someInstellingen.InstScenarioWerkloosheid, false, false, ScenarioSoort::WW},
        {"Arbeidsongeschiktheid", &someInstellingen.InstScenarioArbeidsongeschiktheid, false, false,
         ScenarioSoort::AOEigenPercentages},
        {"Eerder stoppen met werken", &someInstellingen.InstScenarioEerderStoppen, true, false,
         ScenarioSoort::EerderStoppen},
        {"Pensioen", &someInstellingen.InstScenarioLangLeven, true, true, ScenarioSoort::LangLeven},
    }};
    // The NBI after the advice in the year against the wish for it.
    const auto nbiEnTekort = [&](const NbiScenarioT &aScenario, const ScenarioInstellingenDataT *aData,
                                 bool aPartner, int aJaar, std::optional<double> aWens, int aRij) {
        if (!metNBI || !aWens || *aWens <= 0)
            return;
        // A client alone leaves no household behind whose income could
        // meet a wish (the calamity tables show none either).
        if (aScenario.soort == ScenarioSoort::Overlijden && !aHeeftPartner)
            return;
        const int jaar = aJaar > CurrentYear() ? aJaar : CurrentYear() + 1;
        CalamiteitVerzoekT verzoek{aScenario.soort, aPartner ? 1 : 0, 0, 0, true};
        if (aScenario.soort == ScenarioSoort::AOEigenPercentages)
            verzoek.zetEigenAOPercentages(aData, aPartner);
        const std::optional<double> nbi = aBron(verzoek).nbi(jaar);
        if (!nbi)
            return;
        tabel->setCellTexts(kolommen, aRij, FormatBedragKaal(true, true, *nbi));
        const double tekort = std::round(*aWens - *nbi);
        tabel->setCellTexts(kolommen + 1, aRij,
                            tekort > 0 ? FormatBedragKaal(true, true, tekort) : QStringLiteral("Geen tekort"));
    };
    const AnalyseAlgemeenFieldT &algemeen = aHuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens;
    int rij = 1;
    for (const NbiScenarioT &s : scenarios) {
        const ScenarioInstellingenDataT *data = s.instellingen->getScenarioInstellingen();
        for (int p = 0; p < personen; ++p, ++rij) {
            const bool partner = p == 1;
            tabel->setCellTexts(0, rij, QString::fromUtf8(s.naam) + (partner ? QStringLiteral(" Partner")
                                                                             : QStringLiteral(" Cliënt")));
            int jaar = 0;
            if (s.pensioen) {
                const TDateTime geboren =
                    (partner ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens()).GeboorteDatum.getValue();
                jaar = YearOfDate(InstellingenObjectT::getInstance().getAOWDatum(geboren));
                tabel->setCellTexts(1, rij, QString::number(jaar));
            } else {
                // A scenario without a year of its own has none to show.
                jaar = data ? data->ScenarioJaar.getValue() : 0;
                tabel->setCellTexts(1, rij, jaar > 0 ? QString::number(jaar) : QString());
            }
            // Without a period on, the wish throughout the scenario.
            if (!s.perioden || !nbiHeeftPeriode(*s.instellingen)) {
                const double gewenst = gewenstNBI(data, partner);
                if (gewenst > 0) {
                    tabel->setCellTexts(2, rij, QStringLiteral("Gehele looptijd"));
                    tabel->setCellTexts(3, rij, FormatBedragKaal(true, true, gewenst));
                }
                nbiEnTekort(s, data, partner, jaar, gewenst, rij);
                continue;
            }
            for (int periode = 1; 2 * periode + 1 < kolommen; ++periode) {
                tabel->setCellTexts(2 * periode, rij, GetPeriodeTekst(*s.instellingen, periode));
                tabel->setCellTexts(2 * periode + 1, rij, GetPeriodeGewenstNBI(*s.instellingen, periode));
            }
            if (jaar > 0)
                nbiEnTekort(s, data, partner, jaar, nbiPeriodeWens(*s.instellingen, jaar), rij);
        }
    }
    return tabel;
}
