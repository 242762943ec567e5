#pragma once

// What the pages of the accounts with their own projection (bond account,
// leveraged fund) share: the deposit controls and how they move between
// the page and the account's ExtraStortingen (the providers' pages on the
// basic form move theirs the same way), the deposit terms that follow their
// amounts, and the year table with its "Bereken" button.

#include "pages/support/PageFormBuilder.h"

#include <span>

class BeleggingsrekeningDataT;
class ViewPlaneT;
class EnumerationControlAdapterT;
class FloatControlAdapterT;
class QGroupBox;
class QPushButton;
class QTableWidget;
class TbaseForm;

// Rows of the page's form: a control with its caption and unit, an amount
// with its decimals.
PageRowSpecT EigenRekeningRij(const char *aCaption, PageControlKindT aSoort, const char *aNaam,
                              const char *anEenheid = "");
PageRowSpecT EigenRekeningBedragRij(const char *aCaption, const char *aNaam, int aDecimalen = 0);

// The deposit controls of such a page.
struct EigenRekeningStortingenT
{
    FloatControlAdapterT *eenmalig = nullptr;
    FloatControlAdapterT *periodiek = nullptr;
    EnumerationControlAdapterT *termijn = nullptr;
    FloatControlAdapterT *onttrekking = nullptr;
    EnumerationControlAdapterT *onttrekkingTermijn = nullptr;
};

// aLaden: the account's entries into the controls (the deposit term is
// the account's StortingTermijn, which the page transfers itself); else the
// controls into the entries, the deposit term with them.
void TransferEigenRekeningStortingen(BeleggingsrekeningDataT &aRekening, const EigenRekeningStortingenT &aControls,
                                     bool aLaden);

// Adds a form's controls by name to its view, each with its row caption.
class EigenRekeningAdaptersT
{
public:
    EigenRekeningAdaptersT(ViewPlaneT &aView, const PageFormControlsT &aControls)
        : fView(aView), fControls(aControls)
    {
    }
    FloatControlAdapterT *getal(const char *aNaam, bool aDecimalen) const;
    // A deposit or withdrawal term.
    EnumerationControlAdapterT *termijn(const char *aNaam) const;

private:
    ViewPlaneT &fView;
    const PageFormControlsT &fControls;
};

// A term is chosen only for an amount: enabled and required when the amount
// is filled and not 0.
void VolgEigenRekeningTermijnen(const EigenRekeningStortingenT &aControls);

// An amount control's value, 0 when empty.
double EigenRekeningBedrag(const FloatControlAdapterT &anAdapter);

// A calculator's year figures, indexed by year from the start.
struct EigenRekeningJaarCijfersT
{
    std::span<const double> kapitaal;
    std::span<const double> uitbetalingen;
    std::span<const double> onttrekkingen;
    std::span<const double> stortingen;

    template <class CalculatorT> static EigenRekeningJaarCijfersT van(const CalculatorT &aCalculator)
    {
        return {std::span<const double>(aCalculator.getKapitaal()),
                std::span<const double>(aCalculator.getUitbetalingen()),
                std::span<const double>(aCalculator.getOnttrekkingen()),
                std::span<const double>(aCalculator.getStortingen())};
    }
};

// The year table: a header row ("Jaar", capital, paid out, deposits) and,
// with figures, one row per year 0..aJaren (years past the figures are left
// out). Without figures only the header.
void VulEigenRekeningJaaroverzicht(QTableWidget &aTabel, int aJaren, const EigenRekeningJaarCijfersT *aCijfers);

// The group "Overzicht per jaar" beside the form's groups, with its table.
QTableWidget *MaakEigenRekeningJaaroverzicht(TbaseForm &aForm);
// The "Bereken" button under the last row of a group.
QPushButton *MaakEigenRekeningRekenknop(QGroupBox &aGroep);
