// Entry point; the command line and frame loop come with the runner.
int main() { return 0; }
