// The reference household on the tab "Besparen" with the solar panels and
// the private bank packages ticked on BESP.1: forward to the solar-panel
// page BESP.2, which prices ten panels and finds the break-even, then to
// BP.1, which compares the packages of the demonstration comparison service
// (standins/si-knab, started here on a free loopback port) in its grid and
// chart, and to BP.2 with the business packages.

#include "core/platform/Registry.h"
#include "exchange/knab/KnabService.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/Bankpakket.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "modules/savingscheck/Zonnepanelen.h"

#include <QChart>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

RegistryT knabSleutel()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Knabservice"), true);
}

class ProgramZonBank : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        fVorigeHost = knabSleutel().readString(QStringLiteral("Host"));
        knabSleutel().writeString(QStringLiteral("Host"), dienst.host());
        start(QStringLiteral("Zonnepanelen Referentie"), QStringLiteral("Referentie"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
        });
    }
    void TearDown() override
    {
        ProgramVoorzieningenTest::TearDown();
        if (fVorigeHost)
            knabSleutel().writeString(QStringLiteral("Host"), *fVorigeHost);
        else
            knabSleutel().deleteValue(QStringLiteral("Host"));
    }

    // Plain HTTP: the service runs on this machine.
    centraaltest::CentraalDienstT dienst{nullptr, QString(), QString(), {}, QStringLiteral("standins/si-knab")};

private:
    std::optional<QString> fVorigeHost;
};

TEST_F(ProgramZonBank, BESP2FindsTheBreakEvenAndBP1ComparesThePackages)
{
    openFromBrowse();
    wizard->View()->resize(1400, 980);
    pickAndGoForward(DossierNode::kBesparen);
    auto *besparen = page<BesparenPageControllerT>();
    ASSERT_NE(besparen, nullptr) << dialogs.texts().join('|').toStdString();
    TfrmBesparenSpecificatie &form = besparen->Plane().Form();
    for (QCheckBox *vink : {form.chkbxZonnepanelen, form.chkbxBankpakketten, form.chkbxBankpakkettenZakelijk}) {
        QTest::mouseClick(vink, Qt::LeftButton, {}, QPoint(6, vink->height() / 2));
        ASSERT_TRUE(vink->isChecked()) << vink->text().toStdString();
    }
    forward();

    auto *zon = page<ZonnecellenPageControllerT>();
    ASSERT_NE(zon, nullptr) << dialogs.texts().join('|').toStdString();
    ZonnepanelenViewPlaneT &z = zon->Plane();
    EXPECT_EQ(z.getPageCode(), QStringLiteral("BESP.2"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabBesparen);
    getal(*z.VerbruikElec, 3200);
    z.VerbruikElec->DoExit();
    bedrag(*z.PrijsElec, 28);
    bedrag(*z.StijgingElec, 2);
    getal(*z.AantalPanelen, 10);
    kies(*z.LiggingDak, 1);
    kies(*z.TypeFinanciering, ZonnecellenPageControllerT::Hypothecair);
    bedrag(*z.Rente, 3.8);
    bedrag(*z.FinKosten, 250);
    getal(*z.Looptijd, 240);
    run();
    EXPECT_DOUBLE_EQ(z.PlatDak->GetValue(), 200.0);
    EXPECT_TRUE(z.BenodigdePanelen->GetCaption().startsWith(QStringLiteral("Benodigd aantal panelen: ")));
    EXPECT_NEAR(z.Benodigd->GetValue(), z.TotaleKosten->GetValue() + 250, 0.01);
    // Paid with own money the panels earn the price back over the years.
    kies(*z.TypeFinanciering, ZonnecellenPageControllerT::EigenVermogen);
    run();
    EXPECT_FALSE(z.Rente->GetEnabled());
    EXPECT_DOUBLE_EQ(z.Benodigd->GetValue(), 0.0);
    bool ok = false;
    EXPECT_GT(z.BreakEven->GetCaption().section(QLatin1Char(' '), 0, 0).toInt(&ok), 12);
    EXPECT_TRUE(ok) << z.BreakEven->GetCaption().toStdString();
    EXPECT_TRUE(z.BreakEven->GetCaption().endsWith(QStringLiteral(" maanden"))) << z.BreakEven->GetCaption().toStdString();
    EXPECT_TRUE(z.TotaleBesparing->GetCaption().startsWith(QStringLiteral("€ ")));
    schermafdruk(QStringLiteral("-besp2"));
    dialogs.clear();
    forward();

    auto *bank = page<BankpakketPageControllerT>();
    ASSERT_NE(bank, nullptr) << dialogs.texts().join('|').toStdString();
    BankpakketViewPlaneT &b = bank->Plane();
    EXPECT_EQ(b.getPageCode(), QStringLiteral("BP.1"));
    getal(*b.Aantal("edtNrClientRekeningen"), 1);
    getal(*b.Aantal("edtNrClientPassen"), 1);
    getal(*b.Aantal("edtNrCreditcards"), 1);
    bedrag(*b.Bedrag("edtCreditSaldo"), 3500);
    b.Bedrag("edtCreditSaldo")->DoExit();
    run();
    EXPECT_TRUE(bank->Melding().isEmpty()) << bank->Melding().toStdString();
    EXPECT_EQ(b.Grid().Tekst(0, 1), QStringLiteral("Demonstratie Noordbank Basispakket"));
    EXPECT_EQ(b.Grid().Tekst(0, 10), QStringLiteral("Demonstratie Knab plusrekening"));
    EXPECT_EQ(b.Grid().Tekst(11, 10), QStringLiteral("-"));
    EXPECT_EQ(b.Grid().Tekst(12, 3), QStringLiteral("<klik>"));
    schermafdruk(QStringLiteral("-bp1"));
    b.Form().pcResultaten->setCurrentIndex(1);
    run();
    EXPECT_EQ(b.Form().Grafiek()->series().size(), 2);
    schermafdruk(QStringLiteral("-bp1-grafiek"));
    dialogs.clear();
    forward();

    // BP.2 starts with one account, one pass and ten transactions.
    auto *zakelijk = page<BankpakketZakelijkPageControllerT>();
    ASSERT_NE(zakelijk, nullptr) << dialogs.texts().join('|').toStdString();
    BankpakketViewPlaneT &bz = zakelijk->Plane();
    EXPECT_EQ(bz.getPageCode(), QStringLiteral("BP.2"));
    EXPECT_EQ(bz.Aantal("edtZakelijkTransacties")->GetValue(), 10);
    bedrag(*bz.Bedrag("edtZakelijkSaldo"), 12000);
    bz.Bedrag("edtZakelijkSaldo")->DoExit();
    run();
    EXPECT_TRUE(zakelijk->Melding().isEmpty()) << zakelijk->Melding().toStdString();
    EXPECT_EQ(bz.Grid().Tekst(0, 4), QStringLiteral("Demonstratie Knab zakelijke rekening"));
    EXPECT_EQ(bz.Grid().Tekst(10, 4), QStringLiteral("-"));
    schermafdruk(QStringLiteral("-bp2"));
    // Stored on leaving, with the savings item's solar saving.
    wizard->View()->BackButton()->click();
    run();
    wizard->View()->BackButton()->click();
    run();
    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    ASSERT_EQ(dossier.Bankpakket.getCount(), 1);
    EXPECT_EQ(dossier.Bankpakket.getItems(0).NrGezamelijkCreditcards.getValue(), 1);
    EXPECT_FALSE(dossier.Besparingen.getItems(0).BesparingZonnepanelen.getValue().isEmpty());
}

} // namespace
