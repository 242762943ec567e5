#include "tests/model/TestFinancieringSupport.h"

#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"

namespace financiering_test {

WaardenT::WaardenT(std::map<int, double> someWaarden)
{
    FinancieringWaardenT::setLookup([someWaarden](int anId, double aDefault) {
        const auto it = someWaarden.find(anId);
        return it == someWaarden.end() ? aDefault : it->second;
    });
}

WaardenT::~WaardenT()
{
    // Back to defaults only, never to the real product database.
    FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; });
}

HuishoudenT::HuishoudenT(bool aMetPartner)
{
    auto &algemeen = hs().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(aMetPartner ? 0 : 2);
    algemeen.PartnerAanwezig.setValue(aMetPartner);
}

void HuishoudenT::zetHistorie(bool isClient, bool aJa, double aReserve)
{
    auto &historie = (isClient ? hs().HypVerledenClient : hs().HypVerledenPartner).getAnalyseHypotheekverleden();
    historie.HeeftHypotheekverleden.setValue(aJa ? 1 : 2);
    historie.Eigenwoningreserve.setValue(aReserve);
}

void HuishoudenT::zetEigendomNieuw(double aPercentageClient)
{
    hs().OnderpandGegevens.getObject().Onderpand.getOnderpandItem().Eigendomspercentage.setValue(aPercentageClient);
    hs().OnderpandGegevens.getObject().Specificatiegegevens.EigendomsPercentageClientNieuweSituatie.setValue(
        static_cast<int>(aPercentageClient));
}

} // namespace financiering_test
