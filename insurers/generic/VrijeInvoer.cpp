#include "insurers/generic/VrijeInvoer.h"

void vrijeInvoerKopie(VerzekeringBlackboxT &aModule)
{
    aModule.uitvoerJaarResultaten().clear();
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    VerzekeringBlackboxT::UitvoerT &uit = aModule.uitvoerDirect();
    uit.uitvoerPremie = in.invoerPremie;
    uit.uitvoerPremieWissel = in.invoerPremieWissel;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerLijfrenteUitkering = in.invoerLijfrenteUitkering;
    uit.uitvoerLijfrenteUitkeringPessimistisch = 0;
    uit.uitvoerLijfrenteUitkeringStandaard = 0;
    uit.uitvoerLijfrenteUitkeringGemiddeld = 0;
    uit.uitvoerProductRendementKeuze = in.invoerRendement;
    uit.uitvoerProductRendementGemiddeld = 0;
    uit.uitvoerProductRendementStandaard = 0;
    uit.uitvoerProductRendementPessimistisch = 0;
    uit.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    uit.uitvoerGarantieKapitaal = 0;
    aModule.uitvoerTotaalResultaat() = BlackBoxJaarResultaatT{};
}

void zetVrijeInvoerCapaciteiten(VerzekeringBlackboxT::InfoT &anInfo)
{
    anInfo.infoPremieDepotMogelijk = false;
    anInfo.infoLooptijdInMaanden = true;
    anInfo.infoVrijeHoogLaagVerhouding = true;
    anInfo.PremievrijstellingKeuze = 0;
}

namespace {

QStringList dekkingNamen(const VrijeInvoerRijT &aRij)
{
    QStringList namen;
    for (const char *naam : aRij.dekkingen)
        namen << QString::fromUtf8(naam);
    return namen;
}

int kopie(VerzekeringBlackboxT &aModule)
{
    aModule.foutmelding.clear();
    vrijeInvoerKopie(aModule);
    return 0;
}

} // namespace

// ---- VrijeInvoerLijfrenteBBT ---------------------------------------------------------------

VrijeInvoerLijfrenteBBT::VrijeInvoerLijfrenteBBT(ProductDb &aDb, const VrijeInvoerRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

void VrijeInvoerLijfrenteBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoRisicoDekkingen = dekkingNamen(fRij);
    zetVrijeInvoerCapaciteiten(i);
}

std::unique_ptr<BlackBoxRisicoDekkingT> VrijeInvoerLijfrenteBBT::GetRisicoDekking(const QString &) const
{
    return std::make_unique<BlackBoxRisicoDekkingT>(false, false, false, 0, 4, 1, QString());
}

int VrijeInvoerLijfrenteBBT::berekenPremie()
{
    return kopie(*this);
}

int VrijeInvoerLijfrenteBBT::berekenPremieEenmalig()
{
    return kopie(*this);
}

int VrijeInvoerLijfrenteBBT::berekenLijfrenteKoopsom()
{
    return kopie(*this);
}

int VrijeInvoerLijfrenteBBT::berekenLijfrentePremie()
{
    return kopie(*this);
}

// ---- VrijeInvoerVariantBBT ------------------------------------------------------------------

template <class Basis>
VrijeInvoerVariantBBT<Basis>::VrijeInvoerVariantBBT(ProductDb &aDb, const VrijeInvoerRijT &aRij)
    : Basis(aDb), fRij(aRij)
{
}

template <class Basis>
void VrijeInvoerVariantBBT<Basis>::Create()
{
    Basis::Create();
    VerzekeringBlackboxT::InfoT &i = this->info();
    i.infoRisicoDekkingen = dekkingNamen(fRij);
    zetVrijeInvoerCapaciteiten(i);
}

template <class Basis>
void VrijeInvoerVariantBBT<Basis>::InitUitgangsPositie()
{
    this->UitgangsPositie() = BlackboxUitgangsPositieT::alleen({21});
}

template <class Basis>
bool VrijeInvoerVariantBBT<Basis>::DekkingsMethodenGelijk(const QString &) const
{
    return false;
}

template <class Basis>
bool VrijeInvoerVariantBBT<Basis>::VerzekerdeBedragenGelijk(const QString &) const
{
    return false;
}

template <class Basis>
int VrijeInvoerVariantBBT<Basis>::berekenKapitaal()
{
    return kopie(*this);
}

template <class Basis>
int VrijeInvoerVariantBBT<Basis>::berekenPremie()
{
    return kopie(*this);
}

template <class Basis>
int VrijeInvoerVariantBBT<Basis>::berekenPremieDepot()
{
    return kopie(*this);
}

template class VrijeInvoerVariantBBT<AlgemeenRisicoVerzBBT>;
template class VrijeInvoerVariantBBT<AlgemeenGemengdeVerzBBT>;
