#include "ui/app/editor_main.h"

int main(int argc, char** argv) { return glim::ui::RunApplication(argc, argv); }
