#include "shell/startup/Archiver.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/controls/SmallControls.h"
#include "shell/login/FormRunner.h"
#include "shell/startup/ArchiveWindows.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace ArchiefTeksten;

namespace {

constexpr TColor kGroen = RGBColor(0, 160, 0);
constexpr TColor kRood = RGBColor(210, 0, 0);

// After, not on, 1 January 1900 (day 2): a change date that was never set
// is not old, it is missing.
constexpr TDateTime kNa1900 = 2.0 + 1.0 / (24.0 * 3600.0 * 1000.0);
constexpr TDateTime kOpenEinde = 2958466.0; // 1 January 10000

QString datum(const BrowseRowT &aRow, int aField)
{
    const double value = aRow.value(aField).toDouble();
    return aRow.isNull(aField) || value == 0.0 ? QString() : DateToText(value);
}

QString klantnaam(const BrowseRowT &aRow)
{
    // The list keeps the client's name in one column ("surname, first name").
    return aRow.text(bfAchternaamClient);
}

void zetCel(QTableWidget *aGrid, int aRow, int aColumn, const QString &aText)
{
    aGrid->setItem(aRow, aColumn, new QTableWidgetItem(aText));
}

} // namespace

ArchiverT::ArchiverT(HypotheekDatabaseT &aDatabase, std::function<TDateTime()> aNow)
    : fDatabase(aDatabase), fNow(std::move(aNow))
{
}

ArchiverT::~ArchiverT()
{
    delete fArchiveWindow.data();
    delete fRestoreWindow.data();
}

TfrmArchiveInfo *ArchiverT::archiveWindow() const { return fArchiveWindow; }

TfrmDearchiveerInfo *ArchiverT::restoreWindow() const { return fRestoreWindow; }

TDateTime ArchiverT::now() const { return fNow ? fNow() : Now(); }

bool ArchiverT::hasArchive()
{
    if (fArchiveState < 0)
        fArchiveState = fDatabase.getArchiefDatabase() ? 1 : 0;
    return fArchiveState == 1;
}

bool ArchiverT::meldGeenArchief()
{
    if (hasArchive())
        return false;
    ShowTarvoMessage(kGeenArchief);
    return true;
}

HypotheekBrowseStoreT &ArchiverT::store()
{
    if (!fStore)
        fStore = std::make_unique<HypotheekBrowseStoreT>(fDatabase, nullptr);
    return *fStore;
}

HypotheekBrowseStoreT *ArchiverT::archiveStore()
{
    HypotheekDatabaseT *archief = fDatabase.getArchiefDatabase();
    if (!archief)
        return nullptr;
    if (!fArchiveStore)
        fArchiveStore = std::make_unique<HypotheekBrowseStoreT>(*archief, nullptr);
    return fArchiveStore.get();
}

// ---- archiving a selection -------------------------------------------------------------------

BrowseFilterT ArchiverT::filterForChoice(int aChoice, TDateTime aNow, const BrowseFilterT &aBrowseFilter)
{
    if (aChoice == 0)
        return aBrowseFilter;
    BrowseFilterT filter;
    if (aChoice < 1 || aChoice > 6)
        return filter; // everything
    static const int kMaanden[] = {3, 6, 12};
    const int maanden = kMaanden[(aChoice - 1) % 3];
    filter.addDateRangeConstraint(QStringLiteral("WijzigingsDatum"), kNa1900, AddMonths(-maanden, aNow));
    if (aChoice >= 4) {
        ValueSetT afgerond;
        afgerond.include(6);
        filter.addEnumConstraint(QStringLiteral("HKStatusHK"), afgerond);
    }
    return filter;
}

void ArchiverT::ensureArchiveWindow(QWidget *aParent)
{
    if (fArchiveWindow)
        return;
    fArchiveWindow = new TfrmArchiveInfo(aParent);
    connect(fArchiveWindow->btnStartStop(), &QToolButton::clicked, this, [this] { startStop(); });
    connect(fArchiveWindow->ComboBox1(), &QComboBox::currentIndexChanged, this, [this](int anIndex) {
        if (!fRunning)
            listForArchiving(anIndex);
    });
    setRunning(false);
}

