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
#include "model/databases/PostcodeDatabase.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "modules/nonlife/pages/SchadePage.h"
#include "modules/nonlife/pages/SchadeUnigarantPage.h"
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

// On from the property page to the package page, as the adviser goes: the
// account typed, forward, back once and forward again, the package's home
// cover ticked with its start date, forward. The unknown postcode is told
// once; the rebuild value starts from the home's € 425.000.
TEST_F(ProgramSchadeStart, TheWalkToThePackagePageTellsAnUnknownPostcodeOnceAndProposesTheRebuildValue)
{
    openFromBrowse();
    TbrowseForm *schadeVenster = schadeBrowser();
    ASSERT_NE(schadeVenster, nullptr);
    dialogs.clear();
    dialogs.addAnswer(IDYES); // take the open dossier's client
    dialogs.addAnswer(IDYES); // the wizard's close question
    const bool onbekendeCode = PostcodeDatabaseT::aanwezig() && PostcodeDatabaseT::adressen(QStringLiteral("1312AB")).isEmpty();
    QStringList bezocht;
    int terug = 0;
    QString herbouwwaarde;
    QString voorstel;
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
            const QString code = pagina->GetView().Plane().getPageCode();
            if (!bezocht.isEmpty() && bezocht.last() == code) {
                ADD_FAILURE() << code.toStdString() << " refused: " << dialogs.texts().join('|').toStdString();
                schade->Quit();
                return;
            }
            bezocht << code;
            if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(pagina)) {
                if (persoon->Plane().Voorletters->GetText().isEmpty())
                    persoon->Plane().Voorletters->SetText(QStringLiteral("P."));
            } else if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(pagina)) {
                algemeen->Plane().edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
            } else if (auto *keuze = dynamic_cast<SchadePageControllerT *>(pagina)) {
                if (terug++ == 0) {
                    // Once back to the property page and on again.
                    schade->View()->BackButton()->click();
                    stap(aRonden - 1);
                    return;
                }
                auto &p = keuze->Plane();
                p.chkUnigarant[0]->SetValue(true);
                keuze->Changed(p.chkUnigarant[0]);
                p.dtpUniVerzDatum->SetValue(Today() + 14);
                keuze->Changed(p.dtpUniVerzDatum);
            } else if (auto *pakket = dynamic_cast<SchadeUnigarantPageControllerT *>(pagina)) {
                herbouwwaarde = pakket->Plane().cboHerbouwwaarde->GetValueName();
                voorstel = pakket->Plane().lblHerbouwwaardeVoorstel->GetCaption();
                const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
                if (!file.isEmpty()) {
                    schade->View()->resize(1280, 800);
                    QApplication::processEvents();
                    EXPECT_TRUE(schade->View()->grab().save(
                        QString(file).replace(QStringLiteral(".png"), QStringLiteral("-sc5.png"))));
                }
                schade->Quit();
                return;
            }
            schade->View()->ForwardButton()->click();
            stap(aRonden - 1);
        });
    };
    stap(4000);
    schadeVenster->action(QStringLiteral("&Bestand"), QStringLiteral("Nieuwe berekening"))->trigger();
    run();
    int onbekend = 0;
    for (const DialogRequestT &r : dialogs.requests())
        onbekend += r.caption == QStringLiteral("Postcode onbekend");
    EXPECT_EQ(onbekend, onbekendeCode ? 1 : 0) << bezocht.join(',').toStdString() << " "
                                               << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(bezocht.count(QStringLiteral("SC.10")), 2) << bezocht.join(',').toStdString();
    EXPECT_EQ(herbouwwaarde, QStringLiteral("t/m € 450.000")) << bezocht.join(',').toStdString();
    EXPECT_EQ(voorstel, QStringLiteral("Voorgesteld uit de WOZ-waarde van € 425.000; de herbouwwaarde (zonder grond) "
                                       "is vaak lager: pas zo nodig aan."));
    schadeVenster->close();
}

} // namespace
