#pragma once

// The events of a time line in words, under its picture in the chapters
// "Belangrijke gebeurtenissen nu" and "... met de nieuwe hypotheek": the
// reader of a printed or converted document sees the dates and what happens
// on them, not only a drawing. One line per event in the picture's order,
// the date as the documents write dates ("01-03-2045 - Start Hypotheek"),
// after a line that introduces them; empty without events.
//
//   report.SetBookmarkText("TimeLineHSGebeurtenissen", PFAGebeurtenissenTekst(tijdlijn.CollectEvents()));

#include <QString>
#include <QStringList>

// someEvents as MyTimelineT::CollectEvents gives them:
// "jaar%dd-mm-jaar - omschrijving;soort".
QString PFAGebeurtenissenTekst(const QStringList &someEvents);
