#include "analysis/generator/GeneratorProductBron.h"
#include "analysis/generator/HypBerBaseGenerator.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QList>
#include <cmath>
#include <stdexcept>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A dossier with one calculation already there and a new one to fill, and
// services that answer as the test sets them and note what they were asked.
struct GeneratorFixtureT
{
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT *item = nullptr;
    GeneratorDienstenT diensten;
    TDateTime vandaag = MakeDate(16, 6, 2026);
    double kostengrens = 435000.0;
    std::optional<GekozenLeningT> lening =
        GekozenLeningT{QStringLiteral("Proef Lineair"), QStringLiteral("GX"), QStringLiteral("GXLIN"), 3.8, 25000.0};
    std::optional<RisInfoT> quote = RisInfoT{21.40, QStringLiteral("Proef ORV"), QStringLiteral("Lineair dalend"),
                                             QStringLiteral("PROEFRIS")};
    QList<GeneratorLeningVraagT> vragen;
    QList<RisicoZoekInvoerT> risicoVragen;

    GeneratorFixtureT()
    {
        HypotheekBerekeningItemDataT &eerste = dossier.Scenarios.addNew();
        eerste.getScenariosVervolg().AbonnementBedrag.setValue(12.5);
        eerste.AflVerplClient1.setValue(1);
        item = &dossier.Scenarios.addNew();
        diensten.vandaag = [this] { return vandaag; };
        diensten.nhgKostengrens = [this] { return kostengrens; };
        diensten.borgtochtprovisieNHG = [](double aBedrag) { return RoundHalfEvenCents(aBedrag * 0.006); };
        diensten.notariskosten = [](int anAkte, double) { return anAkte == 1 ? 1100.0 : 900.0; };
        diensten.taxatiekosten = [](double) { return 650.0; };
        diensten.overdrachtsbelasting = [](double aKoopsom) { return aKoopsom * 0.02; };
        diensten.aftrekPercentage = [] { return 37.56; };
        diensten.zoekLening = [this](NewDossierDataT &, HypotheekBerekeningItemDataT &, const GeneratorLeningVraagT &v) {
            vragen << v;
            return lening;
        };
        diensten.zoekRisicoverzekering = [this](const RisicoZoekInvoerT &anInvoer) {
            risicoVragen << anInvoer;
            return quote;
        };
        diensten.annuiteitProduct = [](const QString &, const GeneratorLeningVraagT &) {
            return GeneratorAnnuiteitProductT{QStringLiteral("GXANN"), 3.6};
        };
    }

    static double RoundHalfEvenCents(double aBedrag) { return std::nearbyint(aBedrag * 100.0) / 100.0; }

    void zetPartner(bool aPartner)
    {
        dossier.HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen().PartnerAanwezig.setValue(aPartner);
    }
    AnalyseOnderpandDataT &onderpanden()
    {
        return dossier.HuidigeSituatie.getOnderpandGegevens().getAnalyseOnderpand();
    }
    HypConstructieItemDataT &constructie() { return item->HypotheekConstructie.getHypConstructie(); }
    bool genereer(bool aMix = false, int aMarktwaarde = 300000, int anEigenGeld = 20000, bool aNieuwbouw = false)
    {
        HypBerBaseGeneratorT generator(dossier, *item, diensten);
        QString arrangement;
        const bool gelukt = aMix ? generator.GenereerGoedkoopsteMix(30, anEigenGeld, arrangement, aNieuwbouw, aMarktwaarde)
                                 : generator.GenereerGoedkoopste(30, anEigenGeld, arrangement, aNieuwbouw, aMarktwaarde);
        fout = generator.foutTekst();
        arrangementUit = arrangement;
        return gelukt;
    }
    QString fout;
    QString arrangementUit;
};

