#pragma once

// What the forms and views of the existing-provisions pages share: the
// amount and check-box rows, the cover group of one person and the four free
// funds as form descriptions, the construction's footer ("Dit zijn de
// gegevens van de bestaande ... Deze gegevens zijn niet wijzigbaar."), and
// the registration of a form's named controls as the view's fields.

#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/view/ViewFramework.h"

class QGridLayout;
class QLabel;
class TbaseForm;

namespace polis_form {

// An amount of whole euros, or with aDecimalen decimals.
PageControlSpecT BedragVeld(const QString &aNaam, int aDecimalen = 0);
// A check box with its own text.
PageControlSpecT Vinkje(const QString &aNaam, const QString &aTekst);

// The cover group of one person ("Client", "Partner") on the term-life and
// capital pages: "grpDekking<persoon>" with the cover list, the amount at
// death, the percentage of the annuity fall (its control of aPercentage),
// the amount it falls to and the premium waiver box aPremievrij<persoon>.
PageGroupSpecT RisicoDekking(const QString &aPersoon, const PageControlSpecT &aPercentage,
                             const QString &aPremievrij);
// The duration of the policy and of its premium, each in years and "en ...
// maanden", under the captions of the page.
QList<PageRowSpecT> LooptijdRijen(const QString &aJaren, const QString &aPremieJaren);
// The four free funds with their percentages ("grpFondsen").
PageGroupSpecT Fondsen();

// The construction's footer of a page whose item the construction shows
// read-only: "lblGekoppeld" in bold red at the end of the form.
QLabel *VoegGekoppeldToe(TbaseForm &aForm, const QString &aTekst);

// The cell of a widget in its group's grid.
struct CelT
{
    int rij = 0;
    int kolom = 0;
};
CelT CelVan(const QGridLayout &aGrid, QWidget *aWidget);

// Every data field of the view read-only.
void AllesAlleenLezen(ViewPlaneT &aPlane);

// Registers a form's named controls on its view, each with its caption
// label, in the order of the calls (the order of the mandatory-field check).
class VeldenT
{
public:
    VeldenT(ViewPlaneT &aPlane, const PageFormControlsT &aControls) : fPlane(aPlane), fControls(aControls) {}

    QWidget *Widget(const char *aNaam) const;
    QLabel *Label(const char *aNaam) const;

    StringControlAdapterT *String(const char *aNaam) const;
    FloatControlAdapterT *Float(const char *aNaam) const;
    // An amount shown with its cents.
    FloatControlAdapterT *Centen(const char *aNaam) const;
    IntegerControlAdapterT *Integer(const char *aNaam) const;
    DateTimeControlAdapterT *Date(const char *aNaam) const;
    // A check box: its own text names it.
    BooleanControlAdapterT *Vinkje(const char *aNaam) const;
    ContainerControlAdapterT *Groep(const char *aNaam) const;
    // The durations of LooptijdRijen: years, premium years, months, premium
    // months.
    void Looptijden(IntegerControlAdapterT *&aJaren, IntegerControlAdapterT *&aPremieJaren,
                    IntegerControlAdapterT *&aMaanden, IntegerControlAdapterT *&aPremieMaanden) const;
    // A list of an enumeration, named after its control.
    template <class A> A *Keuze(const char *aNaam) const
    {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(Widget(aNaam), labelWidget(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return fPlane.AddControl(std::move(adapter));
    }

private:
    QWidget *labelWidget(const char *aNaam) const;

    ViewPlaneT &fPlane;
    const PageFormControlsT &fControls;
};

} // namespace polis_form
