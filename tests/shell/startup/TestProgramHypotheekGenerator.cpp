// The program's road to the generated cheapest calculation: a calculation
// opened from the browse window, on the new-dossier main page the command
// "gegenereerd optimaal", the dialog "Hypotheek Generator" filled and
// confirmed; the new calculation is listed in the tree with its loan parts.
// The shipped product database has no linear loan product: the test's copy
// gets those of the generator's tests; the product found is that of lender
// 135, which passes whenever its test gives a result. On the shipped
// database itself the generator finds nothing and the dossier stays as it
// was.

#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "shell/advice/NewDossierDialogs.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include "tests/analysis/generator/GeneratorProductFixture.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramHypotheekGenerator : public ProgramWizardTest
{
protected:
    ProgramHypotheekGenerator() : ProgramWizardTest(MakeDate(14, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fData.isValid());
        // The lenders' rules as the start-up installs them; the income in the
        // state-pension year as the dossier tests set it.
        InstalleerValidatieFactories();
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
        fVorigePad = ProductDb::instance().path();
        const QString pad = ProductDbInstallerT::install(fData.path() + QStringLiteral("/"));
        if (metLineairProduct())
            ASSERT_EQ(VoegGeneratorFixtureToe(pad), QString());
        ProductDb::instance().setPath(pad);
        startMetDossier(QStringLiteral("Generator Visser"), QStringLiteral("De Vries"), [](NewDossierDataT &d) {
            constructie_walk::vulAankoopKerkstraat(d);
            AnalyseInkomenDataT &ink = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
            ink.maakStandaardLoonInkomens();
            InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
            loon.Inkomen.setValue(6000.0);
            loon.InkomenTermijn.setValue(1);
            loon.Vakantiegeld.setValue(8.0);
            loon.UrenPerWeek.setValue(40);
            loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
            ink.SpecInkomenClient.InkomenLoon.setValue(true);
        });
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        ProductDb::instance().setPath(fVorigePad);
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
    }

    virtual bool metLineairProduct() const { return true; }
    NewDossierMainPageControllerT *main() const { return page<NewDossierMainPageControllerT>(); }

private:
    QTemporaryDir fData;
    QString fVorigePad;
};

TEST_F(ProgramHypotheekGenerator, GegenereerdOptimaalVoegtEenBerekeningMetLeningdelenToe)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    ASSERT_NE(main(), nullptr);
    NewDossierDataT *dossier = wizard->GetDossierData();
    ASSERT_NE(dossier, nullptr);
    const int voor = dossier->Scenarios.getCount();

    QString titel;
    ScopedFormRunnerT runner([&titel](QDialog &aDialog) {
        auto &generator = dynamic_cast<TfrmHypotheekGenerator &>(aDialog);
        titel = generator.windowTitle();
        generator.edtMarktwaarde()->setValue(250000);
        generator.edtEigenGeld()->setValue(50000);
        generator.edtLooptijd()->setValue(30);
        generator.btnOk()->click();
        return generator.result();
    });
    main()->Plane().Form().tlbtnGenereerOptimaal->trigger();
    run();

    EXPECT_EQ(titel, QStringLiteral("Hypotheek Generator"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dossier->Scenarios.getCount(), voor + 1);
    const HypotheekBerekeningItemDataT &nieuw = dossier->Scenarios.getObjects(voor);
    EXPECT_EQ(nieuw.ArrangementId.getValue(), QStringLiteral("PB"));
    EXPECT_DOUBLE_EQ(nieuw.Ingangsdatum.getValue(), MakeDate(1, 1, 2027)) << "a run in December starts in January";
    const auto &delen = nieuw.HypotheekConstructie.getHypConstructie().LeningDelen;
    ASSERT_GE(delen.getCount(), 1);
    EXPECT_EQ(delen.getObjects(0).Arrangement.getValue(), QStringLiteral("PBLIN"));
    double totaal = 0.0;
    for (int i = 0; i < delen.getCount(); ++i)
        totaal += delen.getObjects(i).BedragBox1.getValue();
    EXPECT_DOUBLE_EQ(totaal, nieuw.getHypotheekbedrag());

    // The tree lists it among the calculations.
    QTreeWidgetItem *groep = main()->FindNode(DossierNode::kHypotheekberekeningen);
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->text(0), QStringLiteral("Hypotheekberekeningen (%1)").arg(voor + 1));
    bool gevonden = false;
    for (int i = 0; i < groep->childCount(); ++i)
        gevonden = gevonden || groep->child(i)->text(0).contains(nieuw.Omschrijving.getValue());
    EXPECT_TRUE(gevonden) << nieuw.Omschrijving.getValue().toStdString();

    groep->setExpanded(true);
    QApplication::processEvents();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty())
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-generator.png"))));
}

class ProgramHypotheekGeneratorVerscheept : public ProgramHypotheekGenerator
{
protected:
    bool metLineairProduct() const override { return false; }
};

TEST_F(ProgramHypotheekGeneratorVerscheept, ZonderPassendProductBlijftHetDossierZoals)
{
    openFromBrowseWithoutMessages();
    ASSERT_NE(main(), nullptr);
    NewDossierDataT *dossier = wizard->GetDossierData();
    ASSERT_NE(dossier, nullptr);
    const int voor = dossier->Scenarios.getCount();
    const int onderpanden =
        dossier->HuidigeSituatie.getOnderpandGegevens().getAnalyseOnderpand().Onderpanden.getCount();
    ScopedFormRunnerT runner([](QDialog &aDialog) {
        auto &generator = dynamic_cast<TfrmHypotheekGenerator &>(aDialog);
        generator.edtMarktwaarde()->setValue(250000);
        generator.btnOk()->click();
        return generator.result();
    });
    main()->Plane().Form().tlbtnGenereerStarter->trigger();
    run();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Geen arrangement gevonden die voldoet.")});
    EXPECT_EQ(dossier->Scenarios.getCount(), voor);
    EXPECT_EQ(dossier->HuidigeSituatie.getOnderpandGegevens().getAnalyseOnderpand().Onderpanden.getCount(),
              onderpanden);
}

} // namespace
