#pragma once

// The program after login on the shipped product database, for walks whose
// lenders, products and rates are the rows an installation ships with. The
// database lives in a folder of the test's own; the program's comes back
// when the test ends.

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QSize>

#include <string>

class ProgramVerscheeptTest : public ProgramWizardTest
{
public: // also for the steps' shared test helpers
    explicit ProgramVerscheeptTest(TDateTime aNu) : ProgramWizardTest(aNu) {}

    // The product layer and the lenders' rules on the shipped rows, as the
    // program's start-up builds them.
    void bouwProducten()
    {
        services.startProductBuild();
        services.waitForProductBuild();
    }

    // The shipped rows changed as the walk needs them (a product that allows
    // what the shipped one does not, a row of the test's own); the program
    // reads the database afresh.
    void wijzigProducten(const QStringList &someSql)
    {
        const QString pad = ProductDb::instance().path();
        ASSERT_NO_FATAL_FAILURE(constructie_walk::wijzigProductDb(pad, someSql));
        zetProductDbPadNaBouw(pad);
    }

    // A new adviser's first calculation: the products built, the browse
    // window of an office without a dossier, "Nieuwe berekening aanmaken",
    // and the wizard at the adviser's window size (the pages lay out their
    // groups for it).
    void startNieuweBerekening(QSize aVenster)
    {
        bouwProducten();
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
        wizard->View()->resize(aVenster);
    }

    // The messages shown so far, one after another.
    QString meldingen() const { return dialogs.texts().join(QLatin1Char('|')); }
    // For a failed check: the messages and the page the wizard stands on.
    std::string waar() const
    {
        return meldingen().toStdString() + " on " +
               (wizard && wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                                                : std::string("-"));
    }

private:
    VerscheeptProductDbT fProductDb;
};
