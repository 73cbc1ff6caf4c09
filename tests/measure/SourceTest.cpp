// SPDX-License-Identifier: GPL-3.0-or-later
#include "Source.h"
#include "ChannelTable.h"
#include "SiteAudit.h"
#include "SiteCheck.h"
#include "SourceList.h"

#include <gtest/gtest.h>

namespace velmora::measure {
namespace {

struct SourceCase {
    const char* name;
    const char* given;
    SourceKind kind;
    const char* open;
    const char* shown;
    bool credentials;
};

TEST(Source, KindWhatFFmpegOpensAndWhatIsShown)
{
    const SourceCase cases[] = {
        {"plain path", "/video/cam 1.mp4", SourceKind::File, "file:/video/cam 1.mp4", "/video/cam 1.mp4",
         false},
        {"relative path with a colon is no protocol", "concat:a.mp4", SourceKind::File, "file:concat:a.mp4",
         "concat:a.mp4", false},
        {"file address", "file:///tmp/a.mkv", SourceKind::File, "file:/tmp/a.mkv", "/tmp/a.mkv", false},
        {"blanks around are dropped", "  /tmp/a.mp4\n", SourceKind::File, "file:/tmp/a.mp4", "/tmp/a.mp4",
         false},
        {"rtsp without credentials", "rtsp://10.0.0.5:554/Streaming/101", SourceKind::Rtsp,
         "rtsp://10.0.0.5:554/Streaming/101", "rtsp://10.0.0.5:554/Streaming/101", false},
        {"rtsp name and password", "rtsp://admin:Pa55@10.0.0.5/live", SourceKind::Rtsp,
         "rtsp://admin:Pa55@10.0.0.5/live", "rtsp://10.0.0.5/live", true},
        {"an @ inside the password", "rtsp://admin:p@ss@cam.local:8554/s", SourceKind::Rtsp,
         "rtsp://admin:p@ss@cam.local:8554/s", "rtsp://cam.local:8554/s", true},
        {"name only", "rtsps://viewer@cam/x", SourceKind::Rtsps, "rtsps://viewer@cam/x", "rtsps://cam/x",
         true},
        {"scheme in capitals", "RTSP://u:p@cam/x", SourceKind::Rtsp, "rtsp://u:p@cam/x", "RTSP://cam/x",
         true},
        {"password in the query", "http://cam/video.cgi?resolution=720&user=admin&pwd=Pa55", SourceKind::Http,
         "http://cam/video.cgi?resolution=720&user=admin&pwd=Pa55", "http://cam/video.cgi?resolution=720",
         true},
        {"only credentials in the query", "https://cam/v?password=x", SourceKind::Https,
         "https://cam/v?password=x", "https://cam/v", true},
        {"@ after the host is path", "http://cam/a@b", SourceKind::Http, "http://cam/a@b", "http://cam/a@b",
         false},
        {"fragment kept", "http://u:p@cam/v#top", SourceKind::Http, "http://u:p@cam/v#top",
         "http://cam/v#top", true},
        // Passwords as people type them: unescaped "?", "#", "/", "@", "%".
        {"? and # in the password, scheme mistyped", "rstp://admin:pa?ss#word@127.0.0.1:9/x",
         SourceKind::Unsupported, "rstp://admin:pa%3Fss%23word@127.0.0.1:9/x", "rstp://127.0.0.1:9/x", true},
        {"/ in the password", "http://admin:se/cret@127.0.0.1:9/x", SourceKind::Http,
         "http://admin:se%2Fcret@127.0.0.1:9/x", "http://127.0.0.1:9/x", true},
        {"@, :, / and % in the password", "rtsp://admin:p@ss:w/o%rd@127.0.0.1:9/s", SourceKind::Rtsp,
         "rtsp://admin:p@ss:w%2Fo%rd@127.0.0.1:9/s", "rtsp://127.0.0.1:9/s", true},
        {"camera query names", "http://127.0.0.1:9/cgi?loginuse=admin&LoginPas=S3&psw=S3&res=1",
         SourceKind::Http, "http://127.0.0.1:9/cgi?loginuse=admin&LoginPas=S3&psw=S3&res=1",
         "http://127.0.0.1:9/cgi?res=1", true},
        {"other scheme", "ftp://cam/x.mp4", SourceKind::Unsupported, "ftp://cam/x.mp4", "ftp://cam/x.mp4",
         false},
        {"empty", "", SourceKind::Unsupported, "file:", "", false},
        {"empty file address", "file://", SourceKind::Unsupported, "file:", "", false},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Source s = parseSource(c.given);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.open, c.open);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.hasCredentials, c.credentials);
    }
}

