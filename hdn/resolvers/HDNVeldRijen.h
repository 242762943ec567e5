#pragma once

// What the table-driven resolvers of covers share: the ways a value is
// given (text, amount, percentage, integer) on top of the header context,
// and the rows of field names with their rule, of which the first row that
// names the field applies.

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/resolvers/HDNHeaderContext.h"

#include <cstddef>
#include <initializer_list>
#include <span>

// Whether aCode is one of someCodes (product or company codes).
inline bool HDNCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    for (const char *code : someCodes)
        if (aCode == QLatin1String(code))
            return true;
    return false;
}

// The 0-based position of the first of someCodes that equals aTekst without
// regard to the case of ASCII letters; -1 when none does.
inline int HDNIndexVanCode(const QString &aTekst, std::span<const char *const> someCodes)
{
    int index = 0;
    for (const char *code : someCodes) {
        if (aTekst.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
            return index;
        ++index;
    }
    return -1;
}

// The payout text of a cover type of a product module: level (0) and
// policy split (5), linear (1) and annuity-wise (2) decreasing, in the
// spelling of a life application of the insurance itself (LX) and of a
// mortgage application (AX). Other cover types have no text of their own:
// nullptr.
inline const char *HDNUitkeringTekst(int aDekkingType, bool aLX)
{
    struct UitkeringT
    {
        int type;
        const char *lx;
        const char *ax;
    };
    static const UitkeringT kUitkeringen[] = {
        {0, "03 Gelijkblijvend risicokapitaal", "03 gelijkblijvend"},
        {5, "03 Gelijkblijvend risicokapitaal", "03 gelijkblijvend"},
        {1, "01 Lineair dalend risicokapitaal", "01 Lineair dalend"},
        {2, "02 Annuitair dalend risicokapitaal", "02 annuitair dalend"},
    };
    for (const UitkeringT &u : kUitkeringen)
        if (u.type == aDekkingType)
            return aLX ? u.lx : u.ax;
    return nullptr;
}

// An existing policy's cover method as the adviser typed it: its payout
// text and whether its death capital is a percentage (decreasing) rather
// than an amount. nullptr for a method not in the list.
struct HDNBestaandeDekkingT
{
    const char *methode;
    const char *uitkering;
    bool percentage;
};
inline const HDNBestaandeDekkingT *HDNBestaandeDekking(const QString &aMethode)
{
    static const HDNBestaandeDekkingT kBestaand[] = {
        {"Verzekerd gelijkblijvend Kapitaal", "03 gelijkblijvend", false},
        {"Lineair dalend", "01 Lineair dalend", true},
        {"Annuitair dalend", "02 annuitair dalend", true},
    };
    for (const HDNBestaandeDekkingT &b : kBestaand)
        if (aMethode == QLatin1String(b.methode))
            return &b;
    return nullptr;
}

// A mixed or savings insurance of the products that split the policy
// between the two insured, each with a set of agreements and capitals of
// their own.
inline bool HDNIsPolissplitsing(const GemengdeVerzekeringDataT &aDekking)
{
    const QLatin1String gesplitst("Polissplitsing, Gelijkblijvend, of 110% poliswaarde");
    return HDNCodeIn(aDekking.Product.getValue(), {"AAMG", "AASG", "AASZ", "AAVG"}) &&
           (aDekking.DekkingsmethodeClient.getValue() == gesplitst ||
            aDekking.DekkingsmethodePartner.getValue() == gesplitst);
}

struct HDNWaardeContextT : HDNHeaderContextT
{
    using HDNHeaderContextT::HDNHeaderContextT;

    void tekst(const QString &aTekst) const { schrijfWaarde(aTekst); }
    void bedrag(double aBedrag) const { tekst(FloatToDotText(aBedrag)); }
    void percentage(double aPercentage) const { tekst(FloatToDotText3(aPercentage)); }
    void geheel(int aWaarde) const { schrijfWaarde(aWaarde); }
    void jaNee(bool aJa) const { tekst(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
    // A text cut to its first aLengte characters; an empty one (blanks
    // aside) gives no value.
    void geknipt(const QString &aTekst, int aLengte) const
    {
        if (aTekst.trimmed().isEmpty())
            laatWeg();
        else
            tekst(LeftChars(aTekst, aLengte));
    }

    // A date field of the dossier as a date; 0 when never entered.
    static TDateTime datumWaarde(const DataDateFieldT &aDatum) { return aDatum.isNull() ? 0.0 : aDatum.getValue(); }
    // The day, month or year of the start ("IngangsDtWaarde") or the end
    // ("EindDtWaarde", aMaanden after the start) of a value of aWie; other
    // sub-entities are not served. A start never entered gives neither
    // date.
    void waardeDatum(const QString &aSubEntiteit, TDateTime aBegin, int aMaanden, const QString &aWie) const
    {
        TDateTime datum = 0.0;
        if (aSubEntiteit == QLatin1String("IngangsDtWaarde"))
            datum = aBegin;
        else if (aSubEntiteit == QLatin1String("EindDtWaarde"))
            datum = aBegin > 0.0 ? AddMonths(aMaanden, aBegin) : 0.0;
        else
            return;
        if (waardeSchrijftWeggelaten)
            veld.Weglaten = false;
        HDNDatumDeel(*this, datum, aWie);
    }
};

template <class C>
struct HDNVeldRijT
{
    std::initializer_list<const char *> namen;
    void (*regel)(const C &);
};

// Applies the first row naming the field; false when none does.
template <class C, std::size_t N>
bool HDNPasVeldRij(const HDNVeldRijT<C> (&someRijen)[N], const C &c)
{
    for (const HDNVeldRijT<C> &rij : someRijen)
        for (const char *naam : rij.namen)
            if (c.veld.Naam == QLatin1String(naam)) {
                rij.regel(c);
                return true;
            }
    return false;
}
