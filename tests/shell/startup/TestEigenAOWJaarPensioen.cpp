// A walk's own pension in the state-pension year lasts as long as the walk:
// the one in place before (the program's, installed once per process) comes
// back afterwards, also when there was none, and nested ones unwind in turn.

#include "calculation/engine/CalculationError.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "model/ModelDossier.h"

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

AOWCalculationObjectT::MaandbedragInAOWJaarBronT vast(double aBedrag)
{
    return [aBedrag](int, const HuidigeSituatieFieldT &) { return aBedrag; };
}

TEST(EigenAOWJaarPensioen, TheEarlierSourceComesBackAfterwards)
{
    NewDossierDataT dossier;
    // Whatever this process had before the test is back at its end.
    const EigenAOWJaarPensioenT programma(vast(1250.0));
    {
        const EigenAOWJaarPensioenT eigen(vast(0.0));
        EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 0.0);
        {
            const EigenAOWJaarPensioenT binnen(vast(300.0));
            EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 300.0);
        }
        EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(1, dossier.HuidigeSituatie), 0.0);
    }
    EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 1250.0)
        << "the source of before the walk, not none";
}

TEST(EigenAOWJaarPensioen, WithoutAnEarlierSourceNoneComesBack)
{
    NewDossierDataT dossier;
    const EigenAOWJaarPensioenT programma(AOWCalculationObjectT::MaandbedragInAOWJaarBronT{});
    ASSERT_FALSE(AOWCalculationObjectT::maandbedragInAOWJaarBron());
    {
        const EigenAOWJaarPensioenT eigen(vast(0.0));
        EXPECT_TRUE(AOWCalculationObjectT::maandbedragInAOWJaarBron());
        EXPECT_EQ(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), 0.0);
    }
    EXPECT_FALSE(AOWCalculationObjectT::maandbedragInAOWJaarBron());
    EXPECT_THROW(AOWCalculationObjectT::getMaandbedragInAOWJaar(0, dossier.HuidigeSituatie), ECalculationError);
}

} // namespace
