#pragma once

#include "core/base/Dates.h"
#include "insurers/ModuleFamilies.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using InvoerT = VerzekeringBlackboxT::InvoerT;
using UitvoerT = VerzekeringBlackboxT::UitvoerT;

// Every family, registered as the program registers them.
inline const BlackboxRegistryT &familieRegistry()
{
    static const BlackboxRegistryT theRegistry = [] {
        BlackboxRegistryT r;
        registreerAlleFamilies(r);
        return r;
    }();
    return theRegistry;
}

// A created module of a code on the demonstration database; the test fails
// when no family knows the code.
inline std::unique_ptr<VerzekeringBlackboxT> maakModule(const char *aCode)
{
    auto module = familieRegistry().maak(QString::fromLatin1(aCode), sharedTestProductDb());
    EXPECT_TRUE(module) << aCode;
    return module;
}

// The module as its class; the test fails when it is another.
template <class M>
M &alsModule(std::unique_ptr<VerzekeringBlackboxT> &aModule)
{
    auto *m = dynamic_cast<M *>(aModule.get());
    EXPECT_TRUE(m);
    return *m;
}

// 1 January 2026, the start date of the examples.
inline TDateTime startDatum()
{
    return MakeDate(1, 1, 2026);
}

// The birth date of a person of the age on 1 January 2026.
inline TDateTime geborenOpLeeftijd(int aLeeftijd)
{
    return MakeDate(1, 1, 2026 - aLeeftijd);
}

// An insured client: gender (0 man), birth date, cover and amount; no
// smoker, occupation class 0, no premium waiver.
inline void zetClient(VerzekeringBlackboxT &aModule, int aGeslacht, TDateTime aGeboorte, const QString &aDekking,
                      double aBedrag)
{
    aModule.set(&InvoerT::invoerClientVerzekerd, true);
    aModule.set(&InvoerT::invoerGeslachtClient, aGeslacht);
    aModule.set(&InvoerT::invoerGeboorteDatumClient, aGeboorte);
    aModule.set(&InvoerT::invoerRookgedragClient, 5);
    aModule.set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("0"));
    aModule.set(&InvoerT::invoerClientDekkingMethode, aDekking);
    aModule.set(&InvoerT::invoerClientBedrag, aBedrag);
}

inline void zetPartner(VerzekeringBlackboxT &aModule, int aGeslacht, TDateTime aGeboorte, const QString &aDekking,
                       double aBedrag)
{
    aModule.set(&InvoerT::invoerPartnerVerzekerd, true);
    aModule.set(&InvoerT::invoerGeslachtPartner, aGeslacht);
    aModule.set(&InvoerT::invoerGeboorteDatumPartner, aGeboorte);
    aModule.set(&InvoerT::invoerRookgedragPartner, 5);
    aModule.set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("0"));
    aModule.set(&InvoerT::invoerPartnerDekkingMethode, aDekking);
    aModule.set(&InvoerT::invoerPartnerBedrag, aBedrag);
}

// The term and premium term of a policy starting on startDatum().
inline void zetLooptijd(VerzekeringBlackboxT &aModule, int aMaanden, int aTermijn = 1)
{
    aModule.set(&InvoerT::invoerAanvangstDatum, startDatum());
    aModule.set(&InvoerT::invoerMaandenLooptijd, aMaanden);
    aModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, aMaanden);
    aModule.set(&InvoerT::invoerPremieTermijn, aTermijn);
}

// Records what the modules show in the message window while it lives.
class MeldingRecorderT
{
public:
    MeldingRecorderT()
    {
        VerzekeringBlackboxT::setMeldingVenster(
            [this](const QString &aTekst, const QString &aTitel, VerzekeringBlackboxT::MeldingSoortT aSoort) {
                teksten << aTekst;
                titels << aTitel;
                soorten << aSoort;
            });
    }
    ~MeldingRecorderT() { VerzekeringBlackboxT::setMeldingVenster({}); }
    MeldingRecorderT(const MeldingRecorderT &) = delete;
    MeldingRecorderT &operator=(const MeldingRecorderT &) = delete;
    QStringList teksten;
    QStringList titels;
    QList<VerzekeringBlackboxT::MeldingSoortT> soorten;
};

