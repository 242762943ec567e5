// A couple refinancing or increasing the mortgage on their home while the
// client repays a personal loan he typed in the person dossier (the obligations page's "Aflopende
// lening en/of persoonlijke lening": limit € 20.000, balance € 14.500, € 310 a month for 60
// months). The calculation is opened from the dossier window with the client copied from the
// dossier, as the adviser does it; each road that keeps the home (the refinancing, the increase)
// goes through the pages' own controls: the dashboard's choice, the collateral choice, H.1, the
// advice fee, the financing page (H.6, H.4) and M.1.
//
// The loan must arrive with the client: H.1 offers it for paying off, the
// financing page's "Kosten inlossen verplichtingen" holds its balance when
// the mortgage pays it off (and says why it is greyed when not), the
// financing need grows by that balance, the documents' obligations table
// names it, and M.1 lends less while its monthly charge stays. Both
// documents of the refinancing, made on the reporting tab, owe the loan now,
// after the advice only when it is kept, and list its charge beside the
// maximum only when the maximum weighed it.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "reports/documents/OverzichtVerplichtingenComposer.h"
#include "reports/framework/Word97Line.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/SynchroGegevensDialoog.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/DossierVensterWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr double kLeningLimiet = 20000;
constexpr double kLeningSaldo = 14500;
constexpr double kLeningMaandbedrag = 310;
constexpr int kLeningDuur = 60;
constexpr double kKredietLimiet = 5000;
constexpr double kKredietOpgenomen = 1800;
// Typed below 2 % of the limit: outside NHG the maximum weighs the 2 %.
constexpr double kKredietMaandbedrag = 80;

// H.1's choices for a credit.
constexpr int kKeuzeNietAflossen = 0;
constexpr int kKeuzeOversluiten = 2;

// A road that keeps the couple's home: the dashboard's button, the
// collateral choice's kind of change, and what its financing page asks.
struct WegT
{
    const char *naam;
    const char *knop;
    int mutatie;
    // Refinancing: the debt of the loan refinanced; increase: the extra
    // amount in box 3 it borrows.
    double schuldrest;
    double extraBedrag;
    // H.1's choice for the loan where a test takes one road with one choice.
    int keuze = 0;
    // Peter also has a revolving credit on the obligations page, which H.1
    // keeps.
    bool doorlopend = false;
};

