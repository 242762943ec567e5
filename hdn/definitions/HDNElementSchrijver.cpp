#include "hdn/definitions/HDNElementSchrijver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

bool isTekstRegel(const QString &aNaam)
{
    static const QSet<QString> namen = {QStringLiteral("TekstRegel"), QStringLiteral("TekstRegel2"),
                                        QStringLiteral("TekstRegel3"), QStringLiteral("TekstRegel4"),
                                        QStringLiteral("TekstRegel5")};
    return namen.contains(aNaam);
}

// Dossier texts may hold characters that XML 1.0 cannot carry; they are
// left out so that the message stays well-formed.
QString xmlTekst(const QString &aTekst)
{
    QString uit;
    uit.reserve(aTekst.size());
    for (const QChar teken : aTekst) {
        const char16_t c = teken.unicode();
        if (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF))
            uit.append(teken);
    }
    return uit;
}

bool wordtGeschreven(const HDNVeldT &aVeld)
{
    return !aVeld.Weglaten && aVeld.Waarde.isGezet();
}

void schrijfVeld(QDomDocument &aDocument, const HDNVeldT &aVeld, QDomElement &anOuder)
{
    QDomElement element = aDocument.createElement(aVeld.Naam);
    if (aVeld.IsReferentie && isTekstRegel(aVeld.Naam)) {
        element.setAttribute(QStringLiteral("Regelnummer"), xmlTekst(aVeld.Regelnummer));
        element.appendChild(aDocument.createTextNode(xmlTekst(aVeld.Waarde.tekst())));
    } else if (aVeld.IsReferentie) {
        element.setAttribute(QStringLiteral("IDREF"), xmlTekst(aVeld.Waarde.tekst()));
    } else {
        const QString tekst = xmlTekst(aVeld.Waarde.tekst());
        if (!tekst.isEmpty())
            element.appendChild(aDocument.createTextNode(tekst));
    }
    anOuder.appendChild(element);
}

// One child of an entity in writing order.
struct KindT
{
    int positie;
    const HDNVeldT *veld;
    const HDNEntiteitT *entiteit;
};

bool schrijfKinderen(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit, QDomElement &anElement);

QDomElement maakElement(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit)
{
    QDomElement element = aDocument.createElement(anEntiteit.Naam);
    if (anEntiteit.Genummerd) {
        element.setAttribute(QStringLiteral("Volgnummer"), QString::number(anEntiteit.Volgnummer));
        if (anEntiteit.Naam == QLatin1String("PartijNAWData"))
            element.setAttribute(QStringLiteral("ID"), QStringLiteral("ref") + QString::number(anEntiteit.Volgnummer));
    }
    return element;
}

// Writes the children; true when at least one was written.
bool schrijfKinderen(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit, QDomElement &anElement)
{
    std::vector<KindT> kinderen;
    for (const auto &item : anEntiteit.Velden)
        kinderen.push_back({item.second->Positie, item.second.get(), nullptr});
    for (const auto &item : anEntiteit.Entiteiten)
        kinderen.push_back({item.second->Positie, nullptr, item.second.get()});
    std::stable_sort(kinderen.begin(), kinderen.end(),
                     [](const KindT &a, const KindT &b) { return a.positie < b.positie; });

    bool geschreven = false;
    for (const KindT &kind : kinderen) {
        if (kind.veld) {
            if (wordtGeschreven(*kind.veld)) {
                schrijfVeld(aDocument, *kind.veld, anElement);
                geschreven = true;
            }
            continue;
        }
        if (!kind.entiteit->Opnemen)
            continue;
        QDomElement sub = maakElement(aDocument, *kind.entiteit);
        if (schrijfKinderen(aDocument, *kind.entiteit, sub)) {
            anElement.appendChild(sub);
            geschreven = true;
        }
    }
    return geschreven;
}

} // namespace

QDomElement SchrijfHDNEntiteit(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit, QDomNode &aOuder)
{
    QDomElement element = maakElement(aDocument, anEntiteit);
    schrijfKinderen(aDocument, anEntiteit, element);
    aOuder.appendChild(element);
    return element;
}
