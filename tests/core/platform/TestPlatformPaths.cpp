#include "core/platform/PlatformPaths.h"

#include <gtest/gtest.h>

// Names from outside (received files, dossier keys) become paths only when
// they name one entry inside the folder.
TEST(PlatformPaths, OnlyPlainFileNamesPass)
{
    const struct
    {
        const char *name;
        bool plain;
    } cases[] = {{"offerte.pdf", true},  {"Akte van levering 2026.docx", true}, {"a..b.pdf", true},
                 {"../x", false},        {"x/y", false},  {"x\\y", false}, {"/etc/passwd", false},
                 {"C:\\x", false},       {"", false},     {"  ", false},   {".", false}, {"...", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PlatformPathsT::isPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
}
