#pragma once

// The documents, web pages and outside addresses the dossier browse window
// opens, as data, and the two checks every opening goes through: a web
// address must be http or https, a document must lie inside its folder.

#include <QList>
#include <QString>

// One item of the documents menus and the file it opens from the report
// template folder.
struct BrowseDocumentT
{
    QString menu;
    QString caption;
    QString file;
};
const QList<BrowseDocumentT> &BrowseDocuments();

// One button of the non-life tab: its hint (also its caption), the product
// fields and the extra fields of the quotation request. The question-and-
// answer page has no product fields: it is a page of its own.
struct SchadeKnopT
{
    QString hint;
    QString product;
    QString extra;
    bool vragenPagina = false;
};
const QList<SchadeKnopT> &SchadeKnoppen();

// The installation settings (product scope) that hold the addresses; every
// address is a setting, none is built in.
namespace BrowseAdressen {
inline const QString kSchadeOfferteHost = QStringLiteral("SchadeOfferteHost");
inline const QString kSchadeVragenPagina = QStringLiteral("SchadeVragenPagina");
inline const QString kEDRHost = QStringLiteral("EDRWorksHost");
inline const QString kWebTools = QStringLiteral("WEBTOOLS_LOGIN");
inline const QString kBeheersTool = QStringLiteral("BEHEERSTOOL");
inline const QString kFaq = QStringLiteral("FaqAdres");
inline const QString kRemoteSupport = QStringLiteral("RemoteSupportAdres");
} // namespace BrowseAdressen

// The quotation request of a non-life button: host + the service's path,
// the fixed query, the product fields, the fixed look, the extra fields. The
// question-and-answer button gives aVragenPagina. Empty when the button has
// no address (host or page not configured).
QString SchadeKnopAdres(const SchadeKnopT &aKnop, const QString &aHost, const QString &aVragenPagina);

// The credit provider's pages below its host.
QString EDRAdres(const QString &aHost, const QString &aPath);

// Only absolute http and https addresses with a host are opened.
bool IsWebAddress(const QString &anAddress);

// The full path of a file in a folder when the name is a plain file name and
// the file lies inside the folder (symbolic links resolved); empty otherwise.
QString FileInsideFolder(const QString &aFolder, const QString &aFileName);
