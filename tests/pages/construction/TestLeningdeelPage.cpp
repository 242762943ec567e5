// Page C.2 in the advice wizard: what it binds to the loan part and stores
// back, its page number, the default fixed-rate period, the ING investment
// product's box-1 default, the last loan part, the rate texts (shown, never
// run or followed) and the ING rate service through a scripted client.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelFinanciering.h"
#include "pages/construction/LeningdeelRente.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

using namespace page_test;
using namespace constructie_test;

class LeningdeelPagina : public LeningdeelPaginaTestT
{
};

// Every field of the page goes to the loan part when it is left, and comes
// back when it is entered; blocks the page keeps hidden are emptied on the
// way, and storing marks the loan part new with its period's months.
TEST_F(LeningdeelPagina, EveryFieldGoesToTheLoanPartAndBack)
{
    LeningdeelDataT &l = deel(1);
    l.Arrangement.setValue(QStringLiteral("KLANN"));
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    l.BedragBox1.setValue(150000.0);
    l.BedragBox3.setValue(50000.0);
    l.Looptijd.setValue(25);
    l.LooptijdInMnd.setValue(6);
    l.RentevastPeriode.setValue(QStringLiteral("5 jaar vast"));
    l.Rente.setValue(3.3);
    l.RenteNotDefault.setValue(true);
    l.RenteNa1rvp.setValue(4.4);
    l.RenteNa1rvpND.setValue(true);
    l.Korting.setValue(0.5);
    l.VerzekeringRente.setValue(1.5);
    l.NNProvisieUitruil.setValue(0.5);
    l.ProvisiekeuzeAfwijkendJN.setValue(true);
    l.UitruilPercAfsluitprovisie.setValue(0.1);
    l.UitruilPercLooptijd.setValue(0.2);
    l.WUHUitruilPercRVP.setValue(0.3);
    l.RentekortingLooptijd.setValue(0.05);
    l.WUHRentekortingRVP.setValue(0.06);
    // Blocks and options the page empties for this lender.
    l.SNSBudgetBoeteHypotheekOptie.setValue(true);
    l.SNSpersoneelsconditieOptie.setValue(true);
    l.ASRpersoneelClient.setValue(true);
    l.ASRpersoneelPartner.setValue(true);
    l.INGloyaliteitsbonus.setValue(500.0);
    l.NNprovisieinstelling.setValue(2);
    l.Bestaand.setValue(true);
    l.AveroKrediet.setValue(true);
    l.AEGONprovisieinstelling.setValue(1);
    box3 = 50000;
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT &p = plane();
    EXPECT_EQ(p.edtBedragBox1->GetValue(), 150000);
    EXPECT_EQ(p.edtBedragBox3->GetValue(), 50000);
    EXPECT_EQ(p.edtLooptijdInJaren->GetValue(), 25);
    EXPECT_EQ(p.edtLooptijdInMnd->GetValue(), 6);
    EXPECT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("5 jaar vast"));
    EXPECT_DOUBLE_EQ(p.edtRente->GetValue(), 3.3) << "the adviser's own rate stays";
    EXPECT_TRUE(p.edtRente->DeviatesFromDefault());
    EXPECT_DOUBLE_EQ(p.edtRenteNa1rvp->GetValue(), 4.4);
    EXPECT_DOUBLE_EQ(p.edtUitruilLooptijd->GetValue(), 0.2);
    EXPECT_EQ(l.Korting.getValue(), 0) << "entering sets the discount to 0";
    EXPECT_FALSE(p.edtKorting->GetVisible());
    EXPECT_EQ(pagina()->RVPMaanden(), 60);

    t.forward();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_EQ(pagina()->Nummer(), 2) << meldingen();
    const struct
    {
        const char *veld;
        double waarde;
        double verwacht;
    } getallen[] = {
        {"BedragBox1", l.BedragBox1.getValue(), 150000},
        {"BedragBox3", l.BedragBox3.getValue(), 50000},
        {"Looptijd", double(l.Looptijd.getValue()), 25},
        {"LooptijdInMnd", double(l.LooptijdInMnd.getValue()), 6},
        {"Rente", l.Rente.getValue(), 3.3},
        {"RenteNa1rvp", l.RenteNa1rvp.getValue(), 4.4},
        {"Korting", l.Korting.getValue(), 0},
        {"VerzekeringRente", l.VerzekeringRente.getValue(), 1.5},
        // The NN commission block is emptied on entering and stored empty.
        {"NNProvisieUitruil", l.NNProvisieUitruil.getValue(), 0},
        {"UitruilPercAfsluitprovisie", l.UitruilPercAfsluitprovisie.getValue(), 0.1},
        {"UitruilPercLooptijd", l.UitruilPercLooptijd.getValue(), 0.2},
        {"WUHUitruilPercRVP", l.WUHUitruilPercRVP.getValue(), 0.3},
        {"RentekortingLooptijd", l.RentekortingLooptijd.getValue(), 0.05},
        {"WUHRentekortingRVP", l.WUHRentekortingRVP.getValue(), 0.06},
        {"INGloyaliteitsbonus", l.INGloyaliteitsbonus.getValue(), 0},
        {"ASRrente", l.ASRrente.getValue(), 3.3},
        {"DuurRVPMaanden", double(l.DuurRVPMaanden.getValue()), 60},
        {"NNprovisieinstelling", double(l.NNprovisieinstelling.getValue()), 0},
        {"AEGONprovisieinstelling", double(l.AEGONprovisieinstelling.getValue()), 0},
    };
    for (const auto &g : getallen)
        EXPECT_NEAR(g.waarde, g.verwacht, 1e-9) << g.veld;
    const struct
    {
        const char *veld;
        bool waarde;
        bool verwacht;
    } vlaggen[] = {
        {"RenteNotDefault", l.RenteNotDefault.getValue(), true},
        {"RenteNa1rvpND", l.RenteNa1rvpND.getValue(), true},
        {"VerzekeringRenteND", l.VerzekeringRenteND.getValue(), false},
        {"ProvisiekeuzeAfwijkendJN", l.ProvisiekeuzeAfwijkendJN.getValue(), true},
        {"SNSBudgetBoeteHypotheekOptie", l.SNSBudgetBoeteHypotheekOptie.getValue(), false},
        {"SNSpersoneelsconditieOptie", l.SNSpersoneelsconditieOptie.getValue(), false},
        {"ASRpersoneelClient", l.ASRpersoneelClient.getValue(), false},
        {"ASRpersoneelPartner", l.ASRpersoneelPartner.getValue(), false},
        {"Bestaand", l.Bestaand.getValue(), false},
        {"AveroKrediet", l.AveroKrediet.getValue(), false},
    };
    for (const auto &g : vlaggen)
        EXPECT_EQ(g.waarde, g.verwacht) << g.veld;
    EXPECT_EQ(l.RentevastPeriode.getValue(), QStringLiteral("5 jaar vast"));
}

