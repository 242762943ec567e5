#include "exchange/creditcheck/EDRServiceTypes.h"

#include "products/calculationservice/SoapInterfaces.h"

#include <QTextStream>

#include <array>
#include <span>

namespace {

using soap::WaardeT;

// The fields a request may carry, in the order any request writes them.
enum VeldT : unsigned
{
    vGebruiker = 1u << 0, // Username, Password
    vOrderNo = 1u << 1,
    vWorkflowID = 1u << 2,
    vRequestData = 1u << 3,
    vBijlage = 1u << 4, // attachmentType, Filename, Content
};

enum class ResultaatSoortT
{
    Geen,
    Fragment,
    Boolean,
    Bestand,
};

struct OperatieRijT
{
    EdrWorksOperatieT operatie;
    const char *naam;
    unsigned velden;
    ResultaatSoortT resultaat;
};

constexpr std::array<OperatieRijT, 8> kOperaties{{
    {EdrWorksOperatieT::CreditCheck, "CreditCheck", vGebruiker | vRequestData, ResultaatSoortT::Fragment},
    {EdrWorksOperatieT::DemoCreditCheck, "DemoCreditCheck", vGebruiker | vRequestData, ResultaatSoortT::Fragment},
    {EdrWorksOperatieT::PreCheck, "PreCheck", vGebruiker | vRequestData, ResultaatSoortT::Fragment},
    {EdrWorksOperatieT::CreateInvoice, "CreateInvoice", vGebruiker | vRequestData, ResultaatSoortT::Fragment},
    {EdrWorksOperatieT::UpdateInvoice, "UpdateInvoice", vGebruiker | vOrderNo | vRequestData,
     ResultaatSoortT::Fragment},
    {EdrWorksOperatieT::AddAttachment, "AddAttachment", vGebruiker | vOrderNo | vBijlage, ResultaatSoortT::Geen},
    {EdrWorksOperatieT::FirstTermPayed, "FirstTermPayed", vGebruiker | vWorkflowID, ResultaatSoortT::Boolean},
    {EdrWorksOperatieT::GetCKContract, "GetCKContract", vGebruiker | vWorkflowID, ResultaatSoortT::Bestand},
}};

const OperatieRijT &rij(EdrWorksOperatieT anOperatie)
{
    return kOperaties.at(static_cast<std::size_t>(anOperatie));
}

constexpr std::array<const char *, 5> kAttachmentNamen{
    "CustomerProfile", "OrderConfirmation", "TermsConditions", "CopyID", "ProofOfIncome",
};

// Document kind (index) to attachment type.
constexpr std::array<AttachmentTypeT, 6> kDocumentsoortBijlage{
    AttachmentTypeT::CopyID,          AttachmentTypeT::CopyID,          AttachmentTypeT::ProofOfIncome,
    AttachmentTypeT::OrderConfirmation, AttachmentTypeT::CustomerProfile, AttachmentTypeT::TermsConditions,
};

constexpr std::array<const char *, 3> kTellerOperaties{"AddEDRprecheck", "AddEDRcreditcheck", "AddEDRinvoice"};

const soap::SoapInterfaceT &edrWorks()
{
    return soap::soapInterface("EdrWorksSoap");
}

const soap::SoapInterfaceT &teller()
{
    return soap::soapInterface("IEDRwebteller");
}

// The markup of an element's child elements (the answer document inside a
// result field).
QString inhoudVan(const QDomElement &anElement)
{
    QString tekst;
    QTextStream s(&tekst);
    for (QDomNode n = anElement.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement())
            n.save(s, -1);
    return tekst;
}

} // namespace

QString AttachmentTypeNaam(AttachmentTypeT aType)
{
    return QString::fromLatin1(kAttachmentNamen.at(static_cast<std::size_t>(aType)));
}

std::optional<AttachmentTypeT> AttachmentTypeVanNaam(const QString &aNaam)
{
    for (std::size_t i = 0; i < kAttachmentNamen.size(); ++i)
        if (aNaam == QLatin1String(kAttachmentNamen[i]))
            return static_cast<AttachmentTypeT>(i);
    return std::nullopt;
}

QString EdrWorksOperatieNaam(EdrWorksOperatieT anOperatie)
{
    return QString::fromLatin1(rij(anOperatie).naam);
}

QString EdrWorksAntwoordNaam(EdrWorksOperatieT anOperatie)
{
    return EdrWorksOperatieNaam(anOperatie) + QStringLiteral("Response");
}

QString EdrWorksResultaatNaam(EdrWorksOperatieT anOperatie)
{
    return rij(anOperatie).resultaat == ResultaatSoortT::Geen ? QString()
                                                               : EdrWorksOperatieNaam(anOperatie) + QStringLiteral("Result");
}

