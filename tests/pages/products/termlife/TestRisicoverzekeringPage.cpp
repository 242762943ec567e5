// Page RV.1 on its own: what it fills in from the loan part, what the
// product's module offers, the premium it asks and what it hands the
// module, its checks and when it may be left.

#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "calculation/engine/CalculationUtils.h"
#include "products/contract/VerzekeringBlackbox.h"

namespace {

using namespace risico_test;
using InvoerT = VerzekeringBlackboxT::InvoerT;

class RisicoverzekeringPage : public RisicoPagina
{
};

TEST_F(RisicoverzekeringPage, UnderALoanPartTheAmountTermAndAnnuityRateComeFromTheLoanPart)
{
    producten()[QStringLiteral("TSTRV")].dekkingen = {{QStringLiteral("Annuitair dalend"), 4, 2},
                                                      {QStringLiteral("Gelijkblijvend"), 2, 0}};
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    EXPECT_EQ(p().getPageCode(), QStringLiteral("RV.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Risicoverzekering Testrisico"));
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetText(), QStringLiteral("Annuitair dalend"));
    EXPECT_DOUBLE_EQ(p().Client.edtBedrag->GetValue(), 250000);
    EXPECT_EQ(p().edtLooptijdInJaren->GetValue(), 30);
    EXPECT_EQ(p().edtLooptijdInMnd->GetValue(), 0);
    EXPECT_TRUE(p().Client.edtAnnuitairPercentage->GetEnabled());
    EXPECT_NEAR(p().Client.edtAnnuitairPercentage->GetValue(), 4.3, 1e-9);
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 1) << "month";
    // An empty premium term takes the term.
    EXPECT_EQ(p().edtLooptijdPremieInJaren->GetValue(), 30);
    EXPECT_FALSE(p().edtLooptijdInMnd->GetVisible()) << "the module takes no months";
    EXPECT_EQ(p().DescriptionCaption->GetCaption(), QStringLiteral("Gerekend wordt met niet-rokerstarief voor cliënt"));
}

TEST_F(RisicoverzekeringPage, AFreeStandingPolicyRunsThirtyYearsAndNoMonths)
{
    producten()[QStringLiteral("TSTRV")].maanden = true;
    open(QStringLiteral("TSTRV"));
    EXPECT_EQ(p().edtLooptijdInJaren->GetValue(), 30);
    EXPECT_TRUE(p().edtLooptijdInMnd->GetVisible());
    EXPECT_FALSE(p().edtLooptijdInMnd->IsEmpty());
    EXPECT_EQ(p().edtLooptijdInMnd->GetValue(), 0);
    EXPECT_TRUE(p().Client.edtBedrag->IsEmpty()) << "no loan part to take the amount from";
}

TEST_F(RisicoverzekeringPage, TheCoverDecidesWhichAmountsApply)
{
    producten()[QStringLiteral("TSTRV")].dekkingen = {{QStringLiteral("Gelijkblijvend"), 2, 0},
                                                      {QStringLiteral("Lineair dalend"), 3, 1},
                                                      {QStringLiteral("Percentage"), 1, 0}};
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Lineair dalend"));
    EXPECT_TRUE(p().Client.edtBedrag->GetEnabled());
    EXPECT_TRUE(p().Client.edtBedragDaaltNaar->GetEnabled());
    EXPECT_FALSE(p().Client.edtPercentage->GetEnabled());
    EXPECT_FALSE(p().Client.edtAnnuitairPercentage->GetEnabled());
    EXPECT_TRUE(p().Client.edtAnnuitairPercentage->IsEmpty());
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Percentage"));
    EXPECT_TRUE(p().Client.edtPercentage->GetEnabled());
    EXPECT_FALSE(p().Client.edtBedrag->GetEnabled());
}

