// The dossier manager on its panel: the criterion rule with its colours, the
// BSN keys and preview, the search with the formatted BSN, no hits, every
// dossier of the office with the criteria hidden, deleting from the results
// (the dialog stays open), opening a found dossier, opening one out of a
// list, and the start-up setting.

#include "tests/ui/advice/DossierWizardTestSupport.h"

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "shell/dossier/DossierManager.h"
#include "shell/dossier/DossierZoekResultaten.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace dossier_wizard_test;

namespace {

class DossierManagerTest : public ::testing::Test
{
protected:
    DossierManagerTest()
    {
        DossierManagerServicesT services;
        services.database = &dossiers.database();
        services.openDossierWindow = [this](std::shared_ptr<BDEObjectTreeStorageT> aStorage) {
            geopend << PersoonsDossiersT::dossier(*aStorage).DossierID.getValue();
        };
        manager = std::make_unique<DossierManagerControllerT>(&tab, std::move(services));
    }

    // A saved dossier of the office with the client's summary columns.
    QString bewaar(const QString &anAchternaam, const QString &aBSN, TDateTime aGeboren = 30000.0)
    {
        auto storage = dossiers.nieuw();
        DossierDataT &d = PersoonsDossiersT::dossier(*storage);
        auto &client = d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Achternaam.setValue(anAchternaam);
        client.Voornaam.setValue(QStringLiteral("A."));
        client.Sofinummer.setValue(aBSN);
        client.GeboorteDatum.setValue(aGeboren);
        d.updateSummary();
        storage->save();
        return d.DossierID.getValue();
    }

    TfrmDossierManager &f() const { return manager->Form(); }
    static bool knopKleur(QWidget *anEdit, const QColor &aKleur) { return ControlBackground(anEdit) == aKleur; }

    PersoonsDossiersT dossiers;
    QWidget tab;
    std::unique_ptr<DossierManagerControllerT> manager;
    QStringList geopend;
    ScriptedDialogServiceT dialogs;
};

TEST_F(DossierManagerTest, ThePanelLivesInTheTabAndStartsWithEveryCriterionOpen)
{
    EXPECT_EQ(f().pnlMain->parentWidget(), &tab);
    EXPECT_NE(tab.findChild<QPushButton *>(QStringLiteral("btnNewDossier")), nullptr);
    for (QWidget *edit : std::initializer_list<QWidget *>{f().edtBSN, f().edtAchternaam, f().edtGeboortedatum,
                                                          f().edtDossiernaam})
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
    for (QRadioButton *knop : {f().rbBNS, f().rbNaam, f().rbGebDatum, f().rbDosnaam})
        EXPECT_FALSE(knop->isChecked());
    EXPECT_FALSE(f().lblBSNtekst->isHidden());
}

TEST_F(DossierManagerTest, OneDigitOfTheBsnClosesTheOtherCriteriaAndEmptyingItOpensThemAgain)
{
    f().show();
    QTest::keyClicks(f().edtBSN, QStringLiteral("1"));
    EXPECT_TRUE(f().rbBNS->isChecked());
    EXPECT_EQ(f().lblBSNtekst->text(), QStringLiteral("( 1 .  .  .    )"));
    EXPECT_TRUE(f().edtBSN->isEnabled());
    EXPECT_TRUE(knopKleur(f().edtBSN, AdapterColours::window()));
    for (QWidget *edit : std::initializer_list<QWidget *>{f().edtAchternaam, f().edtGeboortedatum, f().edtDossiernaam}) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(knopKleur(edit == f().edtGeboortedatum ? f().edtGeboortedatum->editBox() : edit,
                              AdapterColours::btnFace()))
            << edit->objectName().toStdString();
    }
    EXPECT_TRUE(f().edtAchternaam->text().isEmpty());
    EXPECT_EQ(f().edtGeboortedatum->Datum(), 0.0);

    // Only digits, backspace and delete.
    QTest::keyClicks(f().edtBSN, QStringLiteral("a-2 "));
    EXPECT_EQ(f().edtBSN->text(), QStringLiteral("12"));
    EXPECT_EQ(f().lblBSNtekst->text(), QStringLiteral("( 12.  .  .    )"));
    QTest::keyClick(f().edtBSN, Qt::Key_Backspace);
    QTest::keyClick(f().edtBSN, Qt::Key_Home);
    QTest::keyClick(f().edtBSN, Qt::Key_Delete);
    EXPECT_TRUE(f().edtBSN->text().isEmpty());
    EXPECT_FALSE(f().rbBNS->isChecked());
    for (QWidget *edit : std::initializer_list<QWidget *>{f().edtBSN, f().edtAchternaam, f().edtGeboortedatum,
                                                          f().edtDossiernaam})
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_TRUE(knopKleur(f().edtAchternaam, AdapterColours::window()));

