#include "hdn/exchange/HDNBerichtXML.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNBerichtOpties.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNExtraAanvraagvelden.h"
#include "hdn/exchange/HDNPlaatsing.h"
#include "hdn/exchange/HDNValidatie.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "persistence/BDEObjectStorage.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"
#include "ui/controls/Hourglass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {

const QString kSchrijfTempMap = QStringLiteral("Temp");
const QByteArray kPlaatshouder1 = QByteArrayLiteral("<Comment1/>");
const QByteArray kPlaatshouder2 = QByteArrayLiteral("<Comment2/>");
// A life product without an HDN version of its own is written in this one.
constexpr int kLXStandaardVersie = 80;

// The busy cursor, where there is a screen to show it on.
class SchrijfBezigT
{
public:
    SchrijfBezigT() : fAan(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (fAan)
            BeginHourglass();
    }
    ~SchrijfBezigT()
    {
        if (fAan)
            EndHourglass();
    }
    SchrijfBezigT(const SchrijfBezigT &) = delete;
    SchrijfBezigT &operator=(const SchrijfBezigT &) = delete;

private:
    bool fAan;
};

QString schrijfValidatieUitleg(int aCode)
{
    using namespace HDNValidatieCode;
    const QString nietVerzonden = QStringLiteral("Het bericht kan niet verzonden worden.\r");
    switch (aCode) {
    case kGeenSchema:
        return QStringLiteral(
                   "Er zijn geen HDN schema's gevonden waartegen gevalideerd kan worden. ") +
               nietVerzonden;
    case kGeenXML:
        return QStringLiteral("Het te valideren bericht is geen XML bestand.\r") + nietVerzonden;
    case kGeenHeader:
        return QStringLiteral("Het HDN bericht heeft geen of een incorrecte Header entiteit. "
                              "Het bericht kan niet gevalideerd worden.\r") +
               nietVerzonden;
    case kFataal:
        return QStringLiteral("Het HDN bericht kan niet gevalideerd worden. De validate geeft een "
                              "fatale fout.\r") +
               nietVerzonden;
    case kFouten:
        return QStringLiteral("Tijdens het valideren van het HDN bericht zijn er fouten gevonden "
                              "die niet in een popup te herstellen zijn.\r") +
               nietVerzonden;
    case kHerstelbaar:
        return QStringLiteral("Tijdens het valideren van het HDN bericht zijn er fouten gevonden "
                              "die door de eindgebruiker middels een popup te herstellen zijn.\r") +
               nietVerzonden;
    default:
        return QString();
    }
}

QString schrijfTekstVan(const std::function<QString()> &aBron)
{
    return aBron ? aBron() : QString();
}

void schrijfVerlaag(DataIntegerFieldT &aTeller)
{
    if (aTeller.getValue() > 0)
        aTeller.setValue(aTeller.getValue() - 1);
}

} // namespace

QString HDNTweedeNotitie(const QString &anEmail, const QString &aTelefoon)
{
    return QStringLiteral("<!-- niet door de HDN validator gevalideerd is. De velden, inhoud en "
                          "eventuele interne "
                          "controles kunnen afwijken van HDN berichten. Vragen over dit bericht, "
                          "kunt u stellen bij ") +
           anEmail + QStringLiteral(" of telefonisch op ") + aTelefoon + QStringLiteral(". -->");
}

QString HDNValidatieMelding(int aCode, const QString &aHelpdeskTelefoon,
                            const QString &aLeverancierTelefoon)
{
    const QString uitleg = schrijfValidatieUitleg(aCode);
    if (uitleg.isEmpty())
        return QString();
    const QString helpdesk =
        aCode == HDNValidatieCode::kGeenSchema
            ? QStringLiteral("Bel de Helpdesk van RuVar: ") + aLeverancierTelefoon
            : QStringLiteral("Bel de Helpdesk van Dravelin: ") + aHelpdeskTelefoon;
    return HDNSchrijfTeksten::kValidatieFout + QString::number(aCode) + QStringLiteral(" - ") +
           uitleg + helpdesk;
}

