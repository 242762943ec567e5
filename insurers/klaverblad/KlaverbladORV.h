#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

namespace klaverblad {
struct PremieVerzoekT;
}

// Klaverblad Verzekeringen: the family base carries only the insurer's
// identity.
class KlaverbladBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
};

// "Klaverblad ORV (incl. premievrije waarde)" ("KBORV"), priced by the
// insurer's premium service (RisicoVerzekering2/3, klaverblad/KlaverbladDienst.h)
// over HTTPS with the server's certificate checked.
//
// The service's address (scheme, host and port; the path is the
// interface's) is the setting "Adres" under the product key's "Klaverblad"
// key, the ten-digit caller identification of interface 3 the setting
// "CallerId" there. The commission surcharge follows invoerProvisieModus; in
// the office's mode the office's commission entry for "KBORV" is read, never
// created.
class KlaverbladORVBBT : public KlaverbladBaseBBT
{
public:
    using KlaverbladBaseBBT::KlaverbladBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool PercentagesGelijk(const QString &aNaam) const override;

    // Checks, shortens the premium term of a decreasing cover, asks the
    // service and adds the commission surcharge: 0 done, 1 refused.
    int berekenPremie() override;

    // The four input checks in order; the first failing one sets foutmelding
    // and answers 1.
    int controleer();
    // The interface and surcharge (percent) of the commission mode.
    struct ProvisieKeuzeT
    {
        int interfaceNr = 3;
        double opslag = 0;
    };
    ProvisieKeuzeT provisieKeuze() const;
    // The request of the current inputs for an interface (after the premium
    // term was set).
    klaverblad::PremieVerzoekT maakVerzoek(int anInterfaceNr) const;
    // The premium-paying months of a cover over the term.
    static int premieMaanden(const QString &aDekking, int aLooptijd);

    // The last request's smokers answer ("J"): true after construction.
    bool NietRoker = true;

    // The settings: the service address and the caller identification.
    static QString adres();
    static QString callerId();

    static QString familieNaam() { return QStringLiteral("Klaverblad"); }
};

// "Klaverblad ORV" ("KBORVXPV"): the premium of KBORV less a discount by the
// whole years of premium payment and smoking.
class KlaverbladORVXPVBBT : public KlaverbladORVBBT
{
public:
    using KlaverbladORVBBT::KlaverbladORVBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;

    int berekenPremie() override;

    // The discount percentage of whole years of premium payment (capped at
    // 31; under 1 counts as 1).
    static int kortingPercentage(int aJaren, bool aNietRoker);
};

void registreerKlaverbladFamilie(BlackboxRegistryT &aRegistry);
