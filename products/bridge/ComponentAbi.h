#pragma once

/*
 * How the program calls an outside calculation component that comes as a
 * shared library. Each component has a C header of its own beside its
 * module (for example insurers/aegon/AegonBibliotheek.h) that names
 * its entries with these rules:
 *
 *   - Entries have C linkage and take the arguments in the order the
 *     component's description gives them.
 *   - A text the description passes as a wide string (BSTR) is UTF-16: a
 *     zero-terminated array of TarvoUtf16. A text it passes as an 8-bit string
 *     is Windows-1252, zero-terminated.
 *   - Every buffer the component writes into comes with its size: a pointer,
 *     the capacity in elements including the terminating zero, and (for
 *     texts) a pointer that receives the length written without the zero.
 *     A component never writes past the capacity. When the answer does not
 *     fit it writes nothing, puts the length it needs in the length argument
 *     and answers TARVO_ANTWOORD_TE_LANG; the program then fails the
 *     calculation with a Dutch message (it never takes a truncated answer).
 *   - An entry that answers with a text returns TARVO_ANTWOORD_GEREED when
 *     the text is complete, TARVO_COMPONENT_FOUT when it could not answer at
 *     all; refusals of a calculation travel inside the answer text, as the
 *     component's format gives them.
 *   - Entries whose description fixes another result (a status number, a
 *     count) return that instead, and still take every buffer with its size.
 */

#include <stdint.h>

#ifdef __cplusplus
#define TARVO_C_LINKAGE extern "C"
#else
#define TARVO_C_LINKAGE
#endif

/* Marks an entry of a component (a stand-in) as exported. */
#define TARVO_COMPONENT_INGANG TARVO_C_LINKAGE __attribute__((visibility("default")))

typedef uint16_t TarvoUtf16;

enum
{
    TARVO_ANTWOORD_GEREED = 0,
    TARVO_ANTWOORD_TE_LANG = 1,
    TARVO_COMPONENT_FOUT = 2
};
