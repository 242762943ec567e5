// Speed of the maximum mortgage over every arrangement for one household:
// two incomes, the purchase of an existing home, three loan parts and a
// revolving credit.
//
// Two product databases: the shipped one, and one generated here with 60
// lenders of 3 arrangements each, every lender with its rule document, its
// housing-cost ratio table and the rates of a loan product.
//
// - EerstePass: a pass on empty caches, so every lender's rule tables are
//   loaded during it;
// - PassNaWijziging: a pass after one change of the input (the requested
//   amount), so that no kept result answers; the goal on the generated
//   database is under 100 ms.
//
// A pass that gives no result stops the program with 1. With BENCH_TOON set
// the first results of each case are printed (code, status, maximum, text).

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "bench/support/BenchStart.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/Woonquote.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kAantalGeldverstrekkers = 60;
constexpr int kArrangementenPerGeldverstrekker = 3;
constexpr int kEersteGeldverstrekker = 1000;

ProductDb *gDatabases[2] = {nullptr, nullptr};
ProductDb *gHuidig = nullptr; // the database the rule readers of the run read
bool gFout = false;

// 60 lenders, each with 3 arrangements on one annuity product with three
// fixed-rate periods and their rates, the rule document and ratio table of a
// shipped lender that accepts the household (86's rules, 272's table).
QString gegenereerdeSql()
{
    QString sql;
    for (int i = 0; i < kAantalGeldverstrekkers; ++i) {
        const int mij = kEersteGeldverstrekker + i;
        const QString lening = QStringLiteral("L%1").arg(mij);
        sql += QStringLiteral("INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
                              "HeeftValidatieInfo, actief) VALUES (%1, 'Bank %1', 'Bank %1', 'bank%1.bmp', 'B%1', 1, 1);\n")
                   .arg(mij);
        sql += QStringLiteral("INSERT INTO Lening VALUES ('%1', 'Annuiteit %2', %2, 1, 2, 46357, 0, 0, 0, 0, 'B', "
                              "'Annuiteit', '%1', 0, 0, 0);\n")
                   .arg(lening)
                   .arg(mij);
        for (const auto &[maanden, basis] : {std::pair{60, 3.6}, std::pair{120, 3.9}, std::pair{240, 4.3}}) {
            const QString rvp = QStringLiteral("%1-%2").arg(lening).arg(maanden);
            sql += QStringLiteral("INSERT INTO RVP VALUES ('%1', '%2', '%3 jaar vast', 1, 0, %4, 14, 0, 0, 0, 10);\n")
                       .arg(rvp, lening)
                       .arg(maanden / 12)
                       .arg(maanden);
            const double opslag = (i % 7) * 0.05;
            sql += QStringLiteral("INSERT INTO Rentes VALUES ('%1', %2, 0, 999, 1, 46023);\n").arg(rvp).arg(basis + opslag);
            sql += QStringLiteral("INSERT INTO Rentes VALUES ('%1', %2, 0, 80, 0, 46023);\n").arg(rvp).arg(basis + opslag + 0.1);
            sql += QStringLiteral("INSERT INTO Rentes VALUES ('%1', %2, 80, 125, 0, 46023);\n")
                       .arg(rvp)
                       .arg(basis + opslag + 0.3);
        }
        for (int a = 0; a < kArrangementenPerGeldverstrekker; ++a) {
            const QString code = QStringLiteral("G%1%2").arg(mij).arg(QChar(u'A' + a));
            sql += QStringLiteral("INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, "
                                  "volgorde) VALUES ('%1', 'Arrangement %1', %2, %2, %3);\n")
                       .arg(code)
                       .arg(mij)
                       .arg(100 + i * kArrangementenPerGeldverstrekker + a);
            sql += QStringLiteral("INSERT INTO ArrangementLening VALUES ('%1', '%2', 1);\n").arg(code, lening);
        }
        sql += QStringLiteral("INSERT INTO ArrangementValidatie SELECT '%1', Validatie FROM ArrangementValidatie "
                              "WHERE Arrangement = '86';\n")
                   .arg(mij);
        sql += QStringLiteral("INSERT INTO Woonquote SELECT %1, Woonquote FROM Woonquote WHERE MaatschappijGUID = 272;\n")
                   .arg(mij);
    }
    return sql;
}

// The household: the client (born 1985, 62,000 a year) and the partner (born
// 1987, 38,000 a year) buy an existing home of 420,000 two months from today
// with three loan parts; the client has a revolving credit of 5,000.
struct HuishoudenT
{
    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;

    HuishoudenT()
    {
        HuidigeSituatieDataT &hs = H.getHuidigeSituatie();
        AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(0);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        a.ClientGegevens.Geslacht.setValue(0);
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1987));
        a.PartnerGegevens.Geslacht.setValue(1);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        for (bool client : {true, false}) {
            InkomenItemDataT &loon = (client ? ink.LoonInkomensClient : ink.LoonInkomensPartner).getItems(0);
            loon.Inkomen.setValue(client ? 62000.0 : 38000.0);
            loon.InkomenTermijn.setValue(5);
            loon.UrenPerWeek.setValue(client ? 40 : 32);
            loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
            (client ? ink.SpecInkomenClient : ink.SpecInkomenPartner).InkomenLoon.setValue(true);
        }
        ink.SpecInkomenClient.VerplichtingDK.setValue(true);
        ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Limiet.setValue(5000.0);
        OnderpandItemDataT &p = hs.OnderpandGegevens.getObject().Onderpand.getObject();
        p.VVW.setValue(420000.0);
        p.Eigendomspercentage.setValue(100.0);

        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.Ingangsdatum.setValue(Today() + 60);
        BestaandeBouwDataT &fo = berekening.AankoopBestaandeBouw.getObject();
        fo.Koopsom.setValue(420000.0);
        fo.VOVWaardeNaVerbouwing.setValue(420000.0);
        fo.EWWaardeNaVerbouwing.setValue(380000.0);
        fo.EigenGeld.setValue(40000.0);
        fo.NHG.setValue(false);
        berekening.MaximaalRenteVastPeriode.setValue(11); // "10 jaar"
        auto &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
        struct DeelT
        {
            double box1, box3;
            int jaren, soort;
        };
        const DeelT kDelen[] = {{250000, 0, 30, 1}, {80000, 0, 20, 2}, {0, 30000, 30, 0}};
        for (const DeelT &d : kDelen) {
            delen.addNew();
            LeningdeelDataT &deel = delen.getObjects(delen.getCount() - 1);
            deel.Arrangement.setValue(QStringLiteral("KLANN"));
            deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
            deel.BedragBox1.setValue(d.box1);
            deel.BedragBox3.setValue(d.box3);
            deel.Looptijd.setValue(d.jaren);
            deel.Rente.setValue(4.2);
            deel.Soort.setValue(SoortHypotheekT(d.soort));
        }
    }
};

