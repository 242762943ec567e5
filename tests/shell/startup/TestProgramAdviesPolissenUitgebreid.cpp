// The extended advised-policies table on the product layer the program
// starts: the advice report's list holds its builder, companies come from
// the product modules and the funds of an investment account from its
// module's fund list.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "reports/tables/AdviesPolissenProducten.h"
#include "reports/tables/DossierTabellen.h"

#include "tests/persistence/QtPrint.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

QString uitgebreidProgrammaWaarde(const ReportTableT &aTabel, const QString &aLabel)
{
    for (int rij = 0; rij < aTabel.getRowCount(); ++rij)
        if (aTabel.getCellTexts(0, rij) == aLabel)
            return aTabel.getCellTexts(1, rij);
    return QStringLiteral("(geen rij)");
}

} // namespace

TEST(ProgramAdviesPolissenUitgebreid, BlocksReadCompaniesAndFundsFromTheProgramsProductModules)
{
    ASSERT_TRUE(startProductlaagVanHetProgramma());
    SetAdviesPolissenProductDienst({}); // the program's own
    BlackboxControllerT &producten = TMijDB::Instance().Controller();
    const auto orv = producten.CreateVerzekeringBlackbox(QStringLiteral("ARIS"), false);
    ASSERT_TRUE(orv);
    ASSERT_TRUE(orv->Maatschappij());

    // An investment product with funds, and its first fund.
    QString code;
    BlackBoxFondsT fonds;
    for (const QString &kandidaat : producten.GetBeleggingCodes()) {
        const auto module = producten.GetBeleggingBlackbox(kandidaat, 0);
        if (module && module->heeftfondsen && module->FondsController.Count() > 0) {
            code = kandidaat;
            fonds = module->FondsController.item(0);
            break;
        }
    }
    ASSERT_FALSE(code.isEmpty()) << "the program's product layer has no investment product with funds";

    HuidigeSituatieFieldT situatie(QStringLiteral("HuidigeSituatie"));
    HypotheekBerekeningItemDataT item;
    LeningdeelDataT &deel = item.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("Demonstratie annuïteit"));
    deel.RisicoVerzekering.getObject().Product.setValue(QStringLiteral("ARIS"));
    BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getObject();
    rekening.Product.setValue(code);
    FondsDataT &keuze = rekening.Fondsenkeuze.addNew();
    keuze.FondsId.setValue(fonds.GUID);
    keuze.Verdeling.setValue(100);

    const DossierTabelT *rij = ZoekDossierTabel(QStringLiteral("TabelAdviesPolissenUitgebreid"));
    ASSERT_NE(rij, nullptr);
    const auto *bouwer = std::get_if<AdviesTabelBouwerT>(&rij->Bouwer);
    ASSERT_NE(bouwer, nullptr);
    const auto tabel = (*bouwer)(situatie, item);

    EXPECT_EQ(uitgebreidProgrammaWaarde(*tabel, QStringLiteral("Verzekeringsmaatschappij")),
              orv->Maatschappij()->HDNMaatschappijNaam);
    EXPECT_EQ(uitgebreidProgrammaWaarde(*tabel, QStringLiteral("Fondsnaam")), fonds.Naam);
    EXPECT_EQ(uitgebreidProgrammaWaarde(*tabel, QStringLiteral("Fondsverdeling")), QStringLiteral("100%"));
}
