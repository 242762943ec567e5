#pragma once

#include "calculation/maximum/BlackboxMaximaal.h"

#include <functional>
#include <optional>

class ProductDb;

// The capital rate as the product database gives it: kapitaalrente + Opslag
// of the first row of table Kapitaalrente10jaar. With the user's own rate
// asked for and switched on (anEigenRente answers it; none when off), that
// rate instead. A database, table or field that cannot be read raises, so
// that BlackboxMaximaalT::getKapitaalrente logs it and answers 5.3.
BlackboxMaximaalT::KapitaalrenteBronT MaakKapitaalrenteBron(ProductDb &aDb,
                                                           std::function<std::optional<double>()> anEigenRente);

// The program's source: the process-wide product database and the user's
// deviating test rate of the settings. Installed at start-up.
void InstalleerKapitaalrenteBron();
