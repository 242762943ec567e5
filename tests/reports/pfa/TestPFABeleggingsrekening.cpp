// The personal financial advice fills its variables itself: its final fill
// describes the advice's investment account, with several accounts the one
// of the highest loan part, without asking the adviser.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHypConstructie.h"
#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/variables/DocVarSets.h"
#include "ui/controls/FormRunner.h"

namespace {

class PFABeleggingsrekening : public generator_test::GeneratorTest
{
};

TEST_F(PFABeleggingsrekening, TheFinalFillDescribesTheAccountOfTheHighestLoanPart)
{
    HypConstructieItemDataT &c = advies().HypotheekConstructie.getHypConstructie();
    ASSERT_GE(c.LeningDelen.getCount(), 2);
    c.LeningDelen.getItems(0).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("EERSTE"));
    c.LeningDelen.getItems(1).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("TWEEDE"));

    generator_test::GeneratorOpnameT opname{QStringList()};
    opname.diensten.BeleggingsProduct = [](const QString &aCode) {
        auto p = std::make_shared<BeleggingsProductT>();
        p->Naam = QStringLiteral("Rekening ") + aCode;
        return std::shared_ptr<const BeleggingsProductT>(p);
    };
    int gevraagd = 0;
    ScopedFormRunnerT runner([&](QDialog &) {
        ++gevraagd;
        return 0;
    });
    PFAGeneratorT g(nullptr, *opname.medium, QStringLiteral("PFA_Basis.dotx"), dossier->HuidigeSituatie, &advies(),
                    nullptr, QStringLiteral("TP1"), QStringLiteral("PFA"), opname.diensten);
    ASSERT_TRUE(PFAGeneratorT::VulZonderHoofdstukInhoud(g, true));
    EXPECT_EQ(gevraagd, 0);
    const DocVarBeleggingsrekeningT *s = g.DocVar().PrepareBeleggingsrekening();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->naam, QStringLiteral("Rekening TWEEDE"));
}

} // namespace
