// Page B.4: when the construction asks it, the insurer boxes with the HDN
// companies and "Anders" (a name typed by hand kept as free text), the
// rules of the three questions with the product exceptions, the checks in
// their order, and question 3 only with an HDN application of the
// construction itself.

#include "pages/justification/CompliancePage.h"

#include "tests/pages/housing/MeldingenHost.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"

#include <gtest/gtest.h>

namespace {

using housing_test::MeldingenT;
using SectieT = ComplianceViewPlaneT::SectieT;

class CompliancePagina : public ::testing::Test
{
protected:
    CompliancePagina()
        : pagina([] { return QStringList{QStringLiteral("Aegon"), QStringLiteral("Nationale-Nederlanden")}; })
    {
        pagina.SetHost(&meldingen);
        LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 2)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    }
    LeningdeelDataT &deel(int aIndex)
    {
        return berekening.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aIndex);
    }
    // A term-life policy of loan part 1 sent as an HDN application.
    void metRisico(const QString &aProduct)
    {
        RisicoVerzekeringDataT &polis = deel(0).RisicoVerzekering.getRisicoVerzekering();
        polis.Product.setValue(aProduct);
        polis.HDNRisicoaanvraag.setValue(1);
    }
    void metGemengd(const QString &aProduct)
    {
        while (deel(0).GemengdeVerzekeringen.getCount() < 1)
            deel(0).GemengdeVerzekeringen.addNew();
        deel(0).GemengdeVerzekeringen.getItems(0).Product.setValue(aProduct);
    }
    const SectieT &s(int aVraag) { return pagina.Plane().Sectie(aVraag); }
    void open()
    {
        pagina.LoadData(&berekening);
        pagina.Activate();
        meldingen.teksten.clear();
    }
    static void kiesTekst(StringControlAdapterT &aBox, const QString &aTekst)
    {
        const int plek = aBox.GetItems().indexOf(aTekst);
        ASSERT_GE(plek, 0) << aTekst.toStdString();
        aBox.SetItemIndex(plek);
        aBox.DoChange();
    }
    static void typ(StringControlAdapterT &aBox, const QString &aTekst)
    {
        aBox.SetText(aTekst);
        aBox.DoChange();
    }
    QString melding() const { return meldingen.teksten.value(0); }
    void kies(int aVraag, int aWaarde)
    {
        s(aVraag).antwoordKeuze->SetValue(aWaarde);
        s(aVraag).antwoordKeuze->DoChange();
    }

    HypotheekBerekeningItemDataT berekening;
    MeldingenT meldingen;
    CompliancePageControllerT pagina;
};

TEST_F(CompliancePagina, OnlyAnHDNLifeOrRiskApplicationAsksThePage)
{
    EXPECT_TRUE(CompliancePageControllerT::IsOverbodig(berekening));
    metRisico(QStringLiteral("ARIS"));
    deel(0).RisicoVerzekering.getRisicoVerzekering().HDNRisicoaanvraag.setValue(2);
    EXPECT_TRUE(CompliancePageControllerT::IsOverbodig(berekening)) << "\"Nee\" to the HDN application";
    deel(0).RisicoVerzekering.getRisicoVerzekering().HDNRisicoaanvraag.setValue(1);
    EXPECT_FALSE(CompliancePageControllerT::IsOverbodig(berekening));

    HypotheekBerekeningItemDataT leven;
    LeningdeelArrayFieldT &delen = leven.HypotheekConstructie.getHypConstructie().LeningDelen;
    delen.addNew();
    delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    delen.getItems(0).GemengdeVerzekeringen.addNew();
    delen.getItems(0).GemengdeVerzekeringen.getItems(0).Product.setValue(QStringLiteral("KLSPAAR"));
    EXPECT_TRUE(CompliancePageControllerT::IsOverbodig(leven));
    delen.getItems(0).GemengdeVerzekeringen.getItems(0).HDNLevenaanvraag.setValue(true);
    EXPECT_FALSE(CompliancePageControllerT::IsOverbodig(leven));
    // A loan part without a loan product does not count.
    delen.getItems(0).Arrangement.setValue(QString());
    EXPECT_TRUE(CompliancePageControllerT::IsOverbodig(leven));
}

