// Finding a credit request sent to EDR Works in the dossier database, on
// SQLite and PostgreSQL: by (part of) the surname, each calculation with a
// reference number its own row; by the reference number with the client's
// address and birth date; never another office's request, and a typed name
// is only ever a value.

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "model/databases/EDRAanvragen.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

using namespace hypotheek_test;

namespace {

[[maybe_unused]] const auto *const kEdrLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

// One calculation's request: reference, term, instalment.
struct EdrVerzoekT
{
    int referentie;
    int termijnen;
    double termijnBedrag;
};

class EDRAanvragenTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void bewaar(const QString &anAchternaam, const std::vector<EdrVerzoekT> &aVerzoeken,
                const QString &aKantoor = QStringLiteral("KANTOOR1"), TDateTime aGeboren = 0.0)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, aKantoor);
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Achternaam.setValue(anAchternaam);
        alg.ClientGegevens.Straat.setValue(QStringLiteral("Dorpsstraat"));
        alg.ClientGegevens.Huisnummer.setValue(QStringLiteral("12"));
        alg.ClientGegevens.Huisnummertoevoeging.setValue(QStringLiteral("a"));
        alg.ClientGegevens.Postcode.setValue(QStringLiteral("1234ab"));
        alg.ClientGegevens.Plaats.setValue(QStringLiteral("Utrecht"));
        alg.ClientGegevens.GeboorteDatum.setValue(aGeboren);
        dossier.BrowseOnlyNaamClient.setValue(anAchternaam);
        dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Krediet ") + anAchternaam);
        for (const EdrVerzoekT &v : aVerzoeken) {
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
            auto &vervolg = item.getScenariosVervolg();
            vervolg.EDRworkflowID.setValue(v.referentie);
            vervolg.EDRtermijn.setValue(v.termijnen);
            vervolg.EDRtermijnbetaling.setValue(v.termijnBedrag);
            vervolg.EDRcreditcheckdata.setValue(QStringLiteral("advies=1250;PostcodeNr1=1234ab;"));
        }
        storage->save();
    }

    static QList<int> referenties(const std::vector<EDRAanvraagRijT> &aRijen)
    {
        QList<int> r;
        for (const EDRAanvraagRijT &rij : aRijen)
            r << rij.referentie;
        std::sort(r.begin(), r.end());
        return r;
    }

    std::unique_ptr<HypotheekDatabaseT> fDb;
};

TEST_P(EDRAanvragenTest, ANameFindsEachCalculationWithAReferenceOfItsOfficeOnly)
{
    bewaar(QStringLiteral("Jansen"), {{4711, 24, 114.58}, {4712, 36, 79.86}, {0, 0, 0.0}});
    bewaar(QStringLiteral("Janssens"), {{0, 12, 10.0}});
    bewaar(QStringLiteral("Jansma"), {{4800, 12, 220.83}}, QStringLiteral("KANTOOR2"));
    EDRAanvragenT aanvragen(*fDb);

    const std::vector<EDRAanvraagRijT> rijen = aanvragen.zoek(QStringLiteral("jans"));
    EXPECT_EQ(referenties(rijen), (QList<int>{4711, 4712}));
    for (const EDRAanvraagRijT &rij : rijen) {
        EXPECT_EQ(rij.naam, QStringLiteral("Jansen"));
        EXPECT_EQ(rij.omschrijving, QStringLiteral("Krediet Jansen"));
    }
    EXPECT_TRUE(aanvragen.zoek(QStringLiteral("Pietersen")).empty());
    // Another office's request is found neither by name nor by number.
    EXPECT_FALSE(aanvragen.haal(4800).has_value());
    fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor2"), false));
    EXPECT_EQ(referenties(aanvragen.zoek(QStringLiteral("jans"))), QList<int>{4800});
    EXPECT_TRUE(aanvragen.haal(4800).has_value());
}

TEST_P(EDRAanvragenTest, TheTypedNameIsOnlyEverAValue)
{
    bewaar(QStringLiteral("O'Brien"), {{5001, 12, 50.0}});
    bewaar(QStringLiteral("Jansen"), {{5002, 12, 50.0}});
    EDRAanvragenT aanvragen(*fDb);

    EXPECT_EQ(referenties(aanvragen.zoek(QStringLiteral("o'bri"))), QList<int>{5001});
    // Wildcards and a closing quote match themselves, not every row.
    for (const QString &tekst : {QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("' OR '1'='1"),
                                 QStringLiteral("x') OR 1=1 --")})
        EXPECT_TRUE(aanvragen.zoek(tekst).empty()) << tekst.toStdString();
}

TEST_P(EDRAanvragenTest, TheReferenceFetchesTheRequestAndTheClient)
{
    bewaar(QStringLiteral("Jansen"), {{4711, 24, 114.58}}, QStringLiteral("KANTOOR1"), MakeDate(12, 6, 1980));
    bewaar(QStringLiteral("Bakker"), {{4712, 36, 79.86}});
    EDRAanvragenT aanvragen(*fDb);

    const std::optional<EDRAanvraagGegevensT> g = aanvragen.haal(4711);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->naam, QStringLiteral("Jansen"));
    EXPECT_EQ(g->omschrijving, QStringLiteral("Krediet Jansen"));
    EXPECT_EQ(g->termijnen, 24);
    EXPECT_DOUBLE_EQ(g->termijnBedrag, 114.58);
    EXPECT_EQ(g->creditcheckData, QStringLiteral("advies=1250;PostcodeNr1=1234ab;"));
    EXPECT_EQ(g->straat, QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(g->huisnummer + g->toevoeging, QStringLiteral("12a"));
    EXPECT_EQ(g->postcode, QStringLiteral("1234ab"));
    EXPECT_EQ(g->plaats, QStringLiteral("Utrecht"));
    EXPECT_DOUBLE_EQ(g->geboortedatum, MakeDate(12, 6, 1980));

    const std::optional<EDRAanvraagGegevensT> zonderDatum = aanvragen.haal(4712);
    ASSERT_TRUE(zonderDatum.has_value());
    EXPECT_DOUBLE_EQ(zonderDatum->geboortedatum, 0.0);
    EXPECT_FALSE(aanvragen.haal(9999).has_value());
    EXPECT_FALSE(aanvragen.haal(0).has_value());
}

INSTANTIATE_TEST_SUITE_P(Engines, EDRAanvragenTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace
