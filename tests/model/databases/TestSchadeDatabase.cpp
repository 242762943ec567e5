// The non-life database on SQLite and PostgreSQL: a whole calculation (every
// sub-object, both history lists, the copied general data with partner and
// child) saved and read back equal, the columns that differ from their field
// names, the look-up of the calculation of a mortgage dossier with a key
// that tries to change the statement, the copy of the whole tree and a row
// of the browse list.

#include "model/databases/SchadeDatabase.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"
#include "tests/model/databases/TestHypotheekSupport.h"

using namespace hypotheek_test;

namespace {

int schadeVerschillen(const DataDiffListT &aList)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const DataDiffT &anEntry) {
        return anEntry.kind != DataDiffT::Level && anEntry.kind != DataDiffT::Heading;
    }));
}

void voegHistorieToe(HistoryArrayFieldT &aLijst, TDateTime aDatum, const QString &anInfo)
{
    auto &item = static_cast<SchadeHistoryDataT &>(aLijst.addNew());
    item.Datum.setValue(aDatum);
    item.Info.setValue(anInfo);
    item.HKStatus.setValue(2);
    item.TPStatus.setValue(1);
    item.HKAcceptant.setValue(QStringLiteral("hk ") + anInfo);
    item.TPAcceptant.setValue(QStringLiteral("tp ") + anInfo);
}

// Every simple field of the tree a value of its own, the lists one item,
// then a second history entry on both sides and a partner and child with
// recognisable names.
void vulVolledig(SchadeDataT &aSchade, const QString &anId)
{
    VullerT().vul(aSchade, 2);
    aSchade.HypotheekId.setValue(anId);
    aSchade.ConnectedHypotheekId.setValue(QStringLiteral("HYP-") + anId);
    aSchade.LockedBy.setNull();
    aSchade.LockedSince.setNull();
    voegHistorieToe(aSchade.HistoryHK, 46001.5, QStringLiteral("ontvangen"));
    voegHistorieToe(aSchade.HistoryTP, 46002.25, QStringLiteral("verstuurd"));
    AnalyseAlgemeenDataT &alg = aSchade.Algemeen.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    alg.PartnerGegevens.Voornaam.setValue(QStringLiteral("Sanne"));
    alg.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
    alg.KinderenGegevens.getKind(0).Roepnaam.setValue(QStringLiteral("Eva"));
    aSchade.WoonhuisVerzGoudse.setValue(true);
    aSchade.Unigarant.getUnigarant().RechtJuridischGeschil.setValue(true);
    aSchade.GhsWhs.getGhsWhs().Korting.setValue(12.5);
    aSchade.GhsInb.getGhsInb().Korting.setValue(37.25);
}

class SchadeDatabaseTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        SchadeDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("SchadeDatabase"));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    SchadeDatabaseT &db()
    {
        if (!fDb)
            fDb = open();
        return *fDb;
    }
    std::unique_ptr<SchadeDatabaseT> open()
    {
        auto database = std::make_unique<SchadeDatabaseT>(fProfiel, mappingTekst(QStringLiteral("schadedb")));
        database->store().queryCache().setReportFolder(QString());
        return database;
    }

    // Saves a full calculation; gives the tree as saved.
    std::unique_ptr<SchadeDataT> bewaarVolledig(const QString &anId)
    {
        auto storage = db().newStorage();
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        vulVolledig(schade, anId);
        storage->save();
        auto bewaard = std::make_unique<SchadeDataT>();
        bewaard->assign(schade);
        return bewaard;
    }

    QVariant kolom(const QString &aSelect, const QVariantList &someValues)
    {
        const SQLRowSetPtr rows = db().store().session().select(aSelect, someValues);
        return rows && !rows->rows.empty() ? rows->rows.front().value(0) : QVariant();
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<SchadeDatabaseT> fDb;
};

