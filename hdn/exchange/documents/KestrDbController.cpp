#include "hdn/exchange/documents/KestrDbController.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/ProgramVersion.h"
#include "hdn/exchange/documents/DABericht.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseConnectie.h"
#include "products/productdb/SqlTextDatabase.h"

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>


namespace {

const QString kKestrumBron = QStringLiteral("KestrDbController");
const QString kKestrumSchema = QStringLiteral(":/kestrum/kestrum.sql");
const QString kKestrumCodelijst = QStringLiteral(":/kestrum/HDNkeuzelijstOntvangerCodeType.sql");
const QString kKestrumRegel = QStringLiteral("\r\n");
// A version text is cut to what the message field holds.
constexpr int kKestrumPakketVersieLengte = 35;

std::unique_ptr<TKestrDbController> &kestrumInstantie()
{
    static std::unique_ptr<TKestrDbController> instantie;
    return instantie;
}

// Names of tables and databases are the program's own, never a message's;
// even so nothing but a plain identifier reaches a statement.
bool isSqlNaam(const QString &aNaam)
{
    static const QRegularExpression kNaamPatroon(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return kNaamPatroon.match(aNaam).hasMatch();
}

QString kestrumOpenFout(const DatabaseProfileT &aProfiel, const QString &aMelding)
{
    return QStringLiteral("Fout bij het openen van de ") + KestrumTeksten::kNaam + QLatin1Char('.') + kKestrumRegel +
           QStringLiteral("ConnectionString: \"") + aProfiel.connectionText() + QLatin1Char('"') + kKestrumRegel +
           QStringLiteral("Systeemmelding: ") + aMelding;
}

// A PostgreSQL database that does not exist yet is made on its server,
// through the server's maintenance database.
void maakKestrumDatabase(const DatabaseProfileT &aProfiel)
{
    if (!isSqlNaam(aProfiel.database))
        throw KestrumDBError(kestrumOpenFout(aProfiel, QStringLiteral("ongeldige databasenaam")));
    DatabaseProfileT beheer = aProfiel;
    beheer.database = QStringLiteral("postgres");
    beheer.schema.clear();
    DatabaseSessionT sessie(beheer);
    sessie.execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(aProfiel.database));
}

std::unique_ptr<DatabaseSessionT> openSessie(const DatabaseProfileT &aProfiel)
{
    try {
        if (aProfiel.engine == DatabaseEngineT::SQLite)
            QDir().mkpath(QFileInfo(aProfiel.file).absolutePath());
        return std::make_unique<DatabaseSessionT>(aProfiel);
    } catch (const ETarvoError &eerste) {
        if (aProfiel.engine != DatabaseEngineT::PostgreSQL)
            throw KestrumDBError(kestrumOpenFout(aProfiel, eerste.message()));
        try {
            maakKestrumDatabase(aProfiel);
            return std::make_unique<DatabaseSessionT>(aProfiel);
        } catch (const KestrumDBError &) {
            throw;
        } catch (const ETarvoError &fout) {
            throw KestrumDBError(kestrumOpenFout(aProfiel, eerste.message() + kKestrumRegel + fout.message()));
        }
    }
}

// A text column is never Null: an element the message leaves out is the
// empty text (Null would sort differently on each engine).
QVariant alsTekst(const QString &aWaarde) { return QVariant(aWaarde.isNull() ? QStringLiteral("") : aWaarde); }

QString kolomTekst(const QVariantList &aRij, const SQLRowSetT &aRijen, const char *aKolom)
{
    const int i = aRijen.columnIndex(QString::fromLatin1(aKolom));
    return i < 0 || aRij.value(i).isNull() ? QString() : aRij.value(i).toString();
}

// A date column as the database gives it (PostgreSQL a date, SQLite its
// ISO text); none when empty.
QDate leesDatum(const QVariant &aWaarde)
{
    if (aWaarde.isNull() || !aWaarde.isValid())
        return QDate();
    if (aWaarde.metaType().id() == QMetaType::QDate)
        return aWaarde.toDate();
    if (aWaarde.metaType().id() == QMetaType::QDateTime)
        return aWaarde.toDateTime().date();
    return QDate::fromString(aWaarde.toString().left(10), Qt::ISODate);
}

QTime leesTijd(const QVariant &aWaarde)
{
    if (aWaarde.isNull() || !aWaarde.isValid())
        return QTime();
    if (aWaarde.metaType().id() == QMetaType::QTime)
        return aWaarde.toTime();
    const QString t = aWaarde.toString();
    QTime tijd = QTime::fromString(t, Qt::ISODateWithMs);
    return tijd.isValid() ? tijd : QTime::fromString(t.left(8), Qt::ISODate);
}

QString datumAlsTekst(const QDate &aDatum)
{
    return aDatum.isValid() ? aDatum.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString kolomDatum(const QVariantList &aRij, const SQLRowSetT &aRijen, const char *aKolom)
{
    const int i = aRijen.columnIndex(QString::fromLatin1(aKolom));
    return i < 0 ? QString() : datumAlsTekst(leesDatum(aRij.value(i)));
}

QString kolomTijd(const QVariantList &aRij, const SQLRowSetT &aRijen, const char *aKolom)
{
    const int i = aRijen.columnIndex(QString::fromLatin1(aKolom));
    const QTime tijd = i < 0 ? QTime() : leesTijd(aRij.value(i));
    return tijd.isValid() ? tijd.toString(QStringLiteral("hh:mm:ss")) : QString();
}

// A statement that failed, with its text and what the database said.
ETarvoDBError kestrumQueryFout(const QString &aSql, const ETarvoError &aFout)
{
    return ETarvoDBError(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: ") + kKestrumRegel +
                         QLatin1Char('"') + aSql + QLatin1Char('"') + kKestrumRegel +
                         QStringLiteral("Systeemmelding: ") + aFout.message());
}

} // namespace

// ---- where it lives ----------------------------------------------------------------------------

TKestrDbController &TKestrDbController::Instance()
{
    std::unique_ptr<TKestrDbController> &instantie = kestrumInstantie();
    if (!instantie)
        instantie = std::make_unique<TKestrDbController>(ProgrammaProfiel());
    return *instantie;
}

void TKestrDbController::releaseInstance() { kestrumInstantie().reset(); }

DatabaseProfileT TKestrDbController::ProgrammaProfiel()
{
    return ProfielNaast(TControllerDB::locate(HypotheekDatabaseT::kDatabaseNaam), TControllerDB::getDataMap());
}

DatabaseProfileT TKestrDbController::ProfielNaast(const DatabaseProfileT &aDossierDatabase, const QString &aDataMap)
{
    if (aDossierDatabase.engine != DatabaseEngineT::PostgreSQL)
        return DatabaseProfileT::sqliteFile(QDir(aDataMap).filePath(KestrumTeksten::kBestand));
    DatabaseProfileT profiel = aDossierDatabase;
    const QString dossier = aDossierDatabase.database;
    const qsizetype plaats = dossier.indexOf(HypotheekDatabaseT::kDatabaseNaam, 0, Qt::CaseInsensitive);
    profiel.database = plaats < 0 ? dossier + QLatin1Char('_') + KestrumTeksten::kNaam
                                  : QString(dossier).replace(plaats, HypotheekDatabaseT::kDatabaseNaam.size(), KestrumTeksten::kNaam);
    return profiel;
}

QString KestrumPakketNaam()
{
    const QString naam =
        EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("PakketNaam"), true).trimmed();
    return naam.isEmpty() ? QStringLiteral("Tarvo") : naam;
}

