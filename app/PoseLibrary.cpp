/*
 * Connects a scene's GameManager to pose files. Saving captures a PoseState, turns it into a Pose
 * and hands it to PoseFile; opening loads a Pose, resolves it against the scene and applies it,
 * with an undo record when an undo service exists. Saving and opening both pass through Ready
 * first, and results go out through Report. A path given before the scene runs waits in a static
 * variable until an Update takes it.
 */
#include "app/PoseLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Log.h"
#include "platform/host/HostFacts.h"

namespace fig {

FIG_DEFINE_TYPE(PoseLibrary, t) {
    t.Field("PoseFiles", &PoseLibrary::PoseFiles)
        .Field("gameManager", &PoseLibrary::gameManager)
        .Field("folder", &PoseLibrary::folder)
        .Field("messageText", &PoseLibrary::messageText)
        .Method("SavePose", &PoseLibrary::SavePose);
}

namespace {

// One pending path for the whole program, not one per library. As a function-local static it is
// constructed on first use, so it can be set before any library exists.
std::filesystem::path& StartPose() {
    static std::filesystem::path path;
    return path;
}

// "pose-20240131-142501-123": the time of the save (UTC, to the millisecond), so names sort by age.
std::string TimeName() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Rounding down to whole days splits the moment in two: 2024-01-31 14:25:01.123 gives the date
    // 2024-01-31, and the remainder 14:25:01.123 goes to hh_mm_ss.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(now - day);
    char name[64];
    // The zero-padded fixed widths are what make text order equal time order; without them "9"
    // would sort after "10".
    std::snprintf(name, sizeof name, "pose-%04d%02u%02u-%02d%02d%02d-%03d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), int(time.subseconds().count()));
    return name;
}

using PoseRecordState = std::shared_ptr<const PoseState>;

// any_cast gives a null pointer unless the stored type matches exactly, so the types tested here
// must be those OpenAsOneStep passes to CreateRecord. An empty manager reference also returns
// false, and nothing is applied.
bool ApplyRecorded(editor::Record& record, const std::any& state) {
    const auto* manager = std::any_cast<Ref<GameManager>>(&record.Target());
    const auto* pose = std::any_cast<PoseRecordState>(&state);
    if (!manager || !*manager || !pose) return false;
    (*pose)->Apply(**manager);
    return true;
}

bool RedoPose(editor::Record& record) { return ApplyRecorded(record, record.NewState()); }
bool UndoPose(editor::Record& record) { return ApplyRecorded(record, record.OldState()); }

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

} // namespace

void PoseLibrary::OpenAtStart(std::filesystem::path path) { StartPose() = std::move(path); }

void PoseLibrary::Update() {
    // m_updated is set only once PoseFiles is on, so a library switched on later still opens the
    // waiting pose in its first Update after that.
    if (m_updated || !PoseFiles) return;
    m_updated = true;
    if (StartPose().empty()) return;
    // The path is taken out before opening, so a pose that fails to open is not tried again and a
    // second library does not open it too.
    const std::filesystem::path path = std::exchange(StartPose(), {});
    OpenPose(path);
}

// May return an empty path when neither `folder` nor a preference folder is set; SavePose reports
// that case as a failure.
std::filesystem::path PoseLibrary::Folder() const {
    if (!folder.empty()) return folder;
    const std::filesystem::path preferences = PreferencePath();
    return preferences.empty() ? std::filesystem::path() : preferences / "poses";
}

void PoseLibrary::SavePose() {
    if (!Ready("save")) return;
    const std::filesystem::path dir = Folder();
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (dir.empty() || failed) {
        Report("PoseLibrary: no folder for poses (\"" + dir.string() + "\")", true);
        return;
    }
    const std::string stem = TimeName();
    std::filesystem::path path = dir / (stem + ".json");
    // PoseFile::Save replaces an existing file, so a free name is sought first: stem.json, then
    // stem-2.json, stem-3.json. When exists fails it returns false, which ends the loop.
    for (int n = 2; std::filesystem::exists(path, failed); ++n) path = dir / (stem + "-" + std::to_string(n) + ".json");
    SavePoseTo(path);
}

bool PoseLibrary::SavePoseTo(const std::filesystem::path& path) {
    if (!Ready("save")) return false;
    std::string error;
    // The pose goes through names on its way to the file: Capture holds links to scene objects,
    // ToPose replaces them with their names.
    if (!PoseFile::Save(path, PoseState::Capture(*gameManager).ToPose(), error)) {
        Report("PoseLibrary: not saved: " + error, true);
        return false;
    }
    Report("PoseLibrary: saved " + path.string(), false);
    return true;
}

bool PoseLibrary::OpenPose(const std::filesystem::path& path) {
    if (!Ready("open")) return false;
    Pose pose;
    std::string error;
    // Loading finishes before anything in the scene is touched, so a refused file changes nothing
    // and leaves no undo record.
    if (!PoseFile::Load(path, pose, error)) {
        Report("PoseLibrary: not opened: " + error, true);
        return false;
    }
    std::vector<std::string> leftOut;
    OpenAsOneStep(PoseState::Resolve(*gameManager, pose, leftOut));
    if (leftOut.empty()) Report("PoseLibrary: opened " + path.string(), false);
    else Report("PoseLibrary: opened " + path.string() + " in part, left out: " + Join(leftOut), true);
    return true;
}

// Applies the pose; with an editor root, as one undo step back to the state before.
void PoseLibrary::OpenAsOneStep(const PoseState& pose) {
    GameManager& manager = *gameManager;
    editor::IRuntimeUndo* undo = manager.Kuv ? manager.Kuv->Undo() : nullptr;
    if (undo) {
        // Captured before Apply runs; taken afterwards, it would hold the new pose and undo would
        // do nothing useful.
        auto before = std::make_shared<const PoseState>(PoseState::Capture(manager));
        auto after = std::make_shared<const PoseState>(pose);
        // The state after goes first and the state before second, to match RedoPose reading
        // NewState and UndoPose reading OldState.
        undo->CreateRecord(Ref<GameManager>(gameManager), PoseRecordState(after), PoseRecordState(before), &RedoPose,
                           &UndoPose);
    }
    pose.Apply(manager);
}

std::vector<std::filesystem::path> PoseLibrary::SavedPoses() const {
    struct Entry {
        std::filesystem::file_time_type time;
        std::filesystem::path path;
    };
    std::vector<Entry> entries;
    std::error_code failed;
    // With an error code, a folder that cannot be opened gives an empty range, so the result is an
    // empty list.
    for (const auto& item : std::filesystem::directory_iterator(Folder(), failed)) {
        // A leftover "x.json.tmp" has the extension ".tmp" and is passed over.
        if (!item.is_regular_file(failed) || item.path().extension() != ".json") continue;
        entries.push_back({item.last_write_time(failed), item.path()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal file times fall back to the name in descending order, which for names made by
        // TimeName is again newest first.
        return a.time != b.time ? a.time > b.time : a.path.filename() > b.path.filename();
    });
    std::vector<std::filesystem::path> out;
    for (Entry& entry : entries) out.push_back(std::move(entry.path));
    return out;
}

// Returns false after reporting the reason, so callers just return.
bool PoseLibrary::Ready(const char* action) {
    if (!PoseFiles) {
        Report(std::string("PoseLibrary: cannot ") + action + " a pose: pose files are off in this scene", true);
        return false;
    }
    if (!gameManager) {
        Report(std::string("PoseLibrary: cannot ") + action + " a pose: no GameManager", true);
        return false;
    }
    return true;
}

void PoseLibrary::Report(std::string message, bool problem) {
    m_message = std::move(message);
    if (problem) Log::Warning(m_message);
    else Log::Info(m_message);
    if (messageText) messageText->SetText(m_message);
}

} // namespace fig
