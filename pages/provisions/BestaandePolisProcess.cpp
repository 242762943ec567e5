#include "pages/provisions/BestaandePolisProcess.h"

#include "model/ModelVermogen.h"
#include "pages/provisions/BestaandeAOVPolisPage.h"
#include "pages/provisions/BestaandeBeleggingsRekeningPage.h"
#include "pages/provisions/BestaandeLevenPolisPage.h"
#include "pages/provisions/BestaandeLijfrenteUitkeringPage.h"
#include "pages/provisions/BestaandeRisicoPolisPage.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/WizardPageController.h"

#include <memory>

namespace {

using PaginaFabriekT = std::unique_ptr<WizardPageControllerT> (*)(int anIndex);

template <class P> std::unique_ptr<WizardPageControllerT> maak(int anIndex)
{
    return std::make_unique<P>(anIndex);
}

// The page of each kind, in the process's order; a kind without pages yet
// has none.
constexpr PaginaFabriekT kFabrieken[kBestaandePolisSoorten] = {
    &maak<BestaandePolisPageControllerT>,                         // capital
    &maak<BestaandeSpaarPolisPageControllerT>,                    // savings
    &maak<BestaandeRisicoPolisPageControllerT>,                   // term life
    &maak<BestaandeBeleggingsRekeningPageControllerT>,            // investment account
    &maak<BestaandeAOVPolisPageControllerT>,                      // income protection
    &maak<BestaandeBancaireLijfrentePageControllerT>,             // bank annuity
    &maak<BestaandeLijfrenteverzekeringPageControllerT>,          // annuity insurance
    &maak<BestaandeUitgesteldeLijfrenteuitkeringPageControllerT>, // deferred annuity payout
};

const DataIntegerFieldT &aantalVeld(const AnalyseBestaandeVoorzieningenDataT &aV,
                                    BestaandePolisSoortT aSoort)
{
    switch (aSoort) {
    case BestaandePolisSoortT::Leven:
        return aV.AantalBestaandeLevenPolissen;
    case BestaandePolisSoortT::Spaar:
        return aV.AantalBestaandeSpaarPolissen;
    case BestaandePolisSoortT::Risico:
        return aV.AantalBestaandeRisicoPolissen;
    case BestaandePolisSoortT::Beleggingsrekening:
        return aV.AantalBestaandeBeleggingsRekeningen;
    case BestaandePolisSoortT::AOV:
        return aV.AantalBestaandeAOVPolissen;
    case BestaandePolisSoortT::BancaireLijfrente:
        return aV.AantalBestaandeBancaireLijfrentes;
    case BestaandePolisSoortT::Lijfrenteverzekering:
        return aV.AantalBestaandeLijfrentes;
    case BestaandePolisSoortT::UitgesteldeLijfrente:
        return aV.AantalBestaandeUitgesteldeLijfrentes;
    }
    throw EListError(int(aSoort));
}

BestaandePolisPaginaT *paginaVan(const WizardChildT &aChild)
{
    return dynamic_cast<BestaandePolisPaginaT *>(aChild.page());
}

} // namespace

int AantalBestaandePolissen(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                            BestaandePolisSoortT aSoort)
{
    const DataIntegerFieldT &veld = aantalVeld(aVoorzieningen, aSoort);
    return veld.isNull() ? 0 : veld.getValue();
}

void BewaarDossierNaVerlaten(const WizardProcessControllerT &aProcess)
{
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(aProcess.FindWizardController()))
        wizard->Save();
}

BestaandePolisProcessControllerT::BestaandePolisProcessControllerT()
{
    for (int soort = 0; soort < kBestaandePolisSoorten; ++soort) {
        if (!kFabrieken[soort])
            continue;
        for (int i = 0; i < kBestaandePolissenPerSoort; ++i)
            fPaginas[size_t(soort)][size_t(i)] = AddChild(kFabrieken[soort](i));
    }
}

void BestaandePolisProcessControllerT::SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                                               AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                                               bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen)
{
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, aTweedeHypotheekOfVerhogen};
}

WizardPageControllerT *BestaandePolisProcessControllerT::Pagina(BestaandePolisSoortT aSoort,
                                                                int anIndex) const
{
    const int soort = int(aSoort);
    if (soort < 0 || soort >= kBestaandePolisSoorten || anIndex < 0 ||
        anIndex >= kBestaandePolissenPerSoort)
        return nullptr;
    return fPaginas[size_t(soort)][size_t(anIndex)];
}

bool BestaandePolisProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const BestaandePolisPaginaT *pagina = paginaVan(aChild);
    if (!pagina || !fData.voorzieningen)
        return true;
    return AantalBestaandePolissen(fData.voorzieningen->getAnalyseBestaandeVoorzieningen(),
                                   pagina->Soort()) <= pagina->Index();
}

void BestaandePolisProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (BestaandePolisPaginaT *pagina = paginaVan(aChild); pagina && fData.voorzieningen)
        pagina->SetProcesData(fData);
}

void BestaandePolisProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    BestaandePolisPaginaT *pagina = paginaVan(aChild);
    if (!pagina)
        return;
    pagina->StoreData();
    pagina->LeegProductLijst();
    BewaarDossierNaVerlaten(*this);
}
