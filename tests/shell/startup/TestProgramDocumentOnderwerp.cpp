// The policy a document describes, in the running program: the reference
// household's advice with a capital policy on loan parts 1 and 2, the node
// "Documenten" and forward, only the advice report ticked, forward: the
// adviser is asked which policy the report is for, is offered both, and
// the one chosen is the policy the report describes.

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramDocumentOnderwerp : public ProgramWizardTest
{
protected:
    ProgramDocumentOnderwerp() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            // The general capital policy on both loan parts.
            LeningdeelArrayFieldT &delen =
                referentie::referentieAdvies(aDossier).HypotheekConstructie.getHypConstructie().LeningDelen;
            for (int i = 0; i < 2; ++i) {
                GemengdeVerzekeringDataT &polis = delen.getItems(i).GemengdeVerzekeringen.getItems(0);
                polis.Product.setValue(QStringLiteral("AMENG"));
                polis.UitgangsSituatie.setValue(0);
                polis.Verzekerden.setValue(0);
                polis.Premie.setValue(i == 0 ? 100.0 : 150.0);
                polis.Termijn.setValue(termijnMaand);
                polis.Rendement.setValue(4.0);
                polis.KapitaalBijLeven.setValue(i == 0 ? 40000.0 : 60000.0);
                polis.Looptijd.setValue(30);
                polis.LooptijdPremie.setValue(30);
            }
        });
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
};

TEST_F(ProgramDocumentOnderwerp, TheAdviserChoosesWhichCapitalPolicyTheAdviceReportDescribes)
{
    openFromBrowse();
    // The advice's calculation, then the tab "Rapportage": SD.0's first
    // choice leads to the document list RS.1.
    auto *generatie = naarDocumentenAanmaken();
    ASSERT_NE(generatie, nullptr) << dialogs.texts().join('|').toStdString();
    generatie->Plane().getForm().btnNone->click();
    QTreeWidget *documenten = generatie->Plane().getForm().lstvwBestanden;
    int adviesrapport = -1;
    for (int i = 0; i < documenten->topLevelItemCount(); ++i)
        if (generatie->Plane().Documenten[std::size_t(i)].Naam.contains(QStringLiteral("Adviesrapport")))
            adviesrapport = i;
    ASSERT_GE(adviesrapport, 0);
    documenten->topLevelItem(adviesrapport)->setCheckState(0, Qt::Checked);

    QStringList items;
    QString document;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto &keuze = dynamic_cast<TfrmVerzekeringUitvoerKeuze &>(aVenster);
        keuze.show();
        document = keuze.lblDocument->text();
        for (QRadioButton *knop : keuze.rgKeuzes->findChildren<QRadioButton *>())
            items << knop->text();
        keuze.setItemIndex(1);
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(keuze.grab().save(QString(file).replace(QStringLiteral(".png"),
                                                                 QStringLiteral("-VerzekeringUitvoerKeuze.png"))));
        }
        keuze.btnOK->click();
        return keuze.result();
    });
    forward();

    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmVerzekeringUitvoerKeuze")})
        << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(document.startsWith(QStringLiteral("Document - "))) << document.toStdString();
    ASSERT_EQ(items.size(), 2) << items.join('|').toStdString();
    EXPECT_TRUE(items[0].endsWith(QStringLiteral(", behorende bij leningdeel 1"))) << items[0].toStdString();
    EXPECT_TRUE(items[1].endsWith(QStringLiteral(", behorende bij leningdeel 2"))) << items[1].toStdString();

    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    QString tekst;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->text(0).contains(QStringLiteral("Adviesrapport")) &&
            overzicht->PadVan(i).endsWith(QStringLiteral(".docx")))
            tekst = docx_test::tekst(docx_test::deel(overzicht->PadVan(i), QStringLiteral("word/document.xml")));
    ASSERT_FALSE(tekst.isEmpty()) << dialogs.texts().join('|').toStdString();

    // The report describes the chosen policy: its target capital and its loan part.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kapitaalverzekering: Algemene gemengde verzekering van Algemeen met "
                                              "doelkapitaal € 60.000,-, behorende bij leningdeel 2.")))
        << tekst.toStdString();
    closeAnalysis();
}

} // namespace
