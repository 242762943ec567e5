// The program's road to the funeral wizard: the browse window, a dossier
// selected, "&Uitvaart" > "&Uitvaartverzekering" opens the funeral window on
// the insurer page UV.4; Yarden chosen, the health questions UV.3 and the
// Yarden result UV.91 follow, priced from the shipped tariff, and the
// choice is in the dossier after the window closed.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "model/databases/HypotheekDatabase.h"
#include "modules/funeral/UitvaartEndPage.h"
#include "modules/funeral/UitvaartProces.h"
#include "modules/funeral/UitvaartVerzekeraarPage.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

class ProgramUitvaart : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Uitvaart Jansen"), QStringLiteral("Jansen"), [this](NewDossierDataT &dossier) {
            fHypotheekId = dossier.HypotheekId.getValue();
            PersoonsGegevensFieldT &c =
                dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
            c.Voornaam.setValue(QStringLiteral("Piet"));
            c.Achternaam.setValue(QStringLiteral("Jansen"));
            c.GeboorteDatum.setValue(MakeDate(1, 3, 1961));
            c.Geslacht.setValue(0);
            // The costs as the cost pages would leave them: 6000 insured per
            // month to 85.
            UitvaartDataT &kosten =
                dossier.LosseProducten.getLosseProducten().getUitvaartVerzekering().UitvaartCalculator.getUitvaart();
            kosten.Grafkosten.setValue(6000);
            kosten.UitvaartPremieTermijn.setValue(1);
            kosten.UitvaartPremieTotLeeftijd.setValue(2);
        });
    }

    QString fHypotheekId;

    // The funeral window as a picture beside TARVO_PAGES_SCREENSHOT.
    static void foto(UitvaartWizardControllerT &aWizard, const QString &aSuffix)
    {
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty())
            EXPECT_TRUE(aWizard.View()->grab().save(
                QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"))));
    }

    // Runs anAction once the funeral window is current and settled.
    void wanneer(std::function<bool(UitvaartWizardControllerT &)> aVoorwaarde,
                 std::function<void(UitvaartWizardControllerT &)> anAction, int aRonden = 3000)
    {
        QTimer::singleShot(0, [=, this] {
            auto *w = dynamic_cast<UitvaartWizardControllerT *>(ActiveWizardController());
            if (w && w->View() && w->View()->isVisible() && w->CurrentPage() && w->PendingCommands() == 0
                && aVoorwaarde(*w))
                anAction(*w);
            else if (aRonden > 0)
                wanneer(aVoorwaarde, anAction, aRonden - 1);
        });
    }
};

QString code(UitvaartWizardControllerT &w)
{
    return w.CurrentPage()->GetView().Plane().getPageCode();
}

TEST_F(ProgramUitvaart, TheBrowseMenuOpensTheWizardOnUV4AndYardenLeadsToUV3AndUV91)
{
    QStringList paginas;
    QString titel, totaal, premie;
    bool tabsVerborgen = false, melding = false;
    wanneer([](UitvaartWizardControllerT &w) { return code(w) == QStringLiteral("UV.4"); },
            [&](UitvaartWizardControllerT &w) {
                w.View()->resize(1100, 760);
                paginas << code(w);
                titel = w.View()->windowTitle();
                tabsVerborgen = w.View()->Tabs()->isHidden();
                foto(w, QStringLiteral("-uv4"));
                UitvaartVerzekeraarViewPlaneT &uv4 = w.Proces().Verzekeraar()->Plane();
                kies(*uv4.Verzekeraar, 0);
                w.View()->ForwardButton()->click();
                wanneer([](UitvaartWizardControllerT &x) { return code(x) == QStringLiteral("UV.3"); },
                        [&](UitvaartWizardControllerT &x) {
                            paginas << code(x);
                            foto(x, QStringLiteral("-uv3"));
                            x.View()->ForwardButton()->click();
                            wanneer([](UitvaartWizardControllerT &y) { return code(y) == QStringLiteral("UV.91"); },
                                    [&](UitvaartWizardControllerT &y) {
                                        paginas << code(y);
                                        TfrmEndUitvaart &f = y.Proces().Einde()->Plane().Form();
                                        totaal = f.Label7->text();
                                        premie = f.Label8->text();
                                        melding = !f.Label1->isHidden();
                                        foto(y, QStringLiteral("-uv91"));
                                        dialogs.addAnswer(IDYES); // the close question
                                        y.View()->CloseButton()->click();
                                    });
                        });
            });
    browse->form()->grid()->setCurrentIndex(browse->model().index(0, 0));
    QAction *uitvaart = browse->form()->action(QStringLiteral("&Uitvaart"), QStringLiteral("&Uitvaartverzekering"));
    ASSERT_NE(uitvaart, nullptr);
    ASSERT_TRUE(uitvaart->isEnabled());
    uitvaart->trigger();

    EXPECT_EQ(paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.3"), QStringLiteral("UV.91")}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (Uitvaart) - Piet Jansen"))) << titel.toStdString();
    EXPECT_TRUE(tabsVerborgen);
    EXPECT_FALSE(melding);
    EXPECT_EQ(totaal, QStringLiteral("€ 6.000")) << totaal.toStdString();
    // A browse start prices per period, from the shipped Yarden tariff.
    EXPECT_TRUE(premie.startsWith(QStringLiteral("€ "))) << premie.toStdString();
    EXPECT_NE(premie, QStringLiteral("€ 0")) << premie.toStdString();

    // The choice is in the stored dossier.
    auto gelezen = HypotheekDatabaseT::getInstance().openDossier(fHypotheekId);
    ASSERT_TRUE(gelezen);
    const UitvaartVerzekeringDataT &polis = static_cast<NewDossierDataT &>(*gelezen->getObject())
                                                .LosseProducten.getLosseProducten()
                                                .getUitvaartVerzekering();
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("YUV"));
    EXPECT_EQ(int(polis.Maatschappij.getValue()), 0);
}

} // namespace
