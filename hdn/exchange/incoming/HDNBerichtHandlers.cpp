#include "hdn/exchange/incoming/HDNBerichtHandlers.h"

#include "core/base/Exceptions.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/documents/DABericht.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"

#include <algorithm>


namespace {

// ---- the message-specific status codes -------------------------------------------------------

// A code of the HDN code list and the status it gives per application kind
// (-1: the kind's list has no such code).
struct SpecificatieCodeT
{
    const char *code;
    int ax;
    int lx;
    int tx;
};

constexpr SpecificatieCodeT kSpecificatieCodes[] = {
    {"00", 56, 66, 76},    {"01", 57, 67, 77},    {"02", 58, 68, 78},    {"03", 59, 69, 79},
    {"04", 60, 70, 113},   {"05", 61, 71, -1},    {"06", 62, 72, -1},    {"07", 63, 73, -1},
    {"08", 64, 74, -1},    {"09", 102, 108, -1},  {"10", 103, 109, -1},  {"11", 104, 110, -1},
    {"12", 105, 111, -1},  {"13", 106, 112, -1},  {"14", 107, 119, -1},  {"15", 114, 120, -1},
    {"16", 115, 121, -1},  {"80", 116, 122, 125}, {"81", 117, 123, 126}, {"82", 118, 124, 127},
    {"99", 65, 75, 80},
};

// ---- attachments ------------------------------------------------------------------------------

struct BijlageTypeT
{
    const char *begin;
    int type;
};

// Tried in this order.
constexpr BijlageTypeT kBijlageTypes[] = {{"PRN Printfile", 0}, {"PDF PDF-file", 1}, {"TIFF TIFF-file", 2}};

QByteArray decodeerBijlage(const QDomElement &aPrintDoc)
{
    // MIME Base64: line breaks and blanks between the characters.
    QByteArray data = aPrintDoc.firstChildElement(QStringLiteral("EncodedData")).text().toLatin1();
    data.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto uitkomst = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!uitkomst)
        throw ETarvoError(QStringLiteral("de bijlage (PrintDoc/EncodedData) bevat geen geldige Base64-gegevens"));
    return *uitkomst;
}

// The attachments of the PrintDoc elements of a path that are of a type
// that is saved; the others are skipped.
QList<HDNBijlageT> leesBijlagen(const QDomElement &aWortel, const QString &aPad)
{
    QList<HDNBijlageT> lijst;
    for (const QDomElement &printDoc : HDNElementen(aWortel, aPad)) {
        const int type = HDNBijlageType(hdn_xml::tekst(printDoc, QStringLiteral("BestandType")));
        if (type >= 0)
            lijst << HDNBijlageT{decodeerBijlage(printDoc), type};
    }
    return lijst;
}

// ---- shared steps -----------------------------------------------------------------------------

HDNVerwerkingT metAanvraag(const QDomElement &aWortel, const QString &aPad)
{
    HDNVerwerkingT verwerking;
    verwerking.aanvraagNr = hdn_xml::tekst(aWortel, aPad);
    if (verwerking.aanvraagNr.isEmpty())
        throw ETarvoError(QStringLiteral("het aanvraagnummer (%1) is leeg").arg(aPad));
    return verwerking;
}

// The dossier's current calculation: the one made current, else the first.
HypotheekBerekeningItemDataT *huidigeBerekening(NewDossierDataT &aDossier)
{
    if (HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening())
        return berekening;
    return aDossier.Scenarios.getCount() > 0 ? &aDossier.Scenarios.getHypotheekBerekening(0) : nullptr;
}

HDNVerwerkingT eenvoudig(const QDomElement &aWortel, const QString &aPad, int aStatus)
{
    HDNVerwerkingT verwerking = metAanvraag(aWortel, aPad);
    verwerking.pasToe = [aStatus](NewDossierDataT &aDossier, const HDNContextT &aContext)
        -> HDNStatusHistoryItemDataT & { return WijzigHDNStatus(aDossier, aStatus, aContext.document); };
    return verwerking;
}

