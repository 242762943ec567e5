#include "reports/tables/OverlijdenTabellen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <cmath>
#include <functional>

namespace {

QString overlijdenBedrag(double anAmount)
{
    return FormatBedragKaal(anAmount, true);
}

const PersoonsGegevensFieldT &persoonVan(const HuidigeSituatieFieldT &aSituatie, bool aClient)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getHuidigeSituatie().AlgemeneGegevens;
    return aClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
}

QString overlijdenBedrag(const std::optional<double> &anAmount)
{
    return anAmount ? overlijdenBedrag(*anAmount) : QString();
}

} // namespace

ReportT::TablePtr CreateTabelOverlijden(const HuidigeSituatieFieldT &aSituatie, bool aOverledeneIsClient,
                                        const OverlijdenNBIT &aNBI)
{
    auto tabel = std::make_unique<FilledInReportTableT>(2, 4);
    tabel->setCellTexts(0, 0, QStringLiteral("Onvoorziene situatie"));
    tabel->setCellTexts(1, 0, aSituatie.heeftPartner()
                                  ? QStringLiteral("Gezamenlijk netto besteedbaar inkomen per maand gaat van")
                                  : QStringLiteral("Netto besteedbaar inkomen per maand gaat van"));
    // Without a survivor's name (a single client) the row names the survivors
    // as a group rather than printing a gap.
    const QString nabestaandeNaam = persoonVan(aSituatie, !aOverledeneIsClient).Voornaam.getValue().trimmed();
    tabel->setCellTexts(2, 0, nabestaandeNaam.isEmpty()
                                  ? QStringLiteral("Netto besteedbaar inkomen nabestaanden naar")
                                  : QStringLiteral("Netto besteedbaar inkomen voor ") + nabestaandeNaam +
                                        QStringLiteral(" naar"));
    tabel->setCellTexts(3, 0, QStringLiteral("Inkomensachteruitgang per maand"));
    tabel->setCellTexts(0, 1, QStringLiteral("Overlijden ") +
                                  persoonVan(aSituatie, aOverledeneIsClient).Voornaam.getValue() +
                                  (aNBI.jaar > 0 ? QStringLiteral(" in ") + QString::number(aNBI.jaar) : QString()));
    tabel->setCellTexts(1, 1, overlijdenBedrag(aNBI.zonder));
    tabel->setCellTexts(2, 1, overlijdenBedrag(aNBI.na));
    tabel->setCellTexts(3, 1, aNBI.zonder && aNBI.na ? overlijdenBedrag(std::round(*aNBI.zonder) - std::round(*aNBI.na))
                                                     : QString());
    return tabel;
}