class ProgramOversluitenLening : public ProgramWizardTest,
                                 public ::testing::WithParamInterface<WegT>
{
protected:
    ProgramOversluitenLening() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        startMetDossier(QStringLiteral("Oversluiten Bakker"), QStringLiteral("Bakker"),
                        [this](NewDossierDataT &aBerekening) {
                            vulBerekening(aBerekening);
                            fBerekening = aBerekening.HypotheekId.getValue();
                        });
        // The person dossier: Peter as he was typed there, his personal
        // loan on the obligations page; the calculation its one link.
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        HuidigeSituatieDataT &peter = d.personenID.getItems(0);
        AnalyseAlgemeenDataT &a = peter.AlgemeneGegevens.getAnalyseAlgemeen();
        a.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        a.ClientGegevens.Voornaam.setValue(QStringLiteral("Peter"));
        a.ClientGegevens.Geslacht.setValue(0);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1984));
        a.BurgerlijkeStaat.setValue(0);
        peter.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        AnalyseInkomenDataT &ink = peter.InkomenGegevens.getAnalyseInkomen();
        ink.SpecInkomenClient.InkomenLoon.setValue(false);
        ink.SpecInkomenClient.Inkomen.setValue(46000);
        ink.SpecInkomenClient.Arbeidsverleden.setValue(12);
        ink.SpecInkomenClient.VerplichtingPL.setValue(true);
        VerplichtingFieldT &lening = ink.BijAfVersClient.getObject().ConsumptiefKrediet2;
        lening.Limiet.setValue(kLeningLimiet);
        lening.Opgenomen.setValue(kLeningSaldo);
        lening.Bedrag.setValue(kLeningMaandbedrag);
        lening.Duur.setValue(kLeningDuur);
        // As the program stores the loan: a rate of 0, which no page asks.
        lening.Rente.setValue(0.0);
        if (GetParam().doorlopend) {
            // A revolving credit has no term: the page leaves its 0.
            ink.SpecInkomenClient.VerplichtingDK.setValue(true);
            VerplichtingFieldT &krediet = ink.BijAfVersClient.getObject().ConsumptiefKrediet1;
            krediet.Limiet.setValue(kKredietLimiet);
            krediet.Opgenomen.setValue(kKredietOpgenomen);
            krediet.Bedrag.setValue(kKredietMaandbedrag);
            krediet.Duur.setValue(0);
        }
        d.HypArrayID.addNew().HypID.setValue(fBerekening);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    // The couple's calculation as the inventory holds it: Anne's salary, the
    // home they own with one annuity part at Kustlicht; Peter (the client)
    // comes from the dossier.
    static void vulBerekening(NewDossierDataT &dossier)
    {
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.BurgerlijkeStaat.setValue(0);
        h.PartnerAanwezig.setValue(true);
        h.PartnerGegevens.Voornaam.setValue(QStringLiteral("Anne"));
        h.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.PartnerGegevens.GeboorteDatum.setValue(MakeDate(12, 9, 1986));
        h.PartnerGegevens.Geslacht.setValue(1);
        hs.OnderpandGegevens.getAnalyseOnderpand()
            .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(400000);
        koop.Executiewaarde.setValue(360000);
        koop.WOZwaarde.setValue(400000);
        koop.SoortWoning.setValue(decltype(koop.SoortWoning.getValue())(1));
        koop.Deel1.OorsprBedrag->setValue(275000);
        koop.Deel1.Rente->setValue(4.8);
        koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(1));
        koop.Deel1.IngangsDatum->setValue(MakeDate(1, 6, 2019));
        koop.Deel1.Looptijd->setValue(360);
        koop.Deel1.RVP->setValue(12);
        koop.Deel1.OorsprRVP->setValue(120);
        koop.Deel1.Nummer->setValue(QStringLiteral("1"));
        koop.Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
        koop.EigendomsPercentageClient.setValue(50);
        koop.EigendomsPercentagePartner.setValue(50);
        koop.HypothecaireInschrijving.setValue(300000);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.SpecInkomenPartner.InkomenLoon.setValue(false);
        ink.SpecInkomenPartner.Inkomen.setValue(31000);
        ink.SpecInkomenPartner.Arbeidsverleden.setValue(8);
        voegOversluitenToe(dossier);
    }

    QString meldingen() const { return dialogs.texts().join('|'); }

    static void vulIn(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }

    // From the wizard's main page: the dashboard's refinancing and the
    // collateral choice, to H.1.
    void naarH1()
    {
        pickAndGoForward(DossierNode::kAdviesItem);
        auto *dashboard = page<InventarisatiePageControllerT>();
        ASSERT_NE(dashboard, nullptr) << meldingen().toStdString();
        dashboard->KiesAdvies(QString::fromLatin1(GetParam().knop));
        dashboard_walk::voorbijDashboard(*this);
        ASSERT_NO_FATAL_FAILURE(kiesOnderpand());
    }
    // On from the step's first page (the collateral choice, the current
    // home refinanced) to H.1.
    // From M.1 back, page by page, to H.1.
    void terugNaarH1()
    {
        for (int i = 0; i < 6 && !page<ScenarioSelectiePageControllerT>(); ++i) {
            wizard->View()->BackButton()->click();
            run();
        }
        ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr) << meldingen().toStdString();
    }
    void kiesOnderpand()
    {
        for (int i = 0; i < 4 && !page<ScenarioSelectiePageControllerT>(); ++i) {
            if (auto *keuze = page<OnderpandKeuzePageControllerT>()) {
                keuze->KiesOnderpand(0);
                keuze->KiesMutatie(GetParam().mutatie);
            }
            forward();
        }
        ASSERT_NE(page<ScenarioSelectiePageControllerT>(), nullptr)
            << meldingen().toStdString() << " on "
            << (wizard->CurrentPage()
                    ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                    : "-");
    }

    // What one pass from H.1 to M.1 shows, with the loan's choice on H.1.
    struct DoorgangT
    {
        bool leningAangeboden = false;
        QString keuze;
        bool inlossenOpen = false;
        double inlossen = -1;
        QString inlossenUitleg;
        double behoefte = 0;
        double maximum = 0;
    };

    // On H.1 the loan's choice, the aim, on through the fee and H.6 (the
    // debt refinanced typed) to M.1, its row of anArrangement (the first
    // the lenders take when empty).
    void doorgang(int aKeuze, QString &anArrangement, DoorgangT &aDoorgang)
    {
        auto *selectie = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(selectie, nullptr) << meldingen().toStdString();
        ScenarioSelectieViewPlaneT &h1 = selectie->Plane();
        aDoorgang.leningAangeboden = h1.clntCmbxVerpl2->GetVisible();
        h1.clntCmbxVerpl2->SetValue(aKeuze);
        h1.clntCmbxVerpl2->DoChange();
        aDoorgang.keuze = h1.clntCmbxVerpl2->GetValueName();
        // The revolving credit, where the client has one, the couple keep.
        if (h1.clntCmbxVerpl1->GetVisible()) {
            h1.clntCmbxVerpl1->SetValue(kKeuzeNietAflossen);
            h1.clntCmbxVerpl1->DoChange();
        }
        if (h1.cbDoelstellingOversluiten->GetVisible()) {
            h1.cbDoelstellingOversluiten->SetValue(1);
            h1.cbDoelstellingOversluiten->DoChange();
        }
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << meldingen().toStdString();
        vulIn(*fee->Plane().VastBedrag1, 1500);
        forward();
        auto *h6 = page<OversluitenGegevensPageControllerT>();
        ASSERT_NE(h6, nullptr) << meldingen().toStdString();
        OversluitenViewPlaneT &p = h6->Plane();
        if (GetParam().schuldrest > 0)
            vulIn(*p.edtSchuldrestBox1, GetParam().schuldrest);
        if (GetParam().extraBedrag > 0)
            vulIn(*p.edtExtrabedragBox3, GetParam().extraBedrag);
        // No transfer tax; the penalty the lender waived (the increase's
        // page has none).
        for (FloatControlAdapterT *veld : {p.edtOverdrachtsbelasting, p.edtBoeterente})
            if (veld && veld->GetVisible() && veld->IsEmpty())
                vulIn(*veld, 0);
        aDoorgang.inlossenOpen = p.edtInlosBedragVerplichtingen->GetEnabled();
        aDoorgang.inlossen = p.edtInlosBedragVerplichtingen->GetValue();
        aDoorgang.inlossenUitleg = p.edtInlosBedragVerplichtingen->GetControl()->toolTip();
        aDoorgang.behoefte = p.edtBehoefte->GetValue();
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << meldingen().toStdString();
        }
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << meldingen().toStdString();
        if (anArrangement.isEmpty()) {
            dashboard_walk::kiesArrangement(*this);
            anArrangement = maximaal->GekozenId();
        }
        const MaximaalCalculationResultT *res = maximaal->Resultaat(anArrangement);
        ASSERT_NE(res, nullptr) << anArrangement.toStdString();
        aDoorgang.maximum = res->MaxLening();
    }

    // From M.1 on through the construction (the lender's annuity part,
    // ten years fixed) to the reporting tab, as the adviser goes.
    void naarRapportage()
    {
        forward();
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << meldingen().toStdString();
        ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
        forward();
        for (int i = 0; i < 6 && page<LeningdeelPageControllerT>(); ++i) {
            constructie_walk::kiesRentevastperiode(page<LeningdeelPageControllerT>()->Plane(),
                                                   QStringLiteral("10 jaar vast"));
            forward();
        }
        constructie_walk::voorbijNormtoets(*this);
        if (page<ConstructieValidatiePageControllerT>()) {
            dialogs.clear();
            forward();
        }
        constructie_walk::voorbijNatHypBond(*this);
        constructie_walk::voorbijKeurmerk(*this);
        ASSERT_TRUE(constructie_walk::voorbijRapportage(*this)) << meldingen().toStdString();
    }

    QString fBerekening;
};