TEST(Source, ShownAddressNeverHoldsThePassword)
{
    for (const char* address :
         {"rtsp://admin:Secr3t@cam/x", "rtsp://admin:Secr3t@[::1]:554/x", "http://cam/x?pass=Secr3t&a=1",
          "rtsp://admin:Secr3t@cam/x?PASSWORD=Secr3t", "rtsp://Secr3t@cam/", "https://a:Secr3t@cam",
          "rstp://admin:Se?cr3t#x@127.0.0.1:9/x", "http://admin:Secr3t/x@127.0.0.1:9/x",
          "rtsp://admin:p@Secr3t:w/o%rd@127.0.0.1:9/s", "http://cam/x?loginpas=Secr3t",
          "http://cam/x?psw=Secr3t", "http://cam/x?user_password=Secr3t#f"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(parseSource(address).shown.find("Secr3t"), std::string::npos);
        EXPECT_EQ(withoutCredentials(address).find("Secr3t"), std::string::npos);
    }
}

TEST(Source, CredentialsTakenOutForTheirFieldsAndPutBack)
{
    const struct {
        const char* given;
        const char* address; // null: none to take out
        const char* name;
        const char* password;
    } cases[] = {
        {"rtsp://admin:Pa55@10.0.0.5/live", "rtsp://10.0.0.5/live", "admin", "Pa55"},
        {" http://admin:se/cret@127.0.0.1:9/x ", "http://127.0.0.1:9/x", "admin", "se/cret"},
        {"rtsp://admin:p@ss:w/o%rd@127.0.0.1:9/s", "rtsp://127.0.0.1:9/s", "admin", "p@ss:w/o%rd"},
        {"rtsp://viewer@cam/x", "rtsp://cam/x", "viewer", ""},
        {"rtsp://admin:p%40ss@cam/x", "rtsp://cam/x", "admin", "p@ss"},
        {"rtsp://cam/x", nullptr, "", ""},
        {"/video/a@b.mp4", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const auto split = splitCredentials(c.given);
        ASSERT_EQ(split.has_value(), c.address != nullptr);
        if (!split) continue;
        EXPECT_EQ(split->address, c.address);
        EXPECT_EQ(split->name, c.name);
        EXPECT_EQ(split->password, c.password);
        // Put back escaped, the address reads as the same name and password.
        const std::string joined = withCredentials(split->address, split->name, split->password);
        const auto again = splitCredentials(joined);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->name, c.name);
        EXPECT_EQ(again->password, c.password);
        EXPECT_EQ(parseSource(joined).shown, c.address);
    }
    EXPECT_EQ(withCredentials("rtsp://cam/x", "", ""), "rtsp://cam/x");
    EXPECT_EQ(withCredentials("/video/a.mp4", "admin", "x"), "/video/a.mp4");
    EXPECT_EQ(withCredentials("rtsp://old:o@cam/x", "admin", "p@ss/1"), "rtsp://admin:p%40ss%2F1@cam/x");
}

} // namespace
} // namespace velmora::measure

