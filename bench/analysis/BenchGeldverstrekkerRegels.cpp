// Speed of the lender rules on a product database of realistic size: 300
// lenders with 150 rules each (whole numbers, amounts, flags, texts, dates and
// empty values), three housing-ratio bands and two house types per lender.
//
// - first use: with empty caches, the rules of every lender are loaded once
//   (the message catalogue, all rule documents, each lender's rule list and
//   tables); the goal is well under a second for all 300;
// - a new reader of a lender another reader completed (from the cache);
// - getValidatie on a loaded lender, through the reader and through the
//   validation engine (which copies the adjusted rules); the goal is
//   microseconds.
//
// A load that fails, or a rule that reads wrong, stops the program with 1.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "bench/support/BenchStart.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/analysis/lenderrules/RegelDocumentSchrijver.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kAantalMaatschappijen = 300;
constexpr int kAantalRegels = 150;
constexpr int kEersteMaatschappij = 1000;

ProductDb *gDb = nullptr;
bool gFout = false;

void stop(benchmark::State &aState, const QString &aReden)
{
    gFout = true;
    aState.SkipWithError(qPrintable(aReden));
}

QString regelnaam(int aValID)
{
    return QStringLiteral("Regel%1").arg(aValID);
}

// The value of rule aValID at lender aMij: the kind follows the number.
void schrijfRegel(RegelDocumentSchrijverT &aDocument, int aValID, int aMij)
{
    const QString naam = regelnaam(aValID);
    switch (aValID % 6) {
    case 0: aDocument.integer(naam, aValID + aMij % 7); break;
    case 1: aDocument.getal(naam, aValID * 1.25 + aMij % 11); break;
    case 2: aDocument.ja(naam, (aValID + aMij) % 2 == 0); break;
    case 3: aDocument.tekst(naam, QStringLiteral("tekst %1").arg(aValID)); break;
    case 4: aDocument.datum(naam, QStringLiteral("2026-%1-15").arg(aValID % 12 + 1)); break;
    default: aDocument.leeg(naam, 5); break;
    }
}

QString bouwSql()
{
    QString sql = QStringLiteral("DELETE FROM MetaValidatienamen;\nDELETE FROM ArrangementValidatie;\n"
                                 "DELETE FROM Woonquote;\nDELETE FROM WoonquoteBox3;\nDELETE FROM WoonquoteNa65;\n"
                                 "DELETE FROM WoonquoteBox3naAOW;\nDELETE FROM WoningTypeToegestaan;\n");
    for (int id = 1; id <= kAantalRegels; ++id)
        sql += QStringLiteral("INSERT INTO MetaValidatienamen VALUES (%1, '%2', 1);\n").arg(id).arg(regelnaam(id));
    auto band = [](const char *aTabel, int aMij, double aMin, double aMax, double aPercentage) {
        RegelDocumentSchrijverT document;
        document.getal(QStringLiteral("MinBedrag"), aMin)
            .getal(QStringLiteral("MaxBedrag"), aMax)
            .getal(QStringLiteral("GrensMin"), 0)
            .getal(QStringLiteral("GrensMax"), 99)
            .getal(QStringLiteral("Percentage"), aPercentage);
        return QStringLiteral("INSERT INTO %1 VALUES (%2, %3);\n")
            .arg(QString::fromLatin1(aTabel))
            .arg(aMij)
            .arg(sqlTekst(document.kolomWaarde()));
    };
    for (int mij : {0}) {
        sql += band("Woonquote", mij, 0, 50000, 25);
        sql += band("Woonquote", mij, 50000, 999999999, 30);
        sql += band("WoonquoteNa65", mij, 0, 999999999, 24);
    }
    for (int i = 0; i < kAantalMaatschappijen; ++i) {
        const int mij = kEersteMaatschappij + i;
        RegelDocumentSchrijverT document;
        for (int id = 1; id <= kAantalRegels; ++id)
            schrijfRegel(document, id, mij);
        sql += QStringLiteral("INSERT INTO ArrangementValidatie VALUES ('%1', %2);\n")
                   .arg(mij)
                   .arg(sqlTekst(document.kolomWaarde()));
        sql += band("Woonquote", mij, 0, 40000, 24);
        sql += band("Woonquote", mij, 40000, 80000, 28);
        sql += band("Woonquote", mij, 80000, 999999999, 31);
        sql += band("WoonquoteBox3", mij, 0, 999999999, 30);
        sql += QStringLiteral("INSERT INTO WoningTypeToegestaan VALUES (%1, 1, 100);\n").arg(mij);
        sql += QStringLiteral("INSERT INTO WoningTypeToegestaan VALUES (%1, 2, 0);\n").arg(mij);
    }
    return sql;
}

