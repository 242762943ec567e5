#pragma once

// The resolvers of the insured person of a cover ("Verzekerde", for bank
// covers "Debiteur") and of its policyholder ("VerzekeringNemer", for bank
// covers "Contractant"), one per product family:
// - a mixed, savings or bank-savings insurance: ResolveVerzekerdeDebiteur,
//   ResolveVerzekeringNemerContractant;
// - a term-life insurance: ResolveVerzekerde, ResolveVerzekeringNemer;
// - an investment account: ResolveVerzekerdeKort, ResolveVerzekeringNemerSNS.
// The walker of the entity calls its family's resolver for every field of the
// entity and of each kept sub-entity; the path of the call (in the walk
// inputs) tells which sub-entity it is ("Verzekerde.GeboorteDt").
//
// Every occurrence describes one person (HDNVerzekerdeIsClient), and every
// person-bound value is that person's. A reference to the person's party
// comes from the party list of the message kind. Each call makes the person
// the walk's current person; the insured-person resolvers also make the
// person's income data (at the employment index) the current ones.
//
// The rules per field are rows of tables with a column per resolver; the
// code lists are data.

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/resolvers/HDNAanvragerResolver.h"

class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

// The values of the insured choice (the product's "Verzekerden", an
// account's "Eigenaar").
enum HDNVerzekerdenT : int
{
    hdnVerzekerdenClient = 0,
    hdnVerzekerdenPartner = 1,
    hdnVerzekerdenBeiden = 2,
    hdnVerzekerdenNiemand = 3,
    hdnVerzekerdenApart = 4,
};

// The one person rule of insured persons and policyholders: Client gives the
// client and Partner the partner; every other choice (both, nobody, client
// and partner apart) the client for the first occurrence (index 0) and the
// partner for the second.
bool HDNVerzekerdeIsClient(int aVerzekerden, int anIndex);

// What the walker of an insured person or policyholder hands on besides the
// product: the insured choice, the occurrence index (0 first, 1 second),
// whether the message is a life application, and for a work situation the
// employment index and whether it is the person's own business.
struct HDNVerzekerdeInvoerT
{
    int aVerzekerden = hdnVerzekerdenClient;
    int anIndex = 0;
    bool aLevenAanvraag = false;
    HDNAanvragerInvoerT werk;
};

void ResolveVerzekerdeDebiteur(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               GemengdeVerzekeringDataT &aDekking,
                               const HDNVerzekerdeInvoerT &anInvoer);
void ResolveVerzekerde(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &anInvoer);
// The life-application flag and the own-business flag are not read here.
void ResolveVerzekerdeKort(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                           BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &anInvoer);

void ResolveVerzekeringNemerContractant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                        GemengdeVerzekeringDataT &aDekking,
                                        const HDNVerzekerdeInvoerT &anInvoer);
void ResolveVerzekeringNemer(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                             RisicoVerzekeringDataT &aDekking,
                             const HDNVerzekerdeInvoerT &anInvoer);
void ResolveVerzekeringNemerSNS(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                BeleggingsrekeningDataT &aDekking,
                                const HDNVerzekerdeInvoerT &anInvoer);
