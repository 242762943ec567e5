#pragma once

// The household typed on the tab "Persoon" as the adviser types it: from the
// dossier's main page "Huidige situatie", the client's page, the partner's
// page, past the children page. Everything goes through the pages' own
// controls (keys into the edits, clicks on the radio buttons, a choice in
// the combo boxes; a date through its control's adapter, changed and left);
// no model field is set here.
//
// Where the walk stands afterwards: on the first page after the tab
// "Persoon" (the household's income step, tab "Inkomen"), the persons stored
// in the dossier by the forward presses; the analysis is still open.

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include "core/base/Dates.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/persons/KinderenPage.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonPage.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace persoon_invoer {

// The values of the page's sex choice.
enum class GeslachtT : int
{
    Man = 0,
    Vrouw = 1,
};

// The values of the page's choice of the current home.
enum class WoningT : int
{
    Inwonend = 0,
    Koopwoning = 1,
    Huurwoning = 2,
};

// One person as the adviser types it; an empty text is not typed. The
// initials are what the page keeps as the person's first name ("J."), the
// first names in full go into their own field.
struct PersoonInvoerT
{
    QString voorletters;
    QString voornamen;
    QString achternaam;
    GeslachtT geslacht = GeslachtT::Man;
    TDateTime geboortedatum = 0;
    // The partner's address is the client's while this stays true (the box
    // "adres als cliënt" of a new dossier is ticked); the client always
    // types her own.
    bool adresAlsClient = false;
    QString postcode;
    QString huisnummer;
    QString straat;
    QString plaats;
    QString bsn;
    QString email;
    QString telefoonPrive;
    QString iban;
    // The identification ("Paspoort", "Rijbewijs", ...); empty: not typed.
    QString legitimatie;
    QString legitimatieNummer;
    QString legitimatiePlaats;
    TDateTime legitimatieDatum = 0;
    // The partner's own home, where her address is not the client's.
    WoningT woningElders = WoningT::Huurwoning;
};

struct HuishoudenT
{
    PersoonInvoerT client;
    std::optional<PersoonInvoerT> partner;
    // The civil status as the combo box shows it ("Alleenstaand", "Gehuwd
    // (gemeenschap van goederen)", ...).
    QString burgerlijkeStaat;
    // The client's current home.
    WoningT woning = WoningT::Huurwoning;
    // No children: the page's box "Kinderen" stays clear.
};

// A person by name, sex and birth date; the rest is added where typed.
inline PersoonInvoerT persoon(const QString &aVoorletters, const QString &aVoornamen, const QString &anAchternaam,
                              GeslachtT aGeslacht, TDateTime aGeboren)
{
    PersoonInvoerT p;
    p.voorletters = aVoorletters;
    p.voornamen = aVoornamen;
    p.achternaam = anAchternaam;
    p.geslacht = aGeslacht;
    p.geboortedatum = aGeboren;
    return p;
}

// The person with an address of her own and her contact details.
inline PersoonInvoerT metAdres(PersoonInvoerT aPersoon, const QStringList &anAdres, const QStringList &hetContact)
{
    aPersoon.postcode = anAdres.value(0);
    aPersoon.huisnummer = anAdres.value(1);
    aPersoon.straat = anAdres.value(2);
    aPersoon.plaats = anAdres.value(3);
    aPersoon.bsn = hetContact.value(0);
    aPersoon.email = hetContact.value(1);
    aPersoon.telefoonPrive = hetContact.value(2);
    return aPersoon;
}

// The couple buying a new-build home in Almere; the partner lives with him.
inline HuishoudenT echtparenDeVries()
{
    HuishoudenT h;
    h.client = metAdres(persoon(QStringLiteral("J."), QStringLiteral("Jeroen"), QStringLiteral("De Vries"),
                                GeslachtT::Man, MakeDate(3, 3, 1990)),
                        {QStringLiteral("1315 AA"), QStringLiteral("3"), QStringLiteral("Stationsplein"),
                         QStringLiteral("Almere")},
                        {QStringLiteral("123456782"), QStringLiteral("jeroen@voorbeeld.nl"),
                         QStringLiteral("0612345678")});
    h.partner = persoon(QStringLiteral("L."), QStringLiteral("Lotte"), QStringLiteral("De Vries"), GeslachtT::Vrouw,
                        MakeDate(12, 9, 1992));
    h.partner->adresAlsClient = true;
    h.burgerlijkeStaat = QStringLiteral("Gehuwd (gemeenschap van goederen)");
    h.woning = WoningT::Huurwoning;
    return h;
}