namespace velmora::measure {
namespace {

// A site's list: names after a TAB, comments and blanks left out, the 33rd
// source refused, and a file that cannot be read said as such.
TEST(SourceList, ReadsSourcesNamesAndItsLimits)
{
    std::string many;
    for (int i = 1; i <= kMaxListedSources; ++i) many += "rtsp://10.0.0." + std::to_string(i) + "/s\n";
    // Lines of cameras of named recorders: `count` of recorder `name`, or one each of `count` recorders.
    const auto ofRecorder = [](int count, const std::string& name) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += "/c" + std::to_string(i) + ".mp4\t\t" + name + "\n";
        return text;
    };
    std::string recorders;
    for (int i = 1; i <= kMaxRecorders + 1; ++i) recorders += "/c.mp4\tc\tR" + std::to_string(i) + "\n";
    std::string cyrillic64;
    for (std::size_t i = 0; i < kMaxRecorderNameLength; ++i) cyrillic64 += "ж";
    struct Case {
        const char* name;
        std::string text;
        ListProblem problem;
        int sources;
        int line;
    };
    const Case cases[] = {
        {"names, comments, blanks, CR LF and a byte order mark",
         "\xEF\xBB\xBF# склад\r\n\r\nrtsp://admin:Pa55@10.0.0.5/live\tВход\r\n  /video/cam 2.mp4  \n"
         "   # indented comment\nhttp://cam/x\t \n",
         ListProblem::None, 3, 0},
        {"a whole site's sources", many, ListProblem::None, kMaxListedSources, 0},
        {"one source more", many + "# one more\n/video/33.mp4", ListProblem::TooMany, 0,
         kMaxListedSources + 2},
        {"a recorder of 32 cameras", ofRecorder(kMaxChannels, "Склад"), ListProblem::None, kMaxChannels, 0},
        {"a recorder of 33 cameras", ofRecorder(kMaxChannels + 1, "Склад"), ListProblem::RecorderFull, 0,
         kMaxChannels + 1},
        {"33 recorders", recorders, ListProblem::TooManyRecorders, 0, kMaxRecorders + 1},
        {"a recorder's name of 64 letters", ofRecorder(1, cyrillic64), ListProblem::None, 1, 0},
        {"a recorder's name of 65 letters", "/a.mp4\n" + ofRecorder(1, cyrillic64 + "ж"),
         ListProblem::RecorderNameTooLong, 0, 2},
        {"a camera's name of 129 letters", "/a.mp4\t" + std::string(kMaxCameraNameLength + 1, 'n'),
         ListProblem::NameTooLong, 0, 1},
        {"a name without an address", "/a.mp4\n\tВход\n", ListProblem::NoAddress, 0, 2},
        {"only comments", "# nothing yet\n\n", ListProblem::Empty, 0, 0},
        {"a name saved in Windows-1251", "/a.mp4\tВход\n/b.mp4\t\xC2\xF5\xEE\xE4\n", ListProblem::NotUtf8, 0,
         2},
        {"a control character in a name", "/a.mp4\tВ\x1B[2Jход\n", ListProblem::None, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SourceList list = readSourceList(c.text);
        EXPECT_EQ(list.problem, c.problem);
        EXPECT_EQ(static_cast<int>(list.sources.size()), c.sources);
        if (c.problem != ListProblem::None) {
            EXPECT_EQ(list.line, c.line);
        }
    }
    const SourceList site = readSourceList(cases[0].text);
    ASSERT_EQ(site.sources.size(), 3U);
    EXPECT_EQ(site.sources[0].address, "rtsp://admin:Pa55@10.0.0.5/live");
    EXPECT_EQ(site.sources[0].name, "Вход");
    EXPECT_EQ(site.sources[0].line, 3);
    // Without a name the camera is called by its address, never with the password.
    EXPECT_EQ(site.sources[1].name, "/video/cam 2.mp4");
    EXPECT_EQ(readSourceList("rtsp://admin:Pa55@10.0.0.5/live\n").sources[0].name, "rtsp://10.0.0.5/live");
    EXPECT_EQ(site.sources[2].name, "http://cam/x");
    EXPECT_EQ(readSourceList("/a.mp4\tВ\x1B[2Jход\n").sources[0].name, "В [2Jход")
        << "no terminal escape in a name";
    const SourceList full = readSourceList(ofRecorder(kMaxChannels + 1, "Склад"));
    EXPECT_EQ(full.recorder, "Склад");

    // The address ends at the first TAB, the name at the second; cameras
    // without a recorder fill the numbered ones by 32, counting the cameras
    // the list gives a numbered recorder by name.
    std::string mixed = "/a.mp4\tВход\t Склад \n" + ofRecorder(5, "Регистратор 1");
    for (int i = 0; i < 40; ++i) mixed += "/n.mp4\tn" + std::to_string(i) + (i % 2 ? "\t\n" : "\n");
    const SourceList site2 = readSourceList(mixed);
    ASSERT_EQ(site2.problem, ListProblem::None);
    ASSERT_EQ(site2.sources.size(), 46U);
    EXPECT_EQ(site2.sources[0].address, "/a.mp4");
    EXPECT_EQ(site2.sources[0].name, "Вход");
    EXPECT_EQ(site2.sources[0].recorder, "Склад");
    EXPECT_EQ(site2.sources[6 + 26].recorder, "Регистратор 1");
    EXPECT_EQ(site2.sources[6 + 27].recorder, "Регистратор 2");
    EXPECT_EQ(site2.recorders(), (std::vector<std::string>{"Склад", "Регистратор 1", "Регистратор 2"}));
    EXPECT_EQ(site.recorders(), (std::vector<std::string>{"Регистратор 1"})) << "a list without recorders";

    EXPECT_EQ(readSourceListFile("/nonexistent/list.txt").problem, ListProblem::NoSuchFile);
    EXPECT_EQ(readSourceListFile("/").problem, ListProblem::NotReadable);
}

// The list measured: the rows measured become the cameras, in the list's
// order, a name cleared in the dialog giving way to the address without its
// password; their sum in Мбит/с of 1024 Кбит; and each camera a 24-hour,
// hand-typed channel at its rate, a rate the field refuses keeping the
// start-up bitrate.
TEST(SourceList, AMeasuredListBecomesCamerasAndChannels)
{
    SiteAudit site;
    for (const ListedSource& source :
         readSourceList("rtsp://admin:Pa55@10.0.0.5/live\tВход\n/b.mp4\n/c.mp4\n").sources)
        site.rows.emplace_back().source = source;
    site.rows[0].source.name.clear();
    MeasuredRecord record;
    record.codec = "H.264";
    for (const std::size_t measured : {0U, 2U}) site.rows[measured].record = record;
    site.rows[0].appliedKbps = 1024.5;
    site.rows[1].appliedKbps = 99; // not measured: counts for nothing
    site.rows[2].appliedKbps = 2047.5;
    const std::vector<MeasuredCamera> cameras = site.cameras();
    ASSERT_EQ(cameras.size(), 2U);
    EXPECT_EQ(cameras[0].name, "rtsp://10.0.0.5/live");
    EXPECT_EQ(cameras[1].name, "/c.mp4");
    EXPECT_EQ(site.appliedSumMbit(), 3.0);

    PlanChannel started;
    started.hoursIndex = 3;
    started.bitrate = 1616.01F;
    std::vector<MeasuredCamera> many(kMaxChannels + 1, cameras[1]);
    many[1].appliedKbps = 1e7;
    const std::vector<PlanChannel> channels = measuredChannels(many, started);
    ASSERT_EQ(channels.size(), static_cast<std::size_t>(kMaxChannels));
    EXPECT_EQ(channels[0].bitrate, 2047.5F);
    EXPECT_EQ(channels[0].hoursIndex, 0) << "24 hours a day";
    EXPECT_TRUE(channels[0].handTyped);
    EXPECT_EQ(channels[0].camera.name, "/c.mp4");
    EXPECT_EQ(channels[0].camera.measured, cameras[1].record);
    EXPECT_EQ(channels[1].bitrate, 1616.01F) << "refused by the field";
}

// A site checked against its plan: matched by name, else by the address the
// channel was measured from; a name listed twice or shared by two channels
// matches nothing; a rate exactly at the tolerance and a depth exactly at its
// target pass, a hundredth more does not; a camera not measured, one the plan
// lacks and a channel left over each fail the check.
TEST(SourceList, ASiteIsCheckedAgainstItsPlan)
{
    const auto channel = [](const char* name, float kbps, const char* source) {
        PlanChannel c;
        c.bitrate = kbps;
        c.camera.name = name;
        if (*source) {
            c.camera.measured = MeasuredRecord{};
            c.camera.measured->source = source;
        }
        return c;
    };
    // The disk holds 3000 days at 1 Кбит/с: the depth is 3000 over the rates' sum.
    const DepthOf depthOf = [](const std::vector<PlanChannel>& channels) {
        double sum = 0;
        for (const PlanChannel& c : channels) sum += c.bitrate;
        return std::optional<float>(static_cast<float>(3000 / sum));
    };
    struct Row {
        const char* address;
        const char* name;
        double kbps; // 0: not measured
        const char* recorder = "";
    };
    const auto site = [](std::vector<Row> rows) {
        SiteAudit s;
        for (const Row& r : rows) {
            AuditedSource& row = s.rows.emplace_back();
            row.source = {r.address, *r.name ? r.name : r.address, 0, r.recorder};
            if (r.kbps > 0) {
                row.record = MeasuredRecord{};
                row.record->source = r.address;
                row.appliedKbps = r.kbps;
            } else {
                row.trouble = AuditTrouble::Cause;
                row.cause = Cause::NoSuchFile;
            }
        }
        return s;
    };
    FormContents plan;
    plan.channels = {channel("Въезд", 1000, ""), channel("Двор", 1000, ""), channel("Касса", 500, "/c.mp4"),
                     channel("Склад", 500, "")};

    const SiteCheck mixed = checkSite(plan,
                                      site({{"/a.mp4", "Въезд", 1100},
                                            {"rtsp://u:p@10.0.0.5/x", "Двор", 0},
                                            {"/c.mp4", "", 500},
                                            {"/n.mp4", "Новая", 200}}),
                                      10, std::nullopt, depthOf);
    ASSERT_EQ(mixed.cameras.size(), 4U);
    EXPECT_EQ(mixed.cameras[0].match, CheckMatch::Name);
    EXPECT_EQ(mixed.cameras[0].channel, 1);
    EXPECT_FALSE(mixed.cameras[0].grew) << "exactly at the tolerance";
    EXPECT_EQ(mixed.cameras[1].source, "rtsp://10.0.0.5/x") << "never the password";
    EXPECT_FALSE(mixed.cameras[1].nowKbps);
    EXPECT_EQ(mixed.cameras[2].match, CheckMatch::Source);
    EXPECT_EQ(mixed.cameras[2].channel, 3);
    EXPECT_EQ(mixed.cameras[3].match, CheckMatch::None);
    ASSERT_EQ(mixed.unmatched.size(), 1U);
    EXPECT_EQ(mixed.unmatched[0].name, "Склад");
    EXPECT_FALSE(mixed.passed());

    PlanChannel shared = plan.channels[1];
    FormContents twice = plan;
    twice.channels = {plan.channels[0], plan.channels[1], shared};
    const SiteCheck guessed = checkSite(
        twice, site({{"/a.mp4", "Въезд", 1000}, {"/a2.mp4", "Въезд", 1000}, {"/b.mp4", "Двор", 1000}}), 10,
        std::nullopt, depthOf);
    EXPECT_EQ(guessed.cameras[0].match, CheckMatch::ListedTwice);
    EXPECT_EQ(guessed.cameras[1].match, CheckMatch::ListedTwice);
    EXPECT_EQ(guessed.cameras[2].match, CheckMatch::SharedName);
    EXPECT_EQ(guessed.unmatched.size(), 3U);

    FormContents two = plan;
    two.channels.resize(2);
    const auto verdict = [&](double entry, std::optional<double> wanted) {
        return checkSite(two, site({{"/a.mp4", "Въезд", entry}, {"/b.mp4", "Двор", 1000}}), 10, wanted,
                         depthOf);
    };
    EXPECT_TRUE(verdict(1100, 1.0).passed()) << "exactly at the tolerance";
    EXPECT_FALSE(verdict(1100.01, 1.0).passed()) << "grown beyond the tolerance";
    EXPECT_TRUE(verdict(1100, std::nullopt).passed()) << "the planned depth, less what the tolerance takes";
    const float atTarget = *verdict(1000, std::nullopt).daysNow;
    EXPECT_TRUE(verdict(1000, atTarget).passed()) << "the depth exactly at the days wanted";
    EXPECT_TRUE(verdict(1000, atTarget + 0.01).depthShort());
    EXPECT_FALSE(verdict(1000, atTarget + 0.01).passed());

    // A site of two recorders: a camera goes to the recorder with its name
    // (the one its line names where both have it), else with its address,
    // else to the one its line names; a name both carry that the line does
    // not settle is matched to none.
    FormContents a = plan;
    a.channels = {plan.channels[0], plan.channels[1]};
    FormContents b = plan;
    b.channels = {plan.channels[0], plan.channels[2]};
    const std::vector<RecorderToCheck> recorders{{"А", a, std::nullopt, depthOf}, {"Б", b, 30.0, depthOf}};
    const std::vector<RecorderCheck> checks = checkRecorders(recorders,
                                                             site({{"/a.mp4", "Въезд", 1000, "Б"},
                                                                   {"/d.mp4", "Двор", 1000, "Б"},
                                                                   {"/c.mp4", "", 500},
                                                                   {"/n.mp4", "Новая", 200, "Б"}}),
                                                             10);
    ASSERT_EQ(checks.size(), 2U);
    ASSERT_EQ(checks[0].check.cameras.size(), 1U);
    EXPECT_EQ(checks[0].check.cameras[0].row, 1);
    EXPECT_EQ(checks[0].check.cameras[0].channel, 2);
    ASSERT_EQ(checks[0].check.unmatched.size(), 1U) << "А's Въезд went to Б";
    ASSERT_EQ(checks[1].check.cameras.size(), 3U);
    EXPECT_EQ(checks[1].check.cameras[0].channel, 1);
    EXPECT_EQ(checks[1].check.cameras[1].match, CheckMatch::Source);
    EXPECT_EQ(checks[1].check.cameras[2].match, CheckMatch::None);
    EXPECT_EQ(checks[1].check.daysNow, static_cast<float>(3000 / 1700.0)) << "Новая records on Б";
    EXPECT_EQ(checks[1].check.daysWanted, 30.0) << "each recorder its own days wanted";
    EXPECT_FALSE(allPassed(checks));
    const std::vector<RecorderCheck> unsettled =
        checkRecorders(recorders, site({{"/a.mp4", "Въезд", 1000, "В"}}), 10);
    EXPECT_EQ(unsettled[0].check.cameras.at(0).match, CheckMatch::SharedName);
}

} // namespace
} // namespace velmora::measure
