// The pension statements page (UP.1) in the advice wizard on a real
// dossier: a fresh statement takes the current employer, ages past eleven
// months are carried, the early-retirement ages, the survivor and orphan
// fields, storing the shown statement before another and when leaving, and
// an age the adviser empties.

#include "pages/income/UpoPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"

#include <QLabel>
#include <QListWidget>

namespace {

using namespace page_test;

class UpoPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(20, 6, 1970));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1972));
        algemeen().BurgerlijkeStaat.setValue(2); // single
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(10);
        inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(10);
        inkomen().maakStandaardLoonInkomens();
        // The client has his first employment (the walk passes its page);
        // the partner none.
        inkomen().LoonInkomensClient.getItems(0).NaamWerkgever.setValue(QStringLiteral("Bakkerij Jansen"));
        inkomen().SpecInkomenPartner.InkomenLoon.setValue(false);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    UPODataT &nieuw(UPOArrayFieldT &aLijst, const QString &aNaam)
    {
        auto &upo = static_cast<UPODataT &>(aLijst.addNew());
        upo.UpoWerkgever.setValue(aNaam);
        return upo;
    }
    void metPartner() { algemeen().BurgerlijkeStaat.setValue(0); }

    // From I.1 forward past the employment pages to UP.1.
    UpoPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        if (!t.page<SpecBox1Box3PageControllerT>())
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        for (int stap = 0; stap < 3 && !t.page<UpoPageControllerT>(); ++stap) {
            t.dialogs.clear();
            if (auto *inkomenPagina = t.page<InkomenGegevensPageControllerT>())
                PageWizardT::type(*inkomenPagina->Plane().Kolom(0).inkomen, 2000);
            t.forward();
        }
        auto *p = t.page<UpoPageControllerT>();
        if (!p)
            throw ETarvoError(QStringLiteral("UP.1 is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *p;
    }
    UpoPageControllerT &page() { return *t.page<UpoPageControllerT>(); }
    UpoViewPlaneT &plane() { return page().Plane(); }
    void selecteer(bool isClient, int anIndex)
    {
        ListControlAdapterT &lijst = isClient ? *plane().LijstClient : *plane().LijstPartner;
        lijst.SetItemIndex(anIndex);
        lijst.Click();
    }
    void getal(IntegerControlAdapterT *anEdit, int aWaarde)
    {
        anEdit->SetValue(aWaarde);
        anEdit->DoChange();
    }
    bool verder()
    {
        t.dialogs.clear();
        t.dialogs.addAnswer(IDNO); // closing the analysis after the last step
        t.forward();
        return t.page<UpoPageControllerT>() == nullptr || t.dialogs.texts().contains(PageWizardT::kAfsluiten);
    }

    PageWizardT t{MakeDate(15, 1, 2026) + 0.4};
};

TEST_F(UpoPage, AFreshFirstStatementTakesTheCurrentEmployer)
{
    nieuw(inkomen().UPOCL, QStringLiteral("UPO 1"));
    openPage();
    EXPECT_EQ(plane().Form().lblFrmNummer()->text(), QStringLiteral("UP.1"));
    EXPECT_EQ(plane().Form().descriptionLabel()->text(), QStringLiteral("Hier kunt u de UPO gegevens invullen."));
    EXPECT_FALSE(plane().Werkgever->GetEnabled()) << "nothing selected yet";
    ASSERT_EQ(plane().Form().lstClient->count(), 1);
    EXPECT_EQ(plane().Form().lstClient->item(0)->text(), QStringLiteral("UPO 1\t"));
    selecteer(true, 0);
    EXPECT_EQ(page().Geselecteerd(), 0);
    EXPECT_EQ(plane().Detail->GetCaption(), QStringLiteral("Eigenaar: Cliënt"));
    EXPECT_EQ(plane().Werkgever->GetText(), QStringLiteral("Bakkerij Jansen"));
    EXPECT_TRUE(plane().Huidig->GetValue());
    EXPECT_FALSE(plane().Voormalig->GetValue());
    EXPECT_EQ(plane().Leeftijd->GetValue(), 67) << "no stored age";
    EXPECT_TRUE(plane().Werkgever->GetEnabled());
    ASSERT_TRUE(verder());
    const UPODataT &upo = inkomen().UPOCL.getUPO(0);
    EXPECT_EQ(upo.UpoWerkgever.getValue(), QStringLiteral("Bakkerij Jansen"));
    EXPECT_EQ(upo.UpoDienstVerband.getValue(), 1);
    EXPECT_EQ(upo.UpoLeeftijd.getValue(), 67);
}

TEST_F(UpoPage, MonthsPastElevenAreCarriedIntoTheYears)
{
    nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    openPage();
    selecteer(true, 0);
    getal(plane().Leeftijd, 65);
    getal(plane().LeeftijdMnd, 14);
    ASSERT_TRUE(verder());
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoLeeftijd.getValue(), 66);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoLeeftijdInMnd.getValue(), 2);
}