TEST(HypBerBaseGenerator, VultAankoopOnderpandEnLineairLeningdeel)
{
    GeneratorFixtureT f;
    const int onderpandenVoor = f.onderpanden().Onderpanden.getCount();
    ASSERT_TRUE(f.genereer());
    EXPECT_EQ(f.arrangementUit, QStringLiteral("GX"));
    EXPECT_EQ(f.item->ArrangementId.getValue(), QStringLiteral("GX"));
    EXPECT_EQ(f.item->Omschrijving.getValue(), QStringLiteral("Goedkoopste Hypotheek"));
    EXPECT_EQ(int(f.item->SoortScenario.getValue()), int(ssAankoopBestaandeBouw));
    // The new property, linked and chosen.
    ASSERT_EQ(f.onderpanden().Onderpanden.getCount(), onderpandenVoor + 1);
    OnderpandItemDataT &nieuw = f.onderpanden().Onderpanden.getObjects(onderpandenVoor);
    EXPECT_DOUBLE_EQ(nieuw.VVW.getValue(), 300000.0);
    EXPECT_DOUBLE_EQ(nieuw.Executiewaarde.getValue(), 270000.0);
    EXPECT_EQ(nieuw.Straat.getValue(), QStringLiteral("<straat>"));
    EXPECT_EQ(f.item->getScenariosVervolg().LinkedOnderpand.getOnderpandItem(), &nieuw);
    EXPECT_EQ(f.dossier.getGekozenOnderpandItem(), &nieuw);
    // The purchase.
    const BestaandeBouwDataT &bb = f.item->AankoopBestaandeBouw.getBestaandeBouw();
    EXPECT_DOUBLE_EQ(bb.Koopsom.getValue(), 300000.0);
    EXPECT_DOUBLE_EQ(bb.EigenGeld.getValue(), 20000.0);
    EXPECT_DOUBLE_EQ(bb.Overdrachtsbelasting.getValue(), 6000.0);
    EXPECT_DOUBLE_EQ(bb.Taxatiekosten.getValue(), 650.0);
    EXPECT_DOUBLE_EQ(bb.NotariskostenLevering.getValue(), 1100.0);
    EXPECT_DOUBLE_EQ(bb.NotariskostenHypotheek.getValue(), 900.0);
    EXPECT_DOUBLE_EQ(bb.WOZWaardeNaVerbouwing.getValue(), 300000.0);
    // Loan part 1: linear, ten years fixed, the product found.
    ASSERT_EQ(f.constructie().LeningDelen.getCount(), 1);
    const LeningdeelDataT &deel = f.constructie().LeningDelen.getObjects(0);
    EXPECT_EQ(int(deel.Soort.getValue()), int(shLineaireHypotheek));
    EXPECT_DOUBLE_EQ(deel.BedragBox1.getValue(), 280000.0);
    EXPECT_EQ(deel.RentevastPeriode.getValue(), QStringLiteral("120"));
    EXPECT_EQ(deel.DuurRVPMaanden.getValue(), 120);
    EXPECT_EQ(deel.Looptijd.getValue(), 30) << "the term asked";
    EXPECT_EQ(deel.Arrangement.getValue(), QStringLiteral("GXLIN"));
    EXPECT_DOUBLE_EQ(deel.Rente.getValue(), 3.8);
    // Taken over from the first calculation.
    EXPECT_DOUBLE_EQ(f.item->getScenariosVervolg().AbonnementBedrag.getValue(), 12.5);
    EXPECT_EQ(int(f.item->AflVerplClient1.getValue()), 1);
    // The search: ten years fixed for the mortgage amount of the purchase.
    ASSERT_EQ(f.vragen.size(), 1);
    EXPECT_EQ(f.vragen[0].jaren, 10);
    EXPECT_DOUBLE_EQ(f.vragen[0].nodig, f.item->getHypotheekbedrag());
    EXPECT_EQ(f.vragen[0].ltv, 103 - 6) << "own funds of 20,000 on 300,000";
}

TEST(HypBerBaseGenerator, NieuwbouwVultDeAanneemsom)
{
    GeneratorFixtureT f;
    ASSERT_TRUE(f.genereer(false, 350000, 0, true));
    EXPECT_EQ(int(f.item->SoortScenario.getValue()), int(ssAankoopNieuwbouw));
    const NieuwbouwDataT &nb = f.item->AankoopNieuwbouw.getNieuwbouw();
    EXPECT_DOUBLE_EQ(nb.Aanneemsom.getValue(), 350000.0);
    EXPECT_DOUBLE_EQ(nb.NotariskostenLevering.getValue(), 1100.0);
    EXPECT_DOUBLE_EQ(f.constructie().LeningDelen.getObjects(0).BedragBox1.getValue(), 350000.0);
}

