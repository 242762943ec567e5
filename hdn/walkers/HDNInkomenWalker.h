#pragma once

// The income walker: the "Inkomsten" entity of an applicant (or of an
// insured person in a life application) and its occurrences of employments
// ("DienstBetrekking"), a business ("Onderneming"), benefits ("Uitkering"),
// pensions ("Pensioen"), other incomes ("Overige") and income from assets
// ("Vermogen"). The definition offers a fixed set of occurrences; the walker
// matches each to the next income of its kind of the person, points the walk
// at that income (current person, income, additions and deductions, income
// specification and self-employed data), numbers it and hands it to the
// sub-walker of its kind. An occurrence without an income is dropped.
//
// Which employment kinds are employments, benefits and pensions is data
// (HDNInkomenCategorie). Every field goes to the resolver of its kind through
// the walk's resolver table ("Inkomsten", "DienstBetrekking", "Onderneming",
// "Uitkering", "Pensioen", "Overige", "Vermogen"), with the record below as
// what the walker hands on besides.

#include "hdn/definitions/HDNWandeling.h"

#include <QString>

#include <vector>

class AnalyseInkomenDataT;
class AnalyseNonConformingInkomenOverigDataT;
class OverigInkomenFieldT;
class UPOArrayFieldT;

inline const QString kHDNInkomstenResolver = QStringLiteral("Inkomsten");
inline const QString kHDNDienstBetrekkingResolver = QStringLiteral("DienstBetrekking");
inline const QString kHDNOndernemingResolver = QStringLiteral("Onderneming");
inline const QString kHDNUitkeringResolver = QStringLiteral("Uitkering");
inline const QString kHDNPensioenResolver = QStringLiteral("Pensioen");
inline const QString kHDNOverigeResolver = QStringLiteral("Overige");
inline const QString kHDNVermogenResolver = QStringLiteral("Vermogen");

// What the income walkers hand to the resolvers of an income occurrence
// besides the walk inputs (applicant index, path and parent travel there).
struct HDNInkomenInvoerT
{
    // Handed on unchanged from the walker's caller.
    int doorgifte = 0;
    // The position (0 to 2) of the employment entry of the occurrence, and
    // that entry; none when the person has no entry there.
    int inkomenIndex = 0;
    InkomenItemDataT *inkomen = nullptr;
    bool levenAanvraag = false;
    // The owner of the insured policy in a life application: 0 client,
    // 1 partner, 2 both.
    int eigenaar = 0;

    // A benefit or pension: the state pension.
    bool aow = false;
    // A pension: a pension statement (its 1-based number in the person's
    // list, 0 when none) with its early or old-age pension, or the
    // placeholder a lender wants when there is no pension at all.
    bool upo = false;
    int upoNummer = 0;
    bool vroegPensioen = false;
    bool ouderdomsPensioen = false;
    bool plaatshouder = false;

    // Other income: the occurrence's ordinal and its entry (none for the
    // alimony received). Income from assets: its entry.
    int volgnummer = 0;
    OverigInkomenFieldT *overigInkomen = nullptr;
    // Lender EQ's other income ("OverigeInkomsten" of the applicant): one
    // non-conforming entry.
    AnalyseNonConformingInkomenOverigDataT *nonConforming = nullptr;
};

// The categories of an employment kind ("SoortDienstverband").
enum class HDNInkomenCategorieT { Geen, DienstBetrekking, Uitkering, Pensioen };
HDNInkomenCategorieT HDNInkomenCategorie(int aSoortDienstverband);

// One item of a person's pension-statement sequence: a statement with both
// amounts above 0 gives its early and then its old-age pension, one with a
// single amount gives that one, one with neither gives nothing.
struct HDNUpoItemT
{
    int upoNummer = 0; // 1-based in the statement list
    bool vroegPensioen = false;
};
std::vector<HDNUpoItemT> HDNUpoReeks(const UPOArrayFieldT &aLijst);

// Whose pension statements the income walk of applicant index anIndex
// reads, for a life application of a policy of anEigenaar: the client's,
// the partner's, or none.
enum class HDNUpoBronT { Geen, Client, Partner };
HDNUpoBronT HDNUpoBron(int anIndex, bool aLevenAanvraag, int anEigenaar);

// The income walker of an "Inkomsten" occurrence. anInvoer carries the
// parent, the path ("Inkomsten") and the applicant index (0 the client).
void WalkInkomsten(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   int aDoorgifte, bool aLevenAanvraag, int anEigenaar);

// The sub-walkers of the income occurrences. Each hands its fields to the
// resolver of its kind with anInkomen, then walks or drops its date
// sub-entities by the rules of its kind (anInvoer's path is the occurrence's
// own name, "DienstBetrekking", without the "Inkomsten" before it).
void WalkDienstBetrekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          const HDNInkomenInvoerT &anInkomen);
void WalkOnderneming(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     const HDNInkomenInvoerT &anInkomen);
void WalkUitkering(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   const HDNInkomenInvoerT &anInkomen);
void WalkPensioen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                  const HDNInkomenInvoerT &anInkomen);
void WalkOverige(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                 const HDNInkomenInvoerT &anInkomen);
void WalkVermogen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                  const HDNInkomenInvoerT &anInkomen);
