// The demonstration AXA program: axacc.exe /VHP /p <product file> /i <request>
// /o <answer>. Exit code 0 when it wrote an answer, 1 for the weigering
// scenario (no answer), 2 for wrong arguments or an unreadable request, 3
// when the answer could not be written, 4 when the product file is missing.

#include "standins/axa/AxaStandin.h"

#include <QFile>
#include <QString>
#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    auto na = [&](const char *aSchakelaar) {
        const qsizetype i = args.indexOf(QLatin1String(aSchakelaar));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString producten = na("/p");
    const QString invoer = na("/i");
    const QString uitvoer = na("/o");
    if (!args.contains(QStringLiteral("/VHP")) || producten.isEmpty() || invoer.isEmpty() || uitvoer.isEmpty())
        return 2;
    if (!QFile::exists(producten))
        return 4;
    QFile verzoek(invoer);
    if (!verzoek.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray tekst = verzoek.readAll();
    verzoek.close();
    si::vang(QLatin1String(si::axa::kComponent), QStringLiteral("axacc"), tekst);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Weigering)
        return 1;
    QFile antwoord(uitvoer);
    if (!antwoord.open(QIODevice::WriteOnly))
        return 3;
    const QByteArray inhoud = si::axa::antwoord(tekst, scenario);
    return antwoord.write(inhoud) == inhoud.size() ? 0 : 3;
}
