// The annuity build-up pages ("BLV.1"): the indication of the end capital
// with the worked cases, the button that offers it, the fiscal regime and
// the kind flags stored, the component list, the age text, every empty
// mandatory field reported, the bank page's own captions and lists, and
// which annuity of the shared list each annuity page takes.

#include "pages/provisions/BestaandeLijfrentePage.h"

#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "pages/provisions/BestaandeLijfrenteUitkeringPage.h"
#include "pages/provisions/LijfrenteKeuze.h"

#include <QPushButton>

#include <cmath>

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using VerzekeringT = BestaandeLijfrenteverzekeringPageControllerT;
using BancairT = BestaandeBancaireLijfrentePageControllerT;
using UitkeringT = BestaandeUitgesteldeLijfrenteuitkeringPageControllerT;
using PlaneT = BestaandeLijfrenteverzekeringenViewPlaneT;

// A free-input build-up annuity of the client that passes every check:
// 10000 bought on 1 January 2010 from a golden handshake, no premium, to
// 1 January 2040.
void vulOpbouw(LijfrenteDataT &l, bool aBancair, const QString &aNummer)
{
    l.isOpbouw.setValue(true);
    l.isBancair.setValue(aBancair);
    l.OpbouwProduct.setValue(ProductLijstT::kVrijeInvoer);
    l.OpbouwVerzekerden.setValue(0);
    l.OpbouwAankoopDatum.setValue(MakeDate(1, 1, 2010));
    l.OpbouwAankoopBedrag.setValue(10000);
    l.OpbouwEindDatum.setValue(MakeDate(1, 1, 2040));
    l.OpbouwEindkapitaal.setValue(32000);
    l.OpbouwHerkomstKoopsom.setValue(9);
    l.OpbouwDekkingBijOverlijden.setValue(0);
    l.OpbouwTermijn.setValue(0);
    l.OpbouwAankoopRendement.setValue(4);
    l.OpbouwPolisnummer.setValue(aNummer);
    l.OpbouwProductNaam.setValue(QStringLiteral("Lijfrente"));
    l.OpbouwMaatschappij.setValue(QStringLiteral("ING"));
}

// --- the indication -----------------------------------------------------------------------

TEST(LijfrenteIndicatie, APurchaseSumGrowsOverTheDaysToTheEnd)
{
    LijfrenteIndicatieT indicatie;
    indicatie.koopsom = 10000;
    indicatie.rendement = 4;
    indicatie.ingang = MakeDate(1, 1, 2010);
    indicatie.einde = MakeDate(1, 1, 2020);
    ASSERT_EQ(indicatie.einde - indicatie.ingang, 3652);
    EXPECT_NEAR(indicatie.Eindkapitaal(), 14801.65, 0.005);
    EXPECT_EQ(indicatie.PremieDeel(), 0) << "no premium";
    indicatie.termijnenPerJaar = 12;
    EXPECT_NEAR(indicatie.Eindkapitaal(), 14801.65, 0.005) << "a term without premium adds nothing";
}

TEST(LijfrenteIndicatie, PremiumTermsAreWholeYearsWithAHalfToTheEvenYear)
{
    struct CaseT
    {
        TDateTime einde;
        int termijnenPerJaar;
        int termijnen;
    };
    const TDateTime ingang = MakeDate(15, 1, 2020);
    const CaseT cases[] = {
        {MakeDate(10, 7, 2021), 12, 24}, // 18 months: 1.5 goes to 2
        {MakeDate(31, 7, 2022), 12, 24}, // 30 months: 2.5 goes to 2
        {MakeDate(1, 7, 2023), 12, 48},  // 42 months: 3.5 goes to 4
        {MakeDate(10, 7, 2021), 4, 8},
        {MakeDate(14, 7, 2020), 12, 0}, // 6 months: 0.5 goes to 0
        {MakeDate(10, 7, 2021), 0, 0},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(DateToText(c.einde).toStdString() + " t=" + std::to_string(c.termijnenPerJaar));
        LijfrenteIndicatieT indicatie;
        indicatie.ingang = ingang;
        indicatie.einde = c.einde;
        indicatie.termijnenPerJaar = c.termijnenPerJaar;
        EXPECT_EQ(indicatie.Termijnen(), c.termijnen);
    }
}

