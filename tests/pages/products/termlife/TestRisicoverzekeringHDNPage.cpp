// The HDN extra screen RV.2 on its own: the kinds of application a product
// takes, the explanation some insurers ask for, the other running policies
// as the existing provisions record them, the motive and when the screen may
// be left.

#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "model/ModelVermogen.h"
#include "pages/products/termlife/RisicoverzekeringHDNPage.h"

#include <QComboBox>

namespace {

using namespace risico_test;
using Pagina = RisicoverzekeringHDNPageControllerT;

class RisicoHDN : public RisicoPagina
{
protected:
    Pagina &rv2(const QString &aCode)
    {
        polis.Product.setValue(aCode);
        hpage = std::make_unique<Pagina>();
        hpage->SetHost(&host);
        hpage->SetData(&polis, nullptr, &berekening, &hs);
        hpage->Activate();
        return *hpage;
    }
    RisicoVerzekeringHDNT &h() { return hpage->Plane(); }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return hs.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    void lopend(int anAantal)
    {
        voorzieningen().AantalBestaandeRisicoPolissen.setValue(anAantal);
        for (int i = 0; i < anAantal; ++i) {
            RisicoVerzekeringDataT &p = voorzieningen().BestaandeRisicoPolissen.getItems(i);
            p.BestaandMaatschappij.setValue(QStringLiteral("Maatschappij %1").arg(i + 1));
            p.BestaandPolisNr.setValue(QStringLiteral("P-%1").arg(i + 1));
        }
    }
    QStringList soorten()
    {
        auto *box = h().getForm().Controls().get<QComboBox>(QStringLiteral("cmbxHDNSoortAanvraag"));
        QStringList r;
        for (int i = 0; i < box->count(); ++i)
            r << box->itemText(i);
        return r;
    }
    QStringList polisVelden()
    {
        return {h().edtHDNLXNaamPolis1->GetText(), h().edtHDNLXPolisnummer1->GetText(), h().edtHDNLXNaamPolis2->GetText(),
                h().edtHDNLXPolisnummer2->GetText()};
    }

