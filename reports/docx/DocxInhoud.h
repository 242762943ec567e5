#pragma once

// What the document engine puts at one bookmark of a template: a text, a
// table, a picture or the lines of a paragraph, as read from the document
// description.

#include "reports/framework/ReportTable.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

struct DocxInhoudT
{
    enum class SoortT
    {
        Tekst,
        Tabel,
        Plaatje,
        Regels
    };
    // One visible line of a paragraph: its texts (label, value, ...) and
    // its style bits (AbstactLineT).
    struct RegelT
    {
        QStringList delen;
        int stijl = 0;
    };

    SoortT soort = SoortT::Tekst;
    QString bookmark;
    QString tekst;
    bool enabled = true;
    std::shared_ptr<const StoredReportTableT> tabel;
    // The table's column widths in percent of the table.
    std::vector<double> kolomBreedtes;
    // The pictures of the table's picture cells, by the cell's name.
    std::map<QString, QImage> celPlaatjes;
    std::vector<RegelT> regels;
    // 1: a plain table without borders.
    int opmaak1 = 0;
    // 1: the first row repeats on every page.
    int opmaak2 = 0;
    QImage plaatje;
    // The picture's PNG file as it came, when it came as one: written
    // unchanged instead of encoding the picture again, and then not decoded
    // at all (plaatje stays null).
    QByteArray plaatjePng;
    // The picture's size in pixels.
    QSize plaatjeMaat;
};
