// The office's own client-profile questions on a dossier database of their
// own (SQLite, and PostgreSQL when TARVO_TEST_PGSQL is set): the tables and
// demonstration rows the schema update makes, the question list and its
// buttons, the question and answer definitions, texts stored as typed, and
// the group that follows its position in the groups' order.

#include "shell/office/KlantProfielVragenDialogen.h"

#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseSession.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/MessageBoxStandaardKnop.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace hypotheek_test;
using namespace KlantProfielVragenTeksten;

namespace {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

const QString kBasisVraag = QStringLiteral("Hoe wilt u bij voorkeur door ons geïnformeerd worden?");
const QString kDoelVraag = QStringLiteral("Wat is het belangrijkste doel van uw financiering?");

class KlantProfielVragenTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->store().queryCache().setReportFolder(QString());
        TControllerDB *db = &fDb->directeVerbinding();
        vragen = std::make_unique<KlantProfielVragenT>(
            [db] { return std::shared_ptr<TControllerDB>(std::shared_ptr<void>(), db); });
    }
    void TearDown() override
    {
        vragen.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    int aantal(const QString &aSql, const QVariantList &aWaarden = {}) const
    {
        auto rijen = fDb->directeVerbinding().selectSQL(aSql, aWaarden);
        return rijen && !rijen->isEof() ? rijen->getFieldValues(0).toInt() : -1;
    }
    int vraagId(const QString &aTekst) const
    {
        return aantal(QStringLiteral("SELECT ID FROM klprofvraag WHERE V1 = ?"), {aTekst});
    }
    // The list's rows as text, one line per row, columns joined by "|".
    static QStringList rijen(const QTreeWidget &aLijst)
    {
        QStringList result;
        for (int r = 0; r < aLijst.topLevelItemCount(); ++r) {
            QStringList kolommen;
            for (int k = 0; k < aLijst.columnCount(); ++k)
                kolommen << aLijst.topLevelItem(r)->text(k);
            result << kolommen.join(QLatin1Char('|'));
        }
        return result;
    }
    static void selecteer(QTreeWidget &aLijst, const QString &aTekst, int aKolom)
    {
        for (int r = 0; r < aLijst.topLevelItemCount(); ++r)
            if (aLijst.topLevelItem(r)->text(aKolom) == aTekst) {
                aLijst.setCurrentItem(aLijst.topLevelItem(r));
                return;
            }
        ADD_FAILURE() << "no row " << aTekst.toStdString();
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<KlantProfielVragenT> vragen;
    ScriptedDialogServiceT dialogs;
};

TEST_P(KlantProfielVragenTest, TheSchemaMakesTheTablesWithTheThemesAndTheDemonstrationQuestionsOnce)
{
    const std::vector<QString> groepen = vragen->groepen();
    ASSERT_EQ(groepen.size(), 10u);
    EXPECT_EQ(groepen.front(), QStringLiteral("Algemeen"));
    EXPECT_EQ(groepen[3], QStringLiteral("Risicobereidheid"));
    const auto lijst = vragen->vragen();
    ASSERT_TRUE(lijst);
    ASSERT_EQ(lijst->size(), 4u);
    EXPECT_EQ(lijst->front().vraag.vraag, kBasisVraag) << "stored as UTF-8 text, with its diaeresis";
    EXPECT_EQ(lijst->front().groep, QStringLiteral("Algemeen"));
    EXPECT_TRUE(lijst->front().vraag.basis);
    const std::vector<KlProfAntwoordT> antwoorden = vragen->antwoorden(lijst->front().vraag.id);
    ASSERT_EQ(antwoorden.size(), 3u);
    EXPECT_EQ(antwoorden[2].antwoord, QStringLiteral("Anders, namelijk"));
    EXPECT_EQ(antwoorden[2].type, 1);

    // Opening the database again adds nothing.
    fDb.reset();
    fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM KlProfGroep")), 10);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofvraag")), 4);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw")), 10);
}

