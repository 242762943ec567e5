// The program's road to restoration advice: a dossier with a capital policy
// that falls short of the client's target; on the new-dossier main page the
// policy's node under "Hersteladviezen" opens the restoration wizard on
// HA.4 with the current policy and the new product side by side. The
// adviser computes the end capital ("Bereken"), enters detailed costs
// ("Kosten"), asks the shipped term-life modules for their premiums and
// takes one, then goes on: the page is stored in the policy's restoration
// item and the dossier saved.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "modules/restoration/HerstelAdviesDialogen.h"
#include "modules/restoration/HerstelAdviesWizard.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/controls/FormRunner.h"
#include "ui/wizard/WizardView.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

class ProgramHerstelAdvies : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Herstel Jansen"), QStringLiteral("Jansen"), [this](NewDossierDataT &dossier) {
            fHypotheekId = dossier.HypotheekId.getValue();
            AnalyseAlgemeenDataT &a =
                dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            a.BurgerlijkeStaat.setValue(2);
            a.ClientGegevens.Voornaam.setValue(QStringLiteral("Piet"));
            a.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1975));
            a.ClientGegevens.Geslacht.setValue(0);
            AnalyseBestaandeVoorzieningenDataT &v = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                        .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
            v.AantalBestaandeLevenPolissen.setValue(1);
            GemengdeVerzekeringDataT &p = v.BestaandeLevenPolissen.getItems(0);
            p.VrijeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
            p.VrijeProduktnaam.setValue(QStringLiteral("Kapitaalplan"));
            p.BestaandePolisNummer.setValue(QStringLiteral("KAP-2011-17"));
            p.BestaandePolisDatum.setValue(MakeDate(1, 4, 2011));
            p.Looptijd.setValue(30);
            p.BestaandOrigineleLooptijd.setValue(30);
            p.LooptijdPremie.setValue(30);
            p.Premie.setValue(150);
            p.Termijn.setValue(TermijnT(1));
            p.BestaandePolisWaarde.setValue(18000);
            p.KapitaalBijLeven.setValue(90000);
            p.BestaandePolisGeschatDoelvermogen.setValue(65000);
            p.Garantiekapitaalgedeelte.setValue(30000);
            p.BestaandBrutoRendement.setValue(4);
            p.BestaandNettoRendement.setValue(2.8);
            p.Verzekerden.setValue(0);
            p.FiscaleBehandeling.setValue(5);
            p.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
            p.BedragClient.setValue(40000);
        });
    }

    QString fHypotheekId;

    static QString schermPad(const QString &aSuffix)
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        return file.isEmpty() ? QString() : QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"));
    }
    static void foto(QWidget &aWidget, const QString &aSuffix)
    {
        QApplication::processEvents();
        const QString pad = schermPad(aSuffix);
        if (!pad.isEmpty())
            EXPECT_TRUE(aWidget.grab().save(pad));
    }

    // Runs anAction once the restoration window is current and settled.
    void wanneer(std::function<void(HerstelAdviesWizardControllerT &)> anAction, int aRonden = 3000)
    {
        QTimer::singleShot(0, [=, this] {
            auto *w = dynamic_cast<HerstelAdviesWizardControllerT *>(ActiveWizardController());
            if (w && w->View() && w->View()->isVisible() && w->CurrentPage() && w->PendingCommands() == 0)
                anAction(*w);
            else if (aRonden > 0)
                wanneer(anAction, aRonden - 1);
        });
    }
};

