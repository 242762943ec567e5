// The program's road to the generated cheapest calculation on the shipped
// product database: a calculation opened from the browse window, on the
// new-dossier main page the command "gegenereerd lineair" or "gegenereerd
// optimaal", the dialog "Hypotheek Generator" filled and confirmed; the new
// calculation has Kustlicht's arrangement "KL" with its linear product
// "KLLIN" (and, in the mix, its annuity product beside it) and is listed in
// the tree. A household without income passes no lender: the generator
// finds nothing and the dossier stays as it was.

#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "shell/advice/NewDossierDialogs.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramHypotheekGenerator : public ProgramVerscheeptTest
{
protected:
    ProgramHypotheekGenerator() : ProgramVerscheeptTest(MakeDate(14, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        // The lenders' rules as the start-up installs them.
        InstalleerValidatieFactories();
        const double maandloon = metInkomen() ? 6000.0 : 0.0;
        startMetDossier(QStringLiteral("Generator Visser"), QStringLiteral("De Vries"), [maandloon](NewDossierDataT &d) {
            constructie_walk::vulAankoopKerkstraat(d);
            AnalyseInkomenDataT &ink = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
            ink.maakStandaardLoonInkomens();
            InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
            loon.Inkomen.setValue(maandloon);
            loon.InkomenTermijn.setValue(1);
            loon.Vakantiegeld.setValue(8.0);
            loon.UrenPerWeek.setValue(40);
            loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
            ink.SpecInkomenClient.InkomenLoon.setValue(true);
        });
    }

    virtual bool metInkomen() const { return true; }
    NewDossierMainPageControllerT *main() const { return page<NewDossierMainPageControllerT>(); }
    const HypotheekBerekeningItemDataT *genereer(bool anOptimaal);
    static QStringList producten(const HypotheekBerekeningItemDataT &aNieuw, double &aTotaal);
    int fVoor = 0;

private:
    // The income in the state-pension year as the dossier tests set it.
    EigenAOWJaarPensioenT fAOWJaar{[](int, const HuidigeSituatieFieldT &) { return 0.0; }};
};

// The generated calculation of "gegenereerd lineair" or "gegenereerd
// optimaal", with the dialog filled for a home of 250,000 with 50,000 of own
// money over 30 years; null when none was added.
const HypotheekBerekeningItemDataT *ProgramHypotheekGenerator::genereer(bool anOptimaal)
{
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    EXPECT_NE(main(), nullptr);
    NewDossierDataT *dossier = wizard->GetDossierData();
    EXPECT_NE(dossier, nullptr);
    if (!main() || !dossier)
        return nullptr;
    fVoor = dossier->Scenarios.getCount();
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
    auto &form = main()->Plane().Form();
    (anOptimaal ? form.tlbtnGenereerOptimaal : form.tlbtnGenereerStarter)->trigger();
    run();
    EXPECT_EQ(titel, QStringLiteral("Hypotheek Generator"));
    if (dossier->Scenarios.getCount() != fVoor + 1)
        return nullptr;
    return &dossier->Scenarios.getObjects(fVoor);
}

// The loan parts' products and the total of their amounts.
QStringList ProgramHypotheekGenerator::producten(const HypotheekBerekeningItemDataT &aNieuw, double &aTotaal)
{
    QStringList codes;
    aTotaal = 0.0;
    const auto &delen = aNieuw.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getObjects(i).Arrangement.getValue().isEmpty()) {
            codes << delen.getObjects(i).Arrangement.getValue();
            aTotaal += delen.getObjects(i).BedragBox1.getValue();
        }
    return codes;
}

TEST_F(ProgramHypotheekGenerator, GegenereerdLineairKiestHetLineaireProductVanArgenta)
{
    const HypotheekBerekeningItemDataT *nieuw = genereer(false);
    ASSERT_NE(nieuw, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nieuw->ArrangementId.getValue(), QStringLiteral("KL"));
    EXPECT_DOUBLE_EQ(nieuw->Ingangsdatum.getValue(), MakeDate(1, 1, 2027)) << "a run in December starts in January";
    double totaal = 0.0;
    EXPECT_EQ(producten(*nieuw, totaal), QStringList{QStringLiteral("KLLIN")});
    EXPECT_DOUBLE_EQ(totaal, 250000.0 - 50000.0) << "the linear part is the market value less the own funds";
    EXPECT_DOUBLE_EQ(nieuw->HypotheekConstructie.getHypConstructie().LeningDelen.getObjects(0).Rente.getValue(), 3.45)
        << "the NHG rate of the ten-year period";
}

TEST_F(ProgramHypotheekGenerator, GegenereerdOptimaalVoegtEenBerekeningMetLeningdelenToe)
{
    const HypotheekBerekeningItemDataT *nieuw = genereer(true);
    ASSERT_NE(nieuw, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nieuw->ArrangementId.getValue(), QStringLiteral("KL"));
    double totaal = 0.0;
    const QStringList codes = producten(*nieuw, totaal);
    ASSERT_FALSE(codes.isEmpty());
    for (const QString &code : codes)
        EXPECT_TRUE(code == QLatin1String("KLLIN") || code == QLatin1String("KLANN")) << code.toStdString();
    EXPECT_DOUBLE_EQ(totaal, nieuw->getHypotheekbedrag());

    // The tree lists it among the calculations.
    QTreeWidgetItem *groep = main()->FindNode(DossierNode::kHypotheekberekeningen);
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->text(0), QStringLiteral("Hypotheekberekeningen (%1)").arg(fVoor + 1));
    bool gevonden = false;
    for (int i = 0; i < groep->childCount(); ++i)
        gevonden = gevonden || groep->child(i)->text(0).contains(nieuw->Omschrijving.getValue());
    EXPECT_TRUE(gevonden) << nieuw->Omschrijving.getValue().toStdString();

    groep->setExpanded(true);
    schermafdruk(QStringLiteral("-generator"));
}

class ProgramHypotheekGeneratorZonderInkomen : public ProgramHypotheekGenerator
{
protected:
    bool metInkomen() const override { return false; }
};

TEST_F(ProgramHypotheekGeneratorZonderInkomen, ZonderPassendProductBlijftHetDossierZoals)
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
