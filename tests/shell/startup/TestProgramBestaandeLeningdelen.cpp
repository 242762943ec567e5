// The program's road to the existing loan parts in the construction: a
// client who sells her mortgaged home and carries its second loan part along
// to "Kerkstraat 3" reaches page HLIC.1 of that part right after the new
// loan part, and what she gives there is stored in the current home; a
// conversion of the current mortgage shows kl.0 right after the overview.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/HuidigLeningdeelInConstructie.h"
#include "pages/construction/KoppelingLeningdelenPage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "ui/adapters/ControlAdapters.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

// The shipped product database, installed as the program's start-up
// installs it, and a dossier the test fills.
class ProgramBestaandeDelenT : public ProgramVerscheeptTest
{
protected:
    using VulT = void (*)(NewDossierDataT &);
    explicit ProgramBestaandeDelenT(VulT aVul) : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4), fVul(aVul) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("De Vries"), QStringLiteral("De Vries"), fVul);
    }
    std::string code() const
    {
        return wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                                     : std::string("-");
    }

    VulT fVul;
};

class ProgramHuidigeLeningdelen : public ProgramBestaandeDelenT
{
protected:
    ProgramHuidigeLeningdelen() : ProgramBestaandeDelenT(&vul) {}

    // The purchase of "Kerkstraat 3"; the client's own home at Kustlicht has
    // two loan parts, of which the second moves along.
    static void vul(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &b = constructie_walk::vulAankoopKerkstraat(dossier);
        b.getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
        koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
        koop.VVW.setValue(350000);
        koop.Executiewaarde.setValue(300000);
        for (const KoopLeningdeelVeldenT *d : {&koop.Deel1, &koop.Deel2}) {
            d->BedragBox1->setValue(100000);
            d->IngangsDatum->setValue(MakeDate(1, 3, 2010));
            d->Looptijd->setValue(360);
            d->Rente->setValue(3.5);
            d->OorsprRVP->setValue(120);
            d->RVP->setValue(45);
            d->RBT->setValue(165);
            d->SoortHypotheek->setValue(static_cast<SoortHypotheekT>(1));
        }
        koop.Deel2.Meeverhuizen->setValue(true);
    }
};

TEST_F(ProgramHuidigeLeningdelen, ACarriedLoanPartIsShownAfterTheNewLoanPartsAndStored)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(*this);
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Kerkstraat")))
            keuze->KiesOnderpand(i);
    forward();
    // The calculation's pages up to the advice fee, among them the porting
    // page H.8 with the part that moves along.
    for (int i = 0; i < 6 && !page<AdviesVergoedingPageControllerT>(); ++i) {
        SCOPED_TRACE(code());
        forward();
    }
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    dashboard_walk::voorbijAanvullingen(*this);
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    forward();
    ASSERT_NE(page<LeningdeelPageControllerT>(), nullptr) << waar();
    forward();
    auto *hlic = page<HuidigLeningdeelInConstructiePageControllerT>();
    ASSERT_NE(hlic, nullptr) << waar();
    HuidigLeningdeelInConstructieViewPlaneT &p = hlic->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Huidige leningdeel (2) in de nieuwe situatie."));
    EXPECT_EQ(p.lblHypVorm->GetCaption(), QStringLiteral("Annuïteitenhypotheek"));
    // The term left when the advice starts (01-09-2026) to the part's end
    // (01-03-2040), not from today.
    EXPECT_EQ(p.lblLooptijd->GetCaption(), QStringLiteral("13 jaar en 6 maand(en)"));
    // Kustlicht is lender 86 of the shipped product database; its annuity
    // product gives the period names.
    EXPECT_EQ(hlic->Maatschappij(), QStringLiteral("86"));
    EXPECT_FALSE(p.cmbbxHuidigeRVPstring->GetItems().isEmpty());
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-hlic1.png"));
    p.edtToekomstRente->SetValue(3.9);
    p.edtToekomstRente->DoChange();
    p.edtDeelnummer->SetText(QStringLiteral("77-2"));
    dynamic_cast<SimpleDataControlAdapterT *>(p.edtDeelnummer)->DoChange();
    dialogs.clear();
    forward();
    EXPECT_TRUE(page<HuidigLeningdeelInConstructiePageControllerT>() == nullptr
                || dialogs.texts().value(0) == QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?"))
        << dialogs.texts().join('|').toStdString();
    NewDossierDataT *dossier = wizard->GetDossierData();
    ASSERT_NE(dossier, nullptr);
    HSKoopFieldT &koop = dossier->HuidigeSituatie.getHuidigeSituatie()
                             .HuidigeWoonsituatieClient.getAnalyseOnderpand()
                             .HuidigeWoonsituatie.Koop;
    EXPECT_DOUBLE_EQ(koop.Deel2.ToekomstRente->getValue(), 3.9);
    EXPECT_EQ(koop.Deel2.Nummer->getValue(), QStringLiteral("77-2"));
}