    std::unique_ptr<Pagina> hpage;
};

TEST_F(RisicoHDN, WithoutRunningPoliciesTheBoxIsOffAndTheFieldsEmpty)
{
    polis.HDNLXLopendePolisJN.setValue(true);
    polis.HDNLXNaamPolis1.setValue(QStringLiteral("Oud"));
    rv2(QStringLiteral("TSTRV"));
    EXPECT_EQ(h().getPageCode(), QStringLiteral("RV.2"));
    EXPECT_EQ(h().TitleCaption->GetCaption(), QStringLiteral("Aanvullende HDN Risicoverzekering gegevens voor Testrisico"));
    EXPECT_FALSE(h().chckbxHDNLXLopendePolisJN->GetValue());
    EXPECT_FALSE(h().chckbxHDNLXLopendePolisJN->GetEnabled());
    EXPECT_EQ(polisVelden(), QStringList(4, QString()));
    for (StringControlAdapterT *veld : {h().edtHDNLXNaamPolis1, h().edtHDNLXPolisnummer2})
        EXPECT_FALSE(veld->GetEnabled());
    EXPECT_FALSE(h().edtHDNLXNaamPolis1->IsRequired());
    // The box follows the existing provisions, whatever the adviser does.
    vink(*h().chckbxHDNLXLopendePolisJN, true);
    EXPECT_FALSE(h().chckbxHDNLXLopendePolisJN->GetValue());
    EXPECT_EQ(soorten(), (QStringList{QStringLiteral("Polis"), QStringLiteral("Offerte"), QStringLiteral("Berekening")}));
    EXPECT_TRUE(h().edtHeaderHDNRisicoaanvraag->GetText().isEmpty());
    hpage->Store();
    EXPECT_FALSE(polis.HDNLXLopendePolisJN.getValue());
    EXPECT_TRUE(polis.HDNLXNaamPolis1.getValue().isEmpty());
}

TEST_F(RisicoHDN, OfRunningPoliciesTheFirstTwoAreShown)
{
    lopend(3);
    rv2(QStringLiteral("TSTRV"));
    EXPECT_TRUE(h().chckbxHDNLXLopendePolisJN->GetValue());
    EXPECT_EQ(polisVelden(), (QStringList{QStringLiteral("Maatschappij 1"), QStringLiteral("P-1"),
                                          QStringLiteral("Maatschappij 2"), QStringLiteral("P-2")}));
    vink(*h().chckbxHDNLXLopendePolisJN, false);
    EXPECT_TRUE(h().chckbxHDNLXLopendePolisJN->GetValue());
    hpage->Store();
    EXPECT_EQ(polis.HDNLXNaamPolis2.getValue(), QStringLiteral("Maatschappij 2"));
    EXPECT_EQ(polis.HDNLXPolisnummer2.getValue(), QStringLiteral("P-2"));
    EXPECT_TRUE(polis.HDNLXLopendePolisJN.getValue());
    // One policy: the second pair stays empty, and the list does not grow.
    lopend(1);
    voorzieningen().BestaandeRisicoPolissen.getItems(1).BestaandMaatschappij.setValue(QStringLiteral("Afgevoerd"));
    rv2(QStringLiteral("TSTRV"));
    EXPECT_EQ(polisVelden(), (QStringList{QStringLiteral("Maatschappij 1"), QStringLiteral("P-1"), QString(), QString()}));
}

TEST_F(RisicoHDN, LegalAndGeneralNotPledgedNeedsAMotive)
{
    polis.BestaandePolisNietVerpand.setValue(true);
    rv2(QStringLiteral("LGORV"));
    EXPECT_EQ(soorten(), QStringList{QStringLiteral("Polis")});
    EXPECT_TRUE(h().cmbxVerzekeringsMotief->IsHighlighted());
    kies(*h().cmbxHDNSoortAanvraag, 0);
    EXPECT_FALSE(hpage->Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Het veld [VerzekeringsMotief] dient ingevuld te worden."));
    kies(*h().cmbxVerzekeringsMotief, 0);
    EXPECT_FALSE(hpage->Validate()) << "the empty motive";
    kies(*h().cmbxVerzekeringsMotief, 1);
    EXPECT_TRUE(hpage->Validate()) << alles();
    hpage->Store();
    EXPECT_EQ(polis.VerzekeringsMotief.getValue(), 1);
    EXPECT_EQ(polis.HDNSoortAanvraag.getValue(), 0);
    // Pledged, the motive is free.
    polis.BestaandePolisNietVerpand.setValue(false);
    polis.VerzekeringsMotief.setValue(0);
    rv2(QStringLiteral("LGORV"));
    EXPECT_FALSE(h().cmbxVerzekeringsMotief->IsHighlighted());
    EXPECT_TRUE(hpage->Validate()) << alles();
    // Dela always asks for it.
    rv2(QStringLiteral("DELALDP"));
    EXPECT_FALSE(hpage->Validate());
}

TEST_F(RisicoHDN, FloriusGetsItsExplanationAndOnlyPolicies)
{
    rv2(QStringLiteral("FLRRN"));
    EXPECT_EQ(soorten(), QStringList{QStringLiteral("Polis")});
    EXPECT_EQ(h().edtHeaderHDNRisicoaanvraag->GetText(),
              QStringLiteral("Toelichting is gelezen en slotverklaring is akkoord. De aanvrager(s) is/zijn Nederlands "
                             "ingezetene = Ja."));
    kies(*h().cmbxHDNSoortAanvraag, 0);
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(hpage->Validate()) << "No: the adviser changes the text";
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(hpage->Validate()) << alles();
    EXPECT_EQ(dialogs.texts().value(0), Pagina::kFloriusVraag);
    hpage->Store();
    EXPECT_EQ(polis.HeaderHDNRisicoaanvraag.getValue(), Pagina::kFloriusToelichting);
    // An explanation of the adviser's own stays.
    polis.HeaderHDNRisicoaanvraag.setValue(QStringLiteral("Eigen toelichting"));
    rv2(QStringLiteral("FLRR2L"));
    EXPECT_EQ(h().edtHeaderHDNRisicoaanvraag->GetText(), QStringLiteral("Eigen toelichting"));
}

// Mended: Florius's Yes used to take the place of the page's own check, so
// a missing required field let the page go. The Yes counts only when the
// check passed.
TEST_F(RisicoHDN, FloriusYesDoesNotPassAMissingRequiredField)
{
    rv2(QStringLiteral("FLRRN"));
    ASSERT_TRUE(h().cmbxHDNSoortAanvraag->IsEmpty());
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(hpage->Validate());
    EXPECT_TRUE(host.meldingen.value(0).contains(QStringLiteral("Soort aanvraag"))) << alles();
}

} // namespace
