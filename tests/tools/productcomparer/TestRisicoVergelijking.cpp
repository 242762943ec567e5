// The comparer's person data and its term-life tab without the window:
// the start values with and without a dossier, which products are listed,
// what each module is given, the cells of a row and the overview.

#include "tests/tools/productcomparer/VergelijkerTestSupport.h"

#include "model/ModelDossier.h"
#include "tools/productcomparer/VergelijkerOverzicht.h"

#include <QFileInfo>

namespace {

using namespace vergelijker_test;

class RisicoVergelijking : public VergelijkerTest
{
protected:
    // The rows of a run by product code (the row's product name is the code's test name).
    std::vector<RisicoVergelijkingRijT> vergelijk(const RisicoVergelijkingInvoerT &anInvoer)
    {
        std::vector<RisicoVergelijkingRijT> rijen;
        VergelijkRisicoverzekeringen(anInvoer, bron(), {{}, [&](const RisicoVergelijkingRijT &r) { rijen.push_back(r); }});
        return rijen;
    }
    // Names the products after their codes, so rows can be found by code.
    void noemNaarCode()
    {
        for (auto &[code, product] : risico_test::producten())
            product.naam = code;
    }
    static const RisicoVergelijkingRijT *rij(const std::vector<RisicoVergelijkingRijT> &someRijen, const QString &aCode)
    {
        for (const RisicoVergelijkingRijT &r : someRijen)
            if (VergelijkerZichtbareTekst(r.verzekering) == aCode)
                return &r;
        return nullptr;
    }
    RisicoVergelijkingInvoerT invoer(int aVerzekerden)
    {
        RisicoVergelijkingInvoerT in;
        in.gegevens = VergelijkerGegevens(nullptr);
        in.gegevens.heeftPartner = aVerzekerden != 0;
        in.verzekerden = aVerzekerden;
        return in;
    }
};

TEST_F(RisicoVergelijking, WithoutADossierAManAndAWomanBornOnTheFirstOf1980)
{
    const VergelijkerGegevensT g = VergelijkerGegevens(nullptr);
    EXPECT_EQ(g.client.geslacht, 0);
    EXPECT_EQ(g.partner.geslacht, 1);
    EXPECT_EQ(g.client.geboorteDatum, MakeDate(1, 1, 1980));
    EXPECT_EQ(g.partner.geboorteDatum, MakeDate(1, 1, 1980));
    EXPECT_FALSE(g.heeftPartner);
    EXPECT_EQ(g.looptijd, 30);
    EXPECT_EQ(g.looptijdPremie, 30);
    EXPECT_EQ(g.verzekerden, 0);
    EXPECT_EQ(g.uitkeringBijOverlijden, 200000);
    EXPECT_EQ(g.uitkeringBijLeven, 200000);
    EXPECT_EQ(g.dekkingsmethode, 1);
    EXPECT_EQ(VergelijkerVerzekerdenKeuzes(false), QList<int>{0});
    EXPECT_EQ(VergelijkerVerzekerdenKeuzes(true), (QList<int>{0, 1, 2}));
    EXPECT_EQ(VergelijkerVerzekerdenStandaard(true), 2);
}

TEST_F(RisicoVergelijking, ADossierGivesItsPersonsAndAMissingBirthDateBecomes1980)
{
    NewDossierDataT dossier;
    AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen();
    a.ClientGegevens.Geslacht.setValue(1);
    a.ClientGegevens.Roker.setValue(true);
    a.ClientGegevens.Lengte.setValue(168);
    a.BurgerlijkeStaat.setValue(0);
    a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(3, 4, 1985));
    const VergelijkerGegevensT g = VergelijkerGegevens(&dossier);
    EXPECT_EQ(g.client.geboorteDatum, MakeDate(1, 1, 1980));
    EXPECT_EQ(g.client.geslacht, 1);
    EXPECT_TRUE(g.client.roker);
    EXPECT_EQ(g.client.lengte, 168);
    EXPECT_EQ(g.partner.geboorteDatum, MakeDate(3, 4, 1985));
    EXPECT_TRUE(g.heeftPartner);
    EXPECT_EQ(g.verzekerden, 2);
}

TEST_F(RisicoVergelijking, BothInsuredSkipTheOneLifeProductTheClientAloneTheTwoLivesOne)
{
    noemNaarCode();
    const auto beiden = vergelijk(invoer(2));
    EXPECT_EQ(rij(beiden, QStringLiteral("FLRRN")), nullptr);
    ASSERT_NE(rij(beiden, QStringLiteral("FLRR2L")), nullptr);
    EXPECT_FALSE(rij(beiden, QStringLiteral("FLRR2L"))->premie.isEmpty());
    const auto client = vergelijk(invoer(0));
    EXPECT_NE(rij(client, QStringLiteral("FLRRN")), nullptr);
    EXPECT_EQ(rij(client, QStringLiteral("FLRR2L")), nullptr);
}

