#pragma once

// The calamity chart: the household's current NBI as a line over the six
// calamities and, per calamity, three bars: the NBI in the scenario year,
// two and five years later. Drawn from the same gathered values as the
// calamity table.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "reports/charts/ReportBaseChart.h"

#include <QColor>

#include <array>
#include <memory>

class QChart;

// Widens [aMinimum, aMaximum] to take in the value.
void UpdateMinMax(double aWaarde, double &aMinimum, double &aMaximum);

// The colours of the six calamities' bars, in calamity order.
const std::array<QColor, 6> &CalamiteitenPuntKleuren();

// The calamity chart's view. A Qt bar set has one colour for all its bars,
// while every bar here takes the colour of its calamity: the bar series
// stays for the axes and the layout, its sets transparent, and the view
// paints the bars itself, bevelled, over the plot area.
class CalamiteitenGrafiekT : public ReportBaseChartT
{
public:
    // The bar of set aSlot for calamity aPunt in scene coordinates; empty
    // without a bar series or for a bar outside it.
    QRectF Balk(int aSlot, int aPunt) const;

protected:
    void drawForeground(QPainter *aPainter, const QRectF &aRect) override;
};

// The chart as drawn, 1600 wide, before the report style.
std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiek(const CalamiteitenWaardenT &someWaarden);
// Only the line series in the legend, as "Huidig NBI"; the legend on top.
void SetCalamiteitenLegenda(QChart &aChart);
// The report style at 1143 x 500 without 3D, marks hidden, the legend set.
void MaakCalamiteitenGrafiekOp(ReportBaseChartT &aChart);

std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiek(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                 HuidigeSituatieFieldT &aHuidigeSituatie, bool aHuidig, bool aPartner,
                                 const HypotheekBerekeningItemDataT *anItem);

std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiekClient(NewDossierDataT &aDossier,
                                                                         const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                         HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                         const HypotheekBerekeningItemDataT *anItem);
std::unique_ptr<ReportBaseChartT> CreateInkomenCalamiteitenGrafiekPartner(NewDossierDataT &aDossier,
                                                                          const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                          HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                          const HypotheekBerekeningItemDataT *anItem);
std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiekClientNaAdvies(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                               HuidigeSituatieFieldT &aHuidigeSituatie,
                                               const HypotheekBerekeningItemDataT *anItem);
std::unique_ptr<ReportBaseChartT>
CreateInkomenCalamiteitenGrafiekPartnerNaAdvies(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                HuidigeSituatieFieldT &aHuidigeSituatie,
                                                const HypotheekBerekeningItemDataT *anItem);