// The single client of the purchase walk, in the home she owns in Utrecht.
inline HuishoudenT alleenstaandeJansen()
{
    HuishoudenT h;
    h.client = metAdres(persoon(QStringLiteral("E."), QStringLiteral("Eva"), QStringLiteral("Jansen"),
                                GeslachtT::Vrouw, MakeDate(1, 6, 1985)),
                        {QStringLiteral("3511 AB"), QStringLiteral("21"), QStringLiteral("Dorpsstraat"),
                         QStringLiteral("Utrecht")},
                        {QStringLiteral("123456782"), QStringLiteral("eva@voorbeeld.nl"),
                         QStringLiteral("0612345678")});
    h.burgerlijkeStaat = QStringLiteral("Alleenstaand");
    h.woning = WoningT::Koopwoning;
    return h;
}

// The couple at and near the state pension, in the home they own in Zwolle:
// she works, he (born 1958) is retired; he lives with her.
inline HuishoudenT echtpaarDeBoer()
{
    HuishoudenT h;
    h.client = metAdres(persoon(QStringLiteral("A."), QStringLiteral("Anna"), QStringLiteral("De Boer"),
                                GeslachtT::Vrouw, MakeDate(3, 2, 1966)),
                        {QStringLiteral("8011 AB"), QStringLiteral("14"), QStringLiteral("Melkmarkt"),
                         QStringLiteral("Zwolle")},
                        {QStringLiteral("123456782"), QStringLiteral("anna@voorbeeld.nl"),
                         QStringLiteral("0612345678")});
    h.partner = persoon(QStringLiteral("G."), QStringLiteral("Gerrit"), QStringLiteral("De Boer"), GeslachtT::Man,
                        MakeDate(21, 7, 1958));
    h.partner->adresAlsClient = true;
    h.burgerlijkeStaat = QStringLiteral("Gehuwd (gemeenschap van goederen)");
    h.woning = WoningT::Koopwoning;
    return h;
}

using veld_invoer::kPostcodeOnbekend;

inline QString meldingen(const ProgramWizardTest &aTest)
{
    return aTest.dialogs.texts().join(QLatin1Char('|'));
}

inline PersoonPageControllerT *persoonPagina(const ProgramWizardTest &aTest)
{
    return aTest.page<PersoonPageControllerT>();
}

using veld_invoer::typ;

// A date through its control: the value, the change, the field left.
inline void typDatum(DateTimeControlAdapterT &anAdapter, TDateTime aDatum)
{
    if (aDatum == 0)
        return;
    anAdapter.SetValue(aDatum);
    anAdapter.DoChange();
    anAdapter.DoExit();
}

// The entry of the combo box that shows the text.
inline void kies(QComboBox &aBox, const QString &aTekst)
{
    if (aTekst.isEmpty())
        return;
    const int index = aBox.findText(aTekst);
    ASSERT_GE(index, 0) << aBox.objectName().toStdString() << ": " << aTekst.toStdString();
    aBox.setCurrentIndex(index);
}

// Postcode and house number first: a postcode the data knows fills street
// and place, and those are checked; one it does not know is said under the
// postcode once both are typed (never in a question that would take the
// keys typed next), and the adviser types street and place herself.
inline void typAdres(ProgramWizardTest &aTest, PersoonPageControllerT &aPagina, const PersoonInvoerT &aPersoon)
{
    PersoonViewPlaneT &p = aPagina.Plane();
    TfrmPersoon &f = p.Form();
    if (!aPagina.IsClient()) {
        ASSERT_TRUE(f.chkbxIsAdresClient->isVisible());
        if (f.chkbxIsAdresClient->isChecked() != aPersoon.adresAlsClient)
            f.chkbxIsAdresClient->click();
        if (aPersoon.adresAlsClient)
            return;
    }
    aTest.dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtPostcode, *p.Postcode, aPersoon.postcode));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtHuisnummer, *p.Huisnummer, aPersoon.huisnummer));
    EXPECT_TRUE(meldingen(aTest).isEmpty()) << meldingen(aTest).toStdString();
    const QString regel = veld_invoer::postcodeRegel(*f.lblPostcodeMelding);
    if (regel.contains(kPostcodeOnbekend)) {
        // Named as the field shows it: "3511 AB" however it was typed.
        EXPECT_TRUE(regel.contains(QString(aPersoon.postcode).remove(QLatin1Char(' ')).toUpper().insert(4, QLatin1Char(' '))))
            << regel.toStdString();
        ASSERT_NO_FATAL_FAILURE(typ(*f.edtStraatnaam, *p.Straat, aPersoon.straat));
        ASSERT_NO_FATAL_FAILURE(typ(*f.edtWoonplaats, *p.Woonplaats, aPersoon.plaats));
    } else {
        EXPECT_TRUE(regel.isEmpty()) << regel.toStdString();
        EXPECT_EQ(p.Straat->GetText(), aPersoon.straat) << regel.toStdString();
        EXPECT_EQ(p.Woonplaats->GetText(), aPersoon.plaats) << regel.toStdString();
    }
    aTest.dialogs.clear();
    if (!aPagina.IsClient())
        p.WoningSituatie->Knop(int(aPersoon.woningElders))->click();
}

