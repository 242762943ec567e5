// The norm test of the construction in the running program, on the shipped
// product database: a purchase without income exceeds the lender's norms
// and stops on C.00 with the lender's reasons (one asks an explanation); a
// client earning 6,000 a month who borrows 200,000 sees C.01. With
// KFDMotivatie in the client profile the construction then asks the
// quality-mark motivation on Km.1 and Km.3; the texts come back unchanged
// when the dossier is opened again.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/clientprofile/KeurmerkPages.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/justification/RapportageAdviesPage.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramCHFMotivatie : public ProgramVerscheeptTest
{
protected:
    ProgramCHFMotivatie() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    // The walk's purchase, with or without NHG; the client asks the
    // quality-mark motivation.
    static void aankoopZonderInkomen(NewDossierDataT &dossier, bool aNHG)
    {
        constructie_walk::vulAankoopKerkstraat(dossier).AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(aNHG);
        dossier.HuidigeSituatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .KlantProfielNew.getKlantProfielNew()
            .KFDMotivatie.setValue(true);
    }
    static void zonderInkomen(NewDossierDataT &dossier) { aankoopZonderInkomen(dossier, false); }
    // Above the NHG norms the motivation page asks the NHG norms.
    static void zonderInkomenMetNHG(NewDossierDataT &dossier) { aankoopZonderInkomen(dossier, true); }
    // 400,000 with 200,000 of own money, an income of 6,000 a month.
    static void metInkomen(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(400000.0);
        aankoop.VOVWaardeNaVerbouwing.setValue(400000.0);
        aankoop.EWWaardeNaVerbouwing.setValue(360000.0);
        aankoop.EigenGeld.setValue(200000.0);
        aankoop.NHG.setValue(false);
        OnderpandItemDataT &woning =
            dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        woning.SoortWoning.setValue(decltype(woning.SoortWoning.getValue())(1));
        AnalyseInkomenDataT &ink = dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(6000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
    }

    QString code() const
    {
        WizardPageControllerT *p = wizard ? wizard->CurrentPage() : nullptr;
        return p ? p->GetView().Plane().getPageCode() : QString();
    }
    // Past C.2 of loan part 1, then forward until C.01 or C.00.
    void naarNormtoets()
    {
        constructie_walk::voorbijLeningdeel1(*this, false);
        for (int stap = 0; stap < 6 && code() != QLatin1String("C.00") && code() != QLatin1String("C.01"); ++stap) {
            codes << code();
            if (auto *c2 = page<LeningdeelPageControllerT>(); c2 && c2->Plane().edtRente->GetValue() <= 0)
                c2->Plane().edtRente->SetValue(4.5);
            forward();
        }
    }
    // Forward (the validation's remarks passed by) until the page with the
    // code, or the construction is left.
    void verderTot(const QString &aCode)
    {
        for (int stap = 0; stap < 8 && code() != aCode && wizard->View()->Tabs()->currentIndex() == tabConstructie;
             ++stap) {
            codes << code();
            if (auto *cv = page<ConstructieValidatiePageControllerT>())
                cv->Plane().chkNegeerValidatie->SetValue(true);
            forward();
        }
    }

    QStringList codes;
};

TEST_F(ProgramCHFMotivatie, AnAdviceAboveTheNormsAsksTheLendersMotivationThenTheQualityMarkTexts)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), zonderInkomen);
    naarNormtoets();
    auto *c00 = page<MotivatieCHFPageControllerT>();
    ASSERT_NE(c00, nullptr) << code().toStdString() << " " << codes.join(' ').toStdString() << waar();
    zonderWaarschuwing(QStringLiteral("motivatie"));
    MotivatieCHFViewPlaneT &p = c00->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.Form().lblTitel->text(),
              QStringLiteral("De hypotheekaanvraag voldoet NIET aan de gedragsnorm opgesteld door het GHF"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Overschrijding Gedragscode Hypothecaire Financieringen"));
    // The shipped reasons of lender KL, in their order, the retired one left out.
    EXPECT_EQ(p.CmbxMotivatie->GetItems(),
              (QStringList{QStringLiteral("Maatwerk op grond van een aantoonbare stijging van het inkomen"),
                           QStringLiteral("De hypotheek blijft binnen de leennormen"),
                           QStringLiteral("Andere reden, toegelicht door de adviseur")}));
    EXPECT_TRUE(p.Form().grpOnderpand->isVisible() || p.Form().lblGeenUitkomst->isVisible());
    // The lender's maximum on the collateral lies on the execution value of
    // € 360.000 (90 % of the € 400.000 the home is worth): the line names
    // it, with the need of € 394.000 (€ 20.000 of her own money paid) as its
    // share, 109,44 %.
    EXPECT_EQ(p.Form().lblOnderpandStijging->text(),
              QStringLiteral("De financieringsbehoefte is 109,44% van de executiewaarde (€ 360.000). Dit is niet "
                             "toegestaan."))
        << p.Form().lblOnderpandStijging->text().toStdString();
    constructie_walk::expectNetjes(*this, p.Form().referentiePanel(), QStringLiteral("-c00.png"));

    // M.1 left its default "De hypotheek blijft binnen de leennormen" on
    // the calculation: on the page that says the loan goes beyond the norm
    // it is not chosen for the adviser. Without a reason the page stays.
    EXPECT_EQ(wizard->GetBerekeningItem()->MotivatieReden.getValue(),
              HypotheekBerekeningItemDataT::kMotivatieBinnenNormen);
    EXPECT_EQ(p.CmbxMotivatie->GetItemIndex(), -1) << p.CmbxMotivatie->GetText().toStdString();
    p.CmbxMotivatie->SetItemIndex(-1);
    p.CmbxMotivatie->DoChange();
    dialogs.clear();
    forward();
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("Zonder motivatie zal de aanvraag afgewezen worden.\rSelecteer een motivatie"));
    ASSERT_EQ(page<MotivatieCHFPageControllerT>(), c00);
    p.CmbxMotivatie->SetItemIndex(2);
    p.CmbxMotivatie->DoChange();
    EXPECT_TRUE(p.Form().edtRedenMotivatieToelichting->isVisible());
    dialogs.clear();
    forward();
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("U dient bij deze motivatie keuze het motivatie toelichtingsveld in te vullen."));
    p.edtRedenMotivatieToelichting->SetText(QStringLiteral("Vaste aanstelling per 1 januari"));
    p.edtRedenMotivatieToelichting->DoChange();
    constructie_walk::expectNetjes(*this, p.Form().referentiePanel(), QStringLiteral("-c00-toelichting.png"));
    forward();

    // On to the quality-mark motivation.
    verderTot(QStringLiteral("Km.1"));
    auto *km1 = page<KeurmerkPageControllerT>();
    ASSERT_NE(km1, nullptr) << codes.join(' ').toStdString() << waar();
    EXPECT_EQ(code(), QStringLiteral("Km.1"));
    KeurmerkViewPlaneT &k1 = km1->Plane();
    EXPECT_EQ(k1.TitleCaption->GetCaption(), QStringLiteral("Motivering"));
    dialogs.clear();
    forward();
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("Toelichting gekozen constructie ontbreekt.\rVul op deze pagina het vak \"Waarom is het "
                             "geadviseerde hypotheekbedrag en de daarbij behorende maandlast verantwoord?\" in."));
    const QString motivatie = QStringLiteral("Lasten < inkomen & café\nook na de rentevaste periode");
    k1.memos[0]->SetText(motivatie);
    k1.memos[1]->SetText(QStringLiteral("Aflossen via annuïteit"));
    k1.memos[2]->SetText(QStringLiteral("Eenvoudige constructie"));
    constructie_walk::expectNetjes(*this, k1.Form().referentiePanel(), QStringLiteral("-km1.png"));
    forward();
    // Km.1 was saved before Km.3 appeared: the dossier's saved memo has it.
    EXPECT_EQ(code(), QStringLiteral("Km.3")) << waar();
    const KlantProfielMemoDataT *memo = KeurmerkMemo(&wizard->GetDossierData()->HuidigeSituatie);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->KHBConstructie.getValue(),
              QStringLiteral("Lasten &lt; inkomen &amp; caf&eacute;&#13;&#10;ook na de rentevaste periode"));
    auto *km3 = page<KeurmerkPageControllerT>();
    ASSERT_NE(km3, nullptr);
    km3->Plane().memos[0]->SetText(QStringLiteral("Beste voorwaarden"));
    km3->Plane().memos[1]->SetText(QStringLiteral("Zekerheid voor tien jaar"));
    constructie_walk::expectNetjes(*this, km3->Plane().Form().referentiePanel(), QStringLiteral("-km3.png"));
    forward();
    EXPECT_NE(code(), QStringLiteral("Km.3")) << waar();

    // Opened again, the dossier holds the motivation.
    closeAnalysis();
    openFromBrowse();
    HypotheekBerekeningItemDataT &b = wizard->GetDossierData()->Scenarios.getHypotheekBerekening(0);
    EXPECT_EQ(b.MotivatieReden.getValue(), 13);
    EXPECT_EQ(b.getScenariosVervolg().RedenMotivatieToelichtingTekst.getValue(),
              QStringLiteral("Vaste aanstelling per 1 januari"));
    EXPECT_FALSE(b.CHFoke.getValue());
    const KlantProfielMemoDataT *heropend = KeurmerkMemo(&wizard->GetDossierData()->HuidigeSituatie);
    EXPECT_EQ(KeurmerkUnescape(heropend->KHBConstructie.getValue()), motivatie);
    EXPECT_EQ(KeurmerkUnescape(heropend->KHBRenteVast.getValue()), QStringLiteral("Zekerheid voor tien jaar"));
}

