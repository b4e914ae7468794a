// make_colors: generates the hard puzzles of puzlcolors.txt, bank lines whose rating by the
// program's own step solver needs a hypothesis rung: the box-place hypothesis "p", the forcing
// over a digit's places in a box "q" or the single-cell hypothesis "x" in the technique trail.
//
//   make_colors [--seed N] [--count N] > data/puzlcolors.txt
#include "tools/bank_maker.h"

int main(int argc, char** argv) { return tools::makeBank(argc, argv, "make_colors", "pqx", 20261213, 30); }