void stop(benchmark::State &aState, const QString &aReden)
{
    gFout = true;
    aState.SkipWithError(qPrintable(aReden));
}

// The run's caches emptied: every reader loads its lender's tables again.
void vergeetRegels()
{
    ValidatieCacheT::reset();
    VergeetWoonquoteTabellen();
}

bool controleer(benchmark::State &aState, const std::shared_ptr<MaximaalCalculationResultInfoT> &anInfo)
{
    if (!anInfo || anInfo->Count() == 0) {
        stop(aState, QStringLiteral("the pass gave no result"));
        return false;
    }
    int berekend = 0;
    for (int i = 0; i < anInfo->Count(); ++i)
        berekend += anInfo->GetResult(i)->MaxHypotheek > 0 ? 1 : 0;
    if (qEnvironmentVariableIsSet("BENCH_TOON"))
        for (int i = 0; i < anInfo->Count() && i < 6; ++i)
            std::fprintf(stderr, "%s %d %.0f %s | %s\n", qPrintable(anInfo->GetResult(i)->ArrangementCode),
                         anInfo->GetResult(i)->Status, anInfo->GetResult(i)->MaxHypotheek, qPrintable(anInfo->GetResult(i)->StatusTekst),
                         qPrintable(anInfo->GetResult(i)->StatusUitleg.join(QLatin1Char(' '))));
    aState.counters["resultaten"] = anInfo->Count();
    aState.counters["met_maximum"] = berekend;
    return true;
}

void EerstePass(benchmark::State &aState)
{
    gHuidig = gDatabases[aState.range(0)];
    HuishoudenT huishouden;
    std::shared_ptr<MaximaalCalculationResultInfoT> info;
    for (auto _ : aState) {
        aState.PauseTiming();
        vergeetRegels();
        MaximaalProductDbT db(*gHuidig);
        std::unique_ptr<MaximaleHypotheekCalculationT> c =
            MaximaleHypotheekCalculationT::Create(huishouden.H, huishouden.berekening, true, false, false, &db);
        aState.ResumeTiming();
        info = c->BerekenAlleMaatschappijen(nullptr, -1);
    }
    controleer(aState, info);
}
BENCHMARK(EerstePass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void PassNaWijziging(benchmark::State &aState)
{
    gHuidig = gDatabases[aState.range(0)];
    vergeetRegels();
    HuishoudenT huishouden;
    MaximaalProductDbT db(*gHuidig);
    std::unique_ptr<MaximaleHypotheekCalculationT> c =
        MaximaleHypotheekCalculationT::Create(huishouden.H, huishouden.berekening, true, false, false, &db);
    std::shared_ptr<MaximaalCalculationResultInfoT> info = c->BerekenAlleMaatschappijen(nullptr, -1);
    double stap = 1000;
    for (auto _ : aState) {
        // One input changed: the kept results no longer answer.
        c->Blackbox().Hypotheekbedrag += stap;
        stap = -stap;
        info = c->BerekenAlleMaatschappijen(nullptr, -1);
    }
    controleer(aState, info);
}
BENCHMARK(PassNaWijziging)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    const QTemporaryDir &map = start.folder();
    std::unique_ptr<ProductDb> databases[2];
    try {
        const QString verscheept = map.filePath(QStringLiteral("verscheept.db"));
        const QString gegenereerd = map.filePath(QStringLiteral("gegenereerd.db"));
        ProductDbInstallerT::build(verscheept, ProductDbInstallerT::shippedSql());
        ProductDbInstallerT::build(gegenereerd,
                                   ProductDbInstallerT::shippedSql() + QStringLiteral("\n") + gegenereerdeSql());
        databases[0] = std::make_unique<ProductDb>(verscheept);
        databases[1] = std::make_unique<ProductDb>(gegenereerd);
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    gDatabases[0] = databases[0].get();
    gDatabases[1] = databases[1].get();

    // The program's lender rules, on the database of the case that runs.
    RegelTabellenT::setFactory(
        []() -> std::unique_ptr<RegelTabellenT> { return std::make_unique<TBlackboxHypotheekValidatieDB>(*gHuidig); });
    TMaatschappijDB::setRegelsFactory(
        []() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(*gHuidig); });
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(*gDatabases[0], {}));
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });

    if (benchmark::RunSpecifiedBenchmarks() == 0)
        gFout = true;
    benchmark::Shutdown();
    RegelTabellenT::setFactory({});
    TMaatschappijDB::setRegelsFactory({});
    vergeetRegels();
    return gFout ? 1 : 0;
}
