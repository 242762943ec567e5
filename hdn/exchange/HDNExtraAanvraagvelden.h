#pragma once

// The intermediary organisation's section of an application written as a
// file: the element "WFD" after the HDN entities. It tells the organisation
// (Welke FD) who sends, how the adviser classified the loan and wants to be
// rewarded, the salary details of both applicants and the financing
// breakdown. Children, in order:
//
//   Algemeen           Verzender "01 Welke FD"
//   Beloningstelsel    AdviesMatch, AdviesOverruleAanwezig, Uitbetaling,
//                      BeloningVariant (texts cut to 35 characters)
//   Hypotheekgever 1   RefPartijNAWData IDREF "ref2" and the client's three
//                      employments ("Werksituatie" 1 to 3)
//   Hypotheekgever 2   the same with "ref3" and the partner's
//   FinancieringsOpzet the kind of financing and its costs
//
// Amounts are written with two decimals and a point. Both applicants always
// get three employments: a slot the dossier does not hold counts as 0.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class NewDossierDataT;

// Fills aWFD (an element of aDocument) from the dossier's current
// calculation and current situation; without a calculation the financing
// and reward elements are written empty or 0.
void SchrijfExtraAanvraagvelden(QDomDocument &aDocument, QDomElement &aWFD,
                                const NewDossierDataT &aDossier);

// The text of the kind of financing for "Onderpand" ("01 Aankoop Bestaande
// bouw", ...); empty for a kind the organisation does not know.
QString WFDOnderpandTekst(int aSoortScenario);
