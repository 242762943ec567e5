#pragma once

// The savings report of the savings check: 317 numbered values kept in the
// dossier as one "<bespaar>" text (BesparingDataT::BespaarRapportXML of the
// first savings item). Every page of the savings check makes a fresh record
// when it is entered, reads the text into it, works on values by number and
// writes the whole record back; the savings document reads it once and uses
// the typed readings.
//
// Stored form: "<bespaar>", then one line per value in table order,
// "<Name>value</Name>", then "</bespaar>", every line ended by a carriage
// return alone. Values are written as they are, with two exceptions:
// - numbers are written in the Dutch format (decimal comma, no grouping)
//   whatever the workstation's locale, as stored dossiers hold them; the
//   readings accept a decimal comma or a point;
// - date stamps are written "dd-MM-yyyy" whatever the locale; stamps that a
//   workstation wrote in its own short-date form are read as well;
// - a free text that holds the mark of one of the 317 elements gets a blank
//   after that mark's "<", so that it can never be read as the element.
// Two names occur twice ("Reis" 75 and 114, "Ongevallen" 77 and 111): they
// are told apart by their order of occurrence. Element 5 is "Inhoud " with
// a trailing blank.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <span>

// What a value holds, as the pages store it.
enum class BespaarSoortT {
    Bedrag, // amount in euros; the empty text when the field was left empty
    Geheel, // whole number
    Code,   // 0 no answer, 1 the first answer, 2 the second
    Vlag,   // 0 or 1
    Index,  // position in one of the lists L1..L29; -1 when nothing is chosen
    Tekst,  // free text, line breaks included
    Datum,  // short date text dd-mm-yyyy
};

// The typed reading the record offers for a value.
enum class BespaarLezingT {
    Geen,      // only used through Value
    Code,      // getThreeState
    TweeTekst, // getTwoText with the element's two texts
    Lijst,     // getOption with the element's list
    Geheel,    // getWhole
    Bedrag,    // getAmount
    Tekst,     // getText
};

// One row of the element table.
struct BespaarElementT
{
    int nummer;
    const char *naam;
    BespaarSoortT soort;
    // The list (1..29) of an index value; 0 for other kinds.
    int lijst;
    BespaarLezingT lezing;
    // The two texts of a two-text reading.
    const char *eerste;
    const char *tweede;
    // The page that writes the value ("BESP.1", "BR.h", ...); none when no
    // page does.
    const char *pagina;
};

class BespaarRapportXML
{
public:
    static constexpr int kAantal = 317;
    static constexpr int kAantalLijsten = 29;

    // The element table, elements 1..317 in order.
    static std::span<const BespaarElementT> Elementen();
    // Row n (1..317); throws std::out_of_range otherwise.
    static const BespaarElementT &Element(int aNummer);
    // The display texts of list L1..L29 (blanks that belong to a text kept);
    // an empty list for any other number.
    static const QStringList &Lijst(int aLijst);

    // A new record: 317 empty values.
    BespaarRapportXML() = default;

    // The stored form of the whole record.
    QString ToXML() const;
    // Replaces all values by those read from the text; every value becomes
    // a text (the empty text when an element lacks a mark).
    void FromXML(const QString &aTekst);

    // Value n (1..317): empty (invalid), a whole number, a decimal number or
    // a text. Numbers outside 1..317 throw std::out_of_range.
    const QVariant &Value(int aNummer) const;
    void SetValue(int aNummer, const QVariant &aWaarde);

    // Typed readings. A value that is not a number reads as the empty value.
    // 0 empty, 1 or 2 as held, 0 for any other number.
    int getThreeState(int aNummer) const;
    // First for 1, second for 2, otherwise both joined by " / ".
    QString getTwoText(int aNummer, const QString &aEerste, const QString &aTweede) const;
    // -1 when empty, otherwise the whole number.
    int getIndex(int aNummer) const;
    // The list's entry at getIndex; all entries joined by " / " when that
    // is not a position of the list.
    QString getOption(int aNummer, const QStringList &aLijst) const;
    // 0 when empty, otherwise the whole number.
    int getWhole(int aNummer) const;
    // -99 when empty, otherwise the amount.
    double getAmount(int aNummer) const;
    // The value as text; the empty text for an empty value.
    QString getText(int aNummer) const;
    // The reading the element table names for value n, as text (codes as
    // their number, amounts in the Dutch format); the empty text for a
    // value read only through Value.
    QString Lees(int aNummer) const;

    // A number in the stored (Dutch) format: decimal comma, no grouping, at
    // most 15 significant digits.
    static QString NaarTekst(double aWaarde);
    // A stored number read back; a decimal comma or point both count. False
    // when the text is no number.
    static bool AlsGetal(const QString &aTekst, double &aWaarde);
    // A date stamp in the stored form "dd-MM-yyyy", whatever the locale.
    static QString DatumTekst(const QDate &aDatum);
    // A stored stamp read back. Besides the stored form it reads what a
    // workstation's short-date format may have written: d-M-yyyy,
    // dd/MM/yyyy, dd.MM.yyyy, yyyy-MM-dd, two-digit years (2000 on), and
    // M/d/yyyy when the text cannot be day first. Invalid otherwise.
    static QDate AlsDatum(const QString &aTekst);

private:
    static int index(int aNummer);
    // Value n as the stored text (before neutralising marks).
    QString alsTekst(int aNummer) const;

    std::array<QVariant, kAantal> fWaarden;
};
