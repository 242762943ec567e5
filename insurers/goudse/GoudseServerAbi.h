#pragma once

/*
 * The entries of De Goudse's dispatcher library "GoudseServer.dll" (see
 * products/bridge/ComponentAbi.h for the rules on texts and buffers).
 *
 *   execute(url, request, answer, capacity, length): hands the whole SOAP
 *       request envelope to the service the URL names (its host part names
 *       the service library, its path the service) and writes the whole
 *       answer envelope. Returns TARVO_ANTWOORD_GEREED, TARVO_ANTWOORD_TE_LANG
 *       (nothing written, length = what it needs) or TARVO_COMPONENT_FOUT.
 *   initWebServer(port): starts the dispatcher's own web server on this
 *       machine at that port, serving the same services over HTTP.
 *   removeWebServer(): stops it.
 */

#include "products/bridge/ComponentAbi.h"

typedef int32_t (*GoudseExecuteT)(const TarvoUtf16 *aUrl, const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord,
                                  int32_t aCapaciteit, int32_t *aLengte);
typedef void (*GoudseInitWebServerT)(int32_t aPoort);
typedef void (*GoudseRemoveWebServerT)(void);
