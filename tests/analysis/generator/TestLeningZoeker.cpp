#include "analysis/generator/LeningZoeker.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// --- the choice among the rows --------------------------------------------------

struct LenderToetsT
{
    double maxLeen = 0.0;
    double ghf = 0.0;
    double dekking = 0.0;
};

// Lenders 135, 167, 0, 900, 10, 20, 30 (30 without market-value rates), 40
// (inactive), 50 (no result of the test), each with arrangement "A<id>".
struct LeningKeuzeFixtureT
{
    LeningZoekContextT context;
    QMap<int, std::optional<LenderToetsT>> toetsen;
    QList<int> getoetst;

    LeningKeuzeFixtureT()
    {
        for (int id : {135, 167, 0, 900, 10, 20, 30, 40, 50}) {
            context.arrangementPerMaatschappij.insert(id, {QStringLiteral("A%1").arg(id), id});
            if (id != 30)
                context.lijsten.renteObvMarktwaarde.insert(id);
        }
        context.lijsten.inactief.insert(40);
        toetsen[135] = LenderToetsT{1000, 1000, 10000};
        toetsen[167] = LenderToetsT{999999, 999999, 0};
        toetsen[0] = toetsen[900] = toetsen[30] = toetsen[40] = LenderToetsT{999999, 999999, 0};
        toetsen[10] = LenderToetsT{300000, 300000, 50000};
        toetsen[20] = LenderToetsT{200000, 300000, 0};
        toetsen[50] = std::nullopt;
        context.toets = [this](int anId, const QString &anArrangement) -> std::optional<MaximaleToetsT> {
            getoetst << anId;
            EXPECT_EQ(anArrangement, QStringLiteral("A%1").arg(anId));
            const auto t = toetsen.value(anId);
            if (!t)
                return std::nullopt;
            return MaximaleToetsT{t->maxLeen, t->ghf, t->dekking};
        };
    }
};

Tdata leningRij(int aMaatschappij, double aRente)
{
    return Tdata{QStringLiteral("L%1-%2").arg(aMaatschappij).arg(aRente), aMaatschappij, aRente,
                 QStringLiteral("G%1-%2").arg(aMaatschappij).arg(aRente), 120};
}

struct LeningKeuzeGevalT
{
    const char *naam;
    std::vector<std::pair<int, double>> rijen;
    QString verwachtArrangement; // empty: nothing accepted
    double verwachteRente;
    QList<int> verwachtGetoetst;
};

class LeningKeuze : public ::testing::TestWithParam<LeningKeuzeGevalT>
{
};

TEST_P(LeningKeuze, KiestDeGoedkoopsteRijVanEenGeldverstrekkerDieSlaagt)
{
    LeningKeuzeFixtureT f;
    std::vector<Tdata> rijen;
    for (const auto &[id, rente] : GetParam().rijen)
        rijen.push_back(leningRij(id, rente));
    const auto gekozen = KiesGoedkoopsteLening(rijen, f.context, 250000.0);
    if (GetParam().verwachtArrangement.isEmpty()) {
        EXPECT_FALSE(gekozen.has_value());
    } else {
        ASSERT_TRUE(gekozen.has_value());
        EXPECT_EQ(gekozen->arrangementId, GetParam().verwachtArrangement);
        EXPECT_DOUBLE_EQ(gekozen->rente, GetParam().verwachteRente);
        EXPECT_EQ(gekozen->lenGUID, leningRij(gekozen->arrangementId.mid(1).toInt(), gekozen->rente).lenGUID);
    }
    EXPECT_EQ(f.getoetst, GetParam().verwachtGetoetst);
}