QString KestrumPakketVersie() { return PresentedProgramVersion(); }

TKestrDbController::TKestrDbController(const DatabaseProfileT &aProfiel, QString aPakketNaam, QString aPakketVersie)
    : fSessie(openSessie(aProfiel)), fPakketNaam(std::move(aPakketNaam)), fPakketVersie(std::move(aPakketVersie))
{
    if (fPakketNaam.isEmpty())
        fPakketNaam = KestrumPakketNaam();
    if (fPakketVersie.isEmpty())
        fPakketVersie = KestrumPakketVersie();
    fPakketVersie = fPakketVersie.left(kKestrumPakketVersieLengte);
    try {
        maakTabellen();
    } catch (const ETarvoError &fout) {
        throw KestrumDBError(kestrumOpenFout(aProfiel, fout.message()));
    }
}

TKestrDbController::~TKestrDbController() = default;

void TKestrDbController::maakTabellen()
{
    const QString schema = SqlTextDatabaseT::readText(kKestrumSchema);
    if (schema.isEmpty())
        throw ETarvoError(QStringLiteral("De tabellen van de database ontbreken in het programma."));
    for (const QString &opdracht : SqlTextDatabaseT::splitStatements(schema))
        ExecuteSQL(opdracht);
    // The code list is filled once, into an empty table.
    const SQLRowSetPtr aantal = OpenQuery(QStringLiteral("SELECT COUNT(*) FROM ") + KestrumTeksten::kOntvangerCodes);
    if (aantal && !aantal->rows.empty() && aantal->rows.front().value(0).toInt() > 0)
        return;
    fSessie->beginTransaction();
    try {
        for (const QString &opdracht : SqlTextDatabaseT::splitStatements(SqlTextDatabaseT::readText(kKestrumCodelijst)))
            ExecuteSQL(opdracht);
        fSessie->commit();
    } catch (...) {
        fSessie->rollback();
        throw;
    }
}

