#include "analysis/generator/RisicoZoeker.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A term-life module of the premium search's tests: a fixed monthly premium
// per code, a linearly decreasing cover (the second, after a level one), and
// a note of the inputs of every calculation.
struct RisicoZoekerProductT
{
    double premie = 10.0;
    bool lineair = true;
    int verzekerden = 2;
    bool gooit = false;
};

QMap<QString, RisicoZoekerProductT> &risicoZoekerProducten()
{
    static QMap<QString, RisicoZoekerProductT> theProducten;
    return theProducten;
}

QMap<QString, VerzekeringBlackboxT::InvoerT> &risicoZoekerInvoer()
{
    static QMap<QString, VerzekeringBlackboxT::InvoerT> theInvoer;
    return theInvoer;
}

class RisicoZoekerModuleT : public VerzekeringBlackboxT
{
public:
    RisicoZoekerModuleT(ProductDb &aDb, QString aCode) : VerzekeringBlackboxT(aDb), fCode(std::move(aCode)) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = fCode;
        i.naam = QStringLiteral("Proef ") + fCode;
        i.maatschappijId = 320;
        i.vorm = 4;
        return i;
    }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        info().infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend")};
        info().infoBeroepsKlassen = {QStringLiteral("A"), QStringLiteral("B")};
        info().AantalMogelijkeVerzekerden = risicoZoekerProducten().value(fCode).verzekerden;
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({22});
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        const bool lineair = aNaam == QLatin1String("Lineair dalend") && risicoZoekerProducten().value(fCode).lineair;
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, lineair ? 1 : 0, 0, aNaam);
    }
    int berekenPremie() override
    {
        risicoZoekerInvoer()[fCode] = invoer();
        const RisicoZoekerProductT p = risicoZoekerProducten().value(fCode);
        if (p.gooit)
            throw ETarvoError(QStringLiteral("Rekenkern niet gevonden"));
        uitvoerDirect().uitvoerPremie = p.premie;
        return 0;
    }

private:
    QString fCode;
};

// The codes of the tests, each with a product record marked for premium
// comparison but "PROEFNV".
const QStringList kRisicoZoekerCodes{QStringLiteral("MYR"),    QStringLiteral("NNRIS"),  QStringLiteral("FLRRN"),
                                     QStringLiteral("FLRR2L"), QStringLiteral("PROEFA"), QStringLiteral("PROEFNV"),
                                     QStringLiteral("PROEFX")};

class RisicoZoeker : public ::testing::Test
{
protected:
    TestProductDbT db{QStringLiteral(
        "UPDATE Verzekering SET CompatibelPremieVergelijker = 1, actief = 1 WHERE code IN ('MYR', 'NNRIS', 'FLRRN', 'FLRR2L');\n"
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, CompatibelPremieVergelijker) "
        "VALUES ('PROEFA', 'Proef A', 4, 320, 1, 1);\n"
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, CompatibelPremieVergelijker) "
        "VALUES ('PROEFNV', 'Proef niet vergelijkbaar', 4, 320, 1, 0);\n"
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, CompatibelPremieVergelijker) "
        "VALUES ('PROEFX', 'Proef fout', 4, 320, 1, 1);\n")};
    std::unique_ptr<BlackboxControllerT> controller;
    RisicoZoekInvoerT invoer;

    void SetUp() override
    {
        risicoZoekerProducten().clear();
        risicoZoekerInvoer().clear();
        for (const QString &code : kRisicoZoekerCodes)
            risicoZoekerProducten()[code] = RisicoZoekerProductT{};
        BlackboxRegistryT registry;
        for (const QString &code : kRisicoZoekerCodes) {
            VerzekeringModuleInfoT info;
            info.code = code;
            info.vorm = 4;
            registry.voegToe(info, [code](ProductDb &aDb) { return std::make_unique<RisicoZoekerModuleT>(aDb, code); });
        }
        controller = std::make_unique<BlackboxControllerT>(db.db(), std::move(registry));
        invoer.looptijdJaren = 30;
        invoer.dekking = 25000.0;
        invoer.aanvang = MakeDate(1, 1, 2027);
        invoer.client = RisicoPersoonT{0, MakeDate(5, 5, 1985), true};
        invoer.partner = RisicoPersoonT{1, MakeDate(3, 3, 1987), false};
    }
};

