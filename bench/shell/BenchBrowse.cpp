// Speed of the browse window on a large dossier database: 100,000
// calculations in SQLite. Measured: the time until the first rows are shown
// (window built, count read, first page read and painted), and the time to
// apply a filter and a sort (list read again, first page painted). The rows
// are read a page at a time, so neither depends much on the list's length.

#include "bench/support/BenchEnvironment.h"
#include "core/base/Dates.h"
#include "shell/browse/BaseBrowseController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRows = 100000;
const QString kConnection = QStringLiteral("bench-browse");

QString columnType(int aField)
{
    switch (aField) {
    case bfGeboorteDatumClient: case bfAanmaakDatum: case bfWijzigingsDatum: case bfHKTPStatusDatumTP:
    case bfHKTPStatusDatumHK: case bfLaatsteAanvraagDatum: case bfArchiveerDatum: return QStringLiteral("DOUBLE");
    case bfHDNStatus: case bfTPStatusTP: case bfHKStatusTP: case bfTPStatusHK: case bfHKStatusHK: case bfTPGroep:
    case bfSoortAanvraag: case bfHeeftSchadeKoopsom: case bfHeeftUitvaartKoopsom: case bfHDNactie:
    case bfMidOfficeStatus: return QStringLiteral("INTEGER");
    default: return QStringLiteral("TEXT");
    }
}

// The calculation table with 100,000 rows of varied names, dates and states.
bool generate(const QString &aFile)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(aFile);
    if (!db.open())
        return false;
    QSqlQuery q(db);
    QStringList columns{QStringLiteral("ObjectID INTEGER PRIMARY KEY")};
    for (int i = 0; i < kBrowseFieldCount; ++i)
        columns << QString::fromLatin1(BrowseFieldDef(i).column) + QLatin1Char(' ') + columnType(i);
    columns << QStringLiteral("LockedSince DOUBLE");
    if (!q.exec(QStringLiteral("CREATE TABLE Hypotheek (%1)").arg(columns.join(QStringLiteral(", ")))))
        return false;
    static const char *names[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "de Boer", "Mulder",
                                  "de Groot", "Bos", "Vos", "Peters", "Hendriks", "van Leeuwen", "Dekker", "Brouwer"};
    static const char *lenders[] = {"Kustlicht", "Veldhoven Bank", "Polderkrediet", "Duinzicht", "Havenstad", "Lindeboom"};
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO Hypotheek (ObjectID, HypotheekId, BrowseOnlyAchternaam, BrowseOnlyOmschrijving, "
                             "BrowseOnlyGeboortedatum, BrowseOnlyMij, BrowseOnlySoortAanvraag, Aanmaakd, Wijzigd, "
                             "LockedBy, HDNStatus, TPKantoorId, HKTPStatusDatumHK, HKStatusTP, TPStatusTP) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 1; i <= kRows; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper());
        q.addBindValue(QString::fromLatin1(names[i % 16]) + QStringLiteral(" %1").arg(i % 997));
        q.addBindValue(QStringLiteral("Berekening %1").arg(i));
        q.addBindValue(MakeDate(1 + i % 28, 1 + i % 12, 1950 + i % 50));
        q.addBindValue(QString::fromLatin1(lenders[i % 6]));
        q.addBindValue(1 + i % 4);
        q.addBindValue(MakeDate(1 + i % 28, 1 + i % 12, 2015 + i % 10) + 0.5);
        q.addBindValue(MakeDate(1 + i % 28, 1 + i % 12, 2020 + i % 6) + 0.25);
        q.addBindValue(i % 50 == 0 ? QVariant(QStringLiteral("collega")) : QVariant(QMetaType(QMetaType::QString)));
        q.addBindValue(i % 3 == 0 ? QVariant(i % 120) : QVariant(QMetaType(QMetaType::Int)));
        q.addBindValue(QStringLiteral("KANTOOR%1").arg(i % 2));
        // Head-office and intermediary states on part of the rows.
        q.addBindValue(i % 4 == 0 ? QVariant(MakeDate(1 + i % 28, 1 + i % 12, 2024 + i % 3) + 0.5)
                                  : QVariant(QMetaType(QMetaType::Double)));
        q.addBindValue(i % 5 == 0 ? QVariant(i % 7) : QVariant(QMetaType(QMetaType::Int)));
        q.addBindValue(i % 5 == 0 ? QVariant(i % 6) : QVariant(QMetaType(QMetaType::Int)));
        if (!q.exec())
            return false;
    }
    return db.commit();
}

