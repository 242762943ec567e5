// The Goudse investment-account set "bl": which account it describes, what
// the module is loaded with, and the projection of the balance variant.

#include "GeneratorTestSupport.h"

#include "tests/products/ProductDbTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/BeleggingBlackbox.h"
#include "reports/generator/advice/AdviesVariabelen.h"
#include "reports/generator/advice/GoudseBeleggingVariabelen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace generator_test;

// What a module was loaded with and whether it projected, kept when the
// routine has freed it.
struct GbOpnameT
{
    int gemaakt = 0;
    int berekend = 0;
    TDateTime datumAanvang = 0;
    int looptijdMaanden = 0;
    double eersteInleg = 0;
    double rendement = 0;
    std::vector<TStortEnOnttrek> stortingen;
    std::vector<double> deelnames;
};

// An investment module with two funds whose projection gives each scenario
// its own figures.
class GbModuleT : public BeleggingBlackboxT
{
public:
    GbModuleT(GbOpnameT &anOpname, QString aWeiger)
        : BeleggingBlackboxT(sharedTestProductDb()), fOpname(anOpname), fWeiger(std::move(aWeiger))
    {
        Code = QStringLiteral("BRGDS");
        for (const char *naam : {"Defensief", "Offensief"}) {
            BlackBoxFondsT f;
            f.Naam = QString::fromLatin1(naam);
            f.Code = QStringLiteral("C-") + f.Naam;
            // The fund as the product database gives it.
            f.FondsRendement[BlackBoxFondsT::Historisch] = {7.5, 6.5};
            f.FondsRendement[BlackBoxFondsT::Pessimistisch] = {0, 0.5};
            f.FondsRendement[BlackBoxFondsT::Standaard4] = {0, 3.0};
            FondsController.voegToe(f);
        }
    }
    ~GbModuleT() override
    {
        fOpname.datumAanvang = DatumAanvang;
        fOpname.looptijdMaanden = LooptijdMaanden;
        fOpname.eersteInleg = EersteInleg;
        fOpname.rendement = ZelfgekozenRendement;
        fOpname.stortingen = Stortingen;
        fOpname.deelnames.clear();
        for (const BlackBoxFondsT &f : FondsController.fondsen())
            fOpname.deelnames.push_back(f.Deelname);
    }
    int Bereken() override
    {
        ++fOpname.berekend;
        if (!fWeiger.isEmpty()) {
            foutmelding = fWeiger;
            return 1;
        }
        for (BlackBoxFondsT &f : FondsController.fondsen()) {
            if (f.Deelname <= 0)
                continue;
            f.KapitaalKeuze = 50000;
            f.KapitaalPessimistisch = 30000;
            f.KapitaalStandaard = 40000;
            f.KapitaalGemiddeld = 60000;
            f.FondsRendement[BlackBoxFondsT::Keuze] = {ZelfgekozenRendement, 5.1};
            f.FondsRendement[BlackBoxFondsT::Pessimistisch] = {2.0, 1.1};
            f.FondsRendement[BlackBoxFondsT::Standaard4] = {4.0, 3.1};
            f.FondsRendement[BlackBoxFondsT::Historisch] = {8.0, 7.1};
        }
        return 0;
    }

private:
    GbOpnameT &fOpname;
    QString fWeiger;
};

class GoudseBeleggingTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        item = &dossier->Scenarios.addNew();
        item->Ingangsdatum.setValue(MakeDate(10, 3, 2027));
        for (int i = 0; i < 5; ++i)
            item->HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
        SetGoudseBeleggingBron([this](const QString &aCode) -> std::unique_ptr<BeleggingBlackboxT> {
            ++modules.gemaakt;
            codes << aCode;
            return std::make_unique<GbModuleT>(modules, weiger);
        });
    }
    void TearDown() override { SetGoudseBeleggingBron(nullptr); }

    BeleggingsrekeningDataT &rekening(int n, double anEinddoel)
    {
        BeleggingsrekeningDataT &r = item->HypotheekConstructie.getHypConstructie()
                                         .LeningDelen.getItems(n - 1)
                                         .BelegingsRekening.getBeleggingsrekening();
        r.Product.setValue(QStringLiteral("BRGDS"));
        r.Einddoel.setValue(anEinddoel);
        r.Looptijd.setValue(20);
        r.LooptijdInMnd.setValue(6);
        r.Rente.setValue(6);
        r.RisicoProfielGekozen.setValue(QStringLiteral("Offensief"));
        r.RisicoProfielWizard.setValue(QStringLiteral("Offensief"));
        r.AntwoordenRisicoProfiel.setValue(QStringLiteral("1;2;3;"));
        return r;
    }
    static void storting(BeleggingsrekeningDataT &r, const QString &anOmschrijving, int aSoort,
                         int aTermijn, double aBedrag, TDateTime aDatum = 0)
    {
        ExtraStortingDataT &e = r.ExtraStortingen.addNew();
        e.Omschrijving.setValue(anOmschrijving);
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
        e.BeginDatum.setValue(aDatum);
    }

    // The set after a fill on a template with the markers (the first call
    // makes the generator); none when the routine prepared none.
    DocVarGoudseBeleggingT *vul(QStringList someMarkers = {QStringLiteral("DocVarGoudseBeleg")})
    {
        if (!generator) {
            opname = std::make_unique<GeneratorOpnameT>(std::move(someMarkers));
            generator = opname->generator(QStringLiteral("Goudse.dotx"), *dossier, item, &cache);
        }
        FillGoudseBeleggingVariables(*generator);
        return static_cast<DocVarGoudseBeleggingT *>(
            cache.DocVar().SubSet(DocVarT::kSlotGoudseBelegging));
    }

    HypotheekBerekeningItemDataT *item = nullptr;
    GbOpnameT modules;
    QString weiger;
    QStringList codes;
    UitvoerCacheT cache;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
};

