// The additions (I.4), deductions (I.5) and obligations (I.6) pages in the
// advice wizard on a real dossier: blocks opened by their ticks, the
// economic-value note, the child-alimony rows with their end dates, ages,
// owners and checks, the credit rules, and what is stored.

#include "pages/income/AftrekpostenPage.h"
#include "pages/income/BijtellingenPage.h"
#include "pages/income/VerplichtingenPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/income/InkomenTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/SpecBox1Box3Page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using namespace page_test;

using Rijen = AlimentatieKinderenRijenT;

class BijAfVerPages : public ::testing::Test
{
public:
    BijAfVerPages() : t(MakeDate(14, 6, 2024) + 0.4)
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(20, 6, 1970));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1975));
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(2);
        inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(1);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    BijAfVerItemDataT &item(int aPersoon)
    {
        return (aPersoon == 0 ? inkomen().BijAfVersClient : inkomen().BijAfVersPartner).getBijAfVerItem();
    }
    KindDataT &kind(const QString &aNaam, TDateTime aGeboren)
    {
        auto &k = static_cast<KindDataT &>(algemeen().KinderenGegevens.addNew());
        k.Roepnaam.setValue(aNaam);
        k.GeboorteDatum.setValue(aGeboren);
        algemeen().ClientGegevens.HOKinderAantal.setValue(algemeen().KinderenGegevens.getCount());
        return k;
    }

    template <class P> P &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        if (!t.page<SpecBox1Box3PageControllerT>())
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        t.dialogs.clear();
        t.forward();
        voorbijDienstverbanden(t);
        auto *page = t.page<P>();
        if (!page)
            throw ETarvoError(QStringLiteral("de pagina is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *page;
    }
    template <class P> PersoonBlokViewPlaneT &plane() { return t.page<P>()->Plane(); }
    template <class P> bool verder()
    {
        t.dialogs.clear();
        t.dialogs.addAnswer(IDNO);
        t.forward();
        return t.page<P>() == nullptr;
    }
    static void kies(StringControlAdapterT &aLijst, const QString &aTekst)
    {
        aLijst.SetText(aTekst);
        aLijst.DoChange();
    }

    PageWizardT t;
};

TEST_F(BijAfVerPages, ThirtyFivePercentShowsTheEconomicValueNote)
{
    inkomen().SpecInkomenClient.BijtellingAuto.setValue(true);
    BijtellingenPageControllerT &page = openPage<BijtellingenPageControllerT>();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.4"));
    StringControlAdapterT &percentage = page.Plane().Tekst(BijtellingenPageControllerT::Percentage, kClient);
    EXPECT_EQ(percentage.GetItems(), (QStringList{QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("14"),
                                                  QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("35")}));
    EXPECT_FALSE(page.OpmerkingZichtbaar(kClient)) << "empty";
    kies(percentage, QStringLiteral("35"));
    EXPECT_TRUE(page.OpmerkingZichtbaar(kClient));
    kies(percentage, QStringLiteral("25"));
    EXPECT_FALSE(page.OpmerkingZichtbaar(kClient));
    kies(percentage, QStringLiteral("35"));
    kies(percentage, QString());
    EXPECT_FALSE(page.OpmerkingZichtbaar(kClient));
    EXPECT_FALSE(page.Plane().Veld(BijtellingenPageControllerT::AlimentatieBedrag, kClient)->GetEnabled())
        << "alimony has no tick";

    PageWizardT::type(page.Plane().Bedrag(BijtellingenPageControllerT::Cataloguswaarde, kClient), 42000);
    kies(percentage, QStringLiteral("22"));
    EXPECT_TRUE(verder<BijtellingenPageControllerT>()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(item(kClient).AutoCatalogusWaarde.getValue(), 42000);
    EXPECT_EQ(item(kClient).AutoPercentage.getValue(), 22);
}

TEST_F(BijAfVerPages, TheChecksOfTheAdditions)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(PersoonBlokViewPlaneT &)> zet;
        QString melding;
    };
    using B = BijtellingenPageControllerT;
    const GevalT gevallen[] = {
        {"no catalogue value", [](auto &) {},
         QStringLiteral("Het veld [Cliënt - Auto van de zaak - Cataloguswaarde] dient ingevuld te worden.")},
        {"no percentage", [](auto &p) { PageWizardT::type(p.Bedrag(B::Cataloguswaarde, 0), 30000); },
         QStringLiteral("Het veld [Cliënt - Auto van de zaak - Bijtelling] dient groter of gelijk aan nul te zijn.")},
        {"a negative own contribution",
         [](auto &p) {
             PageWizardT::type(p.Bedrag(B::Cataloguswaarde, 0), 30000);
             PageWizardT::type(p.Bedrag(B::EigenBijdrage, 0), -5);
         },
         QStringLiteral("Het veld [Cliënt - Auto van de zaak - Eigen bijdrage] dient leeg dan wel groter of gelijk "
                        "aan nul te zijn.")},
        {"the partner's other additions without description",
         [](auto &p) {
             PageWizardT::type(p.Bedrag(B::Cataloguswaarde, 0), 30000);
             BijAfVerPages::kies(p.Tekst(B::Percentage, 0), QStringLiteral("20"));
         },
         QStringLiteral("Het veld [Partner - Overige bijtellingen - Omschrijving] dient ingevuld te worden.")},
    };
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenClient.BijtellingAuto.setValue(true);
    inkomen().SpecInkomenPartner.BijtellingOverig.setValue(true);
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage<BijtellingenPageControllerT>();
        geval.zet(plane<BijtellingenPageControllerT>());
        EXPECT_FALSE(verder<BijtellingenPageControllerT>());
        EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
    }
}

