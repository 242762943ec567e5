#include "analysis/factory/FactoryExtensions.h"

#include "analysis/factory/RekeningObjecten.h"
#include "calculation/objects/SpaarCalculationObject.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"

namespace {

QString sleutel(const QString &aCode)
{
    return aCode.trimmed().toUpper();
}

int polisMaanden(const DataIntegerFieldT &aJaren, const DataIntegerFieldT &aMaanden)
{
    return 12 * aJaren.getValue() + aMaanden.getValue();
}

} // namespace

FactoryExtensions::FactoryExtensions() : fGemengdeVuller(vulGemengdeVerzekering)
{
    fBouwers[QStringLiteral("VSMOBL")] = maakVSMObligatieRekening;
    fBouwers[QStringLiteral("BRLMBF")] = maakLMBFRekening;
    fBouwers[QStringLiteral("BR4LAND")] = [this](const BeleggingsrekeningDataT &aRekening,
                                                 BeleggenSparenParametersT aParameters) {
        return maakPortefeuilleRekening(aRekening, std::move(aParameters), getPortefeuilleLezer());
    };
}

FactoryExtensions::RekeningBouwerT FactoryExtensions::getRekeningBouwer(const QString &aCode) const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    const auto gevonden = fBouwers.find(sleutel(aCode));
    if (gevonden != fBouwers.end())
        return gevonden->second;
    return fStandaardBouwer ? fStandaardBouwer : RekeningBouwerT(maakBasisRekening);
}

void FactoryExtensions::setStandaardRekeningBouwer(RekeningBouwerT aBouwer)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fStandaardBouwer = std::move(aBouwer);
}

void FactoryExtensions::setRekeningBouwer(const QString &aCode, RekeningBouwerT aBouwer)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    if (aBouwer)
        fBouwers[sleutel(aCode)] = std::move(aBouwer);
    else
        fBouwers.erase(sleutel(aCode));
}

bool FactoryExtensions::heeftEigenBouwer(const QString &aCode) const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    return fBouwers.count(sleutel(aCode)) > 0;
}

FactoryExtensions::PortefeuilleLezerT FactoryExtensions::getPortefeuilleLezer() const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    return fPortefeuilleLezer;
}

void FactoryExtensions::setPortefeuilleLezer(PortefeuilleLezerT aLezer)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fPortefeuilleLezer = std::move(aLezer);
}

FactoryExtensions::AOVHandlerBronT FactoryExtensions::getAOVHandlerBron() const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    return fAOVHandlerBron;
}

void FactoryExtensions::setAOVHandlerBron(AOVHandlerBronT aBron)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fAOVHandlerBron = std::move(aBron);
}

FactoryExtensions::GemengdeVullerT FactoryExtensions::getGemengdeVuller() const
{
    const std::lock_guard<std::mutex> lock(fSlot);
    return fGemengdeVuller;
}

void FactoryExtensions::setGemengdeVuller(GemengdeVullerT aVuller)
{
    const std::lock_guard<std::mutex> lock(fSlot);
    fGemengdeVuller = aVuller ? std::move(aVuller) : GemengdeVullerT(vulGemengdeVerzekering);
}

FactoryExtensions &FactoryExtensions::instance()
{
    static FactoryExtensions extensies;
    return extensies;
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
FactoryExtensions::maakBasisRekening(const BeleggingsrekeningDataT &aRekening,
                                     BeleggenSparenParametersT aParameters)
{
    return maakBasisRekeningMetRendement(
        aRekening, std::move(aParameters),
        aRekening.Koerswinst.getValue() + aRekening.Dividend.getValue() +
            aRekening.Rente.getValue() - aRekening.JaarlijkseKosten.getValue());
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
FactoryExtensions::maakBasisRekeningMetRendement(const BeleggingsrekeningDataT &aRekening,
                                                 BeleggenSparenParametersT aParameters,
                                                 double aRendementPercentage)
{
    SpaarT spaar;
    spaar.rekening = std::move(aParameters);
    spaar.rendementPercentage = aRendementPercentage;
    spaar.storting = aRekening.StortingPerTermijn.getValue();
    const int termijn = aRekening.StortingTermijn.getValue();
    spaar.stortingTermijn =
        termijn >= 0 && termijn <= 6 ? static_cast<TermijnSoortT>(termijn) : TermijnSoortT::Maand;
    spaar.stortingTot = spaar.rekening.eindDatum;
    spaar.banktegoed = false;
    // An own-home investment right is exempt from box 3.
    spaar.box3 = !aRekening.isBEW.getValue();
    return std::make_unique<SpaarCalculationObjectT>(std::move(spaar));
}

void FactoryExtensions::vulGemengdeVerzekering(VerzekeringBlackboxT &aModule,
                                               const GemengdeVerzekeringDataT &aPolis,
                                               const PolisContextT &aContext)
{
    using I = VerzekeringBlackboxT::InvoerT;
    const int verzekerden = aPolis.Verzekerden.getValue(); // 0 client, 1 partner, 2 both
    const bool client = verzekerden != 1;
    const bool partner = verzekerden == 1 || verzekerden == 2 || verzekerden == 4;
    aModule.set(&I::invoerClientVerzekerd, client);
    aModule.set(&I::invoerPartnerVerzekerd, partner);
    aModule.set(&I::invoerGeboorteDatumClient, aContext.geboorteDatumClient);
    aModule.set(&I::invoerGeboorteDatumPartner, aContext.geboorteDatumPartner);
    aModule.set(&I::invoerGeslachtClient, aContext.geslachtClient);
    aModule.set(&I::invoerGeslachtPartner, aContext.geslachtPartner);
    aModule.set(&I::invoerClientBedrag, aPolis.BedragClient.getValue());
    aModule.set(&I::invoerPartnerBedrag, aPolis.BedragPartner.getValue());
    aModule.set(&I::invoerPremievrijstellingAOClient, aPolis.PremievrijstellingAOClient.getValue());
    aModule.set(&I::invoerPremievrijstellingAOPartner,
                aPolis.PremievrijstellingAOPartner.getValue());
    aModule.set(&I::invoerAanvangstDatum, aContext.ingangsDatum);
    aModule.set(&I::invoerMaandenLooptijd, polisMaanden(aPolis.Looptijd, aPolis.LooptijdInMnd));
    aModule.set(&I::invoerMaandenLooptijdPremieBetalen,
                polisMaanden(aPolis.LooptijdPremie, aPolis.LooptijdPremieInMnd));
    aModule.set(&I::invoerPremie, aPolis.Premie.getValue());
    aModule.set(&I::invoerPremieTermijn, aPolis.Termijn.getValue());
    aModule.set(&I::invoerKapitaal, aPolis.DoelKapitaal.getValue());
    aModule.set(&I::invoerRendement, aPolis.Rendement.getValue());
    aModule.set(&I::invoerAanvangsStortingZonderInbreng, aPolis.Aanvangsstorting.getValue());
    aModule.set(&I::invoerLeningBedrag, aContext.leningBedrag);
    aModule.set(&I::invoerLeningLooptijdMaanden, aContext.leningLooptijdMaanden);
}
