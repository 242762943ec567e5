// A new non-life calculation while the adviser has a mortgage dossier open
// in the advice wizard, through the program's own windows: the mortgage
// window's "Schade" → "Start Schadebrowser", there "Nieuwe berekening"; the
// adviser agrees to take the dossier's client, and the wizard's client page
// and property page SC.10 hold the client and the property's address. While
// the wizard is open the windows behind it say why they wait. Saying no
// gives the empty stand-alone calculation.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "modules/nonlife/wizard/SchadeWizardController.h"
#include "pages/persons/PersoonPage.h"
#include "ui/wizard/WizardPageController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/SchadeBrowseController.h"

#include <QAction>
#include <QStatusBar>
#include <QTimer>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ProgramSchadeStart : public ProgramWizardTest
{
protected:
    ProgramSchadeStart() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Nieuwbouw Jansen"), QStringLiteral("Jansen, P."), [](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1990));
            h.ClientGegevens.Straat.setValue(QStringLiteral("Huurlaan"));
            h.ClientGegevens.Huisnummer.setValue(QStringLiteral("3"));
            h.ClientGegevens.Postcode.setValue(QStringLiteral("1071XX"));
            h.ClientGegevens.Plaats.setValue(QStringLiteral("Amsterdam"));
            h.BurgerlijkeStaat.setValue(2);
            OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
            bouw.Straat.setValue(QStringLiteral("Bouwkavel"));
            bouw.Huisnummer.setValue(QStringLiteral("12"));
            bouw.Postcode.setValue(QStringLiteral("1312AB"));
            bouw.Plaats.setValue(QStringLiteral("Almere"));
            bouw.VVW.setValue(425000);
            bouw.WOZwaarde.setValue(425000);
            bouw.Nieuwbouw.setValue(true);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Aankoop nieuwbouw 425.000"));
            item.SoortScenario.setValue(ssAankoopNieuwbouw);
            item.Ingangsdatum.setValue(MakeDate(1, 9, 2026));
        });
    }

    // The non-life browse window, as the mortgage window's menu opens it.
    TbrowseForm *schadeBrowser()
    {
        browse->form()->action(QStringLiteral("Schade"), QStringLiteral("Start Schadebrowser"))->trigger();
        QApplication::processEvents();
        for (QWidget *venster : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TbrowseForm *>(venster))
                if (f->isVisible() && f->windowTitle().endsWith(SchadeBrowseVensterTeksten::kSchadeberekeningen))
                    return f;
        return nullptr;
    }

    // What the wizard showed, looked at from inside its own loop.
    struct GezienT
    {
        QString achternaam;
        QStringList adres; // street, house number, postcode, town of SC.10
        QString browseStatus;
    };

    GezienT nieuweBerekening(TbrowseForm &aSchadeBrowser)
    {
        GezienT gezien;
        dialogs.addAnswer(IDYES); // the wizard's close question
        WizardPageControllerT *vorige = nullptr;
        std::function<void(int)> stap = [&](int aRonden) {
            QTimer::singleShot(0, [&, aRonden] {
                auto *schade = dynamic_cast<SchadeWizardControllerT *>(ActiveWizardController());
                if (aRonden <= 0) {
                    if (schade)
                        schade->Quit();
                    return;
                }
                if (!schade || !schade->CurrentPage() || schade->PendingCommands() > 0) {
                    stap(aRonden - 1);
                    return;
                }
                WizardPageControllerT *pagina = schade->CurrentPage();
                if (pagina == vorige) {
                    // The page refused to go on.
                    ADD_FAILURE() << dialogs.texts().join('|').toStdString();
                    schade->Quit();
                    return;
                }
                vorige = pagina;
                if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(pagina)) {
                    gezien.achternaam = persoon->Plane().Achternaam->GetText();
                    gezien.browseStatus = browse->form()->findChild<QStatusBar *>()->currentMessage();
                    if (gezien.achternaam.isEmpty()) {
                        schade->Quit();
                        return;
                    }
                    // The adviser completes what the mortgage dossier left open.
                    if (persoon->Plane().Voorletters->GetText().isEmpty())
                        persoon->Plane().Voorletters->SetText(QStringLiteral("P."));
                    schade->View()->ForwardButton()->click();
                    stap(aRonden - 1);
                    return;
                }
                if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(pagina)) {
                    const auto &p = algemeen->Plane();
                    gezien.adres = {p.edtStraatnaam->GetText(), p.edtHuisnummer->GetText(),
                                    p.edtPostcode->GetText().trimmed(), p.edtPlaats->GetText()};
                }
                schade->Quit();
            });
        };
        stap(4000);
        aSchadeBrowser.action(QStringLiteral("&Bestand"), QStringLiteral("Nieuwe berekening"))->trigger();
        run();
        return gezien;
    }
};

TEST_F(ProgramSchadeStart, ANewCalculationTakesTheClientAndAddressOfTheOpenDossier)
{
    openFromBrowse();
    TbrowseForm *schadeVenster = schadeBrowser();
    ASSERT_NE(schadeVenster, nullptr);
    dialogs.clear();
    dialogs.addAnswer(IDYES); // take the open dossier's client
    const GezienT gezien = nieuweBerekening(*schadeVenster);
    ASSERT_FALSE(dialogs.requests().isEmpty());
    EXPECT_EQ(dialogs.requests().first().text,
              SchadeBrowseVensterTeksten::kNeemDossierOver.arg(QStringLiteral("Jansen, P.")));
    EXPECT_EQ(gezien.achternaam, QStringLiteral("Jansen")) << dialogs.texts().join('|').toStdString();
    // A new build: the property's address, not the rented home's.
    EXPECT_EQ(gezien.adres, (QStringList{QStringLiteral("Bouwkavel"), QStringLiteral("12"), QStringLiteral("1312AB"),
                                         QStringLiteral("Almere")}))
        << gezien.adres.join('|').toStdString();
    EXPECT_EQ(gezien.browseStatus, SchadeWizardTeksten::kAndereVenstersWachten);
    EXPECT_TRUE(browse->form()->findChild<QStatusBar *>()->currentMessage().isEmpty()) << "gone with the wizard";
    schadeVenster->close();
}

TEST_F(ProgramSchadeStart, SayingNoGivesTheEmptyStandAloneCalculation)
{
    openFromBrowse();
    TbrowseForm *schadeVenster = schadeBrowser();
    ASSERT_NE(schadeVenster, nullptr);
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    const GezienT gezien = nieuweBerekening(*schadeVenster);
    EXPECT_TRUE(gezien.achternaam.isEmpty()) << gezien.achternaam.toStdString();
    schadeVenster->close();
}

} // namespace