// Born 10 March 2010: the day before the 18th birthday is 9 March 2028, when
// the child is still 17.
TEST_F(BijAfVerPages, TheAgeButtonSetsTheDayBeforeTheBirthday)
{
    EXPECT_EQ(Rijen::EindDatum(MakeDate(10, 3, 2010), 216), MakeDate(9, 3, 2028));
    EXPECT_EQ(Rijen::EindDatum(MakeDate(10, 3, 2010), 252), MakeDate(9, 3, 2031));
    EXPECT_EQ(Rijen::EindDatum(MakeDate(29, 2, 2008), 216), MakeDate(27, 2, 2026));

    inkomen().SpecInkomenClient.bijKinderAli.setValue(true);
    kind(QStringLiteral("Tim"), MakeDate(10, 3, 2010));
    BijtellingenPageControllerT &page = openPage<BijtellingenPageControllerT>();
    const Rijen::RijT &rij = page.Plane().Kinderen()->Rij(1);
    EXPECT_EQ(rij.naam->GetCaption(), QStringLiteral("Tim"));
    EXPECT_EQ(rij.geboorte->GetCaption(), QStringLiteral("(10-03-2010)"));
    PageWizardT::type(*rij.bedrag, 250);
    EXPECT_TRUE(rij.eigenaar->IsHighlighted());
    EXPECT_EQ(rij.eigenaar->GetValue(), 0) << "only the client has the tick";
    rij.knop->Click();
    EXPECT_EQ(rij.einddatum->GetValue(), MakeDate(9, 3, 2028));
    EXPECT_EQ(rij.eindLeeftijd->GetCaption(), QStringLiteral("Tim is dan 17 jaar"));
    EXPECT_TRUE(verder<BijtellingenPageControllerT>()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    const KindDataT &tim = algemeen().KinderenGegevens.getKind(0);
    EXPECT_EQ(tim.AlimentatieInkomstenBedrag.getValue(), 250);
    EXPECT_EQ(tim.AlimentatieInkomstenEinddatum.getValue(), MakeDate(9, 3, 2028));
    EXPECT_EQ(tim.AlimentatieInkomstenOntvanger.getValue(), 0);
}

TEST_F(BijAfVerPages, AnAmountOfZeroClearsTheRowAndAnEmptyOneFails)
{
    inkomen().SpecInkomenClient.bijKinderAli.setValue(true);
    KindDataT &tim = kind(QStringLiteral("Tim"), MakeDate(10, 3, 2010));
    tim.AlimentatieInkomstenBedrag.setValue(300);
    tim.AlimentatieInkomstenOntvanger.setValue(0);
    tim.AlimentatieInkomstenEinddatum.setValue(MakeDate(9, 3, 2028));
    BijtellingenPageControllerT &page = openPage<BijtellingenPageControllerT>();
    const Rijen::RijT &rij = page.Plane().Kinderen()->Rij(1);
    EXPECT_EQ(rij.eindLeeftijd->GetCaption(), QStringLiteral("Tim is dan 17 jaar"));
    PageWizardT::type(*rij.bedrag, 0);
    rij.bedrag->DoExit();
    EXPECT_TRUE(rij.eigenaar->IsEmpty());
    EXPECT_TRUE(rij.einddatum->IsEmpty());
    EXPECT_EQ(rij.eindLeeftijd->GetCaption(), QString());

    rij.bedrag->Clear();
    EXPECT_FALSE(verder<BijtellingenPageControllerT>());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Bedrag van alimenatie van Tim moet zijn ingevuld."));

    PageWizardT::type(*rij.bedrag, 100);
    EXPECT_FALSE(verder<BijtellingenPageControllerT>());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Ontvanger van de alimenatie van Tim moet zijn "
                                                         "ingevuld.  (Of maak het alimentatiebedrag leeg)"));
    rij.eigenaar->SetValue(0);
    EXPECT_FALSE(verder<BijtellingenPageControllerT>());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("De einddatum van de alimentatie van Tim moet in de "
                                                         "toekomst liggen.  (Of maak het alimentatiebedrag leeg)"));
}

