#pragma once

// The Cardif Hypotheek Opvang Polis (products 2 and 18) and its SNS label
// (product 24): the premiums come from Cardif's rating engine
// "cvhopclc.dll" (CardifRekenkern.h), loaded on the first calculation of a
// handler and kept for its life. One call fills the input record from the
// handler's fields and reads the single premiums, the monthly premiums and
// the commissions of the disability (AO), unemployment (WW) and survivors
// (NB) covers.
//
// A failure (no library, no entry, the engine's refusal) is never raised:
// the amounts are zero and the text says why, after the prefix
// "De rekenkern van Cardif geeft een foutmelding ipv te rekenen: " for a
// single or periodic premium.

#include "analysis/incomeprotection/AOVHandler.h"

#include "products/bridge/RekenBibliotheek.h"

#include <QByteArray>

class CardifAovHandlerT : public AOVHandlerT
{
public:
    CardifAovHandlerT();
    ~CardifAovHandlerT() override;

    // The last engine or loading error; empty after a successful call.
    QString EngineFout;
    bool EngineKlaar = false;
    // Product 18 instead of 2.
    bool VariantCO = false;

    QString GetProductNaam() const override;
    int GetKeuzePositie(int aJaren) const override;

    void SetVariantCO(bool aVariantCO);
    // The occupation and the waiting periods it allows: "3" and "6" only
    // for employees.
    void SetBeroep(const QString &aBeroep);

    // One engine call; the outcome texts are in EngineFout and
    // ProvisieTekst. The single premiums are those of combined payment when
    // CombinatieBetaling.
    void RekenkernAanroep(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomNB,
                          double &aPremieAO, double &aPremieWW, double &aPremieNB);

    // Single premiums rounded to whole euros (halves to even).
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    // Both sets unrounded; the error text is EngineFout without a prefix.
    void BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                                double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                QString &aFout) override;
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;

    // The base benefit, pro rata to the degree below 80 % for UitkeringType
    // 1, and nothing below 35 %.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

    // The engine's input record as the handler's fields make it.
    QByteArray InvoerRecord() const;

    // The commission code "cardif A<closing x 100>D<continuing x 100>" and
    // back. A code that does not begin with "cardif " (exactly) reads as two
    // zeros.
    static void ProvisieUitCode(const QString &aCode, double &anAfsluit, double &aDoorlopend);
    static QString CodeUitProvisie(double anAfsluit, double aDoorlopend);

    static QString foutVoorvoegsel();

protected:
    explicit CardifAovHandlerT(int aProduct);

private:
    bool laadEngine();

    RekenBibliotheekT fEngine;
    // The CO variant's entry: no entry of the engine is known to serve it,
    // so it stays unset and a CO calculation reports an engine error.
    void *fEngineEntryCO = nullptr;
};

// SNS Hypotheek Opvang Polis WoonZeker: Cardif's product under SNS's name.
class Cardif4SNSAovHandlerT : public CardifAovHandlerT
{
public:
    Cardif4SNSAovHandlerT();
};
