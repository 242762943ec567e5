#include "pages/clientprofile/KlantProfielProces.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "pages/clientprofile/KlantProfielKeuzePage.h"
#include "pages/clientprofile/KlantProfielPagina.h"
#include "ui/advice/HypotheekWizardController.h"

KlantProfielProcessControllerT::KlantProfielProcessControllerT()
{
    fKeuze = static_cast<KlantProfielKeuzePageControllerT *>(
        AddChild(std::make_unique<KlantProfielKeuzePageControllerT>()));
    for (int nummer : kKlantProfielVolgorde)
        fPaginas[size_t(nummer)] =
            static_cast<CustomKlantProfielPageControllerT *>(AddChild(MaakKlantProfielPagina(nummer)));
}

KlantProfielProcessControllerT::~KlantProfielProcessControllerT() = default;

void KlantProfielProcessControllerT::SetProfiel(KlantProfielDataT *anOud, KlantProfielNewDataT *aProfiel,
                                                HuidigeSituatieDataT *aSituatie,
                                                HypotheekBerekeningItemDataT *aBerekening)
{
    fOud = anOud;
    fProfiel = aProfiel;
    fSituatie = aSituatie;
    fBerekening = aBerekening;
}

CustomKlantProfielPageControllerT &KlantProfielProcessControllerT::Pagina(int aNummer) const
{
    return *fPaginas.at(size_t(aNummer));
}

int KlantProfielProcessControllerT::PaginaVan(const WizardChildT &aChild) const
{
    if (aChild.page() == fKeuze)
        return kKeuzePagina;
    for (int n = 0; n < int(fPaginas.size()); ++n)
        if (aChild.page() == fPaginas[size_t(n)])
            return n;
    return -2;
}

KlantProfielVlaggenT KlantProfielProcessControllerT::Vlaggen() const
{
    KlantProfielVlaggenT vlaggen;
    if (fOud && fProfiel)
        LeesProfielVlaggen(*fOud, *fProfiel, vlaggen);
    if (const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController())) {
        vlaggen.adviesWizard = true;
        vlaggen.beperkt = wizard->TabJumpMode();
        const NewDossierDataT *dossier = wizard->GetDossierData();
        vlaggen.klantprofielActief = dossier && dossier->KlantprofielActief.getValue();
    }
    return vlaggen;
}

bool KlantProfielProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (!fOud || !fProfiel)
        return true;
    const int pagina = PaginaVan(aChild);
    return pagina < kKeuzePagina || KlantProfielOvergeslagen(pagina, Vlaggen());
}

void KlantProfielProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    const int pagina = PaginaVan(aChild);
    if (pagina == kKeuzePagina)
        fKeuze->SetProfiel(fOud, fProfiel, fSituatie, fBerekening);
    else if (pagina >= 0) {
        Pagina(pagina).ZetNummering(KlantProfielNummering(Vlaggen()));
        Pagina(pagina).SetProfiel(fProfiel, fSituatie);
    }
}

void KlantProfielProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    const int pagina = PaginaVan(aChild);
    if (pagina == kKeuzePagina)
        fKeuze->StorePage();
    else if (pagina >= 0)
        Pagina(pagina).StorePage();
    else
        return;
    // In the advice wizard every page left is on disk.
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

void KlantProfielStapT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetProfiel(aData.klantProfiel ? &aData.klantProfiel->getKlantProfiel() : nullptr,
               aData.klantProfielNew ? &aData.klantProfielNew->getKlantProfielNew() : nullptr, aData.huidigeSituatie,
               aData.berekening);
}

void KlantProfielStapT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    SetProfiel(nullptr, nullptr, nullptr, nullptr);
}

void AddKlantProfielStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabKlantProfiel, std::make_unique<KlantProfielStapT>());
}