TEST_P(KlantProfielVragenTest, TheListShowsYesAndNoOrderedByGroupThenQuestionAndRefusesBasisQuestions)
{
    TfrmKlantProfMainVragen lijst(*vragen);
    EXPECT_EQ(lijst.windowTitle(), QStringLiteral("Klantprofiel - Vragen definities"));
    ASSERT_EQ(lijst.lvVragen->columnCount(), 8);
    EXPECT_EQ(lijst.lvVragen->headerItem()->text(4), QStringLiteral("Verplicht"));
    EXPECT_EQ(rijen(*lijst.lvVragen),
              (QStringList{QStringLiteral("1|Algemeen|") + kBasisVraag + QStringLiteral("|0|Ja|Ja|Ja|Ja"),
                           QStringLiteral("1|Doelstellingen|") + kDoelVraag + QStringLiteral("|0|Ja|Ja|Nee|Ja"),
                           QStringLiteral("1|Risicobereidheid|Hoe vangt u een tegenvaller in uw inkomen op?|0|Nee|Nee|"
                                          "Nee|Ja"),
                           QStringLiteral("1|Pensioen|Weet u welk pensioen u later ontvangt?|0|Nee|Nee|Nee|Nee")}));

    ScopedFormRunnerT runner([](QDialog &) {
        ADD_FAILURE() << "no definition opens";
        return int(QDialog::Rejected);
    });
    lijst.btnWijzig->click();
    lijst.btnVerwijder->click();
    selecteer(*lijst.lvVragen, kBasisVraag, 2);
    lijst.btnWijzig->click();
    lijst.btnVerwijder->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{kGeenVraag, kGeenVraag, kBasisBewerken, kBasisVerwijderen}));
    EXPECT_EQ(vraagId(kBasisVraag) > 0, true) << "the basis question stays";
}

TEST_P(KlantProfielVragenTest, ANewQuestionIsSavedFirstAndOnlyThenGetsAnswersWithItsApostropheKept)
{
    TfrmKlantProfMainVragen lijst(*vragen);
    const QString vraag = QStringLiteral("Wat is 't doel?");
    QStringList geopend;
    std::function<int(QDialog &)> antwoordScript;
    std::function<int(QDialog &)> vraagScript = [&](QDialog &aForm) {
        auto &d = dynamic_cast<TfrmKlantProfEditVraag &>(aForm);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Klantprofiel - Definitie vraag"));
        EXPECT_EQ(d.VraagId(), -1);
        EXPECT_FALSE(d.grpAntwoord->isEnabled()) << "no answers before the question is stored";
        EXPECT_EQ(d.cmbGroep->count(), 10);
        d.NieuwAntwoord();
        d.edtVraag->setText(vraag);
        d.edtOmschr->setText(QStringLiteral("Het doel in één zin"));
        d.cmbGroep->setCurrentIndex(2);
        d.chkVerplicht->setChecked(true);
        d.chkActief->setChecked(true);
        d.edtVolgorde->setValue(3);
        d.btnBewaren->click();
        return d.result();
    };
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        geopend << aForm.objectName();
        if (aForm.objectName() == QLatin1String("frmKlantProfEditAntw"))
            return antwoordScript(aForm);
        return vraagScript(aForm);
    });
    lijst.btnNieuw->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kEerstOpslaan});
    EXPECT_TRUE(dialogs.texts()[0].contains(QStringLiteral("toegevoegd worden,\rde vraag")));
    const int id = vraagId(vraag);
    ASSERT_GT(id, 0) << "stored with its apostrophe, not a backquote";
    EXPECT_TRUE(rijen(*lijst.lvVragen).contains(QStringLiteral("3|Inkomensvoorzieningen|Wat is 't doel?|0|Ja|Nee|Nee|Ja")))
        << rijen(*lijst.lvVragen).join('\n').toStdString();

    // Opened again with "Wijzig": now the answers.
    dialogs.clear();
    selecteer(*lijst.lvVragen, vraag, 2);
    vraagScript = [&](QDialog &aForm) {
        auto &d = dynamic_cast<TfrmKlantProfEditVraag &>(aForm);
        EXPECT_EQ(d.VraagId(), id);
        EXPECT_EQ(d.edtVraag->text(), vraag);
        EXPECT_EQ(d.edtOmschr->text(), QStringLiteral("Het doel in één zin"));
        EXPECT_EQ(d.cmbGroep->currentIndex(), 2);
        EXPECT_TRUE(d.chkVerplicht->isChecked());
        EXPECT_FALSE(d.chkPrintPFA->isChecked());
        EXPECT_TRUE(d.grpAntwoord->isEnabled());
        EXPECT_TRUE(d.chkBasis->isHidden());
        EXPECT_TRUE(d.edtScore->isHidden());
        d.btnAntwWijzig->click();
        d.btnAntwVerwijder->click();
        antwoordScript = [&](QDialog &anAntw) {
            auto &a = dynamic_cast<TfrmKlantProfEditAntw &>(anAntw);
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Klantprofiel - Antwoord definitie"));
            QStringList typen;
            for (int i = 0; i < a.cmbType->count(); ++i)
                typen << a.cmbType->itemText(i);
            EXPECT_EQ(typen, kAntwoordTypen);
            EXPECT_EQ(typen.front(), QStringLiteral("Radiocheckbox"));
            EXPECT_EQ(typen.back(), QStringLiteral("Edit + label"));
            a.edtAntw->setText(QStringLiteral("Sparen voor 't huis"));
            a.edtVolgorde->setValue(2);
            a.cmbType->setCurrentIndex(1);
            a.btnBewaar->click();
            return a.result();
        };
        d.btnAntwNieuw->click();
        EXPECT_EQ(d.lvAntwoorden->topLevelItemCount(), 1);
        // Changing it: the stored values are loaded.
        d.lvAntwoorden->setCurrentItem(d.lvAntwoorden->topLevelItem(0));
        antwoordScript = [&](QDialog &anAntw) {
            auto &a = dynamic_cast<TfrmKlantProfEditAntw &>(anAntw);
            EXPECT_EQ(a.edtAntw->text(), QStringLiteral("Sparen voor 't huis"));
            EXPECT_EQ(a.edtVolgorde->value(), 2);
            EXPECT_EQ(a.cmbType->currentIndex(), 1);
            a.cmbType->setCurrentIndex(5);
            a.btnBewaar->click();
            return a.result();
        };
        d.btnAntwWijzig->click();
        EXPECT_EQ(d.lvAntwoorden->topLevelItem(0)->text(2), QStringLiteral("Sparen voor 't huis"));
        d.btnSluiten->click();
        return d.result();
    };
    lijst.btnWijzig->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{kGeenAntwoord, kNogGeenAntwoord}));
    const std::vector<KlProfAntwoordT> antwoorden = vragen->antwoorden(id);
    ASSERT_EQ(antwoorden.size(), 1u);
    EXPECT_EQ(antwoorden[0].type, 5);
    EXPECT_EQ(antwoorden[0].volgorde, 2);
    EXPECT_EQ(geopend, (QStringList{QStringLiteral("frmKlantProfEditVraag"), QStringLiteral("frmKlantProfEditVraag"),
                                    QStringLiteral("frmKlantProfEditAntw"), QStringLiteral("frmKlantProfEditAntw")}));
}

