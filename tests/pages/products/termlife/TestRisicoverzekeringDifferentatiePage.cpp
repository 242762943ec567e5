// The health-discount page RV.0 on its own: who may be insured, which of
// the persons' facts each product asks for, the smoking rules, the product
// and insurer names of the free-input product, its checks and what it
// stores in the persons' data.

#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "pages/products/termlife/RisicoverzekeringDifferentatiePage.h"

#include <QComboBox>

namespace {

using namespace risico_test;

class RisicoDifferentatie : public RisicoPagina
{
protected:
    RisicoverzekeringDifferentatiePageControllerT &rv0(const QString &aCode)
    {
        polis.Product.setValue(aCode);
        dpage = std::make_unique<RisicoverzekeringDifferentatiePageControllerT>();
        dpage->SetHost(&host);
        dpage->SetData(&polis, nullptr, &berekening, &hs);
        dpage->Activate();
        return *dpage;
    }
    RisicoVerzekeringDifferentatieViewPlaneT &d() { return dpage->Plane(); }
    QStringList keuzes(const char *aNaam)
    {
        auto *box = d().getForm().Controls().get<QComboBox>(QString::fromLatin1(aNaam));
        QStringList r;
        for (int i = 0; i < box->count(); ++i)
            r << box->itemText(i);
        return r;
    }
    PersoonsGegevensFieldT &client() { return hs.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return hs.getAlgemeneGegevens().getAnalyseAlgemeen().PartnerGegevens; }
    static bool open(const ControlAdapterT *anAdapter) { return anAdapter->GetVisible() && anAdapter->GetEnabled(); }

