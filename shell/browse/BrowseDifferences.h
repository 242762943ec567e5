#pragma once

// The difference report between two versions of a calculation: the current
// data against a snapshot of the history, or two snapshots against each
// other. The comparison runs here (current situation, a caption entry, then
// the calculations, into one list); turning the list into a report and
// showing it belong to the report layer, behind DiffReporterT and
// DiffViewerT.

#include "core/model/ModelFields.h"

#include <QList>
#include <QString>

class HistoryArrayFieldT;
class NewDossierDataT;
class NewDossierHistoryDataT;

// Makes the report of a list of differences.
class DiffReporterT
{
public:
    virtual ~DiffReporterT() = default;
    virtual QString report(const DataDiffListT &aDifferences) = 0;
};

// Shows a report; the two captions head the value columns.
class DiffViewerT
{
public:
    virtual ~DiffViewerT() = default;
    virtual void show(const QString &aReport, const QString &aCurrentCaption, const QString &anOriginalCaption) = 0;
};

namespace VerschilTeksten {
inline const QString kGeenSnapshot = QStringLiteral("Geen snapshot gevonden");
inline const QString kGeenVerschillen = QStringLiteral("Er zijn geen verschillen gevonden");
inline const QString kVerschillenraport = QStringLiteral("Verschillenraport");
inline const QString kHuidigeWaarde = QStringLiteral("Huidige waarde");
inline const QString kOorspronkelijkeWaarde = QStringLiteral("Oorspronkelijke waarde");
inline const QString kRegelZonderGegevens =
    QStringLiteral("Geselecteerde regel bevat geen gegevens om te vergelijken");
inline const QString kTweedeRegelZonderGegevens =
    QStringLiteral("De tweede geselecteerde regel bevat geen gegevens om te vergelijken");
inline const QString kRapportNietBeschikbaar =
    QStringLiteral("Het verschillenrapport is in deze versie nog niet beschikbaar.");
} // namespace VerschilTeksten

class BrowseDifferencesT
{
public:
    // Without a reporter or viewer a found difference is only reported as
    // not available yet. Neither is owned.
    BrowseDifferencesT(DiffReporterT *aReporter = nullptr, DiffViewerT *aViewer = nullptr);

    // The calculation against the last snapshot that holds data of its
    // head-office (aHoofdkantoor) or intermediary history.
    void showSnapshotDifferences(NewDossierDataT &aDossier, bool aHoofdkantoor);
    // The rows selected in the history dialog (newest first): one row, the
    // current data against it; two rows, the first against the second; any
    // other number, nothing.
    void showHistoryDifferences(NewDossierDataT &aDossier, const QList<NewDossierHistoryDataT *> &aSelected);

    // The two-step comparison (current situation, caption, calculations);
    // false when neither step found a difference.
    static bool compare(const NewDossierHistoryDataT *aNewerSnapshot, const NewDossierDataT *aCurrent,
                        const NewDossierHistoryDataT &anOlder, DataDiffListT &aList);

private:
    void show(const NewDossierHistoryDataT *aNewerSnapshot, const NewDossierDataT *aCurrent,
              const NewDossierHistoryDataT &anOlder);

    DiffReporterT *fReporter;
    DiffViewerT *fViewer;
};
