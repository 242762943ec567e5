#include "calculation/engine/InkomstenBelastingCalculationObject.h"

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include "core/base/Dates.h"
#include "tests/calculation/Cijfers2026.h"

#include <gtest/gtest.h>

// The income-tax post-processor in a run: a yearly income object and a home
// object write their tax items, the processor taxes each year.

namespace {

// A yearly income of one person, written as income and as a box-1 item.
class JaarInkomenT : public CalculationObjectT
{
public:
    JaarInkomenT(double aBedrag, double anAandeel, bool anArbeid)
        : CalculationObjectT(QStringLiteral("Inkomen")), fBedrag(aBedrag), fAandeel(anAandeel),
          fArbeid(anArbeid)
    {
    }
    void onEvent(const CalcEvent &anEvent) override
    {
        if (anEvent.soort == CalcEventSoortT::Overlijden &&
            anEvent.persoon == (fAandeel > 0.0 ? 0 : 1))
            fBedrag = 0.0;
    }
    void collectYear(CalculationYearResultsT &aJaar) override
    {
        if (fBedrag == 0.0)
            return;
        aJaar.addInkomenItem(Categorie::Arbeidsinkomen, getNaam(), fAandeel, fBedrag, true);
        aJaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, getNaam(), fAandeel, fBedrag,
                                fArbeid ? BelastingKenmerkT::Arbeidsinkomen
                                        : BelastingKenmerkT::Geen);
    }

private:
    double fBedrag;
    double fAandeel;
    bool fArbeid;
};

// A home with its first-year interest and forfait, and some savings.
class WoningT : public CalculationObjectT
{
public:
    void collectYear(CalculationYearResultsT &aJaar) override
    {
        aJaar.addIBelastingItem(BelastingSoort::AftrekEigenWoning, QStringLiteral("Rente"), 50.0,
                                11903.84);
        aJaar.addIBelastingItem(BelastingSoort::Eigenwoningforfait, QStringLiteral("Forfait"), 50.0,
                                1225.0);
        aJaar.addIBelastingItem(BelastingSoort::BezitBox3, QStringLiteral("Spaargeld"), 50.0,
                                150000.0, BelastingKenmerkT::Banktegoed);
    }
};

// Sends a death on its date.
class OverlijdenT : public CalculationObjectT
{
public:
    OverlijdenT(int aPersoon, TDateTime aDatum) : fPersoon(aPersoon), fDatum(aDatum) {}
    TDateTime nextDate(TDateTime aNa) const override { return aNa < fDatum ? fDatum : kGeenDatum; }
    void doTerm(TDateTime) override { verstuurEvent(CalcEvent::overlijden(fPersoon)); }

private:
    int fPersoon;
    TDateTime fDatum;
};

// The year's tax items as "text share".
QStringList belastingItems(const CalculationYearResultsT &aJaar)
{
    QStringList uit;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getCategorie() == Categorie::Uitgaven)
            uit << aJaar.getResultItems(i).getTekst() + QLatin1Char(' ') +
                       QString::number(aJaar.getResultItems(i).getEigenaarAandeel());
    return uit;
}

TEST(InkomstenBelastingProcessor, SchrijftBelastingEnVerdelingPerJaar)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<JaarInkomenT>(60000.0, 100.0, true));
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = MakeDate(1, 6, 1986);
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    run.start(MakeDate(1, 1, 2026));
    const auto jaar = run.nextYear();
    EXPECT_NEAR(jaar->getAmount(Categorie::Uitgaven, ResultaatPersoonT::Client), 15906.47, 0.005);
    EXPECT_EQ(jaar->getAmount(Categorie::Uitgaven, ResultaatPersoonT::Partner), 0.0);
    EXPECT_EQ(jaar->getAmount(Categorie::HeffingBox3, ResultaatPersoonT::Beide), 0.0);
    EXPECT_NEAR(jaar->getInkomstenBelastingen().client.totaal, 15906.47, 0.005);
    EXPECT_NEAR(jaar->getInkomstenBelastingen().client.arbeidskorting, 4747.04, 0.005);
    // One item for the client, named as hers; none for a partner's 0.
    EXPECT_EQ(belastingItems(*jaar), QStringList{QStringLiteral("Inkomstenbelasting cliënt 100")});
}

