// The deferred annuity payout page ("BULU.1"): its lists and information
// text, the date-order checks, the 70-year rule by owner and origin, the
// five years of a temporary old-age annuity, the end of an old-age annuity,
// the transitions for both insured, and what storing sets.

#include "pages/provisions/BestaandeLijfrenteUitkeringPage.h"

#include "tests/pages/provisions/VoorzieningenTestSupport.h"

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using UitkeringPaginaT = BestaandeUitgesteldeLijfrenteuitkeringPageControllerT;
using UitkeringPlaneT = BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT;

// A free-input bridging annuity of the client that passes every check:
// insured since 2000, paying 6000 a year from 1 January 2030 to 2040,
// bought with 50000 from a policy before the broad revaluation.
void vulUitkering(LijfrenteDataT &l)
{
    l.isUitkering.setValue(true);
    l.UitkeringProduct.setValue(ProductLijstT::kVrijeInvoer);
    l.UitkeringVerzekerden.setValue(0);
    l.UitkeringKoopsom.setValue(50000);
    l.UitkeringHerkomstKoopsom.setValue(5);
    l.UitkeringVerzekeringIngangsDatum.setValue(MakeDate(1, 1, 2000));
    l.UitkeringIngangsDatum.setValue(MakeDate(1, 1, 2030));
    l.UitkeringEindeDatum.setValue(MakeDate(1, 1, 2040));
    l.UitkeringStijging.setValue(0);
    l.UitkeringBedrag.setValue(6000);
    l.UitkeringSoortLijfrente.setValue(0);
    l.UitkeringPolisnummer.setValue(QStringLiteral("UIT-1"));
    l.UitkeringProductNaam.setValue(QStringLiteral("Uitgestelde lijfrente"));
    l.UitkeringMaatschappij.setValue(QStringLiteral("ING"));
}

class BestaandeUitkering : public VoorzieningenPaginaTest<UitkeringPaginaT>
{
protected:
    LijfrenteDataT &lijfrente() const { return v().BestaandeLijfrentesNew.getItems(0); }
    AnalyseAlgemeenDataT &algemeen() const { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    void geboren(TDateTime aClient, TDateTime aPartner)
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(aClient);
        algemeen().PartnerGegevens.GeboorteDatum.setValue(aPartner);
    }
    // One deferred payout of a household with a partner, on its page.
    UitkeringPaginaT *eenUitkering()
    {
        algemeen().PartnerAanwezig.setValue(true);
        geboren(MakeDate(1, 1, 1965), MakeDate(1, 1, 1967));
        v().AantalBestaandeUitgesteldeLijfrentes.setValue(1);
        v().AantalBestaandeLijfrentesNew.setValue(1);
        vulUitkering(lijfrente());
        return naarPagina(2);
    }
};