// The person's own fields on the page shown (client or partner).
inline void typPersoon(ProgramWizardTest &aTest, PersoonPageControllerT &aPagina, const PersoonInvoerT &aPersoon)
{
    PersoonViewPlaneT &p = aPagina.Plane();
    TfrmPersoon &f = p.Form();
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtAchternaam, *p.Achternaam, aPersoon.achternaam));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtVoorletters, *p.Voorletters, aPersoon.voorletters));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtVoornamenVoluit, *p.VoornamenVoluit, aPersoon.voornamen));
    p.Geslacht->Knop(int(aPersoon.geslacht))->click();
    ASSERT_NO_FATAL_FAILURE(typDatum(*p.Geboortedatum, aPersoon.geboortedatum));
    ASSERT_NO_FATAL_FAILURE(typAdres(aTest, aPagina, aPersoon));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtSofinummer, *p.Sofinummer, aPersoon.bsn));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtEMail, *p.EMail, aPersoon.email));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtTelNrPrive, *p.TelPrive, aPersoon.telefoonPrive));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtIBAN, *p.IBAN, aPersoon.iban));
    ASSERT_NO_FATAL_FAILURE(kies(*f.CmbxLegitimatieType, aPersoon.legitimatie));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtLegitimatieNummer, *p.LegitimatieNummer, aPersoon.legitimatieNummer));
    ASSERT_NO_FATAL_FAILURE(typ(*f.edtLegitimatieAfgifteplaats, *p.LegitimatiePlaats, aPersoon.legitimatiePlaats));
    ASSERT_NO_FATAL_FAILURE(typDatum(*p.LegitimatieDatum, aPersoon.legitimatieDatum));
}

// What only the client's page asks: the civil status, the current home and
// whether there are children (none).
inline void typHuishouden(PersoonPageControllerT &aClient, const HuishoudenT &aHuishouden)
{
    PersoonViewPlaneT &p = aClient.Plane();
    TfrmPersoon &f = p.Form();
    ASSERT_NO_FATAL_FAILURE(kies(*f.cmbxBurgerlijkeStaat, aHuishouden.burgerlijkeStaat));
    p.WoningSituatie->Knop(int(aHuishouden.woning))->click();
    if (f.ChkbxKinderen->isChecked())
        f.ChkbxKinderen->click();
}

// From the main page: "Huidige situatie" and forward, to the client's page.
inline void naarClientPagina(ProgramWizardTest &aTest)
{
    ASSERT_NO_FATAL_FAILURE(aTest.pickAndGoForward(DossierNode::kHuidigeSituatie));
    PersoonPageControllerT *client = persoonPagina(aTest);
    ASSERT_NE(client, nullptr) << meldingen(aTest).toStdString();
    ASSERT_TRUE(client->IsClient());
    ASSERT_EQ(aTest.wizard->View()->Tabs()->currentIndex(), int(tabPersoon));
}

// The client's page typed whole: the person and the household.
inline void typClientPagina(ProgramWizardTest &aTest, const HuishoudenT &aHuishouden)
{
    PersoonPageControllerT *client = persoonPagina(aTest);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->IsClient());
    ASSERT_NO_FATAL_FAILURE(typPersoon(aTest, *client, aHuishouden.client));
    ASSERT_NO_FATAL_FAILURE(typHuishouden(*client, aHuishouden));
}

// The whole tab, from the main page; see the top of this file for where
// the walk stands afterwards.
inline void typPersonen(ProgramWizardTest &aTest, const HuishoudenT &aHuishouden)
{
    ASSERT_NO_FATAL_FAILURE(naarClientPagina(aTest));
    ASSERT_NO_FATAL_FAILURE(typClientPagina(aTest, aHuishouden));
    aTest.dialogs.clear();
    aTest.forward();
    if (aHuishouden.partner) {
        PersoonPageControllerT *partner = persoonPagina(aTest);
        ASSERT_NE(partner, nullptr) << meldingen(aTest).toStdString();
        ASSERT_FALSE(partner->IsClient()) << meldingen(aTest).toStdString();
        ASSERT_NO_FATAL_FAILURE(typPersoon(aTest, *partner, *aHuishouden.partner));
        aTest.dialogs.clear();
        aTest.forward();
    }
    // Without children the page is passed over; should it show, it is
    // passed as it stands.
    if (aTest.page<KinderenPageControllerT>())
        aTest.forward();
    ASSERT_EQ(persoonPagina(aTest), nullptr) << meldingen(aTest).toStdString();
    ASSERT_EQ(aTest.page<KinderenPageControllerT>(), nullptr) << meldingen(aTest).toStdString();
    ASSERT_NE(aTest.wizard->View()->Tabs()->currentIndex(), int(tabPersoon)) << meldingen(aTest).toStdString();
}

} // namespace persoon_invoer
