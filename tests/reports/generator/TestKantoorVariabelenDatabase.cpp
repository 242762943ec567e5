// The office variables of the advice documents from an office stored in the
// office database, on SQLite and on PostgreSQL: a fresh connection reads
// the office, its users, intermediary numbers and head-office
// intermediaries back, and the office block writes them.

#include "tests/model/databases/KantoorDatabaseFixture.h"
#include "tests/reports/generator/ArrangementTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelKantoor.h"
#include "reports/generator/advice/AdviesHuishouden.h"

namespace {

using namespace generator_test;
using namespace kantoor_db_test;

class KantoorVariabelenOpslag : public KantoorDatabaseFixtureT
{
protected:
    static void SetUpTestSuite() { registerDossierModelClasses(); }

    void bewaarKantoor(KantoorDatabaseT &aDatabase)
    {
        auto opslag = aDatabase.newKantoor(QStringLiteral("K7"));
        auto &k = static_cast<KantoorDataT &>(*opslag->getObject());
        k.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis 't Westen"));
        k.straatnaam.setValue(QStringLiteral("Markt"));
        k.huisnummer.setValue(QStringLiteral("3"));
        k.postcode.setValue(QStringLiteral("2611 GP"));
        k.plaatsnaam.setValue(QStringLiteral("Delft"));
        k.email.setValue(QStringLiteral("info@westen.example"));
        GebruikerDataT &g = k.Gebruikers.addNew();
        g.Inlognaam.setValue(QStringLiteral("Piet"));
        g.Voorletters.setValue(QStringLiteral("P."));
        g.Achternaam.setValue(QStringLiteral("de Vries"));
        for (const auto &[mij, nummer, verzekeraar] :
             {std::tuple{"86", "TP-86", ""}, std::tuple{"5", "123", ""}, std::tuple{"7", "", "LEV-7"}}) {
            TPIDDataT &t = k.TPIDs.addNew();
            t.mijdid.setValue(QLatin1String(mij));
            t.tpnummer.setValue(QLatin1String(nummer));
            t.tpnummerverzekeraar.setValue(QLatin1String(verzekeraar));
        }
        HKTPTussenpersoonDataT &h = k.HKTPTPS.addNew();
        h.HKTPNummer.setValue(QStringLiteral("TP1"));
        h.bedrijfsnaam.setValue(QStringLiteral("Filiaal Noord"));
        h.plaatsnaam.setValue(QStringLiteral("Groningen"));
        aDatabase.store().save(*opslag);
    }
};

TEST_P(KantoorVariabelenOpslag, TheStoredOfficeFillsTheOfficeVariables)
{
    bewaarKantoor(*open(QStringLiteral("K7")));
    auto database = open(QStringLiteral("K7")); // a fresh connection reads it back
    KantoorDataT *kantoor = database->getKantoor(QStringLiteral("K7"));
    ASSERT_NE(kantoor, nullptr);

    ScopedClockOverrideT klok(referentie::referentieVandaag());
    auto dossier = referentie::kopieReferentieDossier();
    GeneratorOpnameT opname({});
    opname.diensten.Kantoor = [&](const QString &) { return kantoor; };
    auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &referentie::referentieAdvies(*dossier));
    KantoorBronT bron;
    bron.Arrangement = [](const QString &anId) -> ArrangementBlackboxP {
        if (anId == QLatin1String("AEG"))
            return TestArrangement("AEG", 5, 7);
        return anId == QLatin1String(referentie::kArrangement) ? TestArrangement("Klassiek", 86, 86) : nullptr;
    };
    bron.MaatschappijId = [](const QString &) { return -1; };
    bron.Gebruikersnaam = [] { return QStringLiteral("piet"); };
    FillKantoorVariabelen(*g, bron);

    const DocVarT &v = g->DocVar();
    EXPECT_EQ(v.KantoorNaam, "Hypotheekhuis 't Westen");
    EXPECT_EQ(v.KantoorInlogcode, "K7");
    EXPECT_EQ(v.KantoorAdres, "Markt 3");
    EXPECT_EQ(v.KantoorPostcode, "2611 GP");
    EXPECT_EQ(v.KantoorEmail, "info@westen.example");
    EXPECT_EQ(v.KantoorAdviseur, kantoor->Gebruikers.getGebruiker(kantoor->Gebruikers.getCount() - 1).getVolledigeNaam().trimmed());
    EXPECT_FALSE(v.KantoorAdviseur.isEmpty());
    EXPECT_EQ(v.KantoorTPnummer, "TP-86");
    EXPECT_EQ(v.KantoorTPnummerLeven, "LEV-7");
    EXPECT_TRUE(v.KantoorCardifTPnummer.isEmpty());
    EXPECT_EQ(v.GeldverstrekkerNaam, "Verstrekker86");
    EXPECT_EQ(v.HKTPTPKantoorNaam, "Filiaal Noord");
    EXPECT_EQ(v.HKTPTPKantoorplaats, "Groningen");
}

INSTANTIATE_TEST_SUITE_P(Engines, KantoorVariabelenOpslag, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
