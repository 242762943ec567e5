#include "hdn/exchange/HDNOfferteDoorsturen.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNEnvelop.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/incoming/HDNDossierSlot.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/databases/HypotheekDatabase.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace OfferteDoorsturenTeksten;

namespace {

constexpr int kStatusOfferteDoorgestuurd = 94;

[[noreturn]] void weigerDoorsturen(const QString &aReden) { throw ETarvoError(aReden); }

QByteArray leesTeDoorsturen(const QString &aPad)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly))
        weigerDoorsturen(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(aPad) +
               QStringLiteral(" kan niet worden gelezen: ") + bestand.errorString());
    return bestand.readAll();
}

void zetKopTekst(QDomElement &anElement, const QString &aTekst)
{
    while (!anElement.firstChild().isNull())
        anElement.removeChild(anElement.firstChild());
    anElement.appendChild(anElement.ownerDocument().createTextNode(aTekst));
}

QStringList wachtendeDoorzendingen(const QString &aMap)
{
    QFile bestand(QDir(aMap).filePath(kWachtBestand));
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList namen;
    for (const QByteArray &regel : bestand.readAll().split('\n')) {
        const QString naam = QString::fromUtf8(regel).trimmed();
        if (PlatformPathsT::isPlainFileName(naam))
            namen << naam;
    }
    return namen;
}

void bewaarWachtendeDoorzendingen(const QString &aMap, const QStringList &someNamen)
{
    const QString pad = QDir(aMap).filePath(kWachtBestand);
    if (someNamen.isEmpty()) {
        QFile::remove(pad);
        return;
    }
    QSaveFile bestand(pad);
    const QByteArray inhoud = (someNamen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Text) || bestand.write(inhoud) != inhoud.size() ||
        !bestand.commit())
        weigerDoorsturen(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad) +
               QStringLiteral(" kan niet worden geschreven: ") + bestand.errorString());
}

// One forwarding's status on the dossier, under its lock.
SlotUitkomstT legDoorzendStatusVast(HypotheekDatabaseT &aDatabase, const QString &aHypotheekId, const QString &aGebruiker,
                            const QString &aKopieNaam)
{
    return BewerkOnderSlot(aDatabase, aHypotheekId, aGebruiker, [&](NewDossierDataT &aDossier) {
        WijzigHDNStatus(aDossier, kStatusOfferteDoorgestuurd, aKopieNaam);
        return true;
    });
}

} // namespace

QString VrijeKopieNaam(const QString &aMap, const QString &aNaam, const QStringList &someAndereMappen)
{
    const auto bezet = [&](const QString &aKandidaat) {
        if (QFileInfo::exists(QDir(aMap).filePath(aKandidaat)))
            return true;
        for (const QString &map : someAndereMappen)
            if (QFileInfo::exists(QDir(map).filePath(aKandidaat)))
                return true;
        return false;
    };
    for (int i = 0;; ++i) {
        const QString kandidaat = QString::number(i) + QLatin1Char('_') + aNaam;
        if (!bezet(kandidaat))
            return kandidaat;
    }
}

QByteArray HerschrijfOfferteKop(const QByteArray &anOfferte, const OfferteKopT &aKop)
{
    if (const QString bezwaar = hdn_xml::xmlBezwaar(anOfferte); !bezwaar.isEmpty())
        weigerDoorsturen(kOntbreekt + bezwaar + QLatin1Char('.'));
    QDomDocument document;
    if (!document.setContent(anOfferte))
        weigerDoorsturen(kOntbreekt + QStringLiteral("het bestand is geen geldige XML."));
    QDomElement header = document.documentElement().firstChildElement(QStringLiteral("Header"));
    if (header.isNull())
        weigerDoorsturen(kOntbreekt + QStringLiteral("Header ontbreekt."));
    const std::pair<const char *, QString> velden[] = {
        {"VerzenderNrHDN", aKop.verzenderNrHDN},
        {"VerzenderNaam", aKop.verzenderNaam.left(kVerzenderNaamLengte)},
        {"OntvangerNrHDN", aKop.ontvangerNrHDN},
        {"OntvangerNaam", aKop.ontvangerNaam},
        {"AanvraagVolgNr", aKop.aanvraagVolgNr},
        {"AanvraagVersie", aKop.aanvraagVersie},
    };
    // Every element is looked up before one is changed: a refused copy is
    // never half addressed.
    QList<QDomElement> elementen;
    for (const auto &[naam, waarde] : velden) {
        const QDomElement element = header.firstChildElement(QString::fromLatin1(naam));
        if (element.isNull())
            weigerDoorsturen(kOntbreekt + QString::fromLatin1(naam) + QStringLiteral(" ontbreekt."));
        elementen << element;
    }
    for (qsizetype i = 0; i < elementen.size(); ++i)
        zetKopTekst(elementen[i], velden[i].second);
    return HDNBerichtInhoud(document);
}

