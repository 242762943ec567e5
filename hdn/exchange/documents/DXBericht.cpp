#include "hdn/exchange/documents/DXBericht.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/UtilityTexts.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNEnvelop.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QXmlStreamWriter>

namespace {

QString dxEncoded(const QString &aTekst) { return TUtilityTexts::EncodeHTML(aTekst); }

// A text from a request as part of a file name: nothing that separates a
// path or cannot stand in a name.
QString dxNaamDeel(const QString &aTekst)
{
    static const QString verboden = QStringLiteral("<>:\"/\\|?*");
    QString deel = aTekst;
    for (QChar &c : deel)
        if (verboden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    return deel;
}

void dxTekst(QXmlStreamWriter &aXml, const char *aNaam, const QString &aTekst)
{
    aXml.writeTextElement(QString::fromLatin1(aNaam), aTekst);
}

void dxGetal(QXmlStreamWriter &aXml, const char *aNaam, int aWaarde)
{
    dxTekst(aXml, aNaam, QString::number(aWaarde));
}

void dxStart(QXmlStreamWriter &aXml, const char *aNaam)
{
    aXml.writeStartElement(QString::fromLatin1(aNaam));
    aXml.writeAttribute(QStringLiteral("Volgnummer"), QStringLiteral("1"));
}

// ISO-8859-1 bytes; a character beyond Latin-1 becomes a character
// reference, which only text and attribute values can hold.
QByteArray dxLatin1(const QString &aTekst)
{
    QByteArray uit;
    uit.reserve(aTekst.size());
    for (qsizetype i = 0; i < aTekst.size(); ++i) {
        const char32_t code = aTekst.at(i).isHighSurrogate() && i + 1 < aTekst.size()
                                  ? QChar::surrogateToUcs4(aTekst.at(i), aTekst.at(i + 1))
                                  : aTekst.at(i).unicode();
        if (code > 0xFFFF)
            ++i;
        if (code <= 0xFF)
            uit.append(char(code));
        else
            uit.append("&#" + QByteArray::number(uint(code)) + ';');
    }
    return uit;
}

} // namespace

QString FileToBase64(const QString &aPad)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(aPad) +
                          QStringLiteral(" kan niet worden gelezen: ") + bestand.errorString());
    return QString::fromLatin1(bestand.readAll().toBase64());
}

QString DXBestandsnaam(const TDaDocument &aDocument, TDateTime aMoment)
{
    return QStringLiteral("DX_") + dxNaamDeel(aDocument.RefPartijNAWData_IDREF) + QLatin1Char('_') +
           dxNaamDeel(dxEncoded(aDocument.SoortDocument)) + QLatin1Char('_') +
           QDateFromDate(aMoment).toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
           QTimeFromDate(aMoment).toString(QStringLiteral("HHmmss")) + QStringLiteral(".xml");
}