TEST_P(KlantProfielVragenTest, RemovingAsksWithNoAsDefaultAndTakesTheAnswersFirst)
{
    const int id = vraagId(kDoelVraag);
    ASSERT_GT(id, 0);
    TfrmKlantProfMainVragen lijst(*vragen);
    selecteer(*lijst.lvVragen, kDoelVraag, 2);
    dialogs.addAnswer(IDNO);
    lijst.btnVerwijder->click();
    ASSERT_EQ(dialogs.count(), 1);
    const DialogRequestT &vraag = dialogs.requests()[0];
    EXPECT_EQ(vraag.text, kVraagVerwijderen);
    EXPECT_EQ(vraag.caption, QStringLiteral("Bevestig"));
    EXPECT_EQ(DialogPictureForFlags(vraag.flags), DialogPictureT::Warning);
    EXPECT_EQ(DefaultAnswerFor(vraag), IDNO) << "Enter does not remove";
    EXPECT_EQ(vraagId(kDoelVraag), id);

    selecteer(*lijst.lvVragen, kDoelVraag, 2);
    dialogs.addAnswer(IDYES);
    lijst.btnVerwijder->click();
    EXPECT_EQ(vraagId(kDoelVraag), -1);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw WHERE ProfVraagID = ?"), {id}), 0);
    EXPECT_EQ(lijst.lvVragen->topLevelItemCount(), 3);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw")), 7) << "the other answers stay";
}

TEST_P(KlantProfielVragenTest, ARemovalThatFailsHalfwayLeavesTheQuestionWithAllItsAnswers)
{
    const int id = vraagId(kDoelVraag);
    ASSERT_GT(id, 0);
    const int antwoorden = aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw WHERE ProfVraagID = ?"), {id});
    ASSERT_GT(antwoorden, 0);
    // The question's own row refuses to go: the answers went first.
    TControllerDB &db = fDb->directeVerbinding();
    if (db.databaseKind() == 1) {
        db.executeCommand(QStringLiteral("CREATE TRIGGER blijf BEFORE DELETE ON klprofvraag "
                                         "BEGIN SELECT RAISE(ABORT, 'vraag blijft'); END"));
    } else {
        db.executeCommand(QStringLiteral("CREATE OR REPLACE FUNCTION blijf() RETURNS trigger AS $$ BEGIN "
                                         "RAISE EXCEPTION 'vraag blijft'; END $$ LANGUAGE plpgsql"));
        db.executeCommand(QStringLiteral("CREATE TRIGGER blijf BEFORE DELETE ON klprofvraag "
                                         "FOR EACH ROW EXECUTE FUNCTION blijf()"));
    }
    EXPECT_FALSE(vragen->verwijderVraag(id));
    EXPECT_EQ(vraagId(kDoelVraag), id);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw WHERE ProfVraagID = ?"), {id}), antwoorden)
        << "no answer lost";
    EXPECT_FALSE(db.session().inTransaction());
}

