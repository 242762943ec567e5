// The expenditure page "U.1" in the advice wizard on a real dossier: the
// three budget choices with what each fills and enables, the question when
// "Maatwerk" is left, the norms of the household's composition from the
// product database, the obligations of the regular budget, the totals and
// their rounding, the household pictures and what leaving the page stores.

#include "pages/expenses/UitgavenPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "calculation/norms/BlackboxNIBUD.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/expenses/UitgavenPosten.h"
#include "pages/expenses/UitgavenProcess.h"
#include "products/productdb/ProductDb.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace page_test;

constexpr int kNvt = 0;
constexpr int kRegulier = 1;
constexpr int kMaatwerk = 2;

// The program's product database is the demonstration one while a test runs.
class NormenDbT
{
public:
    static TestProductDbT &db()
    {
        static TestProductDbT theDb;
        return theDb;
    }

private:
    ScopedProductDbPadT fPad{db().path()};
};

// The demonstration table's monthly amount of an item for a household.
double normPerJaar(bool aTwee, int aKinderen, const QString &aPost)
{
    BlackboxNIBUDT normen(&NormenDbT::db().db());
    normen.Laad(kRegulier, aTwee, aKinderen, 0);
    return normen.Jaarbedrag(aPost);
}

QStringList teksten(const QComboBox *aLijst)
{
    QStringList result;
    for (int i = 0; i < aLijst->count(); ++i)
        result << aLijst->itemText(i);
    return result;
}

class UitgavenPage : public ::testing::Test
{
protected:
    UitgavenGegevensPageControllerT &page() const
    {
        auto *p = t.page<UitgavenGegevensPageControllerT>();
        if (!p)
            throw ETarvoError(QStringLiteral("de pagina uitgaven is niet getoond"));
        return *p;
    }
    UitgavenViewPlaneT &plane() const { return page().Plane(); }
    AnalyseUitgavenDataT &uitgaven() const { return t.hs().UitgavenGegevens.getAnalyseUitgaven(); }
    AnalyseAlgemeenDataT &algemeen() const { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    void openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabUitgaven);
        ASSERT_NE(t.page<UitgavenGegevensPageControllerT>(), nullptr);
        ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabUitgaven);
    }
    void kies(int aKeuze)
    {
        plane().Keuze().SetValue(aKeuze);
        plane().Keuze().DoChange();
    }
    void huishouden(bool aPartner, int aKinderAantal, int aKinderenInLijst)
    {
        algemeen().PartnerAanwezig.setValue(aPartner);
        algemeen().ClientGegevens.HOKinderAantal.setValue(aKinderAantal);
        for (int i = 0; i < aKinderenInLijst; ++i)
            algemeen().KinderenGegevens.addNew().Roepnaam.setValue(QStringLiteral("Kind %1").arg(i + 1));
    }
    QString perJaar(int aRij) const { return plane().Form().lblPerJaar[size_t(aRij)]->text(); }
    QString perMaand(int aRij) const { return plane().Form().lblPerMaand[size_t(aRij)]->text(); }
    double bedrag(const QString &aVeld) const { return plane().Bedrag(aVeld).GetValue(); }

    NormenDbT normenDb;
    PageWizardT t;
};

TEST_F(UitgavenPage, AChoiceNeverSetOpensAsNvtWithEveryItemDisabledAndEveryTotalZero)
{
    openPage();
    EXPECT_EQ(plane().getPageCode(), QStringLiteral("U.1"));
    EXPECT_EQ(plane().Form().titleLabel()->text(), QStringLiteral("Overige uitgaven"));
    EXPECT_EQ(plane().Keuze().GetValueName(), QStringLiteral("N.v.t."));
    for (int i = 0; i < UitgavenPosten().size(); ++i) {
        SCOPED_TRACE(UitgavenPosten().at(i).veld.toStdString());
        EXPECT_FALSE(plane().Bedrag(i).GetEnabled());
        EXPECT_EQ(plane().Bedrag(i).GetValue(), 0);
    }
    for (int r = 0; r < TfrmUitgaven::kTotaalRijen; ++r) {
        EXPECT_EQ(perJaar(r), QStringLiteral("€ 0")) << r;
        EXPECT_EQ(perMaand(r), QStringLiteral("€ 0")) << r;
    }
    EXPECT_FALSE(page().Modified());
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << t.dialogs.texts().join('|').toStdString();
}

