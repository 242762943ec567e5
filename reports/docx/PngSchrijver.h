#pragma once

// A picture made for a document (a chart, a logo) as PNG bytes, written for
// speed: the rows go unfiltered and deflated at zlib's fastest level. A
// document with forty charts spent most of its time in Qt's PNG writer,
// which tries every row filter at the default level; the pixels here are
// the same, the file somewhat larger. The picture's resolution is kept.

#include <QByteArray>

class QImage;

// Empty for a null picture or when the PNG library fails.
QByteArray SnellePng(const QImage &aPlaatje);