TEST(LijfrenteIndicatie, ThePremiumPartIsTheAccumulationOverTheTerms)
{
    LijfrenteIndicatieT indicatie;
    indicatie.premie = 100;
    indicatie.rendement = 4;
    indicatie.termijnenPerJaar = 12;
    indicatie.ingang = MakeDate(15, 1, 2020);
    const double i = std::pow(1.04, 1.0 / 12) - 1;
    for (const auto &[einde, termijnen] :
         {std::pair{MakeDate(10, 7, 2021), 24}, std::pair{MakeDate(1, 7, 2023), 48}}) {
        indicatie.einde = einde;
        EXPECT_NEAR(indicatie.PremieDeel(), 100 * (std::pow(1 + i, termijnen) - 1) / i, 1e-6);
    }
    EXPECT_NEAR(indicatie.PremieDeel(), 5188.52, 0.005);
    // Without terms, or within half a year, nothing is built.
    indicatie.termijnenPerJaar = 0;
    EXPECT_EQ(indicatie.PremieDeel(), 0);
    indicatie.termijnenPerJaar = 12;
    indicatie.einde = MakeDate(14, 7, 2020);
    EXPECT_EQ(indicatie.PremieDeel(), 0);
}

// --- which annuity a page takes -------------------------------------------------------------

// The flags of an annuity as a letter: B bank, V insurance, U payout, - none.
void zetSoort(LijfrenteDataT &l, QChar aSoort)
{
    l.isBancair.setValue(aSoort == u'B');
    l.isOpbouw.setValue(aSoort == u'B' || aSoort == u'V');
    l.isUitkering.setValue(aSoort == u'U');
}

TEST(LijfrenteKeuze, APageTakesItsOwnElseAFreeElseAnUncountedAnnuity)
{
    struct CaseT
    {
        const char *naam;
        QString lijst;         // the annuities' kinds in list order
        int bank, verzekering, uitgesteld;
        LijfrenteSoortT soort;
        int index;
        int verwacht;          // the place taken
        int lengte;            // the list's length afterwards
    };
    const CaseT cases[] = {
        {"its own second bank annuity", "BUB", 2, 0, 1, LijfrenteSoortT::Bancair, 1, 2, 3},
        {"its own payout among build-ups", "BVU", 1, 1, 1, LijfrenteSoortT::Uitgesteld, 0, 2, 3},
        {"a bank item is no insurance", "BV", 1, 1, 0, LijfrenteSoortT::Verzekering, 0, 1, 2},
        {"the first free one", "B--", 1, 0, 2, LijfrenteSoortT::Uitgesteld, 0, 1, 3},
        {"a bank annuity no longer counted", "BB", 1, 0, 1, LijfrenteSoortT::Uitgesteld, 0, 1, 2},
        {"grown to the counted annuities", "", 1, 0, 1, LijfrenteSoortT::Uitgesteld, 0, 0, 2},
        {"nothing free: a new one", "BU", 1, 0, 1, LijfrenteSoortT::Verzekering, 0, 2, 3},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        VoorzieningenWizardT w;
        AnalyseBestaandeVoorzieningenDataT &v = w.voorzieningen();
        for (int i = 0; i < c.lijst.size(); ++i)
            zetSoort(v.BestaandeLijfrentesNew.getItems(i), c.lijst.at(i));
        v.AantalBestaandeBancaireLijfrentes.setValue(c.bank);
        v.AantalBestaandeLijfrentes.setValue(c.verzekering);
        v.AantalBestaandeUitgesteldeLijfrentes.setValue(c.uitgesteld);
        v.AantalBestaandeLijfrentesNew.setValue(c.bank + c.verzekering + c.uitgesteld);
        const int pagina = 0;
        LijfrenteDataT &gekozen = KiesLijfrente(v, c.soort, c.index, &pagina);
        LaatLijfrenteLos(&pagina);
        EXPECT_EQ(&gekozen, &v.BestaandeLijfrentesNew.getItems(c.verwacht));
        EXPECT_EQ(v.BestaandeLijfrentesNew.getCount(), c.lengte);
    }
}