void ArchiverT::archiveSelection(const BrowseFilterT &aBrowseFilter, QWidget *aParent)
{
    if (meldGeenArchief())
        return;
    fBrowseFilter = aBrowseFilter;
    ensureArchiveWindow(aParent);
    {
        const QSignalBlocker block(fArchiveWindow->ComboBox1());
        fArchiveWindow->ComboBox1()->setCurrentIndex(0);
    }
    listForArchiving(0);
    GetFormRunner().run(*fArchiveWindow);
}

void ArchiverT::listForArchiving(int aChoice)
{
    ensureArchiveWindow(nullptr);
    QTableWidget *grid = fArchiveWindow->grid();
    grid->setRowCount(0);
    grid->setHorizontalHeaderLabels({QStringLiteral("Omschrijving"), QStringLiteral("Aanmaakdatum"),
                                     QStringLiteral("Wijzigingsdatum"), QStringLiteral("Status"),
                                     QStringLiteral("Clientnaam"), QStringLiteral("Geboortedatum")});
    fRows.clear();
    fHandled = 0;
    try {
        HourglassGuardT busy;
        const BrowseFilterT filter = filterForChoice(aChoice, now(), fBrowseFilter);
        BrowseOrderT order;
        order.addField(QStringLiteral("WijzigingsDatum"), false);
        const int count = store().count(filter);
        for (const BrowseRowT &row : store().fetch(filter, order, 0, count)) {
            // Only calculations someone worked on and described.
            if (row.text(bfOmschrijving).isEmpty() || row.text(bfLastUserLog).isEmpty())
                continue;
            fRows << row;
        }
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception(), QStringLiteral("onbekende fout"));
        TDebug::Log(reden, QStringLiteral("ArchiverT.listForArchiving"));
        MessageBoxEx(QStringLiteral("De lijst kon niet worden gelezen: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        fRows.clear();
    }
    grid->setRowCount(int(fRows.size()));
    for (int i = 0; i < fRows.size(); ++i) {
        const BrowseRowT &row = fRows.at(i);
        zetCel(grid, i, 0, row.text(bfOmschrijving));
        zetCel(grid, i, 1, datum(row, bfAanmaakDatum));
        zetCel(grid, i, 2, datum(row, bfWijzigingsDatum));
        zetCel(grid, i, 3, kWachten);
        zetCel(grid, i, 4, klantnaam(row));
        zetCel(grid, i, 5, datum(row, bfGeboorteDatumClient));
    }
    updateProgress();
}

QString ArchiverT::progressCaption() const
{
    return QStringLiteral("Voortgang archiveren van de hypotheekberekeningen: %1 van de %2 gearchiveerd.")
        .arg(fHandled)
        .arg(fRows.size());
}

void ArchiverT::updateProgress()
{
    if (!fArchiveWindow)
        return;
    fArchiveWindow->setWindowTitle(progressCaption());
    QString aantal = QString::number(fRows.size());
    if (fRunning)
        aantal += QStringLiteral(", bezig met hypotheekberekeningen %1").arg(fHandled);
    fArchiveWindow->lblAantal()->setText(aantal);
}

void ArchiverT::setRunning(bool aRunning)
{
    fRunning = aRunning;
    if (!fArchiveWindow)
        return;
    TColorSpeedBtn *knop = fArchiveWindow->btnStartStop();
    knop->setText(aRunning ? kStop : kStart);
    knop->setColor(aRunning ? kRood : kGroen);
    fArchiveWindow->ComboBox1()->setEnabled(!aRunning);
    fArchiveWindow->chkLockRemove()->setEnabled(!aRunning);
    fArchiveWindow->btnSluiten()->setVisible(!aRunning);
    if (aRunning)
        fArchiveWindow->setCursor(Qt::WaitCursor);
    else
        fArchiveWindow->unsetCursor();
    updateProgress();
}

void ArchiverT::startStop()
{
    if (fRunning) {
        // The run ends after the calculation it is working on.
        setRunning(false);
        return;
    }
    run();
}

void ArchiverT::setStatus(int aRow, const QString &aText)
{
    if (fArchiveWindow && aRow < fArchiveWindow->grid()->rowCount())
        zetCel(fArchiveWindow->grid(), aRow, 3, aText);
}

void ArchiverT::run()
{
    setRunning(true);
    const bool removeLocks = fArchiveWindow && fArchiveWindow->chkLockRemove()->isChecked();
    // Goes on with the first calculation an earlier run of this list left.
    while (fRunning && fHandled < fRows.size()) {
        const int row = fHandled;
        setStatus(row, kBezig);
        setStatus(row, archiveRow(fRows.at(row), removeLocks));
        fHandled = row + 1;
        if (fArchiveWindow && fHandled < fRows.size())
            fArchiveWindow->grid()->selectRow(fHandled);
        updateProgress();
        if (onRowHandled)
            onRowHandled(fHandled);
        QCoreApplication::processEvents();
    }
    setRunning(false);
}

QString ArchiverT::archiveRow(const BrowseRowT &aRow, bool aRemoveLocks)
{
    const QString id = aRow.text(bfHypotheekId);
    try {
        DossierSlotT slot;
        const bool locked = fDatabase.isLocked(aRow.objectId, slot);
        if (locked && !aRemoveLocks) {
            const QString holder = slot.lockedBy.isEmpty() ? aRow.text(bfLockedBy) : slot.lockedBy;
            return kGelockedDoor + holder;
        }
        if (locked && !fDatabase.unlock(id))
            return kMislukt;
        if (!fDatabase.archiveerDossier(id))
            return kMislukt;
        return locked ? kNaUnlock : kGearchiveerd;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception(), QStringLiteral("onbekende fout")),
                    QStringLiteral("ArchiverT.archiveRow"));
        return kMislukt;
    }
}

