// The print of the scenario table: A4 pages with the header's date and time
// and the footer's page number, as many pages as the rows need.

#include "pages/results/scenario/ScenarioGridAfdruk.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "core/platform/PlatformPaths.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace AfdrukKolom = ResultaatKolom;

// A death scenario over a number of years; amounts fall below zero halfway.
class AfdrukBronT : public ScenarioGridBronT
{
public:
    explicit AfdrukBronT(int aRijen) : fRijen(aRijen), fCatalogus(false, true)
    {
        fCatalogus.setKind(ScenarioSoort::Overlijden);
        fCatalogus.setKolomSet(fSet);
    }
    ResultaatScenarioBaseEngineColumnHandlerT &kolommen() override { return fCatalogus; }
    const ResultaatKolomSetT &kolomSet() const override { return fSet; }
    QString soortNaam() const override { return ResultaatScenarioBaseEngineT::scenarioNaam(ScenarioSoort::Overlijden); }
    int rijen() const override { return fRijen; }
    QString celTekst(int aKolom, int aRij) const override
    {
        if (aKolom == AfdrukKolom::JaarLeeftijd)
            return QStringLiteral("%1 (%2)").arg(2026 + aRij).arg(45 + aRij);
        return QString::number((fRijen / 2 - aRij) * 100 + aKolom);
    }

private:
    int fRijen;
    ResultaatKolomSetT fSet{AfdrukKolom::Jaar,      AfdrukKolom::JaarLeeftijd,         AfdrukKolom::MinimaalInkomen,
                            AfdrukKolom::Toetsinkomen, AfdrukKolom::ToetsinkomenMinusMinimaal,
                            AfdrukKolom::Hypotheek, AfdrukKolom::MaximaleHypotheek, AfdrukKolom::Woonlast};
    ResultaatScenarioBaseEngineColumnHandlerT fCatalogus;
};

int pdfPaginas(const QString &aPad)
{
    QFile pdf(aPad);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inhoud = pdf.readAll();
    int aantal = 0;
    for (qsizetype plek = inhoud.indexOf("/Type /Page"); plek >= 0; plek = inhoud.indexOf("/Type /Page", plek + 1)) {
        if (inhoud.mid(plek + 11, 1) != "s")
            ++aantal;
    }
    return aantal;
}

TEST(ScenarioGridAfdruk, HeaderAndFooterTexts)
{
    EXPECT_EQ(ScenarioGridAfdrukT::kopTekst(QDateTime(QDate(2026, 12, 15), QTime(9, 5))),
              QStringLiteral("15-12-2026 09:05"));
    EXPECT_EQ(ScenarioGridAfdrukT::voetTekst(2, 3), QStringLiteral("Pagina 2 van 3"));
}

TEST(ScenarioGridAfdruk, PrintsTheTableOnA4PagesAsManyAsTheRowsNeed)
{
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.filePath(QStringLiteral("config")));
    const QDateTime moment(QDate(2026, 12, 15), QTime(21, 5));

    struct Geval
    {
        int rijen;
        bool meerDanEen;
    };
    for (const Geval geval : {Geval{30, false}, Geval{200, true}}) {
        AfdrukBronT bron(geval.rijen);
        ScenarioGridColumnsHandlerT handler(bron, false, false, false);
        handler.fillGrid(SOL_SAMENVATTING, true);
        const QString pad = map.filePath(QStringLiteral("tabel-%1.pdf").arg(geval.rijen));
        int paginas = 0;
        {
            QPdfWriter pdf(pad);
            pdf.setResolution(300);
            paginas = ScenarioGridAfdrukT(handler, moment).druk(pdf);
            const QPageLayout opmaak = pdf.pageLayout();
            EXPECT_EQ(opmaak.orientation(), QPageLayout::Portrait);
            EXPECT_EQ(opmaak.pageSize().id(), QPageSize::A4);
            EXPECT_NEAR(opmaak.margins(QPageLayout::Millimeter).left(), 12.7, 0.05);
            EXPECT_NEAR(opmaak.margins(QPageLayout::Millimeter).top(), 12.7, 0.05);
        }
        EXPECT_EQ(paginas > 1, geval.meerDanEen) << geval.rijen;
        EXPECT_EQ(pdfPaginas(pad), paginas) << geval.rijen;
    }
    PlatformPathsT::resetOverrides();
}

} // namespace
