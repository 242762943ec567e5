#pragma once

// Joins OpenXML templates into one package: the first is the master (its
// styles, numbering, settings, sections, headers and footers stay); the
// body of every other follows the master's body in order, without its own
// closing section properties. Styles are merged by id (the first package
// that has an id wins), numbering definitions are renumbered after the
// master's, the parts the body refers to (pictures, a header of an inner
// section, hyperlinks) are copied under new names and relationship ids,
// and bookmark and drawing ids are renumbered so that none occurs twice.
// A joined template that is one heading and nothing more (a chapter the
// office left without text) is followed by a line that says so.

#include "reports/docx/DocxPakket.h"

#include <QString>

#include <memory>

class DocxSamenvoegerT
{
public:
    static inline const QString kGeenHoofdstukTekst =
        QStringLiteral("Voor dit hoofdstuk heeft uw adviseur (nog) geen tekst vastgelegd.");

    // Appends aDeel's body to aMeester. Raises ETarvoError with the reason
    // when a part of either is damaged; aMeester is then unchanged.
    static void VoegToe(DocxPakketT &aMeester, const DocxPakketT &aDeel);

    // Many packages joined onto one master in turn (the chapters of one
    // document), each as VoegToe would: the master's main part, its
    // relationships, content types, styles and numbering are read on the
    // first join and written once, by resultaat(), not once per join.
    explicit DocxSamenvoegerT(DocxPakketT aMeester);
    ~DocxSamenvoegerT();
    DocxSamenvoegerT(const DocxSamenvoegerT &) = delete;
    DocxSamenvoegerT &operator=(const DocxSamenvoegerT &) = delete;

    // Raises as VoegToe; after an error the master may hold part of that
    // join, and the joiner is fit only to be dropped.
    void voegToe(const DocxPakketT &aDeel);
    // The master with every join so far.
    DocxPakketT resultaat();

    struct MeesterT;

private:
    std::unique_ptr<MeesterT> m;
};
