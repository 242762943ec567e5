#include "products/calculationservice/KPRResultaat.h"

#include <QTextStream>

namespace {

QDomElement eerste(const QDomDocument &aDoc, const QString &aNaam)
{
    const QDomNodeList lijst = aDoc.elementsByTagName(aNaam);
    return lijst.isEmpty() ? QDomElement() : lijst.at(0).toElement();
}

} // namespace

TKPRResultaat::TKPRResultaat(bool aSuccess, QString aMessage, QString aData)
    : fSuccess(aSuccess)
    , fMessage(std::move(aMessage))
    , fData(std::move(aData))
{
}

std::optional<QDomDocument> TKPRResultaat::envelop() const
{
    QDomDocument doc;
    if (!doc.setContent(fData))
        return std::nullopt;
    return doc;
}

std::optional<QDomDocument> TKPRResultaat::AsXML()
{
    QDomDocument doc;
    QString fout;
    if (!doc.setContent(fData, &fout)) {
        fSuccess = false;
        fMessage = QStringLiteral("Exception in TKPRResultaat.GetAsXML: ") + fout;
        return std::nullopt;
    }
    const QDomElement result = eerste(doc, QStringLiteral("UWSResult"));
    const QDomElement inhoud = result.firstChildElement();
    if (inhoud.isNull())
        return std::nullopt;
    // Read again on its own with its namespaces, which the modules look up.
    QString tekst;
    QTextStream stroom(&tekst);
    inhoud.save(stroom, 0);
    QDomDocument uit;
    if (!uit.setContent(tekst, true, &fout)) {
        fSuccess = false;
        fMessage = QStringLiteral("Exception in TKPRResultaat.GetAsXML: ") + fout;
        return std::nullopt;
    }
    return uit;
}

int TKPRResultaat::ErrorCount() const
{
    const std::optional<QDomDocument> doc = envelop();
    if (!doc)
        return -1;
    const QDomElement errors = eerste(*doc, QStringLiteral("Errors"));
    const QDomElement aantal = errors.firstChildElement(QStringLiteral("ErrorCount"));
    if (aantal.isNull())
        return -1;
    bool ok = false;
    const int n = aantal.text().trimmed().toInt(&ok);
    return ok ? n : -1;
}

QStringList TKPRResultaat::Errors() const
{
    QStringList lijst;
    const std::optional<QDomDocument> doc = envelop();
    if (!doc)
        return lijst;
    const QDomElement errors = eerste(*doc, QStringLiteral("Errors"));
    for (QDomElement e = errors.firstChildElement(QStringLiteral("Error")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Error")))
        lijst << e.text();
    return lijst;
}

QString TKPRResultaat::FirstError() const
{
    const QStringList lijst = Errors();
    return lijst.isEmpty() ? QString() : lijst.first();
}