TEST(LijfrenteKeuze, PagesOfTwoKindsNeverShareAFreeAnnuityBeforeTheyStore)
{
    VoorzieningenWizardT w;
    AnalyseBestaandeVoorzieningenDataT &v = w.voorzieningen();
    v.AantalBestaandeLijfrentesNew.setValue(2);
    v.AantalBestaandeBancaireLijfrentes.setValue(1);
    v.AantalBestaandeUitgesteldeLijfrentes.setValue(1);
    BancairT bank(0);
    UitkeringT uitkering(0);
    AnalyseBestaandeVoorzieningenFieldT &veld = w.hs().BestaandeVoorzieningenGegevens;
    bank.SetBancaireData(&w.hs(), &veld, false);
    uitkering.SetData(&w.hs(), &veld, false);
    EXPECT_EQ(bank.Lijfrente(), &v.BestaandeLijfrentesNew.getItems(0));
    EXPECT_EQ(uitkering.Lijfrente(), &v.BestaandeLijfrentesNew.getItems(1)) << "not the bank page's";
    // Entering again before storing keeps each with its own.
    bank.SetBancaireData(&w.hs(), &veld, false);
    EXPECT_EQ(bank.Lijfrente(), &v.BestaandeLijfrentesNew.getItems(0));
    // Stored, the flags say whose each is, in either order of entering.
    uitkering.StoreData();
    bank.StoreData();
    uitkering.SetData(&w.hs(), &veld, false);
    bank.SetBancaireData(&w.hs(), &veld, false);
    EXPECT_EQ(bank.Lijfrente(), &v.BestaandeLijfrentesNew.getItems(0));
    EXPECT_EQ(uitkering.Lijfrente(), &v.BestaandeLijfrentesNew.getItems(1));
    EXPECT_EQ(v.BestaandeLijfrentesNew.getCount(), 2);
}

// --- the pages in the wizard ------------------------------------------------------------------

class BestaandeLijfrentes : public VoorzieningenPaginaTest<VerzekeringT>
{
protected:
    LijfrenteDataT &lijfrente(int anIndex) const { return v().BestaandeLijfrentesNew.getItems(anIndex); }
    void tel(int aBank, int aVerzekering, int aUitgesteld)
    {
        v().AantalBestaandeBancaireLijfrentes.setValue(aBank);
        v().AantalBestaandeLijfrentes.setValue(aVerzekering);
        v().AantalBestaandeUitgesteldeLijfrentes.setValue(aUitgesteld);
        v().AantalBestaandeLijfrentesNew.setValue(aBank + aVerzekering + aUitgesteld);
    }
    // The dossier as it is now, the wizard walked past "BV.1" and "BL.1"
    // to the first annuity page.
    template <class P> P *naarLijfrente() { return naarPagina<P>(2); }
    // One annuity insurance that passes every check, on its page.
    VerzekeringT *eenVerzekering()
    {
        tel(0, 1, 0);
        vulOpbouw(lijfrente(0), false, QStringLiteral("LV-1"));
        return naarLijfrente<VerzekeringT>();
    }
};

TEST_F(BestaandeLijfrentes, TheInsurancePageShowsItsAnnuityWithItsLists)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BLV.1"));
    EXPECT_EQ(p.Form().titleLabel()->text(), VerzekeringT::kTitel);
    EXPECT_EQ(pagina->Lijfrente(), &lijfrente(0));
    EXPECT_EQ(p.polisnummer->GetText(), QStringLiteral("LV-1"));
    EXPECT_EQ(p.product->GetItems(), (QStringList{kGeenSelectie, ProductLijstT::kVrijeInvoer}));
    EXPECT_EQ(p.product->GetItemIndex(), 1);
    EXPECT_EQ(p.verzekerden->GetAllowedValues(), (ValueSetT{0, 1})) << "never both";
    EXPECT_EQ(p.herkomst->GetAllowedValues(), (ValueSetT{5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(p.dekking->GetAllowedValues(), (ValueSetT{0, 2, 3, 4}));
    EXPECT_EQ(p.termijn->GetAllowedValues(), (ValueSetT{0, 1, 2, 3, 4}));
    EXPECT_TRUE(p.box3->GetVisible());
    EXPECT_TRUE(p.dekking->GetVisible());
    EXPECT_EQ(p.herkomst->GetValue(), 9);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.maatschappij, p.productnaam, p.polisnummer, p.verzekerden, p.ingangsdatum,
             p.einddatum, p.eindkapitaal, p.dekking, p.termijn})
        EXPECT_TRUE(veld->IsHighlighted()) << veld->Name.toStdString();
    EXPECT_FALSE(p.koopsom->IsHighlighted());
    EXPECT_FALSE(pagina->Modified());
    EXPECT_EQ(p.Form().btnIndicatie->toolTip(), TfrmBestaandeLijfrente::kIndicatieHint);

    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(false);
    pagina->SetData(&t.hs(), &t.hs().BestaandeVoorzieningenGegevens, false);
    EXPECT_EQ(p.verzekerden->GetAllowedValues(), (ValueSetT{0})) << "the client alone";
}