    // Typing into another criterion clears the others in the same way.
    QTest::keyClicks(f().edtAchternaam, QStringLiteral("Jan"));
    EXPECT_TRUE(f().rbNaam->isChecked());
    EXPECT_FALSE(f().edtBSN->isEnabled());
    EXPECT_TRUE(f().lblBSNtekst->isHidden());
}

TEST(DossierManagerBsn, PreviewAndSearchedForm)
{
    const struct
    {
        const char *getypt, *voorbeeld, *gezocht;
    } rijen[] = {{"", "(   .  .  .    )", ".."},
                 {"123456789", "( 12.34.56.789 )", "123.456.789"},
                 {"12345", "( 12.34.5 .    )", "123.45."},
                 {"1", "( 1 .  .  .    )", "1.."}};
    for (const auto &r : rijen) {
        EXPECT_EQ(DossierManagerControllerT::BSNVoorbeeld(QString::fromLatin1(r.getypt)), QString::fromLatin1(r.voorbeeld));
        EXPECT_EQ(DossierManagerControllerT::BSNGezocht(QString::fromLatin1(r.getypt)), QString::fromLatin1(r.gezocht));
    }
}

TEST_F(DossierManagerTest, FiveDigitsAreSearchedAsThreeAPointTwoAndAPoint)
{
    bewaar(QStringLiteral("Kort"), QStringLiteral("12345"));
    bewaar(QStringLiteral("Ander"), QStringLiteral("999999999"));
    QString getoondBSN;
    int rijen = 0;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierZoekResultaten &>(aDialog);
        getoondBSN = d.lblBSN->text();
        rijen = d.StringGrid1->rowCount() - 1;
        EXPECT_FALSE(d.grpbxZoekCriteria->isHidden());
        EXPECT_EQ(d.Label5->text(), DossierZoekTeksten::kCriteria);
        return int(QDialog::Rejected);
    });
    QTest::keyClicks(f().edtBSN, QStringLiteral("12345"));
    f().btnZoekDossier->click();
    EXPECT_EQ(getoondBSN, QStringLiteral("123.45."));
    EXPECT_EQ(rijen, 1) << "a single hit still shows the results";
    EXPECT_TRUE(geopend.isEmpty());
}

TEST_F(DossierManagerTest, NoHitSaysSoAndKeepsTheCriteria)
{
    bewaar(QStringLiteral("Jansen"), QStringLiteral("111222333"));
    ScopedFormRunnerT runner([](QDialog &) {
        ADD_FAILURE() << "no results dialog without hits";
        return int(QDialog::Rejected);
    });
    QTest::keyClicks(f().edtAchternaam, QStringLiteral("Pietersen"));
    f().btnZoekDossier->click();
    EXPECT_EQ(dialogs.texts(), QStringList{DossierManagerTeksten::kGeenDossiers});
    EXPECT_EQ(f().edtAchternaam->text(), QStringLiteral("Pietersen"));
}

TEST_F(DossierManagerTest, AllEmptyListsTheOfficeAndDeletingKeepsTheDialogOpenWithTheRest)
{
    const QString jansen = bewaar(QStringLiteral("Jansen"), QStringLiteral("111222333"));
    const QString bakker = bewaar(QStringLiteral("Bakker"), QStringLiteral("123456782"));
    int voor = 0, na = 0;
    QStringList namenNa;
    bool bleefOpen = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierZoekResultaten &>(aDialog);
        EXPECT_TRUE(d.grpbxZoekCriteria->isHidden());
        EXPECT_EQ(d.Label5->text(), QStringLiteral("Er zijn meerdere dossiers gevonden."));
        EXPECT_EQ(d.StringGrid1->item(0, 1)->text(), QStringLiteral("  Naam Cliënt  "));
        EXPECT_TRUE(d.StringGrid1->isColumnHidden(0)) << "the id column is not seen";
        EXPECT_FALSE(d.btnOpen->isEnabled());
        EXPECT_FALSE(d.btnDelete->isEnabled());
        voor = d.StringGrid1->rowCount() - 1;
        // Bakker comes first (by surname); "Nee" deletes nothing.
        d.StringGrid1->setCurrentCell(1, 1);
        EXPECT_TRUE(d.btnDelete->isEnabled());
        dialogs.addAnswer(IDNO);
        d.btnDelete->click();
        EXPECT_EQ(d.StringGrid1->rowCount() - 1, voor);
        d.StringGrid1->setCurrentCell(1, 1);
        dialogs.addAnswer(IDYES);
        d.btnDelete->click();
        bleefOpen = !d.isHidden() || d.result() == 0;
        na = d.StringGrid1->rowCount() - 1;
        for (int r = 1; r < d.StringGrid1->rowCount(); ++r)
            namenNa << d.StringGrid1->item(r, 1)->text();
        return int(QDialog::Rejected);
    });
    f().btnZoekDossier->click();
    EXPECT_EQ(voor, 2);
    EXPECT_EQ(na, 1);
    EXPECT_TRUE(bleefOpen);
    EXPECT_EQ(namenNa, QStringList{QStringLiteral("Jansen A.")});
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.texts()[0], DossierZoekTeksten::kVerwijderVraag);
    EXPECT_FALSE(dossiers.personen().openDossier(bakker)) << "every row of the dossier is gone";
    EXPECT_TRUE(dossiers.personen().openDossier(jansen));
}