TEST(InkomstenBelastingProcessor, PartnersMetWoningEnBox3)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<JaarInkomenT>(60000.0, 100.0, true));
    run.addObject(std::make_unique<JaarInkomenT>(20000.0, 0.0, true));
    run.addObject(std::make_unique<WoningT>());
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = MakeDate(1, 6, 1986);
    huishouden.geboorteDatumPartner = MakeDate(1, 6, 1988);
    huishouden.heeftPartner = true;
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    run.start(MakeDate(1, 1, 2026));
    const auto jaar = run.nextYear();

    // Box 3 of both together: 150,000 of savings above two exemptions,
    // divided like the rest (all to the client), whose return also phases
    // out the client's general credit.
    const double rendement = (150000.0 - 118714.0) * 0.0128;
    const double box3 = rendement * 0.36;
    EXPECT_EQ(jaar->getFiscaleVerdeling(), 100);
    EXPECT_NEAR(jaar->getAmount(Categorie::HeffingBox3, ResultaatPersoonT::Client), box3, 1e-6);
    EXPECT_NEAR(jaar->getAmount(Categorie::Uitgaven, ResultaatPersoonT::Client),
                11212.265 + 0.06398 * rendement + box3, 0.001);
    EXPECT_NEAR(jaar->getAmount(Categorie::Uitgaven, ResultaatPersoonT::Partner), 547.43, 0.005);
    EXPECT_NEAR(jaar->getInkomstenBelastingen().partner.totaal, 547.43, 0.005);
    // Each person's tax a line of its own that says whose it is.
    EXPECT_EQ(belastingItems(*jaar), (QStringList{QStringLiteral("Inkomstenbelasting cliënt 100"),
                                                  QStringLiteral("Inkomstenbelasting partner 0")}));
}

TEST(InkomstenBelastingProcessor, AOWAandeelPerJaar)
{
    // Born 15 March 1959: AOW from March 2026, so 10/12 of the premium-free
    // rate in 2026 and all of it in 2027.
    CalculationArrayT run;
    run.addObject(std::make_unique<JaarInkomenT>(30000.0, 100.0, false));
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = MakeDate(15, 3, 1959);
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    run.start(MakeDate(1, 1, 2025));
    const auto j2025 = run.nextYear();
    const auto j2026 = run.nextYear();
    const auto j2027 = run.nextYear();
    EXPECT_NEAR(j2025->getInkomstenBelastingen().client.belastingBox1, 30000.0 * 0.3575, 1e-6);
    EXPECT_NEAR(j2026->getInkomstenBelastingen().client.belastingBox1,
                30000.0 * (0.3575 - 10.0 / 12.0 * 0.179), 1e-6);
    EXPECT_NEAR(j2027->getInkomstenBelastingen().client.belastingBox1, 30000.0 * 0.1785, 1e-6);
    // Single: the single elderly credit from the AOW year on.
    EXPECT_EQ(j2025->getInkomstenBelastingen().client.alleenstaandeOuderenkorting1, 0.0);
    EXPECT_EQ(j2026->getInkomstenBelastingen().client.alleenstaandeOuderenkorting1, 540.0);
}

TEST(InkomstenBelastingProcessor, OverlijdenEindigtHetPartnerschapNaHetJaar)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<JaarInkomenT>(30000.0, 100.0, false));
    run.addObject(std::make_unique<JaarInkomenT>(30000.0, 0.0, false));
    run.addPreProcessor(std::make_unique<OverlijdenT>(1, MakeDate(1, 7, 2026)));
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = MakeDate(1, 1, 1950);
    huishouden.geboorteDatumPartner = MakeDate(1, 1, 1950);
    huishouden.heeftPartner = true;
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    run.start(MakeDate(1, 1, 2026));
    const auto j2026 = run.nextYear();
    const auto j2027 = run.nextYear();
    // In the year of the death still partners; then single.
    EXPECT_EQ(j2026->getInkomstenBelastingen().client.alleenstaandeOuderenkorting1, 0.0);
    EXPECT_EQ(j2027->getInkomstenBelastingen().client.alleenstaandeOuderenkorting1, 540.0);
    EXPECT_EQ(j2027->getAmount(Categorie::Uitgaven, ResultaatPersoonT::Partner), 0.0);
}

} // namespace