TEST_F(RisicoverzekeringPage, TafWithASinglePremiumOffersThreeCovers)
{
    ProductT &taf = producten()[QStringLiteral("TAFOVR")];
    taf.dekkingen = {{QStringLiteral("Gelijkblijvend"), 2, 0}, {QStringLiteral("Lineair dalend"), 3, 1},
                     {QStringLiteral("Annuitair dalend"), 4, 2}, {QStringLiteral("Lineair stijgend"), 3, 1},
                     {QStringLiteral("Annuitair stijgend"), 4, 2}};
    taf.termijnen = {0, 1, 5};
    open(QStringLiteral("TAFOVR"));
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItemCount(), 5);
    EXPECT_TRUE(p().chkReservewaarde->GetVisible()) << "a reserve-value product";
    kies(*p().cmbxPremieTermijn, 0);
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItems(),
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"), QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(p().Partner.cmbxDekkingsmethode->GetItemCount(), 3);
    kies(*p().cmbxPremieTermijn, 5);
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItemCount(), 5);
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Lineair stijgend"));
    EXPECT_EQ(p().Client.edtBedragDaaltNaar->CaptionAdapter()->GetCaption(), QStringLiteral("Bedrag stijgt naar:"));
}

TEST_F(RisicoverzekeringPage, PartnerOnlyTheModulesFirstInsuredIsThePartner)
{
    metPartner();
    metLeningdeel();
    polis.Verzekerden.setValue(1);
    polis.BedragPartner.setValue(180000.0);
    open(QStringLiteral("TSTRV"));
    for (FloatControlAdapterT *a : {p().Client.edtBedrag, p().Client.edtBedragDaaltNaar, p().Client.edtAnnuitairPercentage}) {
        EXPECT_DOUBLE_EQ(a->GetValue(), 0);
        EXPECT_FALSE(a->GetEnabled());
    }
    EXPECT_TRUE(p().Partner.edtBedrag->GetEnabled());
    ASSERT_TRUE(page->BerekenPremie()) << alles();
    const InvoerT &in = page->RekenModule()->invoer();
    EXPECT_TRUE(in.invoerClientVerzekerd);
    EXPECT_FALSE(in.invoerPartnerVerzekerd);
    EXPECT_EQ(in.invoerGeboorteDatumClient, geboren(38));
    EXPECT_EQ(in.invoerGeslachtClient, 1);
    EXPECT_DOUBLE_EQ(in.invoerClientBedrag, 180000);
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 15) << "180 a year, per month";
}

TEST_F(RisicoverzekeringPage, TheModuleGetsThePolicyTheLoanPartAndBothInsured)
{
    metPartner();
    metLeningdeel();
    polis.Verzekerden.setValue(2);
    open(QStringLiteral("TSTRV"));
    typ(*p().Partner.edtBedrag, 100000);
    vink(*p().chkbxNietVerpand, true);
    ASSERT_TRUE(page->BerekenPremie()) << alles();
    const InvoerT &in = page->RekenModule()->invoer();
    EXPECT_EQ(in.invoerMaandenLooptijd, 360);
    EXPECT_EQ(in.invoerAanvangstDatum, berekening.getIngangsdatum());
    EXPECT_TRUE(in.invoerPartnerVerzekerd);
    EXPECT_EQ(in.invoerGeboorteDatumClient, geboren(40));
    EXPECT_EQ(in.invoerGeboorteDatumPartner, geboren(38));
    EXPECT_DOUBLE_EQ(in.invoerPartnerBedrag, 100000);
    EXPECT_FALSE(in.invoerVerpand);
    EXPECT_TRUE(in.invoerBerekeningVanuitPolis);
    EXPECT_TRUE(in.invoerGekoppeldAanLening);
    EXPECT_NEAR(in.invoerHypotheekRente, 4.3, 1e-9);
    EXPECT_DOUBLE_EQ(in.invoerLeningBedrag, 250000);
    EXPECT_EQ(in.invoerLeningLooptijdMaanden, 360);
    EXPECT_EQ(in.invoerRookgedragClient, 0) << "the person's smoking behaviour, none given";
    EXPECT_NEAR(p().edtPremie->GetValue(), 350.0 / 12, 0.005);
}

TEST_F(RisicoverzekeringPage, ThePremiumTermTheModuleUsedComesBackInWholeYears)
{
    producten()[QStringLiteral("TSTRV")].premieMaanden = 125;
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    ASSERT_TRUE(page->BerekenPremie()) << alles();
    EXPECT_EQ(p().edtLooptijdPremieInJaren->GetValue(), 11);
}

