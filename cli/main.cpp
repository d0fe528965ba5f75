// springcalc: every Kestrum calculator without a desktop.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "designer_commands.h"

using namespace kestrum::cli;

int main(int argc, char** argv)
{
    CLI::App app{"Kestrum spring calculators on the command line", "springcalc"};
    app.require_subcommand(1);
    app.set_version_flag("-v,--version", "springcalc " KESTRUM_VERSION);

    app.add_subcommand("list", "one line per calculator: form name, alias, caption");

    std::string form;
    auto* describe = app.add_subcommand("describe", "a calculator's inputs, material items and read-outs");
    describe->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();

    std::vector<std::string> assignments;
    auto* run = app.add_subcommand("run", "one press of the default button");
    run->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();
    run->add_option("NAME=TEXT", assignments, "a box and the text typed into it");
    // Texts may begin with "-" (a negative value): nothing after FORM is an option.
    run->prefix_command();

    auto* batch = app.add_subcommand("batch", "one press per CSV row, standard input to standard output");
    batch->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();

    DesignerCommands designer(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "springcalc: " << e.what() << " (springcalc --help shows the commands)\n";
        return kUsage;
    }

    try {
        if (const auto status = designer.run(std::cout, std::cerr)) return *status;
        if (app.got_subcommand("list")) {
            list(std::cout);
        } else if (app.got_subcommand(describe)) {
            ::kestrum::cli::describe(formNamed(form), std::cout);
        } else if (app.got_subcommand(run)) {
            // prefix_command leaves the assignments as remaining arguments.
            std::vector<std::string> rest = run->remaining();
            assignments.insert(assignments.end(), rest.begin(), rest.end());
            ::kestrum::cli::run(formNamed(form), assignments, std::cout);
        } else if (app.got_subcommand(batch)) {
            return ::kestrum::cli::batch(formNamed(form), stdin, stdout, stderr);
        }
    } catch (const UsageError& e) {
        std::cout.flush();
        std::cerr << "springcalc: " << e.reason << '\n';
        return kUsage;
    }
    return kOk;
}
