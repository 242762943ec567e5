// Speed of opening the forced-sale values per lender of a new build: 300
// arrangements (100 lenders of 3 each, every lender with the rule document
// of a shipped lender), one lender rule run per arrangement, then the
// dialog built and filled offscreen. Goal: under a second.
// The first opening of a process unpacks the lenders' rules and tables;
// --benchmark_min_time=0.000001 measures that one on its own.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kGeldverstrekkers = 100;
constexpr int kArrangementenPerGeldverstrekker = 3;
constexpr int kEersteGeldverstrekker = 2000;

ProductDb *gDb = nullptr;

QString nieuwbouwSql()
{
    QString sql;
    for (int i = 0; i < kGeldverstrekkers; ++i) {
        const int mij = kEersteGeldverstrekker + i;
        sql += QStringLiteral("INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
                              "HeeftValidatieInfo, actief) VALUES (%1, 'Bank %1', 'Bank %1', 'bank%1.bmp', 'B%1', 1, 1);\n")
                   .arg(mij);
        for (int a = 0; a < kArrangementenPerGeldverstrekker; ++a)
            sql += QStringLiteral("INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID) "
                                  "VALUES ('N%1%2', 'Arrangement %1 %2', %1, %1);\n")
                       .arg(mij)
                       .arg(QChar(u'A' + a));
        sql += QStringLiteral("INSERT INTO ArrangementValidatie SELECT '%1', Validatie FROM ArrangementValidatie "
                              "WHERE Arrangement = '86';\n")
                   .arg(mij);
    }
    return sql;
}

void BM_NieuwbouwExecutiewaardenOpenen(benchmark::State &aState)
{
    MaximaalProductDbT db(*gDb);
    NieuwbouwBedragenT b;
    b.koopsom = 350000;
    b.meerwerk = 15000;
    b.volumeMeerwerk = 5000;
    b.renteverlies = 7000;
    b.financieringskosten = 4000;
    b.behoefte = 370000;
    std::size_t rijen = 0;
    for (auto _ : aState) {
        std::vector<NieuwbouwEWRijT> lijst = BerekenNieuwbouwExecutiewaarden(b, &db);
        rijen = lijst.size();
        NieuwbouwExecutiewaardenDialoogT dialoog(b, std::move(lijst));
        benchmark::DoNotOptimize(dialoog.grid()->rowCount());
    }
    aState.counters["rijen"] = double(rijen);
}
BENCHMARK(BM_NieuwbouwExecutiewaardenOpenen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir map;
    if (!map.isValid())
        return 1;
    std::unique_ptr<ProductDb> db;
    try {
        const QString pad = map.filePath(QStringLiteral("nieuwbouw.db"));
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql() + QStringLiteral("\n") + nieuwbouwSql());
        db = std::make_unique<ProductDb>(pad);
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    gDb = db.get();
    RegelTabellenT::setFactory(
        []() -> std::unique_ptr<RegelTabellenT> { return std::make_unique<TBlackboxHypotheekValidatieDB>(*gDb); });
    TMaatschappijDB::setRegelsFactory(
        []() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(*gDb); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RegelTabellenT::setFactory({});
    TMaatschappijDB::setRegelsFactory({});
    return 0;
}
