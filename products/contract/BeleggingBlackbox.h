#pragma once

#include "core/base/Types.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/records/BlackboxRecords.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class ProductDb;

// The base of the investment-account modules: the product's row of table
// Beleggingrekening, its funds (the current choice and the initial one), the
// account's inputs and its projection per year.
class BeleggingBlackboxT
{
public:
    explicit BeleggingBlackboxT(ProductDb &aDb);
    virtual ~BeleggingBlackboxT();

    // Reads the product of a code (case ignored) with its lender record and
    // funds. False, with foutmelding set, when there is no such product or
    // the database cannot be read.
    bool leesProduct(const QString &aCode);

    // ---- The product (table Beleggingrekening) -------------------------------
    QString Naam;
    QString Code;
    int MaatschappijID = 0;
    double AankoopKostenPerc = 0;
    double VerkoopKostenPerc = 0;
    double BeheerKostenPerc = 0;
    // The product's own cost percentages, kept when the inputs change them.
    double StandaardAankoopKostenPerc = 0;
    double StandaardVerkoopKostenPerc = 0;
    double StandaardBeheerKostenPerc = 0;
    double MinimaleEersteStorting = 0;
    double MaximaalDoel = 0;
    double MinimaalDoel = 0;
    double MinimalePremieMaand = 0;
    double MinimalePremieKwartaal = 0;
    double MinimalePremieHalfjaar = 0;
    double MinimalePremieJaar = 0;
    double MinimaleOnttrekking = 0;
    double MinimaleAankoopkosten = 0;
    double MinimaleVerkoopkosten = 0;
    double MaximaleAankoopkosten = 0;
    double MinimaleAflossingPerc = 0;
    int MinimaleDuurjaar = 0;
    int MaximaleDuurjaar = 0;
    bool PeriodiekeStortingAchteraf = false;
    bool EersteStortingVerplicht = false;
    bool PremieMogelijk = true;
    bool OnttrekkingMogelijk = true;
    bool IsAlgemeen = false;
    bool IsBEW = false;
    bool isStandaardRekening = false;
    bool heeftfondsen = false;
    bool RekenMetEffectiefJaarrendement = false;
    bool VerkoopkostenOpOnttrekking = false;
    bool DoelkapitaalIsLeningdeel = false;
    int MinimaalProfiel = 0;
    int MaximaalProfiel = 8;
    QString Beleggingsprofiel;
    BlackboxMaatschappijP maatschappij;

    // ---- Funds ---------------------------------------------------------------
    BlackBoxFondsControllerT FondsController;
    BlackBoxFondsControllerT FondsControllerStart; // the initial choice
    bool fondsPaginaToepassen = false;
    QString ProfielFonds;

    // ---- Inputs -----------------------------------------------------------------
    TDateTime DatumAanvang = 0;
    int LooptijdMaanden = 0;
    double EersteInleg = 0;
    double InlegPerTermijn = 0;
    int InlegTermijn = 1; // TermijnEnumerationT value
    double ZelfgekozenRendement = 0; // gross, percent a year
    double Doelkapitaal = 0;
    std::vector<TStortEnOnttrek> Stortingen;

    // ---- Results ------------------------------------------------------------------
    std::vector<BlackBoxJaarResultaatBeleggingT> JaarResultaten;
    double EindkapitaalKeuze = 0;
    QString foutmelding;
    const QString &GetFoutmelding() const { return foutmelding; }

    // ---- Slots ----------------------------------------------------------------------
    // Determines the investment profile from questionnaire answers; the base
    // clears ProfielFonds and the answers out and answers 0.
    virtual int BepaalBeleggingsKarakter(const QStringList &anAntwoordenIn, QStringList &anAntwoordenUit);
    // The base projection: the first deposit less purchase costs, then each
    // month the return at the chosen rate (the yearly rate as a monthly
    // compound rate), less the management costs, plus the periodic deposits
    // (less purchase costs) and the planned entries of Stortingen; a value
    // per whole year and the end value at the chosen return. 0 done, 1
    // refused with foutmelding.
    virtual int Bereken();

protected:
    ProductDb &fDb;
};
