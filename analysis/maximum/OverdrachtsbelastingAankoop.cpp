#include "analysis/maximum/OverdrachtsbelastingAankoop.h"

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"

namespace {

constexpr int kVrijOpNaam = 1; // "v.o.n.": the seller pays the tax

} // namespace

std::vector<KoperT> OverdrachtKopers(bool aMetPartner, const OnderpandItemDataT *aPand, bool aStarterClient,
                                     bool aStarterPartner)
{
    if (!aMetPartner)
        return {{1, aStarterClient}};
    const double client =
        aPand && !aPand->Eigendomspercentage.isNull() ? aPand->Eigendomspercentage.getValue() / 100 : 0.5;
    return {{client, aStarterClient}, {1 - client, aStarterPartner}};
}

std::optional<OverdrachtsbelastingUitkomstT> OverdrachtsbelastingVanAankoop(const HypotheekBerekeningItemDataT &anItem,
                                                                          const HuidigeSituatieFieldT &aSituatie,
                                                                          const OverdrachtsbelastingNormenT &aNormen)
{
    if (anItem.SoortScenario.getValue() != ssAankoopBestaandeBouw)
        return std::nullopt;
    const BestaandeBouwDataT &f = anItem.AankoopBestaandeBouw.getBestaandeBouw();
    if (f.Koopvoorwaarde.DataEnumerationFieldT::getValue() == kVrijOpNaam)
        return std::nullopt;
    const OnderpandItemDataT *pand = anItem.getScenariosVervolg().LinkedOnderpand.getOnderpandItem();
    const double marktwaarde = pand ? pand->VVW.getValue() : 0.0;
    const VerkrijgingT verkrijging =
        VerkrijgingVanBewoning(pand ? pand->Bewoning.DataEnumerationFieldT::getValue() : 0);
    const bool partner = aSituatie.heeftPartner();
    return BerekenOverdrachtsbelasting(
        f.Koopsom.getValue() - f.KoopsomRoerend.getValue(), marktwaarde, verkrijging,
        OverdrachtKopers(partner, pand, f.StartersvrijstellingClient.getValue(),
                         partner && f.StartersvrijstellingPartner.getValue()),
        aNormen);
}

OverdrachtsbelastingNormenT OverdrachtsbelastingNormenVanInstellingen()
{
    OverdrachtsbelastingNormenT n = OverdrachtsbelastingNormenT::uit();
    n.tariefEigenWoning = HypInstellingenT::getInstance().Overdrachtsbelasting;
    return n;
}