// ---- statements --------------------------------------------------------------------------------

SQLRowSetPtr TKestrDbController::OpenQuery(const QString &aSql, const QVariantList &someWaarden)
{
    try {
        return fSessie->select(aSql, someWaarden);
    } catch (const ETarvoError &fout) {
        throw kestrumQueryFout(aSql, fout);
    }
}

void TKestrDbController::DocumentVerzonden(const TDaDocument &aDocument)
{
    ExecuteSQL(QStringLiteral("UPDATE DAdocumentkenmerk SET DocumentStatus = ? WHERE AanvraagVolgNr = ? "
                              "AND SoortDocument = ? AND RefPartijNAWData_IDREF = ?"),
               {alsTekst({}), alsTekst(aDocument.AanvraagVolgNr), alsTekst(aDocument.SoortDocument),
                alsTekst(aDocument.RefPartijNAWData_IDREF)});
}

int TKestrDbController::ExecuteSQL(const QString &aSql, const QVariantList &someWaarden)
{
    try {
        return fSessie->execute(aSql, someWaarden);
    } catch (const ETarvoError &fout) {
        throw kestrumQueryFout(aSql, fout);
    }
}

QString TKestrDbController::opzoeken(const QString &aTabel, const QString &aSleutelKolom, const QString &aSleutel,
                                     const QString &aKolom)
{
    if (!isSqlNaam(aTabel))
        return QString();
    const SQLRowSetPtr rijen =
        OpenQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(aKolom, aTabel, aSleutelKolom), {aSleutel});
    if (!rijen || rijen->rows.empty() || rijen->rows.front().value(0).isNull())
        return QString();
    return rijen->rows.front().value(0).toString();
}

QString TKestrDbController::CodeForOmschrijving(const QString &aTabel, const QString &anOmschrijving)
{
    return opzoeken(aTabel, QStringLiteral("omschrijving"), anOmschrijving, QStringLiteral("code"));
}

QString TKestrDbController::OmschrijvingForCode(const QString &aTabel, const QString &aCode)
{
    return opzoeken(aTabel, QStringLiteral("code"), aCode, QStringLiteral("omschrijving"));
}

// ---- storing a request -------------------------------------------------------------------------

void TKestrDbController::SaveDABericht(const QDomDocument &aBericht, QString &anAanvraagVolgNr, bool &anAfgerond)
{
    // Read and checked as a whole first: a refused message leaves nothing.
    const DABerichtT bericht = LeesDABericht(aBericht.documentElement());
    const DAKopT &k = bericht.kop;
    const QString a = k.AanvraagVolgNr;

    fSessie->beginTransaction();
    try {
        for (const char *tabel : {"DAheader", "DAdocumentkenmerk", "DAdocumentdata", "DAPartijNAWData"})
            ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE AanvraagVolgNr = ?").arg(QString::fromLatin1(tabel)),
                       {a});
        ExecuteSQL(QStringLiteral("INSERT INTO DAheader (VerzenderNrHDN, VerzenderNaam, OntvangerNrHDN, "
                                  "OntvangerNaam, BerichtSoort, BerichtVersie, OntvangerCode, AanvraagVolgNr, "
                                  "AanvraagVersie, PakketNaam, PakketVersie, Valuta, VerzendDt, VerzendTijd) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {k.VerzenderNrHDN, k.VerzenderNaam, k.OntvangerNrHDN, k.OntvangerNaam, k.BerichtSoort,
                    k.BerichtVersie, k.OntvangerCode, a, k.AanvraagVersie, k.PakketNaam, k.PakketVersie, k.Valuta,
                    k.VerzendDt, k.VerzendTijd});
        ExecuteSQL(QStringLiteral("INSERT INTO DAdocumentdata (AanvraagVolgNr, Kenmerk) VALUES (?, ?)"),
                   {a, alsTekst(bericht.kenmerk)});
        int volgNr = 0;
        for (const DADocumentT &d : bericht.documenten)
            ExecuteSQL(QStringLiteral("INSERT INTO DAdocumentkenmerk (AanvraagVolgNr, DocumentVolgNr, SoortDocument, "
                                      "SoortDocumentOmschr, DocumentMijNr, DocumentStatus, DocumentStatusOmschr, "
                                      "OriginelenAanleverenJN, BestandType, RefPartijNAWData_IDREF, "
                                      "DocumentStatusDt, DocumentStatusTijd, UitersteAanleverDt, GeboorteDt) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {a, ++volgNr, alsTekst(d.SoortDocument), alsTekst(d.SoortDocumentOmschr), alsTekst(d.DocumentMijNr),
                        alsTekst(d.DocumentStatus), alsTekst(d.DocumentStatusOmschr), alsTekst(d.OriginelenAanleverenJN),
                        alsTekst(d.BestandType), alsTekst(d.RefPartijNAWData_IDREF), d.DocumentStatusDt,
                        d.DocumentStatusTijd, d.UitersteAanleverDt, d.GeboorteDt});
        int volgorde = 0;
        for (const DAPartijRijT &p : bericht.partijen)
            ExecuteSQL(QStringLiteral("INSERT INTO DAPartijNAWData (AanvraagVolgNr, Volgorde, ID, AchterNaam, "
                                      "TussenVoegsels, GebAchterNaam, GebTussenVoegsels, VoorLetters, Geslacht) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {a, ++volgorde, alsTekst(p.ID), alsTekst(p.AchterNaam), alsTekst(p.TussenVoegsels),
                        alsTekst(p.GebAchterNaam), alsTekst(p.GebTussenVoegsels), alsTekst(p.VoorLetters), p.Geslacht});
        fSessie->commit();
    } catch (...) {
        if (fSessie->inTransaction()) {
            try {
                fSessie->rollback();
            } catch (const ETarvoError &fout) {
                TDebug::Log(QStringLiteral("Terugdraaien mislukt: ") + fout.message(), kKestrumBron);
            }
        }
        throw;
    }
    anAanvraagVolgNr = a;
    anAfgerond = bericht.afgerond();
}

