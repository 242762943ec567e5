#pragma once

// How the controls of a savings-report page stand for values of the savings
// report. The pages bind no control to a model field: each page declares its
// controls in one table (control, element number, kind, list), and filling
// and writing run over that table in its order, through one small binding
// per kind of control.
//
// Every kind reads a value only when it is not empty (null or the empty
// text); an empty value leaves the control in its designed state:
//  - radio pair: 0 neither, 1 the first button, 2 the second; a stored
//    value other than 1 or 2 checks neither;
//  - check box (plain or with an adapter): 1 when checked, 0 when not; a
//    stored value other than 1 unchecks;
//  - choice list: the selected index, -1 for none; a stored value that is no
//    whole number or no position of the list selects nothing;
//  - amount: the empty text for an empty edit, else the amount; a stored
//    value that is no number leaves the edit;
//  - whole number: the edit's text as typed, or its value as a number; a
//    stored value that is no number leaves the edit;
//  - text or memo: its text;
//  - date: "dd-MM-yyyy"; a stored text that reads as no date leaves the
//    edit.
// Numbers and dates are read in the record's pinned forms and in the forms
// a workstation may have written (see model/BespaarRapport.h).

#include <QString>
#include <QVariant>

#include <memory>
#include <span>
#include <vector>

class BespaarRapportXML;
class QWidget;
class ViewPlaneT;

enum class BespaarVeldSoortT {
    RadioPaar,   // two radio buttons; the second's name in `tweede`
    Vink,        // a plain check box
    VinkAdapter, // a check box with a boolean adapter (its rules run on change)
    Keuze,       // a drop-down list; items from list `lijst` of the record
    Bedrag,      // a currency edit (with an amount adapter: its exit runs the premium rule)
    GeheelTekst, // a whole-number edit stored as its text
    GeheelGetal, // a whole-number edit stored as its value
    Tekst,       // a line edit or memo
    Datum,       // a date edit
};

// One row of a page's field table.
struct BespaarVeldT
{
    const char *control; // the object name on the form
    int element;         // 1..317
    BespaarVeldSoortT soort;
    // Choice lists: the record's list (1..29) whose items replace the
    // form's; 0 keeps the form's items.
    int lijst = 0;
    // Radio pairs: the second button.
    const char *tweede = nullptr;
};

// The binding of one control to one value.
class BespaarBindingT
{
public:
    virtual ~BespaarBindingT() = default;
    // Fills the control from its value (skipped when the value is empty).
    virtual void Vul(const BespaarRapportXML &aRapport) = 0;
    // Writes the control into its value.
    virtual void Schrijf(BespaarRapportXML &aRapport) const = 0;
    // Puts the control back in its designed state (empty, unchecked,
    // nothing selected).
    virtual void Ontwerp() = 0;
    int Element() const { return fElement; }

protected:
    explicit BespaarBindingT(int anElement) : fElement(anElement) {}
    int fElement;
};

// The binding of one table row over the controls of a form; the controls
// are found by name (a missing control or a control of the wrong class
// throws std::logic_error). Amount edits and check boxes with an adapter
// get their adapter registered with the view.
std::unique_ptr<BespaarBindingT> MaakBespaarBinding(const BespaarVeldT &aVeld, QWidget &aForm, ViewPlaneT &aView);

// Whether a value counts as empty: null, invalid or the empty text.
bool IsLeegeWaarde(const QVariant &aWaarde);

// Premium date stamps: the record keeps when an amount was first entered and
// when it last changed.
struct BespaarStempelT
{
    const char *control; // the amount edit
    int element;         // its value
    int gewijzigd;       // the changed stamp
    int eerste;          // the first stamp
    bool vanafNul;       // stamped for amounts of 0 or more (else above 0)
};

// The premium rule on leaving an amount edit: the amount (empty: no amount)
// against the value the record holds. An amount outside the row's bound
// stamps nothing; a value already held that reads as another amount sets
// the changed stamp to today; an empty value sets the first stamp, once.
// An edit emptied over a held amount counts as a change; an empty edit
// over an empty value stamps nothing (nothing was entered). Returns
// whether a stamp was set.
bool PasPremieStempelToe(BespaarRapportXML &aRapport, const BespaarStempelT &aStempel, const QVariant &anAmount);