TEST_P(SchadeDatabaseTest, WholeCalculationIsReadBackEqual)
{
    const auto bewaard = bewaarVolledig(QStringLiteral("SCHADE1"));

    // Another database object reads it: nothing can come from the first's cache.
    auto lezer = open();
    auto gelezen = lezer->openSchade(QStringLiteral("SCHADE1"));
    ASSERT_NE(gelezen, nullptr);
    const auto &schade = static_cast<const SchadeDataT &>(*gelezen->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(schade.differs(*bewaard, &verschillen));
    EXPECT_EQ(schadeVerschillen(verschillen), 0);
    verschillen.clear();
    EXPECT_FALSE(bewaard->differs(schade, &verschillen));
    EXPECT_EQ(schadeVerschillen(verschillen), 0);

    // What the comparison stands on is really there.
    ASSERT_EQ(schade.HistoryHK.getCount(), 2);
    ASSERT_EQ(schade.HistoryTP.getCount(), 2);
    const auto &ontvangen = static_cast<const SchadeHistoryDataT &>(schade.HistoryHK.getObjects(1));
    EXPECT_EQ(ontvangen.Info.getValue(), QStringLiteral("ontvangen"));
    EXPECT_DOUBLE_EQ(ontvangen.Datum.getValue(), 46001.5);
    const AnalyseAlgemeenDataT &alg = schade.Algemeen.getAnalyseAlgemeen();
    EXPECT_TRUE(alg.heeftPartner());
    EXPECT_EQ(alg.PartnerGegevens.Voornaam.getValue(), QStringLiteral("Sanne"));
    ASSERT_EQ(alg.KinderenGegevens.getCount(), 1);
    EXPECT_EQ(alg.KinderenGegevens.getKind(0).Roepnaam.getValue(), QStringLiteral("Eva"));
    EXPECT_TRUE(alg.KlantProfiel.getObject().differs(KlantProfielDataT(), nullptr));
    EXPECT_DOUBLE_EQ(schade.GhsWhs.getGhsWhs().Korting.getValue(), 12.5);
    EXPECT_DOUBLE_EQ(schade.GhsInb.getGhsInb().Korting.getValue(), 37.25);
    EXPECT_FALSE(schade.Unigarant.getUnigarant().ExtraInbD.isNull());
    EXPECT_FALSE(schade.Herbouwwaardemeter.getHerbouwwaardemeter().AfwerkingWoonKamer.isNull());
    EXPECT_FALSE(schade.InboedelWaardemeter.getInboedelwaardemeter().HuurdersBelang.isNull());
    EXPECT_FALSE(schade.GhsAvp.getGhsAvp().GeboorteDatum2.isNull());
    EXPECT_FALSE(schade.SchadeAllBasis.getSchadeAllBasis().GiroBankNr.isNull());
    EXPECT_EQ(schade.ConnectedHypotheekId.getValue(), QStringLiteral("HYP-SCHADE1"));

    // The fields with a column of another name are stored there.
    EXPECT_TRUE(kolom(QStringLiteral("SELECT WHSVerzGHS FROM Schade WHERE hypotheekId = ?"), {QStringLiteral("SCHADE1")})
                    .toBool());
    EXPECT_TRUE(kolom(QStringLiteral("SELECT JuridischGeschil FROM Unigarant"), {}).toBool());
    EXPECT_EQ(kolom(QStringLiteral("SELECT VerzTypeBetalingGHS FROM Schade WHERE hypotheekId = ?"),
                    {QStringLiteral("SCHADE1")})
                  .toInt(),
              bewaard->VerzTypeBetaling.getValue());
    EXPECT_EQ(kolom(QStringLiteral("SELECT Onderpandpostcode FROM SchadeAllBasis"), {}).toString(),
              bewaard->SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.getValue());
    EXPECT_EQ(kolom(QStringLiteral("SELECT COUNT(*) FROM History WHERE aanmaakd IS NOT NULL"), {}).toInt(), 4);

    // Reading changed nothing: a save of the unchanged tree sends no statement.
    const auto voor = lezer->store().statementCount();
    gelezen->save();
    EXPECT_EQ(lezer->store().statementCount(), voor);
}

TEST_P(SchadeDatabaseTest, ConnectedCalculationIsFoundByABoundKey)
{
    const QString lastig = QStringLiteral("O'Brien') OR (1=1");
    {
        auto storage = db().newStorage();
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        schade.HypotheekId.setValue(QStringLiteral("SCHADE-A"));
        schade.ConnectedHypotheekId.setValue(QStringLiteral("HYP-A"));
        storage->save();
    }
    EXPECT_EQ(db().getConnectedSchadeId(QStringLiteral("HYP-A")), QStringLiteral("SCHADE-A"));
    // A key that would widen the condition if it were written into the
    // statement finds nothing ...
    EXPECT_TRUE(db().getConnectedSchadeId(lastig).isEmpty());
    EXPECT_TRUE(db().getConnectedSchadeId(QStringLiteral("' OR ''='")).isEmpty());
    EXPECT_TRUE(db().getConnectedSchadeId(QString()).isEmpty());
    // ... and is found as the text it is.
    {
        auto storage = db().newStorage();
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        schade.HypotheekId.setValue(QStringLiteral("SCHADE-B"));
        schade.ConnectedHypotheekId.setValue(lastig);
        storage->save();
    }
    EXPECT_EQ(db().getConnectedSchadeId(lastig), QStringLiteral("SCHADE-B"));
    EXPECT_EQ(db().getConnectedSchadeId(QStringLiteral("HYP-A")), QStringLiteral("SCHADE-A"));
}

TEST_P(SchadeDatabaseTest, CopyCarriesTheWholeTree)
{
    const auto bewaard = bewaarVolledig(QStringLiteral("SCHADE1"));
    db().copySchade(QStringLiteral("SCHADE1"), QStringLiteral("HYP2"));
    EXPECT_EQ(db().getConnectedSchadeId(QStringLiteral("HYP2")), QStringLiteral("HYP2"));

    auto lezer = open();
    auto kopie = lezer->openSchade(QStringLiteral("HYP2"));
    ASSERT_NE(kopie, nullptr);
    const auto &schade = static_cast<const SchadeDataT &>(*kopie->getObject());
    EXPECT_EQ(schade.ConnectedHypotheekId.getValue(), QStringLiteral("HYP2"));
    EXPECT_EQ(schade.BrowseOnlyOmschrijving.getValue(),
              QStringLiteral("Kopie ") + bewaard->BrowseOnlyOmschrijving.getValue());
    // Every sub-object and the copied general data, field by field.
    const std::pair<const DataObjectT *, const DataObjectT *> delen[] = {
        {&schade.SchadeAllBasis.getObject(), &bewaard->SchadeAllBasis.getObject()},
        {&schade.Herbouwwaardemeter.getObject(), &bewaard->Herbouwwaardemeter.getObject()},
        {&schade.GhsWhs.getObject(), &bewaard->GhsWhs.getObject()},
        {&schade.InboedelWaardemeter.getObject(), &bewaard->InboedelWaardemeter.getObject()},
        {&schade.GhsInb.getObject(), &bewaard->GhsInb.getObject()},
        {&schade.GhsAvp.getObject(), &bewaard->GhsAvp.getObject()},
        {&schade.Unigarant.getObject(), &bewaard->Unigarant.getObject()},
        {&schade.Algemeen.getObject(), &bewaard->Algemeen.getObject()}};
    for (const auto &[gelezen, origineel] : delen) {
        SCOPED_TRACE(origineel->className().toStdString());
        EXPECT_FALSE(gelezen->differs(*origineel, nullptr));
    }
    EXPECT_EQ(schade.Algemeen.getAnalyseAlgemeen().KinderenGegevens.getCount(), 1);
    EXPECT_TRUE(schade.WoonhuisVerzGoudse.getValue());
    EXPECT_EQ(schade.VerzTypeBetaling.getValue(), bewaard->VerzTypeBetaling.getValue());
    EXPECT_EQ(schade.HistoryHK.getCount(), 2);
    // The original is untouched.
    auto bron = lezer->openSchade(QStringLiteral("SCHADE1"));
    ASSERT_NE(bron, nullptr);
    EXPECT_FALSE(bron->getObject()->differs(*bewaard, nullptr));
}

TEST_P(SchadeDatabaseTest, BrowseRowShowsTheStoredSummary)
{
    {
        auto storage = db().newStorage();
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        schade.HypotheekId.setValue(QStringLiteral("SCHADE1"));
        schade.BrowseOnlyOmschrijving.setValue(QStringLiteral("Woonhuis en inboedel"));
        schade.BrowseOnlyNaamClient.setValue(QStringLiteral("de Vries"));
        schade.BrowseOnlyGeboorteDatumClient.setValue(29000.0);
        schade.BrowseOnlyTPGroep.setValue(7);
        schade.VerzTypeBetaling.setValue(1);
        schade.VerstuurdDatum.setValue(46003.5);
        schade.Algemeen.getAnalyseAlgemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Pieter"));
        storage->save();
    }
    auto browser = db().browse();
    ASSERT_FALSE(browser->isEof());
    browser->next();
    const SchadeBrowseDataT *rij = browser->getBrowseData();
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->HypotheekId.getValue(), QStringLiteral("SCHADE1"));
    EXPECT_EQ(rij->Omschrijving.getValue(), QStringLiteral("Woonhuis en inboedel"));
    EXPECT_EQ(rij->AchternaamClient.getValue(), QStringLiteral("de Vries"));
    EXPECT_DOUBLE_EQ(rij->GeboorteDatumClient.getValue(), 29000.0);
    EXPECT_EQ(rij->TPGroep.getValue(), 7);
    EXPECT_EQ(rij->VerzTypeBetaling.getValue(), 1);
    EXPECT_EQ(rij->VerzTypeBetaling.getDisplayName(), QStringLiteral("Koopsom"));
    EXPECT_DOUBLE_EQ(rij->VerstuurdDatum.getValue(), 46003.5);
    EXPECT_TRUE(rij->VoornaamClient.isNull()) << "the first name has no column in the list";
    EXPECT_TRUE(browser->isEof());
}

// The program opens the database with the mapping compiled into it, which
// names every class of the tree: all of them must be known, or the database
// does not open at all.
TEST_P(SchadeDatabaseTest, TheProgramsOwnMappingOpensAndStoresTheTree)
{
    auto eigen = std::make_unique<SchadeDatabaseT>(fProfiel);
    eigen->store().queryCache().setReportFolder(QString());
    {
        auto storage = eigen->newStorage();
        vulVolledig(static_cast<SchadeDataT &>(*storage->getObject()), QStringLiteral("SCHADE1"));
        storage->save();
    }
    auto gelezen = eigen->openSchade(QStringLiteral("SCHADE1"));
    ASSERT_NE(gelezen, nullptr);
    const auto &schade = static_cast<const SchadeDataT &>(*gelezen->getObject());
    EXPECT_EQ(schade.HistoryTP.getCount(), 2);
    EXPECT_TRUE(schade.Unigarant.getUnigarant().RechtJuridischGeschil.getValue());
    EXPECT_EQ(eigen->getConnectedSchadeId(QStringLiteral("HYP-SCHADE1")), QStringLiteral("SCHADE1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchadeDatabaseTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
