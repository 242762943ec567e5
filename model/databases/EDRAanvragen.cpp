#include "model/databases/EDRAanvragen.h"

#include "core/base/Exceptions.h"
#include "model/databases/DatabaseHulp.h"
#include "model/databases/HypotheekDatabase.h"

#include <QVariant>

namespace {

// The dossier row, its calculations with their follow-up records and the
// current situation's general data (the client's columns).
const QString kVan = QStringLiteral(
    " FROM ((Hypotheek INNER JOIN Scenarios ON Hypotheek.ScnosID = Scenarios.FieldRef)"
    " INNER JOIN ScenariosVervolg ON Scenarios.ScenariosVervolgID = ScenariosVervolg.FieldRef)"
    " LEFT JOIN (HuidigeSituatie INNER JOIN HuidigAnalyseAlgemeen ON"
    " HuidigeSituatie.ALGID = HuidigAnalyseAlgemeen.FieldRef) ON Hypotheek.HSID = HuidigeSituatie.FieldRef");

QString tekstVan(const QVariant &aWaarde) { return database_hulp::isLeeg(aWaarde) ? QString() : aWaarde.toString(); }
double getalVan(const QVariant &aWaarde) { return database_hulp::isLeeg(aWaarde) ? 0.0 : aWaarde.toDouble(); }

[[noreturn]] void leesFout(const std::exception &anError)
{
    throw ETarvoError(QStringLiteral("De dossierdatabase kan niet worden gelezen: ") + database_hulp::foutTekst(anError));
}

} // namespace

EDRAanvragenT::EDRAanvragenT(HypotheekDatabaseT &aDatabase) : fDatabase(aDatabase) {}

QString EDRAanvragenT::bereikVoorwaarde(QVariantList &aWaarden) const
{
    const std::optional<DossierZoekBereikT> &bereik = fDatabase.getZoekBereik();
    // Without a scope (or an empty one) nothing is found.
    if (!bereik || bereik->isLeeg())
        return QStringLiteral(" AND (1=0)");
    if (bereik->alleKantoren)
        return {};
    aWaarden << bereik->kantoorId;
    return QStringLiteral(" AND (UPPER(Hypotheek.TPkantoorID)=?)");
}

std::vector<EDRAanvraagRijT> EDRAanvragenT::zoek(const QString &aNaam)
{
    QVariantList waarden{database_hulp::bevatPatroon(aNaam)};
    const QString sql = QStringLiteral("SELECT ScenariosVervolg.EDRworkflowID, Hypotheek.BrowseOnlyAchternaam,"
                                       " Hypotheek.BrowseOnlyOmschrijving")
                      + kVan
                      + QStringLiteral(" WHERE (UPPER(Hypotheek.BrowseOnlyAchternaam) LIKE UPPER(?) ESCAPE '!')"
                                       " AND (ScenariosVervolg.EDRworkflowID > 0)")
                      + bereikVoorwaarde(waarden);
    std::vector<EDRAanvraagRijT> rijen;
    try {
        auto rows = fDatabase.directeVerbinding().selectSQL(sql, waarden);
        for (; rows && !rows->isEof(); rows->next())
            rijen.push_back({rows->getFieldValues(0).toInt(), tekstVan(rows->getFieldValues(1)),
                             tekstVan(rows->getFieldValues(2))});
    } catch (const std::exception &error) {
        leesFout(error);
    }
    return rijen;
}

std::optional<EDRAanvraagGegevensT> EDRAanvragenT::haal(int aReferentie)
{
    if (aReferentie <= 0)
        return std::nullopt;
    QVariantList waarden{aReferentie};
    const QString sql =
        QStringLiteral("SELECT ScenariosVervolg.EDRcreditcheckdata, ScenariosVervolg.EDRtermijn,"
                       " ScenariosVervolg.EDRtermijnbetaling, Hypotheek.BrowseOnlyOmschrijving,"
                       " Hypotheek.BrowseOnlyAchternaam, HuidigAnalyseAlgemeen.StraatCl,"
                       " HuidigAnalyseAlgemeen.HuisnrCl, HuidigAnalyseAlgemeen.HuisnrToeCl,"
                       " HuidigAnalyseAlgemeen.PlaatsCl, HuidigAnalyseAlgemeen.gebdatCl,"
                       " HuidigAnalyseAlgemeen.PostcodeCl")
        + kVan + QStringLiteral(" WHERE (ScenariosVervolg.EDRworkflowID = ?)") + bereikVoorwaarde(waarden);
    try {
        auto rows = fDatabase.directeVerbinding().selectSQL(sql, waarden);
        if (!rows || rows->isEof())
            return std::nullopt;
        EDRAanvraagGegevensT g;
        g.creditcheckData = tekstVan(rows->getFieldValues(0));
        g.termijnen = static_cast<int>(getalVan(rows->getFieldValues(1)));
        g.termijnBedrag = getalVan(rows->getFieldValues(2));
        g.omschrijving = tekstVan(rows->getFieldValues(3));
        g.naam = tekstVan(rows->getFieldValues(4));
        g.straat = tekstVan(rows->getFieldValues(5));
        g.huisnummer = tekstVan(rows->getFieldValues(6));
        g.toevoeging = tekstVan(rows->getFieldValues(7));
        g.plaats = tekstVan(rows->getFieldValues(8));
        g.geboortedatum = getalVan(rows->getFieldValues(9));
        g.postcode = tekstVan(rows->getFieldValues(10));
        return g;
    } catch (const std::exception &error) {
        leesFout(error);
    }
}
