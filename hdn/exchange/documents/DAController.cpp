#include "hdn/exchange/documents/DAController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/UtilityTexts.h"
#include "core/platform/Log.h"
#include "hdn/definitions/HDNEnvelop.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/documents/DABericht.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTime>
#include <QXmlStreamWriter>

namespace {

constexpr int kVoorlettersLengte = 6;

void daTekst(QXmlStreamWriter &aXml, const char *aNaam, const QString &aTekst)
{
    aXml.writeTextElement(QString::fromLatin1(aNaam), aTekst);
}

void daDatum(QXmlStreamWriter &aXml, const char *aNaam, const QDate &aDag)
{
    aXml.writeStartElement(QString::fromLatin1(aNaam));
    daTekst(aXml, "Dag", QString::number(aDag.day()));
    daTekst(aXml, "Maand", QString::number(aDag.month()));
    daTekst(aXml, "Jaar", QString::number(aDag.year()));
    aXml.writeEndElement();
}

void daTijd(QXmlStreamWriter &aXml, const char *aNaam, const QTime &aTijd)
{
    aXml.writeStartElement(QString::fromLatin1(aNaam));
    daTekst(aXml, "Uur", QString::number(aTijd.hour()));
    daTekst(aXml, "Minuten", QString::number(aTijd.minute()));
    daTekst(aXml, "Seconden", QString::number(aTijd.second()));
    aXml.writeEndElement();
}

void daStart(QXmlStreamWriter &aXml, const char *aNaam, int aVolgnummer)
{
    aXml.writeStartElement(QString::fromLatin1(aNaam));
    aXml.writeAttribute(QStringLiteral("Volgnummer"), QString::number(aVolgnummer));
}

// One party of the request: its IDREF, the base of its document numbers and
// its data in the current situation.
struct DAAanvraagPartijT
{
    const char *id;
    int basis;
    const QString &status;
    const PersoonsGegevensFieldT &persoon;
};

struct DADocumentRegelT
{
    int volgnummer;
    const DASoortDocumentT &soort;
    int status;
    QString toelichting;
    TDateTime stamp;
};

void daDocumentKenmerk(QXmlStreamWriter &aXml, const DADocumentRegelT &aRegel, const DAAanvraagPartijT &aPartij)
{
    const QString omschrijving = TUtilityTexts::EncodeHTML(aRegel.soort.omschrijving);
    daStart(aXml, "DocumentKenmerk", aRegel.volgnummer);
    daTekst(aXml, "SoortDocument", aRegel.soort.code + QLatin1Char(' ') + omschrijving);
    daTekst(aXml, "SoortDocumentOmschr", omschrijving);
    daTekst(aXml, "DocumentMijNr", QString::number(aRegel.volgnummer));
    daTekst(aXml, "DocumentStatus", DADocumentStatusTekst(aRegel.status));
    if (aRegel.status == 5 || aRegel.status == 7 || aRegel.status == 8)
        daTekst(aXml, "DocumentStatusOmschr", aRegel.toelichting);
    daDatum(aXml, "DocumentStatusDt", QDateFromDate(aRegel.stamp));
    daTijd(aXml, "DocumentStatusTijd", QTimeFromDate(aRegel.stamp));
    // Spelt as the requests that come in spell it.
    daTekst(aXml, "OriginelenAanleverenJN", QStringLiteral("N Nee"));
    daStart(aXml, "Hypotheekgever", 1);
    aXml.writeEmptyElement(QStringLiteral("RefPartijNAWData"));
    aXml.writeAttribute(QStringLiteral("IDREF"), QString::fromLatin1(aPartij.id));
    daDatum(aXml, "GeboorteDt", QDateFromDate(aPartij.persoon.GeboorteDatum.getValue()));
    aXml.writeEndElement();
    aXml.writeEndElement();
}

void daPartijNAWData(QXmlStreamWriter &aXml, const DAAanvraagPartijT &aPartij, int aVolgnummer)
{
    const PersoonsGegevensFieldT &p = aPartij.persoon;
    daStart(aXml, "PartijNAWData", aVolgnummer);
    aXml.writeAttribute(QStringLiteral("ID"), QString::fromLatin1(aPartij.id));
    daTekst(aXml, "AchterNaam", p.Achternaam.getValue());
    if (!p.Voorvoegsel.isNull() && !p.Voorvoegsel.getValue().isEmpty())
        daTekst(aXml, "TussenVoegsels", p.Voorvoegsel.getValue());
    daTekst(aXml, "VoorLetters",
            QString(p.Voornaam.getValue()).remove(QLatin1Char('.')).trimmed().left(kVoorlettersLengte));
    daTekst(aXml, "Geslacht", p.Geslacht.getValue() == 1 ? QStringLiteral("V vrouwelijk")
                                                          : QStringLiteral("M mannelijk"));
    aXml.writeEndElement();
}

HypotheekBerekeningItemDataT *daBerekening(NewDossierDataT &aDossier)
{
    HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening();
    if (!berekening && aDossier.Scenarios.getCount() > 0)
        berekening = &aDossier.Scenarios.getHypotheekBerekening(0);
    return berekening;
}

} // namespace

