#include "analysis/factory/FactoryExtensions.h"

#include "analysis/factory/PolisVuller.h"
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

} // namespace

FactoryExtensions::FactoryExtensions() : fGemengdeVuller(FillBlackboxFromGemengdeVerzekering)
{
    fBouwers[QStringLiteral("VSMOBL")] = maakVSMObligatieRekening;
    fBouwers[QStringLiteral("BRLMBF")] = maakLMBFRekening;
    // The Max Nav fund is a basic account of its own name: the standard
    // builder of the moment (an empty code has no builder of its own).
    fBouwers[QStringLiteral("MAXNAV")] = [this](const BeleggingsrekeningDataT &aRekening,
                                                BeleggenSparenParametersT aParameters) {
        return maakMaxNavRekening(aRekening, std::move(aParameters), getRekeningBouwer(QString()));
    };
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
    fGemengdeVuller = aVuller ? std::move(aVuller) : GemengdeVullerT(FillBlackboxFromGemengdeVerzekering);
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
