#include "pages/housing/OnderpandProcess.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/housing/BankgarantiePage.h"
#include "pages/housing/EWRPage.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HuurPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/housing/WoningPaginaHulp.h"

namespace {

using woning_pagina::kJa;

using KindT = OnderpandKindT;

// The one page a tab jump shows.
KindT tabSprongKind(const OnderpandSkipInvoerT &anInvoer)
{
    using namespace Woonsituatie;
    if (anInvoer.woonsituatieClient == kKoopwoning)
        return KindT::KoopClient;
    if (anInvoer.woonsituatieClient == kHuurwoning)
        return KindT::HuurClient;
    if (anInvoer.heeftPartner && anInvoer.woonsituatiePartner == kKoopwoning)
        return KindT::KoopPartner;
    if (anInvoer.heeftPartner && anInvoer.woonsituatiePartner == kHuurwoning)
        return KindT::HuurPartner;
    return KindT::AftrekVerledenClient;
}

bool getoond(KindT aKind, const OnderpandSkipInvoerT &anInvoer)
{
    using namespace Woonsituatie;
    const int client = anInvoer.woonsituatieClient;
    const int partner = anInvoer.woonsituatiePartner;
    const bool metPartner = anInvoer.heeftPartner;
    switch (aKind) {
    case KindT::HuurClient:
        return client == kHuurwoning;
    case KindT::KoopClient:
        return client == kKoopwoning;
    case KindT::KoopPartner:
        return metPartner && partner == kKoopwoning;
    case KindT::HuurPartner:
        // When both rent, the client's page carries both rents.
        return metPartner && partner == kHuurwoning && client != kHuurwoning;
    case KindT::AftrekVerledenClient:
    case KindT::OnderpandItem:
        return true;
    case KindT::AftrekVerledenPartner:
        return metPartner;
    case KindT::Bankgarantie:
        return anInvoer.bankgarantie && !anInvoer.isHuidigeSituatie;
    case KindT::EigenWoningReserve:
        return anInvoer.hypotheekverledenClient || (metPartner && anInvoer.hypotheekverledenPartner);
    }
    return false;
}

} // namespace

bool OnderpandKindOvergeslagen(OnderpandKindT aKind, const OnderpandSkipInvoerT &anInvoer)
{
    // The modes only take pages away; those they keep follow the rules
    // below.
    if (anInvoer.wizardMode == 5 && aKind != KindT::OnderpandItem && aKind != KindT::Bankgarantie)
        return true;
    if (anInvoer.wizardMode == 3 && int(aKind) > int(KindT::AftrekVerledenPartner))
        return true;
    if (anInvoer.tabSprong)
        return aKind != tabSprongKind(anInvoer);
    return !getoond(aKind, anInvoer);
}

// --- the process ----------------------------------------------------------------------

OnderpandGegevensProcessControllerT::OnderpandGegevensProcessControllerT() = default;
OnderpandGegevensProcessControllerT::~OnderpandGegevensProcessControllerT() = default;

void OnderpandGegevensProcessControllerT::Create()
{
    VoegToe(KindT::HuurClient, std::make_unique<HuurGegevensPageControllerT>());
    VoegToe(KindT::KoopClient, std::make_unique<HSKoopGegevensPageControllerT>(false));
    VoegToe(KindT::KoopPartner, std::make_unique<HSKoopGegevensPageControllerT>(true));
    VoegToe(KindT::HuurPartner, std::make_unique<HuurGegevensPageControllerT>());
    VoegToe(KindT::AftrekVerledenClient, std::make_unique<HypotheekAftrekVerledenPageControllerT>(true, false));
    VoegToe(KindT::AftrekVerledenPartner, std::make_unique<HypotheekAftrekVerledenPageControllerT>(false, false));
    VoegToe(KindT::OnderpandItem, std::make_unique<OnderpandItemPageControllerT>());
    VoegToe(KindT::Bankgarantie, std::make_unique<NatWaarborgBankgarantiePageControllerT>());
    VoegToe(KindT::EigenWoningReserve, std::make_unique<EWRPageControllerT>());
}

std::unique_ptr<OnderpandGegevensProcessControllerT> MaakOnderpandStap()
{
    auto stap = std::make_unique<OnderpandGegevensProcessControllerT>();
    stap->Create();
    return stap;
}

int OnderpandGegevensProcessControllerT::plaatsVoor(OnderpandKindT aKind) const
{
    if (Heeft(aKind))
        throw ETarvoError(QStringLiteral("De onderpandstap heeft al een pagina op plaats %1.").arg(int(aKind)));
    int plaats = 0;
    for (int k = 0; k < int(aKind); ++k)
        if (fKinderen[size_t(k)])
            ++plaats;
    return plaats;
}

WizardPageControllerT *OnderpandGegevensProcessControllerT::VoegToe(OnderpandKindT aKind,
                                                                   std::unique_ptr<WizardPageControllerT> aPage)
{
    auto *pagina = dynamic_cast<OnderpandKindPaginaT *>(aPage.get());
    if (!pagina)
        throw ETarvoError(QStringLiteral("Een pagina van de onderpandstap kan geen onderpand laden."));
    WizardPageControllerT *kind = InsertChild(plaatsVoor(aKind), std::move(aPage));
    fKinderen[size_t(aKind)] = kind;
    fPaginas[size_t(aKind)] = pagina;
    return kind;
}

