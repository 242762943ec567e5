// Own funds where the adviser expects them: the create-dossier wizard, with
// the client's finances chosen, asks the household's savings right after
// the income (the pages of tab "Vermogen"). The adviser types a savings
// account of € 10.000 there, makes the first calculation from the dossier
// window ("Nieuwe hypotheekberekening") and buys an existing home: on H.2
// the button beside "Inbreng eigen vermogen" opens S.10, which lists that
// account; she types 10.000 behind "gebruik ik" and presses OK once. The
// own money is then € 10.000 and the need € 10.000 less.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "tools/calculators/SpecEigenInbreng.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include "tests/shell/startup/DossierAanmakenWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/SpaargeldInvoer.h"
#include "tests/shell/startup/WoningInvoer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace aanmaken = dossier_aanmaken_walk;

constexpr double kSpaargeld = 10000;

class ProgramEigenVermogenUitDossier : public ProgramWizardTest
{
protected:
    ProgramEigenVermogenUitDossier() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override { aanmaken::startOpDossiers(*this); }

    QString waar() const { return aanmaken::meldingen(*this); }

    // No client profile, the client's finances: the client, her salary, and
    // the savings account typed on the assets pages that follow the income.
    static aanmaken::HuishoudenT metSpaargeld()
    {
        aanmaken::HuishoudenT h;
        h.vinkjes = {"chkbxClientFinancien"};
        h.client = aanmaken::bakker(2);
        h.baan = inkomen_invoer::eva();
        h.anderePagina = [](WizardPageControllerT &aPagina) {
            if (auto *aantallen = dynamic_cast<HSBestaandVermogenGegevensPageControllerT *>(&aPagina)) {
                auto &aantal = aantallen->Plane().Aantal(0);
                aantal.SetValueByName(QStringLiteral("1"));
                aantal.DoChange();
            } else if (auto *tegoeden = dynamic_cast<BestaandVermogenPageControllerT *>(&aPagina)) {
                BestaandVermogenPolisViewPlaneT &p = tegoeden->Plane();
                p.getVermogenSoort(0).SetValueByName(QStringLiteral("Spaartegoed"));
                p.getVermogenSoort(0).DoChange();
                p.getOmschrijving(0).SetText(QStringLiteral("Spaarrekening"));
                p.getOmschrijving(0).DoChange();
                p.getEigenaar(0).SetValueByName(QStringLiteral("Cliënt"));
                p.getEigenaar(0).DoChange();
                spaargeld_invoer::typBedrag(p.getHuidigeWaarde(0), kSpaargeld);
                spaargeld_invoer::typBedrag(p.getRendement(0), 0.0);
            }
        };
        return h;
    }

    // S.10 opened from H.2: the balances it lists, and 10.000 typed key by
    // key behind the first "gebruik ik" before OK.
    QStringList specificeerEigenInbreng(AankoopBestaandeBouwViewPlaneT &p)
    {
        QStringList regels;
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &s10 = static_cast<TfrmSpecEigenInbreng &>(aDialoog);
            aDialoog.show();
            QApplication::processEvents();
            for (const TfrmSpecEigenInbreng::RegelT &r : s10.KoppelInbrengRegels())
                regels << r.lblTegoed->text().trimmed() + QLatin1Char(' ') + r.edtTegoed->text();
            if (!s10.KoppelInbrengRegels().empty()) {
                EuroControlT *gebruik = s10.KoppelInbrengRegels().front().edtInbreng;
                gebruik->setFocus();
                gebruik->selectAll();
                QTest::keyClicks(gebruik, QStringLiteral("10000"));
            }
            s10.btnOk->click();
            aDialoog.hide();
            return aDialoog.result();
        });
        p.btnSpecEigenInbreng->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmSpecEigenInbreng")});
        return regels;
    }
};

