#pragma once

// ING's price tool: a SOAP service (document/literal, UTF-8, no SOAP action)
// that quotes the lender's mortgage rates for a described mortgage. The
// program writes its questions in this format and hands their XML to the
// maker's relay (INGRentepricetoolProxyInterface.h); it never posts them to
// the price tool itself.
//
// The element names, their order and occurrence are a wire format. An
// optional element is written only when it was set (std::optional, or a
// list with items); a list is one element per item under the field's own
// name, directly inside the enclosing element. Decimals are written with
// three decimals and "." (FloatToDotText3), dates as "yyyy-mm-dd".

#include <QByteArray>
#include <QDate>
#include <QDomElement>
#include <QString>

#include "products/calculationservice/SoapBericht.h"

#include <optional>
#include <vector>

namespace pricetool {

// The price tool's namespace: an http address on the lender's host with the
// path "/ws/2013/07/10". The lender's host is not ours to know; this
// demonstration host is the one place to change.
inline constexpr const char *kNamespace = "http://pricetool.ing.demonstratie/ws/2013/07/10";
// Its service description: "/pt/ws/2013/07/10/pricetool.wsdl" on the same
// host over https, service "PricetoolService", port "PricetoolSoap11".
inline constexpr const char *kAdres = "https://pricetool.ing.demonstratie/pt/ws/2013/07/10/pricetool.wsdl";

// ---- questions

struct DiscountInput
{
    QString code; // string-30
};

struct LoanPartDiscountInput
{
    QString code; // string-30
    double amount = 0;
};

struct LoanPartInput
{
    QDate date;
    QString loanPartType;
    double principalAmount = 0;
    QString productType;
    QString interestAgreement;
    std::optional<qint64> revisionPeriodMonths;
    std::vector<LoanPartDiscountInput> loanPartDiscount;
    std::optional<double> averagedInterestRate;
    std::optional<double> legacyInterestRate;
};

struct MortgageInput
{
    // At least one.
    std::vector<LoanPartInput> loanPart;
    std::vector<DiscountInput> discount;
    bool nhg = false;
    double totalPrincipalAmount = 0;
    std::optional<double> bridgeLoanAmount;
    double value = 0;
};

struct CalculationInput
{
    std::optional<QString> correlationId; // UUID
    MortgageInput mortgage;
};

struct GetInterestRateRequestData
{
    CalculationInput calculation;
};

struct GeneralRequest
{
    QString apiKey;
};

// Schema name "GetInterestRateRequest"; as the body of a question it is the
// element "getInterestRateRequest".
struct GetInterestRateRequest2 : GeneralRequest
{
    GetInterestRateRequestData data;
};

// The element "getInterestRateRequest" with its children.
soap::WaardeT getInterestRateRequest(const GetInterestRateRequest2 &aVraag);
// The whole SOAP message of the operation getInterestRate, as the price tool
// would receive it.
QByteArray getInterestRateBericht(const GetInterestRateRequest2 &aVraag);

// ---- answers

struct ErrorMessageOutput
{
    std::optional<QString> field; // string-30
    QString errorCode;            // string-30
    QString errorMessage;
};

// A number with the fixed-rate period it applies to: the number is the
// element's content, the period its attribute "revisionPeriodMonths".
struct DecimalPerRevisionPeriodMonths
{
    double waarde = 0;
    std::optional<qint64> revisionPeriodMonths;
};

struct LoanPartDiscountOutput
{
    QString code;
    QString name_; // the element "name"
    std::vector<DecimalPerRevisionPeriodMonths> interestRateChange;
    std::vector<ErrorMessageOutput> errorMessage;
};

struct DiscountOutput
{
    QString code;
    std::vector<ErrorMessageOutput> errorMessage;
};

struct LoanPartOutput
{
    std::vector<DecimalPerRevisionPeriodMonths> interestRate;
    std::optional<double> interestRateChangeForLtv;
    std::vector<DecimalPerRevisionPeriodMonths> basicInterestRate;
    std::vector<LoanPartDiscountOutput> loanPartDiscount;
    std::vector<ErrorMessageOutput> errorMessage;
};

struct MortgageOutput
{
    std::vector<LoanPartOutput> loanPart;
    std::vector<DiscountOutput> discount;
    double unassignedPrincipalAmount = 0;
    std::optional<double> bridgeLoanInterestRate;
    std::vector<ErrorMessageOutput> errorMessage;
};

struct CalculationOutput
{
    QString correlationId;
    MortgageOutput mortgage;
    std::vector<ErrorMessageOutput> errorMessage;
};

struct GetInterestRateResponseData
{
    CalculationOutput calculation;
};

struct GeneralResponse
{
};

// Schema name "GetInterestRateResponse"; the body of an answer is the
// element "getInterestRateResponse".
struct GetInterestRateResponse2 : GeneralResponse
{
    GetInterestRateResponseData data;
};

// Reads the element "getInterestRateResponse" (namespaces ignored).
GetInterestRateResponse2 leesGetInterestRateResponse(const QDomElement &anElement);

} // namespace pricetool
