#pragma once

// The fixed Dutch texts of the advice-report generator, kept in one
// catalogue (resources/rapport/teksten/*.txt, built into the program) and
// read by key. A line of a catalogue file is "key=text"; the text runs to
// the end of the line exactly as written (blanks included), with "\r" for
// a carriage return, "\n" for a line feed, "\t" for a tab and "\\" for a
// backslash. Lines that begin with "#" and empty lines are skipped.
// Placeholders are names in braces ("{document}"), filled by Tekst.

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class GeneratorTekstenT
{
public:
    // The program's catalogue, read once from the built-in files.
    static const GeneratorTekstenT &Instance();

    // A catalogue read from the text of one file (tests, tools).
    static GeneratorTekstenT VanTekst(const QString &aInhoud);

    // The text of a key with its placeholders filled. A key the catalogue
    // lacks answers "[key]", so that a missing text shows in the document
    // instead of silence; Bevat tells beforehand.
    QString Tekst(const QString &aSleutel,
                  std::initializer_list<std::pair<const char *, QString>> someWaarden = {}) const;
    bool Bevat(const QString &aSleutel) const { return fTeksten.contains(aSleutel); }
    QStringList Sleutels() const { return fTeksten.keys(); }

private:
    void lees(const QString &aInhoud);

    QHash<QString, QString> fTeksten;
};

// Shorthand for the program's catalogue.
QString GeneratorTekst(const QString &aSleutel,
                       std::initializer_list<std::pair<const char *, QString>> someWaarden = {});
