// springcalc: every Kestrum calculator without a desktop.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "commands.h"
#include "common/language.h"
#include "common/platform.h"
#include "designer_commands.h"

using namespace kestrum::cli;

namespace {

// Output is not written until it is flushed and closed: a full disk or a
// reader gone away shows here at the latest, and then the command failed.
int closeStandardOutput(int status)
{
    std::cout.flush();
    const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    const int error = kestrum::platform::failure(errno);
    if (std::fclose(stdout) != 0 || failed) {
        std::cerr << "springcalc: cannot write standard output: "
                  << kestrum::platform::reason(failed ? error : kestrum::platform::failure(errno)) << '\n';
        return kIoFailure;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // Sentences and refusals in the locale's language; the columns, keys and
    // figures are the same in every language.
    kestrum::setLanguage(kestrum::languageOfLocale());
    // The arguments as UTF-8, kept alive for as long as the parser's pointers into them.
    std::vector<std::string> args = kestrum::platform::startCommandLine(argc, argv);
    std::vector<char*> argPointers;
    for (std::string& arg : args) argPointers.push_back(arg.data());
    argPointers.push_back(nullptr);
    argc = static_cast<int>(args.size());
    argv = argPointers.data();

    CLI::App app{"Kestrum spring calculators on the command line", "springcalc"};
    app.require_subcommand(1);
    app.set_version_flag("-v,--version", "springcalc " KESTRUM_VERSION);

    app.add_subcommand("list", "one line per calculator: form name, alias, caption");

    std::string form;
    auto* describe = app.add_subcommand("describe", "a calculator's inputs, material items and read-outs");
    describe->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();

    std::vector<std::string> assignments;
    bool strict = false;
    const char* strictHelp =
        "refuse a text for an input box unless all of it reads as a number (2.5, -3, 1e3, &H1F pass; 2mm, 1.2.3, abc, "
        "- do not)";
    auto* run = app.add_subcommand("run", "one press of the default button");
    run->add_flag("--strict", strict, strictHelp);
    run->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();
    run->add_option("NAME=TEXT", assignments, "a box and the text typed into it");
    // Texts may begin with "-" (a negative value): nothing after FORM is an option.
    run->prefix_command();

    std::string file;
    auto* batch = app.add_subcommand("batch", "one press per CSV row, from FILE or standard input to standard output");
    batch->add_flag("--strict", strict, strictHelp);
    batch->add_option("FORM", form, "design name (Form2) or alias (round-wire)")->required();
    batch->add_option("FILE", file, "CSV file to read instead of standard input");

    DesignerCommands designer(app);

    // Nothing to do: the help, on standard error as for any command line that cannot run.
    if (argc <= 1) {
        std::cerr << app.help();
        return kUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return closeStandardOutput(app.exit(e));
    } catch (const CLI::CallForAllHelp& e) {
        return closeStandardOutput(app.exit(e));
    } catch (const CLI::CallForVersion& e) {
        return closeStandardOutput(app.exit(e));
    } catch (const CLI::ParseError& e) {
        std::cerr << "springcalc: " << e.what() << " (springcalc --help shows the commands)\n";
        return kUsage;
    }

    int status = kOk;
    try {
        if (const auto designed = designer.run(std::cout, std::cerr)) return closeStandardOutput(*designed);
        if (app.got_subcommand("list")) {
            list(std::cout);
        } else if (app.got_subcommand(describe)) {
            ::kestrum::cli::describe(formNamed(form), std::cout);
        } else if (app.got_subcommand(run)) {
            // prefix_command leaves the assignments as remaining arguments.
            std::vector<std::string> rest = run->remaining();
            // "--" may end the options here too; it is never an assignment.
            if (auto dashes = std::find(rest.begin(), rest.end(), "--"); dashes != rest.end()) rest.erase(dashes);
            assignments.insert(assignments.end(), rest.begin(), rest.end());
            status = ::kestrum::cli::run(formNamed(form), assignments, std::cout, std::cerr, strict);
        } else if (app.got_subcommand(batch)) {
            const kestrum::WindowTable& calculator = formNamed(form);
            std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(nullptr, std::fclose);
            if (!file.empty()) {
                in.reset(kestrum::platform::openStreamToRead(file));
                if (!in) throwIoError("cannot open", file);
            }
            status = ::kestrum::cli::batch(calculator, in ? in.get() : stdin, stdout, stderr,
                                           {in ? std::string_view(file) : "standard input", strict});
        }
    } catch (const UsageError& e) {
        std::cout.flush();
        std::cerr << "springcalc: " << e.reason << '\n';
        return kUsage;
    } catch (const IoError& e) {
        std::cout.flush();
        std::cerr << "springcalc: " << e.reason << '\n';
        return kIoFailure;
    }
    return closeStandardOutput(status);
}
