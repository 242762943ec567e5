#pragma once

// The annuity products the annuity pages offer: the product layer's codes
// of the build-up kind (9) and the payout kind (10), each with its product
// record (which says whether it is a bank annuity) and its product module
// (its name, kind and insurer). A code without a record or a module, or
// whose module is of another kind than the list's, is not offered. Each
// code's module is made once and read; the products are kept for the
// lifetime of the list, modules are not.
//
// A product list shows "(Geen selectie)" (no product) first, then the
// products by name.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class DataStringFieldT;
class StringControlAdapterT;

inline constexpr int kLijfrenteOpbouw = 9;
inline constexpr int kLijfrenteUitkering = 10;

// The free-input annuity codes: the adviser types insurer and product.
inline const QString kVrijeInvoerLijfrenteOpbouw = QStringLiteral("VILV");
inline const QString kVrijeInvoerLijfrenteUitkering = QStringLiteral("VILU");
inline const QString kVrijeInvoerBancairOpbouw = QStringLiteral("VIBL");
inline const QString kVrijeInvoerBancairUitkering = QStringLiteral("VIBLU");
bool IsVrijeInvoerLijfrente(const QString &aCode);

inline const QString kLijfrenteGeenSelectie = QStringLiteral("(Geen selectie)");

struct LijfrenteProductT
{
    QString code;
    int soort = 0;
    QString naam;
    QString maatschappij;
    bool bancair = false;
};

class LijfrenteProductenT
{
public:
    // The products of the kind; with aBancair only those whose record says
    // so (or says not so).
    std::vector<LijfrenteProductT> producten(int aSoort, std::optional<bool> aBancair = std::nullopt);
    // A product read before; none for a code not offered.
    const LijfrenteProductT *product(const QString &aCode) const;

private:
    // Code -> product; none for a code that is not offered.
    std::map<QString, std::optional<LijfrenteProductT>> fCache;
};

// A drop-down list of products: the entries' codes beside the adapter's
// texts.
class LijfrenteProductLijstT
{
public:
    // Fills the list: "(Geen selectie)", then the products by name; the
    // first entry is chosen.
    void Vul(StringControlAdapterT &aLijst, std::vector<LijfrenteProductT> someProducten);
    // Chooses the product of the code; "(Geen selectie)" for another code.
    void Kies(StringControlAdapterT &aLijst, const QString &aCode) const;
    // The code of the entry chosen; empty on "(Geen selectie)".
    QString GekozenCode(const StringControlAdapterT &aLijst) const;
    // A product (not "(Geen selectie)") is chosen.
    static bool HeeftProduct(const StringControlAdapterT &aLijst);
    // Stores the code chosen (empty for none) into aCode; for a product
    // that is no free-input one also its name and insurer, which otherwise
    // stay as the adviser typed them.
    void Bewaar(const StringControlAdapterT &aLijst, const LijfrenteProductenT &aProducten, DataStringFieldT &aCode,
                DataStringFieldT &aNaam, DataStringFieldT &aMaatschappij) const;
    const QStringList &Codes() const { return fCodes; }

private:
    QStringList fCodes;
};
