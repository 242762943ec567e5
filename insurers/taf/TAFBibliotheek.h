#pragma once

/*
 * The TAF and Hypotrust term-life libraries in the folder "t@f" of the
 * program folder, as the program calls them (products/bridge/ComponentAbi.h).
 * Each library has one premium function; it takes plain arguments in the
 * order below and answers the premium as a double: a value above 0 is the
 * premium of one term, 0 or below an error code of the library's generation.
 * Integers are 32-bit, amounts and the rate doubles, every date three
 * integers day, month, year (0, 0, 0 for a missing second insured).
 *
 * Generation A ("t@f\htleven.dll"), "QLevenPremieS" or the older
 * "BerekenLevenPremieS", 22 arguments:
 *   flag (0), Joint, Verloop, Betaling, Looptijd (years), Kapitaal,
 *   Storting (0), Rente, birth date 1, birth date 2, start date,
 *   Geslacht1, Geslacht2, RokerJaNee1, RokerJaNee2, flag (0)
 *
 * Generation B ("t@f\TAFQL122014.dll"), "LevenQPremieS", 26 arguments:
 *   Joint, Verloop, Betaling, Kapitaal Client, Kapitaal Partner,
 *   EindKapitaal, Rente, birth date 1, birth date 2, start date, end date,
 *   RokerJaNee1, RokerJaNee2, TerminaleZiekte (0), Premievrijstelling AO,
 *   Kinddekking (0), Ongevallen (0), ReserveWaarde
 *
 * Generation C ("t@f\TAFLevenACE2012.dll"), "LevenACEPremieS", 23 arguments:
 *   Joint, Verloop, Betaling, Kapitaal1, Kapitaal2, Rente, birth date 1,
 *   birth date 2, start date, end date, RokerJaNee1, RokerJaNee2,
 *   TerminalIllness (0), Premievrijstelling AO, Ongevallen (0)
 *
 * Generation D ("t@f\TAFLevenCL2013.dll"), "LevenCLPremieS", 24 arguments:
 *   Joint, Verloop, Betaling, Kapitaal client, Kapitaal partner, Rente,
 *   birth date 1, birth date 2, start date, end date, RokerJaNee1,
 *   RokerJaNee2, TerminalIllness (0), Premievrijstelling AO,
 *   Kinddekking (0), Ongevallen (0)
 *
 * Generation E ("t@f\TAFCLTRAD122014.dll"), "LevenCLTPremieS", 26 arguments:
 *   the 24 of generation D, ReserveWaarde, and the address of an integer the
 *   library may fill (not used).
 */

#include "products/bridge/ComponentAbi.h"

#define TAF_INGANG_QLEVEN "QLevenPremieS"
#define TAF_INGANG_BEREKENLEVEN "BerekenLevenPremieS"
#define TAF_INGANG_LEVENQ "LevenQPremieS"
#define TAF_INGANG_LEVENACE "LevenACEPremieS"
#define TAF_INGANG_LEVENCL "LevenCLPremieS"
#define TAF_INGANG_LEVENCLT "LevenCLTPremieS"

typedef double (*TAFPremieAF)(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t);
typedef double (*TAFPremieBF)(int32_t, int32_t, int32_t, double, double, double, double, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
typedef double (*TAFPremieCF)(int32_t, int32_t, int32_t, double, double, double, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t);
typedef double (*TAFPremieDF)(int32_t, int32_t, int32_t, double, double, double, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t);
typedef double (*TAFPremieEF)(int32_t, int32_t, int32_t, double, double, double, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t *);