INSTANTIATE_TEST_SUITE_P(
    Geldverstrekkers, LeningKeuze,
    ::testing::Values(
        LeningKeuzeGevalT{"135OokOnderHetBedrag", {{135, 4.0}}, QStringLiteral("A135"), 4.0, {135}},
        LeningKeuzeGevalT{"167Nooit", {{167, 3.0}}, QString(), 0, {167}},
        LeningKeuzeGevalT{"NulEn900NooitGetoetst", {{0, 2.0}, {900, 2.0}}, QString(), 0, {}},
        LeningKeuzeGevalT{"ZonderRenteObvMarktwaardeOvergeslagen", {{30, 2.0}}, QString(), 0, {}},
        LeningKeuzeGevalT{"InactiefOvergeslagen", {{40, 2.0}}, QString(), 0, {}},
        LeningKeuzeGevalT{"GeenUitkomstVolgendeRij", {{50, 2.0}, {10, 4.0}}, QStringLiteral("A10"), 4.0, {50, 10}},
        LeningKeuzeGevalT{"GoedkoperAlleenAlsDieSlaagt", {{10, 4.0}, {20, 3.0}}, QStringLiteral("A10"), 4.0, {10, 20}},
        LeningKeuzeGevalT{"GoedkoperEnGeslaagdVervangt", {{20, 5.0}, {10, 4.0}, {135, 3.5}}, QStringLiteral("A135"),
                          3.5, {20, 10, 135}},
        LeningKeuzeGevalT{"AfgewezenEenKeerGetoetst", {{20, 3.0}, {20, 3.1}, {20, 2.0}}, QString(), 0, {20}},
        LeningKeuzeGevalT{"DuurderNietGetoetst", {{10, 4.0}, {10, 4.5}, {10, 4.0}}, QStringLiteral("A10"), 4.0, {10}}),
    [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(LeningKeuzeDekking, VerplichteDekkingMinimaalVijfentwintigduizend)
{
    LeningKeuzeFixtureT f;
    const auto klein = KiesGoedkoopsteLening({leningRij(135, 4.0)}, f.context, 250000.0);
    ASSERT_TRUE(klein.has_value());
    EXPECT_EQ(klein->dekkingsbedrag, 25000.0);
    const auto groot = KiesGoedkoopsteLening({leningRij(10, 4.0)}, f.context, 250000.0);
    ASSERT_TRUE(groot.has_value());
    EXPECT_EQ(groot->dekkingsbedrag, 50000.0);
}

// --- the query on the product database ---------------------------------------------

const char *const kLeningZoekerFixture = R"SQL(
INSERT INTO Maatschappij (GUID, Naam, actief, RenteobvMW) VALUES (501, 'Proef Een', 1, 1);
INSERT INTO Maatschappij (GUID, Naam, actief, RenteobvMW) VALUES (502, 'Proef Twee', 1, 0);
INSERT INTO Maatschappij (GUID, Naam, actief, RenteobvMW) VALUES (503, 'Proef Oud', 0, 1);
INSERT INTO Maatschappij (GUID, Naam, actief, NieuwbouwMogelijk, BestaandMogelijk) VALUES (504, 'Proef Geen', 1, 0, 0);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('P1LIN', 'Proef Een Lineair', 501, 1, 3);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('P2LIN', 'Proef Twee Lineair', 502, 1, 3);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('P2OUD', 'Proef Twee Oud', 502, 0, 3);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('P1LIN-10', 'P1LIN', '10 jaar vast', 1, 120);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('P1LIN-5', 'P1LIN', '5 jaar vast', 1, 60);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('P1LIN-V', 'P1LIN', 'Variabel', 2, 1);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('P2LIN-10', 'P2LIN', '10 jaar vast', 1, 120);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('P2OUD-10', 'P2OUD', '10 jaar vast', 1, 120);
INSERT INTO Rentes VALUES ('P1LIN-10', 3.4, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('P1LIN-10', 3.9, 0, 80, 0, 46023);
INSERT INTO Rentes VALUES ('P1LIN-10', 4.2, 80, 110, 0, 46023);
INSERT INTO Rentes VALUES ('P1LIN-5', 3.0, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('P1LIN-V', 5.0, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('P2LIN-10', 3.3, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('P2LIN-10', 3.2, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('P2OUD-10', 1.0, 0, 999, 1, 46023);
)SQL";

class LeningQuery : public ::testing::Test
{
protected:
    TestProductDbT db{QString::fromUtf8(kLeningZoekerFixture)};
    productdb::TControllerDB reader{QStringLiteral("generator"), false, db.db()};

    QStringList sleutels(const std::vector<Tdata> &aRijen)
    {
        QStringList s;
        for (const Tdata &r : aRijen)
            s << QStringLiteral("%1:%2").arg(r.lenGUID).arg(r.Rente);
        return s;
    }
};

TEST_F(LeningQuery, AlleWaardenAlsGebondenParameters)
{
    const LeningQueryT q = BouwLeningQuery(false, 2, 93, 10);
    EXPECT_FALSE(q.sql.contains(QStringLiteral("92"))) << q.sql.toStdString();
    EXPECT_FALSE(q.sql.contains(QStringLiteral("120"))) << q.sql.toStdString();
    EXPECT_EQ(q.params, (QVariantList{92, 92, 120, 1, 3}));
    EXPECT_EQ(BouwLeningQuery(true, 3, 93, 10).params, (QVariantList{999, 120, 1, 5, 7, 8}));
    EXPECT_EQ(BouwLeningQuery(true, 9, 93, 0).params, (QVariantList{999, 0, 2})) << "no form filter outside 0..6";
}

TEST_F(LeningQuery, NHGRijenPerGeldverstrekkerOpRenteVolgorde)
{
    const auto rijen = LeesLeningRijen(reader, BouwLeningQuery(true, 2, 93, 10), 10);
    const QStringList s = sleutels(rijen);
    EXPECT_EQ(s.filter(QRegularExpression(QStringLiteral("^P[12]"))), (QStringList{"P1LIN:3.4", "P2LIN:3.2", "P2LIN:3.3"}));
    ASSERT_FALSE(rijen.empty());
}

TEST_F(LeningQuery, ZonderNHGDeBandVanDeSchatting)
{
    EXPECT_EQ(sleutels(LeesLeningRijen(reader, BouwLeningQuery(false, 2, 71, 10), 10)).filter(QRegularExpression(QStringLiteral("^P[12]"))),
              QStringList{"P1LIN:3.9"});
    EXPECT_EQ(sleutels(LeesLeningRijen(reader, BouwLeningQuery(false, 2, 103, 10), 10)).filter(QRegularExpression(QStringLiteral("^P[12]"))),
              QStringList{"P1LIN:4.2"});
}

TEST_F(LeningQuery, KorterDanEenJaarDeVariabeleRentesMetDeTermijnInDeNaam)
{
    const auto rijen = LeesLeningRijen(reader, BouwLeningQuery(true, 2, 93, 0), 0);
    EXPECT_TRUE(sleutels(rijen).filter(QRegularExpression(QStringLiteral("^P[12]"))).isEmpty()) << "0 months: nothing is shorter";
}

TEST_F(LeningQuery, MaatschappijLijsten)
{
    const MaatschappijLijstenT lijsten = LeesMaatschappijLijsten(reader);
    EXPECT_FALSE(lijsten.inactief.contains(501));
    EXPECT_TRUE(lijsten.inactief.contains(503));
    EXPECT_TRUE(lijsten.inactief.contains(504));
    EXPECT_TRUE(lijsten.renteObvMarktwaarde.contains(501));
    EXPECT_FALSE(lijsten.renteObvMarktwaarde.contains(502));
}

TEST_F(LeningQuery, ArrangementenOnderHunGeldverstrekker)
{
    BlackboxControllerT controller(db.db(), BlackboxRegistryT{});
    const auto perMaatschappij = GeefArrangementenPerMaatschappij(controller);
    EXPECT_FALSE(perMaatschappij.contains(290)) << "Delta Noval lends through 290, an outdated company";
    EXPECT_FALSE(perMaatschappij.contains(410)) << "arrangements are keyed by their lending company";
    EXPECT_EQ(perMaatschappij.value(167).id, QStringLiteral("ZB"));
    EXPECT_EQ(perMaatschappij.value(167).maatschappijId, 167);
    EXPECT_EQ(perMaatschappij.value(86).id, QStringLiteral("KL"));
}

} // namespace
