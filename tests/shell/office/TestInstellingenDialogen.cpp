// The cost settings ("Grondslagen") and the functionality settings: what is
// stored, when the user's file is written, the test-rate rule, the PFA
// chapters in the office database (SQLite and PostgreSQL).

#include "calculation/engine/HypInstellingen.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"
#include "shell/office/HypInstellingenForm.h"
#include "shell/office/InstellingFunctionaliteit.h"
#include "tests/support/TestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// ---- Grondslagen ----

class Grondslagen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        HypInstellingenT::setProductWaardeLookup([](int anId, double aDefault) {
            return anId == HypInstellingenT::kWaardeBTW ? 0.21 : aDefault;
        });
        fInstellingen = std::make_unique<HypInstellingenT>(QString(), fDir.path());
    }
    void TearDown() override
    {
        HypInstellingenT::setProductWaardeLookup([](int, double aDefault) { return aDefault; });
    }

    QString gebruikersBestand() const { return fDir.filePath(QStringLiteral("HypInstellingenX.ini")); }

    // Opens the dialog, lets the handler work on it and presses OK.
    void okNa(const std::function<void(TfrmHypInstellingen &)> &aHandler)
    {
        TfrmHypInstellingen form(nullptr, fInstellingen.get());
        aHandler(form);
        form.ButtonOK->click();
        EXPECT_EQ(form.result(), int(QDialog::Accepted));
    }

    QTemporaryDir fDir;
    std::unique_ptr<HypInstellingenT> fInstellingen;
};

TEST_F(Grondslagen, AnExecutionValuePercentageBelowOneIsStoredAsOne)
{
    for (const char *invoer : {"0", "0,5", "0.5", "1", "87,5"}) {
        SCOPED_TRACE(invoer);
        fInstellingen->laad();
        okNa([&](TfrmHypInstellingen &f) {
            f.edit(QStringLiteral("edtEWpercentage"))->setText(QString::fromLatin1(invoer));
            f.edit(QStringLiteral("edtWOZpercentage"))->setText(QString::fromLatin1(invoer));
        });
        const double verwacht = qstrcmp(invoer, "87,5") == 0 ? 0.875 : 0.01;
        EXPECT_DOUBLE_EQ(fInstellingen->executiewaardePercentage, verwacht);
        EXPECT_DOUBLE_EQ(fInstellingen->WOZPercentage, verwacht);
        HypInstellingenT gelezen(QString(), fDir.path());
        EXPECT_DOUBLE_EQ(gelezen.executiewaardePercentage, verwacht) << "written to the user's file";
    }
}

TEST_F(Grondslagen, OkWithoutAChangeLeavesTheUsersFileUntouched)
{
    okNa([](TfrmHypInstellingen &f) {
        EXPECT_FALSE(f.isGewijzigd());
        EXPECT_EQ(f.pageControl->currentIndex(), 0);
        EXPECT_TRUE(f.edit(QStringLiteral("edtBorgtochtprovisieNHG"))->isReadOnly());
        EXPECT_TRUE(f.edit(QStringLiteral("edtOverdrachtsbelasting"))->isReadOnly());
        EXPECT_EQ(f.edit(QStringLiteral("edtBTW"))->text(), QStringLiteral("21,00"));
    });
    EXPECT_FALSE(QFile::exists(gebruikersBestand()));
}

TEST_F(Grondslagen, ChangingOnlyTheValuationChoiceWritesTheUsersFile)
{
    ASSERT_EQ(fInstellingen->GebruikPercentage, 1);
    okNa([](TfrmHypInstellingen &f) {
        f.cbTaxatieKeuzeBedrag->click();
        EXPECT_FALSE(f.cbTaxatieKeuzePercentage->isChecked()) << "the two choices exclude each other";
        EXPECT_TRUE(f.isGewijzigd());
    });
    ASSERT_TRUE(QFile::exists(gebruikersBestand()));
    HypInstellingenT gelezen(QString(), fDir.path());
    EXPECT_EQ(gelezen.GebruikPercentage, 0);
    EXPECT_EQ(gelezen.GebruikVastBedrag, 1);
}

