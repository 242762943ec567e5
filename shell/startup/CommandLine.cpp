#include "shell/startup/CommandLine.h"

QString CommandLineHelpText()
{
    return QStringLiteral(
        "Gebruik: tarvo [opties]\n"
        "\n"
        "Opties:\n"
        "  /i <bestand>       start met het opstartbestand <bestand> (inloggegevens en\n"
        "                     de berekening die geopend wordt); ook /i<bestand> en \\i\n"
        "  /DELAYED           wacht 2,5 seconden voor het starten (na opnieuw inloggen)\n"
        "  /RELOGIN <token>   neemt bij een automatische herstart de aanmelding over met\n"
        "                     het eenmalige token van het vorige programma\n"
        "  --smoke            controleert de start en stopt zodra het venster er is\n"
        "  -h, --help, /?     toont deze hulp en stopt\n"
        "  -v, --version      toont het versienummer en stopt\n");
}

std::optional<QString> CommandLineAnswer(const QStringList &anArguments)
{
    for (int i = 0; i < anArguments.size(); ++i) {
        const QString switchText = anArguments.at(i).trimmed();
        // The value of "/i" and "/RELOGIN" is no switch of its own.
        if (switchText.compare(QLatin1String("/i"), Qt::CaseInsensitive) == 0
            || switchText.compare(QLatin1String("\\i"), Qt::CaseInsensitive) == 0
            || switchText.compare(QLatin1String("/RELOGIN"), Qt::CaseInsensitive) == 0) {
            ++i;
            continue;
        }
        if (switchText == QLatin1String("--help") || switchText == QLatin1String("-h") || switchText == QLatin1String("/?")
            || switchText.compare(QLatin1String("/help"), Qt::CaseInsensitive) == 0)
            return CommandLineHelpText();
        if (switchText == QLatin1String("--version") || switchText == QLatin1String("-v"))
            return QStringLiteral("Tarvo ") + ProgramVersion() + QLatin1Char('\n');
    }
    return std::nullopt;
}