TEST_F(RisicoVergelijking, OnlyProductsMarkedForTheComparerAreListed)
{
    noemNaarCode();
    const auto rijen = vergelijk(invoer(0));
    // Test modules whose product record is not marked, or that the comparer
    // never lists, have no row.
    for (const char *code : {"TAFOVR", "ERMORV", "KBORV", "DELALDP"})
        EXPECT_EQ(rij(rijen, QString::fromLatin1(code)), nullptr) << code;
    for (const char *code : {"TSTRV", "GDSRIS", "CHRP", "AEGOVR", "NNRIS", "WFORV"})
        EXPECT_NE(rij(rijen, QString::fromLatin1(code)), nullptr) << code;
    // The picture and name cell of a product with an insurer record.
    const RisicoVergelijkingRijT *tstrv = rij(rijen, QStringLiteral("TSTRV"));
    ASSERT_NE(tstrv, nullptr);
    const BlackboxMaatschappijP polder = vergelijkerController().GetMaatschappij(320);
    ASSERT_TRUE(polder);
    EXPECT_EQ(tstrv->verzekering, QStringLiteral("##") + kLogos + polder->getIconNaam() + QStringLiteral("##TSTRV"));
    EXPECT_EQ(tstrv->versie, QString::fromLatin1(VerzekeringBlackboxT::kStandaardVersie));
    EXPECT_EQ(rij(rijen, QStringLiteral("WFORV"))->opmerking, QStringLiteral("Variabele jaar premie (stijgt jaarlijks)"));
}

