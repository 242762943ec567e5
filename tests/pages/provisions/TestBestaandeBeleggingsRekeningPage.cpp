// The existing investment account page ("BBR.1"): the fiscal regime fixed
// before 2008, the ING branch with its products and funds, the free funds,
// the periodic deposit kept as a deposit item beside the deposits and
// withdrawals the page does not show, and the checks in their order.

#include "pages/provisions/BestaandeBeleggingsRekeningPage.h"

#include "tests/pages/provisions/FocusVeld.h"
#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "pages/support/StortingMutaties.h"

#include <QWidget>

#include <functional>

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using RekeningT = BestaandeBeleggingsRekeningPageControllerT;

constexpr int kStorting = 0;
constexpr int kOpname = 1;

ExtraStortingDataT &voegToe(BeleggingsrekeningDataT &aRekening, int aSoort, int aTermijn, double aBedrag,
                            const QString &anOmschrijving)
{
    ExtraStortingDataT &item = aRekening.ExtraStortingen.addNew();
    item.OpnameStorting.setValue(aSoort);
    item.Termijn.setValue(TermijnT(aTermijn));
    item.Bedrag.setValue(aBedrag);
    item.Omschrijving.setValue(anOmschrijving);
    return item;
}

// A box-3 account of the client that every check passes (started 1 March
// 2015, 20 years, 100 a month).
void vulGeldigeRekening(BeleggingsrekeningDataT &aRekening)
{
    aRekening.Eigenaar.setValue(0);
    aRekening.Einddoel.setValue(50000);
    aRekening.BestaandRekeningNummer.setValue(QStringLiteral("BR-1"));
    aRekening.VrijeProductNaam.setValue(QStringLiteral("Beleggingsrekening"));
    aRekening.VrijeMaatschappijNaam.setValue(QStringLiteral("Polder Beleggen"));
    aRekening.BestaandePolisWaarde.setValue(10000);
    aRekening.FiscaleBehandeling.setValue(5);
    aRekening.BestaandePolisDatum.setValue(MakeDate(1, 3, 2015));
    aRekening.BestaandePolisGeschatDoelvermogen.setValue(45000);
    aRekening.Looptijd.setValue(20);
    voegToe(aRekening, kStorting, 1, 100, QStringLiteral("Periodieke storting"));
}

class BestaandeBeleggingsRekening : public VoorzieningenPaginaTest<RekeningT>
{
protected:
    BeleggingsrekeningDataT &rekening() const { return v().BestaandeBeleggingsRekeningen.getItems(0); }
    RekeningT *naarRekening()
    {
        v().AantalBestaandeBeleggingsRekeningen.setValue(1);
        vulGeldigeRekening(rekening());
        return naarPagina();
    }
};

TEST_F(BestaandeBeleggingsRekening, TheFiscalRegimeIsBox3BeforeTheLawOf2008)
{
    RekeningT *pagina = naarRekening();
    ASSERT_NE(pagina, nullptr);
    BestaandeBeleggingsRekeningViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BBR.1"));
    EXPECT_EQ(p.Form().titleLabel()->text(), RekeningT::kTitel);
    EXPECT_EQ(p.fiscaal->GetAllowedValues(), (ValueSetT{2, 5}));
    struct CaseT
    {
        TDateTime ingang;
        bool vrij;
    };
    for (const CaseT &c : {CaseT{MakeDate(15, 6, 2007), false}, CaseT{MakeDate(31, 12, 2007), false},
                           CaseT{MakeDate(1, 1, 2008), true}, CaseT{MakeDate(1, 3, 2015), true}}) {
        SCOPED_TRACE(c.ingang);
        p.ingangsdatum->SetValue(c.ingang);
        p.ingangsdatum->DoChange();
        EXPECT_EQ(p.fiscaal->GetEnabled(), c.vrij);
        if (!c.vrij) {
            EXPECT_EQ(p.fiscaal->GetValue(), 5) << "Box3";
        }
    }

    // Box 1: an own-home investment right with its premiums mandatory.
    kies(*p.fiscaal, 2);
    EXPECT_TRUE(p.laagste->IsHighlighted());
    EXPECT_TRUE(p.hoogste->IsHighlighted());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(t.dialogs.texts(), QStringList{QStringLiteral("Het veld [Laagste jaarpemie in enig jaar] dient "
                                                            "ingevuld te worden.")});
    PageWizardT::type(*p.laagste, 1200);
    PageWizardT::type(*p.hoogste, 1200);
    EXPECT_TRUE(valideer()) << t.dialogs.texts().join('|').toStdString();
    pagina->StoreData();
    EXPECT_TRUE(rekening().isBEW.getValue());
    EXPECT_EQ(rekening().IngangsDatum.getValue(), MakeDate(1, 3, 2015));
    kies(*p.fiscaal, 5);
    EXPECT_FALSE(p.laagste->IsHighlighted());
    pagina->StoreData();
    EXPECT_FALSE(rekening().isBEW.getValue());
}

