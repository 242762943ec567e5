// The Goudse term-life application and offer set "rp": its rules one by one
// (medical guarantee, waiver texts, cover explanation) and the set filled
// from the current risk policy priced by its module.

#include "GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/GerapporteerdePolissen.h"
#include "reports/generator/advice/GoudseRisicoPolisVariabelen.h"
#include "reports/generator/advice/PolisStappen.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QString kGrVerklaring = QStringLiteral("Deze aanbieding geldt onder voorwaarde van een "
                                             "gunstig medisch advies. Voor de beoordeling van de "
                                             "gezondheidstoestand van de verzekerde(n) kan in "
                                             "eerste aanleg worden volstaan met een ingevulde "
                                             "gezondheidsverklaring.");
const QString kGrHuisarts = QStringLiteral(
    "Deze aanbieding geldt onder voorwaarde van een gunstig medisch advies. Voor de beoordeling "
    "van de "
    "gezondheidstoestand van de verzekerde(n) zal een keuring door de huisarts (niet de eigen "
    "huisarts) "
    "noodzakelijk zijn. De keuringskosten zijn geheel voor rekening van de maatschappij.");
const QString kGrInternist =
    QStringLiteral("Deze aanbieding geldt onder voorwaarde van een gunstig medisch advies. Voor de "
                   "beoordeling van de "
                   "gezondheidstoestand van de verzekerde(n) zal een keuring door een interist "
                   "noodzakelijk zijn. De "
                   "keuringskosten zijn geheel voor rekening van de maatschappij.");
const QString kGrVormBegin = QStringLiteral(
    "De geoffreerde verzekering is een tijdelijke kapitaalverzekering bij overlijden. De "
    "verzekering voorziet "
    "in een uitkering bij overlijden van (één van) de verzekerde(n) voor de einddatum. ");

TEST(GoudseRisicoRegels, TheMedicalGuaranteeByTheInsuredCapital)
{
    const std::pair<double, QString> gevallen[] = {
        {0, kGrVerklaring},    {150000, kGrVerklaring},   {150000.01, kGrHuisarts},
        {300000, kGrHuisarts}, {300000.01, kGrInternist}, {1000000, kGrInternist},
    };
    for (const auto &[kapitaal, tekst] : gevallen)
        EXPECT_EQ(GoudseRisicoWaarborg(kapitaal), tekst) << kapitaal;
}

TEST(GoudseRisicoRegels, TheWaiverTextsAndFlags)
{
    struct GevalT
    {
        bool een, twee;
        const char *kort;
        const char *lang;
        bool ao, ao1, ao2;
    };
    const GevalT gevallen[] = {
        {false, false, "Nee",
         "Premievrijstelling wegens arbeidsongeschiktheid is niet meeverzekerd.\r", false, false,
         false},
        {true, true, "ja, voor beiden",
         "Premievrijstelling wegens arbeidsongeschiktheid is meeverzekerd voor beide "
         "verzekerden.\r",
         true, true, true},
        {true, false, "ja, voor verzekerde 1",
         "Premievrijstelling wegens arbeidsongeschiktheid is alleen meeverzekerd voor verzekerde "
         "1.\r",
         true, true, false},
        {false, true, "ja, voor verzekerde 2",
         "Premievrijstelling wegens arbeidsongeschiktheid is alleen meeverzekerd voor verzekerde "
         "2.\r",
         true, false, true},
    };
    for (const GevalT &g : gevallen) {
        const GoudseRisicoPremieVrijT r = GoudseRisicoPremieVrij(g.een, g.twee);
        EXPECT_EQ(r.kort, QString::fromUtf8(g.kort));
        EXPECT_EQ(r.lang, QString::fromUtf8(g.lang));
        EXPECT_EQ(r.ao, g.ao);
        EXPECT_EQ(r.ao1, g.ao1);
        EXPECT_EQ(r.ao2, g.ao2);
    }
}

