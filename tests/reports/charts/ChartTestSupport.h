#pragma once

// Runs and settings for the chart tests: small runs with chosen yearly
// amounts, a fixture that points the background pictures at an empty
// folder and puts the user's chart options back.

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "reports/charts/GrafiekPlotters.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace chart_test {

// Every text the chart draws (axis marks, bar labels, legend), as it is
// painted: the chart is laid out at a report's size first, or at the size
// a window gives it.
inline QStringList GetoondeTeksten(QChartView &aView, QSize aGrootte = QSize(1143, 500))
{
    aView.resize(aGrootte);
    aView.grab();
    QApplication::processEvents();
    QStringList result;
    for (QGraphicsItem *item : aView.scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item))
            result << t->document()->toPlainText();
        else if (auto *s = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            result << s->text();
    }
    return result;
}

// Texts holding a number written the English way: a decimal point
// ("3605.08") or four digits and more without thousands separator outside
// a year ("12345").
inline QStringList EngelseGetallen(const QStringList &someTeksten)
{
    static const QRegularExpression engels(QStringLiteral("\\d\\.\\d{1,2}(?!\\d)|\\d{5,}"));
    QStringList result;
    for (const QString &t : someTeksten)
        if (engels.match(t).hasMatch())
            result << t;
    return result;
}

// One result item: category, text, amount (wholly the client's).
struct PostT
{
    int categorie;
    const char *tekst;
    double bedrag;
};

// A run from 2026 with the client aged 40: one year per list of items.
inline std::unique_ptr<CalculationResultsT> MaakRun(const std::vector<std::vector<PostT>> &someJaren)
{
    auto r = std::make_unique<CalculationResultsT>();
    r->setStartYear(2026);
    r->setLeeftijden(40, 38);
    int jaarNr = 2026;
    for (const auto &posten : someJaren) {
        auto jaar = std::make_unique<CalculationYearResultsT>(jaarNr++);
        for (const PostT &p : posten)
            jaar->addResultItem(p.categorie, QString::fromUtf8(p.tekst), 100, p.bedrag);
        r->append(std::move(jaar));
    }
    return r;
}

// n years with the same income and expenses.
inline std::unique_ptr<CalculationResultsT> SaldoRun(int n, double anInkomen, double anUitgaven)
{
    return MaakRun(std::vector<std::vector<PostT>>(
        std::size_t(n), {{Categorie::Inkomen, "Loon", anInkomen}, {Categorie::Uitgaven, "Lasten", anUitgaven},
                         {Categorie::Bezit, "Woning", 300000}, {Categorie::Schuld, "Hypotheek", 200000}}));
}

class ChartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetGrafiekAchtergrondMap(fMap.path() + QStringLiteral("/"));
        instellingen().setBarGrafiek(false);
        instellingen().setGrafiekIn3D(false);
    }
    void TearDown() override
    {
        instellingen().setBarGrafiek(false);
        instellingen().setGrafiekIn3D(false);
        SetGrafiekAchtergrondMap(QString());
    }
    static EnvironmentInstellingenObjectT &instellingen() { return EnvironmentInstellingenObjectT::getInstance(); }

    QTemporaryDir fMap;
};

} // namespace chart_test
