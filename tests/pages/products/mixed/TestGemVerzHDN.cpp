// The HDN page NV.4 of a mixed insurance on its own: the other running
// policies and their check, the kinds of application a product takes, the
// note and the REAAL extranet box.

#include "model/ModelGemengdeVerzekering.h"
#include "pages/products/mixed/GemVerzHDN.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class Nv4HostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return true; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class GemVerzHDNPagina : public ::testing::Test
{
protected:
    GemVerzHDNPageControllerT &open(const QString &aCode)
    {
        polis.Product.setValue(aCode);
        GemVerzHDNServicesT services;
        services.extranetWaarde = [this] { return waarde288; };
        page = std::make_unique<GemVerzHDNPageControllerT>(services);
        page->SetHost(&host);
        page->Enter(&polis);
        page->Activate();
        return *page;
    }
    GemVerzHDNViewT &p() { return page->Plane(); }
    static void vink(BooleanControlAdapterT &aVink, bool aWaarde)
    {
        aVink.SetValue(aWaarde);
        aVink.DoChange();
    }
    QStringList vier()
    {
        return {p().edtHDNLXNaamPolis1->GetText(), p().edtHDNLXPolisnummer1->GetText(),
                p().edtHDNLXNaamPolis2->GetText(), p().edtHDNLXPolisnummer2->GetText()};
    }
    QStringList soorten()
    {
        auto *box = p().getForm().Controls().get<QComboBox>(QStringLiteral("cmbxHDNSoortAanvraag"));
        QStringList r;
        for (int i = 0; i < box->count(); ++i)
            r << box->itemText(i);
        return r;
    }

    double waarde288 = 0;
    Nv4HostT host;
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<GemVerzHDNPageControllerT> page;
};