TEST(GoudseRisicoRegels, TheCoverExplanationByItsPosition)
{
    EXPECT_EQ(
        GoudseRisicoVormLang(0, 120000, 15, 0, 0),
        kGrVormBegin +
            QStringLiteral("Het verzekerd kapitaal blijft gedurende de gehele looptijd gelijk."));
    const QString lineair = GoudseRisicoVormLang(1, 120000, 15, 0, 0);
    EXPECT_TRUE(lineair.startsWith(
        kGrVormBegin +
        QStringLiteral("Het verzekerd kapitaal daalt jaarlijks met een vast bedrag.")));
    EXPECT_TRUE(lineair.endsWith(QStringLiteral("van de verzekering en bedraagt € 8.000")))
        << lineair.toStdString();
    // Months count as part of a year: 120000 over 12 years and 6 months.
    EXPECT_TRUE(
        GoudseRisicoVormLang(1, 120000, 12, 6, 0).endsWith(QStringLiteral("bedraagt € 9.600")));
    // A term of nothing: no amount rather than a division by nothing.
    EXPECT_TRUE(GoudseRisicoVormLang(1, 120000, 0, 0, 0)
                    .endsWith(QStringLiteral("van de verzekering en bedraagt ")));
    // The annuity percentage with its decimals (mended: 5.9 printed "5%").
    EXPECT_TRUE(GoudseRisicoVormLang(2, 120000, 15, 0, 5.9)
                    .endsWith(QStringLiteral("annuïteitspercentage van 5,9%")));
    EXPECT_TRUE(GoudseRisicoVormLang(2, 120000, 15, 0, 5)
                    .endsWith(QStringLiteral("annuïteitspercentage van 5%")));
    EXPECT_TRUE(GoudseRisicoVormLang(2, 120000, 15, 0, 4.25).endsWith(QStringLiteral("van 4,25%")));
    EXPECT_EQ(GoudseRisicoVormLang(3, 120000, 15, 0, 5), QString());
}

TEST(GoudseRisicoRegels, TheProgramInstallsTheRoutine)
{
    EXPECT_TRUE(static_cast<bool>(ProgrammaPolisStappen().GoudseRisicoPolis));
}

// The Goudse term-life module: three covers, a premium split with the waiver
// surcharges and risk premiums per insured.
class GrModuleT : public VerzekeringBlackboxT
{
public:
    // The starting position asked goes to aPositie (the module is freed by
    // the routine).
    GrModuleT(bool aWeigert, int &aPositie) : fWeigert(aWeigert), fPositie(aPositie)
    {
        info().infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"),
                                      QStringLiteral("Lineair dalend"),
                                      QStringLiteral("Annuitair dalend")};
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("GDSRIS");
        info.naam = QStringLiteral("Goudse risico");
        info.vorm = 4;
        return info;
    }
    QString GetVersie() const override { return QStringLiteral("7.2"); }
    int bereken(int aPositie) override
    {
        fPositie = aPositie;
        if (fWeigert)
            return weiger(QStringLiteral("Geen premie voor deze leeftijd"));
        UitvoerT &u = uitvoerDirect();
        u.uitvoerPremie = 60;
        u.uitvoerOpslagVerz1 = 4;
        u.uitvoerOpslagVerz2 = 3;
        u.uitvoerRisicoPremieClient = 30;
        u.uitvoerRisicoPremiePartner = 23;
        return 0;
    }

private:
    bool fWeigert;
    int &fPositie;
};

class GoudseRisicoTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        advies().Ingangsdatum.setValue(MakeDate(1, 4, 2027));
        polis.Product.setValue(QStringLiteral("GDSRIS"));
        polis.Verzekerden.setValue(0);
        polis.Termijn.setValue(termijnMaand);
        polis.Looptijd.setValue(15);
        polis.LooptijdPremie.setValue(10);
        polis.LooptijdPremieInMnd.setValue(6);
        polis.DekkingClient.setValue(QStringLiteral("Lineair dalend"));
        polis.BedragClient.setValue(120000);
    }

    // The set after a fill on a template with the bookmarks (the first call
    // makes the generator); none when the routine prepared none.
    DocVarGoudseRisicoVerzekeringT *vul(QStringList someBladwijzers = {
                                            QStringLiteral("RisicoPolisOfferte")})
    {
        if (!generator) {
            opname = std::make_unique<GeneratorOpnameT>(std::move(someBladwijzers));
            opname->diensten.MaakVerzekeringModule = [this](const QString &) {
                ++gemaakt;
                return std::make_unique<GrModuleT>(weigert, positie);
            };
            generator =
                opname->generator(QStringLiteral("GoudseRisico.dotx"), *dossier, &advies(), &cache);
            generator->HuidigeRisicoPolis = &polis;
        }
        FillRisicoPolisVariables(*generator);
        return static_cast<DocVarGoudseRisicoVerzekeringT *>(
            cache.DocVar().SubSet(DocVarT::kSlotGoudseRisicoVerzekering));
    }

    RisicoVerzekeringDataT polis;
    bool weigert = false;
    int gemaakt = 0;
    int positie = -1;
    UitvoerCacheT cache;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
};

TEST_F(GoudseRisicoTest, WithoutTheBookmarksNoModuleIsMade)
{
    EXPECT_EQ(vul({QStringLiteral("DocVarGoudseRisico")}), nullptr);
    EXPECT_EQ(gemaakt, 0);
}

