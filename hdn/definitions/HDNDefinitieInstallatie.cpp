#include "hdn/definitions/HDNDefinitieInstallatie.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {

const QString kGemaaktDoor = QStringLiteral("gemaaktDoor");
const QString kTarvo = QStringLiteral("Tarvo");

int versieAttribuut(const QDomElement &anElement, const QString &aNaam, int aStandaard)
{
    bool ok = false;
    const int waarde = anElement.attribute(aNaam).toInt(&ok);
    return ok ? waarde : aStandaard;
}

// Leaves out the element children outside the version, recursively.
void filterVersie(QDomElement &anElement, int aVersie)
{
    for (QDomElement kind = anElement.firstChildElement(); !kind.isNull();) {
        QDomElement volgende = kind.nextSiblingElement();
        const int vanaf = versieAttribuut(kind, QStringLiteral("vanafVersie"), 0);
        const int tot = versieAttribuut(kind, QStringLiteral("totVersie"), 1 << 30);
        if (aVersie < vanaf || aVersie > tot) {
            anElement.removeChild(kind);
        } else {
            kind.removeAttribute(QStringLiteral("vanafVersie"));
            kind.removeAttribute(QStringLiteral("totVersie"));
            filterVersie(kind, aVersie);
        }
        kind = volgende;
    }
}

QByteArray leesBestand(const QString &aPad)
{
    QFile file(aPad);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(hdn::MyXMLT::kMaxBestandsGrootte);
}

} // namespace

QString ZoekHDNBestand(const QString &aMap, const QString &aNaam)
{
    const QDir map(aMap);
    if (QFileInfo(map.filePath(aNaam)).isFile())
        return map.filePath(aNaam);
    const QStringList namen = map.entryList(QDir::Files);
    for (const QString &naam : namen)
        if (naam.compare(aNaam, Qt::CaseInsensitive) == 0)
            return map.filePath(naam);
    return QString();
}

const std::vector<HDNDefinitieDoelT> &HDNDefinitieDoelen()
{
    static const std::vector<HDNDefinitieDoelT> doelen = [] {
        std::vector<HDNDefinitieDoelT> lijst;
        for (int versie : {32, 41, 42, 43, 44, 45, 46, 62, 70, 90, 91, 100, 111, 140, 150})
            lijst.push_back({HDNBerichtSoortT::AX, versie, QStringLiteral("HDN%1-AX-BR.xml").arg(versie)});
        for (int versie : {70, 80, 90, 110, 111, 150})
            lijst.push_back({HDNBerichtSoortT::LX, versie, QStringLiteral("HDN%1-LX-BR.xml").arg(versie)});
        lijst.push_back({HDNBerichtSoortT::LX, 150, QStringLiteral("HDN-LX-BR.xml")});
        for (int versie : {70, 80})
            lijst.push_back({HDNBerichtSoortT::TX, versie, QStringLiteral("HDN%1-TX-BR.xml").arg(versie)});
        return lijst;
    }();
    return doelen;
}

QByteArray HDNDefinitieBron(HDNBerichtSoortT aSoort)
{
    QFile bron(QStringLiteral(":/hdn/%1.xml").arg(HDNBerichtSoortTekst(aSoort)));
    if (!bron.open(QIODevice::ReadOnly))
        return QByteArray();
    return bron.readAll();
}

QByteArray MaakHDNDefinitie(const QByteArray &aBron, HDNBerichtSoortT aSoort, int aVersie)
{
    QDomDocument document;
    if (!document.setContent(aBron))
        return QByteArray();
    QDomElement root = document.documentElement();
    filterVersie(root, aVersie);
    root.setAttribute(QStringLiteral("bericht"), HDNBerichtSoortTekst(aSoort));
    root.setAttribute(QStringLiteral("versie"), QString::number(aVersie));
    root.setAttribute(kGemaaktDoor, kTarvo);

    QDomDocument uit;
    uit.appendChild(uit.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    uit.appendChild(uit.importNode(root, true));
    return uit.toByteArray(2);
}

bool IsEigenHDNDefinitie(const QString &aPad)
{
    QDomDocument document;
    if (!document.setContent(leesBestand(aPad)))
        return false;
    return document.documentElement().attribute(kGemaaktDoor) == kTarvo;
}

namespace {

// The files made from the compiled-in sources, by file name; made once.
const QHash<QString, QByteArray> &eigenDefinities()
{
    static const QHash<QString, QByteArray> gemaakt = [] {
        QHash<QString, QByteArray> lijst;
        QByteArray bronnen[3];
        for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen()) {
            QByteArray &bron = bronnen[int(doel.soort)];
            if (bron.isEmpty())
                bron = HDNDefinitieBron(doel.soort);
            lijst.insert(doel.bestand, MaakHDNDefinitie(bron, doel.soort, doel.versie));
        }
        return lijst;
    }();
    return gemaakt;
}

} // namespace

QStringList InstalleerHDNDefinities(const QString &aMap)
{
    QStringList problemen;
    if (!QDir().mkpath(aMap))
        return {QStringLiteral("De map voor de HDN-definities %1 kan niet worden gemaakt.").arg(aMap)};

    for (const HDNDefinitieDoelT &doel : HDNDefinitieDoelen()) {
        const QByteArray inhoud = eigenDefinities().value(doel.bestand);
        if (inhoud.isEmpty()) {
            problemen << QStringLiteral("De meegeleverde HDN-definitie %1 is onleesbaar.").arg(HDNBerichtSoortTekst(doel.soort));
            continue;
        }
        // Found without regard to case: a published file under another
        // spelling is still the file the choice takes.
        const QString bestaand = ZoekHDNBestand(aMap, doel.bestand);
        if (!bestaand.isEmpty() && (!IsEigenHDNDefinitie(bestaand) || leesBestand(bestaand) == inhoud))
            continue;
        QSaveFile file(bestaand.isEmpty() ? QDir(aMap).filePath(doel.bestand) : bestaand);
        if (!file.open(QIODevice::WriteOnly) || file.write(inhoud) != inhoud.size() || !file.commit())
            problemen << QStringLiteral("De HDN-definitie %1 kan niet worden geschreven: %2")
                             .arg(file.fileName(), file.errorString());
    }
    return problemen;
}
