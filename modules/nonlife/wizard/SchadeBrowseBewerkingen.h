#pragma once

// What the non-life browse window does with stored calculations beside
// opening them: a copy under a new key, and the import of an exported
// calculation. An imported file is outside input: it is read whole and
// checked before anything is stored, so a bad file stores nothing and the
// adviser is told why.

#include <QByteArray>
#include <QString>

#include <memory>

class BDEObjectTreeStorageT;
class SchadeDatabaseT;

// Stores a copy of calculation aSchadeId: every field and sub-object, the
// description "Kopie " + its old one, today's creation and change dates, a
// new key and no lock. Gives the new key; empty when the original is unknown.
QString KopieerSchadeBerekening(SchadeDatabaseT &aDatabase, const QString &aSchadeId);

struct SchadeImportT
{
    // The stored calculation; none when nothing was imported.
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    // The browse key: BrowseOnlyNaamClient directly followed by
    // BrowseOnlyOmschrijving.
    QString sleutel;
    // What the adviser is told: the success or the reason of the refusal.
    QString melding;
};

// An export of a non-life calculation (its text names "SchadeAllBasis" on
// its first line; a mortgage export does not) stored under a new key.
SchadeImportT ImporteerSchadeXml(SchadeDatabaseT &aDatabase, const QByteArray &aDocument);
// The same for a file, read whole first.
SchadeImportT ImporteerSchadeBestand(SchadeDatabaseT &aDatabase, const QString &aPad);

namespace SchadeBrowseTeksten {
inline const QString kOngeldigXml = QStringLiteral("Ongeldig xml bestand, (mogelijk een hypotheek xml bestand)");
inline const QString kImportMislukt = QStringLiteral("Import niet succesvol.\r\nSysteemmelding: ");
inline const QString kNietLeesbaar = QStringLiteral("Het bestand %1 kan niet worden gelezen: %2");
inline const QString kGeimporteerd = QStringLiteral("De hypotheekgegevens voor klant %1 is succesvol geïmporteerd.");
inline const QString kKopie = QStringLiteral("Kopie ");
} // namespace SchadeBrowseTeksten
