// A purchase advised from start to finish on the shipped data, as a new
// adviser walks it: a single client of 41 with one salaried income of
// € 58.320 a year, who owns a home of € 350.000 with a mortgage of
// € 200.000, buys an existing home of € 400.000. The walk goes through the
// pages' own controls from a new calculation in the browse window, whose
// household the adviser types on its tabs, to the construction's check:
// the dashboard's choice, the home bought (tab "Onderpand"), the collateral
// choice, H.1, the advice fee, H.2, M.1 and the construction. Each other kind
// of calculation takes the shorter road to M.1, from the same household
// stored in the dossier beforehand.
//
// Then, with the office's details typed in the office settings, the adviser
// switches the HDN validation on at the dossier page, picks the tab "HDN",
// goes through its data pages to HDN.4 and presses "Aanmaken HDN Hypotheek
// bericht": the AX stands in the demonstration installation's
// out folder, valid against the schema the installation generated, and the
// history says it was made.
//
// The adviser offers the client to pay the advice fee through EDR Works
// (switched on in the office settings, ticked on the advice-fee page): the
// fee is then not borrowed, and the purchase page's financing need, the loan
// parts of the construction, the AX and the personal financial advice made
// afterwards carry the one amount. The own money she puts in takes her
// savings (typed on tab "Vermogen"), which after the advice are no longer
// hers: H.2, the AX and the document count her own means once.
//
// With TARVO_PAGES_SCREENSHOT set, every step leaves a picture beside it.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/FormatBedrag.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "pages/hdn/HDNVerzendDiensten.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "pages/housing/EWRPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/income/ZelfstandigInkomenPage.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"
#include "pages/mortgage/financing/conversion/HypotheekOmzettenPage.h"
#include "pages/mortgage/financing/porting/HypotheekMeeverhuizenPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "ui/adapters/AdapterWidgets.h"
#include "pages/results/yearoverview/ResultaatJaarForms.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"
#include "ui/controls/FormRunner.h"
#include <QPushButton>
#include <QSlider>
#include <QComboBox>
#include <QTableView>
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include <cmath>
#include <map>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidget>
#include "reports/framework/LibreOffice.h"
#include "tests/support/TestSupport.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <typeinfo>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/HDNSchemaControle.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <gtest/gtest.h>

namespace {

class ProgramAankoopWalk : public ProgramVerscheeptTest
{
protected:
    // The adviser logs in as the office's administrator the installation
    // made: she types the office settings herself.
    ProgramAankoopWalk() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4) { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
    }
    // Where the walk starts: the household stored in the dossier beforehand,
    // then the products built.
    virtual void begin()
    {
        bouwProducten();
        startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), vulHuishouden);
    }
    void TearDown() override
    {
        fKantoor.reset();
        ProgramVerscheeptTest::TearDown();
    }

    // The household as the inventory records it: the client, 41, single; a
    // salary of € 4.500 a month with 8 % holiday pay (€ 58.320 a year); the
    // home she owns, € 350.000 with € 200.000 of mortgage in box 1 (one
    // annuity part at Kustlicht); one calculation, not yet
    // of any kind.
    static void vulHuishouden(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        h.ClientGegevens.Voornaam.setValue(QStringLiteral("Eva"));
        h.ClientGegevens.Geslacht.setValue(1);
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        h.ClientGegevens.Straat.setValue(QStringLiteral("Dorpsstraat"));
        h.ClientGegevens.Huisnummer.setValue(QStringLiteral("21"));
        h.ClientGegevens.Postcode.setValue(QStringLiteral("3511 AB"));
        h.ClientGegevens.Plaats.setValue(QStringLiteral("Utrecht"));
        h.ClientGegevens.Sofinummer.setValue(QStringLiteral("123456782"));
        h.ClientGegevens.HOEMailAdres.setValue(QStringLiteral("eva@voorbeeld.nl"));
        h.ClientGegevens.HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
        h.BurgerlijkeStaat.setValue(2);
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(350000);
        koop.Executiewaarde.setValue(315000);
        koop.WOZwaarde.setValue(350000);
        koop.SoortWoning.setValue(decltype(koop.SoortWoning.getValue())(1));
        koop.Deel1.OorsprBedrag->setValue(240000);
        koop.Deel1.BedragBox1->setValue(200000);
        koop.Deel1.Rente->setValue(3.2);
        koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(1));
        koop.Deel1.IngangsDatum->setValue(MakeDate(1, 3, 2017));
        koop.Deel1.Looptijd->setValue(360);
        koop.Deel1.RVP->setValue(36);
        koop.Deel1.OorsprRVP->setValue(120);
        koop.Deel1.Nummer->setValue(QStringLiteral("1"));
        koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
        koop.EigendomsPercentageClient.setValue(100);
        koop.HypothecaireInschrijving.setValue(250000);
        hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(4500.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(38);
        loon.DatumInDienst.setValue(MakeDate(1, 3, 2012));
        loon.NaamWerkgever.setValue(QStringLiteral("Provincie Utrecht"));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Hypotheekberekening"));
        item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        item.MaximaalRenteVastPeriode.setValue(11);
        item.MaximaalhypLooptijd.setValue(30);
    }

    static void typeEnVerlaat(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }
    static void typeTekst(StringControlAdapterT &anAdapter, const QString &aTekst)
    {
        anAdapter.SetText(aTekst);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }

    // The dashboard: the adviser presses the kind of advice and goes on.
    void kiesOpDashboard(const QString &aKnop)
    {
        openFromBrowse();
        // The smaller window an adviser may have: every text must still be whole.
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        ASSERT_NO_FATAL_FAILURE(kiesAdvies(aKnop));
    }
    // On the dashboard shown: the kind of advice pressed, and on.
    void kiesAdvies(const QString &aKnop)
    {
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr) << meldingen().toStdString() << " on "
                                      << (wizard->CurrentPage() ? typeid(*wizard->CurrentPage()).name() : "none");
        dashboard->KiesAdvies(aKnop);
        schermafdruk(QStringLiteral("-01-dashboard"));
        veeg(QStringLiteral("-01-dashboard"));
        forward();
        ASSERT_EQ(page<InventarisatiePageControllerT>(), nullptr) << meldingen().toStdString();
    }

    // The texts of the page shown, each whole at the window's size, and no
    // button that shows only a picture without saying what it does.
    void veeg(const QString &aStap)
    {
        QApplication::processEvents();
        const QString code = wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode() : QString();
        page_layout::expectTekstenHeel(*wizard->View(), aStap + QStringLiteral(" (") + code + QStringLiteral(")"));
        page_layout::expectKnoppenMetUitleg(*wizard->View(), aStap + QStringLiteral(" (") + code + QStringLiteral(")"));
        // And the window at the two screens advisers have: no more room
        // asked than there is, no text cut off, every amount with its
        // thousands points, no English word of the walk's list.
        const QStringList engels = {"Lock", "Unlock", "View", "view", "Wizard", "Template", "Break Even",
                                    "MS-Word", "Export", "Close", "Cancel", "Save", "Settings"};
        QWidget &venster = *wizard->View()->window();
        const QSize vorige = venster.size();
        for (const QSize scherm : {QSize(1366, 768), QSize(1600, 1000)})
            page_layout::expectVensterPast(venster, scherm, aStap + QStringLiteral(" (") + code + QStringLiteral(")"),
                                           engels);
        venster.resize(vorige);
        QApplication::processEvents();
    }

    // M.1's lenders with a maximum above 0, by arrangement id.
    QStringList lendersMetMaximum() const
    {
        QStringList ids;
        auto *maximaal = page<MaximaalPageControllerT>();
        if (!maximaal)
            return ids;
        for (int r = 1; r < maximaal->RijAantal(); ++r) {
            const QString id = maximaal->Grid().Cel(mkID, r);
            if (const MaximaalCalculationResultT *res = maximaal->Resultaat(id); res && res->MaxLening() > 0)
                ids << id;
        }
        return ids;
    }
    QString m1Samenvatting() const
    {
        QStringList regels;
        auto *maximaal = page<MaximaalPageControllerT>();
        if (!maximaal)
            return QStringLiteral("(geen M.1)");
        for (int r = 1; r < maximaal->RijAantal(); ++r) {
            const QString id = maximaal->Grid().Cel(mkID, r);
            const MaximaalCalculationResultT *res = maximaal->Resultaat(id);
            regels << maximaal->Grid().Cel(mkProduct, r) + QStringLiteral(": ") +
                          maximaal->Grid().Cel(mkMaxLening, r) + QStringLiteral(" ") +
                          maximaal->Grid().Cel(mkInformatie, r) +
                          (res ? QStringLiteral(" (max %1, inkomen %2) [").arg(res->MaxLening()).arg(res->MaxLeningInkomen()) +
                                     res->Uitleg.join(QLatin1Char(';')).left(300) + QStringLiteral("]")
                               : QString());
        }
        return regels.join(QStringLiteral(" / "));
    }

    // What the adviser answers on the situation pages of a change of the
    // present home: no transfer tax (the home stays the client's), no
    // penalty interest, the first loan part converted.
    void beantwoordSituatiepagina()
    {
        const auto nul = [](FloatControlAdapterT *anAdapter) {
            if (anAdapter && anAdapter->GetVisible() && anAdapter->IsEmpty()) {
                anAdapter->SetValue(0.0);
                anAdapter->DoChange();
                anAdapter->DoExit();
            }
        };
        if (auto *h5 = page<TweedeHypotheekGegevensPageControllerT>())
            nul(h5->Plane().edtOverdrachtsbelasting);
        if (auto *h6 = page<OversluitenGegevensPageControllerT>()) {
            nul(h6->Plane().edtOverdrachtsbelasting);
            nul(h6->Plane().edtBoeterente);
        }
        if (auto *h121 = page<HypotheekOmzettenPageControllerT>()) {
            BooleanControlAdapterT *vinkje = h121->Plane().Deel(1).Vinkje;
            vinkje->SetValue(true);
            vinkje->DoChange();
        }
    }

    // From H.1 (the kind chosen) through the advice fee and the situation's
    // pages to M.1.
    void vanH1NaarMaximaal()
    {
        ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << meldingen().toStdString();
        forward();
        // Porting: the present mortgage's parts that move to the home bought.
        if (auto *h8 = page<HypotheekMeeverhuizenPageControllerT>()) {
            BooleanControlAdapterT *vinkje = h8->Plane().Deel(1).Vinkje;
            vinkje->SetValue(true);
            vinkje->DoChange();
            schermafdruk(QStringLiteral("-h8"));
            veeg(QStringLiteral("-h8"));
            forward();
        }
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << meldingen().toStdString();
        fee->Plane().VastBedrag1->SetValue(fAdviesvergoeding);
        if (fEDR) {
            // "Is de klant geinteresseerd in gespreide betaling" and
            // "Gehele bedrag laten verwerken via EDR Works".
            ASSERT_TRUE(fee->EDRactief()) << "the office uses EDR Works";
            for (BooleanControlAdapterT *vinkje : {fee->Plane().EDR, fee->Plane().EDRGeheleBedrag}) {
                vinkje->SetValue(true);
                vinkje->DoChange();
            }
        }
        veeg(QStringLiteral("-adviesvergoeding"));
        forward();
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            // H.2: the price comes from the home bought; the adviser types
            // the financing need the lenders can give and the page takes the
            // rest from the client's own money.
            if (auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>(); h2 && fBehoefte > 0) {
                EXPECT_EQ(h2->Plane().edtKoopsom->GetValue(), 400000);
                EXPECT_TRUE(h2->Plane().chckbxNHG->GetValue());
                h2->Plane().edtBehoefte->SetValue(fBehoefte);
                h2->Plane().edtBehoefte->DoChange();
                h2->Plane().edtBehoefte->DoExit();
                EXPECT_EQ(h2->Plane().edtBehoefte->GetValue(), fBehoefte);
                EXPECT_GT(h2->Plane().edtEigenGeld->GetValue(), 0);
                fH2Totaal = h2->Plane().lblTotaalBedrag->GetCaption();
                fH2EDR = h2->Plane().lblEDRbedrag->GetCaption();
                fH2EigenGeld = h2->Plane().edtEigenGeld->GetValue();
            }
            if (auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>(); h2 && fZonderNHG) {
                BooleanControlAdapterT &nhg = *h2->Plane().chckbxNHG;
                if (nhg.GetValue()) {
                    nhg.SetValue(false);
                    nhg.DoChange();
                }
                if (fEigenGeld > 0 && h2->Plane().edtEigenGeld->GetValue() != fEigenGeld)
                    typeEnVerlaat(*h2->Plane().edtEigenGeld, fEigenGeld);
                fH2EigenGeld = h2->Plane().edtEigenGeld->GetValue();
                fH2Totaal = h2->Plane().lblTotaalBedrag->GetCaption();
                fH2EDR = h2->Plane().lblEDRbedrag->GetCaption();
            }
            beantwoordSituatiepagina();
            schermafdruk(QStringLiteral("-05-situatie-%1").arg(i));
            veeg(QStringLiteral("-05-situatie-%1").arg(i));
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << meldingen().toStdString();
        }
        ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << meldingen().toStdString();
    }

    // The office record of a walk that types in the office settings.
    std::optional<hdn_aanvraag::BewaardKantoorT> fKantoor;
    // The financing need the adviser asks on the purchase page; 0 leaves it.
    double fBehoefte = 0;
    // The fee financed through EDR Works, and what H.2 then shows: its
    // "Totale financieringsbehoefte" and "Gefinancieerd via EDR works".
    bool fEDR = false;
    double fAdviesvergoeding = 1500;
    QString fH2Totaal;
    QString fH2EDR;
    // The own money H.2 shows beside its need.
    double fH2EigenGeld = 0;
    // H.2 without NHG: the adviser clears its tick, and types the own
    // money when above 0.
    bool fZonderNHG = false;
    double fEigenGeld = 0;
};