TEST_F(BestaandeBeleggingsRekening, AnINGAccountHasAProductAndOneFundOfItsFamily)
{
    rekening().BestaandeRekeningFondsNaam2.setValue(QStringLiteral("Oud fonds"));
    RekeningT *pagina = naarRekening();
    ASSERT_NE(pagina, nullptr);
    BestaandeBeleggingsRekeningViewPlaneT &p = pagina->Plane();
    EXPECT_FALSE(p.ingProduct->GetVisible());
    EXPECT_TRUE(p.fondsen->GetVisible());

    PageWizardT::type(*p.maatschappij, RekeningT::kING);
    EXPECT_FALSE(p.productnaam->GetVisible());
    EXPECT_TRUE(p.ingProduct->GetVisible());
    EXPECT_TRUE(p.ingProduct->IsHighlighted());
    EXPECT_FALSE(p.fondsen->GetVisible());
    EXPECT_EQ(p.ingProduct->GetItems(), RekeningT::INGProducten());

    PageWizardT::choose(*p.ingProduct, QStringLiteral("IN007 Beleggershypotheek"));
    EXPECT_TRUE(p.ingBeleggersGroep->GetVisible());
    EXPECT_FALSE(p.ingFondsenmixGroep->GetVisible());
    EXPECT_TRUE(p.ingBeleggersFonds->IsHighlighted());
    EXPECT_EQ(p.ingBeleggersFonds->GetItems(), RekeningT::INGBeleggersFondsen());
    PageWizardT::choose(*p.ingBeleggersFonds, QStringLiteral("IN002 ING Dynamic Mix Fund IV"));
    EXPECT_EQ(p.fondsNaam[0]->GetText(), QStringLiteral("IN002 ING Dynamic Mix Fund IV"));
    EXPECT_EQ(p.fondsPerc[0]->GetValue(), 100);
    EXPECT_TRUE(valideer()) << t.dialogs.texts().join('|').toStdString();
    pagina->StoreData();
    EXPECT_EQ(rekening().VrijeProductNaam.getValue(), QStringLiteral("IN007 Beleggershypotheek"));
    EXPECT_EQ(rekening().BestaandeRekeningFondsNaam1.getValue(), QStringLiteral("IN002 ING Dynamic Mix Fund IV"));
    EXPECT_EQ(rekening().BestaandeRekeningFondsPerc1.getValue(), 100);
    EXPECT_EQ(rekening().BestaandeRekeningFondsNaam2.getValue(), QStringLiteral("Oud fonds"))
        << "funds 2 to 4 are not stored";

    // The fund-mix family has its own funds.
    PageWizardT::choose(*p.ingProduct, QStringLiteral("IN012 Fondsenmix Hypotheek (Extra lenen)"));
    EXPECT_FALSE(p.ingBeleggersGroep->GetVisible());
    EXPECT_TRUE(p.ingFondsenmixGroep->GetVisible());
    EXPECT_EQ(p.ingFondsenmixFonds->GetItems().size(), 9);

    // Back on the page: the ING product and fund again.
    PageWizardT::choose(*p.ingProduct, QStringLiteral("IN007 Beleggershypotheek"));
    t.back();
    t.forward();
    ASSERT_EQ(t.page<RekeningT>(), pagina);
    EXPECT_TRUE(p.ingProduct->GetVisible());
    EXPECT_EQ(p.ingProduct->GetText(), QStringLiteral("IN007 Beleggershypotheek"));
    EXPECT_TRUE(p.ingBeleggersGroep->GetVisible());
    EXPECT_EQ(p.ingBeleggersFonds->GetText(), QStringLiteral("IN002 ING Dynamic Mix Fund IV"));

    // Another company empties the ING choices and shows the free funds.
    PageWizardT::type(*p.maatschappij, QStringLiteral("Polder Beleggen"));
    EXPECT_TRUE(p.productnaam->GetVisible());
    EXPECT_TRUE(p.productnaam->GetText().isEmpty());
    EXPECT_TRUE(p.fondsNaam[0]->GetText().isEmpty());
    EXPECT_TRUE(p.fondsen->GetVisible());
    EXPECT_TRUE(p.fondsPerc[0]->IsEmpty());
    EXPECT_FALSE(p.ingBeleggersGroep->GetVisible());
    EXPECT_FALSE(p.ingProduct->GetVisible());
    // A further change of the name keeps the product name typed.
    PageWizardT::type(*p.productnaam, QStringLiteral("Vrij beleggen"));
    PageWizardT::type(*p.maatschappij, QStringLiteral("Polder Beleggen NV"));
    EXPECT_EQ(p.productnaam->GetText(), QStringLiteral("Vrij beleggen"));
}

