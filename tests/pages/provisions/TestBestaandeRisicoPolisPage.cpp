// The existing term-life policy page ("BL.2"): the covers of the free-input
// term-life module and the amounts they open, the cover method stored for
// each, the other person's amounts zeroed by owner, the checks in their
// order, and the product list.

#include "pages/provisions/BestaandeRisicoPolisPage.h"

#include "tests/pages/provisions/FocusVeld.h"
#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "pages/provisions/BestaandePolisProcess.h"

#include <QWidget>

#include <functional>

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using RisicoT = BestaandeRisicoPolisPageControllerT;

const QString kGelijk = QStringLiteral("Verzekerd gelijkblijvend Kapitaal");
const QString kLineair = QStringLiteral("Lineair dalend");
const QString kAnnuitair = QStringLiteral("Annuitair dalend");

// A term-life policy of the client that every check of the page passes
// (started 1 March 2015, 20 years, level cover).
void vulGeldigeRisicoPolis(RisicoVerzekeringDataT &aPolis, const QString &aNummer)
{
    aPolis.Verzekerden.setValue(0);
    aPolis.BestaandPolisNr.setValue(aNummer);
    aPolis.VrijeProduktnaam.setValue(QStringLiteral("ORV"));
    aPolis.BestaandMaatschappij.setValue(QStringLiteral("Polder Leven"));
    aPolis.DekkingClient.setValue(kGelijk);
    aPolis.BedragClient.setValue(150000);
    aPolis.Premie.setValue(25);
    aPolis.Termijn.setValue(TermijnT(1));
    aPolis.BestaandBeginDatum.setValue(MakeDate(1, 3, 2015));
    aPolis.Looptijd.setValue(20);
    aPolis.LooptijdPremie.setValue(20);
}

class BestaandeRisicoPolis : public VoorzieningenPaginaTest<RisicoT>
{
protected:
    RisicoVerzekeringDataT &polis(int i = 0) const { return v().BestaandeRisicoPolissen.getItems(i); }
    // The counted policies filled in, the wizard walked to the first one.
    RisicoT *naarPolis(int anAantal = 1)
    {
        v().AantalBestaandeRisicoPolissen.setValue(anAantal);
        for (int i = 0; i < anAantal; ++i)
            vulGeldigeRisicoPolis(polis(i), QStringLiteral("R-%1").arg(i));
        return naarPagina();
    }
};

TEST_F(BestaandeRisicoPolis, APagePerCountedPolicyEachOnItsOwnItem)
{
    RisicoT *pagina = naarPolis(2);
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->Plane().getPageCode(), QStringLiteral("BL.2"));
    EXPECT_EQ(pagina->Plane().Form().titleLabel()->text(), RisicoT::kTitel);
    EXPECT_EQ(pagina->Polis(), &polis(0));
    EXPECT_EQ(pagina->Plane().polisnummer->GetText(), QStringLiteral("R-0"));
    EXPECT_FALSE(pagina->Plane().gekoppeldCaption->GetVisible()) << "the construction's footer";
    t.forward();
    RisicoT *tweede = t.page<RisicoT>();
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->Index(), 1);
    EXPECT_EQ(tweede->Plane().polisnummer->GetText(), QStringLiteral("R-1"));
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabVoorzieningen)) << "two policies, two pages";
}

TEST_F(BestaandeRisicoPolis, EachCoverOpensItsAmountsAndStoresItsMethod)
{
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeRisicoPolisViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.dekkingClient->GetItems(), (QStringList{kGelijk, kLineair, kAnnuitair}))
        << "the covers of the free-input term-life module";
    struct CaseT
    {
        QString dekking;
        bool bedrag, daaltNaar, percentage;
        int methode;
    };
    const CaseT cases[] = {
        {kGelijk, true, false, false, 1},
        {kLineair, true, true, false, 3},
        {kAnnuitair, true, true, true, 5},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.dekking.toStdString());
        PageWizardT::choose(*p.dekkingClient, c.dekking);
        EXPECT_EQ(p.bedragClient->GetEnabled(), c.bedrag);
        EXPECT_EQ(p.daaltNaarClient->GetEnabled(), c.daaltNaar);
        EXPECT_EQ(p.percentageClient->GetEnabled(), c.percentage);
        EXPECT_FALSE(p.dekkingPartner->GetEnabled()) << "the partner is not insured";
        pagina->StoreData();
        EXPECT_EQ(polis().DekkingtypeClient.getValue(), c.methode);
        EXPECT_EQ(polis().DekkingClient.getValue(), c.dekking);
    }
    // The types of a cover description and the methods stored for them.
    const std::pair<int, int> types[] = {{0, 1}, {1, 3}, {2, 5}, {3, 10}, {4, 8}, {6, 0}, {5, -1}, {7, -1}};
    for (const auto &[type, methode] : types)
        EXPECT_EQ(RisicoT::DekkingtypeVoor(type), methode) << type;
}

