// The program's road to the funeral wizard: the browse window, a dossier
// selected, "&Uitvaart" > "&Uitvaartverzekering" opens the funeral window on
// the insurer page UV.4; Yarden chosen, the health questions UV.3, the cost
// pages UV.31 (a burial at a Flevoland cemetery picked in the municipality
// dialog from the shipped grave-cost table) and UV.32, and the Yarden result
// UV.91 follow, priced from the shipped tariff, and the choices are in the
// dossier after the window closed.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "model/databases/HypotheekDatabase.h"
#include "modules/funeral/GemeenteSelectie.h"
#include "modules/funeral/UitvaartDekkingPage.h"
#include "modules/funeral/UitvaartEndPage.h"
#include "modules/funeral/UitvaartPremiePage.h"
#include "modules/funeral/UitvaartKosten1Page.h"
#include "modules/funeral/UitvaartKosten2Page.h"
#include "modules/funeral/UitvaartProces.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "modules/funeral/UitvaartVerzekeraarPage.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
            // An earlier total of 6000, which the cost pages compute again;
            // insured per month to 85.
            UitvaartDataT &kosten =
                dossier.LosseProducten.getLosseProducten().getUitvaartVerzekering().UitvaartCalculator.getUitvaart();
            kosten.Grafkosten.setValue(6000);
            kosten.UitvaartType.setValue(0);
            kosten.UitvaartPremieTermijn.setValue(1);
            kosten.UitvaartPremieTotLeeftijd.setValue(2);
        });
    }

    QString fHypotheekId;

    // The funeral window as a picture beside TARVO_PAGES_SCREENSHOT, after
    // the sweep of the page at the two screens advisers have: no more room
    // asked than there is, no text cut off, every amount with its thousands
    // points, no English word of the walk's list.
    static void foto(UitvaartWizardControllerT &aWizard, const QString &aSuffix)
    {
        QApplication::processEvents();
        QWidget &venster = *aWizard.View()->window();
        const QSize vorige = venster.size();
        for (const QSize scherm : {QSize(1366, 768), QSize(1600, 1000)})
            page_layout::expectVensterPast(venster, scherm, QStringLiteral("Uitvaart") + aSuffix,
                                           {"Lock", "Unlock", "View", "view", "Wizard", "Template", "Break Even",
                                            "MS-Word", "Export", "Close", "Cancel", "Save", "Settings"});
        venster.resize(vorige);
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(aWizard.View()->grab().save(
                QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"))));
        }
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

TEST_F(ProgramUitvaart, TheBrowseMenuOpensTheWizardOnUV4AndYardenLeadsThroughTheCostPagesToUV91)
{
    QStringList paginas;
    QString titel, totaal, premie, gemeente, indicatie;
    double totaal31 = 0;
    bool tabsVerborgen = false, melding = false;
    // The home button goes to a first tab; this wizard has none, so it is
    // not offered (it asked its question and then did nothing).
    bool thuisKnop = true;
    // The municipality dialog over the shipped table: Flevoland ticked, a
    // cemetery picked, confirmed.
    ScopedFormRunnerT gemeenteDialoog([&](QDialog &aDialoog) {
        auto &dialoog = dynamic_cast<TfrmGemeenteSelectie &>(aDialoog);
        dialoog.findChild<QCheckBox *>(QStringLiteral("cbFlevoland"))->click();
        dialoog.lbGemeentes->findItems(QStringLiteral("Urk De Vormt"), Qt::MatchExactly).front()->setSelected(true);
        indicatie = dialoog.lblTotaleGrafKosten->text();
        dialoog.show();
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty())
            dialoog.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-gemeente.png")));
        dialoog.hide();
        return int(QDialog::Accepted);
    });
    wanneer([](UitvaartWizardControllerT &w) { return code(w) == QStringLiteral("UV.4"); },
            [&](UitvaartWizardControllerT &w) {
                w.View()->resize(1100, 760);
                paginas << code(w);
                titel = w.View()->windowTitle();
                tabsVerborgen = w.View()->Tabs()->isHidden();
                thuisKnop = w.View()->HomeButton()->isVisibleTo(w.View());
                foto(w, QStringLiteral("-uv4"));
                UitvaartVerzekeraarViewPlaneT &uv4 = w.Proces().Verzekeraar()->Plane();
                kies(*uv4.Verzekeraar, 0);
                w.View()->ForwardButton()->click();
                wanneer([](UitvaartWizardControllerT &x) { return code(x) == QStringLiteral("UV.3"); },
                        [&](UitvaartWizardControllerT &x) {
                            paginas << code(x);
                            thuisKnop = thuisKnop || x.View()->HomeButton()->isVisibleTo(x.View());
                            foto(x, QStringLiteral("-uv3"));
                            x.View()->ForwardButton()->click();
                            wanneer([](UitvaartWizardControllerT &u) { return code(u) == QStringLiteral("UV.31"); },
                                    [&](UitvaartWizardControllerT &u) {
                                        paginas << code(u);
                                        TfrmUitvaart1 &f31 = u.Proces().Kosten1()->Plane().Form();
                                        f31.btUitvaartGemeente->click();
                                        gemeente = f31.edtUitvaartGemeente->text();
                                        totaal31 = u.Proces().Kosten1()->Plane().Grafkosten->GetValue();
                                        foto(u, QStringLiteral("-uv31"));
                                        u.View()->ForwardButton()->click();
                                        wanneer([](UitvaartWizardControllerT &v) { return code(v) == QStringLiteral("UV.32"); },
                                                [&](UitvaartWizardControllerT &v) {
                                                    paginas << code(v);
                                                    foto(v, QStringLiteral("-uv32"));
                                                    v.View()->ForwardButton()->click();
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
                        });
            });
    browse->form()->grid()->setCurrentIndex(browse->model().index(0, 0));
    QAction *uitvaart = browse->form()->action(QStringLiteral("&Uitvaart"), QStringLiteral("&Uitvaartverzekering"));
    ASSERT_NE(uitvaart, nullptr);
    ASSERT_TRUE(uitvaart->isEnabled());
    uitvaart->trigger();

    EXPECT_EQ(paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.3"), QStringLiteral("UV.31"),
                                    QStringLiteral("UV.32"), QStringLiteral("UV.91")}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(gemeenteDialoog.shown(), QStringList{QStringLiteral("frmGemeenteSelectie")});
    EXPECT_EQ(indicatie, QStringLiteral("Indicatie kosten uitvaartgemeente: € 2.514"));
    EXPECT_EQ(gemeente, QStringLiteral("Urk De Vormt   (€ 2.514)"));
    // A burial (2100) at the cemetery (2514).
    EXPECT_EQ(totaal31, 4614);
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (Uitvaart) - Piet Jansen"))) << titel.toStdString();
    EXPECT_TRUE(tabsVerborgen);
    EXPECT_FALSE(thuisKnop) << "no home button without a first tab to go to";
    EXPECT_FALSE(melding);
    EXPECT_EQ(totaal, QStringLiteral("€ 4.614")) << totaal.toStdString();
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
    EXPECT_EQ(polis.UitvaartCalculator.getUitvaart().Grafkosten.getValue(), 4614);
    EXPECT_EQ(polis.UitvaartCalculator.getUitvaart().UitvaartGemeente.getValue(), gemeente);
}

// NorthWest: the cover page UV.2 prefilled from the dossier, the health
// answers given, forward to the premium page UV.92 priced from the shipped
// NorthWest tariff; the choice and premiums are in the stored dossier.
TEST_F(ProgramUitvaart, NorthWestLeadsThroughTheCoverPageToThePremiumPage)
{
    QStringList paginas;
    QString rij0;
    bool geaccepteerd = false;
    double maand = 0, kwartaal = 0, jaar = 0, teDoen = 0;
    wanneer([](UitvaartWizardControllerT &w) { return code(w) == QStringLiteral("UV.4"); },
            [&](UitvaartWizardControllerT &w) {
                w.View()->resize(1400, 860);
                paginas << code(w);
                kies(*w.Proces().Verzekeraar()->Plane().Verzekeraar, 1);
                w.View()->ForwardButton()->click();
                wanneer([](UitvaartWizardControllerT &x) { return code(x) == QStringLiteral("UV.2"); },
                        [&](UitvaartWizardControllerT &x) {
                            paginas << code(x);
                            TfrmUitvaartDekking &f = x.Proces().Dekking()->Plane().Form();
                            rij0 = f.Rijen[0].achternaam->text() + QLatin1Char('|') + f.Rijen[0].voorletters->text();
                            for (QComboBox *antwoord : f.Rijen[0].antwoord)
                                antwoord->setCurrentIndex(2); // Nee
                            geaccepteerd = f.Rijen[0].acceptatie->isChecked();
                            teDoen = f.Rijen[0].teDoen->EditValue().value_or(-1);
                            foto(x, QStringLiteral("-uv2"));
                            x.View()->ForwardButton()->click();
                            wanneer([](UitvaartWizardControllerT &y) { return code(y) == QStringLiteral("UV.92"); },
                                    [&](UitvaartWizardControllerT &y) {
                                        paginas << code(y);
                                        const UitvaartPremieStandT &s = y.Proces().Premie()->Stand();
                                        maand = s.perMaand;
                                        kwartaal = s.perKwartaal;
                                        jaar = s.perJaar;
                                        foto(y, QStringLiteral("-uv92"));
                                        y.View()->ForwardButton()->click();
                                        QTimer::singleShot(0, [this, &y] {
                                            dialogs.addAnswer(IDYES); // the close question
                                            y.View()->CloseButton()->click();
                                        });
                                    });
                        });
            });
    browse->form()->grid()->setCurrentIndex(browse->model().index(0, 0));
    QAction *uitvaart = browse->form()->action(QStringLiteral("&Uitvaart"), QStringLiteral("&Uitvaartverzekering"));
    ASSERT_NE(uitvaart, nullptr);
    uitvaart->trigger();

    ASSERT_GE(paginas.size(), 3) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(paginas.mid(0, 3), (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.2"), QStringLiteral("UV.92")}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(rij0, QStringLiteral("Jansen|P."));
    EXPECT_TRUE(geaccepteerd);
    EXPECT_EQ(teDoen, 6000);
    EXPECT_GT(maand, 0);
    EXPECT_DOUBLE_EQ(kwartaal, 3 * maand);
    EXPECT_DOUBLE_EQ(jaar, 12 * maand);

    auto gelezen = HypotheekDatabaseT::getInstance().openDossier(fHypotheekId);
    ASSERT_TRUE(gelezen);
    const UitvaartVerzekeringDataT &polis = static_cast<NewDossierDataT &>(*gelezen->getObject())
                                                .LosseProducten.getLosseProducten()
                                                .getUitvaartVerzekering();
    ASSERT_EQ(polis.UitvaartDekkingPerVerzekerde.getCount(), 1);
    const auto &d = polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0);
    EXPECT_EQ(d.TeDoen.getValue(), 6000);
    // Above 55 at the start: the premium to 85 by default, stored as such.
    EXPECT_TRUE(d.tot85polis.getValue());
    EXPECT_EQ(int(d.PremieTotLeeftijd.getValue()), 2);
    EXPECT_GT(d.PremiePM85.getValue(), 0);
}

} // namespace