TEST_F(RisicoverzekeringPage, CordaresImposesItsPremiumTermAndKeepsItReadOnly)
{
    producten()[QStringLiteral("CHRP")].dekkingen = {{QStringLiteral("Annuitair dalend"), 4, 2}};
    metLeningdeel();
    deel->Looptijd.setValue(20);
    deel->Rente.setValue(4.0);
    deel->Korting.setValue(0.0);
    open(QStringLiteral("CHRP"));
    EXPECT_TRUE(p().edtLooptijdPremieInJaren->IsReadOnly());
    ASSERT_TRUE(page->BerekenPremie()) << alles();
    EXPECT_EQ(page->RekenModule()->invoer().invoerMaandenLooptijdPremieBetalen, 180);
    EXPECT_EQ(p().edtLooptijdPremieInJaren->GetValue(), 15);
}

TEST_F(RisicoverzekeringPage, LegalGeneralShortensThePremiumTermOfADecreasingCover)
{
    producten()[QStringLiteral("LGORV")].dekkingen = {{QStringLiteral("Gelijkblijvend"), 2, 0},
                                                      {QStringLiteral("Annuitair dalend"), 4, 2}};
    metLeningdeel();
    open(QStringLiteral("LGORV"));
    EXPECT_FALSE(p().Client.chckbxPremievrijstellingAO->GetVisible());
    EXPECT_TRUE(p().Client.cmbxPVI->GetVisible());
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Annuitair dalend"));
    EXPECT_EQ(p().edtLooptijdPremieInJaren->GetValue(), 25);
    EXPECT_FALSE(p().edtLooptijdPremieInJaren->GetEnabled());
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Gelijkblijvend"));
    EXPECT_TRUE(p().edtLooptijdPremieInJaren->GetEnabled());
}

TEST_F(RisicoverzekeringPage, ARefusalIsShownInTheModulesBoxAndThePremiumIsZero)
{
    producten()[QStringLiteral("TSTRV")].weigering = QStringLiteral("Deze combinatie is niet acceptabel.");
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    EXPECT_FALSE(page->BerekenPremie());
    ASSERT_EQ(dialogs.count(), 1) << alles();
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("De rekenbox van Polder Leven geeft de volgende melding:"));
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Deze combinatie is niet acceptabel."));
    EXPECT_EQ(dialogs.requests().at(0).flags & MB_ICONWARNING, MB_ICONWARNING);
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 0);
    host.meldingen.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen, QStringList{RisicoverzekeringPageControllerT::kPremieNul});
}

TEST_F(RisicoverzekeringPage, AFailingCheckKeepsThePageEvenWithAnEarlierPremium)
{
    host.verplicht = false;
    metLeningdeel();
    polis.Premie.setValue(55.0);
    polis.BedragClient.setValue(250000.0);
    open(QStringLiteral("TSTRV"));
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 55);
    p().Client.edtBedrag->SetValue(0);
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Het veld [Bedrag cliënt] moet groter dan nul zijn."));
    // With the amount back the premium is calculated anew and the page may go.
    typ(*p().Client.edtBedrag, 240000);
    host.meldingen.clear();
    EXPECT_TRUE(page->Validate()) << alles();
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 20);
}

TEST_F(RisicoverzekeringPage, StoringLeavesTheFeesAndDiscountItDoesNotShowAlone)
{
    metLeningdeel();
    polis.EenmaligeBemFee.setValue(750.0);
    polis.TermijnenEenmaligeBemFee.setValue(12);
    polis.DoorlopendeBemFee.setValue(15.0);
    polis.KortingPercentage.setValue(10.0);
    open(QStringLiteral("TSTRV"));
    page->Store();
    EXPECT_DOUBLE_EQ(polis.EenmaligeBemFee.getValue(), 750);
    EXPECT_EQ(polis.TermijnenEenmaligeBemFee.getValue(), 12);
    EXPECT_DOUBLE_EQ(polis.DoorlopendeBemFee.getValue(), 15);
    EXPECT_DOUBLE_EQ(polis.KortingPercentage.getValue(), 10);
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 250000);
    EXPECT_NEAR(polis.Premie.getValue(), 250.0 / 12, 0.005);
    EXPECT_EQ(polis.DekkingClient.getValue(), QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(polis.Looptijd.getValue(), 30);
}