TEST_F(BestaandeRisicoPolis, TheAmountsOfWhoIsNotInsuredAreStoredAsZero)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeRisicoPolisViewPlaneT &p = pagina->Plane();
    EXPECT_TRUE(p.verzekerden->GetAllowedValues().contains(2));
    // Both insured with annuity covers: every amount filled.
    kies(*p.verzekerden, 2);
    PageWizardT::choose(*p.dekkingClient, kAnnuitair);
    PageWizardT::choose(*p.dekkingPartner, kAnnuitair);
    PageWizardT::type(*p.bedragPartner, 80000);
    PageWizardT::type(*p.daaltNaarPartner, 20000);
    PageWizardT::type(*p.percentagePartner, 4);
    PageWizardT::type(*p.daaltNaarClient, 50000);
    PageWizardT::type(*p.percentageClient, 3);

    kies(*p.verzekerden, 0);
    EXPECT_FALSE(p.bedragPartner->GetEnabled());
    pagina->StoreData();
    EXPECT_EQ(polis().BedragPartner.getValue(), 0);
    EXPECT_EQ(polis().BedragDaaltNaarPartner.getValue(), 0);
    EXPECT_EQ(polis().AnnPercPartner.getValue(), 4) << "the percentage is kept";
    EXPECT_EQ(polis().PercentagePartner.getValue(), 4);
    EXPECT_EQ(polis().BedragClient.getValue(), 150000);
    EXPECT_EQ(polis().BedragDaaltNaarClient.getValue(), 50000);
    EXPECT_EQ(polis().PercentageClient.getValue(), 3) << "the percentage goes to both fields";
    EXPECT_EQ(polis().AnnPercClient.getValue(), 3);

    // The partner alone: the client's amounts go.
    kies(*p.verzekerden, 1);
    PageWizardT::type(*p.bedragPartner, 80000);
    pagina->StoreData();
    EXPECT_EQ(polis().BedragClient.getValue(), 0);
    EXPECT_EQ(polis().BedragDaaltNaarClient.getValue(), 0);
    EXPECT_EQ(polis().BedragPartner.getValue(), 80000);
    EXPECT_EQ(polis().DekkingtypePartner.getValue(), 5);

    // Loading shows what the policy holds.
    t.back();
    t.forward();
    ASSERT_EQ(t.page<RisicoT>(), pagina);
    EXPECT_EQ(p.verzekerden->GetValue(), 1);
    EXPECT_EQ(p.bedragPartner->GetValue(), 80000);
    EXPECT_EQ(p.percentagePartner->GetValue(), 4);
}

TEST_F(BestaandeRisicoPolis, TheChecksInTheirOrder)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    using CaseT = ControleGevalT<BestaandeRisicoPolisViewPlaneT>;
    auto looptijden = [](int aJaren, int aMaanden, int aPremieJaren, int aPremieMaanden) {
        return [=](BestaandeRisicoPolisViewPlaneT &q) {
            q.looptijd->SetValue(aJaren);
            q.looptijdMnd->SetValue(aMaanden);
            q.looptijdPremie->SetValue(aPremieJaren);
            q.looptijdPremieMnd->SetValue(aPremieMaanden);
        };
    };
    auto ingang = [](TDateTime aDatum, int aJaren) {
        return [=](BestaandeRisicoPolisViewPlaneT &q) {
            q.ingangsdatum->SetValue(aDatum);
            q.looptijd->SetValue(aJaren);
            q.looptijdPremie->SetValue(aJaren);
        };
    };
    const QList<CaseT> cases = {
        {"the policy as it is", [](BestaandeRisicoPolisViewPlaneT &) {}, {}, nullptr},
        {"both insured, linear and annuity, starting in the future",
         [](BestaandeRisicoPolisViewPlaneT &q) {
             kies(*q.verzekerden, 2);
             PageWizardT::choose(*q.dekkingClient, kLineair);
             PageWizardT::choose(*q.dekkingPartner, kAnnuitair);
             q.ingangsdatum->SetValue(MakeDate(1, 7, 2024));
         },
         RisicoT::kVerschillendeDekkingen, "cmbDekkingPartner"},
        {"starting tomorrow", ingang(MakeDate(21, 6, 2024), 10), BestaandePolisBasePageT::kIngangInToekomst,
         "edtIngangsdatum"},
        {"ended yesterday", ingang(MakeDate(19, 6, 2014), 10), BestaandePolisBasePageT::kEindeVerleden,
         "edtIngangsdatum"},
        {"ends today", ingang(MakeDate(20, 6, 2014), 10), BestaandePolisBasePageT::kEindeVerleden,
         "edtIngangsdatum"},
        {"ends tomorrow", ingang(MakeDate(21, 6, 2014), 10), {}, nullptr},
        {"an empty policy number",
         [](BestaandeRisicoPolisViewPlaneT &q) { q.polisnummer->SetText(QString()); },
         QStringLiteral("Het veld [Polisnummer] dient ingevuld te worden."), "edtPolisnummer"},
        {"premium 10 years 1 month, policy 10 years", looptijden(10, 0, 10, 1),
         BestaandePolisBasePageT::kLooptijdPremieTeLang, "edtLooptijdPremie"},
        {"duration months 12", looptijden(10, 12, 10, 0), BestaandePolisBasePageT::kLooptijdMaanden,
         "edtLooptijdMnd"},
        {"premium months 12", looptijden(10, 0, 9, 12), BestaandePolisBasePageT::kLooptijdPremieMaanden,
         "edtLooptijdPremieMnd"},
        {"premium 9 years 11 months", looptijden(10, 0, 9, 11), {}, nullptr},
    };
    controleer(cases, [this] {
        polis().clear();
        vulGeldigeRisicoPolis(polis(), QStringLiteral("R-0"));
    });
}