TEST_F(BijAfVerPages, OnlyThePartnersTickOffersThePartner)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenPartner.bijKinderAli.setValue(true);
    kind(QStringLiteral("Tim"), MakeDate(10, 3, 2010));
    kind(QStringLiteral("Eva"), MakeDate(2, 5, 2012));
    BijtellingenPageControllerT &page = openPage<BijtellingenPageControllerT>();
    for (int n = 1; n <= 2; ++n) {
        const Rijen::RijT &rij = page.Plane().Kinderen()->Rij(n);
        EXPECT_EQ(rij.eigenaar->GetAllowedValues(), ValueSetT{1}) << n;
        EXPECT_EQ(rij.eigenaar->GetValue(), 1) << n;
    }
}

TEST_F(BijAfVerPages, SevenChildrenHaveSevenRows)
{
    inkomen().SpecInkomenClient.VerplichtingAliKind.setValue(true);
    for (int n = 1; n <= 7; ++n)
        kind(QStringLiteral("Kind %1").arg(n), MakeDate(1, n, 2010));
    VerplichtingenPageControllerT &page = openPage<VerplichtingenPageControllerT>();
    AlimentatieKinderenRijenT &rijen = *page.Plane().Kinderen();
    EXPECT_TRUE(rijen.Zichtbaar());
    for (int n = 1; n <= Rijen::kRijen; ++n)
        EXPECT_EQ(rijen.Rij(n).bedrag->GetVisible(), n <= 7) << n;
    EXPECT_EQ(rijen.Rij(7).naam->GetCaption(), QStringLiteral("Kind 7"));
    rijen.Rij(7).knop->Click();
    EXPECT_EQ(rijen.Rij(7).einddatum->GetValue(), MakeDate(30, 6, 2031)) << "tot 21";
    for (int n = 1; n <= 7; ++n)
        PageWizardT::type(*rijen.Rij(n).bedrag, n == 7 ? 150 : 0);
    EXPECT_TRUE(verder<VerplichtingenPageControllerT>()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    const KindDataT &zevende = algemeen().KinderenGegevens.getKind(6);
    EXPECT_EQ(zevende.AlimentatieBedrag.getValue(), 150);
    EXPECT_EQ(zevende.AlimentatieBetaler.getValue(), 0);
    EXPECT_EQ(zevende.AlimentatieEinddatum.getValue(), MakeDate(30, 6, 2031));
}

TEST_F(BijAfVerPages, TheRevolvingCreditRules)
{
    using V = VerplichtingenPageControllerT;
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenPartner.VerplichtingDK.setValue(true);
    item(kClient).ConsumptiefKrediet1.Duur.setValue(12);
    item(kClient).AlimentatieAantalKinderen.setValue(2);
    struct GevalT
    {
        const char *naam;
        double limiet[2], opgenomen[2], rente[2];
        QString melding;
    } gevallen[] = {
        {"the client draws above the limit", {5000, 5000}, {6000, 1000}, {8, 8}, V::kOpgenomenBovenLimiet},
        {"the partner compares its own amounts", {9000, 5000}, {6000, 6000}, {8, 8}, V::kOpgenomenBovenLimiet},
        {"a negative interest", {5000, 5000}, {1000, 1000}, {-1, 8},
         QStringLiteral("Het veld [Cliënt - Doorlopend krediet - Rente] mag niet kleiner dan nul zijn.")},
        {"all well", {5000, 5000}, {1000, 1000}, {8, 8}, QString()},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        V &page = openPage<V>();
        for (int p = 0; p < 2; ++p) {
            PageWizardT::type(page.Plane().Bedrag(V::DKLimiet, p), geval.limiet[p]);
            PageWizardT::type(page.Plane().Bedrag(V::DKOpgenomen, p), geval.opgenomen[p]);
            PageWizardT::type(page.Plane().Bedrag(V::DKRente, p), geval.rente[p]);
        }
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder<V>()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(verder<V>());
            EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
        }
    }
    EXPECT_EQ(item(kPartner).ConsumptiefKrediet1.Limiet.getValue(), 5000);
    EXPECT_EQ(item(kClient).ConsumptiefKrediet1.Duur.getValue(), 0) << "not on the page";
    EXPECT_EQ(item(kClient).AlimentatieAantalKinderen.getValue(), 0);
    EXPECT_EQ(item(kClient).ConsumptiefKrediet2.Rente.getValue(), 0);
}