DXBerichtT BouwDXBericht(const TDaDocument &aDocument, const QString &aBestand, TDateTime aMoment)
{
    const QDate dag = QDateFromDate(aMoment);
    const QTime tijd = QTimeFromDate(aMoment);
    const bool partij = !aDocument.RefPartijNAWData_IDREF.isEmpty();
    TDateTime geboorte = 0;
    if (partij && !TryTextToDateTime(aDocument.GeboorteDt, geboorte, true, false))
        throw ETarvoError(QStringLiteral("De geboortedatum \"") + aDocument.GeboorteDt +
                          QStringLiteral("\" van het document is geen datum."));
    const QString data = FileToBase64(aBestand);

    QString tekst;
    QXmlStreamWriter xml(&tekst);
    xml.writeStartElement(QStringLiteral("DocumentBericht"));

    xml.writeStartElement(QStringLiteral("Header"));
    dxTekst(xml, "VerzenderNrHDN", aDocument.OntvangerNrHDN);
    dxTekst(xml, "VerzenderNaam", dxEncoded(aDocument.OntvangerNaam));
    dxTekst(xml, "OntvangerNrHDN", aDocument.VerzenderNrHDN);
    dxTekst(xml, "OntvangerNaam", dxEncoded(aDocument.VerzenderNaam));
    dxTekst(xml, "BerichtSoort", dxEncoded(aDocument.BerichtSoort));
    dxTekst(xml, "BerichtVersie", DXBerichtTeksten::kBerichtVersie);
    if (!aDocument.OntvangerCode.isEmpty())
        dxTekst(xml, "OntvangerCode", aDocument.OntvangerCode);
    xml.writeStartElement(QStringLiteral("VerzendDt"));
    dxGetal(xml, "Dag", dag.day());
    dxGetal(xml, "Maand", dag.month());
    dxGetal(xml, "Jaar", dag.year());
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("VerzendTijd"));
    dxGetal(xml, "Uur", tijd.hour());
    dxGetal(xml, "Minuten", tijd.minute());
    dxGetal(xml, "Seconden", tijd.second());
    xml.writeEndElement();
    dxTekst(xml, "AanvraagVolgNr", aDocument.AanvraagVolgNr);
    dxTekst(xml, "AanvraagVersie", aDocument.AanvraagVersie);
    dxTekst(xml, "PakketNaam", dxEncoded(aDocument.PakketNaam));
    dxTekst(xml, "PakketVersie", aDocument.PakketVersie);
    dxTekst(xml, "Valuta", aDocument.Valuta);
    xml.writeEndElement();

    dxStart(xml, "DocumentData");
    dxTekst(xml, "Kenmerk", aDocument.Kenmerk);
    xml.writeEndElement();

    dxStart(xml, "DocumentKenmerk");
    dxTekst(xml, "SoortDocument", TUtilityTexts::DecodeHTML(aDocument.SoortDocument));
    dxTekst(xml, "SoortDocumentOmschr", dxEncoded(aDocument.SoortDocumentOmschr));
    dxTekst(xml, "DocumentMijNr", aDocument.DocumentMijNr);
    dxTekst(xml, "RedenAanleveringDocument", dxEncoded(aDocument.RedenAanleveringDocument));
    // Spelt as the requests that come in spell it.
    dxTekst(xml, "OriginelenAanleverenJN", QStringLiteral("N Nee"));
    if (partij) {
        const QDate geboren = QDateFromDate(geboorte);
        dxStart(xml, "Hypotheekgever");
        xml.writeEmptyElement(QStringLiteral("RefPartijNAWData"));
        xml.writeAttribute(QStringLiteral("IDREF"), aDocument.RefPartijNAWData_IDREF);
        xml.writeStartElement(QStringLiteral("GeboorteDt"));
        dxGetal(xml, "Dag", geboren.day());
        dxGetal(xml, "Maand", geboren.month());
        dxGetal(xml, "Jaar", geboren.year());
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    dxStart(xml, "PrintDoc");
    // ".pdf" in any case is a PDF.
    dxTekst(xml, "BestandType", QFileInfo(aBestand).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                                    ? QStringLiteral("PDF PDF-file")
                                    : QStringLiteral("TIFF TIFF-file"));
    dxTekst(xml, "Encoding", QStringLiteral("B64 Base64-codering"));
    dxTekst(xml, "EncodedData", data);
    xml.writeEndElement();

    if (partij) {
        dxStart(xml, "PartijNAWData");
        xml.writeAttribute(QStringLiteral("ID"), aDocument.RefPartijNAWData_IDREF);
        dxTekst(xml, "AchterNaam", dxEncoded(aDocument.Achternaam));
        if (!aDocument.Tussenvoegsels.isEmpty())
            dxTekst(xml, "TussenVoegsels", aDocument.Tussenvoegsels);
        dxTekst(xml, "VoorLetters", aDocument.Voorletters);
        dxTekst(xml, "Geslacht", aDocument.Geslacht);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    DXBerichtT bericht;
    bericht.bestandsnaam = DXBestandsnaam(aDocument, aMoment);
    bericht.inhoud = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n") + dxLatin1(tekst);
    return bericht;
}

QString MaakDXBericht(const TDaDocument &aDocument, const QString &aBestand, const QString &aDossierHDNMap,
                      TDateTime aMoment)
{
    const DXBerichtT bericht = BouwDXBericht(aDocument, aBestand, aMoment);
    if (!PlatformPathsT::isPlainFileName(bericht.bestandsnaam))
        throw ETarvoError(QStringLiteral("Ongeldige naam van het DX-bericht: ") + bericht.bestandsnaam);
    const QString outMap = QDir::cleanPath(aDocument.OutMap);
    MaakHDNMap(outMap);
    SchrijfHDNBestand(outMap, bericht.bestandsnaam, bericht.inhoud);
    MaakHDNMap(aDossierHDNMap);
    SchrijfHDNBestand(aDossierHDNMap, bericht.bestandsnaam, bericht.inhoud);
    if (!SchrijfEnvelopRegels(outMap, DXBerichtTeksten::kEnvelop, bericht.bestandsnaam, aDocument.VerzenderNrHDN))
        throw ETarvoError(QStringLiteral("De envelop ") +
                          QDir::toNativeSeparators(QDir(outMap).filePath(DXBerichtTeksten::kEnvelop)) +
                          QStringLiteral(" kan niet worden geschreven."));
    return bericht.bestandsnaam;
}
