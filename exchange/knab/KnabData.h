#pragma once

// The messages of the bank-package comparison service: the request
// "KnabCalculationRequest" (one whole number per element, no declaration,
// no blanks or line breaks) and the answer "KnabCalculationResults" with
// one "resultaat" element per bank.
//
// The private and the business message differ only in their element names:
// each is one list of names over the same reading and writing.

#include <QString>

#include <array>
#include <span>
#include <vector>

class QDomElement;

// A number of the answer: its first "," and then its first "." taken as the
// decimal separator, whatever the workstation's locale; 0 when unreadable.
double KnabGetal(const QString &aTekst);

// The request.
class TKnabInputdataBase
{
public:
    virtual ~TKnabInputdataBase() = default;

    // What FromNode found wrong, one sentence per element.
    QString Melding;

    int Waarde(int anIndex) const { return fWaarden.at(anIndex); }
    void SetWaarde(int anIndex, int aWaarde) { fWaarden.at(anIndex) = aWaarde; }
    std::span<const char *const> Namen() const { return fNamen; }

    // The request text.
    QString ToXML() const;
    // Fills every field from an element holding the request's elements; a
    // missing or non-numeric element becomes 0 and adds its sentence to
    // Melding.
    void FromNode(const QDomElement &anElement);
    // One element of the node, or 0 with its sentence in Melding.
    int ReadNumber(const QDomElement &anElement, const QString &aNaam);

    // An amount as sent: whole euros, halves to even.
    static int Euros(double anAmount);

protected:
    explicit TKnabInputdataBase(std::span<const char *const> aNamen);

private:
    std::span<const char *const> fNamen;
    std::vector<int> fWaarden;
};

// The private request, fields in the order of the message.
class TKnabInputdata : public TKnabInputdataBase
{
public:
    enum VeldT {
        AantalGezamenlijkeRekeningen,
        AantalGezamenlijkeBetaalpassen,
        AantalPersoonlijkerekeningen,
        AantalPersoonlijkebetaalpassen,
        AantalCreditcard,
        CreditSaldo,
        DebetSaldo,
        AantalDagenDebet,
        SaldoSpaarrekening,
        FinancieelPlan,
    };
    // A financial plan is never asked for: the field is sent as 99.
    static constexpr int kGeenFinancieelPlan = 99;
    TKnabInputdata();
};

// The business request; a business request is always a starter's.
class TKnabZakelijkInputdata : public TKnabInputdataBase
{
public:
    enum VeldT {
        AantalRekeningen,
        AantalBetaalpassen,
        AantalCreditcard,
        CreditSaldo,
        SaldoSpaarrekening,
        AantalTransacties,
        IsStarter,
    };
    TKnabZakelijkInputdata();
};

// One bank's result of the answer.
class TKnabOutBankdataBase
{
public:
    virtual ~TKnabOutBankdataBase() = default;

    QString Naam;
    // The message, its first "#" a line break (CR LF); empty when absent.
    QString Foutmelding;

    double Getal(int anIndex) const { return fGetallen.at(anIndex); }
    void SetGetal(int anIndex, double aWaarde) { fGetallen.at(anIndex) = aWaarde; }

    // Reads one "resultaat" element; an element of another name leaves the
    // result empty.
    void FromNode(const QDomElement &anElement);

protected:
    explicit TKnabOutBankdataBase(std::span<const char *const> aNamen);

private:
    std::span<const char *const> fNamen;
    std::vector<double> fGetallen;
};

class TKnabOutBankdata : public TKnabOutBankdataBase
{
public:
    enum VeldT {
        PakketKosten,
        ExtraBetaalpas,
        ExtraBetaalRekening,
        CreditCard,
        RenteBetaalrekening,
        DebetRente,
        RenteSpaarrekening,
        GemisteDebetRente,
        GemisteCreditrente,
        FinancieelPlan,
        TotaleKosten,
    };
    TKnabOutBankdata();
};

class TKnabZakelijkOutBankdata : public TKnabOutBankdataBase
{
public:
    enum VeldT {
        PakketKosten,
        Betaalpas,
        InternetBankieren,
        TransactieKosten,
        CreditCardkosten,
        RenteBetaalrekening,
        RenteSpaarrekening,
        Afromen,
        TotaleKosten,
        TotaleKostenJaar1,
        TotaleKostenJaar2,
    };
    TKnabZakelijkOutBankdata();
};

// The answer: the date of the last change of the service's tables and at
// most kSlots results in document order. Results beyond the slots are not
// read; slots beyond the results received stay unfilled (Aantal tells how
// many were filled).
template <class Bank> class TKnabUitvoerT
{
public:
    static constexpr int kSlots = 11;
    inline static const QString kGeenXml = QStringLiteral("Invoer is geen valide xml");

    QString DatumLaatsteWijziging;
    // kGeenXml when the answer was no valid XML (nothing was read then).
    QString Foutmelding;

    // False, with Foutmelding, when the text is no valid XML.
    bool FromXML(const QString &aTekst);

    int Aantal() const { return fAantal; }
    // Slot n, 1..kSlots.
    const Bank &Resultaat(int n) const { return fResultaten.at(n - 1); }
    bool Ontvangen(int n) const { return n >= 1 && n <= fAantal; }

private:
    std::array<Bank, kSlots> fResultaten{};
    int fAantal = 0;
};

using TKnabOutputData = TKnabUitvoerT<TKnabOutBankdata>;
using TKnabZakelijkOutputData = TKnabUitvoerT<TKnabZakelijkOutBankdata>;

extern template class TKnabUitvoerT<TKnabOutBankdata>;
extern template class TKnabUitvoerT<TKnabZakelijkOutBankdata>;
