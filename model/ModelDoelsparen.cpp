#include "model/ModelDoelsparen.h"

#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/controller/MijDB.h"

TARVO_DATA_CLASS_DEFINITION(DoelsparenDataT, DataObjectT)

namespace {

// Smoking classes of the product modules.
constexpr int kRoker = 4;
constexpr int kNietRoker = 1;
// The starting position of a goal-savings calculation.
constexpr int kUitgangsPositieDoelsparen = 7;

} // namespace

bool DoelsparenDataT::getVerzekering(HuidigeSituatieFieldT &aSituatie, std::unique_ptr<VerzekeringBlackboxT> &aModule,
                                     QString &aMelding) const
{
    return getVerzekering(TMijDB::Instance().Controller(), aSituatie, aModule, aMelding);
}

bool DoelsparenDataT::getVerzekering(BlackboxControllerT &aController, HuidigeSituatieFieldT &aSituatie,
                                     std::unique_ptr<VerzekeringBlackboxT> &aModule, QString &aMelding) const
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;

    aModule = aController.CreateVerzekeringBlackbox(ProductID.getValue(), false);
    if (!aModule) {
        aMelding = QStringLiteral("Verzekering met ID ") + ProductID.getValue() + QStringLiteral(" niet gevonden.");
        return false;
    }
    VerzekeringBlackboxT &module = *aModule;

    const int looptijd = MonthsBetween(Einddatum.getValue(), Ingangsdatum.getValue());
    module.set(&InvoerT::invoerMaandenLooptijd, looptijd);
    module.set(&InvoerT::invoerAanvangstDatum, Ingangsdatum.getValue());
    // The module keeps the duration; the premium runs as long.
    module.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, module.invoer().invoerMaandenLooptijd);
    module.set(&InvoerT::invoerPremieTermijn, static_cast<int>(Termijn.getValue()));
    // A goal-savings plan is no own-home capital insurance.
    module.set(&InvoerT::invoerKEW, false);
    module.set(&InvoerT::invoerNHG, true);
    module.set(&InvoerT::invoerKapitaal, Doelbedrag.getValue());
    module.set(&InvoerT::invoerRendement, Rendement.getValue());

    // The client insures when the client holds the policy; in every other
    // case (partner, both, nobody, apart) the partner does.
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const bool clientVerzekerd = verzekeringsnemer.getValue() == 0;
    const PersoonsGegevensFieldT &persoon =
        clientVerzekerd ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
    module.set(&InvoerT::invoerClientVerzekerd, true);
    module.set(&InvoerT::invoerGeslachtClient, static_cast<int>(persoon.Geslacht.getValue()));
    module.set(&InvoerT::invoerGeboorteDatumClient, persoon.GeboorteDatum.getValue());
    module.set(&InvoerT::invoerRookgedragClient, persoon.Roker.getValue() ? kRoker : kNietRoker);
    module.set(&InvoerT::invoerPVIClient, 0);
    module.set(&InvoerT::invoerBeroepsklasseClient, QString());
    module.set(&InvoerT::invoerBeroepsklasseClient, QString());
    module.set(&InvoerT::invoerPremie, 0.0);
    module.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
    module.set(&InvoerT::invoerIngebrachteAfkoopwaarde, 0.0);
    module.set(&InvoerT::invoerPartnerVerzekerd, false);

    if (module.bereken(kUitgangsPositieDoelsparen) == 1) {
        aMelding = module.foutTekst();
        return false;
    }
    aMelding.clear();
    return true;
}
