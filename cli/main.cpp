/*
 * Starts the command-line tool: allocator tuning, standard streams, the platform's argument list,
 * then cli::Run's exit code, with a Qt page backend only in Qt builds.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/allocator_tuning.h"
#include "common/platform.h"
#ifdef KORVANE_CLI_WITH_QT
#include "cli/qt/qt_page_backend.h"
#endif

int main(int argc, char** argv) {
    common::KeepLargeFreedBlocks();
    common::platform::PrepareStandardStreams();
    const std::vector<std::string> args = common::platform::CommandLineArguments(argc, argv);
#ifdef KORVANE_CLI_WITH_QT
    cli::QtPageBackend pages;
    return cli::Run(args, std::cout, std::cerr, &pages);
#else
    return cli::Run(args, std::cout, std::cerr);
#endif
}
