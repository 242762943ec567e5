#pragma once

// What the annuity pages share beyond every page of existing provisions:
// the annuity of the household's list the page holds until it stores it
// (see LijfrenteKeuze.h), the component list ("(Geen selectie)", "-- vrije
// invoer --") and its check, the rules that follow a change, the age of the
// insured at a date of the page, and the fiscal regime from the origin of
// the purchase sum.

#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/provisions/LijfrenteKeuze.h"

class LijfrenteDataT;

// What the component lists of the annuity pages hold.
inline const QString kGeenSelectie = QStringLiteral("(Geen selectie)");

class BestaandeLijfrenteBasePageT : public BestaandePolisBasePageT
{
public:
    ~BestaandeLijfrenteBasePageT() override;

    LijfrenteDataT *Lijfrente() const { return fLijfrente; }

    // Stores, then lets the annuity go: its flags now say whose it is.
    void StoreData() override;
    void Changed(ControlAdapterT *anAdapter) override;

    static const QString kLeeftijdTekst;

protected:
    using BestaandePolisBasePageT::BestaandePolisBasePageT;

    // The page's component list.
    virtual StringControlAdapterT &Component() = 0;
    // The rules after a change of the field (also run on entry).
    virtual void Regels(ControlAdapterT *anAdapter) = 0;

    // "(Geen selectie)" and "-- vrije invoer --".
    static void VulComponenten(StringControlAdapterT &aLijst);
    // The annuity of the kind for this page and the process's data.
    void NeemLijfrente(HuidigeSituatieDataT *aHuidigeSituatie,
                       AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner,
                       LijfrenteSoortT aSoort);
    // Loads the annuity; an empty component list then shows "(Geen
    // selectie)".
    void Laad();
    bool VrijeInvoer() { return Component().GetItemIndex() > 0; }
    // After the checks before it (aGeldig): "(Geen selectie)" shows
    // aMelding.
    bool CheckComponent(bool aGeldig, const QString &aMelding);
    // "Verzekerde is dan <jaren>" for the client or the partner at the
    // date; empty without a date or a date of birth. Another owner leaves
    // the text as it is.
    void ToonLeeftijd(CaptionControlAdapterT &aTekst, const EnumerationControlAdapterT &aVerzekerden,
                      const DateTimeControlAdapterT &aDatum);
    // The regime of the table for the origin chosen and the date's year.
    template <int N>
    static std::optional<int> Regeling(const HerkomstRegelingT (&aTabel)[N],
                                       const EnumerationControlAdapterT &aHerkomst,
                                       const DateTimeControlAdapterT &aDatum)
    {
        return regeling(aTabel, N, aHerkomst, aDatum);
    }

    LijfrenteDataT *fLijfrente = nullptr;

private:
    static std::optional<int> regeling(const HerkomstRegelingT *aTabel, int anAantal,
                                       const EnumerationControlAdapterT &aHerkomst,
                                       const DateTimeControlAdapterT &aDatum);
};