TEST_F(GoudseRisicoTest, AModuleThatCannotPriceShowsItsTextAndPreparesNoSet)
{
    weigert = true;
    EXPECT_EQ(vul({QStringLiteral("RisicoPolisAanvraag")}), nullptr);
    EXPECT_EQ(opname->meldingen->meldingen,
              QStringList{QStringLiteral("Mededeling|Geen premie voor deze leeftijd")});
}

TEST_F(GoudseRisicoTest, AClientPolicyWithWaiverForTheClient)
{
    polis.VrijAOClient.setValue(true);
    // The partner's waiver does not count on a policy on the client.
    polis.VrijAOPartner.setValue(true);
    const DocVarGoudseRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(positie, 22);
    EXPECT_EQ(s->bbversie, QStringLiteral("7.2"));
    EXPECT_EQ(s->AantalVerzekerden, 1);
    EXPECT_EQ(s->Naam1, QStringLiteral("Kees Referentie"));
    EXPECT_EQ(s->d_Geboortedatum1, MakeDate(1, 6, 1986));
    EXPECT_TRUE(s->GeslachtMan1);
    EXPECT_EQ(s->Naam2, QString());
    EXPECT_TRUE(s->NietRokersKorting);
    EXPECT_EQ(s->PremieVrij, QStringLiteral("ja, voor verzekerde 1"));
    EXPECT_TRUE(s->AOverz);
    EXPECT_TRUE(s->AOverz1);
    EXPECT_FALSE(s->AOverz2);
    EXPECT_EQ(s->Waarborg, kGrVerklaring);
    EXPECT_EQ(s->d_ingangsdatum, MakeDate(1, 4, 2027));
    EXPECT_EQ(s->d_einddatum, MakeDate(1, 4, 2042));
    EXPECT_EQ(s->d_einddatumpremie, MakeDate(1, 10, 2037));
    EXPECT_EQ(s->Looptijd, 15);
    EXPECT_EQ(s->LooptijdPremie, 10);
    EXPECT_EQ(s->Verzekeringvorm, QStringLiteral("Lineair dalend"));
    EXPECT_TRUE(s->VerzekeringvormLang.endsWith(QStringLiteral("bedraagt € 8.000")));
    EXPECT_EQ(s->b_VerzekerdKapitaal, 120000);
    EXPECT_EQ(s->Termijn, QStringLiteral("maand"));
    // Only the first insured's surcharge comes off the premium.
    EXPECT_EQ(s->c_PremieTotaal, 60);
    EXPECT_EQ(s->c_Premie, 56);
    EXPECT_EQ(s->c_OpslagVerz, 4);
    EXPECT_EQ(s->c_OpslagVerz1, 4);
    EXPECT_EQ(s->c_OpslagVerz2, 3);
    EXPECT_EQ(s->c_Risicopremieverz1, 30);
    EXPECT_EQ(s->c_Risicopremieverz2, 23);
    EXPECT_TRUE(s->Filled);
}

TEST_F(GoudseRisicoTest, BothInsuredWithWaiverForBoth)
{
    polis.Verzekerden.setValue(2);
    polis.VrijAOClient.setValue(true);
    polis.VrijAOPartner.setValue(true);
    polis.BedragClient.setValue(300000.01);
    polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    HuidigeSituatieFieldT &situatie = dossier->HuidigeSituatie;
    situatie.getAlgemeneGegevens().getAnalyseAlgemeen().PartnerGegevens.Roker.setValue(true);
    const DocVarGoudseRisicoVerzekeringT *s = vul({QStringLiteral("RisicoPolisAanvraag")});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->AantalVerzekerden, 2);
    EXPECT_EQ(s->Naam1, QStringLiteral("Kees Referentie"));
    EXPECT_EQ(s->Naam2, QStringLiteral("Anna Referentie"));
    EXPECT_EQ(s->d_Geboortedatum2, MakeDate(1, 3, 1988));
    EXPECT_FALSE(s->GeslachtMan2);
    EXPECT_FALSE(s->NietRokersKorting);
    EXPECT_EQ(s->PremieVrij, QStringLiteral("ja, voor beiden"));
    EXPECT_EQ(s->PremieVrijLang, QStringLiteral("Premievrijstelling wegens arbeidsongeschiktheid "
                                                "is meeverzekerd voor beide verzekerden.\r"));
    EXPECT_TRUE(s->AOverz && s->AOverz1 && s->AOverz2);
    EXPECT_EQ(s->Waarborg, kGrInternist);
    EXPECT_TRUE(
        s->VerzekeringvormLang.endsWith(QStringLiteral("gedurende de gehele looptijd gelijk.")));
    // The total less both surcharges.
    EXPECT_EQ(s->c_Premie, 53);
    EXPECT_EQ(s->c_OpslagVerz, 7);
}