// The purchase as a new adviser starts it: a new calculation from the
// browse window, into which she types the household on its own tabs (the
// client, her salary, the home she owns with its mortgage and the past
// deduction) before the advice begins on the main page's "Nieuwe
// hypotheekberekening". Nothing of the dossier is stored beforehand.
class ProgramAankoopWalkVanafNieuwDossier : public ProgramAankoopWalk
{
protected:
    // The smaller window an adviser may have: every text must still be whole.
    void begin() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    // "Instellingen", "Kantoor", tab "EDR Works": "EDR works gebruiken?" Ja.
    void zetEDRWorksAan()
    {
        QAction *item = browse->form()->action(QStringLiteral("I&nstellingen"), QStringLiteral("&Kantoor"));
        ASSERT_NE(item, nullptr);
        ScopedFormRunnerT runner([](QDialog &aForm) {
            auto *f = qobject_cast<TfrmKantoorInstellingen *>(&aForm);
            if (!f)
                return aForm.result();
            f->rbEDRaan->click();
            f->btnOK->click();
            return f->result();
        });
        item->trigger();
        ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmKantoorInstellingen")}) << meldingen().toStdString();
        ASSERT_TRUE(KantoorDatabaseT::getInstance()->getKantoorData()->EDRaan.getValue());
    }

    // Tab "Vermogen": one savings account of the client with its balance,
    // typed on the page's first box after the count.
    void typSpaargeld(double aSaldo)
    {
        selectTab(tabVermogen);
        auto *aantallen = page<HSBestaandVermogenGegevensPageControllerT>();
        ASSERT_NE(aantallen, nullptr) << meldingen().toStdString();
        auto &aantal = aantallen->Plane().Aantal(0);
        aantal.SetValueByName(QStringLiteral("1"));
        ASSERT_EQ(aantal.GetValueName(), QStringLiteral("1"));
        aantal.DoChange();
        forward();
        auto *tegoeden = page<BestaandVermogenPageControllerT>();
        ASSERT_NE(tegoeden, nullptr) << meldingen().toStdString();
        BestaandVermogenPolisViewPlaneT &p = tegoeden->Plane();
        p.getVermogenSoort(0).SetValueByName(QStringLiteral("Spaartegoed"));
        p.getVermogenSoort(0).DoChange();
        typeTekst(p.getOmschrijving(0), QStringLiteral("Spaarrekening"));
        p.getEigenaar(0).SetValueByName(QStringLiteral("Cliënt"));
        p.getEigenaar(0).DoChange();
        typeEnVerlaat(p.getHuidigeWaarde(0), aSaldo);
        // No interest: the balance after the advice is what is left of it.
        typeEnVerlaat(p.getRendement(0), 0.0);
        schermafdruk(QStringLiteral("-00-spaargeld"));
        forward();
        ASSERT_NE(wizard->View()->Tabs()->currentIndex(), tabVermogen) << meldingen().toStdString();
    }

    // Tabs "Persoon", "Inkomen", "Vermogen" (with aSpaargeld above 0) and
    // "Onderpand" of the current situation, then the dashboard of the new
    // advice with its description.
    void typHuishoudenEnNaarDashboard(const QString &anOmschrijving, double aSpaargeld = 0)
    {
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {inkomen_invoer::eva()}, {}));
        if (aSpaargeld > 0) {
            ASSERT_NO_FATAL_FAILURE(typSpaargeld(aSpaargeld));
        }
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typHuidigeWoning(*this, woning_invoer::koopwoningJansen()));
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, anOmschrijving));
    }
};

