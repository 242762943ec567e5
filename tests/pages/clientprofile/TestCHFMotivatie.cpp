// The norm test of the construction: the page choice and the store (kind 7
// and the outcome code), the texts of C.00 and C.01, the motivation page's
// reasons, titles, change rule, validation and store (also in NHG mode,
// without reasons and without an outcome), the process around both pages
// and the information window.

#include "pages/clientprofile/CHFNorm.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/clientprofile/CHFProcess.h"

#include "tests/pages/housing/MeldingenHost.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using housing_test::MeldingenT;

MaximaalCalculationResultT chfUitkomst(double aMarge, double aMaxInclRestschuld, int aStatus = 0)
{
    MaximaalCalculationResultT u;
    u.ResterendeWoonlast = aMarge;
    u.MaxHypotheekMarktwaardeInclRestschuld = aMaxInclRestschuld;
    u.MaxHypotheekMarktwaarde = aMaxInclRestschuld;
    u.Status = std::uint8_t(aStatus);
    u.WoonquoteGebruikt = 30;
    u.WoningwaardeGebruikt = 250000;
    u.MaxHypotheek = 280000;
    u.BenodigdeInkomensstijging = 4000;
    return u;
}

TEST(CHFNorm, KindSevenCountsTheCurrentMortgageOnlyInThePageChoice)
{
    struct GevalT
    {
        int soort;
        int status;
        bool pagina;
        bool opslag;
    };
    // 200,000 requested and 100,000 current against a collateral maximum
    // of 250,000 with a margin of 0.
    for (const GevalT &g : {GevalT{7, 0, false, true}, GevalT{2, 0, false, false}, GevalT{1, 0, true, true},
                            GevalT{1, 5, false, true}, GevalT{1, 23, true, true}, GevalT{1, 7, false, true}}) {
        const CHFBedragenT b{g.soort, 200000, 100000, 0, 0};
        const MaximaalCalculationResultT u = chfUitkomst(0, 250000, g.status);
        EXPECT_EQ(CHFVoldoetVoorPagina(b, &u), g.pagina) << g.soort << " " << g.status;
        EXPECT_EQ(CHFVoldoetVoorOpslag(b, &u), g.opslag) << g.soort << " " << g.status;
    }
    // No outcome: the advice does not comply, nothing of an earlier run stays.
    HypotheekBerekeningItemDataT berekening;
    berekening.CHFoke.setValue(true);
    berekening.MaximaalLeningCHF.setValue(99);
    const CHFBedragenT b{1, 200000, 0, 0, 0};
    EXPECT_FALSE(CHFVoldoetVoorPagina(b, nullptr));
    CHFBewaarUitkomst(berekening, b, nullptr);
    EXPECT_FALSE(berekening.CHFoke.getValue());
    EXPECT_DOUBLE_EQ(berekening.MaximaalLeningCHF.getValue(), 0.0);
    const MaximaalCalculationResultT u = chfUitkomst(-1, 250000);
    CHFBewaarUitkomst(berekening, b, &u);
    EXPECT_FALSE(berekening.CHFoke.getValue()) << "a negative margin";
    EXPECT_DOUBLE_EQ(berekening.InkomenStijgingNodigVoorCHF.getValue(), 4000.0);
    EXPECT_DOUBLE_EQ(berekening.MaximaalLeningCHF.getValue(), 280000.0);
}

TEST(CHFNorm, TheTextsOfTheMotivationPage)
{
    EXPECT_EQ(CHFInkomenTekst(-1200, 30), QStringLiteral("Om de gevraagde hypotheek te kunnen lenen, zou het "
                                                         "toetsinkomen € 4.000 per jaar hoger moeten zijn (bij "
                                                         "gelijke woonquote)."));
    EXPECT_EQ(CHFInkomenTekst(-1200, 0), QStringLiteral("Wegens een fout in de gegevens kan niet worden berekend "
                                                        "hoeveel het toetsinkomen zou moeten zijn om de hypotheek "
                                                        "te kunnen dragen."));
    EXPECT_EQ(CHFInkomenTekst(0, 30), QString());

    const CHFBedragenT b{1, 270000, 0, 0, 10000};
    EXPECT_DOUBLE_EQ(b.behoefte(), 260000.0);
    EXPECT_EQ(CHFOnderpandRegels(b.behoefte(), 250000, 0, 240000, b.restschuld),
              (QStringList{QStringLiteral("De financieringsbehoefte is 104,00% van de marktwaarde (€ 250.000). Dit "
                                          "is niet toegestaan."),
                           QStringLiteral("Hierbij wordt er ook nog vanuit gegaan dat de restschuld (€ 10.000) mag "
                                          "worden meegefinancierd bovenop de onderpandnorm.")}));
    EXPECT_EQ(CHFOnderpandRegels(200000, 250000, 0, 240000, 10000),
              (QStringList{QStringLiteral("De financieringsbehoefte is 80,00% van de marktwaarde (€ 250.000). Dit "
                                          "is toegestaan."),
                           QStringLiteral("Hierbij wordt er wel vanuit gegaan dat de restschuld (€ 10.000) mag "
                                          "worden meegefinancierd buiten de onderpandnorm om.")}));
    EXPECT_EQ(CHFOnderpandRegels(200000, 0, 0, 240000, 0).value(0),
              QStringLiteral("De financieringsbehoefte is 0,00% van de marktwaarde (€ 0). Dit is toegestaan."));
    EXPECT_EQ(CHFOnderpandRegels(200000, 0, 0, 240000, 0).value(1), QString());
}

