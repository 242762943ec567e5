#pragma once

// The notary's estimate of one deed: a fee band by the amount (the purchase
// price of a transfer deed, the mortgage amount of a mortgage deed) plus the
// land-registry costs of the mortgage cost settings. It gives an upper and
// a lower estimate; the situation pages take the upper one or the mean.

class HypInstellingenT;

class NotariskostenT
{
public:
    enum AkteT : unsigned char
    {
        Hypotheekakte = 0,
        Leveringsakte = 1,
    };

    // The settings are copied; the program's own settings when none are given.
    NotariskostenT(int anAkte, double aBedrag, const HypInstellingenT *aInstellingen = nullptr);

    // Each recomputes; a negative amount counts as 0.
    void setVerlaagd(bool aVerlaagd);
    void setGedeeldPerceel(bool aGedeeld);
    void setBedrag(double aBedrag);

    double getBedrag() const { return fBedrag; }
    bool getVerlaagd() const { return fVerlaagd; }
    bool getGedeeldPerceel() const { return fGedeeldPerceel; }
    // Fees and registry costs without VAT; the registry right has none. The
    // totals add the VAT of the settings to the fees and registry costs.
    double getHonorariumHoog() const { return fHonorariumHoog; }
    double getHonorariumLaag() const { return fHonorariumLaag; }
    double getKadastraalRecht() const { return fKadastraalRecht; }
    double getKadastraleKosten() const { return fKadastraleKosten; }
    double getTotaalHoog() const { return fTotaalHoog; }
    double getTotaalLaag() const { return fTotaalLaag; }

private:
    void bereken();

    int fAkte;
    bool fVerlaagd = false;
    bool fGedeeldPerceel = false;
    double fBedrag = 0;
    double fHonorariumHoog = 0;
    double fHonorariumLaag = 0;
    double fKadastraalRecht = 0;
    double fKadastraleKosten = 0;
    double fTotaalHoog = 0;
    double fTotaalLaag = 0;
    // From the settings.
    double fInstKadastraleKosten;
    double fInstTransportRecht;
    double fInstTransportRechtGedeeld;
    const HypInstellingenT *fInstellingen;
};

// The upper estimate of one deed in whole euros (halves to even). The
// reduced rate applies to a mortgage deed passed on the day of the
// transfer deed.
double BerekenNotariskosten(int anAkte, bool aGedeeldPerceel, bool aAktesOpEenDag, double aBedrag,
                            const HypInstellingenT *aInstellingen = nullptr);
// The mean of the upper and the lower estimate, whole euros.
double BerekenNotariskostenGemiddeld(int anAkte, bool aGedeeldPerceel, bool aAktesOpEenDag, double aBedrag,
                                     const HypInstellingenT *aInstellingen = nullptr);
