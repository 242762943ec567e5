// The estate-agent, notary and purchasing-combination editors: the
// validation order and texts, rows written at once, the new-entry questions,
// and assigning and removing combinations by their "possible" mark.

#include "shell/office/RelatieBeheer.h"
#include "tests/shell/office/KantoorTestSupport.h"
#include "tests/shell/office/RelatieTestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kantoortest;
using namespace relatietest;

namespace {

struct RelatieOmgevingT
{
    RelatieOmgevingT()
    {
        KantoorDataT &k = standaardKantoor(opslag);
        k.setAdressenBron(&bron);
    }
    KantoorBeheerDienstenT diensten() { return spion.diensten(opslag); }

    FakeOpslagT opslag;
    DienstenSpionT spion;
    FakeAdressenBronT bron;
};

// Every required field of an estate agent or notary filled in well.
void vulGeldig(RelatieControllerT &c)
{
    const std::pair<const char *, const char *> velden[] = {
        {"Bedrijfsnaam", "makelaardij de vries"}, {"Achternaam", "vries"},      {"Voorletters", "J."},
        {"TelefoonWerk", "010-1234567"},          {"Straatnaam", "Kade"},        {"Huisnummer", "12"},
        {"Postcode", "3011AB"},                   {"PlaatsNaam", "Rotterdam"},   {"Email", "info@devries.nl"},
        {"Notarisnummer", "123456"},
    };
    for (const auto &[naam, waarde] : velden)
        if (QLineEdit *e = c.edit(naam))
            e->setText(QString::fromLatin1(waarde));
}

// Opens the editor and runs the handler while it is shown.
template <class C> void draaiRelatie(C &aController, const std::function<void(C &)> &aHandler)
{
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        aHandler(aController);
        return aForm.result();
    });
    ASSERT_TRUE(aController.openen());
}

} // namespace

TEST(RelatieBeheer, AValidEmailDoesNotEndTheChecksAMissingHouseNumberIsStillRefused)
{
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    MakelaarControllerT controller(omgeving.diensten());
    draaiRelatie<MakelaarControllerT>(controller, [](MakelaarControllerT &c) {
        c.btnNieuw->click();
        vulGeldig(c);
        c.edit("Huisnummer")->clear();
        c.btnBewaren->click();
        EXPECT_TRUE(c.isNieuw()) << "the form stays in new-entry mode";
        EXPECT_TRUE(c.btnBewaren->isEnabled());
    });
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("U heeft geen huisnummer ingevuld.")});
    EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
}

TEST(RelatieBeheer, TheChecksRunInTheirOrderWithTheSystemsOwnTexts)
{
    const struct {
        const char *leeg;
        const char *invoer;
        const char *melding;
        bool notaris;
    } gevallen[] = {
        {"Bedrijfsnaam", "", "U heeft geen bedrijfsnaam ingevuld.", false},
        {"Achternaam", "   ", "U heeft geen achternaam ingevuld.", false},
        {"Voorletters", "", "U heeft geen voorletters ingevuld.", true},
        {"TelefoonWerk", "", "U heeft geen telefoonnummer van uw werk ingevuld.", false},
        {"Straatnaam", "", "U heeft geen srtaatnaam ingevuld.", true},
        {"Postcode", "", "U heeft geen postcode ingevuld.", false},
        {"Email", "infodevries.nl", "Het bij kantoor opgegeven e-mailadres is geen geldig e-mailadres.", false},
        {"Email", "@devries.nl", "Het bij kantoor opgegeven e-mailadres is geen geldig e-mailadres.", true},
        {"Email", "info@devries", "Het bij kantoor opgegeven e-mailadres is geen geldig e-mailadres.", false},
        {"PlaatsNaam", "", "U heeft geen Plaatsnaam ingevuld.", false},
        {"Notarisnummer", "0", "U heeft geen notarisnummer ingevuld.", true},
        {"Notarisnummer", "", "U heeft geen notarisnummer ingevuld.", true},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.leeg);
        ScriptedDialogServiceT dialogs;
        RelatieOmgevingT omgeving;
        std::unique_ptr<RelatieControllerT> controller;
        if (g.notaris)
            controller = std::make_unique<NotarisControllerT>(omgeving.diensten());
        else
            controller = std::make_unique<MakelaarControllerT>(omgeving.diensten());
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            controller->btnNieuw->click();
            vulGeldig(*controller);
            // A later check that would fail as well is not reached.
            const bool naHuisnummer = qstrcmp(g.leeg, "PlaatsNaam") == 0 || qstrcmp(g.leeg, "Notarisnummer") == 0;
            if (!naHuisnummer)
                controller->edit("Huisnummer")->clear();
            controller->edit(g.leeg)->setText(QString::fromLatin1(g.invoer));
            controller->btnBewaren->click();
            return aForm.result();
        });
        ASSERT_TRUE(controller->openen());
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(g.melding)})
            << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
    }
}

