// A component library that exports no entry at all: copied under a
// component's name it is a library whose entries are missing, as a test of
// the loading needs.

namespace {
[[maybe_unused]] int gNiets = 0;
}
