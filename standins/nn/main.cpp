// The demonstration NN programs: <program> <request.inv>. The program's own
// file name tells which product it computes ("L76HB130" the life mortgage,
// "L76HB680" and "L76HB170" the savings mortgages, any other the term life); the answer goes beside the request with the
// extension ".uit". Exit code 0 when it wrote an answer, 2 for wrong
// arguments or an unreadable request, 3 when the answer could not be
// written, 4 when its data file "NB.FIL" is not beside the program.

#include "standins/nn/NNStandin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QFileInfo programma(QString::fromLocal8Bit(argv[0]));
    if (!QFileInfo::exists(programma.absoluteDir().filePath(QStringLiteral("NB.FIL"))))
        return 4;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    QFile verzoek(pad);
    if (!verzoek.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = verzoek.readAll();
    verzoek.close();
    const si::nn::ProgrammaT soort = si::nn::programmaVan(programma.completeBaseName());
    si::vang(QLatin1String(si::nn::kComponent), programma.completeBaseName().toUpper(), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const QFileInfo info(pad);
    QFile antwoord(info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".uit")));
    if (!antwoord.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::nn::antwoord(soort, tekst, scenario);
    return antwoord.write(inhoud) == inhoud.size() ? 0 : 3;
}