OfferteDoorgestuurdT StuurOfferteDoor(const OfferteDoorstuurOpdrachtT &anOpdracht, const DoorsturendKantoorT &aKantoor,
                                      HypotheekDatabaseT &aDatabase, const QString &aGebruiker)
{
    if (!PlatformPathsT::isPlainFileName(anOpdracht.bestandsnaam))
        weigerDoorsturen(QStringLiteral("Ongeldige naam van de offerte: ") + anOpdracht.bestandsnaam);
    if (aKantoor.hdnMap.trimmed().isEmpty())
        weigerDoorsturen(kGeenHDNMap);
    // A copy without its sender's number would come back from the HDN
    // client as undeliverable.
    if (aKantoor.hdnNummer.trimmed().isEmpty())
        weigerDoorsturen(kGeenHDNNummer);
    const QString outMap = HDNClientOutMap(QDir::cleanPath(aKantoor.hdnMap.trimmed()));

    // The copy's text first: a refusal leaves every folder as it was.
    OfferteKopT kop;
    kop.verzenderNrHDN = aKantoor.hdnNummer;
    kop.verzenderNaam = aKantoor.bedrijfsnaam;
    kop.ontvangerNrHDN = QString::number(anOpdracht.ontvangerNr);
    kop.ontvangerNaam = anOpdracht.ontvangerNaam;
    kop.aanvraagVolgNr = anOpdracht.aanvraagVolgNr;
    kop.aanvraagVersie = QString::number(anOpdracht.aanvraagVersie);
    const QByteArray kopie =
        HerschrijfOfferteKop(leesTeDoorsturen(QDir(anOpdracht.map).filePath(anOpdracht.bestandsnaam)), kop);

    MaakHDNMap(anOpdracht.map);
    MaakHDNMap(outMap);
    // Free in the out folder as well: a copy waiting there for the HDN
    // client, from another dossier, is never overwritten.
    OfferteDoorgestuurdT uit;
    uit.kopieNaam = VrijeKopieNaam(anOpdracht.map, anOpdracht.bestandsnaam, {outMap});
    SchrijfHDNBestand(anOpdracht.map, uit.kopieNaam, kopie);

    switch (legDoorzendStatusVast(aDatabase, anOpdracht.hypotheekId, aGebruiker, uit.kopieNaam)) {
    case SlotUitkomstT::Bewerkt:
    case SlotUitkomstT::Ongewijzigd:
        uit.statusVastgelegd = true;
        break;
    case SlotUitkomstT::InGebruik:
        bewaarWachtendeDoorzendingen(anOpdracht.map, wachtendeDoorzendingen(anOpdracht.map) << uit.kopieNaam);
        break;
    case SlotUitkomstT::Onbekend:
        TDebug::Log(QStringLiteral("Dossier %1 niet gevonden; %2 wordt zonder status doorgestuurd")
                        .arg(anOpdracht.hypotheekId, uit.kopieNaam),
                    QStringLiteral("StuurOfferteDoor"));
        break;
    }

    // The message before its envelope: the HDN client never finds a name
    // without its file.
    SchrijfHDNBestand(outMap, uit.kopieNaam, kopie);
    if (!SchrijfEnvelopRegels(outMap, kEnvelop, uit.kopieNaam, kop.ontvangerNrHDN))
        weigerDoorsturen(QStringLiteral("De envelop ") + QDir::toNativeSeparators(QDir(outMap).filePath(kEnvelop)) +
               QStringLiteral(" kan niet worden geschreven."));
    return uit;
}

int LegWachtendeStatussenVast(const QString &aMap, const QString &aHypotheekId, HypotheekDatabaseT &aDatabase,
                              const QString &aGebruiker)
{
    const QStringList namen = wachtendeDoorzendingen(aMap);
    if (namen.isEmpty())
        return 0;
    const SlotUitkomstT uitkomst = BewerkOnderSlot(aDatabase, aHypotheekId, aGebruiker, [&](NewDossierDataT &aDossier) {
        for (const QString &naam : std::as_const(namen))
            WijzigHDNStatus(aDossier, kStatusOfferteDoorgestuurd, naam);
        return true;
    });
    if (uitkomst == SlotUitkomstT::InGebruik)
        return 0;
    // Recorded, or the dossier is gone: nothing waits any longer.
    bewaarWachtendeDoorzendingen(aMap, {});
    return uitkomst == SlotUitkomstT::Bewerkt ? int(namen.size()) : 0;
}