TEST_F(DossierManagerTest, AFoundDossierIsOpenedInItsWindow)
{
    const QString id = bewaar(QStringLiteral("Jansen"), QStringLiteral("111222333"), MakeDate(3, 4, 1980));
    QString getoondeDatum;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierZoekResultaten &>(aDialog);
        getoondeDatum = d.lblGeboorteDatum->text();
        d.StringGrid1->setCurrentCell(1, 2);
        d.btnOpen->click();
        return d.result();
    });
    f().edtGeboortedatum->setDatum(MakeDate(3, 4, 1980));
    EXPECT_TRUE(f().rbGebDatum->isChecked());
    f().btnZoekDossier->click();
    EXPECT_EQ(getoondeDatum, QStringLiteral("03-04-1980"));
    EXPECT_EQ(geopend, QStringList{id});
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DossierManagerTest, OneDossierOfAListOpensAtOnceSeveralAreChosenFrom)
{
    const QString a = bewaar(QStringLiteral("Jansen"), QStringLiteral("111222333"));
    const QString b = bewaar(QStringLiteral("Bakker"), QStringLiteral("123456782"));
    const auto lijst = dossiers.personen().searchDossiers({}, {}, {}, 0);
    ASSERT_EQ(lijst.size(), 2u);
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        ++getoond;
        auto &d = static_cast<TfrmDossierZoekResultaten &>(aDialog);
        EXPECT_EQ(d.Label5->text(), DossierZoekTeksten::kMeerdere);
        d.StringGrid1->setCurrentCell(2, 1);
        emit d.StringGrid1->cellDoubleClicked(2, 1);
        return d.result();
    });
    manager->openDossierFromList({lijst[1]});
    EXPECT_EQ(getoond, 0);
    manager->openDossierFromList(lijst);
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(geopend, (QStringList{lijst[1].DossierID, lijst[1].DossierID}));
    EXPECT_EQ(lijst[1].DossierID, a) << "Jansen after Bakker";
    EXPECT_NE(a, b);
}

TEST_F(DossierManagerTest, TheStartUpSettingFollowsTheBox)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const bool was = instellingen.getStartMetDossier();
    EXPECT_EQ(f().chkbxStartMetDossier->isChecked(), was);
    f().chkbxStartMetDossier->click();
    EXPECT_EQ(instellingen.getStartMetDossier(), !was);
    f().chkbxStartMetDossier->click();
    EXPECT_EQ(instellingen.getStartMetDossier(), was);
}

// On the adviser's laptop the list of dossiers shows every column without
// sideways scrolling, the window wholly on the screen.
class DossierManagerLaptop : public DossierManagerTest
{
};

TEST_F(DossierManagerLaptop, TheListShowsEveryColumnWithoutSidewaysScrolling)
{
    bewaar(QStringLiteral("Van Oldenbarnevelt-Wttewaall van Stoetwegen"), QStringLiteral("111222333"));
    bewaar(QStringLiteral("Jansen"), QStringLiteral("123456782"));
    bool gezien = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmDossierZoekResultaten &>(aDialog);
        d.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.StringGrid1->horizontalScrollBar()->maximum(), 0)
            << d.width() << " px wide for columns that need more";
        EXPECT_LE(d.frameGeometry().right(), d.screen()->availableGeometry().right());
        // The long name is cut in its column and whole in its tooltip.
        const QTableWidgetItem *naam = d.StringGrid1->item(1, 1);
        gezien = naam->toolTip() == naam->text();
        return int(QDialog::Rejected);
    });
    f().btnZoekDossier->click();
    EXPECT_TRUE(gezien);
}

} // namespace
