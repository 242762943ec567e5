#pragma once

// The orientation report's contents, apart from the page: the figures it
// reads (from the dossier's orientation record, the persons and the result
// record of the orientation pages) and how it fills the report's bookmarks
// with texts, tables and the scenario charts.

#include "pages/orientation/OrientatieResultset.h"
#include "reports/framework/ReportTable.h"

#include <QImage>
#include <QString>

class AnalyseAlgemeenDataT;
class OrientatieFaseDataT;
class PersoonsGegevensFieldT;
class QChart;
class ReportT;

// The construction table: the example names take a quarter of the width.
class MyFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
};

namespace orientatie {

inline const QString kRapportSjabloon = QStringLiteral("orientatie.dotx");
inline const QString kRapportNaam = QStringLiteral("orientatie.docx");

struct RapportPersoonT
{
    QString naam;
    double bruto = 0; // per month
    bool vakantiegeld = false;
    bool dertiendeMaand = false;
    double kredietlimiet = 0;
    double verplichtingen = 0;
};

// Everything the report shows, as plain values.
struct RapportInvoerT
{
    int aanleiding = 0;
    bool partner = false;
    bool overgangsregeling = false;
    RapportPersoonT client, tweede;
    int looptijd = 30;
    double box3deel = 0;
    double toetsrente = 0;
    double ghfToetsrente = 0;
    double koopsom = 0, kostenKoper = 0, verbouwing = 0, extraLeenbedrag = 0, eigenGeld = 0;
    QString toelichting;
    OrientatieResultset resultaat;

    double Benodigd() const { return koopsom + kostenKoper + verbouwing + extraLeenbedrag - eigenGeld; }
};

// "Dhr. " or "Mevr. " (gender 1), the initials, else the first word of the
// full first names, else aZonderNaam; then the prefix and the surname.
QString RapportNaam(const PersoonsGegevensFieldT &aPersoon, const QString &aZonderNaam);

RapportInvoerT RapportInvoer(const OrientatieFaseDataT &aFase, const AnalyseAlgemeenDataT &anAlgemeen,
                             bool aPartner, const OrientatieResultset &aResultaat, double aGhfToetsrente);

// The texts and tables in the report's order: the reason, the income,
// rate, cost, construction and scenario tables with their explanations.
void VulTabellen(ReportT &aReport, const RapportInvoerT &anInvoer);
// The scenario charts with their texts: the income chart and the
// maximum-mortgage chart of each applicant, drawn at 601 pixels wide and
// 180 high with a partner, 300 without.
void VulGrafieken(ReportT &aReport, const RapportInvoerT &anInvoer);
// The adviser's own explanation and the fixed explanation table.
void VulToelichting(ReportT &aReport, const RapportInvoerT &anInvoer);

// The report chart's look: size, white and flat, no legend, a bold title.
void OpmaakGrafiek(QChart &aChart, const QString &aTitel, int aHoogte);
// The chart drawn to an image of its size with a grey border.
QImage GrafiekAfbeelding(QChart &aChart, const QSize &aGrootte);

// Copies the shipped template into the folder when the folder has none;
// gives the template's path (existing or not).
QString InstalleerSjabloon(const QString &aTemplateMap);

} // namespace orientatie
