#pragma once

// What all pages of existing policies share: the page's kind and index, the
// walk over the fields marked as mandatory, the start and end of a policy,
// the duration rules, the owner and premium-term choices, the company list,
// the pledge list ("Verpand aan leningdeel") and the product list with the
// product choice.

#include "ui/framework/adapters/EnumerationControlDecorators.h"
#include "ui/framework/wizard/WizardPageController.h"
#include "ui/pages/voorzieningen/BestaandePolisPagina.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class DataBooleanFieldT;
class DataStringFieldT;
class TProductInfo;

// The product list of a page (capital, savings and term-life pages): the
// texts stand in the list control, the product descriptions belong to this
// object, one per entry after "-- vrije invoer --".
class ProductLijstT
{
public:
    static const QString kVrijeInvoer;

    ProductLijstT();
    ~ProductLijstT();
    ProductLijstT(const ProductLijstT &) = delete;
    ProductLijstT &operator=(const ProductLijstT &) = delete;

    // Empties the list and fills it with "-- vrije invoer --" and every
    // product of the kind whose product module can be made, then selects
    // the code.
    void Vul(StringControlAdapterT &aLijst, int aProductSoort, const QString &aCode);
    // Clears the list's text and chooses the first entry, or the entry of
    // the code when one has it.
    void Selecteer(StringControlAdapterT &aLijst, const QString &aCode) const;
    // Empties the list and frees the descriptions.
    void Leeg(StringControlAdapterT *aLijst);
    // The description of the chosen entry; none for "-- vrije invoer --"
    // and when nothing is chosen.
    const TProductInfo *Gekozen(const StringControlAdapterT &aLijst) const;
    int Aantal() const { return int(fProducten.size()); }
    const TProductInfo &Product(int anIndex) const { return *fProducten.at(size_t(anIndex)); }

private:
    std::vector<std::unique_ptr<TProductInfo>> fProducten;
};

// The pledge list: "Niet verpand" and the current loan parts of the
// client's and the partner's own home, each with its key ("C1".."C4",
// "P1".."P4").
class VerpandLijstT
{
public:
    static const QString kNietVerpand;

    void Vul(StringControlAdapterT &aLijst, const HuidigeSituatieDataT &aSituatie);
    // Selects the entry of the key; the first entry when none has it.
    void Laad(StringControlAdapterT &aLijst, const QString &aSleutel) const;
    void Bewaar(const StringControlAdapterT &aLijst, DataBooleanFieldT &aNietVerpand,
                DataStringFieldT &aSleutel) const;
    const QStringList &Sleutels() const { return fSleutels; }

private:
    QStringList fSleutels;
};

class BestaandePolisBasePageT : public WizardPageControllerT, public BestaandePolisPaginaT
{
public:
    BestaandePolisBasePageT(BestaandePolisSoortT aSoort, int anIndex);
    ~BestaandePolisBasePageT() override;

    BestaandePolisSoortT Soort() const override { return fSoort; }
    int Index() const override { return fIndex; }
    const BestaandePolisDataT &Data() const { return fData; }

    // The product code the adviser chose; empty for free input.
    const QString &ProductCode() const { return fProductCode; }

    static const QString kIngangInToekomst;
    static const QString kEindeVerleden;
    static const QString kLooptijdPremieTeLang;
    static const QString kLooptijdMaanden;
    static const QString kLooptijdPremieMaanden;

    // The term choices of every existing policy: month, quarter, half year,
    // year and premium-free.
    static ValueSetT PremieTermijnen();

protected:
    // Marks a field as mandatory (or takes the mark away).
    static void Verplicht(ControlAdapterT *anAdapter, bool aVerplicht = true);
    // The first marked, enabled, visible and empty field in the order the
    // view registered them: its message, focus on it, false. With
    // anIederVeld every such field gets its message, one after the other.
    bool CheckVerplichteVelden(bool anIederVeld = false);
    // The start date not after today, the end (start plus the duration) not
    // reached now. An empty start date is left to the mandatory check.
    bool CheckIngangEnEinde(DateTimeControlAdapterT &anIngang, int aJaren, int aMaanden);
    // The three duration rules; each failure shows its message and the next
    // is checked still. False when any failed.
    bool CheckLooptijden(IntegerControlAdapterT &aJaren, IntegerControlAdapterT &aMaanden,
                         IntegerControlAdapterT &aPremieJaren,
                         IntegerControlAdapterT &aPremieMaanden);
    // The owner choice: the given values with a partner, "Client" alone
    // without; an empty choice becomes "Client" when asked.
    static void BeperkEigenaar(EigenaarControlAdapterT &anEigenaar, bool aHeeftPartner,
                               const ValueSetT &aMetPartner, bool aLeegWordtClient);
    // "Premievrij" disables the premium and sets it to 0; any other term
    // enables it.
    static void PasPremieAanTermijn(const EnumerationControlAdapterT &aTermijn,
                                    FloatControlAdapterT &aPremie);
    // The HDN company names of the product layer; a free name may be typed.
    static void VulMaatschappijen(StringControlAdapterT &aMaatschappij);
    // The product list's choice: a product fixes the company (its HDN name)
    // and the free product name and keeps the code; free input frees both
    // and clears the code.
    void KiesProduct(const StringControlAdapterT &aProduct, StringControlAdapterT &aMaatschappij,
                     StringControlAdapterT &aProductnaam);

    static int Waarde(const IntegerControlAdapterT &anAdapter)
    {
        return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
    }
    static double Waarde(const FloatControlAdapterT &anAdapter)
    {
        return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
    }

    BestaandePolisDataT fData;
    QString fProductCode;
    ProductLijstT fProducten;
    VerpandLijstT fVerpand;

private:
    BestaandePolisSoortT fSoort;
    int fIndex;
};
