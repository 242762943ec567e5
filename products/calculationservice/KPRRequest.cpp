#include "products/calculationservice/KPRRequest.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"

#include <QXmlStreamReader>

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

TKPRTekstRequest::TKPRTekstRequest(QString aTag, QString aServiceFunctie, bool aMetInvoer)
    : fTag(std::move(aTag))
    , fServiceFunctie(std::move(aServiceFunctie))
    , fMetInvoer(aMetInvoer)
{
}

bool KPRIsElementInhoud(const QString &aTekst)
{
    if (!aTekst.contains(QLatin1Char('<')))
        return false;
    QXmlStreamReader r(QStringLiteral("<i>") + aTekst + QStringLiteral("</i>"));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isProcessingInstruction() || r.isDTD())
            return false;
    }
    return !r.hasError();
}

QString TKPRTekstRequest::eigenschappenXML() const
{
    if (!fMetInvoer)
        return QString();
    if (KPRIsElementInhoud(XMLInvoer))
        return QStringLiteral("<XMLINVOER>") + XMLInvoer + QStringLiteral("</XMLINVOER>") + kRegeleinde;
    return element(QStringLiteral("XMLINVOER"), XMLInvoer);
}

namespace {

struct TekstRequestRijT
{
    const char *tag;
    const char *functie;
    bool metInvoer = true;
};

TKPRTekstRequest maak(const TekstRequestRijT &aRij)
{
    return {QString::fromLatin1(aRij.tag), QString::fromLatin1(aRij.functie), aRij.metInvoer};
}

} // namespace

#define KPR_RIJ(naam, ...)                                                                                               \
    TKPRTekstRequest naam() { return maak({__VA_ARGS__}); }

KPR_RIJ(kprDeltaLloydORV, "KPRDeltaLloydORV", "AANVRAAG_DELTA_LLOYD_BEREKEN_ORV")
KPR_RIJ(kprDeltaLloydHSV, "KPRDeltaLloydHSV", "AANVRAAG_DELTA_LLOYD_BEREKEN_HSV")
KPR_RIJ(kprDelaDlp, "KPRDELA_DLP", "AANVRAAG_DELA_DLP")
KPR_RIJ(kprDelaDup, "KPRDELA_DUP", "AANVRAAG_DELA_DUP")
KPR_RIJ(kprReaalLUR, "KPRReaalLUR", "AANVRAAG_REAAL_BEREKEN_LUR")
KPR_RIJ(kprReaalLOR, "KPRReaalLOR", "AANVRAAG_REAAL_BEREKEN_LOR")
KPR_RIJ(kprReaalULR, "KPRReaalULR", "AANVRAAG_REAAL_BEREKEN_ULR")
KPR_RIJ(kprReaalDIL, "KPRReaalDIL", "AANVRAAG_REAAL_BEREKEN_DIL")
KPR_RIJ(kprReaalCombi, "KPRReaalCombi", "AANVRAAG_REAAL_COMBI")
KPR_RIJ(kprAllianz, "KPRAllianz", "AANVRAAG_ALLIANZ")
KPR_RIJ(kprAllianzVersie, "KPRAllianzVersie", "VERSIE_ALLIANZ", false)
KPR_RIJ(kprErasmus, "KPRErasmus", "AANVRAAG_ERASMUS")
KPR_RIJ(kprErasmusORV, "KPRErasmusORV", "AANVRAAG_ERASMUS_BEREKEN_ORV")
KPR_RIJ(kprNNnormen, "KPRNNnormen", "AANVRAAG_NN_NORMEN")
KPR_RIJ(kprNNbanksparen, "KPRNNbanksparen", "AANVRAAG_NN_BEREKEN_BS")
KPR_RIJ(kprNNORV, "KPRNNORV", "AANVRAAG_NN_BEREKEN_ORV")

#undef KPR_RIJ