TEST_F(Grondslagen, TiersAreStoredThroughTheirStepsAndBothChoicesOffMeansTheFixedAmount)
{
    okNa([](TfrmHypInstellingen &f) {
        f.edit(QStringLiteral("edtCourtageValue2"))->setText(QStringLiteral("1,25"));
        f.edit(QStringLiteral("edtCourtageLimit1"))->setText(QStringLiteral("200000"));
        f.edit(QStringLiteral("edtTaxatiekostenValue1"))->setText(QStringLiteral("0,125"));
        f.cbTaxatieKeuzePercentage->click(); // unchecked: both off
        EXPECT_FALSE(f.cbTaxatieKeuzeBedrag->isChecked());
    });
    HypInstellingenT gelezen(QString(), fDir.path());
    EXPECT_DOUBLE_EQ(gelezen.Courtage.GetValue(1), 0.0125);
    EXPECT_DOUBLE_EQ(gelezen.Courtage.GetLimit(0), 200000.0);
    EXPECT_DOUBLE_EQ(gelezen.Taxatiekosten.GetValue(0), 0.00125);
    EXPECT_EQ(gelezen.GebruikPercentage, 0);
    EXPECT_EQ(gelezen.GebruikVastBedrag, 1);
}

TEST_F(Grondslagen, AnEditedVatHoldsUntilTheSettingsLoadAgain)
{
    okNa([](TfrmHypInstellingen &f) { f.edit(QStringLiteral("edtBTW"))->setText(QStringLiteral("19")); });
    EXPECT_DOUBLE_EQ(fInstellingen->getBTW(), 0.19);
    fInstellingen->laad();
    EXPECT_DOUBLE_EQ(fInstellingen->getBTW(), 0.21) << "the product database's VAT again";
    TfrmHypInstellingen form(nullptr, fInstellingen.get());
    EXPECT_EQ(form.edit(QStringLiteral("edtBTW"))->text(), QStringLiteral("21,00"));
}

TEST_F(Grondslagen, RestoreDropsTheUsersFiguresAndCancelDoesNotUndoIt)
{
    okNa([](TfrmHypInstellingen &f) { f.edit(QStringLiteral("edtinflatie"))->setText(QStringLiteral("2,5")); });
    ASSERT_DOUBLE_EQ(fInstellingen->InflatieCorrectie, 0.025);
    TfrmHypInstellingen form(nullptr, fInstellingen.get());
    EXPECT_EQ(form.edit(QStringLiteral("edtinflatie"))->text(), QStringLiteral("2,50"));
    form.ButtonRestore->click();
    EXPECT_EQ(form.edit(QStringLiteral("edtinflatie"))->text(), QStringLiteral("3,00"));
    form.ButtonCancel->click();
    EXPECT_DOUBLE_EQ(HypInstellingenT(QString(), fDir.path()).InflatieCorrectie, 0.03);
}

// ---- Functionaliteit ----

enum class PfaDbT { Geen, SQLite, PostgreSQL };