TEST_F(RisicoVergelijking, DecreasingCoverWithAegonPaysPremiumFiveYearsShorter)
{
    InvoerT &aegon = volg(QStringLiteral("AEGOVR"));
    RisicoVergelijkingInvoerT in = invoer(0);
    in.dekkingsmethode = 4;
    vergelijk(in);
    EXPECT_EQ(aegon.invoerMaandenLooptijd, 360);
    EXPECT_EQ(aegon.invoerMaandenLooptijdPremieBetalen, 300);
    EXPECT_EQ(aegon.invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    EXPECT_EQ(aegon.invoerAanvangstDatum, MakeDate(1, 7, 2026));
    EXPECT_FALSE(aegon.invoerVerpand) << "the comparer pledges nothing";
}

TEST_F(RisicoVergelijking, PremiumsLineUpAfterTheEuroSign)
{
    noemNaarCode();
    risico_test::producten()[QStringLiteral("TSTRV")].premie = 9.5;
    risico_test::producten()[QStringLiteral("CHRP")].premie = 123.45;
    const auto rijen = vergelijk(invoer(0));
    EXPECT_EQ(rij(rijen, QStringLiteral("TSTRV"))->premie, QStringLiteral("€   9,50"));
    EXPECT_EQ(rij(rijen, QStringLiteral("CHRP"))->premie, QStringLiteral("€ 123,45"));
}

TEST_F(RisicoVergelijking, AModuleWithoutTheChosenCourseSaysSoAndOneThatRaisesHasNoCore)
{
    noemNaarCode();
    risico_test::producten()[QStringLiteral("TSTRV")].dekkingen = {{QStringLiteral("Gelijkblijvend"), 2, 0}};
    risico_test::producten()[QStringLiteral("CHRP")].gooit = true;
    RisicoVergelijkingInvoerT in = invoer(0);
    in.dekkingsmethode = 6;
    const auto rijen = vergelijk(in);
    EXPECT_EQ(rij(rijen, QStringLiteral("TSTRV"))->opmerking, QStringLiteral("Ondersteunt dekkingsmethode niet"));
    EXPECT_TRUE(rij(rijen, QStringLiteral("TSTRV"))->premie.isEmpty());
    EXPECT_EQ(rij(rijen, QStringLiteral("CHRP"))->opmerking, QStringLiteral("rekenkern niet aanwezig"));
}

TEST_F(RisicoVergelijking, AWomanWithoutLengthAndWeightReachesTheModuleAs171And70)
{
    InvoerT &tstrv = volg(QStringLiteral("TSTRV"));
    RisicoVergelijkingInvoerT in = invoer(0);
    in.gegevens.client.geslacht = 1;
    vergelijk(in);
    EXPECT_EQ(tstrv.invoerLengteClient, 171);
    EXPECT_EQ(tstrv.invoerGewichtClient, 70);
    EXPECT_EQ(tstrv.invoerLengtePartner, 171) << "the partner is the default woman";
}

TEST_F(RisicoVergelijking, TheOverviewForThePartnerShowsOnlyThePartnerAsTheInsured)
{
    RisicoVergelijkingInvoerT in = invoer(1);
    in.gegevens.partner.geboorteDatum = MakeDate(3, 4, 1985);
    in.gegevens.partner.lengte = 165;
    in.gegevens.client.geboorteDatum = MakeDate(5, 6, 1975);
    const auto punten = RisicoUitgangspunten(in, MakeDate(1, 7, 2026));
    const auto waarde = [&](const QString &aLabel) {
        for (const VergelijkerUitgangspuntT &p : punten)
            if (p.first == aLabel)
                return p.second;
        return QStringLiteral("<geen>");
    };
    EXPECT_EQ(waarde(QStringLiteral("Ingangsdatum verzekering")), QStringLiteral("01-07-2026"));
    EXPECT_EQ(waarde(QStringLiteral("Looptijd verzekering")), QStringLiteral("30 jaar"));
    EXPECT_EQ(waarde(QStringLiteral("Geboortedatum verzekerde")), QStringLiteral("03-04-1985"));
    EXPECT_EQ(waarde(QStringLiteral("Geslacht verzekerde")), QStringLiteral("Vrouw"));
    EXPECT_EQ(waarde(QStringLiteral("Lengte verzekerde")), QStringLiteral("165 cm"));
    EXPECT_EQ(waarde(QStringLiteral("Geboortedatum medeverzekerde")), QStringLiteral("<geen>"));
    for (const VergelijkerUitgangspuntT &p : punten)
        EXPECT_NE(p.second, QStringLiteral("05-06-1975")) << "no data of the client";
    EXPECT_EQ(waarde(QStringLiteral("Dalingspercentage")), QStringLiteral("<geen>"));
    in.verzekerden = 2;
    in.dekkingsmethode = 6;
    const auto beiden = RisicoUitgangspunten(in, MakeDate(1, 7, 2026));
    EXPECT_TRUE(std::any_of(beiden.begin(), beiden.end(), [](const VergelijkerUitgangspuntT &p) {
        return p.first == QStringLiteral("Geboortedatum medeverzekerde") && p.second == QStringLiteral("03-04-1985");
    }));
    EXPECT_TRUE(std::any_of(beiden.begin(), beiden.end(), [](const VergelijkerUitgangspuntT &p) {
        return p.first == QStringLiteral("Dalingspercentage") && p.second == QStringLiteral("7%");
    }));
}

TEST_F(RisicoVergelijking, TheOverviewEscapesEveryOutsideTextAndDropsThePicturePaths)
{
    VergelijkerOverzichtT o;
    o.kop = RisicoOverzichtKop();
    o.uitgangspunten = {{QStringLiteral("Geslacht verzekerde"), QStringLiteral("Man")}};
    o.kolommen = {QStringLiteral("Verzekering"), QStringLiteral("Premie"), QStringLiteral("Opmerking")};
    o.rijen << QStringList{QStringLiteral("##/logos/a.png##Polis <script>x</script>"), QStringLiteral("€   9,50"),
                           QString()};
    const QString html = VergelijkerHtml(o);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<HTML><body bgcolor=#E3F1FE")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Premievergelijk overlijdensrisicoverzekeringen</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Houdt u hiermee rekening bij het adviseren van uw klant.</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Polis &lt;script&gt;x&lt;/script&gt;</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("/logos/")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&#8364;   9,50</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&nbsp</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td  bgcolor=#9CC0E2 align=\"left\">Premie</td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</body></HTML>")));
}

TEST_F(RisicoVergelijking, OverviewsLiveInTheWindowsOwnFolderAndGoWithIt)
{
    QString map;
    QString bestand;
    {
        QStringList geopendHier;
        VergelijkerOverzichtMapT overzichten([&](const QString &aPad) {
            geopendHier << aPad;
            return true;
        });
        map = overzichten.map();
        bestand = overzichten.toon(QStringLiteral("<HTML></HTML>"));
        EXPECT_EQ(geopendHier, QStringList{bestand});
        EXPECT_TRUE(bestand.startsWith(map));
        EXPECT_TRUE(map.startsWith(PrivateTempFiles::runFolder())) << "never the shared temporary folder";
        EXPECT_TRUE(bestand.endsWith(QStringLiteral(".html")));
        EXPECT_TRUE(QFileInfo::exists(bestand));
    }
    EXPECT_FALSE(QFileInfo::exists(bestand));
    EXPECT_FALSE(QFileInfo::exists(map));
}

TEST_F(RisicoVergelijking, TheProgressRunsFromFiveToAHundred)
{
    EXPECT_EQ(VergelijkerVoortgang(0, 20), 5);
    EXPECT_EQ(VergelijkerVoortgang(10, 20), 52);
    EXPECT_EQ(VergelijkerVoortgang(20, 20), 100);
}

} // namespace
