// The four list editors of the office settings dialog: users, intermediary
// numbers, intermediaries and groups.

#include "tests/shell/office/KantoorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace kantoortest;

namespace {

QStringList regels(const QListWidget *aLijst)
{
    QStringList r;
    for (int i = 0; i < aLijst->count(); ++i)
        r << aLijst->item(i)->text();
    return r;
}

} // namespace

TEST(KantoorGebruikers, AThirdUserIsGebruiker3AndStoredAsGebruiker3)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    voegGebruikerToe(k, QStringLiteral("Els"), false, QStringLiteral("de Boer"));
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        f.btnGebruikerToevoegen->click();
        EXPECT_EQ(c.geselecteerdeGebruiker(), 2);
        EXPECT_TRUE(f.grpbxGeselecteerd->isEnabled());
        EXPECT_EQ(f.edtUserInlognaam->text(), QStringLiteral("gebruiker3"));
        EXPECT_EQ(f.edtUserAchternaam->text(), QStringLiteral("gebruiker3"));
        EXPECT_EQ(regels(f.lstbxGebruikerSelecteren).last(), QStringLiteral("gebruiker3 ( gebruiker3 )"));
        EXPECT_TRUE(f.btnGebruikerVerwijderen->isEnabled());
        f.btnOK->click();
    }));
    ASSERT_EQ(k.Gebruikers.getCount(), 3);
    EXPECT_EQ(k.Gebruikers.getGebruiker(2).Inlognaam.getValue(), QStringLiteral("Gebruiker3"));
    EXPECT_EQ(k.Gebruikers.getGebruiker(2).Achternaam.getValue(), QStringLiteral("Gebruiker3"));
    EXPECT_FALSE(k.Gebruikers.getGebruiker(2).heeftWachtwoord()) << "an empty password is never stored";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST(KantoorGebruikers, TheFirstUserCanNeitherBeDeletedNorLoseItsRights)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    voegGebruikerToe(k, QStringLiteral("Els"), false);
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        c.gebruikerKlik(0);
        EXPECT_FALSE(f.btnGebruikerVerwijderen->isEnabled());
        EXPECT_FALSE(f.chkbxUserBeheerdersrechten->isEnabled());
        EXPECT_TRUE(f.chkbxUserBeheerdersrechten->isChecked());
        c.gebruikerVerwijderen();
        EXPECT_EQ(dialogs.count(), 0) << "nothing asked";
        c.gebruikerKlik(1);
        EXPECT_TRUE(f.btnGebruikerVerwijderen->isEnabled());
        EXPECT_TRUE(f.chkbxUserBeheerdersrechten->isEnabled());
        dialogs.addAnswer(IDYES);
        f.btnGebruikerVerwijderen->click();
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kVerwijderen});
        EXPECT_EQ(c.geselecteerdeGebruiker(), 0) << "one up";
        EXPECT_EQ(f.edtUserInlognaam->text(), QStringLiteral("Jan"));
        f.btnOK->click();
    }));
    ASSERT_EQ(k.Gebruikers.getCount(), 1);
    EXPECT_EQ(k.Gebruikers.getGebruiker(0).Inlognaam.getValue(), QStringLiteral("Jan"));
}

