/*
 * Checks, while the game is being played, that its state still makes sense, and describes the
 * first thing found wrong. `noteLogLine` keeps a failed lookup from the log until the next
 * `check`, which reports that first, then looks at the progress in the store, then compares the
 * profile on disk with it. The object remembers each chapter's best stars between calls, so one
 * object should follow one profile.
 */
#include "GameInvariants.h"

#include <algorithm>
#include <utility>

#include "engine/core/FailedLookup.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsCodec.h"
#include "engine/store/StoreFiles.h"
#include "layers/SuccessLayer.h"
#include "utility/ChapterTable.h"
#include "utility/ProfileKeys.h"

void GameInvariants::noteLogLine(const std::string& line) {
    // The first failed lookup is kept and later ones are passed over until `check` has reported
    // it, as they may just follow from it.
    if (!failedLookup_ && engine::tellsOfFailedLookup(line))
        failedLookup_ = line;
}

std::optional<std::string> GameInvariants::check(const engine::FileSettingsStore& store) {
    // The exchange empties the field while handing out the line, so the same lookup is not
    // reported again by the next call.
    if (failedLookup_)
        return "the game logged a failed lookup: " + *std::exchange(failedLookup_, std::nullopt);
    if (auto broken = checkProgress(store))
        return broken;
    return checkProfileOnDisk(store);
}

std::optional<std::string> GameInvariants::checkProgress(const engine::FileSettingsStore& store) {
    const int peas = store.getIntegerForKey(profile::kCurrentPeas, profile::kCurrentPeasDefault);
    if (peas < 0)
        return "the peas went negative (" + std::to_string(peas) + ")";
    const int claws = store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    const int limit = store.getIntegerForKey(profile::kClawUpperLimit, profile::kClawUpperLimitDefault);
    // A win gives its claw back with no cap, so a win on a full bar stores one claw more than
    // the limit until the next bar comes back to it.
    const int most = limit + SuccessLayer::kClawsGivenBack;
    // With a limit of 5 and one claw given back, 0 to 6 pass and 7 is reported.
    if (claws < 0 || claws > most) {
        return "the claws are " + std::to_string(claws) + ", outside 0 ... " + std::to_string(most) +
               " (the limit of " + std::to_string(limit) + " and the claw a win gives back)";
    }

    int below = profile::kChapterStarsLocked;
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        const int stars =
            store.getIntegerForKey(profile::chapterStarsKey(chapter),
                                   chapter == 1 ? profile::kChapterStarsOpen : profile::kChapterStarsLocked);
        // The first call only records a starting point for each chapter; later calls compare with
        // it. After 2 stars, a 1 is reported, and the best stays 2 because the return comes before
        // the update.
        auto [best, added] = bestStars_.emplace(chapter, stars);
        if (!added && stars < best->second) {
            return "chapter " + std::to_string(chapter) + " went down from " + std::to_string(best->second) +
                   " to " + std::to_string(stars) + " stars";
        }
        best->second = std::max(best->second, stars);
        // `below` holds the stars of the chapter before, so a chapter may be open only if that one
        // has at least 1. The first chapter has none before it and is exempt.
        if (chapter > 1 && stars > profile::kChapterStarsLocked && below < 1) {
            return "chapter " + std::to_string(chapter) + " is open while chapter " +
                   std::to_string(chapter - 1) + " is not won";
        }
        below = stars;
    }
    return std::nullopt;
}

std::optional<std::string> GameInvariants::checkProfileOnDisk(const engine::FileSettingsStore& store) {
    // The main file must load as the game holds it; the next launch falling back to the
    // backup would cost the player the last change.
    const engine::FileRead file =
        engine::PosixStoreFiles().read(store.getPath(), engine::SettingsCodec::kMaxFileSize);
    // A missing file is fine only while the store is empty too; with values in memory it means
    // that they were not written.
    if (file.status == engine::FileRead::Status::Missing && store.getValues().empty())
        return std::nullopt;  // nothing written yet
    if (file.status != engine::FileRead::Status::Read) {
        return "the profile " + store.getPath() + " cannot be loaded: " +
               (file.status == engine::FileRead::Status::Missing ? std::string("it is missing") : file.error);
    }
    const engine::SettingsDecodeResult decoded = engine::SettingsCodec::decode(file.bytes);
    if (!decoded.values)
        return "the profile " + store.getPath() + " cannot be loaded: " + decoded.error;
    // The whole contents are compared, so a change still waiting to be saved is reported as well:
    // call this when the store's writes are done.
    if (*decoded.values != store.getValues())
        return "the profile " + store.getPath() + " does not load as the game holds it";
    return std::nullopt;
}
