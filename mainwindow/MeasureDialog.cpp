#include "MeasureDialog.h"

#include "Causes.h"
#include "Platform.h"
#include "Tally.h"
#include "WindowKit.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// After "Отмена" the program gets this long to stop by itself, then it is killed.
constexpr int kStopGraceMs = 300;

std::optional<double> optionalNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return std::nullopt;
    return v.toDouble();
}

QString russianCause(const QString& code)
{
    return QString::fromUtf8(measure::causeText(measure::causeFromCode(code.toStdString())).russian.data());
}

} // namespace

std::optional<MeasuredStream> parseMeasuredStream(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const auto video = optionalNumber(o, "video_kbps");
    const auto seconds = optionalNumber(o, "seconds");
    if (!o.value(QLatin1String("codec")).isString() || !video || !seconds || *video < 0) return std::nullopt;
    MeasuredStream m;
    m.source = o.value(QLatin1String("source")).toString();
    m.codec = o.value(QLatin1String("codec")).toString();
    m.profile = o.value(QLatin1String("profile")).toString();
    m.width = o.value(QLatin1String("width")).toInt();
    m.height = o.value(QLatin1String("height")).toInt();
    m.fps = optionalNumber(o, "fps");
    m.gop = optionalNumber(o, "gop");
    m.seconds = *seconds;
    m.videoKbps = *video;
    m.peakKbps = optionalNumber(o, "peak_kbps");
    m.audioCodec = o.value(QLatin1String("audio_codec")).toString();
    if (!m.audioCodec.isEmpty()) m.audioKbps = optionalNumber(o, "audio_kbps");
    return m;
}

MeasureDialog::MeasureDialog(Platform& platform, MeasureTarget& target, QWidget* parent)
    : QDialog(parent), platform_(platform), target_(target)
{
    setObjectName(QStringLiteral("MeasureDialog"));
    setWindowTitle(qtText("Измерение потока камеры"));
    setModal(false);

    auto* addressLabel = new QLabel(qtText("Адрес камеры (rtsp://…) или файл её записи:"), this);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("address"));
    address_->setPlaceholderText(qtText("rtsp://имя:пароль@192.168.1.64:554/stream1"));
    address_->setMinimumWidth(420);
    addressLabel->setBuddy(address_);
    chooseFile_ = new QPushButton(qtText("Выбрать файл…"), this);
    chooseFile_->setObjectName(QStringLiteral("chooseFile"));
    auto* secondsLabel = new QLabel(qtText("Секунд потока:"), this);
    seconds_ = new QSpinBox(this);
    seconds_->setObjectName(QStringLiteral("seconds"));
    seconds_->setRange(measure::kMinSeconds, measure::kMaxSeconds);
    seconds_->setValue(measure::kDefaultSeconds);
    secondsLabel->setBuddy(seconds_);
    start_ = new QPushButton(qtText("Измерить"), this);
    start_->setObjectName(QStringLiteral("start"));
    start_->setDefault(true);
    cancel_ = new QPushButton(qtText("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setFormat(QString());
    progress_->setTextVisible(true);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->setTextFormat(Qt::PlainText);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    comparison_ = new QLabel(this);
    comparison_->setObjectName(QStringLiteral("comparison"));
    comparison_->setTextFormat(Qt::PlainText);
    comparison_->setWordWrap(true);
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("apply"));
    apply_->setEnabled(false);
    close_ = new QPushButton(qtText("Закрыть"), this);
    close_->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {chooseFile_, start_, cancel_, apply_, close_}) b->setAutoDefault(false);
    start_->setDefault(true);

    // Room for the whole result from the start: the dialog does not jump
    // when the figures come.
    const int line = fontMetrics().lineSpacing();
    figures_->setMinimumHeight(line * 6 + 2);
    comparison_->setMinimumHeight(line * 2 + 2);
    status_->setMinimumHeight(line + 2);
    setMinimumWidth(640);

    auto* grid = new QGridLayout;
    grid->addWidget(addressLabel, 0, 0, 1, 3);
    grid->addWidget(address_, 1, 0, 1, 2);
    grid->addWidget(chooseFile_, 1, 2);
    grid->addWidget(secondsLabel, 2, 0);
    grid->addWidget(seconds_, 2, 1, Qt::AlignLeft);
    auto* run = new QHBoxLayout;
    run->addWidget(progress_, 1);
    run->addWidget(start_);
    run->addWidget(cancel_);
    auto* end = new QHBoxLayout;
    end->addWidget(apply_);
    end->addStretch(1);
    end->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(run);
    column->addWidget(status_);
    column->addWidget(figures_);
    column->addWidget(comparison_);
    column->addStretch(1);
    column->addLayout(end);

    watchdog_ = new QTimer(this);
    watchdog_->setSingleShot(true);
    watchdog_->setInterval(kSilenceLimitMs);
    connect(watchdog_, &QTimer::timeout, this, [this] {
        stopProcess(false);
        setRunning(false);
        setStatus(qtText("Программа измерения не отвечает и остановлена. Канал не изменён."), true);
    });
    connect(start_, &QPushButton::clicked, this, &MeasureDialog::start);
    connect(address_, &QLineEdit::returnPressed, this, &MeasureDialog::start);
    connect(cancel_, &QPushButton::clicked, this, &MeasureDialog::cancel);
    connect(apply_, &QPushButton::clicked, this, &MeasureDialog::apply);
    connect(chooseFile_, &QPushButton::clicked, this, &MeasureDialog::chooseFile);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    targetChanged();
}