TEST(HypBerBaseGenerator, IngangsdatumIsDeEersteVanDeVolgendeMaandOokVoorDePremie)
{
    struct GevalT
    {
        TDateTime vandaag;
        TDateTime ingang;
    };
    for (const GevalT &g : {GevalT{MakeDate(16, 12, 2026), MakeDate(1, 1, 2027)},
                            GevalT{MakeDate(31, 1, 2026), MakeDate(1, 2, 2026)}}) {
        GeneratorFixtureT f;
        f.vandaag = g.vandaag;
        ASSERT_TRUE(f.genereer());
        EXPECT_DOUBLE_EQ(f.item->Ingangsdatum.getValue(), g.ingang);
        ASSERT_EQ(f.risicoVragen.size(), 1);
        EXPECT_DOUBLE_EQ(f.risicoVragen[0].aanvang, g.ingang);
    }
}

TEST(HypBerBaseGenerator, RisicoverzekeringVoorClientOfBeiden)
{
    for (const bool partner : {false, true}) {
        GeneratorFixtureT f;
        f.zetPartner(partner);
        ASSERT_TRUE(f.genereer());
        ASSERT_EQ(f.risicoVragen.size(), 1);
        EXPECT_EQ(f.risicoVragen[0].heeftPartner, partner);
        EXPECT_DOUBLE_EQ(f.risicoVragen[0].dekking, 25000.0);
        EXPECT_EQ(f.risicoVragen[0].looptijdJaren, 30);
        const RisicoVerzekeringDataT &polis = f.constructie().RisicoVerzekering.getRisicoVerzekering();
        EXPECT_EQ(polis.Product.getValue(), QStringLiteral("PROEFRIS"));
        EXPECT_EQ(polis.Looptijd.getValue(), 30);
        EXPECT_EQ(polis.LooptijdPremie.getValue(), 30);
        EXPECT_DOUBLE_EQ(polis.Premie.getValue(), 21.40);
        EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 25000.0);
        EXPECT_EQ(polis.DekkingClient.getValue(), QStringLiteral("Lineair dalend"));
        EXPECT_EQ(int(polis.Verzekerden.getValue()), partner ? 2 : 0);
        EXPECT_DOUBLE_EQ(polis.BedragPartner.getValue(), partner ? 25000.0 : 0.0);
        EXPECT_EQ(polis.DekkingPartner.getValue(), partner ? QStringLiteral("Lineair dalend") : QString());
    }
}

TEST(HypBerBaseGenerator, ZonderQuoteOfDekkingGeenRisicoverzekering)
{
    GeneratorFixtureT f;
    f.quote.reset();
    ASSERT_TRUE(f.genereer());
    EXPECT_TRUE(f.constructie().RisicoVerzekering.getRisicoVerzekering().Product.getValue().isEmpty());

    GeneratorFixtureT g;
    g.lening->dekkingsbedrag = 0.0;
    ASSERT_TRUE(g.genereer());
    EXPECT_TRUE(g.risicoVragen.isEmpty());
}

TEST(HypBerBaseGenerator, NHGBehoudtDeBorgtochtprovisieEnZonderNHGIsZeLeeg)
{
    GeneratorFixtureT f;
    ASSERT_TRUE(f.genereer());
    const BestaandeBouwDataT &bb = f.item->AankoopBestaandeBouw.getBestaandeBouw();
    ASSERT_TRUE(f.vragen[0].nhg);
    EXPECT_TRUE(bb.NHG.getValue());
    ASSERT_FALSE(bb.BorgtochtprovisieNHG.isNull()) << "an NHG loan keeps its fee";
    // The fee is priced on the mortgage amount without it.
    const double fee = bb.BorgtochtprovisieNHG.getValue();
    f.item->AankoopBestaandeBouw.getBestaandeBouw().BorgtochtprovisieNHG.setNull();
    EXPECT_DOUBLE_EQ(fee, GeneratorFixtureT::RoundHalfEvenCents(f.item->getHypotheekbedrag() * 1.012 * 0.006));

    GeneratorFixtureT g;
    g.kostengrens = 0.0;
    ASSERT_TRUE(g.genereer());
    EXPECT_FALSE(g.vragen[0].nhg) << "a cost limit of 0 turns NHG off";
    EXPECT_FALSE(g.item->AankoopBestaandeBouw.getBestaandeBouw().NHG.getValue());
    EXPECT_TRUE(g.item->AankoopBestaandeBouw.getBestaandeBouw().BorgtochtprovisieNHG.isNull());
}

