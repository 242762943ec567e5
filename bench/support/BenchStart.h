#pragma once

// How every benchmark program starts: Qt's application (the layers below
// need one), Google Benchmark's own arguments (an argument it does not know
// stops the run) and a temporary folder for the run's files, kept until the
// program ends. FolderT is a QTemporaryDir, or a BenchEnvironmentT for the
// benches that point the persistence layer's folders there as well.
// ApplicationT is QCoreApplication, or QApplication for a bench that makes
// windows or documents with pictures (it then runs without a display).

#include <QCoreApplication>
#include <QTemporaryDir>

#include <optional>
#include <type_traits>

// Hands the arguments to Google Benchmark; false, after it named them, when
// some are not its own.
bool benchArgumentsUnderstood(int &argc, char **argv);
// aValid, saying on stderr when the temporary folder could not be made.
bool benchFolderMade(bool aValid);
// Points Qt at the offscreen platform unless the developer chose another.
bool benchWithoutDisplay();

template <class FolderT = QTemporaryDir, class ApplicationT = QCoreApplication> class BenchStartT
{
public:
    // argc must outlive the application (main's own).
    BenchStartT(int &argc, char **argv) : fApplication(argc, argv)
    {
        if (benchArgumentsUnderstood(argc, argv))
            fFolder.emplace();
    }
    BenchStartT(const BenchStartT &) = delete;
    BenchStartT &operator=(const BenchStartT &) = delete;

    // False when the run cannot start: the reason has been printed.
    bool isReady() const { return fFolder && benchFolderMade(fFolder->isValid()); }
    // Only when isReady().
    FolderT &folder() { return *fFolder; }

private:
    // Before the application, which reads the platform.
    bool fPlatform = std::is_same_v<ApplicationT, QCoreApplication> || benchWithoutDisplay();
    ApplicationT fApplication;
    std::optional<FolderT> fFolder;
};