QByteArray DABerichtSchema()
{
    static const QByteArray kSchema = [] {
        QFile bron(QStringLiteral(":/hdn/DA.xml"));
        QDomDocument definitie;
        if (!bron.open(QIODevice::ReadOnly) || !definitie.setContent(bron.readAll()))
            return QByteArray();
        return MaakHDNSchema(definitie.documentElement(), DATeksten::kWortel);
    }();
    return kSchema;
}

DAControllerT::DAControllerT(NewDossierDataT &aDossier, DAControllerDienstenT aDiensten)
    : fDossier(aDossier), fDiensten(std::move(aDiensten)), fToelichtingen(LegeDANummerLijst()),
      fDocumentPaden(LegeDANummerLijst())
{
}

HypotheekBerekeningVervolgItemDataT &DAControllerT::vervolg() const
{
    HypotheekBerekeningItemDataT *berekening = daBerekening(fDossier);
    if (!berekening)
        throw ETarvoError(DAControllerTeksten::kGeenBerekening);
    return berekening->getScenariosVervolg();
}

TDateTime DAControllerT::nu() const { return fDiensten.nu ? fDiensten.nu() : Now(); }

QString DAControllerT::outMap() const
{
    const QString map = fDiensten.kantoor.hdnMap.trimmed();
    if (map.isEmpty())
        throw ETarvoError(DAControllerTeksten::kGeenHDNMap);
    return HDNClientOutMap(QDir::cleanPath(map));
}

QString DAControllerT::uitvoerMap() const
{
    // The one rule of every HDN message for the output folder.
    HDNBerichtOmgevingT omgeving;
    omgeving.rapportUitvoerMap = fDiensten.uitvoerMap;
    return omgeving.uitvoerMap();
}

void DAControllerT::setNieuw(const QString &aClient, const QString &aPartner)
{
    fNieuwClient = aClient;
    fNieuwPartner = aPartner;
}

void DAControllerT::LoadStatussen()
{
    const HypotheekBerekeningVervolgItemDataT &v = vervolg();
    fOudClient = v.DAstatusClient.getValue();
    fOudPartner = v.DAstatusPartner.getValue();
    fNieuwClient = fOudClient;
    fNieuwPartner = fOudPartner;
    for (int i = 0; i < v.HDNDAstatussen.getCount(); ++i) {
        const HDNDAstatusDataT &item = v.HDNDAstatussen.getItems(i);
        const int nummer = item.DocumentVolgNr.getValue();
        if (nummer < 1 || nummer > DATeksten::kDocumentNummers)
            continue;
        fToelichtingen[nummer] = item.StatusToelichting.getValue();
        fDocumentPaden[nummer] = item.DocumentPad.getValue();
    }
}

void DAControllerT::zetStatussen(HypotheekBerekeningVervolgItemDataT &aVervolg, TDateTime aStamp) const
{
    aVervolg.DAstatusClient.setValue(fNieuwClient);
    aVervolg.DAstatusPartner.setValue(fNieuwPartner);
    aVervolg.HDNDAAanvraagVersie.setValue(
        (aVervolg.HDNDAAanvraagVersie.isNull() ? 0 : aVervolg.HDNDAAanvraagVersie.getValue()) + 1);
    aVervolg.HDNDAstatussen.updateStatussen(fOudClient, fNieuwClient, fToelichtingen, aStamp, fNieuwPartner,
                                            fOudPartner);
}