TEST_F(BestaandeLijfrentes, TheIndicationButtonNeedsAReturnAndAStartBeforeTheEnd)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    QPushButton *knop = p.Form().btnIndicatie;
    struct CaseT
    {
        const char *naam;
        std::function<void(PlaneT &)> zet;
        bool aan;
    };
    const QList<CaseT> cases = {
        {"the annuity as it is", [](PlaneT &) {}, true},
        {"a return of 0", [](PlaneT &q) { PageWizardT::type(*q.rendement, 0); }, false},
        {"the start on the end", [](PlaneT &q) { datum(*q.einddatum, MakeDate(1, 1, 2010)); }, false},
        {"the start after the end", [](PlaneT &q) { datum(*q.einddatum, MakeDate(31, 12, 2009)); }, false},
        {"no end",
         [](PlaneT &q) {
             q.einddatum->Clear();
             q.einddatum->DoChange();
         },
         false},
        {"no term",
         [](PlaneT &q) {
             q.termijn->Clear();
             q.termijn->DoChange();
         },
         false},
        {"no purchase sum, a premium",
         [](PlaneT &q) {
             PageWizardT::type(*q.koopsom, 0);
             PageWizardT::type(*q.premie, 50);
         },
         true},
        {"neither purchase sum nor premium", [](PlaneT &q) { PageWizardT::type(*q.koopsom, 0); }, false},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        vulOpbouw(lijfrente(0), false, QStringLiteral("LV-1"));
        herlaad(*pagina);
        c.zet(p);
        EXPECT_EQ(knop->isEnabled(), c.aan);
        EXPECT_EQ(p.indicatie->GetEnabled(), c.aan);
    }
}

TEST_F(BestaandeLijfrentes, TheIndicationFillsTheEndCapital)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    datum(*p.einddatum, MakeDate(1, 1, 2020));
    ASSERT_TRUE(p.Form().btnIndicatie->isEnabled());
    p.Form().btnIndicatie->click();
    EXPECT_NEAR(p.eindkapitaal->GetValue(), 14801.65, 0.005);
    EXPECT_TRUE(pagina->Modified());

    // With a monthly premium of 100 from 15 January 2020 to July 2023.
    PageWizardT::type(*p.koopsom, 0);
    PageWizardT::type(*p.premie, 100);
    kiesAangeboden(*p.termijn, 4);
    datum(*p.ingangsdatum, MakeDate(15, 1, 2020));
    datum(*p.einddatum, MakeDate(1, 7, 2023));
    p.indicatie->Click();
    EXPECT_NEAR(p.eindkapitaal->GetValue(), 5188.52, 0.005);
    pagina->StoreData();
    EXPECT_NEAR(lijfrente(0).OpbouwEindkapitaal.getValue(), 5188.52, 0.005) << "unrounded";
}

