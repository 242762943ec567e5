
#include "core/base/Exceptions.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/income/AftrekpostenPage.h"
#include "pages/income/BijtellingenPage.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/InkomenProcess.h"
#include "pages/income/OverigInkomenPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/income/UpoPage.h"
#include "pages/income/VerplichtingenBKRPage.h"
#include "pages/income/VerplichtingenPage.h"
#include "pages/income/ZelfstandigInkomenPage.h"


namespace {

// "Directeur Groot Aandeelhouder (DGA)" of the kinds of employment.
constexpr int kDGA = 12;

bool aan(const DataBooleanFieldT &aVlag)
{
    return aVlag.getValue();
}

// Any of the ticks, of the client or the partner.
template <class F> bool clientOfPartner(const InkomenSkipInvoerT &anInvoer, F aTest)
{
    return (anInvoer.client && aTest(*anInvoer.client))
        || (anInvoer.partner && aTest(*anInvoer.partner));
}

// The highest ticked employment that includes the state pension.
std::optional<int> aowInkomen(const SpecificatieInkomenFieldT &aSpec,
                              const InkomenArrayFieldT &someInkomens)
{
    for (int i = 2; i >= 0; --i)
        if (aSpec.getInkLoon(i).getValue() && someInkomens.getItems(i).PensioenIsInclAOW.getValue())
            return i;
    return std::nullopt;
}

void zetAOW(InkomenArrayFieldT &someInkomens, int aTeltAOW)
{
    for (int i = 0; i < 3; ++i)
        someInkomens.getItems(i).GeenAOWmeerekenen.setValue(i != aTeltAOW);
}

void zetDGA(SpecificatieInkomenFieldT &aSpec, const InkomenArrayFieldT &someInkomens)
{
    for (int i = 0; i < 3; ++i)
        if (aSpec.getInkLoon(i).getValue()
            && someInkomens.getItems(i).SoortDienstverband.getValue() == kDGA)
            aSpec.DGA.setValue(true);
}

} // namespace

bool InkomenKindOvergeslagen(InkomenKindT aKind, const InkomenSkipInvoerT &anInvoer)
{
    if (aKind == InkomenKindT::Specificatie)
        return false;
    if (anInvoer.tabSprong)
        return true;
    using SpecT = SpecificatieInkomenFieldT;
    switch (aKind) {
    case InkomenKindT::Loondienst1:
    case InkomenKindT::Loondienst2:
    case InkomenKindT::Loondienst3: {
        const int index = int(aKind) - int(InkomenKindT::Loondienst1);
        return !clientOfPartner(anInvoer, [&](const SpecT &s) { return aan(s.getInkLoon(index)); });
    }
    case InkomenKindT::Zelfstandig:
        return !clientOfPartner(anInvoer, [](const SpecT &s) { return aan(s.InkomenZelfstandige); });
    case InkomenKindT::OverigInkomen:
        return anInvoer.nonConforming
            || !clientOfPartner(anInvoer, [](const SpecT &s) { return aan(s.InkomenOverig); });
    case InkomenKindT::Bijtellingen:
        return !clientOfPartner(anInvoer, [](const SpecT &s) {
            return aan(s.BijtellingAlimentatie) || aan(s.BijtellingAuto) || aan(s.BijtellingOverig)
                || aan(s.bijKinderAli);
        });
    case InkomenKindT::Aftrekposten:
        return !clientOfPartner(anInvoer, [](const SpecT &s) {
            return aan(s.AftrekpostAlimentatie) || aan(s.AftrekpostOverig);
        });
    case InkomenKindT::Verplichtingen:
        return !clientOfPartner(anInvoer, [](const SpecT &s) {
            return aan(s.VerplichtingDK) || aan(s.VerplichtingPL) || aan(s.VerplichtingAliKind);
        });
    case InkomenKindT::VerplichtingenBKR:
        return !(anInvoer.client && aan(anInvoer.client->VerplichtingenOverig));
    case InkomenKindT::Upo:
        return !anInvoer.heeftUPO;
    case InkomenKindT::Specificatie:
        break;
    }
    return false;
}

