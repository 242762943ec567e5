#pragma once

// The child-alimony rows of the additions page (alimony received for a
// child, "tot 18") and the obligations page (alimony owed, "tot 21"): one
// row per child of the household, as many as the children page allows, each
// with the child's name and birth date, the monthly amount, who receives or
// pays it, the end date with the child's age then, and a button that puts
// the end date on the day before the 18th or 21st birthday.

#include "pages/support/PageFormBuilder.h"

#include <QString>

#include <array>
#include <functional>

class ActionControlAdapterT;
class CaptionControlAdapterT;
class ContainerControlAdapterT;
class ControlAdapterT;
class DataDateFieldT;
class DataFloatFieldT;
class DateTimeControlAdapterT;
class EnumerationControlAdapterT;
class FloatControlAdapterT;
class KindDataT;
class KinderenArrayFieldT;
class SimpleDataControlAdapterT;
class ViewPlaneT;
class DataEnumerationFieldT;

// What differs between received and owed alimony.
struct AlimentatieKinderenSoortT
{
    const char *groep;        // the group's object name
    const char *kop;          // its caption
    const char *eigenaarKop;  // "Ontvanger" or "Betaalplichtige"
    const char *knop;         // "tot 18" or "tot 21"
    const char *eigenaarFout; // the message's start when no owner is chosen
    int maanden;              // 216 or 252
    bool ontvangen;           // the child's received alimony, else the owed
};
extern const AlimentatieKinderenSoortT kAlimentatieOntvangen;
extern const AlimentatieKinderenSoortT kAlimentatieBetalen;

class AlimentatieKinderenRijenT
{
public:
    // The twelve children the children page allows.
    static constexpr int kRijen = 12;

    // The group of the form: a header line and twelve rows.
    static PageGroupSpecT Groep(const AlimentatieKinderenSoortT &aSoort);
    // Places the age buttons the group leaves room for.
    static void MaakKnoppen(const AlimentatieKinderenSoortT &aSoort, const PageFormControlsT &aControls);

    // The end date the button gives: the day before the 18th (216 months)
    // or 21st (252 months) birthday.
    static double EindDatum(double aGeboortedatum, int aMaanden);
    // "Tim is dan 17 jaar"; empty when the end date is not after tomorrow.
    static QString EindLeeftijd(const QString &aRoepnaam, double aGeboortedatum, double anEinddatum,
                                double aVandaag);

    struct RijT
    {
        CaptionControlAdapterT *naam = nullptr;
        CaptionControlAdapterT *geboorte = nullptr;
        FloatControlAdapterT *bedrag = nullptr;
        EnumerationControlAdapterT *eigenaar = nullptr;
        DateTimeControlAdapterT *einddatum = nullptr;
        CaptionControlAdapterT *eindLeeftijd = nullptr;
        ActionControlAdapterT *knop = nullptr;
    };

    // Binds the group's controls to adapters of the view.
    AlimentatieKinderenRijenT(const AlimentatieKinderenSoortT &aSoort, ViewPlaneT &aPlane,
                              const PageFormControlsT &aControls);

    // Row n, 1 to 12.
    const RijT &Rij(int n) const { return fRijen.at(size_t(n - 1)); }
    ContainerControlAdapterT &Groep() const { return *fGroep; }
    bool Zichtbaar() const;
    int AantalKinderen() const;

    // The household's children the rows show.
    void Koppel(KinderenArrayFieldT *aKinderen) { fKinderen = aKinderen; }
    void Laad();
    void Bewaar();
    // Hides the rows without a child, fills the others and restricts the
    // owner to the persons whose tick is set (C and P of the page).
    void Activeer(bool aClient, bool aPartner, bool anEenPersoon,
                  const std::function<void(const QString &)> &aWaarschuw);

    // The row rules; each answers whether the adapter belongs to a row.
    bool Changed(ControlAdapterT *anAdapter);
    bool ControlExit(ControlAdapterT *anAdapter);
    // The age button of row n.
    void ZetEinddatum(int n);

    // The checks of the rows in order, while valid; a failure is shown with
    // the focus on its control.
    bool Valideer(const std::function<void(const QString &, SimpleDataControlAdapterT *)> &aToon) const;

private:
    int rijVan(const ControlAdapterT *anAdapter) const;
    KindDataT *kind(int n) const;
    DataFloatFieldT &bedragVeld(KindDataT &aKind) const;
    DataDateFieldT &einddatumVeld(KindDataT &aKind) const;
    DataEnumerationFieldT &eigenaarVeld(KindDataT &aKind) const;
    void bedragGewijzigd(int n);
    void toonEindLeeftijd(int n);

    const AlimentatieKinderenSoortT &fSoort;
    std::array<RijT, kRijen> fRijen;
    ContainerControlAdapterT *fGroep = nullptr;
    KinderenArrayFieldT *fKinderen = nullptr;
};