// The user settings in a folder of the test's own; the chapters in an office
// database of the chosen engine (none: no database).
class FunctionaliteitBasisT : public ::testing::Test
{
protected:
    void start(PfaDbT aSoort)
    {
        fSoort = aSoort;
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(pad("bin"));
        PlatformPathsT::setProgramFile(pad("bin/tarvo"));
        PlatformPathsT::setUserConfigFolder(pad("config"));
        PlatformPathsT::setUserDataFolder(pad("xdg"));
        ReadRegistryConfig();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        if (fSoort == PfaDbT::PostgreSQL) {
            TARVO_REQUIRE_POSTGRES();
            // A new server connection costs a server process.
            DatabaseSessionT::setReuseConnections(true);
            fProfiel = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
            fProfiel.schema = QStringLiteral("tarvo_pfa_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        } else {
            QDir().mkpath(pad("xdg/database"));
            fProfiel = DatabaseProfileT::sqliteFile(pad("xdg/database/KantoorDatabase.db"));
        }
        if (fSoort != PfaDbT::Geen)
            fDb = std::make_unique<TControllerDB>(QStringLiteral("KantoorDatabase"), fProfiel);
        diensten.standaardToetsrente = [] { return 4.5; };
        diensten.heeftBeheerderrechten = [this] { return beheerder; };
        diensten.kantoorVerbinding = [this] { return fDb.get(); };
    }
    void TearDown() override
    {
        if (fSoort == PfaDbT::PostgreSQL && !fProfiel.schema.isEmpty()) {
            fDb.reset();
            DatabaseProfileT plain = fProfiel;
            plain.schema.clear();
            try {
                DatabaseSessionT session(plain);
                session.execute(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(fProfiel.schema));
            } catch (...) {
            }
        }
        fDb.reset();
        EnvironmentInstellingenObjectT::getInstance().closeRegistries();
        PlatformPathsT::resetOverrides();
        ReadRegistryConfig();
    }

    QString pad(const char *aRelatief) const { return fDir.path() + QLatin1Char('/') + QString::fromLatin1(aRelatief); }

    // The chapters 1, 2, 3 in that order; 2 mandatory, 3 switched off.
    void drieHoofdstukken()
    {
        TfrmInstellingFunctionaliteit maak(diensten); // creates the empty table
        maak.laad();
        const std::tuple<int, const char *, int, int, int> rijen[] = {
            {1, "Inleiding", 0, 1, 0}, {2, "Uw situatie", 1, 1, 1}, {3, "Risico's", 0, 0, 2}};
        for (const auto &[nummer, oms, actief, toon, volgorde] : rijen)
            fDb->executeCommand(QStringLiteral("insert into pfainstelling (PFAHoofdstuk, Oms, Actief, Toon, Volgorde) "
                                               "values (?, ?, ?, ?, ?)"),
                                {nummer, QString::fromUtf8(oms), actief, toon, volgorde});
    }

    // Chapter number → (mandatory, shown, position).
    std::map<int, std::tuple<int, int, int>> opgeslagen()
    {
        std::map<int, std::tuple<int, int, int>> r;
        auto rs = fDb->selectSQL(QStringLiteral("select * from pfainstelling"), {});
        for (; !rs->isEof(); rs->next())
            r[rs->getValueForFieldName(QStringLiteral("PFAHoofdstuk")).toInt()] = {
                rs->getValueForFieldName(QStringLiteral("Actief")).toInt(),
                rs->getValueForFieldName(QStringLiteral("Toon")).toInt(),
                rs->getValueForFieldName(QStringLiteral("Volgorde")).toInt()};
        return r;
    }

    QStringList regels(const TfrmInstellingFunctionaliteit &f) const
    {
        QStringList r;
        for (int i = 0; i < f.lbPFAKeuze->count(); ++i)
            r << f.lbPFAKeuze->item(i)->text();
        return r;
    }

    PfaDbT fSoort = PfaDbT::Geen;
    QTemporaryDir fDir;
    DatabaseProfileT fProfiel;
    std::unique_ptr<TControllerDB> fDb;
    FunctionaliteitDienstenT diensten;
    bool beheerder = true;
};

class Functionaliteit : public FunctionaliteitBasisT
{
protected:
    void SetUp() override { start(PfaDbT::Geen); }
};

class FunctionaliteitPfa : public FunctionaliteitBasisT, public ::testing::WithParamInterface<PfaDbT>
{
protected:
    void SetUp() override { start(GetParam()); }
};

TEST_F(Functionaliteit, ADeviatingTestRateOutsideOneToEightIsNotStored)
{
    auto &inst = EnvironmentInstellingenObjectT::getInstance();
    const struct {
        const char *invoer;
        bool aan;
        double opgeslagen;
    } gevallen[] = {{"9", false, 4.5}, {"8", true, 8.0}, {"1", true, 1.0}, {"0,5", false, 4.5}, {"6,75", true, 6.75}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.invoer);
        TfrmInstellingFunctionaliteit f(diensten);
        f.laad();
        f.RadioButton2->setChecked(true);
        EXPECT_TRUE(f.edtCHFrente->isEnabled());
        f.edtCHFrente->setText(QString::fromLatin1(g.invoer));
        f.btnBewaren->click();
        EXPECT_EQ(inst.getSpecialeCHFrenteAan(), g.aan);
        EXPECT_DOUBLE_EQ(inst.getSpecialeCHFrente(), g.opgeslagen);
    }
    // With the standard rate chosen the edit shows that rate and is locked.
    inst.setSpecialeCHFrenteAan(false);
    TfrmInstellingFunctionaliteit f(diensten);
    f.laad();
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_EQ(f.edtCHFrente->text(), QStringLiteral("4,5"));
    EXPECT_FALSE(f.edtCHFrente->isEnabled());
}

