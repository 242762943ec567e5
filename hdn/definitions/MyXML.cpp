#include "hdn/definitions/MyXML.h"

#include "hdn/definitions/HDNElementSchrijver.h"

#include <QFile>

namespace hdn {

MyXMLT::MyXMLT(const QString &aKantoorId, HDNMeldingT aMelding)
    : fKantoorId(aKantoorId), fMelding(std::move(aMelding))
{
}

MyXMLT::~MyXMLT() = default;

void MyXMLT::LaadBestand(const QString &aPad)
{
    fDocument.clear();
    QFile file(aPad);
    if (!file.exists())
        throw EMyXMLFout(QStringLiteral("het bestand bestaat niet"));
    if (!file.open(QIODevice::ReadOnly))
        throw EMyXMLFout(QStringLiteral("het bestand kan niet worden gelezen (%1)").arg(file.errorString()));
    if (file.size() > kMaxBestandsGrootte)
        throw EMyXMLFout(QStringLiteral("het bestand is te groot (%1 bytes)").arg(file.size()));
    const QByteArray inhoud = file.read(kMaxBestandsGrootte + 1);
    QDomDocument document;
    QString fout;
    int regel = 0;
    int kolom = 0;
    if (!document.setContent(inhoud, &fout, &regel, &kolom))
        throw EMyXMLFout(QStringLiteral("geen geldige XML: %1 (regel %2, kolom %3)").arg(fout).arg(regel).arg(kolom));
    if (!document.doctype().name().isEmpty())
        throw EMyXMLFout(QStringLiteral("het bestand bevat een documenttype-declaratie; die wordt niet gelezen"));
    if (document.documentElement().isNull())
        throw EMyXMLFout(QStringLiteral("het bestand heeft geen documentelement"));
    fDocument = document;
}

QDomElement MyXMLT::WriteEntiteit(const HDNEntiteitT &anEntiteit, QDomNode &aOuder)
{
    return SchrijfHDNEntiteit(fDocument, anEntiteit, aOuder);
}

void MyXMLT::Melding(const QString &aTekst) const
{
    if (fMelding)
        fMelding(aTekst);
}

} // namespace hdn