// The adviser chooses the lender's reason that asks an explanation, types
// it, ignores the construction's findings on CV.1 and closes the
// calculation. Opened again and walked to the same pages, C.00 shows her
// reason with its text and CV.1 her tick beside the same findings.
TEST_F(ProgramCHFMotivatie, TheReasonAndTheIgnoredFindingsAreKeptWhenTheCalculationIsWalkedAgain)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), zonderInkomen);
    naarNormtoets();
    auto *c00 = page<MotivatieCHFPageControllerT>();
    ASSERT_NE(c00, nullptr) << code().toStdString() << " " << codes.join(' ').toStdString() << waar();
    const QString reden = QStringLiteral("Andere reden, toegelicht door de adviseur");
    const QString toelichting = QStringLiteral("Vaste aanstelling per 1 januari");
    MotivatieCHFViewPlaneT *p = &c00->Plane();
    p->CmbxMotivatie->SetItemIndex(int(p->CmbxMotivatie->GetItems().indexOf(reden)));
    p->CmbxMotivatie->DoChange();
    p->edtRedenMotivatieToelichting->SetText(toelichting);
    p->edtRedenMotivatieToelichting->DoChange();
    forward();
    ASSERT_NE(page<MotivatieCHFPageControllerT>(), c00) << waar();
    for (int stap = 0; stap < 4 && !page<ConstructieValidatiePageControllerT>(); ++stap)
        forward();
    auto *cv = page<ConstructieValidatiePageControllerT>();
    ASSERT_NE(cv, nullptr) << code().toStdString() << " " << waar();
    const QStringList bevindingen = cv->LijstTeksten();
    ASSERT_FALSE(cv->Plane().chkNegeerValidatie->GetValue());
    cv->Plane().chkNegeerValidatie->SetValue(true);
    cv->Plane().chkNegeerValidatie->DoChange();
    forward();
    ASSERT_EQ(page<ConstructieValidatiePageControllerT>(), nullptr) << waar();

    closeAnalysis();
    dialogs.clear();
    codes.clear();
    naarNormtoets();
    c00 = page<MotivatieCHFPageControllerT>();
    ASSERT_NE(c00, nullptr) << code().toStdString() << " " << codes.join(' ').toStdString() << waar();
    p = &c00->Plane();
    EXPECT_EQ(p->CmbxMotivatie->GetText(), reden);
    EXPECT_EQ(p->edtRedenMotivatieToelichting->GetText(), toelichting);
    dialogs.clear();
    forward();
    ASSERT_NE(page<MotivatieCHFPageControllerT>(), c00) << "the kept reason lets the adviser on: " << waar();
    for (int stap = 0; stap < 4 && !page<ConstructieValidatiePageControllerT>(); ++stap)
        forward();
    cv = page<ConstructieValidatiePageControllerT>();
    ASSERT_NE(cv, nullptr) << code().toStdString() << " " << waar();
    EXPECT_EQ(cv->LijstTeksten(), bevindingen);
    EXPECT_TRUE(cv->Plane().chkNegeerValidatie->GetValue()) << "the same findings, ignored before";
}

