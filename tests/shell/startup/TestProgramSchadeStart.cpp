// A new non-life calculation while the adviser has a mortgage dossier open
// in the advice wizard, through the program's own windows: the mortgage
// window's "Schade" → "Schadebrowser starten", there "Nieuwe berekening"; the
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
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "pages/persons/PersoonPage.h"
#include "ui/wizard/WizardPageController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/SchadeBrowseController.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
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

    // The dossier open in the advice wizard, and the non-life browse window
    // as the mortgage window's menu opens it; the question whether the new
    // calculation takes the dossier's client gets anAntwoord.
    TbrowseForm *schadeBrowserBijOpenDossier(int anAntwoord)
    {
        openFromBrowse();
        TbrowseForm *venster = schadeBrowser();
        dialogs.clear();
        dialogs.addAnswer(anAntwoord);
        return venster;
    }
    TbrowseForm *schadeBrowser()
    {
        browse->form()->action(QStringLiteral("Schade"), QStringLiteral("Schadebrowser starten"))->trigger();
        QApplication::processEvents();
        for (QWidget *venster : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TbrowseForm *>(venster))
                if (f->isVisible() && f->windowTitle().endsWith(SchadeBrowseVensterTeksten::kSchadeberekeningen))
                    return f;
        return nullptr;
    }

    // What the adviser does on a page of the non-life wizard.
    enum class StapT
    {
        Verder,
        Terug,
        Sluiten
    };
    using BijPaginaT = std::function<StapT(SchadeWizardControllerT &, WizardPageControllerT &)>;

    // Triggers the non-life browser's "Nieuwe berekening" and, from inside
    // the wizard's own loop, hands each page shown to aBijPagina and does
    // what it answers. A page shown again after "Verder" refused to go on.
    void doorNieuweBerekening(TbrowseForm &aSchadeBrowser, BijPaginaT aBijPagina)
    {
        dialogs.addAnswer(IDYES); // the wizard's close question
        QString vorige;
        StapT vorigeStap = StapT::Sluiten;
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
                WizardPageControllerT &pagina = *schade->CurrentPage();
                const QString code = pagina.GetView().Plane().getPageCode();
                if (code == vorige && vorigeStap == StapT::Verder) {
                    ADD_FAILURE() << code.toStdString() << " refused: " << dialogs.texts().join('|').toStdString();
                    schade->Quit();
                    return;
                }
                vorige = code;
                vorigeStap = aBijPagina(*schade, pagina);
                if (vorigeStap == StapT::Sluiten) {
                    schade->Quit();
                    return;
                }
                (vorigeStap == StapT::Verder ? schade->View()->ForwardButton() : schade->View()->BackButton())->click();
                stap(aRonden - 1);
            });
        };
        stap(4000);
        aSchadeBrowser.action(QStringLiteral("&Bestand"), QStringLiteral("Nieuwe berekening"))->trigger();
        run();
    }

    // The client page as the adviser completes what the dossier left open;
    // false when it came empty.
    static bool vulPersoonAan(PersoonPageControllerT &aPersoon)
    {
        if (aPersoon.Plane().Achternaam->GetText().isEmpty())
            return false;
        if (aPersoon.Plane().Voorletters->GetText().isEmpty())
            aPersoon.Plane().Voorletters->SetText(QStringLiteral("P."));
        return true;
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
        doorNieuweBerekening(aSchadeBrowser, [&](SchadeWizardControllerT &, WizardPageControllerT &aPagina) {
            if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(&aPagina)) {
                gezien.achternaam = persoon->Plane().Achternaam->GetText();
                gezien.browseStatus = browse->form()->findChild<QStatusBar *>()->currentMessage();
                return vulPersoonAan(*persoon) ? StapT::Verder : StapT::Sluiten;
            }
            if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(&aPagina)) {
                const auto &p = algemeen->Plane();
                gezien.adres = {p.edtStraatnaam->GetText(), p.edtHuisnummer->GetText(),
                                p.edtPostcode->GetText().trimmed(), p.edtPlaats->GetText()};
            }
            return StapT::Sluiten;
        });
        return gezien;
    }
};

TEST_F(ProgramSchadeStart, ANewCalculationTakesTheClientAndAddressOfTheOpenDossier)
{
    TbrowseForm *schadeVenster = schadeBrowserBijOpenDossier(IDYES); // take the open dossier's client
    ASSERT_NE(schadeVenster, nullptr);
    const GezienT gezien = nieuweBerekening(*schadeVenster);
    ASSERT_FALSE(dialogs.requests().isEmpty());
    EXPECT_EQ(dialogs.requests().first().text,
              SchadeBrowseVensterTeksten::kNeemDossierOver.arg(QStringLiteral("Jansen, P.")));
    EXPECT_EQ(gezien.achternaam, QStringLiteral("Jansen")) << dialogs.texts().join('|').toStdString();
    // A new build: the property's address, not the rented home's; the
    // postcode as its masked field shows it.
    EXPECT_EQ(gezien.adres, (QStringList{QStringLiteral("Bouwkavel"), QStringLiteral("12"), QStringLiteral("1312 AB"),
                                         QStringLiteral("Almere")}))
        << gezien.adres.join('|').toStdString();
    EXPECT_EQ(gezien.browseStatus, SchadeWizardTeksten::kAndereVenstersWachten);
    EXPECT_TRUE(browse->form()->findChild<QStatusBar *>()->currentMessage().isEmpty()) << "gone with the wizard";
    schadeVenster->close();
}

