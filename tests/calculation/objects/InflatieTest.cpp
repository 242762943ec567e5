#include "calculation/objects/InflatieCalculationObject.h"

#include "tests/calculation/RekenRunTestSupport.h"
#include "tests/calculation/TestOmgeving.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes down the percentages it is indexed with and when.
class Ontvanger : public CalculationObjectT
{
public:
    explicit Ontvanger(IndexatieOnderdeelT anOnderdeel)
        : CalculationObjectT(QStringLiteral("Ontvanger"))
    {
        setIndexatieOnderdeel(anOnderdeel);
    }
    void onIndexatie(double aPercentage) override
    {
        percentages.push_back(aPercentage);
        datums.push_back(getRun()->getDatum());
    }
    std::vector<double> percentages;
    std::vector<TDateTime> datums;
};

} // namespace

TEST(Inflatie, ElkeEenJanuariNaDeEersteDag)
{
    CalculationArrayT run;
    std::vector<TDateTime> gevraagd;
    run.addPreProcessor(
        std::make_unique<InflatieCalculationObjectT>(true, [&gevraagd](TDateTime d) {
            gevraagd.push_back(d);
            IndexatiePercentagesT p;
            p.alles = 2.0;
            p.perOnderdeel = true;
            p.zet(IndexatieOnderdeelT::Huur, 3.5);
            // No indexation in 2029.
            return YearOfDate(d) == 2029 ? std::nullopt : std::optional<IndexatiePercentagesT>(p);
        }));
    auto *huur = run.addObject(std::make_unique<Ontvanger>(IndexatieOnderdeelT::Huur));
    auto *alles = run.addObject(std::make_unique<Ontvanger>(IndexatieOnderdeelT::Alles));
    auto *geen = run.addObject(std::make_unique<Ontvanger>(IndexatieOnderdeelT::Geen));
    objecten_test::draai(run, 2026, 4);
    const std::vector<TDateTime> verwacht = {MakeDate(1, 1, 2027), MakeDate(1, 1, 2028),
                                             MakeDate(1, 1, 2029)};
    EXPECT_EQ(gevraagd, verwacht);
    EXPECT_EQ(huur->percentages, (std::vector<double>{3.5, 3.5}));
    EXPECT_EQ(huur->datums, (std::vector<TDateTime>{MakeDate(1, 1, 2027), MakeDate(1, 1, 2028)}));
    EXPECT_EQ(alles->percentages, (std::vector<double>{2.0, 2.0}));
    EXPECT_TRUE(geen->percentages.empty());

    // A run that starts in the middle of a year indexes from the next
    // 1 January.
    CalculationArrayT midden;
    midden.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, [](TDateTime) {
        IndexatiePercentagesT p;
        p.alles = 1.0;
        return std::optional<IndexatiePercentagesT>(p);
    }));
    auto *ontvanger = midden.addObject(std::make_unique<Ontvanger>(IndexatieOnderdeelT::Alles));
    midden.start(MakeDate(1, 7, 2026));
    midden.nextYear();
    midden.nextYear();
    EXPECT_EQ(ontvanger->datums, (std::vector<TDateTime>{MakeDate(1, 1, 2027)}));
}

TEST(Inflatie, PercentagesUitDeInstellingen)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    PlatformPathsT::setUserConfigFolder(map.filePath("config"));
    PlatformPathsT::setProgramFile(map.filePath("bin/tarvo"));
    ReadRegistryConfig();
    {
        EnvironmentInstellingenObjectT instellingen;
        IndexatieInstellingenObjectT &periode = instellingen.getIndexatie(1);
        periode.setAlles(2.5);
        periode.setInkomen(1.5);
        periode.setMartkwaarde(4.0);
        periode.setAllesIPVPerOnderdeel(false);
        IndexatiePercentagesT p = InflatieCalculationObjectT::percentagesUit(periode);
        EXPECT_TRUE(p.perOnderdeel);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Inkomen), 1.5);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Marktwaarde), 4.0);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Alles), 2.5);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Geen), 0.0);
        periode.setAllesIPVPerOnderdeel(true);
        p = InflatieCalculationObjectT::percentagesUit(periode);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Inkomen), 2.5);
        EXPECT_EQ(p.voor(IndexatieOnderdeelT::Marktwaarde), 2.5);
    }
    PlatformPathsT::resetOverrides();
    PlatformPathsT::setLogFolder(testLogMap());
    ReadRegistryConfig();
}