TEST_F(ProgramAankoopWalkVanafNieuwDossier, APurchaseRunsFromTheDashboardToAnAcceptedConstruction)
{
    // The lenders lend this income about € 215.000: the adviser asks a
    // need of € 210.000 and brings the rest in from the sale of the present
    // home (€ 150.000 over its mortgage) and savings.
    fBehoefte = 210000;
    fEDR = true;
    ASSERT_NO_FATAL_FAILURE(zetEDRWorksAan());
    const QString omschrijving = QStringLiteral("Aankoop Kerkstraat Utrecht");
    // Savings of € 40.367, which the own money H.2 asks takes whole.
    ASSERT_NO_FATAL_FAILURE(typHuishoudenEnNaarDashboard(omschrijving, 40367));
    ASSERT_NO_FATAL_FAILURE(kiesAdvies(QStringLiteral("btnBestaandeBouw")));

    // The home bought is asked for on the road, right after the choice.
    auto *woning = page<OnderpandItemPageControllerT>();
    ASSERT_NE(woning, nullptr) << meldingen().toStdString();

    OnderpandViewPlaneT &o = woning->Plane();
    // A postcode the shipped postcode data does not hold is said in the line
    // under it once postcode and house number are typed, key by key without
    // a pause and without a question; emptied, the line goes.
    dialogs.clear();
    const PageFormControlsT &c = o.Form().Controls();
    ASSERT_NO_FATAL_FAILURE(
        veld_invoer::typ(*c.get<QLineEdit>(QStringLiteral("edtPostcode")), *o.Postcode, QStringLiteral("9999ZZ")));
    ASSERT_NO_FATAL_FAILURE(
        veld_invoer::typ(*c.get<QLineEdit>(QStringLiteral("edtHuisnummer")), *o.Huisnummer, QStringLiteral("3")));
    EXPECT_TRUE(veld_invoer::postcodeRegel(o.PostcodeMelding().Regel())
                    .contains(QStringLiteral("De postcode 9999 ZZ komt niet voor in de postcodegegevens")))
        << o.PostcodeMelding().Regel().text().toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << meldingen().toStdString();
    typeTekst(*o.Postcode, QString());
    EXPECT_TRUE(o.PostcodeMelding().Regel().isHidden());
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(woning_invoer::vulGekochteWoning(*this, *woning, woning_invoer::kerkstraatUtrecht()));
    EXPECT_EQ(o.WOZwaarde->GetValue(), 400000);
    EXPECT_GT(o.Executiewaarde->GetValue(), 0);
    schermafdruk(QStringLiteral("-02-nieuwe-woning"));
    veeg(QStringLiteral("-02-nieuwe-woning"));
    forward();

    // The collateral choice lists it with its address and value.
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    int nieuw = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Kerkstraat 3 Utrecht, bestaande bouw, marktwaarde: € 400.000")))
            nieuw = i;
    ASSERT_GE(nieuw, 0) << items.join('|').toStdString();
    keuze->KiesOnderpand(nieuw);
    schermafdruk(QStringLiteral("-03-onderpandkeuze"));
    veeg(QStringLiteral("-03-onderpandkeuze"));
    forward();
    // The purchase makes the client the owner of the home bought.
    const OnderpandItemDataT &gekocht = wizard->GetDossierData()
                                            ->HuidigeSituatie.getHuidigeSituatie()
                                            .OnderpandGegevens.getAnalyseOnderpand()
                                            .getOnderpand()
                                            .getOnderpandItem();
    EXPECT_EQ(gekocht.Eigendomspercentage.getValue(), 100);
    // H.1: the passing date, and the exemption the page asks after the past
    // deduction of o.6, the own-home debt of 31-12-2012: none, the mortgage
    // began in 2017.
    ASSERT_NO_FATAL_FAILURE(woning_invoer::typVrijstellingOudRegime(*this, 0.0));
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 3, 2027)));
    schermafdruk(QStringLiteral("-04-h1"));
    veeg(QStringLiteral("-04-h1"));
    ASSERT_NO_FATAL_FAILURE(vanH1NaarMaximaal());

    // M.1: box 1 holds the loan; three lenders or more give a maximum.
    auto *maximaal = page<MaximaalPageControllerT>();
    // No page before asks the test's fixed-rate period or the term: M.1
    // proposes 11 (ten years or more) and 30 years, and the adviser keeps them.
    EXPECT_EQ(maximaal->Plane().cbToetsRVP->getValue(), 11);
    EXPECT_EQ(maximaal->Plane().edtLooptijd->GetValue(), 30);
    schermafdruk(QStringLiteral("-06-m1"));
    veeg(QStringLiteral("-06-m1"));
    // The lenders count the salary with its 8 % holiday pay: € 58.320.
    for (int r = 1; r < maximaal->RijAantal(); ++r) {
        const MaximaalCalculationResultT *res = maximaal->Resultaat(maximaal->Grid().Cel(mkID, r));
        if (res && res->MaxLening() > 0) {
            EXPECT_TRUE(res->Uitleg.contains(QStringLiteral("Inkomen1 = € 58.320<br/>")))
                << maximaal->Grid().Cel(mkProduct, r).toStdString() << ": "
                << res->Uitleg.join(QLatin1Char('|')).left(600).toStdString();
        }
    }
    const QString box1 = maximaal->Plane().lblBox1->GetCaption();
    EXPECT_TRUE(box1.startsWith(QStringLiteral("Box1 = € "))) << box1.toStdString();
    EXPECT_NE(box1, QStringLiteral("Box1 = € 0")) << box1.toStdString();
    // Of the five demonstration lenders that offer a purchase, three can
    // lend: Kustlicht, Oranjebank and Noorderlicht. SNS Bank takes no NHG
    // and has no rules of its own for a loan without it, Delta Noval is an
    // outdated product.
    const QStringList metMaximum = lendersMetMaximum();
    // The client is single with a test income above € 30.000: each lender
    // of the general norm leaves € 17.000 out of the financing cost.
    for (int r = 1; r < maximaal->RijAantal(); ++r) {
        const MaximaalCalculationResultT *res = maximaal->Resultaat(maximaal->Grid().Cel(mkID, r));
        if (res && res->MaxLening() > 0) {
            EXPECT_TRUE(std::any_of(res->Uitleg.cbegin(), res->Uitleg.cend(), [](const QString &aRegel) {
                return aRegel.contains(QStringLiteral("is een bedrag van € 17.000 buiten beschouwing van de "
                                                      "financieringslast gehouden"));
            })) << maximaal->Grid().Cel(mkProduct, r).toStdString();
        }
    }
    EXPECT_GE(metMaximum.size(), 3) << m1Samenvatting().toStdString();
    for (const char *lener : {"KL", "OB", "NR"})
        EXPECT_TRUE(metMaximum.contains(QLatin1String(lener))) << lener << ": " << m1Samenvatting().toStdString();
    // A calculation the adviser makes new takes the offer rate as the
    // passing rate: Oranjebank tests without its day-rate surcharge.
    if (const MaximaalCalculationResultT *ob = maximaal->Resultaat(QStringLiteral("OB"))) {
        const QStringList opslagen = ob->RenteOpslagTeksten.value_or(QStringList());
        EXPECT_TRUE(opslagen.contains(QStringLiteral("Offerterente = passeerrente"))) << opslagen.join('|').toStdString();
        EXPECT_FALSE(std::any_of(opslagen.cbegin(), opslagen.cend(), [](const QString &aRegel) {
            return aRegel.startsWith(QStringLiteral("Renteopslag dagrente"));
        })) << opslagen.join('|').toStdString();
    } else {
        ADD_FAILURE() << "no result for Oranjebank: " << m1Samenvatting().toStdString();
    }

    // The adviser takes the first lender that accepts the loan.
    dashboard_walk::kiesArrangement(*this);
    ASSERT_TRUE(maximaal->Mogelijk()) << maximaal->GekozenId().toStdString() << ": " << m1Samenvatting().toStdString();
    const QString gekozen = maximaal->GekozenId();
    double m1Inkomen = 0;
    if (const MaximaalCalculationResultT *res = maximaal->Resultaat(gekozen))
        m1Inkomen = res->MaxLeningInkomen();
    forward();

    // C.1 with one annuity part of the lender; its C.2 as proposed; the
    // construction's check accepts it without "Negeer deze validaties".
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << meldingen().toStdString();
    ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty()) << gekozen.toStdString();
    schermafdruk(QStringLiteral("-07-c1"));
    veeg(QStringLiteral("-07-c1"));
    forward();
    // What C.2 shows of each loan part: its box-1 and box-3 amounts.
    double leningdelen = 0;
    for (int i = 0; i < 6 && page<LeningdeelPageControllerT>(); ++i) {
        LeningdeelViewPlaneT &c2 = page<LeningdeelPageControllerT>()->Plane();
        leningdelen += c2.edtBedragBox1->GetValue() + c2.edtBedragBox3->GetValue();
        schermafdruk(QStringLiteral("-08-c2-%1").arg(i));
        veeg(QStringLiteral("-08-c2-%1").arg(i));
        forward();
    }
    constructie_walk::voorbijNormtoets(*this);
    auto *validatie = page<ConstructieValidatiePageControllerT>();
    if (validatie) {
        schermafdruk(QStringLiteral("-09-validatie"));
        veeg(QStringLiteral("-09-validatie"));
        EXPECT_LT(validatie->Nivo(), 2) << validatie->LijstTeksten().join('|').toStdString();
        EXPECT_FALSE(validatie->Plane().chkNegeerValidatie->GetValue());
        dialogs.clear();
        forward();
        EXPECT_NE(page<ConstructieValidatiePageControllerT>(), validatie)
            << "the check lets the loan through: " << meldingen().toStdString();
    }
    // The check passed: its page was not shown. The construction ends with
    // the report-advice page; without the AFM checklists the results follow.
    EXPECT_EQ(page<ConstructieValidatiePageControllerT>(), nullptr);
    // NHB.1 when the office's association link is on; when the client
    // profile asks the quality-mark motivation: Km.1, Km.3.
    constructie_walk::voorbijNatHypBond(*this);
    constructie_walk::voorbijKeurmerk(*this);
    ASSERT_TRUE(constructie_walk::voorbijRapportage(*this)) << waar();
    // With the fee financed through EDR Works, EDR.1 follows, which lets
    // nobody on without a credit check: the adviser leaves it for later and
    // picks the tab "Resultaten".
    if (page<EDRcreditcheckPageControllerT>()) {
        schermafdruk(QStringLiteral("-10-edr1"));
        selectTab(tabResultaten);
    }
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(rsb, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabResultaten);
    schermafdruk(QStringLiteral("-10-rsb1"));
    veeg(QStringLiteral("-10-rsb1"));

    // The application: the office's details in the office settings, then
    // "Volgende" to HDN.4 and its create button.
    const std::optional<HDNArrangementT> arrangement = HDNVerzendDienstenT{}.metStandaarden().arrangement(gekozen);
    ASSERT_TRUE(arrangement.has_value()) << gekozen.toStdString();
    fKantoor.emplace();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, arrangement->geldverstrekkerNaam));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    // The send group shows with the HDN validation on: the adviser goes to
    // the dossier page ("|<"), switches it on in the menu "HDN" and picks
    // the tab "HDN".
    EXPECT_TRUE(wizard->View()->HomeButton()->isVisibleTo(wizard->View())) << "the advice wizard has its first tab";
    dialogs.addAnswer(IDYES);
    wizard->View()->HomeButton()->click();
    run();
    ASSERT_NE(dynamic_cast<NewDossierMainPageControllerT *>(wizard->CurrentPage()), nullptr) << meldingen().toStdString();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::zetHDNValidatieAan(*this));
    dialogs.clear();
    pickAndGoForward(DossierNode::kAdviesItem);
    selectTab(tabHDN);
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    schermafdruk(QStringLiteral("-11-hdn4"));
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const int historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    // The copy the writer keeps in the dossier's own HDN folder goes with
    // the walk, as the placed file does.
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(dossier));
    // The first press asks what HDN needs and the purchase did not: the
    // home's postcode and year of construction, the present mortgage's
    // number. "Ja" to the first leads to tab "Onderpand", where the adviser
    // types them; "Volgende" leads back to HDN.4.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    for (int i = 0; i < 6; ++i)
        dialogs.addAnswer(IDNO);
    QAbstractButton *knop = hdn_aanvraag::aanmaakKnop(*this);
    ASSERT_NE(knop, nullptr);
    knop->click();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("het hypotheeknummer bij de huidige geldgever op te geven")))
        << meldingen().toStdString();
    EXPECT_EQ(outdir.entryList({QStringLiteral("*.xml")}, QDir::Files), voor);
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabOnderpand);
    bool nummer = false;
    bool woningAangevuld = false;
    for (int i = 0; i < 12 && wizard->View()->Tabs()->currentIndex() == tabOnderpand; ++i) {
        if (auto *koop = page<HSKoopGegevensPageControllerT>(); koop && !nummer) {
            typeTekst(*koop->Plane().HypotheekNummer, QStringLiteral("H-2017-0042"));
            nummer = true;
        }
        if (auto *nieuweWoning = page<OnderpandItemPageControllerT>(); nieuweWoning && !woningAangevuld) {
            OnderpandViewPlaneT &w = nieuweWoning->Plane();
            typeTekst(*w.Postcode, QStringLiteral("3512AB"));
            w.Bouwjaar->SetValue(1998);
            w.Bouwjaar->DoChange();
            w.Bouwjaar->DoExit();
            if (w.TaxatieVia->IsEmpty()) {
                w.TaxatieVia->SetValue(0);
                w.TaxatieVia->DoChange();
            }
            woningAangevuld = true;
        }
        // The whole profit of the sale goes into the home bought: no
        // owner-occupied home reserve.
        if (auto *ewr = page<EWRPageControllerT>(); ewr && ewr->Plane().Persoon(0).reserve->IsEmpty())
            typeEnVerlaat(*ewr->Plane().Persoon(0).reserve, 0.0);
        const WizardPageControllerT *voor = wizard->CurrentPage();
        dialogs.clear();
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NE(wizard->CurrentPage(), voor) << meldingen().toStdString();
    }
    EXPECT_TRUE(nummer && woningAangevuld) << meldingen().toStdString();
    // The road back to HDN.4 passes EDR.1, which waits for the credit check
    // the adviser leaves for later: she picks the tab "HDN" again.
    if (fEDR)
        selectTab(tabHDN);
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    dialogs.clear();
    knop = hdn_aanvraag::aanmaakKnop(*this);
    ASSERT_NE(knop, nullptr);
    knop->click();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesGeplaatstBericht(demonstratie, voor, *hdn, geplaatst));
    EXPECT_TRUE(geplaatst.bytes.contains("<Koopsom>400000.00</Koopsom>")) << geplaatst.bytes.left(3000).toStdString();
    // What the adviser typed on the household's tabs and in the office
    // settings stands in the message.
    for (const char *regel : {"<AchterNaam>Jansen</AchterNaam>", "<VoorNaam>Eva</VoorNaam>",
                              "<BrutoInkPerJaar>58320.00</BrutoInkPerJaar>", "<Werkgever>Provincie Utrecht</Werkgever>",
                              "<SaldoBestaandeHyp>200000.00</SaldoBestaandeHyp>",
                              "<NrBestaandeHyp>H-2017-0042</NrBestaandeHyp>",
                              "<TussenpersoonNr>TP-4711</TussenpersoonNr>"})
        EXPECT_TRUE(geplaatst.bytes.contains(regel)) << regel;
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty()) << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();

    // One loan: the fee of € 1.500 EDR Works pays is on H.2 beside the need
    // it left, and the need, the loan parts and the application's amounts
    // are the one amount the adviser asked.
    EXPECT_EQ(fH2EDR, QStringLiteral("€ -1.500")) << fH2EDR.toStdString();
    const auto axBedragen = [&](const char *anElement) {
        QStringList bedragen;
        const QRegularExpression e(QStringLiteral("<%1>([0-9.]+)</%1>").arg(QLatin1String(anElement)));
        for (auto it = e.globalMatch(QString::fromUtf8(geplaatst.bytes)); it.hasNext();)
            bedragen << it.next().captured(1);
        return bedragen;
    };
    ASSERT_EQ(axBedragen("HypotheekBedrag").size(), 1);
    double axDelen = 0;
    for (const QString &bedrag : axBedragen("LeningDeelBedrag"))
        axDelen += bedrag.toDouble();
    const struct
    {
        const char *waar;
        double bedrag;
    } feiten[] = {
        {"H.2 Totale financieringsbehoefte", BedragUitTekst(fH2Totaal)},
        {"C.2 leningdelen", leningdelen},
        {"AX HypotheekBedrag", axBedragen("HypotheekBedrag").first().toDouble()},
        {"AX LeningDeelBedrag", axDelen},
    };
    for (const auto &feit : feiten)
        EXPECT_DOUBLE_EQ(feit.bedrag, 210000) << feit.waar << " (H.2: " << fH2Totaal.toStdString() << ")";
    // The personal financial advice made on the tab "Rapportage" says it
    // in its text: the financing need with the fee EDR Works pays, the
    // mortgage amount, the amount the maximum was tested for and the loan
    // part. With every chapter the set-up's table states the need once
    // (label and amount are paragraphs of their cells, one after the other);
    // the new mortgage's summary does not repeat it.
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << meldingen().toStdString();
    const QStringList tekst = pfa_document::alineas(docx_test::deel(docx, QStringLiteral("word/document.xml")));
    const double eigen = wizard->GetBerekeningItem()->getEigenMiddelen();
    const auto naKop = [&tekst](const QString &aKop, int aVanaf, int anAfstand) {
        const qsizetype kop = tekst.indexOf(aKop, aVanaf);
        return kop >= 0 ? tekst.value(kop + anAfstand) : QString();
    };
    const std::pair<QString, QString> opzet[] = {
        {QStringLiteral("Financieringsbehoefte"), FormatBedrag(true, true, false, 210000 + eigen + 1500)},
        {QStringLiteral("Gefinancieerd via EDR Works"), QStringLiteral("€ 1.500,-")},
        {QStringLiteral("Gewenst hypotheekbedrag"), QStringLiteral("€ 210.000,-")},
    };
    for (const auto &[label, bedrag] : opzet)
        EXPECT_EQ(naKop(label, 0, 1).toStdString(), bedrag.toStdString())
            << label.toStdString() << " in " << tekst.filter(QStringLiteral("edrag")).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.filter(QRegularExpression(QStringLiteral("^(Totaal|Hypotheekbedrag):"))).isEmpty())
        << "the need twice: " << tekst.filter(QStringLiteral("edrag")).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Benodigd hypotheekbedrag box 1:€ 210.000,-")))
        << tekst.filter(QStringLiteral("edrag")).join(QLatin1Char('|')).toStdString();
    // The maximum by income of the advice's lender, as M.1 gave it: the
    // document's table has the header row, then the lender's row.
    const qsizetype kop = tekst.indexOf(QStringLiteral("Max bedrag (inkomen)"));
    ASSERT_GE(kop, 0) << tekst.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(tekst.value(kop + 3), QStringLiteral("Toets-rente")) << tekst.mid(kop, 10).join(QLatin1Char('|')).toStdString();
    ASSERT_GT(m1Inkomen, 0);
    EXPECT_EQ(tekst.value(kop + 8), pfa_document::alsBedrag(m1Inkomen)) << tekst.mid(kop, 10).join(QLatin1Char('|')).toStdString();
    // Own means, counted once. The client brings in € 53.014 of own money
    // (H.2) and the € 150.000 the sale leaves, € 203.014 in all; the own
    // money takes her savings of € 40.367 whole (53.014 > 40.367), so that
    // after the advice she owns the home bought and no savings: the assets
    // after the advice are the home's € 400.000, where they are € 350.000
    // + € 40.367 = € 390.367 now.
    const qsizetype naAdvies = tekst.lastIndexOf(QStringLiteral("Eigen vermogen na het advies"));
    const qsizetype nu = tekst.indexOf(QStringLiteral("Eigen vermogen nu"), 10);
    const double eigenMiddelen = wizard->GetBerekeningItem()->getEigenMiddelen();
    EXPECT_DOUBLE_EQ(fH2EigenGeld, 53014);
    EXPECT_DOUBLE_EQ(eigenMiddelen, 203014);
    const struct
    {
        const char *waar;
        QString gelezen;
        QString verwacht;
    } eigenFeiten[] = {
        {"H.2 Eigen geld", FormatBedrag(true, true, false, fH2EigenGeld), QStringLiteral("€ 53.014,-")},
        {"document Verlaging door eigen vermogen", naKop(QStringLiteral("Verlaging door eigen vermogen"), 0, 1),
         QStringLiteral("€ 53.014,-")},
        {"AX EigenMiddelen", axBedragen("EigenMiddelen").value(0), QStringLiteral("203014.00")},
        {"AX IngebEigenMiddelen", axBedragen("IngebEigenMiddelen").value(0), QStringLiteral("203014.00")},
        // Own money, the sale's reserve and the fee EDR Works pays.
        {"document Totaal ingebracht vermogen", naKop(QStringLiteral("Totaal ingebracht vermogen"), 0, 1),
         FormatBedrag(true, true, false, eigenMiddelen + 1500)},
        {"document eigen geld na het advies",
         tekst.filter(QRegularExpression(QStringLiteral("^In de financiering brengt u "))).value(0),
         QStringLiteral("In de financiering brengt u € 53.014 eigen geld in.")},
        {"document spaargeld na het advies",
         tekst.filter(QRegularExpression(QStringLiteral("^Van uw spaargeld en beleggingen "))).value(0),
         QStringLiteral("Van uw spaargeld en beleggingen van € 40.367 houdt u na het advies € 0 over als buffer "
                        "voor tegenvallers.")},
        {"document bezit nu", naKop(QStringLiteral("Bezit"), int(nu), 1), QStringLiteral("€ 390.367")},
        {"document bezit na het advies", naKop(QStringLiteral("Bezit"), int(naAdvies), 1), QStringLiteral("€ 400.000")},
    };
    ASSERT_GE(naAdvies, 0);
    ASSERT_GE(nu, 0);
    for (const auto &feit : eigenFeiten)
        EXPECT_EQ(feit.gelezen.toStdString(), feit.verwacht.toStdString()) << feit.waar;
    const QStringList delen = tekst.filter(QRegularExpression(QStringLiteral("^leningdeel - € ")));
    ASSERT_EQ(delen.size(), 1) << tekst.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(delen.first().startsWith(QStringLiteral("leningdeel - € 210.000, "))) << delen.first().toStdString();
    const HDNStatusHistoryArrayFieldT &rijen = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory;
    ASSERT_GT(rijen.getCount(), historie);
    const HDNStatusHistoryItemDataT &rij = rijen.getStatusHistory(rijen.getCount() - 1);
    EXPECT_EQ(rij.Status.getDisplayName(), QStringLiteral("Offerte aanvraag klaargezet"));
    // The row names the adviser logged in and the message placed.
    EXPECT_EQ(rij.Persoon.getValue(), EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    EXPECT_FALSE(rij.Persoon.getValue().isEmpty());
    EXPECT_TRUE(rij.Document.getValue().contains(QFileInfo(geplaatst.naam).completeBaseName()))
        << rij.Document.getValue().toStdString();
}

