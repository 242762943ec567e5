// A funeral policy of the separate products with two insured and its own
// cost calculation, and a cost calculation of a mortgage calculation: saved
// through the dossier database and read back field by field, on SQLite and
// PostgreSQL. Three columns are written in another case than their fields
// (product, HoogsteDekking, Geboortedatum).

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

using namespace hypotheek_test;

namespace {

int uitvaartVerschillen(const DataDiffListT &aList)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const DataDiffT &anEntry) {
        return anEntry.kind != DataDiffT::Level && anEntry.kind != DataDiffT::Heading;
    }));
}

void vulPolis(UitvaartVerzekeringDataT &aPolis)
{
    aPolis.Maatschappij.setValue(1);
    aPolis.Product.setValue(QStringLiteral("NWUV"));
    aPolis.totaalKoopsom.setValue(4321.5);
    aPolis.totaalPremie.setValue(12.34);
    aPolis.termijn.setValue(UitvaartPremieTermijnEnumerationT::Maand);
    aPolis.betalingswijze.setValue(2);
    aPolis.indexatie.setValue(true);
    aPolis.provisiePremie.setValue(QStringLiteral("12%"));
    aPolis.provisieKoopsom.setValue(QStringLiteral("5%"));
    aPolis.IngangsDatum.setValue(46023.0);
    aPolis.hoogsteDekking.setValue(7500.0);
    aPolis.pva.setValue(true);
    aPolis.AanvraagVerzonden.setValue(true);
    aPolis.AanvraagID.setValue(QStringLiteral("DEMO-000042"));
    aPolis.premieduur.setValue(11);
    const char *namen[] = {"Berg, van den", "Jansen"};
    for (int i = 0; i < 2; ++i) {
        UitvaartDekkingPerVerzekerdeDataT &v = aPolis.UitvaartDekkingPerVerzekerde.addNew();
        v.Achternaam.setValue(QString::fromUtf8(namen[i]));
        v.Voorletters.setValue(QStringLiteral("J.P."));
        v.GeboorteDatum.setValue(25000.0 + 1000 * i);
        v.Geslacht.setValue(1 + i);
        v.GezondheidB.setJa(true);
        v.Gewenst.setValue(8000.0);
        v.Geregeld.setValue(500.0 * i);
        v.TeDoen.setValue(8000.0 - 500.0 * i);
        v.PremiePM65.setValue(9.87);
        v.Kinderpolis.setValue(false);
        v.tot85polis.setValue(true);
        v.PremieTotLeeftijd.setValue(2);
        v.Premieduur.setValue(10);
    }
    UitvaartDataT &kosten = aPolis.UitvaartCalculator.getUitvaart();
    kosten.UitvaartType.setValue(1);
    kosten.Grafkosten.setValue(6543.21);
    kosten.Lijkwade.setValue(1);
    kosten.AantalVolgautoos.setValue(2);
    kosten.UitvaartGemeente.setValue(QStringLiteral("Zorgvlied   (2100)"));
    kosten.Kanker.setJa(false);
    kosten.UitvaartPremieTotLeeftijd.setValue(1);
}

class UitvaartOpslagTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
    }
    std::unique_ptr<HypotheekDatabaseT> open()
    {
        auto db =
            std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        db->store().queryCache().setReportFolder(QString());
        db->directeVerbinding().queryCache().setReportFolder(QString());
        return db;
    }

    ScopedClockOverrideT fKlok{46000.5};
    DatabaseProfileT fProfiel;
};

} // namespace

TEST_P(UitvaartOpslagTest, PolicyWithTwoInsuredAndCostsReadsBackEqual)
{
    auto schrijver = open();
    auto storage = schrijver->newDossier();
    auto &bewaard = static_cast<NewDossierDataT &>(*storage->getObject());
    bewaard.initialiseNew(false, QStringLiteral("KANTOOR1"));
    vulPolis(bewaard.LosseProducten.getLosseProducten().getUitvaartVerzekering());
    HypotheekBerekeningItemDataT &berekening = bewaard.Scenarios.addNew();
    NewDossierDataT::initialiseBerekening(berekening);
    berekening.Uitvaart.getUitvaart().Plechtigheid.setValue(13);
    berekening.Uitvaart.getUitvaart().Sup1.setValue(1234.5);
    storage->save();
    const QString id = bewaard.HypotheekId.getValue();

    auto lezer = open();
    auto gelezen = lezer->openDossier(id);
    ASSERT_NE(gelezen, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*gelezen->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(dossier.differs(bewaard, &verschillen));
    EXPECT_EQ(uitvaartVerschillen(verschillen), 0);

    const LosseProductenDataT &producten = dossier.LosseProducten.getLosseProducten();
    ASSERT_EQ(producten.Uitvaarten.getCount(), 1);
    const UitvaartVerzekeringDataT &polis = producten.Uitvaarten.getObjects(0);
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("NWUV"));
    EXPECT_DOUBLE_EQ(polis.hoogsteDekking.getValue(), 7500.0);
    EXPECT_TRUE(polis.AanvraagVerzonden.getValue());
    EXPECT_EQ(polis.AanvraagID.getValue(), QStringLiteral("DEMO-000042"));
    ASSERT_EQ(polis.UitvaartDekkingPerVerzekerde.getCount(), 2);
    const UitvaartDekkingPerVerzekerdeDataT &tweede =
        polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(1);
    EXPECT_DOUBLE_EQ(tweede.GeboorteDatum.getValue(), 26000.0);
    EXPECT_EQ(tweede.Geslacht.getValue(), uitvaart::GeslachtEnumerationT::Vrouw);
    EXPECT_FALSE(tweede.Kinderpolis.getValue()); // stored false beats the constructor's true
    EXPECT_EQ(polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0).getNaam(),
              QStringLiteral("Berg, J.P., van den"));
    EXPECT_DOUBLE_EQ(polis.UitvaartCalculator.getUitvaart().Grafkosten.getValue(), 6543.21);
    EXPECT_TRUE(polis.UitvaartCalculator.getUitvaart().koopsomModus);
    ASSERT_EQ(dossier.Scenarios.getCount(), 1);
    EXPECT_EQ(dossier.Scenarios.getObjects(0).Uitvaart.getUitvaart().Plechtigheid.getValue(), 13);
}

INSTANTIATE_TEST_SUITE_P(Engines, UitvaartOpslagTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