// ---- reading back ------------------------------------------------------------------------------

QList<TKestrData> TKestrDbController::LoadAanvragen(const QString &anAanvraagVolgNr)
{
    QList<TKestrData> lijst;
    const SQLRowSetPtr koppen = OpenQuery(
        QStringLiteral("SELECT AanvraagVolgNr, VerzenderNaam, VerzendDt FROM DAheader WHERE AanvraagVolgNr = ?"),
        {anAanvraagVolgNr});
    if (!koppen || koppen->rows.empty())
        return lijst;
    const SQLRowSetPtr partijen = OpenQuery(
        QStringLiteral("SELECT AchterNaam FROM DAPartijNAWData WHERE AanvraagVolgNr = ? ORDER BY Volgorde"),
        {anAanvraagVolgNr});
    QString namen;
    if (partijen && !partijen->rows.empty()) {
        namen = partijen->rows.front().value(0).toString();
        if (partijen->rows.size() > 1)
            namen += QStringLiteral(" + ") + partijen->rows.at(1).value(0).toString();
    }
    const SQLRowSetPtr documenten = OpenQuery(
        QStringLiteral("SELECT UitersteAanleverDt FROM DAdocumentkenmerk WHERE AanvraagVolgNr = ? "
                       "ORDER BY DocumentVolgNr"),
        {anAanvraagVolgNr});
    QString uiterste;
    if (documenten && !documenten->rows.empty()) {
        const QDate datum = leesDatum(documenten->rows.front().value(0));
        if (datum.isValid() && datum != DATeksten::kGeenUitersteAanleverDt)
            uiterste = datumAlsTekst(datum);
    }
    for (const QVariantList &rij : koppen->rows) {
        TKestrData data;
        data.AanvraagVolgNr = kolomTekst(rij, *koppen, "AanvraagVolgNr");
        data.VerzenderNaam = kolomTekst(rij, *koppen, "VerzenderNaam");
        data.VerzendDt = kolomDatum(rij, *koppen, "VerzendDt");
        data.Partijen = namen;
        data.UitersteAanleverDt = uiterste;
        lijst << data;
    }
    return lijst;
}