TEST(RelatieBeheer, TheHouseNumberCheckOfThePostcodeDatabaseComesBeforeTheEmail)
{
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    omgeving.spion.huisnummerGoed = false;
    NotarisControllerT controller(omgeving.diensten());
    draaiRelatie<NotarisControllerT>(controller, [](NotarisControllerT &c) {
        c.btnNieuw->click();
        vulGeldig(c);
        c.edit("Email")->setText(QStringLiteral("fout"));
        c.btnBewaren->click();
    });
    EXPECT_EQ(omgeving.spion.huisnummers, QStringList{QStringLiteral("3011 AB|12|van uw kantoor")});
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "the check shows its own question";
    EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
}

TEST(RelatieBeheer, AnEstateAgentIsWrittenAtOnceChangedAndRemoved)
{
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    MakelaarControllerT controller(omgeving.diensten());
    draaiRelatie<MakelaarControllerT>(controller, [&](MakelaarControllerT &c) {
        // Opened read-only: nothing to change before a line or "Nieuw".
        EXPECT_FALSE(c.edit("Bedrijfsnaam")->isEnabled());
        EXPECT_FALSE(c.btnBewaren->isEnabled());
        EXPECT_FALSE(c.btnWijzigen->isEnabled());
        c.btnNieuw->click();
        EXPECT_TRUE(c.rdbtnMan->isChecked());
        EXPECT_EQ(c.geboorteDatum()->date(), QDate(1899, 1, 1));
        EXPECT_TRUE(c.edit("Bedrijfsnaam")->property("verplicht").toBool());
        EXPECT_FALSE(c.edit("Voornaam")->property("verplicht").toBool());
        vulGeldig(c);
        c.rdbtnVrouw->setChecked(true);
        c.btnBewaren->click();
        EXPECT_FALSE(c.isNieuw());
        EXPECT_FALSE(c.edit("Bedrijfsnaam")->isEnabled());
        ASSERT_EQ(omgeving.bron.makelaars.size(), 1u) << "in the database before the office is saved";
        EXPECT_EQ(c.lijst->count(), 1);
        EXPECT_EQ(c.lijst->item(0)->text(), QStringLiteral("Makelaardij de vries"));

        c.lijstKlik(0);
        EXPECT_TRUE(c.btnWijzigen->isEnabled());
        EXPECT_EQ(c.edit("Achternaam")->text(), QStringLiteral("Vries"));
        EXPECT_TRUE(c.rdbtnVrouw->isChecked());
        c.edit("TelefoonWerk")->setText(QStringLiteral("010-7654321"));
        c.btnBewaren->click();
        EXPECT_EQ(omgeving.bron.makelaars.front()->MakTelefoonWerk.getValue(), QStringLiteral("010-7654321"));

        dialogs.addAnswer(IDYES);
        c.btnVerwijderen->click();
        EXPECT_EQ(c.lijst->count(), 0);
        EXPECT_EQ(c.selectie(), -1);
    });
    EXPECT_EQ(omgeving.bron.schrijfacties,
              (QStringList{QStringLiteral("makelaar+:Makelaardij de vries"), QStringLiteral("makelaar:Makelaardij de vries"),
                           QStringLiteral("makelaar-:Makelaardij de vries")}));
    EXPECT_TRUE(omgeving.bron.makelaars.empty());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Weet u zeker dat u deze gegevens wilt verwijderen?")});
    EXPECT_EQ(dialogs.requests().front().caption, QStringLiteral("Bevestiging"));
}

