#pragma once

// The document-status database "Kestrum". Lenders ask for documents with a
// document request (DA); every request received is kept here, one set of
// rows per application number (a request received again replaces them), so
// that the DA/DX screens can list the requested documents and answer them.
//
// Where it lives: on the server of a PostgreSQL dossier database, a database
// beside it (the dossier database's name with "HypDatabase" replaced by
// "Kestrum"); otherwise the file "kestrum.db" in the data folder. Its tables
// and the code list of receiver codes come with the program as SQL and are
// made when missing. Every value is bound, never written into a statement.

#include "hdn/exchange/documents/KestrDiv.h"
#include "persistence/DatabaseSession.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class QDomDocument;

namespace KestrumTeksten {
inline const QString kNaam = QStringLiteral("Kestrum");
inline const QString kBestand = QStringLiteral("kestrum.db");
inline const QString kOntvangerCodes = QStringLiteral("HDNkeuzelijstOntvangerCodeType");
inline const QString kDXBerichtSoort = QStringLiteral("DX DocumentBericht");
inline const QString kRedenAanlevering = QStringLiteral("01 Beoordeling");
inline const QString kVrouw = QStringLiteral("V vrouwelijk");
inline const QString kMan = QStringLiteral("M mannelijk");
} // namespace KestrumTeksten

// The package a document request or reply names as its sender: the
// installation's setting "PakketNaam" (else "Tarvo"), and the program's
// version text.
QString KestrumPakketNaam();
QString KestrumPakketVersie();

class TKestrDbController
{
public:
    // The program's, created on first use where ProgrammaProfiel says. Raises
    // KestrumDBError when the database cannot be opened or made; the next
    // call tries again.
    static TKestrDbController &Instance();
    static void releaseInstance();

    // Where the program keeps the database, beside its dossier database.
    static DatabaseProfileT ProgrammaProfiel();
    // The rule itself: on a PostgreSQL dossier database, the same server and
    // login with the database named after the dossier database's ("HypDatabase",
    // any case, first occurrence, replaced by "Kestrum"; a name without it
    // gets "_Kestrum" appended); otherwise aDataMap + "kestrum.db".
    static DatabaseProfileT ProfielNaast(const DatabaseProfileT &aDossierDatabase,
                                         const QString &aDataMap);

    // Opens (a PostgreSQL database that does not exist yet is created on its
    // server) and makes the missing tables. aPakketNaam and aPakketVersie are
    // what a DX reply names as the sending package (empty: the installation's
    // setting "PakketNaam", else "Tarvo", and the program's version).
    explicit TKestrDbController(const DatabaseProfileT &aProfiel, QString aPakketNaam = {},
                                QString aPakketVersie = {});
    ~TKestrDbController();
    TKestrDbController(const TKestrDbController &) = delete;
    TKestrDbController &operator=(const TKestrDbController &) = delete;

    DatabaseSessionT &GetConnection() { return *fSessie; }

    // Stores a received DA message as a whole, in one transaction: its
    // header, its reference, every document and every party, replacing what
    // an earlier request of the same application left. Gives the
    // application number and whether the request is completed: every
    // document's status is one of "04", "05", "07" and "08" (a request
    // without documents is completed). A message that lacks its application
    // number or a date or time it must carry is refused with a Dutch text
    // and nothing is stored.
    void SaveDABericht(const QDomDocument &aBericht, QString &anAanvraagVolgNr, bool &anAfgerond);

    // The requests of an application (one, or none).
    QList<TKestrData> LoadAanvragen(const QString &anAanvraagVolgNr);
    // The documents of an application's request, by party and kind, with
    // what a DX reply needs; with anAlleenTeDoen only those still to be
    // delivered (status "01").
    void LoadDocumenten(const QString &anAanvraagVolgNr, QList<TDaDocument> &aLijst,
                        const QString &anOutMap, bool anAlleenTeDoen);

    // Look-ups in a code list table (a plain table name); empty when none.
    QString CodeForOmschrijving(const QString &aTabel, const QString &anOmschrijving);
    QString OmschrijvingForCode(const QString &aTabel, const QString &aCode);

    // A document answered with a DX message: its status is cleared, so it no
    // longer counts as to be delivered.
    void DocumentVerzonden(const TDaDocument &aDocument);

    // Whether the DA/DX browse sent a DX message since it last cleared it.
    bool DXVerstuurd() const { return fDXVerstuurd; }
    void setDXVerstuurd(bool aWaarde) { fDXVerstuurd = aWaarde; }

private:
    void maakTabellen();
    SQLRowSetPtr OpenQuery(const QString &aSql, const QVariantList &someWaarden = {});
    int ExecuteSQL(const QString &aSql, const QVariantList &someWaarden = {});
    QString opzoeken(const QString &aTabel, const QString &aSleutelKolom, const QString &aSleutel,
                     const QString &aKolom);

    std::unique_ptr<DatabaseSessionT> fSessie;
    QString fPakketNaam;
    QString fPakketVersie;
    bool fDXVerstuurd = false;
};