void LeidInkomenVlaggenAf(AnalyseInkomenDataT &anInkomen, bool aHeeftPartner, bool aDossierWizard)
{
    anInkomen.maakStandaardLoonInkomens();
    SpecificatieInkomenFieldT &client = anInkomen.SpecInkomenClient;
    SpecificatieInkomenFieldT &partner = anInkomen.SpecInkomenPartner;
    client.DGA.setValue(false);
    partner.DGA.setValue(false);
    zetDGA(client, anInkomen.LoonInkomensClient);
    zetDGA(partner, anInkomen.LoonInkomensPartner);

    const std::optional<int> aowClient = aowInkomen(client, anInkomen.LoonInkomensClient);
    const std::optional<int> aowPartner =
        aHeeftPartner ? aowInkomen(partner, anInkomen.LoonInkomensPartner) : std::nullopt;
    // Without an employment that includes it, the state pension counts with
    // the first one.
    zetAOW(anInkomen.LoonInkomensClient, aowClient.value_or(0));
    if (aowPartner)
        zetAOW(anInkomen.LoonInkomensPartner, *aowPartner);
    else if (aHeeftPartner && !aDossierWizard)
        zetAOW(anInkomen.LoonInkomensPartner, 0);
}

// --- the process ----------------------------------------------------------------------

InkomenGegevensProcessControllerT::InkomenGegevensProcessControllerT() = default;
InkomenGegevensProcessControllerT::~InkomenGegevensProcessControllerT() = default;

void InkomenGegevensProcessControllerT::Create(bool aDossierWizard, bool anIsClient)
{
    fDossierWizard = aDossierWizard;
    fIsClient = anIsClient;
    VoegToe(InkomenKindT::Specificatie, std::make_unique<SpecBox1Box3PageControllerT>());
    VoegToe(InkomenKindT::OverigInkomen, std::make_unique<OverigInkomenPageControllerT>());
    VoegToe(InkomenKindT::Zelfstandig, std::make_unique<ZelfstandigInkomenPageControllerT>());
    VoegToe(InkomenKindT::Bijtellingen, std::make_unique<BijtellingenPageControllerT>());
    VoegToe(InkomenKindT::Aftrekposten, std::make_unique<AftrekpostenPageControllerT>());
    VoegToe(InkomenKindT::Verplichtingen, std::make_unique<VerplichtingenPageControllerT>());
    VoegToe(InkomenKindT::VerplichtingenBKR, std::make_unique<VerplichtingenBKRProcessControllerT>());
    VoegToe(InkomenKindT::Loondienst1, std::make_unique<InkomenGegevensPageControllerT>(0, aDossierWizard));
    VoegToe(InkomenKindT::Loondienst2, std::make_unique<InkomenGegevensPageControllerT>(1, aDossierWizard));
    VoegToe(InkomenKindT::Loondienst3, std::make_unique<InkomenGegevensPageControllerT>(2, aDossierWizard));
    VoegToe(InkomenKindT::Upo, std::make_unique<UpoPageControllerT>());
}

std::unique_ptr<InkomenGegevensProcessControllerT> MaakInkomenStap()
{
    auto stap = std::make_unique<InkomenGegevensProcessControllerT>();
    stap->Create(false, true);
    return stap;
}

int InkomenGegevensProcessControllerT::plaatsVoor(InkomenKindT aKind) const
{
    if (Heeft(aKind))
        throw ETarvoError(
            QStringLiteral("De inkomensstap heeft al een pagina op plaats %1.").arg(int(aKind)));
    int plaats = 0;
    for (int k = 0; k < int(aKind); ++k)
        if (fKinderen[size_t(k)])
            ++plaats;
    return plaats;
}

WizardPageControllerT *InkomenGegevensProcessControllerT::VoegToe(
    InkomenKindT aKind, std::unique_ptr<WizardPageControllerT> aPage)
{
    auto *pagina = dynamic_cast<InkomenKindPaginaT *>(aPage.get());
    if (!pagina)
        throw ETarvoError(QStringLiteral("Een pagina van de inkomensstap kan geen inkomen laden."));
    WizardPageControllerT *kind = InsertChild(plaatsVoor(aKind), std::move(aPage));
    fKinderen[size_t(aKind)] = kind;
    fPaginas[size_t(aKind)] = pagina;
    return kind;
}

WizardProcessControllerT *InkomenGegevensProcessControllerT::VoegToe(
    InkomenKindT aKind, std::unique_ptr<WizardProcessControllerT> aProcess)
{
    auto *pagina = dynamic_cast<InkomenKindPaginaT *>(aProcess.get());
    if (!pagina)
        throw ETarvoError(QStringLiteral("Een proces van de inkomensstap kan geen inkomen laden."));
    WizardProcessControllerT *kind = InsertChild(plaatsVoor(aKind), std::move(aProcess));
    fKinderen[size_t(aKind)] = kind;
    fPaginas[size_t(aKind)] = pagina;
    return kind;
}

std::optional<InkomenKindT> InkomenGegevensProcessControllerT::KindVan(const WizardChildT &aChild) const
{
    const void *kind = aChild.page() ? static_cast<const void *>(aChild.page())
                                     : static_cast<const void *>(aChild.process());
    for (int k = 0; k < kInkomenKinderen; ++k)
        if (kind && fKinderen[size_t(k)] == kind)
            return InkomenKindT(k);
    return std::nullopt;
}

