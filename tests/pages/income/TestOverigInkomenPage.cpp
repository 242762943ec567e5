// The other-income page (I.3) in the advice wizard on a real dossier: the
// duration and the end date kept in step with the age label, the three
// offered kinds, the checks and the end-date warnings, the blocks closed
// without the tick, and what is stored.

#include "pages/income/OverigInkomenPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "tests/pages/income/InkomenTestSupport.h"

#include <QComboBox>
#include <QLabel>

namespace {

using namespace page_test;

class OverigInkomenPage : public ::testing::Test
{
public:
    explicit OverigInkomenPage(TDateTime aVandaag = MakeDate(15, 1, 2026) + 0.4) : t(aVandaag)
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(20, 6, 1970));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1975));
        inkomen().SpecInkomenClient.InkomenOverig.setValue(true);
        // No employments: I.3 follows I.1.
        inkomen().SpecInkomenClient.InkomenLoon.setValue(false);
        inkomen().SpecInkomenPartner.InkomenLoon.setValue(false);
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(2);
        inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(1);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    BijAfVerItemDataT &client() { return inkomen().BijAfVersClient.getBijAfVerItem(); }

    OverigInkomenPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        auto *spec = t.page<SpecBox1Box3PageControllerT>();
        if (!spec)
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        t.dialogs.clear();
        t.forward();
        // Past the first employment page, where a test ticks it.
        if (auto *dienstverband = t.page<InkomenGegevensPageControllerT>()) {
            PageWizardT::type(*dienstverband->Plane().Kolom(0).inkomen, 2000);
            t.forward();
        }
        auto *page = t.page<OverigInkomenPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("overig inkomen is niet getoond: ")
                              + t.dialogs.texts().join(QLatin1Char('|')));
        return *page;
    }
    const OverigInkomenViewPlaneT::BlokT &blok(int aPersoon, int aBlok)
    {
        return t.page<OverigInkomenPageControllerT>()->Plane().Blok(aPersoon, aBlok);
    }
    void duur(const OverigInkomenViewPlaneT::BlokT &aBlok, int aMaanden)
    {
        aBlok.duur->SetValue(aMaanden);
        aBlok.duur->DoChange();
        aBlok.duur->DoExit();
    }
    void einde(const OverigInkomenViewPlaneT::BlokT &aBlok, TDateTime aDatum)
    {
        aBlok.einddatum->SetValue(aDatum);
        aBlok.einddatum->DoChange();
    }
    void kies(const OverigInkomenViewPlaneT::BlokT &aBlok, int aSoort)
    {
        aBlok.soort->SetValue(aSoort);
        aBlok.soort->DoChange();
    }
    bool verder()
    {
        t.dialogs.clear();
        t.dialogs.addAnswer(IDNO); // closing the analysis after the last step
        t.forward();
        return t.page<OverigInkomenPageControllerT>() == nullptr
            || t.dialogs.texts().contains(PageWizardT::kAfsluiten);
    }

    PageWizardT t;
};

// Entered on 15 January 2026: 120 months is 15 January 2036, when the
// client born 20 June 1970 is 65.
TEST_F(OverigInkomenPage, TheDurationSetsTheEndDateAndTheAge)
{
    OverigInkomenPageControllerT &page = openPage();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.3"));
    EXPECT_EQ(page.Plane().Form().titleLabel()->text(), QStringLiteral("Overig inkomen"));
    duur(blok(kClient, 0), 120);
    EXPECT_EQ(blok(kClient, 0).einddatum->GetValue(), MakeDate(15, 1, 2036));
    EXPECT_EQ(blok(kClient, 0).leeftijd->GetCaption(), QStringLiteral("Leeftijd: 65"));
    duur(blok(kClient, 0), 0);
    EXPECT_TRUE(blok(kClient, 0).einddatum->IsEmpty());
    EXPECT_EQ(blok(kClient, 0).leeftijd->GetCaption(), QString());
}

class OverigInkomenMaart : public OverigInkomenPage
{
protected:
    OverigInkomenMaart() : OverigInkomenPage(MakeDate(1, 3, 2026) + 0.4) {}
};

// 31 December 2030 seen on 1 March 2026: 4 years and 9 months.
TEST_F(OverigInkomenMaart, TheEndDateSetsTheDuration)
{
    openPage();
    einde(blok(kClient, 1), MakeDate(31, 12, 2030));
    EXPECT_EQ(blok(kClient, 1).duur->GetValue(), 57);
    EXPECT_EQ(blok(kClient, 1).leeftijd->GetCaption(), QStringLiteral("Leeftijd: 60"));
    blok(kClient, 1).einddatum->Clear();
    blok(kClient, 1).einddatum->DoChange();
    EXPECT_TRUE(blok(kClient, 1).duur->IsEmpty());
    EXPECT_EQ(blok(kClient, 1).leeftijd->GetCaption(), QString());
}