TEST_F(BestaandeRisicoPolis, PremiumFreeShowsZeroDisabled)
{
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeRisicoPolisViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.termijn->GetAllowedValues(), BestaandePolisBasePageT::PremieTermijnen());
    kies(*p.termijn, 6);
    EXPECT_EQ(p.premie->GetValue(), 0);
    EXPECT_FALSE(p.premie->GetEnabled());
    kies(*p.termijn, 5);
    EXPECT_TRUE(p.premie->GetEnabled());
}

TEST_F(BestaandeRisicoPolis, AProductThenFreeInputStoresNoProduct)
{
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeRisicoPolisViewPlaneT &p = pagina->Plane();
    const QStringList producten = p.product->GetItems();
    ASSERT_GT(producten.size(), 1) << "the term-life products";
    EXPECT_EQ(producten.first(), ProductLijstT::kVrijeInvoer);
    EXPECT_TRUE(producten.contains(QStringLiteral("Vrije invoer Risico Verzekering")));
    EXPECT_EQ(p.product->GetItemIndex(), 0);

    PageWizardT::choose(*p.product, producten.at(1));
    EXPECT_FALSE(p.maatschappij->GetEnabled());
    EXPECT_FALSE(p.productnaam->GetEnabled());
    EXPECT_EQ(p.productnaam->GetText(), producten.at(1));
    EXPECT_FALSE(pagina->ProductCode().isEmpty());
    pagina->StoreData();
    EXPECT_EQ(polis().Product.getValue(), pagina->ProductCode());

    // Kept across a visit: the product is chosen again.
    t.back();
    t.forward();
    ASSERT_EQ(t.page<RisicoT>(), pagina);
    EXPECT_EQ(p.product->GetText(), producten.at(1));

    PageWizardT::choose(*p.product, ProductLijstT::kVrijeInvoer);
    EXPECT_TRUE(p.maatschappij->GetEnabled());
    EXPECT_TRUE(p.productnaam->GetEnabled());
    pagina->StoreData();
    EXPECT_TRUE(polis().Product.getValue().isEmpty());
}

TEST_F(BestaandeRisicoPolis, TheConstructionShowsThePolicyReadOnly)
{
    RisicoT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeRisicoPolisViewPlaneT &p = pagina->Plane();
    p.SetReadOnly();
    EXPECT_TRUE(p.polisnummer->IsReadOnly());
    EXPECT_TRUE(p.bedragClient->IsReadOnly());
    EXPECT_FALSE(p.vrijAOClient->GetEnabled());
    EXPECT_FALSE(p.product->GetVisible());
    EXPECT_TRUE(p.gekoppeldCaption->GetVisible());
    EXPECT_EQ(p.Form().lblGekoppeld->text(), TfrmBestaandeRisicoPolis::kGekoppeld);
}

} // namespace

namespace {

// Where the process holds a page: its position among the children.
int plaatsVan(const BestaandePolisProcessControllerT &aProces, const WizardPageControllerT *aPagina)
{
    for (int i = 0; i < aProces.ChildCount(); ++i)
        if (aProces.getPages(i).page() == aPagina)
            return i;
    return -1;
}

TEST(BestaandePolisProces, TermLifeInvestmentAndIncomeProtectionPagesFollowTheSavingsPages)
{
    BestaandePolisProcessControllerT proces;
    int vorige = -1;
    for (BestaandePolisSoortT soort : {BestaandePolisSoortT::Leven, BestaandePolisSoortT::Spaar, BestaandePolisSoortT::Risico,
                                       BestaandePolisSoortT::Beleggingsrekening, BestaandePolisSoortT::AOV}) {
        for (int i = 0; i < kBestaandePolissenPerSoort; ++i) {
            SCOPED_TRACE(int(soort) * 10 + i);
            WizardPageControllerT *pagina = proces.Pagina(soort, i);
            ASSERT_NE(pagina, nullptr);
            auto *polisPagina = dynamic_cast<BestaandePolisPaginaT *>(pagina);
            ASSERT_NE(polisPagina, nullptr);
            EXPECT_EQ(polisPagina->Soort(), soort);
            EXPECT_EQ(polisPagina->Index(), i);
            const int plaats = plaatsVan(proces, pagina);
            EXPECT_EQ(plaats, vorige + 1) << "right after the page before";
            vorige = plaats;
        }
    }
    EXPECT_NE(dynamic_cast<BestaandeRisicoPolisPageControllerT *>(proces.Pagina(BestaandePolisSoortT::Risico, 0)),
              nullptr);
}

} // namespace
