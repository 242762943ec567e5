// A refinancing walked to its HDN application as a new adviser does on the
// shipped data: Eva, single (€ 58.320 a year), owns a home of € 330.000,
// typed on the household's tabs without its mortgage. From the dashboard's
// "Oversluiten" through the collateral choice, H.1 and the advice fee to
// H.6, where she types the debt of € 210.000: "Volgende" there stops and
// says to fill in the current lender and the loan's start date on the
// current home's page. She goes there by tab "Onderpand", types them, and
// walks on through H.6, M.1 (Oranjebank), the construction and the
// results; with the office's details typed and the HDN validation on, tab
// "HDN" to HDN.4 and "Aanmaken HDN Hypotheek bericht". The AX stands in the
// demonstration installation's out folder, valid against its schema, with
// the current loan's lender, start date and debt.

#include "core/base/Dates.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include <QAbstractButton>
#include <QDir>

#include <optional>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <gtest/gtest.h>

namespace {

const QString kFinancierMelding = QStringLiteral(
    "De geldverstrekker van de huidige hypotheek is niet bekend. Vul \"Huidige financier\" in bij de huidige situatie, "
    "tab \"Onderpand\", "
    "pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep \"Hypotheekgegevens\").");
const QString kIngangsdatumMelding = QStringLiteral(
    "De ingangsdatum van de huidige hypotheek is niet bekend. Vul bij leningdeel 1 de \"Ingangsdatum\" in bij de "
    "huidige situatie, tab "
    "\"Onderpand\", pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep \"Gegevens huidige leningdelen\").");

class ProgramOversluitenHDN : public ProgramVerscheeptTest
{
protected:
    ProgramOversluitenHDN() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4) { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }
    void TearDown() override
    {
        fKantoor.reset();
        ProgramVerscheeptTest::TearDown();
    }

    // Eva's home as the inventory holds it when its mortgage was not typed:
    // no lender, no loan parts (the page asks none of them).
    static woning_invoer::HuidigeWoningT koopwoningZonderHypotheek()
    {
        woning_invoer::HuidigeWoningT w = woning_invoer::koopwoningJansen();
        woning_invoer::KoopwoningT &k = *w.koop;
        k.marktwaarde = 330000;
        k.wozWaarde = 330000;
        k.executiewaarde = 297000;
        k.hypothecaireInschrijving = 260000;
        k.geldverstrekker.clear();
        k.delen.clear();
        return w;
    }

    KoopLeningdeelVeldenT deel1() const
    {
        return wizard->GetDossierData()
            ->HuidigeSituatie.getHuidigeSituatie()
            .HuidigeWoonsituatieClient.getHuidigeWoonsituatie()
            .Koop.deel(1);
    }

    // The household on its tabs, then the dashboard's "Oversluiten", the
    // current home as the collateral and its refinancing, H.1 with its aim
    // and the fee, to H.6.
    void naarH6()
    {
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {inkomen_invoer::eva()}, {}));
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typHuidigeWoning(*this, koopwoningZonderHypotheek()));
        const QString omschrijving = QStringLiteral("Oversluiten");
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr) << waar();
        dashboard->KiesAdvies(QStringLiteral("btnOversluiten"));
        ASSERT_NO_FATAL_FAILURE(dashboard_walk::voorbijDashboard(*this));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        keuze->KiesOnderpand(0);
        keuze->KiesMutatie(4);
        forward();
        auto *h1 = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(h1, nullptr) << waar();
        // Her aim: lower monthly costs.
        h1->Plane().cbDoelstellingOversluiten->SetValue(1);
        h1->Plane().cbDoelstellingOversluiten->DoChange();
        if (h1->Plane().edtOudRegimeSaldo->GetVisible()) {
            ASSERT_NO_FATAL_FAILURE(woning_invoer::typVrijstellingOudRegime(*this, 0.0));
        }
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 3, 2027)));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1500);
        forward();
        ASSERT_NE(page<OversluitenGegevensPageControllerT>(), nullptr) << waar();
    }

    // H.6 as the adviser fills it in: the debt of € 210.000 (where the
    // inventory has none, the page asks it), no penalty, no transfer tax.
    void vulH6()
    {
        OversluitenViewPlaneT &p = page<OversluitenGegevensPageControllerT>()->Plane();
        if (p.edtSchuldrestBox1->GetValue() != 210000) {
            ASSERT_FALSE(p.edtSchuldrestBox1->IsReadOnly());
            woning_invoer::typ(*p.edtSchuldrestBox1, 210000);
        }
        woning_invoer::typ(*p.edtBoeterente, 0);
        if (p.edtOverdrachtsbelasting->GetVisible() && p.edtOverdrachtsbelasting->IsEmpty())
            woning_invoer::typ(*p.edtOverdrachtsbelasting, 0);
    }

    // M.1: Oranjebank's row; C.1 with its annuity part; then on to the
    // results.
    void bijOranjebankNaarResultaten()
    {
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << waar();
        }
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << waar();
        for (int r = 1; r < maximaal->RijAantal(); ++r)
            if (maximaal->Grid().Cel(mkID, r) == QLatin1String("OB"))
                maximaal->SelecteerRegel(r);
        ASSERT_EQ(maximaal->GekozenId(), QStringLiteral("OB"));
        dialogs.addAnswer(IDYES);
        forward();
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << waar();
        ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
    }

    // The office's details, the HDN validation switched on at the dossier
    // page, tab "HDN" and "Volgende" to HDN.4.
    void naarHDN4()
    {
        fKantoor.emplace();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
        dialogs.addAnswer(IDYES);
        wizard->View()->HomeButton()->click();
        run();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::zetHDNValidatieAan(*this));
        dialogs.clear();
        pickAndGoForward(DossierNode::kAdviesItem);
        selectTab(tabHDN);
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    }

    std::optional<hdn_aanvraag::BewaardKantoorT> fKantoor;
};