TEST_F(BestaandeLijfrentes, StoringSetsTheFiscalRegimeFromBox3OrTheOrigin)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    struct CaseT
    {
        bool box3;
        int herkomst;     // -1: the stored origin is one the page does not offer
        int jaar;         // of the start date
        int verwacht;
    };
    const CaseT cases[] = {
        {true, 9, 1994, 1},   {true, 7, 2000, 1},   {false, 9, 1994, 6}, {false, 9, 1995, 7},
        {false, 7, 1991, 8},  {false, 7, 1992, 9},  {false, 8, 1991, 8}, {false, 8, 1992, 9},
        {false, 5, 2000, 3},  {false, 6, 2000, 4},  {false, 11, 2000, 4}, {false, -1, 2000, 5},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(std::to_string(c.herkomst) + " in " + std::to_string(c.jaar) +
                     (c.box3 ? " box 3" : ""));
        LijfrenteDataT &l = lijfrente(0);
        vulOpbouw(l, false, QStringLiteral("LV-1"));
        l.OpbouwFiscaleRegeling.setValue(5);
        // Older data: "Expiratie box3 verzekering", which the page does not offer.
        l.OpbouwHerkomstKoopsom.setValue(c.herkomst < 0 ? 10 : c.herkomst);
        herlaad(*pagina);
        datum(*p.ingangsdatum, MakeDate(1, 6, c.jaar));
        PageWizardT::tick(*p.box3, c.box3);
        pagina->StoreData();
        EXPECT_EQ(l.OpbouwFiscaleRegeling.getValue(), c.verwacht);
        EXPECT_TRUE(l.isOpbouw.getValue());
        EXPECT_FALSE(l.isUitkering.getValue());
        EXPECT_FALSE(l.isBancair.getValue());
        EXPECT_EQ(l.OpbouwProductID.getValue(), QStringLiteral("VILV"));
    }
}

TEST_F(BestaandeLijfrentes, NoComponentCannotBeLeftForwards)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    PageWizardT::choose(*p.product, kGeenSelectie);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.productnaam, p.maatschappij, p.polisnummer, p.verzekerden, p.premie, p.herkomst,
             p.ingangsdatum, p.einddatum, p.rendement, p.eindkapitaal, p.dekking, p.termijn}) {
        EXPECT_FALSE(veld->GetEnabled()) << veld->Name.toStdString();
        EXPECT_TRUE(dynamic_cast<SimpleDataControlAdapterT *>(veld)->IsEmpty()) << veld->Name.toStdString();
    }
    EXPECT_TRUE(p.koopsom->GetEnabled()) << "the purchase sum stays";
    EXPECT_EQ(p.koopsom->GetValue(), 10000);
    EXPECT_FALSE(p.box3->GetVisible());
    EXPECT_FALSE(p.kapitaalBijOverlijden->GetVisible());
    t.dialogs.clear();
    t.forward();
    EXPECT_EQ(t.page<VerzekeringT>(), pagina);
    EXPECT_EQ(t.dialogs.texts(), QStringList{VerzekeringT::kKiesComponent});

    // Free input opens the fields again, the box 3 too.
    PageWizardT::choose(*p.product, ProductLijstT::kVrijeInvoer);
    EXPECT_TRUE(p.polisnummer->GetEnabled());
    EXPECT_TRUE(p.termijn->GetEnabled());
    EXPECT_TRUE(p.box3->GetVisible());
}

TEST_F(BestaandeLijfrentes, TheCoverAtDeathShowsItsAmountOrPercentage)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    struct CaseT
    {
        int dekking;
        bool kapitaal;
        bool percentage;
    };
    for (const CaseT &c : {CaseT{0, false, false}, CaseT{2, true, false}, CaseT{3, false, true},
                           CaseT{4, false, true}}) {
        SCOPED_TRACE(c.dekking);
        kiesAangeboden(*p.dekking, c.dekking);
        EXPECT_EQ(p.kapitaalBijOverlijden->GetVisible(), c.kapitaal);
        EXPECT_EQ(p.kapitaalBijOverlijden->GetEnabled(), c.kapitaal);
        EXPECT_EQ(p.percentageBijOverlijden->GetVisible(), c.percentage);
        EXPECT_EQ(p.percentageBijOverlijden->GetEnabled(), c.percentage);
    }
}

TEST_F(BestaandeLijfrentes, TheAgeTextGivesTheInsuredsAgeAtTheEnd)
{
    AnalyseAlgemeenDataT &algemeen = t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.PartnerAanwezig.setValue(true);
    algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1965));
    algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(15, 6, 1970));
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 74")) << "the client in 2040";
    datum(*p.einddatum, MakeDate(1, 6, 2030));
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 65"));
    kiesAangeboden(*p.verzekerden, 1);
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 59"));
    p.einddatum->Clear();
    p.einddatum->DoChange();
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QString());
}

