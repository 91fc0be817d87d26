/*
 * Turns the command line into one call of Encipher, Decipher or Check, whose result becomes the
 * exit status; a missing command or output folder ends with 2 before any table is touched.
 */
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "ResourceTool.h"

int main(int argc, char** argv) {
  CLI::App app{"Enciphers, deciphers and checks the Tindlers data tables."};
  std::string encipher, decipher, check, out;
  auto* enc = app.add_option("--encipher", encipher, "Folder of readable tables (*.json) to encipher");
  auto* dec = app.add_option("--decipher", decipher, "Enciphered resource, or folder of them, to make readable");
  auto* chk = app.add_option("--check", check,
                             "Folder of tables to check (<name>.json, or enciphered <name>); "
                             "prints one line per problem: file, row (counted from 1), field");
  auto* outOpt = app.add_option("--out", out, "Output folder for --encipher and --decipher");
  // CLI11 applies an exclusion in both directions, so these three pairs cover every combination
  // and two commands together fail in the parse.
  enc->excludes(dec)->excludes(chk);
  dec->excludes(chk);
  CLI11_PARSE(app, argc, argv);

  // An option tests true when it was given, whatever its text; after the exclusions the sum is 0
  // or 1.
  const int commands = (*enc ? 1 : 0) + (*dec ? 1 : 0) + (*chk ? 1 : 0);
  if (commands != 1) {
    std::cerr << "tindlers-resources: give one of --encipher, --decipher or --check\n" << app.help();
    return 2;
  }
  if ((*enc || *dec) && !*outOpt) {
    std::cerr << "tindlers-resources: --encipher and --decipher need --out\n";
    return 2;
  }
  if (*enc) return tools::Encipher(encipher, out, std::cout, std::cerr);
  if (*dec) return tools::Decipher(decipher, out, std::cout, std::cerr);
  // Exactly one command was given, so here it must be --check.
  return tools::Check(check, std::cout, std::cerr);
}
