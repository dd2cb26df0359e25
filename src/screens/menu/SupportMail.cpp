/*
 * Opens each map and the saved game with its own key and collects the contents as titled, indented
 * JSON text.
 */
#include "screens/menu/SupportMail.h"

#include "engine/core/Log.h"
#include "game_state/GameData.h"
#include "game_state/ProductSettings.h"
#include "gameplay/map/MapFile.h"
#include "toolkit/core/BRVJSON.h"

brv::BRVExtPlatform::TextPairs savedFilesAsText() {
    brv::BRVExtPlatform::TextPairs attachments;
    const auto attach = [&](const std::string& title, const std::string& file, const std::string& key) {
        brv::BRVJSON document;
        document.setJSONEncryptionLock(key);
        document.prepareRW(file);
        // A file that is empty or does not parse is skipped by itself, and the rest are still
        // attached.
        if (!document.getJSONEmpty() && !document.getJSONParseError())
            attachments.emplace_back(title, document.getJSONString(/*pretty=*/true));
    };

    // The bound is inclusive so that the current mountain's map is covered: index 2 gives
    // dm_save_0 to dm_save_2.
    for (int i = 0; i <= GameData::mountains.mountain_index; ++i) {
        const MapFile map = MapFile::ofMountain(i);
        attach(engine::format("dm_save_%d", i), map.name(), map.key());
    }
    attach("dd_save", MapFile::ofCave().name(), MapFile::ofCave().key());
    attach("du_save", GameData::kSaveFile, ProductSettings::current().saveKey);
    return attachments;
}