std::optional<OnderpandKindT> OnderpandGegevensProcessControllerT::KindVan(const WizardChildT &aChild) const
{
    const WizardPageControllerT *page = aChild.page();
    for (int k = 0; k < kOnderpandKinderen; ++k)
        if (page && fKinderen[size_t(k)] == page)
            return OnderpandKindT(k);
    return std::nullopt;
}

OnderpandKindPaginaT *OnderpandGegevensProcessControllerT::paginaVan(const WizardChildT &aChild) const
{
    const std::optional<OnderpandKindT> kind = KindVan(aChild);
    return kind ? fPaginas[size_t(*kind)] : nullptr;
}

template <class P> P &OnderpandGegevensProcessControllerT::pagina(OnderpandKindT aKind) const
{
    auto *page = dynamic_cast<P *>(fPaginas[size_t(aKind)]);
    if (!page)
        throw ETarvoError(QStringLiteral("De onderpandstap heeft op plaats %1 geen pagina.").arg(int(aKind)));
    return *page;
}

HuurGegevensPageControllerT &OnderpandGegevensProcessControllerT::Huur(bool isClient) const
{
    return pagina<HuurGegevensPageControllerT>(isClient ? KindT::HuurClient : KindT::HuurPartner);
}

HSKoopGegevensPageControllerT &OnderpandGegevensProcessControllerT::Koop(bool isClient) const
{
    return pagina<HSKoopGegevensPageControllerT>(isClient ? KindT::KoopClient : KindT::KoopPartner);
}

HypotheekAftrekVerledenPageControllerT &OnderpandGegevensProcessControllerT::AftrekVerleden(bool isClient) const
{
    return pagina<HypotheekAftrekVerledenPageControllerT>(isClient ? KindT::AftrekVerledenClient
                                                                   : KindT::AftrekVerledenPartner);
}

HypotheekWizardControllerT *OnderpandGegevensProcessControllerT::adviesWizard() const
{
    return dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
}

void OnderpandGegevensProcessControllerT::SetData(HuidigeSituatieFieldT *aHuidigeSituatie, WoonKeuzesT aWoonKeuzes)
{
    fHuidigeSituatie = aHuidigeSituatie;
    fWoonKeuzes = aWoonKeuzes;
    fIsHuidigeSituatie = aHuidigeSituatie && aHuidigeSituatie->isHuidigeSituatie();
}

void OnderpandGegevensProcessControllerT::ClearData()
{
    fHuidigeSituatie = nullptr;
}

void OnderpandGegevensProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatieField, aData.woonKeuzes);
}

void OnderpandGegevensProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    ClearData();
}

OnderpandSkipInvoerT OnderpandGegevensProcessControllerT::SkipInvoer() const
{
    OnderpandSkipInvoerT invoer;
    if (HypotheekWizardControllerT *wizard = adviesWizard()) {
        invoer.tabSprong = wizard->TabJumpMode();
        if (const NewDossierDataT *dossier = wizard->GetDossierData())
            invoer.wizardMode = dossier->getDossierMode();
    }
    invoer.isHuidigeSituatie = fIsHuidigeSituatie;
    if (!fHuidigeSituatie)
        return invoer;
    const HuidigeSituatieDataT &situatie = fHuidigeSituatie->getHuidigeSituatie();
    const SpecificatieOnderpandFieldT &specificatie = situatie.getSpecificatie();
    invoer.woonsituatieClient = specificatie.HuidigeWoonSituatieClient.getValue();
    invoer.woonsituatiePartner = specificatie.HuidigeWoonSituatiePartner.getValue();
    invoer.heeftPartner = situatie.heeftPartner();
    const OnderpandItemDataT &item = *onderpand();
    invoer.bankgarantie = item.Bankgarantie.getValue() && item.BankgarantieWaarborg.getValue();
    invoer.hypotheekverledenClient =
        situatie.HypVerledenClient.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue() == kJa;
    invoer.hypotheekverledenPartner =
        situatie.HypVerledenPartner.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue() == kJa;
    return invoer;
}

bool OnderpandGegevensProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    const std::optional<OnderpandKindT> kind = KindVan(aChild);
    return kind && OnderpandKindOvergeslagen(*kind, SkipInvoer());
}

OnderpandKindDataT OnderpandGegevensProcessControllerT::kindData() const
{
    OnderpandKindDataT data;
    data.huidigeSituatieField = fHuidigeSituatie;
    data.huidigeSituatie = fHuidigeSituatie ? &fHuidigeSituatie->getHuidigeSituatie() : nullptr;
    data.woonKeuzes = fWoonKeuzes;
    data.onderpand = fHuidigeSituatie ? onderpand() : nullptr;
    return data;
}

OnderpandItemDataT *OnderpandGegevensProcessControllerT::onderpand() const
{
    if (HypotheekWizardControllerT *wizard = adviesWizard())
        if (const NewDossierDataT *dossier = wizard->GetDossierData())
            if (OnderpandItemDataT *gekozen = dossier->getGekozenOnderpandItem())
                return gekozen;
    return &fHuidigeSituatie->getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
}

void OnderpandGegevensProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (OnderpandKindPaginaT *pagina = paginaVan(aChild); pagina && fHuidigeSituatie)
        pagina->LaadOnderpand(kindData());
}

void OnderpandGegevensProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (OnderpandKindPaginaT *pagina = paginaVan(aChild); pagina && fHuidigeSituatie)
        pagina->BewaarOnderpand(kindData());
}