HDNExtranetVerwijzingT HDNExtranetVerwijzingT::uit(const QString &aResultaat)
{
    HDNExtranetVerwijzingT v{aResultaat, QString()};
    const qsizetype begin = aResultaat.indexOf(QLatin1String("(@"));
    const qsizetype einde = begin < 0 ? -1 : aResultaat.indexOf(QLatin1String("@)"), begin + 2);
    if (einde < 0)
        return v;
    v.adres = aResultaat.mid(begin + 2, einde - begin - 2).trimmed();
    v.tekst = aResultaat.left(begin) + aResultaat.mid(einde + 2);
    return v;
}

bool HDNExtranetVerwijzingT::isVeilig() const
{
    // The address comes from an outside program: nothing but a plain web
    // address is handed to the desktop.
    for (const QChar teken : adres)
        if (teken.isSpace() || teken.category() == QChar::Other_Control)
            return false;
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// ---- the writer -------------------------------------------------------------------------------

struct HDNBerichtXMLT::SchrijfOpdrachtT
{
    bool viaFTP;
    bool naarHDNClient;
    bool naarTool;
    bool alsBestand;
    bool isLX;
    GemengdeVerzekeringDataT *gemengde;
    QString ontvanger;
    QString doelBestand;
    HDNObjectT &object;
    bool isRisico;
    RisicoVerzekeringDataT *risico;
    NewDossierDataT &dossier;
    BDEObjectTreeStorageT *storage;
    bool zonderValidatie;

    // Sent to the Onderlinge extranet: no validation, no envelope.
    bool alleenExtranet = false;

    HypotheekBerekeningItemDataT *berekening() const { return dossier.getHypotheekBerekening(); }
    RisicoVerzekeringDataT *risicoPolis() const { return isLX && isRisico ? risico : nullptr; }
    GemengdeVerzekeringDataT *gemengdePolis() const
    {
        return isLX && !isRisico ? gemengde : nullptr;
    }
    void bewaar() const
    {
        if (storage)
            storage->save();
    }
};

HDNBerichtXMLT::HDNBerichtXMLT(const QString &aKantoorId, HDNMeldingT aMelding,
                               HDNBerichtOmgevingT anOmgeving)
    : hdn::MyXMLT(aKantoorId, std::move(aMelding)), fOmgeving(std::move(anOmgeving))
{
}

void HDNBerichtXMLT::WriteHDNBericht(bool aViaFTP, bool aNaarHDNClient, bool aNaarTool,
                                     bool aAlsBestand, bool aIsLX,
                                     GemengdeVerzekeringDataT *aGemengdeVerzekering,
                                     const QString &aOntvangerCode, const QString &aDoelBestand,
                                     HDNObjectT &aHDNObject, bool aIsRisico,
                                     RisicoVerzekeringDataT *aRisicoVerzekering,
                                     NewDossierDataT &aDossier, BDEObjectTreeStorageT *aStorage,
                                     bool aZonderValidatie)
{
    const SchrijfBezigT bezig;
    fResultaat.clear();
    fBestandsnaam.clear();
    SchrijfOpdrachtT opdracht{aViaFTP,
                              aNaarHDNClient,
                              aNaarTool,
                              aAlsBestand,
                              aIsLX,
                              aGemengdeVerzekering,
                              aOntvangerCode,
                              aDoelBestand,
                              aHDNObject,
                              aIsRisico,
                              aRisicoVerzekering,
                              aDossier,
                              aStorage,
                              aZonderValidatie};
    try {
        schrijf(opdracht);
    } catch (...) {
        afsluiten();
        throw;
    }
    afsluiten();
}

void HDNBerichtXMLT::schrijf(SchrijfOpdrachtT &o)
{
    // A life application is written in its product's HDN version and named
    // after its product's receiver.
    if (o.isLX) {
        const RisicoVerzekeringDataT *risico = o.risicoPolis();
        const GemengdeVerzekeringDataT *gemengde = o.gemengdePolis();
        const QString product = risico     ? risico->Product.getValue()
                                : gemengde ? gemengde->Product.getValue()
                                           : QString();
        const std::unique_ptr<VerzekeringInfoBBT> info =
            product.isEmpty() || !fOmgeving.verzekeringInfo ? nullptr
                                                            : fOmgeving.verzekeringInfo(product);
        if (info) {
            o.object.setHuidigeHDNVersie(info->HDNLXVersie == -1 ? kLXStandaardVersie
                                                                 : info->HDNLXVersie);
            if (!info->HDNOntvangercode.trimmed().isEmpty())
                o.ontvanger = info->HDNOntvangercode.trimmed();
        }
        o.alleenExtranet = gemengde && ConstantenT::IsOnderlingeGemengdProduct(product);
    }

    // An earlier export of that name goes first: whoever picks the file up
    // afterwards (the head-office send) must never take an old message for
    // this one.
    if (o.alsBestand && !o.doelBestand.isEmpty() && QFileInfo::exists(o.doelBestand) &&
        !QFile::remove(o.doelBestand))
        throw ETarvoError(QStringLiteral("Het bestand ") + o.doelBestand +
                          QStringLiteral(" kan niet worden vervangen."));
    // One rule for every route: a message the preparation or the schema
    // finds incomplete is not written at all.
    const HDNGecontroleerdBerichtT gecontroleerd = SchrijfGecontroleerdHDNBericht(o.object);
    if (!gecontroleerd.isVerzendbaar())
        throw ETarvoError(HDNWeigeringTekst(gecontroleerd.bevindingen));

    const HDNBerichtSoortT soort = o.isLX ? HDNBerichtSoortT::LX : HDNBerichtSoortT::AX;
    fDocument = SchrijfHDNBericht(o.object, soort, o.object.HuidigeHDNVersie());
    // The two placeholders lead the entities; saving fills or removes them.
    QDomElement wortel = fDocument.documentElement();
    const QDomElement eerste = fDocument.createElement(QStringLiteral("Comment1"));
    const QDomElement tweede = fDocument.createElement(QStringLiteral("Comment2"));
    wortel.insertBefore(tweede, wortel.firstChild());
    wortel.insertBefore(eerste, tweede);
    if (o.alsBestand) {
        QDomElement wfd = fDocument.createElement(QStringLiteral("WFD"));
        wortel.appendChild(wfd);
        WriteExtraAanvraagvelden(wfd, o.dossier);
    }

    fBestandsnaam = o.object.MakeMessageFileName(HDNBerichtSoortTekst(soort), o.gemengdePolis(),
                                                 o.isLX ? o.ontvanger : QStringLiteral("0"),
                                                 o.risicoPolis(), o.berekening());
    if (o.alsBestand) {
        // Through the work folder: the target is written only once the
        // message is valid, so an invalid one never replaces an earlier file.
        SaveWithNotice(fBestandsnaam, false);
        alsBestand(o);
    } else if (o.naarTool) {
        SaveWithNotice(fBestandsnaam, false);
        naarTool(o);
    } else {
        SaveWithoutPlaceholders(fBestandsnaam);
        normaal(o);
    }
}

void HDNBerichtXMLT::alsBestand(SchrijfOpdrachtT &o)
{
    if (valideer(o) == HDNValidatieCode::kGeldig)
        SaveMessage(o.doelBestand);
    else
        validatieMislukt(o, false);
}

void HDNBerichtXMLT::naarTool(SchrijfOpdrachtT &o)
{
    HDNPlaatsingT(*this, fOmgeving).SendToOstrikTool(fBestandsnaam, o.dossier);
    o.bewaar();
}

void HDNBerichtXMLT::normaal(SchrijfOpdrachtT &o)
{
    if (!o.zonderValidatie && !o.alleenExtranet && valideer(o) != HDNValidatieCode::kGeldig) {
        validatieMislukt(o, true);
        return;
    }
    const int status = !o.isLX      ? HDNSchrijfStatus::kKlaargezet
                       : o.isRisico ? HDNSchrijfStatus::kRisicoKlaargezet
                                    : HDNSchrijfStatus::kLevenKlaargezet;
    // The delivery records the status only once the message is placed: a
    // message that could not be placed leaves the dossier as it was.
    const HDNAfleveringT uit =
        HDNPlaatsingT(*this, fOmgeving)
            .DeliverHDNBericht(fBestandsnaam, status, o.viaFTP, o.naarHDNClient, o.dossier,
                               o.storage, o.gemengdePolis());
    fResultaat = uit.resultaat;
    if (o.viaFTP || o.alleenExtranet)
        return;

    const QString hdnMap =
        fOmgeving.kantoor ? fOmgeving.kantoor(KantoorId()).hdnMap.trimmed() : QString();
    const bool inOutMap = !hdnMap.isEmpty() &&
                          QFileInfo(QDir(HDNClientOutMap(hdnMap)).filePath(fBestandsnaam)).isFile();
    if (inOutMap && !uit.fout) {
        envelop(o, status);
        return;
    }
    if (inOutMap || uit.inSupportGestart || uit.inSupportGevonden || uit.direktbankAanwezig ||
        uit.blgAanwezig)
        return;
    if (o.naarHDNClient)
        fResultaat = HDNSchrijfTeksten::kHDNPathOnjuist;
}

void HDNBerichtXMLT::envelop(SchrijfOpdrachtT &o, int aStatus)
{
    const QString soort = fBestandsnaam.left(2);
    QString ontvanger = fBestandsnaam.mid(2, 6);
    const HypotheekBerekeningItemDataT *berekening = o.berekening();
    if (berekening && berekening->VerzendenNaarInkoopCombinatievinkje.getValue() &&
        fOmgeving.inkoopCombinatieNummer) {
        const QString nummer =
            fOmgeving
                .inkoopCombinatieNummer(KantoorId(), berekening->GekozenInkoopCombinatie.getValue())
                .trimmed();
        if (!nummer.isEmpty())
            ontvanger = nummer;
    }
    const BlackboxMaatschappijP geldverstrekker = o.object.Geldverstrekker();
    if (HDNBerichtInhoudT::vanGeldverstrekker(geldverstrekker ? geldverstrekker->HDNcode
                                                              : QString())
            .vasteAfzender)
        ontvanger = QString::fromLatin1(kHDNVasteAfzender);
    const QString hdnMap = fOmgeving.kantoor(KantoorId()).hdnMap.trimmed();
    if (!o.object.WriteSBF(soort, ontvanger, fBestandsnaam, hdnMap))
        return;
    // The delivery may have recorded another status (the FTP copy failed);
    // with its envelope the message is ready all the same.
    if (HuidigeHDNStatus(o.dossier) != aStatus) {
        WijzigHDNStatus(o.dossier, aStatus, HDNNaamMetXml(fBestandsnaam));
        o.bewaar();
    }
}

int HDNBerichtXMLT::valideer(SchrijfOpdrachtT &o)
{
    // The intermediary organisation's section is no part of the HDN
    // message: the validator sees the message without it.
    QDomElement wortel = fDocument.documentElement();
    QDomElement wfd = wortel.firstChildElement(QStringLiteral("WFD"));
    if (!wfd.isNull())
        wortel.removeChild(wfd);
    struct TerugT
    {
        QDomElement &wortel;
        QDomElement &wfd;
        ~TerugT()
        {
            if (!wfd.isNull())
                wortel.appendChild(wfd);
        }
    } terug{wortel, wfd};

    const int code = HDNValidatieT(*this, fOmgeving)
                         .ValidateHDN(fBestandsnaam, o.dossier.HypotheekId.getValue());
    if (code != HDNValidatieCode::kGeldig) {
        const QString melding =
            HDNValidatieMelding(code, schrijfTekstVan(fOmgeving.helpdeskTelefoon),
                                schrijfTekstVan(fOmgeving.hdnLeverancierTelefoon));
        if (!melding.isEmpty() && fOmgeving.toon)
            fOmgeving.toon(melding);
    }
    return code;
}

void HDNBerichtXMLT::validatieMislukt(SchrijfOpdrachtT &o, bool aTellers)
{
    if (aTellers) {
        if (HypotheekBerekeningItemDataT *berekening = o.berekening()) {
            berekening->HOVerzendDatum.setValue(Now());
            HypotheekBerekeningVervolgItemDataT &vervolg = berekening->getScenariosVervolg();
            schrijfVerlaag(vervolg.HDNAXAanvraagVersieNr);
            vervolg.AXHDNStatus.setValue(0);
        }
        if (RisicoVerzekeringDataT *risico = o.risicoPolis()) {
            schrijfVerlaag(risico->HDNLXORVaanvraagVersieNr);
            risico->HDNStatusRisicoVerz.setValue(HDNSchrijfStatus::kValidatieMislukt);
        }
        if (GemengdeVerzekeringDataT *gemengde = o.gemengdePolis()) {
            schrijfVerlaag(gemengde->HDNLXGemAanvraagVersieNr);
            gemengde->HDNStatusGemVerz.setValue(HDNSchrijfStatus::kValidatieMislukt);
        }
    }
    // The history names the validator's result file.
    WijzigHDNStatus(o.dossier, HDNSchrijfStatus::kValidatieMislukt,
                    QStringLiteral("VX_") + HDNNaamMetXml(fBestandsnaam));
    o.bewaar();
}

void HDNBerichtXMLT::afsluiten()
{
    if (fResultaat.isEmpty())
        return;
    const HDNExtranetVerwijzingT verwijzing = HDNExtranetVerwijzingT::uit(fResultaat);
    if (fOmgeving.toon)
        fOmgeving.toon(verwijzing.tekst);
    if (verwijzing.isVeilig() && fOmgeving.vraag &&
        fOmgeving.vraag(HDNSchrijfTeksten::kNaarExtranet) && fOmgeving.openAdres)
        fOmgeving.openAdres(verwijzing.adres);
}

// ---- saving -----------------------------------------------------------------------------------

QByteArray HDNBerichtXMLT::metPlaatshouders(const QString &aEerste, const QString &aTweede) const
{
    QByteArray inhoud = HDNBerichtInhoud(fDocument);
    inhoud.replace(kPlaatshouder1, aEerste.toUtf8());
    inhoud.replace(kPlaatshouder2, aTweede.toUtf8());
    return inhoud;
}

QString HDNBerichtXMLT::tempMap() const
{
    return QDir(fOmgeving.uitvoerMap()).filePath(kSchrijfTempMap);
}

void HDNBerichtXMLT::herlaad(const QByteArray &anInhoud, const QString &aNaam)
{
    const QString map = tempMap();
    MaakHDNMap(map);
    // Through a file of the name in "Temp", which never stays behind.
    SchrijfHDNBestand(map, aNaam, anInhoud, true);
    const QString pad = QDir(map).filePath(aNaam);
    struct OpruimenT
    {
        QString pad;
        ~OpruimenT() { QFile::remove(pad); }
    } opruimen{pad};
    LaadBestand(pad);
}

void HDNBerichtXMLT::SaveMessage(const QString &aPad)
{
    const QFileInfo doel(aPad);
    MaakHDNMap(doel.absolutePath());
    SchrijfHDNBestand(doel.absolutePath(), doel.fileName(), HDNBerichtInhoud(fDocument), true);
}

QString HDNBerichtXMLT::SaveWithNotice(const QString &aNaamOfPad, bool aIsPad)
{
    const QByteArray inhoud =
        metPlaatshouders(HDNSchrijfTeksten::kEersteNotitie,
                         HDNTweedeNotitie(schrijfTekstVan(fOmgeving.helpdeskEmail),
                                          schrijfTekstVan(fOmgeving.helpdeskTelefoon)));
    if (!aIsPad) {
        herlaad(inhoud, aNaamOfPad);
        return aNaamOfPad;
    }
    const QFileInfo doel(aNaamOfPad);
    MaakHDNMap(doel.absolutePath());
    SchrijfHDNBestand(doel.absolutePath(), doel.fileName(), inhoud, true);
    LaadBestand(doel.absoluteFilePath());
    return aNaamOfPad;
}

QString HDNBerichtXMLT::SaveWithoutPlaceholders(const QString &aNaam)
{
    herlaad(metPlaatshouders(QString(), QString()), aNaam);
    return aNaam;
}

void HDNBerichtXMLT::WriteExtraAanvraagvelden(QDomElement &aWFD, const NewDossierDataT &aDossier)
{
    SchrijfExtraAanvraagvelden(fDocument, aWFD, aDossier);
}