// A conversion: from the construction tab the overview C.1, then kl.0,
// where the new loan part is tied to the converted part.
class ProgramKoppelingLeningdelen : public ProgramBestaandeDelenT
{
protected:
    ProgramKoppelingLeningdelen() : ProgramBestaandeDelenT(&vul) {}

    // The client's own home at Kustlicht with two loan parts; the first is
    // converted into the new loan part "KLANN", the second continues.
    static void vul(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &b = constructie_walk::vulAankoopKerkstraat(dossier);
        b.Omschrijving.setValue(QStringLiteral("Omzetten"));
        b.SoortScenario.setValue(7);
        LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
        koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
        koop.VVW.setValue(350000);
        for (const KoopLeningdeelVeldenT *d : {&koop.Deel1, &koop.Deel2}) {
            d->BedragBox1->setValue(100000);
            d->IngangsDatum->setValue(MakeDate(1, 3, 2010));
            d->Looptijd->setValue(360);
            d->SoortHypotheek->setValue(static_cast<SoortHypotheekT>(1));
        }
        koop.Deel1Omzetten.setValue(true);
    }
};

TEST_F(ProgramKoppelingLeningdelen, AConversionShowsTheConversionPageAfterTheOverview)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    selectTab(tabConstructie);
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << waar();
    forward();
    auto *kl = page<KoppelingLeningdelenPageControllerT>();
    ASSERT_NE(kl, nullptr) << waar();
    KoppelingLeningdelenViewPlaneT &p = kl->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), KoppelingLeningdelenPageControllerT::kTitel);
    EXPECT_EQ(p.cmbbxleningdeel[0]->GetItems(),
              QStringList{QStringLiteral("Omzetting van bestaand leningdeel 1 (Kustlicht - Annuïteitenhypotheek)")});
    EXPECT_EQ(p.lblleningdeel[0]->GetCaption(), QStringLiteral("Kustlicht Annuïteitenhypotheek"));
    EXPECT_EQ(p.cmbbxleningdeel[1]->GetItems(), QStringList{KoppelingLeningdelenPageControllerT::kNietOmgezet});
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-kl0.png"));
    // Forward without a choice is refused.
    dialogs.clear();
    forward();
    EXPECT_NE(page<KoppelingLeningdelenPageControllerT>(), nullptr);
    p.cmbbxleningdeel[0]->SetItemIndex(0);
    dynamic_cast<SimpleDataControlAdapterT *>(p.cmbbxleningdeel[0])->DoChange();
    dialogs.clear();
    forward();
    EXPECT_EQ(page<KoppelingLeningdelenPageControllerT>(), nullptr) << waar();
    HypotheekBerekeningItemDataT *b = wizard->GetBerekeningItem();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BestaandLeningdeelNrOmzetting.getValue(),
              1);
}

} // namespace