InkomenKindPaginaT *InkomenGegevensProcessControllerT::paginaVan(const WizardChildT &aChild) const
{
    const std::optional<InkomenKindT> kind = KindVan(aChild);
    return kind ? fPaginas[size_t(*kind)] : nullptr;
}

SpecBox1Box3PageControllerT &InkomenGegevensProcessControllerT::Specificatie() const
{
    return *dynamic_cast<SpecBox1Box3PageControllerT *>(
        fPaginas[size_t(InkomenKindT::Specificatie)]);
}

OverigInkomenPageControllerT &InkomenGegevensProcessControllerT::OverigInkomen() const
{
    return *dynamic_cast<OverigInkomenPageControllerT *>(
        fPaginas[size_t(InkomenKindT::OverigInkomen)]);
}

HypotheekWizardControllerT *InkomenGegevensProcessControllerT::adviesWizard() const
{
    return dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
}

void InkomenGegevensProcessControllerT::SetData(HuidigeSituatieDataT *aSituatie)
{
    fSituatie = aSituatie;
    // A dossier read from the database may lack employments the pages and
    // the flags address by index.
    if (fSituatie)
        fSituatie->InkomenGegevens.getAnalyseInkomen().maakStandaardLoonInkomens();
}

void InkomenGegevensProcessControllerT::ClearData(HuidigeSituatieDataT *aSituatie)
{
    HuidigeSituatieDataT *situatie = aSituatie ? aSituatie : fSituatie;
    if (situatie)
        LeidInkomenVlaggenAf(situatie->InkomenGegevens.getAnalyseInkomen(),
                             situatie->heeftPartner(), fDossierWizard);
    fSituatie = nullptr;
}

void InkomenGegevensProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatie);
}

void InkomenGegevensProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    const bool hadSituatie = fSituatie || aData.huidigeSituatie;
    ClearData(aData.huidigeSituatie);
    if (HypotheekWizardControllerT *wizard = adviesWizard(); wizard && hadSituatie)
        wizard->Save();
}

bool InkomenGegevensProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    const std::optional<InkomenKindT> kind = KindVan(aChild);
    if (!kind)
        return false;
    InkomenSkipInvoerT invoer;
    if (HypotheekWizardControllerT *wizard = adviesWizard())
        invoer.tabSprong = wizard->TabJumpMode();
    if (fSituatie) {
        const AnalyseInkomenDataT &inkomen = fSituatie->InkomenGegevens.getAnalyseInkomen();
        invoer.client = &inkomen.SpecInkomenClient;
        // A dossier wizard runs the step for one person, whose ticks the
        // specification page keeps in the client's place; the partner's
        // place of that person's household holds no ticks of the adviser's,
        // so it would bring a page she has unticked.
        invoer.partner = fDossierWizard ? nullptr : &inkomen.SpecInkomenPartner;
        invoer.heeftUPO = inkomen.UPOCL.getCount() > 0 || inkomen.UPOPA.getCount() > 0;
        invoer.nonConforming =
            fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue();
    }
    return InkomenKindOvergeslagen(*kind, invoer);
}

InkomenKindDataT InkomenGegevensProcessControllerT::kindData(bool aBewaren) const
{
    InkomenKindDataT data;
    data.dossierWizard = fDossierWizard;
    data.isClient = fIsClient;
    if (!fSituatie)
        return data;
    data.huidigeSituatie = fSituatie;
    data.inkomenGegevens = &fSituatie->InkomenGegevens;
    data.algemeneGegevens = &fSituatie->AlgemeneGegevens;
    AnalyseInkomenDataT &inkomen = fSituatie->InkomenGegevens.getAnalyseInkomen();
    data.bijAfVerClient = &inkomen.BijAfVersClient.getBijAfVerItem();
    // The partner's objects are looked up only to store, and only in the
    // advice wizard.
    if (aBewaren && !fDossierWizard)
        data.bijAfVerPartner = &inkomen.BijAfVersPartner.getBijAfVerItem();
    return data;
}

void InkomenGegevensProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (InkomenKindPaginaT *pagina = paginaVan(aChild); pagina && fSituatie)
        pagina->LaadInkomen(kindData(false));
}

void InkomenGegevensProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (InkomenKindPaginaT *pagina = paginaVan(aChild); pagina && fSituatie)
        pagina->BewaarInkomen(kindData(true));
}

void InkomenGegevensProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    // Pages are saved by the base; a nested process (the credit
    // registrations) is saved here, so every child left is in the database.
    AdviceProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process())
        if (HypotheekWizardControllerT *wizard = adviesWizard())
            wizard->Save();
}