TEST_F(GoudseRisicoTest, APolicyOnThePartnerAloneWritesThePartnerAsInsured1)
{
    // Mended: the amount, the cover and the waiver are the partner's, as
    // insured 1, not the client's side of the policy and "verzekerde 2".
    polis.Verzekerden.setValue(1);
    polis.BedragClient.setValue(0);
    polis.DekkingClient.setValue(QString());
    polis.BedragPartner.setValue(250000);
    polis.DekkingPartner.setValue(QStringLiteral("Annuitair dalend"));
    polis.AnnPercPartner.setValue(5.9);
    polis.VrijAOPartner.setValue(true);
    const DocVarGoudseRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->AantalVerzekerden, 1);
    EXPECT_EQ(s->Naam1, QStringLiteral("Anna Referentie"));
    EXPECT_FALSE(s->GeslachtMan1);
    EXPECT_EQ(s->Naam2, QString());
    EXPECT_EQ(s->b_VerzekerdKapitaal, 250000);
    EXPECT_EQ(s->Waarborg, kGrHuisarts);
    EXPECT_EQ(s->PremieVrij, QStringLiteral("ja, voor verzekerde 1"));
    EXPECT_TRUE(s->AOverz1);
    EXPECT_FALSE(s->AOverz2);
    EXPECT_EQ(s->c_Premie, 56);
    EXPECT_EQ(s->Verzekeringvorm, QStringLiteral("Annuitair dalend"));
    EXPECT_TRUE(s->VerzekeringvormLang.endsWith(QStringLiteral("annuïteitspercentage van 5,9%")));
}

TEST_F(GoudseRisicoTest, ACoverTheModuleDoesNotListLeavesTheExplanationEmpty)
{
    polis.DekkingClient.setValue(QStringLiteral("Eigen verloop"));
    const DocVarGoudseRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Verzekeringvorm, QStringLiteral("Eigen verloop"));
    EXPECT_EQ(s->VerzekeringvormLang, QString());
}

TEST_F(GoudseRisicoTest, ASecondCallChangesNothing)
{
    vul();
    polis.BedragClient.setValue(500000);
    polis.VrijAOClient.setValue(true);
    const DocVarGoudseRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->b_VerzekerdKapitaal, 120000);
    EXPECT_EQ(s->Waarborg, kGrVerklaring);
    EXPECT_EQ(s->PremieVrij, QStringLiteral("Nee"));
}

TEST_F(GoudseRisicoTest, ThePoliciesBlockReachesTheSetForAGoudsePolicyUnderALoanPart)
{
    HypotheekBerekeningItemDataT &item = dossier->Scenarios.addNew();
    item.ArrangementId.setValue(QStringLiteral("REF"));
    HypConstructieItemDataT &constructie = item.HypotheekConstructie.getHypConstructie();
    for (int i = 0; i < 2; ++i)
        constructie.LeningDelen.addNew().Arrangement.setValue(QStringLiteral("REF"));
    RisicoVerzekeringDataT &p =
        constructie.LeningDelen.getItems(1).RisicoVerzekering.getRisicoVerzekering();
    p.Product.setValue(QStringLiteral("GDSRIS"));
    p.Verzekerden.setValue(0);
    p.Looptijd.setValue(10);
    p.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    p.BedragClient.setValue(175000);
    GeneratorOpnameT pass(
        {QStringLiteral("DocVarGoudseRisico"), QStringLiteral("RisicoPolisAanvraag")});
    pass.diensten.MaakVerzekeringModule = [this](const QString &) {
        return std::make_unique<GrModuleT>(false, positie);
    };
    const auto g = pass.generator(QStringLiteral("GoudseRisico.dotx"), *dossier, &item, &cache);
    g->DocVar().Attach(&g->Report(), nullptr);
    FillGerapporteerdePolissen(*g, ProgrammaPolisStappen());
    const auto *s = static_cast<DocVarGoudseRisicoVerzekeringT *>(
        cache.DocVar().SubSet(DocVarT::kSlotGoudseRisicoVerzekering));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g->HuidigeRisicoPolis, &p);
    EXPECT_EQ(s->b_VerzekerdKapitaal, 175000);
    EXPECT_EQ(s->Waarborg, kGrHuisarts);
    EXPECT_EQ(positie, 22);
}

} // namespace