namespace {

double somOpgaven(const UPOArrayFieldT &aOpgaven, const std::function<double(const UPODataT &)> &aBedrag)
{
    double som = 0;
    for (int i = 0; i < aOpgaven.getCount(); ++i)
        som += aBedrag(aOpgaven.getObjects(i));
    return som;
}

ReportT::TablePtr maakNabestaandenTabel(const NewDossierDataT &aDossier, bool aOverledeneIsClient)
{
    const HuidigeSituatieFieldT &situatie = aDossier.HuidigeSituatie;
    const HuidigeSituatieDataT &data = situatie.getHuidigeSituatie();
    const AnalyseInkomenFieldT &inkomen = data.InkomenGegevens;
    const bool nabestaandeIsClient = !aOverledeneIsClient;
    const PersoonsGegevensFieldT &nabestaande = persoonVan(situatie, nabestaandeIsClient);
    const UPOArrayFieldT &opgavenOverledene = aOverledeneIsClient ? inkomen.getUPOCL() : inkomen.getUPOPA();
    const UPOArrayFieldT &opgavenNabestaande = nabestaandeIsClient ? inkomen.getUPOCL() : inkomen.getUPOPA();

    auto tabel = std::make_unique<FilledInReportTableT>(6, 3);
    tabel->setCellTexts(0, 0, aOverledeneIsClient ? QStringLiteral("Overlijden van de cliënt")
                                                  : QStringLiteral("Overlijden van de partner"));
    tabel->setCellTextsBold(0, 0, true);
    tabel->setCellTexts(0, 1, nabestaandeIsClient ? QStringLiteral("Inkomen cliënt") : QStringLiteral("Inkomen partner"));
    // The two columns are the survivor's yearly incomes before and from her
    // own state-pension date: named, or a reader takes the salary's fall to
    // € 0 and the AOW's rise for the death itself. The date is the day she
    // reaches the state-pension age, the date every other chapter names (the
    // first of that month is when the benefit is paid from).
    const TDateTime aowDatum = InstellingenObjectT::getInstance().getAOWDatum(nabestaande.GeboorteDatum.getValue());
    tabel->setCellTexts(1, 1, QStringLiteral("Per jaar tot de AOW-datum"));
    tabel->setCellTexts(2, 1, QStringLiteral("Per jaar vanaf de AOW-datum (") + DateToText(aowDatum) +
                                  QStringLiteral(")"));
    tabel->setCellTextsBold(1, 1, true);
    tabel->setCellTextsBold(2, 1, true);
    tabel->setCellTexts(0, 2, nabestaandeIsClient ? QStringLiteral("Bruto-inkomen cliënt")
                                                  : QStringLiteral("Bruto-inkomen partner"));
    tabel->setCellTexts(1, 2, overlijdenBedrag(inkomen.getBrutoJaarinkomen(nabestaandeIsClient)));
    tabel->setCellTexts(2, 2, overlijdenBedrag(0));
    tabel->setCellTexts(0, 3, QStringLiteral("(Vroeg)Pensioen"));
    tabel->setCellTexts(1, 3, overlijdenBedrag(0));
    tabel->setCellTexts(2, 3, overlijdenBedrag(somOpgaven(opgavenNabestaande, [](const UPODataT &o) {
                                  return o.UpoOP.getValue();
                              })));
    tabel->setCellTexts(0, 4, QStringLiteral("AOW"));
    tabel->setCellTexts(1, 4, overlijdenBedrag(0));
    // The survivor lives alone: the single person's state pension.
    tabel->setCellTexts(2, 4, overlijdenBedrag(12 * AOWCalculationObjectT::getAOWPerMaand(
                                                        nabestaande.KortingsjarenAOW.getValue(), false)));
    tabel->setCellTexts(0, 5, QStringLiteral("Nabestaandenpensioen"));
    tabel->setCellTexts(1, 5, overlijdenBedrag(somOpgaven(opgavenOverledene, [](const UPODataT &o) {
                                  return o.UpoNPvoorPD.getValue();
                              })));
    tabel->setCellTexts(2, 5, overlijdenBedrag(somOpgaven(opgavenOverledene, [](const UPODataT &o) {
                                  return o.UpoNPnaPD.getValue();
                              })));

    const KinderenArrayFieldT &kinderen = data.AlgemeneGegevens.getKinderenGegevens();
    if (kinderen.getCount() == 0)
        return tabel;
    // The death scenario's year; without one, this year.
    int jaar = aDossier.RisicoEnLifeCycleScenario.getObject().InstScenarioOverlijden.getObject().ScenarioJaar.getValue();
    if (jaar <= 0)
        jaar = YearOfDate(Today());
    const TDateTime overlijden = FirstDayOfYearOf(jaar);
    // The survivor's own state-pension date (today when no birth date).
    const TDateTime pensioen = aowDatum;
    auto jongerDan = [&](int aLeeftijd, TDateTime aDatum) { return kinderen.getAantalJongerDan(aLeeftijd, aDatum) > 0; };
    const bool onder21 = jongerDan(21, overlijden) || jongerDan(21, pensioen);
    const bool onder18 = (jongerDan(21, overlijden) && jongerDan(18, overlijden)) ||
                         (jongerDan(21, pensioen) && jongerDan(18, pensioen));
    if (onder18) {
        const int rij = AddRow(*tabel);
        tabel->setCellTexts(0, rij, QStringLiteral("Halfwezenpensioen tot 18 jaar"));
        tabel->setCellTexts(1, rij, overlijdenBedrag(somOpgaven(opgavenOverledene, [](const UPODataT &o) {
                                        return o.upoWP18voorPD.getValue();
                                    })));
    }
    if (onder21) {
        const int rij = AddRow(*tabel);
        tabel->setCellTexts(0, rij, QStringLiteral("Halfwezenpensioen tot 21 jaar"));
        tabel->setCellTexts(1, rij, overlijdenBedrag(somOpgaven(opgavenOverledene, [](const UPODataT &o) {
                                        return o.upoWPvoorPD.getValue();
                                    })));
    }
    return tabel;
}

} // namespace

ReportT::TablePtr CreateTabelOverlijdenNBIClient(const NewDossierDataT &aDossier)
{
    return maakNabestaandenTabel(aDossier, true);
}

ReportT::TablePtr CreateTabelOverlijdenNBIPartner(const NewDossierDataT &aDossier)
{
    return maakNabestaandenTabel(aDossier, false);
}
