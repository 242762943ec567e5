// The free-entry page AO.5: the groups each cover shows, the covers offered,
// the premium fields the edits stand for by payment, the insurer list, the
// self-employed box, and the checks: required fields by their label and the
// combined payment's start before each cover ends.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/mixed/VrijeVerzekeringLijst.h"
#include "calculation/engine/FormatBedrag.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

using namespace aov_test;

class AOVKoopsomOverigPage : public ::testing::Test
{
protected:
    AOVKoopsomOverigPage()
        : fLijst(fMap.path(), [](int anId) { return QStringLiteral("Verzekeraar %1").arg(anId); }, [](const QString &) {}),
          fOverride(fLijst)
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1980), false);
        polis.Product.setValue(8);
        polis.BestaandMaatschappij.setValue(QStringLiteral("Polder Leven"));
        polis.BestaandProduct.setValue(QStringLiteral("Woonlastpolis"));
        polis.Verzekerden.setValue(0);
        polis.Dekking.setValue(0);
        polis.PremieTermijn.setValue(TermijnT(0));
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.Contractduur.setValue(10);
        polis.EigenRisicoDuur.setValue(3);
        polis.UitkeringsduurAO.setValue(24);
        polis.Koopsom.setValue(2500.0);
    }
    AOVKoopsomOverigPageControllerT &pagina(int aPaginaModus = 1)
    {
        fPagina = std::make_unique<AOVKoopsomOverigPageControllerT>(aPaginaModus);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(1, 1, 2020);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVKoopsomOverigViewPlaneT &p() { return fPagina->Plane(); }
    void bewaar() { fPagina->BewaarAOV(); }
    bool valideer()
    {
        meldingen.teksten.clear();
        return fPagina->Validate();
    }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void vink(BooleanControlAdapterT &aBox, bool aWaarde)
    {
        aBox.SetValue(aWaarde);
        aBox.DoChange();
    }

    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;

private:
    QTemporaryDir fMap;
    LijstVrijeVerzekeringenT fLijst;
    LijstVrijeVerzekeringenOverrideT fOverride;
    std::unique_ptr<AOVKoopsomOverigPageControllerT> fPagina;
};

TEST_F(AOVKoopsomOverigPage, ACompleteSinglePremiumPasses)
{
    pagina();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("AO.5"));
    EXPECT_EQ(p().Form().titleLabel()->text(), AOVKoopsomOverigPageControllerT::kTitel);
    EXPECT_TRUE(valideer()) << meldingen.teksten.join('|').toStdString();
    EXPECT_EQ(p().lblBerekendeTOT->GetCaption(), FormatBedragCenten(2500.0, true));
}

TEST_F(AOVKoopsomOverigPage, UnemploymentCoverShowsOnlyItsGroupAndStoresItsContract)
{
    pagina();
    kies(*p().cmbxDekking, 5);
    EXPECT_FALSE(p().grpbxAO->GetVisible());
    EXPECT_TRUE(p().grpbxWW->GetVisible());
    EXPECT_FALSE(p().grpbxEA->GetVisible());
    EXPECT_FALSE(p().edtVerzekerdBedragAO->GetVisible());
    EXPECT_TRUE(p().edtVerzekerdBedragWW->GetVisible());
    p().cmbxContractduurWW->SetText(QStringLiteral("7"));
    bewaar();
    EXPECT_EQ(polis.ContractduurWW.getValue(), 7);
    EXPECT_EQ(polis.Contractduur.getValue(), 7);
}

TEST_F(AOVKoopsomOverigPage, OnlyTheCoversZeroToSixAreOffered)
{
    pagina();
    const auto *dekking = p().Form().Controls().get<QComboBox>(QStringLiteral("cmbxDekking"));
    ASSERT_EQ(dekking->count(), 7);
    for (int vorm : {7, 8})
        EXPECT_EQ(dekking->findText(AOVVormEnumerationT::getInstance().displayNameForValue(vorm)), -1) << vorm;
}