const double kGbEffectief6 = (std::pow(1.005, 12) - 1) * 100;

TEST(GoudseBeleggingRegels, AStartAfterThe25thMovesToTheFirstOfTheNextMonth)
{
    const std::pair<TDateTime, TDateTime> gevallen[] = {
        {MakeDate(25, 3, 2027), MakeDate(25, 3, 2027)},
        {MakeDate(26, 3, 2027), MakeDate(1, 4, 2027)},
        {MakeDate(28, 2, 2027), MakeDate(1, 3, 2027)},
        {MakeDate(31, 12, 2027), MakeDate(1, 1, 2028)},
        {MakeDate(1, 5, 2027), MakeDate(1, 5, 2027)},
    };
    for (const auto &[datum, start] : gevallen)
        EXPECT_EQ(GoudseBeleggingStartdatum(datum), start) << datum;
}

TEST_F(GoudseBeleggingTest, AccountsUnderLoanParts1And3FillFromLoanPart3)
{
    rekening(1, 11111);
    rekening(3, 33333);
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->b_KeuzeKapitaal, 33333);
    EXPECT_EQ(codes, QStringList{QStringLiteral("BRGDS")});
    EXPECT_TRUE(s->Filled);
}

TEST_F(GoudseBeleggingTest, AnAccountOnlyUnderLoanPart4FillsNothing)
{
    rekening(4, 44444);
    EXPECT_EQ(vul({QStringLiteral("DocVarGoudseBeleg"), QStringLiteral("DocVarGoudseBelegSaldo")}),
              nullptr);
    EXPECT_EQ(modules.gemaakt, 0);
}

TEST_F(GoudseBeleggingTest, AnotherProductOrATemplateWithoutTheMarkersFillsNothing)
{
    rekening(2, 22222).Product.setValue(QStringLiteral("BRAEG"));
    EXPECT_EQ(vul(), nullptr);
    rekening(2, 22222);
    generator.reset();
    EXPECT_EQ(vul({QStringLiteral("DocVarGoudseFlexx")}), nullptr);
    EXPECT_EQ(modules.gemaakt, 0);
}

TEST_F(GoudseBeleggingTest, TheAccountsOwnFiguresWithoutTheBalanceVariant)
{
    BeleggingsrekeningDataT &r = rekening(2, 80000);
    r.RisicoProfielWizard.setValue(QStringLiteral("Defensief"));
    const DocVarGoudseBeleggingT *s = vul({QStringLiteral("DocVarGoudseBelegIfExist")});
    ASSERT_NE(s, nullptr);
    const TDateTime start = MakeDate(10, 3, 2027);
    EXPECT_EQ(s->d_Startdatum, start);
    EXPECT_EQ(s->d_einddatum, MakeDate(10, 9, 2047));
    EXPECT_EQ(s->d_PeriodiekeStortingStartdatum, MakeDate(10, 4, 2027));
    EXPECT_TRUE(s->PeriodiekeStortingJaNee);
    EXPECT_EQ(s->Termijn, QStringLiteral("maand"));
    EXPECT_TRUE(s->BelegProfielKeuzeGedaan);
    // The adviser chose another fund than the questionnaire gave.
    EXPECT_FALSE(s->BelegProfielGekozen);
    EXPECT_EQ(s->Fondsnaam, QStringLiteral("Offensief"));
    EXPECT_EQ(s->Fondscode, QStringLiteral("C-Offensief"));
    EXPECT_NEAR(s->keuzeperc, kGbEffectief6, 1e-9);
    EXPECT_NEAR(s->keuzeperc, 6.1678, 1e-4);
    // No projection: the returns of the fund as the module loaded it.
    EXPECT_EQ(modules.berekend, 0);
    EXPECT_EQ(s->HistPerc, 7.5);
    EXPECT_EQ(s->HistPercNetto, 6.5);
    EXPECT_EQ(s->PessPercNetto, 0.5);
    EXPECT_EQ(s->StandaardPercNetto, 3.0);
    EXPECT_EQ(s->b_KeuzeKapitaal, 80000);
    EXPECT_EQ(s->b_pessKapitaal, -999);
    EXPECT_EQ(s->KeuzePercNetto, -999);
}

