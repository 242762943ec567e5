#include "pages/products/goalsaving/DoelsparenUitkomst.h"

#include "insurers/onderlinge/OnderlingeBase.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QAbstractAxis>
#include <QBrush>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The colours of the chart: the walls, the capital, the historical capital
// and the amount paid.
const QColor kDoelsparenWand(0xE3, 0xF1, 0xFE);
const QColor kDoelsparenKapitaal(0, 0, 255);
const QColor kDoelsparenHistorisch(255, 0, 0);
const QColor kDoelsparenBetaald(0, 255, 0);

double doelsparenEuros(double aBedrag)
{
    // Halves go to the even euro.
    return std::nearbyint(aBedrag);
}

QLineSeries *doelsparenLijn(QChart &aGrafiek, const QString &aTitel, const QColor &aKleur, int aDikte = 1)
{
    auto *lijn = new QLineSeries(&aGrafiek);
    lijn->setName(aTitel);
    QPen pen(aKleur);
    pen.setWidth(aDikte);
    lijn->setPen(pen);
    lijn->setPointsVisible(false);
    aGrafiek.addSeries(lijn);
    return lijn;
}

} // namespace

DoelsparenUitkomstT DoelsparenUitkomstVan(const VerzekeringBlackboxT &aModule)
{
    DoelsparenUitkomstT u;
    const VerzekeringBlackboxT::UitvoerT &uit = aModule.uitvoer();
    u.premie = uit.uitvoerPremie;
    u.verzekerdBedrag = uit.uitvoerKapitaal;
    u.gegarandeerdKapitaal = uit.uitvoerGarantieKapitaal;
    u.maatschappijId = aModule.MaatschappijID();
    // The insurer's own results: the example capitals and the benefit at
    // death, which is what its policies insure.
    if (const auto *onderlinge = dynamic_cast<const OnderlingeBaseBBT *>(&aModule)) {
        const OnderlingeUitvoerT &o = onderlinge->onderlingeUitvoer();
        u.kapitaal4Procent = o.voorbeeldKapitaal4;
        u.kapitaalHistorisch = o.voorbeeldKapitaalHistorisch;
        u.verzekerdBedrag = o.overlijdensUitkering;
    }
    for (const BlackBoxJaarResultaatT &j : aModule.uitvoerJaarResultaten())
        u.jaren.push_back({j.Jaar, j.KapitaalKeuze, j.KapitaalGemiddeld, j.SomBetaaldePremies});
    return u;
}

std::vector<DoelsparenRijT> DoelsparenRijen(const std::vector<DoelsparenJaarT> &someJaren)
{
    std::vector<DoelsparenRijT> rijen;
    double vorige = 0;
    for (const DoelsparenJaarT &j : someJaren) {
        const double groei = doelsparenEuros(j.kapitaal - vorige);
        if (groei == 0 || j.jaar <= 0 || j.kapitaal <= 0)
            continue;
        const double kapitaal = doelsparenEuros(j.kapitaal);
        rijen.push_back({j.jaar, j.kapitaal, kapitaal - vorige, j.cumulatiefBetaald});
        vorige = kapitaal;
    }
    return rijen;
}

void TekenDoelsparenGrafiek(const DoelsparenUitkomstT &aUitkomst, QChart &aGrafiek, const QString &aTitel)
{
    aGrafiek.removeAllSeries();
    for (QAbstractAxis *as : aGrafiek.axes()) {
        aGrafiek.removeAxis(as);
        delete as;
    }
    aGrafiek.setPlotAreaBackgroundBrush(QBrush(kDoelsparenWand));
    aGrafiek.setPlotAreaBackgroundVisible(true);

    // Each line adds a year only while the capital grows beyond the last
    // one drawn, as the value table does.
    const auto vul = [&](QLineSeries &aLijn, auto aWaarde) {
        aLijn.append(0, 0);
        double laatste = 0;
        for (const DoelsparenJaarT &j : aUitkomst.jaren) {
            if (!(j.kapitaal > laatste))
                continue;
            laatste = j.kapitaal;
            aLijn.append(j.jaar, aWaarde(j));
        }
    };
    vul(*doelsparenLijn(aGrafiek, aTitel, kDoelsparenKapitaal), [](const DoelsparenJaarT &j) { return j.kapitaal; });
    if (aUitkomst.maatschappijId == kDoelsparenMaatschappijHistorisch)
        vul(*doelsparenLijn(aGrafiek, QStringLiteral("Gem. hist. kapitaal"), kDoelsparenHistorisch),
            [](const DoelsparenJaarT &j) { return j.kapitaalHistorisch; });
    vul(*doelsparenLijn(aGrafiek, QStringLiteral("Cumulatief betaald"), kDoelsparenBetaald, 2),
        [](const DoelsparenJaarT &j) { return j.cumulatiefBetaald; });

    // The axes span the points drawn; the years from just before the first
    // to just after the last, as the plot leaves a margin at both ends.
    double laatsteJaar = 1, hoogste = 1;
    for (QAbstractSeries *s : aGrafiek.series())
        for (const QPointF &punt : static_cast<QLineSeries *>(s)->points()) {
            laatsteJaar = std::max(laatsteJaar, punt.x());
            hoogste = std::max(hoogste, punt.y());
        }
    auto *x = new QValueAxis(&aGrafiek);
    x->setGridLineVisible(false);
    x->setLabelFormat(QStringLiteral("%.0f")); // "%d" draws no marks in Dutch
    auto *y = new QValueAxis(&aGrafiek);
    y->setGridLineVisible(false);
    y->setLabelFormat(QStringLiteral("%.0f"));
    aGrafiek.addAxis(x, Qt::AlignBottom);
    aGrafiek.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *s : aGrafiek.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    x->setRange(-0.01 * laatsteJaar, 1.01 * laatsteJaar);
    y->setRange(0, hoogste);
    y->applyNiceNumbers();
    aGrafiek.legend()->setVisible(true);
    aGrafiek.legend()->setAlignment(Qt::AlignBottom);
}
