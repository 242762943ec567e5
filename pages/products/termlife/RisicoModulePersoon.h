#pragma once

// The inputs of one insured person of a term-life module, as member
// pointers: the module's first insured (the Client inputs) or its second
// (the Partner inputs). The pages that give a module its persons (the policy
// page, the comparison) fill either through the same table.

#include "products/contract/VerzekeringBlackbox.h"

struct RisicoModulePersoonT
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;

    bool InvoerT::*verzekerd;
    int InvoerT::*geslacht;
    TDateTime InvoerT::*geboorteDatum;
    QString InvoerT::*beroepsklasse;
    int InvoerT::*lengte;
    int InvoerT::*gewicht;
    int InvoerT::*levensstijl;
    bool InvoerT::*dga;
    TDateTime InvoerT::*rookStop;
    int InvoerT::*rookAantal;
    int InvoerT::*opleiding;
    int InvoerT::*rookgedrag;
    double InvoerT::*inkomen;
    double InvoerT::*vermogen;
    bool InvoerT::*premievrijstelling;
    QString InvoerT::*dekkingMethode;
    double InvoerT::*bedrag;
    double InvoerT::*bedragDaaltNaar;
    double InvoerT::*percentage;
    QString InvoerT::*achternaam;
    int InvoerT::*beroepssoort;
    int InvoerT::*soortInkomen;
    int InvoerT::*pvi;
    double InvoerT::*extra;
};

namespace risico_module {

using InvoerT = VerzekeringBlackboxT::InvoerT;

inline constexpr RisicoModulePersoonT kEerste{
    &InvoerT::invoerClientVerzekerd,       &InvoerT::invoerGeslachtClient,
    &InvoerT::invoerGeboorteDatumClient,   &InvoerT::invoerBeroepsklasseClient,
    &InvoerT::invoerLengteClient,          &InvoerT::invoerGewichtClient,
    &InvoerT::invoerLevensstijlClient,     &InvoerT::invoerDGAClient,
    &InvoerT::invoerRookStopDatumClient,   &InvoerT::invoerAantalSigarettenClient,
    &InvoerT::invoerOpleidingsNiveauClient, &InvoerT::invoerRookgedragClient,
    &InvoerT::invoerInkomenClient,         &InvoerT::invoerVermogenClient,
    &InvoerT::invoerPremievrijstellingAOClient, &InvoerT::invoerClientDekkingMethode,
    &InvoerT::invoerClientBedrag,          &InvoerT::invoerClientBedragDaaltNaar,
    &InvoerT::invoerClientPercentage,      &InvoerT::invoerAchternaamClient,
    &InvoerT::invoerBeroepssoortClient,    &InvoerT::invoerSoortInkomenClient,
    &InvoerT::invoerPVIClient,             &InvoerT::invoerExtraClient,
};

inline constexpr RisicoModulePersoonT kTweede{
    &InvoerT::invoerPartnerVerzekerd,      &InvoerT::invoerGeslachtPartner,
    &InvoerT::invoerGeboorteDatumPartner,  &InvoerT::invoerBeroepsklassePartner,
    &InvoerT::invoerLengtePartner,         &InvoerT::invoerGewichtPartner,
    &InvoerT::invoerLevensstijlPartner,    &InvoerT::invoerDGAPartner,
    &InvoerT::invoerRookStopDatumPartner,  &InvoerT::invoerAantalSigarettenPartner,
    &InvoerT::invoerOpleidingsNiveauPartner, &InvoerT::invoerRookgedragPartner,
    &InvoerT::invoerInkomenPartner,        &InvoerT::invoerVermogenPartner,
    &InvoerT::invoerPremievrijstellingAOPartner, &InvoerT::invoerPartnerDekkingMethode,
    &InvoerT::invoerPartnerBedrag,         &InvoerT::invoerPartnerBedragDaaltNaar,
    &InvoerT::invoerPartnerPercentage,     &InvoerT::invoerAchternaamPartner,
    &InvoerT::invoerBeroepssoortPartner,   &InvoerT::invoerSoortInkomenPartner,
    &InvoerT::invoerPVIPartner,            &InvoerT::invoerExtraPartner,
};

} // namespace risico_module
