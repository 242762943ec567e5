#include "reports/generator/advice/ScenarioGridTabel.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/ReportTable.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The font size of the scenario tables.
constexpr int kSgtFontGrootte = 6;
// The place of a column behind all others.
constexpr int kSgtAchteraan = 100;
// The columns of the death scenario without partner: net disposable
// income, income and expenses.
constexpr std::array<int, 3> kSgtAlleenKolommen = {31, 18, 22};

struct SgtKolomT
{
    int nummer;
    int plaats; // 1 .. kScenarioGridTabelKolommen
};

std::vector<SgtKolomT> sgtKolommen(const ResultaatScenarioBaseEngineColumnHandlerT &aCatalogus)
{
    std::vector<SgtKolomT> kolommen;
    for (int nummer = 0; nummer < aCatalogus.getCount(); ++nummer) {
        const ResultaatScenarioBaseEngineColumnItemT &item = aCatalogus.getHeaderItems(nummer);
        if (!item.heeftKolom() || !item.isStandaardZichtbaar())
            continue;
        const int plaats = item.getStandaardPositie();
        if (plaats == kSgtAchteraan || plaats < 1 || plaats > kScenarioGridTabelKolommen)
            continue;
        kolommen.push_back({nummer, plaats});
    }
    return kolommen;
}

} // namespace

ReportT::TablePtr BuildScenarioGridTable(ResultaatScenarioBaseEngineT &anEngine, bool aBruto,
                                         const ScenarioSommeerKolomT &aSommeer)
{
    const ResultaatScenarioBaseEngineColumnHandlerT &catalogus = anEngine.getKolommen();
    const std::vector<SgtKolomT> kolommen = sgtKolommen(catalogus);
    const int rijen = anEngine.getRowCount();
    const bool somt = aSommeer && std::any_of(kolommen.begin(), kolommen.end(),
                                              [&](const SgtKolomT &k) { return aSommeer(k.nummer); });
    // A place beyond the number of columns (a gap in the places) still gets
    // its own column.
    int breedte = int(kolommen.size());
    for (const SgtKolomT &k : kolommen)
        breedte = std::max(breedte, k.plaats);
    auto tabel = std::make_unique<MaxFilledInScenarioReportTableT>(rijen + (somt ? 3 : 1), breedte);
    tabel->fontsize = kSgtFontGrootte;
    for (const SgtKolomT &k : kolommen) {
        const ResultaatScenarioBaseEngineColumnItemT &item = catalogus.getHeaderItems(k.nummer);
        const int kolom = k.plaats - 1;
        QString kop = item.getCaption();
        if (aBruto && item.isAltijdBruto())
            kop += QStringLiteral(" (Bruto)");
        else if (!aBruto && item.isAltijdNetto())
            kop += QStringLiteral(" (Netto)");
        tabel->setCellTexts(kolom, 0, kop);
        double som = 0.0;
        for (int rij = 0; rij < rijen; ++rij) {
            const ResultaatScenarioBaseEngineRowItemT &regel = anEngine.getRowItems(rij);
            tabel->setCellTexts(kolom, rij + 1, regel.getCelWaarde(k.nummer).trimmed());
            som += ResultaatScenarioBaseEngineColumnHandlerT::getWaarde(k.nummer, regel);
        }
        if (aSommeer && aSommeer(k.nummer))
            tabel->setCellTexts(kolom, rijen + 2, FormatBedragKaal(som * 12, true));
    }
    return tabel;
}

void InsertScenarioGridTable(ReportGeneratorT &aGenerator, ResultaatScenarioBaseEngineT &anEngine,
                             const QString &aBladwijzer, bool aBruto)
{
    const ReportT::TablePtr tabel = BuildScenarioGridTable(anEngine, aBruto);
    aGenerator.Report().InsertTable(aBladwijzer, tabel.get(), true, 0);
}

QString ScenarioAlleenTekst(ResultaatScenarioBaseEngineT &anEngine, int aScenarioJaar)
{
    const int rijen = anEngine.getRowCount();
    if (rijen < 3 || anEngine.getRowItems(rijen - 2).getCelWaarde(0).trimmed() != QString::number(aScenarioJaar))
        return QString();
    QString tekst;
    for (int rij = rijen - 3; rij < rijen; ++rij) {
        const ResultaatScenarioBaseEngineRowItemT &regel = anEngine.getRowItems(rij);
        tekst += regel.getCelWaarde(0).trimmed() + QLatin1Char('\r');
        for (int kolom : kSgtAlleenKolommen)
            tekst += FormatBedrag(ResultaatScenarioBaseEngineColumnHandlerT::getWaarde(kolom, regel)) +
                     QLatin1Char('\r');
    }
    return tekst;
}