TEST_F(UitgavenPage, TheFormShowsTheItemsInElevenGroupsWithTheirLabels)
{
    ASSERT_EQ(UitgavenPosten().size(), 38);
    ASSERT_EQ(UitgavenGroepen().size(), 11);
    int norm = 0, vrij = 0, reserve = 0, verplichtingen = 0;
    std::array<int, kSubtotalen> perSubtotaal{};
    for (const UitgavenPostT &p : UitgavenPosten()) {
        norm += p.soort == UitgavenSoortT::Norm;
        vrij += p.soort == UitgavenSoortT::Vrij;
        reserve += p.soort == UitgavenSoortT::Reserve;
        verplichtingen += p.soort == UitgavenSoortT::Verplichtingen;
        ++perSubtotaal[size_t(p.subtotaal)];
        if (p.soort == UitgavenSoortT::Norm) {
            EXPECT_TRUE(std::find(BlackboxNIBUDT::Posten().begin(), BlackboxNIBUDT::Posten().end(), p.veld) !=
                        BlackboxNIBUDT::Posten().end())
                << p.veld.toStdString() << " is an item of the norms";
        }
    }
    EXPECT_EQ(norm, 28);
    EXPECT_EQ(vrij, 7);
    EXPECT_EQ(reserve, 2);
    EXPECT_EQ(verplichtingen, 1);
    EXPECT_EQ(perSubtotaal, (std::array<int, kSubtotalen>{27, 7, 4}));

    openPage();
    const PageFormControlsT &c = plane().Form().Controls();
    EXPECT_EQ(c.label(TfrmUitgaven::BedragNaam(QStringLiteral("AlimentatieAfbetaling")))->text(),
              QStringLiteral("Afbetalingen"));
    EXPECT_EQ(c.label(TfrmUitgaven::BedragNaam(QStringLiteral("Electriciteit")))->text(),
              QStringLiteral("Elektriciteit"));
    EXPECT_EQ(c.group(QStringLiteral("grpHuishoudelijkeuitgaven"))->title(),
              QStringLiteral("Huishoudelijke uitgaven"));
    EXPECT_EQ(c.label(TfrmUitgaven::kKeuze)->text(),
              QStringLiteral("Aanvulling overige uitgaven op het Netto Besteedbaar Inkomen op basis van:"));
    EXPECT_EQ(plane().Form().btnOpslaan->text(), QStringLiteral("Opslaan uitgaventabel"));
    EXPECT_EQ(teksten(c.get<QComboBox>(TfrmUitgaven::kKeuze)), (QStringList{"N.v.t.", "Reguliere huishouding", "Maatwerk"}));
}

TEST_F(UitgavenPage, EachChoiceEnablesItsItems)
{
    openPage();
    struct CaseT
    {
        int keuze;
        bool norm, verplichtingen, reserve, vrij;
    };
    t.dialogs.addAnswer(IDNO);
    for (const CaseT &c : {CaseT{kMaatwerk, true, true, true, true}, CaseT{kRegulier, false, false, false, true},
                           CaseT{kNvt, false, false, false, false}, CaseT{kRegulier, false, false, false, true}}) {
        SCOPED_TRACE(c.keuze);
        kies(c.keuze);
        EXPECT_EQ(page().LaatsteKeuze(), c.keuze);
        for (int i = 0; i < UitgavenPosten().size(); ++i) {
            const UitgavenPostT &p = UitgavenPosten().at(i);
            const bool aan = p.soort == UitgavenSoortT::Norm             ? c.norm
                             : p.soort == UitgavenSoortT::Verplichtingen ? c.verplichtingen
                             : p.soort == UitgavenSoortT::Reserve        ? c.reserve
                                                                         : c.vrij;
            EXPECT_EQ(plane().Bedrag(i).GetEnabled(), aan) << p.veld.toStdString();
        }
    }
}

TEST_F(UitgavenPage, TheRegularBudgetTakesTheNormsOfTheHouseholdsComposition)
{
    struct CaseT
    {
        bool partner;
        int kinderAantal;
        int inLijst;
        const char *optie;
        int kinderenNorm;
    };
    for (const CaseT &c : {CaseT{true, 2, 3, "2adults_2kids", 2}, CaseT{true, 3, 2, "2adults_2kids", 2},
                           CaseT{false, 0, 0, "1adults_0kids", 0}, CaseT{true, 7, 7, "2adults_5kids", 5}}) {
        SCOPED_TRACE(c.optie);
        t.close();
        algemeen().KinderenGegevens.clear();
        huishouden(c.partner, c.kinderAantal, c.inLijst);
        openPage();
        kies(kRegulier);
        EXPECT_EQ(page().Normen().Gevraagd().optie, QString::fromLatin1(c.optie));
        EXPECT_EQ(page().Normen().Gevraagd().jaar, 2026);
        for (const QString &post : {QStringLiteral("Gas"), QStringLiteral("VoedingVersnapering"),
                                    QStringLiteral("Overighuishoudgeld")}) {
            const double verwacht = normPerJaar(c.partner, c.kinderenNorm, post);
            ASSERT_GT(verwacht, 0);
            EXPECT_DOUBLE_EQ(bedrag(post), verwacht) << post.toStdString();
        }
        EXPECT_THROW(plane().Bedrag(QStringLiteral("OZBbelasting")), ETarvoError)
            << "the norms' property tax is no item of the page";
    }
}