TEST_F(LeningdeelPagina, LoanPart3ShowsThePageCodeAPointAndD)
{
    for (int n = 1; n <= 3; ++n) {
        deel(n).Arrangement.setValue(QStringLiteral("KLANN"));
        deel(n).BedragBox1.setValue(100000.0);
    }
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(plane().getForm().lblFrmNummer()->text(), QStringLiteral("C.2.b"));
    t.forward();
    t.forward();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_EQ(pagina()->Nummer(), 3);
    EXPECT_EQ(plane().getForm().lblFrmNummer()->text(), QStringLiteral("C.2.d"));
    EXPECT_TRUE(plane().TitleCaption->GetCaption().startsWith(QStringLiteral("Leningdeel (3) Kustlicht")))
        << plane().TitleCaption->GetCaption().toStdString();
}

// An empty period with a test period of 10 years takes the first listed
// period of 120 months with form 1 or 2, stored at once.
TEST_F(LeningdeelPagina, AnEmptyPeriodTakesTheFirst120MonthPeriod)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(deel(1).RentevastPeriode.getValue(), QStringLiteral("10 jaar vast"));
    EXPECT_EQ(plane().cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    EXPECT_EQ(pagina()->RVPMaanden(), 120);
    EXPECT_FALSE(plane().cmbxRentevastperiode->GetItems().contains(QStringLiteral("Overbrugging")));
    // The period's table rate became the rate's default (band 0-60 of the
    // forced-sale value: none, so the loan-to-value is 0).
    EXPECT_GT(plane().edtRente->GetValue(), 0);
    EXPECT_FALSE(plane().edtRente->DeviatesFromDefault());
}

TEST_F(LeningdeelPagina, TheINGInvestmentProductTakesTheTotalLessTheInterestOnlyPart)
{
    deel(1).Arrangement.setValue(QStringLiteral("INGVPH2BEL"));
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ING_VPH2_Aflosvrij.setValue(100000.0);
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_EQ(constructie->getHypotheekTotaal(), 300000);
    EXPECT_EQ(plane().edtBedragBox1->GetValue(), 200000);
    EXPECT_EQ(plane().edtBedragBox3->GetValue(), 0);
}

