// What `--fresh-data` removes: the files this game writes into its data
// folder and the copies it keeps beside them, nothing else. The folder may
// be one the player named by mistake (a home folder, a documents folder);
// whatever the game did not make there stays.
#pragma once
#include <string>

struct FreshDataResult {
  int removed = 0;  ///< the game's own files removed
  int kept = 0;     ///< other entries left alone
};

/// Removes the game's own files from `dir` (not the data-folder lock); other files and folders are kept.
FreshDataResult RemoveGameData(const std::string& dir);

/// Removes the photos the game left in its temporary cache folder `dir`; other files there are kept.
int RemoveCachedPhotos(const std::string& dir);
