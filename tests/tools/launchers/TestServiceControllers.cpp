// The page dialogs: the preset each calculator gets, the figure handed back
// on OK rounded half to even, the page's figure kept on cancel with the
// notary-service flag still taken over; the cost tools installed for the
// financing pages; every launcher of the tools menus opening its window.

#include "tools/launchers/ServiceControllers.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "tools/quicktests/MaximaleHypotheek.h"
#include "tools/calculators/CourtageTaxatiekosten.h"
#include "tools/calculators/Notariskosten.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(PageDialogs, TheFigureIsRoundedHalfToEvenOnlyOnOk)
{
    struct GevalT
    {
        bool ok;
        double figuur;
        double verwacht;
    };
    const GevalT gevallen[] = {
        {true, 1234.5, 1234}, {true, 1235.5, 1236}, {true, 1234.49, 1234}, {true, 0, 0}, {false, 1234.5, 77},
    };
    for (const GevalT &g : gevallen) {
        double resultaat = 77;
        NeemDialoogUitkomst(g.ok, g.figuur, resultaat);
        EXPECT_EQ(resultaat, g.verwacht) << g.figuur << " " << g.ok;
    }
}

TEST(PageDialogs, BrokerageOpensS4AsADialogWithThePagesAmount)
{
    double courtage = 5;
    {
        ScopedFormRunnerT runner([](QDialog &d) {
            auto &f = static_cast<TfrmCourtageTaxatiekosten &>(d);
            EXPECT_EQ(f.btnClose->text(), QStringLiteral("Annuleren"));
            EXPECT_FALSE(f.btnOk->isHidden());
            EXPECT_EQ(f.edtKoopAanneemsom->Value(), 300000.0);
            EXPECT_EQ(f.edtVVW->Value(), 0.0);
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(VraagCourtage(300000, courtage));
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmCourtageTaxatiekosten")});
    }
    EXPECT_EQ(courtage, CourtageCalculationT::BerekenCourtage(300000));
    {
        ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); });
        EXPECT_FALSE(VraagCourtage(500000, courtage));
    }
    EXPECT_EQ(courtage, CourtageCalculationT::BerekenCourtage(300000));

    double taxatie = 0;
    ScopedFormRunnerT runner([](QDialog &d) {
        auto &f = static_cast<TfrmCourtageTaxatiekosten &>(d);
        EXPECT_EQ(f.edtKoopAanneemsom->Value(), 0.0);
        EXPECT_EQ(f.edtVVW->Value(), 250000.0);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(VraagTaxatiekosten(250000, taxatie));
    EXPECT_EQ(taxatie, TaxatiekostenCalculationT::BerekenTaxatiekosten(250000));
}

TEST(PageDialogs, CancellingKeepsTheFigureButTakesTheServiceFlag)
{
    bool service = true;
    double kosten = 1234;
    ScopedFormRunnerT runner([](QDialog &d) {
        auto &f = static_cast<TfrmNotariskosten &>(d);
        EXPECT_TRUE(f.NotarisService());
        f.chckbxNiaNotaris->click();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(VraagNotariskostenHypotheekakte(service, false, 200000, 250000, kosten));
    EXPECT_EQ(kosten, 1234.0);
    EXPECT_FALSE(service);
}

TEST(PageDialogs, TheNotaryDialogsHandBackTheirDeed)
{
    NotariskostenT hypotheek(NotariskostenT::Hypotheekakte, 200000);
    hypotheek.setVerlaagd(true);
    NotariskostenT transport(NotariskostenT::Leveringsakte, 250000);
    transport.setGedeeldPerceel(true);
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
    bool service = false;
    double kosten = 0;
    EXPECT_TRUE(VraagNotariskostenHypotheekakte(service, true, 200000, 250000, kosten));
    EXPECT_NEAR(kosten, hypotheek.getTotaalHoog(), 0.5);
    EXPECT_TRUE(VraagNotariskostenTransportakte(service, true, 250000, 200000, kosten));
    EXPECT_NEAR(kosten, transport.getTotaalHoog(), 0.5);
    EXPECT_FALSE(service);
}

TEST(PageDialogs, BothDeedsWithoutPurchasePriceOfferOnlyTheMortgageTariff)
{
    bool service = true;
    double hypotheek = 0;
    double transport = 99;
    ScopedFormRunnerT runner([](QDialog &d) {
        auto &f = static_cast<TfrmNotariskosten &>(d);
        EXPECT_EQ(f.Tarief(), TfrmNotariskosten::AlleenHypotheek);
        EXPECT_FALSE(f.rgNiaNotarisTarief->isEnabled());
        EXPECT_EQ(f.hypotheek.honorariumMin->Value(), 425.0);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(VraagNotariskosten(hypotheek, transport, service, false, 80000, 0));
    EXPECT_GT(hypotheek, 425.0);
    EXPECT_EQ(transport, 0.0);
    EXPECT_TRUE(service);
}

TEST(PageDialogs, InstalledAsTheFinancingPagesCostTools)
{
    InstalleerServiceControllers();
    KostenToolsT *tools = KostenToolsT::programma();
    ASSERT_NE(tools, nullptr);
    ScopedFormRunnerT runner([](QDialog &d) {
        auto &f = static_cast<TfrmNotariskosten &>(d);
        EXPECT_EQ(f.Tarief(), TfrmNotariskosten::HypotheekEnTransport);
        return int(QDialog::Accepted);
    });
    const KostenToolsT::NotarisUitkomstT u = tools->toonNotariskostenBeideAktes(true, 300000, 250000, false);
    EXPECT_TRUE(u.ok);
    EXPECT_TRUE(u.notarisService);
    EXPECT_GT(u.hypotheekakte, 375.0);
    EXPECT_GT(u.leveringsakte, 375.0);
    KostenToolsT::installeer(nullptr);
}

TEST(Launchers, EachToolOfTheMenuOpensItsWindow)
{
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &d) {
        getoond << d.objectName();
        return int(QDialog::Rejected);
    });
    const std::vector<ServiceControllers::HulpberekeningT> &items = ServiceControllers::Hulpberekeningen();
    for (const ServiceControllers::HulpberekeningT &item : items)
        item.toon();
    EXPECT_EQ(getoond, (QStringList{QStringLiteral("frmMaximaleHypotheek"), QStringLiteral("frmMaximaleBox3Hypotheek"),
                                    QStringLiteral("frmPremiedepot"), QStringLiteral("frmCourtageTaxatiekosten"),
                                    QStringLiteral("frmNotariskosten"), QStringLiteral("frmAnnuiteit"),
                                    QStringLiteral("frmLineair"), QStringLiteral("frmNieuwbouwEW"),
                                    QStringLiteral("frmServicePremieberekening"), QStringLiteral("frmMiddelrente"),
                                    QStringLiteral("frmOversluitenTool")}));
    // The wizard's item of the average rate is captioned "M&iddelrente".
    EXPECT_EQ(items.at(items.size() - 2).caption, QStringLiteral("M&iddelrente"));
    EXPECT_EQ(items.back().caption, QStringLiteral("&Oversluiten sneltoets"));
    getoond.clear();
    ServiceControllers::ToonBespaartoolZonnepanelen();
    EXPECT_EQ(getoond, QStringList{QStringLiteral("FrmServiceZonnecellen")});
    getoond.clear();
    ServiceControllers::ToonSneltoetsNHG();
    EXPECT_EQ(getoond, QStringList{QStringLiteral("frmMaximaleHypotheekNHGnext")});
    getoond.clear();
    for (auto *toon : {&ServiceControllers::ToonBoeteberekening, &ServiceControllers::ToonIBANBIC,
                       &ServiceControllers::ToonJaarruimte, &ServiceControllers::ToonLijfrenteUitkering})
        toon();
    EXPECT_EQ(getoond.size(), 4) << getoond.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(getoond.front(), QStringLiteral("frmBoeteberekening"));
}

// Opened beside a dossier the quick maximum starts from its household (it
// showed the last inputs whatever dossier was selected); without one it
// keeps them.
TEST(Launchers, TheQuickMaximumBesideADossierStartsFromItsHousehold)
{
    InstellingenObjectT::herlaad(QString());
    const ScopedClockOverrideT klok(MakeDate(15, 6, 2026) + 0.4);
    NewDossierDataT dossier;
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    a.BurgerlijkeStaat.setValue(0);
    a.ClientGegevens.GeboorteDatum.setValue(MakeDate(12, 5, 1988));
    a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(3, 9, 1990));
    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.SpecInkomenClient.InkomenLoon.setValue(false);
    ink.SpecInkomenClient.Inkomen.setValue(41000);
    ink.SpecInkomenPartner.InkomenLoon.setValue(false);
    ink.SpecInkomenPartner.Inkomen.setValue(36000);

    std::optional<SneltoetsWaardenT> getoond;
    ScopedFormRunnerT runner([&](QDialog &d) {
        if (auto *venster = qobject_cast<TfrmMaximaleHypotheek *>(&d))
            getoond = venster->Waarden();
        return int(QDialog::Rejected);
    });
    ServiceControllers::ToonSneltoetsMaximaleHypotheekVoor(&dossier);
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(getoond->heeftPartner);
    EXPECT_EQ(getoond->client.inkomen, 41000);
    EXPECT_EQ(getoond->partner.inkomen, 36000);
}

} // namespace
