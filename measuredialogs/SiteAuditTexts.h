// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The words of "Измерить камеры объекта…", the dialog that measures every
// camera of a site at once. %1, %2 ...: filled in where they show.
namespace velmora::measure::audittext {

inline constexpr std::string_view kTitle = "Измерить камеры объекта";
// Over the list of sources, and inside it while it is empty.
inline constexpr std::string_view kListLabel = "&Камеры объекта: в строке адрес камеры или путь к записи, "
                                               "через TAB — имя камеры, ещё через TAB — регистратор:";
inline constexpr std::string_view kListHint =
    "rtsp://admin:пароль@192.168.1.64/Streaming/Channels/101\tВъезд\n/video/kassa.mp4\tКасса";
inline constexpr std::string_view kOpenList = "&Открыть список…";
inline constexpr std::string_view kOpenListTitle = "Открыть список камер";
inline constexpr std::string_view kListFilter = "Список камер (*.txt);;Все файлы (*)";
inline constexpr std::string_view kSecondsLabel = "&Секунд на камеру:";
inline constexpr std::string_view kJobsLabel = "Камер &одновременно:";
inline constexpr std::string_view kStart = "&Измерить";
inline constexpr std::string_view kCancel = "Отмена";
inline constexpr std::string_view kFill = "&Заполнить каналы";
inline constexpr std::string_view kClose = "Закрыть";
// The table's columns.
// "Регистратор" is shown where the list names more than one.
inline constexpr std::string_view kColumns[] = {"№",     "Камера", "Регистратор", "Ход",
                                                "Кодек", "Кадр",   "кбит/с",      "В канал, Кбит/с"};
// Beside them, where the window's plan has channels of the list's cameras:
// each channel's rate and the change measured against it.
inline constexpr std::string_view kPlanColumns[] = {"По плану, Кбит/с", "Изменение"};
inline constexpr std::string_view kResultsName = "Камеры и измеренное";
inline constexpr std::string_view kChartName = "Поток выбранной камеры по секундам";
// A row's progress.
inline constexpr std::string_view kWaiting = "ждёт";
inline constexpr std::string_view kRunning = "%1 из %2 с, %3 кбит/с";
inline constexpr std::string_view kDone = "измерено";
// A recording shorter than asked, or a measurement stopped early: the seconds it has.
inline constexpr std::string_view kStopped = "измерено %1 с";
inline constexpr std::string_view kNotStarted = "программа измерения не запустилась";
inline constexpr std::string_view kCrashed = "программа измерения завершилась аварийно";
inline constexpr std::string_view kSilent = "программа измерения молчала %1 с";
inline constexpr std::string_view kCancelled = "не измерено: отменено";
inline constexpr std::string_view kSize = "%1x%2";
inline constexpr std::string_view kFps = ", %1 к/с";
// Under the table: what has come in so far, and the days the window's disk holds at it.
inline constexpr std::string_view kTotal = "Измерено %1 из %2: %3 Кбит/с (%4 Мбит/с) в каналы";
inline constexpr std::string_view kDepth = "; диск окна хранит %1";
// In the plan's column of a camera that has no channel there, and why.
inline constexpr std::string_view kNotInPlan = "нет в плане";
inline constexpr std::string_view kSharedName = "в плане несколько каналов с этим именем";
inline constexpr std::string_view kListedTwice = "камера в списке не один раз";
inline constexpr std::string_view kChannelTaken = "её канал уже у другой камеры списка";
// A camera's change, and the change of one grown more than the plan allows.
inline constexpr std::string_view kChange = "%1 %";
inline constexpr std::string_view kGrew = "поток вырос больше чем на %1 %";
// Under the total: the depth the plan gives, once a camera of it is measured
// the depth at the rates measured and, where the disk-array dialog sets them,
// the days wanted.
inline constexpr std::string_view kPlanDepth = "Глубина архива по плану %1";
inline constexpr std::string_view kPlanNow = ", с измеренными потоками %1";
inline constexpr std::string_view kPlanWanted = ", нужно %1";
inline constexpr std::string_view kPlanNoDepth = "не рассчитана";
inline constexpr std::string_view kPlanShort = " — меньше, чем нужно";
// Why nothing starts.
inline constexpr std::string_view kBadSeconds = "Секунд на камеру — целое число от %1 до %2.";
inline constexpr std::string_view kBadJobs = "Камер одновременно — от 1 до %1.";
inline constexpr std::string_view kTooMany = "В списке больше %1 камер (строка %2).";
inline constexpr std::string_view kNoAddress = "В строке %1 есть имя, но нет адреса.";
inline constexpr std::string_view kNameTooLong = "В строке %1 имя камеры длиннее %2 знаков.";
inline constexpr std::string_view kRecorderNameTooLong = "В строке %1 имя регистратора длиннее %2 знаков.";
inline constexpr std::string_view kRecorderFull = "У регистратора «%1» больше %2 камер (строка %3).";
inline constexpr std::string_view kTooManyRecorders = "В списке больше %1 регистраторов (строка %2).";
inline constexpr std::string_view kEmpty = "В списке нет ни одной камеры.";
inline constexpr std::string_view kListNotUtf8 =
    "Список «%1» не в кодировке UTF-8 (строка %2): сохраните его в UTF-8.";
inline constexpr std::string_view kListUnreadable =
    "Список «%1» не читается: нет такого файла, нет доступа или он больше %2 Мбайт.";
// After "Заполнить каналы".
inline constexpr std::string_view kQuestionTitle = "Заполнить каналы";
inline constexpr std::string_view kQuestion = "Каналы окна будут заменены измеренными камерами (%1). "
                                              "Несохранённые изменения и прежние каналы пропадут. "
                                              "Заменить?";
inline constexpr std::string_view kFilled = "Каналы окна заполнены: %1.";
// A list of several recorders fills the whole site.
inline constexpr std::string_view kSiteQuestion =
    "Каналы регистраторов списка (%2) будут заменены измеренными "
    "камерами (%1). Несохранённые изменения и прежние каналы "
    "этих регистраторов пропадут. Заменить?";
inline constexpr std::string_view kSiteFilled = "Каналы объекта заполнены: камер — %1, регистраторов — %2.";
inline constexpr std::string_view kSiteFull =
    "В объекте не может быть больше %1 регистраторов: удалите лишние или сократите список.";
// The depth of each recorder, where the list names more than one.
inline constexpr std::string_view kPlanRecorder = "«%1»: ";

} // namespace velmora::measure::audittext
