// The non-life browse window's copy and import on SQLite and PostgreSQL: a
// copy of "Test" is "Kopie Test" under a new key with the original unchanged;
// a mortgage export and a damaged file store nothing and say why; two
// imports of one file give two calculations.

#include "core/model/ModelXml.h"
#include "model/ModelDossier.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeBrowseBewerkingen.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <gtest/gtest.h>

using namespace hypotheek_test;

class SchadeBrowseBewerkingenTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        SchadeDatabaseT::registerClasses();
        fDb = std::make_unique<SchadeDatabaseT>(profiel(QStringLiteral("SchadeDatabase")),
                                                mappingTekst(QStringLiteral("schadedb")));
        fDb->store().queryCache().setReportFolder(QString());
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void vul(SchadeDataT &s, const QString &anId)
    {
        s.HypotheekId.setValue(anId);
        s.ConnectedHypotheekId.setValue(QStringLiteral("HYP1"));
        s.BrowseOnlyOmschrijving.setValue(QStringLiteral("Test"));
        s.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen, Piet"));
        s.AanmaakDatum.setValue(45000.25);
        s.Algemeen.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        s.Algemeen.getAnalyseAlgemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Piet"));
        s.SchadeAllBasis.getSchadeAllBasis().Straat.setValue(QStringLiteral("Oudegracht"));
    }

    QString bewaar(const QString &anId)
    {
        auto storage = fDb->newStorage();
        vul(static_cast<SchadeDataT &>(*storage->getObject()), anId);
        storage->save();
        return anId;
    }

    int aantal()
    {
        const SQLRowSetPtr rows = fDb->store().session().select(QStringLiteral("SELECT COUNT(*) FROM Schade"));
        return rows && !rows->rows.empty() ? rows->rows.front().value(0).toInt() : -1;
    }

    std::unique_ptr<SchadeDatabaseT> fDb;
};

TEST_P(SchadeBrowseBewerkingenTest, ACopyIsKopiePlusTheDescriptionUnderANewKey)
{
    bewaar(QStringLiteral("ORIG"));
    const QString sleutel = KopieerSchadeBerekening(*fDb, QStringLiteral("ORIG"));
    ASSERT_EQ(sleutel.size(), 32);
    auto kopie = fDb->openSchade(sleutel);
    ASSERT_TRUE(kopie);
    const auto &k = static_cast<const SchadeDataT &>(*kopie->getObject());
    EXPECT_EQ(k.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Kopie Test"));
    EXPECT_EQ(k.ConnectedHypotheekId.getValue(), QStringLiteral("HYP1"));
    EXPECT_EQ(k.SchadeAllBasis.getSchadeAllBasis().Straat.getValue(), QStringLiteral("Oudegracht"));
    EXPECT_GT(k.AanmaakDatum.getValue(), 45000.25);
    auto origineel = fDb->openSchade(QStringLiteral("ORIG"));
    EXPECT_EQ(static_cast<const SchadeDataT &>(*origineel->getObject()).BrowseOnlyOmschrijving.getValue(),
              QStringLiteral("Test"));
    EXPECT_TRUE(KopieerSchadeBerekening(*fDb, QStringLiteral("ONBEKEND")).isEmpty());
}

TEST_P(SchadeBrowseBewerkingenTest, AMortgageExportIsRefusedAndNothingIsStored)
{
    NewDossierDataT dossier;
    const QByteArray hypotheek = ModelXml::toDocument(dossier, QStringLiteral("HypotheekAllBasis"));
    const int voor = aantal();
    const SchadeImportT result = ImporteerSchadeXml(*fDb, hypotheek);
    EXPECT_FALSE(result.storage);
    EXPECT_EQ(result.melding, SchadeBrowseTeksten::kOngeldigXml);
    EXPECT_EQ(aantal(), voor);
}

TEST_P(SchadeBrowseBewerkingenTest, ADamagedOrMissingFileStoresNothingAndSaysWhy)
{
    SchadeDataT schade;
    vul(schade, QStringLiteral("X"));
    QByteArray document = ModelXml::toDocument(schade, QStringLiteral("SchadeAllBasis"));
    document.chop(document.size() / 2); // cut off halfway
    const int voor = aantal();
    const SchadeImportT beschadigd = ImporteerSchadeXml(*fDb, document);
    EXPECT_FALSE(beschadigd.storage);
    EXPECT_TRUE(beschadigd.melding.startsWith(SchadeBrowseTeksten::kImportMislukt)) << beschadigd.melding.toStdString();
    const SchadeImportT ontbreekt = ImporteerSchadeBestand(*fDb, path("bestaat-niet.xml"));
    EXPECT_FALSE(ontbreekt.storage);
    EXPECT_TRUE(ontbreekt.melding.contains(QStringLiteral("bestaat-niet.xml")));
    EXPECT_EQ(aantal(), voor);
}

TEST_P(SchadeBrowseBewerkingenTest, TwoImportsOfOneFileGiveTwoCalculations)
{
    SchadeDataT schade;
    vul(schade, QStringLiteral("EXPORT"));
    const QString pad = path("schade.xml");
    ModelXml::writeFile(schade, pad, QStringLiteral("SchadeAllBasis"));
    const SchadeImportT een = ImporteerSchadeBestand(*fDb, pad);
    const SchadeImportT twee = ImporteerSchadeBestand(*fDb, pad);
    ASSERT_TRUE(een.storage) << een.melding.toStdString();
    ASSERT_TRUE(twee.storage) << twee.melding.toStdString();
    const QString id1 = static_cast<SchadeDataT &>(*een.storage->getObject()).HypotheekId.getValue();
    const QString id2 = static_cast<SchadeDataT &>(*twee.storage->getObject()).HypotheekId.getValue();
    EXPECT_NE(id1, id2);
    EXPECT_NE(id1, QStringLiteral("EXPORT"));
    EXPECT_EQ(een.sleutel, QStringLiteral("Jansen, PietTest"));
    EXPECT_EQ(een.melding, QStringLiteral("De hypotheekgegevens voor klant Piet Jansen is succesvol geïmporteerd."));
    EXPECT_TRUE(fDb->openSchade(id1));
    EXPECT_TRUE(fDb->openSchade(id2));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchadeBrowseBewerkingenTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