// A loaded reader of a lender, with a fault stopping the case.
bool laad(benchmark::State &aState, TBlackboxHypotheekValidatieDB &aLezer, int aMij)
{
    aLezer.setMaatschappijID(aMij);
    aLezer.setValidatieAanwezig(true);
    aLezer.GetValidaties();
    if (!aLezer.foutTekst().isEmpty() || !aLezer.isGeladen()) {
        stop(aState, QStringLiteral("lender %1: %2").arg(aMij).arg(aLezer.foutTekst()));
        return false;
    }
    return true;
}

void EersteGebruikAlleMaatschappijen(benchmark::State &aState)
{
    for (auto _ : aState) {
        ValidatieCacheT::reset();
        for (int i = 0; i < kAantalMaatschappijen; ++i) {
            TBlackboxHypotheekValidatieDB lezer(*gDb);
            if (!laad(aState, lezer, kEersteMaatschappij + i))
                return;
        }
    }
    // Rule 1 of the first lender is a whole-number amount of 1 + 1000 % 11.
    TBlackboxHypotheekValidatieDB controle(*gDb);
    if (!laad(aState, controle, kEersteMaatschappij))
        return;
    const BlackboxValidatieT *regel = controle.getValidatie(1);
    if (!regel || regel->soort != BlackboxValidatieT::Float || regel->waardeFloat != 1.25 + kEersteMaatschappij % 11 ||
        controle.aantalRegels() != kAantalRegels + 3)
        stop(aState, QStringLiteral("rules read wrong"));
    aState.counters["maatschappijen"] = kAantalMaatschappijen;
}
BENCHMARK(EersteGebruikAlleMaatschappijen)->Unit(benchmark::kMillisecond)->Iterations(5);

void NieuweLezerUitCache(benchmark::State &aState)
{
    ValidatieCacheT::reset();
    TBlackboxHypotheekValidatieDB eerste(*gDb);
    if (!laad(aState, eerste, kEersteMaatschappij))
        return;
    for (auto _ : aState) {
        TBlackboxHypotheekValidatieDB lezer(*gDb);
        lezer.setMaatschappijID(kEersteMaatschappij);
        lezer.setValidatieAanwezig(true);
        lezer.GetValidaties();
        benchmark::DoNotOptimize(lezer.isGeladen());
    }
}
BENCHMARK(NieuweLezerUitCache)->Unit(benchmark::kMicrosecond);

void GetValidatieLezer(benchmark::State &aState)
{
    ValidatieCacheT::reset();
    TBlackboxHypotheekValidatieDB lezer(*gDb);
    if (!laad(aState, lezer, kEersteMaatschappij))
        return;
    int id = 0;
    for (auto _ : aState) {
        benchmark::DoNotOptimize(lezer.getValidatie(id % kAantalRegels + 1));
        ++id;
    }
}
BENCHMARK(GetValidatieLezer)->Unit(benchmark::kNanosecond);

void GetValidatieEngine(benchmark::State &aState)
{
    ValidatieCacheT::reset();
    BlackboxHypotheekValidatieT engine(*gDb);
    engine.setMaatschappij(kEersteMaatschappij);
    engine.setValidatieAanwezig(true);
    if (!engine.isValidatieAanwezig()) {
        stop(aState, engine.Foutmelding);
        return;
    }
    int id = 0;
    for (auto _ : aState) {
        // Rule 63 is handed out as an adjusted copy; the others as they are.
        benchmark::DoNotOptimize(engine.getValidatie(id % 2 == 0 ? 63 : id % kAantalRegels + 1));
        ++id;
    }
}
BENCHMARK(GetValidatieEngine)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    const QTemporaryDir &map = start.folder();
    const QString pad = map.filePath(QStringLiteral("productdb.db"));
    try {
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql() + QStringLiteral("\n") + bouwSql());
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    auto db = std::make_unique<ProductDb>(pad);
    gDb = db.get();

    if (benchmark::RunSpecifiedBenchmarks() == 0)
        gFout = true;
    benchmark::Shutdown();
    ValidatieCacheT::reset();
    gDb = nullptr;
    return gFout ? 1 : 0;
}