TEST_F(ProgramSchadeStart, SayingNoGivesTheEmptyStandAloneCalculation)
{
    TbrowseForm *schadeVenster = schadeBrowserBijOpenDossier(IDNO);
    ASSERT_NE(schadeVenster, nullptr);
    const GezienT gezien = nieuweBerekening(*schadeVenster);
    EXPECT_TRUE(gezien.achternaam.isEmpty()) << gezien.achternaam.toStdString();
    schadeVenster->close();
}

// On from the property page to the package page, as the adviser goes: the
// account typed, forward, back once and forward again, the package's home
// cover ticked with its start date, forward. The unknown postcode is told
// in the line under it on the property page, never in a dialog that would
// take the keys typed next; the rebuild value starts from the home's
// € 425.000.
TEST_F(ProgramSchadeStart, TheWalkToThePackagePageTellsAnUnknownPostcodeOnceAndWhatIsKnownOfTheHome)
{
    TbrowseForm *schadeVenster = schadeBrowserBijOpenDossier(IDYES); // take the open dossier's client
    ASSERT_NE(schadeVenster, nullptr);
    const bool onbekendeCode = PostcodeDatabaseT::aanwezig() && PostcodeDatabaseT::adressen(QStringLiteral("1312AB")).isEmpty();
    QStringList bezocht;
    int terug = 0;
    QString herbouwwaarde;
    QString voorstel;
    SchadeAlgemeenPageControllerT *onderpand = nullptr;
    QString regel;
    doorNieuweBerekening(*schadeVenster, [&](SchadeWizardControllerT &aSchade, WizardPageControllerT &aPagina) {
        bezocht << aPagina.GetView().Plane().getPageCode();
        if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(&aPagina))
            return vulPersoonAan(*persoon) ? StapT::Verder : StapT::Sluiten;
        if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(&aPagina)) {
            algemeen->Plane().edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
            onderpand = algemeen;
        } else if (auto *keuze = dynamic_cast<SchadePageControllerT *>(&aPagina)) {
            if (onderpand)
                regel = onderpand->Plane().PostcodeMelding().Regel().text();
            // Once back to the property page and on again.
            if (terug++ == 0)
                return StapT::Terug;
            auto &p = keuze->Plane();
            p.chkUnigarant[0]->SetValue(true);
            keuze->Changed(p.chkUnigarant[0]);
            p.dtpUniVerzDatum->SetValue(Today() + 14);
            keuze->Changed(p.dtpUniVerzDatum);
        } else if (auto *pakket = dynamic_cast<SchadeUnigarantPageControllerT *>(&aPagina)) {
            herbouwwaarde = pakket->Plane().cboHerbouwwaarde->GetValueName();
            voorstel = pakket->Plane().lblHerbouwwaardeVoorstel->GetCaption();
            const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
            if (!file.isEmpty()) {
                aSchade.View()->resize(1280, 800);
                QApplication::processEvents();
                EXPECT_TRUE(aSchade.View()->grab().save(
                    QString(file).replace(QStringLiteral(".png"), QStringLiteral("-sc5.png"))));
            }
            return StapT::Sluiten;
        }
        return StapT::Verder;
    });
    int onbekend = 0;
    for (const DialogRequestT &r : dialogs.requests())
        onbekend += r.caption == QStringLiteral("Postcode onbekend");
    EXPECT_EQ(onbekend, 0) << bezocht.join(',').toStdString() << " " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(regel.isEmpty(), !onbekendeCode) << regel.toStdString();
    EXPECT_EQ(bezocht.count(QStringLiteral("SC.10")), 2) << bezocht.join(',').toStdString();
    EXPECT_EQ(herbouwwaarde, QStringLiteral("t/m € 200.000")) << bezocht.join(',').toStdString();
    EXPECT_EQ(voorstel, QStringLiteral("Standaard staat hier t/m € 200.000; de WOZ-waarde van de woning is € 425.000 "
                                       "(t/m € 450.000). De herbouwwaarde, zonder grond, is vaak lager: kies de "
                                       "klasse die daarbij past."));
    schadeVenster->close();
}