WaardeT EdrWorksBody(const EdrWorksVerzoekT &v)
{
    const QString ns = edrWorks().namespaceUri();
    const unsigned velden = rij(v.operatie).velden;
    WaardeT body = WaardeT::letterlijk(EdrWorksOperatieNaam(v.operatie), QString(), ns);
    const auto tekst = [&](const char *aNaam, const QString &aWaarde) {
        if (!aWaarde.isEmpty())
            body.voegToe(WaardeT::letterlijk(QString::fromLatin1(aNaam), aWaarde, ns));
    };
    const auto getal = [&](const char *aNaam, int aWaarde) {
        body.voegToe(WaardeT::letterlijk(QString::fromLatin1(aNaam), QString::number(aWaarde), ns));
    };
    if (velden & vGebruiker) {
        tekst("Username", v.username);
        tekst("Password", v.password);
    }
    if (velden & vOrderNo)
        getal("OrderNo", v.nummer);
    if (velden & vWorkflowID)
        getal("WorkflowID", v.nummer);
    if ((velden & vRequestData) && !v.requestData.isEmpty())
        body.voegToe(WaardeT::fragment(QStringLiteral("RequestData"), v.requestData, ns));
    if (velden & vBijlage) {
        body.voegToe(WaardeT::letterlijk(QStringLiteral("attachmentType"), AttachmentTypeNaam(v.attachmentType), ns));
        tekst("Filename", v.filename);
        // Literal style: base64 text without a type.
        body.voegToe(WaardeT::letterlijk(QStringLiteral("Content"), QString::fromLatin1(v.content.toBase64()), ns));
    }
    return body;
}

QByteArray EdrWorksBericht(const EdrWorksVerzoekT &aVerzoek)
{
    return soap::documentVerzoek(EdrWorksBody(aVerzoek), edrWorks().versie);
}

QByteArray EdrWorksActie(EdrWorksOperatieT anOperatie)
{
    return edrWorks().actie(EdrWorksOperatieNaam(anOperatie));
}

EdrWorksAntwoordT LeesEdrWorksAntwoord(EdrWorksOperatieT anOperatie, const QDomElement &aResponse)
{
    EdrWorksAntwoordT a;
    if (aResponse.isNull() || aResponse.localName() != EdrWorksAntwoordNaam(anOperatie))
        return a;
    const QDomElement resultaat = soap::kindNaam(aResponse, EdrWorksResultaatNaam(anOperatie));
    switch (rij(anOperatie).resultaat) {
    case ResultaatSoortT::Fragment:
        a.resultaat = inhoudVan(resultaat);
        break;
    case ResultaatSoortT::Boolean:
        a.betaald = soap::janee(resultaat);
        break;
    case ResultaatSoortT::Bestand:
        a.bestand = soap::bytesVan(resultaat);
        a.sName = soap::kindNaam(aResponse, QStringLiteral("sName")).text();
        break;
    case ResultaatSoortT::Geen:
        break;
    }
    return a;
}

QString EDRwebtellerOperatieNaam(EDRwebtellerOperatieT anOperatie)
{
    return QString::fromLatin1(kTellerOperaties.at(static_cast<std::size_t>(anOperatie)));
}

QByteArray EDRwebtellerBericht(const EDRwebtellerTellingT &t)
{
    const auto tekst = [](const char *aNaam, const QString &aWaarde) {
        return WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde, QStringLiteral("string"));
    };
    const auto getal = [](const char *aNaam, int aWaarde) {
        return WaardeT::xsd(QString::fromLatin1(aNaam), QString::number(aWaarde), QStringLiteral("int"));
    };
    const auto janee = [](const char *aNaam, bool aWaarde) {
        return WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde ? QStringLiteral("true") : QStringLiteral("false"),
                            QStringLiteral("boolean"));
    };
    std::vector<WaardeT> p;
    switch (t.operatie) {
    case EDRwebtellerOperatieT::AddEDRprecheck:
        break;
    case EDRwebtellerOperatieT::AddEDRcreditcheck:
        p = {tekst("Tarvolic", t.tarvolic), tekst("EDRusername", t.edrUsername), getal("bedrag", t.bedrag),
             janee("Demo", t.vlag)};
        break;
    case EDRwebtellerOperatieT::AddEDRinvoice:
        p = {tekst("Tarvolic", t.tarvolic), tekst("EDRusername", t.edrUsername), getal("bedrag", t.bedrag),
             getal("maanden", t.maanden),   tekst("EDRworksID", t.edrWorksId),   janee("Update", t.vlag)};
        break;
    }
    return soap::rpcVerzoek(teller().namespaceUri(), EDRwebtellerOperatieNaam(t.operatie), p, teller().versie);
}

QByteArray EDRwebtellerActie(EDRwebtellerOperatieT anOperatie)
{
    return teller().actie(EDRwebtellerOperatieNaam(anOperatie));
}

AttachmentTypeT AttachmentTypeVoor(int aDocumentsoort)
{
    if (aDocumentsoort < 0 || aDocumentsoort >= static_cast<int>(kDocumentsoortBijlage.size()))
        return AttachmentTypeT::CopyID;
    return kDocumentsoortBijlage[static_cast<std::size_t>(aDocumentsoort)];
}