TEST(KantoorGebruikers, ARefusedPasswordKeepsTheDialogOpenWhileTheOtherFieldsAreTaken)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    GebruikerDataT &els = voegGebruikerToe(k, QStringLiteral("Els"), false, QStringLiteral("Boer"));
    els.Wachtwoord.setValue(snelleHash(QStringLiteral("Oud!Wachtw00rd")));
    spion.wachtwoordGoed = false;
    KantoorControllerT controller(spion.diensten(opslag));
    const bool bewaard = draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        c.gebruikerKlik(1);
        EXPECT_EQ(f.edtUserWachtwoord->text(), QString()) << "a hash is never shown";
        EXPECT_EQ(f.edtUserHerhaalWachtwoord->text(), QString());
        f.edtUserAchternaam->setText(QStringLiteral("van den berg"));
        f.edtUserWachtwoord->setText(QStringLiteral("zwak"));
        f.edtUserHerhaalWachtwoord->setText(QStringLiteral("zwak"));
        f.btnOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted) << "the dialog stays open";
        EXPECT_EQ(c.bewerking()->Gebruikers.getGebruiker(1).Achternaam.getValue(), QStringLiteral("Van den berg"));
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kWachtwoordOngeldig});
        // A good password passes the policy and is stored as a hash.
        spion.wachtwoordGoed = true;
        f.edtUserWachtwoord->setText(QStringLiteral("Nieuw!Wachtw00rd"));
        f.edtUserHerhaalWachtwoord->setText(QStringLiteral("Nieuw!Wachtw00rd"));
        f.btnOK->click();
    });
    EXPECT_TRUE(bewaard);
    EXPECT_EQ(spion.passwordChecks, (QStringList{QStringLiteral("Els|zwak|zwak"),
                                                 QStringLiteral("Els|Nieuw!Wachtw00rd|Nieuw!Wachtw00rd")}));
    EXPECT_TRUE(els.checkWachtwoord(QStringLiteral("Nieuw!Wachtw00rd")));
    EXPECT_TRUE(WachtwoordHash::isHash(els.Wachtwoord.getValue()));
    EXPECT_EQ(els.Achternaam.getValue(), QStringLiteral("Van den berg"));
}

// What the password edits do to the stored password.
TEST(KantoorGebruikers, EmptyPasswordEditsLeaveThePasswordAndTheSameOneRunsNoCheck)
{
    struct GevalT
    {
        const char *wachtwoord;
        const char *herhaal;
        bool goed;
        int checks;
    };
    for (const GevalT &geval : {GevalT{"", "", true, 0}, GevalT{"", "iets", false, 0},
                                GevalT{"Oud!Wachtw00rd", "Oud!Wachtw00rd", true, 0}}) {
        ScriptedDialogServiceT dialogs;
        FakeOpslagT opslag;
        DienstenSpionT spion;
        KantoorDataT &k = standaardKantoor(opslag);
        GebruikerDataT &els = voegGebruikerToe(k, QStringLiteral("Els"), false);
        const QString hash = snelleHash(QStringLiteral("Oud!Wachtw00rd"));
        els.Wachtwoord.setValue(hash);
        KantoorControllerT controller(spion.diensten(opslag));
        draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
            c.gebruikerKlik(1);
            f.edtUserWachtwoord->setText(QString::fromUtf8(geval.wachtwoord));
            f.edtUserHerhaalWachtwoord->setText(QString::fromUtf8(geval.herhaal));
            EXPECT_EQ(c.bewaarGebruiker(), geval.goed) << geval.wachtwoord << "/" << geval.herhaal;
            f.reject();
        });
        EXPECT_EQ(spion.passwordChecks.size(), geval.checks);
        EXPECT_EQ(dialogs.count(), geval.goed ? 0 : 1);
    }
}

TEST(KantoorGebruikers, AnEmptyLoginNameIsRestored)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    voegGebruikerToe(k, QStringLiteral("Els"), false);
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        f.pageControl->setCurrentIndex(1);
        c.gebruikerKlik(1);
        f.edtUserInlognaam->clear();
        f.rdbtnVrouw->setChecked(true);
        f.pageControl->setCurrentIndex(0); // leaving the tab commits
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kInlognaamLeeg});
        EXPECT_EQ(f.edtUserInlognaam->text(), QStringLiteral("Els"));
        f.btnOK->click();
    }));
    EXPECT_EQ(k.Gebruikers.getGebruiker(1).Inlognaam.getValue(), QStringLiteral("Els"));
    EXPECT_EQ(k.Gebruikers.getGebruiker(1).Geslacht.getValue(), 1) << "Vrouw";
}