MeasureDialog::~MeasureDialog()
{
    stopProcess(true);
}

bool MeasureDialog::running() const
{
    return process_ != nullptr;
}

QString MeasureDialog::number(double value, int decimals) const
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), platform_.decimalSeparator());
}

void MeasureDialog::setStatus(const QString& text, bool error)
{
    status_->setText(text);
    status_->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
}

void MeasureDialog::setRunning(bool running)
{
    start_->setEnabled(!running);
    cancel_->setEnabled(running);
    address_->setEnabled(!running);
    chooseFile_->setEnabled(!running);
    seconds_->setEnabled(!running);
    apply_->setEnabled(!running && result_.has_value());
    if (!running) watchdog_->stop();
}

void MeasureDialog::start()
{
    if (running()) return;
    const QString address = address_->text().trimmed();
    // Nothing to measure: nothing starts.
    if (address.isEmpty()) {
        setStatus(qtText("Укажите адрес камеры или файл."));
        return;
    }
    const QString program = platform_.measureProgram();
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        setStatus(qtText("Программа измерения velmora-measure не найдена рядом с программой."), true);
        return;
    }
    result_.reset();
    failureCode_.clear();
    pending_.clear();
    figures_->clear();
    showResult();
    progress_->setRange(0, seconds_->value() * 100);
    progress_->setValue(0);
    progress_->setFormat(qtText("0 из %1 с").arg(seconds_->value()));
    setStatus(qtText("Соединение…"));

    process_ = new QProcess(this);
    process_->setProgram(program);
    // The address goes through standard input: a password in it never shows
    // in the system's list of processes.
    process_->setArguments({QStringLiteral("--source-stdin"), QStringLiteral("--progress"),
                            QStringLiteral("--seconds"), QString::number(seconds_->value())});
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyReadStandardOutput, this, &MeasureDialog::readOutput);
    connect(process_, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { processEnded(code, static_cast<int>(status)); });
    connect(process_, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) { processFailed(static_cast<int>(error)); });
    setRunning(true);
    watchdog_->start();
    process_->start();
    if (process_) {
        process_->write(address.toUtf8() + '\n');
        process_->closeWriteChannel();
    }
}

void MeasureDialog::readOutput()
{
    if (!process_) return;
    pending_ += process_->readAllStandardOutput();
    watchdog_->start();
    int end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (line.startsWith("progress ")) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3) continue;
            const double done = parts[1].toDouble();
            const double kbps = parts[2].toDouble();
            if (!std::isfinite(done) || !std::isfinite(kbps)) continue;
            progress_->setValue(
                static_cast<int>(std::lround(std::clamp(done, 0.0, double{measure::kMaxSeconds}) * 100)));
            progress_->setFormat(qtText("%1 из %2 с").arg(number(done, 1)).arg(seconds_->value()));
            setStatus(qtText("Измерено %1 с из %2, сейчас %3 кбит/с")
                          .arg(number(done, 1))
                          .arg(seconds_->value())
                          .arg(number(kbps, 1)));
        } else if (line.startsWith("failure ")) {
            failureCode_ = QString::fromLatin1(line.mid(8));
        } else if (line.startsWith('{')) {
            result_ = parseMeasuredStream(line);
        }
    }
}

void MeasureDialog::processEnded(int exitCode, int exitStatus)
{
    if (!process_) return;
    readOutput();
    process_->deleteLater();
    process_ = nullptr;
    if (exitStatus == QProcess::CrashExit) {
        result_.reset();
        setStatus(qtText("Программа измерения завершилась аварийно. Канал не изменён."), true);
    } else if (exitCode == 0 && result_) {
        progress_->setValue(progress_->maximum());
        progress_->setFormat(qtText("%1 из %2 с").arg(number(result_->seconds, 1)).arg(seconds_->value()));
        setStatus(
            result_->seconds + 0.05 < seconds_->value()
                ? qtText("Готово: поток закончился раньше, измерено %1 с.").arg(number(result_->seconds, 1))
                : qtText("Готово."));
    } else if (!failureCode_.isEmpty()) {
        result_.reset();
        setStatus(russianCause(failureCode_), true);
    } else {
        result_.reset();
        setStatus(qtText("Программа измерения завершилась с ошибкой. Канал не изменён."), true);
    }
    setRunning(false);
    showResult();
}