TEST_F(GoudseBeleggingTest, AStartOnThe28thGivesTheModuleTheFirstOfNextMonth)
{
    item->Ingangsdatum.setValue(MakeDate(28, 3, 2027));
    rekening(1, 10000);
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->d_Startdatum, MakeDate(28, 3, 2027));
    EXPECT_EQ(s->d_PeriodiekeStortingStartdatum, MakeDate(28, 4, 2027));
    EXPECT_EQ(modules.datumAanvang, MakeDate(1, 4, 2027));
    EXPECT_EQ(modules.looptijdMaanden, 246);
}

TEST_F(GoudseBeleggingTest, TheModuleGetsTheDepositsRateAndChosenFund)
{
    BeleggingsrekeningDataT &r = rekening(1, 10000);
    storting(r, QStringLiteral("Aanvangstorting"), 0, 0, 5000, MakeDate(10, 3, 2027));
    storting(r, QStringLiteral("Maandelijks"), 0, 1, 150, MakeDate(10, 4, 2027));
    storting(r, QStringLiteral("Afkoopwaarde oude polis"), 2, 0, 2500, MakeDate(10, 3, 2027));
    storting(r, QStringLiteral("Extra"), 0, 0, 1000, MakeDate(1, 6, 2030));
    storting(r, QStringLiteral("Studie"), 1, 0, 700, MakeDate(1, 9, 2035));
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ExtraStorting);
    EXPECT_TRUE(s->ExtraOpnames);
    // The initial deposit with the surrender value brought in.
    EXPECT_EQ(modules.eersteInleg, 7500);
    EXPECT_NEAR(modules.rendement, kGbEffectief6, 1e-9);
    EXPECT_EQ(modules.deelnames, (std::vector<double>{0, 100}));
    // The extra deposit and the withdrawal are the mutations, each once.
    ASSERT_EQ(modules.stortingen.size(), 2U);
    EXPECT_TRUE(modules.stortingen[0].GeenOnttrekking);
    EXPECT_EQ(modules.stortingen[0].Bedrag, 1000);
    EXPECT_EQ(modules.stortingen[0].Begindatum, MakeDate(1, 6, 2030));
    EXPECT_FALSE(modules.stortingen[1].GeenOnttrekking);
    EXPECT_EQ(modules.stortingen[1].Bedrag, -700);
    EXPECT_EQ(modules.stortingen[1].Begindatum, MakeDate(1, 9, 2035));
}

TEST_F(GoudseBeleggingTest, ASurrenderValueAddsToTheInitialDepositWhateverTheOrder)
{
    BeleggingsrekeningDataT &r = rekening(1, 10000);
    storting(r, QStringLiteral("Afkoopwaarde"), 2, 0, 2500);
    storting(r, QStringLiteral("Aanvangstorting"), 0, 0, 5000);
    GbOpnameT opname;
    GbModuleT m(opname, QString());
    FillGoudseBeleggingModule(m, r, MakeDate(27, 3, 2027));
    EXPECT_EQ(m.EersteInleg, 7500);
    EXPECT_EQ(m.DatumAanvang, MakeDate(1, 4, 2027));
    EXPECT_EQ(m.LooptijdMaanden, 246);
    // Brought in, it is neither an extra deposit nor a withdrawal.
    EXPECT_TRUE(m.Stortingen.empty());
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ExtraStorting);
    EXPECT_FALSE(s->ExtraOpnames);
}

TEST_F(GoudseBeleggingTest, AMonthlyDepositSetsNoExtraDepositAndNoMutation)
{
    BeleggingsrekeningDataT &r = rekening(1, 10000);
    storting(r, QStringLiteral("Maandelijks"), 0, 1, 150, MakeDate(10, 4, 2027));
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ExtraStorting);
    EXPECT_FALSE(s->ExtraOpnames);
    EXPECT_TRUE(modules.stortingen.empty());
}

