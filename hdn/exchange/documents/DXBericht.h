#pragma once

// The DX message ("DocumentBericht"): the answer to one requested document
// of a received DA request, carrying one PDF or TIFF file in Base64 with the
// request's identification. Written into the HDN client's out folder with
// its envelope line in "DX.sbf", and kept in the dossier's HDN folder.

#include "core/base/Types.h"
#include "hdn/exchange/documents/KestrDiv.h"

#include <QByteArray>
#include <QString>

namespace DXBerichtTeksten {
inline const QString kEnvelop = QStringLiteral("DX.sbf");
inline const QString kBerichtVersie = QStringLiteral("14.3");
} // namespace DXBerichtTeksten

struct DXBerichtT
{
    QString bestandsnaam;
    // The file text: the ISO-8859-1 declaration line, then the elements;
    // characters beyond Latin-1 as character references.
    QByteArray inhoud;
};

// The file's bytes in Base64 (standard alphabet, "=" padding, no line
// breaks); the bytes are taken as they are, so any file survives. Raises
// ETarvoError when the file cannot be read.
QString FileToBase64(const QString &aPad);

// "DX_" + the party's IDREF + "_" + the document kind (HTML-encoded) + "_" +
// yyyymmdd + "_" + hhnnss + ".xml". Every character of < > : " / \ | ? *
// and every control character in the request's texts becomes "_", so a
// request never adds a path part to the name.
QString DXBestandsnaam(const TDaDocument &aDocument, TDateTime aMoment);

// The message for aDocument with the file aBestand, built at aMoment.
// Raises ETarvoError when the file cannot be read or the birth date is no
// date.
DXBerichtT BouwDXBericht(const TDaDocument &aDocument, const QString &aBestand, TDateTime aMoment);

// Builds the message and writes it to the document's out folder and to
// aDossierHDNMap (made when missing), then appends its "NAME=" and "DEST="
// lines to "DX.sbf" in the out folder. Gives the file name; raises
// ETarvoError with a Dutch text on any failure (files written before stay).
QString MaakDXBericht(const TDaDocument &aDocument, const QString &aBestand, const QString &aDossierHDNMap,
                      TDateTime aMoment);