TEST_F(CompliancePagina, AnInsurerTypedByHandSurvivesAsFreeText)
{
    metRisico(QStringLiteral("ARIS"));
    open();
    EXPECT_EQ(s(vraagGeweigerd).verzekeraar->GetItems(),
              (QStringList{QStringLiteral("Aegon"), QStringLiteral("Nationale-Nederlanden"), QStringLiteral("Anders")}));
    kiesTekst(*s(vraagGeweigerd).antwoordTekst, QStringLiteral("Ja"));
    typ(*s(vraagGeweigerd).verzekeraar, QStringLiteral("Onderlinge Boerenverzekering"));
    kiesTekst(*s(vraagUitsluiting).antwoordTekst, QStringLiteral("Ja"));
    kiesTekst(*s(vraagUitsluiting).verzekeraar, QStringLiteral("Aegon"));
    pagina.StoreData();
    const HypotheekBerekeningVervolgItemDataT &vervolg = berekening.getScenariosVervolg();
    EXPECT_EQ(vervolg.VerzekeraarGeweigerd.getValue(), QStringLiteral("Onderlinge Boerenverzekering"));
    EXPECT_EQ(vervolg.VerzekeraarUitsluiting.getValue(), QStringLiteral("Aegon"));
    EXPECT_EQ(berekening.VerzekeringGeweigerd.getValue(), QStringLiteral("Ja"));

    CompliancePageControllerT opnieuw([] { return QStringList{QStringLiteral("Aegon")}; });
    opnieuw.LoadData(&berekening);
    opnieuw.Activate();
    EXPECT_EQ(opnieuw.Plane().Sectie(vraagGeweigerd).verzekeraar->GetText(),
              QStringLiteral("Onderlinge Boerenverzekering"));
    EXPECT_EQ(opnieuw.Plane().Sectie(vraagUitsluiting).verzekeraar->GetItemIndex(), 0);
    EXPECT_EQ(opnieuw.Plane().Sectie(vraagGeweigerd).antwoordTekst->GetText(), QStringLiteral("Ja"));
}

TEST_F(CompliancePagina, AStoredNameWithoutInsurerWasTypedUnderAnders)
{
    metRisico(QStringLiteral("ARIS"));
    berekening.VerzekeringGeweigerd.setValue(QStringLiteral("Ja"));
    berekening.NaamVerzekeraarGeweigerd.setValue(QStringLiteral("Kleine Verzekeraar"));
    open();
    EXPECT_EQ(s(vraagGeweigerd).verzekeraar->GetText(), QStringLiteral("Anders"));
    EXPECT_TRUE(s(vraagGeweigerd).naam->GetEnabled());
    EXPECT_TRUE(s(vraagGeweigerd).naam->IsRequired());
    EXPECT_EQ(s(vraagGeweigerd).naam->GetText(), QStringLiteral("Kleine Verzekeraar"));
    // The second question has no answer: its details wait for one.
    EXPECT_FALSE(s(vraagUitsluiting).verzekeraar->GetEnabled());
}