TEST_F(GoudseBeleggingTest, TheFundIsChosenByItsExactName)
{
    // The code is found whatever the case; the module's fund only by the
    // exact name, so no fund gets the account.
    rekening(1, 10000).RisicoProfielGekozen.setValue(QStringLiteral("offensief"));
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Fondscode, QStringLiteral("C-Offensief"));
    EXPECT_EQ(modules.deelnames, (std::vector<double>{0, 0}));
}

TEST_F(GoudseBeleggingTest, TheBalanceVariantCopiesTheProjectionPerScenario)
{
    rekening(1, 10000);
    const DocVarGoudseBeleggingT *s =
        vul({QStringLiteral("DocVarGoudseBeleg"), QStringLiteral("DocVarGoudseBelegSaldo")});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(modules.berekend, 1);
    EXPECT_EQ(s->b_KeuzeKapitaal, 50000);
    EXPECT_EQ(s->b_pessKapitaal, 30000);
    EXPECT_EQ(s->b_StandaardKapitaal, 40000);
    EXPECT_EQ(s->b_HistKapitaal, 60000);
    EXPECT_NEAR(s->keuzeperc, kGbEffectief6, 1e-9);
    EXPECT_EQ(s->KeuzePercNetto, 5.1);
    EXPECT_EQ(s->PessPerc, 2.0);
    EXPECT_EQ(s->PessPercNetto, 1.1);
    EXPECT_EQ(s->StandaardPerc, 4.0);
    EXPECT_EQ(s->StandaardPercNetto, 3.1);
    EXPECT_EQ(s->HistPerc, 8.0);
    EXPECT_EQ(s->HistPercNetto, 7.1);
}

TEST_F(GoudseBeleggingTest, WithoutTheChosenFundTheProjectionIsNotCopied)
{
    rekening(1, 10000).RisicoProfielGekozen.setValue(QStringLiteral("Neutraal"));
    const DocVarGoudseBeleggingT *s = vul({QStringLiteral("DocVarGoudseBelegSaldo")});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Fondscode, QString());
    EXPECT_EQ(s->HistPerc, -999);
    EXPECT_EQ(s->b_KeuzeKapitaal, 10000);
    EXPECT_EQ(s->b_pessKapitaal, -999);
}

TEST_F(GoudseBeleggingTest, ARefusedProjectionShowsTheModulesTextAndKeepsTheAccountsFigures)
{
    weiger = QStringLiteral("De projectie van De Goudse kon niet worden gemaakt.");
    rekening(1, 10000);
    const DocVarGoudseBeleggingT *s = vul({QStringLiteral("DocVarGoudseBelegSaldo")});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(opname->meldingen->meldingen,
              QStringList{QStringLiteral(
                  "Mededeling|De projectie van De Goudse kon niet worden gemaakt.")});
    EXPECT_EQ(s->b_KeuzeKapitaal, 10000);
    EXPECT_EQ(s->b_pessKapitaal, -999);
    EXPECT_FALSE(s->Filled);
}

TEST_F(GoudseBeleggingTest, ASecondCallChangesNothing)
{
    BeleggingsrekeningDataT &r = rekening(1, 10000);
    vul({QStringLiteral("DocVarGoudseBelegSaldo")});
    r.Einddoel.setValue(99999);
    r.RisicoProfielGekozen.setValue(QStringLiteral("Defensief"));
    const DocVarGoudseBeleggingT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Fondsnaam, QStringLiteral("Offensief"));
    EXPECT_EQ(s->b_KeuzeKapitaal, 50000);
    EXPECT_EQ(modules.berekend, 1);
}

TEST_F(GoudseBeleggingTest, TheAdvicePassFillsTheSetOutsideAPdfForm)
{
    rekening(1, 10000);
    for (const char *sjabloon : {"Goudse.dotx", "Goudse aanvraag.pdf"}) {
        SCOPED_TRACE(sjabloon);
        UitvoerCacheT eigenCache;
        GeneratorOpnameT pass({QStringLiteral("DocVarGoudseBeleg")});
        // Only the pass's own steps run; the installed blocks do nothing.
        for (const AdviesBlokRijT &rij : AdviesBlokken())
            pass.diensten.Blok(rij.Blok) = [](ReportGeneratorT &) {};
        const auto g = pass.generator(QString::fromUtf8(sjabloon), *dossier, item, &eigenCache);
        ASSERT_TRUE(g->FillAdviceVariables(false));
        const bool pdf = g->PdfMode();
        EXPECT_EQ(eigenCache.DocVar().SubSet(DocVarT::kSlotGoudseBelegging) != nullptr, !pdf);
        EXPECT_EQ(eigenCache.DocVar().GoudseBelegrekening, QStringLiteral("Nee"));
    }
    EXPECT_EQ(modules.gemaakt, 1);
}

} // namespace