// The self-employed single buyer of the issue, typed on the tabs of a new
// calculation: a carpenter with profits of € 58.000, € 64.000 and € 70.000
// over the last three years, renting, with € 40.000 of savings, buys an
// existing home of € 380.000 without NHG, € 40.000 of own money put in.
// M.1 tests the average of the three profits, € 64.000 (never above the
// last year's); Kustlicht lends less on that income than the loan, and the
// adviser overrides the construction's check and motivates the excess. The
// loan, the own means before and after the advice and Kustlicht's maximum
// by income then read the same on H.2, C.2, M.1, in the check, in the
// personal financial advice and in the AX placed for HDN.
class ProgramZelfstandigeWalk : public ProgramAankoopWalkVanafNieuwDossier
{
protected:
    // Tab "Inkomen": on I.1 the salary unticked and the business ticked,
    // on Z.1 the three years' profits, the start and the kind of business
    // and the occupation.
    void typZelfstandigInkomen()
    {
        selectTab(tabInkomen);
        auto *spec = page<SpecBox1Box3PageControllerT>();
        ASSERT_NE(spec, nullptr);
        const SpecBox1Box3ViewPlaneT::KolomT &k = spec->Plane().Kolom(0);
        for (BooleanControlAdapterT *loon : k.loon)
            veld_invoer::vink(*loon, false);
        veld_invoer::vink(*k.zelfstandige, true);
        // Fifteen years of work since 1998.
        if (k.arbeidsverleden->GetEnabled()) {
            k.arbeidsverleden->SetValue(15);
            k.arbeidsverleden->DoChange();
            k.arbeidsverleden->DoExit();
        }
        for (int stap = 0; stap < 12 && wizard->View()->Tabs()->currentIndex() == tabInkomen; ++stap) {
            if (auto *z1 = page<ZelfstandigInkomenPageControllerT>()) {
                const ZelfstandigInkomenViewPlaneT::KolomT &z = z1->Plane().Kolom(0);
                typeEnVerlaat(*z.bedrag1, 58000);
                typeEnVerlaat(*z.bedrag2, 64000);
                typeEnVerlaat(*z.bedrag3, 70000);
                typeEnVerlaat(*z.prognose, 70000);
                z.pensioenLeeftijd->SetValue(68);
                z.pensioenLeeftijd->DoChange();
                z.pensioenLeeftijd->DoExit();
                const PageFormControlsT &c = z1->Plane().Form().Controls();
                c.get<QComboBox>(QStringLiteral("cmbxClientSoortOnderneming"))
                    ->setCurrentText(QStringLiteral("ZZP (Zelfstandige zonder personeel)"));
                c.get<QComboBox>(QStringLiteral("cmbxClientRechtsVorm"))->setCurrentText(QStringLiteral("Eenmanszaak"));
                // The occupation, from the table the combo offers.
                c.get<QComboBox>(QStringLiteral("cmbxClientBeroep"))->setCurrentText(QStringLiteral("Timmerman"));
                z.startdatum->SetValue(MakeDate(1, 1, 2012));
                z.startdatum->DoChange();
                typeTekst(*z.naam, QStringLiteral("Timmerbedrijf Jansen"));
                schermafdruk(QStringLiteral("-zelfstandig-z1"));
            }
            WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << meldingen().toStdString() << " op "
                                                    << voor->GetView().Plane().getPageCode().toStdString();
        }
        ASSERT_NE(wizard->View()->Tabs()->currentIndex(), tabInkomen) << meldingen().toStdString();
    }
};