TEST_F(BestaandeBeleggingsRekening, TheChecksInTheirOrder)
{
    RekeningT *pagina = naarRekening();
    ASSERT_NE(pagina, nullptr);
    using CaseT = ControleGevalT<BestaandeBeleggingsRekeningViewPlaneT>;
    auto fondsen = [](QStringList aNamen, QList<int> aPercentages) {
        return [=](BestaandeBeleggingsRekeningViewPlaneT &q) {
            for (int k = 0; k < aPercentages.size(); ++k) {
                q.fondsNaam[size_t(k)]->SetEnabled(true);
                q.fondsPerc[size_t(k)]->SetEnabled(true);
                q.fondsNaam[size_t(k)]->SetText(aNamen.value(k));
                q.fondsPerc[size_t(k)]->SetValue(aPercentages.at(k));
            }
        };
    };
    const QString som = RekeningT::kSomFondsen;
    const QList<CaseT> cases = {
        {"the account as it is", [](BestaandeBeleggingsRekeningViewPlaneT &) {}, {}, nullptr},
        {"funds 50, 30 and 20", fondsen({"Wereld", "Europa", "Azië"}, {50, 30, 20}), {}, nullptr},
        {"funds 50 and 30", fondsen({"Wereld", "Europa"}, {50, 30}), som, "edtFondsPerc1"},
        {"a percentage without a name", fondsen({"Wereld", "", "Azië"}, {50, 30, 20}),
         RekeningT::FondsNaamMelding(2), "edtFondsNaam2"},
        {"duration months 12",
         [](BestaandeBeleggingsRekeningViewPlaneT &q) { q.looptijdMnd->SetValue(12); },
         BestaandePolisBasePageT::kLooptijdMaanden, "edtLooptijdMnd"},
        {"duration months 12 and funds 50 and 30",
         [&fondsen](BestaandeBeleggingsRekeningViewPlaneT &q) {
             q.looptijdMnd->SetValue(12);
             fondsen({"Wereld", "Europa"}, {50, 30})(q);
         },
         som, "edtFondsPerc1"},
        {"an empty account number",
         [](BestaandeBeleggingsRekeningViewPlaneT &q) { q.rekeningnummer->SetText(QString()); },
         QStringLiteral("Het veld [Rekeningnummer] dient ingevuld te worden."), "edtRekeningnummer"},
        {"started tomorrow",
         [](BestaandeBeleggingsRekeningViewPlaneT &q) { q.ingangsdatum->SetValue(MakeDate(21, 6, 2024)); },
         BestaandePolisBasePageT::kIngangInToekomst, "edtIngangsdatum"},
        {"ended yesterday",
         [](BestaandeBeleggingsRekeningViewPlaneT &q) {
             q.ingangsdatum->SetValue(MakeDate(19, 6, 2014));
             q.looptijd->SetValue(10);
         },
         BestaandePolisBasePageT::kEindeVerleden, "edtIngangsdatum"},
    };
    controleer(cases, [this] {
        rekening().clear();
        vulGeldigeRekening(rekening());
    });
}

