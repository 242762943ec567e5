#pragma once

// LibreOffice as the program's converter and printer of documents: a
// document to PDF or to the default printer (headless, with a private
// profile of its own, so a LibreOffice the adviser has open, or a stuck
// earlier run, never blocks it). The program is started with
// its arguments as a list, never through a shell; one run at a
// time; a run that does not finish within the time-out is stopped. While a
// run that may be stopped (SetAfgebroken) waits on the program's own
// thread, its event loop turns: the windows paint, and a stop the adviser
// asks for ends the run at once.

#include <QString>

#include <functional>

class LibreOfficeT
{
public:
    static inline const QString kNietGeinstalleerd =
        QStringLiteral("LibreOffice is niet geïnstalleerd; het document kan niet naar PDF worden omgezet.");
    static inline const QString kReageertNiet =
        QStringLiteral("LibreOffice reageert niet; de omzetting naar PDF is afgebroken.");
    static inline const QString kAfgebroken = QStringLiteral("De omzetting naar PDF is afgebroken.");
    static inline const QString kOmzettenMislukt =
        QStringLiteral("LibreOffice kon het document \"%1\" niet naar PDF omzetten.");

    static constexpr int kStandaardTimeOutMs = 120000;

    // The program found on the search path ("soffice", else
    // "libreoffice"); empty when LibreOffice is not installed.
    static QString FindProgram();

    explicit LibreOfficeT(QString aProgram = FindProgram(), int aTimeOutMs = kStandaardTimeOutMs);

    // Asked while a run waits: true stops the run (LibreOffice is ended,
    // its half file removed) with kAfgebroken. Set, the run lets the event
    // loop turn while it waits; the caller keeps the other windows from
    // acting meanwhile (a modal progress window).
    void SetAfgebroken(std::function<bool()> anAfgebroken) { fAfgebroken = std::move(anAfgebroken); }

    bool Installed() const { return !fProgram.isEmpty(); }
    const QString &Program() const { return fProgram; }

    // Converts aDocument to a PDF of the same base name in anOutputFolder
    // and answers its path; the tables of contents are rebuilt first (a
    // Word document keeps them as they were saved). Raises ETarvoError with
    // one of the texts above.
    QString ConvertToPdf(const QString &aDocument, const QString &anOutputFolder) const;

    // Prints the document on the default printer with its tables of
    // contents rebuilt, as the PDF has them; waits until the printer has the
    // job. False when LibreOffice is missing, does not answer or could not
    // print it.
    bool Print(const QString &aDocument) const;
    // Whether LibreOffice can show the document in a window of its own:
    // an installation without a screen part (the "nogui" packages the
    // program's conversions need) starts, answers nothing and shows
    // nothing; a PDF also needs its drawing module.
    bool KanTonen(const QString &aDocument) const;
    // Opens the document in LibreOffice's own window; false when LibreOffice
    // is missing, cannot show it (KanTonen) or could not be started.
    bool Open(const QString &aDocument) const;

private:
    // Runs one of the program's macros on aDocument in a private profile;
    // true when it ran and left aTarget behind.
    bool RunMacro(const char *aMacroUrl, const QString &aDocument, const QString &aTarget) const;

    QString fProgram;
    int fTimeOutMs;
    std::function<bool()> fAfgebroken;
};