// ---- the handlers -----------------------------------------------------------------------------

HDNVerwerkingT leesStatus(const QDomElement &aWortel)
{
    HDNVerwerkingT verwerking = metAanvraag(aWortel, QStringLiteral("Header/AanvraagVolgNr"));
    const QString berichtSoort = hdn_xml::tekst(aWortel, QStringLiteral("Header/BerichtSoort"));
    const QString respons = hdn_xml::tekst(aWortel, QStringLiteral("Status/ResponsOpBerichtSoort"));
    const QString url = hdn_xml::tekst(aWortel, QStringLiteral("Status/URL"));
    const QString soort = respons.left(2).toUpper();
    int status = HDNStatusWaarden::kInitieleStatus;
    if (soort == QLatin1String("AX") || soort == QLatin1String("LX") || soort == QLatin1String("TX")) {
        const QDomElement specificatie =
            hdn_xml::element(aWortel, QStringLiteral("Status/%1BerichtStatusSpecificatie/Status%1Bericht").arg(soort));
        if (!specificatie.isNull())
            status = StatusForSpecificatie(specificatie.text().trimmed(), soort);
    }
    verwerking.pasToe = [=](NewDossierDataT &aDossier, const HDNContextT &aContext) -> HDNStatusHistoryItemDataT & {
        HDNStatusHistoryItemDataT &rij = WijzigHDNStatus(aDossier, status, url.isEmpty() ? aContext.document : url);
        rij.SpecifiekeStatus.setValue(status);
        rij.ResponsOpBerichtSoort.setValue(respons);
        rij.BerichtSoort.setValue(berichtSoort);
        return rij;
    };
    return verwerking;
}

HDNVerwerkingT leesOfferte(const QDomElement &aWortel)
{
    HDNVerwerkingT verwerking = metAanvraag(aWortel, QStringLiteral("Header/AanvraagVolgNr"));
    verwerking.verzender = hdn_xml::tekst(aWortel, QStringLiteral("Header/VerzenderNaam"));
    verwerking.bijlageSoort = HDNHandlerTeksten::kOfferte;
    verwerking.bijlagen = leesBijlagen(aWortel, QStringLiteral("PrintDoc*"));
    const QString berichtSoort = hdn_xml::tekst(aWortel, QStringLiteral("Header/BerichtSoort"));
    const QDomElement data = aWortel.firstChildElement(QStringLiteral("OfferteData"));
    struct OfferteT
    {
        QString opmerking, financier, plaats, kenmerk, respons, acceptatie, geldigheid;
        int kvk = 0;
    } o;
    if (data.isNull()) {
        o.opmerking = HDNHandlerTeksten::kGeenOfferteData;
    } else {
        o.financier = hdn_xml::tekst(data, QStringLiteral("Financier"));
        o.plaats = hdn_xml::tekst(data, QStringLiteral("PlaatsNaam"));
        o.kvk = int(hdn_xml::getal(hdn_xml::tekst(data, QStringLiteral("KvKNummer"))).value_or(0));
        o.kenmerk = hdn_xml::tekst(data, QStringLiteral("Kenmerk"));
        o.respons = hdn_xml::tekst(data, QStringLiteral("ResponsOpBerichtSoort"));
        o.acceptatie = hdn_xml::datumTekst(data.firstChildElement(QStringLiteral("AcceptatieDt")));
        o.geldigheid = hdn_xml::datumTekst(data.firstChildElement(QStringLiteral("GeldigheidsDt")));
    }
    const QString verzender = verwerking.verzender;
    verwerking.pasToe = [=](NewDossierDataT &aDossier, const HDNContextT &aContext) -> HDNStatusHistoryItemDataT & {
        HDNStatusHistoryItemDataT &rij = WijzigHDNStatus(aDossier, HDNStatusWaarden::kOfferteOntvangen, aContext.document);
        rij.OfferteData.setValue(o.opmerking);
        rij.Acceptatiedatum.setValue(o.acceptatie);
        rij.Geldigheidsdatum.setValue(o.geldigheid);
        rij.Verzendernaam.setValue(verzender);
        rij.KvKNummer.setValue(o.kvk);
        rij.Kenmerk.setValue(o.kenmerk);
        rij.Financier.setValue(o.financier);
        rij.PlaatsNaam.setValue(o.plaats);
        rij.ResponsOpBerichtSoort.setValue(o.respons);
        rij.BerichtSoort.setValue(berichtSoort);
        if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(aDossier))
            berekening->getScenariosVervolg().HeeftOfferteJN.setValue(true);
        return rij;
    };
    return verwerking;
}