// Above the NHG norms the motivation page only looked at lets the adviser
// change tab without the warning that her input is lost; an explanation
// she types does warn.
TEST_F(ProgramCHFMotivatie, ALookAtTheNHGMotivationChangesTabWithoutAWarning)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), zonderInkomenMetNHG);
    naarNormtoets();
    auto *c00 = page<MotivatieCHFPageControllerT>();
    ASSERT_NE(c00, nullptr) << code().toStdString() << " " << codes.join(' ').toStdString() << waar();
    ASSERT_TRUE(c00->IsNHG());
    EXPECT_EQ(c00->Plane().TitleCaption->GetCaption(), QStringLiteral("Overschrijding NHG normering"));
    zonderWaarschuwing(QStringLiteral("NHG-motivatie"));

    c00->Plane().edtRedenMotivatieToelichting->SetText(QStringLiteral("Vaste aanstelling per 1 januari"));
    c00->Plane().edtRedenMotivatieToelichting->DoChange();
    metWaarschuwing(QStringLiteral("NHG-motivatie"));
}

TEST_F(ProgramCHFMotivatie, AnAdviceWithinTheNormsExplainsItsFigures)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), metInkomen);
    naarNormtoets();
    auto *c01 = page<CHFPageControllerT>();
    ASSERT_NE(c01, nullptr) << code().toStdString() << " " << codes.join(' ').toStdString() << waar();
    zonderWaarschuwing(QStringLiteral("normen"));
    TfrmCHF &f = c01->Plane().Form();
    EXPECT_EQ(f.lblVoldoet->text(), QStringLiteral("De hypotheekaanvraag voldoet aan de gedragsnorm opgesteld door het GHF."));
    EXPECT_TRUE(f.edtToetsrente->text().endsWith(QLatin1Char('%'))) << f.edtToetsrente->text().toStdString();
    EXPECT_TRUE(f.edtGevraagd->text().startsWith(QStringLiteral("€ "))) << f.edtGevraagd->text().toStdString();
    EXPECT_FALSE(f.edtMaxInkomen->text().isEmpty());
    constructie_walk::expectNetjes(*this, f.referentiePanel(), QStringLiteral("-c01.png"));
    forward();
    EXPECT_NE(code(), QStringLiteral("C.00"));
    EXPECT_TRUE(wizard->GetDossierData()->Scenarios.getHypotheekBerekening(0).CHFoke.getValue());
}

} // namespace