TEST_F(CompliancePagina, TheChecksInTheirOrder)
{
    metRisico(QStringLiteral("ARIS"));
    open();
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("De eerste vraag moet met Ja of Nee beantwoord worden."));

    meldingen.teksten.clear();
    kiesTekst(*s(vraagGeweigerd).antwoordTekst, QStringLiteral("Nee"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("De tweede vraag moet met Ja of Nee beantwoord worden."));

    // "Ja" with "Anders" asks the name, then the date and the reason; the
    // second question may then stay empty.
    meldingen.teksten.clear();
    kiesTekst(*s(vraagGeweigerd).antwoordTekst, QStringLiteral("Ja"));
    EXPECT_TRUE(s(vraagGeweigerd).wanneer->IsRequired());
    kiesTekst(*s(vraagGeweigerd).verzekeraar, QStringLiteral("Anders"));
    EXPECT_TRUE(s(vraagGeweigerd).naam->GetEnabled());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Omschrijving Verzekeraar Geweigerd] dient ingevuld te worden."));
    meldingen.teksten.clear();
    typ(*s(vraagGeweigerd).naam, QStringLiteral("Kleine Verzekeraar"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Wanneer] dient ingevuld te worden."));
    meldingen.teksten.clear();
    s(vraagGeweigerd).wanneer->SetValue(MakeDate(1, 3, 2019));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Reden] dient ingevuld te worden."));
    typ(*s(vraagGeweigerd).reden, QStringLiteral("Rugklachten"));
    EXPECT_TRUE(pagina.Validate()) << melding().toStdString();

    // Another insurer empties and disables the name.
    kiesTekst(*s(vraagGeweigerd).verzekeraar, QStringLiteral("Aegon"));
    EXPECT_FALSE(s(vraagGeweigerd).naam->GetEnabled());
    EXPECT_TRUE(s(vraagGeweigerd).naam->GetText().isEmpty());

    // Question 3 with "Anders" and no name.
    meldingen.teksten.clear();
    kies(vraagOVR, 1);
    kiesTekst(*s(vraagOVR).verzekeraar, QStringLiteral("Anders"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Omschrijving Verzekeraar OVR] dient ingevuld te worden."));
}

TEST_F(CompliancePagina, SomeProductsAskNoDateOrReasonOrStartDate)
{
    metGemengd(QStringLiteral("REALKVB"));
    metRisico(QStringLiteral("DELALDP"));
    open();
    ASSERT_TRUE(pagina.MetOVR());
    kiesTekst(*s(vraagGeweigerd).antwoordTekst, QStringLiteral("Ja"));
    kiesTekst(*s(vraagGeweigerd).verzekeraar, QStringLiteral("Aegon"));
    EXPECT_FALSE(s(vraagGeweigerd).wanneer->IsRequired());
    EXPECT_FALSE(s(vraagGeweigerd).reden->IsRequired());
    kies(vraagOVR, 1);
    EXPECT_FALSE(s(vraagOVR).ingang->IsRequired()) << "DELALDP alone";
    EXPECT_TRUE(s(vraagOVR).bedrag->IsRequired());
    EXPECT_TRUE(pagina.Validate()) << melding().toStdString();

    // Another term-life product with an HDN application asks the start date.
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).RisicoVerzekering.getRisicoVerzekering().Product.setValue(QStringLiteral("ARIS"));
    deel(1).RisicoVerzekering.getRisicoVerzekering().HDNRisicoaanvraag.setValue(1);
    kies(vraagOVR, 2);
    kies(vraagOVR, 1);
    EXPECT_TRUE(s(vraagOVR).ingang->IsRequired());
}

TEST_F(CompliancePagina, WithoutTheSectionQuestionThreeIsNeitherShownNorStored)
{
    // Loaded directly: the construction itself asks no HDN application.
    berekening.AndereOVR.setValue(2);
    berekening.getScenariosVervolg().VerzekeraarOVR.setValue(QStringLiteral("Aegon"));
    open();
    EXPECT_FALSE(pagina.MetOVR());
    EXPECT_FALSE(s(vraagOVR).groep->GetVisible());
    EXPECT_TRUE(s(vraagOVR).antwoordKeuze->IsEmpty() || s(vraagOVR).antwoordKeuze->GetValue() != 2)
        << "not loaded";
    kies(vraagOVR, 1);
    typ(*s(vraagOVR).verzekeraar, QStringLiteral("Iemand"));
    pagina.StoreData();
    EXPECT_EQ(berekening.AndereOVR.getValue(), 2);
    EXPECT_EQ(berekening.getScenariosVervolg().VerzekeraarOVR.getValue(), QStringLiteral("Aegon"));
}

} // namespace