TEST_F(BestaandeLijfrentes, EveryEmptyMandatoryFieldIsReportedInTurn)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    p.polisnummer->SetText(QString());
    p.ingangsdatum->Clear();
    p.eindkapitaal->Clear();
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(), (QStringList{"Het veld [Ingangsdatum] dient ingevuld te worden.",
                                              "Het veld [Eindkapitaal] dient ingevuld te worden.",
                                              "Het veld [Polisnummer] dient ingevuld te worden."}));
}

TEST_F(BestaandeLijfrentes, TheChecksOfAnAnnuityBuildUp)
{
    VerzekeringT *pagina = eenVerzekering();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    struct CaseT
    {
        const char *naam;
        std::function<void(PlaneT &)> zet;
        QString melding; // empty: passes
    };
    const QList<CaseT> cases = {
        {"the annuity as it is", [](PlaneT &) {}, {}},
        {"a monthly term without premium", [](PlaneT &q) { kiesAangeboden(*q.termijn, 4); },
         VerzekeringT::kPremieVoorTermijn},
        {"a monthly premium",
         [](PlaneT &q) {
             kiesAangeboden(*q.termijn, 4);
             PageWizardT::type(*q.premie, 25);
         },
         {}},
        {"neither premium nor purchase sum", [](PlaneT &q) { PageWizardT::type(*q.koopsom, 0); },
         VerzekeringT::kPremieOfKoopsom},
        {"bought tomorrow", [](PlaneT &q) { datum(*q.ingangsdatum, MakeDate(21, 6, 2024)); },
         VerzekeringT::kAankoopInToekomst},
        {"bought today", [](PlaneT &q) { datum(*q.ingangsdatum, MakeDate(20, 6, 2024)); }, {}},
        {"ending when bought", [](PlaneT &q) { datum(*q.einddatum, MakeDate(1, 1, 2010)); },
         VerzekeringT::kEindeVoorAankoop},
        {"a fixed capital without amount", [](PlaneT &q) { kiesAangeboden(*q.dekking, 2); },
         QStringLiteral("Het veld [Kapitaal bij overlijden] dient ingevuld te worden.")},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        vulOpbouw(lijfrente(0), false, QStringLiteral("LV-1"));
        herlaad(*pagina);
        c.zet(p);
        EXPECT_EQ(pagina->Validate(), c.melding.isEmpty());
        EXPECT_EQ(t.dialogs.texts().join('|').toStdString(), c.melding.toStdString());
    }
}

TEST_F(BestaandeLijfrentes, TheBankPageHasItsOwnCaptionsListsAndProductId)
{
    tel(1, 0, 0);
    vulOpbouw(lijfrente(0), true, QStringLiteral("NL01BANK0123456789"));
    lijfrente(0).OpbouwPremieBox3.setValue(true);
    lijfrente(0).OpbouwDekkingBijOverlijden.setValue(2);
    BancairT *pagina = naarLijfrente<BancairT>();
    ASSERT_NE(pagina, nullptr);
    PlaneT &p = pagina->Plane();
    EXPECT_EQ(p.Form().titleLabel()->text(), BancairT::kTitel);
    const PageFormControlsT &c = p.Form().Controls();
    EXPECT_EQ(c.label(QStringLiteral("edtPolisnummer"))->text(), QStringLiteral("Rekeningnummer"));
    EXPECT_EQ(c.label(QStringLiteral("cmbVerzekerden"))->text(), QStringLiteral("Eigenaar"));
    EXPECT_EQ(c.label(QStringLiteral("cmbTermijn"))->text(), QStringLiteral("Termijn"));
    EXPECT_EQ(c.label(QStringLiteral("edtPremie"))->text(), QStringLiteral("Inleg"));
    EXPECT_FALSE(p.box3->GetVisible());
    EXPECT_FALSE(p.box3->GetValue()) << "unticked";
    EXPECT_FALSE(p.dekking->GetVisible());
    EXPECT_FALSE(p.kapitaalBijOverlijden->GetVisible()) << "the stored cover opens nothing";
    EXPECT_EQ(p.herkomst->GetAllowedValues(), (ValueSetT{7, 8, 9, 11}));
    EXPECT_FALSE(pagina->Modified());

    p.polisnummer->SetText(QString());
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Het veld [Rekeningnummer] dient ingevuld te worden."});
    PageWizardT::type(*p.polisnummer, QStringLiteral("NL01BANK0123456789"));
    t.dialogs.clear();
    EXPECT_TRUE(pagina->Validate()) << t.dialogs.texts().join('|').toStdString();

    // Stored as a bank annuity; the hidden box 3 no longer decides the regime.
    pagina->StoreData();
    const LijfrenteDataT &l = lijfrente(0);
    EXPECT_EQ(l.OpbouwProductID.getValue(), QStringLiteral("VIBL"));
    EXPECT_TRUE(l.isBancair.getValue());
    EXPECT_TRUE(l.isOpbouw.getValue());
    EXPECT_FALSE(l.OpbouwPremieBox3.getValue());
    EXPECT_EQ(l.OpbouwFiscaleRegeling.getValue(), 7) << "golden handshake of 2010";
}

