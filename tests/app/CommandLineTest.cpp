// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Case {
    QStringList arguments; // after the program's name
    Mode mode;
    const char* error; // the one-line message, for Mode::Error
};

CommandLine read(const QStringList& arguments)
{
    return readCommandLine(QStringList{QStringLiteral("velmora")} + arguments);
}

} // namespace

TEST(CommandLine, ReadsEachMode)
{
    const Case cases[] = {
        {{}, Mode::Window, ""},
        {{"--help"}, Mode::Help, ""},
        {{"-h"}, Mode::Help, ""},
        {{"--version"}, Mode::Version, ""},
        {{"-v"}, Mode::Version, ""},
        {{"--version", "--help"}, Mode::Help, ""},
        // Qt's own options reach QApplication: with one dash or two, value apart or after "=".
        {{"-platform", "offscreen"}, Mode::Window, ""},
        {{"--platform=offscreen"}, Mode::Window, ""},
        {{"-style", "fusion", "-reverse"}, Mode::Window, ""},
        {{"-style=fusion"}, Mode::Window, ""},
        {{"-platform", "xcb", "--version"}, Mode::Version, ""},
        {{"--bogus"}, Mode::Error, "velmora: неизвестный параметр «--bogus»"},
        {{"-x"}, Mode::Error, "velmora: неизвестный параметр «-x»"},
        {{"--bogus=1"}, Mode::Error, "velmora: неизвестный параметр «--bogus»"},
        // "-hv" is not read as "-h -v": single-dash words are whole options, as Qt reads them.
        {{"-hv"}, Mode::Error, "velmora: неизвестный параметр «-hv»"},
        {{"-platform"}, Mode::Error, "velmora: у параметра «-platform» нет значения"},
        {{"--help=yes"}, Mode::Error, "velmora: параметр «--help» не принимает значения"},
        {{"--measure", "rtsp://cam/1"}, Mode::Measure, ""},
        {{"--measure=cam.mp4", "--seconds", "30"}, Mode::Measure, ""},
        {{"--seconds", "30", "--measure", "cam.mp4"}, Mode::Measure, ""},
        {{"--measure"}, Mode::Error, "velmora: у параметра «--measure» нет значения"},
        {{"--seconds", "30"},
         Mode::Error,
         "velmora: параметр «--seconds» действует только вместе с «--measure», «--audit» или «--check»"},
        {{"--measure", "a.mp4", "b.mp4"}, Mode::Error, "velmora: лишний аргумент «b.mp4»"},
        // A plan to open, or to export without a window.
        {{"plan.velmora"}, Mode::Window, ""},
        {{"a.velmora", "b.velmora"}, Mode::Error, "velmora: лишний аргумент «b.velmora»"},
        {{"--export-pdf", "out.pdf", "plan.velmora"}, Mode::Export, ""},
        {{"--export-csv", "-", "plan.velmora"}, Mode::Export, ""},
        {{"--export-csv=out.csv", "--decimal", ",", "plan.velmora"}, Mode::Export, ""},
        {{"--export-pdf", "out.pdf", "--export-csv", "out.csv", "plan.velmora"}, Mode::Export, ""},
        {{"--export-pdf", "out.pdf"}, Mode::Error, "velmora: не указан файл плана для выгрузки"},
        {{"--export-csv"}, Mode::Error, "velmora: у параметра «--export-csv» нет значения"},
        {{"--export-csv=", "plan.velmora"}, Mode::Error, "velmora: не указан файл для выгрузки"},
        {{"--export-csv", "-", "--decimal", ";", "plan.velmora"},
         Mode::Error,
         "velmora: десятичный разделитель — «.» или «,», не «;»"},
        // A whole site measured into a plan, without a window.
        {{"--audit", "site.txt", "--save", "site.velmora"}, Mode::Audit, ""},
        {{"--audit=-", "--save=site.velmora", "--seconds", "5", "--jobs", "8", "--decimal", ","},
         Mode::Audit,
         ""},
        {{"--audit", "site.txt"},
         Mode::Error,
         "velmora: для «--audit» нужен файл плана: «--save ПЛАН.velmora»"},
        {{"--save", "site.velmora"},
         Mode::Error,
         "velmora: параметр «--save» действует только вместе с «--audit»"},
        {{"--jobs", "2", "plan.velmora"},
         Mode::Error,
         "velmora: параметр «--jobs» действует только вместе с «--audit» или «--check»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--jobs", "9"},
         Mode::Error,
         "velmora: «--jobs» — целое число от 1 до 8, не «9»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--jobs", "0"},
         Mode::Error,
         "velmora: «--jobs» — целое число от 1 до 8, не «0»"},
        {{"--check", "site.velmora", "--list", "site.txt", "--jobs", "2"}, Mode::Check, ""},
        {{"--check", "site.velmora", "--list", "site.txt", "--jobs", "0"},
         Mode::Error,
         "velmora: «--jobs» — целое число от 1 до 8, не «0»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--seconds", "2"},
         Mode::Error,
         "velmora: «--seconds» — целое число от 3 до 3600, не «2»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--seconds", "3601"},
         Mode::Error,
         "velmora: «--seconds» — целое число от 3 до 3600, не «3601»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--seconds", "10s"},
         Mode::Error,
         "velmora: «--seconds» — целое число от 3 до 3600, не «10s»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "--measure", "cam.mp4"},
         Mode::Error,
         "velmora: «--audit» не сочетается с «--measure», «--export-pdf» и «--export-csv»"},
        {{"--audit", "site.txt", "--save", "s.velmora", "other.velmora"},
         Mode::Error,
         "velmora: лишний аргумент «other.velmora»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine command = read(c.arguments);
        EXPECT_EQ(command.mode, c.mode);
        EXPECT_EQ(command.error.toStdString(), c.error);
    }
}