DABerichtBestandT DAControllerT::BouwDABericht(TDateTime aMoment) const
{
    return bouw(vervolg(), aMoment);
}

DABerichtBestandT DAControllerT::bouw(const HypotheekBerekeningVervolgItemDataT &v, TDateTime aMoment) const
{
    const std::optional<DASoortenDocumentT> soorten = fDiensten.soorten ? fDiensten.soorten() : std::nullopt;
    if (!soorten)
        throw ETarvoError(DAControllerTeksten::kGeenSoorten);
    const QString hypotheekId = fDossier.HypotheekId.getValue();
    const QDate dag = QDateFromDate(aMoment);
    const QTime tijd = QTimeFromDate(aMoment);
    const AnalyseAlgemeenFieldT &algemeen = fDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens;
    const DAAanvraagPartijT partijen[] = {{"client", 0, fNieuwClient, algemeen.getClientGegevens()},
                                  {"partner", DATeksten::kPartnerNummer, fNieuwPartner, algemeen.getPartnerGegevens()}};

    DABerichtBestandT bestand;
    QXmlStreamWriter xml(&bestand.inhoud);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DocumentAanvraagBericht"));
    xml.writeStartElement(QStringLiteral("Header"));
    daTekst(xml, "VerzenderNrHDN", fDiensten.kantoor.hdnNummer);
    daTekst(xml, "VerzenderNaam", fDiensten.kantoor.bedrijfsnaam);
    daTekst(xml, "OntvangerNrHDN", QString::number(v.OorspHDNVerzenderNr.getValue()));
    daTekst(xml, "OntvangerNaam", v.OorspHDNVerzenderNaam.getValue());
    daTekst(xml, "BerichtSoort", DAControllerTeksten::kBerichtSoort);
    daTekst(xml, "BerichtVersie", DAControllerTeksten::kBerichtVersie);
    daDatum(xml, "VerzendDt", dag);
    daTijd(xml, "VerzendTijd", tijd);
    daTekst(xml, "AanvraagVolgNr",
            v.OorspHDNAanvraagVolgNr.isNull() ? hypotheekId : v.OorspHDNAanvraagVolgNr.getValue());
    daTekst(xml, "AanvraagVersie", QString::number(v.HDNDAAanvraagVersie.getValue()));
    daTekst(xml, "PakketNaam", fDiensten.pakketNaam);
    daTekst(xml, "PakketVersie", fDiensten.pakketVersie.left(DAControllerTeksten::kPakketVersieLengte));
    daTekst(xml, "Valuta", DAControllerTeksten::kValuta);
    xml.writeEndElement();
    daStart(xml, "DocumentData", 1);
    daTekst(xml, "Kenmerk", hypotheekId);
    xml.writeEndElement();

    const int lengte = static_cast<int>(std::max(fNieuwClient.size(), fNieuwPartner.size()));
    bool metPartij[2] = {false, false};
    int n = 0;
    for (int p = 1; p <= std::min(lengte, DATeksten::kHoogstePositie); ++p) {
        for (int k = 0; k < 2; ++k) {
            const DAAanvraagPartijT &partij = partijen[k];
            const int status = DAStatusOp(partij.status, p);
            const DASoortDocumentT *soort = status > 0 ? ZoekDASoort(*soorten, p) : nullptr;
            if (!soort)
                continue; // a kind the code list lacks is left out
            const int nummer = partij.basis + p;
            const TDateTime stamp = v.HDNDAstatussen.getStatusStamp(nummer);
            // A partner document takes two numbers, as the receivers expect.
            const int stap = partij.basis ? 2 : 1;
            daDocumentKenmerk(xml, {n + 1, *soort, status, v.HDNDAstatussen.getStatusToelichting(nummer), stamp},
                              partij);
            n += stap;
            ++bestand.documenten;
            if (status == 5) {
                // A rejected document is asked for again.
                daDocumentKenmerk(xml, {n + 1, *soort, 1, QString(), stamp}, partij);
                n += stap;
                ++bestand.documenten;
            }
            metPartij[k] = true;
        }
    }
    if (metPartij[0])
        daPartijNAWData(xml, partijen[0], 1);
    if (metPartij[1])
        daPartijNAWData(xml, partijen[1], metPartij[0] ? 2 : 1);
    xml.writeEndElement();
    xml.writeEndDocument();

    bestand.bestandsnaam = hypotheekId + QStringLiteral("_1_DA_") + QString::number(dag.year()) +
                           QString::number(dag.month()) + QString::number(dag.day()) + QLatin1Char('_') +
                           QString::number(tijd.hour()) + QString::number(tijd.minute()) +
                           QString::number(tijd.second()) + QStringLiteral(".xml");
    return bestand;
}