TEST_F(BestaandeBeleggingsRekening, ThePremiumIsOneDepositItemBesideWhatThePageDoesNotShow)
{
    // Entered elsewhere: an extra deposit, a periodic withdrawal, and an
    // initial deposit and a withdrawal in the plain fields.
    BeleggingsrekeningDataT &r = rekening();
    RekeningT *pagina = naarRekening();
    ASSERT_NE(pagina, nullptr);
    voegToe(r, kStorting, 0, 5000, QStringLiteral("Extra storting"));
    voegToe(r, kOpname, 1, 250, QStringLiteral("Periodieke onttrekking"));
    r.Aanvangststorting.setValue(2000);
    r.OnttrekkingPerTermijn.setValue(75);
    r.OnttrekkingTermijn.setValue(TermijnT(1));
    BestaandeBeleggingsRekeningViewPlaneT &p = pagina->Plane();
    PageWizardT::type(*p.premie, 150);
    kies(*p.termijn, 1);
    pagina->StoreData();

    int periodiek = 0;
    QStringList omschrijvingen;
    for (int i = 0; i < r.ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &item = r.ExtraStortingen.getItems(i);
        omschrijvingen << item.Omschrijving.getValue();
        if (item.OpnameStorting.getValue() == kStorting && item.Termijn.getValue() != 0) {
            ++periodiek;
            EXPECT_EQ(item.Bedrag.getValue(), 150);
            EXPECT_EQ(item.Termijn.getValue(), 1) << "Maand";
            EXPECT_EQ(item.Omschrijving.getValue(), QStringLiteral("Periodieke storting"));
            EXPECT_EQ(item.BeginDatum.getValue(), MakeDate(1, 3, 2015));
            EXPECT_EQ(item.EindDatum.getValue(), MakeDate(1, 3, 2035));
        }
    }
    EXPECT_EQ(periodiek, 1) << "the old periodic deposit was replaced";
    EXPECT_EQ(omschrijvingen, (QStringList{"Extra storting", "Periodieke onttrekking", "Periodieke storting"}));
    EXPECT_EQ(r.Aanvangststorting.getValue(), 2000) << "not shown, so kept";
    EXPECT_EQ(r.OnttrekkingPerTermijn.getValue(), 75);
    EXPECT_EQ(r.OnttrekkingTermijn.getValue(), 1);
    EXPECT_EQ(r.StortingPerTermijn.getValue(), 0);

    // Loading shows the deposit again.
    p.premie->Clear();
    p.termijn->Clear();
    pagina->SetProcesData(pagina->Data());
    EXPECT_EQ(p.premie->GetValue(), 150);
    EXPECT_EQ(p.termijn->GetValue(), 1);
}

TEST_F(BestaandeBeleggingsRekening, DepositControlsReplaceOnlyTheirOwnKinds)
{
    // A page that shows every amount replaces every kind; the insurer's
    // interest-discount deposit is no amount of the page and stays.
    BeleggingsrekeningDataT r;
    r.IngangsDatum.setValue(MakeDate(1, 1, 2020));
    r.Looptijd.setValue(10);
    voegToe(r, kStorting, 0, 3000, QStringLiteral("Aanvangsstorting storting"));
    voegToe(r, kStorting, 0, 400, BeleggingsrekeningDataT::rentekortingOmschrijving());
    voegToe(r, kStorting, 1, 100, QStringLiteral("Periodieke storting"));
    voegToe(r, kOpname, 5, 1000, QStringLiteral("Periodieke onttrekking"));
    r.StortingPerTermijn.setValue(80);

    BestaandeBeleggingsRekeningViewPlaneT plane;
    BestaandeBeleggingsRekeningViewPlaneT tweede; // for a second term choice
    StortingControlsT alle;
    alle.aanvangsstorting = plane.afkoopwaarde;
    alle.periodiekeStorting = plane.premie;
    alle.periodiekeOnttrekking = plane.einddoel;
    alle.stortingTermijn = plane.termijn;
    alle.onttrekkingTermijn = tweede.termijn;
    checkMutaties(r, true, alle);
    EXPECT_EQ(plane.afkoopwaarde->GetValue(), 3000);
    EXPECT_EQ(plane.premie->GetValue(), 100) << "the item over the plain amount";
    EXPECT_EQ(plane.einddoel->GetValue(), 1000);
    EXPECT_EQ(tweede.termijn->GetValue(), 5) << "Jaar";

    plane.afkoopwaarde->SetValue(3500);
    plane.einddoel->Clear(); // no withdrawal any more
    checkMutaties(r, false, alle);
    QStringList items;
    for (int i = 0; i < r.ExtraStortingen.getCount(); ++i)
        items << QStringLiteral("%1 %2").arg(r.ExtraStortingen.getItems(i).Omschrijving.getValue())
                     .arg(r.ExtraStortingen.getItems(i).Bedrag.getValue());
    EXPECT_EQ(items, (QStringList{BeleggingsrekeningDataT::rentekortingOmschrijving() + " 400",
                                  "Aanvangsstorting storting 3500", "Periodieke storting 100"}));
    EXPECT_EQ(r.StortingPerTermijn.getValue(), 0);
}

} // namespace
