#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// "Legal and General - Lifestyle" ("LGORV"), priced by the insurer's service
// ILCDSoapserver (SOAP, RPC/encoded): the module writes the request document
// "lg", sends its text to Calculate_Print_LegalCD_With_XLGO and reads the
// premium or lg/Error from the returned document. The service version is
// asked once with getLCDActualVersion and then taken from every answer.
//
// The service's address is the setting "Adres" under the product key's
// "LegalGeneral" key. Personal data go only over HTTPS with the server's
// certificate checked, or to a service on this machine.
class LandGrisicoBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool PercentagesGelijk(const QString &aNaam) const override;

    int berekenPremie() override;

    // The request document of the current inputs (declaration line, CR LF).
    QString verzoekDocument() const;
    const QString &serviceVersie() const { return fVersie; }

    static QString adres();

private:
    QString fVersie;
};

void registreerLegalGeneralFamilie(BlackboxRegistryT &aRegistry);