TEST_F(RisicoZoeker, GoedkoopstePremieMetDeInvoerVanDeZoektocht)
{
    risicoZoekerProducten()[QStringLiteral("NNRIS")].premie = 7.5;
    risicoZoekerProducten()[QStringLiteral("PROEFA")].premie = 8.0;
    risicoZoekerProducten()[QStringLiteral("PROEFNV")].premie = 1.0; // not marked for comparison
    risicoZoekerProducten()[QStringLiteral("PROEFX")].gooit = true;
    const auto beste = ZoekGoedkoopsteRisicoverzekering(*controller, invoer);
    ASSERT_TRUE(beste.has_value());
    EXPECT_EQ(beste->code, QStringLiteral("NNRIS"));
    EXPECT_DOUBLE_EQ(beste->premie, 7.5);
    EXPECT_EQ(beste->dekkingNaam, QStringLiteral("Lineair dalend"));
    EXPECT_EQ(beste->productNaam, QStringLiteral("Proef NNRIS"));
    EXPECT_TRUE(risicoZoekerInvoer().contains(QStringLiteral("PROEFX"))) << "a module that throws is passed over";

    const auto &myr = risicoZoekerInvoer()[QStringLiteral("MYR")];
    const auto &andere = risicoZoekerInvoer()[QStringLiteral("PROEFA")];
    EXPECT_EQ(myr.invoerMaandenLooptijd, 360);
    EXPECT_EQ(myr.invoerMaandenLooptijdPremieBetalen, 300);
    EXPECT_EQ(andere.invoerMaandenLooptijdPremieBetalen, 360);
    EXPECT_DOUBLE_EQ(andere.invoerAanvangstDatum, MakeDate(1, 1, 2027));
    EXPECT_EQ(andere.invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    EXPECT_DOUBLE_EQ(andere.invoerClientBedrag, 25000.0);
    EXPECT_DOUBLE_EQ(andere.invoerLeningBedrag, 25000.0);
    EXPECT_DOUBLE_EQ(andere.invoerHypotheekRente, 5.0);
    EXPECT_EQ(andere.invoerBeroepsklasseClient, QStringLiteral("A"));
    // The client, a smoking man; twenty a day only for the modules that count them.
    EXPECT_EQ(andere.invoerLengteClient, 185);
    EXPECT_EQ(andere.invoerGewichtClient, 85);
    EXPECT_EQ(andere.invoerRookgedragClient, 4);
    EXPECT_EQ(andere.invoerAantalSigarettenClient, 0);
    EXPECT_EQ(risicoZoekerInvoer()[QStringLiteral("NNRIS")].invoerAantalSigarettenClient, 20);
    EXPECT_FALSE(andere.invoerPartnerVerzekerd) << "no partner in the household";
    EXPECT_TRUE(risicoZoekerInvoer().contains(QStringLiteral("FLRRN")));
    EXPECT_FALSE(risicoZoekerInvoer().contains(QStringLiteral("FLRR2L"))) << "two lives without a partner";
}

TEST_F(RisicoZoeker, MetPartnerBeideVerzekerdEnGeenProductVoorEenLeven)
{
    invoer.heeftPartner = true;
    risicoZoekerProducten()[QStringLiteral("MYR")].verzekerden = 1;
    risicoZoekerProducten()[QStringLiteral("MYR")].premie = 1.0;
    risicoZoekerProducten()[QStringLiteral("FLRRN")].premie = 1.0;
    const auto beste = ZoekGoedkoopsteRisicoverzekering(*controller, invoer);
    ASSERT_TRUE(beste.has_value());
    EXPECT_NE(beste->code, QStringLiteral("MYR")) << "one insured only";
    EXPECT_NE(beste->code, QStringLiteral("FLRRN"));
    EXPECT_FALSE(risicoZoekerInvoer().contains(QStringLiteral("FLRRN")));
    const auto &andere = risicoZoekerInvoer()[QStringLiteral("PROEFA")];
    EXPECT_TRUE(andere.invoerPartnerVerzekerd);
    EXPECT_DOUBLE_EQ(andere.invoerPartnerBedrag, 25000.0);
    EXPECT_EQ(andere.invoerPartnerDekkingMethode, QStringLiteral("Lineair dalend"));
    EXPECT_EQ(andere.invoerLengtePartner, 171);
    EXPECT_EQ(andere.invoerGewichtPartner, 70);
    EXPECT_EQ(andere.invoerRookgedragPartner, 5);
    EXPECT_EQ(andere.invoerLevensstijlPartner, 1);
}

TEST_F(RisicoZoeker, ZonderLineairDalendeDekkingGeenQuote)
{
    for (const QString &code : kRisicoZoekerCodes)
        risicoZoekerProducten()[code].lineair = false;
    EXPECT_FALSE(ZoekGoedkoopsteRisicoverzekering(*controller, invoer).has_value());
    EXPECT_TRUE(risicoZoekerInvoer().isEmpty());
}

} // namespace
