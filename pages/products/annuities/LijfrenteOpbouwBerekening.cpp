// The calculations of the build-up page: the product module's end capital
// (or premium) and the indication of the end capital without a module.

#include "pages/products/annuities/LijfrenteOpbouwPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "insurers/onderlinge/OnderlingeBase.h"
#include "model/ModelLijfrente.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cmath>

namespace {

// The module's starting positions of the build-up.
constexpr int kLrvEindkapitaalUitAankoop = 31;
constexpr int kLrvAankoopUitEindkapitaal = 32;

double lrvWaarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

int lrvKeuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
}

TDateTime lrvDatum(const DateTimeControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
}

} // namespace

void LijfrentesOpbouwPageControllerT::zetModuleInvoer(VerzekeringBlackboxT &aModule) const
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    auto &p = const_cast<LijfrentesOpbouwPageControllerT *>(this)->Plane();
    fFase.ZetVerzekerden(aModule, eigenaar());
    const int m = methode();
    const bool koopsom = m >= 2 && m <= 7 && m != 4 && m != 5;
    const bool premie = m >= 4 && m <= 7;
    const double aankoop = koopsom ? lrvWaarde(*p.edtAankoopKoopsom) : 0.0;
    InvoerT &in = aModule.invoerDirect();
    // The modules read the purchase sum and the return under either name.
    in.invoerLijfrenteKoopsom = aankoop;
    in.invoerLijfrenteEenmaligeInleg = aankoop;
    in.invoerLijfrentePeriodiekeInleg = premie ? lrvWaarde(*p.edtAankoopPremie) : 0.0;
    in.invoerLijfrenteDoelkapitaal = (m == 8 || m == 9) ? lrvWaarde(*p.edtEindkapitaal) : 0.0;
    in.invoerOpbouwTermijn = lrvKeuze(*p.cmbxPremieTermijn);
    in.invoerLijfrenteFiscaalRegime = lrvKeuze(*p.cmbxFiscaleRegeling);
    in.invoerlijfrenteBegindatumOpbouw = lrvDatum(*p.clndrAankoopdatum);
    in.invoerLijfrenteEinddatumOpbouw = lrvDatum(*p.clndrEinddatum);
    in.invoerRendement = lrvWaarde(*p.edtRendement);
    in.invoerLijfrenteRekenrente = in.invoerRendement;
    in.invoerHerkomstKoopsom = lrvKeuze(*p.cmbxHerkomstKoopsom);
    // The kind of annuity the modules price is its cover at death.
    in.invoerLijfrenteOverlijdenDekking = lrvKeuze(*p.cmbxDekkingbijOverlijden);
    in.invoerLijfrenteSoort = in.invoerLijfrenteOverlijdenDekking;
    in.invoerLijfrenteOverlijdensdekking = in.invoerLijfrenteOverlijdenDekking != 0;
}

void LijfrentesOpbouwPageControllerT::Bereken()
{
    VerzekeringBlackboxT *module = fFase.Module();
    if (fFase.VrijeInvoer() || !module || !Validate())
        return;
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    zetModuleInvoer(*module);
    const bool uitAankoop = heeftMethode({2, 3, 4, 5, 6, 7});
    if (module->bereken(uitAankoop ? kLrvEindkapitaalUitAankoop : kLrvAankoopUitEindkapitaal) == 1) {
        ShowErrorText(module->foutTekst());
        return;
    }
    if (const auto *onderlinge = dynamic_cast<const OnderlingeBaseBBT *>(module);
        onderlinge && fFase.Code() == QLatin1String("OLLYF")) {
        const OnderlingeUitvoerT &u = onderlinge->onderlingeUitvoer();
        const std::pair<double, double> voorbeelden[] = {
            {u.voorbeeldKapitaal4, 4.0}, {u.voorbeeldKapitaal2, 4.8}, {u.voorbeeldKapitaalHistorisch, 6.1}};
        for (size_t i = 0; i < p.lblVoorbeeldKap.size(); ++i)
            p.lblVoorbeeldKap[i]->SetCaption(QStringLiteral("Voorbeeldkapitaal ") + FormatBedrag(voorbeelden[i].first) +
                                             QStringLiteral(" bij een bruto rendement van ") +
                                             QString::number(voorbeelden[i].second, 'f', 2));
        toonVoorbeelden(true);
    }
    const VerzekeringBlackboxT::UitvoerT &uit = module->uitvoerDirect();
    FloatControlAdapterT &resultaat = uitAankoop ? *p.edtEindkapitaal : *p.edtAankoopPremie;
    resultaat.SetValue(uitAankoop ? uit.uitvoerLijfrenteEindkapitaal : uit.uitvoerLijfrentePeriodiekeInleg);
    if (!(lrvWaarde(resultaat) > 0))
        ShowErrorText(LijfrenteFaseT::kFoutInBerekening);
    SetModified(true);
}

void LijfrentesOpbouwPageControllerT::IndicatieEindkapitaal()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    LijfrenteIndicatieT indicatie;
    indicatie.rendement = lrvWaarde(*p.edtRendement);
    indicatie.ingang = lrvDatum(*p.clndrAankoopdatum);
    indicatie.einde = lrvDatum(*p.clndrEinddatum);
    if (heeftMethode({2, 3, 6, 7}))
        indicatie.koopsom = lrvWaarde(*p.edtAankoopKoopsom);
    if (heeftMethode({4, 5, 6, 7})) {
        indicatie.premie = lrvWaarde(*p.edtAankoopPremie);
        indicatie.termijnenPerJaar = enumeration_tables::opbouwTermijnenPerJaar(lrvKeuze(*p.cmbxPremieTermijn));
    }
    // Each part counts in whole euros.
    p.edtEindkapitaal->SetValue(std::trunc(indicatie.KoopsomDeel()) + std::trunc(indicatie.PremieDeel()));
    SetModified(true);
}
