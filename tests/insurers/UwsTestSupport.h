#pragma once

// The universal calculation service as a fake that lives in the test: it
// keeps what each module sent and answers what the test gives it. Helpers
// read a sent request and write the service's answer envelope.

#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace uwstest {

class NepUwsT
{
public:
    NepUwsT()
        : fScope([this](const IKPRRequest &aRequest) {
            functies << aRequest.ServiceFunctie();
            verzoeken << aRequest.GetXML();
            return TKPRResultaat(succes, succes ? QStringLiteral("Succes!") : melding, antwoord);
        })
    {
    }

    // The answer of every call.
    QString antwoord;
    bool succes = true;
    QString melding;

    QStringList functies;
    QStringList verzoeken;

    // The XMLInvoer the last request carried, exactly as the module set it:
    // the markup of an input document, or the unescaped text.
    QString invoer() const
    {
        if (verzoeken.isEmpty())
            return QString();
        const QString &v = verzoeken.last();
        const qsizetype open = v.indexOf(QStringLiteral("<XMLINVOER>"));
        const qsizetype sluit = v.lastIndexOf(QStringLiteral("</XMLINVOER>"));
        if (open < 0 || sluit < open)
            return QString();
        const QString inhoud = v.mid(open + 11, sluit - open - 11);
        if (inhoud.contains(QLatin1Char('<')))
            return inhoud;
        QDomDocument doc;
        doc.setContent(QStringLiteral("<i>") + inhoud + QStringLiteral("</i>"));
        return doc.documentElement().text();
    }

    // The last request as a document (an empty one before any call).
    QDomDocument laatste() const
    {
        QDomDocument doc;
        if (!verzoeken.isEmpty())
            doc.setContent(verzoeken.last());
        return doc;
    }

private:
    ScopedKPRUitvoerderT fScope;
};

// The element at a path of names below an element ("DOSSIER/PARTIJ[1]/VOLGNUM":
// "[n]" picks the n-th of that name, counting from 0).
inline QDomElement element(const QDomElement &aVan, const QString &aPad)
{
    QDomElement e = aVan;
    for (QString deel : aPad.split(QLatin1Char('/'))) {
        int index = 0;
        const qsizetype haak = deel.indexOf(QLatin1Char('['));
        if (haak > 0) {
            index = deel.mid(haak + 1).chopped(1).toInt();
            deel = deel.left(haak);
        }
        e = e.firstChildElement(deel);
        for (int n = 0; n < index && !e.isNull(); ++n)
            e = e.nextSiblingElement(deel);
    }
    return e;
}

inline QString tekst(const QDomDocument &aDoc, const QString &aPad)
{
    return element(aDoc.documentElement(), aPad).text();
}

inline int aantal(const QDomElement &aOuder, const QString &aNaam)
{
    int n = 0;
    for (QDomElement e = aOuder.firstChildElement(aNaam); !e.isNull(); e = e.nextSiblingElement(aNaam))
        ++n;
    return n;
}

// The service's answer envelope around a result document, with errors.
inline QString envelop(const QString &aResultaat, const QStringList &aFouten = {})
{
    QString uit = QStringLiteral("<UWSAntwoord><UWSResult>") + aResultaat
        + QStringLiteral("</UWSResult><Errors><ErrorCount>%1</ErrorCount>").arg(aFouten.size());
    for (const QString &f : aFouten)
        uit += QStringLiteral("<Error>") + f.toHtmlEscaped() + QStringLiteral("</Error>");
    return uit + QStringLiteral("</Errors></UWSAntwoord>");
}

} // namespace uwstest