HDNVerwerkingT leesFoutMelding(const QDomElement &aWortel)
{
    return eenvoudig(aWortel, QStringLiteral("Header/AanvraagVolgNr"), HDNStatusWaarden::kAanvraagFout);
}

HDNVerwerkingT leesValidatie(const QDomElement &aWortel)
{
    HDNVerwerkingT verwerking = eenvoudig(aWortel, QStringLiteral("AanvraagVolgNr"), HDNStatusWaarden::kMisluktHDNValidate);
    verwerking.archivering = HDNArchiveringT::EigenNaam;
    return verwerking;
}

HDNVerwerkingT leesTaxatieRapport(const QDomElement &aWortel)
{
    HDNVerwerkingT verwerking = metAanvraag(aWortel, QStringLiteral("Header/AanvraagVolgNr"));
    verwerking.verzender = hdn_xml::tekst(aWortel, QStringLiteral("Header/VerzenderNaam"));
    verwerking.bijlageSoort = HDNHandlerTeksten::kTaxatierapport;
    verwerking.bijlagen = leesBijlagen(aWortel, QStringLiteral("Bijlagen/PrintDoc"));
    QString opmerking;
    QString taxatieDatum;
    QString courantheid;
    const QDomElement opdrachtnemer = aWortel.firstChildElement(QStringLiteral("Opdrachtnemer"));
    if (opdrachtnemer.isNull())
        opmerking = HDNHandlerTeksten::kGeenOpdrachtnemer;
    else
        taxatieDatum = hdn_xml::datumTekst(opdrachtnemer.firstChildElement(QStringLiteral("TaxatieDt")));
    const QDomElement oordeel = aWortel.firstChildElement(QStringLiteral("WaardeOordeel"));
    if (oordeel.isNull())
        opmerking = HDNHandlerTeksten::kGeenWaardeoordeel;
    else // Without the list code and its blank ("02 Goed").
        courantheid = hdn_xml::tekst(oordeel, QStringLiteral("Courantheid")).mid(3);
    const QString verzender = verwerking.verzender;
    verwerking.pasToe = [=](NewDossierDataT &aDossier, const HDNContextT &aContext) -> HDNStatusHistoryItemDataT & {
        HDNStatusHistoryItemDataT &rij = WijzigHDNStatus(aDossier, HDNStatusWaarden::kOfferteOntvangen, aContext.document);
        rij.OfferteData.setValue(opmerking);
        rij.Acceptatiedatum.setValue(taxatieDatum);
        rij.Geldigheidsdatum.setValue(courantheid);
        rij.Verzendernaam.setValue(verzender);
        return rij;
    };
    return verwerking;
}

// Whose document arrived: the party the document refers to, when the
// message names it as the client's or the partner's.
DAPartijT partijVan(const QDomElement &aKenmerk)
{
    const QString ref = aKenmerk.firstChildElement(QStringLiteral("Hypotheekgever"))
                            .firstChildElement(QStringLiteral("RefPartijNAWData"))
                            .attribute(QStringLiteral("IDREF"))
                            .trimmed();
    if (ref.compare(QLatin1String("client"), Qt::CaseInsensitive) == 0)
        return DAPartijT::Client;
    if (ref.compare(QLatin1String("partner"), Qt::CaseInsensitive) == 0)
        return DAPartijT::Partner;
    return DAPartijT::Onbekend;
}

