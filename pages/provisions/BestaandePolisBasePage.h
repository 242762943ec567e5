#pragma once

// What all pages of existing policies share: the page's kind and index, the
// walk over the fields marked as mandatory, the start and end of a policy,
// the duration rules, the owner and premium-term choices, the company list,
// the pledge list ("Verpand aan leningdeel"), the product list with the
// product choice, the risk covers of client and partner, the four free funds
// and the transfer of a page's fields to and from its model item.

#include "pages/provisions/BestaandePolisPagina.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class DataBooleanFieldT;
class DataSimpleFieldT;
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

// A risk cover of a free-input module (term life, mixed insurance): its
// name, the kind that says which amounts it asks for, and its type (-1
// without a description).
struct RisicoDekkingT
{
    QString naam;
    int soort = 0;
    int type = 0;
};

struct DekkingVeldenT;

// The covers a free-input module offers in the cover lists of client and
// partner.
class RisicoDekkingenT
{
public:
    // Reads the covers of the module (none when it cannot be made) and puts
    // their names in the lists.
    void Vul(const QString &aModule, std::initializer_list<StringControlAdapterT *> someLijsten);
    // The kind of the cover the list shows: the first cover's for a text
    // that names none, 0 without covers.
    int Soort(const StringControlAdapterT &aDekking) const;
    const std::vector<RisicoDekkingT> &Lijst() const { return fDekkingen; }
    // Opens the cover of the person (0 client, 1 partner) by the kind its
    // list shows, when the owner choice insures that person; false when it
    // does not.
    bool Open(const EnumerationControlAdapterT &aVerzekerden, int aPersoon,
              const DekkingVeldenT &aVelden) const;

private:
    std::vector<RisicoDekkingT> fDekkingen;
};

// The cover controls of one person.
struct DekkingVeldenT
{
    StringControlAdapterT *dekking;
    FloatControlAdapterT *bedrag;
    FloatControlAdapterT *daaltNaar;
    FloatControlAdapterT *percentage;
    BooleanControlAdapterT *premievrij;

    // Every control disabled.
    void Sluit() const;
    // The list and the premium waiver enabled, the amount for the kinds 2
    // to 5, the amount it falls to for 3 and 5, the percentage for 4 and 5.
    void Open(int aSoort) const;
};

// The four free funds with their percentages.
struct PolisFondsRijenT
{
    const std::array<StringControlAdapterT *, 4> &naam;
    const std::array<IntegerControlAdapterT *, 4> &perc;

    // On entry: the first row open; a further row open when it has a name
    // or the row above has a percentage; a row without a name loses its
    // percentage.
    void Open() const;
    // A name makes its percentage mandatory.
    void NaamGewijzigd(int aRij) const;
    // A percentage above 0 opens the next row; otherwise the next row is
    // emptied and closed.
    void PercentageGewijzigd(int aRij) const;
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

    // With aLaden the controls show the page's item, else the item takes the
    // controls.
    virtual void TransferData(bool aLaden) = 0;
    // The controls into the item; the page is unmodified after.
    void StoreData() override;

protected:
    // A page's fields with the model fields they show.
    using VeldKoppelingenT = std::vector<std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>>;
    // With aLaden the fields show the model fields, else the model fields
    // take them.
    static void ZetVelden(const VeldKoppelingenT &someVelden, bool aLaden);

    // Marks a field as mandatory (or takes the mark away).
    static void Verplicht(ControlAdapterT *anAdapter, bool aVerplicht = true);
    static void Verplicht(std::initializer_list<ControlAdapterT *> someVelden);
    // The first marked, enabled, visible and empty field in the order the
    // view registered them: its message, focus on it, false. With
    // anIederVeld every such field gets its message, one after the other.
    bool CheckVerplichteVelden(bool anIederVeld = false);
    // The start date not after today, the end (start plus the duration) not
    // reached now. An empty start date is left to the mandatory check.
    bool CheckIngangEnEinde(DateTimeControlAdapterT &anIngang, int aJaren, int aMaanden);
    // After the checks before it (aGeldig): a start date after today shows
    // its message even after an earlier failure; the end is checked only
    // while all is valid.
    bool CheckIngang(bool aGeldig, DateTimeControlAdapterT &anIngang, int aJaren, int aMaanden);
    // After the checks before it: the premium not longer than the policy.
    bool CheckPremieLooptijd(bool aGeldig, IntegerControlAdapterT &aJaren, IntegerControlAdapterT &aMaanden,
                             IntegerControlAdapterT &aPremieJaren, IntegerControlAdapterT &aPremieMaanden);
    // After the checks before it: at most 11 months of duration, then, with
    // everything else valid, at most 11 months of premium.
    bool CheckMaanden(bool aGeldig, IntegerControlAdapterT &aMaanden, IntegerControlAdapterT &aPremieMaanden);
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
    // The chosen product's code and the pledge of a policy with a product
    // list: loaded into the page, or stored into the policy.
    template <class P> void ZetProductEnVerpand(P &aPolis, StringControlAdapterT &aVerpand, bool aLaden)
    {
        if (aLaden) {
            fProductCode = aPolis.Product.getValue();
            fVerpand.Laad(aVerpand, aPolis.BestaandePolisVerpandAanLeningdeel.getValue());
        } else {
            aPolis.Product.setValue(fProductCode);
            fVerpand.Bewaar(aVerpand, aPolis.BestaandePolisNietVerpand,
                            aPolis.BestaandePolisVerpandAanLeningdeel);
        }
    }
    // The funds: a percentage without a name shows aNaamMelding of its row
    // (1 to 4); percentages that do not add up to 100 show aSomMelding.
    bool CheckFondsen(const PolisFondsRijenT &aFondsen, const std::function<QString(int)> &aNaamMelding,
                      const QString &aSomMelding);

    // The value of a list, -1 when nothing is chosen.
    static int Keuze(const EnumerationControlAdapterT &anAdapter)
    {
        return anAdapter.IsEmpty() ? -1 : anAdapter.GetValue();
    }
    static bool Gevuld(const SimpleDataControlAdapterT &anAdapter) { return !anAdapter.IsEmpty(); }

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