// ---- archiving one ---------------------------------------------------------------------------

bool ArchiverT::archiveOne(BDEObjectTreeStorageT &aStorage)
{
    if (meldGeenArchief())
        return false;
    const auto *dossier = dynamic_cast<const NewDossierDataT *>(aStorage.getObject());
    if (!dossier)
        return false;
    const QString id = dossier->HypotheekId.getValue();
    if (MessageBoxEx(QStringLiteral("U staat op het punt om de hypotheekberekening '") +
                         dossier->BrowseOnlyOmschrijving.getValue() +
                         QStringLiteral("' te archiveren, wilt u doorgaan?"),
                     QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    // Someone who has the calculation open would go on working on a
    // calculation that is no longer there: refused, with his name.
    DossierSlotT slot;
    const BDEObjectStorageT *opslag = aStorage.getStorageForObject(dossier);
    if (!opslag || fDatabase.isLocked(opslag->key(), slot)) {
        MessageBoxEx(QStringLiteral("De hypotheekberekening is geopend door ") +
                         (slot.lockedBy.isEmpty() ? QStringLiteral("een andere gebruiker") : slot.lockedBy) +
                         QStringLiteral(" en kan niet worden gearchiveerd."),
                     QStringLiteral("Melding"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!fDatabase.archiveerDossier(id)) {
        MessageBoxEx(QStringLiteral("De hypotheekberekening kon niet worden gearchiveerd."), QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// ---- restoring -------------------------------------------------------------------------------

void ArchiverT::ensureRestoreWindow(QWidget *aParent)
{
    if (fRestoreWindow)
        return;
    fRestoreWindow = new TfrmDearchiveerInfo(aParent);
    connect(fRestoreWindow->btnZoeken(), &QPushButton::clicked, this, [this] {
        listArchive(fRestoreWindow->edtZoeken()->text());
        fRestoreWindow->edtZoeken()->setFocus();
    });
    connect(fRestoreWindow->actTerugzettenGeselecteerd(), &QAction::triggered, this, [this] { restoreSelected(); });
    connect(fRestoreWindow->actTerugzettenAlle(), &QAction::triggered, this, [this] { restoreAll(); });
}

void ArchiverT::restore(QWidget *aParent)
{
    if (meldGeenArchief())
        return;
    ensureRestoreWindow(aParent);
    fRestoreWindow->edtZoeken()->clear();
    listArchive();
    GetFormRunner().run(*fRestoreWindow);
}

void ArchiverT::listArchive(const QString &aSearch)
{
    ensureRestoreWindow(nullptr);
    fArchiveRows.clear();
    try {
        HourglassGuardT busy;
        if (HypotheekBrowseStoreT *archief = archiveStore()) {
            BrowseFilterT filter;
            if (!aSearch.isEmpty())
                filter.addTextConstraint(QStringLiteral("AchternaamClient"), aSearch, kMatchContains);
            BrowseOrderT order;
            order.addField(QStringLiteral("ArchiveerDatum"), true);
            fArchiveRows = archief->fetch(filter, order, 0, archief->count(filter));
        }
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception(), QStringLiteral("onbekende fout")),
                    QStringLiteral("ArchiverT.listArchive"));
    }
    QTableWidget *grid = fRestoreWindow->grid();
    grid->setRowCount(int(fArchiveRows.size()));
    for (int i = 0; i < fArchiveRows.size(); ++i) {
        const BrowseRowT &row = fArchiveRows.at(i);
        const double gearchiveerd = row.value(bfArchiveerDatum).toDouble();
        zetCel(grid, i, 0, row.text(bfOmschrijving));
        zetCel(grid, i, 1, gearchiveerd == 0.0 ? QString() : DateTimeToText(gearchiveerd));
        zetCel(grid, i, 2, datum(row, bfWijzigingsDatum));
        zetCel(grid, i, 3, QString());
        zetCel(grid, i, 4, klantnaam(row));
        zetCel(grid, i, 5, datum(row, bfGeboorteDatumClient));
    }
    if (!fArchiveRows.isEmpty())
        grid->selectRow(0);
    fRestoreWindow->setWindowTitle(QStringLiteral("In archiefdatabase bevinden zich momenteel %1 hypotheekaanvragen.")
                                       .arg(fArchiveRows.size()));
    fRestoreWindow->btnStartStop()->setEnabled(!fArchiveRows.isEmpty());
}

bool ArchiverT::restoreOne(const QString &aHypotheekId)
{
    try {
        if (!fDatabase.herstelDossier(aHypotheekId))
            return false;
        // Back without a lock and changed today, whatever the archive kept.
        fDatabase.unlock(aHypotheekId);
        if (auto storage = fDatabase.openDossier(aHypotheekId)) {
            auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
            dossier.LockedBy.setNull();
            dossier.LockedSince.setNull();
            dossier.ArchiveerDatum.setNull();
            dossier.WijzigingsDatum.setValue(now());
            storage->save();
        }
        return true;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception(), QStringLiteral("onbekende fout")),
                    QStringLiteral("ArchiverT.restoreOne"));
        return false;
    }
}

void ArchiverT::restoreSelected()
{
    if (!fRestoreWindow)
        return;
    const int row = fRestoreWindow->grid()->currentRow();
    if (row >= 0 && row < fArchiveRows.size()) {
        HourglassGuardT busy;
        restoreOne(fArchiveRows.at(row).text(bfHypotheekId));
    }
    fRestoreWindow->accept();
}

void ArchiverT::restoreAll()
{
    if (!fRestoreWindow)
        return;
    QLabel *info = fRestoreWindow->lblInfo();
    info->show();
    const int total = int(fArchiveRows.size());
    for (int i = 0; i < total; ++i) {
        // The percentage with a decimal comma, as Dutch texts write it.
        const QString procent = QString::number(100.0 * (i + 1) / total, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        info->setText(QStringLiteral("Terugzetten berekening %1 van %2 (%3%)").arg(i + 1).arg(total).arg(procent));
        restoreOne(fArchiveRows.at(i).text(bfHypotheekId));
        QCoreApplication::processEvents();
    }
    info->hide();
    fRestoreWindow->accept();
}