TEST_F(UitgavenPage, LeavingMaatwerkAsksAndNoLosesTheAmountsTypedSinceTheLastStore)
{
    uitgaven().NIBUDkeuze.setValue(kMaatwerk);
    uitgaven().Overig.setValue(1200);
    uitgaven().Gas.setValue(900);
    openPage();
    EXPECT_EQ(bedrag(QStringLiteral("Gas")), 900) << "Maatwerk shows the stored amounts";
    PageWizardT::type(plane().Bedrag(QStringLiteral("Gas")), 1500);
    PageWizardT::type(plane().Bedrag(QStringLiteral("Overig")), 2000);
    t.dialogs.addAnswer(IDNO);
    kies(kRegulier);
    ASSERT_EQ(t.dialogs.texts(), QStringList{UitgavenGegevensPageControllerT::kMaatwerkBewaren});
    EXPECT_EQ(uitgaven().Gas.getValue(), 900) << "nothing stored";
    EXPECT_EQ(uitgaven().NIBUDkeuze.getValue(), kMaatwerk);
    EXPECT_EQ(bedrag(QStringLiteral("Overig")), 2000) << "a free item keeps what it shows";
    t.dialogs.clear();
    kies(kMaatwerk);
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << "only leaving Maatwerk asks";
    EXPECT_EQ(bedrag(QStringLiteral("Gas")), 900);
    EXPECT_EQ(bedrag(QStringLiteral("Overig")), 1200);
}

TEST_F(UitgavenPage, LeavingMaatwerkWithYesStoresThePageWithTheNewChoice)
{
    uitgaven().NIBUDkeuze.setValue(kMaatwerk);
    openPage();
    PageWizardT::type(plane().Bedrag(QStringLiteral("Gas")), 1500);
    t.dialogs.addAnswer(IDYES);
    kies(kNvt);
    EXPECT_EQ(uitgaven().Gas.getValue(), 1500);
    EXPECT_EQ(uitgaven().NIBUDkeuze.getValue(), kNvt);
    EXPECT_EQ(bedrag(QStringLiteral("Gas")), 0) << "N.v.t. shows the norms of no budget";
    kies(kMaatwerk);
    EXPECT_EQ(bedrag(QStringLiteral("Gas")), 1500);
}

TEST_F(UitgavenPage, UnderTheRegularBudgetFreeItemsStayEditableAndReserveItemsKeepTheirValues)
{
    uitgaven().NIBUDkeuze.setValue(kMaatwerk);
    uitgaven().SchoolenStudiekosten.setValue(600);
    uitgaven().FinancieleBuffer.setValue(1800);
    uitgaven().Ontspanning.setValue(700);
    openPage();
    t.dialogs.addAnswer(IDNO);
    kies(kRegulier);
    EXPECT_EQ(bedrag(QStringLiteral("SchoolenStudiekosten")), 600);
    EXPECT_TRUE(plane().Bedrag(QStringLiteral("SchoolenStudiekosten")).GetEnabled());
    EXPECT_EQ(bedrag(QStringLiteral("FinancieleBuffer")), 1800);
    EXPECT_EQ(bedrag(QStringLiteral("Ontspanning")), 700);
    EXPECT_FALSE(plane().Bedrag(QStringLiteral("FinancieleBuffer")).GetEnabled());
    EXPECT_FALSE(plane().Bedrag(QStringLiteral("Ontspanning")).GetEnabled());
}