TEST(CommandLine, MeasureTakesTheSourceAndTheSecondsAsGiven)
{
    const CommandLine command = read({"--measure", "rtsp://user:pass@cam/1", "--seconds=7"});
    EXPECT_EQ(command.measureSource, "rtsp://user:pass@cam/1");
    EXPECT_EQ(command.measureSeconds, "7"); // velmora-measure judges it
    EXPECT_TRUE(read({"--measure", "cam.mp4"}).measureSeconds.isEmpty());
}

TEST(CommandLine, AuditTakesItsListPlanSecondsAndJobs)
{
    const CommandLine given =
        read({"--audit", "объект.txt", "--save", "объект.velmora", "--seconds=30", "--jobs=2"});
    EXPECT_EQ(given.auditList, QStringLiteral("объект.txt"));
    EXPECT_EQ(given.plan, QStringLiteral("объект.velmora"));
    EXPECT_EQ(given.auditSeconds, 30);
    EXPECT_EQ(given.auditJobs, 2);
    const CommandLine defaults = read({"--audit", "-", "--save", "p.velmora"});
    EXPECT_EQ(defaults.auditSeconds, 10);
    EXPECT_EQ(defaults.auditJobs, 4);
}

TEST(CommandLine, ExportNamesItsFiles)
{
    const CommandLine command =
        read({QStringLiteral("--export-csv"), QStringLiteral("-"), QStringLiteral("--decimal"),
              QStringLiteral(","), QStringLiteral("склад.velmora")});
    EXPECT_EQ(command.csvOut, QStringLiteral("-"));
    EXPECT_TRUE(command.pdfOut.isEmpty());
    EXPECT_EQ(command.decimal, QStringLiteral(","));
    EXPECT_EQ(command.plan, QStringLiteral("склад.velmora"));
}

TEST(CommandLine, HelpListsTheProgramsOptionsOnly)
{
    const QString help = helpText();
    EXPECT_TRUE(help.contains(QStringLiteral("-h, --help")));
    EXPECT_TRUE(help.contains(QStringLiteral("-v, --version")));
    EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
    EXPECT_FALSE(help.contains(QStringLiteral("widgetcount")));
    EXPECT_TRUE(versionText().startsWith(QStringLiteral("velmora 1.")));
}

TEST(CommandLine, PlatformOptionNeedsNoDisplayVariable)
{
    EXPECT_TRUE(read({QStringLiteral("-platform"), QStringLiteral("offscreen")}).platformChosen);
    EXPECT_TRUE(read({QStringLiteral("--platform=offscreen")}).platformChosen);
    EXPECT_FALSE(read({QStringLiteral("-style"), QStringLiteral("fusion")}).platformChosen);
}
