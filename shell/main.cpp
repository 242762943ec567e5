#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

// The program. Start-up and the windows come from the shell library; until
// those exist this brings up an empty main window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    QApplication::setOrganizationName(QStringLiteral("Dravelin"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarvo"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tarvo wordt gestart…"), &window));
    window.resize(800, 600);
    window.show();

    // "--smoke" starts, runs the event loop once and ends: the build checks
    // that the program comes up and goes down cleanly.
    if (QApplication::arguments().contains(QStringLiteral("--smoke")))
        QTimer::singleShot(0, &app, &QApplication::quit);

    return QApplication::exec();
}
