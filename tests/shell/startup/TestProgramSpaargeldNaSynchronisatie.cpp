// Savings typed in a calculation of a person dossier survive its reopening:
// the calculation is opened from the dossier window, the household and a
// savings account typed on the tab "Vermogen", the adviser moves on to the
// next tab and closes the analysis. She opens the calculation from the
// dossier window again and, in the choice dialog, copies the current housing
// from the dossier ("Ja" ticks that direction). The dossier holds no savings
// of its own: the tab "Vermogen" still shows hers.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/SynchroGegevensDialoog.h"
#include "ui/controls/FormRunner.h"

#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/SpaargeldInvoer.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {


class ProgramSpaargeldNaSynchronisatie : public ProgramWizardTest
{
protected:
    ProgramSpaargeldNaSynchronisatie() : ProgramWizardTest(MakeDate(31, 12, 2026) + 0.5) {}

    void SetUp() override
    {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        startMetDossier(QStringLiteral("Nieuwbouw Leidsche Rijn"), QStringLiteral("Jansen"),
                        [this](NewDossierDataT &aBerekening) { fBerekening = aBerekening.HypotheekId.getValue(); });
        // The person dossier that holds the calculation: the client renting
        // for 875 a month, no savings typed there.
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen"));
        d.HuidigWoonSituID.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        d.HuidigWoonSituID.getObject().HuidigeWoonsituatie.Huur.Huur.setValue(875.0);
        d.HypArrayID.addNew().HypID.setValue(fBerekening);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    // The dossier window, opened from the calculation's row of the browse
    // window.
    TfrmDossier *openDossierVenster()
    {
        TbrowseForm &form = *browse->form();
        form.pageController()->setCurrentIndex(form.listTabIndex());
        form.selectRow(0);
        form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
                return v;
        return nullptr;
    }

    // "Openen" on the window's one calculation; aKies answers the choice
    // dialog before its "Kopieer gegevens en ga door naar de berekening".
    // The advice wizard then stands on its main page.
    void openBerekening(TfrmDossier &aVenster, const std::function<void(TFrmSynchroGegevens &)> &aKies)
    {
        ASSERT_EQ(aVenster.lstvwHyp->topLevelItemCount(), 1);
        aVenster.lstvwHyp->setCurrentItem(aVenster.lstvwHyp->topLevelItem(0));
        bool getoond = false;
        ScopedFormRunnerT runner([&](QDialog &aDialog) {
            auto &d = dynamic_cast<TFrmSynchroGegevens &>(aDialog);
            getoond = true;
            aKies(d);
            EXPECT_EQ(d.btnSynchro->text(), SynchroTeksten::kDoorNaarBerekening);
            d.btnSynchro->click();
            return d.result();
        });
        aVenster.actie(QStringLiteral("Berekeningen|Openen"))->trigger();
        ASSERT_TRUE(getoond) << "the choice dialog";
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard) << persoon_invoer::meldingen(*this).toStdString();
        run();
        dialogs.clear();
    }

    QString fBerekening;
};

TEST_F(ProgramSpaargeldNaSynchronisatie, SavingsTypedInTheCalculationSurviveCopyingTheHousingFromTheDossier)
{
    TfrmDossier *venster = openDossierVenster();
    ASSERT_NE(venster, nullptr) << persoon_invoer::meldingen(*this).toStdString();
    ASSERT_NO_FATAL_FAILURE(openBerekening(*venster, [](TFrmSynchroGegevens &) {}));
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
    ASSERT_NO_FATAL_FAILURE(spaargeld_invoer::typSpaargeld(*this, QStringLiteral("Spaarrekening"), 30000));
    closeAnalysis();

    // Opened again: "Ja" on the housing row, which ticks the copy from the
    // dossier into the calculation.
    ASSERT_NO_FATAL_FAILURE(openBerekening(*venster, [](TFrmSynchroGegevens &aDialoog) {
        const TFrmSynchroGegevens::RijT &rij = aDialoog.rijWoonsitu;
        ASSERT_TRUE(rij.naarBerekening->isEnabled()) << "the dossier holds a housing";
        rij.ja->click();
        EXPECT_TRUE(rij.naarBerekening->isChecked());
        EXPECT_FALSE(rij.naarDossier->isChecked());
    }));
    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kHuidigeSituatie));
    spaargeld_invoer::GetoondSpaargeldT getoond;
    ASSERT_NO_FATAL_FAILURE(spaargeld_invoer::leesSpaargeld(*this, getoond));
    EXPECT_EQ(getoond.aantal, QStringLiteral("1")) << "not \"Geen\"";
    EXPECT_EQ(getoond.omschrijving, QStringLiteral("Spaarrekening"));
    EXPECT_DOUBLE_EQ(getoond.saldo, 30000);

    // The housing did come: the dossier's rent.
    EXPECT_DOUBLE_EQ(wizard->GetDossierData()
                         ->HuidigeSituatie.getHuidigeSituatie()
                         .HuidigeWoonsituatieClient.getObject()
                         .HuidigeWoonsituatie.Huur.Huur.getValue(),
                     875.0);
    closeAnalysis();
    venster->close();
}

} // namespace
