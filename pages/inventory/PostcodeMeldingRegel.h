#pragma once

// The line under a page's address in which the postcode lookup that asks
// nothing (ZoekPostcodeAdresZonderVragen in AdresHulp.h) says what it has to
// say. A question would take the focus and the keys the adviser types next
// (house number, street, town), so the lookup speaks only here, and only once
// she has left the address with both postcode and house number: once per
// postcode and number, and never of a postcode she has since emptied or
// changed into something that is none. The line has its two lines' room
// from the start, shown or hidden (in a grid or box layout; a form layout
// needs PlaatsVoorRegel): a message that appeared above the fields she
// types in next would move them from under her mouse.

#include <QString>

#include <functional>

class QLabel;

// The width of a page's line in pixels, when the page sets it: the
// lookup's longest message (an unknown postcode with the town it guessed)
// wraps into its two lines at this width, where an edit's width cuts it.
inline constexpr int kPostcodeMeldingBreedte = 400;

class PostcodeMeldingRegelT
{
public:
    // aRegel: the page's line, given the look of a warning, a fixed height
    // (MaakMeldingRegel) and hidden until there is something to say.
    // aOngeldig: what the line says of a typed text that is no postcode;
    // empty to say nothing (the page's own check speaks when it is left).
    explicit PostcodeMeldingRegelT(QLabel &aRegel, const QString &aOngeldig = QString());

    // The page shown anew: nothing said yet, the line hidden.
    void Wis();
    // The adviser left the postcode or the house number. With both filled
    // and not said before, aZoek looks the postcode up (filling what is
    // empty) and gives its message, which the line shows, hidden when it is
    // empty. An emptied postcode hides the line, and so does another
    // postcode without a number yet; a text that is no postcode shows
    // aOngeldig.
    void Verlaten(const QString &aPostcode, const QString &aHuisnummer, const std::function<QString()> &aZoek);
    // The adviser changed the street or the town. Once both are filled the
    // line has done its work (it asked her to fill them in, or said the
    // data differ from what she typed) and goes; what it said of this
    // postcode and number is not said again.
    void AdresIngevuld(const QString &aStraat, const QString &aPlaats);

    const QLabel &Regel() const { return *fRegel; }

private:
    void toon(const QString &aMelding);

    QLabel *fRegel;
    QString fOngeldig;
    // The postcode and number last looked up on leaving.
    QString fGemeld;
};
