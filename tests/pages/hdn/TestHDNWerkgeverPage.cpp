// The employer page HDN.5: the groups shown per employment with the names
// of the income pages, the postcode kept at seven places and completed from
// the postcode database, and the check of every client postcode (also of a
// hidden group) while the partner's are not checked.

#include "pages/hdn/HDNWerkgeverPage.h"

#include "model/databases/PostcodeDatabase.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "tests/pages/hdn/HDNPaginaTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace hdn_pagina_test;

class HDNWerkgeverPagina : public HDNPaginaTestT
{
protected:
    HDNWerkgeverPagina() { pagina.SetHost(&host); }

    InkomenItemDataT &loon(bool aClient, int k)
    {
        return (aClient ? inkomen().LoonInkomensClient : inkomen().LoonInkomensPartner).getItems(k);
    }
    void open()
    {
        pagina.Enter(&dossier);
        pagina.Activate();
    }
    HDNWerkgeverViewPlaneT &p() { return pagina.Plane(); }

    HDNWerkgeverPageControllerT pagina;
};

TEST_F(HDNWerkgeverPagina, TwoEmploymentsWithoutPartnerShowTwoGroupsWithTheIncomeNames)
{
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenClient.getInkLoon(1).setValue(true);
    loon(true, 0).NaamWerkgever.setValue(QStringLiteral("Kustlicht Zorg"));
    loon(true, 0).PLaatsWerkgever.setValue(QStringLiteral("Almere"));
    loon(true, 1).NaamWerkgever.setValue(QStringLiteral("Bakkerij Zoet"));
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("HDN.5"));
    EXPECT_TRUE(p().Client[0].groep->GetVisible());
    EXPECT_TRUE(p().Client[1].groep->GetVisible());
    EXPECT_FALSE(p().Client[2].groep->GetVisible());
    EXPECT_EQ(p().Client[0].naam->GetText(), QStringLiteral("Kustlicht Zorg"));
    EXPECT_EQ(p().Client[0].plaats->GetText(), QStringLiteral("Almere"));
    EXPECT_EQ(p().Client[1].naam->GetText(), QStringLiteral("Bakkerij Zoet"));
    EXPECT_FALSE(p().Client[0].naam->GetEnabled());
    EXPECT_FALSE(p().Client[1].naam->GetEnabled());
    EXPECT_FALSE(p().Client[0].plaats->IsRequired()) << "the client's place is not required";
    for (const HDNWerkgeverGroepT &g : p().Partner) {
        EXPECT_FALSE(g.groep->GetVisible());
        EXPECT_FALSE(g.naam->GetEnabled());
        EXPECT_FALSE(g.plaats->GetEnabled());
    }
    EXPECT_FALSE(p().PartnerKolom->GetVisible()) << "no partner column for a single client";
}

TEST_F(HDNWerkgeverPagina, ThePartnersShownPlacesAreRequiredAndLeaveStoresTheAddresses)
{
    metPartner();
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenPartner.InkomenLoon.setValue(true);
    loon(false, 0).NaamWerkgever.setValue(QStringLiteral("Gemeente Lelystad"));
    open();
    EXPECT_TRUE(p().PartnerKolom->GetVisible());
    EXPECT_TRUE(p().Partner[0].groep->GetVisible());
    EXPECT_FALSE(p().Partner[1].groep->GetVisible());
    EXPECT_EQ(p().Partner[0].naam->GetText(), QStringLiteral("Gemeente Lelystad"));
    EXPECT_TRUE(p().Partner[0].plaats->IsRequired());
    p().Client[0].straat->SetText(QStringLiteral("Stationsplein"));
    p().Client[0].huisnummer->SetText(QStringLiteral("3"));
    p().Partner[0].postcode->SetText(QStringLiteral("8232 AA"));
    pagina.Leave();
    EXPECT_EQ(loon(true, 0).HOStraatnaamWerkgever.getValue(), QStringLiteral("Stationsplein"));
    EXPECT_EQ(loon(true, 0).HOHuisnummerWerkgever.getValue(), QStringLiteral("3"));
    EXPECT_EQ(loon(false, 0).HOPostcodeWerkgever.getValue(), QStringLiteral("8232 AA"));
    EXPECT_EQ(loon(true, 0).HOPostcodeWerkgever.getValue(), QString()) << "an empty masked edit stores no blank";
    // The names belong to the income pages.
    EXPECT_EQ(loon(false, 0).NaamWerkgever.getValue(), QStringLiteral("Gemeente Lelystad"));
}

