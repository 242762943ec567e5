#include "tools/planners/PlannerGrafiek.h"

#include "core/base/Numbers.h"
#include "core/base/Windows1252.h"
#include "core/platform/PrivateTempFiles.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

QString voegSamen(const QStringList &someItems, bool aSlotTab)
{
    QString tekst = someItems.join(QLatin1Char('\t'));
    if (aSlotTab && !someItems.isEmpty())
        tekst += QLatin1Char('\t');
    return tekst;
}

} // namespace

std::vector<PlannerSerieT> PlannerGrafiekT::opPositie() const
{
    std::vector<PlannerSerieT> geordend = series;
    std::stable_sort(geordend.begin(), geordend.end(),
                     [](const PlannerSerieT &a, const PlannerSerieT &b) { return a.positie < b.positie; });
    return geordend;
}

QString PlannerDataTekst(const std::vector<double> &someWaarden, bool aSlotTab)
{
    QStringList items;
    for (double waarde : someWaarden) {
        const double rond = RoundHalfEven(waarde);
        items << QString::number(std::int64_t(rond == 0 ? 0 : rond));
    }
    return voegSamen(items, aSlotTab);
}

QString PlannerBedragTekst(double aWaarde)
{
    return PlannerDataTekst({aWaarde}, false);
}

QString PlannerCategorieTekst(const QStringList &someCategorieen, bool aSlotTab)
{
    return voegSamen(someCategorieen, aSlotTab);
}

std::vector<double> PlannerWaardenUitTekst(const QString &aTekst)
{
    std::vector<double> waarden;
    for (const QString &item : aTekst.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
        waarden.push_back(item.toDouble());
    return waarden;
}

QStringList ToolPaginaKop(const QString &aTitel, const QString &aBreedte)
{
    return {QStringLiteral("<HTML>"),
            QStringLiteral("<head><title>"),
            aTitel,
            QStringLiteral("</title>"),
            QStringLiteral("<style type=\"text/css\">"),
            QStringLiteral("body"),
            QStringLiteral("{"),
            QStringLiteral("    background: #ffffff;"),
            QStringLiteral("    font-size: 8px;"),
            QStringLiteral("    font-family: \"Helvetica Neue\", \"Lucida Grande\", \"Segoe UI\", Arial, "
                           "Helvetica, Verdana, sans-serif;"),
            QStringLiteral("    margin: 20px auto 0px auto;"),
            QStringLiteral("    padding: 20px;"),
            QStringLiteral("    color: #000000;"),
            QStringLiteral("    width: ") + aBreedte + QLatin1Char(';'),
            QStringLiteral("}"),
            QStringLiteral("</style>"),
            QStringLiteral("<BODY>")};
}

QStringList PlannerPaginaRegels(const QString &aTitel, const QStringList &someTabelRegels,
                                const QString &anAfbeeldingsRij, const QString &anAfbeeldingPad,
                                const QStringList &someSlotRegels)
{
    QStringList r = ToolPaginaKop(aTitel, QStringLiteral("960px"));
    r << QStringLiteral("<b><h2>") + aTitel + QStringLiteral("</h2></b><br>");
    r << someTabelRegels;
    r << anAfbeeldingsRij + anAfbeeldingPad + QStringLiteral("\"></td>");
    r << someSlotRegels;
    r << QStringLiteral("</BODY></HTML>");
    return r;
}

bool SchrijfPlannerPagina(const QString &aBestand, const QStringList &someRegels)
{
    QSaveFile bestand(aBestand);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    for (const QString &regel : someRegels)
        bestand.write(Windows1252T::encode(regel) + "\r\n");
    return bestand.commit();
}

QString PlannerTijdelijkBestand(const QString &anExtensie)
{
    // Pages and pictures hold the client's figures: never in the shared
    // temporary folder, but in this run's private one, where a viewer can
    // still open them while the program runs; the run's folder goes when the
    // program ends, or at the next start after a crash.
    return PrivateTempFiles::create(anExtensie);
}
