#pragma once

// The message types of the two outside services the credit-check client
// talks to, and the two enumerations of the credit-check data:
//
//  - EdrWorksSoap, the service of the consumer-credit firm EDR Works:
//    SOAP 1.2, document/literal, every request one element of the service's
//    namespace whose children are its fields. The request document and the
//    answer document travel as XML content of their field, not as text.
//  - IEDRwebteller, the maker's usage counter: SOAP 1.1, RPC/encoded in
//    "urn:EDRwebtellerIntf-IEDRwebteller"; no operation answers anything.
//  - EDRdocumentsoort, the kind of a scanned document sent to the firm, with
//    the AttachmentType it goes out as. (The payment term EDRbetaaltermijn
//    lives with the calculation's follow-up record, ModelBerekeningItemBuren.h.)
//
// Namespaces and SOAP actions come from the program's interface table
// (SoapInterfaces.h, rows "EdrWorksSoap" and "IEDRwebteller").

#include "core/enum/Enumeration.h"
#include "products/calculationservice/SoapBericht.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QByteArray>
#include <QDomElement>
#include <QString>

#include <optional>

// ---- EdrWorksSoap -------------------------------------------------------------

// The operations, in the interface's order.
enum class EdrWorksOperatieT
{
    CreditCheck,
    DemoCreditCheck,
    PreCheck,
    CreateInvoice,
    UpdateInvoice,
    AddAttachment,
    FirstTermPayed,
    GetCKContract,
};

// The kind of an attachment, written by its name.
enum class AttachmentTypeT
{
    CustomerProfile = 0,
    OrderConfirmation = 1,
    TermsConditions = 2,
    CopyID = 3,
    ProofOfIncome = 4,
};

QString AttachmentTypeNaam(AttachmentTypeT aType);
// Nothing for a name the service does not define.
std::optional<AttachmentTypeT> AttachmentTypeVanNaam(const QString &aNaam);

// The operation's name on the wire (also its request element).
QString EdrWorksOperatieNaam(EdrWorksOperatieT anOperatie);
// The operation's response element ("CreditCheckResponse") and the field of
// its result ("CreditCheckResult"; empty for AddAttachment).
QString EdrWorksAntwoordNaam(EdrWorksOperatieT anOperatie);
QString EdrWorksResultaatNaam(EdrWorksOperatieT anOperatie);

// One request. Which fields an operation carries, and in which order, is the
// operation's own (CreditCheck: Username, Password, RequestData; UpdateInvoice
// adds OrderNo before RequestData; AddAttachment: Username, Password, OrderNo,
// attachmentType, Filename, Content; FirstTermPayed and GetCKContract:
// Username, Password, WorkflowID). Texts and the request document are sent
// only when set; numbers, the attachment type and the content always.
struct EdrWorksVerzoekT
{
    EdrWorksOperatieT operatie = EdrWorksOperatieT::CreditCheck;
    QString username;
    QString password;
    // OrderNo or WorkflowID, for the operations that carry one.
    int nummer = 0;
    // The request document's markup without its declaration (the Aanvraag
    // element); empty: not sent.
    QString requestData;
    AttachmentTypeT attachmentType = AttachmentTypeT::CopyID;
    QString filename;
    QByteArray content;
};

// The request element of the body. Raises std::invalid_argument when
// requestData is no well-formed element content.
soap::WaardeT EdrWorksBody(const EdrWorksVerzoekT &aVerzoek);
// The whole SOAP 1.2 envelope and the operation's SOAP action.
QByteArray EdrWorksBericht(const EdrWorksVerzoekT &aVerzoek);
QByteArray EdrWorksActie(EdrWorksOperatieT anOperatie);

// What a response carries.
struct EdrWorksAntwoordT
{
    // The answer document's markup (the Antwoord element) of the operations
    // that answer one; empty when the result field is absent.
    QString resultaat;
    // FirstTermPayed.
    bool betaald = false;
    // GetCKContract: the PDF and its name.
    QByteArray bestand;
    QString sName;
};

// Reads the operation's response element (the first element of the body).
// A response element of another name gives an empty answer.
EdrWorksAntwoordT LeesEdrWorksAntwoord(EdrWorksOperatieT anOperatie, const QDomElement &aResponse);

// ---- IEDRwebteller --------------------------------------------------------------

enum class EDRwebtellerOperatieT
{
    AddEDRprecheck,
    AddEDRcreditcheck,
    AddEDRinvoice,
};

QString EDRwebtellerOperatieNaam(EDRwebtellerOperatieT anOperatie);

// One report; each operation sends the parameters it declares:
// AddEDRprecheck none; AddEDRcreditcheck Tarvolic, EDRusername, bedrag,
// Demo; AddEDRinvoice Tarvolic, EDRusername, bedrag, maanden, EDRworksID,
// Update.
struct EDRwebtellerTellingT
{
    EDRwebtellerOperatieT operatie = EDRwebtellerOperatieT::AddEDRprecheck;
    QString tarvolic;
    QString edrUsername;
    int bedrag = 0;
    int maanden = 0;
    QString edrWorksId;
    // Demo for AddEDRcreditcheck, Update for AddEDRinvoice.
    bool vlag = false;
};

QByteArray EDRwebtellerBericht(const EDRwebtellerTellingT &aTelling);
QByteArray EDRwebtellerActie(EDRwebtellerOperatieT anOperatie);

// ---- EDRdocumentsoort ----------------------------------------------------------

namespace creditcheck_tables {
inline constexpr EnumerationTableItemT kEDRdocumentsoortTable[] = {
    {"Onbekend", 0},
    {"Kopie legitimatie", 1},
    {"Bewijs bron van inkomen", 2},
    {"Opdracht dienstverlening", 3},
    {"Risicoprofiel", 4},
    {"Algemene voorwaarden", 5},
};
} // namespace creditcheck_tables

class EDRdocumentsoortEnumerationT final
    : public TableEnumerationOfT<EDRdocumentsoortEnumerationT, creditcheck_tables::kEDRdocumentsoortTable>
{
};

// The choice of a document kind on a form.
using EDRdocumentsoortControlAdapterT = EnumerationControlAdapterOfT<EDRdocumentsoortEnumerationT>;

// The attachment type a document kind is sent as; an unknown kind goes as a
// copy of the identification, like "Onbekend".
AttachmentTypeT AttachmentTypeVoor(int aDocumentsoort);