// The collateral line names the value that sets the maximum: the issue's
// purchase of € 380.000 with a need of € 354.700 against a maximum of
// € 342.000, the execution value; at a maximum on the market value
// (90 % of it, above an execution value of € 330.000) the market value.
TEST(CHFNorm, TheCollateralLineNamesTheValueThatSetsTheMaximum)
{
    struct GevalT
    {
        double executiewaarde;
        double maxOnderpand;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {342000, 342000, "De financieringsbehoefte is 103,71% van de executiewaarde (€ 342.000). Dit is niet "
                         "toegestaan."},
        {330000, 342000, "De financieringsbehoefte is 93,34% van de marktwaarde (€ 380.000). Dit is niet toegestaan."},
        {0, 342000, "De financieringsbehoefte is 93,34% van de marktwaarde (€ 380.000). Dit is niet toegestaan."},
        {342000, 380000, "De financieringsbehoefte is 93,34% van de marktwaarde (€ 380.000). Dit is toegestaan."},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(CHFOnderpandRegels(354700, 380000, g.executiewaarde, g.maxOnderpand, 0).value(0),
                  QString::fromUtf8(g.regel))
            << g.executiewaarde << " " << g.maxOnderpand;
}

TEST(CHFNorm, TheFiguresOfTheExplanationPage)
{
    EXPECT_EQ(CHFGetal(4.5, 3, 6), QStringLiteral("4,500"));
    EXPECT_EQ(CHFGetal(123.45678, 2, 5), QStringLiteral("123,46"));
    EXPECT_EQ(CHFGetal(1234.567, 2, 5), QStringLiteral("1234,60")) << "five significant digits";

    const CHFBedragenT tweede{2, 50000, 150000, 0, 0};
    EXPECT_EQ(CHFGevraagdTekst(tweede), QStringLiteral("€ 50.000       (plus de huidige hypotheek van € 150.000)"));
    EXPECT_EQ(CHFExtraRuimteTekst(tweede, 60000), QStringLiteral("€ 60.000 incl. huidige hypotheek"));
    const CHFBedragenT verhuizen{1, 200000, 0, 80000, 5000};
    EXPECT_EQ(CHFGevraagdTekst(verhuizen),
              QStringLiteral("€ 200.000       (plus de meeverhuisde hypotheek van € 80.000)"));
    EXPECT_EQ(CHFExtraRuimteTekst(verhuizen, 25000), QStringLiteral("€ 25.000       (incl. meeverhuisde hypotheek)"));
    EXPECT_EQ(CHFExtraRuimteTekst(CHFBedragenT{1, 200000, 0, 0, 5000}, 105000), QStringLiteral("€ 105.000"));
    EXPECT_EQ(CHFRestschuldTekst(5000, 255000), QStringLiteral(" + restschuld van € 5.000 = € 255.000"));
    EXPECT_EQ(CHFRestschuldTekst(0, 255000), QString());
}

// C.01 of an increase: the maximum is that of the whole mortgage, so the
// extra room is what it leaves beside the current debt and the increase
// (the current debt taken off once, not added to the maximum first).
TEST(CHFPagina, TheExtraRoomOfAnIncreaseIsTheMaximumLessTheCurrentDebtAndTheIncrease)
{
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    hs.getHuidigeSituatie().getHuidigeWoonsituatie().Koop.deel(1).BedragBox1->setValue(151800.0);
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(ssVerhogen);
    berekening.Verhogen.getObject().Verbouwingsbedrag.setValue(40000.0);
    const double verhoging = berekening.getHypotheekbedrag();
    ASSERT_GT(verhoging, 0);
    MaximaalCalculationResultT uitkomst = chfUitkomst(0, 405000);
    uitkomst.MaxHypotheek = uitkomst.MaxHypotheekInkomen = 221039;

    CHFPageControllerT pagina;
    pagina.SetData({QStringLiteral("KL"), &berekening, &hs, &uitkomst});
    pagina.Activate();
    const TfrmCHF &f = pagina.Plane().Form();
    EXPECT_EQ(f.edtMaxInkomen->text(), QStringLiteral("€ 221.039"));
    EXPECT_EQ(f.edtExtraRuimte->text(),
              FormatBedragKaal(221039 - 151800 - verhoging, true) + QStringLiteral(" incl. huidige hypotheek"));
    EXPECT_TRUE(f.edtGevraagd->text().contains(QStringLiteral("(plus de huidige hypotheek van € 151.800)")))
        << f.edtGevraagd->text().toStdString();
}

// --- C.00 -----------------------------------------------------------------------------------

class MotivatieCHFPagina : public ::testing::Test
{
protected:
    MotivatieCHFPagina()
        : pagina([this](const QString &anArrangement) {
              gevraagd << anArrangement;
              return redenen;
          },
                 [this](const QString &aHtml) { getoond << aHtml; })
    {
        pagina.SetHost(&meldingen);
        berekening.SoortScenario.setValue(1);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        redenen = {{QStringLiteral("Inkomensstijging"), 12, QStringLiteral("01"), false},
                   {QStringLiteral("Andere reden"), 13, QStringLiteral("03"), true}};
        uitkomst = chfUitkomst(-1200, 240000);
        uitkomst.GedragscodeUitleg = QStringList{QStringLiteral("<b>Norm</b>")};
    }
    MotivatieCHFViewPlaneT &p() { return pagina.Plane(); }
    void open(bool aMetUitkomst = true)
    {
        pagina.LoadData({QStringLiteral("KL"), &berekening, nullptr, aMetUitkomst ? &uitkomst : nullptr});
        pagina.Activate();
    }
    void kies(int anIndex)
    {
        p().CmbxMotivatie->SetItemIndex(anIndex);
        p().CmbxMotivatie->DoChange();
    }
    void typ(const QString &aTekst)
    {
        p().edtRedenMotivatieToelichting->SetText(aTekst);
        p().edtRedenMotivatieToelichting->DoChange();
    }

    HypotheekBerekeningItemDataT berekening;
    MaximaalCalculationResultT uitkomst;
    std::vector<TMotivatie> redenen;
    QStringList gevraagd, getoond;
    MeldingenT meldingen;
    MotivatieCHFPageControllerT pagina;
};

// The explanation appears with a reason that asks for it, under the
// adviser's hand: the blocks below it stay where they are (they were pushed
// down 116 px).
TEST_F(MotivatieCHFPagina, ChoosingAReasonMovesNothingBelowTheExplanation)
{
    open();
    TfrmMotivatieCHF &f = p().Form();
    f.show();
    const auto plaatsen = [&f] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return std::pair(f.grpInkomen->mapTo(&f, QPoint()).y(), f.grpOnderpand->mapTo(&f, QPoint()).y());
    };
    ASSERT_TRUE(f.edtRedenMotivatieToelichting->isHidden());
    const auto vooraf = plaatsen();
    kies(1);
    ASSERT_FALSE(f.edtRedenMotivatieToelichting->isHidden());
    EXPECT_EQ(plaatsen(), vooraf) << "shown";
    kies(0);
    ASSERT_TRUE(f.edtRedenMotivatieToelichting->isHidden());
    EXPECT_EQ(plaatsen(), vooraf) << "hidden again";
}

