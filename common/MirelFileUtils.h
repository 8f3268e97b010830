// File helpers of the common library: deleting a folder tree, the folder of the host
// executable, and the test for the two dot entries of a folder listing.
#pragma once

#include <string>

// Deletes Dir (with or without a trailing '/') and everything beneath it, depth-first.
// Every entry that can be deleted is deleted; read-only files lose that bit first, and
// each folder is made readable, writable and searchable by its owner before its entries
// go. A symbolic link is removed itself, never followed. Answers false when anything
// stayed; an absent folder is no failure (true, nothing touched).
bool DeleteDirectory(const std::string& Dir);
// The same for everything inside Dir; Dir itself stays.
bool ClearDirectory(const std::string& Dir);

// The folder of the current process's executable (the host's, not this library's),
// ending in '/'.
std::string GetExePath();
// Tests point GetExePath at a scratch folder; an empty path restores the real one.
void SetExePathForTesting(const std::string& Path);

// True exactly for "." and "..".
bool IsDotEntry(const std::string& Name);