TEST(HypBerBaseGenerator, GeenProductLaatOnderpandEnKeuzeAlsVoorheen)
{
    GeneratorFixtureT f;
    OnderpandItemDataT &eerder = f.onderpanden().Onderpanden.addNew();
    f.dossier.setGekozenOnderpandItem(&eerder);
    const int onderpandenVoor = f.onderpanden().Onderpanden.getCount();
    f.lening.reset();
    EXPECT_FALSE(f.genereer());
    EXPECT_EQ(f.fout, QStringLiteral("Geen arrangement gevonden die voldoet."));
    EXPECT_EQ(f.onderpanden().Onderpanden.getCount(), onderpandenVoor);
    EXPECT_EQ(f.dossier.getGekozenOnderpandItem(), &eerder);
}

TEST(HypBerBaseGenerator, EenFoutInDeZoektochtLaatOokNietsAchter)
{
    GeneratorFixtureT f;
    f.diensten.zoekLening = [](NewDossierDataT &, HypotheekBerekeningItemDataT &,
                               const GeneratorLeningVraagT &) -> std::optional<GekozenLeningT> {
        throw std::runtime_error("productdatabase weg");
    };
    const int onderpandenVoor = f.onderpanden().Onderpanden.getCount();
    EXPECT_THROW(f.genereer(), std::runtime_error);
    EXPECT_EQ(f.onderpanden().Onderpanden.getCount(), onderpandenVoor);
    EXPECT_EQ(f.dossier.getGekozenOnderpandItem(), nullptr);
}

TEST(HypBerBaseGenerator, MarktwaardeOfLooptijdNulWordtGeweigerd)
{
    GeneratorFixtureT f;
    EXPECT_FALSE(f.genereer(false, 0));
    EXPECT_EQ(f.fout, QStringLiteral("Vul een marktwaarde groter dan nul in."));
    EXPECT_TRUE(f.vragen.isEmpty());
    EXPECT_EQ(f.onderpanden().Onderpanden.getCount(), 0);
}

// --- the mix --------------------------------------------------------------------

struct MixGevalT
{
    const char *naam;
    double annuiteit;
    double lineair;
    int delen;
    int annuitairDeel; // -1: none
    const char *omschrijving;
};

class MixToepassing : public ::testing::TestWithParam<MixGevalT>
{
};

TEST_P(MixToepassing, VerdeeltDeLineaireConstructie)
{
    const MixGevalT &g = GetParam();
    GeneratorFixtureT f;
    ASSERT_TRUE(f.genereer());
    PasMixVerhoudingToe(*f.item, MixVerhoudingT{g.annuiteit, g.lineair, 0},
                        GeneratorAnnuiteitProductT{QStringLiteral("GXANN"), 3.6});
    ASSERT_EQ(f.constructie().LeningDelen.getCount(), g.delen);
    EXPECT_EQ(f.item->Omschrijving.getValue(), QString::fromUtf8(g.omschrijving));
    const LeningdeelDataT &eerste = f.constructie().LeningDelen.getObjects(0);
    if (g.annuitairDeel != 0) {
        EXPECT_EQ(int(eerste.Soort.getValue()), int(shLineaireHypotheek));
        EXPECT_DOUBLE_EQ(eerste.BedragBox1.getValue(), g.lineair);
        EXPECT_EQ(eerste.Arrangement.getValue(), QStringLiteral("GXLIN"));
        EXPECT_DOUBLE_EQ(eerste.Rente.getValue(), 3.8);
    }
    if (g.annuitairDeel >= 0) {
        const LeningdeelDataT &ann = f.constructie().LeningDelen.getObjects(g.annuitairDeel);
        EXPECT_EQ(int(ann.Soort.getValue()), int(shAnnuiteitenHypotheek));
        EXPECT_DOUBLE_EQ(ann.BedragBox1.getValue(), g.annuiteit);
        EXPECT_EQ(ann.RentevastPeriode.getValue(), QStringLiteral("120"));
        EXPECT_EQ(ann.DuurRVPMaanden.getValue(), 120);
        EXPECT_EQ(ann.Arrangement.getValue(), QStringLiteral("GXANN"));
        EXPECT_DOUBLE_EQ(ann.Rente.getValue(), 3.6);
        EXPECT_FALSE(ann.Bestaand.getValue());
    }
}