TEST_F(LeningdeelPagina, TheLastFilledLoanPartHasItsAmountsDisabled)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(100000.0);
    deel(1).BedragBox3.setValue(10000.0);
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    box3 = 50000;
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    LeningdeelViewPlaneT *p = &plane();
    EXPECT_FALSE(pagina()->IsLaatsteLeningdeel());
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p->edtBedragBox1, p->edtBedragBox3,
                                                                       p->btnRestantBox1, p->btnRestantBox3})
        EXPECT_TRUE(a->GetEnabled()) << a->Name.toStdString();
    t.forward();
    ASSERT_EQ(pagina()->Nummer(), 2) << meldingen();
    p = &plane();
    EXPECT_TRUE(pagina()->IsLaatsteLeningdeel());
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p->edtBedragBox1, p->edtBedragBox3,
                                                                       p->btnRestantBox1, p->btnRestantBox3}) {
        EXPECT_FALSE(a->GetEnabled()) << a->Name.toStdString();
        EXPECT_FALSE(a->IsRequired()) << a->Name.toStdString();
    }
}

TEST_F(LeningdeelPagina, WithoutABox3PartBox3IsDisabledAtZero)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(100000.0);
    deel(1).BedragBox3.setValue(20000.0);
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_FALSE(plane().edtBedragBox3->GetEnabled());
    EXPECT_EQ(plane().edtBedragBox3->GetValue(), 0);
    EXPECT_FALSE(plane().btnRestantBox3->GetEnabled());
    EXPECT_TRUE(plane().edtBedragBox1->GetEnabled());
}

TEST_F(LeningdeelPagina, AnUnknownProductIsReportedAndStopsThePage)
{
    deel(1).Arrangement.setValue(QStringLiteral("ONBEKEND"));
    open();
    ASSERT_FALSE(t.dialogs.texts().isEmpty());
    EXPECT_EQ(t.dialogs.texts().first(), LeningdeelPageControllerT::ProductNietGevonden(QStringLiteral("ONBEKEND")));
    EXPECT_TRUE(t.dialogs.texts().first().endsWith(
        QStringLiteral("Sorry maar Tarvo kan niet verder gaan met deze berekening.")));
}

