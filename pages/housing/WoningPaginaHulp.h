#pragma once

// What the pages of a home (the current own home, the property to finance,
// the bank guarantee) share: the rows of their forms, the registration of
// their named controls on the view, the values their rules read, and the
// leasehold warning both home pages give.

#include "core/base/Types.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/view/ViewFramework.h"

class QLabel;
class QPushButton;

namespace woning_pagina {

// "Bewoning" 0, "SoortWoning" 1, "BurgerlijkeStaat" 0.
inline constexpr int kHoofdverblijf = 0;
inline constexpr int kEengezinswoning = 1;
inline constexpr int kGemeenschapVanGoederen = 0;
// The answers of the yes/no choices ("Ja" 1, "Nee" 2).
inline constexpr int kJa = 1;
inline constexpr int kNee = 2;

inline const QString kErfpachtWaarschuwing =
    QStringLiteral("Een erfpachtcontract met (te) beperkte duur kan voor geldverstrekkers reden zijn om geen "
                   "financiering te geven.");

// A caption/control/unit row with an optional information button; an
// amount shows its euro sign.
PageRowSpecT Rij(const char *aCaption, PageControlKindT aKind, const QString &aNaam, const char *aEenheid = "",
                 const char *anInfo = "");
PageGroupSpecT Groep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen);

// The warning button beside a leasehold's end date: its glyph and tip.
void MaakErfpachtKnop(QPushButton &aKnop);
// A leasehold contract that ends after aNu, within 30 whole years (of
// 365.25 days); an empty end date warns of nothing.
bool ErfpachtLooptAf(const DateTimeControlAdapterT &anEinddatum, TDateTime aNu);

// What a building year below 1001 gives: no message, "Het bouwjaar moet
// minimaal 1001 zijn." where it is required, "... zijn of leeg." where it
// may stay empty.
enum class BouwjaarMinimumT
{
    Geen,
    Verplicht,
    OfLeeg,
};
// The building year's message (0 for an empty one), empty when it passes: a
// year below 1001 as aMinimum says, one after the current year + 2 its
// maximum.
QString BouwjaarMelding(int aJaar, BouwjaarMinimumT aMinimum);

// An amount control's value, 0 when empty.
double Waarde(const FloatControlAdapterT &anAdapter);
void Markeer(ControlAdapterT &anAdapter, bool anAan);

// Registers a form's named controls on its view, with their caption labels,
// in the order of the calls (the order of the required-field check).
class VeldenT
{
public:
    VeldenT(ViewPlaneT &aPlane, const PageFormControlsT &aControls) : fPlane(aPlane), fControls(aControls) {}

    QWidget *Veld(const char *aNaam) const;
    QLabel *Label(const char *aNaam) const;

    StringControlAdapterT *Tekst(const char *aNaam) const;
    FloatControlAdapterT *Bedrag(const char *aNaam) const;
    IntegerControlAdapterT *Getal(const char *aNaam) const;
    DateTimeControlAdapterT *Datum(const char *aNaam) const;
    BooleanControlAdapterT *Vink(const char *aNaam) const;
    // A list of an enumeration; without its label where the page names it
    // otherwise.
    template <class A> A *Keuze(const char *aNaam, bool aMetLabel = true) const
    {
        return fPlane.AddControl(
            EnumerationControlAdapterDecoratorT::make<A>(Veld(aNaam), aMetLabel ? Label(aNaam) : nullptr, nullptr));
    }

private:
    ViewPlaneT &fPlane;
    const PageFormControlsT &fControls;
};

} // namespace woning_pagina