TEST_F(BestaandeUitkering, ThePageShowsItsPayoutWithItsLists)
{
    UitkeringPaginaT *pagina = eenUitkering();
    ASSERT_NE(pagina, nullptr);
    UitkeringPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BULU.1"));
    EXPECT_EQ(p.Form().titleLabel()->text(), UitkeringPaginaT::kTitel);
    EXPECT_EQ(p.polisnummer->GetText(), QStringLiteral("UIT-1"));
    EXPECT_EQ(p.product->GetItems(), (QStringList{kGeenSelectie, ProductLijstT::kVrijeInvoer}));
    EXPECT_EQ(p.verzekerden->GetAllowedValues(), (ValueSetT{0, 1, 2}));
    EXPECT_EQ(p.herkomst->GetAllowedValues(), (ValueSetT{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(p.soort->GetAllowedValues(), (ValueSetT{0, 1, 2}));
    EXPECT_FALSE(p.overgangClient->GetEnabled()) << "only for both insured";
    EXPECT_FALSE(p.overgangPartner->GetEnabled());
    EXPECT_TRUE(p.eindeUitkering->IsHighlighted()) << "a bridging annuity ends";
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 65"));
    EXPECT_FALSE(pagina->Modified());

    t.dialogs.clear();
    p.infoSoort->Click();
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{"Let op:\reen overbruggingslijfrente is alleen mogelijk indien\rer na 1 januari "
                          "2006 geen premie meer is betaald."});

    algemeen().PartnerAanwezig.setValue(false);
    pagina->SetData(&t.hs(), &t.hs().BestaandeVoorzieningenGegevens, false);
    EXPECT_EQ(p.verzekerden->GetAllowedValues(), (ValueSetT{0})) << "the client alone";
}

TEST_F(BestaandeUitkering, TheChecksOfADeferredPayout)
{
    UitkeringPaginaT *pagina = eenUitkering();
    ASSERT_NE(pagina, nullptr);
    UitkeringPlaneT &p = pagina->Plane();
    struct CaseT
    {
        const char *naam;
        TDateTime client; // born
        TDateTime partner;
        std::function<void(UitkeringPlaneT &)> zet;
        QString melding; // empty: passes
    };
    const TDateTime c65 = MakeDate(1, 1, 1965);
    const TDateTime p65 = MakeDate(1, 1, 1965);
    const TDateTime p67 = MakeDate(1, 1, 1967);
    // Both insured, each with a transition at death.
    auto beiden = [](UitkeringPlaneT &q) {
        kiesAangeboden(*q.verzekerden, 2);
        PageWizardT::type(*q.overgangClient, 70);
        PageWizardT::type(*q.overgangPartner, 100);
    };
    const QList<CaseT> cases = {
        {"the payout as it is", c65, p67, [](UitkeringPlaneT &) {}, {}},
        {"payout start on the payout end", c65, p67,
         [](UitkeringPlaneT &q) { datum(*q.eindeUitkering, MakeDate(1, 1, 2030)); }, {}},
        {"payout start on the insurance start", c65, p67,
         [](UitkeringPlaneT &q) { datum(*q.ingangVerzekering, MakeDate(1, 1, 2030)); }, {}},
        {"payout start after its end", c65, p67,
         [](UitkeringPlaneT &q) { datum(*q.eindeUitkering, MakeDate(31, 12, 2029)); }, UitkeringPaginaT::kEindeVoorIngang},
        {"insured after the payout starts", c65, p67,
         [](UitkeringPlaneT &q) { datum(*q.ingangVerzekering, MakeDate(2, 1, 2030)); },
         UitkeringPaginaT::kIngangVoorVerzekering},
        {"both insured, client 71, partner 65", MakeDate(1, 1, 1959), p65, beiden,
         UitkeringPaginaT::kMaximumLeeftijd},
        {"both insured without transitions", c65, p67, [](UitkeringPlaneT &q) { kiesAangeboden(*q.verzekerden, 2); },
         QStringLiteral("Het veld [Overgang op leven Cliënt] dient ingevuld te worden.")},
        {"both insured, both 65", c65, p65, beiden, {}},
        {"the partner insured, client 71, partner 65", MakeDate(1, 1, 1959), p65,
         [](UitkeringPlaneT &q) { kiesAangeboden(*q.verzekerden, 1); }, {}},
        {"the partner insured at 71", c65, MakeDate(1, 1, 1959),
         [](UitkeringPlaneT &q) { kiesAangeboden(*q.verzekerden, 1); }, UitkeringPaginaT::kMaximumLeeftijd},
        {"the client exactly 70", MakeDate(1, 1, 1960), p67, [](UitkeringPlaneT &) {}, {}},
        {"the client 70 and a day short of 71", MakeDate(2, 1, 1959), p67, [](UitkeringPlaneT &) {}, {}},
        {"a golden handshake at 75", MakeDate(1, 1, 1955), p67, [](UitkeringPlaneT &q) { kiesAangeboden(*q.herkomst, 9); }, {}},
        {"an expired box-3 policy at 75", MakeDate(1, 1, 1955), p67,
         [](UitkeringPlaneT &q) { kiesAangeboden(*q.herkomst, 10); }, UitkeringPaginaT::kMaximumLeeftijd},
        {"temporary old age of 4 years and 364 days", c65, p67,
         [](UitkeringPlaneT &q) {
             kiesAangeboden(*q.soort, 2);
             datum(*q.ingangUitkering, MakeDate(1, 3, 2030));
             datum(*q.eindeUitkering, MakeDate(28, 2, 2035));
         },
         UitkeringPaginaT::kMinimumDuur},
        {"temporary old age of 5 years", c65, p67,
         [](UitkeringPlaneT &q) {
             kiesAangeboden(*q.soort, 2);
             datum(*q.ingangUitkering, MakeDate(1, 3, 2030));
             datum(*q.eindeUitkering, MakeDate(1, 3, 2035));
         },
         {}},
        {"no component", c65, p67, [](UitkeringPlaneT &q) { PageWizardT::choose(*q.product, kGeenSelectie); },
         UitkeringPaginaT::kKiesComponent},
        {"two empty mandatory fields: the first is named", c65, p67,
         [](UitkeringPlaneT &q) {
             q.polisnummer->SetText(QString());
             q.koopsom->Clear();
         },
         QStringLiteral("Het veld [Koopsom] dient ingevuld te worden.")},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        geboren(c.client, c.partner);
        lijfrente().clear();
        vulUitkering(lijfrente());
        herlaad(*pagina);
        c.zet(p);
        EXPECT_EQ(pagina->Validate(), c.melding.isEmpty());
        EXPECT_EQ(t.dialogs.texts().join('|').toStdString(), c.melding.toStdString());
    }
}

TEST_F(BestaandeUitkering, StoringSetsTheYearlyTermAndTheFiscalRegime)
{
    UitkeringPaginaT *pagina = eenUitkering();
    ASSERT_NE(pagina, nullptr);
    UitkeringPlaneT &p = pagina->Plane();
    struct CaseT
    {
        int herkomst;
        int jaar; // of the payout start
        int verwacht;
    };
    const CaseT cases[] = {
        {9, 1994, 6}, {9, 1995, 7}, {10, 2030, 1}, {5, 2030, 3},
        {6, 2030, 4}, {7, 1991, 8}, {7, 1992, 9}, {8, 1992, 9},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(std::to_string(c.herkomst) + " in " + std::to_string(c.jaar));
        LijfrenteDataT &l = lijfrente();
        l.isBancair.setValue(true);
        l.isOpbouw.setValue(true);
        l.UitkeringUitkeringsTermijn.setValue(0);
        herlaad(*pagina);
        kiesAangeboden(*p.herkomst, c.herkomst);
        datum(*p.ingangVerzekering, MakeDate(1, 1, 1980));
        datum(*p.ingangUitkering, MakeDate(1, 6, c.jaar));
        pagina->StoreData();
        EXPECT_EQ(l.UitkeringFiscaleRegelingUitkering.getValue(), c.verwacht);
        EXPECT_EQ(l.UitkeringUitkeringsTermijn.getValue(), 3) << "Jaar";
        EXPECT_TRUE(l.isUitkering.getValue());
        EXPECT_FALSE(l.isOpbouw.getValue());
        EXPECT_TRUE(l.isBancair.getValue()) << "left alone";
    }
}

TEST_F(BestaandeUitkering, TheKindOfAnnuityDecidesTheEndAndTheOwnerTheTransitions)
{
    UitkeringPaginaT *pagina = eenUitkering();
    ASSERT_NE(pagina, nullptr);
    UitkeringPlaneT &p = pagina->Plane();
    kiesAangeboden(*p.soort, 1);
    EXPECT_FALSE(p.eindeUitkering->GetEnabled()) << "an old-age annuity pays for life";
    EXPECT_TRUE(p.eindeUitkering->IsEmpty());
    pagina->StoreData();
    EXPECT_TRUE(lijfrente().UitkeringEindeDatum.isNull());
    kiesAangeboden(*p.soort, 2);
    EXPECT_TRUE(p.eindeUitkering->GetEnabled());
    EXPECT_TRUE(p.eindeUitkering->IsHighlighted());
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Het veld [Einddatum uitkering] dient ingevuld te worden."});

    kiesAangeboden(*p.verzekerden, 2);
    EXPECT_TRUE(p.overgangClient->GetEnabled());
    EXPECT_TRUE(p.overgangPartner->IsHighlighted());
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 65")) << "kept for both";
    kiesAangeboden(*p.verzekerden, 1);
    EXPECT_FALSE(p.overgangClient->GetEnabled());
    EXPECT_EQ(p.Form().lblLeeftijd->text(), QStringLiteral("Verzekerde is dan 63"));
}

} // namespace
