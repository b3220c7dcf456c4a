// Preloaded into sanitizer test runs only. The graphics drivers free some of
// their allocations never and unload themselves at exit, after which the
// leak checker cannot name the library a leak came from, so its suppression
// list cannot match it. Keeping every library loaded until the process ends
// lets scripts/lsan.supp name the drivers' own leaks.
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
