#pragma once

// The notary service the purchase, new-build, second-mortgage and
// refinancing pages offer: the default costs of its mortgage deed and its
// transfer deed, and its conditions. The pages take the two costs as the
// defaults of their notary-cost fields; the adviser tools' notary-cost
// calculator uses the same figures. Fee and extras carry the VAT of the
// mortgage settings; the registry costs carry none.

#include <QString>

class HypInstellingenT;
class QWidget;

class NiaNotarisServiceControllerT
{
public:
    // Copies the VAT and the registry costs of the settings (the program's
    // own settings when none are given).
    NiaNotarisServiceControllerT(bool aMetLevering, double aHypothecaireInschrijving,
                                 double aKoopsom, bool aGedeeldPerceel,
                                 const HypInstellingenT *aInstellingen = nullptr);

    // Whole euros: fee and extras with VAT, plus the registry costs.
    int getKostenHypotheekakte() const;
    int getKostenLeveringsakte() const;

    double getHonorariumHypotheek() const;
    double getHonorariumLevering() const;
    double getKadasterHypotheek() const;
    double getKadasterLevering() const;
    double getBijkomendHypotheek() const;
    double getBijkomendLevering() const;

    // The service's name, as its conditions and the pages' boxes show it.
    static QString Naam();

    // The service's conditions, shown modally (through the program's form
    // runner) in a window of their own.
    static void ToonVoorwaarden(QWidget *aParent = nullptr);
    // The conditions as the window shows them.
    static QString VoorwaardenHtml();

private:
    bool fMetLevering;
    double fInschrijving;
    double fKoopsom;
    bool fGedeeldPerceel;
    double fBTW;
    double fKadasterLaag;
    double fKadasterHoog;
    double fTransportKadaster;
    double fTransportKadasterGedeeld;
};