HDNVerwerkingT leesDocumentBericht(const QDomElement &aWortel)
{
    HDNVerwerkingT verwerking = metAanvraag(aWortel, QStringLiteral("Header/AanvraagVolgNr"));
    verwerking.verzender = hdn_xml::tekst(aWortel, QStringLiteral("Header/VerzenderNaam"));
    verwerking.bijlageSoort = HDNHandlerTeksten::kDocumentAanvraagBericht;
    verwerking.bijlagen = leesBijlagen(aWortel, QStringLiteral("PrintDoc*"));
    const QString kenmerk = hdn_xml::tekst(aWortel, QStringLiteral("DocumentData/Kenmerk"));
    const QDomElement document = aWortel.firstChildElement(QStringLiteral("DocumentKenmerk"));
    const QString soort = hdn_xml::tekst(document, QStringLiteral("SoortDocument"));
    const QString omschrijving = hdn_xml::tekst(document, QStringLiteral("SoortDocumentOmschr"));
    const QString mijNr = hdn_xml::tekst(document, QStringLiteral("DocumentMijNr"));
    const QString reden = hdn_xml::tekst(document, QStringLiteral("RedenAanleveringDocument"));
    const DAPartijT partij = partijVan(document);
    QString partijTekst;
    const QDomElement naw = aWortel.firstChildElement(QStringLiteral("PartijNAWData"));
    if (!naw.isNull())
        partijTekst = hdn_xml::tekst(naw, QStringLiteral("VoorLetters")) + QLatin1Char(' ') + hdn_xml::tekst(naw, QStringLiteral("AchterNaam")) +
                      QStringLiteral(" (") + hdn_xml::tekst(naw, QStringLiteral("Geslacht")).mid(2) + QLatin1Char(')');
    const QString verzender = verwerking.verzender;
    verwerking.pasToe = [=](NewDossierDataT &aDossier, const HDNContextT &aContext) -> HDNStatusHistoryItemDataT & {
        HDNStatusHistoryItemDataT &rij = WijzigHDNStatus(aDossier, HDNStatusWaarden::kDocumentberichtOntvangen, aContext.document);
        if (aContext.bijlagenOpgeslagen)
            if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(aDossier))
                berekening->getScenariosVervolg().HDNDAstatussen.setDocumentOntvangen(soort.left(3),
                                                                                      aContext.bijlageMap, partij);
        rij.OfferteData.setValue(QString());
        rij.Acceptatiedatum.setValue(QString());
        rij.Geldigheidsdatum.setValue(QString());
        rij.Verzendernaam.setValue(verzender);
        rij.Kenmerk.setValue(kenmerk + QLatin1Char('-') + mijNr);
        rij.DocumentOmschr.setValue(omschrijving);
        rij.Hypotheekgever.setValue(partijTekst);
        rij.RedenAanlevering.setValue(reden);
        return rij;
    };
    return verwerking;
}

HDNVerwerkingT leesDocumentAanvraag(const QDomElement &aWortel)
{
    // Checked as the document-status database will store it.
    const DABerichtT bericht = LeesDABericht(aWortel);
    HDNVerwerkingT verwerking;
    verwerking.aanvraagNr = bericht.kop.AanvraagVolgNr;
    verwerking.documentAanvraag = true;
    verwerking.archivering = HDNArchiveringT::Vervangen;
    verwerking.pasToe = [](NewDossierDataT &aDossier, const HDNContextT &aContext) -> HDNStatusHistoryItemDataT & {
        return WijzigHDNStatus(aDossier, aContext.afgerond ? HDNStatusWaarden::kDocumentAanvraagAfgerond : HDNStatusWaarden::kDocumentAanvraagOntvangen,
                               aContext.document);
    };
    return verwerking;
}

} // namespace