TEST_F(MotivatieCHFPagina, TheCodeOfConductAsksAReasonAndItsExplanation)
{
    open();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("KL")});
    EXPECT_EQ(p().CmbxMotivatie->GetItems(), (QStringList{QStringLiteral("Inkomensstijging"),
                                                          QStringLiteral("Andere reden")}));
    EXPECT_EQ(p().Form().lblTitel->text(),
              QStringLiteral("De hypotheekaanvraag voldoet NIET aan de gedragsnorm opgesteld door het GHF"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Overschrijding Gedragscode Hypothecaire Financieringen"));
    EXPECT_TRUE(p().CmbxMotivatie->GetVisible());
    EXPECT_TRUE(p().CmbxMotivatie->IsRequired());
    EXPECT_FALSE(p().edtRedenMotivatieToelichting->GetVisible());
    EXPECT_TRUE(p().Form().lblInkomenStijging->text().contains(QStringLiteral("€ 4.000 per jaar")));

    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(meldingen.teksten.value(0),
              QStringLiteral("Zonder motivatie zal de aanvraag afgewezen worden.\rSelecteer een motivatie"));

    // A reason with extra text: the explanation is shown and required.
    meldingen.teksten.clear();
    kies(1);
    EXPECT_TRUE(p().edtRedenMotivatieToelichting->GetVisible());
    EXPECT_TRUE(p().edtRedenMotivatieToelichting->IsRequired());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(meldingen.teksten.value(0),
              QStringLiteral("U dient bij deze motivatie keuze het motivatie toelichtingsveld in te vullen."));
    typ(QStringLiteral("Vaste aanstelling per 1 januari"));
    EXPECT_TRUE(pagina.Validate());

    // A reason without that flag afterwards clears the explanation.
    kies(0);
    EXPECT_FALSE(p().edtRedenMotivatieToelichting->GetVisible());
    EXPECT_EQ(p().edtRedenMotivatieToelichting->GetText(), QString());
    EXPECT_TRUE(pagina.Validate());
    pagina.StoreData();
    EXPECT_EQ(berekening.MotivatieReden.getValue(), 12);
    EXPECT_EQ(berekening.getScenariosVervolg().RedenMotivatieToelichtingTekst.getValue(), QString());

    // Loaded again: the stored reason is chosen.
    berekening.MotivatieReden.setValue(13);
    berekening.getScenariosVervolg().RedenMotivatieToelichtingTekst.setValue(QStringLiteral("Eerder"));
    open();
    EXPECT_EQ(p().CmbxMotivatie->GetItemIndex(), 1);
    EXPECT_EQ(p().edtRedenMotivatieToelichting->GetText(), QStringLiteral("Eerder"));

    pagina.ToonInformatie();
    EXPECT_EQ(getoond, QStringList{QStringLiteral("<b>Norm</b>")});
}

// M.1 writes "within the norms" as the calculation's default motivation;
// the page, shown because the loan goes beyond the norm, chooses no reason
// for it, even when the lender lists that reason.
TEST_F(MotivatieCHFPagina, TheMaximumPagesWithinTheNormsDefaultIsNotChosen)
{
    redenen.insert(redenen.begin() + 1, TMotivatie{QStringLiteral("De hypotheek blijft binnen de leennormen"),
                                                   HypotheekBerekeningItemDataT::kMotivatieBinnenNormen,
                                                   QStringLiteral("02"), false});
    berekening.MotivatieReden.setValue(HypotheekBerekeningItemDataT::kMotivatieBinnenNormen);
    open();
    ASSERT_EQ(p().CmbxMotivatie->GetItemCount(), 3);
    EXPECT_EQ(p().CmbxMotivatie->GetItemIndex(), -1);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(meldingen.teksten.value(0),
              QStringLiteral("Zonder motivatie zal de aanvraag afgewezen worden.\rSelecteer een motivatie"));
    // A reason the adviser chose is chosen again.
    berekening.MotivatieReden.setValue(12);
    open();
    EXPECT_EQ(p().CmbxMotivatie->GetItemIndex(), 0);
}

TEST_F(MotivatieCHFPagina, NhgModeFillsNoReasonsKeepsTheExplanationAndStoresNoReason)
{
    berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    berekening.MotivatieReden.setValue(51);
    open();
    EXPECT_TRUE(gevraagd.isEmpty());
    EXPECT_EQ(p().CmbxMotivatie->GetItemCount(), 0);
    EXPECT_EQ(p().Form().lblTitel->text(),
              QStringLiteral("De hypotheekaanvraag voldoet NIET aan de inkomens- en/of onderpandnormen van NHG"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Overschrijding NHG normering"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(), QString());
    EXPECT_FALSE(p().CmbxMotivatie->GetVisible());
    EXPECT_TRUE(p().edtRedenMotivatieToelichting->GetVisible());
    typ(QStringLiteral("Bijzondere situatie"));
    EXPECT_TRUE(pagina.Validate());
    pagina.StoreData();
    EXPECT_EQ(berekening.MotivatieReden.getValue(), 51) << "no reason stored";
    EXPECT_EQ(berekening.getScenariosVervolg().RedenMotivatieToelichtingTekst.getValue(),
              QStringLiteral("Bijzondere situatie"));
}

TEST_F(MotivatieCHFPagina, WithoutReasonsTheExplanationIsRequired)
{
    redenen.clear();
    open();
    EXPECT_FALSE(p().CmbxMotivatie->GetVisible());
    EXPECT_TRUE(p().edtRedenMotivatieToelichting->GetVisible());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(meldingen.teksten.value(0), MotivatieCHFPageControllerT::kToelichtingNodig);
    typ(QStringLiteral("Geen motivaties bekend"));
    EXPECT_TRUE(pagina.Validate());
}

TEST_F(MotivatieCHFPagina, WithoutAnOutcomeThePageSaysSoInsteadOfThePanels)
{
    open(false);
    EXPECT_FALSE(p().Form().grpInkomen->isVisibleTo(p().Form().referentiePanel()));
    EXPECT_FALSE(p().Form().grpOnderpand->isVisibleTo(p().Form().referentiePanel()));
    EXPECT_EQ(p().Form().lblGeenUitkomst->text(),
              QStringLiteral("De maximale hypotheek kon voor deze geldverstrekker niet worden berekend."));
    pagina.ToonInformatie();
    EXPECT_TRUE(getoond.isEmpty());
}

// --- process ------------------------------------------------------------------------------

TEST(CHFProces, TheOutcomeChoosesThePageAndIsStoredOnLeaving)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(1);
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    struct GevalT
    {
        double marge;
        int status;
        bool voldoet; // C.01, else C.00
        bool oke;     // stored CHFoke
    };
    // An outcome code outside the accepted ones shows C.00 while the
    // amounts fit and CHFoke is stored true.
    for (const GevalT &g : {GevalT{100, 0, true, true}, GevalT{-100, 0, false, false}, GevalT{100, 5, false, true}}) {
        QStringList arrangementen;
        CHFDienstenT diensten;
        diensten.maximum = [&](const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, const QString &anId) {
            arrangementen << anId;
            return std::make_unique<MaximaalCalculationResultT>(chfUitkomst(g.marge, 500000, g.status));
        };
        diensten.redenen = [](const QString &) { return std::vector<TMotivatie>{}; };
        CHFprocessControllerT proces(diensten);
        proces.SetData(QStringLiteral("KL"), &berekening, &hs);
        EXPECT_EQ(arrangementen, QStringList{QStringLiteral("KL")});
        ASSERT_NE(proces.Uitkomst(), nullptr);
        EXPECT_EQ(proces.Voldoet(), g.voldoet) << g.marge << " " << g.status;
        proces.ClearData();
        EXPECT_EQ(proces.Uitkomst(), nullptr) << "let go on leaving";
        EXPECT_EQ(berekening.CHFoke.getValue(), g.oke) << g.marge << " " << g.status;
        EXPECT_DOUBLE_EQ(berekening.MaximaalLeningCHF.getValue(), 280000.0);
    }
    // The lender does not apply: C.00, not complying.
    CHFDienstenT geen;
    geen.maximum = [](const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, const QString &) {
        return std::unique_ptr<MaximaalCalculationResultT>();
    };
    CHFprocessControllerT proces(geen);
    proces.SetData(QStringLiteral("KL"), &berekening, &hs);
    EXPECT_FALSE(proces.Voldoet());
    proces.ClearData();
    EXPECT_FALSE(berekening.CHFoke.getValue());
}

// --- information window ---------------------------------------------------------------------

TEST(CHFInformatie, TheWindowShowsTheHtmlWithoutFollowingOrLoadingAnything)
{
    CHFInformatieVensterT venster(QStringLiteral("<p>Toets <b>NHG</b></p><img src=\"https://example.nl/x.png\">"));
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Meer informatie"));
    EXPECT_EQ(venster.size(), QSize(800, 500));
    EXPECT_TRUE(venster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(venster.Browser()->openLinks());
    EXPECT_FALSE(venster.Browser()->openExternalLinks());
    EXPECT_TRUE(venster.Browser()->toPlainText().contains(QStringLiteral("Toets NHG")));
    EXPECT_FALSE(venster.Browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.nl/x.png")))
                     .isValid());
}

TEST(CHFInformatie, SluitenClosesTheWindow)
{
    CHFInformatieVensterT venster(QStringLiteral("<p>Toets</p>"));
    QPushButton *sluiten = venster.SluitenKnop();
    ASSERT_NE(sluiten, nullptr);
    EXPECT_EQ(sluiten->text(), QStringLiteral("Sluiten"));
    EXPECT_EQ(venster.findChild<QPushButton *>(QStringLiteral("btnSluiten")), sluiten) << "a button of the window";
    venster.show();
    ASSERT_TRUE(venster.isVisible());
    sluiten->click();
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(venster.result(), int(QDialog::Accepted));
}

} // namespace