TEST_P(ProgramOversluitenLening,
       APersonalLoanFromTheDossierIsOfferedForPayingOffAndStaysAChargeWhenItIsNot)
{
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr) << meldingen().toStdString();
    ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(
        *this, *venster, dossier_venster_walk::clientUitDossier));

    // The documents' obligations table of the copied household names the
    // loan with its figures.
    QStringList regels;
    for (const auto &regel : OverzichtVerplichtingenComposerT::buildLines(
             wizard->GetDossierData()->HuidigeSituatie, MakeDate(1, 3, 2027)))
        regels << regel->Part1 + regel->Part2;
    const QString tabel = regels.join(QLatin1Char('|'));
    EXPECT_FALSE(tabel.contains(OverzichtVerplichtingenComposerT::kGeenVerplichtingen))
        << tabel.toStdString();
    EXPECT_TRUE(tabel.contains(QStringLiteral("€ 14.500"))) << tabel.toStdString();
    EXPECT_TRUE(tabel.contains(QStringLiteral("€ 20.000"))) << tabel.toStdString();

    ASSERT_NO_FATAL_FAILURE(naarH1());
    QString arrangement;
    DoorgangT afgelost;
    ASSERT_NO_FATAL_FAILURE(doorgang(kKeuzeOversluiten, arrangement, afgelost));
    // Back to H.1, the loan kept this time.
    ASSERT_NO_FATAL_FAILURE(terugNaarH1());
    DoorgangT blijft;
    ASSERT_NO_FATAL_FAILURE(doorgang(kKeuzeNietAflossen, arrangement, blijft));

    EXPECT_TRUE(afgelost.leningAangeboden)
        << "H.1 offers the client's personal loan for paying off";
    EXPECT_EQ(afgelost.keuze, QStringLiteral("Oversluiten in hypotheek"));
    EXPECT_EQ(blijft.keuze, QStringLiteral("Niet aflossen"));

    // Paid off by the mortgage: its balance, not its monthly charge, in the
    // need.
    EXPECT_TRUE(afgelost.inlossenOpen);
    EXPECT_DOUBLE_EQ(afgelost.inlossen, kLeningSaldo);
    EXPECT_TRUE(afgelost.inlossenUitleg.contains(QStringLiteral("€ 14.500")))
        << afgelost.inlossenUitleg.toStdString();
    EXPECT_DOUBLE_EQ(afgelost.behoefte - blijft.behoefte, kLeningSaldo);

    // Kept: the field greyed at 0 with the reason and where to choose.
    EXPECT_FALSE(blijft.inlossenOpen);
    EXPECT_DOUBLE_EQ(blijft.inlossen, 0);
    EXPECT_TRUE(blijft.inlossenUitleg.startsWith(QStringLiteral("Er zijn geen kredieten gekozen")))
        << blijft.inlossenUitleg.toStdString();
    EXPECT_TRUE(blijft.inlossenUitleg.contains(QStringLiteral("(H.1)")))
        << blijft.inlossenUitleg.toStdString();

    // Its charge stays with the couple: the lender lends less.
    EXPECT_GT(afgelost.maximum, 0) << arrangement.toStdString();
    EXPECT_LT(blijft.maximum, afgelost.maximum) << arrangement.toStdString();
    closeAnalysis();
    venster->close();
}

