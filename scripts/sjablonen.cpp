// Builds the report templates from their readable sources:
//
//   sjablonen <bronmap> <doelmap>
//
// Every <bronmap>/<pad>.sjabloon becomes <doelmap>/<pad>.dotx, with the
// shared styles (<bronmap>/stijlen.xml) and page header (<bronmap>/kop.xml).
// Exits with 1 and the reason on the first source it cannot build.

#include "core/base/Exceptions.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/SjabloonBron.h"

// The builder and the package writer are compiled in here: the program runs
// before the report library (which embeds what it makes) is built.
#include "reports/docx/DocxPakket.cpp"
#include "reports/docx/SjabloonBron.cpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QByteArray leesBron(const QString &aPad)
{
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("%1 kan niet worden gelezen: %2").arg(aPad, f.errorString()));
    return f.readAll();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: sjablonen <bronmap> <doelmap>\n");
        return 2;
    }
    const QDir bron(QString::fromLocal8Bit(argv[1]));
    const QDir doel(QString::fromLocal8Bit(argv[2]));
    try {
        const QByteArray stijlen = leesBron(bron.filePath(QStringLiteral("stijlen.xml")));
        // The header paragraphs without their comment.
        QByteArray kop = leesBron(bron.filePath(QStringLiteral("kop.xml")));
        if (const qsizetype einde = kop.indexOf("-->"); kop.trimmed().startsWith("<!--") && einde >= 0)
            kop = kop.mid(einde + 3).trimmed();
        QDirIterator it(bron.path(), {QStringLiteral("*.sjabloon")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QString relatief = SjabloonBronT::SjabloonNaam(bron.relativeFilePath(pad));
            const QString uit = doel.filePath(relatief);
            if (!QDir().mkpath(QFileInfo(uit).path()))
                throw ETarvoError(QStringLiteral("Kan de directory %1 niet aanmaken").arg(QFileInfo(uit).path()));
            try {
                SjabloonBronT::Bouw(QString::fromUtf8(leesBron(pad)), stijlen, kop).schrijf(uit);
            } catch (const ETarvoError &e) {
                throw ETarvoError(pad + QStringLiteral(": ") + e.message());
            }
        }
    } catch (const ETarvoError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