TEST_F(RisicoverzekeringPage, GoudseAgeAtTheEndInTheGoudseBox)
{
    hs.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(geboren(59));
    metLeningdeel();
    deel->Looptijd.setValue(12);
    open(QStringLiteral("GDSRIS"));
    EXPECT_FALSE(page->ControleerInvoer());
    ASSERT_EQ(dialogs.count(), 1) << alles();
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Melding voor de Goudse ORV:"));
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("De cliënt is op einddatum ouder dan 70. Verkort de looptijd van de polis."));
    typ(*p().edtLooptijdInJaren, 10);
    typ(*p().edtLooptijdPremieInJaren, 10);
    dialogs.clear();
    EXPECT_TRUE(page->ControleerInvoer()) << alles();
}

TEST_F(RisicoverzekeringPage, GoudseTermOfFiftyYearsAndSixMonthsPassesFiftyOneDoesNot)
{
    producten()[QStringLiteral("GDSRIS")].maanden = true;
    hs.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(geboren(18));
    open(QStringLiteral("GDSRIS"));
    typ(*p().Client.edtBedrag, 100000);
    typ(*p().edtLooptijdInJaren, 50);
    typ(*p().edtLooptijdInMnd, 6);
    typ(*p().edtLooptijdPremieInJaren, 50);
    EXPECT_TRUE(page->ControleerInvoer()) << alles();
    typ(*p().edtLooptijdInJaren, 51);
    EXPECT_FALSE(page->ControleerInvoer());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Het veld [Looptijd] mag maximaal 50 zijn."));
}

TEST_F(RisicoverzekeringPage, CordaresWholeAnnuityRatesInTheModulesBox)
{
    producten()[QStringLiteral("CHRP")].dekkingen = {{QStringLiteral("Annuitair dalend"), 4, 2}};
    producten()[QStringLiteral("CHRP")].maatschappij = QStringLiteral("Cordares");
    metLeningdeel();
    deel->Looptijd.setValue(20);
    open(QStringLiteral("CHRP"));
    typ(*p().Client.edtAnnuitairPercentage, 4.5);
    EXPECT_FALSE(page->ControleerInvoer());
    ASSERT_EQ(dialogs.count(), 1) << alles();
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("De rekenbox van Cordares geeft de volgende melding:"));
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Alleen gehele Annuitair dalende percentages zijn toegestaan."));
    typ(*p().Client.edtAnnuitairPercentage, 5);
    dialogs.clear();
    EXPECT_TRUE(page->ControleerInvoer()) << alles();
}

TEST_F(RisicoverzekeringPage, AegonLinearCoverIsRefusedUnderTheInvestmentMortgageOnly)
{
    producten()[QStringLiteral("AEGOVRWS")].maatschappij = QStringLiteral("AEGON");
    metLeningdeel().Arrangement.setValue(QStringLiteral("AEGBEL"));
    open(QStringLiteral("AEGOVR"));
    kies(*p().Client.cmbxDekkingsmethode, QStringLiteral("Lineair dalend"));
    typ(*p().Client.edtBedragDaaltNaar, 0);
    EXPECT_FALSE(page->ControleerInvoer());
    ASSERT_EQ(dialogs.count(), 1) << alles();
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("De rekenbox van AEGON geeft de volgende melding:"));
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("Een lineair dalende risicoverzekering (Cliënt) is niet toegestaan bij de AEGON beleggingshypotheek."));
    deel->Arrangement.setValue(QStringLiteral("AEGANN"));
    dialogs.clear();
    EXPECT_TRUE(page->ControleerInvoer()) << alles();
}

TEST_F(RisicoverzekeringPage, TheHdnQuestionMustBeAnswered)
{
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    EXPECT_TRUE(p().grpHDN->GetVisible()) << "the product may be applied for through HDN";
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("U dient nog aan te geven of u deze overlijdensrisicoverzekering met HDN wilt aanvragen."));
    kies(*p().cmbHDNRisicoAanvraag, 1);
    host.meldingen.clear();
    EXPECT_TRUE(page->Validate()) << alles();
    page->Store();
    EXPECT_EQ(polis.HDNRisicoaanvraag.getValue(), 1);
    // Without the required-field check the question is not asked.
    host.verplicht = false;
    page->Activate();
    EXPECT_FALSE(p().grpHDN->GetVisible());
}