void MeasureDialog::processFailed(int error)
{
    if (!process_ || error != QProcess::FailedToStart) return; // the rest ends in processEnded
    process_->deleteLater();
    process_ = nullptr;
    setRunning(false);
    setStatus(qtText("Не удалось запустить программу измерения velmora-measure."), true);
}

void MeasureDialog::stopProcess(bool wait)
{
    if (!process_) return;
    QProcess* p = process_;
    process_ = nullptr;
    p->disconnect(this);
    watchdog_->stop();
    if (wait) {
        // The dialog goes away: nothing of the measurement outlives it.
        p->kill();
        p->waitForFinished(1000);
        delete p;
        return;
    }
    // Asked first (the program says goodbye to the camera), killed if it lingers.
    p->setParent(nullptr);
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    QObject::connect(p, &QProcess::errorOccurred, p, &QObject::deleteLater);
    if (p->state() == QProcess::NotRunning) {
        p->deleteLater();
        return;
    }
    p->terminate();
    QTimer::singleShot(kStopGraceMs, p, [p] {
        if (p->state() != QProcess::NotRunning) p->kill();
    });
}

void MeasureDialog::cancel()
{
    if (!running()) return;
    stopProcess(false);
    result_.reset();
    setRunning(false);
    progress_->setValue(0);
    progress_->setFormat(QString());
    setStatus(QString::fromUtf8(measure::causeText(measure::Cause::Cancelled).russian.data()));
    showResult();
}

void MeasureDialog::closeEvent(QCloseEvent* event)
{
    cancel();
    QDialog::closeEvent(event);
}

void MeasureDialog::chooseFile()
{
    const QString path = platform_.askVideoPath(this);
    if (!path.isEmpty()) address_->setText(path);
}

QString MeasureDialog::appliedText() const
{
    if (!result_) return {};
    return number(std::round(result_->totalKbps() * 100) / 100, 2);
}

void MeasureDialog::apply()
{
    if (!result_ || running()) return;
    target_.typeBitrate(appliedText());
    setStatus(qtText("Записано в канал %1: %2 кбит/с.").arg(target_.shownChannel()).arg(appliedText()));
    targetChanged();
}

void MeasureDialog::showResult()
{
    if (!result_) {
        figures_->clear();
        comparison_->clear();
        apply_->setEnabled(false);
        targetChanged();
        return;
    }
    const MeasuredStream& m = *result_;
    QStringList lines;
    QString codec = m.codec;
    if (!m.profile.isEmpty()) codec += qtText(", профиль ") + m.profile;
    lines << qtText("Источник: ") + m.source;
    lines << qtText("Кодек: ") + codec;
    QString frame = m.width > 0 && m.height > 0 ? QStringLiteral("%1x%2").arg(m.width).arg(m.height)
                                                : qtText("размер неизвестен");
    if (m.fps) frame += qtText(", %1 кадр/с").arg(number(*m.fps, 2));
    frame += m.gop ? qtText(", ключевой кадр через %1 кадр.").arg(number(*m.gop, 1))
                   : qtText(", ключевой кадр реже, чем за время измерения");
    lines << qtText("Кадр: ") + frame;
    QString video = qtText("Видео: в среднем %1 кбит/с").arg(number(m.videoKbps, 1));
    if (m.peakKbps) video += qtText(", пик за секунду %1 кбит/с").arg(number(*m.peakKbps, 1));
    lines << video;
    if (!m.audioCodec.isEmpty())
        lines << qtText("Звук: %1, %2")
                     .arg(m.audioCodec, m.audioKbps ? number(*m.audioKbps, 1) + qtText(" кбит/с")
                                                    : qtText("поток не измерен"));
    else
        lines << qtText("Звук: нет");
    lines << qtText("Всего: %1 кбит/с за %2 с потока").arg(number(m.totalKbps(), 1), number(m.seconds, 1));
    figures_->setText(lines.join(QLatin1Char('\n')));
    apply_->setEnabled(!running());
    targetChanged();
}

void MeasureDialog::targetChanged()
{
    const int channel = target_.shownChannel();
    apply_->setText(qtText("Применить к каналу %1").arg(channel));
    if (!result_) {
        comparison_->clear();
        return;
    }
    const double own = target_.shownBitrate();
    const double measured = result_->totalKbps();
    QString text = qtText("Канал %1: %2 %3 кбит/с, измерено %4 кбит/с")
                       .arg(channel)
                       .arg(target_.shownHandTyped() ? qtText("введено вручную") : qtText("оценка программы"))
                       .arg(number(own, 2), number(measured, 2));
    if (std::isfinite(own) && own > 0) {
        const double percent = (measured - own) / own * 100;
        text +=
            qtText(", разница %1%2 %").arg(percent > 0 ? QStringLiteral("+") : QString(), number(percent, 1));
    }
    comparison_->setText(text + QLatin1Char('.'));
}

} // namespace velmora