TEST_F(HDNWerkgeverPagina, APostcodeStaysSevenPlacesAndAKnownOneFillsStreetAndPlace)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ScopedPostcodeDatabaseT database(PostcodeDatabaseT::install(map.path()));
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    open();
    HDNWerkgeverGroepT &g = p().Client[0];
    auto *edit = p().Form().Controls().get<QLineEdit>(QStringLiteral("edtClientPostcodeWerkgever1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->inputMask().isEmpty()) << "a masked edit";
    // A postcode put in with the mask's blanks keeps seven places.
    g.postcode->SetText(QStringLiteral("1234 A_"));
    pagina.Changed(g.postcode);
    EXPECT_EQ(edit->displayText(), QStringLiteral("1234 A_"));
    EXPECT_EQ(edit->displayText().size(), 7);
    EXPECT_TRUE(g.straat->GetText().isEmpty()) << "nothing to look up yet";
    g.postcode->Clear();
    // The number comes before the postcode on this page.
    g.huisnummer->SetText(QStringLiteral("12"));
    g.huisnummer->DoExit();
    const QLabel &regel = g.postcodeMelding->Regel();
    EXPECT_TRUE(regel.isHidden()) << "nothing is said without a postcode";
    edit->setFocus();
    edit->home(false);
    // Typed key by key, as the adviser does: the blank is the mask's, no key
    // is lost, nothing is asked, and the whole postcode, left, fills street
    // and place.
    QTest::keyClicks(edit, QStringLiteral("6229ga"));
    EXPECT_EQ(g.postcode->GetText(), QStringLiteral("6229 GA"));
    g.postcode->DoExit();
    EXPECT_EQ(g.straat->GetText(), QStringLiteral("Limburglaan"));
    EXPECT_EQ(g.plaats->GetText(), QStringLiteral("Maastricht"));
    EXPECT_TRUE(regel.isHidden()) << regel.text().toStdString();
    EXPECT_EQ(dialogs.count(), 0);
    pagina.Leave();
    EXPECT_EQ(loon(true, 0).HOPostcodeWerkgever.getValue(), QStringLiteral("6229 GA"));
    EXPECT_EQ(loon(true, 0).HOStraatnaamWerkgever.getValue(), QStringLiteral("Limburglaan"));
    // A street already entered that differs stays, and the line under the
    // postcode says what the postcode data hold, without a question.
    g.straat->SetText(QStringLiteral("Dorpsstraat"));
    g.huisnummer->SetText(QStringLiteral("14"));
    g.huisnummer->DoExit();
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(g.straat->GetText(), QStringLiteral("Dorpsstraat"));
    EXPECT_FALSE(regel.isHidden());
    EXPECT_TRUE(regel.text().contains(QStringLiteral("Limburglaan"))) << regel.text().toStdString();
    // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
    if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty()) {
        p().Form().resize(1100, 900);
        p().Form().grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-hdn5-postcode.png")));
    }

    // A postcode left half typed is said to be none.
    g.postcode->Clear();
    edit->setFocus();
    edit->home(false);
    QTest::keyClicks(edit, QStringLiteral("62"));
    g.postcode->DoExit();
    EXPECT_EQ(regel.text(), QStringLiteral("De postcode of het huisnummer is niet geldig."));
    EXPECT_EQ(dialogs.count(), 0);
}

// A postcode the data do not know, on the page at a laptop's width: the
// line under it says so whole, to its last words ("vul straat en plaats
// zelf in."), within the room it keeps for its two lines.
TEST_F(HDNWerkgeverPagina, TheLineOfAnUnknownPostcodeReadsWholeOnALaptop)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ScopedPostcodeDatabaseT database(PostcodeDatabaseT::install(map.path()));
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    open();
    p().Form().resize(1366 - 80, 700);
    p().Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p().Form()));
    HDNWerkgeverGroepT &g = p().Client[0];
    g.huisnummer->SetText(QStringLiteral("12"));
    g.postcode->SetText(QStringLiteral("9999ZZ"));
    g.postcode->DoExit();
    QApplication::processEvents();
    const QLabel &regel = g.postcodeMelding->Regel();
    ASSERT_FALSE(regel.isHidden());
    EXPECT_TRUE(regel.text().endsWith(QStringLiteral("vul straat en plaats zelf in."))) << regel.text().toStdString();
    EXPECT_TRUE(regel.wordWrap());
    EXPECT_GE(regel.height(), regel.heightForWidth(regel.width()))
        << regel.width() << " px wide, " << regel.height() << " high: the text is cut";
    p().Form().hide();
}

// A postcode stored before the mask, which the mask cannot show, is not
// rewritten by a visit that leaves it alone; one the adviser clears is gone.
TEST_F(HDNWerkgeverPagina, AStoredPostcodeTheMaskCannotShowSurvivesAVisit)
{
    metPartner();
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenPartner.InkomenLoon.setValue(true);
    loon(false, 0).HOPostcodeWerkgever.setValue(QStringLiteral("B-1000"));
    loon(true, 0).HOPostcodeWerkgever.setValue(QStringLiteral("8232 AA"));
    open();
    pagina.Leave();
    EXPECT_EQ(loon(false, 0).HOPostcodeWerkgever.getValue(), QStringLiteral("B-1000"));
    EXPECT_EQ(loon(true, 0).HOPostcodeWerkgever.getValue(), QStringLiteral("8232 AA"));
    p().Client[0].postcode->Clear();
    pagina.Leave();
    EXPECT_EQ(loon(true, 0).HOPostcodeWerkgever.getValue(), QString());
}

TEST_F(HDNWerkgeverPagina, AClientPostcodeInAHiddenGroupIsCheckedThePartnersAreNot)
{
    metPartner();
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenPartner.InkomenLoon.setValue(true);
    // The third employment is no longer ticked but keeps its postcode.
    loon(true, 2).HOPostcodeWerkgever.setValue(QStringLiteral("12"));
    loon(false, 0).HOPostcodeWerkgever.setValue(QStringLiteral("ABCD"));
    open();
    ASSERT_FALSE(p().Client[2].groep->GetVisible());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("De postcode of het huisnummer is niet geldig.")});
    host.meldingen.clear();
    p().Client[2].postcode->Clear();
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(HDNWerkgeverPagina, AShortEmploymentListIsSkipped)
{
    inkomen().LoonInkomensClient.clear();
    inkomen().LoonInkomensClient.addNew();
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenClient.getInkLoon(2).setValue(true);
    open();
    p().Client[2].straat->SetText(QStringLiteral("Nergensweg"));
    pagina.Leave();
    EXPECT_EQ(inkomen().LoonInkomensClient.getCount(), 1);
}

} // namespace
