// Process entry. Replaced by the real start-up, loop and shut-down of the game object.
int main() { return 0; }
