#pragma once

// What the build-up page and the payout page of an annuity share: the
// annuity, current situation and calculation they were bound with, the
// product module of their phase's product (made when the page gets its
// data), whether that product is a free-input one, and the household they
// ask about: whether there is a partner, the insured's age at a date, and
// the insured persons and start date a product module is given.
//
// The owner of a phase ("Verzekerde", "Eigenaar") is 0 the client, 1 the
// partner or 2 both; the client stands first when both are insured.

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumeration.h"
#include "pages/products/annuities/LijfrentesProcess.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class HuidigeSituatieDataT;
class StringControlAdapterT;
class VerzekeringBlackboxT;

using LijfrenteRekenmethodeControlAdapterT = EnumerationControlAdapterOfT<LijfrenteRekenmethodeEnumerationT>;
using FiscaleRegelingControlAdapterT = EnumerationControlAdapterOfT<FiscaleRegelingEnumerationT>;

enum LijfrenteEigenaarT : int
{
    leClient = 0,
    lePartner = 1,
    leBeiden = 2,
};

class LijfrenteFaseT
{
public:
    LijfrenteFaseT();
    ~LijfrenteFaseT();
    LijfrenteFaseT(const LijfrenteFaseT &) = delete;
    LijfrenteFaseT &operator=(const LijfrenteFaseT &) = delete;

    // Takes the page's data and makes the module of the product code; false
    // (with the product layer's text in Fout) when there is none.
    bool Neem(const LijfrenteKindDataT &aData, const QString &aProductCode, bool aVrijeInvoer);

    const LijfrenteKindDataT &Data() const { return fData; }
    LijfrenteDataT *Lijfrente() const { return fData.lijfrente; }
    VerzekeringBlackboxT *Module() const { return fModule.get(); }
    const QString &Code() const { return fCode; }
    bool VrijeInvoer() const { return fVrijeInvoer; }
    const QString &Fout() const { return fFout; }

    const HuidigeSituatieDataT *Situatie() const;
    bool HeeftPartner() const;
    // The owners a list offers: the client, with a partner also the partner
    // and, with aBeiden, both.
    ValueSetT Eigenaren(bool aBeiden) const;
    // The age in whole years of the client (owner 0) or the partner (owner
    // 1) at the date; none for another owner, no date or no date of birth.
    std::optional<int> Leeftijd(int anEigenaar, std::optional<TDateTime> aDatum) const;
    // "Verzekerde is dan <age>"; empty without an age.
    QString LeeftijdTekst(int anEigenaar, std::optional<TDateTime> aDatum) const;
    // The start date of the calculation: its own, else the first of next
    // month.
    TDateTime Ingangsdatum() const;

    // The module's start date and insured: the partner alone for owner 1
    // (and any owner other than 0 and 2), else the client first and, for
    // owner 2, the partner second.
    void ZetVerzekerden(VerzekeringBlackboxT &aModule, int anEigenaar) const;

    // The company names the insurer of a free-input product is chosen from.
    static QStringList Maatschappijen();
    // Fills a free-input product's insurer list with them, keeping the typed
    // name.
    static void VulMaatschappijen(StringControlAdapterT &aLijst);

    static const QString kLeeftijdTekst;
    static const QString kFoutInBerekening;

private:
    LijfrenteKindDataT fData;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    QString fCode;
    bool fVrijeInvoer = false;
    QString fFout;
};
