// make_triple: generates Swordfish puzzles for puzltriple.txt, bank lines whose rating by the
// program's own step solver needs a Swordfish (its mark "m" in the technique trail).
//
//   make_triple [--seed N] [--count N] > data/puzltriple.txt
#include "tools/bank_maker.h"

int main(int argc, char** argv) { return tools::makeBank(argc, argv, "make_triple", "m", 20261212, 24); }
