#pragma once

// The product rules the term-life policy page (RV.1) checks before it
// calculates or lets the adviser go on, for the products whose modules do
// not enforce them: De Goudse ("GDSRIS"), Cordares ("CHRP") and Aegon
// ("AEGOVR", "AEGOVR_OUD", "AEGOVRWS"). Each rule set reads a plain record of
// the page and the dossier and answers its messages in order; no message
// means the rules pass. The page shows them (Goudse in the program's message
// box, Cordares and Aegon in the box of the product module).

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

struct RisicoPersoonControleT
{
    TDateTime geboorteDatum = 0;
    double bedrag = 0;
    double annuitairPercentage = 0;
    // The annuity percentage's field is enabled.
    bool annuitairAan = false;
    // The cover-method list is enabled, and the decrease type of the chosen
    // cover (-1: no such cover).
    bool dekkingAan = false;
    int dekkingtype = -1;
    // "Goede gezondheid en levensstijl".
    bool levensstijl = false;
};

struct RisicoControleInvoerT
{
    TDateTime vandaag = 0;
    // 0 client, 1 partner, 2 both.
    int verzekerden = 0;
    int looptijdMaanden = 0;
    int premieMaanden = 0;
    RisicoPersoonControleT client;
    RisicoPersoonControleT partner;
    // The loan part the policy belongs to.
    bool heeftLeningdeel = false;
    QString arrangement;
    double leningRente = 0; // Rente + Korting
    bool leningVanAegon = false;

    bool clientVerzekerd() const { return verzekerden == 0 || verzekerden == 2; }
    bool partnerVerzekerd() const { return verzekerden == 1 || verzekerden == 2; }
};

namespace risico_controle {

// De Goudse, the rules after the two duration checks: the premium term
// within the term, the ages now and at the end of each insured (stopping at
// the first failure), the age difference of two insured; then, also after an
// earlier failure (aEerderMislukt included), the insured amount and the
// annuity rate.
QStringList Goudse(const RisicoControleInvoerT &anInvoer, bool aEerderMislukt);

// Cordares: whole annuity percentages, the ages (stopping at the first
// failure) and the insured amount.
QStringList Cordares(const RisicoControleInvoerT &anInvoer);

// Aegon, for the client and then the partner where their cover list is
// enabled: no decreasing cover under the Aegon investment mortgage, the
// client's annuity percentage equal to an Aegon loan's rate, and the healthy
// lifestyle option only from 160,000.
QStringList Aegon(const RisicoControleInvoerT &anInvoer);

bool IsAegonRisico(const QString &aProduct);

} // namespace risico_controle