TEST_F(ProgramOversluitenHDN, TheRefinancingAsksTheCurrentLoansStartDateAndPlacesAValidApplication)
{
    ASSERT_NO_FATAL_FAILURE(naarH6());
    ASSERT_NO_FATAL_FAILURE(vulH6());
    EXPECT_EQ(deel1().getBedrag(), 210000) << "the debt typed on H.6 is the current loan's";

    // "Volgende" stops on H.6 and says what to fill in, and where.
    dialogs.clear();
    forward();
    ASSERT_NE(page<OversluitenGegevensPageControllerT>(), nullptr) << waar();
    EXPECT_TRUE(meldingen().contains(kFinancierMelding)) << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(kIngangsdatumMelding)) << meldingen().toStdString();

    // The current situation from the dossier page ("|<"), its tab
    // "Onderpand" to o.2, the lender and the start date typed there as the
    // messages say, the tab walked to its end.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    wizard->View()->HomeButton()->click();
    run();
    ASSERT_NE(page<NewDossierMainPageControllerT>(), nullptr) << waar();
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kHuidigeSituatie));
    ASSERT_NO_FATAL_FAILURE(selectTab(tabOnderpand));
    for (int i = 0; i < 6 && !page<HSKoopGegevensPageControllerT>(); ++i)
        forward();
    auto *o2 = page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(o2, nullptr) << waar();
    EXPECT_EQ(o2->Plane().Deel(0).box1->GetValue(), 210000) << "the debt typed on H.6";
    HSKoopViewPlaneT &o = o2->Plane();
    woning_invoer::typ(*o.Geldverstrekker, QStringLiteral("Kustlicht"));
    woning_invoer::typ(*o.Deel(0).ingangsdatum, MakeDate(1, 5, 2015));
    woning_invoer::typ(*o.Deel(0).looptijd, 360);
    // With her papers at hand she fills in the rest of the mortgage's block
    // and the building year the lender's application asks as well.
    woning_invoer::typ(*o.HypotheekNummer, QStringLiteral("KL-2015-0501"));
    woning_invoer::typ(*o.Deel(0).oorsprBedrag, 250000);
    woning_invoer::typ(*o.Deel(0).rente, 4.1);
    woning_invoer::typ(*o.Bouwjaar, 1998);
    for (int i = 0; i < 8 && woning_invoer::huidigeTab(*this) == tabOnderpand; ++i) {
        if (auto *o6 = page<HypotheekAftrekVerledenPageControllerT>())
            woning_invoer::beantwoordAftrekVerleden(*o6);
        const WizardPageControllerT *voor = wizard->CurrentPage();
        dialogs.clear();
        forward();
        ASSERT_NE(wizard->CurrentPage(), voor) << waar();
    }
    EXPECT_EQ(deel1().IngangsDatum->getValue(), MakeDate(1, 5, 2015));

    // Back in the calculation, "Volgende" to H.6, which now lets her on.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    wizard->View()->HomeButton()->click();
    run();
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
    for (int i = 0; i < 10 && !page<OversluitenGegevensPageControllerT>(); ++i) {
        const WizardPageControllerT *voor = wizard->CurrentPage();
        forward();
        ASSERT_NE(wizard->CurrentPage(), voor) << waar();
    }
    ASSERT_NE(page<OversluitenGegevensPageControllerT>(), nullptr) << waar();
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(vulH6());
    forward();
    ASSERT_EQ(page<OversluitenGegevensPageControllerT>(), nullptr) << waar();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("niet bekend"))) << meldingen().toStdString();

    ASSERT_NO_FATAL_FAILURE(bijOranjebankNaarResultaten());
    ASSERT_NO_FATAL_FAILURE(naarHDN4());
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    const QString demonstratie = kantoor->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(*wizard->GetDossierData()));
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    dialogs.clear();
    for (int i = 0; i < 8; ++i)
        dialogs.addAnswer(IDNO);
    QAbstractButton *knop = hdn_aanvraag::aanmaakKnop(*this);
    ASSERT_NE(knop, nullptr) << waar();
    knop->click();
    run();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("OorspronkelijkeIngDt"))) << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    EXPECT_TRUE(hdn->Bevindingen().isEmpty()) << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesGeplaatstBericht(demonstratie, voor, *hdn, geplaatst));
    const QByteArray &bytes = geplaatst.bytes;
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty()) << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
    // The current loan as typed on the current home's page.
    for (const char *getypt : {"<OorspronkelijkeIngDt><Dag>1</Dag><Maand>5</Maand><Jaar>2015</Jaar>",
                               "<VoorNaam>Eva</VoorNaam>", "<MarktWaarde>330000.00</MarktWaarde>"})
        EXPECT_TRUE(QString::fromUtf8(bytes).simplified().remove(QLatin1Char(' ')).contains(
            QString::fromLatin1(getypt).remove(QLatin1Char(' '))))
            << getypt << '\n'
            << bytes.left(4000).toStdString();
}

} // namespace
