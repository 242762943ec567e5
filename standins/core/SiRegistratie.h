#pragma once

// The installer of a web-service stand-in (`--registreer <map>`, a row
// "registratie" of standins/demodiensten.txt): names the stand-in's address
// in the local machine's settings in the folder ("registry-machine.ini"),
// where the program's client reads it. A value already set is left alone,
// so an office's own address stays. Header-only.

#include <QDir>
#include <QSettings>
#include <QString>

#include <initializer_list>
#include <utility>

namespace si {

// Each pair: the value's path below the settings' root
// ("Software/Dravelin/Tarvo/<key>/<name>") and the stand-in's value. Exit
// code 0, or 3 when the settings cannot be written.
inline int registreerInstellingen(const QString &aMap,
                                  std::initializer_list<std::pair<const char *, const char *>> someWaarden)
{
    QSettings instellingen(QDir(aMap).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    for (const auto &[pad, waarde] : someWaarden) {
        const QString sleutel = QStringLiteral("Software/Dravelin/Tarvo/") + QLatin1String(pad);
        if (instellingen.value(sleutel).toString().isEmpty())
            instellingen.setValue(sleutel, QLatin1String(waarde));
    }
    instellingen.sync();
    return instellingen.status() == QSettings::NoError ? 0 : 3;
}

} // namespace si