QString DAControllerT::MaakDABericht()
{
    const QString map = outMap();
    const QString uitvoer = uitvoerMap();
    // The message is built from the calculation as it will be once placed;
    // the calculation itself changes only after that, so a refused or
    // unwritable message leaves the dossier as it was.
    const TDateTime stamp = nu();
    HypotheekBerekeningVervolgItemDataT voorstel;
    voorstel.assign(vervolg());
    zetStatussen(voorstel, stamp);
    const DABerichtBestandT bericht = bouw(voorstel, nu());
    // The rule of every message that leaves: one the check finds fault with
    // is refused before anything is placed (without a schema, all are).
    const HDNGecontroleerdBerichtT gecontroleerd =
        SchrijfGecontroleerdHDNBericht(bericht.inhoud, DABerichtSchema());
    if (!gecontroleerd.isVerzendbaar())
        throw ETarvoError(HDNWeigeringTekst(gecontroleerd.bevindingen));
    const QString dossierMap = GetDossierHDNDir(uitvoer, fDossier.HypotheekId.getValue());
    MaakHDNMap(map);
    SchrijfHDNBestand(map, bericht.bestandsnaam, bericht.inhoud);
    // Kept with the dossier as an application is.
    SchrijfHDNBestand(dossierMap, HDNNaamMetXml(bericht.bestandsnaam), bericht.inhoud);
    const QString bestemming = QString::number(voorstel.OorspHDNVerzenderNr.getValue());
    if (!SchrijfEnvelopRegels(map, DAControllerTeksten::kEnvelop, bericht.bestandsnaam, bestemming))
        throw ETarvoError(QStringLiteral("De envelop ") +
                          QDir::toNativeSeparators(QDir(map).filePath(DAControllerTeksten::kEnvelop)) +
                          QStringLiteral(" kan niet worden geschreven."));
    zetStatussen(vervolg(), stamp);
    WijzigHDNStatus(fDossier, DAControllerTeksten::kDocumentAanvraagKlaargezet, bericht.bestandsnaam);
    return bericht.bestandsnaam;
}

bool DAControllerT::MaakDA()
{
    try {
        LoadStatussen();
        // Refuses before the form when there is nowhere to place the message.
        outMap();
        uitvoerMap();
        DAFormulierInvoerT invoer{fOudClient, fOudPartner, fToelichtingen, fDocumentPaden};
        const bool bevestigd = fDiensten.formulier && fDiensten.formulier(invoer);
        if (!bevestigd) {
            if (fDiensten.melding)
                fDiensten.melding(DAControllerTeksten::kGeannuleerd);
            return true;
        }
        fToelichtingen = invoer.toelichtingen;
        fToelichtingen.resize(DATeksten::kDocumentNummers + 1);
        setNieuw(invoer.client, invoer.partner);
        if (fNieuwClient == fOudClient && fNieuwPartner == fOudPartner) {
            if (fDiensten.melding)
                fDiensten.melding(DAControllerTeksten::kGeenWijzigingen);
            return true;
        }
        MaakDABericht();
        return true;
    } catch (const ETarvoError &fout) {
        // The adviser reads why nothing was placed (a refused message names
        // each finding).
        TDebug::Log(fout.message(), QStringLiteral("DAControllerT.MaakDA"));
        if (fDiensten.melding)
            fDiensten.melding(fout.message());
        return false;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DAControllerT.MaakDA"));
        return false;
    }
}
