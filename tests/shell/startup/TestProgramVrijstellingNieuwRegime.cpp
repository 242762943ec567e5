// "Bedrag vrijstelling nieuw regime" on the calculation's situation page
// H.1, typed by the adviser (0 as well as an amount), moved on from with
// "Volgende", the analysis closed and opened again: H.1 shows what she typed,
// and the page does not ask for it a second time; also after the client's
// data were synchronised from the person dossier into the calculation.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/SynchroGegevensDialoog.h"
#include "ui/controls/FormRunner.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class ProgramVrijstellingNieuwRegime : public ProgramWizardTest, public ::testing::WithParamInterface<double>
{
protected:
    ProgramVrijstellingNieuwRegime() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), [](NewDossierDataT &aDossier) {
            constructie_walk::vulAankoopKerkstraat(aDossier);
            // A new adviser's calculation: nothing typed in the field yet.
            aDossier.HuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getObject().OudRegimeSaldo.setNull();
        });
    }

    // From the browse window past the dashboard and the collateral choice
    // to H.1.
    ScenarioSelectiePageControllerT *naarH1()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        EXPECT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        if (!keuze)
            return nullptr;
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Kerkstraat"));
        forward();
        auto *h1 = page<ScenarioSelectiePageControllerT>();
        EXPECT_NE(h1, nullptr) << dialogs.texts().join('|').toStdString();
        return h1;
    }
};

TEST_P(ProgramVrijstellingNieuwRegime, TheTypedExemptionIsShownAgainOnReopening)
{
    const double getypt = GetParam();
    ScenarioSelectiePageControllerT *h1 = naarH1();
    ASSERT_NE(h1, nullptr);
    FloatControlAdapterT &veld = *h1->Plane().edtOudRegimeSaldo;
    ASSERT_TRUE(veld.GetVisible());
    ASSERT_TRUE(veld.IsEmpty()) << "nothing typed yet";
    veld.SetValue(getypt);
    veld.DoChange();
    veld.DoExit();
    dialogs.clear();
    forward();
    ASSERT_EQ(page<ScenarioSelectiePageControllerT>(), nullptr)
        << "H.1 is left: " << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    ASSERT_FALSE(wizard);

    dialogs.clear();
    h1 = naarH1();
    ASSERT_NE(h1, nullptr);
    FloatControlAdapterT &opnieuw = *h1->Plane().edtOudRegimeSaldo;
    EXPECT_FALSE(opnieuw.IsEmpty()) << "the field is empty again";
    EXPECT_DOUBLE_EQ(opnieuw.GetValue(), getypt);
    dialogs.clear();
    forward();
    EXPECT_FALSE(dialogs.texts().join('|').contains(QStringLiteral("vrijstelling")))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(page<ScenarioSelectiePageControllerT>(), nullptr) << "H.1 is left without asking for it again";
    closeAnalysis();
}

// The calculation belongs to the person dossier of its client; in the
// dossier window the adviser synchronises the client's data into it
// ("Synchroniseer", "Cliëntgegevens" on "Ja"), as she does to bring a debt
// typed in the dossier across. The dossier has no exemption of its own:
// H.1 still shows the one typed in the calculation.
TEST_P(ProgramVrijstellingNieuwRegime, SynchronisingTheClientFromTheDossierKeepsIt)
{
    const double getypt = GetParam();
    const QString berekening = browse->model().keyAt(0);
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto opgeslagen = db.openStorage(db.store().findStorageIdentifier(berekening).get(), true);
        ASSERT_TRUE(opgeslagen);
        static_cast<NewDossierDataT &>(*opgeslagen->getObject())
            .HuidigeSituatie.getHuidigeSituatie()
            .HypVerledenClient.getObject()
            .OudRegimeSaldo.setValue(getypt);
        opgeslagen->save();
    }
    DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
    auto storage = personen.newDossier();
    auto &d = static_cast<DossierDataT &>(*storage->getObject());
    d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
    auto &client = d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Achternaam.setValue(QStringLiteral("De Vries"));
    client.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
    d.HypArrayID.addNew().HypID.setValue(berekening);
    d.updateSummary();
    DossierDataT::saveOpened(*storage);

    EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
    TbrowseForm &form = *browse->form();
    form.pageController()->setCurrentIndex(form.listTabIndex());
    form.selectRow(0);
    form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
    QApplication::processEvents();
    QPointer<TfrmDossier> venster;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
            venster = v;
    ASSERT_TRUE(venster);
    ASSERT_EQ(venster->lstvwHyp->topLevelItemCount(), 1);
    venster->lstvwHyp->setCurrentItem(venster->lstvwHyp->topLevelItem(0));
    bool gesynchroniseerd = false;
    {
        ScopedFormRunnerT runner([&](QDialog &aDialog) {
            auto &dialoog = dynamic_cast<TFrmSynchroGegevens &>(aDialog);
            const TFrmSynchroGegevens::RijT &rij = dialoog.rijClient;
            EXPECT_TRUE(rij.naarBerekening->isEnabled()) << "the dossier holds the client";
            rij.ja->click();
            if (!rij.naarBerekening->isChecked())
                rij.naarBerekening->click();
            EXPECT_TRUE(rij.naarBerekening->isChecked());
            EXPECT_FALSE(rij.naarDossier->isChecked());
            gesynchroniseerd = true;
            dialoog.btnSynchro->click();
            return dialoog.result();
        });
        venster->actie(QStringLiteral("tlbrHyp|Synchroniseer"))->trigger();
    }
    ASSERT_TRUE(gesynchroniseerd);
    venster->close();
    dialogs.clear();

    ScenarioSelectiePageControllerT *h1 = naarH1();
    ASSERT_NE(h1, nullptr);
    FloatControlAdapterT &veld = *h1->Plane().edtOudRegimeSaldo;
    EXPECT_FALSE(veld.IsEmpty()) << "the field is empty after the synchronisation";
    EXPECT_DOUBLE_EQ(veld.GetValue(), getypt);
    closeAnalysis();
}

INSTANTIATE_TEST_SUITE_P(Bedragen, ProgramVrijstellingNieuwRegime, ::testing::Values(0.0, 61600.0),
                         [](const ::testing::TestParamInfo<double> &anInfo) {
                             return anInfo.param == 0.0 ? std::string("Nul") : std::string("Bedrag");
                         });

} // namespace