TEST_F(ProgramZelfstandigeWalk, TheLoanOwnMeansAndMaximumReadTheSameOnThePagesInTheCheckAndInTheDocument)
{
    fZonderNHG = true;
    fEigenGeld = 40000;
    // The advice fee of € 2.500 is paid through EDR Works.
    fEDR = true;
    fAdviesvergoeding = 2500;
    ASSERT_NO_FATAL_FAILURE(zetEDRWorksAan());
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
    ASSERT_NO_FATAL_FAILURE(typZelfstandigInkomen());
    ASSERT_NO_FATAL_FAILURE(typSpaargeld(40000));
    ASSERT_NO_FATAL_FAILURE(woning_invoer::typHuidigeWoning(*this, woning_invoer::huurwoningDeVries()));
    const QString omschrijving = QStringLiteral("Aankoop bestaande woning zonder NHG");
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
    ASSERT_NO_FATAL_FAILURE(kiesAdvies(QStringLiteral("btnBestaandeBouw")));
    auto *woning = page<OnderpandItemPageControllerT>();
    ASSERT_NE(woning, nullptr) << meldingen().toStdString();
    woning_invoer::GekochteWoningT gekocht = woning_invoer::kerkstraatUtrecht();
    gekocht.marktwaarde = 380000;
    ASSERT_NO_FATAL_FAILURE(woning_invoer::vulGekochteWoning(*this, *woning, gekocht));
    forward();
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Kerkstraat 3 Utrecht")))
            keuze->KiesOnderpand(i);
    forward();
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 3, 2027)));
    ASSERT_NO_FATAL_FAILURE(vanH1NaarMaximaal());
    schermafdruk(QStringLiteral("-zelfstandig-m1"));
    auto *maximaal = page<MaximaalPageControllerT>();
    const MaximaalCalculationResultT *kl = maximaal->Resultaat(QStringLiteral("KL"));
    ASSERT_NE(kl, nullptr) << m1Samenvatting().toStdString();
    // The average of the three profits, not above the last year's.
    EXPECT_TRUE(kl->InkomenUitleg.join(QLatin1Char('\n')).contains(QStringLiteral("Totaal toetsinkomen cliënt: € 64.000")))
        << kl->InkomenUitleg.join(QLatin1Char('|')).toStdString();
    const double m1Inkomen = kl->MaxLeningInkomen();
    ASSERT_GT(m1Inkomen, 0);
    // Kustlicht lends on the collateral up to its execution value, and less
    // on this income: the adviser takes it and goes beyond its norm.
    ASSERT_LT(m1Inkomen, kl->MaxLening()) << m1Samenvatting().toStdString();
    for (int r = 1; r < maximaal->RijAantal(); ++r)
        if (maximaal->Grid().Cel(mkID, r) == QLatin1String("KL"))
            maximaal->SelecteerRegel(r);
    dialogs.clear();
    forward();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << meldingen().toStdString();
    ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
    forward();
    double leningdelen = 0;
    for (int i = 0; i < 6 && page<LeningdeelPageControllerT>(); ++i) {
        LeningdeelViewPlaneT &c2 = page<LeningdeelPageControllerT>()->Plane();
        leningdelen += c2.edtBedragBox1->GetValue() + c2.edtBedragBox3->GetValue();
        forward();
    }
    // The construction's check refuses the loan on the home's value and
    // names the value's limit with the income's beside it; the adviser
    // overrides it and motivates the excess on the code-of-conduct page.
    QString validatieTekst;
    for (int i = 0; i < 3; ++i) {
        constructie_walk::voorbijNormtoets(*this);
        if (auto *validatie = page<ConstructieValidatiePageControllerT>()) {
            schermafdruk(QStringLiteral("-zelfstandig-validatie"));
            validatieTekst = validatie->LijstTeksten().join(QLatin1Char('|'));
            validatie->Plane().chkNegeerValidatie->SetValue(true);
            validatie->Plane().chkNegeerValidatie->DoChange();
            forward();
        }
    }
    constructie_walk::voorbijNatHypBond(*this);
    constructie_walk::voorbijKeurmerk(*this);
    ASSERT_TRUE(constructie_walk::voorbijRapportage(*this)) << meldingen().toStdString();
    // EDR.1 waits for the credit check, which the adviser leaves for later.
    if (page<EDRcreditcheckPageControllerT>())
        selectTab(tabResultaten);
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << meldingen().toStdString();
    const QStringList tekst = pfa_document::alineas(docx_test::deel(docx, QStringLiteral("word/document.xml")));
    // The document's maximum table: the header row, then Kustlicht's row.
    const qsizetype kop = tekst.indexOf(QStringLiteral("Max bedrag (inkomen)"));
    ASSERT_GE(kop, 0);
    ASSERT_EQ(tekst.value(kop + 4), QStringLiteral("Kustlicht Woonhypotheek")) << tekst.mid(kop, 12).join('|').toStdString();
    const auto naKop = [&tekst](const QString &aKop, qsizetype aVanaf) {
        const qsizetype k = tekst.indexOf(aKop, aVanaf);
        return k >= 0 ? tekst.value(k + 1) : QString();
    };
    const qsizetype naAdvies = tekst.lastIndexOf(QStringLiteral("Eigen vermogen na het advies"));
    ASSERT_GE(naAdvies, 0);

    // Each fact once, as the page, the check and the document read it. The
    // home of € 380.000 with its costs and the fee needs € 394.700; the fee
    // of € 2.500 EDR Works pays and the own money of € 40.000 (H.2) leave
    // € 352.200 to borrow, and the own money takes the savings of € 40.000
    // whole: after the advice the assets are the home alone.
    const QString bedrag = FormatBedrag(true, true, false, BedragUitTekst(fH2Totaal));
    const struct
    {
        const char *waar;
        QString gelezen;
        QString verwacht;
    } feiten[] = {
        {"H.2 Totale financieringsbehoefte", fH2Totaal, QStringLiteral("€ 352.200,00")},
        {"H.2 Gefinancieerd via EDR works", fH2EDR, QStringLiteral("€ -2.500")},
        // The set-up's table states the need once (label and amount are
        // paragraphs of their cells); the summary does not repeat it.
        {"document Gefinancieerd via EDR Works", naKop(QStringLiteral("Gefinancieerd via EDR Works"), 0),
         QStringLiteral("€ 2.500,-")},
        {"document Financieringsbehoefte", naKop(QStringLiteral("Financieringsbehoefte"), 0),
         QStringLiteral("€ 394.700,-")},
        {"document the need's lines beside the table",
         tekst.filter(QRegularExpression(QStringLiteral("^(Totaal|Hypotheekbedrag):"))).join(QLatin1Char('|')),
         QString()},
        {"C.2 leningdelen", FormatBedrag(true, true, false, leningdelen), bedrag},
        {"document Gewenst hypotheekbedrag", naKop(QStringLiteral("Gewenst hypotheekbedrag"), 0), bedrag},
        {"H.2 Eigen geld", FormatBedrag(true, true, false, fH2EigenGeld), QStringLiteral("€ 40.000,-")},
        {"document Verlaging door eigen vermogen", naKop(QStringLiteral("Verlaging door eigen vermogen"), 0),
         QStringLiteral("€ 40.000,-")},
        {"document bezit na het advies", naKop(QStringLiteral("Bezit"), naAdvies), QStringLiteral("€ 380.000")},
        {"validatie noemt de grens op de waarde en het veld",
         QString::number(int(validatieTekst.contains(QStringLiteral("Op de waarde van de woning is maximaal € ")))) +
             QString::number(int(validatieTekst.contains(QStringLiteral("controleer \"Marktwaarde:\" bij het onderpand")))),
         QStringLiteral("11")},
        {"validatie maximaal op het inkomen",
         validatieTekst.section(QStringLiteral("op het inkomen maximaal "), 1).section(QLatin1Char('|'), 0, 0),
         FormatBedragKaal(m1Inkomen, true) + QLatin1Char('.')},
        {"document Max bedrag (inkomen)", tekst.value(kop + 8), pfa_document::alsBedrag(m1Inkomen)},
    };
    for (const auto &feit : feiten)
        EXPECT_EQ(feit.gelezen.toStdString(), feit.verwacht.toStdString()) << feit.waar;

    // The application: the office's details, the HDN validation on, tab
    // "HDN" to HDN.4 and its create button; what HDN needs and the purchase
    // did not ask (the home's postcode and year of construction) is typed
    // on tab "Onderpand" where the first press leads.
    const std::optional<HDNArrangementT> arrangement = HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
    ASSERT_TRUE(arrangement.has_value());
    fKantoor.emplace();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, arrangement->geldverstrekkerNaam));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    dialogs.addAnswer(IDYES);
    wizard->View()->HomeButton()->click();
    run();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::zetHDNValidatieAan(*this));
    dialogs.clear();
    pickAndGoForward(DossierNode::kAdviesItem);
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(*wizard->GetDossierData()));
    bool geplaatstBericht = false;
    for (int poging = 0; poging < 3 && !geplaatstBericht; ++poging) {
        selectTab(tabHDN);
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
        dialogs.clear();
        dialogs.addAnswer(IDYES);
        for (int i = 0; i < 6; ++i)
            dialogs.addAnswer(IDNO);
        QAbstractButton *knop = hdn_aanvraag::aanmaakKnop(*this);
        ASSERT_NE(knop, nullptr);
        knop->click();
        run();
        geplaatstBericht = meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt"));
        for (int i = 0; i < 12 && wizard->View()->Tabs()->currentIndex() == tabOnderpand; ++i) {
            if (auto *nieuweWoning = page<OnderpandItemPageControllerT>()) {
                OnderpandViewPlaneT &w = nieuweWoning->Plane();
                if (w.Postcode->GetText().isEmpty())
                    typeTekst(*w.Postcode, QStringLiteral("3512AB"));
                if (w.Bouwjaar->IsEmpty()) {
                    w.Bouwjaar->SetValue(1998);
                    w.Bouwjaar->DoChange();
                    w.Bouwjaar->DoExit();
                }
                if (w.TaxatieVia->IsEmpty()) {
                    w.TaxatieVia->SetValue(0);
                    w.TaxatieVia->DoChange();
                }
            }
            WizardPageControllerT *hier = wizard->CurrentPage();
            dialogs.clear();
            dialogs.addAnswer(IDYES);
            forward();
            ASSERT_NE(wizard->CurrentPage(), hier) << meldingen().toStdString();
        }
    }
    ASSERT_TRUE(geplaatstBericht) << meldingen().toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesGeplaatstBericht(demonstratie, voor, *hdn, geplaatst));
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty()) << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
    // The AX carries the same loan and own means.
    const auto axBedragen = [&geplaatst](const char *anElement) {
        QStringList bedragen;
        const QRegularExpression e(QStringLiteral("<%1>([0-9.]+)</%1>").arg(QLatin1String(anElement)));
        for (auto it = e.globalMatch(QString::fromUtf8(geplaatst.bytes)); it.hasNext();)
            bedragen << it.next().captured(1);
        return bedragen.join(QLatin1Char(','));
    };
    const struct
    {
        const char *element;
        QString verwacht;
    } ax[] = {
        {"HypotheekBedrag", QStringLiteral("352200.00")},
        {"LeningDeelBedrag", QStringLiteral("352200.00")},
        {"EigenMiddelen", QStringLiteral("40000.00")},
        {"IngebEigenMiddelen", QStringLiteral("40000.00")},
        {"Koopsom", QStringLiteral("380000.00")},
    };
    for (const auto &veld : ax)
        EXPECT_EQ(axBedragen(veld.element).toStdString(), veld.verwacht.toStdString()) << veld.element;

    // The carpenter's occupation: no salary is ticked, so the empty salary
    // entry names none ("Geen beroep" went out before); the applicant and
    // the work situation of the business carry the occupation chosen on
    // Z.1, code and description of the HDN list ("Beroep onbekend" went out
    // before). Kustlicht takes the old work situation, whose only place for
    // the profits is their average; the three years have their place in the
    // incomes entity of the lenders that take it, not there.
    // The contact person is the adviser as the office settings name her.
    const auto axTeksten = [&geplaatst](const char *anElement) {
        QStringList teksten;
        const QRegularExpression e(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(anElement)));
        for (auto it = e.globalMatch(QString::fromUtf8(geplaatst.bytes)); it.hasNext();)
            teksten << it.next().captured(1);
        return teksten;
    };
    const QStringList beroepen = axTeksten("Beroep");
    // Once for the applicant, once for the work situation of the business.
    // The program's list of occupations is not the lenders' code list: the
    // choice goes out under "9999 overig" with its name.
    EXPECT_EQ(beroepen, (QStringList{QStringLiteral("9999 overig"), QStringLiteral("9999 overig")}))
        << beroepen.join('|').toStdString();
    EXPECT_EQ(axTeksten("BeroepsOmschr"), (QStringList{QStringLiteral("Timmerman"), QStringLiteral("Timmerman")}))
        << axTeksten("BeroepsOmschr").join('|').toStdString();
    EXPECT_EQ(axTeksten("BeroepsOmschrijving"), QStringList{QStringLiteral("Timmerman")})
        << axTeksten("BeroepsOmschrijving").join('|').toStdString();
    EXPECT_EQ(axBedragen("Inkomenzelfstandige").toStdString(), "64000.00");
    for (const char *jaar : {"Inkomen1jr", "Inkomen2jr", "Inkomen3jr"})
        EXPECT_TRUE(axTeksten(jaar).isEmpty()) << jaar;
    EXPECT_TRUE(axTeksten("AchterNaam").contains(QStringLiteral("Visser"))) << axTeksten("AchterNaam").join('|').toStdString();
    EXPECT_FALSE(axTeksten("AchterNaam").contains(QStringLiteral("Administrator")));
    EXPECT_FALSE(axTeksten("VoorLetters").contains(QStringLiteral("XXX")));
    // Joint and several liability as the adviser left the tick on HDN.1.
    const bool hoofdelijk = wizard->GetDossierData()
                                ->HuidigeSituatie.getHuidigeSituatie()
                                .AlgemeneGegevens.getAnalyseAlgemeen()
                                .ClientGegevens.HOHoofdAansprakelijk.getValue();
    EXPECT_EQ(axTeksten("HoofdAanspr"), QStringList{hoofdelijk ? QStringLiteral("J Ja") : QStringLiteral("N Nee")});
}

// A couple at and near the state pension refinance, typed on the tabs of a
// new calculation as the adviser does: Anna (born 03-02-1966) earns
// € 48.148,15 a year with 8 % holiday pay (€ 52.000); Gerrit (born
// 21-07-1958, state pension since July 2025) is retired with a pension of
// € 15.000 a year from 01-12-2024, typed in the field "Pensioen jaarinkomen
// (Excl. AOW)" of his income page; their € 210.000 at Kustlicht is
// refinanced from 01-04-2027. The shipped state pension of a person with a
// partner is (1.122,12 + 76,10) x 12 = € 14.378,64 a year (1 January 2026).
class ProgramPensioenWalk : public ProgramAankoopWalkVanafNieuwDossier
{
protected:
    // The household typed on its tabs, the refinancing chosen on the
    // dashboard, H.1 and the pages after it to M.1.
    void naarMaximaal()
    {
        inkomen_invoer::BaanT salaris = inkomen_invoer::eva();
        salaris.bedrag = 48148.15;
        salaris.termijn = QStringLiteral("Jaar");
        salaris.vakantiegeld = 8.0;
        inkomen_invoer::BaanT pensioen;
        pensioen.soort = QStringLiteral("Pensioen");
        pensioen.pensioen = 15000;
        pensioen.inDienst = MakeDate(1, 12, 2024);
        pensioen.werkgever = QStringLiteral("Pensioenfonds Zorg");
        pensioen.plaats = QStringLiteral("Zeist");
        pensioen.proeftijd.clear();
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::echtpaarDeBoer()));
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {salaris}, {pensioen}));
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typHuidigeWoning(*this, woning_invoer::koopwoningDeBoer()));
        const QString omschrijving = QStringLiteral("Oversluiten 2027 nieuwe geldverstrekker");
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
        ASSERT_NO_FATAL_FAILURE(kiesAdvies(QStringLiteral("btnOversluiten")));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
        keuze->KiesOnderpand(0);
        keuze->KiesMutatie(4);
        forward();
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 4, 2027)));
        ScenarioSelectieViewPlaneT &h1 = page<ScenarioSelectiePageControllerT>()->Plane();
        h1.cbDoelstellingOversluiten->SelectFirst();
        h1.memoRedenOversluiten->SetText(QStringLiteral("Lagere rente"));
        schermafdruk(QStringLiteral("-pensioen-h1"));
        ASSERT_NO_FATAL_FAILURE(vanH1NaarMaximaal());
        schermafdruk(QStringLiteral("-pensioen-m1"));
    }

    // From M.1 the first lender that accepts the loan, one annuity part of
    // its own as proposed, through the construction's checks to the tab
    // "Resultaten".
    void vanMaximaalNaarResultaten()
    {
        dashboard_walk::kiesArrangement(*this);
        forward();
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << meldingen().toStdString();
        ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
        forward();
        for (int i = 0; i < 6 && page<LeningdeelPageControllerT>(); ++i)
            forward();
        constructie_walk::voorbijNormtoets(*this);
        if (page<ConstructieValidatiePageControllerT>()) {
            dialogs.clear();
            forward();
        }
        constructie_walk::voorbijNatHypBond(*this);
        constructie_walk::voorbijKeurmerk(*this);
        ASSERT_TRUE(constructie_walk::voorbijRapportage(*this)) << meldingen().toStdString();
        if (!page<ResultaatScenarioBasePageControllerT>())
            selectTab(tabResultaten);
        ASSERT_NE(page<ResultaatScenarioBasePageControllerT>(), nullptr) << meldingen().toStdString();
    }
};