TEST_F(ProgramEigenVermogenUitDossier, SavingsTypedInTheNewDossierWizardAreTheOwnFundsS10OffersAndOneOkTakes)
{
    aanmaken::AanmakenT gedaan;
    ASSERT_NO_FATAL_FAILURE(aanmaken::maakDossier(*this, metSpaargeld(), gedaan));
    ASSERT_TRUE(gedaan.keuzes.clientFinancien);
    const QStringList &bezocht = gedaan.bezocht;
    // The assets come once, after the income, before the name page.
    ASSERT_GE(bezocht.size(), 3) << bezocht.join('|').toStdString();
    const qsizetype bv0 = bezocht.indexOf(QStringLiteral("BV.0"));
    ASSERT_GE(bv0, 0) << "the wizard asked no savings: " << bezocht.join('|').toStdString();
    EXPECT_GT(bv0, bezocht.indexOf(QStringLiteral("I.2"))) << bezocht.join('|').toStdString();
    EXPECT_EQ(bezocht.value(bv0 + 1), QStringLiteral("BV.2")) << bezocht.join('|').toStdString();
    EXPECT_EQ(bezocht.count(QStringLiteral("BV.0")), 1);
    // The first calculation, made from the dossier window.
    ASSERT_NO_FATAL_FAILURE(aanmaken::nieuweBerekening(*this));
    wizard->View()->resize(1280, 800);
    {
        spaargeld_invoer::GetoondSpaargeldT getoond;
        pickAndGoForward(DossierNode::kHuidigeSituatie);
        ASSERT_NO_FATAL_FAILURE(spaargeld_invoer::leesSpaargeld(*this, getoond));
        EXPECT_EQ(getoond.aantal, QStringLiteral("1")) << "tab \"Vermogen\" shows the dossier's savings";
        EXPECT_EQ(getoond.omschrijving, QStringLiteral("Spaarrekening"));
        EXPECT_DOUBLE_EQ(getoond.saldo, kSpaargeld);
    }

    // The purchase of an existing home, on to H.2.
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, QStringLiteral("Aankoop Kerkstraat")));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr);
    dashboard->KiesAdvies(QStringLiteral("btnBestaandeBouw"));
    forward();
    ASSERT_NO_FATAL_FAILURE(woning_invoer::typGekochteWoning(*this, woning_invoer::kerkstraatUtrecht()));
    auto *keuze = page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar().toStdString();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Kerkstraat")))
            keuze->KiesOnderpand(i);
    forward();
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, QString(), MakeDate(1, 3, 2027)));
    forward();
    auto *fee = page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << waar().toStdString();
    fee->Plane().VastBedrag1->SetValue(1000);
    forward();
    auto *h2 = page<AankoopBestaandeBouwGegevensPageControllerT>();
    ASSERT_NE(h2, nullptr) << waar().toStdString();
    AankoopBestaandeBouwViewPlaneT &p = h2->Plane();
    const double eigenVoor = p.edtEigenGeld->GetValue();
    const double behoefteVoor = p.edtBehoefte->GetValue();
    ASSERT_GT(behoefteVoor, kSpaargeld);

    const QStringList regels = specificeerEigenInbreng(p);
    EXPECT_EQ(regels, QStringList{QStringLiteral("Uit het tegoed \"Spaarrekening\" € 10.000")})
        << "S.10 lists the savings typed in the wizard";
    EXPECT_EQ(p.edtEigenGeld->GetValue(), eigenVoor + kSpaargeld) << "one OK takes the balance chosen";
    EXPECT_EQ(p.edtBehoefte->GetValue(), behoefteVoor - kSpaargeld) << "the need is less by the own funds";
    EXPECT_DOUBLE_EQ(wizard->GetDossierData()
                         ->HuidigeSituatie.getHuidigeSituatie()
                         .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                         .BestaandeSpaartegoeden.getItems(0)
                         .DeelVerlagenHypo.getValue(),
                     kSpaargeld);
}

} // namespace