INSTANTIATE_TEST_SUITE_P(
    HypBerBaseGenerator, MixToepassing,
    ::testing::Values(MixGevalT{"geenAnnuiteit", 0.0, 280000.0, 1, -1, "Goedkoopste Hypotheek"},
                      MixGevalT{"alleenAnnuiteit", 280000.0, 0.0, 1, 0, "Goedkoopste Hypotheek"},
                      MixGevalT{"gesplitst", 120000.0, 160000.0, 2, 1, "Goedkoopste Hypotheek Mix"}),
    [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(HypBerBaseGenerator, MixZonderRenteVanHetAnnuiteitProductVolgtHetLineaireDeel)
{
    GeneratorFixtureT f;
    ASSERT_TRUE(f.genereer());
    PasMixVerhoudingToe(*f.item, MixVerhoudingT{100000.0, 180000.0, 0}, GeneratorAnnuiteitProductT{});
    const LeningdeelDataT &ann = f.constructie().LeningDelen.getObjects(1);
    EXPECT_DOUBLE_EQ(ann.Rente.getValue(), 3.8);
    EXPECT_TRUE(ann.Arrangement.getValue().isEmpty());
}

TEST(HypBerBaseGenerator, MixVerdeeltHetHypotheekbedragVolgensDeVerhouding)
{
    GeneratorFixtureT f;
    ASSERT_TRUE(f.genereer(true));
    MixInvoerT invoer;
    invoer.looptijdJaren = 30;
    invoer.rente = 3.8;
    invoer.hypotheekbedrag = f.item->getHypotheekbedrag();
    const MixVerhoudingT verwacht = BepaalMixVerhouding(invoer);
    ASSERT_GT(verwacht.annuiteit, 0.0);
    ASSERT_GT(verwacht.lineair, 0.0);
    ASSERT_EQ(f.constructie().LeningDelen.getCount(), 2);
    EXPECT_DOUBLE_EQ(f.constructie().LeningDelen.getObjects(0).BedragBox1.getValue(), verwacht.lineair);
    EXPECT_DOUBLE_EQ(f.constructie().LeningDelen.getObjects(1).BedragBox1.getValue(), verwacht.annuiteit);
    EXPECT_EQ(f.item->Omschrijving.getValue(), QStringLiteral("Goedkoopste Hypotheek Mix"));
}

// --- on a product database --------------------------------------------------------

// Lender 611 with an arrangement "GX" offering a linear and an annuity
// product with ten-year rates, and lender 612 whose cheaper linear product
// has no arrangement.
const char *const kGeneratorProductFixture = R"SQL(
INSERT INTO Maatschappij (GUID, Naam, actief, RenteobvMW) VALUES (611, 'Proef Generator', 1, 1);
INSERT INTO Maatschappij (GUID, Naam, actief, RenteobvMW) VALUES (612, 'Proef Zonder', 1, 1);
INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID) VALUES ('GX', 'Proef Generator', 611, 611);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('GXLIN', 'Proef Lineair', 611, 1, 3);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('GXANN', 'Proef Annuiteit', 611, 1, 2);
INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES ('GYLIN', 'Proef Zonder Lineair', 612, 1, 3);
INSERT INTO ArrangementLening VALUES ('GX', 'GXLIN', 1);
INSERT INTO ArrangementLening VALUES ('GX', 'GXANN', 2);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('GXLIN-10', 'GXLIN', '10 jaar vast', 1, 120);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('GXANN-10', 'GXANN', '10 jaar vast', 1, 120);
INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, LooptijdInMaanden) VALUES ('GYLIN-10', 'GYLIN', '10 jaar vast', 1, 120);
INSERT INTO Rentes VALUES ('GXLIN-10', 0.91, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('GXLIN-10', 0.95, 0, 110, 0, 46023);
INSERT INTO Rentes VALUES ('GXANN-10', 0.87, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('GXANN-10', 0.93, 0, 110, 0, 46023);
INSERT INTO Rentes VALUES ('GYLIN-10', 0.5, 0, 999, 1, 46023);
)SQL";

class GeneratorProductDb : public ::testing::Test
{
protected:
    TestProductDbT db{QString::fromUtf8(kGeneratorProductFixture)};
    BlackboxControllerT controller{db.db(), BlackboxRegistryT{}};
    QList<int> getoetst;

    GeneratorToetsT toets(double aDekking)
    {
        return [this, aDekking](int anId, const QString &) -> std::optional<MaximaleToetsT> {
            getoetst << anId;
            // Only the fixture's lender passes; the shipped ones give no result.
            if (anId != 611)
                return std::nullopt;
            return MaximaleToetsT{900000.0, 900000.0, aDekking};
        };
    }
};

TEST_F(GeneratorProductDb, GoedkoopsteLineaireLeningMetMinimaleDekking)
{
    const auto gekozen = ZoekGoedkoopsteLening(controller, GeneratorLeningVraagT{true, 93, 10, 280000.0}, toets(10000.0));
    ASSERT_TRUE(gekozen.has_value());
    EXPECT_EQ(gekozen->lenGUID, QStringLiteral("GXLIN"));
    EXPECT_EQ(gekozen->arrangementId, QStringLiteral("GX"));
    EXPECT_DOUBLE_EQ(gekozen->rente, 0.91);
    EXPECT_DOUBLE_EQ(gekozen->dekkingsbedrag, 25000.0) << "a required cover of 10,000 gives 25,000";
    EXPECT_FALSE(getoetst.contains(612)) << "a lender without an arrangement is not tested";

    const auto zonderNHG =
        ZoekGoedkoopsteLening(controller, GeneratorLeningVraagT{false, 93, 10, 280000.0}, toets(60000.0));
    ASSERT_TRUE(zonderNHG.has_value());
    EXPECT_DOUBLE_EQ(zonderNHG->rente, 0.95);
    EXPECT_DOUBLE_EQ(zonderNHG->dekkingsbedrag, 60000.0);
}

TEST_F(GeneratorProductDb, AnnuiteitProductVanHetArrangementMetZijnRente)
{
    const GeneratorAnnuiteitProductT nhg = GeefAnnuiteitProduct(controller, QStringLiteral("GX"),
                                                                GeneratorLeningVraagT{true, 93, 10, 0.0});
    EXPECT_EQ(nhg.lenGUID, QStringLiteral("GXANN"));
    ASSERT_TRUE(nhg.rente.has_value());
    EXPECT_DOUBLE_EQ(*nhg.rente, 0.87);
    const GeneratorAnnuiteitProductT band = GeefAnnuiteitProduct(controller, QStringLiteral("GX"),
                                                                 GeneratorLeningVraagT{false, 120, 10, 0.0});
    EXPECT_EQ(band.lenGUID, QStringLiteral("GXANN"));
    EXPECT_FALSE(band.rente.has_value()) << "no rate for a loan-to-value above the band";
    EXPECT_TRUE(GeefAnnuiteitProduct(controller, QStringLiteral("ONBEKEND"), {}).lenGUID.isEmpty());
}

TEST_F(GeneratorProductDb, GeenRisicoverzekeringZonderModules)
{
    RisicoZoekInvoerT invoer;
    invoer.dekking = 25000.0;
    invoer.aanvang = MakeDate(1, 7, 2026);
    EXPECT_FALSE(ZoekGoedkoopsteRisicoverzekering(controller, invoer).has_value());
}

} // namespace