TEST_F(BestaandeLijfrentes, ABankAnnuityAndAPayoutOnTwoFreeItemsKeepTheirOwn)
{
    tel(1, 0, 1);
    v().BestaandeLijfrentesNew.getItems(1);
    ASSERT_EQ(v().BestaandeLijfrentesNew.getCount(), 2);
    BancairT *bank = naarLijfrente<BancairT>();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Lijfrente(), &lijfrente(0));
    PlaneT &p = bank->Plane();
    EXPECT_EQ(p.product->GetItemIndex(), 0) << "a new annuity starts without component";
    PageWizardT::choose(*p.product, ProductLijstT::kVrijeInvoer);
    PageWizardT::type(*p.polisnummer, QStringLiteral("BANK-1"));
    PageWizardT::type(*p.productnaam, QStringLiteral("Banklijfrente"));
    PageWizardT::type(*p.maatschappij, QStringLiteral("ING"));
    kiesAangeboden(*p.verzekerden, 0);
    datum(*p.ingangsdatum, MakeDate(1, 3, 2015));
    datum(*p.einddatum, MakeDate(1, 3, 2035));
    PageWizardT::type(*p.koopsom, 20000);
    PageWizardT::type(*p.eindkapitaal, 30000);
    kiesAangeboden(*p.termijn, 0);
    kiesAangeboden(*p.herkomst, 8);
    t.forward();
    auto *uitkering = t.page<UitkeringT>();
    ASSERT_NE(uitkering, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(uitkering->Lijfrente(), &lijfrente(1)) << "not the bank annuity's item";
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &u = uitkering->Plane();
    PageWizardT::choose(*u.product, ProductLijstT::kVrijeInvoer);
    PageWizardT::type(*u.polisnummer, QStringLiteral("UIT-1"));
    uitkering->StoreData();
    EXPECT_TRUE(lijfrente(0).isBancair.getValue());
    EXPECT_TRUE(lijfrente(1).isUitkering.getValue());
    EXPECT_EQ(lijfrente(1).UitkeringPolisnummer.getValue(), QStringLiteral("UIT-1"));
    t.back();
    ASSERT_EQ(t.page<BancairT>(), bank);
    EXPECT_EQ(p.polisnummer->GetText(), QStringLiteral("BANK-1"));

    // Read again from the database, each page finds its own.
    t.reread();
    t.naarVoorzieningen();
    t.forward();
    t.forward();
    bank = t.page<BancairT>();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Plane().polisnummer->GetText(), QStringLiteral("BANK-1"));
    EXPECT_EQ(bank->Plane().herkomst->GetValue(), 8);
    t.forward();
    uitkering = t.page<UitkeringT>();
    ASSERT_NE(uitkering, nullptr);
    EXPECT_EQ(uitkering->Plane().polisnummer->GetText(), QStringLiteral("UIT-1"));
    EXPECT_EQ(v().BestaandeLijfrentesNew.getCount(), 2);
}

} // namespace
