// The checks of the new-build purchase page without the page: the order of
// the field rules with V.O.N. disabling two of them, the energy-saving part
// with and without NHG and the label's limit, the registration to the euro,
// the NHG limit as a note, and residual debt under NHG.

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwControle.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"

#include <gtest/gtest.h>

namespace {

using namespace aankoop;
using namespace nieuwbouw;

class NieuwbouwControle : public ::testing::Test
{
protected:
    NieuwbouwControle()
    {
        HypInstellingenT::setProductWaardeLookup({});
        AankoopNieuwbouwControleT::ResetKoopsubsidieWaarschuwing();
        item().SoortScenario.setValue(0);
        OnderpandItemDataT &p = dossier.HuidigeSituatie.getHuidigeSituatie()
                                    .OnderpandGegevens.getAnalyseOnderpand()
                                    .Onderpand.getOnderpandItem();
        item().getScenariosVervolg().LinkedOnderpand.setOnderpandItem(&p);
        pand = &p;
        AankoopOmgevingT o;
        o.huidig = &dossier.HuidigeSituatie;
        o.berekening = &item();
        o.instellingen = &inst;
        reken = std::make_unique<AankoopNieuwbouwBerekeningT>(&item().AankoopNieuwbouw.getObject(), o);
        behoefte = std::make_unique<FinancieringsbehoefteT>(b, *reken);
        invoer.waarde = [](int anId) { return situatie::Standaard(anId); };
        // A complete page: price, V.O.N., every cost field filled.
        b.typ(kAanneemsom, 300000);
        for (const QString &naam : {kOverigeAankoopkosten, kNotariskostenHypotheek, kBorgtochtprovisieNHG})
            b.typ(naam, 0.0);
        reken->keuzes.von = true;
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    bool valideer()
    {
        behoefte->Herbereken();
        controle = std::make_unique<AankoopNieuwbouwControleT>(*reken, invoer);
        return controle->Valideer(b);
    }
    QString eerste() const { return controle->meldingen().empty() ? QString() : controle->meldingen().front().tekst; }

    NewDossierDataT dossier;
    HypInstellingenT inst{QString(), QString()};
    FinancieringsBladT b;
    OnderpandItemDataT *pand = nullptr;
    NieuwbouwControleInvoerT invoer;
    std::unique_ptr<AankoopNieuwbouwBerekeningT> reken;
    std::unique_ptr<FinancieringsbehoefteT> behoefte;
    std::unique_ptr<AankoopNieuwbouwControleT> controle;
};

TEST_F(NieuwbouwControle, ACompletePagePasses)
{
    EXPECT_TRUE(valideer()) << eerste().toStdString();
    EXPECT_TRUE(controle->meldingen().empty());
}

TEST_F(NieuwbouwControle, AnEmptyOrNoughtPriceFailsFirstWithKoopsom)
{
    for (std::optional<double> koopsom : {std::optional<double>{}, std::optional<double>{0.0}}) {
        b.typ(kAanneemsom, koopsom);
        b.typ(kOverigeAankoopkosten, std::nullopt); // a later rule that would fail too
        EXPECT_FALSE(valideer());
        EXPECT_EQ(eerste(), QStringLiteral("Het veld [Koopsom] moet groter dan nul zijn."));
        EXPECT_EQ(controle->meldingen().front().focus, kAanneemsom);
    }
}

TEST_F(NieuwbouwControle, AnEmptyBrokeragePassesAnEmptyTransferDeedFailsWithCostsOfTheBuyer)
{
    reken->keuzes.von = false;
    behoefte->Herbereken();
    b.typ(kMakelaarscourtage, std::nullopt);
    b.zetNietStandaard(kMakelaarscourtage, true);
    b.typ(kNotariskostenLevering, std::nullopt);
    b.zetNietStandaard(kNotariskostenLevering, true);
    reken->laden = true; // keep the emptied fields empty through the recalculation
    EXPECT_FALSE(valideer());
    EXPECT_EQ(eerste(), QStringLiteral("Het veld [Notariskosten levering] dient groter of gelijk aan nul te zijn."));
    reken->keuzes.von = true; // V.O.N. disables both
    EXPECT_TRUE(valideer()) << eerste().toStdString();
}

TEST_F(NieuwbouwControle, EnergySavingAboveTheLimitFailsWithNHGUnlessTheHomeIsEnergyNeutral)
{
    reken->keuzes.nhg = true;
    b.typ(kMeerwerk, 20000);
    b.typ(kEnergieBesparend, 9000);
    EXPECT_FALSE(valideer());
    ASSERT_FALSE(controle->meldingen().empty());
    EXPECT_TRUE(eerste().startsWith(QStringLiteral("De energiebesparende voorzieningen kunnen maximaal € 8.000 zijn.")))
        << eerste().toStdString();
    EXPECT_EQ(controle->meldingen().front().focus, kEnergieBesparend);
    pand->EnergieLabel.DataEnumerationFieldT::setValue(12);
    EXPECT_TRUE(valideer()) << eerste().toStdString();

    pand->EnergieLabel.DataEnumerationFieldT::setValue(3);
    reken->keuzes.nhg = false;
    EXPECT_TRUE(valideer()) << eerste().toStdString();
    EXPECT_EQ(b.waarde(kEnergieBesparend), 0) << "without NHG the energy-saving part does not count";
}

TEST_F(NieuwbouwControle, ARegistrationOneEuroBelowTheNeedFailsCentsDoNot)
{
    valideer();
    const double behoefteEuro = std::trunc(reken->financieringsbehoefte);
    reken->laden = true;
    b.typ(kHypothecaireInschrijving, behoefteEuro - 1);
    b.zetNietStandaard(kHypothecaireInschrijving, true);
    // The totals raise a registration below the need; the check sees the
    // adviser's value when it is typed after them.
    behoefte->Herbereken();
    b.typ(kHypothecaireInschrijving, behoefteEuro - 1);
    AankoopNieuwbouwControleT c(*reken, invoer);
    EXPECT_FALSE(c.Valideer(b));
    EXPECT_EQ(c.meldingen().front().tekst, QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn"));
    b.typ(kHypothecaireInschrijving, behoefteEuro + 0.4);
    AankoopNieuwbouwControleT c2(*reken, invoer);
    EXPECT_TRUE(c2.Valideer(b));
}

TEST_F(NieuwbouwControle, ANeedAboveTheNHGLimitIsShownOnceAndDoesNotBlock)
{
    reken->keuzes.nhg = true;
    invoer.waarde = [](int anId) { return anId == situatie::KostengrensNHG ? 350000.0 : situatie::Standaard(anId); };
    b.typ(kAanneemsom, 400000);
    EXPECT_TRUE(valideer());
    ASSERT_EQ(controle->meldingen().size(), 1u);
    EXPECT_FALSE(controle->meldingen().front().blokkeert);
    EXPECT_EQ(eerste(), QStringLiteral("Het maximaal te lenen bedrag onder NHG is € 350.000 (excl. eventuele "
                                       "restschuld).\rVerminder de financieringsbehoefde of zet NHG uit."));
}

TEST_F(NieuwbouwControle, AStarterLoanWithoutNHGFails)
{
    item().getScenariosVervolg().Starterslening.setValue(true);
    item().getScenariosVervolg().StartersleningBedrag.setValue(10000);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(controle->meldingen().back().tekst, QStringLiteral("Bij een starterslening is NHG-garantie verplicht"));
}

} // namespace