TEST_F(UitgavenPage, TheTotalsRoundEachSubtotalAndAddTheRoundedMonths)
{
    uitgaven().NIBUDkeuze.setValue(kMaatwerk);
    openPage();
    // One item per subtotal: fixed costs, reservations, household.
    PageWizardT::type(plane().Bedrag(QStringLiteral("Overig")), 999.60);
    PageWizardT::type(plane().Bedrag(QStringLiteral("Water")), 0.40);
    PageWizardT::type(plane().Bedrag(QStringLiteral("Recreatie")), 1000);
    PageWizardT::type(plane().Bedrag(QStringLiteral("VoedingVersnapering")), 1000);
    EXPECT_EQ(perJaar(0), QStringLiteral("€ 1.000"));
    EXPECT_EQ(perJaar(3), QStringLiteral("€ 3.000"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(perMaand(r), QStringLiteral("€ 83")) << r;
    EXPECT_EQ(perMaand(3), QStringLiteral("€ 249")) << "the sum of the rounded months";
    PageWizardT::type(plane().Bedrag(QStringLiteral("Recreatie")), 30);
    EXPECT_EQ(perJaar(1), QStringLiteral("€ 30"));
    EXPECT_EQ(perMaand(1), QStringLiteral("€ 2")) << "2.5 rounds to the even neighbour";
    EXPECT_TRUE(page().Modified());
}

TEST(UitgavenTotalen, RoundingOfTheSubtotalsAndTotals)
{
    struct CaseT
    {
        std::array<double, kSubtotalen> sommen;
        std::array<double, kSubtotalen> perJaar;
        std::array<double, kSubtotalen> perMaand;
        double totaalJaar, totaalMaand;
    };
    for (const CaseT &c : {
             CaseT{{1000, 1000, 1000}, {1000, 1000, 1000}, {83, 83, 83}, 3000, 249},
             CaseT{{30, 0, 0}, {30, 0, 0}, {2, 0, 0}, 30, 2},
             CaseT{{90, 0, 0}, {90, 0, 0}, {8, 0, 0}, 90, 8},
             CaseT{{100.5, 101.5, 0.49}, {100, 102, 0}, {8, 8, 0}, 202, 16},
         }) {
        const UitgavenTotalenT t = BerekenUitgavenTotalen(c.sommen);
        EXPECT_EQ(t.perJaar, c.perJaar);
        EXPECT_EQ(t.perMaand, c.perMaand);
        EXPECT_EQ(t.totaalPerJaar, c.totaalJaar);
        EXPECT_EQ(t.totaalPerMaand, c.totaalMaand);
    }
}

TEST(UitgavenVerplichtingen, CreditsAndChildAlimonyPerPerson)
{
    struct CaseT
    {
        const char *naam;
        double bedrag1, opgenomen1, rente1, bedrag2, opgenomen2, rente2;
        double verwacht;
    };
    for (const CaseT &c : {CaseT{"first credit by its drawn amount", 0, 10000, 8, 0, 0, 0, 800},
                           CaseT{"second credit has no fallback", 0, 0, 0, 0, 10000, 8, 0},
                           CaseT{"instalments", 50, 10000, 8, 25, 0, 0, 900},
                           CaseT{"no rate", 0, 10000, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.naam);
        HuidigeSituatieDataT hs;
        BijAfVerItemDataT &client = hs.InkomenGegevens.getAnalyseInkomen().BijAfVersClient.getBijAfVerItem();
        client.ConsumptiefKrediet1.Bedrag.setValue(c.bedrag1);
        client.ConsumptiefKrediet1.Opgenomen.setValue(c.opgenomen1);
        client.ConsumptiefKrediet1.Rente.setValue(c.rente1);
        client.ConsumptiefKrediet2.Bedrag.setValue(c.bedrag2);
        client.ConsumptiefKrediet2.Opgenomen.setValue(c.opgenomen2);
        client.ConsumptiefKrediet2.Rente.setValue(c.rente2);
        EXPECT_DOUBLE_EQ(VerplichtingenPerJaar(hs, 0), c.verwacht);
        EXPECT_DOUBLE_EQ(VerplichtingenPerJaar(hs, 1), 0);
    }
}

TEST(UitgavenVerplichtingen, ChildAlimonyCountsForThePayingParentFromTheChildren)
{
    HuidigeSituatieDataT hs;
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    for (int i = 0; i < 2; ++i) {
        KindDataT &kind = algemeen.KinderenGegevens.addNew();
        kind.AlimentatieBedrag.setValue(150);
        kind.AlimentatieBetaler.setValue(0);
    }
    KindDataT &vanPartner = algemeen.KinderenGegevens.addNew();
    vanPartner.AlimentatieBedrag.setValue(100);
    vanPartner.AlimentatieBetaler.setValue(1);
    // The totals the obligations page empties on every store count no more.
    BijAfVerItemDataT &client = hs.InkomenGegevens.getAnalyseInkomen().BijAfVersClient.getBijAfVerItem();
    client.AlimentatieBedragKinderen.setValue(999);
    client.AlimentatieAantalKinderen.setValue(3);
    EXPECT_DOUBLE_EQ(VerplichtingenPerJaar(hs, 0), 3600);
    EXPECT_DOUBLE_EQ(VerplichtingenPerJaar(hs, 1), 1200);
    algemeen.PartnerAanwezig.setValue(false);
    ASSERT_FALSE(hs.heeftPartner());
    EXPECT_DOUBLE_EQ(HuishoudVerplichtingenPerJaar(hs), 3600) << "no partner, no partner obligations";
    algemeen.PartnerAanwezig.setValue(true);
    EXPECT_DOUBLE_EQ(HuishoudVerplichtingenPerJaar(hs), 4800);
}

TEST_F(UitgavenPage, TheRegularBudgetShowsTheHouseholdsObligations)
{
    huishouden(true, 0, 0);
    t.hs().InkomenGegevens.getAnalyseInkomen().BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1.Bedrag.setValue(100);
    t.hs().InkomenGegevens.getAnalyseInkomen().BijAfVersPartner.getBijAfVerItem().ConsumptiefKrediet2.Bedrag.setValue(10);
    openPage();
    EXPECT_EQ(bedrag(QStringLiteral("AlimentatieAfbetaling")), 0) << "N.v.t.";
    kies(kRegulier);
    EXPECT_EQ(bedrag(QStringLiteral("AlimentatieAfbetaling")), 1320);
}

TEST_F(UitgavenPage, LeavingThePageStoresWhatItShowsWhateverTheChoice)
{
    huishouden(false, 1, 1);
    openPage();
    kies(kRegulier);
    const double gas = bedrag(QStringLiteral("Gas"));
    ASSERT_GT(gas, 0);
    const int voor = t.saves;
    t.dialogs.addAnswer(IDNO);
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabUitgaven));
    EXPECT_GT(t.saves, voor);
    auto gelezen = t.store().readAgain();
    const auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const AnalyseUitgavenDataT &opgeslagen = dossier.HuidigeSituatie.getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven();
    EXPECT_EQ(opgeslagen.NIBUDkeuze.getValue(), kRegulier);
    EXPECT_EQ(opgeslagen.Gas.getValue(), gas);
    EXPECT_EQ(opgeslagen.KledingSchoenen.getValue(), normPerJaar(false, 1, QStringLiteral("KledingSchoenen")));
}

TEST_F(UitgavenPage, TheSaveButtonAsksAndStoresOnYes)
{
    uitgaven().NIBUDkeuze.setValue(kMaatwerk);
    openPage();
    PageWizardT::type(plane().Bedrag(QStringLiteral("Inventaris")), 450);
    t.dialogs.addAnswer(IDNO);
    plane().Opslaan().Click();
    EXPECT_EQ(t.dialogs.texts(), QStringList{UitgavenGegevensPageControllerT::kBedragenBewaren});
    EXPECT_TRUE(uitgaven().Inventaris.isNull());
    t.dialogs.addAnswer(IDYES);
    plane().Form().btnOpslaan->click();
    EXPECT_EQ(uitgaven().Inventaris.getValue(), 450);
}

TEST_F(UitgavenPage, TheHouseholdPicturesFollowGenderPartnerAndChildren)
{
    algemeen().ClientGegevens.Geslacht.setValue(1);
    algemeen().PartnerGegevens.Geslacht.setValue(0);
    huishouden(true, 3, 2);
    algemeen().KinderenGegevens.getKind(0).Geslacht.setValue(0);
    algemeen().KinderenGegevens.getKind(1).Geslacht.setValue(1);
    openPage();
    auto afbeelding = [this](int i) { return plane().Form().imgGezin[size_t(i)]->property("afbeelding").toInt(); };
    auto zichtbaar = [this](int i) { return plane().Form().imgGezin[size_t(i)]->isVisibleTo(&plane().Form()); };
    EXPECT_EQ(afbeelding(0), 1) << "a woman";
    EXPECT_EQ(afbeelding(1), 0) << "a man";
    EXPECT_EQ(afbeelding(2), 2) << "a boy";
    EXPECT_EQ(afbeelding(3), 3) << "a girl";
    EXPECT_TRUE(zichtbaar(4)) << "the third child of HOKinderAantal without an entry";
    EXPECT_FALSE(zichtbaar(5));
    EXPECT_FALSE(zichtbaar(6));
    EXPECT_FALSE(plane().Form().imgGezin[0]->pixmap().isNull());

    t.close();
    algemeen().PartnerAanwezig.setValue(false);
    openPage();
    EXPECT_FALSE(zichtbaar(1)) << "no partner";
}

TEST_F(UitgavenPage, AnEmptyChoiceFailsTheCheck)
{
    openPage();
    plane().Keuze().Clear();
    EXPECT_FALSE(page().Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{UitgavenGegevensPageControllerT::kKiesBudgettering});
}

} // namespace
