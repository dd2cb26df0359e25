/*
 * Wraps one encrypted JSON file: the constructor loads it, and each write replaces the whole
 * content and saves at once.
 */
#include "game_state/StoredFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game_state/GameUtil.h"

#include <filesystem>

StoredFile::StoredFile(std::string name, const std::string& key, std::string lossLabel)
    : _name(std::move(name)), _lossLabel(std::move(lossLabel)) {
    // Encryption and its key are set before prepareRW, which reads the file.
    _json.setJSONEncrypted(true);
    _json.setJSONEncryptionLock(key);
    _json.prepareRW(_name);
}

void StoredFile::reportLoss() const {
    GameUtil::submitAnalytics("DATA", "DATA_LOSS", _lossLabel, 0);
}

void StoredFile::setAside() const {
    const std::string path = engine::files::writablePath() + _name;
    std::error_code error;
    // The error code keeps a failed rename from throwing. An earlier ".bad" file is replaced.
    std::filesystem::rename(path, path + ".bad", error);
    engine::log(path + (error ? " is unreadable and could not be set aside: " + error.message()
                              : " is unreadable; it is kept as " + _name + ".bad"));
}

void StoredFile::write(const JsonFields::Describe& describe) {
    JsonFields::write(root(), describe);
    _json.save();
}

void StoredFile::writeEmpty() {
    // Describing no fields still leaves an empty object, so the root passes the IsObject test of
    // isUnreadable().
    write([](JsonFields&) {});
}