TEST_F(OverigInkomenPage, OnlyThreeKindsAreOffered)
{
    OverigInkomenPageControllerT &page = openPage();
    for (const char *naam : {"cmbxClientOverigInkomen1Omschrijving", "cmbxPartnerOverigInkomen3Omschrijving"}) {
        auto *box = page.Plane().Form().Controls().get<QComboBox>(QString::fromLatin1(naam));
        QStringList teksten;
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemText(i).isEmpty())
                teksten << box->itemText(i);
        EXPECT_EQ(teksten, (QStringList{QStringLiteral("Buitenlands inkomen"),
                                        QStringLiteral("Huur inkomsten"),
                                        QStringLiteral("Inkomen uit vermogen")}))
            << naam;
    }
}

TEST_F(OverigInkomenPage, TheChecksOfTheClientsBlocks)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(OverigInkomenPage &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"no kind", [](auto &) {},
         QStringLiteral("Het veld [Cliënt - Overig inkomen 1 - Omschrijving] dient ingevuld te worden.")},
        {"no amount", [](auto &f) { f.kies(f.blok(kClient, 0), 10); },
         QStringLiteral("Het veld [Cliënt - Overig inkomen 1 - Bedrag] moet groter dan nul zijn.")},
        {"a negative duration",
         [](auto &f) {
             f.kies(f.blok(kClient, 0), 15);
             PageWizardT::type(*f.blok(kClient, 0).bedrag, 6000);
             f.blok(kClient, 0).duur->SetValue(-3);
         },
         QStringLiteral("Het veld [Cliënt - Overig inkomen 1 - Duur] dient leeg dan wel groter dan "
                        "nul te zijn.")},
        {"block 2 without kind is not checked",
         [](auto &f) {
             f.kies(f.blok(kClient, 0), 17);
             PageWizardT::type(*f.blok(kClient, 0).bedrag, 6000);
             PageWizardT::type(*f.blok(kClient, 1).bedrag, 0);
         },
         QString()},
        {"block 3 with kind needs its amount",
         [](auto &f) {
             f.kies(f.blok(kClient, 0), 17);
             PageWizardT::type(*f.blok(kClient, 0).bedrag, 6000);
             f.kies(f.blok(kClient, 2), 10);
         },
         QStringLiteral("Het veld [Cliënt - Overig inkomen 3 - Bedrag] moet groter dan nul zijn.")},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage();
        geval.zet(*this);
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(verder());
            EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
        }
    }
}

TEST_F(OverigInkomenPage, APastEndDateWarnsButThePageMayBeLeft)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    BijAfVerItemDataT &partner = inkomen().BijAfVersPartner.getBijAfVerItem();
    partner.OverigInkomen2.Einddatum.setValue(MakeDate(1, 1, 2020));
    openPage();
    kies(blok(kClient, 0), 10);
    PageWizardT::type(*blok(kClient, 0).bedrag, 2500);
    // Block 2 has no kind, so its duration of 0 months is not checked.
    einde(blok(kClient, 1), MakeDate(15, 1, 2026));
    EXPECT_EQ(blok(kClient, 1).duur->GetValue(), 0);
    EXPECT_FALSE(blok(kPartner, 1).einddatum->GetEnabled()) << "the partner has no tick";
    EXPECT_TRUE(verder());
    EXPECT_EQ(t.dialogs.texts().mid(0, 2),
              (QStringList{QStringLiteral("Cliënt: Eindatum overiginkomen 2 moet in de toekomst liggen"),
                           QStringLiteral("Partner: Eindatum overiginkomen 2 moet in de toekomst liggen")}));
    EXPECT_EQ(client().OverigInkomen1.Soort.getValue(), 10);
    EXPECT_EQ(client().OverigInkomen1.Bedrag.getValue(), 2500);
    EXPECT_EQ(client().OverigInkomen2.Einddatum.getValue(), MakeDate(15, 1, 2026));
    EXPECT_EQ(partner.OverigInkomen2.Einddatum.getValue(), MakeDate(1, 1, 2020))
        << "the partner's blocks are not stored without the tick";
}

TEST_F(OverigInkomenPage, WithoutItsTickAPersonsBlocksAreClosed)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenClient.InkomenOverig.setValue(false);
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenPartner.InkomenOverig.setValue(true);
    inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(1);
    openPage();
    EXPECT_FALSE(blok(kClient, 0).soort->GetEnabled());
    EXPECT_FALSE(blok(kClient, 2).einddatum->GetEnabled());
    EXPECT_TRUE(blok(kPartner, 0).soort->GetEnabled());
    EXPECT_TRUE(blok(kPartner, 0).bedrag->IsRequired());
    PageWizardT::type(*blok(kPartner, 0).bedrag, 800);
    EXPECT_TRUE(verder()) << "the partner's first kind is not asked for: "
                          << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(inkomen().BijAfVersPartner.getBijAfVerItem().OverigInkomen1.Bedrag.getValue(), 800);
}

} // namespace
