#pragma once
// The one in-memory copy of the game's save file and the only place that writes it to
// disk. Subsystems read and write typed values in `data()` (directly or through the
// stores); nothing reaches the disk until Save(reason) runs.
#include <cstdint>
#include <span>
#include <string>

#include "engine/event.h"
#include "engine/savefile/ordered_set.h"
#include "engine/savefile/save_file.h"

namespace ashvale {

class SaveManager {
  public:
    static constexpr const char* kSaveFileName = engine::SaveFile::DefaultSaveFileName;
    static constexpr const char* kCorruptedFileName = "CorruptedBackup.es3";
    static constexpr const char* kTempFileName = "Temp";
    static constexpr const char* kClearedStagesKey = "Map/Stage/ClearedStages";
    static constexpr double kAutoSavePeriodSeconds = 30.0;

    // Sets the save-file package's defaults: files in the data folder, encryption from the
    // settings "save.encryption" ("none" or "aes"), "save.encryptionKey" (key text; when
    // empty a key file is used) and "save.keyFile" (in the data folder). Start-up calls it
    // before the first use of data(). Throws std::invalid_argument, naming the file, for any
    // other "save.encryption" value, one that is not text, or a "save" that is no section.
    static void ConfigureFromSettings();

    // What opening the save file had to do: nothing, take an earlier copy (the backup, or
    // when that cannot be read either, the newest readable snapshot), or start empty (the
    // unreadable file is kept aside either way). The title page tells the player.
    enum class Recovery { None, RestoredFromBackup, StartedEmpty };
    static Recovery LastRecovery();
    // Where the next unreadable save file is moved: "CorruptedBackup.es3", or with "_2",
    // "_3"... when earlier copies are there.
    static std::string CorruptedCopyName();

    // The cached file object, opened (and recovered when unreadable) on first use.
    static engine::SaveFile& data();
    // True when the save file exists on disk.
    static bool HasData();
    // Restores the backup when the save file is missing (the title page's first step).
    static void DataCheck();
    // Copies the backup over the save file and reopens it; a backup that cannot be read is
    // not copied (the newest readable snapshot is, when there is one).
    static void RestoreBackup();

    // The save protocol: write test, game-state collection, stage-progress check, backup
    // and write, then OnSaveSucceeded. Returns whether the save file was written.
    static bool Save(const std::string& reason);
    // Starts the 30-second auto-save (game time) once per process.
    static void AutoSave();
    static void Clear();
    // Deletes the save file and drops the cached object; the backup stays.
    static void DestroyData();
    // Makes file the save file, writes it and raises onReloaded. False when the write failed.
    static bool LoadSaveData(engine::SaveFile file);
    // Writes the cached object encrypted, respectively plain.
    static bool Encryption();
    static bool UnEncryption();

    // The stage-progress check: refuses (reason "缺失通关信息 " + id) when the disk holds a
    // cleared stage the cache lacks, after repairing the cache with the union of both.
    static bool AllowSaveInLocal(std::string& reason);

    // The bytes of the save file as this manager last wrote them, while the file on disk is
    // still that write; empty otherwise. A copy made from them needs no read of the file.
    static std::span<const std::uint8_t> WrittenBytes();

    // Auto-save ticks and the quit save only save once this is set.
    static bool canStart;
    static engine::Event<const std::string&> OnSaveSucceeded;
    static engine::Event<> onReloaded;
    static engine::Slot<void()> OnLastSaveTimeChanged;

    // Filled by the game: collects the game state into data() before each save.
    static engine::Slot<void()> collectGameState;
    // Filled by the stage host: takes a repaired cleared set into its memory and the cache.
    // Without it the set is written into the cache directly.
    static engine::Slot<void(const engine::OrderedSet<std::string>&)> clearedStagesWriter;

    // Folds the saves of one multi-step change into a single write: while a hold is open,
    // Save(reason) writes nothing (it logs the reason and answers true) and the holder saves
    // once after closing it. A purchase's grant uses it, so the grant and the purchase's
    // marker reach the disk in the same write.
    class Hold {
      public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    static bool IsHeld();

    // Whether the auto-save loop runs (for the start-up code and tests).
    static bool AutoSaveStarted();
    static void Reset();

  private:
    static engine::SaveFile LoadSaveFile();
};

}  // namespace ashvale
