#include "calculation/engine/CalculationIndexatie.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "tests/calculation/TestOmgeving.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Indexatie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath("config"));
        PlatformPathsT::setProgramFile(fMap.filePath("bin/tarvo"));
        ReadRegistryConfig();
        fInstellingen = std::make_unique<EnvironmentInstellingenObjectT>();
    }
    void TearDown() override
    {
        fInstellingen.reset();
        PlatformPathsT::resetOverrides();
        PlatformPathsT::setLogFolder(testLogMap());
        ReadRegistryConfig();
    }

    QTemporaryDir fMap;
    std::unique_ptr<EnvironmentInstellingenObjectT> fInstellingen;
};

TEST_F(Indexatie, DriePeriodenVanafVandaag)
{
    const ScopedClockOverrideT klok(MakeDate(1, 1, 2026));
    // Durations: index 0 = 5 years, 1 = 10 years.
    fInstellingen->getIndexatie(1).setDuur(0);
    fInstellingen->getIndexatie(2).setDuur(1);
    fInstellingen->getIndexatie(3).setDuur(0);
    ASSERT_EQ(fInstellingen->getIndexatie(1).getDuur(), 0);

    auto voor = [&](int d, int m, int j) { return IndexatieInstellingenVoorDatum(*fInstellingen, MakeDate(d, m, j)); };
    EXPECT_EQ(voor(1, 1, 2026), &fInstellingen->getIndexatie(1));
    EXPECT_EQ(voor(31, 12, 2030), &fInstellingen->getIndexatie(1));
    EXPECT_EQ(voor(1, 1, 2031), &fInstellingen->getIndexatie(2));
    EXPECT_EQ(voor(31, 12, 2040), &fInstellingen->getIndexatie(2));
    EXPECT_EQ(voor(1, 1, 2041), &fInstellingen->getIndexatie(3));
    EXPECT_EQ(voor(1, 1, 2046), nullptr);
}

TEST_F(Indexatie, PeriodeZonderDuurSluitDeReeks)
{
    const ScopedClockOverrideT klok(MakeDate(1, 1, 2026));
    fInstellingen->getIndexatie(1).setDuur(0);
    fInstellingen->getIndexatie(2).setDuur(-1);
    fInstellingen->getIndexatie(3).setDuur(6);
    EXPECT_EQ(IndexatieInstellingenVoorDatum(*fInstellingen, MakeDate(1, 6, 2027)), &fInstellingen->getIndexatie(1));
    EXPECT_EQ(IndexatieInstellingenVoorDatum(*fInstellingen, MakeDate(1, 6, 2031)), nullptr);
}

} // namespace
