#pragma once

// The road into a calculation through its person dossier, as the adviser
// takes it: the dossier window opened from the calculation's row of the
// browse window, "Openen" on its one calculation and, in the choice dialog,
// the groups she copies from the dossier before "Kopieer gegevens en ga door
// naar de berekening".

#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/SynchroGegevensDialoog.h"
#include "ui/controls/FormRunner.h"

#include "tests/shell/startup/ProgramWizardTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace dossier_venster_walk {

// The dossier window, opened from the calculation's row of the browse
// window; none when it did not show.
inline TfrmDossier *openDossierVenster(ProgramWizardTest &aTest)
{
    TbrowseForm &form = *aTest.browse->form();
    form.pageController()->setCurrentIndex(form.listTabIndex());
    form.selectRow(0);
    form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// "Openen" on the window's one calculation; aKies answers the choice dialog
// before its "Kopieer gegevens en ga door naar de berekening". The advice
// wizard then stands on its main page.
inline void openBerekening(ProgramWizardTest &aTest, TfrmDossier &aVenster,
                           const std::function<void(TFrmSynchroGegevens &)> &aKies)
{
    ASSERT_EQ(aVenster.lstvwHyp->topLevelItemCount(), 1);
    aVenster.lstvwHyp->setCurrentItem(aVenster.lstvwHyp->topLevelItem(0));
    bool dialoogGetoond = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = dynamic_cast<TFrmSynchroGegevens &>(aDialog);
        dialoogGetoond = true;
        aKies(d);
        EXPECT_EQ(d.btnSynchro->text(), SynchroTeksten::kDoorNaarBerekening);
        d.btnSynchro->click();
        return d.result();
    });
    aVenster.actie(QStringLiteral("Berekeningen|Openen"))->trigger();
    ASSERT_TRUE(dialoogGetoond) << "the choice dialog";
    aTest.wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
    ASSERT_TRUE(aTest.wizard) << aTest.dialogs.texts().join(QLatin1Char('|')).toStdString();
    aTest.run();
}

// A row on "Ja", which ticks the copy from the dossier into the calculation.
inline void uitDossier(const TFrmSynchroGegevens::RijT &aRij)
{
    ASSERT_TRUE(aRij.naarBerekening->isEnabled()) << "the dossier holds the group";
    aRij.ja->click();
    EXPECT_TRUE(aRij.naarBerekening->isChecked());
    EXPECT_FALSE(aRij.naarDossier->isChecked());
}

inline void woningUitDossier(TFrmSynchroGegevens &aDialoog)
{
    uitDossier(aDialoog.rijWoonsitu);
}
inline void clientUitDossier(TFrmSynchroGegevens &aDialoog)
{
    uitDossier(aDialoog.rijClient);
}

} // namespace dossier_venster_walk