// The stand-alone calculation (no dossier open): on the property page the
// adviser clicks somewhere in the empty postcode and types "3511LW". The
// masked field takes every key from its first empty position wherever the
// click landed, also after she passed the empty field by, and reads
// "3511 LW"; a field padded with blanks when it was left would drop keys.
TEST_F(ProgramSchadeStart, ThePropertysPostcodeTakesEveryKeyWhereverTheClickLanded)
{
    TbrowseForm *schadeVenster = schadeBrowser();
    ASSERT_NE(schadeVenster, nullptr);
    const struct
    {
        const char *waar;
        double deel; // of the field's width, from the left
    } kliks[] = {{"at the start", 0.05}, {"in the middle", 0.5}, {"at the end", 0.95}};
    QStringList getypt;
    bool gezien = false;
    doorNieuweBerekening(*schadeVenster, [&](SchadeWizardControllerT &aSchade, WizardPageControllerT &aPagina) {
        if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(&aPagina)) {
            auto &p = persoon->Plane();
            p.Achternaam->SetText(QStringLiteral("Smit"));
            p.Voorletters->SetText(QStringLiteral("K."));
            p.Geboortedatum->SetValue(MakeDate(12, 8, 1988));
            return StapT::Verder;
        }
        if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(&aPagina)) {
            gezien = true;
            aSchade.View()->resize(1366, 768);
            QApplication::processEvents();
            auto *veld = algemeen->Plane().Form().Controls().get<QLineEdit>(QStringLiteral("edtPostcode"));
            if (!veld) {
                ADD_FAILURE() << "no postcode field";
                return StapT::Sluiten;
            }
            for (const auto &k : kliks) {
                // Empty, as the adviser left it when she passed it by.
                veld->clear();
                algemeen->ControlExit(algemeen->Plane().edtPostcode);
                QApplication::processEvents();
                QTest::mouseClick(veld, Qt::LeftButton, {},
                                  QPoint(int(veld->width() * k.deel), veld->height() / 2));
                QApplication::processEvents();
                QTest::keyClicks(veld, QStringLiteral("3511LW"));
                getypt << veld->text();
            }
        }
        return StapT::Sluiten;
    });
    ASSERT_TRUE(gezien) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(getypt.size(), qsizetype(std::size(kliks)));
    for (size_t i = 0; i < std::size(kliks); ++i)
        EXPECT_EQ(getypt.at(qsizetype(i)), QStringLiteral("3511 LW")) << kliks[i].waar;
    schadeVenster->close();
}

} // namespace

namespace {

// The non-life wizard's pages of the walk at the two screens advisers have:
// no page asks more room than the screen, cuts a text off, shows an amount
// without its thousands point or an English word.
TEST_F(ProgramSchadeStart, TheWizardsPagesFitBothScreens)
{
    TbrowseForm *schadeVenster = schadeBrowserBijOpenDossier(IDYES);
    ASSERT_NE(schadeVenster, nullptr);
    const QStringList engels = {"Lock", "Unlock", "View", "view", "Wizard", "Template", "Break Even",
                                "MS-Word", "Export", "Close", "Cancel", "Save", "Settings"};
    QStringList bezocht;
    int keuzes = 0;
    doorNieuweBerekening(*schadeVenster, [&](SchadeWizardControllerT &aSchade, WizardPageControllerT &aPagina) {
        const QString code = aPagina.GetView().Plane().getPageCode();
        bezocht << code;
        if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(&aPagina))
            if (!vulPersoonAan(*persoon))
                return StapT::Sluiten;
        if (auto *algemeen = dynamic_cast<SchadeAlgemeenPageControllerT *>(&aPagina))
            algemeen->Plane().edtGiroBankNr->SetText(QStringLiteral("NL91ABNA0417164300"));
        QWidget &venster = *aSchade.View()->window();
        for (const QSize scherm : {QSize(1366, 768), QSize(1600, 1000)}) {
            page_layout::expectVensterPast(venster, scherm, QStringLiteral("Schade ") + code, engels);
            // A picture for whoever looks at it (TARVO_SWEEP_SCREENSHOTS names the folder).
            if (const QString map = qEnvironmentVariable("TARVO_SWEEP_SCREENSHOTS"); !map.isEmpty()) {
                EXPECT_TRUE(venster.grab().save(QStringLiteral("%1/Schade-%2-%3x%4.png")
                                                    .arg(map, code.isEmpty() ? QStringLiteral("persoon") : code)
                                                    .arg(scherm.width())
                                                    .arg(scherm.height())));
            }
        }
        if (auto *keuze = dynamic_cast<SchadePageControllerT *>(&aPagina)) {
            if (keuzes++ > 0)
                return StapT::Sluiten;
            auto &p = keuze->Plane();
            p.chkUnigarant[0]->SetValue(true);
            keuze->Changed(p.chkUnigarant[0]);
            p.dtpUniVerzDatum->SetValue(Today() + 14);
            keuze->Changed(p.dtpUniVerzDatum);
        }
        if (dynamic_cast<SchadeUnigarantPageControllerT *>(&aPagina))
            return StapT::Sluiten;
        return StapT::Verder;
    });
    EXPECT_TRUE(bezocht.contains(QStringLiteral("SC.10"))) << bezocht.join(',').toStdString();
    schadeVenster->close();
}

} // namespace