TEST_F(GemVerzHDNPagina, TheFieldsGoBothWays)
{
    polis.HeaderHDNLevenaanvraag.setValue(QStringLiteral("Graag spoed"));
    polis.HDNSoortAanvraag.setValue(2);
    polis.HDNLXLopendePolisJN.setValue(true);
    polis.HDNLXNaamPolis1.setValue(QStringLiteral("Polder Leven"));
    polis.HDNLXPolisnummer1.setValue(QStringLiteral("P-1"));
    polis.HDNLXNaamPolis2.setValue(QStringLiteral("Dijk Leven"));
    polis.HDNLXPolisnummer2.setValue(QStringLiteral("D-2"));
    open(QStringLiteral("TSTGV"));
    EXPECT_EQ(p().getPageCode(), QStringLiteral("NV.4"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Aanvragen verzekering via HDN"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(),
              QStringLiteral("Invullen van aanvullende gegevens benodigd voor de aanvraag"));
    EXPECT_EQ(p().edtHeaderHDNLevenaanvraag->GetText(), QStringLiteral("Graag spoed"));
    EXPECT_EQ(p().cmbxHDNSoortAanvraag->GetValue(), 2);
    EXPECT_EQ(vier(), (QStringList{QStringLiteral("Polder Leven"), QStringLiteral("P-1"), QStringLiteral("Dijk Leven"),
                                   QStringLiteral("D-2")}));
    EXPECT_TRUE(p().edtHDNLXNaamPolis2->GetEnabled());
    EXPECT_TRUE(p().edtHDNLXNaamPolis1->IsRequired());
    EXPECT_TRUE(p().edtHDNLXPolisnummer1->IsRequired());
    EXPECT_FALSE(p().chckbxHDNLXExtranetMijnREAAL->GetEnabled());
    EXPECT_EQ(soorten(), (QStringList{QStringLiteral("Polis"), QStringLiteral("Offerte"), QStringLiteral("Berekening")}));
    EXPECT_TRUE(page->Validate());

    p().edtHDNLXPolisnummer2->SetText(QStringLiteral("D-3"));
    p().cmbxHDNSoortAanvraag->SetValue(1);
    page->Leave(&polis);
    EXPECT_EQ(polis.HDNLXPolisnummer2.getValue(), QStringLiteral("D-3"));
    EXPECT_EQ(polis.HDNSoortAanvraag.getValue(), 1);
    EXPECT_FALSE(page->Modified());
}

TEST_F(GemVerzHDNPagina, OtherPoliciesNeedTheFirstNameAndNumber)
{
    open(QStringLiteral("TSTGV"));
    EXPECT_FALSE(p().edtHDNLXNaamPolis1->GetEnabled());
    EXPECT_TRUE(page->Validate()) << "no other policies";
    vink(*p().chckbxHDNLXLopendePolisJN, true);
    EXPECT_TRUE(p().edtHDNLXNaamPolis1->GetEnabled());
    p().edtHDNLXNaamPolis1->SetText(QStringLiteral("Polder Leven"));
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Polisnaam en nummer zijn verplicht")});
    EXPECT_TRUE(p().getForm().Controls().find(QStringLiteral("edtHDNLXNaamPolis1"))->hasFocus()
                || !p().getForm().isVisible())
        << "the focus goes to the name";
    host.meldingen.clear();
    p().edtHDNLXNaamPolis1->SetText(QString());
    p().edtHDNLXPolisnummer1->SetText(QStringLiteral("P-1"));
    EXPECT_FALSE(page->Validate()) << "the name is missing";
    p().edtHDNLXNaamPolis1->SetText(QStringLiteral("Polder Leven"));
    EXPECT_TRUE(page->Validate());
}

TEST_F(GemVerzHDNPagina, UntickingEmptiesTheFourFieldsForGood)
{
    polis.HDNLXLopendePolisJN.setValue(true);
    polis.HDNLXNaamPolis1.setValue(QStringLiteral("Polder Leven"));
    polis.HDNLXPolisnummer1.setValue(QStringLiteral("P-1"));
    polis.HDNLXNaamPolis2.setValue(QStringLiteral("Dijk Leven"));
    polis.HDNLXPolisnummer2.setValue(QStringLiteral("D-2"));
    open(QStringLiteral("TSTGV"));
    vink(*p().chckbxHDNLXLopendePolisJN, false);
    EXPECT_EQ(vier(), QStringList(4, QString()));
    EXPECT_FALSE(p().edtHDNLXNaamPolis1->GetEnabled());
    EXPECT_FALSE(p().edtHDNLXNaamPolis1->IsRequired());
    vink(*p().chckbxHDNLXLopendePolisJN, true);
    EXPECT_EQ(vier(), QStringList(4, QString()));
    EXPECT_TRUE(p().edtHDNLXNaamPolis1->GetEnabled());
    page->Leave(&polis);
    EXPECT_TRUE(polis.HDNLXNaamPolis1.getValue().isEmpty());
}

TEST_F(GemVerzHDNPagina, KindsOfApplicationByProduct)
{
    struct GevalT
    {
        const char *code;
        QStringList soorten;
        bool toelichting;
    };
    const GevalT gevallen[] = {
        {"AXAVHP", {QStringLiteral("Polis"), QStringLiteral("Offerte")}, true},
        {"OL76", {QStringLiteral("Polis")}, false},
        {"OLGEM", {QStringLiteral("Polis")}, false},
        {"TSTGV", {QStringLiteral("Polis"), QStringLiteral("Offerte"), QStringLiteral("Berekening")}, true},
    };
    for (const GevalT &g : gevallen) {
        polis.HDNSoortAanvraag.setValue(1);
        open(QString::fromLatin1(g.code));
        EXPECT_EQ(soorten(), g.soorten) << g.code;
        EXPECT_EQ(p().edtHeaderHDNLevenaanvraag->GetVisible(), g.toelichting) << g.code;
    }
    // OLGEM stored as "Offerte" reads "Polis".
    polis.HDNSoortAanvraag.setValue(1);
    open(QStringLiteral("OLGEM"));
    EXPECT_EQ(p().cmbxHDNSoortAanvraag->GetValue(), 0);
    page->Leave(&polis);
    EXPECT_EQ(polis.HDNSoortAanvraag.getValue(), 0);
}

TEST_F(GemVerzHDNPagina, TheReaalExtranetBox)
{
    waarde288 = 1;
    open(QStringLiteral("REALOHV"));
    EXPECT_TRUE(p().chckbxHDNLXExtranetMijnREAAL->GetEnabled());
    EXPECT_TRUE(p().chckbxHDNLXExtranetMijnREAAL->GetValue());
    vink(*p().chckbxHDNLXExtranetMijnREAAL, false);
    EXPECT_TRUE(p().chckbxHDNLXExtranetMijnREAAL->GetValue()) << "it cannot be unticked";
    page->Leave(&polis);
    EXPECT_TRUE(polis.HDNLXExtranetMijnREAAL.getValue());

    // Another value, or another product: unticked and disabled.
    waarde288 = 0;
    open(QStringLiteral("REALOHV"));
    EXPECT_FALSE(p().chckbxHDNLXExtranetMijnREAAL->GetValue());
    EXPECT_FALSE(p().chckbxHDNLXExtranetMijnREAAL->GetEnabled());
    waarde288 = 1;
    open(QStringLiteral("TSTGV"));
    EXPECT_FALSE(p().chckbxHDNLXExtranetMijnREAAL->GetValue());
    EXPECT_FALSE(p().chckbxHDNLXExtranetMijnREAAL->GetEnabled());
}

} // namespace
