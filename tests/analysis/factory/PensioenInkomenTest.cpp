// A pension typed as an income (kind "Pensioen") and the state pension in
// the run of a dossier: the pension pays on past the state-pension date, the
// state pension with its holiday allowance is one income of the person.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"

using namespace factory_test;

namespace {

// The items of a year's gross income (2) of that text.
QList<double> inkomens(const CalculationYearResultsT &aJaar, const QString &aTekst)
{
    QList<double> bedragen;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &post = aJaar.getResultItems(i);
        if (post.getCategorie() == Categorie::Inkomen && post.getTekst() == aTekst)
            bedragen << post.getBedrag();
    }
    return bedragen;
}

class PensioenInkomenTest : public FactoryTest
{
protected:
    // The walk's household: the client employed; the partner, born
    // 21-07-1958 (state pension since July 2025), retired with a pension of
    // 15.000 a year from 01-12-2024, typed only in its own field.
    PensioenInkomenTest()
    {
        maakReferentieHuishouden(dossier);
        maakPartner(dossier, datum(21, 7, 1958), 0.0);
        InkomenItemDataT &pensioen = zetDienstverband(dossier, false, 0.0, 0.0);
        pensioen.SoortDienstverband.setValue(decltype(pensioen.SoortDienstverband.getValue())(7));
        pensioen.Pensioen.setValue(15000.0);
        pensioen.DatumInDienst.setValue(datum(1, 12, 2024));
    }

    NewDossierDataT dossier;
};

} // namespace

TEST_F(PensioenInkomenTest, ThePensionPaysPastTheStatePensionDateAndTheStatePensionIsOneIncome)
{
    const auto jaren = draaiHuidigeSituatie(dossier, 2027);
    const CalculationYearResultsT &jaar2027 = *jaren.back();
    ASSERT_EQ(jaar2027.getJaar(), 2027);
    // The pension of the whole year, as an old-age pension of the partner.
    EXPECT_EQ(inkomens(jaar2027, QStringLiteral("Pensioen partner")), QList<double>{15000.0});
    EXPECT_NEAR(jaar2027.getAmount(Categorie::Ouderdomspensioen, ResultaatPersoonT::Partner), 15000.0, 0.005);
    EXPECT_TRUE(inkomens(jaar2027, QStringLiteral("Loon partner")).isEmpty());
    // The state pension of a person with a partner: (1.122,12 + 76,10) x 12,
    // one income line; its parts keep their own categories.
    const QList<double> aow = inkomens(jaar2027, QStringLiteral("AOW partner"));
    ASSERT_EQ(aow.size(), 1);
    EXPECT_NEAR(aow.front(), 14378.64, 0.005);
    EXPECT_NEAR(jaar2027.getAmount(Categorie::AOW, ResultaatPersoonT::Partner), 13465.44, 0.005);
    EXPECT_NEAR(jaar2027.getAmount(Categorie::AOWVakantiegeld, ResultaatPersoonT::Partner), 913.20, 0.005);
    EXPECT_NEAR(jaar2027.getAmount(Categorie::Inkomen, ResultaatPersoonT::Partner), 15000.0 + 14378.64, 0.005);
}

// After the client's death (1 January 2028) the partner keeps his pension
// and receives the state pension of a single person from then on:
// (1.637,57 + 106,55) x 12 = 20.929,44.
TEST_F(PensioenInkomenTest, AfterTheClientsDeathThePartnerKeepsHisPensionAndGetsTheSingleStatePension)
{
    const auto jaren = draaiHuidigeSituatie(dossier, 2028, {{datum(1, 1, 2028), CalcEvent::overlijden(0)}});
    const CalculationYearResultsT &jaar2028 = *jaren.back();
    ASSERT_EQ(jaar2028.getJaar(), 2028);
    EXPECT_EQ(inkomens(jaar2028, QStringLiteral("Pensioen partner")), QList<double>{15000.0});
    const QList<double> aow = inkomens(jaar2028, QStringLiteral("AOW partner"));
    ASSERT_EQ(aow.size(), 1);
    EXPECT_NEAR(aow.front(), 20929.44, 0.005);
    EXPECT_NEAR(jaar2028.getAmount(Categorie::Inkomen, ResultaatPersoonT::Client), 0.0, 0.005);
}

// In the year her state pension starts (01-05-2033 for a client born
// 03-02-1966) her salary stops where it starts: 4 months of salary and 8 of
// the state pension, each month once.
TEST_F(PensioenInkomenTest, TheSalaryStopsWhereTheStatePensionStartsSoTheYearHasTwelveMonths)
{
    algemeen(dossier).ClientGegevens.GeboorteDatum.setValue(datum(3, 2, 1966));
    const auto jaren = draaiHuidigeSituatie(dossier, 2033);
    const CalculationYearResultsT &jaar2033 = *jaren.back();
    ASSERT_EQ(jaar2033.getJaar(), 2033);
    EXPECT_EQ(inkomens(jaar2033, QStringLiteral("Loon cliënt")), QList<double>{60000.0 * 4 / 12});
    const QList<double> aow = inkomens(jaar2033, QStringLiteral("AOW cliënt"));
    ASSERT_EQ(aow.size(), 1);
    EXPECT_NEAR(aow.front(), 14378.64 * 8 / 12, 0.005);
}