// The refinancing to both documents, the loan paid off in the mortgage or
// kept (H.1's choice).
class ProgramOversluitenLeningDocumenten : public ProgramOversluitenLening
{
};

// Both documents of the refinancing, as the adviser makes them on the
// reporting tab. Now the couple owe the mortgage and the loan: the debt
// table and the own funds count both (250.000 + 14.500 = 264.500 against
// the home's 400.000: 135.500), whatever the advice does with it. After
// the advice a loan paid off is gone, a loan kept runs down by its € 310 a
// month: the own funds after the advice stand on 1 January of its year,
// 2027, a month after today's balance (15-12-2026): 14.500 - 310 = 14.190. The maximum's block lists the loan's charge only when the
// maximum weighed it, and the credit table names it under Peter.
TEST_P(ProgramOversluitenLeningDocumenten, TheDocumentsOweTheLoanNowAndAfterTheAdviceOnlyWhenItIsKept)
{
    const bool afgelost = GetParam().keuze == kKeuzeOversluiten;
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr) << meldingen().toStdString();
    ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(
        *this, *venster, dossier_venster_walk::clientUitDossier));
    ASSERT_NO_FATAL_FAILURE(naarH1());
    QString arrangement;
    DoorgangT doorgang;
    ASSERT_NO_FATAL_FAILURE(this->doorgang(GetParam().keuze, arrangement, doorgang));
    ASSERT_NO_FATAL_FAILURE(naarRapportage());
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    const qint64 hypotheek = qRound64(wizard->GetBerekeningItem()->getFinancieringsOverzicht().hypotheek);
    dialogs.clear();
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << meldingen().toStdString();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << meldingen().toStdString();
    const QStringList pfaTekst = pfa_document::alineas(docx_test::deel(pfa, QStringLiteral("word/document.xml")));
    const QStringList adviesTekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
    closeAnalysis();
    venster->close();

    const auto cel = [](const QStringList &aTekst, qsizetype aVanaf, const QString &aLabel) -> QString {
        const qsizetype i = aTekst.indexOf(aLabel, aVanaf);
        return i >= 0 ? aTekst.value(i + 1) : QStringLiteral("(geen \"%1\")").arg(aLabel);
    };
    for (const QStringList *doc : {&pfaTekst, &adviesTekst}) {
        const char *waar = doc == &pfaTekst ? "personal advice" : "advice report";
        // Now: the debts and the own funds.
        const qsizetype schulden = doc->indexOf(QStringLiteral("Schuld specificatie"));
        ASSERT_GE(schulden, 0) << waar;
        EXPECT_EQ(cel(*doc, schulden, QStringLiteral("Bestaand leningdeel 1")), QStringLiteral("€ 250.000")) << waar;
        EXPECT_EQ(cel(*doc, schulden, QStringLiteral("Persoonlijke lening cliënt")), QStringLiteral("€ 14.500"))
            << waar;
        EXPECT_EQ(cel(*doc, schulden, QStringLiteral("Totaal")), QStringLiteral("€ 264.500")) << waar;
        const qsizetype nu = doc->indexOf(QStringLiteral("Bezit"), schulden);
        ASSERT_GE(nu, 0) << waar;
        EXPECT_EQ(cel(*doc, nu, QStringLiteral("Schuld")), QStringLiteral("€ 264.500")) << waar;
        EXPECT_EQ(cel(*doc, nu, QStringLiteral("Eigen vermogen")), QStringLiteral("€ 135.500")) << waar;

        // The maximum's block: the charge when the maximum weighed it; outside
        // NHG 2 % of the loan's € 20.000 a month, not the € 310 typed.
        const qsizetype blok = doc->indexOf(QStringLiteral("Gewenste hypotheek"));
        ASSERT_GE(blok, 0) << waar;
        const QStringList verplichtingen = doc->mid(blok - 4, 4);
        EXPECT_EQ(verplichtingen.contains(QStringLiteral("Totaal maandbedrag persoonlijke lening:€ 400,-")), !afgelost)
            << waar << ": " << verplichtingen.join('|').toStdString();
        EXPECT_EQ(verplichtingen.contains(QStringLiteral("Verplichtingen cliënt")), !afgelost)
            << waar << ": " << verplichtingen.join('|').toStdString();
        EXPECT_TRUE(verplichtingen.filter(QStringLiteral("geregistreerde kredieten")).isEmpty())
            << waar << ": the loan's charge once: " << verplichtingen.join('|').toStdString();
    }
    // After the advice (the personal advice's own funds).
    const qsizetype na = pfaTekst.lastIndexOf(QStringLiteral("Eigen vermogen na het advies"));
    ASSERT_GE(na, 0);
    const qint64 schuldNa = hypotheek + (afgelost ? 0 : 14190);
    EXPECT_EQ(cel(pfaTekst, na, QStringLiteral("Schuld")), pfa_document::alsBedrag(double(schuldNa)))
        << hypotheek;

    // The advice report's credit table: the loan under Peter's heading, no
    // heading of Anne's, no rate nobody typed.
    const qsizetype tabel = adviesTekst.indexOf(QStringLiteral("Verplichtingen"));
    const qsizetype woning = adviesTekst.indexOf(QStringLiteral("Woonsituatie"), tabel);
    ASSERT_GE(tabel, 0);
    ASSERT_GT(woning, tabel);
    const QStringList kredieten = adviesTekst.mid(tabel, woning - tabel);
    EXPECT_TRUE(kredieten.contains(QStringLiteral("Krediet Verplichtingen cliënt:"))) << kredieten.join('|').toStdString();
    EXPECT_TRUE(kredieten.filter(QStringLiteral("artner")).isEmpty()) << kredieten.join('|').toStdString();
    EXPECT_TRUE(kredieten.filter(QRegularExpression(QStringLiteral("^Rente"))).isEmpty())
        << kredieten.join('|').toStdString();
    EXPECT_TRUE(kredieten.contains(QStringLiteral("Opgenomen€ 14.500"))) << kredieten.join('|').toStdString();
}

