#include "insurers/goudse/Risicoprofiel.h"

#include <QTextStream>

namespace goudse::profiel {

QDomElement KnoopT::kind(const char *aNaam) const
{
    const QString naam = QLatin1String(aNaam);
    QDomElement e = fElement.firstChildElement(naam);
    if (e.isNull()) {
        e = fElement.ownerDocument().createElement(naam);
        QDomElement ouder = fElement;
        ouder.appendChild(e);
    }
    return e;
}

QString KnoopT::tekst(const char *aNaam) const
{
    return kind(aNaam).text();
}

void KnoopT::zetTekst(const char *aNaam, const QString &aTekst) const
{
    QDomElement e = kind(aNaam);
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(aTekst));
}

int KnoopT::geheel(const char *aNaam) const
{
    return tekst(aNaam).trimmed().toInt();
}

void KnoopT::zetGeheel(const char *aNaam, int aWaarde) const
{
    zetTekst(aNaam, QString::number(aWaarde));
}

int KnoopT::aantal(const char *anItem) const
{
    int n = 0;
    for (QDomElement e = fElement.firstChildElement(QLatin1String(anItem)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(anItem)))
        ++n;
    return n;
}

QDomElement KnoopT::item(const char *anItem, int anIndex) const
{
    QDomElement e = fElement.firstChildElement(QLatin1String(anItem));
    for (int i = 0; i < anIndex && !e.isNull(); ++i)
        e = e.nextSiblingElement(QLatin1String(anItem));
    return e;
}

QDomElement KnoopT::voegToe(const char *anItem) const
{
    QDomElement e = fElement.ownerDocument().createElement(QLatin1String(anItem));
    QDomElement ouder = fElement;
    ouder.appendChild(e);
    return e;
}

QDomElement KnoopT::voegIn(const char *anItem, int anIndex) const
{
    const QDomElement voor = item(anItem, anIndex);
    if (voor.isNull())
        return voegToe(anItem);
    QDomElement e = fElement.ownerDocument().createElement(QLatin1String(anItem));
    QDomElement ouder = fElement;
    ouder.insertBefore(e, voor);
    return e;
}

RisicoprofielT RisicoprofielT::nieuw()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement e = doc.createElement(QStringLiteral("Risicoprofiel"));
    doc.appendChild(e);
    return RisicoprofielT(doc, e);
}

std::optional<RisicoprofielT> RisicoprofielT::lees(const QString &aTekst)
{
    QDomDocument doc;
    if (!doc.setContent(aTekst))
        return std::nullopt;
    const QDomElement e = doc.documentElement();
    if (e.tagName() != QLatin1String("Risicoprofiel"))
        return std::nullopt;
    return RisicoprofielT(doc, e);
}

QString RisicoprofielT::markup() const
{
    QString uit;
    QTextStream s(&uit);
    fElement.save(s, -1);
    return uit;
}

} // namespace goudse::profiel