TEST_F(Functionaliteit, TheSwitchesTheirRulesAndTheIndexationGrid)
{
    auto &inst = EnvironmentInstellingenObjectT::getInstance();
    inst.setHypInschrVerhogingAan(true);
    inst.setHypInschrAanKoop(2500);
    {
        TfrmInstellingFunctionaliteit f(diensten);
        f.laad();
        EXPECT_TRUE(f.chkbxFiscaalBijzonder->isChecked());
        EXPECT_EQ(f.edtHypInschrAankoop->text(), QStringLiteral("2500"));
        EXPECT_EQ(f.duur(1)->currentText(), QStringLiteral("looptijd"));
        EXPECT_EQ(f.duur(2)->currentText(), QStringLiteral("nvt"));
        // The HDN boxes exclude each other.
        f.chkbxHDNvalNewUit->setChecked(true);
        EXPECT_FALSE(f.chkbxHDNvalAan->isEnabled());
        f.chkbxHDNvalNewUit->setChecked(false);
        EXPECT_TRUE(f.chkbxHDNvalAan->isEnabled());
        f.chkbxHDNvalAan->setChecked(true);
        EXPECT_FALSE(f.chkbxHDNvalNewUit->isEnabled());
        // Unchecked registration: the amounts are locked and keep what is stored.
        f.chkbxHypInschrijving->setChecked(false);
        EXPECT_FALSE(f.edtHypInschrAankoop->isEnabled());
        f.edtHypInschrAankoop->setText(QStringLiteral("9999"));
        // One rate for everything.
        f.chkAlles->setChecked(true);
        EXPECT_TRUE(f.edit(QStringLiteral("edtAlles2"))->isEnabled());
        EXPECT_FALSE(f.edit(QStringLiteral("edtHuur2"))->isEnabled());
        f.edit(QStringLiteral("edtAlles2"))->setText(QStringLiteral("2,5"));
        f.edit(QStringLiteral("edtMartkwaarde1"))->setText(QStringLiteral("1,75"));
        f.duur(3)->setCurrentIndex(2);
        f.rbBFAUitvoerPDF->setChecked(true);
        f.btnBewaren->click();
    }
    EXPECT_EQ(inst.getHypInschrAanKoop(), 2500);
    EXPECT_FALSE(inst.getHypInschrVerhogingAan());
    EXPECT_TRUE(inst.getHDNvalAtijdAan());
    EXPECT_FALSE(inst.getHDNuitBijNew());
    EXPECT_TRUE(inst.getBFAUitvoerPDF());
    EXPECT_FALSE(inst.getBFAUitvoerRTF());
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(inst.getIndexatie(p).getAllesIPVPerOnderdeel()) << p;
    EXPECT_DOUBLE_EQ(inst.getIndexatie(2).getAlles(), 2.5);
    EXPECT_DOUBLE_EQ(inst.getIndexatie(1).getMartkwaarde(), 1.75);
    EXPECT_EQ(inst.getIndexatie(3).getDuur(), 2);
    EXPECT_EQ(inst.getIndexatie(1).getDuur(), 6);
}

TEST_F(Functionaliteit, WithoutAdministratorRightsNoTabShowsAndSavingKeepsTheValues)
{
    beheerder = false;
    auto &inst = EnvironmentInstellingenObjectT::getInstance();
    inst.setUserColorblind(true);
    inst.setStandaardLooptijdTabel(25);
    TfrmInstellingFunctionaliteit f(diensten);
    f.laad();
    for (int i = 0; i < f.pageControl->count(); ++i)
        EXPECT_FALSE(f.pageControl->isTabVisible(i)) << i;
    f.pageControl->setCurrentIndex(1);
    EXPECT_EQ(f.pageControl->currentIndex(), 0);
    f.btnBewaren->click();
    EXPECT_TRUE(inst.getUserColorblind());
    EXPECT_EQ(inst.getStandaardLooptijdTabel(), 25);
}