// The refinancing of a client who keeps a revolving credit (limit € 5.000,
// € 1.800 drawn, € 100 a month) and pays his personal loan off in the
// mortgage, to both documents.
class ProgramOversluitenKredietDocumenten : public ProgramOversluitenLening
{
};

TEST_P(ProgramOversluitenKredietDocumenten, TheDocumentsNameTheKeptRevolvingCreditAsTheAdviceWeighsIt)
{
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr) << meldingen().toStdString();
    ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(
        *this, *venster, dossier_venster_walk::clientUitDossier));
    ASSERT_NO_FATAL_FAILURE(naarH1());
    QString arrangement;
    DoorgangT doorgang;
    ASSERT_NO_FATAL_FAILURE(this->doorgang(GetParam().keuze, arrangement, doorgang));
    ASSERT_NO_FATAL_FAILURE(naarRapportage());
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    EXPECT_EQ(wizard->GetBerekeningItem()->AflVerplClient1.getValue(), kKeuzeNietAflossen)
        << "H.1 keeps the revolving credit";
    const qint64 hypotheek = qRound64(wizard->GetBerekeningItem()->getFinancieringsOverzicht().hypotheek);
    const TDateTime start = wizard->GetBerekeningItem()->getIngangsdatum();
    dialogs.clear();
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << meldingen().toStdString();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << meldingen().toStdString();
    const QStringList pfaTekst = pfa_document::alineas(docx_test::deel(pfa, QStringLiteral("word/document.xml")));
    const QStringList adviesTekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
    closeAnalysis();
    venster->close();

    for (const QStringList *doc : {&pfaTekst, &adviesTekst}) {
        const char *waar = doc == &pfaTekst ? "personal advice" : "advice report";
        // Beside the maximum: the charge the maximum weighed for the kept
        // credit (outside NHG 2 % of the € 5.000 limit, not the € 80 a
        // month typed), not its limit; the loan paid off is not weighed.
        const qsizetype blok = doc->indexOf(QStringLiteral("Gewenste hypotheek"));
        ASSERT_GE(blok, 0) << waar;
        const qsizetype kop = doc->lastIndexOf(QStringLiteral("Verplichtingen cliënt"), blok);
        ASSERT_GE(kop, blok - 4) << waar;
        const QStringList verplichtingen = doc->mid(kop, blok - kop);
        EXPECT_EQ(verplichtingen, (QStringList{QStringLiteral("Verplichtingen cliënt"),
                                               QStringLiteral("Maandlast doorlopend krediet:€ 100,-")}))
            << waar << ": " << verplichtingen.join('|').toStdString();
        // The cost and debt tables name the credit's owner as the lines
        // beside it do.
        EXPECT_FALSE(doc->filter(QStringLiteral("Doorlopend krediet cliënt")).isEmpty()) << waar;
        EXPECT_TRUE(doc->filter(QRegularExpression(QStringLiteral("\\bclient\\b"))).isEmpty())
            << waar << ": " << doc->filter(QRegularExpression(QStringLiteral("\\bclient\\b"))).join('|').toStdString();
    }

    // After the advice: the personal advice's own funds stand at the
    // advice's start, the mortgage and the revolving credit's € 1.800 owed,
    // and say so; the advice report's year table stands at each year's end
    // and says that.
    const qsizetype na = pfaTekst.lastIndexOf(QStringLiteral("Eigen vermogen na het advies"));
    ASSERT_GE(na, 0);
    const QString bijStart = QStringLiteral("Bij de start van het advies (%1)").arg(DateToText(start));
    EXPECT_EQ(pfaTekst.mid(na + 2, 2), (QStringList{QStringLiteral("Specificatie"), bijStart}))
        << pfaTekst.mid(na, 8).join('|').toStdString();
    const qsizetype schuldNa = pfaTekst.indexOf(QStringLiteral("Schuld"), na);
    ASSERT_GT(schuldNa, na);
    EXPECT_EQ(pfaTekst.value(schuldNa + 1), pfa_document::alsBedrag(double(hypotheek + 1800))) << hypotheek;
    const qsizetype jaren = adviesTekst.indexOf(QStringLiteral("Uw situatie na het advies"));
    ASSERT_GE(jaren, 0);
    EXPECT_EQ(adviesTekst.mid(jaren + 5, 3),
              (QStringList{QStringLiteral("Bezittingen eind jaar"), QStringLiteral("Schulden eind jaar"),
                           QStringLiteral("Vermogen eind jaar")}))
        << adviesTekst.mid(jaren, 9).join('|').toStdString();
    EXPECT_TRUE(adviesTekst.contains(QStringLiteral("Vermogen eind jaar Nieuwe situatie")));

    // The advice report's credit table: the revolving credit runs without a
    // term, the loan for its 60 months.
    const qsizetype tabel = adviesTekst.indexOf(QStringLiteral("Krediet Verplichtingen cliënt:"));
    ASSERT_GE(tabel, 0);
    const QStringList kredieten = adviesTekst.mid(tabel, 12);
    EXPECT_EQ(kredieten.mid(0, 11),
              (QStringList{QStringLiteral("Krediet Verplichtingen cliënt:"), QStringLiteral("Consumptief krediet"),
                           QStringLiteral("Bedrag€ 80"), QStringLiteral("Duurdoorlopend"),
                           QStringLiteral("Limiet€ 5.000"), QStringLiteral("Opgenomen€ 1.800"),
                           QStringLiteral("Consumptief krediet"), QStringLiteral("Bedrag€ 310"),
                           QStringLiteral("Duur60 maanden"), QStringLiteral("Limiet€ 20.000"),
                           QStringLiteral("Opgenomen€ 14.500")}))
        << kredieten.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kredieten, ProgramOversluitenKredietDocumenten,
                         ::testing::Values(WegT{"DoorlopendBlijft", "btnOversluiten", 4, 250000, 0, kKeuzeOversluiten,
                                                true}),
                         [](const ::testing::TestParamInfo<WegT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

INSTANTIATE_TEST_SUITE_P(Keuzes, ProgramOversluitenLeningDocumenten,
                         ::testing::Values(WegT{"Afgelost", "btnOversluiten", 4, 250000, 0, kKeuzeOversluiten},
                                           WegT{"Blijft", "btnOversluiten", 4, 250000, 0, kKeuzeNietAflossen}),
                         [](const ::testing::TestParamInfo<WegT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

INSTANTIATE_TEST_SUITE_P(Wegen, ProgramOversluitenLening,
                         ::testing::Values(WegT{"Oversluiten", "btnOversluiten", 4, 250000, 0},
                                           WegT{"Verhogen", "btnVerhogen", 3, 0, 10000}),
                         [](const ::testing::TestParamInfo<WegT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

} // namespace
