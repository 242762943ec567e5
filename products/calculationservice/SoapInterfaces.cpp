#include "products/calculationservice/SoapInterfaces.h"

#include <stdexcept>
#include <string>

namespace soap {

namespace {

using enum SoapStijlT;
using enum SoapVersieT;

// The two declarations of the valuation counter share namespace and actions;
// the second adds Fitrextel. The credit-check firm's namespace must be the one
// its service publishes; the firm does not document it, so this row is the
// demonstration service's and is the one place to change.
constexpr SoapInterfaceT kInterfaces[] = {
    {"IHKWebservice", "urn:HKWebserviceIntf-IHKWebservice",
     "urn:HKWebserviceIntf-IHKWebservice#%operationName%", "utf-8", RpcEncoded, V11},
    {"ILCDSoapserver", "urn:LCDSoapserverIntf-ILCDSoapserver",
     "urn:LCDSoapserverIntf-ILCDSoapserver#%operationName%", "utf-8", RpcEncoded, V11},
    {"IPorlaWebservice", "urn:u_PorlaVoorASPIntf-IPorlaWebservice",
     "urn:u_PorlaVoorASPIntf-IPorlaWebservice#%operationName%", "utf-8", RpcEncoded, V11},
    {"IKnabservice", "urn:KnabserviceIntf-IKnabservice",
     "urn:KnabserviceIntf-IKnabservice#%operationName%", "", RpcEncoded, V11},
    {"ITarvoWebservice", "urn:TarvoWebserviceIntf-ITarvoWebservice",
     "urn:TarvoWebserviceIntf-ITarvoWebservice#%operationName%", "utf-8", RpcEncoded, V11},
    {"UWSInterface", "http://tempuri.org/", "http://tempuri.org/UWSInterface/%operationName%",
     "utf-8", DocumentLiteral, V11},
    {"INTSteller", "urn:NTStellerIntf-INTSteller", "urn:NTStellerIntf-INTSteller#%operationName%",
     "utf-8", RpcEncoded, V11},
    {"INTStellerGen", "urn:NTStellerIntf-INTSteller",
     "urn:NTStellerIntf-INTSteller#%operationName%", "utf-8", RpcEncoded, V11},
    {"EdrWorksSoap", "http://edrworks.demonstratie/",
     "http://edrworks.demonstratie/%operationName%", "utf-8", DocumentLiteral, V12},
    {"IEDRwebteller", "urn:EDRwebtellerIntf-IEDRwebteller",
     "urn:EDRwebtellerIntf-IEDRwebteller#%operationName%", "utf-8", RpcEncoded, V11},
    {"ISYD", "urn:Api.SYDIntf-ISYD", "urn:Api.SYDIntf-ISYD#%operationName%", "utf-8", RpcEncoded,
     V12},
    // An insurer's investment-account application service; its own namespace
    // stands in until its client is built.
    {"FMWebService3Soap", "http://fmwebservice3.demonstratie", "http://fmwebservice3.demonstratie/%operationName%",
     "utf-8", DocumentLiteral, V11},
    {"IPromoData", "urn:u_PromoDataIntf-IPromoData", "urn:u_PromoDataIntf-IPromoData#%operationName%", "utf-8",
     RpcEncoded, V11},
    // ING's price tool (its questions are only written, never sent) and the
    // maker's relay that answers them. The price tool's namespace is the
    // demonstration host's (exchange/rates/INGpricetoolInterface.h).
    {"Pricetool", "http://pricetool.ing.demonstratie/ws/2013/07/10", "", "utf-8", DocumentLiteral, V11},
    {"IINGpricetoolProxy", "urn:INGpricetoolIntf-IINGpricetoolProxy",
     "urn:INGpricetoolIntf-IINGpricetoolProxy#%operationName%", "utf-8", RpcEncoded, V11},
};

} // namespace

QByteArray SoapInterfaceT::actie(const QString &anOperatie) const
{
    return QString::fromLatin1(actiePatroon)
        .replace(QStringLiteral("%operationName%"), anOperatie)
        .toUtf8();
}

std::span<const SoapInterfaceT> soapInterfaces()
{
    return kInterfaces;
}

const SoapInterfaceT &soapInterface(const char *aNaam)
{
    for (const SoapInterfaceT &i : kInterfaces)
        if (qstrcmp(i.naam, aNaam) == 0)
            return i;
    throw std::logic_error(std::string("SOAP interface not registered: ") + aNaam);
}

} // namespace soap
