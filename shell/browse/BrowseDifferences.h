#pragma once

// The difference report between two versions of a calculation: the current
// data against a snapshot of the history, or two snapshots against each
// other. The comparison runs here (current situation, a caption entry, then
// the calculations, into one list); the report layer turns the list into rows
// (DiffReporterT) and shows them in the "Vergelijkingsrapport" window
// (DiffViewerT).

#include "core/model/ModelFields.h"

#include <QList>
#include <QString>

class HistoryArrayFieldT;
class NewDossierDataT;
class NewDossierHistoryDataT;

namespace VerschilTeksten {
inline const QString kGeenSnapshot = QStringLiteral("Geen momentopname gevonden");
inline const QString kGeenVerschillen = QStringLiteral("Er zijn geen verschillen gevonden");
inline const QString kVerschillenraport = QStringLiteral("Verschillenraport");
inline const QString kHuidigeWaarde = QStringLiteral("Huidige waarde");
inline const QString kOorspronkelijkeWaarde = QStringLiteral("Oorspronkelijke waarde");
inline const QString kRegelZonderGegevens =
    QStringLiteral("Geselecteerde regel bevat geen gegevens om te vergelijken");
inline const QString kTweedeRegelZonderGegevens =
    QStringLiteral("De tweede geselecteerde regel bevat geen gegevens om te vergelijken");
} // namespace VerschilTeksten

class BrowseDifferencesT
{
public:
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
};
