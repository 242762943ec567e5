// The advised-policies table of the advice report on the product layer the
// program starts: names and companies of the advised products come from the
// product modules, an unknown code gives the product layer's own text.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "reports/tables/AdviesPolissenProducten.h"
#include "reports/tables/AdviesPolissenTabel.h"
#include "reports/tables/DossierTabellen.h"

#include "tests/persistence/QtPrint.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

QString hdnNaam(const BlackboxMaatschappijP &aMaatschappij)
{
    return aMaatschappij ? aMaatschappij->HDNMaatschappijNaam : QString();
}

} // namespace

TEST(ProgramAdviesPolissen, AdvisedProductsTakeNameAndCompanyFromTheProgramsProductModules)
{
    ASSERT_TRUE(startProductlaagVanHetProgramma());
    SetAdviesPolissenProductDienst({}); // the program's own
    BlackboxControllerT &producten = TMijDB::Instance().Controller();
    const auto orv = producten.CreateVerzekeringBlackbox(QStringLiteral("ARIS"), false);
    ASSERT_TRUE(orv);
    const QStringList rekeningCodes = producten.GetBeleggingCodes();
    ASSERT_FALSE(rekeningCodes.isEmpty());
    const auto rekeningModule = producten.GetBeleggingBlackbox(rekeningCodes.first(), 0);
    ASSERT_TRUE(rekeningModule);

    HuidigeSituatieFieldT situatie(QStringLiteral("HuidigeSituatie"));
    HypotheekBerekeningItemDataT item;
    HypConstructieItemDataT &constructie = item.HypotheekConstructie.getHypConstructie();
    constructie.RisicoVerzekering.getObject().Product.setValue(QStringLiteral("ARIS"));
    LeningdeelDataT &deel = constructie.LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("Demonstratie annuïteit"));
    deel.GemengdeVerzekeringen.addNew().Product.setValue(QStringLiteral("GEENPRODUCT"));
    BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getObject();
    rekening.Product.setValue(rekeningCodes.first());
    rekening.VrijeMaatschappijNaam.setValue(QStringLiteral("alleen zonder module"));

    // The builder as the advice report's list holds it.
    const DossierTabelT *rij = ZoekDossierTabel(QStringLiteral("TabelAdviesPolissen"));
    ASSERT_NE(rij, nullptr);
    const auto *bouwer = std::get_if<AdviesTabelBouwerT>(&rij->Bouwer);
    ASSERT_NE(bouwer, nullptr);
    const auto tabel = (*bouwer)(situatie, item);
    ASSERT_EQ(tabel->getRowCount(), 10);

    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Levens verzekering"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), producten.GetProductNaam(QStringLiteral("GEENPRODUCT")));
    EXPECT_EQ(tabel->getCellTexts(3, 1), QStringLiteral("Onbekend"));

    EXPECT_EQ(tabel->getCellTexts(1, 2), producten.GetProductNaam(rekeningCodes.first()));
    EXPECT_EQ(tabel->getCellTexts(3, 2), hdnNaam(rekeningModule->maatschappij));

    EXPECT_EQ(tabel->getCellTexts(0, 3), QStringLiteral("Losse ORV"));
    EXPECT_EQ(tabel->getCellTexts(1, 3), orv->VerzekeringsNaam());
    EXPECT_FALSE(tabel->getCellTexts(1, 3).isEmpty());
    EXPECT_EQ(tabel->getCellTexts(3, 3), hdnNaam(orv->Maatschappij()));
    EXPECT_FALSE(tabel->getCellTexts(3, 3).isEmpty());
    EXPECT_EQ(tabel->getCellTexts(8, 3), QStringLiteral("Nieuw"));
}