TEST_F(UpoPage, TheAgesOfEarlyRetirement)
{
    struct GevalT
    {
        double bedrag;
        int start;
        int eind;
        QString melding;
    };
    const GevalT gevallen[] = {
        {5000, 49, 65, UpoPageControllerT::kStartLeeftijdMelding},
        {5000, 60, 60, UpoPageControllerT::kEindLeeftijdMelding},
        {5000, 60, 65, QString()},
        {0, 40, 30, QString()}, // without early retirement no age is checked
    };
    nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.start);
        openPage();
        selecteer(true, 0);
        PageWizardT::type(*plane().VroegPensioen, geval.bedrag);
        EXPECT_TRUE(plane().StartLeeftijd->IsHighlighted());
        getal(plane().StartLeeftijd, geval.start);
        getal(plane().EindLeeftijd, geval.eind);
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(verder());
            EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
        }
    }
}

TEST_F(UpoPage, WithoutAPartnerTheSurvivorFieldsAreOffAndEmptied)
{
    UPODataT &upo = nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    upo.UpoNPvoorPD.setValue(4000);
    upo.UpoNPnaPD.setValue(3000);
    openPage();
    EXPECT_FALSE(plane().LijstPartner->GetVisible());
    EXPECT_FALSE(plane().Form().lblPartner->isVisibleTo(&plane().Form()));
    selecteer(true, 0);
    EXPECT_FALSE(plane().NPvoorPD->GetEnabled());
    EXPECT_FALSE(plane().NPnaPD->GetEnabled());
    EXPECT_EQ(plane().NPvoorPD->GetValue(), 0);
    EXPECT_FALSE(plane().WP18->GetEnabled()) << "no children";
    EXPECT_FALSE(plane().WP21->GetEnabled());
    EXPECT_TRUE(plane().OP->GetEnabled());
}

TEST_F(UpoPage, SwitchingToThePartnersStatementStoresTheClients)
{
    metPartner();
    algemeen().ClientGegevens.HOKinderAantal.setValue(2);
    nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    UPODataT &partner = nieuw(inkomen().UPOPA, QStringLiteral("ABP"));
    partner.UpoOP.setValue(8000);
    partner.UpoDienstVerband.setValue(0);
    openPage();
    ASSERT_TRUE(plane().LijstPartner->GetVisible());
    ASSERT_EQ(plane().Form().lstPartner->count(), 1);
    EXPECT_EQ(plane().Form().lstPartner->item(0)->text(), QStringLiteral("ABP\t"));
    selecteer(true, 0);
    EXPECT_TRUE(plane().NPvoorPD->GetEnabled());
    EXPECT_TRUE(plane().WP18->GetEnabled());
    PageWizardT::type(*plane().OP, 12000);
    PageWizardT::type(*plane().NPvoorPD, 6000);
    PageWizardT::type(*plane().Werkgever, QStringLiteral("PFZW"));
    selecteer(false, 0);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoOP.getValue(), 12000);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoNPvoorPD.getValue(), 6000);
    EXPECT_EQ(plane().Form().lstClient->item(0)->text(), QStringLiteral("PFZW\t"));
    EXPECT_EQ(plane().Detail->GetCaption(), QStringLiteral("Eigenaar: Partner"));
    EXPECT_EQ(plane().OP->GetValue(), 8000);
    EXPECT_TRUE(plane().Voormalig->GetValue());
    EXPECT_EQ(plane().Form().lstClient->currentRow(), -1) << "one selection at a time";
    PageWizardT::type(*plane().OP, 8500);
    ASSERT_TRUE(verder());
    EXPECT_EQ(inkomen().UPOPA.getUPO(0).UpoOP.getValue(), 8500);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoOP.getValue(), 12000);
}

TEST_F(UpoPage, AnEmptiedAgeIsStoredEmpty)
{
    UPODataT &upo = nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    upo.UpoStartLeeftijdVroegPensioen.setValue(60);
    upo.UpoEindLeeftijdVroegPensioen.setValue(65);
    openPage();
    selecteer(true, 0);
    EXPECT_EQ(plane().StartLeeftijd->GetValue(), 60);
    plane().StartLeeftijd->Clear();
    plane().EindLeeftijd->Clear();
    ASSERT_TRUE(verder());
    EXPECT_TRUE(inkomen().UPOCL.getUPO(0).UpoStartLeeftijdVroegPensioen.isNull());
    EXPECT_TRUE(inkomen().UPOCL.getUPO(0).UpoEindLeeftijdVroegPensioen.isNull());
}

TEST_F(UpoPage, AnEmptiedEmployerComesBack)
{
    nieuw(inkomen().UPOCL, QStringLiteral("Pensioenfonds Zorg"));
    openPage();
    selecteer(true, 0);
    plane().Werkgever->DoEnter();
    plane().Werkgever->SetText(QString());
    plane().Werkgever->DoExit();
    EXPECT_EQ(plane().Werkgever->GetText(), QStringLiteral("Pensioenfonds Zorg"));
}

} // namespace
