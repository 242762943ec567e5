// The Goudse savings-mortgage document in the running program: the
// reference household's advice with a SpaarSlim policy on loan part 1, the
// tab "Rapportage" and forward: the document list offers the SpaarSlim
// application, ticked alone and forward it is made, priced by the Goudse
// demonstration service in the program folder, and holds the policy, the
// medical text of both insured and the value table.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QPushButton>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const char *const kDocument = "Aanvraag De Goudse SpaarSlim Hypotheek";

class ProgramSpaarSlimDocument : public ProgramWizardTest
{
protected:
    ProgramSpaarSlimDocument() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            // The client 54 at the start (1 January 2026) with 100,000, the
            // partner 37 with 600,000.
            aDossier.HuidigeSituatie.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(
                MakeDate(2, 1, 1971));
            LeningdeelArrayFieldT &delen =
                referentie::referentieAdvies(aDossier).HypotheekConstructie.getHypConstructie().LeningDelen;
            GemengdeVerzekeringDataT &polis = delen.getItems(0).GemengdeVerzekeringen.getItems(0);
            polis.Product.setValue(QStringLiteral("GDSSS"));
            polis.UitgangsSituatie.setValue(7);
            polis.Verzekerden.setValue(2);
            polis.Premie.setValue(250.0);
            polis.Termijn.setValue(termijnMaand);
            polis.Rendement.setValue(4.0);
            polis.KapitaalBijLeven.setValue(200000.0);
            polis.Looptijd.setValue(20);
            polis.LooptijdPremie.setValue(20);
            polis.DekkingsmethodeClient.setValue(QStringLiteral("gelijkblijvend"));
            polis.BedragClient.setValue(100000.0);
            polis.DekkingsmethodePartner.setValue(QStringLiteral("gelijkblijvend"));
            polis.BedragPartner.setValue(600000.0);
        });
    }

    VerscheeptProductDbT fVerscheept;
};

TEST_F(ProgramSpaarSlimDocument, TheSavingsMortgageApplicationIsOfferedAndMade)
{
    openFromBrowse();
    auto *generatie = naarDocumentenAanmaken();
    ASSERT_NE(generatie, nullptr) << dialogs.texts().join('|').toStdString();
    generatie->Plane().getForm().btnNone->click();
    QTreeWidget *documenten = generatie->Plane().getForm().lstvwBestanden;
    QStringList namen;
    int spaar = -1;
    for (int i = 0; i < documenten->topLevelItemCount(); ++i) {
        namen << generatie->Plane().Documenten[std::size_t(i)].Naam;
        if (namen.back().contains(QString::fromLatin1(kDocument)))
            spaar = i;
    }
    ASSERT_GE(spaar, 0) << namen.join('|').toStdString();
    documenten->topLevelItem(spaar)->setCheckState(0, Qt::Checked);
    forward();

    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    QString tekst;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->text(0).contains(QString::fromLatin1(kDocument)) &&
            overzicht->PadVan(i).endsWith(QStringLiteral(".docx")))
            tekst = docx_test::tekst(docx_test::deel(overzicht->PadVan(i), QStringLiteral("word/document.xml")));
    ASSERT_FALSE(tekst.isEmpty()) << dialogs.texts().join('|').toStdString();

    for (const char *deel :
         {"SpaarSlim verzekering", "Gehuwd/geregistreerd", "€ 200.000,-", "Voor de beoordeling van de "
          "gezondheidstoestand van verzekerde 1 kan in eerste aanleg worden volstaan met een ingevulde "
          "gezondheidsverklaring. Voor de beoordeling van de gezondheidstoestand van verzekerde 2 is een "
          "geneeskundig onderzoek door een internist vereist.", "1 januari 2027"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[DocVarSpaarSlimkolom"))) << tekst.toStdString();
    closeAnalysis();
}

} // namespace
