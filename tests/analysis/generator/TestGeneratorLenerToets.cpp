// The cheapest-construction generator with the program's services on the
// reference dossier of the result pages and the shipped product database,
// whose Argenta arrangement "KL" (lender 86) has a linear product "KLLIN".
// The generator asks for NHG below the cost limit, and with NHG an
// applicant's income counts only when the applicant owns a share of the home
// and, in a couple, has a nationality or residence permit that counts. The
// reference dossier enters neither: a share and a nationality never entered
// count as the property and person pages start them (half each, Dutch), so
// lender 86 gets its maximum and its linear product is chosen. Entered as
// not owning and foreign, lender 86 finds no income and only lender 135
// (the fixture's, GeneratorProductFixture.h), which passes whenever its test
// gives a result, is left.

#include "analysis/generator/GeneratorProductBron.h"
#include "analysis/generator/HypBerBaseGenerator.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/maximum/Woonquote.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/analysis/generator/GeneratorProductFixture.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int kLenerToetsNederlands = 26;
// A nationality outside the set that counts (Andorran).
constexpr int kLenerToetsBuitenlands = 0;

// What one generator run on the reference dossier gave: the arrangement
// chosen and lender 86's result of the lenders' test on the calculation as
// the generator hands it to the search.
struct LenerToetsUitkomstT
{
    bool gelukt = false;
    QString arrangement;
    // The loan product of the first loan part, and those of every part.
    QString product;
    QStringList producten;
    double maximum86 = -1;
    QString inkomenUitleg86;
};

class GeneratorLenerToets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        const QString pad = fMap.filePath(QStringLiteral("verscheept.db"));
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql());
        ASSERT_EQ(VoegGeneratorFixtureToe(pad), QString());
        fPad.emplace(pad);
        // The lenders' rules as the start-up installs them; the income in the
        // state-pension year as the dossier tests set it.
        InstalleerValidatieFactories();
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
    }
    void TearDown() override
    {
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
        fPad.reset();
        VergeetWoonquoteTabellen();
    }

    // The reference dossier as the property page and the personal pages
    // complete it: half of the home each, both Dutch.
    static void vulAlsDePaginas(NewDossierDataT &aDossier)
    {
        HuidigeSituatieDataT &hs = aDossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().Eigendomspercentage.setValue(50.0);
        hs.AlgemeneGegevens.getClientGegevens().HONationaliteit.setValue(kLenerToetsNederlands);
        hs.AlgemeneGegevens.getPartnerGegevens().HONationaliteit.setValue(kLenerToetsNederlands);
    }

    // The cheapest construction for an existing home of 350,000 with 50,000
    // of own money over 30 years, with the program's services; lender 86 is
    // tested as the program's search tests every lender.
    LenerToetsUitkomstT genereer(NewDossierDataT &aDossier, bool aMix = false)
    {
        LenerToetsUitkomstT uitkomst;
        HypotheekBerekeningItemDataT &item = aDossier.Scenarios.addNew();
        aDossier.initAdvies(item);
        BlackboxControllerT controller(ProductDb::instance(), BlackboxRegistryT{});
        GeneratorDienstenT diensten = ProductDbGeneratorDiensten(controller);
        const auto zoek = diensten.zoekLening;
        diensten.zoekLening = [&](NewDossierDataT &aD, HypotheekBerekeningItemDataT &aB, const GeneratorLeningVraagT &aV) {
            const std::unique_ptr<MaximaleHypotheekCalculationT> maximaal =
                MaximaleHypotheekCalculationT::Create(aD.HuidigeSituatie, aB, false, false, false);
            const std::unique_ptr<MaximaalCalculationResultT> r =
                maximaal->BerekenVoorMaatschappij(86, QStringLiteral("KL"), true, false, false);
            if (r) {
                uitkomst.maximum86 = r->MaxLening();
                uitkomst.inkomenUitleg86 = r->InkomenUitleg.join(QLatin1Char('\n'));
            }
            return zoek(aD, aB, aV);
        };
        HypBerBaseGeneratorT generator(aDossier, item, diensten);
        uitkomst.gelukt = aMix ? generator.GenereerGoedkoopsteMix(30, 50000, uitkomst.arrangement, false, 350000)
                               : generator.GenereerGoedkoopste(30, 50000, uitkomst.arrangement, false, 350000);
        const auto &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        if (delen.getCount() > 0)
            uitkomst.product = delen.getObjects(0).Arrangement.getValue();
        for (int i = 0; i < delen.getCount(); ++i)
            if (!delen.getObjects(i).Arrangement.getValue().isEmpty())
                uitkomst.producten << delen.getObjects(i).Arrangement.getValue();
        return uitkomst;
    }

    ScopedClockOverrideT fKlok{referentie::referentieVandaag()};
    QTemporaryDir fMap;
    std::optional<ScopedProductDbPadT> fPad;
};

