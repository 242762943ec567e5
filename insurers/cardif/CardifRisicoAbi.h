#pragma once

/*
 * Cardif's two term-life libraries. Their records are defined here for this
 * platform (natural alignment, pointers of the platform's width); the
 * libraries are built against this header. Texts are zero-terminated;
 * every buffer a library writes into travels with its capacity (see
 * products/bridge/ComponentAbi.h).
 */

#include "products/bridge/ComponentAbi.h"

/* ---- "CRDORVBB.DLL", entry BbORV (Cardif Budget Life) -------------------
 * Texts are UTF-16; dates "dd-mm-yyyy"; booleans are -1 (true) or 0. */

typedef struct
{
    const TarvoUtf16 *ingangsdatum;
    int32_t looptijdMaanden;
    double bedrag;
    const TarvoUtf16 *dekking;    /* "G", "L", "A" or empty */
    double annuiteitRente;        /* the cover percentage / 100 */
} CardifBbPolisT;

typedef struct
{
    int32_t clientVerzekerd;
    const TarvoUtf16 *clientGeboortedatum;
    const TarvoUtf16 *clientGeslacht;  /* "M" or "V" */
    int32_t partnerVerzekerd;
    const TarvoUtf16 *partnerGeboortedatum;
    const TarvoUtf16 *partnerGeslacht;
} CardifBbPersonenT;

typedef struct
{
    const TarvoUtf16 *optie1;  /* "P" */
    const TarvoUtf16 *optie2;  /* "A" */
    const TarvoUtf16 *optie3;  /* "nul" */
} CardifBbOptiesT;

#define CARDIF_BB_TEKST_CAPACITEIT 256

typedef struct
{
    int32_t status;  /* 0 = refused, the two texts joined are the message */
    TarvoUtf16 tekst1[CARDIF_BB_TEKST_CAPACITEIT];
    TarvoUtf16 tekst2[CARDIF_BB_TEKST_CAPACITEIT];
    int32_t premieduurMaanden;
    double premieJaar;
    double premieMaand;
} CardifBbResultaatT;

typedef void (*CardifBbOrvT)(const CardifBbPolisT *aPolis, const CardifBbPersonenT *aPersonen,
                             const CardifBbOptiesT *anOpties, CardifBbResultaatT *aResultaat);

#define CARDIF_BB_ORV "BbORV"

/* ---- "CrdOverlijdensRisico.dll", entry BbCrdOverlijdensRisico (Life Care)
 * Texts are Windows-1252; dates "dd-mm-yyyy"; flags 1 or 0. */

typedef struct
{
    const char *geboortedatum1;
    uint8_t rookt1;
    const char *relatie1;        /* "Vz1" */
    const char *geboortedatum2;  /* null: no second insured */
    uint8_t rookt2;
    const char *relatie2;        /* "Vz2" */
    uint8_t tweeVerzekerden;
    char termijn;                /* 'M' or 'J' */
    const char *ingangsdatum;
    int32_t looptijdMaanden;
    char premieSoort;            /* 'E' */
    double bedrag;
    uint8_t gelijkblijvend;
    double annuiteitPercentage;
} CardifLcInvoerT;

typedef struct
{
    char *melding;               /* written on a refusal */
    int32_t meldingCapaciteit;
    char *tweede;                /* not read */
    int32_t tweedeCapaciteit;
    int32_t status;              /* non-zero = refused */
    uint8_t nietGelezen;
    double premieMaand;
    double premieJaar;
} CardifLcResultaatT;

typedef void (*CardifLcBerekenT)(const CardifLcInvoerT *anInvoer, CardifLcResultaatT *aResultaat);

#define CARDIF_LC_BEREKEN "BbCrdOverlijdensRisico"
#define CARDIF_LC_MELDING_CAPACITEIT 250
#define CARDIF_LC_TWEEDE_CAPACITEIT 50
