#pragma once
/*
 * Cardif's rating engine "cvhopclc.dll" for the Hypotheek Opvang Polis, as
 * the program calls it, by the rules of products/bridge/ComponentAbi.h.
 *
 *   BbCrdArbeidsOngeschiktheidHOP(input record, output record)
 *
 * Both records have a fixed size (CARDIF_HOP_INVOER_GROOTTE and
 * CARDIF_HOP_UITVOER_GROOTTE bytes), are packed little-endian without
 * alignment and hold Windows-1252 text. The size travels as the guard value:
 * the program writes CARDIF_HOP_BEWAKER at the input's offset 192 and at the
 * output's offsets 1044 and 1504; an engine that finds a guard missing writes
 * nothing outside its own error text and refuses. The engine writes only into
 * the output record; a refusal is a zero-terminated text of at most
 * CARDIF_HOP_FOUT_MAX bytes at CARDIF_HOP_FOUT_OFFSET, empty on success.
 */

#include "products/bridge/ComponentAbi.h"

#define CARDIF_HOP_BESTAND "cvhopclc.dll"
#define CARDIF_HOP_INGANG "BbCrdArbeidsOngeschiktheidHOP"

enum
{
    CARDIF_HOP_INVOER_GROOTTE = 196,
    CARDIF_HOP_UITVOER_GROOTTE = 1509,
    CARDIF_HOP_BEWAKER_INVOER = 192,
    CARDIF_HOP_BEWAKER_UITVOER_1 = 1044,
    CARDIF_HOP_BEWAKER_UITVOER_2 = 1504,
    CARDIF_HOP_FOUT_OFFSET = 40,
    CARDIF_HOP_FOUT_MAX = 1000
};

/* The guard value ("HOPC" read as a little-endian number). */
#define CARDIF_HOP_BEWAKER 0x43504F48u

typedef void (*CardifHopBerekenF)(const unsigned char *anInvoer, unsigned char *anUitvoer);
