#include "reports/generator/advice/ScenarioGridTabel.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/ReportTable.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QRegularExpression>
#include <QStringList>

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

// One taken column with what either form of the table shows of it.
struct SgtInhoudT
{
    int plaats;
    QString kop;
    QStringList regels;
    bool somt;
    double som; // the sum of the yearly amounts
};

// The rows up to the last that holds a figure: the years after the end of
// the run (the loan repaid, nothing paid or received) are rows of zeros that
// say nothing. A row's year is its label, no figure.
int sgtGetoondeRijen(const ResultaatScenarioBaseEngineT &anEngine, const std::vector<SgtKolomT> &someKolommen)
{
    int rijen = anEngine.getRowCount();
    const auto leeg = [&](int aRij) {
        const ResultaatScenarioBaseEngineRowItemT &regel = anEngine.getRowItems(aRij);
        return std::all_of(someKolommen.begin(), someKolommen.end(), [&regel](const SgtKolomT &k) {
            return k.nummer == ResultaatKolom::Jaar ||
                   ResultaatScenarioBaseEngineColumnHandlerT::getWaarde(k.nummer, regel) == 0.0;
        });
    };
    while (rijen > 1 && leeg(rijen - 1))
        --rijen;
    return rijen;
}

std::vector<SgtInhoudT> sgtInhoud(ResultaatScenarioBaseEngineT &anEngine, bool aBruto,
                                  const ScenarioSommeerKolomT &aSommeer)
{
    const ResultaatScenarioBaseEngineColumnHandlerT &catalogus = anEngine.getKolommen();
    const std::vector<SgtKolomT> kolommen = sgtKolommen(catalogus);
    const int rijen = sgtGetoondeRijen(anEngine, kolommen);
    std::vector<SgtInhoudT> inhoud;
    for (const SgtKolomT &k : kolommen) {
        const ResultaatScenarioBaseEngineColumnItemT &item = catalogus.getHeaderItems(k.nummer);
        SgtInhoudT kolom{k.plaats, item.getCaption(), {}, aSommeer && aSommeer(k.nummer), 0.0};
        // A caption that says already which it is ("Last hyp./huur (bruto)")
        // gets no second word.
        const auto voegToe = [&kolom](const QString &aWoord) {
            if (!kolom.kop.contains(QLatin1Char('(') + aWoord + QLatin1Char(')'), Qt::CaseInsensitive))
                kolom.kop = kolom.kop.trimmed() + QStringLiteral(" (") + aWoord + QLatin1Char(')');
        };
        // The interest follows the mode; beside the gross housing cost a
        // caption without its form reads the net interest as the interest
        // the lender charges.
        if (aBruto && (item.isAltijdBruto() || item.isVolgtModus()))
            voegToe(QStringLiteral("Bruto"));
        else if (!aBruto && (item.isAltijdNetto() || item.isVolgtModus()))
            voegToe(QStringLiteral("Netto"));
        for (int rij = 0; rij < rijen; ++rij) {
            const ResultaatScenarioBaseEngineRowItemT &regel = anEngine.getRowItems(rij);
            kolom.regels << ResultaatScenarioBaseEngineColumnHandlerT::getCelTekst(
                k.nummer, regel.getCelWaarde(k.nummer).trimmed());
            kolom.som += ResultaatScenarioBaseEngineColumnHandlerT::getWaarde(k.nummer, regel);
        }
        inhoud.push_back(std::move(kolom));
    }
    return inhoud;
}

QString sgtTotaal(const SgtInhoudT &aKolom)
{
    return FormatBedragKaal(aKolom.som * 12, true);
}

} // namespace

ReportT::TablePtr BuildScenarioGridTable(ResultaatScenarioBaseEngineT &anEngine, bool aBruto,
                                         const ScenarioSommeerKolomT &aSommeer)
{
    const std::vector<SgtInhoudT> inhoud = sgtInhoud(anEngine, aBruto, aSommeer);
    const int rijen = ScenarioGridRijen(anEngine);
    const bool somt = std::any_of(inhoud.begin(), inhoud.end(), [](const SgtInhoudT &k) { return k.somt; });
    // A place beyond the number of columns (a gap in the places) still gets
    // its own column.
    int breedte = int(inhoud.size());
    for (const SgtInhoudT &k : inhoud)
        breedte = std::max(breedte, k.plaats);
    auto tabel = std::make_unique<MaxFilledInScenarioReportTableT>(rijen + (somt ? 3 : 1), breedte);
    tabel->fontsize = kSgtFontGrootte;
    for (const SgtInhoudT &k : inhoud) {
        const int kolom = k.plaats - 1;
        tabel->setCellTexts(kolom, 0, k.kop);
        for (int rij = 0; rij < k.regels.size(); ++rij)
            tabel->setCellTexts(kolom, rij + 1, k.regels[rij]);
        if (k.somt)
            tabel->setCellTexts(kolom, rijen + 2, sgtTotaal(k));
    }
    return tabel;
}

int ScenarioGridRijen(const ResultaatScenarioBaseEngineT &anEngine)
{
    return sgtGetoondeRijen(anEngine, sgtKolommen(anEngine.getKolommen()));
}

void SetScenarioGridBookmarks(ReportT &aReport, ResultaatScenarioBaseEngineT &anEngine, const QString &aNaam,
                              bool aBruto, const ScenarioSommeerKolomT &aSommeer)
{
    // The Word templates' column headers carry no summary captions.
    static const QRegularExpression samenvatting(QStringLiteral("Samenvatting( los)?\\r"),
                                                 QRegularExpression::CaseInsensitiveOption);
    for (const SgtInhoudT &k : sgtInhoud(anEngine, aBruto, aSommeer)) {
        const QString nummer = QString::number(k.plaats);
        aReport.SetBookmarkText(aNaam + QStringLiteral("Header") + nummer, QString(k.kop).remove(samenvatting));
        aReport.SetBookmarkText(aNaam + QStringLiteral("Kolom") + nummer, k.regels.join(QLatin1Char('\r')));
        if (k.somt)
            aReport.SetBookmarkText(aNaam + QStringLiteral("TotKolom") + nummer, sgtTotaal(k));
    }
}

void InsertScenarioGridTable(ReportGeneratorT &aGenerator, ResultaatScenarioBaseEngineT &anEngine,
                             const QString &aBladwijzer, bool aBruto)
{
    ReportT &rapport = aGenerator.Report();
    if (!rapport.IsOpenXML()) {
        SetScenarioGridBookmarks(rapport, anEngine, aBladwijzer, aBruto);
        return;
    }
    const ReportT::TablePtr tabel = BuildScenarioGridTable(anEngine, aBruto);
    rapport.InsertTable(aBladwijzer, tabel.get(), true, 0);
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