void TKestrDbController::LoadDocumenten(const QString &anAanvraagVolgNr, QList<TDaDocument> &aLijst,
                                        const QString &anOutMap, bool anAlleenTeDoen)
{
    aLijst.clear();
    const QVariantList a{anAanvraagVolgNr};
    const SQLRowSetPtr documenten =
        OpenQuery(QStringLiteral("SELECT * FROM DAdocumentkenmerk WHERE AanvraagVolgNr = ? "
                                 "ORDER BY RefPartijNAWData_IDREF, SoortDocument"),
                  a);
    if (!documenten || documenten->rows.empty())
        return;
    const SQLRowSetPtr data = OpenQuery(QStringLiteral("SELECT Kenmerk FROM DAdocumentdata WHERE AanvraagVolgNr = ?"), a);
    const QString kenmerk = data && !data->rows.empty() ? data->rows.front().value(0).toString() : QString();
    const SQLRowSetPtr koppen = OpenQuery(QStringLiteral("SELECT * FROM DAheader WHERE AanvraagVolgNr = ?"), a);
    const bool heeftKop = koppen && !koppen->rows.empty();

    for (const QVariantList &rij : documenten->rows) {
        const SQLRowSetT &r = *documenten;
        TDaDocument d;
        d.DocumentStatus = kolomTekst(rij, r, "DocumentStatus");
        bool getal = false;
        const int status = d.DocumentStatus.left(2).toInt(&getal);
        if (anAlleenTeDoen && (!getal || status != 1))
            continue;
        d.SoortDocument = kolomTekst(rij, r, "SoortDocument");
        d.SoortDocumentOmschr = kolomTekst(rij, r, "SoortDocumentOmschr");
        d.Kenmerk = kenmerk.isEmpty() ? kolomTekst(rij, r, "Kenmerk") : kenmerk;
        d.DocumentStatusOmschr = kolomTekst(rij, r, "DocumentStatusOmschr");
        d.DocumentStatusDt = kolomDatum(rij, r, "DocumentStatusDt");
        d.DocumentVolgNr = kolomTekst(rij, r, "DocumentVolgNr");
        d.GeboorteDt = kolomDatum(rij, r, "GeboorteDt");
        d.UitersteAanleverDt = kolomDatum(rij, r, "UitersteAanleverDt");
        d.RefPartijNAWData_IDREF = kolomTekst(rij, r, "RefPartijNAWData_IDREF");
        d.DocumentMijNr = kolomTekst(rij, r, "DocumentMijNr");
        if (heeftKop) {
            const QVariantList &kop = koppen->rows.front();
            const SQLRowSetT &k = *koppen;
            d.VerzenderNaam = kolomTekst(kop, k, "VerzenderNaam");
            d.VerzenderNrHDN = kolomTekst(kop, k, "VerzenderNrHDN");
            d.OntvangerNaam = kolomTekst(kop, k, "OntvangerNaam");
            d.OntvangerNrHDN = kolomTekst(kop, k, "OntvangerNrHDN");
            d.BerichtVersie = kolomTekst(kop, k, "BerichtVersie");
            d.VerzendDt = kolomDatum(kop, k, "VerzendDt");
            d.VerzendTijd = kolomTijd(kop, k, "VerzendTijd");
            d.AanvraagVolgNr = kolomTekst(kop, k, "AanvraagVolgNr");
            d.AanvraagVersie = kolomTekst(kop, k, "AanvraagVersie");
            d.Valuta = kolomTekst(kop, k, "Valuta");
            d.OntvangerCode = kolomTekst(kop, k, "OntvangerCode").trimmed();
        }
        const SQLRowSetPtr partij = OpenQuery(
            QStringLiteral("SELECT AchterNaam, TussenVoegsels, VoorLetters, Geslacht FROM DAPartijNAWData "
                           "WHERE AanvraagVolgNr = ? AND ID = ? ORDER BY Volgorde"),
            {anAanvraagVolgNr, d.RefPartijNAWData_IDREF});
        if (partij && !partij->rows.empty()) {
            const QVariantList &p = partij->rows.front();
            d.Achternaam = kolomTekst(p, *partij, "AchterNaam");
            d.Tussenvoegsels = kolomTekst(p, *partij, "TussenVoegsels");
            d.Voorletters = kolomTekst(p, *partij, "VoorLetters");
            d.Geslacht = kolomTekst(p, *partij, "Geslacht").toInt() != 0 ? KestrumTeksten::kVrouw : KestrumTeksten::kMan;
        }
        if (d.OntvangerCode.isEmpty()) {
            const QString code = CodeForOmschrijving(KestrumTeksten::kOntvangerCodes, d.VerzenderNaam);
            if (!code.isEmpty())
                d.OntvangerCode = code + QLatin1Char(' ') + OmschrijvingForCode(KestrumTeksten::kOntvangerCodes, code);
        }
        d.PakketNaam = fPakketNaam;
        d.PakketVersie = fPakketVersie;
        d.BerichtSoort = KestrumTeksten::kDXBerichtSoort;
        d.RedenAanleveringDocument = KestrumTeksten::kRedenAanlevering;
        d.OutMap = anOutMap;
        aLijst << d;
    }
}