    std::unique_ptr<RisicoverzekeringDifferentatiePageControllerT> dpage;
};

TEST_F(RisicoDifferentatie, WithoutAPartnerTheClientAloneAndNoPartnerSmoking)
{
    rv0(QStringLiteral("NNRIS"));
    EXPECT_EQ(d().getPageCode(), QStringLiteral("RV.0"));
    EXPECT_EQ(d().TitleCaption->GetCaption(),
              QStringLiteral("Risicoverzekering ") + risicoController().GetProductNaam(QStringLiteral("NNRIS")));
    EXPECT_EQ(d().DescriptionCaption->GetCaption(),
              QStringLiteral("Gerekend wordt (indien van toepassing) met niet-rokerstarief voor cliënt"));
    EXPECT_FALSE(d().cmbxVerzekerden->GetEnabled());
    EXPECT_EQ(d().cmbxVerzekerden->GetValue(), 0);
    EXPECT_EQ(d().cmbxVerzekerden->GetValueName(), QStringLiteral("Cliënt"));
    EXPECT_TRUE(open(d().Client.cmbRookGedrag));
    EXPECT_EQ(d().Client.cmbRookGedrag->GetValue(), 5) << "an empty choice becomes Niet roker";
    EXPECT_EQ(keuzes("cmbRookGedragClient"),
              (QStringList{QStringLiteral("Roker"), QStringLiteral("Niet roker"), QStringLiteral("Gestopt met roken")}));
    for (const ControlAdapterT *a : std::initializer_list<const ControlAdapterT *>{
             d().Partner.cmbRookGedrag, d().Partner.clndrRookStop, d().Partner.edtRookAantal})
        EXPECT_FALSE(a->GetVisible());
    EXPECT_TRUE(d().Client.edtLengte->GetEnabled());
    EXPECT_FALSE(d().Partner.edtLengte->GetEnabled());
    EXPECT_TRUE(dpage->Validate());
}

TEST_F(RisicoDifferentatie, TwoLivesOfferOnlyBothAndCannotBeChanged)
{
    metPartner();
    rv0(QStringLiteral("FLRR2L"));
    EXPECT_EQ(keuzes("cmbxVerzekerden"), QStringList{QStringLiteral("Beiden")});
    EXPECT_EQ(d().cmbxVerzekerden->GetValue(), 2);
    EXPECT_FALSE(d().cmbxVerzekerden->GetEnabled());
}

TEST_F(RisicoDifferentatie, TheInsuredChoicesFollowTheModule)
{
    metPartner();
    polis.Verzekerden.setValue(2);
    struct GevalT
    {
        int aantal;
        bool partnerAlleen;
        QStringList keuzes;
    };
    const GevalT gevallen[] = {
        {2, false, {QStringLiteral("Cliënt"), QStringLiteral("Beiden")}},
        {2, true, {QStringLiteral("Cliënt"), QStringLiteral("Partner"), QStringLiteral("Beiden")}},
        {1, false, {QStringLiteral("Cliënt")}},
        {1, true, {QStringLiteral("Cliënt"), QStringLiteral("Partner")}},
    };
    for (const GevalT &g : gevallen) {
        producten()[QStringLiteral("TSTRV")].aantalVerzekerden = g.aantal;
        producten()[QStringLiteral("TSTRV")].partnerAlleen = g.partnerAlleen;
        rv0(QStringLiteral("TSTRV"));
        EXPECT_EQ(keuzes("cmbxVerzekerden"), g.keuzes) << g.aantal << g.partnerAlleen;
        EXPECT_TRUE(d().cmbxVerzekerden->GetEnabled());
    }
    // Both chosen for a one-insured module: the adviser must choose again.
    EXPECT_TRUE(d().cmbxVerzekerden->IsEmpty());
    EXPECT_FALSE(dpage->Validate());
    EXPECT_EQ(host.meldingen.value(0), WizardRules::Format(WizardRules::kVeldIngevuld, QStringLiteral("Verzekerden")));
}

TEST_F(RisicoDifferentatie, StoppedSmokingAsksForTheDate)
{
    rv0(QStringLiteral("NNRIS"));
    kies(*d().Client.cmbRookGedrag, 4);
    EXPECT_TRUE(open(d().Client.edtRookAantal));
    EXPECT_FALSE(d().Client.clndrRookStop->GetVisible());
    typ(*d().Client.edtRookAantal, 12);
    kies(*d().Client.cmbRookGedrag, 6);
    EXPECT_TRUE(open(d().Client.clndrRookStop));
    EXPECT_FALSE(d().Client.edtRookAantal->GetVisible());
    EXPECT_TRUE(d().Client.edtRookAantal->IsEmpty()) << "cleared";
    EXPECT_FALSE(dpage->Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Vul de datum in waarop is gestopt met roken."));
    d().Client.clndrRookStop->SetValue(MakeDate(1, 3, 2025));
    EXPECT_TRUE(dpage->Validate()) << alles();
    dpage->Store();
    EXPECT_EQ(client().RookGedrag.getValue(), 6);
    EXPECT_EQ(client().RookStop.getValue(), MakeDate(1, 3, 2025));
    EXPECT_EQ(client().RookAantal.getValue(), 0);
    // Niet roker: neither date nor cigarettes.
    kies(*d().Client.cmbRookGedrag, 5);
    EXPECT_FALSE(d().Client.clndrRookStop->GetVisible());
    EXPECT_TRUE(d().Client.clndrRookStop->IsEmpty());
}

TEST_F(RisicoDifferentatie, NnWithHealthDeclarationNeverAsksForCigarettes)
{
    metPartner();
    rv0(QStringLiteral("NNRISWS"));
    for (int gedrag : {4, 6, 5}) {
        kies(*d().Client.cmbRookGedrag, gedrag);
        kies(*d().Partner.cmbRookGedrag, gedrag);
        EXPECT_FALSE(d().Client.edtRookAantal->GetVisible()) << gedrag;
        EXPECT_FALSE(d().Partner.edtRookAantal->GetVisible()) << gedrag;
    }
    EXPECT_TRUE(open(d().Partner.cmbRookGedrag)) << "both insured";
}

TEST_F(RisicoDifferentatie, WhatEachProductAsksFor)
{
    metPartner();
    polis.Verzekerden.setValue(2);
    // Legal & General: length, weight and the lifestyle declaration.
    rv0(QStringLiteral("LGORV"));
    EXPECT_TRUE(open(d().Client.grp));
    EXPECT_TRUE(open(d().Client.chkbxGezondeLevensstijl));
    EXPECT_TRUE(open(d().Partner.chkbxGezondeLevensstijl));
    EXPECT_FALSE(d().Client.cmbRookGedrag->GetVisible()) << "not priced on smoking";
    EXPECT_FALSE(d().grpOpleiding->GetVisible());
    EXPECT_FALSE(dpage->Validate()) << "length and weight are required";
    EXPECT_EQ(host.meldingen.value(0),
              WizardRules::Format(WizardRules::kGroterDanNul, QStringLiteral("Gewicht cliënt")));
    d().Client.btnGezondhulp->Click();
    EXPECT_EQ(dialogs.texts().value(0), RisicoverzekeringDifferentatiePageControllerT::kHelpLegalGeneral);
    // Allianz: the education of each insured and its explanation.
    rv0(QStringLiteral("ALIRNL"));
    EXPECT_TRUE(d().grpOpleiding->GetVisible());
    EXPECT_TRUE(d().grpBxAllianz->GetVisible());
    EXPECT_TRUE(open(d().Client.cmbbxOpleidingsnivo));
    EXPECT_TRUE(open(d().Partner.cmbbxOpleidingsnivo));
    EXPECT_FALSE(d().Client.grp->GetVisible());
    kies(*d().cmbxVerzekerden, 0);
    EXPECT_FALSE(d().Partner.cmbbxOpleidingsnivo->GetVisible());
    // REAAL prices on smoking only.
    rv0(QStringLiteral("REALRIS"));
    EXPECT_TRUE(open(d().Client.cmbRookGedrag));
    EXPECT_FALSE(d().Client.edtLengte->GetEnabled());
    // A product that prices on none of it.
    rv0(QStringLiteral("TSTRV"));
    for (const ControlAdapterT *a : std::initializer_list<const ControlAdapterT *>{
             d().Client.grp, d().Partner.grp, d().Client.cmbRookGedrag, d().Client.chkbxGezondeLevensstijl,
             d().grpOpleiding, d().grpBxAllianz, d().grpProduct})
        EXPECT_FALSE(a->GetVisible());
    EXPECT_TRUE(dpage->Validate()) << alles();
}

TEST_F(RisicoDifferentatie, AListedProductFillsAndLocksTheNamesFreeInputOpensThem)
{
    producten()[QStringLiteral("TSTRV")].naam = QStringLiteral("Eigen Risico Plan");
    rv0(QStringLiteral("VIRV"));
    EXPECT_TRUE(d().grpProduct->GetVisible());
    EXPECT_EQ(d().cmbbxTarvoProduct->GetItem(0), QStringLiteral("-- vrije invoer --"));
    EXPECT_TRUE(open(d().edtProductnaam));
    const int testrisico = d().cmbbxTarvoProduct->GetItems().indexOf(QStringLiteral("Eigen Risico Plan"));
    ASSERT_GT(testrisico, 0);
    d().cmbbxTarvoProduct->SetItemIndex(testrisico);
    d().cmbbxTarvoProduct->DoChange();
    EXPECT_EQ(d().edtProductnaam->GetText(), QStringLiteral("Eigen Risico Plan"));
    EXPECT_EQ(d().cmbxMaatschappij->GetText(), risicoController().GetMaatschappijNaam(320));
    EXPECT_FALSE(d().edtProductnaam->GetEnabled());
    EXPECT_FALSE(d().cmbxMaatschappij->GetEnabled());
    EXPECT_EQ(dpage->GekozenCode(), QStringLiteral("TSTRV"));
    dpage->Store();
    EXPECT_EQ(polis.VrijeProduktcode.getValue(), QStringLiteral("TSTRV"));
    EXPECT_EQ(polis.VrijeProduktnaam.getValue(), QStringLiteral("Eigen Risico Plan"));
    EXPECT_EQ(polis.BestaandMaatschappij.getValue(), risicoController().GetMaatschappijNaam(320));
    // Free input again: both names open to be typed.
    d().cmbbxTarvoProduct->SetItemIndex(0);
    d().cmbbxTarvoProduct->DoChange();
    EXPECT_TRUE(open(d().edtProductnaam));
    EXPECT_TRUE(open(d().cmbxMaatschappij));
    d().edtProductnaam->SetText(QString());
    EXPECT_FALSE(dpage->Validate());
    EXPECT_EQ(host.meldingen.value(0), WizardRules::kDitVeldIngevuld);
    // Entered again the stored product is selected.
    rv0(QStringLiteral("VIRV"));
    EXPECT_EQ(d().cmbbxTarvoProduct->GetText(), QStringLiteral("Eigen Risico Plan"));
}

TEST_F(RisicoDifferentatie, AnotherProductStoresItsOwnNames)
{
    rv0(QStringLiteral("TSTRV"));
    EXPECT_FALSE(d().grpProduct->GetVisible());
    dpage->Store();
    EXPECT_EQ(polis.VrijeProduktnaam.getValue(), QStringLiteral("Testrisico"));
    EXPECT_EQ(polis.BestaandMaatschappij.getValue(), QStringLiteral("Polder Leven"));
}

TEST_F(RisicoDifferentatie, ThePersonsFactsAreStoredInTheirOwnData)
{
    metPartner();
    client().Lengte.setValue(180);
    partner().HOOpleiding.setValue(5);
    polis.Verzekerden.setValue(2);
    rv0(QStringLiteral("ALIRNL"));
    EXPECT_EQ(d().Client.edtLengte->GetValue(), 180);
    EXPECT_EQ(d().Partner.cmbbxOpleidingsnivo->GetValue(), 5);
    EXPECT_FALSE(dpage->Validate()) << "the client's education is missing";
    EXPECT_EQ(host.meldingen.value(0),
              WizardRules::Format(WizardRules::kVeldIngevuld, QStringLiteral("Opleidingsnivo cliënt")));
    kies(*d().Client.cmbbxOpleidingsnivo, 6);
    EXPECT_TRUE(dpage->Validate()) << alles();
    dpage->Store();
    EXPECT_EQ(client().HOOpleiding.getValue(), 6);
    EXPECT_EQ(client().Lengte.getValue(), 180);
    EXPECT_EQ(polis.Verzekerden.getValue(), 2);
}

// Without a module the controls were never loaded: leaving the page must
// not write their emptiness over the dossier.
TEST_F(RisicoDifferentatie, WithoutAModuleNothingIsLoadedOrStored)
{
    client().Lengte.setValue(180);
    polis.Verzekerden.setValue(0);
    polis.VrijeProduktnaam.setValue(QStringLiteral("Eigen polis"));
    rv0(QStringLiteral("ONBEKEND"));
    EXPECT_EQ(host.meldingen.value(0), risicoController().lastError());
    EXPECT_FALSE(dpage->Validate());
    dpage->Store();
    EXPECT_EQ(client().Lengte.getValue(), 180);
    EXPECT_EQ(polis.VrijeProduktnaam.getValue(), QStringLiteral("Eigen polis"));
}

} // namespace
