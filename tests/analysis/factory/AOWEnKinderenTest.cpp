// The AOW object's monthly amount in the AOW year, through the source
// start-up installs, and the children's facts of the income tax.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/KindFeiten.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/objects/AOWCalculationObject.h"

#include <QFile>
#include <QTemporaryDir>

using namespace factory_test;

namespace {

class AOWMaandbedragTest : public FactoryTest
{
protected:
    void SetUp() override { installeerMaandbedragInAOWJaar(); }
    void TearDown() override { installeerMaandbedragInAOWJaar(); }
};

TEST_F(AOWMaandbedragTest, BothOfACoupleTheFirstGetsNothing)
{
    // The client (1986) reaches the AOW age before the partner (1990); in
    // the year after, the partner still earns 30,000 a year.
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    maakPartner(dossier, datum(10, 2, 1990), 30000.0);
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 0.0);
    EXPECT_NEAR(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 2500.0,
                0.005);

    // With the partner older, the other way round: the client's 60,000.
    algemeen(dossier).PartnerGegevens.GeboorteDatum.setValue(datum(10, 2, 1980));
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 0.0);
    EXPECT_NEAR(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 5000.0,
                0.005);
}

TEST_F(AOWMaandbedragTest, TheYearAfterTheFirstAOWYearIsReadWithinTheRun)
{
    // The client (1 January 1959) has the AOW from 2026; the partner's
    // income of 2027 is the salary alone (the client's AOW is the client's).
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    algemeen(dossier).ClientGegevens.GeboorteDatum.setValue(datum(1, 1, 1959));
    maakPartner(dossier, datum(1, 1, 1970), 30000.0);
    ASSERT_EQ(YearOfDate(InstellingenObjectT::getInstance().getAOWDatum(datum(1, 1, 1959))), 2026);
    EXPECT_NEAR(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 2500.0,
                0.005);

    // A first AOW year long before the run: there is no such year to read.
    algemeen(dossier).ClientGegevens.GeboorteDatum.setValue(datum(1, 1, 1950));
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 0.0);
}

TEST_F(AOWMaandbedragTest, SingleOrWithoutBirthDateGivesNothing)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 0.0);
    maakPartner(dossier, 0.0, 30000.0);
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 0.0);
}

TEST_F(AOWMaandbedragTest, WithoutTheSourceItRaises)
{
    NewDossierDataT dossier;
    maakReferentieHuishouden(dossier);
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
    EXPECT_THROW(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie),
                 ECalculationError);
}

// ---- children -----------------------------------------------------------------------------------

struct KindT
{
    int geboortejaar; // 0: no birth date
    int kindVan;
};

struct KindGevalT
{
    const char *naam;
    std::vector<KindT> kinderen;
    bool onder12;
    int onder18;
    bool soort8;
};

class KindFeitenTest : public FactoryTest, public ::testing::WithParamInterface<KindGevalT>
{
};

TEST_P(KindFeitenTest, FactsOf2026)
{
    const KindGevalT &geval = GetParam();
    NewDossierDataT dossier;
    KinderenArrayFieldT &lijst = algemeen(dossier).KinderenGegevens;
    for (const KindT &k : geval.kinderen) {
        KindDataT &kind = lijst.addNew();
        if (k.geboortejaar > 0)
            kind.GeboorteDatum.setValue(datum(30, 6, k.geboortejaar));
        kind.KindVan.setValue(k.kindVan);
    }
    const AnalyseAlgemeenDataT &alg = algemeen(dossier);
    EXPECT_EQ(HeeftKindOnder12(alg, 2026), geval.onder12);
    EXPECT_EQ(AantalKinderenOnder18(alg, 2026), geval.onder18);
    EXPECT_EQ(HeeftKindVanSoort8(alg, 2026), geval.soort8);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, KindFeitenTest,
    ::testing::Values(KindGevalT{"geen", {}, false, 0, false},
                      KindGevalT{"elf", {{2015, 0}}, true, 1, false},
                      KindGevalT{"twaalf", {{2014, 0}}, false, 1, false},
                      KindGevalT{"zeventien", {{2009, 0}}, false, 1, false},
                      KindGevalT{"achttien", {{2008, 0}}, false, 0, false},
                      KindGevalT{"nog_niet_geboren", {{2027, 0}}, false, 0, false},
                      KindGevalT{"zonder_datum", {{0, 8}}, false, 0, false},
                      KindGevalT{"twee_jong", {{2020, 0}, {2012, 0}}, true, 2, false},
                      KindGevalT{"soort8", {{2000, 8}}, false, 0, true},
                      KindGevalT{
                          "soort8_met_ouder_dan_27", {{2000, 8}, {1998, 0}}, false, 0, false},
                      KindGevalT{"soort8_en_precies_27", {{2000, 8}, {1999, 0}}, false, 0, true}),
    [](const ::testing::TestParamInfo<KindGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

TEST_F(AOWMaandbedragTest, TaxCalculatorFromTheGeneralData)
{
    // Two children under 18 in 2026 raise the box-3 exemption (set to 5,000
    // a child here: the law of 2026 has none); the calculator takes them
    // from the general data for the year's results.
    QTemporaryDir map;
    QFile lcijfers(map.filePath(QStringLiteral("LCIJFERS.INI")));
    ASSERT_TRUE(lcijfers.open(QIODevice::WriteOnly));
    lcijfers.write("[Cijfers]\n_VrijstellingBox3Kinderen=5000\n");
    lcijfers.close();
    const InstellingenObjectT cijfers(map.path());
    NewDossierDataT dossier;
    KinderenArrayFieldT &lijst = algemeen(dossier).KinderenGegevens;
    lijst.addNew().GeboorteDatum.setValue(datum(1, 1, 2015));
    lijst.addNew().GeboorteDatum.setValue(datum(1, 1, 2019));
    CalculationYearResultsT jaar(2026);
    // Without the credits, so the box-3 tax itself shows.
    jaar.addIBelastingItem(18, QStringLiteral("Spaargeld"), 100.0, 500000.0);
    auto zonder = maakNieuwInkomstenBelastingCalculator(
        jaar, 0.0, false, 0.0, false, AnalyseAlgemeenDataT(), 1.0, 1.0, 40, 0, &cijfers);
    auto met = maakNieuwInkomstenBelastingCalculator(jaar, 0.0, false, 0.0, false,
                                                     algemeen(dossier), 1.0, 1.0, 40, 0, &cijfers);
    zonder->Bereken(datum(31, 12, 2026));
    met->Bereken(datum(31, 12, 2026));
    EXPECT_GT(zonder->getTotaal(), 0.0);
    EXPECT_LT(met->getTotaal(), zonder->getTotaal());
}

} // namespace