TEST_P(FunctionaliteitPfa, ChapterThreeMovedAboveTwoTakesPositionOne)
{
    drieHoofdstukken();
    TfrmInstellingFunctionaliteit f(diensten);
    f.laad();
    EXPECT_EQ(regels(f), (QStringList{QStringLiteral("01 - Inleiding"), QStringLiteral("02 - Uw situatie (1)"),
                                      QStringLiteral("03 - Risico's [UIT]")}));
    EXPECT_EQ(f.edtPFAVolgorde->text(), QStringLiteral("1,2,3,"));
    f.lbPFAKeuze->setCurrentRow(2);
    f.pfaKlik();
    EXPECT_EQ(f.btnHoofdstukAan->text(), QStringLiteral("Zet hoofdstuk AAN"));
    EXPECT_EQ(f.btnVerplicht->text(), QStringLiteral("Maak verplicht"));
    f.BtnBoven->click();
    EXPECT_EQ(f.lbPFAKeuze->currentRow(), 1);
    EXPECT_EQ(f.edtPFAVolgorde->text(), QStringLiteral("1,3,2,"));
    EXPECT_FALSE(f.btnHerstel->isHidden());
    f.BtnBoven->click();
    f.BtnBoven->click(); // at the top nothing happens
    EXPECT_EQ(f.edtPFAVolgorde->text(), QStringLiteral("3,1,2,"));
    f.BtnBeneden->click();
    f.btnBewaren->click();
    const auto rijen = opgeslagen();
    EXPECT_EQ(std::get<2>(rijen.at(1)), 0);
    EXPECT_EQ(std::get<2>(rijen.at(3)), 1);
    EXPECT_EQ(std::get<2>(rijen.at(2)), 2);
    EXPECT_EQ(std::get<1>(rijen.at(3)), 0) << "still switched off";
    EXPECT_EQ(std::get<0>(rijen.at(2)), 1) << "still mandatory";
}

TEST_P(FunctionaliteitPfa, RestoreThenSaveStoresEveryChapterAsShown)
{
    drieHoofdstukken();
    TfrmInstellingFunctionaliteit f(diensten);
    f.laad();
    f.lbPFAKeuze->setCurrentRow(0);
    f.btnVerplicht->click();
    EXPECT_EQ(f.lbPFAKeuze->item(0)->text(), QStringLiteral("01 - Inleiding (1)"));
    EXPECT_EQ(f.btnVerplicht->text(), QStringLiteral("Maak niet verplicht"));
    f.BtnBeneden->click();
    f.btnHerstel->click();
    EXPECT_TRUE(f.btnHerstel->isHidden());
    EXPECT_EQ(regels(f), (QStringList{QStringLiteral("01 - Inleiding"), QStringLiteral("02 - Uw situatie (1)"),
                                      QStringLiteral("03 - Risico's")}));
    f.btnBewaren->click();
    const auto rijen = opgeslagen();
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(std::get<1>(rijen.at(h)), 1) << "shown: " << h;
        EXPECT_EQ(std::get<2>(rijen.at(h)), h - 1) << h;
    }
}

TEST_P(FunctionaliteitPfa, AChapterNumberIsBoundNotPastedIntoTheStatement)
{
    drieHoofdstukken();
    TfrmInstellingFunctionaliteit f(diensten);
    f.laad();
    // A tampered order text reaches the update only as a bound number.
    f.edtPFAVolgorde->setText(QStringLiteral("1 or 1=1,2,3,"));
    f.lbPFAKeuze->setCurrentRow(0);
    f.btnVerplicht->click();
    f.edtPFAVolgorde->setText(QStringLiteral("1 or 1=1,2,3,"));
    f.btnBewaren->click();
    const auto rijen = opgeslagen();
    EXPECT_EQ(std::get<0>(rijen.at(2)), 1);
    EXPECT_EQ(std::get<0>(rijen.at(3)), 0) << "no other row was touched";
    EXPECT_EQ(std::get<1>(rijen.at(3)), 0);
}

std::string pfaDbNaam(const ::testing::TestParamInfo<PfaDbT> &anInfo)
{
    switch (anInfo.param) {
    case PfaDbT::Geen:
        return "ZonderDatabase";
    case PfaDbT::SQLite:
        return "SQLite";
    case PfaDbT::PostgreSQL:
        return "PostgreSQL";
    }
    return "";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, FunctionaliteitPfa, ::testing::Values(PfaDbT::SQLite, PfaDbT::PostgreSQL),
                         pfaDbNaam);