TEST_F(ProgramPensioenWalk, TheRetiredPartnersPensionAndStatePensionCountAtM1AndAtTheClientsStatePensionDate)
{
    ASSERT_NO_FATAL_FAILURE(naarMaximaal());

    // Every lender with rules counts his pension and state pension:
    // 15.000 + 14.378,64 = € 29.379.
    auto *maximaal = page<MaximaalPageControllerT>();
    int metRegels = 0;
    int metDaling = 0;
    for (int r = 1; r < maximaal->RijAantal(); ++r) {
        const QString id = maximaal->Grid().Cel(mkID, r);
        const MaximaalCalculationResultT *res = maximaal->Resultaat(id);
        if (!res || res->InkomenUitleg.isEmpty())
            continue;
        ++metRegels;
        const QString inkomen = res->InkomenUitleg.join(QLatin1Char('\n'));
        EXPECT_TRUE(inkomen.contains(QStringLiteral("Totaal toetsinkomen partner: € 29.379"))) << id.toStdString()
                                                                                          << inkomen.toStdString();
        EXPECT_TRUE(inkomen.contains(QStringLiteral("Totaal toetsinkomen cliënt: € 52.000"))) << id.toStdString();
        // At her state-pension date (01-05-2033, 78 months on) she keeps her
        // own state pension, he his pension and state pension.
        const QString uitleg = res->Uitleg.join(QLatin1Char('\n'));
        if (uitleg.contains(QStringLiteral("VERMINDERD INKOMEN"))) {
            ++metDaling;
            EXPECT_TRUE(uitleg.contains(QStringLiteral("Over 78 maanden"))) << id.toStdString() << uitleg.toStdString();
            EXPECT_TRUE(uitleg.contains(QStringLiteral("Voor de cliënt geldt op dat moment een inkomen van € 14.379")))
                << id.toStdString() << uitleg.toStdString();
            EXPECT_TRUE(
                uitleg.contains(QStringLiteral("Voor de partner geldt op dat moment een inkomen van € 29.379")))
                << id.toStdString() << uitleg.toStdString();
            static const QRegularExpression maximum(
                QStringLiteral("Met dit inkomen is een maximale hypotheek mogelijk van € ([0-9.]+)<"));
            const QRegularExpressionMatch m = maximum.match(uitleg);
            ASSERT_TRUE(m.hasMatch()) << id.toStdString() << uitleg.toStdString();
            const int later = m.captured(1).remove(QLatin1Char('.')).toInt();
            EXPECT_GT(later, 150000) << id.toStdString();
            // A warning names the mortgage asked (the loan with the costs
            // financed beside it) and by how much it exceeds that maximum.
            if (res->StatusTekst == QStringLiteral("Pas op, verminderd inkomen")) {
                static const QRegularExpression gevraagd(
                    QStringLiteral("De gewenste hypotheek is € ([0-9.]+), dat is € ([0-9.]+) meer dan met dit inkomen "
                                   "mogelijk is"));
                const QRegularExpressionMatch g = gevraagd.match(uitleg);
                ASSERT_TRUE(g.hasMatch()) << id.toStdString() << uitleg.toStdString();
                const int hypotheek = g.captured(1).remove(QLatin1Char('.')).toInt();
                EXPECT_GE(hypotheek, 210000) << id.toStdString();
                EXPECT_NEAR(g.captured(2).remove(QLatin1Char('.')).toInt(), hypotheek - later, 1) << id.toStdString();
            }
        }
    }
    EXPECT_GE(metRegels, 2) << m1Samenvatting().toStdString();
    EXPECT_GE(metDaling, 1) << m1Samenvatting().toStdString();
    EXPECT_GE(lendersMetMaximum().size(), 1) << m1Samenvatting().toStdString();
}

// The figures of 2026 the program ships (CIJFERS.INI), as the hand
// calculations below use them.
namespace cijfers2026 {
constexpr double kSchijf1Grens = 38883;         // _Schijf1BelastbareSom2001
constexpr double kTariefAOW1 = 0.1785;          // _Schijf1AOWPercentage2001
constexpr double kAOWPremie1 = 0.1790;          // _Schijf1BelastingPercentage2001
constexpr double kTarief2 = 0.3756;             // _Schijf2AOWPercentage2001
constexpr double kAHKMax = 3115;                // _AlgemeneHeffingskortingMax
constexpr double kAHKAfbouwVanaf = 29736;       // _AlgemeneHeffingskortingAfbouwVanaf
constexpr double kAHKAfbouw = 0.06398;          // _AlgemeneHeffingskortingAfbouwPercentage
constexpr double kAHKMaxAOW = 1556;             // _AlgemeneHeffingskortingMaxAOW
constexpr double kAKGrens1 = 11965;             // _ArbeidskortingOpbouwGrens1
constexpr double kAKBasis2 = 996, kAKPct2 = 0.31009;
constexpr double kAKBasis2AOW = 498, kAKPct2AOW = 0.15483;
constexpr double kAKMax = 5685, kAKAfbouwVanaf = 45592, kAKAfbouw = 0.0651;
constexpr double kOuderenkorting = 2067;        // _OuderenkortingMax (income below 46.002)
constexpr double kForfait = 0.0035;             // _HuurwaardeSchijf5Percentage2001
constexpr double kAOWSamen = 13465.44 + 913.20; // a person with a partner, a year
} // namespace cijfers2026

