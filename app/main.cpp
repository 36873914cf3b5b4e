// pocket-arcade: the collection, in a window or headless.
#include "app/Driver.h"
#include "app/Games.h"

int main(int argc, char** argv) { return arcade::RunMain(argc, argv, arcade::RegisterGames); }