TEST(KantoorTPIDs, ANewNumberWithoutACompanyLosesItsPlaceholder)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    TPIDDataT &bestaand = k.TPIDs.addNew();
    bestaand.mijdid.setValue(QStringLiteral("SNS Bank"));
    bestaand.tpnummer.setValue(QStringLiteral("TP1"));
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        c.tpidKlik(0);
        EXPECT_EQ(f.cmbxTPIDMij->currentText(), QStringLiteral("SNS Bank"));
        EXPECT_EQ(f.edtTPIDTPNr->text(), QStringLiteral("TP1"));
        f.btnTPIDToevoegen->click();
        EXPECT_EQ(regels(f.lstbxTPIDSelecteren), (QStringList{"SNS Bank", "<nieuw>"}));
        EXPECT_EQ(f.cmbxTPIDMij->currentIndex(), -1);
        f.edtTPIDTPVerzNr->setText(QStringLiteral("L-9"));
        c.tpidKlik(0);
        EXPECT_EQ(regels(f.lstbxTPIDSelecteren), (QStringList{"SNS Bank", ""}));
        f.btnOK->click();
    }));
    ASSERT_EQ(k.TPIDs.getCount(), 2);
    EXPECT_EQ(k.TPIDs.getTPID(1).mijdid.getValue(), QString());
    EXPECT_EQ(k.TPIDs.getTPID(1).tpnummerverzekeraar.getValue(), QStringLiteral("L-9"));
}

TEST(KantoorTussenpersonen, TheListIsSortedAndARenamedIntermediaryStaysSelected)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    for (const char *naam : {"Zeeland Advies", "Amstel Hypotheken", "Maas Financieel"}) {
        HKTPTussenpersoonDataT &t = k.HKTPTPS.addNew();
        t.bedrijfsnaam.setValue(QString::fromLatin1(naam));
        t.HKTPNummer.setValue(QString::fromLatin1(naam).left(1));
    }
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        EXPECT_EQ(regels(f.lstbxHKTPTPselecteren),
                  (QStringList{"Amstel Hypotheken", "Maas Financieel", "Zeeland Advies"}));
        EXPECT_EQ(c.lijstNaarRecord(0), 1);
        EXPECT_EQ(c.recordNaarLijst(0), 2);
        EXPECT_EQ(c.recordNaarLijst(7), 0) << "none carries it";
        c.tussenpersoonKlik(2);
        EXPECT_EQ(f.edtHKTPNaam->text(), QStringLiteral("Zeeland Advies"));
        f.edtHKTPNaam->setText(QStringLiteral("Aa Advies"));
        // Clicking its line again commits the new name, which sorts first.
        c.tussenpersoonKlik(2);
        EXPECT_EQ(regels(f.lstbxHKTPTPselecteren),
                  (QStringList{"Aa Advies", "Amstel Hypotheken", "Maas Financieel"}));
        EXPECT_EQ(c.geselecteerdeTussenpersoon(), 0) << "sorted first, still selected";
        EXPECT_EQ(f.edtHKTPNaam->text(), QStringLiteral("Aa Advies"));
        f.btnOK->click();
    }));
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(0).bedrijfsnaam.getValue(), QStringLiteral("Aa Advies"));
}

TEST(KantoorTussenpersonen, EmptyNameAndNumberGetFictitiousValues)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        f.btnTussenpersoonToevoegen->click();
        f.btnTussenpersoonToevoegen->click();
        EXPECT_EQ(f.edtHKTPNaam->text(), QStringLiteral("Bedrijf <1>"));
        EXPECT_EQ(f.edtHKTPHKTPNummer->text(), QStringLiteral("1"));
        EXPECT_TRUE(f.grpbxHKTPTPgeselecteerd->isEnabled());
        f.edtHKTPNaam->clear();
        f.edtHKTPHKTPNummer->clear();
        EXPECT_TRUE(c.bewaarTussenpersoon());
        EXPECT_EQ(dialogs.texts(), (QStringList{KantoorTeksten::kBedrijfsnaamLeeg, KantoorTeksten::kHKTPNummerLeeg}));
        f.btnOK->click();
    }));
    ASSERT_EQ(k.HKTPTPS.getCount(), 2);
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(1).bedrijfsnaam.getValue(), QStringLiteral("Bedrijf <1>"));
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(1).HKTPNummer.getValue(), QStringLiteral("1"));
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(0).HKTPNummer.getValue(), QStringLiteral("0"));
}

TEST(KantoorTussenpersonen, DeletingWithNothingSelectedAsksNothing)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    k.HKTPTPS.addNew().bedrijfsnaam.setValue(QStringLiteral("Een"));
    k.HKTPTPGRPS.addNew().groepnaam.setValue(QStringLiteral("Groep"));
    KantoorControllerT controller(spion.diensten(opslag));
    draai(controller, k, [&](KantoorControllerT &, TfrmKantoorInstellingen &f) {
        f.btnTussenpersoonVerwijderen->click();
        f.btnGroepVerwijderen->click();
        f.btnTPIDVerwijderen->click();
        f.reject();
    });
    EXPECT_EQ(dialogs.count(), 0);
}

