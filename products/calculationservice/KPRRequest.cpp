#include "products/calculationservice/KPRRequest.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"

namespace {

const QString kRegeleinde = QStringLiteral("\r\n");

QString element(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + aNaam
        + QLatin1Char('>') + kRegeleinde;
}

} // namespace

TBaseKPRRequestObject::TBaseKPRRequestObject()
    : fVersie(programmaVersie())
{
}

QString TBaseKPRRequestObject::programmaVersie()
{
    return FileVersionInfoRetrieverT(PlatformPathsT::programFile()).getFileVersionText();
}

QString TBaseKPRRequestObject::GetXML() const
{
    return QLatin1Char('<') + tag() + QLatin1Char('>') + kRegeleinde + element(QStringLiteral("VERSIE"), fVersie)
        + element(QStringLiteral("SERVICEFUNCTIE"), ServiceFunctie()) + eigenschappenXML() + QStringLiteral("</")
        + tag() + QLatin1Char('>') + kRegeleinde;
}

TKPRTekstRequest::TKPRTekstRequest(QString aTag, QString aServiceFunctie)
    : fTag(std::move(aTag))
    , fServiceFunctie(std::move(aServiceFunctie))
{
}

QString TKPRTekstRequest::eigenschappenXML() const
{
    return element(QStringLiteral("XMLINVOER"), XMLInvoer);
}

TKPRTekstRequest kprDeltaLloydORV()
{
    return {QStringLiteral("KPRDeltaLloydORV"), QStringLiteral("AANVRAAG_DELTA_LLOYD_BEREKEN_ORV")};
}

TKPRTekstRequest kprDeltaLloydHSV()
{
    return {QStringLiteral("KPRDeltaLloydHSV"), QStringLiteral("AANVRAAG_DELTA_LLOYD_BEREKEN_HSV")};
}

TKPRTekstRequest kprDelaDlp()
{
    return {QStringLiteral("KPRDELA_DLP"), QStringLiteral("AANVRAAG_DELA_DLP")};
}

TKPRTekstRequest kprReaalCombi()
{
    return {QStringLiteral("KPRReaalCombi"), QStringLiteral("AANVRAAG_REAAL_COMBI")};
}

TKPRTekstRequest kprAllianz()
{
    return {QStringLiteral("KPRAllianz"), QStringLiteral("AANVRAAG_ALLIANZ")};
}

TKPRTekstRequest kprAllianzVersie()
{
    return {QStringLiteral("KPRAllianzVersie"), QStringLiteral("VERSIE_ALLIANZ")};
}

TKPRTekstRequest kprErasmus()
{
    return {QStringLiteral("KPRErasmus"), QStringLiteral("AANVRAAG_ERASMUS")};
}

TKPRTekstRequest kprErasmusORV()
{
    return {QStringLiteral("KPRErasmusORV"), QStringLiteral("AANVRAAG_ERASMUS_BEREKEN_ORV")};
}

TKPRTekstRequest kprNNnormen()
{
    return {QStringLiteral("KPRNNnormen"), QStringLiteral("AANVRAAG_NN_NORMEN")};
}

TKPRTekstRequest kprNNbanksparen()
{
    return {QStringLiteral("KPRNNbanksparen"), QStringLiteral("AANVRAAG_NN_BEREKEN_BS")};
}

TKPRTekstRequest kprNNORV()
{
    return {QStringLiteral("KPRNNORV"), QStringLiteral("AANVRAAG_NN_BEREKEN_ORV")};
}