TEST_F(RisicoverzekeringPage, TheFreeInputPremiumIsTypedAndStands)
{
    open(QStringLiteral("VIRV"));
    EXPECT_FALSE(p().btnBereken->GetVisible());
    EXPECT_TRUE(p().edtPremie->GetEnabled());
    typ(*p().Client.edtBedrag, 100000);
    typ(*p().edtPremie, 42.5);
    EXPECT_TRUE(page->BerekenPremie());
    EXPECT_TRUE(page->Validate()) << alles();
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 42.5);
}

TEST_F(RisicoverzekeringPage, AVariablePremiumShowsItsYearlyPremiums)
{
    ProductT &t = producten()[QStringLiteral("TSTRV")];
    t.variabel = true;
    metLeningdeel();
    open(QStringLiteral("TSTRV"));
    EXPECT_TRUE(p().chkVariabelePremie->GetVisible());
    vink(*p().chkVariabelePremie, true);
    EXPECT_TRUE(p().btnPremieVerloop->GetVisible());
    EXPECT_FALSE(p().btnPremieVerloop->GetEnabled()) << "nothing calculated yet";
    ASSERT_TRUE(page->BerekenPremie());
    EXPECT_TRUE(p().btnPremieVerloop->GetEnabled());
    page->Store();
    EXPECT_EQ(polis.JaarpremiesVariabel.getValue(), QStringLiteral("00=0#01=250#02=250#"));
    QStringList getoond;
    JaarPremieWrapperT::setPresenter([&getoond](const QString &aTitel, const QStringList &aRegels) {
        getoond << aTitel << aRegels;
    });
    p().btnPremieVerloop->Click();
    JaarPremieWrapperT::setPresenter({});
    ASSERT_EQ(getoond.size(), 3);
    EXPECT_EQ(getoond.at(0), QStringLiteral("Premieverloop"));
    EXPECT_TRUE(getoond.at(1).startsWith(QStringLiteral("Jaar 1: "))) << getoond.at(1).toStdString();
    p().btnHelpVarPremie->Click();
    EXPECT_EQ(dialogs.texts().value(0), RisicoverzekeringPageControllerT::kHelpVariabelePremie);
}

TEST_F(RisicoverzekeringPage, WithoutAModuleThePageSaysSoAndCannotBeLeft)
{
    open(QStringLiteral("ONBEKEND"));
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Verzekering niet gevonden"));
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItemCount(), 0);
    EXPECT_FALSE(page->Validate());
}

TEST_F(RisicoverzekeringPage, ThePortalOfTheProductIsLinked)
{
    open(QStringLiteral("DLORVWS"));
    EXPECT_FALSE(p().grpAanvragen->GetVisible());
    EXPECT_TRUE(p().cmbDigitalePolisJN->GetVisible()) << "the electronic policy question";
    QStringList geopend;
    RisicoverzekeringServicesT diensten;
    diensten.portaalHost = [](RisicoPortaalT) { return QStringLiteral("og.test"); };
    diensten.openAdres = [&geopend](const QString &anAdres) {
        geopend << anAdres;
        return true;
    };
    polis.Product.setValue(QStringLiteral("OLORV"));
    page = std::make_unique<RisicoverzekeringPageControllerT>(diensten);
    page->SetHost(&host);
    page->SetData(&polis, nullptr, &berekening, &hs);
    page->Activate();
    EXPECT_TRUE(p().grpAanvragen->GetVisible());
    EXPECT_TRUE(p().lblOGConnect->GetVisible());
    EXPECT_FALSE(p().lblErasmusDigi->GetVisible());
    EXPECT_FALSE(p().cmbDigitalePolisJN->GetVisible());
    p().lblOGConnect->Open();
    EXPECT_EQ(geopend, QStringList{QStringLiteral("https://og.test/DynamicForm.aspx?fid=ps_ogos&product=ZVRIS")});
}

} // namespace