TEST(RelatieBeheer, ANewNotaryIsStoredWithItsNumberAndNamesCapitalised)
{
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    NotarisControllerT controller(omgeving.diensten());
    draaiRelatie<NotarisControllerT>(controller, [](NotarisControllerT &c) {
        c.btnNieuw->click();
        vulGeldig(c);
        c.edit("Voornaam")->setText(QStringLiteral("jan"));
        c.btnBewaren->click();
    });
    ASSERT_EQ(omgeving.bron.notarissen.size(), 1u);
    const NotarisDataT &n = *omgeving.bron.notarissen.front();
    EXPECT_EQ(n.Notarisnummer.getValue(), 123456);
    EXPECT_EQ(n.VoorNaam.getValue(), QStringLiteral("Jan"));
    EXPECT_EQ(n.Postcode.getValue(), QStringLiteral("3011 AB"));
    EXPECT_EQ(n.Email.getValue(), QStringLiteral("info@devries.nl"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST(RelatieBeheer, TheNewEntryQuestionsOnClosingAndOnALineClick)
{
    // Closing in new-entry mode: No closes without storing; Yes stores, and a
    // refused entry keeps the form open.
    for (const int antwoord : {IDNO, IDYES}) {
        ScriptedDialogServiceT dialogs;
        RelatieOmgevingT omgeving;
        MakelaarControllerT controller(omgeving.diensten());
        int resultaat = -1;
        draaiRelatie<MakelaarControllerT>(controller, [&](MakelaarControllerT &c) {
            c.btnNieuw->click();
            vulGeldig(c);
            c.edit("PlaatsNaam")->clear();
            dialogs.addAnswer(antwoord);
            c.btnSluiten->click();
            resultaat = c.form().result();
        });
        EXPECT_EQ(dialogs.texts().first(), QStringLiteral("Wilt u de nieuwe Makelaar opslaan?"));
        EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
        EXPECT_EQ(resultaat, antwoord == IDNO ? int(QDialog::Accepted) : int(QDialog::Rejected)) << antwoord;
        if (antwoord == IDYES) {
            EXPECT_EQ(dialogs.texts().last(), QStringLiteral("U heeft geen Plaatsnaam ingevuld."));
        }
    }
    // A line clicked while entering a new notary asks first; No keeps the entry.
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    auto bestaand = std::make_unique<NotarisDataT>();
    bestaand->BedrijfsNaam.setValue(QStringLiteral("Notariaat Oost"));
    omgeving.bron.notarissen.push_back(std::move(bestaand));
    NotarisControllerT controller(omgeving.diensten());
    draaiRelatie<NotarisControllerT>(controller, [&](NotarisControllerT &c) {
        c.btnNieuw->click();
        dialogs.addAnswer(IDNO);
        c.lijstKlik(0);
        EXPECT_TRUE(c.isNieuw());
        EXPECT_EQ(c.selectie(), -1);
        dialogs.addAnswer(IDYES);
        c.lijstKlik(0);
        EXPECT_FALSE(c.isNieuw());
        EXPECT_EQ(c.edit("Bedrijfsnaam")->text(), QStringLiteral("Notariaat Oost"));
    });
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("Wilt u het invoeren van de nieuwe notaris annuleren? "));
}

TEST(RelatieBeheer, ChangingOrRemovingWithoutASelectionSaysSoAndAPostcodeFillsTheAddress)
{
    ScriptedDialogServiceT dialogs;
    RelatieOmgevingT omgeving;
    NotarisControllerT controller(omgeving.diensten());
    draaiRelatie<NotarisControllerT>(controller, [](NotarisControllerT &c) {
        c.wijzigenClick();
        c.verwijderenClick();
        c.edit("Postcode")->setText(QStringLiteral("1234AB"));
        c.edit("Huisnummer")->setText(QStringLiteral("7"));
        emit c.edit("Postcode")->editingFinished(); // read-only: no look-up
        c.btnNieuw->click();
        // The number, then the postcode: left with both, the postcode
        // fills the address without a question.
        c.edit("Huisnummer")->setText(QStringLiteral("7"));
        emit c.edit("Huisnummer")->editingFinished();
        c.edit("Postcode")->setText(QStringLiteral("1234AB"));
        emit c.edit("Postcode")->editingFinished();
        EXPECT_EQ(c.edit("Straatnaam")->text(), QStringLiteral("Dorpsstraat"));
        EXPECT_EQ(c.edit("PlaatsNaam")->text(), QStringLiteral("Ergens"));
    });
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("U dient eerst een Notaris te selecteren."),
                                            QStringLiteral("U dient eerst een Notaris te selecteren.")}));
    EXPECT_EQ(omgeving.spion.postcodes, QStringList{QStringLiteral("1234 AB")});
}

// ---- purchasing combinations ----

