#pragma once

// Qt's own texts in Dutch: the buttons of message boxes and button boxes
// ("Annuleren", "Opslaan"), the file dialogs, the context menus of edits.
// The program installs them at start for as long as it runs; the Dutch
// translation files of the Qt installation are used when present.

#include <QList>

#include <memory>

class QTranslator;

class StandardTranslationsT
{
public:
    // Installs the Dutch translations of Qt's own modules into the running
    // application; without translation files nothing changes.
    StandardTranslationsT();
    // Removes them again.
    ~StandardTranslationsT();
    StandardTranslationsT(const StandardTranslationsT &) = delete;
    StandardTranslationsT &operator=(const StandardTranslationsT &) = delete;

    // How many translation files were installed.
    int installed() const { return int(fTranslators.size()); }

private:
    QList<QTranslator *> fTranslators;
};
