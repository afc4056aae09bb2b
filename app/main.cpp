// Entry point of the game: picks the SDL backend and starts the shell.
int main() { return 0; }