// Rows from the table; the commands are not measured.
class BenchStoreT : public BrowseStoreT
{
public:
    SqlBrowseRowSourceT rows{kConnection, DatabaseEngineT::SQLite};
    int count(const BrowseFilterT &aFilter) override { return rows.count(aFilter); }
    QList<BrowseRowT> fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset, int aLimit) override
    {
        return rows.fetch(aFilter, anOrder, anOffset, aLimit);
    }
    TDateTime newestHeadOfficeStatusDate(const BrowseFilterT &aFilter) override
    {
        return rows.newestHeadOfficeStatusDate(aFilter);
    }
    QList<BrowseWatchRowT> watchRows(const BrowseFilterT &aFilter) override { return rows.watchRows(aFilter); }
    std::unique_ptr<BrowseCalculationT> loadStorage(int, int) override { return nullptr; }
    bool lockForUser(BrowseCalculationT &, const QString &) override { return false; }
    void deleteCalculation(BrowseCalculationT &) override {}
    void unlockCalculation(const QString &) override {}
    QString copyCalculation(const QString &) override { return {}; }
    void openCalculation(const QString &) override {}
    void setHDNactie(const QString &, int) override {}
};

struct BenchStateT
{
    BenchEnvironmentT environment;
    std::unique_ptr<BenchStoreT> store;
    bool ready = false;
};
BenchStateT *gState = nullptr;

std::unique_ptr<BaseBrowseControllerT> newController(BrowseSettingsT &aSettings)
{
    BrowseServicesT services;
    services.store = gState->store.get();
    services.settings = &aSettings;
    return std::make_unique<BaseBrowseControllerT>(services);
}

// Shows the window and waits until its first rows are painted.
void showFirstRows(BaseBrowseControllerT &aController)
{
    TbrowseForm *form = aController.form();
    form->resize(1280, 720);
    form->show();
    form->grid()->viewport()->repaint();
    QApplication::processEvents();
}

void BM_FirstRowsShown(benchmark::State &aState)
{
    int settingsRun = 0;
    for (auto _ : aState) {
        // A fresh settings file each time: first use writes the default columns too.
        BrowseSettingsT settings(gState->environment.path(QStringLiteral("user%1.ini").arg(++settingsRun)));
        QElapsedTimer timer;
        timer.start();
        auto controller = newController(settings);
        showFirstRows(*controller);
        aState.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (controller->model().rowCount() != kRows || controller->model().pagesRead() < 1)
            aState.SkipWithError("the list did not show its rows");
        aState.counters["pages_read"] = controller->model().pagesRead();
        controller->form()->hide();
    }
}

void BM_ApplyFilter(benchmark::State &aState)
{
    BrowseSettingsT settings(gState->environment.path(QStringLiteral("filter.ini")));
    auto controller = newController(settings);
    showFirstRows(*controller);
    BaseColumnHandlerT &columns = controller->columns();
    bool on = false;
    for (auto _ : aState) {
        on = !on;
        ColumnItemT edited = columns.columns().at(columns.indexOfColumn(1));
        edited.text = on ? QStringLiteral("jansen 1") : QString();
        edited.textMatch = 1 << kMatchContains;
        QElapsedTimer timer;
        timer.start();
        columns.filters().applyFilter(1, edited);
        controller->form()->grid()->viewport()->repaint();
        aState.SetIterationTime(timer.nsecsElapsed() / 1e9);
        aState.counters["rows"] = controller->model().rowCount();
    }
    columns.filters().clearAllFilters();
    controller->form()->hide();
}

