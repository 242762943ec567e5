#pragma once

// The files of received messages: attachments saved in a dossier's folder,
// messages filed in its HDN folder, and files set aside in the quarantine
// folder. Each is written under a temporary name and renamed when
// complete, so that a program stopped halfway leaves no half file under a
// name the adviser sees.

#include "core/base/Types.h"
#include "hdn/exchange/incoming/HDNBerichtHandlers.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace HDNBestandTeksten {
// The quarantine folder in the data folder.
inline const QString kApartMap = QStringLiteral("HDN apart");
// Beside a file set aside: its name followed by this, with the reason.
inline const QString kRedenAchtervoegsel = QStringLiteral(".reden.txt");
} // namespace HDNBestandTeksten

// The sender's name as part of a file name: letters, digits, blanks, "-",
// "_" and "." are kept, every other character (a path separator among
// them) becomes "_"; at most 100 characters.
QString VeiligeVerzender(const QString &aVerzender);

// Saves an attachment in aMap (made when missing) as kind word + "_" +
// sender + extension (".prn", ".pdf", ".tif" for type 0, 1, 2); a name
// already taken gets "_" + the smallest free number from 1 after the kind
// word. When a file of one of these names already holds exactly these
// bytes, nothing is written and that file is given. Gives the file's path;
// raises ETarvoError when it cannot be written. aTijdensSchrijven is called
// once while the bytes are being written.
QString SaveDocument(const QByteArray &aInhoud, const QString &aMap, const QString &aVerzender,
                     const QString &aSoortWoord, int aType,
                     const std::function<void()> &aTijdensSchrijven = {});

// Files the message at aPad in aDoelMap (made when missing) and gives its
// new path: under its own name, or, for Hernoemen and EigenNaam when that
// name is taken, with "_" + aNu as "yyMMddhhmmss" (and "_" + a number when
// that is taken too) before its extension; Vervangen replaces a file of
// the same name. Raises ETarvoError when it cannot be moved.
QString ArchiveerBericht(const QString &aPad, const QString &aDoelMap, HDNArchiveringT aWijze, TDateTime aNu);

// Moves the file at aPad into aApartMap (made when missing), renamed as
// ArchiveerBericht renames, and writes its reason beside it. Gives the new
// path; raises ETarvoError when it cannot be moved.
QString ZetApart(const QString &aPad, const QString &aApartMap, const QString &aReden, TDateTime aNu);