TEST_F(AOVKoopsomOverigPage, ACombinedPaymentStartsBeforeTheCoverEnds)
{
    polis.CombinatieBetaling.setValue(true);
    polis.Premie.setValue(25.0);
    polis.StartdatumPremiePeriode.setValue(MakeDate(1, 1, 2030));
    pagina();
    EXPECT_TRUE(p().dpStartdatumPremie->GetEnabled());
    EXPECT_TRUE(p().edtPremieAO->GetVisible());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(meldingen.teksten.value(0),
              QStringLiteral("De start van de premieperiode moet beginnen vóórdat de verzekering stopt (AO-gedeelte)."));
    p().dpStartdatumPremie->SetValue(MakeDate(31, 12, 2029));
    EXPECT_TRUE(valideer()) << meldingen.teksten.join('|').toStdString();
    bewaar();
    EXPECT_EQ(polis.Premie.getValue(), 25.0);
    EXPECT_EQ(polis.Koopsom.getValue(), 2500.0);
}

TEST_F(AOVKoopsomOverigPage, AnEmptyProductNameIsNamedByItsLabel)
{
    polis.BestaandProduct.setValue(QString());
    pagina();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(meldingen.teksten.value(0), QStringLiteral("Het veld [Productnaam] dient ingevuld te worden."));
}

TEST_F(AOVKoopsomOverigPage, ANegativeAmountIsRefused)
{
    polis.VerzekerdBedrag.setValue(-5.0);
    pagina();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(meldingen.teksten.value(0), AOVKoopsomOverigPageControllerT::kNegatief);
}

TEST_F(AOVKoopsomOverigPage, MonthlyWithoutCombinedPaymentStoresPremiums)
{
    pagina();
    kies(*p().chkbxPremietermijn, 1);
    EXPECT_EQ(p().edtkoopsomAO->CaptionAdapter()->GetCaption(), QStringLiteral("Premie AO-deel"));
    EXPECT_EQ(p().lbllblBerekendeTOT->GetCaption(), QStringLiteral("Totale premie"));
    p().edtkoopsomAO->SetValue(31.5);
    bewaar();
    EXPECT_EQ(polis.Premie.getValue(), 31.5);
    EXPECT_EQ(polis.Koopsom.getValue(), 0.0);
    EXPECT_EQ(polis.KoopsomWW.getValue(), 0.0);
}

TEST_F(AOVKoopsomOverigPage, PageModeZeroOffersOnlyASinglePremium)
{
    polis.PremieTermijn.setValue(TermijnT(1));
    pagina(0);
    EXPECT_EQ(p().Form().Controls().get<QComboBox>(QStringLiteral("chkbxPremietermijn"))->count(), 1);
    EXPECT_EQ(p().chkbxPremietermijn->GetValue(), 0);
}

TEST_F(AOVKoopsomOverigPage, TheSelfEmployedBoxReadsAnyCaseAndStoresLowerCase)
{
    polis.Beroep.setValue(QStringLiteral("Zelfstandige"));
    pagina();
    EXPECT_TRUE(p().chkbxZelfstandige->GetValue());
    bewaar();
    EXPECT_EQ(polis.Beroep.getValue(), QStringLiteral("zelfstandige"));
    vink(*p().chkbxZelfstandige, false);
    bewaar();
    EXPECT_EQ(polis.Beroep.getValue(), QString());
}

TEST(AOVKoopsomOverigMaatschappijen, EachInsurerOnceSortedWithoutTheOldOnesInAnyCase)
{
    QTemporaryDir map;
    const QStringList namen{QString(), QStringLiteral("Polder Leven"), QStringLiteral("Delta_OUD"),
                            QStringLiteral("Achmea")};
    LijstVrijeVerzekeringenT lijst(
        map.path(), [&namen](int anId) { return namen.value(anId); }, [](const QString &) {});
    lijst.addVerzekering(QStringLiteral("Woonlast A"), 1);
    lijst.addVerzekering(QStringLiteral("Woonlast B"), 1);
    lijst.addVerzekering(QStringLiteral("Oude polis"), 2);
    lijst.addVerzekering(QStringLiteral("Zorgeloos"), 3);
    EXPECT_EQ(VrijeVerzekeringMaatschappijen(lijst),
              (QStringList{QStringLiteral("Achmea"), QStringLiteral("Polder Leven")}));
}

} // namespace