TEST_F(ProgramHerstelAdvies, TheRestorationNodeOpensHA4WhereCostsAndTheEndCapitalAreWorkedOut)
{
    openFromBrowse();
    wizard->View()->resize(1280, 900);
    auto *main = page<NewDossierMainPageControllerT>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->FindNode(DossierNode::kHerstelAdvies), nullptr) << "the policy's node under Hersteladviezen";

    QString code, titel, huidigeMij, huidigDoel, lblHuidig, netto;
    bool tabsVerborgen = false;
    int looptijd = 0;
    double eindNaBereken = 0, eindNaKosten = 0, eindNaRisico = 0, premieNaRisico = -1, risicoPremie = -1;
    QStringList regels, meldingen;
    ScopedFormRunnerT runner([&](QDialog &d) {
        if (auto *k = dynamic_cast<TKostenDetailsDialog *>(&d)) {
            // 12 a year on 150 a month is 0.67 %: 1.17 % in all.
            k->edtPolis1->setValue(12);
            k->edtDuur1->setValue(10);
            k->edtOnderTer->setValue(0.5);
            k->edtBovenTer->setValue(0.4);
            k->edtOmslagbedrag->setValue(50000);
            k->show();
            foto(*k, QStringLiteral("-kosten"));
            k->accept();
            return k->result();
        }
        if (auto *lijst = dynamic_cast<TfrmRisicoList *>(&d)) {
            for (int i = 0; i < lijst->lstRisico->count(); ++i)
                regels << lijst->lstRisico->item(i)->text();
            lijst->resize(1000, 420);
            lijst->show();
            foto(*lijst, QStringLiteral("-risicolijst"));
            // The first line with a premium.
            for (int i = 0; i < lijst->lstRisico->count(); ++i)
                if (!lijst->lstRisico->item(i)->text().startsWith(QLatin1Char('_'))) {
                    lijst->lstRisico->setCurrentRow(i);
                    break;
                }
            lijst->accept();
            return lijst->result();
        }
        return int(QDialog::Rejected);
    });
    wanneer([&](HerstelAdviesWizardControllerT &w) {
        w.View()->resize(1280, 940);
        HerstelAdviesGeneriekProductPageControllerT &pagina = *w.Proces().GeneriekProduct();
        HerstelAdviesNewProdViewPlaneT &v = pagina.Plane();
        TfrmHerstelAdviesGeneriekProduct &f = v.Form();
        code = v.getPageCode();
        titel = w.View()->windowTitle();
        tabsVerborgen = w.View()->Tabs()->isHidden();
        huidigeMij = f.get<QLineEdit>(QStringLiteral("edtHuidigMij"))->text();
        huidigDoel = f.get<QLineEdit>(QStringLiteral("edtHuidigDoelkapitaal"))->text();
        lblHuidig = f.lblHuidigProduct->text();
        looptijd = v.Looptijd->GetValue();
        foto(*w.View(), QStringLiteral("-ha4"));

        // "Bereken" at a gross return of 4 % with 1 % costs.
        bedrag(*v.BrutoRendement, 4);
        bedrag(*v.Kosten, 1);
        bedrag(*v.Doelkapitaal, 1);
        QTest::mouseClick(f.btnKapitaal, Qt::LeftButton);
        eindNaBereken = v.Doelkapitaal->GetValue();
        // Detailed costs through "Kosten".
        QTest::mouseClick(f.get<QCheckBox>(QStringLiteral("chkbxKosten")), Qt::LeftButton, {},
                          QPoint(6, f.get<QCheckBox>(QStringLiteral("chkbxKosten"))->height() / 2));
        QApplication::processEvents();
        QTest::mouseClick(f.btnkosten, Qt::LeftButton);
        eindNaKosten = v.Doelkapitaal->GetValue();
        netto = f.lblNewNettoRendement->text();
        // The premium list of the shipped term-life modules.
        QTest::mouseClick(f.btnRisList, Qt::LeftButton);
        risicoPremie = v.RisicoPremie->GetValue();
        premieNaRisico = v.Premie->GetValue();
        eindNaRisico = v.Doelkapitaal->GetValue();
        foto(*w.View(), QStringLiteral("-ha4-berekend"));
        meldingen = dialogs.texts();
        // On: the page is stored and the process ends after HA.4.
        w.View()->ForwardButton()->click();
    });
    dialogs.clear();
    pick(DossierNode::kHerstelAdvies);

    EXPECT_EQ(code, QStringLiteral("HA.4")) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (HerstelAdvies) - Piet Jansen"))) << titel.toStdString();
    EXPECT_TRUE(tabsVerborgen);
    EXPECT_EQ(huidigeMij, QStringLiteral("Demonstratie Leven"));
    EXPECT_EQ(huidigDoel, QStringLiteral("€ 65.000"));
    EXPECT_EQ(lblHuidig, QStringLiteral("Huidig product, gewenst doelkapitaal: € 90.000 huidige waarde: € 18.000"));
    EXPECT_EQ(looptijd, 30 - 13); // 13 whole years since April 2011 on 14 June 2024
    EXPECT_DOUBLE_EQ(eindNaBereken, std::round(herstel::berekenEindwaarde(17, 0, 150, 18000, 3)));
    EXPECT_GT(eindNaKosten, 0);
    EXPECT_NE(eindNaKosten, eindNaBereken);
    EXPECT_TRUE(netto.startsWith(QStringLiteral("(gemiddeld netto : "))) << netto.toStdString();
    EXPECT_FALSE(regels.isEmpty()) << "the shipped term-life modules quote";
    EXPECT_GT(risicoPremie, 0) << regels.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(premieNaRisico, std::round((150 - risicoPremie) * 100) / 100);
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join('|').toStdString();

    // Stored in the policy's restoration item; the dossier was saved.
    ASSERT_NE(wizard, nullptr);
    const auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    EXPECT_FALSE(dossier.WijzigingsDatum.isNull());
    const GemengdeVerzekeringDataT &polis = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                                .BestaandeLevenPolissen.getItems(0);
    ASSERT_EQ(polis.HerstelAdvies.getCount(), 1);
    const HerstelAdviesItemDataT &item = polis.HerstelAdvies.getItems(0);
    EXPECT_EQ(int(item.AanpakKeuze.getValue()), 4);
    const HerstelAdviesGenericProductItemDataT &nieuw = item.GenericProduct.getHerstelAdviesGenericProductItem();
    EXPECT_EQ(nieuw.Looptijd.getValue(), 17);
    EXPECT_TRUE(nieuw.KostenDetailAan.getValue());
    EXPECT_EQ(nieuw.KostenDetailpoliskosten1looptijd.getValue(), 10);
    // The risk premium lowered the savings premium and so the end capital.
    EXPECT_LT(eindNaRisico, eindNaKosten);
    EXPECT_DOUBLE_EQ(nieuw.EindKapitaal.getValue(), eindNaRisico);
    EXPECT_DOUBLE_EQ(nieuw.RisicoPremie.getValue(), risicoPremie);
    EXPECT_FALSE(nieuw.RisicoProductMaatschappij.getValue().isEmpty());
}

} // namespace
