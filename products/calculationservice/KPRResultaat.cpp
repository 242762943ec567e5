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

QDomElement TKPRResultaat::wortel(QDomDocument &aDoc, QString &aFout) const
{
    QString reden;
    int regel = 0;
    if (!aDoc.setContent(fData, &reden, &regel)) {
        aFout = fData.trimmed().isEmpty() ? QStringLiteral("het antwoord is leeg")
                                          : QStringLiteral("%1 (regel %2)").arg(reden).arg(regel);
        return {};
    }
    return aDoc.documentElement();
}

// The first failure stays the message: a reader that fails on the empty data
// of a call that already failed (service down, fault) keeps its reason.
void TKPRResultaat::faal(const char *aLezer, const QString &aReden)
{
    if (!fSuccess)
        return;
    fSuccess = false;
    fMessage = QStringLiteral("Exception in TKPRResultaat.") + QLatin1String(aLezer) + QStringLiteral(": ") + aReden;
}

std::optional<QDomDocument> TKPRResultaat::AsXML()
{
    QDomDocument doc;
    QString fout;
    if (!doc.setContent(fData, &fout)) {
        faal("GetAsXML", fout);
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
        faal("GetAsXML", fout);
        return std::nullopt;
    }
    return uit;
}

int TKPRResultaat::ErrorCount()
{
    QDomDocument doc;
    QString fout;
    const QDomElement errors = wortel(doc, fout).firstChildElement(QStringLiteral("Errors"));
    if (!fout.isEmpty() || errors.isNull()) {
        faal("GetErrorCount", fout.isEmpty() ? QStringLiteral("het antwoord heeft geen Errors") : fout);
        return -1;
    }
    const QDomElement aantal = errors.firstChildElement(QStringLiteral("ErrorCount"));
    if (aantal.isNull())
        return -1;
    bool ok = false;
    const int n = aantal.text().trimmed().toInt(&ok);
    if (!ok) {
        faal("GetErrorCount", QStringLiteral("'%1' is geen geldig getal").arg(aantal.text()));
        return -1;
    }
    return n;
}

std::optional<QStringList> TKPRResultaat::Errors()
{
    QDomDocument doc;
    QString fout;
    const QDomElement errors = wortel(doc, fout).firstChildElement(QStringLiteral("Errors"));
    if (!fout.isEmpty() || errors.isNull()) {
        faal("GetErrors", fout.isEmpty() ? QStringLiteral("het antwoord heeft geen Errors") : fout);
        return std::nullopt;
    }
    QStringList lijst;
    for (QDomElement e = errors.firstChildElement(QStringLiteral("Error")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Error")))
        lijst << e.text();
    return lijst;
}

QString TKPRResultaat::FirstError()
{
    const std::optional<QStringList> lijst = Errors();
    return !lijst || lijst->isEmpty() ? QString() : lijst->first();
}
