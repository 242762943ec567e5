// What the situation pages read alike off the calculation's scenario: the
// financed advice fee in its caption, the extras of the scenario's specials
// and the ported part of the present mortgage.

#include "pages/mortgage/financing/common/SituatieScenario.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QString kEuro = QStringLiteral("\u20AC ");

class SituatieScenarioTest : public ::testing::Test
{
protected:
    SituatieScenarioTest() : caption(CaptionControlAdapterT::make(&label, nullptr)) {}
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }

    NewDossierDataT dossier;
    FinancieringsBladT blad;
    QLabel label;
    std::unique_ptr<CaptionControlAdapterT> caption;
};

struct AdviesGevalT
{
    const char *naam;
    bool gefinancierd;
    bool heleBedrag;
    bool zichtbaar;
    const char *tekst;
};

class GefinancierdAdvies : public SituatieScenarioTest, public ::testing::WithParamInterface<AdviesGevalT>
{
};

// The sheet holds a closing fee of 2,000 and a box-3 advice fee of 500; the
// scenario finances 1,750 of its own.
TEST_P(GefinancierdAdvies, TheCaptionShowsTheFeeNegativeOnlyWhenItIsFinanced)
{
    const AdviesGevalT &g = GetParam();
    blad.zet(situatieveld::kAfsluitprovisieBedrag, 2000.0);
    blad.zet(situatieveld::kAdviesvergoedingBox3, 500.0);
    HypotheekBerekeningVervolgItemDataT &vervolg = item().getScenariosVervolg();
    vervolg.EDRfinanciering.setValue(g.gefinancierd);
    vervolg.EDRHeleBedrag.setValue(g.heleBedrag);
    vervolg.EDRBedrag.setValue(1750.0);
    caption->SetCaption(QStringLiteral("oud"));

    situatie::ToonGefinancierdAdvies(caption.get(), &item(), blad);

    EXPECT_EQ(caption->IsVisibleField(), g.zichtbaar);
    EXPECT_EQ(caption->GetCaption(), QString::fromUtf8(g.tekst).replace(QStringLiteral("E "), kEuro));
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GefinancierdAdvies,
                         ::testing::Values(AdviesGevalT{"DeHeleVergoeding", true, true, true, "E -2.500"},
                                           AdviesGevalT{"HetBedragVanHetScenario", true, false, true, "E -1.750"},
                                           AdviesGevalT{"NietGefinancierd", false, true, false, ""}),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(SituatieScenarioTest, WithoutACalculationNoFeeShows)
{
    caption->SetCaption(QStringLiteral("oud"));
    situatie::ToonGefinancierdAdvies(caption.get(), nullptr, blad);
    EXPECT_FALSE(caption->IsVisibleField());
    EXPECT_TRUE(caption->GetCaption().isEmpty());
}

TEST_F(SituatieScenarioTest, TheExtrasCountOnlyWhenTheirSpecialIsTicked)
{
    ScenarioSpecialDataT &s = item().ScenarioSpecialsID.getScenarioSpecial();
    s.ExtraLenenBedragBeleggersHypotheek.setValue(40000.0);
    s.ExtraLenenBedragFondsenMix.setValue(15000.0);

    s.ExtraLenenBeleggersHypotheek.setValue(true);
    s.ExtraLenenFondsenMix.setValue(false);
    situatie::ScenarioExtraLenenT e = situatie::ScenarioExtraLenen(&item());
    EXPECT_DOUBLE_EQ(e.beleggersHypotheek, 40000.0);
    EXPECT_DOUBLE_EQ(e.fondsenMix, 0.0);

    s.ExtraLenenBeleggersHypotheek.setValue(false);
    s.ExtraLenenFondsenMix.setValue(true);
    e = situatie::ScenarioExtraLenen(&item());
    EXPECT_DOUBLE_EQ(e.beleggersHypotheek, 0.0);
    EXPECT_DOUBLE_EQ(e.fondsenMix, 15000.0);

    e = situatie::ScenarioExtraLenen(nullptr);
    EXPECT_DOUBLE_EQ(e.beleggersHypotheek, 0.0);
    EXPECT_DOUBLE_EQ(e.fondsenMix, 0.0);
}

// The present home's first part (150,000 in box 1, 20,000 in box 3) moves
// along; its second part (60,000) stays behind.
TEST_F(SituatieScenarioTest, ThePortedPartCountsBothBoxesOnlyWhenTheScenarioPortsAnOwnedHome)
{
    HSKoopFieldT &koop = dossier.HuidigeSituatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    koop.deel(1).BedragBox1->setValue(150000.0);
    koop.deel(1).BedragBox3->setValue(20000.0);
    koop.deel(1).Meeverhuizen->setValue(true);
    koop.deel(2).BedragBox1->setValue(60000.0);
    koop.deel(2).Meeverhuizen->setValue(false);

    item().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    EXPECT_DOUBLE_EQ(situatie::MeeverhuisdBedrag(&dossier.HuidigeSituatie, &item(), true), 170000.0);
    EXPECT_DOUBLE_EQ(situatie::MeeverhuisdBedrag(&dossier.HuidigeSituatie, &item(), false), 0.0);
    EXPECT_DOUBLE_EQ(situatie::MeeverhuisdBedrag(nullptr, &item(), true), 0.0);
    EXPECT_DOUBLE_EQ(situatie::MeeverhuisdBedrag(&dossier.HuidigeSituatie, nullptr, true), 0.0);

    item().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false);
    EXPECT_DOUBLE_EQ(situatie::MeeverhuisdBedrag(&dossier.HuidigeSituatie, &item(), true), 0.0);
}

} // namespace