// The same walk on to the results: Anna's salary stops where her state
// pension starts (01-05-2033: 4 months of salary, 8 of state pension), the
// notional rental value of their home (WOZ € 430.000) stands in the tax
// tab's own-home line, each year's tax follows from the shipped 2026 figures
// by hand, and the results' year table runs to the new loan's last year.
TEST_F(ProgramPensioenWalk, TheYearOverviewCountsEachIncomeOnceAndTaxesItByTheShippedFigures)
{
    using namespace cijfers2026;
    ASSERT_NO_FATAL_FAILURE(naarMaximaal());
    ASSERT_NO_FATAL_FAILURE(vanMaximaalNaarResultaten());
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    schermafdruk(QStringLiteral("-pensioen-rsb1"));

    // The year table: from the year the advice starts (2027) to the last
    // month of the 30-year loan from 01-04-2027 (March 2057); its amounts
    // with the thousands point.
    QAbstractItemModel *jaren = rsb->Plane().Grid->Tabel()->model();
    ASSERT_GT(jaren->rowCount(), 0) << rsb->Fout().toStdString();
    EXPECT_TRUE(jaren->index(0, 0).data().toString().startsWith(QStringLiteral("2027")))
        << jaren->index(0, 0).data().toString().toStdString();
    EXPECT_TRUE(jaren->index(jaren->rowCount() - 1, 0).data().toString().startsWith(QStringLiteral("2057")))
        << jaren->index(jaren->rowCount() - 1, 0).data().toString().toStdString();
    EXPECT_EQ(jaren->rowCount(), 31);
    int hypKolom = -1;
    for (int k = 0; k < jaren->columnCount(); ++k)
        if (jaren->headerData(k, Qt::Horizontal).toString() == QStringLiteral("Hyp."))
            hypKolom = k;
    ASSERT_GE(hypKolom, 0);
    static const QRegularExpression metPunt(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    EXPECT_TRUE(metPunt.match(jaren->index(1, hypKolom).data().toString()).hasMatch())
        << jaren->index(1, hypKolom).data().toString().toStdString();

    // JR.1 of 2027 and of 2033, each on its income and its tax tab.
    struct JaarT
    {
        QStringList inkomen;
        QStringList belasting;
    };
    std::map<int, JaarT> gelezen;
    const auto regels = [](QTableWidget &aGrid, int aJaar) {
        QStringList uit;
        int kolom = -1;
        for (int k = 0; k < aGrid.columnCount(); ++k)
            if (aGrid.item(0, k) && aGrid.item(0, k)->text() == QString::number(aJaar))
                kolom = k;
        for (int r = 1; r < aGrid.rowCount() && kolom >= 0; ++r) {
            const QTableWidgetItem *label = aGrid.item(r, 1);
            const QTableWidgetItem *cel = aGrid.item(r, kolom);
            uit << (label ? label->text().trimmed() : QString()) + QLatin1Char('=') + (cel ? cel->text() : QString());
        }
        return uit;
    };
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        QApplication::processEvents();
        auto *venster = qobject_cast<TResultaatJaarOverzichtForm *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        for (int jaar : {2027, 2033}) {
            venster->cxTrackBar1->setValue(jaar);
            venster->pgctrl->setCurrentWidget(venster->tbshtInkomstenUitgaven);
            QApplication::processEvents();
            gelezen[jaar].inkomen = regels(*venster->grdInkomstenUitgavenOverzicht, jaar);
            venster->pgctrl->setCurrentWidget(venster->tbshtBelasting);
            QApplication::processEvents();
            // The adviser opens the client's own-home line with a double
            // click to see what it holds.
            QTableWidget *grid = venster->grdBelastingOverzicht;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 1) &&
                    grid->item(r, 1)->text().trimmed() == QStringLiteral("Niet-persoonlijke inkomensbestanddelen")) {
                    if (grid->item(r, 0) && grid->item(r, 0)->text().contains(QLatin1Char('+'))) {
                        grid->setCurrentCell(r, 1);
                        emit grid->cellDoubleClicked(r, 1);
                        QApplication::processEvents();
                    }
                    break;
                }
            gelezen[jaar].belasting = regels(*grid, jaar);
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            if (!file.isEmpty())
                venster->grab().save(QString(file).replace(QStringLiteral(".png"),
                                                           QStringLiteral("-pensioen-jr1-%1.png").arg(jaar)));
        }
        return int(QDialog::Accepted);
    });
    qobject_cast<QPushButton *>(rsb->Plane().getForm().btnGetallen)->click();
    run();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("ResultaatJaarOverzichtForm")});
    // The year comparison holds both runs to the loan's last year.
    QStringList vergelijking;
    {
        ScopedFormRunnerT vergelijk([&](QDialog &aVenster) {
            QApplication::processEvents();
            auto *venster = qobject_cast<TResultaatJaarFormBase *>(&aVenster);
            if (!venster)
                return int(QDialog::Rejected);
            venster->cxTrackBar1->setValue(2057);
            venster->pgctrl->setCurrentWidget(venster->tbshtVermogen);
            QApplication::processEvents();
            vergelijking << venster->jaarEdit->text();
            QTableWidget *grid = venster->grdVermogenOverzicht;
            for (int r = 1; r < grid->rowCount(); ++r)
                if (grid->item(r, 1) && grid->item(r, 1)->text().trimmed() == QStringLiteral("Huidige woning"))
                    for (int k = 2; k < grid->columnCount(); ++k)
                        vergelijking << (grid->item(r, k) ? grid->item(r, k)->text() : QString());
            return int(QDialog::Accepted);
        });
        qobject_cast<QPushButton *>(rsb->Plane().getForm().btnVergelijk)->click();
        run();
    }
    EXPECT_EQ(vergelijking, (QStringList{QStringLiteral("2057"), QStringLiteral("€ 430.000"), QStringLiteral("€ 430.000")}));

    // A line of a person's part ("Cliënt" or "Partner", in that order) or of
    // the income table, as an amount; NaN when it is not there.
    const auto bedrag = [](const QStringList &aRegels, const QString &aRegel, int aDeel = 0) {
        int deel = -1;
        for (const QString &r : aRegels) {
            if (r.startsWith(QStringLiteral("Cliënt=")) || r.startsWith(QStringLiteral("Partner=")))
                ++deel;
            if (std::max(deel, 0) == aDeel && r.section(QLatin1Char('='), 0, 0) == aRegel) {
                QString tekst = r.section(QLatin1Char('='), 1);
                tekst.remove(QStringLiteral("€")).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
                bool ok = false;
                const double waarde = tekst.toDouble(&ok);
                return ok ? waarde : std::nan("");
            }
        }
        return std::nan("");
    };
    // The client's own-home line opened: what it adds and takes off.
    const auto eigenWoning = [&bedrag](const QStringList &aRegels) {
        const qsizetype van = aRegels.indexOf(QStringLiteral("Niet-persoonlijke inkomensbestanddelen="));
        double som = 0;
        for (qsizetype i = van + 1; van >= 0 && i < aRegels.size() && !aRegels[i].startsWith(QStringLiteral("Belastbaar"));
             ++i) {
            const QString naam = aRegels[i].section(QLatin1Char('='), 0, 0);
            // A line of another year's split stands empty in this one.
            const double waarde = bedrag(aRegels, naam);
            if (!std::isnan(waarde))
                som += naam.startsWith(QStringLiteral("BIJ")) ? waarde : -waarde;
        }
        return van >= 0 ? som : std::nan("");
    };
    const auto toon = [&gelezen](int aJaar) {
        return (gelezen[aJaar].inkomen + gelezen[aJaar].belasting).join(QLatin1Char('|')).toStdString();
    };
    const double forfait = kForfait * 430000; // 1.505
    const auto box1 = [](double aBelastbaar, double aPremieDeel) {
        const double tarief1 = kTariefAOW1 + aPremieDeel * kAOWPremie1;
        return std::min(aBelastbaar, kSchijf1Grens) * tarief1 + std::max(0.0, aBelastbaar - kSchijf1Grens) * kTarief2;
    };

    // 2027: every income for 12 months, the state pension with its holiday
    // allowance one line (14.378,64).
    {
        const QStringList &ink = gelezen[2027].inkomen;
        EXPECT_EQ(bedrag(ink, QStringLiteral("Loon cliënt")), 52000) << toon(2027);
        EXPECT_EQ(bedrag(ink, QStringLiteral("Pensioen partner")), 15000) << toon(2027);
        EXPECT_EQ(bedrag(ink, QStringLiteral("AOW partner")), std::round(kAOWSamen)) << toon(2027);
        EXPECT_TRUE(std::isnan(bedrag(ink, QStringLiteral("AOW cliënt")))) << toon(2027);
        const QStringList &bel = gelezen[2027].belasting;
        // Anna takes the whole own-home line this year: the notional rental
        // value of 430.000 x 0,35 % less the interest, and the lines add up.
        EXPECT_EQ(bedrag(bel, QStringLiteral("BIJ: Eigenwoningforfait (100%)")), std::round(forfait)) << toon(2027);
        const double eigen = eigenWoning(bel);
        const double belastbaar = bedrag(bel, QStringLiteral("Belastbaar bedrag"));
        EXPECT_NEAR(52000 + eigen, belastbaar, 1.0) << toon(2027);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Subtotaal belasting box I")), box1(belastbaar, 1.0), 1.0) << toon(2027);
        const double ahk = kAHKMax - kAHKAfbouw * (belastbaar - kAHKAfbouwVanaf);
        const double ak = kAKMax - kAKAfbouw * (52000 - kAKAfbouwVanaf); // 5.268
        EXPECT_NEAR(bedrag(bel, QStringLiteral("AF: Algemene heffingskorting")), ahk, 1.0) << toon(2027);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("AF: Arbeidskorting")), ak, 1.0) << toon(2027);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Totaal belasting")), box1(belastbaar, 1.0) - ahk - ak, 2.0)
            << toon(2027);
        // Gerrit: pension and state pension at the rate above the
        // state-pension age, his general and elderly credits: 1.621.
        const double zijnInkomen = 15000 + kAOWSamen;
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Persoonlijke inkomensbestanddelen"), 1), zijnInkomen, 1.0) << toon(2027);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Subtotaal belasting box I"), 1), box1(zijnInkomen, 0.0), 1.0)
            << toon(2027);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Totaal belasting"), 1),
                    box1(zijnInkomen, 0.0) - kAHKMaxAOW - kOuderenkorting, 1.0)
            << toon(2027);
    }

    // 2033, the year her state pension starts (01-05-2033, 67 years and 3
    // months after 03-02-1966): her salary for January to April, her state
    // pension for May to December, 12 months together; the state-pension
    // premium for 4 months.
    {
        const QStringList &ink = gelezen[2033].inkomen;
        const double salaris = 52000.0 * 4 / 12;   // 17.333
        const double aow = kAOWSamen * 8 / 12;     // 9.586
        EXPECT_EQ(bedrag(ink, QStringLiteral("Loon cliënt")), std::round(salaris)) << toon(2033);
        EXPECT_EQ(bedrag(ink, QStringLiteral("AOW cliënt")), std::round(aow)) << toon(2033);
        EXPECT_EQ(bedrag(ink, QStringLiteral("Pensioen partner")), 15000) << toon(2033);
        EXPECT_EQ(bedrag(ink, QStringLiteral("AOW partner")), std::round(kAOWSamen)) << toon(2033);
        const QStringList &bel = gelezen[2033].belasting;
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Persoonlijke inkomensbestanddelen")), salaris + aow, 1.0) << toon(2033);
        const double eigen = eigenWoning(bel);
        const double belastbaar = bedrag(bel, QStringLiteral("Belastbaar bedrag"));
        EXPECT_NEAR(salaris + aow + eigen, belastbaar, 1.0) << toon(2033);
        const double premie = 4.0 / 12;
        const double boxI = box1(belastbaar, premie); // 23,82 % in the first bracket
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Subtotaal belasting box I")), boxI, 1.0) << toon(2033);
        // The credits of the months before and after the state-pension date,
        // and the elderly credit of the whole year.
        const double ahk = premie * kAHKMax + (1 - premie) * kAHKMaxAOW;                 // 2.076
        const double ak = premie * (kAKBasis2 + kAKPct2 * (salaris - kAKGrens1)) +
                          (1 - premie) * (kAKBasis2AOW + kAKPct2AOW * (salaris - kAKGrens1)); // 1.773
        EXPECT_NEAR(bedrag(bel, QStringLiteral("AF: Algemene heffingskorting")), ahk, 1.0) << toon(2033);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("AF: Arbeidskorting")), ak, 1.0) << toon(2033);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("AF: Ouderenkorting")), kOuderenkorting, 1.0) << toon(2033);
        // The credits take the whole of the box-I tax: no tax is left, and
        // never less than none.
        EXPECT_EQ(bedrag(bel, QStringLiteral("Totaal belasting")), std::max(0.0, std::round(boxI - ahk - ak - kOuderenkorting)))
            << toon(2033);
        const double zijnBelastbaar = bedrag(bel, QStringLiteral("Belastbaar bedrag"), 1);
        EXPECT_NEAR(bedrag(bel, QStringLiteral("Totaal belasting"), 1),
                    box1(zijnBelastbaar, 0.0) - kAHKMaxAOW - kOuderenkorting, 1.0)
            << toon(2033);
    }
}

// The scenarios of the advice, from the dossier page's scenario node: after
// Anna's death (1 January 2028) Gerrit keeps his pension and gets the state
// pension of a single person, (15.000 + (1.637,57 + 106,55) x 12) / 12 =
// € 2.994 a month, and their net disposable income stays well above 0; in
// her disability no year's net disposable income is negative.
TEST_F(ProgramPensioenWalk, AfterTheClientsDeathOrDisabilityTheHouseholdKeepsItsIncome)
{
    ASSERT_NO_FATAL_FAILURE(naarMaximaal());
    ASSERT_NO_FATAL_FAILURE(vanMaximaalNaarResultaten());
    dialogs.addAnswer(IDYES);
    wizard->View()->HomeButton()->click();
    run();
    pick(DossierNode::kScenarioAdvies);
    ASSERT_TRUE(wizard->View()->ForwardButton()->isEnabled()) << meldingen().toStdString();
    forward();
    auto *rsb = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(rsb, nullptr) << meldingen().toStdString();
    auto *scenario = qobject_cast<QComboBox *>(rsb->Plane().getForm().Controls().find(QStringLiteral("cmbScenarioKeuze")));
    ASSERT_NE(scenario, nullptr);
    // A column of the year table by its caption, as amounts by year.
    const auto kolom = [rsb](const QString &aKop) {
        std::map<int, double> uit;
        QAbstractItemModel *m = rsb->Plane().Grid->Tabel()->model();
        for (int k = 0; k < m->columnCount(); ++k) {
            if (m->headerData(k, Qt::Horizontal).toString() != aKop)
                continue;
            for (int r = 0; r < m->rowCount(); ++r)
                uit[m->index(r, 0).data().toString().left(4).toInt()] =
                    m->index(r, k).data().toString().remove(QLatin1Char('.')).toDouble();
        }
        return uit;
    };
    for (const QString &soort : {QStringLiteral("Overlijden"), QStringLiteral("Arbeidsongeschiktheid")}) {
        const int index = scenario->findText(soort);
        ASSERT_GE(index, 0) << soort.toStdString();
        scenario->setCurrentIndex(index);
        run();
        ASSERT_NE(rsb->Resultaten(), nullptr) << soort.toStdString() << rsb->Fout().toStdString();
        schermafdruk(QStringLiteral("-pensioen-") + soort.toLower());
        const std::map<int, double> nbi = kolom(QStringLiteral("NBI"));
        ASSERT_GE(nbi.size(), 30u) << soort.toStdString();
        for (const auto &[jaar, bedrag] : nbi)
            EXPECT_GT(bedrag, 0) << soort.toStdString() << " " << jaar;
        if (soort == QStringLiteral("Overlijden")) {
            const std::map<int, double> partner = kolom(QStringLiteral("Totaal ink. partner"));
            EXPECT_EQ(partner.at(2028), std::round((15000 + (1637.57 + 106.55) * 12) / 12)) << soort.toStdString();
            EXPECT_EQ(kolom(QStringLiteral("Totaal ink. cliënt")).at(2028), 0);
            EXPECT_GT(nbi.at(2028), 1000);
        }
    }
}

// The documents of the walk made on the tab "Rapportage" and read as PDF:
// the advice report lists each income once, the state pension with its
// holiday allowance as one amount and the pension on its own line; the
// columns overview (the appendix year table) runs to the loan's last year,
// its amounts with the thousands point and each header saying gross or net
// once.
// The LibreOffice conversions keep it beside the PDF walk of the documents,
// out of the shards (its suite is named DISABLED_).
class DISABLED_ProgramDocumentenPdfPensioen : public ProgramPensioenWalk
{
};