TEST_P(KlantProfielVragenTest, AnAnswerRowWhoseCaptionIsNoNumberRunsNoStatement)
{
    const int id = vraagId(kDoelVraag);
    TfrmKlantProfEditVraag d(*vragen, id);
    ASSERT_EQ(d.lvAntwoorden->topLevelItemCount(), 3);
    QTreeWidgetItem *rij = d.lvAntwoorden->topLevelItem(0);
    rij->setText(0, QStringLiteral("1 OR 1=1"));
    d.lvAntwoorden->setCurrentItem(rij);
    ScopedFormRunnerT runner([](QDialog &) {
        ADD_FAILURE() << "no answer definition opens";
        return int(QDialog::Rejected);
    });
    d.WijzigAntwoord();
    dialogs.addAnswer(IDYES);
    d.VerwijderAntwoord();
    EXPECT_EQ(dialogs.texts(), (QStringList{kIdOnbekend, kAntwoordVerwijderen, kIdOnbekend}));
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw")), 10);
}

TEST_P(KlantProfielVragenTest, AQuoteAndASemicolonInATextChangeNothingElse)
{
    KlProfVraagT v;
    v.groep = 1;
    v.vraag = QStringLiteral("x'); DELETE FROM klprofantw; UPDATE klprofvraag SET Basis=0; --");
    v.memo1 = QStringLiteral("\"; DROP TABLE KlProfGroep; --");
    ASSERT_TRUE(vragen->bewaar(v));
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofantw")), 10);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofvraag WHERE Basis = 1")), 1);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM KlProfGroep")), 10);
    const int id = vraagId(v.vraag);
    ASSERT_GT(id, 0);
    const auto gelezen = vragen->vraag(id);
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->memo1, v.memo1);

    // And as an update of an existing question.
    KlProfVraagT w = *gelezen;
    w.vraag = QStringLiteral("Wat is 't doel'; DELETE FROM klprofvraag; --");
    ASSERT_TRUE(vragen->bewaar(w));
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofvraag")), 5);
    EXPECT_EQ(vragen->vraag(id)->vraag, w.vraag);
}

TEST_P(KlantProfielVragenTest, ReorderingTheGroupsShowsAQuestionUnderTheGroupNowAtItsPosition)
{
    // "Doelstellingen" (second) and "Algemeen" (first) change places.
    auto &db = fDb->directeVerbinding();
    db.executeCommand(QStringLiteral("UPDATE KlProfGroep SET Volgorde = 5 WHERE ProfielOms = ?"),
                      {QStringLiteral("Algemeen")});
    db.executeCommand(QStringLiteral("UPDATE KlProfGroep SET Volgorde = 1 WHERE ProfielOms = ?"),
                      {QStringLiteral("Doelstellingen")});
    db.executeCommand(QStringLiteral("UPDATE KlProfGroep SET Volgorde = 2 WHERE ProfielOms = ?"),
                      {QStringLiteral("Algemeen")});
    TfrmKlantProfMainVragen lijst(*vragen);
    const QStringList getoond = rijen(*lijst.lvVragen);
    ASSERT_EQ(getoond.size(), 4);
    EXPECT_TRUE(getoond[0].startsWith(QStringLiteral("1|Doelstellingen|") + kBasisVraag)) << getoond[0].toStdString();
    EXPECT_TRUE(getoond[1].startsWith(QStringLiteral("1|Algemeen|") + kDoelVraag)) << getoond[1].toStdString();

    // A question whose position has no group still shows, last.
    KlProfVraagT v;
    v.groep = 40;
    v.vraag = QStringLiteral("Zonder groep");
    ASSERT_TRUE(vragen->bewaar(v));
    lijst.Vul();
    EXPECT_EQ(rijen(*lijst.lvVragen).last(), QStringLiteral("0||Zonder groep|0|Nee|Nee|Nee|Nee"));
}

TEST_P(KlantProfielVragenTest, WithoutAConnectionNothingHappens)
{
    const KlantProfielVragenT zonder([] { return std::shared_ptr<TControllerDB>(); });
    EXPECT_FALSE(zonder.vragen());
    EXPECT_TRUE(zonder.groepen().empty());
    EXPECT_FALSE(zonder.bewaar(KlProfVraagT{}));
    EXPECT_FALSE(zonder.verwijderVraag(1));
    TfrmKlantProfMainVragen lijst(zonder);
    EXPECT_EQ(lijst.lvVragen->topLevelItemCount(), 0);
    EXPECT_EQ(aantal(QStringLiteral("SELECT COUNT(*) FROM klprofvraag")), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, KlantProfielVragenTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