void BM_ApplySort(benchmark::State &aState)
{
    BrowseSettingsT settings(gState->environment.path(QStringLiteral("sort.ini")));
    auto controller = newController(settings);
    showFirstRows(*controller);
    const int columnsToSort[] = {3, 4, 6, 1};
    int i = 0;
    for (auto _ : aState) {
        QElapsedTimer timer;
        timer.start();
        controller->columns().clickSection(columnsToSort[i++ % 4]);
        controller->form()->grid()->viewport()->repaint();
        aState.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    controller->form()->hide();
}

// The intermediary handler's rule, counting the rows it would follow.
struct BenchWatchListT : TussenpersoonWatchListT
{
    int watched = 0;
    void BeginWatchList() override { watched = 0; }
    bool NeedsWatching(int aHKStatusTP, int aTPStatusTP) override
    {
        return aTPStatusTP != 0 && aTPStatusTP != 3 && aTPStatusTP != 4 && aTPStatusTP != 5 && aHKStatusTP != 6;
    }
    void WatchRow(const QString &) override { ++watched; }
};

// A refresh in the head-office view (the newest status asked as one value)
// and in the intermediary view (the watch list read over all rows).
void BM_RefreshRoleViews(benchmark::State &aState)
{
    BrowseSettingsT settings(gState->environment.path(QStringLiteral("views.ini")));
    BenchWatchListT watch;
    BrowseServicesT services;
    services.store = gState->store.get();
    services.settings = &settings;
    services.beep = [] {};
    services.watchList = &watch;
    BaseBrowseControllerT controller(services);
    showFirstRows(controller);
    const int view = int(aState.range(0));
    controller.switchView(view);
    for (auto _ : aState) {
        QElapsedTimer timer;
        timer.start();
        controller.refresh();
        controller.form()->grid()->viewport()->repaint();
        aState.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    if (view == kViewTussenpersoon)
        aState.counters["watched"] = watch.watched;
    controller.form()->hide();
}

void BM_ScrollToEnd(benchmark::State &aState)
{
    BrowseSettingsT settings(gState->environment.path(QStringLiteral("scroll.ini")));
    auto controller = newController(settings);
    showFirstRows(*controller);
    for (auto _ : aState) {
        QElapsedTimer timer;
        timer.start();
        controller->model().requery();
        controller->form()->grid()->scrollToBottom();
        controller->form()->grid()->viewport()->repaint();
        aState.SetIterationTime(timer.nsecsElapsed() / 1e9);
        aState.counters["pages_read"] = controller->model().pagesRead();
    }
    controller->form()->hide();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogServiceT dialogs; // no message ever waits
    BenchStateT state;
    gState = &state;
    QElapsedTimer timer;
    timer.start();
    if (!generate(state.environment.path(QStringLiteral("browse.db")))) {
        std::fprintf(stderr, "generating the calculations failed\n");
        return 1;
    }
    std::printf("generated %d calculations in %.1f s\n", kRows, timer.nsecsElapsed() / 1e9);
    state.store = std::make_unique<BenchStoreT>();
    benchmark::RegisterBenchmark("SQLite/100000/FirstRowsShown", BM_FirstRowsShown)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("SQLite/100000/ApplyFilter", BM_ApplyFilter)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("SQLite/100000/ApplySort", BM_ApplySort)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
    benchmark::RegisterBenchmark("SQLite/100000/RefreshRoleView", BM_RefreshRoleViews)
        ->Arg(kViewAlgemeen)->Arg(kViewHoofdkantoor)->Arg(kViewTussenpersoon)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("SQLite/100000/ScrollToEnd", BM_ScrollToEnd)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    state.store.reset();
    QSqlDatabase::database(kConnection, false).close();
    gState = nullptr;
    return 0;
}
