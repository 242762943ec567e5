#include "analysis/generator/LeningZoeker.h"

#include "analysis/generator/GeneratorRegels.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/records/BlackboxRecords.h"

namespace {

QString leningZoekerVormFilter(int aVormIndex, QVariantList &aParams)
{
    // The mortgage forms of each index; a value outside 0..6 filters nothing.
    static const std::vector<std::vector<int>> vormen = {{1}, {2}, {3}, {5, 7, 8}, {4}, {6, 11}, {10}};
    if (aVormIndex < 0 || aVormIndex >= int(vormen.size()))
        return {};
    QStringList plaatsen;
    for (int vorm : vormen[std::size_t(aVormIndex)]) {
        plaatsen << QStringLiteral("?");
        aParams << vorm;
    }
    return QStringLiteral(" AND Lening.hypotheekvorm IN (%1) ").arg(plaatsen.join(QLatin1Char(',')));
}

} // namespace

LeningQueryT BouwLeningQuery(bool aNHG, int aVormIndex, int aLtv, int aJaren)
{
    LeningQueryT query;
    const int maanden = aJaren * 12;
    const bool jaarOfLanger = maanden >= 12;
    query.sql = QStringLiteral(
        "SELECT Lening.GUID AS lenGUID, Lening.naam AS lennaam, Lening.MaatschappijGUID AS maatid, "
        "Rentes.Rente AS Rente, Rentes.MaximumTovEW AS maxew, RVP.LooptijdInMaanden AS looptijd "
        "FROM (Lening INNER JOIN RVP ON Lening.GUID = RVP.LeningGUID) "
        "INNER JOIN Rentes ON RVP.GUID = Rentes.RVPGUID WHERE Lening.actief <> 0 ");
    if (aNHG) {
        query.sql += QStringLiteral("AND Rentes.NHG <> 0 AND Rentes.MaximumTovEW = ? ");
        query.params << 999;
    } else {
        query.sql += QStringLiteral("AND Rentes.NHG = 0 AND Rentes.MinimumTovEW < ? AND Rentes.MaximumTovEW > ? ");
        query.params << aLtv - 1 << aLtv - 1;
    }
    query.sql += jaarOfLanger ? QStringLiteral("AND RVP.LooptijdInMaanden = ? ")
                              : QStringLiteral("AND RVP.LooptijdInMaanden < ? ");
    query.params << maanden;
    query.sql += QStringLiteral("AND RVP.vorm = ? ");
    query.params << (jaarOfLanger ? 1 : 2);
    query.sql += leningZoekerVormFilter(aVormIndex, query.params);
    query.sql += QStringLiteral("ORDER BY Lening.MaatschappijGUID, Lening.hypotheekvorm DESC, Rentes.Rente ASC");
    return query;
}

std::vector<Tdata> LeesLeningRijen(productdb::TControllerDB &aDb, const LeningQueryT &aQuery, int aJaren)
{
    std::vector<Tdata> rijen;
    auto rs = aDb.OpenQuery(aQuery.sql, aQuery.params);
    for (; rs && !rs->Eof(); rs->Next()) {
        Tdata rij;
        rij.lenGUID = rs->textValue(QStringLiteral("lenGUID"));
        rij.lennaam = rs->textValue(QStringLiteral("lennaam"));
        rij.maatid = rs->intValue(QStringLiteral("maatid"));
        rij.Rente = rs->doubleValue(QStringLiteral("Rente"));
        rij.looptijd = rs->intValue(QStringLiteral("looptijd"));
        if (aJaren * 12 < 12)
            rij.lennaam += QStringLiteral(" (%1-maands)").arg(rij.looptijd);
        rijen.push_back(rij);
    }
    aDb.CloseQuery(rs);
    return rijen;
}

MaatschappijLijstenT LeesMaatschappijLijsten(productdb::TControllerDB &aDb)
{
    MaatschappijLijstenT lijsten;
    auto rs = aDb.OpenQuery(QStringLiteral(
        "SELECT GUID, actief, VerouderdProduct, NieuwbouwMogelijk, BestaandMogelijk, RenteobvMW FROM Maatschappij"));
    for (; rs && !rs->Eof(); rs->Next()) {
        const int id = rs->intValue(QStringLiteral("GUID"));
        const bool actief = rs->boolValue(QStringLiteral("actief"));
        const bool verouderd = rs->boolValue(QStringLiteral("VerouderdProduct"));
        const bool nieuwbouw = rs->boolValue(QStringLiteral("NieuwbouwMogelijk"));
        const bool bestaand = rs->boolValue(QStringLiteral("BestaandMogelijk"));
        if (!actief || verouderd || (!nieuwbouw && !bestaand))
            lijsten.inactief.insert(id);
        if (rs->boolValue(QStringLiteral("RenteobvMW")))
            lijsten.renteObvMarktwaarde.insert(id);
    }
    aDb.CloseQuery(rs);
    return lijsten;
}

std::optional<GekozenLeningT> KiesGoedkoopsteLening(const std::vector<Tdata> &aRijen,
                                                    const LeningZoekContextT &aContext, double aNodigBedrag)
{
    std::optional<GekozenLeningT> gekozen;
    double besteRente = 100.0;
    QSet<QString> afgewezen;
    for (const Tdata &rij : aRijen) {
        const auto arrangement = aContext.arrangementPerMaatschappij.constFind(rij.maatid);
        if (arrangement == aContext.arrangementPerMaatschappij.constEnd() || arrangement->id.isEmpty())
            continue;
        if (aContext.lijsten.inactief.contains(rij.maatid) || rij.maatid == 0 || rij.maatid == 900 ||
            !aContext.lijsten.renteObvMarktwaarde.contains(rij.maatid) || afgewezen.contains(arrangement->id))
            continue;
        if (rij.Rente >= besteRente)
            continue;
        const int maatschappij = arrangement->maatschappijId;
        const std::optional<MaximaleToetsT> toets =
            aContext.toets ? aContext.toets(maatschappij, arrangement->id) : std::nullopt;
        if (!toets || maatschappij == 167)
            continue;
        if (maatschappij == 135 || (toets->maxLeenbedrag >= aNodigBedrag && toets->ghfNormOnderpand >= aNodigBedrag)) {
            besteRente = rij.Rente;
            gekozen = GekozenLeningT{rij.lennaam, arrangement->id, rij.lenGUID, rij.Rente,
                                     GeneratorDekkingsBedrag(toets->verplichteDekking)};
        } else {
            afgewezen.insert(arrangement->id);
        }
    }
    return gekozen;
}

QHash<int, ArrangementVerwijzingT> GeefArrangementenPerMaatschappij(BlackboxControllerT &aController)
{
    QHash<int, ArrangementVerwijzingT> perMaatschappij;
    for (const QString &naam : aController.GetArrangementLijst()) {
        const ArrangementBlackboxP arrangement = aController.GetArrangement(naam);
        if (!arrangement || (arrangement->leningMaatschappij && arrangement->leningMaatschappij->VerouderdProduct))
            continue;
        if (!perMaatschappij.contains(arrangement->LeningMaatschappijID))
            perMaatschappij.insert(arrangement->LeningMaatschappijID,
                                   {arrangement->GUID, arrangement->LeningMaatschappijID});
    }
    return perMaatschappij;
}