// The product's rate texts are shown as HTML: a script in them does not
// run and a link in them is not followed when clicked.
TEST_F(LeningdeelPagina, RateTextsAreShownButNeitherRunNorNavigate)
{
    deel(1).Arrangement.setValue(QStringLiteral("AEGAN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    QTextBrowser *browser = plane().getForm().MemRenteTeksten;
    EXPECT_TRUE(pagina()->RenteTekstHtml().startsWith(
        QStringLiteral("<HTML><BODY bgcolor=#E3F1FE  STYLE=\"font-family: sans-serif; font-size: 9pt;\">")));
    EXPECT_TRUE(pagina()->RenteTekstHtml().contains(QStringLiteral("Rente per 1 juli<br/>")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Rente per 1 juli")));
    EXPECT_FALSE(browser->openLinks());
    EXPECT_FALSE(browser->openExternalLinks());
    plane().getForm().PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QString tekst = browser->toPlainText();
    const int at = int(tekst.indexOf(QStringLiteral("Voorwaarden")));
    ASSERT_GE(at, 0) << tekst.toStdString();
    QTextCursor cursor(browser->document());
    cursor.setPosition(at + 2);
    const QPoint punt = browser->cursorRect(cursor).center();
    QUrl aangeklikt;
    QObject::connect(browser, &QTextBrowser::anchorClicked, [&aangeklikt](const QUrl &aUrl) { aangeklikt = aUrl; });
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, punt);
    EXPECT_EQ(aangeklikt, QUrl(QStringLiteral("https://kwaad.example/"))) << "the click reached the link";
    EXPECT_TRUE(browser->source().isEmpty()) << "and the browser stayed where it was";
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Voorwaarden")));
}

TEST_F(LeningdeelPagina, AProductWithoutRateTextsShowsNone)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLAF"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_TRUE(pagina()->RenteTekstHtml().isEmpty());
    EXPECT_TRUE(plane().getForm().MemRenteTeksten->toPlainText().isEmpty());
}

// With the ING service in use the period list is the service's and its
// rates are the service's: they hold its surcharges, and the calculation's
// (the sheet's) is not added to them.
TEST_F(LeningdeelPagina, AnINGLoanPartListsTheServicesPeriods)
{
    NepINGT::StandT stand;
    stand.antwoord.perioden = {ingPeriode(QStringLiteral("Variabel"), 1, 4.5),
                               ingPeriode(QStringLiteral("7 jaar vast"), 84, 3.8)};
    NepINGT::InstallatieT installatie(stand);
    berekening().RenteOpslag.setValue(0.1);
    deel(1).Arrangement.setValue(QStringLiteral("OBAN"));
    deel(1).RentevastPeriode.setValue(QStringLiteral("7 jaar vast"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_EQ(stand.aanvragen.size(), 1u);
    EXPECT_EQ(stand.verzoeken, 1);
    EXPECT_EQ(plane().cmbxRentevastperiode->GetItems(),
              (QStringList{QStringLiteral("Variabel"), QStringLiteral("7 jaar vast")}));
    EXPECT_EQ(plane().cmbxRentevastperiode->GetText(), QStringLiteral("7 jaar vast"));
    const QStringList teksten = pagina()->RentelijstTeksten();
    EXPECT_TRUE(teksten.contains(RenteGetal(4.5) + QStringLiteral("%"))) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten.contains(RenteGetal(3.8) + QStringLiteral("%"))) << teksten.join('|').toStdString();
    EXPECT_DOUBLE_EQ(plane().edtRente->GetValue(), 3.8) << "the rate field and the list agree";
    EXPECT_TRUE(plane().memINGrente->GetVisible());
}

TEST_F(LeningdeelPagina, AnINGServiceErrorIsShownInTheRemarks)
{
    NepINGT::StandT stand;
    stand.antwoord.fout = QStringLiteral("Storing");
    NepINGT::InstallatieT installatie(stand);
    deel(1).Arrangement.setValue(QStringLiteral("OBAN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    // The memo shows each carriage return as a line break.
    EXPECT_EQ(plane().memINGrente->GetText().replace(QLatin1Char('\n'), QLatin1Char('\r')),
              QStringLiteral("De rente service van Oranjebank geeft de volgende foutmelding.\rStoring\r\r"
                             "Hierdoor zijn er geen rentes van Oranjebank beschikbaar.\rDe rentevastperiodes en "
                             "rentes komen nu uit de rentetabel van Oranjebank."));
    // The lender's own options are headed by its name in the product database.
    EXPECT_TRUE(plane().grpbxING->GetVisible());
    EXPECT_EQ(plane().grpbxING->GetCaption(), QStringLiteral("Oranjebank specialiteiten"));
}

// A rate tool that refuses the office's key leaves the part with the sheet's
// periods, as any error of the tool does; the adviser is told once, in a
// message, that it is the key and where he enters it. Another error has the
// memo alone. On every visit the rate panel says above its rows that its
// rates are the sheet's, and for a refused key where the key goes.
TEST_F(LeningdeelPagina, ARefusedKeyIsToldWithTheSettingToCheck)
{
    const struct
    {
        const char *fout;
        bool sleutel;
    } gevallen[] = {
        {"Demonstratie: de API-sleutel van de rentetool is onbekend.", true},
        {"401 Unauthorized", true},
        {"Storing", false},
        {"Demonstratie: de rentetool kent deze hypotheek niet.", false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.fout);
        NepINGT::StandT stand;
        stand.antwoord.fout = QString::fromUtf8(g.fout);
        NepINGT::InstallatieT installatie(stand);
        deel(1).Arrangement.setValue(QStringLiteral("OBAN"));
        t.dialogs.clear();
        open();
        ASSERT_NE(pagina(), nullptr) << meldingen();
        const QStringList blad = producten().rvpNamen(QStringLiteral("OBAN"));
        EXPECT_EQ(plane().cmbxRentevastperiode->GetItems(), blad);
        EXPECT_EQ(plane().memINGrente->GetText().replace(QLatin1Char('\n'), QLatin1Char('\r')),
                  LeningdeelPageControllerT::RenteServiceFout(QStringLiteral("Oranjebank"), stand.antwoord.fout));
        const QStringList verwacht =
            g.sleutel ? QStringList{QStringLiteral("De rentetool van Oranjebank weigert de sleutel van dit kantoor; "
                                                   "controleer Instellingen \u2192 Kantoor, tabblad \"Oranjebank "
                                                   "Rentetool\", veld \"API-sleutel\".\rTot dan komen de "
                                                   "rentevastperiodes en rentes van Oranjebank uit de rentetabel in "
                                                   "de productdatabase (tabblad \"Rentetarieven\").\r\r(Melding "
                                                   "van de rentetool: ") +
                                    stand.antwoord.fout + QLatin1Char(')')}
                      : QStringList{};
        EXPECT_EQ(t.dialogs.texts(), verwacht);
        // Coming back to the page asks the tool again; the same refusal is
        // not told twice.
        t.dialogs.clear();
        pagina()->Activate();
        EXPECT_TRUE(t.dialogs.texts().isEmpty()) << meldingen();
        EXPECT_EQ(plane().cmbxRentevastperiode->GetItems(), blad);
        const QStringList teksten = pagina()->RentelijstTeksten();
        ASSERT_FALSE(teksten.isEmpty());
        EXPECT_EQ(teksten.first(),
                  LeningdeelPageControllerT::RentetoolZonderRentes(QStringLiteral("Oranjebank"), stand.antwoord.fout));
        EXPECT_EQ(teksten.first().contains(QStringLiteral("tabblad \"Oranjebank Rentetool\", veld \"API-sleutel\"")),
                  g.sleutel);
    }
}

// The service could not be reached, and the adviser keeps trying or, with
// "Nee" to trying again, stopped it for the run: either way the page goes on
// with the product database's periods and rates, and never shows a
// placeholder for the first period's duration.
TEST_F(LeningdeelPagina, AFailedServiceNeverShowsAPlaceholderAndOnceStoppedTheTableRatesServe)
{
    // The client that reaches nothing and, with aNee, is told to stop
    // trying, as the real one is by the adviser's answer.
    class OnbereikbaarT : public NepINGT
    {
    public:
        OnbereikbaarT(StandT &aStand, bool aNee) : NepINGT(aStand), fNee(aNee) {}
        INGRentelijstT GetRentelijst(double aBonus) override
        {
            if (fNee)
                INGrenteWS::zetInGebruik(false);
            return NepINGT::GetRentelijst(aBonus);
        }

    private:
        bool fNee;
    };
    for (const bool nee : {false, true}) {
        SCOPED_TRACE(nee ? "stopped" : "still trying");
        NepINGT::StandT stand;
        stand.antwoord.fout = INGrenteWS::kGeenVerbinding;
        NepINGT::InstallatieT installatie(stand);
        INGrenteWS::installeer([&stand, nee](const INGRenteAanvraagT &anAanvraag) -> std::unique_ptr<INGrenteWS> {
            stand.aanvragen.push_back(anAanvraag);
            return std::make_unique<OnbereikbaarT>(stand, nee);
        });
        deel(1).Arrangement.setValue(QStringLiteral("OBAN"));
        deel(1).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        t.dialogs.clear();
        open();
        ASSERT_NE(pagina(), nullptr) << meldingen();
        ASSERT_EQ(stand.aanvragen.size(), 1u) << "the service was asked";
        const QString label = plane().lblDuurRVPtekst->GetCaption();
        EXPECT_FALSE(label.contains(QStringLiteral("xxx"))) << label.toStdString();
        const QString memo = plane().memINGrente->GetText().replace(QLatin1Char('\n'), QLatin1Char('\r'));
        // Either way the page goes on with the lender's sheet; the memo says
        // whether the service is still asked.
        EXPECT_EQ(memo, nee ? LeningdeelPageControllerT::RenteServiceUit(QStringLiteral("Oranjebank"),
                                                                         INGrenteWS::kGeenVerbinding)
                            : LeningdeelPageControllerT::RenteServiceFout(QStringLiteral("Oranjebank"),
                                                                          INGrenteWS::kGeenVerbinding));
        EXPECT_EQ(plane().cmbxRentevastperiode->GetItems(),
                  (QStringList{QStringLiteral("Variabel"), QStringLiteral("1 jaar vast"), QStringLiteral("5 jaar vast"),
                               QStringLiteral("10 jaar vast"), QStringLiteral("20 jaar vast"),
                               QStringLiteral("30 jaar vast")}));
        EXPECT_EQ(plane().cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
        EXPECT_GT(plane().edtRente->GetValue(), 0.0) << "the table's rate for the period";
        EXPECT_EQ(label, QStringLiteral("(Eerste rvp = 120 maanden)"));
        EXPECT_FALSE(pagina()->RentelijstTeksten().isEmpty()) << "the table's rates are listed";
    }
}

// Without a client the ING loan part takes the table rates like any other.
TEST_F(LeningdeelPagina, WithoutTheINGServiceTheTableRatesAreListed)
{
    deel(1).Arrangement.setValue(QStringLiteral("OBAN"));
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(plane().cmbxRentevastperiode->GetItems(),
              (QStringList{QStringLiteral("Variabel"), QStringLiteral("1 jaar vast"), QStringLiteral("5 jaar vast"),
                           QStringLiteral("10 jaar vast"), QStringLiteral("20 jaar vast"),
                           QStringLiteral("30 jaar vast")}));
    EXPECT_FALSE(plane().memINGrente->GetVisible());
}

} // namespace
