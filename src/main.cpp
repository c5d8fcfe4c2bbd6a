#include "ui/app/fun_app.h"

int main(int argc, char** argv)
{
    return glim::ui::RunApplication(argc, argv);
}