namespace {

struct InkoopOmgevingT : RelatieOmgevingT
{
    InkoopOmgevingT()
    {
        InkoopCombinatieDataT &a = bron.voegCombinatieToe(QStringLiteral("Hypotheekshop"), QStringLiteral("100200"));
        a.InkComContactPersoon.setValue(QStringLiteral("Els Bakker"));
        a.InkComStraatnaam.setValue(QStringLiteral("Markt"));
        bron.voegCombinatieToe(QStringLiteral("Inkoopgroep Noord"), QStringLiteral("300400"), 1);
    }
};

// Assigns the combination of that name with "Ja".
void wijsToe(InkoopCombinatieControllerT &c, const QString &aNaam)
{
    c.btnToewijzen->click();
    c.cmbxInkComMogelijk->setCurrentIndex(1);
    c.cmbxInkComBedrijfsNaam->setCurrentIndex(c.cmbxInkComBedrijfsNaam->findText(aNaam));
}

QStringList regelsVan(const QListWidget *aLijst)
{
    QStringList r;
    for (int i = 0; i < aLijst->count(); ++i)
        r << aLijst->item(i)->text();
    return r;
}

} // namespace

TEST(InkoopCombinaties, AFiveDigitHDNNumberIsRefusedWithOrWithoutAnEmail)
{
    for (const QString &email : {QString(), QStringLiteral("aanvraag@shop.nl")}) {
        ScriptedDialogServiceT dialogs;
        InkoopOmgevingT omgeving;
        InkoopCombinatieControllerT controller(omgeving.diensten());
        draaiRelatie<InkoopCombinatieControllerT>(controller, [&](InkoopCombinatieControllerT &c) {
            wijsToe(c, QStringLiteral("Hypotheekshop"));
            c.edtInkComEmail->setText(email);
            c.edtInkComHDNnummer->setText(QStringLiteral("10020"));
            c.btnBewaren->click();
            EXPECT_TRUE(c.isNieuw());
        });
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het HDNnummer mag moet uit 6 cijfers bestaan")});
        EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
    }
}

TEST(InkoopCombinaties, RemovingKeepsTheRowAndItsDataAndAssigningAgainShowsThem)
{
    ScriptedDialogServiceT dialogs;
    InkoopOmgevingT omgeving;
    InkoopCombinatieControllerT controller(omgeving.diensten());
    draaiRelatie<InkoopCombinatieControllerT>(controller, [&](InkoopCombinatieControllerT &c) {
        EXPECT_EQ(regelsVan(c.lstbxInkComSelecteren), QStringList{QStringLiteral("Inkoopgroep Noord")});
        EXPECT_FALSE(c.btnVerwijderen->isVisible());
        EXPECT_FALSE(c.cmbxInkComMogelijk->isEnabled());

        // Assign: the name brings the combination's stored data back.
        wijsToe(c, QStringLiteral("Hypotheekshop"));
        EXPECT_EQ(c.edtInkComHDNnummer->text(), QStringLiteral("100200"));
        EXPECT_EQ(c.edtInkComContactpersoon->text(), QStringLiteral("Els Bakker"));
        EXPECT_TRUE(c.edtInkComContactpersoon->property("verplicht").toBool());
        c.btnBewaren->click();
        EXPECT_EQ(regelsVan(c.lstbxInkComSelecteren),
                  (QStringList{QStringLiteral("Hypotheekshop"), QStringLiteral("Inkoopgroep Noord")}));

        // Remove it: it leaves the list, the row keeps its data.
        c.lijstKlik(0);
        EXPECT_EQ(c.cmbxInkComMogelijk->currentText(), QStringLiteral("Ja"));
        EXPECT_TRUE(c.btnVerwijderen->isEnabled());
        dialogs.addAnswer(IDYES);
        c.btnVerwijderen->click();
        EXPECT_EQ(regelsVan(c.lstbxInkComSelecteren), QStringList{QStringLiteral("Inkoopgroep Noord")});

        // Assigned again, it shows what it had.
        wijsToe(c, QStringLiteral("Hypotheekshop"));
        EXPECT_EQ(c.edtInkComContactpersoon->text(), QStringLiteral("Els Bakker"));
        EXPECT_EQ(c.edtInkComStraatnaam->text(), QStringLiteral("Markt"));
        EXPECT_EQ(c.edtInkComHDNnummer->text(), QStringLiteral("100200"));
    });
    ASSERT_EQ(omgeving.bron.combinaties.size(), 2u) << "no row is ever added or removed";
    const InkoopCombinatieDataT &shop = *omgeving.bron.combinaties.front();
    EXPECT_EQ(shop.InkComMogelijk.getValue(), 0);
    EXPECT_EQ(shop.InkComContactPersoon.getValue(), QStringLiteral("Els Bakker"));
    EXPECT_EQ(shop.InkComHDNnummer.getValue(), QStringLiteral("100200"));
    EXPECT_EQ(omgeving.bron.schrijfacties,
              (QStringList{QStringLiteral("inkoop:Hypotheekshop"), QStringLiteral("inkoop:Hypotheekshop")}));
}