TEST_F(DISABLED_ProgramDocumentenPdfPensioen, TheDocumentsReadAsPdfShowEachIncomeOnceAndTheYearsToTheLoansEnd)
{
    const LibreOfficeT office;
    if (!office.Installed() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) or pdftotext (poppler-utils) is not installed");
    ASSERT_NO_FATAL_FAILURE(naarMaximaal());
    ASSERT_NO_FATAL_FAILURE(vanMaximaalNaarResultaten());
    selectTab(tabRapportage);
    auto *soort = page<SoortDocumentSelectorPageControllerT>();
    ASSERT_NE(soort, nullptr) << meldingen().toStdString();
    soort->Plane().getForm().cxButton1->click();
    forward();
    auto *generatie = page<ResultaatRapportGeneratiePageControllerT>();
    ASSERT_NE(generatie, nullptr) << meldingen().toStdString();
    generatie->Plane().getForm().btnAll->click();
    forward();
    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << meldingen().toStdString();
    QString advies, kolommen;
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QString pad = overzicht->PadVan(i);
        if (pad.endsWith(QStringLiteral(" Adviesrapport.docx")))
            advies = pad;
        if (pad.endsWith(QStringLiteral(" Kolommen overzicht.docx")))
            kolommen = pad;
    }
    ASSERT_FALSE(advies.isEmpty());
    ASSERT_FALSE(kolommen.isEmpty());

    const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN");
    QTemporaryDir tijdelijk;
    const QString map = bewaren.isEmpty() ? tijdelijk.path() : bewaren;
    const auto alsTekst = [&](const QString &aDocx) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              office.ConvertToPdf(aDocx, map), QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << aDocx.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };

    // The advice report: one line of each income in the year of her state
    // pension, the state pension of a person with a partner as one amount.
    const QString rapport = alsTekst(advies);
    const QStringList regels = rapport.split(QLatin1Char('\n'));
    // The incomes table: a line a year and a month for each income, the
    // state pension of a person with a partner (1.122,12 + 76,10) x 12.
    for (const char *inkomen : {"Pensioen partner\\s+€ 15\\.000\\s+€ 1\\.250$", "AOW partner\\s+€ 14\\.379\\s+€ 1\\.198$"})
        EXPECT_EQ(regels.filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(inkomen))).size(), 1)
            << inkomen << '\n' << rapport.toStdString();
    // The year of her state pension: each income once, hers for 8 months.
    for (const char *inkomen : {"AOW cliënt\\s+€ 9\\.586", "Pensioen partner\\s+€ 15\\.000", "AOW partner\\s+€ 14\\.379"})
        EXPECT_EQ(regels.filter(QRegularExpression(QStringLiteral("^\\s+") + QString::fromUtf8(inkomen))).size(), 1)
            << inkomen << '\n' << rapport.toStdString();
    // Its year table runs to 2057, the year the debt is paid off.
    EXPECT_FALSE(regels.filter(QRegularExpression(QStringLiteral("^\\s*2057\\s+€ [0-9.]+\\s+€"))).isEmpty())
        << rapport.toStdString();
    EXPECT_TRUE(regels.filter(QRegularExpression(QStringLiteral("^\\s*2058\\s+€"))).isEmpty()) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains(QStringLiteral("€ 913"))) << "the holiday allowance as an income of its own";
    EXPECT_FALSE(rapport.contains(QStringLiteral("€ 860")));

    // The columns overview: the year rows from 2027, the year the advice
    // starts, to 2057, as its introduction says.
    const QString tabel = alsTekst(kolommen);
    const QStringList rijen = tabel.split(QLatin1Char('\n'));
    EXPECT_TRUE(tabel.contains(QStringLiteral("Scenario's over 31 jaar vanaf 2027"))) << tabel.toStdString();
    EXPECT_FALSE(rijen.filter(QRegularExpression(QStringLiteral("^\\s*2027 \\(61/69\\)"))).isEmpty()) << tabel.toStdString();
    EXPECT_FALSE(rijen.filter(QRegularExpression(QStringLiteral("^\\s*2057 \\(91/99\\)"))).isEmpty()) << tabel.toStdString();
    EXPECT_TRUE(rijen.filter(QRegularExpression(QStringLiteral("^\\s*2058 "))).isEmpty()) << tabel.toStdString();
    EXPECT_TRUE(tabel.contains(QStringLiteral("Last hyp./huur (bruto)"))) << tabel.toStdString();
    EXPECT_FALSE(tabel.contains(QRegularExpression(QStringLiteral("\\((bruto|netto)\\)\\s*\\((Bruto|Netto)\\)"))))
        << tabel.toStdString();
    // No amount of four figures or more without its thousands point.
    const QRegularExpression kaal(QStringLiteral("(^|\\s)-?[0-9]{4,}(\\s|$)"));
    for (const QString &rij : rijen.filter(QRegularExpression(QStringLiteral("^\\s*20[2-5][0-9] \\("))))
        EXPECT_FALSE(QString(rij).remove(QRegularExpression(QStringLiteral("^\\s*20[2-5][0-9] \\([0-9/]+\\)")))
                         .contains(kaal))
            << rij.toStdString();
}

// The other kinds of calculation, each from the dashboard's own button (or,
// for porting, a purchase that takes the current mortgage along) to M.1: the
// shipped lenders give a maximum for each.
struct SoortT
{
    const char *knop;
    int mutatie; // the collateral choice's change for the current home; -1 for a purchase
    const char *naam;
};

class ProgramSoortWalk : public ProgramAankoopWalk, public ::testing::WithParamInterface<SoortT>
{
};

TEST_P(ProgramSoortWalk, ReachesM1WithAMaximumFromALender)
{
    const SoortT soort = GetParam();
    ASSERT_NO_FATAL_FAILURE(kiesOpDashboard(QString::fromLatin1(soort.knop)));
    if (auto *woning = page<OnderpandItemPageControllerT>()) {
        OnderpandViewPlaneT &o = woning->Plane();
        typeTekst(*o.Straatnaam, QStringLiteral("Bouwkavel"));
        typeTekst(*o.Huisnummer, QStringLiteral("7"));
        typeTekst(*o.Plaats, QStringLiteral("Almere"));
        typeEnVerlaat(*o.VVW, 400000);
        o.SoortWoning->SetValue(1);
        o.SoortWoning->DoChange();
        forward();
    }
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
    if (soort.mutatie >= 0) {
        keuze->KiesOnderpand(0); // the client's current home
        keuze->KiesMutatie(soort.mutatie);
    } else {
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
                keuze->KiesOnderpand(i);
    }
    forward();
    if (auto *selectie = page<ScenarioSelectiePageControllerT>()) {
        ScenarioSelectieViewPlaneT &h1 = selectie->Plane();
        if (h1.cbDoelstellingOversluiten->GetVisible())
            h1.cbDoelstellingOversluiten->SelectFirst();
        if (h1.memoRedenOversluiten->GetVisible())
            h1.memoRedenOversluiten->SetText(QStringLiteral("Lagere rente"));
        if (QString::fromLatin1(soort.naam) == QLatin1String("meeverhuizen"))
            h1.chkbxMeeverhuizen->SetValue(true);
    }
    ASSERT_NO_FATAL_FAILURE(vanH1NaarMaximaal());
    schermafdruk(QStringLiteral("-m1-%1").arg(QString::fromLatin1(soort.naam)));
    veeg(QStringLiteral("-m1-%1").arg(QString::fromLatin1(soort.naam)));
    EXPECT_GE(lendersMetMaximum().size(), 1) << m1Samenvatting().toStdString();
}

// A second calculation in the dossier, made with the main page's "Nieuwe
// hypotheekberekening" after the first reached M.1: the dashboard keeps the
// dossier's description, so the new one shows it as a copy; the adviser
// clears it and types her own, which the collateral choice and H.1 then
// show, while the first calculation keeps its name.
TEST_F(ProgramAankoopWalk, ASecondCalculationShowsTheFirstsNameAsACopyThatTheAdviserReplaces)
{
    const QString eerste = QStringLiteral("Aankoop nieuwbouw 425.000");
    ASSERT_NO_FATAL_FAILURE(kiesOpDashboard(QStringLiteral("btnOversluiten")));
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
    keuze->KiesOnderpand(0);
    keuze->KiesMutatie(4);
    typeTekst(keuze->Plane().Omschrijving(), eerste);
    forward();
    auto *selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << meldingen().toStdString();
    EXPECT_EQ(selectie->Plane().edtOmschrijving->GetText(), eerste);
    selectie->Plane().cbDoelstellingOversluiten->SelectFirst();
    selectie->Plane().memoRedenOversluiten->SetText(QStringLiteral("Lagere rente"));
    ASSERT_NO_FATAL_FAILURE(vanH1NaarMaximaal());
    ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << meldingen().toStdString();

    // Back to the main page, through the wizard's own back button.
    for (int i = 0; i < 30 && !page<NewDossierMainPageControllerT>(); ++i) {
        dialogs.addAnswer(IDYES);
        wizard->View()->BackButton()->click();
        run();
    }
    auto *hoofd = page<NewDossierMainPageControllerT>();
    ASSERT_NE(hoofd, nullptr);
    dialogs.clear();
    hoofd->Plane().Form().tlbrNewHypBer->trigger();
    run();
    const NewDossierDataT &dossier = *wizard->GetDossierData();
    ASSERT_EQ(dossier.Scenarios.getCount(), 2);
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << meldingen().toStdString();
    EXPECT_EQ(dashboard->Plane().edtOmschrijving->GetText(), QStringLiteral("Kopie ") + eerste);
    schermafdruk(QStringLiteral("-tweede-berekening-dashboard"));
    typeTekst(*dashboard->Plane().edtOmschrijving, QString());
    typeTekst(*dashboard->Plane().edtOmschrijving, QStringLiteral("Oversluiten 250.000"));
    dashboard->KiesAdvies(QStringLiteral("btnOversluiten"));
    forward();
    keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << meldingen().toStdString();
    EXPECT_EQ(keuze->Plane().Omschrijving().GetText(), QStringLiteral("Oversluiten 250.000"));
    keuze->KiesOnderpand(0);
    keuze->KiesMutatie(4);
    forward();
    selectie = page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(selectie, nullptr) << meldingen().toStdString();
    EXPECT_EQ(selectie->Plane().edtOmschrijving->GetText(), QStringLiteral("Oversluiten 250.000"));
    EXPECT_TRUE(selectie->Plane().memoRedenOversluiten->GetText().isEmpty())
        << "the first calculation's reason stays with it";
    EXPECT_EQ(dossier.Scenarios.getHypotheekBerekening(0).Omschrijving.getValue(), eerste);
    EXPECT_EQ(dossier.Scenarios.getHypotheekBerekening(1).Omschrijving.getValue(), QStringLiteral("Oversluiten 250.000"));

    // Nor does the first calculation's fee come along.
    selectie->Plane().clndrIngangsdatum->SetValue(MakeDate(1, 3, 2027));
    selectie->Plane().clndrIngangsdatum->DoChange();
    selectie->Plane().cbDoelstellingOversluiten->SelectFirst();
    selectie->Plane().memoRedenOversluiten->SetText(QStringLiteral("Lagere lasten"));
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << meldingen().toStdString();
    schermafdruk(QStringLiteral("-tweede-berekening-adviesvergoeding"));
    EXPECT_TRUE(fee->Plane().VastBedrag1->IsEmpty() || fee->Plane().VastBedrag1->GetValue() == 0)
        << fee->Plane().VastBedrag1->GetValue();
}

INSTANTIATE_TEST_SUITE_P(Soorten, ProgramSoortWalk,
                         // A second mortgage passes the maximum test's "second
                         // mortgage at the first lender only" at Kustlicht, the
                         // first mortgage's own lender.
                         ::testing::Values(SoortT{"btnNieuwbouw", -1, "nieuwbouw"},
                                           SoortT{"btnTweedeHypotheek", 2, "tweedehypotheek"},
                                           SoortT{"btnVerhogen", 3, "verhogen"},
                                           SoortT{"btnOmzetten", 7, "omzetten"},
                                           SoortT{"btnBestaandeBouw", -1, "meeverhuizen"},
                                           SoortT{"btnOversluiten", 4, "oversluiten"}),
                         [](const ::testing::TestParamInfo<SoortT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

} // namespace
