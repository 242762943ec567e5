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

#include "tests/shell/startup/DossierVensterWalk.h"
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
        if (fDossierSaldo > 0) {
            auto &v = d.personenID.getItems(0).BestaandeVoorzieningenGegevens.getObject();
            auto &tegoed = static_cast<AnalyseHuidigVermogenDataT &>(v.BestaandeSpaartegoeden.addNew());
            tegoed.VermogenSoort.setValue(2);
            tegoed.Omschrijving.setValue(QStringLiteral("Oude spaarrekening"));
            tegoed.Eigenaar.setValue(0);
            tegoed.HuidigeWaarde.setValue(fDossierSaldo);
            v.AantalBestaandeSpaartegoeden.setValue(1);
        }
        d.HypArrayID.addNew().HypID.setValue(fBerekening);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    // The household and its savings typed in the calculation opened from
    // the dossier window, on to the next tab, the analysis closed.
    void typEnSluit(TfrmDossier &aVenster)
    {
        ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(*this, aVenster, [](TFrmSynchroGegevens &) {}));
        dialogs.clear();
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, persoon_invoer::alleenstaandeJansen()));
        ASSERT_NO_FATAL_FAILURE(spaargeld_invoer::typSpaargeld(*this, QStringLiteral("Spaarrekening"), 30000));
        closeAnalysis();
    }

    // The tab "Vermogen" of the calculation just opened.
    spaargeld_invoer::GetoondSpaargeldT getoond()
    {
        spaargeld_invoer::GetoondSpaargeldT g;
        pickAndGoForward(DossierNode::kHuidigeSituatie);
        spaargeld_invoer::leesSpaargeld(*this, g);
        return g;
    }

    QString fBerekening;
    double fDossierSaldo = 0; // a savings account of the dossier's own
};

TEST_F(ProgramSpaargeldNaSynchronisatie, SavingsTypedInTheCalculationSurviveCopyingTheHousingFromTheDossier)
{
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr) << persoon_invoer::meldingen(*this).toStdString();
    ASSERT_NO_FATAL_FAILURE(typEnSluit(*venster));

    ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(*this, *venster, dossier_venster_walk::woningUitDossier));
    EXPECT_FALSE(dialogs.texts().join(QLatin1Char('|')).contains(QStringLiteral("anders dan in het dossier")))
        << "nothing of hers is replaced: no question";
    const spaargeld_invoer::GetoondSpaargeldT g = getoond();
    EXPECT_EQ(g.aantal, QStringLiteral("1")) << "not \"Geen\"";
    EXPECT_EQ(g.omschrijving, QStringLiteral("Spaarrekening"));
    EXPECT_DOUBLE_EQ(g.saldo, 30000);

    // The housing did come: the dossier's rent.
    EXPECT_DOUBLE_EQ(wizard->GetDossierData()
                         ->HuidigeSituatie.getHuidigeSituatie()
                         .HuidigeWoonsituatieClient.getObject()
                         .HuidigeWoonsituatie.Huur.Huur.getValue(),
                     875.0);
    closeAnalysis();
    venster->close();
}

// The dossier holds an older savings account of its own. Copying the
// housing from it asks before hers is replaced: "Nee" keeps hers, "Ja" on
// the next opening takes the dossier's.
class ProgramSpaargeldInDossierEnBerekening : public ProgramSpaargeldNaSynchronisatie
{
protected:
    ProgramSpaargeldInDossierEnBerekening() { fDossierSaldo = 5000; }
};

TEST_F(ProgramSpaargeldInDossierEnBerekening, CopyingTheHousingAsksBeforeTheCalculationsOwnSavingsAreReplaced)
{
    TfrmDossier *venster = dossier_venster_walk::openDossierVenster(*this);
    ASSERT_NE(venster, nullptr) << persoon_invoer::meldingen(*this).toStdString();
    ASSERT_NO_FATAL_FAILURE(typEnSluit(*venster));

    const struct
    {
        int antwoord;
        QString omschrijving;
        double saldo;
    } openingen[] = {
        {IDNO, QStringLiteral("Spaarrekening"), 30000},
        {IDYES, QStringLiteral("Oude spaarrekening"), 5000},
    };
    for (const auto &o : openingen) {
        SCOPED_TRACE(o.antwoord == IDYES ? "Ja" : "Nee");
        dialogs.clear();
        dialogs.addAnswer(o.antwoord);
        ASSERT_NO_FATAL_FAILURE(dossier_venster_walk::openBerekening(*this, *venster, dossier_venster_walk::woningUitDossier));
        EXPECT_TRUE(dialogs.texts().contains(TFrmSynchroGegevens::VervangVoorzieningenVraag(
            {QStringLiteral("spaartegoeden (tab \"Vermogen\")")})))
            << persoon_invoer::meldingen(*this).toStdString();
        dialogs.clear();
        const spaargeld_invoer::GetoondSpaargeldT g = getoond();
        EXPECT_EQ(g.aantal, QStringLiteral("1"));
        EXPECT_EQ(g.omschrijving, o.omschrijving);
        EXPECT_DOUBLE_EQ(g.saldo, o.saldo);
        closeAnalysis();
    }
    venster->close();
}

} // namespace