// Deleting a group: its members get no group, members of later groups keep
// theirs.
TEST(KantoorGroepen, DeletingAGroupRenumbersTheIntermediariesGroups)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    for (const char *naam : {"Noord", "Midden", "Zuid"})
        k.HKTPTPGRPS.addNew().groepnaam.setValue(QString::fromLatin1(naam));
    for (int groep : {0, 1, 2, -1}) {
        HKTPTussenpersoonDataT &t = k.HKTPTPS.addNew();
        t.bedrijfsnaam.setValue(QStringLiteral("TP in %1").arg(groep));
        t.HKTPNummer.setValue(QString::number(groep));
        t.HKTPGroepIndex.setValue(groep);
    }
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        c.tussenpersoonKlik(c.recordNaarLijst(2));
        EXPECT_EQ(f.cmbxGroepen->currentText(), QStringLiteral("Zuid"));
        c.groepKlik(1);
        EXPECT_EQ(f.edtHKTPGRPNaam->text(), QStringLiteral("Midden"));
        dialogs.addAnswer(IDYES);
        f.btnGroepVerwijderen->click();
        EXPECT_EQ(c.geselecteerdeGroep(), 0);
        EXPECT_EQ(regels(f.lstbxHKTPTPGRPselecteren), (QStringList{"Noord", "Zuid"}));
        EXPECT_EQ(f.cmbxGroepen->currentText(), QStringLiteral("Zuid")) << "the intermediary shown follows";
        f.btnOK->click();
    }));
    ASSERT_EQ(k.HKTPTPGRPS.getCount(), 2);
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(0).HKTPGroepIndex.getValue(), 0);
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(1).HKTPGroepIndex.getValue(), -1) << "its group is gone";
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(2).HKTPGroepIndex.getValue(), 1) << "still Zuid";
    EXPECT_EQ(k.HKTPTPS.getHKTPTussenpersoon(3).HKTPGroepIndex.getValue(), -1);
}

TEST(KantoorGroepen, AnEmptyGroupNameGetsAFictitiousName)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    KantoorControllerT controller(spion.diensten(opslag));
    EXPECT_TRUE(draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        f.btnGroepToevoegen->click();
        EXPECT_EQ(f.edtHKTPGRPNaam->text(), QStringLiteral("Groep <0>"));
        f.edtHKTPGRPNaam->clear();
        f.edtHKTPGRPOmschrijving->setText(QStringLiteral("De regio"));
        f.pageControl->setCurrentIndex(3);
        f.pageControl->setCurrentIndex(0);
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kGroepnaamLeeg});
        (void)c;
        f.btnOK->click();
    }));
    ASSERT_EQ(k.HKTPTPGRPS.getCount(), 1);
    EXPECT_EQ(k.HKTPTPGRPS.getHKTPTussenpersoonGroep(0).groepnaam.getValue(), QStringLiteral("Groep <0>"));
    EXPECT_EQ(k.HKTPTPGRPS.getHKTPTussenpersoonGroep(0).omschrijving.getValue(), QStringLiteral("De regio"));
}

TEST(KantoorGebruikers, LeavingAnEmptyUserNumberSaysItMayNotBeEmpty)
{
    ScriptedDialogServiceT dialogs;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT &k = standaardKantoor(opslag);
    k.Gebruikers.getGebruiker(0).SNS_SASbediendenummer.setValue(QStringLiteral("B-7"));
    KantoorControllerT controller(spion.diensten(opslag));
    draai(controller, k, [&](KantoorControllerT &c, TfrmKantoorInstellingen &f) {
        c.gebruikerKlik(0);
        EXPECT_EQ(f.edtSNS_SASbediendenummer->text(), QStringLiteral("B-7"));
        emit f.edtSNS_SASbediendenummer->editingFinished();
        EXPECT_TRUE(dialogs.texts().isEmpty());
        f.edtSNS_SASbediendenummer->clear();
        emit f.edtSNS_SASbediendenummer->editingFinished();
        EXPECT_EQ(dialogs.texts(), QStringList{KantoorTeksten::kVeldLeeg});
        f.reject();
    });
}
