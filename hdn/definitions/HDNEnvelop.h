#pragma once

// The envelope files (*.sbf) through which the HDN communication software
// picks up messages from its out folder: one "NAME=" line with the
// message's path, then a "DEST=" line when a receiver is named. Every kind
// of outgoing message (applications, forwarded offers, document requests
// and documents) writes its envelope here.

#include <QString>

// Appends the lines of one message to the envelope anEnvelop in anOutMap,
// creating the file when missing. Both names must be plain file names, so
// neither the envelope nor the message it names lies outside the out
// folder. False when a name is refused or the lines cannot be written.
bool SchrijfEnvelopRegels(const QString &anOutMap, const QString &anEnvelop, const QString &aBerichtBestand,
                          const QString &aBestemming = {});
