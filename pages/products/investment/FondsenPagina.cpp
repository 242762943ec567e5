#include "pages/products/investment/FondsenPagina.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/productdb/ValWaarden.h"

#include <QLineEdit>

#include <algorithm>

FondsenServicesT FondsenStandaardServices(FondsenServicesT aServices)
{
    if (!aServices.kleurenblind)
        aServices.kleurenblind = [] { return EnvironmentInstellingenObjectT::getInstance().getUserColorblind(); };
    if (!aServices.waarde)
        aServices.waarde = [](int anId, double aDefault) { return ValWaardenT::Instance().GetWaarde(anId, aDefault); };
    return aServices;
}

void FondsKeuzeLaden(const FondsArrayFieldT &aKeuze, BlackBoxFondsControllerT &aFondsen, int aMinimum)
{
    for (BlackBoxFondsT &f : aFondsen.fondsen())
        f.Deelname = 0;
    for (int i = 0; i < aKeuze.getCount(); ++i) {
        const FondsDataT &keuze = aKeuze.getItems(i);
        if (keuze.Verdeling.getValue() < aMinimum)
            continue;
        if (BlackBoxFondsT *fonds = aFondsen.GetFondsByGUID(keuze.FondsId.getValue()))
            fonds->Deelname = keuze.Verdeling.getValue();
    }
}

void FondsKeuzeOpslaan(FondsArrayFieldT &aKeuze, const BlackBoxFondsControllerT &aFondsen)
{
    while (aKeuze.getCount() > aFondsen.Count())
        aKeuze.removeAt(aKeuze.getCount() - 1);
    while (aKeuze.getCount() < aFondsen.Count())
        aKeuze.addNew();
    for (int i = 0; i < aFondsen.Count(); ++i) {
        FondsDataT &keuze = aKeuze.getItems(i);
        keuze.FondsId.setValue(aFondsen.item(i).GUID);
        keuze.Verdeling.setValue(FondsPercentage(aFondsen.item(i).Deelname));
    }
}

void FondsenHouden(BlackBoxFondsControllerT &aFondsen, const QStringList &someIds)
{
    std::vector<BlackBoxFondsT> &lijst = aFondsen.fondsen();
    lijst.erase(std::remove_if(lijst.begin(), lijst.end(),
                               [&](const BlackBoxFondsT &f) { return !someIds.contains(f.GUID); }),
                lijst.end());
}

FondsenPaginaT::FondsenPaginaT(QString aTitel, QString aOmschrijving, FondsenServicesT aServices)
    : PlanePageControllerT(std::move(aTitel), std::move(aOmschrijving)),
      fServices(FondsenStandaardServices(std::move(aServices)))
{
}

void FondsenPaginaT::bindBasis(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                               HypotheekBerekeningItemDataT *aBerekening)
{
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    fModuleFout.clear();
    Plane().LaadLegenda(fServices.kleurenblind());
}

bool FondsenPaginaT::nhg() const
{
    return fBerekening && fBerekening->getNHG();
}

FondsRegelT FondsenPaginaT::regelVan(const BlackBoxFondsT &aFonds) const
{
    FondsRegelT regel;
    regel.naam = aFonds.Naam;
    regel.code = aFonds.Code;
    regel.spaarfonds = aFonds.IsSpaarFonds;
    regel.minimum = aFonds.MinVerdeling;
    regel.maximum = aFonds.MaxVerdeling;
    if (aFonds.IsSpaarFonds) {
        regel.rendement = fLeningdeel ? fLeningdeel->Rente.getValue() + fLeningdeel->Korting.getValue() : 0;
    } else {
        regel.rendement = fondsRendement(aFonds);
        regel.kosten = aFonds.GetBeheerskosten();
    }
    return regel;
}

std::unique_ptr<WizardPageViewT> FondsenPaginaT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<GemVerzSpaarfondsenViewT>());
    static_cast<GemVerzSpaarfondsenViewT &>(view->Plane()).OnPercentageGewijzigd = [this](int aRij) {
        SetModified(true);
        UpdateTotalen(aRij);
    };
    return view;
}

std::vector<FondsRegelT> FondsenPaginaT::Regels() const
{
    std::vector<FondsRegelT> regels;
    const BlackBoxFondsControllerT *fondsen = rasterFondsen();
    if (!fondsen || !HasView())
        return regels;
    const auto &plane = static_cast<const GemVerzSpaarfondsenViewT &>(const_cast<FondsenPaginaT *>(this)->Plane());
    for (int i = 0; i < plane.AantalRijen() && i < fondsen->Count(); ++i) {
        FondsRegelT regel = regelVan(fondsen->item(i));
        regel.percentage = plane.Percentage(i);
        regels.push_back(regel);
    }
    return regels;
}

void FondsenPaginaT::UpdateTotalen(int aRij)
{
    GemVerzSpaarfondsenViewT &p = Plane();
    if (aRij >= 0 && p.Percentage(aRij) > 100) {
        ShowErrorText(fonds_melding::kBovenHonderd);
        return;
    }
    fTotalen = totalenVan(Regels());
    p.ToonTotalen(fTotalen.totaal, fTotalen.gemiddeldRendement, fTotalen.gemiddeldeKosten);
}

void FondsenPaginaT::bouwRaster(const std::vector<int> &somePercentages, const FondsKolomIndelingT &anIndeling,
                                const std::function<int(const BlackBoxFondsT &)> &aIcoon, bool aIconen,
                                int aRendementDecimalen)
{
    std::vector<FondsRijWeergaveT> rijen;
    if (const BlackBoxFondsControllerT *fondsen = rasterFondsen()) {
        for (int i = 0; i < fondsen->Count(); ++i) {
            const BlackBoxFondsT &f = fondsen->item(i);
            const FondsRegelT regel = regelVan(f);
            FondsRijWeergaveT rij;
            rij.icoon = aIconen ? aIcoon(f) : 9;
            rij.naam = f.Naam;
            rij.percentage = i < int(somePercentages.size()) ? somePercentages[size_t(i)] : 0;
            if (f.IsSpaarFonds) {
                rij.rendement = FondsProcentTekst(regel.rendement);
                rij.kosten = FondsProcentTekst(0);
            } else {
                rij.rendement = FondsProcentTekst(regel.rendement + regel.kosten, 2, aRendementDecimalen);
                rij.kosten = FondsProcentTekst(regel.kosten, 2, 3);
            }
            rijen.push_back(rij);
        }
    }
    Plane().BouwRaster(rijen, anIndeling, aIconen, fServices.kleurenblind());
}

void FondsenPaginaT::kopieerPercentages(BlackBoxFondsControllerT &aFondsen) const
{
    if (!HasView())
        return;
    const auto &plane = const_cast<FondsenPaginaT *>(this)->Plane();
    for (int i = 0; i < plane.AantalRijen() && i < aFondsen.Count(); ++i)
        aFondsen.item(i).Deelname = FondsPercentage(plane.Percentage(i));
}

void FondsenPaginaT::geenModule(const QString &aMelding)
{
    fModuleFout = aMelding;
    Plane().BouwRaster({}, FondsKolomIndelingT::GemengdeVerzekering(), false, fServices.kleurenblind());
    ShowErrorText(aMelding);
}

bool FondsenPaginaT::controleer(const QString &aFout)
{
    if (aFout.isEmpty())
        return true;
    ShowErrorText(aFout);
    return false;
}