TEST_F(BijAfVerPages, TheDeductionsAreCheckedBlockByBlock)
{
    using A = AftrekpostenPageControllerT;
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenClient.AftrekpostOverig.setValue(true);
    inkomen().SpecInkomenPartner.AftrekpostAlimentatie.setValue(true);
    algemeen().PartnerGegevens.HOHuwelijkOntbondenscheiding.setValue(true);
    A &page = openPage<A>();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.5"));
    EXPECT_FALSE(verder<A>());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("Het veld [Partner - Alimentatieverplichtingen - Bedrag] moet groter dan nul zijn."));
    PageWizardT::type(page.Plane().Bedrag(A::AlimentatieBedrag, kPartner), 6000);
    EXPECT_FALSE(verder<A>());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("Het veld [Cliënt - Overige aftrekposten - Omschrijving] dient ingevuld te worden."));
    PageWizardT::type(page.Plane().Tekst(A::OverigOmschrijving, kClient), QStringLiteral("Giften"));
    PageWizardT::type(page.Plane().Bedrag(A::OverigBedrag, kClient), 1200);
    EXPECT_TRUE(verder<A>()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(item(kPartner).AlimentatieVerplichtingen.Bedrag.getValue(), 6000);
    EXPECT_EQ(item(kClient).OverigeAftrekposten.Omschrijving.getValue(), QStringLiteral("Giften"));
}

// One person (a dossier wizard): no partner column, the client's blocks
// headed by the full name, the partner's item left alone.
TEST_F(BijAfVerPages, OnePersonHidesThePartnerAndNamesTheClient)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
    algemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
    inkomen().SpecInkomenClient.AftrekpostOverig.setValue(true);
    inkomen().SpecInkomenPartner.AftrekpostOverig.setValue(true);
    item(kPartner).OverigeAftrekposten.Bedrag.setValue(700);
    AftrekpostenPageControllerT page;
    page.LoadData(t.hs().InkomenGegevens, t.hs().AlgemeneGegevens, true);
    page.Activate();
    EXPECT_FALSE(page.Open(2, kPartner)) << "the partner's other deductions";
    for (CaptionControlAdapterT *kop : page.Plane().Koppen(kClient))
        EXPECT_EQ(kop->GetCaption(), QStringLiteral(" Anna Bakker "));
    for (QWidget *w : page.Plane().PartnerKolom())
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    PageWizardT::type(page.Plane().Bedrag(AftrekpostenPageControllerT::OverigBedrag, kClient), 400);
    page.StoreData(item(kClient), nullptr);
    EXPECT_EQ(item(kClient).OverigeAftrekposten.Bedrag.getValue(), 400);
    EXPECT_EQ(item(kPartner).OverigeAftrekposten.Bedrag.getValue(), 700);
}

// The credits page of a dossier wizard (one person): each block's note
// stands once, whole, in the person's column; no copy as a caption beside it
// and none that lost its "(". The revolving credit's heading is Dutch.
TEST_F(BijAfVerPages, TheCreditNoteStandsOncePerBlock)
{
    using V = VerplichtingenPageControllerT;
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenClient.VerplichtingPL.setValue(true);
    V page;
    page.LoadData(t.hs().InkomenGegevens, t.hs().AlgemeneGegevens, true);
    page.Activate();
    QWidget &form = page.Plane().Form();
    for (const char *groep : {"grpDoorlopendKrediet", "grpPersoonlijkeLening"}) {
        SCOPED_TRACE(groep);
        auto *blok = form.findChild<QGroupBox *>(QString::fromLatin1(groep));
        ASSERT_NE(blok, nullptr);
        QStringList noten;
        for (const QLabel *label : blok->findChildren<QLabel *>())
            if (label->isVisibleTo(&form) && label->text().contains(QStringLiteral("Alleen maandbedrag")))
                noten << label->text();
        EXPECT_EQ(noten, QStringList{QStringLiteral("(*) Alleen maandbedrag opgeven als dit een werkelijke en "
                                                    "aantoonbare betalingsverplichting is.")});
    }
    EXPECT_EQ(form.findChild<QGroupBox *>(QStringLiteral("grpDoorlopendKrediet"))->title().trimmed(),
              QStringLiteral("Doorlopend krediet en/of creditcards"));
}

} // namespace
