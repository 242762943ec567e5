#pragma once

// The one way the HDN exchange changes a dossier's HDN status. Every part
// that moves a dossier on (the send log, incoming messages, the FTP
// exchange, document requests, sending and forwarding) goes through it, so
// the dossier's HDN block, the browse list's columns and the history always
// agree.

#include "model/ModelHDNStatus.h"

#include <QString>

class NewDossierDataT;

// The dossier's HDN status as the exchange reads it: the HDN block's, or,
// for a dossier whose block was never written, the older copy on the
// dossier row; 0 when neither holds one.
int HuidigeHDNStatus(const NewDossierDataT &aDossier);

// On an open dossier: the HDN block's status becomes aStatus and its action
// state "Nieuwe actie" (1); both are copied to the dossier row (the browse
// list's status and action columns), and the change date becomes now. One
// history row is appended with the logged-in user's name ("Admin" when
// none), the moment of the program's clock, the status and aDocument (the
// message's file name or the text of the event); the caller fills the
// row's other fields from its message. The caller saves the dossier.
HDNStatusHistoryItemDataT &WijzigHDNStatus(NewDossierDataT &aDossier, int aStatus,
                                           const QString &aDocument = {});

// Whether a history row of the dossier records the message whose content
// has this hash: a message found again is not applied twice.
bool HeeftBerichtHash(const NewDossierDataT &aDossier, const QString &aHash);