TEST_F(GeneratorLenerToets, NietIngevuldTeltAlsDePaginasHetBeginnenEnLener86KrijgtZijnMaximum)
{
    const std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    const LenerToetsUitkomstT uitkomst = genereer(*dossier);
    ASSERT_TRUE(uitkomst.gelukt);
    EXPECT_GT(uitkomst.maximum86, 0.0) << uitkomst.inkomenUitleg86.toStdString();
    EXPECT_FALSE(uitkomst.inkomenUitleg86.contains(QStringLiteral("geen eigenaar")))
        << uitkomst.inkomenUitleg86.toStdString();
    EXPECT_EQ(uitkomst.arrangement, QStringLiteral("KL")) << "lender 86's linear product is the cheapest";
    EXPECT_EQ(uitkomst.product, QStringLiteral("KLLIN"));
}

TEST_F(GeneratorLenerToets, DeMixVanHetReferentiehuishoudenSplitstInArgentasLineaireEnAnnuitaireLening)
{
    const std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    const LenerToetsUitkomstT uitkomst = genereer(*dossier, true);
    ASSERT_TRUE(uitkomst.gelukt);
    EXPECT_EQ(uitkomst.arrangement, QStringLiteral("KL"));
    ASSERT_FALSE(uitkomst.producten.isEmpty());
    for (const QString &code : uitkomst.producten)
        EXPECT_TRUE(code == QLatin1String("KLLIN") || code == QLatin1String("KLANN")) << code.toStdString();
}

TEST_F(GeneratorLenerToets, AlsDePaginasHetDossierAanvullenKrijgtLener86ZijnMaximum)
{
    const std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    vulAlsDePaginas(*dossier);
    const LenerToetsUitkomstT uitkomst = genereer(*dossier);
    ASSERT_TRUE(uitkomst.gelukt);
    EXPECT_GT(uitkomst.maximum86, 0.0) << uitkomst.inkomenUitleg86.toStdString();
    EXPECT_EQ(uitkomst.arrangement, QStringLiteral("KL"));
}

TEST_F(GeneratorLenerToets, GeenEigenaarEnBuitenlandsTeltMetNHGGeenInkomen)
{
    const std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    HuidigeSituatieDataT &hs = dossier->HuidigeSituatie.getHuidigeSituatie();
    // The partner owns the whole home; the client is of a nationality that
    // does not count, with a temporary permit.
    hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().Eigendomspercentage.setValue(0.0);
    hs.AlgemeneGegevens.getClientGegevens().HONationaliteit.setValue(kLenerToetsBuitenlands);
    hs.AlgemeneGegevens.getPartnerGegevens().HONationaliteit.setValue(kLenerToetsBuitenlands);
    const LenerToetsUitkomstT uitkomst = genereer(*dossier);
    ASSERT_TRUE(uitkomst.gelukt);
    EXPECT_TRUE(uitkomst.inkomenUitleg86.contains(QStringLiteral("geen eigenaar")))
        << uitkomst.inkomenUitleg86.toStdString();
    EXPECT_TRUE(uitkomst.inkomenUitleg86.contains(QStringLiteral("verblijfsvergunning")))
        << uitkomst.inkomenUitleg86.toStdString();
    EXPECT_EQ(uitkomst.arrangement, QStringLiteral("PB")) << "only lender 135 passes without any income";
}

} // namespace
