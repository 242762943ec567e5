#pragma once

// A picture made for a document (a chart, a logo) as PNG bytes, written for
// speed: the rows go unfiltered, and the deflate stream holds only repeats
// of the pixel to the left, of the pixel above and of the row above, with
// every other byte as it is. A document with forty charts of 1300 pixels
// wide spent most of its time deflating them, first in Qt's writer (every
// row filter tried at the default level), then at zlib's fastest level; the
// pixels here are the same, the file somewhat larger. The picture's
// resolution is kept.

#include <QByteArray>

class QImage;

// Empty for a null picture or when the PNG library fails.
QByteArray SnellePng(const QImage &aPlaatje);