const QList<HDNInkomendSoortT> &HDNBerichtSoorten()
{
    static const QList<HDNInkomendSoortT> soorten = {
        {{QStringLiteral("StatusMelding"), QStringLiteral("Statusmelding")},
         QStringLiteral("Verwerken van de status berichten"),
         {QStringLiteral("Header/AanvraagVolgNr"), QStringLiteral("Status/ResponsOpBerichtSoort")},
         {},
         &leesStatus},
        {{QStringLiteral("Offerte")},
         QStringLiteral("Verwerken van de offerte berichten"),
         {QStringLiteral("Header/AanvraagVolgNr"), QStringLiteral("Header/VerzenderNaam"),
          QStringLiteral("Header/BerichtSoort")},
         {QStringLiteral("OfferteData/KvKNummer")},
         &leesOfferte},
        {{QStringLiteral("FoutMelding")},
         QStringLiteral("Verwerken van de fout berichten"),
         {QStringLiteral("Header/AanvraagVolgNr"), QStringLiteral("Fout/FoutCode")},
         {},
         &leesFoutMelding},
        {{QStringLiteral("XSDValidation")},
         QStringLiteral("Verwerken van de HDN Validatie berichten"),
         {QStringLiteral("AanvraagVolgNr")},
         {},
         &leesValidatie},
        {{QStringLiteral("TaxatieRapport")},
         QStringLiteral("Verwerken van de Taxatie offerte berichten"),
         {QStringLiteral("Header/VerzenderNaam"), QStringLiteral("Header/AanvraagVolgNr"),
          QStringLiteral("Bijlagen/PrintDoc/BestandType")},
         {},
         &leesTaxatieRapport},
        {{QStringLiteral("DocumentBericht")},
         QStringLiteral("Verwerken van de DocumentBerichten"),
         {QStringLiteral("Header/VerzenderNaam"), QStringLiteral("Header/AanvraagVolgNr")},
         {},
         &leesDocumentBericht},
        {{DATeksten::kWortel},
         QString(),
         {QStringLiteral("Header/AanvraagVolgNr"), QStringLiteral("Header/VerzendDt"),
          QStringLiteral("Header/VerzendTijd"), QStringLiteral("DocumentKenmerk*/DocumentStatusDt"),
          QStringLiteral("DocumentKenmerk*/DocumentStatusTijd")},
         {},
         &leesDocumentAanvraag},
    };
    return soorten;
}

const HDNInkomendSoortT *HDNBerichtSoort(const QString &aWortel)
{
    const QList<HDNInkomendSoortT> &soorten = HDNBerichtSoorten();
    const auto gevonden = std::find_if(soorten.begin(), soorten.end(),
                                       [&](const HDNInkomendSoortT &s) { return s.wortels.contains(aWortel); });
    return gevonden == soorten.end() ? nullptr : &*gevonden;
}

int StatusForSpecificatie(const QString &aCode, const QString &aSoort)
{
    const QString soort = aSoort.trimmed().toUpper();
    for (const SpecificatieCodeT &rij : kSpecificatieCodes) {
        const int status = soort == QLatin1String("AX")   ? rij.ax
                           : soort == QLatin1String("LX") ? rij.lx
                           : soort == QLatin1String("TX") ? rij.tx
                                                          : -1;
        if (status >= 0 && aCode.startsWith(QLatin1String(rij.code), Qt::CaseInsensitive))
            return status;
    }
    return HDNStatusWaarden::kInitieleStatus;
}

int HDNBijlageType(const QString &aBestandType)
{
    for (const BijlageTypeT &type : kBijlageTypes)
        if (aBestandType.startsWith(QLatin1String(type.begin), Qt::CaseInsensitive))
            return type.type;
    return -1;
}

QList<QDomElement> HDNElementen(const QDomElement &aWortel, const QString &aPad)
{
    QList<QDomElement> huidige{aWortel};
    for (const QString &stap : aPad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const bool elk = stap.endsWith(QLatin1Char('*'));
        const QString naam = elk ? stap.chopped(1) : stap;
        QList<QDomElement> volgende;
        for (const QDomElement &ouder : std::as_const(huidige)) {
            if (elk) {
                volgende << hdn_xml::kinderen(ouder, naam);
            } else {
                const QDomElement kind = ouder.firstChildElement(naam);
                if (!kind.isNull())
                    volgende << kind;
            }
        }
        huidige = volgende;
    }
    return huidige;
}
