#include "exchange/rates/INGpricetoolInterface.h"

#include "core/base/Numbers.h"

namespace pricetool {

namespace {

using soap::WaardeT;

const QString kNs = QString::fromLatin1(kNamespace);

WaardeT element(const char *aNaam, std::vector<WaardeT> aKinderen)
{
    WaardeT w;
    w.naam = QString::fromLatin1(aNaam);
    w.ns = kNs;
    w.kinderen = std::move(aKinderen);
    return w;
}
WaardeT tekst(const char *aNaam, const QString &aWaarde)
{
    return WaardeT::letterlijk(QString::fromLatin1(aNaam), aWaarde, kNs);
}
WaardeT decimaal(const char *aNaam, double aWaarde)
{
    return tekst(aNaam, FloatToDotText3(aWaarde));
}

WaardeT loanPart(const LoanPartInput &l)
{
    std::vector<WaardeT> k{tekst("date", l.date.toString(QStringLiteral("yyyy-MM-dd"))),
                           tekst("loanPartType", l.loanPartType), decimaal("principalAmount", l.principalAmount),
                           tekst("productType", l.productType), tekst("interestAgreement", l.interestAgreement)};
    if (l.revisionPeriodMonths)
        k.push_back(tekst("revisionPeriodMonths", QString::number(*l.revisionPeriodMonths)));
    for (const LoanPartDiscountInput &d : l.loanPartDiscount)
        k.push_back(element("loanPartDiscount", {tekst("code", d.code), decimaal("amount", d.amount)}));
    if (l.averagedInterestRate)
        k.push_back(decimaal("averagedInterestRate", *l.averagedInterestRate));
    if (l.legacyInterestRate)
        k.push_back(decimaal("legacyInterestRate", *l.legacyInterestRate));
    return element("loanPart", std::move(k));
}

WaardeT mortgage(const MortgageInput &m)
{
    std::vector<WaardeT> k;
    for (const LoanPartInput &l : m.loanPart)
        k.push_back(loanPart(l));
    for (const DiscountInput &d : m.discount)
        k.push_back(element("discount", {tekst("code", d.code)}));
    k.push_back(tekst("nhg", m.nhg ? QStringLiteral("true") : QStringLiteral("false")));
    k.push_back(decimaal("totalPrincipalAmount", m.totalPrincipalAmount));
    if (m.bridgeLoanAmount)
        k.push_back(decimaal("bridgeLoanAmount", *m.bridgeLoanAmount));
    k.push_back(decimaal("value", m.value));
    return element("mortgage", std::move(k));
}

// ---- reading

QString tekstVan(const QDomElement &anOuder, const char *aNaam)
{
    return soap::kindNaam(anOuder, QString::fromLatin1(aNaam)).text();
}
std::optional<QString> optioneleTekst(const QDomElement &anOuder, const char *aNaam)
{
    const QDomElement e = soap::kindNaam(anOuder, QString::fromLatin1(aNaam));
    return e.isNull() ? std::nullopt : std::optional<QString>(e.text());
}
std::optional<double> optioneelGetal(const QDomElement &anOuder, const char *aNaam)
{
    const QDomElement e = soap::kindNaam(anOuder, QString::fromLatin1(aNaam));
    return e.isNull() ? std::nullopt : std::optional<double>(soap::getal(e));
}

template<typename T, typename F>
std::vector<T> lijst(const QDomElement &anOuder, const char *aNaam, F aLezer)
{
    std::vector<T> uit;
    for (const QDomElement &e : soap::kinderenNaam(anOuder, QString::fromLatin1(aNaam)))
        uit.push_back(aLezer(e));
    return uit;
}

ErrorMessageOutput fout(const QDomElement &e)
{
    return {optioneleTekst(e, "field"), tekstVan(e, "errorCode"), tekstVan(e, "errorMessage")};
}
std::vector<ErrorMessageOutput> fouten(const QDomElement &e)
{
    return lijst<ErrorMessageOutput>(e, "errorMessage", fout);
}

DecimalPerRevisionPeriodMonths perPeriode(const QDomElement &e)
{
    DecimalPerRevisionPeriodMonths d;
    d.waarde = soap::getal(e);
    const QString periode = e.attribute(QStringLiteral("revisionPeriodMonths"));
    bool ok = false;
    const qint64 maanden = periode.trimmed().toLongLong(&ok);
    if (ok)
        d.revisionPeriodMonths = maanden;
    return d;
}

LoanPartDiscountOutput leningdeelKorting(const QDomElement &e)
{
    return {tekstVan(e, "code"), tekstVan(e, "name"),
            lijst<DecimalPerRevisionPeriodMonths>(e, "interestRateChange", perPeriode), fouten(e)};
}

LoanPartOutput leningdeel(const QDomElement &e)
{
    return {lijst<DecimalPerRevisionPeriodMonths>(e, "interestRate", perPeriode),
            optioneelGetal(e, "interestRateChangeForLtv"),
            lijst<DecimalPerRevisionPeriodMonths>(e, "basicInterestRate", perPeriode),
            lijst<LoanPartDiscountOutput>(e, "loanPartDiscount", leningdeelKorting), fouten(e)};
}

} // namespace

WaardeT getInterestRateRequest(const GetInterestRateRequest2 &aVraag)
{
    const CalculationInput &c = aVraag.data.calculation;
    std::vector<WaardeT> berekening;
    if (c.correlationId)
        berekening.push_back(tekst("correlationId", *c.correlationId));
    berekening.push_back(mortgage(c.mortgage));
    return element("getInterestRateRequest",
                   {tekst("apiKey", aVraag.apiKey), element("data", {element("calculation", std::move(berekening))})});
}

QByteArray getInterestRateBericht(const GetInterestRateRequest2 &aVraag)
{
    return soap::documentVerzoek(getInterestRateRequest(aVraag));
}

GetInterestRateResponse2 leesGetInterestRateResponse(const QDomElement &anElement)
{
    GetInterestRateResponse2 a;
    const QDomElement c = soap::kindNaam(soap::kindNaam(anElement, QStringLiteral("data")), QStringLiteral("calculation"));
    CalculationOutput &uit = a.data.calculation;
    uit.correlationId = tekstVan(c, "correlationId");
    uit.errorMessage = fouten(c);
    const QDomElement m = soap::kindNaam(c, QStringLiteral("mortgage"));
    uit.mortgage.loanPart = lijst<LoanPartOutput>(m, "loanPart", leningdeel);
    uit.mortgage.discount = lijst<DiscountOutput>(m, "discount", [](const QDomElement &e) {
        return DiscountOutput{tekstVan(e, "code"), fouten(e)};
    });
    uit.mortgage.unassignedPrincipalAmount = soap::getal(soap::kindNaam(m, QStringLiteral("unassignedPrincipalAmount")));
    uit.mortgage.bridgeLoanInterestRate = optioneelGetal(m, "bridgeLoanInterestRate");
    uit.mortgage.errorMessage = fouten(m);
    return a;
}

} // namespace pricetool