TEST(InkoopCombinaties, OneStoredWithNeeLeavesTheList)
{
    ScriptedDialogServiceT dialogs;
    InkoopOmgevingT omgeving;
    InkoopCombinatieControllerT controller(omgeving.diensten());
    draaiRelatie<InkoopCombinatieControllerT>(controller, [&](InkoopCombinatieControllerT &c) {
        c.lijstKlik(0);
        c.btnWijzigen->click();
        EXPECT_TRUE(c.cmbxInkComBedrijfsNaam->isEnabled());
        c.cmbxInkComMogelijk->setCurrentIndex(2);
        // "Nee" leaves the edits read-only; the stored data stay.
        EXPECT_FALSE(c.edtInkComContactpersoon->isEnabled());
        c.btnBewaren->click();
        EXPECT_TRUE(regelsVan(c.lstbxInkComSelecteren).isEmpty());
    });
    EXPECT_EQ(omgeving.bron.combinaties.back()->InkComMogelijk.getValue(), 0);
    EXPECT_EQ(omgeving.bron.combinaties.back()->InkComHDNnummer.getValue(), QStringLiteral("300400"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST(InkoopCombinaties, TheChecksAndAnAssignmentWithoutANameStoreNothing)
{
    ScriptedDialogServiceT dialogs;
    InkoopOmgevingT omgeving;
    InkoopCombinatieControllerT controller(omgeving.diensten());
    draaiRelatie<InkoopCombinatieControllerT>(controller, [&](InkoopCombinatieControllerT &c) {
        c.wijzigenClick(); // nothing selected
        c.btnToewijzen->click();
        EXPECT_FALSE(c.btnBewaren->isEnabled()) << "until a choice is made";
        c.bewarenClick(); // no choice yet
        c.cmbxInkComMogelijk->setCurrentIndex(1);
        c.btnBewaren->click(); // no name
        // "Nee" while assigning leaves the name empty and disabled: the
        // entry is not stored, also with a well-formed number.
        c.cmbxInkComMogelijk->setCurrentIndex(2);
        c.edtInkComHDNnummer->setText(QStringLiteral("123456"));
        c.btnBewaren->click();
        EXPECT_TRUE(c.isNieuw());
        // Sluiten in new-entry mode asks; No closes without storing.
        dialogs.addAnswer(IDNO);
        c.btnSluiten->click();
    });
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("U dient eerst een InkoopCombinatie te selecteren."),
                           QStringLiteral("U dient aan te geven of u naar deze inkoopcombinatie mag versturen."),
                           QStringLiteral("U heeft geen bedrijfsnaam ingevuld."),
                           QStringLiteral("Wilt u de nieuwe inkoopcombinatie opslaan?")}));
    EXPECT_TRUE(omgeving.bron.schrijfacties.isEmpty());
}

TEST(InkoopCombinaties, AssigningWhileALineIsSelectedAsksTheThreeLines)
{
    ScriptedDialogServiceT dialogs;
    InkoopOmgevingT omgeving;
    InkoopCombinatieControllerT controller(omgeving.diensten());
    draaiRelatie<InkoopCombinatieControllerT>(controller, [&](InkoopCombinatieControllerT &c) {
        c.lijstKlik(0);
        dialogs.addAnswer(IDNO);
        c.btnToewijzen->click();
        EXPECT_FALSE(c.isNieuw());
        EXPECT_EQ(c.selectie(), 0);
        dialogs.addAnswer(IDYES);
        c.btnToewijzen->click();
        EXPECT_TRUE(c.isNieuw());
        EXPECT_EQ(c.selectie(), -1);
        EXPECT_TRUE(c.edtInkComHDNnummer->text().isEmpty());
    });
    EXPECT_EQ(dialogs.texts().first(),
              QStringLiteral("U heeft deze InkoopCombinatie reeds toegewezen.\rOm de gegevens te wijzigen druk op de "
                             "knop wijzigen.\rWilt u een nieuwe toewijzen druk op ja."));
}
