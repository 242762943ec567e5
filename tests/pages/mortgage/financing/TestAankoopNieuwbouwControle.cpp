// The checks of the new-build purchase page without the page: the order of
// the field rules with V.O.N. disabling two of them, the energy-saving part
// with and without NHG and the label's limit, the registration to the euro,
// the NHG limit as a note, and residual debt under NHG.

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwControle.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"

#include <gtest/gtest.h>

#include <cmath>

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

// A price of 400.000 under a cost limit of 350.000: the loan is over it by
// what it exceeds 350.000 (the price and its costs), and also over the
// home's value of 400.000 by its costs; the larger is what it must lose.
// The home itself costs 50.000 more than the limit. A note that does not
// block.
TEST_F(NieuwbouwControle, ALoanAboveTheNHGLimitsIsNamedOnceAndDoesNotBlock)
{
    reken->keuzes.nhg = true;
    invoer.nhgGrenzen.kostengrens = 350000;
    b.typ(kAanneemsom, 400000);
    EXPECT_TRUE(valideer());
    ASSERT_EQ(controle->meldingen().size(), 1u);
    EXPECT_FALSE(controle->meldingen().front().blokkeert);
    const double lening = std::trunc(reken->financieringsbehoefte);
    ASSERT_GT(lening, 400000) << "the costs come on top of the price";
    const auto euro = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    EXPECT_EQ(eerste().toStdString(), QStringLiteral("NHG is niet mogelijk: de lening van %1 is %2 hoger dan de kostengrens van NHG "
                                       "(€ 350.000) en %3 hoger dan 100% van de marktwaarde (€ 400.000); de woning "
                                       "kost € 400.000 (de aanneemsom met het meerwerk en de afkoop van erfpacht), "
                                       "€ 50.000 meer dan de kostengrens van NHG (€ 350.000). Verlaag de lening met "
                                       "ten minste %2 (meer \"Inbreng eigen vermogen\" of lagere kosten op deze "
                                       "pagina) of zet NHG uit.")
                            .arg(euro(lening), euro(lening - 350000), euro(lening - 400000)).toStdString());
}

TEST_F(NieuwbouwControle, AStarterLoanWithoutNHGFails)
{
    item().getScenariosVervolg().Starterslening.setValue(true);
    item().getScenariosVervolg().StartersleningBedrag.setValue(10000);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(controle->meldingen().back().tekst, QStringLiteral("Bij een starterslening is NHG-garantie verplicht"));
}

} // namespace
