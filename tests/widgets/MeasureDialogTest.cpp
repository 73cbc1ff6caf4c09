// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring dialog with stand-in measuring programs (shell scripts that
// print what velmora-measure prints, or die), and once with the real one.
#include "MeasureDialog.h"
#include "FakePlatform.h"
#include "MainWindow.h"
#include "PlainTextBox.h"
#include "RateChart.h"
#include "SiteAuditDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace velmora::testing {
namespace {

constexpr const char* kResult =
    R"({"source":"rtsp://10.0.0.5/live","codec":"H.264","profile":"High","width":1920,"height":1080,)"
    R"("fps":25,"gop":50,"gop_min":48,"gop_max":52,"seconds":10,"video_kbps":2000.5,"peak_kbps":2400.25,"audio_codec":"AAC","audio_kbps":64.25})";

// The text with each '#' as the decimal separator.
QString withSeparator(const char* text, const QString& decimal)
{
    return QString::fromUtf8(text).replace(QLatin1Char('#'), decimal);
}

// Waits, running the event loop, until `done` or `ms` have passed.
template <typename Done>
bool waitFor(Done done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

struct Measuring {
    QTemporaryDir dir;
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;

    explicit Measuring(const QString& decimal = ".")
    {
        platform.decimal = decimal;
        window = std::make_unique<MainWindow>(chooseLayout(1080), platform);
        window->show();
    }
    // A stand-in program: records its arguments, its input and its process id, then runs `body`.
    void fake(const QString& body)
    {
        const QString path = dir.filePath("measure.sh");
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "echo \"$@\" > '%1/args'\n"
                                    "echo $$ > '%1/pid'\n"
                                    "read -r line; printf '%s' \"$line\" > '%1/input'\n")
                         .arg(dir.path())
                         .toUtf8() +
                     body.toUtf8() + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform.measurer = path;
    }
    QString recorded(const char* name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    MeasureDialog& dialog()
    {
        window->showMeasure();
        return *window->measureDialog();
    }
    template <typename T = QWidget>
    T* in(const char* name)
    {
        return dialog().findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) { return in<QLabel>(name)->text(); }
    void measure(const QString& address)
    {
        in<QLineEdit>("address")->setText(address);
        in<QPushButton>("start")->click();
    }
    bool finished()
    {
        return waitFor([&] { return !dialog().running(); });
    }
    QString bitrateField() { return window->findChild<QLineEdit*>("Text1")->text(); }
};

TEST(MeasureDialog, OpenedFromTheContextMenuAndWithCtrlM)
{
    Measuring m;
    QAction* action = nullptr;
    for (QAction* a : m.window->contextMenu()->actions())
        if (a->text().remove(QLatin1Char('&')) == "Измерить поток камеры…") action = a;
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(m.window->measureDialog(), nullptr);
    QApplication::setActiveWindow(m.window.get()); // window shortcuts need the active window
    QTest::keyClick(m.window->findChild<QLineEdit*>("Text1"), Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(m.window->measureDialog(), nullptr);
    EXPECT_TRUE(m.window->measureDialog()->isVisible());
    EXPECT_FALSE(m.window->measureDialog()->isModal());
    auto* duration = m.in<QComboBox>("duration");
    ASSERT_EQ(duration->count(), 4);
    EXPECT_EQ(duration->currentIndex(), 0);
    EXPECT_EQ(duration->itemText(0), "10 с");
    EXPECT_EQ(duration->itemText(3), "1 ч");
    EXPECT_EQ(m.in<QLineEdit>("password")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(m.in<QLineEdit>("fps")->isVisibleTo(&m.dialog()));
    EXPECT_EQ(m.in<QPushButton>("apply")->text(), "Применить к каналу 1");
    EXPECT_FALSE(m.in<QPushButton>("apply")->isEnabled());
    EXPECT_FALSE(m.in<QPushButton>("cancel")->isEnabled());
    action->trigger(); // the same dialog again
    EXPECT_EQ(m.window->findChildren<MeasureDialog*>().size(), 1);
}

TEST(MeasureDialog, MeasuresShowsAndAppliesAsIfTyped)
{
    for (const QString& decimal : {QStringLiteral("."), QStringLiteral(",")}) {
        SCOPED_TRACE(decimal.toStdString());
        Measuring m(decimal);
        m.fake(QStringLiteral("echo 'progress 2.5 1990.5'; echo 'progress 5 2001'; echo '%1'").arg(kResult));
        m.in<QComboBox>("duration")->setCurrentIndex(1);
        m.measure(QStringLiteral("  rtsp://admin:Pa55@10.0.0.5/live  "));
        ASSERT_TRUE(m.finished());
        // The address reaches the program on its standard input, never among its arguments.
        EXPECT_EQ(m.recorded("args"), "--source-stdin --progress --seconds 60");
        EXPECT_EQ(m.recorded("input"), "rtsp://admin:Pa55@10.0.0.5/live");
        // The credentials moved into their fields, the password hidden.
        EXPECT_EQ(m.in<QLineEdit>("address")->text(), "rtsp://10.0.0.5/live");
        EXPECT_EQ(m.in<QLineEdit>("name")->text(), "admin");
        EXPECT_EQ(m.in<QLineEdit>("password")->text(), "Pa55");
        EXPECT_NE(m.in<QLineEdit>("password")->displayText(), "Pa55");
        const QString figures = m.text("figures");
        EXPECT_TRUE(figures.contains("H.264, профиль High")) << figures.toStdString();
        EXPECT_TRUE(figures.contains("1920x1080, 25 кадр/с, ключевой кадр через 50 кадр. (от 48 до 52)"))
            << figures.toStdString();
        EXPECT_TRUE(
            figures.contains(withSeparator("в среднем 2000#5 кбит/с, пик за секунду 2400#2 кбит/с", decimal)))
            << figures.toStdString();
        // One rule for every figure, the program's output and the window's: an exact half goes to the even
        // digit.
        EXPECT_TRUE(figures.contains(withSeparator("Звук: AAC, 64#2 кбит/с", decimal)));
        EXPECT_TRUE(figures.contains(withSeparator("Всего: 2064#8 кбит/с за 10 с потока", decimal)));
        // What "Применить" types: the same total in the program's Кбит/с of 1024 bits.
        EXPECT_TRUE(figures.contains(withSeparator("В канал: 2016#36 Кбит/с", decimal)))
            << figures.toStdString();
        EXPECT_TRUE(figures.contains("интервалов между ключевыми кадрами: 5.")) << figures.toStdString();
        // The channel holds what its field reads back: with a comma that is 1616.
        const char* own = decimal == "." ? "1616#01" : "1616";
        EXPECT_EQ(
            m.text("comparison").toStdString(),
            withSeparator("Канал 1: оценка программы ", decimal).toStdString() +
                withSeparator(own, decimal).toStdString() +
                withSeparator(" Кбит/с, измерено 2016#36 Кбит/с, разница +24#8 %.", decimal).toStdString());
        EXPECT_TRUE(m.text("status").startsWith("Готово: поток закончился раньше"));
        EXPECT_EQ(m.in<QProgressBar>("progress")->value(), m.in<QProgressBar>("progress")->maximum());

        // "Применить" types the total into the bitrate field: the channel becomes hand-typed,
        // exactly as a window where the user typed the same text.
        FakePlatform typedPlatform;
        typedPlatform.decimal = decimal;
        MainWindow typed(chooseLayout(1080), typedPlatform);
        typed.form().userEdit(Ctl::Text1, "2016.36");
        typed.refresh();
        ASSERT_TRUE(m.in<QPushButton>("apply")->isEnabled());
        m.in<QPushButton>("apply")->click();
        // With a period under either separator: a comma would be read as 2016.
        EXPECT_EQ(m.bitrateField(), "2016.36");
        EXPECT_EQ(m.window->form().ch.chbitrate[1], 2016.36F);
        EXPECT_NE(m.window->form().ch.chmanual[1], 0);
        for (int i = 0; i < kControlCount; ++i) {
            const Control& got = m.window->form().control(static_cast<Ctl>(i));
            const Control& want = typed.form().control(static_cast<Ctl>(i));
            EXPECT_EQ(got.text, want.text) << controlName(static_cast<Ctl>(i));
            EXPECT_EQ(got.visible, want.visible) << controlName(static_cast<Ctl>(i));
            EXPECT_EQ(got.enabled, want.enabled) << controlName(static_cast<Ctl>(i));
        }
        EXPECT_EQ(m.window->form().ch.chbitrate, typed.form().ch.chbitrate);
        EXPECT_TRUE(m.text("comparison").contains("введено вручную"));
        EXPECT_TRUE(m.text("status").startsWith("Записано в канал 1"));
    }
}

TEST(MeasureDialog, FollowsTheChannelShown)
{
    Measuring m;
    m.fake(QStringLiteral("echo '%1'").arg(kResult));
    m.measure("/video/cam.mp4");
    ASSERT_TRUE(m.finished());
    m.window->form().userClick(Ctl::Command3); // a second channel, shown
    m.window->refresh();
    EXPECT_EQ(m.in<QPushButton>("apply")->text(), "Применить к каналу 2");
    EXPECT_TRUE(m.text("comparison").startsWith("Канал 2:"));
    m.in<QPushButton>("apply")->click();
    EXPECT_NE(m.window->form().ch.chmanual[2], 0);
    EXPECT_EQ(m.window->form().ch.chmanual[1], 0); // only the channel shown changes
}

TEST(MeasureDialog, FailuresAreSaidInRussianAndChangeNothing)
{
    const struct {
        const char* name;
        QString body;
        QString status;
    } cases[] = {
        {"a cause from the program", "echo 'progress 0.25 10'; echo 'failure needs-password'; exit 1",
         "Камера требует имя и пароль (401)."},
        {"an unknown cause", "echo 'failure something-new'; exit 1", "Поток не удалось прочитать."},
        {"the program dies", "echo 'progress 1 2000'; kill -SEGV $$",
         "Программа измерения завершилась аварийно. Канал не изменён."},
        {"exit without a word", "exit 3", "Программа измерения завершилась с ошибкой. Канал не изменён."},
        {"garbage instead of the result", "echo '{not json'; exit 0",
         "Программа измерения завершилась с ошибкой. Канал не изменён."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Measuring m;
        m.fake(c.body);
        const std::string before = m.bitrateField().toStdString();
        m.measure("rtsp://cam/1");
        ASSERT_TRUE(m.finished());
        EXPECT_EQ(m.text("status"), c.status);
        EXPECT_TRUE(m.text("figures").isEmpty());
        EXPECT_FALSE(m.in<QPushButton>("apply")->isEnabled());
        EXPECT_TRUE(m.in<QPushButton>("start")->isEnabled());
        EXPECT_EQ(m.bitrateField().toStdString(), before);
        EXPECT_EQ(m.window->form().ch.chmanual[1], 0);
    }
}

TEST(MeasureDialog, NothingStartsWithoutAnAddressOrAProgram)
{
    Measuring m;
    m.fake("echo started > \"$(dirname \"$0\")/started\"");
    m.measure("   ");
    EXPECT_FALSE(m.dialog().running());
    EXPECT_EQ(m.text("status"), "Укажите адрес камеры или файл.");
    m.platform.measurer.clear(); // as in tests and the driver: no measuring program
    m.measure("rtsp://cam/1");
    EXPECT_FALSE(m.dialog().running());
    EXPECT_TRUE(m.text("status").contains("не найдена"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(m.dir.filePath("started")));
}

TEST(MeasureDialog, ChooseFilePutsThePathIntoTheAddress)
{
    Measuring m;
    m.platform.videoPath = "/video/вход.mp4";
    m.in<QPushButton>("chooseFile")->click();
    EXPECT_EQ(m.in<QLineEdit>("address")->text(), "/video/вход.mp4");
    m.platform.videoPath.clear(); // cancelled: the address stays
    m.in<QPushButton>("chooseFile")->click();
    EXPECT_EQ(m.in<QLineEdit>("address")->text(), "/video/вход.mp4");
}

TEST(MeasureDialog, CancelStopsTheProgram)
{
    Measuring m;
    // Ignores the polite request, so the dialog has to kill it.
    m.fake("trap '' TERM; echo 'progress 1 1500'; while :; do sleep 0.05; done");
    m.measure("rtsp://cam/1");
    ASSERT_TRUE(waitFor([&] { return m.text("status").startsWith("Измерено"); }));
    const pid_t pid = m.recorded("pid").toInt();
    ASSERT_GT(pid, 0);
    m.in<QPushButton>("cancel")->click();
    EXPECT_EQ(m.text("status"), "Остановка…");
    // It does not hand over its figures in time: stopped, nothing kept.
    ASSERT_TRUE(m.finished());
    EXPECT_EQ(m.text("status"), "Измерение отменено.");
    EXPECT_TRUE(m.in<QPushButton>("start")->isEnabled());
    EXPECT_FALSE(m.in<QPushButton>("apply")->isEnabled());
    QElapsedTimer stopping;
    stopping.start();
    EXPECT_TRUE(waitFor([&] { return ::kill(pid, 0) != 0; }, 10000)) << "the measuring program still runs";
    ::testing::Test::RecordProperty("ms_to_stop", static_cast<int>(stopping.elapsed()));
}

TEST(MeasureDialog, CancelKeepsWhatWasMeasuredAndTheChartGrows)
{
    Measuring m;
    const QString partial = QString::fromUtf8(kResult).replace("\"seconds\":10", "\"seconds\":2");
    m.fake(QStringLiteral("echo 'progress 1 1500'; echo 'second 0 1500'; echo 'progress 2 1700'; "
                          "echo 'second 1 1900'; read -r cmd; [ \"$cmd\" = stop ] && echo '%1'")
               .arg(partial));
    m.in<QComboBox>("duration")->setCurrentIndex(3);
    m.measure("rtsp://cam/1");
    auto* chart = m.in<RateChart>("chart");
    ASSERT_TRUE(waitFor([&] { return chart->rates().size() == 2; })) << "the chart did not grow";
    EXPECT_EQ(chart->rates(), (std::vector<double>{1500, 1900}));
    m.in<QPushButton>("cancel")->click();
    ASSERT_TRUE(m.finished());
    EXPECT_EQ(m.text("status"), "Остановлено: измерено 2 с из 3600.");
    EXPECT_TRUE(m.in<QPushButton>("apply")->isEnabled());
    EXPECT_TRUE(m.text("figures").contains("меньше трёх")) << m.text("figures").toStdString();
}

TEST(MeasureDialog, AsksForTheFrameRateOfAFileWithoutFrameTimes)
{
    Measuring m;
    m.fake("echo 'failure no-timing'; exit 1");
    m.measure("/video/cam.h265");
    ASSERT_TRUE(m.finished());
    EXPECT_EQ(m.text("status"), "В файле нет времени кадров: укажите частоту кадров записи.");
    ASSERT_TRUE(m.in<QLineEdit>("fps")->isVisibleTo(&m.dialog()));
    m.in<QLineEdit>("fps")->setText("abc");
    m.in<QPushButton>("start")->click();
    EXPECT_FALSE(m.dialog().running());
    EXPECT_TRUE(m.text("status").startsWith("Укажите частоту кадров"));
    m.in<QLineEdit>("fps")->setText("12,5");
    m.in<QPushButton>("start")->click();
    ASSERT_TRUE(m.finished());
    EXPECT_EQ(m.recorded("args"), "--source-stdin --progress --seconds 10 --fps 12.5");
}

TEST(MeasureDialog, ReadingAFileIsNotConnectingAndALongPathKeepsItsEnd)
{
    Measuring m;
    const QString path =
        "/video/" + QString(40, 'a') + "/" + QString(40, 'b') + "/" + QString(40, 'c') + "/cam.mp4";
    const QString result = QString::fromUtf8(kResult).replace("rtsp://10.0.0.5/live", path);
    m.fake(QStringLiteral("sleep 0.3; echo '%1'").arg(result));
    m.measure(path);
    EXPECT_EQ(m.text("status"), "Чтение…");
    ASSERT_TRUE(m.finished());
    m.dialog().resize(680, m.dialog().height());
    const QString shown = m.text("source");
    EXPECT_TRUE(shown.startsWith("Источник: /video/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/cam.mp4")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    m.fake("sleep 0.3; exit 1");
    m.measure("rtsp://cam/1");
    EXPECT_EQ(m.text("status"), "Соединение…");
    ASSERT_TRUE(m.finished());
}

TEST(MeasureDialog, ClosingTheWindowEndsTheMeasurement)
{
    pid_t pid = 0;
    {
        Measuring m;
        m.fake("echo 'progress 1 1500'; while :; do sleep 0.05; done");
        m.measure("rtsp://cam/1");
        ASSERT_TRUE(waitFor([&] { return m.text("status").startsWith("Измерено"); }));
        pid = m.recorded("pid").toInt();
    }
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([&] { return ::kill(pid, 0) != 0; }, 10000));
}

// The dialog's close box and Escape end the measurement as well: Escape used
// to hide the dialog and leave the program measuring.
TEST(MeasureDialog, ClosingTheDialogEndsTheMeasurement)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        Measuring m;
        m.fake("echo 'progress 1 1500'; while :; do sleep 0.05; done");
        m.measure("rtsp://cam/1");
        ASSERT_TRUE(waitFor([&] { return m.text("status").startsWith("Измерено"); }));
        const pid_t pid = m.recorded("pid").toInt();
        ASSERT_GT(pid, 0);
        MeasureDialog& shown = *m.window->measureDialog();
        if (escape)
            QTest::keyClick(&shown, Qt::Key_Escape);
        else
            shown.close();
        EXPECT_FALSE(shown.isVisible());
        EXPECT_FALSE(shown.running());
        EXPECT_TRUE(waitFor([&] { return ::kill(pid, 0) != 0; }, 10000))
            << "the measuring program still runs";
    }
}

TEST(MeasureDialog, RealProgramKeepsThePasswordOutOfTheWindow)
{
    Measuring m(",");
    m.platform.measurer = QStringLiteral(VELMORA_MEASURE_PROGRAM);
    m.measure("rtsp://installer:Qx7-Secret@127.0.0.1:1/cam");
    ASSERT_TRUE(m.finished());
    EXPECT_EQ(m.text("status"), "Соединение отвергнуто: на этом порту никто не принимает.");
    for (QLabel* label : m.dialog().findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("Qx7-Secret")) << label->objectName().toStdString();
    EXPECT_FALSE(m.dialog().windowTitle().contains("Qx7-Secret"));
}

// The site dialog beside a plan: while the plan has no channel of the list's
// cameras the dialog shows nothing of it; once the channels were filled, a
// second measurement at twice the rate shows each row's planned rate and its
// change, marked, and the depth against the plan's, marked as short, while
// the window's channels stay as filled.
TEST(SiteAuditDialog, ShowsTheChangeAgainstThePlanAndChangesNothing)
{
    Measuring m;
    const auto measuredAt = [&m](int kbps) {
        m.fake(QStringLiteral("echo 'progress 3 %1'; echo '{\"source\":\"'$line'\",\"codec\":\"H.264\","
                              "\"width\":640,\"height\":360,\"seconds\":3,\"clock\":\"stream\","
                              "\"video_kbps\":%1,\"applied_kbps\":%1}'")
                   .arg(kbps));
    };
    measuredAt(100);
    m.window->showSiteAudit();
    SiteAuditDialog& site = *m.window->siteAuditDialog();
    auto* table = site.findChild<QTableWidget*>(QStringLiteral("results"));
    auto* depth = site.findChild<QLabel*>(QStringLiteral("planDepth"));
    const auto measure = [&] {
        site.findChild<QPushButton*>(QStringLiteral("start"))->click();
        return waitFor([&] { return !site.running(); });
    };
    site.findChild<PlainTextBox*>(QStringLiteral("list"))->setPlainText("/v/a.mp4\tВъезд\n/v/b.mp4\tДвор\n");
    ASSERT_TRUE(measure());
    EXPECT_EQ(table->columnCount(), 8) << "the start-up channel is no camera of the list";
    EXPECT_TRUE(table->isColumnHidden(2)) << "a list of one recorder shows no recorder";
    EXPECT_TRUE(depth->isHidden());

    site.findChild<QPushButton*>(QStringLiteral("fill"))->click();
    ASSERT_EQ(m.window->form().ch.chbitrate[2], 100.0F);
    m.window->form().userEdit(Ctl::Text2, "1");
    m.window->refresh();
    measuredAt(200);
    ASSERT_TRUE(measure());
    ASSERT_EQ(table->columnCount(), 10);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(table->item(row, 8)->text(), "100");
        EXPECT_EQ(table->item(row, 9)->text(), "+100 %");
        EXPECT_TRUE(table->item(row, 9)->data(Qt::ForegroundRole).isValid()) << "grown beyond the tolerance";
    }
    EXPECT_FALSE(depth->isHidden());
    EXPECT_TRUE(depth->text().endsWith(" — меньше, чем нужно.")) << depth->text().toStdString();
    EXPECT_EQ(m.window->form().ch.chbitrate[1], 100.0F) << "the window changes only with the channels filled";

    // A name typed twice matches neither camera: nothing of the plan is guessed.
    table->item(0, 1)->setText(QStringLiteral("Двор"));
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_TRUE(depth->isHidden());

    // A list naming two recorders shows them and fills the site: each
    // recorder its camera, the first of them shown, the recorder filled
    // before kept, and the depth of each.
    m.platform.answer = true;
    site.findChild<PlainTextBox*>(QStringLiteral("list"))
        ->setPlainText("/v/a.mp4\tВъезд\tСклад\n/v/b.mp4\tДвор\tОфис\n");
    EXPECT_FALSE(table->isColumnHidden(2));
    EXPECT_EQ(table->item(1, 2)->text(), "Офис");
    ASSERT_TRUE(measure());
    site.findChild<QPushButton*>(QStringLiteral("fill"))->click();
    PlanSession& session = m.window->session();
    ASSERT_EQ(session.recorderNames(), (std::vector<std::string>{"Регистратор 1", "Склад", "Офис"}));
    EXPECT_EQ(session.recorderShown(), 1);
    EXPECT_EQ(session.recorderForm(2).contents().channels.size(), 1U);
    EXPECT_EQ(m.window->form().ch.chbitrate[1], 200.0F);
    EXPECT_EQ(depth->text().count(QLatin1Char('\n')), 2) << depth->text().toStdString();
}

} // namespace
} // namespace velmora::testing
